// Nose-wheel steering and the contact stage of the build-up: over water the
// hulls and floats, the water rudder and the anchor; over land or a deck the
// wing tips, the bodies and the wheels, with friction by surface, brakes,
// anti-skid, autobrake and blown tyres.
#include <cmath>

#include "FLTCALC.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_ground.h"
#include "HL_DATAOUT.h"
#include "HL_MATH_FUN.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"

namespace {

constexpr int LANDUSE_WATER = 14;  // land-use codes 14 and 15 are water
constexpr int LANDUSE_WATER2 = 15;
constexpr int SURF_OPEN = 49;      // surface codes: open terrain, runways 154..177, hard 156
constexpr float METAL_FRICTION = 0.4f;
constexpr float OMEGA_FOR_FULL_BRAKES = 4.0f;  // rad/s; slower wheels get proportionally less torque
constexpr float RESIDUAL_BRAKE = 0.001f;       // bearing drag of a free wheel
constexpr float BODY_SPRING_SHARE = 0.25f;
constexpr int SND_SPLASH = 40;

// The parts present, taken as the contact stage starts: every wheel, tip and
// hull loop asks, several times a sub-step.
part_table parts_here;

bool present(int en) { return parts_here.here[en]; }

bool is_water_cell(int i, int j) { return landuse[i][j] == LANDUSE_WATER || landuse[i][j] == LANDUSE_WATER2; }

// Pedals count as in use with rudder pedals fitted, while the network flies
// the controls, and while the traffic pilot flies the aircraft.
float steering_input()
{
  const bool pedals = mnw.eq_ped_nobrk || mnw.eq_ped_wibrk || net.getting_rawjoy || net.getting_astab ||
                      net.getting_flightcons || msc.ai_flys;
  return pedals ? mnw.YK_hdng : mnw.YK_roll;
}

struct friction_set {
  float rco, bco, mco;  // rolling, braking, metal or skid
};

// By the surface code under the aircraft, the first match applying.
friction_set surface_friction()
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  friction_set c{v.roll_co, v.brake_co, METAL_FRICTION};
  const int t = env.surf_tex;
  if (t <= SURF_OPEN || t == 165 || t == 171 || t == 166) {
    c.rco *= 4.0f, c.bco *= 0.75f, c.mco *= 2.0f;
  } else if (t == 164 || t == 170) {
    c.rco *= 2.0f, c.bco *= 0.75f, c.mco *= 0.5f;
  } else if (t == 167) {
    c.bco *= 0.75f;
  } else if (atm.rway_fric_code == 2 && v.tire_s_contact > 0.0f) {
    const float hydroplane_msc = std::sqrt(f.m_total * con.lcl_g / v.tire_s_contact) * 0.0116f;
    if (f.V_msc > hydroplane_msc) c.rco = c.bco = 0.01f;
  }
  return c;
}

// The far end of a wing part along its present sweep and dihedral.
void tip_point(int en, float* x, float* y, float* z)
{
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  const float L = static_cast<float>(v.els[en]) * v.element_len[en];
  *x = L * f.cos_act_sweep[en] * f.cos_act_dihed[en] * v.lat_sign[en] + v.Xarm[en];
  *y = L * f.cos_act_sweep[en] * f.sin_act_dihed[en] + v.Yarm[en];
  *z = L * f.sin_act_sweep[en] + v.Zarm[en];
}

int touch(int en, float x, float y, float z, float fco, float k, float d, float* steer)
{
  const flt_struct& f = flt[0];
  return handle_contact_point(0, en, static_cast<float>(f.dob_x), f.vx, x, 0.0f, fco, static_cast<float>(f.dob_y),
                              f.vy, y, 0.0f, fco, k, steer, static_cast<float>(f.dob_z), f.vz, z, 0.0f, fco, d);
}

// Wing tips and the underside and top of every second body station scrape
// with metal friction; their results are not kept.
void tips_and_bodies(float mco)
{
  const veh_struct& v = veh[0];
  for (int en = PART_WING_FIRST; en <= PART_MISC_WING_LAST; ++en) {
    if (!present(en)) continue;
    float x, y, z, steer = 0.0f;
    tip_point(en, &x, &y, &z);
    touch(en, x, y, z, mco, v.gearcon[en], v.geardmp[en], &steer);
  }
  for (int en = PART_BODY_FIRST; en <= 60; ++en) {
    if (!present(en)) continue;
    const int S = body_stations(en), R = body_points(en);
    for (int s = 0; s < S; s += 2) {
      for (int r : {R / 2, 0}) {
        float steer = 0.0f;
        touch(en, v.Xarm[en] + v.body_X[en][s][r], v.Yarm[en] + v.body_Y[en][s][r], v.Zarm[en] + v.body_Z[en][s][r],
              mco, v.gearcon[en] * BODY_SPRING_SHARE, v.geardmp[en] * BODY_SPRING_SHARE, &steer);
      }
    }
  }
}

// Target deceleration of an autobrake level, g; 0 for none.
float autobrake_target(int lvl)
{
  switch (lvl) {
    case 2: return 0.125f;
    case 3: return 0.155f;
    case 4: return 0.225f;
    case 5: return 0.4f;
    default: return 0.0f;
  }
}

// Brake share 0..1 of gear en: park or toe brakes on the non-steering
// wheels, eased by the anti-skid while the wheel skids, held to the
// autobrake's deceleration, plus the differential toe brake of its side.
float brake_share(int en)
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  float part_brake = RESIDUAL_BRAKE;
  if (!v.gear_steers[en]) {
    part_brake += f.parkbrake;
    if (f.tire_omega[en] > 2.0f * OMEGA_FOR_FULL_BRAKES) {
      const float skid_msc = (f.term_omega[en] - f.tire_omega[en]) * v.tire_radius[en];
      part_brake *= fltlim(1.0f - 2.0f * skid_msc, 0.25f, 1.0f);
    }
    if (f.parkbrake > 0.99f && v.fbrk_on_td_EQ) {
      const float target = autobrake_target(stg.auto_brake_lvl);
      if (target > 0.0f) {
        gck.braking_red = (1.0f - mnw.prd_FM) * gck.braking_red + (f.g_axil - target) * 20.0f * mnw.prd_FM;
        part_brake = fltlim(part_brake - gck.braking_red, 0.0f, 1.0f);
      }
    }
    if (v.gear_xnodef[en] < -0.05f) part_brake += f.l_brake_add;
    if (v.gear_xnodef[en] > 0.05f) part_brake += f.r_brake_add;
  }
  return part_brake;
}

// How much a flat tyre drags and bumps, by the kind of gear.
float tire_blown_factor(int en)
{
  const int slot = tire_fail_slot(en);
  if (slot < 0 || flt[0].fail_stat[slot] != FLT_FAIL_FAILED) return 0.0f;
  switch (veh[0].gear_type[en]) {
    case 2:
    case 4: return 1.0f;
    case 3: return 0.75f;
    case 5:
    case 6:
    case 7: return 0.5f;
    default: return 0.0f;
  }
}

void wheels(const friction_set& fr)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  int num_braking_wheels = 0;
  for (int en = PART_GEAR_FIRST; en < PART_GEAR_FIRST + GEAR_SLOTS; ++en)
    if (present(en) && !v.gear_steers[en]) ++num_braking_wheels;
  if (num_braking_wheels < 1) num_braking_wheels = 1;

  for (int en = PART_GEAR_FIRST; en < PART_GEAR_FIRST + GEAR_SLOTS; ++en) {
    if (!present(en)) continue;
    const float part_brake = brake_share(en);
    const float full_trq = (v.m_max * con.g / num_braking_wheels) * v.tire_radius[en] * part_brake;
    f.tire_trq[en] = -full_trq * fltlim(f.tire_omega[en] / OMEGA_FOR_FULL_BRAKES, -1.0f, 1.0f);
    // The torque above fades with the wheel's spin, but a brake pad grips a
    // stopped disc with its whole torque: the contact holds the wheel with it.
    gck.brake_hold_trq[en - PART_GEAR_FIRST] = part_brake > 2.0f * RESIDUAL_BRAKE ? full_trq : 0.0f;

    const float blown = tire_blown_factor(en);
    float rco = fr.rco, bco = fr.bco;
    if (v.gear_type[en] == 1) rco = bco = fr.mco;
    float blown_dy = 0.0f;
    if (blown > 0.0f) {
      // The flat tyre lifts and drops the axle once per turn.
      float& rot = gck.wheel_rotation[en - PART_GEAR_FIRST];
      rot = fltwrap(rot + f.term_omega[en] * con.radtodeg * mnw.prd_FM, 0.0f, 360.0f);
      const float a = rot * con.degtorad;
      const float ran = (std::cos(a) + std::sin(a) + std::sin(2.0f * a) + std::cos(2.0f * a)) * 0.2f + 0.45f;
      rco += ran * blown;
      bco += ran * blown;
      blown_dy = (0.8f - ran * 0.4f) * v.tire_radius[en] * blown;
    }
    gck.down[en] = handle_contact_point(0, en, static_cast<float>(f.dob_x), f.vx, v.gear_xnodef[en], 0.0f, rco,
                                        static_cast<float>(f.dob_y), f.vy,
                                        v.gear_ynodef[en] - v.tire_radius[en] + blown_dy, 0.0f, bco, v.gearcon[en],
                                        &f.tire_steer[en], static_cast<float>(f.dob_z), f.vz, v.gear_znodef[en],
                                        0.0f, bco * 0.7f, v.geardmp[en]);
  }
  for (int en = PART_GEAR_FIRST; en < PART_GEAR_FIRST + GEAR_SLOTS; ++en)
    if (present(en) && gck.down[en]) f.onground_all = f.onground_any = 1;
  for (int en = PART_GEAR_FIRST; en < PART_GEAR_FIRST + GEAR_SLOTS; ++en)
    if (present(en) && !gck.down[en] && v.gear_type[en] != 1) f.onground_all = 0;
}

// The hull's banner in the cycle dump: 72 rule bytes after the title.
void water_dump_banner(int en)
{
  cyc << "\n";
  cyc_rule();
  cyc_banner_open(stl.text[820 + en].c_str());  // the part's name
  cyc << " WATER-CONTACT";
  cyc_banner_fill(" WATER-CONTACT", 11);
  cyc_rule();
}

// Six panels about the bottom of each station interval of every hull.
void floats()
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  for (int en = PART_BODY_FIRST; en <= PART_BODY_LAST; ++en) {
    if (!present(en)) continue;
    if (mnw.cyc_out) water_dump_banner(en);
    const int S = body_stations(en), R = body_points(en);
    for (int s = 0; s + 1 < S; ++s) {
      for (int r = R / 2 - 3; r <= R / 2 + 2; ++r) {
        const float x = 0.5f * (v.body_X[en][s][r] + v.body_X[en][s + 1][r]) + v.Xarm[en];
        const float y = 0.5f * (v.body_Y[en][s][r] + v.body_Y[en][s + 1][r]) + v.Yarm[en];
        const float z = 0.5f * (v.body_Z[en][s][r] + v.body_Z[en][s + 1][r]) + v.Zarm[en];
        if (handle_float_point(en, s, r, x, y, z)) f.onground_any = f.onground_all = 1;
      }
    }
  }
}

// Steers the track towards the heading the pedals ask for.
void water_rudder()
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float dpsi = fltwrap(f.psi - f.h_path, -180.0f, 180.0f);
  const float cmd = fltlim((v.water_rud_maxdef * steering_input() - dpsi) * 0.05f, -1.0f, 1.0f);
  const float F = fltlim(cmd * v.water_rud_area * con.planet_rho_water * f.V_msc * f.V_msc * 0.5f, -v.m_empty,
                         v.m_empty);
  addFsgear(0, -F, 0.0f, v.water_rud_longarm);
  if (gck.time_last_play + 1.5f < mnw.totl_time) {
    gck.time_last_play = mnw.totl_time;
    SOUND_play_buffer(SND_SPLASH, fltlim(f.V_msc * 0.05f, 0.0f, 1.0f), fltlim(f.V_msc * 0.02f, 0.0f, 1.0f));
  }
}

// With the brake set afloat, a spring of 0.1 per second back to where it
// was set and full damping of the drift, at most 2 m/s^2 along each world
// axis. The pull is worked out along east and south and then turned into
// the aircraft's axes, so it points back to the anchor on any heading (taken
// straight as side and axial pulls it would push a seaplane facing south
// away from its anchor).
void anchor()
{
  const flt_struct& f = flt[0];
  if (f.onground_any && f.parkbrake > 0.5f) {
    const float ax = fltlim(-f.vx - (static_cast<float>(f.dob_x) - gck.anchor_x) * 0.1f, -2.0f, 2.0f);
    const float az = fltlim(-f.vz - (static_cast<float>(f.dob_z) - gck.anchor_z) * 0.1f, -2.0f, 2.0f);
    float side, up, axial;
    wrl_to_any(ax, 0.0f, az, &side, &up, &axial, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
    addFsgear(0, f.m_total * side, 0.0f, 0.0f);
    addFagear(0, f.m_total * axial, 0.0f, 0.0f);
  } else {
    gck.anchor_x = static_cast<float>(f.dob_x);
    gck.anchor_z = static_cast<float>(f.dob_z);
  }
}

}  // namespace

void steer_nosewheels()
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const part_table parts = present_parts();
  for (int en = PART_GEAR_FIRST; en < PART_GEAR_FIRST + GEAR_SLOTS; ++en) {
    if (!parts.here[en]) continue;
    f.tire_steer[en] = 0.0f;
    if (!v.gear_steers[en]) continue;
    if (v.nw_steerdeg1 < 0.01f) {
      f.tire_steer[en] = -f.beta;  // castoring: along the air flow
      continue;
    }
    const int sg = v.steer_gear >= 0 && v.steer_gear < ACF_PARTS ? v.steer_gear : en;
    const float range = f.tire_omega[sg] < v.nw_cutoff_omega ? v.nw_steerdeg1 : v.nw_steerdeg2;
    // A wheel behind the centre of gravity steers the other way.
    f.tire_steer[en] = steering_input() * (v.gear_znodef[en] <= 0.0f ? 1.0f : -1.0f) * range;
  }
}

void add_contact_forces()
{
  flt_struct& f = flt[0];
  parts_here = present_parts();
  f.onground_any = 0;
  f.onground_all = 0;
  for (int en = PART_GEAR_FIRST; en < PART_GEAR_FIRST + GEAR_SLOTS; ++en) {
    if (!present(en)) continue;
    f.tire_vrt_def_veh[en] = 0.0f;
    f.tire_skid_rat[en] = 0.0f;
  }
  if (acf_over_water()) {
    floats();
    if (f.onground_any) water_rudder();
    anchor();
    return;
  }
  const friction_set fr = surface_friction();
  tips_and_bodies(fr.mco);
  wheels(fr);
}

int acf_over_water()
{
  const flt_struct& f = flt[0];
  if (env.over_carr || env.over_frig || env.over_obs || net.getting_terrain) return 0;
  // The cell hint may come from another region or another planet's grid.
  int i = f.i, j = f.j;
  FLTUTIL_limit_cell(&i, &j);
  return is_water_cell(i, j) || is_water_cell(i, j + 1) || is_water_cell(i + 1, j + 1) || is_water_cell(i + 1, j);
}
