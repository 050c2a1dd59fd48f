// The resolution and general preference files, situations and replays: one
// fixed sequence of values per kind, shared by reader and writer. The
// briefing program reads the simulator's general preference file with a
// reader of its own, so the order below is a contract between programs.
#include <algorithm>
#include <cstring>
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
  // so older files (zeros there) read as both off.
  int_io(apply, &prf_net_data_input, opr);
  int_io(apply, &prf_net_remote_control, opr);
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
      mnw.prd_FM = prd[0];
      mnw.prd_UI = prd[1];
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
      general_sequence_io(IO_READ, isprf);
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
  general_sequence_io(IO_WRITE, isprf);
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
  if (prf == PRF_RES) return res_prefs(opr, stl_path);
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
