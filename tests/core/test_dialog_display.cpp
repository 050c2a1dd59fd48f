// The open and save dialog run as the program runs it, on a real window, fed
// by an event script: typing and Return in the save window, clicks on files
// and folders, the folder menu, Cancel, the file field and the flight plan.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>

#include "FUNCT.h"
#include "HL_BITMAP.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_windows.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_support.h"
#include "test_window.h"

namespace fs = std::filesystem;

namespace {

// The dialog windows' corner on a 1024 x 768 screen.
constexpr float DLG_X = 342, DLG_Y = 142;
constexpr int SCREEN_DX = 1024, SCREEN_DY = 768;

// The key hook is the one program code that runs inside the dialog's
// frames: a function key saves what the dialog drew in this pass as
// shots/dialog_<n>.png.
int shots_taken = 0;
void shoot_on_function_key(int kind, int)
{
  if (kind != KEY_KIND_FKEY) return;
  fs::create_directories("shots");
  SHOT_write_png("shots/dialog_" + std::to_string(shots_taken++) + ".png", SHOT_grab(SCREEN_DX, SCREEN_DY));
}

class DialogDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    return_hit = 0;
    g_cs_input[0] = 0;
    ASSERT_TRUE(TEST_open_window(1024, 768));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    fs::create_directories(dir_.path() / "Resources/bitmaps");
    fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/interface.png",
                  dir_.path() / "Resources/bitmaps/interface.png");
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
    MACIBM_palette_from_atlas(scratch_array);
    g_OGL_inited = 1;
    have_done_first_update = 1;
    stl.text[603] = "Open";
    stl.text[604] = "Save";
    stl.text[606] = "Cancel";
    dir_.write("Output/FMS plans/b.fms", "x");
    dir_.write("Output/FMS plans/a.fms", "x");
    dir_.write("Output/FMS plans/notes.txt", "x");
    dir_.write("Output/FMS plans/Sub/deep.fms", "x");
    dir_.write("Output/FMS plans/.hidden.fms", "x");
    saved_hooks_ = app_hooks;
    app_hooks.handlekey = shoot_on_function_key;
  }
  void TearDown() override
  {
    app_hooks = saved_hooks_;
    g_OGL_inited = 0;
    PLAT_release_window();
    PLAT_clear_messages();
    num_texes = 1;
    for (int& t : o_tex) t = -1;
  }

  // Script lines for the dialog: a window-relative design point becomes the
  // window pixel the system would report. Every script ends by closing the
  // program's window, so a dialog that missed its input cannot run on.
  void move(int frame, float x, float y)
  {
    script_ << frame << " move " << static_cast<int>(x + DLG_X) << ' ' << static_cast<int>(768 - (y + DLG_Y))
            << '\n';
  }
  void click(int frame, float x, float y)
  {
    move(frame, x, y);
    script_ << frame << " ldown\n" << frame + 1 << " lup\n";
  }
  void key(int frame, int vk) { script_ << frame << " keydown " << vk << '\n' << frame << " keyup " << vk << '\n'; }
  void type(int frame, const std::string& letters)
  {
    for (char c : letters) key(frame++, c == '.' ? PLAT_VK_OEM_PERIOD : std::toupper(static_cast<unsigned char>(c)));
  }
  void run_script()
  {
    script_ << "300 close\n";
    std::string err;
    ASSERT_EQ(PLAT_load_event_script(dir_.write("script.txt", script_.str()), &err), 1) << err;
  }
  std::string fms_folder() const { return dir_.folder() + "Output/FMS plans/"; }

  TempDir dir_;
  std::ostringstream script_;
  app_hooks_struct saved_hooks_{};
};

TEST_F(DialogDisplay, SaveTakesTheTypedNameWithReturn)
{
  type(3, "abcdefghijklmnopqrstuvwxyzabcdefghi");  // 35 letters
  key(39, PLAT_VK_F1);
  key(40, PLAT_VK_RETURN);
  run_script();
  mnw.top_win = 0;
  std::string file, path = "unchanged";
  EXPECT_EQ(dialog_opensave(DIALOG_SAVE, FT_FMS, &file, &path), 1);
  // The name field keeps 30 characters; the path is the kind's folder.
  EXPECT_EQ(file, "abcdefghijklmnopqrstuvwxyzabcd");
  EXPECT_EQ(path, fms_folder() + file);
  EXPECT_EQ(mnw.top_win, 0);  // the window open before comes back
  EXPECT_EQ(return_hit, 0);   // and does not see the Return the dialog took
  EXPECT_EQ(g_done, 0);
}

TEST_F(DialogDisplay, OpenTakesAClickedFileAndEntersAClickedFolder)
{
  // Listed: Sub, a.fms, b.fms, with entry 3 / 2 = 1 on the centre row; entry
  // ctr + k stands on the line 180 - 10 k.
  click(3, 100, 180 + 10);  // Sub, one row above a.fms: into the folder
  click(8, 100, 180);       // in Sub, deep.fms alone on the centre row
  run_script();
  mnw.top_win = 0;
  std::string file = "keep", path = "keep";
  EXPECT_EQ(dialog_opensave(DIALOG_OPEN, FT_FMS, &file, &path), 1);
  EXPECT_EQ(file, "deep.fms");
  EXPECT_EQ(path, fms_folder() + "Sub/deep.fms");
  EXPECT_EQ(wrk_path, fms_folder() + "Sub/");
}

// A double click on a folder enters that one folder, though the second press
// lands on a folder of the new listing; the folder menu then leads one level
// back up.
TEST_F(DialogDisplay, ADoubleClickEntersOneFolderAndTheFolderMenuLeadsBackUp)
{
  dir_.write("Output/FMS plans/Sub/Deeper/x.fms", "x");
  script_ << "0 clock 20\n";
  // Sub, one row above a.fms, pressed twice 40 ms apart. In Sub the list
  // keeps its centre entry 0 (Deeper) on the line below the press.
  click(3, 100, 180 + 10);
  click(5, 100, 180 + 10);
  key(8, PLAT_VK_F1);
  // The folder menu shows "Sub" (entry 3); the pop-up puts "FMS plans" one
  // row higher.
  click(10, 170, 441);
  click(14, 170, 441 + 12);
  key(17, PLAT_VK_F1);
  click(19, 45, 28);  // Cancel
  run_script();
  mnw.top_win = 0;
  std::string file = "keep", path = "keep";
  EXPECT_EQ(dialog_opensave(DIALOG_OPEN, FT_FMS, &file, &path), 0);
  EXPECT_EQ(wrk_path, fms_folder());
  EXPECT_EQ(file, "keep");
}

TEST_F(DialogDisplay, FolderMenuGoesBackToTheProgramFolder)
{
  // The folder menu shows "FMS plans" (entry 2) on its line 438; the pop-up
  // puts entry 0, "Orvane folder", two rows higher.
  click(3, 170, 441);
  key(5, PLAT_VK_F1);
  click(6, 170, 441 + 24);
  key(8, PLAT_VK_F1);
  click(9, 45, 28);  // Cancel
  run_script();
  mnw.top_win = 0;
  std::string file = "keep", path = "keep";
  EXPECT_EQ(dialog_opensave(DIALOG_OPEN, FT_FMS, &file, &path), 0);
  EXPECT_EQ(wrk_path, app_path);
  EXPECT_EQ(file, "keep");
  EXPECT_EQ(path, "keep");
  EXPECT_EQ(g_done, 0);
}

TEST_F(DialogDisplay, TheFileFieldRunsTheDialogAndCancelKeepsItsValues)
{
  click(3, 45, 28);
  run_script();
  MACIBM_startwind(10, "test");
  std::string file = "route.fms", path = "somewhere/route.fms";
  mnw.mx = 100 - 17;
  mnw.my = 100;
  mnw.mouse_clicked = 1;
  EXPECT_EQ(BTN_select_file(100, 100, &file, &path, FT_FMS, DIALOG_OPEN, "plan|"), 1);
  EXPECT_EQ(file, "route.fms");
  EXPECT_EQ(path, "somewhere/route.fms");
  EXPECT_EQ(mnw.top_win, 10);
}

// The save window's proposed name stands selected: typing or an erase
// replaces it, a click in the name puts the cursor after it; Save beside
// Cancel takes the name as Return does, and an empty name is never taken.
TEST_F(DialogDisplay, SaveReplacesTheProposedNameAndHasASaveButton)
{
  const struct {
    const char* what;
    std::function<void()> keys;
    int result;
    const char* file;
  } cases[] = {
      {"typed", [this] { type(3, "mysit"); key(12, PLAT_VK_RETURN); }, 1, "mysit"},
      {"erased, then typed", [this] { key(3, PLAT_VK_BACK); type(5, "ab"); key(10, PLAT_VK_RETURN); }, 1, "ab"},
      {"clicked, then typed", [this] { click(3, 160, 52); type(6, "x"); key(9, PLAT_VK_RETURN); }, 1,
       "Untitled.sitx"},
      {"the Save button", [this] { type(3, "plan"); click(10, 275, 28); }, 1, "plan"},
      {"an empty name, then Cancel",
       [this] {
         key(3, PLAT_VK_BACK);
         key(5, PLAT_VK_RETURN);
         click(8, 275, 28);
         click(12, 45, 28);
       },
       0, "Untitled.sit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PLAT_clear_messages();
    script_.str("");
    c.keys();
    run_script();
    mnw.top_win = 0;
    std::string file = "Untitled.sit", path = "Untitled.sit";
    EXPECT_EQ(dialog_opensave(DIALOG_SAVE, FT_FMS, &file, &path), c.result);
    EXPECT_EQ(file, c.file);
    if (c.result) {
      EXPECT_EQ(path, fms_folder() + c.file);
    }
    EXPECT_EQ(typed_text_selected, 0);  // the next text field types as usual
  }
}

// An aircraft saved again is offered its own folder and its own name, not
// the aircraft root and the cockpit folder that sorts after it; a file of a
// folder opens on Open, and the folder levels above the list lead back up.
TEST_F(DialogDisplay, OpensBesideTheGivenFileOnItAndLeadsBackUp)
{
  dir_.write("Aircraft/Mine/Mine.acf", "x");
  dir_.write("Aircraft/Mine/cockpit/panel.png", "x");
  dir_.write("Aircraft/Other.acf", "x");
  const std::string mine = dir_.folder() + "Aircraft/Mine/";
  key(3, PLAT_VK_RETURN);
  run_script();
  mnw.top_win = 0;
  std::string file = "Mine.acf", path = mine + "Mine.acf";
  EXPECT_EQ(dialog_opensave(DIALOG_SAVE, FT_ACF, &file, &path), 1);
  EXPECT_EQ(file, "Mine.acf");
  EXPECT_EQ(path, mine + "Mine.acf");
  // Opened there, on the aircraft: Return takes it.
  PLAT_clear_messages();
  script_.str("");
  key(3, PLAT_VK_RETURN);
  run_script();
  file = "Mine.acf";
  EXPECT_EQ(dialog_opensave(DIALOG_OPEN, FT_ACF, &file, &path), 1);
  EXPECT_EQ(path, mine + "Mine.acf");

  // Open on the named file (the folder Deeper sorts first): the Open button.
  dir_.write("Output/FMS plans/Sub/Deeper/x.fms", "x");
  PLAT_clear_messages();
  script_.str("");
  click(3, 275, 28);
  run_script();
  file = "deep.fms", path = fms_folder() + "Sub/deep.fms";
  EXPECT_EQ(dialog_opensave(DIALOG_OPEN, FT_FMS, &file, &path), 1);
  EXPECT_EQ(path, fms_folder() + "Sub/deep.fms");

  // Levels "Output", "FMS plans", "Sub" stand at (20, 415), (30, 405),
  // (40, 395): "FMS plans" leads up one level, where Open takes the middle
  // entry, a.fms, of Sub, a.fms, b.fms.
  PLAT_clear_messages();
  script_.str("");
  click(3, 34, 408);
  click(7, 275, 28);
  run_script();
  file = "gone.fms", path = fms_folder() + "Sub/gone.fms";
  EXPECT_EQ(dialog_opensave(DIALOG_OPEN, FT_FMS, &file, &path), 1);
  EXPECT_EQ(path, fms_folder() + "a.fms");

  // A path outside the program's folder is not where the dialog opens.
  PLAT_clear_messages();
  script_.str("");
  click(3, 45, 28);
  run_script();
  file = "x.fms", path = fs::temp_directory_path().string() + "/x.fms";
  EXPECT_EQ(dialog_opensave(DIALOG_OPEN, FT_FMS, &file, &path), 0);
  EXPECT_EQ(wrk_path, fms_folder());
}

TEST_F(DialogDisplay, ClosingTheProgramEndsTheDialog)
{
  run_script();
  mnw.top_win = 0;
  std::string file = "keep", path = "keep";
  EXPECT_EQ(dialog_opensave(DIALOG_SAVE, FT_FMS, &file, &path), 0);
  EXPECT_EQ(file, "keep");
}

TEST_F(DialogDisplay, FlightPlanSavedAndLoadedThroughTheDialog)
{
  for (int i = 0; i < FMS_ENTRIES; ++i) {
    nav.fms_type[i] = 0;
    std::strcpy(nav.fms_idstr[i], "");
    std::strcpy(nav.fms_altstr[i], "");
  }
  nav.fms_type[0] = 1;
  std::strcpy(nav.fms_idstr[0], "KSEA");
  std::strcpy(nav.fms_altstr[0], "3000");
  nav.fms_lat[0] = 47.5f;

  // The save window starts from the proposed name: erase it, type another.
  for (int i = 0; i < 11; ++i) key(3 + i, PLAT_VK_BACK);
  type(20, "route.fms");
  key(40, PLAT_VK_RETURN);
  run_script();
  mnw.top_win = 0;
  save_load_fms_plan(FMS_SAVE);
  ASSERT_TRUE(fs::exists(fms_folder() + "route.fms"));

  // Load it back: listed Sub, a.fms, b.fms, route.fms with entry 2 on the
  // centre row; route.fms one row below.
  nav.fms_type[0] = 0;
  std::strcpy(nav.fms_idstr[0], "none");
  nav.fms_next_index = 5;
  PLAT_clear_messages();
  script_.str("");
  click(3, 100, 170);
  run_script();
  save_load_fms_plan(FMS_LOAD);
  EXPECT_EQ(nav.fms_type[0], 1);
  EXPECT_STREQ(nav.fms_idstr[0], "KSEA");
  EXPECT_STREQ(nav.fms_altstr[0], "3000");
  EXPECT_EQ(nav.fms_next_index, 0);
}

TEST_F(DialogDisplay, CancelledPlanChangesNothing)
{
  click(3, 45, 28);
  run_script();
  mnw.top_win = 0;
  save_load_fms_plan(FMS_SAVE);
  EXPECT_FALSE(fs::exists(fms_folder() + "Unitled.FMS"));
  EXPECT_FALSE(fs::exists(fms_folder() + "Unitled.fms"));

  AlertCapture alerts;
  save_load_fms_plan(5);
  EXPECT_EQ(alerts.last_first_line(), "I could not deal with this flight plan file!");
  EXPECT_EQ(mnw.top_win, 0);
}

}  // namespace
