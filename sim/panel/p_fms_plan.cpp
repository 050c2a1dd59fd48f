// The flight plan of the flight-management computer: turning an edited entry
// into a position, the once-a-second route step that measures the plan and
// passes the active entry, direct-to, and the hand-off of an entry to the GPS.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "INITNAV_coords.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "p_gps.h"
#include "p_levers.h"

int FMS_entry_chr = 0, FMS_entry_alt = 0;
float FMS_dis_to_go_nm = 0.0f;
int FMS_ete_hrs = 0, FMS_ete_min = 0;

namespace {

constexpr int KIND_APT = 1, KIND_FIX = 11, KIND_LL = 13;  // 2 and 3: NDB and VOR
constexpr int LAST_LEG_ENTRY = FMS_ENTRIES - 2;  // the last entry never takes part
constexpr float PASS_NM = 10.0f, FLAT_NM = 10.0f, ROUND_NM = 20.0f;
constexpr int ETE_MAX_S = 359940;  // 99 h 59 min

// The active entry the last route step saw: the page follows it when it moves.
int old_fms_next_index = -1;

bool has_position(int e) { return std::fabs(nav.fms_lat[e]) > 0.01f || std::fabs(nav.fms_lon[e]) > 0.01f; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "+DD.dd +DDD.dd": the fixed places set, anything but a digit in a digit
// place made '0', and the position read in decimal degrees.
void read_position_text(int t)
{
  char* s = nav.fms_idstr[t];
  for (int p : {0, 7})
    if (s[p] != '-') s[p] = '+';
  s[3] = '.', s[6] = ' ', s[11] = '.', s[14] = 0;
  for (int p : {1, 2, 4, 5, 8, 9, 10, 12, 13})
    if (!is_digit(s[p])) s[p] = '0';
  auto d = [&](int p) { return static_cast<float>(s[p] - '0'); };
  const float lat = 10.0f * d(1) + d(2) + 0.1f * d(4) + 0.01f * d(5);
  const float lon = 100.0f * d(8) + 10.0f * d(9) + d(10) + 0.1f * d(12) + 0.01f * d(13);
  nav.fms_lat[t] = s[0] == '-' ? -lat : lat;
  nav.fms_lon[t] = s[7] == '-' ? -lon : lon;
}

void look_up_entry(int t)
{
  const int kind = nav.fms_type[t];
  int found_index = nav.fms_index[t];
  const std::string id(nav.fms_idstr[t], strnlen(nav.fms_idstr[t], FMS_ID_DIM));
  if (!get_index_from_id(id, kind, &found_index, static_cast<float>(flt[0].dob_lat),
                         static_cast<float>(flt[0].dob_lon)))
    return;
  nav.fms_index[t] = found_index;
  if (found_index < 0) return;
  const size_t i = static_cast<size_t>(found_index);
  if (kind == KIND_LL) return;  // found at index 0 with no place of its own
  if (kind == KIND_APT) {
    // The airport reader keeps only airports with runways, and the lookup
    // skips any without.
    if (i < vec_apt.size() && !vec_apt[i].rwy.empty())
      nav.fms_lat[t] = vec_apt[i].rwy[0].lat, nav.fms_lon[t] = vec_apt[i].rwy[0].lon;
  } else if (kind == KIND_FIX) {
    if (i < vec_fix.size()) nav.fms_lat[t] = vec_fix[i].lat, nav.fms_lon[t] = vec_fix[i].lon;
  } else if (i < vec_nav.size()) {
    nav.fms_lat[t] = vec_nav[i].lat, nav.fms_lon[t] = vec_nav[i].lon;
  }
}

// An altitude text of digits and signs, one to nine of them, read with each
// sign counting 1 or -1 in its place; -1 for any other text.
int altitude_of(const char* text)
{
  const size_t len = strnlen(text, FMS_ALT_DIM);
  if (len < 1 || len > 9) return -1;
  int v = 0;
  for (size_t k = 0; k < len; ++k) {
    const char c = text[k];
    int place = 0;
    if (is_digit(c)) place = c - '0';
    else if (c == '-') place = -1;
    else if (c == '+') place = 1;
    else return -1;
    v = v * 10 + place;
  }
  return v;
}

void hand_off_altitude(int e)
{
  if (nav.HSIsel != 2 || nav.mode_hnav != 19) return;
  const char* text = nav.fms_altstr[e];
  // An empty text leaves the altitude hold as it was.
  if (strnlen(text, FMS_ALT_DIM) == 0) return;
  for (size_t k = 0; k < strnlen(text, FMS_ALT_DIM); ++k)
    if (!is_digit(text[k]) && text[k] != '-' && text[k] != '+') return;
  nav.alt_hold_ft_dial = nav.alt_hold_ft_use = static_cast<float>(altitude_of(text));
}

struct leg {
  float dis_nm, crs_deg;
};

leg measure(float lat1, float lon1, float lat2, float lon2)
{
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  xdob_xyz_with_latlonel(&x1, &y1, &z1, lat1, lon1, 0.0);
  xdob_xyz_with_latlonel(&x2, &y2, &z2, lat2, lon2, 0.0);
  const float dx = static_cast<float>(x2 - x1), dz = static_cast<float>(z1 - z2);
  const float flat = std::hypot(dx, dz) * con.mtrstonm;

  const float a1 = lat1 * con.degtorad, a2 = lat2 * con.degtorad, dl = (lon1 - lon2) * con.degtorad;
  const float c = std::clamp(std::sin(a1) * std::sin(a2) + std::cos(a1) * std::cos(a2) * std::cos(dl), -1.0f, 1.0f);
  const float round = std::acos(c) * con.radtodeg * 60.0f;

  // Flat for short legs, great-circle for long ones, blended between.
  const float mean = 0.5f * (flat + round);
  float dis = flat;
  if (mean >= ROUND_NM) dis = round;
  else if (mean > FLAT_NM) dis = flat + (round - flat) * (mean - FLAT_NM) / (ROUND_NM - FLAT_NM);

  float crs = fltwrap(std::atan2(dx, dz) * con.radtodeg, 0.0f, 360.0f) + env.mag_var;
  return {dis, crs};
}

}  // namespace

void FMS_resolve_entry_editing(int t, int editing_alt)
{
  if (t < 0 || t >= FMS_ENTRIES) return;
  if (nav.fms_type[t] == KIND_LL && editing_alt == 0) read_position_text(t);
  else if (nav.fms_type[t] != 0) look_up_entry(t);
  if (t == 0) get_targ_for_index(0);
}

void FMS_resolve_entry(int t) { FMS_resolve_entry_editing(t, FMS_entry_alt); }

void FMS_route_step()
{
  FMS_dis_to_go_nm = 0.0f;
  const int start = std::clamp(nav.fms_next_index, 0, FMS_ENTRIES - 1);
  const float here_lat = static_cast<float>(flt[0].dob_lat), here_lon = static_cast<float>(flt[0].dob_lon);
  for (int e = start; e <= LAST_LEG_ENTRY; ++e) {
    if (!has_position(e)) continue;
    const float lat1 = e == start ? here_lat : nav.fms_lat[e - 1];
    const float lon1 = e == start ? here_lon : nav.fms_lon[e - 1];
    const leg l = measure(lat1, lon1, nav.fms_lat[e], nav.fms_lon[e]);
    float del = flt[0].psi - l.crs_deg;
    while (del > 180.0f) del -= 360.0f;
    while (del < -180.0f) del += 360.0f;
    if (!std::isfinite(del)) del = 0.0f;
    if (e <= nav.fms_disp_index) FMS_dis_to_go_nm += l.dis_nm;
    if (e == nav.fms_next_index && l.dis_nm < PASS_NM && std::fabs(del) > 90.0f && FMS_pass_entry(e))
      hand_off_altitude(nav.fms_next_index);
  }
  const float speed = std::clamp(flt[0].V_msc, 0.01f, 9.9e9f);
  const float secs = FMS_dis_to_go_nm * con.nmtomtrs / speed;
  const int s = std::isfinite(secs) ? static_cast<int>(std::clamp(secs, 0.0f, static_cast<float>(ETE_MAX_S))) : ETE_MAX_S;
  FMS_ete_hrs = s / 3600;
  FMS_ete_min = s / 60 - 60 * FMS_ete_hrs;
  if (old_fms_next_index != nav.fms_next_index) {
    old_fms_next_index = nav.fms_next_index;
    nav.fms_disp_index = nav.fms_next_index;
  }
}

void FMS_direct_to()
{
  const int d = std::clamp(nav.fms_disp_index, 0, FMS_ENTRIES - 1);
  nav.fms_next_index = d;
  nav.gps_type = nav.fms_type[d];
  nav.gps_use_index = nav.fms_index[d];
}

int FMS_pass_entry(int e)
{
  int next = e + 1;
  while (next < FMS_ENTRIES && !has_position(next)) ++next;
  // An entry with no position would send the GPS to 0 N 0 E.
  if (next >= FMS_ENTRIES) return 0;
  nav.fms_next_index = next;
  get_targ_for_index(next);
  return 1;
}

void FMS_fly_loaded_plan() { get_targ_for_index(0); }

void FMS_reset_plan_state()
{
  FMS_dis_to_go_nm = 0.0f;
  FMS_ete_hrs = FMS_ete_min = 0;
  old_fms_next_index = -1;
}
