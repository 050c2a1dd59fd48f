// Recalling a slot from two snapshots and a ratio between them. The user's
// aircraft in replay is put exactly where the records say; a network slot is
// steered there by its velocities and rates, half the error per second, and
// jumps only when more than 1000 m off; a traffic slot keeps its own position
// and attitude.
#include <algorithm>
#include <cmath>

#include "FLTUTIL.h"
#include "FLTUTIL_axes.h"
#include "FLTUTIL_snap.h"
#include "HL_DRPLANE_defs.h"
#include "HL_MATH_FUN.h"
#include "INITNAV_coords.h"
#include "INITNAV_region.h"
#include "IO_PRF_snap.h"

namespace {

constexpr int UPDATE_FULLSIM = 0;
constexpr int UPDATE_NET = 2;
constexpr int PEER_MASTER = 17;          // a master drives this machine as an instructor station
constexpr float NET_JUMP_MTR = 1000.0f;  // farther off than this a network slot jumps
constexpr float NET_GAIN = 0.5f;         // share of the error corrected per second
constexpr float CLOCK_GAIN = 0.01f;      // share of the clock error taken per recall
constexpr float SNAP_RATIO_MIN = -1.0f;  // the ratios a recall takes: the pair's span and
constexpr float SNAP_RATIO_MAX = 2.0f;   // one span either side

struct targets {
  float lcl_time, tot_time;
  double x, y, z;
  float vx, vy, vz, P, Q, R;
  float the, psi, phi;
};

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The fixed part of the record, linearly interpolated; int_sit and the bytes
// stay as snap_1 has them.
snap_struct interpolated(const snap_struct& a, const snap_struct& b, float t)
{
  snap_struct w = a;
  for (int k = 0; k < 2; ++k) w.lcl_tot_time[k] = lerp(a.lcl_tot_time[k], b.lcl_tot_time[k], t);
  for (int k = 0; k < 3; ++k) {
    const double da = a.lat_lon_ele[k], db = b.lat_lon_ele[k];
    w.lat_lon_ele[k] = da + (db - da) * static_cast<double>(t);
  }
  for (int k = 0; k < 9; ++k) w.pln_vel_angs[k] = lerp(a.pln_vel_angs[k], b.pln_vel_angs[k], t);
  for (int k = 0; k < 10; ++k) w.hi_defs[k] = lerp(a.hi_defs[k], b.hi_defs[k], t);
  for (int k = 0; k < 2; ++k) {
    const double fa = a.radio_frqs[k], fb = b.radio_frqs[k];
    w.radio_frqs[k] = static_cast<int>(std::clamp(fa + (fb - fa) * static_cast<double>(t), 0.0, double{SNAP_RADIO_MAX}));
  }
  for (int k = 0; k < 4; ++k) w.boat_loc[k] = lerp(a.boat_loc[k], b.boat_loc[k], t);
  return w;
}

float angle_between(float a, float b, float t) { return a + t * fltwrap(b - a, -180.0f, 180.0f); }

// Returns true when the slot jumped to the target.
bool steer_net(flt_struct& f, const targets& g, int is_ios)
{
  const float locl_error = g.lcl_time - mnw.locl_time;
  const float x_error = static_cast<float>(g.x - f.dob_x);
  const float y_error = static_cast<float>(g.y - f.dob_y);
  const float z_error = static_cast<float>(g.z - f.dob_z);
  const float the_error = fltwrap(g.the - f.the, -180.0f, 180.0f);
  const float psi_error = fltwrap(g.psi - f.psi, -180.0f, 180.0f);
  const float phi_error = fltwrap(g.phi - f.phi, -180.0f, 180.0f);
  if (!is_ios) mnw.locl_time += CLOCK_GAIN * locl_error;
  f.vx = g.vx + NET_GAIN * x_error;
  f.vy = g.vy + NET_GAIN * y_error;
  f.vz = g.vz + NET_GAIN * z_error;
  f.P = g.P + NET_GAIN * phi_error;
  f.Q = g.Q + NET_GAIN * (the_error * f.cos_phi + psi_error * f.sin_phi);
  f.R = g.R + NET_GAIN * (psi_error * f.cos_phi - the_error * f.sin_phi);
  f.Prad = con.degtorad * f.P;
  f.Qrad = con.degtorad * f.Q;
  f.Rrad = con.degtorad * f.R;
  if (std::sqrt(x_error * x_error + y_error * y_error + z_error * z_error) > NET_JUMP_MTR) {
    f.dob_x = g.x;
    f.dob_y = g.y;
    f.dob_z = g.z;
    f.vx = g.vx;
    f.vy = g.vy;
    f.vz = g.vz;
    // Placed whole: an aircraft first seen, or seen again after a long gap,
    // would otherwise fly on in the attitude its slot last had.
    f.the = g.the;
    f.psi = g.psi;
    f.phi = g.phi;
    f.P = g.P;
    f.Q = g.Q;
    f.R = g.R;
    f.Prad = con.degtorad * f.P;
    f.Qrad = con.degtorad * f.Q;
    f.Rrad = con.degtorad * f.R;
    return true;
  }
  return false;
}

void place_exactly(flt_struct& f, const snap_struct& w, const targets& g)
{
  mnw.locl_time = g.lcl_time;
  mnw.totl_time = g.tot_time;
  f.dob_lat = w.lat_lon_ele[0];
  f.dob_lon = w.lat_lon_ele[1];
  f.dob_ele = w.lat_lon_ele[2];
  f.dob_x = g.x;
  f.dob_y = g.y;
  f.dob_z = g.z;
  f.P = g.P;
  f.Q = g.Q;
  f.R = g.R;
  f.vx = g.vx;
  f.vy = g.vy;
  f.vz = g.vz;
  f.the = g.the;
  f.psi = g.psi;
  f.phi = g.phi;
}

int bit(unsigned word, int b) { return (word >> b) & 1u ? 1 : 0; }

void flags_into(flt_struct& f, unsigned w, int p)
{
  f.onground_any = bit(w, 26);
  f.onground_all = bit(w, 25);
  f.smoking = bit(w, 24);
  f.is_dumping_water = bit(w, 23);
  f.stall_warning = bit(w, 22);
  f.gear_handle = bit(w, 21);
  for (int e = 0; e < 4; ++e) f.ENGN_burning_fuel[e] = bit(w, 20 - e);
  for (int e = 0; e < 4; ++e) f.ENGN_burner_on[e] = bit(w, 16 - e);
  f.nav_lite = bit(w, 12);
  f.bea_lite = bit(w, 11);
  f.str_lite = bit(w, 10);
  f.lan_lite = bit(w, 9);
  f.tax_lite = bit(w, 8);
  if (p != 0) return;  // the radios, views and warnings exist once, for the user
  nav.has_dme[0] = bit(w, 29);
  nav.has_dme[1] = bit(w, 28);
  ren.night_vision_on = bit(w, 27);
  nav.ovr_OM = bit(w, 7);
  nav.ovr_MM = bit(w, 6);
  nav.ovr_IM = bit(w, 5);
  nav.km_is_mach = bit(w, 4);
  nav.loc_is_back = bit(w, 3);
  stg.BB_pullup = bit(w, 2);
  stg.ann_code[0] = bit(w, 1);
  stg.ann_code[1] = bit(w, 0);
}

struct decoder {
  const snap_struct& a;
  const snap_struct& b;
  float t;
  float s(int en) const { return reco_data(a, b, t, en, 1); }
  float u(int en) const { return reco_data(a, b, t, en, 0); }
  int first(int en) const { return static_cast<unsigned char>(a.chr_dat[en]); }
};

void user_bytes(const decoder& d)
{
  nav.mode_fdir = d.first(36);
  nav.fd_ptch = 30.0f * d.s(37);
  nav.fd_roll = 30.0f * d.s(38);
  nav.mode_thro = d.first(39);
  nav.mode_hdng = d.first(40);
  nav.mode_alt_ = d.first(41);
  nav.mode_hnav = d.first(42);
  nav.mode_vnav = d.first(43);
  nav.OBS_mag[0] = reco_data_360(d.a, d.b, d.t, 44);
  nav.OBS_mag[1] = reco_data_360(d.a, d.b, d.t, 45);
  nav.dme_dist_nm[0] = 100.0f * d.u(46);
  nav.dme_dist_nm[1] = 100.0f * d.u(47);
  nav.hdef_dots[0] = 2.5f * d.s(48);
  nav.hdef_dots[1] = 2.5f * d.s(49);
  nav.vdef_dots[0] = 2.5f * d.s(50);
  nav.vdef_dots[1] = 2.5f * d.s(51);
  nav.ntf[0] = d.first(52);
  nav.ntf[1] = d.first(53);
  nav.nav_type[0] = d.first(54);
  nav.nav_type[1] = d.first(55);
  // The heading bug is interpolated the short way round, from each record's own value.
  const float psi1 = 360.0f * reco_data(d.a, d.b, 0.0f, 56, 0);
  const float psi2 = 360.0f * reco_data(d.a, d.b, 1.0f, 56, 0);
  nav.hdg_hold_mag = fltwrap(psi1 + d.t * fltwrap(psi2 - psi1, -180.0f, 180.0f), 0.0f, 360.0f);
  nav.vvi_hold_fpm = 2500.0f * d.s(57);
  nav.baro_setting_HG = 30.0f + d.s(58);
  con.lcl_T_cel = 100.0f * d.s(59);
}

void slot_bytes(const decoder& d, flt_struct& f, veh_struct& v, int is_ios)
{
  f.FC_ptch = d.s(2);
  f.FC_roll = d.s(3);
  f.FC_hdng = d.s(4);
  f.flap_rqst = d.u(5);
  f.flap_rat = d.u(6);
  f.slat_rat = d.u(7);
  f.sbrk_rat = d.u(8);
  f.vect_rat = d.u(9);
  f.swdi_rat = d.u(10);
  f.elev_trim = d.s(11);
  f.frame_ice = d.u(12);
  f.window_ice = f.inlet_ice = f.prop_ice = f.pitot_ice = f.frame_ice;
  for (int k = 0; k < 5; ++k) v.gear_deploy[67 + k] = d.u(13 + k);
  for (int k = 0; k < 5; ++k) f.tire_vrt_def_veh[67 + k] = d.u(18 + k);
  f.cyclic_elev_disc_tilt[0] = 30.0f * d.s(23);
  f.cyclic_ailn_disc_tilt[0] = 30.0f * d.s(24);
  f.cyclic_elev_disc_tilt[1] = 30.0f * d.s(25);
  f.cyclic_ailn_disc_tilt[1] = 30.0f * d.s(26);
  f.com_ind_mag = 360.0f * d.u(27);
  f.Mach = 2.0f * d.u(28);
  f.vvi_ind_fpm = 5000.0f * d.s(29);
  f.alpha = 20.0f * d.s(30);
  f.g_nrml = 10.0f * d.s(31);
  f.TR_roll_ind_deg = 60.0f * d.s(32);
  f.TR_hdng_ind_deg = 60.0f * d.s(33);
  f.slip_ind_deg = 8.0f * d.s(34);
  const int steer = v.steer_gear >= 0 && v.steer_gear < ACF_PARTS ? v.steer_gear : 0;
  f.tire_steer[steer] = 90.0f * d.s(35);
  for (int e = 0; e < 4; ++e) {
    f.CONT_thro_ref[e] = d.u(60 + e) * (v.throt_max_FWD + 1.0f);
    f.CONT_prop_rsc[e] = d.u(64 + e) * (v.RSC_redline_PROP + 1.0f);
    f.CONT_mixt[e] = d.u(68 + e);
    f.ENGN_N1_[e] = 110.0f * d.u(72 + e);
    f.ENGN_N2_[e] = 110.0f * d.u(76 + e);
    f.ENGN_MPR[e] = d.u(80 + e) * (v.MP_max + 1.0f);
    f.ENGN_EPR[e] = d.u(84 + e) * (v.EPR_max + 1.0f);
    f.ENGN_TRQ_nm[e] = d.u(88 + e) * (v.trq_max_eng + 1.0f);
    f.ENGN_FF_kgs[e] = d.u(92 + e) * (snap_ff_scale(e) + 1.0f);
    f.ENGN_ITT[e] = d.u(96 + e) * (v.max_ITT + 1.0f);
    f.ENGN_EGT[e] = d.u(100 + e) * (v.max_EGT + 1.0f);
    f.POINT_pitch_deg_ref[e] = d.u(104 + e) * (v.max_pitch[e] + 1.0f);
    f.POINT_tac_rad[e] = d.u(108 + e) * (v.RSC_redline_PROP + 1.0f);
    f.POINT_DVinc[e] = 350.0f * d.u(112 + e);
    if (!is_ios) f.fail_stat[e] = static_cast<char>(std::clamp(std::lround(127.0f * d.u(116 + e)), 0L, 127L));
  }
}

}  // namespace

float reco_data(const snap_struct& snap1, const snap_struct& snap2, float rat2, int en, int both_signs)
{
  float r1 = static_cast<float>(static_cast<unsigned char>(snap1.chr_dat[en]) / 255.0f);
  float r2 = static_cast<float>(static_cast<unsigned char>(snap2.chr_dat[en]) / 255.0f);
  if (both_signs) {
    r1 = static_cast<float>(2.0f * r1 - 1.0f);
    r2 = static_cast<float>(2.0f * r2 - 1.0f);
  }
  return r1 + (r2 - r1) * rat2;
}

float reco_data_360(const snap_struct& snap1, const snap_struct& snap2, float rat2, int en)
{
  const float a1 = fltwrap(360.0f * static_cast<unsigned char>(snap1.chr_dat[en]) / 255.0f, -180.0f, 180.0f);
  const float a2 = fltwrap(360.0f * static_cast<unsigned char>(snap2.chr_dat[en]) / 255.0f, -180.0f, 180.0f);
  const float d = fltwrap(a2 - a1, -180.0f, 180.0f);
  return fltwrap(a1 + d * rat2, 0.0f, 360.0f);
}

void snap_recall(const snap_struct& snap_1, const snap_struct& snap_2, float part_2)
{
  if (snap_1.chr_dat[0] == 0 || snap_2.chr_dat[0] == 0) return;
  // Records come from files and peers: a bad one is refused whole here too.
  if (!snap_record_sane(snap_1, nullptr) || !snap_record_sane(snap_2, nullptr)) return;
  // Replay asks for a ratio between the two records; extrapolating more than
  // one record's span either side is no recall, and a damaged file's wild one
  // would overflow every value taken from it.
  if (!(part_2 >= SNAP_RATIO_MIN && part_2 <= SNAP_RATIO_MAX)) return;
  const int p = static_cast<unsigned char>(snap_1.chr_dat[1]);
  const int is_ios = net.use_ip[PEER_MASTER] != 0;
  flt_struct& f = flt[p];
  veh_struct& v = veh[p];

  const snap_struct w = interpolated(snap_1, snap_2, part_2);
  targets g{};
  g.the = fltwrap(angle_between(snap_1.pln_vel_angs[6], snap_2.pln_vel_angs[6], part_2), -180.0f, 180.0f);
  g.psi = fltwrap(angle_between(snap_1.pln_vel_angs[7], snap_2.pln_vel_angs[7], part_2), 0.0f, 360.0f);
  g.phi = fltwrap(angle_between(snap_1.pln_vel_angs[8], snap_2.pln_vel_angs[8], part_2), -180.0f, 180.0f);
  // A wild extrapolation of sane records can still leave the limits.
  snap_struct aim = w;
  aim.pln_vel_angs[6] = g.the;
  aim.pln_vel_angs[7] = g.psi;
  aim.pln_vel_angs[8] = g.phi;
  if (!snap_record_sane(aim, nullptr)) return;
  if (p == 0) check_for_shift(w.lat_lon_ele[0], w.lat_lon_ele[1]);
  xdob_xyz_with_latlonel(&g.x, &g.y, &g.z, w.lat_lon_ele[0], w.lat_lon_ele[1], w.lat_lon_ele[2]);
  g.lcl_time = w.lcl_tot_time[0];
  g.tot_time = w.lcl_tot_time[1];
  g.vx = w.pln_vel_angs[0];
  g.vy = w.pln_vel_angs[1];
  g.vz = w.pln_vel_angs[2];
  g.P = w.pln_vel_angs[3];
  g.Q = w.pln_vel_angs[4];
  g.R = w.pln_vel_angs[5];

  bool placed = false;
  if (f.update_type == UPDATE_FULLSIM) {
    place_exactly(f, w, g);
    placed = true;
  } else if (f.update_type == UPDATE_NET) {
    placed = steer_net(f, g, is_ios);
  }

  f.V_msc = std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
  // A slot put at the target takes the record's own latitude and longitude:
  // the way back from local metres only adds round-off, which grows far
  // from the region's origin.
  if (placed) {
    f.dob_lat = w.lat_lon_ele[0];
    f.dob_lon = w.lat_lon_ele[1];
  } else {
    xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, f.dob_x, f.dob_y, f.dob_z);
  }
  if (!is_ios) {
    f.m_jettison = w.hi_defs[0];
    f.m_fixed = w.hi_defs[1];
    for (int k = 0; k < 3; ++k) f.m_fuel[k] = w.hi_defs[2 + k];
  }
  f.v_ind_kts = w.hi_defs[5];
  f.y_agl_mtr = w.hi_defs[6];
  if (p == 0) {
    nav.asi_hold_kts_mac = w.hi_defs[7];
    nav.radalt_bug_ft = w.hi_defs[8];
    nav.alt_hold_ft_dial = w.hi_defs[9];
    nav.Nfreq[0] = w.radio_frqs[0] / 1000;
    nav.Nfreq[1] = w.radio_frqs[1] / 1000;
    nav.Nfreq[2] = w.radio_frqs[0] % 1000;
    nav.Nfreq[3] = w.radio_frqs[1] % 1000;
  }
  flags_into(f, snap_1.int_sit, p);

  const decoder d{snap_1, snap_2, part_2};
  slot_bytes(d, f, v, is_ios);
  if (p == 0) user_bytes(d);

  env.boat_psi[0] = 360.0f * d.u(120);
  env.boat_psi[1] = 360.0f * d.u(121);
  env.boat_x[0] = w.boat_loc[0];
  env.boat_z[0] = w.boat_loc[1];
  env.boat_x[1] = w.boat_loc[2];
  env.boat_z[1] = w.boat_loc[3];

  for (int s = 0; s < ACF_WPN_STATIONS; ++s) {
    const wpn_struct& wp = v.wpn[s];
    if (wp.type != 0 && !(wp.free_flyer && wp.action_mode)) attach_weapon(p, s);
  }

  f.dob_ele = w.lat_lon_ele[2];
  f.h_ind_ft = static_cast<float>(f.dob_ele * con.mtrstoft) +
               (nav.baro_setting_HG - con.sl_P_pas * con.pasto_hg) * 1000.0f;
  f.the_ind[0] = f.the_ind[1] = f.the;
  f.phi_ind[0] = f.phi_ind[1] = f.phi;
  f.psi_ind_mag[0] = f.psi_ind_mag[1] = f.psi + env.mag_var;
  f.sbrk_rqst = f.sbrk_rat;
  f.h_path = f.psi;
}
