// The generated content: airfoils against published section data, the
// aircraft through the writer, the loader and the check, the sounds and
// pictures in the formats and at the names the programs open, and the same
// bytes on every run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "IO_AFL.h"
#include "IO_UTILS.h"
#include "cg.h"
#include "cg_aircraft_table.h"
#include "suite_folder.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

const std::string kPolars = std::string(ZN_TEST_SOURCE_DIR) + "/../../tools/contentgen/polars";

std::string file_bytes(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> tree(const fs::path& root)
{
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = file_bytes(e.path());
  return files;
}

const cg_section_struct& section(const std::string& naca, float re)
{
  for (int k = 0; k < cg_section_count; ++k)
    if (naca == cg_sections[k].naca && cg_sections[k].re_million == re && !cg_sections[k].rough) return cg_sections[k];
  throw std::runtime_error("no section " + naca);
}

std::unique_ptr<airfoil_struct> airfoil(const std::vector<cg_polar_point>& polar, float re = 3.0f,
                                        float stall_fall = 0.0f, float stall_fall_deg = 0.0f)
{
  auto a = std::make_unique<airfoil_struct>();
  CG_fill_airfoil(polar, re, 0.12f, a.get(), 0.87f, stall_fall, stall_fall_deg);
  return a;
}

// The plain section a section of the same family and Reynolds number is made
// from: XFOIL's own stall, no fall of its own.
const cg_section_struct* plain_section(const cg_section_struct& s)
{
  for (int j = 0; j < cg_section_count; ++j)
    if (std::string(cg_sections[j].naca) == s.naca && cg_sections[j].re_million == s.re_million &&
        cg_sections[j].rough == s.rough && cg_sections[j].cl_max == 0.0f && cg_sections[j].stall_fall == 0.0f &&
        !cg_sections[j].shape)
      return &cg_sections[j];
  return nullptr;
}

int entry_of(float alpha)  // the table entry at alpha, within +-20 degrees
{
  return static_cast<int>(std::lround(alpha * 10.0f)) + 360;
}

// A section file the generator wrote into the records' folder.
std::unique_ptr<airfoil_struct> read_written(const std::string& file)
{
  auto a = std::make_unique<airfoil_struct>();
  EXPECT_EQ(IO_afl(0, a.get(), 0, 0, afl_path + file), AFL_VERSION) << file;
  return a;
}

// The entry of the greatest lift between 0 and 20 degrees.
int peak_entry(const float* cl)
{
  int at = entry_of(0.0f);
  for (int i = entry_of(0.0f); i <= entry_of(20.0f); ++i)
    if (cl[i] > cl[at]) at = i;
  return at;
}

}  // namespace

// NACA 2412 against the section data published from the low-turbulence
// tunnel (Abbott and von Doenhoff, Theory of Wing Sections, appendix IV, at a
// Reynolds number of 3.1 million): lift slope 0.105 per degree (thin-airfoil
// theory: 2 pi per radian), zero-lift angle -2.2 degrees, maximum lift 1.6.
// XFOIL is known to put the maximum a little high on trailing-edge stall;
// the margin there is 12 percent.
TEST(ContentAirfoil, Naca2412MatchesPublishedSectionData)
{
  std::vector<cg_polar_point> polar;
  std::string err;
  ASSERT_TRUE(CG_polar(section("2412", 3.0f), kPolars, &polar, &err)) << err;
  const auto a = airfoil(polar);
  const float* cl = a->cl[0][0];
  const float slope_per_rad = (cl[entry_of(6.0f)] - cl[entry_of(-2.0f)]) / (8.0f * static_cast<float>(M_PI) / 180.0f);
  EXPECT_NEAR(slope_per_rad, 2.0 * M_PI, 0.1 * 2.0 * M_PI);
  float zero_lift = 99.0f, cl_max = -9.0f;
  for (int i = entry_of(-6.0f); i < entry_of(4.0f); ++i)
    if (cl[i] <= 0.0f && cl[i + 1] > 0.0f) zero_lift = ret_alpha(i) + 0.1f * (-cl[i] / (cl[i + 1] - cl[i]));
  for (int i = entry_of(-20.0f); i <= entry_of(20.0f); ++i) cl_max = std::max(cl_max, cl[i]);
  EXPECT_NEAR(zero_lift, -2.2, 0.22);
  EXPECT_NEAR(cl_max, 1.6, 0.12 * 1.6);
  // Camber gives a nose-down moment about the quarter chord near -0.05.
  EXPECT_NEAR(a->cm[0][0][entry_of(2.0f)], -0.05, 0.015);
}

// A rough section (transition forced near the leading edge) against its
// smooth twin at the same Reynolds number, as the sections with standard
// roughness in the published tunnel data stand to the smooth ones: the same
// lift slope and zero-lift angle (the inviscid flow is unchanged), a lower
// maximum lift where the tunnel measured one, and more drag at every lift a
// wing flies at (a turbulent boundary layer over the whole chord). A cache
// filled without the forced transition, or the two files swapped, fails
// here.
TEST(ContentAirfoil, RoughSectionsStallEarlierWithMoreDragThanSmoothOnes)
{
  int rough_count = 0;
  for (int k = 0; k < cg_section_count; ++k) {
    const cg_section_struct& r = cg_sections[k];
    if (!r.rough) continue;
    ++rough_count;
    SCOPED_TRACE(r.file);
    std::vector<cg_polar_point> rough, smooth;
    std::string err;
    ASSERT_TRUE(CG_polar(r, kPolars, &rough, &err)) << err;
    ASSERT_TRUE(CG_polar(section(r.naca, r.re_million), kPolars, &smooth, &err)) << err;
    const auto ra = airfoil(rough, r.re_million), sa = airfoil(smooth, r.re_million);
    const float* rcl = ra->cl[0][0];
    const float* scl = sa->cl[0][0];
    const auto slope = [](const float* cl) { return (cl[entry_of(4.0f)] - cl[entry_of(-2.0f)]) / 6.0f; };
    EXPECT_NEAR(slope(rcl), slope(scl), 0.05f * slope(scl));
    EXPECT_NEAR(rcl[entry_of(0.0f)], scl[entry_of(0.0f)], 0.05f);
    float rmax = 0, smax = 0;
    for (int i = entry_of(-20.0f); i <= entry_of(20.0f); ++i) {
      rmax = std::max(rmax, rcl[i]);
      smax = std::max(smax, scl[i]);
    }
    // The tunnel's rough sections are measured from three million up; at a
    // million the smooth section stalls from its leading-edge bubble, which
    // the forced transition takes away.
    if (r.re_million >= 3.0f) {
      EXPECT_LT(rmax, 0.95f * smax);
    }
    // Still a working section, not a failed run's stump; one given its own
    // greatest lift reaches that.
    if (r.cl_max > 0.0f)
      EXPECT_NEAR(rmax, r.cl_max, 1e-3f);
    else
      EXPECT_GT(rmax, 1.2f);
    for (float al : {-2.0f, 0.0f, 2.0f, 4.0f, 6.0f, 8.0f})
      EXPECT_GT(ra->cd[0][0][entry_of(al)], sa->cd[0][0][entry_of(al)] + 0.0005f) << "at " << al << " degrees";
  }
  EXPECT_GT(rough_count, 0);
}

// A section given a greatest lift of its own (the twin's wing) against the
// rough section it is made from, both as the generator writes them: below
// its stall the same lift and drag, at the stall exactly its own greatest
// lift, well under the rough file's, and past it a lift that falls as a
// stall's does. A figure lost on the way to the file, or the polar cut at
// the wrong angle, fails here.
TEST(ContentAirfoil, ASectionWithItsOwnGreatestLiftStallsThere)
{
  TempDir dir;
  start_records_in(dir.folder());
  std::string err;
  ASSERT_TRUE(CG_write_airfoils(dir.path().string(), kPolars, &err)) << err;
  int own_count = 0;
  for (int k = 0; k < cg_section_count; ++k) {
    const cg_section_struct& s = cg_sections[k];
    if (s.cl_max <= 0.0f) continue;
    ++own_count;
    SCOPED_TRACE(s.file);
    const cg_section_struct* from = plain_section(s);
    ASSERT_NE(from, nullptr) << "no section it is made from";
    const auto own = read_written(s.file), base = read_written(from->file);
    const float* cl = own->cl[0][0];
    const float* bcl = base->cl[0][0];
    const int stall = peak_entry(cl);
    float base_max = 0.0f;
    for (int i = entry_of(-20.0f); i <= entry_of(20.0f); ++i) base_max = std::max(base_max, bcl[i]);
    EXPECT_NEAR(cl[stall], s.cl_max, 2e-3f);
    // The glider's sections are held a little under XFOIL's peak, the rough
    // ones well under theirs.
    EXPECT_GT(base_max, s.cl_max + (s.stall_fall > 0.0f ? 0.04f : 0.2f))
        << "the section it is made from already stalls there";
    for (int i = entry_of(-10.0f); i < stall; ++i) {
      ASSERT_NEAR(cl[i], bcl[i], 1e-4f) << ret_alpha(i);
      ASSERT_NEAR(own->cd[0][0][i], base->cd[0][0][i], 1e-5f) << ret_alpha(i);
    }
    for (int i = stall + 1; i <= stall + 80; ++i) ASSERT_LE(cl[i], cl[i - 1] + 1e-5f) << ret_alpha(i);
    EXPECT_LT(cl[stall + 40], s.cl_max - 0.05f) << "no break four degrees past the stall";
    EXPECT_FLOAT_EQ(own->Lstall, s.cl_max);
  }
  EXPECT_GT(own_count, 0);
}

// A section with a fall of its own past its peak (the glider's wing) against
// the plain section it is made from, both as the generator writes them: up
// to its peak the same lift and drag; three degrees past the peak its lift
// has fallen by 15 to 35 percent, as the tunnel's sailplane sections at 1 to
// 2 million do, where XFOIL's plain curve loses under a tenth, and its drag
// has risen to at least three times the peak's; no step on the way to the
// flat plate. The glider's wing tip keeps its lift to a larger angle
// than its root, so the root stalls first.
TEST(ContentAirfoil, ASectionWithAFallOfItsOwnBreaksPastItsPeak)
{
  TempDir dir;
  start_records_in(dir.folder());
  std::string err;
  ASSERT_TRUE(CG_write_airfoils(dir.path().string(), kPolars, &err)) << err;
  // The entry at an angle anywhere round the circle (the table is finer
  // within 20 degrees of zero than beyond).
  const auto at = [](float alpha) {
    int i = 0;
    while (i < AFL_ALPHAS - 1 && ret_alpha(i) < alpha - 1e-3f) ++i;
    return i;
  };
  int falling = 0;
  for (int k = 0; k < cg_section_count; ++k) {
    const cg_section_struct& s = cg_sections[k];
    if (s.stall_fall <= 0.0f) continue;
    ++falling;
    SCOPED_TRACE(s.file);
    const cg_section_struct* from = plain_section(s);
    ASSERT_NE(from, nullptr) << "no section it is made from";
    const auto own = read_written(s.file), base = read_written(from->file);
    const float* cl = own->cl[0][0];
    const float* cd = own->cd[0][0];
    const float* bcl = base->cl[0][0];
    const int stall = peak_entry(cl), base_stall = peak_entry(bcl);
    for (int i = entry_of(-10.0f); i < stall; ++i) {
      ASSERT_NEAR(cl[i], bcl[i], 1e-4f) << ret_alpha(i);
      ASSERT_NEAR(cd[i], base->cd[0][0][i], 1e-5f) << ret_alpha(i);
    }
    const float top = ret_alpha(stall);
    const float fall = 1.0f - cl[at(top + 3.0f)] / cl[stall];
    EXPECT_GE(fall, 0.15f) << "three degrees past the peak";
    EXPECT_LE(fall, 0.35f) << "three degrees past the peak";
    EXPECT_LT(1.0f - bcl[at(ret_alpha(base_stall) + 3.0f)] / bcl[base_stall], 0.1f) << "XFOIL's own curve";
    EXPECT_GT(cd[at(top + 3.0f)], 3.0f * cd[stall]) << "the drag three degrees past the peak";
    for (int i = stall + 1; ret_alpha(i) <= top + 8.0f; ++i) ASSERT_LE(cl[i], cl[i - 1] + 1e-5f) << ret_alpha(i);
    for (int i = at(-30.0f) + 1; i <= at(30.0f); ++i) {
      const float step = ret_alpha(i) - ret_alpha(i - 1);
      ASSERT_LE(std::fabs(cl[i] - cl[i - 1]), 0.5f * step) << "lift jumps at " << ret_alpha(i);
      ASSERT_LE(std::fabs(cd[i] - cd[i - 1]), 0.2f * step) << "drag jumps at " << ret_alpha(i);
    }
  }
  EXPECT_GT(falling, 0);

  const cg_aircraft_struct* glider = nullptr;
  for (int k = 0; k < cg_aircraft_count; ++k)
    if (cg_aircraft[k].kind == CG_GLIDER) glider = &cg_aircraft[k];
  ASSERT_NE(glider, nullptr);
  ASSERT_NE(glider->wing_tip_foil, nullptr);
  for (const auto& [root, tip] : {std::pair{glider->wing_root_foil, glider->wing_tip_foil},
                                  std::pair{glider->wing_root_foil_hi, glider->wing_tip_foil_hi}}) {
    SCOPED_TRACE(std::string(root) + " against " + tip);
    const auto r = read_written(root), t = read_written(tip);
    EXPECT_GT(ret_alpha(peak_entry(t->cl[0][0])), ret_alpha(peak_entry(r->cl[0][0])) + 1.0f) << "the tip stalls first";
  }
}

// Past the polar a flat plate takes over: broadside it has no lift and the
// plate's full drag, at 45 degrees lift and drag near 0.99 each, and at
// +-180 no lift. The joins are continuous: no curve climbs or falls faster
// than a stall does (0.2 of lift, 0.1 of drag or moment a degree).
TEST(ContentAirfoil, WholeCircleIsAFlatPlateJoinedWithoutSteps)
{
  std::vector<cg_polar_point> polar;
  for (float al = -12.0f; al <= 14.0f; al += 0.5f)
    polar.push_back({al, 0.2f + 0.1f * al, 0.006f + 0.0002f * al * al, -0.05f});
  const auto a = airfoil(polar);
  const float* cl = a->cl[0][0];
  const float* cd = a->cd[0][0];
  const float* cm = a->cm[0][0];
  struct point {
    float alpha, cl, cd;
  };
  const point flat[] = {{90.0f, 0.0f, 1.986f}, {-90.0f, 0.0f, 1.986f}, {45.0f, 0.99f, 0.996f},
                        {-45.0f, -0.99f, 0.996f}, {180.0f, 0.0f, 0.006f}, {-180.0f, 0.0f, 0.006f}};
  for (const point& p : flat) {
    SCOPED_TRACE(p.alpha);
    int i = 0;
    while (i < AFL_ALPHAS - 1 && std::fabs(ret_alpha(i) - p.alpha) > 0.01f) ++i;
    EXPECT_NEAR(cl[i], p.cl, 0.01);
    EXPECT_NEAR(cd[i], p.cd, 0.01);
  }
  // Inside the polar the table is the polar.
  EXPECT_NEAR(cl[entry_of(5.0f)], 0.7f, 1e-4);
  EXPECT_NEAR(cd[entry_of(-10.0f)], 0.026f, 1e-4);
  for (int i = 1; i < AFL_ALPHAS; ++i) {
    SCOPED_TRACE(ret_alpha(i));
    const float step = std::fabs(ret_alpha(i) - ret_alpha(i - 1));
    EXPECT_LE(std::fabs(cl[i] - cl[i - 1]), 0.2f * step + 1e-4f) << "lift jumps";
    EXPECT_LE(std::fabs(cd[i] - cd[i - 1]), 0.1f * step + 1e-4f) << "drag jumps";
    EXPECT_LE(std::fabs(cm[i] - cm[i - 1]), 0.1f * step + 1e-4f) << "moment jumps";
    EXPECT_GT(cd[i], 0.0f);
  }
  // Nose-down moment at +90 (centre of pressure at mid-chord), nose-up at -90.
  EXPECT_LT(cm[entry_of(20.0f) + 70], -0.4f);
  EXPECT_GT(cm[entry_of(-20.0f) - 70], 0.4f);
}

// Every section our aircraft use: written by the airfoil writer, read back by
// the reader with the same tables, in the whole circle plausible.
TEST(ContentAirfoil, EverySectionWritesAndReadsBack)
{
  TempDir dir;
  start_records_in(dir.folder());
  std::string err;
  ASSERT_TRUE(CG_write_airfoils(dir.path().string(), kPolars, &err)) << err;
  for (int k = 0; k < cg_section_count; ++k) {
    const cg_section_struct& s = cg_sections[k];
    SCOPED_TRACE(s.file);
    auto back = std::make_unique<airfoil_struct>();
    AlertCapture alerts;
    ASSERT_EQ(IO_afl(0, back.get(), 1, 1, afl_path + s.file), AFL_VERSION);
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
    EXPECT_FLOAT_EQ(back->re_num[1][1], s.re_million);
    std::vector<cg_polar_point> polar;
    ASSERT_TRUE(CG_polar(s, kPolars, &polar, &err)) << err;
    const auto made = airfoil(polar, s.re_million, s.stall_fall, s.stall_fall_deg);
    for (int i = 0; i < AFL_ALPHAS; i += 7) {
      EXPECT_NEAR(back->cl[1][1][i], made->cl[0][0][i], 1e-3);
      EXPECT_NEAR(back->cd[1][1][i], made->cd[0][0][i], 1e-3);
    }
    // Linear range between 0.09 and 0.125 per degree for sections this thick.
    EXPECT_GT(back->clM[1][1], 0.09f);
    EXPECT_LT(back->clM[1][1], 0.125f);
  }
}

// The three sections a new aircraft names, read back from the files the
// generator writes. The Clark Y's zero-lift angle against thin-airfoil theory
// over the mean line of its published ordinates (about -5.5 degrees from the
// flat under side) and its nose-down moment against the NACA 2412's (more
// camber, more of both); the NACA 0009 symmetrical, with the published
// figures of the low-turbulence tunnel at 3 million (Abbott and von Doenhoff,
// appendix IV: lift slope near 2 pi per radian, maximum lift near 1.3, which
// XFOIL, known to carry a thin section's leading-edge stall too far, puts
// some 20 percent high); the NACA 2412 file the same tables as the 2412 the
// aircraft fly at that Reynolds number.
TEST(ContentAirfoil, NewAircraftSectionsMatchTheoryAndPublishedData)
{
  TempDir dir;
  start_records_in(dir.folder());
  std::string err;
  ASSERT_TRUE(CG_write_airfoils(dir.path().string(), kPolars, &err)) << err;
  const auto read = [](const std::string& file) {
    auto a = std::make_unique<airfoil_struct>();
    AlertCapture alerts;
    EXPECT_EQ(IO_afl(0, a.get(), 0, 0, afl_path + file), AFL_VERSION) << file;
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
    return a;
  };
  const auto zero_lift = [](const float* cl) {
    for (int i = entry_of(-10.0f); i < entry_of(4.0f); ++i)
      if (cl[i] <= 0.0f && cl[i + 1] > 0.0f) return ret_alpha(i) + 0.1f * (-cl[i] / (cl[i + 1] - cl[i]));
    return 99.0f;
  };
  const auto slope_per_rad = [](const float* cl, float lo, float hi) {
    return (cl[entry_of(hi)] - cl[entry_of(lo)]) / ((hi - lo) * static_cast<float>(M_PI) / 180.0f);
  };
  const auto cl_max = [](const float* cl) {
    float m = -9.0f;
    for (int i = entry_of(-20.0f); i <= entry_of(20.0f); ++i) m = std::max(m, cl[i]);
    return m;
  };

  const cg_section_struct* clark = nullptr;
  for (int k = 0; k < cg_section_count; ++k)
    if (std::string(cg_sections[k].file) == "Clark-Y (good propeller).afl") clark = &cg_sections[k];
  ASSERT_NE(clark, nullptr);
  ASSERT_NE(clark->shape, nullptr);
  EXPECT_NEAR(CG_section_thickness(*clark), 0.117f, 1e-4f);
  // Thin-airfoil theory: alpha0 = -(1/pi) * integral of dz/dx (cos t - 1) dt,
  // x = (1 - cos t) / 2, exact for a mean line straight between stations.
  const cg_ordinates_struct& o = *clark->shape;
  double integral = 0.0;
  for (int i = 0; i + 1 < o.count; ++i) {
    const double x0 = o.x[i] / 100.0, x1 = o.x[i + 1] / 100.0;
    const double z0 = (o.upper[i] + o.lower[i]) / 200.0, z1 = (o.upper[i + 1] + o.lower[i + 1]) / 200.0;
    const double t0 = std::acos(1.0 - 2.0 * x0), t1 = std::acos(1.0 - 2.0 * x1);
    integral += (z1 - z0) / (x1 - x0) * ((std::sin(t1) - std::sin(t0)) - (t1 - t0));
  }
  const float theory_zero_lift = static_cast<float>(-integral / M_PI * 180.0 / M_PI);
  EXPECT_NEAR(theory_zero_lift, -5.5f, 0.1f);

  const auto cy = read("Clark-Y (good propeller).afl");
  const auto n2412 = read("NACA 2412 (popular).afl");
  const auto n0009 = read("NACA 0009 (symmetrical).afl");
  const auto fleet2412 = read("NACA 2412 Re3.afl");
  {
    SCOPED_TRACE("Clark Y");
    const float* cl = cy->cl[0][0];
    EXPECT_NEAR(zero_lift(cl), theory_zero_lift, 0.4f);
    EXPECT_NEAR(slope_per_rad(cl, -6.0f, 2.0f), 2.0 * M_PI, 0.1 * 2.0 * M_PI);
    EXPECT_GT(cl_max(cl), 1.4f);
    EXPECT_LT(cl_max(cl), 1.9f);
    EXPECT_LT(zero_lift(cl), zero_lift(n2412->cl[0][0]) - 2.0f);
    EXPECT_LT(cy->cm[0][0][entry_of(0.0f)], n2412->cm[0][0][entry_of(0.0f)] - 0.02f);
    EXPECT_NEAR(cy->t_rat[0], 0.117f, 1e-4f);
    EXPECT_FLOAT_EQ(cy->re_num[0][0], 3.0f);
  }
  {
    SCOPED_TRACE("NACA 0009");
    const float* cl = n0009->cl[0][0];
    EXPECT_NEAR(zero_lift(cl), 0.0f, 0.05f);
    EXPECT_NEAR(slope_per_rad(cl, -4.0f, 4.0f), 2.0 * M_PI, 0.1 * 2.0 * M_PI);
    EXPECT_NEAR(cl_max(cl), 1.3f, 0.25f * 1.3f);
    for (float al : {2.0f, 6.0f, 10.0f}) {
      EXPECT_NEAR(cl[entry_of(al)], -cl[entry_of(-al)], 1e-3f) << al;
      EXPECT_NEAR(n0009->cd[0][0][entry_of(al)], n0009->cd[0][0][entry_of(-al)], 1e-4f) << al;
    }
    EXPECT_NEAR(n0009->cm[0][0][entry_of(2.0f)], 0.0f, 0.01f);
    EXPECT_NEAR(n0009->t_rat[0], 0.09f, 1e-4f);
  }
  {
    SCOPED_TRACE("NACA 2412");
    for (int i = 0; i < AFL_ALPHAS; ++i) {
      ASSERT_EQ(n2412->cl[0][0][i], fleet2412->cl[0][0][i]) << ret_alpha(i);
      ASSERT_EQ(n2412->cd[0][0][i], fleet2412->cd[0][0][i]) << ret_alpha(i);
    }
  }
}

// The drag-divergence Mach number each section file holds at zero lift,
// Korn's relation with the section's technology factor: a NACA section's is
// 0.87 less its thickness ratio; the wide-body jets' aft-loaded transport
// sections, though they borrow the five-digit polars, diverge later, and
// their thinner tip later still. Both files at the same polar, so a factor
// lost on the way to the file (every section conventional) shows.
TEST(ContentAirfoil, DragDivergenceFollowsTheSectionsThicknessAndDesign)
{
  TempDir dir;
  start_records_in(dir.folder());
  std::string err;
  ASSERT_TRUE(CG_write_airfoils(dir.path().string(), kPolars, &err)) << err;
  struct divergence {
    const char* file;
    float t_rat, mach_div;
  };
  const divergence kCases[] = {
      {"NACA 2412 Re3.afl", 0.12f, 0.75f},           {"NACA 23015 Re9 rough.afl", 0.15f, 0.72f},
      {"NACA 0010 Re20.afl", 0.10f, 0.77f},          {"NACA 23012 Re6.afl", 0.12f, 0.75f},
      {"NACA 23012 Re6 transport.afl", 0.12f, 0.79f}, {"NACA 23010 Re9 transport.afl", 0.10f, 0.81f},
  };
  for (const divergence& c : kCases) {
    SCOPED_TRACE(c.file);
    auto back = std::make_unique<airfoil_struct>();
    ASSERT_EQ(IO_afl(0, back.get(), 0, 0, afl_path + c.file), AFL_VERSION);
    EXPECT_NEAR(back->t_rat[0], c.t_rat, 1e-4f);
    EXPECT_NEAR(back->mach_div[0], c.mach_div, 1e-4f);
  }
}

// Each aircraft: written, read back through the loader (derived settings,
// airfoils and the check, which raises a fatal alert on a failure), and its
// mass, balance and inertia plausible for its class.
class ContentAircraft : public SuiteFolderTest<ContentAircraft, ::testing::TestWithParam<int>> {
public:
  static int fill(const TempDir& dir, std::string* err)
  {
    start_records_in(dir.folder());
    return CG_write_airfoils(dir.path().string(), kPolars, err);
  }
};

TEST_P(ContentAircraft, WritesReadsBackAndPassesTheCheck)
{
  ASSERT_TRUE(ok_) << err_;
  start_records_in(dir_->folder());
  const cg_aircraft_struct& a = cg_aircraft[GetParam()];
  SCOPED_TRACE(a.rel_path);
  const int p = 2;
  CG_build_aircraft(a, p);
  fs::create_directories(fs::path(native_path(veh[p].path)).parent_path());
  AlertCapture alerts;
  ASSERT_EQ(IO_acf(1, p, 1), 1);
  zero_record(veh[p]);
  std::snprintf(veh[p].path, sizeof veh[p].path, "%s", (acf_path + a.rel_path).c_str());
  ASSERT_EQ(IO_acf(0, p, 1), 1) << alerts.last_first_line();
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  const veh_struct& v = veh[p];
  EXPECT_STREQ(v.tailnum, a.tailnum);
  EXPECT_EQ(v.num_engines, a.engines);
  EXPECT_FLOAT_EQ(v.Vne_kts, a.Vne);

  // Wing loading at maximum mass, pounds per square foot, by class.
  const bool rotary = a.kind == CG_HELICOPTER || a.kind == CG_GYROPLANE;
  if (!rotary) {
    const float loading = a.m_max / a.wing_area;
    const float lo = a.kind == CG_GLIDER ? 4.0f : a.kind == CG_JET || a.kind == CG_ORBITER ? 70.0f : 10.0f;
    const float hi = a.kind == CG_GLIDER ? 10.0f : a.kind == CG_JET || a.kind == CG_ORBITER ? 170.0f : 40.0f;
    EXPECT_GT(loading, lo);
    EXPECT_LT(loading, hi);
    // The centre of gravity on the wing's mean chord, between its leading
    // edge and its half. The file places the wing by its root quarter-chord
    // point: the root's leading edge lies a quarter chord ahead of it.
    const float le = v.Zarm[8] - 0.25f * v.Croot[8];
    EXPECT_GT(v.cgZ, le);
    EXPECT_LT(v.cgZ, le + a.span / 2 * std::tan(a.sweep_le * static_cast<float>(M_PI) / 180) +
                         2 * a.wing_area / a.span);
  }
  // Wheels: a nose wheel ahead of the centre of gravity and main wheels
  // behind it, so the aircraft rests on them without tipping.
  // The main wheels within about half a mean chord of it, so the elevator can
  // lift the nose at rotation speed.
  if (a.kind != CG_HELICOPTER) {
    EXPECT_LT(v.Zarm[67], v.cgZ);
    EXPECT_GT(v.Zarm[68], v.cgZ);
  }
  if (!rotary) {
    const float root = 2 * a.wing_area / (a.span * (1 + a.taper));
    const float mac = 2.0f / 3.0f * root * (1 + a.taper + a.taper * a.taper) / (1 + a.taper);
    EXPECT_LT(v.Zarm[68] - v.cgZ, 0.6f * mac);
  }
  EXPECT_GT(v.h_eqlbm, 0.0f);
  // Propellers clear the runway at rest by the usual 7 inches of a
  // nose-wheel aircraft, with the main legs at their static deflection.
  if (a.kind == CG_PISTON || a.kind == CG_TURBOPROP || a.kind == CG_GYROPLANE) {
    for (int en = 0; en < v.num_engines; ++en)
      EXPECT_GT(v.Yarm[en] - v.semilen_SEG[en] + v.h_eqlbm - v.gearstatdef[68], 7.0f / 12.0f) << "engine " << en;
  }
  // Inertia per unit mass: yaw at least roll and pitch (perpendicular
  // axes), and every radius of gyration a fraction of the aircraft's size.
  // A file with its own radii keeps the radii themselves, in feet.
  const auto sq = [&](float j) { return v.manual_rad_gyr ? j * j : j; };
  const float size = std::max(a.span, a.length);
  for (float j : {sq(v.Jxx_unitmass), sq(v.Jyy_unitmass), sq(v.Jzz_unitmass)}) {
    EXPECT_GT(std::sqrt(j), 0.05f * size);
    EXPECT_LT(std::sqrt(j), 0.3f * size);
  }
  EXPECT_GE(sq(v.Jyy_unitmass), 0.6f * std::max(sq(v.Jxx_unitmass), sq(v.Jzz_unitmass)));
  EXPECT_LT(v.m_empty, v.m_max);

  // The gyroplane: item 0 its engine with the propeller, item 1 a free
  // rotor past the engine count (no clutch reaches it), fixed in pitch (no
  // collective takes the throttle lever), its disc tilted back so that the
  // air comes through it from below in forward flight, its hub at the
  // type's height and clear above the propeller, steered as a teetering
  // disc (cyclic, no rigid tilt of the head); the panel carries the rotor
  // monitor, the pre-rotator switch and a gear handle.
  if (a.kind == CG_GYROPLANE) {
    EXPECT_EQ(v.num_engines, 1);
    EXPECT_EQ(v.num_thrustpoints, 2);
    EXPECT_NE(v.prop_type[0], 3);
    EXPECT_EQ(v.prop_type[1], 3);
    EXPECT_FLOAT_EQ(v.min_pitch[1], v.max_pitch[1]);
    // The pitch set at the hub stays under the 6 degrees the rotor monitor
    // warns of on a slow rotor (it would stand on the ground the whole
    // pre-rotation); the blades are built at a further angle.
    EXPECT_GT(v.min_pitch[1], 0.0f);
    EXPECT_LE(v.min_pitch[1], 6.0f);
    EXPECT_GT(v.incidence[1][0], 0.0f);
    EXPECT_FLOAT_EQ(v.incidence[1][0], v.incidence[1][v.els[1] - 1]);
    EXPECT_GT(v.vert_cant_init[1], 90.0f);
    EXPECT_NEAR(v.Yarm[1] + v.h_eqlbm, a.height, 0.5f);
    EXPECT_GT(v.Yarm[1], v.Yarm[0] + v.semilen_SEG[0]);
    EXPECT_NEAR(2 * v.semilen_SEG[1], a.span, 0.01f);
    EXPECT_GT(v.cyclic_def_elev, 0.0f);
    EXPECT_GT(v.cyclic_def_ailn, 0.0f);
    EXPECT_EQ(v.disc_tilt_elev, 0.0f);
    EXPECT_EQ(v.disc_tilt_ailn, 0.0f);
    for (int code : {195, 15, 20, 323}) {
      int n = 0;
      for (int i = 0; i < ACF_INS_SLOTS; ++i) n += v.ins_type[i] == code;
      EXPECT_EQ(n, 1) << "code " << code;
    }
  }

  // Bodies in the file's ring: points 0 to 8 down one side, 9 to 17 up the
  // other, meeting at the bottom (8, 9) and closing at the top (17 on 0), so
  // the skin has no open seam; and the sections the loader uses (20 for the
  // fuselage, 12 for the other bodies) reach the body's far end.
  for (int en = 44; en <= 60; ++en) {
    if (!v.part_eq[en]) continue;
    const int sdim = en == 44 ? ACF_BODY_SECTS : 12;
    for (int s = 0; s < sdim; ++s) {
      for (const auto& [a, b] : {std::pair{0, 17}, std::pair{8, 9}}) {
        EXPECT_NEAR(v.body_X[en][s][a], v.body_X[en][s][b], 1e-4f) << "body " << en << " section " << s;
        EXPECT_NEAR(v.body_Y[en][s][a], v.body_Y[en][s][b], 1e-4f) << "body " << en << " section " << s;
      }
      EXPECT_NEAR(v.body_X[en][s][4], -v.body_X[en][s][13], 1e-4f) << "body " << en << " section " << s;
    }
    float far = 0.0f;
    for (int s = 0; s < ACF_BODY_SECTS; ++s) far = std::max(far, v.body_Z[en][s][0]);
    EXPECT_FLOAT_EQ(v.body_Z[en][sdim - 1][0], far) << "body " << en;
  }
}

// A type with its own autopilot tuning keeps it through the loader (the
// custom flag set), with the figures it does not set at the loader's
// standard values: read back beside a type that flies the standard tuning.
TEST(ContentAircraftAutopilot, OwnTuningSurvivesTheLoaderAndKeepsTheRestStandard)
{
  TempDir dir;
  start_records_in(dir.folder());
  std::string err;
  ASSERT_TRUE(CG_write_airfoils(dir.path().string(), kPolars, &err)) << err;
  const auto load_back = [](const cg_aircraft_struct& a, int p) {
    CG_build_aircraft(a, p);
    fs::create_directories(fs::path(native_path(veh[p].path)).parent_path());
    AlertCapture alerts;
    if (IO_acf(1, p, 1) != 1) return false;
    zero_record(veh[p]);
    std::snprintf(veh[p].path, sizeof veh[p].path, "%s", (acf_path + a.rel_path).c_str());
    return IO_acf(0, p, 1) == 1 && alerts.alerts().empty();
  };
  const cg_aircraft_struct* own = nullptr;
  const cg_aircraft_struct* standard = nullptr;
  // Each figure of the tuning: the table's and the aircraft file's field.
  const struct {
    const char* name;
    float cg_autopilot_tuning::*own;
    float veh_struct::*f;
  } kFields[] = {{"asi_sec_into_future", &cg_autopilot_tuning::asi_sec_into_future, &veh_struct::ott_asi_sec_into_future},
                 {"asi_kts_off_for_full_def", &cg_autopilot_tuning::asi_kts_off_for_full_def,
                  &veh_struct::ott_asi_kts_off_for_full_def},
                 {"phi_sec_into_future", &cg_autopilot_tuning::phi_sec_into_future, &veh_struct::ott_phi_sec_into_future},
                 {"phi_deg_off_for_full_def", &cg_autopilot_tuning::phi_deg_off_for_full_def,
                  &veh_struct::ott_phi_deg_off_for_full_def},
                 {"phi_sec_to_tune", &cg_autopilot_tuning::phi_sec_to_tune, &veh_struct::ott_phi_sec_to_tune},
                 {"the_sec_into_future", &cg_autopilot_tuning::the_sec_into_future, &veh_struct::ott_the_sec_into_future},
                 {"the_deg_off_for_full_def", &cg_autopilot_tuning::the_deg_off_for_full_def,
                  &veh_struct::ott_the_deg_off_for_full_def},
                 {"the_sec_to_tune", &cg_autopilot_tuning::the_sec_to_tune, &veh_struct::ott_the_sec_to_tune},
                 {"the_deg_per_kt", &cg_autopilot_tuning::the_deg_per_kt, &veh_struct::ott_the_deg_per_kt}};
  const auto has_own = [&](const cg_aircraft_struct& a) {
    for (const auto& r : kFields)
      if (a.ap.*r.own != 0.0f) return true;
    return false;
  };
  for (int k = 0; k < cg_aircraft_count; ++k) {
    const cg_aircraft_struct& a = cg_aircraft[k];
    // A helicopter's standard pitch ratio is its own.
    if (!has_own(a) && !standard && a.kind != CG_HELICOPTER) standard = &a;
  }
  ASSERT_NE(standard, nullptr);
  ASSERT_TRUE(load_back(*standard, 3));
  const veh_struct& s = veh[3];
  EXPECT_EQ(s.custom_autopilot, 0);
  int owners = 0;
  for (int k = 0; k < cg_aircraft_count; ++k) {
    own = &cg_aircraft[k];
    if (!has_own(*own)) continue;
    ++owners;
    ASSERT_TRUE(load_back(*own, 2));
    const veh_struct& o = veh[2];
    SCOPED_TRACE(std::string(own->rel_path) + " against " + standard->rel_path);
    EXPECT_EQ(o.custom_autopilot, 1);
    for (const auto& r : kFields)
      EXPECT_FLOAT_EQ(o.*r.f, own->ap.*r.own != 0.0f ? own->ap.*r.own : s.*r.f) << r.name;
    const struct {
      const char* name;
      float veh_struct::*f;
    } kRest[] = {{"asi_ratio", &veh_struct::ott_asi_ratio},
                 {"phi_ratio", &veh_struct::ott_phi_ratio},
                 {"def_sec_into_future", &veh_struct::ott_def_sec_into_future},
                 {"def_dot_off_for_full_def", &veh_struct::ott_def_dot_off_for_full_def},
                 {"def_sec_to_tune", &veh_struct::ott_def_sec_to_tune},
                 {"the_ratio", &veh_struct::ott_the_ratio},
                 {"vvi_sec_into_future", &veh_struct::ott_vvi_sec_into_future}};
    for (const auto& r : kRest) EXPECT_FLOAT_EQ(o.*r.f, s.*r.f) << r.name;
  }
  EXPECT_GT(owners, 0) << "no type with its own autopilot tuning";
}

INSTANTIATE_TEST_SUITE_P(All, ContentAircraft, ::testing::Range(0, cg_aircraft_count),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string name = cg_aircraft[info.param].rel_path;
                           name = name.substr(name.rfind(':') + 1);
                           std::string out;
                           for (char c : name.substr(0, name.size() - 4))
                             if (std::isalnum(static_cast<unsigned char>(c))) out += c;
                           return out;
                         });

// Not the flown stall (that needs the flight model), but the wing's own: the
// stall speed that the wing area, the maximum mass and the section's maximum
// lift give, with a finite wing reaching nine tenths of its section's lift
// (unswept wings), against the flight manuals' clean stall speeds within 15
// percent. The section file is the one of the Reynolds number nearer the
// wing's at that speed.
TEST(ContentAircraftWing, StallSpeedFromFiguresMatchesTheFlightManual)
{
  TempDir dir;
  start_records_in(dir.folder());
  std::string err;
  ASSERT_TRUE(CG_write_airfoils(dir.path().string(), kPolars, &err)) << err;
  struct published {
    const char* file;
    float vs_kcas;
    const char* source;
  };
  const published kStall[] = {
      {"Cessna 172SP.acf", 48.0f, "172S information manual, section 4, flaps up, 2550 lb"},
      {"Twin Piston.acf", 84.0f, "Baron 58 operating handbook, limitations, flaps up, 5500 lb"},
      {"Single Turboprop.acf", 78.0f, "208B operating handbook, flaps up, 8750 lb"},
      {"Two-Seat Glider.acf", 35.0f, "ASK 21 flight manual, 65 km/h at 600 kg"},
  };
  for (const published& pub : kStall) {
    SCOPED_TRACE(pub.source);
    const cg_aircraft_struct* found = nullptr;
    for (int k = 0; k < cg_aircraft_count; ++k) {
      const std::string rel = cg_aircraft[k].rel_path;
      if (rel.size() > std::strlen(pub.file) && rel.substr(rel.size() - std::strlen(pub.file)) == pub.file)
        found = &cg_aircraft[k];
    }
    ASSERT_NE(found, nullptr);
    const cg_aircraft_struct& a = *found;
    const float rho = 0.0023769f;  // slugs per cubic foot at sea level
    const float v_fps = pub.vs_kcas * 1.68781f;
    // Reynolds number on the mean geometric chord, kinematic viscosity at sea level.
    const float re_million = v_fps * (a.wing_area / a.span) / 1.5723e-4f / 1e6f;
    const std::string lo = a.wing_root_foil, hi = a.wing_root_foil_hi;
    float re_lo = 0, re_hi = 0;
    for (int k = 0; k < cg_section_count; ++k) {
      if (lo == cg_sections[k].file) re_lo = cg_sections[k].re_million;
      if (hi == cg_sections[k].file) re_hi = cg_sections[k].re_million;
    }
    ASSERT_GT(re_lo, 0.0f);
    ASSERT_GT(re_hi, 0.0f);
    const bool use_hi = std::fabs(std::log(re_million / re_hi)) < std::fabs(std::log(re_million / re_lo));
    auto afl = std::make_unique<airfoil_struct>();
    ASSERT_EQ(IO_afl(0, afl.get(), 0, 0, afl_path + (use_hi ? hi : lo)), AFL_VERSION);
    float cl_max = 0;
    for (int i = entry_of(-20.0f); i <= entry_of(20.0f); ++i) cl_max = std::max(cl_max, afl->cl[0][0][i]);
    const float vs_fps = std::sqrt(2.0f * a.m_max / (rho * a.wing_area * 0.9f * cl_max));
    EXPECT_NEAR(vs_fps / 1.68781f, pub.vs_kcas, 0.15f * pub.vs_kcas) << "section lift " << cl_max;
  }
}

// The sounds: 8-bit mono PCM at 22050 samples a second; tones at their
// frequencies (counted by zero crossings), keyed as long as they should be.
TEST(ContentSounds, TonesAndFormat)
{
  TempDir dir;
  std::string err;
  ASSERT_TRUE(CG_write_sounds(dir.path().string(), &err)) << err;
  struct tone {
    const char* file;
    double hz;      // 0 for speech or noise
    double on_s;    // length of the tone (0: not checked)
    double total_s; // whole length (0: not checked)
  };
  const tone kTones[] = {
      {"systems/dash_OUTER.WAV", 400, 0.375, 0.5},  {"systems/dot_MIDDLE.WAV", 1300, 0.1, 0.2},
      {"systems/dash_MIDDLE.WAV", 1300, 0.3, 0.4},  {"systems/dot_INNER.WAV", 3000, 0.083, 0.166},
      {"systems/mdot.wav", 1020, 0.1, 0.2},         {"systems/mdas.wav", 1020, 0.3, 0.4},
      {"alert/pull.wav", 0, 0, 0},                  {"alert/1000ft.wav", 0, 0, 0},
      {"radio chatter/chatter01.wav", 0, 0, 0},     {"engine/ENGINE_HI_BYPASS_JET.wav", 0, 0, 0},
  };
  for (const tone& t : kTones) {
    SCOPED_TRACE(t.file);
    const std::string path = dir.path().string() + "/Resources/sounds/" + t.file;
    const std::string bytes = file_bytes(path);
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(static_cast<uint8_t>(bytes[22]), 1);   // mono
    EXPECT_EQ(static_cast<uint8_t>(bytes[24]) | static_cast<uint8_t>(bytes[25]) << 8, 22050);
    EXPECT_EQ(static_cast<uint8_t>(bytes[34]), 8);   // bits
    std::vector<float> s;
    int rate = 0;
    ASSERT_TRUE(CG_read_wav(path, &s, &rate, &err)) << err;
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    EXPECT_GT(peak, 0.5f) << "too quiet";
    if (t.hz == 0) continue;
    EXPECT_NEAR(s.size() / 22050.0, t.total_s, 0.01);
    size_t last = 0, crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) {
      if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
      if (std::fabs(s[i]) > 0.05f) last = i;
    }
    EXPECT_NEAR(last / 22050.0, t.on_s, 0.01);
    EXPECT_NEAR(crossings / 2.0 / t.on_s, t.hz, 0.03 * t.hz);
  }
  // Looping sounds join end to start without a click.
  for (const char* loop : {"engine/ENGINE_RECIPROCATING.wav", "engine/PROPELLER_OF_HELO.wav", "weather/wind.wav",
                           "weather/rain.wav", "systems/stall.wav", "contact/ROLL_RUNWAY.WAV"}) {
    SCOPED_TRACE(loop);
    std::vector<float> s;
    int rate = 0;
    ASSERT_TRUE(CG_read_wav(dir.path().string() + "/Resources/sounds/" + loop, &s, &rate, &err)) << err;
    float largest_step = 0;
    for (size_t i = 1; i < s.size(); ++i) largest_step = std::max(largest_step, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), largest_step + 0.01f);
  }
}

// The star list reads as the star stage reads it: a mark line, the version,
// then right ascension, declination, magnitude and name from bright to faint,
// closed by "99".
TEST(ContentStars, CatalogueBrightToFaint)
{
  TempDir dir;
  std::string err;
  ASSERT_TRUE(CG_write_stars(dir.path().string(), "/usr/share/aa/star.cat", &err)) << err;
  std::istringstream in(file_bytes(dir.path() / "Resources/Earth nav data/astro.dat"));
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "I");
  std::getline(in, line);
  EXPECT_EQ(line.substr(0, 3), "740");
  double prev_mag = -10;
  int stars = 0;
  bool sirius = false, ended = false;
  while (std::getline(in, line)) {
    if (line == "99") {
      ended = true;
      break;
    }
    std::istringstream ls(line);
    double ra, dec, mag;
    std::string name;
    ASSERT_TRUE(ls >> ra >> dec >> mag >> name) << line;
    EXPECT_GE(ra, 0.0);
    EXPECT_LT(ra, 24.0);
    EXPECT_LE(std::fabs(dec), 90.0);
    EXPECT_GE(mag, prev_mag);
    prev_mag = mag;
    ++stars;
    if (name == "Sirius") {
      sirius = true;
      EXPECT_NEAR(ra, 6.752, 0.01);
      EXPECT_NEAR(dec, -16.716, 0.01);
      EXPECT_LT(mag, -1.0);
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_TRUE(sirius);
  EXPECT_GT(stars, 50);
  EXPECT_EQ(file_bytes(dir.path() / "Resources/Mars nav data/astro.dat"),
            file_bytes(dir.path() / "Resources/Earth nav data/astro.dat"));
}

// A run of every generator gives the same bytes as the build's own run,
// another process, wrote into the install folder.
TEST(ContentGenerators, TwoRunsWriteTheSameFiles)
{
  TempDir one;
  const std::string root = one.path().string();
  std::string err;
  ASSERT_TRUE(CG_write_runways(root + "/Resources/bitmaps", &err)) << err;
  ASSERT_TRUE(CG_write_world(root + "/Resources/bitmaps", &err)) << err;
  ASSERT_TRUE(CG_write_sky(root + "/Resources/bitmaps", &err)) << err;
  ASSERT_TRUE(CG_write_panels(root + "/Resources/bitmaps", &err)) << err;
  ASSERT_TRUE(CG_write_stars(root, "/usr/share/aa/star.cat", &err)) << err;
  ASSERT_TRUE(CG_write_sounds(root, &err)) << err;
  ASSERT_TRUE(CG_write_airfoils(root, kPolars, &err)) << err;
  AlertCapture alerts;
  ASSERT_TRUE(CG_write_aircraft(root, "", &err)) << err;
  const auto a = tree(one.path());
  EXPECT_GT(a.size(), 400u);
  const fs::path built = ZN_TEST_INSTALL_DIR;
  for (const auto& [name, bytes] : a) {
    const fs::path there = built / name;
    ASSERT_TRUE(fs::exists(there)) << name << " is not in the build's install folder";
    EXPECT_TRUE(file_bytes(there) == bytes) << name << " differs from the build's run";
  }
}
