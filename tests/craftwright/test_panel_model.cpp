// The panel editor's model without a window: the view's conversions, zoom and
// constraint, the slot operations, the snapping search, and undo by
// snapshots with its hooks.
#include <cmath>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_DRPLANE_texset.h"
#include "IO_UTILS.h"
#include "Hl_MNW.h"
#include "PLN_FILE.h"
#include "PLN_MENU.h"
#include "PLN_NEW.h"
#include "PLN_PANEL.h"
#include "PLN_STG.h"
#include "panel_fixture.h"
#include "program_install.h"

namespace {

using PanelModel = PanelTest;

// ---------------------------------------------------------------- view and slots

TEST_F(PanelModel, ConversionsAreInversesOverZoomScrollAndScreen)
{
  const float zooms[] = {1, 2, 3.5f, 8};
  const float scrolls[][2] = {{0, 0}, {37.5f, -120}, {-300, 410.25f}};
  const float screens[][4] = {{0, 0, 1024, 768}, {10, 20, 1300, 900}};
  const float points[][2] = {{0, 0}, {123.4f, 567.8f}, {1023, -40.5f}};
  for (float z : zooms)
    for (const auto& s : scrolls)
      for (const auto& r : screens)
        for (const auto& p : points) {
          // The view's globals are set directly, without do_panel_constrain, so the round trip is
          // also tried at scrolls the constraint would change.
          panel_scroll_zoom = z, panel_scroll_dx = s[0], panel_scroll_dy = s[1];
          screen_l = r[0], screen_b = r[1], screen_r = r[2], screen_t = r[3];
          SCOPED_TRACE(testing::Message() << "zoom " << z << " scroll " << s[0] << "," << s[1] << " screen " << r[0]);
          EXPECT_NEAR(SCREEN_TO_PANEL_X(PANEL_TO_SCREEN_X(p[0])), p[0], 1e-4f);
          EXPECT_NEAR(SCREEN_TO_PANEL_Y(PANEL_TO_SCREEN_Y(p[1])), p[1], 1e-4f);
        }
}

TEST_F(PanelModel, ZoomKeepsThePointUnderTheMouseWithinItsLimits)
{
  panel_picture(2048, 2048);  // room to scroll both ways
  panel_scroll_dx = 300, panel_scroll_dy = 500;
  const float mx = 400, my = 300;
  // The panel point under the mouse has to be taken before the zoom, because do_panel_zoom changes
  // both the zoom and the scroll that this conversion reads.
  const float px = SCREEN_TO_PANEL_X(mx), py = SCREEN_TO_PANEL_Y(my);
  do_panel_zoom(1, 2, 8, mx, my);
  EXPECT_EQ(panel_scroll_zoom, 2.0f);
  EXPECT_NEAR(SCREEN_TO_PANEL_X(mx), px, 1e-3f);
  EXPECT_NEAR(SCREEN_TO_PANEL_Y(my), py, 1e-3f);

  // At the limits the zoom stays, but the scroll is still constrained.
  const struct {
    // The two products fall outside the range 1 to 8 passed to do_panel_zoom: 1 * 0.5 = 0.5 and 8
    // * 2 = 16. The zoom is expected to stay put, not to move part of the way.
    float zoom, factor, dx;
  } limits[] = {{1, 0.5f, -500}, {8, 2, -5000}};
  for (const auto& c : limits) {
    panel_scroll_zoom = c.zoom, panel_scroll_dx = c.dx, panel_scroll_dy = 0;
    do_panel_zoom(1, c.factor, 8, 512, 384);
    EXPECT_EQ(panel_scroll_zoom, c.zoom);
    EXPECT_EQ(PANEL_TO_SCREEN_X(0), 0.0f) << "the panel's left edge comes back to the screen's";
  }
}

TEST_F(PanelModel, ConstraintAndTallPanels)
{
  // A window wider than the panel: its left edge stays at the screen's left.
  screen_r = 1300;
  panel_scroll_dx = -100;
  do_panel_constrain();
  EXPECT_EQ(PANEL_TO_SCREEN_X(0), 0.0f);
  // The panel is not stretched to the wider window: unit 1024 still lands on pixel 1024, and the
  // remaining 276 pixels lie to its right.
  EXPECT_EQ(PANEL_TO_SCREEN_X(1024), 1024.0f);

  // A picture 1024 high: stored height 0 is drawn 256 units up.
  screen_r = 1024;
  panel_picture(1024, 1024);
  // The lift is the picture's height beyond the normal 768: 1024 - 768 = 256.
  EXPECT_EQ(BIG_PANEL_CHANGE(), 256.0f);
  place(3, 7, 500, 0);
  int x1, y1, x2, y2;
  ASSERT_EQ(calc_instrument_position(3, &x1, &y1, &x2, &y2), 1);
  // The middle is compared because an instrument's stored position is its centre: stored height 0
  // plus the lift of 256.
  EXPECT_EQ((y1 + y2) / 2, 256);

  // Corners are made whole toward zero: -10.7 becomes -10.
  panel_picture(768, 1024);
  // With artwork 40 wide the left edge is 9.3 - 20 = -10.7, where rounding down would give -11.
  // The right edge is expected at -10 + 40 = 30, not at 29.3 cut to 29, so the width stays whole.
  place(4, 7, 9.3f, 100);
  ASSERT_EQ(calc_instrument_position(4, &x1, &y1, &x2, &y2), 1);
  EXPECT_EQ(x1, -10);
  EXPECT_EQ(x2, 30);
  EXPECT_EQ(calc_instrument_position(5, &x1, &y1, &x2, &y2), 0) << "an empty slot";
}

// The editor's start-up settings and the image loader itself (decoding only,
// no window): the airliner's 1024-high panel picture keeps its size, so its
// top 768 units span stored heights 0 to 768 as the simulator's panel puts
// them.
TEST_F(PanelModel, TheCockpitTypesPanelPictureLoadsAtItsOwnSize)
{
  start_records_in((install_dir() / "").string());
  EXPECT_EQ(mnw.tex_res, 5);
  geo_set_image_loader([](int, int index, int filter, const std::string& path) {
    return OGL_texbmp(BMP_LOAD_KEEP, index, filter, path);
  });
  // This clears the whole record, so the cockpit type must be set after it.
  zero_record(veh[0]);
  veh[0].cockpit_type = 1;  // the airliner's
  // The sizes start at zero so that the 1024 checked below can only come from the load, not from a
  // size an earlier picture left behind.
  ren.tex_dx_vis[PNL_PANEL_TEX] = ren.tex_dy_vis[PNL_PANEL_TEX] = 0;
  setup_base_panel();
  EXPECT_EQ(ren.tex_dx_vis[PNL_PANEL_TEX], 1024.0f);
  EXPECT_EQ(ren.tex_dy_vis[PNL_PANEL_TEX], 1024.0f);
  EXPECT_EQ(BIG_PANEL_CHANGE(), 256.0f);
}

TEST_F(PanelModel, AllocateTakesTheLowestEmptySlotAndKeepsItsStaleValues)
{
  // Slot 0 counts as empty because its type is -1, whatever its other fields hold. Allocation
  // writes the type alone, so a caller that wants a fresh position or size must set them itself.
  place(0, -1, 77, 88, 2.5f);
  place(2, 5, 100, 100);
  EXPECT_EQ(allocate_instrument(9), 0);
  EXPECT_EQ(veh[0].ins_type[0], 9);
  EXPECT_EQ(veh[0].ins_x[0], 77.0f);
  EXPECT_EQ(veh[0].ins_size[0], 2.5f);
  // Slots 0 and 2 are taken, which leaves 298 of the 300.
  EXPECT_EQ(count_free_slots(), 298);
  for (int i = 0; i < PNL_SLOTS; ++i) veh[0].ins_type[i] = 1;
  EXPECT_EQ(allocate_instrument(9), -1);
  EXPECT_EQ(count_free_slots(), 0);
}

TEST_F(PanelModel, OrderMovesOnlyASingleSelectionInsideTheSlots)
{
  const struct {
    const char* what;
    std::set<int> sel;
    int move;
    std::set<int> sel_after;
    int moved_to;  // slot that holds slot 5's or the selected instrument afterwards; -1 none moved
  } cases[] = {
      {"below slot 0", {0}, -1, {0}, -1},
      {"past slot 299", {299}, 1, {299}, -1},
      {"two selected", {5, 7}, 1, {5, 7}, -1},
      {"into an empty slot", {5}, 1, {6}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < PNL_SLOTS; ++i) place(i, -1, 0, 0);
    // Type and position both encode the starting slot, so an instrument can be recognised after a
    // move: the one from slot 5 has type 25 and x 50.
    for (int s : c.sel) place(s, 20 + s, 10.0f * s, 5);
    glo_ins_sel = c.sel;
    UNDO_PurgeUndo();
    move_inst_order(c.move);
    EXPECT_EQ(glo_ins_sel, c.sel_after);
    if (c.moved_to == -1) {
      // A refused move must not leave an undo step, or the next undo would appear to do nothing.
      EXPECT_TRUE(UNDO_undo_stack().empty());
      for (int s : c.sel) EXPECT_EQ(veh[0].ins_type[s], 20 + s);
    } else {
      // The neighbours trade places: slot 5 takes over the emptiness of slot 6, and the selection
      // follows the instrument.
      EXPECT_EQ(veh[0].ins_type[5], -1);
      EXPECT_EQ(veh[0].ins_type[6], 25);
      EXPECT_EQ(veh[0].ins_x[6], 50.0f);
      ASSERT_EQ(UNDO_undo_stack().size(), 1u);
      EXPECT_EQ(UNDO_undo_stack().back().cmd, "Change instrument order.");
    }
  }
}

// ---------------------------------------------------------------- snapping

struct snap_case {
  const char* what;
  std::vector<std::vector<float>> others;   // rectangles indexed, in slot order (l, b, r, t)
  std::vector<std::vector<float>> dragged;  // rectangles aligned, in slot order
  float dx;
  // Kind 1 is a left edge, 2 a centre and 3 a right edge. A rectangle from 100 to 140 offers
  // targets at 100, 120 and 140.
  std::vector<std::pair<float, int>> x_guides;  // (pos, kind)
};

TEST_F(PanelModel, SnappingReachTiesAndOffsets)
{
  // The reach is lopsided: an offset of -5 still snaps, +5 does not. In the third case the dragged
  // centre is at 101 and the line at 100 stays an edge, which a centre does not match; had the
  // second rectangle's centre taken that line over, dx would be -1. In the fourth the centre (90 +
  // 110.7) / 2 = 100.35 becomes 100, while the line keeps its 100.5, so dx is 0.5.
  const snap_case cases[] = {
      {"a line 5 left of the target is within reach", {{95, 500, 135, 540}}, {{100, 0, 300, 40}}, -5, {{95, 1}}},
      {"a line 5 right of it is not", {{105, 500, 145, 540}}, {{100, 0, 300, 40}}, 0, {}},
      {"a centre on an edge's coordinate is not indexed", {{100, 0, 140, 40}, {60, 100, 140, 140}},
       {{81, 300, 121, 340}}, 0, {}},
      {"targets are whole, keys are not", {{80, 500, 121, 540}}, {{90, 300, 110.7f, 340}}, 0.5f, {{100.5f, 2}}},
      {"the nearer of two selected instruments' matches wins",
       {{103, 500, 113, 510}, {204, 600, 214, 610}},
       {{100, 0, 140, 40}, {200, 100, 240, 140}},
       3,
       {{103, 1}}},
      {"three lines 2 away: the left edge sets the offset, all are listed",
       {{102, 500, 112, 510}, {117, 600, 127, 610}, {132, 700, 142, 710}},
       {{100, 0, 140, 40}},
       2,
       {{102, 1}, {122, 2}, {142, 3}}},
  };
  for (const snap_case& c : cases) {
    SCOPED_TRACE(c.what);
    LOCK_clear();
    for (const auto& r : c.others) LOCK_add(r[0], r[1], r[2], r[3]);
    // The best distances start beyond any real match and are carried through all the LOCK_align
    // calls of a case. That is how a match 3 away for one rectangle beats one 4 away for another
    // and drops its guide.
    float dx = 0, dy = 0, best_h = 9999, best_v = 9999;
    std::vector<pnl_lockresult> xs, ys;
    for (const auto& r : c.dragged) LOCK_align(r[0], r[1], r[2], r[3], &dx, &dy, &xs, &ys, &best_h, &best_v);
    EXPECT_FLOAT_EQ(dx, c.dx);
    std::vector<std::pair<float, int>> got;
    for (const pnl_lockresult& g : xs) got.emplace_back(g.pos, g.type);
    EXPECT_EQ(got, c.x_guides);
    // The rectangles are kept far apart in height, so no horizontal line comes within reach.
    EXPECT_TRUE(ys.empty());
  }
}

TEST_F(PanelModel, TheFirstLineAtACoordinateKeepsIt)
{
  LOCK_clear();
  LOCK_add(100, 0, 140, 40);
  LOCK_add(100, 200, 160, 260);
  ASSERT_EQ(gLockH.count(100), 1u);
  // The entry holds the vertical extent of the rectangle that came first, 0 to 40; the second
  // rectangle's 200 to 260 neither replaces nor widens it.
  EXPECT_EQ(gLockH.at(100).first, std::make_pair(0.0f, 40.0f));
  EXPECT_EQ(gLockH.at(100).second, 1);
  LOCK_add(60, 300, 140, 340);  // its centre falls on the edge at 100
  EXPECT_EQ(gLockH.at(100).second, 1);
  // A centre does not pair with an edge, but a left edge pairs with a right one, which lets
  // instruments be butted together.
  EXPECT_EQ(LOCK_match(2, 1), 0);
  EXPECT_EQ(LOCK_match(1, 3), 1);
}

// ---------------------------------------------------------------- undo

void edit_x(const char* name, float x)
{
  // The constructor opens the command on the state before the edit, so it has to come before the
  // assignment. Without the Commit the destructor would put the old value back.
  UNDO_Command cmd(name);
  veh[0].ins_x[0] = x;
  cmd.Commit();
}

TEST_F(PanelModel, UndoKeepsFortyStepsAndRedoFollowsIt)
{
  place(0, 3, 0, 10);
  for (int k = 1; k <= 41; ++k) edit_x("Nudge instruments.", static_cast<float>(k));
  EXPECT_EQ(UNDO_undo_stack().size(), 40u);
  // Five more undos than there are steps: those that find the stack empty must change nothing. The
  // first command's snapshot, with x at 0, was pushed out by the 41st, so the walk back ends at 1.
  for (int k = 0; k < 45; ++k) UNDO_Undo();
  EXPECT_EQ(veh[0].ins_x[0], 1.0f) << "the state before the first command is gone";
  EXPECT_EQ(UNDO_redo_stack().size(), 40u);

  // Undo then redo returns to the state, the name travelling with it.
  UNDO_PurgeUndo();
  glo_ins_sel = {0};
  edit_x("Total Selection", 5);
  // Cleared after the commit, so the two states differ in selection: the undo brings back {0}, and
  // the redo brings back the empty set that was current when the undo ran.
  glo_ins_sel.clear();
  UNDO_Undo();
  EXPECT_EQ(veh[0].ins_x[0], 1.0f);
  EXPECT_EQ(glo_ins_sel, std::set<int>{0}) << "the selection is part of the snapshot";
  ASSERT_EQ(UNDO_redo_stack().size(), 1u);
  EXPECT_EQ(UNDO_redo_stack().back().cmd, "Total Selection");
  UNDO_Redo();
  EXPECT_EQ(veh[0].ins_x[0], 5.0f);
  EXPECT_TRUE(glo_ins_sel.empty());
  ASSERT_EQ(UNDO_undo_stack().size(), 1u);
  EXPECT_EQ(UNDO_undo_stack().back().cmd, "Total Selection");

  // Undo, undo and a new command leave nothing to redo.
  edit_x("Select", 6);
  UNDO_Undo();
  UNDO_Undo();
  edit_x("Deselect", 7);
  EXPECT_TRUE(UNDO_redo_stack().empty());
  // With the redo stack emptied by the new command, a redo must be a harmless no-op.
  UNDO_Redo();
  EXPECT_EQ(veh[0].ins_x[0], 7.0f);
}

TEST_F(PanelModel, AScopedCommandLeftWithoutCommitRollsBack)
{
  place(0, 3, 10, 10);
  // A committed step first, so the rollback can be seen to return to 20 and to leave this step on
  // the stack.
  edit_x("Select", 20);
  {
    UNDO_Command cmd("Nudge instruments.");
    veh[0].ins_x[0] = 99;
    veh[0].ins_type[1] = 4;
    glo_ins_sel = {1};
  }
  EXPECT_EQ(veh[0].ins_x[0], 20.0f);
  EXPECT_EQ(veh[0].ins_type[1], -1);
  EXPECT_TRUE(glo_ins_sel.empty());
  EXPECT_EQ(UNDO_undo_stack().size(), 1u);
  EXPECT_FALSE(UNDO_in_progress());
}

TEST_F(PanelModel, ASnapshotThatDoesNotFitEndsTheProgram)
{
  const char* const names[] = {"ins_type", "ins_size", "ins_x   ", "ins_y   "};
  for (int which = 0; which < 4; ++which) {
    // Each pass takes a fresh snapshot, so exactly one array is an entry short of the 300 slots
    // and the alert must name that one.
    xundo_t u;
    APPLICATION_saveundo(&u);
    // Entry 0 is null because ins_type is shortened by its own branch below.
    std::vector<float>* floats[] = {nullptr, &u.ins_size, &u.ins_x, &u.ins_y};
    if (which == 0) u.ins_type.resize(299);
    else floats[which]->resize(299);
    alerts.clear();
    EXPECT_THROW(APPLICATION_restoreundo(&u), XException);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    const ALERT_record& a = alerts.alerts().back();
    EXPECT_EQ(a.type, ALERT_FATAL);
    EXPECT_EQ(a.lines[0], "Internal undo problem in CW");
    EXPECT_EQ(a.lines[1], "Expected last cmd to be a panel command, but it is not.");
    EXPECT_EQ(a.lines[2], names[which]);
    EXPECT_EQ(a.lines[3], "");
    EXPECT_EQ(a.file, "pln_panel");
  }
}

TEST_F(PanelModel, BodyWindowsSnapshotTheirBody)
{
  const struct {
    // A part of -1 with zero stations and points means that the window, or its current tab, edits
    // no body; window 908 does so on tab 3 but not on tab 2.
    int win, tab, part, stations, points;
  } cases[] = {{611, 0, 44, 20, 18}, {612, 2, 47, 12, 18}, {613, 1, 54, 12, 18}, {614, 3, 64, 8, 10},
               {908, 3, 24, 12, 18}, {908, 2, -1, 0, 0}, {600, 0, -1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.win);
    mnw.top_win = c.win;
    // All the windows' tabs are set alike, so a case need not say which of them its window reads.
    pln_stg.bodyW_tab = pln_stg.naceW_tab = pln_stg.fairW_tab = pln_stg.wbldW_tab = c.tab;
    int s = 0, r = 0;
    EXPECT_EQ(get_edit_body(&s, &r), c.part);
    EXPECT_EQ(s, c.stations);
    EXPECT_EQ(r, c.points);
    if (c.part < 0) continue;
    // The last point of the last station is used, since a snapshot cut short in either dimension
    // would miss it.
    const float before = veh[0].body_Y[c.part][c.stations - 1][c.points - 1];
    {
      UNDO_Command cmd("Edit Y");
      veh[0].body_Y[c.part][c.stations - 1][c.points - 1] = before + 3;
      veh[0].ins_x[0] = 55;  // not covered in a body window
      cmd.Commit();
    }
    UNDO_Undo();
    EXPECT_EQ(veh[0].body_Y[c.part][c.stations - 1][c.points - 1], before);
    EXPECT_EQ(veh[0].ins_x[0], 55.0f);
    UNDO_PurgeUndo();
  }
}

// New and a successful Open leave nothing of the previous aircraft to undo.
TEST_F(PanelModel, NewAndOpenPurgeTheStacks)
{
  // Static, so that the lambda below can use it without a capture; it is assigned separately
  // because the folder differs from run to run.
  static std::string g_path;
  g_path = dir.folder() + "Panel.acf";
  pln_file_svc.dialog_opensave = [](int, int, std::string* file, std::string* p) {
    *file = "Panel.acf";
    *p = g_path;
    return 1;
  };
  APPLICATION_handlemenu(303);  // Save As, so that there is a file to open
  ASSERT_EQ(pln_stg.acf_mod, 0);
  place(0, 3, 10, 10);
  edit_x("Select", 20);
  UNDO_Undo();
  edit_x("Select", 21);
  // Open is tried with a step waiting on the undo stack.
  ASSERT_FALSE(UNDO_undo_stack().empty());
  APPLICATION_handlemenu(301);
  EXPECT_TRUE(UNDO_undo_stack().empty());
  EXPECT_TRUE(UNDO_redo_stack().empty());

  edit_x("Select", 22);
  UNDO_Undo();
  edit_x("Select", 23);
  // Ending on an undo leaves the last edit on the redo stack, so New is tried with something to
  // redo.
  UNDO_Undo();
  APPLICATION_handlemenu(300);
  EXPECT_TRUE(UNDO_undo_stack().empty());
  EXPECT_TRUE(UNDO_redo_stack().empty());
  PLN_file_default_services();
}

}  // namespace
