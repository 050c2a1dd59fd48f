// The flight model's fast arctangent against the true angle: its error over
// every quadrant and magnitude, and the library's answers at zeros,
// infinities and NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "HL_MATH_FUN.h"

namespace {

// Angles all round the circle at radii from 1e-30 to 1e30, and the axes and
// diagonals exactly: within 3e-7 rad of the true angle, 2e-7 of it relatively,
// and on the same side of zero as the library's answer.
TEST(FastAtan2, ErrorBoundOverAllQuadrantsAndMagnitudes)
{
  std::mt19937 gen(53);
  std::uniform_real_distribution<double> angle(-M_PI, M_PI);
  std::uniform_real_distribution<double> decade(-30.0, 30.0);
  double worst_abs = 0.0, worst_rel = 0.0;
  int quadrant_seen[4] = {0, 0, 0, 0};
  auto check = [&](float y, float x) {
    const float got = fltatan2(y, x);
    const double truth = std::atan2(static_cast<double>(y), static_cast<double>(x));
    const double err = std::fabs(got - truth);
    worst_abs = std::max(worst_abs, err);
    if (truth != 0.0) worst_rel = std::max(worst_rel, err / std::fabs(truth));
    ASSERT_EQ(std::signbit(got), std::signbit(std::atan2(y, x))) << y << " " << x;
    ASSERT_LE(std::fabs(got), static_cast<float>(M_PI)) << y << " " << x;
    ++quadrant_seen[(y < 0 ? 2 : 0) + (x < 0 ? 1 : 0)];
  };
  for (int i = 0; i < 2000000; ++i) {
    const double t = angle(gen), r = std::pow(10.0, decade(gen));
    check(static_cast<float>(r * std::sin(t)), static_cast<float>(r * std::cos(t)));
  }
  // The octant edges, where the ratio is 0 or 1, and far from unit size.
  for (float m : {1e-38f, 1e-20f, 1.0f, 3.5f, 1e20f, 3e38f})
    for (float sy : {-1.0f, 1.0f})
      for (float sx : {-1.0f, 1.0f}) {
        check(sy * m, sx * m);
        check(sy * m, 0.5f * sx * m);
        check(0.5f * sy * m, sx * m);
        check(sy * m * 1e-7f, sx * m);
        check(sy * m, sx * m * 1e-7f);
      }
  EXPECT_LT(worst_abs, 3.0e-7);
  EXPECT_LT(worst_rel, 2.0e-7);
  for (int q : quadrant_seen) EXPECT_GT(q, 400000);
}

// Zeros, infinities and NaN answer exactly as the library: both signs of
// zero on both axes, infinities against finite values and each other.
TEST(FastAtan2, ZerosInfinitiesAndNanAsTheLibrary)
{
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 2.5e-42f, -2.5e-42f, 7.0e30f, -7.0e30f, inf, -inf};
  for (float y : values)
    for (float x : values) {
      const float want = std::atan2(y, x);
      const float got = fltatan2(y, x);
      const bool special = y == 0.0f || x == 0.0f || std::isinf(y) || std::isinf(x);
      if (special) {
        EXPECT_EQ(got, want) << y << " " << x;
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << y << " " << x;
      } else {
        EXPECT_NEAR(got, want, 3.0e-7f) << y << " " << x;
      }
    }
  for (float v : {0.0f, -1.0f, inf, nan}) {
    EXPECT_TRUE(std::isnan(fltatan2(nan, v))) << v;
    EXPECT_TRUE(std::isnan(fltatan2(v, nan))) << v;
  }
}

}  // namespace
