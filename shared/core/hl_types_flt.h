// The flight state of one aircraft slot: commands, engine state, forces and
// moments of the last frame, position and attitude, indications, failures.
// flt[p] is the state of the aircraft defined in veh[p]. Cleared to zero at
// start-up and at each flight start; the flight model writes most of it every
// frame. Never stored whole (replays, situations and the network carry
// snapshots), so only the declared order is fixed, not the offsets.
#pragma once
#include <type_traits>

#include "hl_types_veh.h"

constexpr int FLT_CLOCKS = 4;         // blade clock positions: 12, 3, 6 and 9 o'clock
constexpr int FLT_GYRO_SETS = 2;      // 0 vacuum-driven, 1 electric
constexpr int FLT_FAIL_SLOTS = 170;
constexpr int FLT_FAIL_WORDS = 8;     // fail_stat's failed slots packed 32 to a word
constexpr char FLT_FAIL_FAILED = 6;   // fail_stat of a slot that has failed

struct flt_struct {
  // Who flies the slot.
  // how the slot is flown each frame: 0 full physics (the user's aircraft, also during replay), 1 the
  // artificial pilot, 2 network data from a peer
  int update_type;
  // the network peer whose messages fly this slot; the network link takes a slot whose value is 0 as free
  int ip_from_int;
  // the program's real time (mnw.real_time) when the last network message for this slot arrived
  float last_time_rcvd;

  // Pilot and autopilot commands, ratios.
  float FC_ptch, FC_roll, FC_hdng;  // the flight-control inputs in pitch, roll and yaw (yoke and pedals)
  float sbrk_rqst, sbrk_rat;  // speed brake: requested and actual deployment ratio
  float swdi_rqst, swdi_rat;  // wing sweep: requested and actual ratio
  float flap_rqst, flap_rat;  // flaps: handle ratio requested and actual deployment ratio
  float slat_rqst, slat_rat;  // slats: requested and actual ratio
  float vect_rqst, vect_rat;  // thrust vectoring: requested and actual ratio
  int gear_handle;  // landing-gear handle position
  float ailn_trim, elev_trim, rudd_trim, rotr_trim;  // trim settings for aileron, elevator, rudder and rotor
  float stab_def;  // current stabiliser deflection, used when drawing the aircraft

  // Motion. The per-axis quantities stand in three blocks: x with roll, y with
  // pitch, z with yaw; "local" is the loaded region's Cartesian frame, y up.
  // grid cell of the loaded scenery region under the aircraft: i the column from dob_x, j the row from dob_z
  int i, j;
  float q[4];  // attitude quaternion, integrated each sub-step by the flight model
  float vx_air_on_acf;  // x component of the velocity of the air relative to the aircraft, aircraft axes
  float vx_acf_axis;  // x component of the aircraft's velocity, aircraft axes
  float lift_path_axis;  // total lift force along the flight-path axes
  // axial force in the aircraft axes from propulsion, aerodynamics and gear
  float faxil_prop_acf, faxil_aero_acf, faxil_gear_acf;
  float g_nrml;  // normal load factor, g
  float ax;  // acceleration along the local x axis
  float vx;  // velocity along the local x axis, metres per second
  float L;  // total roll moment on the aircraft
  float Pdot;  // roll acceleration
  float P;  // roll rate
  float Prad;  // roll rate in radians per second, integrated into the attitude each sub-step
  float phi;  // roll angle, degrees
  float vy_air_on_acf;  // y component of the velocity of the air relative to the aircraft, aircraft axes
  float vy_acf_axis;  // y component of the aircraft's velocity, aircraft axes
  float drag_path_axis;  // total drag force along the flight-path axes
  // normal force in the aircraft axes from propulsion, aerodynamics and gear
  float fnrml_prop_acf, fnrml_aero_acf, fnrml_gear_acf;
  float g_axil;  // axial load factor, g
  float ay;  // acceleration along the local y axis
  float vy;  // velocity along the local y axis, metres per second
  float M;  // total pitch moment on the aircraft
  float Qdot;  // pitch acceleration
  float Q;  // pitch rate
  float Qrad;  // pitch rate in radians per second, integrated into the attitude each sub-step
  float the;  // pitch angle, degrees
  float vz_air_on_acf;  // z component of the velocity of the air relative to the aircraft, aircraft axes
  float vz_acf_axis;  // z component of the aircraft's velocity, aircraft axes
  float side_path_axis;  // total side force along the flight-path axes
  // side force in the aircraft axes from propulsion, aerodynamics and gear
  float fside_prop_acf, fside_aero_acf, fside_gear_acf;
  float g_side;  // sideways load factor, g
  float az;  // acceleration along the local z axis
  float vz;  // velocity along the local z axis, metres per second
  float N;  // total yaw moment on the aircraft
  float Rdot;  // yaw acceleration
  float R;  // yaw rate
  float Rrad;  // yaw rate in radians per second, integrated into the attitude each sub-step
  float psi;  // true heading, degrees

  // Air data and attitude.
  float g_total;  // total load factor
  float alpha, beta;  // angle of attack and sideslip, degrees
  float h_path, v_path;  // flight-path direction: horizontal (track) and vertical angle, degrees
  float sin_the, cos_the;  // sine and cosine of the pitch angle, kept for the frame
  float V_msc;  // ground speed, metres per second
  float AV_msc;  // true airspeed, metres per second
  float AV_sig_kts;  // airspeed in knots, read by the sounds, air-traffic control and the flight model
  float Qstatic;  // dynamic pressure: 0.5 x local air density (con.lcl_r_met) x AV_msc squared
  float Mach;  // Mach number
  float sin_psi, cos_psi;  // sine and cosine of the heading
  float Vh_fpm;  // vertical speed, feet per minute
  float sin_phi, cos_phi;  // sine and cosine of the roll angle
  float psi_mag_act;  // actual magnetic heading, degrees
  float sin_alph, cos_alph;  // sine and cosine of the angle of attack
  float terrain_y_cg;  // height (local y) of the ground or deck under the centre of gravity
  float y_agl_mtr;  // height above ground, metres
  float sin_beta, cos_beta;  // sine and cosine of the sideslip

  // Position. The doubles are what the integration carries; the floats are
  // copies for data output and plug-ins.
  // position in the local Cartesian frame of the loaded region, metres, y up; the position the integration
  // carries
  double dob_x, dob_y, dob_z;
  // latitude and longitude in degrees and elevation in metres, worked out from the local position each frame
  double dob_lat, dob_lon, dob_ele;
  // single-precision copies of the position for the data output and the plug-ins
  float dat_x, dat_y, dat_z, dat_lat, dat_lon, dat_ele;

  // Indications. Gyro arrays: 0 the vacuum-driven set, 1 the electric one.
  float v_ind_kts;  // indicated airspeed, knots
  float h_ind_ft;  // indicated altitude, feet
  // turn indicator: turn rate with and without roll, degrees per second
  float TR_roll_ind_deg, TR_hdng_ind_deg;
  float slip_ind_deg;  // slip-ball deflection, degrees
  float vvi_ind_fpm;  // indicated vertical speed, feet per minute
  // indicated pitch and magnetic heading of the two gyro sets: index 0 vacuum-driven, 1 electric
  float the_ind[FLT_GYRO_SETS], psi_ind_mag[FLT_GYRO_SETS];
  float com_ind_mag;  // magnetic compass indication, degrees
  float phi_ind[FLT_GYRO_SETS];  // indicated roll of the two gyro sets (0 vacuum, 1 electric)
  // driving force, spin and directional-gyro drift in degrees
  float gyro_force[FLT_GYRO_SETS], gyro_spin[FLT_GYRO_SETS], dg_drift[FLT_GYRO_SETS];
  // pitch and yaw rate of the disc, radians per second
  float Q_rotor_rad[ACF_ENGINES], R_rotor_rad[ACF_ENGINES];

  // Per part and element; the FLT_CLOCKS positions are the 12, 3, 6 and 9
  // o'clock blade positions of a propeller disc.
  // local airspeed and angle of attack of the element
  float v_el[ACF_PARTS][ACF_ELEMS][FLT_CLOCKS], alpha_el[ACF_PARTS][ACF_ELEMS][FLT_CLOCKS];
  float downwash_deg[ACF_PARTS][ACF_ELEMS];  // downwash angle, degrees
  float del_dir[ACF_PARTS][ACF_ELEMS][FLT_CLOCKS];  // local flow direction
  float CL_grndeffect[ACF_PARTS], CD_grndeffect[ACF_PARTS];  // ground-effect factors on lift and drag
  // span-wise location of the centre of pressure and its multiplier
  float Q_centroid_loc[ACF_PARTS][FLT_CLOCKS], Q_centroid_MULT[ACF_PARTS][FLT_CLOCKS];
  int stalled[ACF_PARTS];  // 1 when the part is stalled
  float nrml_force_path[ACF_PARTS], axil_force_path[ACF_PARTS];  // force normal to and along the flight path
  float force_XYZ[ACF_PARTS][ACF_ELEMS][3];  // force vector (x, y, z)

  // Gear, used at the gear parts 67 to 72.
  // tyre torque, vertical deflection and vertical force, skid ratio, drag distance, net thrust and power at
  // the tyre, wheel angular speed, wheel rotation angle, terminal angular speed and steering angle
  float tire_trq[ACF_PARTS], tire_vrt_def_veh[ACF_PARTS], tire_vrt_frc_veh[ACF_PARTS],
      tire_skid_rat[ACF_PARTS], tire_drag_dis[ACF_PARTS], tire_net_thrust[ACF_PARTS],
      tire_net_power[ACF_PARTS], tire_omega[ACF_PARTS], tire_rotation[ACF_PARTS], term_omega[ACF_PARTS],
      tire_steer[ACF_PARTS];

  // Control deflections and variable geometry, degrees.
  // current deflection of aileron sets 1 and 2, spoiler sets 1 and 2, yaw brake, elevator, rudder and flap,
  // degrees
  float ail1_def[ACF_PARTS], ail2_def[ACF_PARTS], spo1_def[ACF_PARTS], spo2_def[ACF_PARTS],
      yawb_def[ACF_PARTS], elev_def[ACF_PARTS], rudd_def[ACF_PARTS], flap_def[ACF_PARTS];
  // current added sweep and dihedral of variable-geometry surfaces
  float foil_swe_inc[ACF_PARTS], foil_dih_inc[ACF_PARTS];
  float elem_inc_inc[ACF_PARTS][ACF_ELEMS];  // current added incidence
  // sine and cosine of the actual dihedral and sweep
  float sin_act_dihed[ACF_PARTS], cos_act_dihed[ACF_PARTS], sin_act_sweep[ACF_PARTS],
      cos_act_sweep[ACF_PARTS];
  // heading, pitch and roll of the gear leg, used when drawing
  float gear_psi[ACF_PARTS], gear_the[ACF_PARTS], gear_phi[ACF_PARTS];

  // Per engine: vectoring and rotor cyclic.
  float vert_nace_cant_vector[ACF_ENGINES];  // vertical tilt of the nacelle by thrust vectoring, degrees
  // vertical tilt of the propeller disc by thrust vectoring, degrees; at 90 or more with
  // hide_prop_at_90_vect set the disc counts as absent (have_this_part)
  float vert_disc_cant_vector[ACF_ENGINES];
  // fore-aft and sideways disc tilt from the cyclic
  float vert_disc_cant_cyclic[ACF_ENGINES], side_disc_cant_cyclic[ACF_ENGINES];
  // cyclic commands in pitch and roll
  float cyclic_elev_command[ACF_ENGINES], cyclic_ailn_command[ACF_ENGINES];
  // blade angle change from the cyclic in pitch and roll
  float cyclic_elev_blad_alph[ACF_ENGINES], cyclic_ailn_blad_alph[ACF_ENGINES];
  // disc tilt from the cyclic in pitch and roll
  float cyclic_elev_disc_tilt[ACF_ENGINES], cyclic_ailn_disc_tilt[ACF_ENGINES];

  // Per engine: controls.
  // throttle as requested by the pilot or autopilot, and as applied to the engine
  float CONT_thro_ref[ACF_ENGINES], CONT_thro_use[ACF_ENGINES];
  float CONT_prop_rsc[ACF_ENGINES];  // requested propeller speed, radians per second
  // mixture, carburettor heat and cowl-flap settings, ratios
  float CONT_mixt[ACF_ENGINES], CONT_heat[ACF_ENGINES], CONT_cowl[ACF_ENGINES];
  int CONT_ignition[ACF_ENGINES];  // ignition switch position
  // propeller mode, set from the throttle position by the flight model: 0 feathered (blade pitch
  // feathered_pitch), 1 normal (pitch between min_pitch and max_pitch), 2 beta (pitch 0), 3 reverse
  int CONT_prop_mode[ACF_ENGINES];

  // Per engine: engine state.
  int ENGN_burning_fuel[ACF_ENGINES];  // 1 while the engine is running
  float ENGN_burning_rat[ACF_ENGINES];  // how far the engine has come up to burning, ratio
  int ENGN_burner_on[ACF_ENGINES];  // 1 while the afterburner is lit
  float ENGN_burner_rat[ACF_ENGINES];  // afterburner ratio
  float ENGN_N1_[ACF_ENGINES], ENGN_N2_[ACF_ENGINES];  // N1 and N2, percent
  float ENGN_MPR[ACF_ENGINES], ENGN_EPR[ACF_ENGINES];  // manifold pressure and engine pressure ratio
  float ENGN_TRQ_nm[ACF_ENGINES];  // torque, newton-metres
  float ENGN_FF_kgs[ACF_ENGINES];  // fuel flow, kilograms per second
  // inter-turbine, exhaust-gas and cylinder-head temperatures
  float ENGN_ITT[ACF_ENGINES], ENGN_EGT[ACF_ENGINES], ENGN_CHT[ACF_ENGINES];
  // oil pressure, temperature and quantity
  float ENGN_OILP[ACF_ENGINES], ENGN_OILT[ACF_ENGINES], ENGN_OILQ[ACF_ENGINES];
  // generator current, battery current and battery (bus) voltage
  float ENGN_gen_amp[ACF_ENGINES], ENGN_bat_amp[ACF_ENGINES], ENGN_bat_volt[ACF_ENGINES];
  float ENGN_sigma[ACF_ENGINES];  // air-density ratio at the engine
  float ENGN_carb_ice[ACF_ENGINES];  // carburettor ice, ratio
  float ENGN_oil_lube_rat[ACF_ENGINES];  // lubrication ratio
  float ENGN_power[ACF_ENGINES];  // power
  // engine speed in radians per second and its rate of change
  float ENGN_tacrad[ACF_ENGINES], ENGN_omegadot[ACF_ENGINES];

  // Per thrust point: propeller or rotor state.
  // drag torque of the propeller, its angular acceleration and its speed in radians per second
  float POINT_drag_TRQ[ACF_ENGINES], POINT_omega_dot[ACF_ENGINES], POINT_tac_rad[ACF_ENGINES];
  float POINT_thrust[ACF_ENGINES], POINT_prop_eff[ACF_ENGINES];  // thrust and propeller efficiency
  // blade pitch requested and in use, degrees
  float POINT_pitch_deg_ref[ACF_ENGINES], POINT_pitch_deg_use[ACF_ENGINES];
  float POINT_cone_rad[ACF_ENGINES];  // blade coning angle, radians
  float POINT_side_wash[ACF_ENGINES];  // sideways wash
  float POINT_XYZ[ACF_ENGINES][3];  // its location (x, y, z)
  float POINT_DVinc[ACF_ENGINES];  // speed added in the propeller wash
  float RING_DVinc[ACF_ENGINES][ACF_RINGS];  // speed added in the wash

  // Loading, kilograms, and inertia. m_fixed, m_fuel and m_jettison survive a
  // flight start (clear_flt_keep).
  float m_fixed;  // payload mass
  float m_fuel[ACF_TANKS];  // fuel mass per tank
  float m_fuel_total;  // total fuel mass
  float m_jettison;  // jettisonable load on board
  float m_total;  // total mass
  float Jxx_total, Jyy_total, Jzz_total;  // total moments of inertia about the three axes
  float cgz_ref_to_default;  // fore-aft shift of the centre of gravity from the aircraft's default
  // slung load: its size, worked out by the flight model, and the length of its line in metres (40 feet at a
  // flight start; the weight window edits it in feet)
  float jett_size, jett_len;

  // Failures, by failure slot. Slots 62-69 are the separation of engines 0-7
  // (the absence of parts 0-7 and 53-60), 134-169 that of the wing-type parts
  // 8-43 (slot 126 + part).
  // 0 to 5: how the failure may be triggered (0 at random by the mean time between failures, 2 after a
  // time); FLT_FAIL_FAILED once failed
  char fail_stat[FLT_FAIL_SLOTS];
  // the trigger value of a scheduled failure; for state 2 the minutes still to run, counted down each frame
  // by the frame period
  float fail_tm_v[FLT_FAIL_SLOTS];
  // the failed slots packed as bits: bit b of word k is set when slot 32 k + b is in state 6 (slots up to
  // 169); kept for slot 0 only, rebuilt by the failure system on its once-a-second pass (the 1 Hz rate flag)
  int comp_fail_stat[FLT_FAIL_WORDS];

  // Overall coefficients, ice, limits, lights, warnings and brakes.
  float C_m, C_n;  // overall pitch and yaw moment coefficients
  float cl_overall, cd_overall, l_o_d;  // overall lift and drag coefficients and the lift-to-drag ratio
  // ice on the pitot tube, propellers, inlets, windshield and airframe, ratios
  float pitot_ice, prop_ice, inlet_ice, window_ice, frame_ice;
  // limits exceeded: load factor, never-exceed speed, flap speed and gear speed
  int over_g, over_vne, over_vfe, over_vle;
  // navigation, beacon, strobe, landing and taxi light switches
  int nav_lite, bea_lite, str_lite, lan_lite, tax_lite;
  // flag the scene drawing sets each frame (a light level above 0.1) and reads, with str_inflash, when it
  // lights the scene
  int lite_map;
  float bea_alpha;  // current brightness of the beacon
  int stall_warning, lo_rotor_warning;  // stall warning and low rotor speed warning
  int str_inflash;  // strobe flash under way
  int smoking;  // the aircraft is smoking
  int onground_any, onground_all;  // any gear on the ground; all gear on the ground
  float parkbrake, l_brake_add, r_brake_add;  // parking brake and the added left and right toe brakes, ratios
  // rocket-assisted take-off burn time still available (the aircraft's jato_dur at a flight start)
  float jato_left;
  float disp_rat;  // displacement ratio, 0.5 at a flight start and moved by the joystick and panel controls
  float vacuum;  // vacuum-system pressure
  int ai_app_mode;  // approach mode of the artificial pilot
  int rocket_mode;  // rocket mode
  int is_dumping_water;  // water is being dumped
  // remaining time of the rocket burn and of the propeller overspeed test
  float rocket_timeout, prop_ospeed_test_timeout;
  float blown_flap_engage_rat;  // how far blown flaps are engaged, ratio
  float lift_fan_total_power, pre_rot_total_power;  // power taken by lift fans and by rotor pre-rotation
};
static_assert(std::is_trivially_copyable_v<flt_struct> && std::is_standard_layout_v<flt_struct>,
              "zeroed bytewise at start-up and at flight starts");
static_assert(FLT_FAIL_WORDS * 32 >= FLT_FAIL_SLOTS);

// Flight start of slot p: clears flt[p] to zero but keeps its loading, m_fixed,
// the tank masses m_fuel and m_jettison, as the weight window or a loaded
// situation set them; m_jettison becomes 0 when veh[p]'s load is slung.
void clear_flt_keep(int p);
