// The body editor's station editor driven by the frame's mouse state: the
// volume, the station box gestures, the typed Z, station and body copies,
// scrolling and the limits, on the new aircraft's bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "BODY_EDIT.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "PLN_KEYS.h"
#include "PLN_LOCK.h"
#include "PLN_NEW.h"
#include "PLN_STG.h"
#include "editor_fixture.h"

namespace {

constexpr int FUSELAGE = 44;

class BodyEdit : public EditorTest {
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
    release(FUSELAGE, 20, 18);
  }
  // The window pixel of a point in feet inside column c's box.
  static float px(int en, int c, float x_ft) { return BODY_column_x(c) + 2.0f + x_ft * BODY_station_scale(en); }
  static float py(int en, float y_ft) { return BODY_Y_REF - 2.0f + y_ft * BODY_station_scale(en); }
  // One frame of the station editor with the button's state.
  static void frame(int en, int sdim, int rdim, float mx, float my, int clicked, int held, int dbl = 0, int lifted = 0)
  {
    mnw.mx = mx;
    mnw.my = my;
    mnw.mouse_clicked = clicked;
    mnw.now_dragging = held;
    mnw.mouse_double_clicked = dbl;
    mnw.mouse_lifted = lifted;
    BODY_station_input(en, sdim, rdim);
  }
  static void release(int en, int sdim, int rdim) { frame(en, sdim, rdim, 0, 0, 0, 0, 0, 1); frame(en, sdim, rdim, 0, 0, 0, 0); }
  // A drag in column c from one point to another, pressed, moved, released.
  static void drag(int en, int sdim, int rdim, int c, float x0, float y0, float x1, float y1)
  {
    frame(en, sdim, rdim, px(en, c, x0), py(en, y0), 1, 1);
    frame(en, sdim, rdim, px(en, c, x1), py(en, y1), 0, 1);
    frame(en, sdim, rdim, px(en, c, x1), py(en, y1), 0, 0, 0, 1);
  }
};

float (&X(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_X[en]; }
float (&Y(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_Y[en]; }
float (&Z(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_Z[en]; }

TEST_F(BodyEdit, VolumeOfTheNewAircraftsBodies)
{
  EXPECT_NEAR(BODY_volume(FUSELAGE, 20, 18), 19 * 12.246f, 0.01f);
  EXPECT_NEAR(BODY_volume(24, 12, 18), 134.70f, 0.01f);
}

// Showing the station editor, with the pointer away and no button, stores
// nothing: a new aircraft's bodies already keep the mirror and the limits
// the editor holds them to, to the last bit.
TEST_F(BodyEdit, AFrameWithoutInputLeavesANewAircraftsBodiesAsTheyAre)
{
  struct body {
    int en, sdim, rdim;
  };
  setup_base_acf();
  for (const body& b : {body{FUSELAGE, 20, 18}, body{24, 12, 18}, body{47, 12, 18}, body{55, 12, 18}, body{63, 8, 10}}) {
    const veh_struct& v = veh[0];
    float was[3][ACF_BODY_SECTS][ACF_BODY_POINTS];
    std::memcpy(was[0], v.body_X[b.en], sizeof was[0]);
    std::memcpy(was[1], v.body_Y[b.en], sizeof was[1]);
    std::memcpy(was[2], v.body_Z[b.en], sizeof was[2]);
    frame(b.en, b.sdim, b.rdim, 0, 0, 0, 0);
    for (int s = 0; s < b.sdim; s++)
      for (int r = 0; r < b.rdim; r++) {
        EXPECT_EQ(std::memcmp(&v.body_X[b.en][s][r], &was[0][s][r], sizeof(float)), 0)
            << "part " << b.en << " X " << s << " " << r << ": " << was[0][s][r] << " became " << v.body_X[b.en][s][r];
        EXPECT_EQ(std::memcmp(&v.body_Y[b.en][s][r], &was[1][s][r], sizeof(float)), 0)
            << "part " << b.en << " Y " << s << " " << r << ": " << was[1][s][r] << " became " << v.body_Y[b.en][s][r];
        EXPECT_EQ(v.body_Z[b.en][s][r], was[2][s][r]) << "part " << b.en << " Z " << s << " " << r;
      }
  }
}

TEST_F(BodyEdit, DraggingAPointOfTheNoseClosesItsHalfRing)
{
  UNDO_PurgeUndo();
  drag(FUSELAGE, 20, 18, 0, 0.0f, 2.0f, 1.0f, 0.5f);
  for (int r = 0; r < 18; r++) {
    EXPECT_NEAR(X(FUSELAGE)[0][r], 0.0f, 1e-6f) << r;
    EXPECT_NEAR(Y(FUSELAGE)[0][r], 0.5f, 1e-4f) << r;
  }
  ASSERT_EQ(UNDO_undo_stack().size(), 1u);
  EXPECT_EQ(UNDO_undo_stack().back().cmd, "Edit point.");
  EXPECT_FALSE(UNDO_in_progress());
}

TEST_F(BodyEdit, TheTopDraggedBelowTheBottomSwapsHeights)
{
  const float bottom = Y(FUSELAGE)[4][8];
  veh[0].body_r[FUSELAGE] = 3.0f;  // room below the bottom point
  drag(FUSELAGE, 20, 18, 4, 0.0f, 2.0f, 0.0f, -2.2f);  // column 4 shows station 4
  EXPECT_FLOAT_EQ(Y(FUSELAGE)[4][0], bottom);
  EXPECT_NEAR(Y(FUSELAGE)[4][8], -2.2f, 1e-4f);
  EXPECT_FLOAT_EQ(Y(FUSELAGE)[4][9], Y(FUSELAGE)[4][8]);  // the mirror follows
}

TEST_F(BodyEdit, ADoubleClickLocksTheNearestPointAndItsMirror)
{
  const float x = X(FUSELAGE)[6][3], y = Y(FUSELAGE)[6][3];
  frame(FUSELAGE, 20, 18, px(FUSELAGE, 6, x), py(FUSELAGE, y), 1, 1, 1);
  frame(FUSELAGE, 20, 18, px(FUSELAGE, 6, x), py(FUSELAGE, y), 0, 0, 0, 1);
  EXPECT_EQ(BODY_selected_point(6), 3);
  EXPECT_EQ(PLN_body_lock(FUSELAGE, 6, 3), 1);
  EXPECT_EQ(PLN_body_lock(FUSELAGE, 6, 14), 1);
  frame(FUSELAGE, 20, 18, px(FUSELAGE, 6, x), py(FUSELAGE, y), 1, 1, 1);
  EXPECT_EQ(PLN_body_lock(FUSELAGE, 6, 3), 0);
  EXPECT_EQ(PLN_body_lock(FUSELAGE, 6, 14), 0);
}

TEST_F(BodyEdit, TypedZMovesTheWholeStation)
{
  const float before[3] = {Z(FUSELAGE)[7][0], Z(FUSELAGE)[7][5], Z(FUSELAGE)[7][17]};
  const float o_z = Z(FUSELAGE)[7][0];
  Z(FUSELAGE)[7][0] += 1.0f;
  BODY_station_follow_z(FUSELAGE, 7, 18, o_z);
  EXPECT_FLOAT_EQ(Z(FUSELAGE)[7][0], before[0] + 1);
  EXPECT_FLOAT_EQ(Z(FUSELAGE)[7][5], before[1] + 1);
  EXPECT_FLOAT_EQ(Z(FUSELAGE)[7][17], before[2] + 1);
}

TEST_F(BodyEdit, CopiesOfStationsAndBodies)
{
  // Station 3 a distinct shape; station 5 takes it at its own mean Z.
  for (int r = 0; r < 18; r++) {
    X(FUSELAGE)[3][r] *= 0.5f;
    Z(FUSELAGE)[3][r] += 0.1f * r;
  }
  float z5 = 0, z3 = 0;
  for (int r = 0; r < 18; r++) z5 += Z(FUSELAGE)[5][r] / 18, z3 += Z(FUSELAGE)[3][r] / 18;
  copy_station(FUSELAGE, 3, 5, 18);
  for (int r = 0; r < 18; r++) {
    EXPECT_EQ(X(FUSELAGE)[5][r], X(FUSELAGE)[3][r]);
    EXPECT_NEAR(Z(FUSELAGE)[5][r], Z(FUSELAGE)[3][r] + z5 - z3, 1e-5f);
  }

  // The paste mark with a remembered station past the body's count does nothing.
  frame(61, 8, 10, BODY_column_x(10) + 15, BODY_Y_REF - 102, 1, 1);  // no column 10 in an 8-station body
  release(61, 8, 10);
  frame(FUSELAGE, 20, 18, BODY_column_x(10) + 15, BODY_Y_REF - 102, 1, 1);  // remembers station 10
  release(FUSELAGE, 20, 18);
  const float z61[2] = {Z(61)[0][0], Z(61)[7][0]};
  std::memcpy(X(62), X(61), sizeof X(61));
  pln_pending_calls.clear();
  frame(61, 8, 10, BODY_column_x(2) + 50, BODY_Y_REF - 102, 1, 1);
  release(61, 8, 10);
  EXPECT_EQ(pln_pending_calls, std::vector<std::string>{});
  EXPECT_EQ(Z(61)[0][0], z61[0]);
  EXPECT_EQ(Z(61)[7][0], z61[1]);

  // Part 47's body onto part 45: points and size limit, not its locks.
  veh[0].body_r[47] = 7.5f;
  for (int s = 0; s < 12; s++)
    for (int r = 0; r < 18; r++) X(47)[s][r] = 0.25f * s + 0.01f * r, Y(47)[s][r] = -0.5f, Z(47)[s][r] = 3.0f * s;
  PLN_body_lock(47, 2, 2) = 1;
  PLN_body_lock(45, 4, 4) = 1;
  copy_body(47, 45);
  EXPECT_EQ(veh[0].body_r[45], 7.5f);
  EXPECT_EQ(std::memcmp(X(45), X(47), sizeof X(45)), 0);
  EXPECT_EQ(std::memcmp(Z(45), Z(47), sizeof Z(45)), 0);
  EXPECT_EQ(PLN_body_lock(45, 2, 2), 0);
  EXPECT_EQ(PLN_body_lock(45, 4, 4), 1);
}

TEST_F(BodyEdit, ScrollingAndColumns)
{
  mnw.mouse_clicked = 1;
  for (int i = 0; i < 12; i++) frame(FUSELAGE, 20, 18, mnw.win_dx - 28, BODY_Y_REF, 1, 1);
  EXPECT_EQ(BODY_first_station(), 8);
  release(FUSELAGE, 20, 18);
  // Column 11 now shows station 19, the tail: dragging there closes it.
  drag(FUSELAGE, 20, 18, 11, 0.0f, 2.0f, 0.5f, 0.25f);
  EXPECT_NEAR(Y(FUSELAGE)[19][4], 0.25f, 1e-4f);
  for (int i = 0; i < 12; i++) frame(FUSELAGE, 20, 18, 28, BODY_Y_REF, 1, 1);
  EXPECT_EQ(BODY_first_station(), 0);
  release(FUSELAGE, 20, 18);
  // Another body holds the first station at 0.
  frame(FUSELAGE, 20, 18, mnw.win_dx - 28, BODY_Y_REF, 1, 1);
  release(FUSELAGE, 20, 18);
  EXPECT_EQ(BODY_first_station(), 1);
  frame(61, 8, 10, mnw.win_dx - 28, BODY_Y_REF, 1, 1);
  EXPECT_EQ(BODY_first_station(), 0);
  release(61, 8, 10);
  // Column 9 of an eight-station body takes nothing.
  const float y = Y(61)[7][0];
  pln_pending_calls.clear();
  drag(61, 8, 10, 9, 0.0f, 1.0f, 0.3f, 0.3f);
  EXPECT_EQ(pln_pending_calls, std::vector<std::string>{});
  EXPECT_EQ(Y(61)[7][0], y);
}

TEST_F(BodyEdit, PointsStayWithinTheLimit)
{
  const float lim = veh[0].body_r[FUSELAGE];
  drag(FUSELAGE, 20, 18, 5, 2.0f, 0.0f, 50.0f, 50.0f);
  for (int s = 0; s < 20; s++)
    for (int r = 0; r < 18; r++) {
      if (r < 9) EXPECT_TRUE(X(FUSELAGE)[s][r] >= 0 && X(FUSELAGE)[s][r] <= lim) << s << " " << r;
      else EXPECT_TRUE(X(FUSELAGE)[s][r] <= 0 && X(FUSELAGE)[s][r] >= -lim) << s << " " << r;
      EXPECT_LE(std::fabs(Y(FUSELAGE)[s][r]), lim);
    }
}

// A size limit of 0 still gives the boxes a finite scale, and a drag stores
// only finite values.
TEST_F(BodyEdit, ZeroLimitKeepsEverythingFinite)
{
  veh[0].body_r[46] = 0.0f;
  EXPECT_EQ(BODY_station_scale(46), BODY_BOX_DXY);
  drag(46, 12, 18, 3, 0.0f, 0.0f, 0.4f, 0.4f);
  for (int s = 0; s < 12; s++)
    for (int r = 0; r < 18; r++) {
      EXPECT_TRUE(std::isfinite(X(46)[s][r]) && std::isfinite(Y(46)[s][r]));
      EXPECT_EQ(X(46)[s][r], 0.0f);
    }
}

// Every language's text file of the build's install folder holds the body
// windows' texts.
TEST(BodyTexts, EveryLanguageHoldsThem)
{
  std::vector<int> wanted = {120, 121, 123, 124, 125, 310, 311, 312, 313, 333, 334, 356, 357, 360, 361, 363, 466};
  for (int n = 300; n <= 308; n++) wanted.push_back(n);
  for (int n = 412; n <= 417; n++) wanted.push_back(n);
  for (int n = 532; n <= 535; n++) wanted.push_back(n);
  for (const char* lang : {"english", "french", "german", "italian", "spanish", "korean", "portugese"}) {
    std::ifstream in(std::string(ZN_TEST_INSTALL_DIR) + "/Resources/text/" + lang + "/Craftwright.txt");
    ASSERT_TRUE(in) << lang;
    std::set<int> have;
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      int n = -1;
      std::string text;
      if (words >> n >> text) have.insert(n);
    }
    for (int n : wanted) EXPECT_TRUE(have.count(n)) << lang << " text " << n;
  }
}

}  // namespace
