// The legacy twin's two-needle RMI in the running program: on the runway,
// ADF 1 tuned to the region's NDB nearest the aircraft and the left toggle
// box clicked to NAV 1 and back to ADF, the left needle turns to the station's relative
// bearing (the geometry of the station's place and the aircraft's), and
// follows when the aircraft turns. The screenshot is kept as a golden
// picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "ol_kit.h"
#include "panel_here.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int kRmi = 154;
constexpr int kAdf1 = 2;    // the ADF 1 radio slot
constexpr int kNdbType = 2;  // a receiver on an NDB
constexpr double DEG = std::numbers::pi / 180.0;

class LegacyTwinRmiDisplay : public PanelHere {
protected:
  LegacyTwinRmiDisplay() : PanelHere("Aircraft:General Aviation:Legacy Twin:Legacy Twin.acf") {}
};

// The region's NDB nearest the aircraft.
const vec_nav_struct* ndb_nearest()
{
  const vec_nav_struct* best = nullptr;
  double d_best = 1e9;
  const double lat = flt[0].dob_lat, lon = flt[0].dob_lon;
  for (int k = 0; k <= ndb_lcl_max && k < LCL_APT_MAX; ++k) {
    const int w = ndb_lcl_to_wrl[k];
    if (w < 0 || w >= static_cast<int>(vec_nav.size())) continue;
    const vec_nav_struct& n = vec_nav[w];
    const double d = std::hypot(n.lat - lat, (n.lon - lon) * std::cos(lat * DEG));
    if (d < d_best) d_best = d, best = &n;
  }
  return best;
}

// The angle of the needle of `kind` the last recorded frame drew pivoted at
// slot i's centre; -1000 when none.
double needle_at(int slot, int kind)
{
  const float cx = mnw.win_x + veh[0].ins_x[slot], cy = mnw.win_y + veh[0].ins_y[slot] - mnw.look_up;
  double a = -1000;
  for (const OLD_draw& d : OLD_rec.calls)
    if (d.kind == OLD_draw_kind::needle && d.id == kind && std::fabs(d.x - cx) < 1 && std::fabs(d.y - cy) < 1)
      a = d.angle;
  return a;
}

void look(std::ostringstream& o, const std::string& stage, int slot)
{
  OLD_rec.calls.clear();
  HERE_recorded_frame();
  HERE_put(o, (stage + "_needle").c_str(), needle_at(slot, 16));
  HERE_put(o, (stage + "_rel_crs").c_str(), nav.rel_crs[kAdf1]);
  // The station's bearing off the nose from the two places.
  const double dx = nav.X_nav[kAdf1] - flt[0].dob_x, dz = nav.Z_nav[kAdf1] - flt[0].dob_z;
  HERE_put(o, (stage + "_geometry").c_str(), std::remainder(std::atan2(dx, -dz) / DEG - flt[0].psi, 360.0));
  HERE_put(o, (stage + "_type").c_str(), nav.nav_type[kAdf1]);
}

void to_the_ndb(std::ostringstream& o)
{
  SIM_draw_every_frame = true;  // the needles swing towards their bearings as each frame is drawn
  SIM_frames(5);
  const int slot = HERE_slot_of(kRmi);
  const vec_nav_struct* ndb = ndb_nearest();
  HERE_put(o, "slot", ndb && slot >= 0 ? slot : -1);
  if (!ndb || slot < 0) return;
  nav.Nfreq[kAdf1] = ndb->frq;
  // The left toggle box, from (-69, -72) to (-41, -44), clicked over to
  // NAV 1 and back to ADF 1.
  HERE_put(o, "adf_start", nav.RMI_L_adf);
  HERE_click_in_slot(slot, -55, -58);
  HERE_put(o, "adf_once", nav.RMI_L_adf);
  HERE_click_in_slot(slot, -55, -58);
  HERE_put(o, "adf_twice", nav.RMI_L_adf);
  SIM_frames(200);  // ten seconds for the needle
  look(o, "tuned", slot);
  HERE_turn_aircraft(90);
  SIM_frames(200);
  look(o, "turned", slot);
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

TEST_F(LegacyTwinRmiDisplay, AdfNeedlePointsAtTheNdbAndFollowsATurn)
{
  const std::map<std::string, double> v = run(to_the_ndb);
  ASSERT_EQ(v.count("slot"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.4f\n", name.c_str(), value);
  ASSERT_GE(v.at("slot"), 0.0) << "no NDB in the region or no RMI on the layout";
  ASSERT_EQ(v.count("done"), 1u);
  EXPECT_EQ(v.at("adf_start"), 1.0) << "the twin starts with the left needle on ADF 1";
  EXPECT_EQ(v.at("adf_once"), 0.0) << "the click did not reach the left toggle box";
  EXPECT_EQ(v.at("adf_twice"), 1.0);
  for (const char* s : {"tuned", "turned"}) {
    const std::string st(s);
    EXPECT_EQ(v.at(st + "_type"), static_cast<double>(kNdbType)) << s << ": ADF 1 does not receive the NDB";
    ASSERT_GT(v.at(st + "_needle"), -1000.0) << s << ": no left needle drawn";
    EXPECT_NEAR(v.at(st + "_rel_crs"), v.at(st + "_geometry"), 0.5) << s;
    EXPECT_NEAR(std::remainder(v.at(st + "_needle") - v.at(st + "_rel_crs"), 360.0), 0.0, 0.5)
        << s << ": the needle does not point at the station";
  }
  EXPECT_NEAR(std::remainder(v.at("turned_needle") - v.at("tuned_needle"), 360.0), -90.0, 2.0)
      << "the needle did not follow the turn to the right";

  shot_image got;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &got)) << "no screenshot";
  SHOT_write_png("legacy_twin_rmi.png", got);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/legacy_twin_rmi.png", got, 100);
}

}  // namespace
