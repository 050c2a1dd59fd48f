// The settings-style files: the resolution file's text, the general value
// sequence laid byte for byte as other programs read it, what a situation or
// replay restores, and the refusal of damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "SIM_MAIN_records.h"
#include "test_support.h"

namespace {

// The form picks how fill_pattern makes a test value: I32 and F32 fields are filled as runs of
// 4-byte numbers, RAW fields byte by byte as text with terminators inside.
enum Form { I32, F32, RAW };
// Which reads give a field back. ALL comes back from a preference file, a situation and a replay,
// PRF from the preference file alone, and NEVER marks reserved space, which belongs to no record
// field.
enum Applied { ALL, PRF, NEVER };

// One row of the general value sequence: where it lies in the file and which
// record field it is. addr is null for reserved space.
struct Field {
  // Counted from the first byte of the file, so the 5 header bytes are included. It also serves as
  // the base of the field's seed, which is why neighbouring fields get different patterns.
  int offset;
  int bytes;
  void* addr;
  // The size of the field in memory, taken by sizeof. It is kept apart from the hand-written size
  // in the file so that SequenceTableIsWhole can catch a record field whose type or dimension has
  // changed.
  size_t field_size;
  Form form;
  Applied applied;
  const char* name;
};

// The address of the whole array is taken, so one row covers an array as well as a single value.
// The field's own text becomes the row's name, which is what a failed check prints.
#define FIELD(off, n, field, form, applied) \
  Field{off, n, static_cast<void*>(&(field)), sizeof(field), form, applied, #field}
// A reserved row has no address, so every loop that touches memory must test addr first. Its field
// size repeats n, which lets the row pass the same size check as the real ones.
#define RESERVED(off, n) Field{off, n, nullptr, static_cast<size_t>(n), I32, NEVER, "reserved"}

// The general value sequence in file order, offsets from the start of the file.
std::vector<Field> general_fields()
{
  // Each offset is the one before plus its size: the name begins at 5, behind the one-byte mark
  // and the 4-byte version, and 5 + 500 gives 505 for the path. The last row ends at 9562 + 380 =
  // 9942, the size of the whole preference file. A changed row moves everything behind it.
  return {
      FIELD(5, 500, veh[0].name, RAW, ALL),
      FIELD(505, 500, veh[0].path, RAW, ALL),
      FIELD(1005, 5, msc.apt_id_str, RAW, ALL),
      FIELD(1010, 40, msc.log_pilot, RAW, ALL),
      FIELD(1050, 4, msc.lcl_rwy_ram, I32, ALL),
      FIELD(1054, 4, msc.backwards, I32, ALL),
      FIELD(1058, 4, msc.show_hotspots, I32, ALL),
      FIELD(1062, 4, mnw.zulu_time, F32, ALL),
      FIELD(1066, 4, mnw.locl_date_jan1, I32, ALL),
      FIELD(1070, 4, mnw.use_sys_time, I32, PRF),
      FIELD(1074, 4, mnw.sys_offset_hours, F32, PRF),
      FIELD(1078, 4, mnw.sound_on, I32, PRF),
      FIELD(1082, 4, mnw.voice_on, I32, PRF),
      FIELD(1086, 4, mnw.headset_on, I32, PRF),
      FIELD(1090, 4, mnw.radio_chatter_on, I32, PRF),
      FIELD(1094, 4, mnw.vol_rat, F32, PRF),
      FIELD(1098, 4, mnw.movie_dx, I32, PRF),
      FIELD(1102, 4, mnw.movie_dy, I32, PRF),
      FIELD(1106, 4, mnw.movie_framerate, F32, PRF),
      FIELD(1110, 4, ren.FOV, F32, PRF),
      FIELD(1114, 4, ren.off_lat_rat, F32, PRF),
      FIELD(1118, 4, ren.off_vrt_rat, F32, PRF),
      FIELD(1122, 4, ren.off_lat_deg, F32, PRF),
      FIELD(1126, 4, ren.off_vrt_deg, F32, PRF),
      FIELD(1130, 4, ren.sel_cld_num_rat, F32, PRF),
      FIELD(1134, 4, ren.sel_cld_rad_rat, F32, PRF),
      FIELD(1138, 4, ren.draw_shadows, I32, PRF),
      FIELD(1142, 4, ren.elum_renders, I32, PRF),
      FIELD(1146, 4, ren.elum_dx, I32, PRF),
      FIELD(1150, 4, ren.elum_dy, I32, PRF),
      FIELD(1154, 4, ren.elum_ref_psi, F32, PRF),
      FIELD(1158, 4, ren.elum_ref_the, F32, PRF),
      FIELD(1162, 4, ren.elum_ref_phi, F32, PRF),
      FIELD(1166, 4, ren.off_phi_deg, F32, PRF),
      FIELD(1170, 4, ren.aglevel, I32, PRF),
      FIELD(1174, 4, ren.agdist, I32, PRF),
      FIELD(1178, 800, mnw.Binet, I32, PRF),
      FIELD(1978, 800, mnw.Bdisk, I32, PRF),
      FIELD(2778, 800, mnw.Bgraf, I32, PRF),
      FIELD(3578, 800, mnw.Breal, I32, PRF),
      FIELD(4378, 12, mnw.Psumm, I32, PRF),
      FIELD(4390, 36, mnw.PFC_thro_min, F32, PRF),
      FIELD(4426, 36, mnw.PFC_thro_max, F32, PRF),
      FIELD(4462, 96, mnw.joy_AXIS_use, I32, PRF),
      FIELD(4558, 480, mnw.joy_BUTN_use, I32, PRF),
      FIELD(5038, 96, mnw.joy_rev_axis, I32, PRF),
      FIELD(5134, 96, mnw.lo_raw_dat, F32, PRF),
      FIELD(5230, 96, mnw.hi_raw_dat, F32, PRF),
      FIELD(5326, 12, mnw.joy_null_rat, F32, PRF),
      FIELD(5338, 12, mnw.joy_power_rat, F32, PRF),
      FIELD(5350, 12, mnw.damp_rat, F32, PRF),
      FIELD(5362, 4, net.ser_com, I32, PRF),
      FIELD(5366, 4, net.data_rate, F32, PRF),
      FIELD(5370, 160, net.use_ip, I32, PRF),
      FIELD(5530, 640, net.their_ip_str, RAW, PRF),
      FIELD(6170, 240, net.their_port_str, RAW, PRF),
      FIELD(6410, 8, atm.cld_type, I32, ALL),
      FIELD(6418, 8, atm.tops_h_MSL, F32, ALL),
      FIELD(6426, 8, atm.base_h_MSL, F32, ALL),
      FIELD(6434, 12, atm.set_wind_alt_mtrs, F32, ALL),
      FIELD(6446, 12, atm.set_wind_dir_mag, F32, ALL),
      FIELD(6458, 12, atm.set_wind_spd_kts, F32, ALL),
      FIELD(6470, 12, atm.set_shear_dir, F32, ALL),
      FIELD(6482, 12, atm.set_shear_spd_kts, F32, ALL),
      FIELD(6494, 12, atm.set_turb_inc, F32, ALL),
      FIELD(6506, 4, atm.download_rwx, I32, PRF),
      FIELD(6510, 4, atm.use_rwx, I32, PRF),
      FIELD(6514, 4, atm.rwx_check_minutes, F32, PRF),
      FIELD(6518, 4, atm.rwx_max_vis_nm, F32, PRF),
      FIELD(6522, 4, atm.rain_set, F32, ALL),
      FIELD(6526, 4, atm.tstm_set, F32, ALL),
      FIELD(6530, 4, atm.wind_tbl, F32, ALL),
      FIELD(6534, 4, atm.burst_prob, F32, ALL),
      FIELD(6538, 4, atm.vis_rep, F32, ALL),
      FIELD(6542, 4, atm.wave_height, F32, ALL),
      FIELD(6546, 4, atm.wave_length, F32, ALL),
      FIELD(6550, 4, atm.wave_speed, F32, ALL),
      FIELD(6554, 4, atm.wave_dir, I32, ALL),
      FIELD(6558, 4, atm.wave_length_to_height, F32, ALL),
      FIELD(6562, 4, atm.meteorite_code, I32, ALL),
      FIELD(6566, 4, atm.rway_fric_code, I32, ALL),
      FIELD(6570, 4, atm.rway_patchy, I32, ALL),
      FIELD(6574, 4, atm.therm_prt, F32, ALL),
      FIELD(6578, 4, atm.therm_vvi_fpm, F32, ALL),
      FIELD(6582, 4, atm.plot_aurora, I32, ALL),
      FIELD(6586, 4, con.sl_P_pas, F32, ALL),
      FIELD(6590, 4, con.sl_T_cel, F32, ALL),
      FIELD(6594, 4, con.sl_r_met, F32, ALL),
      FIELD(6598, 4, con.planet_rad, F32, ALL),
      FIELD(6602, 4, con.planet_mu_air, F32, ALL),
      FIELD(6606, 4, con.planet_rho_water, F32, ALL),
      FIELD(6610, 4, con.planet_mu, F32, ALL),
      FIELD(6614, 4, con.metric_temp, I32, ALL),
      FIELD(6618, 4, con.metric_press, I32, ALL),
      FIELD(6622, 4, stg.text_out, I32, PRF),
      FIELD(6626, 4, stg.warn_frame, I32, PRF),
      FIELD(6630, 4, stg.warn_oV, I32, PRF),
      FIELD(6634, 4, stg.warn_oG, I32, PRF),
      FIELD(6638, 4, stg.warn_oVfe, I32, PRF),
      FIELD(6642, 4, stg.warn_oVle, I32, PRF),
      FIELD(6646, 4, stg.warn_bb, I32, PRF),
      FIELD(6650, 4, stg.drawtexlites, I32, PRF),
      FIELD(6654, 4, stg.draw_g_load, I32, PRF),
      FIELD(6658, 4, stg.numacf, I32, PRF),
      FIELD(6662, 4, stg.drawtlines, I32, PRF),
      FIELD(6666, 4, stg.drawfires, I32, PRF),
      FIELD(6670, 4, stg.drawboats, I32, PRF),
      FIELD(6674, 4, stg.drawobjects, I32, PRF),
      FIELD(6678, 4, stg.drawvectors, I32, PRF),
      FIELD(6682, 4, stg.drawcars, I32, PRF),
      FIELD(6686, 4, stg.start_running, I32, PRF),
      FIELD(6690, 4, stg.auto_coord_helos, I32, PRF),
      FIELD(6694, 4, stg.reset_on_crash, I32, PRF),
      FIELD(6698, 4, stg.start_ramp, I32, PRF),
      FIELD(6702, 4, stg.warn_text, I32, PRF),
      FIELD(6706, 500, stg.acf_path_shuttle, RAW, PRF),
      FIELD(7206, 500, stg.acf_path_tow, RAW, PRF),
      FIELD(7706, 500, stg.acf_path_ref_airforce, RAW, PRF),
      FIELD(8206, 500, stg.acf_path_ref_navy, RAW, PRF),
      FIELD(8706, 500, stg.acf_path_carry, RAW, PRF),
      FIELD(9206, 4, stg.ref_v_ktas, F32, PRF),
      FIELD(9210, 4, stg.ref_alt_ft, F32, PRF),
      FIELD(9214, 4, stg.ref_psi_true, F32, PRF),
      FIELD(9218, 4, stg.car_v_ktas, F32, PRF),
      FIELD(9222, 4, stg.car_alt_ft, F32, PRF),
      FIELD(9226, 4, stg.car_psi_true, F32, PRF),
      FIELD(9230, 4, stg.mapW_tab, I32, PRF),
      FIELD(9234, 4, stg.draw_apt_acf, I32, PRF),
      FIELD(9238, 4, nav.mode_thro, I32, ALL),
      FIELD(9242, 4, nav.mode_hdng, I32, ALL),
      FIELD(9246, 4, nav.mode_alt_, I32, ALL),
      FIELD(9250, 4, nav.mode_hnav, I32, ALL),
      FIELD(9254, 4, nav.mode_vnav, I32, ALL),
      FIELD(9258, 4, nav.loc_is_back, I32, ALL),
      FIELD(9262, 4, nav.asi_hold_kts_mac, F32, ALL),
      FIELD(9266, 4, nav.hdg_hold_mag, F32, ALL),
      FIELD(9270, 4, nav.vvi_hold_fpm, F32, ALL),
      FIELD(9274, 4, nav.alt_hold_ft_dial, F32, ALL),
      FIELD(9278, 4, nav.alt_hold_ft_use, F32, ALL),
      FIELD(9282, 4, nav.syn_hold_deg, F32, ALL),
      FIELD(9286, 4, stg.battery, I32, ALL),
      FIELD(9290, 4, stg.avionics, I32, ALL),
      FIELD(9294, 4, stg.fuel_tank_sel, I32, ALL),
      FIELD(9298, 24, nav.Nfreq, I32, ALL),
      FIELD(9322, 24, nav.NfreqSTDBY, I32, ALL),
      FIELD(9346, 24, nav.Cfreq, I32, ALL),
      FIELD(9370, 24, nav.CfreqSTDBY, I32, ALL),
      FIELD(9394, 24, nav.OBS_mag, F32, ALL),
      FIELD(9418, 4, nav.transponder, I32, ALL),
      FIELD(9422, 4, nav.gps_type, I32, ALL),
      FIELD(9426, 4, nav.gps_use_index, I32, ALL),
      FIELD(9430, 4, nav.gps_apt_index, I32, ALL),
      FIELD(9434, 4, nav.gps_vor_index, I32, ALL),
      FIELD(9438, 4, nav.gps_ndb_index, I32, ALL),
      FIELD(9442, 4, nav.gps_fix_index, I32, ALL),
      FIELD(9446, 4, nav.baro_setting_HG, F32, ALL),
      FIELD(9450, 4, nav.km_is_mach, I32, ALL),
      FIELD(9454, 4, mnw.prd_max, F32, PRF),
      FIELD(9458, 4, mnw.eq_ped_nobrk, I32, PRF),
      FIELD(9462, 4, mnw.eq_ped_wibrk, I32, PRF),
      FIELD(9466, 4, mnw.eq_FLcollec, I32, PRF),
      FIELD(9470, 4, mnw.eq_FLradios, I32, PRF),
      FIELD(9474, 4, mnw.eq_FLthroquad, I32, PRF),
      FIELD(9478, 4, mnw.eq_VRFseat, I32, PRF),
      FIELD(9482, 4, mnw.eq_rcjoy, I32, PRF),
      FIELD(9486, 4, mnw.eq_eDimensional, I32, PRF),
      FIELD(9490, 4, mnw.eq_pfc_yoke, I32, PRF),
      FIELD(9494, 4, mnw.eq_pfc_pedals, I32, PRF),
      FIELD(9498, 4, mnw.eq_pfc_throt, I32, PRF),
      FIELD(9502, 4, mnw.eq_pfc_centercon, I32, PRF),
      FIELD(9506, 4, mnw.eq_pfc_switches, I32, PRF),
      FIELD(9510, 4, mnw.eq_pfc_brake_tog, I32, PRF),
      RESERVED(9514, 4),
      FIELD(9518, 4, mnw.start_qfl, I32, PRF),
      FIELD(9522, 4, mnw.track_net, I32, PRF),
      FIELD(9526, 4, mnw.track_cpu, I32, PRF),
      FIELD(9530, 4, mnw.tex_res, I32, PRF),
      FIELD(9534, 4, env.planet, I32, PRF),
      FIELD(9538, 4, rel.real_MTBF_hours, F32, PRF),
      FIELD(9542, 4, net.auto_set_mp, I32, PRF),
      FIELD(9546, 16, net.mp_dig, I32, PRF),
      RESERVED(9562, 380),
  };
}

// The values the reader checks as times, indexes or divisors, with their
// ranges: a pattern keeps them inside, or the reader would put them back.
struct Checked {
  // Rows are matched to a Field by address alone, so a checked value must be named here by the
  // same record field as in general_fields.
  const void* addr;
  // Both ends are allowed for whole numbers. For floats the pattern starts at lo and stays below
  // hi.
  double lo, hi;
};
// A new range check in the reader needs a row here too. Without one, fill_pattern could write a
// value the reader refuses, and the round-trip tests would then fail for that field.
const Checked kChecked[] = {
    {&mnw.zulu_time, 0, 86400},      {&mnw.locl_date_jan1, 0, 365},   {&mnw.sys_offset_hours, -24, 24},
    {&env.planet, 0, 1},             {&stg.numacf, 1, ACF_SLOTS},     {&mnw.movie_framerate, 1, 1000},
    {&net.data_rate, 0.01, 1000},    {&atm.rwx_check_minutes, 1, 10080}, {&mnw.prd_max, 0.001, 10},
    {&atm.cld_type, 0, 5},           {&con.planet_rad, 1e5, 1e8},     {&con.planet_mu, 1e10, 1e16},
    {&con.sl_P_pas, 1, 1e7},         {&con.sl_T_cel, -273, 1000},     {&con.sl_r_met, 1e-4, 100},
    {&rel.real_MTBF_hours, 1e-3, 1e9},
};

// A value pattern of its own for every field, from a seed. The joystick
// functions, the wave direction and the checked values stay within their
// clamps and ranges (taken round them, so each seed still gives its own
// value); every text field holds a terminator inside each of its character
// slots (slots are 5 bytes or more).
void fill_pattern(const Field& f, void* dest, int seed)
{
  // The number of 4-byte elements, for example 24 for the 96 bytes of joy_AXIS_use. The text
  // branches count in bytes instead.
  const int n4 = f.bytes / 4;
  // The aircraft paths: inside the program folder, as the program makes them
  // (the file keeps them from there, and a read gives them back whole).
  for (const void* path : {static_cast<const void*>(veh[0].path), static_cast<const void*>(stg.acf_path_shuttle),
                           static_cast<const void*>(stg.acf_path_tow), static_cast<const void*>(stg.acf_path_ref_airforce),
                           static_cast<const void*>(stg.acf_path_ref_navy), static_cast<const void*>(stg.acf_path_carry)}) {
    // The field is recognised by its record address while the bytes go to dest. That lets
    // holds_pattern build the same pattern in a scratch buffer.
    if (f.addr != path) continue;
    // Letters fill the field to its end first, so the bytes behind the path's terminator are part
    // of the pattern too and must come back with the rest.
    for (int k = 0; k < f.bytes; ++k) static_cast<char*>(dest)[k] = static_cast<char>('A' + (seed + k) % 26);
    // The seed is part of the file name, so two fields or two passes never share a path: the flown
    // aircraft at offset 505 gets "Aircraft:505.acf" with pass seed 0 and "Aircraft:1282.acf" with
    // 777.
    const std::string full = app_path + "Aircraft:" + std::to_string(seed) + ".acf";
    // The added 1 copies the terminator. Without it the path would run on into the letters laid
    // down before.
    std::memcpy(dest, full.c_str(), full.size() + 1);
    return;
  }
  // This must come before the general patterns below, whose values would soon leave these ranges.
  for (const Checked& c : kChecked) {
    if (f.addr != c.addr) continue;
    for (int k = 0; k < n4; ++k) {
      // The span counts both ends, hence the added 1. The day of the year at offset 1066 has 366
      // values, so seed 1066 gives 334 and seed 1843 gives 13. For floats the quarter keeps a
      // fraction in the value: the zone offset at 1074 gives -24 + fmod(1074.25, 48) = -5.75.
      if (f.form == I32)
        static_cast<int*>(dest)[k] = static_cast<int>(c.lo) + (seed + k) % (static_cast<int>(c.hi - c.lo) + 1);
      else
        static_cast<float*>(dest)[k] = static_cast<float>(c.lo + std::fmod(seed + k + 0.25, c.hi - c.lo));
    }
    return;
  }
  // These two arrays hold function numbers that are clamped on both write and read. The remainder
  // keeps each one between 0 and its highest function, with the highest one included.
  if (f.addr == &mnw.joy_AXIS_use || f.addr == &mnw.joy_BUTN_use) {
    const int span = f.addr == &mnw.joy_AXIS_use ? JOY_AXIS_FUNC_MAX + 1 : JOY_BUTN_FUNC_MAX + 1;
    for (int k = 0; k < n4; ++k) static_cast<int*>(dest)[k] = (seed + k) % span;
    return;
  }
  // Directions run from 0 to 360 with both ends used, hence 361 values: seed 6554 gives 56, and
  // seed 7331 gives 111.
  if (f.addr == &atm.wave_dir) {
    *static_cast<int*>(dest) = seed % 361;
    return;
  }
  // What is left has no range to respect, so the values only need to differ between fields,
  // between elements and between seeds.
  switch (f.form) {
    case I32:
      // Three times the seed plus the element number plus 1: the field at offset 1050 starts at
      // 3151 in pass 0. For the seeds used here the result is never zero, so a field that was only
      // cleared cannot pass for a restored one.
      for (int k = 0; k < n4; ++k) static_cast<int*>(dest)[k] = seed * 3 + k + 1;
      break;
    case F32:
      // The quarter shows up a float that was stored or read as a whole number. It stays exact in
      // a float even with the largest seed used, near 110000, so a byte comparison is valid.
      for (int k = 0; k < n4; ++k) static_cast<float*>(dest)[k] = static_cast<float>(seed) + k + 0.25f;
      break;
    case RAW:
      // A zero at every fifth byte, starting with index 2, puts a terminator into any run of 5
      // bytes. The airport identifier at offset 1005 becomes 'R', 'S', 0, 'U', 'V'. Letters behind
      // a zero are kept on purpose, since the field must survive as bytes and not just as a
      // string.
      for (int k = 0; k < f.bytes; ++k) {
        static_cast<char*>(dest)[k] = k % 5 == 2 ? 0 : static_cast<char>('A' + (seed + k) % 26);
      }
      break;
  }
}

// Gives every record field in the table the pattern for its offset plus the pass seed. Two passes
// with different seeds let a test tell a value that came from the file from one that was in memory
// before.
void fill_records(const std::vector<Field>& fields, int seed)
{
  for (const Field& f : fields) {
    if (f.addr) fill_pattern(f, f.addr, f.offset + seed);
  }
}

// Builds the expected bytes again and compares the full width of the field. It needs a row with an
// address, the seed given to fill_records, and an app_path unchanged since the fill, because the
// aircraft paths contain it.
bool holds_pattern(const Field& f, int seed)
{
  std::vector<char> want(f.bytes);
  fill_pattern(f, want.data(), f.offset + seed);
  return std::memcmp(f.addr, want.data(), f.bytes) == 0;
}

// Every record a settings file can touch, to prove a refused file changed none
// (kept on the heap: the window record alone is megabytes).
struct RecordCopy {
  // The records are copied as raw bytes, padding included, because unchanged() compares them the
  // same way. Copying member by member need not carry the padding over and could then report a
  // change that never happened. The picture is taken on construction, so the records must be set
  // up first.
  RecordCopy()
  {
    std::memcpy(static_cast<void*>(&m), &mnw, sizeof m);
    std::memcpy(static_cast<void*>(&s), &stg, sizeof s);
    std::memcpy(static_cast<void*>(&n), &nav, sizeof n);
    std::memcpy(static_cast<void*>(&a), &atm, sizeof a);
    std::memcpy(static_cast<void*>(&c), &con, sizeof c);
    std::memcpy(static_cast<void*>(&r), &ren, sizeof r);
    std::memcpy(static_cast<void*>(&e), &env, sizeof e);
    std::memcpy(static_cast<void*>(&ms), &msc, sizeof ms);
    std::memcpy(static_cast<void*>(&nt), &net, sizeof nt);
    std::memcpy(static_cast<void*>(&v), &veh[0], sizeof v);
    std::memcpy(static_cast<void*>(&l), &rel, sizeof l);
    std::memcpy(static_cast<void*>(snap), pat.snap, sizeof snap);
  }
  // One differing byte in any of the records is enough for false. Comparing bytes also lets a
  // float that is not a number count as equal to itself, which a comparison of values would not.
  bool unchanged() const
  {
    return std::memcmp(&m, &mnw, sizeof m) == 0 && std::memcmp(&s, &stg, sizeof s) == 0 &&
           std::memcmp(&n, &nav, sizeof n) == 0 && std::memcmp(&a, &atm, sizeof a) == 0 &&
           std::memcmp(&c, &con, sizeof c) == 0 && std::memcmp(&r, &ren, sizeof r) == 0 &&
           std::memcmp(&e, &env, sizeof e) == 0 && std::memcmp(&ms, &msc, sizeof ms) == 0 &&
           std::memcmp(&nt, &net, sizeof nt) == 0 && std::memcmp(&v, &veh[0], sizeof v) == 0 &&
           std::memcmp(&l, &rel, sizeof l) == 0 && std::memcmp(snap, pat.snap, sizeof snap) == 0;
  }
  mnw_struct m;
  stg_struct s;
  nav_struct n;
  atm_struct a;
  con_struct c;
  ren_struct r;
  env_struct e;
  msc_struct ms;
  inet_struct nt;
  veh_struct v;
  rel_struct l;
  // Only the snapshots of the path record are watched here; its counters and lists are not part of
  // the comparison.
  snap_struct snap[SNAP_MAX];
};

// Every test starts from default records and an empty recording in a temporary folder of its own.
// Tests name files in the program's own path form, with ':' between folders, and the helpers turn
// that into real paths when they look at the bytes on disk.
class Prefs : public ::testing::Test {
protected:
  void SetUp() override
  {
    // This comes first because it sets up the records and the program's paths for this folder.
    // Some tests call it again midway to go back to the defaults while the files written so far
    // stay in place.
    start_records_in(dir.folder());
    zero_record(rel);
    zero_path();
    inf_use = 0;
    // The folders the settings files are written to must be there before the first save.
    // MissingPreferenceFolderIsMadeAgainOnSave takes this one away again to test its absence.
    std::filesystem::create_directories(dir.path() / "Resources" / "Preferences");
    std::filesystem::create_directories(dir.path() / "Output" / "situations");
    std::filesystem::create_directories(dir.path() / "Output" / "movies");
  }
  std::string sit() const { return sit_path + "Test.sit"; }
  std::string smo() const { return mov_path + "Test.smo"; }
  // Meant for the three binary kinds only: anything that is neither the preference file nor a
  // situation falls through to the replay's path.
  std::string file_of(int prf) const { return prf == PRF_GEN ? gen_path : prf == PRF_SIT ? sit() : smo(); }
  // Only the part behind app_path is translated, ':' becoming '/', since the folder in front is
  // already a real path. The argument must therefore begin with app_path, or at least be no
  // shorter than it.
  static std::string native(const std::string& prog_path)
  {
    std::string p = prog_path;
    std::replace(p.begin() + static_cast<long>(app_path.size()), p.end(), ':', '/');
    return p;
  }
  // TempDir takes names relative to its folder, so the folder's length is cut off the front. The
  // path given must lie inside the test folder.
  std::string bytes_of(const std::string& prog_path) const
  {
    return dir.read(native(prog_path).substr(dir.folder().size()));
  }
  // The counterpart of bytes_of: it places chosen bytes where handle_prefs will look for them,
  // which is how the tests make damaged files.
  void put(const std::string& prog_path, const std::string& bytes) const
  {
    dir.write(native(prog_path).substr(dir.folder().size()), bytes);
  }

  TempDir dir;
  // Collects the alerts raised during a test, so a test can demand that a failure was reported or
  // that it passed in silence.
  AlertCapture alerts;
};

// The sizes follow from the parts: 5 header bytes and 9937 bytes of values make 9942, one 258-byte
// snapshot more makes 10200, and 6000 snapshots make 9942 + 1548000 = 1557942.
TEST_F(Prefs, SizesWrittenWithDefaults)
{
  struct Case {
    int prf;
    size_t size;
  } cases[] = {{PRF_GEN, 9942}, {PRF_SIT, 10200}, {PRF_SMO, 1557942}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prf);
    ASSERT_EQ(handle_prefs(c.prf, IO_WRITE, file_of(c.prf)), 1);
    const std::string b = bytes_of(file_of(c.prf));
    EXPECT_EQ(b.size(), c.size);
    // The length 5 has to be given, because the text contains zero bytes and would otherwise end
    // after the third character. 760 is 0x02F8, so F8 is stored before 02.
    EXPECT_EQ(b.substr(0, 5), std::string("i\xF8\x02\0\0", 5));  // 'i', then 760 little-endian
  }
  EXPECT_EQ(PRF_HEAD_BYTES + PRF_SEQUENCE_BYTES, 9942);
  EXPECT_TRUE(alerts.alerts().empty());
}

// Pins the layout exactly: two header lines ending in CR LF, then six whole numbers 6 wide and two
// floats 12 wide with six decimals, with no line end behind them. The order is width, height,
// colour depth, set-resolution flag, language, key list flag and the two frame periods.
TEST_F(Prefs, ResolutionTextWithDefaults)
{
  ASSERT_EQ(handle_prefs(PRF_RES, IO_WRITE, res_path), 1);
  EXPECT_EQ(bytes_of(res_path), "I\r\n760 version\r\n  1024   768    32     1    -1     1    0.020000    0.020000");
}

// The values go in through the requested fields and are checked in the current ones, because a
// read also makes the request the current display mode.
TEST_F(Prefs, ResolutionRoundTrip)
{
  mnw.x_res_req = 1280;
  mnw.y_res_req = 1024;
  mnw.col_res_req = 16;
  mnw.set_res_req = 0;
  mnw.lang = 3;
  mnw.keylist_up = 0;
  mnw.prd_FM = 0.015f;
  mnw.prd_UI = 0.05f;
  ASSERT_EQ(handle_prefs(PRF_RES, IO_WRITE, res_path), 1);
  // Back to the defaults, so that the values checked below can only have come from the file.
  start_records_in(dir.folder());
  ASSERT_EQ(handle_prefs(PRF_RES, IO_READ, res_path), 1);
  EXPECT_EQ(mnw.x_res_now, 1280);
  EXPECT_EQ(mnw.y_res_now, 1024);
  EXPECT_EQ(mnw.col_res_now, 16);
  EXPECT_EQ(mnw.set_res_now, 0);
  EXPECT_EQ(mnw.lang, 3);
  EXPECT_EQ(mnw.keylist_up, 0);
  EXPECT_FLOAT_EQ(mnw.prd_FM, 0.015f);
  EXPECT_FLOAT_EQ(mnw.prd_UI, 0.05f);
}

// Each side is judged on its own: a width outside 1024 to 9999 becomes 1024, and a height outside
// 768 to 9999 becomes 768. A value that is too large also falls to the lower end and not to the
// nearest limit, so 10000 gives 1024 while 9999 stays.
TEST_F(Prefs, ResolutionRequestClamped)
{
  struct Case {
    int x, y;
    int want_x, want_y;
  } cases[] = {
      {800, 600, 1024, 768},   {10000, 768, 1024, 768}, {1024, 9999, 1024, 9999},
      {9999, 10000, 9999, 768}, {1023, 767, 1024, 768},  {-5, 0, 1024, 768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " x " << c.y);
    start_records_in(dir.folder());
    char text[200];
    // The same column widths as the program writes, so that only the two sizes differ from a
    // normal file.
    std::snprintf(text, sizeof text, "I\r\n760 version\r\n%6d%6d    32     1     2     1    0.020000    0.020000",
                  c.x, c.y);
    put(res_path, text);
    ASSERT_EQ(handle_prefs(PRF_RES, IO_READ, res_path), 1);
    EXPECT_EQ(mnw.x_res_req, c.want_x);
    EXPECT_EQ(mnw.y_res_req, c.want_y);
    EXPECT_EQ(mnw.x_res_now, c.want_x);
    EXPECT_EQ(mnw.y_res_now, c.want_y);
    // The language stands behind the sizes, so this shows that a replaced size does not stop the
    // rest of the line from being read.
    EXPECT_EQ(mnw.lang, 2);
  }
}

// The order matters here: the file receives the request as it was, and only then is memory brought
// into range. The next read of that file clamps it again.
TEST_F(Prefs, ResolutionWriteStoresRequestThenClamps)
{
  mnw.x_res_req = 640;
  mnw.y_res_req = 480;
  ASSERT_EQ(handle_prefs(PRF_RES, IO_WRITE, res_path), 1);
  EXPECT_EQ(bytes_of(res_path).substr(16, 12), "   640   480");
  EXPECT_EQ(mnw.x_res_req, 1024);
  EXPECT_EQ(mnw.y_res_req, 768);
  EXPECT_EQ(mnw.x_res_now, 1024);
  EXPECT_EQ(mnw.y_res_now, 768);
}

// A damaged resolution file is read at every start: it must leave the
// defaults in silence, never stop the program.
TEST_F(Prefs, DamagedResolutionFileLeavesDefaults)
{
  // The two files with a bad version line ask for 1280 x 1024, so any value taken from them in
  // spite of the refusal would show up against the default of 1024 x 768.
  const char* files[] = {
      "I\r\n760 version\r\n  1024   768    32",                                                 // cut short
      "I\r\n760 version\r\n  1024   768    32     1    -1     1    0.020000",                    // one float short
      "I\r\n760 version\r\n  1024  wide    32     1    -1     1    0.020000    0.020000",       // not a number
      "I\r\nseven version\r\n  1280  1024    32     1    -1     1    0.020000    0.020000",     // no version
      "I\r\n759 version\r\n  1280  1024    32     1    -1     1    0.020000    0.020000",       // other version
      "I\r\n",
      "",
  };
  for (const char* text : files) {
    SCOPED_TRACE(text);
    start_records_in(dir.folder());
    // Cleared so that the check of the current mode below proves this read set it, even though the
    // read returns 0.
    mnw.x_res_now = mnw.y_res_now = 0;
    put(res_path, text);
    EXPECT_EQ(handle_prefs(PRF_RES, IO_READ, res_path), 0);
    EXPECT_EQ(mnw.x_res_req, 1024);
    EXPECT_EQ(mnw.y_res_req, 768);
    EXPECT_EQ(mnw.lang, -1);
    EXPECT_EQ(mnw.keylist_up, 1);
    EXPECT_FLOAT_EQ(mnw.prd_FM, 0.02f);
    // The request still becomes the display mode.
    EXPECT_EQ(mnw.x_res_now, 1024);
    EXPECT_EQ(mnw.y_res_now, 768);
    EXPECT_EQ(mnw.col_res_now, 32);
  }
  // A file that is not there is treated like a damaged one: result 0, default mode in place and no
  // alert.
  std::filesystem::remove(native(res_path));
  EXPECT_EQ(handle_prefs(PRF_RES, IO_READ, res_path), 0);
  EXPECT_EQ(mnw.x_res_now, 1024);
  EXPECT_TRUE(alerts.alerts().empty());
}

// The table is the contract with other programs' readers: rows follow each
// other without gaps, each the size of its record field.
TEST_F(Prefs, SequenceTableIsWhole)
{
  // The running position is carried from row to row. A gap, an overlap or a row out of order shows
  // at the first row it affects, and the final position must match the length the program itself
  // declares.
  const std::vector<Field> fields = general_fields();
  int at = PRF_HEAD_BYTES;
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.offset, at);
    EXPECT_EQ(static_cast<size_t>(f.bytes), f.field_size);
    at = f.offset + f.bytes;
  }
  EXPECT_EQ(at, PRF_HEAD_BYTES + PRF_SEQUENCE_BYTES);
}

// Each field holds a pattern based on its own offset, so two fields swapped in the file would not
// match. Writing and reading are tested apart because a layout wrong in both directions would
// still survive a round trip.
TEST_F(Prefs, EveryFieldLiesAtItsOffset)
{
  const std::vector<Field> fields = general_fields();
  fill_records(fields, 0);
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  const std::string b = bytes_of(gen_path);
  ASSERT_EQ(b.size(), 9942u);
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    // Reserved rows have no address, and a string cannot be made from a null pointer, so they get
    // an empty text instead.
    const std::string held(static_cast<const char*>(f.addr ? f.addr : ""));
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the aircraft folder of the program.
    if (f.form == RAW && held.rfind(app_path + "Aircraft:", 0) == 0) {
      // An aircraft inside the program folder is stored by its path from there.
      EXPECT_EQ(std::string(b.data() + f.offset), held.substr(app_path.size()));
    } else if (f.addr) {
      EXPECT_EQ(std::memcmp(b.data() + f.offset, f.addr, f.bytes), 0);
    } else {
      // Reserved space must be written as zeros. The last block also contains the two network
      // permissions, which are expected to be off in this test.
      EXPECT_EQ(b.substr(f.offset, f.bytes), std::string(f.bytes, '\0'));
    }
  }
}

// The second fill replaces the first pattern before the read, so a field the reader passed over
// would still show the values of seed 777. The wave direction, for example, would be 111 instead
// of 56.
TEST_F(Prefs, EveryFieldSurvivesWriteAndRead)
{
  const std::vector<Field> fields = general_fields();
  fill_records(fields, 0);
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  fill_records(fields, 777);
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
  for (const Field& f : fields) {
    if (f.addr) {
      EXPECT_TRUE(holds_pattern(f, 0)) << f.name;
    }
  }
}

// A situation or replay restores the flight, never the user's own set-up:
// sound, joystick, peers, drawing options and equipment stay as they were.
TEST_F(Prefs, SituationAndReplayApplyOnlyTheFlight)
{
  const std::vector<Field> fields = general_fields();
  for (int prf : {PRF_SIT, PRF_SMO}) {
    SCOPED_TRACE(prf);
    fill_records(fields, 0);
    ASSERT_EQ(handle_prefs(prf, IO_WRITE, file_of(prf)), 1);
    // The file holds pattern 0 and memory now holds pattern 100000. After the read, the first
    // marks what came from the file and the second what was left alone.
    fill_records(fields, 100000);
    ASSERT_EQ(handle_prefs(prf, IO_READ, file_of(prf)), 1);
    for (const Field& f : fields) {
      if (!f.addr) continue;
      // The expected seed depends on the row's marking, so the table's last column is what says
      // which settings belong to the flight. Moving a field from one group to the other needs a
      // change there and in the reader together.
      EXPECT_TRUE(holds_pattern(f, f.applied == ALL ? 0 : 100000)) << f.name;
    }
  }
}

// The clamp works on memory after the write and again on what is read. The file itself can
// therefore hold numbers out of range, and the reader has to cope with them.
TEST_F(Prefs, JoystickFunctionsClamped)
{
  mnw.joy_AXIS_use[0] = 30;
  mnw.joy_BUTN_use[3] = -5;
  mnw.joy_BUTN_use[119] = 200;
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  // Written as held, then clamped in memory too.
  int stored[3];
  const std::string b = bytes_of(gen_path);
  // Elements are 4 bytes wide, so button 3 lies at 4558 + 12 = 4570, and button 119, the last of
  // the 120, at 4558 + 476 = 5034.
  std::memcpy(&stored[0], b.data() + 4462, 4);
  std::memcpy(&stored[1], b.data() + 4558 + 3 * 4, 4);
  std::memcpy(&stored[2], b.data() + 4558 + 119 * 4, 4);
  EXPECT_EQ(stored[0], 30);
  EXPECT_EQ(stored[1], -5);
  EXPECT_EQ(stored[2], 200);
  EXPECT_EQ(mnw.joy_AXIS_use[0], 26);
  // A harmless 7 everywhere, so the clamped values below must come from the stored 30, -5 and 200
  // and not from the clamp after the write.
  mnw.joy_AXIS_use[0] = mnw.joy_BUTN_use[3] = mnw.joy_BUTN_use[119] = 7;
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
  EXPECT_EQ(mnw.joy_AXIS_use[0], 26);
  EXPECT_EQ(mnw.joy_BUTN_use[3], 0);
  EXPECT_EQ(mnw.joy_BUTN_use[119], 118);
}

// Files whose header is refused, or whose body is cut short, change nothing.
// A damaged situation or replay says so; a damaged preference file is passed
// over in silence, since it is read at every start.
TEST_F(Prefs, RefusedFilesChangeNothing)
{
  const std::vector<Field> fields = general_fields();
  struct Case {
    const char* what;
    int prf;
    int keep;          // bytes of the good file kept; -1 all
    int version;       // stored version
    // The number of alerts the read must raise. A wrong version raises none even for a situation;
    // an alert is due only when the header was accepted and the data then ends too soon.
    size_t alerts;
  } cases[] = {
      {"wrong version", PRF_GEN, -1, 759, 0},
      {"wrong version", PRF_SIT, -1, 761, 0},
      {"header only", PRF_GEN, 5, 760, 0},
      {"half the sequence", PRF_GEN, 5000, 760, 0},
      {"one byte short", PRF_GEN, 9941, 760, 0},
      {"no snapshot", PRF_SIT, 9942, 760, 1},
      {"one byte short", PRF_SIT, 10199, 760, 1},
      {"half the sequence", PRF_SMO, 5000, 760, 1},
      {"one snapshot short", PRF_SMO, 1557942 - 258, 760, 1},
  };
  fill_records(fields, 0);
  // Marks the first snapshot as filled. Its slot byte stays 0, a valid aircraft, so the good files
  // are refused only for the damage done to them below.
  pat.snap[0].chr_dat[0] = 1;
  for (int prf : {PRF_GEN, PRF_SIT, PRF_SMO}) ASSERT_EQ(handle_prefs(prf, IO_WRITE, file_of(prf)), 1);
  // Indexed directly by the file selector. The empty first entry only moves the other three to
  // their places, so the order here must follow the selectors' values.
  const std::string good[] = {"", bytes_of(gen_path), bytes_of(sit()), bytes_of(smo())};

  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << ", selector " << c.prf);
    std::string b = good[c.prf];
    // Cuts the good file to the wanted length. For a situation, 9942 bytes keep the whole value
    // sequence but no snapshot, so the reader must find the missing tail before it applies any
    // value.
    if (c.keep >= 0) b.resize(c.keep);
    // The version stands in bytes 1 to 4, right behind the mark. Cases that test the length write
    // 760 back, which changes nothing.
    std::memcpy(&b[1], &c.version, 4);
    put(file_of(c.prf), b);
    // The files hold pattern 0, so a value applied before the refusal would stand out against
    // pattern 5.
    fill_records(fields, 5);
    // The replay's filled snapshot has time 0. With the clock this far ahead, a replay accepted by
    // mistake would move the time back and be seen in the copy.
    mnw.totl_time = 1e6f;
    // Taken after the last change to the records and directly before the read, so any difference
    // found is the reader's doing.
    const auto before = std::make_unique<RecordCopy>();
    alerts.clear();
    EXPECT_EQ(handle_prefs(c.prf, IO_READ, file_of(c.prf)), 0);
    EXPECT_TRUE(before->unchanged());
    // This one stops the test on a mismatch, since the lines below look at the first alert and
    // need it to exist.
    ASSERT_EQ(alerts.alerts().size(), c.alerts);
    if (c.alerts) {
      EXPECT_EQ(alerts.alerts()[0].type, ALERT_MESSAGE);
      EXPECT_EQ(alerts.last_first_line(), "This movie or situation file is damaged: it ends before its data does.");
    }
  }
}

// Times and the planet read from a damaged file: a value that is not a
// number or lies outside its range keeps the value from before the read, and
// "Error.out" gets one line naming it. The rest of the file is read.
TEST_F(Prefs, DamagedClockAndPlanetKeepTheirValuesWithALineEach)
{
  // The log is moved to a file in the test folder, so its lines can be read back and counted.
  xer.close();
  xer.clear();
  xer.open(dir.folder() + "Error.out", false);
  // Every checked value as the program holds it before its first read.
  mnw.movie_framerate = 20.0f;
  net.data_rate = 20.0f;
  atm.rwx_check_minutes = 30.0f;
  mnw.prd_max = 0.08f;
  rel.real_MTBF_hours = 1000.0f;
  con.planet_rad = 6378145.0f;
  con.planet_mu = 3.986e14f;
  con.sl_P_pas = 101325.0f;
  con.sl_T_cel = 15.0f;
  con.sl_r_met = 1.225f;
  const float zulu_before = 3600.0f, zone_before = -8.0f;
  mnw.zulu_time = zulu_before;
  mnw.sys_offset_hours = zone_before;
  env.planet = 0;
  // The file stores 3, and memory is set to 1 before every read. Finding 3 afterwards shows that
  // the reader went on past the damaged value.
  stg.numacf = 3;
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  const std::string good = bytes_of(gen_path);
  struct Case {
    // Where the bad value is put into the otherwise good file: 1062 is the time, 1074 the zone
    // offset and 9534 the planet, as in general_fields.
    int offset;
    float f;
    int i;
    // Chooses which of the two values above is copied into the file. Both are 4 bytes, so the rest
    // of the file keeps its place.
    bool is_int;
    // The words the log line must contain to tell the user which value was dropped.
    const char* what;
  } cases[] = {
      {1062, INFINITY, 0, false, "zulu time"},          {1062, -INFINITY, 0, false, "zulu time"},
      {1062, NAN, 0, false, "zulu time"},               {1062, 1e12f, 0, false, "zulu time"},
      {1074, INFINITY, 0, false, "time-zone offset"},   {1074, -INFINITY, 0, false, "time-zone offset"},
      {1074, NAN, 0, false, "time-zone offset"},        {1074, 1e12f, 0, false, "time-zone offset"},
      {9534, 0, 7, true, "planet"},                     {9534, 0, -1, true, "planet"},
  };
  // The log grows through the whole loop, so each case is measured against the count left by the
  // one before. Ten cases leave ten lines.
  size_t lines = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " " << (c.is_int ? c.i : c.f));
    std::string b = good;
    if (c.is_int) std::memcpy(&b[c.offset], &c.i, 4);
    else std::memcpy(&b[c.offset], &c.f, 4);
    put(gen_path, b);
    mnw.zulu_time = zulu_before;
    mnw.sys_offset_hours = zone_before;
    env.planet = 0;
    stg.numacf = 1;
    ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
    EXPECT_EQ(mnw.zulu_time, zulu_before);
    EXPECT_EQ(mnw.sys_offset_hours, zone_before);
    EXPECT_EQ(env.planet, 0);
    EXPECT_EQ(stg.numacf, 3) << "the rest of the file is read";
    // The log is read back through a separate handle, so what is still buffered has to reach the
    // file first.
    xer.flush();
    const std::string log = dir.read("Error.out");
    const size_t now = static_cast<size_t>(std::count(log.begin(), log.end(), '\n'));
    EXPECT_EQ(now, lines + 1) << log;
    lines = now;
    EXPECT_NE(log.rfind(c.what), std::string::npos) << log;
  }
  // A good file writes no line.
  put(gen_path, good);
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
  xer.flush();
  const std::string log = dir.read("Error.out");
  EXPECT_EQ(static_cast<size_t>(std::count(log.begin(), log.end(), '\n')), lines);
  EXPECT_EQ(mnw.zulu_time, zulu_before);
  // Closed before the temporary folder that holds it goes away with the fixture.
  xer.close();
}

// The resolution file's frame periods are the first frame's time step.
TEST_F(Prefs, ResolutionFramePeriodsOutOfRangeKeepTheDefaults)
{
  xer.close();
  xer.clear();
  xer.open(dir.folder() + "Error.out", false);
  struct Case {
    const char* periods;
    // Each period is judged alone. In "0.05 -5" the first is taken and the second keeps its 0.03;
    // zero counts as out of range like a negative number, as the third case shows.
    float fm, ui;  // what the read leaves, from 0.02 and 0.03 before it
  } cases[] = {{"1e12 0.05", 0.02f, 0.05f}, {"0.05 -5", 0.05f, 0.03f}, {"0 0.05", 0.02f, 0.05f},
               {"-1 1e9", 0.02f, 0.03f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.periods);
    // Plain line feeds and single spaces are used here, so the reader must accept numbers that do
    // not stand in the columns the program writes.
    put(res_path, std::string("I\n760 version\n1024 768 32 1 0 1 ") + c.periods + "\n");
    mnw.prd_FM = 0.02f;
    mnw.prd_UI = 0.03f;
    ASSERT_EQ(handle_prefs(PRF_RES, IO_READ, res_path), 1);
    EXPECT_EQ(mnw.prd_FM, c.fm);
    EXPECT_EQ(mnw.prd_UI, c.ui);
  }
  put(res_path, "I\n760 version\n1024 768 32 1 0 1 0.05 0.04\n");
  ASSERT_EQ(handle_prefs(PRF_RES, IO_READ, res_path), 1);
  EXPECT_EQ(mnw.prd_FM, 0.05f);
  EXPECT_EQ(mnw.prd_UI, 0.04f);
  xer.flush();
  const std::string log = dir.read("Error.out");
  // One line for each refused period: the first three cases give one each, the fourth gives two,
  // and the good file at the end gives none.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5) << log;
  xer.close();
}

// The two network permissions: only 1 is on; anything else a file holds
// there is off and goes back into the file as 0.
TEST_F(Prefs, NetworkPermissionsAreOnOnlyForOne)
{
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  const std::string good = bytes_of(gen_path);
  // Both lie at the start of the block that general_fields lists as reserved from 9562 on, next to
  // each other and 4 bytes each.
  constexpr int DATA_INPUT_AT = 9562, REMOTE_AT = 9566;
  struct Case {
    int stored, on;
  } cases[] = {{1, 1}, {0, 0}, {777, 0}, {-1, 0}, {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    std::string b = good;
    std::memcpy(&b[DATA_INPUT_AT], &c.stored, 4);
    std::memcpy(&b[REMOTE_AT], &c.stored, 4);
    put(gen_path, b);
    // A value that is neither on nor off, so both flags must really be set by the read, including
    // when the file says 0.
    prf_net_data_input = prf_net_remote_control = 5;
    ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
    EXPECT_EQ(prf_net_data_input, c.on);
    EXPECT_EQ(prf_net_remote_control, c.on);
    // Saving at once shows that the cleaned flag goes into the file: a stored 777 is read as 0 and
    // comes back as 0, not as 777.
    ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
    int written[2];
    // One copy of 8 bytes takes both flags, since the second begins exactly where the first ends.
    std::memcpy(written, bytes_of(gen_path).data() + DATA_INPUT_AT, 8);
    EXPECT_EQ(written[0], c.on);
    EXPECT_EQ(written[1], c.on);
  }
}

// An aircraft inside the program folder is kept by its path from there, so
// a moved or copied folder still finds it; one outside is kept whole. Both
// forms read.
TEST_F(Prefs, AircraftPathsInsideTheProgramFolderAreKeptRelative)
{
  // The inner path has a space and a deeper folder in the program's ':' form. The outer one does
  // not begin with the program folder, so nothing may be cut from it.
  const std::string inside = "Aircraft:Heavy Metal:Liner:Liner.acf", outside = "/elsewhere/planes/Tow.acf";
  std::strcpy(veh[0].path, (app_path + inside).c_str());
  std::strcpy(stg.acf_path_tow, outside.c_str());
  std::strcpy(stg.acf_path_carry, (app_path + "Aircraft:Carrier.acf").c_str());
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  EXPECT_EQ(std::string(veh[0].path), app_path + inside) << "the flight keeps its whole path";
  const std::string b = bytes_of(gen_path);
  EXPECT_EQ(std::string(b.data() + 505), inside);
  // Searches all the bytes of the file, so the carrier's path is covered too and not only the
  // flown aircraft's.
  EXPECT_EQ(b.find(app_path), std::string::npos) << "no whole path inside the program folder is stored";

  // The folder moved: the same file names the aircraft in its new place.
  const std::string old_app = app_path;
  // Only app_path changes. gen_path was built before and still names the file just written, so the
  // read finds the same bytes under the new program folder.
  app_path = "/moved/install/";
  // Emptied so that the three paths checked below must have come from the file.
  veh[0].path[0] = stg.acf_path_tow[0] = stg.acf_path_carry[0] = 0;
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
  EXPECT_EQ(std::string(veh[0].path), "/moved/install/" + inside);
  EXPECT_EQ(std::string(stg.acf_path_tow), outside);
  EXPECT_EQ(std::string(stg.acf_path_carry), "/moved/install/Aircraft:Carrier.acf");

  // A file of an earlier run holds the whole path: it reads as it stands.
  std::string older = b;
  // The program folder is still the moved one at this point. A path that is already whole must
  // come back with its own folder and must not get the new one put in front.
  const std::string whole = old_app + inside;
  std::memcpy(&older[505], whole.c_str(), whole.size() + 1);
  put(gen_path, older);
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
  EXPECT_EQ(std::string(veh[0].path), whole);
  // app_path is shared by the whole program, and the path helpers use its length, so it is put
  // back before the test ends.
  app_path = old_app;
}

// A preference folder that has gone is made again when the files are saved.
TEST_F(Prefs, MissingPreferenceFolderIsMadeAgainOnSave)
{
  std::filesystem::remove_all(dir.path() / "Resources" / "Preferences");
  EXPECT_EQ(handle_prefs(PRF_RES, IO_WRITE, res_path), 1);
  EXPECT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  // The full size shows that the file was written completely into the new folder, not merely
  // created there.
  EXPECT_EQ(bytes_of(gen_path).size(), 9942u);
  EXPECT_FALSE(bytes_of(res_path).empty());
}

// The reader asks for enough bytes, not for an exact number: 8 more behind the 9942 are passed
// over, while a single byte too few makes it refuse the file.
TEST_F(Prefs, LongerFilesAreRead)
{
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  put(gen_path, bytes_of(gen_path) + "trailing");
  EXPECT_EQ(handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
}

// The snapshot's slot byte decides which aircraft a recall moves: a filled
// snapshot naming a slot that does not exist makes the whole file refused.
TEST_F(Prefs, SnapshotSlotIsChecked)
{
  // Slots 0 to 9 exist, so 9 passes and 10 is refused. 128 and 255 would be negative in a signed
  // char and must be judged as unsigned bytes. An entry that is not filled may hold any slot.
  // Entry 5999 shows that the check reaches the end of the replay.
  struct Case {
    int prf;
    int entry;
    char filled;
    unsigned char slot;
    int want;
  } cases[] = {
      {PRF_SIT, 0, 1, 9, 1},     {PRF_SIT, 0, 1, 10, 0},   {PRF_SIT, 0, 1, 255, 0},
      {PRF_SIT, 0, 0, 200, 1},   {PRF_SMO, 5999, 1, 10, 0}, {PRF_SMO, 17, 1, 128, 0},
      {PRF_SMO, 17, 0, 128, 1},  {PRF_SMO, 17, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "selector " << c.prf << ", entry " << c.entry << ", slot " << int(c.slot));
    zero_path();
    pat.snap[c.entry].chr_dat[0] = c.filled;
    pat.snap[c.entry].chr_dat[1] = static_cast<char>(c.slot);
    // A situation stores the snapshot this counter points at, so it must name the entry just
    // prepared. A replay stores the whole array.
    pat.cntr_record = c.entry;
    ASSERT_EQ(handle_prefs(c.prf, IO_WRITE, file_of(c.prf)), 1);
    zero_path();
    veh[0].name[0] = 'Q';
    alerts.clear();
    EXPECT_EQ(handle_prefs(c.prf, IO_READ, file_of(c.prf)), c.want);
    EXPECT_EQ(alerts.alerts().size(), c.want ? 0u : 1u);
    if (!c.want) {
      EXPECT_EQ(veh[0].name[0], 'Q');
      // The alert must name the slot as an unsigned number, "aircraft 255" for instance and not a
      // negative one.
      EXPECT_NE(alerts.last_first_line().find("aircraft " + std::to_string(c.slot)), std::string::npos);
    }
  }
}

// Builds a filled snapshot with a different value in nearly every place, so that a shifted or
// dropped field shows in a byte comparison. The time given is the one a replay looks at when it
// sets the clock.
snap_struct sample_snap(float total_time)
{
  snap_struct s{};
  s.lcl_tot_time[0] = 43200.5f;
  s.lcl_tot_time[1] = total_time;
  s.lat_lon_ele[0] = 47.4502;
  s.lat_lon_ele[1] = -122.3088;
  s.lat_lon_ele[2] = 131.25;
  for (int k = 0; k < 9; ++k) s.pln_vel_angs[k] = 1.5f * k;
  for (int k = 0; k < 10; ++k) s.hi_defs[k] = 100.0f + k;
  s.radio_frqs[0] = 11170350;
  s.radio_frqs[1] = 10990400;
  s.int_sit = 0x2ABCDEF1u;
  for (int k = 0; k < 4; ++k) s.boat_loc[k] = -20.0f * k;
  // The first byte becomes 1, which marks the snapshot as filled. From k = 64 on the values pass
  // 127, so bytes with the high bit set are covered as well.
  for (int k = 0; k < SNAP_CHR_DIM; ++k) s.chr_dat[k] = static_cast<char>(k * 2 + 1);
  // The loop left 3 here. This byte is the aircraft slot that the reader checks, so it is set to
  // the first aircraft.
  s.chr_dat[1] = 0;
  return s;
}

// A situation keeps one snapshot, the one at cntr_record. On reading it lands in entry 0, wherever
// it stood when it was saved.
TEST_F(Prefs, SituationHoldsTheNewestSnapshot)
{
  pat.snap[17] = sample_snap(95.0f);
  pat.cntr_record = 17;
  ASSERT_EQ(handle_prefs(PRF_SIT, IO_WRITE, sit()), 1);
  // Stored as the record's first 258 bytes: the fields without the padding.
  const std::string b = bytes_of(sit());
  ASSERT_EQ(b.size(), 10200u);
  EXPECT_EQ(std::memcmp(b.data() + 9942, &pat.snap[17], PRF_SNAP_BYTES), 0);

  zero_path();
  // A mark in the entry the snapshot came from. If the reader put it back at 17 instead of 0, the
  // 9 would be overwritten by a 1.
  pat.snap[17].chr_dat[0] = 9;
  ASSERT_EQ(handle_prefs(PRF_SIT, IO_READ, sit()), 1);
  EXPECT_EQ(std::memcmp(&pat.snap[0], b.data() + 9942, PRF_SNAP_BYTES), 0);
  EXPECT_EQ(pat.snap[17].chr_dat[0], 9);  // the rest of the path is left alone
}

// Both values lie just outside the array, one before its start and one behind its end. The save
// must still succeed and keep the normal size, with 258 zero bytes in place of a snapshot.
TEST_F(Prefs, SituationOffTheRingWritesAnEmptySnapshot)
{
  for (int n : {-1, SNAP_MAX}) {
    pat.cntr_record = n;
    ASSERT_EQ(handle_prefs(PRF_SIT, IO_WRITE, sit()), 1);
    const std::string b = bytes_of(sit());
    ASSERT_EQ(b.size(), 10200u);
    EXPECT_EQ(b.substr(9942), std::string(PRF_SNAP_BYTES, '\0'));
  }
}

// After a replay is read, the clock stands at the earliest time among the filled snapshots if it
// was later than that, and otherwise stays. With times 300, 120 and 240, a clock at 300 goes to
// 120 and one at 60 is left alone. The earliest is not in entry 0, so the whole array has to be
// searched.
TEST_F(Prefs, ReplayKeepsTheRingAndMovesTimeBack)
{
  pat.snap[0] = sample_snap(300.0f);
  pat.snap[4000] = sample_snap(120.0f);
  pat.snap[5999] = sample_snap(240.0f);
  pat.snap[3000] = sample_snap(10.0f);
  pat.snap[3000].chr_dat[0] = 0;  // an empty slot's time does not count
  ASSERT_EQ(handle_prefs(PRF_SMO, IO_WRITE, smo()), 1);
  // The expected snapshots are copied out first, because zero_path empties the array before each
  // read.
  const std::vector<snap_struct> want(pat.snap, pat.snap + SNAP_MAX);

  struct Case {
    float before, after;
  } cases[] = {{300.0f, 120.0f}, {60.0f, 60.0f}};
  for (const Case& c : cases) {
    zero_path();
    mnw.totl_time = c.before;
    ASSERT_EQ(handle_prefs(PRF_SMO, IO_READ, smo()), 1);
    EXPECT_EQ(mnw.totl_time, c.after);
    for (int n = 0; n < SNAP_MAX; ++n) {
      // Only the stored 258 bytes are compared, since the padding behind them is not in the file.
      // The first difference ends the test instead of repeating the message for up to 6000
      // entries.
      ASSERT_EQ(std::memcmp(&pat.snap[n], &want[n], PRF_SNAP_BYTES), 0) << n;
    }
  }
}

TEST_F(Prefs, FailedWriteIsNotSuccess)
{
  // On Linux this device can be opened, but every write to it fails as on a full disk. A small
  // file may fit in a buffer, so its failure can appear only when the data is flushed or the file
  // is closed.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // Each failure is told to the user, the preferences too (they are written
  // as the program ends, and would otherwise be lost without a word).
  EXPECT_EQ(handle_prefs(PRF_GEN, IO_WRITE, "/dev/full"), 0);
  // The alerts are not cleared between the calls, so the expected count rises by one with each
  // failed save.
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(handle_prefs(PRF_SMO, IO_WRITE, "/dev/full"), 0);
  ASSERT_EQ(alerts.alerts().size(), 2u);
  EXPECT_EQ(handle_prefs(PRF_RES, IO_WRITE, "/dev/full"), 0);
  ASSERT_EQ(alerts.alerts().size(), 3u);
  for (const ALERT_record& a : alerts.alerts()) {
    EXPECT_EQ(a.type, ALERT_MESSAGE);
    // The second line of the message must name the file that could not be written.
    EXPECT_EQ(a.lines[1], "/dev/full");
  }
}

// All 500 bytes of the path are filled, leaving no end to the text. The reader must give up the
// last character for a terminator, which leaves 499, or later string calls would run into the next
// field.
TEST_F(Prefs, UnterminatedTextFieldIsCut)
{
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  std::string b = bytes_of(gen_path);
  std::fill(b.begin() + 505, b.begin() + 1005, 'x');  // veh[0].path with no terminator
  put(gen_path, b);
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
  EXPECT_EQ(std::strlen(veh[0].path), 499u);
}

// An unknown file kind and an unknown operation must both be turned away before the file is
// opened, so no empty file is left behind.
TEST_F(Prefs, UnknownSelectorOrOperation)
{
  EXPECT_EQ(handle_prefs(4, IO_WRITE, gen_path), 0);
  EXPECT_EQ(handle_prefs(PRF_GEN, 5, gen_path), 0);
  EXPECT_FALSE(std::filesystem::exists(native(gen_path)));
}

}  // namespace

namespace {

// This test does without the fixture and works on the shared recording directly, so it sets every
// value it checks and puts back by hand what zero_path leaves.
TEST(ZeroPath, EmptiesTheRecordingButNotTheLoadedFileFlag)
{
  pat.got_file = 1;
  pat.cntr_record = 42;
  pat.lotime = 1.0f;
  pat.hitime = 2.0f;
  pat.start_time_of_day = 3.0f;
  // An entry at the far end of the array and a byte deep inside it, so clearing only the first
  // snapshots or only their first fields would be noticed.
  pat.snap[5999].chr_dat[121] = 7;
  pat.warn.push_back({1.0f, 121});
  pat.text.push_back({1.0f, "gear"});
  pat.mark.push_back({1.0f, "mark"});
  pat.evnt.push_back({1.0f, 2.0f});
  // The heading history stands for what zero_path must not touch, like the loaded-file flag.
  pat.psi[10] = 90.0f;
  for (int pass = 0; pass < 2; ++pass) {  // an empty path stays empty
    zero_path();
    EXPECT_EQ(pat.cntr_record, 0);
    EXPECT_EQ(pat.lotime, 0.0f);
    EXPECT_EQ(pat.hitime, 0.0f);
    EXPECT_EQ(pat.start_time_of_day, 0.0f);
    EXPECT_EQ(pat.snap[5999].chr_dat[121], 0);
    EXPECT_TRUE(pat.warn.empty() && pat.text.empty() && pat.mark.empty() && pat.evnt.empty());
    EXPECT_EQ(pat.got_file, 1);
    EXPECT_EQ(pat.psi[10], 90.0f);
  }
  // Neither of these is cleared by zero_path, and the record outlives the test, so they are reset
  // here for the tests that follow.
  pat.got_file = 0;
  pat.psi[10] = 0.0f;
}

}  // namespace
