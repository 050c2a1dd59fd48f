// The panel stage of the user's aircraft load, on real files in a temporary
// install: instrument layers from the aircraft's folder or the common art,
// the shift from the 768-high design space onto the panel picture, the
// backgrounds blended into the forward picture, and empty slots left alone.
// The real image loader runs; without a window it only decodes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "geo_fixture.h"
#include "screen_shots.h"

namespace {

struct load_call {
  int type, index;
  std::string path;
};
std::vector<load_call> g_loaded;  // the loads that found their file

int recording_loader(int type, int index, int filter, const std::string& path)
{
  const int ok = OGL_texbmp(type, index, filter, path);
  if (ok) g_loaded.push_back({type, index, path});
  return ok;
}

// A w x h picture of one colour at a program path (':' separators).
void picture(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
  shot_image img;
  img.w = w, img.h = h;
  img.rgb.resize(static_cast<size_t>(w) * h * 3);
  for (size_t k = 0; k < img.rgb.size(); k += 3) img.rgb[k] = r, img.rgb[k + 1] = g, img.rgb[k + 2] = b;
  const std::string native = native_path(path);
  std::filesystem::create_directories(std::filesystem::path(native).parent_path());
  ASSERT_TRUE(SHOT_write_png(native, img));
}

class PanelStage : public GeoTest {
protected:
  std::string folder;
  void SetUp() override
  {
    GeoTest::SetUp();
    folder = app_path + "Aircraft:Test:";
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (folder + "Test.acf").c_str());
    veh[0].cockpit_type = 0;
    for (int i = 0; i < ACF_INS_SLOTS; i++) veh[0].ins_type[i] = -1, veh[0].ins_size[i] = 1.0f;
    mnw.y_res_now = 768;
    mnw.xy_scale = 1.0f;
    ren.tex_dy_vis[0] = 0.0f;
    g_loaded.clear();
    geo_set_image_loader(recording_loader);
  }
  void TearDown() override { geo_set_image_loader(nullptr); }
  // The last load into a texture slot, "" when none.
  static std::string loaded_into(int index)
  {
    std::string p;
    for (const load_call& c : g_loaded)
      if (c.index == index && c.type != BMP_LOAD_INSTRUMENT && c.type != BMP_LOAD_OVERLAY) p = c.path;
    return p;
  }
  static int blends_of(int slot)
  {
    int n = 0;
    for (const load_call& c : g_loaded) n += c.type == BMP_LOAD_INSTRUMENT && c.index == TEX_INS_FIRST + slot;
    return n;
  }
};

TEST_F(PanelStage, LayersComeFromTheAircraftsFolderFirstThenTheCommonArt)
{
  const std::string rel = "cockpit:standard six:altimeters:alt_GA-3.png";
  veh[0].ins_type[5] = 94;
  veh[0].ins_x[5] = 300.0f, veh[0].ins_y[5] = 200.0f;
  picture(bmp_path + rel, 16, 4, 10, 20, 30);
  picture(folder + rel, 24, 8, 200, 100, 50);
  geo_panel_views();
  EXPECT_EQ(loaded_into(8547), folder + rel);
  EXPECT_EQ(ren.tex_dx_vis[8547], 24.0f);  // the aircraft's picture, not the common one
  // Layers 1, 2 and 4 have no file anywhere: nothing lands in their slots.
  for (int slot : {7942 + 5, 8242 + 5, 8842 + 5}) EXPECT_EQ(loaded_into(slot), "") << slot;

  std::filesystem::remove(native_path(folder + rel));
  g_loaded.clear();
  veh[0].ins_y[5] = 200.0f;
  geo_panel_views();
  EXPECT_EQ(loaded_into(8547), bmp_path + rel);
  EXPECT_EQ(ren.tex_dx_vis[8547], 16.0f);
}

// The stage reads each artwork folder once and asks the loader only for
// pictures that are there; what the loader itself would find (another letter
// case, a BMP in place of the PNG) must still be found.
TEST_F(PanelStage, ArtworkIsFoundInAnyLetterCaseAndAsABmp)
{
  const std::string rel = "cockpit:standard six:altimeters:alt_GA-3.png";
  struct spelling_case {
    const char* on_disk;  // below the bitmap folder
    bool bmp;
  };
  const spelling_case cases[] = {
      {"cockpit:standard six:altimeters:alt_GA-3.png", false},
      {"cockpit:standard six:altimeters:ALT_ga-3.PNG", false},
      {"Cockpit:STANDARD SIX:Altimeters:alt_GA-3.png", false},
      {"cockpit:standard six:altimeters:alt_GA-3.bmp", true},
  };
  veh[0].ins_type[5] = 94;
  veh[0].ins_x[5] = 300.0f;
  for (const spelling_case& c : cases) {
    SCOPED_TRACE(c.on_disk);
    std::filesystem::remove_all(native_path(bmp_path + "cockpit"));
    std::filesystem::remove_all(native_path(bmp_path + "Cockpit"));
    if (c.bmp) {
      // A 2 x 1 24-bit BMP, rows padded to four bytes.
      std::string b(62, '\0');
      const auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; i++) b[at + i] = static_cast<char>(v >> (8 * i));
      };
      put(0, 'B' | 'M' << 8, 2), put(2, 62, 4), put(10, 54, 4), put(14, 40, 4), put(18, 2, 4), put(22, 1, 4),
          put(26, 1, 2), put(28, 24, 2);
      const std::string native = native_path(bmp_path + c.on_disk);
      std::filesystem::create_directories(std::filesystem::path(native).parent_path());
      std::ofstream(native, std::ios::binary) << b;
    } else {
      picture(bmp_path + c.on_disk, 6, 2, 10, 20, 30);
    }
    g_loaded.clear();
    veh[0].ins_y[5] = 200.0f;
    geo_panel_views();
    EXPECT_EQ(loaded_into(8547), bmp_path + rel);
    EXPECT_EQ(ren.tex_dx_vis[8547], c.bmp ? 2.0f : 6.0f);
    for (int slot : {7942 + 5, 8242 + 5, 8842 + 5}) EXPECT_EQ(loaded_into(slot), "") << slot;
  }
}

TEST_F(PanelStage, ATallPanelPictureShiftsTheDesignSpaceOntoIt)
{
  struct height_case {
    int picture_h;
    float shift;
    float ctr;  // centre scroll with big_panel_pix_default 100 on a 768-high screen
  };
  const height_case cases[] = {{1024, 256.0f, 156.0f}, {900, 132.0f, 32.0f}, {768, 0.0f, 0.0f}, {600, 0.0f, 0.0f}};
  for (const height_case& hc : cases) {
    SCOPED_TRACE(hc.picture_h);
    std::filesystem::remove_all(native_path(folder));
    picture(folder + "cockpit:-PANELS-:panel.png", 8, hc.picture_h, 90, 90, 90);
    veh[0].big_panel_pix_default = 100.0f;
    veh[0].ins_type[3] = 340, veh[0].ins_y[3] = 120.0f;
    veh[0].ins_type[7] = 170, veh[0].ins_y[7] = 300.0f;  // a display element moves too
    veh[0].ins_type[8] = -1, veh[0].ins_y[8] = 55.0f;
    veh[0].yawstring_y = 700.0f;
    for (int v = 0; v < COCKPIT_IMAGES; v++) veh[0].HUD_ctr_y[v] = 400.0f + v;
    geo_panel_views();
    EXPECT_EQ(veh[0].ins_y[3], 120.0f + hc.shift);
    EXPECT_EQ(veh[0].ins_y[7], 300.0f + hc.shift);
    EXPECT_EQ(veh[0].ins_y[8], 55.0f);  // empty: not moved
    EXPECT_EQ(veh[0].yawstring_y, 700.0f + hc.shift);
    for (int v = 0; v < COCKPIT_IMAGES; v++) {
      EXPECT_EQ(veh[0].HUD_ctr_y[v], 400.0f + v + hc.shift) << v;
      EXPECT_EQ(mnw.look_up_UP[v], hc.shift) << v;  // on a 768-high screen the range is the shift
      EXPECT_EQ(mnw.look_up_CTR[v], hc.ctr) << v;
      EXPECT_EQ(mnw.look_up_DN[v], 0.0f) << v;
    }
  }
}

TEST_F(PanelStage, BackgroundsAreBlendedOnlyIntoAPictureThatIsNotTheAircraftsOwn)
{
  // Code 94's background is red in the common art; slot 2 holds a display
  // element (170), whose background is never blended.
  picture(bmp_path + "cockpit:standard six:altimeters:alt_GA.png", 20, 20, 250, 0, 0);
  picture(bmp_path + "cockpit:standard six:altimeters:alt_GA-2.png", 10, 10, 0, 250, 0);
  picture(bmp_path + "cockpit:EFIS:EFIS elements primary:el_airspeed.png", 20, 20, 0, 0, 250);
  picture(bmp_path + "cockpit:EFIS:EFIS elements primary:el_airspeed-1.png", 10, 10, 0, 0, 250);
  picture(folder + "cockpit:-PANELS-:panel.png", 64, 768, 40, 40, 40);
  veh[0].ins_type[1] = 94, veh[0].ins_x[1] = 30.0f, veh[0].ins_y[1] = 30.0f;
  veh[0].ins_type[2] = 170, veh[0].ins_x[2] = 30.0f, veh[0].ins_y[2] = 100.0f;
  geo_panel_views();
  EXPECT_EQ(ren.view_bmp_avail[0], 0);
  EXPECT_EQ(blends_of(1), 1);
  EXPECT_EQ(blends_of(2), 0);
  const uint8_t* at = cockpit_array[0] + (30 * 1024 + 30) * 4;  // bottom row first
  EXPECT_GT(at[0], 200);
  EXPECT_LT(at[1], 50);
  const uint8_t* elem = cockpit_array[0] + (100 * 1024 + 30) * 4;
  EXPECT_LT(elem[2], 100);  // the panel's grey, no blue
  EXPECT_EQ(loaded_into(8242 + 1), bmp_path + "cockpit:standard six:altimeters:alt_GA-2.png");
  EXPECT_EQ(loaded_into(7942 + 2), bmp_path + "cockpit:EFIS:EFIS elements primary:el_airspeed-1.png");

  // With its own forward bitmap the aircraft gets no backgrounds, but its
  // instruments' layers still load.
  std::string own_bmp(54, '\0');
  const auto put = [&](size_t at_, uint32_t v, int n) {
    for (int i = 0; i < n; i++) own_bmp[at_ + i] = static_cast<char>(v >> (8 * i));
  };
  put(0, 'B' | 'M' << 8, 2), put(10, 54, 4), put(14, 40, 4), put(18, 4, 4), put(22, 2, 4), put(26, 1, 2),
      put(28, 24, 2);
  own_bmp += std::string(24, '\x50');
  put(2, static_cast<uint32_t>(own_bmp.size()), 4);
  std::ofstream(native_path(folder + "Test_panel.bmp"), std::ios::binary) << own_bmp;
  g_loaded.clear();
  geo_panel_views();
  EXPECT_EQ(ren.view_bmp_avail[0], 1);
  EXPECT_EQ(blends_of(1), 0);
  EXPECT_EQ(loaded_into(8242 + 1), bmp_path + "cockpit:standard six:altimeters:alt_GA-2.png");
  EXPECT_EQ(cockpit_array[0][(30 * 1024 + 30) * 4], 0);  // beyond the 4 x 2 bitmap: clear
}

TEST_F(PanelStage, AnEmptySlotGetsNoArtworkAndTheOverlayLiesBesideThePicture)
{
  picture(bmp_path + "cockpit:standard six:altimeters:alt_GA.png", 20, 20, 250, 0, 0);
  picture(bmp_path + "cockpit:standard six:altimeters:alt_GA-1.png", 20, 20, 250, 0, 0);
  picture(bmp_path + "cockpit:-panels-:Panel_General.png", 32, 768, 40, 40, 40);
  picture(bmp_path + "cockpit:-panels-:Panel_General-1.png", 32, 32, 0, 0, 240);
  veh[0].ins_type[4] = -1, veh[0].ins_x[4] = 50.0f, veh[0].ins_y[4] = 50.0f;
  geo_panel_views();
  for (const load_call& c : g_loaded) {
    EXPECT_NE(c.index, 7942 + 4) << c.path;
    EXPECT_NE(c.index, 8242 + 4) << c.path;
  }
  // The cockpit type's default picture was the one read; its overlay lies
  // beside it and is blended over the picture's lower left corner.
  EXPECT_EQ(ren.view_bmp_avail[0], 0);
  const uint8_t* corner = cockpit_array[0] + (5 * 1024 + 5) * 4;
  EXPECT_GT(corner[2], 200);
  const uint8_t* beyond = cockpit_array[0] + (100 * 1024 + 5) * 4;
  EXPECT_LT(beyond[2], 100);
}

}  // namespace
