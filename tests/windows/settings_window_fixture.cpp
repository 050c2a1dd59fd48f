/*
 * Opens one real window, loads the widget atlas and its palette, then drives a window manager
 * frame by frame by writing the mouse state into mnw before calling it. A test calls open first,
 * then passes the matching manager to frame or click; shot saves the pixels of the frames drawn so
 * far.
 */
#include "settings_window_fixture.h"

#include <filesystem>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_windows.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_window.h"

namespace fs = std::filesystem;

namespace {
constexpr int W = 1024, H = 768;
}

void SettingsWindowDisplay::SetUp()
{
  const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
  if (!fs::exists(install + "Resources")) GTEST_SKIP() << "no generated install folder";
  start_records_in(install);
  xer.close();
  xer.clear();
  xer.open(dir_.folder() + "Error.out", false);
  mnw.lang = LANG_ENGLISH;
  MACIBM_setupforlang(0);
  ASSERT_TRUE(TEST_open_window(W, H));
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
  MACIBM_palette_from_atlas(scratch_array);
  g_OGL_inited = 1;
}

// GoogleTest runs this even when SetUp skipped or failed, so a window may never have been opened.
void SettingsWindowDisplay::TearDown()
{
  g_OGL_inited = 0;
  PLAT_release_window();
  PLAT_clear_messages();
  xer.close();
}

void SettingsWindowDisplay::open(int id) { MACIBM_startwind(id, "settings window test"); }

void SettingsWindowDisplay::frame(void (*manage)(), float mx, float my, int clicked)
{
  mnw.mx = mx;
  mnw.my = my;
  mnw.mouse_clicked = clicked;
  mnw.now_dragging = clicked;
  mnw.menu_up = -1;
  // A press drops the entry field in use before the manager runs, so only this press can select
  // one.
  if (clicked) mnw.entry_field = -1;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  manage();
}

void SettingsWindowDisplay::click(void (*manage)(), float mx, float my)
{
  frame(manage, mx, my, 1);
  frame(manage, mx, my, 0);
}

void SettingsWindowDisplay::shot(const std::string& name)
{
  // Drawing must be complete before the pixels are read back.
  glFinish();
  fs::create_directories("shots");
  SHOT_write_png("shots/" + name + ".png", SHOT_grab(W, H));
}
