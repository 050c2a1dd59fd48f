// The legacy panel's rotary knobs: panel and head-up-display brightness, the
// barometric setting, the course knobs, the ADF cards and the radio
// altimeter's decision-height marker. A knob steps on a click and turns at
// its rate while held; the cockpit step keeps its field in range every frame.
#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"

namespace {

constexpr float KNOB_HALF = 10.0f;
constexpr int RADIO_GPS = 4, RADIO_ADF_1 = 2, RADIO_ADF_2 = 3;

struct knob {
  float* field;
  float click, rate;
  float lo, hi;
  bool wraps;
  float sign;  // -1: the amount turns the field the other way
};

bool knob_of(int type, knob& k)
{
  const int obs_slot = nav.HSIsel == 2 ? RADIO_GPS : std::clamp(nav.HSIsel, 0, 1);
  switch (type) {
  case 39: k = {&ren.pan_brt, 0.05f, 0.3f, 0.1f, 1.0f, false, 1}; return true;
  // The step overshoots the whole range on purpose: the knob snaps to its ends.
  case 40: k = {&ren.hud_brt, 100.0f, 100.0f, 0.1f, 1.0f, false, 1}; return true;
  case 41: k = {&nav.baro_setting_HG, 0.01f, 0.1f, 0.0f, 35.0f, false, 1}; return true;
  case 42: k = {&nav.OBS_mag[0], 1, 30, 0, 360, true, 1}; return true;
  case 43: k = {&nav.OBS_mag[1], 1, 30, 0, 360, true, 1}; return true;
  case 44: k = {&nav.CARD_mag[RADIO_ADF_1], 1, 30, 0, 360, true, -1}; return true;
  case 45: k = {&nav.CARD_mag[RADIO_ADF_2], 1, 30, 0, 360, true, -1}; return true;
  case 46: k = {&nav.radalt_bug_ft, 10, nav.radalt_bug_ft < 500.0f ? 100.0f : 500.0f, 0, 2500, false, 1}; return true;
  case 375: k = {&nav.OBS_mag[obs_slot], 1, 30, 0, 360, true, 1}; return true;
  default: return false;
  }
}

// Within 0..360 by whole turns; exactly 360 stays 360.
float wrap360(float v)
{
  if (!std::isfinite(v)) return 0.0f;
  if (std::fabs(v) > 3600.0f) v = std::fmod(v, 360.0f);  // far out: no long loop
  while (v < 0.0f) v += 360.0f;
  while (v > 360.0f) v -= 360.0f;
  return v;
}

}  // namespace

void OLD_update_rhe()
{
  knob k;
  if (!knob_of(ins_type, k)) return;
  float amount = 0.0f;
  if (OLD_in_ins_box(-KNOB_HALF, -KNOB_HALF, KNOB_HALF, KNOB_HALF)) {
    if (mnw.mouse_clicked) amount = k.click;
    if (mnw.delay_dragging) amount = k.rate * mnw.prd_FM;
    const float dx = mnw.mx - mnw.win_x, dy = mnw.my - mnw.win_y;
    if (dx < -dy) {
      mnw.cursor_type = 2;
      amount = -amount;
    } else if (dx > -dy) {
      mnw.cursor_type = 3;
    } else {
      amount = 0.0f;
    }
  }
  if (amount == 0.0f) return;  // drawing only reads
  const float v = *k.field + k.sign * amount;
  *k.field = k.wraps ? wrap360(v) : std::clamp(v, k.lo, k.hi);
}

void OLD_rhe_in_range(int type)
{
  knob k;
  if (!knob_of(type, k)) return;
  *k.field = k.wraps ? wrap360(*k.field) : std::clamp(*k.field, k.lo, k.hi);
}
