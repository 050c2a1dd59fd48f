/*
 * Turns an instrument's type code into a route, meaning a handler family plus its arguments, and
 * turns a family into the function that draws it. One table, indexed by code, is filled once at
 * start-up by the build functions, each writing its group of codes through put. PANEL_route_of
 * reads that table, and the route's kind says which arguments must still be worked out at
 * dispatch, such as a counter's next value. The finished PANEL_args then go to the PANEL_handlers
 * entry of the route's family, whose small adapter unpacks them into the family's own parameters.
 * The route table is constant after start-up, while the handler table can be changed.
 */
#include "p_dispatch.h"

#include <array>
#include <initializer_list>

#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_update.h"

namespace {

using routes = std::array<PANEL_route, INS_TYPES>;

// An inclusive range of type codes. The braces matter: {{66, 73}} is one span of the eight codes
// 66 to 73, while {66, 73} would be two single codes.
struct span {
  int lo, hi;
  span(int c) : lo(c), hi(c) {}  // NOLINT: a single code reads as a span of one
  span(int a, int b) : lo(a), hi(b) {}
};

// Copies r into each listed code's entry. Nothing checks the index, so codes must lie within 0 to
// INS_TYPES - 1. A code named twice keeps the route written last, and a span with lo above hi
// writes nothing.
void put(routes& t, std::initializer_list<span> codes, const PANEL_route& r)
{
  for (const span& s : codes)
    for (int c = s.lo; c <= s.hi; ++c) t[c] = r;
}

// Arguments not listed stay 0 and the kind stays A_FIXED, from PANEL_route's own initialisers. The
// list may hold at most six values, the size of arg.
PANEL_route fixed(PANEL_handler h, std::initializer_list<int> args = {})
{
  PANEL_route r;
  r.handler = h;
  int n = 0;
  for (int a : args) r.arg[n++] = a;
  return r;
}

// The counter's value takes the place of arg[at] at dispatch, so args only needs the values around
// it. With at 1 and {-1}, the handler receives -1 and then the counter.
PANEL_route counted(PANEL_handler h, int at, PANEL_counter c, std::initializer_list<int> args = {})
{
  PANEL_route r = fixed(h, args);
  r.kind = A_COUNTER, r.at = static_cast<unsigned char>(at), r.ctr = c;
  return r;
}

// at stays 0, so the engine number becomes the first argument and the second remains 0 unless
// listed. ctr holds either counter enum: C_THRO and E_PRP are both 0, and only kind tells them
// apart.
PANEL_route engine(PANEL_handler h, PANEL_eng_counter c, std::initializer_list<int> args = {})
{
  PANEL_route r = fixed(h, args);
  r.kind = A_ENGINE, r.ctr = c;
  return r;
}

// For kinds that need more than one counter or none. ctr and ctr2 are left at 0, so a kind that
// reads them needs them set afterwards.
PANEL_route with(PANEL_handler h, PANEL_arg_kind k, std::initializer_list<int> args = {})
{
  PANEL_route r = fixed(h, args);
  r.kind = k;
  return r;
}

// Switches: -1 and a fixed 0, or -1 and a per-engine counter.
void switches(routes& t)
{
  put(t, {{1, 8}, {10, 21}, {24, 30}, 37, 38, 140, 369, 370, 377, 379, {387, 389}, {393, 396}, 398, 403, {414, 417},
          {422, 433}, 436, 438, 439, 446, 450, {455, 457}, 459, {466, 473}, 476, 486, 488, 492, 493, 533},
      fixed(H_DASHBOOL, {-1, 0}));
  // Types 34, 35 and 36 share C_IGNITION, so a panel mixing them numbers them in one sequence
  // instead of starting again for each type.
  const struct {
    int code;
    PANEL_counter c;
  } per_engine[] = {{9, C_FADEC},    {31, C_GENERATOR}, {32, C_INVERTER}, {33, C_FUEL_PUMP}, {34, C_IGNITION},
                    {35, C_IGNITION}, {36, C_IGNITION}, {411, C_IDLE},     {413, C_SHOWVOLT}, {447, C_IGNITER}};
  for (const auto& s : per_engine) put(t, {s.code}, counted(H_DASHBOOL, 1, s.c, {-1}));
  // These five types also share one counter, but it runs over gear-light values, not engine
  // numbers.
  put(t, {22, 23, 487, 530, 531}, counted(H_DASHBOOL, 1, C_GEAR, {-1}));
}

// Knobs, levers, flaps and trims.
void controls(routes& t)
{
  // The type code itself is the third argument, so each code needs a route of its own; a single
  // put over the whole list would give them all the same number.
  for (int c : {39, 40, 41, 42, 43, 44, 45, 46, 248, 249, 250, 274, 375, 478}) put(t, {c}, fixed(H_RHE, {0, 0, c}));
  for (int c = 500; c <= 519; ++c) put(t, {c}, fixed(H_RHE, {0, 0, c}));
  // Both throttle types draw on one counter. The codes routed with a fixed 0 below take no counter
  // and so do not disturb the numbering.
  put(t, {47, 48}, counted(H_ECONS, 0, C_THRO));
  put(t, {49, 50}, counted(H_ECONS, 0, C_PROP));
  put(t, {51, 52}, counted(H_ECONS, 0, C_MIXT));
  put(t, {53, 54}, counted(H_ECONS, 0, C_HEAT));
  put(t, {55}, counted(H_ECONS, 0, C_COWL));
  put(t, {{56, 61}, 458}, fixed(H_ECONS, {0}));
  put(t, {{62, 65}, 453, {601, 604}}, fixed(H_FLAPS));
  // Only -1 is listed although update_trims takes two values: A_TRIM supplies the second, the held
  // state of the button, at dispatch.
  put(t, {{66, 73}}, with(H_TRIMS, A_TRIM, {-1}));
}

// Round, round-digital, tape and engine-page gauges, number gauges and bars.
void engine_gauges(routes& t)
{
  // These gauges are handed 0 and 0 however many of them a panel has; the ones below step through
  // the engines.
  put(t, {{74, 88}, 322, 323, 440, 527, 584}, fixed(H_ENG_ASI, {0, 0}));
  // Gauges of different type codes share a counter when they show the same quantity, so a 196
  // followed by a 301 takes two successive turns of E_PRP.
  put(t, {196, 294, 301, 308, 573}, engine(H_ENG_ASI, E_PRP));
  put(t, {197, {461, 463}, 574}, engine(H_ENG_ASI, E_ENG));
  put(t, {198, 295, 302, 309, 575}, engine(H_ENG_ASI, E_N1));
  put(t, {199, 539, 541, 543, 576}, engine(H_ENG_ASI, E_N2));
  put(t, {200, 296, 303, 577}, engine(H_ENG_ASI, E_MPR));
  put(t, {201, 297, 304, 311, 578}, engine(H_ENG_ASI, E_EPR));
  put(t, {202, 298, 305, 312, 579}, engine(H_ENG_ASI, E_TRQ));
  put(t, {203, 299, 306, 313, 580}, engine(H_ENG_ASI, E_FF));
  put(t, {204, 300, 307, 314, 581}, engine(H_ENG_ASI, E_ITT));
  put(t, {205, 538, 540, 582}, engine(H_ENG_ASI, E_EGT));
  put(t, {310, 542}, engine(H_ENG_ASI, E_CHT));
  put(t, {598}, engine(H_ENG_ASI, E_OILP));
  put(t, {599}, engine(H_ENG_ASI, E_OILT));
  // One instrument, two handler calls. Type 607 uses the same oil counters as 598 and 599, so it
  // takes a turn from each of them; type 608 has counters of its own. The variable can be refilled
  // for 608 because put has already copied it.
  PANEL_route twice = with(H_ENG_ASI, A_ENGINE2);
  twice.ctr = E_OILT, twice.ctr2 = E_OILP;
  put(t, {607}, twice);
  twice.ctr = E_MENG_CHT, twice.ctr2 = E_MENG_EGT;
  put(t, {608}, twice);

  // The number gauges have separate E_NUM counters, so a digital read-out beside a round gauge of
  // the same quantity does not use up that gauge's turn.
  put(t, {315, 404}, engine(H_NUM_ENG, E_NUM_PRP));
  put(t, {316, 405}, engine(H_NUM_ENG, E_NUM_N1));
  put(t, {317, 406}, engine(H_NUM_ENG, E_NUM_MPR));
  put(t, {318, 407}, engine(H_NUM_ENG, E_NUM_EPR));
  put(t, {319, 408}, engine(H_NUM_ENG, E_NUM_TRQ));
  put(t, {320, 409}, engine(H_NUM_ENG, E_NUM_FF));
  put(t, {321, 410}, engine(H_NUM_ENG, E_NUM_ITT));
  put(t, {464, 465}, engine(H_NUM_ENG, E_NUM_ENG));
  put(t, {534, 536}, engine(H_NUM_ENG, E_NUM_EGT));
  put(t, {535, 537}, engine(H_NUM_ENG, E_NUM_N2));
  put(t, {597, 600}, engine(H_NUM_ENG, E_NUM_CHT));

  const struct {
    int code;
    PANEL_counter c;
  } bars[] = {{324, C_MIN_EGT},       {325, C_MIN_OIL_QUAN},  {326, C_MIN_OIL_PRESS}, {327, C_MIN_OIL_TEMP},
              {328, C_MIN_BATT_AMPS}, {412, C_MIN_BATT_VOLT}, {585, C_MIN_GEN_AMPS},  {606, C_MIN_CHT}};
  for (const auto& b : bars) put(t, {b.code}, counted(H_SQR_ENG, 0, b.c));
}

// Flight instruments, navigation displays and annunciators.
void flight_instruments(routes& t)
{
  put(t, {89, 378, 437}, fixed(H_AOA));
  put(t, {{90, 93}, 448, 460, 477, {520, 524}, 532}, fixed(H_ART_HORIZ));
  put(t, {{94, 100}, 137, 525, 526}, fixed(H_ALTITUDE));
  put(t, {101}, fixed(H_TURN));
  put(t, {102}, fixed(H_NEEDLE));
  put(t, {{103, 105}}, fixed(H_SLIP));
  put(t, {{106, 108}}, fixed(H_COMPASS));
  put(t, {109, 479, 528}, fixed(H_DG));
  put(t, {{110, 121}, 583}, fixed(H_HSI));
  put(t, {{122, 130}, 529}, fixed(H_VVI));
  put(t, {131, 480, 482, 544}, fixed(H_VOR, {0}));
  put(t, {132, 481, 483, 545}, fixed(H_VOR, {1}));
  put(t, {133, 136, 139, {142, 156}, {550, 552}}, fixed(H_RMI_ADF));
  put(t, {134, 135, 354, 485}, fixed(H_READOUT));
  put(t, {138, {355, 359}, 367, 368, 376, 609, 610}, fixed(H_ANNUNCIATOR, {0}));
  const struct {
    int code;
    PANEL_counter c;
  } lamps[] = {{360, C_ANN_FUEL_PRESS}, {361, C_ANN_OIL_PRESS},   {362, C_ANN_OIL_TEMP},    {363, C_ANN_INVERTER},
               {364, C_ANN_GENERATOR},  {365, C_ANN_CHIP_DETECT}, {366, C_ANN_ENGINE_FIRE}, {386, C_ANN_AUTO_IGNITE}};
  // Each lamp type has its own counter, unlike the annunciators above, which are handed a fixed 0.
  for (const auto& l : lamps) put(t, {l.code}, counted(H_ANNUNCIATOR, 0, l.c));
  put(t, {141}, fixed(H_BARO_PRESSDIG));
}

// Glass displays.
void glass(routes& t)
{
  put(t, {{166, 184}, 445, 451, 452, 484, {586, 588}, 590, 591, 596}, fixed(H_EFIS_ELEMENT));
  put(t, {{185, 187}, 331, 333, {371, 373}}, fixed(H_EFIS_MAP));
  put(t, {188}, fixed(H_ORB_PRIM));
  put(t, {189}, fixed(H_ORB_HORZ));
  put(t, {190}, fixed(H_ORB_VERT));
  put(t, {191, 435, 589}, fixed(H_HITS));
  put(t, {192}, fixed(H_EFIS_MODE));
  // update_ECAM_display tells these apart by ins_type: 195 draws the gyroplane monitor and 194
  // adds the row of page keys.
  put(t, {{193, 195}}, fixed(H_ECAM_DISPLAY));
  // update_ECAM_mode takes its page as ins_type - 206, so these codes must stay consecutive and in
  // page order; 208, for example, selects page 2.
  put(t, {{206, 210}}, fixed(H_ECAM_MODE));
  put(t, {611}, fixed(H_AVIDYNE_PFD));
  put(t, {612}, fixed(H_AVIDYNE_MFD));
}

// Radios: receiver slot w, whether the head tunes a NAV, COM or ADF
// receiver, whether it is a DME head, whether it has a standby frequency.
void radios(routes& t)
{
  put(t, {211, 212}, fixed(H_AUDIOPANEL));
  put(t, {213, 214}, fixed(H_MARKERS));
  // Each row serves two adjacent codes, the second with the last argument set. The row {219, 0, 0,
  // 1, 0} gives code 219 the arguments {0, 0, 1, 0, 0, 0} and code 220 {0, 0, 1, 0, 0, 1}.
  const struct {
    int code, w, nav, com, adf;
  } heads[] = {{215, 0, 1, 0, 0}, {217, 1, 1, 0, 0}, {219, 0, 0, 1, 0}, {221, 1, 0, 1, 0},
               {223, 0, 1, 1, 0}, {225, 1, 1, 1, 0}, {227, 2, 0, 0, 1}, {229, 3, 0, 0, 1}};
  for (const auto& h : heads)
    for (int ff = 0; ff <= 1; ++ff) put(t, {h.code + ff}, fixed(H_NAV_COM_ADF, {h.w, h.nav, h.com, h.adf, 0, ff}));
  put(t, {231, 474}, fixed(H_NAV_COM_ADF, {0, 1, 1, 1, 0, 1}));
  put(t, {235}, fixed(H_NAV_COM_ADF, {5, 0, 0, 0, 1, 0}));
  put(t, {236}, fixed(H_NAV_COM_ADF, {5, 0, 0, 0, 1, 1}));
  // The receiver is not known here, since it depends on the DME switch when the instrument is
  // dispatched. Types 235 and 236 above name slot 5 outright.
  put(t, {237}, with(H_NAV_COM_ADF, A_DME_PAIR, {0, 0, 0, 0, 1, 0}));
  put(t, {238}, with(H_NAV_COM_ADF, A_DME_PAIR, {0, 0, 0, 0, 1, 1}));
  put(t, {454}, with(H_NAV_COM_ADF, A_DME_ALL, {0, 0, 0, 0, 1, 0}));
  put(t, {{232, 234}}, fixed(H_GPS, {0}));
  put(t, {374, 390}, fixed(H_FMS));
  put(t, {{239, 241}, 475}, fixed(H_XPNDR, {0}));
  put(t, {{242, 247}, {251, 273}, {275, 293}, {399, 402}, {441, 444}, {494, 497}, {592, 595}}, fixed(H_OTTO));
}

void supplements(routes& t)
{
  put(t, {329, 330}, fixed(H_GMETER));
  put(t, {332}, fixed(H_STORMSCOPE));
  put(t, {{334, 336}}, fixed(H_RADALT));
  put(t, {337, 397}, fixed(H_TOTENERGY));
  put(t, {338}, fixed(H_SUCTION));
  put(t, {339}, fixed(H_STALL));
  put(t, {340, 341}, fixed(H_CLOCK));
  put(t, {342}, fixed(H_HM_CHRONO));
  put(t, {{343, 346}}, fixed(H_TIMER));
  // call_fuel reads only the pointer p, so no integer arguments are listed.
  put(t, {{347, 350}}, with(H_FUEL, A_FUEL));
  put(t, {{351, 353}}, fixed(H_THERMO));
  put(t, {{380, 385}}, with(H_ROCKET, A_ROCKET, {0, -1}));
  put(t, {{418, 421}, 499}, fixed(H_CABIN_PRESS));
  put(t, {449}, fixed(H_WATER_QUAN));
  put(t, {{546, 549}}, fixed(H_DME_DIG_DISP));
  put(t, {605}, fixed(H_ENGINE_SYNC));
}

// The tables share one array and put overwrites, so if two of them named the same code, the later
// call would win.
routes build_routes()
{
  routes t{};  // every code starts as nothing drawn: blank bezels, consoles, lever ends, head-up elements
  put(t, {0}, fixed(H_TAILNUM));
  switches(t);
  controls(t);
  engine_gauges(t);
  flight_instruments(t);
  glass(t);
  radios(t);
  supplements(t);
  return t;
}

// Built during static initialisation. An initialiser in another source file may run earlier and
// would then find a zeroed table, in which every code reads as H_NONE.
const routes panel_routes = build_routes();

// The default entries: each family's function with its arguments.
void call_none(const PANEL_args&) {}
void call_tailnum(const PANEL_args&) { PANEL_draw_tailnum(); }
void call_dashbool(const PANEL_args& a) { update_dashbool(a.i[0], a.i[1]); }
void call_rhe(const PANEL_args& a) { update_rhe(a.i[0], a.i[1], a.i[2]); }
void call_econs(const PANEL_args& a) { update_econs(a.i[0]); }
void call_trims(const PANEL_args& a) { update_trims(a.i[0], a.i[1]); }
void call_eng_asi(const PANEL_args& a) { update_eng_asi(a.i[0], a.i[1]); }
void call_num_eng(const PANEL_args& a) { update_num_eng(a.i[0]); }
void call_sqr_eng(const PANEL_args& a) { update_sqr_eng(a.i[0]); }
void call_VOR(const PANEL_args& a) { update_VOR(a.i[0]); }
void call_annunciator(const PANEL_args& a) { update_annunciator(a.i[0]); }
// The order is slot, NAV, COM, ADF, DME, standby, and must match the argument lists in radios.
void call_NAV_COM_ADF(const PANEL_args& a) { update_NAV_COM_ADF(a.i[0], a.i[1], a.i[2], a.i[3], a.i[4], a.i[5]); }
void call_GPS(const PANEL_args& a) { update_GPS(a.i[0]); }
void call_XPNDR(const PANEL_args& a) { update_XPNDR(a.i[0]); }
void call_fuel(const PANEL_args& a) { update_fuel(a.p); }
void call_rocket(const PANEL_args& a) { update_rocket(a.i[0], a.i[1], a.f); }
// Wraps a function without parameters in the signature the table needs. Such families get nothing
// from the route, so a handler serving several codes has to look elsewhere for the type, as the
// ECAM ones do with ins_type.
template <void (*F)()>
void call_plain(const PANEL_args&)
{
  F();
}

// Entries start null, so a new family must be assigned here before a route names it, or the
// dispatch would call through a null pointer. Assigning by enumerator keeps this table right if
// the enum is reordered.
std::array<PANEL_handler_fn, H_COUNT> default_handlers()
{
  std::array<PANEL_handler_fn, H_COUNT> h{};
  h[H_NONE] = call_none, h[H_TAILNUM] = call_tailnum, h[H_DASHBOOL] = call_dashbool, h[H_RHE] = call_rhe;
  h[H_ECONS] = call_econs, h[H_FLAPS] = call_plain<update_flaps>, h[H_TRIMS] = call_trims;
  h[H_ENG_ASI] = call_eng_asi, h[H_NUM_ENG] = call_num_eng, h[H_SQR_ENG] = call_sqr_eng;
  h[H_AOA] = call_plain<update_AOA>, h[H_ART_HORIZ] = call_plain<update_art_horiz>;
  h[H_ALTITUDE] = call_plain<update_altitude>, h[H_TURN] = call_plain<update_turn>;
  h[H_NEEDLE] = call_plain<update_needle>, h[H_SLIP] = call_plain<update_slip>;
  h[H_COMPASS] = call_plain<update_compass>, h[H_DG] = call_plain<update_DG>, h[H_HSI] = call_plain<update_HSI>;
  h[H_VVI] = call_plain<update_VVI>, h[H_VOR] = call_VOR, h[H_RMI_ADF] = call_plain<update_RMI_ADF>;
  h[H_READOUT] = call_plain<plot_solid_0_10_vert_readouts>, h[H_ANNUNCIATOR] = call_annunciator;
  h[H_BARO_PRESSDIG] = call_plain<update_baro_pressdig>, h[H_EFIS_ELEMENT] = call_plain<update_EFIS_element>;
  h[H_EFIS_MAP] = call_plain<update_EFIS_map>, h[H_ORB_PRIM] = call_plain<update_orb_prim>;
  h[H_ORB_HORZ] = call_plain<update_orb_horz>, h[H_ORB_VERT] = call_plain<update_orb_vert>;
  h[H_HITS] = call_plain<update_HITS>, h[H_EFIS_MODE] = call_plain<update_EFIS_mode>;
  h[H_ECAM_DISPLAY] = call_plain<update_ECAM_display>, h[H_ECAM_MODE] = call_plain<update_ECAM_mode>;
  h[H_AVIDYNE_PFD] = call_plain<update_avidyne_PFD>, h[H_AVIDYNE_MFD] = call_plain<update_avidyne_MFD>;
  h[H_AUDIOPANEL] = call_plain<update_audiopanel>, h[H_MARKERS] = call_plain<update_markers>;
  h[H_NAV_COM_ADF] = call_NAV_COM_ADF, h[H_GPS] = call_GPS, h[H_FMS] = call_plain<update_FMS>;
  h[H_XPNDR] = call_XPNDR, h[H_OTTO] = call_plain<update_otto>, h[H_GMETER] = call_plain<update_Gmeter>;
  h[H_STORMSCOPE] = call_plain<update_stormscope>, h[H_RADALT] = call_plain<update_radalt>;
  h[H_TOTENERGY] = call_plain<update_totenergy>, h[H_SUCTION] = call_plain<update_suction>;
  h[H_STALL] = call_plain<update_stall>, h[H_CLOCK] = call_plain<update_clock>;
  h[H_HM_CHRONO] = call_plain<update_HM_chrono>, h[H_TIMER] = call_plain<update_timer>, h[H_FUEL] = call_fuel;
  h[H_THERMO] = call_plain<update_thermo>, h[H_ROCKET] = call_rocket;
  h[H_CABIN_PRESS] = call_plain<update_cabin_press>, h[H_WATER_QUAN] = call_plain<update_water_quan>;
  h[H_DME_DIG_DISP] = call_plain<update_dme_dig_disp>, h[H_ENGINE_SYNC] = call_plain<update_engine_sync>;
  return h;
}

}  // namespace

// Code 157 is given no route above, so a code out of range draws nothing. Routing 157 to a handler
// would make every out-of-range code draw that instrument. The reference points into the constant
// table and stays valid.
const PANEL_route& PANEL_route_of(int code) { return panel_routes[code >= 0 && code < INS_TYPES ? code : 157]; }

// Whoever replaces an entry should keep the old pointer to put back, because default_handlers
// cannot be reached from outside this source file.
std::array<PANEL_handler_fn, H_COUNT> PANEL_handlers = default_handlers();

const char* PANEL_handler_name(PANEL_handler h)
{
  // Matched to PANEL_handler by position, so a family inserted in the enum needs its string at the
  // same place. One string too few would still compile and leave the last name null.
  static const char* const names[H_COUNT] = {
      "nothing", "TEXT_plot_string", "update_dashbool", "update_rhe", "update_econs", "update_flaps", "update_trims",
      "update_eng_asi", "update_num_eng", "update_sqr_eng", "update_AOA", "update_art_horiz", "update_altitude",
      "update_turn", "update_needle", "update_slip", "update_compass", "update_DG", "update_HSI", "update_VVI",
      "update_VOR", "update_RMI_ADF", "plot_solid_0_10_vert", "update_annunciator", "update_baro_pressdig",
      "update_EFIS_element", "update_EFIS_map", "update_orb_prim", "update_orb_horz", "update_orb_vert",
      "update_HITS", "update_EFIS_mode", "update_ECAM_display", "update_ECAM_mode", "update_avidyne_PFD",
      "update_avidyne_MFD", "update_audiopanel", "update_markers", "update_NAV_COM_ADF", "update_GPS", "update_FMS",
      "update_XPNDR", "update_otto", "update_Gmeter", "update_stormscope", "update_radalt", "update_totenergy",
      "update_suction", "update_stall", "update_clock", "update_HM_chrono", "update_timer", "update_fuel",
      "update_thermo", "update_rocket", "update_cabin_press", "update_water_quan", "update_dme_dig_disp",
      "update_engine_sync"};
  // H_COUNT and anything above it give "?" and do not index past the array.
  return h < H_COUNT ? names[h] : "?";
}
