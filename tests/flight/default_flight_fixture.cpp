#include "default_flight_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "FLTCALC.h"
#include "FLTCALC_local.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "PROPEL.h"
#include "SURF_query.h"
#include "autopilot.h"
#include "cg.h"
#include "integ_acf.h"
#include "integ_acf_local.h"
#include "integ_wrl_local.h"
#include "test_ground_fixture.h"

namespace fs = std::filesystem;

namespace {

const std::string kPolars = std::string(ZN_TEST_SOURCE_DIR) + "/../../tools/contentgen/polars";

// The surface under the aircraft as a paved runway leaves it.
void paved_runway(double, double, double) { env.surf_tex = 160; }

}  // namespace

const cg_aircraft_struct& DF_type(const char* file)
{
  const size_t n = std::strlen(file);
  for (int k = 0; k < cg_aircraft_count; ++k) {
    const std::string rel = cg_aircraft[k].rel_path;
    if (rel.size() >= n && rel.compare(rel.size() - n, std::string::npos, file) == 0) return cg_aircraft[k];
  }
  throw std::runtime_error(std::string("no aircraft ") + file);
}

std::string DF_file(const cg_aircraft_struct& a)
{
  const std::string rel = a.rel_path;
  return rel.substr(rel.rfind(':') + 1);
}

std::string DF_test_name(const cg_aircraft_struct& a)
{
  std::string name = DF_file(a);
  name = name.substr(0, name.size() - 4);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

void DF_standard_air(float h_m)
{
  constexpr float T0 = 288.15f, P0 = 101325.0f, LAPSE = 0.0065f, G0 = 9.80665f, TROPOPAUSE = 11000.0f;
  constexpr float AIR_R = 287.053f, AIR_GAMMA = 1.4f;
  const float h = std::min(h_m, 20000.0f);
  const float T = T0 - LAPSE * std::min(h, TROPOPAUSE);
  float p = P0 * std::pow(T / T0, G0 / (AIR_R * LAPSE));
  if (h > TROPOPAUSE) p *= std::exp(-G0 * (h - TROPOPAUSE) / (AIR_R * T));
  con.lcl_T_cel = con.lcl_T_cel_total = T - 273.15f;
  con.lcl_P_pas = p;
  con.lcl_r_met = p / (AIR_R * T);
  con.lcl_sig = con.lcl_r_met / 1.225f;
  con.lcl_a = std::sqrt(AIR_GAMMA * AIR_R * T);
}

void DF_sea_level_air()
{
  DF_standard_air(0.0f);
  con.lcl_a = 340.0f;
  con.lcl_r_met = 1.225f;
  con.lcl_sig = 1.0f;
}

DF_wing_chord DF_chord_of_wing(const veh_struct& v)
{
  const float lam = v.Ctip[8] / v.Croot[8];
  const float sweep = v.sweep1[8] * con.degtorad;
  const float semi = v.semilen_SEG[8] * std::cos(sweep);
  const float mac = 2.0f / 3.0f * v.Croot[8] * (1 + lam + lam * lam) / (1 + lam);
  const float y_mac = semi / 3 * (1 + 2 * lam) / (1 + lam);
  const float mac_le = v.Zarm[8] + y_mac * std::tan(sweep) - 0.25f * mac;  // from the centre of gravity
  return {mac, -mac_le / mac};
}

void DefaultFlightTest::SetUp()
{
  // The sections first: writing them resets the records, which the flight
  // fixture then sets as the flight tests need them.
  std::string err;
  ASSERT_TRUE(CG_write_airfoils(dir.path().string(), kPolars, &err)) << err;
  WingsFlightTest::SetUp();
  gck = gear_kept_struct{};
  SURF_clear_tests();
  DF_sea_level_air();
  fill_plane_grid(0.0f, 0.0f, 0.0f, 4);
  SURF_register(paved_runway);
  autopilot_reset_memory();
  autopilot_all_modes_off();
  nav.mode_fdir = AP_FDIR_SERVOS;
  mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 0.0f;
}

void DefaultFlightTest::TearDown()
{
  SURF_clear_tests();
  clear_region_grids();
  WingsFlightTest::TearDown();
}

void DefaultFlightTest::load_type(const cg_aircraft_struct& a, float mass_lb)
{
  CG_build_aircraft(a, 0);
  fs::create_directories(fs::path(native_path(veh[0].path)).parent_path());
  const std::string path = veh[0].path;
  ASSERT_EQ(IO_acf(1, 0, 1), 1) << a.rel_path;
  zero_record(veh[0]);
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  ASSERT_EQ(load_plane(0), 1) << a.rel_path;
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  float fuel = 0.0f;
  for (int t = 0; t < 3; ++t) {
    f.m_fuel[t] = t < v.num_tanks ? 0.2f * v.m_fuel_tot * v.tank_rat[t] : 0.0f;
    fuel += f.m_fuel[t];
  }
  f.m_jettison = 0.0f;
  f.m_fixed = mass_lb * DF_LB - v.m_empty - fuel;
  ASSERT_GE(f.m_fixed, 0.0f) << a.rel_path << " below its empty weight and fuel";
  stg.fuel_tank_sel = 4;
}

void DefaultFlightTest::engines_running()
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  for (int e = 0; e < v.num_engines; ++e) {
    f.ENGN_burning_fuel[e] = 1;
    f.ENGN_burning_rat[e] = 1.0f;
    f.CONT_ignition[e] = 3;
    f.CONT_mixt[e] = 1.0f;
    f.CONT_prop_mode[e] = 1;
    f.CONT_thro_use[e] = f.CONT_thro_ref[e] = 0.0f;
    f.ENGN_tacrad[e] = v.RSC_idlespeed_ENGN;
    f.POINT_tac_rad[e] = f.ENGN_tacrad[e] / v.prop_gear_rat[e];
    f.ENGN_bat_volt[e] = 1.0f;
    f.ENGN_oil_lube_rat[e] = 1.0f;
    if (v.engn_type[e] == 4 || v.engn_type[e] == 5) {
      f.ENGN_N2_[e] = 60.0f;  // a jet's core at ground idle, its fan by the cube
      f.ENGN_N1_[e] = 100.0f * 0.6f * 0.6f * 0.6f;
    }
    if (v.engn_type[e] == 2 || v.engn_type[e] == 8) f.ENGN_N1_[e] = 60.0f;  // a turbine's gas generator
    // A governed blade on its fine stop, where the governor leaves it below
    // its governed speed.
    set_ptch(e, v.min_pitch[e]);
    f.CONT_prop_rsc[e] = v.RSC_redline_PROP;
    stg.igniter[e] = 1;
    stg.generator[e] = 1;
    stg.fuel_pump[e] = 1;
    stg.idle_speed[e] = 1;
  }
  // A rotor past the engines (the gyroplane's free rotor) at its fixed
  // pitch in the normal range, as a flight start leaves every item.
  for (int e = v.num_engines; e < v.num_thrustpoints; ++e) {
    f.CONT_prop_mode[e] = 1;
    set_ptch(e, v.min_pitch[e]);
  }
  if (v.num_engines == 0) f.ENGN_bat_volt[0] = 1.0f;
  stg.battery = 1;
  stg.avionics = 1;
  stg.inverter[0] = stg.inverter[1] = 1;
  stg.clutch_trq_engag = 1;
  for (float& r : stg.clutch_rat) r = 1.0f;
  for (int s = 0; s < 2; ++s) f.gyro_spin[s] = f.gyro_force[s] = 1.0f;
  thro_ = 0.0f;
}

void DefaultFlightTest::start_in_air(float v_kt, float alt_m, float pitch_deg)
{
  start(v_kt * DF_KT, pitch_deg, alt_m);
  engines_running();
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  for (int e = 0; e < v.num_engines; ++e) {
    f.ENGN_tacrad[e] = 0.8f * v.RSC_redline_ENGN;
    f.POINT_tac_rad[e] = f.ENGN_tacrad[e] / v.prop_gear_rat[e];
    f.ENGN_N1_[e] = f.ENGN_N2_[e] = 80.0f;
  }
  f.gear_handle = v.gear_retract ? 0 : 1;
  for (int g = PART_GEAR_FIRST; g < ACF_PARTS; ++g) veh[0].gear_deploy[g] = static_cast<float>(f.gear_handle);
  f.parkbrake = 0.0f;
  for (int s = 0; s < 2; ++s) {
    f.the_ind[s] = f.the;
    f.phi_ind[s] = f.phi;
    f.psi_ind_mag[s] = f.psi;
  }
}

void DefaultFlightTest::start_on_runway()
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  place_slot(0, 0.0, v.h_eqlbm + 0.2f, 0.0, 0.0f, v.the_eqlbm, 0.0f);
  f.vx = f.vy = f.vz = 0.0f;
  f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
  engines_running();
  f.gear_handle = 1;
  for (int g = PART_GEAR_FIRST; g < ACF_PARTS; ++g) veh[0].gear_deploy[g] = 1.0f;
  f.parkbrake = 1.0f;
  fly(5.0f, [] {});
}

void DefaultFlightTest::step()
{
  ++frame_;
  // The world step's once-a-second duties (ice) and its aircraft systems
  // (fuel, hydraulics, vacuum), then the aircraft's own frame.
  mnw.puff1 = frame_ % frames(1.0f) == 0;
  if (mnw.puff1) WRL_icing();
  WRL_fuel_engines_hydraulics_vacuum_cabin();
  for (int e = 0; e < veh[0].num_engines; ++e) flt[0].CONT_thro_ref[e] = thro_;
  PLANE_math_in_flight(0);
  // The autothrottle and the governors move the levers: keep what they left.
  thro_ = flt[0].CONT_thro_ref[0];
  mnw.totl_time += mnw.prd_FM;
}

int DefaultFlightTest::frames(float seconds) { return static_cast<int>(std::lround(seconds / TEST_PRD_FM)); }

void DefaultFlightTest::throttle(float t) { thro_ = t; }

void DefaultFlightTest::hold_pitch(float the_deg)
{
  const flt_struct& f = flt[0];
  mnw.YK_ptch = std::clamp(0.15f * (the_deg - f.the) - 0.05f * f.Q, -1.0f, 1.0f);
}

void DefaultFlightTest::wings_level()
{
  const flt_struct& f = flt[0];
  mnw.YK_roll = std::clamp(-(0.05f * f.phi + 0.02f * f.P), -1.0f, 1.0f);
}

DefaultFlightTest::stall_reach DefaultFlightTest::hold_height_to_stall(float weight_N, float seconds)
{
  const flt_struct& f = flt[0];
  stall_reach r;
  float level_pitch = f.the;
  bool at_stop = false;
  for (int k = 0; k < frames(seconds) && !at_stop; ++k) {
    const float eh = 1500.0f - static_cast<float>(f.dob_y);
    level_pitch = std::clamp(level_pitch + 0.02f * eh * mnw.prd_FM, -10.0f, 30.0f);
    const float want = std::clamp(level_pitch + 0.05f * eh - 0.8f * f.vy, -10.0f, 30.0f);
    mnw.YK_ptch = std::clamp(std::max(mnw.YK_ptch, 0.15f * (want - f.the) - 0.05f * f.Q), -1.0f, 1.0f);
    at_stop = mnw.YK_ptch >= 1.0f;
    wings_level();
    step();
    const float q = 0.5f * con.lcl_r_met * f.AV_msc * f.AV_msc;
    const float cl_area = f.g_nrml * weight_N / q;
    if (cl_area > r.cl_area) {
      r.cl_area = cl_area;
      r.alpha_at = f.alpha;
    }
  }
  return r;
}

void DefaultFlightTest::hold_heading(float psi_deg)
{
  const flt_struct& f = flt[0];
  mnw.YK_hdng = std::clamp(0.05f * std::remainder(psi_deg - f.psi, 360.0f) - 0.05f * f.R, -1.0f, 1.0f);
}

float DefaultFlightTest::speed_pitch(float v_kt)
{
  const float e = ias() - v_kt;
  speed_int_ = std::clamp(speed_int_ + e * mnw.prd_FM, -400.0f, 400.0f);
  return std::clamp(2.0f + 0.5f * e + 0.05f * speed_int_, -25.0f, 20.0f);
}

void DefaultFlightTest::trim(float v_kt, float alt_m, float seconds)
{
  flt_struct& f = flt[0];
  const bool powered = veh[0].num_engines > 0;
  float level_pitch = f.the, thro_int = thro_;
  speed_int_ = 0.0f;
  fly(seconds, [&] {
    if (powered) {
      const float eh = alt_m - static_cast<float>(f.dob_y);
      level_pitch = std::clamp(level_pitch + 0.02f * eh * mnw.prd_FM, -10.0f, 15.0f);
      hold_pitch(std::clamp(level_pitch + 0.05f * eh - 0.8f * f.vy, -10.0f, 15.0f));
      const float ev = ias() - v_kt;
      thro_int = std::clamp(thro_int - 0.01f * ev * mnw.prd_FM, 0.0f, 1.0f);
      thro_ = std::clamp(thro_int - 0.03f * ev, 0.0f, 1.0f);
    } else {
      hold_pitch(speed_pitch(v_kt));
    }
    // The pilot trims the yoke's force off.
    f.elev_trim += 0.3f * mnw.YK_ptch * mnw.prd_FM;
    wings_level();
  });
  if (powered) thro_ = thro_int;
  mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 0.0f;
}

float DefaultFlightTest::ias() const { return flt[0].v_ind_kts; }

double DefaultFlightTest::energy_height() const
{
  const flt_struct& f = flt[0];
  return f.dob_y + (static_cast<double>(f.AV_msc) * f.AV_msc) / (2 * con.lcl_g);
}

bool DefaultFlightTest::any_wheel_down() const
{
  for (int g = PART_GEAR_FIRST; g < ACF_PARTS; ++g)
    if (flt[0].tire_vrt_frc_veh[g] > 0.0f) return true;
  return false;
}

bool DefaultFlightTest::nose_wheel_down() const { return flt[0].tire_vrt_frc_veh[PART_GEAR_FIRST] > 0.0f; }
