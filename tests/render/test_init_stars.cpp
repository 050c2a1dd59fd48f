// The star catalogue: records read line by line into the six magnitude
// bands' display lists, seen through a recorder of the OpenGL calls.
#include <cmath>
#include <cstring>

#include "3_init.h"
#include "3_init_stars.h"
#include "HL_TYPES.h"
#include "hl_gl.h"
#include "render_fixture.h"

namespace {

constexpr const char* HEADER = "I\n740 star catalogue\n";

struct compiled {
  GlRecorder rec;
  void run(const std::string& records)
  {
    std::memset(ren.DL_stars, 0, sizeof ren.DL_stars);
    const std::string text = HEADER + records;
    STARS_compile(reinterpret_cast<const unsigned char*>(text.data()), text.size(), std::strlen(HEADER));
  }
  int points(int band) const
  {
    int n = 0;
    for (const gl_call& c : rec.list(ren.DL_stars[band])) n += c.name == "Vertex3f";
    return n;
  }
};

}  // namespace

// The unit constants are the program's own, as start-up sets them: 24 hours
// must come out above con.pim2 with them.
class Stars : public RenderTest {};

TEST_F(Stars, BandsFollowTheRecordsAndEveryListIsClosed)
{
  compiled c;
  c.run("6.75 -16.7 -1.46 Sirius\r\n"
        "5.92 7.4 0.5\r\n"
        "2.0 89.0 5.0 fifth\r\n"  // passes 1.5, 3.0 and 4.5 at once
        "3.0 10.0 4.6 brighter, stays in its band\r\n"
        "24 0 9.9 closing\r\n"
        "99\r\n"
        "1.0 1.0 1.0 after the end\r\n");
  // The closing record's 9.9 opens bands 4 and 5 (empty) before it closes.
  for (int b = 0; b < 6; ++b) EXPECT_NE(ren.DL_stars[b], 0) << b;
  EXPECT_EQ(c.points(4), 0);
  EXPECT_EQ(c.points(5), 0);
  EXPECT_EQ(c.points(0), 2);
  EXPECT_EQ(c.points(1), 0);
  EXPECT_EQ(c.points(2), 0);
  EXPECT_EQ(c.points(3), 2);
  EXPECT_EQ(c.rec.count("NewList"), c.rec.count("EndList"));
}

TEST_F(Stars, AStarLiesOnTheSkySphereOppositeItsDirection)
{
  compiled c;
  c.run("6 -30 1.0 on the equinox colure\n99\n");
  const std::vector<gl_call> l = c.rec.list(ren.DL_stars[0]);
  ASSERT_EQ(l.size(), 1u);
  const float a = 6.0f * 360.0f / 24.0f * con.degtorad, d = -30.0f * con.degtorad;
  EXPECT_NEAR(l[0].args[0], -STAR_SPHERE_RADIUS * std::cos(d) * std::sin(a), 1e-2);
  EXPECT_NEAR(l[0].args[1], -STAR_SPHERE_RADIUS * std::cos(d) * std::cos(a), 1e-2);
  EXPECT_NEAR(l[0].args[2], 1759.4f * 0.5f, 1e-2);
}

TEST_F(Stars, ACatalogueWithoutItsClosingRecordLeavesNoListOpen)
{
  for (const char* tail : {"", "\n", "99"}) {
    compiled c;
    c.run(std::string("1.0 2.0 0.1 a\n2.0 3.0 7.6 b\n") + tail);
    EXPECT_EQ(c.rec.count("NewList"), c.rec.count("EndList")) << '"' << tail << '"';
    EXPECT_EQ(c.points(5), 1);
  }
}

// A damaged catalogue: records out of magnitude order make no second list
// for a band (the first would be lost and never freed), and a number too long
// for a float places no star.
TEST_F(Stars, ADamagedCatalogueMakesOneListABandAndNoStarOffTheSphere)
{
  compiled c;
  const std::string endless(400, '9');  // past the largest float
  c.run("1.0 1.0 0.5 a\n2.0 2.0 5.0 b\n3.0 3.0 0.5 c\n4.0 4.0 5.0 d\n5.0 5.0 8.0 e\n6.0 6.0 0.5 f\n7.0 7.0 8.0 g\n"
        "8.0 " + endless + " 8.0 no declination\n-" + endless + " 1.0 8.0 no hours\n" + endless + "." + endless +
        " 1.0 8.0 nothing at all\n"
        "9.0 9.0 8.0 h\n99\n");
  EXPECT_EQ(c.rec.count("NewList"), 6);
  EXPECT_EQ(c.rec.count("NewList"), c.rec.count("EndList"));
  // Each star went into the list open when its record came.
  EXPECT_EQ(c.points(0), 1);
  EXPECT_EQ(c.points(3), 3);
  EXPECT_EQ(c.points(5), 4);
  for (int b = 0; b < 6; ++b)
    for (const gl_call& v : c.rec.list(ren.DL_stars[b])) {
      const float r = std::sqrt(v.args[0] * v.args[0] + v.args[1] * v.args[1] + v.args[2] * v.args[2]);
      EXPECT_NEAR(r, STAR_SPHERE_RADIUS, 0.5f) << b;
    }
}

TEST_F(Stars, NumbersAndLinesReadAsWritten)
{
  struct number_case {
    const char* record;
    float dec_deg;
  };
  // The declination's sign wherever it stands; a tab is part of the number.
  const number_case cases[] = {{"0 -12.5 1 x\n", -12.5f}, {"0 12.5- 1 x\n", -12.5f}, {"0 +12.50 1 x\n", 12.5f}};
  for (const number_case& n : cases) {
    compiled c;
    c.run(n.record);
    const std::vector<gl_call> l = c.rec.list(ren.DL_stars[0]);
    ASSERT_EQ(l.size(), 1u) << n.record;
    EXPECT_NEAR(l[0].args[2], -1759.4f * std::sin(n.dec_deg * con.degtorad), 1e-2) << n.record;
  }
  // With LF-only and CR-only line ends a record without a label does not
  // swallow the next line; empty lines vanish.
  for (const char* eol : {"\n", "\r", "\r\n"}) {
    compiled c;
    const std::string e = eol;
    c.run("1 1 0.5" + e + "2 2 0.6 two" + e + e + e + "3 3 0.7" + e + "99" + e);
    EXPECT_EQ(c.points(0), 3) << "line end " << static_cast<int>(eol[0]);
  }
}

TEST_F(Stars, CatalogueFileOfThePlanetAndItsHeader)
{
  GlRecorder rec;
  std::memset(ren.DL_stars, 0, sizeof ren.DL_stars);
  env.planet = 1;
  dir_.write("Resources/Earth nav data/astro.dat", "I\n740\n1 1 1 earth\n99\n");
  dir_.write("Resources/Mars nav data/astro.dat", "A\n700\n1 1 1 mars, wrong version\n99\n");
  init_world_rendering(1);
  EXPECT_EQ(rec.count("NewList"), 0);
  dir_.write("Resources/Mars nav data/astro.dat", "A\n740\n1 1 1 mars\n2 2 8 faint\n99\n");
  init_world_rendering(1);
  EXPECT_NE(ren.DL_stars[0], 0);
  EXPECT_NE(ren.DL_stars[5], 0);
  EXPECT_EQ(rec.count("Vertex3f"), 2);
}
