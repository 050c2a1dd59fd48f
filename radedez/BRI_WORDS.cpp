// The weather at one point of the flight in spoken words: the nearest
// station's report, or the weather set in the simulator where no station
// reports. A value the report does not give, or gives beyond what the
// weather can be, is spoken as "not reported" rather than read out.
#include <cmath>

#include "BRI_MAIN.h"
#include "FUNCT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "io_rwx.h"

float wxr_ztime = 0.0f;
int wxr_obsvis = 0, wxr_obsden = 0;
float wxr_baro = 0.0f;

namespace {

// The widest values a station can truly report; anything beyond is a
// damaged group, not weather.
constexpr float TEMP_MIN_C = -90.0f, TEMP_MAX_C = 60.0f;
constexpr float WIND_MAX_KT = 250.0f;
constexpr float VIS_MAX_SM = 60.0f;
constexpr float BARO_MIN_INHG = 25.0f, BARO_MAX_INHG = 33.0f;
constexpr float DAY_SECONDS = 86400.0f;
const float NOT_GIVEN = std::nanf("");

bool in_range(float v, float lo, float hi) { return v >= lo && v <= hi; }

// The set weather as the start-up read it.
struct set_weather_struct {
  int cld_type[2] = {};
  float base[2] = {}, tops[2] = {};
  float vis = 0, temp = 0, dewp = 0, wind_dir = 0, wind_spd = 0, gust = 0, press = 0;
} set_wx;

void restore_set_weather()
{
  for (int k = 0; k < 2; ++k) {
    atm.cld_type[k] = set_wx.cld_type[k];
    atm.base_h_MSL[k] = set_wx.base[k];
    atm.tops_h_MSL[k] = set_wx.tops[k];
  }
  atm.vis_rep = set_wx.vis;
  con.sl_T_cel = set_wx.temp;
  atm.dewp_sea_C = set_wx.dewp;
  atm.set_wind_dir_mag[0] = set_wx.wind_dir;
  atm.set_wind_spd_kts[0] = set_wx.wind_spd;
  atm.set_shear_spd_kts[0] = set_wx.gust;
  con.sl_P_pas = set_wx.press;
}

std::string num(int v) { return std::to_string(v); }

// The nearest multiple of `nearest`, halves away from zero.
float fltnear(float in, float nearest) { return static_cast<float>(intround(in / nearest)) * nearest; }

const char* layer_word(int type)
{
  switch (type) {
    case 1:
    case 3: return " scattered, ";
    case 4: return " broken, ";
    case 5: return " overcast, ";
    default: return " , ";
  }
}

void say_sky(std::string* s)
{
  if (atm.cld_type[0] == 0 && atm.cld_type[1] == 0) {
    *s += " is reporting clear skies, ";
    return;
  }
  *s += " is reporting skies ";
  for (int k = 0; k < 2; ++k) {
    if (atm.cld_type[k] == 0) continue;
    const float ft = fltnear(atm.base_h_MSL[k] * con.mtrstoft, 100.0f);
    // A base below the airport is spoken as 0.
    *s += num(static_cast<int>(std::fmax(ft, 0.0f))) + layer_word(atm.cld_type[k]);
  }
}

bool temp_given() { return in_range(con.sl_T_cel, TEMP_MIN_C, TEMP_MAX_C); }

// A dew point above the temperature cannot be.
bool dewp_given()
{
  return in_range(atm.dewp_sea_C, TEMP_MIN_C, TEMP_MAX_C) && !(temp_given() && atm.dewp_sea_C > con.sl_T_cel);
}

void say_temperatures(std::string* s)
{
  *s += "Temperature ";
  *s += temp_given() ? num(static_cast<int>(con.sl_T_cel)) + " C" : std::string("not reported");
  *s += ", dewpoint ";
  *s += dewp_given() ? num(static_cast<int>(atm.dewp_sea_C)) + " C. " : std::string("not reported. ");
}

void say_visibility(std::string* s)
{
  // Spoken in statute miles, as the reports give it.
  const float v = atm.vis_rep * con.mtrstonm * con.nm_to_sm;
  if (!(v > 0.0f && v <= VIS_MAX_SM)) {
    *s += "visibility not reported. ";
    return;
  }
  if (v < 0.3f) *s += "visibility only one-quarter mile";
  else if (v < 0.6f) *s += "visibility about a half-mile";
  else if (v < 0.8f) *s += "visibility three-quarters";
  else if (v < 1.1f) *s += "visibility one mile";
  else *s += "visibility " + num(intround(v)) + " miles";

  if (wxr_obsvis == 2) {
    if (wxr_obsden == 1) *s += " in light ";
    if (wxr_obsden == 2) *s += " in ";
    if (wxr_obsden == 3) *s += " in severe ";
    *s += "thunderstorms. ";
  } else if (wxr_obsvis == 1) {
    if (wxr_obsden == 1) *s += " in light ";
    else if (wxr_obsden == 2) *s += " in moderate ";
    else if (wxr_obsden == 3) *s += " in heavy ";
    else *s += " in ";
    if (!temp_given()) *s += "precipitation. ";
    else *s += con.sl_T_cel > 0.0f ? "rain. " : "snow. ";
  } else {
    *s += v < 7.0f ? " in haze. " : ". ";
  }
}

void say_wind(std::string* s)
{
  const float dir = atm.set_wind_dir_mag[0], spd = atm.set_wind_spd_kts[0], gust = atm.set_shear_spd_kts[0];
  // A direction or speed of -1 or less is the simulator's "no wind set".
  if (dir <= -1.0f || spd <= -1.0f) return;
  if (!(in_range(dir, 0.0f, 360.0f) && in_range(spd, 0.0f, WIND_MAX_KT))) {
    *s += "wind not reported, ";
    return;
  }
  if (spd < 2.0f) *s += "Wind calm, ";
  else if (spd < 5.0f) *s += "Wind light and variable, ";
  else {
    // Directions in three digits, as pilots read them ("090").
    std::string deg = num(static_cast<int>(fltnear(dir, 10.0f)));
    while (deg.size() < 3) deg = "0" + deg;
    *s += "Wind " + deg + " at " + num(static_cast<int>(spd));
    if (gust > 0.0f)
      *s += gust + spd <= WIND_MAX_KT ? " gust " + num(static_cast<int>(gust + spd)) : std::string(" gust not reported");
    *s += ", ";
  }
}

}  // namespace

void BRI_keep_set_weather()
{
  for (int k = 0; k < 2; ++k) {
    set_wx.cld_type[k] = atm.cld_type[k];
    set_wx.base[k] = atm.base_h_MSL[k];
    set_wx.tops[k] = atm.tops_h_MSL[k];
  }
  set_wx.vis = atm.vis_rep;
  set_wx.temp = con.sl_T_cel;
  // The simulator's set weather holds no dew point.
  set_wx.dewp = NOT_GIVEN;
  set_wx.wind_dir = atm.set_wind_dir_mag[0];
  set_wx.wind_spd = atm.set_wind_spd_kts[0];
  set_wx.gust = atm.set_shear_spd_kts[0];
  set_wx.press = con.sl_P_pas;
}

// What a station's report leaves out is not reported, not the value the
// station before gave.
void clear_report_fields()
{
  wxr_ztime = 0.0f;
  wxr_baro = 0.0f;
  atm.vis_rep = 0.0f;
  con.sl_T_cel = atm.dewp_sea_C = NOT_GIVEN;
  atm.set_wind_dir_mag[0] = atm.set_wind_spd_kts[0] = NOT_GIVEN;
  atm.set_shear_spd_kts[0] = 0.0f;
}

void spit_a_field(float lat, float lon, std::string* input, int how_far)
{
  clear_report_fields();
  int index = get_METAR(lat, lon, &wxr_ztime, atm.cld_type, atm.base_h_MSL, atm.tops_h_MSL, &atm.vis_rep,
                        &wxr_obsvis, &wxr_obsden, &con.sl_T_cel, &atm.dewp_sea_C, &atm.set_wind_dir_mag[0],
                        &atm.set_wind_spd_kts[0], &atm.set_shear_spd_kts[0], &wxr_baro);
  if (index < 0) {
    // No station: the set weather, its cloud bases taken above the airport
    // spoken of; no report time and no weather kind.
    index = how_far == 0 ? stg_bri.dep_sel : stg_bri.arr_sel;
    restore_set_weather();
    wxr_ztime = 0.0f;
    wxr_obsvis = wxr_obsden = 0;
    for (int k = 0; k < 2; ++k) atm.base_h_MSL[k] -= con.fttomtrs * vec_apt[index].h;
  } else {
    con.sl_P_pas = in_range(wxr_baro, BARO_MIN_INHG, BARO_MAX_INHG) ? wxr_baro * con.hg_topas : 0.0f;
  }

  std::string& s = *input;
  if (wxr_ztime > 0.0f && wxr_ztime < DAY_SECONDS) {
    const int sec = static_cast<int>(wxr_ztime);
    const int hrs = sec / 3600, min = sec / 60 - hrs * 60;
    wxr_ztime = static_cast<float>(hrs * 100 + min);
    s += "at " + num(static_cast<int>(wxr_ztime)) + " zulu, ";
  }
  s += vec_apt[index].apt_name;
  say_sky(&s);
  say_visibility(&s);

  const int n = int_rand(1, 5);
  static const char* const fillers[] = {"Ah, ", "Let's see, ", "Let's see here, ", "OK... ", "Lemme see here... "};
  static const char* const wind_openers[] = {"Now for the winds... ", "Let's check the winds... ", "OK, ",
                                             "For the winds... ", "Let's see what the wind is doing... "};
  s += fillers[n - 1];
  say_temperatures(&s);
  s += wind_openers[n - 1];
  say_wind(&s);
  const float inhg = con.sl_P_pas * con.pasto_hg;
  if (in_range(inhg, BARO_MIN_INHG, BARO_MAX_INHG)) s += "barometric pressure " + num(intround(con.sl_P_pas * con.pasto_hg * 100.0f)) + ". ";
  else s += "barometric pressure not reported.";
}
