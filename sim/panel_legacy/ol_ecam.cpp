// The legacy engine-warning display: one screen showing one of five pages
// (engines, fuel, flight controls, hydraulics, failures) chosen by
// nav.mode_ecam, and the page buttons that choose it. The display's type
// code sets its style: which engine gauges the engine page shows, whether
// it has page boxes of its own, and for one style text pages of its own.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_levers.h"
#include "p_record.h"
#include "p_utils_power.h"

namespace {

// The display styles.
constexpr int ECAM_rcplin = 193, ECAM_rcprnd = 194, ECAM_trblin = 195, ECAM_trbrnd = 196, ECAM_n1_lin = 197,
              ECAM_n1_rnd = 198, ECAM_eprlin = 199, ECAM_eprrnd = 200, ECAM_roclin = 201, ECAM_rocrnd = 202,
              ECAM_boeing = 203, ECAM_dorada_OLD = 204;  // 205: the custom style
// Button types count up from here, and the type less this value is the page number: a button of
// type 208 selects page 2.
constexpr int MODE_FIRST = 206;
constexpr int WHITE = 43, GREEN = 44, LIGHT_RED = 45, LIGHT_BLUE = 47, LIGHT_GREY = 49, RED = 51, YELLOW = 52,
              BLUE = 53, DARK_GREY = 61;
constexpr int POINTER = 38;

bool powered() { return tot_volt_avail() > 0.1f; }

void text(int colour, float x, float y, const char* s) { OLD_OGL_string(colour, x, y, s, OLD_NO_WRAP, OLD_CS_N); }
void number(int colour, float x, float y, float v, int dig, int dec)
{
  OLD_OGL_number(colour, x, y, v, dig, dec, 0, OLD_CS_N);
}

// Like fill and frame below, this takes offsets from the slot's origin. The record gets absolute
// positions, with mnw.win_x and mnw.win_y added, while the direct draw gets the offsets as they
// are. The record is written on every call; the direct draw depends on PANEL_rec_draws().
void line(int colour, float x1, float y1, float x2, float y2)
{
  OLD_rec_add({OLD_draw_kind::line, -1, colour, 0, mnw.win_x + x1, mnw.win_y + y1, x2 - x1, y2 - y1, 0.0f, colour,
               1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_line(colour, 1.0f, x1, y1, x2, y2);
}
void fill(int colour, float x, float y, float w, float h)
{
  OLD_rec_add({OLD_draw_kind::fill, -1, colour, 0, mnw.win_x + x, mnw.win_y + y, w, h, 0.0f, colour, 1.0f, 0, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_fillrect(colour, 1.0f, x, y, w, h);
}
void frame(int colour, float x, float y, float w, float h)
{
  OLD_rec_add({OLD_draw_kind::frame, -1, colour, 0, mnw.win_x + x, mnw.win_y + y, w, h, 0.0f, colour, 1.0f, 0, 0, 0,
               0});
  if (PANEL_rec_draws()) OGL_framerect(colour, 1.0f, x, y, w, h);
}
// A pointer at a screen position; the needle primitive scales positions itself.
void pointer(float x, float y) { OLD_plot_INS_needle(x / ins_size, y / ins_size, 0.0f, POINTER); }

// Bounds each per-engine loop on the pages: a negative count becomes 0, and no index reaches
// ACF_ENGINES.
int engines() { return std::clamp(veh[0].num_engines, 0, ACF_ENGINES); }
bool failed(int slot) { return flt[0].fail_stat[slot] == FLT_FAIL_FAILED; }

// ---------------------------------------------------------------- style 204's text pages
float engine_rpm() { return flt[0].ENGN_tacrad[0] * con.rsctorpm; }
float rotor_lift() { return flt[0].POINT_thrust[1] * con.ntntolbs; }
// Metres a second become knots and then statute miles an hour, unlike the fuel page's range, which
// stays in nautical units.
float anemometer() { return flt[0].AV_msc * con.msctokts * con.nm_to_sm; }
// The ratio of V_msc to the rotor's tip speed, which is the rate of slot 1 times the length of
// segment 1.
float advance_ratio()
{
  float tip = flt[0].POINT_tac_rad[1] * veh[0].semilen_SEG[1];
  // Holds the divisor at least 0.1 from zero and keeps its sign; exactly zero takes the negative
  // side. With V_msc at 30 and a stopped rotor the result is 30 / -0.1 = -300 rather than an
  // infinity.
  if (tip > -0.1f && tip <= 0.0f) tip = -0.1f;
  else if (tip > 0.0f && tip < 0.1f) tip = 0.1f;
  return flt[0].V_msc / tip;
}

// All five tables are filled on each call and one is then drawn. A row added to a table needs no
// other change, since its length is taken with std::size.
void text_pages()
{
  const flt_struct& f = flt[0];
  // The two cyclic components are combined as sides of a right angle: 3 and 4 show as 5.
  const float flapping = std::sqrt(f.cyclic_elev_blad_alph[1] * f.cyclic_elev_blad_alph[1] +
                                   f.cyclic_ailn_blad_alph[1] * f.cyclic_ailn_blad_alph[1]);
  struct row {
    const char* label;
    float val;
    int dig, dec;
  };
  const float rotor_rpm = f.POINT_tac_rad[1] * con.rsctorpm;
  const float power_hp = f.ENGN_power[0] * con.watttohp;
  const row p0[] = {{"Engine RPM        ", engine_rpm(), 4, 0},
                    {"Oil Pressure      ", f.ENGN_OILP[0] * 60.0f, 4, 0},
                    {"Hi Pressure Fuel  ", f.ENGN_OILP[0] * veh[0].max_OILP, 4, 0},
                    {"Lo Pressure Fuel  ", f.ENGN_OILP[0] * veh[0].max_OILP * 0.25f, 4, 0},
                    {"Alternator L Amps ", f.ENGN_bat_amp[0] * 20.0f, 4, 0},
                    {"Alternator R Amps ", f.ENGN_bat_amp[0] * 20.0f, 4, 0},
                    {"Charging Amps     ", f.ENGN_bat_amp[0] * 40.0f, 4, 0},
                    {"Rotor Lift        ", rotor_lift(), 4, 0},
                    {"Battery Voltage   ", 14.0f, 4, 0}};
  const row p1[] = {{"Airspeed Anem     ", anemometer(), 4, 0},      {"Mu                ", advance_ratio(), 4, 3},
                    {"Rotor Flapping    ", flapping, 4, 1},          {"Rotor Pitch       ", f.POINT_pitch_deg_use[1], 4, 1},
                    {"Rotor RPM         ", rotor_rpm, 4, 0},         {"Spindle Trim Pos %", f.rotr_trim * 100.0f, 3, 0},
                    {"Engine RPM        ", engine_rpm(), 4, 0},      {"Rotor Lift        ", rotor_lift(), 4, 0}};
  // The fore-and-aft row takes 90 off the sum, so with the disc cant at 90 it shows the cyclic
  // command alone.
  const row p2[] = {{"Engine RPM        ", engine_rpm(), 4, 0},
                    {"Rotor  RPM        ", rotor_rpm, 4, 0},
                    {"Spindle F/A       ", f.cyclic_elev_command[1] + f.vert_disc_cant_vector[1] - 90.0f, 4, 1},
                    {"Spindle S/S       ", f.cyclic_ailn_command[1], 4, 1},
                    {"Rotor Torque      ", f.ENGN_TRQ_nm[1] * con.nmtoftlb, 4, 0},
                    {"Manifold Pressure ", f.ENGN_MPR[0], 4, 1},
                    {"Water Temp        ", f.ENGN_OILT[0], 4, 0},
                    {"Pitch Hold        ", 0.0f, 4, 0}};
  const row p3[] = {{"Airspeed Anem     ", anemometer(), 4, 0},
                    {"Mu                ", advance_ratio(), 4, 3},
                    {"Airspeed Hold     ", 0.0f, 4, 0},
                    {"Prop Eff          ", f.POINT_prop_eff[0], 4, 2},
                    {"Prop Pitch        ", f.POINT_pitch_deg_use[0], 4, 0},
                    {"Fuse RTA          ", f.alpha, 4, 0},
                    {"Pylon Angle       ", f.vert_nace_cant_vector[1] - 90.0f, 3, 0},
                    {"Engine Power-Trq  ", power_hp, 4, 0}};
  // The second power row shows the manifold pressure, as the page has it.
  const row p4[] = {{"Engine RPM        ", engine_rpm(), 4, 0},
                    {"Engine Trq        ", f.ENGN_TRQ_nm[0] * con.nmtoftlb, 4, 0},
                    {"Engine Power-Trq  ", power_hp, 4, 0},
                    {"Engine Power-Trq  ", f.ENGN_MPR[0], 4, 0},
                    {"Thrust            ", f.POINT_thrust[0] * con.ntntolbs, 4, 0},
                    {"Fuel Flow         ", f.ENGN_FF_kgs[0] * con.kgstolbs * 3600.0f, 4, 0}};
  // These stay unset only for a page outside 0 to 4, and that case returns before the loop reads
  // them.
  const row* rows = nullptr;
  int n = 0;
  switch (nav.mode_ecam) {
    case 0: rows = p0, n = std::size(p0); break;
    case 1: rows = p1, n = std::size(p1); break;
    case 2: rows = p2, n = std::size(p2); break;
    case 3: rows = p3, n = std::size(p3); break;
    case 4: rows = p4, n = std::size(p4); break;
    default: return;
  }
  // The loop steps down before it draws, so the first row lands at 40 and the ninth, the last of
  // the longest page, at -40.
  float y = 50.0f;
  for (int k = 0; k < n; ++k) {
    y -= 10.0f;
    plot_CC_ecam(-70.0f, y, rows[k].label, rows[k].val, rows[k].dig, rows[k].dec);
  }
}

// ---------------------------------------------------------------- standard pages
void engine_page(int style)
{
  // With no engines the loop draws nothing, but the flap and gear part for ECAM_boeing still
  // follows.
  const int n = engines();
  for (int en = 0; en < n; ++en) {
    // Round gauges stand 72 apart, at -36 and 36 for two engines; tapes stand 6 apart, so the
    // engines' tapes form one group.
    const float rx = 72.0f * static_cast<float>(en) - 36.0f, tx = 6.0f * static_cast<float>(en);
    // The last engine passes 1 and those before it pass 2, so three engines give 2, 2, 1 and a
    // single engine gives 1.
    const int tape_ec = en == n - 1 ? 1 : 2;
    // The style picks which gauge type codes are lent to the engine-gauge drawing. Round styles
    // stack two gauges at 30 and -35, while tape styles put theirs side by side at -10. The custom
    // style falls to the default and draws no gauge.
    switch (style) {
      case ECAM_rcprnd: OLD_update_eng_asi(461, rx, 30, en, 1), OLD_update_eng_asi(296, rx, -35, en, 1); break;
      case ECAM_trbrnd: OLD_update_eng_asi(461, rx, 30, en, 1), OLD_update_eng_asi(298, rx, -35, en, 1); break;
      case ECAM_n1_rnd:
      case ECAM_rocrnd: OLD_update_eng_asi(295, rx, 30, en, 1), OLD_update_eng_asi(299, rx, -35, en, 1); break;
      case ECAM_eprrnd: OLD_update_eng_asi(297, rx, 30, en, 1), OLD_update_eng_asi(299, rx, -35, en, 1); break;
      case ECAM_rcplin: OLD_update_eng_asi(463, tx - 40, -10, en, tape_ec); break;
      case ECAM_trblin:
        OLD_update_eng_asi(463, tx - 40, -10, en, tape_ec), OLD_update_eng_asi(312, tx + 22, -10, en, tape_ec);
        break;
      case ECAM_n1_lin:
      case ECAM_roclin:
        OLD_update_eng_asi(309, tx - 40, -10, en, tape_ec), OLD_update_eng_asi(313, tx + 22, -10, en, tape_ec);
        break;
      case ECAM_eprlin:
        OLD_update_eng_asi(311, tx - 40, -10, en, tape_ec), OLD_update_eng_asi(313, tx + 22, -10, en, tape_ec);
        break;
      case ECAM_boeing:
        OLD_update_eng_asi(311, tx - 60, -10, en, tape_ec), OLD_update_eng_asi(309, tx, -10, en, tape_ec);
        break;
      default: break;
    }
  }
  if (style != ECAM_boeing) return;
  const flt_struct& f = flt[0];
  number(LIGHT_GREY, 51, 42, f.flap_def[8], 2, 0);
  // The bar hangs from 38 and grows downwards: a flap ratio of 0.5 fills from 13 up to 38. At full
  // flap it ends at -12, still inside the frame drawn next.
  fill(LIGHT_GREY, 54, 38 - 50 * f.flap_rat, 5, 50 * f.flap_rat);
  frame(LIGHT_GREY, 52, -14, 8, 53);
  text(LIGHT_GREY, 45, -24, "FLAP");
  const float* g = veh[0].gear_deploy;
  // All three legs must agree before a word appears. While they travel, or when one differs, only
  // the GEAR label shows.
  if (g[67] > 0.99f && g[68] > 0.99f && g[69] > 0.99f) text(GREEN, 45, -44, "DOWN");
  else if (g[67] < 0.01f && g[68] < 0.01f && g[69] < 0.01f) text(LIGHT_RED, 45, -44, " UP ");
  text(LIGHT_BLUE, 45, -54, "GEAR");
}

void fuel_page()
{
  const int n = engines();
  if (n < 1) return;
  const flt_struct& f = flt[0];
  float y = 58.0f;
  // The lambda holds y by reference and draws at its current value, so each caller must step y
  // before the call.
  auto row = [&](const char* label, float v, int dig, int dec) {
    text(BLUE, -65, y, label);
    number(BLUE, -5, y, v, dig, dec);
  };
  static const char* const tank_labels[3] = {"FUEL 1:          LB", "FUEL 2:          LB", "FUEL 3:          LB"};
  // Total, endurance and range count these three tanks only.
  const float fuel = f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2];
  for (int t = 0; t < 3; ++t) y -= 10.0f, row(tank_labels[t], f.m_fuel[t] * con.kgstolbs, 6, 0);
  y -= 10.0f, row("FUEL TOT:        LB", fuel * con.kgstolbs, 6, 0);
  float ff_kgs = 0.0f;
  for (int e = 0; e < n; ++e) {
    // The first flow row leaves a blank line under the total: the total sits at 18, engine 1 at -2
    // and engine 2 at -12.
    y -= e == 0 ? 20.0f : 10.0f;
    char label[] = "FF #1:           PPH";
    // Index 4 is the digit after the # sign; the label is a local array so that it can be
    // rewritten for each engine.
    label[4] = static_cast<char>('1' + e);
    row(label, f.ENGN_FF_kgs[e] * con.kgstolbs * 3600.0f, 6, 0);
    ff_kgs += f.ENGN_FF_kgs[e];
  }
  // Keeps the division finite with the engines stopped: 100 kg of fuel then reads as about 27,778
  // hours.
  if (ff_kgs < 1e-6f) ff_kgs = 1e-6f;
  // Kilograms over kilograms a second give seconds, then hours: 3,600 kg at 0.5 kg/s lasts 2
  // hours. The range row multiplies this by the present speed, so 250 knots gives 500 nm.
  const float endur = fuel / ff_kgs / 3600.0f;
  y -= 10.0f, row("ENDURANCE:       HR", endur, 3, 1);
  y -= 10.0f, row("RANGE:           NM", endur * f.V_msc * con.msctokts, 5, 0);
  y -= 10.0f, row("WEIGHT:          LB", f.m_total * con.kgstolbs, 6, 0);
}

void controls_page()
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  frame(BLUE, -68, 27, 63, 22), frame(BLUE, -1, 27, 63, 22);
  frame(BLUE, -65, 43, 57, 6), frame(BLUE, 2, 43, 57, 6);
  frame(BLUE, -52, 36, 19, 6), frame(BLUE, 27, 36, 19, 6);
  frame(BLUE, -52, 27, 47, 8), frame(BLUE, -1, 27, 47, 8);
  // This order must match the three pointer calls at the end of the page, which place roll,
  // heading and pitch on the first, second and third scales.
  static const char* const names[3] = {"AILERON ", "RUDDER  ", "ELEVATOR"};
  for (int c = 0; c < 3; ++c) {
    const float y1 = 15.0f - 22.0f * static_cast<float>(c);
    line(BLUE, -70, y1, 70, y1);
    line(BLUE, -10, y1 - 4, 50, y1 - 4);
    line(BLUE, -10, y1 - 6, 50, y1 - 6);
    for (float x : {-10.0f, 19.0f, 48.0f}) fill(BLUE, x, y1 - 4, 3, 3);
    OLD_OGL_string(BLUE, -67, y1 - 10, names[c], 99, OLD_CS_N);
  }
  // Slats have no request to compare with, so they stay yellow at any part setting and turn green
  // from 0.99 on.
  if (v.slatEQ && f.slat_rat > 0.01f) {
    const int col = f.slat_rat < 0.99f ? YELLOW : GREEN;
    fill(col, -63, 45, 54, 3), fill(col, 4, 45, 54, 3);
  }
  // Flap colour follows the request instead: a half setting that has been reached is green, and
  // yellow means the flaps are more than 0.01 away from it.
  if (v.flapEQ && f.flap_rat > 0.01f) {
    const int col = std::fabs(f.flap_rat - f.flap_rqst) > 0.01f ? YELLOW : GREEN;
    fill(col, -50, 29, 44, 5), fill(col, 1, 29, 44, 5);
  }
  if (v.sbrkEQ && f.sbrk_rat > 0.01f) fill(GREEN, -50, 38, 16, 3), fill(GREEN, 29, 38, 16, 3);
  // Inputs of -1 to 1 span -10 to 50, the length of the scale lines. Each pointer sits 9 below its
  // scale's y1 of 15, -7 or -29.
  pointer(20 + 30 * f.FC_roll, 6);
  pointer(20 + 30 * f.FC_hdng, -16);
  pointer(20 + 30 * f.FC_ptch, -38);
}

void hydraulics_page()
{
  for (int r = 0; r < 2; ++r) {
    const float y1 = 12.0f - 18.0f * static_cast<float>(r);
    line(WHITE, -70, y1 - 2, 70, y1 - 2);
    line(WHITE, -70, y1, 70, y1);
    const struct {
      int colour;
      float x1, x2;
    } bands[] = {{RED, 8, 68}, {YELLOW, 23, 63}, {GREEN, 38, 58}};
    // The bands overlap, so they must be drawn widest first. Red stays visible at 8 to 23 and 63
    // to 68, yellow at 23 to 38 and 58 to 63, and green in the middle.
    for (const auto& b : bands) line(b.colour, b.x1, y1 - 4, b.x2, y1 - 4), line(b.colour, b.x1, y1 - 6, b.x2, y1 - 6);
  }
  const int n = engines();
  const float* n1 = flt[0].ENGN_N1_;
  // Both pumps count as running unless an engine says otherwise, so an aircraft with no engines,
  // or whose first engine is of type 6 or 7, shows both in grey.
  bool pump1 = true, pump2 = true;
  const bool rocket = veh[0].engn_type[0] == 6 || veh[0].engn_type[0] == 7;
  if (n >= 1 && !rocket) {
    pump1 = n1[0] > 10.0f;
    // With one engine the second pump follows the first; with more, it follows the second engine.
    pump2 = n >= 2 ? n1[1] > 10.0f : pump1;
  }
  text(pump1 ? DARK_GREY : RED, -68, 40, "HYDRAULIC PUMP 1");
  text(pump2 ? DARK_GREY : RED, -68, 30, "HYDRAULIC PUMP 2");
  text(rel.RAT_on ? YELLOW : DARK_GREY, -68, 20, "RAM AIR TURBINE ON");
  // One hydraulic ratio drives both pointers, each 12 below its scale's y1; a ratio of 0.75 puts
  // them at 48.75, in the green.
  pointer(9 + 53 * rel.hyd_rat, 0);
  pointer(9 + 53 * rel.hyd_rat, -18);
}

void failures_page()
{
  const veh_struct& v = veh[0];
  float y = 58.0f;
  // A row is red if either slot has failed. A second slot of -1 means there is none, and the test
  // for it must come first to keep -1 from being used as an index. The step in y happens inside,
  // so a skipped row leaves no gap.
  auto item = [&](float x, const char* label, int s1, int s2) {
    y -= 10.0f;
    text(failed(s1) || (s2 >= 0 && failed(s2)) ? RED : DARK_GREY, x, y, label);
  };
  item(-68, "AILERONS", 17, 18);
  item(-68, "ELEVATORS", 19, 20);
  item(-68, "RUDDERS", 21, 22);
  item(-68, "L FLAP", 26, -1);
  item(-68, "R FLAP", 27, -1);
  item(-68, "SLATS", 30, -1);
  if (!v.is_skid_gear) item(-68, "NOSE GEAR", 32, -1), item(-68, "LEFT GEAR", 33, -1), item(-68, "RIGHT GEAR", 34, -1);
  item(-68, "ANTI-ICE", 42, -1);
  if (v.ff_hydraulic) item(-68, "HYD SYSTEM", 45, -1);
  item(-68, "S.A.S.", 46, -1);
  // Back to the top for the second column.
  y = 58.0f;
  // Four engines in three groups make twelve rows, ending at -62, the same depth as a full first
  // column.
  const int n = std::min(engines(), 4);
  const struct {
    const char* stem;
    int slot;
  } groups[] = {{"ENGINE #", 54}, {"OIL PRES #", 102}, {"REVERSE #", 78}};
  for (const auto& g : groups)
    for (int k = 0; k < n; ++k) {
      char label[16];
      std::snprintf(label, sizeof label, "%s%d", g.stem, k + 1);
      item(2, label, g.slot + k, -1);
    }
}

}  // namespace

void OLD_update_ECAM_mode()
{
  if (!powered()) return;
  const int page = ins_type - MODE_FIRST;
  // The click is handled before the lamp is tested, so the chosen page's button lights in the same
  // drawing. All displays and buttons share nav.mode_ecam and so change together.
  if (OLD_but_mouse_region(-10, -10, 10, 10, 0)) nav.mode_ecam = page;
  if (nav.mode_ecam == page) OLD_plot_INS_handle(0, 0, 0);
}

void OLD_update_ECAM_display()
{
  // Without bus power the page boxes ignore clicks too, since they are tested further down.
  if (!powered()) return;
  const int style = ins_type;
  if (style >= ECAM_rcplin && style <= ECAM_trbrnd) {
    for (int p = 0; p < 5; ++p) {
      // The boxes are 20 wide with gaps of 10, from -70 to -50 for page 0 up to 50 to 70 for page
      // 4.
      const float x = -70.0f + 30.0f * static_cast<float>(p);
      if (OLD_but_mouse_region(x, -80, x + 20, -60, 0)) nav.mode_ecam = p;
    }
    // Raises the page for the styles with boxes. It must follow the loop, which tests the boxes at
    // the unraised position.
    mnw.win_y += 15.0f;
  }
  // This style gives the same five page numbers its own contents, so it leaves before the standard
  // pages.
  if (style == ECAM_dorada_OLD) return text_pages();
  switch (nav.mode_ecam) {
    case 0: engine_page(style); break;
    case 1: fuel_page(); break;
    case 2: controls_page(); break;
    case 3: hydraulics_page(); break;
    case 4: failures_page(); break;
    default: break;
  }
}
