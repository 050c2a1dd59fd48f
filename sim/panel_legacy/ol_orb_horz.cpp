// The orbiter's legacy horizontal situation display: a heading-up plan of
// the heading-alignment-circle approach to the destination runway. Besides
// the picture it passes the approach points in turn, publishes the distance
// to go along the approach and sets the heading select to the next point.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "ol_orbiter.h"

float OLD_dis_nm = 0.0f;
OLD_orb_horz_state OLD_orb_horz{};

namespace {

constexpr int COL_TITLE = 50, COL_LINES = 62, COL_LOAD = 44;
constexpr int NEEDLE_PREDICTOR = 40, NEEDLE_ORBITER = 42;
constexpr int RUNWAY_ENTRY = 6;  // the approach lands on the seventh runway, or the last
constexpr double FINAL_NM = 7.0, CIRCLE_NM = 2.3, PASSED_NM = 1.0;
constexpr float ORBITER_Y = -100.0f;

struct pt {
  double x, z;  // metres from the aircraft: x east, z south
};
double dist(pt a, pt b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct approach {
  pt touchdown, finalapp, cntr, fix1, fix2;
  double R;  // circle radius, m
};

// The destination runway: only an airport in the database with runways
// gives one. A navigation aid has no runway of its own, and the airport at
// its index is an unrelated one.
bool destination(int* apt, int* rwy)
{
  if (nav.gps_type != 1 || static_cast<unsigned>(nav.gps_use_index) >= vec_apt.size()) return false;
  const int n = static_cast<int>(vec_apt[static_cast<size_t>(nav.gps_use_index)].rwy.size());
  if (n == 0) return false;
  *apt = nav.gps_use_index, *rwy = std::clamp(RUNWAY_ENTRY, 0, n - 1);
  return true;
}

approach build(const vec_apt_struct& a, const vec_rwy_struct& r)
{
  double x = 0.0, y = 0.0, z = 0.0;
  xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, a.h);
  const double psi = r.psi_true * con.degtorad, s = std::sin(psi), c = std::cos(psi);
  const double half = r.len * 0.5, n = con.nmtomtrs;
  approach p;
  p.R = CIRCLE_NM * n;
  p.touchdown = {x - half * s - flt[0].dob_x, z + half * c - flt[0].dob_z};
  p.finalapp = {p.touchdown.x - FINAL_NM * n * s, p.touchdown.z + FINAL_NM * n * c};
  p.cntr = {p.finalapp.x - p.R * c, p.finalapp.z - p.R * s};
  p.fix1 = {p.cntr.x - p.R * c, p.cntr.z - p.R * s};
  p.fix2 = {p.cntr.x - p.R * s, p.cntr.z + p.R * c};
  return p;
}

void lag(float* v, float target)
{
  const float p = mnw.prd_FM;
  const float next = (1.0f - p) * *v + p * target;
  if (std::isfinite(next)) *v = next;
}

void step_predictors()
{
  OLD_orb_horz_state& s = OLD_orb_horz;
  const flt_struct& f = flt[0];
  lag(&s.x3_in20sec, (f.ax * 10.0f + f.vx) * 20.0f);
  lag(&s.z3_in20sec, (f.az * 10.0f + f.vz) * 20.0f);
  lag(&s.x3_in40sec, (f.ax * 20.0f + f.vx) * 40.0f);
  lag(&s.z3_in40sec, (f.az * 20.0f + f.vz) * 40.0f);
  lag(&s.x3_in60sec, (f.ax * 30.0f + f.vx) * 60.0f);
  lag(&s.z3_in60sec, (f.az * 30.0f + f.vz) * 60.0f);
}

void pass_points(const approach& p)
{
  OLD_orb_horz_state& s = OLD_orb_horz;
  if (mnw.first_miss_cycle) s.has_HACfix1 = s.has_HACfix2 = s.has_finalapp = 0;
  const pt me{0.0, 0.0};
  const auto near = [&](pt q) { return dist(q, me) * con.mtrstonm < PASSED_NM; };
  if (near(p.finalapp)) s.has_HACfix1 = s.has_HACfix2 = s.has_finalapp = 1;
  if (near(p.fix2)) s.has_HACfix1 = s.has_HACfix2 = 1;
  if (near(p.fix1)) s.has_HACfix1 = 1;
}

// The distance to go and the heading select, from the passed points.
void publish(const approach& p)
{
  const OLD_orb_horz_state& s = OLD_orb_horz;
  double dis_to_add = 0.0;
  if (!s.has_finalapp) dis_to_add += dist(p.finalapp, p.touchdown);
  if (!s.has_HACfix2) dis_to_add += dist(p.fix2, p.finalapp);
  if (!s.has_HACfix1) dis_to_add += dist(p.fix1, p.fix2);
  const pt next = !s.has_HACfix1 ? p.fix1 : !s.has_HACfix2 ? p.fix2 : !s.has_finalapp ? p.finalapp : p.touchdown;
  OLD_dis_nm = static_cast<float>(std::hypot(next.x, next.z) * con.mtrstonm + dis_to_add * con.mtrstonm);
  nav.hdg_hold_mag = static_cast<float>(std::atan2(next.x, -next.z) * con.radtodeg) + env.mag_var;
}

struct heading_up {
  double c, s, pix_per_meter;
  double xr(pt q) const { return q.x * c + q.z * s; }
  double zr(pt q) const { return q.z * c - q.x * s; }
  float x2(pt q) const { return static_cast<float>(xr(q) * pix_per_meter); }
  float y2(pt q) const { return static_cast<float>(-zr(q) * pix_per_meter) + ORBITER_Y; }
};

double scale(const heading_up& h, const approach& p)
{
  const double n = con.nmtomtrs;
  const double zlo = std::clamp(std::min({h.zr(p.touchdown), h.zr(p.finalapp), h.zr(p.cntr) - p.R}), -9.9e9, -1.0);
  const double xlo = std::clamp(std::min({h.xr(p.touchdown), h.xr(p.finalapp), h.xr(p.cntr) - p.R}), -9.9e9, -1.0);
  const double xhi = std::clamp(std::max({h.xr(p.touchdown), h.xr(p.finalapp), h.xr(p.cntr) + p.R}), 1.0, 9.9e9);
  return std::min({110.0 / xhi, -110.0 / xlo, -200.0 / zlo, 200.0 / (10.0 * n)});
}

void point_mark(const heading_up& h, pt q, const char* label, int passed)
{
  const float x = h.x2(q), y = h.y2(q);
  OLD_orb_text(COL_LINES, x - 2.0f, y - 3.0f, passed ? "x" : "o");
  OLD_orb_text(COL_LINES, x - 2.0f, y - 12.0f, passed ? " " : label);
}

void draw(const approach& p)
{
  const OLD_orb_horz_state& s = OLD_orb_horz;
  heading_up h{flt[0].cos_psi, flt[0].sin_psi, 1.0};
  h.pix_per_meter = scale(h, p);
  OLD_orb_clip(-115.0f, -115.0f, 230.0f, 230.0f);
  OLD_orb_circle(COL_LINES, h.x2(p.cntr), h.y2(p.cntr), static_cast<float>(p.R * h.pix_per_meter));
  OLD_orb_line(COL_LINES, h.x2(p.finalapp), h.y2(p.finalapp), h.x2(p.touchdown), h.y2(p.touchdown));
  point_mark(h, p.fix1, "1", s.has_HACfix1);
  point_mark(h, p.fix2, "2", s.has_HACfix2);
  point_mark(h, p.finalapp, "3", s.has_finalapp);
  const float tx = h.x2(p.touchdown), ty = h.y2(p.touchdown);
  OLD_orb_text(COL_LINES, tx - 2.0f, ty - 3.0f, "o");
  const std::string id(nav.nav_id[4], strnlen(nav.nav_id[4], sizeof nav.nav_id[4]));
  OLD_orb_text(COL_LINES, tx - 11.0f, ty - 12.0f, id.c_str());
  const pt pred[3] = {{s.x3_in20sec, s.z3_in20sec}, {s.x3_in40sec, s.z3_in40sec}, {s.x3_in60sec, s.z3_in60sec}};
  for (const pt& q : pred) OLD_plot_INS_needle(h.x2(q), h.y2(q), 0.0f, NEEDLE_PREDICTOR);
  OLD_plot_INS_needle(0.0f, ORBITER_Y, 0.0f, NEEDLE_ORBITER);
  OLD_orb_text(COL_LOAD, -66.0f, -103.0f, "G-Load:");
  OLD_OGL_number(COL_LOAD, -24.0f, -103.0f, flt[0].g_nrml, 2, 1, 1, OLD_CS_N);
  OLD_orb_clip_end();
}

}  // namespace

void OLD_update_orb_horz()
{
  OLD_orb_text(COL_TITLE, -64.0f, 130.0f, "Horizontal Situation 1");
  int apt = 0, rwy = 0;
  if (!destination(&apt, &rwy)) return;
  const vec_apt_struct& a = vec_apt[static_cast<size_t>(apt)];
  draw(build(a, a.rwy[static_cast<size_t>(rwy)]));
}

void OLD_orb_horz_step()
{
  int apt = 0, rwy = 0;
  if (!destination(&apt, &rwy)) return;
  rwy_wrl = OLD_orb_horz.rwy = rwy;
  const vec_apt_struct& a = vec_apt[static_cast<size_t>(apt)];
  const approach p = build(a, a.rwy[static_cast<size_t>(rwy)]);
  step_predictors();
  pass_points(p);
  publish(p);
}
