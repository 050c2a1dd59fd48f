// The instrument spec files: where the strips, drum runs, pivots, travel
// ends and card centres of the artwork lie, read by the panel handlers when
// the aircraft loads. The numbers come from the same table and geometry the
// drawing uses, so each file describes the picture beside it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cg.h"
#include "cg_efis_art.h"
#include "cg_hud_art.h"
#include "cg_instruments.h"

namespace {

constexpr int TAPE_MARGIN = 80;  // rows above and below the reference run: the widest window's half height
constexpr int TAPE_SPAN = 240;   // rows between the two reference values

bool is_horizon(int c)
{
  for (int h : {520, 90, 521, 460, 522, 448, 91, 92, 93, 523, 524, 166, 484, 532})
    if (c == h) return true;
  return false;
}

// The face's size: the background's smaller side, or for a display element
// without one the tallest frame it draws.
float face(const cg_ins_art& a)
{
  if (a.w > 0 && a.h > 0) return static_cast<float>(std::min(a.w, a.h));
  int d = 0;
  // A drum counter's runs slide behind their rim: they are no part of the face.
  for (const cg_ins_layer& l : a.layer)
    if (l.kind != CG_FR_NONE && l.kind != CG_FR_DRUM) d = std::max(d, l.fh);
  return static_cast<float>(d);
}

// Custom numbers of a code, line by line.
std::vector<std::vector<double>> custom_lines(int code, int lines)
{
  const cg_ins_art a = CG_ins_art(code);
  const std::string h = a.handler;
  const double d = face(a), half_h = a.h > 0 ? a.h / 2.0 : d / 2.0;
  std::vector<std::vector<double>> out;
  auto add = [&](double x, double y) { out.push_back({x, y}); };
  if (h == "update_eng_asi") {
    // Adaptive dials: the needle centre, then the radii the run-time scale
    // puts its ticks and labels on (those of the painted dials).
    // The engine page's round gauges stand side by side, one an engine:
    // their ticks end at the needle's tip (a tick glyph's stroke reaches 0.9
    // of a number cell up from the cell's foot, which stands
    // CG_NUM_CELL_BELOW under the tick radius), and their labels stand at
    // half the tick radius, clear of the ticks.
    const bool page = code >= 196 && code <= 205;
    const double tick = page ? d / 2 - (0.9 * CG_NUM_CELL_H - CG_NUM_CELL_BELOW) : d / 2 * 0.86;
    add(0, 0);
    add(tick, tick * (page ? 0.5 : 0.62));
  } else if (h == "update_econs" || (h == "update_flaps" && code >= 62 && code <= 64)) {
    // Lever travel: bottom and top of the quadrant slot, the knob's centre
    // kept inside it.
    const double end = a.h * 0.4 - 10;
    add(-end, end);
    if (lines > 1) add(end, -end);  // the actual-value scale: 1 at the top, 0 at the bottom
  } else if (code == 65) {
    add(a.scale.a1, a.scale.a0);  // full flaps, flaps up: where the painted scale puts them
  } else if (code == 453) {
    add(CG_scale_angle(a.scale, a.scale.lo), CG_scale_angle(a.scale, a.scale.hi));
  } else if (a.look == CG_LOOK_SQUARE) {
    float x, y, reach;
    CG_ins_square_pivot(a, &x, &y, &reach);
    add(x, y);
  } else if (h == "update_turn" || h == "update_needle") {
    add(d, -0.3 * d);  // the ball's arc radius and its lowest point
  } else if (h == "update_VOR") {
    add(0, -0.35 * d);  // course needle hinged below the centre
    if (lines > 1) add(0.35 * d, 0);  // glide-slope needle hinged on the right
  } else if (h == "update_EFIS_map") {
    add(0, 0);
    add(0, -0.35 * half_h * 2);  // the arc's centre near the lower edge
  } else if (h == "update_HSI") {
    // The card's centre in the rose and in the arc view. The classic faces
    // have one card and turn it about the face's centre in both; the glass
    // ones centre the arc low on the screen. The glass face with the
    // bearing read-outs (583) has no screen below its card to centre an arc
    // on: it draws its whole card in either view, about the face's centre,
    // so that the card stays on its face.
    const bool glass = code >= 119 && code <= 121;
    add(0, 0);
    add(0, glass ? -0.3 * d : 0);
    add(0.4 * d, 0);       // glide-slope pointer's distance and its zero
    add(0.1 * d, 0.075 * d);  // pixels per dot, course and glide slope
  } else if (code == 168 || code == 169 || code == 557) {
    add(0, code == 169 ? 0 : -0.25 * d);  // semicircles: the rose centre below the slot centre
    add(0, 0);
    add(0, 0);
    add(0.075 * d, 0.075 * d);
  } else if (code == 172) {
    add(CG_VVI_PIVOT_X, 0);  // the needle's pivot, and the director's marker turning about it
    add(CG_VVI_PIVOT_X, 0);
  } else if (code == 554) {
    add(0, CG_HUD_ROLL_PIVOT_Y);  // the head-up roll pointer above the boresight
  } else {
    // Square and round needle gauges, the twin fuel gauge and the
    // vertical-speed element: pivots at the face's centre.
    for (int i = 0; i < lines; i++) add(0, 0);
  }
  out.resize(lines, {0, 0});
  return out;
}

std::string number(double v)
{
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  std::string s = b;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

}  // namespace

const cg_spec_file cg_spec_files[CG_SPEC_FILES] = {
    {CG_SPEC_TAPE, 0, 89, "cockpit:standard six:airspeed:AOA_linear.txt", 1},
    {CG_SPEC_TAPE, 1, 87, "cockpit:standard six:airspeed:ASI_linear.txt", 1},
    {CG_SPEC_TAPE, 2, 330, "cockpit:supplement:gmeter_linear.txt", 1},
    {CG_SPEC_TAPE, 3, 88, "cockpit:standard six:airspeed:Mach_linear.txt", 1},
    {CG_SPEC_TAPE, 4, 335, "cockpit:standard six:altimeters:radioalt_linear.txt", 1},
    {CG_SPEC_TAPE, 5, 130, "cockpit:standard six:vertical speed:VVI_linear.txt", 1},
    {CG_SPEC_TAPE, 6, 94, "cockpit:standard six:altimeters:alt_GA.txt", 2},
    {CG_SPEC_TAPE, 7, 520, "cockpit:standard six:artificial horizons:horizon_GA_vac.txt", 1},
    {CG_SPEC_TAPE, 8, 90, "cockpit:standard six:artificial horizons:horizon_GA_vac_adjust.txt", 1},
    {CG_SPEC_TAPE, 9, 521, "cockpit:standard six:artificial horizons:horizon_GA_flag.txt", 1},
    {CG_SPEC_TAPE, 10, 460, "cockpit:standard six:artificial horizons:horizon_GA_flag_adjust.txt", 1},
    {CG_SPEC_TAPE, 11, 522, "cockpit:standard six:artificial horizons:horizon_GA_elec.txt", 1},
    {CG_SPEC_TAPE, 12, 448, "cockpit:standard six:artificial horizons:horizon_GA_elec_adjust.txt", 1},
    {CG_SPEC_TAPE, 13, 91, "cockpit:standard six:artificial horizons:horizon_glass_GA.txt", 1},
    {CG_SPEC_TAPE, 14, 92, "cockpit:standard six:artificial horizons:horizon_glass_BC.txt", 1},
    {CG_SPEC_TAPE, 15, 93, "cockpit:standard six:artificial horizons:horizon_glass_HM.txt", 1},
    {CG_SPEC_TAPE, 16, 523, "cockpit:standard six:artificial horizons:horizon_small.txt", 1},
    {CG_SPEC_TAPE, 17, 524, "cockpit:standard six:artificial horizons:horizon_small_adjust.txt", 1},
    {CG_SPEC_TAPE, 18, 166, "cockpit:EFIS:EFIS elements primary:el_horizon.txt", 1},
    {CG_SPEC_TAPE, 19, 484, "cockpit:EFIS:EFIS elements primary:el_horizon_CDI.txt", 1},
    {CG_SPEC_TAPE, 20, 532, "cockpit:standard six:artificial horizons:all_attitude.txt", 1},

    {CG_SPEC_SCROLL, 0, 100, "cockpit:standard six:altimeters:alt_linear.txt", 13},
    {CG_SPEC_SCROLL, 1, 97, "cockpit:standard six:altimeters:alt_GA_dig.txt", 13},
    {CG_SPEC_SCROLL, 2, 98, "cockpit:standard six:altimeters:alt_BC_dig.txt", 13},
    {CG_SPEC_SCROLL, 3, 99, "cockpit:standard six:altimeters:alt_HM_dig.txt", 13},
    {CG_SPEC_SCROLL, 4, 526, "cockpit:standard six:altimeters:alt_HM_small_dig.txt", 13},
    {CG_SPEC_SCROLL, 5, 137, "cockpit:standard six:altimeters:alt_ias_combo.txt", 13},
    {CG_SPEC_SCROLL, 6, 286, "cockpit:autopilot:autopilot select:ott_disp_SPD.txt", 4},
    {CG_SPEC_SCROLL, 7, 287, "cockpit:autopilot:autopilot select:ott_disp_HDG.txt", 3},
    {CG_SPEC_SCROLL, 8, 289, "cockpit:autopilot:autopilot select:ott_disp_VVI.txt", 4},
    {CG_SPEC_SCROLL, 9, 288, "cockpit:autopilot:autopilot select:ott_disp_ALT.txt", 3},
    {CG_SPEC_SCROLL, 10, 171, "cockpit:EFIS:EFIS elements primary:el_altitude.txt", 4},
    {CG_SPEC_SCROLL, 11, 170, "cockpit:EFIS:EFIS elements primary:el_airspeed.txt", 3},
    {CG_SPEC_SCROLL, 12, 556, "cockpit:HUD:HUD_altitude.txt", 4},
    {CG_SPEC_SCROLL, 13, 555, "cockpit:HUD:HUD_airspeed.txt", 3},
    {CG_SPEC_SCROLL, 14, 418, "cockpit:pressurization:set_alt.txt", 3},

    {CG_SPEC_CUSTOM, -1, 347, "cockpit:fuel:fuel_linear_GA.txt", 1},
    {CG_SPEC_CUSTOM, -1, 349, "cockpit:fuel:fuel_round_twin_GA.txt", 1},
    {CG_SPEC_CUSTOM, -1, 352, "cockpit:supplement:thermo_linear_C.txt", 1},
    {CG_SPEC_CUSTOM, -1, 353, "cockpit:supplement:thermo_linear_F.txt", 1},
    {CG_SPEC_CUSTOM, -1, 101, "cockpit:standard six:turn slip:turn.txt", 1},
    {CG_SPEC_CUSTOM, -1, 102, "cockpit:standard six:turn slip:needle.txt", 1},
    {CG_SPEC_CUSTOM, -1, 554, "cockpit:HUD:HUD_horizon.txt", 1},
    {CG_SPEC_CUSTOM, -1, 47, "cockpit:handles:han_thro_vernier.txt", 1},
    {CG_SPEC_CUSTOM, -1, 48, "cockpit:handles:han_thro_linear.txt", 1},
    {CG_SPEC_CUSTOM, -1, 49, "cockpit:handles:han_prop_vernier.txt", 1},
    {CG_SPEC_CUSTOM, -1, 50, "cockpit:handles:han_prop_linear.txt", 1},
    {CG_SPEC_CUSTOM, -1, 51, "cockpit:handles:han_mixture_vernier.txt", 1},
    {CG_SPEC_CUSTOM, -1, 52, "cockpit:handles:han_mixture_linear.txt", 1},
    {CG_SPEC_CUSTOM, -1, 53, "cockpit:handles:han_cheat_vernier.txt", 1},
    {CG_SPEC_CUSTOM, -1, 54, "cockpit:handles:han_cheat_linear.txt", 1},
    {CG_SPEC_CUSTOM, -1, 55, "cockpit:handles:han_cowlflaps.txt", 1},
    {CG_SPEC_CUSTOM, -1, 56, "cockpit:handles:han_sbrake1.txt", 1},
    {CG_SPEC_CUSTOM, -1, 57, "cockpit:handles:han_sbrake2.txt", 1},
    {CG_SPEC_CUSTOM, -1, 60, "cockpit:handles:han_collective.txt", 1},
    {CG_SPEC_CUSTOM, -1, 61, "cockpit:handles:han_displacement.txt", 1},
    {CG_SPEC_CUSTOM, -1, 62, "cockpit:flaps:han_flap_GA.txt", 1},
    {CG_SPEC_CUSTOM, -1, 63, "cockpit:flaps:han_flap_BC.txt", 1},
    {CG_SPEC_CUSTOM, -1, 64, "cockpit:flaps:han_flap_HM.txt", 1},
    {CG_SPEC_CUSTOM, -1, 65, "cockpit:flaps:indicate_flap_linear.txt", 1},
    {CG_SPEC_CUSTOM, -1, 453, "cockpit:flaps:indicate_flap_round.txt", 1},
    {CG_SPEC_CUSTOM, -1, 544, "cockpit:nav displays:VORs:VOR_1_OBS_wiper_LOC.txt", 1},
    {CG_SPEC_CUSTOM, -1, 545, "cockpit:nav displays:VORs:VOR_2_OBS_wiper_LOC.txt", 1},
    {CG_SPEC_CUSTOM, -1, 585, "cockpit:engine:engine supplement:sqr_gen_amps.txt", 1},
    {CG_SPEC_CUSTOM, -1, 328, "cockpit:engine:engine supplement:sqr_batt_amps.txt", 1},
    {CG_SPEC_CUSTOM, -1, 412, "cockpit:engine:engine supplement:sqr_batt_volt.txt", 1},
    {CG_SPEC_CUSTOM, -1, 325, "cockpit:engine:engine supplement:sqr_oil_quan.txt", 1},
    {CG_SPEC_CUSTOM, -1, 326, "cockpit:engine:engine supplement:sqr_oil_press.txt", 1},
    {CG_SPEC_CUSTOM, -1, 327, "cockpit:engine:engine supplement:sqr_oil_temp.txt", 1},
    {CG_SPEC_CUSTOM, -1, 324, "cockpit:engine:engine supplement:sqr_EGT.txt", 1},
    {CG_SPEC_CUSTOM, -1, 606, "cockpit:engine:engine supplement:sqr_CHT.txt", 1},

    {CG_SPEC_CUSTOM, -1, 172, "cockpit:EFIS:EFIS elements primary:el_vvi_vert.txt", 2},
    {CG_SPEC_CUSTOM, -1, 584, "cockpit:EFIS:EFIS elements primary:el_vvi_adaptive.txt", 2},
    {CG_SPEC_CUSTOM, -1, 58, "cockpit:handles:han_sweep.txt", 2},
    {CG_SPEC_CUSTOM, -1, 59, "cockpit:handles:han_vect.txt", 2},
    {CG_SPEC_CUSTOM, -1, 458, "cockpit:handles:han_incidence.txt", 2},
    {CG_SPEC_CUSTOM, -1, 185, "cockpit:EFIS:EFIS maps:map_t_GA.txt", 2},
    {CG_SPEC_CUSTOM, -1, 186, "cockpit:EFIS:EFIS maps:map_t_BC.txt", 2},
    {CG_SPEC_CUSTOM, -1, 187, "cockpit:EFIS:EFIS maps:map_t_HM.txt", 2},
    {CG_SPEC_CUSTOM, -1, 371, "cockpit:EFIS:EFIS maps:map_s_GA.txt", 2},
    {CG_SPEC_CUSTOM, -1, 372, "cockpit:EFIS:EFIS maps:map_s_BC.txt", 2},
    {CG_SPEC_CUSTOM, -1, 373, "cockpit:EFIS:EFIS maps:map_s_HM.txt", 2},
    {CG_SPEC_CUSTOM, -1, 482, "cockpit:nav displays:VORs:VOR_1_OBS_wiper.txt", 2},
    {CG_SPEC_CUSTOM, -1, 483, "cockpit:nav displays:VORs:VOR_2_OBS_wiper.txt", 2},
    {CG_SPEC_CUSTOM, -1, 80, "cockpit:standard six:airspeed:asi_adap_GA.txt", 2},
    {CG_SPEC_CUSTOM, -1, 81, "cockpit:standard six:airspeed:asi_adap_GA_dig.txt", 2},
    {CG_SPEC_CUSTOM, -1, 82, "cockpit:standard six:airspeed:asi_adap_BC.txt", 2},
    {CG_SPEC_CUSTOM, -1, 83, "cockpit:standard six:airspeed:asi_adap_BC_dig.txt", 2},
    {CG_SPEC_CUSTOM, -1, 84, "cockpit:standard six:airspeed:asi_adap_HM.txt", 2},
    {CG_SPEC_CUSTOM, -1, 85, "cockpit:standard six:airspeed:asi_adap_HM_dig.txt", 2},
    {CG_SPEC_CUSTOM, -1, 86, "cockpit:standard six:airspeed:Mach_round.txt", 2},
    {CG_SPEC_CUSTOM, -1, 440, "cockpit:standard six:vertical speed:VVI_adap.txt", 2},
    {CG_SPEC_CUSTOM, -1, 608, "cockpit:engine:engine round:engine_CHT_EGT.txt", 2},
    {CG_SPEC_CUSTOM, -1, 310, "cockpit:engine:engine round:engine_CHT.txt", 2},
    {CG_SPEC_CUSTOM, -1, 538, "cockpit:engine:engine round:engine_EGT.txt", 2},
    {CG_SPEC_CUSTOM, -1, 297, "cockpit:engine:engine round:engine_epr.txt", 2},
    {CG_SPEC_CUSTOM, -1, 299, "cockpit:engine:engine round:engine_ff.txt", 2},
    {CG_SPEC_CUSTOM, -1, 300, "cockpit:engine:engine round:engine_itt.txt", 2},
    {CG_SPEC_CUSTOM, -1, 296, "cockpit:engine:engine round:engine_mp.txt", 2},
    {CG_SPEC_CUSTOM, -1, 295, "cockpit:engine:engine round:engine_n1.txt", 2},
    {CG_SPEC_CUSTOM, -1, 539, "cockpit:engine:engine round:engine_n2.txt", 2},
    {CG_SPEC_CUSTOM, -1, 598, "cockpit:engine:engine round:engine_OILP.txt", 2},
    {CG_SPEC_CUSTOM, -1, 607, "cockpit:engine:engine round:engine_oilT_oilP.txt", 2},
    {CG_SPEC_CUSTOM, -1, 599, "cockpit:engine:engine round:engine_OILT.txt", 2},
    {CG_SPEC_CUSTOM, -1, 461, "cockpit:engine:engine round:engine_RPM_engine.txt", 2},
    {CG_SPEC_CUSTOM, -1, 294, "cockpit:engine:engine round:engine_RPM_prop.txt", 2},
    {CG_SPEC_CUSTOM, -1, 298, "cockpit:engine:engine round:engine_trq.txt", 2},
    {CG_SPEC_CUSTOM, -1, 542, "cockpit:engine:engine round dig:engine_dig_CHT.txt", 2},
    {CG_SPEC_CUSTOM, -1, 540, "cockpit:engine:engine round dig:engine_dig_EGT.txt", 2},
    {CG_SPEC_CUSTOM, -1, 304, "cockpit:engine:engine round dig:engine_dig_epr.txt", 2},
    {CG_SPEC_CUSTOM, -1, 306, "cockpit:engine:engine round dig:engine_dig_ff.txt", 2},
    {CG_SPEC_CUSTOM, -1, 307, "cockpit:engine:engine round dig:engine_dig_itt.txt", 2},
    {CG_SPEC_CUSTOM, -1, 303, "cockpit:engine:engine round dig:engine_dig_mp.txt", 2},
    {CG_SPEC_CUSTOM, -1, 302, "cockpit:engine:engine round dig:engine_dig_n1.txt", 2},
    {CG_SPEC_CUSTOM, -1, 541, "cockpit:engine:engine round dig:engine_dig_n2.txt", 2},
    {CG_SPEC_CUSTOM, -1, 462, "cockpit:engine:engine round dig:engine_dig_RPM_engine.txt", 2},
    {CG_SPEC_CUSTOM, -1, 301, "cockpit:engine:engine round dig:engine_dig_RPM_prop.txt", 2},
    {CG_SPEC_CUSTOM, -1, 305, "cockpit:engine:engine round dig:engine_dig_trq.txt", 2},
    {CG_SPEC_CUSTOM, -1, 205, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_EGT.txt", 2},
    {CG_SPEC_CUSTOM, -1, 201, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_epr.txt", 2},
    {CG_SPEC_CUSTOM, -1, 203, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_ff.txt", 2},
    {CG_SPEC_CUSTOM, -1, 204, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_itt.txt", 2},
    {CG_SPEC_CUSTOM, -1, 200, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_mp.txt", 2},
    {CG_SPEC_CUSTOM, -1, 198, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_n1.txt", 2},
    {CG_SPEC_CUSTOM, -1, 199, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_n2.txt", 2},
    {CG_SPEC_CUSTOM, -1, 197, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_RPM_engine.txt", 2},
    {CG_SPEC_CUSTOM, -1, 196, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_RPM_prop.txt", 2},
    {CG_SPEC_CUSTOM, -1, 202, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_trq.txt", 2},
    {CG_SPEC_CUSTOM, -1, 322, "cockpit:engine:round_helo.txt", 2},
    {CG_SPEC_CUSTOM, -1, 323, "cockpit:engine:round_gyro.txt", 2},

    {CG_SPEC_CUSTOM, -1, 110, "cockpit:standard six:HSIs:HSI_1_GA.txt", 4},
    {CG_SPEC_CUSTOM, -1, 111, "cockpit:standard six:HSIs:HSI_1_BC.txt", 4},
    {CG_SPEC_CUSTOM, -1, 112, "cockpit:standard six:HSIs:HSI_1_HM.txt", 4},
    {CG_SPEC_CUSTOM, -1, 113, "cockpit:standard six:HSIs:HSI_2_GA.txt", 4},
    {CG_SPEC_CUSTOM, -1, 114, "cockpit:standard six:HSIs:HSI_2_BC.txt", 4},
    {CG_SPEC_CUSTOM, -1, 115, "cockpit:standard six:HSIs:HSI_2_HM.txt", 4},
    {CG_SPEC_CUSTOM, -1, 116, "cockpit:standard six:HSIs:HSI_12GPS_GA.txt", 4},
    {CG_SPEC_CUSTOM, -1, 117, "cockpit:standard six:HSIs:HSI_12GPS_BC.txt", 4},
    {CG_SPEC_CUSTOM, -1, 118, "cockpit:standard six:HSIs:HSI_12GPS_HM.txt", 4},
    {CG_SPEC_CUSTOM, -1, 119, "cockpit:standard six:HSIs:HSI_glass_GA.txt", 4},
    {CG_SPEC_CUSTOM, -1, 120, "cockpit:standard six:HSIs:HSI_glass_BC.txt", 4},
    {CG_SPEC_CUSTOM, -1, 121, "cockpit:standard six:HSIs:HSI_glass_HM.txt", 4},
    {CG_SPEC_CUSTOM, -1, 583, "cockpit:standard six:HSIs:HSI_glass_Sandel.txt", 4},
    {CG_SPEC_CUSTOM, -1, 169, "cockpit:EFIS:EFIS elements primary:el_HSI_full_circle.txt", 4},
    {CG_SPEC_CUSTOM, -1, 168, "cockpit:EFIS:EFIS elements primary:el_HSI_semi_circle.txt", 4},
    {CG_SPEC_CUSTOM, -1, 557, "cockpit:HUD:HUD_HSI_round.txt", 4},
};

bool CG_ins_tape(int code, int line, cg_tape_geom* g)
{
  *g = {};
  if (is_horizon(code)) {
    // The horizon card: twice as high as the face, the horizon across its
    // middle and 20 degrees of pitch a quarter of its height.
    const int d = code == 523 || code == 524 ? 120 : 160;
    g->fw = d, g->fh = 2 * d;
    g->v_bot = -20, g->v_top = 20;
    g->t_bot = d * 0.5f, g->t_top = d * 1.5f;
    g->major = 10, g->minor = 5;
    return line == 0;
  }
  struct strip {
    int code, line;
    float v_bot, v_top, major, minor, label_div;
  };
  static const strip kStrips[] = {
      {89, 0, -5, 25, 5, 1, 1},         {87, 0, 0, 200, 20, 10, 1},       {330, 0, -2, 6, 1, 0.5f, 1},
      {88, 0, 0, 1, 0.1f, 0.05f, 1},    {335, 0, 0, 2500, 500, 100, 100}, {130, 0, -2000, 2000, 500, 250, 100},
      {94, 0, 950, 1050, 10, 2, 1},     {94, 1, 28, 31, 0.5f, 0.1f, 1},
  };
  for (const strip& s : kStrips) {
    if (s.code != code || s.line != line) continue;
    g->v_bot = s.v_bot, g->v_top = s.v_top, g->major = s.major, g->minor = s.minor, g->label_div = s.label_div;
    g->fw = code == 94 ? 24 : 40;  // the altimeter's strips fit its pressure windows
    g->fh = TAPE_SPAN + 2 * TAPE_MARGIN;
    g->t_bot = TAPE_MARGIN, g->t_top = TAPE_MARGIN + TAPE_SPAN;
    if (code == 94) g->misc = (line == 0 ? -CG_BARO_WINDOW_X : CG_BARO_WINDOW_X) * 160;
    return true;
  }
  return false;
}

int CG_ins_drum_columns(int code)
{
  switch (code) {
    case 100: case 97: case 98: case 99: case 526: case 137: return 4;
    case 286: case 289: case 171: case 556: return 4;
    case 287: case 288: case 170: case 555: case 418: return 3;
    default: return 0;
  }
}

std::vector<std::vector<double>> CG_spec_lines(const cg_spec_file& f)
{
  std::vector<std::vector<double>> out;
  if (f.kind == CG_SPEC_TAPE) {
    for (int line = 0; line < f.lines; line++) {
      cg_tape_geom g;
      CG_ins_tape(f.code, line, &g);
      out.push_back({g.t_bot, g.t_top, g.v_bot, g.v_top});
      if (f.code == 94) out.back().push_back(g.misc);
    }
    return out;
  }
  if (f.kind == CG_SPEC_SCROLL) {
    // Drum j of a counter is column j of the layer; the three windows of
    // the altimeters (rows 0-3, 4-7, 8-11) share the columns. Row 12 of the
    // combined altimeter is its airspeed strip, the column after the drums.
    const cg_ins_art a = CG_ins_art(f.code);
    const cg_ins_layer& l = a.layer[0];
    const int drums = CG_ins_drum_columns(f.code);
    for (int r = 0; r < f.lines; r++) {
      const int j = r == 12 ? (f.code == 137 ? drums : 0) : r % drums;
      out.push_back({static_cast<double>(j * l.fw), static_cast<double>((j + 1) * l.fw), 0.0,
                     static_cast<double>(l.fh)});
    }
    // The glass and head-up tapes: tick spacing, big tick and number moduli,
    // pixels per unit.
    if (f.code == 171) out.insert(out.end(), {{100}, {500}, {500}, {0.2}});
    if (f.code == 170) out.insert(out.end(), {{5}, {10}, {20}, {3}});
    if (f.code == 556) out.insert(out.end(), {{100}, {500}, {500}, {0.15}});
    if (f.code == 555) out.insert(out.end(), {{5}, {10}, {10}, {2.5}});
    return out;
  }
  return custom_lines(f.code, f.lines);
}

std::string CG_spec_text(const cg_spec_file& f)
{
  const char* name = std::strrchr(f.path, ':') + 1;
  std::string t = "I\n" + std::to_string(CG_SPEC_VERSION) + " version\n" + name + "\n";
  for (const std::vector<double>& line : CG_spec_lines(f)) {
    for (size_t i = 0; i < line.size(); i++) t += (i ? " " : "") + number(line[i]);
    t += "\n";
  }
  return t;
}

int CG_write_specs(const std::string& bitmaps, std::string* err)
{
  for (const cg_spec_file& f : cg_spec_files) {
    std::string rel = f.path;
    std::replace(rel.begin(), rel.end(), ':', '/');
    const std::string path = bitmaps + "/" + rel;
    if (!CG_make_parent(path, err) || !ART_write_file(path, CG_spec_text(f), err)) return 0;
  }
  return 1;
}
