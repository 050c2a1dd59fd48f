// The first half of a flight start: where the user's aircraft is put. The
// selection is clamped, the special starts get their aircraft and their
// ships, the record is cleared (keeping the fuel and payload), the start kind
// places the aircraft, and the final step sets it onto the surface under it
// and derives latitude, longitude, velocity, tow-line ends and winch point.
#include <cmath>
#include <cstring>

#include "FLTUTIL_ground.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITFLT.h"
#include "INITNAV_coords.h"
#include "INITNAV_region.h"

namespace {

double deg(double d) { return d * con.degtorad; }

// Clamped into [0, n - 1]; -1 for an empty list.
int clamp_index(int v, int n)
{
  if (v > n - 1) v = n - 1;
  if (v < 0) v = n > 0 ? 0 : -1;
  return v;
}

// Step 1: the selection clamped. An empty airport database or an empty list
// at the airport cannot give an index: the caller is told, and a ramp start
// at an airport without ramp start locations becomes a runway start.
bool clamp_selection(int* type_start2)
{
  const int napt = static_cast<int>(vec_apt.size());
  msc.loc_apt_wrl = clamp_index(msc.loc_apt_wrl, napt);
  if (napt == 0) {
    xer << "Flight start: the airport database is empty; the aircraft starts at the centre of the region.\n";
    msc.loc_apt_wrl = 0;
    msc.lcl_rwy_ram = 0;
    return false;
  }
  const vec_apt_struct& apt = vec_apt[msc.loc_apt_wrl];
  if (*type_start2 == START_RAMP && apt.sta.empty()) {
    xer << "Flight start: airport " << apt.apt_id << " has no ramp start location; starting on its runway.\n";
    *type_start2 = START_RUNWAY;
  }
  const int n = static_cast<int>(*type_start2 == START_RAMP ? apt.sta.size() : apt.rwy.size());
  msc.lcl_rwy_ram = clamp_index(msc.lcl_rwy_ram, n);
  if (n == 0) {
    xer << "Flight start: airport " << apt.apt_id
        << " has no runway; the aircraft starts at the centre of the region.\n";
    msc.lcl_rwy_ram = 0;
    return false;
  }
  return true;
}

// Step 5: the nearest runway of one surface (4200 grass .. 4203 helipads).
void nearest_surface_runway(int* type_start1, int* type_start2)
{
  auto wanted = [&](int tex) {
    switch (*type_start1) {
      case 4200: return tex == 164;
      case 4201: return tex == 165;
      case 4202: return tex == 166;
      default: return tex >= 168 && tex <= 171;
    }
  };
  double best = 9.9e9;
  for (size_t a = 0; a < vec_apt.size(); a++) {
    for (size_t r = 0; r < vec_apt[a].rwy.size(); r++) {
      const vec_rwy_struct& w = vec_apt[a].rwy[r];
      if (w.num_str[0] == 'x' || !wanted(w.surf_tex)) continue;
      const double dlat = w.lat - flt[0].dob_lat, dlon = w.lon - flt[0].dob_lon;
      const double d = std::sqrt(dlat * dlat + dlon * dlon);
      if (d < best) {
        best = d;
        msc.loc_apt_wrl = static_cast<int>(a);
        msc.lcl_rwy_ram = static_cast<int>(r);
      }
    }
  }
  *type_start1 = START_AIRPORT;
  *type_start2 = START_RUNWAY;
  const vec_apt_struct& apt = vec_apt[msc.loc_apt_wrl];
  if (msc.lcl_rwy_ram < static_cast<int>(apt.rwy.size()))
    check_for_shift(apt.rwy[msc.lcl_rwy_ram].lat, apt.rwy[msc.lcl_rwy_ram].lon);
}

void given_position()
{
  flt_struct& f = flt[0];
  xdob_xyz_with_latlonel(&f.dob_x, &f.dob_y, &f.dob_z, stg.cus_lat, stg.cus_lon, stg.cus_alt);
  f.psi = stg.cus_psi;
  f.the = 0.0f;
  f.V_msc = stg.cus_v;
}

void airport_start(int type_start2)
{
  flt_struct& f = flt[0];
  const vec_apt_struct& apt = vec_apt[msc.loc_apt_wrl];
  const float h_eq = veh[0].h_eqlbm;
  if (type_start2 == START_RAMP) {
    const vec_sta_struct& s = apt.sta[msc.lcl_rwy_ram];
    f.psi = s.psi;
    xdob_xyz_with_latlonel(&f.dob_x, &f.dob_y, &f.dob_z, s.lat, s.lon, apt.h + h_eq);
  } else {
    const vec_rwy_struct& r = apt.rwy[msc.lcl_rwy_ram];
    xdob_xyz_with_latlonel(&f.dob_x, &f.dob_y, &f.dob_z, r.lat, r.lon, apt.h + h_eq);
    float psi = r.psi_true;
    if (msc.backwards) psi = fltwrap(psi + 180.0f, 0.0f, 360.0f);
    f.psi = psi + z_north_os(r.lat, r.lon);
    const double s = std::sin(deg(f.psi)), c = std::cos(deg(f.psi));
    const bool heliport = apt.apt_type == 17 || apt.apt_type == 20;
    if ((type_start2 == START_RUNWAY || type_start2 == START_APPR_3NM || type_start2 == START_APPR_10NM) &&
        !heliport) {
      // Back from the centre to 10 m inside the runway's end.
      const double back = (r.len - 20.0f) * 0.5f;
      f.dob_x -= back * s;
      f.dob_z += back * c;
    }
    if (type_start2 == START_APPR_3NM || type_start2 == START_APPR_10NM) {
      const double d = (type_start2 == START_APPR_3NM ? 3.0 : 10.0) * con.nmtomtrs;
      const double glide = veh[0].num_engines == 0 ? 6.0 : 3.0;
      f.dob_x -= d * s;
      f.dob_y += d * std::sin(deg(glide));
      f.dob_z += d * c;
      f.the = 0.0f;
      const double R = con.planet_rad;
      f.V_msc = static_cast<float>(veh[0].V_ref_ms * std::sqrt(1.225 / con.sl_r_met) *
                                   std::sqrt((con.planet_mu / (R * R)) / con.g));
    }
  }
  if (type_start2 == START_RAMP || type_start2 == START_RUNWAY) {
    // Standing on the gear at the airport's elevation, whatever the terrain
    // grid holds there: the level surface carries it.
    xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, f.dob_x, f.dob_y, f.dob_z);
    xdob_xyz_with_latlonel(&f.dob_x, &f.dob_y, &f.dob_z, f.dob_lat, f.dob_lon, apt.h);
    env.over_obs = 1;
    env.obj_y_top = static_cast<float>(f.dob_y);
    f.dob_y += h_eq;
    f.the = veh[0].the_eqlbm;
    f.V_msc = 0.0f;
  }
}

float final_placement()
{
  flt_struct& f = flt[0];
  float vx = 0, vy = 0, vz = 0;
  const float gnd_y =
      find_local_y(static_cast<float>(f.dob_x), static_cast<float>(f.dob_z), &vx, &vy, &vz, &f.i, &f.j, 1);
  if (!(static_cast<float>(f.dob_y) > gnd_y + veh[0].h_eqlbm)) f.dob_y = gnd_y + veh[0].h_eqlbm;
  f.terrain_y_cg = gnd_y;
  ren.local_y_vp = gnd_y;
  xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, f.dob_x, f.dob_y, f.dob_z);
  f.dob_lon = dobwrap(f.dob_lon, -180.0, 180.0);
  f.h_ind_ft = static_cast<float>(f.dob_ele * con.mtrstoft);
  const float s = static_cast<float>(std::sin(deg(f.psi))), c = static_cast<float>(std::cos(deg(f.psi)));
  f.vx = f.V_msc * s;
  f.vz = -f.V_msc * c;
  for (int e = 0; e < 2; e++) {
    const float p[3] = {static_cast<float>(f.dob_x), static_cast<float>(f.dob_y), static_cast<float>(f.dob_z)};
    for (int k = 0; k < 3; k++) env.jet_line[e][k] = env.tow_line[e][k] = p[k];
  }
  stg.win_len = 2000.0f;
  stg.winxyz[0] = static_cast<float>(f.dob_x + 2000.0 * s);
  stg.winxyz[1] = static_cast<float>(f.dob_y);
  stg.winxyz[2] = static_cast<float>(f.dob_z - 2000.0 * c);
  return gnd_y;
}

}  // namespace

float INITFLT_place(int* type_start1, int* type_start2)
{
  int& t1 = *type_start1;
  int& t2 = *type_start2;
  const bool have_airport = clamp_selection(&t2);

  if (t1 == 4204 || (t1 >= 4801 && t1 <= 4804)) stg.drawboats = 1;
  if (t1 == 4805) stg.drawfires = 1;

  INITFLT_special_aircraft(t1);

  env.obj_y_top = -9999.0f;
  env.over_obs = 0;
  stg.cat_inprog = stg.cat_waiting = 0;
  stg.tow_inprog = stg.tow_waiting = 0;
  stg.win_inprog = stg.win_waiting = 0;
  stg.car_inprog = 0;
  if (t1 == 4206) {
    stg.tow_waiting = 1;
    t1 = START_AIRPORT;
    t2 = START_RUNWAY;
  }
  if (t1 == 4207) {
    stg.win_waiting = 1;
    t1 = START_AIRPORT;
    t2 = START_RUNWAY;
  }
  if (t1 == 4503) stg.car_inprog = 1;

  if (t1 >= 4200 && t1 <= 4203 && have_airport) nearest_surface_runway(&t1, &t2);
  INITFLT_slot1_start(t1);

  // The record cleared; fuel and payload stay as loaded or as the user set them.
  flt_struct& f = flt[0];
  float m_fuel[3] = {f.m_fuel[0], f.m_fuel[1], f.m_fuel[2]};
  const float m_fixed = f.m_fixed, m_jett = f.m_jettison;
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  for (int k = 0; k < 3; k++) f.m_fuel[k] = m_fuel[k];
  f.m_fixed = m_fixed;
  f.m_jettison = veh[0].jett_is_slung ? 0.0f : m_jett;

  if (t1 == START_GIVEN) given_position();
  stg.cat_waiting = 0;
  stg.cat_inprog = 0;
  stg.wired = 0;

  INITFLT_ship_start(&t1, &t2);
  INITFLT_open_water_start(&t1, &t2);
  INITFLT_behind_slot1(t1);
  INITFLT_fire_start(&t1, &t2);
  INITFLT_helipad_start(&t1, &t2);
  INITFLT_reentry_start(&t1, &t2);
  if (t1 == START_AIRPORT && have_airport) {
    if (t2 == START_RAMP && vec_apt[msc.loc_apt_wrl].sta.empty()) t2 = START_RUNWAY;
    airport_start(t2);
    INITFLT_tow_plane();
  }
  return final_placement();
}

void init_flt_0(int type_start1, int type_start2)
{
  const float gnd_y = INITFLT_place(&type_start1, &type_start2);
  INITFLT_state(type_start1, type_start2, gnd_y);
}
