// The landing-gear and weight-and-balance windows in the running editor, as
// a user meets them: a leg's position and a tyre clicked, a door corner
// dragged, the centre of gravity and the empty weight clicked, the aircraft
// saved, and the values in the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "HL_TYPES.h"
#include "PLN_NEW.h"
#include "editor_fixture.h"
#include "editor_script.h"
#include "program_install.h"
#include "screen_shots.h"

namespace {

constexpr size_t AT_GEAR_TAB = 16885, AT_NAME = 16905, AT_PATH = 17405;
const char* const kPrefs = "Resources/Preferences/Orvane 7 Craftwright.prf";
const char* const kTwin = "Aircraft/General Aviation/Legacy Twin/Legacy Twin.acf";

template <typename T>
void put(std::string* acf, size_t at, T v)
{
  std::memcpy(acf->data() + ACF_FILE_HEAD + at, &v, sizeof v);
}


TEST(EditorGearProgram, GearDoorAndWeightEditsAreSaved)
{
  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  const char* quit = "80 menu 305\n";
  RunResult r = in.run(quit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  std::string prefs = in.read(kPrefs);
  ASSERT_EQ(prefs.size(), 17941u);
  const std::string name = "Legacy Twin.acf", path = in.folder() + kTwin;
  std::memset(prefs.data() + AT_NAME, 0, 1000);
  std::memcpy(prefs.data() + AT_NAME, name.data(), name.size());
  std::memcpy(prefs.data() + AT_PATH, path.data(), path.size());
  prf_put_int(&prefs, AT_GEAR_TAB, 0);
  in.write(kPrefs, prefs);

  // Door 0 gets a kind and an outline to drag; the drawings at size 4.
  std::string acf = in.read(kTwin);
  ASSERT_NE(acf_get<int>(acf, AT(gear_type, 67)), 0);
  ASSERT_NE(acf_get<int>(acf, AT(gear_type, 68)), 0);
  put(&acf, AT(gear_door_typ, 0), 1);
  put(&acf, offsetof(veh_struct, gear_door_size), 4.0f);
  const float corners[4][2] = {{-1, 0}, {1, 0}, {1.5f, -3}, {-1.5f, -3}};
  for (int c = 0; c < 4; ++c) {
    put(&acf, offsetof(veh_struct, gear_door_geo) + (c * 3 + 2) * 4, corners[c][0]);
    put(&acf, offsetof(veh_struct, gear_door_geo) + (c * 3 + 1) * 4, corners[c][1]);
  }
  in.write(kTwin, acf);
  const float zarm = acf_get<float>(acf, AT(Zarm, 67)), tire = acf_get<float>(acf, AT(tire_radius, 68));
  const float cg = acf_get<float>(acf, offsetof(veh_struct, cgZ)), empty = acf_get<float>(acf, offsetof(veh_struct, m_empty));

  // Window points become pixels at (x, 768 - y). Leg 67's long arm (units
  // digit of 90, 615), leg 68's tyre radius (units digit of 194, 215); the
  // doors tab; door 0's lower right corner at (147.25, 53.5) dragged to
  // (120, 108); then the weight window's reference centre of gravity (units
  // digit of 160, 565) and empty weight (units digit of 100, 415).
  r = in.run(std::string("5 menu 618\n"
                         "10 move 115 147\n11 ldown\n12 lup\n"
                         "14 move 209 547\n15 ldown\n16 lup\n"
                         "20 move 150 38\n21 ldown\n22 lup\n"
                         "26 move 147 714\n27 ldown\n29 move 130 680\n31 move 120 660\n33 lup\n35 move 5 5\n"
                         "40 menu 620\n"
                         "44 move 185 197\n45 ldown\n46 lup\n"
                         "48 move 175 347\n49 ldown\n50 lup\n"
                         "60 menu 302\n") +
             quit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  const std::string after = in.read(kTwin);
  EXPECT_NEAR(acf_get<float>(after, AT(Zarm, 67)), zarm + 1.0f, 1e-4);
  EXPECT_NEAR(acf_get<float>(after, AT(tire_radius, 68)), tire + 1.0f, 1e-4);
  EXPECT_NEAR(acf_get<float>(after, offsetof(veh_struct, gear_door_geo) + (2 * 3 + 2) * 4), 14.0f / 27.5f, 0.05);
  EXPECT_NEAR(acf_get<float>(after, offsetof(veh_struct, gear_door_geo) + (2 * 3 + 1) * 4), -28.0f / 27.5f, 0.05);
  // The other corners stay where they were.
  EXPECT_FLOAT_EQ(acf_get<float>(after, offsetof(veh_struct, gear_door_geo) + (1 * 3 + 2) * 4), 1.0f);
  EXPECT_NEAR(acf_get<float>(after, offsetof(veh_struct, cgZ)), cg + 1.0f, 1e-4);
  EXPECT_NEAR(acf_get<float>(after, offsetof(veh_struct, m_empty)), empty + 1.0f, 1e-2);
  EXPECT_EQ(r.std_err.find("ERROR"), std::string::npos) << r.std_err;
}

// A new user's run: a new aircraft from the File menu, its first three legs
// given places, lengths and tyres on the gear window, door 0 given a kind and
// a corner dragged, masses and the centre of gravity set on the weight
// window, the windows closed, the aircraft saved under a name typed into the
// Save As dialog; the next start reads it back and saves it again. The
// script saves the screen at fixed steps of its own: the gear window's two
// tabs, the weight and the stability windows and the main view are kept as
// golden pictures, and the drag and the larger tyres are seen in the pixels.
using EditorGearNewProgram = EditorTest;

TEST_F(EditorGearNewProgram, NewAircraftGearAndWeightSavedAndReadBack)
{
  // The new aircraft's own values, which the clicks below move from.
  setup_base_acf();
  const veh_struct base = veh[0];
  const auto tyre = [](float r) { return std::clamp(r, 0.01f, 99.99f); };

  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  const ProgramMenus menus("Craftwright");
  EditorScript s;
  s.wait(20);
  s.menu(menus, "File", 300);
  s.wait(5);
  s.menu(menus, "Standard", 618);
  s.wait(5);
  // Leg g's column starts at x = 90 + 94 g. The nose leg 10 forward, the two
  // mains 10 aft and 3 to either side; lengths, tyre radii and widths added.
  struct leg_edit {
    int zarm_tens, xarm_units, leglen_units, radius_units, width_tenths;
  };
  const leg_edit legs[3] = {{-1, 0, 1, 1, 3}, {1, -3, 2, 1, 2}, {1, 3, 2, 1, 2}};
  // Positions and lengths first; the window closed to see the main view with
  // the tyres as they came; then the tyres.
  for (int g = 0; g < 3; ++g) {
    const float x = 90.0f + 94.0f * g;
    const leg_edit& e = legs[g];
    s.field(x, 615, 1, e.zarm_tens > 0, std::abs(e.zarm_tens));
    s.field(x, 565, 2, e.xarm_units > 0, std::abs(e.xarm_units));
    s.field(x + 10, 265, 1, true, e.leglen_units);
  }
  s.click(5, 5);  // the close box
  s.wait(40);
  s.shot();  // 0: the main view, tyres as they came
  s.menu(menus, "Standard", 618);
  s.wait(5);
  for (int g = 0; g < 3; ++g) {
    const float x = 90.0f + 94.0f * g;
    const leg_edit& e = legs[g];
    s.field(x + 10, 215, 1, true, e.radius_units);
    s.field(x + 10, 165, 2, true, e.width_tenths);
  }
  s.wait(3);
  s.move(500, 5);  // off every field: no help tip in the picture
  s.wait(2);
  s.shot();  // 1: the legs' tab
  s.click(5, 5);
  s.wait(40);
  s.shot();  // 2: the main view, tyres grown
  s.menu(menus, "Standard", 618);
  s.wait(5);
  // The doors tab; door 0's kind list and the item below the first; its
  // lower right corner, at (106 + 0.5 k, 136 - k) with k = 110 / 3 pixels a
  // unit on the new aircraft's drawing size of 3, dragged to (150, 80).
  s.click(150, 38);
  s.wait(3);
  s.click(102, 456);
  s.wait(3);
  s.click(102, 465);
  s.wait(3);
  s.move(500, 5);  // off every field: no help tip in the picture
  s.wait(2);
  s.shot();  // 3: the doors' tab before the drag
  s.drag(124, 669, 150, 688);
  s.wait(3);
  s.shot();  // 4: and after it
  s.click(5, 5);
  s.wait(5);
  s.menu(menus, "Standard", 620);
  s.wait(5);
  s.field(160, 565, 2, true, 2);  // the reference centre of gravity, 2 aft
  s.field(100, 415, 4, true, 2);  // the empty mass, 2000 more
  s.field(100, 215, 3, true, 1);  // the largest mass, 10000 more
  s.wait(3);
  s.move(500, 5);  // off every field: no help tip in the picture
  s.wait(2);
  s.shot();  // 5: the weight window
  s.click(5, 5);
  s.wait(5);
  s.menu(menus, "Expert", 905);
  s.wait(5);
  s.move(500, 5);  // off every field: no help tip in the picture
  s.wait(2);
  s.shot();  // 6: the stability window's sentences
  s.click(5, 5);
  s.wait(10);
  s.save_as(menus, "GEARTEST");
  s.menu(menus, "File", 305);
  RunResult r = in.run(s.text());
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_EQ(r.std_err.find("ERROR"), std::string::npos) << r.std_err;

  // The pictures the script took, rows from the bottom.
  shot_image shots[7];
  for (int n = 0; n < 7; ++n)
    ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_" + std::to_string(n) + ".bmp", &shots[n])) << "shot " << n;
  const char* const kept[][2] = {{"1", "new_gear_tab0"}, {"4", "new_gear_tab1"}, {"5", "new_weight_window"},
                                 {"6", "new_stability_tab0"}, {"2", "new_main_view_gear"}};
  for (const auto& k : kept) {
    const shot_image& got = shots[std::atoi(k[0])];
    ASSERT_EQ(got.w, 1024);
    ASSERT_EQ(got.h, 768);
    SHOT_write_png(std::string(k[1]) + ".png", got);
    SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/" + k[1] + ".png", got, 2000);
  }
  // Pixels within 3 of the script's point (px, py) that differ between two
  // shots; the script's y runs down from the top.
  const auto changed_near = [](const shot_image& a, const shot_image& b, int px, int py) {
    int n = 0;
    for (int j = 768 - py - 3; j <= 768 - py + 3; ++j)
      for (int i = px - 3; i <= px + 3; ++i)
        for (int ch = 0; ch < 3; ++ch) n += std::abs(a.px(i, j)[ch] - b.px(i, j)[ch]) > 30;
    return n;
  };
  // The dragged corner leaves its old place and is drawn at its new one; the
  // same place in door 1's frame stays as it was.
  EXPECT_GT(changed_near(shots[3], shots[4], 124, 669), 0) << "the outline at the corner's old place";
  EXPECT_GT(changed_near(shots[3], shots[4], 150, 688), 0) << "the outline at the corner's new place";
  EXPECT_EQ(changed_near(shots[3], shots[4], 124 + 202, 669), 0);
  // Larger tyres change the drawn gear in the main view.
  int tyre_pixels = 0;
  for (int j = 0; j < 768; ++j)
    for (int i = 0; i < 1024; ++i) {
      int d = 0;
      for (int ch = 0; ch < 3; ++ch) d += std::abs(shots[0].px(i, j)[ch] - shots[2].px(i, j)[ch]);
      tyre_pixels += d > 30;
    }
  EXPECT_GT(tyre_pixels, 50) << "the main view does not show the larger tyres";

  const std::string rel = "Aircraft/geartest.acf";
  ASSERT_TRUE(in.has(rel)) << r.error_log;
  const std::string saved = in.read(rel);
  const auto check = [&](const std::string& acf, float cg_aft) {
    for (int g = 0; g < 3; ++g) {
      SCOPED_TRACE("leg " + std::to_string(67 + g));
      const int en = 67 + g;
      const leg_edit& e = legs[g];
      EXPECT_NEAR(acf_get<float>(acf, AT(Zarm, en)), base.Zarm[en] + 10.0f * e.zarm_tens, 1e-3);
      EXPECT_NEAR(acf_get<float>(acf, AT(Xarm, en)), base.Xarm[en] + e.xarm_units, 1e-3);
      EXPECT_NEAR(acf_get<float>(acf, AT(gear_leglen, en)), base.gear_leglen[en] + e.leglen_units, 1e-3);
      EXPECT_NEAR(acf_get<float>(acf, AT(tire_radius, en)), tyre(base.tire_radius[en]) + e.radius_units, 1e-3);
      EXPECT_NEAR(acf_get<float>(acf, AT(tire_swidth, en)), tyre(base.tire_swidth[en]) + 0.1f * e.width_tenths, 1e-3);
    }
    EXPECT_EQ(acf_get<int>(acf, AT(gear_door_typ, 0)), 1);
    // The dragged corner: x (150 - 106) / k, y (80 - 136) / k.
    const float k = 110.0f / 3.0f;
    EXPECT_NEAR(acf_get<float>(acf, offsetof(veh_struct, gear_door_geo) + (2 * 3 + 2) * 4), 44.0f / k, 0.05);
    EXPECT_NEAR(acf_get<float>(acf, offsetof(veh_struct, gear_door_geo) + (2 * 3 + 1) * 4), -56.0f / k, 0.05);
    EXPECT_FLOAT_EQ(acf_get<float>(acf, offsetof(veh_struct, gear_door_geo) + (1 * 3 + 2) * 4), -0.5f);
    EXPECT_NEAR(acf_get<float>(acf, offsetof(veh_struct, cgZ)), base.cgZ + cg_aft, 1e-3);
    EXPECT_NEAR(acf_get<float>(acf, offsetof(veh_struct, m_empty)), std::max(base.m_empty, 0.1f) + 2000.0f, 1e-1);
    EXPECT_NEAR(acf_get<float>(acf, offsetof(veh_struct, m_max)), std::max(base.m_max, 0.1f) + 10000.0f, 1e-1);
  };
  {
    SCOPED_TRACE("saved");
    check(saved, 2.0f);
  }

  // The next start opens the aircraft last saved: the centre of gravity one
  // further aft and Save keep every other value read from the file.
  EditorScript again;
  again.wait(20);
  again.menu(menus, "Standard", 620);
  again.wait(5);
  again.field(160, 565, 2, true);
  again.click(5, 5);
  again.wait(5);
  again.menu(menus, "File", 302);
  again.wait(5);
  again.menu(menus, "File", 305);
  r = in.run(again.text());
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  SCOPED_TRACE("reopened");
  check(in.read(rel), 3.0f);
}

}  // namespace
