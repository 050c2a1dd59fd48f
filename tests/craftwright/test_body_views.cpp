// The body editor's top, side, bottom, front and back views driven by the
// frame's mouse state: what each plot shows and picks, the drag in the plot's
// plane with its mirror, and bodies with no extent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "BODY_EDIT.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "PLN_KEYS.h"
#include "PLN_LOCK.h"
#include "PLN_STG.h"
#include "editor_fixture.h"

namespace {

constexpr int FUSELAGE = 44;

class BodyViews : public EditorTest {
protected:
  void SetUp() override
  {
    EditorTest::SetUp();
    start_editor();
    PLN_clear_body_locks();
    mnw.win_dx = 1024;
    mnw.win_dy = 768;
    pln_stg.fuse_osx = pln_stg.fuse_osy = 0.0f;
    pln_stg.fuse_zoom = 1.0f;
  }
  static void frame(int view, int en, float mx, float my, int clicked, int held, int lifted = 0)
  {
    mnw.mx = mx;
    mnw.my = my;
    mnw.mouse_clicked = clicked;
    mnw.now_dragging = held;
    mnw.mouse_double_clicked = 0;
    mnw.mouse_lifted = lifted;
    BODY_views_input(view, en, 20, 18);
  }
  static void pixel_of(int view, int v, int s, int r, float* x, float* y)
  {
    BODY_view_pixel(view, v, FUSELAGE, s, r, 20, 18, x, y);
  }
};

float (&X(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_X[en]; }
float (&Y(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_Y[en]; }
float (&Z(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_Z[en]; }

TEST_F(BodyViews, EachPlotShowsItsPoints)
{
  struct shown_case {
    int view, v, s, r, sdim, rdim, shown;
  };
  const shown_case cases[] = {
      {1, 1, 5, 3, 20, 18, 1},  {1, 1, 5, 4, 20, 18, 0},  {1, 1, 5, 13, 20, 18, 0}, {1, 1, 5, 14, 20, 18, 1},
      {1, 2, 5, 8, 20, 18, 0},  {1, 2, 5, 9, 20, 18, 1},  {1, 2, 5, 17, 20, 18, 1}, {1, 3, 5, 4, 20, 18, 1},
      {1, 3, 5, 13, 20, 18, 1}, {1, 3, 5, 3, 20, 18, 0},  {1, 1, 2, 1, 8, 10, 1},   {1, 1, 2, 2, 8, 10, 0},
      {2, 1, 10, 0, 20, 18, 1}, {2, 1, 11, 0, 20, 18, 0}, {2, 2, 10, 0, 20, 18, 1}, {2, 2, 9, 0, 20, 18, 0},
  };
  for (const shown_case& c : cases)
    EXPECT_EQ(BODY_shown(c.view, c.v, c.s, c.r, c.sdim, c.rdim), c.shown)
        << c.view << "." << c.v << " s " << c.s << " r " << c.r << " of " << c.rdim;
}

TEST_F(BodyViews, TheTopViewPicksOnlyItsPoints)
{
  // A press on the place where the side point 4 of station 6 would be in the
  // top plot picks a top point instead.
  const body_sub_view* subs = nullptr;
  ASSERT_EQ(BODY_sub_views(1, &subs), 3);
  float x = 0, y = 0;
  pixel_of(1, 1, 6, 4, &x, &y);
  frame(1, FUSELAGE, x, y, 1, 0);
  int v = 0, s = 0, r = 0;
  BODY_view_selection(&v, &s, &r);
  EXPECT_EQ(v, 1);
  EXPECT_TRUE(r < 4 || r > 13) << r;
}

TEST_F(BodyViews, AClickThatMovesNothingIsNoStep)
{
  float x = 0, y = 0;
  pixel_of(1, 2, 7, 12, &x, &y);
  const float before[3] = {X(FUSELAGE)[7][12], Y(FUSELAGE)[7][12], Z(FUSELAGE)[7][12]};
  UNDO_PurgeUndo();
  frame(1, FUSELAGE, x, y, 1, 1);
  frame(1, FUSELAGE, x, y, 0, 1);
  frame(1, FUSELAGE, x, y, 0, 0, 1);
  EXPECT_TRUE(UNDO_undo_stack().empty());
  EXPECT_FALSE(UNDO_in_progress());
  EXPECT_EQ(X(FUSELAGE)[7][12], before[0]);
  EXPECT_EQ(Y(FUSELAGE)[7][12], before[1]);
  EXPECT_EQ(Z(FUSELAGE)[7][12], before[2]);
}

TEST_F(BodyViews, DraggingInTheFrontViewMovesXAndYWithTheMirror)
{
  // Station 4 narrower than its neighbours, so that its points are the
  // nearest ones in the front plot.
  for (int r = 0; r < 18; r++) X(FUSELAGE)[4][r] *= 0.6f, Y(FUSELAGE)[4][r] *= 0.6f;
  const float scale = BODY_view_scale(2, FUSELAGE, 20, 18);
  for (int r : {3, 0, 8}) {  // 9 and 17 lie under 8 and 0
    SCOPED_TRACE(r);
    float x = 0, y = 0;
    pixel_of(2, 1, 4, r, &x, &y);
    UNDO_PurgeUndo();
    frame(2, FUSELAGE, x, y, 1, 1);
    int v = 0, s = 0, rs = 0;
    BODY_view_selection(&v, &s, &rs);
    ASSERT_EQ(s, 4);
    ASSERT_EQ(rs, r);
    frame(2, FUSELAGE, x + 0.25f * scale, y - 0.5f * scale, 0, 1);
    frame(2, FUSELAGE, x + 0.25f * scale, y - 0.5f * scale, 0, 0, 1);
    ASSERT_EQ(UNDO_undo_stack().size(), 1u);
    EXPECT_EQ(UNDO_undo_stack().back().cmd, "Edit vertex.");
    EXPECT_FALSE(UNDO_in_progress());
    const float want_y = (y - 0.5f * scale - 346.0f) / scale;
    EXPECT_NEAR(Y(FUSELAGE)[4][r], want_y, 1e-4f);
    if (r == 3) EXPECT_NEAR(X(FUSELAGE)[4][r], (x + 0.25f * scale - 20.0f) / scale, 1e-4f);
    else EXPECT_EQ(X(FUSELAGE)[4][r], 0.0f);
    EXPECT_EQ(X(FUSELAGE)[4][17 - r], -X(FUSELAGE)[4][r]);
    EXPECT_EQ(Y(FUSELAGE)[4][17 - r], Y(FUSELAGE)[4][r]);
    EXPECT_EQ(Z(FUSELAGE)[4][17 - r], Z(FUSELAGE)[4][r]);
  }
}

// A body with every point at 0 still has a finite scale, and a drag over it
// stores only finite values.
TEST_F(BodyViews, AFlatBodyStaysFinite)
{
  std::memset(X(45), 0, sizeof X(45));
  std::memset(Y(45), 0, sizeof Y(45));
  std::memset(Z(45), 0, sizeof Z(45));
  for (int view : {1, 2}) {
    const float scale = BODY_view_scale(view, 45, 12, 18);
    EXPECT_TRUE(std::isfinite(scale) && scale > 0) << view;
    mnw.mx = 100;
    mnw.my = 300;
    for (int step = 0; step < 3; step++) {
      mnw.mouse_clicked = step == 0;
      mnw.now_dragging = step < 2;
      mnw.mouse_lifted = step == 2;
      mnw.mx += 7 * step;
      BODY_views_input(view, 45, 12, 18);
    }
  }
  for (int s = 0; s < 12; s++)
    for (int r = 0; r < 18; r++)
      ASSERT_TRUE(std::isfinite(X(45)[s][r]) && std::isfinite(Y(45)[s][r]) && std::isfinite(Z(45)[s][r]));
}

}  // namespace
