// The map symbols both programs draw: icons from the widget atlas or an
// aircraft's top view, and the range rings around the user's aircraft.
#include "1_map_symbols.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DO_MAPS.h"
#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

constexpr int ATLAS_SLOT = 468;
constexpr int ACF_TOP_SLOT0 = 180;

struct icon_cell {
  int type;
  float s1, s2, t1, t2;
};
constexpr icon_cell ICONS[] = {
    {2, 432, 446, 256, 272},   {3, 396, 410, 220, 236},   {5, 414, 428, 238, 254},   {6, 432, 446, 220, 236},
    {8, 432, 446, 238, 254},   {97, 378, 392, 220, 236},  {98, 378, 392, 238, 254},  {100, 485, 500, 238, 289},
    {101, 467, 482, 238, 289}, {102, 450, 464, 256, 272}, {103, 450, 464, 238, 254}, {104, 450, 464, 220, 236},
    {4, 414, 428, 220, 236},   {7, 414, 428, 274, 290},
};

constexpr double DEG = M_PI / 180.0;

}  // namespace

MAP_custom_model_fn MAP_custom_model = nullptr;

// Sorts the points, drops duplicates and walks them twice, along the lower side and back along the
// upper. Points inside a straight edge are dropped as well, so three collinear points come back as
// their two ends.
std::vector<float> MAP_hull_xz(const std::vector<float>& xz)
{
  struct pt {
    float x, z;
  };
  std::vector<pt> p;
  for (size_t k = 0; k + 1 < xz.size(); k += 2) p.push_back({xz[k], xz[k + 1]});
  // Sorting by x, then z puts equal points side by side, which std::unique needs, and gives the
  // chain its left-to-right order.
  std::sort(p.begin(), p.end(), [](const pt& a, const pt& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  p.erase(std::unique(p.begin(), p.end(), [](const pt& a, const pt& b) { return a.x == b.x && a.z == b.z; }), p.end());
  std::vector<float> out;
  if (p.size() < 3) {
    for (const pt& q : p) out.insert(out.end(), {q.x, q.z});
    return out;
  }
  // Positive where o, a, b turn counter-clockwise in x, z; the loops pop the last point while the
  // turn is zero or negative.
  const auto cross = [](const pt& o, const pt& a, const pt& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
  };
  // Monotone chain: the lower hull left to right, then the upper back.
  std::vector<pt> h(2 * p.size());
  size_t n = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (n >= 2 && cross(h[n - 2], h[n - 1], p[i]) <= 0) --n;
    h[n++] = p[i];
  }
  // Keeps the upper pass from popping the lower hull's points: with 3 of them in h, lower is 4,
  // and the pass pops only once a fourth has been added.
  const size_t lower = n + 1;
  // Starts at the last point but one, since the lower hull already ends at the last.
  for (size_t i = p.size() - 1; i-- > 0;) {
    while (n >= lower && cross(h[n - 2], h[n - 1], p[i]) <= 0) --n;
    h[n++] = p[i];
  }
  // The upper pass ends on the starting point again, so the final entry is left out.
  for (size_t k = 0; k + 1 < n; ++k) out.insert(out.end(), {h[k].x, h[k].z});
  return out;
}

int MAP_model_outline(const map_custom_model& m, float x, float y, int color)
{
  if (!m.outline || m.outline->size() < 4 || m.pix_per_metre <= 0) return 0;
  const std::vector<float>& hull = *m.outline;
  const float c = std::cos(m.psi * static_cast<float>(DEG)), s = std::sin(m.psi * static_cast<float>(DEG));
  // The model's x to its right, its z backward; turned clockwise by the heading.
  const auto at = [&](size_t k, float* px, float* py) {
    // At heading 90, c is 0 and s is 1, so a point 10 m ahead lands 10 * pix_per_metre to the
    // right of x.
    const float right = hull[k], ahead = -hull[k + 1];
    *px = x + (right * c + ahead * s) * m.pix_per_metre;
    *py = y + (-right * s + ahead * c) * m.pix_per_metre;
  };
  for (size_t k = 0; k < hull.size(); k += 2) {
    float x1, y1, x2, y2;
    at(k, &x1, &y1);
    // The modulo joins the last point back to the first.
    at((k + 2) % hull.size(), &x2, &y2);
    OGL_line(color, 1, x1, y1, x2, y2);
  }
  return 1;
}

void plot_icon(float x, float y, int color, int obj_type, int I)
{
  float s1 = 0, s2 = 512, t1 = 0, t2 = 512, psi = 0, dx = 0, dy = 0;
  int slot = ATLAS_SLOT;
  if (obj_type == 99) {
    if (I < 0 || I >= ACF_SLOTS) return;
    slot = ACF_TOP_SLOT0 + I;
    psi = flt[I].psi;
    // A size of zero or less becomes 1, so the ratios below do not divide by zero.
    const float sx = veh[I].size_x > 0 ? veh[I].size_x : 1.0f, sz = veh[I].size_z > 0 ? veh[I].size_z : 1.0f;
    // The half sizes keep the proportions while their product stays 225: sx 20 and sz 5 give 30
    // and 7.5, so a large aircraft covers no more of the map than a small one.
    dx = std::sqrt(sx / sz) * 15.0f;
    dy = std::sqrt(sz / sx) * 15.0f;
  } else {
    // The outline is tried only at close zoom with a hook set; a result of 0 falls through to the
    // icon.
    if (obj_type == 8 && I >= 0 && mnw.map_zoom >= MAP_OUTLINE_ZOOM && MAP_custom_model &&
        MAP_model_outline(MAP_custom_model(I), x, y, color))
      return;
    const icon_cell* c = std::find_if(std::begin(ICONS), std::end(ICONS), [&](const icon_cell& k) { return k.type == obj_type; });
    if (c == std::end(ICONS)) {
      __MACIBM_alert(0, "Bad plot_icon type!", "", "", "", ALERT_FATAL, "1_terrain", 551);
      return;
    }
    s1 = c->s1, s2 = c->s2, t1 = c->t1, t2 = c->t2;
    dx = (s2 - s1) / 2, dy = (t2 - t1) / 2;
  }
  MAP_icon_quad(slot, color, x, y, s1, s2, t1, t2, dx, dy, psi);
  // Rings go only around aircraft 0, in window 19.
  if (obj_type == 99 && I == 0 && mnw.top_win == 19) MAP_range_rings(x, y);
}

void MAP_icon_quad(int slot, int color, float x, float y, float s1, float s2, float t1, float t2, float dx, float dy,
                   float psi)
{
  if (s2 <= 0 || t2 <= 0) return;
  const float scale = 1.0f / 512.0f;
  const float c = std::cos(psi * static_cast<float>(DEG)), s = std::sin(psi * static_cast<float>(DEG));
  // Corners run (s1, t1), (s1, t2), (s2, t2), (s2, t1). At psi 90 the t2 edge lies at x + dy,
  // which is the clockwise turn.
  OGL_2dquad(slot, color, 1, x - dx * c - dy * s, y - dy * c + dx * s, s1 * scale, t1 * scale, x - dx * c + dy * s,
             y + dy * c + dx * s, s1 * scale, t2 * scale, x + dx * c + dy * s, y + dy * c - dx * s, s2 * scale,
             t2 * scale, x + dx * c - dy * s, y - dy * c - dx * s, s2 * scale, t1 * scale, 1, OGL_AL_BLEND);
}

void MAP_range_rings(float x, float y)
{
  constexpr int PAL_RINGS = 61;
  const float r = 20.0f * con.nmtomtrs * mnw.map_pix_per_meter;
  OGL_framecircle(PAL_RINGS, x, y, r);
  OGL_string(PAL_RINGS, x + 2, y + r + 2, "20 nm", 9999, 100);
  OGL_framecircle(PAL_RINGS, x, y, r / 2);
  OGL_string(PAL_RINGS, x + 2, y + r / 2 + 2, "10 nm", 9999, 100);
  for (int a = 0; a < 360; a += 30) OGL_line(PAL_RINGS, 1, x, y, x + r * lookup_sin[a], y - r * lookup_cos[a]);
}

void thing_st(float* s1, float* t1, float* s2, float* t2, int i, int j)
{
  *s1 = 378.0f + 18.0f * static_cast<float>(i);
  *s2 = 392.0f + 18.0f * static_cast<float>(i);
  *t1 = 220.0f + 18.0f * static_cast<float>(j);
  *t2 = 236.0f + 18.0f * static_cast<float>(j);
}

float fltmin3(float x1, float x2, float x3) { return std::min(std::min(x1, x2), x3); }

float fltmin5(float x1, float x2, float x3, float x4, float x5) { return std::min(fltmin3(x1, x2, x3), std::min(x4, x5)); }
