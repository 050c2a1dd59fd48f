// Switches, push buttons and selectors: what a click, a hold or a manual
// call does to the setting and which frame is drawn; test buttons' timeouts,
// the gear handle through the key table with its sound, the gear lights'
// power and lamp test, the knots/Mach conversion, and the once-a-frame rule
// with several drawings of the panel.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "2_plot_frame.h"
#include "EVENT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_JOY.h"
#include "IO_UTILS.h"
#include "artgen.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_record.h"
#include "p_step.h"
#include "p_switches.h"
#include "panel_fixture.h"

namespace {

constexpr int FAIL_ELECTRICAL = 44;

struct played {
  int slot;
  float frq, vol;
};
std::vector<played> g_sounds;
void record_sound(int slot, float frq, float vol) { g_sounds.push_back({slot, frq, vol}); }

// The bytes of a record, to show what a switch left alone.
template <typename T>
std::vector<unsigned char> bytes_of(const T& r)
{
  std::vector<unsigned char> b(sizeof(T));
  std::memcpy(b.data(), &r, sizeof(T));
  return b;
}

class PanelSwitches : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    PANEL_rec_start(0);
    ins_index = 7, ins_size = 1.0f;
    mnw.win_x = 100.0f, mnw.win_y = 50.0f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.cursor_type = 0;
    mnw.prd_FM = 0.125f, mnw.totl_time = 100.0f;
    msc.show_hotspots = 0;
    PANEL_frame_step = 1;
    mouse(200, 200);
    saved_sound = DASH_play_sound;
    DASH_play_sound = record_sound;
    g_sounds.clear();
    // One piston engine, powered from the battery.
    set_engines({0});
    stg.battery = 1;
    flt[0].fail_stat[FAIL_ELECTRICAL] = 0;
    flt[0].ENGN_bat_volt[0] = 1.0f;
  }
  void TearDown() override
  {
    DASH_play_sound = saved_sound;
    PANEL_rec_stop();
    ins_size = 1.0f;
    WORLD_render_of_frame = 0;
    PanelTest::TearDown();
  }

  // The mouse at instrument point (x, y) of the current origin.
  void mouse(float x, float y) { mnw.mx = mnw.win_x + x * ins_size, mnw.my = mnw.win_y + y * ins_size; }

  struct drawn_frame {
    int frame;
    float frames;  // -1 when nothing was drawn
  };
  // One panel call for type (engine or gear part en), the recorder cleared
  // first; the layer-1 frame drawn.
  drawn_frame draw(int type, int en = 0)
  {
    ins_type = type;
    PANEL_rec.calls.clear();
    update_dashbool(-1, en);
    return last_drawn();
  }
  static drawn_frame last_drawn()
  {
    std::vector<PANEL_draw> o;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay) o.push_back(d);
    if (o.size() != 1) return {-1, o.empty() ? -1.0f : -2.0f};
    EXPECT_EQ(o[0].layer, 1);
    EXPECT_EQ(o[0].lit, 0);
    return {o[0].frame, o[0].frames};
  }
  // A click at instrument point (x, y) on the frame of the press.
  drawn_frame click(int type, float x, float y, int en = 0)
  {
    mouse(x, y);
    mnw.mouse_clicked = mnw.now_dragging = 1;
    const drawn_frame f = draw(type, en);
    mnw.mouse_clicked = mnw.now_dragging = 0;
    return f;
  }
  // One frame with the button held at (x, y), the clock advanced after it.
  drawn_frame hold_frame(int type, float x, float y, int en = 0)
  {
    mouse(x, y);
    mnw.now_dragging = 1;
    const drawn_frame f = draw(type, en);
    mnw.now_dragging = 0;
    mnw.totl_time += mnw.prd_FM;
    return f;
  }

  void (*saved_sound)(int, float, float) = nullptr;
};

// Where a click lands on a selector: above or below the knob's diagonal, on
// the map-mode knob's inner or outer ring, or nowhere near.
enum class act { none, up, down, inner, outer_up, outer_down, outside, manual };

void act_on(int type, act a, int en);

TEST_F(PanelSwitches, ClicksAndSelectorsMoveTheirSettingsAndShowTheFrame)
{
  const struct {
    int type;
    int* field;
    int before;
    act a;
    int after, frame, frames;
  } cases[] = {
      {1, &flt[0].lan_lite, 2, act::up, 0, 0, 2},  // a switch set to 2 elsewhere counts as on
      {1, &flt[0].lan_lite, 0, act::up, 1, 1, 2},
      {1, &flt[0].lan_lite, 0, act::outside, 0, 0, 2},
      {1, &flt[0].lan_lite, 0, act::none, 0, 0, 2},
      {29, &stg.battery, 1, act::manual, 0, -1, -1},  // a manual call draws nothing
      {12, &stg.dumping_fuel, 0, act::down, 1, 2, 3},  // the fuel dump: frames 0 and 2
      {12, &stg.dumping_fuel, 1, act::down, 0, 0, 3},
      {24, &nav.HSIsel, 2, act::none, 1, 1, 2},  // held to its own range without a click
      {25, &nav.HSIsel, 2, act::none, 2, 2, 3},
      {25, &nav.HSIsel, 2, act::up, 2, 2, 3},
      {25, &nav.HSIsel, 1, act::down, 0, 0, 3},
      {5, &stg.auto_brake_lvl, 9, act::none, 5, 5, 6},
      {5, &stg.auto_brake_lvl, 9, act::down, 5, 5, 6},  // the sum is clamped, not the old value first
      {369, &nav.EFIS_1_sel, 1, act::up, 2, 2, 3},  // the vertical selector: upper half up
      {369, &nav.EFIS_1_sel, 1, act::down, 0, 0, 3},
      {398, &stg.fuel_tank_xfr, 1, act::up, 2, 3, 4},  // two tanks: the third position on the last frame
      {415, &nav.map_mode, 2, act::outer_up, 4, 3, 4},  // mode 3 is skipped
      {415, &nav.map_mode, 4, act::outer_down, 2, 2, 4},
      {415, &nav.map_mode, 4, act::outer_up, 0, 0, 4},
      {415, &nav.map_mode, 0, act::outer_down, 4, 3, 4},
      {415, &nav.map_mode, 1, act::inner, 1, 1, 4},
      {394, &stg.fuel_tank_sel, 0, act::up, 1, 1, 4},  // off, left, both, right
      {394, &stg.fuel_tank_sel, 1, act::up, 4, 2, 4},
      {394, &stg.fuel_tank_sel, 4, act::up, 2, 3, 4},
      {394, &stg.fuel_tank_sel, 2, act::up, 2, 3, 4},
      {394, &stg.fuel_tank_sel, 2, act::down, 4, 2, 4},
      {394, &stg.fuel_tank_sel, 4, act::down, 1, 1, 4},
      {394, &stg.fuel_tank_sel, 1, act::down, 0, 0, 4},
      {394, &stg.fuel_tank_sel, 3, act::up, 3, 3, 4},
      {394, &stg.fuel_tank_sel, 3, act::down, 2, 3, 4},
      {393, &stg.fuel_tank_sel, 4, act::none, 4, 2, 3},  // only a click writes the tank selectors
      {393, &stg.fuel_tank_sel, 4, act::down, 2, 2, 3},
      {38, &stg.fuel_tank_sel, 0, act::up, 4, 1, 2},
      {38, &stg.fuel_tank_sel, 4, act::down, 0, 0, 2},
      {439, &stg.fire_rate, 10, act::up, 10, 3, 4},
      {439, &stg.fire_rate, 10, act::down, 5, 2, 4},
      {439, &stg.fire_rate, 1, act::up, 2, 1, 4},
      {439, &stg.fire_rate, 2, act::none, 2, 1, 4},
      {439, &stg.fire_rate, 3, act::none, 10, 3, 4},  // no rate: taken as the position
  };
  veh[0].num_tanks = 2;
  for (const auto& c : cases) {
    *c.field = c.before;
    nav.map_mode_is_HSI = 0;
    ins_type = c.type;
    act_on(c.type, c.a, 0);
    const drawn_frame f = last_drawn();
    // Drawn without a click, a selector writes nothing; the cockpit step
    // holds its setting to its positions.
    if (c.a == act::none) {
      EXPECT_EQ(*c.field, c.before) << "type " << c.type << ": the drawing wrote its setting";
      DASH_select_step(c.type);
    }
    EXPECT_EQ(*c.field, c.after) << "type " << c.type << " from " << c.before << " act " << static_cast<int>(c.a);
    EXPECT_EQ(f.frame, c.frame) << "type " << c.type << " from " << c.before << " act " << static_cast<int>(c.a);
    EXPECT_EQ(f.frames, static_cast<float>(c.frames)) << "type " << c.type;
    EXPECT_EQ(nav.map_mode_is_HSI, c.a == act::inner ? 1 : 0) << "type " << c.type;
  }
}

void act_on(int type, act a, int en)
{
  struct at {
    float x, y;
  };
  const at where = a == act::up ? at{6, 6}
                   : a == act::down ? at{-6, -6}
                   : a == act::inner ? at{3, 3}
                   : a == act::outer_up ? at{10, 10}
                   : a == act::outer_down ? at{-10, -10}
                   : at{40, 40};
  mnw.mx = mnw.win_x + where.x, mnw.my = mnw.win_y + where.y;
  PANEL_rec.calls.clear();
  if (a == act::manual) {
    update_dashbool(type, en);
    return;
  }
  mnw.mouse_clicked = mnw.now_dragging = a != act::none;
  update_dashbool(-1, en);
  mnw.mouse_clicked = mnw.now_dragging = 0;
}

TEST_F(PanelSwitches, TheCursorShowsWhichWayAClickTurns)
{
  const struct {
    int type;
    float x, y;
    int cursor;  // 0: left as it was
  } cases[] = {
      {5, 6, 6, 5},    {5, -6, -6, 4},  {5, 6, -6, 0},  {5, 13, 0, 0},  // rotary: either side of the diagonal
      {369, 6, 3, 7},  {369, 6, -3, 6},                                 // vertical: upper and lower half
      {415, 3, 3, 3},  {415, -3, -3, 2}, {415, 10, 10, 5},              // the inner knob's cursor stays over it
      {1, 0, 0, 10},   {20, 0, 25, 10}, {19, 20, 0, 10},
  };
  veh[0].gear_retract = 1;
  for (const auto& c : cases) {
    mnw.cursor_type = 0;
    mouse(c.x, c.y);
    draw(c.type);
    EXPECT_EQ(mnw.cursor_type, c.cursor) << c.type << " at " << c.x << ", " << c.y;
  }
}

// The cockpit step holds the selectors to their positions in slot order, so
// of two armament selectors sharing the position the later slot arms: the
// one-position selector after the four-position one arms all, before it
// leaves the four-position one's first position (the gun).
TEST_F(PanelSwitches, TheCockpitStepArmsByTheSelectorsInSlotOrder)
{
  const struct {
    int first, second;
    int gun, roc, mis, bom;
  } cases[] = {{433, 422, 1, 1, 1, 1}, {422, 433, 1, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    for (int k = 0; k < 4; ++k) click(433, -6, -6);  // safe
    for (int k = 0; k < 3; ++k) click(433, 6, 6);    // the third position
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = -1;
    veh[0].ins_type[3] = c.first, veh[0].ins_type[9] = c.second;
    PANEL_cockpit_step();
    EXPECT_EQ(stg.gun_armed, c.gun);
    EXPECT_EQ(stg.roc_armed, c.roc);
    EXPECT_EQ(stg.mis_armed, c.mis);
    EXPECT_EQ(stg.bom_armed, c.bom);
  }
}

TEST_F(PanelSwitches, ArmamentSelectorsShareOnePosition)
{
  for (int k = 0; k < 4; ++k) click(429, -6, -6);  // back to safe from wherever the last test left it
  EXPECT_EQ(stg.gun_armed + stg.roc_armed + stg.mis_armed + stg.bom_armed, 0);
  click(429, 6, 6);
  const drawn_frame f = click(429, 6, 6);
  EXPECT_EQ(f.frame, 2);
  EXPECT_EQ(f.frames, 4.0f);
  EXPECT_EQ(stg.gun_armed, 0);
  EXPECT_EQ(stg.roc_armed, 1);
  EXPECT_EQ(stg.mis_armed, 0);
  EXPECT_EQ(stg.bom_armed, 0);
  // The one-position selector sees the shared position and shows it held to
  // its range; its drawing arms nothing, the cockpit step arms all.
  EXPECT_EQ(draw(422).frame, 1);
  EXPECT_EQ(stg.gun_armed + stg.roc_armed + stg.mis_armed + stg.bom_armed, 1);
  DASH_select_step(422);
  EXPECT_EQ(stg.gun_armed + stg.roc_armed + stg.mis_armed + stg.bom_armed, 4);
  EXPECT_EQ(click(433, 6, 6).frame, 2);
  EXPECT_EQ(stg.roc_armed, 1);
  EXPECT_EQ(stg.gun_armed + stg.mis_armed + stg.bom_armed, 0);
}

TEST_F(PanelSwitches, JatoFiresOnlyWithRocketsLeft)
{
  veh[0].jato_dur = 10.0f;
  const struct {
    float left;
    int on, frame;
  } cases[] = {{0.01f, 0, 2}, {0.0f, 0, 2}, {0.02f, 1, 2}, {10.0f, 1, 0}};
  for (const auto& c : cases) {
    flt[0].jato_left = c.left;
    stg.jato_on = 1 - c.on;
    EXPECT_EQ(click(14, 0, 0).frame, c.frame) << c.left;
    EXPECT_EQ(stg.jato_on, c.on) << c.left;
    stg.jato_on = 1 - c.on;
    update_dashbool(14, 0);
    EXPECT_EQ(stg.jato_on, c.on) << "manual " << c.left;
  }
}

TEST_F(PanelSwitches, IgnitionKeyStepsAndRunsTheStarter)
{
  set_engines({0, 2});  // a piston engine and a turboprop
  for (int e = 0; e < 2; ++e) flt[0].CONT_ignition[e] = 0, stg.start_time[e] = 0.0f;
  // The piston key has all four positions.
  click(34, 6, 6, 0);
  EXPECT_EQ(flt[0].CONT_ignition[0], 1);
  // The turbine's goes from off straight to both and back.
  EXPECT_EQ(click(35, 6, 6, 1).frame, 3);
  EXPECT_EQ(flt[0].CONT_ignition[1], 3);
  EXPECT_EQ(click(35, 6, 6, 1).frame, 3) << "stops at the end";
  // Held past the delay: the starter runs, one frame further on, and the key
  // does not turn.
  mouse(6, 6);
  mnw.now_dragging = mnw.delay_dragging = mnw.mouse_clicked = 1;
  EXPECT_EQ(draw(35, 1).frame, 4);
  mnw.now_dragging = mnw.delay_dragging = mnw.mouse_clicked = 0;
  EXPECT_EQ(flt[0].CONT_ignition[1], 3);
  EXPECT_EQ(stg.start_time[1], mnw.totl_time + 2.0f * mnw.prd_FM);
  EXPECT_EQ(stg.start_time[0], 0.0f);
  EXPECT_EQ(click(35, -6, -6, 1).frame, 1) << "off, with the starter still turning";
  EXPECT_EQ(flt[0].CONT_ignition[1], 0);
  mnw.totl_time += 3.0f * mnw.prd_FM;
  EXPECT_EQ(draw(35, 1).frame, 0);
  // A turbine's key left in a middle position shows an end.
  flt[0].CONT_ignition[1] = 1;
  EXPECT_EQ(draw(34, 1).frame, 3);
  // A binding outside the engine entries switches and draws nothing.
  EXPECT_EQ(click(34, 6, 6, 8).frames, -1.0f);
}

TEST_F(PanelSwitches, KnotsMachKeepsTheSpeedBothWays)
{
  con.lcl_a = 300.0f, con.msctokts = 1.943844f;
  const struct {
    float sigma, root;
  } cases[] = {{1.0f, 1.0f}, {0.25f, 0.5f}, {4.0f, 1.0f}, {0.0001f, 0.1f}, {-0.5f, 0.1f}};
  for (const auto& c : cases) {
    con.lcl_sig = c.sigma;
    const float f = 300.0f * 1.943844f * c.root;
    nav.km_is_mach = 0, nav.asi_hold_kts_mac = 250.0f;
    update_dashbool(476, 0);
    EXPECT_EQ(nav.km_is_mach, 1) << c.sigma;
    EXPECT_NEAR(nav.asi_hold_kts_mac, 250.0f / f, 1e-5f) << c.sigma;
    EXPECT_EQ(click(476, 0, 0).frame, 1) << "the button shows pressed";
    EXPECT_EQ(nav.km_is_mach, 0) << c.sigma;
    EXPECT_NEAR(nav.asi_hold_kts_mac, 250.0f, 1e-3f) << c.sigma;
    EXPECT_EQ(draw(476).frame, 0);
  }
  EXPECT_EQ(ins_type, 476);
  // Without a speed of sound there is nothing to convert by.
  con.lcl_a = 0.0f, nav.asi_hold_kts_mac = 250.0f;
  update_dashbool(476, 0);
  EXPECT_EQ(nav.km_is_mach, 0);
  EXPECT_EQ(nav.asi_hold_kts_mac, 250.0f);
}

TEST_F(PanelSwitches, HeldTestButtonsStayActiveTwoFramePeriodsBeyondTheHold)
{
  const float period = mnw.prd_FM;
  const struct {
    int type, en;
    float* timeout;
  } cases[] = {
      {414, 0, &flt[0].prop_ospeed_test_timeout}, {417, 0, &stg.press_test_timeout},
      {455, 0, &nav.auto_test_timeout},           {492, 0, &nav.auto_test_timeout},
      {493, 0, &nav.auto_test_timeout},           {413, 3, &stg.amm_is_volt_timeout[3]},
      {36, 1, &stg.start_time[1]},
  };
  for (const auto& c : cases) {
    *c.timeout = 0.0f;
    for (int frame = 0; frame < 5; ++frame) {
      EXPECT_EQ(hold_frame(c.type, 9, -9, c.en).frame, 1) << c.type;
      EXPECT_GT(*c.timeout, mnw.totl_time) << c.type << " frame " << frame;
    }
    const float last = mnw.totl_time - period;
    EXPECT_EQ(*c.timeout, last + 2.0f * period) << c.type;
    EXPECT_EQ(draw(c.type, c.en).frame, 0) << c.type << " released";
    EXPECT_EQ(*c.timeout, last + 2.0f * period) << c.type << " unchanged once let go";
    // A manual call is one frame of holding.
    update_dashbool(c.type, c.en);
    EXPECT_EQ(*c.timeout, mnw.totl_time + 2.0f * period) << c.type;
  }
  // The starter and over-speed buttons are smaller than the others.
  flt[0].prop_ospeed_test_timeout = stg.press_test_timeout = 0.0f;
  hold_frame(414, 11, 0);
  hold_frame(417, 11, 0);
  EXPECT_EQ(flt[0].prop_ospeed_test_timeout, 0.0f);
  EXPECT_GT(stg.press_test_timeout, 0.0f);
  // Trim resets and warning mutes act while held.
  flt[0].rudd_trim = 0.3f, nav.gear_audio_working = 1;
  hold_frame(17, 0, 0);
  hold_frame(379, 0, 0);
  EXPECT_EQ(flt[0].rudd_trim, 0.0f);
  EXPECT_EQ(nav.gear_audio_working, 0);
}

TEST_F(PanelSwitches, PushButtons)
{
  flt_struct& f = flt[0];
  // A dry load is dropped; water is dumped while there is some.
  veh[0].jett_is_water = 0, f.m_jettison = 300.0f;
  EXPECT_EQ(draw(11).frame, 0);
  EXPECT_EQ(click(11, 0, 0).frame, 1);
  EXPECT_EQ(f.m_jettison, 0.0f);
  veh[0].jett_is_water = 1, f.m_jettison = 300.0f, f.is_dumping_water = 0;
  update_dashbool(11, 0);
  EXPECT_EQ(f.is_dumping_water, 1);
  EXPECT_EQ(f.m_jettison, 300.0f);
  f.m_jettison = 0.0f;
  EXPECT_EQ(click(11, 0, 0).frame, 0);
  EXPECT_EQ(f.is_dumping_water, 0);

  // The parking brake: a click sets or releases it; the toe brakes light it.
  f.parkbrake = 0.05f, f.l_brake_add = f.r_brake_add = 0.0f;
  EXPECT_EQ(click(19, 22, 0).frame, 1);
  EXPECT_EQ(f.parkbrake, 1.0f);
  EXPECT_EQ(click(19, 0, 9).frame, 1) << "outside its box";
  EXPECT_EQ(click(19, -22, 0).frame, 0);
  EXPECT_EQ(f.parkbrake, 0.0f);
  f.r_brake_add = 0.6f;
  EXPECT_EQ(draw(19).frame, 1);

  // Drop tanks go from the highest station down; a tank in flight stays gone.
  for (wpn_struct& w : veh[0].wpn) w.type = w.free_flyer = w.action_mode = 0;
  veh[0].wpn[3].type = veh[0].wpn[7].type = 23;
  veh[0].wpn[7].free_flyer = veh[0].wpn[3].free_flyer = 1;
  veh[0].wpn[24].type = 23;  // the editor's working weapon is no station
  update_dashbool(473, 0);
  EXPECT_EQ(veh[0].wpn[7].action_mode, 1);
  EXPECT_EQ(veh[0].wpn[3].action_mode, 0);
  EXPECT_EQ(hold_frame(473, 0, 0).frame, 0);
  EXPECT_EQ(veh[0].wpn[3].action_mode, 1);
  EXPECT_EQ(hold_frame(473, 0, 0).frame, 1) << "none left";
  EXPECT_EQ(veh[0].wpn[24].action_mode, 0);
}

TEST_F(PanelSwitches, ClutchLightFollowsTheLastPistonEngineWithAClutch)
{
  veh_struct& v = veh[0];
  set_engines({0, 0, 4});
  for (int& c : v.prop_clutch_EQ) c = 0;
  v.prop_clutch_EQ[0] = v.prop_clutch_EQ[2] = 1;  // engine 2 is a jet: its clutch does not count
  stg.clutch_rat[0] = 0.5f, stg.clutch_rat[2] = 1.0f;
  v.has_clutchswitch = 0;
  EXPECT_EQ(draw(457).frames, -1.0f);
  v.has_clutchswitch = 1;
  EXPECT_EQ(draw(457).frame, 1);
  for (float r : {0.0f, 0.01f, 0.99f, 1.0f}) {
    stg.clutch_rat[0] = r;
    EXPECT_EQ(draw(457).frame, r >= 0.01f && r <= 0.99f ? 1 : 0) << r;
  }
  v.prop_clutch_EQ[0] = 0;
  EXPECT_EQ(draw(457).frames, -1.0f);
  // The clutch key works the clutch switch as a click.
  stg.clutch_trq_engag = 0;
  update_dashbool(446, 0);
  EXPECT_EQ(stg.clutch_trq_engag, 1);
}

TEST_F(PanelSwitches, GearKeyWorksTheHandleThroughTheKeyTable)
{
  const event_services saved = evt_svc;
  evt_svc = EVENT_default_services();
  const std::array<char, 97> keys = ART_key_table();
  for (int s = 0; s < KEY_SLOTS; ++s) mnw.key[s] = keys[s];
  mnw.top_win = 0, mnw.typing_message = 0, mnw.paused = 0;
  ASSERT_NE(mnw.key[KEY_GEAR], 0);

  veh[0].gear_retract = 1;
  flt[0].gear_handle = 1;
  ins_type = 0;
  APPLICATION_handlekey(KEY_KIND_CHAR, static_cast<unsigned char>(mnw.key[KEY_GEAR]));
  EXPECT_EQ(flt[0].gear_handle, 0);
  EXPECT_EQ(ins_type, 20);
  ASSERT_EQ(g_sounds.size(), 1u);
  EXPECT_EQ(g_sounds[0].slot, 39);
  EXPECT_EQ(g_sounds[0].frq, 1.0f);
  EXPECT_EQ(g_sounds[0].vol, 1.0f);
  EXPECT_TRUE(PANEL_rec.calls.empty()) << "a key draws nothing";
  // The gear-down control key only while the handle is up.
  APPLICATION_handlekey(KEY_KIND_CONTROL, 'd');
  APPLICATION_handlekey(KEY_KIND_CONTROL, 'd');
  EXPECT_EQ(flt[0].gear_handle, 1);
  EXPECT_EQ(g_sounds.size(), 2u);

  // A fixed gear has no handle: the keys leave it down, silent, and the
  // handles draw nothing.
  veh[0].gear_retract = 0;
  g_sounds.clear();
  APPLICATION_handlekey(KEY_KIND_CHAR, static_cast<unsigned char>(mnw.key[KEY_GEAR]));
  APPLICATION_handlekey(KEY_KIND_CONTROL, 'u');
  EXPECT_EQ(flt[0].gear_handle, 1);
  EXPECT_TRUE(g_sounds.empty());
  for (int type : {20, 486, 21}) {
    EXPECT_EQ(click(type, 0, 0).frames, -1.0f) << type;
    EXPECT_EQ(flt[0].gear_handle, 1) << type;
  }

  // With a retractable gear a click works each handle in its own box.
  veh[0].gear_retract = 1;
  const struct {
    int type;
    float x, y;
    int toggles;
    float frames;
  } cases[] = {{20, 14, 29, 1, 2}, {20, 16, 0, 0, 2}, {486, 9, -19, 1, 2}, {486, 0, 21, 0, 2}, {21, 19, 69, 1, 3}};
  for (const auto& c : cases) {
    const int before = flt[0].gear_handle;
    const drawn_frame f = click(c.type, c.x, c.y);
    EXPECT_EQ(flt[0].gear_handle, c.toggles ? 1 - before : before) << c.type << " " << c.x << ", " << c.y;
    EXPECT_EQ(f.frame, flt[0].gear_handle) << c.type;
    EXPECT_EQ(f.frames, c.frames) << c.type;
  }
  evt_svc = saved;
}

TEST_F(PanelSwitches, JoystickSwitchFunctionsWorkTheSwitches)
{
  const event_services saved = evt_svc;
  evt_svc = EVENT_default_services();
  set_engines({0, 0, 0});
  for (int e = 0; e < ENGN_MAX; ++e) stg.idle_speed[e] = stg.fadec_on[e] = 0;
  JOY_press_one(11);
  JOY_press_one(106);
  for (int e = 0; e < ENGN_MAX; ++e) {
    EXPECT_EQ(stg.idle_speed[e], e < 3 ? 1 : 0) << e;
    EXPECT_EQ(stg.fadec_on[e], e < 3 ? 1 : 0) << e;
  }
  const struct {
    int use;
    int* field;
  } cases[] = {{96, &stg.water_scoop}, {98, &stg.dumping_fuel}, {107, &stg.yaw_damper_on},
               {108, &stg.art_stab_on}, {110, &stg.arrest_gear}, {111, &stg.chute_on}};
  for (const auto& c : cases) {
    *c.field = 0;
    JOY_press_one(c.use);
    EXPECT_EQ(*c.field, 1) << c.use;
    JOY_press_one(c.use);
    EXPECT_EQ(*c.field, 0) << c.use;
  }
  // The pre-rotation's level follows its switch.
  stg.pre_rotating = stg.pre_rotate_level = 0;
  JOY_press_one(112);
  EXPECT_EQ(stg.pre_rotating, 1);
  EXPECT_EQ(stg.pre_rotate_level, 1);
  // Stores: the jettison, the JATO and a drop tank.
  veh[0].jett_is_water = 0, flt[0].m_jettison = 100.0f;
  flt[0].jato_left = 5.0f, stg.jato_on = 0;
  for (wpn_struct& w : veh[0].wpn) w.type = w.free_flyer = w.action_mode = 0;
  veh[0].wpn[5].type = 23;
  JOY_press_one(97);
  JOY_press_one(101);
  JOY_press_one(99);
  EXPECT_EQ(flt[0].m_jettison, 0.0f);
  EXPECT_EQ(stg.jato_on, 1);
  EXPECT_EQ(veh[0].wpn[5].action_mode, 1);
  EXPECT_TRUE(PANEL_rec.calls.empty()) << "a button draws nothing";
  evt_svc = saved;
}

TEST_F(PanelSwitches, GearLightsNeedPowerAndTestWhileHeld)
{
  constexpr int LEG = 67;
  veh[0].gear_retract = 1;
  struct Case {
    int handle;
    float deploy;
    int held;
    int up, dn, three;  // frames of 530, 531 and the three-state lights; -1 none
  };
  const Case cases[] = {
      {1, 1.0f, 0, 0, 1, 2}, {1, 0.5f, 0, 0, 0, 1}, {0, 0.5f, 0, 0, 0, 1}, {0, 1.0f, 0, 0, 0, 1},
      {1, 0.0f, 0, 0, 0, 1}, {0, 0.0f, 0, 1, 0, -1}, {0, 0.0f, 1, 1, 0, 2},
  };
  for (const Case& c : cases) {
    flt[0].gear_handle = c.handle;
    veh[0].gear_deploy[LEG] = c.deploy;
    for (int type : {530, 531, 22, 23, 487}) {
      const int expect = type == 530 ? c.up : type == 531 ? c.dn : c.three;
      const drawn_frame f = c.held ? hold_frame(type, 5, 5, LEG) : draw(type, LEG);
      EXPECT_EQ(f.frame, expect) << type << " handle " << c.handle << " deploy " << c.deploy;
      if (expect >= 0) {
        EXPECT_EQ(f.frames, type >= 530 ? 2.0f : 3.0f) << type;
      }
    }
  }
  // At 0.1 of bus power the lamps stay dark, held or not.
  flt[0].ENGN_bat_volt[0] = 0.1f;
  flt[0].gear_handle = 1, veh[0].gear_deploy[LEG] = 1.0f;
  for (int type : {530, 531, 22, 23, 487}) {
    EXPECT_EQ(draw(type, LEG).frames, -1.0f) << type;
    EXPECT_EQ(hold_frame(type, 0, 0, LEG).frames, -1.0f) << type;
  }
}

// The panel pass itself, with its own handlers.
class PanelSwitchesInPass : public PanelSwitches {
protected:
  void SetUp() override
  {
    PanelSwitches::SetUp();
    PANEL_handlers = real_handlers;
    mnw.win_x = mnw.win_y = 0.0f;
  }
  // Slot i stands at (100 i, 50).
  void place(int slots)
  {
    for (int i = 0; i < slots; ++i) veh[0].ins_x[i] = 100.0f * static_cast<float>(i), veh[0].ins_y[i] = 50.0f;
  }
  void at_slot(int i, float x, float y) { mnw.mx = 100.0f * static_cast<float>(i) + x, mnw.my = 50.0f + y; }
  // The frame slot i drew in the last pass, -1 none.
  static int frame_of(int slot)
  {
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay && d.ins == slot) return d.frame;
    return -1;
  }
  void pass(const std::vector<int>& codes, int render)
  {
    WORLD_render_of_frame = render;
    PANEL_rec.calls.clear();
    run(codes);
  }
};

TEST_F(PanelSwitchesInPass, OneClickActsOnceWhateverTheDrawingsAFrame)
{
  ren.elum_renders = 2;
  place(3);
  const std::vector<int> codes = {29, 417, 473};
  stg.battery = 0, stg.press_test_timeout = 0.0f;
  // A click on the battery switch, both drawings of the frame seeing it.
  at_slot(0, 0, 0);
  mnw.mouse_clicked = mnw.now_dragging = 1;
  for (int r = 0; r < 2; ++r) {
    pass(codes, r);
    EXPECT_EQ(stg.battery, 1) << "render " << r;
    EXPECT_EQ(frame_of(0), 1) << "render " << r;
  }
  mnw.mouse_clicked = mnw.now_dragging = 0;
  // The test button held: both drawings show it pressed.
  at_slot(1, 0, 0);
  mnw.now_dragging = 1;
  for (int r = 0; r < 2; ++r) {
    pass(codes, r);
    EXPECT_EQ(frame_of(1), 1) << "render " << r;
  }
  mnw.now_dragging = 0;
  for (int r = 0; r < 2; ++r) {
    pass(codes, r);
    EXPECT_EQ(frame_of(1), 0) << "released, render " << r;
  }
  // A frame of holding the drop-tank button lets one tank go, not one a
  // drawing.
  for (wpn_struct& w : veh[0].wpn) w.type = w.free_flyer = w.action_mode = 0;
  veh[0].wpn[2].type = veh[0].wpn[4].type = 23;
  veh[0].wpn[2].free_flyer = veh[0].wpn[4].free_flyer = 1;
  at_slot(2, 0, 0);
  mnw.now_dragging = 1;
  for (int r = 0; r < 2; ++r) pass(codes, r);
  mnw.now_dragging = 0;
  EXPECT_EQ(veh[0].wpn[4].action_mode, 1);
  EXPECT_EQ(veh[0].wpn[2].action_mode, 0);
}

TEST_F(PanelSwitchesInPass, FourInverterSwitchesTouchOnlyTheTwoInverters)
{
  set_engines({2, 2, 2, 2});
  place(4);
  const std::vector<int> codes = {32, 32, 32, 32};
  const struct {
    int slot;
    int inverter0, inverter1;
  } clicks[] = {{2, 1, 0}, {3, 1, 1}, {0, 0, 1}, {1, 0, 0}};
  stg.inverter[0] = stg.inverter[1] = 0;
  for (const auto& c : clicks) {
    const std::vector<unsigned char> stg_before = bytes_of(stg), nav_before = bytes_of(nav),
                                     flt_before = bytes_of(flt[0]);
    at_slot(c.slot, 0, 0);
    mnw.mouse_clicked = mnw.now_dragging = 1;
    pass(codes, 0);
    mnw.mouse_clicked = mnw.now_dragging = 0;
    EXPECT_EQ(stg.inverter[0], c.inverter0) << "slot " << c.slot;
    EXPECT_EQ(stg.inverter[1], c.inverter1) << "slot " << c.slot;
    // Each switch shows the inverter it works (on the next frame: the earlier
    // slots were drawn before the click).
    pass(codes, 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(frame_of(s), stg.inverter[s % 2]) << "slot " << s;
    std::vector<unsigned char> stg_after = bytes_of(stg);
    const size_t at = offsetof(stg_struct, inverter);
    std::memcpy(stg_after.data() + at, stg_before.data() + at, sizeof stg.inverter);
    EXPECT_TRUE(stg_after == stg_before) << "slot " << c.slot;
    EXPECT_TRUE(bytes_of(nav) == nav_before) << "slot " << c.slot;
    EXPECT_TRUE(bytes_of(flt[0]) == flt_before) << "slot " << c.slot;
  }
}

// The cockpit step holds each key to its positions at the engine the pass
// binds its slot to (the keys and the starter buttons count one counter,
// wrapped into the engines, into the eight entries without engines); the
// drawings, the frame's first and a later one, show the held position and
// leave the key where it stands.
TEST_F(PanelSwitchesInPass, TheCockpitStepHoldsEachKeyAtTheEngineOfItsSlot)
{
  const struct {
    const char* name;
    std::vector<int> engines;  // their types
    std::vector<int> codes;
    std::array<int, 3> keys, held;  // engines 0 to 2
  } cases[] = {
      // The starter button takes the second turbine; its key stays between.
      {"turbines, a starter button between the keys", {2, 2, 2}, {34, 36, 35}, {{1, 1, 2}}, {{3, 1, 0}}},
      // The third key wraps to the piston.
      {"a piston and a turbine, three keys", {0, 2}, {35, 34, 34}, {{5, 2, 1}}, {{3, 0, 1}}},
      {"no engines: the eight entries, pistons", {}, {34, 34}, {{-2, 9, 2}}, {{0, 3, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set_engines({});
    veh[0].num_engines = static_cast<int>(c.engines.size());
    for (size_t e = 0; e < c.engines.size(); ++e) veh[0].engn_type[e] = c.engines[e];
    place(static_cast<int>(c.codes.size()));
    mouse_away();
    for (int e = 0; e < 3; ++e) flt[0].CONT_ignition[e] = c.keys[e], stg.start_time[e] = 0.0f;
    const int engines = c.engines.empty() ? ACF_ENGINES : static_cast<int>(c.engines.size());
    for (int render : {0, 1}) {
      pass(c.codes, render);
      for (int e = 0; e < 3; ++e) EXPECT_EQ(flt[0].CONT_ignition[e], c.keys[e]) << "drawn, engine " << e;
      int en = 0;
      for (int slot = 0; slot < static_cast<int>(c.codes.size()); ++slot, en = (en + 1) % engines)
        if (c.codes[slot] != 36) {
          EXPECT_EQ(frame_of(slot), c.held[en]) << "slot " << slot << ", render " << render;
        }
    }
    WORLD_render_of_frame = 0;
    PANEL_cockpit_step();
    for (int e = 0; e < 3; ++e) EXPECT_EQ(flt[0].CONT_ignition[e], c.held[e]) << "stepped, engine " << e;
  }
}

TEST_F(PanelSwitches, ATypeWithNoBranchIsFatal)
{
  for (int type : {0, 94, 612}) {
    alerts.clear();
    EXPECT_THROW(update_dashbool(type, 0), XException) << type;
    ASSERT_FALSE(alerts.alerts().empty()) << type;
    EXPECT_EQ(alerts.last_first_line(), "Bad update_dashbool type!");
    EXPECT_EQ(alerts.alerts().back().lines[3], ins_path[type]);
  }
}

}  // namespace
