// The landing-gear window: tab 0 the six gear legs side by side with the
// gear-wide settings, the water rudder and the skid set-up, tab 1 the ten
// gear doors with their outlines dragged corner by corner.
#pragma once

constexpr int PLN_GEAR_FIRST = 67;     // gear legs are parts 67 to 72
constexpr int PLN_GEAR_LEGS = 6;
constexpr int PLN_GEAR_FAIRING = 61;   // the fairing body of leg 67; one per leg

// The gear window's screen for tab `tab` below tab_dy of tab strip.
void PLN_gear_screen(int tab, float tab_dy);
// Turns the gear into a skid undercarriage: legs 67 to 70 on, 71 and 72 off,
// fairings 61 and 62 on and shaped into the two skid tubes, 63 to 66 off.
void PLN_gear_skids();
// The gear doors tab.
void PLN_gear_doors(float tab_dy);
// The door and corner being dragged (-9: none), kept between frames.
extern int pln_door_b_sel, pln_door_c_sel;
