// The legacy autopilot panel: engage buttons, annunciators, the four target
// knobs and their readouts. A mode button hands its command's key to the key
// handler, so a click and the key are one command and the new mode is in
// place before the button's light is drawn. Dark and inert without bus power.
#include <algorithm>
#include <cmath>

#include "EVENT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_utils_power.h"

namespace {

constexpr float BUTTON_HALF = 12.0f;
constexpr float MIN_POWER = 0.1f;
constexpr int READOUT_COLOUR = 43;
constexpr int KNOB_HALF = 10;
constexpr int BC_NO_KEY = -1;

struct mode_control {
  int first_button;  // three styles follow: GA, BC, HM
  int annunciator;
  int key_slot;      // BC_NO_KEY: the back-course flag, toggled here
  int* field;
  int on, armed;     // lit when field is on (or armed); armed shows the armed colour
};

const mode_control MODES[] = {
    {242, 272, 10, &nav.mode_thro, 10, -1},  {245, 273, 11, &nav.mode_hdng, 11, -1},
    {399, 402, 12, &nav.mode_hdng, 12, -1},  {441, 444, 13, &nav.mode_alt_, 13, -1},
    {257, 277, 14, &nav.mode_alt_, 14, -1},  {254, 276, 15, &nav.mode_alt_, 15, -1},
    {266, 280, 16, &nav.mode_alt_, 16, -1},  {269, 281, 17, &nav.mode_alt_, 17, -1},
    {251, 275, 18, &nav.mode_hnav, 19, 18},  {260, 278, 20, &nav.mode_vnav, 21, 20},
    {263, 279, BC_NO_KEY, &nav.loc_is_back, -1, -1},
};

bool lit(const mode_control& m)
{
  if (m.key_slot == BC_NO_KEY) return *m.field != 0;
  return *m.field == m.on || (m.armed >= 0 && *m.field == m.armed);
}

void engage_button(const mode_control& m, bool is_test)
{
  if (OLD_but_mouse_region(-BUTTON_HALF, -BUTTON_HALF, BUTTON_HALF, BUTTON_HALF, 0)) {
    if (m.key_slot == BC_NO_KEY) nav.loc_is_back = nav.loc_is_back == 0 ? 1 : 0;
    else APPLICATION_handlekey(KEY_KIND_DEVICE, static_cast<unsigned char>(mnw.key[m.key_slot]));
  }
  if (!lit(m) && !is_test) return;
  OLD_plot_INS_handle(0.0f, 0.0f, 0);
  const bool armed = m.armed >= 0 && *m.field == m.armed;
  OLD_plot_INS_handle(0.0f, 0.0f, armed ? 1 : 2);
}

// The target a knob or readout code serves: 0 speed, 1 heading, 2 altitude,
// 3 vertical speed; -1 none.
int target_of(int type)
{
  if (type >= 282 && type <= 285) return type - 282;
  if (type >= 286 && type <= 289) return type - 286;
  if (type >= 290 && type <= 293) return type - 290;
  return -1;
}

float wrap360(float v)
{
  if (!std::isfinite(v)) return 0.0f;
  if (std::fabs(v) > 3600.0f) v = std::fmod(v, 360.0f);
  while (v < 0.0f) v += 360.0f;
  while (v > 360.0f) v -= 360.0f;
  return v;
}

void knob(int type)
{
  const int t = target_of(type);
  const float cx = type <= 285 ? -2.0f : 26.0f, cy = -2.0f;
  const bool mach = nav.km_is_mach != 0;
  switch (t) {
  case 0: {
    const float d = mach ? OLD_but_scroll(0, cx, cy, KNOB_HALF, 0.01f, 0.05f, 1)
                         : OLD_but_scroll(0, cx, cy, KNOB_HALF, 1.0f, 50.0f, 1);
    if (d != 0.0f) nav.asi_hold_kts_mac = std::clamp(nav.asi_hold_kts_mac + d, 0.0f, mach ? 9.99f : 999.0f);
    return;
  }
  // Each knob writes its hold only when it turns: drawn, it leaves the hold as
  // the autopilot and the keys set it.
  case 1: {
    const float d = OLD_but_scroll(0, cx, cy, KNOB_HALF, 1, 30, 1);
    if (d != 0.0f) nav.hdg_hold_mag = wrap360(nav.hdg_hold_mag + d);
    return;
  }
  case 2: {
    const float d = OLD_but_scroll(0, cx, cy, KNOB_HALF, 100, 2000, 1);
    if (d != 0.0f) nav.alt_hold_ft_dial = std::clamp(nav.alt_hold_ft_dial + d, 0.0f, 99900.0f);
    return;
  }
  case 3: {
    const float d = OLD_but_scroll(0, cx, cy, KNOB_HALF, 100, 1000, 1);
    if (d != 0.0f) nav.vvi_hold_fpm = std::clamp(nav.vvi_hold_fpm + d, -9999.0f, 9900.0f);
    return;
  }
  default: return;
  }
}

float to_grid(float v, float grid) { return static_cast<float>(intround(v / grid)) * grid; }

void snap_targets()
{
  nav.asi_hold_kts_mac = to_grid(nav.asi_hold_kts_mac, nav.km_is_mach ? 0.01f : 1.0f);
  nav.hdg_hold_mag = to_grid(nav.hdg_hold_mag, 1.0f);
  nav.alt_hold_ft_dial = to_grid(nav.alt_hold_ft_dial, 100.0f);
  nav.vvi_hold_fpm = to_grid(nav.vvi_hold_fpm, 100.0f);
}

void readout(int type)
{
  const float s = ins_size;
  const bool mach = nav.km_is_mach != 0;
  switch (type) {
  case 286:
    if (mach) OLD_plot_solid_tape_group(-15, -4, nav.asi_hold_kts_mac * 100.0f, 3);
    else OLD_plot_solid_tape_group(-15, -4, nav.asi_hold_kts_mac, 4);
    return;
  case 287: OLD_plot_solid_tape_group(-12, -4, static_cast<float>(intround(nav.hdg_hold_mag)), 3); return;
  case 288: OLD_plot_solid_tape_group(-18, -4, nav.alt_hold_ft_dial, 5); return;
  case 289: OLD_plot_solid_tape_group(-13, -4, nav.vvi_hold_fpm, 4); return;
  case 290:
    if (mach) OLD_OGL_number(READOUT_COLOUR, -10 * s, -3 * s, nav.asi_hold_kts_mac, 3, 2, 0, OLD_CS_P);
    else OLD_OGL_number(READOUT_COLOUR, -14 * s, -3 * s, nav.asi_hold_kts_mac, 4, 0, 0, OLD_CS_P);
    return;
  case 291: OLD_OGL_number(READOUT_COLOUR, -8 * s, -3 * s, nav.hdg_hold_mag, 3, 0, 0, OLD_CS_P); return;
  case 292: OLD_OGL_number(READOUT_COLOUR, -20 * s, -3 * s, nav.alt_hold_ft_dial, 5, 0, 0, OLD_CS_P); return;
  case 293: OLD_OGL_number(READOUT_COLOUR, -14 * s, -3 * s, nav.vvi_hold_fpm, 4, 0, 1, OLD_CS_P); return;
  default: return;
  }
}

}  // namespace

void OLD_update_otto()
{
  if (tot_volt_avail() <= MIN_POWER) return;
  const int type = ins_type;
  const bool is_test = nav.auto_test_timeout > mnw.totl_time;
  for (const mode_control& m : MODES) {
    if (type >= m.first_button && type <= m.first_button + 2) engage_button(m, is_test);
    if (type == m.annunciator && lit(m)) OLD_plot_INS_handle(0.0f, 0.0f, 1);
  }
  if ((type >= 282 && type <= 285) || (type >= 290 && type <= 293)) knob(type);
  readout(type);
}

void OLD_otto_knob_in_range(int type)
{
  if (tot_volt_avail() <= MIN_POWER) return;  // a dark panel's knobs are inert
  if (!((type >= 282 && type <= 285) || (type >= 290 && type <= 293))) return;
  switch (target_of(type)) {
  case 0: nav.asi_hold_kts_mac = std::clamp(nav.asi_hold_kts_mac, 0.0f, nav.km_is_mach ? 9.99f : 999.0f); return;
  case 1: nav.hdg_hold_mag = wrap360(nav.hdg_hold_mag); return;
  case 2: nav.alt_hold_ft_dial = std::clamp(nav.alt_hold_ft_dial, 0.0f, 99900.0f); return;
  case 3: nav.vvi_hold_fpm = std::clamp(nav.vvi_hold_fpm, -9999.0f, 9900.0f); return;
  default: return;
  }
}

void OLD_otto_step()
{
  if (tot_volt_avail() <= MIN_POWER) return;
  if (!mnw.now_dragging) snap_targets();
}
