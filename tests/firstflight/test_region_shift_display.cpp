// Flying east from KSBD at 250 knots for five simulated minutes, as a user
// flies it: the air-refuelling start, with the tanker set in the general
// preferences to 250 kt true, 15,000 ft and 090 true, puts the airliner
// behind the tanker at that speed, height and heading (15,000 ft clears San
// Gorgonio, 11,500 ft, a few miles east of the airport on this line). The
// key table's autopilot keys then hold the height (Z) and the speed (A,
// autothrottle) and keep the wings level (W) until the heading target has
// been wound to 090 true with K; then they hold the heading (H). The region
// is three degrees of longitude wide and moves one degree east once the
// aircraft is 0.95 degree from its east edge: at 117.24 W (origin 119 W)
// that is 116.95 W, some 3.5 minutes out.
//
// The run reads back from "Data.out" that the region's origin moved east
// where the aircraft crossed that line and that the ground under it stayed
// put through the shift, and from the program's own processor profile in
// "Error.out" that the frame "Data.out" names for the shift did the region's
// work: the main thread waits there for the region's jobs. How long that
// takes is the region-load benchmark's matter; the run only prints it.
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "2_math_frame_above.h"
#include "2_plot_frame.h"
#include "3_init.h"
#include "HL_LANDUSE.h"
#include "HL_MATH_FUN.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW_init.h"
#include "INITNAV_region.h"
#include "flight_install.h"
#include "integ_wrl_local.h"
#include "plat_events.h"
#include "scene_fixture.h"

namespace {

constexpr float SPEED_KT = 250.0f, ALT_FT = 15000.0f, COURSE_TRUE = 90.0f;
// The program's clock steps 80 ms a frame, the longest period the flight
// model takes, so five simulated minutes are 3,750 frames; the window is the
// smallest the program opens, 1024x768. A frame of the outside view then
// takes 19 to 29 ms of wall time in the checked build (address sanitizer,
// Mesa's software renderer under Xvfb) on a quiet machine and several times
// that on a busy one. The shift comes some 3.5 minutes out.
constexpr int CLOCK_MS = 80;
constexpr int START_FRAME = 30;      // the default start has settled
constexpr int AUTOPILOT_FRAME = 60;
constexpr double FLIGHT_S = 300.0;   // simulated seconds flown after the start
// The frames the flight takes at the script's clock, less a tenth for slack.
constexpr size_t FLIGHT_FRAMES_LEAST = static_cast<size_t>(0.9 * FLIGHT_S * 1000.0 / CLOCK_MS);
constexpr double KSBD_LON = -117.24;

float g_bug_before = 0.0f;  // the heading target the preferences hold

void set_up_flight()
{
  FLIGHT_log_sets();
  mnw.Bdisk[0] = 1;  // frame rate
  // Trims and the autopilot's modes and targets: how the autopilot flew.
  for (int set : {11, 101, 102}) mnw.Bdisk[set] = 1;
  stg.ref_v_ktas = SPEED_KT;
  stg.ref_alt_ft = ALT_FT;
  stg.ref_psi_true = COURSE_TRUE;
  // The processor profile: one line a frame in "Error.out".
  mnw.track_cpu = 1;
  // The frame-rate protection aims at 8 frames a second: at the script's
  // 12.5 it neither thins the visibility (which would keep the ground, and
  // so the new tiles, from being read on a shift) nor warns of a slow frame.
  mnw.prd_max = 0.125f;
  g_bug_before = nav.hdg_hold_mag;
}

TEST(RegionShiftDisplay, FlyingEastAt250KnotsShiftsTheRegion)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  const FlightRun first = in.first_start_untouched(CLOCK_MS);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  in.edit_preferences(set_up_flight);

  // The heading target, in magnetic degrees, for 090 true: the variation
  // there is east (negative), so the figure is smaller.
  const int bug_to = static_cast<int>(std::lround(COURSE_TRUE + WRL_mag_var_at(34.1, -116.8)));
  int turns = (bug_to - static_cast<int>(std::lround(g_bug_before))) % 360;
  if (turns > 180) turns -= 360;
  if (turns < -180) turns += 360;

  std::string s = "0 seed 1\n1 clock " + std::to_string(CLOCK_MS) + "\n";
  s += std::to_string(START_FRAME) + " menu 4501\n";  // Special: air refuelling
  s += SCRIPT_key(START_FRAME + 5, PLAT_VK_RETURN);   // the start's message read
  int f = AUTOPILOT_FRAME;
  s += SCRIPT_shift_key(f, 'Z');      // altitude hold
  s += SCRIPT_shift_key(f + 2, 'W');  // wing leveller
  s += SCRIPT_shift_key(f + 4, 'A');  // autothrottle
  f += 6;
  for (int k = 0; k < std::abs(turns); ++k, f += 2) s += turns > 0 ? SCRIPT_shift_key(f, 'K') : SCRIPT_key(f, 'K');
  s += SCRIPT_shift_key(f, 'H');  // heading hold
  const int quit = START_FRAME + static_cast<int>(FLIGHT_S * 1000.0 / CLOCK_MS) + 50;
  s += std::to_string(quit) + " menu 308\n";
  // The script answers the start's message itself: the frame that waits for
  // it is how the start is found in the frame timings below.
  const FlightRun r = in.run(s, 600, "ZN_SCRIPT_ANSWERS_ALERTS=1");
  // Kept beside the test for a look at a failed flight.
  if (FILE* f = std::fopen("region_shift_Data.out", "w")) {
    std::fwrite(r.data_out.data(), 1, r.data_out.size(), f);
    std::fclose(f);
  }
  ASSERT_EQ(r.exit_status, 0) << r.std_err;

  const DataTable table = DATA_parse(r.data_out);
  FlightTrack tr;
  ASSERT_TRUE(FLIGHT_track(table, &tr)) << r.data_out.substr(0, 600);
  const int c_west = table.col("lon_o"), c_south = table.col("lat_o");
  ASSERT_GE(c_west, 0);
  ASSERT_GE(c_south, 0);
  // The start: the first row in the air behind the tanker.
  size_t air = 0;
  while (air < tr.size() && tr.msl[air] < ALT_FT - 2000.0) ++air;
  ASSERT_LT(air, tr.size()) << "the air-refuelling start was not made";
  const double t0 = tr.t[air];
  EXPECT_NEAR(tr.lon[air], KSBD_LON, 0.05) << "the tanker is placed over the aircraft's last position";
  EXPECT_GT(tr.t.back() - t0, FLIGHT_S - 5.0) << "simulated time flown";

  // Eastbound near 250 kt at the height set all the way, once the autopilot
  // has the aircraft (the first 20 s).
  double gs_sum = 0.0, lo_alt = 1e9, hi_alt = 0.0, lo_gs = 1e9, hi_gs = 0.0;
  size_t n = 0;
  for (size_t i = air; i < tr.size(); ++i) {
    if (tr.t[i] < t0 + 20.0) continue;
    ASSERT_LT(FLIGHT_heading_diff(tr.hdg[i], COURSE_TRUE), 10.0) << "at " << tr.t[i] - t0 << " s";
    ASSERT_NEAR(tr.gs[i], SPEED_KT, 0.1 * SPEED_KT) << "at " << tr.t[i] - t0 << " s";
    ASSERT_NEAR(tr.msl[i], ALT_FT, 500.0) << "at " << tr.t[i] - t0 << " s";
    ASSERT_NEAR(tr.lat[i], tr.lat[air], 0.05) << "at " << tr.t[i] - t0 << " s";
    gs_sum += tr.gs[i];
    lo_gs = std::min(lo_gs, tr.gs[i]);
    hi_gs = std::max(hi_gs, tr.gs[i]);
    lo_alt = std::min(lo_alt, tr.msl[i]);
    hi_alt = std::max(hi_alt, tr.msl[i]);
    ++n;
  }
  ASSERT_GT(n, 1000u);
  EXPECT_NEAR(gs_sum / n, SPEED_KT, 0.05 * SPEED_KT) << "mean ground speed";
  const double nm = (tr.lon.back() - tr.lon[air]) * 60.0 * std::cos(tr.lat[air] * M_PI / 180.0);
  std::printf("flown %.1f simulated s (%.0f s of wall time for the run), %.1f nm east, ground speed %.0f to %.0f kt "
              "(mean %.0f), heights %.0f to %.0f ft\n",
              tr.t.back() - t0, r.seconds, nm, lo_gs, hi_gs, gs_sum / n, lo_alt, hi_alt);

  // The origin moved one degree east, once, where the aircraft passed 0.95
  // degree from the old region's east edge; the south edge stayed.
  const double west0 = table.rows[air][c_west], south0 = table.rows[air][c_south];
  EXPECT_EQ(west0, -119.0);
  size_t shift_row = 0;
  int shifts = 0;
  for (size_t i = air + 1; i < tr.size(); ++i) {
    EXPECT_EQ(table.rows[i][c_south], south0);
    if (table.rows[i][c_west] != table.rows[i - 1][c_west]) {
      ++shifts;
      shift_row = i;
    }
  }
  ASSERT_EQ(shifts, 1) << "region shifts in five minutes";
  EXPECT_EQ(table.rows[shift_row][c_west], west0 + 1.0);
  const double edge = west0 + 3.0 - 0.95;
  EXPECT_LT(tr.lon[shift_row - 1], edge + 1e-4);
  EXPECT_GT(tr.lon[shift_row], edge - 1e-3);
  // Through the shift every position moves to the new origin: the aircraft
  // and the ground under it stay where they were.
  EXPECT_NEAR(tr.msl[shift_row], tr.msl[shift_row - 1], 50.0);
  EXPECT_NEAR(tr.msl[shift_row] - tr.agl[shift_row], tr.msl[shift_row - 1] - tr.agl[shift_row - 1], 200.0)
      << "ground height under the aircraft across the shift";
  EXPECT_NEAR(tr.lon[shift_row], tr.lon[shift_row - 1], 1e-3);
  // After it the ground under the aircraft is the high desert and its
  // mountains, 300 m and more above the sea, not the sea level of a region
  // without tiles.
  for (size_t i = shift_row; i < tr.size(); ++i)
    ASSERT_GT(tr.msl[i] - tr.agl[i], 300.0 / 0.3048) << "ground height at " << tr.lon[i];
  EXPECT_EQ(r.error_log.find("Scenery tile"), std::string::npos) << "a tile was cut short or had bad records";

  // The frames of the program's processor profile, one line each in
  // "Error.out", with the script's clock step each took. The start is the
  // frame that waited for the start's message: the last one whose step on the
  // script's clock spans more than one frame (the alert's frames are not
  // profiled). From it on every frame is one step of the clock.
  const std::vector<profile_frame> frames = PROFILE_parse(r.error_log);
  ASSERT_GT(frames.size(), FLIGHT_FRAMES_LEAST) << r.error_log.substr(0, 2000);
  const double frame_s = CLOCK_MS * 1e-3;
  size_t start = 0;
  for (size_t i = 0; i < frames.size(); ++i)
    if (frames[i].clock_s > 1.5 * frame_s) start = i;
  ASSERT_GT(frames.size() - start, FLIGHT_FRAMES_LEAST) << "frames after the start";
  for (size_t i = start + 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i].clock_s, frame_s, 0.006) << "frame " << i;
  // "Data.out" has a row every tenth of a second on the clock: at 80 ms a
  // frame, four rows in five frames from the start on; a row is written
  // before the frame's own step. The first row with the new origin therefore
  // names the shift's frame within a frame or two; of those the one that did
  // the region's work (the new column of tiles read, its objects and lists
  // made, ahead of the scene's first pass) is the shift frame.
  const double frames_a_row = 0.1 / frame_s;
  const size_t rows_after = tr.size() - air, frames_after = frames.size() - start;
  EXPECT_NEAR(static_cast<double>(frames_after), frames_a_row * static_cast<double>(rows_after), 4.0)
      << "a row every tenth of a second";
  const size_t named = start + static_cast<size_t>(std::lround(frames_a_row * static_cast<double>(shift_row - air)));
  ASSERT_LT(named + 2, frames.size());
  size_t shift = named - 4;
  for (size_t i = named - 4; i <= named + 2; ++i)
    if (frames[i].mark("scene_math") > frames[shift].mark("scene_math")) shift = i;
  std::vector<double> ordinary;
  double total = 0.0;
  for (size_t i = start + 1; i < frames.size(); ++i) {
    total += frames[i].wall_s();
    if (i != shift) ordinary.push_back(frames[i].mark("scene_math"));
  }
  std::nth_element(ordinary.begin(), ordinary.begin() + ordinary.size() / 2, ordinary.end());
  const double usual = ordinary[ordinary.size() / 2];
  std::printf("frames after the start: %zu, mean %.1f ms of wall time; the shift in frame %zu (%.1f simulated s, "
              "row %zu of \"Data.out\"): %.3f s, of it the region load %.3f s against %.4f s in the usual frame\n",
              frames_after - 1, 1e3 * total / static_cast<double>(frames_after - 1), shift - start,
              static_cast<double>(shift - start) * frame_s, shift_row - air, frames[shift].wall_s(),
              frames[shift].mark("scene_math"), usual);
  // The shift frame did the region's work in that frame, not later.
  EXPECT_GT(frames[shift].mark("scene_math"), 20.0 * usual);
}

// The same track driven straight through the region code in this process,
// the aircraft moved east at 250 kt in steps of a thirtieth of a second:
// what the program's own outputs cannot show, that the shifted region holds
// the new tiles' land (the Mojave) and that the aircraft is inside it.
class RegionShiftSceneDisplay : public testing::Test {
protected:
  void SetUp() override
  {
    const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
    if (!fs::exists(install + "Resources")) GTEST_SKIP() << "no generated install folder";
    scene_records(dir_);
    MACIBM_set_paths(install + "Zephon");
    xer.close();
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
    ASSERT_TRUE(scene_open_window(dir_, 1024, 768));
    THREAD_Init();
    mnw.tex_res = 4;
    LANDUSE_read_table();
    INIT_forget_loads();
    init_world_rendering(2);
  }
  void TearDown() override { scene_close_window(); }
  TempDir dir_;
};

TEST_F(RegionShiftSceneDisplay, MovedEastAt250KnotsReadsTheNewTiles)
{
  constexpr double KT = 0.514444, ALT = 3000.0, STEP = 1.0 / 30.0;
  double lat = KSBD_LAT, lon = KSBD_LON;
  scene_place_aircraft(lat, lon, ALT, 90.0f);
  ren.ground_is_vis = 1;
  check_for_shift(lat, lon);
  init_world_rendering(4);
  const float lon_wes0 = env.lon_wes;

  double longest = 0.0;
  int shifts = 0;
  for (double t = 0.0; t < 600.0; t += STEP) {
    lon += 250.0 * KT * STEP / (111320.0 * std::cos(lat * M_PI / 180.0));
    const float before = env.lon_wes;
    const auto t0 = std::chrono::steady_clock::now();
    scene_place_aircraft(lat, lon, ALT, 90.0f);
    check_for_shift(lat, lon);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (env.lon_wes != before) {
      ++shifts;
      longest = std::max(longest, s);
    }
  }
  std::printf("region shifts: %d, longest frame with a shift: %.3f s; origin %.1f %.1f, aircraft %.3f %.3f\n", shifts,
              longest, env.lat_sou, env.lon_wes, lat, lon);
  ASSERT_GE(shifts, 1) << "no shift in ten minutes";
  EXPECT_GT(env.lon_wes, lon_wes0);
  // How long the shift takes is printed above for a look; the region-load
  // benchmark measures it.

  // The new tiles are there: the aircraft is inside the region, over land
  // (the Mojave, 300 m and more above the sea), and the scene draws it.
  scene_place_aircraft(lat, lon, ALT, 90.0f);
  EXPECT_TRUE(ret_xz_inreg(static_cast<float>(flt[0].dob_x), static_cast<float>(flt[0].dob_z)));
  float vx, vy, vz;
  int gi = 0, gj = 0;
  const float ground = find_local_y(static_cast<float>(flt[0].dob_x), static_cast<float>(flt[0].dob_z), &vx, &vy,
                                    &vz, &gi, &gj, 1);
  double gx, gy, gz;
  scene_xyz(lat, lon, 0.0, &gx, &gy, &gz);
  EXPECT_GT(ground - gy, 300.0) << "ground height under the aircraft";
  int land = 0, cells = 0;
  for (int i = 0; i < REGN_IDIM; i += 10)
    for (int j = 0; j < REGN_JDIM; j += 10, ++cells)
      if (landuse[i][j] != 14 && landuse[i][j] != 15) ++land;
  EXPECT_GT(land, cells / 2) << "the shifted region is mostly land";
}

}  // namespace
