// The switch, radio and autopilot panel: one debounce for every action, the
// fuel selectors, the four-switch autopilot message, the centre console's
// other meanings, the momentary parking brake, the ADF knob and the action
// count plug-ins read.
#include <vector>

#include "EVENT.h"
#include "HL_HARDWARE_local.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "console_fixture.h"

namespace {

std::vector<int> g_gps;
void record_gps(int input) { g_gps.push_back(input); }

}  // namespace

class ConsolePanel : public ConsoleTest {
protected:
  void SetUp() override
  {
    ConsoleTest::SetUp();
    mnw.eq_pfc_switches = 1;
    saved = evt_svc;
    evt_svc.update_GPS = record_gps;
    g_gps.clear();
    veh[0].num_engines = 2;
    veh[0].throt_max_FWD = 0.9f;
  }
  void TearDown() override
  {
    evt_svc = saved;
    ConsoleTest::TearDown();
  }
  // Bytes decoded as the link hands them on, without the line.
  void decode(const Bytes& b)
  {
    for (size_t i = 0; i < b.size(); ++i) UTIL_cirrus_bytes(b[i], i + 1 < b.size() ? b[i + 1] : 0);
  }
  event_services saved{};
};

TEST_F(ConsolePanel, TwoDebouncedMessagesInOneFrameActOnlyOnce)
{
  open_port();
  nav.Cfreq[0] = 12000;
  nav.CfreqSTDBY[0] = 12500;
  nav.Cfreq[1] = 13000;
  nav.CfreqSTDBY[1] = 13500;
  write_master({0xF0, 0x01, 0xF2, 0x01});
  frame(false);
  EXPECT_EQ(nav.Cfreq[0], 12500);
  EXPECT_EQ(nav.Cfreq[1], 13000) << "within 0.15 s of the COM 1 swap";
  mnw.real_time += 0.2f;
  write_master({0xF2, 0x01});
  frame(false);
  EXPECT_EQ(nav.Cfreq[1], 13500);
}

TEST_F(ConsolePanel, FuelSelectorsFromTheirStartPositionsAndTheTransferSwitch)
{
  decode({0x00});
  EXPECT_EQ(stg.fuel_tank_sel, 4);
  EXPECT_EQ(stg.fuel_tank_xfr, 0);
  UTIL_cirrus_bytes(0x97, 0x11);
  EXPECT_EQ(stg.fuel_tank_xfr, 1);
  UTIL_cirrus_bytes(0x11, 0x00);
  EXPECT_EQ(stg.fuel_tank_xfr, 0) << "recomputed from the selectors";
  decode({0x93, 2, 0x97, 0});  // left on both, right off
  EXPECT_EQ(stg.fuel_tank_sel, 4);
  decode({0x93, 0});
  EXPECT_EQ(stg.fuel_tank_sel, 0);
  decode({0x93, 3});  // left transfers
  EXPECT_EQ(stg.fuel_tank_xfr, 2);
}

TEST_F(ConsolePanel, TheFourSwitchMessageFindsTheAutothrottleEdge)
{
  stg.ice_all = 1;
  UTIL_cirrus_bytes(0x9C, 0x0D);  // switch was off: the rising edge wins
  EXPECT_EQ(nav.mode_thro, 10);
  EXPECT_EQ(stg.yaw_damper_on, 0);
  EXPECT_EQ(stg.ice_all, 0);
  EXPECT_EQ(net.last_PFC_auto_button_input % 100, 23);

  mnw.real_time += 1.0f;
  stg.ice_all = 1;
  UTIL_cirrus_bytes(0x9C, 0x0D);  // already on: the yaw damper
  EXPECT_EQ(stg.yaw_damper_on, 1);
  EXPECT_EQ(stg.ice_all, 0);
  EXPECT_EQ(net.last_PFC_auto_button_input % 100, 22);

  mnw.real_time += 1.0f;
  UTIL_cirrus_bytes(0x9C, 0x02);  // falling edge, anti-ice on
  EXPECT_EQ(nav.mode_thro, 9);
  EXPECT_EQ(stg.ice_all, 1);
}

TEST_F(ConsolePanel, TheHsiSelectorOrTheCentreConsolesFullThrottle)
{
  UTIL_cirrus_bytes(0xF9, 0x01);
  EXPECT_EQ(nav.HSIsel, 1);
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.0f) << "action 17 dropped by the same debounce";

  mnw.real_time += 1.0f;
  mnw.eq_pfc_centercon = 1;
  UTIL_cirrus_bytes(0xF9, 0x01);
  EXPECT_EQ(nav.HSIsel, 1);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.9f);
  EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[1], 0.9f);
}

TEST_F(ConsolePanel, GpsKnobsWithoutTheCentreConsoleAndItsSpeedKnobsWith)
{
  decode({0xE9, 0x0A, 0xF9, 0x0A, 0xF9, 0x0B, 0xE9, 0x0B, 0xF9, 0x0C, 0xE9, 0x0C});
  EXPECT_EQ(g_gps, (std::vector<int>{-3, 3, -2, 2, 1, -1}));
  mnw.eq_pfc_centercon = 1;
  g_gps.clear();
  nav.asi_hold_kts_mac = 200.0f;
  decode({0xE9, 0x0B, 0xF9, 0x0C, 0xF9, 0x0A});
  EXPECT_TRUE(g_gps.empty());
  EXPECT_FLOAT_EQ(nav.asi_hold_kts_mac, 209.0f);
  EXPECT_FLOAT_EQ(nav.baro_setting_HG, 29.92f);
}

TEST_F(ConsolePanel, TheMomentaryParkingBrakeHoldsOneSecondAfterTheLastPress)
{
  mnw.totl_time = 10.0f;
  UTIL_cirrus_bytes(0xD5, 0);
  EXPECT_EQ(flt[0].parkbrake, 1.0f);
  mnw.totl_time = 10.9f;
  UTIL_cirrus_bytes(0x00, 0);
  EXPECT_EQ(flt[0].parkbrake, 1.0f);
  mnw.totl_time = 11.01f;
  UTIL_cirrus_bytes(0x00, 0);
  EXPECT_EQ(flt[0].parkbrake, 0.0f);

  mnw.eq_pfc_brake_tog = 1;
  UTIL_cirrus_bytes(0xD5, 0);
  EXPECT_EQ(flt[0].parkbrake, 1.0f);
  UTIL_cirrus_bytes(0xD5, 0);
  EXPECT_EQ(flt[0].parkbrake, 1.0f) << "debounced";
}

TEST_F(ConsolePanel, AdfStandbyWrapsAndTheActionCountShowsTheLastAction)
{
  nav.NfreqSTDBY[2] = 990;
  UTIL_cirrus_bytes(0xE5, 3);
  EXPECT_EQ(nav.NfreqSTDBY[2], 10);
  UTIL_cirrus_bytes(0xF5, 4);
  EXPECT_EQ(nav.NfreqSTDBY[2], 9);

  std::vector<int> seen;
  for (int i = 0; i < 12; ++i) {
    mnw.real_time += 0.5f;
    UTIL_cirrus_bytes(0xF6, 8);  // back course: action 13
    seen.push_back(net.last_PFC_auto_button_input);
  }
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i] % 100, 13) << i;
    if (i > 0) {
      EXPECT_NE(seen[i], seen[i - 1]) << i;
    }
    EXPECT_LE(seen[i], 999 + 13);
  }
}

TEST_F(ConsolePanel, TheAltitudeSelectStepsOnThePressEvenWhenDebounced)
{
  nav.alt_hold_ft_dial = 5000.0f;
  UTIL_cirrus_bytes(0xF6, 2);  // up pressed: action 6, accepted
  EXPECT_EQ(nav.alt_hold_ft_dial, 5100.0f);
  UTIL_cirrus_bytes(0xF6, 1);  // down pressed within 0.15 s: dropped, still steps
  EXPECT_EQ(nav.alt_hold_ft_dial, 5000.0f);
  EXPECT_EQ(nav.alt_hold_ft_use, 5000.0f);
}

// The light message's mask: each light from its own bit, the beacon and
// strobes together.
TEST_F(ConsolePanel, TheLightMessageSetsEachLightFromItsOwnBit)
{
  struct Case {
    int mask, nav, beacon, landing, taxi;
  } cases[] = {{0x00, 0, 0, 0, 0}, {0x01, 0, 1, 0, 0}, {0x02, 1, 0, 0, 0}, {0x04, 0, 0, 1, 0},
               {0x08, 0, 0, 0, 1}, {0x0A, 1, 0, 0, 1}, {0x05, 0, 1, 1, 0}, {0x0F, 1, 1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    mnw.real_time += 1.0f;
    decode({0x9A, static_cast<uchar>(c.mask)});
    EXPECT_EQ(flt[0].nav_lite, c.nav);
    EXPECT_EQ(flt[0].bea_lite, c.beacon);
    EXPECT_EQ(flt[0].str_lite, c.beacon);
    EXPECT_EQ(flt[0].lan_lite, c.landing);
    EXPECT_EQ(flt[0].tax_lite, c.taxi);
  }
}

// The knob messages: 0xF8 turns a knob one way and 0xE8 the other, the
// operand's low bits choose the knob and 0x10 a fast turn. Each turn moves
// its own setting by its step, the other way for the other code, and
// nothing else; the course knobs work on the directional gyro and the two
// course settings without an HSI, on the HSI's two courses with one.
TEST_F(ConsolePanel, EachKnobTurnsItsOwnSettingEachWay)
{
  enum field { RADALT_BUG, ADF_CARD, HEADING_BUG, BARO, DG_DRIFT, COURSE_1, COURSE_2, FIELDS };
  float* const fields[FIELDS] = {&nav.radalt_bug_ft, &nav.CARD_mag[2], &nav.hdg_hold_mag, &nav.baro_setting_HG,
                                 &flt[0].dg_drift[0], &nav.OBS_mag[0],  &nav.OBS_mag[1]};
  const float start[FIELDS] = {1000.0f, 100.0f, 150.0f, 29.92f, 10.0f, 120.0f, 240.0f};
  const struct {
    int operand, radalt, hsi;
    field moved;
    float slow, fast;  // the change for 0xF8
  } cases[] = {
      {0, 1, 0, RADALT_BUG, -5.0f, -10.0f}, {0, 0, 0, ADF_CARD, 1.0f, 2.0f},     {2, 0, 0, HEADING_BUG, -1.0f, -3.0f},
      {3, 0, 0, BARO, -0.005f, -0.01f},     {1, 0, 0, DG_DRIFT, 1.0f, 2.0f},     {1, 0, 1, COURSE_1, -1.0f, -2.0f},
      {4, 0, 0, COURSE_1, 1.0f, 2.0f},      {4, 0, 1, COURSE_2, -1.0f, -2.0f},   {5, 0, 0, COURSE_2, 1.0f, 2.0f},
      {5, 0, 1, COURSE_2, -1.0f, -2.0f},
  };
  for (const auto& c : cases) {
    for (const uchar code : {uchar{0xF8}, uchar{0xE8}})
      for (const bool fast : {false, true}) {
        SCOPED_TRACE("code " + std::to_string(code) + " operand " + std::to_string(c.operand) +
                     (fast ? " fast" : " slow") + (c.radalt ? ", radio altimeter" : "") + (c.hsi ? ", HSI" : ""));
        veh[0].has_radalt = c.radalt, veh[0].has_hsi = c.hsi;
        for (int f = 0; f < FIELDS; ++f) *fields[f] = start[f];
        decode({code, static_cast<uchar>(c.operand | (fast ? 0x10 : 0))});
        const float step = (fast ? c.fast : c.slow) * (code == 0xF8 ? 1.0f : -1.0f);
        for (int f = 0; f < FIELDS; ++f)
          EXPECT_NEAR(*fields[f], start[f] + (f == c.moved ? step : 0.0f), 1e-4f) << "setting " << f;
      }
  }
}

// Every code with every operand, every unit fitted: nothing the console sends
// ends the program, and what it sets stays within its range. The debounced
// actions (new flights, windows) are held off by a clock that stands still.
TEST_F(ConsolePanel, EveryMessageKeepsItsSettingsInRange)
{
  const app_hooks_struct saved_hooks = app_hooks;
  app_hooks.handlekey = [](int, int) {};
  app_hooks.handlemenu = [](int) {};
  evt_svc.update_dashbool = [](int, int) {};
  mnw.eq_pfc_yoke = mnw.eq_pfc_pedals = mnw.eq_pfc_centercon = mnw.eq_ped_wibrk = 1;
  veh[0].has_radalt = 1;
  for (int layout : {4, 11, 12}) {
    SCOPED_TRACE(layout);
    mnw.eq_pfc_throt = layout;
    UTIL_cirrus_bytes(0xF0, 0);  // the one accepted action
    for (int c = 0; c < 256; ++c)
      for (int op = 0; op < 256; ++op) UTIL_cirrus_bytes(static_cast<uchar>(c), static_cast<uchar>(op));
    for (int k = 0; k < 6; ++k) {
      EXPECT_GE(flt_dat[k], 0.0f) << k;
      EXPECT_LE(flt_dat[k], 1.0f) << k;
    }
    EXPECT_GE(nav.radalt_bug_ft, 0.0f);
    EXPECT_LE(nav.radalt_bug_ft, 2500.0f);
    EXPECT_GE(nav.baro_setting_HG, 0.0f);
    EXPECT_LE(nav.baro_setting_HG, 35.0f);
    EXPECT_GE(nav.NfreqSTDBY[2], 0);
    EXPECT_LE(nav.NfreqSTDBY[2], 999);
    EXPECT_GE(nav.hdg_hold_mag, 0.0f);
    EXPECT_LE(nav.hdg_hold_mag, 360.0f);
    EXPECT_TRUE(stg.fuel_tank_sel == 0 || stg.fuel_tank_sel == 1 || stg.fuel_tank_sel == 2 || stg.fuel_tank_sel == 4);
    EXPECT_GE(stg.tran_mode, 0);
    EXPECT_LE(stg.tran_mode, 4);
    for (float b : {flt[0].l_brake_add, flt[0].r_brake_add}) {
      EXPECT_GE(b, 0.0f);
      EXPECT_LE(b, 1.0f);
    }
    for (int e = 0; e < 2; ++e) {
      EXPECT_GE(flt[0].CONT_ignition[e], 0);
      EXPECT_LE(flt[0].CONT_ignition[e], 3);
    }
  }
  EXPECT_TRUE(alerts.alerts().empty());
  app_hooks = saved_hooks;
}
