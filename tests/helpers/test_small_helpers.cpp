// The small helpers every program shares: strings, numbers, random draws,
// timing and the aircraft lookups, each checked against a table of cases.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

#include "FUNCT.h"
#include "HL_DRPLANE_geo.h"
#include "HL_TYPES.h"
#include "IO_AFL.h"
#include "IO_UTILS.h"
#include "hl_helpers.h"
#include "plat_clock.h"
#include "plat_rand.h"
#include "test_support.h"

namespace {

// The generator state whose next draw is r (bits 16..30 of the new state).
unsigned state_before_draw(int r)
{
  const uint32_t a = 1103515245u, c = 12345u;
  uint32_t inv = a;  // Newton's iteration for the inverse of a modulo 2^32
  for (int i = 0; i < 5; ++i) inv *= 2u - a * inv;
  const uint32_t next = static_cast<uint32_t>(r) << 16;
  return (next - c) * inv;
}

// Runs f with the generator set up so that its next draw is r.
template <typename F>
auto with_next_draw(int r, F f)
{
  const unsigned saved = crt_rand_swap(state_before_draw(r));
  auto v = f();
  crt_rand_swap(saved);
  return v;
}

TEST(SmallHelpers, RandomDrawsCoverTheirRangeAndNoMore)
{
  const struct {
    int r;
    int min, max, want;
  } ints[] = {{32767, 1, 6, 6}, {0, 1, 6, 1}, {16384, 1, 6, 4}, {5461, 1, 6, 1}, {5462, 1, 6, 2}, {32767, -3, -3, -3}};
  for (const auto& c : ints)
    EXPECT_EQ(with_next_draw(c.r, [&] { return int_rand(c.min, c.max); }), c.want) << c.r << " " << c.min << ".." << c.max;

  const struct {
    int r;
    float min, max, want;
  } flts[] = {{0, 2.0f, 5.0f, 2.0f}, {32767, 2.0f, 5.0f, 5.0f}, {32767, 0.0f, 0.9999f, 0.9999f}};
  for (const auto& c : flts)
    EXPECT_FLOAT_EQ(with_next_draw(c.r, [&] { return flt_rand(c.min, c.max); }), c.want) << c.r;

  // A long run of dice from the generator's own sequence: every face, never 7.
  const unsigned saved = crt_rand_swap(1u);
  int seen[8] = {};
  for (int i = 0; i < 60000; ++i) {
    const int d = int_rand(1, 6);
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 6);
    ++seen[d];
  }
  for (int d = 1; d <= 6; ++d) EXPECT_GT(seen[d], 8000) << d;
  // The same state gives the same draws: the host's rand() takes no part.
  crt_rand_swap(1u);
  const float first = flt_rand(0.0f, 1.0f);
  crt_rand_swap(1u);
  EXPECT_EQ(flt_rand(0.0f, 1.0f), first);
  crt_rand_swap(saved);
}

TEST(SmallHelpers, Numbers)
{
  EXPECT_EQ(sign(0.0f), 1.0f);
  EXPECT_EQ(sign(-0.0001f), -1.0f);
  EXPECT_EQ(sign(3.0f), 1.0f);
  EXPECT_EQ(int_abs(-7), 7);
  EXPECT_EQ(int_abs(7), 7);

  const struct {
    float in, nearest, want;
  } nears[] = {{275, 10, 280}, {-275, 10, -280}, {274.9f, 10, 270}, {0.26f, 0.5f, 0.5f}, {0, 10, 0}};
  for (const auto& c : nears) EXPECT_FLOAT_EQ(fltnear(c.in, c.nearest), c.want) << c.in;

  EXPECT_EQ(fltmax5(1, 9, 3, 4, 5), 9.0f);
  EXPECT_EQ(fltmax5(1, 2, 3, 4, 8), 8.0f);
  EXPECT_EQ(fltmax5(-5, -4, -3, -2, -1), -1.0f);
  EXPECT_EQ(intmin2(3, -2), -2);
  EXPECT_EQ(intmin2(-2, 3), -2);
  int a = 1, b = 2;
  int_switch(&a, &b);
  EXPECT_EQ(a * 10 + b, 21);
  float x = 1.5f, y = -2.5f;
  flt_switch(&x, &y);
  EXPECT_EQ(x, -2.5f);
  EXPECT_EQ(y, 1.5f);

  const struct {
    float sec;
    int hrs, min;
  } times[] = {{119.9f, 0, 1}, {68000.0f, 18, 53}, {3599.9f, 0, 59}, {3600.0f, 1, 0}, {0.0f, 0, 0}};
  for (const auto& c : times) {
    int h = -1, m = -1;
    sec_to_hrs_min(c.sec, &h, &m);
    EXPECT_EQ(h, c.hrs) << c.sec;
    EXPECT_EQ(m, c.min) << c.sec;
  }

  const struct {
    float a[3], b[3], n[3];
  } normals[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 0, 2}, {3, 0, 0}, {0, 1, 0}},
      {{0, 2, 0}, {0, 5, 0}, {0, 1, 0}},   // parallel
      {{1, 2, 3}, {-2, -4, -6}, {0, 1, 0}},  // opposite
      {{0, 0, 0}, {1, 1, 1}, {0, 1, 0}},   // zero
  };
  for (const auto& c : normals) {
    float n[3] = {9, 9, 9};
    find_normal_vects(c.a, c.b, n);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(n[i], c.n[i]) << c.a[0] << c.a[1] << c.a[2] << " axis " << i;
  }

  const struct {
    int i;
    float deg;
  } alphas[] = {{0, -180}, {160, -20.0f}, {360, 0}, {559, 19.9f}, {561, 21}, {720, 180}};
  for (const auto& c : alphas) EXPECT_NEAR(ret_alpha(c.i), c.deg, 1e-4f) << c.i;
}

TEST(SmallHelpers, Strings)
{
  const struct {
    const char* path;
    const char* left;
    int cut;
  } exts[] = {{"a.acf", "a", 1}, {"b.ac", "b.ac", 0}, {"", "", 0}, {"x:y:plane.acf", "x:y:plane", 1}};
  for (const auto& c : exts) {
    std::string p = c.path;
    EXPECT_EQ(nuke_ext(&p), c.cut) << c.path;
    EXPECT_EQ(p, c.left) << c.path;
  }

  const struct {
    const char* path;
    const char* folder;
  } paths[] = {{"a:b:c.acf", "a:b:"}, {"plane.acf", "p"}, {"", ""}, {"a/b\\c", "a/b\\"}, {":x", ":"}};
  for (const auto& c : paths) {
    std::string f = "junk";
    get_path_with_path(&f, c.path);
    EXPECT_EQ(f, c.folder) << c.path;
  }

  EXPECT_EQ(lo_case_strcmp("Cessna.ACF", "cessna.acf"), 0);
  EXPECT_LT(lo_case_strcmp("Alpha", "beta"), 0);
  EXPECT_GT(lo_case_strcmp("Gamma", "BETA"), 0);
  EXPECT_EQ(lo_case_strcmp_len("AIRFOILS:x", "airfoils:y", 9), 0);
  EXPECT_NE(lo_case_strcmp_len("AIRFOILS:x", "airfoils:y", 10), 0);

  std::string s;
  stl_sprint(&s, "%1.1f and %1.0f", 2.25f, 7.0f);
  EXPECT_EQ(s, "2.2 and 7");
  stl_sprint(&s, "[%5.2f]", 3.14159f);
  EXPECT_EQ(s, "[ 3.14]");
  // A result longer than the 500-character buffer is cut at 499 characters.
  stl_sprint(&s, "%700.1f", 1.0f);
  EXPECT_EQ(s.size(), 499u);
  stl_sprint(&s, std::string(600, 'x') + "%f", 1.0f);
  EXPECT_EQ(s, std::string(499, 'x'));

  char field[STR_DIM] = "cockpit:";
  app_C(field, "tailnum.png");
  EXPECT_STREQ(field, "cockpit:tailnum.png");
  char joined[STR_DIM];
  C_plus_C("Airfoils:", "NACA 0009.afl", joined);
  EXPECT_STREQ(joined, "Airfoils:NACA 0009.afl");

  // A join reaching 500 characters stops with the guarded copies' alert and
  // leaves the field as it was.
  AlertCapture alerts;
  const std::string half(250, 'h');
  char big[STR_DIM];
  std::snprintf(big, sizeof big, "%s", half.c_str());
  EXPECT_THROW(app_C(big, half.c_str()), XException);
  EXPECT_EQ(std::string(big), half);
  EXPECT_THROW(C_plus_C(half.c_str(), half.c_str(), joined), XException);
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts()[0].lines[0], "String too long!");
}

TEST(SmallHelpers, AircraftLookups)
{
  veh_struct& v = veh[1];
  const int types[ACF_ENGINES] = {0, 1, 2, 3, 8, 4, 5, 6};
  for (int e = 0; e < ACF_ENGINES; ++e) v.engn_type[e] = types[e];
  const struct {
    int en, recip, turbo, elec;
  } engines[] = {{0, 1, 0, 0}, {1, 1, 0, 0}, {2, 0, 1, 0}, {3, 0, 0, 1}, {4, 0, 1, 0}, {5, 0, 0, 0}, {-1, 0, 0, 0}, {8, 0, 0, 0}};
  for (const auto& c : engines) {
    EXPECT_EQ(en_is_recip(1, c.en), c.recip) << c.en;
    EXPECT_EQ(en_is_turbo(1, c.en), c.turbo) << c.en;
    EXPECT_EQ(en_is_elec(1, c.en), c.elec) << c.en;
  }

  // The tyre hangs from its arm by the leg less the strut's compression
  // while the gear is up; a straight leg hangs straight down.
  con.degtorad = static_cast<float>(M_PI / 180.0);
  const int g = 68;
  v.Xarm[g] = 1.0f, v.Yarm[g] = -0.5f, v.Zarm[g] = 4.0f;
  v.gear_leglen[g] = 3.0f, v.strut_comp[g] = 1.0f;
  v.gear_latN[g] = 0.0f, v.gear_lonN[g] = 0.0f;
  v.gear_deploy[g] = 1.0f;
  EXPECT_FLOAT_EQ(ret_gear_xnodef(1, g), 1.0f);
  EXPECT_FLOAT_EQ(ret_gear_ynodef(1, g), -3.5f);
  EXPECT_FLOAT_EQ(ret_gear_znodef(1, g), 4.0f);
  v.gear_deploy[g] = 0.0f;
  EXPECT_FLOAT_EQ(ret_gear_ynodef(1, g), -2.5f);
  // Splayed out 90 degrees the leg lies along x; raked 90 degrees along -z.
  v.gear_latN[g] = 90.0f;
  EXPECT_NEAR(ret_gear_xnodef(1, g), 3.0f, 1e-5f);
  EXPECT_NEAR(ret_gear_ynodef(1, g), -0.5f, 1e-5f);
  v.gear_latN[g] = 0.0f, v.gear_lonN[g] = 90.0f;
  EXPECT_NEAR(ret_gear_znodef(1, g), 2.0f, 1e-5f);
  EXPECT_NEAR(ret_gear_ynodef(1, g), -0.5f, 1e-5f);
  EXPECT_EQ(ret_gear_xnodef(1, ACF_PARTS), 0.0f);

  // The fuselage's station count does not depend on its element count.
  for (int els : {0, 3, 10}) {
    v.els[44] = els;
    EXPECT_EQ(f_body_s_DIM(1, 44, 0), 20) << els;
  }
}

double scripted_now = 0.0;
double scripted_clock() { return scripted_now; }

// The marks count real time in hundreds of 100 ns ticks, even while the
// program runs on a script's clock that stands still.
TEST(SmallHelpers, DelTimeCountsRealTimeWhateverTheProgramClock)
{
  PLAT_set_clock(scripted_clock);
  scripted_now = 1.0;
  del_time();
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_GE(del_time(), 300);  // at least 3 ms: 30000 ticks
  EXPECT_GE(del_time(), 0);
  PLAT_set_clock(nullptr);
}

}  // namespace
