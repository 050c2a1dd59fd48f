// Flight starts at an airport: where the aircraft stands or flies, what its
// engines and systems are doing, and the selections that cannot be met.
#include <gtest/gtest.h>

#include <cmath>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITFLT.h"
#include "SIM_MAIN_records.h"
#include "integ_wrl.h"
#include "start_fixture.h"

namespace {

double deg(double d) { return d * 3.14159265358979 / 180.0; }

class AirportStart : public StartTest {};

// Standing on the runway 10 m inside the end it starts from, facing along
// it, on the gear at the airport's elevation whatever the grid holds.
TEST_F(AirportStart, RunwayStartStandsInsideTheEndFacingAlong)
{
  const vec_rwy_struct r = vec_apt[0].rwy[0];
  for (int backwards : {0, 1}) {
    SCOPED_TRACE(backwards);
    msc.backwards = backwards;
    init_flt_0(START_AIRPORT, START_RUNWAY);
    const flt_struct& f = flt[0];
    const float psi = (backwards ? 250.0f : 70.0f) + z_north_os(r.lat, r.lon);
    EXPECT_NEAR(f.psi, psi, 1e-3);
    double cx, cy, cz;
    xyz_at(r.lat, r.lon, APT_H + veh[0].h_eqlbm, &cx, &cy, &cz);
    const double back = (r.len - 20.0) * 0.5;
    EXPECT_NEAR(f.dob_x, cx - back * std::sin(deg(psi)), 0.05);
    EXPECT_NEAR(f.dob_z, cz + back * std::cos(deg(psi)), 0.05);
    EXPECT_NEAR(f.dob_ele, APT_H + veh[0].h_eqlbm, 0.01);
    EXPECT_EQ(f.V_msc, 0.0f);
    EXPECT_EQ(f.vx, 0.0f);
    EXPECT_EQ(f.the, veh[0].the_eqlbm);
    EXPECT_EQ(env.over_obs, 1);
    EXPECT_EQ(f.parkbrake, 1.0f);
    EXPECT_EQ(f.gear_handle, 1);
    // The compass card at rest on the magnetic heading, not swinging in
    // from north.
    const double mag = std::fmod(psi + WRL_mag_var_at(r.lat, r.lon) + 720.0, 360.0);
    EXPECT_NEAR(f.com_ind_mag, mag, 0.01);
  }
}

TEST_F(AirportStart, ApproachStartsFlyInOnTheGlidePath)
{
  const vec_rwy_struct r = vec_apt[0].rwy[0];
  struct Case {
    int where, engines;
    double nm, glide_deg;
  } cases[] = {{START_APPR_3NM, 4, 3, 3}, {START_APPR_10NM, 4, 10, 3}, {START_APPR_3NM, 0, 3, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where * 10 + c.engines);
    veh[0].num_engines = c.engines;
    init_flt_0(START_AIRPORT, c.where);
    const flt_struct& f = flt[0];
    const float psi = 70.0f + z_north_os(r.lat, r.lon);
    double cx, cy, cz;
    xyz_at(r.lat, r.lon, APT_H + veh[0].h_eqlbm, &cx, &cy, &cz);
    const double out = (r.len - 20.0) * 0.5 + c.nm * 1852.0;
    EXPECT_NEAR(f.dob_x, cx - out * std::sin(deg(psi)), 0.5);
    EXPECT_NEAR(f.dob_z, cz + out * std::cos(deg(psi)), 0.5);
    EXPECT_NEAR(f.dob_y - cy, c.nm * 1852.0 * std::sin(deg(c.glide_deg)), 0.5);
    EXPECT_NEAR(f.V_msc, veh[0].V_ref_ms, 1e-3 * veh[0].V_ref_ms);
    EXPECT_NEAR(f.vx, f.V_msc * std::sin(deg(psi)), 1e-2);
    EXPECT_EQ(f.the, 0.0f);
    EXPECT_EQ(f.parkbrake, 0.0f);
    EXPECT_EQ(f.flap_rat, 0.5f);
    EXPECT_EQ(f.flap_rqst, 0.5f);
    EXPECT_EQ(f.gear_handle, veh[0].gear_retract ? 0 : 1);
    for (int e = 0; e < 8; e++) {
      EXPECT_EQ(f.CONT_thro_ref[e], 0.75f);
      EXPECT_FLOAT_EQ(f.ENGN_N1_[e], 87.5f);
      EXPECT_EQ(f.ENGN_burning_fuel[e], 1);
      EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[e], (veh[0].min_pitch[e] + veh[0].max_pitch[e]) * 0.5f);
    }
  }
  // 3 nm out on the 3-degree path is about 291 m above the runway end.
  EXPECT_NEAR(3 * 1852.0 * std::sin(deg(3)), 291.0, 0.5);
}

// An aircraft without flaps (a sailplane) has none to lower on the way in:
// after every start kind its flaps read up, where the actuators, which never
// move flaps it does not have, keep them for the rest of the flight.
TEST_F(AirportStart, AnAircraftWithoutFlapsStartsEveryWayWithThemUp)
{
  veh[0].flapEQ = 0;
  veh[0].flap_detents = 0;
  for (int where : {START_RUNWAY, START_RAMP, START_APPR_3NM, START_APPR_10NM}) {
    SCOPED_TRACE(where);
    init_flt_0(START_AIRPORT, where);
    EXPECT_EQ(flt[0].flap_rat, 0.0f);
    EXPECT_EQ(flt[0].flap_rqst, 0.0f);
  }
  veh[0].flapEQ = 1;
  veh[0].flap_detents = 3;
  init_flt_0(START_AIRPORT, START_APPR_3NM);
  EXPECT_EQ(flt[0].flap_rat, 0.5f) << "an aircraft with flaps comes in with half of them";
}

// A cold ramp start: brakes set, engines stopped, switches the panel carries
// off; with engines running the same start idles.
TEST_F(AirportStart, RampStartMatchesTheColdAndIdleEngineTables)
{
  veh[0].has_igniter = 1;
  veh[0].has_mixture = 1;
  veh[0].has_navlites = 1;
  veh[0].max_OILT = 120.0f;
  stg.battery_EQ = 1;
  stg.generator_EQ = 1;
  for (int running : {0, 1}) {
    SCOPED_TRACE(running);
    stg.start_running = running;
    init_flt_0(START_AIRPORT, START_RAMP);
    const flt_struct& f = flt[0];
    EXPECT_EQ(f.psi, 215.5f) << "the stored heading, with no north correction";
    EXPECT_EQ(f.V_msc, 0.0f);
    EXPECT_EQ(f.parkbrake, 1.0f);
    EXPECT_EQ(f.gear_handle, 1);
    EXPECT_EQ(stg.battery, running);
    EXPECT_EQ(stg.avionics, 1) << "a switch the panel lacks is always on";
    EXPECT_EQ(stg.HUD_on, running);
    EXPECT_EQ(stg.yaw_damper_on, running);
    EXPECT_EQ(stg.tran_mode, running ? 3 : 0);
    EXPECT_EQ(f.nav_lite, running);
    EXPECT_EQ(f.gyro_spin[0], static_cast<float>(running));
    for (int e = 0; e < 8; e++) {
      EXPECT_EQ(f.CONT_thro_ref[e], 0.0f);
      EXPECT_EQ(f.ENGN_burning_fuel[e], running);
      EXPECT_EQ(f.CONT_ignition[e], running ? 3 : 0);
      EXPECT_EQ(stg.igniter[e], running);
      EXPECT_EQ(stg.generator[e], running);
      EXPECT_EQ(f.CONT_mixt[e], static_cast<float>(running));
      EXPECT_EQ(f.ENGN_N1_[e], running ? 50.0f : 0.0f);
      EXPECT_EQ(f.ENGN_OILT[e], running ? 60.0f : 0.0f);
      EXPECT_EQ(f.ENGN_tacrad[e], running ? veh[0].RSC_idlespeed_ENGN : 0.0f);
      EXPECT_EQ(f.POINT_pitch_deg_ref[e], veh[0].min_pitch[e]);
      EXPECT_EQ(f.CONT_cowl[e], 0.5f);
    }
  }
}

TEST_F(AirportStart, RecordsOfTheLastFlightAreReset)
{
  std::strcpy(fpl.dep_id_str, "KXYZ");
  fpl.onfile = 1;
  atc.menu_up = 1;
  scn.cont_inited[3][500] = 1;
  flt[0].fail_stat[12] = 6;
  nav.fms_type[40] = 2;
  init_flt_0(START_AIRPORT, START_RUNWAY);
  EXPECT_STREQ(atc.callsign_for_us, "Alpha");
  EXPECT_EQ(atc.menu_up, 0);
  EXPECT_EQ(fpl.onfile, 0);
  EXPECT_EQ(fpl.ifr, 1);
  EXPECT_STREQ(fpl.dep_id_str, "KMMM");
  EXPECT_STREQ(fpl.arr_id_str, "KMMM");
  EXPECT_EQ(scn.cont_inited[3][500], 0);
  EXPECT_EQ(flt[0].fail_stat[12], 0);
  EXPECT_EQ(nav.fms_type[40], 0);
  EXPECT_STREQ(nav.fms_idstr[40], "     ");
  EXPECT_EQ(flt[0].update_type, 0);
  EXPECT_EQ(nav.mode_hdng, 9);
  // The winch stands 2000 m ahead and both tow-line ends at the aircraft.
  const float s = std::sin(deg(flt[0].psi)), c = std::cos(deg(flt[0].psi));
  EXPECT_NEAR(stg.winxyz[0], flt[0].dob_x + 2000 * s, 0.05);
  EXPECT_NEAR(stg.winxyz[2], flt[0].dob_z - 2000 * c, 0.05);
  EXPECT_FLOAT_EQ(env.tow_line[1][1], static_cast<float>(flt[0].dob_y));
}

TEST_F(AirportStart, CallsignIsTheFileNameToTheFirstBlank)
{
  struct Case {
    const char* name;
    const char* callsign;
  } cases[] = {{"Alpha Bravo.acf", "Alpha"}, {"Zulu.acf", "Zulu"}, {"Ab", ""}, {"C 172 SP.acf", "C"}};
  for (const Case& c : cases) {
    std::strcpy(veh[0].name, c.name);
    init_flt_0(START_AIRPORT, START_RUNWAY);
    EXPECT_STREQ(atc.callsign_for_us, c.callsign) << c.name;
  }
}

// Local time from universal time by whole hours of longitude, halves away
// from zero.
TEST_F(AirportStart, LocalTimeFollowsTheLongitude)
{
  struct Case {
    double lon;
    float hours;
  } cases[] = {{7.4, 0}, {7.5, 1}, {-7.5, -1}, {-117.3, -8}};
  for (const Case& c : cases) {
    mnw.zulu_time = 36000.0f;
    mnw.sys_offset_hours = 0;
    flt[0].dob_lon = c.lon;
    INITFLT_state(START_AIRPORT, START_RUNWAY, GRID_Y);
    EXPECT_FLOAT_EQ(mnw.locl_time, 36000.0f + c.hours * 3600.0f) << c.lon;
  }
}

TEST_F(AirportStart, SelectionsOutOfRangeAreClamped)
{
  msc.loc_apt_wrl = -5;
  msc.lcl_rwy_ram = 99;
  init_flt_0(START_AIRPORT, START_RUNWAY);
  EXPECT_EQ(msc.loc_apt_wrl, 0);
  EXPECT_EQ(msc.lcl_rwy_ram, 1);
  EXPECT_NEAR(flt[0].psi, 160.0f + z_north_os(vec_apt[0].rwy[1].lat, vec_apt[0].rwy[1].lon), 1e-3);
}

// With nothing to clamp against, the start is made all the same with a line
// in "Error.out": no airport at all puts the aircraft at the region's centre;
// an airport without ramp starts gives its runway.
TEST_F(AirportStart, EmptyListsGiveADefaultStartAndAMessage)
{
  vec_apt[0].sta.clear();
  msc.lcl_rwy_ram = 3;
  init_flt_0(START_AIRPORT, START_RAMP);
  EXPECT_NE(error_log().find("has no ramp start location"), std::string::npos);
  EXPECT_NEAR(flt[0].psi, 160.0f + z_north_os(vec_apt[0].rwy[1].lat, vec_apt[0].rwy[1].lon), 1e-3);
  EXPECT_EQ(env.over_obs, 1);

  vec_apt.clear();
  init_flt_0(START_AIRPORT, START_RUNWAY);
  EXPECT_NE(error_log().find("airport database is empty"), std::string::npos);
  EXPECT_EQ(flt[0].dob_x, 0.0);
  EXPECT_EQ(flt[0].dob_z, 0.0);
  EXPECT_EQ(flt[0].dob_y, 0.0) << "above the ground: it keeps its height";
  EXPECT_EQ(msc.loc_apt_wrl, 0);
}

TEST_F(AirportStart, NearestRunwayOfASurface)
{
  // Only the second runway is grass; no dirt runway exists.
  init_flt_0(4200, 0);
  EXPECT_EQ(msc.lcl_rwy_ram, 1);
  msc.lcl_rwy_ram = 0;
  init_flt_0(4201, 0);
  EXPECT_EQ(msc.lcl_rwy_ram, 0) << "no runway of that surface: the selection stands";
}

TEST_F(AirportStart, StartAtAGivenPositionBelowGroundIsLifted)
{
  float lat, lon;
  latlon_at(5000.0, 7000.0, &lat, &lon);
  stg.cus_lat = lat;
  stg.cus_lon = lon;
  stg.cus_alt = -500.0f;
  stg.cus_psi = 33.0f;
  stg.cus_v = 80.0f;
  init_flt_0(START_GIVEN, 0);
  // 500 m below the datum the point lies a little nearer the planet's axis.
  EXPECT_NEAR(flt[0].dob_x, 5000.0, 2.0);
  EXPECT_NEAR(flt[0].dob_z, 7000.0, 2.0);
  EXPECT_NEAR(flt[0].dob_y, GRID_Y + veh[0].h_eqlbm, 0.01);
  EXPECT_EQ(flt[0].psi, 33.0f);
  EXPECT_EQ(flt[0].V_msc, 80.0f);
}

}  // namespace

namespace {

// Just above water (any corner of the cell wet) counts as in the air, so the
// engines run whatever the setting; over dry ground within 10 m it is on the
// ground with the engines as set.
TEST_F(AirportStart, OnTheGroundOnlyOverDryLand)
{
  stg.start_running = 0;
  struct Case {
    int landuse;
    float above;
    int on_ground;
  } cases[] = {{14, 3.0f, 0}, {15, 3.0f, 0}, {3, 3.0f, 1}, {3, 40.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.landuse * 100 + static_cast<int>(c.above));
    fill_grid(GRID_Y, c.landuse);
    flt[0].dob_y = GRID_Y + veh[0].h_eqlbm + c.above;
    flt[0].i = 200;
    flt[0].j = 200;
    INITFLT_state(START_GIVEN, 0, GRID_Y);
    EXPECT_EQ(flt[0].parkbrake, static_cast<float>(c.on_ground));
    EXPECT_EQ(flt[0].ENGN_burning_fuel[0], 1 - c.on_ground);
  }
}

}  // namespace

namespace {

// A gyroplane's free rotor (past its one engine, spun up on the ground by
// the pre-rotator): started on the ground it stands still, whether the
// engine runs or not; started in the air, over land or over water, it turns
// at its flight speed, as the air through its disc keeps it turning. A
// stopped rotor in the air would drop the aircraft.
TEST_F(AirportStart, FreeRotorTurnsAtItsFlightSpeedOnlyInTheAir)
{
  veh_struct& v = veh[0];
  v.num_engines = 1;
  v.num_thrustpoints = 2;
  v.prop_type[1] = 3;
  v.has_prerotate = 1;
  v.des_rpm_prp[1] = 36.7f;  // 350 rpm
  struct Case {
    int landuse;
    float above;
    int start_running;
    float rotor;  // rad/s
  } cases[] = {{3, 3.0f, 0, 0.0f}, {3, 3.0f, 1, 0.0f}, {3, 40.0f, 0, 36.7f}, {14, 3.0f, 1, 36.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.landuse * 1000 + static_cast<int>(c.above) * 10 + c.start_running);
    stg.start_running = c.start_running;
    fill_grid(GRID_Y, c.landuse);
    flt[0].dob_y = GRID_Y + v.h_eqlbm + c.above;
    flt[0].i = 200;
    flt[0].j = 200;
    flt[0].POINT_tac_rad[1] = 5.0f;
    INITFLT_state(START_GIVEN, 0, GRID_Y);
    EXPECT_EQ(flt[0].POINT_tac_rad[1], c.rotor);
  }
  // Without a pre-rotator the rotor is an engine's propeller, as before.
  v.has_prerotate = 0;
  INITFLT_state(START_GIVEN, 0, GRID_Y);
  EXPECT_NE(flt[0].POINT_tac_rad[1], 36.7f);
}

}  // namespace
