// The integrated primary flight display through the panel's recorder: power,
// the face's scale, attitude, vertical speed, turn arc, compass, deviation
// scales and readouts; the soft keys, knobs and the return of the key
// selection over a scripted run of frames; the source text blocks; the
// selected values and the highlight count a peer may send.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_ipfd.h"
#include "p_record.h"
#include "p_step.h"
#include "panel_fixture.h"

namespace {
constexpr int SLOT = 4, PFD = 611;
constexpr float WX = 500.0f, WY = 400.0f;
constexpr float GLYPH = 5.0f;  // layer 4 is 53 glyphs of 5 units
constexpr float FRAME = 0.02f;  // 50 frames a second

class PanelIpfd : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    saved_env = env, saved_atm = atm, saved_con = con, saved_net = net;
    saved_brt = ren.ins_brt;
    set_layer_sizes(SLOT, 314.0f, 240.0f, 512.0f, 256.0f);
    set_face(314);
    ren.tex_dx_vis[PANEL_LAYER_BASE[4] + SLOT] = 53 * GLYPH, ren.tex_dy_vis[PANEL_LAYER_BASE[4] + SLOT] = 60;
    flt_struct& f = flt[0];
    for (int k = 0; k < FLT_FAIL_SLOTS; ++k) f.fail_stat[k] = 0;
    f.the_ind[1] = f.phi_ind[1] = f.psi_ind_mag[1] = 0, f.psi = 0, f.h_path = 0, f.V_msc = 0, f.AV_msc = 0;
    f.vx = f.vz = 0, f.vvi_ind_fpm = 0, f.TR_roll_ind_deg = 0, f.slip_ind_deg = 0;
    env.mag_var = 0, atm.wind_dir_true = 0, atm.wind_spd_msc = 0, con.msctokts = 2;
    stg.avionics = 1;
    battery_power(true);
    nav.avi_src[0] = 1, nav.avi_src[1] = nav.avi_src[2] = 0;
    nav.avi_hsi_mode = 0, nav.avi_map_range_sel = 2, nav.avi_lft_hil = nav.avi_rgt_hil = 0, nav.avi_alt_hil = 0;
    nav.gps_type = 0, nav.gps_use_index = -1;
    nav.mode_hdng = 0, nav.mode_alt_ = 0, nav.hdg_hold_mag = 0, nav.alt_hold_ft_dial = 0, nav.vvi_hold_fpm = 0;
    nav.baro_setting_HG = 29.92f;
    for (int r = 0; r < NAV_RADIOS; ++r) {
      nav.nav_type[r] = 0, nav.ntf[r] = 0, nav.Nfreq[r] = 0, nav.OBS_mag[r] = 0, nav.act_crs_mag[r] = 0;
      nav.hdef_dots[r] = nav.vdef_dots[r] = 0, nav.rel_crs[r] = 0, nav.dme_dist_nm[r] = 0, nav.dme_time[r] = 0;
      nav.nav_id[r][0] = 0;
    }
    net.getting_avidyne = 0;
    mnw.totl_time = 100, mnw.prd_FM = FRAME;
    IPFD_lft_sel_time = IPFD_rgt_sel_time = 100;
    IPFD_brt_taken = 0;
    mouse_away();
    PANEL_frame_step = 1;
  }
  void TearDown() override
  {
    env = saved_env, atm = saved_atm, con = saved_con, net = saved_net;
    ren.ins_brt = saved_brt;
    PanelTest::TearDown();
  }

  static void set_face(float w) { ren.tex_dx_vis[PANEL_LAYER_BASE[3] + SLOT] = w; }
  static void draw()
  {
    ins_index = SLOT, ins_type = PFD, ins_size = 1.0f;
    mnw.win_x = WX, mnw.win_y = WY;
    PANEL_rec_start(0);
    update_avidyne_PFD();
  }
  // One frame of the script: the clock moves on, the cockpit step runs with
  // the display alone on the panel, the mouse does what it is told.
  static void frame()
  {
    mnw.totl_time += FRAME;
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i == SLOT ? PFD : -1;
    PANEL_cockpit_step();
    draw();
  }
  static void click_at(float x, float y)
  {
    mnw.mx = WX + x, mnw.my = WY + y, mnw.mouse_clicked = 1, mnw.now_dragging = 1, mnw.delay_dragging = 0;
    frame();
    mouse_away();
  }
  static void hold_at(float x, float y, float seconds)
  {
    mnw.mx = WX + x, mnw.my = WY + y, mnw.mouse_clicked = 1, mnw.now_dragging = 1, mnw.delay_dragging = 0;
    frame();
    mnw.mouse_clicked = 0;
    const int frames = static_cast<int>(std::lround(seconds / FRAME));
    for (int k = 1; k < frames; ++k) {
      mnw.delay_dragging = k * FRAME > 0.25f;
      frame();
    }
    mouse_away();
  }
  // Clicks on the upper-right (up) or lower-left (down) half of a knob.
  static void knob(float x, bool up) { click_at(x + (up ? 8 : -8), -142 + (up ? 8 : -8)); }
  static void left_key(int k) { click_at(-180, -17 - 26.0f * k); }
  static void right_key(int k) { click_at(180, -17 - 26.0f * k); }

  // n characters of text from (x, y) in face units at scale 1.
  static std::string text_at(float x, float y, int n, int* row = nullptr)
  {
    static std::map<int, char> chars = [] {
      std::map<int, char> m;
      for (char c : std::string(" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*")) m.emplace(TEXT_column(c), c);
      return m;
    }();
    // Texts start on whole pixels; of two drawn at one place the later shows.
    const float X = PANEL_whole(WX + x), Y = PANEL_whole(WY + y);
    std::string out;
    for (int k = 0; k < n; ++k) {
      const PANEL_draw* cell = nullptr;
      for (const PANEL_draw& d : PANEL_rec.calls)
        if (d.kind == PANEL_draw_kind::text_cell && d.x == X + GLYPH * k && d.y == Y) cell = &d;
      if (!cell) break;
      out += chars.count(cell->frame) ? chars[cell->frame] : '?';
      if (row) *row = cell->row;
    }
    return out;
  }
  static std::vector<PANEL_draw> symbols(int frame) { return REC_overlays(2, frame); }
  // The highlight glyphs drawn over the selected altitude.
  static int stars()
  {
    int n = 0;
    for (const PANEL_draw& d : PANEL_rec.calls)
      n += d.kind == PANEL_draw_kind::text_cell && d.frame == TEXT_column('*') && d.y == WY - 53 && d.row == 0;
    return n;
  }

  env_struct saved_env{};
  atm_struct saved_atm{};
  con_struct saved_con{};
  inet_struct saved_net{};
  float saved_brt = 0;
};

// ------------------------------------------------------------------ the display

TEST_F(PanelIpfd, DarkWithoutPowerAndKeysDoNothing)
{
  struct {
    int avionics, fail44, battery;
  } cases[] = {{0, 0, 1}, {1, 6, 1}, {1, 0, 0}};
  for (auto c : cases) {
    stg.avionics = c.avionics, flt[0].fail_stat[44] = static_cast<char>(c.fail44);
    battery_power(c.battery);
    left_key(3);
    EXPECT_TRUE(PANEL_rec.calls.empty());
    EXPECT_EQ(nav.avi_hsi_mode, 0);
    EXPECT_EQ(nav.avi_lft_hil, 0);
  }
}

TEST_F(PanelIpfd, FaceWidthScalesPositionsNotHotBoxes)
{
  draw();
  ASSERT_EQ(symbols(3).size(), 1u);
  EXPECT_EQ(symbols(3)[0].y, WY + 56);
  set_face(628);
  EXPECT_EQ(IPFD_scale(), 2.0f);
  draw();
  EXPECT_EQ(symbols(3)[0].y, WY + 112);
  // Key 1 of the left column: centre (-360, -86), box 20 either way.
  click_at(-360 + 25, -86);
  EXPECT_EQ(nav.avi_lft_hil, 0);
  click_at(-360 + 19, -86 + 9);
  EXPECT_EQ(nav.avi_lft_hil, 1);
}

TEST_F(PanelIpfd, AttitudeAndVerticalSpeed)
{
  flt[0].the_ind[1] = 10;
  draw();
  const auto pic = REC_overlays(1);
  ASSERT_EQ(pic.size(), 1u);
  EXPECT_NEAR(pic[0].x, WX, 1e-3f);
  EXPECT_NEAR(pic[0].y, WY + 56 - 20, 1e-3f);

  struct {
    float fpm, angle;
    float number_y;  // 0: no number
  } cases[] = {{500, 12.6f, 0}, {1500, 30.24f, 0}, {2600, 35.28f, 106}, {-2604, -35.28f, -4}, {-500, -12.6f, 0}};
  for (auto c : cases) {
    flt[0].vvi_ind_fpm = c.fpm;
    draw();
    ASSERT_EQ(symbols(8).size(), 1u);
    EXPECT_NEAR(symbols(8)[0].angle, 270 + c.angle, 1e-3f) << c.fpm;
    if (c.number_y != 0) EXPECT_EQ(text_at(110, c.number_y, 5), "2600") << c.fpm;
    else {
      EXPECT_EQ(text_at(110, 106, 4), "") << c.fpm;
      EXPECT_EQ(text_at(110, -4, 4), "") << c.fpm;
    }
  }
  nav.mode_alt_ = 14, nav.vvi_hold_fpm = 1000;
  draw();
  ASSERT_EQ(symbols(10).size(), 1u);
  EXPECT_NEAR(symbols(10)[0].angle, 270 + 25.2f, 1e-3f);
  EXPECT_TRUE(symbols(9).empty());
}

TEST_F(PanelIpfd, TurnArcCoversWholeDegrees)
{
  auto arc = [] {
    std::vector<int> a;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::quad_2d && d.colour == 53) a.push_back(d.frame);
    return a;
  };
  flt[0].TR_roll_ind_deg = 5;
  draw();
  EXPECT_EQ(arc(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  flt[0].TR_roll_ind_deg = -0.5f;
  draw();
  EXPECT_TRUE(arc().empty());
  flt[0].TR_roll_ind_deg = -1;
  draw();
  EXPECT_EQ(arc(), (std::vector<int>{-1}));
}

TEST_F(PanelIpfd, CompassViewsAndMarkers)
{
  flt[0].psi_ind_mag[1] = 10, nav.hdg_hold_mag = 100;
  draw();  // full rose
  ASSERT_EQ(symbols(22).size(), 1u);
  EXPECT_NEAR(symbols(22)[0].angle, 90, 1e-3f);
  EXPECT_EQ(symbols(22)[0].y, WY - 68);
  EXPECT_EQ(symbols(13).size(), 36u);
  EXPECT_EQ(symbols(12).size(), 36u);
  nav.avi_hsi_mode = 1, nav.mode_hdng = 11;
  draw();  // large arc, heading hold
  ASSERT_EQ(symbols(28).size(), 1u);
  EXPECT_NEAR(symbols(28)[0].angle, 60, 1e-3f);
  EXPECT_EQ(symbols(28)[0].y, WY - 90);
  nav.hdg_hold_mag = 250;  // 120 to the left: parks at the left edge
  draw();
  EXPECT_NEAR(symbols(28)[0].angle, -60, 1e-3f);
}

TEST_F(PanelIpfd, TrackMarkerWrapsAtNorth)
{
  struct {
    float heading, track, v, angle;
  } cases[] = {{359, 1, 0.5f, 1}, {359, 1, 3, 2}, {10, 40, 0, 0}, {1, 359, 1, -2}};
  for (auto c : cases) {
    flt[0].psi_ind_mag[1] = c.heading, flt[0].h_path = c.track, flt[0].V_msc = c.v;
    draw();
    ASSERT_EQ(symbols(21).size(), 1u);
    EXPECT_NEAR(symbols(21)[0].angle, c.angle, 1e-3f) << c.heading << " " << c.track << " " << c.v;
  }
}

TEST_F(PanelIpfd, DeviationScalesBySourceKind)
{
  struct {
    int src, kind;
    size_t scale5, pointer6, blank7;
    const char* text;
  } cases[] = {
      {2, 3, 0, 0, 2, ""},   // NAV-1 on a VOR
      {2, 5, 1, 1, 1, "LOC"},  // a localizer
      {2, 4, 2, 2, 0, "ILS"},  // an ILS
      {1, 22, 0, 0, 0, ""},  // GPS-1: nothing on the attitude
  };
  for (auto c : cases) {
    nav.avi_src[0] = c.src;
    nav.nav_type[0] = nav.nav_type[4] = c.kind;
    draw();
    EXPECT_EQ(symbols(5).size(), c.scale5) << c.src << " " << c.kind;
    EXPECT_EQ(symbols(6).size(), c.pointer6) << c.kind;
    EXPECT_EQ(symbols(7).size(), c.blank7) << c.kind;
    EXPECT_EQ(text_at(30, 3, 3), c.text) << c.kind;
    EXPECT_EQ(symbols(18).size(), 1u) << c.kind;  // the compass's course arrow in every case
  }
  EXPECT_EQ(text_at(47, 18, 3), "");
  nav.avi_src[0] = 2, nav.nav_type[0] = 4;
  draw();
  EXPECT_EQ(text_at(47, 18, 3), "ILS");
}

TEST_F(PanelIpfd, Readouts)
{
  nav.avi_map_range_sel = 6;
  draw();
  EXPECT_EQ(text_at(46, -50, 3), "200");
  nav.avi_map_range_sel = 9;
  draw();
  EXPECT_EQ(text_at(46, -50, 3), "001");
  atm.wind_dir_true = 0, env.mag_var = -5, atm.wind_spd_msc = 10;
  flt[0].AV_msc = 0, flt[0].psi = 40;
  draw();
  EXPECT_EQ(text_at(35, -20, 3), "355");
  EXPECT_EQ(text_at(55, -20, 2), "20");
  ASSERT_EQ(symbols(11).size(), 1u);
  EXPECT_NEAR(symbols(11)[0].angle, 180, 1e-3f);  // at rest the arrow points down
  int row = -1;
  nav.avi_rgt_hil = 3;
  draw();
  EXPECT_EQ(text_at(62, -2, 5, &row), "29.92");
  EXPECT_EQ(row, 4);
  EXPECT_EQ(symbols(26).size(), 1u);
}

TEST_F(PanelIpfd, NumberRule)
{
  struct {
    double v;
    int dig, dec;
    const char* text;
  } cases[] = {{29.92, 4, 2, "29.92"}, {-500, 4, 0, "-0500"}, {1005, 3, 0, "005"},
               {-0.4, 3, 0, "000"},    {10, 3, 0, "010"},      {NAN, 3, 0, "000"}};
  for (auto c : cases) EXPECT_EQ(IPFD_number_text(c.v, c.dig, c.dec), c.text) << c.v;
}

// ------------------------------------------------------------------ keys and knobs

TEST_F(PanelIpfd, LeftKeyThreeTurnsTheKnobToRangeForTenSeconds)
{
  nav.avi_hsi_mode = 3;
  left_key(3);
  EXPECT_EQ(nav.avi_hsi_mode, 0);
  EXPECT_EQ(nav.avi_lft_hil, 3);
  EXPECT_EQ(text_at(-150, -118, 16), "  RANGE   VIEW  ");
  knob(-140, true);
  EXPECT_EQ(nav.avi_map_range_sel, 3);
  // Holding does nothing in range mode.
  hold_at(-132, -134, 1.0f);
  EXPECT_EQ(nav.avi_map_range_sel, 4);  // the press itself is one step
  nav.avi_map_range_sel = 6;
  knob(-140, true);
  EXPECT_EQ(nav.avi_map_range_sel, 6);
  for (int k = 0; k < 501; ++k) frame();
  EXPECT_EQ(nav.avi_lft_hil, 0);
  EXPECT_EQ(text_at(-150, -118, 16), "          CENTER");
  const float obs = nav.OBS_mag[4];
  knob(-140, true);
  EXPECT_NEAR(nav.OBS_mag[4], obs + 1, 1e-3f);
}

// Each side's highlight goes back ten seconds after its own key: the left
// key pressed first and the right one four seconds later come back in that
// order, each on its own clock.
TEST_F(PanelIpfd, EachSideTimesOutOnItsOwnKey)
{
  left_key(2);
  for (int k = 0; k < 200; ++k) frame();  // 4 s
  right_key(1);
  ASSERT_EQ(nav.avi_lft_hil, 2);
  ASSERT_EQ(nav.avi_rgt_hil, 1);
  for (int k = 0; k < 310; ++k) frame();  // 10.2 s after the left key, 6.2 s after the right
  EXPECT_EQ(nav.avi_lft_hil, 0);
  EXPECT_EQ(nav.avi_rgt_hil, 1);
  for (int k = 0; k < 200; ++k) frame();  // 10.2 s after the right key
  EXPECT_EQ(nav.avi_rgt_hil, 0);
  // The other way round: the right key first.
  right_key(2);
  for (int k = 0; k < 200; ++k) frame();
  left_key(1);
  for (int k = 0; k < 310; ++k) frame();
  EXPECT_EQ(nav.avi_rgt_hil, 0);
  EXPECT_EQ(nav.avi_lft_hil, 1);
}

TEST_F(PanelIpfd, RightKnobSetsTheSelectedValue)
{
  right_key(1);
  EXPECT_EQ(text_at(90, -118, 11), " ALT   SYNC");
  knob(140, true);
  EXPECT_EQ(nav.alt_hold_ft_dial, 100.0f);
  hold_at(148, -134, 1.0f);
  EXPECT_NEAR(nav.alt_hold_ft_dial, 200 + 2000 * (1.0f - 0.26f), 25.0f);  // held past a quarter second
  nav.alt_hold_ft_dial = 99850;
  knob(140, true);
  EXPECT_EQ(nav.alt_hold_ft_dial, 99900.0f);
  right_key(3);
  nav.baro_setting_HG = 0.005f;
  knob(140, false);
  EXPECT_EQ(nav.baro_setting_HG, 0.0f);
  right_key(0);
  nav.hdg_hold_mag = 359.5f;
  knob(140, true);
  EXPECT_NEAR(nav.hdg_hold_mag, 0.5f, 1e-3f);
  nav.hdg_hold_mag = 0;
  knob(140, false);
  EXPECT_NEAR(nav.hdg_hold_mag, 359, 1e-3f);
  // The course of source 1 on the left knob wraps the same way.
  nav.avi_src[0] = 2, nav.OBS_mag[0] = 359.5f;
  knob(-140, true);
  EXPECT_NEAR(nav.OBS_mag[0], 0.5f, 1e-3f);
}

TEST_F(PanelIpfd, SourceKeysStepThroughTheSources)
{
  nav.avi_src[0] = 4;
  left_key(0);
  EXPECT_EQ(nav.avi_src[0], 1);
  const int expect[] = {1, 2, 3, 4, 0, 1};
  for (int e : expect) {
    left_key(1);
    EXPECT_EQ(nav.avi_src[1], e);
  }
}

TEST_F(PanelIpfd, SourceTextBlocks)
{
  // Source 2 NAV-2 on a VOR at 113.90, the station at 45 degrees.
  nav.avi_src[1] = 4, nav.nav_type[1] = 3, nav.Nfreq[1] = 11390, nav.act_crs_mag[1] = 45.7f;
  std::snprintf(nav.nav_id[1], sizeof nav.nav_id[1], "ABC");
  draw();
  EXPECT_EQ(text_at(-134 - 12, -43 - 10, 5), "NAV-2");
  EXPECT_EQ(text_at(-110, -40, 3), "VOR");
  EXPECT_EQ(text_at(-110, -47, 6), "113.90");
  EXPECT_EQ(text_at(-110, -54, 8), "BRG 045`");
  nav.nav_type[1] = 4;  // an ILS: no bearing line
  draw();
  EXPECT_EQ(text_at(-110, -54, 3), "");
  // A station of another kind on NAV 2 (a DME alone) shows its own
  // identifier, whatever NAV 1 is tuned to.
  nav.nav_type[0] = 3, nav.nav_type[1] = 13;
  std::snprintf(nav.nav_id[0], sizeof nav.nav_id[0], "ONE");
  std::snprintf(nav.nav_id[1], sizeof nav.nav_id[1], "TWO");
  draw();
  EXPECT_EQ(text_at(-134 - 12, -43 - 10, 5), "NAV-2");
  EXPECT_EQ(text_at(-110, -40, 3), "TWO");
  EXPECT_EQ(text_at(-110, -54, 8), "BRG 045`");
  nav.nav_type[0] = 0;

  // Source 1 GPS-1 with a destination 12.34 nm and 5.5 minutes away.
  vec_nav_struct n{};
  std::snprintf(n.nav_id, sizeof n.nav_id, "XYZ");
  const auto kept = vec_nav;
  vec_nav.assign(1, n);
  nav.gps_type = 3, nav.gps_use_index = 0;
  nav.nav_type[4] = 22, nav.dme_dist_nm[4] = 12.34f, nav.dme_time[4] = 5.5f;
  draw();
  EXPECT_EQ(text_at(-146, -27, 5), "GPS-1");
  EXPECT_EQ(text_at(-110, -14, 3), "XYZ");
  EXPECT_EQ(text_at(-110, -21, 10), "COURSE 000");
  EXPECT_EQ(text_at(-110, -28, 8), "012.3 NM");
  EXPECT_EQ(text_at(-110, -35, 7), "");
  set_face(400);  // scale above 1.1: the time line, at the scaled positions
  draw();
  const float s = 400.0f / 314.0f;
  EXPECT_EQ(text_at(-110 * s, -17 * s + 3 * s - 21 * s, 7), "0:05:30");
  set_face(314);
  nav.gps_use_index = 5;  // beyond the database: blank, but the line keeps its place
  draw();
  EXPECT_EQ(text_at(-110, -14, 1), "");
  EXPECT_EQ(text_at(-110, -28, 8), "012.3 NM");
  vec_nav = kept;
}

// The selection frame beside each column's selected key is the strip's
// double-width cell: frame 15 of the strip cut into 16, turned upright, on
// the key's row; it follows the selection.
TEST_F(PanelIpfd, SelectionFramesAreTheDoubleWidthCell)
{
  const auto frames = [] {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : REC_overlays(2))
      if (d.frames == 16.0f) out.push_back(d);
    return out;
  };
  left_key(2);
  right_key(1);
  const auto f = frames();
  ASSERT_EQ(f.size(), 2u) << "one frame for each column";
  EXPECT_TRUE(symbols(30).empty()) << "no half cell of the 32-cell strip";
  for (const PANEL_draw& d : f) {
    EXPECT_EQ(d.frame, 15);
    EXPECT_NEAR(d.angle, 90, 1e-3f);
  }
  EXPECT_FLOAT_EQ(f[0].x, WX - 134);
  EXPECT_FLOAT_EQ(f[0].y, WY - 69);
  EXPECT_FLOAT_EQ(f[1].x, WX + 134);
  EXPECT_FLOAT_EQ(f[1].y, WY - 43);
}

TEST_F(PanelIpfd, SelectedValuesColumn)
{
  nav.vvi_hold_fpm = -500;
  draw();
  // Four digits in a five-glyph field: x = 134 - 12 + 2.5; one glyph left for the sign.
  EXPECT_EQ(text_at(134 - 12 + 2.5f - GLYPH, -69 - 10, 5), "-0500");
  nav.vvi_hold_fpm = 500;
  draw();
  EXPECT_EQ(text_at(134 - 12 + 2.5f, -69 - 10, 4), "0500");
}

TEST_F(PanelIpfd, PeerDrivenSelectionsAndHighlightCount)
{
  // Data set 112 as a peer sends it: the selections, a highlight count far
  // out of range, the sources and the view. (A value past what any data set
  // carries, such as a thousand million, is refused where it is received.)
  const float sent[8] = {3, 1, 1000, 2, 4, 0, 1, 4};
  float* rcv[8] = {&v1_global_rcv, &v2_global_rcv, &v3_global_rcv, &v4_global_rcv,
                   &v5_global_rcv, &v6_global_rcv, &v7_global_rcv, &v8_global_rcv};
  for (int k = 0; k < 8; ++k) *rcv[k] = sent[k];
  in_out_dat(DAT_APPLY, 112, 0);
  EXPECT_EQ(net.getting_avidyne, 1);
  EXPECT_EQ(nav.avi_alt_hil, 5);
  EXPECT_EQ(nav.avi_src[1], 4);
  nav.nav_type[0] = nav.nav_type[1] = 3;
  std::snprintf(nav.nav_id[0], sizeof nav.nav_id[0], "AAA");
  for (int k = 0; k < 600; ++k) frame();
  EXPECT_EQ(nav.avi_lft_hil, 3);  // no return while the peer drives them
  EXPECT_EQ(nav.avi_rgt_hil, 1);
  EXPECT_EQ(text_at(-146, -27, 5), "NAV-1");
  EXPECT_EQ(text_at(-146, -53, 5), "NAV-2");
  EXPECT_EQ(stars(), 5);
  *rcv[2] = -5;
  in_out_dat(DAT_APPLY, 112, 0);
  EXPECT_EQ(nav.avi_alt_hil, 0);
  nav.avi_alt_hil = 1000;  // set by other means: still at most five drawn
  draw();
  EXPECT_EQ(stars(), 5);
  nav.avi_alt_hil = 2;  // under the first two digits of the altitude
  draw();
  EXPECT_EQ(stars(), 2);
  EXPECT_EQ(text_at(134 - 12, -43 - 10, 1), "0");  // the value is drawn over them
}

}  // namespace
