// The systems display: its page keys (a key of its own per page, or a row of
// five under the display) and the FUEL, FCON, HYD and FAIL pages. The ENG
// page is the engine gauges', which draw while it is selected. One page value
// serves every display, key and gauge of the panel. Keys answer the mouse in
// the frame's first drawing only, so a click acts once however often the
// panel is drawn, and the page it chose shows in that same drawing.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "p_ecam_pages.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_utils_power.h"

namespace {

constexpr float MIN_POWER = 0.1f;
constexpr int COL_FRAME = 42, COL_GREEN = 44, COL_RED = 51, COL_YELLOW = 52, COL_BLUE = 53;
constexpr float SHEET_ROWS = 3.0f;  // labels and values, a system in order, a failed one
constexpr float ROW_LABEL = 0.0f, ROW_GOOD = 1.0f, ROW_FAILED = 2.0f;
constexpr float LINE_STEP = 10.0f, TOP_LINE = 48.0f;
constexpr float KEY_ROW_Y = -72.0f, KEY_ROW_X0 = -58.0f, KEY_ROW_DX = 28.0f, KEY_HALF = 10.0f;
constexpr float KEY_ROW_RAISE = 15.0f;  // the page above a row of keys, in unscaled panel units

bool powered() { return tot_volt_avail() > MIN_POWER; }

// ---------------------------------------------------------------- shapes
// Positions are the display's own units from the origin, scaled by ins_size
// like its texts and pointers, so the page holds together at any size.

void line(int colour, float x1, float y1, float x2, float y2)
{
  const float s = ins_size;
  // Recorded as a rectangle of kind 2: (x, y) the start, (w, h) the run.
  PANEL_rec_add({PANEL_draw_kind::rect, -1, 0, 2, 1.0f, 0, mnw.win_x + x1 * s, mnw.win_y + y1 * s, (x2 - x1) * s,
                 (y2 - y1) * s, 0.0f, colour, 1.0f, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_line(colour, 1.0f, x1 * s, y1 * s, x2 * s, y2 * s);
}

void fill(int colour, float x, float y, float w, float h)
{
  const float s = ins_size;
  PANEL_fillrect(colour, 1.0f, mnw.win_x + x * s, mnw.win_y + y * s, w * s, h * s);
}

void outline(float x, float y, float w, float h)
{
  const float s = ins_size;
  PANEL_framerect(COL_BLUE, 1.0f, mnw.win_x + x * s, mnw.win_y + y * s, w * s, h * s);
}

void text(float x, float y, std::string_view s, float row) { TEXT_plot_string(x, y, s, row, SHEET_ROWS); }

// ---------------------------------------------------------------- keys

// A key's hot spot (the hand cursor over it): a click makes page the one
// shown.
void key_spot(float x1, float y1, float x2, float y2, int page)
{
  if (but_mouse_region(x1, y1, x2, y2, 0)) nav.mode_ecam = page;
}

void key_row()
{
  for (int k = 0; k < ECAM_PAGES; ++k) {
    const float x = KEY_ROW_X0 + KEY_ROW_DX * static_cast<float>(k);
    key_spot(x - KEY_HALF, KEY_ROW_Y - KEY_HALF, x + KEY_HALF, KEY_ROW_Y + KEY_HALF, k);
    plot_ins_overlay(x, KEY_ROW_Y, 0.0f, nav.mode_ecam == k ? 1 : 0, 2.0f, 1, 0, 2);
  }
}

// ---------------------------------------------------------------- FUEL

float lbs(float kg) { return kg * con.kgstolbs; }

// The value column is fixed; a leading minus stands one glyph cell left of it
// so the digits keep their places.
void fuel_line(float y, std::string_view label, double v, int dig, int dec)
{
  constexpr float VALUE_X = -5.0f;
  text(-65.0f, y, label, ROW_LABEL);
  const std::string s = ECAM_value_text(v, dig, dec);
  float x = VALUE_X;
  if (!s.empty() && s[0] == '-') x -= ren.tex_dx_vis[PANEL_LAYER_BASE[4] + ins_index] * inv_num_TEXT;
  text(x, y, s, ROW_LABEL);
}

// Lines from the top down; lines not shown take no room.
struct line_placer {
  float y = TOP_LINE;
  bool first = true;
  float next(float gap = LINE_STEP)
  {
    if (!first) y -= gap;
    first = false;
    return y;
  }
};

void page_fuel()
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  if (v.num_engines <= 0) return;
  static const char* const tank_label[ACF_TANKS] = {"FUEL 1:            LB", "FUEL 2:            LB",
                                                    "FUEL 3:            LB"};
  static const char* const flow_label[ACF_ENGINES] = {
      "FF #1:             PPH", "FF #2:             PPH", "FF #3:             PPH", "FF #4:             PPH",
      "FF #5:             PPH", "FF #6:             PPH", "FF #7:             PPH", "FF #8:             PPH"};
  line_placer at;
  for (int t = 0; t < ACF_TANKS && t < v.num_tanks; ++t) fuel_line(at.next(), tank_label[t], lbs(f.m_fuel[t]), 6, 0);
  // Every tank counts toward the total and the endurance, whatever the
  // aircraft says it has.
  const double fuel_kg = static_cast<double>(f.m_fuel[0]) + f.m_fuel[1] + f.m_fuel[2];
  if (v.num_tanks >= 2) fuel_line(at.next(), "FUEL TOT:          LB", fuel_kg * con.kgstolbs, 6, 0);
  const int engines = std::min(v.num_engines, ACF_ENGINES);
  double ff_kgs = 0.0;
  for (int e = 0; e < engines; ++e) {
    const float y = at.next(e == 0 ? 2.0f * LINE_STEP : LINE_STEP);
    fuel_line(y, flow_label[e], static_cast<double>(f.ENGN_FF_kgs[e]) * con.kgstolbs * 3600.0, 6, 0);
    ff_kgs += f.ENGN_FF_kgs[e];
  }
  // Engines stopped (or a flow too small to matter) give the longest
  // endurance the field is made for rather than a division by zero.
  ff_kgs = std::max(ff_kgs, 0.00001);
  const double endur_h = fuel_kg / (ff_kgs * 3600.0);
  fuel_line(at.next(), "ENDURANCE:         HR", endur_h, 3, 1);
  fuel_line(at.next(), "RANGE:             NM", endur_h * f.V_msc * con.msctokts, 5, 0);
  fuel_line(at.next(), "WEIGHT:            LB", static_cast<double>(f.m_total) * con.kgstolbs, 6, 0);
}

// ---------------------------------------------------------------- FCON

void page_fcon()
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  // Wings, slats, speed brakes and flaps, left and right.
  outline(-68, 27, 63, 22), outline(-1, 27, 63, 22);
  outline(-65, 43, 57, 6), outline(2, 43, 57, 6);
  outline(-52, 36, 19, 6), outline(27, 36, 19, 6);
  outline(-52, 27, 47, 8), outline(-1, 27, 47, 8);

  static const char* const surface[3] = {"AILERON ", "RUDDER  ", "ELEVATOR"};
  for (int r = 0; r < 3; ++r) {
    const float y = 15.0f - 22.0f * static_cast<float>(r);
    line(COL_BLUE, -70, y, 70, y);
    line(COL_BLUE, -10, y - 4, 50, y - 4);
    line(COL_BLUE, -10, y - 6, 50, y - 6);
    for (float x : {-10.0f, 19.0f, 48.0f}) fill(COL_BLUE, x, y - 4, 3, 3);
    text(-67.0f, y - 10.0f, surface[r], ROW_LABEL);
  }

  constexpr float OUT = 0.01f;
  if (v.slatEQ && f.slat_rat > OUT) {
    const int c = f.slat_rat < 0.99f ? COL_YELLOW : COL_GREEN;
    fill(c, -63, 45, 54, 3), fill(c, 4, 45, 54, 3);
  }
  if (v.flapEQ && f.flap_rat > OUT) {
    const int c = std::fabs(f.flap_rat - f.flap_rqst) <= OUT ? COL_GREEN : COL_YELLOW;
    fill(c, -50, 29, 44, 5), fill(c, 1, 29, 44, 5);
  }
  if (v.sbrkEQ && f.sbrk_rat > OUT) fill(COL_GREEN, -50, 38, 16, 3), fill(COL_GREEN, 29, 38, 16, 3);

  // The pointers glide: turned artwork (by no angle) is not put on pixels.
  const float travel[3] = {f.FC_roll, f.FC_hdng, f.FC_ptch};
  for (int r = 0; r < 3; ++r)
    plot_ins_overlay(20.0f + 30.0f * travel[r], 4.0f - 22.0f * static_cast<float>(r), 0.0f, 0, 2.0f, 1, 1, 1);
}

// ---------------------------------------------------------------- HYD

void page_hyd()
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  for (int r = 0; r < 2; ++r) {
    const float y = 12.0f - 18.0f * static_cast<float>(r);
    line(COL_FRAME, -70, y - 2, 70, y - 2);
    line(COL_FRAME, -70, y, 70, y);
    const struct {
      int colour;
      float x1, x2;
    } band[3] = {{COL_RED, 8, 68}, {COL_YELLOW, 23, 63}, {COL_GREEN, 38, 58}};
    for (const auto& b : band) line(b.colour, b.x1, y - 4, b.x2, y - 4), line(b.colour, b.x1, y - 6, b.x2, y - 6);
    plot_ins_overlay(9.0f + 53.0f * rel.hyd_rat, y - 12.0f, 0.0f, 1, 2.0f, 1, 1, 1);
  }
  // A rocket drives its pumps without turning a shaft, and an aircraft
  // without engines has its pressure from elsewhere.
  bool pump1 = true, pump2 = true;
  const bool rocket = v.engn_type[0] == 6 || v.engn_type[0] == 7;
  if (v.num_engines == 1 && !rocket) {
    pump1 = pump2 = f.ENGN_N1_[0] > 10.0f;
  } else if (v.num_engines >= 2 && !rocket) {
    pump1 = f.ENGN_N1_[0] > 10.0f, pump2 = f.ENGN_N1_[1] > 10.0f;
  }
  text(-68.0f, 40.0f, "HYDRAULIC PUMP 1", pump1 ? ROW_GOOD : ROW_FAILED);
  text(-68.0f, 30.0f, "HYDRAULIC PUMP 2", pump2 ? ROW_GOOD : ROW_FAILED);
  text(-68.0f, 20.0f, "RAM AIR TURBINE ON", rel.RAT_on ? ROW_FAILED : ROW_GOOD);
}

// ---------------------------------------------------------------- FAIL

bool failed(int slot) { return flt[0].fail_stat[slot] == FLT_FAIL_FAILED; }

struct fail_column {
  float x, y = TOP_LINE;
  void add(std::string_view s, bool bad)
  {
    text(x, y, s, bad ? ROW_FAILED : ROW_GOOD);
    y -= LINE_STEP;
  }
};

void page_fail()
{
  const veh_struct& v = veh[0];
  fail_column left{-68.0f};
  left.add("AILERONS", failed(17) || failed(18));
  left.add("ELEVATORS", failed(19) || failed(20));
  left.add("RUDDERS", failed(21) || failed(22));
  left.add("L FLAP", failed(26));
  left.add("R FLAP", failed(27));
  left.add("SLATS", failed(30));
  if (!v.is_skid_gear) {
    left.add("NOSE GEAR", failed(32));
    left.add("LEFT GEAR", failed(33));
    left.add("RIGHT GEAR", failed(34));
  }
  left.add("ANTI-ICE", failed(42));
  if (v.ff_hydraulic) left.add("HYD SYSTEM", failed(45));
  left.add("S.A.S.", failed(46));

  // The first four engines: their engines, then oil pressures, then reversers.
  static const char* const names[3][4] = {{"ENGINE #1", "ENGINE #2", "ENGINE #3", "ENGINE #4"},
                                          {"OIL PRES #1", "OIL PRES #2", "OIL PRES #3", "OIL PRES #4"},
                                          {"REVERSE #1", "REVERSE #2", "REVERSE #3", "REVERSE #4"}};
  constexpr int first_slot[3] = {54, 102, 78};
  fail_column right{2.0f};
  const int engines = std::clamp(v.num_engines, 0, 4);
  for (int g = 0; g < 3; ++g)
    for (int e = 0; e < engines; ++e) right.add(names[g][e], failed(first_slot[g] + e));
}

void draw_page()
{
  switch (nav.mode_ecam) {
  case 1: page_fuel(); break;
  case 2: page_fcon(); break;
  case 3: page_hyd(); break;
  case 4: page_fail(); break;
  default: break;  // the engine gauges draw page 0; no other page exists
  }
}

// The origin as the call found it, put back when the call ends.
struct origin_kept {
  float x = mnw.win_x, y = mnw.win_y;
  ~origin_kept() { mnw.win_x = x, mnw.win_y = y; }
};

}  // namespace

std::string ECAM_value_text(double v, int dig, int dec)
{
  const int D = std::clamp(dig, 1, 9), d = std::clamp(dec, 0, 3);
  double n = std::trunc(std::fabs(v) * std::pow(10.0, d));
  if (!std::isfinite(n)) n = 0.0;
  // Only the lowest places show, so the figure is reduced before it becomes
  // an integer: a value too large for one keeps its shown places.
  const long long shown = static_cast<long long>(std::fmod(n, 1e9));
  std::string s;
  if (v < 0.0 && n > 0.0) s += '-';
  long long place = 1;
  for (int p = 1; p < D; ++p) place *= 10;
  for (int p = D; p >= 1; --p, place /= 10) {
    if (d > 0 && p == d) s += '.';
    s += static_cast<char>('0' + (shown / place) % 10);
  }
  return s;
}

void update_ECAM_mode()
{
  if (!powered()) return;
  const int k = ins_type - 206;
  // The whole key's picture answers (one of its two frames); without a
  // picture, a small box about its middle.
  const int tex = PANEL_LAYER_BASE[1] + ins_index;
  const float half_w = std::max(0.25f * ren.tex_dx_vis[tex], 5.0f), half_h = std::max(0.5f * ren.tex_dy_vis[tex], 5.0f);
  key_spot(-half_w, -half_h, half_w, half_h, k);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, nav.mode_ecam == k ? 1 : 0, 2.0f, 1, 0, 1);
}

void update_ECAM_display()
{
  if (!powered()) return;
  if (ins_type == 195) {
    ECAM_gyro_monitor();
    return;
  }
  const origin_kept origin;
  if (ins_type == 194) {
    key_row();
    mnw.win_y += KEY_ROW_RAISE;
  }
  draw_page();
}
