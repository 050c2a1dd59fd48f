// Radar vectors onto an approach, driven as in the program: the first answer
// from the request, then the aural step repeating the standing request every
// simulated second.
#include "atc_respond_fixture.h"

namespace {

class AtcVector : public AtcRegion {
protected:
  // Steps seconds from..to; the texts spoken, in order.
  std::vector<std::string> run(int from, int to)
  {
    std::vector<std::string> said;
    for (int t = from; t <= to; ++t) {
      stl.verbal_string.clear();
      second(static_cast<float>(t));
      if (!stl.verbal_string.empty()) said.push_back(stl.verbal_string);
    }
    return said;
  }
  // The second at which the call paced by draw r after second t0 comes through.
  static int paced(int t0, int r, double base, double spread)
  {
    return static_cast<int>(std::ceil(t0 + base + spread * r / 32767.0));
  }
};

TEST_F(AtcVector, StepsDownAsTheFieldNearsAndRemindsOnlyAStray)
{
  fpl.cruise_alt = 8000;
  place(0.0, -50.0, 8000.0);
  crt_srand(7);
  const int r0 = draws(7, 1)[0];
  controller_respond("request ILSILS 36");
  EXPECT_EQ(stl.verbal_string, us + "turn left heading 3 6 0 descend and maintain 8000 feet vectors ILS 36, if you "
                                    "would like another approach instead just tell me.");
  EXPECT_EQ(atc.vectors_in_progress, 1);
  EXPECT_STREQ(atc.command_string, "request ILSILS 36");

  // At 25 nm the next call, once the pacing lets it through, steps down.
  place(0.0, -25.0, 8000.0);
  const int due = paced(0, r0, 20, 20);
  ASSERT_GE(due, 20);
  ASSERT_LE(due, 40);
  const int r1 = crt_rand();
  crt_srand(7);
  crt_rand();
  EXPECT_TRUE(run(1, due - 1).empty());
  EXPECT_EQ(run(due, due), std::vector<std::string>{us + "descend and maintain 7000 feet."});

  // Level at the new altitude on the same heading: the controller keeps quiet
  // and one background call to someone else fills the frequency.
  at_altitude(7000.0);
  const int due2 = paced(due, r1, 20, 20);
  EXPECT_TRUE(run(due + 1, due2 - 1).empty());
  const std::vector<std::string> chatter = run(due2, due2);
  ASSERT_EQ(chatter.size(), 1u);
  EXPECT_NE(chatter[0].rfind("Skylark", 0), 0u) << chatter[0];

  // Strays from the altitude: only a level aircraft 250 ft off is reminded.
  struct row {
    double alt_ft;
    float vs_fpm;
    bool reminded;
  } rows[] = {{7150, 0, false}, {7250, -500, false}, {7250, 0, true}};
  int t = due2 + 100;
  for (const row& c : rows) {
    SCOPED_TRACE(c.alt_ft);
    at_altitude(c.alt_ft);
    flt[0].Vh_fpm = c.vs_fpm;
    t += 100;
    stl.verbal_string.clear();
    second(static_cast<float>(t));
    if (c.reminded)
      EXPECT_EQ(stl.verbal_string, us + "descend and maintain 7000 feet.");
    else
      EXPECT_EQ(stl.verbal_string.find("maintain"), std::string::npos) << stl.verbal_string;
  }
}

// The aircraft north of the circle's centre by two radii turns onto the
// tangent 30 degrees off the line to the centre; the circle sits 1.1 radii to
// the right of the point nine miles out.
TEST_F(AtcVector, TurningCircleRadiusFollowsTheSpeed)
{
  fpl.cruise_alt = 5000;
  struct row {
    float kts;
    double radius_nm;
  } rows[] = {{120, 2.0}, {80, 1.5}, {220, 4.0}};
  for (const row& c : rows) {
    SCOPED_TRACE(c.kts);
    flt[0].AV_sig_kts = c.kts;
    place(1.1 * c.radius_nm, -9.0 + 2.0 * c.radius_nm, 5000.0);
    atc.vectors_in_progress = 0;
    controller_respond("request ILSILS 36");
    EXPECT_EQ(stl.verbal_string.rfind(us + "turn right heading 1 5 0 ", 0), 0u) << stl.verbal_string;
  }
}

// The intercept heading is given magnetic: the true heading onto the
// circle's tangent, 150 here, plus the variation, then to the nearest five.
// Variations as large as the world's table holds, of either sign and of
// different sizes, so a variation taken the wrong way round, or not at all,
// names another heading in each row.
TEST_F(AtcVector, InterceptHeadingIsMagneticWhereTheVariationIsLarge)
{
  fpl.cruise_alt = 5000;
  flt[0].AV_sig_kts = 120.0f;  // a circle of 2 nm
  struct row {
    const char* where;
    float mag_var;
    const char* heading;
  } rows[] = {
      // 150 - 15 = 135; taken the wrong way round 165, not at all 150.
      {"15 degrees east, as off the Californian coast", -15.0f, "1 3 5"},
      // 162.5 truncated to 162, to the nearest five 160; the wrong way round
      // 137, so 135.
      {"12.5 degrees west, as at Philadelphia", 12.5f, "1 6 0"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.where);
    env.mag_var = c.mag_var;
    place(1.1 * 2.0, -9.0 + 2.0 * 2.0, 5000.0);
    atc.vectors_in_progress = 0;
    controller_respond("request ILSILS 36");
    EXPECT_EQ(stl.verbal_string.rfind(us + "turn right heading " + c.heading + " ", 0), 0u) << stl.verbal_string;
  }
}

TEST_F(AtcVector, CircleSideFromTheCentreline)
{
  fpl.cruise_alt = 5000;
  struct row {
    const char* what;
    double east_nm;
    const char* heading;
  } rows[] = {
      // Right circle; a left one would give 3 5 5.
      {"on the centreline", 0.0, "0 0 5"},
      // Left circle; a right one would give 0 1 5.
      {"2 degrees left", -std::tan(2.0 * PI / 180.0) * 11.2, "0 0 5"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    place(c.east_nm, -11.2, 5000.0);
    atc.vectors_in_progress = 0;
    controller_respond("request ILSILS 36");
    EXPECT_EQ(stl.verbal_string.rfind(us + "turn right heading " + c.heading + " ", 0), 0u) << stl.verbal_string;
  }
}

TEST_F(AtcVector, ClearedOnlyWhenEstablishedInsideTwentyMiles)
{
  fpl.cruise_alt = 5000;
  struct row {
    const char* request;
    double east_nm, north_nm;
    float psi, lat;
    int destination;
  } rows[] = {{"request ILSILS 36", 0.0, -25.0, 0.0f, 40.0f, 1},
              // Its course is stored as 1270; the destination is the
              // airport nearest the aid, whatever its kind.
              {"request LOCLOC 27", 25.0, 0.0, 270.0f, 40.5f, 2}};
  for (const row& c : rows) {
    SCOPED_TRACE(c.request);
    const std::string name = std::string(c.request).substr(11);
    atc.vectors_in_progress = 0;
    atc.plan_phase = 0;
    fpl.onfile = fpl.activated = 0;
    flt[0].psi = flt[0].psi_mag_act = c.psi;
    place(c.east_nm, c.north_nm, 5000.0, c.lat);
    mnw.totl_time = 0.0f;
    controller_respond(c.request);
    // Established 25 nm out: still vectored, not cleared.
    run(1, 100);
    EXPECT_EQ(atc.vectors_in_progress, 1);
    EXPECT_NE(atc.plan_phase, 7);
    // Inside 20 nm: the clearance, and the plan goes on with the tower.
    place(c.east_nm * 0.6, c.north_nm * 0.6, 5000.0, c.lat);
    std::vector<std::string> said = run(101, 150);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), us + "intercept localizer altimeter 2992 cleared " + name + " contact tower.");
    EXPECT_EQ(atc.plan_phase, 7);
    EXPECT_EQ(atc.waiting_new_frq, 1);
    EXPECT_EQ(fpl.onfile + fpl.activated, 2);
    EXPECT_EQ(atc.vectors_in_progress, 0);
    EXPECT_EQ(atc.plan_apt_wrl, c.destination);
    EXPECT_TRUE(run(151, 200).empty());
  }
}

TEST_F(AtcVector, PrecisionRadarTalksDownToTouchdown)
{
  fpl.cruise_alt = 5000;
  flt[0].psi = flt[0].psi_mag_act = 0.0f;
  // 12 degrees east: the headings given are 12 less than the true ones.
  env.mag_var = -12.0f;
  place(0.0, -12.0, 5000.0);
  crt_srand(5);
  const int r0 = draws(5, 1)[0];
  controller_respond("request PARPAR 36 North");
  EXPECT_NE(stl.verbal_string.find(" vectors PAR 36 N, if you would like"), std::string::npos) << stl.verbal_string;

  // 2.5 nm out, 15.2 degrees off the centreline, on a 3-degree path: twice
  // that to the true course, 030.4 true, is 018 magnetic.
  const double brg = (180.0 + 15.2) * PI / 180.0;
  double x = 0.0, z = 0.0;
  local(40.0f, -105.0f, static_cast<float>(1000.0 * FT), &x, &z);
  flt[0].dob_x = x + std::sin(brg) * 2.5 * NM;
  flt[0].dob_z = z - std::cos(brg) * 2.5 * NM;
  at_altitude(1000.0 + std::tan(3.0 * PI / 180.0) * 2.5 * NM / FT);
  const int due = paced(0, r0, 15, 5);
  ASSERT_LE(due, 20);
  std::vector<std::string> said = run(1, due);
  EXPECT_EQ(said, std::vector<std::string>{us + "turn right heading 0 1 8, on glide path."});

  // Touchdown: all wheels down, the praise alone; some wheels, the
  // corrections follow.
  struct row {
    int any, all;
    const char* tail;
  } rows[] = {{1, 1, ""}, {1, 0, "turn right heading 0 1 8, on glide path."}};
  int t = due;
  for (const row& c : rows) {
    SCOPED_TRACE(c.all);
    atc.vectors_in_progress = 1;
    flt[0].onground_any = c.any;
    flt[0].onground_all = c.all;
    t += 100;
    const std::vector<int> r = draws(9, 2);
    stl.verbal_string.clear();
    second(static_cast<float>(t));
    const char* praise = r[1] / 32767.0 < 0.5 ? "good job." : "I have not done that in a while!";
    EXPECT_EQ(stl.verbal_string, us + praise + c.tail);
    EXPECT_EQ(atc.vectors_in_progress, 0);
    EXPECT_EQ(atc.plan_phase, 8);
  }
}

// The standing request names an aid the navigation data no longer holds (as
// after a switch to another planet's data): the controller asks again, the
// vectors stop and the program runs on.
TEST_F(AtcVector, StandingRequestForAVanishedAidStops)
{
  fpl.cruise_alt = 5000;
  place(0.0, -30.0, 5000.0);
  controller_respond("request ILSILS 36");
  ASSERT_EQ(atc.vectors_in_progress, 1);
  vec_nav = {navaid("MARS LOC", 4, 90.0f)};
  EXPECT_EQ(run(1, 1), std::vector<std::string>{us + "say again please"});
  EXPECT_EQ(atc.vectors_in_progress, 0);
  EXPECT_TRUE(run(2, 60).empty());
}

}  // namespace
