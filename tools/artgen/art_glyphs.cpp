// Bitmap fonts: the glyph blocks of the interface atlas and the Korean glyph
// sheet, rendered with FreeType from the Debian fonts. Ink is white; the
// programs tint it with the text colour.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "artgen.h"

namespace {

struct FtLibrary {
  FT_Library lib = nullptr;
  ~FtLibrary()
  {
    if (lib) FT_Done_FreeType(lib);
  }
};

struct FtFace {
  FT_Face face = nullptr;
  ~FtFace()
  {
    if (face) FT_Done_Face(face);
  }
};

int open_face(FtLibrary& ft, FtFace& f, const std::string& path, std::string* err)
{
  if (!ft.lib && FT_Init_FreeType(&ft.lib) != 0) {
    *err = "FreeType does not start";
    return 0;
  }
  if (FT_New_Face(ft.lib, path.c_str(), 0, &f.face) != 0) {
    *err = "cannot open the font " + path + " (install the Debian font package, or set ZN_FONT_DIR)";
    return 0;
  }
  return 1;
}

// One rendered glyph: coverage rows top first, and where its top-left pixel
// lies relative to the pen on the baseline.
struct Glyph {
  int w = 0, h = 0, left = 0, top = 0;
  std::vector<uint8_t> a;
  int ink_x0 = 0, ink_x1 = 0;  // first and one past last column with ink; equal when blank
};

Glyph render(FT_Face face, uint32_t code, int pixel_size, double x_scale)
{
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size));
  FT_Matrix m = {static_cast<FT_Fixed>(x_scale * 65536.0 + 0.5), 0, 0, 0x10000};
  FT_Set_Transform(face, &m, nullptr);
  Glyph g;
  // Light hinting snaps only vertically, so it stays sharp under the
  // horizontal squeeze that makes wide letters fit their advance.
  if (FT_Load_Char(face, code, FT_LOAD_TARGET_LIGHT) != 0) return g;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) return g;
  const FT_Bitmap& bm = face->glyph->bitmap;
  g.w = static_cast<int>(bm.width);
  g.h = static_cast<int>(bm.rows);
  g.left = face->glyph->bitmap_left;
  g.top = face->glyph->bitmap_top;
  g.a.assign(static_cast<size_t>(g.w) * g.h, 0);
  g.ink_x0 = g.w;
  g.ink_x1 = 0;
  for (int y = 0; y < g.h; ++y)
    for (int x = 0; x < g.w; ++x) {
      const uint8_t v = bm.buffer[y * bm.pitch + x];
      g.a[y * g.w + x] = v;
      if (v) {
        g.ink_x0 = std::min(g.ink_x0, x);
        g.ink_x1 = std::max(g.ink_x1, x + 1);
      }
    }
  if (g.ink_x1 <= g.ink_x0) g.ink_x0 = g.ink_x1 = 0;
  return g;
}

// Renders `code` no wider than max_w columns of ink, squeezing it sideways
// when the font draws it wider.
Glyph render_fit(FT_Face face, uint32_t code, int pixel_size, int max_w)
{
  double k = 1.0;
  Glyph g = render(face, code, pixel_size, k);
  for (int pass = 0; pass < 8 && g.ink_x1 - g.ink_x0 > max_w; ++pass) {
    k *= static_cast<double>(max_w) / (g.ink_x1 - g.ink_x0) * 0.97;
    g = render(face, code, pixel_size, k);
  }
  return g;
}

// Lays the glyph's ink into the box of columns s0 .. s0+box_w-1 and rows t_lo
// .. t_hi-1, pen on the baseline row t_base, ink centred in the box width.
// Anything outside the box is dropped, so ink never leaves it.
void stamp(art_image_struct& img, const Glyph& g, int s0, int box_w, int t_base, int t_lo, int t_hi)
{
  const int ink_w = g.ink_x1 - g.ink_x0;
  const int dx = s0 + std::max(0, (box_w - ink_w) / 2) - g.ink_x0;
  // Marks that hang lower than the box (the low line) move up into it.
  int lowest = g.h;
  for (int y = g.h - 1; y >= 0 && lowest == g.h; --y)
    for (int x = 0; x < g.w; ++x)
      if (g.a[y * g.w + x]) {
        lowest = y;
        break;
      }
  if (lowest < g.h && t_base + g.top - 1 - lowest < t_lo) t_base += t_lo - (t_base + g.top - 1 - lowest);
  for (int y = 0; y < g.h; ++y) {
    const int t = t_base + g.top - 1 - y;
    if (t < t_lo || t >= t_hi) continue;
    for (int x = g.ink_x0; x < g.ink_x1; ++x) {
      const int s = dx + x;
      if (s < s0 || s >= s0 + box_w) continue;
      const uint8_t v = g.a[y * g.w + x];
      if (!v) continue;
      uint8_t* p = ART_px(img, s, t);
      p[0] = p[1] = p[2] = 255;
      p[3] = std::max(p[3], v);
    }
  }
}

// The mono-spaced point and comma, drawn rather than rendered: the font's
// point comes out a single faint pixel at this size, which a number's
// digits swallow. The number layout lays the point over the one free column
// between two digits: a solid column two rows high on the baseline there,
// the comma's a row longer below it.
Glyph mono_point(bool comma)
{
  Glyph g;
  g.w = 1, g.h = comma ? 3 : 2, g.left = 0, g.top = 2;
  g.a.assign(static_cast<size_t>(g.h), 255);
  g.ink_x0 = 0, g.ink_x1 = 1;
  return g;
}

// Pixel sizes at which a capital stands 7 rows tall over the baseline.
constexpr int kSansPixels = 10;
constexpr int kMonoPixels = 10;

}  // namespace

int ART_draw_glyphs(const art_fonts_struct& fonts, art_image_struct& atlas, std::string* err)
{
  FtLibrary ft;
  FtFace sans, mono;
  if (!open_face(ft, sans, fonts.sans, err) || !open_face(ft, mono, fonts.mono, err)) return 0;
  for (int cell = 1; cell < ATLAS_GLYPH_CELLS; ++cell) {
    const unsigned char ch = static_cast<unsigned char>(atlas_glyph[cell].ch);
    // Proportional: the ink keeps one column free before the next letter.
    const atlas_rect p = atlas_glyph_rect(ATLAS_PROP_S, cell);
    const int prop_w = std::max(1, atlas_glyph[cell].advance - 1);
    stamp(atlas, render_fit(sans.face, ch, kSansPixels, prop_w), p.s0, prop_w, p.t0 + ATLAS_GLYPH_BASELINE,
          p.t0, p.t1);
    // Mono-spaced: five columns of ink in a six-unit advance. The mono
    // font's zero carries a dot that five columns blur into an eight: the
    // proportional font's plain zero stands in for it.
    const atlas_rect m = atlas_glyph_rect(ATLAS_MONO_S, cell);
    const int mono_w = ATLAS_MONO_ADVANCE - 1;
    if (ch == '.' || ch == ',') {
      stamp(atlas, mono_point(ch == ','), m.s0, mono_w, m.t0 + ATLAS_GLYPH_BASELINE, m.t0, m.t1);
      continue;
    }
    stamp(atlas, render_fit(ch == '0' ? sans.face : mono.face, ch, kMonoPixels, mono_w), m.s0, mono_w,
          m.t0 + ATLAS_GLYPH_BASELINE, m.t0, m.t1);
  }
  return 1;
}

// ---------------------------------------------------------------- Korean sheet

namespace {

uint32_t utf8_code(const std::string& ch)
{
  const auto* b = reinterpret_cast<const unsigned char*>(ch.data());
  switch (ch.size()) {
  case 1: return b[0];
  case 2: return ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
  case 3: return ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
  default: return ((b[0] & 0x07u) << 18) | ((b[1] & 0x3Fu) << 12) | ((b[2] & 0x3Fu) << 6) | (b[3] & 0x3Fu);
  }
}

// The sheet's cells in glyph-number order: printable ASCII, then the
// syllables, skipping column 39 and the cells the menu reader would split.
int korean_layout(const std::vector<std::string>& syllables, std::vector<std::string>* cells, std::string* err)
{
  std::vector<std::string> wanted;
  for (int c = 32; c < 127; ++c) wanted.push_back(std::string(1, static_cast<char>(c)));
  wanted.insert(wanted.end(), syllables.begin(), syllables.end());
  cells->clear();
  size_t next = 0;
  for (int code = 0; code < KOREAN_CODES && next < wanted.size(); ++code)
    cells->push_back(korean_cell_reserved(code) ? std::string() : wanted[next++]);
  if (next == wanted.size()) return 1;
  *err = "the Korean glyph sheet has no place for these syllables:";
  for (; next < wanted.size(); ++next) *err += " " + wanted[next];
  return 0;
}

}  // namespace

int ART_make_korean_sheet(const art_fonts_struct& fonts, const std::vector<std::string>& syllables,
                          art_image_struct* sheet, std::vector<std::string>* cell_chars, std::string* err)
{
  if (!korean_layout(syllables, cell_chars, err)) return 0;
  FtLibrary ft;
  FtFace sans, hangul;
  if (!open_face(ft, sans, fonts.sans, err) || !open_face(ft, hangul, fonts.hangul, err)) return 0;
  *sheet = ART_image(ATLAS_DIM, ATLAS_DIM, 4);
  for (int code = 0; code < static_cast<int>(cell_chars->size()); ++code) {
    const std::string& ch = (*cell_chars)[code];
    if (ch.empty() || ch == " ") continue;
    const atlas_rect r = korean_cell_rect(code);
    const uint32_t u = utf8_code(ch);
    if (u < 128) {
      // Latin letters the atlas has are its proportional glyphs, at the same
      // place in the cell, so that each advances by its own width
      // (korean_advance); the others fill the cell. All sit on the atlas's
      // baseline, two rows up.
      const int adv = atlas_chr_dx(static_cast<unsigned char>(u));
      const int w = adv > 0 ? std::max(1, adv - 1) : KOREAN_CELL - 2;
      const Glyph g = adv > 0 ? render_fit(sans.face, u, kSansPixels, w) : render_fit(sans.face, u, 11, w);
      stamp(*sheet, g, r.s0, adv > 0 ? w : KOREAN_CELL, r.t0 + ATLAS_GLYPH_BASELINE, r.t0, r.t1);
      continue;
    }
    if (FT_Get_Char_Index(hangul.face, u) == 0) {
      *err = "the Hangul font " + fonts.hangul + " lacks the character " + ch;
      return 0;
    }
    // A syllable is a square block: centre its ink in rows 1..12 of the cell.
    Glyph g = render_fit(hangul.face, u, 12, KOREAN_CELL - 1);
    int top = g.h, bottom = 0;
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x)
        if (g.a[y * g.w + x]) {
          top = std::min(top, y);
          bottom = std::max(bottom, y + 1);
        }
    const int ink_h = std::max(0, bottom - top);
    const int t_top = r.t0 + 1 + (KOREAN_CELL - 2 + ink_h) / 2;  // row of the ink's top line
    stamp(*sheet, g, r.s0, KOREAN_CELL, t_top - g.top + 1 + top, r.t0, r.t1);
  }
  return 1;
}

int ART_korean_code(const std::vector<std::string>& cell_chars, const std::string& utf8_char)
{
  for (size_t i = 0; i < cell_chars.size(); ++i)
    if (cell_chars[i] == utf8_char) return static_cast<int>(i);
  return -1;
}
