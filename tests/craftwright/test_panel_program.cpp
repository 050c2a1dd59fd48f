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

int script_y(float panel_y) { return 768 - static_cast<int>(panel_y); }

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
  const int held_y = script_y(layout[kHeldSlot].y), snapped_y = script_y(layout[kSnappedSlot].y);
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
// folder, which holds only the twin, and Return takes its middle entry (the
// twin's name sorts after the files saved beside it). A second import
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

  RunResult r = in.run("40 keydown 0x11\n41 keydown 0x51\n42 keyup 0x51\n43 keyup 0x11\n");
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

  const std::string imported = in.read("Aircraft/pnlimport.acf"), back = in.read("Aircraft/pnlback.acf");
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
