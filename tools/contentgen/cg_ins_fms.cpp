// The flight-management computers' faces (374 and the smaller 390): the
// handlers draw only the page's text, so the face carries the keys they
// test for clicks, each at its click box with its legend: three pairs of
// line-select keys beside the page, two rows of five function keys, the
// sign key and the keypad of eight columns by five rows.
#include <algorithm>
#include <cairo.h>
#include <string>
#include <vector>

#include "cg_instruments.h"

namespace {

struct fms_geometry {
  float sel_y, big_half, small_half, top_row, bottom_row, pad_dy, pad_xo, pad_yo;
};
constexpr fms_geometry BIG{-2, 9, 7, 12, -6, 15, -5, 0};
constexpr fms_geometry SMALL{-15, 6, 5, 2, -10, 10, -4, 1};
constexpr float PAD_DX = 17;
constexpr float FUNC_X[5] = {-56, -33, -10, 13, 36};
const char* const FUNC_TOP[5] = {"CLEAR", "PREV", "NEXT", "EMPTY", "DIR"};
const char* const FUNC_BOTTOM[5] = {"APT", "VOR", "NDB", "FIX", "L/L"};
const char* const PAD[5][8] = {
    {"1", "2", "3", "A", "B", "C", "D", "E"}, {"4", "5", "6", "F", "G", "H", "I", "J"},
    {"7", "8", "9", "K", "L", "M", "N", "O"}, {"BACK", "0", "END", "P", "Q", "R", "S", "T"},
    {"LOAD", "SAVE", "U", "V", "W", "X", "Y", "Z"},
};
// The small face's keys are too small for the words: their short forms.
std::string short_form(const std::string& s)
{
  if (s == "CLEAR") return "CLR";
  if (s == "PREV") return "PRV";
  if (s == "NEXT") return "NXT";
  if (s == "EMPTY") return "EMP";
  if (s == "BACK") return "BK";
  if (s == "LOAD") return "LD";
  if (s == "SAVE") return "SV";
  if (s == "+/-") return "\u00b1";
  return s;
}

void legend(cairo_t* cr, double x, double y, const std::string& s, double size, double width)
{
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  if (e.x_advance > width && e.x_advance > 0) {
    cairo_set_font_size(cr, size * width / e.x_advance);
    cairo_text_extents(cr, s.c_str(), &e);
  }
  cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, s.c_str());
}

}  // namespace

std::vector<cg_fms_key> CG_fms_keys(int code)
{
  std::vector<cg_fms_key> keys;
  if (code != 374 && code != 390) return keys;
  const fms_geometry& g = code == 390 ? SMALL : BIG;
  for (int row = 0; row < 3; ++row)
    for (float x : {-76.0f, 76.0f}) keys.push_back({x, g.sel_y + 61 - 10.0f * row, 5, 5, ""});
  for (int k = 0; k < 5; ++k) keys.push_back({FUNC_X[k], g.top_row, g.big_half, g.big_half, FUNC_TOP[k]});
  for (int k = 0; k < 5; ++k) keys.push_back({FUNC_X[k], g.bottom_row, g.big_half, g.big_half, FUNC_BOTTOM[k]});
  keys.push_back({7 * PAD_DX - 55 + g.pad_xo, g.pad_dy - 22 + g.pad_yo, g.small_half, g.small_half, "+/-"});
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 8; ++i)
      keys.push_back({i * PAD_DX - 55 + g.pad_xo, -26 - j * g.pad_dy + g.pad_yo, g.small_half, g.small_half, PAD[j][i]});
  return keys;
}

void CG_fms_face(cairo_t* cr, int code, double w, double h)
{
  if (code != 374 && code != 390) return;
  // The page: a dark green glass between the line-select keys, above the
  // function keys.
  const fms_geometry& g = code == 390 ? SMALL : BIG;
  const double top = g.sel_y + 72, bottom = g.top_row + g.big_half + 1;
  cairo_set_source_rgb(cr, 0.02, 0.06, 0.04);
  cairo_rectangle(cr, w / 2 - 68, h / 2 - top, 136, top - bottom);
  cairo_fill(cr);
  for (const cg_fms_key& k : CG_fms_keys(code)) {
    // A grey cap a little inside its click box, so that keys whose boxes
    // touch stay apart, and its legend in white.
    const double x0 = w / 2 + k.x - k.half_w + 0.5, y0 = h / 2 - k.y - k.half_h + 0.5;
    const double kw = 2 * k.half_w - 1, kh = 2 * k.half_h - 1;
    cairo_set_source_rgb(cr, 0.32, 0.33, 0.35);
    cairo_rectangle(cr, x0, y0, kw, kh);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    if (k.legend.empty()) {
      // A line-select key: a bar pointing at the page.
      cairo_rectangle(cr, x0 + 2, h / 2 - k.y - 1, kw - 4, 2);
      cairo_fill(cr);
      continue;
    }
    const std::string text = code == 390 ? short_form(k.legend) : k.legend;
    legend(cr, w / 2 + k.x, h / 2 - k.y, text, std::min(kh * 0.7, 8.0), kw - 1.5);
  }
}
