// The legacy panel's sheets as the generator draws them: every rectangle the
// panel addresses shows something on the day and the lit sheet, the keyed
// sheets never mix a shape with the key colour, the only overlapping
// rectangles are the ones the layout forces, and the files are the same on
// every run. Contact sheets with the rectangles outlined go into the build
// folder for people to look at.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "artgen.h"
#include "test_support.h"

namespace {

class LegacySheets : public ::testing::Test {
protected:
  static void TearDownTestSuite()
  {
    // The lettering leaves Cairo's and fontconfig's caches behind.
    cairo_debug_reset_static_data();
    FcFini();
  }
};

const uint8_t kFace[3] = {64, 66, 70};

const art_image_struct& atlas()
{
  static const art_image_struct a = [] {
    art_image_struct img;
    std::string err;
    EXPECT_TRUE(ART_make_atlas(ART_default_fonts(), &img, &err)) << err;
    return img;
  }();
  return a;
}

bool is_key(const uint8_t* p) { return p[0] == 255 && p[1] == 0 && p[2] == 255; }
bool is_ink(const art_image_struct& img, int s, int t, int sheet)
{
  const uint8_t* p = ART_px(img, s, t);
  return sheet == ART_LEG_BLEND ? p[0] > 0 : !is_key(p);
}

TEST_F(LegacySheets, EveryRectangleIsInkedAndNoShapeMixesWithTheKey)
{
  for (int lit = 0; lit <= 1; ++lit) {
    std::vector<art_image_struct> sheets;
    for (int sh = 0; sh <= ART_LEG_HSI_ROSE; ++sh) sheets.push_back(ART_legacy_sheet(sh, lit, atlas(), kFace));
    EXPECT_EQ(sheets[ART_LEG_NEAREST].w, 512);
    EXPECT_EQ(sheets[ART_LEG_LINEAR].h, 512);
    EXPECT_EQ(sheets[ART_LEG_BLEND].w, 128);
    EXPECT_EQ(sheets[ART_LEG_BLEND].h, 128);
    EXPECT_LE(sheets[ART_LEG_ROSE].w, 1024);
    EXPECT_NEAR(sheets[ART_LEG_ROSE].w, 390, 10);
    EXPECT_NEAR(sheets[ART_LEG_HSI_ROSE].w, 180, 10);
    for (const art_legacy_rect& r : ART_legacy_rects()) {
      if (!r.inked) continue;
      const art_image_struct& img = sheets[r.sheet];
      int ink = 0;
      for (int t = static_cast<int>(r.t0); t < static_cast<int>(r.t1) && t < img.h; ++t)
        for (int s = static_cast<int>(r.s0); s < static_cast<int>(r.s1) && s < img.w; ++s) ink += is_ink(img, s, t, r.sheet);
      EXPECT_GT(ink, 0) << r.what << (lit ? " (lit)" : "");
    }
    for (int sh : {ART_LEG_NEAREST, ART_LEG_LINEAR, ART_LEG_ROSE}) {
      const art_image_struct& img = sheets[sh];
      int mixed = 0;
      for (int t = 0; t < img.h; ++t)
        for (int s = 0; s < img.w; ++s) {
          const uint8_t* p = ART_px(img, s, t);
          mixed += !is_key(p) && p[0] > 160 && p[2] > 160 && p[1] < 60;
        }
      EXPECT_EQ(mixed, 0) << "sheet " << sh;
    }
  }
}

// The dials' label digits (the two rows of the linear sheet the older
// panel's dial labels cut their glyphs from, cells 6 texels wide from
// s = 25.5): a cell starts and ends half-way into a texel column, which the
// label's quad shows half of. Those columns hold no ink, so a label shows
// no part of the next glyph (a stray stroke after "200").
TEST_F(LegacySheets, DialLabelCellsShowNoNeighbouringGlyph)
{
  for (int lit = 0; lit <= 1; ++lit) {
    const art_image_struct img = ART_legacy_sheet(ART_LEG_LINEAR, lit, atlas(), kFace);
    for (int row_t : {148, 130})
      for (int k = 0; k < 11; ++k) {
        int inked = 0, edge = 0;
        for (int t = row_t; t < row_t + 11; ++t) {
          for (int s = 26 + 6 * k; s < 31 + 6 * k; ++s) inked += is_ink(img, s, t, ART_LEG_LINEAR);
          edge += is_ink(img, 25 + 6 * k, t, ART_LEG_LINEAR) + is_ink(img, 31 + 6 * k, t, ART_LEG_LINEAR);
        }
        EXPECT_GT(inked, 0) << "row " << row_t << " cell " << k;
        EXPECT_EQ(edge, 0) << "row " << row_t << " cell " << k << (lit ? " (lit)" : "");
      }
  }
}

TEST_F(LegacySheets, OnlyTheForcedOverlaps)
{
  // The flap and trim indicators stand 6 and 7 texels apart yet are 8 high;
  // each type's gear lamps, the FROM and TO flags and the station labels
  // stand a row closer than their height, the starter key's positions 15
  // apart and 16 wide, the knob positions 21 apart and 22 wide; each radio
  // mode button shares two rows with its lamp; the fast chevron shares a row with the
  // first autopilot column's annunciator; in each of the autopilot's eleven
  // columns a face shares rows with the lamp above it, and the second kind's
  // face with the third kind's lamp below it.
  std::vector<std::string> forced = {"flap indicator / pitch trim indicator",
                                     "pitch trim indicator / roll trim indicator",
                                     "gear lamp in transit / gear lamp down",
                                     "second gear lamp in transit / second gear lamp down",
                                     "FROM flag / TO flag",
                                     "ADF1 label / ADF2 label",
                                     "VOR1 label / VOR2 label"};
  for (int k = 0; k < 6; ++k) forced.push_back("radio mode button / radio mode lamp");
  forced.push_back("fast chevron / autopilot annunciator");
  for (int k = 0; k < 4; ++k) forced.push_back("starter key position / starter key position");
  for (int k = 0; k < 6; ++k) forced.push_back("knob position / knob position");
  for (int column = 0; column < 11; ++column)
    for (const char* pair : {"autopilot face GA / autopilot lamp GA", "autopilot face BC / autopilot lamp BC",
                             "autopilot face BC / autopilot lamp HM"})
      forced.push_back(pair);
  EXPECT_EQ(ART_legacy_overlaps(), forced);
}

std::string bytes_of(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(LegacySheets, SameFilesEveryRunAndContactSheets)
{
  TempDir a, b;
  std::string err;
  ASSERT_TRUE(ART_write_legacy_sheets(a.folder() + "panel", atlas(), kFace, &err)) << err;
  ASSERT_TRUE(ART_write_legacy_sheets(b.folder() + "panel", atlas(), kFace, &err)) << err;
  for (const char* ending : {"_test_nearest.bmp", "_test_nearest_LIT.bmp", "_test_linear.bmp", "_test_linear_LIT.bmp",
                             "_blend_linear.bmp", "_compass_rose.bmp", "_HSI_rose.bmp"}) {
    const std::string one = bytes_of(a.folder() + "panel" + ending);
    EXPECT_FALSE(one.empty()) << ending;
    EXPECT_EQ(one, bytes_of(b.folder() + "panel" + ending)) << ending;
  }
  // Contact sheets: each sheet twice enlarged, the rectangles outlined.
  for (int sh = 0; sh <= ART_LEG_HSI_ROSE; ++sh)
    for (int lit = 0; lit <= (sh <= ART_LEG_LINEAR ? 1 : 0); ++lit) {
      const art_image_struct img = ART_legacy_sheet(sh, lit, atlas(), kFace);
      art_image_struct big = ART_image(img.w * 2, img.h * 2, 3);
      for (int t = 0; t < big.h; ++t)
        for (int s = 0; s < big.w; ++s) {
          const uint8_t* p = ART_px(img, s / 2, t / 2);
          uint8_t* q = ART_px(big, s, t);
          const bool key = img.channels == 3 && is_key(p);
          for (int c = 0; c < 3; ++c) q[c] = key ? ((s / 8 + t / 8) % 2 ? 40 : 60) : p[c];
        }
      for (const art_legacy_rect& r : ART_legacy_rects()) {
        if (r.sheet != sh) continue;
        const int s0 = static_cast<int>(r.s0 * 2), s1 = static_cast<int>(r.s1 * 2) - 1;
        const int t0 = static_cast<int>(r.t0 * 2), t1 = static_cast<int>(r.t1 * 2) - 1;
        auto dot = [&](int s, int t) {
          if (s < 0 || t < 0 || s >= big.w || t >= big.h) return;
          uint8_t* q = ART_px(big, s, t);
          q[0] = 0, q[1] = 220, q[2] = 0;
        };
        for (int s = s0; s <= s1; ++s) dot(s, t0), dot(s, t1);
        for (int t = t0; t <= t1; ++t) dot(s0, t), dot(s1, t);
      }
      const std::string name = "legacy_sheet_" + std::to_string(sh) + (lit ? "_lit" : "") + ".png";
      EXPECT_TRUE(ART_write_png(name, big, &err)) << err;
    }
}

}  // namespace
