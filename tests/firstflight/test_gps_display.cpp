// The light single's GPS receiver in the running program: the remembered
// destination's identifier, name, bearing and distance drawn on its face,
// and Control+P and Control+H, posted as the window posts them, choosing the
// airports and stepping to the next one; then, started in flight heading
// for that airport, the distance on the face falling as the aircraft closes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "EVENT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "INITFLT.h"
#include "p_inline.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_events.h"
#include "sim_here.h"

namespace {

constexpr int kGps = 232;

class GpsDisplay : public PanelHere {
protected:
  GpsDisplay() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

char char_of(int column)
{
  for (int k = 32; k < 127; ++k)
    if (TEXT_column(static_cast<char>(k)) == column && !(k >= 'a' && k <= 'z')) return static_cast<char>(k);
  return '?';
}

// The runs of glyphs the receiver drew in the last recorded frame.
std::vector<std::string> gps_texts()
{
  std::vector<std::string> out;
  float next_x = -1e9f, at_y = -1e9f;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.type != kGps || d.kind != PANEL_draw_kind::text_cell) continue;
    if (d.y == at_y && d.x == next_x && !out.empty()) out.back() += char_of(d.frame);
    else out.emplace_back(1, char_of(d.frame));
    next_x = d.x + d.w, at_y = d.y;
  }
  return out;
}

bool drawn(const std::string& s)
{
  std::string up;
  for (char c : s) up += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  for (const std::string& t : gps_texts())
    if (t == up) return true;
  return false;
}

void control_key(int vk)
{
  PLAT_post_message(PLAT_WM_KEYDOWN, PLAT_VK_CONTROL, 0);
  SIM_frames(1);
  HERE_key(vk);
  PLAT_post_message(PLAT_WM_KEYUP, PLAT_VK_CONTROL, 0);
  SIM_frames(1);
}

// The distance the face shows ("DDDD.D"), -1 when none is drawn.
double distance_shown()
{
  for (const std::string& t : gps_texts()) {
    if (t.size() != 6 || t[4] != '.') continue;
    bool digits = true;
    for (int k : {0, 1, 2, 3, 5}) digits = digits && t[k] >= '0' && t[k] <= '9';
    if (digits) return std::stod(t);
  }
  return -1.0;
}

// A character of the key table typed: capitals with the shift key held.
void type_char(char c)
{
  const bool shift = c >= 'A' && c <= 'Z';
  const int vk = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  if (shift) PLAT_post_message(PLAT_WM_KEYDOWN, PLAT_VK_SHIFT, 0);
  PLAT_post_message(PLAT_WM_KEYDOWN, static_cast<uintptr_t>(vk), 0);
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_KEYUP, static_cast<uintptr_t>(vk), 0);
  if (shift) PLAT_post_message(PLAT_WM_KEYUP, PLAT_VK_SHIFT, 0);
  SIM_frames(1);
}

// The in-flight start where the aircraft stands, 1,000 m up, heading for the
// GPS destination along the great circle at one and a half times the
// reference speed, as the map window's placement makes it; the wings
// leveller and the altitude hold then keep it straight and level.
void start_toward_destination()
{
  const flt_struct& f = flt[0];
  const vec_apt_struct& a = vec_apt[nav.gps_use_index];
  const double d2r = M_PI / 180.0, la1 = f.dob_lat * d2r, la2 = a.rwy[0].lat * d2r;
  const double dl = (a.rwy[0].lon - f.dob_lon) * d2r;
  const double psi = std::atan2(std::sin(dl) * std::cos(la2), std::cos(la1) * std::sin(la2) - std::sin(la1) * std::cos(la2) * std::cos(dl)) / d2r;
  stg.cus_lat = static_cast<float>(f.dob_lat);
  stg.cus_lon = static_cast<float>(f.dob_lon);
  stg.cus_alt = static_cast<float>(f.dob_ele) + 1000.0f;
  stg.cus_psi = static_cast<float>(psi < 0.0 ? psi + 360.0 : psi);
  stg.cus_v = 1.5f * veh[0].V_ref_ms;
  init_flt_0(START_GIVEN, 0);
  SIM_frames(2);
  type_char(mnw.key[KEY_WLV]);
  type_char(mnw.key[KEY_ALT]);
  SIM_frames(20);
}

// Flying toward the destination: the measured distance falls frame over
// frame (within the float rounding of a great-circle distance of some
// hundreds of miles) and by the whole of each 20-frame span, and the face's
// read-out falls from one sample to the next (ten simulated seconds apart,
// a fifth of a mile at the start's speed).
void flies_toward(std::ostringstream& o)
{
  const int kind = nav.gps_type, index = nav.gps_use_index;
  if (kind != 1 || index < 0 || index >= static_cast<int>(vec_apt.size()) || vec_apt[index].rwy.empty()) return;
  start_toward_destination();
  HERE_put(o, "fly_same_destination", nav.gps_type == kind && nav.gps_use_index == index ? 1 : 0);
  HERE_put(o, "fly_start_nm", nav.dme_dist_nm[4]);
  int falls = 0, frames = 0, spans = 0, spans_falling = 0;
  float last = nav.dme_dist_nm[4], span_start = last;
  for (int k = 1; k <= 80; ++k, ++frames) {
    SIM_frames(1);
    if (nav.dme_dist_nm[4] <= last + 0.002f) ++falls;
    last = nav.dme_dist_nm[4];
    if (k % 20 == 0) ++spans, spans_falling += last < span_start, span_start = last;
  }
  HERE_put(o, "fly_frames", frames);
  HERE_put(o, "fly_frames_falling", falls);
  HERE_put(o, "fly_spans", spans);
  HERE_put(o, "fly_spans_falling", spans_falling);
  for (int k = 0; k < 4; ++k) {
    HERE_recorded_frame();
    HERE_put(o, ("fly_shown_" + std::to_string(k)).c_str(), distance_shown());
    SIM_frames(200);
  }
}

void shows_destination(std::ostringstream& o, const char* tag)
{
  HERE_recorded_frame();
  const std::string t(tag);
  HERE_put(o, (t + "_kind").c_str(), nav.gps_type);
  HERE_put(o, (t + "_index").c_str(), nav.gps_use_index);
  HERE_put(o, (t + "_texts").c_str(), static_cast<double>(gps_texts().size()));
  HERE_put(o, (t + "_id").c_str(), drawn(nav.nav_id[4]) && nav.nav_id[4][0] != 0 ? 1 : 0);
  const int i = nav.gps_use_index;
  if (nav.gps_type == 1 && i >= 0 && i < static_cast<int>(vec_apt.size())) {
    HERE_put(o, (t + "_id_is_record").c_str(), std::strncmp(nav.nav_id[4], vec_apt[i].apt_id, DB_ID_DIM) == 0 ? 1 : 0);
    HERE_put(o, (t + "_name").c_str(), drawn(vec_apt[i].apt_name.substr(0, 19)) ? 1 : 0);
  }
  float crs = std::fmod(nav.act_crs_mag[4], 360.0f);
  if (crs < 0.0f) crs += 360.0f;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%03d", static_cast<int>(crs));
  HERE_put(o, (t + "_bearing").c_str(), drawn(buf) ? 1 : 0);
  const long tenths = static_cast<long>(std::fmin(std::fmax(nav.dme_dist_nm[4], 0.0f), 9999.0f) * 10.0f);
  std::snprintf(buf, sizeof buf, "%04ld.%ld", tenths / 10, tenths % 10);
  HERE_put(o, (t + "_distance").c_str(), drawn(buf) ? 1 : 0);
  HERE_put(o, (t + "_nm").c_str(), nav.dme_dist_nm[4]);
}

void gps_keys(std::ostringstream& o)
{
  HERE_put(o, "slot", HERE_slot_of(kGps));
  HERE_put(o, "airports", static_cast<double>(vec_apt.size()));
  SIM_frames(2);
  shows_destination(o, "start");
  control_key('P');
  SIM_frames(2);
  shows_destination(o, "apt");
  control_key('H');
  SIM_frames(2);
  shows_destination(o, "next");
  flies_toward(o);
}

TEST_F(GpsDisplay, ShowsTheDestinationTheControlKeysStepItAndItsDistanceFallsInFlight)
{
  const std::map<std::string, double> v = run(gps_keys);
  ASSERT_EQ(v.count("fly_shown_3"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.2f\n", name.c_str(), value);
  ASSERT_GE(v.at("slot"), 0.0) << "the light single carries no GPS";
  ASSERT_GT(v.at("airports"), 2.0);
  for (const char* t : {"start", "apt", "next"}) {
    const std::string s(t);
    EXPECT_GT(v.at(s + "_texts"), 5.0) << t;
    EXPECT_EQ(v.at(s + "_id"), 1.0) << t << ": identifier";
    EXPECT_EQ(v.at(s + "_bearing"), 1.0) << t << ": bearing";
    EXPECT_EQ(v.at(s + "_distance"), 1.0) << t << ": distance";
  }
  EXPECT_EQ(v.at("apt_kind"), 1.0);
  EXPECT_EQ(v.at("apt_name"), 1.0);
  EXPECT_EQ(v.at("next_kind"), 1.0);
  EXPECT_EQ(v.at("next_index"), std::fmod(v.at("apt_index") + 1.0, v.at("airports")));
  EXPECT_EQ(v.at("next_id_is_record"), 1.0);
  EXPECT_EQ(v.at("next_name"), 1.0);
  EXPECT_NE(v.at("next_nm"), v.at("apt_nm")) << "the world step measures the new destination";

  // Flown toward it, the distance falls frame over frame and on the face.
  EXPECT_EQ(v.at("fly_same_destination"), 1.0) << "the in-flight start kept the destination";
  EXPECT_EQ(v.at("fly_frames_falling"), v.at("fly_frames"));
  EXPECT_LT(v.at("fly_start_nm"), v.at("next_nm"));
  EXPECT_EQ(v.at("fly_spans_falling"), v.at("fly_spans"));
  for (int k = 0; k < 4; ++k) EXPECT_GT(v.at("fly_shown_" + std::to_string(k)), 0.0) << k;
  for (int k = 1; k < 4; ++k)
    EXPECT_LT(v.at("fly_shown_" + std::to_string(k)), v.at("fly_shown_" + std::to_string(k - 1))) << k;
}

}  // namespace
