// The head-up display through the panel's recorder: the plate's unfolding on
// a test clock, the views and power that gate the symbols, the angles the
// attitude symbols are placed by, the heading labels, deviation bars,
// read-outs and the source annunciator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "2_plot_frame_seams.h"
#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "p_glass.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_step.h"
#include "panel_fixture.h"

namespace {

// Checks the head-up display by running frames and reading back the recorded draw calls. The
// fixture saves the globals it changes, sets a powered, level, fully unfolded display, and puts
// the saved values back after the test. A test fills instrument slots, changes view, flight or
// radio globals and calls frame(), which steps the cockpit and then records the plate and the
// symbols. The helpers served(), layer() and cells() filter that one recording, so they describe
// the latest frame and must be read before the next one.
constexpr float CTR_X = 600.0f, CTR_Y = 450.0f;
// Cells of the number strip: LZ is what a suppressed leading zero shows, TICK is the scale mark
// that cells() leaves out unless asked.
constexpr int LZ = 14, TICK = 15;
// Visible sizes given to layers 1 and 3. Expected plate heights and bar deflections are computed
// from the layer 1 pair.
constexpr float L1_W = 200.0f, L1_H = 280.0f, L3_W = 400.0f, L3_H = 300.0f;

class PanelHud : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    saved_flt = flt[0], saved_nav = nav, saved_stg = stg, saved_atm = atm, saved_ren = ren;
    // TearDown puts these back by index, so the order here and there must stay the same.
    saved_mnw = {mnw.prd_FM, mnw.x_off, mnw.look_down_deg_act, mnw.xy_scale, mnw.totl_time};
    saved_yres = mnw.y_res_now;
    saved_ctr_x = veh[0].HUD_ctr_x, saved_stall = veh[0].stall_warn_aoa;
    std::memcpy(saved_ctr_y, veh[0].HUD_ctr_y, sizeof saved_ctr_y);
    saved_rat = HUD_deploy_rat, saved_trend = GLASS_trend;
    // Layers count from 1, so entry 0 of the size arrays is a filler that is not read.
    for (int slot = 0; slot < 25; ++slot)
      for (int layer = 1; layer <= 4; ++layer) {
        const int tex = PANEL_LAYER_BASE[layer] + slot;
        const float w[5] = {0, L1_W, 90.0f, L3_W, 160.0f}, h[5] = {0, L1_H, 90.0f, L3_H, 40.0f};
        ren.tex_dx_vis[tex] = w[layer], ren.tex_dy_vis[tex] = h[layer];
        ren.tex_dx_tot[tex] = 512.0f, ren.tex_dy_tot[tex] = 512.0f;
      }
    // With a 90 degree field of view the half angle's tangent is 1, so an angle lands 512 *
    // tan(angle) pixels from the centre, 512 being half the screen width.
    ren.FOV = 90.0f, ren.zoom_act = 1.0f, mnw.x_off = 0.0f, mnw.look_down_deg_act = 0.0f;
    ren.view_type_act = 1500, ren.cockpit_lite_on = 0, ren.current_alpha = 1.0f, ren.night_vision_on = 0;
    mnw.prd_FM = 0.02f, mnw.xy_scale = 1.0f, mnw.y_res_now = 768;
    veh[0].HUD_ctr_x = CTR_X;
    for (float& y : veh[0].HUD_ctr_y) y = CTR_Y;
    flt_struct& f = flt[0];
    for (int k = 0; k < FLT_FAIL_SLOTS; ++k) f.fail_stat[k] = 0;
    stg.avionics = 1, stg.battery = 1, f.ENGN_bat_volt[0] = 1.0f, stg.HUD_on = 1;
    // With the generators off the battery is the one source left on here, which lets a test cut
    // the power by clearing stg.battery.
    for (int& on : stg.generator) on = 0;
    // The sine and cosine are stored apart from the roll angle and have to agree with it.
    f.phi_ind[1] = f.the_ind[1] = f.psi_ind_mag[1] = 0.0f, f.cos_phi = 1.0f, f.sin_phi = 0.0f;
    f.vx_acf_axis = f.vy_acf_axis = 0.0f, f.vz_acf_axis = -50.0f;
    nav.HSIsel = 0;
    for (int r = 0; r < NAV_RADIOS; ++r) nav.nav_type[r] = 3, nav.hdef_dots[r] = nav.vdef_dots[r] = 0.0f;
    // Starts fully unfolded, so symbols appear on the first frame and just the unfolding test has
    // to wait for them.
    HUD_deploy_rat = 1.0f;
  }
  void TearDown() override
  {
    // An exception inside frame() skips its own stop, so the recorder is stopped here again.
    PANEL_rec_stop();
    flt[0] = saved_flt, nav = saved_nav, stg = saved_stg, atm = saved_atm, ren = saved_ren;
    mnw.prd_FM = saved_mnw[0], mnw.x_off = saved_mnw[1], mnw.look_down_deg_act = saved_mnw[2];
    mnw.xy_scale = saved_mnw[3], mnw.totl_time = saved_mnw[4], mnw.y_res_now = saved_yres;
    veh[0].HUD_ctr_x = saved_ctr_x, veh[0].stall_warn_aoa = saved_stall;
    std::memcpy(veh[0].HUD_ctr_y, saved_ctr_y, sizeof saved_ctr_y);
    HUD_deploy_rat = saved_rat, GLASS_trend = saved_trend;
    ins_size = 1.0f;
    PanelTest::TearDown();
  }

  // The display's slots: slot i holds types[i], placed at the HUD centre.
  static void install(std::initializer_list<int> types)
  {
    // Fills from slot 0 and leaves later slots as they were; one() clears them first.
    int i = 0;
    for (int t : types) {
      veh[0].ins_type[i] = t, veh[0].ins_x[i] = CTR_X, veh[0].ins_y[i] = CTR_Y, veh[0].ins_size[i] = 1.0f;
      ++i;
    }
  }
  // One frame of the overlay pass: the plates, then the symbols.
  // A frame: the cockpit step, then the scene's pass over the display's slots.
  static void frame()
  {
    // The step runs before recording starts, so the recording holds the draws of the two loops
    // below.
    PANEL_cockpit_step();
    PANEL_rec_start(0);
    // Two passes put the plate beneath the symbols whatever order the slots are in.
    for (int i = 0; i < ACF_INS_SLOTS; ++i)
      if (veh[0].ins_type[i] == 553) HUD_reg_plot(i);
    for (int i = 0; i < ACF_INS_SLOTS; ++i)
      if (veh[0].ins_type[i] >= 554 && veh[0].ins_type[i] <= 572) HUD_reg_plot(i);
    PANEL_rec_stop();
  }
  static void one(int type)
  {
    // -1 matches neither pass of frame(), so the slot is skipped.
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = -1;
    install({type});
    frame();
  }
  static std::vector<PANEL_draw> served(int type)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.type == type) out.push_back(d);
    return out;
  }
  // A negative frame accepts any cell of the layer.
  static std::vector<PANEL_draw> layer(int l, int frame = -1)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay && d.layer == l && (frame < 0 || d.frame == frame)) out.push_back(d);
    return out;
  }
  // Pairs of strip cell and row, in drawing order; the row is the digit's decimal place, 0 for the
  // last digit.
  static std::vector<std::pair<int, int>> cells(bool with_ticks = false)
  {
    std::vector<std::pair<int, int>> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::number_cell && (with_ticks || d.frame != TICK)) out.push_back({d.frame, d.row});
    return out;
  }

  flt_struct saved_flt{};
  nav_struct saved_nav{};
  stg_struct saved_stg{};
  atm_struct saved_atm{};
  ren_struct saved_ren{};
  std::array<float, 5> saved_mnw{};
  int saved_yres = 0;
  float saved_ctr_x = 0, saved_stall = 0, saved_ctr_y[ACF_HUD_VIEWS]{};
  float saved_rat = 0;
  GLASS_trend_state saved_trend{};
};

// Switched on, the plate unfolds from nothing; the symbols come once it is
// past 0.999, on the 342nd frame whether one symbol slot is drawn or twenty.
TEST_F(PanelHud, PlateUnfoldsAndSymbolsFollowOncePerFrame)
{
  // Nineteen slots take in the whole symbol range, 554 to 572. An unfolding that advanced per slot
  // drawn would finish sooner in that round.
  for (int slots : {1, 19}) {
    SCOPED_TRACE(slots);
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = -1;
    install({553});
    for (int k = 0; k < slots; ++k)
      veh[0].ins_type[k + 1] = 554 + k, veh[0].ins_x[k + 1] = CTR_X, veh[0].ins_y[k + 1] = CTR_Y;
    HUD_deploy_rat = 0.0f;
    float last_h = 0.0f;
    int first_symbols = 0;
    for (int n = 1; n <= 345 && !first_symbols; ++n) {
      frame();
      const auto p = served(553);
      ASSERT_EQ(p.size(), 1u);
      EXPECT_FLOAT_EQ(p[0].y + p[0].h, CTR_Y + L1_H / 2) << "the top edge stays";
      EXPECT_GT(p[0].h, last_h) << "frame " << n;
      if (n == 1) {
        EXPECT_NEAR(p[0].h, 0.02f * L1_H, 1e-3);
      }
      last_h = p[0].h;
      if (served(554).size() > 0) first_symbols = n;
    }
    // This fits a ratio that closes 0.02 of the remaining gap per frame, 1 - 0.98^n: about 0.99898
    // after 341 frames and 0.99900 after 342.
    EXPECT_EQ(first_symbols, 342);
  }

  // Switched off, it folds away again and the symbols go at once.
  stg.HUD_on = 0;
  frame();
  EXPECT_TRUE(served(554).empty());
  // By the same rule 0.98^600 is about 0.000005, which leaves roughly 0.0015 of the 280 pixels.
  for (int n = 0; n < 600; ++n) frame();
  EXPECT_LT(served(553).at(0).h, 0.01f);
}

TEST_F(PanelHud, ViewsAndPowerGateThePlateAndSymbols)
{
  install({553, 554, 562});
  struct Case {
    const char* what;
    int view, hud_on, avionics;
    bool plate, symbols;
  } cases[] = {
      {"forward, on", 1500, 1, 1, true, true},
      {"forward, avionics off", 1500, 1, 0, true, false},
      {"forward, switched off", 1500, 0, 1, true, false},
      {"symbols only, off and unpowered", 1524, 0, 0, false, true},
      {"another view", 1501, 1, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ren.view_type_act = c.view, stg.HUD_on = c.hud_on, stg.avionics = c.avionics;
    // A frame with the display switched off starts folding the plate, so each case begins again
    // from fully unfolded.
    HUD_deploy_rat = 1.0f;
    frame();
    EXPECT_EQ(!served(553).empty(), c.plate);
    EXPECT_EQ(!served(554).empty(), c.symbols);
    EXPECT_EQ(!served(562).empty(), c.symbols);
  }
  // Battery off in the forward view: the plate only.
  ren.view_type_act = 1500, stg.HUD_on = 1, stg.avionics = 1, stg.battery = 0;
  frame();
  EXPECT_FALSE(served(553).empty());
  EXPECT_TRUE(served(554).empty());
}

// The plate's colour: the unlit palette colour under the cockpit light, and
// under night vision green of all three channels' sum, red included.
TEST_F(PanelHud, PlateColourUnderNightVisionSumsAllThreeChannels)
{
  // The fixture does not save the palette or the lighting, so they are put back by hand at the
  // end. The checks between are EXPECTs, which do not leave the test early and skip that.
  const float kept[3] = {col_rgb[0][0], col_rgb[0][1], col_rgb[0][2]};
  const float light[3] = {r_manual_lighting, g_manual_lighting, b_manual_lighting};
  col_rgb[0][0] = 0.3f, col_rgb[0][1] = 0.2f, col_rgb[0][2] = 0.1f;
  r_manual_lighting = 1.0f, g_manual_lighting = 0.5f, b_manual_lighting = 1.0f;
  float c[4];
  HUD_plate_colour(c);
  EXPECT_FLOAT_EQ(c[0], 0.3f);
  EXPECT_FLOAT_EQ(c[1], 0.1f);
  EXPECT_FLOAT_EQ(c[2], 0.1f);
  EXPECT_FLOAT_EQ(c[3], 1.0f);
  ren.night_vision_on = 1;
  HUD_plate_colour(c);
  EXPECT_FLOAT_EQ(c[0], 0.0f);
  // The sum is taken after lighting: 0.3 + 0.1 + 0.1 = 0.5, where the unlit colour would give 0.6.
  EXPECT_FLOAT_EQ(c[1], 0.5f);
  EXPECT_FLOAT_EQ(c[2], 0.0f);
  col_rgb[0][0] = kept[0], col_rgb[0][1] = kept[1], col_rgb[0][2] = kept[2];
  r_manual_lighting = light[0], g_manual_lighting = light[1], b_manual_lighting = light[2];
}

// Outside the cockpit views the display is centred on the screen middle.
TEST_F(PanelHud, CentreByView)
{
  install({554});
  veh[0].ins_x[0] = CTR_X + 20.0f, veh[0].ins_y[0] = CTR_Y - 10.0f;
  ren.view_type_act = 1524;
  frame();
  // The slot's offset from the HUD centre, +20 and -10, is kept and applied to the screen middle;
  // 384 is half of the 768 rows set in SetUp.
  EXPECT_FLOAT_EQ(layer(3).at(0).x, 512.0f + 20.0f);
  EXPECT_FLOAT_EQ(layer(3).at(0).y, 384.0f - 10.0f);
  ren.view_type_act = 1500, mnw.look_up = 30.0f;
  frame();
  EXPECT_FLOAT_EQ(layer(3).at(0).x, CTR_X + 20.0f);
  EXPECT_FLOAT_EQ(layer(3).at(0).y, CTR_Y - 10.0f - 30.0f);
  // SetUp does not save look_up, so it is cleared here.
  mnw.look_up = 0.0f;
}

TEST_F(PanelHud, AttitudeSymbolsPlacedByAngle)
{
  install({554});
  const float off10 = 512.0f * std::tan(10.0f * M_PI / 180.0f);
  EXPECT_NEAR(off10, 90.3f, 0.05f);
  frame();
  // Level: rung 12 (0 degrees) on the boresight row, 10 degrees a rung pair.
  EXPECT_FLOAT_EQ(layer(1, 12).at(0).y, CTR_Y);
  EXPECT_FLOAT_EQ(layer(2, 0).at(0).y, CTR_Y);
  EXPECT_NEAR(layer(1, 10).at(0).y, CTR_Y + off10, 1e-2);
  EXPECT_FLOAT_EQ(layer(1, 12).at(0).angle, 90.0f);

  struct Case {
    const char* what;
    float look_down, boresight_y;
  } cases[] = {{"looking 10 down", -10.0f, off10},
               {"clamped at 89", -100.0f, 512.0f * std::tan(89.0f * M_PI / 180.0f)},
               {"and -89", 100.0f, -512.0f * std::tan(89.0f * M_PI / 180.0f)}};
  // Looking down by a negative angle moves the boresight up the screen. The clamp matters because
  // the tangent changes sign past 90 degrees: tan(100) is about -5.67, which would put the symbol
  // on the opposite side.
  for (const Case& c : cases) {
    mnw.look_down_deg_act = c.look_down;
    frame();
    EXPECT_NEAR(layer(2, 0).at(0).y, CTR_Y + c.boresight_y, 0.05f) << c.what;
  }
  mnw.look_down_deg_act = 0.0f;

  // Forward flight sliding 10 degrees right: the marker 10 degrees right.
  flt[0].vz_acf_axis = -100.0f, flt[0].vx_acf_axis = 101.0f * std::tan(10.0f * M_PI / 180.0f);
  // The sideways speed is built on 101 because 1 is added to the forward speed of 100 before
  // dividing. Dividing by 100 would give about 91.2 pixels instead of 90.3, outside the tolerance.
  frame();
  EXPECT_NEAR(layer(2, 1).at(0).x, CTR_X + off10, 0.05f);

  // Failed horizon: the flag alone.
  flt[0].fail_stat[2] = FLT_FAIL_FAILED;
  frame();
  ASSERT_EQ(PANEL_rec.calls.size(), 1u);
  EXPECT_EQ(PANEL_rec.calls[0].layer, 2);
  EXPECT_EQ(PANEL_rec.calls[0].frame, 8);
}

TEST_F(PanelHud, HeadingScaleLabels)
{
  install({554});
  frame();
  const auto c = cells();
  ASSERT_EQ(c.size(), 72u) << "36 two-digit labels";
  EXPECT_EQ(c[0], std::make_pair(LZ, 1)) << "10: blank then 1";
  EXPECT_EQ(c[1], std::make_pair(1, 0));
  EXPECT_EQ(c[70], std::make_pair(3, 1)) << "360 is 36";
  EXPECT_EQ(c[71], std::make_pair(6, 0));
  // 360 / 5 gives 72 ticks on top of the 72 label digits.
  EXPECT_EQ(cells(true).size(), 72u + 72u) << "a tick every 5 degrees";
}

TEST_F(PanelHud, DeviationBarsBySource)
{
  struct Case {
    const char* what;
    int sel, nav_type;
    float dots;
    bool loc, gs;
  } cases[] = {
      {"VOR", 0, 3, 1.0f, true, false},
      {"ILS", 1, 4, 1.0f, true, true},
      {"no station", 0, 0, 1.0f, false, false},
      {"GPS", 2, 4, 2.5f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nav.HSIsel = c.sel;
    // Selection 2 reads radio slot 4, while 0 and 1 read the slot of the same number.
    const int slot = c.sel == 2 ? 4 : c.sel;
    // The other radios get a type that would give a different picture, so reading the wrong slot
    // shows up. For GPS they are type 4, which would bring up a glideslope bar.
    for (int r = 0; r < NAV_RADIOS; ++r) nav.nav_type[r] = c.sel == 2 ? 4 : 3;
    // The GPS slot is given type 0, yet its lateral bar must still show; that case's own nav_type
    // is not used.
    nav.nav_type[slot] = c.sel == 2 ? 0 : c.nav_type;
    nav.hdef_dots[slot] = c.dots, nav.vdef_dots[slot] = c.dots;

    one(554);
    EXPECT_EQ(layer(2, 3).size(), c.loc ? 1u : 0u);
    if (c.loc) {
      // Ten pixels a dot: 2.5 dots put the bar at 625.
      EXPECT_FLOAT_EQ(layer(2, 3)[0].x, CTR_X + 10.0f * c.dots);
    }
    EXPECT_EQ(layer(2, 4).size(), c.gs ? 1u : 0u);
    if (c.gs) {
      // A positive vertical deviation moves the bar down, from 450 to 440 for one dot.
      EXPECT_FLOAT_EQ(layer(2, 4)[0].y, CTR_Y - 10.0f * c.dots);
    }

    one(559);
    EXPECT_EQ(layer(2).size(), c.loc ? 1u : 0u);
    if (c.loc) {
      // Here 2.5 dots are full scale at 0.52 of the layer 1 width: one dot is 41.6 pixels, 2.5
      // dots are 104.
      EXPECT_NEAR(layer(2)[0].x, CTR_X + c.dots / 2.5f * 0.52f * L1_W, 1e-3);
    }
    one(560);
    EXPECT_EQ(layer(2).size(), c.gs ? 1u : 0u);
  }
}

TEST_F(PanelHud, ReadoutsAndAnnunciator)
{
  // A factor of 1 lets the heights in the table be read directly as feet.
  con.mtrstoft = 1.0f;
  struct Case {
    const char* what;
    int type;
    float agl, mach;
    // Expected digits as cells() returns them. Mach 0.05 is 50 thousandths: 5 in row 1, 0 in row
    // 0, blanks above, with cell 10 between the whole and fractional places.
    std::vector<std::pair<int, int>> want;
  } cases[] = {
      {"radio altitude below 2500", 565, 2499.0f, 0, {{2, 3}, {4, 2}, {9, 1}, {9, 0}}},
      {"radio altitude at 2500: label only", 565, 2500.0f, 0, {}},
      {"Mach 0.05", 563, 0, 0.05f, {{LZ, 4}, {LZ, 3}, {10, 0}, {LZ, 2}, {5, 1}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flt[0].y_agl_mtr = c.agl, flt[0].Mach = c.mach;
    one(c.type);
    EXPECT_EQ(cells(), c.want);
    // The label is drawn even when the digits are withheld.
    EXPECT_EQ(layer(1).size(), 1u);
  }

  const struct {
    // Selections 0 and 1 use their own radio: type 3 gives frame 0 or 1, type 4 gives 2 or 3.
    // Selection 2 gives 4 whatever the radios hold, and -1 stands for nothing drawn.
    int sel, nav0, nav1, frame;
  } ann[] = {{0, 3, 3, 0}, {1, 3, 3, 1}, {0, 4, 3, 2}, {1, 3, 4, 3}, {2, 4, 4, 4}, {3, 3, 3, -1}};
  for (const auto& a : ann) {
    nav.HSIsel = a.sel, nav.nav_type[0] = a.nav0, nav.nav_type[1] = a.nav1;
    one(572);
    if (a.frame < 0) {
      EXPECT_TRUE(PANEL_rec.calls.empty());
      continue;
    }
    ASSERT_EQ(layer(1).size(), 1u) << a.sel;
    EXPECT_EQ(layer(1)[0].frame, a.frame) << a.sel << " " << a.nav0 << " " << a.nav1;
    EXPECT_EQ(layer(1)[0].frames, 5.0f);
  }
}

}  // namespace

namespace {

TEST_F(PanelHud, TypeOutsideTheDisplayIsAFatalAlert)
{
  install({554});
  // 552 lies just below the plate's 553. frame() would filter it out, so the plot function is
  // called directly.
  veh[0].ins_type[1] = 552;
  EXPECT_THROW(HUD_reg_plot(1), XException);
  // back() on an empty list is undefined, hence an ASSERT before the alert is read.
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts().back().lines[0], "Bad HUD element type!");
  EXPECT_EQ(alerts.alerts().back().type, ALERT_FATAL);
}

}  // namespace
