// The flight-plan window: the kind of plan and the form of address, the
// departure and destination identifiers, the cruise altitude, the arrival
// runway's buttons, the filing request and the File button.
#include "WINDOWS_pln.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "DO_ATC.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_windows.h"
#include "INITNAV_region.h"
#include "WINDOWS_wgt.h"

namespace {

// Edits a private copy of the flight plan and puts it on file on request. PLN_open fills the copy
// from the global plan, manage_pln lets the user change it frame by frame, and PLN_file writes it
// back to fpl and atc. The flag edit_open links them: manage_pln opens the copy when it is clear,
// and a successful filing clears it. The destination is looked up by its identifier each frame,
// for the runway buttons, and once more on filing.
constexpr int WITH_TITLE_BAR = 1, FILL_NOTHING = 19;
constexpr int SUBWIN_TYPE = 15;
constexpr int COLOUR = 40, CHARSET = 100;
constexpr int APT_ROW = 1;
constexpr int TEXT_FILE_BUTTON = 215;
constexpr float FILE_X = 520.0f, FILE_Y = 305.0f;
constexpr int JET_CRUISE_FT = 33000, LOW_CRUISE_FT = 6000, FIELD_CLEARANCE_FT = 3000;

pln_edit_struct edit{fpl_struct{}, -1, 0, 0};
bool edit_open = false;

std::string num(int v)
{
  char s[16] = {};
  int_to_str(v, s, 0);
  return s;
}

std::string chars(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

bool apt_ok(int a) { return a >= 0 && static_cast<size_t>(a) < vec_apt.size(); }

// Checking one of a pair clears the other; unchecking leaves both clear.
void pair_box(float x, float y, int* var, int* other, int text)
{
  // The old value is kept so that only the change from clear to checked clears the partner. With
  // IFR on, checking VFR turns IFR off.
  const int was = *var;
  BTN_bool(x, y, var, stl.text[text], 0);
  if (*var && !was) *other = 0;
}

void upper_id(char* id)
{
  for (int i = 0; i < 4; ++i) xchr_to_upper(&id[i]);
}

int find_destination(const char* id, int* apt)
{
  return get_index_from_id(chars(id, FPL_ID_DIM), APT_ROW, apt, static_cast<float>(flt[0].dob_lat),
                           static_cast<float>(flt[0].dob_lon));
}

void copy_id(char* to, const char* apt_id)
{
  // At most FPL_ID_DIM - 1 characters are copied over zeros, so the result is always terminated.
  std::memset(to, 0, FPL_ID_DIM);
  std::memcpy(to, apt_id, strnlen(apt_id, FPL_ID_DIM - 1));
}

void runway_buttons()
{
  // The lookup also refreshes edit.apt_wrl, which PLN_file later compares with its own result.
  if (!find_destination(edit.plan.arr_id_str, &edit.apt_wrl)) return;
  if (!apt_ok(edit.apt_wrl)) return;
  const vec_apt_struct& apt = vec_apt[edit.apt_wrl];
  // Runway and end are packed into one number so that all the buttons share one choice: runway 3,
  // end 1 is 7, and 7 / 2 and 7 % 2 give 3 and 1 back below.
  int sel = 2 * edit.rwy_wrl + edit.rwy_dir;
  float x = 100.0f, y = 220.0f;
  for (size_t r = 0; r < apt.rwy.size(); ++r) {
    // A skipped runway still uses up its index, so the numbers on the buttons remain valid indices
    // into apt.rwy.
    if (apt.rwy[r].num_str[0] == 'x') continue;
    std::string end1, end2, cs1, cs2;
    get_rway_strings(edit.apt_wrl, static_cast<int>(r), &end1, &end2);
    rway_to_cs(end1, &cs1);
    rway_to_cs(end2, &cs2);
    BTN_is_int(x, y, &sel, 2 * static_cast<int>(r), cs1 + stl.text[149]);
    BTN_is_int(x, y - 20.0f, &sel, 2 * static_cast<int>(r) + 1, cs2 + stl.text[149]);
    y -= 40.0f;
    // Each runway takes two rows of 20. Starting at 220, y falls to 180, 140 and 100, and at 100
    // the test holds, so a column takes three runways.
    if (y + 20.0f < 150.0f) {
      x += 100.0f;
      y = 220.0f;
    }
  }
  edit.rwy_wrl = sel / 2;
  edit.rwy_dir = sel % 2;
}

void say_on_radio(const std::string& sentence)
{
  std::string s;
  start_command_string(&s, 1);
  SPEECH_speakstring(s + sentence, 1);
}

}  // namespace

int PLN_sound_cruise_ft()
{
  const int here = msc.loc_apt_wrl;
  const float field_ft = apt_ok(here) ? vec_apt[here].h * con.mtrstoft : 0.0f;
  const int engine = veh[0].engn_type[0];
  const bool jet = veh[0].num_engines > 0 && (engine == 4 || engine == 5);
  // Rounded up to whole thousands: a field at 5,400 ft gives 8,400 and so 9,000 ft, which replaces
  // the low cruise of 6,000. An unknown field counts as sea level.
  const int above_field = 1000 * static_cast<int>(std::ceil((field_ft + FIELD_CLEARANCE_FT) / 1000.0f));
  return std::max(jet ? JET_CRUISE_FT : LOW_CRUISE_FT, above_field);
}

void PLN_open()
{
  edit.plan = fpl;
  edit.apt_wrl = atc.plan_apt_wrl;
  edit.rwy_wrl = atc.plan_rwy_wrl;
  edit.rwy_dir = atc.plan_rwy_dir;
  edit_open = true;
  // A plan on file is edited exactly as it stands; the defaults below are for a new plan only.
  if (fpl.onfile) return;
  // A new plan leaves from where the user is; the flight start's placeholder
  // destination is no airport, so the plan goes back there until one is typed.
  const int here = msc.loc_apt_wrl;
  if (apt_ok(here)) {
    copy_id(edit.plan.dep_id_str, vec_apt[here].apt_id);
    // A local index receives the result, as only the success of the lookup matters here.
    int found = -1;
    if (!find_destination(edit.plan.arr_id_str, &found)) copy_id(edit.plan.arr_id_str, vec_apt[here].apt_id);
  }
  if (edit.plan.cruise_alt <= 0) edit.plan.cruise_alt = PLN_sound_cruise_ft();
  edit.rwy_wrl = edit.rwy_dir = 0;
}

pln_edit_struct* PLN_edited() { return &edit; }

int PLN_file()
{
  // Looked up afresh rather than taken from edit.apt_wrl, which is as old as the last drawn frame.
  // Nothing has been changed yet if this fails.
  int found = -1;
  if (!find_destination(edit.plan.arr_id_str, &found)) {
    say_on_radio("I am unable to find an airport with that identifier. You will need to file to an airport that I "
                 "have in my computer.");
    return 0;
  }
  // The clearance's state stays with the plan in force.
  const fpl_struct was = fpl;
  fpl = edit.plan;
  fpl.onfile = 1;
  // These two come from the plan in force, not from the edited copy, whose values date from when
  // the window was opened. A plan that was not on file starts unactivated.
  fpl.activated = was.onfile ? was.activated : 0;
  fpl.init_alt = was.init_alt;
  atc.plan_apt_wrl = found;
  // The chosen runway is an index into the airport it was picked for, so it is kept only if that
  // is still the destination; otherwise runway 0, end 0 is filed.
  atc.plan_rwy_wrl = found == edit.apt_wrl ? edit.rwy_wrl : 0;
  atc.plan_rwy_dir = found == edit.apt_wrl ? edit.rwy_dir : 0;
  atc.vectors_in_progress = 0;
  say_on_radio(fpl.activated ? "flight plan amended as requested."
                             : "your flight plan is on file. Call when you are ready to pick it up.");
  // The next manage_pln call will load the copy again from the filed plan.
  edit_open = false;
  MACIBM_startwind(WIN_NONE, "flight plan filed");
  return 1;
}

std::string PLN_request_text(const fpl_struct& p)
{
  // Whole hours from seconds: 43,199 is hour 11 and still morning, 43,200 is hour 12 and
  // afternoon, and 64,800 is hour 18 and evening.
  const int hour_local = static_cast<int>(mnw.locl_time / 3600.0f);
  std::string s = hour_local < 12   ? "Good morning flight service! "
                  : hour_local < 18 ? "Good afternoon flight service! "
                                    : "Good evening flight service! ";
  if (p.ifr) s += "I would like to file an IFR plan please. ";
  if (p.vfr) s += "I would like to file an VFR plan please. ";
  float k = 1.0f;
  switch (veh[0].engn_type[0]) {
    case 0:
    case 1: k = 1.1f; break;
    case 2:
    case 8: k = 1.5f; break;
    case 4:
    case 5: k = 2.0f; break;
    default: break;
  }
  // The airspeed is estimated from Vne and the engine type's factor: 200 knots with 1.1 gives
  // 147.4, spoken as 147.
  const int tas = static_cast<int>(0.67f * veh[0].Vne_kts * k);
  std::string name = chars(veh[0].name, sizeof veh[0].name);
  // The last four characters are dropped. The size test keeps the unsigned subtraction from
  // wrapping on shorter names.
  if (name.size() > 4) name.resize(name.size() - 4);
  const int secs = static_cast<int>(mnw.zulu_time);
  const int h = secs / 3600;
  // For 52,500 seconds, h is 14 and m is 875 - 840 = 35.
  const int m = secs / 60 - 60 * h;
  s += "This is " + chars(veh[0].tailnum, sizeof veh[0].tailnum) + ", a " + name + ". True airspeed " + num(tas) +
       " knots, departing " + chars(p.dep_id_str, sizeof p.dep_id_str) + ". Proposed departure time is " +
       num(h) + " " + num(m) + " Zulu, cruising at " + num(p.cruise_alt) + " feet, flying direct to " +
       chars(p.arr_id_str, sizeof p.arr_id_str) + ", no remarks. We have " +
       num(static_cast<int>(std::lround(util_hours_fuel() + 0.5f))) +
       " hours fuel on board, no alternate airport filed.";
  return s;
}

void manage_pln()
{
  if (!edit_open) PLN_open();
  fpl_struct& p = edit.plan;
  BTN_fillwin(WITH_TITLE_BAR, FILL_NOTHING);
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(0.0f, SUBWIN_TYPE, 10.0f, 10.0f, mnw.win_dx - 20.0f, 90.0f, "", &x2, &y2);
  float cruise = static_cast<float>(p.cruise_alt);
  pair_box(100.0f, 315.0f, &p.ifr, &p.vfr, 207);
  pair_box(100.0f, 295.0f, &p.vfr, &p.ifr, 208);
  pair_box(200.0f, 315.0f, &p.mr, &p.mrs, 209);
  pair_box(200.0f, 295.0f, &p.mrs, &p.mr, 210);
  BTN_enterstring(60.0f, 255.0f, p.dep_id_str, FPL_ID_DIM, 0, stl.text[211]);
  // Done before any lookup, so the identifier is searched for, shown and filed in the same form.
  upper_id(p.dep_id_str);
  BTN_flt(260.0f, 255.0f, &cruise, 5, 0, 0, stl.text[212]);
  BTN_enterstring(460.0f, 255.0f, p.arr_id_str, FPL_ID_DIM, 1, stl.text[213]);
  upper_id(p.arr_id_str);
  runway_buttons();
  OGL_string(COLOUR, 20.0f, 80.0f, PLN_request_text(p), mnw.win_dx - 96.0f, CHARSET);
  // The altitude is edited as a float and must be stored before the File button, or a click would
  // file the previous frame's value.
  p.cruise_alt = static_cast<int>(cruise);
  if (BTN_action(FILE_X, FILE_Y, 0, 1, stl.text[TEXT_FILE_BUTTON])) PLN_file();
}
