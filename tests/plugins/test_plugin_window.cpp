// The window procedure offers mouse buttons and keys to the plug-ins first:
// what a plug-in takes never reaches the frame's own handling.
#include <gtest/gtest.h>

#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "ZNP_glue.h"
#include "plat_events.h"
#include "plugin_fixture.h"

namespace {

std::vector<int> g_frame_keys;
void frame_key(int kind, int value) { g_frame_keys.push_back(kind * 1000 + value); }

TEST_F(PluginHost, WindowProcedureOffersButtonsAndKeysToThePluginsFirst)
{
  load(ZN_TEST_MANAGER);
  mnw.top_win = 0;
  mnw.menu_up = -1;
  mnw.entry_field = -1;
  mnw.y_off = 0.0f;
  mnw.mx = 200.0f;
  mnw.my = 300.0f;
  const auto saved = app_hooks.handlekey;
  app_hooks.handlekey = frame_key;

  // Taken by the plug-in: the frame records no press and no release.
  ctl.set("mouse", 0);
  mnw.mouse_clicked = mnw.mouse_lifted = 0;
  IBM_handlewin(nullptr, PLAT_WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(mnw.mouse_clicked, 0);
  EXPECT_EQ(ZNP_has_mouse(), 1);
  mnw.my = 900.0f;  // released above the menu bar
  IBM_handlewin(nullptr, PLAT_WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(mnw.mouse_lifted, 0);
  EXPECT_EQ(count("mouse 200 300 1"), 1) << log();
  EXPECT_EQ(count("mouse 200 750 0"), 1) << log();
  EXPECT_EQ(ZNP_has_mouse(), 0);
  // Let pass: the frame has it.
  ctl.set("mouse", 1);
  mnw.my = 300.0f;
  IBM_handlewin(nullptr, PLAT_WM_RBUTTONDOWN, 0, 0);
  EXPECT_EQ(mnw.mouse_clicked, 1);

  // Keys: the message code and the virtual-key code unchanged.
  ctl.set("key", 0);
  g_frame_keys.clear();
  mnw.key_hit = 0;
  IBM_handlewin(nullptr, PLAT_WM_KEYDOWN, 'G', 0);
  EXPECT_EQ(mnw.key_hit, 0);
  EXPECT_TRUE(g_frame_keys.empty());
  EXPECT_EQ(count("key 256 71 0"), 1) << log();
  mnw.any_key_is_down = 1;
  IBM_handlewin(nullptr, PLAT_WM_KEYUP, 'G', 0);
  EXPECT_EQ(mnw.any_key_is_down, 1);
  EXPECT_EQ(count("key 257 71 0"), 1);
  ctl.set("key", 1);
  IBM_handlewin(nullptr, PLAT_WM_KEYDOWN, 'G', 0);
  EXPECT_EQ(mnw.key_hit, 1);
  EXPECT_FALSE(g_frame_keys.empty());
  app_hooks.handlekey = saved;
}

TEST_F(PluginHost, ViewCommandsTellTheManager)
{
  load(ZN_TEST_MANAGER);
  APPLICATION_handlemenu(1506);
  EXPECT_EQ(count("event 1 0 0 0"), 1) << log();
  APPLICATION_handlemenu(1502);
  EXPECT_EQ(count("event 1 0 0 0"), 2);
}

}  // namespace
