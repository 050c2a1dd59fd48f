// Special starts: the aircraft they load, the orbiter's re-entry toward
// Edwards, the ship starts (catapult and approaches) and the glider tow (the
// other situations are in INITFLT_special_situations.cpp). Each is a step of the
// placement; a start that cannot be made shows its message and becomes a
// runway start at the selected airport in the same call.
#include <cmath>
#include <cstring>

#include "FLTUTIL_ground.h"
#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "INITFLT.h"
#include "INITNAV_coords.h"
#include "INITNAV_region.h"
#include "INITPLN.h"

namespace {

float sind(double a) { return static_cast<float>(std::sin(a * con.degtorad)); }
float cosd(double a) { return static_cast<float>(std::cos(a * con.degtorad)); }

void message(const char* l1, const char* l2, const char* l3, const char* l4)
{
  __MACIBM_alert(0, l1, l2, l3, l4, ALERT_MESSAGE, "SIM_MAIN", __LINE__);
}

// Copies at most ACF_STR_DIM - 1 characters and always terminates the result, so a longer path is
// cut rather than overrunning `to`. The two buffers must not overlap, as memcpy requires.
void copy_path(char* to, const char* from)
{
  checklen(from);
  const size_t n = strnlen(from, ACF_STR_DIM - 1);
  std::memcpy(to, from, n);
  to[n] = 0;
}

// Changing the codes is enough to redirect the start: the placement steps that follow no longer
// match their own codes, and INITFLT_place then reaches its airport branch with START_RUNWAY.
void fall_back(int* t1, int* t2)
{
  *t1 = START_AIRPORT;
  *t2 = START_RUNWAY;
}

struct reentry_stage {
  int code;
  float dist_nm, speed_fps, alt_ft, psi;  // psi < 0: the runway's own heading
  const char* lines[4];
};
constexpr const char* kReentry3 =
    "Watch the right EFIS to fly the vertical part of the re-entry, and the middle EFIS for the horizontal guidance "
    "to Edwards.";
constexpr const char* kReentry4 =
    "If you have too much speed, pull up to a higher pitch for more drag, and do steep S-turns to descend!";
const reentry_stage kStages[] = {
    {4807, 5340, 25750, 450000, 52,
     {"This will start you off 5,340 miles downrange at 450,000 feet and 15,400 mph!",
      "The re-entry takes a long time and is an EXTREME challenge!", kReentry3, kReentry4}},
    {4808, 591, 14000, 167270, 86,
     {"This will start you off 591 miles downrange at 167,000 feet, Mach 10!",
      "This will be the final 12-minute glide to Edwards, and is a moderate challenge.", kReentry3, kReentry4}},
    {4809, 40, 2500, 83000, 89,
     {"This will start you off 40 miles downrange at 83,000 feet, Mach 2.5.",
      "Edwards will be the small circle on your moving map... the large circle is the final turn.",
      "Fly OVER AND PAST Edwards at 60,000 feet, then do a left 230-degree turn to bring it BACK to Edwards for a "
      "landing on 22.",
      "Near the end, your descent path should be about 20 degrees down, 240 knots indicated."}},
    {4810, 8, 600, 18000, -1,
     {"This will start you off on an 8 mile final at 18,000 feet, 250 knots indicated.",
      "Edwards will be right in front of you, and the glidelsope lighting will be a few miles short of Edwards.",
      "Fly the approach at 240 knots, aiming for the lights a few miles SHORT of Edwards, then level out your "
      "descent over the lights.",
      "After this 'Pre-Flare', where you level your descent, get the gear down and touch down smoothly."}},
};

}  // namespace

// Runs while t1 still holds the code the user chose; INITFLT_place turns 4206 into an airport
// start only afterwards. The later steps read veh[0] and veh[1] for gear heights and reference
// speeds, so the aircraft have to be loaded here first.
void INITFLT_special_aircraft(int t1)
{
  int slot = -1;
  if (t1 >= START_REENTRY_1 && t1 <= START_REENTRY_4) {
    slot = 0;
    copy_path(veh[0].path, stg.acf_path_shuttle);
  }
  // With multiplayer on, slot 1 is left alone: no second aircraft is loaded and none of these
  // messages appear. The orbiter above goes into slot 0 either way.
  if (!has_multiplayer()) {
    if (t1 == 4206) {
      slot = 1;
      copy_path(veh[1].path, stg.acf_path_tow);
      message("You will now be towed aloft by another plane.",
              "Your goal is to hold formation behind the towplane, not pulling to either side.",
              "Drop the cable when you are ready to glide on your own.",
              "You may try this with any glider, including ones you design in Craftwright.");
    }
    if (t1 == START_REFUEL_AIRFORCE || t1 == START_REFUEL_NAVY) {
      slot = 1;
      copy_path(veh[1].path, t1 == START_REFUEL_AIRFORCE ? stg.acf_path_ref_airforce : stg.acf_path_ref_navy);
      message("You will now try to fly the refueling probe of your airplane to within a few feet of the probe on the "
              "refueler craft and hold it there.",
              "You will recieve fuel as you do this.", "You should probably try this in a fighter like the F-4 Phantom.",
              "You can try this in any plane with a refueling probe, including ones you design in Craftwright.");
    }
    if (t1 == START_AIR_DROP) {
      slot = 1;
      copy_path(veh[1].path, stg.acf_path_carry);
      message("You will now be dropped from the wing of another airplane. (The B-52 in cruise configuration is the "
              "default).",
              "If you are in the X-15, you can then proceed to fly at full throttle to the edge of space.",
              "This will burn the paint off the aircraft in only one flight.",
              "X-15's sometimes blew up or crashed. Presumably your life insurance is up to date.");
    }
    if (t1 == START_FORMATION) {
      // A copy of the user's own aircraft leads.
      slot = 1;
      char own[ACF_STR_DIM];
      std::memcpy(own, veh[0].path, sizeof own);
      own[ACF_STR_DIM - 1] = 0;
      copy_path(veh[1].path, own);
    }
  }
  if (slot >= 0) load_plane(slot);
}

// Expects flt[0] freshly cleared and leaves any other start code untouched. It sets position,
// attitude and V_msc only; final_placement derives latitude, longitude, vx and vz from them.
void INITFLT_ship_start(int* t1, int* t2)
{
  int ship = -1;
  // Metres added to the approach's aim point above the surface at the ship; the catapult start
  // does not use it.
  float height = 0.0f;
  switch (*t1) {
    case 4204: case 4801: ship = 0; height = 21.0f; break;
    case 4802: ship = 1; height = 7.0f; break;
    case 4803: ship = 3; height = 60.0f; break;
    case 4804: ship = 4; height = 97.0f; break;
    default: return;
  }
  if (!ret_xz_inreg(env.boat_x[ship], env.boat_z[ship])) {
    message("I can't find one in the area!", "Try going to a coastal area!", "", "");
    fall_back(t1, t2);
    return;
  }
  flt_struct& f = flt[0];
  const float sx = env.boat_x[ship], sz = env.boat_z[ship];
  if (*t1 == START_CARRIER_CAT) {
    // On the catapult: 60 m ahead of the reference point and 12.5 m to its
    // left, moved by the deck's pitch and roll as a point 21 m up would be.
    const float P = env.boat_psi[0], T = env.boat_the[0], F = env.boat_phi[0];
    // Ahead of the ship is (sin P, -cos P) in x and z, and left is (-cos P, -sin P). With P = 0
    // this gives x = sx - 12.5 + 21 sin F and z = sz - 60 + 21 sin T, so a positive pitch moves
    // the point aft and a positive roll moves it right.
    f.dob_x = sx + 60 * sind(P) - 12.5f * cosd(P) + 21 * (sind(F) * cosd(P) - sind(T) * sind(P));
    f.dob_z = sz - 60 * cosd(P) - 12.5f * sind(P) + 21 * (sind(T) * cosd(P) + sind(F) * sind(P));
    // Only a starting height: final_placement raises the aircraft to the surface under it plus
    // h_eqlbm if this is lower.
    f.dob_y = env.boat_y[0];
    f.the = veh[0].the_eqlbm + T;
    // Being above 1, this speed also makes set_engines open the throttle to 0.75, although the
    // start counts as on the ground.
    f.V_msc = 15.0f;
    f.psi = P + 2.0f;
    env.over_carr = 1;
    // Has to be set here, since INITFLT_place clears the flag just before this step.
    stg.cat_waiting = 1;
    return;
  }
  // Ninety seconds out at the reference speed: at 70 m/s that is 6300 m.
  const float d = veh[0].V_ref_ms * 90.0f;
  float vx, vy, vz;
  int i = 0, j = 0;
  const float y_s = find_local_y(sx, sz, &vx, &vy, &vz, &i, &j, 0);
  // Ships 3 and 4 keep heading 0, so those approaches begin due south of the ship and fly north.
  float psi = 0.0f;
  if (*t1 == 4801) psi = env.boat_psi[0] - 8.0f;
  if (*t1 == 4802) psi = env.boat_psi[1];
  f.dob_x = sx - d * sind(psi);
  f.dob_z = sz + d * cosd(psi);
  // A 3.5 degree path: 6300 m out gives about 385 m, plus 21 m for ship 0, above the surface at
  // the ship.
  f.dob_y = y_s + d * sind(3.5) + height;
  f.the = 0.0f;
  f.psi = psi;
  f.V_msc = veh[0].V_ref_ms;
}

// Places the aircraft relative to one runway, working in metres east (X) and south (Z) of that
// runway's position before converting to latitude and longitude.
void INITFLT_reentry_start(int* t1, int* t2)
{
  const reentry_stage* st = nullptr;
  for (const reentry_stage& s : kStages)
    if (s.code == *t1) st = &s;
  if (!st) return;
  (void)t2;
  flt_struct& f = flt[0];
  get_index_from_id("KEDW", 1, &msc.loc_apt_wrl, static_cast<float>(f.dob_lat), static_cast<float>(f.dob_lon));
  nav.gps_type = 1;
  nav.gps_use_index = nav.gps_apt_index = msc.loc_apt_wrl;
  nav.HSIsel = 2;
  msc.lcl_rwy_ram = 6;
  if (msc.loc_apt_wrl < 0 || msc.loc_apt_wrl >= static_cast<int>(vec_apt.size())) return;
  const vec_apt_struct& apt = vec_apt[msc.loc_apt_wrl];
  if (apt.rwy.empty()) return;
  if (msc.lcl_rwy_ram >= static_cast<int>(apt.rwy.size())) {
    xer << "Re-entry start: airport " << apt.apt_id << " has no runway 6; runway 0 is used.\n";
    msc.lcl_rwy_ram = 0;
  }
  const vec_rwy_struct& r = apt.rwy[msc.lcl_rwy_ram];
  const double D = st->dist_nm * con.nmtomtrs;
  // Stages with a fixed heading start due west of the runway.
  double X = -D, Z = 0.0;
  float psi = st->psi;
  if (st->psi < 0.0f) {
    // The runway's position is its centre, so half the length is added to measure the distance
    // from the near end. For a heading of 220 degrees, X comes out positive and Z negative: the
    // start lies to the north-east, facing the runway.
    const double along = D + r.len * 0.5;
    X = -along * sind(r.psi_true);
    Z = along * cosd(r.psi_true);
    psi = r.psi_true;
  }
  const double lat = dobwrap(r.lat - Z * con.mtrstonm / 60.0, -90.0, 90.0);
  // A degree of longitude shrinks with the cosine of the latitude. From a runway near 35 N, 118 W,
  // 5340 nm west is 89 / 0.82, about 109 degrees, which passes the date line; hence the wrap.
  const double lon = dobwrap(r.lon + X * con.mtrstonm / (60.0 * cosd(r.lat)), -180.0, 180.0);
  message(st->lines[0], st->lines[1], st->lines[2], st->lines[3]);
  // Comes before the conversion so that x, y and z belong to the region in force afterwards.
  check_for_shift(lat, lon);
  xdob_xyz_with_latlonel(&f.dob_x, &f.dob_y, &f.dob_z, lat, lon, st->alt_ft * con.fttomtrs);
  f.psi = psi;
  f.the = 0.0f;
  f.phi = 0.0f;
  // Feet per second to knots to metres per second: 25750 becomes about 7849.
  f.V_msc = st->speed_fps * con.fpstokts * con.ktstomsc;
  // About 171 m/s downward. It survives because final_placement rewrites vx and vz but not vy.
  if (*t1 == START_REENTRY_1) f.vy = -561.7f * con.fttomtrs;
  // Replaces the payload that INITFLT_place carried over the clearing; the fuel stays as it was.
  f.m_fixed = 1000.0f;
  f.m_jettison = 0.0f;
}

// Must follow airport_start, because the tow plane is placed from the glider's final position and
// heading, 55 m straight ahead.
void INITFLT_tow_plane()
{
  if (has_multiplayer() || !stg.tow_waiting) return;
  const flt_struct& g = flt[0];
  const float s = sind(g.psi), c = cosd(g.psi);
  init_flt_p(1, veh[1].the_eqlbm, g.psi, 0.0f, static_cast<float>(g.dob_x + 55 * s),
             static_cast<float>(g.dob_y - veh[0].h_eqlbm + veh[1].h_eqlbm), static_cast<float>(g.dob_z - 55 * c),
             0.0f, 3);
  // Set after init_flt_p, which clears the whole record.
  flt[1].flap_rat = 0.5f;
}
