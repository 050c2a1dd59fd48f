/*
 * Runs the panel pass against a table of recorders, so a test can check which handler each slot
 * reached and with which arguments. SetUp saves the shared globals it names and installs the
 * recorders; run fills the slots and makes one pass, during which the recorders append to calls
 * through g_panel_calls. TearDown then copies the saved state back. The free functions at the end
 * filter what PANEL_rec kept of the drawing.
 */
#include "panel_fixture.h"

#include <cstring>
#include <utility>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "p_specs.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_update.h"

// Points at the running fixture's calls; while it is null, a recorder returns without storing
// anything.
std::vector<PanelCall>* g_panel_calls = nullptr;

namespace {

// The handler number is a template argument because the arguments passed in do not carry it; slot,
// type, window position and size are read from the globals as they stand at the moment of the
// call.
template <int H>
void record(const PANEL_args& a)
{
  if (g_panel_calls)
    g_panel_calls->push_back({static_cast<PANEL_handler>(H), a, ins_index, ins_type, mnw.win_x, mnw.win_y, ins_size});
}

// The pack expands in index order, so entry n of the table is record<n> and a stored handler
// number equals the table index that was called.
template <size_t... H>
std::array<PANEL_handler_fn, H_COUNT> recorders(std::index_sequence<H...>)
{
  return {record<static_cast<int>(H)>...};
}

}  // namespace

struct PanelTest::spec_tables {
  float t_bot[SPEC_TAPES][SPEC_TAPE_LINES], t_top[SPEC_TAPES][SPEC_TAPE_LINES];
  float v_bot[SPEC_TAPES][SPEC_TAPE_LINES], v_top[SPEC_TAPES][SPEC_TAPE_LINES], misc1[SPEC_TAPES][SPEC_TAPE_LINES];
  float s_lft[SPEC_SCROLLS][SPEC_SCROLL_ROWS], s_rgt[SPEC_SCROLLS][SPEC_SCROLL_ROWS];
  float t_bot_s[SPEC_SCROLLS][SPEC_SCROLL_ROWS], t_top_s[SPEC_SCROLLS][SPEC_SCROLL_ROWS];
  float sma_tic[SPEC_SCROLLS], scale[SPEC_SCROLLS];
  int big_tic[SPEC_SCROLLS], num_mod[SPEC_SCROLLS];
  float cus[8][INS_TYPES];
  flt_struct flt0;
  nav_struct nav;
  stg_struct stg;
};

namespace {

// Copies every spec table into or out of k.
template <typename K>
void copy_specs(K& k, bool out)
{
  // The byte count is that of the live table in both directions, so each kept member must have the
  // same dimensions as its live table.
  auto move = [out](auto& kept, auto& live) {
    if (out)
      std::memcpy(&live, &kept, sizeof live);
    else
      std::memcpy(&kept, &live, sizeof live);
  };
  move(k.t_bot, t_bot_tape), move(k.t_top, t_top_tape), move(k.v_bot, v_bot_tape), move(k.v_top, v_top_tape);
  move(k.misc1, misc1_tape), move(k.s_lft, s_lft_scroll), move(k.s_rgt, s_rgt_scroll);
  move(k.t_bot_s, t_bot_scroll), move(k.t_top_s, t_top_scroll), move(k.sma_tic, sma_tic_scroll);
  move(k.scale, scale_scroll), move(k.big_tic, big_tic_scroll), move(k.num_mod, num_mod_scroll);
  move(k.cus[0], cus_dat_1), move(k.cus[1], cus_dat_2), move(k.cus[2], cus_dat_3), move(k.cus[3], cus_dat_4);
  move(k.cus[4], cus_dat_5), move(k.cus[5], cus_dat_6), move(k.cus[6], cus_dat_7), move(k.cus[7], cus_dat_8);
}

}  // namespace

void PanelTest::fill_drum_runs()
{
  for (int s = 0; s < SPEC_SCROLLS; ++s)
    for (int r = 0; r < SPEC_SCROLL_ROWS; ++r) {
      // Neighbouring rows share an edge: file 2, row 3 runs from 230 to 240, where row 4 begins.
      s_lft_scroll[s][r] = 100.0f * s + 10.0f * r, s_rgt_scroll[s][r] = s_lft_scroll[s][r] + 10.0f;
      t_bot_scroll[s][r] = 0.0f, t_top_scroll[s][r] = 140.0f;
    }
}

void PanelTest::set_layer_sizes(int slot, float vis_w, float vis_h, float tot_w, float tot_h)
{
  for (int layer = 1; layer <= 4; ++layer) {
    const int tex = PANEL_LAYER_BASE[layer] + slot;
    ren.tex_dx_vis[tex] = vis_w, ren.tex_dy_vis[tex] = vis_h;
    ren.tex_dx_tot[tex] = tot_w, ren.tex_dy_tot[tex] = tot_h;
  }
}

void PanelTest::mouse_away()
{
  mnw.mx = mnw.my = -1000.0f;
  mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
}

void PanelTest::battery_power(bool on)
{
  stg.battery = on ? 1 : 0;
  flt[0].ENGN_bat_volt[0] = on ? 1.0f : 0.0f;
}

void PanelTest::SetUp()
{
  // Saving comes before any change below, otherwise TearDown would put back the test's own values.
  kept_specs_ = new spec_tables;
  copy_specs(*kept_specs_, false);
  kept_specs_->flt0 = flt[0], kept_specs_->nav = nav, kept_specs_->stg = stg;
  real_handlers = PANEL_handlers;
  PANEL_handlers = recorders(std::make_index_sequence<H_COUNT>());
  g_panel_calls = &calls;
  veh_struct& v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    v.ins_type[i] = -1;
    v.ins_size[i] = 1.0f;
    v.ins_x[i] = v.ins_y[i] = 0.0f;
  }
  v.old_cus_layers = 0;
  set_engines({});
  mnw.win_x = mnw.win_y = 0.0f;
  mnw.look_up = 0.0f;
  mnw.menu_up = -1;
  WORLD_render_of_frame = 0;
}

// Slots, engines and window position in veh[0] and mnw are not restored here; SetUp resets them
// before the next test.
void PanelTest::TearDown()
{
  PANEL_rec_stop();
  ins_size = 1.0f;
  copy_specs(*kept_specs_, true);
  flt[0] = kept_specs_->flt0, nav = kept_specs_->nav, stg = kept_specs_->stg;
  delete kept_specs_;
  kept_specs_ = nullptr;
  PANEL_handlers = real_handlers;
  g_panel_calls = nullptr;
  PANEL_frame_step = 1;
}

void PanelTest::run(const std::vector<int>& codes)
{
  // With codes {5, 7}, slot 0 gets 5, slot 1 gets 7 and the others -1; codes beyond ACF_INS_SLOTS
  // are ignored.
  for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i < static_cast<int>(codes.size()) ? codes[i] : -1;
  calls.clear();
  APPLICATION_update_panel();
}

void PanelTest::run(std::initializer_list<int> codes) { run(std::vector<int>(codes)); }

// Takes at most ACF_ENGINES types, as the second loop runs over the list's length; engines past
// its end keep type 0.
void PanelTest::set_engines(std::initializer_list<int> types)
{
  veh_struct& v = veh[0];
  v.num_engines = static_cast<int>(types.size());
  for (int e = 0; e < ACF_ENGINES; ++e) v.engn_type[e] = 0;
  int e = 0;
  for (int t : types) v.engn_type[e++] = t;
}

std::vector<PANEL_draw> REC_of(PANEL_draw_kind kind)
{
  std::vector<PANEL_draw> out;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == kind) out.push_back(d);
  return out;
}

// A negative frame matches every frame, and the result keeps the recorded order.
std::vector<PANEL_draw> REC_overlays(int layer, int frame)
{
  std::vector<PANEL_draw> out;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::overlay && d.layer == layer && (frame < 0 || d.frame == frame)) out.push_back(d);
  return out;
}
