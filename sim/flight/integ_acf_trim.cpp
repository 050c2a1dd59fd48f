// The trim a pilot sets before handing an aircraft over in the air. The
// aircraft is held in the airstream at its start's speed, heading and bank,
// its engines, governors and propellers settling at the levers the start
// left; Newton's method on the force build-up itself then finds the steady
// flight there: the angle of attack and the path's climb angle at which the
// forces neither speed the aircraft up nor bend its path, and the elevator
// and aileron trims whose pitching and rolling moments are zero there. The
// start is put on that path at that attitude with those trims, and keeps
// the engines' settled speeds, pitch and propwash, so the first frame does
// not feel a wash that is not there yet. Left untrimmed (pitch and path level, trims centred) a
// light single or twin at its approach start's speed and power pitched up
// 20 to 50 degrees within 30 s, and rolled off as the torque took it.
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "FLTCALC.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_wind.h"
#include "HL_DRPLANE_defs.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "SCN_VECTORS_quat.h"
#include "autopilot_local.h"
#include "integ_acf.h"

namespace {

constexpr float PROBE_DT = 0.05f;     // s of engine and propwash lag a held call lets pass
constexpr int SETTLE_CALLS = 100;     // 5 s: the propwash's one-second lag settled
constexpr int WASH_CALLS = 3;         // the tail's downwash lags the wing one call
constexpr int NEWTON_STEPS = 12;
constexpr float ALPHA_STEP = 0.5f;    // deg, the finite differences' steps
constexpr float GAMMA_STEP = 0.5f;
constexpr float TRIM_STEP = 0.05f;
constexpr float ALPHA_MAX = 14.0f;    // deg: a start that needs more is too slow to trim
constexpr float GAMMA_MAX = 25.0f;    // deg of climb or descent
constexpr float ACCEL_TOL = 0.02f;    // m/s^2
constexpr float MOMENT_TOL = 0.2f;    // deg/s^2 about each axis

constexpr int N = 4;  // unknowns and residuals
constexpr int PROP_GOVERNED = 1;

// The held aircraft's accelerations: along its path and square to it in the
// vertical plane (gravity included), m/s^2; in pitch and roll from the
// moments alone, deg/s^2.
struct held {
  float r[N];
};

// The start's trimmed values: the angle of attack and the path's climb
// angle (degrees), the elevator and aileron trims. The rudder trim stays
// centred and the nose on the start's heading: the propellers' yaw is the
// pilot's feet's, as on the type (balanced by the rudder trim for the
// start's power, or by a sideslip, the light single's landing from the
// approach start drifted off the runway's side with the power off).
struct trim_point {
  float x[N];
};

void flow_angles(flt_struct& f)
{
  const float k = static_cast<float>(con.degtorad);
  f.alpha = std::atan2(f.vy_air_on_acf, f.vz_air_on_acf) * con.radtodeg;
  f.beta = std::atan2(f.vx_air_on_acf, std::fabs(f.vz_air_on_acf)) * con.radtodeg;
  f.sin_alph = std::sin(f.alpha * k);
  f.cos_alph = std::cos(f.alpha * k);
  f.sin_beta = std::sin(f.beta * k);
  f.cos_beta = std::cos(f.beta * k);
  f.AV_msc = std::sqrt(f.vx_air_on_acf * f.vx_air_on_acf + f.vy_air_on_acf * f.vy_air_on_acf +
                       f.vz_air_on_acf * f.vz_air_on_acf);
}

// The start's speed (through the air), heading and bank on a path climbing
// at gamma, pitched alpha above the path, not rotating: attitude, velocity,
// air in aircraft axes, flow angles and air data.
void hold_attitude(flt_struct& f, const flt_struct& start, float alpha, float gamma)
{
  const float k = static_cast<float>(con.degtorad);
  const float V = start.V_msc;
  f.the = gamma + alpha;
  f.psi = start.psi;
  f.phi = start.phi;
  const float sp = std::sin(start.psi * k), cp = std::cos(start.psi * k);
  const float sg = std::sin(gamma * k), cg = std::cos(gamma * k);
  // The speed is through the air: a wind carries the held aircraft with it.
  float wx = 0.0f, wy = 0.0f, wz = 0.0f;
  ret_wind_spds_wrl(static_cast<float>(f.dob_x), static_cast<float>(f.dob_y), static_cast<float>(f.dob_z), &wx, &wy,
                    &wz, 0);
  f.vx = wx + V * sp * cg;
  f.vy = wy + V * sg;
  f.vz = wz - V * cp * cg;
  f.P = f.Q = f.R = f.Prad = f.Qrad = f.Rrad = 0.0f;
  init_quaternion(f.psi, f.the, f.phi, f.q);
  f.sin_the = std::sin(f.the * k);
  f.cos_the = std::cos(f.the * k);
  f.sin_psi = std::sin(f.psi * k);
  f.cos_psi = std::cos(f.psi * k);
  f.sin_phi = std::sin(f.phi * k);
  f.cos_phi = std::cos(f.phi * k);
  wrl_to_any(f.vx, f.vy, f.vz, &f.vx_acf_axis, &f.vy_acf_axis, &f.vz_acf_axis, f.sin_psi, f.cos_psi, f.sin_the,
             f.cos_the, f.sin_phi, f.cos_phi);
  ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 0);
  flow_angles(f);
  f.V_msc = std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
  f.Qstatic = 0.5f * con.lcl_r_met * f.AV_msc * f.AV_msc;
  f.Mach = con.lcl_a > 0.0f ? f.AV_msc / con.lcl_a : 0.0f;
  f.AV_sig_kts = kias_with_mach(f.Mach);
  f.v_ind_kts = f.AV_sig_kts * f.cos_alph;
}

// The surfaces as the controls put them with the yoke and pedals centred
// and no autopilot: tabs, trims and the flap's elevator coupling.
void centred_controls(flt_struct& f, float elev, float ailn)
{
  const veh_struct& v = veh[0];
  f.elev_trim = elev;
  f.ailn_trim = ailn;
  float ptch = v.elev_tab + (v.is_flying_stab ? 0.0f : elev);
  if (std::fabs(v.elev_with_flap_rat) > 0.01f) ptch += f.flap_rat * v.elev_with_flap_rat;
  float roll = v.ailn_tab + f.ailn_trim;
  float hdng = v.rudd_tab + f.rudd_trim;
  if (std::fabs(v.rudd_with_ailn_rat) > 0.01f) hdng += roll * v.rudd_with_ailn_rat;
  f.FC_ptch = fltlim(ptch, -1.0f, 1.0f);
  f.FC_roll = fltlim(roll, -1.0f, 1.0f);
  f.FC_hdng = fltlim(hdng, -1.0f, 1.0f);
  update_def_angles(0);
}

held probe(const flt_struct& start, const trim_point& t, int calls)
{
  flt_struct& f = flt[0];
  const float k = static_cast<float>(con.degtorad);
  held h{};
  for (int c = 0; c < calls; ++c) {
    hold_attitude(f, start, t.x[0], t.x[1]);
    ap_governors(0);  // a governed propeller holds its speed as in flight
    centred_controls(f, t.x[2], t.x[3]);
    set_vel_flight(0);
    const float sp = std::sin(start.psi * k), cp = std::cos(start.psi * k);
    const float sg = std::sin(t.x[1] * k), cg = std::cos(t.x[1] * k);
    h.r[0] = f.ax * sp * cg + f.ay * sg - f.az * cp * cg;
    h.r[1] = -f.ax * sp * sg + f.ay * cg + f.az * cp * sg;
    const auto per_inertia = [](float m, float j) { return m / (j > 1e-6f ? j : 1e-6f) * con.radtodeg; };
    h.r[2] = per_inertia(f.M, f.Jxx_total);
    h.r[3] = per_inertia(f.L, f.Jzz_total);
  }
  return h;
}

// Gaussian elimination with partial pivoting of the n by n system a x = b,
// in place; false when it is singular.
bool solve(float a[N][N], float b[N], int n, float x[N])
{
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    if (!(std::fabs(a[p][c]) > 1e-9f)) return false;
    for (int k = 0; k < n; ++k) std::swap(a[c][k], a[p][k]);
    std::swap(b[c], b[p]);
    for (int r = c + 1; r < n; ++r) {
      const float m = a[r][c] / a[c][c];
      for (int k = c; k < n; ++k) a[r][k] -= m * a[c][k];
      b[r] -= m * b[c];
    }
  }
  for (int c = n - 1; c >= 0; --c) {
    float sum = b[c];
    for (int k = c + 1; k < n; ++k) sum -= a[c][k] * x[k];
    x[c] = sum / a[c][c];
  }
  return true;
}

bool converged(const held& h, int n)
{
  for (int r = 0; r < n; ++r)
    if (!(std::fabs(h.r[r]) < (r < 2 ? ACCEL_TOL : MOMENT_TOL))) return false;
  return true;
}

// What the held aircraft carries over into its flight: the engines' and
// propellers' speeds, pitch (where a governor sets it) and wash, the
// settled downwash. A turbine's spools keep the start's figures.
void carry_over(flt_struct& to, const flt_struct& from)
{
  for (int e = 0; e < ACF_ENGINES; ++e) {
    to.ENGN_tacrad[e] = from.ENGN_tacrad[e];
    to.POINT_tac_rad[e] = from.POINT_tac_rad[e];
    to.POINT_DVinc[e] = from.POINT_DVinc[e];
    for (int r = 0; r < ACF_RINGS; ++r) to.RING_DVinc[e][r] = from.RING_DVinc[e][r];
    if (veh[0].prop_type[e] == PROP_GOVERNED) {
      to.POINT_pitch_deg_ref[e] = from.POINT_pitch_deg_ref[e];
      to.POINT_pitch_deg_use[e] = from.POINT_pitch_deg_use[e];
    }
  }
  std::memcpy(to.downwash_deg, from.downwash_deg, sizeof to.downwash_deg);
}

}  // namespace

bool PLANE_trim_for_start()
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (f.V_msc < 1.0f || f.onground_any) return false;
  const auto start = std::make_unique<flt_struct>(f);
  const float period = mnw.prd_FM;
  const int cyc_out = mnw.cyc_out;
  mnw.prd_FM = PROBE_DT;
  mnw.cyc_out = 0;

  const float lower[N] = {-ALPHA_MAX, -GAMMA_MAX, fltmin2(-v.min_trim_elev, v.max_trim_elev), -v.min_trim_ailn};
  const float upper[N] = {ALPHA_MAX, GAMMA_MAX, fltmax2(-v.min_trim_elev, v.max_trim_elev), v.max_trim_ailn};
  const float step[N] = {ALPHA_STEP, GAMMA_STEP, TRIM_STEP, TRIM_STEP};
  const float most[N] = {3.0f, 3.0f, 0.3f, 0.1f};  // the largest Newton step of each
  // Without roll trim travel only the pitch is trimmed: the wings are the
  // pilot's.
  const int n = upper[3] - lower[3] > 0.01f ? 4 : 3;
  trim_point t{{3.0f, 0.0f, fltlim(0.0f, lower[2], upper[2]), 0.0f}};
  held h = probe(*start, t, SETTLE_CALLS);
  bool done = converged(h, n);
  for (int k = 0; k < NEWTON_STEPS && !done; ++k) {
    float jac[N][N], rhs[N], dx[N];
    for (int c = 0; c < n; ++c) {
      trim_point d = t;
      d.x[c] += step[c];
      const held hd = probe(*start, d, WASH_CALLS);
      for (int r = 0; r < n; ++r) jac[r][c] = (hd.r[r] - h.r[r]) / step[c];
    }
    for (int r = 0; r < n; ++r) rhs[r] = -h.r[r];
    if (!solve(jac, rhs, n, dx)) break;
    for (int c = 0; c < n; ++c) t.x[c] = fltlim(t.x[c] + fltlim(dx[c], -most[c], most[c]), lower[c], upper[c]);
    h = probe(*start, t, WASH_CALLS);
    done = converged(h, n);
  }

  const auto settled = std::make_unique<flt_struct>(f);
  f = *start;
  mnw.prd_FM = period;
  mnw.cyc_out = cyc_out;
  if (done) {
    carry_over(f, *settled);
    hold_attitude(f, *start, t.x[0], t.x[1]);
    centred_controls(f, t.x[2], t.x[3]);
  } else {
    centred_controls(f, start->elev_trim, start->ailn_trim);
  }
  return done;
}
