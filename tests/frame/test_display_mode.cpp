// The display mode and the window under the test server, which offers only
// its own screen mode: no mode change happens and the window is made at the
// requested size.
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "plat_window.h"

namespace {

TEST(DisplayModeDisplay, NoMatchingModeLeavesTheDisplayAlone)
{
  TempDir dir;
  frame_start_records(dir);
  int w0 = 0, h0 = 0, bits0 = 0;
  ASSERT_EQ(PLAT_display_mode(-1, &w0, &h0, &bits0), 1);

  MACIBM_res_in_force();  // the defaults: 1024 x 768 x 32, mode switch asked for
  MACIBM_design_frame();
  ASSERT_EQ(mnw.set_res_now, 1);
  EXPECT_EQ(MACIBM_setres(1), 1);
  ASSERT_EQ(MACIBM_getcontext(), 1);
  EXPECT_EQ(have_created_ibm_win, 1);
  EXPECT_NE(mnw.window, nullptr);
  EXPECT_GE(PLAT_depth_bits(), 24);  // 32 asked, 24 taken where 32 is refused

  int w = 0, h = 0, bits = 0;
  ASSERT_EQ(PLAT_display_mode(-1, &w, &h, &bits), 1);
  EXPECT_EQ(w, w0);
  EXPECT_EQ(h, h0);
  EXPECT_EQ(MACIBM_setres(0), 1);
  close_test_window();
}

TEST(DisplayModeDisplay, CurrentModeAlreadyAsAsked)
{
  TempDir dir;
  frame_start_records(dir);
  int w = 0, h = 0, bits = 0;
  ASSERT_EQ(PLAT_display_mode(-1, &w, &h, &bits), 1);
  mnw.x_res_req = w;
  mnw.y_res_req = h;
  mnw.col_res_req = bits;
  MACIBM_res_in_force();
  EXPECT_EQ(MACIBM_setres(1), 1);
  ASSERT_EQ(MACIBM_getcontext(), 1);
  close_test_window();
}

}  // namespace
