// Shared between the modules of the world step (integ_wrl*): the duties in
// their order and the state that carries from one frame to the next.
#pragma once

#include "integ_wrl.h"

// Magnetic variation, degrees, positive west, on a 5-degree grid: row r is
// latitude -90 + 5r, column c longitude -180 + 5c (integ_wrl_magvar.cpp,
// written by tools/magvar).
extern const float raw_mag_var[37][73];

constexpr int WRL_FAILED = 6;  // fail_stat of a failed system

// Failure slots the world step reads.
constexpr int WFAIL_VACUUM = 0;
constexpr int WFAIL_NAV1 = 9, WFAIL_NAV2 = 10, WFAIL_ADF1 = 11, WFAIL_ADF2 = 12;
constexpr int WFAIL_GPS = 13, WFAIL_DME = 14, WFAIL_LOC = 15, WFAIL_GS = 16;
constexpr int WFAIL_FLAP_L = 28, WFAIL_FLAP_R = 29;
constexpr int WFAIL_ANTI_ICE = 42, WFAIL_HYDRAULIC = 45;
constexpr int WFAIL_ENGINE = 54, WFAIL_ENGINE_SEP = 62, WFAIL_OIL_PUMP = 102, WFAIL_GENERATOR = 118;
constexpr int WFAIL_WING_L[4] = {134, 136, 138, 140};

// Nearest whole number, halves away from zero.
int wrl_round(float x);

// Clocks, logbook, variation, transponder (integ_wrl.cpp).
void WRL_clocks();
void WRL_logbook();
void WRL_mag_var();
void WRL_transponder();
void WRL_auto_views();
void WRL_launches();
void WRL_visibility_governor();

// Aircraft systems (integ_wrl_systems.cpp). rpm_rat is filled by the fuel and
// engine step and read again by the annunciators in the same frame.
extern float wrl_rpm_rat[8];
void WRL_icing();
void WRL_fuel_engines_hydraulics_vacuum_cabin();

// Annunciators, airframe limits, crash (integ_wrl_annun.cpp).
void WRL_annunciators();
void WRL_limits();
void WRL_crash();
// The wait after a crash before its messages: by default a sleeping wait that
// keeps the window painted. Tests replace it.
extern void (*wrl_crash_hold)(float seconds);
void WRL_sleeping_hold(float seconds);
// The new flight after a crash with reset (init_flt_0); tests replace it.
extern void (*wrl_new_flight)(int type_start1, int type_start2);

// Receivers (integ_wrl_radio.cpp).
void WRL_markers();
void WRL_reset_receivers();
void handle_nav(int w);
void handle_adf(int w);
void WRL_bearings();
void WRL_dme_readouts();

// GPS (integ_wrl_gps.cpp).
void WRL_gps();

// Forgets every frame-to-frame memory of the world step, as at program start.
void WRL_restart();
void WRL_restart_systems();
void WRL_restart_annun();
void WRL_restart_radio();
void WRL_restart_gps();

// Steps that later subsystems add to the world step (moving ships, puffs,
// road cars, wakes, fires, cloud shading, refuelling), run in this order once
// a frame before the crash test. Empty until they are set.
struct wrl_motion_steps {
  void (*ships)();
  void (*puffs)();
  void (*road_cars)();
  void (*prop_wash)();
  void (*wakes)();
  void (*fires)();
  void (*cloud_shading)();
  void (*refuel_transfer)();
};
extern wrl_motion_steps wrl_motion;
void world_motion_hooks();

// Where the world step and the cockpit's aural step send their sounds: the
// sound slots by default; tests put recorders here.
struct wrl_sound_out {
  void (*play)(int slot, float frq_rat, float vol_rat);
  void (*stop)(int slot);
  void (*start_stop)(int play);
};
extern wrl_sound_out wrl_sound;
