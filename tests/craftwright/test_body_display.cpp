// The body windows on a real window, through the editor's own frame: window
// 611 opened from the menu, a point dragged and another locked with the
// mouse, the fuselage smoothed with F6; the station editor and the top and
// side views looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "BODY_EDIT.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "PLN_LOCK.h"
#include "PLN_MENU.h"
#include "PLN_STG.h"
#include "editor_fixture.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_window.h"

void APPLICATION_update();
void APPLICATION_handlemenu(int item);
void APPLICATION_handlekey(int use_code, int int_key);

namespace fs = std::filesystem;

namespace {

constexpr int FUSELAGE = 44;

class BodyDisplay : public EditorTest {
protected:
  void SetUp() override
  {
    EditorTest::SetUp();
    ASSERT_TRUE(TEST_open_window(1024, 768));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    fs::create_directories(dir.path() / "Resources/bitmaps");
    fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/interface.png",
                  dir.path() / "Resources/bitmaps/interface.png");
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
    MACIBM_palette_from_atlas(scratch_array);
    g_OGL_inited = 1;
    have_done_first_update = 1;
    MACIBM_design_frame();
    start_editor();
    PLN_clear_body_locks();
    mnw.prd_FM = 0.02f;
    pln_stg.fuse_osx = pln_stg.fuse_osy = 0.0f;
    pln_stg.fuse_zoom = 1.0f;
    pln_stg.body_edit_view = 0;
  }
  void TearDown() override
  {
    g_OGL_inited = 0;
    PLAT_release_window();
    num_texes = 1;
    for (int& t : o_tex) t = -1;
    EditorTest::TearDown();
  }
  static void frame(float mx, float my, int clicked, int held, int dbl = 0, int lifted = 0)
  {
    mnw.mx = mx;
    mnw.my = my;
    mnw.mouse_clicked = clicked;
    mnw.now_dragging = held;
    mnw.mouse_double_clicked = dbl;
    mnw.mouse_lifted = lifted;
    APPLICATION_update();
  }
  static float px(int c, float x_ft) { return BODY_column_x(c) + 2.0f + x_ft * BODY_station_scale(FUSELAGE); }
  static float py(float y_ft) { return BODY_Y_REF - 2.0f + y_ft * BODY_station_scale(FUSELAGE); }
};

TEST_F(BodyDisplay, FuselageEditedSmoothedAndShown)
{
  APPLICATION_handlemenu(611);
  ASSERT_EQ(mnw.top_win, 611);
  veh[0].body_r[FUSELAGE] = 3.0f;  // room to pull a point outward
  float (&X)[ACF_BODY_SECTS][ACF_BODY_POINTS] = veh[0].body_X[FUSELAGE];
  float (&Y)[ACF_BODY_SECTS][ACF_BODY_POINTS] = veh[0].body_Y[FUSELAGE];

  // Station 5's side point pulled out to 2.6 ft.
  frame(px(5, X[5][4]), py(Y[5][4]), 1, 1);
  frame(px(5, 2.6f), py(0.2f), 0, 1);
  frame(px(5, 2.6f), py(0.2f), 0, 0, 0, 1);
  EXPECT_NEAR(X[5][4], 2.6f, 0.05f);
  EXPECT_NEAR(X[5][13], -X[5][4], 1e-6f);

  // Station 8's point 2 locked with a double-click.
  frame(px(8, X[8][2]), py(Y[8][2]), 1, 1, 1);
  frame(px(8, X[8][2]), py(Y[8][2]), 0, 0, 0, 1);
  ASSERT_EQ(PLN_body_lock(FUSELAGE, 8, 2), 1);
  ASSERT_EQ(PLN_body_lock(FUSELAGE, 8, 15), 1);
  const float kept[2] = {X[8][2], Y[8][2]};
  const float pulled = X[5][4];

  frame(0, 0, 0, 0);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/body_stations.png", SHOT_grab(1024, 768), 20000);

  APPLICATION_handlekey(KEY_KIND_FKEY, 55);  // F6: full smoothing of the fuselage
  EXPECT_EQ(X[8][2], kept[0]);
  EXPECT_EQ(Y[8][2], kept[1]);
  EXPECT_LT(X[5][4], pulled);  // the bulge is drawn back toward the ring

  pln_stg.body_edit_view = 1;
  frame(0, 0, 0, 0);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/body_top_side.png", SHOT_grab(1024, 768), 20000);
  for (int s = 0; s < 20; s++)
    for (int r = 0; r < 18; r++) ASSERT_TRUE(std::isfinite(X[s][r]) && std::isfinite(Y[s][r]));
}

// In window 612 the third copy button brings part 47's points, size limit
// and presence onto the part shown, and leaves its locks.
TEST_F(BodyDisplay, GroupCopyButtonCopiesABody)
{
  pln_stg.bodyW_tab = 0;
  APPLICATION_handlemenu(612);
  ASSERT_EQ(mnw.top_win, 612);
  veh_struct& v = veh[0];
  v.part_eq[45] = 1;
  v.part_eq[47] = 0;
  v.body_r[47] = 4.5f;
  for (int s = 0; s < 12; s++)
    for (int r = 0; r < 18; r++) v.body_X[47][s][r] = 0.1f * r, v.body_Y[47][s][r] = 0.2f, v.body_Z[47][s][r] = s;
  PLN_body_lock(45, 1, 1) = 1;
  frame(0, 0, 0, 0);
  frame(524, 559, 1, 1);
  frame(524, 559, 0, 0, 0, 1);
  EXPECT_EQ(v.body_r[45], 4.5f);
  EXPECT_EQ(v.body_Z[45][7][3], 7.0f);
  EXPECT_EQ(v.part_eq[45], 0);
  EXPECT_EQ(PLN_body_lock(45, 1, 1), 1);
}

// A body with every point at 0 and a size limit of 0 is drawn in every view
// and dragged about, and keeps only finite points.
TEST_F(BodyDisplay, FlatBodyInEveryView)
{
  pln_stg.bodyW_tab = 0;
  APPLICATION_handlemenu(612);
  veh_struct& v = veh[0];
  v.part_eq[45] = 1;
  v.body_r[45] = 0.0f;
  std::memset(v.body_X[45], 0, sizeof v.body_X[45]);
  std::memset(v.body_Y[45], 0, sizeof v.body_Y[45]);
  std::memset(v.body_Z[45], 0, sizeof v.body_Z[45]);
  for (int view : {0, 1, 2}) {
    pln_stg.body_edit_view = view;
    frame(300, 300, 1, 1);
    frame(340, 280, 0, 1);
    frame(340, 280, 0, 0, 0, 1);
    frame(BODY_column_x(0) + 30, BODY_Y_REF + 20, 1, 1);
    frame(BODY_column_x(0) + 50, BODY_Y_REF - 20, 0, 1);
    frame(BODY_column_x(0) + 50, BODY_Y_REF - 20, 0, 0, 0, 1);
  }
  for (int s = 0; s < 12; s++)
    for (int r = 0; r < 18; r++)
      ASSERT_TRUE(std::isfinite(v.body_X[45][s][r]) && std::isfinite(v.body_Y[45][s][r]) &&
                  std::isfinite(v.body_Z[45][s][r]));
}

}  // namespace
