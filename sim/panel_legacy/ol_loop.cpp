#include "ol_loop.h"

#include <algorithm>
#include <initializer_list>

#include "HL_TYPES.h"
#include "SCN_trace.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_update.h"

namespace {

// The ECAM style codes the loop routes as one range.
constexpr int ECAM_rcplin = 193, ECAM_custom = 205;
constexpr int GEAR_FIRST = 67, GEAR_LAST = 72;  // the landing-gear entries of the part arrays

bool in(int code, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), code) != list.end(); }
bool between(int code, int lo, int hi) { return code >= lo && code <= hi; }

// Plain counters: handed on, then moved to the next engine, cyclic over the
// aircraft's engines. An aircraft without engines counts its first eight
// instruments of a kind 0..7 and wraps there, so no index past the eight
// engine entries is handed on.
enum plain_counter {
  C_FADEC, C_GENERATOR, C_INVERTER, C_FUEL_PUMP, C_IGNITION, C_IGNITER, C_IDLE, C_SHOWVOLT, C_THRO, C_PROP, C_MIXT,
  C_HEAT, C_COWL, C_EGT, C_OIL_QUAN, C_OIL_PRESS, C_OIL_TEMP, C_BATT_AMPS, C_BATT_VOLT, C_ANN_FUEL_PRESS,
  C_ANN_OIL_PRESS, C_ANN_OIL_TEMP, C_ANN_INVERTER, C_ANN_GENERATOR, C_ANN_CHIP_DETECT, C_ANN_ENGINE_FIRE,
  C_ANN_AUTO_IGNITE, C_PLAIN_COUNT
};
// Engine-by-kind counters, moved by get_next_eng before use.
enum kind_counter {
  K_PRP, K_ENG, K_N1, K_MPR, K_EPR, K_TRQ, K_FF, K_ITT, D_PRP, D_ENG, D_N1, D_MPR, D_EPR, D_TRQ, D_FF, D_ITT, K_COUNT
};

struct loop_counters {
  int plain[C_PLAIN_COUNT] = {};
  int kind[K_COUNT];
  int gear = GEAR_FIRST;
  int hits = 0;
  int fuel = 0;
  loop_counters() { std::fill(std::begin(kind), std::end(kind), -1); }

  int take(plain_counter c)
  {
    const int v = plain[c];
    const int n = std::clamp(veh[0].num_engines, 0, ACF_ENGINES);
    plain[c] = (v + 1) % (n > 0 ? n : ACF_ENGINES);
    return v;
  }
  int take_gear()
  {
    const int v = gear;
    gear = gear >= GEAR_LAST ? GEAR_FIRST : gear + 1;
    return v;
  }
  int take_hits()
  {
    const int v = hits;
    hits = 1 - hits;
    return v;
  }
  int by_kind(kind_counter c) { return get_next_eng(&kind[c]); }
};

// Open while the slots in a row have all drawn through the kit alone: their
// quads go out as one draw.
bool run_open = false;

void run_for(OLD_handler h)
{
  if (OLD_handler_kit_only(h) == run_open) return;
  run_open = !run_open;
  if (run_open) OLD_run_open();
  else OLD_run_close();
}

void call(OLD_handler h, OLD_args a = {})
{
  run_for(h);
  OLD_handlers[h](a);
}
OLD_args ints(std::initializer_list<int> v)
{
  OLD_args a;
  int k = 0;
  for (int x : v) a.i[k++] = x;
  return a;
}

void eng_asi(kind_counter c, loop_counters& k)
{
  OLD_args a = ints({ins_type, 0, 0, k.by_kind(c), 0});
  call(OLD_H_ENG_ASI, a);
}

void dispatch(int code, loop_counters& k)
{
  if (code == 0) return call(OLD_H_TAILNUM);
  if (between(code, 1, 8) || between(code, 10, 21) || between(code, 24, 30) || between(code, 37, 38) ||
      between(code, 369, 370) || between(code, 387, 389) || between(code, 393, 396) || code == 398 || code == 403 ||
      between(code, 414, 417) || between(code, 422, 433) || code == 436 || between(code, 438, 439) || code == 446 ||
      code == 450 || between(code, 455, 457) || code == 459 || between(code, 466, 473))
    return call(OLD_H_DASHBOOL, ints({-1, 0}));
  if (code == 9) return call(OLD_H_DASHBOOL, ints({-1, k.take(C_FADEC)}));
  if (between(code, 22, 23)) return call(OLD_H_DASHBOOL, ints({-1, k.take_gear()}));
  if (code == 31) return call(OLD_H_DASHBOOL, ints({-1, k.take(C_GENERATOR)}));
  if (code == 32) return call(OLD_H_DASHBOOL, ints({-1, k.take(C_INVERTER)}));
  if (code == 33) return call(OLD_H_DASHBOOL, ints({-1, k.take(C_FUEL_PUMP)}));
  if (between(code, 34, 35)) return call(OLD_H_DASHBOOL, ints({-1, k.take(C_IGNITION)}));
  if (code == 36) return call(OLD_H_STARTER, ints({k.take(C_IGNITION)}));
  if (code == 411) return call(OLD_H_DASHBOOL, ints({-1, k.take(C_IDLE)}));
  if (code == 413) return call(OLD_H_DASHBOOL, ints({-1, k.take(C_SHOWVOLT)}));
  if (code == 447) return call(OLD_H_DASHBOOL, ints({-1, k.take(C_IGNITER)}));
  if (between(code, 39, 46) || code == 375) return call(OLD_H_RHE);
  if (between(code, 47, 55) || between(code, 56, 61) || code == 458) {
    OLD_args a;
    a.f = code == 55 ? 49.0f : 76.0f;
    if (code <= 48) a.i[0] = k.take(C_THRO);
    else if (code <= 50) a.i[0] = k.take(C_PROP);
    else if (code <= 52) a.i[0] = k.take(C_MIXT);
    else if (code <= 54) a.i[0] = k.take(C_HEAT);
    else if (code == 55) a.i[0] = k.take(C_COWL);
    return call(OLD_H_ECONS, a);
  }
  if (between(code, 62, 65) || code == 453) return call(OLD_H_FLAPS);
  if (between(code, 66, 73)) return call(OLD_H_TRIMS, ints({-1, mnw.delay_dragging}));
  if (between(code, 74, 88)) return call(OLD_H_AIRSPEED);
  if (in(code, {89, 378, 437})) return call(OLD_H_AOA);
  if (between(code, 90, 93) || code == 448 || code == 460) return call(OLD_H_ARTHORIZ);
  if (between(code, 94, 100)) return call(OLD_H_ALTITUDE);
  if (code == 101) return call(OLD_H_TURN);
  if (code == 102) return call(OLD_H_HDG_NEEDLE);
  if (between(code, 103, 105)) return call(OLD_H_SLIP);
  if (between(code, 106, 108)) return call(OLD_H_COMPASS);
  if (between(code, 109, 121) || code == 479) return call(OLD_H_DG_HSI);
  if (between(code, 122, 130) || code == 440) return call(OLD_H_VVI);
  if (in(code, {131, 480, 482})) return call(OLD_H_VOR_GS, ints({0}));
  if (in(code, {132, 481, 483})) return call(OLD_H_VOR_GS, ints({1}));
  if (between(code, 133, 156)) return call(OLD_H_RMI_ADF);
  if (between(code, 166, 184) || in(code, {451, 452, 484})) return call(OLD_H_EFIS_ELEMENT);
  if (between(code, 185, 187) || in(code, {331, 333, 371, 372, 373})) return call(OLD_H_EFIS_MAP);
  if (code == 188) return call(OLD_H_ORB_PRIM);
  if (code == 189) return call(OLD_H_ORB_HORZ);
  if (code == 190) return call(OLD_H_ORB_VERT);
  if (code == 191) return call(OLD_H_HITS, ints({k.take_hits()}));
  if (code == 435) return call(OLD_H_HITS, ints({0}));
  if (code == 192) return call(OLD_H_EFIS_MODE);
  if (between(code, ECAM_rcplin, ECAM_custom)) return call(OLD_H_ECAM_DISPLAY);
  if (between(code, 206, 210)) return call(OLD_H_ECAM_MODE);
  if (between(code, 211, 212)) return call(OLD_H_AUDIOPANEL);
  if (between(code, 213, 214)) return call(OLD_H_MARKERS);
  if (between(code, 215, 230)) {
    // Heads come in pairs; the second of a pair has the flip-flop standby.
    static constexpr int pair[8][4] = {{0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 1, 0},
                                       {0, 1, 1, 0}, {1, 1, 1, 0}, {2, 0, 0, 1}, {3, 0, 0, 1}};
    const int* r = pair[(code - 215) / 2];
    return call(OLD_H_NAVCOMADF, ints({r[0], r[1], r[2], r[3], (code - 215) % 2}));
  }
  if (code == 231 || code == 474) return call(OLD_H_NAVCOMADF, ints({0, 1, 1, 1, 1}));
  if (between(code, 232, 234)) return call(OLD_H_GPS, ints({0}));
  if (between(code, 235, 238) || code == 454) return call(OLD_H_DME);
  if (between(code, 239, 241) || code == 475) return call(OLD_H_XPNDR, ints({0}));
  if (between(code, 242, 293) || between(code, 399, 402) || between(code, 441, 444)) return call(OLD_H_OTTO);
  if (in(code, {294, 301, 308, 315})) return eng_asi(K_PRP, k);
  if (in(code, {295, 302, 309, 316})) return eng_asi(K_N1, k);
  if (in(code, {296, 303, 317})) return eng_asi(K_MPR, k);
  if (in(code, {297, 304, 311, 318})) return eng_asi(K_EPR, k);
  if (in(code, {298, 305, 312, 319})) return eng_asi(K_TRQ, k);
  if (in(code, {299, 306, 313, 320})) return eng_asi(K_FF, k);
  if (in(code, {300, 307, 314, 321})) return eng_asi(K_ITT, k);
  if (between(code, 461, 464)) return eng_asi(K_ENG, k);
  if (between(code, 322, 323)) return call(OLD_H_ENG_ASI, ints({code, 0, 0, 0, 0}));
  if (between(code, 324, 328) || code == 412) {
    static constexpr plain_counter which[] = {C_EGT, C_OIL_QUAN, C_OIL_PRESS, C_OIL_TEMP, C_BATT_AMPS};
    return call(OLD_H_MINI_ENG, ints({k.take(code == 412 ? C_BATT_VOLT : which[code - 324])}));
  }
  if (between(code, 404, 410) || code == 465) {
    static constexpr kind_counter which[] = {D_PRP, D_N1, D_MPR, D_EPR, D_TRQ, D_FF, D_ITT};
    return call(OLD_H_MINI_ENG, ints({k.by_kind(code == 465 ? D_ENG : which[code - 404])}));
  }
  if (code == 329) return call(OLD_H_GMETER);
  if (code == 330) return call(OLD_H_GMETER_LIN);
  if (code == 332) return call(OLD_H_STORMSCOPE);
  if (between(code, 334, 336)) return call(OLD_H_RADALT);
  if (code == 337 || code == 397) return call(OLD_H_TOTENERGY);
  if (code == 338) return call(OLD_H_SUCTION);
  if (code == 339) return call(OLD_H_STALL);
  if (between(code, 340, 342)) return call(OLD_H_CLOCK);
  if (between(code, 343, 346)) return call(OLD_H_TIMER);
  if (between(code, 347, 350)) {
    OLD_args a;
    a.p = &k.fuel;
    return call(OLD_H_FUEL, a);
  }
  if (between(code, 351, 353)) return call(OLD_H_THERMO);
  if (code == 354) return call(OLD_H_HOUR_METER);
  if (between(code, 355, 359) || code == 367 || code == 376) return call(OLD_H_ANNUNCIATOR, ints({0}));
  if (code == 368) return call(OLD_H_ANNUNCIATOR, ints({-1}));
  if (between(code, 360, 366) || code == 386) {
    static constexpr plain_counter which[] = {C_ANN_FUEL_PRESS, C_ANN_OIL_PRESS,   C_ANN_OIL_TEMP,   C_ANN_INVERTER,
                                              C_ANN_GENERATOR,  C_ANN_CHIP_DETECT, C_ANN_ENGINE_FIRE};
    return call(OLD_H_ANNUNCIATOR, ints({k.take(code == 386 ? C_ANN_AUTO_IGNITE : which[code - 360])}));
  }
  if (code == 374 || code == 390) return call(OLD_H_FMS);
  if (code == 377) return call(OLD_H_MUTE_MARKER);
  if (code == 379) return call(OLD_H_MUTE_GEAR);
  if (between(code, 380, 385)) {
    OLD_args a = ints({0, -1});
    a.f = 2.0f * mnw.prd_FM;
    return call(OLD_H_ROCKET, a);
  }
  if (between(code, 418, 421)) return call(OLD_H_CABIN_PRESS);
  if (code == 445) return call(OLD_H_TREND);
  if (code == 449) return call(OLD_H_WATER_QUAN);
  if (code == 476) return call(OLD_H_KNOTS_MACH, ints({0}));
  if (code == 477) return call(OLD_H_PLANET);
  if (code == 478) return call(OLD_H_HEADING_BUG);
  // 157-165, 310, 391, 392, 434 and 485 up: nothing is drawn or operated.
}

}  // namespace

void OLD_each_ignition_slot(void (*f)(int slot, int en))
{
  loop_counters counters;
  for (int n = 0; n < OLD_LOOP_SLOTS; ++n)
    if (between(veh[0].ins_type[n], 34, 36)) f(n, counters.take(C_IGNITION));
}

void OLD_each_throttle_slot(void (*f)(int slot, int en))
{
  loop_counters counters;
  for (int n = 0; n < OLD_LOOP_SLOTS; ++n)
    if (between(veh[0].ins_type[n], 47, 48)) f(n, counters.take(C_THRO));
}

void OLD_ins_loop()
{
  scn_step("legacy panel");
  loop_counters counters;
  const veh_struct& v = veh[0];
  for (int n = 0; n < OLD_LOOP_SLOTS; ++n) {
    const int code = v.ins_type[n];
    if (code == -1) continue;
    ins_index = n;
    ins_type = code;
    ins_size = v.ins_size[n];
    const float keep_x = mnw.win_x, keep_y = mnw.win_y;
    mnw.win_x += v.ins_x[n];
    mnw.win_y += v.ins_y[n] - mnw.look_up;
    dispatch(code, counters);
    mnw.win_x = keep_x, mnw.win_y = keep_y;
  }
  run_for(OLD_H_NONE);
  ins_size = 1.0f;
}
