// The autopilot panel: engage buttons and annunciators lit by their modes or
// the lamp test, clicks handed to the key handler through the key table our
// generator ships, the selector knobs with their steps, stops and wrap, the
// bank-limit ring around the heading knob, the holds' grid, and the digit
// and drum read-outs of the selected values, read back through the recorder.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "artgen.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_step.h"
#include "p_tapes.h"
#include "panel_fixture.h"

namespace {
constexpr int FAIL_ELECTRICAL = 44;

// Every engage button's three styles, every annunciator.
const std::vector<int> kButtons = {242, 243, 244, 245, 246, 247, 399, 400, 401, 441, 442, 443, 257, 258, 259, 254, 255,
                                   256, 266, 267, 268, 269, 270, 271, 251, 252, 253, 260, 261, 262, 263, 264, 265};
const std::vector<int> kAnnunciators = {272, 273, 402, 444, 277, 276, 280, 281, 275, 278, 279};

class PanelOtto : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    PANEL_rec_start(0);
    ins_index = 7, ins_size = 1.0f;
    mnw.win_x = 100.0f, mnw.win_y = 50.0f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.cursor_type = 0;
    mnw.prd_FM = 0.125f;
    mnw.top_win = 0, mnw.typing_message = 0;
    msc.show_hotspots = 0;
    mouse(200, 200);
    set_layer_sizes(ins_index, 120.0f, 40.0f, 128.0f, 512.0f);
    ren.tex_dx_vis[PANEL_LAYER_BASE[4] + ins_index] = 160.0f;  // number strip cells 10 wide
    fill_drum_runs();
    // Avionics on, the battery full.
    stg.avionics = 1, stg.battery = 1;
    flt[0].fail_stat[FAIL_ELECTRICAL] = 0;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    const std::array<char, 97> keys = ART_key_table();
    for (int s = 0; s < KEY_SLOTS; ++s) mnw.key[s] = keys[s];
    nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
    nav.loc_is_back = 0;
    mnw.totl_time = 100.0f, nav.auto_test_timeout = 0.0f;
    nav.km_is_mach = 0;
    nav.asi_hold_kts_mac = 120.0f, nav.hdg_hold_mag = 90.0f, nav.alt_hold_ft_dial = 3000.0f;
    nav.vvi_hold_fpm = 500.0f, nav.hdg_roll_mode = 3;
  }

  void mouse(float x, float y) { mnw.mx = mnw.win_x + x * ins_size, mnw.my = mnw.win_y + y * ins_size; }
  // One frame of the instrument of type alone on the panel: the cockpit step,
  // then the handler with the recorder cleared first.
  void otto(int type)
  {
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i == ins_index ? type : -1;
    PANEL_cockpit_step();
    ins_type = type;
    PANEL_rec.calls.clear();
    update_otto();
  }
  // A click at instrument point (x, y).
  void click(int type, float x, float y)
  {
    mouse(x, y);
    mnw.mouse_clicked = 1;
    otto(type);
    mnw.mouse_clicked = 0;
  }
  // The lamp drawn: its frame and frame count; -1 frames when none is drawn.
  struct lamp {
    int frame;
    float frames;
    int lit;
  };
  static lamp drawn()
  {
    const auto o = REC_of(PANEL_draw_kind::overlay);
    if (o.size() != 1) return {-1, -1.0f, -1};
    return {o[0].frame, o[0].frames, o[0].lit};
  }
};

TEST_F(PanelOtto, LampTestLightsEveryButtonAndAnnunciator)
{
  nav.auto_test_timeout = mnw.totl_time + 2.0f;
  for (int type : kButtons) {
    otto(type);
    const lamp l = drawn();
    EXPECT_EQ(l.frame, 1) << type;
    EXPECT_FLOAT_EQ(l.frames, 3.0f) << type;
    EXPECT_EQ(l.lit, 1) << type;
  }
  for (int type : kAnnunciators) {
    otto(type);
    const lamp l = drawn();
    EXPECT_EQ(l.frame, 1) << type;
    EXPECT_FLOAT_EQ(l.frames, 2.0f) << type;
  }
  // A captured navigation mode keeps its own frame through the test.
  nav.mode_hnav = 19, nav.mode_vnav = 21;
  for (int type : {251, 252, 253, 260, 261, 262}) {
    otto(type);
    EXPECT_EQ(drawn().frame, 2) << type;
  }
  // The test over: dark again.
  nav.auto_test_timeout = mnw.totl_time;
  nav.mode_hnav = nav.mode_vnav = 9;
  for (int type : {242, 263, 272, 279}) {
    otto(type);
    EXPECT_EQ(drawn().frame, 0) << type;
    EXPECT_EQ(drawn().lit, 0) << type;
  }
}

TEST_F(PanelOtto, LampsFollowTheirModes)
{
  const struct {
    const char* what;
    int* field;
    int value;
    int type;
    int frame;
  } cases[] = {
      {"auto-throttle", &nav.mode_thro, 10, 243, 1},
      {"auto-throttle annunciator", &nav.mode_thro, 10, 272, 1},
      {"heading hold", &nav.mode_hdng, 11, 246, 1},
      {"heading button with the wing leveller on", &nav.mode_hdng, 12, 247, 0},
      {"wing leveller", &nav.mode_hdng, 12, 401, 1},
      {"wing-leveller annunciator", &nav.mode_hdng, 12, 402, 1},
      {"speed by pitch", &nav.mode_alt_, 13, 442, 1},
      {"altitude hold", &nav.mode_alt_, 15, 255, 1},
      {"altitude annunciator", &nav.mode_alt_, 15, 276, 1},
      {"vertical-speed button with altitude hold", &nav.mode_alt_, 15, 258, 0},
      {"level change", &nav.mode_alt_, 16, 280, 1},
      {"synthetic", &nav.mode_alt_, 17, 270, 1},
      {"HN armed", &nav.mode_hnav, 18, 251, 1},
      {"HN annunciator dark while armed", &nav.mode_hnav, 18, 275, 0},
      {"HN captured", &nav.mode_hnav, 19, 252, 2},
      {"HN annunciator captured", &nav.mode_hnav, 19, 275, 1},
      {"VN armed", &nav.mode_vnav, 20, 262, 1},
      {"VN annunciator dark while armed", &nav.mode_vnav, 20, 278, 0},
      {"VN captured", &nav.mode_vnav, 21, 260, 2},
      {"back course", &nav.loc_is_back, 1, 264, 1},
      {"back-course annunciator", &nav.loc_is_back, 1, 279, 1},
  };
  for (const auto& c : cases) {
    const int before = *c.field;
    *c.field = c.value;
    otto(c.type);
    EXPECT_EQ(drawn().frame, c.frame) << c.what;
    EXPECT_EQ(drawn().lit, c.frame > 0 ? 1 : 0) << c.what;
    *c.field = before;
  }
}

TEST_F(PanelOtto, ClicksRunTheKeyCommands)
{
  const struct {
    const char* what;
    int type;
    int* field;
    int from, to;
  } cases[] = {
      {"auto-throttle on", 242, &nav.mode_thro, 9, 10},
      {"auto-throttle off", 244, &nav.mode_thro, 10, 9},
      {"heading replaces the wing leveller", 245, &nav.mode_hdng, 12, 11},
      {"wing leveller off", 400, &nav.mode_hdng, 12, 9},
      {"altitude hold on", 254, &nav.mode_alt_, 9, 15},
      {"altitude hold off", 256, &nav.mode_alt_, 15, 9},
      {"speed replaces altitude", 443, &nav.mode_alt_, 15, 13},
      {"vertical speed", 259, &nav.mode_alt_, 17, 14},
      {"level change", 267, &nav.mode_alt_, 9, 16},
      {"synthetic", 271, &nav.mode_alt_, 9, 17},
      {"HN captured off", 251, &nav.mode_hnav, 19, 9},
      {"HN armed off", 252, &nav.mode_hnav, 18, 9},
      {"HN arms", 253, &nav.mode_hnav, 9, 18},
      {"VN captured off", 261, &nav.mode_vnav, 21, 9},
      {"VN arms", 260, &nav.mode_vnav, 9, 20},
      {"back course on", 263, &nav.loc_is_back, 0, 1},
      {"back course off", 265, &nav.loc_is_back, 1, 0},
  };
  for (const auto& c : cases) {
    *c.field = c.from;
    mnw.cursor_type = 0;
    click(c.type, 11.0f, -11.0f);
    EXPECT_EQ(*c.field, c.to) << c.what;
    EXPECT_EQ(mnw.cursor_type, 10) << c.what;
  }

  // Altitude engage twice: on, then off.
  nav.mode_alt_ = 9;
  click(254, 0, 0);
  EXPECT_EQ(nav.mode_alt_, 15);
  click(254, 0, 0);
  EXPECT_EQ(nav.mode_alt_, 9);

  // Outside the button, in a later drawing of the frame, with a menu open,
  // or merely hovering: nothing.
  click(254, 12.5f, 0);
  EXPECT_EQ(nav.mode_alt_, 9);
  PANEL_frame_step = 0;
  click(254, 0, 0);
  PANEL_frame_step = 1;
  EXPECT_EQ(nav.mode_alt_, 9);
  mnw.menu_up = 2;
  click(263, 0, 0);
  mnw.menu_up = -1;
  EXPECT_EQ(nav.loc_is_back, 0);
  mouse(0, 0);
  otto(254);
  EXPECT_EQ(nav.mode_alt_, 9);
}

TEST_F(PanelOtto, WithoutPowerNothingIsDrawnButClicksStillWork)
{
  const struct {
    const char* what;
    int avionics;
    float battery;
  } cases[] = {{"avionics off", 0, 1.0f}, {"bus at 0.1", 1, 0.1f}};
  for (const auto& c : cases) {
    stg.avionics = c.avionics;
    flt[0].ENGN_bat_volt[0] = c.battery;
    nav.mode_hdng = 9;
    click(245, 0, 0);
    EXPECT_EQ(nav.mode_hdng, 11) << c.what;
    EXPECT_TRUE(PANEL_rec.calls.empty()) << c.what;
    otto(273);
    EXPECT_TRUE(PANEL_rec.calls.empty()) << c.what;
    otto(290);
    EXPECT_TRUE(REC_of(PANEL_draw_kind::number_cell).empty()) << c.what;
    // The drums turn by hand: drawn whatever the power.
    otto(288);
    EXPECT_FALSE(REC_of(PANEL_draw_kind::quad_2d).empty()) << c.what;
  }
}

// The knobs: the upper-right half of the box turns up, the lower-left down.
TEST_F(PanelOtto, SelectorKnobsStepStopAndWrap)
{
  enum { UP, DOWN };
  const struct {
    const char* what;
    int type, mach;
    float* hold;
    float from;
    int side;
    float to;
  } cases[] = {
      {"knots up", 282, 0, &nav.asi_hold_kts_mac, 998, UP, 999},
      {"knots at the stop", 494, 0, &nav.asi_hold_kts_mac, 999, UP, 999},
      {"knots at 0", 282, 0, &nav.asi_hold_kts_mac, 0, DOWN, 0},
      {"Mach at the stop", 282, 1, &nav.asi_hold_kts_mac, 9.99f, UP, 9.99f},
      {"Mach down", 494, 1, &nav.asi_hold_kts_mac, 0.78f, DOWN, 0.77f},
      {"heading 360 up wraps to 1", 283, 0, &nav.hdg_hold_mag, 360, UP, 1},
      {"heading 359 up stays 360", 283, 0, &nav.hdg_hold_mag, 359, UP, 360},
      {"heading 0 down", 283, 0, &nav.hdg_hold_mag, 0, DOWN, 359},
      {"heading on the read-out's knob", 291, 0, &nav.hdg_hold_mag, 100, UP, 101},
      {"altitude up", 284, 0, &nav.alt_hold_ft_dial, 5000, UP, 5100},
      {"altitude at its top", 496, 0, &nav.alt_hold_ft_dial, 99900, UP, 99900},
      {"altitude at 0", 292, 0, &nav.alt_hold_ft_dial, 0, DOWN, 0},
      {"vertical speed down", 285, 0, &nav.vvi_hold_fpm, -1500, DOWN, -1600},
      // The last grid value the four places show: never on to 10,000.
      {"vertical speed at its top", 497, 0, &nav.vvi_hold_fpm, 9900, UP, 9900},
      {"vertical speed at its bottom", 293, 0, &nav.vvi_hold_fpm, -9900, DOWN, -9900},
  };
  for (const auto& c : cases) {
    nav.km_is_mach = c.mach;
    *c.hold = c.from;
    // The combined selector-readouts carry their knob 26 to the right.
    const float x0 = c.type >= 290 && c.type <= 293 ? 26.0f : 0.0f;
    mnw.cursor_type = 0;
    if (c.side == UP) click(c.type, x0 + 6.0f, 4.0f);
    else click(c.type, x0 - 14.0f, 9.0f);
    EXPECT_FLOAT_EQ(*c.hold, c.to) << c.what;
    EXPECT_EQ(mnw.cursor_type, c.side == UP ? 5 : 4) << c.what;
  }
  // Off the knob's box, nothing turns.
  nav.alt_hold_ft_dial = 5000;
  click(292, 26.0f - 15.5f, 0.0f);
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 5000);
}

TEST_F(PanelOtto, HeldKnobTurnsAtItsRateAndSnapsOnRelease)
{
  // Held past the repeat delay: 2000 ft a second, 250 a frame of 1/8 s, left
  // off the grid while the button is down.
  nav.alt_hold_ft_dial = 5000;
  mouse(6, 4);
  mnw.now_dragging = mnw.delay_dragging = 1;
  otto(284);
  otto(284);
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 5500);
  otto(284);
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 5750);
  // A later drawing of the same frame turns nothing.
  PANEL_frame_step = 0;
  otto(284);
  PANEL_frame_step = 1;
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 5750);
  mnw.now_dragging = mnw.delay_dragging = 0;
  mouse(200, 200);
  otto(284);
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 5800);
}

TEST_F(PanelOtto, HoldsSetElsewhereLandOnTheirGrid)
{
  const struct {
    int mach;
    float speed, heading, altitude, vvi;
    float speed_to, heading_to, altitude_to, vvi_to;
  } cases[] = {
      {0, 250.5f, 359.6f, 150, -150, 251, 360, 200, -200},
      {0, 99.4f, 0.4f, 149, -149, 99, 0, 100, -100},
      {1, 0.786f, 12.5f, 35050, 250, 0.79f, 13, 35100, 300},
  };
  // Any instrument of the autopilot panel does it, an annunciator too.
  for (const auto& c : cases) {
    nav.km_is_mach = c.mach;
    nav.asi_hold_kts_mac = c.speed, nav.hdg_hold_mag = c.heading;
    nav.alt_hold_ft_dial = c.altitude, nav.vvi_hold_fpm = c.vvi;
    otto(276);
    EXPECT_FLOAT_EQ(nav.asi_hold_kts_mac, c.speed_to);
    EXPECT_FLOAT_EQ(nav.hdg_hold_mag, c.heading_to);
    EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, c.altitude_to);
    EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, c.vvi_to);
  }
  // Not while the button is held.
  nav.alt_hold_ft_dial = 150;
  mnw.now_dragging = 1;
  otto(276);
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 150);
  // The drawing alone snaps nothing: the cockpit step does, once a frame.
  mnw.now_dragging = 0;
  ins_type = 276;
  update_otto();
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 150);
}

TEST_F(PanelOtto, BankRingAroundTheHeadingKnob)
{
  const struct {
    const char* what;
    float x, y;
    int roll_from;
    float heading_to;
    int roll_to, cursor;
  } cases[] = {
      {"inner knob, up", 3, 4, 3, 91, 3, 3},
      {"inner knob, down", -4, -2, 3, 89, 3, 2},
      {"inner knob's corner", 10, 10, 3, 91, 3, 3},
      {"ring, up", 20, 5, 3, 90, 4, 5},
      {"ring, down", -20, 5, 3, 90, 2, 4},
      {"ring at its top", 0, 24, 6, 90, 6, 5},
      {"ring at its bottom", 0, -24, 0, 90, 0, 4},
      {"outside", 26, 0, 3, 90, 3, 0},
  };
  for (const auto& c : cases) {
    nav.hdg_hold_mag = 90, nav.hdg_roll_mode = c.roll_from;
    mnw.cursor_type = 0;
    click(495, c.x, c.y);
    EXPECT_FLOAT_EQ(nav.hdg_hold_mag, c.heading_to) << c.what;
    EXPECT_EQ(nav.hdg_roll_mode, c.roll_to) << c.what;
    EXPECT_EQ(mnw.cursor_type, c.cursor) << c.what;
    // The ring shows its setting, panel-lit, whatever the power.
    const lamp l = drawn();
    EXPECT_EQ(l.frame, c.roll_to) << c.what;
    EXPECT_FLOAT_EQ(l.frames, 7.0f);
    EXPECT_EQ(l.lit, 0);
  }
  // Hovering over the inner knob shows the knob's cursor, not the ring's.
  mouse(3, 4);
  mnw.cursor_type = 0;
  otto(495);
  EXPECT_EQ(mnw.cursor_type, 3);
}

// The number strip's cells of a read-out: column, row and rows, and x.
struct cell {
  int col, row;
  float rows, x;
};
std::vector<cell> cells_of(const std::vector<PANEL_draw>& d)
{
  std::vector<cell> out;
  for (const PANEL_draw& c : d) out.push_back({c.frame, c.row, c.frames, c.x});
  return out;
}

TEST_F(PanelOtto, DigitReadOuts)
{
  constexpr int B = 14, P = 10, D = 12;  // blank, period and dash cells
  // 290..293 start 10 (20 altitude, 15 vertical speed) left of the origin at
  // height 1; 592..595 from (6, 0). Cells 10 pixels wide.
  const struct {
    const char* what;
    int type, mach;
    float* hold;
    float value;
    float x0, y;
    std::vector<int> cols;  // left to right, a dash first
    std::vector<int> rows;
  } cases[] = {
      {"0 kt", 290, 0, &nav.asi_hold_kts_mac, 0, 90, 51, {B, B, B}, {2, 1, 0}},
      {"250 kt", 592, 0, &nav.asi_hold_kts_mac, 250, 96, 50, {2, 5, 0}, {2, 1, 0}},
      {"Mach 0.05", 290, 1, &nav.asi_hold_kts_mac, 0.05f, 90, 51, {B, P, B, 5}, {2, 0, 1, 0}},
      {"Mach 0.78", 290, 1, &nav.asi_hold_kts_mac, 0.78f, 90, 51, {B, P, 7, 8}, {2, 0, 1, 0}},
      {"Mach 1.2", 592, 1, &nav.asi_hold_kts_mac, 1.2f, 96, 50, {1, P, 2, 0}, {2, 0, 1, 0}},
      {"heading 7", 291, 0, &nav.hdg_hold_mag, 7, 90, 51, {B, B, 7}, {2, 1, 0}},
      {"heading 360", 593, 0, &nav.hdg_hold_mag, 360, 96, 50, {3, 6, 0}, {2, 1, 0}},
      {"altitude 35,000", 292, 0, &nav.alt_hold_ft_dial, 35000, 80, 51, {3, 5, 0, 0, 0}, {4, 3, 2, 1, 0}},
      {"altitude 800", 594, 0, &nav.alt_hold_ft_dial, 800, 86, 50, {B, B, 8, 0, 0}, {4, 3, 2, 1, 0}},
      {"vertical speed -1500", 293, 0, &nav.vvi_hold_fpm, -1500, 85, 51, {D, 1, 5, 0, 0}, {0, 3, 2, 1, 0}},
      {"vertical speed 0", 595, 0, &nav.vvi_hold_fpm, 0, 91, 50, {B, B, B, B}, {3, 2, 1, 0}},
  };
  for (const auto& c : cases) {
    nav.km_is_mach = c.mach;
    *c.hold = c.value;
    otto(c.type);
    const auto cells = cells_of(REC_of(PANEL_draw_kind::number_cell));
    ASSERT_EQ(cells.size(), c.cols.size()) << c.what;
    const bool dash = c.cols[0] == D;
    const float rows = static_cast<float>(c.rows.size() - (dash ? 1 : 0) - (c.mach ? 1 : 0));
    for (size_t k = 0; k < cells.size(); ++k) {
      EXPECT_EQ(cells[k].col, c.cols[k]) << c.what << ", cell " << k;
      EXPECT_EQ(cells[k].row, c.rows[k]) << c.what << ", cell " << k;
      EXPECT_FLOAT_EQ(cells[k].rows, rows) << c.what;
      EXPECT_FLOAT_EQ(cells[k].x, c.x0 + 10.0f * (static_cast<float>(k) - (dash ? 1.0f : 0.0f))) << c.what;
    }
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell)) {
      EXPECT_EQ(d.tex, PANEL_LAYER_BASE[4] + ins_index);
      EXPECT_FLOAT_EQ(d.y, c.y - 6.0f) << c.what;  // a cell's foot is 6 below its line
      EXPECT_EQ(d.colour, 42);
    }
    // The glass read-outs draw their background first.
    const auto bg = REC_of(PANEL_draw_kind::overlay);
    ASSERT_EQ(bg.size(), c.type >= 592 ? 1u : 0u) << c.what;
    if (!bg.empty()) {
      EXPECT_EQ(bg[0].frame, 0);
      EXPECT_EQ(bg[0].lit, 1);
      EXPECT_EQ(PANEL_rec.calls[0].kind, PANEL_draw_kind::overlay);
    }
  }
}

// At twice the size the knob's box, the button's box and the read-out's
// start and cells all scale about the instrument's origin.
TEST_F(PanelOtto, ScaledByTheInstrumentsSize)
{
  ins_size = 2.0f;
  nav.alt_hold_ft_dial = 35000;
  click(292, 26.0f + 6.0f, 4.0f);
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 35100);
  click(292, 26.0f + 16.0f, 0.0f);  // beyond the box's 15 at this size too
  EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 35100);
  const auto cells = REC_of(PANEL_draw_kind::number_cell);
  ASSERT_EQ(cells.size(), 5u);
  for (size_t k = 0; k < cells.size(); ++k) {
    EXPECT_FLOAT_EQ(cells[k].x, 100.0f - 40.0f + 20.0f * static_cast<float>(k));
    EXPECT_FLOAT_EQ(cells[k].y, 52.0f - 12.0f);
    EXPECT_FLOAT_EQ(cells[k].w, 20.0f);
  }
  nav.mode_alt_ = 9;
  click(254, 11.5f, -11.5f);
  EXPECT_EQ(nav.mode_alt_, 15);
  click(254, 12.5f, 0.0f);
  EXPECT_EQ(nav.mode_alt_, 15);
}

// A drum counter drawn by the handler against the same counter drawn for the
// value it should show.
TEST_F(PanelOtto, DrumReadOuts)
{
  const struct {
    const char* what;
    int type, mach;
    float* hold;
    float value;
    float shown;
    int drums;
  } cases[] = {
      {"250 kt", 286, 0, &nav.asi_hold_kts_mac, 250, 250, 4},
      {"Mach 0.78", 286, 1, &nav.asi_hold_kts_mac, 0.78f, 78, 4},
      {"heading 45", 287, 0, &nav.hdg_hold_mag, 45, 45, 3},
      {"altitude 35,000 in hundreds", 288, 0, &nav.alt_hold_ft_dial, 35000, 350, 3},
      {"climb 1,500", 289, 0, &nav.vvi_hold_fpm, 1500, 150, 4},
      {"descent 1,500: the top drum shows 1", 289, 0, &nav.vvi_hold_fpm, -1500, 1150, 4},
  };
  auto centres = [] {
    std::vector<float> t;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::quad_2d)) t.push_back(0.5f * (d.t1 + d.t2));
    return t;
  };
  for (const auto& c : cases) {
    nav.km_is_mach = c.mach;
    *c.hold = c.value;
    otto(c.type);
    const std::vector<float> got = centres();
    const auto masks = REC_of(PANEL_draw_kind::overlay);
    PANEL_rec.calls.clear();
    plot_solid_0_10_vert(0.0f, 0.0f, c.shown, c.drums, 0, 1, 0);
    EXPECT_EQ(got, centres()) << c.what;
    EXPECT_EQ(got.size(), static_cast<size_t>(c.drums)) << c.what;
    ASSERT_EQ(masks.size(), 1u) << c.what;
    EXPECT_EQ(masks[0].layer, 3);
    EXPECT_EQ(masks[0].lit, 0);
  }
}

}  // namespace
