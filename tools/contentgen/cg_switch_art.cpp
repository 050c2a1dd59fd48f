// The controls' artwork: toggle, rotary and slide switches in each of their
// positions (a radio head's mode knobs, slides and keys as its handler cuts
// them), push buttons released, held and lit, knobs and the bank-limit ring,
// lever knobs and shafts with the gear handle, the trim wheel, and the
// plates and quadrant slots they stand on.
#include "cg_ins_paint.h"

namespace {

// What frame f of a radio head's or transponder's layer 1 shows, as its
// handler draws it: a mode knob in one of its positions, a slide switch in
// one of its positions, or a push button out or in (held, or its choice
// made) with its cap's legend and size.
struct radio_frame_role {
  enum { KNOB, SLIDE, PUSH } kind = KNOB;
  int pos = 0, positions = 1;
  bool in = false;
  const char* legend = "";
  double cap_w = 12, cap_h = 10;
};
radio_frame_role radio_frame(int code, int f, int frames)
{
  radio_frame_role r;
  const auto knob = [&](int pos, int n) { r.kind = radio_frame_role::KNOB, r.pos = pos, r.positions = n; };
  const auto slide = [&](int pos, int n) { r.kind = radio_frame_role::SLIDE, r.pos = pos, r.positions = n; };
  const auto push = [&](bool in, const char* legend, double cw, double ch) {
    r.kind = radio_frame_role::PUSH, r.in = in, r.legend = legend, r.cap_w = cw, r.cap_h = ch;
  };
  const bool ff_head = (code >= 215 && code <= 230 && (code - 215) % 2 == 1) || code == 236 || code == 238;
  if (ff_head) {
    // The mode knob's positions, then the flip-flop (or the DME key) in and
    // out, then the two small keys out and in.
    const int n = code >= 227 && code <= 230 ? 4 : 3;
    // The flip-flop's cap is 10 wide: it stands beside the frequencies'
    // windows, not on them.
    if (f < n) knob(f, n);
    else if (f < n + 2) push(f == n, code == 236 || code == 238 ? "" : "<>", 10, 12);
    else push(f == n + 3, "", 12, 10);
    return r;
  }
  switch (code) {
    case 231: {
      static const char* const kKeys[6] = {"NAV1", "NAV2", "COM1", "COM2", "ADF1", "ADF2"};
      if (f < 12) push(f % 2 == 1, kKeys[f / 2], 22, 16);
      else push(f == 13, "<>", 16, 16);
      return r;
    }
    case 235: case 237: slide(f, 2); return r;
    case 454: if (f < 3) slide(f, 3); else slide(f - 3, 2); return r;
    case 240:
      if (f < 4) knob(f, 4);
      else if (f < 6) slide(f - 4, 2);
      else push(f == 7, "", 12, 11);
      return r;
    case 475: slide(f, 4); return r;
    default: knob(f, frames); return r;
  }
}

// A slide switch across its frame, its knob at one of n places.
void slide_switch(cairo_t* cr, double w, double h, int pos, int n)
{
  const double sh = std::min(h, 8.0), y0 = (h - sh) / 2;
  cairo_set_source_rgb(cr, 0.03, 0.03, 0.03);
  ART_round_rect(cr, 0.5, y0, w - 1, sh, sh / 2), cairo_fill(cr);
  const double kw = std::max(5.0, (w - 2) / std::max(n, 2)), span = w - 2 - kw;
  const double x = 1 + (n > 1 ? span * pos / (n - 1) : span / 2);
  cairo_set_source_rgb(cr, 0.82, 0.83, 0.85);
  ART_round_rect(cr, x, y0 + 0.5, kw, sh - 1, (sh - 1) / 2), cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x + kw / 2, y0 + 1.5), cairo_line_to(cr, x + kw / 2, y0 + sh - 1.5), cairo_stroke(cr);
}

// A push button's cap of cw by ch in the middle of its frame, out or in;
// an "in" cap is darker and its legend lit.
void push_cap(cairo_t* cr, double w, double h, double cw, double ch, bool in, const char* legend)
{
  cw = std::min(cw, w), ch = std::min(ch, h);
  const double x0 = (w - cw) / 2, y0 = (h - ch) / 2;
  cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
  ART_round_rect(cr, x0, y0, cw, ch, 2), cairo_fill(cr);
  const double k = in ? 1.5 : 1.0;
  cairo_set_source_rgb(cr, in ? 0.2 : 0.5, in ? 0.2 : 0.5, in ? 0.21 : 0.52);
  ART_round_rect(cr, x0 + k, y0 + k, cw - 2 * k, ch - 2 * k, 1.5), cairo_fill(cr);
  if (*legend) {
    if (in) cairo_set_source_rgb(cr, 0.35, 1.0, 0.45);
    else cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    text_fit(cr, w / 2, h / 2, legend, ch * 0.6, cw - 3);
  } else if (in) {
    cairo_set_source_rgb(cr, 0.35, 1.0, 0.45);
    cairo_rectangle(cr, w / 2 - cw * 0.25, h / 2 - 1, cw * 0.5, 2), cairo_fill(cr);
  }
}

void toggle(cairo_t* cr, double w, double h, int pos, int positions)
{
  // The bat handle from the pivot to up (position 0 down, the last up).
  const double cx = w / 2, cy = h / 2;
  cairo_set_source_rgb(cr, 0.55, 0.56, 0.58);
  cairo_arc(cr, cx, cy, w * 0.3, 0, 2 * PI);
  cairo_fill(cr);
  const double t = positions > 1 ? static_cast<double>(pos) / (positions - 1) : 1;
  const double tip = cy + (0.5 - t) * h * 0.8;
  cairo_set_source_rgb(cr, 0.85, 0.86, 0.88);
  cairo_set_line_width(cr, w * 0.22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy), cairo_line_to(cr, cx, tip), cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.96);
  cairo_arc(cr, cx, tip, w * 0.16, 0, 2 * PI);
  cairo_fill(cr);
}

void rotary(cairo_t* cr, double w, double h, int pos, int positions)
{
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.36;
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_arc(cr, cx, cy, r, 0, 2 * PI);
  cairo_fill(cr);
  const double span = positions > 1 ? 240.0 / (positions - 1) : 0;
  const double ang = positions > 1 ? -120 + pos * span : 0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, ang * PI / 180);
  cairo_set_source_rgb(cr, 0.25, 0.25, 0.26);
  ART_round_rect(cr, -r * 0.3, -r * 1.05, r * 0.6, r * 2.1, r * 0.2);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 0, -r * 0.95), cairo_line_to(cr, 0, -r * 0.4), cairo_stroke(cr);
  cairo_restore(cr);
}

void push(cairo_t* cr, double w, double h, int frame, const std::string& legend)
{
  const bool held = frame % 2 == 1, lit = frame >= 1;
  cairo_set_source_rgb(cr, 0.06, 0.06, 0.06);
  ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 3);
  cairo_fill(cr);
  const double in = held ? 3.5 : 2;
  cairo_set_source_rgb(cr, held ? 0.2 : 0.27, held ? 0.2 : 0.27, held ? 0.21 : 0.28);
  ART_round_rect(cr, in, in, w - 2 * in, h - 2 * in, 2);
  cairo_fill(cr);
  // The third frame of the autopilot's engage keys, a mode captured: a lit
  // amber band under an amber legend.
  if (frame == 2) {
    cairo_set_source_rgb(cr, 1.0, 0.7, 0.1);
    cairo_rectangle(cr, in + 2, h - in - h * 0.22, w - 2 * in - 4, h * 0.14);
    cairo_fill(cr);
  } else if (lit) {
    cairo_set_source_rgb(cr, 0.3, 1.0, 0.4);
  } else {
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
  }
  if (!legend.empty()) text_fit(cr, w / 2, h / 2, legend, h * 0.34, w - 6);
}

void knob(cairo_t* cr, double w, double h)
{
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
  cairo_arc(cr, cx, cy, r, 0, 2 * PI);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.21);
  for (int k = 0; k < 24; k++) {  // knurl
    double x, y;
    polar(cx, cy, r * 0.92, k * 15, &x, &y);
    cairo_arc(cr, x, y, r * 0.08, 0, 2 * PI);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0.14, 0.14, 0.15);
  cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * PI);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  cairo_set_line_width(cr, std::max(1.5, r * 0.1));
  cairo_move_to(cr, cx, cy - r * 0.75), cairo_line_to(cr, cx, cy - r * 0.3), cairo_stroke(cr);
}

// The bank-limit ring round the heading knob: its pointer turned 30 degrees a
// position from nine o'clock (position 0) over the top, the knob inside at
// the size of the inner hot spot (0.4 of the ring's radius).
void bank_ring(cairo_t* cr, double w, double h, int pos, int positions)
{
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_arc(cr, cx, cy, r, 0, 2 * PI);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.22, 0.22, 0.23);
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * PI);
  cairo_fill(cr);
  const double span = positions > 1 ? 180.0 / (positions - 1) : 0;
  double x0, y0, x1, y1;
  polar(cx, cy, r * 0.85, -90 + pos * span, &x0, &y0);
  polar(cx, cy, r * 0.5, -90 + pos * span, &x1, &y1);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  cairo_set_line_width(cr, std::max(2.0, r * 0.12));
  cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1), cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.4, cy - r * 0.4);
  knob(cr, r * 0.8, r * 0.8);
  cairo_restore(cr);
}

void lever_frame(cairo_t* cr, double w, double h, int frame, int code)
{
  if (frame == 0 || code == 62 || code == 63 || code == 64) {
    // The knob: throttle black, propeller blue, mixture red, heat and cowl grey,
    // flap handle a white aerofoil.
    double r = 0.1, g = 0.1, b = 0.1;
    if (code == 49 || code == 50) r = 0.15, g = 0.3, b = 0.8;
    if (code == 51 || code == 52) r = 0.8, g = 0.12, b = 0.1;
    if (code == 53 || code == 54 || code == 55) r = g = b = 0.5;
    if (code >= 62 && code <= 64) {
      if (frame != 0) {
        cairo_set_source_rgb(cr, 0.6, 0.6, 0.62);
        cairo_rectangle(cr, w * 0.4, 0, w * 0.2, h);
        cairo_fill(cr);
        return;
      }
      cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
      cairo_move_to(cr, 2, h * 0.6);
      cairo_curve_to(cr, w * 0.2, h * 0.1, w * 0.8, h * 0.1, w - 2, h * 0.5);
      cairo_curve_to(cr, w * 0.7, h * 0.8, w * 0.3, h * 0.8, 2, h * 0.6);
      cairo_fill(cr);
      return;
    }
    cairo_set_source_rgb(cr, r, g, b);
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 1, 0, 2 * PI);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_arc(cr, w * 0.4, h * 0.38, std::min(w, h) * 0.18, 0, 2 * PI);
    cairo_fill(cr);
    return;
  }
  // Shafts: a chromed rod across the frame.
  cairo_pattern_t* g = cairo_pattern_create_linear(w * 0.38, 0, w * 0.62, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.35, 0.36);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.85, 0.85, 0.86);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.35, 0.36);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, w * 0.38, 0, w * 0.24, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace

void CG_paint_positions(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h)
{
  const cg_ins_layer& l = a.layer[li];
  if (a.look == CG_LOOK_LEVER) {  // gear handle: wheel knob up or down
    const double t = l.frames > 1 ? static_cast<double>(f) / (l.frames - 1) : 0;
    const double y = h * (0.2 + 0.6 * t);
    cairo_set_source_rgb(cr, 0.7, 0.7, 0.72);
    cairo_rectangle(cr, w * 0.42, std::min(y, h / 2), w * 0.16, std::fabs(h / 2 - y));
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_arc(cr, w / 2, y, w * 0.35, 0, 2 * PI), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_arc(cr, w / 2, y, w * 0.12, 0, 2 * PI), cairo_fill(cr);
  } else if (a.look == CG_LOOK_SWITCH && l.fw == l.fh) {
    rotary(cr, w, h, f, l.frames);
  } else if (a.look == CG_LOOK_RADIO) {
    const radio_frame_role r = radio_frame(a.code, f, l.frames);
    if (r.kind == radio_frame_role::SLIDE) {
      // No wider than 20, so that it keeps off the code window beside it.
      const double sw = std::min(w, 20.0);
      cairo_save(cr);
      cairo_translate(cr, (w - sw) / 2, 0);
      slide_switch(cr, sw, h, r.pos, r.positions);
      cairo_restore(cr);
    } else if (r.kind == radio_frame_role::PUSH) {
      push_cap(cr, w, h, r.cap_w, r.cap_h, r.in, r.legend);
    } else {
      // A mode knob no larger than its click box, 10 either side.
      const double s = std::min({w, h, 28.0});
      cairo_save(cr);
      cairo_translate(cr, (w - s) / 2, (h - s) / 2);
      rotary(cr, s, s, r.pos, r.positions);
      cairo_restore(cr);
    }
  } else {
    toggle(cr, w, h, f, l.frames);
  }
}

void CG_paint_push(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h)
{
  const cg_ins_layer& l = a.layer[li];
  if (a.handler == std::string("update_audiopanel")) {
    CG_audio_frame(cr, w, h, a.code, f);
  } else if (a.look == CG_LOOK_RADIO) {
    const radio_frame_role r = radio_frame(a.code, f, l.frames);
    push_cap(cr, w, h, r.cap_w, r.cap_h, r.in, r.legend);
  } else {
    push(cr, w, h, f, a.look == CG_LOOK_DIAL ? "" : a.legend);
  }
}

void CG_paint_knob(cairo_t* cr, const cg_ins_art& a, int li, int f, double w, double h)
{
  const cg_ins_layer& l = a.layer[li];
  if (l.frames > 1) bank_ring(cr, w, h, f, l.frames);
  else knob(cr, w, h);
}

void CG_paint_lever(cairo_t* cr, const cg_ins_art& a, int, int f, double w, double h)
{
  lever_frame(cr, w, h, f, a.code);
}

void CG_paint_wheel(cairo_t* cr, const cg_ins_art&, int, int f, double w, double h)
{
  // The trim wheel's ridges, shifted a tenth of their pitch per frame.
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
  ART_round_rect(cr, w * 0.1, 0, w * 0.8, h, w * 0.3);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.45, 0.45, 0.46);
  const double pitch = h / 12;
  for (int k = -1; k < 13; k++) {
    const double y = (k + f / 10.0) * pitch;
    cairo_rectangle(cr, w * 0.14, y, w * 0.72, pitch * 0.35);
  }
  cairo_fill(cr);
}

void CG_paint_plate_face(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  // A plate with the legend above.
  cairo_set_source_rgb(cr, 0.14, 0.14, 0.15);
  ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 4);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
  if (a.look == CG_LOOK_SWITCH && a.layer[0].fw != a.layer[0].fh) {
    text_fit(cr, w / 2, 7, a.legend, 8, w - 4);
    text_fit(cr, w / 2, h - 6, "OFF", 7, w - 4);
  } else if (a.look == CG_LOOK_SWITCH) {
    text_fit(cr, w / 2, 7, a.legend, 8, w - 4);
    const int k = a.layer[0].frames;
    for (int p = 0; p < k; p++) {
      double x, y;
      polar(w / 2, h / 2 + 3, w * 0.43, -120 + (k > 1 ? 240.0 * p / (k - 1) : 0), &x, &y);
      text_fit(cr, x, y, std::to_string(p), 8, 12);
    }
  } else if (a.handler == std::string("update_ECAM_mode")) {
    // The older panel draws the engine-warning display's page buttons
    // from this face alone: the legend fills its upper part, clear of
    // the lamp bar the panel lights across the lower part.
    text_fit(cr, w / 2, h / 2 - 5, a.legend, 15, w - 10);
  } else if (a.look == CG_LOOK_KNOB) {
    text_fit(cr, w / 2, 6, a.legend, 8, w - 4);
    if (a.handler == std::string("update_otto")) {
      // The autopilot's selector knobs turn where the handler reads them
      // (26 right of the centre beside a read-out) and draw nothing
      // themselves: the face carries the knob.
      const double kx = a.code >= 290 && a.code <= 293 ? 26 : 0;
      cairo_save(cr);
      cairo_translate(cr, w / 2 + kx - 15, h / 2 - 15 + 3);
      knob(cr, 30, 30);
      cairo_restore(cr);
    }
  }
}

void CG_paint_lever_face(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  // The quadrant slot and its end legends.
  cairo_set_source_rgb(cr, 0.14, 0.14, 0.15);
  ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 6);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_rectangle(cr, w / 2 - 3, h * 0.1, 6, h * 0.8), cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
  text_fit(cr, w / 2, 6, a.legend, 8, w - 4);
  if (a.code >= 20 && a.code <= 21) {
    text_fit(cr, w * 0.2, h * 0.2, "UP", 8, 20);
    text_fit(cr, w * 0.2, h * 0.8, "DN", 8, 20);
  }
}
