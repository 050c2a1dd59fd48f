#include "PLN_NEW.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "FUNCT.h"
#include "HL_DRPLANE.h"
#include "HL_DRPLANE_texset.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "PLN_STG.h"

namespace {

constexpr int PART_ENGINE_LAST = 7;
constexpr int PART_FUSELAGE = 44;
constexpr int PART_GEAR_FIRST = 67;

// Stations and points around of part p's body grid; 0 for parts without one.
void grid_size(int p, int* stations, int* points)
{
  *stations = 0, *points = 0;
  if (p <= 43) *stations = 2 * veh[0].els[p], *points = 14;
  else if (p == PART_FUSELAGE) *stations = 20, *points = 18;
  else if (p <= 60) *stations = 12, *points = 18;
  else if (p <= 66) *stations = 8, *points = 10;
}

// A ring of radius 2 around station s: the first and last points at the top,
// the two middle ones together at the bottom.
void tube_ring(float* X, float* Y, float* Z, int s, int points)
{
  const int half = points / 2;
  for (int r = 0; r < half; ++r) {
    const float a = 2.0f * con.pi * static_cast<float>(r) / static_cast<float>(points - 2);
    X[r] = r == 0 || r == half - 1 ? 0.0f : 2.0f * std::sin(a);
    Y[r] = 2.0f * std::cos(a);
  }
  // The second half is the first one's exact mirror image, as the body
  // editor keeps it, so that showing the body changes none of its points.
  for (int r = half; r < points; ++r) {
    X[r] = -X[points - 1 - r];
    Y[r] = Y[points - 1 - r];
  }
  for (int r = 0; r < points; ++r) Z[r] = static_cast<float>(s);
}

void set_name(char* field, const char* text)
{
  std::memset(field, 0, ACF_AFL_NAME_DIM);
  std::strncpy(field, text, ACF_AFL_NAME_DIM - 1);
}

}  // namespace

void setup_base_acf()
{
  pln_stg.acf_mod = 0;
  pln_stg.wpn_mod = 0;
  veh_struct& v = veh[0];
  zero_record(v);
  std::strcpy(v.name, "Untitled.acf");
  std::strcpy(v.path, "Untitled.acf");

  v.tailnum[0] = 'N';
  for (int i = 1; i <= 3; ++i) v.tailnum[i] = code_to_char(int_rand(1, 10));
  for (int i = 4; i <= 5; ++i) v.tailnum[i] = code_to_char(int_rand(11, 36));
  v.cockpit_M = -1;

  v.MP_max = 29.92f;
  v.asi_is_kts = 1;
  v.HUD_ctr_x = 512.0f;
  for (int i = 0; i < 8; ++i) v.HUD_ctr_y[i] = 590.0f;
  v.HUD_del_x = 240.0f, v.HUD_del_y = 120.0f;
  v.yawstring_x = 512.0f, v.yawstring_y = 431.0f;
  v.lan_lite_the_ref = -5.0f;
  v.roll_co = 0.025f, v.brake_co = 0.75f;
  v.starter_rat = 1.0f, v.battery_rat = 1.0f;
  v.idle_rat[0] = 0.5f, v.idle_rat[1] = 1.0f;
  v.vect_rate = 15.0f;
  v.lan_lite_power = 1.0f, v.lan_lite_width = 30.0f;
  v.stall_warn_aoa = 10.0f;
  v.throt_time_prop = 1.0f, v.throt_time_jet = 1.0f;
  v.inertia_rat_prop = 1.0f, v.spool_time_jet = 1.0f;
  v.num_engines = 1;
  v.throt_max_FWD = 1.0f, v.throt_max_REV = 1.0f;
  v.max_mach_eff = 0.8f;
  v.rotor_mi_rat = 1.0f;
  v.jato_sfc = 5.0f;
  v.con_smooth = 1;
  v.flap_detents = 3;
  v.gear_door_size = 3.0f;
  v.elev_trim_speedrat = 1.0f, v.ailn_trim_speedrat = 1.0f, v.rudd_trim_speedrat = 1.0f;
  v.ail1_vmax = 9999.0f, v.ail2_vmax = 9999.0f, v.spo1_vmax = 9999.0f, v.spo2_vmax = 9999.0f;
  v.part_eq[PART_FUSELAGE] = 1;
  for (int g = PART_GEAR_FIRST; g <= PART_GEAR_FIRST + 2; ++g) {
    v.gear_type[g] = 2;
    v.gear_cyctim[g] = 5.0f;
  }
  v.flap_deftime = 5.0f;
  v.fuel_intro_time_prop = 5.0f, v.fuel_intro_time_jet = 10.0f;

  for (int& t : v.ins_type) t = -1;
  for (int k = 0; k < ACF_CUS_GAUGES; ++k) {
    v.cus_rnd_lo_val[k] = 0.0f, v.cus_rnd_hi_val[k] = 1.0f;
    v.cus_rnd_lo_ang[k] = 0.0f, v.cus_rnd_hi_ang[k] = 360.0f;
  }
  for (float& r : v.prop_gear_rat) r = 1.0f;

  for (int p = 0; p < ACF_PARTS; ++p) {
    if (p <= PART_ENGINE_LAST) v.els[p] = 10;
    else if (p <= 15) v.els[p] = 6;
    else if (p <= 19) v.els[p] = 4;
    else if (p >= 28 && p <= 43) v.els[p] = 1;
    if (p == 18 || p == 19 || (p >= 28 && p <= 43)) v.dihed1[p] = 90.0f;
  }

  for (int p = 0; p < ACF_PARTS; ++p) {
    int stations = 0, points = 0;
    grid_size(p, &stations, &points);
    if (stations == 0) continue;
    v.body_r[p] = 2.0f;
    for (int s = 0; s < stations && s < ACF_BODY_SECTS; ++s)
      tube_ring(v.body_X[p][s], v.body_Y[p][s], v.body_Z[p][s], s, points);
  }

  for (int i = 0; i < ACF_ENGINES; ++i) {
    v.num_blades[i] = 2.0f;
    v.des_kts_prp[i] = 600.0f;
    v.SFC[i] = 0.5f;
  }

  for (int p = 0; p <= 43; ++p) {
    const char* foil = p <= PART_ENGINE_LAST ? "Clark-Y (good propeller).afl"
                       : p <= 15             ? "NACA 2412 (popular).afl"
                                             : "NACA 0009 (symmetrical).afl";
    set_name(v.Rafl0[p], foil);
    set_name(v.Rafl1[p], foil);
    set_name(v.Tafl0[p], foil);
    set_name(v.Tafl1[p], foil);
  }

  static const float door[4][3] = {{0, 0, -0.5f}, {0, -1, -0.5f}, {0, -1, 0.5f}, {0, 0, 0.5f}};
  for (auto& d : v.gear_door_geo) std::memcpy(d, door, sizeof door);

  flt[0].dob_x = 0.0, flt[0].dob_y = 0.0, flt[0].dob_z = -10.0;
  flt[0].the = 0.0f, flt[0].psi = 250.0f, flt[0].phi = -30.0f;

  load_plane_geo(1, 0, 0, 0);
  for (int en = 0; en < ACF_WPN_RECORDS; ++en) setup_base_wpn(en);
  setup_base_panel();
}

void setup_base_wpn(int en)
{
  if (en < 0 || en >= ACF_WPN_RECORDS) return;
  if (en == PLN_WPN_EDIT) std::memset(pln_stg.weapn_name, 0, sizeof pln_stg.weapn_name);
  wpn_struct& w = veh[0].wpn[en];
  zero_record(w);
  for (auto& name : w.mis_afl) set_name(name, "NACA 0009 (symmetrical).afl");
  veh[0].body_r[en] = 2.0f;
  for (int s = 0; s < ACF_WPN_SECTS; ++s)
    tube_ring(veh[0].body_X[en][s], veh[0].body_Y[en][s], veh[0].body_Z[en][s], s, ACF_BODY_POINTS);
}

void setup_base_panel()
{
  for (int t = 0; t <= 2; ++t) {
    std::string path;
    panel_path(t, 0, &path);
    if (path.size() <= 4) continue;
    // The image loader takes the PNG or else the BMP of the name, from the
    // bitmap folder unless the path is a whole one; with neither file there
    // is nothing to try and nothing to say.
    const std::string whole = path.compare(0, app_path.size(), app_path) == 0 ? path : bmp_path + path;
    const std::string stem = whole.substr(0, whole.size() - 4);
    std::error_code ec;
    bool there = false;
    for (const char* ext : {".png", ".bmp"}) {
      const std::string native = native_path(stem + ext);
      there = there || (!native.empty() && std::filesystem::is_regular_file(native, ec));
    }
    if (there && geo_load_panel_image(-100, PLN_PANEL_SLOT, -109, path)) return;
  }
}
