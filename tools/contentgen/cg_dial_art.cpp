// The dials' artwork: white ticks and numerals on black faces placed by each
// scale's law, needles upright about their frame centre (the glass HSIs'
// needle sheets with their label cells), the small symbols of horizons, turn
// coordinators, flags and markers, and the faces of the round dials, turn
// coordinators and square gauges.
#include <iterator>
#include <vector>

#include "HSI_geometry.h"
#include "cg_ins_paint.h"

namespace {

void arc_band(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width)
{
  cairo_set_line_width(cr, width);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, (std::min(a0, a1) - 90) * PI / 180, (std::max(a0, a1) - 90) * PI / 180);
  cairo_stroke(cr);
}

// White ticks and numerals of a scale, placed by its law.
void dial_scale(cairo_t* cr, const cg_ins_art& a, double w, double h, bool numerals)
{
  const cg_scale& s = a.scale;
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 * 0.86;
  if (s.green_hi > s.green_lo) {
    cairo_set_source_rgb(cr, 0.1, 0.75, 0.2);
    arc_band(cr, cx, cy, r * 0.94, CG_scale_angle(s, s.green_lo), CG_scale_angle(s, s.green_hi), r * 0.08);
  }
  if (s.red > 0) {
    cairo_set_source_rgb(cr, 0.9, 0.1, 0.1);
    double x0, y0, x1, y1;
    const double ang = CG_scale_angle(s, s.red);
    polar(cx, cy, r * 0.8, ang, &x0, &y0), polar(cx, cy, r, ang, &x1, &y1);
    cairo_set_line_width(cr, std::max(2.0, r * 0.04));
    cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
  }
  if (!(s.minor > 0) || !(s.hi > s.lo)) return;
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  const int n = static_cast<int>(std::lround((s.hi - s.lo) / s.minor));
  const int per_major = std::max(1, static_cast<int>(std::lround(s.major / s.minor)));
  double last_label = -1e9;
  for (int i = 0; i <= n; i++) {
    const float v = s.lo + i * s.minor;
    if (std::fabs(CG_scale_angle(s, v) - CG_scale_angle(s, s.lo)) > 359.5 && i == n && s.law == CG_LAW_LINEAR) break;
    const bool major = i % per_major == 0;
    const double ang = CG_scale_angle(s, v);
    double x0, y0, x1, y1;
    polar(cx, cy, r * (major ? 0.8 : 0.88), ang, &x0, &y0), polar(cx, cy, r, ang, &x1, &y1);
    cairo_set_line_width(cr, major ? std::max(1.5, r * 0.035) : std::max(1.0, r * 0.018));
    cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
    if (major && numerals) {
      // A numeral on every major tick; on crowded dials on every other one.
      // A numeral on every major tick with room for it: where a law
      // crowds the ticks, the numerals skip.
      if (ang - last_label < 24 || (i < n && CG_scale_angle(s, s.hi) - ang < 24 && s.law != CG_LAW_VVI &&
                                    CG_scale_angle(s, s.hi) - CG_scale_angle(s, s.lo) < 359))
        continue;
      if (std::fabs(CG_scale_angle(s, s.hi) - CG_scale_angle(s, s.lo)) >= 359.5 && i == n) continue;
      last_label = ang;
      double tx, ty;
      polar(cx, cy, r * 0.62, ang, &tx, &ty);
      font(cr, std::max(8.0, r * (s.law == CG_LAW_ASI ? 0.15 : 0.19)));
      text_at(cr, tx, ty, label_of(v, s.label_div));
    }
  }
}

// A needle standing upright in its frame, pivot at the frame centre.
void needle(cairo_t* cr, double w, double h, double len, double width, double r, double g, double b, bool tail = true)
{
  const double cx = w / 2, cy = h / 2;
  cairo_set_source_rgb(cr, r, g, b);
  cairo_move_to(cr, cx - width / 2, cy + (tail ? len * 0.2 : 0));
  cairo_line_to(cr, cx - width / 2, cy - len * 0.85);
  cairo_line_to(cr, cx, cy - len);
  cairo_line_to(cr, cx + width / 2, cy - len * 0.85);
  cairo_line_to(cr, cx + width / 2, cy + (tail ? len * 0.2 : 0));
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
  cairo_arc(cr, cx, cy, std::max(2.0, width * 0.9), 0, 2 * PI);
  cairo_fill(cr);
}

// Whether a column range of a glass HSI's needle sheet holds label cells.
bool under_glass_labels(int code, double s0, double s1)
{
  for (const HSI_glass_cell& c : HSI_glass_cells(code))
    if (c.s1 < s1 && c.s2 > s0) return true;
  return false;
}

// The legend of a glass HSI label code: the kind of station and the
// receiver's number (the shown source's NDB on a NAV receiver, a bearing
// pointer's on an ADF), the GPS, and the arc view's TO and FROM.
const char* glass_legend(int code)
{
  static const char* const kLegends[] = {"VOR1", "LOC1", "NDB1", "VOR2", "LOC2", "NDB2", "GPS",  "VOR1",
                                         "LOC1", "ADF1", "VOR2", "LOC2", "ADF2", "TO",   "FROM"};
  return code >= 0 && code < static_cast<int>(std::size(kLegends)) ? kLegends[code] : "";
}

void symbol(cairo_t* cr, double w, double h, int frame, const cg_ins_art& a)
{
  // Small symbols: flags, bars, markers and legends, each frame distinct.
  static const double kCol[6][3] = {{0.95, 0.95, 0.95}, {1.0, 0.75, 0.1}, {0.3, 1.0, 0.4},
                                    {1.0, 0.3, 0.9},    {0.3, 0.9, 1.0},  {1.0, 0.25, 0.2}};
  const double* c = kCol[frame % 6];
  cairo_set_source_rgb(cr, c[0], c[1], c[2]);
  if (a.look == CG_LOOK_HORIZON) {
    if (frame == 0 || frame == 1) {  // miniature aircraft
      cairo_set_source_rgb(cr, 1.0, 0.8, 0.1);
      cairo_set_line_width(cr, h * 0.12);
      cairo_move_to(cr, w * 0.05, h / 2), cairo_line_to(cr, w * 0.35, h / 2), cairo_line_to(cr, w / 2, h * 0.7);
      cairo_line_to(cr, w * 0.65, h / 2), cairo_line_to(cr, w * 0.95, h / 2), cairo_stroke(cr);
      return;
    }
    cairo_set_line_width(cr, 2.5);
    if (frame == 3) cairo_move_to(cr, w / 2, 0), cairo_line_to(cr, w / 2, h);
    else cairo_move_to(cr, 0, h / 2), cairo_line_to(cr, w, h / 2);
    cairo_stroke(cr);
    return;
  }
  if (a.look == CG_LOOK_TURN) {
    const std::string hd = a.handler;
    if (hd == "update_turn" && frame == 0) {
      // The aircraft seen from behind, turned a quarter left: the handler
      // turns it a quarter right at wings level, so its fin points up then.
      cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
      cairo_set_line_width(cr, w * 0.12);
      cairo_move_to(cr, w / 2, 2), cairo_line_to(cr, w / 2, h - 2), cairo_stroke(cr);
      cairo_arc(cr, w / 2, h / 2, w * 0.18, 0, 2 * PI), cairo_fill(cr);
      cairo_move_to(cr, w / 2, h / 2), cairo_line_to(cr, w * 0.1, h / 2), cairo_stroke(cr);
      return;
    }
    if (hd == "update_needle" && frame == 0) {  // the turn needle, upright at no turn
      needle(cr, w, h, h * 0.42, w * 0.4, 0.95, 0.95, 0.95, false);
      return;
    }
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.45, 0, 2 * PI), cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_arc(cr, w * 0.42, h * 0.4, std::min(w, h) * 0.12, 0, 2 * PI), cairo_fill(cr);
    return;
  }
  cairo_set_line_width(cr, std::max(1.5, std::min(w, h) * 0.12));
  switch (frame % 4) {
    case 0: cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.3, 0, 2 * PI); cairo_stroke(cr); break;
    case 1: cairo_rectangle(cr, w * 0.2, h * 0.2, w * 0.6, h * 0.6); cairo_fill(cr); break;
    case 2:
      cairo_move_to(cr, w / 2, h * 0.15), cairo_line_to(cr, w * 0.85, h * 0.85), cairo_line_to(cr, w * 0.15, h * 0.85);
      cairo_close_path(cr), cairo_fill(cr);
      break;
    default: cairo_move_to(cr, w * 0.15, h / 2), cairo_line_to(cr, w * 0.85, h / 2), cairo_stroke(cr); break;
  }
}

// The needle frames of a layer: the main needle white, others by role.
void needle_frame(cairo_t* cr, double w, double h, int frame, const cg_ins_art& a)
{
  const int n = a.layer[1].frames;
  const std::string h_ = a.handler;
  if (h_ == "update_HSI" && n >= 13) {
    // The label cells' columns carry no needle; the needles keep their 200
    // rows at the middle of a sheet made higher for the cells.
    if (under_glass_labels(a.code, frame * w, (frame + 1) * w)) return;
    cairo_translate(cr, 0, (h - CG_GLASS_NEEDLE_H) / 2);
    h = CG_GLASS_NEEDLE_H;
  }
  if (h_ == "update_HSI" && (n == 10 || n >= 13)) {
    const int f = n == 10 ? frame : frame % 12 == 7 && frame < 12 ? 7 : frame % 12;
    if (n == 10) {
      switch (f) {
        case 0: case 1:
          // The course pointer is one picture over frames 0 and 1: each
          // frame holds its half, the pointer's axis on their common edge.
          cairo_translate(cr, f == 0 ? w / 2 : -w / 2, 0);
          needle(cr, w, h, h * 0.45, w * 0.8, 1.0, 0.85, 0.1);
          return;
        case 9: {
          // The glide-slope flag beside the card, where the pointer rides:
          // red and white bars, centred on the frame.
          const double fh = std::min(h * 0.2, w * 2.0);
          for (int k = 0; k < 4; k++) {
            if (k % 2) cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
            else cairo_set_source_rgb(cr, 0.85, 0.12, 0.1);
            cairo_rectangle(cr, w * 0.15, h / 2 - fh / 2 + k * fh / 4, w * 0.7, fh / 4);
            cairo_fill(cr);
          }
          return;
        }
        case 2: cairo_set_source_rgb(cr, 1.0, 0.85, 0.1); cairo_rectangle(cr, w * 0.3, h * 0.3, w * 0.4, h * 0.4); cairo_fill(cr); return;
        case 5: cairo_set_source_rgb(cr, 1.0, 0.5, 0.1); cairo_rectangle(cr, 1, 1, w - 2, h * 0.06); cairo_fill(cr); return;
        default: break;
      }
    } else {
      switch (f) {
        case 0: needle(cr, w, h, h * 0.45, w * 0.5, 0.9, 0.3, 0.9); return;
        case 1: cairo_set_source_rgb(cr, 0.9, 0.3, 0.9); cairo_rectangle(cr, w * 0.35, h * 0.3, w * 0.3, h * 0.4); cairo_fill(cr); return;
        case 5: case 6: needle(cr, w, h, h * 0.48, w * 0.25, 0.3, 0.9, 1.0); return;
        case 7: needle(cr, w, h, h * 0.2, w * 0.3, 0.95, 0.95, 0.95, false); return;
        case 8: cairo_set_source_rgb(cr, 0.3, 0.9, 1.0); cairo_rectangle(cr, 1, 1, w - 2, h * 0.05); cairo_fill(cr); return;
        case 9: case 10: {
          // The glide-slope pointer and its flag beside the card, centred on
          // the frame: the handler draws them where they ride.
          if (f == 9) {
            cairo_set_source_rgb(cr, 0.9, 0.3, 0.9);
            cairo_move_to(cr, w * 0.2, h / 2 - w * 0.4), cairo_line_to(cr, w * 0.8, h / 2);
            cairo_line_to(cr, w * 0.2, h / 2 + w * 0.4), cairo_close_path(cr), cairo_fill(cr);
          } else {
            cairo_set_source_rgb(cr, 0.9, 0.7, 0.1);
            cairo_rectangle(cr, w * 0.2, h / 2 - w, w * 0.6, 2 * w), cairo_fill(cr);
          }
          return;
        }
        default: break;
      }
    }
    symbol(cr, w, std::min(h, w * 1.5), f, a);
    return;
  }
  if (a.look == CG_LOOK_ALTIMETER || a.code == 137) {
    // 0 the 100-foot needle, 1 the 1000-foot, 2 the 10,000-foot pointer, 3 the reference mark.
    const double lens[4] = {0.45, 0.3, 0.47, 0.47};
    const double wid[4] = {0.35, 0.6, 0.12, 0.25};
    needle(cr, w, h, h * lens[frame % 4], w * wid[frame % 4], 0.95, 0.95, 0.95, frame == 0);
    return;
  }
  if (frame == 0) needle(cr, w, h, h * 0.44, std::max(3.0, w * 0.35), 0.96, 0.96, 0.96);
  else if (frame == 1) needle(cr, w, h, h * 0.4, std::max(3.0, w * 0.4), 1.0, 0.5, 0.1, false);
  else needle(cr, w, h, h * 0.3, std::max(3.0, w * 0.5), 0.3, 0.9, 1.0, false);
}

}  // namespace

// A label cell: a dark ground and its legend, coloured by kind (VOR and
// localizer green, NDB and ADF cyan as the bearing pointers, the GPS
// magenta as the course pointer, TO and FROM white); a cell taller than
// wide stacks its letters.
void CG_glass_label_cell(cairo_t* cr, int code, double w, double h)
{
  cairo_set_source_rgb(cr, 0.04, 0.05, 0.07);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  const std::string s = glass_legend(code);
  if (s.empty()) return;
  if (s[0] == 'V' || s[0] == 'L') cairo_set_source_rgb(cr, 0.3, 1.0, 0.45);
  else if (s[0] == 'N' || s[0] == 'A') cairo_set_source_rgb(cr, 0.3, 0.9, 1.0);
  else if (s[0] == 'G') cairo_set_source_rgb(cr, 0.95, 0.35, 0.95);
  else cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  if (w >= h) {
    text_fit(cr, w / 2, h / 2, s, h * 0.8, w - 2);
    return;
  }
  const double step = h / static_cast<double>(s.size());
  font(cr, std::min(step * 0.95, w * 1.1));
  for (size_t k = 0; k < s.size(); ++k) text_at(cr, w / 2, step * (static_cast<double>(k) + 0.5), s.substr(k, 1));
}

void CG_paint_needles(cairo_t* cr, const cg_ins_art& a, int, int f, double w, double h)
{
  needle_frame(cr, w, h, f, a);
}

void CG_paint_symbols(cairo_t* cr, const cg_ins_art& a, int, int f, double w, double h)
{
  symbol(cr, w, h, f, a);
}

// The round dials, cards and horizons.
void CG_paint_dial_face(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  if (a.look == CG_LOOK_HORIZON) case_corners(cr, w, h);  // as its cover shows it
  round_bezel(cr, w, h);
  if (a.look == CG_LOOK_DIAL || a.look == CG_LOOK_ALTIMETER) dial_scale(cr, a, w, h, true);
  if (a.look == CG_LOOK_ADAPTIVE) {
    // The scale is drawn at run time; the face keeps its legend only.
  }
  if (!a.legend.empty()) {
    // The adaptive airspeed dials read their drums below the centre and
    // label the scale's foot there: their legend stands above it.
    const bool over = a.look == CG_LOOK_ADAPTIVE && a.code >= 80 && a.code <= 85;
    // The two-scale engine gauges label both scales' low ends at the face's
    // foot, their high ends either side of the top: their legend stands in
    // the gap between the high ends.
    const bool two_scales = a.code == 607 || a.code == 608;
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    if (two_scales)
      text_fit(cr, w / 2, h * 0.19, a.legend, h * 0.07, w * 0.42);
    else
      text_fit(cr, w / 2, h * (over ? 0.36 : a.look == CG_LOOK_ADAPTIVE ? 0.72 : 0.66), a.legend, h * 0.075,
               w * 0.45);
  }
  if (a.look == CG_LOOK_DIAL && (a.code == 77 || a.code == 79)) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, w * 0.36, h * 0.74, w * 0.28, h * 0.1), cairo_fill(cr);
  }
  if (a.look == CG_LOOK_DIAL) CG_paint_dark_lamps(cr, a, w, h);  // the radio altimeter's DH lamp
  if (a.look == CG_LOOK_ALTIMETER) {  // baro window; alt_GA has a millibar one on the left too
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_rectangle(cr, w * (0.5 + CG_BARO_WINDOW_X - 0.08), h * 0.45, w * 0.16, h * 0.1), cairo_fill(cr);
    if (a.code == 94)
      cairo_rectangle(cr, w * (0.5 - CG_BARO_WINDOW_X - 0.08), h * 0.45, w * 0.16, h * 0.1), cairo_fill(cr);
  }
}

void CG_paint_turn_face(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  if (a.w > a.h) {
    rect_bezel(cr, w, h);
    // The glass tube, pale, bent down in the middle where the ball rests.
    cairo_set_source_rgb(cr, 0.82, 0.84, 0.8);
    cairo_set_line_width(cr, h * 0.42);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.12, h * 0.4);
    cairo_curve_to(cr, w * 0.35, h * 0.62, w * 0.65, h * 0.62, w * 0.88, h * 0.4);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, w / 2 - 8, h * 0.2), cairo_line_to(cr, w / 2 - 8, h * 0.8), cairo_stroke(cr);
    cairo_move_to(cr, w / 2 + 8, h * 0.2), cairo_line_to(cr, w / 2 + 8, h * 0.8), cairo_stroke(cr);
    return;
  }
  round_bezel(cr, w, h);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  for (int s : {-1, 1}) {
    double x0, y0, x1, y1;
    for (double ang : {90.0, 90.0 + 20.0}) {
      polar(w / 2, h / 2, w * 0.43, s * ang, &x0, &y0), polar(w / 2, h / 2, w * 0.36, s * ang, &x1, &y1);
      cairo_set_line_width(cr, 3), cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
    }
  }
  text_fit(cr, w * 0.18, h * 0.7, "L", h * 0.09, w);
  text_fit(cr, w * 0.82, h * 0.7, "R", h * 0.09, w);
  text_fit(cr, w / 2, h * 0.28, a.legend, h * 0.055, w * 0.5);
  text_fit(cr, w / 2, h * 0.86, "2 MIN", h * 0.05, w * 0.3);
}

void CG_paint_square_face(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  // The scale on an arc about the needle's pivot, 30 degrees either way.
  rect_bezel(cr, w, h);
  float px, py, reach;
  CG_ins_square_pivot(a, &px, &py, &reach);
  const double cx = w / 2 + px, cy = h / 2 - py;
  const cg_scale& s = a.scale;
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  const int n = static_cast<int>(std::lround((s.hi - s.lo) / s.minor));
  const int per = std::max(1, static_cast<int>(std::lround(s.major / s.minor)));
  for (int i = 0; i <= n; i++) {
    const bool major = i % per == 0;
    const double ang = CG_scale_angle(s, s.lo + i * s.minor);
    double x0, y0, x1, y1;
    polar(cx, cy, reach * (major ? 0.76 : 0.84), ang, &x0, &y0), polar(cx, cy, reach * 0.97, ang, &x1, &y1);
    cairo_set_line_width(cr, major ? 2 : 1);
    cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
    if (major) {
      double tx, ty;
      polar(cx, cy, reach * 0.6, ang, &tx, &ty);
      const float v = s.lo + i * s.minor;
      // The fuel gauge's ends and middle, the ammeter's ends' signs; the
      // square engine gauges' scales come from the aircraft, so their
      // faces carry ticks alone.
      std::string label = a.code == 347 ? (v == 0 ? "E" : v == 1 ? "F" : "1/2") : std::to_string(static_cast<int>(v));
      if (a.code == 328) label = v < 0 ? "-" : v > 0 ? "+" : "";
      else if (a.code >= 324 && a.code <= 327) label.clear();
      text_fit(cr, tx, ty, label, std::max(7.0, reach * 0.16), reach * 0.4);
    }
  }
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
  // Above the arc on a tall face, beside the pivot on a wide one.
  if (h > w) text_fit(cr, w / 2, h * 0.14 + 2, a.legend, std::min(9.0, h * 0.16), w * 0.8);
  else if (a.code >= 324 && a.code <= 328) text_fit(cr, w / 2, h * 0.8, a.legend, 9, w * 0.5);
  else text_fit(cr, w * 0.18, h * 0.8, a.legend, 8, w * 0.26);
}
