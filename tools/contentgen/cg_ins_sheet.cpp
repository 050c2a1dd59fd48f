// Contact sheets of the instrument artwork, for people to look at: each code's
// background with the first frame of each of its layers laid over it.
#include <algorithm>
#include <cmath>
#include <string>

#include "cg_instruments.h"

namespace {

// A Cairo surface of an RGBA picture (top row first, premultiplied).
cairo_surface_t* to_surface(const art_image_struct& img)
{
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.w, img.h);
  cairo_surface_flush(s);
  uint8_t* d = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.h; y++)
    for (int x = 0; x < img.w; x++) {
      const uint8_t* p = ART_px(img, x, img.h - 1 - y);
      uint32_t* q = reinterpret_cast<uint32_t*>(d + static_cast<size_t>(y) * stride) + x;
      const uint32_t a = p[3];
      *q = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
    }
  cairo_surface_mark_dirty(s);
  return s;
}

// Paints a picture (or one frame of it) centred on (x, y), at most `fit` pixels a side.
void paint_centred(cairo_t* cr, const art_image_struct& img, int frame, int frames, double x, double y, double fit,
                   double scale_hint)
{
  if (img.w <= 0) return;
  cairo_surface_t* s = to_surface(img);
  const double fw = static_cast<double>(img.w) / std::max(frames, 1);
  const double k = std::min({scale_hint, fit / fw, fit / img.h});
  cairo_save(cr);
  cairo_rectangle(cr, x - fw * k / 2, y - img.h * k / 2, fw * k, img.h * k);
  cairo_clip(cr);
  cairo_translate(cr, x - fw * k / 2 - frame * fw * k, y - img.h * k / 2);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

}  // namespace

art_image_struct CG_ins_sheet(int first, int last)
{
  constexpr int CELL = 150, COLS = 10;
  const int n = last - first + 1, rows = (n + COLS - 1) / COLS;
  art_image_struct out = ART_image(CELL * COLS, CELL * rows, 4);
  ART_draw_cairo(out, {0, 0, out.w, out.h}, [&](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0.33, 0.34, 0.36);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    for (int c = first; c <= last; c++) {
      const int i = c - first;
      const double x0 = (i % COLS) * CELL, y0 = (i / COLS) * CELL;
      const cg_ins_art a = CG_ins_art(c);
      const art_image_struct bg = CG_ins_background(a);
      const double size = std::max({a.w, a.h, 1});
      const double k = std::min(1.0, (CELL - 24) / size);
      const double cx = x0 + CELL / 2.0, cy = y0 + CELL / 2.0 - 4;
      paint_centred(cr, bg, 0, 1, cx, cy, CELL - 24, k);
      // Moving parts show through the face only, as the handlers clip them.
      cairo_save(cr);
      if (bg.w > 0) {
        cairo_rectangle(cr, cx - bg.w * k / 2, cy - bg.h * k / 2, bg.w * k, bg.h * k);
        cairo_clip(cr);
      }
      for (int l = 1; l <= CG_INS_LAYERS; l++) {
        const cg_ins_layer& L = a.layer[l - 1];
        if (L.kind == CG_FR_NONE || L.kind == CG_FR_NUMBERS || L.kind == CG_FR_FONT) continue;
        // The last frame shows a lamp lit and a switch in its last position.
        const int f = L.kind == CG_FR_LAMP || L.kind == CG_FR_PUSH || L.kind == CG_FR_POSITIONS ? L.frames - 1 : 0;
        const art_image_struct img = CG_ins_layer_image(a, l);
        paint_centred(cr, img, f, L.frames, cx, cy, 10 * CELL, k);
      }
      cairo_restore(cr);
      if (a.w <= 0) {  // strips and elements: the first layer there is, small
        for (int l = 1; l <= CG_INS_LAYERS; l++) {
          const cg_ins_layer& L = a.layer[l - 1];
          if (L.kind != CG_FR_NUMBERS && L.kind != CG_FR_FONT) continue;
          cairo_set_source_rgb(cr, 0, 0, 0);
          cairo_rectangle(cr, x0 + 4, cy - 20, CELL - 8, 40);
          cairo_fill(cr);
          paint_centred(cr, CG_ins_layer_image(a, l), 0, 1, cx, cy, CELL - 10, 1.0);
          break;
        }
      }
      cairo_set_source_rgb(cr, 1, 1, 0.6);
      cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr, 10);
      const std::string label = std::to_string(c) + " " + CG_ins_name(c);
      cairo_move_to(cr, x0 + 3, y0 + CELL - 4);
      cairo_show_text(cr, label.substr(0, 24).c_str());
    }
  });
  return out;
}
