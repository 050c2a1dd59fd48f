// The simulation records a drawing must leave alone, as byte images, and a
// cockpit set off every value its instruments hold their settings to: for
// the checks that drawing either panel only reads.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "autopilot.h"
#include "autopilot_local.h"

struct record_image {
  const char* name;
  std::vector<unsigned char> bytes;
};

template <typename T>
inline record_image image_of(const char* name, const T& r)
{
  record_image b{name, std::vector<unsigned char>(sizeof(T))};
  std::memcpy(b.bytes.data(), &r, sizeof(T));
  return b;
}

// The records the flight and world steps read.
inline std::vector<record_image> records_now()
{
  std::vector<record_image> v;
  v.push_back(image_of("flt", flt));
  v.push_back(image_of("env", env));
  v.push_back(image_of("atm", atm));
  v.push_back(image_of("nav", nav));
  v.push_back(image_of("stg", stg));
  v.push_back(image_of("autopilot kept", apk));
  v.push_back(image_of("autopilot frame", apf));
  v.push_back(image_of("weapons", veh[0].wpn));
  return v;
}

// "" when equal, else the record and byte of the first difference.
inline std::string first_changed(const std::vector<record_image>& a, const std::vector<record_image>& b)
{
  for (size_t k = 0; k < a.size(); ++k) {
    if (a[k].bytes == b[k].bytes) continue;
    size_t i = 0;
    while (a[k].bytes[i] == b[k].bytes[i]) ++i;
    return std::string(a[k].name) + " from byte " + std::to_string(i);
  }
  return "";
}

// A piston engine and a turbine, powered, every radio on, 300 m up at
// 60 m/s; every setting an instrument holds to its range or grid set off
// it: both keys one turn from off (the turbine's key has no such position),
// the autopilot's holds off their grids, the course, card and baro knobs,
// the horizon's adjustment, the decision height, the selectors, the
// transponder's mode and code and the cabin's settings past their ranges; a
// NAV receiver silent, a three-entry plan on the GPS and the lateral
// navigation armed, the head-up display and the traffic display on; the
// speed brake between its stops and each engine's throttle its own, with
// thrust vectoring fitted, which ties the throttles to a lever (the caller
// puts veh[0].vect_EQ back).
inline void off_normal_cockpit()
{
  flt[0].sbrk_rqst = 0.3f;
  flt[0].CONT_thro_ref[0] = 0.31f, flt[0].CONT_thro_ref[1] = 0.62f;
  veh[0].vect_EQ = 1;
  stg.battery = stg.avionics = 1;
  stg.inverter[0] = stg.inverter[1] = 1;
  for (float& v : flt[0].ENGN_bat_volt) v = 1.0f;
  for (int& p : nav.power) p = 1;
  flt[0].y_agl_mtr = 300.0f, flt[0].V_msc = 60.0f;
  flt[0].CONT_ignition[0] = flt[0].CONT_ignition[1] = 1;
  nav.hdg_hold_mag = 123.4f, nav.alt_hold_ft_dial = 3456.7f, nav.vvi_hold_fpm = -543.2f;
  nav.asi_hold_kts_mac = 151.3f, nav.km_is_mach = 0;
  nav.OBS_mag[0] = 400.0f, nav.OBS_mag[1] = -30.0f, nav.OBS_mag[4] = 725.0f;
  nav.CARD_mag[2] = 370.0f, nav.CARD_mag[3] = -10.0f, flt[0].dg_drift[0] = -20.0f;
  nav.baro_setting_HG = 40.0f, nav.ah_adjust = 9.0f, nav.radalt_bug_ft = 2600.0f;
  nav.HSIsel = nav.RMIsel = 7, nav.map_range_sel = 9, nav.mode_fdir = 5, nav.map_mode = 9;
  nav.EFIS_1_sel = nav.EFIS_2_sel = 6, nav.map_mode_is_HSI = 3;
  stg.auto_brake_lvl = 9, stg.feather_mode = 4, stg.bleed_air_on = 3;
  stg.fuel_tank_xfr = 6, stg.fire_mode = 8, stg.fire_rate = 3, stg.fuel_tank_sel = 7;
  stg.tran_mode = 7, nav.transponder = 8989;
  stg.cabin_alt_set_ft = 14000.0f, stg.cabin_vvi_set_fpm = 3000.0f;
  nav.nav_type[0] = 0;
  for (int k = 0; k < 3; ++k) {
    nav.fms_type[k] = 13, nav.fms_index[k] = k;
    nav.fms_lat[k] = 34.1f + 0.01f * static_cast<float>(k), nav.fms_lon[k] = -117.2f;
  }
  nav.fms_next_index = nav.fms_disp_index = 0;
  nav.gps_type = 13, nav.gps_use_index = 0;
  nav.mode_hnav = AP_HNAV_ARMED;
  stg.HUD_on = 1, nav.EFIS_tcas = 1;
}
