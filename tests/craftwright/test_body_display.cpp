// The body windows on a real window, through the editor's own frame: window
// 611 opened from the menu, a point dragged and another locked with the
// mouse, the fuselage smoothed with F6; the station editor and the top and
// side views looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <vector>

#include "BODY_EDIT.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "IO_ACF.h"
#include "PLN_FILE.h"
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
std::string g_save_path;

// One body's points, compared whole.
struct body_points {
  float x[ACF_BODY_SECTS][ACF_BODY_POINTS], y[ACF_BODY_SECTS][ACF_BODY_POINTS], z[ACF_BODY_SECTS][ACF_BODY_POINTS];
  bool operator==(const body_points& o) const
  {
    return std::memcmp(x, o.x, sizeof x) == 0 && std::memcmp(y, o.y, sizeof y) == 0 && std::memcmp(z, o.z, sizeof z) == 0;
  }
};

body_points points_of(int en)
{
  body_points b;
  std::memcpy(b.x, veh[0].body_X[en], sizeof b.x);
  std::memcpy(b.y, veh[0].body_Y[en], sizeof b.y);
  std::memcpy(b.z, veh[0].body_Z[en], sizeof b.z);
  return b;
}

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
    PLN_file_default_services();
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

  const body_points edited = points_of(FUSELAGE);
  APPLICATION_handlekey(KEY_KIND_FKEY, 55);  // F6: full smoothing of the fuselage
  EXPECT_EQ(X[8][2], kept[0]);
  EXPECT_EQ(Y[8][2], kept[1]);
  EXPECT_LT(X[5][4], pulled);  // the bulge is drawn back toward the ring
  const body_points smoothed = points_of(FUSELAGE);

  // "z" takes the smoothing back, "y" does it again.
  APPLICATION_handlekey(KEY_KIND_CHAR, 'z');
  EXPECT_TRUE(points_of(FUSELAGE) == edited);
  APPLICATION_handlekey(KEY_KIND_CHAR, 'y');
  EXPECT_TRUE(points_of(FUSELAGE) == smoothed);

  // Saved, the file holds the smoothed fuselage with the locked point as it was.
  fs::create_directories(dir.path() / "Aircraft");
  g_save_path = dir.folder() + "Aircraft/Smoothed.acf";
  pln_file_svc.dialog_opensave = [](int, int, std::string* file, std::string* path) {
    *file = "Smoothed.acf";
    *path = g_save_path;
    return 1;
  };
  APPLICATION_handlemenu(303);
  const std::string saved = dir.read("Aircraft/Smoothed.acf");
  ASSERT_EQ(saved.size(), static_cast<size_t>(ACF_FILE_BYTES));
  body_points in_file;
  const size_t head = 5, each = sizeof in_file.x;
  std::memcpy(in_file.x, saved.data() + head + offsetof(veh_struct, body_X) + FUSELAGE * each, each);
  std::memcpy(in_file.y, saved.data() + head + offsetof(veh_struct, body_Y) + FUSELAGE * each, each);
  std::memcpy(in_file.z, saved.data() + head + offsetof(veh_struct, body_Z) + FUSELAGE * each, each);
  EXPECT_TRUE(in_file == smoothed);
  EXPECT_EQ(in_file.x[8][2], kept[0]);
  EXPECT_EQ(in_file.y[8][2], kept[1]);

  pln_stg.body_edit_view = 1;
  frame(0, 0, 0, 0);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/body_top_side.png", SHOT_grab(1024, 768), 20000);
  for (int s = 0; s < 20; s++)
    for (int r = 0; r < 18; r++) ASSERT_TRUE(std::isfinite(X[s][r]) && std::isfinite(Y[s][r]));
}

// A click on the ones digit of a column's "Edit Z" field raises the whole
// station by 1 ft, one undo step that "z" takes back.
TEST_F(BodyDisplay, EditZRaisesTheWholeStationInOneStep)
{
  APPLICATION_handlemenu(611);
  ASSERT_EQ(mnw.top_win, 611);
  float (&Z)[ACF_BODY_SECTS][ACF_BODY_POINTS] = veh[0].body_Z[FUSELAGE];
  for (int r = 0; r < 18; r++) Z[7][r] += 0.05f * std::min(r, 17 - r);  // no flat ring, but mirrored
  frame(0, 0, 0, 0);
  const body_points before = points_of(FUSELAGE);
  UNDO_PurgeUndo();
  const float x = BODY_column_x(7) + 7 + 25, y = BODY_Y_REF + 98 + 10;  // third digit cell, upper half
  frame(x, y, 1, 1);
  frame(x, y, 0, 0, 0, 1);
  frame(0, 0, 0, 0);
  for (int s = 0; s < 20; s++)
    for (int r = 0; r < 18; r++)
      ASSERT_NEAR(Z[s][r], before.z[s][r] + (s == 7 ? 1.0f : 0.0f), 1e-5f) << s << " " << r;
  ASSERT_EQ(UNDO_undo_stack().size(), 1u);
  EXPECT_EQ(UNDO_undo_stack().back().cmd, "Edit Z");
  APPLICATION_handlekey(KEY_KIND_CHAR, 'z');
  EXPECT_TRUE(points_of(FUSELAGE) == before);
}

// The button of text 312 loads a tracing picture that view 1 draws at half
// opacity behind the top and bottom plots (not the side plot); the button of
// text 333 takes it away again.
TEST_F(BodyDisplay, TracingPictureBehindTheTopAndBottomViews)
{
  shot_image red;
  red.w = red.h = 64;
  red.rgb.assign(64 * 64 * 3, 0);
  for (size_t i = 0; i < red.rgb.size(); i += 3) red.rgb[i] = 255;
  g_save_path = dir.folder() + "Resources/bitmaps/trace.png";
  ASSERT_TRUE(SHOT_write_png(g_save_path, red));
  pln_file_svc.dialog_opensave = [](int, int, std::string* file, std::string* path) {
    *file = "trace.png";
    *path = g_save_path;
    return 1;
  };
  APPLICATION_handlemenu(611);
  pln_stg.body_edit_view = 1;
  pln_stg.has_t_pln_fuse_top = pln_stg.has_t_pln_fuse_lft = 0;
  const body_sub_view* subs = nullptr;
  ASSERT_EQ(BODY_sub_views(1, &subs), 3);
  // Mean red and green over a band of each plot (top, side, bottom).
  auto plots = [&]() {
    frame(0, 0, 0, 0);
    const shot_image shot = SHOT_grab(1024, 768);
    std::vector<float> rg;
    for (int v = 0; v < 3; v++) {
      const int x = static_cast<int>(subs[v].x_lo) + 4, y = static_cast<int>(subs[v].cy - subs[v].half) + 4;
      float r = 0, g = 0;
      for (int j = 0; j < 40; j++)
        for (int i = 0; i < 150; i++) r += shot.px(x + i, y + j)[0], g += shot.px(x + i, y + j)[1];
      rg.push_back(r / 6000.0f);
      rg.push_back(g / 6000.0f);
    }
    return rg;
  };
  const std::vector<float> bare = plots();
  frame(120, 18, 1, 1);
  frame(120, 18, 0, 0, 0, 1);
  ASSERT_EQ(pln_stg.has_t_pln_fuse_top, 1);
  const std::vector<float> traced = plots();
  for (int v : {0, 2}) {
    SCOPED_TRACE(v);
    EXPECT_GT(traced[2 * v], bare[2 * v] + 60.0f);               // the red picture shows
    EXPECT_LT(traced[2 * v + 1], 0.75f * bare[2 * v + 1] + 4.0f);  // over the backdrop...
    EXPECT_GT(traced[2 * v + 1], 0.25f * bare[2 * v + 1] - 4.0f);  // ...which still shows through
  }
  EXPECT_NEAR(traced[2], bare[2], 2.0f);  // not behind the side view
  EXPECT_NEAR(traced[3], bare[3], 2.0f);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/body_tracing.png", SHOT_grab(1024, 768), 20000);

  frame(308, 18, 1, 1);
  frame(308, 18, 0, 0, 0, 1);
  EXPECT_EQ(pln_stg.has_t_pln_fuse_top, 0);
  const std::vector<float> cleared = plots();
  for (size_t i = 0; i < bare.size(); i++) EXPECT_NEAR(cleared[i], bare[i], 2.0f) << i;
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

  // Saved, every point of every body in the file is finite.
  fs::create_directories(dir.path() / "Aircraft");
  g_save_path = dir.folder() + "Aircraft/Flat.acf";
  pln_file_svc.dialog_opensave = [](int, int, std::string* file, std::string* path) {
    *file = "Flat.acf";
    *path = g_save_path;
    return 1;
  };
  APPLICATION_handlemenu(303);
  const std::string saved = dir.read("Aircraft/Flat.acf");
  ASSERT_EQ(saved.size(), static_cast<size_t>(ACF_FILE_BYTES));
  for (size_t at : {offsetof(veh_struct, body_X), offsetof(veh_struct, body_Y), offsetof(veh_struct, body_Z)})
    for (size_t i = 0; i < sizeof v.body_X / sizeof(float); i++) {
      float f = 0;
      std::memcpy(&f, saved.data() + 5 + at + i * sizeof f, sizeof f);
      ASSERT_TRUE(std::isfinite(f)) << at << " " << i;
    }
}

}  // namespace
