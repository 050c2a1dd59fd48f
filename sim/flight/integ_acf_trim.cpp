// The trim a pilot sets before handing an aircraft over in the air. The
// aircraft is held in the airstream at its start's speed, heading and bank,
// its engines, governors and propellers settling at the levers the start
// left; Newton's method on the force build-up itself then finds the steady
// flight there: the angle of attack and the path's climb angle at which the
// forces neither speed the aircraft up nor bend its path, and the elevator,
// aileron and rudder trims whose pitching, rolling and yawing moments are
// zero there. Where the type has a rudder trim the nose stays on the path
// (no sideslip) and the wings are banked by the fraction of a degree at
// which the weight balances the side force the rudder trim and the
// propellers' swirl leave, so the path runs straight on the start's
// heading and the heading a heading hold keeps is the track's. The start is put on that path at that
// attitude with those trims, and keeps the engines' settled speeds, pitch
// and propwash, so the first frame does not feel a wash that is not there
// yet. Left untrimmed (pitch and path level, trims centred) a light single
// or twin at its approach start's speed and power pitched up 20 to 50
// degrees within 30 s; trimmed in pitch and roll alone, the propellers' yaw
// (260 N m nose left on the single at 51 KIAS, 880 N m on the turboprop at
// 78) turned them left into a spiral.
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
constexpr int NEWTON_STEPS = 20;
constexpr float LOOSE = 10.0f;        // the misfit a start still hands over at
constexpr int HALVINGS = 4;           // of a Newton step that leaves the residuals larger
constexpr float ALPHA_STEP = 0.5f;    // deg, the finite differences' steps
constexpr float GAMMA_STEP = 0.5f;
constexpr float TRIM_STEP = 0.05f;
constexpr float ALPHA_MAX = 14.0f;    // deg: a start that needs more is too slow to trim
constexpr float GAMMA_MAX = 25.0f;    // deg of climb or descent
constexpr float ACCEL_TOL = 0.005f;   // m/s^2
constexpr float MOMENT_TOL = 0.02f;   // deg/s^2 about each axis

constexpr float BANK_STEP = 0.5f;     // deg of bank from the start's
constexpr float BANK_MAX = 10.0f;     // deg: the bank a trimmed start may hold

// The unknowns, and the residuals each is solved with.
enum { ALPHA, GAMMA, ELEV, AILN, RUDD, BANK, N };
constexpr int PROP_GOVERNED = 1;

// The held aircraft's accelerations, each in the slot of the unknown that
// mostly answers it: along its path (ALPHA), square to it in the vertical
// plane (GAMMA) and square to it across (BANK), gravity included, m/s^2;
// in pitch (ELEV), roll (AILN) and yaw (RUDD) from the moments alone,
// deg/s^2.
struct held {
  float r[N];
};

// The start's trimmed values: the angle of attack, the path's climb angle
// and the bank to the right of the start's (degrees), the elevator, aileron
// and rudder trims. Without a rudder trim the wings stay as the start left
// them and the propellers' yaw is the pilot's feet's.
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

// The start's speed (through the air) on a path along the start's heading
// climbing at gamma, the nose on it pitched alpha above it, the wings
// banked bank to the right of the start's, not rotating: attitude,
// velocity, air in aircraft axes, flow angles and air data.
void hold_attitude(flt_struct& f, const flt_struct& start, const trim_point& t)
{
  const float k = static_cast<float>(con.degtorad);
  const float V = start.V_msc;
  const float alpha = t.x[ALPHA], gamma = t.x[GAMMA];
  f.the = gamma + alpha;
  f.psi = start.psi;
  f.phi = start.phi + t.x[BANK];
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
void centred_controls(flt_struct& f, float elev, float ailn, float rudd)
{
  const veh_struct& v = veh[0];
  f.elev_trim = elev;
  f.ailn_trim = ailn;
  f.rudd_trim = rudd;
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
    hold_attitude(f, start, t);
    ap_governors(0);  // a governed propeller holds its speed as in flight
    centred_controls(f, t.x[ELEV], t.x[AILN], t.x[RUDD]);
    set_vel_flight(0);
    const float sp = std::sin(start.psi * k), cp = std::cos(start.psi * k);
    const float sg = std::sin(t.x[GAMMA] * k), cg = std::cos(t.x[GAMMA] * k);
    h.r[ALPHA] = f.ax * sp * cg + f.ay * sg - f.az * cp * cg;
    h.r[GAMMA] = -f.ax * sp * sg + f.ay * cg + f.az * cp * sg;
    h.r[BANK] = f.ax * cp + f.az * sp;  // world x east, z south: the path's right
    const auto per_inertia = [](float m, float j) { return m / (j > 1e-6f ? j : 1e-6f) * con.radtodeg; };
    h.r[ELEV] = per_inertia(f.M, f.Jxx_total);
    h.r[AILN] = per_inertia(f.L, f.Jzz_total);
    h.r[RUDD] = per_inertia(f.N, f.Jyy_total);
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

// The unknowns solved for, in order: their slots.
struct unknowns {
  int slot[N];
  int n = 0;
};

// The residuals' size, each over its tolerance: under 1 in every one is
// converged.
float misfit(const held& h, const unknowns& u)
{
  float most = 0.0f;
  for (int k = 0; k < u.n; ++k) {
    const int r = u.slot[k];
    const bool force = r == ALPHA || r == GAMMA || r == BANK;
    const float e = std::fabs(h.r[r]) / (force ? ACCEL_TOL : MOMENT_TOL);
    most = e > most || !(e == e) ? e : most;
  }
  return most;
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

// The bounds, finite-difference steps and largest Newton steps of the
// unknowns.
struct search_box {
  float lower[N], upper[N], step[N], most[N];
};

// Newton's method on the unknowns u from the untrimmed guess, each step
// halved while it leaves the residuals larger (the moments bend sharply
// near a wing's or a wash's edge). Returns the best point found and its
// misfit.
float newton(const flt_struct& start, const search_box& b, const unknowns& u, trim_point* out)
{
  trim_point t{};
  t.x[ALPHA] = 3.0f;
  t.x[ELEV] = fltlim(0.0f, b.lower[ELEV], b.upper[ELEV]);
  held h = probe(start, t, SETTLE_CALLS);
  trim_point best = t;
  float best_misfit = misfit(h, u);
  for (int k = 0; k < NEWTON_STEPS && best_misfit >= 1.0f; ++k) {
    float jac[N][N], rhs[N], dx[N];
    for (int j = 0; j < u.n; ++j) {
      const int c = u.slot[j];
      trim_point d = t;
      d.x[c] += b.step[c];
      const held hd = probe(start, d, WASH_CALLS);
      for (int i = 0; i < u.n; ++i) jac[i][j] = (hd.r[u.slot[i]] - h.r[u.slot[i]]) / b.step[c];
    }
    for (int i = 0; i < u.n; ++i) rhs[i] = -h.r[u.slot[i]];
    if (!solve(jac, rhs, u.n, dx)) break;
    const float before = misfit(h, u);
    trim_point next = t;
    for (int half = 0; half < HALVINGS; ++half) {
      const float share = 1.0f / static_cast<float>(1 << half);
      next = t;
      for (int j = 0; j < u.n; ++j) {
        const int c = u.slot[j];
        next.x[c] = fltlim(t.x[c] + share * fltlim(dx[j], -b.most[c], b.most[c]), b.lower[c], b.upper[c]);
      }
      h = probe(start, next, WASH_CALLS);
      if (misfit(h, u) < before) break;
    }
    t = next;
    if (misfit(h, u) < best_misfit) {
      best = t;
      best_misfit = misfit(h, u);
    }
  }
  *out = best;
  return best_misfit;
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

  const search_box b = {
      {-ALPHA_MAX, -GAMMA_MAX, fltmin2(-v.min_trim_elev, v.max_trim_elev), -v.min_trim_ailn, -v.min_trim_rudd,
       -BANK_MAX},
      {ALPHA_MAX, GAMMA_MAX, fltmax2(-v.min_trim_elev, v.max_trim_elev), v.max_trim_ailn, v.max_trim_rudd, BANK_MAX},
      {ALPHA_STEP, GAMMA_STEP, TRIM_STEP, TRIM_STEP, TRIM_STEP, BANK_STEP},
      {3.0f, 3.0f, 0.3f, 0.1f, 0.1f, 2.0f}};
  // Without roll trim travel only the pitch is trimmed: the wings are the
  // pilot's; without rudder trim travel the yaw is the pilot's feet's.
  unknowns u;
  for (int c : {ALPHA, GAMMA, ELEV}) u.slot[u.n++] = c;
  if (b.upper[AILN] - b.lower[AILN] > 0.01f) u.slot[u.n++] = AILN;
  const unknowns pitch_and_roll = u;
  if (b.upper[RUDD] - b.lower[RUDD] > 0.01f) {
    u.slot[u.n++] = RUDD;
    u.slot[u.n++] = BANK;
  }
  trim_point t{};
  float left = newton(*start, b, u, &t);
  // Where no steady flight balances the yaw as well (the roll moment can
  // step where a propeller's wash edge crosses a wing element as the
  // sideslip changes), the pitch and roll are still trimmed, the yaw left
  // to the pilot's feet.
  if (left >= LOOSE && u.n > pitch_and_roll.n) {
    trim_point t2{};
    const float left2 = newton(*start, b, pitch_and_roll, &t2);
    if (left2 < LOOSE) {
      t = t2;
      left = left2;
    }
  }
  // Where the engines' and governors' settling leaves the residuals a
  // little noisy, the best point within ten times the tolerances is still
  // the steady flight a pilot trims to.
  const bool done = left < LOOSE;
  if (done) probe(*start, t, WASH_CALLS);  // the engines and the wash as they settle there

  const auto settled = std::make_unique<flt_struct>(f);
  f = *start;
  mnw.prd_FM = period;
  mnw.cyc_out = cyc_out;
  if (done) {
    carry_over(f, *settled);
    hold_attitude(f, *start, t);
    centred_controls(f, t.x[ELEV], t.x[AILN], t.x[RUDD]);
  } else {
    centred_controls(f, start->elev_trim, start->ailn_trim, start->rudd_trim);
  }
  return done;
}
