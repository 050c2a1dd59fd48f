// The legacy instrument loop: for an aircraft that brings legacy panel
// sheets it walks slots 0 to 199 in place of the panel pass's own slot loop,
// moves the drawing origin to each slot and hands the slot to the handler of
// its type code, binding the n-th instrument of a kind to engine n (or gear
// leg, display n) by per-pass counters.
#pragma once
#include <array>

// Handlers, one per legacy instrument family; the loop's own small
// instruments have one each.
enum OLD_handler : unsigned char {
  OLD_H_NONE,
  // families of their own
  OLD_H_DASHBOOL, OLD_H_RHE, OLD_H_ECONS, OLD_H_FLAPS, OLD_H_TRIMS, OLD_H_AIRSPEED, OLD_H_AOA, OLD_H_ARTHORIZ,
  OLD_H_ALTITUDE, OLD_H_DG_HSI, OLD_H_VVI, OLD_H_VOR_GS, OLD_H_RMI_ADF, OLD_H_EFIS_ELEMENT, OLD_H_EFIS_MAP,
  OLD_H_ORB_PRIM, OLD_H_ORB_HORZ, OLD_H_ORB_VERT, OLD_H_HITS, OLD_H_EFIS_MODE, OLD_H_ECAM_DISPLAY, OLD_H_ECAM_MODE,
  OLD_H_AUDIOPANEL, OLD_H_NAVCOMADF, OLD_H_GPS, OLD_H_DME, OLD_H_XPNDR, OLD_H_OTTO, OLD_H_ENG_ASI, OLD_H_MINI_ENG,
  OLD_H_STORMSCOPE, OLD_H_RADALT, OLD_H_TOTENERGY, OLD_H_TIMER, OLD_H_FUEL, OLD_H_THERMO, OLD_H_ANNUNCIATOR,
  OLD_H_FMS, OLD_H_ROCKET, OLD_H_CABIN_PRESS, OLD_H_WATER_QUAN, OLD_H_KNOTS_MACH, OLD_H_PLANET, OLD_H_HEADING_BUG,
  // drawn by the loop itself
  OLD_H_TAILNUM, OLD_H_STARTER, OLD_H_TURN, OLD_H_HDG_NEEDLE, OLD_H_SLIP, OLD_H_COMPASS, OLD_H_MARKERS,
  OLD_H_GMETER, OLD_H_GMETER_LIN, OLD_H_SUCTION, OLD_H_STALL, OLD_H_CLOCK, OLD_H_HOUR_METER, OLD_H_MUTE_MARKER,
  OLD_H_MUTE_GEAR, OLD_H_TREND,
  OLD_H_COUNT
};

// What one call hands its handler: ints in order, a float, a counter's
// address (the fuel gauges advance theirs themselves).
struct OLD_args {
  int i[6] = {};
  float f = 0.0f;
  int* p = nullptr;
};
using OLD_handler_fn = void (*)(const OLD_args&);
// The function each family's calls go through; tests put recorders in their
// place.
extern std::array<OLD_handler_fn, OLD_H_COUNT> OLD_handlers;
const char* OLD_handler_name(OLD_handler h);
// Whether the family draws through the legacy kit's run alone: the loop lets
// a row of such slots share one run.
bool OLD_handler_kit_only(OLD_handler h);

constexpr int OLD_LOOP_SLOTS = 200;  // the legacy panel shows slots 0..199 only

// One pass over the legacy panel; the panel pass calls it for an aircraft
// with veh[0].old_cus_layers set. The origin is the same afterwards and
// ins_size is 1.0.
void OLD_ins_loop();

// Every slot holding a starter key or the starter button (codes 34 to 36,
// which count one counter), with the engine the loop binds it to, in slot
// order: the cockpit step binds the keys as the loop does.
void OLD_each_ignition_slot(void (*f)(int slot, int en));
// Every slot holding a throttle lever (codes 47 and 48), with the engine the
// loop binds it to, in slot order.
void OLD_each_throttle_slot(void (*f)(int slot, int en));

// The legacy panel's cockpit step (see PANEL_cockpit_step): what its
// instruments own besides their picture, once a frame.
void OLD_cockpit_step();
