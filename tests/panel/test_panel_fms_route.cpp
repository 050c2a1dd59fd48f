// The flight plan's route step: passing an entry on a scripted track, the
// flat and great-circle leg measures and their blend, the time en route, the
// altitude handed to the altitude hold, the end of the plan, and the step run
// once a pulse however many computers the panel holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV_coords.h"
#include "p_gps.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_levers.h"
#include "p_record.h"
#include "p_step.h"
#include "p_update.h"
#include "panel_fixture.h"

namespace {

constexpr double NM_M = 1852.0;
constexpr double LAT0 = 47.5, LON0 = -122.3;

// A north and an east offset in nautical miles from (LAT0, LON0), in degrees.
double lat_at(double north_nm) { return LAT0 + north_nm / 60.0; }
double lon_at(double east_nm) { return LON0 + east_nm / (60.0 * std::cos(LAT0 * M_PI / 180.0)); }

class PanelFmsRoute : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    MACIBM_set_units();
    kept_env = env;
    kept_rad = con.planet_rad;
    con.planet_rad = 6378145.0f;
    env.planet = 0, env.lat_sou = 47.0f, env.lon_wes = -123.0f, env.mag_var = 0.0f;
    set_engines({0});
    battery_power(true);
    flt[0].fail_stat[44] = 0;
    stg.avionics = 1;
    mnw.puff1 = 0;
    mouse_away();
    PANEL_frame_step = 1;
    nav = nav_struct{};
    FMS_reset_state();
    here(0, 0);
    flt[0].psi = 0.0f;
    flt[0].V_msc = 100.0f;
    PANEL_rec_start(0);
  }
  void TearDown() override
  {
    FMS_reset_state();
    env = kept_env;
    con.planet_rad = kept_rad;
    PanelTest::TearDown();
  }

  static void here(double north_nm, double east_nm) { flt[0].dob_lat = lat_at(north_nm), flt[0].dob_lon = lon_at(east_nm); }
  static void entry(int e, double lat, double lon, const char* alt = "")
  {
    nav.fms_type[e] = 13;
    std::snprintf(nav.fms_idstr[e], FMS_ID_DIM, "E%d", e);
    std::snprintf(nav.fms_altstr[e], FMS_ALT_DIM, "%s", alt);
    nav.fms_lat[e] = static_cast<float>(lat), nav.fms_lon[e] = static_cast<float>(lon);
  }
  // One frame with the computer in slot 0, on a pulse or not: the cockpit
  // step, then the computer drawn.
  static void frame(bool pulse)
  {
    mnw.puff1 = pulse ? 1 : 0;
    veh[0].ins_type[0] = 374, veh[0].ins_size[0] = 1.0f;
    PANEL_cockpit_step();
    ins_index = 0, ins_type = 374, ins_size = 1.0f;
    update_FMS();
    mnw.puff1 = 0;
  }

  // Flies north along a track east_nm abeam of an entry at (LAT0, LON0) from 20
  // nm south to 20 nm north, four frames a second with a pulse each second;
  // the north offset of the aircraft when the entry was passed, or NAN.
  static double fly_past(double east_nm)
  {
    entry(0, LAT0, LON0);
    entry(1, lat_at(200.0), LON0);  // the plan goes on beyond it
    const double speed_nm_s = 190.0 / 3600.0;
    for (double t = 0.0; t < 40.0 / speed_nm_s; t += 0.25) {
      const double north = -20.0 + t * speed_nm_s;
      flt[0].dob_lat = lat_at(north), flt[0].dob_lon = lon_at(east_nm);
      frame(std::fmod(t, 1.0) == 0.0);
      if (nav.fms_next_index == 1) return north;
    }
    return NAN;
  }


  env_struct kept_env{};
  float kept_rad = 0.0f;
};

TEST_F(PanelFmsRoute, EntryIsPassedOnlyCloseByAndBehind)
{
  flt[0].V_msc = 190.0f * 1852.0f / 3600.0f;
  const double north = fly_past(0.0);
  ASSERT_FALSE(std::isnan(north));
  EXPECT_GT(north, 0.0);  // behind the aircraft
  EXPECT_LT(north, 0.1);  // at the first pulse past it
  EXPECT_EQ(nav.fms_disp_index, 1) << "the page follows the active entry";

  nav = nav_struct{};
  FMS_reset_state();
  EXPECT_TRUE(std::isnan(fly_past(12.0)));

  nav = nav_struct{};
  FMS_reset_state();
  const double near = fly_past(9.0);
  ASSERT_FALSE(std::isnan(near));
  EXPECT_GT(near, 0.0);
}

// The local projection of the region and the great circle, measured here
// independently of the step.
double flat_nm(double lat1, double lon1, double lat2, double lon2)
{
  double x1, y1, z1, x2, y2, z2;
  xdob_xyz_with_latlonel(&x1, &y1, &z1, lat1, lon1, 0.0);
  xdob_xyz_with_latlonel(&x2, &y2, &z2, lat2, lon2, 0.0);
  return std::hypot(x2 - x1, z2 - z1) / NM_M;
}
double round_nm(double lat1, double lon1, double lat2, double lon2)
{
  const double r = M_PI / 180.0;
  const double c = std::sin(lat1 * r) * std::sin(lat2 * r) + std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon1 - lon2) * r);
  return std::acos(std::min(1.0, c)) / r * 60.0;
}

TEST_F(PanelFmsRoute, LegsBlendFlatAndGreatCircleMeasures)
{
  // Far from the region's origin the projection stretches, so the two
  // measures differ by more than the tolerance.
  env.lat_sou = 30.0f, env.lon_wes = -140.0f;
  struct leg_case {
    double nm;
    double flat_share;  // 1 flat, 0 great circle
  };
  const leg_case cases[] = {{5.0, 1.0}, {30.0, 0.0}};
  for (const leg_case& c : cases) {
    nav = nav_struct{};
    FMS_reset_state();
    const double lat2 = lat_at(0.0), lon2 = lon_at(c.nm);
    entry(0, lat2, lon2);
    FMS_route_step();
    const double f = flat_nm(flt[0].dob_lat, flt[0].dob_lon, lat2, lon2), g = round_nm(flt[0].dob_lat, flt[0].dob_lon, lat2, lon2);
    ASSERT_GT(std::fabs(f - g), 0.02 * c.nm / 5.0) << c.nm;
    EXPECT_NEAR(FMS_dis_to_go_nm, c.flat_share * f + (1.0 - c.flat_share) * g, 0.005 * c.nm) << c.nm;
  }
  // A leg whose mean measure is 15 nm takes their mean.
  nav = nav_struct{};
  FMS_reset_state();
  double east = 15.0;
  for (int k = 0; k < 20; ++k) {  // the east offset whose mean measure is 15 nm
    const double m = 0.5 * (flat_nm(flt[0].dob_lat, flt[0].dob_lon, LAT0, lon_at(east)) +
                            round_nm(flt[0].dob_lat, flt[0].dob_lon, LAT0, lon_at(east)));
    east *= 15.0 / m;
  }
  entry(0, LAT0, lon_at(east));
  FMS_route_step();
  const double f = flat_nm(flt[0].dob_lat, flt[0].dob_lon, LAT0, lon_at(east));
  const double g = round_nm(flt[0].dob_lat, flt[0].dob_lon, LAT0, lon_at(east));
  EXPECT_NEAR(FMS_dis_to_go_nm, 0.5 * (f + g), 0.01);
}

TEST_F(PanelFmsRoute, DistanceAndTimeToTheDisplayedEntry)
{
  for (int e = 0; e < 4; ++e) entry(e, lat_at(10.0 * (e + 1)), LON0);
  flt[0].V_msc = 100.0f * 1852.0f / 3600.0f;  // 100 kt
  FMS_route_step();
  EXPECT_EQ(nav.fms_disp_index, 0);
  nav.fms_disp_index = 2;
  FMS_route_step();
  EXPECT_NEAR(FMS_dis_to_go_nm, 30.0, 0.2);
  EXPECT_EQ(FMS_ete_hrs, 0);
  EXPECT_NEAR(FMS_ete_min, 18, 1);

  flt[0].V_msc = 0.0f;
  FMS_route_step();
  EXPECT_EQ(FMS_ete_hrs, 99);
  EXPECT_EQ(FMS_ete_min, 59);

  // A displayed entry before the active one.
  flt[0].V_msc = 50.0f;
  nav.fms_next_index = 3;
  FMS_route_step();  // the page jumps to the new active entry
  nav.fms_disp_index = 1;
  FMS_route_step();
  EXPECT_EQ(FMS_dis_to_go_nm, 0.0f);
  EXPECT_EQ(FMS_ete_hrs * 60 + FMS_ete_min, 0);
}

TEST_F(PanelFmsRoute, PassingHandsTheNextEntryAndItsAltitudeOn)
{
  struct alt_case {
    const char* text;
    int hsi, hnav;
    float expect;
  };
  const alt_case cases[] = {
      {"12000", 2, 19, 12000.0f}, {"", 2, 19, 3000.0f}, {"12000", 1, 19, 3000.0f}, {"12000", 2, 18, 3000.0f},
      {"1A000", 2, 19, 3000.0f},
  };
  for (const alt_case& c : cases) {
    nav = nav_struct{};
    FMS_reset_state();
    nav.HSIsel = c.hsi, nav.mode_hnav = c.hnav;
    nav.alt_hold_ft_dial = nav.alt_hold_ft_use = 3000.0f;
    entry(0, lat_at(-1.0), LON0);  // a mile behind
    entry(1, lat_at(50.0), LON0, c.text);
    FMS_route_step();
    EXPECT_EQ(nav.fms_next_index, 1) << c.text;
    EXPECT_STREQ(nav.nav_id[4], "E1");
    EXPECT_EQ(nav.gps_type, 13);
    EXPECT_EQ(nav.alt_hold_ft_dial, c.expect) << c.text << " " << c.hsi << " " << c.hnav;
    EXPECT_EQ(nav.alt_hold_ft_use, c.expect) << c.text;
  }
}

TEST_F(PanelFmsRoute, PassingEntry98EndsThePlan)
{
  entry(98, lat_at(-1.0), LON0);
  entry(99, lat_at(5.0), LON0);
  nav.fms_next_index = 98;
  FMS_route_step();
  EXPECT_EQ(nav.fms_next_index, 99);
  EXPECT_EQ(nav.fms_disp_index, 99);
  FMS_route_step();
  EXPECT_EQ(FMS_dis_to_go_nm, 0.0f);
  EXPECT_EQ(nav.fms_next_index, 99);
}

// Passing goes on to the next entry that has a place; with none left the
// last entry stays active and the GPS destination.
TEST_F(PanelFmsRoute, PassingSkipsEntriesWithoutAPlaceAndHoldsTheLast)
{
  struct row {
    const char* what;
    int ahead;   // the entry placed 50 nm ahead, -1 for none
    int active;  // after the step
  } rows[] = {{"next entry", 1, 1}, {"past an empty entry", 2, 2}, {"past two", 3, 3}, {"none left", -1, 0}};
  for (const row& c : rows) {
    nav = nav_struct{};
    FMS_reset_state();
    entry(0, lat_at(-1.0), LON0);  // a mile behind
    if (c.ahead > 0) entry(c.ahead, lat_at(50.0), LON0);
    for (int e = 1; e < c.ahead; ++e) nav.fms_type[e] = 13;  // kinds without a place
    get_targ_for_index(0);
    FMS_route_step();
    EXPECT_EQ(nav.fms_next_index, c.active) << c.what;
    EXPECT_EQ(nav.fms_disp_index, c.active) << c.what;
    EXPECT_EQ(nav.gps_type, 13) << c.what;
    EXPECT_EQ(nav.nav_id[4], "E" + std::to_string(c.active)) << c.what;
  }
}

TEST_F(PanelFmsRoute, TwoComputersStepThePlanOncePerPulseInTheCockpitStepOnly)
{
  // Entry 0 a mile behind; entry 1 lies ahead of the leg from entry 0 but
  // behind the aircraft, so a second step in the same pulse would pass it.
  entry(0, lat_at(-1.0), LON0);
  entry(1, lat_at(-0.5), lon_at(2.0));
  entry(2, lat_at(100.0), LON0);  // the plan goes on beyond both
  PANEL_handlers = real_handlers;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_type[i] = -1;
  veh[0].ins_type[3] = 374, veh[0].ins_type[7] = 390;
  mnw.puff1 = 1;
  // The panel drawn, on a pulse and twice, passes nothing: the step does.
  APPLICATION_update_panel();
  APPLICATION_update_panel();
  EXPECT_EQ(nav.fms_next_index, 0);
  PANEL_cockpit_step();
  EXPECT_EQ(nav.fms_next_index, 1);
  mnw.puff1 = 0;
  PANEL_cockpit_step();
  EXPECT_EQ(nav.fms_next_index, 1);
  mnw.puff1 = 1;
  PANEL_cockpit_step();
  EXPECT_EQ(nav.fms_next_index, 2);
  // Without a computer on the panel the plan is not stepped.
  veh[0].ins_type[3] = veh[0].ins_type[7] = -1;
  PANEL_cockpit_step();
  EXPECT_EQ(nav.fms_next_index, 2);
}

}  // namespace
