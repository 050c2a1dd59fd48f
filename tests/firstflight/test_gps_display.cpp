// The light single's GPS receiver in the running program: the remembered
// destination's identifier, name, bearing and distance drawn on its face,
// and Control+P and Control+H, posted as the window posts them, choosing the
// airports and stepping to the next one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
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
}

TEST_F(GpsDisplay, ShowsTheDestinationAndTheControlKeysStepIt)
{
  const std::map<std::string, double> v = run(gps_keys);
  ASSERT_EQ(v.count("next_distance"), 1u) << "the child did not finish";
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
}

}  // namespace
