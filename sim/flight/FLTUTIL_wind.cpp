// The air at a point: the weather's steady wind, a smooth turbulence field
// that drifts with the wind and wanders slowly, a thermal over fixed terrain
// cells and ridge lift where the wind blows up a slope.
#include "FLTUTIL_wind.h"

#include <cmath>

#include "FLTUTIL_axes.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "plat_rand.h"

wind_field_struct wfs;

namespace {

constexpr float WAVE_LEN = 60.0f;        // m, base wavelength of the turbulence field
constexpr float DRIFT_HALF = 1000.0f;    // m, the drift wraps within +-this
constexpr float TARGET_HALF = 25.0f;     // m, the random wander of the field
constexpr float TURB_AMPLITUDE = 10.0f;  // m/s per unit of turbulence strength

// Kept within -1000..1000 by whole turns of 2000 m; exactly 1000 stays. The
// wind comes from the weather, a situation file or a peer: however far off,
// one step brings the drift back.
float wrap_drift(float d) { return fltwrap(d, -DRIFT_HALF, DRIFT_HALF); }

float rand_target() { return static_cast<float>(crt_rand()) * 2.0f * TARGET_HALF / CRT_RAND_MAX - TARGET_HALF; }

int pos_mod(int a, int m)
{
  const int r = a % m;
  return r < 0 ? r + m : r;
}

void advance_field()
{
  const float dt = mnw.prd_FM;
  const flt_struct& f = flt[0];
  wfs.wind_os_x = wrap_drift(wfs.wind_os_x + atm.wind_X_msc * dt);
  wfs.wind_os_y = wrap_drift(wfs.wind_os_y + atm.wind_Y_msc * dt);
  wfs.wind_os_z = wrap_drift(wfs.wind_os_z + atm.wind_Z_msc * dt);
  if (mnw.puff1) {
    wfs.term_os_x = rand_target();
    wfs.term_os_y = rand_target();
    wfs.term_os_z = rand_target();
  }
  wfs.crnt_os_x = (1.0f - dt) * wfs.crnt_os_x + dt * wfs.term_os_x;
  wfs.crnt_os_y = (1.0f - dt) * wfs.crnt_os_y + dt * wfs.term_os_y;
  wfs.crnt_os_z = (1.0f - dt) * wfs.crnt_os_z + dt * wfs.term_os_z;
  wfs.totl_os_x = wfs.crnt_os_x + wfs.wind_os_x;
  wfs.totl_os_y = wfs.crnt_os_y + wfs.wind_os_y;
  wfs.totl_os_z = wfs.crnt_os_z + wfs.wind_os_z;
  wfs.totl_os_t += dt;

  // Turbulence: halved near the ground, fading above the top wind layer.
  const float f_agl = fltlim(f.y_agl_mtr / 20.0f, 0.5f, 1.0f);
  const float top = fltmax2(atm.set_wind_alt_mtrs[2], 6000.0f) + 2000.0f;
  const float f_alt = fltlim((top - static_cast<float>(f.dob_ele)) / 1000.0f, 0.1f, 1.0f);
  wfs.trb_rat = (atm.now_turb_inc * 0.05f + atm.level_rat_amb * 0.5f) * f_agl * f_alt;

  // A thermal sits over a fixed set of terrain cells: the same cell always
  // draws the same ratios.
  float therm_rat = 0.0f;
  if (atm.therm_prt > randrat[pos_mod(f.i * f.j, RANDRAT_DIM)])
    therm_rat = randrat[pos_mod(f.i + f.j, RANDRAT_DIM)] + 0.5f;
  const float h_tops = atm.therm_alt_ft * con.fttomtrs;
  const float f_top = fltlim(1.0f - (f.y_agl_mtr - (h_tops - 500.0f)) / 1000.0f, 0.0f, 1.0f);
  const float f_gnd = fltlim(f.y_agl_mtr * 0.01f, 0.0f, 1.0f);
  wfs.therm_vy = therm_rat * atm.therm_vvi_fpm * con.fpmtomsc * f_top * f_gnd;

  // Wind blowing against the slope (into the normal's horizontal part) rises.
  const float f_slope = fltlim(1.0f - 0.001f * f.y_agl_mtr, 0.0f, 1.0f);
  wfs.slope_vy = (-atm.wind_X_msc * env.terrain_nrm[0] - atm.wind_Z_msc * env.terrain_nrm[2]) * f_slope;
}

// Calm air: the field adds nothing, its nine sines (most of the cost of
// every element's air) need not be taken, and the place asked about does
// not matter.
bool calm_field() { return TURB_AMPLITUDE * wfs.trb_rat == 0.0f; }

void calm_wind(float* rx, float* ry, float* rz)
{
  *rx = atm.wind_X_msc + 0.0f;
  *ry = atm.wind_Y_msc + wfs.slope_vy + wfs.therm_vy + 0.0f;
  *rz = atm.wind_Z_msc + 0.0f;
}

}  // namespace

void ret_wind_spds_wrl(float x_wrl, float y_wrl, float z_wrl, float* rx, float* ry, float* rz, int init_cycle)
{
  if (init_cycle) advance_field();
  if (calm_field()) {
    calm_wind(rx, ry, rz);
    return;
  }
  const float dx = x_wrl - wfs.totl_os_x;
  const float dy = y_wrl - wfs.totl_os_y;
  const float dz = z_wrl - wfs.totl_os_z;
  const float t = wfs.totl_os_t;
  const float A = TURB_AMPLITUDE * wfs.trb_rat;
  const auto P = [&](float k, float d) { return con.pim2 * k * d / WAVE_LEN + t; };
  *rx = atm.wind_X_msc + A * (std::sin(P(1.4f, dx)) - std::cos(P(0.9f, dy)) + std::sin(P(0.8f, dz)));
  *ry = atm.wind_Y_msc + wfs.slope_vy + wfs.therm_vy +
        A * (std::cos(P(0.8f, dx)) + std::sin(P(1.3f, dy)) - std::cos(P(1.2f, dz)));
  *rz = atm.wind_Z_msc + A * (std::sin(P(0.7f, dx)) + std::cos(P(0.6f, dy)) - std::sin(P(0.7f, dz)));
}

void ret_wind_spds_acf(float x_acf, float y_acf, float z_acf, float* wind_x_acf, float* wind_y_acf,
                       float* wind_z_acf, int init_cycle)
{
  const flt_struct& f = flt[0];
  float wx, wy, wz;
  if (!init_cycle && calm_field()) {
    // Every element of the sub-step meets the same air: the point's place
    // in the world is not needed.
    calm_wind(&wx, &wy, &wz);
    wrl_to_any(wx - f.vx, wy - f.vy, wz - f.vz, wind_x_acf, wind_y_acf, wind_z_acf, f.sin_psi, f.cos_psi, f.sin_the,
               f.cos_the, f.sin_phi, f.cos_phi);
    return;
  }
  float xw, yw, zw;
  any_to_wrl(x_acf, y_acf, z_acf, &xw, &yw, &zw, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
  ret_wind_spds_wrl(static_cast<float>(xw + f.dob_x), static_cast<float>(yw + f.dob_y),
                    static_cast<float>(zw + f.dob_z), &wx, &wy, &wz, init_cycle);
  wrl_to_any(wx - f.vx, wy - f.vy, wz - f.vz, wind_x_acf, wind_y_acf, wind_z_acf, f.sin_psi, f.cos_psi, f.sin_the,
             f.cos_the, f.sin_phi, f.cos_phi);
}
