// The dialog's folder listing on temporary folders: kinds, order, hidden
// entries, the 1000-entry cap, the image filters, the folder menu and the
// flight-data comment. No display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "test_support.h"

namespace {

class DialogListing : public ::testing::Test {
protected:
  void SetUp() override { start_records_in(dir_.folder()); }
  // Lists a folder of the install folder, given with '/' and a final '/'.
  int list(const std::string& rel, int file_type)
  {
    wrk_path = dir_.folder() + rel;
    return opensave_getitems(file_type);
  }
  std::vector<std::string> names(int n) { return std::vector<std::string>(g_file, g_file + n); }
  void touch(const std::string& rel) { dir_.write(rel, "x"); }
  void folder(const std::string& rel) { std::filesystem::create_directories(dir_.path() / rel); }

  TempDir dir_;
};

TEST_F(DialogListing, KindsAndOrder)
{
  for (const char* f : {"l/b.acf", "l/A.ACF", "l/c.sit", "l/a.acf", "l/B.wpn", "l/short", "l/x.png"}) touch(f);
  folder("l/Zed");
  folder("l/zz.acf");  // a folder named like a file takes the file's kind

  int n = list("l/", FT_ACF);
  // Byte order: capitals before small letters, folders among the files.
  EXPECT_EQ(names(n), (std::vector<std::string>{"A.ACF", "Zed", "a.acf", "b.acf", "zz.acf"}));
  EXPECT_EQ(std::vector<int>(g_file_type, g_file_type + n), (std::vector<int>{4, 1, 4, 4, 4}));
  EXPECT_EQ(g_path[0], dir_.folder() + "l/A.ACF");
  EXPECT_EQ(g_path[1], dir_.folder() + "l/Zed/");  // a folder's path ends in a separator

  n = list("l/", FT_TEXT);
  EXPECT_EQ(names(n), (std::vector<std::string>{"A.ACF", "B.wpn", "Zed", "a.acf", "b.acf", "c.sit", "short",
                                                "x.png", "zz.acf"}));
  EXPECT_EQ(g_file_type[5], FT_SIT);
  EXPECT_EQ(g_file_type[6], FT_TEXT);  // shorter than an extension
  EXPECT_EQ(g_file_type[7], FT_BMP);

  n = list("l/", FT_FOLDER);
  EXPECT_EQ(names(n), (std::vector<std::string>{"Zed"}));
}

TEST_F(DialogListing, HiddenEntriesNeverAppear)
{
  touch("h/.hidden.acf");
  touch("h/seen.acf");
  folder("h/.cache");
  const int n = list("h/", FT_TEXT);
  EXPECT_EQ(names(n), (std::vector<std::string>{"seen.acf"}));
}

TEST_F(DialogListing, ThousandEntriesAtMost)
{
  for (int i = 0; i < FILE_LIST_MAX + 5; ++i) touch("big/f" + std::to_string(10000 + i) + ".fms");
  touch("big/other.sit");
  EXPECT_EQ(list("big/", FT_FMS), FILE_LIST_MAX);
  for (int i = 1; i < FILE_LIST_MAX; ++i) ASSERT_LT(g_file[i - 1], g_file[i]);
  EXPECT_EQ(list("big/", FT_TEXT), FILE_LIST_MAX);
}

TEST_F(DialogListing, ImageKindFilters)
{
  for (const char* f : {"img/panel.png", "img/panel-1.png", "img/Panel-4.PNG", "img/tile.bmp", "img/tileC2.bmp",
                        "img/tilec4.BMP", "img/note.txt"})
    touch(f);
  int n = list("img/", FT_PNL_IMG);
  EXPECT_EQ(names(n), (std::vector<std::string>{"panel.png", "tile.bmp", "tileC2.bmp", "tilec4.BMP"}));
  EXPECT_EQ(g_file_type[0], FT_BMP);
  n = list("img/", FT_IMG);
  EXPECT_EQ(names(n), (std::vector<std::string>{"Panel-4.PNG", "panel-1.png", "panel.png", "tile.bmp"}));
}

TEST_F(DialogListing, PanelFolderIsLeftOutOfPanelImages)
{
  // The panel folder is held with ':' separators, listed paths with '/': the
  // filter must compare them in one form for it to take effect.
  touch("Resources/bitmaps/cockpit/-PANELS-/Panel.png");
  touch("Resources/bitmaps/cockpit/-PANELS-/Panel_lit.png");
  touch("Resources/bitmaps/cockpit/other/Panel.png");
  EXPECT_EQ(list("Resources/bitmaps/cockpit/-PANELS-/", FT_PNL_IMG), 0);
  EXPECT_EQ(list("Resources/bitmaps/cockpit/-PANELS-/", FT_BMP), 2);
  EXPECT_EQ(list("Resources/bitmaps/cockpit/other/", FT_PNL_IMG), 1);
  // Upper or lower case alike.
  touch("resources/BITMAPS/Cockpit/-panels-/P.png");
  EXPECT_EQ(list("resources/BITMAPS/Cockpit/-panels-/", FT_PNL_IMG), 0);
}

TEST_F(DialogListing, FoldersThatCannotBeListed)
{
  EXPECT_EQ(list("missing/", FT_TEXT), 0);
  AlertCapture alerts;
  wrk_path = dir_.folder() + "nofinalseparator";
  EXPECT_THROW(opensave_getitems(FT_TEXT), XException);
  EXPECT_EQ(alerts.last_first_line(), "Working path does not appear to be a directory!");
}

TEST_F(DialogListing, StartingFolderByKind)
{
  wrk_path = "somewhere/";
  EXPECT_EQ(opensave_start_folder(FT_FMS), fms_path);
  EXPECT_EQ(opensave_start_folder(FT_ACF), acf_path);
  EXPECT_EQ(opensave_start_folder(FT_SMO), mov_path);
  EXPECT_EQ(opensave_start_folder(FT_WPN), "somewhere/");
  EXPECT_EQ(opensave_start_folder(FT_OBJ), "somewhere/");
  stl.custom_scene_path = dir_.folder() + "Custom Scenery:Mine:";
  EXPECT_EQ(opensave_start_folder(FT_OBJ), stl.custom_scene_path + "custom objects:");
  EXPECT_EQ(opensave_start_folder(FT_IMG), stl.custom_scene_path + "custom terrain textures:");
  stl.custom_scene_path.clear();
}

TEST_F(DialogListing, FolderMenuLevelsAndSubFolders)
{
  folder("Aircraft/My-Planes/Jets");
  folder("Aircraft/My-Planes/Props");
  touch("Aircraft/My-Planes/c.acf");
  const int n = list("Aircraft/My-Planes/", FT_ACF);
  static opensave_menu_struct menu;
  opensave_folder_menu(FT_ACF, n, &menu);
  ASSERT_EQ(menu.items, 5);
  EXPECT_EQ(menu.levels, 2);
  EXPECT_EQ(menu.text, "Orvane folder-Aircraft-My Planes-Jets-Props");
  EXPECT_EQ(menu.path[0], app_path);
  EXPECT_EQ(menu.path[1], dir_.folder() + "Aircraft/");
  EXPECT_EQ(menu.path[2], dir_.folder() + "Aircraft/My-Planes/");
  EXPECT_EQ(menu.path[3], dir_.folder() + "Aircraft/My-Planes/Jets/");
  // The shown entry follows the folder listed.
  EXPECT_EQ(opensave_menu_level(menu, 0), 2);
  wrk_path = app_path;
  EXPECT_EQ(opensave_menu_level(menu, 40), 0);

  // Flight-data files show their comment in place of the levels.
  opensave_folder_menu(FT_FDR, 0, &menu);
  EXPECT_EQ(menu.items, 1);
  EXPECT_EQ(menu.text, "Orvane folder");
}

TEST_F(DialogListing, FolderMenuStaysWithinTheDropDownsItems)
{
  // Short names, so that the menu's 500 characters are not what stops it.
  for (int i = 0; i < 120; ++i) {
    folder("many/" + std::string(1, static_cast<char>('b' + i / 10)) + std::to_string(i % 10));
  }
  folder("many/a|b");
  const int n = list("many/", FT_TEXT);
  static opensave_menu_struct menu;
  opensave_folder_menu(FT_TEXT, n, &menu);
  // Each item keeps its own folder; the text names exactly the items.
  EXPECT_EQ(menu.items, FOLDER_MENU_MAX);
  EXPECT_EQ(menu.name[2], "a b");
  EXPECT_EQ(menu.path[FOLDER_MENU_MAX - 1], g_path[FOLDER_MENU_MAX - 1 - 2]);
  int separators = 0;
  for (char c : menu.text) separators += c == '-';
  EXPECT_EQ(separators, FOLDER_MENU_MAX - 1);
  EXPECT_EQ(menu.text.find('|'), std::string::npos);
}

TEST_F(DialogListing, FlightDataComment)
{
  struct Case {
    const char* text;
    const char* comment;
  } cases[] = {
      {"A\n1 version\nCOMM,Flight one,extra\nDATA,1,2\n", "Flight one"},
      {"A\r\n1 version\r\ncomm,lower case keyword\r\n", "lower case keyword"},
      {"A\n1 version\nDATA,1,2\n", ""},
      {"A\n1 version\nDATA,1,2", ""},  // the last line has no line end
      {"A\n1 version\nDATA", ""},
      {"A\n", ""},
      {"X not one\n", "-Not an FDR file-"},
  };
  AlertCapture alerts;
  for (const Case& c : cases) {
    const std::string path = dir_.write("t.fdr", c.text);
    EXPECT_EQ(opensave_fdr_comment(path), c.comment) << c.text;
  }
  EXPECT_EQ(opensave_fdr_comment(dir_.folder() + "none.fdr"), "-Not an FDR file-");
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
