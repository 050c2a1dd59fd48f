// The flight-plan window: the kind of plan and the form of address, the
// departure and destination identifiers, the cruise altitude, the arrival
// runway's buttons and the filing request.
#include "WINDOWS_pln.h"

#include <cmath>
#include <cstring>
#include <string>

#include "DO_ATC.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITNAV_region.h"
#include "SIM_MAIN_records.h"
#include "WINDOWS_wgt.h"

namespace {

constexpr int WITH_TITLE_BAR = 1, FILL_NOTHING = 19;
constexpr int SUBWIN_TYPE = 15;
constexpr int COLOUR = 40, CHARSET = 100;
constexpr int APT_ROW = 1;

std::string num(int v)
{
  char s[16] = {};
  int_to_str(v, s, 0);
  return s;
}

std::string chars(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

// Checking one of a pair clears the other; unchecking leaves both clear.
void pair_box(float x, float y, int* var, int* other, int text)
{
  const int was = *var;
  BTN_bool(x, y, var, stl.text[text], 0);
  if (*var && !was) *other = 0;
}

void upper_id(char* id)
{
  for (int i = 0; i < 4; ++i) xchr_to_upper(&id[i]);
}

void runway_buttons()
{
  if (!get_index_from_id(chars(fpl.arr_id_str, sizeof fpl.arr_id_str), APT_ROW, &atc.plan_apt_wrl,
                         static_cast<float>(flt[0].dob_lat), static_cast<float>(flt[0].dob_lon)))
    return;
  if (atc.plan_apt_wrl < 0 || static_cast<size_t>(atc.plan_apt_wrl) >= vec_apt.size()) return;
  const vec_apt_struct& apt = vec_apt[atc.plan_apt_wrl];
  int sel = 2 * atc.plan_rwy_wrl + atc.plan_rwy_dir;
  float x = 100.0f, y = 220.0f;
  for (size_t r = 0; r < apt.rwy.size(); ++r) {
    if (apt.rwy[r].num_str[0] == 'x') continue;
    std::string end1, end2, cs1, cs2;
    get_rway_strings(atc.plan_apt_wrl, static_cast<int>(r), &end1, &end2);
    rway_to_cs(end1, &cs1);
    rway_to_cs(end2, &cs2);
    BTN_is_int(x, y, &sel, 2 * static_cast<int>(r), cs1 + stl.text[149]);
    BTN_is_int(x, y - 20.0f, &sel, 2 * static_cast<int>(r) + 1, cs2 + stl.text[149]);
    y -= 40.0f;
    if (y + 20.0f < 150.0f) {
      x += 100.0f;
      y = 220.0f;
    }
  }
  atc.plan_rwy_wrl = sel / 2;
  atc.plan_rwy_dir = sel % 2;
}

}  // namespace

std::string PLN_request_text()
{
  const int hour_local = static_cast<int>(mnw.locl_time / 3600.0f);
  std::string s = hour_local < 12   ? "Good morning flight service! "
                  : hour_local < 18 ? "Good afternoon flight service! "
                                    : "Good evening flight service! ";
  if (fpl.ifr) s += "I would like to file an IFR plan please. ";
  if (fpl.vfr) s += "I would like to file an VFR plan please. ";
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
  const int tas = static_cast<int>(0.67f * veh[0].Vne_kts * k);
  std::string name = chars(veh[0].name, sizeof veh[0].name);
  if (name.size() > 4) name.resize(name.size() - 4);
  const int secs = static_cast<int>(mnw.zulu_time);
  const int h = secs / 3600;
  const int m = secs / 60 - 60 * h;
  s += "This is " + chars(veh[0].tailnum, sizeof veh[0].tailnum) + ", a " + name + ". True airspeed " + num(tas) +
       " knots, departing " + chars(fpl.dep_id_str, sizeof fpl.dep_id_str) + ". Proposed departure time is " +
       num(h) + " " + num(m) + " Zulu, cruising at " + num(fpl.cruise_alt) + " feet, flying direct to " +
       chars(fpl.arr_id_str, sizeof fpl.arr_id_str) + ", no remarks. We have " +
       num(static_cast<int>(std::lround(util_hours_fuel() + 0.5f))) +
       " hours fuel on board, no alternate airport filed.";
  return s;
}

void manage_pln()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_NOTHING);
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(0.0f, SUBWIN_TYPE, 10.0f, 10.0f, mnw.win_dx - 20.0f, 90.0f, "", &x2, &y2);
  float cruise = static_cast<float>(fpl.cruise_alt);
  pair_box(100.0f, 315.0f, &fpl.ifr, &fpl.vfr, 207);
  pair_box(100.0f, 295.0f, &fpl.vfr, &fpl.ifr, 208);
  pair_box(200.0f, 315.0f, &fpl.mr, &fpl.mrs, 209);
  pair_box(200.0f, 295.0f, &fpl.mrs, &fpl.mr, 210);
  BTN_enterstring(60.0f, 255.0f, fpl.dep_id_str, FPL_ID_DIM, 0, stl.text[211]);
  upper_id(fpl.dep_id_str);
  BTN_flt(260.0f, 255.0f, &cruise, 5, 0, 0, stl.text[212]);
  BTN_enterstring(460.0f, 255.0f, fpl.arr_id_str, FPL_ID_DIM, 1, stl.text[213]);
  upper_id(fpl.arr_id_str);
  runway_buttons();
  OGL_string(COLOUR, 20.0f, 80.0f, PLN_request_text(), mnw.win_dx - 96.0f, CHARSET);
  fpl.cruise_alt = static_cast<int>(cruise);
}
