// The legacy families' entries: each forwards a call's arguments to its
// family's function.
#include "ol_handlers.h"
#include "ol_loop.h"

namespace {

// Keeps a family's readable name next to the function that runs it, so the two cannot drift apart
// when rows are moved.
struct entry {
  const char* name;
  // A plain function pointer: the lambdas in the table convert to it only because they capture
  // nothing, so whatever a family needs must come through OLD_args or from globals.
  OLD_handler_fn fn;
};

// The row number is the OLD_handler value, so the rows must stand in the order of that
// enumeration. A surplus row fails to compile, but a missing one leaves a null name and function
// at the end, and two swapped rows compile and send calls to the wrong family. Each lambda passes
// on only the arguments its family takes, and their places in a.i have to match what the caller of
// the handler filled in.
const entry kEntries[OLD_H_COUNT] = {
    {"nothing", [](const OLD_args&) {}},
    {"OLD_update_dashbool", [](const OLD_args& a) { OLD_update_dashbool(a.i[0], a.i[1]); }},
    {"OLD_update_rhe", [](const OLD_args&) { OLD_update_rhe(); }},
    {"OLD_update_econs", [](const OLD_args& a) { OLD_update_econs(a.i[0], a.f); }},
    {"OLD_update_flaps", [](const OLD_args&) { OLD_update_flaps(); }},
    {"OLD_update_trims", [](const OLD_args& a) { OLD_update_trims(a.i[0], a.i[1]); }},
    {"OLD_update_airspeed", [](const OLD_args&) { OLD_update_airspeed(); }},
    {"OLD_update_AOA", [](const OLD_args&) { OLD_update_AOA(); }},
    {"OLD_update_arthoriz", [](const OLD_args&) { OLD_update_arthoriz(); }},
    {"OLD_update_altitude", [](const OLD_args&) { OLD_update_altitude(); }},
    {"OLD_update_DG_HSI", [](const OLD_args&) { OLD_update_DG_HSI(); }},
    {"OLD_update_VVI", [](const OLD_args&) { OLD_update_VVI(); }},
    {"OLD_update_VOR_GS", [](const OLD_args& a) { OLD_update_VOR_GS(a.i[0]); }},
    {"OLD_update_RMI_ADF", [](const OLD_args&) { OLD_update_RMI_ADF(); }},
    {"OLD_update_EFIS_element", [](const OLD_args&) { OLD_update_EFIS_element(); }},
    {"OLD_update_EFIS_map", [](const OLD_args&) { OLD_update_EFIS_map(); }},
    {"OLD_update_orb_prim", [](const OLD_args&) { OLD_update_orb_prim(); }},
    {"OLD_update_orb_horz", [](const OLD_args&) { OLD_update_orb_horz(); }},
    {"OLD_update_orb_vert", [](const OLD_args&) { OLD_update_orb_vert(); }},
    {"OLD_update_HITS", [](const OLD_args& a) { OLD_update_HITS(a.i[0]); }},
    {"OLD_update_EFIS_mode", [](const OLD_args&) { OLD_update_EFIS_mode(); }},
    {"OLD_update_ECAM_display", [](const OLD_args&) { OLD_update_ECAM_display(); }},
    {"OLD_update_ECAM_mode", [](const OLD_args&) { OLD_update_ECAM_mode(); }},
    {"OLD_update_rad_audiopanel", [](const OLD_args&) { OLD_update_rad_audiopanel(); }},
    {"OLD_update_navcomadf",
     [](const OLD_args& a) { OLD_update_navcomadf(a.i[0], a.i[1], a.i[2], a.i[3], a.i[4]); }},
    {"OLD_update_GPS", [](const OLD_args& a) { OLD_update_GPS(a.i[0]); }},
    {"OLD_update_DME", [](const OLD_args&) { OLD_update_DME(); }},
    {"OLD_update_xpndr", [](const OLD_args& a) { OLD_update_xpndr(a.i[0]); }},
    {"OLD_update_otto", [](const OLD_args&) { OLD_update_otto(); }},
    {"OLD_update_eng_asi",
     [](const OLD_args& a) {
       // The second and third arguments travel as integers and become floats only here, so this
       // route can carry whole values only.
       OLD_update_eng_asi(a.i[0], static_cast<float>(a.i[1]), static_cast<float>(a.i[2]), a.i[3], a.i[4]);
     }},
    {"OLD_update_mini_eng", [](const OLD_args& a) { OLD_update_mini_eng(a.i[0]); }},
    {"OLD_update_stormscope", [](const OLD_args&) { OLD_update_stormscope(); }},
    {"OLD_update_radalt", [](const OLD_args&) { OLD_update_radalt(); }},
    {"OLD_update_totenergy", [](const OLD_args&) { OLD_update_totenergy(); }},
    {"OLD_update_timer", [](const OLD_args&) { OLD_update_timer(); }},
    {"OLD_update_fuel", [](const OLD_args& a) { OLD_update_fuel(a.p); }},
    {"OLD_update_thermo", [](const OLD_args&) { OLD_update_thermo(); }},
    {"OLD_update_annunciator", [](const OLD_args& a) { OLD_update_annunciator(a.i[0]); }},
    {"OLD_update_FMS", [](const OLD_args&) { OLD_update_FMS(); }},
    {"OLD_update_rocket", [](const OLD_args& a) { OLD_update_rocket(a.i[0], a.i[1], a.f); }},
    {"OLD_update_cabin_press", [](const OLD_args&) { OLD_update_cabin_press(); }},
    {"OLD_update_water_quan", [](const OLD_args&) { OLD_update_water_quan(); }},
    {"OLD_update_but_knots_mach", [](const OLD_args& a) { OLD_update_but_knots_mach(a.i[0]); }},
    {"OLD_update_planet", [](const OLD_args&) { OLD_update_planet(); }},
    {"OLD_update_heading_bug", [](const OLD_args&) { OLD_update_heading_bug(); }},
    {"tail number", [](const OLD_args&) { OLD_draw_tailnum(); }},
    {"starter button", [](const OLD_args& a) { OLD_draw_starter(a.i[0]); }},
    {"turn needle", [](const OLD_args&) { OLD_draw_turn_needle(); }},
    {"heading needle", [](const OLD_args&) { OLD_draw_heading_needle(); }},
    {"slip ball", [](const OLD_args&) { OLD_draw_slip_ball(); }},
    {"magnetic compass", [](const OLD_args&) { OLD_draw_compass(); }},
    {"marker lamps", [](const OLD_args&) { OLD_draw_markers(); }},
    {"g-meter", [](const OLD_args&) { OLD_draw_gmeter(); }},
    {"linear g-meter", [](const OLD_args&) { OLD_draw_gmeter_linear(); }},
    {"suction gauge", [](const OLD_args&) { OLD_draw_suction(); }},
    {"stall light", [](const OLD_args&) { OLD_draw_stall_light(); }},
    {"clock", [](const OLD_args&) { OLD_draw_clock(); }},
    {"hour meter", [](const OLD_args&) { OLD_draw_hour_meter(); }},
    {"marker-audio mute", [](const OLD_args&) { OLD_draw_mute(0); }},
    {"gear-warning mute", [](const OLD_args&) { OLD_draw_mute(1); }},
    {"trend arrow", [](const OLD_args&) { OLD_draw_trend_arrow(); }},
};

// Pulls the functions out of the table into an array of their own, so a call needs just an index
// and a pointer, without the names.
std::array<OLD_handler_fn, OLD_H_COUNT> all_entries()
{
  std::array<OLD_handler_fn, OLD_H_COUNT> a{};
  // Keeps the index unchanged, so OLD_handlers[h] and kEntries[h] always start out describing the
  // same family.
  for (int h = 0; h < OLD_H_COUNT; ++h) a[h] = kEntries[h].fn;
  return a;
}

}  // namespace

// Filled once at start-up from kEntries, which must stay defined above it so that it is ready
// first. Initialisers of globals in other source files should not rely on this array, as C++ does
// not fix the order between files. It is a copy and not const: replacing a function here leaves
// the table and its names as they were.
std::array<OLD_handler_fn, OLD_H_COUNT> OLD_handlers = all_entries();

// The text is a string literal that lives as long as the program, so callers must not free it.
// Values from OLD_H_COUNT upwards give "?" instead of reading past the table.
const char* OLD_handler_name(OLD_handler h) { return h < OLD_H_COUNT ? kEntries[h].name : "?"; }

// Tells whether a family's drawing goes wholly through the kit or at least keeps its order with
// it. The switches, for example, draw their pictures with OLD_plot_INS_handle, which adds a record
// and a kit quad.
bool OLD_handler_kit_only(OLD_handler h)
{
  // Their functions draw through the kit, and draw what the kit holds before
  // any scissor, fill or line of their own.
  switch (h) {
    // The list is kept by hand and nothing checks it against the functions. A family that gains a
    // direct drawing call must still meet the condition above, or its case has to go.
    case OLD_H_DASHBOOL: case OLD_H_RHE: case OLD_H_ECONS: case OLD_H_FLAPS: case OLD_H_TRIMS: case OLD_H_AIRSPEED:
    case OLD_H_ALTITUDE: case OLD_H_ARTHORIZ: case OLD_H_DG_HSI: case OLD_H_VVI: case OLD_H_VOR_GS: case OLD_H_RMI_ADF: case OLD_H_OTTO:
    case OLD_H_ENG_ASI: case OLD_H_ANNUNCIATOR: case OLD_H_HEADING_BUG: case OLD_H_TAILNUM: case OLD_H_STARTER:
    case OLD_H_TURN: case OLD_H_HDG_NEEDLE: case OLD_H_SLIP: case OLD_H_COMPASS: case OLD_H_MARKERS: case OLD_H_GMETER:
    case OLD_H_GMETER_LIN: case OLD_H_SUCTION: case OLD_H_STALL: case OLD_H_CLOCK: case OLD_H_HOUR_METER:
    case OLD_H_MUTE_MARKER: case OLD_H_MUTE_GEAR: case OLD_H_TREND: case OLD_H_AUDIOPANEL: case OLD_H_NAVCOMADF:
    case OLD_H_GPS: case OLD_H_DME: case OLD_H_XPNDR: case OLD_H_TIMER: return true;
    // Families not listed answer false, the empty handler among them, so a new handler counts as
    // drawing outside the kit until someone adds it.
    default: return false;
  }
}
