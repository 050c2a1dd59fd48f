// The screens' artwork: the bezels of the glass displays and moving maps (a
// map's bezel round its window where the map stands it), with the
// flight-management and GPS faces, and the older panel's map faces and its
// synthetic terrain view's face with the page buttons.
#include "HL_TYPES.h"
#include "MAP_geometry.h"
#include "cg.h"
#include "cg_ins_paint.h"

void CG_paint_screen_face(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  if (const double rise = MAP_window_rise(a.code); rise != 0.0) {
    // The bezel round the window where the map stands it, above or
    // below the picture's middle.
    const double r = std::fabs(rise);
    cairo_save(cr);
    cairo_translate(cr, 0, rise > 0 ? 0 : 2 * r);
    rect_bezel(cr, w, h - 2 * r, 0.015);
    cairo_restore(cr);
    return;
  }
  if (a.code == 611) {
    // The primary flight display lays its screen out on its cover, 314 by
    // 320 at the face's middle, its soft keys on the bezel either side: the
    // screen is the cover's, so that the cover's rim is the screen's edge
    // and nothing of the bezel stands inside it.
    constexpr double kScreenW = 314, kScreenH = 320;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.37, 0.39);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.13, 0.13, 0.14);
    cairo_set_source(cr, g);
    ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, std::min(w, h) * 0.12);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgb(cr, 0.015, 0.015, 0.02);
    cairo_rectangle(cr, (w - kScreenW) / 2, (h - kScreenH) / 2, kScreenW, kScreenH);
    cairo_fill(cr);
    return;
  }
  // The round-dial engine-warning display writes its pages' text close
  // to its edges: a thin bezel keeps the text on the screen.
  rect_bezel(cr, w, h, 0.015, a.code == 194 ? 4.0 : 0.0);
  CG_fms_face(cr, a.code, w, h);
  CG_gps_face(cr, a.code, w, h);
}

bool CG_legacy_map_window(int code, cg_legacy_map_window* w)
{
  // x1, y1, width, height about the slot's origin, as the older map draws them.
  switch (code) {
  case 185: *w = {-95, -115, 190, 230}; return true;
  case 186: *w = {-95, -120, 190, 230}; return true;
  case 187: *w = {-95, -135, 190, 230}; return true;
  case 371: *w = {-95, -75, 190, 160}; return true;
  case 372: *w = {-95, -80, 190, 160}; return true;
  case 373: *w = {-95, -95, 190, 160}; return true;
  default: return false;
  }
}

art_image_struct CG_legacy_map_face(int code)
{
  // The upper bezel holds the track readout over the window; the picture
  // is centred on the origin, so the bezel on the far side of the window's
  // offset is the deeper one.
  cg_legacy_map_window m{};
  if (!CG_legacy_map_window(code, &m)) return {};
  constexpr int side = CG_LEGACY_MAP_BEZEL, upper = CG_LEGACY_MAP_TOP;
  const int top = m.y1 + m.h, half_h = std::max(top + upper, side - m.y1);
  const int w = m.w + 2 * side, h = 2 * half_h;
  art_image_struct img = ART_image(w, h, 4);
  ART_draw_cairo(img, {0, 0, w, h}, [&](cairo_t* cr, int iw, int ih) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, ih);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.37, 0.39);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.13, 0.13, 0.14);
    cairo_set_source(cr, g);
    ART_round_rect(cr, 0.5, 0.5, iw - 1, ih - 1, side * 1.2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The screen, square-cornered so that nothing the map draws in its
    // window's corners stands on the bezel.
    cairo_set_source_rgb(cr, 0.015, 0.015, 0.02);
    cairo_rectangle(cr, side, half_h - top, m.w, m.h);
    cairo_fill(cr);
  });
  return img;
}

int CG_write_legacy_map_faces(const std::string& aircraft_folder, std::string* err)
{
  for (int c : {185, 186, 187, 371, 372, 373}) {
    std::string rel = ins_path[c];
    std::replace(rel.begin(), rel.end(), ':', '/');
    const std::string path = aircraft_folder + "/" + rel.substr(0, rel.size() - 4) + ".png";
    if (!CG_make_parent(path, err) || !ART_write_png(path, CG_legacy_map_face(c), err)) return 0;
  }
  return 1;
}

art_image_struct CG_legacy_hits_face()
{
  // Wide and high enough for both buttons about the slot's origin; the
  // common face's pixels copied to the middle unchanged.
  const art_image_struct common = CG_ins_base(CG_ins_art(191));
  float reach_x = common.w / 2.0f, reach_y = common.h / 2.0f;
  for (const cg_page_button& b : CG_LEGACY_HITS_BUTTONS)
    reach_x = std::max(reach_x, std::fabs(b.x) + b.half), reach_y = std::max(reach_y, std::fabs(b.y) + b.half);
  const int w = 2 * static_cast<int>(std::ceil(reach_x)), h = 2 * static_cast<int>(std::ceil(reach_y));
  art_image_struct img = ART_image(w, h, 4);
  ART_draw_cairo(img, {0, 0, w, h}, [](cairo_t* cr, int iw, int ih) {
    for (const cg_page_button& b : CG_LEGACY_HITS_BUTTONS) {
      // A grey cap a little inside its click box, its legend in white.
      const double x0 = iw / 2.0 + b.x - b.half + 0.5, y0 = ih / 2.0 - b.y - b.half + 0.5, side = 2 * b.half - 1;
      cairo_set_source_rgb(cr, 0.32, 0.33, 0.35);
      ART_round_rect(cr, x0, y0, side, side, 2);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
      text_fit(cr, iw / 2.0 + b.x, ih / 2.0 - b.y, b.legend, 7, side - 2);
    }
  });
  const int ox = (w - common.w) / 2, oy = (h - common.h) / 2;
  for (int t = 0; t < common.h; ++t)
    for (int s = 0; s < common.w; ++s) {
      const uint8_t* src = ART_px(common, s, t);
      uint8_t* dst = ART_px(img, ox + s, oy + t);
      for (int k = 0; k < 4; ++k) dst[k] = common.channels == 4 ? src[k] : k < 3 ? src[k] : 255;
    }
  return img;
}

int CG_write_legacy_hits_face(const std::string& aircraft_folder, std::string* err)
{
  std::string rel = ins_path[191];
  std::replace(rel.begin(), rel.end(), ':', '/');
  const std::string path = aircraft_folder + "/" + rel.substr(0, rel.size() - 4) + ".png";
  return CG_make_parent(path, err) && ART_write_png(path, CG_legacy_hits_face(), err);
}
