#include "2_plot_path3d.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "2_math_frame_above.h"
#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

constexpr int SLOT_PERSON = 195;
constexpr float R2D = 57.2957795f, D2R = 0.0174532925f;

bool used(int i) { return pat.snap[i].chr_dat[0] != 0; }
int next_of(int i) { return (i + 1) % SNAP_MAX; }
float time_of(int i)
{
  float t[2];  // the snapshot record is packed: copy the floats out
  std::memcpy(t, pat.snap[i].lcl_tot_time, sizeof t);
  return t[1];
}

// A palette colour above the cockpit-lit entries: no lighting scale.
void palette(int index, float a) { OGL_setcolorRGBA(col_rgb[index][0], col_rgb[index][1], col_rgb[index][2], a, 1); }

bool in_event(int i)
{
  const int n = next_of(i), m = next_of(n);
  if (!used(i) || !used(n) || !used(m)) return false;
  const float ti = time_of(i), tn = time_of(n);
  for (const evnt_struct& e : pat.evnt)
    if (e.time1 <= ti && ti <= e.time2 && e.time1 <= tn && tn <= e.time2) return true;
  return false;
}

}  // namespace

void set_lit_ins(int col_type)
{
  const float b = ren.ins_brt, h = ren.hud_brt;
  switch (col_type) {
    case 0:
      col_rgb[42][0] = std::max(b, r_manual_lighting);
      col_rgb[42][1] = std::max(b, g_manual_lighting);
      col_rgb[42][2] = std::max(b, b_manual_lighting);
      return;
    case 1: col_rgb[42][0] = col_rgb[42][1] = col_rgb[42][2] = b; return;
    case 2: col_rgb[42][0] = col_rgb[42][1] = col_rgb[42][2] = h; return;
    default: __MACIBM_alert(0, "bad col_type!", "", "", "", ALERT_FATAL, "0_plot_utils", 23);
  }
}

void plot_flight_path_3d()
{
  const int s = ren.show_path;
  const bool line = s == 1 || s == 5, lines = s == 2 || s == 6, sheet = s == 3 || s == 7;
  if (!line && !lines && !sheet) return;
  for (int i = 0; i < SNAP_MAX; ++i) {
    if (!used(i)) continue;
    double lle[3], x, y, z;
    std::memcpy(lle, pat.snap[i].lat_lon_ele, sizeof lle);
    xdob_xyz_with_latlonel(&x, &y, &z, lle[0], lle[1], lle[2]);
    pat.xyz[i][0][0] = static_cast<float>(x), pat.xyz[i][0][1] = static_cast<float>(y), pat.xyz[i][0][2] = static_cast<float>(z);
    if (lines || sheet) {
      xdob_xyz_with_latlonel(&x, &y, &z, lle[0], lle[1], 0.0);
      pat.xyz[i][1][0] = static_cast<float>(x), pat.xyz[i][1][1] = static_cast<float>(y), pat.xyz[i][1][2] = static_cast<float>(z);
    }
  }
  if (sheet || !pat.evnt.empty())
    for (int i = 0; i < SNAP_MAX; ++i) {
      const int n = next_of(i);
      if (!used(i) || !used(n)) continue;
      const float dx = pat.xyz[n][0][0] - pat.xyz[i][0][0], dy = pat.xyz[n][0][1] - pat.xyz[i][0][1],
                  dz = pat.xyz[n][0][2] - pat.xyz[i][0][2];
      pat.psi[i] = std::atan2(dx, -dz) * R2D;
      pat.the[i] = std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * R2D;
    }
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  if (line) {
    glShadeModel(GL_FLAT);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < SNAP_MAX; ++i) {
      if (!used(i)) continue;
      palette(i % 3 == 0 ? 74 : 73, 0.5f);
      glVertex3fv(pat.xyz[i][0]);
      if (!used(next_of(i))) {
        glEnd();
        glBegin(GL_LINE_STRIP);
      }
    }
    glEnd();
    glShadeModel(GL_SMOOTH);
    glLineWidth(1);
    glDisable(GL_CULL_FACE);
  }
  if (lines) {
    palette(73, 0.5f);
    glBegin(GL_LINES);
    float t_next = 0;
    for (int i = 0; i < SNAP_MAX; ++i) {
      if (!used(i) || time_of(i) <= t_next) continue;
      glVertex3fv(pat.xyz[i][0]);
      glVertex3fv(pat.xyz[i][1]);
      t_next = time_of(i) + 1.0f;
    }
    glEnd();
  }
  if (sheet) {
    glDisable(GL_CULL_FACE);
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i < SNAP_MAX; ++i) {
      if (!used(i)) continue;
      const bool joined = used(next_of(i));
      if (joined) {
        float d = std::fabs(std::remainder(ren.final_psi - pat.psi[i], 360.0f));
        if (d > 90.0f) d = 180.0f - d;
        const float k = 0.8f - d * 0.006666667f;
        OGL_setcolorRGBA(col_rgb[15][0], col_rgb[15][1], col_rgb[15][2], k * k, 0);
      }
      glVertex3fv(pat.xyz[i][0]);
      glVertex3fv(pat.xyz[i][1]);
      if (!joined) {
        glEnd();
        glBegin(GL_QUAD_STRIP);
      }
    }
    glEnd();
  }
  palette(74, 0.5f);
  static const float corner[5][2] = {{-5, -5}, {-5, 5}, {5, 5}, {5, -5}, {-5, -5}};
  if (!pat.evnt.empty())
    for (int i = 0; i < SNAP_MAX; ++i) {
      if (!in_event(i)) continue;
      const int n = next_of(i);
      glBegin(GL_QUAD_STRIP);
      for (const auto& c : corner)
        for (int p : {i, n}) {
          const float ps = pat.psi[p] * D2R, th = pat.the[p] * D2R;
          glVertex3f(pat.xyz[p][0][0] + c[0] * std::cos(ps) - c[1] * std::sin(th) * std::sin(ps),
                     pat.xyz[p][0][1] + c[1] * std::cos(th),
                     pat.xyz[p][0][2] + c[1] * std::sin(th) * std::cos(ps) + c[0] * std::sin(ps));
        }
      glEnd();
    }
  glEnable(GL_CULL_FACE);
}

namespace {

// The figure's boxes: foot at (x, y, z), size dx, dy, dz, the texture's
// s1..s2, t1..t2, turned by -turn degrees about z; the right arm's turn is
// the wave's.
struct person_box {
  float x, y, z, dx, dy, dz, s1, s2, t1, t2, turn;
};
constexpr int PERSON_BOXES = 7;

void person_boxes(float wave_offset, person_box boxes[PERSON_BOXES])
{
  const float wave = 45.0f + 30.0f * std::sin(8.0f * (mnw.totl_time + 2.0f * wave_offset));
  const person_box b[PERSON_BOXES] = {
      {0, 1.7f, -0.05f, 0.2f, 0.2f, 0.25f, 0, 0.75f, 0.8f, 1, 0},
      {0, 1.6f, 0, 0.15f, 0.1f, 0.15f, 0, 0.75f, 0.75f, 0.8f, 0},
      {0, 0.8f, 0, 0.4f, 0.8f, 0.25f, 0, 0.75f, 0.35f, 0.75f, 0},
      {-0.2f, 1.55f, 0, 0.15f, 0.75f, 0.15f, 0.75f, 1, 0.75f, 0.35f, 190},
      {0.2f, 1.55f, 0, 0.15f, 0.75f, 0.15f, 0.75f, 1, 0.75f, 0.35f, wave},
      {-0.11f, 0, 0, 0.18f, 0.8f, 0.25f, 0, 0.75f, 0, 0.35f, 0},
      {0.11f, 0, 0, 0.18f, 0.8f, 0.25f, 0, 0.75f, 0, 0.35f, 0},
  };
  std::copy(b, b + PERSON_BOXES, boxes);
}

// One point of a box in the box's own frame: position, normal, s, t.
struct box_point {
  float p[3], n[3], s, t;
};

// The points OGL_cube gives a box, as quads: the sides' strip taken quad by
// quad (each begun where the strip's quad ends, so the last point, the one
// flat shading colours by, stays last), then the top and the bottom.
int box_quads(const person_box& b, box_point out[24])
{
  const float h = b.dx * 0.5f, d = b.dz * 0.5f;
  struct side {
    float nx, nz, px, pz, s;
    bool new_normal;
  };
  const side sides[5] = {{0, -1, -h, -d, b.s1, true}, {0, -1, h, -d, b.s2, false}, {1, 0, h, d, b.s1, true},
                         {0, 1, -h, d, b.s2, true},   {-1, 0, -h, -d, b.s1, true}};
  box_point strip[10];
  float nx = 0.0f, nz = 0.0f;
  for (int k = 0; k < 5; ++k) {
    if (sides[k].new_normal) nx = sides[k].nx, nz = sides[k].nz;
    strip[2 * k] = {{sides[k].px, b.dy, sides[k].pz}, {nx, 0.0f, nz}, sides[k].s, b.t2};
    strip[2 * k + 1] = {{sides[k].px, 0.0f, sides[k].pz}, {nx, 0.0f, nz}, sides[k].s, b.t1};
  }
  int n = 0;
  for (int k = 0; k + 3 < 10; k += 2)
    for (int c : {k + 2, k, k + 1, k + 3}) out[n++] = strip[c];
  const box_point caps[8] = {
      {{-h, b.dy, -d}, {0, 1, 0}, b.s1, b.t2}, {{h, b.dy, -d}, {0, 1, 0}, b.s2, b.t2},
      {{h, b.dy, d}, {0, 1, 0}, b.s2, b.t2},   {{-h, b.dy, d}, {0, 1, 0}, b.s1, b.t2},
      {{-h, 0, d}, {0, -1, 0}, b.s1, b.t1},    {{h, 0, d}, {0, -1, 0}, b.s2, b.t1},
      {{h, 0, -d}, {0, -1, 0}, b.s2, b.t1},    {{-h, 0, -d}, {0, -1, 0}, b.s1, b.t1},
  };
  for (const box_point& c : caps) out[n++] = c;
  return n;
}

}  // namespace

void OGL_person(float x, float y, float z, float psi, float wave_offset)
{
  OGL_bind(SLOT_PERSON, 0);
  glPushMatrix();
  glTranslatef(x, y, z);
  glRotatef(psi, 0, -1, 0);
  person_box boxes[PERSON_BOXES];
  person_boxes(wave_offset, boxes);
  for (const person_box& b : boxes) OGL_cube(b.x, b.y, b.z, b.dx, b.dy, b.dz, b.s1, b.s2, b.t1, b.t2, b.turn);
  glPopMatrix();
}

void OGL_people(const float* places, int count, float wave_offset)
{
  if (count <= 0) return;
  OGL_bind(SLOT_PERSON, 0);
  person_box boxes[PERSON_BOXES];
  person_boxes(wave_offset, boxes);
  // Every box's quads in its own frame, with the turn that frame has.
  box_point quads[PERSON_BOXES][24];
  int counts[PERSON_BOXES];
  float box_c[PERSON_BOXES], box_s[PERSON_BOXES];
  for (int k = 0; k < PERSON_BOXES; ++k) {
    counts[k] = box_quads(boxes[k], quads[k]);
    const float r = -boxes[k].turn * D2R;
    box_c[k] = std::cos(r);
    box_s[k] = std::sin(r);
  }
  glBegin(GL_QUADS);
  for (int f = 0; f < count; ++f) {
    const float* at = places + 4 * f;
    // Turned by psi about -y: x' = c x - s z, z' = s x + c z.
    const float r = at[3] * D2R, c = std::cos(r), s = std::sin(r);
    for (int k = 0; k < PERSON_BOXES; ++k) {
      const person_box& b = boxes[k];
      for (int q = 0; q < counts[k]; ++q) {
        const box_point& p = quads[k][q];
        // The box's turn about z, then its place on the figure.
        const float bx = box_c[k] * p.p[0] - box_s[k] * p.p[1] + b.x, by = box_s[k] * p.p[0] + box_c[k] * p.p[1] + b.y,
                    bz = p.p[2] + b.z;
        const float nx = box_c[k] * p.n[0] - box_s[k] * p.n[1], ny = box_s[k] * p.n[0] + box_c[k] * p.n[1],
                    nz = p.n[2];
        glNormal3f(c * nx - s * nz, ny, s * nx + c * nz);
        glTexCoord2f(p.s, p.t);
        glVertex3f(at[0] + c * bx - s * bz, at[1] + by, at[2] + s * bx + c * bz);
      }
    }
  }
  glEnd();
}
