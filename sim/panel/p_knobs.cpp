// Rotary knobs: every knob of the panel, stand-alone or carried by an
// instrument, turns one setting through the knob hot spot. Nothing is drawn;
// the knob faces are part of the instruments' artwork.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_step.h"

namespace {

constexpr float KNOB_HALF_SIZE = 10.0f;  // instrument pixels about the centre

enum knob_range { KNOB_CLAMP, KNOB_WRAP, KNOB_WRAP_OPPOSITE };

struct knob {
  float* field;  // null: the knob turns nothing this frame
  float step;    // a click
  float rate;    // a second held past the repeat delay
  knob_range range;
  float lo, hi;
};

knob brightness(float* f) { return {f, 0.1f, 0.3f, KNOB_CLAMP, 0.1f, 1.0f}; }
knob heading(float* f) { return {f, 1.0f, 30.0f, KNOB_WRAP, 0.0f, 360.0f}; }
knob card(float* f) { return {f, 1.0f, 30.0f, KNOB_WRAP_OPPOSITE, 0.0f, 360.0f}; }

// The course of the source the heading indicator shows: NAV 1, NAV 2 or the
// GPS (radio slot 4). The selector can arrive from outside (data input, a
// plug-in), so a value that names no source turns nothing.
float* selected_course()
{
  switch (nav.HSIsel) {
  case 0: return &nav.OBS_mag[0];
  case 1: return &nav.OBS_mag[1];
  case 2: return &nav.OBS_mag[4];
  default: return nullptr;
  }
}

// The knob of a kind code; false for a code that is no knob.
bool knob_of(int lcl_type, knob* k)
{
  switch (lcl_type) {
  case 39: case 248: case 249: *k = brightness(&ren.pan_brt); return true;
  case 40: case 250: case 274: *k = brightness(&ren.hud_brt); return true;
  case 500: case 501: case 502: *k = brightness(&ren.ins_brt); return true;
  case 42: case 503: case 506: *k = heading(&nav.OBS_mag[0]); return true;
  case 43: case 504: case 507: *k = heading(&nav.OBS_mag[1]); return true;
  case 375: case 505: case 508: *k = heading(selected_course()); return true;
  case 44: case 509: case 511: *k = card(&nav.CARD_mag[2]); return true;
  case 45: case 510: case 512: *k = card(&nav.CARD_mag[3]); return true;
  case 41: case 513: case 514: *k = {&nav.baro_setting_HG, 0.01f, 0.1f, KNOB_CLAMP, 0.0f, 35.0f}; return true;
  case 46: case 515: case 516:
    // The decision height winds slowly through the low settings and fast
    // above them; the setting before this frame's turn picks the rate.
    *k = {&nav.radalt_bug_ft, 10.0f, nav.radalt_bug_ft < 500.0f ? 100.0f : 500.0f, KNOB_CLAMP, 0.0f, 2500.0f};
    return true;
  case 517: case 518: *k = {&nav.ah_adjust, 1.0f, 10.0f, KNOB_CLAMP, -5.0f, 5.0f}; return true;
  case 519: *k = card(&flt[0].dg_drift[0]); return true;
  case 478: *k = heading(&nav.hdg_hold_mag); return true;
  default: return false;
  }
}

void bad_knob()
{
  static const std::string none = "(no instrument)";
  const std::string& path = ins_type >= 0 && ins_type < INS_TYPES ? ins_path[ins_type] : none;
  __MACIBM_alert(0, "Bad update_rhe type!", "", "", path, ALERT_FATAL, "p_update", __LINE__);
}

// The field's value brought into the knob's range.
float in_range(const knob& k, float v)
{
  switch (k.range) {
  case KNOB_CLAMP: return std::clamp(v, k.lo, k.hi);
  case KNOB_WRAP:
  case KNOB_WRAP_OPPOSITE: return fltwrap(v, k.lo, k.hi);
  }
  return v;
}

}  // namespace

void update_rhe(float x, float y, int lcl_type)
{
  knob k;
  if (!knob_of(lcl_type, &k)) {
    bad_knob();
    return;
  }
  // The hot spot answers only in the first drawing of a frame, so a held
  // knob turns at its rate however often the panel is drawn.
  const float amount = but_scroll(0, x, y, KNOB_HALF_SIZE, k.step, k.rate, 1);
  // Drawing only reads: the field changes when the knob turns; the cockpit
  // step keeps it in its range every frame (KNOB_step).
  if (!k.field || amount == 0.0f) return;
  *k.field = in_range(k, *k.field + (k.range == KNOB_WRAP_OPPOSITE ? -amount : amount));
}

void KNOB_step(int code)
{
  knob k;
  if (knob_of(code, &k) && k.field) *k.field = in_range(k, *k.field);
}

int KNOB_carried(int code, int knobs[2])
{
  constexpr int OBS1 = 42, OBS2 = 43, CARD_ADF1 = 44, CARD_ADF2 = 45, HORIZON = 517, HDG = 478, DG_SYNC = 519;
  const auto put = [knobs](std::initializer_list<int> k) {
    int n = 0;
    for (int c : k) knobs[n++] = c;
    return n;
  };
  switch (code) {
  case 109: return put({HDG, DG_SYNC});  // the direction gyro with its heading bug
  case 479: return put({DG_SYNC});
  case 131: case 482: case 544: return put({OBS1});
  case 132: case 483: case 545: return put({OBS2});
  case 133: case 139: return put({CARD_ADF1});
  case 136: return put({CARD_ADF2});
  default: break;
  }
  if (ATT_carries_knob(code)) return put({HORIZON});
  // The classic heading indicators carry a course knob and a heading knob.
  const int course = HSI_course_knob(code);
  if (course >= 0) return put({course, HDG});
  return 0;
}
