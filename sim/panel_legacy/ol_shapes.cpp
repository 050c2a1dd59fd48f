#include <cmath>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "hl_gl.h"
#include "OGL_STATE.h"
#include "ol_kit.h"
#include "p_record.h"

namespace {

constexpr float TEXEL = 1.0f / 512.0f;

struct needle_kind {
  float s1, s2, t1, t2, rat;
  int colour;
};

// Needle kinds by number: texel columns, rows, the pivot's fraction of the
// length from row t1, and the colour (43 for the glass symbols, which the
// cockpit lighting does not tint).
constexpr needle_kind kNeedles[] = {
    {88, 99, 0, 98, 0.3333f, 0},      {101, 110, 0, 98, 0.3333f, 0},    {112, 121, 0, 98, 0.3333f, 0},
    {123, 132, 0, 98, 0.3333f, 0},    {134, 145, 0, 98, 0.3333f, 0},    {147, 158, 0, 98, 0.3333f, 0},
    {160, 169, 0, 98, 0.3333f, 0},    {171, 180, 0, 98, 0.3333f, 0},    {182, 191, 0, 98, 0.3333f, 0},
    {193, 220, 0, 88, 0.5f, 0},       {193, 204, 90, 133, 0.0f, 0},     {222, 233, 0, 98, 0.3333f, 0},
    {235, 244, 0, 98, 0.3333f, 0},    {246, 255, 0, 98, 0.3333f, 0},    {257, 266, 0, 98, 0.3333f, 0},
    {367, 373, 84, 135, 0.0f, 43},    {268, 283, 0, 98, 0.5f, 0},       {285, 300, 0, 98, 0.5f, 0},
    {302, 317, 0, 98, 0.5f, 0},       {438, 451, 146, 161, 0.5f, 0},    {438, 451, 129, 144, 0.5f, 43},
    {453, 466, 146, 161, 0.5f, 0},    {453, 466, 129, 144, 0.5f, 43},   {468, 481, 146, 161, 0.5f, 0},
    {468, 481, 129, 144, 0.5f, 43},   {483, 496, 146, 161, 0.5f, 0},    {484, 497, 129, 144, 0.5f, 43},
    {498, 511, 146, 161, 0.5f, 0},    {499, 512, 129, 144, 0.5f, 43},   {381, 438, 0, 121, 0.5f, 0},
    {447, 504, 0, 121, 0.5f, 43},     {440, 445, 0, 121, 0.5f, 0},      {506, 512, 0, 121, 0.5f, 43},
    {410, 420, 169, 241, 0.5f, 0},    {421, 430, 169, 241, 0.5f, 43},   {319, 326, 0, 47, 0.3333f, 0},
    {328, 335, 0, 47, 0.3333f, 0},    {337, 343, 0, 47, 0.3333f, 0},    {175, 183, 187, 196, 0.5f, 43},
    {375, 379, 84, 135, 0.3333f, 43}, {6, 22, 1, 16, 0.5f, 43},         {6, 22, 19, 34, 0.5f, 43},
    {6, 22, 37, 52, 0.5f, 43},        {6, 22, 55, 70, 0.5f, 43},        {402, 421, 129, 161, 0.5f, 43},
    {381, 400, 129, 161, 0.5f, 43},   {50, 66, 97, 113, 0.5f, 43},      {66, 78, 97, 113, 0.5f, 43},
    {319, 326, 84, 152, 0.0f, 0},     {423, 436, 128, 144, 0.5f, 43},   {175, 183, 199, 208, 0.5f, 43},
    {352, 357, 84, 117, 0.3333f, 0},  {359, 365, 84, 117, 0.3333f, 0},  {206, 213, 90, 133, 0.3333f, 0},
    {213, 220, 90, 133, 0.3333f, 0},  {344, 350, 84, 135, 0.0f, 0},     {345, 352, 0, 47, 0.0f, 0},
    {354, 360, 0, 47, 0.0f, 0},       {362, 369, 0, 47, 0.0f, 0},       {371, 378, 0, 47, 0.3333f, 0},
    {431, 450, 177, 233, 0.0f, 0},    {24, 40, 0, 36, 1.0f, 0},         {40, 56, 0, 36, 0.0f, 0},
    {56, 72, 0, 36, 1.0f, 0},         {72, 88, 0, 36, 0.0f, 0},         {24, 40, 44, 80, 1.0f, 0},
    {40, 56, 44, 80, 0.0f, 0},        {56, 72, 44, 80, 1.0f, 0},        {72, 88, 44, 80, 0.0f, 0},
};
constexpr int NEEDLE_KINDS = static_cast<int>(sizeof kNeedles / sizeof kNeedles[0]);
static_assert(NEEDLE_KINDS == 69);

float panel_alpha() { return ren.trans_panel ? 0.4f : 1.0f; }

// One quad about (cx, cy) in window pixels turned clockwise by angle, its
// corners relative to the centre, in the order the kit emits them.
void turned_quad(int tex, int colour, float alpha, float cx, float cy, float angle, const float (&c)[4][2],
                 float s1, float t1, float s2, float t2)
{
  if (!PANEL_rec_draws()) return;
  glPushMatrix();
  glTranslatef(cx, cy, 0.0f);
  glRotatef(-angle, 0.0f, 0.0f, 1.0f);
  const float ox = mnw.win_x, oy = mnw.win_y;
  OGL_2dquad(tex, colour, alpha, c[0][0] - ox, c[0][1] - oy, s1 * TEXEL, t1 * TEXEL, c[1][0] - ox, c[1][1] - oy,
             s1 * TEXEL, t2 * TEXEL, c[2][0] - ox, c[2][1] - oy, s2 * TEXEL, t2 * TEXEL, c[3][0] - ox,
             c[3][1] - oy, s2 * TEXEL, t1 * TEXEL, 1, OGL_AL_BLEND);
  glPopMatrix();
}

}  // namespace

void OLD_plot_INS_needle(float x, float y, float angle, int kind)
{
  if (kind < 0 || kind >= NEEDLE_KINDS) return;
  const needle_kind& n = kNeedles[kind];
  const float below = (n.t2 - n.t1) * n.rat * ins_size, above = (n.t2 - n.t1) * (1.0f - n.rat) * ins_size;
  const float w = (n.s2 - n.s1) * 0.5f * ins_size;
  const float px = mnw.win_x + x * ins_size, py = mnw.win_y + y * ins_size;
  const int tex = lin_tex();
  OLD_rec_add({OLD_draw_kind::needle, tex, kind, 0, px, py, 2.0f * w, below + above, angle, n.colour, panel_alpha(),
               n.s1, n.t1, n.s2, n.t2});
  const float c[4][2] = {{-w, -below}, {-w, above}, {w, above}, {w, -below}};
  turned_quad(tex, n.colour, panel_alpha(), px, py, angle, c, n.s1, n.t1, n.s2, n.t2);
}

float OLD_plot_DG(float angle, int kind, int glass)
{
  int tex = lin_tex();
  float s1 = 1, s2 = 119, t1 = 258, t2 = 376;
  if (kind == 2) s1 = 122, s2 = 240;
  if (kind == 3 || kind == 4) tex = kind == 3 ? OLD_TEX_ROSE : OLD_TEX_HSI_ROSE, s1 = 0, t1 = 0, s2 = 512, t2 = 512;
  const float r = (s2 - s1) * TEXEL * ren.tex_dx_tot[tex] * 0.5f * ins_size;
  const int colour = glass ? 43 : 0;
  OLD_rec_add({OLD_draw_kind::card, tex, kind, 0, mnw.win_x, mnw.win_y, 2.0f * r, 2.0f * r, -angle, colour, 1.0f, s1,
               t1, s2, t2});
  const float c[4][2] = {{-r, -r}, {-r, r}, {r, r}, {r, -r}};
  // Turned counterclockwise: the clockwise turn of the needles reversed.
  turned_quad(tex, colour, 1.0f, mnw.win_x, mnw.win_y, -angle, c, s1, t1, s2, t2);
  return r;
}

namespace {

struct cell {
  int sheet;  // 0 none, 1 nearest, 2 linear
  float s, t, hs, ht;
  int colour;
};

// The cells of the instruments the legacy panel draws from its sheets, for
// the types whose drawing is built.
cell cell_of(int type, int state)
{
  if ((type >= 91 && type <= 93) || (type >= 101 && type <= 105)) return {2, 15, 81, 7, 7, 0};  // the ball
  if (type == 34 || type == 35) return {1, 8.0f + 15.0f * static_cast<float>(state), 205, 8, 8, 0};
  if (type == 213 || type == 214) return {1, 399.0f + 18.0f * static_cast<float>(state), 214, 9, 6, 43};
  if (type == 339) return {1, 461, 214, 12, 7, 43};
  return {};
}

}  // namespace

void OLD_plot_INS_handle(float x, float y, int state)
{
  const cell c = cell_of(ins_type, state);
  if (c.sheet == 0) return;
  const float k = (ins_type >= 47 && ins_type <= 65) || (ins_type >= 185 && ins_type <= 187) || ins_type == 191 ||
                          (ins_type >= 371 && ins_type <= 373)
                      ? 1.0f
                      : ins_size;
  const int tex = c.sheet == 1 ? near_tex() : lin_tex();
  const float X = mnw.win_x + x, Y = mnw.win_y + y;
  OLD_rec_add({OLD_draw_kind::cell, tex, ins_type, state, X - c.hs * k, Y - c.ht * k, 2.0f * c.hs * k,
               2.0f * c.ht * k, 0.0f, c.colour, panel_alpha(), c.s - c.hs, c.t - c.ht, c.s + c.hs, c.t + c.ht});
  if (!PANEL_rec_draws()) return;
  OGL_2dquad(tex, c.colour, panel_alpha(), x - c.hs * k, y - c.ht * k, (c.s - c.hs) * TEXEL, (c.t - c.ht) * TEXEL,
             x - c.hs * k, y + c.ht * k, (c.s - c.hs) * TEXEL, (c.t + c.ht) * TEXEL, x + c.hs * k, y + c.ht * k,
             (c.s + c.hs) * TEXEL, (c.t + c.ht) * TEXEL, x + c.hs * k, y - c.ht * k, (c.s + c.hs) * TEXEL,
             (c.t - c.ht) * TEXEL, 1, OGL_AL_BLEND);
}
