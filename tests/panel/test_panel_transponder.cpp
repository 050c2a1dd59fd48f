// The transponder heads through the panel's recorder and a scripted mouse:
// the digit boxes, the knob with its digit cursor and the keypads entering
// the code; the mode switch's frames and TEST; ident with and without power
// and the reply light; the ident key; clicks answered once a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "2_plot_frame.h"
#include "EVENT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "OGL_STATE.h"
#include "artgen.h"
#include "integ_wrl_local.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_step.h"
#include "p_update.h"
#include "hl_gl.h"
#include "panel_fixture.h"
#include "plat_events.h"
#include "plat_window.h"
#include "test_window.h"

namespace {

constexpr int SLOT = 3;
constexpr float WX = 200.0f, WY = 100.0f, SIZE = 2.0f;
constexpr int B = 14, U = 11;  // the blank cell, the underscore

// Whether the recorded frames also reach OpenGL (the display tests).
int g_draw_gl = 0;

class PanelTransponder : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    set_engines({0});
    ins_index = SLOT, ins_size = SIZE;
    mnw.win_x = WX, mnw.win_y = WY;
    for (int layer = 1; layer <= 4; ++layer) {
      const int tex = PANEL_LAYER_BASE[layer] + SLOT;
      ren.tex_dx_vis[tex] = 160.0f, ren.tex_dy_vis[tex] = 48.0f;
    }
    flt[0].fail_stat[44] = 0;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    stg.battery = 1, stg.avionics = 1;
    stg.tran_mode = 1, stg.tran_ID = 0;
    stg.tran_wink_time_left = 0.0f, stg.tran_alpha = 0.0f;
    nav.transponder = 1200;
    msc.show_hotspots = 0;
    away();
    PANEL_frame_step = 1;
    PANEL_rec_start(0);
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    away();
    ins_index = 0, ins_size = 1.0f;
    PanelTest::TearDown();
  }

  static void away()
  {
    mnw.mx = mnw.my = -5000.0f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
  }
  // The mouse at a point of the instrument.
  static void at(float x, float y)
  {
    mnw.mx = WX + x * SIZE, mnw.my = WY + y * SIZE;
  }
  // One frame of the head alone on the panel: the cockpit step, then the head
  // recorded afresh.
  static void frame(int code)
  {
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = i == ins_index ? code : -1;
    PANEL_cockpit_step();
    PANEL_rec_start(g_draw_gl);
    mnw.cursor_type = 0;
    ins_type = code;
    update_XPNDR(0);
  }
  // A frame with a click at (x, y), then the button released.
  static void click(int code, float x, float y)
  {
    at(x, y);
    mnw.mouse_clicked = mnw.now_dragging = 1;
    frame(code);
    away();
  }

  static std::vector<int> columns()
  {
    std::vector<int> out;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell)) out.push_back(d.frame);
    return out;
  }
  // The layer-1 frame drawn centred on (x, y), -1 when none.
  static int switch_frame(float x, float y)
  {
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::overlay))
      if (d.layer == 1 && d.x == WX + x * SIZE && d.y == WY + y * SIZE) return d.frame;
    return -1;
  }
  static int lights() { return static_cast<int>(REC_of(PANEL_draw_kind::quad_2d).size()); }
  // The digit the knob head's underscore stands under, -1 when none.
  static int knob_cursor()
  {
    const float xs[4] = {-25, -15, -5, 5};
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell))
      if (d.frame == U)
        for (int k = 0; k < 4; ++k)
          if (d.x == WX + xs[k] * SIZE) return k;
    return -1;
  }
};

TEST_F(PanelTransponder, DigitBoxesStepTheirDigitOnTheDiagonalsSides)
{
  // Box centres (-37, -11), (-14, -11), (9, -11), (32, -11): upper right
  // steps up, lower left down, each digit wrapping within 0..7.
  const struct {
    int from, box;
    float dx;  // the click's offset from the box centre, along both axes
    int want, cursor;
  } cases[] = {
      {1277, 3, 5, 1270, 3}, {277, 0, -5, 7277, 2}, {1200, 1, -9, 1100, 2},
      {7777, 2, 9, 7707, 3}, {1200, 3, 11, 1200, 0},  // outside the box
  };
  const float cx[4] = {-37, -14, 9, 32};
  for (const auto& c : cases) {
    nav.transponder = c.from;
    click(239, cx[c.box] + c.dx, -11 + c.dx);
    EXPECT_EQ(nav.transponder, c.want) << c.from << " box " << c.box;
    EXPECT_EQ(mnw.cursor_type, c.cursor) << c.from << " box " << c.box;
  }
  // The click's frame shows the code before the step; the next the new one.
  nav.transponder = 1277;
  click(239, 37, -6);
  EXPECT_EQ(columns(), (std::vector<int>{1, 2, 7, 7}));
  frame(239);
  EXPECT_EQ(columns(), (std::vector<int>{1, 2, 7, B}));
  const std::vector<PANEL_draw> cells = REC_of(PANEL_draw_kind::number_cell);
  const float xs[4] = {-38, -15, 8, 31};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(cells[k].x, WX + xs[k] * SIZE);
    EXPECT_EQ(cells[k].y, WY + 10 * SIZE - 6 * SIZE);
    EXPECT_EQ(cells[k].row, 0);
    EXPECT_EQ(cells[k].frames, 4.0f);
    EXPECT_EQ(cells[k].tex, PANEL_LAYER_BASE[4] + SLOT);
    EXPECT_EQ(cells[k].colour, 42);
  }
}

TEST_F(PanelTransponder, DigitBoxesKeepTheCodeFourDigitsOfZeroToSeven)
{
  const struct {
    int from, want;
  } cases[] = {{1289, 1201}, {12345, 2345}, {8000, 0}, {7700, 7700}};
  for (const auto& c : cases) {
    nav.transponder = c.from;
    frame(239);
    EXPECT_EQ(nav.transponder, c.want) << c.from;
  }
}

TEST_F(PanelTransponder, KnobRingMovesTheCursorAndTheInnerKnobStepsItsDigit)
{
  // Knob at (16, -21): inner square of half size 5, outer of 15.
  const float ring_dn[2] = {16 - 10, -21 - 10}, ring_up[2] = {16 + 10, -21 + 10};
  const float inner_up[2] = {16 + 3, -21 + 3}, inner_dn[2] = {16 - 3, -21 - 3};
  frame(240);
  for (int k = 0; k < 4 && knob_cursor() != 0; ++k) click(240, ring_up[0], ring_up[1]);
  ASSERT_EQ(knob_cursor(), 0);

  nav.transponder = 1200;
  click(240, ring_dn[0], ring_dn[1]);
  EXPECT_EQ(knob_cursor(), 3) << "0 - 1 wraps to the units";
  EXPECT_EQ(nav.transponder, 1200);
  click(240, inner_up[0], inner_up[1]);
  EXPECT_EQ(nav.transponder, 1201);
  frame(240);
  EXPECT_EQ(columns(), (std::vector<int>{1, 2, B, 1, U}));
  const PANEL_draw underscore = REC_of(PANEL_draw_kind::number_cell).back();
  EXPECT_EQ(underscore.x, WX + 5 * SIZE);
  EXPECT_EQ(underscore.y, WY + 15 * SIZE - 6 * SIZE);

  click(240, ring_up[0], ring_up[1]);
  EXPECT_EQ(knob_cursor(), 0) << "3 + 1 wraps to the thousands";
  click(240, inner_dn[0], inner_dn[1]);
  EXPECT_EQ(nav.transponder, 201);
  click(240, inner_dn[0], inner_dn[1]);
  EXPECT_EQ(nav.transponder, 7201);

  // Without a click: the small turning cursor over the inner knob, the large
  // one over the ring only.
  at(inner_up[0], inner_up[1]);
  frame(240);
  EXPECT_EQ(mnw.cursor_type, 3);
  at(ring_dn[0], ring_dn[1]);
  frame(240);
  EXPECT_EQ(mnw.cursor_type, 4);
  EXPECT_EQ(nav.transponder, 7201);
}

TEST_F(PanelTransponder, KeypadsWriteUnderTheCursorAndWrapToTheFirstDigit)
{
  struct pad {
    int code;
    float col_x[3], row_y[3];
    float dig_x, dig_y;
  };
  const pad pads[] = {{241, {-30, -16, -2}, {11, -4, -19}, 27, 12}, {475, {-41, -27, -13}, {10, 0, -10}, 12, 8}};
  for (const pad& p : pads) {
    // Keys 1..7 in rows of three, 0 in the middle of row 3; 'h', the third
    // key of row 3, sends the cursor home.
    const auto press = [&p](char key) {
      int r = 2, c = 2;
      if (key == '0') c = 1;
      if (key >= '1' && key <= '9') r = (key - '1') / 3, c = (key - '1') % 3;
      click(p.code, p.col_x[c] + 1, p.row_y[r] - 1);
    };
    nav.transponder = 1200;
    press('h');
    for (char key : std::string("7700")) press(key);
    EXPECT_EQ(nav.transponder, 7700) << p.code;
    EXPECT_EQ(columns(), (std::vector<int>{7, 7, B, B})) << "typed digits show in their own frame";
    press('1');
    EXPECT_EQ(nav.transponder, 1700) << p.code << ": the cursor was back at the first digit";
    press('h');
    press('2');
    EXPECT_EQ(nav.transponder, 2700) << p.code;
    const std::vector<PANEL_draw> cells = REC_of(PANEL_draw_kind::number_cell);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].x, WX + p.dig_x * SIZE);
    EXPECT_EQ(cells[0].y, WY + (p.dig_y - 6) * SIZE);
    // A code holding an 8 from elsewhere keeps it; no key types one.
    nav.transponder = 1280;
    frame(p.code);
    EXPECT_EQ(nav.transponder, 1280);
  }
}

TEST_F(PanelTransponder, ModeSwitchFramesAndClicks)
{
  // Switch points and the frame for each mode, off to TEST.
  const struct {
    int code;
    float x, y;
    int frames[5];
  } heads[] = {
      {239, 62, -2, {0, 1, 2, 2, 3}},
      {240, -19, -20, {0, 1, 2, 3, 3}},
      {241, 50, -17, {0, 1, 2, 3, 4}},
      {475, 27, -5, {0, 1, 2, 2, 3}},
  };
  for (const auto& h : heads) {
    for (int mode = 0; mode <= 4; ++mode) {
      stg.tran_mode = mode;
      frame(h.code);
      EXPECT_EQ(switch_frame(h.x, h.y), h.frames[mode]) << h.code << " mode " << mode;
    }
    // Clicked up from 3 to TEST and no further; down from 0 stays off.
    stg.tran_mode = 3;
    for (int k = 0; k < 2; ++k) click(h.code, h.x + 4, h.y + 4);
    EXPECT_EQ(stg.tran_mode, 4) << h.code;
    EXPECT_EQ(switch_frame(h.x, h.y), h.frames[4]) << h.code;
    stg.tran_mode = 0;
    click(h.code, h.x - 4, h.y - 4);
    EXPECT_EQ(stg.tran_mode, 0) << h.code;
  }
}

TEST_F(PanelTransponder, TestHoldsTheReplyLightWhilePowered)
{
  stg.tran_mode = 3;
  click(239, 66, 2);
  ASSERT_EQ(stg.tran_mode, 4);
  frame(239);  // the next frame's cockpit step holds the light
  EXPECT_EQ(stg.tran_wink_time_left, 1.0f);
  // The flight step counts the wink time down; the head keeps it at 1 each
  // frame, so the light eases on and stays.
  mnw.prd_FM = 0.1f;
  for (int k = 0; k < 40; ++k) {
    WRL_transponder();
    frame(239);
  }
  EXPECT_EQ(stg.tran_wink_time_left, 1.0f);
  EXPECT_GT(stg.tran_alpha, 0.99f);
  EXPECT_EQ(lights(), 1);
  // The knob head has no TEST position, yet reaches it: the frame stays ALT.
  stg.tran_mode = 3, stg.tran_wink_time_left = 0.0f;
  click(240, -15, -16);
  EXPECT_EQ(stg.tran_mode, 4);
  EXPECT_EQ(switch_frame(-19, -20), 3);
  frame(240);
  EXPECT_EQ(stg.tran_wink_time_left, 1.0f);
}

TEST_F(PanelTransponder, IdentWithoutPowerAndTheLightWhenPowerReturns)
{
  stg.avionics = 0;
  nav.transponder = 4321;
  at(-68 + 2, 8 - 2);
  mnw.mouse_clicked = mnw.now_dragging = 1;
  frame(239);
  mnw.mouse_clicked = 0;
  EXPECT_EQ(stg.tran_ID, 1);
  EXPECT_EQ(stg.tran_wink_time_left, 5.0f);
  EXPECT_EQ(mnw.cursor_type, 10);
  EXPECT_TRUE(columns().empty());
  EXPECT_EQ(lights(), 0);
  // Held: the request is renewed each frame.
  stg.tran_wink_time_left = 2.0f;
  frame(239);
  EXPECT_EQ(stg.tran_wink_time_left, 5.0f);
  away();

  // Two seconds of flight steps, then the avionics come back on.
  mnw.prd_FM = 0.1f;
  for (int k = 0; k < 20; ++k) WRL_transponder();
  ASSERT_GT(stg.tran_wink_time_left, 0.0f);
  EXPECT_EQ(stg.tran_ID, 1);
  stg.avionics = 1;
  frame(239);
  const std::vector<PANEL_draw> quads = REC_of(PANEL_draw_kind::quad_2d);
  ASSERT_EQ(quads.size(), 1u);
  const PANEL_draw& q = quads[0];
  EXPECT_EQ(q.tex, PANEL_LAYER_BASE[2] + SLOT);
  EXPECT_EQ(q.colour, 42);
  EXPECT_FLOAT_EQ(q.alpha, stg.tran_alpha);
  EXPECT_FLOAT_EQ(q.x, WX + (-66 - 4) * SIZE);
  EXPECT_FLOAT_EQ(q.y, WY + (-6 - 4) * SIZE);
  EXPECT_FLOAT_EQ(q.w, 8 * SIZE);
  EXPECT_FLOAT_EQ(q.h, 8 * SIZE);
  EXPECT_EQ(columns(), (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(PanelTransponder, NothingButTheSwitchesWithoutPowerOrWithTheSwitchOff)
{
  stg.tran_alpha = 1.0f;
  // On the units box, the inner knob, key 5 of either keypad.
  const struct {
    int code;
    float x, y;
  } entries[] = {{239, 37, -6}, {240, 19, -18}, {241, -16, -4}, {475, -27, 0}};
  const struct {
    const char* what;
    int avionics, battery, mode, fail;
  } cases[] = {
      {"avionics off", 0, 1, 1, 0},
      {"dead bus", 1, 0, 1, 0},
      {"mode switch off", 1, 1, 0, 0},
      {"electrical failure", 1, 1, 2, 1},
  };
  for (const auto& c : cases) {
    stg.avionics = c.avionics, stg.battery = c.battery, stg.tran_mode = c.mode;
    flt[0].fail_stat[44] = c.fail ? FLT_FAIL_FAILED : 0;
    for (const auto& e : entries) {
      const int code = e.code;
      nav.transponder = 1200;
      click(code, e.x, e.y);
      EXPECT_EQ(nav.transponder, 1200) << c.what << " " << code;
      EXPECT_TRUE(columns().empty()) << c.what << " " << code;
      EXPECT_EQ(lights(), 0) << c.what << " " << code;
    }
  }
  flt[0].fail_stat[44] = 0;
  // Powered, the same clicks enter the code.
  stg.avionics = stg.battery = stg.tran_mode = 1;
  for (const auto& e : entries) {
    nav.transponder = 1200;
    click(e.code, e.x, e.y);
    EXPECT_NE(nav.transponder, 1200) << e.code;
    EXPECT_EQ(columns().size(), e.code == 240 ? 5u : 4u) << e.code;
  }
}

TEST_F(PanelTransponder, ReplyLightOnlyAboveAHundredth)
{
  const struct {
    float alpha;
    int drawn;
  } cases[] = {{0.0f, 0}, {0.01f, 0}, {0.0101f, 1}, {1.0f, 1}, {NAN, 0}};
  for (const auto& c : cases) {
    stg.tran_alpha = c.alpha;
    for (int code : {239, 240, 241, 475}) {
      frame(code);
      EXPECT_EQ(lights(), c.drawn) << c.alpha << " on " << code;
    }
  }
}

TEST_F(PanelTransponder, KnobHeadsButtonsAndSelector)
{
  // Selector at (28, 22): upper right to 1, clamped; lower left back to 0.
  click(240, 28 - 5, 22 - 5);
  click(240, 28 + 5, 22 + 5);
  EXPECT_EQ(switch_frame(28, 22), 5);
  click(240, 28 + 5, 22 + 5);
  EXPECT_EQ(switch_frame(28, 22), 5);
  click(240, 28 - 5, 22 - 5);
  EXPECT_EQ(switch_frame(28, 22), 4);

  // The test button (0, -29) held: the wink time, its frame held; a later
  // render of the same frame draws it held but asks nothing again.
  EXPECT_EQ(switch_frame(0, -29), 6);
  at(2, -27);
  mnw.now_dragging = 1;
  frame(240);
  EXPECT_EQ(stg.tran_wink_time_left, 5.0f);
  EXPECT_EQ(stg.tran_ID, 0);
  EXPECT_EQ(switch_frame(0, -29), 7);
  EXPECT_EQ(switch_frame(0, -13), 6);
  stg.tran_wink_time_left = 3.0f;
  PANEL_frame_step = 0;
  frame(240);
  EXPECT_EQ(switch_frame(0, -29), 7);
  EXPECT_EQ(stg.tran_wink_time_left, 3.0f);
  PANEL_frame_step = 1;

  // The ident button (0, -13).
  at(-2, -15);
  frame(240);
  EXPECT_EQ(stg.tran_ID, 1);
  EXPECT_EQ(switch_frame(0, -13), 7);
  EXPECT_EQ(switch_frame(0, -29), 6);
}

TEST_F(PanelTransponder, ClickAnsweredOnceAFrameThroughThePass)
{
  PANEL_handlers[H_XPNDR] = real_handlers[H_XPNDR];
  veh[0].ins_x[0] = 400.0f, veh[0].ins_y[0] = 300.0f;
  veh[0].ins_size[0] = 1.0f;
  for (int layer = 1; layer <= 4; ++layer) ren.tex_dx_vis[PANEL_LAYER_BASE[layer]] = 160.0f;
  mnw.win_x = mnw.win_y = 0.0f;  // the panel's origin
  nav.transponder = 1277;
  mnw.mx = 400 + 37, mnw.my = 300 - 6;
  mnw.mouse_clicked = mnw.now_dragging = 1;
  for (int render = 0; render < 2; ++render) {
    WORLD_render_of_frame = render;
    PANEL_rec_start(0);
    run({239});
    EXPECT_EQ(nav.transponder, 1270) << "render " << render;
  }
  WORLD_render_of_frame = 0;
}

// The ident key of the generated key table presses ident from outside the
// panel: whatever instrument the pass last left current, nothing is drawn.
TEST_F(PanelTransponder, IdentKeyMakesTheRequestAndDrawsNothing)
{
  const std::array<char, 97> keys = ART_key_table();
  for (int s = 0; s < KEY_SLOTS; ++s) mnw.key[s] = keys[s];
  ASSERT_NE(mnw.key[KEY_IDENT], 0);
  evt_svc = EVENT_default_services();
  mnw.top_win = 0, mnw.typing_message = 0;
  stg.tran_mode = 3;
  nav.transponder = 4321;
  for (int current : {94, 240, -1}) {
    ins_type = current, ins_index = current < 0 ? -1 : SLOT;
    stg.tran_ID = 0, stg.tran_wink_time_left = 0.0f, stg.tran_alpha = 1.0f;
    PANEL_rec_start(0);
    APPLICATION_handlekey(KEY_KIND_CHAR, static_cast<unsigned char>(mnw.key[KEY_IDENT]));
    EXPECT_EQ(stg.tran_ID, 1) << current;
    EXPECT_EQ(stg.tran_wink_time_left, 5.0f) << current;
    EXPECT_TRUE(PANEL_rec.calls.empty()) << current;
  }
  EXPECT_EQ(stg.tran_mode, 3);
  EXPECT_EQ(nav.transponder, 4321);
  std::memset(mnw.key, 0, sizeof mnw.key);
}

// What is recorded reaches the screen: the code's cells from the number
// strip and the reply light from the left half of layer 2, at their places.
class PanelTransponderDisplay : public PanelTransponder {
protected:
  void SetUp() override
  {
    PanelTransponder::SetUp();
    start_records_in(dir_.folder());
    if (!TEST_open_window(640, 480)) GTEST_SKIP() << "no window";
    g_OGL_inited = 1;
    opened_ = true;
    g_draw_gl = 1;

    // The strip: 16 columns of 10 by 4 rows of 12 in a 256 by 64 texture,
    // only the column of the digit 1 white. The light: the left half white.
    std::vector<uint8_t> strip(256 * 64 * 3, 0), light(16 * 16 * 3, 0);
    for (int row = 0; row < 48; ++row)
      for (int col = 10; col < 20; ++col)
        for (int c = 0; c < 3; ++c) strip[(row * 256 + col) * 3 + c] = 255;
    for (int row = 0; row < 16; ++row)
      for (int col = 0; col < 8; ++col)
        for (int c = 0; c < 3; ++c) light[(row * 16 + col) * 3 + c] = 255;
    upload(PANEL_LAYER_BASE[4] + SLOT, 256, 64, strip);
    upload(PANEL_LAYER_BASE[2] + SLOT, 16, 16, light);
    const int strip_tex = PANEL_LAYER_BASE[4] + SLOT, light_tex = PANEL_LAYER_BASE[2] + SLOT;
    ren.tex_dx_vis[strip_tex] = 160.0f, ren.tex_dy_vis[strip_tex] = 48.0f;
    ren.tex_dx_tot[strip_tex] = 256.0f, ren.tex_dy_tot[strip_tex] = 64.0f;
    ren.tex_dx_vis[light_tex] = ren.tex_dx_tot[light_tex] = 16.0f;
    ren.tex_dy_vis[light_tex] = ren.tex_dy_tot[light_tex] = 16.0f;
    for (int& t : o_tex) t = -1;
    OGL_assigncolor(42, 1.0f, 1.0f, 1.0f);
    ren.current_alpha = 1.0f, ren.night_vision_on = 0;
    mnw.win_x = 512.0f, mnw.win_y = 300.0f;
    // Opening the window starts the records afresh: the bus back on.
    set_engines({0});
    flt[0].fail_stat[44] = 0;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    stg.battery = 1, stg.avionics = 1, stg.tran_mode = 1;
    ins_index = SLOT, ins_size = SIZE;
    mnw.menu_up = -1;
  }
  void TearDown() override
  {
    g_draw_gl = 0;
    if (opened_) {
      g_OGL_inited = 0;
      PLAT_release_window();
      PLAT_clear_messages();
      for (int& t : o_tex) t = -1;
    }
    PanelTransponder::TearDown();
  }
  static void upload(int tex, int w, int h, const std::vector<uint8_t>& rgb)
  {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  // One frame of the four-box head drawn on a black screen.
  static void drawn_frame()
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    frame(239);
    glFinish();
  }
  // The red of the screen at a design point: x moves by the frame's x_off,
  // y is not moved.
  static int red_at(float x, float y)
  {
    uint8_t px[3] = {0, 0, 0};
    glReadPixels(static_cast<int>((x + mnw.x_off) * mnw.xy_scale), static_cast<int>(y * mnw.xy_scale), 1,
                 1, GL_RGB, GL_UNSIGNED_BYTE, px);
    return px[0];
  }
  // The red at the middle of each recorded cell, and of the light.
  static std::vector<int> cells_red()
  {
    std::vector<int> out;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::number_cell)) out.push_back(red_at(d.x + d.w / 2, d.y + d.h / 2));
    return out;
  }

  TempDir dir_;
  bool opened_ = false;
};

TEST_F(PanelTransponderDisplay, CodeCellsAndReplyLightWhereRecorded)
{
  nav.transponder = 1111;
  stg.tran_alpha = 1.0f;
  drawn_frame();
  EXPECT_EQ(cells_red(), (std::vector<int>{255, 255, 255, 255}));
  const std::vector<PANEL_draw> quads = REC_of(PANEL_draw_kind::quad_2d);
  ASSERT_EQ(quads.size(), 1u);
  const PANEL_draw q = quads[0];
  EXPECT_EQ(red_at(q.x + q.w / 2, q.y + q.h / 2), 255);
  EXPECT_EQ(red_at(q.x + q.w + 4, q.y + q.h / 2), 0) << "beside the light";

  // Another digit's cell is dark; so is the light at no brightness.
  nav.transponder = 1212;
  stg.tran_alpha = 0.0f;
  drawn_frame();
  EXPECT_EQ(cells_red(), (std::vector<int>{255, 0, 255, 0}));
  EXPECT_EQ(red_at(q.x + q.w / 2, q.y + q.h / 2), 0);
}


// A row of radio heads, transponders, audio panels and marker lamps
// overlapping their neighbours, their layers on one texture sheet, goes out
// from the panel's slot loop as one quad run: the transponders' code cells
// and reply light (blended at its brightness) go into the run with the
// heads' overlays and read-outs and the panels' buttons and lamps. The
// picture is the one the quads drawn one by one give, pixel for pixel; cut
// into runs of four quads it is the same. A transponder ending the row (each
// then opens a run of its own) or its light gathered at full brightness
// fails it.
TEST_F(PanelTransponderDisplay, RowOfRadioHeadsAndTranspondersIsOneRunOfTheSamePicture)
{
  for (PANEL_handler h : {H_XPNDR, H_NAV_COM_ADF, H_AUDIOPANEL, H_MARKERS}) PANEL_handlers[h] = real_handlers[h];
  const std::vector<int> codes = {216, 239, 211, 231, 240, 213, 454, 241, 212, 230, 475, 214};
  const int n = static_cast<int>(codes.size());
  // Every layer of every slot its own pattern of coloured texels, so a quad
  // drawn from the wrong cell, in the wrong order or colour shows.
  std::vector<int> texes;
  for (int i = 0; i < n; ++i)
    for (int layer = 1; layer <= 4; ++layer) {
      const int tex = PANEL_LAYER_BASE[layer] + i;
      std::vector<uint8_t> rgb(256 * 64 * 3);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
          for (int c = 0; c < 3; ++c) {
            const unsigned h = static_cast<unsigned>((x * 7 + y * 13 + c * 29 + i * 41 + layer * 53) % 97);
            rgb[static_cast<size_t>((y * 256 + x) * 3 + c)] = static_cast<uint8_t>(h < 20 ? 0 : 60 + 2 * h);
          }
      upload(tex, 256, 64, rgb);
      // As the loader leaves the artwork: filtered and clamped, so it can go on a sheet.
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ZN_GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ZN_GL_CLAMP_TO_EDGE);
      glBindTexture(GL_TEXTURE_2D, 0);
      ren.tex_dx_vis[tex] = 160.0f, ren.tex_dy_vis[tex] = 48.0f;
      ren.tex_dx_tot[tex] = 256.0f, ren.tex_dy_tot[tex] = 64.0f;
      texes.push_back(tex);
    }
  ASSERT_EQ(OGL_sheet_make(texes.data(), static_cast<int>(texes.size())), static_cast<int>(texes.size()));
  veh_struct& v = veh[0];
  for (int i = 0; i < n; ++i) {
    v.ins_size[i] = 1.0f;
    v.ins_x[i] = 100.0f + 110.0f * static_cast<float>(i % 4);  // overlapping the one before
    v.ins_y[i] = 90.0f + 90.0f * static_cast<float>(i / 4);
  }
  // Every head powered and showing its read-outs; the reply light half on.
  for (int w = 0; w < NAV_RADIOS; ++w) {
    nav.power[w] = 1, nav.has_dme[w] = 1;
    nav.Nfreq[w] = w == 2 || w == 3 ? 362 : 11795;
    nav.NfreqSTDBY[w] = w == 2 || w == 3 ? 1020 : 11370;
    nav.Cfreq[w] = 12345, nav.CfreqSTDBY[w] = 13210;
    nav.dme_dist_nm[w] = 12.3f, nav.dme_speed[w] = 120.0f, nav.dme_time[w] = 6.0f;
  }
  nav.DME_mode = 1, nav.transponder = 4652;
  nav.audio_sel = 1, nav.marker_aud = 1, nav.OM_lit = 1, nav.MM_lit = 0, nav.IM_lit = 1;
  stg.tran_mode = 3, stg.tran_alpha = 0.6f;
  float kept[2][3];
  std::copy(col_rgb[0], col_rgb[0] + 3, kept[0]);
  std::copy(col_rgb[42], col_rgb[42] + 3, kept[1]);
  OGL_assigncolor(42, 1.0f, 0.75f, 0.5f);
  OGL_assigncolor(0, 0.6f, 0.9f, 1.0f);
  WORLD_render_of_frame = 1;  // a later render of the frame: nothing steps between the pictures

  constexpr int W = 640, H = 480;
  long runs = 0;
  const auto shot = [&](bool gathered, int most) {
    PANEL_gather_allow(gathered);
    PANEL_gather_most(most);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    mnw.win_x = mnw.win_y = 0.0f;
    const long runs0 = PANEL_gather_draws_made;
    PANEL_rec_start(1);
    run(codes);
    runs = PANEL_gather_draws_made - runs0;
    EXPECT_FALSE(PANEL_gather_row_open()) << "the pass left its row open";
    glFinish();
    PANEL_gather_allow(true);
    PANEL_gather_most(0);
    std::vector<uint8_t> px(static_cast<size_t>(W * H * 3));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    return px;
  };
  const std::vector<uint8_t> one_by_one = shot(false, 0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(REC_of(PANEL_draw_kind::quad_2d).size(), 4u) << "a reply light on each transponder";
  long lit = 0;
  for (size_t k = 0; k < one_by_one.size(); k += 3) lit += (one_by_one[k] | one_by_one[k + 1] | one_by_one[k + 2]) != 0;
  EXPECT_GT(lit, 10000) << "the row drew next to nothing";
  const auto differing = [&](const std::vector<uint8_t>& px) {
    long d = 0;
    for (size_t k = 0; k < px.size(); k += 3)
      d += px[k] != one_by_one[k] || px[k + 1] != one_by_one[k + 1] || px[k + 2] != one_by_one[k + 2];
    return d;
  };
  EXPECT_EQ(differing(shot(true, 1 << 20)), 0) << "runs long enough for the whole row";
  EXPECT_EQ(runs, 1) << "quad runs in the pass";
  EXPECT_EQ(differing(shot(true, 16)), 0) << "runs of four quads";
  EXPECT_GT(runs, 10) << "quad runs of four quads in the pass";

  WORLD_render_of_frame = 0;
  OGL_sheet_drop_all();
  for (int tex : texes) ren.tex_dx_vis[tex] = 0.0f;
  OGL_assigncolor(0, kept[0][0], kept[0][1], kept[0][2]);
  OGL_assigncolor(42, kept[1][0], kept[1][1], kept[1][2]);
}

}  // namespace
