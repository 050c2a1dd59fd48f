// Rotary knobs: each kind turns its own setting by a click step or, held
// past the repeat delay, at its rate a second; the diagonal decides the
// direction; courses wrap, brightness, pressure and heights stop at their
// ends; a code that is no knob is fatal. Held buttons are scripted through
// the frame's own mouse step on a clock the test sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_record.h"
#include "p_step.h"
#include "p_update.h"
#include "2_plot_frame.h"
#include "panel_fixture.h"
#include "plat_clock.h"

namespace {

double g_now = 0.0;
double now() { return g_now; }

constexpr float FRAME_S = 0.125f;  // a frame period that adds up exactly

// Every setting a knob can turn, so a test can see that only one moved.
std::vector<float*> knob_fields()
{
  std::vector<float*> f = {&ren.pan_brt,      &ren.hud_brt,       &ren.ins_brt,   &nav.baro_setting_HG,
                           &nav.radalt_bug_ft, &nav.ah_adjust,     &nav.hdg_hold_mag, &flt[0].dg_drift[0]};
  for (int w = 0; w < NAV_RADIOS; ++w) f.push_back(&nav.OBS_mag[w]), f.push_back(&nav.CARD_mag[w]);
  return f;
}

class PanelKnobs : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    g_now = 0.0;
    PLAT_set_clock(now);
    MACIBM_loop_reset();
    ins_type = 42, ins_size = 2.0f;
    mnw.win_x = 100.0f, mnw.win_y = 50.0f;
    mnw.mouse_clicked = mnw.mouse_lifted = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.cursor_type = 0;
    mnw.prd_FM = FRAME_S;
    msc.show_hotspots = 0;
    nav.HSIsel = 0;
    // Every setting inside its range, apart from the others' values.
    float v = 0.2f;
    for (float* f : knob_fields()) *f = v, v += 0.01f;
  }
  void TearDown() override
  {
    PLAT_set_clock(nullptr);
    PANEL_rec_stop();
    ins_size = 1.0f;
    PanelTest::TearDown();
  }

  // One frame at clock time t: the frame's mouse step, then the knob.
  void frame(double t, bool press, float x, float y, int type)
  {
    mnw.mouse_clicked = press;
    mnw.mouse_lifted = 0;
    g_now = t;
    MACIBM_read_clock();
    MACIBM_mouse_state();
    mnw.prd_FM = FRAME_S;
    update_rhe(x, y, type);
  }
  // The button pressed at t0 and held for frames more frames.
  void hold(double t0, int frames, float x, float y, int type)
  {
    frame(t0, true, x, y, type);
    for (int k = 1; k <= frames; ++k) frame(t0 + k * FRAME_S, false, x, y, type);
  }
  void release(double t)
  {
    mnw.mouse_clicked = 0, mnw.mouse_lifted = 1;
    g_now = t;
    MACIBM_read_clock();
    MACIBM_mouse_state();
  }
};

// A knob centred on (15, 20) of an instrument at (100, 50) drawn twice its
// size: the centre is the screen point (130, 90), the hot spot 40 pixels wide.
constexpr float KX = 15.0f, KY = 20.0f;
enum where { UPPER_RIGHT, LOWER_LEFT, ON_DIAGONAL, OUTSIDE };
void mouse_at(where w)
{
  const float at[][2] = {{136, 94}, {124, 86}, {126, 94}, {151, 94}};
  mnw.mx = at[w][0], mnw.my = at[w][1];
}

TEST_F(PanelKnobs, EachKindTurnsItsOwnSetting)
{
  // held: frames held after the press; the repeat delay (a quarter second)
  // passes after two of them, each later frame turns rate x 0.125 s.
  const struct {
    const char* what;
    int type;
    float* field;
    float from;
    where w;
    bool press;
    int held;
    float to;
    int cursor;
  } cases[] = {
      {"NAV 1 course, click up", 42, &nav.OBS_mag[0], 100, UPPER_RIGHT, true, 0, 101, 3},
      {"NAV 1 course, click down", 503, &nav.OBS_mag[0], 100, LOWER_LEFT, true, 0, 99, 2},
      {"NAV 1 course, held up 1 s past the delay", 506, &nav.OBS_mag[0], 100, UPPER_RIGHT, true, 10, 131, 3},
      {"NAV 2 course, held down", 43, &nav.OBS_mag[1], 100, LOWER_LEFT, true, 10, 69, 2},
      {"NAV 2 course, held but released before the delay", 504, &nav.OBS_mag[1], 100, UPPER_RIGHT, true, 2, 101, 3},
      {"course 0 down", 507, &nav.OBS_mag[1], 0, LOWER_LEFT, true, 0, 359, 2},
      {"course 359.5 up", 42, &nav.OBS_mag[0], 359.5f, UPPER_RIGHT, true, 0, 0.5f, 3},
      {"course 360 stays", 42, &nav.OBS_mag[0], 360, UPPER_RIGHT, false, 0, 360, 3},
      {"autopilot heading 359 up reaches 360", 478, &nav.hdg_hold_mag, 359, UPPER_RIGHT, true, 0, 360, 3},
      {"autopilot heading held down", 478, &nav.hdg_hold_mag, 10, LOWER_LEFT, true, 10, 339, 2},
      {"ADF 1 card, click up lowers it", 44, &nav.CARD_mag[2], 100, UPPER_RIGHT, true, 0, 99, 3},
      {"ADF 1 card, held down raises it", 509, &nav.CARD_mag[2], 100, LOWER_LEFT, true, 10, 131, 2},
      {"ADF 2 card 0.5 up", 45, &nav.CARD_mag[3], 0.5f, UPPER_RIGHT, true, 0, 359.5f, 3},
      {"ADF 2 card 359.5 down", 512, &nav.CARD_mag[3], 359.5f, LOWER_LEFT, true, 0, 0.5f, 2},
      {"gyro drift, click up lowers it", 519, &flt[0].dg_drift[0], 10, UPPER_RIGHT, true, 0, 9, 3},
      {"gyro drift 0 up", 519, &flt[0].dg_drift[0], 0, UPPER_RIGHT, true, 0, 359, 3},
      {"flood brightness 0.15 down", 39, &ren.pan_brt, 0.15f, LOWER_LEFT, true, 0, 0.1f, 2},
      {"flood brightness 0.1 down stays", 248, &ren.pan_brt, 0.1f, LOWER_LEFT, true, 0, 0.1f, 2},
      {"head-up brightness 0.95 up", 40, &ren.hud_brt, 0.95f, UPPER_RIGHT, true, 0, 1.0f, 3},
      {"head-up brightness held up", 274, &ren.hud_brt, 0.5f, UPPER_RIGHT, true, 10, 0.9f, 3},
      {"instrument brightness 1 up stays", 502, &ren.ins_brt, 1.0f, UPPER_RIGHT, true, 0, 1.0f, 3},
      {"instrument brightness held down to the stop", 500, &ren.ins_brt, 0.5f, LOWER_LEFT, true, 20, 0.1f, 2},
      {"baro up one click", 41, &nav.baro_setting_HG, 29.92f, UPPER_RIGHT, true, 0, 29.93f, 3},
      {"baro held up 1 s", 513, &nav.baro_setting_HG, 29.92f, UPPER_RIGHT, true, 10, 30.03f, 3},
      {"baro 34.995 up stops at 35", 514, &nav.baro_setting_HG, 34.995f, UPPER_RIGHT, true, 0, 35, 3},
      {"baro 0.005 down stops at 0", 41, &nav.baro_setting_HG, 0.005f, LOWER_LEFT, true, 0, 0, 2},
      {"decision height click up", 46, &nav.radalt_bug_ft, 400, UPPER_RIGHT, true, 0, 410, 3},
      {"decision height 5 down stops at 0", 516, &nav.radalt_bug_ft, 5, LOWER_LEFT, true, 0, 0, 2},
      {"horizon adjust up", 517, &nav.ah_adjust, 0, UPPER_RIGHT, true, 0, 1, 3},
      {"horizon adjust held up stops at 5", 518, &nav.ah_adjust, 0, UPPER_RIGHT, true, 10, 5, 3},
      {"horizon adjust -4.5 down stops at -5", 517, &nav.ah_adjust, -4.5f, LOWER_LEFT, true, 0, -5, 2},
      {"hovering turns nothing", 43, &nav.OBS_mag[1], 100, LOWER_LEFT, false, 0, 100, 2},
      {"on the diagonal", 42, &nav.OBS_mag[0], 100, ON_DIAGONAL, true, 10, 100, 0},
      {"beside the knob", 42, &nav.OBS_mag[0], 100, OUTSIDE, true, 10, 100, 0},
      {"drawn untouched, a course off the circle stays for the step", 42, &nav.OBS_mag[0], 725, OUTSIDE, false, 0,
       725, 0},
  };
  const std::vector<float*> fields = knob_fields();
  double t = 0.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    *c.field = c.from;
    std::vector<float> before;
    for (float* f : fields) before.push_back(*f);
    mnw.cursor_type = 0;
    mouse_at(c.w);
    if (c.press) {
      hold(t, c.held, KX, KY, c.type);
    } else {
      frame(t, false, KX, KY, c.type);
    }
    EXPECT_NEAR(*c.field, c.to, 1e-4f);
    EXPECT_EQ(mnw.cursor_type, c.cursor);
    for (size_t i = 0; i < fields.size(); ++i) {
      if (fields[i] == c.field) continue;
      EXPECT_EQ(*fields[i], before[i]) << "setting " << i << " moved";
    }
    release(t + 10.0);
    t += 20.0;
  }
}

// A setting made off its knob's range by other means (data input, a plug-in,
// the keys) comes into it in the cockpit step, every frame, while a knob of
// that setting is on the panel, stand-alone or on an instrument's face;
// without one it stays as it was set.
TEST_F(PanelKnobs, TheCockpitStepKeepsEachKnobsSettingInRange)
{
  const struct {
    const char* what;
    int code;  // -1: no knob on the panel
    float* field;
    float from, to;
  } cases[] = {
      {"NAV 1 course wraps", 42, &nav.OBS_mag[0], 725, 5},
      {"NAV 1 course below 0 wraps", 506, &nav.OBS_mag[0], -10, 350},
      {"360 stays 360", 503, &nav.OBS_mag[0], 360, 360},
      {"selected course, selector on NAV 1", 375, &nav.OBS_mag[0], 365, 5},
      {"decision height held at its top", 46, &nav.radalt_bug_ft, 3000, 2500},
      {"decision height held at 0", 515, &nav.radalt_bug_ft, -40, 0},
      {"baro held at 35", 41, &nav.baro_setting_HG, 40, 35},
      {"flood brightness at its floor", 248, &ren.pan_brt, 0, 0.1f},
      {"head-up brightness at its top", 274, &ren.hud_brt, 3, 1},
      {"horizon adjust", 517, &nav.ah_adjust, 9, 5},
      {"autopilot heading", 478, &nav.hdg_hold_mag, 370, 10},
      {"ADF 2 card", 510, &nav.CARD_mag[3], -90, 270},
      {"gyro drift", 519, &flt[0].dg_drift[0], 400, 40},
      {"the horizon's own knob", 90, &nav.ah_adjust, -8, -5},
      {"the direction gyro's heading bug", 109, &nav.hdg_hold_mag, -30, 330},
      {"the direction gyro's sync knob", 479, &flt[0].dg_drift[0], 380, 20},
      {"the VOR head's course", 132, &nav.OBS_mag[1], 400, 40},
      {"the RMI's card", 139, &nav.CARD_mag[2], 370, 10},
      {"the HSI's course", 110, &nav.OBS_mag[0], 372, 12},
      {"the HSI's heading knob", 113, &nav.hdg_hold_mag, 361, 1},
      {"the NAV 2 HSI turns NAV 2's course", 113, &nav.OBS_mag[1], 372, 12},
      {"no knob: the setting stays", -1, &nav.radalt_bug_ft, 3000, 3000},
      {"a horizon without the knob", 91, &nav.ah_adjust, 9, 9},
      {"a glass HSI carries no knob", 119, &nav.OBS_mag[0], 725, 725},
  };
  const std::vector<float*> fields = knob_fields();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = -1;
    if (c.code >= 0) veh[0].ins_type[7] = c.code;
    *c.field = c.from;
    std::vector<float> before;
    for (float* f : fields) before.push_back(*f);
    PANEL_cockpit_step();
    EXPECT_NEAR(*c.field, c.to, 1e-4f);
    for (size_t i = 0; i < fields.size(); ++i) {
      if (fields[i] == c.field) continue;
      EXPECT_EQ(*fields[i], before[i]) << "setting " << i << " moved";
    }
    *c.field = 0.2f;
  }
}

// The decision height winds at 100 ft a second below 500 ft and at 500 ft a
// second from there up, to its stop at 2500 ft.
TEST_F(PanelKnobs, DecisionHeightWindsFasterAbove500Feet)
{
  ins_type = 46;
  nav.radalt_bug_ft = 390.0f;
  mouse_at(UPPER_RIGHT);
  frame(0.0, true, KX, KY, 46);
  EXPECT_EQ(nav.radalt_bug_ft, 400.0f) << "the press";
  // Past the delay, 12.5 ft a frame for a second.
  double t = 0.0;
  for (int k = 0; k < 2 + 8; ++k) frame(t += FRAME_S, false, KX, KY, 46);
  EXPECT_EQ(nav.radalt_bug_ft, 500.0f);
  // Then 62.5 ft a frame: 2000 ft more in four seconds.
  frame(t += FRAME_S, false, KX, KY, 46);
  EXPECT_EQ(nav.radalt_bug_ft, 562.5f);
  for (int k = 1; k < 32; ++k) frame(t += FRAME_S, false, KX, KY, 46);
  EXPECT_EQ(nav.radalt_bug_ft, 2500.0f);
  for (int k = 0; k < 8; ++k) frame(t += FRAME_S, false, KX, KY, 46);
  EXPECT_EQ(nav.radalt_bug_ft, 2500.0f) << "held at the stop";
  // Winding down from the top goes at the fast rate until below 500.
  mouse_at(LOWER_LEFT);
  release(t += 1.0);
  hold(t += 1.0, 3, KX, KY, 46);
  EXPECT_EQ(nav.radalt_bug_ft, 2500.0f - 10.0f - 62.5f);
}

// The course knob of the selected source: NAV 1, NAV 2, or the GPS's slot 4.
TEST_F(PanelKnobs, SelectedSourceCourse)
{
  const struct {
    int hsi_sel;
    int slot;  // -1: a selector naming no source turns nothing
  } cases[] = {{0, 0}, {1, 1}, {2, 4}, {3, -1}, {-1, -1}, {1000000, -1}};
  mouse_at(UPPER_RIGHT);
  double t = 0.0;
  for (int type : {375, 505, 508}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(type) + ", selector " + std::to_string(c.hsi_sel));
      nav.HSIsel = c.hsi_sel;
      for (int w = 0; w < NAV_RADIOS; ++w) nav.OBS_mag[w] = 50.0f;
      hold(t, 0, KX, KY, type);
      for (int w = 0; w < NAV_RADIOS; ++w) EXPECT_EQ(nav.OBS_mag[w], w == c.slot ? 51.0f : 50.0f) << "slot " << w;
      release(t + 1.0);
      t += 2.0;
    }
  }
}

// A press and a delayed drag reported in the same frame turn by the drag alone.
TEST_F(PanelKnobs, ClickAndHeldDragInOneFrameTurnByTheDrag)
{
  mouse_at(UPPER_RIGHT);
  nav.OBS_mag[0] = 100.0f;
  mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 1;
  update_rhe(KX, KY, 42);
  EXPECT_EQ(nav.OBS_mag[0], 100.0f + 30.0f * FRAME_S);
}

// A knob draws nothing of its own; the hot-spot display outlines its square.
TEST_F(PanelKnobs, DrawsOnlyTheHotSpotOutline)
{
  mouse_at(UPPER_RIGHT);
  PANEL_rec_start(0);
  update_rhe(KX, KY, 41);
  EXPECT_TRUE(PANEL_rec.calls.empty());
  msc.show_hotspots = 1;
  update_rhe(KX, KY, 41);
  msc.show_hotspots = 0;
  ASSERT_EQ(PANEL_rec.calls.size(), 1u);
  const PANEL_draw& d = PANEL_rec.calls[0];
  EXPECT_EQ(d.kind, PANEL_draw_kind::rect);
  EXPECT_EQ(d.x, 110.0f);
  EXPECT_EQ(d.y, 70.0f);
  EXPECT_EQ(d.w, 40.0f);
  EXPECT_EQ(d.h, 40.0f);
}

TEST_F(PanelKnobs, CodeThatIsNoKnobIsFatal)
{
  mouse_at(UPPER_RIGHT);
  mnw.mouse_clicked = 1;
  const std::vector<float*> fields = knob_fields();
  for (int type : {0, 38, 47, 247, 276, 374, 376, 477, 479, 499, 520, 612, -1, 613, 100000}) {
    SCOPED_TRACE(type);
    alerts.clear();
    mnw.cursor_type = 0;
    std::vector<float> before;
    for (float* f : fields) before.push_back(*f);
    EXPECT_THROW(update_rhe(KX, KY, type), XException);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    const ALERT_record& a = alerts.alerts()[0];
    EXPECT_EQ(a.type, 17);
    EXPECT_EQ(a.lines[0], "Bad update_rhe type!");
    EXPECT_EQ(a.lines[1], "");
    EXPECT_EQ(a.lines[2], "");
    EXPECT_EQ(a.lines[3], ins_path[42]);
    EXPECT_EQ(a.file, "p_update");
    EXPECT_EQ(mnw.cursor_type, 0);
    for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(*fields[i], before[i]) << "setting " << i;
  }
}

// Through the panel pass: a knob slot turns once a frame however many times
// the panel is drawn in it.
TEST_F(PanelKnobs, PanelPassTurnsOncePerFrame)
{
  PANEL_handlers[H_RHE] = real_handlers[H_RHE];
  veh[0].ins_x[0] = 300.0f, veh[0].ins_y[0] = 200.0f;
  veh[0].ins_size[0] = 1.0f;
  mnw.win_x = mnw.win_y = 0.0f;
  mnw.mx = 305.0f, mnw.my = 203.0f;  // upper right of the slot's origin
  nav.OBS_mag[1] = 100.0f;
  std::vector<float> after_frame;
  for (int k = 0; k <= 10; ++k) {
    mnw.mouse_clicked = k == 0;
    mnw.mouse_lifted = 0;
    g_now = k * FRAME_S;
    MACIBM_read_clock();
    MACIBM_mouse_state();
    mnw.prd_FM = FRAME_S;
    for (int render = 0; render < 2; ++render) {
      WORLD_render_of_frame = render;
      run({43});
    }
    after_frame.push_back(nav.OBS_mag[1]);
  }
  WORLD_render_of_frame = 0;
  EXPECT_EQ(after_frame, (std::vector<float>{101, 101, 101, 104.75f, 108.5f, 112.25f, 116, 119.75f, 123.5f,
                                             127.25f, 131}));
  EXPECT_EQ(mnw.cursor_type, 3);
}

}  // namespace
