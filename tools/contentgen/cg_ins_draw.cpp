// Drawing the instrument artwork of the table: each layer frame by the
// painter of its kind and each face by the painter of its look, the families'
// painters each in a file of their own (cg_ins_paint.h lists them); the
// pictures written at the type codes' paths.
#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "HL_TYPES.h"
#include "HSI_geometry.h"
#include "cg.h"
#include "cg_efis_art.h"
#include "cg_hud_art.h"
#include "cg_ins_paint.h"
#include "cg_map_art.h"

namespace {

// Each kind of layer frame's painter, row k for kind k (null: none; the glass
// heading strips are drawn with their displays' own artwork).
struct frame_painter_row {
  cg_frames_kind kind;
  cg_frame_painter paint;
};
constexpr frame_painter_row kFramePainters[] = {
    {CG_FR_NONE, nullptr},
    {CG_FR_NEEDLE, CG_paint_needles},
    {CG_FR_CARD, CG_paint_card},
    {CG_FR_COVER, CG_paint_cover},
    {CG_FR_POSITIONS, CG_paint_positions},
    {CG_FR_PUSH, CG_paint_push},
    {CG_FR_LAMP, CG_paint_lamps},
    {CG_FR_KNOB, CG_paint_knob},
    {CG_FR_LEVER, CG_paint_lever},
    {CG_FR_NUMBERS, CG_paint_numbers},
    {CG_FR_FONT, CG_paint_font},
    {CG_FR_DRUM, CG_paint_drums},
    {CG_FR_HORIZON, CG_paint_horizon},
    {CG_FR_SYMBOLS, CG_paint_symbols},
    {CG_FR_COMPASS, CG_paint_compass_strip},
    {CG_FR_HEADING, nullptr},
    {CG_FR_WHEEL, CG_paint_wheel},
    {CG_FR_BAR, CG_paint_bar},
    {CG_FR_OUTLINE, CG_paint_outline},
    {CG_FR_TAPE, CG_paint_tape},
    {CG_FR_WINDOW, CG_paint_window},
    {CG_FR_GROUND, CG_paint_ground},
};

// Each look's face painter, row k for look k (null: no face of its own).
struct face_painter_row {
  cg_look look;
  cg_face_painter paint;
};
constexpr face_painter_row kFacePainters[] = {
    {CG_LOOK_NONE, nullptr},
    {CG_LOOK_DIAL, CG_paint_dial_face},
    {CG_LOOK_ADAPTIVE, CG_paint_dial_face},
    {CG_LOOK_CARD, CG_paint_dial_face},
    {CG_LOOK_HORIZON, CG_paint_dial_face},
    {CG_LOOK_ALTIMETER, CG_paint_dial_face},
    {CG_LOOK_TURN, CG_paint_turn_face},
    {CG_LOOK_COMPASS, CG_paint_compass_face},
    {CG_LOOK_TAPE, CG_paint_tape_face},
    {CG_LOOK_DIGITAL, CG_paint_digital_face},
    {CG_LOOK_SWITCH, CG_paint_plate_face},
    {CG_LOOK_BUTTON, CG_paint_plate_face},
    {CG_LOOK_LAMP, CG_paint_lamp_face},
    {CG_LOOK_KNOB, CG_paint_plate_face},
    {CG_LOOK_LEVER, CG_paint_lever_face},
    {CG_LOOK_RADIO, CG_paint_radio_face},
    {CG_LOOK_SCREEN, CG_paint_screen_face},
    {CG_LOOK_ELEMENT, nullptr},
    {CG_LOOK_TAILNUM, nullptr},
    {CG_LOOK_SQUARE, CG_paint_square_face},
};

// Both tables hold every kind and look once, each at its own row.
template <typename Row, size_t N, typename Key>
constexpr bool rows_in_order(const Row (&rows)[N], Key Row::*key, int last)
{
  if (static_cast<int>(N) != last + 1) return false;
  for (size_t k = 0; k < N; k++)
    if (static_cast<size_t>(rows[k].*key) != k) return false;
  return true;
}
static_assert(rows_in_order(kFramePainters, &frame_painter_row::kind, CG_FR_GROUND));
static_assert(rows_in_order(kFacePainters, &face_painter_row::look, CG_LOOK_SQUARE));

void draw_layer_frame(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h)
{
  if (const cg_frame_painter paint = kFramePainters[a.layer[li].kind].paint) paint(cr, a, li, f, w, h);
}

void draw_background(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  if (const cg_face_painter paint = kFacePainters[a.look].paint) paint(cr, a, w, h);
}

}  // namespace

art_image_struct CG_ins_background(const cg_ins_art& a)
{
  if (a.w <= 0 || a.h <= 0) return {};
  art_image_struct img = ART_image(a.w, a.h, 4);
  ART_draw_cairo(img, {0, 0, a.w, a.h}, [&](cairo_t* cr, int w, int h) { draw_background(cr, a, w, h); });
  return img;
}

art_image_struct CG_ins_layer_image(const cg_ins_art& a, int layer)
{
  const cg_ins_layer& l = a.layer[layer - 1];
  if (l.kind == CG_FR_NONE || l.frames <= 0) return {};
  if (art_image_struct map; CG_map_layer_image(a, layer, &map)) return map;
  if (art_image_struct hud; CG_hud_layer_image(a, layer, &hud)) return hud;
  if (art_image_struct efis; CG_efis_layer_image(a, layer, &efis)) return efis;
  art_image_struct img = ART_image(l.fw * l.frames, l.fh, 4);
  for (int f = 0; f < l.frames; f++)
    ART_draw_cairo(img, {f * l.fw, 0, (f + 1) * l.fw, l.fh},
                   [&](cairo_t* cr, int w, int h) { draw_layer_frame(cr, a, layer - 1, f, w, h); });
  // The glass HSIs' label cells, each at the texel rectangle its handler cuts.
  if (layer == 2 && a.handler == std::string("update_HSI"))
    for (const HSI_glass_cell& c : HSI_glass_cells(a.code))
      ART_draw_cairo(img,
                     {static_cast<int>(c.s1), static_cast<int>(c.t1), static_cast<int>(c.s2), static_cast<int>(c.t2)},
                     [&](cairo_t* cr, int w, int h) { CG_glass_label_cell(cr, c.code, w, h); });
  // The head-up display's strips and drums in the combiner's single colour.
  if (CG_is_hud(a.code)) CG_hud_tint(&img);
  return img;
}

art_image_struct CG_ins_base(const cg_ins_art& a)
{
  if (art_image_struct bg = CG_ins_background(a); bg.w > 0) return bg;
  int w = 0, h = 0;
  for (const cg_ins_layer& l : a.layer)
    if (l.kind != CG_FR_NONE && l.frames > 0) w = std::max(w, l.fw), h = std::max(h, l.fh);
  // The tail number is blended into the panel and must add nothing there,
  // nor claim any of the board round its lettering: one clear pixel.
  if (a.look == CG_LOOK_TAILNUM) return ART_image(1, 1, 4);
  if (w > 0 && h > 0) {
    // The display elements are never blended: a clear picture at their
    // layers' frame size, showing its extent by a thin rim.
    art_image_struct img = ART_image(std::min(w, 1024), std::min(h, 1024), 4);
    ART_draw_cairo(img, {0, 0, img.w, img.h}, [](cairo_t* cr, int iw, int ih) {
        cairo_set_source_rgba(cr, 0.55, 0.57, 0.6, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, iw - 1, ih - 1);
        cairo_stroke(cr);
      });
    return img;
  }
  // No artwork at all: the handle ends get a small cap, the consoles a plate
  // for the buttons and lamps set on them.
  const bool end_cap = CG_ins_name(a.code).rfind("end_", 0) == 0;
  const int pw = end_cap ? 24 : 256, ph = 64;
  art_image_struct img = ART_image(pw, ph, 4);
  ART_draw_cairo(img, {0, 0, pw, ph}, [](cairo_t* cr, int iw, int ih) { rect_bezel(cr, iw, ih, 0.2); });
  return img;
}

art_image_struct CG_legacy_airspeed_face(int code)
{
  cg_ins_art a = CG_ins_art(code);
  a.legend.clear();
  return CG_ins_base(a);
}

int CG_write_legacy_airspeed_faces(const std::string& aircraft_folder, std::string* err)
{
  for (int c = CG_LEGACY_ASI_FIRST; c <= CG_LEGACY_ASI_LAST; c++) {
    std::string rel = ins_path[c];
    std::replace(rel.begin(), rel.end(), ':', '/');
    const std::string path = aircraft_folder + "/" + rel.substr(0, rel.size() - 4) + ".png";
    if (!CG_make_parent(path, err) || !ART_write_png(path, CG_legacy_airspeed_face(c), err)) return 0;
  }
  return 1;
}

art_image_struct CG_legacy_text_display_font() { return CG_ins_layer_image(CG_ins_art(195), 4); }

int CG_write_legacy_text_display_font(const std::string& aircraft_folder, std::string* err)
{
  std::string rel = ins_path[CG_LEGACY_TEXT_DISPLAY];
  std::replace(rel.begin(), rel.end(), ':', '/');
  const std::string path = aircraft_folder + "/" + rel.substr(0, rel.size() - 4) + "-4.png";
  return CG_make_parent(path, err) && ART_write_png(path, CG_legacy_text_display_font(), err);
}

int CG_write_instruments(const std::string& bitmaps, std::string* err)
{
  for (int c = 0; c < CG_INS_CODES; c++) {
    const cg_ins_art a = CG_ins_art(c);
    std::string rel = ins_path[c];
    std::replace(rel.begin(), rel.end(), ':', '/');
    const std::string base = bitmaps + "/" + rel.substr(0, rel.size() - 4);
    const art_image_struct bg = CG_ins_base(a);
    if (bg.w > 0 && (!CG_make_parent(base + ".png", err) || !ART_write_png(base + ".png", bg, err))) return 0;
    for (int l = 1; l <= CG_INS_LAYERS; l++) {
      const art_image_struct img = CG_ins_layer_image(a, l);
      const std::string path = base + "-" + std::to_string(l) + ".png";
      if (img.w <= 0) {
        // A layer the table no longer lists: a file left by an earlier run
        // would still be loaded and drawn.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        continue;
      }
      if (img.w > 1024 || img.h > 1024) {
        *err = "instrument layer too large: " + base + "-" + std::to_string(l) + ".png";
        return 0;
      }
      if (!CG_make_parent(path, err) || !ART_write_png(path, img, err)) return 0;
    }
  }
  return 1;
}
