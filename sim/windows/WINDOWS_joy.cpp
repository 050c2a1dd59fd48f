// The joystick and equipment window. Positions are design units from the
// window's lower-left corner.
#include "WINDOWS_joy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_HARDWARE.h"
#include "HL_TYPES.h"
#include "Hl_JOY.h"

namespace {

constexpr float TAB_ROOM = 34;
constexpr int COL_CAL = 40, COL_SLIDER = 44;
constexpr int PANEL_LOWER = 15, PANEL_UPPER = 13;
constexpr float NULL_ZONE_MAX = 0.2f;
constexpr int TEXT_TABS[3] = {374, 375, 376};
constexpr int TEXT_SENSITIVITY = 403;

// The axes of mnw.axis the bars show.
enum {
  // The gaps in the numbering matter: AX_THRO_1, AX_PROP_1 and AX_MIXT_1 each start a run of four
  // entries, 15..18, 19..22 and 23..26, reached by adding 0..3. Pitch, roll and yaw must stay
  // consecutive, as JOYW_follow_null_zones adds 0..2 to AX_PITCH.
  AX_PITCH = 1, AX_ROLL = 2, AX_YAW = 3, AX_THRO = 4, AX_COLL = 5, AX_LBRK = 6, AX_RBRK = 7, AX_PROP = 8,
  AX_MIXT = 9, AX_HEAT = 10, AX_VECT = 11, AX_SWEEP = 12, AX_SBRK = 13, AX_DISP = 14, AX_THRO_1 = 15,
  AX_PROP_1 = 19, AX_MIXT_1 = 23
};

void sliders()
{
  static constexpr float Y[3] = {620, 580, 540};
  static constexpr int POWER_TEXT[3] = {164, 165, 166}, DAMP_TEXT[3] = {163, 117, 198};
  for (int k = 0; k < 3; ++k) {
    BTN_horz_slider(30, Y[k], 160, COL_SLIDER, 0, 1, &mnw.joy_power_rat[k], 1, stl.text[POWER_TEXT[k]], "");
    // Shown as the stability left to the aircraft: more augmentation to the left.
    mnw.damp_rat[k] = 1.0f - mnw.damp_rat[k];
    BTN_horz_slider(330, Y[k], 160, COL_SLIDER, 0, 1, &mnw.damp_rat[k], 1, stl.text[DAMP_TEXT[k]], "");
    // Turns the slider's value back into the stored one: a stored 0.25 is shown as 0.75, and
    // moving it to 0.9 stores 0.1. Without this second flip the setting would change sides every
    // frame.
    mnw.damp_rat[k] = 1.0f - mnw.damp_rat[k];
  }
}

void bar(float x, int axis, const char* label)
{
  util_cal_scale(2, x, 284, 0, mnw.axis[axis], label);
}

void bars()
{
  float x = 56;
  bar(x, AX_LBRK, "l-brk");
  x = 196;
  bar(x, AX_RBRK, "r-brk");
  // Holds x by reference, so each bar lands 30 units right of the last and the order of the calls
  // below is the order on screen. An extra_first of 0 means a single bar; otherwise four more
  // follow. Throttle thus fills 226 to 346 and the prop group starts at 376.
  const auto group = [&x](int first, int extra_first, const char* label) {
    bar(x += 30, first, label);
    for (int k = 0; k < 4 && extra_first; ++k) bar(x += 30, extra_first + k, label);
  };
  group(AX_THRO, AX_THRO_1, "thro");
  group(AX_PROP, AX_PROP_1, "prop");
  group(AX_COLL, 0, "coll");
  group(AX_MIXT, AX_MIXT_1, "mixt");
  group(AX_HEAT, 0, "heat");
  group(AX_VECT, 0, "vect");
  group(AX_SWEEP, 0, "swee");
  group(AX_SBRK, 0, "sbrk");
  group(AX_DISP, 0, "disp");
}

void centring_tab()
{
  float x2 = 0, y2 = 0;
  BTN_subwin(TAB_ROOM, PANEL_LOWER, -1, -1, -1, 216, "", &x2, &y2);
  BTN_subwin(TAB_ROOM, PANEL_LOWER, -1, y2, -1, 170, stl.text[TEXT_SENSITIVITY], &x2, &y2);
  BTN_subwin(TAB_ROOM, PANEL_UPPER, -1, y2, -1, -1, stl.text[TEXT_SENSITIVITY], &x2, &y2);
  sliders();
  BTN_bool(800, 660, &stg.auto_coord_helos, stl.text[162], 0);
  // Runs before JOYW_console_axes, so in this frame the zones follow the axis values as they stood
  // before that call overwrites them. The drawing below comes after both and shows the console's
  // values.
  JOYW_follow_null_zones();
  JOYW_console_axes();
  // The box is roll across and pitch up, while joy_null_rat is ordered pitch, roll, yaw; hence
  // index 1 goes in as the width and 0 as the height.
  util_cal_scale(0, 126, 334, mnw.joy_null_rat[1], mnw.joy_null_rat[0], "");
  util_cal_scale(1, 126, 264, mnw.joy_null_rat[2], 0, " ailn-elev-rudd");
  // A dot 3 units wide, centred by the - 1. Roll 0.5 puts its centre at 126 + 25 = 151; pitch is
  // subtracted, so a positive pitch moves it down.
  OGL_framerect(COL_CAL, 1, 126 + 50 * mnw.axis[AX_ROLL] - 1, 334 - 50 * mnw.axis[AX_PITCH] - 1, 3, 3);
  OGL_framerect(COL_CAL, 1, 126 + 50 * mnw.axis[AX_YAW] - 1, 263, 3, 3);
  bars();
  OGL_string(COL_CAL, 20, 210, stl.text[mnw.framerateOK ? 279 : 280], 300, CHARSET_PROPORTIONAL);
}

void equipment_tab()
{
  float x2 = 0, y2 = 0;
  BTN_subwin(TAB_ROOM, PANEL_UPPER, -1, -1, 480, -1, "", &x2, &y2);
  BTN_subwin(TAB_ROOM, PANEL_UPPER, x2, -1, -1, -1, "", &x2, &y2);
  // Closed before the switches and opened after them, once a second, so a
  // changed unit or port takes effect within a second.
  if (mnw.puff1) close_hardware_out(0);
  const struct {
    int* var;
    float y;
    int text;
  } boxes[] = {{&mnw.eq_FLcollec, 660, 150},     {&mnw.eq_FLradios, 630, 151},      {&mnw.eq_FLthroquad, 600, 152},
               {&mnw.eq_VRFseat, 570, 153},      {&mnw.eq_rcjoy, 540, 155},         {&mnw.eq_eDimensional, 510, 156},
               {&mnw.eq_pfc_yoke, 472, 160},     {&mnw.eq_pfc_pedals, 434, 161},    {&mnw.eq_pfc_centercon, 396, 13},
               {&mnw.eq_pfc_switches, 358, 612}, {&mnw.eq_pfc_brake_tog, 320, 12}};
  for (const auto& b : boxes) BTN_bool(160, b.y, b.var, stl.text[b.text], 0);
  // The port list stands clear of the centre console's label.
  BTN_textlist(280, 396, &net.ser_com, stl.text[167], stl.text[168]);
  BTN_textlist(160, 282, &mnw.eq_pfc_throt, stl.text[159], stl.text[157]);
  // Set again in each frame this tab is drawn, so while the console pedals are on, the pedal type
  // stays the one with brakes.
  if (mnw.eq_pfc_pedals) {
    mnw.eq_ped_nobrk = 0;
    mnw.eq_ped_wibrk = 1;
  }
  // Each field's label on its right ends before the next field.
  BTN_int_range(120, 85, &ren.elum_renders, 1, 0, 4, stl.text[621]);
  BTN_int_range(240, 85, &ren.elum_dx, 4, 1, 1024, stl.text[622]);
  BTN_int_range(355, 85, &ren.elum_dy, 4, 1, 1024, stl.text[623]);
  BTN_flt_range(150, 35, &ren.elum_ref_psi, 3, 0, -180, 180, stl.text[624]);
  BTN_flt_range(200, 35, &ren.elum_ref_the, 3, 0, -180, 180, "");
  BTN_flt_range(250, 35, &ren.elum_ref_phi, 3, 0, -180, 180, stl.text[625]);
  if (mnw.puff1) init_hardware_out();
}

}  // namespace

// A peak follower for pitch, roll and yaw: each zone shrinks by the fraction prd_UI per call and
// jumps up to the deflection when that is larger. With prd_UI 0.02 a zone of 0.10 falls to 0.098;
// a deflection of 0.15 then lifts it to 0.15, and one of 0.6 only to the cap of 0.2.
void JOYW_follow_null_zones()
{
  for (int k = 0; k < 3; ++k) {
    float& nul = mnw.joy_null_rat[k];
    nul *= 1.0f - mnw.prd_UI;
    const float a = std::fabs(mnw.axis[AX_PITCH + k]);
    if (a > nul) nul = std::min(a, NULL_ZONE_MAX);
  }
}

// Overwrites entries of mnw.axis with what the console units report, for the units switched on;
// the other entries keep their values.
void JOYW_console_axes()
{
  if (mnw.eq_pfc_yoke) {
    mnw.axis[AX_PITCH] = mnw.YK_ptch;
    mnw.axis[AX_ROLL] = mnw.YK_roll;
    mnw.axis[AX_YAW] = mnw.YK_hdng;
  }
  if (mnw.eq_pfc_pedals) {
    mnw.axis[AX_LBRK] = flt[0].l_brake_add;
    mnw.axis[AX_RBRK] = flt[0].r_brake_add;
  }
  if (!mnw.eq_pfc_throt) return;
  const veh_struct& v = veh[0];
  const float green = v.RSC_mingreen_PROP, red = v.RSC_redline_PROP;
  for (int k = 0; k < 4; ++k) {
    // A maximum of 0 would divide by zero, so the bar is left empty.
    mnw.axis[AX_THRO_1 + k] = v.throt_max_FWD != 0.0f ? flt[0].CONT_thro_ref[k] / v.throt_max_FWD : 0.0f;
    // Places the prop speed between the low green and the redline: with 100 and 250, a speed of
    // 220 gives 120 / 150 = 0.8. Equal limits give no span to divide by, so the bar stands at
    // half. Speeds outside the limits give values below 0 or above 1.
    mnw.axis[AX_PROP_1 + k] = red == green ? 0.5f : (flt[0].CONT_prop_rsc[k] - green) / (red - green);
    mnw.axis[AX_MIXT_1 + k] = flt[0].CONT_mixt[k];
  }
  mnw.axis[AX_HEAT] = flt[0].CONT_heat[0];
}

// Type 0 is a box and type 1 a level strip, both centred on (x, y) and filled outward from the
// centre; type 2 is an upright bar filled from y upward. Type 1 ignores raty and type 2 ignores
// ratx. Full scale is 100 units, so a ratx of 0.2 in type 0 fills from x - 10 to x + 10.
void util_cal_scale(int cal_type, float x, float y, float ratx, float raty, std::string label)
{
  if (cal_type == 0) {
    OGL_framerect(COL_CAL, 1, x - 51, y - 51, 101, 101);
    OGL_fillrect(COL_CAL, 0.4f, x - 50 * ratx, y - 50 * raty, 100 * ratx, 100 * raty);
  } else if (cal_type == 1) {
    OGL_framerect(COL_CAL, 1, x - 51, y - 11, 101, 21);
    OGL_fillrect(COL_CAL, 0.4f, x - 50 * ratx, y - 10, 100 * ratx, 20);
  } else {
    OGL_framerect(COL_CAL, 1, x - 11, y - 1, 21, 101);
    OGL_fillrect(COL_CAL, 0.4f, x - 10, y, 20, 100 * raty);
  }
  if (!label.empty())
    OGL_string(COL_CAL, x - str_dx(label) * 0.5f, y - (cal_type == 1 ? 20 : 10), label, TEXT_NO_WRAP,
               CHARSET_PROPORTIONAL);
}

void manage_joy()
{
  BTN_fillwin(1, 1);
  std::string tabs[3];
  for (int t = 0; t < 3; ++t) tabs[t] = stl.text[TEXT_TABS[t]];
  // Comes before the tests of joyW_tab, as it takes that variable by address and can change the
  // tab to draw.
  BTN_tab_row(0, &stg.joyW_tab, tabs, 3);
  if (stg.joyW_tab == JOYW_TAB_ASSIGN) JOY_assign_axis();
  if (stg.joyW_tab == JOYW_TAB_CENTRING) centring_tab();
  if (stg.joyW_tab == JOYW_TAB_EQUIPMENT) equipment_tab();
}
