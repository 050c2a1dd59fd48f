// The radio menu over the outside view: the request lines the user can send,
// and the lists of airports and approach aids the place-naming requests pick
// from. Drawing computes which lines are shown; acting uses that state.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "2_plot_frame_seams.h"
#include "DO_ATC.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_windows.h"
#include "SCN_trace.h"
#include "SIM_MAIN_records.h"
#include "WINDOWS_pln.h"

namespace {

// Turns the mouse position into a selected row and column, then draws the current menu level or
// acts on the selection. Level 0 is the list of request lines; some of them only raise
// atc.menu_level, so the next call shows a list of airports or navaids instead. Picking an entry
// there passes its index to get_ATIS or its name to controller_respond. Level, selection and the
// open flag live in atc and last from call to call, while stat holds the lines as last drawn, so a
// drawing must come before a click on level 0.
constexpr int LINES = 30;
constexpr int COLUMNS = 6;
constexpr int COLOUR_LIT = 69;
constexpr int COLOUR_TEXT = 40;
constexpr float X1_TEXT = 5.0f;
constexpr int ATC_SIZE_X = 170;
constexpr int ATC_SIZE_Y = 10;
constexpr int NAME_CUT = ATC_SIZE_X / 6 - 1;  // 27 characters
constexpr int NAME_CUT_PAR = 8;

// The state of each request line: 0 hidden, 1 shown, 2 shown lit.
int stat[LINES] = {};
float y2_text = 0.0f;
bool y2_set = false;
float omx = 0.0f;
float omy = 0.0f;

// The registration may fill its field without an end mark, so the length is bounded by the field.
std::string tail() { return std::string(veh[0].tailnum, strnlen(veh[0].tailnum, sizeof veh[0].tailnum)); }

bool apt_ok(int a) { return a >= 0 && static_cast<size_t>(a) < vec_apt.size(); }

// Gives an empty name when the index is out of range, so the request texts can be built without a
// test of their own.
std::string here_name() { return apt_ok(msc.loc_apt_wrl) ? vec_apt[msc.loc_apt_wrl].apt_name : std::string(); }
// No valid airport counts as no tower, which hides the taxi and take-off lines.
bool here_tower() { return apt_ok(msc.loc_apt_wrl) && vec_apt[msc.loc_apt_wrl].atc_twr; }
std::string dest_name() { return apt_ok(atc.plan_apt_wrl) ? vec_apt[atc.plan_apt_wrl].apt_name : std::string(); }

std::string check_in_text()
{
  const std::string t = tail();
  switch (atc.plan_phase) {
    case 4: return here_name() + " departure " + t + " with you.";
    case 5: return "Center, " + t + " with you.";
    case 6: return dest_name() + " approach " + t + " with you inbound.";
    case 7: return dest_name() + " tower " + t + " with you inbound.";
    case 9: return dest_name() + " ground " + t + " clear active.";
    default: return t + " with you.";
  }
}

// The line numbers here, in line_text and in act_line's table must agree; moving a request means
// changing all three.
void compute_stat()
{
  const bool on_file = fpl.onfile != 0;
  const bool ground = flt[0].onground_all != 0;
  const bool taxi = ground && here_tower();
  const bool taxi_lit = on_file && atc.plan_phase == 3;
  // Lines not set below stay hidden, and these gaps (4, 9, 17, 22) separate the groups on the
  // screen.
  std::fill(stat, stat + LINES, 0);
  stat[0] = on_file ? 0 : 2;
  stat[1] = on_file ? 1 : 0;
  stat[2] = stat[3] = 1;
  stat[5] = (on_file && !fpl.activated) ? 2 : 0;
  stat[6] = (on_file && fpl.activated) ? 1 : 0;
  stat[7] = atc.waiting_new_frq ? (on_file ? 2 : 1) : 0;
  stat[8] = stl.verbal_string.empty() ? 0 : 1;
  stat[10] = stat[11] = taxi ? (taxi_lit ? 2 : 1) : 0;
  for (int l = 12; l <= 16; ++l) stat[l] = ground ? 0 : 1;
  stat[18] = stat[19] = 1;
  stat[20] = stat[21] = ground ? 0 : 1;
  for (int l = 23; l <= 27; ++l) stat[l] = 1;
}

std::string line_text(int line)
{
  const std::string t = tail();
  switch (line) {
    case 0: return "File flight plan";
    case 1: return "Amend flight plan";
    case 2: return "Get ATIS...";
    case 3: return "Get AWOS...";
    case 5: return t + " would like to pick up my flight plan.";
    case 6: return t + " would like to close my flight plan.";
    case 7: return check_in_text();
    case 8: return t + " say again please.";
    case 10: return t + " request taxi to active " + here_name();
    case 11: return t + " request take off " + here_name();
    case 12: return t + " request vectors...";
    case 13: return t + " request landing...";
    case 14: return t + " request I L S...";
    case 15: return t + " request localizer...";
    case 16: return t + " request precision approach radar approach...";
    case 18: return t + " Wind check please!";
    case 19: return t + " Altimeter setting please!";
    case 20: return t + " Going missed approach.";
    case 21: return t + " DECLARING AN EMERGENCY, REQUEST VECTORS NEAREST FIELD!";
    case 23: return t + " request vectors to carrier!";
    case 24: return t + " request vectors to frigate!";
    case 25: return t + " request vectors to tanker!";
    case 26: return t + " request you bring the lites up please!";
    case 27: return t + " request you bring the lites down please!";
    default: return std::string();
  }
}

// The window edits a plan of its own, begun from the plan on file or, for a
// new one, from the user's airport.
void open_plan_window()
{
  atc.menu_up = 0;
  PLN_open();
  MACIBM_startwind(WIN_FLIGHT_PLAN, "fram ATC");
}

void act_line(int line)
{
  // Indexed by line number, so "WIN" stands at 18 and "DIM" at 27. Lines handled by the switch or
  // by the early returns have no entry.
  static const char* const answers[LINES] = {
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "WIN",   "ALT",
      "MIS",   "DEC",   nullptr, "CAR",   "FRI",   "TAN",   "BRI",   "DIM",   nullptr, nullptr};
  // A click on a gap or a hidden line just closes the menu.
  if (stat[line] == 0) {
    atc.menu_up = 0;
    return;
  }
  if (line >= 12 && line <= 16) {
    atc.menu_level = line - 9;
    fpl.onfile = fpl.activated = 0;
    atc.vectors_in_progress = 0;
    return;
  }
  if (line == 2 || line == 3) {
    atc.menu_level = line - 1;
    return;
  }
  atc.menu_up = 0;
  switch (line) {
    case 0:
    case 1: open_plan_window(); return;
    case 5:
      fpl.activated = 1;
      atc.plan_phase = 0;
      return;
    case 6:
      fpl.onfile = fpl.activated = 0;
      atc.vectors_in_progress = 0;
      SPEECH_speakstring(tail() + " flight plan closed. Squawk 1 2 0 0. Good day.", 1);
      return;
    case 7:
      // Cleared before the call, so a new wait begun inside handle_plan would not be wiped out.
      atc.waiting_new_frq = 0;
      handle_plan(1);
      return;
    case 8: SPEECH_speakstring(stl.verbal_string, 1); return;
    case 10:
    case 11:
      atc.vectors_in_progress = 0;
      // The name follows the 11-character request directly, with no blank between them.
      controller_respond((line == 10 ? "request TAX" : "request TAK") + here_name());
      return;
    default:
      if (answers[line]) controller_respond(answers[line]);
      return;
  }
}

// The entry's name when it belongs to the list level, else empty and false.
bool list_entry(size_t k, std::string* name)
{
  const int level = atc.menu_level;
  if (level <= 4) {
    if (!use_apt(static_cast<int>(k))) return false;
    *name = vec_apt[k].apt_name;
    return true;
  }
  const vec_nav_struct& n = vec_nav[k];
  // Levels 5, 6 and 7 list navaids of type 4, 5 and 6.
  if (!n.inreg || n.type != level - 1) return false;
  *name = n.nav_name;
  return true;
}

// The list level's candidate entries, gathered again only when the level,
// its database or the loaded region changes: walking every airport of the
// planet each frame would cost more than the frame has for the menu.
struct list_candidates {
  // Menu levels are 0 to 7, so -1 makes the first call gather the list.
  int level = -1;
  // Only compared, never read through; a changed address shows that the database has moved.
  const void* data = nullptr;
  size_t size = 0;
  float lat_sou = 0.0f, lon_wes = 0.0f;
  std::vector<size_t> entries;
};
list_candidates candidates;

const std::vector<size_t>& list_candidates_now()
{
  const int level = atc.menu_level;
  const void* data = level <= 4 ? static_cast<const void*>(vec_apt.data()) : static_cast<const void*>(vec_nav.data());
  const size_t total = level <= 4 ? vec_apt.size() : vec_nav.size();
  list_candidates& c = candidates;
  // The size check also keeps the stored indices inside the database that list_entry reads.
  if (c.level != level || c.data != data || c.size != total || c.lat_sou != env.lat_sou || c.lon_wes != env.lon_wes) {
    c.level = level, c.data = data, c.size = total, c.lat_sou = env.lat_sou, c.lon_wes = env.lon_wes;
    c.entries.clear();
    std::string name;
    for (size_t e = 0; e < total; ++e)
      if (list_entry(e, &name)) c.entries.push_back(e);
  }
  return c.entries;
}

void list_level(int is_clicked)
{
  // The selection comes straight from the mouse and can lie outside the grid.
  atc.sel_i = std::clamp(atc.sel_i, 0, COLUMNS - 1);
  atc.sel_j = std::clamp(atc.sel_j, 0, LINES - 1);
  // A click closes the menu even where no entry stands.
  if (is_clicked)
    atc.menu_up = 0;
  else
    OGL_framerect(COLOUR_TEXT, 1.0f, static_cast<float>(ATC_SIZE_X * atc.sel_i) + 3.0f,
                  y2_text - 2.0f - static_cast<float>(ATC_SIZE_Y * atc.sel_j), 168.0f, 10.0f);
  const int level = atc.menu_level;
  const size_t cut = level == 7 ? NAME_CUT_PAR : NAME_CUT;
  int k = 0;
  std::string name;
  for (size_t e : list_candidates_now()) {
    // Kept entries are tested again, because their region or tower flags can change without a new
    // gathering. Dropped ones don't advance k, so the rows close up.
    if (!list_entry(e, &name)) continue;
    // Columns fill downwards: entry 65 stands in column 2, row 5. Drawing and clicking walk the
    // list the same way, which keeps a click on the name seen there.
    const int col = k / LINES;
    const int row = k % LINES;
    ++k;
    if (!is_clicked) {
      // The name is cut for display only; the request carries it whole.
      OGL_string(COLOUR_TEXT, static_cast<float>(ATC_SIZE_X * col) + X1_TEXT,
                 y2_text - static_cast<float>(ATC_SIZE_Y * row), name.substr(0, cut), 9999.0f, 100);
      continue;
    }
    if (col != atc.sel_i || row != atc.sel_j) continue;
    // Indexed by level; levels 1 and 2 go to get_ATIS and never read their empty entries.
    static const char* const requests[8] = {nullptr, nullptr, nullptr, "request VEC", "request LAN",
                                            "request ILS", "request LOC", "request PAR"};
    if (level <= 2)
      get_ATIS(static_cast<int>(e));
    else
      controller_respond(requests[level] + name);
    return;
  }
}

}  // namespace

void plot_atc_options(int is_clicked)
{
  if (!is_clicked) scn_step("atc_options");
  // The top row's height is taken at the first call and kept from then on.
  if (!y2_set) {
    y2_text = mnw.y_off + 737.0f;
    y2_set = true;
  }
  // The mouse selects only after moving more than half a pixel, so a selection set in another way
  // holds while it rests.
  if (std::abs(mnw.mx - omx) > 0.5f || std::abs(mnw.my - omy) > 0.5f) {
    omx = mnw.mx;
    omy = mnw.my;
    atc.sel_i = static_cast<int>((mnw.mx - X1_TEXT) / ATC_SIZE_X);
    // Adding 7 lines the rows up with the frame: a mouse 45 below y2_text gives 52 / 10, row 5,
    // whose frame runs from 42 to 52 below.
    atc.sel_j = static_cast<int>((y2_text - mnw.my + 7.0f) / ATC_SIZE_Y);
  }
  // Also keeps the level inside the requests table that list_level indexes.
  if (atc.menu_level < 0 || atc.menu_level > 7) atc.menu_level = 0;
  if (atc.menu_level != 0) {
    list_level(is_clicked);
    return;
  }
  atc.sel_j = std::clamp(atc.sel_j, 0, LINES - 1);
  // Acts before compute_stat runs, so the click is judged by the lines the user saw.
  if (is_clicked) {
    act_line(atc.sel_j);
    return;
  }
  compute_stat();
  for (int l = 0; l < LINES; ++l)
    if (stat[l] > 0)
      OGL_string(stat[l] == 2 ? COLOUR_LIT : COLOUR_TEXT, X1_TEXT, y2_text - static_cast<float>(ATC_SIZE_Y * l),
                 line_text(l), 9999.0f, 100);
  // The frame follows the selection onto hidden lines too, in the plain colour.
  OGL_framerect(stat[atc.sel_j] == 2 ? COLOUR_LIT : COLOUR_TEXT, 1.0f, 3.0f,
                y2_text - 2.0f - static_cast<float>(ATC_SIZE_Y * atc.sel_j), 340.0f, 10.0f);
}

int ATC_menu_stat(int line) { return line >= 0 && line < LINES ? stat[line] : 0; }

// Gives the text even when the line is hidden.
std::string ATC_menu_text(int line) { return line >= 0 && line < LINES ? line_text(line) : std::string(); }
