// The recorded terminal information of an airport and the controller's
// background chatter with other aircraft.
#include <cmath>
#include <string>

#include "DO_ATC.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "SIM_MAIN_records.h"
#include "io_rwx.h"
#include "plat_rand.h"

namespace {

// Both ends can come up: 11 to 36 covers 26 values.
int talk_rand_int(int a, int b) { return a + crt_rand() * (b - a + 1) / (CRT_RAND_MAX + 1); }

int talk_round(float v) { return static_cast<int>(v < 0.0f ? v - 0.5f : v + 0.5f); }

void talk_append_int(std::string* s, int v)
{
  char num[12];
  int_to_str(v, num, 0);
  *s += num;
}

// A cloud base above the field, in feet, to the step a controller would say.
int talk_cloud_feet(float base_above_m)
{
  // The step grows with height: 730 ft is rounded by 50 to 750, 1234 by 100 to 1200, and 12300 by
  // 500 to 12500. A base below the field gives a negative height, which uses the 50 ft step.
  const int ft = talk_round(base_above_m * con.mtrstoft);
  const int step = ft < 1001 ? 50 : ft < 10001 ? 100 : 500;
  return talk_round(static_cast<float>(ft) / static_cast<float>(step)) * step;
}

}  // namespace

// Builds the whole report from local copies of the weather, so a station report can replace the
// simulator's values for this broadcast without changing atm. An index outside vec_apt says
// nothing.
void get_ATIS(int apt_wrl_use)
{
  if (apt_wrl_use < 0 || static_cast<size_t>(apt_wrl_use) >= vec_apt.size()) return;
  const vec_apt_struct& apt = vec_apt[apt_wrl_use];

  float z_time = mnw.zulu_time;
  int cld_type[2] = {atm.cld_type[0], atm.cld_type[1]};
  float cld_base[2] = {atm.base_h_MSL[0], atm.base_h_MSL[1]};
  float cld_tops[2] = {atm.tops_h_MSL[0], atm.tops_h_MSL[1]};
  float vis = atm.vis_rep;
  int obs_vis = 0, obs_den = 0;
  float temp_SL = con.sl_T_cel;
  float dewp_SL = atm.dewp_sea_C;
  float wnd_dir = atm.set_wind_dir_mag[0];
  float wnd_spd = atm.set_wind_spd_kts[0];
  float wnd_gus = atm.set_shear_spd_kts[0];
  float baro = con.sl_P_pas * con.pasto_hg;
  // The report is looked up at the first runway's position, so a field without runways keeps the
  // simulated weather set above.
  if (atm.use_rwx && !apt.rwy.empty())
    get_METAR(apt.rwy[0].lat, apt.rwy[0].lon, &z_time, cld_type, cld_base, cld_tops, &vis, &obs_vis, &obs_den,
              &temp_SL, &dewp_SL, &wnd_dir, &wnd_spd, &wnd_gus, &baro);

  // Two degrees colder for each thousand feet of field elevation.
  const float temp = temp_SL - apt.h * 2.0f * con.mtrstoft * 0.001f;

  std::string letter;
  // One of 26 codes at random, kept in a variable because the closing sentence must name the same
  // letter as the opening.
  get_phonetic(code_to_char(talk_rand_int(11, 36)), &letter);

  std::string s = apt.apt_name + " information " + letter + ". ";
  // The hour is cut, not rounded: 53999 seconds, one short of 15:00, is spoken as 14 hundred.
  talk_append_int(&s, static_cast<int>(z_time) / 3600);
  s += " hundred zooloo weather. ";

  if (cld_type[0] == 0 && cld_type[1] == 0) {
    s += "Sky clear ";
  } else {
    s += "Sky conditions ";
    for (int l = 0; l < 2; ++l) {
      if (cld_type[l] == 0) continue;
      // Bases are stored above sea level but reported above the field, hence the subtraction.
      talk_append_int(&s, talk_cloud_feet(cld_base[l] - apt.h));
      if (cld_type[l] >= 1 && cld_type[l] <= 3) s += " scattered ";
      if (cld_type[l] == 4) s += " broken ";
      if (cld_type[l] == 5) s += " overcast ";
    }
  }

  // Above 0.9 miles visibility is given in whole miles; at or below that it becomes a runway
  // visual range to the nearest 100 ft, so 1649 ft is spoken as 1600.
  if (vis * con.mtrstonm > 0.9f) {
    s += "visibility ";
    talk_append_int(&s, talk_round(vis * con.mtrstonm));
  } else {
    s += "R V R ";
    talk_append_int(&s, talk_round(static_cast<float>(talk_round(vis * con.mtrstoft)) / 100.0f) * 100);
  }

  // obs_vis stays 0 unless get_METAR() sets it, so simulated weather alone never reports rain or
  // snow here.
  if (obs_vis < 1)
    s += ". ";
  else
    s += temp > 0.0f ? ", rain. " : ", snow. ";

  s += "Temperature ";
  talk_append_int(&s, static_cast<int>(temp));
  s += " dewpoint ";
  talk_append_int(&s, static_cast<int>(dewp_SL));
  s += ". ";

  app_wind_string(&s, static_cast<int>(wnd_dir), static_cast<int>(wnd_spd), 0, static_cast<int>(wnd_gus));
  s += ", ";
  app_altimeter_string(&s, baro);
  s += ". Arriving and departing ";
  app_current_rway_string(&s, apt_wrl_use, 1);
  s += ". Advise on initial contact you have " + letter + ".";
  SPEECH_speakstring(s, 1);
}

// Returns 1 only for a turn addressed to the user. en_route() keeps that result to know that it
// must later send them back on course.
int make_random_call(int can_be_us, int can_change_frq)
{
  // Chatter is skipped while the speech timeout is still running.
  if (stl.verbal_timeout > mnw.real_time) return 0;

  // Eight equal chances: three of them give a traffic turn and two a frequency change, while the
  // other messages have one each.
  const int kind = talk_rand_int(1, 8);
  std::string s;
  int to_us = 0;
  switch (kind) {
    case 1:
      start_command_string(&s, 0);
      s += "squawk 1 2 0 0 good day.";
      break;
    case 2:
      start_command_string(&s, 0);
      s += "reset transponder squawk ";
      app_squawk(&s);
      s += ".";
      break;
    case 3: {
      static const char* const clock[5] = {"10 o-clock,", "11 o-clock,", "12 o-clock,", "1 o-clock,", "2 o-clock,"};
      start_command_string(&s, 0);
      s += "you have traffic at your ";
      s += clock[talk_rand_int(0, 4)];
      s += " should be no factor.";
      break;
    }
    case 4:
    case 5:
    case 6: {
      const float alt_ft = static_cast<float>(flt[0].dob_y) * con.mtrstoft;
      // Leaving here keeps s empty, so at 20000 ft and above this choice stays silent and returns
      // 0.
      if (alt_ft >= 20000.0f) break;
      to_us = can_be_us && crt_rand() / 32767.0 < 0.1;
      start_command_string(&s, to_us);
      int d = talk_rand_int(-45, 45);
      // Makes every turn at least 20 degrees: -5 becomes -20, while 0 and 12 become 20.
      if (d >= -20 && d <= 20) d = d < 0 ? -20 : 20;
      // The heading may pass 360: 350 plus 30 gives 380, from which the turn below still comes out
      // as 30 to the right.
      const int h = static_cast<int>(static_cast<float>(d) + flt[0].psi_mag_act);
      int turn = static_cast<int>(static_cast<float>(h) - flt[0].psi_mag_act);
      while (turn > 180) turn -= 360;
      while (turn < -179) turn += 360;
      s += turn > 0 ? "turn right heading " : "turn left heading ";
      app_heading_string(&s, h, 10);
      s += " vectors around a ";
      app_rand_plane(&s, alt_ft);
      // The traffic is placed ahead or on the side away from the turn: a left turn of 20 to 30
      // degrees puts it at 1 o'clock, and a right turn of 20 to 29 at 10 o'clock.
      s += d < -30 ? " at your 12 o-clock." : d < 0 ? " at your 1 o-clock." : d < 30 ? " at your 10 o-clock."
                                                                                    : " at your 11 o-clock.";
      break;
    }
    default: {
      to_us = can_be_us && can_change_frq && crt_rand() / 32767.0 < 0.1;
      start_command_string(&s, to_us);
      s += "contact center on ";
      const int hundredths = 5 * talk_rand_int(0, 19);
      const int mhz = talk_rand_int(118, 134);
      app_freq(&s, mhz, hundredths);
      s += ".";
      // The user now has to check in on the new frequency, and center stays quiet until then. The
      // result goes back to 0 because no heading was changed, so no "back on course" call should
      // follow.
      if (to_us) atc.waiting_new_frq = 1;
      to_us = 0;
      break;
    }
  }
  if (!s.empty()) SPEECH_speakstring(s, 1);
  return to_us;
}
