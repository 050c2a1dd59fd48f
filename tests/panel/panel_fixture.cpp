#include "panel_fixture.h"

#include <utility>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "p_hotspots.h"
#include "p_update.h"

std::vector<PanelCall>* g_panel_calls = nullptr;

namespace {

template <int H>
void record(const PANEL_args& a)
{
  if (g_panel_calls)
    g_panel_calls->push_back({static_cast<PANEL_handler>(H), a, ins_index, ins_type, mnw.win_x, mnw.win_y, ins_size});
}

template <size_t... H>
std::array<PANEL_handler_fn, H_COUNT> recorders(std::index_sequence<H...>)
{
  return {record<static_cast<int>(H)>...};
}

}  // namespace

void PanelTest::SetUp()
{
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

void PanelTest::TearDown()
{
  PANEL_handlers = real_handlers;
  g_panel_calls = nullptr;
  PANEL_frame_step = 1;
}

void PanelTest::run(const std::vector<int>& codes)
{
  for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i < static_cast<int>(codes.size()) ? codes[i] : -1;
  calls.clear();
  APPLICATION_update_panel();
}

void PanelTest::run(std::initializer_list<int> codes) { run(std::vector<int>(codes)); }

void PanelTest::set_engines(std::initializer_list<int> types)
{
  veh_struct& v = veh[0];
  v.num_engines = static_cast<int>(types.size());
  for (int e = 0; e < ACF_ENGINES; ++e) v.engn_type[e] = 0;
  int e = 0;
  for (int t : types) v.engn_type[e++] = t;
}
