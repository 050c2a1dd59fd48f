// The file commands of the menus: a situation saved, the aircraft changed and
// the situation opened again; the aircraft path as the file stores it; the
// snapshot a situation or replay restores; the text display and checklist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "FLTUTIL_replay.h"
#include "FLTUTIL_snap.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_PRF.h"
#include "MENUS.h"
#include "SIM_MAIN_records.h"
#include "keys_fixture.h"

namespace {

std::string g_pick_file, g_pick_path;  // what the dialog answers; empty: cancelled
std::vector<std::string> g_dialogs;

int dialog(int open_save, int kind, std::string* file, std::string* path)
{
  g_dialogs.push_back(std::to_string(open_save) + " " + std::to_string(kind) + " " + *file);
  if (g_pick_path.empty()) return 0;
  *file = g_pick_file;
  *path = g_pick_path;
  return 1;
}

class MenuFiles : public CommandTest {
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    g_dialogs.clear();
    g_pick_file.clear();
    g_pick_path.clear();
    menu_svc.dialog_opensave = dialog;
    menu_svc.handle_prefs = handle_prefs;
    veh[0].h_eqlbm = 2.0f;
  }
  void pick(const std::string& file, const std::string& path)
  {
    g_pick_file = file;
    g_pick_path = path;
  }
  // The recorder's newest snapshot: the present position at total time t.
  static void record_here(int n, double lat, double lon, double ele, float t)
  {
    snap_struct& s = pat.snap[n];
    s = snap_struct{};
    s.lat_lon_ele[0] = lat;
    s.lat_lon_ele[1] = lon;
    s.lat_lon_ele[2] = ele;
    s.lcl_tot_time[1] = t;
    s.chr_dat[0] = 1;
    pat.cntr_record = n;
  }
  static std::string path0() { return std::string(veh[0].path); }
};

TEST_F(MenuFiles, SaveChangeAircraftOpenRestoresAircraftAndPosition)
{
  const std::string liner = app_path + "Aircraft/Heavy/Liner.acf";
  std::strcpy(veh[0].path, liner.c_str());
  std::strcpy(veh[0].name, "Liner.acf");
  record_here(40, 34.1, -117.2, 600.0, 500.0f);

  pick("trip.sit", dir.folder() + "trip.sit");
  APPLICATION_handlemenu(MNU_SAVE_SIT);
  EXPECT_EQ(path0(), liner);  // the same before and after the save
  EXPECT_EQ(g_dialogs.back(), "999 6 Untitled.sit");

  // Another aircraft, elsewhere; the recording goes on with an earlier time
  // in another slot than the file's.
  pick("Glider.acf", app_path + "Aircraft/Gliders/Glider.acf");
  APPLICATION_handlemenu(MNU_OPEN_ACF);
  EXPECT_EQ(path0(), app_path + "Aircraft/Gliders/Glider.acf");
  EXPECT_EQ(calls(), (std::vector<std::string>{"load_plane 0", "init_flt_0 608 601"}));
  flt[0].dob_lat = 10.0;
  flt[0].dob_lon = 20.0;
  record_here(7, 11.0, 21.0, 100.0, 3.0f);

  calls().clear();
  pick("trip.sit", dir.folder() + "trip.sit");
  APPLICATION_handlemenu(MNU_OPEN_SIT);
  EXPECT_EQ(path0(), liner);
  EXPECT_DOUBLE_EQ(flt[0].dob_lat, 34.1);
  EXPECT_DOUBLE_EQ(flt[0].dob_lon, -117.2);
  EXPECT_DOUBLE_EQ(flt[0].dob_y, 600.0);
  EXPECT_EQ(calls(), (std::vector<std::string>{"load_plane 0", "recall_earliest 1", "shift"}));
  EXPECT_EQ(ren.view_menu_TYPE, 1500);
  EXPECT_EQ(ren.view_menu_ACTION, -1);  // a situation starts no replay
}

// The same round trip with the flight model's own snapshots.
// A name typed without the kind's extension is saved with it, where the
// open dialog lists it again; one typed with it, in any case, keeps it once.
TEST_F(MenuFiles, ATypedNameIsSavedWithTheKindsExtension)
{
  const struct {
    int save;
    const char* typed;
    const char* name;
    const char* on_disk;  // the file layer writes extensions in lower case
  } cases[] = {
      {MNU_SAVE_SIT, "mysit", "mysit.sit", "mysit.sit"},
      {MNU_SAVE_SIT, "trip.SIT", "trip.SIT", "trip.sit"},
      {MNU_SAVE_SMO, "take", "take.smo", "take.smo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    pick(c.typed, dir.folder() + c.typed);
    APPLICATION_handlemenu(c.save);
    EXPECT_TRUE(std::ifstream(dir.folder() + c.on_disk).good());
    EXPECT_EQ(this_sitmov_file, c.name);
  }
}

TEST_F(MenuFiles, RoundTripWithRecordedSnapshots)
{
  menu_svc.recall_earliest = replay_recall_earliest;
  const std::string liner = app_path + "Aircraft/Heavy/Liner.acf";
  std::strcpy(veh[0].path, liner.c_str());
  flt[0].dob_lat = 34.1;
  flt[0].dob_lon = -117.2;
  flt[0].dob_ele = 600.0;
  snap_save(&pat.snap[3], 0);
  pat.cntr_record = 3;
  pick("trip.sit", dir.folder() + "trip.sit");
  APPLICATION_handlemenu(MNU_SAVE_SIT);

  std::strcpy(veh[0].path, (app_path + "Aircraft/Gliders/Glider.acf").c_str());
  flt[0].dob_lat = 10.0;
  flt[0].dob_lon = 20.0;
  flt[0].dob_ele = 100.0;
  snap_save(&pat.snap[4], 0);
  pat.snap[4].lcl_tot_time[1] = -5.0f;  // earlier than the file's, in the present recording

  APPLICATION_handlemenu(MNU_OPEN_SIT);
  EXPECT_EQ(path0(), liner);
  EXPECT_NEAR(flt[0].dob_lat, 34.1, 1e-6);
  EXPECT_NEAR(flt[0].dob_lon, -117.2, 1e-6);
}

TEST_F(MenuFiles, StoredAircraftPathIsRelativeOnlyInsideTheProgramFolder)
{
  struct row {
    std::string full, stored;
  } rows[] = {
      {app_path + "Aircraft/A.acf", "Aircraft/A.acf"},
      {"/elsewhere/My Planes/B.acf", "/elsewhere/My Planes/B.acf"},  // stored whole
      {app_path.substr(0, app_path.size() - 1) + "X/C.acf", app_path.substr(0, app_path.size() - 1) + "X/C.acf"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(MENUS_stored_acf_path(r.full), r.stored);
    EXPECT_EQ(MENUS_full_acf_path(r.stored), r.full);
  }
}

TEST_F(MenuFiles, AircraftOutsideTheProgramFolderComesBackWhole)
{
  const std::string outside = "/elsewhere/My Planes/B.acf";
  std::strcpy(veh[0].path, outside.c_str());
  record_here(0, 1.0, 2.0, 3.0, 1.0f);
  pick("b.sit", dir.folder() + "b.sit");
  APPLICATION_handlemenu(MNU_SAVE_SIT);
  std::strcpy(veh[0].path, "somewhere else");
  APPLICATION_handlemenu(MNU_OPEN_SIT);
  EXPECT_EQ(path0(), outside);
}

TEST_F(MenuFiles, ReplayRestoresItsEarliestSnapshotAndStartsReplay)
{
  std::strcpy(veh[0].path, (app_path + "Aircraft/A.acf").c_str());
  for (snap_struct& s : pat.snap) s = snap_struct{};
  record_here(10, 5.0, 6.0, 700.0, 30.0f);
  record_here(11, 7.0, 8.0, 800.0, 10.0f);  // out of time order: the earliest
  record_here(12, 9.0, 9.0, 900.0, 20.0f);
  pick("m.smo", dir.folder() + "m.smo");
  APPLICATION_handlemenu(MNU_SAVE_SMO);
  for (snap_struct& s : pat.snap) s = snap_struct{};
  APPLICATION_handlemenu(MNU_OPEN_SMO);
  EXPECT_DOUBLE_EQ(flt[0].dob_lat, 7.0);
  EXPECT_EQ(ren.view_menu_TYPE, 1500);
  EXPECT_EQ(ren.view_menu_ACTION, 1534);
}

TEST_F(MenuFiles, SnapshotBelowTheGroundIsLiftedOntoIt)
{
  std::strcpy(veh[0].path, (app_path + "Aircraft/A.acf").c_str());
  menu_svc.ground_under_user = [] { return 650.0f; };
  for (double ele : {600.0, 700.0}) {
    record_here(0, 1.0, 2.0, ele, 1.0f);
    pick("g.sit", dir.folder() + "g.sit");
    APPLICATION_handlemenu(MNU_SAVE_SIT);
    APPLICATION_handlemenu(MNU_OPEN_SIT);
    EXPECT_DOUBLE_EQ(flt[0].dob_y, ele < 652.0 ? 652.0 : ele);
  }
}

TEST_F(MenuFiles, FailuresAndCancelLeaveTheFlightAlone)
{
  std::strcpy(veh[0].path, "/keep.acf");
  APPLICATION_handlemenu(MNU_OPEN_SIT);  // cancelled
  APPLICATION_handlemenu(MNU_OPEN_ACF);
  APPLICATION_handlemenu(MNU_SAVE_SIT);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(path0(), "/keep.acf");

  pick("junk.sit", dir.write("junk.sit", "not a situation"));
  APPLICATION_handlemenu(MNU_OPEN_SIT);
  EXPECT_EQ(alerts.last_first_line(), "This movie or situation is the wrong file format for this version of Zephon!");
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(path0(), "/keep.acf");
}

TEST_F(MenuFiles, OpeningTellsTheInstructorsMasterTheFileName)
{
  std::strcpy(veh[0].path, (app_path + "A.acf").c_str());
  record_here(0, 1.0, 2.0, 3.0, 1.0f);
  pick("lesson.sit", dir.folder() + "lesson.sit");
  APPLICATION_handlemenu(MNU_SAVE_SIT);
  net.use_ip[17] = 1;
  APPLICATION_handlemenu(MNU_OPEN_SIT);
  ASSERT_FALSE(calls().empty());
  EXPECT_EQ(calls()[0], "send LSIT lesson.sit 17");
  EXPECT_EQ(calls()[1], "load_plane 0");
}

TEST_F(MenuFiles, TextDisplayAndChecklist)
{
  pick("t.txt", dir.write("t.txt", "line one\n\n  line two\nthree"));
  APPLICATION_handlemenu(MNU_TEXT_DISP);
  EXPECT_EQ(stl.buff_text_disp, "line one\n\n  line two\nthree");
  EXPECT_EQ(stl.show_text_disp, 1);
  EXPECT_EQ(stl.has_text_disp, 1);

  std::string many;
  for (int k = 1; k <= 250; ++k) many += "item " + std::to_string(k) + "\n";
  pick("c.txt", dir.write("c.txt", many));
  APPLICATION_handlemenu(MNU_CHECKLIST);
  EXPECT_TRUE(stl.buff_text_disp.empty());
  EXPECT_EQ(stl.has_text_disp, 0);
  EXPECT_EQ(stl.buff_checklist[0], "item 1");
  EXPECT_EQ(stl.buff_checklist[198], "item 199");
  EXPECT_EQ(stl.buff_checklist[199], "item 250");
  EXPECT_EQ(msc.checklist_max, 199);

  pick("c3.txt", dir.write("c3.txt", "a\n\nb\n\nc\n"));
  APPLICATION_handlemenu(MNU_CHECKLIST);
  EXPECT_EQ(stl.buff_checklist[2], "c");
  EXPECT_EQ(msc.checklist_max, 3);

  pick("", "");
  stl.show_checklist = 1;
  APPLICATION_handlemenu(MNU_TEXT_DISP);  // cancelled: both emptied, flags kept
  EXPECT_TRUE(stl.buff_checklist[0].empty());
  EXPECT_EQ(stl.show_checklist, 1);
}

// A text longer than the window shows what the window holds, from its start,
// and a last line that says the rest was cut; the window draws it whole (the
// drawing's glyph limit is never reached), whatever the file's size.
TEST_F(MenuFiles, TextLongerThanTheWindowIsCutWithANote)
{
  std::string nine_kb;
  for (int k = 0; nine_kb.size() < 9 * 1024; ++k) nine_kb += "Error line " + std::to_string(k) + ": something went on\n";
  const std::string one_line(9 * 1024, 'x');
  const std::string huge(300 * 1024, 'y');
  std::string thirty;
  for (int k = 0; k < 30; ++k) thirty += "row " + std::to_string(k) + "\n";
  struct Case {
    const char* what;
    const std::string* text;
    bool cut;
  } cases[] = {{"9 KB of lines", &nine_kb, true},   {"one 9 KB word", &one_line, true},
               {"300 KB", &huge, true},             {"thirty short rows", &thirty, false}};
  alerts.clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pick("t.txt", dir.write("t.txt", *c.text));
    APPLICATION_handlemenu(MNU_TEXT_DISP);
    const std::string& shown = stl.buff_text_disp;
    EXPECT_EQ(stl.has_text_disp, 1);
    const size_t note = shown.find("The rest of the file was cut");
    if (!c.cut) {
      EXPECT_EQ(shown, *c.text);
      continue;
    }
    ASSERT_NE(note, std::string::npos);
    EXPECT_EQ(shown.find('\n', note), std::string::npos) << "the note is the last line";
    const size_t kept = shown.rfind('\n', note);
    ASSERT_NE(kept, std::string::npos);
    // The start of the file: as it stands, but for a word wider than the
    // window, which is broken across lines.
    auto no_breaks = [](std::string s) {
      s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
      return s;
    };
    const std::string start = no_breaks(shown.substr(0, kept));
    EXPECT_EQ(no_breaks(*c.text).compare(0, start.size(), start), 0);
    // As much as the window holds: its 30 lines, the note on the last (one
    // line less when a wrap ended the last line kept), or as many glyphs as
    // one text may draw.
    const auto lines_kept = std::count(shown.begin(), shown.end(), '\n');
    const bool glyphs_full =
        OGL_string_fit(shown, 994, CHARSET_MONOSPACED, 30, TEXT_GLYPHS_MAX - 200) < shown.size();
    EXPECT_TRUE(lines_kept >= 28 || glyphs_full) << lines_kept << " lines";
    EXPECT_LE(lines_kept, 29);
    size_t line_start = 0;
    for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', line_start = at + 1))
      EXPECT_LE(at - line_start, 165u) << "every line inside the window's width";
    // The window's box holds 30 lines at its wrap width in the mono-spaced charset.
    EXPECT_EQ(OGL_string_fit(shown, 994, CHARSET_MONOSPACED, 30, TEXT_GLYPHS_MAX), shown.size());
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
