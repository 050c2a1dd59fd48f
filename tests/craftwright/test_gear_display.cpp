// The landing-gear and weight-and-balance windows as a user sees them, with
// the editor's own English texts, against pictures looked at and kept; a
// dragged door corner seen moving on the screen; the aircraft with its legs
// in the main view; and the choice lists of every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW_windows.h"
#include "PLN_GEAR.h"
#include "PLN_STG.h"
#include "screen_fixture.h"
#include "screen_shots.h"

namespace {

TEST(GearTexts, EveryLanguageHoldsTheListsAndLabels)
{
  for (const char* lang : SCREEN_languages) {
    static std::string texts[TEXT_MAX];
    for (std::string& t : texts) t.clear();
    SCREEN_read_texts(lang, texts);
    // Gear types 0 to 7 and door kinds 0 to 3.
    for (auto [n, items] : {std::pair{166, 8}, {188, 4}}) {
      EXPECT_EQ(texts[n].find('|'), std::string::npos) << lang << " " << n;
      EXPECT_EQ(static_cast<int>(std::count(texts[n].begin(), texts[n].end(), '-')) + 1, items) << lang << " " << n;
    }
    for (int n : {167, 179, 181, 188, 192, 211, 344, 424, 431, 497, 540, 599, 646, 738, 739})
      EXPECT_FALSE(texts[n].empty()) << lang << " " << n;
  }
}

class GearDisplay : public ScreenPictures {
protected:
  void SetUp() override
  {
    ScreenPictures::SetUp();
    veh_struct& v = veh[0];
    v.has_gear = 1;
    v.gear_retract = 1;
    const float z[] = {4, 14, 14};
    const float x[] = {0, -4, 4};
    for (int g = 0; g < 3; ++g) {
      v.gear_type[67 + g] = 2;
      v.Zarm[67 + g] = z[g];
      v.Xarm[67 + g] = x[g];
      v.gear_leglen[67 + g] = 3;
      v.tire_radius[67 + g] = 0.8f;
      v.tire_swidth[67 + g] = 0.5f;
    }
    v.gear_door_size = 4;
    for (int b = 0; b < 10; ++b) {
      v.gear_door_typ[b] = 1 + b % 3;
      const float corners[4][2] = {{-1, 0}, {1, 0}, {1.5f, -3}, {-1.5f, -3}};
      for (int c = 0; c < 4; ++c) {
        v.gear_door_geo[b][c][2] = corners[c][0];
        v.gear_door_geo[b][c][1] = corners[c][1];
      }
    }
  }
};

TEST_F(GearDisplay, GearWindowBothTabs)
{
  open(618);
  for (int tab = 0; tab < 2; ++tab) {
    pln_stg.gearW_tab = tab;
    frame();
    frame();
    expect_picture("gear_tab" + std::to_string(tab));
  }
}

TEST_F(GearDisplay, WeightWindow)
{
  veh_struct& v = veh[0];
  v.num_tanks = 2;
  v.jett_is_slung = 1;
  v.manual_rad_gyr = 1;
  v.jato_thrust = 1000;
  v.jato_dur = 36;
  v.jato_sfc = 2;
  open(620);
  frame();
  expect_picture("weight_window");
}

// The drawn outline follows a dragged corner: the pixels at the corner's old
// square change and so do those at its new one.
TEST_F(GearDisplay, DraggedCornerMovesOnTheScreen)
{
  open(618);
  pln_stg.gearW_tab = 1;
  frame();
  const shot_image before = SHOT_grab(1024, 768);
  // Door 0, corner 2 at (1.5, -3) of size 4: 27.5 pixels per unit.
  const float x_mid = 10 + 16 + 80, y_hinge = 10 + 16 + 110, k = 27.5f;
  const float old_x = x_mid + 1.5f * k, old_y = y_hinge - 3 * k;
  const float new_x = x_mid + 0.5f * k, new_y = y_hinge - 1 * k;
  frame(old_x, old_y, 1);
  mnw.now_dragging = 1;
  frame(new_x, new_y);
  mnw.now_dragging = 0;
  mnw.mouse_lifted = 1;
  frame();
  mnw.mouse_lifted = 0;
  EXPECT_NEAR(veh[0].gear_door_geo[0][2][2], 0.5f, 1e-4);
  const shot_image after = SHOT_grab(1024, 768);
  SHOT_write_png(dir.folder() + "door_dragged.png", after);
  auto changed_near = [&](float x, float y) {
    int n = 0;
    const int px = static_cast<int>(std::lround(x + mnw.win_x)), py = static_cast<int>(std::lround(y + mnw.win_y));
    for (int j = py - 3; j <= py + 3; ++j)
      for (int i = px - 3; i <= px + 3; ++i)
        for (int ch = 0; ch < 3; ++ch) n += std::abs(before.px(i, j)[ch] - after.px(i, j)[ch]) > 30;
    return n;
  };
  EXPECT_GT(changed_near(old_x, old_y), 0);
  EXPECT_GT(changed_near(new_x, new_y), 0);
  // A corner of another door stays as it was.
  EXPECT_EQ(changed_near(10 + 202 + 16 + 80 + 1.5f * k, y_hinge - 3 * k), 0);
}

// With no window open the frame ends in the main view, which draws the
// aircraft being edited. Each part is found by the pixels that change when
// it alone is taken away: the fuselage, and the three legs each in a place of
// its own.
TEST_F(GearDisplay, MainViewDrawsTheBodyAndTheLegs)
{
  constexpr int FUSELAGE = 44;
  MACIBM_startwind(WIN_NONE, "");
  ASSERT_EQ(mnw.top_win, 0);
  frame();
  // A quarter view in which no leg hides another.
  flt[0].the = -20;
  flt[0].psi = 30;
  flt[0].phi = 0;
  frame();
  const shot_image all = SHOT_grab(1024, 768);
  struct spot {
    int n = 0;
    double x = 0, y = 0;
  };
  // The pixels that differ from the whole aircraft, and their mean place.
  auto without = [&](auto take_away, auto put_back) {
    take_away();
    frame();
    const shot_image got = SHOT_grab(1024, 768);
    put_back();
    spot s;
    for (int j = 0; j < got.h; ++j)
      for (int i = 0; i < got.w; ++i) {
        int d = 0;
        for (int ch = 0; ch < 3; ++ch) d += std::abs(got.px(i, j)[ch] - all.px(i, j)[ch]);
        if (d <= 30) continue;
        ++s.n;
        s.x += i;
        s.y += j;
      }
    if (s.n > 0) s.x /= s.n, s.y /= s.n;
    return s;
  };
  veh_struct& v = veh[0];
  const spot body = without([&] { v.part_eq[FUSELAGE] = 0; }, [&] { v.part_eq[FUSELAGE] = 1; });
  EXPECT_GT(body.n, 2000) << "the fuselage is drawn";
  spot legs[3];
  for (int g = 0; g < 3; ++g) {
    legs[g] = without([&] { v.gear_type[67 + g] = 0; }, [&] { v.gear_type[67 + g] = 2; });
    EXPECT_GT(legs[g].n, 50) << "leg " << 67 + g << " is drawn";
  }
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b)
      EXPECT_GT(std::hypot(legs[a].x - legs[b].x, legs[a].y - legs[b].y), 20.0) << "legs " << 67 + a << " and " << 67 + b;
  // Every leg hangs inside the drawing frame, away from the read-outs.
  for (const spot& s : legs) {
    EXPECT_GT(s.x, 10 + mnw.win_x);
    EXPECT_LT(s.x, 1014 + mnw.win_x);
    EXPECT_GT(s.y, 30 + mnw.win_y);
    EXPECT_LT(s.y, 738 + mnw.win_y);
  }
  // The view shows the aircraft without changing it.
  EXPECT_EQ(flt[0].psi, 30.0f);
  frame();
  expect_picture("main_view_gear");
}

}  // namespace
