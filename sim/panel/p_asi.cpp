// Airspeed and Mach indicators: preset dials whose scale is painted on the
// face, adaptive dials built from the aircraft's own V-speeds, the Mach meter
// and the two tapes.
#include <algorithm>
#include <cmath>
#include <string>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "p_gauge.h"
#include "p_inline.h"
#include "p_tapes.h"

namespace {

constexpr float MARK_BEFORE_RAD = 0.06f;  // a mark spans 0.06 before to 0.04 after its speed

bool adaptive(int t) { return t >= 80 && t <= 85; }

// Knots to the unit the aircraft's speed instruments read.
float speed_unit() { return veh[0].asi_is_kts ? 1.0f : con.nm_to_sm; }
float shown_speed() { return flt[0].v_ind_kts * speed_unit(); }

// A dial end: v / 10 made whole, times 10, within 0..9999.
float dial_end(float v) { return std::clamp(PANEL_whole(v / 10.0f) * 10.0f, 0.0f, 9999.0f); }

// The digital drum of the codes that have one.
bool drum_at(int t, float* x, float* y)
{
  switch (t) {
  case 77: *x = 0.0f, *y = -22.0f; return true;
  case 79: *x = 0.0f, *y = -20.0f; return true;
  case 81: *x = 0.0f, *y = -20.0f; return true;
  case 83: *x = 0.0f, *y = -23.0f; return true;
  case 85: *x = 0.0f, *y = -21.0f; return true;
  default: return false;
  }
}

bool asi_claims(int t) { return (t >= 74 && t <= 86) || t == 527; }

void asi_fill(int, int)
{
  GAUGE_record& g = GAUGE_now;
  const veh_struct& v = veh[0];
  const int t = ins_type;
  g.labels_are_values = 1;
  if (t == 86) {
    g.cus_sel = 1;
    g.value = flt[0].Mach;
    g.lo_val_ned = 0.0f;
    g.hi_val_ned = PANEL_whole((v.Mmo + 0.1f) / 0.1f) * 0.1f;
    g.lo_ang_ned = 0.0f, g.hi_ang_ned = 330.0f;
    return;
  }
  g.value = shown_speed();
  if (!adaptive(t)) return;
  const float k = speed_unit();
  g.cus_sel = 0;
  g.lo_val_ned = v.vect_EQ ? 0.0f : dial_end(v.Vso_kts * k - 20.0f);
  g.hi_val_ned = dial_end(v.Vne_kts * k + 20.0f);
  g.lo_ang_ned = 0.0f, g.hi_ang_ned = 330.0f;
}

void asi_bands(int)
{
  GAUGE_arc arcs[6];
  const int n = ASI_arcs(arcs);
  for (int i = 0; i < n; ++i) GAUGE_draw_arc(arcs[i]);
}

void asi_draw(int, int)
{
  const GAUGE_record& g = GAUGE_now;
  const int t = ins_type;
  float ang_asi, ang_bar;
  if (t == 86) {
    ang_asi = GAUGE_angle(0, flt[0].Mach);
    ang_bar = GAUGE_angle(0, veh[0].Mmo);
  } else if (adaptive(t)) {
    ang_asi = GAUGE_angle(0, g.value);
    ang_bar = GAUGE_angle(0, ASI_pole_speed());
  } else {
    ang_asi = asi_to_ang(t, g.value);
    ang_bar = asi_to_ang(t, ASI_pole_speed());
  }
  float dx, dy;
  if (drum_at(t, &dx, &dy)) plot_solid_0_10_vert(dx, dy, g.value, 3, 0, 1, 0);
  if (veh[0].Mmo > 0.0f) plot_ins_overlay(g.xc, g.yc, ang_bar, 1, 3.0f, g.lit_all, 1, 2);
  plot_ins_overlay(g.xc, g.yc, ang_asi, 0, 3.0f, g.lit_all, 1, 2);
}

}  // namespace

const GAUGE_family ASI_family = {asi_claims, asi_fill, nullptr, asi_bands, asi_draw};

float asi_to_ang(int type, float v)
{
  // Four speeds bounding three segments, each segment's exponent and gain
  // (degrees per speed unit), and the angle at the first speed.
  static constexpr struct {
    float V[4], e[3], k[3], a0;
  } GA_200 = {{0, 40, 120, 200}, {1.2f, 1.0f, 0.85f}, {0.75f, 2.2f, 1.425f}, 0},
    GA_300 = {{0, 60, 140, 300}, {2.0f, 0.95f, 0.95f}, {0.7f, 1.625f, 1.025f}, 0},
    BC = {{0, 60, 200, 400}, {1.2f, 1.0f, 0.86f}, {0.4333f, 1.1f, 0.75f}, 0},
    HM = {{0, 60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, -8};
  const auto* row = &GA_200;
  switch (type) {
  case 74: row = &GA_200; break;
  case 75: row = &GA_300; break;
  case 76: case 77: row = &BC; break;
  case 78: case 79: case 527: row = &HM; break;
  default: {
    static const std::string none = "(no instrument)";
    __MACIBM_alert(0, "Bad asi_to_ang ins_type!", "", "",
                   type >= 0 && type < INS_TYPES ? ins_path[type] : none, ALERT_FATAL, "p_asi", __LINE__);
    return 0.0f;
  }
  }
  float a = row->a0;
  for (int i = 0; i < 3; ++i) {
    if (!(v >= row->V[i])) break;
    const float span = row->V[i + 1] - row->V[i];
    float f = (v - row->V[i]) / span;
    if (i < 2) f = std::min(f, 1.0f);  // speeds beyond the last segment keep turning the needle
    if (f > 0.0f) a += span * row->k[i] * std::pow(f, row->e[i]);
  }
  return std::clamp(a, 0.0f, 360.0f);
}

void ASI_tape()
{
  const float v = ins_type == 88 ? flt[0].Mach : shown_speed();
  plot_solid_tape_vert(0.0f, 0.0f, v, 0, 1);
}

float ASI_pole_speed()
{
  const veh_struct& v = veh[0];
  // A negative density ratio is no air at all, not a number.
  const float sig = con.lcl_sig > 0.0f ? con.lcl_sig : 0.0f;
  float kts = v.Mmo * con.lcl_a * std::sqrt(sig) * con.msctokts;
  if (kts > v.Vne_kts) kts = v.Vne_kts;
  if (kts < 0.0f) kts = 0.0f;
  return kts * speed_unit();
}

int ASI_arcs(GAUGE_arc out[6])
{
  const GAUGE_record& g = GAUGE_now;
  if (!adaptive(ins_type)) return 0;
  const veh_struct& v = veh[0];
  const float k = speed_unit();
  // The V-speeds' angles by the needle's own law, in radians.
  const auto ang = [&](float kts) { return GAUGE_angle(0, kts * k) * con.degtorad; };
  const float r3 = g.tic_rad - 3.0f, r4 = g.tic_rad, r5 = g.tic_rad, r6 = g.tic_rad + 3.0f;
  int n = 0;
  const auto mark = [&](float kts, int colour) {
    const float a = ang(kts);
    out[n++] = {colour, a - MARK_BEFORE_RAD, a + MARK_BEFORE_RAD, r3, r6};
  };
  if (v.Vno_kts > 0.0f && v.Vne_kts > 0.0f) out[n++] = {2, ang(v.Vno_kts), ang(v.Vne_kts), r3, r4};
  if (v.Vs_kts > 0.0f && v.Vno_kts > 0.0f) out[n++] = {13, ang(v.Vs_kts), ang(v.Vno_kts), r3, r4};
  if (v.Vso_kts > 0.0f && v.Vfe_kts > 0.0f) out[n++] = {0, ang(v.Vso_kts), ang(v.Vfe_kts), r5, r6};
  if (v.Vne_kts > 0.0f) mark(v.Vne_kts, 1);
  if (v.Vmca_kts > 0.0f) mark(v.Vmca_kts, 1);
  if (v.Vyse_kts > 0.0f) mark(v.Vyse_kts, 16);
  return n;
}
