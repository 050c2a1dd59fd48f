/*
 * Draws the panel's needles, round cards and small pictures as textured quads cut from shared
 * sheets. Needles and cards take their texels from fixed ranges and turn through turned_quad;
 * pictures stay upright, and cell_of picks them by ins_type and state. Each plotting call that has
 * something to show first adds a record with OLD_rec_add and only then asks PANEL_rec_draws
 * whether to draw, so the record exists even when no quad follows. Position, scale and type come
 * from the globals mnw.win_x, mnw.win_y, ins_size and ins_type, which must already describe the
 * instrument being drawn.
 */
#include <cmath>
#include <initializer_list>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "hl_gl.h"
#include "OGL_STATE.h"
#include "ol_kit.h"
#include "p_record.h"

namespace {

// Tables hold texel numbers of a sheet 512 texels across; this factor turns them into texture
// coordinates, so 512 becomes 1.0, the far edge.
constexpr float TEXEL = 1.0f / 512.0f;

// s runs across the sheet and t along the needle. rat is the share of the length lying on the t1
// side of the pivot: 0 puts the pivot at the t1 end, 1 at the t2 end.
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
// Callers pass a kind as a bare index, so an entry added or dropped in the middle would renumber
// all that follow. The assertion catches a changed count, not a changed order.
static_assert(NEEDLE_KINDS == 69);

float panel_alpha() { return ren.trans_panel ? 0.4f : 1.0f; }

// One quad about (cx, cy) in window pixels turned clockwise by angle, its
// corners relative to the centre, in the order the kit emits them.
void turned_quad(int tex, int colour, float alpha, float cx, float cy, float angle, const float (&c)[4][2],
                 float s1, float t1, float s2, float t2)
{
  // Both callers have added their record by now, so leaving here skips the quad alone.
  if (!PANEL_rec_draws()) return;
  // Turned on the CPU: a matrix change would end the driver's batch.
  const float rad = -angle * con.degtorad, C = std::cos(rad), S = std::sin(rad);
  // The centre arrives in window pixels, but the kit's quads are placed relative to the
  // instrument's origin, so the origin is taken off again below.
  const float ox = mnw.win_x, oy = mnw.win_y;
  float p[4][2];
  // With angle 90, C is 0 and S is -1, so a corner at (0, 10) lands at (10, 0): what pointed up
  // now points right.
  for (int i = 0; i < 4; ++i)
    p[i][0] = cx + c[i][0] * C - c[i][1] * S - ox, p[i][1] = cy + c[i][0] * S + c[i][1] * C - oy;
  // The texture corners run (s1,t1), (s1,t2), (s2,t2), (s2,t1), so the caller's corner array must
  // go lower left, upper left, upper right, lower right, or the picture comes out mirrored or
  // twisted.
  OLD_run_2dquad(tex, colour, alpha, p[0][0], p[0][1], s1 * TEXEL, t1 * TEXEL, p[1][0], p[1][1], s1 * TEXEL, t2 * TEXEL,
             p[2][0], p[2][1], s2 * TEXEL, t2 * TEXEL, p[3][0], p[3][1], s2 * TEXEL, t1 * TEXEL);
}

}  // namespace

void OLD_plot_INS_needle(float x, float y, float angle, int kind)
{
  // A kind outside the table leaves neither a record nor a quad.
  if (kind < 0 || kind >= NEEDLE_KINDS) return;
  const needle_kind& n = kNeedles[kind];
  // Splits the length at the pivot. Kind 0 is 98 texels long with rat 0.3333, so at ins_size 1
  // about 32.7 pixels lie below the pivot and 65.3 above it.
  const float below = (n.t2 - n.t1) * n.rat * ins_size, above = (n.t2 - n.t1) * (1.0f - n.rat) * ins_size;
  const float w = (n.s2 - n.s1) * 0.5f * ins_size;
  // x and y are unscaled instrument pixels here, unlike those of OLD_plot_INS_handle, which are
  // added to the origin as they come.
  const float px = mnw.win_x + x * ins_size, py = mnw.win_y + y * ins_size;
  const int tex = lin_tex();
  // The record keeps the pivot, the full size and the unturned texel box with the angle beside
  // them, not the turned corners. It must agree with the quad below, so a change to one belongs in
  // both.
  OLD_rec_add({OLD_draw_kind::needle, tex, kind, 0, px, py, 2.0f * w, below + above, angle, n.colour, panel_alpha(),
               n.s1, n.t1, n.s2, n.t2});
  const float c[4][2] = {{-w, -below}, {-w, above}, {w, above}, {w, -below}};
  turned_quad(tex, n.colour, panel_alpha(), px, py, angle, c, n.s1, n.t1, n.s2, n.t2);
}

// Draws a card centred on the instrument's origin and returns its half width in pixels, whether or
// not the quad was drawn. Kind 2 takes the second card of the sheet, kinds 3 and 4 a whole texture
// of their own, and other kinds the first card.
float OLD_plot_DG(float angle, int kind, int glass)
{
  int tex = lin_tex();
  // Both cards on the sheet are 118 texels square and share these rows, so kind 2 needs to change
  // only the columns.
  float s1 = 1, s2 = 119, t1 = 258, t2 = 376;
  if (kind == 2) s1 = 122, s2 = 240;
  if (kind == 3 || kind == 4) tex = kind == 3 ? OLD_TEX_ROSE : OLD_TEX_HSI_ROSE, s1 = 0, t1 = 0, s2 = 512, t2 = 512;
  // The span as a fraction of the sheet, times the texture's entry in tex_dx_tot, gives the width.
  // With an entry of 512 and ins_size 1, a 118-texel card gives r = 59.
  const float r = (s2 - s1) * TEXEL * ren.tex_dx_tot[tex] * 0.5f * ins_size;
  const int colour = glass ? 43 : 0;
  // The angle is stored negated, so a card's record turns in the same sense as a needle's. The
  // alpha is a fixed 1.0, so a card stays opaque even when trans_panel is set.
  OLD_rec_add({OLD_draw_kind::card, tex, kind, 0, mnw.win_x, mnw.win_y, 2.0f * r, 2.0f * r, -angle, colour, 1.0f, s1,
               t1, s2, t2});
  const float c[4][2] = {{-r, -r}, {-r, r}, {r, r}, {r, -r}};
  // Turned counterclockwise: the clockwise turn of the needles reversed.
  turned_quad(tex, colour, 1.0f, mnw.win_x, mnw.win_y, -angle, c, s1, t1, s2, t2);
  return r;
}

namespace {

// s and t are the centre of the picture and hs and ht its half sizes, all in texels. A
// value-initialised cell has sheet 0, which OLD_plot_INS_handle takes as nothing to draw.
struct cell {
  int sheet;  // 0 none, 1 nearest, 2 linear
  float s, t, hs, ht;
  int colour;
};

constexpr int NEAR = 1, LIN = 2;

bool in(int t, std::initializer_list<int> list)
{
  for (int x : list)
    if (x == t) return true;
  return false;
}

// A plain -1 could not serve as the marker, because type 28 in state 0 really does give position
// -1.
constexpr int NO_KNOB = -1000;

// Position of the knob strip for a selector type in state S; NO_KNOB for a
// type that is no selector.
int knob_position(int type, int S)
{
  // Settings may start below zero: type 5 runs from -1 to 4 and so uses positions 0 to 5.
  if (in(type, {5, 6, 37, 403, 423, 424, 425, 426, 427, 428})) return S + 1;
  if (type >= 24 && type <= 27) return S + 2;
  if (type == 28) return S - 1;
  // Two-way selectors use every other position: state 0 gives 1 and state 1 gives 3.
  if (in(type, {415, 416, 422})) return 2 * S + 1;
  if (in(type, {429, 430, 431, 432, 433, 438, 439})) return S;
  if (type == 38) return S == 0 ? 1 : S == 4 ? 3 : 0;
  if (type == 393) return S == 1 ? 1 : S == 2 ? 3 : 0;
  // State 4 sits between 1 and 2 on the strip, matching the order in which fuel_selector turns
  // this type: off, tank 1, all tanks, tank 2.
  if (type == 394) return S == 1 ? 1 : S == 2 ? 3 : S == 4 ? 2 : 0;
  if (type == 395 || type == 398) return S >= 0 && S <= 3 ? S : 0;
  if (type == 396) return S >= 0 && S <= 4 ? S : 0;
  return NO_KNOB;
}

// Column of the switch strips' row 59 (types by column) and row 15.
int switch_column(int type, float* t)
{
  static constexpr int row59[][2] = {{1, 0}, {456, 0}, {2, 1}, {3, 2}, {466, 2}, {467, 2}, {468, 2}, {469, 2},
                                     {470, 2}, {471, 2}, {472, 2}, {4, 3}, {7, 4}, {8, 5}, {9, 6}, {10, 7},
                                     {11, 8}, {12, 9}, {13, 10}, {14, 11}, {15, 12}, {16, 13}};
  // Columns 6 and 7 are left out because cell_of uses them for types 369 and 370.
  static constexpr int row15[][2] = {{29, 0},  {30, 1},  {31, 2},  {32, 3},  {33, 4},  {337, 5},
                                     {397, 5}, {387, 8}, {388, 9}, {389, 10}, {411, 11}, {436, 12},
                                     {446, 13}, {17, 14}, {447, 14}, {18, 15}, {450, 15}, {459, 15}};
  // The comma expression stores the row before returning the column. When no type matches, *t is
  // left untouched and -1 tells the caller to ignore it.
  for (const auto& r : row59)
    if (r[0] == type) return *t = 59, r[1];
  for (const auto& r : row15)
    if (r[0] == type) return *t = 15, r[1];
  return -1;
}

// Autopilot engage buttons: the column of a type and its variant (0 GA,
// 1 BC, 2 HM); -1 when the type is none.
int otto_column(int type, int* variant)
{
  // The first number is already the texel centre of the column, not an index to be multiplied; the
  // other three are the types in variant order.
  static constexpr int cols[][4] = {{112, 242, 243, 244}, {144, 441, 442, 443}, {176, 245, 246, 247},
                                    {208, 248, 249, 250}, {208, 266, 267, 268}, {240, 251, 252, 253},
                                    {272, 254, 255, 256}, {304, 257, 258, 259}, {336, 260, 261, 262},
                                    {368, 263, 264, 265}, {400, 269, 270, 271}, {496, 399, 400, 401}};
  for (const auto& c : cols)
    for (int v = 0; v < 3; ++v)
      if (c[1 + v] == type) return *variant = v, c[0];
  return -1;
}

// The cell of a type in state S: the whole table of which picture belongs
// to which instrument.
cell cell_of(int type, int state)
{
  const float S = static_cast<float>(state);
  float row = 0;
  // The lookups run in a fixed order: switches, knobs, the switch statement, then the ranges and
  // tables after it. A type matched early never reaches the later ones, so a new type must not
  // already be claimed above.
  const int col = switch_column(type, &row);
  // The state plays no part here, since two_position calls for the picture only while the switch
  // is on. Type 7 has column 4, so its centre is (143, 59) and its box spans columns 128 to 158.
  if (col >= 0) return {NEAR, 15.0f + 32.0f * col, row, 15, 15, 0};
  // The display selectors' two lit positions follow the switches of row 15.
  if (type == 369 || type == 370) return {NEAR, 15.0f + 32.0f * (6.0f + S), 15, 15, 15, 0};
  const int k = knob_position(type, state);
  // Positions are 21 texels apart: type 415 in state 1 has position 3 and its centre at column
  // 263.
  if (k != NO_KNOB) return {NEAR, 200.0f + 21.0f * k, 318, 11, 11, 0};
  switch (type) {
    // Integer division steps one 32-texel column for every two type numbers: 47 gives column 203
    // and 55 gives 331.
    case 47: case 49: case 51: case 53: case 55: return {LIN, 203.0f + 32.0f * ((type - 47) / 2), 218, 16, 16, 0};
    case 48: case 50: case 52: case 54: return {LIN, 203.0f + 32.0f * ((type - 48) / 2), 182, 16, 13, 0};
    case 56: case 57: return {LIN, 363, 218, 16, 16, 0};
    case 60: return {LIN, 331, 182, 16, 13, 0};
    case 61: return {LIN, 363, 182, 16, 13, 0};
    case 58: case 59: case 458:
      if (state == 0) return {LIN, 395, 218, 15, 16, 0};
      if (state == 1) return {LIN, 430, 153, 6, 6, 0};
      return {};
    case 62: case 63: case 64: return {LIN, 395, 182, 15, 13, 0};
    case 65: return {LIN, 180, 226, 5, 4, 0};
    case 66: case 72: return {NEAR, 507, 413 + 64 * S, 5, 30, 0};
    case 68: case 70: return {NEAR, 482, 368 + 10 * S, 30, 5, 0};
    case 67: case 73: return {LIN, 180, 220, 5, 4, 0};
    case 69: case 71: return {LIN, 180, 213, 5, 4, 0};
    case 19: return {NEAR, 470, 226, 22, 5, 0};
    case 20: return {NEAR, 145, 338, 15, 30, 0};
    case 21: return {NEAR, 149, 441, 19, 72, 0};
    case 22: case 457: return {NEAR, 164, 364 - 7 * S, 4, 4, 43};
    case 23: return {NEAR, 164, 349 - 7 * S, 4, 4, 43};
    case 34: case 35: return {NEAR, 8 + 15 * S, 205, 8, 8, 0};
    case 91: case 92: case 93: case 101: case 102: case 103: case 104: case 105: return {LIN, 15, 81, 7, 7, 0};
    case 131: case 132: case 480: case 481: case 482: case 483: {
      static constexpr cell vor[5] = {{NEAR, 69, 123, 6, 5, 0}, {NEAR, 69, 114, 6, 5, 0}, {NEAR, 81, 125, 4, 10, 0},
                                      {NEAR, 90, 125, 4, 10, 0}, {NEAR, 85, 111, 8, 4, 0}};
      // The range check must come before the indexing; a state outside the five draws nothing.
      return state >= 0 && state < 5 ? vor[state] : cell{};
    }
    case 154: case 155: case 156: {
      static constexpr float at[6][2] = {{401, 323}, {433, 323}, {487, 433}, {487, 400}, {487, 495}, {487, 465}};
      return state >= 0 && state < 6 ? cell{NEAR, at[state][0], at[state][1], 15, 15, 0} : cell{};
    }
    case 339: return {NEAR, 461, 214, 12, 7, 43};
    case 437:
      if (state == 0) return {NEAR, 112, 247, 13, 7, 43};
      if (state == 1) return {NEAR, 112, 229, 13, 10, 43};
      if (state == 2) return {NEAR, 112, 211, 13, 7, 43};
      return {};
    case 173: return {NEAR, 464, 357, 44, 6, 43};
    case 174: return {NEAR, 502, 307, 6, 44, 43};
    case 176: return {NEAR, 15 + 33 * S, 112, 14, 6, 0};
    case 177: return {NEAR, 15 + 33 * S, 101, 14, 6, 0};
    case 184: return {NEAR, 12 + 27 * S, 124, 12, 5, 43};
    case 185: case 186: case 187: case 371: case 372: case 373:
      return state == 1 ? cell{NEAR, 419, 267, 29, 10, 43} : cell{};
    // Type 191 falls back to type 192's picture in states other than 1, where the types above show
    // nothing.
    case 191: return state == 1 ? cell{NEAR, 419, 267, 29, 10, 43} : cell{NEAR, 400, 232, 15, 10, 43};
    case 192: return {NEAR, 400, 232, 15, 10, 43};
    case 206: case 207: case 208: case 209: case 210: return {NEAR, 337, 266, 15, 11, 43};
    case 211: return {NEAR, 145 + 32 * S, 238, 15, 8, 43};
    case 212: return {NEAR, 145 + 32 * S, 217, 15, 8, 43};
    case 213: case 214: return {NEAR, 399 + 18 * S, 214, 9, 6, 43};
    case 231: case 474:
      // States from 10 up start again at the left of a second, thinner row: state 9 is centred at
      // (433, 265), state 12 at (209, 274).
      if (state < 10) return {NEAR, 145 + 32 * S, 265, 15, 8, 0};
      return {NEAR, 145 + 32 * (S - 10), 274, 15, 3, 43};
    case 232: return {NEAR, 144 + 32 * S, 292, 15, 8, 43};
    case 233: return {NEAR, 273 + 32 * S, 292, 15, 8, 43};
    case 234: return {NEAR, 369, 279 - 8 * S, 15, 4, 43};
    case 235: case 237: case 454:
      if (state == 0) return {NEAR, 436, 233, 10, 8, 0};
      return {NEAR, 9, 250 - 8 * S, 8, 4, 43};
    case 236: case 238: return state == 0 ? cell{} : cell{NEAR, 29, 250 - 8 * S, 8, 4, 43};
    // The transponders' mode knobs, each face's five positions a row of
    // their own: the first face's row follows the third's, the second face's
    // stands above the upper switch row, the small face's beside the first.
    case 239: return {NEAR, 257 + 16 * S, 338, 8, 8, 0};
    case 240: return {NEAR, 306 + 19 * S, 83, 9, 9, 0};
    case 241: return {NEAR, 176 + 16 * S, 338, 8, 8, 0};
    case 475: return {NEAR, 334 + 10 * S, 335, 5, 5, 0};
    case 367: return {NEAR, 399, 355, 20, 5, 43};
    case 376: return {NEAR, 399, 365, 20, 5, 43};
    case 386: return {NEAR, 399, 375, 20, 5, 43};
    default: break;
  }
  // Each following type sits 10 texels lower in t: 355 is at 346, 360 at 296 and 366 at 236.
  if (type >= 355 && type <= 366) return {NEAR, 469, 346.0f - 10.0f * static_cast<float>(type - 355), 20, 5, 43};
  int variant = 0;
  const int otto = otto_column(type, &variant);
  if (otto >= 0) {
    // Indexed by variant, each pair is a row centre and half height. Type 243 has column 112 and
    // variant 1, so state 0 shows (112, 147) and state 1 shows (112, 161) in colour 45.
    static constexpr float face[3][2] = {{180, 9}, {147, 8}, {107, 15}}, lamp[3][2] = {{192, 4}, {161, 8}, {132, 9}};
    if (state == 0) return {NEAR, static_cast<float>(otto), face[variant][0], 15, face[variant][1], 0};
    if (state == 1 || state == 2)
      return {NEAR, static_cast<float>(otto), lamp[variant][0], 15, lamp[variant][1], state == 1 ? 45 : 44};
    return {};
  }
  static constexpr int ann[][2] = {{272, 112}, {444, 144}, {273, 176}, {274, 208}, {280, 208}, {275, 240},
                                   {276, 272}, {277, 304}, {278, 336}, {279, 368}, {281, 400}, {402, 496}};
  for (const auto& a : ann)
    if (a[0] == type) return {NEAR, static_cast<float>(a[1]), 201, 15, 4, 43};
  // Types without a picture end here with sheet 0, so an unlisted type is skipped quietly rather
  // than failing.
  return {};
}

}  // namespace

// Draws the picture of the current ins_type in the given state, centred at (x, y) pixels from the
// instrument's origin. The caller scales x and y itself, as the cell helper of the switches does.
void OLD_plot_INS_handle(float x, float y, int state)
{
  const cell c = cell_of(ins_type, state);
  if (c.sheet == 0) return;
  // These types keep one pixel per texel whatever ins_size is; the others grow and shrink with the
  // instrument.
  const float k = (ins_type >= 47 && ins_type <= 65) || (ins_type >= 185 && ins_type <= 187) || ins_type == 191 ||
                          (ins_type >= 371 && ins_type <= 373)
                      ? 1.0f
                      : ins_size;
  const int tex = c.sheet == 1 ? near_tex() : lin_tex();
  const float X = mnw.win_x + x, Y = mnw.win_y + y;
  // Unlike needles and cards, this record holds the lower left corner, not the centre. It uses
  // window pixels and raw texels, while the quad below uses origin-relative pixels and scaled
  // texture coordinates.
  OLD_rec_add({OLD_draw_kind::cell, tex, ins_type, state, X - c.hs * k, Y - c.ht * k, 2.0f * c.hs * k,
               2.0f * c.ht * k, 0.0f, c.colour, panel_alpha(), c.s - c.hs, c.t - c.ht, c.s + c.hs, c.t + c.ht});
  if (!PANEL_rec_draws()) return;
  OLD_run_2dquad(tex, c.colour, panel_alpha(), x - c.hs * k, y - c.ht * k, (c.s - c.hs) * TEXEL, (c.t - c.ht) * TEXEL,
             x - c.hs * k, y + c.ht * k, (c.s - c.hs) * TEXEL, (c.t + c.ht) * TEXEL, x + c.hs * k, y + c.ht * k,
             (c.s + c.hs) * TEXEL, (c.t + c.ht) * TEXEL, x + c.hs * k, y - c.ht * k, (c.s + c.hs) * TEXEL,
             (c.t - c.ht) * TEXEL);
}
