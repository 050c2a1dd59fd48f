// Shared by the engine, propeller and rotor files only.
#pragma once
#include <cmath>

// Failure slots of flt.fail_stat that the engines and props act on.
constexpr int FAIL_ELEC = 44;       // electrical system
constexpr int FAIL_TAIL_ROTOR = 48;
constexpr int FAIL_ENGN = 54;       // + engine: engine failure
constexpr int FAIL_ENGN_SEP = 62;   // + engine: engine separated
constexpr int FAIL_SHAFT = 70;      // + engine: prop shaft
constexpr int FAIL_OIL_PUMP = 102;  // + engine
constexpr int FAIL_FUEL_PUMP = 110; // + engine: engine-driven fuel pump
constexpr int FAIL_FADEC = 126;     // + engine

// 1 when failure slot `slot` of aircraft p has failed.
int PROPEL_failed(int p, int slot);

// Roots and powers that keep the sign of x.
inline float PROPEL_signed_sqrt(float x) { return x < 0.0f ? -std::sqrt(-x) : std::sqrt(x); }
inline float PROPEL_signed_pow(float x, float k) { return x < 0.0f ? -std::pow(-x, k) : std::pow(x, k); }

// Thrust point i of slot 0 turns with its engine: not separated, not hidden
// at 90 degrees of vector, and an engine of a propeller kind (or tip rockets)
// or a thrust point without an engine of its own.
int PROPEL_point_present(int i);
// Engine i of slot 0 drives its prop: same tests, engine of a propeller kind.
int PROPEL_engine_prop_present(int i);

// Engine state helpers of the per-frame engine step.
int PROPEL_fuel_source(int en, int burn_fuel);      // 1 when the engine has fuel
float PROPEL_bus_value();                           // electrical bus 0..1
void PROPEL_battery_loads(int en, int starter_on);  // battery current of the engine
void PROPEL_jet_dump(int en, float full_thrust, float idle_thrust, float burn_thrust, float total_thrust);

// Per-call state of one disc that the rotor-head steps share with the blade
// loop.
struct prop_call_struct {
  int en;
  int apply_cyclic_def, apply_disc_tilt, steer_disc;
  float cyclic_control_rat;
  float X_aft, Y_aft, Z_aft;
  float cossidecant, sinsidecant, cosvertcant, sinvertcant;
  float L_PRP_on_HUB, M_PRP_on_HUB, N_PRP_on_HUB;  // blade forces about the hub, disc axes
  float L_HUB_on_COG, M_HUB_on_COG, N_HUB_on_COG;  // the disc's force at the hub about the CG
  float L_PRP_on_COG, M_PRP_on_COG, N_PRP_on_COG;  // the shaft forces at the blades about the CG
};

// Blade arm along the disc radius (X) and along the shaft (Z) at station e
// elements from the hub, m.
float PROPEL_arm(int en, float e, int along_z);

// Blade-element momentum rings of a propeller (not a rotor, tail rotor or
// ducted fan). A section's lift and drag coefficients at its own angle
// alpha_deg, degrees, meeting the air at v_msc; the induced axial and swirl
// velocities of ring el at radius r, m, in an axial flow v_axial, m/s, at
// omega rad/s and blade pitch pitch_deg, solved from guess, with the ring's
// blade-element thrust and in-plane force, N.
struct PROPEL_section {
  float cl, cd;
};
struct PROPEL_ring_flow {
  float u_axial, u_swirl;
  float thrust, inplane;
};
// Fixed-pitch propellers are solved ring by ring while PROPEL_bem_props is
// set (it is, unless a test clears it to fly the disc's momentum law).
extern bool PROPEL_bem_props;
bool PROPEL_uses_bem(int en);
// A section past its stall angle is read by Viterna and Corrigan's
// post-stall form (flat plate at 90 degrees) while this is set, else from
// its own tables; it is off until the default propellers' blades are fitted
// to it.
extern bool PROPEL_post_stall_form;
PROPEL_section PROPEL_section_at(int en, int el, float alpha_deg, float v_msc);
PROPEL_ring_flow PROPEL_bem_ring(int en, int el, float r, float v_axial, float omega, float pitch_deg,
                                 PROPEL_ring_flow guess);

// Rotor-head steps: cyclic commands before the blade loop; disc tilt and hub
// moments after it; coning at the end.
void PROPEL_rotor_cyclic(prop_call_struct& c);
void PROPEL_rotor_head(prop_call_struct& c);
void PROPEL_rotor_cone(int en);

// Cycle-dump blocks.
void PROPEL_engine_report(int i);
void PROPEL_disc_header(int en, float dirty_fac, float air_rand, float clear_v_kts, float side_v_kts,
                        const float v_hub[3], const float v_disc[4]);
void PROPEL_element_header(int en, int el);
void PROPEL_gyro_report(const prop_call_struct& c, float L_gyro, float M_gyro, float N_gyro);
void PROPEL_three(const char* a, float va, const char* b, float vb, const char* c, float vc);
