// The legacy switches through the panel pass: two-position switches,
// selectors with their wraps and odd orders, push buttons and their timed
// effects, starter keys, the parking brake, the gear handle and lamps, and
// the inverter switches of a panel with more switches than inverters.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "legacy_fixture.h"
#include "p_step.h"
#include "p_switches.h"
#include "p_update.h"

namespace {

using LegacySwitches = LegacyTest;

struct sound_call {
  int slot;
  float frq, vol;
};
std::vector<sound_call> sounds;
void capture_sound(int slot, float frq, float vol) { sounds.push_back({slot, frq, vol}); }

void mouse_at(float x, float y, int clicked = 0, int dragging = 0, int delay = 0)
{
  mnw.mx = x, mnw.my = y;
  mnw.mouse_clicked = clicked, mnw.now_dragging = dragging, mnw.delay_dragging = delay;
  mnw.cursor_type = 0;
}

// Where on the knob: its centre, the upper-right or lower-left half, its
// diagonal, or away from it.
enum where { CENTRE, UP, DOWN, DIAGONAL, AWAY };
void press(where w)
{
  switch (w) {
  case CENTRE: return mouse_at(0, 0, 1);
  case UP: return mouse_at(5, 5, 1);
  case DOWN: return mouse_at(-5, -5, 1);
  case DIAGONAL: return mouse_at(5, -5, 1);
  case AWAY: return mouse_at(-1000, -1000);
  }
}

// The states of the cells drawn for type.
std::vector<int> cells_of(int type)
{
  std::vector<int> out;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::cell))
    if (d.id == type) out.push_back(d.state);
  return out;
}

void power(bool on)
{
  stg.battery = on ? 1 : 0;
  for (float& v : flt[0].ENGN_bat_volt) v = on ? 1.0f : 0.0f;
}

TEST_F(LegacySwitches, ClicksChangeTheFieldAndTheCellShowsIt)
{
  use_real(OLD_H_DASHBOOL);
  struct row {
    int type;
    int* field;
    int before;
    where w;
    int after;
    std::vector<int> drawn;
  };
  const row rows[] = {
      {387, &flt[0].nav_lite, 0, CENTRE, 1, {0}},
      {387, &flt[0].nav_lite, 1, CENTRE, 0, {}},
      {387, &flt[0].nav_lite, 1, AWAY, 1, {0}},
      {29, &stg.battery, 0, CENTRE, 1, {0}},
      // Off, tank 1, all tanks, tank 2, and back.
      {394, &stg.fuel_tank_sel, 0, UP, 1, {1}},
      {394, &stg.fuel_tank_sel, 1, UP, 4, {4}},
      {394, &stg.fuel_tank_sel, 4, UP, 2, {2}},
      {394, &stg.fuel_tank_sel, 2, DOWN, 4, {4}},
      {394, &stg.fuel_tank_sel, 4, DOWN, 1, {1}},
      {394, &stg.fuel_tank_sel, 1, DOWN, 0, {0}},
      // Tank 2 set elsewhere on the off/all selector: the next click jumps.
      {38, &stg.fuel_tank_sel, 2, AWAY, 2, {2}},
      {38, &stg.fuel_tank_sel, 2, DOWN, 0, {0}},
      {38, &stg.fuel_tank_sel, 2, UP, 4, {4}},
      {393, &stg.fuel_tank_sel, 1, UP, 2, {2}},
      {393, &stg.fuel_tank_sel, 2, UP, 2, {2}},
      {5, &stg.auto_brake_lvl, -1, DOWN, -1, {-1}},
      {5, &stg.auto_brake_lvl, 4, UP, 4, {4}},
      {5, &stg.auto_brake_lvl, 2, DIAGONAL, 2, {2}},
      {24, &nav.HSIsel, 1, UP, 0, {0}},
      {25, &nav.HSIsel, 1, UP, 2, {2}},
      {25, &nav.HSIsel, 0, DOWN, 2, {2}},
      {415, &nav.map_mode_is_HSI, 0, AWAY, 0, {1}},
      {415, &nav.map_mode_is_HSI, 1, AWAY, 1, {0}},
      {439, &stg.fire_rate, 0, AWAY, 1, {0}},
      {439, &stg.fire_rate, 2, UP, 5, {2}},
      {439, &stg.fire_rate, 10, UP, 10, {3}},
  };
  for (const row& r : rows) {
    *r.field = r.before;
    press(r.w);
    run({r.type});
    if (r.type == 38 && r.w == AWAY) {  // tank 2 is no position of this knob: it shows position 0
      const auto c = drawn(OLD_draw_kind::cell);
      ASSERT_EQ(c.size(), 1u);
      EXPECT_FLOAT_EQ(c[0].s1, 200.0f - 11.0f);
    }
    EXPECT_EQ(*r.field, r.after) << r.type << " from " << r.before;
    EXPECT_EQ(cells_of(r.type), r.drawn) << r.type << " from " << r.before;
  }
}

TEST_F(LegacySwitches, DisplaySelectorDrawsOffCentreOnlyWhenSet)
{
  use_real(OLD_H_DASHBOOL);
  ins_size = 1.0f;
  for (int v : {0, 1, 2}) {
    nav.EFIS_1_sel = v;
    mouse_away();
    run({369});
    const auto c = drawn(OLD_draw_kind::cell);
    if (v == 0) {
      EXPECT_TRUE(c.empty());
      continue;
    }
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].state, v - 1);
    EXPECT_FLOAT_EQ(c[0].x + c[0].w / 2, 4.0f);
    EXPECT_FLOAT_EQ(c[0].y + c[0].h / 2, -1.0f);
  }
  // Its own knob centre: (4, -1) is the diagonal, (10, 5) the upper half.
  nav.EFIS_1_sel = 1;
  mouse_at(4, -1, 1);
  run({369});
  EXPECT_EQ(nav.EFIS_1_sel, 1);
  mouse_at(10, 5, 1);
  run({369});
  EXPECT_EQ(nav.EFIS_1_sel, 2);
  mouse_at(10, 5, 1);
  run({369});
  EXPECT_EQ(nav.EFIS_1_sel, 0);
}

TEST_F(LegacySwitches, WeaponSelectorsShareOnePosition)
{
  use_real(OLD_H_DASHBOOL);
  for (int i = 0; i < 5; ++i) {  // whatever an earlier test left, back to 0
    press(DOWN);
    run({433});
  }
  stg.gun_armed = stg.roc_armed = stg.mis_armed = stg.bom_armed = 1;
  for (int i = 0; i < 2; ++i) {
    press(UP);
    run({426});
  }
  EXPECT_EQ(cells_of(426), std::vector<int>{2});
  EXPECT_EQ(stg.gun_armed, 0);
  EXPECT_EQ(stg.roc_armed, 0);
  EXPECT_EQ(stg.mis_armed, 1);
  EXPECT_EQ(stg.bom_armed, 0);
  // Another selector type reads the same position: position 2 of gun and
  // rockets arms rockets; one of all kinds clamps it to its one position.
  mouse_away();
  run({423});
  EXPECT_EQ(cells_of(423), std::vector<int>{2});
  EXPECT_EQ(stg.roc_armed, 1);
  EXPECT_EQ(stg.mis_armed, 0);
  press(UP);
  run({422});
  EXPECT_EQ(cells_of(422), std::vector<int>{1});
  EXPECT_EQ(stg.gun_armed + stg.roc_armed + stg.mis_armed + stg.bom_armed, 4);
}

TEST_F(LegacySwitches, PushButtons)
{
  use_real(OLD_H_DASHBOOL);
  mnw.totl_time = 100.0f, mnw.prd_FM = 0.05f;
  // JATO with no burn left switches it off.
  stg.jato_on = 1;
  flt[0].jato_left = 0.0f;
  press(CENTRE);
  run({14});
  EXPECT_EQ(stg.jato_on, 0);
  flt[0].jato_left = 3.0f;
  run({14});
  EXPECT_EQ(stg.jato_on, 1);
  // Trim resets draw on the click frame only.
  flt[0].rudd_trim = 0.3f, flt[0].ailn_trim = -0.2f;
  run({17});
  EXPECT_EQ(flt[0].rudd_trim, 0.0f);
  EXPECT_EQ(cells_of(17).size(), 1u);
  run({18});
  EXPECT_EQ(flt[0].ailn_trim, 0.0f);
  mouse_away();
  run({18});
  EXPECT_TRUE(cells_of(18).empty());
  // Drop tanks: only unreleased stations of the drop-tank type.
  struct st {
    int type, free_flyer, action_mode, want;
  };
  const st stations[] = {{23, 0, 0, 1}, {23, 1, 0, 1}, {23, 1, 2, 2}, {5, 0, 0, 0}};
  for (int i = 0; i < 4; ++i)
    veh[0].wpn[i].type = stations[i].type, veh[0].wpn[i].free_flyer = stations[i].free_flyer,
    veh[0].wpn[i].action_mode = stations[i].action_mode;
  mouse_at(0, 0, 0, 1);
  run({473});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(veh[0].wpn[i].action_mode, stations[i].want) << i;
  // Held test buttons put their times ahead of the clock.
  set_engines({0, 0});
  mouse_at(0, 0, 1, 1);
  run({413, 414, 417, 455});
  EXPECT_FLOAT_EQ(stg.amm_is_volt_timeout[0], 100.1f);
  EXPECT_FLOAT_EQ(flt[0].prop_ospeed_test_timeout, 100.1f);
  EXPECT_FLOAT_EQ(stg.press_test_timeout, 100.2f);
  EXPECT_FLOAT_EQ(nav.auto_test_timeout, 100.2f);
}

// Four inverter switches and two inverters: the third and fourth switches
// work the first two again and never write past them.
TEST_F(LegacySwitches, InverterSwitchesBeyondTheTwoInvertersWrapAround)
{
  use_real(OLD_H_DASHBOOL);
  set_engines({0, 0, 0, 0});
  for (int i = 0; i < 4; ++i) veh[0].ins_x[i] = 100.0f * i;
  stg.inverter[0] = stg.inverter[1] = 0;
  const int eq = stg.inverter_EQ;
  struct expect {
    int slot, inv0, inv1;
  };
  const expect steps[] = {{2, 1, 0}, {3, 1, 1}, {0, 0, 1}, {1, 0, 0}};
  for (const expect& e : steps) {
    mouse_at(100.0f * e.slot, 0, 1);
    run({32, 32, 32, 32});
    EXPECT_EQ(stg.inverter[0], e.inv0) << e.slot;
    EXPECT_EQ(stg.inverter[1], e.inv1) << e.slot;
    EXPECT_EQ(stg.inverter_EQ, eq);
  }
  stg.inverter[0] = 1;
  mouse_away();
  run({32, 32, 32, 32});
  EXPECT_EQ(cells_of(32).size(), 2u);  // switches 0 and 2 show inverter 0 on
}

TEST_F(LegacySwitches, StarterKey)
{
  use_real(OLD_H_DASHBOOL);
  set_engines({0, 2});
  mnw.totl_time = 50.0f, mnw.prd_FM = 0.05f;
  power(true);
  int& key = flt[0].CONT_ignition[0];
  key = 0;
  press(UP);
  run({34});
  EXPECT_EQ(key, 1);
  press(DOWN);
  run({34});
  EXPECT_EQ(key, 0);
  key = 3;
  // Held past the delay with power: the starter runs, one notch further shown.
  mouse_at(5, 5, 0, 1, 1);
  run({34});
  EXPECT_EQ(key, 3);
  EXPECT_FLOAT_EQ(stg.start_time[0], 50.1f);
  EXPECT_EQ(cells_of(34), std::vector<int>{4});
  // Without power the hold does nothing while clicks still turn the key.
  stg.start_time[0] = 0.0f;
  power(false);
  run({34});
  EXPECT_EQ(stg.start_time[0], 0.0f);
  EXPECT_EQ(cells_of(34), std::vector<int>{3});
  press(DOWN);
  run({34});
  EXPECT_EQ(key, 2);
  // The second key serves engine 1, a turbine: off and both only.
  int& key1 = flt[0].CONT_ignition[1];
  key1 = 0;
  veh[0].ins_x[1] = 100.0f;
  mouse_at(105, 5, 1);
  run({34, 34});
  EXPECT_EQ(key1, 3);
  mouse_at(95, -5, 1);
  run({34, 34});
  EXPECT_EQ(key1, 0);
}

// The cockpit step holds each key of a turbine to off and both at the engine
// the loop binds its slot to (the keys and the starter buttons count one
// counter, wrapped into the engines, into the eight entries without
// engines); a piston's key keeps its setting. The drawings, the frame's
// first and a later one, show the held position and leave the key where it
// stands.
TEST_F(LegacySwitches, TheCockpitStepHoldsEachKeyAtTheEngineOfItsSlot)
{
  use_real(OLD_H_DASHBOOL);
  use_real(OLD_H_STARTER);
  const struct {
    const char* name;
    std::vector<int> engines;  // their types
    std::vector<int> codes;
    std::vector<int> keys, held;  // engines 0 to 2
    std::vector<int> cells;       // the keys' cells in slot order
  } cases[] = {
      // The starter button takes the second turbine; its key stays between.
      {"turbines, a starter button between the keys", {2, 2, 2}, {34, 36, 35}, {1, 1, 2}, {3, 1, 0}, {3, 0}},
      // The third key wraps to the piston.
      {"a piston and a turbine, three keys", {0, 2}, {35, 34, 34}, {2, 1, 1}, {2, 3, 1}, {2, 3, 2}},
      {"no engines: the eight entries, pistons", {}, {34, 34}, {1, 2, 1}, {1, 2, 1}, {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set_engines({});
    veh[0].num_engines = static_cast<int>(c.engines.size());
    for (size_t e = 0; e < c.engines.size(); ++e) veh[0].engn_type[e] = c.engines[e];
    for (size_t k = 0; k < c.codes.size(); ++k) veh[0].ins_x[k] = 100.0f * static_cast<float>(k);
    power(true);
    mouse_away();
    for (int e = 0; e < 3; ++e) flt[0].CONT_ignition[e] = c.keys[e], stg.start_time[e] = 0.0f;
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = -1;
    for (size_t k = 0; k < c.codes.size(); ++k) veh[0].ins_type[k] = c.codes[k];
    for (int render : {0, 1}) {
      WORLD_render_of_frame = render;
      OLD_rec.calls.clear();
      APPLICATION_update_panel();
      for (int e = 0; e < 3; ++e) EXPECT_EQ(flt[0].CONT_ignition[e], c.keys[e]) << "drawn, engine " << e;
      std::vector<int> keys;
      for (const OLD_draw& d : drawn(OLD_draw_kind::cell))
        if (d.id == 34 || d.id == 35) keys.push_back(d.state);
      EXPECT_EQ(keys, c.cells) << "render " << render;
    }
    WORLD_render_of_frame = 0;
    PANEL_cockpit_step();
    for (int e = 0; e < 3; ++e) EXPECT_EQ(flt[0].CONT_ignition[e], c.held[e]) << "stepped, engine " << e;
  }
}

TEST_F(LegacySwitches, ParkingBrakeAndLamp)
{
  use_real(OLD_H_DASHBOOL);
  struct row {
    float before, toe;
    int click;
    float after;
    bool lit;
  };
  const row rows[] = {
      {0.0f, 0.0f, 1, 1.0f, true}, {0.05f, 0.0f, 1, 1.0f, true}, {0.5f, 0.0f, 1, 0.0f, false},
      {1.0f, 0.0f, 1, 0.0f, false}, {0.0f, 0.6f, 0, 0.0f, true}, {0.0f, 0.4f, 0, 0.0f, false},
  };
  for (const row& r : rows) {
    flt[0].parkbrake = r.before, flt[0].l_brake_add = r.toe;
    mouse_at(20, 0, r.click);
    run({19});
    EXPECT_EQ(flt[0].parkbrake, r.after) << r.before;
    EXPECT_EQ(cells_of(19).size(), r.lit ? 1u : 0u) << r.before << " " << r.toe;
    EXPECT_EQ(mnw.cursor_type, 10);
  }
}

TEST_F(LegacySwitches, GearHandleAndLamps)
{
  use_real(OLD_H_DASHBOOL);
  sounds.clear();
  auto keep = DASH_play_sound;
  DASH_play_sound = capture_sound;
  veh[0].gear_retract = 1;
  flt[0].gear_handle = 1;
  mouse_at(0, 25, 1);
  run({20});
  EXPECT_EQ(flt[0].gear_handle, 0);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].slot, 39);
  EXPECT_EQ(sounds[0].frq, 1.0f);
  EXPECT_EQ(sounds[0].vol, 1.0f);
  EXPECT_TRUE(cells_of(20).empty());
  run({20});
  EXPECT_EQ(flt[0].gear_handle, 1);
  EXPECT_EQ(cells_of(20).size(), 1u);
  // Fixed gear: no handle, no click.
  veh[0].gear_retract = 0;
  sounds.clear();
  run({20});
  EXPECT_EQ(flt[0].gear_handle, 1);
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(drawn(OLD_draw_kind::cell).empty());
  DASH_play_sound = keep;

  // Lamps: the first lamp on the panel is gear leg 67.
  struct row {
    int handle;
    float deploy;
    bool test, powered;
    std::vector<int> drawn;
  };
  const row rows[] = {
      {1, 1.0f, false, true, {1}}, {1, 0.5f, false, true, {0}}, {0, 0.5f, false, true, {0}},
      {0, 0.0f, false, true, {}},  {0, 0.0f, true, true, {1}},  {1, 1.0f, false, false, {}},
      {0, 0.0f, true, false, {}},
  };
  for (const row& r : rows) {
    flt[0].gear_handle = r.handle;
    veh[0].gear_deploy[67] = r.deploy;
    power(r.powered);
    if (r.test) mouse_at(0, 0, 1, 1);
    else mouse_away();
    run({22});
    EXPECT_EQ(cells_of(22), r.drawn) << r.handle << " " << r.deploy << " " << r.test << " " << r.powered;
  }
}

TEST_F(LegacySwitches, ClutchLampWhileAClutchIsBetweenItsEnds)
{
  use_real(OLD_H_DASHBOOL);
  set_engines({0, 0});
  veh[0].has_clutchswitch = 1;
  veh[0].prop_clutch_EQ[0] = 1;
  for (float r : {0.0f, 0.005f, 0.01f, 0.5f, 0.99f, 1.0f}) {
    stg.clutch_rat[0] = r;
    run({457});
    EXPECT_EQ(cells_of(457).size(), r >= 0.01f && r <= 0.99f ? 1u : 0u) << r;
  }
}

}  // namespace
