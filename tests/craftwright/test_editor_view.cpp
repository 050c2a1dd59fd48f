// The main view's spin and the frame's rebuild under an open window, on a
// real window: the first step of a spin, its length in frames, and a window
// that stops it.
#include <gtest/gtest.h>

#include <filesystem>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "PLN_MENU.h"
#include "PLN_NEW.h"
#include "PLN_STG.h"
#include "PLN_VIEW.h"
#include "editor_fixture.h"
#include "plat_window.h"
#include "test_window.h"

namespace fs = std::filesystem;

namespace {

class EditorView : public EditorTest {
protected:
  void SetUp() override
  {
    EditorTest::SetUp();
    ASSERT_TRUE(TEST_open_window(1024, 768));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    fs::create_directories(dir.path() / "Resources/bitmaps");
    fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/interface.png",
                  dir.path() / "Resources/bitmaps/interface.png");
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
    MACIBM_palette_from_atlas(scratch_array);
    g_OGL_inited = 1;
    have_done_first_update = 1;
    MACIBM_design_frame();
    start_editor();
    mnw.prd_FM = 0.02f;
    mnw.top_win = 0;
  }
  void TearDown() override
  {
    g_OGL_inited = 0;
    PLAT_release_window();
    num_texes = 1;
    for (int& t : o_tex) t = -1;
    EditorTest::TearDown();
  }
};

TEST_F(EditorView, SpinStepsWithTheFrameTime)
{
  APPLICATION_handlemenu(1227);
  PLN_frame_and_view();
  EXPECT_NEAR(flt[0].psi, 268.8f, 1e-3f);
  EXPECT_NEAR(flt[0].phi, 358.8f, 1e-3f);
  int frames = 1;
  while (pln_stg.rotate < pln_stg.rotate_max && frames < 1000) {
    PLN_frame_and_view();
    ++frames;
  }
  EXPECT_NEAR(frames * 0.02f, 6.75f, 0.02f);
}

TEST_F(EditorView, OpenWindowStopsTheSpinButNotTheRebuild)
{
  APPLICATION_handlemenu(1227);
  mnw.top_win = 604;
  veh[0].RSC_redline_ENGN = 0;
  veh[0].RSC_idlespeed_ENGN = 700;
  const float psi = flt[0].psi;
  PLN_frame_and_view();
  EXPECT_EQ(pln_stg.rotate, 0.0f);
  EXPECT_EQ(flt[0].psi, psi);
  EXPECT_EQ(veh[0].RSC_redline_ENGN, 701.0f);  // the derived data were rebuilt
}

}  // namespace
