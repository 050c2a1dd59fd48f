// A small region for the controller's answers: three airports (a field with a
// tower, a second field farther south and a heliport), an ILS, a localizer and
// a precision radar aid at the first field, the user powered up with the call
// sign Skylark N123AB, and the simulator's hooks connected, so the aural step
// calls the controller and the landing signal officer as in the program.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "DO_ATC.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "SIM_MAIN_hooks.h"
#include "SIM_MAIN_records.h"
#include "integ_acf_aural.h"
#include "integ_acf_local.h"
#include "plat_rand.h"
#include "test_support.h"

class AtcRegion : public ::testing::Test {
protected:
  static constexpr double NM = 1852.0;
  static constexpr double FT = 0.3048;
  static constexpr double PI = 3.14159265358979323846;

  // The records started in the install folder the test works in.
  virtual void start_records() { start_records_in(dir_.folder()); }

  void SetUp() override
  {
    start_records();
    con.fttomtrs = static_cast<float>(FT);
    con.mtrstoft = static_cast<float>(1.0 / FT);
    con.nmtomtrs = static_cast<float>(NM);
    con.mtrstonm = static_cast<float>(1.0 / NM);
    con.ktstomsc = 0.5144f;
    con.msctokts = 1.0f / 0.5144f;
    con.degtorad = static_cast<float>(PI / 180.0);
    con.radtodeg = static_cast<float>(180.0 / PI);
    con.pasto_hg = 29.92f / 101325.0f;
    con.sl_P_pas = 101325.0f;
    con.planet_rad = 6378145.0f;
    con.metric_press = 0;
    env.planet = 0;
    env.lat_sou = 39.0f;
    env.lon_wes = -106.0f;
    env.lo_x = env.lo_z = -400000.0f;
    env.hi_x = env.hi_z = 400000.0f;
    env.mag_var = 0.0f;
    atm = atm_struct{};
    atm.vis_rep = 10.0f * static_cast<float>(NM);
    atm.set_wind_dir_mag[0] = 270.0f;
    atm.set_wind_spd_kts[0] = 12.0f;
    mnw.totl_time = 0.0f;
    mnw.real_time = 0.0f;
    stl.verbal_timeout = 0.0f;
    stl.verbal_string.clear();

    vec_apt = {airport("Southport", 39.8f, 1), airport("Northfield", 40.0f, 1), airport("Hillpad", 40.1f, 17)};
    apt_lcl_to_wrl[0] = 0;
    apt_lcl_to_wrl[1] = 1;
    apt_lcl_to_wrl[2] = 2;
    apt_lcl_max = 2;
    vec_nav = {navaid("ILS 36", 4, 0.0f), navaid("LOC 27", 5, 1270.0f, 40.5f), navaid("PAR 36 North", 6, 0.0f)};
    std::strcpy(atc.callsign_for_us, "Skylark");
    std::strcpy(veh[0].tailnum, "N123AB");

    // Avionics powered for the aural step.
    stg.avionics = 1;
    stg.battery = 1;
    veh[0].num_engines = 1;
    flt[0].ENGN_bat_volt[0] = 24.0f;
    flt[0].AV_sig_kts = 120.0f;
    SIM_connect_world_hooks();
  }
  void TearDown() override
  {
    aural_hooks = {};
    vec_apt.clear();
    vec_nav.clear();
    apt_lcl_max = 0;
    atc = atc_struct{};
    fpl = fpl_struct{};
    zero_record(veh[0]);
    zero_record(veh[1]);
    zero_record(flt[0]);
    zero_record(flt[1]);
    stl.verbal_string.clear();
    stl.verbal_timeout = 0.0f;
    crt_srand(1);
  }

  static vec_apt_struct airport(const char* name, float lat, int type)
  {
    vec_apt_struct a{};
    a.apt_name = name;
    a.apt_type = type;
    a.h = static_cast<float>(1000.0 * FT);
    a.atc_twr = 1;
    a.inreg = 1;
    vec_rwy_struct r{};
    std::memcpy(r.num_str, "36", 2);
    r.psi_true = 0.0f;
    r.len = 2000.0f;
    r.lat = lat;
    r.lon = -105.0f;
    a.rwy.push_back(r);
    return a;
  }
  static vec_nav_struct navaid(const char* name, int type, float course, float lat = 40.0f)
  {
    vec_nav_struct n{};
    n.nav_name = name;
    n.type = type;
    n.lat = lat;
    n.lon = -105.0f;
    n.h = static_cast<float>(1000.0 * FT);
    n.psi_true = course;
    return n;
  }
  // The local position of a point of the database.
  static void local(double lat, double lon, double ele, double* x, double* z)
  {
    double y = 0.0;
    xdob_xyz_with_latlonel(x, &y, z, lat, lon, ele);
  }
  // Puts the user east_nm east and north_nm north of the field's runway (and
  // its ILS and precision radar aids; of the localizer with lat 40.5), at
  // alt_ft above sea level, level.
  static void place(double east_nm, double north_nm, double alt_ft, float lat = 40.0f)
  {
    double x = 0.0, z = 0.0;
    local(lat, -105.0f, static_cast<float>(1000.0 * FT), &x, &z);
    flt[0].dob_x = x + east_nm * NM;
    flt[0].dob_z = z - north_nm * NM;
    at_altitude(alt_ft);
  }
  static void at_altitude(double alt_ft)
  {
    flt[0].dob_ele = alt_ft * FT;
    flt[0].dob_y = flt[0].dob_ele;
    flt[0].terrain_y_cg = 0.0f;
  }
  // One frame of the aural step at simulated second t, with the per-second
  // calls due.
  static void second(float t)
  {
    mnw.totl_time = t;
    mnw.real_time = t;
    mnw.puff1 = 1;
    mnw.puff02 = 0;
    cockpit_aural_step();
    mnw.puff1 = 0;
  }
  static std::vector<int> draws(unsigned seed, int n)
  {
    crt_srand(seed);
    std::vector<int> r;
    for (int i = 0; i < n; ++i) r.push_back(crt_rand());
    crt_srand(seed);
    return r;
  }

  const std::string us = "Skylark one two three alpha bravo ";
  TempDir dir_;
};
