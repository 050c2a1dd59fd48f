// The world step records the user's flight for replays and situations: one
// snapshot on each 5 Hz pulse, round the ring of 6000, the entry after the
// newest cleared so that no pair runs from the newest back to the oldest.
#include <gtest/gtest.h>

#include "HL_TYPES.h"
#include "integ_wrl.h"
#include "test_world_fixture.h"

namespace {

using WorldRecord = WorldTest;

TEST_F(WorldRecord, OneSnapshotOnEachFiveHertzPulseRoundTheRing)
{
  struct rec_case {
    int pulses;
    int advance;
  } cases[] = {{1200, 1200}, {7000, 1000}};
  flt[0].onground_any = 0;  // a calm flight: no crash test ends it
  flt[0].vy = 0;
  flt[0].dob_lat = 34.1;
  flt[0].dob_lon = -117.2;
  mnw.prd_FM = 0.04f;  // 25 frames a second
  for (const rec_case& c : cases) {
    pat.cntr_record = 0;
    float at_pulse = 0.0f;
    for (int f = 0; f < 5 * c.pulses; ++f) {
      mnw.puff5 = f % 5 == 0;
      WORLD_math_in_flight();
      if (mnw.puff5) at_pulse = mnw.totl_time;
    }
    const int newest = c.advance % SNAP_MAX;
    EXPECT_EQ(pat.cntr_record, newest) << c.pulses;
    EXPECT_EQ(pat.snap[(newest + 1) % SNAP_MAX].chr_dat[0], 0) << c.pulses;
    // The newest entry is the flight of the last pulse.
    EXPECT_NE(pat.snap[newest].chr_dat[0], 0) << c.pulses;
    EXPECT_EQ(pat.snap[newest].lcl_tot_time[1], at_pulse) << c.pulses;
    EXPECT_NEAR(pat.snap[newest].lat_lon_ele[0], 34.1, 1e-6) << c.pulses;
  }
}

// The frame after the recorder window closes on a file it read: the view step
// has yet to start the replay, and the pulse in that frame must not write the
// live state over the file's snapshots (it would empty the third and leave
// the replay stopped at the recording's start).
TEST_F(WorldRecord, APendingReplayKeepsTheReadRecording)
{
  flt[0].onground_any = 0;
  flt[0].vy = 0;
  mnw.prd_FM = 0.04f;
  for (int k = 0; k < 3; ++k) {
    pat.snap[k] = {};
    pat.snap[k].chr_dat[0] = 1;
    pat.snap[k].lcl_tot_time[1] = static_cast<float>(k);
  }
  pat.snap[3] = {};
  pat.cntr_record = 0;  // as reading a file leaves it
  mnw.totl_time = 0.0f;
  for (int view_action : {1534, -1}) {
    ren.view_menu_ACTION = view_action;
    mnw.puff5 = 1;
    WORLD_math_in_flight();
    if (view_action != 1534) break;
    EXPECT_EQ(pat.cntr_record, 0);
    EXPECT_EQ(pat.snap[1].lcl_tot_time[1], 1.0f);
    EXPECT_NE(pat.snap[2].chr_dat[0], 0) << "the file's third snapshot";
  }
  // Any other frame records as ever.
  EXPECT_EQ(pat.cntr_record, 1);
  ren.view_menu_ACTION = -1;
}

}  // namespace
