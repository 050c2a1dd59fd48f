#include "test_wings_fixture.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <cstdio>

#include "FLTCALC.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_wind.h"
#include "HL_DRPLANE_defs.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "IO_ACF.h"
#include "IO_AFL.h"
#include "IO_UTILS.h"
#include "acf_fixtures.h"
#include "integ_acf.h"
#include "liner_fixture.h"
#include "plat_files.h"

namespace {

void set_text(char* field, size_t dim, const std::string& s)
{
  std::memset(field, 0, dim);
  std::strncpy(field, s.c_str(), dim - 1);
}

void foil_names(veh_struct& v, int en, const std::string& foil)
{
  set_text(v.Rafl0[en], ACF_AFL_NAME_DIM, foil);
  set_text(v.Rafl1[en], ACF_AFL_NAME_DIM, foil);
  set_text(v.Tafl0[en], ACF_AFL_NAME_DIM, foil);
  set_text(v.Tafl1[en], ACF_AFL_NAME_DIM, foil);
}

// A round body of 20 stations from z0 to z0 + length (feet), pointed at both
// ends; the stored half runs from the top down on the right side.
void round_body(veh_struct& v, int en, float z0, float length, float radius)
{
  v.part_eq[en] = 1;
  v.body_r[en] = radius;
  const int half = ACF_BODY_POINTS / 2;
  for (int s = 0; s < ACF_BODY_SECTS; s++) {
    const float t = static_cast<float>(s) / (ACF_BODY_SECTS - 1);
    const float r = radius * std::sqrt(std::fmax(0.0f, std::sin(3.14159265f * (0.05f + 0.9f * t))));
    for (int k = 0; k < ACF_BODY_POINTS; k++) {
      const int h = k < half ? k : ACF_BODY_POINTS - 1 - k;
      const float a = 3.14159265f * static_cast<float>(h) / (half - 1);
      v.body_X[en][s][k] = (k < half ? 1.0f : -1.0f) * r * std::sin(a);
      v.body_Y[en][s][k] = r * std::cos(a);
      v.body_Z[en][s][k] = z0 + t * length;
    }
  }
}

void lifting(veh_struct& v, int en, float x, float z, float semilen, float croot, float ctip, int els, float dihed)
{
  v.part_eq[en] = 1;
  v.Xarm[en] = x;
  v.Zarm[en] = z;
  v.semilen_SEG[en] = semilen;
  v.semilen_JND[en] = semilen;
  v.Croot[en] = croot;
  v.Ctip[en] = ctip;
  v.els[en] = els;
  v.dihed1[en] = dihed;
}

// Tail surfaces at tail_ft, of a symmetric section: stabiliser halves with
// elevators, one fin.
void tail(veh_struct& v, float tail_ft, float stab_semi, float stab_chord, float fin_semi, float fin_chord)
{
  for (int en : {16, 17}) {
    lifting(v, en, en == 16 ? -0.3f : 0.3f, tail_ft, stab_semi, stab_chord, stab_chord * 0.7f, 3, 0.0f);
    foil_names(v, en, "tail.afl");
    for (int el = 0; el < 3; el++) v.elev[en][el] = 1;
  }
  lifting(v, 18, 0.0f, tail_ft - 0.5f, fin_semi, fin_chord, fin_chord * 0.6f, 3, 90.0f);
  foil_names(v, 18, "tail.afl");
  for (int el = 0; el < 3; el++) v.rudd[18][el] = 1;
  v.elev_up = 20.0f;
  v.elev_dn = 15.0f;
  v.rudd_lr = 20.0f;
  v.elev_cratR = 0.38f;
  v.elev_cratT = 0.34f;
  v.rudd_cratR = 0.36f;
  v.rudd_cratT = 0.32f;
  v.ail1_cratR = 0.27f;
  v.ail1_cratT = 0.24f;
}

// A symmetric section for the tail: no lift and no moment at zero angle, so
// the fin pushes no yaw and the stabiliser no pitch of its own.
void write_symmetric_foil(const std::string& path)
{
  auto a = std::make_unique<airfoil_struct>();
  fx_foil_params(a.get(), 0, 0);
  a->re_num[0][0] = 1.0f;
  a->clB[0][0] = 0.0f;
  a->DminCL = 0.0f;
  a->Bloc = 0.0f;
  a->almin[0][0] = -16.0f;
  a->cm1 = a->cm2 = a->cm3 = a->cm4 = 0.0f;
  gen_cl_cd_cm(a.get(), 0, 0);
  IO_afl(1, a.get(), 0, 0, path);
}

}  // namespace

void make_glider(int p, const std::string& file, float cg_ft)
{
  fx_make_aircraft(p, file, "glider.afl");
  veh_struct& v = veh[p];
  set_text(v.tailnum, sizeof(v.tailnum), "ZN15G");
  set_text(v.ICAO, sizeof(v.ICAO), "GLID");
  v.num_engines = v.num_thrustpoints = 0;
  v.m_empty = 700.0f;
  v.m_max = 1100.0f;
  v.m_fuel_tot = 0.0f;
  v.Vne_kts = 140.0f;
  v.Vs_kts = 38.0f;
  v.cgZ = cg_ft;
  v.h_eqlbm = 2.0f;
  v.flapEQ = 0;
  for (int en : {8, 9}) {
    lifting(v, en, en == 8 ? -1.0f : 1.0f, 8.0f, 23.6f, 3.6f, 1.8f, 6, 3.0f);
    for (int el = 0; el < ACF_ELEMS; el++) v.flap[en][el] = v.ail1[en][el] = 0;
    for (int el = 4; el < 6; el++) v.ail1[en][el] = 1;
    for (int el = 0; el < 6; el++) v.incidence[en][el] = 2.0f - 0.3f * static_cast<float>(el);
  }
  tail(v, 22.0f, 4.6f, 2.1f, 4.0f, 3.0f);
  round_body(v, 44, 0.0f, 24.0f, 1.1f);
  v.part_eq[68] = v.part_eq[69] = 0;  // one main wheel
}

void make_single(int p, const std::string& file, float cg_ft)
{
  fx_make_aircraft(p, file, "single.afl");
  veh_struct& v = veh[p];
  set_text(v.tailnum, sizeof(v.tailnum), "ZN172");
  v.m_empty = 1600.0f;
  v.m_max = 2450.0f;
  v.m_fuel_tot = 0.0f;
  v.Vne_kts = 160.0f;
  v.cgZ = cg_ft;
  v.prop_gear_rat[0] = 1.0f;
  v.rotor_mi_rat = 1.0f;  // blades with mass: the engines divide by the propeller's inertia
  for (int en : {8, 9}) {
    lifting(v, en, en == 8 ? -1.5f : 1.5f, 7.0f, 16.5f, 5.3f, 3.8f, 5, 1.5f);
    for (int el = 0; el < 5; el++) v.incidence[en][el] = 1.5f - 0.4f * static_cast<float>(el);
  }
  tail(v, 22.0f, 5.5f, 3.2f, 4.5f, 4.0f);
  round_body(v, 44, -2.0f, 26.0f, 2.0f);
}

void make_flying_liner(int p, const std::string& file)
{
  make_liner(p, file);
  veh_struct& v = veh[p];
  v.rotor_mi_rat = 1.0f;
  for (int i = 0; i < v.num_engines; i++) v.prop_gear_rat[i] = v.prop_gear_rat[0];
  for (int en : {16, 17, 18}) foil_names(v, en, "tail.afl");
  for (int en : {16, 17})
    for (int el = 0; el < 4; el++) v.elev[en][el] = 1;
  for (int el = 0; el < 4; el++) v.rudd[18][el] = 1;
  v.elev_up = 25.0f;
  v.elev_dn = 20.0f;
  v.rudd_lr = 25.0f;
  v.elev_cratR = 0.3f;
  v.elev_cratT = 0.28f;
  v.rudd_cratR = 0.32f;
  v.rudd_cratT = 0.3f;
}

void WingsFlightTest::SetUp()
{
  FlightTest::SetUp();
  set_part_names();
  stg.numacf = 1;
  xer.open(dir.folder() + "Error.out", false);
  cyc.open(dir.folder() + "Zephon.out", false);
  cyc.setf(std::ios::fixed, std::ios::floatfield);
  put_default_liner("liner.afl");
  ASSERT_EQ(fx_put_spec_files(), 1);
  PLAT_make_dirs(native_path(afl_path));
  fx_write_foil(afl_path + "glider.afl", 1.5f, 0.35f);
  fx_write_foil(afl_path + "single.afl", 3.0f, 0.25f);
  write_symmetric_foil(afl_path + "tail.afl");
  wfs = {};
  atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0.0f;
  for (float& d : mnw.damp_rat) d = 0.0f;
  mnw.cyc_out = 0;
}

void WingsFlightTest::TearDown()
{
  stg.jato_on = 0;
  cyc.close();
  xer.close();
  FlightTest::TearDown();
}

bool WingsFlightTest::load(const std::string& file, const std::function<void(int, const std::string&)>& make)
{
  make(0, file);
  EXPECT_EQ(write_slot(0), 1) << file;
  zero_record(veh[0]);
  std::strcpy(veh[0].path, (acf_path + file).c_str());
  return load_plane(0) == 1;
}

void WingsFlightTest::derive_air_data()
{
  flt_struct& f = flt[0];
  f.sin_the = std::sin(f.the * con.degtorad);
  f.cos_the = std::cos(f.the * con.degtorad);
  f.sin_psi = std::sin(f.psi * con.degtorad);
  f.cos_psi = std::cos(f.psi * con.degtorad);
  f.sin_phi = std::sin(f.phi * con.degtorad);
  f.cos_phi = std::cos(f.phi * con.degtorad);
  wrl_to_any(f.vx, f.vy, f.vz, &f.vx_acf_axis, &f.vy_acf_axis, &f.vz_acf_axis, f.sin_psi, f.cos_psi, f.sin_the,
             f.cos_the, f.sin_phi, f.cos_phi);
  ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 0);
  f.alpha = std::atan2(f.vy_air_on_acf, f.vz_air_on_acf) * con.radtodeg;
  f.beta = std::atan2(f.vx_air_on_acf, std::fabs(f.vz_air_on_acf)) * con.radtodeg;
  f.sin_alph = std::sin(f.alpha * con.degtorad);
  f.cos_alph = std::cos(f.alpha * con.degtorad);
  f.sin_beta = std::sin(f.beta * con.degtorad);
  f.cos_beta = std::cos(f.beta * con.degtorad);
  f.AV_msc = std::sqrt(f.vx_air_on_acf * f.vx_air_on_acf + f.vy_air_on_acf * f.vy_air_on_acf +
                       f.vz_air_on_acf * f.vz_air_on_acf);
  f.V_msc = f.AV_msc;
  f.Qstatic = 0.5f * con.lcl_r_met * f.AV_msc * f.AV_msc;
  f.Mach = f.AV_msc / con.lcl_a;
  f.v_ind_kts = f.AV_msc * con.msctokts;
}

void WingsFlightTest::start(float v_msc, float the_deg, float alt_m, float gamma_deg)
{
  place_slot(0, 0.0, alt_m, 0.0, 0.0f, the_deg, 0.0f);
  flt_struct& f = flt[0];
  const float g = gamma_deg * con.degtorad;
  f.vx = 0.0f;
  f.vy = v_msc * std::sin(g);
  f.vz = -v_msc * std::cos(g);
  f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
  f.y_agl_mtr = alt_m;
  f.dob_ele = alt_m;
  derive_air_data();
}

void WingsFlightTest::hold_thrust(float t)
{
  veh[0].jato_thrust = t;
  veh[0].jato_theta = 0.0f;
  veh[0].jato_Y = 0.0f;
  veh[0].jato_Z = 0.0f;
  flt[0].jato_left = 1e9f;
  stg.jato_on = 1;
}

void WingsFlightTest::frame()
{
  update_def_angles(0);
  update_with_fullsim2(0);
  mnw.totl_time += mnw.prd_FM;
}

void WingsFlightTest::lift_drag(float* lift, float* drag) const
{
  const flt_struct& f = flt[0];
  float fx, fy, fz;
  any_to_wrl(f.fside_aero_acf, f.fnrml_aero_acf, f.faxil_aero_acf, &fx, &fy, &fz, f.sin_psi, f.cos_psi, f.sin_the,
             f.cos_the, f.sin_phi, f.cos_phi);
  const float v = std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
  const float ux = f.vx / v, uy = f.vy / v, uz = f.vz / v;
  *drag = -(fx * ux + fy * uy + fz * uz);
  const float lx = fx + *drag * ux, ly = fy + *drag * uy, lz = fz + *drag * uz;
  *lift = std::sqrt(lx * lx + ly * ly + lz * lz);
}

float WingsFlightTest::trim(float v_msc, float alt_m, bool glide)
{
  // The residuals of one build-up at pitch x[0], elevator x[1] and thrust
  // or path angle x[2]: the accelerations along and across the path and
  // the pitch acceleration. What lags one call (the downwash, the
  // dynamic-pressure centroids, the load factors) settles over repeated
  // calls; the motion is put back before each.
  const auto residual = [&](const float x[3], float r[3]) {
    const float gamma = glide ? x[2] : 0.0f;
    start(v_msc, x[0], alt_m, gamma);
    flt[0].FC_ptch = x[1];
    hold_thrust(glide ? 0.0f : x[2]);
    update_def_angles(0);
    const flt_struct kept = flt[0];
    for (int k = 0; k < 8; ++k) {
      const flt_struct lag = flt[0];
      flt[0] = kept;
      std::memcpy(flt[0].downwash_deg, lag.downwash_deg, sizeof lag.downwash_deg);
      std::memcpy(flt[0].Q_centroid_MULT, lag.Q_centroid_MULT, sizeof lag.Q_centroid_MULT);
      std::memcpy(flt[0].Q_centroid_loc, lag.Q_centroid_loc, sizeof lag.Q_centroid_loc);
      // The weights' moments use the load factors of the call before.
      flt[0].g_nrml = lag.g_nrml;
      flt[0].g_axil = lag.g_axil;
      flt[0].g_side = lag.g_side;
      set_vel_flight(0);
    }
    const float sg = std::sin(gamma * con.degtorad), cg = std::cos(gamma * con.degtorad);
    r[0] = flt[0].ay * sg - flt[0].az * cg;
    r[1] = flt[0].ay * cg + flt[0].az * sg;
    r[2] = flt[0].Qdot;
  };
  const float step[3] = {0.2f, 0.02f, glide ? 0.2f : 200.0f};
  float x[3] = {0.0f, 0.0f, glide ? -2.0f : 0.0f};
  float r[3];
  for (int it = 0; it < 20; ++it) {
    residual(x, r);
    float J[3][3];
    for (int j = 0; j < 3; ++j) {
      float xp[3] = {x[0], x[1], x[2]};
      xp[j] += step[j];
      float rp[3];
      residual(xp, rp);
      for (int i = 0; i < 3; ++i) J[i][j] = (rp[i] - r[i]) / step[j];
    }
    // Cramer's rule for J dx = -r.
    const auto det3 = [](const float m[3][3]) {
      return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
             m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const float d = det3(J);
    // Newton steps, held to a few degrees and a fifth of the elevator's
    // travel while far from the answer.
    const float most[3] = {3.0f, 0.2f, glide ? 3.0f : 1e9f};
    for (int j = 0; j < 3; ++j) {
      float m[3][3];
      for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) m[i][k] = k == j ? -r[i] : J[i][k];
      const float dx = det3(m) / d;
      x[j] += std::fmax(-most[j], std::fmin(most[j], dx));
    }
  }
  residual(x, r);
  // Leave the aircraft in the trimmed state, ready to fly.
  start(v_msc, x[0], alt_m, glide ? x[2] : 0.0f);
  flt[0].FC_ptch = x[1];
  hold_thrust(glide ? 0.0f : x[2]);
  trimmed_[0] = x[0];
  trimmed_[1] = x[1];
  trimmed_[2] = x[2];
  return std::fmax(std::fabs(r[0]), std::fmax(std::fabs(r[1]), std::fabs(r[2])));
}
