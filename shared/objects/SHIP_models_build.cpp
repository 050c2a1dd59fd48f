// The vessels' display lists: faces, rigging and lattice towers emitted from
// the point tables. Called once at start-up, each into its own list.
#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SHIP.h"
#include "hl_gl.h"

namespace {

constexpr int TEX_PAVEMENT = 156, TEX_HELIPAD = 168, TEX_DECK = 192, TEX_SURFACES = 193;
constexpr int TEX_LIGHT_SPRITE = 225;
constexpr int PAL_WHITE = 43, PAL_LIGHT_GREY = 4, PAL_DARK_RED = 5, PAL_DARK_GREY = 8, PAL_CABLE = 12;

struct cell {
  float s1, t1, s2, t2;
};
constexpr cell HULL = {0.5f, 1, 0.75f, 0.5f};
constexpr cell SIDE = {0, 0.5f, 0.25f, 1};
constexpr cell PLATING = {0.25f, 0.5f, 0.5f, 1};
constexpr cell STRUCTURE = {0.25f, 0, 0.5f, 0.5f};

using table = float[][2][3];

void solid_state(int tex)
{
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_bind(tex, 0);
  OGL_setcolorINDEX(PAL_WHITE, 1.0f);
}

void line_state()
{
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  glNormal3f(0.0f, 1.0f, 0.0f);
}

// A palette colour under the scene's lighting, night vision and alpha.
void line_colour(int pal) { OGL_setcolorRGBA(col_rgb[pal][0], col_rgb[pal][1], col_rgb[pal][2], 1.0f, 0); }
void line_colour_rgb(float r, float g, float b) { OGL_setcolorRGBA(r, g, b, 1.0f, 0); }

void quad(const float* a, const float* b, const float* c, const float* d, const cell& k)
{
  OGL_3dquad_st(a, b, c, d, k.s1, k.t1, k.s2, k.t2);
}

// Side wall between stations a and b.
void wall(const table t, int a, int b, const cell& k) { quad(t[a][1], t[a][0], t[b][0], t[b][1], k); }

// Box of stations n..n+3: side walls, then the top (and the rig's bottom).
void box_walls(const table t, int n, const cell& k)
{
  for (int c = 0; c < 4; ++c) wall(t, n + c, n + (c + 1) % 4, k);
}
void box_top(const table t, int n, const cell& k) { quad(t[n + 3][1], t[n][1], t[n + 1][1], t[n + 2][1], k); }

// Lattice tower of K + 1 sections of height h from base (x0, y0, z0); scale
// gives each section's size and colour sets its colour (may be null).
template <class Scale, class Colour>
void lattice(float x0, float y0, float z0, int K, float h, Scale scale, Colour colour)
{
  for (int k = 0; k <= K; ++k) {
    colour(k);
    const float s = scale(k);
    const float A[2] = {x0, z0 + 5 * s}, B[2] = {x0 - 4.33f * s, z0 - 2.5f * s}, C[2] = {x0 + 4.33f * s, z0 - 2.5f * s};
    const float y = y0 + static_cast<float>(k) * h, y1 = y + h;
    const float* order[10] = {A, B, B, C, C, A, A, B, C, A};
    const float ys[10] = {y1, y, y1, y, y1, y, y1, y1, y1, y1};
    glBegin(GL_LINE_STRIP);
    for (int v = 0; v < 10; ++v) glVertex3f(order[v][0], ys[v], order[v][1]);
    glEnd();
  }
}

void lines(const float (*seg)[6], int n)
{
  glBegin(GL_LINES);
  for (int k = 0; k < n; ++k) OGL_3dline(seg[k][0], seg[k][1], seg[k][2], seg[k][3], seg[k][4], seg[k][5]);
  glEnd();
}

// A tube whose circles of radius r (sides sides) are centred on the line from
// a (top) to b (bottom), normals horizontal, the structure cell wrapped once;
// from start_deg (0 toward +z, 90 toward +x) it turns toward +x first when
// started on the -z side.
void tube(const float a[3], const float b[3], float r, int sides, float start_deg)
{
  const float d2r = con.degtorad;
  glBegin(GL_QUAD_STRIP);
  for (int k = 0; k <= sides; ++k) {
    const float ang = (start_deg - 360.0f * static_cast<float>(k) / static_cast<float>(sides)) * d2r;
    const float nx = std::sin(ang), nz = std::cos(ang);
    const float s = STRUCTURE.s1 + (STRUCTURE.s2 - STRUCTURE.s1) * static_cast<float>(k) / static_cast<float>(sides);
    glNormal3f(nx, 0.0f, nz);
    glTexCoord2f(s, 0.0f);
    glVertex3f(a[0] + r * nx, a[1], a[2] + r * nz);
    glTexCoord2f(s, 0.5f);
    glVertex3f(b[0] + r * nx, b[1], b[2] + r * nz);
  }
  glEnd();
}

// Railing: posts around a rectangle, each with a bottom and a top vertex,
// walked from start corner c0 (0 south-west walking north, 1 south-west
// walking east) and ending at the post before the start.
void railing(float x0, float x1, float z0, float z1, float y0, float y1, int per_side, bool east_first)
{
  // Corners walked clockwise from the south-west (north is -z) or the reverse.
  const float cw[4][2] = {{x0, z1}, {x0, z0}, {x1, z0}, {x1, z1}};
  const float ccw[4][2] = {{x0, z1}, {x1, z1}, {x1, z0}, {x0, z0}};
  const float(*c)[2] = east_first ? ccw : cw;
  glBegin(GL_LINE_STRIP);
  for (int side = 0; side < 4; ++side) {
    const float* p = c[side];
    const float* q = c[(side + 1) % 4];
    for (int k = 0; k < per_side; ++k) {
      const float f = static_cast<float>(k) / static_cast<float>(per_side);
      const float x = p[0] + (q[0] - p[0]) * f, z = p[1] + (q[1] - p[1]) * f;
      glVertex3f(x, y0, z);
      glVertex3f(x, y1, z);
    }
  }
  glEnd();
}

}  // namespace

void build_a_carr()
{
  SHIP_fill_tables();
  const table& t = carr_pxyz;
  solid_state(TEX_SURFACES);
  glBegin(GL_QUADS);
  for (int n = 0; n <= 6; ++n) wall(t, n, (n + 1) % 7, HULL);
  for (int n = 7; n <= 11; ++n) wall(t, n, n == 11 ? 7 : n + 1, SIDE);
  const int edge[13] = {12, 18, 19, 20, 13, 14, 15, 16, 22, 23, 21, 17, 12};
  for (int k = 0; k < 12; ++k) wall(t, edge[k], edge[k + 1], SIDE);
  quad(t[6][1], t[0][1], t[1][1], t[5][1], PLATING);
  quad(t[43][0], t[40][0], t[41][0], t[42][0], PLATING);
  const int mast[4][4] = {{44, 45, 49, 48}, {45, 46, 50, 49}, {46, 47, 51, 50}, {47, 44, 48, 51}};
  for (const auto& m : mast) quad(t[m[0]][0], t[m[1]][0], t[m[2]][0], t[m[3]][0], SIDE);
  const float e[5] = {0, 3.51f, 5.97f, 13.71f, 15};
  for (int L = 0; L < 4; ++L) {
    const int a = 24 + 4 * L;
    const cell island = {0.75f, 0.5f + e[L] / 30.0f, 1.0f, 0.5f + e[L + 1] / 30.0f};
    const int w[4][4] = {{a + 1, a + 5, a + 4, a}, {a + 2, a + 6, a + 5, a + 1}, {a + 3, a + 7, a + 6, a + 2},
                         {a, a + 4, a + 7, a + 3}};
    for (const auto& q : w) quad(t[q[0]][0], t[q[1]][0], t[q[2]][0], t[q[3]][0], island);
  }
  glEnd();

  // One deck picture stretched over the whole flight deck.
  solid_state(TEX_DECK);
  glBegin(GL_QUADS);
  const int deck[4][4] = {{12, 13, 16, 17}, {13, 14, 15, 16}, {19, 20, 13, 18}, {21, 16, 22, 23}};
  for (const auto& d : deck)
    OGL_3dquad_range(t[d[0]][1], t[d[1]][1], t[d[2]][1], t[d[3]][1], -35, 160, 71, -314, 0, 0, 1, 1);
  glEnd();

  line_state();
  line_colour(PAL_DARK_GREY);
  const float rig[11][6] = {{28, 51, 11, 28, 60, 11}, {25, 55, 11, 31, 55, 11}, {28, 55, 8, 28, 55, 14},
                            {18, 51, 11, 38, 51, 11}, {20, 50, 11, 36, 50, 11}, {28, 46, 11, 24, 50, 11},
                            {28, 46, 11, 32, 50, 11}, {28, 45, 1, 28, 45, 21},  {28, 44, 3, 28, 44, 19},
                            {28, 40, 11, 28, 44, 7},  {28, 40, 11, 28, 44, 15}};
  lines(rig, 11);
}

void build_a_frig()
{
  SHIP_fill_tables();
  const table& t = frig_pxyz;
  solid_state(TEX_SURFACES);
  glBegin(GL_QUADS);
  quad(t[5][1], t[5][1], t[6][1], t[7][1], SIDE);  // the bow triangle
  const int tops[4][4] = {{8, 4, 5, 7}, {9, 3, 4, 8}, {11, 1, 2, 10}, {12, 0, 1, 11}};
  for (const auto& q : tops) quad(t[q[0]][1], t[q[1]][1], t[q[2]][1], t[q[3]][1], SIDE);
  for (int b : {13, 17, 21, 25, 29}) {
    box_walls(t, b, SIDE);
    box_top(t, b, SIDE);
  }
  for (int b : {33, 37}) {
    box_walls(t, b, PLATING);
    box_top(t, b, PLATING);
  }
  const int hull[9][2] = {{0, 1}, {2, 3}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {9, 10}, {11, 12}, {12, 0}};
  for (const auto& h : hull) wall(t, h[0], h[1], HULL);
  glEnd();

  solid_state(TEX_HELIPAD);
  glBegin(GL_QUADS);
  OGL_3dquad(t[9][1], t[10][1], t[2][1], t[3][1]);
  glEnd();

  line_state();
  line_colour(PAL_DARK_GREY);
  const float rig[10][6] = {{0, 50, -20, 0, 60, -17.7f},   {-6, 50, -20, 6, 50, -20},    {0, 46, -21, -4, 50, -20},
                            {0, 46, -21, 4, 50, -20},      {0, 44, -21, 0, 44, -28},     {0, 40, -22.4f, 0, 44, -26.4f},
                            {-8, 38, -23, 8, 38, -23},     {-10, 37, -23, 10, 37, -23},  {0, 33, -24, -4, 37, -23},
                            {0, 33, -24, 4, 37, -23}};
  lines(rig, 10);
}

void build_a_opla()
{
  SHIP_fill_tables();
  const table& t = opla_pxyz;
  solid_state(TEX_HELIPAD);
  glBegin(GL_QUADS);
  OGL_3dquad(t[2][1], t[3][1], t[0][1], t[1][1]);
  glEnd();
  solid_state(TEX_PAVEMENT);
  glBegin(GL_QUADS);
  OGL_3dquad(t[11][1], t[8][1], t[9][1], t[10][1]);
  OGL_3dquad(t[15][1], t[12][1], t[13][1], t[14][1]);
  glEnd();
  solid_state(TEX_SURFACES);
  glBegin(GL_QUADS);
  quad(t[7][1], t[4][1], t[5][1], t[6][1], SIDE);
  box_walls(t, 4, SIDE);
  box_walls(t, 0, STRUCTURE);
  box_walls(t, 8, PLATING);
  box_walls(t, 12, PLATING);
  glEnd();

  line_state();
  const float legs[3][2] = {{0, 40}, {-28, -33}, {28, -33}};
  for (const auto& l : legs)
    lattice(l[0], 0.0f, l[1], 20, 5.0f, [](int) { return 1.0f; },
            [](int k) {
              // Grey near the water, red and white bands from section 10 up.
              const float f = std::clamp(1.0f - 0.1f * static_cast<float>(k), 0.0f, 1.0f);
              if (k % 2 == 0)
                line_colour_rgb(1 - f / 2, f / 2, f / 2);
              else
                line_colour_rgb(1 - f / 2, 1 - f / 2, 1 - f / 2);
            });
  line_colour(PAL_LIGHT_GREY);
  lattice(0.0f, 61.0f, 0.0f, 20, 5.0f, [](int k) { return 3.0f - 0.125f * static_cast<float>(k); }, [](int) {});
  lattice(0.0f, 54.0f, 65.0f, 1, 2.5f, [](int) { return 1.0f; }, [](int) {});
}

void build_a_orig()
{
  SHIP_fill_tables();
  const table& t = orig_pxyz;
  solid_state(TEX_SURFACES);
  glBegin(GL_QUADS);
  for (int b = 0; b < 25; ++b) {
    const bool side = (b >= 1 && b <= 4) || (b >= 9 && b <= 11);
    const bool structure = (b >= 5 && b <= 7) || b == 22;
    box_walls(t, 4 * b, side ? SIDE : structure ? STRUCTURE : PLATING);
  }
  for (int b = 0; b < 25; ++b) {
    if (b == 5 || b == 23 || b == 24) continue;
    const int n = 4 * b;
    quad(t[n][1], t[n + 1][1], t[n + 2][1], t[n + 3][1], PLATING);
    quad(t[n + 3][0], t[n + 2][0], t[n + 1][0], t[n][0], PLATING);
  }
  glEnd();
  for (const float lx : {-40.0f, 40.0f})
    for (const float lz : {-40.0f, 40.0f}) {
      const float top[3] = {lx, 55, lz}, bottom[3] = {lx, 0, lz};
      tube(top, bottom, 13.0f, 12, 180.0f);
    }
  const float braces[8][6] = {{0, 56, 40, -35, 21, 40},  {0, 56, 40, 35, 21, 40},   {40, 56, 0, 40, 21, 35},
                              {40, 56, 0, 40, 21, -35},  {0, 56, -40, 35, 21, -40}, {0, 56, -40, -35, 21, -40},
                              {-40, 56, 0, -40, 21, -35}, {-40, 56, 0, -40, 21, 35}};
  for (const auto& b : braces) tube(&b[0], &b[3], 5.0f, 8, 0.0f);

  solid_state(TEX_HELIPAD);
  glBegin(GL_QUADS);
  OGL_3dquad(t[20][1], t[21][1], t[22][1], t[23][1]);
  glEnd();

  line_state();
  line_colour(PAL_DARK_GREY);
  railing(-70, 70, -70, 70, 65, 85, 10, false);
  railing(-65, 65, -65, 65, 65, 79, 10, true);
  railing(-58, 58, -58, 58, 95, 105, 10, false);
  railing(-50, -20, 20, 50, 110, 130, 5, false);
  railing(-12, 12, 23, 47, 110, 120, 5, false);

  auto banded = [](int k) { line_colour(k % 2 == 0 ? PAL_DARK_RED : PAL_DARK_GREY); };
  lattice(0.0f, 110.0f, 0.0f, 20, 5.0f, [](int k) { return 4.0f - 0.16f * static_cast<float>(k); }, banded);
  const float cranes[3][4] = {{35, 117, 5, -50}, {35, 115, 35, -75}, {-35, 115, 0, 45}};
  for (const auto& c : cranes) {
    glPushMatrix();
    glTranslatef(c[0], c[1], c[2]);
    glRotatef(c[3], 0.0f, 0.0f, 1.0f);
    lattice(0.0f, 0.0f, 0.0f, 20, 5.0f, [](int k) { return 0.8f - 0.03f * static_cast<float>(k); }, banded);
    glPopMatrix();
  }
  line_colour(PAL_CABLE);
  const float cables[3][6] = {{crane1_tip_x - 1, crane1_tip_y, crane1_tip_z, crane1_tip_x - 1, crane1_tip_y - 100, crane1_tip_z},
                              {crane2_tip_x - 1, crane2_tip_y, crane2_tip_z, crane2_tip_x - 1, crane2_tip_y - 45, crane2_tip_z},
                              {crane3_tip_x - 1, crane3_tip_y, crane3_tip_z, crane3_tip_x - 1, crane3_tip_y - 105, crane3_tip_z}};
  lines(cables, 3);
}

void SHIP_build_display_lists()
{
  SHIP_fill_tables();
  if (!g_OGL_inited) return;
  void (*const builders[4])() = {build_a_carr, build_a_frig, build_a_opla, build_a_orig};
  int* const ids[4] = {&ren.DL_carr, &ren.DL_frig, &ren.DL_opla, &ren.DL_orig};
  for (int k = 0; k < 4; ++k) {
    OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
    OGL_bind(TEX_LIGHT_SPRITE, 0);
    *ids[k] = static_cast<int>(glGenLists(1));
    glNewList(static_cast<GLuint>(*ids[k]), GL_COMPILE);
    builders[k]();
    glEndList();
  }
}
