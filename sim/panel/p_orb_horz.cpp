// The orbiter's horizontal situation display: a heading-up plan of the
// heading-alignment-circle approach to the destination runway. Besides the
// picture it passes the approach fixes in turn, measures the distance left
// along the approach and points the GPS course and the heading hold at the
// next fix.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_orb_shapes.h"
#include "p_orbiter.h"

float dis_nm = 0.0f;
ORB_horz_state ORB_horz{};

namespace {

constexpr int COL_LINES = 62;
constexpr float FINAL_NM = 7.0f, CIRCLE_NM = 2.3f;
constexpr int RUNWAY_ENTRY = 6;  // the approach lands on the seventh runway, or the last
constexpr float CAPTURE_NM = 1.0f;
constexpr float VEH_Y = -115.0f, HALF_WIDTH = 115.0f, AHEAD = 250.0f, MAX_RANGE_NM = 10.0f;

struct pt {
  double x, z;  // local metres from the vehicle: x east, z south
};
pt operator+(pt a, pt b) { return {a.x + b.x, a.z + b.z}; }
pt operator-(pt a, pt b) { return {a.x - b.x, a.z - b.z}; }
pt operator*(double k, pt a) { return {k * a.x, k * a.z}; }
double dist(pt a, pt b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct approach {
  pt T, P3, C, P2, P1;
  double R;  // circle radius, m
};

// The destination runway when the destination is an airport with runways:
// its airport and runway entry, else false.
bool destination(int* apt, int* rwy)
{
  if (nav.gps_type != 1) return false;
  const int a = nav.gps_use_index;
  if (a < 0 || a >= static_cast<int>(vec_apt.size())) return false;
  const int n = static_cast<int>(vec_apt[a].rwy.size());
  if (n == 0) return false;
  *apt = a, *rwy = std::min(RUNWAY_ENTRY, n - 1);
  return true;
}

approach build(const vec_apt_struct& a, const vec_rwy_struct& r)
{
  double x = 0.0, y = 0.0, z = 0.0;
  xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, a.h);
  const pt rp{x - flt[0].dob_x, z - flt[0].dob_z};
  const double psi = r.psi_true * con.degtorad;
  const pt d{std::sin(psi), -std::cos(psi)};  // landing direction
  const pt l{-std::cos(psi), -std::sin(psi)};  // to its left
  approach p;
  p.R = CIRCLE_NM * con.nmtomtrs;
  p.T = rp - (r.len / 2.0) * d;
  p.P3 = p.T - (FINAL_NM * con.nmtomtrs) * d;
  p.C = p.P3 + p.R * l;
  p.P2 = p.C - p.R * d;
  p.P1 = p.C + p.R * l;
  return p;
}

void step_predictor(float* x, float* z, float N)
{
  const float dt = mnw.prd_FM;
  const flt_struct& f = flt[0];
  *x = (1.0f - dt) * *x + dt * N * (f.vx + f.ax * N / 2.0f);
  *z = (1.0f - dt) * *z + dt * N * (f.vz + f.az * N / 2.0f);
}

// Fixes passed, the next fix, the distance left and the course to it: once a
// frame.
void step(const approach& p)
{
  ORB_horz_state& s = ORB_horz;
  step_predictor(&s.x3_in20sec, &s.z3_in20sec, 20.0f);
  step_predictor(&s.x3_in40sec, &s.z3_in40sec, 40.0f);
  step_predictor(&s.x3_in60sec, &s.z3_in60sec, 60.0f);
  if (mnw.first_miss_cycle) s.has_HACfix1 = s.has_HACfix2 = s.has_finalapp = 0;
  const pt me{0.0, 0.0};
  const double cap = CAPTURE_NM * con.nmtomtrs;
  if (dist(p.P3, me) < cap) s.has_HACfix1 = s.has_HACfix2 = s.has_finalapp = 1;
  if (dist(p.P2, me) < cap) s.has_HACfix1 = s.has_HACfix2 = 1;
  if (dist(p.P1, me) < cap) s.has_HACfix1 = 1;

  const pt next = !s.has_HACfix1 ? p.P1 : !s.has_HACfix2 ? p.P2 : !s.has_finalapp ? p.P3 : p.T;
  double left = dist(next, me);
  if (!s.has_HACfix1) left += dist(p.P1, p.P2);
  if (!s.has_HACfix2) left += dist(p.P2, p.P3);
  if (!s.has_finalapp) left += dist(p.P3, p.T);
  dis_nm = static_cast<float>(left * con.mtrstonm);

  const float brg = static_cast<float>(std::atan2(next.x, -next.z)) * con.radtodeg + env.mag_var;
  nav.OBS_mag[4] = brg;
  nav.hdg_hold_mag = brg;
}

struct frame_map {
  double cp, sp, s;
  double right(pt p) const { return p.x * cp + p.z * sp; }
  double behind(pt p) const { return p.z * cp - p.x * sp; }
  float sx(pt p) const { return static_cast<float>(right(p) * s); }
  float sy(pt p) const { return static_cast<float>(-behind(p) * s) + VEH_Y; }
};

// The largest scale keeping the threshold, the final approach point and the
// circle inside the plan, at most 25 pixels a nautical mile.
double scale(const frame_map& m, const approach& p)
{
  const double rightmost = std::clamp(std::max({m.right(p.T), m.right(p.P3), m.right(p.C) + p.R}), 1.0, 9.9e9);
  const double leftmost = std::clamp(std::min({m.right(p.T), m.right(p.P3), m.right(p.C) - p.R}), -9.9e9, -1.0);
  const double foremost = std::clamp(std::min({m.behind(p.T), m.behind(p.P3), m.behind(p.C) - p.R}), -9.9e9, -1.0);
  const double s_f = std::min(-AHEAD / foremost, static_cast<double>(AHEAD / (MAX_RANGE_NM * con.nmtomtrs)));
  return std::min({HALF_WIDTH / rightmost, -HALF_WIDTH / leftmost, s_f});
}

void fix_mark(float x, float y, const char* digit, int passed)
{
  ORB_text(x - 2.0f, y - 3.0f, passed ? "x" : "o");
  ORB_text(x - 2.0f, y - 12.0f, passed ? " " : digit);
}

// "1.0" style: the units digit, the point and the tenth; a minus one glyph
// left of the field when the tenths are not all zero.
std::string load_text(float g)
{
  const float a = std::isfinite(g) ? std::fabs(g) * 10.0f : 0.0f;
  const long long n = static_cast<long long>(std::min(a, 1e9f));
  std::string out = g < 0.0f && n > 0 ? "-" : "";
  out += static_cast<char>('0' + (n / 10) % 10);
  out += '.';
  out += static_cast<char>('0' + n % 10);
  return out;
}

void draw(const approach& p)
{
  const flt_struct& f = flt[0];
  frame_map m{f.cos_psi, f.sin_psi, 1.0};
  m.s = scale(m, p);
  const ORB_horz_state& s = ORB_horz;

  ORB_text(-55.0f, 140.0f, "Horizontal Situation 1");
  ORB_clip(1, -115.0f, -130.0f, 230.0f, 280.0f);
  ORB_circle(COL_LINES, m.sx(p.C), m.sy(p.C), static_cast<float>(p.R * m.s));
  ORB_line(COL_LINES, m.sx(p.P3), m.sy(p.P3), m.sx(p.T), m.sy(p.T));
  fix_mark(m.sx(p.P1), m.sy(p.P1), "1", s.has_HACfix1);
  fix_mark(m.sx(p.P2), m.sy(p.P2), "2", s.has_HACfix2);
  fix_mark(m.sx(p.P3), m.sy(p.P3), "3", s.has_finalapp);
  ORB_text(m.sx(p.T) - 2.0f, m.sy(p.T) - 3.0f, "o");
  ORB_text(m.sx(p.T) - 11.0f, m.sy(p.T) - 12.0f, std::string_view(nav.nav_id[4], strnlen(nav.nav_id[4], STR_DIM)));
  const pt pred[3] = {{s.x3_in20sec, s.z3_in20sec}, {s.x3_in40sec, s.z3_in40sec}, {s.x3_in60sec, s.z3_in60sec}};
  for (const pt& q : pred) plot_ins_overlay(m.sx(q), m.sy(q), 0.0f, 1, 2.0f, 1, 0, 1);
  plot_ins_overlay(0.0f, VEH_Y, 0.0f, 0, 2.0f, 1, 0, 1);
  ORB_clip(0, 0.0f, 0.0f, 0.0f, 0.0f);

  ORB_text(-30.0f, -133.0f, "G-Load:");
  const std::string g = load_text(f.g_nrml);
  ORB_text(6.0f - (g[0] == '-' ? ORB_glyph() : 0.0f), -133.0f, g);
}

}  // namespace

void update_orb_horz()
{
  if (!ORB_powered()) return;
  int apt = 0, rwy = 0;
  if (!destination(&apt, &rwy)) return;
  draw(build(vec_apt[apt], vec_apt[apt].rwy[rwy]));
}

void ORB_horz_step()
{
  if (!ORB_powered()) return;
  int apt = 0, rwy = 0;
  if (!destination(&apt, &rwy)) return;
  rwy_wrl = ORB_horz.rwy = rwy;
  step(build(vec_apt[apt], vec_apt[apt].rwy[rwy]));
}
