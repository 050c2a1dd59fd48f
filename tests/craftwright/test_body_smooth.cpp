// Body smoothing on the edited aircraft's body grids: its invariants, the
// lock flags it honours, and the menu commands that run it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "HL_DRPLANE_geo.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "PLN_KEYS.h"
#include "PLN_LOCK.h"
#include "PLN_MENU.h"
#include "PLN_SMOOTH.h"
#include "PLN_STG.h"
#include "editor_fixture.h"

void APPLICATION_handlemenu(int item);
void APPLICATION_handlekey(int use_code, int int_key);

namespace {

class BodySmooth : public EditorTest {
protected:
  void SetUp() override
  {
    EditorTest::SetUp();
    start_editor();
    PLN_clear_body_locks();
  }
};

struct body_case {
  int en, is_wpn, sdim, rdim;
};
const body_case BODIES[] = {{44, 0, 20, 18}, {45, 0, 12, 18}, {53, 0, 12, 18}, {61, 0, 8, 10}, {24, 1, 12, 18}};

float angle(int r, int rdim)
{
  const int step = r < rdim / 2 ? r : r - 1;
  return 2.0f * con.pi * static_cast<float>(step) / static_cast<float>(rdim - 2);
}

// Each station an ellipse a by b around y_c at Z = s; wobble > 0 bends the
// rings and the Z offsets out of shape, differently at every point.
void shape_body(int en, const body_case& c, float wobble, float limit = 100.0f)
{
  veh_struct& v = veh[0];
  v.body_r[en] = limit;
  for (int s = 0; s < ACF_BODY_SECTS; s++)
    for (int r = 0; r < ACF_BODY_POINTS; r++) {
      const float t = angle(r, c.rdim), a = 2.0f + 0.1f * s, b = 1.5f + 0.05f * s, yc = 0.3f * s;
      const float w = wobble * std::sin(3.0f * s + 1.7f * r);
      v.body_X[en][s][r] = a * std::sin(t) * (1.0f + w);
      v.body_Y[en][s][r] = b * std::cos(t) + yc + w;
      v.body_Z[en][s][r] = static_cast<float>(s) + 0.5f * w;
    }
}

struct body_copy {
  float x[ACF_BODY_SECTS][ACF_BODY_POINTS], y[ACF_BODY_SECTS][ACF_BODY_POINTS], z[ACF_BODY_SECTS][ACF_BODY_POINTS];
};

body_copy copy_of(int en)
{
  body_copy b;
  std::memcpy(b.x, veh[0].body_X[en], sizeof b.x);
  std::memcpy(b.y, veh[0].body_Y[en], sizeof b.y);
  std::memcpy(b.z, veh[0].body_Z[en], sizeof b.z);
  return b;
}

bool same(const body_copy& b, int en)
{
  return std::memcmp(b.x, veh[0].body_X[en], sizeof b.x) == 0 && std::memcmp(b.y, veh[0].body_Y[en], sizeof b.y) == 0 &&
         std::memcmp(b.z, veh[0].body_Z[en], sizeof b.z) == 0;
}

TEST_F(BodySmooth, LightSmoothingLeavesEllipsesAsTheyAre)
{
  for (const body_case& c : BODIES) {
    SCOPED_TRACE(c.en);
    ASSERT_EQ(f_body_s_DIM(0, c.en, c.is_wpn), c.sdim);
    ASSERT_EQ(f_body_r_DIM(c.en, c.is_wpn), c.rdim);
    shape_body(c.en, c, 0.0f);
    const body_copy before = copy_of(c.en);
    smoothit_main(c.en, 0, c.is_wpn);
    for (int s = 0; s < c.sdim; s++)
      for (int r = 0; r < c.rdim; r++) {
        EXPECT_NEAR(veh[0].body_X[c.en][s][r], before.x[s][r], 1e-5f) << s << " " << r;
        EXPECT_NEAR(veh[0].body_Y[c.en][s][r], before.y[s][r], 1e-5f) << s << " " << r;
        EXPECT_NEAR(veh[0].body_Z[c.en][s][r], before.z[s][r], 1e-5f) << s << " " << r;
      }
  }
}

TEST_F(BodySmooth, LockedPointsKeepTheirExactCoordinates)
{
  for (const body_case& c : BODIES)
    for (int full : {0, 1}) {
      SCOPED_TRACE(std::to_string(c.en) + (full ? " full" : " light"));
      PLN_clear_body_locks();
      shape_body(c.en, c, 0.2f, 1.0f);  // the limit would hold these points too
      const int locked[][2] = {{0, 0}, {1, 3}, {c.sdim / 2, c.rdim / 2}, {c.sdim - 1, c.rdim - 1}, {c.sdim - 3, 2}};
      for (const auto& p : locked) PLN_body_lock(c.en, p[0], p[1]) = 1;
      const body_copy before = copy_of(c.en);
      smoothit_main(c.en, full, c.is_wpn);
      for (const auto& p : locked) {
        EXPECT_EQ(veh[0].body_X[c.en][p[0]][p[1]], before.x[p[0]][p[1]]);
        EXPECT_EQ(veh[0].body_Y[c.en][p[0]][p[1]], before.y[p[0]][p[1]]);
        EXPECT_EQ(veh[0].body_Z[c.en][p[0]][p[1]], before.z[p[0]][p[1]]);
      }
      EXPECT_FALSE(same(before, c.en));  // the unlocked points did move
    }
}

TEST_F(BodySmooth, FullSmoothingKeepsTheMeanRadius)
{
  for (const body_case& c : BODIES) {
    SCOPED_TRACE(c.en);
    shape_body(c.en, c, 0.3f);
    const float before = smoothit_ret_ave_rad(c.en, c.sdim, c.rdim);
    smoothit_main(c.en, 1, c.is_wpn);
    EXPECT_NEAR(smoothit_ret_ave_rad(c.en, c.sdim, c.rdim), before, 2e-6f * before);
  }
}

TEST_F(BodySmooth, LightSmoothingKeepsTheQuarterPointsWidth)
{
  for (const body_case& c : BODIES) {
    SCOPED_TRACE(c.en);
    shape_body(c.en, c, 0.3f);
    const int q = (c.rdim - 2) / 4;
    const body_copy before = copy_of(c.en);
    smoothit_main(c.en, 0, c.is_wpn);
    for (int s = 0; s < c.sdim; s++) EXPECT_NEAR(veh[0].body_X[c.en][s][q], before.x[s][q], 1e-5f) << s;
  }
}

TEST_F(BodySmooth, TheLimitHoldsEveryUnlockedPoint)
{
  const body_case c = BODIES[0];
  shape_body(c.en, c, 0.3f, 1.25f);
  PLN_body_lock(c.en, 5, 4) = 1;
  const float kept_x = veh[0].body_X[c.en][5][4];
  ASSERT_GT(kept_x, 1.25f);
  smoothit_main(c.en, 1, 0);
  for (int s = 0; s < c.sdim; s++)
    for (int r = 0; r < c.rdim; r++) {
      if (s == 5 && r == 4) continue;
      EXPECT_LE(std::fabs(veh[0].body_X[c.en][s][r]), 1.25f);
      EXPECT_LE(std::fabs(veh[0].body_Y[c.en][s][r]), 1.25f);
    }
  EXPECT_EQ(veh[0].body_X[c.en][5][4], kept_x);
}

// A body with every point at 0, or a size limit of 0, stays a finite body.
TEST_F(BodySmooth, FlatBodiesStayFinite)
{
  veh_struct& v = veh[0];
  std::memset(v.body_X[45], 0, sizeof v.body_X[45]);
  std::memset(v.body_Y[45], 0, sizeof v.body_Y[45]);
  std::memset(v.body_Z[45], 0, sizeof v.body_Z[45]);
  v.body_r[45] = 3.0f;
  shape_body(46, BODIES[1], 0.3f, 0.0f);
  for (int en : {45, 46})
    for (int full : {0, 1}) {
      smoothit_main(en, full, 0);
      for (int s = 0; s < 12; s++)
        for (int r = 0; r < 18; r++) {
          ASSERT_TRUE(std::isfinite(v.body_X[en][s][r]) && std::isfinite(v.body_Y[en][s][r]) &&
                      std::isfinite(v.body_Z[en][s][r]))
              << en << " " << s << " " << r;
          if (en == 46) {
            EXPECT_EQ(v.body_X[en][s][r], 0.0f);
          }
        }
    }
  EXPECT_EQ(smoothit_ret_ave_rad(45, 12, 18), 0.01f);
}

// The fuselage's stations past the twelfth have locks of their own: they
// never share a flag with the next body's first stations.
TEST_F(BodySmooth, FuselageRearLocksAreItsOwn)
{
  PLN_body_lock(44, 15, 3) = 1;
  EXPECT_EQ(PLN_body_lock(45, 3, 3), 0);
  PLN_body_lock(44, 15, 3) = 0;
  PLN_body_lock(45, 3, 3) = 1;
  EXPECT_EQ(PLN_body_lock(44, 15, 3), 0);
  EXPECT_EQ(pln_stg.body_locked[45][3][3], 1);

  // Smoothing part 45 with the fuselage's point locked moves part 45's point.
  PLN_clear_body_locks();
  PLN_body_lock(44, 15, 3) = 1;
  shape_body(44, BODIES[0], 0.3f);
  shape_body(45, BODIES[1], 0.3f);
  const body_copy fuselage = copy_of(44), body = copy_of(45);
  smoothit_main(45, 1, 0);
  EXPECT_NE(veh[0].body_X[45][3][3], body.x[3][3]);
  smoothit_main(44, 1, 0);
  EXPECT_EQ(veh[0].body_X[44][15][3], fuselage.x[15][3]);
  EXPECT_EQ(veh[0].body_Y[44][15][3], fuselage.y[15][3]);

  // Out of every table a lock reads 0 and keeps nothing.
  PLN_body_lock(45, 15, 3) = 1;
  EXPECT_EQ(PLN_body_lock(45, 15, 3), 0);
  EXPECT_EQ(PLN_body_lock(80, 0, 0), 0);
  PLN_clear_body_locks();
  EXPECT_EQ(PLN_body_lock(44, 15, 3), 0);
}

// The commands through the editor's menu: which parts each one smooths under
// which open window and tab.
TEST_F(BodySmooth, MenuCommandsSmoothTheirParts)
{
  struct menu_case {
    int item, top_win, body_tab, nace_tab, fair_tab;
    std::vector<int> parts;
  };
  const menu_case cases[] = {
      {1500, 0, 0, 0, 0, {44}},
      {1506, 602, 0, 0, 0, {44}},
      {1502, 0, 1, 2, 3, {45, 46, 47, 48, 49, 50, 51, 52}},
      {1502, 613, 1, 2, 3, {}},
      {1508, 612, 3, 1, 2, {48}},
      {1501, 613, 1, 2, 3, {55}},
      {1507, 612, 1, 2, 3, {}},
      {1503, 0, 1, 2, 3, {61, 62, 63, 64, 65, 66}},
      {1509, 614, 1, 2, 5, {66}},
      {1504, 611, 0, 0, 0, {24}},
      {1510, 0, 0, 0, 0, {24}},
      {1512, 0, 0, 0, 0, {}},
  };
  for (const menu_case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " in " + std::to_string(c.top_win));
    std::vector<body_copy> before(ACF_PARTS);
    for (int en = 24; en <= 66; en++) {
      if (en > 24 && en < 44) continue;
      for (const body_case& b : BODIES)
        if ((en == 24) == (b.is_wpn == 1) && f_body_r_DIM(en, b.is_wpn) == b.rdim) shape_body(en, b, 0.3f);
      before[en] = copy_of(en);
    }
    pln_stg.bodyW_tab = c.body_tab;
    pln_stg.naceW_tab = c.nace_tab;
    pln_stg.fairW_tab = c.fair_tab;
    mnw.top_win = c.top_win;
    UNDO_PurgeUndo();
    APPLICATION_handlemenu(c.item);
    std::vector<int> changed;
    for (int en = 24; en <= 66; en++)
      if ((en == 24 || en >= 44) && !same(before[en], en)) changed.push_back(en);
    EXPECT_EQ(changed, c.parts);
    EXPECT_EQ(UNDO_undo_stack().size(), c.parts.size());  // one step per smoothed part
  }
  mnw.top_win = 0;
}

// Undo takes a smoothing back only where the open window edits the smoothed
// part: "z" in window 611 restores the fuselage and "y" smooths it again;
// with no window open the keys leave the smoothed fuselage as it is.
TEST_F(BodySmooth, UndoTakesBackTheFuselageOnlyInItsWindow)
{
  struct undo_case {
    int top_win;
    bool taken_back;
  };
  for (const undo_case& c : {undo_case{611, true}, undo_case{0, false}}) {
    SCOPED_TRACE(c.top_win);
    shape_body(44, BODIES[0], 0.3f);
    const body_copy before = copy_of(44);
    mnw.top_win = c.top_win;
    UNDO_PurgeUndo();
    APPLICATION_handlemenu(1500);
    ASSERT_FALSE(same(before, 44));
    const body_copy smoothed = copy_of(44);
    APPLICATION_handlekey(KEY_KIND_CHAR, 'z');
    EXPECT_EQ(same(before, 44), c.taken_back);
    EXPECT_EQ(same(smoothed, 44), !c.taken_back);
    APPLICATION_handlekey(KEY_KIND_CHAR, 'y');
    EXPECT_TRUE(same(smoothed, 44));
  }
  mnw.top_win = 0;
}

// The function keys reach the same commands: F6 smooths the fuselage fully,
// Insert the weapon body, except under the panel editor, which takes every key.
TEST_F(BodySmooth, FunctionKeysSmooth)
{
  shape_body(44, BODIES[0], 0.3f);
  shape_body(24, BODIES[4], 0.3f);
  const body_copy fuselage = copy_of(44), weapon = copy_of(24);
  const float radius = smoothit_ret_ave_rad(44, 20, 18);
  mnw.top_win = WIN_PANEL_EDITOR;
  APPLICATION_handlekey(KEY_KIND_FKEY, 55);
  EXPECT_TRUE(same(fuselage, 44));
  mnw.top_win = 611;
  APPLICATION_handlekey(KEY_KIND_FKEY, 55);
  EXPECT_FALSE(same(fuselage, 44));
  EXPECT_TRUE(same(weapon, 24));
  EXPECT_NEAR(smoothit_ret_ave_rad(44, 20, 18), radius, 1e-4f);  // full, not light: the mean radius is kept
  APPLICATION_handlekey(KEY_KIND_FKEY, 59);
  EXPECT_FALSE(same(weapon, 24));
  mnw.top_win = 0;
}

}  // namespace
