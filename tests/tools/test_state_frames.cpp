// The frames a handler draws for a state a pilot must see (a lamp lit, a
// button held, a key selected) against the frame or the face it draws for
// the other state, over every instrument type code: each pair differs in
// its mean colour by a step the eye sees, the gear light's three states are
// three pictures, and a lamp its handler draws only while lit stands dark on
// the face where it lights. What each handler draws is written here from the
// handlers, not read from the generator's table. The legacy sheets' glyphs:
// a zero with an open middle where an eight has its waist, and a '#' with ink.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "artgen.h"
#include "cg_instruments.h"

namespace {

class StateFrames : public ::testing::Test {
protected:
  static void TearDownTestSuite()
  {
    // The lettering leaves Cairo's and fontconfig's caches behind.
    cairo_debug_reset_static_data();
    FcFini();
  }
};

// One state pair of a code: frame `on` of a layer against frame `off` of
// the same layer, both drawn at the same place; or, with off < 0, against
// the face itself at (x, y) (instrument pixels from the centre, y up),
// where the handler draws nothing while the lamp is off.
struct state_pair {
  int layer, on, off;
  float x = 0, y = 0;
  const char* what = "";
};
constexpr int FACE = -1;

bool any(int c, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), c) != l.end(); }

// The pairs each handler draws, from the handlers.
std::vector<state_pair> pairs_of(int c)
{
  const std::string h = cg_ins_handler[c];
  std::vector<state_pair> p;
  if (h == "update_annunciator" || (h == "update_flaps" && c >= 601 && c <= 604))
    p.push_back({1, 1, 0, 0, 0, c == 368 ? "test button held" : "lamp lit"});
  if (h == "update_stall") p.push_back({1, 0, FACE, 0, 0, "stall lamp lit"});
  if (h == "update_dashbool") {
    if (any(c, {22, 23, 487})) {
      p.push_back({1, 1, 0, 0, 0, "gear in transit against dark"});
      p.push_back({1, 2, 0, 0, 0, "gear down against dark"});
      p.push_back({1, 2, 1, 0, 0, "gear down against in transit"});
    }
    if (any(c, {530, 531, 457})) p.push_back({1, 1, 0, 0, 0, "lamp lit"});
    if (any(c, {17, 18, 36, 377, 379, 413, 414, 417, 455, 492, 493})) p.push_back({1, 1, 0, 0, 0, "button held"});
  }
  if (h == "update_rocket") p.push_back({1, 1, 0, 0, 0, "button held"});
  if (h == "update_water_quan") p.push_back({1, 1, 0, 0, 0, "quantity lamp lit"});
  if (h == "update_otto") {
    if (any(c, {272, 273, 275, 276, 277, 278, 279, 280, 281, 402, 444})) p.push_back({1, 1, 0, 0, 0, "lamp lit"});
    for (int first : {242, 245, 399, 441, 257, 254, 266, 269, 251, 260, 263})
      if (c >= first && c <= first + 2) p.push_back({1, 1, 0, 0, 0, "engaged"});
    for (int first : {251, 260})
      if (c >= first && c <= first + 2) p.push_back({1, 2, 0, 0, 0, "captured"});
  }
  if (h == "update_markers")
    for (int k = 0; k < 3; k++) p.push_back({2, k, FACE, -11.0f + 11.0f * k, 0, "marker lamp lit"});
  if (c == 437)
    for (int k = 0; k < 3; k++) p.push_back({2, k, FACE, 0, -19.0f + 19.0f * k, "indexer cue lit"});
  if (c == 334) p.push_back({1, 0, FACE, -41, 42, "decision-height lamp lit"});
  if (h == "update_audiopanel")
    for (int k = 0; k < (c == 211 ? 11 : 8); k++) p.push_back({1, 2 * k + 1, 2 * k, 0, 0, "key on"});
  if (h == "update_NAV_COM_ADF") {
    const bool ff = (c >= 215 && c <= 230 && (c - 215) % 2 == 1) || c == 236 || c == 238;
    const bool adf = c >= 227 && c <= 230;
    if (ff) {
      p.push_back({1, adf ? 4 : 3, adf ? 5 : 4, 0, 0, c == 236 || c == 238 ? "DME key in" : "flip-flop held"});
      p.push_back({1, adf ? 7 : 6, adf ? 6 : 5, 0, 0, "push key held"});
    }
    if (c == 231) {
      for (int k = 0; k < 6; k++) p.push_back({1, 2 * k + 1, 2 * k, 0, 0, "radio selected"});
      p.push_back({1, 13, 12, 0, 0, "flip-flop held"});
    }
    // The combined heads' ring round the selected radio's key, over the
    // face (the small head's keys stand on it).
    if (c == 231 || c == 474)
      for (int k = 0; k < 6; k++) {
        const float col[2][3] = {{-45, -18, 9}, {-35, -13, 9}}, row[2][2] = {{-6, -26}, {1, -11}};
        const int s = c == 474;
        p.push_back({2, 0, FACE, col[s][k / 2], row[s][k % 2], "selected radio's ring lit"});
      }
  }
  if (c == 240) p.push_back({1, 7, 6, 0, 0, "button held"});
  if (c == 232 || c == 233) p.push_back({1, 1, 0, 0, 0, "kind lamp lit"});
  if (c == 342) {
    p.push_back({1, 1, 0, 0, 0, "timer running"});
    p.push_back({1, 5, 4, 0, 0, "button held"});
    p.push_back({1, 7, 6, 0, 0, "button held"});
  }
  if (h == "update_timer") {
    p.push_back({1, 1, 0, 0, 0, "button held"});
    p.push_back({1, 3, 2, 0, 0, "button held"});
  }
  if (c >= 151 && c <= 156) {
    p.push_back({4, 1, 0, 0, 0, "left needle on ADF"});
    p.push_back({4, 3, 2, 0, 0, "right needle on ADF"});
  }
  if (h == "update_ECAM_mode" || h == "update_EFIS_mode") p.push_back({1, 1, 0, 0, 0, "page key selected"});
  if (c == 194) p.push_back({2, 1, 0, 0, 0, "page key selected"});
  return p;
}

// A layer's picture and the face, each drawn once per code.
struct code_art {
  cg_ins_art a;
  art_image_struct face;
  std::array<art_image_struct, CG_INS_LAYERS> layer;
};
code_art art_of(int c)
{
  code_art r;
  r.a = CG_ins_art(c);
  r.face = CG_ins_background(r.a);
  for (int l = 1; l <= CG_INS_LAYERS; l++) r.layer[l - 1] = CG_ins_layer_image(r.a, l);
  return r;
}

// The mean colour seen over the face of a lamp or key drawn at (x, y): the
// frame (or nothing, for frame FACE) over the instrument's face where there
// is one, over the panel board's grey elsewhere, on the pixels where frame
// `a` or frame `b` of the layer has ink (the lamp's or key's own face, not
// the clear rest of its frame).
std::array<double, 3> seen(const code_art& art, int layer, int frame, float x, float y, int a, int b)
{
  const cg_ins_layer& L = art.a.layer[layer - 1];
  const art_image_struct& img = art.layer[layer - 1];
  const int fw = img.w / std::max(L.frames, 1), fh = img.h;
  std::array<double, 3> sum{};
  int n = 0;
  for (int t = 0; t < fh; t++)
    for (int s = 0; s < fw; s++) {
      const bool inked = (a >= 0 && ART_px(img, a * fw + s, t)[3] > 0) || (b >= 0 && ART_px(img, b * fw + s, t)[3] > 0);
      if (!inked) continue;
      n++;
      double base[3] = {64, 66, 70};
      if (art.face.w > 0) {
        // The face pixel under this one, the footprint centred on (x, y).
        const int fs = static_cast<int>(std::floor(art.face.w / 2.0 + x - fw / 2.0)) + s;
        const int ft = static_cast<int>(std::floor(art.face.h / 2.0 + y - fh / 2.0)) + t;
        if (fs >= 0 && ft >= 0 && fs < art.face.w && ft < art.face.h) {
          const uint8_t* q = ART_px(art.face, fs, ft);
          for (int k = 0; k < 3; k++) base[k] += (q[k] - base[k]) * q[3] / 255.0;
        }
      }
      if (frame >= 0) {
        const uint8_t* q = ART_px(img, frame * fw + s, t);
        for (int k = 0; k < 3; k++) base[k] += (q[k] - base[k]) * q[3] / 255.0;
      }
      for (int k = 0; k < 3; k++) sum[k] += base[k];
    }
  for (double& v : sum) v /= std::max(1, n);
  return sum;
}

// The largest step of one channel between two mean colours; 12 of 255 is
// a step a pilot sees on a lamp or a key.
double step(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
  double d = 0;
  for (int k = 0; k < 3; k++) d = std::max(d, std::fabs(a[k] - b[k]));
  return d;
}
constexpr double VISIBLE = 12.0;

TEST_F(StateFrames, EveryStateAHandlerDrawsDiffersVisiblyFromItsOther)
{
  int pairs = 0, codes = 0;
  for (int c = 0; c < CG_INS_CODES; c++) {
    const std::vector<state_pair> p = pairs_of(c);
    if (p.empty()) continue;
    codes++;
    const code_art art = art_of(c);
    for (const state_pair& sp : p) {
      SCOPED_TRACE("code " + std::to_string(c) + " " + CG_ins_name(c) + " layer " + std::to_string(sp.layer) +
                   " frame " + std::to_string(sp.on) + " against " +
                   (sp.off == FACE ? std::string("the face") : "frame " + std::to_string(sp.off)) + ": " + sp.what);
      const cg_ins_layer& L = art.a.layer[sp.layer - 1];
      ASSERT_NE(L.kind, CG_FR_NONE);
      ASSERT_GT(art.layer[sp.layer - 1].w, 0);
      ASSERT_LT(sp.on, L.frames);
      ASSERT_LT(sp.off, L.frames);
      const double d = step(seen(art, sp.layer, sp.on, sp.x, sp.y, sp.on, sp.off),
                            seen(art, sp.layer, sp.off, sp.x, sp.y, sp.on, sp.off));
      EXPECT_GE(d, VISIBLE);
      pairs++;
    }
  }
  // Every family above found its codes.
  EXPECT_GT(codes, 80);
  EXPECT_GT(pairs, 150);
}

// A lamp its handler draws only while lit is seen dark on the face where it
// lights: the face under it is no bare board, and differs from what is
// round it.
TEST_F(StateFrames, LampsDrawnOnlyWhileLitStandDarkOnTheFace)
{
  for (int c : {213, 214, 437}) {
    const code_art art = art_of(c);
    ASSERT_GT(art.face.w, 0);
    for (int k = 0; k < 3; k++) {
      SCOPED_TRACE(std::to_string(c) + " lamp " + std::to_string(k));
      const float x = c == 437 ? 0.0f : -11.0f + 11.0f * k, y = c == 437 ? -19.0f + 19.0f * k : 0.0f;
      // The face under the lamp against the face's plain ground beside the
      // lamps (the marker face's right end, the indexer's corner).
      const float gx = c == 437 ? -14.0f : 40.0f, gy = c == 437 ? 32.0f : 0.0f;
      EXPECT_GE(step(seen(art, 2, FACE, x, y, k, FACE), seen(art, 2, FACE, gx, gy, k, FACE)), 6.0);
      // Each lamp in its own colour: no two lit lamps of a face alike.
      for (int j = 0; j < k; j++)
        EXPECT_GE(step(seen(art, 2, k, 0, 0, k, j), seen(art, 2, j, 0, 0, k, j)), VISIBLE) << "lamps " << j << " and " << k;
    }
  }
}

// The gear light's three states are three pictures, pixel by pixel too.
TEST_F(StateFrames, TheGearLightsThreeStatesAreThreePictures)
{
  for (int c : {22, 23, 487}) {
    const code_art art = art_of(c);
    const art_image_struct& img = art.layer[0];
    ASSERT_EQ(art.a.layer[0].frames, 3) << c;
    const int fw = img.w / 3;
    for (int a = 0; a < 3; a++)
      for (int b = a + 1; b < 3; b++) {
        int differ = 0;
        for (int t = 0; t < img.h; t++)
          for (int s = 0; s < fw; s++) {
            const uint8_t *p = ART_px(img, a * fw + s, t), *q = ART_px(img, b * fw + s, t);
            int d = 0;
            for (int k = 0; k < 4; k++) d = std::max(d, std::abs(p[k] - q[k]));
            differ += d > 40;
          }
        EXPECT_GT(differ, fw * img.h / 10) << c << ": frames " << a << " and " << b;
      }
  }
}

// The legacy sheets' general glyph block (cells of 6 by 11 from (1, 450),
// 21 a row, in the general layout's order).
const art_image_struct& nearest_sheet()
{
  static const art_image_struct sheet = [] {
    art_image_struct atlas;
    std::string err;
    EXPECT_TRUE(ART_make_atlas(ART_default_fonts(), &atlas, &err)) << err;
    const uint8_t face[3] = {64, 66, 70};
    return ART_legacy_sheet(ART_LEG_NEAREST, 0, atlas, face);
  }();
  return sheet;
}

// Ink of a glyph's cell on the nearest sheet: white over the sheet's
// magenta key, so green is the ink's share. Rows from the cell's bottom.
std::vector<std::vector<int>> cell_ink(char ch)
{
  static const char kGeneral[] =
      " 0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz!@#$%^&*()-_+=[]|\\':;<.>,?/`";
  const int k = static_cast<int>(std::strchr(kGeneral, ch) - kGeneral);
  const int s0 = 1 + 6 * (k % 21), t0 = 450 + 11 * (k / 21);
  std::vector<std::vector<int>> ink(11, std::vector<int>(6));
  for (int t = 0; t < 11; t++)
    for (int s = 0; s < 6; s++) ink[t][s] = ART_px(nearest_sheet(), s0 + s, t0 + t)[1];
  return ink;
}

TEST_F(StateFrames, TheLegacySheetsZeroIsOpenWhereTheEightCrossesAndTheHashHasInk)
{
  const auto zero = cell_ink('0'), eight = cell_ink('8'), hash = cell_ink('#');
  // The rows and columns the eight's ink spans; its waist is the inked row
  // nearest their middle.
  int t_lo = 11, t_hi = -1, s_lo = 6, s_hi = -1;
  for (int t = 0; t < 11; t++)
    for (int s = 0; s < 6; s++)
      if (eight[t][s] > 128) t_lo = std::min(t_lo, t), t_hi = std::max(t_hi, t), s_lo = std::min(s_lo, s), s_hi = std::max(s_hi, s);
  ASSERT_LT(t_lo, t_hi);
  const int mid_t = (t_lo + t_hi) / 2, mid_s = (s_lo + s_hi + 1) / 2;
  int waist = -1;
  for (int t : {mid_t, mid_t + 1, mid_t - 1})
    if (waist < 0 && eight[t][mid_s] > 128) waist = t;
  ASSERT_GE(waist, 0) << "the eight has no waist at its middle";
  // The zero's middle is open at the eight's waist and the rows beside it.
  for (int t : {waist - 1, waist, waist + 1}) EXPECT_LT(zero[t][mid_s], 96) << "the zero is inked at row " << t;
  int differ = 0, hash_ink = 0;
  for (int t = 0; t < 11; t++)
    for (int s = 0; s < 6; s++) differ += std::abs(zero[t][s] - eight[t][s]) > 100, hash_ink += hash[t][s] > 128;
  EXPECT_GE(differ, 3);
  EXPECT_GE(hash_ink, 8);
}

}  // namespace
