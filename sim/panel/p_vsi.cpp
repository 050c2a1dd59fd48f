// Adaptive vertical speed indicators: the round panel instrument and the
// vertical speed element of the electronic flight displays, each with the
// vertical speed needle and the autopilot's selected vertical speed as a
// marker on a scale drawn at run time.
#include "HL_TYPES.h"
#include "p_gauge.h"
#include "p_inline.h"

namespace {

constexpr int VSI_CUSTOM = 2;  // the aircraft's custom gauge entry for these dials

bool vsi_claims(int t) { return t == 440 || t == 584; }

void vsi_fill(int, int)
{
  GAUGE_record& g = GAUGE_now;
  g.cus_sel = VSI_CUSTOM;
  g.lo_val_ned = -2000.0f, g.hi_val_ned = 2000.0f;  // feet per minute
  // The round instrument puts 0 at 9 o'clock over 320 degrees; the display
  // element spans 120 degrees on the left side.
  if (ins_type == 440) {
    g.lo_ang_ned = 110.0f, g.hi_ang_ned = 430.0f;
  } else {
    g.lo_ang_ned = 210.0f, g.hi_ang_ned = 330.0f;
  }
  g.value = flt[0].vvi_ind_fpm;
}

void vsi_draw(int, int)
{
  const GAUGE_record& g = GAUGE_now;
  if (ins_type == 584) plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 3);
  plot_ins_overlay(g.xc, g.yc, GAUGE_angle(0, g.value), 0, 3.0f, g.lit_all, 1, 2);
  plot_ins_overlay(g.xc, g.yc, GAUGE_angle(0, nav.vvi_hold_fpm), 2, 3.0f, g.lit_all, 1, 2);
  // The fixed piece covers the needle and marker hubs.
  plot_ins_overlay(g.xc, g.yc, -90.0f, 1, 3.0f, g.lit_all, 1, 2);
}

}  // namespace

const GAUGE_family VSI_family = {vsi_claims, vsi_fill, nullptr, nullptr, vsi_draw};
