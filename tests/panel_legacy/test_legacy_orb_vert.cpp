// The legacy entry trajectory and vertical situation display through the
// panel pass: pages and their labels, the distance axis and its near side,
// the trail and predictor, bank guidance, the energy scale and the
// schedules, and what a missing airport leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ol_misc.h"
#include "orbiter_fixture.h"

namespace {

class LegacyOrbVert : public LegacyOrbiter {
protected:
  // Speed (ft/s) and height above the airport (ft).
  static void fly(float vel_fs, float alt_ft)
  {
    flt[0].V_msc = vel_fs / con.mtrstoft;
    flt[0].dob_y = ORB_ELEV + alt_ft / con.mtrstoft;
  }
  // One frame of the display alone at distance dis (nothing else writes it).
  void at(float dis, int render = 0)
  {
    OLD_dis_nm = dis;
    frame({ORB_VERT}, render);
  }
  static const OLD_draw* vehicle()
  {
    const auto v = needles(43);
    static OLD_draw keep;
    if (v.empty()) return nullptr;
    keep = v[0];
    return &keep;
  }
};

TEST_F(LegacyOrbVert, PagesFollowTheDistanceWithTheirTitlesTabsAndLabels)
{
  struct Case {
    float dis;
    int page;
    const char *dislo, *dishi, *enrlo, *enrhi;
    float dishi_x, enrlo_x, enrhi_x;
  } cases[] = {
      {1100.0f, 0, "1100nm", "5053nm", "11257kt", "15241kt", 75, 1, 1},
      {1099.9f, 1, "591nm", "1100nm", "8294kt", "11257kt", 75, 4, 1},
      {400.0f, 2, "378nm", "591nm", "6221kt", "8294kt", 81, 4, 4},
      {200.0f, 3, "166nm", "378nm", "684kft", "1868kft", 81, 4, 1},
      {10.0f, 6, "4nm", "16nm", "5800ft", "30000ft", 87, 4, 1},
      {std::numeric_limits<float>::quiet_NaN(), 0, "1100nm", "5053nm", "11257kt", "15241kt", 75, 1, 1},
  };
  const char* const tabs[7] = {"ET1", "ET2", "ET3", "ET4", "ET5", "VS1", "VS2"};
  for (const Case& c : cases) {
    at(c.dis);
    SCOPED_TRACE(c.dis);
    EXPECT_EQ(OLD_EFIS_mode, c.page);
    // The page's tab lit, the others dark.
    const auto fills = drawn(OLD_draw_kind::fill);
    ASSERT_EQ(fills.size(), 7u);
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(fills[k].colour, k == c.page ? 50 : 67);
      EXPECT_FLOAT_EQ(fills[k].x, -100.0f + 30.0f * k);
      EXPECT_TRUE(text(k == c.page ? 44 : 50, -98.0f + 30.0f * k, -111.0f, tabs[k])) << k;
    }
    EXPECT_TRUE(text(62, -65, -3, c.dislo));
    EXPECT_TRUE(text(62, c.dishi_x, -3, c.dishi));
    EXPECT_TRUE(text(62, c.enrlo_x, -95, c.enrlo));
    EXPECT_TRUE(text(62, c.enrhi_x, 89, c.enrhi));
    // The nominal line and its corridor.
    const auto lines = drawn(OLD_draw_kind::line);
    ASSERT_GE(lines.size(), 3u);
    const int colours[3] = {62, 50, 62};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(lines[k].colour, colours[k]);
      EXPECT_NEAR(lines[k].x, -47.0f + 20.0f * (k - 1), 1e-3f);
      EXPECT_NEAR(lines[k].y, -78.0f, 1e-3f);
      EXPECT_NEAR(lines[k].x + lines[k].w, 91.0f + 20.0f * (k - 1), 1e-3f);
      EXPECT_NEAR(lines[k].y + lines[k].h, 78.0f, 1e-3f);
    }
  }
  EXPECT_TRUE(text(50, -110, 130, "Entry Trajectory 1: Relative Velocity"));
  at(50.0f);
  EXPECT_TRUE(text(50, -110, 130, "   Vertical Situation 1: Altitude    "));
  EXPECT_TRUE(text(62, 1, 89, "83000ft"));  // the new page's labels in its first drawing
}

TEST_F(LegacyOrbVert, WithoutAnAirportNothingIsDrawnAndThePageStays)
{
  at(200.0f);
  ASSERT_EQ(OLD_EFIS_mode, 3);
  for (int index : {2, -1}) {
    nav.gps_use_index = index;
    at(10.0f);
    EXPECT_TRUE(OLD_rec.calls.empty()) << index;
    EXPECT_EQ(OLD_EFIS_mode, 3);
  }
}

TEST_F(LegacyOrbVert, VehicleAlongTheDistanceAxisAndBlinkingOffTheFrame)
{
  fly(20000.0f, 200000.0f);
  struct Case {
    float dis, time, x;  // x of the drawn symbol, NAN none
  } cases[] = {
      {3076.5f, 10.2f, 138.0f * std::sqrt(0.5f) - 47.0f},
      {5053.0f, 10.7f, 91.0f},
      {1100.0f, 10.7f, -47.0f},
      {6250.0f, 10.7f, 138.0f * std::sqrt(5150.0f / 3953.0f) - 47.0f},
      {6320.0f, 10.2f, 111.0f},
      {6320.0f, 10.7f, NAN},
      {3.0f, 10.2f, -58.5f},
      {0.0f, 10.2f, -67.0f},
      {0.0f, 10.7f, NAN},
  };
  for (const Case& c : cases) {
    mnw.totl_time = c.time;
    at(c.dis);
    SCOPED_TRACE(c.dis);
    const OLD_draw* v = vehicle();
    if (std::isnan(c.x)) {
      EXPECT_EQ(v, nullptr);
      continue;
    }
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->x, c.x, 0.01f);
  }
  OLD_EFIS_mode = 0;
  EXPECT_NEAR(OLD_TAEM_disX(3076.5f), 50.58f, 0.01f);
  OLD_EFIS_mode = 6;
  EXPECT_FLOAT_EQ(OLD_TAEM_disX(3.0f), -58.5f);
  EXPECT_FLOAT_EQ(OLD_TAEM_disX(0.0f), -93.0f);
  // Off the frame on page 0 the trail sits clamped on the edge.
  mnw.totl_time = 500.0f;
  at(3000.0f);
  at(7000.0f);
  at(7000.0f);
  const auto marks = needles(41);
  ASSERT_EQ(marks.size(), 7u);
  int on_edge = 0;
  for (int i = 0; i < 6; ++i) on_edge += marks[i].x == 111.0f;
  EXPECT_EQ(on_edge, 0);  // the reset frame's samples, still inside
  mnw.totl_time = 531.0f;
  at(7000.0f);
  on_edge = 0;
  for (const OLD_draw& m : needles(41)) on_edge += m.x == 111.0f;
  EXPECT_GE(on_edge, 1);
}

TEST_F(LegacyOrbVert, NoDistanceEverMakesANaN)
{
  fly(20000.0f, 200000.0f);
  const float inf = std::numeric_limits<float>::infinity();
  for (float dis : {0.0f, -50.0f, 3.0f, std::numeric_limits<float>::quiet_NaN(), inf, -inf, 1e30f, 3000.0f}) {
    for (int f = 0; f < 3; ++f) {
      mnw.totl_time += 20.0f;
      at(dis);
      for (const OLD_draw& d : OLD_rec.calls) {
        EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y)) << dis;
      }
    }
    EXPECT_TRUE(std::isfinite(OLD_orb_vert.x_predictor)) << dis;
    EXPECT_TRUE(std::isfinite(OLD_orb_vert.o_energy_offset)) << dis;
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(std::isfinite(OLD_orb_vert.orb_path_x[i])) << dis;
  }
  // Below the last point the vertical page still shows a finite energy pointer.
  fly(400.0f, 3000.0f);
  at(0.0f);
  const auto g = drawn(OLD_draw_kind::glyph);
  ASSERT_FALSE(g.empty());
  EXPECT_TRUE(text(50, 38, -53, "energy -nom"));
}

TEST_F(LegacyOrbVert, TrailResetsOnANewEntryPageAndSamplesAtItsInterval)
{
  fly(20000.0f, 200000.0f);
  const auto xs = [] {
    std::vector<float> out;
    const auto m = needles(41);
    for (size_t i = 0; i < 6 && i < m.size(); ++i) out.push_back(m[i].x);
    return out;
  };
  const auto count = [](const std::vector<float>& v, float x) {
    return static_cast<int>(std::count_if(v.begin(), v.end(), [&](float e) { return std::fabs(e - x) < 0.01f; }));
  };
  mnw.totl_time = 100.0f;
  at(3000.0f);
  const float x0 = vehicle()->x;
  EXPECT_EQ(count(xs(), x0), 6);
  mnw.totl_time = 129.0f;
  at(2000.0f);
  EXPECT_EQ(count(xs(), x0), 6);
  mnw.totl_time = 130.5f;
  at(2000.0f);
  const float x1 = vehicle()->x;
  EXPECT_EQ(count(xs(), x0), 5);
  EXPECT_EQ(count(xs(), x1), 1);
  // A later drawing of the same frame takes no sample.
  OLD_dis_nm = 1900.0f;
  frame({ORB_VERT}, 1);
  EXPECT_EQ(count(xs(), x1), 1);

  // Page 3 samples every 15 s.
  fly(10000.0f, 150000.0f);
  at(300.0f);
  const float x3 = vehicle()->x;
  EXPECT_EQ(count(xs(), x3), 6);
  mnw.totl_time = 146.0f;
  at(250.0f);
  EXPECT_EQ(count(xs(), vehicle()->x), 1);
  EXPECT_EQ(count(xs(), x3), 5);

  // Page 4, to a vertical page and back: the trail stays.
  fly(6000.0f, 100000.0f);
  at(150.0f);
  const std::vector<float> page4 = xs();
  at(50.0f);
  EXPECT_TRUE(needles(41).empty());
  at(140.0f);
  EXPECT_EQ(xs(), page4);
  // Page 3 to 4 refills it with the vehicle.
  at(300.0f);
  at(150.0f);
  EXPECT_EQ(count(xs(), vehicle()->x), 6);
}

TEST_F(LegacyOrbVert, BankGuidanceFromTheEnergyRatioAndTheBearing)
{
  // At the page's far end the reference is the table's own speed.
  struct Case {
    float ratio, v_x;
  } cases[] = {{1.0f, -43.0f}, {0.97f, -23.0f}, {0.9f, -23.0f}, {1.05f, -63.0f}, {1.2f, -63.0f}};
  for (const Case& c : cases) {
    fly(c.ratio * OLD_nomin_vel[0], 0.0f);
    at(OLD_nomin_dis[0]);
    EXPECT_TRUE(text(47, c.v_x, 82, "v")) << c.ratio;
  }
  struct Turn {
    float brg;
    int dir;
  } turns[] = {{91, 0}, {93, 2}, {89, 2}, {87, 0}};
  for (const Turn& t : turns) {
    nav.act_crs_mag[4] = t.brg;
    at(3000.0f);
    EXPECT_EQ(OLD_orb_vert.roll_dir, t.dir) << t.brg;
  }
  // With the bank to the right and 10 degrees of it flown, the pointer shows
  // the rest of the command.
  nav.act_crs_mag[4] = 100.0f;
  flt[0].phi = 10.0f;
  fly(OLD_nomin_vel[0], 0.0f);
  at(OLD_nomin_dis[0]);
  EXPECT_TRUE(text(47, -20.0f + 20.0f * 40.0f / 60.0f - 3.0f, 82, "v"));
  struct Dest {
    float brg, shown;
    const char* side;
  } dests[] = {{135, 45, "right"}, {45, 45, "left"}, {270, 90, "right"}, {90, 0, "left"}};
  for (const Dest& d : dests) {
    nav.act_crs_mag[4] = d.brg;
    at(3000.0f);
    EXPECT_TRUE(number(44, -18, 45, d.shown, 2, 0, 1)) << d.brg;
    EXPECT_TRUE(text(50, 0, 45, d.side)) << d.brg;
  }
  flt[0].Qstatic = 4788.0f;
  at(3000.0f);
  EXPECT_TRUE(number(44, -36, 55, 4788.0f * con.meptoenp, 5, 1, 1));
}

TEST_F(LegacyOrbVert, EnergyPointerOnTheVerticalPages)
{
  struct Case {
    float above, y;
  } cases[] = {{0, -53}, {2000, -43}, {-2000, -73}, {8000, -13}, {20000, -13}, {-4000, -93}, {-9000, -93}};
  for (const Case& c : cases) {
    fly(0.0f, OLD_nomin_enr[6] + c.above);
    at(16.0f);  // page 5's near end, where the reference is the table's
    ASSERT_EQ(OLD_EFIS_mode, 5);
    EXPECT_TRUE(text(44, 74, c.y, ">")) << c.above;
    EXPECT_TRUE(needles(41).empty());
  }
}

TEST_F(LegacyOrbVert, SchedulesAndTheirScale)
{
  EXPECT_NEAR(OLD_orb_alpha_des(13999.0f), 40.2f, 0.05f);
  EXPECT_FLOAT_EQ(OLD_orb_alpha_des(14000.0f), 40.0f);
  EXPECT_FLOAT_EQ(OLD_orb_alpha_des(30000.0f), 40.0f);
  EXPECT_NEAR(OLD_orb_alpha_des(0.0f), 4.177f, 1e-5f);
  const float decel[][2] = {{2499, 20.5f}, {6500, 26.75f}, {10500, 33}, {12000, 33}, {18500, 22},
                            {22000, 11},   {23500, 8.25f}, {25500, 5.25f}, {26000, 5}, {30000, 5}};
  for (const auto& d : decel) EXPECT_NEAR(OLD_orb_decel_des(d[0]), d[1], 1e-3f) << d[0];

  fly(12000.0f, 160000.0f);
  flt[0].alpha = 30.0f;
  flt[0].g_axil = 1.0f;  // slowing at 1 g
  at(500.0f);
  EXPECT_TRUE(text(50, -106, -98, "0 - 0"));
  EXPECT_TRUE(text(50, -106, -80.5f, "5 - 5"));
  EXPECT_TRUE(text(50, -112, -63, "10 - 10"));
  EXPECT_TRUE(text(50, -112, 77, "50 - 50"));
  EXPECT_TRUE(text(50, -112, 87, "alp dec"));
  EXPECT_TRUE(text(47, -99, 3.5f * OLD_orb_alpha_des(12000.0f) - 98.0f, ">"));
  EXPECT_TRUE(text(44, -99, 3.5f * 30.0f - 98.0f, ">"));
  EXPECT_TRUE(text(47, -89, 3.5f * 33.0f - 98.0f, "<"));
  EXPECT_TRUE(text(44, -89, 3.5f * std::min(con.g * con.mtrstoft, 50.0f) - 98.0f, "<"));
}

TEST_F(LegacyOrbVert, PredictorStepsOncePerFrame)
{
  const auto run_case = [&](bool crowded) {
    OLD_orb_vert = {999, 0.0f, {}, {}, 0, 0.0f, 0.0f, 0};
    fly(20000.0f, 0.0f);
    at(3000.0f);
    fly(20500.0f, 0.0f);
    OLD_dis_nm = 3000.0f;
    if (crowded) {
      frame({ORB_VERT, ORB_VERT});
      frame({ORB_VERT, ORB_VERT}, 1);
    } else {
      frame({ORB_VERT});
    }
    return OLD_orb_vert.x_predictor;
  };
  const float one = run_case(false), many = run_case(true);
  EXPECT_NE(one, 0.0f);
  EXPECT_FLOAT_EQ(one, many);
}

}  // namespace
