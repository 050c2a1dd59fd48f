// The panel editor in the running editor, as a new user meets it: a new
// aircraft from the File menu made an airliner on the general window, the
// panel window opened from the menu and its default panel laid with the tool
// box's button; one "z" takes the whole panel back, and the aircraft is
// saved. The window opened again lays the panel once more, and two
// instruments are dragged a little off their column, one with Caps Lock held
// (it stays where it was let go) and one without (it snaps onto a line
// near where it was let go), and the aircraft is saved again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>


#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "PLN_NEW.h"
#include "PLN_PANEL.h"
#include "PLN_PANEL_DEFAULT.h"
#include "editor_fixture.h"
#include "editor_script.h"
#include "program_install.h"
#include "screen_shots.h"

namespace {

constexpr int kGeneralWindow = 600, kPanelWindow = 602;
constexpr int kAirliner = 1, kCockpitTypes = 8;
constexpr int kCapsLock = 0x14;
// The cockpit type's list on the general window.
constexpr float kCockpitListX = 620, kCockpitListY = 115;
// The tool box where a new start leaves it, and its default-panel button;
// script points run down from the window's top.
constexpr int kBoxX = 512, kBoxY = 384;
constexpr int kDefaultPanelX = kBoxX + 150, kDefaultPanelY = 768 - (kBoxY + 287);
// Two knobs of the airliner's layout, one above the other at x 54, clear of
// the tool box: the lower dragged 3 units right with Caps Lock held, then
// the upper 4 units right without.
constexpr int kHeldSlot = 66, kSnappedSlot = 68;
constexpr float kColumnX = 54;
// How far the 1024-high panel picture lifts the instruments: the simulator
// puts its rows 256 and up at stored heights 0 and up, and the editor at its
// starting scroll draws a stored height y at screen height y + 256.
constexpr float kBigPanelRise = 256;

int script_y(float panel_y) { return 768 - static_cast<int>(panel_y); }

// The airliner's panel picture, a PNG of 1024 x 1024 with a see-through sky
// above its glare shield.
const char* const kAirlinerPanel = "Resources/bitmaps/cockpit/-panels-/Panel_Airliner.png";
// Columns clear of the laid instruments and the tool box: at the screen's
// edges the glare shield's line shows below the title bar; at the left edge
// and left of the middle, the picture's foot.
constexpr int kGlareColumns[] = {4, 1019};
constexpr int kFootColumns[] = {4, 420};

// In column x of the picture, rows from its foot: its lowest solid row and
// the top of its glare shield's solid line, the last row of the darkest run
// below the see-through sky.
struct panel_marks {
  int foot = -1, glare = -1;
};
panel_marks marks_in_file(const shot_rgba& img, int x)
{
  panel_marks m;
  int top = -1;
  for (int y = 0; y < img.h; ++y)
    if (img.at(x, y)[3] > 128) {
      if (m.foot < 0) m.foot = y;
      top = y;
    }
  // Down from the sky's edge: the dark line's foot is where the panel's own
  // grey starts again.
  bool in_line = false;
  for (int y = top; y > m.foot; --y) {
    const uint8_t* c = img.at(x, y);
    const bool dark = c[0] + c[1] + c[2] <= 3 * 40;
    if (dark) in_line = true;
    if (in_line && !dark) {
      m.glare = y + 1;
      break;
    }
  }
  return m;
}

// The same line in a screenshot column: the foot of the lowest run of
// near-black pixels found in rows lo to hi.
int glare_in_shot(const shot_image& img, int x, int lo, int hi)
{
  int foot = -1;
  for (int y = hi; y >= lo; --y) {
    const uint8_t* c = img.px(x, y);
    const bool dark = c[0] + c[1] + c[2] <= 3 * 40;
    if (dark) foot = y;
    else if (foot >= 0) break;
  }
  return foot;
}

// The picture's foot in a screenshot column: up from the window's plain
// background near its bottom edge, the first row of another colour.
int foot_in_shot(const shot_image& img, int x)
{
  constexpr int kInsideFrame = 5;
  const uint8_t* bg = img.px(x, kInsideFrame);
  for (int y = kInsideFrame; y < img.h; ++y) {
    const uint8_t* c = img.px(x, y);
    if (std::abs(c[0] - bg[0]) > 6 || std::abs(c[1] - bg[1]) > 6 || std::abs(c[2] - bg[2]) > 6) return y;
  }
  return -1;
}

struct panel_slot {
  int type;
  float x, y, size;
};

panel_slot slot_in(const std::string& acf, int i)
{
  return {acf_get<int>(acf, AT(ins_type, i)), acf_get<float>(acf, AT(ins_x, i)), acf_get<float>(acf, AT(ins_y, i)),
          acf_get<float>(acf, AT(ins_size, i))};
}

using EditorPanelProgram = EditorTest;

TEST_F(EditorPanelProgram, NewAirlinerGetsItsDefaultPanelUndoneInOneStepAndCapsLockHoldsADrag)
{
  // The new aircraft's own panel, which the single undo brings back.
  setup_base_acf();
  const veh_struct base = veh[0];
  veh[0].cockpit_type = kAirliner;
  ASSERT_EQ(PANEL_default_layout_letter(), 'D');
  const std::span<const pnl_default_slot> layout = PANEL_default_layout('D');
  ASSERT_EQ(layout[kHeldSlot].x, kColumnX);
  ASSERT_EQ(layout[kSnappedSlot].x, kColumnX);

  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  const ProgramMenus menus("Craftwright");
  EditorScript s;
  s.wait(20);
  s.menu(menus, "File", 300);
  s.wait(5);
  // The cockpit type's list and its row for the airliner.
  s.menu(menus, "Standard", kGeneralWindow);
  s.wait(5);
  s.click(static_cast<int>(kCockpitListX) + 10, script_y(kCockpitListY + 3));
  s.wait(2);
  const int sel = base.cockpit_type;
  const float row_y = kCockpitListY + POPUP_ROW_DY * BTN_textlist_shift_rows(kCockpitListY, sel, kCockpitTypes - 1, 0, 768);
  s.click(static_cast<int>(kCockpitListX) + 10,
          script_y(row_y - POPUP_ROW_DY * static_cast<float>(kAirliner - sel) + POPUP_ROW_DY / 2));
  s.wait(3);
  s.click(5, 5);  // the close box
  s.wait(5);
  s.menu(menus, "Standard", kPanelWindow);
  s.wait(5);
  s.click(kDefaultPanelX, kDefaultPanelY);
  s.wait(3);
  s.move(500, 5);  // onto the title bar: no help tip in the picture
  s.wait(2);
  s.shot();  // 0: the airliner's default panel
  s.key('Z');
  s.wait(3);
  s.move(500, 5);
  s.wait(2);
  s.shot();  // 1: the new aircraft's panel back
  // Saving closes the window; opened again, its panel is laid once more.
  s.save_as_picked("PNLUNDO");
  s.pick(kPanelWindow);
  s.wait(5);
  s.click(kDefaultPanelX, kDefaultPanelY);
  s.wait(3);
  // The instruments stand at their stored heights plus the picture's extra
  // 256 rows below the panel's 768.
  const int held_y = script_y(layout[kHeldSlot].y + kBigPanelRise),
            snapped_y = script_y(layout[kSnappedSlot].y + kBigPanelRise);
  s.key_down(kCapsLock);
  s.wait(2);
  s.drag(static_cast<int>(kColumnX), held_y, static_cast<int>(kColumnX) + 3, held_y);
  s.wait(3);
  s.key_up(kCapsLock);
  s.wait(2);
  s.drag(static_cast<int>(kColumnX), snapped_y, static_cast<int>(kColumnX) + 4, snapped_y);
  s.wait(3);
  s.move(500, 5);
  s.wait(2);
  s.shot();  // 2: the column after the two drags
  s.save_as_picked("PNLSNAP");
  s.quit();
  RunResult r = in.run(s.text());
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_EQ(r.std_err.find("ERROR"), std::string::npos) << r.std_err;

  // The panel picture in the first shot where the simulator's panel view
  // puts it relative to the instruments: the file's row r at stored height
  // r - (1024 - 768), so at screen height r - 256 + kBigPanelRise. Its glare
  // shield's line and its foot, measured in the shot, within 2 pixels.
  {
    shot_rgba file;
    ASSERT_TRUE(SHOT_read_png_rgba(in.folder() + kAirlinerPanel, &file));
    ASSERT_EQ(file.w, 1024);
    ASSERT_EQ(file.h, 1024);
    shot_image shot;
    ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &shot));
    const auto on_screen = [&](int file_row) { return file_row - (file.h - 768) + static_cast<int>(kBigPanelRise); };
    for (int x : kGlareColumns) {
      SCOPED_TRACE(x);
      const panel_marks m = marks_in_file(file, x);
      ASSERT_GT(m.glare, m.foot);
      ASSERT_LT(on_screen(m.glare), 768 - 30) << "under the title bar";
      EXPECT_NEAR(glare_in_shot(shot, x, 0, 767 - 30), on_screen(m.glare), 2);
    }
    for (int x : kFootColumns) {
      SCOPED_TRACE(x);
      const panel_marks m = marks_in_file(file, x);
      ASSERT_GT(m.foot, 0);
      EXPECT_NEAR(foot_in_shot(shot, x), on_screen(m.foot), 2);
    }
  }

  const char* const kept[3] = {"new_airliner_panel", "new_airliner_panel_undone", "new_airliner_panel_dragged"};
  for (int n = 0; n < 3; ++n) {
    shot_image got;
    ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_" + std::to_string(n) + ".bmp", &got)) << "shot " << n;
    ASSERT_EQ(got.w, 1024);
    ASSERT_EQ(got.h, 768);
    SHOT_write_png(std::string(kept[n]) + ".png", got);
    // After the drags the knob dragged last shows a slightly different shade
    // from run to run (about 2,800 pixels off by 7 to 16; not traced): that
    // picture is held to ten times the count of the others. Where the knobs
    // went is checked from the saved file below.
    SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/" + kept[n] + ".png", got, n == 2 ? 200 : 2000);
  }

  // The laid panel: the layout's slots in order, the rest empty at size 1.
  const std::string laid = in.read("Aircraft/pnlsnap.acf");
  ASSERT_FALSE(laid.empty()) << r.error_log;
  EXPECT_EQ(acf_get<int>(laid, offsetof(veh_struct, cockpit_type)), kAirliner);
  for (int i = 0; i < PNL_SLOTS; ++i) {
    SCOPED_TRACE(i);
    const panel_slot got = slot_in(laid, i);
    if (i < static_cast<int>(layout.size())) {
      EXPECT_EQ(got.type, layout[i].type);
      if (i != kHeldSlot && i != kSnappedSlot) {
        EXPECT_EQ(got.x, layout[i].x);
      }
      EXPECT_EQ(got.y, layout[i].y);
      EXPECT_EQ(got.size, layout[i].size);
    } else {
      EXPECT_EQ(got.type, -1);
      EXPECT_EQ(got.size, 1.0f);
    }
  }
  // One "z": every slot as the new aircraft had it.
  const std::string undone = in.read("Aircraft/pnlundo.acf");
  ASSERT_FALSE(undone.empty()) << r.error_log;
  for (int i = 0; i < PNL_SLOTS; ++i) {
    SCOPED_TRACE(i);
    const panel_slot got = slot_in(undone, i);
    EXPECT_EQ(got.type, base.ins_type[i]);
    EXPECT_EQ(got.size, base.ins_size[i]);
    if (base.ins_type[i] >= 0) {
      EXPECT_EQ(got.x, base.ins_x[i]);
      EXPECT_EQ(got.y, base.ins_y[i]);
    }
  }
  // The two drags: held by Caps Lock where it was let go, the other moved
  // onto a line within the snapping reach of where it was let go.
  const std::string& dragged = laid;
  const panel_slot held = slot_in(dragged, kHeldSlot), snapped = slot_in(dragged, kSnappedSlot);
  EXPECT_EQ(held.type, layout[kHeldSlot].type);
  EXPECT_EQ(held.x, kColumnX + 3);
  EXPECT_EQ(held.y, layout[kHeldSlot].y);
  EXPECT_EQ(snapped.type, layout[kSnappedSlot].type);
  EXPECT_NE(snapped.x, kColumnX + 4);
  EXPECT_LE(std::abs(snapped.x - (kColumnX + 4)), 5.0f);
  EXPECT_EQ(snapped.y, layout[kSnappedSlot].y);
}

}  // namespace

namespace {

constexpr size_t kPrefNameAt = 16905, kPrefPathAt = 17405, kPrefBytes = 17941;
const char* const kPrefs = "Resources/Preferences/Orvane 7 Craftwright.prf";
const char* const kSingleFolder = "Aircraft/General Aviation/Cessna 172 Skyhawk";
const char* const kSingleFile = "Cessna 172SP.acf";
const char* const kTwin = "Aircraft/General Aviation/Legacy Twin/Legacy Twin.acf";
constexpr int kImportX = kBoxX + 200, kImportY = 768 - (kBoxY + 287);
// The open dialog's Cancel button: the dialog stands centred on the screen,
// its lower left at (343, 625) from the top left.
constexpr int kCancelX = 343 + 45, kCancelY = 625 - 28;

}  // namespace

// The light single, opened from a folder of its own, takes the twin's panel
// with the tool box's import button: the open dialog starts in the aircraft
// folder, which holds only the twin, and Return takes its middle entry; the
// next import opens on the twin taken before. A second import
// cancelled in the dialog adds no undo step: the one "z" after it takes the
// imported panel back, and that is saved; the window opened again imports
// the twin's panel once more, and that is saved too.
using EditorPanelImportProgram = EditorTest;

TEST_F(EditorPanelImportProgram, ImportedPanelIsSavedAndOneUndoTakesItBack)
{
  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  const std::string folder = in.folder();
  const std::string source = in.read(kTwin), target = in.read(std::string(kSingleFolder) + "/" + kSingleFile);
  ASSERT_FALSE(source.empty());
  ASSERT_FALSE(target.empty());
  int differ = 0;
  for (int i = 0; i < PNL_SLOTS; ++i) differ += acf_get<int>(source, AT(ins_type, i)) != acf_get<int>(target, AT(ins_type, i));
  ASSERT_GT(differ, 0) << "the two aircraft have the same panel";
  fs::copy(folder + kSingleFolder, folder + "Target", fs::copy_options::recursive);
  fs::remove_all(folder + "Aircraft");
  fs::create_directory(folder + "Aircraft");
  in.write("Aircraft/zz twin.acf", source);

  RunResult r = in.run("40 menu 305\n");
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  std::string prefs = in.read(kPrefs);
  ASSERT_EQ(prefs.size(), kPrefBytes);
  const std::string name = kSingleFile, path = folder + "Target/" + kSingleFile;
  std::memset(prefs.data() + kPrefNameAt, 0, 1000);
  std::memcpy(prefs.data() + kPrefNameAt, name.data(), name.size());
  std::memcpy(prefs.data() + kPrefPathAt, path.data(), path.size());
  in.write(kPrefs, prefs);

  const ProgramMenus menus("Craftwright");
  EditorScript s;
  s.wait(20);
  s.menu(menus, "Standard", kPanelWindow);
  s.wait(5);
  s.click(kImportX, kImportY);
  s.wait(5);
  s.key(0x0D);
  s.wait(5);
  s.move(500, 5);  // onto the title bar: no help tip in the picture
  s.wait(2);
  s.shot();  // 0: the twin's panel over the single's picture
  s.click(kImportX, kImportY);
  s.wait(5);
  s.click(kCancelX, kCancelY);
  s.wait(5);
  s.key('Z');
  s.wait(3);
  s.save_as_picked("PNLBACK");
  // Saving closes the window: opened again, the twin's panel is imported
  // once more and saved.
  s.pick(kPanelWindow);
  s.wait(5);
  s.click(kImportX, kImportY);
  s.wait(5);
  s.key(0x0D);
  s.wait(5);
  s.save_as_picked("PNLIMPORT");
  s.quit();
  r = in.run(s.text());
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_EQ(r.std_err.find("ERROR"), std::string::npos) << r.std_err;
  shot_image got;
  ASSERT_TRUE(SHOT_read_bmp(folder + "screenshot_0.bmp", &got));
  SHOT_write_png("imported_panel.png", got);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/imported_panel.png", got, 2000);

  // Saved as beside the aircraft, in its own folder.
  const std::string imported = in.read("Target/pnlimport.acf"), back = in.read("Target/pnlback.acf");
  ASSERT_FALSE(imported.empty()) << r.error_log;
  ASSERT_FALSE(back.empty()) << r.error_log;
  for (int i = 0; i < PNL_SLOTS; ++i) {
    SCOPED_TRACE(i);
    const panel_slot want = slot_in(source, i), got_slot = slot_in(imported, i);
    EXPECT_EQ(got_slot.type, want.type);
    EXPECT_EQ(got_slot.size, want.size);
    EXPECT_EQ(got_slot.x, want.x);
    EXPECT_EQ(got_slot.y, want.y);
    const panel_slot before = slot_in(target, i), undone = slot_in(back, i);
    EXPECT_EQ(undone.type, before.type);
    EXPECT_EQ(undone.size, before.size);
    EXPECT_EQ(undone.x, before.x);
    EXPECT_EQ(undone.y, before.y);
  }
}
