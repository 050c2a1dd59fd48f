// The interface atlas as the programs will read it: the written PNG against the
// cell table, the glyph advances of the text drawer and the palette's sample
// points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "artgen.h"
#include "suite_folder.h"
#include "test_support.h"

namespace {

// One generated install folder for the whole suite: generating takes a second.
class Atlas : public SuiteFolderTest<Atlas> {
public:
  static int fill(const TempDir& dir, std::string* err)
  {
    return ART_write_install(dir.folder(), ART_default_fonts(), err) &&
           ART_read_png(dir.folder() + "Resources/bitmaps/interface.png", &atlas_, err) &&
           ART_read_png(dir.folder() + "Resources/menus/Korean/menu_text.png", &korean_, err);
  }

protected:
  void SetUp() override { ASSERT_TRUE(ok_) << err_; }

  static int alpha(int s, int t) { return ART_px(atlas_, s, t)[3]; }
  // Ink anywhere in r, the part of r that lies on the picture.
  static bool ink_in(const art_image_struct& img, const atlas_rect& r)
  {
    for (int t = r.t0; t < std::min(r.t1, img.h); ++t)
      for (int s = r.s0; s < std::min(r.s1, img.w); ++s)
        if (ART_px(img, s, t)[3]) return true;
    return false;
  }

  static inline art_image_struct atlas_, korean_;
};

std::string file_bytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(Atlas, IsA512By512RgbaPngThatKeepsItsColoursUnderTheLoadersGamma)
{
  const std::string png = file_bytes(dir_->folder() + "Resources/bitmaps/interface.png");
  ASSERT_GT(png.size(), 33u);
  auto be32 = [&](size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(png[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(png[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(png[at + 2])) << 8) | static_cast<uint8_t>(png[at + 3]);
  };
  EXPECT_EQ(png.compare(12, 4, "IHDR"), 0);
  EXPECT_EQ(be32(16), 512u);
  EXPECT_EQ(be32(20), 512u);
  EXPECT_EQ(png[24], 8);  // bits a channel
  EXPECT_EQ(png[25], 6);  // colour with alpha
  // The loader corrects by file gamma and screen gamma 2.2; a file gamma of
  // 1/2.2 leaves every colour (and so every palette swatch) as stored.
  const size_t g = png.find("gAMA");
  ASSERT_NE(g, std::string::npos);
  EXPECT_EQ(be32(g + 4), 45455u);
}

TEST_F(Atlas, EveryCellOfTheTableHasInk)
{
  for (const atlas_cell_struct& c : atlas_cell) EXPECT_TRUE(ink_in(atlas_, c.r)) << c.name;
  for (int cell = 1; cell < ATLAS_GLYPH_CELLS; ++cell) {
    EXPECT_TRUE(ink_in(atlas_, atlas_glyph_rect(ATLAS_PROP_S, cell))) << "proportional " << atlas_glyph[cell].ch;
    EXPECT_TRUE(ink_in(atlas_, atlas_glyph_rect(ATLAS_MONO_S, cell))) << "mono " << atlas_glyph[cell].ch;
  }
  EXPECT_FALSE(ink_in(atlas_, atlas_glyph_rect(ATLAS_PROP_S, 0))) << "the space is blank";
}

TEST_F(Atlas, EverythingOutsideTheCellsIsTransparent)
{
  std::vector<uint8_t> covered(ATLAS_DIM * ATLAS_DIM, 0);
  auto cover = [&](const atlas_rect& r) {
    for (int t = r.t0; t < std::min(r.t1, ATLAS_DIM); ++t)
      for (int s = r.s0; s < r.s1; ++s) covered[t * ATLAS_DIM + s] = 1;
  };
  for (const atlas_cell_struct& c : atlas_cell) cover(c.r);
  for (int cell = 0; cell < ATLAS_GLYPH_CELLS; ++cell) {
    cover(atlas_glyph_rect(ATLAS_PROP_S, cell));
    cover(atlas_glyph_rect(ATLAS_MONO_S, cell));
  }
  int stray = 0;
  for (int t = 0; t < ATLAS_DIM; ++t)
    for (int s = 0; s < ATLAS_DIM; ++s)
      if (!covered[t * ATLAS_DIM + s] && alpha(s, t) != 0 && stray++ < 5)
        ADD_FAILURE() << "ink between cells at s " << s << ", t " << t;
  EXPECT_EQ(stray, 0);
}

TEST_F(Atlas, CellsDoNotOverlapEachOtherOrTheGlyphBlocks)
{
  const atlas_rect glyphs = {0, 0, 2 * ATLAS_GLYPH_COLS * ATLAS_GLYPH_DX, ATLAS_GLYPH_ROWS * ATLAS_GLYPH_DY};
  auto meet = [](const atlas_rect& a, const atlas_rect& b) {
    return a.s0 < b.s1 && b.s0 < a.s1 && a.t0 < b.t1 && b.t0 < a.t1;
  };
  for (int i = 0; i < AT_COUNT; ++i) {
    EXPECT_FALSE(meet(atlas_cell[i].r, glyphs)) << atlas_cell[i].name;
    for (int j = i + 1; j < AT_COUNT; ++j)
      EXPECT_FALSE(meet(atlas_cell[i].r, atlas_cell[j].r)) << atlas_cell[i].name << " / " << atlas_cell[j].name;
  }
}

// The palette reads these atlas pixels (column, row from the bottom) at start-up.
struct PaletteSample {
  int index, s, t;
};
const PaletteSample kPaletteSamples[] = {
    {28, 319, 155}, {29, 319, 147}, {30, 319, 139}, {31, 319, 131}, {32, 319, 123}, {34, 319, 115}, {35, 319, 107},
    {36, 319, 99},  {37, 319, 91},  {38, 319, 83},  {39, 319, 75},  {40, 319, 67},  {41, 395, 115},
};

TEST_F(Atlas, SwatchesHoldTheirDesignedColoursWhereThePaletteSamples)
{
  for (const PaletteSample& p : kPaletteSamples) {
    SCOPED_TRACE(p.index);
    const atlas_swatch_colour_struct* want = nullptr;
    for (const atlas_swatch_colour_struct& c : atlas_swatch_colour)
      if (c.palette_index == p.index) want = &c;
    ASSERT_NE(want, nullptr);
    const atlas_cell_struct* cell = nullptr;
    for (const atlas_cell_struct& c : atlas_cell)
      if (c.kind == ATLAS_SWATCH && c.code == p.index) cell = &c;
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->r.s0 <= p.s && p.s < cell->r.s1 && cell->r.t0 <= p.t && p.t < cell->r.t1);
    for (int t = cell->r.t0; t < cell->r.t1; ++t)
      for (int s = cell->r.s0; s < cell->r.s1; ++s) {
        const uint8_t* px = ART_px(atlas_, s, t);
        ASSERT_EQ(px[0], want->rgb[0]) << s << "," << t;
        ASSERT_EQ(px[1], want->rgb[1]) << s << "," << t;
        ASSERT_EQ(px[2], want->rgb[2]) << s << "," << t;
        ASSERT_EQ(px[3], 255) << s << "," << t;
      }
  }
}

// The advance widths of the proportional charset, as the text drawer's width
// table gives them.
struct WidthGroup {
  int width;
  const char* chars;
};
const WidthGroup kWidths[] = {
    {2, ",."},
    {3, "!':;`Iil"},
    {4, " ()*[]|frt"},
    {5, "$/?EFJLScjks"},
    {6, "+-=\\^_0123456789BKPRZabdeghnopquvxyz"},
    {7, "<>ACDGHNTUVXY"},
    {8, "#%&OQmw"},
    {9, "@MW"},
};

TEST_F(Atlas, AdvancesAreTheTextDrawersWidths)
{
  int listed = 0;
  for (const WidthGroup& g : kWidths)
    for (const char* c = g.chars; *c; ++c, ++listed)
      EXPECT_EQ(atlas_chr_dx(static_cast<unsigned char>(*c)), g.width) << *c;
  EXPECT_EQ(listed, ATLAS_GLYPH_CELLS);
  const unsigned char no_cell[] = {'"', '{', '}', '~', '\t', 200};
  for (unsigned char c : no_cell) EXPECT_EQ(atlas_chr_dx(c), 0) << int(c);
}

TEST_F(Atlas, GlyphInkNeverPassesItsAdvance)
{
  for (int cell = 0; cell < ATLAS_GLYPH_CELLS; ++cell) {
    const atlas_rect p = atlas_glyph_rect(ATLAS_PROP_S, cell);
    const atlas_rect m = atlas_glyph_rect(ATLAS_MONO_S, cell);
    const char ch = atlas_glyph[cell].ch;
    EXPECT_FALSE(ink_in(atlas_, {p.s0 + atlas_glyph[cell].advance, p.t0, p.s1, p.t1})) << "proportional " << ch;
    EXPECT_FALSE(ink_in(atlas_, {m.s0 + ATLAS_MONO_ADVANCE, m.t0, m.s1, m.t1})) << "mono " << ch;
  }
  for (int cell = ATLAS_GLYPH_CELLS; cell < ATLAS_GLYPH_COLS * ATLAS_GLYPH_ROWS; ++cell) {
    EXPECT_FALSE(ink_in(atlas_, atlas_glyph_rect(ATLAS_PROP_S, cell))) << "unused cell " << cell;
    EXPECT_FALSE(ink_in(atlas_, atlas_glyph_rect(ATLAS_MONO_S, cell))) << "unused cell " << cell;
  }
}

TEST_F(Atlas, LettersSitOnTheBaselineTwoRowsUp)
{
  // A capital's lowest ink row is the baseline row; a descender goes below it.
  for (int block : {ATLAS_PROP_S, ATLAS_MONO_S}) {
    for (char ch : {'E', 'H', 'x'}) {
      const atlas_rect r = atlas_glyph_rect(block, atlas_cell_of_char(ch));
      EXPECT_FALSE(ink_in(atlas_, {r.s0, r.t0, r.s1, r.t0 + ATLAS_GLYPH_BASELINE})) << ch;
      EXPECT_TRUE(ink_in(atlas_, {r.s0, r.t0 + ATLAS_GLYPH_BASELINE, r.s1, r.t0 + ATLAS_GLYPH_BASELINE + 1})) << ch;
    }
    const atlas_rect g = atlas_glyph_rect(block, atlas_cell_of_char('g'));
    EXPECT_TRUE(ink_in(atlas_, {g.s0, g.t0, g.s1, g.t0 + ATLAS_GLYPH_BASELINE}));
  }
}

// A frame grows by repeating the middle of its cell, so that middle must be
// the same in every repeated column (and row) or the repeats show seams.
TEST_F(Atlas, RepeatedMiddlesAreUniformSoFramesTileWithoutSeams)
{
  auto same = [&](int s_a, int t_a, int s_b, int t_b) {
    return std::memcmp(ART_px(atlas_, s_a, t_a), ART_px(atlas_, s_b, t_b), 4) == 0;
  };
  for (const atlas_cell_struct& c : atlas_cell) {
    SCOPED_TRACE(c.name);
    const atlas_rect& r = c.r;
    const int top = std::min(r.t1, ATLAS_DIM);
    if (c.kind == ATLAS_BAR) {
      for (int t = r.t0; t < top; ++t)
        for (int s = r.s0 + c.border; s < r.s1 - c.border; ++s) ASSERT_TRUE(same(s, t, r.s0 + c.border, t));
    } else if (c.kind == ATLAS_COLUMN) {
      for (int t = r.t0 + c.border; t < r.t1 - c.border; ++t)
        for (int s = r.s0; s < r.s1; ++s) ASSERT_TRUE(same(s, t, s, r.t0 + c.border));
    } else if (c.kind == ATLAS_NINE) {
      // The repeated fifth: the texels whose centres lie between 0.4 D and
      // 0.6 D (0.4 D is not always whole), as a one-to-one quad samples them.
      const int lo = static_cast<int>(std::ceil(0.4 * c.border - 0.5));
      const int hi = static_cast<int>(std::floor(0.6 * c.border - 0.5));
      for (int t = r.t0; t < r.t1; ++t)
        for (int s = r.s0 + lo; s <= r.s0 + hi; ++s) ASSERT_TRUE(same(s, t, r.s0 + lo, t)) << s << "," << t;
      for (int t = r.t0 + lo; t <= r.t0 + hi; ++t)
        for (int s = r.s0; s < r.s1; ++s) ASSERT_TRUE(same(s, t, s, r.t0 + lo)) << s << "," << t;
    }
  }
}

TEST_F(Atlas, MenuMarksFitTheNineUnitsAroundTheirCentre)
{
  // The menu draws these marks 9 units wide around the centre texel edge.
  for (int id : {AT_MENU_BOX, AT_MENU_BOX_TICKED, AT_MENU_ARROW}) {
    const atlas_rect& r = atlas_cell[id].r;
    const int sc = (r.s0 + r.s1) / 2, tc = (r.t0 + r.t1) / 2;
    for (int t = r.t0; t < r.t1; ++t)
      for (int s = r.s0; s < r.s1; ++s) {
        const bool outside = s < sc - 4 || s >= sc + 4 || t < tc - 4 || t >= tc + 4;
        ASSERT_TRUE(!outside || alpha(s, t) == 0) << atlas_cell[id].name << " at " << s << "," << t;
      }
  }
}

TEST_F(Atlas, KoreanSheetKeepsColumn39EmptyAndHasItsGlyphs)
{
  ASSERT_EQ(korean_.w, ATLAS_DIM);
  ASSERT_EQ(korean_.h, ATLAS_DIM);
  for (int code = KOREAN_DEAD_COLUMN; code < KOREAN_CODES; code += KOREAN_COLS)
    EXPECT_FALSE(ink_in(korean_, korean_cell_rect(code))) << code;
  // Nothing beyond texel column 507, where the 13-texel addressing leaves the sheet.
  EXPECT_FALSE(ink_in(korean_, {KOREAN_DEAD_COLUMN * KOREAN_CELL, 0, ATLAS_DIM, ATLAS_DIM}));
  EXPECT_TRUE(ink_in(korean_, korean_cell_rect('A' - ' ')));
  EXPECT_FALSE(ink_in(korean_, korean_cell_rect(0))) << "glyph 0 is the blank";
}

// A Latin letter of the Korean sheet is the atlas's proportional glyph: its ink
// keeps to its advance less one column, where the text drawer places the next
// glyph, and the sheet's list of glyphs agrees with the drawer's table.
TEST_F(Atlas, KoreanSheetLatinLettersKeepToTheirAdvance)
{
  for (int code = 0; code < KOREAN_CODES; ++code) {
    const char c = korean_cell_latin(code);
    if (!c) continue;
    const int adv = atlas_chr_dx(static_cast<unsigned char>(c));
    if (adv <= 0) continue;
    const atlas_rect r = korean_cell_rect(code);
    EXPECT_FALSE(ink_in(korean_, {r.s0 + adv - 1, r.t0, r.s1, r.t1})) << c;
    if (c != ' ') {
      EXPECT_TRUE(ink_in(korean_, {r.s0, r.t0, r.s0 + adv - 1, r.t1})) << c;
    }
  }
  std::ifstream list(dir_->folder() + "Resources/menus/Korean/menu_text_glyphs.txt");
  std::string line;
  std::getline(list, line);  // the heading
  int listed = 0;
  while (std::getline(list, line)) {
    const size_t sp = line.find(' ');
    ASSERT_NE(sp, std::string::npos) << line;
    const int code = std::stoi(line.substr(0, sp));
    const std::string ch = line.substr(sp + 1);
    EXPECT_EQ(korean_cell_latin(code), ch.size() == 1 ? ch[0] : 0) << line;
    ++listed;
  }
  EXPECT_GT(listed, 95);
}

}  // namespace
