// The legacy horizontal situation display through the panel pass: the
// runway it takes, the approach drawn about the circle, the points passed in
// turn while the heading select steers, the distance to go, the scale, the
// predictors stepping once a frame, and what a destination that is no
// airport leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "orbiter_fixture.h"

namespace {

struct Local {
  double x, z;  // metres: x east, z south
};

class LegacyOrbHorz : public LegacyOrbiter {
protected:
  // The touchdown point of the used runway in local metres.
  static Local touchdown()
  {
    double x = 0.0, y = 0.0, z = 0.0;
    xdob_xyz_with_latlonel(&x, &y, &z, ORB_RWY_LAT, ORB_RWY_LON, ORB_ELEV);
    return {x, z + ORB_RWY_LEN / 2.0};
  }
  static Local finalapp() { return {touchdown().x, touchdown().z + 7.0 * ORB_NM}; }
  static Local fix1() { return {finalapp().x - 4.6 * ORB_NM, finalapp().z}; }
  static Local fix2() { return {finalapp().x - 2.3 * ORB_NM, finalapp().z + 2.3 * ORB_NM}; }
  static void place(Local p, float heading)
  {
    flt[0].dob_x = p.x, flt[0].dob_z = p.z;
    flt[0].sin_psi = std::sin(heading * static_cast<float>(M_PI) / 180.0f);
    flt[0].cos_psi = std::cos(heading * static_cast<float>(M_PI) / 180.0f);
  }
  static double nm(Local a, Local b) { return std::hypot(a.x - b.x, a.z - b.z) / ORB_NM; }
  static OLD_draw circle()
  {
    for (const OLD_draw& d : drawn(OLD_draw_kind::frame))
      if (d.state == 1) return d;
    ADD_FAILURE() << "no circle";
    return {};
  }
  // A point's mark and label as the display draws them at pixel (x, y).
  static bool mark(float x, float y, bool passed, const char* label)
  {
    return text(62, x - 2.0f, y - 3.0f, passed ? "x" : "o") && text(62, x - 2.0f, y - 12.0f, passed ? " " : label);
  }
};

TEST_F(LegacyOrbHorz, WithoutAnAirportDestinationOnlyTheTitleIsDrawn)
{
  const auto title = capture([] { OLD_OGL_string(50, -64, 130, "Horizontal Situation 1", OLD_NO_WRAP, OLD_CS_N); });
  vec_nav.assign(1, vec_nav_struct{});
  vec_nav[0].lat = 35.0f, vec_nav[0].lon = -117.5f;
  vec_apt.push_back(vec_apt_struct{});  // an airport without runways, entry 2
  struct Case {
    const char* what;
    int type, index;
  } cases[] = {{"no destination", 1, -1}, {"past the airports", 1, 3}, {"navigation aid", 3, 0},
               {"airport without runways", 1, 2}};
  place({0.0, 0.0}, 0.0f);
  flt[0].vx = 100.0f;
  for (const Case& c : cases) {
    nav.gps_type = c.type, nav.gps_use_index = c.index;
    OLD_dis_nm = 123.0f, nav.hdg_hold_mag = 77.0f, rwy_wrl = 9;
    frame({ORB_HORZ});
    ASSERT_EQ(OLD_rec.calls.size(), title.size()) << c.what;
    EXPECT_TRUE(holds(title)) << c.what;
    EXPECT_EQ(OLD_dis_nm, 123.0f) << c.what;
    EXPECT_EQ(nav.hdg_hold_mag, 77.0f) << c.what;
    EXPECT_EQ(rwy_wrl, 9) << c.what;
    EXPECT_EQ(OLD_orb_horz.x3_in20sec, 0.0f) << c.what;
  }
}

TEST_F(LegacyOrbHorz, StartShowsTheApproachToTheChosenRunway)
{
  const Local ac{fix1().x, fix1().z + 30.0 * ORB_NM};
  place(ac, 0.0f);
  OLD_orb_horz = {0, 0, 0, 0, 0, 0, 1, 1, 1, -1};
  mnw.first_miss_cycle = 1;
  env.mag_var = -10.0f;  // the next point due north: the select is not wrapped
  frame({ORB_HORZ});
  EXPECT_EQ(OLD_orb_horz.rwy, 2);
  EXPECT_EQ(OLD_orb_horz.has_HACfix1 + OLD_orb_horz.has_HACfix2 + OLD_orb_horz.has_finalapp, 0);
  EXPECT_NEAR(OLD_dis_nm, nm(ac, fix1()) + 2.0 * 2.3 * std::sqrt(2.0) + 7.0, 1e-3);
  EXPECT_NEAR(nav.hdg_hold_mag, -10.0f, 1e-3f);

  // The circle, the final approach line and the three points in place: the
  // final approach point 7 nm below the touchdown point, the circle's centre
  // 2.3 nm left of it.
  const OLD_draw c = circle();
  const float r = c.w / 2.0f, cx = c.x + r, cy = c.y + r;
  EXPECT_EQ(c.colour, 62);
  const auto lines = drawn(OLD_draw_kind::line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].x, cx + r, 1e-3f);
  EXPECT_NEAR(lines[0].y, cy, 1e-3f);
  EXPECT_NEAR(lines[0].w, 0.0f, 1e-3f);
  EXPECT_NEAR(lines[0].h, r * 7.0f / 2.3f, 1e-2f);
  EXPECT_TRUE(mark(cx - r, cy, false, "1"));
  EXPECT_TRUE(mark(cx, cy - r, false, "2"));
  EXPECT_TRUE(mark(cx + r, cy, false, "3"));
  EXPECT_TRUE(text(62, cx + r - 11.0f, cy + r * 7.0f / 2.3f - 12.0f, "KTST"));
  EXPECT_EQ(needles(42).size(), 1u);
  EXPECT_EQ(needles(40).size(), 3u);
  EXPECT_TRUE(text(50, -64, 130, "Horizontal Situation 1"));

  nav.gps_use_index = 1;  // ten runways: the seventh
  frame({ORB_HORZ});
  EXPECT_EQ(rwy_wrl, 6);
}

TEST_F(LegacyOrbHorz, FollowingTheHeadingSelectFliesThePointsInTurn)
{
  Local ac{fix1().x, fix1().z + 25.0 * ORB_NM};
  place(ac, 0.0f);
  mnw.first_miss_cycle = 1;
  frame({ORB_HORZ});
  mnw.first_miss_cycle = 0;
  std::vector<int> order;  // the flags as they come on: 1 fix 1, 2 fix 2, 3 final
  float last = OLD_dis_nm;
  const float start = last;
  for (int n = 0; n < 2000 && nm(ac, touchdown()) > 0.3; ++n) {
    const float h = nav.hdg_hold_mag;
    ac.x += 100.0 * std::sin(h * M_PI / 180.0), ac.z -= 100.0 * std::cos(h * M_PI / 180.0);
    place(ac, h);
    const OLD_orb_horz_state before = OLD_orb_horz;
    frame({ORB_HORZ});
    const OLD_orb_horz_state& s = OLD_orb_horz;
    if (s.has_HACfix1 && !before.has_HACfix1) order.push_back(1);
    if (s.has_HACfix2 && !before.has_HACfix2) order.push_back(2);
    if (s.has_finalapp && !before.has_finalapp) order.push_back(3);
    // Each frame flies 100 m of the path; a passing cuts the corner within
    // the nautical mile of the point, never adding to the distance.
    EXPECT_LT(OLD_dis_nm, last) << n;
    EXPECT_GT(OLD_dis_nm, last - 2.0f) << n;
    last = OLD_dis_nm;
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_LT(nm(ac, touchdown()), 0.3);
  EXPECT_LT(last, 0.5f);
  EXPECT_GT(start, 38.0f);
}

TEST_F(LegacyOrbHorz, NearTheFinalPointAllArePassedUntilTheNextStart)
{
  place({finalapp().x, finalapp().z + 0.9 * ORB_NM}, 0.0f);
  frame({ORB_HORZ});
  const OLD_orb_horz_state& s = OLD_orb_horz;
  EXPECT_EQ(s.has_HACfix1 + s.has_HACfix2 + s.has_finalapp, 3);
  EXPECT_NEAR(OLD_dis_nm, 0.9f + 7.0f, 1e-3f);
  EXPECT_NEAR(nav.hdg_hold_mag, 0.0f, 1e-3f);  // on to the touchdown point
  const OLD_draw c = circle();
  const float r = c.w / 2.0f, cx = c.x + r, cy = c.y + r;
  EXPECT_TRUE(mark(cx - r, cy, true, "1"));
  EXPECT_TRUE(mark(cx, cy - r, true, "2"));
  EXPECT_TRUE(mark(cx + r, cy, true, "3"));
  // Moving away keeps them; a restart's first frame clears them.
  place({fix1().x, fix1().z + 20.0 * ORB_NM}, 0.0f);
  frame({ORB_HORZ});
  EXPECT_EQ(s.has_HACfix1 + s.has_HACfix2 + s.has_finalapp, 3);
  mnw.first_miss_cycle = 1;
  frame({ORB_HORZ});
  EXPECT_EQ(s.has_HACfix1 + s.has_HACfix2 + s.has_finalapp, 0);
}

TEST_F(LegacyOrbHorz, ScaleStopsAtTenMilesAndZoomsOutBeyond)
{
  // 1 nm right of the circle's left edge, 2 nm short of the final point: all
  // within 5.5 nm aside and 10 nm ahead.
  place({fix1().x + 1.0 * ORB_NM, fix1().z + 2.0 * ORB_NM}, 0.0f);
  frame({ORB_HORZ});
  EXPECT_NEAR(circle().w / 2.0f, 2.3f * 20.0f, 1e-3f);
  place({fix1().x - 1.0 * ORB_NM, fix1().z + 2.0 * ORB_NM}, 0.0f);  // 5.6 nm to the far side
  frame({ORB_HORZ});
  EXPECT_NEAR(circle().w / 2.0f, 2.3f * 110.0f / 5.6f, 0.05f);
  place({fix1().x + 1.0 * ORB_NM, fix1().z + 20.0 * ORB_NM}, 0.0f);
  frame({ORB_HORZ});
  EXPECT_LT(circle().w / 2.0f, 2.3f * 20.0f * 0.5f);
}

TEST_F(LegacyOrbHorz, PredictorsLagOncePerFrameAndLoadFactorReads)
{
  place({fix1().x, fix1().z + 20.0 * ORB_NM}, 0.0f);
  flt[0].vx = 100.0f, flt[0].vz = -50.0f, flt[0].ax = 1.0f;
  const float target20 = (1.0f * 10.0f + 100.0f) * 20.0f, target60z = -50.0f * 60.0f;
  frame({ORB_HORZ});
  EXPECT_NEAR(OLD_orb_horz.x3_in20sec, 0.05f * target20, 1e-3f);
  EXPECT_NEAR(OLD_orb_horz.z3_in60sec, 0.05f * target60z, 1e-3f);
  // Two displays and a second drawing in the next frame: one more step.
  frame({ORB_HORZ, ORB_HORZ});
  frame({ORB_HORZ, ORB_HORZ}, 1);
  EXPECT_NEAR(OLD_orb_horz.x3_in20sec, (1.0f - 0.95f * 0.95f) * target20, 1e-2f);

  for (float g : {-1.5f, 2.3f}) {
    flt[0].g_nrml = g;
    frame({ORB_HORZ});
    EXPECT_TRUE(text(44, -66, -103, "G-Load:"));
    EXPECT_TRUE(number(44, -24, -103, g, 2, 1, 1)) << g;
  }
}

}  // namespace
