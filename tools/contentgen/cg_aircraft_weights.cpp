// The aircraft's masses: empty and gross weights, the fuel and its tanks, the
// inertias from typical radii of gyration, and the speed and load limits.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "HL_TYPES.h"
#include "cg_aircraft_local.h"

void CG_acf_masses_and_limits(const cg_aircraft_struct& a, veh_struct& v, const cg_acf_layout& l)
{
  const bool jet = a.kind == CG_JET || a.kind == CG_ORBITER;
  v.m_empty = a.m_empty;
  v.m_max = a.m_max;
  v.m_fuel_tot = a.kind == CG_ORBITER ? 24000.0f : a.m_fuel;  // the orbiter: its manoeuvring propellant
  v.cgY = 0.0f;
  v.cgZ = l.cgZ;
  v.cgZ_fwd = l.cgZ - 0.12f * l.mac;
  v.cgZ_aft = l.cgZ + 0.12f * l.mac;
  if (v.m_fuel_tot > 0) {
    v.num_tanks = jet ? 3 : a.kind == CG_GYROPLANE ? 1 : 2;
    const float semi = a.span / 2;
    if (v.num_tanks == 3) {
      v.tank_rat[0] = 0.3f;
      v.tank_rat[1] = 0.4f;
      v.tank_rat[2] = 0.3f;
      v.tank_X[0] = -0.3f * semi;
      v.tank_X[2] = 0.3f * semi;
    } else if (v.num_tanks == 1) {
      v.tank_rat[0] = 1.0f;  // under the seats
    } else {
      v.tank_rat[0] = v.tank_rat[1] = 0.5f;
      v.tank_X[0] = -0.3f * semi;
      v.tank_X[1] = 0.3f * semi;
    }
    for (int t = 0; t < v.num_tanks; ++t) {
      v.tank_Y[t] = l.wing_y;
      v.tank_Z[t] = l.cgZ;
    }
  }
  // Radii of gyration over span, length and their mean (typical of each
  // class): squared, they are the moments of inertia per unit mass.
  const float b = a.kind == CG_HELICOPTER || a.kind == CG_GYROPLANE ? 0.5f * a.span : a.span;
  const float rx = (jet ? 0.31f : 0.25f) * b / 2, ry = 0.36f * a.length / 2,
              rz = 0.44f * (b + a.length) / 4;
  v.Jzz_unitmass = rx * rx;  // roll
  v.Jxx_unitmass = ry * ry;  // pitch
  v.Jyy_unitmass = rz * rz;  // yaw
  if (a.own_gyration) {  // the file then keeps the radii themselves, in feet
    v.manual_rad_gyr = 1;
    v.Jzz_unitmass = rx;
    v.Jxx_unitmass = ry;
    v.Jyy_unitmass = rz;
  }
  v.Vso_kts = a.Vso;
  v.Vs_kts = a.Vs;
  v.Vfe_kts = a.Vfe;
  v.Vle_kts = a.Vle;
  v.Vno_kts = a.Vno;
  v.Vne_kts = a.Vne;
  v.Mmo = a.Mmo;
  v.Gpos = jet ? 2.5f : a.kind == CG_GLIDER ? 5.3f : 3.8f;
  v.Gneg = jet ? -1.0f : a.kind == CG_GLIDER ? -2.65f : -1.52f;
  if (a.engines == 2 && a.kind == CG_PISTON) {
    v.Vmca_kts = 84.0f;
    v.Vyse_kts = 101.0f;
  }
  v.stall_warn_aoa = 13.0f;
  // Battery and starter at the sizes the electrical model is scaled for (the
  // aircraft editor's defaults): at zero the battery counts as a hundredth of
  // its size and is flat some 20 s after a start, taking the avionics and
  // the autopilot with it.
  v.battery_rat = 1.0f;
  v.starter_rat = 1.0f;
  // Zero-lift drag of the fuselage on its frontal area (a piston nacelle
  // takes twice it, the loader's rule): without it the bodies meet the air
  // with no drag at all. Typical figures of each class: the single's nose
  // engine with its cooling air, the wing struts and fixed gear legs lumped
  // in; the clean cabin of a twin or a jet; the utility turboprop's cargo
  // pod and struts; the orbiter's blunt base; a sailplane's pod; a light
  // helicopter's cabin, skids and rotor hub.
  const bool nose_engine = a.kind == CG_PISTON && a.engines == 1;
  v.fuse_cd = nose_engine ? 0.16f
              : a.kind == CG_PISTON ? 0.1f
              : a.kind == CG_TURBOPROP ? 0.1f
              : a.kind == CG_JET ? 0.08f
              : a.kind == CG_ORBITER ? 0.15f
              : a.kind == CG_GLIDER ? 0.06f
              : a.kind == CG_GYROPLANE ? 0.3f  // the open cabin pod, mast and wheels
                                    : 0.35f;
}
