// The start-up screen on a real window: the picture, the panel, the bar that
// grows with each step and the step text. The screen is saved as a PNG.
#include <gtest/gtest.h>

#include <string>

#include "HL_BITMAP.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_startup.h"
#include "Hl_MNW_windows.h"
#include "frame_fixture.h"
#include "screen_shots.h"

namespace {

class StartupDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(open_test_window(dir_, 1024, 768));
    bmp_path = std::string(ZN_TEST_INSTALL_DIR) + "/Resources:bitmaps:";
    OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png");
    MACIBM_palette_from_atlas(scratch_array);
  }
  void TearDown() override { close_test_window(); }

  TempDir dir_;
};

TEST_F(StartupDisplay, EachStepDrawsTheScreenWithAGrowingBar)
{
  MACIBM_startwind(WIN_STARTUP, "initial init");
  const int first = MACIBM_showinit_count();
  MACIBM_showinit("Will init sound.");
  MACIBM_showinit("Will init speech.");
  EXPECT_EQ(MACIBM_showinit_count(), first + 2);
  MACIBM_showinit("Loading bitmap terrain:-90+90 -180+180:forest_conifer0_000_C1.bmp, a step text long enough to "
                  "wrap onto a second line");
  const shot_image img = SHOT_grab(1024, 768);
  EXPECT_TRUE(SHOT_write_png("startup_screen.png", img));
  // The fill reaches further than the trough's empty end once enough steps were drawn.
  const int fill_end = static_cast<int>(MACIBM_progress_end(MACIBM_showinit_count() - 1));
  EXPECT_NE(SHOT_mean(img, 9, 12, fill_end - 12, 6), SHOT_mean(img, 1000, 12, 10, 6));
  // The step text lies on the panel.
  EXPECT_NE(SHOT_mean(img, 22, 62, 200, 12), SHOT_mean(img, 22, 200, 200, 12));

  // Once the scene has been drawn the steps are not shown.
  plot_init_lights = 0;
  const int count = MACIBM_showinit_count();
  MACIBM_showinit("Will load your plane.");
  EXPECT_EQ(MACIBM_showinit_count(), count);
}

TEST_F(StartupDisplay, OverAnotherWindowTheBackgroundIsFlat)
{
  MACIBM_startwind(10, "test");
  MACIBM_showinit("Loading bitmap cockpit.png");
  const shot_image img = SHOT_grab(1024, 768);
  EXPECT_TRUE(SHOT_write_png("startup_over_window.png", img));
  const uint8_t* a = img.px(600, 500);
  const uint8_t* b = img.px(1000, 700);
  EXPECT_EQ(a[0], b[0]);
  EXPECT_EQ(a[1], b[1]);
  EXPECT_EQ(a[2], b[2]);
  EXPECT_NEAR(a[0], col_rgb[28][0] * 255, 2);
}

}  // namespace
