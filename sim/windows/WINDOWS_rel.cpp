// The failures window. Positions are design units from the window's
// lower-left corner; row r of a tab lies 40 units below row r - 1.
#include "WINDOWS_rel.h"

#include <algorithm>
#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "SIM_MAIN_fail.h"
#include "SIM_MAIN_records.h"

namespace {

constexpr int WITH_TITLE_BAR = 1, FILL_TITLE_BAR = 1;
constexpr float COL_1 = 160, COL_2 = 480, COL_3 = 800;
constexpr float ROW_TOP = 90, ROW_DY = 40;
constexpr float VALUE_DX = 85;  // the value field right of the mode list
constexpr int VALUE_DIGITS = 5;
constexpr float VALUE_MAX = 99999;
constexpr float REPAIR_X = 918, REPAIR_DY = 35;

constexpr int TEXT_TABS[REL_TABS] = {544, 976, 977, 893, 894, 895};
constexpr int TEXT_MODES = 93;      // the mode list, one item per mode 0 to 6
constexpr int TEXT_UNIT_FIRST = 89;  // units of modes 1 to 4: minutes, minutes, knots, feet
constexpr int TEXT_MTBF = 190;
constexpr int TEXT_REPAIR_ALL = 283;
constexpr int MTBF_DIGITS = 5;

constexpr int GEAR_PART_FIRST = 67, GEAR_PART_LAST = 72;

// A run of consecutive slots in one column; engine runs are cut to the
// aircraft's engine count.
struct rel_run {
  int tab;
  int first, last;
  float x;
  int row_base;   // row = slot - row_base
  int text_base;  // text = text_base + slot, or one text for every slot
  bool one_text;
  bool engines;
  const char* literal;
};

constexpr int ENG = 8;  // slots in an engine group, one per possible engine
const rel_run RUNS[] = {
    {1, 0, 8, COL_1, 0, 292, false, false, nullptr},
    {1, 9, 16, COL_2, 9, 971, false, false, nullptr},
    {2, 17, 31, COL_1, 17, 284, false, false, nullptr},
    {2, 32, 41, COL_2, 32, 284, false, false, nullptr},
    {2, 42, 49, COL_3, 42, 284, false, false, nullptr},
    {2, 50, 50, COL_3, 42, 0, true, false, "inverter #1"},
    {2, 51, 51, COL_3, 42, 0, true, false, "inverter #2"},
    {2, 52, 52, COL_3, 42, 0, true, false, "pitot-tube blockage"},
    {2, 53, 53, COL_3, 42, 0, true, false, "static-port blockage"},
    {3, 54, 54 + ENG - 1, COL_1, 54, 334, true, true, nullptr},
    {3, 62, 62 + ENG - 1, COL_1, 54, 335, true, true, nullptr},
    {3, 70, 70 + ENG - 1, COL_2, 70, 584, true, true, nullptr},
    {3, 78, 78 + ENG - 1, COL_2, 70, 338, true, true, nullptr},
    {4, 102, 102 + ENG - 1, COL_1, 102, 336, true, true, nullptr},
    {4, 110, 110 + ENG - 1, COL_1, 102, 337, true, true, nullptr},
    {4, 118, 118 + ENG - 1, COL_2, 118, 520, true, true, nullptr},
    {4, 126, 126 + ENG - 1, COL_2, 118, 523, true, true, nullptr},
    {5, 134, 145, COL_1, 134, 694, false, false, nullptr},
    {5, 146, 153, COL_2, 146, 694, false, false, nullptr},
    {5, 154, 169, COL_3, 154, 694, false, false, nullptr},
};

// The value field's unit text and the lowest value a newly chosen mode
// starts from; false for modes without a value.
bool mode_value(int mode, int* unit_text, float* lower)
{
  const flt_struct& f = flt[0];
  switch (mode) {
    case FAIL_MODE_OWN:
    case FAIL_MODE_TIMER: *lower = 1.0f; break;
    case FAIL_MODE_SPEED: *lower = f.v_ind_kts + 10.0f; break;
    case FAIL_MODE_ALT: *lower = static_cast<float>(f.dob_ele) * con.mtrstoft + 100.0f; break;
    default: return false;
  }
  *unit_text = TEXT_UNIT_FIRST + mode - 1;
  return true;
}

void repair_all()
{
  flt_struct& f = flt[0];
  for (int i = 0; i < FLT_FAIL_SLOTS; ++i) f.fail_stat[i] = FAIL_MODE_MTBF;
  f.over_vne = f.over_vle = f.over_vfe = 0;
}

}  // namespace

int REL_tab_rows(int tab, int num_engines, rel_row rows[REL_ROWS_MAX])
{
  int n = 0;
  for (const rel_run& r : RUNS) {
    if (r.tab != tab) continue;
    const int last = r.engines ? std::min(r.last, r.first + std::max(num_engines, 0) - 1) : r.last;
    for (int s = r.first; s <= last && n < REL_ROWS_MAX; ++s)
      rows[n++] = {s, r.x, s - r.row_base, r.literal ? 0 : r.one_text ? r.text_base : r.text_base + s, r.literal};
  }
  return n;
}

void util_set_fail_sit(int c, float x, float y, const std::string& label1)
{
  flt_struct& f = flt[0];
  int mode = f.fail_stat[c];
  // Only a choice made in the list is stored: a list text that lacks some
  // modes must not turn the slot's mode into one it can show.
  const int chosen = BTN_textlist(x, y, &mode, stl.text[TEXT_MODES], label1);
  if (chosen) f.fail_stat[c] = static_cast<char>(mode);
  else mode = f.fail_stat[c];

  int unit_text = 0;
  float lower = 0.0f;
  if (!mode_value(mode, &unit_text, &lower)) return;
  BTN_flt_range(x + VALUE_DX, y, &f.fail_tm_v[c], VALUE_DIGITS, 0, chosen ? lower : 0.0f, VALUE_MAX,
                stl.text[unit_text]);
}

void manage_rel()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_TITLE_BAR);
  std::string tabs[REL_TABS];
  for (int t = 0; t < REL_TABS; ++t) tabs[t] = stl.text[TEXT_TABS[t]];
  BTN_tab_row(0, &stg.relW_tab, tabs, REL_TABS);

  if (stg.relW_tab == 0)
    BTN_flt(mnw.win_dx / 2 - 100.0f, mnw.win_dy / 2, &rel.real_MTBF_hours, MTBF_DIGITS, 0, 0, stl.text[TEXT_MTBF]);

  // Shown pressed while the mouse holds it down.
  const std::string& repair = stl.text[TEXT_REPAIR_ALL];
  const float repair_y = mnw.win_dy - REPAIR_DY;
  const int held = mnw.now_dragging &&
                   BTN_box_holds(BTN_action_box(REPAIR_X, repair_y, str_dx(repair) + 21.0f), mnw.mx, mnw.my);
  if (BTN_action(REPAIR_X, repair_y, held, 0, repair)) repair_all();

  rel_row rows[REL_ROWS_MAX];
  const int n = REL_tab_rows(stg.relW_tab, veh[0].num_engines, rows);
  for (int k = 0; k < n; ++k) {
    const rel_row& r = rows[k];
    util_set_fail_sit(r.slot, r.x, mnw.win_dy - ROW_TOP - ROW_DY * static_cast<float>(r.row),
                      r.literal ? std::string(r.literal) : stl.text[r.text]);
  }

  // The tyres' drag distances start again from rest when the flight goes on.
  for (int p = GEAR_PART_FIRST; p <= GEAR_PART_LAST; ++p) flt[0].tire_drag_dis[p] = 0.0f;
}
