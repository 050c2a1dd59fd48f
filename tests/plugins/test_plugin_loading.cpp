// The plug-in manager loaded through the simulator's own loading: what it is
// handed, which entries it is called at, and how each hook answers without
// it, with an entry missing, and while a window is open.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "2_plot_frame_seams.h"
#include "EVENT.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "SIM_MAIN_frame.h"
#include "SIM_MAIN_hooks.h"
#include "ZNP_datarefs.h"
#include "ZNP_glue.h"
#include "plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

int table_rows()
{
  int n = 0;
  for (const ZNDataItem* t : {gIntItems, gFloatItems, gDoubleItems})
    for (; t->name; ++t) ++n;
  for (const ZNArrayDataItem* t : {gFloatArrayItems, gIntArrayItems, gByteArrayItems})
    for (; t->name; ++t) ++n;
  for (const ZNOffsetArrayDataItem* t : {gOffsetFloatItems, gOffsetIntItems})
    for (; t->name; ++t) ++n;
  for (const ZNCustomDataItem* t : {gCustomIntItems, gCustomFloatItems, gCustomDoubleItems})
    for (; t->name; ++t) ++n;
  for (const ZNCustomArrayDataItem* t = gCustomFloatArrayItems; t->name; ++t) ++n;
  return n;
}

// Every hook as without plug-ins.
void expect_no_plugin_answers()
{
  for (int phase = 1; phase <= 18; ++phase) EXPECT_EQ(ZNPDoDrawingHook(phase), 1) << phase;
  EXPECT_EQ(ZNPMouseClickHook(10, 10, 1), 1);
  EXPECT_EQ(ZNPMouseClickHook(10, 10, 0), 1);
  EXPECT_EQ(ZNPKeyPressHook(256, 'A', 0), 1);
  EXPECT_EQ(ZNPEventHook(0, 0.0f, 0.0f, 0, 0), 1);
  float v[7] = {1, 2, 3, 4, 5, 6, 7};
  ren.cock_the = ren.cock_psi = 12.0f;
  EXPECT_EQ(ZNPCameraHook(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]), 1);
  EXPECT_EQ(ren.cock_the, 12.0f);
  EXPECT_EQ(ZNPHandleMenu(-122002), 1);
  EXPECT_EQ(ZNPMenuItemEnabled(1, 1), 1);
  int checked = -1;
  EXPECT_EQ(ZNPCheckMenu(1, 1, &checked), 1);
  EXPECT_EQ(checked, -1);
  for (int n : {0, 1, 7, 10}) EXPECT_EQ(ZNPGetNumberPlanesToHandle(n, 1), n);
  char name[ACF_STR_DIM] = "Light.acf", path[ACF_STR_DIM] = "/a/Light.acf";
  ZNPUpdatePlaneNameAndPath(0, name, path);
  EXPECT_STREQ(name, "Light.acf");
  EXPECT_STREQ(path, "/a/Light.acf");
}

TEST_F(PluginHost, WithoutAManagerEveryHookAnswersAsWithoutPlugins)
{
  load("");
  expect_no_plugin_answers();
}

TEST_F(PluginHost, ManagerIsInitialisedOnceWithTheInstallFolderTableAndEveryReference)
{
  load(ZN_TEST_MANAGER);
  EXPECT_EQ(count("init "), 1) << log();
  EXPECT_NE(log().find("init " + app_path + " version=2 size=" + std::to_string(sizeof(ZNLMHooks))), std::string::npos)
      << log();
  EXPECT_EQ(sizeof(ZNLMHooks), 416u);
  // Every row is registered once, before the initialise entry is called.
  EXPECT_EQ(ctl.registered(), table_rows());
  EXPECT_NE(log().find("registered=" + std::to_string(table_rows())), std::string::npos);
  EXPECT_EQ(count("register sim/version/znlm_build_string 32 0"), 1) << "the row's own write flag";
  EXPECT_EQ(count("register sim/cockpit/autopilot/heading 2 1"), 1);
  // The table is the simulator's, every service filled.
  const ZNLMHooks* h = ctl.hooks();
  ASSERT_EQ(h, &ZNP_hooks());
  const void* const* fn = reinterpret_cast<const void* const*>(&h->ZNLMGetScreenSize_f);
  for (int k = 0; k < 51; ++k) EXPECT_NE(fn[k], nullptr) << "service " << k;
  EXPECT_NE(xer.is_open(), false);
  ZNPShutdownPlugins();
  loaded = false;
  EXPECT_EQ(count("shutdown"), 1);
  EXPECT_NE(dir.read("Error.out").find("Test manager initialised."), std::string::npos);
  // After shutdown nothing reaches the manager.
  expect_no_plugin_answers();
  EXPECT_EQ(count("phase"), 0);
}

TEST_F(PluginHost, ManagerWithoutInitialiseEntryGetsNoTableButItsOtherEntries)
{
  load(ZN_TEST_MANAGER_NOINIT);
  EXPECT_EQ(ctl.hooks(), nullptr);
  EXPECT_EQ(ctl.registered(), 0);
  EXPECT_EQ(count("init"), 0);
  ctl.set("phase4", 0);
  EXPECT_EQ(ZNPDoDrawingHook(4), 0);
  EXPECT_EQ(count("phase 4"), 1);
  // This build lacks the aircraft-count entry too: only that hook falls back.
  ctl.set("planes", 2);
  EXPECT_EQ(ZNPGetNumberPlanesToHandle(6, 0), 6);
  ZNPEventHook(ZNP_EVENT_FLIGHT_STARTED, 0.0f, 0.0f, 0, 0);
  EXPECT_EQ(count("event 4"), 1);
}

// A library in the manager's place with none of its entries: skipped with a
// line in "Error.out" naming it, and every hook as without plug-ins.
TEST_F(PluginHost, LibraryWithNoneOfTheEntriesIsSkippedWithALine)
{
  fs::create_directories(dir.path() / "Resources" / "plugins");
  start_records_in(dir.folder());
  xer.open(dir.folder() + "Error.out", false);
  const fs::path manager = dir.path() / "Resources" / "plugins" / "ZNLM.dll";
  fs::copy_file(ZN_TEST_MANAGER_EMPTY, manager, fs::copy_options::overwrite_existing);
  std::string path = app_path;
  ZNPInitializePlugins(path.data());
  loaded = true;
  xer.flush();
  const std::string err = dir.read("Error.out");
  EXPECT_NE(err.find("Plug-in library " + manager.string() + " has none of the manager's entries and is skipped."),
            std::string::npos)
      << err;
  expect_no_plugin_answers();
}

TEST_F(PluginHost, DecisionsOfTheManagerReachTheCallers)
{
  load(ZN_TEST_MANAGER);
  // A tested phase answering 0 skips its layer; the after-phase still comes.
  ctl.set("phase4", 0);
  EXPECT_EQ(ZNPDoDrawingHook(4), 0);
  EXPECT_EQ(ZNPDoDrawingHook(5), 1);
  EXPECT_EQ(count("phase 5"), 1);
  ctl.set("planes", 3);
  EXPECT_EQ(ZNPGetNumberPlanesToHandle(8, 1), 3);
  // The frame step and the key hook ask the manager as the drawing does.
  EXPECT_EQ(SIM_default_steps().planes_to_handle(8, 1), 3);
  EXPECT_EQ(EVENT_default_services().planes_to_handle(8, 0), 3);
  ctl.set("menu", 0);
  EXPECT_EQ(ZNPHandleMenu(-122002), 0);
  EXPECT_EQ(count("menu -122002"), 1);
  ctl.set("key", 0);
  EXPECT_EQ(ZNPKeyPressHook(257, 0x41, 7), 0);
  EXPECT_EQ(count("key 257 65 7"), 1);

  // The camera: the plug-in's position is kept and no look angle is left over.
  ctl.set("camera", 0);
  ren.cock_the = 20.0f;
  ren.cock_psi = -30.0f;
  EXPECT_EQ(ZNPCameraHook(&ren.view_xyz[0], &ren.view_xyz[1], &ren.view_xyz[2], &ren.basic_the, &ren.basic_psi,
                          &ren.basic_phi, &ren.zoom_act),
            0);
  EXPECT_EQ(ren.view_xyz[0], 100.0f);
  EXPECT_EQ(ren.basic_psi, 90.0f);
  EXPECT_EQ(ren.cock_the, 0.0f);
  EXPECT_EQ(ren.cock_psi, 0.0f);
}

TEST_F(PluginHost, OpenWindowKeepsDrawingMouseAndKeysFromThePlugins)
{
  load(ZN_TEST_MANAGER);
  ctl.set("phase8", 0);
  ctl.set("mouse", 0);
  ctl.set("key", 0);
  ctl.set("camera", 0);
  ctl.set("menu", 0);
  mnw.top_win = 5;
  EXPECT_EQ(ZNPDoDrawingHook(8), 1);
  EXPECT_EQ(ZNPMouseClickHook(100, 100, 1), 1);
  EXPECT_EQ(ZNPKeyPressHook(256, 'A', 0), 1);
  EXPECT_EQ(count("phase"), 0);
  EXPECT_EQ(count("mouse"), 0);
  EXPECT_EQ(count("key"), 0);
  float v[7] = {};
  EXPECT_EQ(ZNPCameraHook(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]), 0);
  EXPECT_EQ(ZNPHandleMenu(-5), 0);
  ZNPEventHook(ZNP_EVENT_PLANE_LOADED, 1.0f, 0.0f, 4, 0);
  EXPECT_EQ(count("camera"), 1);
  EXPECT_EQ(count("menu -5"), 1);
  EXPECT_EQ(count("event 3 0 4 0"), 1);
}

TEST_F(PluginHost, PressTakenByAPluginKeepsTheMouseUntilItsRelease)
{
  load(ZN_TEST_MANAGER);
  mnw.top_win = 0;
  mnw.menu_up = -1;
  mnw.y_off = 9.0f;  // the menu-bar line lies at 759
  // A press above the line with no owner is the menu bar's.
  EXPECT_EQ(ZNPMouseClickHook(300, 770, 1), 1);
  EXPECT_EQ(count("mouse"), 0);
  // A press the plug-in takes keeps the mouse.
  ctl.set("mouse", 0);
  EXPECT_EQ(ZNPMouseClickHook(300, 400, 1), 0);
  EXPECT_EQ(ZNP_has_mouse(), 1);
  // Its release above the line reaches it at the line.
  EXPECT_EQ(ZNPMouseClickHook(310, 800, 0), 0);
  EXPECT_EQ(count("mouse 310 759 0"), 1) << log();
  EXPECT_EQ(ZNP_has_mouse(), 0);
  // A press the plug-in lets pass does not keep it.
  ctl.set("mouse", 1);
  EXPECT_EQ(ZNPMouseClickHook(300, 400, 1), 1);
  EXPECT_EQ(ZNP_has_mouse(), 0);
}

TEST_F(PluginHost, ClickInsideTheOpenMenusItemsBelongsToTheMenu)
{
  load(ZN_TEST_MANAGER);
  ctl.set("mouse", 0);
  const int m = 3;
  mnw.menu_up = m;
  stl.item_name[m][0] = "Open";
  stl.item_name[m][1] = "Save";
  mnw.itemx1[m][0] = 100.5f, mnw.itemx2[m][0] = 200.9f, mnw.itemy1[m][0] = 700, mnw.itemy2[m][0] = 720;
  mnw.itemx1[m][1] = 100.5f, mnw.itemx2[m][1] = 220.0f, mnw.itemy1[m][1] = 680, mnw.itemy2[m][1] = 700;
  // An item with no text lies far out; it must not widen the box.
  stl.item_name[m][2].clear();
  mnw.itemx1[m][2] = 0, mnw.itemx2[m][2] = 900, mnw.itemy1[m][2] = 0, mnw.itemy2[m][2] = 740;
  struct click {
    int x, y, reaches;
  } cases[] = {{150, 690, 0}, {100, 680, 0}, {220, 720, 0}, {221, 700, 1}, {150, 679, 1}, {50, 100, 1}};
  for (const click& c : cases) {
    const int before = count("mouse");
    const int r = ZNPMouseClickHook(c.x, c.y, 1);
    EXPECT_EQ(count("mouse") - before, c.reaches) << c.x << "," << c.y;
    EXPECT_EQ(r, c.reaches ? 0 : 1) << c.x << "," << c.y;
    ZNPMouseClickHook(c.x, c.y, 0);
  }
  mnw.menu_up = -1;
}

TEST_F(PluginHost, ManagerChoosesTheAircraftOnlyWithATextThatEndsInItsBuffer)
{
  load(ZN_TEST_MANAGER);
  char name[ACF_STR_DIM] = "Light.acf", path[ACF_STR_DIM] = "/a/Light.acf";
  ctl.rename("Heavy.acf");
  ZNPUpdatePlaneNameAndPath(2, name, path);
  EXPECT_STREQ(name, "Heavy.acf");
  EXPECT_EQ(count("plane 2 Light.acf"), 1);
  ctl.set("unterminated_name", 1);
  ZNPUpdatePlaneNameAndPath(2, name, path);
  EXPECT_STREQ(name, "Heavy.acf");
  EXPECT_STREQ(path, "/a/Light.acf");
}

}  // namespace
