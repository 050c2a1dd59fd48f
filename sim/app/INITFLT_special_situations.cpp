// Special starts that set up a situation away from the airports: formation,
// air refuelling and air drop with another aircraft in slot 1, open water,
// a forest fire and a helipad on a building. Each is a step of the placement;
// one that cannot be made shows its message and becomes a runway start at the
// selected airport in the same call.
#include <algorithm>
#include <cmath>

#include "2_math_frame_atmo.h"
#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITFLT.h"
#include "SIM_MAIN_records.h"
#include "plat_rand.h"

namespace {

constexpr int MOD_TYPE_RAISED_HELIPAD = 3;

float sind(double a) { return static_cast<float>(std::sin(a * con.degtorad)); }
float cosd(double a) { return static_cast<float>(std::cos(a * con.degtorad)); }
// A fresh draw of the program's generator, 0..1.
float r() { return static_cast<float>(crt_rand()) / 32767.0f; }

void message(const char* l1, const char* l2, const char* l3, const char* l4)
{
  __MACIBM_alert(0, l1, l2, l3, l4, ALERT_MESSAGE, "SIM_MAIN", __LINE__);
}

void fall_back(int* t1, int* t2)
{
  *t1 = START_AIRPORT;
  *t2 = START_RUNWAY;
}

float wrap360(float a) { return fltwrap(a, 0.0f, 360.0f); }

bool is_water(int i, int j) { return landuse[i][j] == 14 || landuse[i][j] == 15; }
bool wet(int i, int j) { return is_water(i, j) || is_water(i, j + 1) || is_water(i + 1, j + 1) || is_water(i + 1, j); }

// Each tank that exists gets ratio / tanks of the capacity, no tank above its
// own share.
void fill_tanks(float ratio)
{
  const veh_struct& v = veh[0];
  for (int k = 0; k < 3 && k < v.num_tanks; ++k) {
    const float share = std::clamp(ratio / static_cast<float>(v.num_tanks), 0.0f, v.tank_rat[k]);
    flt[0].m_fuel[k] = v.m_fuel_tot * share;
  }
}

}  // namespace

void INITFLT_slot1_start(int t1)
{
  if (has_multiplayer()) return;
  const flt_struct& u = flt[0];  // where the user was before the start
  if (t1 == START_FORMATION) {
    float y = u.terrain_y_cg;
    const veh_struct& lead = veh[1];
    // Gliders and piston aircraft low, turboprops higher, jets and rockets high.
    if (lead.num_engines == 0) y += 2000.0f + 2000.0f * r();
    const int e = lead.engn_type[0];
    if (e == 0 || e == 1 || e == 7) y += 2000.0f + 2000.0f * r();
    if (e == 2 || e == 8) y += 4000.0f + 4000.0f * r();
    if (e >= 3 && e <= 6) y += 8000.0f + 4000.0f * r();
    float sigma = find_standard_rho(0, y) / 1.225f;
    if (!(sigma > 0.0f)) sigma = 1.0f;  // no air: no density correction rather than an endless speed
    const float psi = 360.0f * r();
    init_flt_p(1, 0.0f, psi, 0.0f, static_cast<float>(u.dob_x), y, static_cast<float>(u.dob_z),
               2.0f * lead.V_ref_ms / std::sqrt(sigma), 0);
  }
  if (stg.car_inprog)
    init_flt_p(1, 0.0f, stg.car_psi_true, 0.0f, static_cast<float>(u.dob_x), stg.car_alt_ft * con.fttomtrs,
               static_cast<float>(u.dob_z), stg.car_v_ktas * con.ktstomsc, 0);
  if (t1 == START_REFUEL_AIRFORCE || t1 == START_REFUEL_NAVY)
    init_flt_p(1, 0.0f, stg.ref_psi_true, 0.0f, static_cast<float>(u.dob_x), stg.ref_alt_ft * con.fttomtrs,
               static_cast<float>(u.dob_z), stg.ref_v_ktas * con.ktstomsc, 0);
}

void INITFLT_behind_slot1(int t1)
{
  if (t1 < START_FORMATION || t1 > START_AIR_DROP) return;
  flt_struct& f = flt[0];
  const flt_struct& o = flt[1];
  if (t1 != START_AIR_DROP) {
    // 0.2 nm behind, 10 degrees right of its tail, at its height and speed.
    const float b = std::trunc(o.psi - 10.0f);
    const double d = 0.2 * con.nmtomtrs;
    f.dob_x = o.dob_x - d * sind(b);
    f.dob_z = o.dob_z + d * cosd(b);
    f.dob_y = o.dob_y;
    f.psi = o.psi;
    f.the = o.the;
    f.V_msc = o.V_msc;
    if (t1 != START_FORMATION) fill_tanks(0.15f);
    return;
  }
  // Under the carrier aircraft: the flight model holds it there until release.
  f.the = f.psi = f.phi = 0.0f;
  fill_tanks(1.0f);
  f.dob_y = o.dob_y;
}

void INITFLT_open_water_start(int* t1, int* t2)
{
  if (*t1 != START_OPEN_WATER) return;
  const int p = env.planet == 1;
  const int imax = regn_imax[p], jmax = regn_jmax[p];
  // A margin of 1.25 region-shift buffers along every edge.
  const int i_edge = static_cast<int>(imax * lon_buff[p] / lon_secs[p] * 1.25f);
  const int j_edge = static_cast<int>(jmax * lat_buff[p] / lat_secs[p] * 1.25f);
  int best_i = -1, best_j = -1;
  for (int i = i_edge; i <= imax - i_edge; i += 5)
    for (int j = j_edge; j <= jmax - j_edge; j += 5) {
      bool all = true;
      for (int a = -2; a <= 2 && all; ++a)
        for (int b = -2; b <= 2 && all; ++b) all = wet(i + a, j + b);
      // The last block in scan order wins.
      if (all) best_i = i, best_j = j;
    }
  if (best_i < 0) {
    message("I can't find any signifigant amount of coastline in this area!",
            "Try going to a coastal region to guarantee that I can find some coastline to put your plane near.", "",
            "");
    fall_back(t1, t2);
    return;
  }
  flt_struct& f = flt[0];
  f.dob_x = planexyz[best_i][best_j][0];
  f.dob_y = planexyz[best_i][best_j][1];
  f.dob_z = planexyz[best_i][best_j][2];
  f.psi = 0.0f;
  f.the = 0.0f;
  f.V_msc = 0.1f;
}

void INITFLT_fire_start(int* t1, int* t2)
{
  if (*t1 != START_FOREST_FIRE) return;
  if (!scn.fire_avail || !(con.sl_T_cel > 0.0f) || atm.rain_set != 0.0f) {
    message("I can't find any forest fires in the area!",
            "Try moving to a mountainous area, where fires are more likely!",
            "Also be sure there is no rain and the temperature is above 32 F!",
            "You can set this stuff in the Set Weather window.");
    fall_back(t1, t2);
    return;
  }
  flt_struct& f = flt[0];
  const float d = veh[0].V_ref_ms * 120.0f;  // two minutes out
  const float b = wrap360(atm.set_wind_dir_mag[0] + 120.0f);
  const float h = wrap360(atm.set_wind_dir_mag[0] + 270.0f);
  const float* fire = scn.firexyz[0];
  f.dob_x = fire[0] + d * sind(b);
  f.dob_y = fire[1] + d * sind(10.0);
  f.dob_z = fire[2] - d * cosd(b);
  f.psi = h;
  f.the = 0.0f;
  f.V_msc = 1.5f * veh[0].V_ref_ms;
  for (int l = 0; l < 3; ++l) atm.set_wind_spd_kts[l] = 15.0f + 5.0f * r();
  if (f.m_jettison < 0.01f)
    message("I could not help but notice that you are going after a forest fire with no water to drop on it.",
            "You might consider opening the Bombardier in the 'Seaplanes' folder, which packs a lot of water to dump "
            "on the fire.",
            "Skim the surface of any water to pick up a load of water. Then, fly your approach to the fire and if you "
            "jettison the water load right over the fire you will put part of the fire out!",
            "I will let you go ahead and fly into the forest fire, but I suspect that what you are planning to put on "
            "the fire will not be enough to extinguish it.");
}

void INITFLT_helipad_start(int* t1, int* t2)
{
  if (*t1 != START_HELIPAD_BUILDING) return;
  const int p = env.planet == 1;
  const int imax = std::min(regn_imax[p], REGN_IDIM - 1), jmax = std::min(regn_jmax[p], REGN_JDIM - 1);
  double best = 9.9e9;
  bool found = false;
  flt_struct& f = flt[0];
  for (int i = 0; i <= imax; ++i)
    for (int j = 0; j <= jmax; ++j)
      for (const vec_ins_struct& ins : buc[i][j].vec_ins) {
        if (ins.mod < 0 || ins.mod >= static_cast<int>(vec_mod.size())) continue;
        if (vec_mod[ins.mod].mod_type != MOD_TYPE_RAISED_HELIPAD) continue;
        const double dis = std::hypot(ins.xyzpsi[0], ins.xyzpsi[2]);  // from the region's centre
        if (!(dis < best)) continue;
        // One nautical mile south, flying north toward it.
        f.dob_x = ins.xyzpsi[0];
        f.dob_y = ins.xyzpsi[1] + 0.05 * con.nmtomtrs;
        f.dob_z = ins.xyzpsi[2] + con.nmtomtrs;
        f.psi = 0.0f;
        f.the = 0.0f;
        f.V_msc = veh[0].V_ref_ms;
        best = dis;
        found = true;
      }
  if (!found) {
    message("I can't find any buildings with helipads in the area!",
            "Try going to New York, Chicago, Los Angeles or some other major city.",
            "There are likely to be building-top helipads there.", "");
    fall_back(t1, t2);
  }
}
