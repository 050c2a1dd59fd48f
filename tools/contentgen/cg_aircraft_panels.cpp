// The aircraft's panel: its instruments and equipment by cockpit type, and
// the autopilot's tuning with the type's own figures.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "cg_aircraft_local.h"
#include "cg_panel.h"

void CG_acf_equipment(const cg_aircraft_struct& a, veh_struct& v, const cg_acf_layout& l)
{
  v.asi_is_kts = 1;
  v.cockpit_type = a.cockpit_type;
  v.pe_xyz[0] = a.kind == CG_GLIDER || a.kind == CG_HELICOPTER || a.kind == CG_GYROPLANE ? 0.0f : -0.35f * l.rf;
  v.pe_xyz[1] = 0.45f * l.rf;
  v.pe_xyz[2] = CG_is_fighter(a) ? 0.2f * a.length : a.kind == CG_JET ? 0.06f * a.length : 0.27f * a.length;
  // The fighter's pilot sits on the centre line, behind the long nose.
  if (CG_is_fighter(a)) v.pe_xyz[0] = 0.0f, v.pe_xyz[1] = 0.7f * l.rf;
  v.has_navlites = 1;
  v.has_fuserb1 = a.kind != CG_GLIDER;
  v.fuserb1_xyz[1] = l.rf;
  v.fuserb1_xyz[2] = 0.5f * a.length;
  v.has_lanlite1 = a.kind != CG_GLIDER;
  v.lanlite1_xyz[1] = -0.5f * l.rf;
  v.lanlite1_xyz[2] = 0.1f * a.length;
  v.lan_lite_power = 1.0f;
  v.lan_lite_width = 0.3f;
  v.has_taillite = 1;
  v.taillite_xyz[2] = a.length;
  // Tow hooks: the glider's at the nose, the tow plane's at the tail.
  v.tow_hook_Y = a.kind == CG_GLIDER ? -0.5f * l.rf : 0.0f;
  v.tow_hook_Z = a.kind == CG_GLIDER ? 0.5f : a.length;
  v.win_hook_Y = -0.8f * l.rf;
  v.win_hook_Z = l.cgZ - 1.0f;
  v.roll_co = 0.025f;
  v.brake_co = 0.5f;
  v.has_refuel = a.kind == CG_JET;
  v.refuel_xyz[1] = l.rf;
  v.refuel_xyz[2] = 0.1f * a.length;
  CG_panel_layout(a, v);
  v.cockpit_M = -1;
  // The weapons' test twin: a guided bomb hung under each wing outboard of
  // the engines, under the centre of gravity.
  if (CG_is_weapon_carrier(a)) {
    for (int k = 0; k < 2; ++k) {
      std::snprintf(v.wpn_name[k], sizeof v.wpn_name[k], "%s", "Guided Bomb.wpn");
      v.x_wpn_att[k] = (k == 0 ? -0.3f : 0.3f) * a.span;
      v.y_wpn_att[k] = l.wing_y + 0.3f * a.span * std::tan(a.dihedral * static_cast<float>(kPi) / 180.0f) - 0.3f;
      v.z_wpn_att[k] = l.cgZ;
    }
  }
  // The fighter: a guided bomb under each wing inboard (stations 0 and 1)
  // and a missile on each side of the fuselage (2 and 3), all under the
  // centre of gravity.
  if (CG_is_fighter(a)) {
    for (int k = 0; k < 4; ++k) {
      const bool bomb = k < 2;
      std::snprintf(v.wpn_name[k], sizeof v.wpn_name[k], "%s", bomb ? "Guided Bomb.wpn" : "IR Missile.wpn");
      const float side = k % 2 == 0 ? -1.0f : 1.0f;
      v.x_wpn_att[k] = side * (bomb ? 0.22f * a.span : 0.9f * l.rf);
      v.y_wpn_att[k] = bomb ? l.wing_y - 0.6f : -0.9f * l.rf;
      v.z_wpn_att[k] = l.cgZ;
    }
  }
  // Where the eye looks straight ahead in each view: over the forward
  // panel the pilot's line of sight (CG_view_centre_y), so that the horizon
  // stands a little above the glare shield; the side and aft views have no
  // panel picture and look out at the screen's middle.
  for (int k = 0; k < ACF_HUD_VIEWS; ++k) v.HUD_ctr_y[k] = k == 0 || k == 8 ? CG_view_centre_y(a) : 384.0f;
  // The orbiter's head-up display carries the guidance hoops for its
  // unpowered approach: the box over the window, above the panel's board,
  // centred on the line of sight.
  if (a.kind == CG_ORBITER) {
    v.has_HOOPS_HUD = 1;
    v.HUD_ctr_x = CG_ORBITER_HUD_X;
    v.HUD_ctr_y_OLD = CG_ORBITER_HUD_Y;
    v.HUD_del_x = CG_ORBITER_HUD_DX;
    v.HUD_del_y = CG_ORBITER_HUD_DY;
  }
  // The fighter's head-up display stands on the line of sight over the
  // middle of its panel.
  if (CG_is_legacy_fighter(a)) {
    v.HUD_ctr_x = 512.0f;
    v.HUD_ctr_y_OLD = CG_view_centre_y(a);
    v.HUD_del_x = CG_ORBITER_HUD_DX;
    v.HUD_del_y = CG_ORBITER_HUD_DY;
  }
}

// The loader's standard autopilot tuning with the type's own figures in place
// of the standard ones, under the custom flag that makes the loader keep it.
void CG_acf_autopilot(const cg_aircraft_struct& a, veh_struct& v)
{
  const cg_autopilot_tuning& t = a.ap;
  const std::pair<float, float veh_struct::*> own[] = {
      {t.asi_sec_into_future, &veh_struct::ott_asi_sec_into_future},
      {t.asi_kts_off_for_full_def, &veh_struct::ott_asi_kts_off_for_full_def},
      {t.phi_sec_into_future, &veh_struct::ott_phi_sec_into_future},
      {t.phi_deg_off_for_full_def, &veh_struct::ott_phi_deg_off_for_full_def},
      {t.phi_sec_to_tune, &veh_struct::ott_phi_sec_to_tune},
      {t.the_sec_into_future, &veh_struct::ott_the_sec_into_future},
      {t.the_deg_off_for_full_def, &veh_struct::ott_the_deg_off_for_full_def},
      {t.the_sec_to_tune, &veh_struct::ott_the_sec_to_tune},
      {t.the_deg_per_kt, &veh_struct::ott_the_deg_per_kt},
  };
  bool any = false;
  for (const auto& [value, field] : own) any = any || value != 0.0f;
  if (!any) return;
  ACF_standard_autopilot(v);
  v.custom_autopilot = 1;
  for (const auto& [value, field] : own)
    if (value != 0.0f) v.*field = value;
}
