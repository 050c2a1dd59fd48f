#include "Hl_MNW_init.h"

#include <cmath>
#include <cstdint>

#include "HL_TYPES.h"
#include "HL_TYPES_bucket.h"
#include "HL_TYPES_region.h"
#include "plat_files.h"
#include "plat_rand.h"

// The first 16-byte boundary inside a raw buffer that is 15 bytes longer than
// the image it holds.
static uint8_t* align16(uint8_t* raw)
{
  uintptr_t p = reinterpret_cast<uintptr_t>(raw);
  return reinterpret_cast<uint8_t*>((p + 15) & ~uintptr_t(15));
}

void MACIBM_zero_records()
{
  scratch_array = align16(scratch_array_raw);
  for (int i = 0; i < COCKPIT_IMAGES; ++i) cockpit_array[i] = align16(cockpit_array_raw[i]);

  zero_record(con);
  zero_record(mnw);
  zero_record(ren);
  zero_record(env);
  zero_record(atm);
  zero_record(nav);
  zero_record(msc);
  zero_record(stg);
  zero_record(net);
  for (int p = 0; p < ACF_SLOTS; ++p) {
    zero_record(veh[p]);
    zero_record(flt[p]);
  }
  for (data_struct& d : net_data) zero_record(d);
  zero_record(net_papt);
  zero_record(net_vehN);
  zero_record(net_veh1);
  zero_record(net_vehA);
  zero_record(net_stat);
  zero_record(net_snap);

  const int planet = env.planet;
  for (int i = 0; i < regn_imax[planet] && i < REGN_IDIM; ++i)
    for (int j = 0; j < regn_jmax[planet] && j < REGN_JDIM; ++j) empty_bucket(buc[i][j]);
  vec_awy.clear();
  vec_fix.clear();
  vec_nav.clear();
  vec_apt.clear();
  vec_any_car.clear();
  vec_rwy_geo.clear();
  vec_puf.clear();
  vec_bro.clear();
  vec_mod.clear();
  std::memset(landuse, 0, sizeof(landuse));
}

void MACIBM_fill_randrat()
{
  // The generator starts at its fixed seed, so the table is the same every run.
  crt_srand(1);
  for (float& r : randrat) r = static_cast<float>(crt_rand()) * 0.9999f / 32767.0f;
}

void MACIBM_advance_rand(float t)
{
  // Later users of the generator get values that differ from run to run.
  while (t > 32000.0f) {
    t /= 2.0f;
    crt_rand();
  }
  const int n = static_cast<int>(t) % 100;
  for (int i = 0; i < n; ++i) crt_rand();
}

void MACIBM_fill_trig()
{
  // From the single-precision degtorad, so cos 90 comes out near -1.55e-7 and
  // sin 30 as 0.50000006, the values every table user was tuned with.
  for (int d = 0; d <= 360; ++d) {
    const double a = d * static_cast<double>(con.degtorad);
    lookup_sin[d] = static_cast<float>(std::sin(a));
    lookup_cos[d] = static_cast<float>(std::cos(a));
  }
}

void MACIBM_fill_gamma()
{
  for (int i = 0; i < 256; ++i) {
    win_gamma[i] = static_cast<uint8_t>(255.0 * std::pow(i / 255.0, 0.9 / 1.1) + 0.5);
  }
}

void MACIBM_set_units()
{
  // Stored in single precision, each later constant built from the stored
  // earlier ones; a literal factor is applied in double before the result is
  // rounded (that keeps nmtomtrs exactly 1852). Pounds become newtons with
  // this record's g, not 9.80665.
  con.pi = 3.1415927f;
  con.pim2 = 6.2831855f;
  con.pid2 = 1.5707964f;
  con.R = 287.0f;
  con.c = 299792448.0f;
  con.g = 9.7982788f;
  con.lb_per_gallon_gas = 6.25f;
  con.lbstokgs = 0.4535925f;                     con.kgstolbs = 1.0f / con.lbstokgs;
  con.fttomtrs = 0.3048f;                        con.mtrstoft = 1.0f / con.fttomtrs;
  con.hptowatt = 745.7f;                         con.watttohp = 1.0f / con.hptowatt;
  con.radtodeg = static_cast<float>(180.0 / con.pi);                con.degtorad = 1.0f / con.radtodeg;
  con.ktstofps = 1.6878098f;                     con.fpstokts = 1.0f / con.ktstofps;
  con.ktstomsc = con.ktstofps * con.fttomtrs;    con.msctokts = 1.0f / con.ktstomsc;
  con.rpmtorsc = static_cast<float>(con.degtorad * 6.0);            con.rsctorpm = 1.0f / con.rpmtorsc;
  con.fpmtomsc = static_cast<float>(con.fttomtrs / 60.0);           con.msctofpm = 1.0f / con.fpmtomsc;
  con.nmtomtrs = static_cast<float>(con.fttomtrs * 6076.1155);      con.mtrstonm = 1.0f / con.nmtomtrs;
  con.sftosmtr = con.fttomtrs * con.fttomtrs;    con.smtrtosf = 1.0f / con.sftosmtr;
  con.lbstontn = con.lbstokgs * con.g;           con.ntntolbs = 1.0f / con.lbstontn;
  con.ftlbtonm = con.lbstontn * con.fttomtrs;    con.nmtoftlb = 1.0f / con.ftlbtonm;
  const float ft2 = con.fttomtrs * con.fttomtrs;
  con.endtomed = con.g * con.lbstokgs / (ft2 * ft2);  con.medtoend = 1.0f / con.endtomed;
  con.enptomep = con.lbstontn / con.sftosmtr;    con.meptoenp = 1.0f / con.enptomep;
  con.enItomtI = con.sftosmtr * con.lbstokgs;    con.mtltoenl = 1.0f / con.enItomtI;
  con.pasto_hg = 0.00029528743f;                 con.hg_topas = 1.0f / con.pasto_hg;
  con.milto_hg = 0.029528745f;                   con.hg_tomil = 1.0f / con.milto_hg;
  con.nm_to_sm = 1.1507795f;                     con.sm_to_nm = 1.0f / con.nm_to_sm;
  con.lbhtokgs = static_cast<float>(con.lbstokgs / 3600.0);         con.kgstolbh = 1.0f / con.lbhtokgs;
}

void MACIBM_set_paths(const std::string& program_path)
{
  size_t cut = program_path.find_last_of("\\:/");
  app_path = cut == std::string::npos ? std::string() : program_path.substr(0, cut + 1);
  if (app_path.size() > APP_PATH_DIRECT_MAX && PLAT_enter_folder(app_path)) app_path = "./";
  wrk_path = app_path;
#if defined(ZN_PROG_CRAFTWRIGHT)
  gen_path = app_path + "Resources:Preferences:Orvane 7 Craftwright.prf";
#elif defined(ZN_PROG_TERRAWRIGHT)
  gen_path = app_path + "Resources:Preferences:Orvane 7 Terrawright.prf";
#else
  // The briefing program reads the simulator's own preference file.
  gen_path = app_path + "Resources:Preferences:Orvane 7 Zephon.prf";
#endif
  res_path = app_path + "Resources:Preferences:Orvane 7 Resolution.prf";
  afl_path = app_path + "Airfoils:";
  wpn_path = app_path + "Weapons:";
  acf_path = app_path + "Aircraft:";
  sit_path = app_path + "Output:situations:";
  mov_path = app_path + "Output:movies:";
  log_path = app_path + "Output:logbooks:";
  fms_path = app_path + "Output:FMS plans:";
  gam_path = app_path + "Varens Mod Resources:saved games:";
  tra_path = app_path + "Rolvex Output:tracks:";
  car_path = app_path + "Rolvex Output:cars:";
  spa_path = app_path + "Starfray Resources:spaceships:";
  reg_path = app_path + "Starfray Resources:regions:";
  wav_path = app_path + "Resources:sounds:";
  bmp_path = app_path + "Resources:bitmaps:";
  pla_path = app_path + "Varens Mod Resources:planets:";
  cus_path = app_path + "Custom Scenery:";
  aut_path = app_path + "Custom Scenery:AutoGen:";
  ear_path = app_path + "Resources:Earth nav data:";
  mar_path = app_path + "Resources:Mars nav data:";
  men_path = app_path + "Resources:menus:";
  txt_path = app_path + "Resources:text:";
  key_path = app_path + "Instructions:keys:";
}

void MACIBM_set_defaults()
{
  mnw.x_res_req = 1024;
  mnw.y_res_req = 768;
  mnw.col_res_req = 32;
  mnw.set_res_req = 1;
#if defined(ZN_PROG_ZEPHON)
  mnw.tex_res = 3;
#else
  // Above the reducing settings: the editors show the panel picture and the
  // land textures at the size their files have.
  mnw.tex_res = 5;
#endif
  mnw.lang = -1;
  mnw.keylist_up = 1;
  mnw.prd_FM = 0.02f;
  mnw.prd_UI = 0.02f;
  mnw.first_miss_cycle = 1;
  mnw.vol_rat = 1.0f;
  mnw.menu_up = -1;  // no menu open (0 would be the first menu)
  mnw.entry_field = -1;  // no text field has the keyboard focus
  ins_size = 1.0f;
  ren.current_alpha = 1.0f;
}

void MACIBM_init_records(const std::string& program_path)
{
  MACIBM_zero_records();
  MACIBM_fill_randrat();
  MACIBM_set_units();
  MACIBM_fill_trig();
  MACIBM_set_palette();
  MACIBM_fill_gamma();
  MACIBM_set_paths(program_path);
  MACIBM_set_defaults();
}
