// Radar vectors onto an ILS, a localizer or a precision radar approach: the
// controller turns the aircraft onto a circle that joins the extended
// centreline nine miles out, steps it down, clears it for the approach once
// established, or talks a precision radar approach down to the ground.
#include <algorithm>
#include <cmath>
#include <string>

#include "DO_ATC.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "INITNAV_coords.h"
#include "SIM_MAIN_records.h"
#include "hl_string.h"
#include "plat_rand.h"

namespace {

// This request code selects the radar talk-down instead of a tower handover, and a shorter wait
// between calls.
constexpr int CODE_PAR = 7;
constexpr double RAD = 3.14159265358979323846 / 180.0;

// Before this simulated time a repeated request gets no call.
float time_next_vec = 0.0f;
// The heading and altitude last spoken, not last computed. They change only when a call is made,
// so small drifts add up until they pass the thresholds in ATC_vector_approach.
int old_hdg_des_ma = 0;
int old_alt_des_ft = 0;

double fold_180(double a)
{
  // The remainder keeps the sign of its input and stays within 360 either way, so one correction
  // is enough: 350 - 10 = 340 becomes -20.
  a = std::fmod(a, 360.0);
  if (a > 180.0) a -= 360.0;
  if (a < -180.0) a += 360.0;
  return a;
}

int round_to(int v, int step) { return ATC_round(static_cast<double>(v) / step) * step; }

// The destination once cleared: the airport of the region whose first runway
// lies nearest the navaid.
int airport_nearest(const vec_nav_struct& nav)
{
  // apt_lcl_max is the last used index, not a count, hence the inclusive loop; the minimum keeps
  // it inside the array.
  const int last = std::min(apt_lcl_max, LCL_APT_MAX - 1);
  // Degrees of longitude shrink with latitude. Scaling them makes both differences comparable; the
  // result is in degrees and serves only for ranking.
  const double coslat = std::cos(nav.lat * RAD);
  int best = 0;
  double best_d = 1e30;
  for (int l = 0; l <= last; ++l) {
    const int a = apt_lcl_to_wrl[l];
    if (a < 0 || static_cast<size_t>(a) >= vec_apt.size() || vec_apt[a].rwy.empty()) continue;
    const double dlon = coslat * (vec_apt[a].rwy[0].lon - nav.lon);
    const double dlat = vec_apt[a].rwy[0].lat - nav.lat;
    const double d = std::sqrt(dlon * dlon + dlat * dlat);
    if (d < best_d) {
      best_d = d;
      best = a;
    }
  }
  return best;
}

void clear_for_approach(std::string* s, const vec_nav_struct& nav)
{
  *s += "intercept localizer ";
  app_altimeter_string(s, con.sl_P_pas * con.pasto_hg);
  *s += " cleared " + nav.nav_name + " contact tower.";
  atc.plan_phase = 7;
  atc.waiting_new_frq = 1;
  fpl.onfile = 1;
  fpl.activated = 1;
  // With the flag cleared, the next call of ATC_vector_approach counts as a fresh request.
  atc.vectors_in_progress = 0;
  atc.plan_apt_wrl = airport_nearest(nav);
  SPEECH_speakstring(*s, 1);
}

void talk_down(std::string* s, double off, double course, double glide)
{
  const flt_struct& f = flt[0];
  // The two ground tests are independent: with onground_any set but onground_all still clear, the
  // pilot hears the remark and the guidance in one call.
  if (f.onground_any) {
    *s += crt_rand() / 32767.0 < 0.5 ? "good job." : "I have not done that in a while!";
    atc.vectors_in_progress = 0;
    atc.plan_phase = 8;
    atc.waiting_new_frq = 0;
  }
  if (!f.onground_all) {
    // Steers back by twice the angular error. With course 90 and the navaid bearing 92, the
    // aircraft is left of the centreline and gets 94 true, plus the variation.
    const int h = static_cast<int>(off * 2.0 + course + env.mag_var);
    if (std::abs(h - static_cast<int>(f.psi_mag_act)) > 5) {
      ATC_append_turn(s, h);
      app_heading_string(s, h, 1);
    } else {
      *s += "heading is OK";
    }
    *s += glide < 2.0   ? ", well below glide path."
          : glide < 2.7 ? ", slightly below glide path."
          : glide < 3.3 ? ", on glide path."
          : glide < 4.0 ? ", slightly above glide path."
                        : ", well above glide path.";
  }
  SPEECH_speakstring(*s, 1);
}

// The altitude to assign, in feet: stepped down as the field nears, never
// below 1500 ft above the terrain under the aircraft.
int altitude_to_assign(double dist_nm, float field_ft)
{
  const flt_struct& f = flt[0];
  int a = fpl.cruise_alt;
  const double steps[4][2] = {{100, 14000}, {60, 10000}, {30, 6000}, {15, 4000}};
  // Rows run from far to near, so the last match wins. For a 500 ft field and a cruise altitude of
  // 12000, at 40 miles the first row gives 12000 and the second 10500.
  for (const auto& st : steps)
    if (dist_nm < st[0]) a = std::min(fpl.cruise_alt, static_cast<int>(field_ft + st[1]));
  // Elevation minus local y is the offset between the two height scales here; adding it turns the
  // terrain's local y into an elevation.
  const double floor_ft = (f.dob_ele - f.dob_y + f.terrain_y_cg) * con.mtrstoft + 1500.0;
  if (a < floor_ft) a = static_cast<int>(floor_ft);
  return round_to(a, 500);
}

// The magnetic heading, to five degrees, onto the tangent of the turning
// circle beside the point nine miles out on the centreline.
int heading_to_assign(double nav_x, double nav_z, double course, double off)
{
  const flt_struct& f = flt[0];
  const double nm = con.nmtomtrs;
  // Local z grows southwards, so stepping back along a northerly course adds to z.
  const double tx = nav_x - std::sin(course * RAD) * 9.0 * nm;
  const double tz = nav_z + std::cos(course * RAD) * 9.0 * nm;
  // A positive offset puts the aircraft left of the centreline as seen along the course, and the
  // circle goes on that same side.
  const bool left = off > 0.0;
  double dir = left ? course - 90.0 : course + 90.0;
  dir = std::fmod(dir, 360.0);
  if (dir < 0.0) dir += 360.0;
  // The radius grows with speed: 1.5 miles up to 100 kt, 2.75 at 150 and 4 from 200 kt on.
  const double r = std::clamp(1.5 + 0.025 * (f.AV_sig_kts - 100.0), 1.5, 4.0) * nm;
  // The centre lies 1.1 radii off the centreline, so the circle stops a tenth of a radius short of
  // it.
  const double cx = tx + 1.1 * r * std::sin(dir * RAD);
  const double cz = tz - 1.1 * r * std::cos(dir * RAD);
  const int hc = ATC_round(ATC_bearing(f.dob_x, f.dob_z, cx, cz));
  const double dc = std::sqrt((f.dob_z - cz) * (f.dob_z - cz) + (cx - f.dob_x) * (cx - f.dob_x));
  // The angle between the line to the centre and the heading. Outside it gives the tangent, 30
  // degrees at two radii; inside it grows from 90 at the rim to 180 at the centre, which steers
  // outwards. Both branches meet at 90.
  int a = 0;
  if (dc > r)
    a = ATC_round(std::asin(r / dc) / RAD);
  else
    a = r == 0.0 ? 135 : static_cast<int>(180.0 - 90.0 * dc / r);
  // Adding the angle on the left side keeps the centre to the aircraft's left, so the part of the
  // circle beside the centreline is flown in the direction of the course.
  int h = left ? hc + a : hc - a;
  h %= 360;
  if (h < 0) h += 360;
  return round_to(static_cast<int>(h + env.mag_var), 5);
}

}  // namespace

// Meant to be called repeatedly while vectoring; calls before time_next_vec return without effect.
// nav_i must be a valid index into vec_nav.
void ATC_vector_approach(int code, int nav_i, std::string text, const std::string& request)
{
  const vec_nav_struct& nav = vec_nav[nav_i];
  const flt_struct& f = flt[0];
  const bool fresh = !atc.vectors_in_progress;

  // A new request is answered at once, whatever wait the previous one left behind.
  if (fresh) time_next_vec = 0.0f;
  if (mnw.totl_time < time_next_vec) return;
  const double u = crt_rand() / 32767.0;
  // The wait restarts before anything is decided, so a pass that finds nothing to say also uses up
  // its 15 to 20 or 20 to 40 seconds.
  time_next_vec = mnw.totl_time + static_cast<float>(code == CODE_PAR ? 15.0 + 5.0 * u : 20.0 + 20.0 * u);

  double x = 0.0, y = 0.0, z = 0.0;
  xdob_xyz_with_latlonel(&x, &y, &z, nav.lat, nav.lon, nav.h);
  const double dist = std::sqrt((f.dob_z - z) * (f.dob_z - z) + (x - f.dob_x) * (x - f.dob_x));
  const double dist_nm = dist * con.mtrstonm;
  const double bearing = ATC_bearing(f.dob_x, f.dob_z, x, z);
  // The elevation angle of the aircraft seen from the navaid, in degrees; talk_down grades it
  // around 3.
  const double glide = std::atan2(f.dob_ele - nav.h, dist) / RAD;
  // Courses may come stored with a thousands digit.
  const double course = ATC_round(nav.psi_true) % 1000;
  const double off = fold_180(bearing - course);
  const double hdg_diff = fold_180(f.psi - course);

  // A fresh request can't be established, so it gets vectors first. Close in, a small sideways
  // error makes a large angle, so the radar approach drops the 8 degree limit inside three miles.
  const bool established = !fresh && (std::fabs(off) < 8.0 || (code == CODE_PAR && dist_nm < 3.0)) &&
                           std::fabs(hdg_diff) < 45.0 && dist_nm < 20.0;
  if (established) {
    // The talk-down leaves vectoring in progress until a touchdown and so comes round again; the
    // clearance ends it the first time.
    if (code == CODE_PAR)
      talk_down(&text, off, course, glide);
    else
      clear_for_approach(&text, nav);
    return;
  }

  const int hdg = heading_to_assign(x, z, course, off);
  const int alt = altitude_to_assign(dist_nm, nav.h * con.mtrstoft);
  const int alt_now = ATC_round(f.dob_ele * con.mtrstoft);
  const bool hdg_call = fresh || std::abs(hdg - old_hdg_des_ma) > 10;
  // An unchanged altitude is repeated when the aircraft is over 200 ft off and not correcting by
  // at least 400 ft/min: at 5000 ft with 4000 assigned, sinking at 300 ft/min brings the call
  // again.
  const bool alt_call = fresh || std::abs(alt - old_alt_des_ft) > 1 || (alt_now > alt + 200 && f.Vh_fpm > -400.0f) ||
                        (alt_now < alt - 200 && f.Vh_fpm < 400.0f);
  if (hdg_call) {
    old_hdg_des_ma = hdg;
    ATC_append_turn(&text, hdg);
    app_heading_string(&text, hdg, 5);
    text += " ";
  }
  if (alt_call) {
    old_alt_des_ft = alt;
    text += alt_now < alt ? "climb and maintain " : "descend and maintain ";
    ATC_append_int(&text, alt);
    text += " feet";
  }
  if (fresh) {
    // From here on calls are follow-ups, which may become established and speak only on a change.
    atc.vectors_in_progress = 1;
    C_to_C(request.c_str(), atc.command_string);
    text += " vectors ";
    text += code == CODE_PAR ? nav.nav_name.substr(0, 8) : nav.nav_name;
    text += ", if you would like another approach instead just tell me";
  }
  if (hdg_call || alt_call) {
    SPEECH_speakstring(text + ".", 1);
  } else {
    make_random_call(0, 0);
  }
}
