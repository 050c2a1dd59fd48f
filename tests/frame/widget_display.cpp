/*
 * Gives each widget test a real GL window and a frame loop driven by hand. A test sets the input
 * with mouse, calls begin_frame, draws its widgets, then checks them with pixel or shot. Input
 * goes straight into the shared mnw record and stays there until the next mouse call.
 */
#include "widget_display.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_windows.h"
#include "hl_gl.h"
#include "screen_shots.h"

namespace fs = std::filesystem;

namespace {

constexpr int SCREEN_DX = 1024, SCREEN_DY = 768;


}  // namespace

void WidgetDisplay::SetUp()
{
  // A failed assertion returns from SetUp at once; the test body is then skipped, but TearDown
  // still runs.
  ASSERT_TRUE(open_test_window(dir_, SCREEN_DX, SCREEN_DY));
  // The generated atlas of the build's install folder, loaded as at start-up.
  fs::create_directories(dir_.path() / "Resources/bitmaps");
  fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/interface.png",
                dir_.path() / "Resources/bitmaps/interface.png");
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
  // Must come before open_window, because switching windows paints the background colour over
  // scratch_array.
  MACIBM_palette_from_atlas(scratch_array);
  g_OGL_inited = 1;
  open_window(10);
}

void WidgetDisplay::TearDown()
{
  g_OGL_inited = 0;
  close_test_window();
}

void WidgetDisplay::open_window(int id) { MACIBM_startwind(id, "widget test"); }

void WidgetDisplay::mouse(float mx, float my, int clicked, int dragging, int key_hit)
{
  mnw.mx = mx;
  mnw.my = my;
  mnw.mouse_clicked = clicked;
  // A press also counts as held: clicked 1 with dragging 0 still gives now_dragging 1.
  mnw.now_dragging = dragging || clicked;
  mnw.key_hit = key_hit;
  // As the frame does on every press: the pressed field takes the focus back.
  if (clicked) mnw.entry_field = -1;
  stl.help_message.clear();
}

void WidgetDisplay::begin_frame()
{
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  BTN_fillwin(1, 15);
}

void WidgetDisplay::shot(const std::string& name)
{
  glFinish();
  fs::create_directories("shots");
  SHOT_write_png("shots/" + name + ".png", SHOT_grab(SCREEN_DX, SCREEN_DY));
}

void WidgetDisplay::pixel(float x, float y, unsigned char rgb[3])
{
  glFinish();
  // Window 10 sits at (202, 231) on this screen, so point (10, 20) reads screen pixel (212, 251);
  // fractions are cut off.
  OGL_read_rgb(static_cast<int>(x + mnw.win_x), static_cast<int>(y + mnw.win_y), 1, 1, rgb);
}
