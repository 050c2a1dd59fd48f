// Airfoil files of every version, the tables over the whole circle of angle
// of attack built from an older file's parameters, and the loading of a
// part's foils with the checks that keep a corrupt table out of the flight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "IO_ACF.h"
#include "IO_AFL.h"
#include "IO_UTILS.h"
#include "acf_fixtures.h"
#include "test_support.h"

namespace {

// Splits on newlines and drops a trailing carriage return, so a file compares the same whichever
// line ends it was written with. Blank lines are kept, and a final newline adds no empty element,
// which is why a complete version-700 file counts as exactly 726 lines.
std::vector<std::string> lines_of(const std::string& text)
{
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// Puts a newline after each line, the last included, so an edited file ends as a whole line does.
// Carriage returns taken off by lines_of are not put back.
std::string join(const std::vector<std::string>& lines)
{
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Fixture for the tests that touch the disk. Each test gets its own temporary folder with a shared
// Airfoils folder and an airfoils folder inside Aircraft, and a recorder for the alerts raised.
// Vehicle 0 is a global record, so it is zeroed before and after each test; otherwise foils loaded
// by one test could satisfy the checks of the next.
class Airfoils : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    inf_use = 0;
    std::filesystem::create_directories(dir.path() / "Airfoils");
    std::filesystem::create_directories(dir.path() / "Aircraft" / "airfoils");
    zero_record(veh[0]);
    zero_record(flt[0]);
    std::strcpy(veh[0].name, "Trainer.acf");
    // The aircraft file lies directly in acf_path, and its own foils are expected in the airfoils
    // folder beside it.
    std::strcpy(veh[0].path, (acf_path + "Trainer.acf").c_str());
  }
  void TearDown() override { zero_record(veh[0]); }

  // make_unique value-initialises the struct. Tests that expect a set nobody loaded to read 0
  // depend on the fields starting at zero.
  std::unique_ptr<airfoil_struct> fresh() { return std::make_unique<airfoil_struct>(); }
  // A version-700 file written by our writer, as lines of text.
  std::vector<std::string> written_foil(const std::string& rel)
  {
    fx_write_foil(afl_path + rel);
    return lines_of(dir.read("Airfoils/" + rel));
  }

  // Members are destroyed in reverse order, so the alert recorder goes first and the folder last.
  TempDir dir;
  AlertCapture alerts;
};

// The table index is not linear in the angle: steps are 1 degree outside +-20 and 0.1 degree
// inside. Index 160 is -20, index 559 is -20 + 399 * 0.1 = 19.9, and index 561 is 20 + 1 = 21. The
// indices 160 and 560 belong to both spacings, so an off-by-one at a join shows here.
TEST(AirfoilAngles, TableEntriesCoverTheWholeCircle)
{
  const struct {
    int i;
    float alpha;
  } cases[] = {{0, -180.0f}, {1, -179.0f}, {159, -21.0f}, {160, -20.0f}, {360, 0.0f},
               {559, 19.9f}, {560, 20.0f}, {561, 21.0f}, {630, 90.0f},  {720, 180.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(ret_alpha(c.i), c.alpha) << c.i;
}

TEST_F(Airfoils, Version700WrittenAndReadBackGivesTheSameSet)
{
  auto a = fresh();
  fx_foil_params(a.get(), 1, 0);
  gen_cl_cd_cm(a.get(), 1, 0);
  // The first argument picks the direction, 1 to write and 0 to read; the next two pick the set,
  // used below as [RT][Re]. The return value is the file version handled, with 0 standing for
  // nothing done.
  ASSERT_EQ(IO_afl(1, a.get(), 1, 0, afl_path + "rt.afl"), 700);

  const auto lines = lines_of(dir.read("Airfoils/rt.afl"));
  // Five header lines and 721 rows, one per table index.
  ASSERT_EQ(lines.size(), 726u);
  EXPECT_EQ(lines[0], "I");
  EXPECT_EQ(lines[1], "700 version");
  EXPECT_EQ(lines[2], "1234 device type code");
  EXPECT_EQ(lines[4], "alpha cl cd cm:");
  EXPECT_EQ(lines[5].substr(0, 6), "-180.0");
  EXPECT_EQ(lines[725].substr(0, 6), " 180.0");

  // Reading goes into a new struct, so a parameter the reader misses stays 0 and cannot pass by
  // still holding the written value.
  auto b = fresh();
  ASSERT_EQ(IO_afl(0, b.get(), 1, 0, afl_path + "rt.afl"), 700);
  // Parameters carry 6 decimals, table values 5.
  EXPECT_NEAR(b->re_num[1][0], a->re_num[1][0], 1e-6);
  EXPECT_NEAR(b->t_rat[1], a->t_rat[1], 1e-6);
  EXPECT_NEAR(b->mach_div[1], a->mach_div[1], 1e-6);
  EXPECT_NEAR(b->clM[1][0], a->clM[1][0], 1e-6);
  EXPECT_NEAR(b->clB[1][0], a->clB[1][0], 1e-6);
  EXPECT_NEAR(b->almin[1][0], a->almin[1][0], 1e-6);
  EXPECT_NEAR(b->almax[1][0], a->almax[1][0], 1e-6);
  EXPECT_NEAR(b->Llinrange, a->Llinrange, 1e-6);
  EXPECT_NEAR(b->Lstall, a->Lstall, 1e-6);
  EXPECT_NEAR(b->Dmin, a->Dmin, 1e-6);
  EXPECT_NEAR(b->Bpower, a->Bpower, 1e-6);
  EXPECT_NEAR(b->cm4, a->cm4, 1e-6);
  // Rounding to 5 decimals can move a value by up to 5e-6; the limit of 6e-6 leaves a little room
  // for float error on top.
  for (int i = 0; i < AFL_ALPHAS; i++) {
    ASSERT_NEAR(b->cl[1][0][i], a->cl[1][0][i], 6e-6) << i;
    ASSERT_NEAR(b->cd[1][0][i], a->cd[1][0][i], 6e-6) << i;
    ASSERT_NEAR(b->cm[1][0][i], a->cm[1][0][i], 6e-6) << i;
  }
  EXPECT_EQ(b->re_num[0][0], 0.0f);  // only the set asked for is written
}

TEST_F(Airfoils, RowAnglesAreIgnoredTheIndexFixesTheAngle)
{
  auto lines = written_foil("a.afl");
  auto a = fresh();
  ASSERT_EQ(IO_afl(0, a.get(), 0, 0, afl_path + "a.afl"), 700);
  // Row 400 stands for -20 + 240 * 0.1 = 4.0 degrees. Its six-character angle column is
  // overwritten with 99.9 while the coefficients stay as they were.
  lines[5 + 400].replace(0, 6, "  99.9");
  dir.write("Airfoils/b.afl", join(lines));
  auto b = fresh();
  ASSERT_EQ(IO_afl(0, b.get(), 0, 0, afl_path + "b.afl"), 700);
  // Exact equality is right here, since both files hold the same text for this lift value.
  EXPECT_EQ(b->cl[0][0][400], a->cl[0][0][400]);
}

// The parameters of fx_foil_params, in the order each older version keeps them.
struct OldCase {
  int version;
  std::string params;  // parameter block as the version writes it
  float mach_div;
};

TEST_F(Airfoils, OlderVersionsLoadWithTheValuesTheirVersionsImply)
{
  // The 721 table rows of a version-700 file without its five header lines. They are reused under
  // the headers of older versions, so the tables read from those must equal the ones in ref.
  const std::string rows = [&] {
    auto lines = written_foil("ref.afl");
    std::string s;
    for (size_t i = 5; i < lines.size(); i++) s += lines[i] + "\n";
    return s;
  }();
  auto ref = fresh();
  ASSERT_EQ(IO_afl(0, ref.get(), 0, 0, afl_path + "ref.afl"), 700);

  // re t mach clM clB Lpow Lstall Ldrop1 Lpowstl Ldrop2 Dmin (DminCL Dal10 Dpow)x2 Bloc Bwidth Bdepth
  // Bpower cmal2 cmal3 cm1 cm2 cm3 cm4 almin almax
  const std::string p650 = "3.0 0.12 0.7 0.1 0.2 2.0 1.6 0.2 1.5 0.4 0.006 0.2 0.015 2.0 0.2 0.015 2.0 "
                           "0.2 0.5 0.002 1.5 -5.0 5.0 -0.05 -0.06 -0.04 -0.02 -14.0 16.0";
  // Same as p650 but for one more number, 42.0, after the Mach value. A reader that did not step
  // over it would put 42 into clM and shift every later parameter by one place, which the checks
  // on Bloc and cm4 would catch.
  const std::string p641 = "3.0 0.12 0.7 42.0 0.1 0.2 2.0 1.6 0.2 1.5 0.4 0.006 0.2 0.015 2.0 0.2 0.015 2.0 "
                           "0.2 0.5 0.002 1.5 -5.0 5.0 -0.05 -0.06 -0.04 -0.02 -14.0 16.0";
  // word t re almin almax clB clM Lpow Lstall Ldrop1 Ldrop2 Lpowstl DminCL Dmin Dal10 Dpow cmal2 cmal3
  // cm1 cm2 cm3 cm4 Bwidth Bdepth Bpower Bloc
  const std::string p363 = "NACA2412 0.12 3.0 -14.0 16.0 0.2 0.1 2.0 1.6 0.2 0.4 1.5 0.2 0.006 0.015 2.0 "
                           "-5.0 5.0 -0.05 -0.06 -0.04 -0.02 0.5 0.002 1.5 0.2";
  // Versions 650 and 641 bring their own tables. Versions 613 and 363 end after the parameters, so
  // their tables must be generated. 613 gives its Mach value on a line of its own, here 0.68, and
  // 363 gives none, so 0.75 is expected. The distinct values show which source was used.
  const struct {
    int version;
    std::string body;
    float mach_div;
  } cases[] = {
      {650, p650 + "\nalpha cl cd cm:\n" + rows, 0.7f},
      {641, p641 + "\nalpha cl cd cm:\n" + rows, 0.7f},
      {613, p363 + "\n0.68\n", 0.68f},
      {363, p363 + "\n", 0.75f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    dir.write("Airfoils/old.afl", "I\n" + std::to_string(c.version) + " version\n1234 device type code\n" + c.body);
    auto a = fresh();
    ASSERT_EQ(IO_afl(0, a.get(), 1, 1, afl_path + "old.afl"), c.version);
    // None of the older parameter blocks holds this value, so the reader has to supply 10 degrees
    // itself.
    EXPECT_FLOAT_EQ(a->Llinrange, 10.0f);
    EXPECT_FLOAT_EQ(a->mach_div[1], c.mach_div);
    EXPECT_FLOAT_EQ(a->t_rat[1], 0.12f);
    EXPECT_FLOAT_EQ(a->re_num[1][1], 3.0f);
    EXPECT_FLOAT_EQ(a->almin[1][1], -14.0f);
    EXPECT_FLOAT_EQ(a->almax[1][1], 16.0f);
    EXPECT_FLOAT_EQ(a->Bloc, 0.2f);
    EXPECT_FLOAT_EQ(a->cm4, -0.02f);
    if (c.version >= 641) {
      // The foil is loaded into set [1][1] and the reference into [0][0]; the same rows must give
      // identical floats whichever set they go to.
      for (int i = 0; i < AFL_ALPHAS; i++) ASSERT_EQ(a->cl[1][1][i], ref->cl[0][0][i]) << i;
    } else {
      // Tables built from the parameters, with the linear range of 10 degrees.
      auto want = fresh();
      // The linear range has to be replaced before the tables are generated, because the lift
      // curve is computed from it. Set afterwards, it would leave the expected tables built on the
      // fixture's own range.
      fx_foil_params(want.get(), 1, 1);
      want->Llinrange = 10.0f;
      gen_cl_cd_cm(want.get(), 1, 1);
      for (int i = 0; i < AFL_ALPHAS; i++) {
        ASSERT_FLOAT_EQ(a->cl[1][1][i], want->cl[1][1][i]) << i;
        ASSERT_FLOAT_EQ(a->cd[1][1][i], want->cd[1][1][i]) << i;
        ASSERT_FLOAT_EQ(a->cm[1][1][i], want->cm[1][1][i]) << i;
      }
    }
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(Airfoils, VersionsNotReadHereAndOtherModesGiveZero)
{
  auto lines = written_foil("v.afl");
  // Just the version line changes. The rest is still a complete version-700 file, so the 0
  // returned below comes from the version number alone.
  lines[1] = "600 version";
  dir.write("Airfoils/v600.afl", join(lines));
  auto a = fresh();
  EXPECT_EQ(IO_afl(0, a.get(), 0, 0, afl_path + "v600.afl"), 0);
  EXPECT_EQ(IO_afl(0, a.get(), 0, 0, afl_path + "none.afl"), 0);
  // The file v.afl exists and is readable; it is the mode 2, neither read nor write, that makes
  // this call return 0.
  EXPECT_EQ(IO_afl(2, a.get(), 0, 0, afl_path + "v.afl"), 0);
  // Index 360 is 0 degrees. The struct began zeroed, so a 0 here shows that none of the three
  // calls put lift there.
  EXPECT_EQ(a->cl[0][0][360], 0.0f);
  EXPECT_TRUE(alerts.alerts().empty());

  // Through the part loader the file that exists is still missing.
  std::strcpy(veh[0].Rafl0[8], "v600.afl");
  // IO_afl reports an unread version with the same 0 as an absent file, so the part loader tries
  // both folders and then raises its not-found alert. The paths are listed in the order searched,
  // the aircraft's folder first.
  EXPECT_THROW(load_foil_for_part("v600.afl", 0, 8, 0, 0), XException);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "An airfoil file could not be found! The airfoil paths I checked are:");
  EXPECT_EQ(alerts.alerts()[0].lines[1], acf_path + "airfoils:v600.afl");
  EXPECT_EQ(alerts.alerts()[0].lines[2], afl_path + "v600.afl");
}

// Checks the closed lift, drag and moment curves against values worked by hand. The parameters are
// round numbers: with a slope of 0.1 per degree and no offset, 5 degrees gives a lift of 0.5, and
// the curve is still linear at -10, the end of the linear range.
TEST(AirfoilCurves, GoldenPointsWithinTwentyDegrees)
{
  MACIBM_set_units();
  auto a = std::make_unique<airfoil_struct>();
  a->clM[0][0] = 0.1f;
  a->clB[0][0] = 0.0f;
  a->almin[0][0] = -15.0f;
  a->almax[0][0] = 15.0f;
  a->Llinrange = 10.0f;
  a->Lpow = 2.0f;
  a->Lstall = 1.4f;
  a->Ldrop1 = 0.3f;
  a->Lpowstl = 1.0f;
  a->Ldrop2 = 0.2f;
  EXPECT_FLOAT_EQ(ret_cl(5.0f, a.get(), 0, 0), 0.5f);
  EXPECT_FLOAT_EQ(ret_cl(-10.0f, a.get(), 0, 0), -1.0f);
  EXPECT_FLOAT_EQ(ret_cl(15.0f, a.get(), 0, 0), 1.4f);             // the full stall at almax
  EXPECT_NEAR(ret_cl(15.01f, a.get(), 0, 0), 1.4f - 0.3f, 1e-3);    // the drop just past it
  // At 20 degrees both drops have been taken in full: 1.4 - 0.3 - 0.2 = 0.9.
  EXPECT_FLOAT_EQ(ret_cl(20.0f, a.get(), 0, 0), 1.4f - 0.3f - 0.2f);
  EXPECT_FLOAT_EQ(ret_cl(-15.0f, a.get(), 0, 0), -1.4f + 0.3f);     // almin is already past the drop
  // The lift formula covers +-20 degrees and returns 0 outside it; the drag formula below has no
  // such limit.
  EXPECT_EQ(ret_cl(20.5f, a.get(), 0, 0), 0.0f);

  // Drag: Dmin at its angle less the bucket, Dal10 at 10 degrees.
  a->Dmin = 0.01f;
  a->DminCL = 0.0f;
  a->Dal10 = 0.03f;
  a->Dpow = 2.0f;
  a->Bloc = 0.0f;
  a->Bwidth = 0.4f;
  a->Bdepth = 0.004f;
  a->Bpower = 2.0f;
  // DminCL is 0, so least drag falls at 0 degrees, where the lift is also the bucket's centre,
  // Bloc. The full depth comes off: 0.01 - 0.004 = 0.006.
  EXPECT_FLOAT_EQ(ret_cd(0.0f, a.get(), 0, 0), 0.01f - 0.004f);
  // The lift here is 1.0, well outside a bucket 0.4 wide around 0, so nothing is taken off.
  EXPECT_FLOAT_EQ(ret_cd(10.0f, a.get(), 0, 0), 0.03f);
  // The rise from Dmin to Dal10 is 0.02 and scales with (30 / 10) to the power Dpow, 2, hence the
  // factor 9 and a drag of 0.19.
  EXPECT_FLOAT_EQ(ret_cd(30.0f, a.get(), 0, 0), 0.01f + 0.02f * 9.0f);  // the formula holds beyond 20
  a->Bwidth = 0.0f;
  EXPECT_FLOAT_EQ(ret_cd(0.0f, a.get(), 0, 0), 0.01f);  // no bucket without a width

  // Moment: one polyline, range 1 taking its end point.
  a->cmal2 = -5.0f;
  a->cmal3 = 5.0f;
  a->cm1 = -0.1f;
  a->cm2 = -0.05f;
  a->cm3 = 0.0f;
  a->cm4 = 0.1f;
  EXPECT_FLOAT_EQ(ret_cm(-5.0f, a.get()), -0.05f);
  // Halfway between cm2 = -0.05 at -5 degrees and cm3 = 0 at 5 degrees.
  EXPECT_FLOAT_EQ(ret_cm(0.0f, a.get()), -0.025f);
  EXPECT_FLOAT_EQ(ret_cm(20.0f, a.get()), 0.1f);
  // Like the lift, the moment is 0 outside +-20 degrees.
  EXPECT_EQ(ret_cm(-21.0f, a.get()), 0.0f);
  // Moving the second point to -20 leaves the first segment with no width, where interpolation
  // would divide by zero. The expected result is the mean of its two ends, (-0.1 - 0.05) / 2 =
  // -0.075.
  a->cmal2 = -20.0f;
  EXPECT_FLOAT_EQ(ret_cm(-20.0f, a.get()), (-0.1f - 0.05f) * 0.5f);
}

// Checks the generated tables at angles where the value is known, then sweeps all entries. Index
// 360 is 0 degrees, 630 is 20 + 70 = 90, 585 is 20 + 25 = 45, and 135 is -180 + 135 = -45.
TEST(AirfoilCurves, GoldenPointsOfTheWholeCircle)
{
  MACIBM_set_units();
  auto a = std::make_unique<airfoil_struct>();
  fx_foil_params(a.get(), 0, 1);
  gen_cl_cd_cm(a.get(), 0, 1);
  const float* cl = a->cl[0][1];
  const float* cd = a->cd[0][1];
  const float* cm = a->cm[0][1];

  EXPECT_FLOAT_EQ(cl[360], ret_cl(0.0f, a.get(), 0, 1));
  EXPECT_FLOAT_EQ(cd[360], ret_cd(0.0f, a.get(), 0, 1));
  // The first and last entries are -180 and 180 degrees, the same attitude, so they must agree:
  // half the lift and four times the drag of 0 degrees.
  for (int i : {0, 720}) {  // flying backwards
    EXPECT_FLOAT_EQ(cl[i], ret_cl(0.0f, a.get(), 0, 1) * 0.5f) << i;
    EXPECT_FLOAT_EQ(cd[i], ret_cd(0.0f, a.get(), 0, 1) * 4.0f) << i;
  }
  EXPECT_NEAR(cl[630], 0.0f, 1e-6);  // broadside on
  EXPECT_FLOAT_EQ(cd[630], 1.28f);
  EXPECT_FLOAT_EQ(cl[585], 1.17f);   // 45 degrees
  // The moment follows from the drag, with a quarter-chord arm and the sine of the angle; at a
  // positive angle it comes out negative.
  EXPECT_FLOAT_EQ(cm[585], cd[585] * std::sin(-45.0f * con.degtorad) * 0.25f);
  EXPECT_FLOAT_EQ(cl[135], -1.17f);  // -45 degrees
  // The joins meet the closed curves at +-20 degrees.
  EXPECT_FLOAT_EQ(cl[560], ret_cl(20.0f, a.get(), 0, 1));
  EXPECT_FLOAT_EQ(cl[160], ret_cl(-20.0f, a.get(), 0, 1));
  EXPECT_FLOAT_EQ(cm[560], ret_cm(20.0f, a.get()));
  // The fixed points cannot show a bad value between them. This pass finds a NaN, an infinity or a
  // negative drag at any index, which are also things the part loader refuses in a file.
  for (int i = 0; i < AFL_ALPHAS; i++) {
    ASSERT_TRUE(std::isfinite(cl[i]) && std::isfinite(cd[i]) && std::isfinite(cm[i])) << i;
    ASSERT_GE(cd[i], 0.0f) << i;
  }
}

TEST(AirfoilCurves, DivisionByZeroInTheParametersIsReported)
{
  MACIBM_set_units();
  AlertCapture alerts;
  auto a = std::make_unique<airfoil_struct>();
  fx_foil_params(a.get(), 0, 0);
  a->clM[0][0] = 0.0f;  // every angle of least drag becomes 0/0
  EXPECT_THROW(gen_cl_cd_cm(a.get(), 0, 0), XException);
  // The generator says "generated" where the part loader says "found", so the alert tells whether
  // a bad number was computed here or came in from a file.
  EXPECT_EQ(alerts.last_first_line(), "I have generated a NAN value for this aifoil:");
}

TEST_F(Airfoils, AircraftsOwnFolderWinsOverTheSharedOne)
{
  // The Reynolds number, the third argument, serves as a marker for which copy was read: 5 for the
  // shared file and 1 for the aircraft's own. The colon in the second path separates folders, so
  // that file lands in Aircraft/airfoils.
  fx_write_foil(afl_path + "foil.afl", 5.0f);
  fx_write_foil(acf_path + "airfoils:foil.afl", 1.0f);
  load_foil_for_part("foil.afl", 0, 12, 1, 0);
  EXPECT_FLOAT_EQ(veh[0].afl[12].re_num[1][0], 1.0f);

  // With the aircraft's copy gone, the same call into the same slot must fall back to the shared
  // file and replace the 1 with 5.
  std::filesystem::remove(dir.path() / "Aircraft" / "airfoils" / "foil.afl");
  load_foil_for_part("foil.afl", 0, 12, 1, 0);
  EXPECT_FLOAT_EQ(veh[0].afl[12].re_num[1][0], 5.0f);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(Airfoils, FourFilesOfAPartLeaveTheLastOnesParameters)
{
  const char* names[] = {"r0.afl", "r1.afl", "t0.afl", "t1.afl"};
  for (int k = 0; k < 4; k++) fx_write_foil(afl_path + names[k], 1.0f + static_cast<float>(k), 0.1f * k);
  // k / 2 and k % 2 give the sets [0][0], [0][1], [1][0] and [1][1] in turn. The Reynolds numbers
  // 1 to 4 each have a place of their own, while DminCL is one value per foil and is overwritten
  // by each file: 0, 0.1, 0.2, then 0.3.
  for (int k = 0; k < 4; k++) load_foil_for_part(names[k], 0, 9, k / 2, k % 2);
  const airfoil_struct& a = veh[0].afl[9];
  EXPECT_FLOAT_EQ(a.re_num[0][0], 1.0f);
  EXPECT_FLOAT_EQ(a.re_num[0][1], 2.0f);
  EXPECT_FLOAT_EQ(a.re_num[1][0], 3.0f);
  EXPECT_FLOAT_EQ(a.re_num[1][1], 4.0f);
  EXPECT_NEAR(a.DminCL, 0.3f, 1e-6);  // the tip's higher Reynolds number came last
}

// Damages one table entry at a time and loads the file through the part loader. Finite but absurd
// values, such as 1e12, get the same alert as a NaN. For drag the limit lies just below zero: a
// drag of exactly 0 loads. The value -0.0001 is small but survives being written with 5 decimals.
TEST_F(Airfoils, CorruptTablesEndWithTheAlertsTheLoaderNames)
{
  const std::string nan_alert = "I have found a NAN value for this aifoil:";
  const std::string neg_alert = "I have found a NEGATIVE DRAG for this aifoil:";
  const struct {
    const char* what;
    int table;  // 0 cl, 1 cd, 2 cm
    float value;
    std::string alert;  // empty: loads
  } cases[] = {
      {"non-number lift", 0, NAN, nan_alert},
      {"infinite moment", 2, INFINITY, nan_alert},
      {"huge lift", 0, 1e12f, nan_alert},
      {"huge negative moment", 2, -1e10f, nan_alert},
      {"slightly negative drag", 1, -0.0001f, neg_alert},
      {"zero drag", 1, 0.0f, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    alerts.clear();
    auto a = fresh();
    fx_foil_params(a.get(), 0, 0);
    gen_cl_cd_cm(a.get(), 0, 0);
    float* table[] = {a->cl[0][0], a->cd[0][0], a->cm[0][0]};
    table[c.table][500] = c.value;
    // The writer does not check the values, so the damaged table reaches the disk and it is the
    // loading that must catch it.
    ASSERT_EQ(IO_afl(1, a.get(), 0, 0, afl_path + "bad.afl"), 700);
    if (c.alert.empty()) {
      load_foil_for_part("bad.afl", 0, 20, 0, 0);
      EXPECT_TRUE(alerts.alerts().empty());
    } else {
      EXPECT_THROW(load_foil_for_part("bad.afl", 0, 20, 0, 0), XException);
      EXPECT_EQ(alerts.last_first_line(), c.alert);
      EXPECT_EQ(alerts.alerts().back().lines[1], "bad.afl");
    }
  }
}

TEST_F(Airfoils, AnUnreadableOrTruncatedTableIsAnError)
{
  auto lines = written_foil("good.afl");
  // Keeps the header and 300 whole rows, so the next row, index 300, is the 301st; the messages
  // count rows from 1.
  std::vector<std::string> cut(lines.begin(), lines.begin() + 5 + 300);
  cut.push_back(lines[5 + 300].substr(0, 15));  // row 301 breaks off after its lift
  std::vector<std::string> garbled = lines;
  // Index 650 is row 651 in the message. The word stands in the drag column, after a lift that
  // still reads.
  garbled[5 + 650] = "  90.0  0.10000    junk  0.00000";
  std::vector<std::string> no_rows(lines.begin(), lines.begin() + 5);
  std::vector<std::string> bad_param = lines;
  // Spoils the first character of the parameter line. The failure comes before the table, so no
  // row is named and the alert's second line is empty.
  bad_param[3].replace(0, 1, "x");
  const struct {
    const char* what;
    std::vector<std::string> file;
    std::string line2;
  } cases[] = {
      {"row cut short", cut, "The coefficient table breaks off at row 301 of 721."},
      {"unreadable value", garbled, "The coefficient table breaks off at row 651 of 721."},
      {"no rows at all", no_rows, "The coefficient table breaks off at row 1 of 721."},
      {"unreadable parameter", bad_param, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    alerts.clear();
    dir.write("Airfoils/broken.afl", join(c.file));
    auto a = fresh();
    EXPECT_THROW(IO_afl(0, a.get(), 0, 0, afl_path + "broken.afl"), XException);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].lines[0], "File-scanning error!");
    EXPECT_EQ(alerts.alerts()[0].lines[1], c.line2);
    // The file as it lies on the disk, for the user to find.
    EXPECT_EQ(alerts.alerts()[0].lines[3], dir.folder() + "Airfoils/broken.afl");
  }
}

// While the simulator loads an aircraft softly, a damaged airfoil refuses the
// aircraft with a message naming the file, and nothing ends: the loader
// puts the default aircraft in its place. The aircraft's own copy is read
// first and a damaged one is not passed over for the shared folder's.
TEST_F(Airfoils, ADamagedFileRefusesTheAircraftWhileLoadingSoftly)
{
  // Good copies of both names lie in the shared folder, wing.afl from this call and dev.afl from
  // the write below, while the aircraft's own copies are damaged. A loader that fell back to the
  // shared folder would succeed without an alert and fail the test.
  auto lines = written_foil("wing.afl");
  std::vector<std::string> cut(lines.begin(), lines.begin() + 5 + 300);
  dir.write("Aircraft/airfoils/wing.afl", join(cut));
  auto bad_device = lines;
  bad_device[2] = "1235 device type code";
  dir.write("Aircraft/airfoils/dev.afl", join(bad_device));
  fx_write_foil(afl_path + "dev.afl");
  for (const char* name : {"wing.afl", "dev.afl"}) {
    SCOPED_TRACE(name);
    alerts.clear();
    ACF_refusals_clear(0);
    // Soft refusal is a global switch, so it must be turned off again after the call; left on, it
    // would keep the fatal case at the end of the test from throwing.
    ACF_refuse_softly(1);
    EXPECT_NO_THROW(load_foil_for_part(name, 0, 10, 0, 0));
    ACF_refuse_softly(0);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_NE(alerts.alerts()[0].type, ALERT_FATAL);
    // The three lines are joined so that the check does not depend on which of them holds the
    // path. The lower-case "airfoils/" matches the aircraft's folder and not the shared Airfoils.
    const std::string shown = alerts.alerts()[0].lines[1] + alerts.alerts()[0].lines[2] + alerts.alerts()[0].lines[3];
    EXPECT_NE(shown.find(std::string("airfoils/") + name), std::string::npos) << shown;
    EXPECT_EQ(ACF_refused(0), 1);
  }
  // Within one load (each file read once), a second part naming the damaged
  // file is refused as the first was, without a second box: not served by
  // the shared folder's good file of that name.
  {
    // While this object lives, a file already read is not parsed again. The scope must cover both
    // loads, or the second would be a first reading with an alert of its own.
    AFL_parse_once parse_once;
    alerts.clear();
    ACF_refusals_clear(0);
    ACF_refuse_softly(1);
    // Slot 11 is set to 0 as a marker; the shared dev.afl would put its own Reynolds number there.
    veh[0].afl[11].re_num[0][0] = 0.0f;
    EXPECT_NO_THROW(load_foil_for_part("dev.afl", 0, 10, 0, 0));
    EXPECT_NO_THROW(load_foil_for_part("dev.afl", 0, 11, 0, 0));
    ACF_refuse_softly(0);
    EXPECT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(ACF_refused(0), 1);
    EXPECT_EQ(veh[0].afl[11].re_num[0][0], 0.0f) << "the shared folder's dev.afl was read in its place";
  }
  // Outside a soft load the same file is still the fatal alert.
  alerts.clear();
  EXPECT_THROW(load_foil_for_part("wing.afl", 0, 10, 0, 0), XException);
  EXPECT_EQ(alerts.last_first_line(), "File-scanning error!");
}

TEST_F(Airfoils, WrongDeviceCodeIsNotAnAirfoil)
{
  auto lines = written_foil("dev.afl");
  // The version line and the tables stay valid, so the device code alone must stop the file.
  // Unlike an unread version, which returns 0, this raises an alert and throws.
  lines[2] = "1235 device type code";
  dir.write("Airfoils/dev.afl", join(lines));
  auto a = fresh();
  EXPECT_THROW(IO_afl(0, a.get(), 0, 0, afl_path + "dev.afl"), XException);
  EXPECT_EQ(alerts.last_first_line(), "This does not appear to be a valid Airfoil for Wingwright!");
}

TEST_F(Airfoils, NamesFromTheAircraftMayNotLeaveTheAirfoilFolders)
{
  // A real, readable foil is placed just above the Airfoils folder, so "../outside.afl" would load
  // if the name were accepted and the refusal cannot be mistaken for a file not found. Slash,
  // backslash and colon all count as separators, and ".." is refused although it holds none.
  fx_write_foil(dir.folder() + "outside.afl");
  for (const char* name : {"../outside.afl", "..\\outside.afl", "sub:outside.afl", "/tmp/x.afl", ".."}) {
    SCOPED_TRACE(name);
    alerts.clear();
    EXPECT_THROW(load_foil_for_part(name, 0, 10, 0, 0), XException);
    EXPECT_EQ(alerts.last_first_line(), "This airfoil name is not a plain file name:");
  }
  EXPECT_EQ(veh[0].afl[10].re_num[0][0], 0.0f);
}

TEST_F(Airfoils, EachFileIsParsedOncePerLoad)
{
  fx_write_foil(afl_path + "once.afl", 2.0f);
  auto a = fresh();
  {
    // The file is rewritten on disk inside this scope, yet a second read into another set must
    // still give the first contents, parameters and tables alike. A name not read before still
    // goes to the disk and returns 0 when absent. Once the scope closes, the next read sees the
    // new file.
    AFL_parse_once parse_once;
    ASSERT_EQ(IO_afl(0, a.get(), 0, 0, afl_path + "once.afl"), 700);
    fx_write_foil(afl_path + "once.afl", 7.0f);
    ASSERT_EQ(IO_afl(0, a.get(), 1, 1, afl_path + "once.afl"), 700);
    EXPECT_FLOAT_EQ(a->re_num[1][1], 2.0f);  // the first reading serves the second
    EXPECT_EQ(a->cl[1][1][400], a->cl[0][0][400]);
    EXPECT_EQ(IO_afl(0, a.get(), 1, 1, afl_path + "missing.afl"), 0);
  }
  ASSERT_EQ(IO_afl(0, a.get(), 1, 1, afl_path + "once.afl"), 700);
  EXPECT_FLOAT_EQ(a->re_num[1][1], 7.0f);
}

}  // namespace

namespace {

// A foil whose every parameter differs from every other and needs all six
// decimals, and whose tables differ row by row, with one value too wide for
// its column: a swapped pair, a wider column or fewer decimals all change the
// written file.
struct FoilValues {
  // Both golden tests take their values from here, as the source for writing and as the
  // expectation for reading. Changing one of them means the golden file must change with it.
  float re_num = 3.141593f, t_rat = 0.118762f, mach_div = 0.724319f, clM = 0.108734f, clB = 0.251846f,
        almin = -13.674521f, almax = 15.902713f, Llinrange = 7.836402f, Lpow = 1.927354f, Lstall = 1.584216f,
        Ldrop1 = 0.213675f, Lpowstl = 1.468923f, Ldrop2 = 0.382157f, Dmin = 0.006234f, DminCL = 0.197531f,
        Dal10 = 0.014862f, Dpow = 2.135792f, Bloc = 0.246813f, Bwidth = 0.487321f, Bdepth = 0.002468f,
        Bpower = 1.357924f, cmal2 = -4.876543f, cmal3 = 5.234567f, cm1 = -0.051234f, cm2 = -0.021357f,
        cm3 = 0.034568f, cm4 = 0.061357f;
};

// Entry 0 is the over-wide value. The others pass through zero at index 360 and reach 360 *
// 0.00347 = 1.2492 at index 720, so both signs are written.
float table_cl(int i) { return i == 0 ? -123.45678f : (i - 360) * 0.00347f; }
// Rises from 0.00612 to about 0.05875 at index 720, so it stays positive. The step has more than 5
// decimals, which makes the writer round.
float table_cd(int i) { return 0.00612f + i * 0.0000731f; }
// Repeats every 37 rows, running from -0.04321 up to -0.04321 + 36 * 0.00213 = 0.03347, so
// neighbouring rows differ and both signs occur.
float table_cm(int i) { return -0.04321f + (i % 37) * 0.00213f; }

// Fills one set and the values shared by all sets. Parameters indexed by [RT][Re] or [RT] go to
// the chosen set; the plain ones belong to the whole foil and are replaced whichever set is given.
void fill_distinct(airfoil_struct* a, int RT, int Re)
{
  const FoilValues v;
  a->re_num[RT][Re] = v.re_num;
  a->t_rat[RT] = v.t_rat;
  a->mach_div[RT] = v.mach_div;
  a->clM[RT][Re] = v.clM;
  a->clB[RT][Re] = v.clB;
  a->almin[RT][Re] = v.almin;
  a->almax[RT][Re] = v.almax;
  a->Llinrange = v.Llinrange;
  a->Lpow = v.Lpow;
  a->Lstall = v.Lstall;
  a->Ldrop1 = v.Ldrop1;
  a->Lpowstl = v.Lpowstl;
  a->Ldrop2 = v.Ldrop2;
  a->Dmin = v.Dmin;
  a->DminCL = v.DminCL;
  a->Dal10 = v.Dal10;
  a->Dpow = v.Dpow;
  a->Bloc = v.Bloc;
  a->Bwidth = v.Bwidth;
  a->Bdepth = v.Bdepth;
  a->Bpower = v.Bpower;
  a->cmal2 = v.cmal2;
  a->cmal3 = v.cmal3;
  a->cm1 = v.cm1;
  a->cm2 = v.cm2;
  a->cm3 = v.cm3;
  a->cm4 = v.cm4;
  for (int i = 0; i < AFL_ALPHAS; i++) {
    a->cl[RT][Re][i] = table_cl(i);
    a->cd[RT][Re][i] = table_cd(i);
    a->cm[RT][Re][i] = table_cm(i);
  }
}

const std::filesystem::path kGoldenFoil = std::filesystem::path(ZN_TEST_SOURCE_DIR) / "golden" / "distinct_700.afl";

// Binary mode keeps the line ends as they are on disk, which the byte comparison needs. A file
// that cannot be opened gives an empty string, so the caller has to check for that.
std::string read_bytes(const std::filesystem::path& p)
{
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Fixes the written layout against a stored file. A round trip alone would not notice two fields
// swapped in both the writer and the reader; comparing each side with the same golden file does.
TEST_F(Airfoils, WrittenFileMatchesTheGoldenFile)
{
  auto a = fresh();
  fill_distinct(a.get(), 1, 0);
  ASSERT_EQ(IO_afl(1, a.get(), 1, 0, afl_path + "distinct.afl"), 700);
  const std::string golden = read_bytes(kGoldenFoil);
  ASSERT_FALSE(golden.empty()) << "missing " << kGoldenFoil;
  const auto want = lines_of(golden), got = lines_of(dir.read("Airfoils/distinct.afl"));
  ASSERT_EQ(got.size(), want.size());
  // Going line by line first makes a failure name the first line that differs. The equal sizes
  // asserted above keep got[k] in range.
  for (size_t k = 0; k < want.size(); ++k) ASSERT_EQ(got[k], want[k]) << "line " << k + 1;
  EXPECT_EQ(dir.read("Airfoils/distinct.afl"), golden);  // line ends included
}

TEST_F(Airfoils, GoldenFileReadsIntoEachOwnField)
{
  // Copied into the test's shared folder, so the reader reaches it through afl_path like any other
  // foil. It is loaded into set [0][1] although it was made from [1][0]; the file does not tie its
  // data to a set.
  std::filesystem::copy_file(kGoldenFoil, dir.path() / "Airfoils" / "golden.afl");
  auto b = fresh();
  ASSERT_EQ(IO_afl(0, b.get(), 0, 1, afl_path + "golden.afl"), 700);
  const FoilValues v;
  const struct {
    const char* name;
    float got, want;
  } fields[] = {
      {"re_num", b->re_num[0][1], v.re_num}, {"t_rat", b->t_rat[0], v.t_rat},
      {"mach_div", b->mach_div[0], v.mach_div}, {"clM", b->clM[0][1], v.clM},
      {"clB", b->clB[0][1], v.clB}, {"almin", b->almin[0][1], v.almin},
      {"almax", b->almax[0][1], v.almax}, {"Llinrange", b->Llinrange, v.Llinrange},
      {"Lpow", b->Lpow, v.Lpow}, {"Lstall", b->Lstall, v.Lstall},
      {"Ldrop1", b->Ldrop1, v.Ldrop1}, {"Lpowstl", b->Lpowstl, v.Lpowstl},
      {"Ldrop2", b->Ldrop2, v.Ldrop2}, {"Dmin", b->Dmin, v.Dmin},
      {"DminCL", b->DminCL, v.DminCL}, {"Dal10", b->Dal10, v.Dal10},
      {"Dpow", b->Dpow, v.Dpow}, {"Bloc", b->Bloc, v.Bloc},
      {"Bwidth", b->Bwidth, v.Bwidth}, {"Bdepth", b->Bdepth, v.Bdepth},
      {"Bpower", b->Bpower, v.Bpower}, {"cmal2", b->cmal2, v.cmal2},
      {"cmal3", b->cmal3, v.cmal3}, {"cm1", b->cm1, v.cm1},
      {"cm2", b->cm2, v.cm2}, {"cm3", b->cm3, v.cm3},
      {"cm4", b->cm4, v.cm4},
  };
  // The allowance grows with the value, because floats are coarser at larger sizes: 1.5e-6 for
  // values up to 1, and about 2e-5 for almin at -13.67.
  for (const auto& f : fields) EXPECT_NEAR(f.got, f.want, 1.5e-6f * std::fmax(1.0f, std::fabs(f.want))) << f.name;
  for (int i = 0; i < AFL_ALPHAS; i++) {
    // For the wide entry at index 0 this is stricter than it looks: floats near 123 lie about
    // 7.6e-6 apart, so a limit of 6e-6 accepts no neighbouring value.
    ASSERT_NEAR(b->cl[0][1][i], table_cl(i), 6e-6) << i;
    ASSERT_NEAR(b->cd[0][1][i], table_cd(i), 6e-6) << i;
    ASSERT_NEAR(b->cm[0][1][i], table_cm(i), 6e-6) << i;
  }
}

}  // namespace
