// Whole pictures: the atlas assembled from its parts, the start-up picture,
// the land-use border masks and the people's previews.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "artgen.h"

// Builds finished pictures in memory and leaves saving them to the caller. The font paths chosen
// here feed the two builders that draw text, the atlas and the start-up scene; both return 1 on
// success and 0 on failure, with err passed along for the message. The border masks need no fonts:
// corner bits become a smooth coverage value, hashed noise roughens it, and a steep ramp turns it
// into grey levels, so equal arguments give equal pixels. The atlas preview only reads an atlas
// that has already been drawn. No state is kept between calls, but ZN_FONT_DIR is read anew each
// time and, when set, replaces both font folders.
art_fonts_struct ART_default_fonts()
{
  art_fonts_struct f;
  const char* dir = std::getenv("ZN_FONT_DIR");
  const std::string dejavu = dir ? std::string(dir) + "/" : "/usr/share/fonts/truetype/dejavu/";
  const std::string nanum = dir ? std::string(dir) + "/" : "/usr/share/fonts/truetype/nanum/";
  f.sans = dejavu + "DejaVuSans.ttf";
  f.sans_bold = dejavu + "DejaVuSans-Bold.ttf";
  f.mono = dejavu + "DejaVuSansMono.ttf";
  f.hangul = nanum + "NanumGothic.ttf";
  return f;
}

// The old contents of *atlas are replaced before the first step that can fail, so after a 0 return
// it holds an unfinished picture.
int ART_make_atlas(const art_fonts_struct& fonts, art_image_struct* atlas, std::string* err)
{
  *atlas = ART_image(ATLAS_DIM, ATLAS_DIM, 4);
  if (!ART_draw_glyphs(fonts, *atlas, err)) return 0;
  ART_draw_widgets(*atlas);
  ART_draw_map_symbols(*atlas);
  return 1;
}

// ---------------------------------------------------------------- start-up picture

namespace {

// A Cairo font from a font file, released with the object.
class CairoFont {
public:
  // A failed open does not throw: it fills err and leaves font_ null, so callers must test get()
  // before drawing.
  CairoFont(const std::string& path, std::string* err)
  {
    if (FT_Init_FreeType(&lib_) != 0 || FT_New_Face(lib_, path.c_str(), 0, &face_) != 0) {
      *err = "cannot open the font " + path;
      return;
    }
    font_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
  }
  ~CairoFont()
  {
    // The constructor returns normally even after a failure, so this also runs on a half-built
    // object and has to test each handle.
    if (font_) cairo_font_face_destroy(font_);
    if (face_) FT_Done_Face(face_);
    if (lib_) FT_Done_FreeType(lib_);
  }
  // A copy would release the same three handles a second time.
  CairoFont(const CairoFont&) = delete;
  CairoFont& operator=(const CairoFont&) = delete;
  cairo_font_face_t* get() const { return font_; }

private:
  FT_Library lib_ = nullptr;
  FT_Face face_ = nullptr;
  cairo_font_face_t* font_ = nullptr;
};

// Centres by the pen advance rather than the inked width. The colour is whatever source the caller
// has set on cr.
void centred_text(cairo_t* cr, cairo_font_face_t* font, double size, double cx, double baseline,
                  const char* text)
{
  cairo_set_font_face(cr, font);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_move_to(cr, cx - e.x_advance / 2, baseline);
  cairo_show_text(cr, text);
}

// A range of hills along the horizon, from a fixed sum of waves.
void hills(cairo_t* cr, double base, double height, double phase, double r, double g, double b)
{
  // Starts and ends at the bottom corners, so closing the path fills everything below the ridge.
  // Ranges must therefore be drawn from far to near.
  cairo_move_to(cr, 0, 1024);
  for (int x = 0; x <= 1024; x += 4) {
    const double u = x / 1024.0 * 2 * M_PI;
    // The three weights add up to 1, which keeps the ridge within height of base: base 770 and
    // height 40 stay between rows 730 and 810.
    const double y = base - height * (0.55 * std::sin(1.3 * u + phase) + 0.3 * std::sin(3.1 * u + 2 * phase) +
                                      0.15 * std::sin(7.7 * u + 3 * phase));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, 1024, 1024);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_fill(cr);
}

void aircraft_silhouette(cairo_t* cr, double cx, double cy, double scale)
{
  // The save and restore keep the moved, scaled and tilted axes away from the text drawn
  // afterwards.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  // Cairo's y axis points down, so a negative angle lifts the nose, which is at positive x, by
  // about 7 degrees.
  cairo_rotate(cr, -0.12);
  cairo_move_to(cr, -60, 0);  // fuselage
  cairo_curve_to(cr, -40, -6, 40, -7, 62, -2);
  cairo_curve_to(cr, 66, 0, 66, 3, 60, 4);
  cairo_curve_to(cr, 30, 7, -40, 6, -60, 3);
  cairo_close_path(cr);
  cairo_move_to(cr, 5, 0);  // wing
  cairo_line_to(cr, -18, 48);
  cairo_line_to(cr, -8, 48);
  cairo_line_to(cr, 24, 2);
  cairo_close_path(cr);
  cairo_move_to(cr, -48, 0);  // tail
  cairo_line_to(cr, -60, -22);
  cairo_line_to(cr, -53, -22);
  cairo_line_to(cr, -38, -1);
  cairo_close_path(cr);
  cairo_move_to(cr, -50, 2);
  cairo_line_to(cr, -62, 16);
  cairo_line_to(cr, -56, 16);
  cairo_line_to(cr, -42, 3);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.07, 0.09, 0.13);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

int ART_make_intro(const art_fonts_struct& fonts, art_image_struct* img, std::string* err)
{
  // Both fonts are opened before *img is touched, so a missing font leaves the caller's picture as
  // it was.
  CairoFont bold(fonts.sans_bold, err);
  CairoFont sans(fonts.sans, err);
  if (!bold.get() || !sans.get()) return 0;
  *img = ART_image(1024, 1024, 4);
  ART_draw_cairo(*img, {0, 0, 1024, 1024}, [&](cairo_t* cr, int, int) {
    // The screen shows rows 256..1023 of this drawing (the bottom 768 of the
    // picture); the sky goes on above for tall screens.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 760);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.05, 0.08, 0.20);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.16, 0.30, 0.55);
    cairo_pattern_add_color_stop_rgb(sky, 0.85, 0.78, 0.58, 0.45);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.98, 0.76, 0.48);
    cairo_rectangle(cr, 0, 0, 1024, 1024);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this only gives up ours.
    cairo_pattern_destroy(sky);
    cairo_pattern_t* sun = cairo_pattern_create_radial(700, 730, 0, 700, 730, 220);
    cairo_pattern_add_color_stop_rgba(sun, 0.0, 1.0, 0.95, 0.80, 1.0);
    cairo_pattern_add_color_stop_rgba(sun, 0.12, 1.0, 0.88, 0.60, 0.9);
    // Alpha reaches 0 at the 220 pixel radius and Cairo extends the last stop outwards, so filling
    // the whole picture leaves the sky beyond the glow unchanged.
    cairo_pattern_add_color_stop_rgba(sun, 1.0, 1.0, 0.70, 0.40, 0.0);
    cairo_rectangle(cr, 0, 0, 1024, 1024);
    cairo_set_source(cr, sun);
    cairo_fill(cr);
    cairo_pattern_destroy(sun);
    hills(cr, 770, 40, 0.4, 0.36, 0.30, 0.40);
    hills(cr, 810, 45, 1.9, 0.22, 0.20, 0.30);
    hills(cr, 860, 50, 3.1, 0.12, 0.12, 0.18);
    aircraft_silhouette(cr, 640, 560, 2.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    centred_text(cr, bold.get(), 110, 512, 420, "ORVANE");
    cairo_set_source_rgba(cr, 0.85, 0.90, 1.0, 0.9);
    // The two escapes are the UTF-8 bytes of a middle dot. The space after them must stay: a hex
    // escape takes in all hex digits that follow, and the C of the next word is one.
    centred_text(cr, sans.get(), 26, 512, 468, "Zephon \xC2\xB7 Craftwright \xC2\xB7 Terrawright \xC2\xB7 Radedez");
  });
  return 1;
}

// ---------------------------------------------------------------- border masks

namespace {

// Fixed pseudo-random value in [0, 1) for a lattice point.
double lattice_noise(int x, int y, int seed)
{
  // Unsigned arithmetic makes the overflow wrap in a defined way, and negative coordinates are
  // valid input.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps 24 bits and divides by 2 to the 24th, so the largest result is just under 1.
  return (h & 0xFFFFFF) / 16777216.0;
}

// Smooth value noise, one feature per `cell` pixels.
double value_noise(double x, double y, double cell, int seed)
{
  // With cell 9, x = 13 gives fx = 1.44: lattice points 1 and 2 are mixed, and fade turns the
  // fraction 0.44 into a weight of about 0.42 for point 2. The fade is flat at both ends, which
  // hides the lattice lines.
  const double fx = x / cell, fy = y / cell;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  auto fade = [](double t) { return t * t * (3 - 2 * t); };
  const double u = fade(fx - ix), v = fade(fy - iy);
  const double a = lattice_noise(ix, iy, seed), b = lattice_noise(ix + 1, iy, seed);
  const double c = lattice_noise(ix, iy + 1, seed), d = lattice_noise(ix + 1, iy + 1, seed);
  return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v;
}

// How much of a cell a pattern covers at (u, v), u from corner 0 towards
// corner 3 and v from corner 0 towards corner 1; `corners` holds bit k for
// corner k covered.
double coverage(int corners, bool band, double u, double v)
{
  if (band) {
    // The diagonals are one connected band between their two corners.
    const double d = (corners & 1) ? std::fabs(u - v) : std::fabs(u + v - 1);
    // Falls below 0 far from the diagonal, down to -1/3 at the uncovered corners; the caller
    // clamps it.
    return 1.0 - d / 0.75;
  }
  const double c0 = corners & 1, c1 = (corners >> 1) & 1, c2 = (corners >> 2) & 1, c3 = (corners >> 3) & 1;
  // Bilinear mix of the corner bits. For 0b1001, corners 0 and 3, it reduces to 1 - v: full along
  // v = 0, gone at v = 1.
  return c0 * (1 - u) * (1 - v) + c1 * (1 - u) * v + c2 * u * v + c3 * u * (1 - v);
}

}  // namespace

// k selects a row of the table and must be 1 to 4; it is not checked.
art_image_struct ART_border_mask(int k, int texture_index)
{
  // Quarters (i_os, j_os) of each file and the corners their pattern covers,
  // in the order the world renderer cuts them.
  struct Quarter {
    int i_os, j_os, corners;
    bool band;
  };
  static const Quarter kQuarters[4][4] = {
      {{0, 0, 0b1001, false}, {0, 1, 0b0011, false}, {1, 1, 0b0110, false}, {1, 0, 0b1100, false}},
      {{0, 0, 0b0100, false}, {0, 1, 0b1000, false}, {1, 1, 0b0001, false}, {1, 0, 0b0010, false}},
      {{0, 0, 0b1011, false}, {0, 1, 0b0111, false}, {1, 1, 0b1110, false}, {1, 0, 0b1101, false}},
      {{0, 0, 0b1010, true}, {1, 0, 0b0101, true}, {0, 1, 0, false}, {1, 1, 0, false}},
  };
  constexpr int kSize = 128, kHalf = kSize / 2;
  art_image_struct img = ART_image(kSize, kSize, 3);
  for (const Quarter& q : kQuarters[k - 1]) {
    for (int j = 0; j < kHalf; ++j)
      for (int i = 0; i < kHalf; ++i) {
        const double u = (i + 0.5) / kHalf, v = (j + 0.5) / kHalf;
        double a = 0;
        if (q.corners) {
          // A ragged edge: noise that dies out at the cell's sides, so that
          // neighbouring cells meet without a step.
          const double edge = 16 * u * (1 - u) * v * (1 - v);
          // With k from 1 to 4, the seed differs for each pair of texture and k. The noise uses
          // coordinates within the quarter, so the quarters of one file share it.
          const double n = value_noise(i, j, 9.0, texture_index * 4 + k) - 0.5;
          const double f = coverage(q.corners, q.band, u, v) + 0.35 * n * edge;
          // Coverage up to 0.38 becomes black and from 0.62 white, with a ramp between: 0.5 gives
          // a = 0.5 and grey 128. The noise shifts f by at most 0.175.
          a = std::clamp((f - 0.38) / 0.24, 0.0, 1.0);
        }
        uint8_t* p = ART_px(img, q.i_os * kHalf + i, q.j_os * kHalf + j);
        p[0] = p[1] = p[2] = static_cast<uint8_t>(std::lround(255 * a));
      }
  }
  return img;
}

// ---------------------------------------------------------------- previews

art_image_struct ART_atlas_preview(const art_image_struct& atlas, int scale)
{
  art_image_struct out = ART_image(atlas.w * scale, atlas.h * scale, 4);
  for (int t = 0; t < out.h; ++t)
    for (int s = 0; s < out.w; ++s) {
      const bool dark = ((s / 8) + (t / 8)) % 2;
      uint8_t* p = ART_px(out, s, t);
      p[0] = p[1] = p[2] = dark ? 96 : 120;
      p[3] = 255;
      // The background is already opaque, so clear texels let the checkerboard show through.
      ART_blend_px(p, ART_px(atlas, s / scale, t / scale));
    }
  // Outline every cell on the transparent texels around it.
  auto mark = [&](int s, int t) {
    // Must come before the division below, which would round -1 to column 0.
    if (s < 0 || t < 0 || s >= atlas.w * scale || t >= atlas.h * scale) return;
    // Tests the atlas, not the preview, whose alpha is 255 throughout; drawn texels are thus never
    // painted over.
    if (ART_px(atlas, s / scale, t / scale)[3] != 0) return;
    uint8_t* p = ART_px(out, s, t);
    p[0] = 0;
    p[1] = 200;
    p[2] = 220;
  };
  auto outline = [&](const atlas_rect& r) {
    // The lines run one preview pixel outside the cell. At scale 2, texels 10 to 19 cover pixels
    // 20 to 39 and the lines fall on 19 and 40.
    const int s0 = r.s0 * scale - 1, s1 = std::min(r.s1, ATLAS_DIM) * scale;
    const int t0 = r.t0 * scale - 1, t1 = std::min(r.t1, ATLAS_DIM) * scale;
    for (int s = s0; s <= s1; ++s) {
      mark(s, t0);
      mark(s, t1);
    }
    for (int t = t0; t <= t1; ++t) {
      mark(s0, t);
      mark(s1, t);
    }
  };
  for (const atlas_cell_struct& c : atlas_cell) outline(c.r);
  // The two glyph blocks are each framed as one grid, not glyph by glyph.
  outline({ATLAS_PROP_S, 0, ATLAS_PROP_S + ATLAS_GLYPH_DX * ATLAS_GLYPH_COLS, ATLAS_GLYPH_DY * ATLAS_GLYPH_ROWS});
  outline({ATLAS_MONO_S, 0, ATLAS_MONO_S + ATLAS_GLYPH_DX * ATLAS_GLYPH_COLS, ATLAS_GLYPH_DY * ATLAS_GLYPH_ROWS});
  return out;
}
