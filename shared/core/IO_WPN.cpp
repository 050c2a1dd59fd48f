// Weapon files: found beside the aircraft or in the shared folder, read into
// one of the slot's 25 weapon records with its body shape, and written back.
#include "IO_WPN.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iomanip>
#include <memory>

#include "HL_ALERT.h"
#include "HL_DRPLANE.h"
#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"

#if defined(ZN_PROG_ZEPHON)
#include "INITPLN_body.h"
#endif

namespace {

// The file after its header, field for field: the record, then the shape
// from the slot's body arrays at the record's index.
struct wpn_file_struct {
  wpn_struct wpn;
  float body_r;
  float body_X[ACF_BODY_SECTS][ACF_BODY_POINTS];
  float body_Y[ACF_BODY_SECTS][ACF_BODY_POINTS];
  float body_Z[ACF_BODY_SECTS][ACF_BODY_POINTS];
};
static_assert(5 + sizeof(wpn_file_struct) == WPN_FILE_BYTES);
static_assert(offsetof(wpn_file_struct, body_r) == 9556 && offsetof(wpn_file_struct, body_X) == 9560);
static_assert(offsetof(wpn_struct, mis_afl) == 224 && offsetof(wpn_struct, xchr_overflow) == 8556);

// Every 4-byte word in the other order, except the two text fields.
void rev_wpn_words(wpn_file_struct* f)
{
  unsigned char* b = reinterpret_cast<unsigned char*>(f);
  constexpr size_t afl_from = offsetof(wpn_struct, mis_afl);
  constexpr size_t afl_to = afl_from + sizeof(wpn_struct::mis_afl);
  constexpr size_t chr_from = offsetof(wpn_struct, xchr_overflow);
  constexpr size_t chr_to = chr_from + sizeof(wpn_struct::xchr_overflow);
  static_assert(afl_to % 4 == 0 && chr_to % 4 == 0);
  for (size_t at = 0; at < sizeof(wpn_file_struct); at += 4) {
    if ((at >= afl_from && at < afl_to) || (at >= chr_from && at < chr_to)) continue;
    std::reverse(b + at, b + at + 4);
  }
}

void finish_record(wpn_struct* w)
{
  w->action_mode = 0;
  w->free_flyer = (w->type >= 1 && w->type <= 4) ? 0 : 1;
}

bool write_wpn(int p, int en, const std::string& name, const std::string& path)
{
  veh_struct& v = veh[p];
  if (!ouf_open(path, FT_WPN, WPN_VERSION)) return false;  // the file layer has said why
  auto f = std::make_unique<wpn_file_struct>();
  f->wpn = v.wpn[en];
  f->body_r = v.body_r[en];
  std::memcpy(f->body_X, v.body_X[en], sizeof(f->body_X));
  std::memcpy(f->body_Y, v.body_Y[en], sizeof(f->body_Y));
  std::memcpy(f->body_Z, v.body_Z[en], sizeof(f->body_Z));
  ouf.write(reinterpret_cast<const char*>(f.get()), sizeof(wpn_file_struct));
  if (!ouf_commit("I could not write the whole weapon file! Is the disk full?")) return false;

  // An aircraft that carries the weapon just saved shows the new version at once.
  for (int i = 0; i < ACF_WPN_STATIONS; i++) {
    if (std::strncmp(v.wpn_name[i], name.c_str(), ACF_STR_DIM) != 0) continue;
    IO_wpn(0, 0, i, name, "", 0);
    load_plane_geo(1, 0, 0, 0);
  }
  return true;
}

#if defined(ZN_PROG_ZEPHON)
// From the file's feet, pounds and pounds of force to metres, kilograms and
// newtons; the attachment point, fins and shape become relative to the
// weapon's centre of gravity.
void convert_units(int p, int en)
{
  veh_struct& v = veh[p];
  wpn_struct& w = v.wpn[en];
  const float ft = con.fttomtrs;
  w.cgY *= ft;
  w.cgZ *= ft;
  w.x_wpn_att *= ft;
  w.y_wpn_att *= ft;
  w.z_wpn_att *= ft;
  w.las_range *= ft;
  w.conv_range *= ft;
  w.y_wpn_att -= w.cgY;
  w.z_wpn_att -= w.cgZ;
  w.bul_muzzle_speed *= con.fpmtomsc * 60.0f;
  w.bul_area *= con.sftosmtr / 144.0f;  // square inches
  w.added_mass *= con.lbstokgs;
  w.total_weapon_mass_max *= con.lbstokgs;
  w.fuel_warhead_mass_max *= con.lbstokgs;
  w.total_weapon_mass_now = w.total_weapon_mass_max;
  w.fuel_warhead_mass_now = w.fuel_warhead_mass_max;
  w.mis_drag_chute_S *= con.sftosmtr;
  for (float& t : w.mis_thrust) t *= con.lbstontn;
  for (int f = 0; f < WPN_FINS; f++) {
    w.mis_fin_z[f] = w.mis_fin_z[f] * ft - w.cgZ;
    w.mis_fin_cr[f] *= ft;
    w.mis_fin_ct[f] *= ft;
    w.mis_fin_semilen[f] *= ft;
  }
  for (int s = 0; s < ACF_BODY_SECTS; s++) {
    for (int r = 0; r < ACF_BODY_POINTS; r++) {
      v.body_X[en][s][r] *= ft;
      v.body_Y[en][s][r] = v.body_Y[en][s][r] * ft - w.cgY;
      v.body_Z[en][s][r] = v.body_Z[en][s][r] * ft - w.cgZ;
    }
  }
}

void body_properties(int p, int en, const std::string& path)
{
  wpn_struct& w = veh[p].wpn[en];
  w.s_frn = w.s_sid = w.s_top = 0.0f;
  w.Jxx_unitmass = w.Jyy_unitmass = w.Jzz_unitmass = 0.0f;
  if (w.type == 3) return;  // no body of its own
  float swet_tot = 0.0f;
  get_MI_S_body(p, en, 1, 0.0f, 0.0f, 0.0f, &w.s_frn, &w.s_sid, &w.s_top, &w.X_body_aero, &w.Y_body_aero,
                &w.Z_body_aero, &swet_tot, &w.Jxx_unitmass, &w.Jyy_unitmass, &w.Jzz_unitmass);
  // Inertias per unit mass spread over the skin; a shape without skin has
  // none rather than 0/0.
  if (swet_tot > 0.0f) {
    w.Jxx_unitmass /= swet_tot;
    w.Jyy_unitmass /= swet_tot;
    w.Jzz_unitmass /= swet_tot;
  } else {
    w.Jxx_unitmass = w.Jyy_unitmass = w.Jzz_unitmass = 0.0f;
  }

  if (p != 0 || !cyc.is_open()) return;
  const std::string bar(100, static_cast<char>(165));
  cyc << std::fixed << '\n' << bar << "\nWeaapon " << path << ":\n" << bar << '\n';
  cyc << std::setprecision(3);
  cyc << "The frontal area                is " << std::setw(8) << w.s_frn << " square meters.\n";
  cyc << "The side area                   is " << std::setw(8) << w.s_sid << " square meters.\n";
  cyc << "The top area                    is " << std::setw(8) << w.s_top << " square meters.\n";
  cyc << "The longitudinal centroid       is " << std::setw(8) << w.Z_body_aero
      << " meters from the CG OF THE WEAPON.\n";
  cyc << "The lateral      centroid       is " << std::setw(8) << w.X_body_aero
      << " meters from the CG OF THE WEAPON.\n";
  cyc << "The vertical     centroid       is " << std::setw(8) << w.Y_body_aero
      << " meters from the CG OF THE WEAPON.\n";
  cyc << std::setprecision(2);
  cyc << "The radius of gyration in roll  is " << std::setw(7) << std::sqrt(w.Jzz_unitmass) << " meters.\n";
  cyc << "The radius of gyration in pitch is " << std::setw(7) << std::sqrt(w.Jxx_unitmass) << " meters.\n";
  cyc << "The radius of gyration in yaw   is " << std::setw(7) << std::sqrt(w.Jyy_unitmass) << " meters.\n\n";
}
#endif

void read_wpn(int p, int en, const std::string& path)
{
  veh_struct& v = veh[p];
  wpn_struct& w = v.wpn[en];
  if (!inf_open(path, FT_WPN, WPN_VERSION, 0)) {
    w.type = 0;
    return;
  }
  XInFile& in = inf[inf_use];
  auto f = std::make_unique<wpn_file_struct>();
  in.read(reinterpret_cast<char*>(f.get()), sizeof(wpn_file_struct));
  const std::streamsize got = in.gcount();
  in.close();
  in.clear();
  // A short file would leave half a weapon: it is no weapon at all.
  if (got < static_cast<std::streamsize>(sizeof(wpn_file_struct))) {
    w.type = 0;
    __MACIBM_alert(0, "This weapon file ends before the weapon does!",
                   "It holds " + std::to_string(got + 5) + " of the " + std::to_string(WPN_FILE_BYTES) +
                       " bytes of a weapon: it is damaged or was only partly copied.",
                   "The weapon has not been loaded.", path, 16, "IO_WPN", __LINE__);
    return;
  }
  if (rev_inf_bin) rev_wpn_words(f.get());
  w = f->wpn;
  v.body_r[en] = f->body_r;
  std::memcpy(v.body_X[en], f->body_X, sizeof(f->body_X));
  std::memcpy(v.body_Y[en], f->body_Y, sizeof(f->body_Y));
  std::memcpy(v.body_Z[en], f->body_Z, sizeof(f->body_Z));

#if defined(ZN_PROG_ZEPHON)
  // A weapon with no body of its own has its centre of gravity at its
  // attachment point.
  if (w.type == 3) {
    w.cgY = w.y_wpn_att;
    w.cgZ = w.z_wpn_att;
  }
  convert_units(p, en);
  body_properties(p, en, path);
#endif
}

}  // namespace

void get_wpn_path(int p, std::string name, std::string* path)
{
  if (!name_is_plain(name)) {
    path->clear();
    return;
  }
  const std::string acf(veh[p].path, strnlen(veh[p].path, sizeof(veh[p].path)));
  const size_t cut = acf.find_last_of(":/\\");
  const std::string folder = cut == std::string::npos ? std::string() : acf.substr(0, cut + 1);
  const std::string beside = folder + "weapons\\" + name;
  if (inf_open(beside, FT_WPN, WPN_VERSION, 0)) {
    inf[inf_use].close();
    inf[inf_use].clear();
    *path = beside;
    return;
  }
  inf[inf_use].close();
  inf[inf_use].clear();
  *path = wpn_path + name;
}

int IO_wpn(int IO_type, int p, int en, std::string name, std::string path, int use_path)
{
  if (p < 0 || p >= ACF_SLOTS || en < 0 || en >= ACF_WPN_RECORDS) {
    __MACIBM_alert(0, "Weapon record out of range!", "There are " + std::to_string(ACF_SLOTS) +
                   " aircraft slots and " + std::to_string(ACF_WPN_RECORDS) + " weapon records per aircraft.",
                   "", "", 17, "IO_WPN", __LINE__);
    return 0;
  }
  if (IO_type != 0 && IO_type != 1) return 0;
  wpn_struct& w = veh[p].wpn[en];

  // The name comes from the aircraft file: it may only name a file inside
  // the weapon folders, never lead out of them.
  if (!use_path && !name_is_plain(name)) {
    __MACIBM_alert(0, "This weapon name is not a plain file name:", name,
                   "Weapon names may not hold folder separators or be \"..\".", "The weapon has not been loaded.",
                   16, "IO_WPN", __LINE__);
    if (IO_type == 0) w.type = 0;
    finish_record(&w);
    return 0;
  }
  if (!use_path) get_wpn_path(p, name, &path);

  int wrote = 0;
  if (IO_type == 1) wrote = write_wpn(p, en, name, path) ? 1 : 0;
  else read_wpn(p, en, path);
  finish_record(&w);
  return wrote;
}
