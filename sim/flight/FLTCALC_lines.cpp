// Tow, winch and slung-load lines of the build-up. Each line is a spring and
// damper that only pulls; its force goes into the propulsion totals at the
// hook. The slung load is a small body of its own, integrated here; the tug's
// wake shakes a towed glider with random bumps.
#include "FLTCALC_lines.h"

#include <cmath>

#include "FLTCALC.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "plat_rand.h"

lines_kept_struct lnk;

constexpr float TOW_LINE_M = 55.0f;
constexpr float WINCH_KTS = 45.0f;
constexpr float WINCH_HALF_RATE_DEG = 45.0f;
constexpr float WINCH_RELEASE_DEG = 60.0f;
constexpr float SLACK_PULL_N = 1.0f;
constexpr float SLING_MAX_G = 5.0f;  // the sling pulls at most five times the load's weight
constexpr float WAKE_WINDOW_DEG = 4.0f;

void line_getlenang(float x1, float x2, float y1, float y2, float z1, float z2, float* dx, float* dy, float* dz,
                    float* len, float* ang)
{
  *dx = x2 - x1;
  *dy = y2 - y1;
  *dz = z2 - z1;
  *len = std::sqrt(*dx * *dx + *dy * *dy + *dz * *dz);
  *ang = std::atan(-*dy / std::sqrt(*dx * *dx + *dz * *dz)) * con.radtodeg;
}

void line_getforces(float ten, float len, float arm_x, float arm_y, float arm_z, float dx, float dy, float dz,
                    float* fx, float* fy, float* fz)
{
  const flt_struct& f = flt[0];
  const float d = len > 1.0f ? len : 1.0f;
  wrl_to_any(ten * dx / d, ten * dy / d, ten * dz / d, fx, fy, fz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the,
             f.sin_phi, f.cos_phi);
  addFaprop(0, *fz, arm_x, arm_y);
  addFsprop(0, *fx, arm_y, arm_z);
  addFnprop(0, *fy, arm_x, arm_z);
}

void add_tow_winch_forces()
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float dt = mnw.prd_FM;
  float dx, dy, dz, len, ang;
  line_getlenang(env.tow_line[0][0], env.tow_line[1][0], env.tow_line[0][1], env.tow_line[1][1], env.tow_line[0][2],
                 env.tow_line[1][2], &dx, &dy, &dz, &len, &ang);
  float win_rate = 0.0f;
  if (stg.win_inprog) {
    lnk.ramp_up = fltlim(lnk.ramp_up + dt * 0.2f, 0.0f, 1.0f);
    // The winch reels in at 45 knots less the headwind.
    win_rate = (con.ktstomsc * WINCH_KTS -
                atm.wind_spd_msc * std::cos((atm.wind_dir_true - f.psi) * con.degtorad)) * lnk.ramp_up;
    if (std::fabs(ang) > WINCH_HALF_RATE_DEG) win_rate *= 0.5f;
    if (std::fabs(ang) > WINCH_RELEASE_DEG) stg.win_inprog = 0;
    stg.win_len -= win_rate * dt;
  } else {
    lnk.ramp_up = 0.0f;
  }
  const bool towing = stg.tow_waiting || stg.tow_inprog;
  const bool winching = stg.win_waiting || stg.win_inprog;
  float l_des = 0.0f, v_des = 0.0f;
  if (towing) {
    l_des = TOW_LINE_M;
    v_des = flt[1].V_msc;
  }
  if (winching) {
    l_des = stg.win_len;
    v_des = win_rate;
  }
  float ten = ((len - l_des) - (f.V_msc - v_des)) * f.m_total;
  if (ten <= SLACK_PULL_N) ten = SLACK_PULL_N;  // a slack line still pulls a newton
  float fxt = 0.0f, fyt = 0.0f, fzt = 0.0f;
  if (towing) line_getforces(ten, len, 0.0f, v.tow_hook_Y, v.tow_hook_Z, dx, dy, dz, &fxt, &fyt, &fzt);
  if (winching) line_getforces(ten, len, 0.0f, v.win_hook_Y, v.win_hook_Z, dx, dy, dz, &fxt, &fyt, &fzt);
  // A line that pulls nothing (the winch just released) has no direction:
  // the angles keep their last values rather than become 0/0.
  if (fyt != 0.0f || fzt != 0.0f) env.tow_line_alph = std::atan(fyt / fzt) * con.radtodeg;
  if (fxt != 0.0f || fzt != 0.0f) env.tow_line_beta = std::atan(fxt / fzt) * con.radtodeg;
}

void add_slung_load_forces()
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float dt = mnw.prd_FM;
  const float m = f.m_jettison;
  float dx, dy, dz, len, ang;
  line_getlenang(env.jet_line[0][0], env.jet_line[1][0], env.jet_line[0][1], env.jet_line[1][1], env.jet_line[0][2],
                 env.jet_line[1][2], &dx, &dy, &dz, &len, &ang);
  const float stretch = len - f.jett_len;
  const float rate = lnk.prev_len == 0.0f || stretch < 0.0f || dt <= 0.0f ? 0.0f : (len - lnk.prev_len) / dt;
  lnk.prev_len = len;
  const float max_pull = m * con.g * SLING_MAX_G;
  const float ten = fltlim((stretch + rate) * max_pull, SLACK_PULL_N, max_pull);
  float fx, fy, fz;
  line_getforces(ten, len, v.jett_xyz[0], v.jett_xyz[1], v.jett_xyz[2], dx, dy, dz, &fx, &fy, &fz);

  f.jett_size = con.lbstokgs != 0.0f ? std::sqrt(m * 1.5f / (2000.0f * con.lbstokgs)) : std::sqrt(0.75f);
  const float s = f.jett_size * f.jett_size;  // frontal area, drag coefficient 1
  const float d[3] = {dx, dy, dz};
  float a[3];
  for (int k = 0; k < 3; ++k) {
    const float vk = env.jet_vel[k];
    const float pull = len > 0.0f ? -ten * d[k] / len : 0.0f;  // toward the aircraft
    a[k] = (pull - s * vk * std::fabs(vk) * con.lcl_r_met * 0.5f) / m;
  }
  const float rest_y = f.jett_size * 0.5f + f.terrain_y_cg;
  if (env.jet_line[1][1] < rest_y) {
    // Lying on the ground: held up, braked by friction of up to 1 g.
    env.jet_line[1][1] = rest_y;
    env.jet_vel[1] = 0.0f;
    a[1] = con.lcl_g;
    a[0] -= con.lcl_g * fltlim(std::fabs(env.jet_vel[0]), 0.0f, 1.0f) * (env.jet_vel[0] < 0.0f ? -1.0f : 1.0f);
    a[2] -= con.lcl_g * fltlim(std::fabs(env.jet_vel[2]), 0.0f, 1.0f) * (env.jet_vel[2] < 0.0f ? -1.0f : 1.0f);
  }
  env.jet_vel[0] += a[0] * dt;
  env.jet_vel[1] += (a[1] - con.lcl_g) * dt;
  env.jet_vel[2] += a[2] * dt;
}

static void bump(float& phase, float& accel)
{
  phase = fltwrap(phase + mnw.prd_FM * (static_cast<float>(crt_rand()) * 3.0f / CRT_RAND_MAX + 1.0f), 0.0f, con.pim2);
  const float amplitude = static_cast<float>(crt_rand()) * 50.0f / CRT_RAND_MAX + 50.0f;  // deg/s^2
  accel += std::sin(phase * 10.0f) * amplitude;
}

void add_towwake_bumps()
{
  flt_struct& f = flt[0];
  const flt_struct& t = flt[1];
  // Only while the glider sits within 4 degrees of the tug's wake line.
  if (!(std::fabs(env.tow_line_alph - f.the + t.the) < WAKE_WINDOW_DEG &&
        std::fabs(-env.tow_line_beta - f.psi + t.psi) < WAKE_WINDOW_DEG))
    return;
  bump(lnk.btime1, f.Pdot);
  bump(lnk.btime2, f.Qdot);
  bump(lnk.btime3, f.Rdot);
}
