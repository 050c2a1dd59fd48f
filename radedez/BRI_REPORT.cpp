// The briefing: the request as the pilot says it, the weather at the
// departure, half-way and at the destination, and its text file.
#include <cmath>
#include <cstring>
#include <filesystem>

#include "BRI_MAIN.h"
#include "FUNCT.h"
#include "HL_ALERT.h"
#include "HL_DRPLANE_crat.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "io_rwx.h"

std::string req, dep, enr, arr;

namespace {

constexpr int DAY_MINUTES = 24 * 60;
constexpr int ETD_LEAD_MINUTES = 30;

// The program's time of day: the UTC time the records hold (the simulator's,
// when its preferences were read) moved on by the program's clock.
double utc_clock() { return std::fmod(static_cast<double>(mnw.zulu_time) + mnw.real_time, 86400.0); }

const char* const dep_openers[] = {"OK then, for your departure, ",   "All right, for your departure, ",
                                   "OK, for your departure airport, ", "Let's see, for your departure area, ",
                                   "Stand by, for your departure, ",   "Well, for your departure region, "};
const char* const enr_openers[] = {"Enroute, ",
                                   "On the way, ",
                                   "Enroute lets look look at this one, ",
                                   "On the way there we have, ",
                                   "Enroute let's look at this one... ",
                                   "Lemme also give you this one... "};
const char* const arr_openers[] = {"For your destination, ah, ",
                                   "For your destination, hmmm, ",
                                   "For your destination, let's see what I can find here, ",
                                   "For your destination, let's see what we've got here, ",
                                   "For your destination, hold on, ",
                                   "For your destination, well, "};

// An airport's position: its first runway entry, or the tower where it has none.
void apt_position(int i, float* lat, float* lon)
{
  const vec_apt_struct& a = vec_apt[i];
  *lat = a.rwy.empty() ? a.twr_lat : a.rwy[0].lat;
  *lon = a.rwy.empty() ? a.twr_lon : a.rwy[0].lon;
}

std::string four_digits(int v)
{
  std::string s = std::to_string(v);
  while (s.size() < 4) s = "0" + s;
  return s;
}

bool airports_chosen()
{
  const int n = static_cast<int>(vec_apt.size());
  if (n > 0 && stg_bri.dep_sel >= 0 && stg_bri.dep_sel < n && stg_bri.arr_sel >= 0 && stg_bri.arr_sel < n)
    return true;
  __MACIBM_alert(0, "There are no airports to brief a flight between!",
                 "The airport file of the program's folder holds none.", "", "", ALERT_MESSAGE, "BRI_MAIN",
                 __LINE__);
  return false;
}

}  // namespace

double (*BRI_utc_seconds)() = utc_clock;

std::string BRI_aircraft_type()
{
  const veh_struct& v = veh[0];
  if (v.path[0] == 0) return "";  // nothing read yet
  const std::string icao(v.ICAO, strnlen(v.ICAO, sizeof v.ICAO));
  if (!icao.empty()) return icao;
  // The install keeps each type in a folder of its own below its group
  // ("Aircraft/Heavy Metal/B747-400 United/United-Air.acf"): that folder
  // names the type where the file may carry a livery's name.
  // The preferences give the path with the program's separators.
  std::string file = v.path;
  set_dir_chars(&file);
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::string root = acf_path;
  set_dir_chars(&root);
  const std::string above = folder.parent_path().string() + "/";
  if (!root.empty() && above.size() > root.size() && above.compare(0, root.size(), root) == 0)
    return folder.filename().string();
  std::string type = v.name;
  if (type.size() >= 4) type.erase(type.size() - 4);  // the extension, normally ".acf"
  return type;
}

std::string BRI_who_is_calling()
{
  const std::string tail(veh[0].tailnum, strnlen(veh[0].tailnum, sizeof veh[0].tailnum));
  const std::string type = BRI_aircraft_type();
  // "an Otter", but "a United": a U is mostly said "you".
  const bool vowel = !type.empty() && std::strchr("AEIOaeio", type[0]) != nullptr;
  const std::string a_type = type.empty() ? "" : (vowel ? "an " : "a ") + type;
  if (!tail.empty() && !type.empty()) return "this is " + tail + ", " + a_type + ",";
  if (!tail.empty()) return "this is " + tail + ",";
  if (!type.empty()) return "this is " + a_type + ",";
  return "I am";
}

int BRI_departure_time()
{
  float lat = 0, lon = 0;
  apt_position(stg_bri.dep_sel, &lat, &lon);
  // The reader draws no random number, so the briefing's draws keep their order.
  float z = 0, base[2] = {}, tops[2] = {}, vis = 0, temp = 0, dewp = 0, dir = 0, spd = 0, gus = 0, baro = 0;
  int type[2] = {}, obs_vis = 0, obs_den = 0;
  const int station =
      get_METAR(lat, lon, &z, type, base, tops, &vis, &obs_vis, &obs_den, &temp, &dewp, &dir, &spd, &gus, &baro);
  // A report without a time of its own (or with one no day holds) gives none.
  const bool timed = station >= 0 && z > 0.0f && z < 86400.0f;
  const double sec = timed ? static_cast<double>(z) : BRI_utc_seconds();
  const int minutes = (static_cast<int>(sec) / 60 + ETD_LEAD_MINUTES) % DAY_MINUTES;
  return (minutes / 60) * 100 + minutes % 60;
}

int make_the_report()
{
  if (!airports_chosen()) return 0;
  float dep_lat = 0, dep_lon = 0, arr_lat = 0, arr_lon = 0;
  apt_position(stg_bri.dep_sel, &dep_lat, &dep_lon);
  apt_position(stg_bri.arr_sel, &arr_lat, &arr_lon);

  req = "Hello, " + BRI_who_is_calling() + " planning a flight from " + vec_apt[stg_bri.dep_sel].apt_name + " to " +
        vec_apt[stg_bri.arr_sel].apt_name;
  req += ". Estimated time of departure will be " + four_digits(BRI_departure_time()) + " zulu, ";
  if (stg_bri.Vcruise > 1.0f) {
    const float nm = pythag((dep_lat - arr_lat) * 60.0f, (dep_lon - arr_lon) * 45.0f);
    const float hours = nm / stg_bri.Vcruise + 0.6f;
    const int tenths = intround(hours * 10.0f);
    req += "estimating " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " hours enroute at ";
  } else {
    req += "at ";
  }
  req += std::to_string(static_cast<int>(stg_bri.alt)) + " feet, and requesting a standard briefing.";

  const int r1 = int_rand(1, 6);
  const int r2 = int_rand(1, 6);
  const int r3 = int_rand(1, 6);
  dep = dep_openers[r1 - 1];
  spit_a_field(dep_lat, dep_lon, &dep, 0);
  enr = enr_openers[r2 - 1];
  spit_a_field((dep_lat + arr_lat) * 0.5f, (dep_lon + arr_lon) * 0.5f, &enr, 1);
  arr = arr_openers[r3 - 1];
  spit_a_field(arr_lat, arr_lon, &arr, 2);
  return 1;
}

int BRI_write_briefing()
{
  if (vec_apt.empty()) {
    airports_chosen();  // says there are none
    return 0;
  }
  __MACIBM_alert(0, "I will now create a file called 'Radedez.txt' with this briefing in it.",
                 "You may print it for reference during your flight.", "This is common practice in real aviation.", "",
                 ALERT_MESSAGE, "BRI_MAIN", __LINE__);
  if (!make_the_report()) return 0;

  const std::string path = std::filesystem::absolute(BRI_FILE).string();
  ouf.clear();
  ouf.close();
  ouf.clear();
  // Written beside the old file, which stays until the new one is whole.
  ouf.open(BRI_FILE, false, true);
  if (ouf) ouf << req << "\n\n" << dep << "\n\n" << enr << "\n\n" << arr << "\n\n";
  const bool whole = static_cast<bool>(ouf);
  if (whole) ouf.close();
  else ouf.abandon();
  const bool ok = whole && !ouf.fail();
  ouf.clear();
  if (ok) return 1;
  __MACIBM_alert(0, "I could not write the briefing file!", path, "The file that was there before is unchanged.", "",
                 ALERT_MESSAGE, "BRI_MAIN", __LINE__);
  return 0;
}
