// The radio steppers: the MHz and the 25 kHz channel grid of NAV and COM,
// the digits of the ADF and the transponder, and the radio-tuning keys that
// reach them.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "EVENT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "artgen.h"
#include "p_steppers.h"
#include "test_support.h"

namespace {

using stepper = void (*)(int*, int, int);

struct step_case {
  const char* name;
  stepper f;
  int in, inc, part, want;
};

TEST(PanelSteppers, OneStepTable)
{
  const step_case cases[] = {
      // Hundredths: only the sign of the step counts; the MHz stay as the
      // channels wrap.
      {"NAV .97 up wraps", NAVinc, 11797, 5, 2, 11700},
      {"NAV .00 down wraps", NAVinc, 11700, -5, 2, 11797},
      {"NAV .05 up", NAVinc, 11005, 1, 2, 11007},
      {"NAV .07 up", NAVinc, 11007, 1, 2, 11010},
      {"NAV zero step counts as up", NAVinc, 11000, 0, 2, 11002},
      {"COM .10 down", COMinc, 12010, -1, 2, 12007},
      {"COM .07 up", COMinc, 12007, 1, 2, 12010},
      {"COM .02 down", COMinc, 12002, -1, 2, 12000},
      // Off the grid: the first step lands on it.
      {"COM off grid up", COMinc, 11031, 1, 2, 11032},
      {"COM off grid down", COMinc, 11031, -1, 2, 11030},
      {"NAV off grid .98 up", NAVinc, 11098, 1, 2, 11000},
      // MHz wrap within the band, the hundredths kept.
      {"NAV 117 up", NAVinc, 11750, 1, 1, 10850},
      {"NAV 108 down", NAVinc, 10825, -1, 1, 11725},
      {"COM 118 down", COMinc, 11800, -1, 1, 13600},
      {"COM 136 up", COMinc, 13697, 1, 1, 11897},
      {"NAV other part", NAVinc, 11030, 1, 3, 11030},
      {"COM part 0", COMinc, 12345, 1, 0, 12345},
      // ADF: three digits, each wrapping alone; a thousands digit is dropped.
      {"ADF units 9 up", ADFinc, 209, 1, 3, 200},
      {"ADF hundreds 0 down", ADFinc, 99, -1, 1, 999},
      {"ADF tens up", ADFinc, 362, 1, 2, 372},
      {"ADF drops thousands", ADFinc, 1250, 1, 3, 251},
      {"ADF other part still drops thousands", ADFinc, 1250, 1, 4, 250},
      // Transponder: octal digits.
      {"XPN units 7 up", XPNinc, 7777, 1, 4, 7770},
      {"XPN hundreds down", XPNinc, 1200, -1, 2, 1100},
      {"XPN thousands 0 down", XPNinc, 0, -1, 1, 7000},
      {"XPN tens up", XPNinc, 1234, 1, 3, 1244},
      {"XPN keeps other digits out of range", XPNinc, 1289, 1, 1, 2289},
      {"XPN drops above thousands", XPNinc, 17777, -1, 4, 7776},
  };
  for (const step_case& c : cases) {
    int v = c.in;
    c.f(&v, c.inc, c.part);
    EXPECT_EQ(v, c.want) << c.name;
  }
}

// Stepping the hundredths all the way round visits every channel of the grid
// once, in order, and comes back to where it started; down retraces it.
TEST(PanelSteppers, HundredthsRunTheGridBothWays)
{
  for (stepper f : {NAVinc, COMinc}) {
    int v = f == NAVinc ? 11300 : 12100;
    const int mhz = v / 100;
    int seen[100] = {};
    for (int n = 0; n < 40; ++n) {
      const int before = v;
      f(&v, 1, 2);
      ASSERT_EQ(v / 100, mhz);
      const int k = v % 100;
      const int last = k % 10;
      ASSERT_TRUE(last == 0 || last == 2 || last == 5 || last == 7) << v;
      ++seen[k];
      int back = v;
      f(&back, -1, 2);
      EXPECT_EQ(back, before) << "down from " << v;
    }
    EXPECT_EQ(v % 100, 0);
    for (int k = 0; k < 100; ++k) {
      const int last = k % 10;
      EXPECT_EQ(seen[k], (last == 0 || last == 2 || last == 5 || last == 7) ? 1 : 0) << k;
    }
  }
}

// The radio-tuning keys of the generated key table reach the steppers: the
// NAV 1 keys step the MHz by one and the hundredths by one channel. The table
// comes from the generator itself, not from the build's install folder, which
// a build of this test binary alone does not fill.
class RadioKeys : public ::testing::Test {
protected:
  void SetUp() override
  {
    const std::array<char, 97> keys = ART_key_table();
    for (int s = 0; s < KEY_SLOTS; ++s) mnw.key[s] = keys[s];
    evt_svc = EVENT_default_services();
    mnw.top_win = 0, mnw.typing_message = 0;
  }
  void TearDown() override { std::memset(mnw.key, 0, sizeof mnw.key); }
  static void press(int slot) { APPLICATION_handlekey(KEY_KIND_CHAR, static_cast<unsigned char>(mnw.key[slot])); }
  AlertCapture alerts;
};

TEST_F(RadioKeys, NavOneKeysStepTheActiveFrequency)
{
  // Slots from the first radio slot: COM 1, NAV 1, COM 2, NAV 2 in fours
  // (MHz down, up, hundredths down, up), then ADF and transponder digits.
  const int nav1 = KEY_RADIO_FIRST + 4;
  for (int k = 0; k < 4; ++k) ASSERT_NE(mnw.key[nav1 + k], 0) << "NAV 1 key " << k << " unassigned";
  const struct {
    int key, from, want;
  } cases[] = {
      {2, 11000, 11097}, {3, 11097, 11000}, {3, 11005, 11007}, {2, 11010, 11007},
      {3, 11797, 11700}, {3, 11031, 11032}, {0, 10850, 11750}, {1, 11795, 10895},
  };
  for (const auto& c : cases) {
    nav.Nfreq[0] = c.from;
    nav.Nfreq[1] = 11100;
    nav.Cfreq[0] = 12000;
    press(nav1 + c.key);
    EXPECT_EQ(nav.Nfreq[0], c.want) << "key " << c.key << " from " << c.from;
    EXPECT_EQ(nav.Nfreq[1], 11100);
    EXPECT_EQ(nav.Cfreq[0], 12000);
  }
  // The other radios' keys reach theirs. (The default table has no key left
  // for the transponder's last digit up.)
  nav.Cfreq[1] = 12150;
  press(KEY_RADIO_FIRST + 8 + 3);
  EXPECT_EQ(nav.Cfreq[1], 12152);
  nav.Nfreq[2] = 362;
  press(KEY_RADIO_FIRST + 16 + 1);
  EXPECT_EQ(nav.Nfreq[2], 462);
  nav.transponder = 1200;
  press(KEY_RADIO_FIRST + 22 + 6);
  EXPECT_EQ(nav.transponder, 1207);
  press(KEY_RADIO_FIRST + 22 + 1);
  EXPECT_EQ(nav.transponder, 2207);
}

}  // namespace
