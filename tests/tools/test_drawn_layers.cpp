// Every layer a handler draws from has artwork: each code the newer panel
// draws, laid on the panel with the layer sizes its generated artwork has,
// through one recorded pass of the panel's slot loop with the radios, lights
// and engines running. A draw from a layer the artwork leaves out draws
// whatever the slot last held, or nothing where a pilot expects a drum, a
// cover or a lamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "cg_instruments.h"
#include "p_dispatch.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_update.h"
#include "panel_row.h"
#include "test_support.h"
#include "test_window.h"

namespace {

class DrawnLayers : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    ASSERT_TRUE(TEST_open_window(1024, 768));
  }
  TempDir dir;
};

// The sizes of a code's layers as the loader sets them from its pictures,
// without the pictures: 0 for a layer the artwork leaves out.
void size_layers(int code, int slot)
{
  const cg_ins_art a = CG_ins_art(code);
  for (int layer = 1; layer <= 4; ++layer) {
    const cg_ins_layer& l = a.layer[layer - 1];
    const int tex = PANEL_LAYER_BASE[layer] + slot;
    const bool has = l.kind != CG_FR_NONE && l.frames > 0;
    ren.tex_dx_vis[tex] = ren.tex_dx_tot[tex] = has ? static_cast<float>(l.fw * l.frames) : 0.0f;
    ren.tex_dy_vis[tex] = ren.tex_dy_tot[tex] = has ? static_cast<float>(l.fh) : 0.0f;
  }
}

TEST_F(DrawnLayers, EveryLayerAHandlerDrawsFromHasArtwork)
{
  std::vector<int> codes;
  for (int c = 0; c < INS_TYPES; ++c)
    if (PANEL_route_of(c).handler != H_NONE) codes.push_back(c);
  ASSERT_GT(codes.size(), 400u);

  // Powered, lit and running, so that lamps, screens and read-outs draw.
  stg.avionics = 1, stg.battery = 1, stg.generator[0] = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  veh[0].num_engines = 2;
  for (int e = 0; e < 2; ++e) flt[0].ENGN_N1_[e] = 90.0f;
  for (int w = 0; w < NAV_RADIOS; ++w) nav.power[w] = 1, nav.has_dme[w] = 1;
  flt[0].v_ind_kts = 120.0f, flt[0].y_agl_mtr = 150.0f, flt[0].gear_handle = 1, flt[0].lan_lite = 1;
  nav.radalt_bug_ft = 200.0f;
  mnw.menu_up = -1, mnw.mx = mnw.my = -5000.0f;
  ren.view_bmp_avail[0] = 0;

  const PROW_kept_slots kept;
  std::map<int, std::string> missing;  // code: the layers it drew without artwork
  int drawn_codes = 0;
  for (size_t from = 0; from < codes.size(); from += ACF_INS_SLOTS) {
    const std::vector<int> batch(codes.begin() + static_cast<long>(from),
                                 codes.begin() + static_cast<long>(std::min(codes.size(), from + ACF_INS_SLOTS)));
    PROW_place(batch, 0, 20, 48.0f, 45.0f);
    for (size_t i = 0; i < batch.size(); ++i) size_layers(batch[i], static_cast<int>(i));
    mnw.win_x = mnw.win_y = 0.0f, mnw.look_up = 0.0f;
    PANEL_rec_start(0);
    APPLICATION_update_panel();
    PANEL_rec_stop();
    std::set<int> seen;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.layer < 1 || d.layer > 4 || d.type < 0 || d.type >= INS_TYPES) continue;
      seen.insert(d.type);
      const cg_ins_layer& l = CG_ins_art(d.type).layer[d.layer - 1];
      if (l.kind != CG_FR_NONE && l.frames > 0) continue;
      std::string& m = missing[d.type];
      const std::string one = " " + std::to_string(d.layer);
      if (m.find(one) == std::string::npos) m += one;
    }
    drawn_codes += static_cast<int>(seen.size());
  }
  EXPECT_GT(drawn_codes, 300) << "codes whose handler drew from a layer";
  std::string list;
  for (const auto& [code, layers] : missing)
    list += "\n  " + std::to_string(code) + " (" + PANEL_handler_name(PANEL_route_of(code).handler) + "): layer" + layers;
  EXPECT_EQ(list, "") << "codes drawing from layers their artwork leaves out";
}

}  // namespace
