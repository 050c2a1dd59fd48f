// The legacy panel's cockpit step: each family that owns state the flight
// reads steps it here, at the first slot of its kind, once a frame.
#include <initializer_list>

#include "HL_TYPES.h"
#include "ol_efis_map.h"
#include "ol_handlers.h"
#include "ol_loop.h"
#include "p_step.h"

namespace {

struct code_range {
  int lo, hi;
};

// The first slot of the legacy panel holding a code in one of the ranges,
// -1 if none.
int first_slot(std::initializer_list<code_range> ranges)
{
  for (int n = 0; n < OLD_LOOP_SLOTS; ++n) {
    const int code = veh[0].ins_type[n];
    for (const code_range& r : ranges)
      if (code >= r.lo && code <= r.hi) return n;
  }
  return -1;
}


void step_at(std::initializer_list<code_range> ranges, void (*step)())
{
  const int n = first_slot(ranges);
  if (n < 0) return;
  const PANEL_at_slot here(n);
  step();
}

// Every slot holding a code in one of the ranges, in slot order.
void each_at(std::initializer_list<code_range> ranges, void (*step)())
{
  for (int n = 0; n < OLD_LOOP_SLOTS; ++n) {
    const int code = veh[0].ins_type[n];
    for (const code_range& r : ranges)
      if (code >= r.lo && code <= r.hi) {
        const PANEL_at_slot here(n);
        step();
        break;
      }
  }
}

// Every knob of the panel keeps its setting in range, slot by slot as the
// drawing once did.
void knobs_in_range()
{
  for (int n = 0; n < OLD_LOOP_SLOTS; ++n) {
    const int code = veh[0].ins_type[n];
    if ((code >= 39 && code <= 46) || code == 375) OLD_rhe_in_range(code);
    else if (code == 131 || code == 482) OLD_rhe_in_range(42);  // the VOR heads' own course knobs
    else if (code == 132 || code == 483) OLD_rhe_in_range(43);
    else if (code >= 94 && code <= 99) OLD_baro_in_range();
    else if (code == 90 || code == 448 || code == 460) OLD_ah_adjust_in_range();
    else if ((code >= 282 && code <= 285) || (code >= 290 && code <= 293)) OLD_otto_knob_in_range(code);
    else if (code == 334) OLD_radalt_bug_in_range();
    else if (code == 418 || code == 419) OLD_cabin_set_in_range(code);
    else OLD_select_step(code);
  }
}

// Each starter key at the engine the loop binds its slot to.
void ignition_keys()
{
  OLD_each_ignition_slot([](int n, int en) {
    const PANEL_at_slot here(n);
    OLD_ignition_step(ins_type, en);
  });
}

// Each throttle lever ties the engines to its own in slot order, as their
// drawings in turn once did; a speed-brake lever holds the request on its
// stops.
void engine_levers()
{
  OLD_each_throttle_slot([](int, int en) { OLD_throttle_tie_step(en); });
  if (first_slot({{56, 57}}) >= 0) OLD_speed_brake_step();
}

// The maps judge the alert in slot order, each as its drawing did; with none
// judging, the alert stays as it was.
void traffic()
{
  for (int n = 0; n < OLD_LOOP_SLOTS; ++n) {
    const int code = veh[0].ins_type[n];
    if (!((code >= 185 && code <= 187) || code == 331 || code == 333 || (code >= 371 && code <= 373))) continue;
    const PANEL_at_slot here(n);
    const int judged = OLD_map_traffic_alert();
    if (judged >= 0) OLD_map_traffic_step(judged);
  }
}

}  // namespace

void OLD_cockpit_step()
{
  knobs_in_range();
  ignition_keys();
  engine_levers();
  // The plan hands a passed leg's next entry to the GPS, which then shows it.
  each_at({{239, 241}, {475, 475}}, OLD_xpndr_step);
  step_at({{374, 374}, {390, 390}}, OLD_fms_step);
  step_at({{232, 234}}, OLD_gps_step);
  step_at({{189, 189}}, OLD_orb_horz_step);
  step_at({{242, 293}, {399, 402}, {441, 444}}, OLD_otto_step);
  step_at({{142, 156}}, OLD_rmi_step);
  step_at({{418, 418}}, OLD_cabin_step);
  step_at({{334, 336}}, OLD_radalt_step);
  step_at({{337, 337}, {397, 397}}, OLD_vario_step);
  traffic();
}
