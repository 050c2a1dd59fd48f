// Shared by the files of the automatic flight step only: its memory between
// frames, the values one frame's steps pass along, and the steps themselves.
#pragma once

// Kept from one frame to the next.
struct ap_kept_struct {
  int prev_thro, prev_hdng, prev_alt;  // modes at the previous frame
  float prev_hdef, prev_vdef;          // course and glide-slope deviations, dots
  float prev_the_ind;                  // indicated pitch, degrees
  float prev_alph_use;                 // degrees
  float prev_g_nrml;
  float prev_v_ind_kts;
  float hdng_tune, roll_tune;          // lateral integrators, degrees
  float FDIR_tune, OTTO_tune;          // vertical integrators, degrees
  float psi_dot_des_rad;               // standard turn rate, set on first use
  int was_on_ground;                   // at the previous frame
  int was_at_idle;                     // throttles at idle at the previous frame
  int vert_engaged;                    // the vertical law acted at the previous frame
  float kts_trend;                     // the indicated speed's trend, kt/s
};
extern ap_kept_struct apk;

// One frame's values, passed from the autopilot to the later steps.
struct ap_frame_struct {
  int w_nav;                     // receiver feeding the course and glide slope
  float dt;                      // s
  float alph_use, beta_use;      // degrees, faded out below 10 kt
  float v_req_kts;               // speed target in indicated knots
  float hdef_rate, vdef_rate;    // dots per second
  float the_dot, alp_dot, Glo_dot, kts_dot;
  float del_v_kts;               // predicted speed over the target
  float q_rat;                   // gain divisor, 1..100
  int auto_on, fdir_on, servo_on, servo_ptch;
  float AP_ptch, AP_roll, AP_hdng;  // autopilot commands, fractions of full control
};
extern ap_frame_struct apf;

constexpr int FAIL_STATE = 6;
constexpr int FAIL_ELECTRICAL = 44;
constexpr int FAIL_AUTOPILOT = 47;
constexpr int FAIL_INVERTER_1 = 50, FAIL_INVERTER_2 = 51;
constexpr float BUS_POWERED = 0.1f;

// Steps of update_autopilot in their order, each over the frame period.
void ap_modes(int p);            // receiver, director promotion, entry, capture, knots/Mach
void ap_laws(int p);             // sensed values, engagement, autothrottle, yaw, lateral, vertical
void ap_augment(int p);          // stability augmentation, trims, control requests
void ap_aircraft_systems(int p); // touchdown and brakes, coupled flaps, sweep and slats
void ap_governors(int p);        // reversers, afterburner, FADEC, propellers, throttle channel
