// A picture of the frames as the programs stretch them, for people to check
// that repeated cells meet without seams. The stretching follows the frame
// drawing's three-slice rule: start piece, whole middle tiles, one cut tile,
// end piece, each texel drawn as one unit.
#include <algorithm>
#include <cmath>

#include "art_preview.h"

namespace {

struct Piece {
  double u0, u1;    // units along the run
  double tx0, tx1;  // texels of the cell shown over them
};

std::vector<Piece> three_slice(double L, double C, double E)
{
  std::vector<Piece> out;
  out.push_back({0, E, 0, E});
  const int n = static_cast<int>((L - 2 * E) / (C - 2 * E));
  for (int k = 0; k <= n; ++k) {
    const double u0 = E + k * (C - 2 * E);
    double len = C - 2 * E;
    if (u0 + len > L - E) len = std::clamp(L - E - u0, 0.0, C - 2 * E);
    out.push_back({u0, u0 + len, E, E + len});
  }
  out.push_back({L - E, L, C - E, C});
  return out;
}

// One textured quad at one texel a unit, nearest texel, rows past the top
// edge clamped to it as the programs' texture does.
void quad(art_image_struct& dst, const art_image_struct& atlas, int x, int y, const Piece& px, const Piece& py,
          int s_cell, int t_cell)
{
  // A pixel belongs to the quad whose span holds its centre, as OpenGL fills
  // quads that share an edge: no pixel is drawn twice.
  auto first = [](double u) { return static_cast<int>(std::ceil(u - 0.5)); };
  for (int j = first(py.u0); j < first(py.u1); ++j)
    for (int i = first(px.u0); i < first(px.u1); ++i) {
      const double fs = px.tx0 + (i + 0.5 - px.u0) * (px.tx1 - px.tx0) / std::max(1e-9, px.u1 - px.u0);
      const double ft = py.tx0 + (j + 0.5 - py.u0) * (py.tx1 - py.tx0) / std::max(1e-9, py.u1 - py.u0);
      const int s = std::clamp(s_cell + static_cast<int>(std::floor(fs)), 0, ATLAS_DIM - 1);
      const int t = std::clamp(t_cell + static_cast<int>(std::floor(ft)), 0, ATLAS_DIM - 1);
      const int dx = x + i, dy = y + j;
      if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h) continue;
      ART_blend_px(ART_px(dst, dx, dy), ART_px(atlas, s, t));
    }
}

}  // namespace

void ART_stretch_nine(art_image_struct& dst, const art_image_struct& atlas, const atlas_cell_struct& c, int x,
                      int y, int w, int h)
{
  const double d = c.border, e = 0.4 * d;
  for (const Piece& col : three_slice(w, d, e))
    for (const Piece& row : three_slice(h, d, e)) quad(dst, atlas, x, y, col, row, c.r.s0, c.r.t0);
}

void ART_stretch_bar(art_image_struct& dst, const art_image_struct& atlas, const atlas_cell_struct& c, int x, int y,
                     int length)
{
  const double cl = (c.kind == ATLAS_COLUMN ? c.r.t1 - c.r.t0 : c.r.s1 - c.r.s0);
  const double across = (c.kind == ATLAS_COLUMN ? c.r.s1 - c.r.s0 : c.r.t1 - c.r.t0);
  const Piece whole = {0, across, 0, across};
  for (const Piece& p : three_slice(length, cl, c.border)) {
    if (c.kind == ATLAS_COLUMN)
      quad(dst, atlas, x, y, whole, p, c.r.s0, c.r.t0);
    else
      quad(dst, atlas, x, y, p, whole, c.r.s0, c.r.t0);
  }
}

art_image_struct ART_frames_preview(const art_image_struct& atlas)
{
  art_image_struct img = ART_image(780, 700, 4);
  for (size_t i = 0; i < img.px.size(); i += 4) {
    img.px[i] = atlas_swatch_colour[0].rgb[0];
    img.px[i + 1] = atlas_swatch_colour[0].rgb[1];
    img.px[i + 2] = atlas_swatch_colour[0].rgb[2];
    img.px[i + 3] = 255;
  }
  // Nine-cell frames large and small (the small ones overlap their corners).
  int x = 10, y = 530;
  for (const atlas_cell_struct& c : atlas_cell) {
    if (c.kind != ATLAS_NINE) continue;
    ART_stretch_nine(img, atlas, c, x, y, 120, 150);
    ART_stretch_nine(img, atlas, c, x + 130, y + 40, 50, 60);
    x += 195;
    if (x > 600) {
      x = 10;
      y -= 190;
    }
  }
  // Bars at a long and an odd length, the column beside them.
  x = 10;
  y = 10;
  for (const atlas_cell_struct& c : atlas_cell) {
    if (c.kind == ATLAS_BAR) {
      ART_stretch_bar(img, atlas, c, x, y, 233);
      ART_stretch_bar(img, atlas, c, x + 250, y, 61);
      y += c.r.t1 - c.r.t0 + 4;
      if (y > 280) {
        y = 10;
        x += 330;
      }
    } else if (c.kind == ATLAS_COLUMN) {
      ART_stretch_bar(img, atlas, c, 720, 10, 150);
    }
  }
  return img;
}

art_image_struct ART_scale(const art_image_struct& img, int scale)
{
  art_image_struct out = ART_image(img.w * scale, img.h * scale, img.channels);
  for (int t = 0; t < out.h; ++t)
    for (int s = 0; s < out.w; ++s)
      std::copy_n(ART_px(img, s / scale, t / scale), img.channels, ART_px(out, s, t));
  return out;
}

namespace {

// Draws a string the way the text drawer lays it out: the glyph quad's corner
// two units under the baseline y, the pen moved by the charset's advance.
void text_line(art_image_struct& dst, const art_image_struct& atlas, int x, int y, const std::string& text,
               int charset, int colour_r, int colour_g, int colour_b)
{
  const int block = charset == 100 ? ATLAS_PROP_S : ATLAS_MONO_S;
  for (unsigned char c : text) {
    const int cell = atlas_cell_of_char(c);
    if (cell >= 0) {
      const atlas_rect r = atlas_glyph_rect(block, cell);
      for (int j = 0; j < ATLAS_GLYPH_DY; ++j)
        for (int i = 0; i < ATLAS_GLYPH_DX; ++i) {
          const uint8_t* a = ART_px(atlas, r.s0 + i, r.t0 + j);
          const uint8_t tinted[4] = {static_cast<uint8_t>(a[0] * colour_r / 255),
                                     static_cast<uint8_t>(a[1] * colour_g / 255),
                                     static_cast<uint8_t>(a[2] * colour_b / 255), a[3]};
          const int dx = x + i, dy = y - ATLAS_GLYPH_BASELINE + j;
          if (dx >= 0 && dy >= 0 && dx < dst.w && dy < dst.h) ART_blend_px(ART_px(dst, dx, dy), tinted);
        }
    }
    x += charset == 100 ? atlas_chr_dx(c) : charset == 101 ? ATLAS_MONO_ADVANCE : ATLAS_MONO_WIDE_ADVANCE;
  }
}

}  // namespace

art_image_struct ART_text_preview(const art_image_struct& atlas)
{
  art_image_struct img = ART_image(360, 150, 4);
  for (int t = 0; t < img.h; ++t)
    for (int s = 0; s < img.w; ++s) {
      uint8_t* p = ART_px(img, s, t);
      const bool light = s >= 180;  // the same text on a dark and a light ground
      p[0] = light ? 200 : 50;
      p[1] = light ? 206 : 59;
      p[2] = light ? 214 : 72;
      p[3] = 255;
    }
  const char* lines[] = {
      "The quick brown fox jumps", "over the lazy dog.", "THE QUICK BROWN FOX", "JUMPS OVER THE LAZY DOG",
      "0123456789 Hello, World!", "!@#$%^&*()-_+=[]|\\':;<.>,?/`", "Airport  Weather  Quit",
  };
  int y = img.h - 12;
  for (const char* l : lines) {
    text_line(img, atlas, 4, y, l, 100, 214, 221, 230);
    text_line(img, atlas, 184, y, l, 100, 20, 24, 30);
    y -= 12;
  }
  text_line(img, atlas, 4, y, "01,234.5 -2.5 1.23x5", 101, 255, 226, 140);
  text_line(img, atlas, 184, y, "01,234.5 -2.5 1.23x5", 101, 20, 24, 30);
  y -= 12;
  text_line(img, atlas, 4, y, "0123.45 MmWw", 102, 255, 226, 140);
  text_line(img, atlas, 184, y, "Mono: ABCDEFGHIJKLM", 101, 20, 24, 30);
  y -= 12;
  text_line(img, atlas, 4, y, "nopqrstuvwxyz [ok]", 101, 255, 226, 140);
  text_line(img, atlas, 184, y, "NOPQRSTUVWXYZ {|}", 101, 20, 24, 30);
  return img;
}
