// Gyro instruments and equivalent airspeed. Two gyro systems: 0 driven by
// vacuum, 1 electrically through the inverters. A gyro spins up in about 5 s
// and runs down over about a minute; below half speed its indications lag and
// wander toward a tumble attitude drawn at each flight start.
#include <cmath>

#include "2_math_frame_axis.h"
#include "FLTUTIL_axes.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "SCN_VECTORS_quat.h"
#include "autopilot.h"
#include "integ_acf.h"
#include "integ_acf_local.h"
#include "plat_rand.h"

constexpr int FAIL_ATTITUDE = 2, FAIL_DG = 5;
constexpr float SPIN_UP_S = 5.0f, SPIN_DOWN_S = 60.0f;
constexpr float SPIN_LOSS_PER_S = 0.0025f;
constexpr float PITCH_STOP_DEG = 55.0f;

gyro_kept_struct gyk;

// A density ratio that is not above 0 (a damaged air record) counts as 0:
// no speed rather than a NaN that every speed tape and hold would carry.
float kias_with_mach(float mach)
{
  const float sig = con.lcl_sig > 0.0f ? con.lcl_sig : 0.0f;
  return std::sqrt(sig) * mach * con.lcl_a * con.msctokts;
}

// Uniform in -half..half, pushed out of -15..15: a tumbled gyro is always
// well off.
static float tumble_draw(float half)
{
  float e = static_cast<float>(crt_rand()) * 2.0f * half / CRT_RAND_MAX - half;
  if (e > -15.0f && e < 15.0f) e = e < 0.0f ? -15.0f : 15.0f;
  return e;
}

static void draw_tumble_attitudes()
{
  for (int k = 0; k < 2; ++k) {
    gyk.the_fail_err[k] = tumble_draw(45.0f);
    if (gyk.the_fail_err[k] < 0.0f) gyk.the_fail_err[k] = tumble_draw(45.0f);  // nose-up three times as often
  }
  for (int k = 0; k < 2; ++k) gyk.phi_fail_err[k] = tumble_draw(30.0f);
}

void manage_gyro(int s)
{
  if (s < 0 || s > 1) return;
  flt_struct& f = flt[0];
  const float dt = mnw.prd_FM;
  if (mnw.first_miss_cycle) draw_tumble_attitudes();

  const float T = f.gyro_force[s] > f.gyro_spin[s] ? SPIN_UP_S : SPIN_DOWN_S;
  f.gyro_spin[s] = fltlim((f.gyro_spin[s] - dt * SPIN_LOSS_PER_S) * (1.0f - dt / T) + f.gyro_force[s] * dt / T,
                          0.0f, 1.0f);

  // The attitude against the local vertical and magnetic north at the
  // aircraft, not against the region's frame.
  const float lat0 = env.lat_sou + lat_secs_os[env.planet];
  const float lon0 = env.lon_wes + lon_secs_os[env.planet];
  float qg[4];
  axis_shift_to_quat(lat0 - static_cast<float>(f.dob_lat), lon0 - static_cast<float>(f.dob_lon), qg);
  qg[1] = -qg[1];
  qg[2] = -qg[2];
  qg[3] = -qg[3];
  float ql[4];
  mul_quat(qg, f.q, ql);
  float psi_loc, the_loc, phi_loc;
  quat_to_euler(ql, &psi_loc, &the_loc, &phi_loc);
  psi_loc += env.mag_var;

  // Full effect from half speed up.
  const float spin_pwr = std::sqrt(fltlim(2.0f * f.gyro_spin[s], 0.0f, 1.0f));
  const float k = spin_pwr * spin_pwr;
  const float the_corr =
      fltwrap((1.0f - spin_pwr) * gyk.the_fail_err[s] + the_loc - f.the_ind[s], -180.0f, 180.0f) * k;
  const float phi_corr =
      fltwrap((1.0f - spin_pwr) * gyk.phi_fail_err[s] + phi_loc - f.phi_ind[s], -180.0f, 180.0f) * k;
  const float psi_corr = fltwrap(psi_loc + f.dg_drift[s] - f.psi_ind_mag[s], -180.0f, 180.0f) * k;

  const bool ahz_works = f.fail_stat[FAIL_ATTITUDE] != FLT_FAIL_FAILED && (s == 0 || avionics_powered(0));
  if (ahz_works) {
    f.the_ind[s] = fltwrap(f.the_ind[s] + the_corr, -180.0f, 180.0f);
    f.phi_ind[s] = fltwrap(f.phi_ind[s] + phi_corr, -180.0f, 180.0f);
  }
  if (f.fail_stat[FAIL_DG] != FLT_FAIL_FAILED) f.psi_ind_mag[s] = fltwrap(f.psi_ind_mag[s] + psi_corr, 0.0f, 360.0f);
  f.the_ind[s] = fltlim(f.the_ind[s], -PITCH_STOP_DEG, PITCH_STOP_DEG);
}
