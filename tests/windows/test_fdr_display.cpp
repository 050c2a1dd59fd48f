// The flight-data recorder window drawn in a real window: after a file is
// read, the grid shows its header and one row per record and no more, and
// drawing leaves the user's aircraft in the last drawn record's state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_windows.h"
#include "SIM_MAIN_records.h"
#include "WINDOWS_fdr.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_support.h"
#include "test_window.h"

namespace {
namespace fs = std::filesystem;

constexpr int W = 1024, H = 768;

int no_load(int) { return 1; }
void no_sound(int, std::string, std::string) {}

// Pixels of the rectangle (window units from the window's corner) that differ
// from its lower-left pixel: the ink of what was drawn there.
int ink(const shot_image& img, float x, float y, float dx, float dy)
{
  const int x0 = static_cast<int>(mnw.win_x + x), y0 = static_cast<int>(mnw.win_y + y);
  const uint8_t* bg = img.px(x0, y0);
  int n = 0;
  for (int j = 0; j < static_cast<int>(dy); ++j)
    for (int i = 0; i < static_cast<int>(dx); ++i) {
      const uint8_t* p = img.px(x0 + i, y0 + j);
      if (std::abs(p[0] - bg[0]) + std::abs(p[1] - bg[1]) + std::abs(p[2] - bg[2]) > 60) ++n;
    }
  return n;
}

class FdrDisplay : public testing::Test {
protected:
  void SetUp() override
  {
    const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
    if (!fs::exists(install + "Resources/bitmaps/interface.png")) GTEST_SKIP() << "no generated install folder";
    start_records_in(install);
    xer.close();
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
    mnw.x_res_now = W;
    mnw.y_res_now = H;
    ASSERT_TRUE(TEST_open_window(W, H));
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
    MACIBM_palette_from_atlas(scratch_array);
    FDR_load_plane = no_load;
    FDR_fill_sound = no_sound;
    fdr = fdr_struct{};
  }
  void TearDown() override
  {
    FDR_load_plane = saved_load_;
    FDR_fill_sound = saved_sound_;
    fdr = fdr_struct{};
    zero_path();
    PLAT_release_window();
    PLAT_clear_messages();
    xer.close();
  }
  shot_image draw(const std::string& name)
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    manage_fdr();
    shot_image got = SHOT_grab(W, H);
    SHOT_write_png((fs::current_path() / (name + "_actual.png")).string(), got);
    return got;
  }
  TempDir dir_;
  AlertCapture alerts_;
  int (*saved_load_)(int) = FDR_load_plane;
  void (*saved_sound_)(int, std::string, std::string) = FDR_fill_sound;
};

TEST_F(FdrDisplay, GridShowsItsHeaderAndOneRowPerRecord)
{
  MACIBM_startwind(WIN_RECORDER, "test");
  std::ostringstream file;
  file << "A\n1 Version\nTAIL,N7ZN\nTIME,10:00:00\n";
  for (int k = 0; k < 3; ++k) {
    file << "DATA," << k << ",15,-117.2,34.1," << 1500 + 100 * k;
    for (int c = 5; c < FDR_COLUMNS; ++c) file << "," << c;
    file << "\n";
  }
  ASSERT_EQ(fdr_read_file(dir_.write("Three.FDR", file.str())), 1);
  ASSERT_EQ(fdr.f_max, 2);

  flt[0].dob_ele = 0.0;
  const shot_image got = draw("fdr_window");
  // The user's aircraft holds the last record drawn.
  EXPECT_NEAR(flt[0].dob_ele, 1700.0 * con.fttomtrs, 1.0);

  EXPECT_GT(ink(got, 20, 286, 160, 20), 20) << "column labels";
  for (int r = 0; r < 3; ++r) EXPECT_GT(ink(got, 20, 274 - 10.0f * r, 160, 8), 10) << "record row " << r;
  EXPECT_EQ(ink(got, 20, 244, 900, 8), 0) << "no row past the last record";
  EXPECT_GT(ink(got, 100, 374, 100, 9), 5) << "the tail number";
  EXPECT_GT(ink(got, 15, 600, 600, 100), 200) << "the notes";

  // Scrolled down one record: the labels still head the grid, two rows follow.
  fdr.f_cen = 1;
  const shot_image scrolled = draw("fdr_window_scrolled");
  EXPECT_GT(ink(scrolled, 20, 286, 160, 20), 20);
  EXPECT_GT(ink(scrolled, 20, 264, 160, 8), 10);
  EXPECT_EQ(ink(scrolled, 20, 254, 900, 8), 0);
  EXPECT_TRUE(alerts_.alerts().empty()) << alerts_.last_first_line();
}

}  // namespace
