// A filed flight plan flown from clearance to taxi-in: clearance delivery,
// departure, center, approach, tower and ground, each handing the aircraft
// on with a new frequency; center also watches the altitude and speed.
#include <algorithm>
#include <cmath>
#include <string>

#include "DO_ATC.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "INITNAV_coords.h"
#include "SIM_MAIN_records.h"
#include "plat_rand.h"

namespace {

// Later than the clock values it is compared with, so a deadline set to this keeps its "clock >
// deadline" test false until a real time replaces it.
constexpr float NEVER = 9.9e9f;
constexpr int SECONDS_PER_DAY = 86400;

// When departure hands over to center; armed by the acknowledged call in phase 4 and compared with
// mnw.totl_time.
float handoff_time = NEVER;
// Earliest time at which center may run en_route() again. It stays at NEVER until the first
// acknowledged call in phase 5.
float time_next_trans = NEVER;
// Set when make_random_call() has turned the user off course; the next free en_route() pass sends
// them back and clears it.
int on_random = 0;

// Both ends are included: with CRT_RAND_MAX at 32767, a draw of 16384 for 0 to 19 gives 16384 * 20
// / 32768 = 10. The multiplication comes before the division, so the span must be small enough for
// the product to fit an int.
int plan_rand_int(int a, int b) { return a + crt_rand() * (b - a + 1) / (CRT_RAND_MAX + 1); }
double uniform() { return crt_rand() / 32767.0; }

bool apt_ok(int a) { return a >= 0 && static_cast<size_t>(a) < vec_apt.size(); }

// An unset or out-of-range destination gives an empty name, so a sentence is still spoken, merely
// without the airport.
std::string dest_name() { return apt_ok(atc.plan_apt_wrl) ? vec_apt[atc.plan_apt_wrl].apt_name : std::string(); }

void append_new_freq(std::string* s)
{
  // Hundredths come in steps of five: a draw of 7 gives 35, and with 124 MHz that is 124.35.
  const int hundredths = 5 * plan_rand_int(0, 19);
  const int mhz = plan_rand_int(118, 134);
  app_freq(s, mhz, hundredths);
}

// Nearest 500 ft with halves going up: 2740 / 500 = 5.48 gives 2500, while 2750 gives 5.5 and so
// 3000.
int round_500(double ft) { return 500 * ATC_round(ft / 500.0); }

// Appends hour and minute as two numbers. Times past midnight wrap, so 86700 s becomes 300 s, hour
// 0 and minute 5.
void append_clock(std::string* s, int secs)
{
  secs %= SECONDS_PER_DAY;
  const int hour = secs / 3600;
  ATC_append_int(s, hour);
  *s += ' ';
  ATC_append_int(s, secs / 60 - 60 * hour);
}

void speak(const std::string& s) { SPEECH_speakstring(s, 1); }

// Three outcomes: on the ground at a towered field the plan waits in phase 3 for take-off, while
// an airborne aircraft or one at a field without a tower goes straight to center in phase 5. The
// altitudes stored in fpl are the rounded ones that the later phases use.
void clearance(std::string s)
{
  const int here = msc.loc_apt_wrl;
  const double elev_ft = apt_ok(here) ? ATC_round(vec_apt[here].h * con.mtrstoft) : 0.0;
  int init = round_500(elev_ft + 2000.0);
  const int cruise = round_500(fpl.cruise_alt);
  fpl.cruise_alt = cruise;
  // The first altitude is held 500 ft under cruise, but within 1000 to 10000 ft. A field at 1200
  // ft gives 3200, rounded to 3000; with a cruise of 3000 that exceeds 2500, so 2500 is assigned.
  if (init > cruise - 500) init = std::min(std::max(cruise - 500, 1000), 10000);
  fpl.init_alt = init;
  const bool tower = apt_ok(here) && vec_apt[here].atc_twr;
  if (flt[0].onground_all && tower) {
    if (fpl.ifr) {
      s += "cleared as filed maintain at or below ";
      ATC_append_int(&s, init);
      s += " expect ";
      ATC_append_int(&s, cruise);
      s += " 10 minutes after departure. Departure will be on ";
    } else {
      s += "you are cleared as filed maintain at or below ";
      ATC_append_int(&s, init);
      s += " initially, expect higher after that. Departure will be on ";
    }
    append_new_freq(&s);
    s += " squawk ";
    app_squawk(&s);
    s += ", advise when ready to taxi.";
    // No frequency wait is set here: handle_plan() leaves phase 3 by height above ground, not by a
    // call from the pilot.
    atc.plan_phase = 3;
  } else if (!flt[0].onground_all) {
    s += "cleared as filed squawk ";
    app_squawk(&s);
    s += ", contact center ";
    append_new_freq(&s);
    s += ".";
    atc.plan_phase = 5;
    // Keeps phase 5 silent until handle_plan() is called with ack set.
    atc.waiting_new_frq = 1;
  } else {
    if (fpl.ifr) {
      s += "cleared as filed maintain at or below ";
      ATC_append_int(&s, init);
      s += " expect ";
      ATC_append_int(&s, cruise);
      s += " 10 minutes after that. Contact center on ";
      append_new_freq(&s);
      s += " when airborne, squawk ";
      app_squawk(&s);
      const int now = static_cast<int>(mnw.zulu_time);
      s += ", time now ";
      append_clock(&s, now);
      s += " Z, clearance void if not off by ";
      // The clearance lapses ten minutes from now; append_clock() wraps the sum when it passes
      // midnight.
      append_clock(&s, static_cast<int>(mnw.zulu_time + 600.0f));
      s += " Z.";
    } else {
      s += "cleared as filed. Contact center on ";
      append_new_freq(&s);
      s += " when airborne. Squawk ";
      app_squawk(&s);
      s += ".";
    }
    atc.plan_phase = 5;
    atc.waiting_new_frq = 1;
  }
  speak(s);
}

// Horizontal distance in metres from the user to the destination's first runway.
double distance_to_dest()
{
  // Neither the airport index nor the runway list is checked here, so callers must test
  // dest_has_runway() first.
  const vec_apt_struct& apt = vec_apt[atc.plan_apt_wrl];
  double x = 0.0, y = 0.0, z = 0.0;
  xdob_xyz_with_latlonel(&x, &y, &z, apt.rwy[0].lat, apt.rwy[0].lon, 0.0);
  const double dx = x - flt[0].dob_x;
  const double dz = z - flt[0].dob_z;
  return std::sqrt(dx * dx + dz * dz);
}

// The index test must come first, since the second half reads vec_apt with it.
bool dest_has_runway() { return apt_ok(atc.plan_apt_wrl) && !vec_apt[atc.plan_apt_wrl].rwy.empty(); }

// Makes at most one transmission per pass, in order of priority: hand-off to approach, altitude,
// speed, return to course, then chatter. Each case returns, so a lower one has to wait for a later
// pass. The next pass is due 15 to 30 seconds on, whatever was said.
void en_route(std::string s)
{
  time_next_trans = mnw.totl_time + 15.0f + static_cast<float>(15.0 * uniform());
  const double ft = 0.3048;
  // Distance at which approach takes over: 20 nautical miles plus 80 for each 30000 ft of height.
  // At 15000 ft that is 20 + 40 = 60 miles.
  const double d_desc = 20.0 * con.nmtomtrs + 80.0 * con.nmtomtrs * flt[0].dob_y / (30000.0 * ft);
  if (dest_has_runway() && distance_to_dest() < d_desc) {
    s += "contact " + dest_name() + " approach on ";
    append_new_freq(&s);
    atc.waiting_new_frq = 1;
    atc.plan_phase = 6;
    speak(s);
    return;
  }
  // Shifts the filed altitude by 1000 ft per inch of mercury away from 29.92. At 30.12 inches a
  // filed 8000 becomes about 8200, which is both the value checked and the one spoken.
  const int hold = static_cast<int>((con.sl_P_pas * con.pasto_hg - 29.92) * 1000.0 + fpl.cruise_alt);
  const int now = ATC_round(flt[0].dob_ele * con.mtrstoft);
  // Being over 200 ft off is tolerated while the aircraft is already correcting: 1000 ft too high
  // but descending at 500 ft per minute draws no call.
  if ((now > hold + 200 && flt[0].Vh_fpm > -400.0f) || (now < hold - 200 && flt[0].Vh_fpm < 400.0f)) {
    s += "your flight plan calls for ";
    ATC_append_int(&s, hold);
    if (fpl.mr)
      s += " feet while enroute, Sir. I will need you to ";
    else if (fpl.mrs)
      s += " feet while enroute, Madam. I will need you to ";
    else
      s += " feet while enroute. I will need you to ";
    s += now >= hold ? "descend" : "climb";
    s += " and maintain that altitude. You may amend your plan if you want a different altitude.";
    speak(s);
    return;
  }
  if (flt[0].AV_sig_kts > 250.0f && flt[0].dob_y * con.mtrstoft < 10000.0) {
    speak(s + "I will need you to stay below 2 5 0 knots while below ten thousand feet.");
    return;
  }
  // Reached only on a pass after the diversion, so the user flies the random heading for at least
  // 15 seconds before being sent back.
  if (on_random) {
    on_random = 0;
    speak(s + "proceed back on course to " + dest_name());
    return;
  }
  // Remains 0 when the chatter was for someone else, was a frequency change or was not spoken at
  // all.
  on_random = make_random_call(1, 1);
}

// An acknowledged call gets the approach clearance; every call, acknowledged or not, then goes on
// to test for the tower hand-off. The opening in s is left unchanged by the first part, so the
// second can reuse it.
void approach(std::string s, int ack)
{
  if (ack && apt_ok(atc.plan_apt_wrl)) {
    int rwy = 0, dir = 0, found = 0, ils = -1;
    get_active_rway(atc.plan_apt_wrl, &rwy, &dir, &found, &ils, 1);
    // ils starts at -1 and is range checked before vec_nav is read, so a runway without a usable
    // aid falls through to the approach of the pilot's choice.
    const bool aid = found && ils >= 0 && static_cast<size_t>(ils) < vec_nav.size() &&
                     (vec_nav[ils].type == 4 || vec_nav[ils].type == 5);
    if (fpl.ifr && aid) {
      // The navaid name follows the eleven-character prefix with no space, because
      // controller_respond() cuts the name out at that position.
      controller_respond((vec_nav[ils].type == 4 ? "request ILS" : "request LOC") + vec_nav[ils].nav_name);
    } else {
      speak(s + (fpl.ifr ? "cleared full approach of your choice." : "cleared visual approach of your choice."));
      // Only the plan flags are cleared; plan_phase stays 6, and the tower test below still runs
      // in this call.
      fpl.onfile = fpl.activated = 0;
    }
  }
  if (atc.vectors_in_progress || !dest_has_runway() || !vec_apt[atc.plan_apt_wrl].atc_twr) return;
  const vec_rwy_struct& r = vec_apt[atc.plan_apt_wrl].rwy[0];
  const double dlat = flt[0].dob_lat - r.lat;
  const double dlon = flt[0].dob_lon - r.lon;
  // The distance is in degrees, not metres: 0.2 degrees of latitude is about 12 nautical miles.
  if (std::sqrt(dlat * dlat + dlon * dlon) >= 0.2) return;
  s += "contact " + dest_name() + " tower on ";
  append_new_freq(&s);
  atc.waiting_new_frq = 1;
  atc.plan_phase = 7;
  speak(s);
}

}  // namespace

// Advances the plan by at most one phase per call. A non-zero ack marks the pilot's call to the
// controller; calls with zero let height, time and position trigger the next transmission.
void handle_plan(int ack)
{
  std::string s;
  start_command_string(&s, 1);
  const int phase = atc.plan_phase;
  if (phase == 0) {
    clearance(s);
    return;
  }
  // Above 200 m the tower hands over without naming a frequency, since clearance() already gave
  // the departure frequency.
  if (phase == 3 && flt[0].y_agl_mtr > 200.0f) {
    atc.waiting_new_frq = 1;
    atc.plan_phase = 4;
    speak(s + "contact departure.");
    return;
  }
  // Drops a deadline left from an earlier departure; otherwise a new phase 4 could hand over to
  // center before the pilot had checked in.
  if (phase != 4) handoff_time = NEVER;
  switch (phase) {
    case 4:
      if (ack) {
        s += "radar contact. Climb to ";
        ATC_append_int(&s, fpl.cruise_alt);
        s += " approved, proceed on course to " + dest_name() + ".";
        // Center follows 15 to 45 seconds after the check-in; acknowledging again in this phase
        // restarts the wait.
        handoff_time = mnw.totl_time + 15.0f + static_cast<float>(30.0 * uniform());
        speak(s);
      } else if (mnw.totl_time > handoff_time) {
        s += "contact center ";
        append_new_freq(&s);
        s += ".";
        atc.waiting_new_frq = 1;
        atc.plan_phase = 5;
        speak(s);
      }
      return;
    case 5:
      if (atc.waiting_new_frq && !ack) return;
      if (ack) {
        s += "roger proceed on course to " + dest_name() + " ";
        app_altimeter_string(&s, con.sl_P_pas * con.pasto_hg);
        s += ". ";
        if (uniform() < 0.3) {
          s += " Reset transponder squawk ";
          app_squawk(&s);
          s += ".";
        }
        time_next_trans = mnw.totl_time + 15.0f + static_cast<float>(30.0 * uniform());
        speak(s);
      } else if (mnw.totl_time > time_next_trans) {
        en_route(s);
      }
      return;
    case 6:
      if (atc.waiting_new_frq && !ack) return;
      approach(s, ack);
      return;
    case 7:
      if (!ack || !apt_ok(atc.plan_apt_wrl)) return;
      app_wind_string(&s, static_cast<int>(atm.set_wind_dir_mag[0]), static_cast<int>(atm.set_wind_spd_kts[0]),
                      static_cast<int>(atm.set_shear_dir[0]), static_cast<int>(atm.set_shear_spd_kts[0]));
      s += ", cleared to land ";
      app_current_rway_string(&s, atc.plan_apt_wrl, 1);
      s += " " + dest_name() + ".";
      atc.plan_phase = 8;
      speak(s);
      return;
    case 8:
      if (!flt[0].onground_all || flt[0].V_msc >= 10.0f) return;
      s += "make next turn-off contact ground ";
      // The ground frequency varies in tenths only: a draw of 7 gives 70, so 121.70.
      app_freq(&s, 121, 10 * plan_rand_int(0, 9));
      s += " when clear.";
      atc.waiting_new_frq = 1;
      atc.plan_phase = 9;
      speak(s);
      return;
    case 9:
      if (!ack) return;
      // Ends the plan but leaves the phase at 9, so another acknowledged call here gets the same
      // taxi answer.
      fpl.onfile = fpl.activated = 0;
      speak(s + "taxi to the ramp.");
      return;
    default: return;
  }
}

// These values outlive a flight, so they need resetting when the plan starts over. The phase and
// the filed plan in atc and fpl are not touched here.
void ATC_plan_restart()
{
  handoff_time = NEVER;
  time_next_trans = NEVER;
  on_random = 0;
}
