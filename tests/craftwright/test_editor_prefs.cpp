// The editor's preference file: written at a normal exit, read at the next
// start, field for field at the offsets the file has always had.
#include <cstring>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "PLN_NEW.h"
#include "PLN_STG.h"
#include "editor_fixture.h"

namespace {

constexpr size_t AT_FUSE_ZOOM = 1049, AT_SHOW_PANEL = 1053, AT_SHOW_EDITOR = 1057, AT_INTERFACE_X = 1061,
                 AT_INTERFACE_Y = 1065, AT_WPN_MOD = 1009, AT_TRACE_TOP = 1073, AT_TRACE_LFT = 1077,
                 AT_TRACE_ANY = 1081, AT_BODY_LOCKED = 1085, AT_LIMS_TAB = 16853, AT_NAME = 16905, AT_PATH = 17405,
                 AT_DOB_Z = 17921, AT_THE = 17929, AT_PSI = 17933, AT_PHI = 17937;

// The lock flag of part 44, station 3, point 7.
constexpr size_t AT_ONE_LOCK = AT_BODY_LOCKED + (44 * 12 + 3) * 18 + 7;

using EditorPrefs = EditorTest;

TEST_F(EditorPrefs, FirstStartWritesTheWholeFileWithItsDefaults)
{
  start_editor();
  APPLICATION_handlemenu(305);  // File › Quit
  EXPECT_EQ(g_done, 1);
  const std::string f = quit_and_read_prefs();
  ASSERT_EQ(f.size(), 17941u);
  EXPECT_EQ(f[0], 'i');
  EXPECT_EQ(prf_int(f, 1), 760);
  EXPECT_EQ(prf_flt(f, AT_FUSE_ZOOM), 1.0f);
  EXPECT_EQ(prf_int(f, AT_SHOW_PANEL), 1);
  EXPECT_EQ(prf_int(f, AT_SHOW_EDITOR), 1);
  EXPECT_EQ(prf_flt(f, AT_INTERFACE_X), 512.0f);
  EXPECT_EQ(prf_flt(f, AT_INTERFACE_Y), 384.0f);
  EXPECT_EQ(std::string(f.data() + AT_NAME), "Untitled.acf");
  EXPECT_EQ(std::string(f.data() + AT_PATH), "Untitled.acf");
  EXPECT_EQ(prf_dob(f, AT_DOB_Z), -10.0);
  EXPECT_EQ(prf_flt(f, AT_THE), 0.0f);
  EXPECT_EQ(prf_flt(f, AT_PSI), 250.0f);
  EXPECT_EQ(prf_flt(f, AT_PHI), -30.0f);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(EditorPrefs, StoredSettingsComeBackAndAreWrittenAgain)
{
  start_editor();
  std::string f = quit_and_read_prefs();
  ASSERT_EQ(f.size(), 17941u);
  prf_put_flt(&f, AT_FUSE_ZOOM, 2.5f);
  prf_put_flt(&f, AT_INTERFACE_X, 100.0f);
  prf_put_flt(&f, AT_INTERFACE_Y, 200.0f);
  f[AT_ONE_LOCK] = 1;
  prf_put_int(&f, AT_LIMS_TAB + 4, 2);  // engnW_tab
  // What must not outlive a run is stored set and comes back clear.
  for (size_t at : {AT_TRACE_TOP, AT_TRACE_LFT, AT_TRACE_ANY, AT_WPN_MOD}) prf_put_int(&f, at, 1);
  dir.write(prefs_rel(), f);

  std::memset(static_cast<void*>(&pln_stg), 0, sizeof pln_stg);
  start_editor();
  EXPECT_EQ(pln_stg.fuse_zoom, 2.5f);
  EXPECT_EQ(pln_stg.interface_x, 100.0f);
  EXPECT_EQ(pln_stg.interface_y, 200.0f);
  EXPECT_EQ(pln_stg.body_locked[44][3][7], 1);
  EXPECT_EQ(pln_stg.body_locked[44][3][6], 0);
  EXPECT_EQ(pln_stg.engnW_tab, 2);
  EXPECT_EQ(pln_stg.limsW_tab, 0);
  EXPECT_EQ(pln_stg.has_t_pln_fuse_top + pln_stg.has_t_pln_fuse_lft + pln_stg.has_t_pln_totl_any, 0);
  EXPECT_EQ(pln_stg.wpn_mod, 0);

  const std::string again = quit_and_read_prefs();
  ASSERT_EQ(again.size(), 17941u);
  for (size_t at : {AT_FUSE_ZOOM, AT_INTERFACE_X, AT_INTERFACE_Y, AT_LIMS_TAB + 4})
    EXPECT_EQ(prf_int(again, at), prf_int(f, at)) << at;
  EXPECT_EQ(again[AT_ONE_LOCK], 1);
  EXPECT_EQ(prf_int(again, AT_TRACE_TOP), 0);
  EXPECT_EQ(prf_int(again, AT_WPN_MOD), 0);
}

TEST_F(EditorPrefs, ForeignFilesArePassedOverInSilence)
{
  start_editor();
  const std::string good = quit_and_read_prefs();
  ASSERT_EQ(good.size(), 17941u);
  struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"version 750", good}, {"mark x", good}, {"one byte short", good.substr(0, good.size() - 1)},
               {"empty", ""}};
  prf_put_int(&cases[0].bytes, 1, 750);
  cases[1].bytes[0] = 'x';
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    prf_put_flt(&c.bytes, AT_FUSE_ZOOM, 7.0f);
    dir.write(prefs_rel(), c.bytes);
    std::memset(static_cast<void*>(&pln_stg), 0, sizeof pln_stg);
    start_editor();
    EXPECT_EQ(pln_stg.fuse_zoom, 1.0f);
    EXPECT_EQ(pln_stg.interface_x, 512.0f);
    EXPECT_EQ(pln_stg.show_editor, 1);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

// A name field without its terminator used to stop every start with "String
// too long!" until the file was found and deleted: it is cut at its last
// byte, and the editor starts on a new aircraft.
TEST_F(EditorPrefs, NameFieldWithoutTerminatorStillStarts)
{
  start_editor();
  std::string f = quit_and_read_prefs();
  ASSERT_EQ(f.size(), 17941u);
  std::memset(f.data() + AT_NAME, 'n', 500);
  std::memset(f.data() + AT_PATH, 'p', 500);
  prf_put_flt(&f, AT_FUSE_ZOOM, 3.0f);
  dir.write(prefs_rel(), f);
  PLN_start_settings();
  EXPECT_EQ(pln_stg.fuse_zoom, 3.0f);
  EXPECT_EQ(std::strlen(veh[0].name), 499u);
  EXPECT_EQ(std::strlen(veh[0].path), 499u);
  setup_base_acf();
  EXPECT_STREQ(veh[0].name, "Untitled.acf");
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
