// The navigation record: the user's radios and receivers, the flight plan,
// display selectors and autopilot settings.
// Lifetime: one global `nav` for the whole process; zeroed at start-up, given
// its radio defaults by the general initialisation, partly reset at each
// flight start; the receiver outputs are rewritten every frame.
//
// Arrays of NAV_RADIOS are indexed by receiver slot: 0 NAV 1, 1 NAV 2,
// 2 ADF 1, 3 ADF 2, 4 GPS, 5 the separate DME. The COM arrays use 0 and 1 only.
// Frequencies: NAV, DME and COM in units of 10 kHz (11170 is 111.70 MHz), ADF
// in kHz. Positions are metres in the local frame of the loaded region.
// Autopilot mode fields share one numbering in which 9 is off.
#pragma once
#include <type_traits>

#include "hl_defs.h"

constexpr int NAV_RADIOS = 6;
constexpr int FMS_ENTRIES = 100;   // waypoints of the flight plan
constexpr int FMS_ID_DIM = 150;
constexpr int FMS_ALT_DIM = 6;     // up to five characters
constexpr int AVI_SOURCES = 3;

struct nav_struct {
  int power[NAV_RADIOS];
  int Nfreq[NAV_RADIOS];
  int NfreqSTDBY[NAV_RADIOS];
  int Cfreq[NAV_RADIOS];
  int CfreqSTDBY[NAV_RADIOS];
  char nav_id[NAV_RADIOS][STR_DIM];
  int nav_type[NAV_RADIOS];  // navigation-aid database kinds; 22 for the GPS slot
  int has_dme[NAV_RADIOS];
  float X_nav[NAV_RADIOS];
  float Y_nav[NAV_RADIOS];
  float Z_nav[NAV_RADIOS];
  float X_gls[NAV_RADIOS];
  float Y_gls[NAV_RADIOS];
  float h_gs[NAV_RADIOS];  // glide-slope transmitter elevation
  float Z_gls[NAV_RADIOS];
  float X_dme[NAV_RADIOS];
  float Y_dme[NAV_RADIOS];
  float Z_dme[NAV_RADIOS];
  float slope[NAV_RADIOS];  // glide-slope angle, degrees
  float OBS_mag[NAV_RADIOS];
  float CARD_mag[NAV_RADIOS];
  float sel_crs_mag[NAV_RADIOS];
  float act_crs_mag[NAV_RADIOS];
  float rel_crs[NAV_RADIOS];  // bearing relative to the nose, degrees
  int ntf[NAV_RADIOS];        // to/from flag
  float hdef_dots[NAV_RADIOS];
  float vdef_dots[NAV_RADIOS];
  float dme_offset[NAV_RADIOS];  // nautical miles
  float dme_dist_nm[NAV_RADIOS];
  float dme_speed[NAV_RADIOS];  // knots
  float dme_time[NAV_RADIOS];   // minutes

  // Flight plan.
  int fms_next_index;  // the entry flown to
  int fms_disp_index;  // the entry shown
  int fms_type[FMS_ENTRIES];  // 1 airport, 11 fix, else a navigation-aid kind; 0 unused
  char fms_idstr[FMS_ENTRIES][FMS_ID_DIM];
  int fms_index[FMS_ENTRIES];  // index in the database of its kind
  char fms_altstr[FMS_ENTRIES][FMS_ALT_DIM];
  float fms_lat[FMS_ENTRIES];
  float fms_lon[FMS_ENTRIES];

  int map_mode;
  int map_mode_is_HSI;
  int map_range_sel;
  int arg_mode;
  int EFIS_wxr;
  int EFIS_tcas;
  int EFIS_apt;
  int EFIS_fix;
  int EFIS_vor;
  int EFIS_ndb;
  int transponder;  // the four digits read as a decimal number
  float radalt_bug_ft;
  float ah_adjust;
  float baro_setting_HG;
  int DME_mode;
  int DME_01;  // 0 distance, 1 time
  int HSIsel;  // 0 NAV 1, 1 NAV 2, 2 GPS
  int RMIsel;
  int RMI_L_adf;  // 1 ADF, 0 VOR
  int RMI_R_adf;
  int EFIS_1_sel;
  int EFIS_2_sel;
  int audio_sel;  // receiver slot 0..3 or 5, 10 COM 1, 11 COM 2
  int marker_aud;
  int ovr_OM;
  int ovr_MM;
  int ovr_IM;
  int OM_lit;
  int MM_lit;
  int IM_lit;
  int marker_audio_working;
  int gear_audio_working;
  int gps_type;  // 1 airport, 2 NDB, 3 VOR, 11 fix
  int gps_use_index;  // -1 none
  int gps_apt_index;
  int gps_vor_index;
  int gps_ndb_index;
  int gps_fix_index;

  // Autopilot.
  int mode_fdir;  // 0 off, 1 flight director, 2 autopilot engaged
  int mode_ecam;
  int mode_thro;
  int mode_hdng;
  int mode_alt_;
  int mode_hnav;
  int mode_vnav;
  float asi_hold_kts_mac;  // knots, or Mach when km_is_mach
  float hdg_hold_mag;
  float vvi_hold_fpm;
  float alt_hold_ft_dial;
  float alt_hold_ft_use;
  float syn_hold_deg;
  int loc_is_back;
  int km_is_mach;
  int hdg_roll_mode;  // 1..6 limit the bank to 5..30 degrees, 0 computed bank
  float auto_test_timeout;
  float auto_disc_timeout;
  int otto_ah_vac_ele;  // 0 or 1: vacuum or electric source
  int otto_dg_vac_ele;
  float fd_ptch;  // flight-director commands, degrees
  float fd_roll;

  // Integrated flight and multi-function display.
  int avi_lft_hil;
  int avi_rgt_hil;
  int avi_alt_hil;
  int avi_src[AVI_SOURCES];
  int avi_hsi_mode;
  int avi_map_range_sel;
};
static_assert(std::is_trivially_copyable_v<nav_struct>);
static_assert(std::is_standard_layout_v<nav_struct>);
