// The read-outs' artwork: the number strips (one row per place) and font
// strips the handlers cut their digits and text from, the drum runs that roll
// in a counter's window, the combined altimeter's airspeed strip, the dark
// grounds of the glass read-outs, and the digital instruments' faces.
#include "cg_ins_paint.h"

namespace {

// Number strip: 16 columns (0..9, point, underscore, dash, colon, blank,
// tick), each row the same glyphs.
void number_strip(cairo_t* cr, double w, double h, int rows, bool zero_in_blank, int zero_low_rows)
{
  const double cw = w / CG_NUM_COLUMNS, rh = h / rows;
  static const char* const kCols[CG_NUM_COLUMNS] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                    "8", "9", ".", "_", "-", ":", "",  ""};
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  // The digits as large as the cell holds them: their ink fills its height
  // but for a texel of the rows it sits between and its width but for a gap
  // to the next cell (narrowed, not shrunk, in a cell narrower than the
  // font's digits), all on one baseline with the point and the colon, the
  // underscore kept inside the cell's foot.
  font(cr, 100);
  double ink_w = 0, ink_h = 0;
  for (char d = '0'; d <= '9'; d++) {
    const char s[2] = {d, 0};
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    ink_w = std::max(ink_w, e.width), ink_h = std::max(ink_h, e.height);
  }
  const double size = 100 * (rh - 1.5) / ink_h;
  const double narrow = std::min(1.0, (cw - 1.5) / (ink_w * size / 100));
  font(cr, size);
  cairo_text_extents_t zero;
  cairo_text_extents(cr, "0", &zero);
  for (int r = 0; r < rows; r++) {
    const double base = (r + 0.5) * rh - zero.y_bearing - zero.height / 2, foot = (r + 1) * rh - 0.75;
    for (int c = 0; c < CG_NUM_COLUMNS; c++) {
      // Cairo's row r is the handler's row rows - 1 - r, counted from the bottom.
      const bool zero = zero_in_blank || rows - 1 - r < zero_low_rows;
      const char* t = c == 14 && zero ? "0" : kCols[c];
      if (!*t) continue;
      cairo_text_extents_t e;
      cairo_text_extents(cr, t, &e);
      const double y = std::min(base, foot - e.y_bearing - e.height);
      cairo_save(cr);
      cairo_translate(cr, (c + 0.5) * cw, 0);
      cairo_scale(cr, narrow, 1);
      cairo_move_to(cr, -e.width / 2 - e.x_bearing, y);
      cairo_show_text(cr, t);
      cairo_restore(cr);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 15.5 * cw, r * rh + rh * 0.1), cairo_line_to(cr, 15.5 * cw, r * rh + rh * 0.9);
    cairo_stroke(cr);
  }
}

// Font strip: 53 columns, each row the same glyphs. A three-row sheet (the
// systems display's) reads white, green and amber from its bottom row up:
// labels and values, a system in order, a failed one. A screen's strip of
// two rows shows its text in the display's green.
void font_strip(cairo_t* cr, double w, double h, int rows)
{
  static const char* const kTail = "%()-_+=|:<.>,/`*";
  static const double kRow[3][3] = {{0.95, 0.95, 0.95}, {0.3, 1.0, 0.35}, {1.0, 0.7, 0.1}};
  static const double kScreen[3] = {0.35, 1.0, 0.45};
  const double cw = w / CG_FONT_COLUMNS, rh = h / std::max(rows, 1);
  for (int r = 0; r < std::max(rows, 1); r++) {
    const double* c = rows == 3 ? kRow[r] : rows > 1 ? kScreen : kRow[0];
    cairo_set_source_rgb(cr, c[0], c[1], c[2]);
    font(cr, rows == 2 ? std::min(rh * 0.78, cw * 1.3) : rh * 0.78);
    for (int k = 1; k < CG_FONT_COLUMNS; k++) {
      char s[2] = {0, 0};
      if (k <= 10) s[0] = static_cast<char>('0' + k - 1);
      else if (k <= 36) s[0] = static_cast<char>('A' + k - 11);
      else s[0] = kTail[k - 37];
      text_at(cr, (k + 0.5) * cw, h - (r + 0.5) * rh, s);  // row 0 is the image's bottom
    }
  }
}

// A drum run: 14 equal cells from the bottom of the frame, 9, 0..9, 0, 1, 2,
// the value f centred at (f + 1.5) / 14 of the run, so neighbours roll
// into the window.
void drum(cairo_t* cr, double w, double h)
{
  static const char* const kCells[CG_DRUM_CELLS] = {"9", "0", "1", "2", "3", "4", "5",
                                                    "6", "7", "8", "9", "0", "1", "2"};
  const double ch = h / CG_DRUM_CELLS;
  cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  // Each digit fills its cell but for a texel above and below and a margin
  // either side.
  font(cr, 100);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "0", &e);
  font(cr, 100 * std::min((ch - 2) / e.height, (w - 4) / e.width));
  for (int k = 0; k < CG_DRUM_CELLS; k++) text_at(cr, w / 2, h - (k + 0.5) * ch, kCells[k]);
}

// The combined altimeter's airspeed strip, read sideways: the speed v at
// texel row 24 + 0.4 v, a tick every 10 knots, numerals every 50.
void speed_strip(cairo_t* cr, double w, double h)
{
  cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  for (int v = 0; v <= 550; v += 10) {
    const double y = h - (24 + 0.4 * v);
    const bool major = v % 50 == 0;
    cairo_set_line_width(cr, major ? 2 : 1);
    cairo_move_to(cr, w, y), cairo_line_to(cr, w * (major ? 0.6 : 0.75), y), cairo_stroke(cr);
    if (major && v % 100 == 0) {
      cairo_save(cr);
      cairo_translate(cr, w * 0.3, y);
      cairo_rotate(cr, -PI / 2);
      text_fit(cr, 0, 0, std::to_string(v), w * 0.5, 18);
      cairo_restore(cr);
    }
  }
}

}  // namespace

void CG_paint_numbers(cairo_t* cr, const cg_ins_art& a, int li, int, double w, double h)
{
  const cg_ins_layer& l = a.layer[li];
  number_strip(cr, w, h, l.rows, l.zero_in_blank, l.zero_in_blank_low_rows);
}

void CG_paint_font(cairo_t* cr, const cg_ins_art& a, int li, int, double w, double h)
{
  const cg_ins_layer& l = a.layer[li];
  font_strip(cr, w, h, l.rows);
}

void CG_paint_drums(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h)
{
  const cg_ins_layer& l = a.layer[li];
  if (a.code == 137 && f == l.frames - 1) speed_strip(cr, w, h);
  else drum(cr, w, h);
}

void CG_paint_ground(cairo_t* cr, const cg_ins_art&, int, int, double w, double h)
{
  // Near black, ringed by a grey line a pixel wide.
  cairo_set_source_rgb(cr, 0.35, 0.36, 0.38);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.04, 0.04, 0.05);
  cairo_rectangle(cr, 1, 1, w - 2, h - 2);
  cairo_fill(cr);
}

void CG_paint_digital_face(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  rect_bezel(cr, w, h);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_rectangle(cr, w * 0.12, h * 0.42, w * 0.76, h * 0.42), cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
  text_fit(cr, w / 2, h * 0.24, a.legend, h * 0.2, w * 0.8);
}
