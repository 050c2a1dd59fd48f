// The controller's answers to the user's requests: taxi, take-off and landing
// clearances, vectors to airports, ships and the tanker, wind, altimeter,
// missed approach, emergencies and the airport lights.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "DO_ATC.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "INITFLT.h"
#include "INITNAV_coords.h"
#include "SIM_MAIN_records.h"
#include "hl_string.h"
#include "plat_rand.h"

namespace {

// The approach codes are also handed to ATC_vector_approach() as plain ints, so their numbers
// matter beyond the table below.
enum {
  REQ_VECTORS = 3, REQ_LANDING = 4, REQ_ILS = 5, REQ_LOC = 6, REQ_PAR = 7, REQ_TAXI = 8, REQ_TAKEOFF = 9,
  REQ_WIND = 10, REQ_ALTIMETER = 11, REQ_MISSED = 12, REQ_EMERGENCY = 13, REQ_CARRIER = 14, REQ_FRIGATE = 15,
  REQ_TANKER = 16, REQ_BRIGHTER = 17, REQ_DIMMER = 18, REQ_UNKNOWN = 19
};

// A leading text and the code it selects; the length of the text decides how many characters are
// compared.
struct request_prefix {
  const char* text;
  int code;
};

// In the order they are tried; the "request" prefixes compare eleven
// characters, the others three.
const request_prefix prefixes[] = {
    {"request VEC", REQ_VECTORS}, {"request LAN", REQ_LANDING}, {"request ILS", REQ_ILS},
    {"request LOC", REQ_LOC},     {"request PAR", REQ_PAR},     {"request TAX", REQ_TAXI},
    {"request TAK", REQ_TAKEOFF}, {"WIN", REQ_WIND},            {"ALT", REQ_ALTIMETER},
    {"MIS", REQ_MISSED},          {"DEC", REQ_EMERGENCY},       {"CAR", REQ_CARRIER},
    {"FRI", REQ_FRIGATE},         {"TAN", REQ_TANKER},          {"BRI", REQ_BRIGHTER},
    {"DIM", REQ_DIMMER}};

// Length of the "request XXX" prefixes. The name starts right there, so "request TAX" followed
// directly by "Foo" yields "Foo"; a prefix of another length would cut the name wrongly.
constexpr size_t NAME_AT = 11;

// The first matching prefix wins, and whatever follows it is ignored, so "WIND" matches "WIN". A
// request shorter than a prefix simply fails to match it.
int request_code(const std::string& request)
{
  for (const request_prefix& p : prefixes) {
    const size_t n = std::strlen(p.text);
    if (request.compare(0, n, p.text) == 0) return p.code;
  }
  return REQ_UNKNOWN;
}

// Codes whose request carries an airport name. One listed here is answered only if find_airport()
// succeeds, which is what lets the switch in controller_respond() index vec_apt directly.
bool names_airport(int code)
{
  return code == REQ_VECTORS || code == REQ_LANDING || code == REQ_TAXI || code == REQ_TAKEOFF;
}
bool names_navaid(int code) { return code == REQ_ILS || code == REQ_LOC || code == REQ_PAR; }

// Exact, case-sensitive match; when several airports share a name the first one is returned.
int find_airport(const std::string& name)
{
  for (size_t a = 0; a < vec_apt.size(); ++a)
    if (vec_apt[a].apt_name == name) return static_cast<int>(a);
  return -1;
}

// Looks at the name only, so of several navaids sharing one, the first is returned whatever its
// type.
int find_navaid(const std::string& name)
{
  for (size_t n = 0; n < vec_nav.size(); ++n)
    if (vec_nav[n].nav_name == name) return static_cast<int>(n);
  return -1;
}

// The airport of the loaded region whose first runway is nearest the user,
// seaplane bases and heliports left out; -1 when none qualifies.
int nearest_field()
{
  // apt_lcl_max is the last used index, not a count, hence the inclusive loop and the limit one
  // below the array size. A negative value skips the loop and gives -1.
  const int last = std::min(apt_lcl_max, LCL_APT_MAX - 1);
  int best = -1;
  double best_d = 0.0;
  for (int l = 0; l <= last; ++l) {
    const int a = apt_lcl_to_wrl[l];
    if (a < 0 || static_cast<size_t>(a) >= vec_apt.size()) continue;
    const vec_apt_struct& apt = vec_apt[a];
    // Leaving out fields without runways also lets airport_xz() read the first runway of whatever
    // is returned.
    if (apt.apt_type == 16 || apt.apt_type == 17 || apt.apt_type == 20 || apt.rwy.empty()) continue;
    const double dlat = apt.rwy[0].lat - flt[0].dob_lat;
    const double dlon = apt.rwy[0].lon - flt[0].dob_lon;
    const double d = std::sqrt(dlat * dlat + dlon * dlon);
    // The first candidate is taken outright because best_d holds no real distance yet; on a tie
    // the earlier field stays.
    if (best < 0 || d < best_d) {
      best = a;
      best_d = d;
    }
  }
  return best;
}

// Needs a valid index and at least one runway, as neither is checked. The computed height y is
// discarded.
void airport_xz(int a, double* x, double* z)
{
  double y = 0.0;
  const vec_apt_struct& apt = vec_apt[a];
  xdob_xyz_with_latlonel(x, &y, z, apt.rwy[0].lat, apt.rwy[0].lon, apt.h);
}

double distance_to(double x, double z)
{
  const double dx = x - flt[0].dob_x;
  const double dz = flt[0].dob_z - z;
  return std::sqrt(dz * dz + dx * dx);
}

// The result is signed and not wrapped to 0 to 360: a bearing of -90 with 10 of variation gives
// -80. ATC_append_turn() copes with this by wrapping the difference.
int magnetic_heading_to(double x, double z)
{
  return ATC_round(ATC_bearing(flt[0].dob_x, flt[0].dob_z, x, z) + env.mag_var);
}

// Whole nautical miles, so anything under half a mile gives 0, which append_traffic_vector() takes
// as already there.
int miles_to(double x, double z) { return ATC_round(distance_to(x, z) / con.nmtomtrs); }

void append_turn_and_heading(std::string* s, int h)
{
  ATC_append_turn(s, h);
  app_heading_string(s, h, 5);
}

// Phase 0 sends the next handle_plan() call back to clearance delivery.
void cancel_plan_and_vectors()
{
  fpl.onfile = 0;
  fpl.activated = 0;
  atc.plan_phase = 0;
  atc.vectors_in_progress = 0;
}

void append_set_wind(std::string* s)
{
  app_wind_string(s, static_cast<int>(atm.set_wind_dir_mag[0]), static_cast<int>(atm.set_wind_spd_kts[0]),
                  static_cast<int>(atm.set_shear_dir[0]), static_cast<int>(atm.set_shear_spd_kts[0]));
}

// Plan and standing vectors are dropped even when no field is found, so their instructions do not
// go on during the emergency.
void answer_emergency(std::string* s)
{
  *s += "squawk 7 7 0 0 ";
  const int a = nearest_field();
  if (a < 0) {
    *s += "no suitable field within range, say intentions.";
  } else {
    double x = 0.0, z = 0.0;
    airport_xz(a, &x, &z);
    append_turn_and_heading(s, magnetic_heading_to(x, z));
    *s += " vectors " + vec_apt[a].apt_name + ", they are about ";
    ATC_append_int(s, miles_to(x, z));
    *s += " miles from your current position.";
  }
  cancel_plan_and_vectors();
}

// The vector to a ship or the tanker, once it is a mile away or more.
void append_traffic_vector(std::string* s, double x, double z, const char* what, int hdg, int kts, int fl)
{
  // Under a mile nothing is added and the plan is kept; only a spoken vector cancels it.
  const int d = miles_to(x, z);
  if (d < 1) return;
  append_turn_and_heading(s, magnetic_heading_to(x, z));
  *s += " vectors for the nearest ";
  *s += what;
  *s += ", he is ";
  ATC_append_int(s, d);
  *s += " miles from your current position, heading ";
  app_heading_string(s, hdg, 10);
  *s += " degrees at ";
  ATC_append_int(s, kts);
  // A negative flight level marks a ship and selects the shorter ending without an altitude.
  if (fl >= 0) {
    *s += " knots true at flight level ";
    ATC_append_int(s, fl);
    *s += ".";
  } else {
    *s += " knots.";
  }
  cancel_plan_and_vectors();
}

// The slot indexes the boat arrays: 0 is the carrier, 1 the frigate. When the ship lies outside
// the loaded region the answer is a refusal, and plan and vectors carry on.
void answer_ship(std::string* s, int slot)
{
  const float x = env.boat_x[slot];
  const float z = env.boat_z[slot];
  if (!ret_xz_inreg(x, z)) {
    *s += slot == 0 ? " I could not find any carriers in the area! You might head over to the ocean for this..."
                    : " I could not find any frigates in the area! You might head over to the ocean for this...";
    return;
  }
  stg.drawboats = 1;
  const int hdg = static_cast<int>(env.boat_psi[slot] + env.mag_var);
  // Fixed speeds in metres per second turned into whole knots: 15 gives 29 for the carrier, 10
  // gives 19 for the frigate.
  const int kts = static_cast<int>(con.msctokts * (slot == 0 ? 15.0f : 10.0f));
  append_traffic_vector(s, x, z, slot == 0 ? "carrier" : "frigate", hdg, kts, -1);
}

void answer_tanker(std::string* s)
{
  // A new tanker is loaded and placed only if vehicle 1 is not already that aircraft. Asking again
  // therefore gives a fresh vector to the same tanker instead of moving it.
  if (std::strncmp(stg.acf_path_ref_airforce, veh[1].path, STR_DIM) != 0) {
    C_to_C(stg.acf_path_ref_airforce, veh[1].path);
    load_plane(1);
    // Each offset lies between -10 and 10 nautical miles, so the tanker starts at most about 14
    // miles away, at 25000 ft and 400 knots on a random heading.
    const float dz = static_cast<float>(crt_rand() * 20 / 32767.0 - 10.0);
    const float dx = static_cast<float>(crt_rand() * 20 / 32767.0 - 10.0);
    const float psi = static_cast<float>(crt_rand() * 360 / 32767.0);
    init_flt_p(1, 0.0f, psi, 0.0f, static_cast<float>(flt[0].dob_x) + con.nmtomtrs * dx, 25000.0f * con.fttomtrs,
               static_cast<float>(flt[0].dob_z) + con.nmtomtrs * dz, con.ktstomsc * 400.0f, 0);
  }
  const int hdg = static_cast<int>(flt[1].psi + env.mag_var);
  // Hundreds of feet: 25000 becomes 250. The spoken level and speed come from the stg reference
  // values, while position and heading come from flt[1].
  const int fl = static_cast<int>(static_cast<int>(stg.ref_alt_ft) * 0.01);
  append_traffic_vector(s, flt[1].dob_x, flt[1].dob_z, "tanker", hdg, static_cast<int>(stg.ref_v_ktas), fl);
}

// The airport lights run at night, in poor visibility and under a low overcast.
bool lights_running()
{
  if (ren.lite_rat_on > 0.0f || atm.vis_rep < con.nmtomtrs * 5.0f) return true;
  const int a = msc.loc_apt_wrl;
  if (atm.cld_type[0] != 5 || a < 0 || static_cast<size_t>(a) >= vec_apt.size()) return false;
  // The cloud base is above sea level, so field elevation is added to the 2000 ft limit: a field
  // at 1000 ft has its lights on under an overcast below 3000.
  return atm.base_h_MSL[0] < vec_apt[a].h + 2000.0f * con.fttomtrs;
}

void answer_lights(std::string* s, int code)
{
  if (!lights_running()) {
    *s += "we are not running the lights right now.";
    return;
  }
  // The reply is chosen from the setting before the step. From 0.75, "brighter" gives 1.0 with the
  // OK reply; a second request reports the maximum, and the clamp pulls 1.25 back to 1.0. The
  // exact comparisons work because the clamp sets the end values exactly.
  if (code == REQ_BRIGHTER) {
    *s += ren.apt_lite_rat == 1.0f ? "the lights are already on at max!" : "OK how does this look?";
    ren.apt_lite_rat += 0.25f;
  } else {
    *s += ren.apt_lite_rat == 0.5f ? "they are as dim as they will go!" : "OK how does this look?";
    ren.apt_lite_rat -= 0.25f;
  }
  ren.apt_lite_rat = std::clamp(ren.apt_lite_rat, 0.5f, 1.0f);
}

}  // namespace

// Degrees clockwise from north, from -180 to 180. North is towards smaller z, so the z difference
// is taken the other way round from x: a target with larger x and equal z gives 90. Identical
// points give 0.
double ATC_bearing(double px, double pz, double qx, double qz)
{
  return std::atan2(qx - px, pz - qz) * 180.0 / 3.14159265358979323846;
}

// Halves go away from zero, 2.5 to 3 and -2.5 to -3, because the cast alone would just cut off the
// fraction.
int ATC_round(double v) { return static_cast<int>(v < 0.0 ? v - 0.5 : v + 0.5); }

void ATC_append_turn(std::string* s, int h)
{
  // Wrapping picks the shorter way round: from 350 to 10 the difference is -340, which becomes 20,
  // a right turn. Exactly opposite headings give 180 and also turn right; a difference of 0 is
  // announced as left.
  int turn = static_cast<int>(static_cast<float>(h) - flt[0].psi_mag_act);
  while (turn > 180) turn -= 360;
  while (turn < -179) turn += 360;
  *s += turn > 0 ? "turn right heading " : "turn left heading ";
}

void ATC_append_int(std::string* s, int v)
{
  // Twelve characters hold the longest 32-bit int, a sign and ten digits, plus the terminator.
  char num[12];
  int_to_str(v, num, 0);
  *s += num;
}

// Splits the request into code and name, then builds one sentence for the controller to speak. A
// known navaid is the exception: ATC_vector_approach() takes over the opened sentence together
// with the full request.
void controller_respond(std::string request)
{
  const int code = request_code(request);
  const std::string name = request.size() > NAME_AT ? request.substr(NAME_AT) : std::string();

  std::string s;
  start_command_string(&s, 1);

  // Codes that carry no such name keep -1, so a non-negative nav can only mean an approach request
  // whose navaid was found.
  const int apt = names_airport(code) ? find_airport(name) : -1;
  const int nav = names_navaid(code) ? find_navaid(name) : -1;
  if (nav >= 0) {
    ATC_vector_approach(code, nav, s, request);
    return;
  }
  // A name the database does not know (a standing request left over from
  // other navigation data, say): ask again, and stop any standing request.
  if ((names_airport(code) && apt < 0) || names_navaid(code)) {
    // A navaid code gets here only when its lookup failed, because a successful one has already
    // returned above.
    atc.vectors_in_progress = 0;
    SPEECH_speakstring(s + "say again please", 1);
    return;
  }

  switch (code) {
    case REQ_TAXI:
      s += "taxi ";
      app_current_rway_string(&s, apt, 1);
      s += ".";
      break;
    case REQ_TAKEOFF:
      s += "fly runway heading cleared for take off ";
      app_current_rway_string(&s, apt, 1);
      s += ".";
      break;
    // A single heading and distance; unlike the emergency and traffic vectors, it leaves the
    // flight plan running.
    case REQ_VECTORS: {
      double x = 0.0, z = 0.0;
      airport_xz(apt, &x, &z);
      append_turn_and_heading(&s, magnetic_heading_to(x, z));
      s += " vectors " + vec_apt[apt].apt_name + ".. They are about ";
      ATC_append_int(&s, miles_to(x, z));
      s += " miles from your current position.";
      break;
    }
    case REQ_LANDING:
      append_set_wind(&s);
      s += ", cleared to land ";
      app_current_rway_string(&s, apt, 1);
      s += " " + vec_apt[apt].apt_name + ".";
      break;
    case REQ_EMERGENCY: answer_emergency(&s); break;
    case REQ_CARRIER: answer_ship(&s, 0); break;
    case REQ_FRIGATE: answer_ship(&s, 1); break;
    case REQ_TANKER: answer_tanker(&s); break;
    case REQ_WIND:
      append_set_wind(&s);
      s += ".";
      break;
    case REQ_ALTIMETER:
      app_altimeter_string(&s, con.sl_P_pas * con.pasto_hg);
      s += ".";
      break;
    case REQ_MISSED:
      s += "understand missed approach. Hold as published. Say intentions when able.";
      // Only the plan flags are cleared here; the phase and any vectors in progress keep their
      // values.
      fpl.onfile = 0;
      fpl.activated = 0;
      break;
    case REQ_BRIGHTER:
    case REQ_DIMMER: answer_lights(&s, code); break;
    default: s += "say again please"; break;
  }
  SPEECH_speakstring(s, 1);
}
