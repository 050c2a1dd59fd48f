/*
 * Copies the simulator globals before each test and restores them afterwards; in between, the
 * handler table points at recorders. A pass through run() fills the slots and draws the panel, and
 * each recorder appends what it received to the running test's list, reached through
 * g_legacy_calls. SetUp and TearDown must therefore stay paired.
 */
#include "legacy_fixture.h"

#include <utility>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "p_hotspots.h"
#include "p_record.h"
#include "p_step.h"
#include "p_update.h"

std::vector<LegacyCall>* g_legacy_calls = nullptr;

namespace {

template <int H>
void record(const OLD_args& a)
{
  // A plain function pointer carries no test object, hence the global; while it is null the call
  // is dropped.
  if (g_legacy_calls)
    g_legacy_calls->push_back({static_cast<OLD_handler>(H), a, ins_index, ins_type, mnw.win_x, mnw.win_y, ins_size});
}

// Instantiates one recorder per index, so entry 3 of the table reports handler 3.
template <size_t... H>
std::array<OLD_handler_fn, OLD_H_COUNT> recorders(std::index_sequence<H...>)
{
  return {record<static_cast<int>(H)>...};
}

}  // namespace

struct LegacyTest::kept {
  flt_struct flt0;
  nav_struct nav;
  stg_struct stg;
  mnw_struct mnw;
  ren_struct ren;
  veh_struct veh0;
};

void LegacyTest::SetUp()
{
  // Taken before any write below. Only element 0 of flt and veh is kept, so changes to other
  // elements outlast the test.
  kept_ = new kept{flt[0], nav, stg, mnw, ren, veh[0]};
  real_ = OLD_handlers;
  OLD_handlers = recorders(std::make_index_sequence<OLD_H_COUNT>());
  g_legacy_calls = &calls;
  veh_struct& v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    v.ins_type[i] = -1;
    v.ins_size[i] = 1.0f;
    v.ins_x[i] = v.ins_y[i] = 0.0f;
  }
  v.old_cus_layers = 1;
  set_engines({});
  mnw.win_x = mnw.win_y = 0.0f;
  mnw.look_up = 0.0f;
  mnw.menu_up = -1;
  mnw.tex_res = 1;
  ren.cockpit_lite_on = 0;
  ren.trans_panel = 0;
  ins_size = 1.0f;
  mouse_away();
  WORLD_render_of_frame = 0;
  OLD_rec_start(0);
}

void LegacyTest::TearDown()
{
  PANEL_rec_stop();
  ins_size = 1.0f;
  flt[0] = kept_->flt0, nav = kept_->nav, stg = kept_->stg, mnw = kept_->mnw, ren = kept_->ren, veh[0] = kept_->veh0;
  delete kept_;
  kept_ = nullptr;
  OLD_handlers = real_;
  g_legacy_calls = nullptr;
  PANEL_frame_step = 1;
  WORLD_render_of_frame = 0;
}

void LegacyTest::run(const std::vector<int>& codes)
{
  // Codes past the last slot are ignored.
  for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i < static_cast<int>(codes.size()) ? codes[i] : -1;
  calls.clear();
  OLD_rec.calls.clear();
  if (WORLD_render_of_frame == 0) PANEL_cockpit_step();
  APPLICATION_update_panel();
}

void LegacyTest::set_engines(std::initializer_list<int> types)
{
  veh_struct& v = veh[0];
  v.num_engines = static_cast<int>(types.size());
  // Clears types left by a longer earlier list; types may hold at most ACF_ENGINES entries.
  for (int e = 0; e < ACF_ENGINES; ++e) v.engn_type[e] = 0;
  int e = 0;
  for (int t : types) v.engn_type[e++] = t;
}

void LegacyTest::mouse_away()
{
  mnw.mx = mnw.my = -1000.0f;
  mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
}

std::vector<OLD_draw> LegacyTest::drawn(OLD_draw_kind kind)
{
  std::vector<OLD_draw> out;
  for (const OLD_draw& d : OLD_rec.calls)
    if (d.kind == kind) out.push_back(d);
  return out;
}
