// The altimeters, the slip ball, the turn needle, the turn coordinator and the
// directional gyros through the panel's recorder: the hands, the custom
// scale, the setting knobs, the combined altimeter's airspeed strip, the ball
// on its arc, the needle and symbol angles, the gyro card and its knobs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_fixture.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_window.h"

namespace {

// The fixture sizes the textures of this one slot on layers 1 to 4, so a draw at another slot
// would use other sizes.
constexpr int SLOT = 3;
// The instrument's origin. Tests give hands, windows and knobs as offsets from it, with y counted
// upward: a window at -22 lies below the centre.
constexpr float WX = 100.0f, WY = 200.0f;
constexpr float RUN = 140.0f;  // texel rows of a drum run

// Drives the altimeter, slip, turn and gyro handlers through globals and reads back what they drew
// from PANEL_rec. SetUp copies the globals that the tests change, then gives them round values;
// TearDown writes the copies back. A test that writes another global table needs a copy of it here
// as well, or later tests inherit its values.
class PanelAltimeter : public PanelTest {
protected:
  void SetUp() override
  {
    // The base class goes first here and last in TearDown, so the copies are taken and put back
    // while its own setup is in force.
    PanelTest::SetUp();
    saved_flt = flt[0], saved_nav = nav;
    saved_use = veh[0].cus_rnd_use[3], saved_kts = veh[0].asi_is_kts;
    const veh_struct& v = veh[0];
    saved_scale[0] = v.cus_rnd_lo_val[3], saved_scale[1] = v.cus_rnd_hi_val[3];
    saved_scale[2] = v.cus_rnd_lo_ang[3], saved_scale[3] = v.cus_rnd_hi_ang[3];
    // The ball test reads these two rows as the arc's radius and the height of its lowest point
    // for types 101 and 102.
    for (int code : {101, 102}) saved_cus[code - 101][0] = cus_dat_1[code], saved_cus[code - 101][1] = cus_dat_2[code];
    std::memcpy(saved_s_lft, s_lft_scroll, sizeof saved_s_lft);
    std::memcpy(saved_s_rgt, s_rgt_scroll, sizeof saved_s_rgt);
    std::memcpy(saved_t_bot, t_bot_scroll, sizeof saved_t_bot);
    std::memcpy(saved_t_top, t_top_scroll, sizeof saved_t_top);
    // Tape 6 carries the two pressure tapes of type 94. The five columns are the bottom and top
    // texel rows, the bottom and top values, and the x of the tape's window.
    for (int line = 0; line < SPEC_TAPE_LINES; ++line) {
      saved_tape6[line][0] = t_bot_tape[6][line], saved_tape6[line][1] = t_top_tape[6][line];
      saved_tape6[line][2] = v_bot_tape[6][line], saved_tape6[line][3] = v_top_tape[6][line];
      saved_tape6[line][4] = misc1_tape[6][line];
    }
    saved_hg_tomil = con.hg_tomil, saved_nm_to_sm = con.nm_to_sm, saved_metric = con.metric_press;
    // Fixed factors make the expected readings exact to the last digit checked: 29.92 inHg times
    // 33.8639 is 1013.208 mb, and 100 kt is 115.078 mph.
    con.hg_tomil = 33.8639f, con.nm_to_sm = 1.15078f, con.metric_press = 0;
    // Layer 1 holds the drum runs, 140 texels high (10 a cell); the scroll
    // files give each drum a run of its own.
    for (int layer = 1; layer <= 4; ++layer) {
      const int tex = PANEL_LAYER_BASE[layer] + SLOT;
      // Total and visible sizes differ on purpose: drum and hand geometry comes from the visible
      // part, 100 by 140 or 100 by 80 of a 128 by 256 texture.
      ren.tex_dx_vis[tex] = 100.0f, ren.tex_dy_vis[tex] = layer == 1 ? RUN : 80.0f;
      ren.tex_dx_tot[tex] = 128.0f, ren.tex_dy_tot[tex] = 256.0f;
    }
    for (int f = 0; f < SPEC_SCROLLS; ++f) {
      for (int r = 0; r < SPEC_SCROLL_ROWS; ++r) {
        s_lft_scroll[f][r] = 10.0f * r, s_rgt_scroll[f][r] = 10.0f * r + 10.0f;
        t_bot_scroll[f][r] = 0.0f, t_top_scroll[f][r] = RUN;
      }
    }
    // With the custom scale off, the hands follow the preset law of one turn per 1000 ft; the
    // custom scale test turns it on for itself.
    veh[0].cus_rnd_use[3] = 0;
    nav.baro_setting_HG = 29.92f;
    // A frame lasts a tenth of a second, so ten frames of a held knob make one second of turning.
    mnw.prd_FM = 0.1f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    // The pointer starts far from every knob, so a draw without a click cannot change a setting.
    mnw.mx = mnw.my = -1000.0f;
    mnw.menu_up = -1;
    // Knobs act while this is nonzero. The knob test clears it to check that a repeated render
    // leaves the setting alone.
    PANEL_frame_step = 1;
    PANEL_rec_start(0);
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    flt[0] = saved_flt, nav = saved_nav;
    veh[0].cus_rnd_use[3] = saved_use, veh[0].asi_is_kts = saved_kts;
    veh_struct& v = veh[0];
    v.cus_rnd_lo_val[3] = saved_scale[0], v.cus_rnd_hi_val[3] = saved_scale[1];
    v.cus_rnd_lo_ang[3] = saved_scale[2], v.cus_rnd_hi_ang[3] = saved_scale[3];
    for (int code : {101, 102}) cus_dat_1[code] = saved_cus[code - 101][0], cus_dat_2[code] = saved_cus[code - 101][1];
    std::memcpy(s_lft_scroll, saved_s_lft, sizeof saved_s_lft);
    std::memcpy(s_rgt_scroll, saved_s_rgt, sizeof saved_s_rgt);
    std::memcpy(t_bot_scroll, saved_t_bot, sizeof saved_t_bot);
    std::memcpy(t_top_scroll, saved_t_top, sizeof saved_t_top);
    for (int line = 0; line < SPEC_TAPE_LINES; ++line) {
      t_bot_tape[6][line] = saved_tape6[line][0], t_top_tape[6][line] = saved_tape6[line][1];
      v_bot_tape[6][line] = saved_tape6[line][2], v_top_tape[6][line] = saved_tape6[line][3];
      misc1_tape[6][line] = saved_tape6[line][4];
    }
    con.hg_tomil = saved_hg_tomil, con.nm_to_sm = saved_nm_to_sm, con.metric_press = saved_metric;
    ins_size = 1.0f;
    PanelTest::TearDown();
  }

  // One frame of the instrument of type code at the fixture's slot, recorded.
  void draw(void (*handler)(), int code)
  {
    ins_index = SLOT, ins_type = code, ins_size = 1.0f;
    mnw.win_x = WX, mnw.win_y = WY;
    // Restarting the recorder here leaves one frame in PANEL_rec; the size checks inside the
    // tests' loops depend on that.
    PANEL_rec_start(0);
    handler();
  }
  // A click at (dx, dy) from the knob at (x, y) of the instrument.
  void click(void (*handler)(), int code, float x, float y, float dx, float dy)
  {
    // The pointer is given in window coordinates: the instrument's origin, plus the knob's centre,
    // plus the offset within the knob. It stays there after the click.
    mnw.mx = WX + x + dx, mnw.my = WY + y + dy;
    // The button counts as clicked for a single draw, so one call makes one step of the setting.
    mnw.mouse_clicked = 1;
    draw(handler, code);
    mnw.mouse_clicked = 0;
  }

  flt_struct saved_flt;
  nav_struct saved_nav;
  int saved_use = 0, saved_kts = 0;
  // Low value, high value, low angle, high angle, in the order SetUp and TearDown use.
  float saved_scale[4];
  float saved_cus[2][2];
  float saved_s_lft[SPEC_SCROLLS][SPEC_SCROLL_ROWS], saved_s_rgt[SPEC_SCROLLS][SPEC_SCROLL_ROWS];
  float saved_t_bot[SPEC_SCROLLS][SPEC_SCROLL_ROWS], saved_t_top[SPEC_SCROLLS][SPEC_SCROLL_ROWS];
  float saved_tape6[SPEC_TAPE_LINES][5];
  float saved_hg_tomil = 0, saved_nm_to_sm = 0;
  int saved_metric = 0;
};

// One drum counter as drawn: its drums' positions left to right (0..9 the
// digits, 10 the upper zero) and the mask frame that closes it.
struct counter {
  // A fraction means a drum caught between two digits: 3.45 is a little under halfway from 3 to 4.
  std::vector<float> drums;
  PANEL_draw mask;
};

// The counters of the recording: a run of drum quads ends at its mask.
std::vector<counter> counters()
{
  // Drums gather in c until a layer 3 overlay arrives. An overlay with no drums before it is
  // passed over, and drums with no overlay after them are not returned, so a missing mask shows up
  // as a missing counter.
  std::vector<counter> out;
  counter c;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.kind == PANEL_draw_kind::quad_2d && d.layer == 1) {
      // The middle texel row of the quad gives the position. A run has 14 cells of 10 rows and the
      // digit 0 is the second cell, centred on row 15: 15 * 14 / 140 - 1.5 = 0. Row 49.5 gives
      // 3.45 and row 115 gives 10, the upper zero.
      c.drums.push_back(0.5f * (d.t1 + d.t2) * 14.0f / RUN - 1.5f);
    } else if (d.kind == PANEL_draw_kind::overlay && d.layer == 3 && !c.drums.empty()) {
      c.mask = d;
      out.push_back(c);
      c = counter{};
    }
  }
  return out;
}

TEST_F(PanelAltimeter, HandsTurnOncePer1000And10000And100000Feet)
{
  // Each hand turns in proportion to the height: 12345 ft is 0.12345 of a turn per 100000 ft, or
  // 44.442 degrees, then ten and a hundred times that for the other two.
  flt[0].h_ind_ft = 12345.0f;
  const struct {
    int code;
    float needle_y;
  } cases[] = {{94, 0}, {95, 0}, {96, 0}, {97, 0}, {98, 0}, {99, 0}, {137, 13}, {525, 0}, {526, 0}};
  for (const auto& c : cases) {
    draw(update_altitude, c.code);
    const auto hands = REC_overlays(2);
    ASSERT_EQ(hands.size(), 3u) << c.code;
    // The slowest hand is drawn first and the fastest last, on top. The texture has four frames,
    // of which the hands take the first three.
    const int frames[] = {2, 1, 0};
    // Angles are not wrapped at 360, so the fast hand stands at 4444.2 after more than twelve
    // turns. The tolerance of 2e-3 leaves room for float spacing at that size.
    const float angles[] = {44.442f, 444.42f, 4444.2f};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(hands[k].frame, frames[k]) << c.code;
      EXPECT_EQ(hands[k].frames, 4.0f);
      EXPECT_NEAR(hands[k].angle, angles[k], 2e-3f) << c.code << " hand " << k;
      EXPECT_EQ(hands[k].x, WX);
      // On type 137 the hands turn about a point 13 above the origin; on the other types listed
      // they turn about the origin itself.
      EXPECT_EQ(hands[k].y, WY + c.needle_y) << c.code;
      EXPECT_EQ(hands[k].lit, 0);
    }
  }
}

// The fast hand stands at the low angle plus height times (angle span / value span); the other two
// move a tenth and a hundredth as far from the same low angle. At 250 ft with 360 degrees over
// 1000 ft that gives 10 + 90 = 100, 10 + 9 = 19 and 10 + 0.9 = 10.9. Equal end values give no
// slope, and all three hands rest at the low angle.
TEST_F(PanelAltimeter, CustomScaleSetsTheHandsSlope)
{
  veh_struct& v = veh[0];
  v.cus_rnd_use[3] = 1;
  v.cus_rnd_lo_ang[3] = 10.0f, v.cus_rnd_hi_ang[3] = 370.0f;
  const struct {
    const char* what;
    float lo_val, hi_val, h;
    float a10000, a1000, a100;
  } cases[] = {
      // The low value sets the slope only: 250 ft are a quarter turn from the low angle.
      {"a turn per 1000 ft", 500, 1500, 250, 10.9f, 19.0f, 100.0f},
      {"a turn per 2000 ft", 0, 2000, 1000, 11.8f, 28.0f, 190.0f},
      {"ends of one value", 800, 800, 5000, 10.0f, 10.0f, 10.0f},
  };
  for (const auto& c : cases) {
    v.cus_rnd_lo_val[3] = c.lo_val, v.cus_rnd_hi_val[3] = c.hi_val;
    flt[0].h_ind_ft = c.h;
    draw(update_altitude, 97);
    const auto hands = REC_overlays(2);
    ASSERT_EQ(hands.size(), 3u);
    EXPECT_NEAR(hands[0].angle, c.a10000, 1e-3f) << c.what;
    EXPECT_NEAR(hands[1].angle, c.a1000, 1e-3f) << c.what;
    EXPECT_NEAR(hands[2].angle, c.a100, 1e-3f) << c.what;
  }
}

// The sign of dx + dy decides the direction: the half of the knob above and right of its falling
// diagonal raises the setting by 0.005, the other half lowers it, and a point on the diagonal does
// nothing. The hit area is a square: (9, 9) is 12.7 from the centre and still counts, while (11,
// 0) does not.
TEST_F(PanelAltimeter, SettingKnobsTurnTheSettingWithinItsRange)
{
  const struct {
    const char* what;
    int code;
    float x, y, dx, dy;
    float change;
  } cases[] = {
      {"98 right knob, upper right", 98, 50, -53, 3, 3, 0.005f},
      {"98 left knob, lower left", 98, -50, -53, -3, -1, -0.005f},
      {"98 right knob, on the diagonal", 98, 50, -53, 3, -3, 0},
      {"94 left knob", 94, -50, -55, 5, 0, 0.005f},
      {"94 has no second knob at x 0", 94, 0, -55, 5, 0, 0},
      {"95 right knob", 95, 50, -53, 0, 2, 0.005f},
      {"96 has no knob", 96, 0, 0, 2, 2, 0},
      {"99 right knob at 48", 99, 48, -56, 9, 9, 0.005f},
      {"99 just off the right knob", 99, 48, -56, 11, 0, 0},
      {"526 left knob", 526, -35, -42, 4, 4, 0.005f},
      {"137 left knob", 137, -32, -38, -4, -4, -0.005f},
  };
  for (const auto& c : cases) {
    // The setting goes back to the same start before each case, so steps do not add up across the
    // table.
    nav.baro_setting_HG = 29.92f;
    click(update_altitude, c.code, c.x, c.y, c.dx, c.dy);
    EXPECT_NEAR(nav.baro_setting_HG, 29.92f + c.change, 1e-5f) << c.what;
  }

  // 200 clicks on the right half raise the setting by an inch.
  nav.baro_setting_HG = 29.92f;
  // The tolerance grows to 2e-4 here because 200 float additions of 0.005 collect rounding.
  for (int k = 0; k < 200; ++k) click(update_altitude, 97, 50, -55, 4, 0);
  EXPECT_NEAR(nav.baro_setting_HG, 30.92f, 2e-4f);
  // Held past the delay: 0.05 inHg a second.
  mnw.mx = WX + 54, mnw.my = WY - 55;
  // No click is set during these draws, so the whole change comes from holding: ten frames of 0.1
  // s at 0.05 a second add 0.05.
  mnw.delay_dragging = 1;
  for (int k = 0; k < 10; ++k) draw(update_altitude, 97);
  mnw.delay_dragging = 0;
  EXPECT_NEAR(nav.baro_setting_HG, 30.97f, 2e-4f);
  // It stops at 35 and at 0.
  nav.baro_setting_HG = 34.99f;
  // Two steps reach the stop at 35 and the other eight must leave it there, hence the exact
  // comparison. At the low end, 0.002 less 0.005 would be negative and is held at 0.
  for (int k = 0; k < 10; ++k) click(update_altitude, 97, 50, -55, 4, 0);
  EXPECT_EQ(nav.baro_setting_HG, 35.0f);
  nav.baro_setting_HG = 0.002f;
  click(update_altitude, 97, 50, -55, -4, 0);
  EXPECT_EQ(nav.baro_setting_HG, 0.0f);
  // A later render of the frame draws only.
  PANEL_frame_step = 0;
  // This click would raise the setting from 0 to 0.005 if the frame step were not zero.
  click(update_altitude, 97, 50, -55, 4, 0);
  EXPECT_EQ(nav.baro_setting_HG, 0.0f);
}

TEST_F(PanelAltimeter, CombinedAltimetersAirspeedStrip)
{
  // Row 12 of scroll 5 holds the strip's two texel columns. They are 31 apart, and the half height
  // expected is the whole number 15, not 15.5.
  s_lft_scroll[5][12] = 10.0f, s_rgt_scroll[5][12] = 41.0f;  // a strip 15 pixels half high
  flt[0].h_ind_ft = 0.0f;
  // 100 / 4 / 2 is 12.5; the expected half length drops the fraction.
  const float w = 12.0f;                                      // a quarter of layer 3's 100 pixels, halved
  veh[0].asi_is_kts = 1;
  flt[0].v_ind_kts = 100.0f;
  draw(update_altitude, 137);
  // Reads the current recording on each call, so it must be called after the draw it is to check.
  // The strip is told from the drums by its reversed s coordinates.
  const auto strips = [] {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::quad_2d && d.s1 > d.s2) out.push_back(d);  // the drums run upright
    return out;
  };
  ASSERT_EQ(strips().size(), 1u);
  const PANEL_draw q = strips()[0];
  EXPECT_EQ(q.tex, PANEL_LAYER_BASE[1] + SLOT);
  EXPECT_FLOAT_EQ(q.x, WX - w);
  EXPECT_FLOAT_EQ(q.y, WY - 22.0f - 15.0f);
  EXPECT_FLOAT_EQ(q.w, 2 * w);
  EXPECT_FLOAT_EQ(q.h, 30.0f);
  EXPECT_EQ(q.colour, 0);
  // Sideways: the texel columns of the scroll row across it, lower edge from
  // its right column; the speed's texel row in the middle of its length.
  EXPECT_EQ(q.s1, 41.0f);
  EXPECT_EQ(q.s2, 10.0f);
  const struct {
    int kts;
    float v, row;
  } speeds[] = {
      {1, 100, 64},  {1, 0, 24},   {1, -50, 24},  {1, 550, 244},
      {1, 1000, 244}, {0, 100, 24 + 40 * 1.15078f},
  };
  // The texel row is 24 + 0.4 times the shown speed, held between 0 and 550: 100 kt gives 64, 550
  // gives 244, and so does 1000. In miles per hour, 100 kt is 115.078 and gives 70.03.
  for (const auto& c : speeds) {
    veh[0].asi_is_kts = c.kts, flt[0].v_ind_kts = c.v;
    draw(update_altitude, 137);
    ASSERT_EQ(strips().size(), 1u);
    const PANEL_draw d = strips()[0];
    EXPECT_NEAR(0.5f * (d.t1 + d.t2), c.row, 1e-3f) << c.v << (c.kts ? " kt" : " mph");
    // The strip shows as many texel rows as it is pixels long, 24, so the scale is not stretched
    // at any speed, even at the stops.
    EXPECT_EQ(d.t2 - d.t1, 2 * w);
  }
  // Its window, layer 3 frame 3 of 4, over it.
  bool window = false;
  for (const PANEL_draw& d : REC_overlays(3)) window |= d.frame == 3 && d.frames == 4.0f && d.y == WY - 22.0f;
  EXPECT_TRUE(window);
  // Other altimeters have no strip.
  draw(update_altitude, 99);
  EXPECT_TRUE(strips().empty());
}

TEST_F(PanelAltimeter, AltitudeDrumsAndPressureWindows)
{
  flt[0].h_ind_ft = 12345.0f;
  nav.baro_setting_HG = 29.92f;  // 1013.2 mb
  // 1013.208 mb shows its hundreds digit 0 as the upper zero, position 10. The last drum alone
  // carries the fraction, 3.208. Inches are shown in hundredths, 2992, with no point.
  const std::vector<float> mb = {1, 10, 1, 3.208f}, inch = {2, 9, 9, 2};
  const struct {
    int code;
    float drum_x, drum_y;
    std::vector<float> drum;
    float win_y, mb_x, in_x;
    float masks;
  } cases[] = {
      {97, 1, 19, {1, 2, 3.45f}, -21, -18, 19, 3},    {98, 2, 20, {1, 2, 3.45f}, -23, -20, 20, 3},
      {99, 1, 18, {1, 2, 3, 4.5f}, -25, -20, 19, 3},  {526, 0, 12, {1, 2, 3.45f}, -15, -15, 12, 3},
      {137, -1, 19, {1, 2, 3.45f}, -6, -26, 26, 4},
  };
  for (const auto& c : cases) {
    draw(update_altitude, c.code);
    std::vector<counter> got = counters();
    // counters() cannot tell the strip from a drum, since both are layer 1 quads closed by a layer
    // 3 overlay, so type 137 yields a fourth entry to be dropped.
    if (c.code == 137) got.pop_back();  // the airspeed strip under its own window, drawn after the drums
    ASSERT_EQ(got.size(), 3u) << c.code;
    const float xs[] = {c.drum_x, c.mb_x, c.in_x}, ys[] = {c.drum_y, c.win_y, c.win_y};
    // The order matches the drawing order and the mask frames: altitude is 0, millibars 1, inches
    // 2. Type 99 has a fourth altitude drum, so its third stands square on 3 and the rolling moves
    // to the last, 4.5.
    const std::vector<float>* want[] = {&c.drum, &mb, &inch};
    for (int k = 0; k < 3; ++k) {
      const counter& n = got[k];
      EXPECT_EQ(n.mask.frame, k) << c.code << " counter " << k;
      EXPECT_EQ(n.mask.frames, c.masks) << c.code;
      EXPECT_EQ(n.mask.x, WX + xs[k]) << c.code << " counter " << k;
      EXPECT_EQ(n.mask.y, WY + ys[k]) << c.code << " counter " << k;
      ASSERT_EQ(n.drums.size(), want[k]->size()) << c.code << " counter " << k;
      for (size_t j = 0; j < n.drums.size(); ++j)
        EXPECT_NEAR(n.drums[j], (*want[k])[j], 2e-3f) << c.code << " counter " << k << " drum " << j;
    }
  }

  // The linear altimeter is a counter alone.
  draw(update_altitude, 100);
  std::vector<counter> linear = counters();
  ASSERT_EQ(linear.size(), 1u);
  EXPECT_EQ(linear[0].mask.frames, 1.0f);
  EXPECT_EQ(linear[0].mask.x, WX);
  ASSERT_EQ(linear[0].drums.size(), 3u);
  EXPECT_NEAR(linear[0].drums[2], 3.45f, 2e-3f);
  EXPECT_TRUE(REC_overlays(2).empty()) << "no hands";

  // One window: inches, or millibars when pressures are shown metric.
  draw(update_altitude, 95);
  ASSERT_EQ(counters().size(), 1u);
  EXPECT_EQ(counters()[0].mask.x, WX);
  EXPECT_EQ(counters()[0].mask.y, WY - 27.0f);
  EXPECT_EQ(counters()[0].mask.frames, 1.0f);
  EXPECT_EQ(counters()[0].drums, inch);
  // Stays set for the rest of the test; TearDown restores it.
  con.metric_press = 1;
  draw(update_altitude, 95);
  ASSERT_EQ(counters().size(), 1u);
  ASSERT_EQ(counters()[0].drums.size(), 4u);
  EXPECT_NEAR(counters()[0].drums[3], 3.208f, 2e-3f);
  // No drums at all on the plain altimeters.
  for (int code : {96, 525}) {
    draw(update_altitude, code);
    EXPECT_TRUE(counters().empty()) << code;
  }
}

// The row under the window is interpolated between the tape's ends: (1013.2 - 900) / 200 * 200 =
// 113.2 for millibars and (29.92 - 28) / 3 * 300 = 192 for inches. The two lines have different
// slopes, so a mix-up of lines would show.
TEST_F(PanelAltimeter, PressureTapesStandAtTheTapeTablesColumns)
{
  // Line 0 millibars 900..1100 over rows 0..200, line 1 inches 28..31 over 0..300.
  t_bot_tape[6][0] = 0, t_top_tape[6][0] = 200, v_bot_tape[6][0] = 900, v_top_tape[6][0] = 1100;
  t_bot_tape[6][1] = 0, t_top_tape[6][1] = 300, v_bot_tape[6][1] = 28, v_top_tape[6][1] = 31;
  misc1_tape[6][0] = -23.0f, misc1_tape[6][1] = 17.0f;
  nav.baro_setting_HG = 29.92f;
  draw(update_altitude, 94);
  std::vector<PANEL_draw> tapes, masks;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.kind == PANEL_draw_kind::quad_2d) tapes.push_back(d);
    if (d.kind == PANEL_draw_kind::overlay && d.layer == 3) masks.push_back(d);
  }
  ASSERT_EQ(tapes.size(), 2u);
  ASSERT_EQ(masks.size(), 2u);
  EXPECT_NEAR(0.5f * (tapes[0].t1 + tapes[0].t2), 113.2f, 0.01f) << "1013.2 mb";
  EXPECT_NEAR(0.5f * (tapes[1].t1 + tapes[1].t2), 192.0f, 0.01f) << "29.92 inHg";
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(masks[k].frame, k);
    EXPECT_EQ(masks[k].frames, 2.0f);
    // The window takes its x from the table, so moving a tape's column moves its mask with it.
    EXPECT_EQ(masks[k].x, WX + misc1_tape[6][k]);
    EXPECT_EQ(masks[k].y, WY);
  }
}

TEST_F(PanelAltimeter, UnknownTypeIsAFatalAlert)
{
  // 101 is a real instrument, the turn coordinator, but update_altitude must still refuse it.
  for (int code : {101, 0, 612}) {
    // Cleared so that the alert examined below comes from this code and not from the one before.
    alerts.clear();
    EXPECT_THROW(draw(update_altitude, code), XException) << code;
    ASSERT_FALSE(alerts.alerts().empty());
    const ALERT_record& a = alerts.alerts().back();
    EXPECT_EQ(a.lines[0], "Bad altimeter type!");
    EXPECT_EQ(a.lines[1], "");
    EXPECT_EQ(a.lines[2], "");
    EXPECT_EQ(a.lines[3], "");
    EXPECT_EQ(a.type, ALERT_FATAL);
  }
}

TEST_F(PanelAltimeter, BallRidesItsArc)
{
  cus_dat_1[102] = 50.0f, cus_dat_2[102] = -20.0f;
  cus_dat_1[101] = 40.0f, cus_dat_2[101] = 5.0f;
  const struct {
    void (*handler)();
    int code;
    float slip;
    float x, y;  // the ball's centre from the origin
    int frame;
    float frames;
  } cases[] = {
      {update_slip, 103, 0, 0, 0, 0, 1},
      {update_slip, 104, 10, -34.7296f, 3.0384f, 0, 1},
      {update_slip, 105, -10, 34.7296f, 3.0384f, 0, 1},
      {update_slip, 103, 90, -200, 200, 0, 1},
      {update_needle, 102, 10, -8.6824f, 0.7596f - 20.0f, 1, 2},
      {update_turn, 101, -30, 20.0f, 5.3590f + 5.0f, 1, 2},
  };
  for (const auto& c : cases) {
    flt[0].slip_ind_deg = c.slip;
    draw(c.handler, c.code);
    std::vector<PANEL_draw> balls;
    for (const PANEL_draw& d : REC_overlays(2))
      if (d.frame == c.frame) balls.push_back(d);
    ASSERT_EQ(balls.size(), 1u) << c.code << " slip " << c.slip;
    EXPECT_NEAR(balls[0].x, WX + c.x, 1e-3f) << c.code << " slip " << c.slip;
    EXPECT_NEAR(balls[0].y, WY + c.y, 1e-3f) << c.code << " slip " << c.slip;
    EXPECT_EQ(balls[0].frames, c.frames);
    // The ball is moved along the arc, not turned about the origin.
    EXPECT_EQ(balls[0].angle, 0.0f);
  }
}

TEST_F(PanelAltimeter, TurnNeedleAndCoordinator)
{
  flt[0].slip_ind_deg = 0.0f;
  // The two inputs differ, so the needle's 15 shows that it takes the heading value and not the
  // roll.
  flt[0].TR_hdng_ind_deg = 15.0f, flt[0].TR_roll_ind_deg = 20.0f;
  draw(update_needle, 102);
  std::vector<PANEL_draw> needle;
  for (const PANEL_draw& d : REC_overlays(2))
    if (d.frame == 0) needle.push_back(d);
  ASSERT_EQ(needle.size(), 1u);
  EXPECT_EQ(needle[0].angle, 15.0f);
  EXPECT_EQ(needle[0].frames, 2.0f);
  EXPECT_TRUE(REC_overlays(3).empty()) << "no cover on the needle";

  draw(update_turn, 101);
  std::vector<PANEL_draw> symbol;
  for (const PANEL_draw& d : REC_overlays(2))
    if (d.frame == 0) symbol.push_back(d);
  ASSERT_EQ(symbol.size(), 1u);
  EXPECT_EQ(symbol[0].angle, 110.0f);
  ASSERT_EQ(REC_overlays(3).size(), 1u);
  EXPECT_EQ(REC_overlays(3)[0].angle, 0.0f);
  EXPECT_EQ(PANEL_rec.calls.back().layer, 3) << "the cover over the symbol";
}

TEST_F(PanelAltimeter, DirectionalGyroCardBugAndKnobs)
{
  // The second heading differs so that a card at -77 would reveal the wrong source. The card turns
  // against the heading, and the bug stands at hold less heading: 100 - 30 = 70.
  flt[0].psi_ind_mag[0] = 30.0f, flt[0].psi_ind_mag[1] = 77.0f;  // the vacuum gyro's heading
  nav.hdg_hold_mag = 100.0f;
  flt[0].dg_drift[0] = 10.0f;
  const struct {
    int code;
    bool bug, hdg_knob, sync_knob;
  } cases[] = {{109, true, true, true}, {479, false, false, true}, {528, false, false, false}};
  for (const auto& c : cases) {
    draw(update_DG, c.code);
    ASSERT_EQ(REC_overlays(1).size(), 1u);
    EXPECT_EQ(REC_overlays(1)[0].angle, -30.0f) << c.code;
    ASSERT_EQ(REC_overlays(2).size(), c.bug ? 1u : 0u) << c.code;
    if (c.bug) {
      EXPECT_EQ(REC_overlays(2)[0].angle, 70.0f);
    }
    ASSERT_EQ(REC_overlays(3).size(), 1u);
    EXPECT_EQ(REC_overlays(3)[0].angle, 0.0f);

    // The heading knob on the left sets the bug; the sync knob on the right
    // corrects the drift the other way round.
    const float hold = nav.hdg_hold_mag, drift = flt[0].dg_drift[0];
    // Both clicks land on the raising half of a knob: the hold heading goes up by one degree, the
    // drift down by one. A type without the knob must leave the value as it was.
    click(update_DG, c.code, -49, -54, 3, 3);
    EXPECT_EQ(nav.hdg_hold_mag, hold + (c.hdg_knob ? 1.0f : 0.0f)) << c.code;
    click(update_DG, c.code, 49, -54, 3, 3);
    EXPECT_EQ(flt[0].dg_drift[0], drift - (c.sync_knob ? 1.0f : 0.0f)) << c.code;
  }
}

// The combined altimeter's airspeed strip drawn into a real window: a strip
// whose texel rows below 64 are one colour and the rest another, run sideways.
class PanelAltimeterDisplay : public ::testing::Test {
protected:
  static constexpr int W = 1024, H = 768, STRIP_SLOT = 9;
  static constexpr int CX = 512, CY = 384;

  void SetUp() override
  {
    start_records_in(dir.folder());
    // The texture calls below need the context that this window brings.
    ASSERT_TRUE(TEST_open_window(W, H));
    std::vector<uint8_t> strip(64 * 256 * 4);
    for (int t = 0; t < 256; ++t) {
      for (int k = 0; k < 64; ++k) {
        uint8_t* p = &strip[(t * 64 + k) * 4];
        // The colour changes at row 64, the row that 100 kt puts at the strip's middle, so the
        // border falls on the centre line at that speed.
        const uint8_t* c = t < 64 ? LOW : HIGH;
        p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
      }
    }
    const int tex = PANEL_LAYER_BASE[1] + STRIP_SLOT;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
    // No mipmaps are uploaded, so the default minifying filter would leave the texture incomplete.
    // Nearest sampling also keeps the border between the two colours sharp.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    for (int& t : o_tex) t = -1;
    ren.tex_dx_tot[tex] = ren.tex_dx_vis[tex] = 64.0f, ren.tex_dy_tot[tex] = ren.tex_dy_vis[tex] = 256.0f;
    // Layer 3 sets the strip's length (100 / 4, halved: 12) and draws nothing;
    // no hands, no bezel.
    for (int layer = 2; layer <= 4; ++layer) {
      const int t = PANEL_LAYER_BASE[layer] + STRIP_SLOT;
      ren.tex_dx_vis[t] = layer == 3 ? 100.0f : 0.0f, ren.tex_dy_vis[t] = 0.0f;
    }
    kept_scroll[0] = s_lft_scroll[5][12], kept_scroll[1] = s_rgt_scroll[5][12];
    s_lft_scroll[5][12] = 10.0f, s_rgt_scroll[5][12] = 41.0f;
    // The strip is drawn in colour 0. White, full lighting and full alpha let the texture's
    // colours through unchanged, which the comparison in at() relies on.
    col_rgb[0][0] = col_rgb[0][1] = col_rgb[0][2] = 1.0f;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    ren.current_alpha = 1.0f;
    veh[0].asi_is_kts = 1;
  }
  void TearDown() override
  {
    s_lft_scroll[5][12] = kept_scroll[0], s_rgt_scroll[5][12] = kept_scroll[1];
    PLAT_release_window();
    PLAT_clear_messages();
    num_texes = 1;
    for (int& t : o_tex) t = -1;
  }
  shot_image draw(float kts)
  {
    flt[0].v_ind_kts = kts;
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ins_index = STRIP_SLOT, ins_type = 137, ins_size = 1.0f;
    mnw.win_x = CX, mnw.win_y = CY;
    update_altitude();
    // Drawing must be complete before the pixels are read.
    glFinish();
    return SHOT_grab(W, H);
  }
  // 'l' for the low rows' colour, 'h' for the high rows', '-' for neither.
  static char at(const shot_image& img, int dx, int dy)
  {
    // Offsets are from the instrument's centre, with dy upward as in the panel, so the strip is
    // sampled around dy = -22. The cleared black background is far from both colours and reads as
    // '-'.
    const uint8_t* p = img.px(CX + dx, CY + dy);
    const auto near = [&](const uint8_t* c) {
      return std::abs(p[0] - c[0]) < 12 && std::abs(p[1] - c[1]) < 12 && std::abs(p[2] - c[2]) < 12;
    };
    return near(LOW) ? 'l' : near(HIGH) ? 'h' : '-';
  }

  static constexpr uint8_t LOW[3] = {200, 60, 40}, HIGH[3] = {40, 160, 90};
  float kept_scroll[2] = {};
  TempDir dir;
};

TEST_F(PanelAltimeterDisplay, AirspeedStripRunsSidewaysUnderTheDrums)
{
  // 100 kt: texel row 64 at the strip's middle, 22 pixels below the centre;
  // the rows before it to the left.
  const shot_image at_100 = draw(100.0f);
  // The strip covers rows 52 to 76 over 24 pixels: 6 pixels left of centre is row 58, low, and 6
  // to the right is row 70, high.
  EXPECT_EQ(at(at_100, -6, -22), 'l');
  EXPECT_EQ(at(at_100, 6, -22), 'h');
  EXPECT_EQ(at(at_100, 6, -10), 'h');
  EXPECT_EQ(at(at_100, 6, -34), 'h');
  EXPECT_EQ(at(at_100, 20, -22), '-') << "12 pixels each side";
  EXPECT_EQ(at(at_100, 6, -45), '-') << "15 pixels above and below";
  SHOT_write_png("altimeter_strip_100kt.png", at_100);
  // 150 kt: rows 72..96, all high; stopped: rows 12..36, all low.
  const shot_image at_150 = draw(150.0f);
  // The sample lies on the side nearest the colour border: row 84 - 10 = 74 is still high. When
  // stopped, 24 + 10 = 34 is still low.
  EXPECT_EQ(at(at_150, -10, -22), 'h');
  const shot_image stopped = draw(0.0f);
  EXPECT_EQ(at(stopped, 10, -22), 'l');
}

}  // namespace
