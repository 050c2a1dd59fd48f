// Miscellaneous simulator state: the pilot's logbook, the start airport and
// position, the AI's airport choice, the stability tests and a few switches.
// Kept for the whole program; zeroed at start-up.
#pragma once
#include <type_traits>

#include "hl_defs.h"

constexpr int LOG_ENTRIES = 5000;  // flights the logbook holds
constexpr int LOG_PILOT_DIM = 40;  // logbook file name with its terminator
constexpr int LOG_TAIL_DIM = 7;    // tail number, up to 6 characters
constexpr int LOG_ACFT_DIM = 40;   // aircraft name
constexpr int APT_ID_DIM = 5;      // airport identifier, up to 4 characters

struct msc_struct {
  int log_index;                  // current logbook entry, -1 when empty
  char log_pilot[LOG_PILOT_DIM];  // file name of the logbook in the logbook folder
  int log_date[LOG_ENTRIES];      // YYMMDD, years from 2000
  char log_tail[LOG_ENTRIES][LOG_TAIL_DIM];
  char log_acft[LOG_ENTRIES][LOG_ACFT_DIM];
  char log_depa[LOG_ENTRIES][APT_ID_DIM];
  char log_dest[LOG_ENTRIES][APT_ID_DIM];
  int log_numb_land[LOG_ENTRIES];
  float log_flit_time[LOG_ENTRIES];  // hours, as are the three below
  float log_nigt_time[LOG_ENTRIES];
  float log_inst_time[LOG_ENTRIES];
  float log_xcnt_time[LOG_ENTRIES];  // cross-country
  char apt_id_str[APT_ID_DIM];       // local airport: the start airport, in flight the nearest one
  int loc_apt_wrl;                   // local airport, index in vec_apt
  int loc_apt_lcl;                   // the same airport among the loaded region's airports
  int plt_apt_wrl;                   // airport shown in the airport map window, index in vec_apt
  int lcl_rwy_ram;                   // chosen start: a ramp position for a ramp start, else a runway end
  int backwards;                     // 1: the chosen runway is used from its other end
  int ai_apt_wrl_use;                // airport, runway and direction the AI aircraft use
  int ai_rwy_wrl_use;
  int ai_directn_use;
  // Stability-derivative tests: 2 requested, 1 disturbed and being measured, 0 idle.
  int stab_ptch_test;
  int stab_hdng_test;
  int show_hotspots;         // draw the panel's click regions
  int ai_flys;               // the AI flies the user's aircraft
  int ai_views;              // the AI chooses the views
  float radio_busy_fac;      // radio traffic around the loaded region, 0..1
  float crash_damp_timeout;  // simulated time until which the user's velocities are damped, s
  int checklist_now;         // checklist line shown in the 2-D overlay
  int checklist_max;         // checklist lines loaded
};
static_assert(std::is_trivially_copyable_v<msc_struct>);
static_assert(std::is_standard_layout_v<msc_struct>);
