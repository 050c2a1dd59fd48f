/*
 * Builds aircraft, weapon and airfoil records from fixed figures and writes the files that tests
 * load. The aircraft and weapon builders fill a slot of the global veh array; the aircraft builder
 * clears its slot first, so a weapon has to be added after it. The default-aircraft routine chains
 * the steps: foil file, record, aircraft file, then the instrument spec files, and it leaves slot
 * 0 empty with stg naming the saved aircraft. Two further helpers copy a record's body as raw
 * bytes and reverse its byte order.
 */
#include "acf_fixtures.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "INITNAV.h"
#include "IO_ACF.h"
#include "IO_AFL.h"
#include "IO_UTILS.h"
#include "p_specs.h"
#include "plat_files.h"

namespace {

void set_text(char* field, size_t dim, const std::string& s)
{
  // Clearing the whole field first leaves no old bytes behind the text, and copying at most dim -
  // 1 keeps a terminating zero: ten characters into a field of eight become seven. dim must be at
  // least 1, since dim - 1 would wrap at zero.
  std::memset(field, 0, dim);
  std::memcpy(field, s.data(), std::min(s.size(), dim - 1));
}

// Fills one lifting surface with the same foil in all four name fields. A negative x puts it on
// the left; the arm along z is the same 8 for wing, tail and fin.
void wing_part(veh_struct& v, int el, const std::string& foil, float x, float semilen, float croot, float ctip,
               int els)
{
  v.part_eq[el] = 1;
  v.els[el] = els;
  v.Xarm[el] = x;
  v.Zarm[el] = 8.0f;
  v.Croot[el] = croot;
  v.Ctip[el] = ctip;
  v.semilen_SEG[el] = semilen;
  v.semilen_JND[el] = semilen;
  set_text(v.Rafl0[el], ACF_AFL_NAME_DIM, foil);
  set_text(v.Rafl1[el], ACF_AFL_NAME_DIM, foil);
  set_text(v.Tafl0[el], ACF_AFL_NAME_DIM, foil);
  set_text(v.Tafl1[el], ACF_AFL_NAME_DIM, foil);
}

}  // namespace

// Only the values indexed by RT and Re belong to one table; the rest are shared by the whole foil,
// so a call for a second table sets them again.
void fx_foil_params(airfoil_struct* a, int RT, int Re)
{
  a->re_num[RT][Re] = 3.0f;
  a->t_rat[RT] = 0.12f;
  a->mach_div[RT] = 0.7f;
  a->clM[RT][Re] = 0.1f;
  a->clB[RT][Re] = 0.2f;
  a->almin[RT][Re] = -14.0f;
  a->almax[RT][Re] = 16.0f;
  a->Llinrange = 8.0f;
  a->Lpow = 2.0f;
  a->Lstall = 1.6f;
  a->Ldrop1 = 0.2f;
  a->Lpowstl = 1.5f;
  a->Ldrop2 = 0.4f;
  a->Dmin = 0.006f;
  a->DminCL = 0.2f;
  a->Dal10 = 0.015f;
  a->Dpow = 2.0f;
  a->Bloc = 0.2f;
  a->Bwidth = 0.5f;
  a->Bdepth = 0.002f;
  a->Bpower = 1.5f;
  a->cmal2 = -5.0f;
  a->cmal3 = 5.0f;
  a->cm1 = -0.05f;
  a->cm2 = -0.06f;
  a->cm3 = -0.04f;
  a->cm4 = -0.02f;
}

void fx_write_foil(const std::string& path, float re_num, float clB)
{
  auto a = std::make_unique<airfoil_struct>();
  fx_foil_params(a.get(), 0, 0);
  // These overrides must come after the defaults, which would replace them, and before the curves
  // are generated from them. clB goes into three fields, so the drag minimum and the bucket move
  // with it.
  a->re_num[0][0] = re_num;
  a->clB[0][0] = clB;
  a->DminCL = clB;
  a->Bloc = clB;
  gen_cl_cd_cm(a.get(), 0, 0);
  IO_afl(1, a.get(), 0, 0, path);
}

void fx_make_aircraft(int p, const std::string& file, const std::string& foil, bool all_parts)
{
  veh_struct& v = veh[p];
  zero_record(v);
  set_text(v.name, sizeof(v.name), file);
  // With an empty file name this is just the folder; fx_put_default_aircraft relies on that and
  // sets the full path itself before saving.
  set_text(v.path, sizeof(v.path), acf_path + file);
  set_text(v.tailnum, sizeof(v.tailnum), "N172TS");
  set_text(v.author, sizeof(v.author), "Test bench");
  set_text(v.descrip, sizeof(v.descrip), "A single-engine trainer built in code.");
  set_text(v.ICAO, sizeof(v.ICAO), "TRNR");

  v.Vne_kts = 160.0f;
  v.Vs_kts = 48.0f;
  v.m_empty = 1500.0f;
  v.m_max = 2400.0f;
  v.m_fuel_tot = 300.0f;
  v.num_tanks = 2;
  v.tank_rat[0] = 0.5f;
  v.tank_rat[1] = 0.5f;
  v.h_eqlbm = 3.0f;
  v.cgZ = 9.0f;

  v.num_engines = all_parts ? ACF_ENGINES : 1;
  v.num_thrustpoints = v.num_engines;
  v.throt_max_FWD = 1.0f;
  v.MP_max = 29.92f;
  v.RSC_idlespeed_ENGN = 600.0f;
  v.RSC_redline_ENGN = 2700.0f;
  v.RSC_mingreen_ENGN = 2000.0f;
  v.RSC_maxgreen_ENGN = 2500.0f;
  v.power_max = 180.0f;
  for (int en = 0; en < v.num_engines; en++) {
    v.engn_type[en] = 0;
    v.prop_type[en] = 0;
    // Equal limits leave the propeller no pitch range.
    v.min_pitch[en] = 20.0f;
    v.max_pitch[en] = 20.0f;
    v.num_blades[en] = 2.0f;
    v.Croot[en] = 0.5f;
    v.Ctip[en] = 0.3f;
    v.semilen_SEG[en] = 3.0f;
    v.els[en] = 4;
    set_text(v.Rafl0[en], ACF_AFL_NAME_DIM, foil);
    set_text(v.Rafl1[en], ACF_AFL_NAME_DIM, foil);
    set_text(v.Tafl0[en], ACF_AFL_NAME_DIM, foil);
    set_text(v.Tafl1[en], ACF_AFL_NAME_DIM, foil);
  }

  wing_part(v, 8, foil, -2.0f, 16.0f, 5.0f, 4.0f, 5);  // wing 1 left
  wing_part(v, 9, foil, 2.0f, 16.0f, 5.0f, 4.0f, 5);   // wing 1 right
  wing_part(v, 16, foil, -1.0f, 5.0f, 3.0f, 2.0f, 3);  // stabiliser left
  wing_part(v, 17, foil, 1.0f, 5.0f, 3.0f, 2.0f, 3);   // stabiliser right
  wing_part(v, 18, foil, 0.0f, 5.0f, 3.5f, 2.0f, 3);   // fin
  if (all_parts) {
    for (int el = 8; el <= 43; el++) {
      // Parts already set up above keep their figures. For the others, odd numbers go right and
      // even ones left, matching 8 and 9.
      if (!v.part_eq[el]) wing_part(v, el, foil, el % 2 ? 1.0f : -1.0f, 2.0f, 1.0f, 0.8f, 2);
    }
  }
  // Of the five wing elements, 3 and 4 carry the ailerons and 0 and 1 the flaps, leaving 2 plain.
  // The tail surfaces have three elements, all movable.
  for (int i = 3; i < 5; i++) {
    v.ail1[8][i] = v.ail1[9][i] = 1;
  }
  for (int i = 0; i < 2; i++) {
    v.flap[8][i] = v.flap[9][i] = 1;
  }
  for (int i = 0; i < 3; i++) {
    v.elev[16][i] = v.elev[17][i] = 1;
    v.rudd[18][i] = 1;
  }
  v.ail1_vmax = 999.0f;
  v.flapEQ = 1;
  v.flap_detents = 3;
  v.flap_dn[1] = 10.0f;
  v.flap_dn[2] = 20.0f;
  v.flap_dn[3] = 30.0f;

  for (int el = 67; el <= 69; el++) {
    v.part_eq[el] = 1;
    v.gear_type[el] = 2;
    v.tire_radius[el] = 0.7f;
    v.gear_leglen[el] = 2.0f;
  }

  v.part_eq[44] = 1;  // the fuselage: twenty sections along z
  for (int s = 0; s < ACF_BODY_SECTS; s++) {
    for (int r = 0; r < ACF_BODY_POINTS; r++) v.body_Z[44][s][r] = static_cast<float>(s);
  }

  v.ins_type[0] = 90;   // vacuum horizon
  v.ins_type[1] = 47;   // throttle
  v.ins_x[1] = 100.0f;
  v.ins_type[2] = 112;  // an HSI
  for (int s = 0; s < 3; s++) v.ins_size[s] = 1.0f;
  // Clearing the record left type 0 in these slots, so the unused ones have to be marked with -1
  // explicitly.
  for (int s = 3; s < ACF_INS_SLOTS; s++) v.ins_type[s] = -1;
  v.cockpit_M = -1;
}

void fx_make_weapon(int p, int en, int type)
{
  veh_struct& v = veh[p];
  wpn_struct& w = v.wpn[en];
  std::memset(&w, 0, sizeof(w));
  w.type = type;
  w.x_wpn_att = 1.0f;
  w.y_wpn_att = -2.0f;
  w.z_wpn_att = 10.0f;
  w.cgY = 0.0f;
  w.cgZ = 5.5f;
  w.las_range = 1000.0f;
  w.conv_range = 1500.0f;
  w.bul_muzzle_speed = 3000.0f;
  w.bul_area = 0.5f;
  w.added_mass = 500.0f;
  w.total_weapon_mass_max = 500.0f;
  w.fuel_warhead_mass_max = 200.0f;
  w.mis_thrust[0] = 2000.0f;
  w.mis_fin_z[0] = 10.0f;
  w.mis_fin_cr[0] = 1.0f;
  set_text(w.mis_afl[0], ACF_AFL_NAME_DIM, "fin.afl");
  // Single non-zero values behind leading zeros: a copy that stops at the first zero would lose
  // them.
  w.xchr_overflow[3] = 'x';
  w.xint_overflow[5] = 77;

  // Half a 2 by 2 square from the top down on the right side: (0,1) to
  // (1,1) to (1,-1) to (0,-1), nine points.
  const float hx[ACF_BODY_POINTS / 2] = {0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f};
  const float hy[ACF_BODY_POINTS / 2] = {1.0f, 1.0f, 1.0f, 0.5f, 0.0f, -0.5f, -1.0f, -1.0f, -1.0f};
  v.body_r[en] = 1.0f;
  for (int s = 0; s < ACF_BODY_SECTS; s++) {
    for (int r = 0; r < ACF_BODY_POINTS; r++) {
      // The second half walks the outline back up with x negated. Point 9 takes h = 8 and point 17
      // takes h = 0, so the bottom and top centre points each occur twice.
      const int h = r < ACF_BODY_POINTS / 2 ? r : ACF_BODY_POINTS - 1 - r;
      const float mirror = r < ACF_BODY_POINTS / 2 ? 1.0f : -1.0f;
      // Sections past the weapon's own count repeat its last station, adding no length.
      const int sec = s < ACF_WPN_SECTS ? s : ACF_WPN_SECTS - 1;
      v.body_X[en][s][r] = hx[h] * mirror;
      v.body_Y[en][s][r] = hy[h];
      v.body_Z[en][s][r] = static_cast<float>(sec);
    }
  }
}

std::string fx_body_bytes(const veh_struct& v)
{
  return std::string(reinterpret_cast<const char*>(&v), ACF_BODY_BYTES);
}

// Reverses each four-byte group except text, so 3F 80 00 00 becomes 00 00 80 3F, and a second call
// restores the input. The body must reach past the last text field, because the flags are set
// without a bounds check.
std::string fx_swap_body(const std::string& body)
{
  const std::pair<size_t, size_t> text[] = {
      {offsetof(veh_struct, name), sizeof(veh_struct::name)},
      {offsetof(veh_struct, path), sizeof(veh_struct::path)},
      {offsetof(veh_struct, tailnum), sizeof(veh_struct::tailnum)},
      {offsetof(veh_struct, author), sizeof(veh_struct::author)},
      {offsetof(veh_struct, descrip), sizeof(veh_struct::descrip)},
      {offsetof(veh_struct, Rafl0), sizeof(veh_struct::Rafl0)},
      {offsetof(veh_struct, Rafl1), sizeof(veh_struct::Rafl1)},
      {offsetof(veh_struct, Tafl0), sizeof(veh_struct::Tafl0)},
      {offsetof(veh_struct, Tafl1), sizeof(veh_struct::Tafl1)},
      {offsetof(veh_struct, wpn_name), sizeof(veh_struct::wpn_name)},
      {offsetof(veh_struct, is_hm), 1},
      {offsetof(veh_struct, is_ga), 1},
      {offsetof(veh_struct, ICAO), sizeof(veh_struct::ICAO) + sizeof(veh_struct::pad_ICAO)},
      {offsetof(veh_struct, rev_con), sizeof(veh_struct::rev_con) + sizeof(veh_struct::xchr_overflow)},
  };
  std::vector<bool> is_text(body.size(), false);
  for (const auto& [at, len] : text) {
    for (size_t i = 0; i < len; i++) is_text[at + i] = true;
  }
  std::string out = body;
  for (size_t at = 0; at + 4 <= out.size(); at += 4) {
    // Only the group's first byte is tested; if it is flagged, all four bytes stay as they are.
    if (is_text[at]) continue;
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(at), out.begin() + static_cast<std::ptrdiff_t>(at) + 4);
  }
  return out;
}

static const char* const kDefaultRel = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";

int fx_put_default_aircraft()
{
  set_planet_specs(0);
  PLAT_make_dirs(native_path(afl_path));
  fx_write_foil(afl_path + "seed.afl");
  fx_make_aircraft(0, "", "seed.afl");
  veh_struct& v = veh[0];
  v.prop_gear_rat[0] = 1.0f;
  v.rotor_mi_rat = 1.0f;  // blades with mass: the flight model divides by the propeller's inertia
  v.steer_gear = 67;
  const float hx[9] = {0.0f, 1.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 1.0f, 0.0f};
  const float hy[9] = {2.0f, 2.0f, 2.0f, 1.0f, 0.0f, -1.0f, -2.0f, -2.0f, -2.0f};
  for (int s = 0; s < ACF_BODY_SECTS; s++) {
    for (int r = 0; r < ACF_BODY_POINTS; r++) {
      const int h = r < 9 ? r : ACF_BODY_POINTS - 1 - r;
      v.body_X[44][s][r] = (r < 9 ? 1.0f : -1.0f) * hx[h];
      v.body_Y[44][s][r] = hy[h];
      // Replaces the flat fuselage from fx_make_aircraft, which has stations but no width, with a
      // square tube 4 by 4 whose stations start at -8.
      v.body_Z[44][s][r] = static_cast<float>(s) - 8.0f;
    }
  }
  std::strcpy(v.path, (app_path + kDefaultRel).c_str());
  std::string folder = v.path;
  // The folder is everything up to and including the last colon, cut before conversion to a native
  // path. It must exist before the aircraft is saved.
  PLAT_make_dirs(native_path(folder.substr(0, folder.find_last_of(':') + 1)));
  const int written = IO_acf(1, 0, 0);
  std::strcpy(stg.def_pln_path, kDefaultRel);
  std::strcpy(stg.def_pln_file, "United-Air.acf");
  // The record may be cleared only after saving, as IO_acf writes from it. If saving failed, the
  // spec files are not attempted and the result is 0.
  zero_record(veh[0]);
  return written && fx_put_spec_files();
}


int fx_put_spec_files()
{
  for (const spec_file_struct& f : spec_files) {
    if (f.kind == SPEC_CUSTOM) continue;
    const std::string native = native_path(bmp_path + f.path);
    PLAT_make_dirs(native.substr(0, native.find_last_of('/') + 1));
    std::ofstream out(native, std::ios::binary);
    out << "I\n750 version\nfigures for tests\n";
    // Tape 6 gets five figures a line where the others get four, and scrolls 10 to 13 get four
    // extra lines at the end.
    const char* line = f.kind == SPEC_TAPE && f.index == 6 ? "0 100 0 100 0\n" : "0 100 0 100\n";
    for (int i = 0; i < f.lines; i++) out << line;
    if (f.kind == SPEC_SCROLL && f.index >= 10 && f.index <= 13) out << "1\n5\n10\n1\n";
    // Flushing here brings out a failed open as well as a failed write. The first failure returns
    // 0, and files already written stay.
    if (!out.flush()) return 0;
  }
  return 1;
}
