// The weapons: a machine gun, an infrared missile with two rings of fins and
// three motor stages, an iron bomb, a drop tank and a TV-guided bomb whose
// tail fins the pilot steers from the cockpit, each filled into a
// weapon record with its body of revolution and written by the weapon
// writer into the shared weapons folder. Figures are round ones of the
// kind, in the file's units (feet, pounds, pounds of force, square inches
// for the bullet).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "IO_WPN.h"
#include "cg.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kSlot = 1;               // the generator's working aircraft slot
constexpr int kRecord = ACF_WPN_RECORDS - 1;  // the working weapon record

void set_afl(char* field, const char* name)
{
  std::memset(field, 0, ACF_AFL_NAME_DIM);
  std::strncpy(field, name, ACF_AFL_NAME_DIM - 1);
}

// A body of revolution along z (feet, nose at 0) from the radius at each of
// the weapon's sections, the ring's points laid round as the editor lays
// them: the right half from the top down, then the left half back up.
void body_of_revolution(int en, const float (&z)[ACF_WPN_SECTS], const float (&r)[ACF_WPN_SECTS])
{
  veh_struct& v = veh[kSlot];
  v.body_r[en] = *std::max_element(std::begin(r), std::end(r));
  for (int s = 0; s < ACF_BODY_SECTS; ++s) {
    const int at = std::min(s, ACF_WPN_SECTS - 1);
    for (int p = 0; p < ACF_BODY_POINTS; ++p) {
      const int pp = p < ACF_BODY_POINTS / 2 ? p : p - 1;
      const double a = 2.0 * kPi * pp / (ACF_BODY_POINTS - 2);
      v.body_X[en][s][p] = static_cast<float>(r[at] * std::sin(a));
      v.body_Y[en][s][p] = static_cast<float>(r[at] * std::cos(a));
      v.body_Z[en][s][p] = z[at];
    }
  }
}

// Radii along a body of length len and largest radius rmax: a nose of
// nose_len rounded as an ogive, a straight middle and a boat tail down to
// tail_r over the last tail_len.
void streamlined(int en, float len, float rmax, float nose_len, float tail_len, float tail_r)
{
  float z[ACF_WPN_SECTS], r[ACF_WPN_SECTS];
  for (int s = 0; s < ACF_WPN_SECTS; ++s) {
    const float t = static_cast<float>(s) / (ACF_WPN_SECTS - 1);
    z[s] = t * len;
    if (z[s] < nose_len) {
      const float u = z[s] / nose_len;
      r[s] = rmax * std::sqrt(std::max(0.0f, u * (2.0f - u)));
    } else if (z[s] > len - tail_len) {
      const float u = (z[s] - (len - tail_len)) / tail_len;
      r[s] = rmax + (tail_r - rmax) * u;
    } else {
      r[s] = rmax;
    }
  }
  body_of_revolution(en, z, r);
}

// Fin f: its station, chords, semi-length, sweep, control ratio and
// steering travel, and its dihedral with the mirror the builder gives it.
void fin(wpn_struct& w, int f, float z, float cr, float ct, float semi, float sweep, float conrat, float steer,
         float dihed)
{
  w.mis_fin_z[f] = z;
  w.mis_fin_cr[f] = cr;
  w.mis_fin_ct[f] = ct;
  w.mis_fin_semilen[f] = semi;
  w.mis_fin_sweep[f] = sweep;
  w.mis_fin_conrat[f] = conrat;
  w.mis_fin_steer[f] = steer;
  w.mis_fin_dihed[f][0] = dihed;
  w.mis_fin_dihed[f][1] = std::fabs(dihed - 90.0f) < 0.5f ? -dihed : dihed;
}

wpn_struct& fresh(int en)
{
  veh_struct& v = veh[kSlot];
  wpn_struct& w = v.wpn[en];
  zero_record(w);
  v.body_r[en] = 0.0f;
  std::memset(v.body_X[en], 0, sizeof v.body_X[en]);
  std::memset(v.body_Y[en], 0, sizeof v.body_Y[en]);
  std::memset(v.body_Z[en], 0, sizeof v.body_Z[en]);
  for (auto& name : w.mis_afl) set_afl(name, CG_WEAPON_FIN_AFL);
  return w;
}

// A rifle-calibre gun in a fixed mount: no body of its own.
void gun(int en)
{
  wpn_struct& w = fresh(en);
  w.type = 3;
  w.added_mass = 90.0f;
  w.bul_rounds_per_sec = 20.0f;
  w.bul_rounds = 600.0f;
  w.bul_muzzle_speed = 2800.0f;
  w.total_weapon_mass_max = 0.11f;  // one round, pounds
  w.bul_area = 0.196f;               // half-inch bore
  w.conv_range = 1500.0f;
  w.gun_del_psi_deg_max = 0.0f;
  w.gun_del_the_deg_max = 0.0f;
}

// A short-range infrared missile: canards and tail fins, each ring one
// horizontal pair and one upright pair; boost, sustain and a long glide
// motor.
void missile(int en)
{
  wpn_struct& w = fresh(en);
  w.type = 8;
  const float len = 9.5f, r = 0.21f;
  streamlined(en, len, r, 1.2f, 0.4f, 0.17f);
  w.cgZ = 4.6f;
  w.cgY = 0.0f;
  w.x_wpn_att = 0.0f, w.y_wpn_att = r, w.z_wpn_att = w.cgZ;
  w.added_mass = 0.0f;
  w.total_weapon_mass_max = 190.0f;
  w.fuel_warhead_mass_max = 21.0f;
  w.warhead_type = 1;
  w.mis_drag_co = 0.30f;
  w.mis_drag_chute_S = 0.0f;
  fin(w, 0, 1.6f, 0.55f, 0.20f, 0.30f, 40.0f, 1.00f, 20.0f, 0.0f);
  fin(w, 1, 1.6f, 0.55f, 0.20f, 0.30f, 40.0f, 1.00f, 20.0f, 90.0f);
  fin(w, 2, 8.6f, 0.80f, 0.35f, 0.45f, 30.0f, 0.30f, 0.0f, 0.0f);
  fin(w, 3, 8.6f, 0.80f, 0.35f, 0.45f, 30.0f, 0.30f, 0.0f, 90.0f);
  const float thrust[WPN_STAGES] = {2600.0f, 700.0f, 150.0f};
  const float duration[WPN_STAGES] = {2.2f, 4.0f, 8.0f};
  std::copy(std::begin(thrust), std::end(thrust), w.mis_thrust);
  std::copy(std::begin(duration), std::end(duration), w.mis_duration);
  w.mis_cone_width = 30.0f;
  w.mis_crat_per_deg_bore = 0.5f;
  w.mis_crat_per_degpersec_bore = 0.05f;
  w.mis_crat_per_degpersec = 0.2f;
}

// A 500-pound low-drag bomb with a cruciform tail.
void bomb(int en)
{
  wpn_struct& w = fresh(en);
  w.type = 22;
  const float len = 7.5f, r = 0.90f;
  streamlined(en, len, r, 2.2f, 2.6f, 0.35f);
  w.cgZ = 3.1f;
  w.x_wpn_att = 0.0f, w.y_wpn_att = r, w.z_wpn_att = w.cgZ;
  w.total_weapon_mass_max = 500.0f;
  w.fuel_warhead_mass_max = 190.0f;
  w.warhead_type = 0;
  w.mis_drag_co = 0.25f;
  fin(w, 0, 6.6f, 0.90f, 0.70f, 0.60f, 45.0f, 0.0f, 0.0f, 0.0f);
  fin(w, 1, 6.6f, 0.90f, 0.70f, 0.60f, 45.0f, 0.0f, 0.0f, 90.0f);
}

// A 75-gallon drop tank: 60 pounds empty, 450 of fuel, a small upright fin.
void drop_tank(int en)
{
  wpn_struct& w = fresh(en);
  w.type = 23;
  const float len = 10.0f, r = 0.80f;
  streamlined(en, len, r, 3.0f, 3.5f, 0.10f);
  w.cgZ = 4.5f;
  w.x_wpn_att = 0.0f, w.y_wpn_att = r, w.z_wpn_att = w.cgZ;
  w.total_weapon_mass_max = 510.0f;
  w.fuel_warhead_mass_max = 450.0f;
  fin(w, 0, 9.0f, 0.80f, 0.40f, 0.50f, 35.0f, 0.0f, 0.0f, 90.0f);
}

// A 500-pound bomb with a TV camera in its nose, released one a press; the
// pilot flies it by its steerable tail fins, watching its picture.
void guided_bomb(int en)
{
  wpn_struct& w = fresh(en);
  w.type = 14;
  const float len = 8.6f, r = 0.90f;
  streamlined(en, len, r, 1.6f, 2.6f, 0.35f);
  w.cgZ = 3.4f;
  w.x_wpn_att = 0.0f, w.y_wpn_att = r, w.z_wpn_att = w.cgZ;
  w.total_weapon_mass_max = 560.0f;
  w.fuel_warhead_mass_max = 190.0f;
  w.warhead_type = 0;
  w.mis_drag_co = 0.28f;
  fin(w, 0, 7.6f, 1.10f, 0.60f, 0.75f, 40.0f, 0.40f, 15.0f, 0.0f);
  fin(w, 1, 7.6f, 1.10f, 0.60f, 0.75f, 40.0f, 0.40f, 15.0f, 90.0f);
}

}  // namespace

const cg_weapon_struct cg_weapons[] = {
    {"Machine Gun.wpn", 3},
    {"IR Missile.wpn", 8},
    {"Iron Bomb.wpn", 22},
    {"Drop Tank.wpn", 23},
    {"Guided Bomb.wpn", 14},
};
const int cg_weapon_count = static_cast<int>(std::size(cg_weapons));

int CG_build_weapon(int k, int p, int en)
{
  if (k < 0 || k >= cg_weapon_count || p != kSlot) return 0;
  switch (cg_weapons[k].type) {
  case 3: gun(en); break;
  case 8: missile(en); break;
  case 22: bomb(en); break;
  case 23: drop_tank(en); break;
  case 14: guided_bomb(en); break;
  default: return 0;
  }
  return 1;
}

int CG_write_weapons(const std::string& install, std::string* err)
{
  MACIBM_init_records(install + "/Zephon");
  std::error_code ec;
  fs::create_directories(install + "/Weapons", ec);
  for (int k = 0; k < cg_weapon_count; ++k) {
    CG_build_weapon(k, kSlot, kRecord);
    if (IO_wpn(1, kSlot, kRecord, cg_weapons[k].file, wpn_path + cg_weapons[k].file, 1) != 1) {
      *err = std::string("weapon ") + cg_weapons[k].file + " could not be written";
      return 0;
    }
  }
  return 1;
}
