// The resolution and general preference files, situations and replays: one
// fixed sequence of values per kind, shared by reader and writer. The
// briefing program reads the simulator's general preference file with a
// reader of its own, so the order below is a contract between programs.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "IO_PRF_snap.h"
#include "IO_UTILS.h"
#include "hl_string.h"
#if defined(ZN_PROG_ZEPHON)
#include "SIM_MAIN_records.h"
#endif

int prf_net_data_input = 0;
int prf_net_remote_control = 0;

namespace {

// A slot as it stood before the peer search took it.
struct found_peer {
  int found;
  int use_ip;
  char ip[IP_STR_DIM];
  char port[PORT_STR_DIM];
};
found_peer g_found[PEER_SLOTS] = {};

void swap_found_slot(int i)
{
  found_peer& f = g_found[i];
  std::swap(f.use_ip, net.use_ip[i]);
  char t[IP_STR_DIM];
  std::memcpy(t, f.ip, sizeof t);
  std::memcpy(f.ip, net.their_ip_str[i], sizeof t);
  std::memcpy(net.their_ip_str[i], t, sizeof t);
  char q[PORT_STR_DIM];
  std::memcpy(q, f.port, sizeof q);
  std::memcpy(f.port, net.their_port_str[i], sizeof q);
  std::memcpy(net.their_port_str[i], q, sizeof q);
}

// While writing, the found slots hold what they held before the search.
struct found_slots_as_before {
  explicit found_slots_as_before(int opr) : on(opr == IO_WRITE)
  {
    for (int i = 0; on && i < PEER_SLOTS; ++i)
      if (g_found[i].found) swap_found_slot(i);
  }
  ~found_slots_as_before()
  {
    for (int i = 0; on && i < PEER_SLOTS; ++i)
      if (g_found[i].found) swap_found_slot(i);
  }
  found_slots_as_before(const found_slots_as_before&) = delete;
  found_slots_as_before& operator=(const found_slots_as_before&) = delete;
  bool on;
};

static_assert(PRF_SNAP_BYTES == offsetof(snap_struct, chr_dat) + SNAP_CHR_DIM);

void ints(int apply, int* a, int n, int opr)
{
  for (int i = 0; i < n; ++i) int_io(apply, &a[i], opr);
}

void flts(int apply, float* a, int n, int opr)
{
  for (int i = 0; i < n; ++i) flt_io(apply, &a[i], opr);
}

// Values of the flight itself: restored from all three binary kinds.
void flight_start_io(int opr)
{
  str_io(1, veh[0].name, opr, ACF_STR_DIM);
  str_io(1, veh[0].path, opr, ACF_STR_DIM);
  str_io(1, msc.apt_id_str, opr, APT_ID_DIM);
  str_io(1, msc.log_pilot, opr, LOG_PILOT_DIM);
  int_io(1, &msc.lcl_rwy_ram, opr);
  int_io(1, &msc.backwards, opr);
  int_io(1, &msc.show_hotspots, opr);
  flt_io(1, &mnw.zulu_time, opr);
  int_io(1, &mnw.locl_date_jan1, opr);
}

// The user's sound, movie, view, data-output and joystick set-up.
void user_setup_io(int apply, int opr)
{
  int_io(apply, &mnw.use_sys_time, opr);
  flt_io(apply, &mnw.sys_offset_hours, opr);
  int_io(apply, &mnw.sound_on, opr);
  int_io(apply, &mnw.voice_on, opr);
  int_io(apply, &mnw.headset_on, opr);
  int_io(apply, &mnw.radio_chatter_on, opr);
  flt_io(apply, &mnw.vol_rat, opr);
  int_io(apply, &mnw.movie_dx, opr);
  int_io(apply, &mnw.movie_dy, opr);
  flt_io(apply, &mnw.movie_framerate, opr);
  flt_io(apply, &ren.FOV, opr);
  flt_io(apply, &ren.off_lat_rat, opr);
  flt_io(apply, &ren.off_vrt_rat, opr);
  flt_io(apply, &ren.off_lat_deg, opr);
  flt_io(apply, &ren.off_vrt_deg, opr);
  flt_io(apply, &ren.sel_cld_num_rat, opr);
  flt_io(apply, &ren.sel_cld_rad_rat, opr);
  int_io(apply, &ren.draw_shadows, opr);
  int_io(apply, &ren.elum_renders, opr);
  int_io(apply, &ren.elum_dx, opr);
  int_io(apply, &ren.elum_dy, opr);
  flt_io(apply, &ren.elum_ref_psi, opr);
  flt_io(apply, &ren.elum_ref_the, opr);
  flt_io(apply, &ren.elum_ref_phi, opr);
  flt_io(apply, &ren.off_phi_deg, opr);
  int_io(apply, &ren.aglevel, opr);
  int_io(apply, &ren.agdist, opr);
  ints(apply, mnw.Binet, DATA_SETS, opr);
  ints(apply, mnw.Bdisk, DATA_SETS, opr);
  ints(apply, mnw.Bgraf, DATA_SETS, opr);
  ints(apply, mnw.Breal, DATA_SETS, opr);
  ints(apply, mnw.Psumm, 3, opr);
  flts(apply, mnw.PFC_thro_min, PFC_LEVERS, opr);
  flts(apply, mnw.PFC_thro_max, PFC_LEVERS, opr);
  // The functions index the control tables, so they are kept in range
  // whichever way they travel.
  for (int& use : mnw.joy_AXIS_use) {
    int_io(apply, &use, opr);
    use = intlim(use, 0, JOY_AXIS_FUNC_MAX);
  }
  for (int& use : mnw.joy_BUTN_use) {
    int_io(apply, &use, opr);
    use = intlim(use, 0, JOY_BUTN_FUNC_MAX);
  }
  ints(apply, mnw.joy_rev_axis, JOY_AXES, opr);
  flts(apply, mnw.lo_raw_dat, JOY_AXES, opr);
  flts(apply, mnw.hi_raw_dat, JOY_AXES, opr);
  flts(apply, mnw.joy_null_rat, 3, opr);
  flts(apply, mnw.joy_power_rat, 3, opr);
  flts(apply, mnw.damp_rat, 3, opr);
  int_io(apply, &net.ser_com, opr);
  flt_io(apply, &net.data_rate, opr);
  const found_slots_as_before before_search(opr);
  ints(apply, net.use_ip, PEER_SLOTS, opr);
  for (char* ip : net.their_ip_str) str_io(apply, ip, opr, IP_STR_DIM);
  for (char* port : net.their_port_str) str_io(apply, port, opr, PORT_STR_DIM);
}

// Weather and planet of the flight, with the report-download set-up inside.
void weather_io(int apply_setup, int opr)
{
  ints(1, atm.cld_type, CLD_LAYERS, opr);
  flts(1, atm.tops_h_MSL, CLD_LAYERS, opr);
  flts(1, atm.base_h_MSL, CLD_LAYERS, opr);
  flts(1, atm.set_wind_alt_mtrs, WIND_LAYERS, opr);
  flts(1, atm.set_wind_dir_mag, WIND_LAYERS, opr);
  flts(1, atm.set_wind_spd_kts, WIND_LAYERS, opr);
  flts(1, atm.set_shear_dir, WIND_LAYERS, opr);
  flts(1, atm.set_shear_spd_kts, WIND_LAYERS, opr);
  flts(1, atm.set_turb_inc, WIND_LAYERS, opr);
  int_io(apply_setup, &atm.download_rwx, opr);
  int_io(apply_setup, &atm.use_rwx, opr);
  flt_io(apply_setup, &atm.rwx_check_minutes, opr);
  flt_io(apply_setup, &atm.rwx_max_vis_nm, opr);
  flt_io(1, &atm.rain_set, opr);
  flt_io(1, &atm.tstm_set, opr);
  flt_io(1, &atm.wind_tbl, opr);
  flt_io(1, &atm.burst_prob, opr);
  flt_io(1, &atm.vis_rep, opr);
  flt_io(1, &atm.wave_height, opr);
  flt_io(1, &atm.wave_length, opr);
  flt_io(1, &atm.wave_speed, opr);
  // The wave direction indexes the 361-entry sine and cosine tables.
  int_io(1, &atm.wave_dir, opr);
  atm.wave_dir = intlim(atm.wave_dir, 0, 360);
  flt_io(1, &atm.wave_length_to_height, opr);
  int_io(1, &atm.meteorite_code, opr);
  int_io(1, &atm.rway_fric_code, opr);
  int_io(1, &atm.rway_patchy, opr);
  flt_io(1, &atm.therm_prt, opr);
  flt_io(1, &atm.therm_vvi_fpm, opr);
  int_io(1, &atm.plot_aurora, opr);
  flt_io(1, &con.sl_P_pas, opr);
  flt_io(1, &con.sl_T_cel, opr);
  flt_io(1, &con.sl_r_met, opr);
  flt_io(1, &con.planet_rad, opr);
  flt_io(1, &con.planet_mu_air, opr);
  flt_io(1, &con.planet_rho_water, opr);
  flt_io(1, &con.planet_mu, opr);
  int_io(1, &con.metric_temp, opr);
  int_io(1, &con.metric_press, opr);
}

// Warnings, drawing options, start options and the special aircraft.
void settings_io(int apply, int opr)
{
  int* const flags[] = {&stg.text_out,    &stg.warn_frame,   &stg.warn_oV,        &stg.warn_oG,
                        &stg.warn_oVfe,   &stg.warn_oVle,    &stg.warn_bb,        &stg.drawtexlites,
                        &stg.draw_g_load, &stg.numacf,       &stg.drawtlines,     &stg.drawfires,
                        &stg.drawboats,   &stg.drawobjects,  &stg.drawvectors,    &stg.drawcars,
                        &stg.start_running, &stg.auto_coord_helos, &stg.reset_on_crash, &stg.start_ramp,
                        &stg.warn_text};
  for (int* f : flags) int_io(apply, f, opr);
  str_io(apply, stg.acf_path_shuttle, opr, STR_DIM);
  str_io(apply, stg.acf_path_tow, opr, STR_DIM);
  str_io(apply, stg.acf_path_ref_airforce, opr, STR_DIM);
  str_io(apply, stg.acf_path_ref_navy, opr, STR_DIM);
  str_io(apply, stg.acf_path_carry, opr, STR_DIM);
  flt_io(apply, &stg.ref_v_ktas, opr);
  flt_io(apply, &stg.ref_alt_ft, opr);
  flt_io(apply, &stg.ref_psi_true, opr);
  flt_io(apply, &stg.car_v_ktas, opr);
  flt_io(apply, &stg.car_alt_ft, opr);
  flt_io(apply, &stg.car_psi_true, opr);
  int_io(apply, &stg.mapW_tab, opr);
  int_io(apply, &stg.draw_apt_acf, opr);
}

// Autopilot, switches, radios and GPS of the flight.
void cockpit_io(int opr)
{
  int_io(1, &nav.mode_thro, opr);
  int_io(1, &nav.mode_hdng, opr);
  int_io(1, &nav.mode_alt_, opr);
  int_io(1, &nav.mode_hnav, opr);
  int_io(1, &nav.mode_vnav, opr);
  int_io(1, &nav.loc_is_back, opr);
  flt_io(1, &nav.asi_hold_kts_mac, opr);
  flt_io(1, &nav.hdg_hold_mag, opr);
  flt_io(1, &nav.vvi_hold_fpm, opr);
  flt_io(1, &nav.alt_hold_ft_dial, opr);
  flt_io(1, &nav.alt_hold_ft_use, opr);
  flt_io(1, &nav.syn_hold_deg, opr);
  int_io(1, &stg.battery, opr);
  int_io(1, &stg.avionics, opr);
  int_io(1, &stg.fuel_tank_sel, opr);
  ints(1, nav.Nfreq, NAV_RADIOS, opr);
  ints(1, nav.NfreqSTDBY, NAV_RADIOS, opr);
  ints(1, nav.Cfreq, NAV_RADIOS, opr);
  ints(1, nav.CfreqSTDBY, NAV_RADIOS, opr);
  flts(1, nav.OBS_mag, NAV_RADIOS, opr);
  int_io(1, &nav.transponder, opr);
  int_io(1, &nav.gps_type, opr);
  int_io(1, &nav.gps_use_index, opr);
  int_io(1, &nav.gps_apt_index, opr);
  int_io(1, &nav.gps_vor_index, opr);
  int_io(1, &nav.gps_ndb_index, opr);
  int_io(1, &nav.gps_fix_index, opr);
  flt_io(1, &nav.baro_setting_HG, opr);
  int_io(1, &nav.km_is_mach, opr);
}

// Frame-rate limit, installed equipment and the last set-up values, ending
// with the reserved space.
void equipment_io(int apply, int opr)
{
  flt_io(apply, &mnw.prd_max, opr);
  int* const eq[] = {&mnw.eq_ped_nobrk,  &mnw.eq_ped_wibrk,   &mnw.eq_FLcollec,     &mnw.eq_FLradios,
                     &mnw.eq_FLthroquad, &mnw.eq_VRFseat,     &mnw.eq_rcjoy,        &mnw.eq_eDimensional,
                     &mnw.eq_pfc_yoke,   &mnw.eq_pfc_pedals,  &mnw.eq_pfc_throt,    &mnw.eq_pfc_centercon,
                     &mnw.eq_pfc_switches, &mnw.eq_pfc_brake_tog};
  for (int* f : eq) int_io(apply, f, opr);
  int e = 0;
  int_io(0, &e, opr);
  int_io(apply, &mnw.start_qfl, opr);
  int_io(apply, &mnw.track_net, opr);
  int_io(apply, &mnw.track_cpu, opr);
  int_io(apply, &mnw.tex_res, opr);
  int_io(apply, &env.planet, opr);
#if defined(ZN_PROG_ZEPHON)
  flt_io(apply, &rel.real_MTBF_hours, opr);
#else
  // Only the simulator has failures; the place is kept for its readers.
  float no_mtbf = 0.0f;
  flt_io(0, &no_mtbf, opr);
#endif
  int_io(apply, &net.auto_set_mp, opr);
  ints(apply, net.mp_dig, 4, opr);
  // The two network permissions take the first two of the reserved integers,
  // so older files (zeros there) read as both off. Only 1 is on: whatever
  // else a file holds in that place reads as off and is written back as 0.
  for (int* permission : {&prf_net_data_input, &prf_net_remote_control}) {
    int_io(apply, permission, opr);
    *permission = *permission == 1 ? 1 : 0;
  }
  int i_dummy[PRF_RESERVED_INTS - 2] = {};
  ints(0, i_dummy, PRF_RESERVED_INTS - 2, opr);
}

void general_sequence_io(int opr, int isprf)
{
  flight_start_io(opr);
  user_setup_io(isprf, opr);
  weather_io(isprf, opr);
  settings_io(isprf, opr);
  cockpit_io(opr);
  equipment_io(isprf, opr);
}

void snap_io(snap_struct& s, int opr)
{
  flts(1, s.lcl_tot_time, 2, opr);
  // The doubles of the packed record are not 8-byte aligned: copy them.
  for (int k = 0; k < 3; ++k) {
    double d = s.lat_lon_ele[k];
    dob_io(1, &d, opr);
    s.lat_lon_ele[k] = d;
  }
  flts(1, s.pln_vel_angs, 9, opr);
  flts(1, s.hi_defs, 10, opr);
  ints(1, s.radio_frqs, 2, opr);
  uin_io(1, &s.int_sit, opr);
  flts(1, s.boat_loc, 4, opr);
  for (char& c : s.chr_dat) chr_io(1, &c, opr);
}

// A value read from a settings file that the program uses as a time, an
// index or a divisor: one outside lo..hi (or not a number) is not kept; the
// value from before the read stands, with one line in "Error.out".
struct checked_value {
  const char* what;
  float* f;
  int* i;
  double lo, hi;
};

struct checked_slot {
  checked_value v;
  double before;
};

double value_of(const checked_value& c) { return c.f ? static_cast<double>(*c.f) : static_cast<double>(*c.i); }

std::vector<checked_slot> checks_before_read(const checked_value* list, size_t n)
{
  std::vector<checked_slot> out;
  for (size_t k = 0; k < n; ++k) out.push_back({list[k], value_of(list[k])});
  return out;
}

void check_after_read(const std::vector<checked_slot>& slots, const std::string& path)
{
  for (const checked_slot& s : slots) {
    const double v = value_of(s.v);
    if (std::isfinite(v) && v >= s.v.lo && v <= s.v.hi) continue;
    if (s.v.f) *s.v.f = static_cast<float>(s.before);
    else *s.v.i = static_cast<int>(s.before);
    xer << "Settings file \"" << path << "\": " << s.v.what << ' ' << v << " is outside " << s.v.lo << " to "
        << s.v.hi << "; " << s.before << " is used.\n";
  }
  xer.flush();
}

// The checked values of the general sequence (situations and replays carry
// the flight's clock and planet constants too).
std::vector<checked_slot> general_checks()
{
  const checked_value list[] = {
      {"the zulu time (s)", &mnw.zulu_time, nullptr, 0.0, 86400.0},
      {"the day of the year", nullptr, &mnw.locl_date_jan1, 0.0, 365.0},
      {"the time-zone offset (h)", &mnw.sys_offset_hours, nullptr, -24.0, 24.0},
      {"the planet", nullptr, &env.planet, 0.0, 1.0},
      {"the aircraft count", nullptr, &stg.numacf, 1.0, ACF_SLOTS},
      {"the movie frame rate (1/s)", &mnw.movie_framerate, nullptr, 1.0, 1000.0},
      {"the data output rate (1/s)", &net.data_rate, nullptr, 0.01, 1000.0},
      {"the weather report check period (min)", &atm.rwx_check_minutes, nullptr, 1.0, 10080.0},
      {"the longest frame period (s)", &mnw.prd_max, nullptr, 0.001, 10.0},
      {"the lower cloud layer's type", nullptr, &atm.cld_type[0], 0.0, 5.0},
      {"the upper cloud layer's type", nullptr, &atm.cld_type[1], 0.0, 5.0},
      {"the planet's radius (m)", &con.planet_rad, nullptr, 1.0e5, 1.0e8},
      {"the planet's gravity parameter (m3/s2)", &con.planet_mu, nullptr, 1.0e10, 1.0e16},
      {"the sea-level pressure (Pa)", &con.sl_P_pas, nullptr, 1.0, 1.0e7},
      {"the sea-level temperature (C)", &con.sl_T_cel, nullptr, -273.0, 1000.0},
      {"the sea-level air density (kg/m3)", &con.sl_r_met, nullptr, 1.0e-4, 100.0},
#if defined(ZN_PROG_ZEPHON)
      {"the mean time between failures (h)", &rel.real_MTBF_hours, nullptr, 1.0e-3, 1.0e9},
#endif
  };
  return checks_before_read(list, std::size(list));
}

// The user's aircraft and the special aircraft of the settings.
std::vector<std::pair<char*, int>> aircraft_path_fields()
{
  return {{veh[0].path, ACF_STR_DIM},        {stg.acf_path_shuttle, STR_DIM},     {stg.acf_path_tow, STR_DIM},
          {stg.acf_path_ref_airforce, STR_DIM}, {stg.acf_path_ref_navy, STR_DIM}, {stg.acf_path_carry, STR_DIM}};
}

// Each aircraft path put through convert; returns the paths as they were.
std::vector<std::string> aircraft_paths_to(std::string (*convert)(const std::string&))
{
  std::vector<std::string> was;
  for (const auto& [field, dim] : aircraft_path_fields()) {
    const std::string now(field, strnlen(field, static_cast<size_t>(dim)));
    was.push_back(now);
    const std::string to = convert(now);
    if (to.size() < static_cast<size_t>(dim)) std::memcpy(field, to.c_str(), to.size() + 1);
  }
  return was;
}

void restore_aircraft_paths(const std::vector<std::string>& was)
{
  size_t k = 0;
  for (const auto& [field, dim] : aircraft_path_fields()) {
    const std::string& p = was[k++];
    std::memcpy(field, p.c_str(), std::min(p.size() + 1, static_cast<size_t>(dim)));
  }
}

void alert_damaged(const std::string& why, const std::string& path)
{
  __MACIBM_alert(0, why, path, "I cannot open this movie or situation.", "", ALERT_MESSAGE, "IO_PRF", __LINE__);
}

// Checks a binary body before any of it is applied: it must hold the whole
// sequence and its snapshots, and every filled snapshot must name one of the
// aircraft slots, since the snapshot is later recalled into that slot, and
// hold a position, speeds and attitude that can be flown. The stream is left
// at the start of the body.
int body_is_whole(int prf, int snaps, const std::string& path)
{
  std::istream& in = inf[inf_use];
  const std::streamoff body_at = in.tellg();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff need = PRF_SEQUENCE_BYTES + std::streamoff(snaps) * PRF_SNAP_BYTES;
  if (body_at < 0 || size < 0 || size - body_at < need) {
    if (prf != PRF_GEN) alert_damaged("This movie or situation file is damaged: it ends before its data does.", path);
    return 0;
  }
  std::vector<char> stored(static_cast<size_t>(snaps) * PRF_SNAP_BYTES);
  in.seekg(body_at + PRF_SEQUENCE_BYTES);
  in.read(stored.data(), static_cast<std::streamsize>(stored.size()));
  for (int n = 0; n < snaps; ++n) {
    // The stored form is the record's fields in order without the padding,
    // each little-endian as in memory.
    snap_struct rec{};
    std::memcpy(&rec, stored.data() + static_cast<size_t>(n) * PRF_SNAP_BYTES, PRF_SNAP_BYTES);
    std::string why;
    if (rec.chr_dat[0] != 0 && !snap_record_sane(rec, &why)) {
      alert_damaged("This movie or situation file is damaged: " + why, path);
      return 0;
    }
  }
  in.clear();
  in.seekg(body_at);
  return in.good() ? 1 : 0;
}

int res_prefs(int opr, const std::string& path)
{
  int open_ok = 0;
  if (opr == IO_READ) {
    // Read whole before anything is applied: a damaged file leaves the defaults.
    int req[6] = {};
    float prd[2] = {};
    open_ok = inf_open(path, FT_TEXT, 0, 0) && inf_text_version_is(PRF_VERSION);
    for (int& v : req) open_ok = open_ok && int_scan_ok(&v);
    for (float& v : prd) open_ok = open_ok && flt_scan_ok(&v);
    inf[inf_use].close();
    inf[inf_use].clear();
    if (open_ok) {
      mnw.x_res_req = req[0];
      mnw.y_res_req = req[1];
      mnw.col_res_req = req[2];
      mnw.set_res_req = req[3];
      mnw.lang = req[4];
      mnw.keylist_up = req[5];
      // The frame periods are the first frame's time step, before the loop
      // has measured one: kept within what the measurement allows.
      const checked_value periods[] = {{"the flight model's frame period (s)", &mnw.prd_FM, nullptr, 0.001, 0.08},
                                       {"the interface's frame period (s)", &mnw.prd_UI, nullptr, 0.0001, 9999.9}};
      const std::vector<checked_slot> checks = checks_before_read(periods, std::size(periods));
      mnw.prd_FM = prd[0];
      mnw.prd_UI = prd[1];
      check_after_read(checks, path);
    }
  } else if (opr == IO_WRITE) {
    open_ok = ouf_open(path, FT_TEXT, PRF_VERSION);
    if (open_ok) {
      int_io(1, &mnw.x_res_req, opr);
      int_io(1, &mnw.y_res_req, opr);
      int_io(1, &mnw.col_res_req, opr);
      int_io(1, &mnw.set_res_req, opr);
      int_io(1, &mnw.lang, opr);
      int_io(1, &mnw.keylist_up, opr);
      flt_io(1, &mnw.prd_FM, opr);
      flt_io(1, &mnw.prd_UI, opr);
      open_ok = ouf_commit("I could not save the resolution preferences! Is the disk full?");
    }
  }
  if (mnw.x_res_req < 1024 || mnw.x_res_req > 9999) mnw.x_res_req = 1024;
  if (mnw.y_res_req < 768 || mnw.y_res_req > 9999) mnw.y_res_req = 768;
  mnw.x_res_now = mnw.x_res_req;
  mnw.y_res_now = mnw.y_res_req;
  mnw.col_res_now = mnw.col_res_req;
  mnw.set_res_now = mnw.set_res_req;
  return open_ok;
}

int binary_prefs(int prf, int opr, const std::string& path)
{
  const int isprf = prf == PRF_GEN ? 1 : 0;
  const int snaps = prf == PRF_SIT ? 1 : prf == PRF_SMO ? SNAP_MAX : 0;

  if (opr == IO_READ) {
    int open_ok = inf_open(path, FT_PRF, PRF_VERSION, 0) && body_is_whole(prf, snaps, path);
    if (open_ok) {
      const std::vector<checked_slot> checks = general_checks();
      general_sequence_io(IO_READ, isprf);
      check_after_read(checks, path);
      if (isprf) aircraft_paths_to(PRF_full_path);
      // A situation's one snapshot always lands in entry 0.
      for (int n = 0; n < snaps; ++n) {
        snap_io(pat.snap[n], IO_READ);
        if (prf == PRF_SMO && pat.snap[n].chr_dat[0] != 0) {
          mnw.totl_time = std::min(mnw.totl_time, pat.snap[n].lcl_tot_time[1]);
        }
      }
    }
    inf[inf_use].close();
    inf[inf_use].clear();
    return open_ok;
  }

  if (!ouf_open(path, FT_PRF, PRF_VERSION)) return 0;
  // The general file keeps an aircraft inside the program folder by its path
  // from there, so a moved or copied folder still finds it.
  std::vector<std::string> in_use;
  if (isprf) in_use = aircraft_paths_to(PRF_stored_path);
  general_sequence_io(IO_WRITE, isprf);
  if (isprf) restore_aircraft_paths(in_use);
  if (prf == PRF_SMO) {
    for (snap_struct& s : pat.snap) snap_io(s, IO_WRITE);
  } else if (prf == PRF_SIT) {
    // The situation holds the recorder's newest snapshot; an index off the
    // ring writes an empty one, so the file keeps its fixed size.
    const int n = pat.cntr_record;
    snap_struct empty{};
    snap_io(n >= 0 && n < SNAP_MAX ? pat.snap[n] : empty, IO_WRITE);
  }
  const int written = ouf_commit(prf == PRF_GEN ? "I could not save the preferences! Is the disk full?"
                                                : "I could not write the whole file! Is the disk full?");
  return written;
}

}  // namespace

int handle_prefs(int prf, int opr, std::string stl_path)
{
  if (opr != IO_READ && opr != IO_WRITE) return 0;
  // The program's own preference folder is made again when it has gone; a
  // folder that cannot be made shows in the save's own alert.
  if (opr == IO_WRITE && (prf == PRF_RES || prf == PRF_GEN)) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(native_path(stl_path)).parent_path(), ec);
  }
  if (prf == PRF_RES) return res_prefs(opr, stl_path);
#if defined(ZN_PROG_CRAFTWRIGHT)
  // The aircraft editor keeps its own settings in its own file.
  if (prf == PRF_GEN) return PLN_handle_prefs(opr, stl_path);
#elif defined(ZN_PROG_TERRAWRIGHT)
  // So does the scenery editor.
  if (prf == PRF_GEN) return WRL_handle_prefs(PRF_GEN, opr, stl_path);
#endif
  if (prf == PRF_GEN || prf == PRF_SIT || prf == PRF_SMO) return binary_prefs(prf, opr, stl_path);
  return 0;
}

void PRF_peer_found(int slot)
{
  if (slot < 0 || slot >= PEER_SLOTS || g_found[slot].found) return;
  found_peer& f = g_found[slot];
  f.found = 1;
  f.use_ip = net.use_ip[slot];
  std::memcpy(f.ip, net.their_ip_str[slot], sizeof f.ip);
  std::memcpy(f.port, net.their_port_str[slot], sizeof f.port);
}

void PRF_peer_keep(int slot)
{
  if (slot >= 0 && slot < PEER_SLOTS) g_found[slot].found = 0;
}

int PRF_peer_is_found(int slot) { return slot >= 0 && slot < PEER_SLOTS ? g_found[slot].found : 0; }

std::string PRF_stored_path(const std::string& full)
{
  if (!app_path.empty() && full.size() > app_path.size() && full.compare(0, app_path.size(), app_path) == 0)
    return full.substr(app_path.size());
  return full;
}

std::string PRF_full_path(const std::string& stored)
{
  if (stored.empty() || stored[0] == '/') return stored;
  return app_path + stored;
}
