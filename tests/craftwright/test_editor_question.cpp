// The save question on a real window, answered by clicks of an event script:
// each button gives its answer, and a window closed under it answers cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_nuke.h"
#include "Hl_MNW_windows.h"
#include "plat_events.h"
#include "plat_window.h"
#include "test_support.h"
#include "test_window.h"

namespace fs = std::filesystem;

namespace {

// The question window's corner on a 1024 x 768 screen: 300 x 166, centred.
constexpr float Q_X = 362, Q_Y = 301, Q_DX = 300;

class EditorQuestion : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    return_hit = 0;
    ASSERT_TRUE(TEST_open_window(1024, 768));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    fs::create_directories(dir_.path() / "Resources/bitmaps");
    fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/interface.png",
                  dir_.path() / "Resources/bitmaps/interface.png");
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
    MACIBM_palette_from_atlas(scratch_array);
    g_OGL_inited = 1;
    have_done_first_update = 1;
    stl.text[607] = "Save";
    stl.text[608] = "Don't Save";
    stl.text[609] = "Cancel";
    stl.text[610] = "Save the changes to ";
    stl.text[611] = "first?";
    g_done = 0;
  }
  void TearDown() override
  {
    g_OGL_inited = 0;
    PLAT_release_window();
    PLAT_clear_messages();
    num_texes = 1;
    for (int& t : o_tex) t = -1;
    g_done = 0;
  }
  // A click at a window-relative design point, then the window closed so
  // that a question that missed its click cannot run on.
  int ask_with(const std::string& lines)
  {
    std::string err;
    EXPECT_EQ(PLAT_load_event_script(dir_.write("script.txt", lines + "200 close\n"), &err), 1) << err;
    mnw.top_win = 0;
    return MACIBM_nuke_alert("Mine.acf", 1);
  }
  static std::string click(float x, float y)
  {
    std::ostringstream s;
    s << "3 move " << static_cast<int>(x + Q_X) << ' ' << static_cast<int>(768 - (y + Q_Y)) << "\n3 ldown\n4 lup\n";
    return s.str();
  }

  TempDir dir_;
};

TEST_F(EditorQuestion, EachButtonGivesItsAnswer)
{
  const struct {
    const char* what;
    float x, y;
    int answer;
  } cases[] = {
      {"save", 80, 60, NUKE_SAVE},
      {"do not save", 80, 25, NUKE_DISCARD},
      {"cancel", Q_DX - 80, 25, NUKE_CANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PLAT_clear_messages();
    g_done = 0;
    EXPECT_EQ(ask_with(click(c.x, c.y)), c.answer);
    EXPECT_EQ(g_done, 0);  // answered by the click, not by the closing
    EXPECT_EQ(mnw.top_win, 0);
  }
}

TEST_F(EditorQuestion, ClosedWindowAnswersCancel)
{
  EXPECT_EQ(ask_with("3 close\n"), NUKE_CANCEL);
}

// A program that never opened its window cannot show the question: it must
// answer at once, and the answer keeps the changes.
TEST(EditorQuestionNoWindow, AnswersCancelAtOnce)
{
  g_done = 0;
  mnw.top_win = 0;
  EXPECT_EQ(MACIBM_nuke_alert("Mine.acf", 0), NUKE_CANCEL);
  EXPECT_EQ(mnw.top_win, 0);
}

}  // namespace
