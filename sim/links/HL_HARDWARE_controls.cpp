// The console's flight controls: quadrant levers, yoke and pedal axes, yoke
// buttons and trim switch, toe brakes. The first half of the decoder; the
// switch panel's half follows in the same call.
#include <algorithm>
#include <cstring>

#include "HL_HARDWARE_local.h"
#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "Hl_MNW.h"
#include "PROPEL.h"

// Turns one code and operand pair into flight-control state. UTIL_cirrus_bytes stores the operand
// in flt_dat under the axis its code names and flags that axis in got; the yoke, toe-brake,
// quadrant and panel decoders then run in that order for the units that are fitted. Yoke and pedal
// axes stay raw in flt_dat, while quadrant() overwrites levers 0 to 5 with values from 0 to 1. The
// trim flags and prev_time carry over between calls, because a held trim switch moves the trim as
// further bytes arrive.
float flt_dat[HW_AXES];

namespace {

constexpr int AX_ROLL = 6, AX_YAW = 8;  // 7: pitch
constexpr int WIN_JOYSTICK = 14, TAB_CONSOLE = 1;
constexpr int KEY_OTTO_OFF_SLOT = 9;
constexpr int KEY_USE_LIST = 2;  // a command of the key table, as if its key were typed
constexpr int PROP_MODE_NORMAL = 1, PROP_MODE_REVERSE = 3;
constexpr int FAIL_REVERSER_FIRST = 78;
constexpr float TRIM_RATE = 0.05f;  // trim travel per second at speed ratio 1

int trimming_dn = 0, trimming_up = 0;
float prev_time = 0.0f;  // mnw.totl_time at the last call: the trim rate

// Message code of each axis, by axis number.
constexpr uchar AXIS_CODE[HW_AXES] = {0x85, 0x89, 0x84, 0x88, 0x83, 0x87, 0x80, 0x81, 0x82};

// Yoke-button operand -> joystick button number.
int yoke_button(uchar operand)
{
  // The position in this table is the button number: operand 10 gives button 0, operand 3 gives
  // button 5. An unlisted operand such as 4 gives -1, which the caller must reject before
  // indexing.
  static constexpr int OPERAND[9] = {10, 12, 11, 2, 0, 3, 1, 5, 7};
  for (int b = 0; b < 9; ++b)
    if (OPERAND[b] == operand) return b;
  return -1;
}

float propeller_from(float d)
{
  return veh[0].RSC_mingreen_PROP + d * (veh[0].RSC_redline_PROP - veh[0].RSC_mingreen_PROP);
}

void yoke(uchar code, uchar operand, const int* got)
{
  if (code == 0xD8) nav.mode_alt_ = 17;
  if (code == 0xC8) nav.mode_alt_ = 9;
  if (code == 0x9B) {
    const int b = yoke_button(operand);
    if (b >= 0) mnw.n_button_pressed[b] = 1;
  }
  if (code == 0xD0) trimming_dn = 1;
  if (code == 0xC0) trimming_dn = 0;
  if (code == 0xD1) trimming_up = 1;
  if (code == 0xC1) trimming_up = 0;
  // The time between decoded bytes varies, so the trim step is scaled by it: 0.1 s at a speed
  // ratio of 1 moves the trim by 0.005.
  const float dt = mnw.totl_time - prev_time;
  prev_time = mnw.totl_time;
  const float step = dt * TRIM_RATE * veh[0].elev_trim_speedrat;
  if (trimming_dn) flt[0].elev_trim -= step;
  if (trimming_up) flt[0].elev_trim += step;
  // Trimming by hand takes the autopilot off. With mode_fdir cleared this test fails for the
  // following bytes, so a held switch does not keep sending the key.
  if ((trimming_dn || trimming_up) && nav.mode_fdir > 0) {
    nav.mode_fdir = 0;
    app_hooks.handlekey(KEY_USE_LIST, static_cast<unsigned char>(mnw.key[KEY_OTTO_OFF_SLOT]));
  }
  float* const out[3] = {&mnw.YK_roll, &mnw.YK_ptch, &mnw.YK_hdng};
  const int driven[3] = {net.getting_roll, net.getting_ptch, net.getting_hdng};
  const int curve[3] = {1, 0, 2};
  for (int k = AX_ROLL; k <= AX_YAW; ++k) {
    const int a = k - AX_ROLL;
    if (!got[k] || driven[a]) continue;
    const float lo = mnw.PFC_thro_min[k], hi = mnw.PFC_thro_max[k];
    // The learned range maps to -1..1: with limits 0 and 200, raw 150 gives 0.5. Equal limits give
    // the centre instead of a division by zero.
    const float v = lo == hi ? 0.0f : std::clamp((flt_dat[k] - lo) * 2.0f / (hi - lo) - 1.0f, -1.0f, 1.0f);
    *out[a] = JOY_curve(v, curve[a]);
  }
}

void toe_brakes(uchar code, uchar operand)
{
  // The raw scale runs backwards: 110 or more is a released brake, 90 is half and 70 or less is
  // full.
  const float v = std::clamp((operand - 110.0f) * -0.025f, 0.0f, 1.0f);
  if (code == 0x86) flt[0].l_brake_add = v;
  if (code == 0x8A) flt[0].r_brake_add = v;
}

void layout_11(const int* got)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float* d = flt_dat;
  if (got[0]) f.sbrk_rqst = 1.0f - d[0];
  // An engine counts as in reverse when its throttle lever is below 0.1 and its reverse lever
  // below 0.9. The levers are mirrored: 1 and 2 serve engine 0, 4 and 3 serve engine 1.
  const bool rev0 = d[1] < 0.1f && d[2] < 0.9f;
  const bool rev1 = d[4] < 0.1f && d[3] < 0.9f;
  // The speed brake is set before this return, so it still follows its lever; throttles and
  // propeller modes are left alone.
  if (nav.mode_thro == 10 && nav.mode_fdir == 2) return;  // the autothrottle flies
  if (got[1] && !rev0) f.CONT_thro_ref[0] = d[1] * v.throt_max_FWD;
  if (got[2] && rev0) f.CONT_thro_ref[0] = 1.0f - d[2] * v.throt_max_REV;
  if (got[3] && rev1) f.CONT_thro_ref[1] = 1.0f - d[3] * v.throt_max_REV;
  if (got[4] && !rev1) f.CONT_thro_ref[1] = d[4] * v.throt_max_FWD;
  f.CONT_prop_mode[0] = rev0 ? PROP_MODE_REVERSE : PROP_MODE_NORMAL;
  f.CONT_prop_mode[1] = rev1 ? PROP_MODE_REVERSE : PROP_MODE_NORMAL;
}

// Layouts 8 and up: speed brake, one reverse lever for every engine, and two
// to four throttles.
void layout_multi(int layout, const int* got)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float* d = flt_dat;
  if (got[0]) f.sbrk_rqst = 1.0f - d[0];
  if (got[5])
    for (int e = 0; e < ACF_ENGINES; ++e)
      if (f.fail_stat[FAIL_REVERSER_FIRST + e] != FLT_FAIL_FAILED)
        f.CONT_prop_mode[e] = d[5] < 0.5f ? PROP_MODE_REVERSE : PROP_MODE_NORMAL;
  int first_lever = 1, engines = 0;
  if (layout == 8) first_lever = 2, engines = 2;
  if (layout == 9) engines = 3;
  if (layout == 10) engines = 4;
  for (int e = 0; e < engines; ++e) {
    const int k = first_lever + e;
    if (!got[k]) continue;
    // The limit follows the engine's mode when its throttle message arrives. Moving the reverse
    // lever alone leaves CONT_thro_ref unchanged until the next such message.
    f.CONT_thro_ref[e] = d[k] * (f.CONT_prop_mode[e] == PROP_MODE_REVERSE ? v.throt_max_REV : v.throt_max_FWD);
  }
}

void quadrant(const int* got)
{
  // Limits are learned only while the console tab is showing. This must run before the loop below,
  // which replaces the raw lever values.
  if (mnw.top_win == WIN_JOYSTICK && stg.joyW_tab == TAB_CONSOLE)
    for (int k = 0; k < HW_AXES; ++k) {
      if (!got[k]) continue;
      mnw.PFC_thro_min[k] = std::min(mnw.PFC_thro_min[k], flt_dat[k]);
      mnw.PFC_thro_max[k] = std::max(mnw.PFC_thro_max[k], flt_dat[k]);
    }
  // The raw scale runs backwards, with a dead band of 5 % at each end.
  for (int k = 0; k < 6; ++k) {
    if (!got[k]) continue;
    const float lo = mnw.PFC_thro_min[k], hi = mnw.PFC_thro_max[k];
    // With limits 20 and 240, raw 130 gives 0.5, raw 230 or more gives 0 and raw 30 or less gives
    // 1. Equal limits give mid-travel.
    const float v = hi == lo ? 0.5f : std::clamp((flt_dat[k] - hi) * 1.1f / (lo - hi) - 0.05f, -0.05f, 1.05f);
    flt_dat[k] = std::clamp(v, 0.0f, 1.0f);
  }
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float* d = flt_dat;
  const int layout = mnw.eq_pfc_throt;
  switch (layout) {
    case 1:
    case 2:
      if (got[0]) f.CONT_thro_ref[0] = d[0] * v.throt_max_FWD;
      if (layout == 2 && got[2]) f.CONT_prop_rsc[0] = propeller_from(d[2]);
      if (got[4]) f.CONT_mixt[0] = d[4];
      break;
    case 3:
      if (got[0]) f.CONT_heat[0] = 1.0f - d[0];
      if (got[2]) f.CONT_thro_ref[0] = d[2] * v.throt_max_FWD;
      if (got[4]) f.CONT_mixt[0] = d[4];
      break;
    case 4:
    case 5:
    case 6:
    case 7: {
      // Layouts 4 and 5 put the throttles on levers 0 and 1, 6 and 7 on 2 and 3.
      const int th = layout <= 5 ? 0 : 2, pr = layout <= 5 ? 2 : 0;
      for (int e = 0; e < 2; ++e) {
        if (got[th + e]) set_thro_prop(d[th + e], e, 1);
        if (got[pr + e]) f.CONT_prop_rsc[e] = propeller_from(d[pr + e]);
        if (got[4 + e]) f.CONT_mixt[e] = d[4 + e];
      }
      break;
    }
    case 11:
      layout_11(got);
      break;
    default:
      layout_multi(layout, got);
      break;
  }
}

}  // namespace

void UTIL_cirrus_bytes(uchar lodat, uchar hidat)
{
  int got[HW_AXES] = {};
  for (int k = 0; k < HW_AXES; ++k) {
    if (lodat != AXIS_CODE[k]) continue;
    if (k == 4 && hidat == 0x7B) continue;
    if (k == AX_YAW && !mnw.eq_ped_wibrk) continue;
    flt_dat[k] = hidat;
    got[k] = 1;
  }
  if (mnw.eq_pfc_yoke) yoke(lodat, hidat, got);
  if (mnw.eq_pfc_pedals) toe_brakes(lodat, hidat);
  if (mnw.eq_pfc_throt) quadrant(got);
  if (mnw.eq_pfc_switches) HW_panel_bytes(lodat, hidat);
}

void HW_reset_controls()
{
  std::memset(flt_dat, 0, sizeof(flt_dat));
  trimming_dn = trimming_up = 0;
  prev_time = 0.0f;
}
