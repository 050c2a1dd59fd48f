// The default aircraft as the content generator builds them from the
// figures of their types, loaded by the simulator's loader and flown headless
// frame by frame as the simulator flies the user's aircraft: the world step's
// aircraft systems (ice, fuel, hydraulics, vacuum), then the aircraft's frame
// step (controls, autopilot and governors, the two integration sub-steps).
// Calm standard air at sea level density, a level paved runway under the
// aircraft; the clock moves one fixed frame period a frame. A test pilot
// flies them through the yoke, pedals and levers.
#pragma once
#include <string>

#include "cg_aircraft_table.h"
#include "test_wings_fixture.h"

constexpr float DF_KT = 0.514444f;   // m/s per knot
constexpr float DF_FT = 0.3048f;     // m per foot
constexpr float DF_LB = 0.45359237f; // kg per pound
constexpr float DF_FPM = 0.00508f;   // m/s per foot per minute

// The generator's table entry whose file name ends with file.
const cg_aircraft_struct& DF_type(const char* file);
// The file name of a table entry ("Cessna 172SP.acf"), and a name fit for a
// test's parameter ("Cessna_172SP").
std::string DF_file(const cg_aircraft_struct& a);
std::string DF_test_name(const cg_aircraft_struct& a);
// The local air of the standard atmosphere at height h_m (up to 20 km):
// temperature falling 6.5 K a kilometre to 216.65 K at 11 km and constant
// above, pressure by the hydrostatic law in each layer. DF_sea_level_air
// puts back the flight tests' sea-level air.
void DF_standard_air(float h_m);
void DF_sea_level_air();
// The wing's mean aerodynamic chord as the loaded file holds the wing (its
// root quarter-chord point, quarter-chord sweep, root and tip chords), m,
// and the balance's place along it, a fraction behind its leading edge.
struct DF_wing_chord {
  float mac, balance;
};
DF_wing_chord DF_chord_of_wing(const veh_struct& v);

class DefaultFlightTest : public WingsFlightTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the type into slot 0, writes it and loads it as the simulator
  // does, at mass_lb: a fifth of its tanks' fuel in every tank by their
  // shares, the tank selector on automatic, the rest fixed load.
  void load_type(const cg_aircraft_struct& a, float mass_lb);
  // Engines running at idle as a flight start leaves them: fuel, ignition,
  // mixture rich, propeller governors at the red line, a turbine's spools
  // turning; battery, generators, avionics and inverter on, gyros spun up.
  void engines_running();
  // Straight and level flight north at v_kt (true air speed) from alt_m,
  // pitched pitch_deg, engines at idle, gear up where it retracts.
  void start_in_air(float v_kt, float alt_m, float pitch_deg);
  // At rest on the runway's centre line heading north, engines at idle,
  // parking brake set, settled on the gear.
  void start_on_runway();
  // One frame of the simulator's step for the user's aircraft.
  void step();
  // Frames for seconds, each after pilot().
  template <class F>
  void fly(float seconds, F pilot)
  {
    const int n = frames(seconds);
    for (int k = 0; k < n; ++k) {
      pilot();
      step();
    }
  }
  static int frames(float seconds);
  void throttle(float t);

  // The test pilot. The yoke's pitch holds an attitude against the pitch
  // rate; its roll keeps the wings level; the pedals the heading.
  void hold_pitch(float the_deg);
  void wings_level();
  void hold_heading(float psi_deg);
  // The pitch that holds an indicated speed (proportional and integral on
  // the speed error): more speed, more pitch.
  float speed_pitch(float v_kt);
  float speed_int_ = 0.0f;
  // Flies level at the indicated speed v_kt and height alt_m, wings level,
  // the elevator trim taking over the yoke's load as a pilot trims it off:
  // with power, the pitch holds the height and the throttle the speed;
  // without engines, the pitch holds the speed in a glide. Leaves the yoke
  // centred and the throttle where it ended.
  void trim(float v_kt, float alt_m, float seconds);

  // The 1-g stall approach: idle power, the pilot holds the height with the
  // yoke (the speed falls about a knot a second), back pressure only
  // growing, and the wings level, until the yoke reaches its stop or the
  // time runs out. Gives the greatest of g_nrml * weight / q (the lift
  // coefficient times the reference area, m^2) and the angle of attack there.
  struct stall_reach {
    float cl_area = 0.0f;
    float alpha_at = 0.0f;
  };
  stall_reach hold_height_to_stall(float weight_N, float seconds);

  float ias() const;
  // Height plus the height the true air speed is worth, m.
  double energy_height() const;
  // True when any wheel carries load.
  bool any_wheel_down() const;
  bool nose_wheel_down() const;

  float thro_ = 0.0f;
  int frame_ = 0;
};
