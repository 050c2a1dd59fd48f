// The GPS receivers' faces (232, 233 and 234): the handler draws only the
// kind lights and the text, so the face carries what it tests for clicks:
// the four kind buttons, the selector's two turning directions and the two
// mode buttons that move the edit mark, each a cap at its click box with its
// legend. Some boxes overlap (the kind buttons' column on the GA face, its
// lower selector over the airport button): a legend keeps to the part of its
// box no other box covers, so what a pilot reads is what a click there does.
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <string>
#include <vector>

#include "cg_instruments.h"

namespace {

struct pt {
  float x, y;
};
struct gps_layout {
  pt apt, vor, ndb, fix, step_back, step_fwd, mode_left, mode_right;
};
constexpr gps_layout GA{{64, 12}, {64, -3}, {64, -18}, {64, -33}, {63, 40}, {63, 20}, {53, 30}, {73, 30}};
constexpr gps_layout BC{{-65, 25}, {-65, 10}, {-65, -5}, {-65, -20}, {-25, -45}, {-5, -45}, {15, -45}, {35, -45}};
constexpr gps_layout HM{{-50, -16}, {-25, -16}, {-50, -33}, {-25, -33}, {25, -16}, {25, -33}, {0, -16}, {50, -16}};
constexpr float KIND_HALF = 8, KNOB_HALF = 6;
// A legend stands this far inside its box and off every other box, so that
// it also lies inside the boxes of the older panel's handler, one unit over.
constexpr float MARGIN = 1;

bool is_gps(int code) { return code == 232 || code == 233 || code == 234; }

struct rect {
  float x1, y1, x2, y2;
};
rect box_of(const cg_fms_key& k) { return {k.x - k.half_w, k.y - k.half_h, k.x + k.half_w, k.y + k.half_h}; }
bool meet(const rect& a, const rect& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

void fitted_legend(cairo_t* cr, double cx, double cy, const std::string& s, double max_w, double max_h)
{
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 10);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  if (e.width <= 0 || e.height <= 0) return;
  cairo_set_font_size(cr, std::min(10 * max_w / e.width, std::min(10 * max_h / e.height, 8.0)));
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, s.c_str());
}

}  // namespace

std::vector<cg_fms_key> CG_gps_keys(int code)
{
  std::vector<cg_fms_key> keys;
  if (!is_gps(code)) return keys;
  const gps_layout& g = code == 232 ? GA : code == 233 ? BC : HM;
  const struct {
    pt at;
    float half;
    const char* legend;
  } all[] = {
      {g.apt, KIND_HALF, "APT"},           {g.vor, KIND_HALF, "VOR"},
      {g.ndb, KIND_HALF, "NDB"},           {g.fix, KIND_HALF, "FIX"},
      {g.step_back, KNOB_HALF, "\u25b2"},  {g.step_fwd, KNOB_HALF, "\u25bc"},
      {g.mode_left, KNOB_HALF, "\u25c0"},  {g.mode_right, KNOB_HALF, "\u25b6"},
  };
  for (const auto& k : all) keys.push_back({k.at.x, k.at.y, k.half, k.half, k.legend});
  return keys;
}

// Where a key's legend goes: its box less the margin, cut back from every
// other box that reaches into it across more than half its width (from above
// or below) or height (from the side); a box that only grazes a corner is
// left to the legend's centring.
cg_gps_legend_area CG_gps_legend_area(int code, size_t key)
{
  const std::vector<cg_fms_key> keys = CG_gps_keys(code);
  if (key >= keys.size()) return {};
  const rect own = box_of(keys[key]);
  rect r{own.x1 + MARGIN, own.y1 + MARGIN, own.x2 - MARGIN, own.y2 - MARGIN};
  for (size_t j = 0; j < keys.size(); ++j) {
    if (j == key) continue;
    const rect o = box_of(keys[j]);
    if (!meet(o, r)) continue;
    const float across = std::min(o.x2, r.x2) - std::max(o.x1, r.x1);
    const float up_down = std::min(o.y2, r.y2) - std::max(o.y1, r.y1);
    if (across > (r.x2 - r.x1) / 2) {
      if (keys[j].y > keys[key].y) r.y2 = std::min(r.y2, o.y1 - MARGIN);
      else r.y1 = std::max(r.y1, o.y2 + MARGIN);
    } else if (up_down > (r.y2 - r.y1) / 2) {
      if (keys[j].x > keys[key].x) r.x2 = std::min(r.x2, o.x1 - MARGIN);
      else r.x1 = std::max(r.x1, o.x2 + MARGIN);
    }
  }
  return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, std::max(0.0f, r.x2 - r.x1), std::max(0.0f, r.y2 - r.y1)};
}

void CG_gps_face(cairo_t* cr, int code, double w, double h)
{
  if (!is_gps(code)) return;
  const std::vector<cg_fms_key> keys = CG_gps_keys(code);
  // The GA face's selector turns in a cross of its four squares: a knob
  // under them.
  if (code == 232) {
    const cg_fms_key &up = keys[4], &down = keys[5];
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.13);
    cairo_arc(cr, w / 2 + up.x, h / 2 - (up.y + down.y) / 2, (up.y - down.y) / 2 + 2, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // Grey caps half a pixel inside their boxes, the kind buttons first so
  // that a selector square standing over one keeps its whole cap.
  for (const cg_fms_key& k : keys) {
    cairo_set_source_rgb(cr, 0.32, 0.33, 0.35);
    cairo_rectangle(cr, w / 2 + k.x - k.half_w + 0.5, h / 2 - k.y - k.half_h + 0.5, 2 * k.half_w - 1,
                    2 * k.half_h - 1);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  for (size_t i = 0; i < keys.size(); ++i) {
    const cg_gps_legend_area a = CG_gps_legend_area(code, i);
    if (a.w < 2 || a.h < 2) continue;
    fitted_legend(cr, w / 2 + a.x, h / 2 - a.y, keys[i].legend, a.w, a.h);
  }
}

void CG_gps_lamp(cairo_t* cr, double w, double h, bool lit)
{
  // A window over the kind button's cap, the legend beneath read through
  // it: clear when unlit, a green glow when lit.
  if (!lit) return;
  cairo_set_source_rgba(cr, 0.3, 1.0, 0.35, 0.4);
  cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
  cairo_fill(cr);
}
