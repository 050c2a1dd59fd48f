// The carrier's landing signal officer, called by the aural step's
// five-second tick with the viewpoint's offset from the deck.
#include "atc_respond_fixture.h"

namespace {

class AtcLso : public AtcRegion {
protected:
  void SetUp() override
  {
    AtcRegion::SetUp();
    env.boat_x[0] = 1000.0f;
    env.boat_z[0] = -2000.0f;
    env.boat_psi[0] = 90.0f;
    flt[0].alpha = 8.0f;
  }
  // The aircraft nm from the deck, seeing it glide_deg below, on the deck
  // heading (82) with the carrier bearing off_deg right of it.
  static void approach(double nm, double glide_deg, double off_deg = 0.0)
  {
    const double deck = env.boat_psi[0] - 8.0;
    const double brng = (deck + off_deg) * PI / 180.0;
    const double dis = nm * NM;
    atc.carr_dxyz[0] = static_cast<float>(-std::sin(brng) * dis);
    atc.carr_dxyz[1] = static_cast<float>(std::tan(glide_deg * PI / 180.0) * dis);
    atc.carr_dxyz[2] = static_cast<float>(std::cos(brng) * dis);
    flt[0].psi = static_cast<float>(deck);
  }
  // One five-second tick; what was said, empty when nothing.
  std::string tick()
  {
    stl.verbal_string.clear();
    mnw.puff1 = 0;
    mnw.puff02 = 1;
    cockpit_aural_step();
    mnw.puff02 = 0;
    return stl.verbal_string;
  }
  const std::string ball = "Call the ball, I L S 1 0 8 point 0 0, heading 0 8 2";
};

TEST_F(AtcLso, CallsTheBallOnEachEntryToTheCone)
{
  approach(2.0, 3.0);
  EXPECT_EQ(tick(), ball);
  EXPECT_EQ(tick(), "");  // on glide path, on speed, lined up
  approach(6.0, 3.0);
  EXPECT_EQ(tick(), "");
  EXPECT_EQ(atc.car_in_groove, 0);
  approach(4.0, 3.0);
  EXPECT_EQ(tick(), ball);
  EXPECT_EQ(atc.car_in_groove, 1);

  // Out of the region the officer keeps still and forgets nothing.
  env.boat_x[0] = 900000.0f;
  approach(30.0, 3.0);
  EXPECT_EQ(tick(), "");
  EXPECT_EQ(atc.car_in_groove, 1);
}

TEST_F(AtcLso, ConeEdges)
{
  struct row {
    double nm, glide, off;
    float psi_off;
    int inside;
  } rows[] = {
      {2.0, 9.0, 0, 0, 1},  {5.0, 3.0, 0, 0, 1},   {4.999, 3.0, 0, 0, 1}, {0.09, 3.0, 0, 0, 0},
      {0.1001, 3.0, 0, 0, 1}, {2.0, 0.99, 0, 0, 0},  {2.0, 9.01, 0, 0, 0},  {2.0, 3.0, 14.9, 0, 1},
      {2.0, 3.0, 15.1, 0, 0}, {2.0, 3.0, 0, 15.1f, 0}, {5.01, 3.0, 0, 0, 0},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(testing::Message() << c.nm << " nm " << c.glide << " deg off " << c.off << " psi " << c.psi_off);
    atc.car_in_groove = 0;
    approach(c.nm, c.glide, c.off);
    flt[0].psi += c.psi_off;
    EXPECT_EQ(tick(), c.inside ? ball : "");
    EXPECT_EQ(atc.car_in_groove, c.inside);
  }
}

TEST_F(AtcLso, Corrections)
{
  struct row {
    double nm, glide, off;
    float alpha;
    const char* word;
  } rows[] = {
      {0.2, 7.0, 0, 8, "Wave Off!"},
      {0.2, 1.5, 0, 8, "Wave Off!"},
      {0.2, 3.0, 0, 5, "Attitude!"},
      {0.2, 3.0, 0, 13, ""},
      {1.0, 7.0, 0, 8, "Power Off"},
      {1.0, 1.5, 0, 8, "Power"},
      {1.0, 3.0, 0, 5, "Power Off"},
      {1.0, 3.0, 0, 13, "Power"},
      {1.0, 3.0, 4, 8, "Right for line up"},
      {1.0, 3.0, -4, 8, "Come left"},
      {1.0, 3.0, 2, 8, ""},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.word);
    atc.car_in_groove = 1;
    approach(c.nm, c.glide, c.off);
    flt[0].alpha = c.alpha;
    EXPECT_EQ(tick(), c.word);
  }
}

TEST_F(AtcLso, AHelicopterHearsTheCallAlone)
{
  veh[0].has_collective = 1;
  approach(1.0, 7.0, -4.0);
  flt[0].alpha = 2.0f;
  EXPECT_EQ(tick(), ball);
  EXPECT_EQ(tick(), "");
  approach(0.2, 1.5);
  EXPECT_EQ(tick(), "");
}

}  // namespace
