// The editor's file commands through its menu entry: the question before
// unsaved changes are dropped, Save and Save As with the file's extension,
// failed saves and opens, and the conversion of the "Aircraft:" folder.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "HL_DRPLANE_elements.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "Hl_MNW_nuke.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "IO_WPN.h"
#include "PLN_FILE.h"
#include "PLN_KEYS.h"
#include "PLN_MENU.h"
#include "PLN_NEW.h"
#include "PLN_STG.h"
#include "editor_fixture.h"

namespace fs = std::filesystem;

namespace {

// What the user answers: the dialog's file (empty path: cancelled) and the
// question's answer; what was asked, in order.
std::string g_pick_file, g_pick_path;
int g_answer = NUKE_CANCEL;
std::vector<std::string> g_asked;
std::vector<std::string> g_frame_paths;  // the open aircraft's path at each new aircraft's first frame
std::vector<float> g_first_frame_gear;

int dialog(int open_save, int, std::string* file, std::string* path)
{
  g_asked.push_back("dialog " + std::to_string(open_save));
  if (g_pick_path.empty()) return 0;
  *file = g_pick_file;
  *path = g_pick_path;
  return 1;
}

int question(const std::string& name, int can_cancel)
{
  g_asked.push_back("question " + name + " " + std::to_string(can_cancel));
  return g_answer;
}

void frame()
{
  const std::string path = veh[0].path;
  if (!g_frame_paths.empty() && g_frame_paths.back() == path) return;
  g_frame_paths.push_back(path);
  for (int g = 67; g <= 72; ++g) g_first_frame_gear.push_back(veh[0].gearstatdef[g]);
}

class EditorFiles : public EditorTest {
protected:
  void SetUp() override
  {
    EditorTest::SetUp();
    g_pick_file.clear();
    g_pick_path.clear();
    g_answer = NUKE_CANCEL;
    g_asked.clear();
    g_frame_paths.clear();
    g_first_frame_gear.clear();
    pln_file_svc = {dialog, question, frame};
    pln_commands.clear();
    pln_rebuilds = 0;
    start_editor();
  }
  void TearDown() override
  {
    PLN_file_default_services();
    EditorTest::TearDown();
  }
  void pick(const std::string& rel)
  {
    g_pick_path = dir.folder() + rel;
    g_pick_file = fs::path(rel).filename().string();
  }
  // The open aircraft saved at rel (a path inside the install folder).
  void save_at(const std::string& rel)
  {
    pick(rel);
    APPLICATION_handlemenu(303);
    g_pick_path.clear();
  }
  bool exists(const std::string& rel) const { return fs::exists(dir.path() / rel); }
  std::string name() const { return veh[0].name; }
  std::string path() const { return veh[0].path; }
};

// A mark in the aircraft that tells one aircraft from a new one.
constexpr float MARK = 1234.5f;

TEST_F(EditorFiles, NewAsksBeforeDroppingChanges)
{
  fs::create_directories(dir.path() / "Aircraft");
  save_at("Aircraft/Mine.acf");
  const struct {
    const char* what;
    int answer;
    bool saved, replaced;
  } cases[] = {
      {"save", NUKE_SAVE, true, true},
      {"do not save", NUKE_DISCARD, false, true},
      {"cancel", NUKE_CANCEL, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setup_base_acf();
    std::strcpy(veh[0].name, "Mine.acf");
    std::strcpy(veh[0].path, (dir.folder() + "Aircraft/Mine.acf").c_str());
    fs::remove(dir.path() / "Aircraft/Mine.acf");
    veh[0].m_max = MARK;
    pln_stg.acf_mod = 1;
    g_answer = c.answer;
    g_asked.clear();
    APPLICATION_handlemenu(300);
    EXPECT_EQ(g_asked, std::vector<std::string>{"question Mine.acf 1"});
    EXPECT_EQ(exists("Aircraft/Mine.acf"), c.saved);
    EXPECT_EQ(veh[0].m_max != MARK, c.replaced);
    EXPECT_EQ(name(), c.replaced ? "Untitled.acf" : "Mine.acf");
    EXPECT_EQ(pln_stg.acf_mod, c.replaced ? 0 : 1);
  }
}

// The weapon's save answer writes it where it was opened, not to a file of
// its name elsewhere; a write that fails stops the command.
TEST_F(EditorFiles, WeaponQuestionSavesWhereTheWeaponCameFrom)
{
  fs::create_directories(dir.path() / "Mine");
  const std::string where = dir.folder() + "Mine/bomb.wpn";
  std::strcpy(pln_stg.weapn_name, "bomb.wpn");
  std::strcpy(pln_stg.weapn_path, where.c_str());
  veh[0].m_max = MARK;
  pln_stg.wpn_mod = 1;
  g_answer = NUKE_SAVE;
  APPLICATION_handlemenu(300);
  EXPECT_EQ(g_asked, std::vector<std::string>{"question bomb.wpn 1"});
  ASSERT_TRUE(fs::exists(where));
  EXPECT_EQ(fs::file_size(where), static_cast<uintmax_t>(WPN_FILE_BYTES));
  EXPECT_FALSE(exists("Weapons/bomb.wpn"));
  EXPECT_NE(veh[0].m_max, MARK);

  // A folder in the way of the file: nothing written, nothing dropped.
  fs::create_directories(dir.path() / "Mine/stuck.wpn");
  std::strcpy(pln_stg.weapn_name, "stuck.wpn");
  std::strcpy(pln_stg.weapn_path, (dir.folder() + "Mine/stuck.wpn").c_str());
  veh[0].m_max = MARK;
  pln_stg.wpn_mod = 1;
  alerts.clear();
  APPLICATION_handlemenu(300);
  EXPECT_EQ(veh[0].m_max, MARK);
  EXPECT_EQ(pln_stg.wpn_mod, 1);
  EXPECT_FALSE(alerts.alerts().empty());
}

TEST_F(EditorFiles, QuitAsksOnlyWithChanges)
{
  APPLICATION_handlemenu(305);
  EXPECT_TRUE(g_asked.empty());
  EXPECT_EQ(g_done, 1);
  EXPECT_EQ(pln_rebuilds, 0);

  g_done = 0;
  pln_stg.acf_mod = 1;
  g_answer = NUKE_CANCEL;
  APPLICATION_handlemenu(305);
  EXPECT_EQ(g_asked.size(), 1u);
  EXPECT_EQ(g_done, 0);
  EXPECT_EQ(pln_rebuilds, 1);
}

TEST_F(EditorFiles, SaveAppendsTheExtensionUnlessItIsThere)
{
  fs::create_directories(dir.path() / "Aircraft");
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"Aircraft/x", "Aircraft/x.acf"},
      {"Aircraft/y.Acf", "Aircraft/y.Acf.acf"},
      {"Aircraft/z.ACF", "Aircraft/z.acf"},  // the file layer writes extensions in lower case
      {"Aircraft/w.acf", "Aircraft/w.acf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    pln_stg.acf_mod = 1;
    save_at(c.typed);
    ASSERT_TRUE(exists(c.written));
    EXPECT_EQ(fs::file_size(dir.path() / c.written), static_cast<uintmax_t>(ACF_FILE_BYTES));
    EXPECT_EQ(pln_stg.acf_mod, 0);
  }
  EXPECT_EQ(ACF_FILE_BYTES, 5 + 647096);

  // Save has the name now and asks for none.
  g_asked.clear();
  APPLICATION_handlemenu(302);
  EXPECT_TRUE(g_asked.empty());
  // A cancelled Save As writes nothing and leaves the aircraft unsaved.
  APPLICATION_handlemenu(303);
  EXPECT_EQ(g_asked, std::vector<std::string>{"dialog 999"});
  EXPECT_EQ(pln_stg.acf_mod, 1);
}

// Save As under another name, in another folder, takes along the pictures
// found by the aircraft's name (a PNG or a BMP of each), replacing any the new
// name had and removing those of the new name that the aircraft lacks (they
// belonged to the file the save replaced); a plain Save copies nothing, and
// pictures of other names stay.
TEST_F(EditorFiles, SaveAsTakesThePicturesNamedAfterTheAircraft)
{
  fs::create_directories(dir.path() / "Aircraft/Old");
  fs::create_directories(dir.path() / "Aircraft/New");
  save_at("Aircraft/Old/Plane.acf");
  dir.write("Aircraft/Old/Plane_paint.bmp", "paint");
  dir.write("Aircraft/Old/Plane_paint2_LIT.png", "lit");
  dir.write("Aircraft/Old/Plane_panel.bmp", "panel");
  dir.write("Aircraft/Old/Other_paint.bmp", "not its own");
  dir.write("Aircraft/New/Copy_paint.bmp", "stale");
  dir.write("Aircraft/New/Copy_paint.png", "stale");  // would be read before the copied BMP
  dir.write("Aircraft/New/Copy_prop.bmp", "stale");
  dir.write("Aircraft/New/Copy_panel_LIT.png", "stale");
  dir.write("Aircraft/New/Copy2_paint.bmp", "another aircraft's");
  APPLICATION_handlemenu(302);
  EXPECT_FALSE(exists("Aircraft/Old/Plane_paint.png"));
  save_at("Aircraft/New/Copy.acf");
  EXPECT_EQ(path(), dir.folder() + "Aircraft/New/Copy.acf");
  EXPECT_EQ(dir.read("Aircraft/New/Copy_paint.bmp"), "paint");
  EXPECT_EQ(dir.read("Aircraft/New/Copy_paint2_LIT.png"), "lit");
  EXPECT_EQ(dir.read("Aircraft/New/Copy_panel.bmp"), "panel");
  EXPECT_FALSE(exists("Aircraft/New/Copy_paint2.bmp"));
  EXPECT_FALSE(exists("Aircraft/New/Other_paint.bmp"));
  for (const char* stale : {"Copy_paint.png", "Copy_prop.bmp", "Copy_panel_LIT.png"})
    EXPECT_FALSE(exists(std::string("Aircraft/New/") + stale)) << stale;
  EXPECT_EQ(dir.read("Aircraft/New/Copy2_paint.bmp"), "another aircraft's");
  EXPECT_EQ(dir.read("Aircraft/Old/Plane_paint.bmp"), "paint");  // the old aircraft keeps its own
  for (const auto& a : alerts.alerts()) EXPECT_EQ(a.lines[0].find("could not copy"), std::string::npos) << a.lines[0];
}

// A save that could not be written keeps the changes marked, so Quit still asks.
TEST_F(EditorFiles, FailedSaveKeepsTheChangesMarked)
{
  fs::create_directories(dir.path() / "Aircraft/blocked.acf");
  pln_stg.acf_mod = 1;
  save_at("Aircraft/blocked.acf");
  EXPECT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(pln_stg.acf_mod, 1);
  APPLICATION_handlemenu(305);
  EXPECT_EQ(g_asked.size(), 2u);  // the dialog, then the question
  EXPECT_EQ(g_done, 0);
}

// A file that will not open leaves the aircraft bound to its own file: Save
// then writes that file, never the damaged one.
TEST_F(EditorFiles, FailedOpenKeepsTheAircraftsOwnFile)
{
  fs::create_directories(dir.path() / "Aircraft");
  save_at("Aircraft/Good.acf");
  const std::string damaged = dir.write("Aircraft/Damaged.acf", std::string(100, 'x'));
  veh[0].m_max = MARK;
  alerts.clear();
  pick("Aircraft/Damaged.acf");
  APPLICATION_handlemenu(301);
  ASSERT_FALSE(alerts.alerts().empty());
  const ALERT_record& a = alerts.alerts().back();
  EXPECT_EQ(a.lines[0], "I could not open this airplane!");
  EXPECT_EQ(a.lines[1], "Perhaps it is an old version?");
  EXPECT_EQ(a.lines[2], dir.folder() + "Aircraft/Damaged.acf");
  EXPECT_EQ(a.lines[3], "");
  EXPECT_EQ(name(), "Good.acf");
  EXPECT_EQ(path(), dir.folder() + "Aircraft/Good.acf");
  EXPECT_EQ(veh[0].m_max, MARK);

  APPLICATION_handlemenu(302);
  EXPECT_EQ(dir.read("Aircraft/Damaged.acf"), std::string(100, 'x'));
  pln_stg.acf_mod = 0;
  setup_base_acf();
  pick("Aircraft/Good.acf");
  APPLICATION_handlemenu(301);
  EXPECT_EQ(veh[0].m_max, MARK);
}

// An aircraft whose parts name damaged airfoils opens with one box for each
// file, naming it, however many parts and table sets name it.
TEST_F(EditorFiles, ADamagedAirfoilIsToldOnceWhenTheAircraftOpens)
{
  fs::create_directories(dir.path() / "Aircraft/airfoils");
  save_at("Aircraft/A.acf");
  for (const char* name : {"Clark-Y (good propeller).afl", "NACA 2412 (popular).afl", "NACA 0009 (symmetrical).afl"})
    dir.write(std::string("Aircraft/airfoils/") + name, "I\n700 version\n1235 device type code\n");
  alerts.clear();
  pick("Aircraft/A.acf");
  APPLICATION_handlemenu(301);
  std::vector<std::string> told;
  for (const ALERT_record& a : alerts.alerts()) {
    if (a.lines[0] != "This does not appear to be a valid Airfoil for Wingwright!") continue;
    EXPECT_NE(a.type, ALERT_FATAL);
    EXPECT_EQ(std::count(told.begin(), told.end(), a.lines[2]), 0) << a.lines[2] << " told again";
    told.push_back(a.lines[2]);
  }
  EXPECT_FALSE(told.empty()) << "no damaged airfoil told";
  EXPECT_EQ(name(), "A.acf");
}

// Opened and saved again without an edit, an aircraft the editor wrote keeps
// every byte.
TEST_F(EditorFiles, OpenAndSaveKeepsTheFile)
{
  fs::create_directories(dir.path() / "Aircraft");
  for (int f = 0; f < 100; ++f) PLN_rebuild_frame();  // as the editor's frames leave it
  save_at("Aircraft/A.acf");
  setup_base_acf();
  pick("Aircraft/A.acf");
  APPLICATION_handlemenu(301);
  EXPECT_EQ(pln_stg.acf_mod, 0);
  save_at("Aircraft/B.acf");
  std::string a = dir.read("Aircraft/A.acf"), b = dir.read("Aircraft/B.acf");
  ASSERT_EQ(a.size(), b.size());
  // Each file holds its own name and path; the resting state and the blade
  // sweeps move by design.
  const size_t head = 5;
  const struct {
    size_t at, n;
  } moving[] = {{offsetof(veh_struct, name), sizeof veh[0].name},
                {offsetof(veh_struct, path), sizeof veh[0].path},
                {offsetof(veh_struct, h_eqlbm), 4},
                {offsetof(veh_struct, the_eqlbm), 4},
                {offsetof(veh_struct, gearstatdef), sizeof veh[0].gearstatdef},
                {offsetof(veh_struct, bladesweep), sizeof veh[0].bladesweep},
                {offsetof(veh_struct, incidence), sizeof(float) * ACF_ELEMS * 8}};
  for (const auto& m : moving) {
    a.replace(head + m.at, m.n, m.n, '\0');
    b.replace(head + m.at, m.n, m.n, '\0');
  }
  size_t first = 0;
  while (first < a.size() && a[first] == b[first]) ++first;
  EXPECT_EQ(first, a.size()) << "first differing byte of the record: " << first - head;
}

// The open command places the opened aircraft's wing elements along its own
// sweep and dihedral, not along those of the aircraft held before: its tip
// is where a drawn frame leaves it.
TEST_F(EditorFiles, OpenPlacesTheWingsAlongTheirOwnAngles)
{
  fs::create_directories(dir.path() / "Aircraft");
  constexpr int WING = 11;  // the right wing the left one mirrors
  // A file the loader's check lets through.
  veh[0].Vne_kts = 200;
  veh[0].m_empty = 1000;
  veh[0].m_max = 2000;
  veh[0].num_engines = veh[0].num_thrustpoints = 0;
  veh[0].ail1_vmax = veh[0].ail2_vmax = veh[0].spo1_vmax = veh[0].spo2_vmax = 100;
  veh[0].flapEQ = 0;
  for (int g = 67; g <= 72; ++g) veh[0].tire_radius[g] = 0.5f;
  veh[0].semilen_SEG[WING] = 12.0f;
  veh[0].sweep1[WING] = veh[0].sweep2[WING] = 30.0f;
  veh[0].dihed1[WING] = veh[0].dihed2[WING] = 7.0f;
  for (int f = 0; f < 3; ++f) PLN_rebuild_frame();
  save_at("Aircraft/Swept.acf");
  // The aircraft held before: the same wing, straight and flat.
  veh[0].sweep1[WING] = veh[0].sweep2[WING] = 0.0f;
  veh[0].dihed1[WING] = veh[0].dihed2[WING] = 0.0f;
  PLN_rebuild_frame();
  pln_stg.acf_mod = 0;
  pick("Aircraft/Swept.acf");
  APPLICATION_handlemenu(301);
  ASSERT_EQ(veh[0].sweep1[WING], 30.0f);
  const float tip = static_cast<float>(veh[0].els[WING]);
  float opened[3], framed[3];
  int k = 0;
  for (char axis : {'X', 'Y', 'Z'}) opened[k++] = get_el_base_loc(0, WING, tip, axis);
  PLN_rebuild_frame();
  k = 0;
  for (char axis : {'X', 'Y', 'Z'}) framed[k++] = get_el_base_loc(0, WING, tip, axis);
  for (int a = 0; a < 3; ++a) EXPECT_NEAR(opened[a], framed[a], 1e-4f) << "axis " << a;
  // The swept tip lies well behind the straight one.
  EXPECT_GT(framed[2] - veh[0].Zarm[WING], 5.0f);
}

// The aircraft the install comes with are written at rest, as the editor
// derives them: opened and saved at once, each gives back its own file but
// for its name and path and the blade sweeps (and the incidence that follows
// them), which keep stepping about their design point. The resting height
// and pitch and the legs' static deflections keep every bit.
TEST_F(EditorFiles, OpenAndSaveKeepsEveryDefaultAircraft)
{
  const fs::path install = ZN_TEST_INSTALL_DIR;
  for (const char* sub : {"Airfoils", "Weapons"}) fs::copy(install / sub, dir.path() / sub, fs::copy_options::recursive);
  std::vector<std::string> aircraft;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(install / "Aircraft"))
    if (e.path().extension() == ".acf") aircraft.push_back(fs::relative(e.path(), install).string());
  ASSERT_GE(aircraft.size(), 10u);
  for (const std::string& rel : aircraft) {
    SCOPED_TRACE(rel);
    const fs::path folder = fs::path(rel).parent_path();
    fs::create_directories(dir.path() / folder);
    fs::copy(install / folder, dir.path() / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    pick(rel);
    APPLICATION_handlemenu(301);
    ASSERT_EQ(path(), dir.folder() + rel);
    save_at("Aircraft/resaved.acf");
    std::string a = dir.read(rel), b = dir.read("Aircraft/resaved.acf");
    ASSERT_EQ(a.size(), b.size());
    const size_t head = 5;
    const struct {
      size_t at, n;
    } moving[] = {{offsetof(veh_struct, name), sizeof veh[0].name},
                  {offsetof(veh_struct, path), sizeof veh[0].path},
                  {offsetof(veh_struct, bladesweep), sizeof veh[0].bladesweep},
                  {offsetof(veh_struct, incidence), sizeof(float) * ACF_ELEMS * 8}};
    for (const auto& m : moving) {
      a.replace(head + m.at, m.n, m.n, '\0');
      b.replace(head + m.at, m.n, m.n, '\0');
    }
    int differ = 0;
    size_t first = 0;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i] && differ++ == 0) first = i;
    EXPECT_EQ(differ, 0) << "first differing byte of the record: " << first - head;
  }
}

TEST_F(EditorFiles, BatchConvertsEveryFileOnceDepthFirst)
{
  fs::create_directories(dir.path() / "Aircraft/b/inner");
  fs::create_directories(dir.path() / "Aircraft/a");
  // Files the conversion's strict check lets through.
  veh[0].Vne_kts = 200;
  veh[0].m_empty = 1000;
  veh[0].m_max = 2000;
  veh[0].num_engines = veh[0].num_thrustpoints = 0;
  veh[0].ail1_vmax = veh[0].ail2_vmax = veh[0].spo1_vmax = veh[0].spo2_vmax = 100;
  veh[0].h_eqlbm = 3;
  veh[0].flapEQ = 0;
  for (int g = 67; g <= 72; ++g) veh[0].gearstatdef[g] = 0.5f, veh[0].tire_radius[g] = 0.5f;
  for (const char* rel : {"Aircraft/b/inner/p.acf", "Aircraft/b/c.acf", "Aircraft/a/q.acf", "Aircraft/top.acf"})
    save_at(rel);
  const std::string bad(100, 'x');
  dir.write("Aircraft/b/bad.acf", bad);
  fs::create_directory_symlink(dir.path() / "Aircraft", dir.path() / "Aircraft/b/loop");
  alerts.clear();
  APPLICATION_handlemenu(1520);
  const std::string root = dir.folder() + "Aircraft:";
  EXPECT_EQ(g_frame_paths, (std::vector<std::string>{root + "a:q.acf", root + "b:c.acf", root + "b:inner:p.acf",
                                                     root + "top.acf"}));
  for (float d : g_first_frame_gear) EXPECT_EQ(d, 0.0f);
  EXPECT_EQ(dir.read("Aircraft/b/bad.acf"), bad);
  bool told = false;
  for (const ALERT_record& a : alerts.alerts()) told = told || a.lines[0] == "I could not open this airplane!";
  EXPECT_TRUE(told);
}

// The view and display commands, each followed by one rebuild.
TEST_F(EditorFiles, ViewCommands)
{
  MACIBM_design_frame();
  flt[0].psi = 355.0f;
  APPLICATION_handlemenu(1206);
  EXPECT_NEAR(flt[0].psi, 5.0f, 1e-4f);

  const float views[5][2] = {{270, -90}, {270, 90}, {270, 0}, {180, 0}, {0, 0}};
  for (int i = 0; i < 5; ++i) {
    flt[0].dob_x = flt[0].dob_y = 3.0;
    flt[0].the = 7.0f;
    APPLICATION_handlemenu(1200 + i);
    EXPECT_EQ(flt[0].psi, views[i][0]) << i;
    EXPECT_EQ(flt[0].phi, views[i][1]) << i;
    EXPECT_EQ(flt[0].the, 0.0f);
    EXPECT_EQ(flt[0].dob_x, 0.0);
    EXPECT_EQ(flt[0].dob_y, 0.0);
  }

  const struct {
    int item;
    float osx, osy;
    double dx, dy;  // parts of dob_z
  } pans[] = {{1211, -10, 0, 0.01, 0},  {1212, 10, 0, -0.01, 0},   {1213, 0, 10, 0, -0.01},  {1214, 0, -10, 0, 0.01},
              {1216, -1, 0, 0.001, 0},  {1217, 1, 0, -0.001, 0},   {1218, 0, 1, 0, -0.001},  {1219, 0, -1, 0, 0.001}};
  for (const auto& p : pans) {
    SCOPED_TRACE(p.item);
    mnw.top_win = 611;
    pln_stg.fuse_osx = pln_stg.fuse_osy = 0;
    flt[0].dob_x = flt[0].dob_y = 0;
    flt[0].dob_z = -20;
    APPLICATION_handlemenu(p.item);
    EXPECT_EQ(pln_stg.fuse_osx, p.osx);
    EXPECT_EQ(pln_stg.fuse_osy, p.osy);
    EXPECT_EQ(flt[0].dob_x, 0.0);
    mnw.top_win = 0;
    pln_stg.fuse_osx = pln_stg.fuse_osy = 0;
    APPLICATION_handlemenu(p.item);
    EXPECT_EQ(pln_stg.fuse_osx, 0.0f);
    EXPECT_NEAR(flt[0].dob_x, p.dx * -20, 1e-12);
    EXPECT_NEAR(flt[0].dob_y, p.dy * -20, 1e-12);
  }

  mnw.top_win = 612;
  pln_stg.fuse_zoom = 1;
  for (int i = 0; i < 200; ++i) APPLICATION_handlemenu(1221);
  EXPECT_EQ(pln_stg.fuse_zoom, 100.0f);
  for (int i = 0; i < 200; ++i) APPLICATION_handlemenu(1222);
  EXPECT_EQ(pln_stg.fuse_zoom, 1.0f);
  mnw.top_win = 0;
  ren.zoom_act = 1;
  for (int i = 0; i < 200; ++i) APPLICATION_handlemenu(1221);
  EXPECT_GT(ren.zoom_act, 1000.0f);

  APPLICATION_handlemenu(1227);
  EXPECT_EQ(pln_stg.rotate_code, 1227);
  EXPECT_EQ(pln_stg.rotate_max, 405.0f);
  APPLICATION_handlemenu(1228);
  EXPECT_EQ(pln_stg.rotate_max, 765.0f);

  pln_rebuilds = 0;
  pln_commands.clear();
  for (int item : {1512, 1513, 1514, 4711}) APPLICATION_handlemenu(item);
  EXPECT_EQ(pln_rebuilds, 4);
  EXPECT_EQ(pln_stg.move_cons, 1);
  EXPECT_EQ(pln_stg.draw_wire, 1);
}

TEST_F(EditorFiles, WindowsAndSmoothing)
{
  MACIBM_design_frame();
  APPLICATION_handlemenu(900);
  EXPECT_EQ(mnw.top_win, 900);
  EXPECT_EQ(wrk_path, afl_path);
  stl.win_name = "kept";
  APPLICATION_handlemenu(603);
  EXPECT_EQ(mnw.top_win, 603);
  EXPECT_EQ(stl.win_name, "kept");
  // An alert, and a file dialog with an alert over it, each closed back onto
  // the window: it gets its title back, not the modal window's.
  for (const std::vector<int>& modal : {std::vector<int>{996}, std::vector<int>{998, 996, 998}}) {
    for (int w : modal) {
      MACIBM_startwind(w, "test");
      EXPECT_NE(stl.win_name, "kept");
    }
    MACIBM_startwind(603, "test");
    EXPECT_EQ(stl.win_name, "kept");
  }

  pln_pending_calls.clear();
  mnw.top_win = 613;
  APPLICATION_handlemenu(1502);
  EXPECT_EQ(pln_pending_calls, std::vector<std::string>{});
  mnw.top_win = 0;
  APPLICATION_handlemenu(1502);
  // Each part of the group smoothed is its own undo step.
  ASSERT_EQ(UNDO_undo_stack().size(), 8u);
  for (const xundo_t& u : UNDO_undo_stack()) EXPECT_EQ(u.cmd, "Smooth body.");
  EXPECT_EQ(pln_pending_calls, std::vector<std::string>{});
}

}  // namespace
