// The multi-position switches: rotary and vertical selectors, the fire-rate,
// armament and fuel-tank selectors, the map-mode double knob and the
// ignition keys with their starters.
#include <algorithm>
#include <iterator>

#include "HL_TYPES.h"
#include "p_hotspots.h"
#include "p_step.h"
#include "p_switches_local.h"

namespace {

constexpr float KNOB_HALF = 12.0f;
constexpr int KNOB_ROTARY = 0, KNOB_VERTICAL = 1;  // but_scroll kinds: split on the diagonal, or top and bottom

// The step a click gives: +1 on the upper right of the knob's diagonal (the
// upper half of a vertical selector), -1 on the other side, 0 on the line,
// outside or without a click; the turning cursor shown over the knob.
int click_step(int knob, float half)
{
  const float s = but_scroll(knob, 0.0f, 0.0f, half, 1.0f, 0.0f, 0);
  return s > 0.0f ? 1 : s < 0.0f ? -1 : 0;
}

// The position plus the step, held to 0..last. Wide arithmetic, so a stored
// value at the end of int's range cannot overflow.
int stepped(int pos, int step, int last)
{
  return static_cast<int>(std::clamp(static_cast<long long>(pos) + step, 0LL, static_cast<long long>(last)));
}

// Selectors whose position is the setting itself. A click writes it; the
// cockpit step holds it to each selector's range every frame, clicked or
// not (DASH_select_step), so two selectors sharing a setting hold it to
// their own ranges.
struct selector {
  int type;
  int* field;
  int last;
  int knob;
};
const selector SELECTORS[] = {
    {5, &stg.auto_brake_lvl, 5, KNOB_ROTARY},  {6, &stg.feather_mode, 2, KNOB_ROTARY},
    {24, &nav.HSIsel, 1, KNOB_ROTARY},         {25, &nav.HSIsel, 2, KNOB_ROTARY},
    {26, &nav.RMIsel, 1, KNOB_ROTARY},         {27, &nav.RMIsel, 2, KNOB_ROTARY},
    {28, &nav.map_range_sel, 6, KNOB_ROTARY},  {37, &nav.mode_fdir, 2, KNOB_ROTARY},
    {403, &nav.mode_fdir, 2, KNOB_ROTARY},     {369, &nav.EFIS_1_sel, 2, KNOB_VERTICAL},
    {370, &nav.EFIS_2_sel, 2, KNOB_VERTICAL},  {398, &stg.fuel_tank_xfr, 3, KNOB_ROTARY},
    {416, &stg.bleed_air_on, 1, KNOB_ROTARY},  {438, &stg.fire_mode, 3, KNOB_ROTARY},
    {488, &nav.map_mode, 4, KNOB_ROTARY},
};

void run_selector(const selector& s, dash_frame& fr)
{
  if (const int step = click_step(s.knob, KNOB_HALF); step != 0) *s.field = stepped(*s.field, step, s.last);
  fr.val = stepped(*s.field, 0, s.last), fr.val_max = s.last;
  // A two-tank aircraft's transfer selector shows its third position as the
  // strip's last frame.
  if (s.type == 398 && *s.field == 2 && veh[0].num_tanks == 2) fr.val = 3;
}

// Rounds a minute, shown as the positions 0 to 3.
constexpr int FIRE_RATES[4] = {1, 2, 5, 10};

// The selector's position of the rate, held to the four; a rate of no
// position is taken as a position.
int fire_rate_position()
{
  int pos = stg.fire_rate;
  for (int p = 0; p < 4; ++p)
    if (stg.fire_rate == FIRE_RATES[p]) pos = p;
  return stepped(pos, 0, 3);
}

void fire_rate(dash_frame& fr)
{
  int pos = fire_rate_position();
  if (const int step = click_step(KNOB_ROTARY, KNOB_HALF); step != 0) {
    pos = stepped(pos, step, 3);
    stg.fire_rate = FIRE_RATES[pos];
  }
  fr.val = pos, fr.val_max = 3;
}

// Arming flags of an armament selector's positions 1 to 4.
constexpr unsigned char GUN = 1, ROC = 2, MIS = 4, BOM = 8, ALL = GUN | ROC | MIS | BOM;
struct armament {
  int type;
  int last;
  unsigned char arms[4];
};
constexpr armament ARMAMENTS[] = {
    {422, 1, {ALL}},           {423, 2, {GUN, ROC}},      {424, 2, {GUN, MIS}},      {425, 2, {GUN, BOM}},
    {426, 2, {ROC, MIS}},      {427, 2, {ROC, BOM}},      {428, 2, {MIS, BOM}},      {429, 3, {GUN, ROC, MIS}},
    {430, 3, {GUN, ROC, BOM}}, {431, 3, {GUN, MIS, BOM}}, {432, 3, {ROC, MIS, BOM}}, {433, 4, {GUN, ROC, MIS, BOM}},
};

// The position of whichever armament selector was worked last: the
// selectors of an aircraft share it.
int sel = 0;

// The selector at its position arms what that position names.
void arm(const armament& a)
{
  sel = stepped(sel, 0, a.last);
  const unsigned char arms = sel > 0 ? a.arms[sel - 1] : 0;
  stg.gun_armed = arms & GUN ? 1 : 0;
  stg.roc_armed = arms & ROC ? 1 : 0;
  stg.mis_armed = arms & MIS ? 1 : 0;
  stg.bom_armed = arms & BOM ? 1 : 0;
}

void run_armament(const armament& a, dash_frame& fr)
{
  if (const int step = click_step(KNOB_ROTARY, KNOB_HALF); step != 0) {
    sel = stepped(sel, step, a.last);
    arm(a);
  }
  fr.val = stepped(sel, 0, a.last), fr.val_max = a.last;
}

// Fuel tank selectors on stg.fuel_tank_sel: 0 none, 1 to 3 a tank, 4 all.
// Only a click writes the setting.
constexpr int TANKS_ALL = 4;

void fuel_off_all(dash_frame& fr)
{
  int& t = stg.fuel_tank_sel;
  const int step = click_step(KNOB_ROTARY, KNOB_HALF);
  if (step > 0) t = TANKS_ALL;
  if (step < 0) t = 0;
  fr.val = t == TANKS_ALL ? 1 : t, fr.val_max = 1;
}

// Off, left, both, right: the positions in turning order are the settings
// 0, 1, 4, 2.
void fuel_off_left_both_right(dash_frame& fr)
{
  constexpr int order[4] = {0, 1, TANKS_ALL, 2};
  int& t = stg.fuel_tank_sel;
  const int step = click_step(KNOB_ROTARY, KNOB_HALF);
  if (step != 0) {
    const int* at = std::find(std::begin(order), std::end(order), t);
    if (at != std::end(order)) {
      t = order[stepped(static_cast<int>(at - order), step, 3)];
    } else {
      t = stepped(t, step, 3);
    }
  }
  fr.val_max = 3;
  switch (t) {
  case 1: fr.val = 1; break;
  case TANKS_ALL: fr.val = 2; break;
  case 2: fr.val = 3; break;
  default: fr.val = t; break;
  }
}

void fuel_in_order(int last, dash_frame& fr)
{
  int& t = stg.fuel_tank_sel;
  if (const int step = click_step(KNOB_ROTARY, KNOB_HALF); step != 0) t = stepped(t, step, last);
  fr.val = t, fr.val_max = last;
}

// The map-mode selector's two knobs: the inner one flips the HSI
// presentation, the outer one steps the map mode, skipping mode 3.
void map_mode_hsi(dash_frame& fr)
{
  const int cursor_before = mnw.cursor_type;
  mnw.cursor_type = -1;
  int step = static_cast<int>(but_scroll(KNOB_ROTARY, 0.0f, 0.0f, 5.0f, 2.0f, 0.0f, 0));
  const int inner_cursor = mnw.cursor_type;
  if (inner_cursor == -1) mnw.cursor_type = cursor_before;
  if (step == 0) {
    step = click_step(KNOB_ROTARY, 15.0f);
    // Over the inner knob its own cursor shows, not the outer one's.
    if (step == 0 && (inner_cursor == 2 || inner_cursor == 3)) mnw.cursor_type = inner_cursor;
  }
  int& m = nav.map_mode;
  if (step == 1) {
    m = m >= 4 || m < 0 ? 0 : m + 1;
    if (m == 3) m = 4;
  } else if (step == -1) {
    m = m <= 0 || m > 4 ? 4 : m - 1;
    if (m == 3) m = 2;
  } else if (step == 2 || step == -2) {
    nav.map_mode_is_HSI = nav.map_mode_is_HSI ? 0 : 1;
  }
  fr.val = m, fr.val_max = 3;  // mode 4 shows the last frame
}

// The key of engine en at a position: held to off, right, left and both; a
// turbine's key has only off and on, so a step from either end goes to the
// other.
int key_position(int key, int en)
{
  const int k = stepped(key, 0, 3);
  const int engine = veh[0].engn_type[en];
  if (engine == 0 || engine == 1) return k;
  return k == 1 ? 3 : k == 2 ? 0 : k;
}

// The ignition key of engine en: off, right, left, both, and the starter
// beyond. A click turns it a position; held past the repeat delay it runs
// the starter. The cockpit step holds the key to its positions
// (DASH_ignition_step); the drawing shows the position it holds.
void ignition_key(int en, dash_frame& fr)
{
  int* key = DASH_engine_entry(flt[0].CONT_ignition, en);
  float* start = DASH_engine_entry(stg.start_time, en);
  if (!key || !start) return;
  const int step = mnw.delay_dragging ? 0 : click_step(KNOB_ROTARY, KNOB_HALF);
  if (mnw.delay_dragging && but_mouse_region(-KNOB_HALF, -KNOB_HALF, KNOB_HALF, KNOB_HALF, 1))
    *start = mnw.totl_time + 2.0f * mnw.prd_FM;
  if (step != 0) *key = key_position(stepped(*key, step, 3), en);
  fr.val = key_position(*key, en) + (*start >= mnw.totl_time ? 1 : 0), fr.val_max = 4;
}

}  // namespace

bool DASH_selector(int type, int en, dash_frame& fr)
{
  for (const selector& s : SELECTORS)
    if (s.type == type) {
      run_selector(s, fr);
      return true;
    }
  for (const armament& a : ARMAMENTS)
    if (a.type == type) {
      run_armament(a, fr);
      return true;
    }
  switch (type) {
  case 439: fire_rate(fr); return true;
  case 38: fuel_off_all(fr); return true;
  case 394: fuel_off_left_both_right(fr); return true;
  case 393: fuel_in_order(2, fr); return true;
  case 395: fuel_in_order(3, fr); return true;
  case 396: fuel_in_order(4, fr); return true;
  case 415: map_mode_hsi(fr); return true;
  case 34: case 35: ignition_key(en, fr); return true;
  default: return false;
  }
}

void DASH_select_step(int type)
{
  for (const selector& s : SELECTORS)
    if (s.type == type) *s.field = stepped(*s.field, 0, s.last);
  for (const armament& a : ARMAMENTS)
    if (a.type == type) arm(a);
  if (type == 439) stg.fire_rate = FIRE_RATES[fire_rate_position()];
}

void DASH_ignition_step(int type, int en)
{
  if (type != 34 && type != 35) return;
  if (int* key = DASH_engine_entry(flt[0].CONT_ignition, en)) *key = key_position(*key, en);
}
