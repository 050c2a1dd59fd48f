// The panel editor as the user drives it: mouse gestures typed through an
// event script into the frame's window procedure, each frame running the
// editor's own update, and the window's keys through the editor's key hook.
#include <filesystem>
#include <set>
#include <string>

#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_BTN_undo.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "PLN_PANEL.h"
#include "PLN_STG.h"
#include "panel_fixture.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_window.h"
#include "HL_BITMAP.h"

namespace fs = std::filesystem;

namespace {

constexpr int VK_SHIFT = 16, VK_ALT = 18, VK_CAPS = 20;

class PanelWindow : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    ASSERT_TRUE(TEST_open_window(1024, 768));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    // No artwork is loaded: what is drawn is not looked at here.
    g_OGL_inited = 1;
    have_done_first_update = 1;
    MACIBM_design_frame();
    PLAT_clear_messages();
    MACIBM_loop_reset();
    PLAT_register_class(IBM_handlewin);
    mnw.top_win = 602;
    mnw.win_x = mnw.win_y = 0;
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    mnw.mouse_wheel = 0;
    mnw.prd_FM = 0.02f;
    // The tool box open at its start-up place: its preview spans
    // x 482..522, y 497..537 for 40-pixel artwork.
    pln_stg.show_editor = 1;
    pln_stg.show_panel = 1;
    pln_stg.interface_x = 512;
    pln_stg.interface_y = 384;
    run("0 move 0 0\n0 lup\n");  // no drag left over from an earlier test
  }
  void TearDown() override
  {
    PLAT_clear_messages();
    g_OGL_inited = 0;
    PLAT_release_window();
    num_texes = 1;
    for (int& t : o_tex) t = -1;
    PanelTest::TearDown();
  }
  // Runs the script's frames: the frame's input, then the editor's update.
  void run(const std::string& script, int frames = 0)
  {
    PLAT_clear_messages();  // the script's frames count from here
    std::string err;
    ASSERT_EQ(PLAT_load_event_script(dir.write("script.txt", script), &err), 1) << err;
    int last = 0;
    for (size_t at = 0; at < script.size();) {
      last = std::max(last, std::atoi(script.c_str() + at));
      at = script.find('\n', at);
      if (at != std::string::npos) ++at;
    }
    for (int f = 0; f <= last + 1 + frames; ++f) {
      mnw.mouse_clicked = 0;
      mnw.mouse_lifted = 0;
      MACIBM_pump_messages();
      MACIBM_mouse_state();
      APPLICATION_update();
    }
  }
};

// Script lines: "frame move x y" with y upward from the window's bottom, as
// the editor measures it.
std::string move(int frame, float x, float y)
{
  return std::to_string(frame) + " move " + std::to_string(static_cast<int>(x)) + " " +
         std::to_string(static_cast<int>(768 - y)) + "\n";
}
std::string down(int frame) { return std::to_string(frame) + " ldown\n"; }
std::string up(int frame) { return std::to_string(frame) + " lup\n"; }
std::string key_down(int frame, int vk) { return std::to_string(frame) + " keydown " + std::to_string(vk) + "\n"; }
std::string key_up(int frame, int vk) { return std::to_string(frame) + " keyup " + std::to_string(vk) + "\n"; }
std::string drag(float x1, float y1, float x2, float y2)
{
  return move(0, x1, y1) + down(1) + move(2, (x1 + x2) / 2, (y1 + y2) / 2) + move(3, x2, y2) + up(4);
}

// The menu command opens the window, and the frame's update runs its frame.
TEST_F(PanelWindow, TheMenuOpensTheEditorAndTheFrameRunsIt)
{
  mnw.top_win = 0;
  APPLICATION_handlemenu(602);
  ASSERT_EQ(mnw.top_win, 602);
  EXPECT_EQ(mnw.win_x, 0.0f);
  EXPECT_EQ(mnw.win_y, 0.0f);
  mnw.x_res_now = 1100;
  mnw.mouse_wheel = 1;
  mnw.mx = 512, mnw.my = 384;
  APPLICATION_update();
  EXPECT_EQ(screen_r, 1100.0f);
  EXPECT_EQ(panel_scroll_zoom, 2.0f) << "the wheel zooms in";
  EXPECT_EQ(mnw.mouse_wheel, 0);
}

TEST_F(PanelWindow, CreateFromThePreview)
{
  run(move(0, 500, 510) + down(1) + move(2, 400, 450) + move(3, 300, 300) + up(4));
  EXPECT_EQ(veh[0].ins_type[0], 0);
  EXPECT_EQ(veh[0].ins_x[0], 300.0f);
  EXPECT_EQ(veh[0].ins_y[0], 300.0f);
  EXPECT_EQ(veh[0].ins_size[0], 1.0f);
  EXPECT_EQ(glo_ins_sel, std::set<int>{0});
  ASSERT_EQ(UNDO_undo_stack().size(), 1u);
  EXPECT_EQ(UNDO_undo_stack().back().cmd, "Create instrument.");
  run("0 keydown 90\n0 keyup 90\n");
  EXPECT_EQ(veh[0].ins_type[0], -1) << "z removes it";

  for (int i = 0; i < PNL_SLOTS; ++i) place(i, 3, 900, 700);
  alerts.clear();
  run(move(0, 500, 510) + down(1) + up(2));
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "You have too many instruments on this panel to create a new one.");
  EXPECT_EQ(alerts.alerts()[0].lines[1], "Delete an instrument before creating new ones.");
  EXPECT_EQ(count_free_slots(), 0);
}

TEST_F(PanelWindow, ClickSnapsOnTheNextFrameUnlessCapsLock)
{
  // Instrument 1's left edge (123) lies 3 pixels right of instrument 0's right (120).
  const struct {
    const char* what;
    std::string keys;
    float x_after;
    size_t guides;
  } cases[] = {{"snapping", "", 140, 1}, {"Caps Lock on", key_down(0, VK_CAPS), 143, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    place(0, 3, 100, 100);
    place(1, 3, 143, 300);
    glo_ins_sel.clear();
    run(c.keys + move(0, 143, 300) + down(1));
    EXPECT_EQ(veh[0].ins_x[1], c.x_after);
    EXPECT_EQ(PANEL_x_aligns().size(), c.guides);
    run(up(0) + key_up(0, VK_CAPS));
    EXPECT_EQ(veh[0].ins_type[1], 3);
  }
}

TEST_F(PanelWindow, ASnappedEdgeLandsOnItsLineAtAnyZoom)
{
  for (float zoom : {1.0f, 2.0f, 4.0f}) {
    SCOPED_TRACE(zoom);
    panel_scroll_zoom = zoom;
    panel_scroll_dx = panel_scroll_dy = 0;
    do_panel_constrain();
    place(0, 3, 480, 300);
    place(1, 3, 540, 300);
    glo_ins_sel.clear();
    int l0, b0, r0, t0;
    ASSERT_EQ(calc_instrument_position(0, &l0, &b0, &r0, &t0), 1);
    int l1, b1, r1, t1;
    ASSERT_EQ(calc_instrument_position(1, &l1, &b1, &r1, &t1), 1);
    // Grab instrument 1 and bring its left edge 4 pixels right of 0's right
    // edge: a whole panel unit even at zoom 4.
    const float gx = (l1 + r1) / 2.0f, gy = (b1 + t1) / 2.0f + 1;
    const float to_x = gx - (l1 - r0) + 4;
    run(move(0, gx, gy) + down(1) + move(2, to_x, gy) + move(3, to_x, gy));
    ASSERT_EQ(calc_instrument_position(1, &l1, &b1, &r1, &t1), 1);
    EXPECT_EQ(l1, r0);
    run(up(0));
  }
}

TEST_F(PanelWindow, ShiftLocksTheAxis)
{
  place(0, 3, 300, 200);
  run(move(0, 300, 200) + key_down(0, VK_SHIFT) + down(1) + move(2, 315, 215) + move(3, 330, 230) + up(4) +
      key_up(5, VK_SHIFT));
  EXPECT_EQ(veh[0].ins_x[0], 300.0f);
  EXPECT_EQ(veh[0].ins_y[0], 230.0f);
  // The tool box shields the panel under it: no pick, no marquee.
  place(1, 3, 600, 400);
  glo_ins_sel.clear();
  run(drag(600, 400, 650, 450));
  EXPECT_EQ(veh[0].ins_x[1], 600.0f);
  EXPECT_TRUE(glo_ins_sel.empty());
}

TEST_F(PanelWindow, SelectionGestures)
{
  place(2, 3, 200, 200);
  place(5, 3, 400, 200);
  place(8, 3, 600, 200);

  // A press on one member of a selection drags the whole selection.
  glo_ins_sel = {2, 5};
  run(drag(400, 200, 450, 250));
  EXPECT_EQ(veh[0].ins_x[2], 250.0f);
  EXPECT_EQ(veh[0].ins_x[5], 450.0f);
  EXPECT_EQ(veh[0].ins_x[8], 600.0f);
  EXPECT_EQ(UNDO_undo_stack().back().cmd, "Select");

  // A Shift-press on a selected instrument deselects it without a drag.
  run(key_down(0, VK_SHIFT) + drag(450, 250, 500, 300) + key_up(5, VK_SHIFT));
  EXPECT_EQ(glo_ins_sel, std::set<int>{2});
  EXPECT_EQ(veh[0].ins_x[5], 450.0f);
  EXPECT_EQ(UNDO_undo_stack().back().cmd, "Deselect");

  // A marquee without Shift starts from an empty selection; with Shift it
  // toggles what it covers.
  run(drag(550, 100, 700, 300));
  EXPECT_EQ(glo_ins_sel, std::set<int>{8});
  EXPECT_EQ(UNDO_undo_stack().back().cmd, "Marquee Select");
  run(key_down(0, VK_SHIFT) + drag(430, 100, 650, 300) + key_up(5, VK_SHIFT));
  EXPECT_EQ(glo_ins_sel, std::set<int>{5});
}

TEST_F(PanelWindow, AltDragDuplicatesWhenThereIsRoom)
{
  const struct {
    const char* what;
    int free_slots;
    size_t alerts;
    std::set<int> dragged;
  } cases[] = {{"two free slots for three", 2, 1, {0, 1, 2}}, {"room for the copies", 297, 0, {3, 4, 5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < PNL_SLOTS; ++i) place(i, i < PNL_SLOTS - c.free_slots ? 9 : -1, 900, 700);
    place(0, 3, 200, 200);
    place(1, 4, 300, 200);
    place(2, 5, 400, 200);
    glo_ins_sel = {0, 1, 2};
    alerts.clear();
    run(key_down(0, VK_ALT) + drag(300, 200, 300, 300) + key_up(5, VK_ALT));
    EXPECT_EQ(alerts.alerts().size(), c.alerts);
    EXPECT_EQ(glo_ins_sel, c.dragged);
    for (int i : c.dragged) EXPECT_EQ(veh[0].ins_y[i], 300.0f);
    if (c.alerts == 0) {
      EXPECT_EQ(veh[0].ins_type[4], 4);
      EXPECT_EQ(veh[0].ins_y[1], 200.0f) << "the originals stay";
    }
    UNDO_PurgeUndo();
  }
}

// Only what the user dragged off the panel is deleted; an instrument typed
// outside it stays.
TEST_F(PanelWindow, ADropOffThePanelDeletesOnlyTheDragged)
{
  place(0, 3, 200, 200);
  place(1, 3, 1100, 200);
  place(2, 3, 500, -20);
  run(drag(200, 200, 0, 200));
  EXPECT_EQ(veh[0].ins_type[0], -1);
  EXPECT_EQ(veh[0].ins_type[1], 3);
  EXPECT_EQ(veh[0].ins_type[2], 3);
  EXPECT_TRUE(glo_ins_sel.empty());
  run("0 keydown 90\n0 keyup 90\n");
  EXPECT_EQ(veh[0].ins_type[0], 3) << "the drop is one undo step with the drag";
}

TEST_F(PanelWindow, TheHeadUpHorizonGoesBackToItsCentre)
{
  veh[0].HUD_ctr_x = 1500;
  veh[0].HUD_ctr_y[0] = 900;
  place(0, 554, 600, 400);
  run("", 1);
  EXPECT_EQ(veh[0].ins_x[0], 1500.0f);
  EXPECT_EQ(veh[0].ins_y[0], 900.0f);
}

TEST_F(PanelWindow, InstanceNumbersCountInSlotOrder)
{
  place(4, 88, 300, 200);
  place(9, 88, 400, 200);
  place(2, 88, 200, 200);
  place(6, 12, 500, 200);
  EXPECT_EQ(PANEL_instance_number(4), 2);
  EXPECT_EQ(PANEL_instance_number(9), 3);
  EXPECT_EQ(PANEL_instance_number(2), 1);
  EXPECT_EQ(PANEL_instance_number(6), 1);
  EXPECT_EQ(PANEL_instance_number(5), 0);
  run(key_down(0, VK_ALT) + key_up(2, VK_ALT));  // drawn with Alt held, nothing else changes
  EXPECT_EQ(veh[0].ins_x[9], 400.0f);
}

// One click on a digit is one step of the field's name; no name, no step.
TEST_F(PanelWindow, UndoAwareNumberFields)
{
  mnw.menu_up = -1;
  place(0, 3, 200, 200, 990.0f);
  const struct {
    const char* undo;
    float my;  // above the digits' middle adds, below subtracts
    float size_after;
    size_t steps;
  } cases[] = {{"Nudge or Resize Instrument", 110, 999.99f, 1}, {nullptr, 95, 890.0f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.undo ? c.undo : "no name");
    veh[0].ins_size[0] = 990;
    UNDO_PurgeUndo();
    mnw.mx = 105, mnw.my = c.my;  // the leftmost digit, worth 100
    mnw.mouse_clicked = 1;
    if (BTN_flt_undo(100, 100, &veh[0].ins_size[0], 5, 2, 1, "size|{help", c.undo)) UNDO_CompleteCommand();
    mnw.mouse_clicked = 0;
    EXPECT_FLOAT_EQ(veh[0].ins_size[0], c.size_after);
    ASSERT_EQ(UNDO_undo_stack().size(), c.steps);
    if (c.steps) {
      EXPECT_EQ(UNDO_undo_stack().back().cmd, c.undo);
      UNDO_Undo();
      EXPECT_EQ(veh[0].ins_size[0], 990.0f);
    }
  }
  // The signed limits of 5 digits with 2 decimals.
  veh[0].ins_size[0] = -5000;
  BTN_flt_undo(100, 100, &veh[0].ins_size[0], 5, 2, 1, "size", nullptr);
  EXPECT_FLOAT_EQ(veh[0].ins_size[0], -999.99f);
  EXPECT_TRUE(UNDO_undo_stack().empty());
}

// Fixture artwork of one colour, loaded as the editor loads instrument art.
void flat_art(const std::string& folder, const std::string& name, int slot, int w, int h, uint8_t r, uint8_t g,
              uint8_t b)
{
  shot_image img;
  img.w = w, img.h = h;
  for (int i = 0; i < w * h; ++i) img.rgb.insert(img.rgb.end(), {r, g, b});
  ASSERT_TRUE(SHOT_write_png(folder + "Resources/bitmaps/" + name, img));
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, slot, BMP_FILTER_MAGENTA, name), 1);
}

// What reaches the screen: the panel picture, each instrument's artwork at
// its slot (the selected one tinted), the marquee blended over them.
TEST_F(PanelWindow, PanelAndInstrumentsReachTheScreen)
{
  fs::create_directories(dir.path() / "Resources/bitmaps");
  flat_art(dir.folder(), "panel.png", PNL_PANEL_TEX, 1024, 768, 60, 60, 60);
  flat_art(dir.folder(), "red.png", PNL_INS_TEX + 3, 40, 40, 250, 0, 0);
  flat_art(dir.folder(), "green.png", PNL_INS_TEX + 4, 40, 40, 0, 250, 0);
  OGL_assigncolor(0, 1, 1, 1);
  OGL_assigncolor(69, 0.5f, 0.5f, 0.5f);
  OGL_assigncolor(61, 0, 0, 1);
  pln_stg.show_editor = 0;
  place(0, 3, 200, 200);
  place(1, 4, 400, 200);
  place(2, 3, 600, 200);
  glo_ins_sel = {2};
  // A marquee with Shift over empty panel keeps the selection.
  run(key_down(0, VK_SHIFT) + move(0, 700, 250) + down(1) + move(2, 800, 350));
  const shot_image img = SHOT_grab(1024, 768);
  SHOT_write_png("panel_editor.png", img);
  const struct {
    const char* what;
    int x, y;
    int r, g, b;
  } pixels[] = {{"red at slot 0", 200, 200, 250, 0, 0},
                {"green at slot 1", 400, 200, 0, 250, 0},
                {"slot 2 tinted while selected", 600, 200, 125, 0, 0},
                {"the panel picture", 300, 300, 60, 60, 60},
                {"the marquee at half alpha", 750, 300, 30, 30, 157}};
  for (const auto& p : pixels) {
    SCOPED_TRACE(p.what);
    const uint8_t* px = img.px(p.x, p.y);
    EXPECT_NEAR(px[0], p.r, 4);
    EXPECT_NEAR(px[1], p.g, 4);
    EXPECT_NEAR(px[2], p.b, 4);
  }
  run(up(0) + key_up(0, VK_SHIFT));
}

// ---------------------------------------------------------------- keys

TEST_F(PanelWindow, KeysThroughTheKeyHook)
{
  const struct {
    const char* what;
    int use, key;
    std::set<int> sel_before;
    std::set<int> sel_after;
    const char* step;  // the undo step the key leaves, or "" none
  } cases[] = {
      {"Backspace", 0, 8, {1}, {}, "Delete Instruments"},
      {"Delete", 0, 46, {1}, {}, "Delete Instruments"},
      {"Delete with nothing selected", 0, 46, {}, {}, "Delete Instruments"},
      {"d", 0, 'd', {1, 2}, {}, ""},
      {"a", 0, 'a', {}, {1, 2, 3}, "Total Selection"},
      {"arrow with nothing selected", 1, 32256, {}, {}, "Nudge instruments."},
      {"Ctrl+Z", 3, 'z', {1}, {1}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UNDO_PurgeUndo();
    place(1, 3, 200, 200);
    place(2, 3, 300, 200);
    place(3, 3, 400, 200);
    glo_ins_sel = c.sel_before;
    APPLICATION_handlekey(c.use, c.key);
    EXPECT_EQ(glo_ins_sel, c.sel_after);
    if (*c.step == 0) {
      EXPECT_TRUE(UNDO_undo_stack().empty());
    } else {
      ASSERT_EQ(UNDO_undo_stack().size(), 1u);
      EXPECT_EQ(UNDO_undo_stack().back().cmd, c.step);
    }
    if (c.key == 8 || c.key == 46) {
      EXPECT_EQ(veh[0].ins_type[1], c.sel_before.empty() ? 3 : -1);
    }
  }

  // Nudges in panel units, with Shift by ten; "z" and "y" undo and redo.
  UNDO_PurgeUndo();
  glo_ins_sel = {1};
  const struct {
    int key;
    float dx, dy;
  } arrows[] = {{32256, 0, 1},   {31488, -1, 0},  {32000, 0, -1},  {31744, 1, 0},
                {50000, 0, 10},  {50001, -10, 0}, {50002, 0, -10}, {50003, 10, 0}};
  for (const auto& a : arrows) {
    const float x = veh[0].ins_x[1], y = veh[0].ins_y[1];
    APPLICATION_handlekey(1, a.key);
    EXPECT_EQ(veh[0].ins_x[1] - x, a.dx);
    EXPECT_EQ(veh[0].ins_y[1] - y, a.dy);
  }
  APPLICATION_handlekey(0, 'z');
  EXPECT_EQ(veh[0].ins_x[1], 190.0f);
  APPLICATION_handlekey(0, 'y');
  EXPECT_EQ(veh[0].ins_x[1], 200.0f);

  // "[" and "]" move the single selection along the slots.
  APPLICATION_handlekey(0, ']');
  EXPECT_EQ(glo_ins_sel, std::set<int>{2});
  EXPECT_EQ(veh[0].ins_x[2], 200.0f);
  APPLICATION_handlekey(0, '[');
  EXPECT_EQ(glo_ins_sel, std::set<int>{1});
}

TEST_F(PanelWindow, ScrollAndZoomKeys)
{
  panel_picture(2048, 2048);
  const struct {
    int key;
    float zoom, ddx, ddy, zoom_after;
  } cases[] = {
      {'w', 2, 0, 20, 2}, {'W', 2, 0, 40, 2}, {'s', 2, 0, -20, 2}, {'S', 2, 0, -40, 2},
      {'e', 2, 20, 0, 2}, {'E', 2, 40, 0, 2}, {'q', 2, -20, 0, 2}, {'Q', 2, -40, 0, 2},
      {'=', 2, 0, 0, 4},  {'-', 2, 0, 0, 1},  {'+', 2, 0, 0, 2},  {'_', 2, 0, 0, 2},
  };
  mnw.mx = 512, mnw.my = 384;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<char>(c.key));
    panel_scroll_zoom = c.zoom;
    panel_scroll_dx = 400, panel_scroll_dy = 900;
    const float px = SCREEN_TO_PANEL_X(mnw.mx);
    APPLICATION_handlekey(0, c.key);
    EXPECT_EQ(panel_scroll_zoom, c.zoom_after);
    if (c.zoom_after == c.zoom) {
      EXPECT_EQ(panel_scroll_dx - 400, c.ddx);
      EXPECT_EQ(panel_scroll_dy - 900, c.ddy);
    } else if (c.zoom_after > c.zoom) {
      EXPECT_NEAR(SCREEN_TO_PANEL_X(mnw.mx), px, 1e-3f) << "zoomed at the mouse";
    }
  }
  // Any character pulls a panel that lies off the screen back.
  panel_scroll_zoom = 1;
  panel_scroll_dx = -300;
  APPLICATION_handlekey(0, 'k');
  EXPECT_EQ(PANEL_TO_SCREEN_X(0), 0.0f);
}

}  // namespace
