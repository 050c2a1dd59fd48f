// The adaptive dials' scales drawn into a real window from the generated
// artwork: the ticks and labels gathered into one quad run (each tick turned
// on its corners) give the picture of the ticks drawn one by one, each turned
// by the matrix, in the scale's own colour, panel-lit or self-lit. And a row
// of switches, flap handles and lights and trim wheels through the panel's
// slot loop goes out as one run with the picture of its quads one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "art_image.h"
#include "cg_instruments.h"
#include "hl_gl.h"
#include "p_gauge.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_update.h"
#include "plat_events.h"
#include "plat_window.h"
#include "2_plot_frame.h"
#include "screen_shots.h"
#include "test_support.h"
#include "panel_row.h"
#include "test_window.h"

namespace {

class GaugeScaleDisplay : public ::testing::Test {
protected:
  static constexpr int W = 1024, H = 768, SLOT = 11;
  static constexpr float CX = 512.3f, CY = 383.8f;

  void SetUp() override
  {
    start_records_in(dir.folder());
    ASSERT_TRUE(TEST_open_window(W, H));
    // A dim panel light, so that panel-lit and self-lit cells differ.
    col_rgb[42][0] = col_rgb[42][1] = col_rgb[42][2] = 1.0f;
    col_rgb[0][0] = 0.9f, col_rgb[0][1] = 0.6f, col_rgb[0][2] = 0.3f;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    ren.current_alpha = 1.0f;
    ren.view_bmp_avail[0] = 0;
    stg.avionics = 1, stg.battery = 1, flt[0].ENGN_bat_volt[0] = 1.0f;
    nav.mode_ecam = 0;
    veh_struct& v = veh[0];
    for (int c = 0; c < ACF_CUS_GAUGES; ++c) v.cus_rnd_use[c] = v.cus_non_lin[c] = v.cus_dig_use[c] = 0;
    v.num_engines = 1;
    v.Vso_kts = 45, v.Vs_kts = 50, v.Vfe_kts = 85, v.Vno_kts = 125, v.Vne_kts = 162, v.Mmo = 0.82f;
    flt[0].v_ind_kts = 97.0f, flt[0].Mach = 0.43f, flt[0].vvi_ind_fpm = -730.0f;
    flt[0].ENGN_N1_[0] = 63.0f, flt[0].ENGN_N2_[0] = 81.0f;
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    PANEL_gather_allow(true);
    PLAT_release_window();
    PLAT_clear_messages();
    for (int layer = 1; layer <= 4; ++layer) ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + SLOT] = 0.0f;
    num_texes = 1;
    for (int& t : o_tex) t = -1;
  }
  TempDir dir;
};

// Adaptive airspeed and Mach dials (panel-lit scales with their V-speed
// arcs), engine-page and round engine gauges (self-lit), the adaptive
// vertical speed indicator and a tape, at a size and place off the pixel
// grid. Bound: no pixel differs by more than 2 in a channel, and at most 1
// in 200 of the lit pixels differ at all (a tick's corners turned here and
// by the matrix round a little differently at its edges). A run left
// undrawn, a tick unturned or turned the wrong way, or the cells given the
// self-lit colour on a panel-lit scale fail it.
TEST_F(GaugeScaleDisplay, GatheredScaleGivesThePictureOfTheTicksOneByOne)
{
  struct dial {
    const char* what;
    int code;
  } dials[] = {{"adaptive airspeed", 81}, {"adaptive airspeed, other face", 84}, {"Mach", 86},
               {"engine page N1", 198},   {"round N2", 539},                   {"vertical speed", 440},
               {"N1 tape", 309}};
  for (const dial& c : dials) {
    SCOPED_TRACE(c.what);
    PROW_upload_art({c.code}, SLOT);
    cus_dat_1[c.code] = 0.0f, cus_dat_2[c.code] = 0.0f, cus_dat_3[c.code] = 41.0f, cus_dat_4[c.code] = 29.0f;
    int ticks = 0;
    const auto shot = [&](bool gathered) {
      PANEL_gather_allow(gathered);
      OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      ins_index = SLOT, ins_type = c.code, ins_size = 1.35f;
      mnw.win_x = CX, mnw.win_y = CY;
      PANEL_rec_start(1);
      update_eng_asi(0, 0);
      ticks = GAUGE_now.ticks;
      PANEL_rec_stop();
      glFinish();
      PANEL_gather_allow(true);
      return SHOT_grab(W, H);
    };
    const shot_image one_by_one = shot(false), gathered = shot(true);
    EXPECT_GT(ticks, 5) << "no scale drawn";
    ASSERT_EQ(gathered.rgb.size(), one_by_one.rgb.size());
    const auto [lit, differ, worst] = PROW_compare(gathered, one_by_one, W, H);
    EXPECT_GT(lit, 500) << "the dial drew next to nothing";
    EXPECT_LE(worst, 2) << differ << " pixels differ";
    EXPECT_LE(differ, lit / 200) << "largest difference " << worst;
    if (differ > lit / 200 || worst > 2) {
      SHOT_write_png(std::string("gauge_scale_gathered_") + std::to_string(c.code) + ".png", gathered);
      SHOT_write_png(std::string("gauge_scale_one_by_one_") + std::to_string(c.code) + ".png", one_by_one);
    }
  }
}

// A row of switches and buttons (a light, the battery, the gear handle and
// its light, an ice switch), flap handles and lights and trim wheels with
// their indicators, their layers on one texture sheet and overlapping their
// neighbours, goes out through the slot loop as one quad run, self-lit and
// panel-lit quads in colours of their own; a throttle among them (levers
// draw their shafts otherwise) ends the row before it draws and a new one
// opens after it, two runs. Each picture is the one the quads drawn one by
// one give: no pixel more than 2 off in a channel, at most 1 in 500 of the
// lit pixels off at all. Leaving the throttle in the row (its shaft then
// lies under the switches before it) or a run giving its quads one colour
// fails it.
TEST_F(GaugeScaleDisplay, ControlsRowGoesOutAsOneRunWithTheSamePicture)
{
  struct row {
    const char* what;
    std::vector<int> codes;
    long runs;
  };
  const row rows[] = {{"switches, flaps and trims", {1, 29, 22, 23, 3, 62, 64, 453, 66, 70, 72}, 1},
                      {"a throttle in the middle", {1, 29, 22, 62, 47, 453, 66, 70}, 2}};
  constexpr int FIRST = 20;
  const PROW_kept_slots kept;
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    OGL_sheet_drop_all();
    const std::vector<int> texes = PROW_upload_art(r.codes, FIRST);
    ASSERT_EQ(OGL_sheet_make(texes.data(), static_cast<int>(texes.size())), static_cast<int>(texes.size()));
    PROW_place(r.codes, FIRST, 6, 60.0f, 150.0f);
    // Lights on, the gear down, flaps and trims part way, the throttle half open.
    flt[0].lan_lite = 1, stg.ice_pitot_heat = 1, flt[0].gear_handle = 1;
    flt[0].flap_rqst = flt[0].flap_rat = 0.4f, flt[0].elev_trim = 0.3f, flt[0].ailn_trim = -0.2f;
    flt[0].rudd_trim = 0.1f, flt[0].CONT_thro_ref[0] = 0.5f;
    col_rgb[42][0] = 1.0f, col_rgb[42][1] = 0.75f, col_rgb[42][2] = 0.5f;
    col_rgb[0][0] = 0.6f, col_rgb[0][1] = 0.9f, col_rgb[0][2] = 1.0f;
    msc.show_hotspots = 0;
    mnw.menu_up = -1, mnw.mx = mnw.my = -5000.0f;
    WORLD_render_of_frame = 1;  // a later render of the frame: nothing moves between the pictures
    long runs = 0;
    const shot_image one_by_one = PROW_pass(false, 0, W, H, &runs);
    EXPECT_EQ(runs, 0);
    const shot_image gathered = PROW_pass(true, 0, W, H, &runs);
    EXPECT_EQ(runs, r.runs) << "quad runs in the pass";
    ASSERT_EQ(gathered.rgb.size(), one_by_one.rgb.size());
    const auto [lit, differ, worst] = PROW_compare(gathered, one_by_one, W, H);
    EXPECT_GT(lit, 5000) << "the row drew next to nothing";
    EXPECT_LE(worst, 2) << differ << " pixels differ";
    EXPECT_LE(differ, lit / 500) << "largest difference " << worst;
    SHOT_write_png(std::string("controls_row_gathered_") + std::to_string(r.runs) + ".png", gathered);
    SHOT_write_png(std::string("controls_row_one_by_one_") + std::to_string(r.runs) + ".png", one_by_one);
    for (int tex : texes) ren.tex_dx_vis[tex] = 0.0f;
  }
  OGL_sheet_drop_all();
  WORLD_render_of_frame = 0;
}

}  // namespace
