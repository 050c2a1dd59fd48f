// Shared by the aircraft drawing modules only.
#pragma once
#include <cstddef>

// Bodies 44-60 and gear legs 67-72 (with their fairings and tyres); other
// parts draw nothing here. Inside the part drawer's own matrix push.
void draw_body_or_gear(int p, int en, int sdim, int rdim);

// Whether the fuselage is drawn from the inside too in the active view.
bool acf_inside_view_wanted(int p);

// Centre (x, z) of each tyre of a leg of gear_type in its wheel frame, in the
// order drawn, for half width xh and hub radius rh.
struct acf_tyre {
  float x, z;
};
struct acf_tyre_set {
  acf_tyre t[6];
  int n = 0;
  size_t size() const { return static_cast<size_t>(n); }
  const acf_tyre& operator[](size_t i) const { return t[i]; }
  const acf_tyre* begin() const { return t; }
  const acf_tyre* end() const { return t + n; }
};
acf_tyre_set acf_tyres(int gear_type, float xh, float rh);

// Slope of a skid, radians, from its leg's deflected node height h and z to
// its partner's; 0 where the two nodes share their z.
float acf_skid_slope(float h, float z, float h_partner, float z_partner);

// What the simulator's and the aircraft editor's builds draw differently
// (HL_DRPLANE_draw_prog.cpp, compiled per program).
bool acf_editor_build();
// Electrical supply that lights aircraft slot p, 0 to 1: the user's bus for
// slot 0; another aircraft's own (no supply once its bus failed).
float acf_lights_supply(int p);
// Ground height under aircraft slot p for its shadow (its flight record untouched).
float acf_shadow_ground_y(int p);

// Phases of the 3-D pass, each in the aircraft's body frame.
void acf_shadow_phase(int p, int ren_type);
void acf_lights_phase(int p, int ren_type);
void acf_engine_effects(int p, int ren_type);
void acf_force_display(int p);

// The hinged plates (yaw brakes, speed brakes, slats, spoilers) of the
// element whose inner section is s, inside the element's transform.
void acf_hinged_plates(int p, int en, int s);
