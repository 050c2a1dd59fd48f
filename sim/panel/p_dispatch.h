// The panel's vocabulary: which handler each instrument type code 0..612
// goes to and what it hands the handler, and the per-pass counters that bind
// the n-th instrument of a kind to the n-th engine or gear leg.
#pragma once
#include <array>

// Handlers, one per instrument family (p_handlers.h); H_NONE draws nothing.
enum PANEL_handler : unsigned char {
  H_NONE, H_TAILNUM, H_DASHBOOL, H_RHE, H_ECONS, H_FLAPS, H_TRIMS, H_ENG_ASI, H_NUM_ENG, H_SQR_ENG, H_AOA,
  H_ART_HORIZ, H_ALTITUDE, H_TURN, H_NEEDLE, H_SLIP, H_COMPASS, H_DG, H_HSI, H_VVI, H_VOR, H_RMI_ADF, H_READOUT,
  H_ANNUNCIATOR, H_BARO_PRESSDIG, H_EFIS_ELEMENT, H_EFIS_MAP, H_ORB_PRIM, H_ORB_HORZ, H_ORB_VERT, H_HITS,
  H_EFIS_MODE, H_ECAM_DISPLAY, H_ECAM_MODE, H_AVIDYNE_PFD, H_AVIDYNE_MFD, H_AUDIOPANEL, H_MARKERS, H_NAV_COM_ADF,
  H_GPS, H_FMS, H_XPNDR, H_OTTO, H_GMETER, H_STORMSCOPE, H_RADALT, H_TOTENERGY, H_SUCTION, H_STALL, H_CLOCK,
  H_HM_CHRONO, H_TIMER, H_FUEL, H_THERMO, H_ROCKET, H_CABIN_PRESS, H_WATER_QUAN, H_DME_DIG_DISP, H_ENGINE_SYNC,
  H_COUNT
};

// Plain counters: the value is handed on, then advanced and wrapped into the
// aircraft's engines (eight when it has none).
enum PANEL_counter : unsigned char {
  C_THRO, C_PROP, C_MIXT, C_HEAT, C_COWL, C_GENERATOR, C_INVERTER, C_FUEL_PUMP, C_IGNITION, C_IGNITER, C_FADEC, C_IDLE,
  C_SHOWVOLT, C_MIN_EGT, C_MIN_CHT, C_MIN_OIL_QUAN, C_MIN_OIL_PRESS, C_MIN_OIL_TEMP, C_MIN_BATT_AMPS, C_MIN_GEN_AMPS,
  C_MIN_BATT_VOLT, C_ANN_FUEL_PRESS, C_ANN_OIL_PRESS, C_ANN_OIL_TEMP, C_ANN_INVERTER, C_ANN_GENERATOR,
  C_ANN_CHIP_DETECT, C_ANN_ENGINE_FIRE, C_ANN_AUTO_IGNITE, C_GEAR, C_COUNT
};

// Engine-kind counters for get_next_eng, -1 at the start of a pass.
enum PANEL_eng_counter : unsigned char {
  E_PRP, E_ENG, E_N1, E_N2, E_MPR, E_EPR, E_TRQ, E_FF, E_ITT, E_EGT, E_CHT, E_OILP, E_OILT, E_MENG_EGT, E_MENG_CHT,
  E_NUM_PRP, E_NUM_ENG, E_NUM_N1, E_NUM_N2, E_NUM_MPR, E_NUM_EPR, E_NUM_TRQ, E_NUM_FF, E_NUM_ITT, E_NUM_EGT,
  E_NUM_CHT, E_COUNT
};

// How a route forms the handler's arguments beyond its fixed ones.
enum PANEL_arg_kind : unsigned char {
  A_FIXED,     // arg[] as they stand
  A_COUNTER,   // arg[at] is plain counter ctr (the gear lights' counter runs over 67..72)
  A_ENGINE,    // arg[at] is get_next_eng of engine counter ctr
  A_ENGINE2,   // two calls: get_next_eng of ctr with side 0, then of ctr2 with side 1
  A_TRIM,      // -1 and whether the button is held past the repeat delay
  A_FUEL,      // the address of the pass's fuel counter
  A_ROCKET,    // 0, -1 and twice the frame period
  A_DME_PAIR,  // the DME head's receiver: the NAV receiver the DME switch selects
  A_DME_ALL,   // its own frequency (5) in the DME switch's mode 1, else as A_DME_PAIR
};

struct PANEL_route {
  PANEL_handler handler = H_NONE;
  PANEL_arg_kind kind = A_FIXED;
  unsigned char at = 0;   // which argument the counter fills
  unsigned char ctr = 0;  // counter (plain or engine, by kind)
  unsigned char ctr2 = 0;
  int arg[6] = {};
};

// The route of type code code (0..612).
const PANEL_route& PANEL_route_of(int code);

// The arguments a handler receives in one call.
struct PANEL_args {
  int i[6] = {};
  float f = 0.0f;
  int* p = nullptr;
};
using PANEL_handler_fn = void (*)(const PANEL_args&);
// The handler called for each family; each entry calls the family's function
// with its arguments. Tests put recorders in their place.
extern std::array<PANEL_handler_fn, H_COUNT> PANEL_handlers;
// The name of a family's function, for messages and tests.
const char* PANEL_handler_name(PANEL_handler h);
