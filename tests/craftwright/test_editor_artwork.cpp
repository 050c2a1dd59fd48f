// The instrument artwork check of the editor's start-up, on fixture folders
// and on the generated install.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "PLN_ART.h"
#include "editor_fixture.h"

namespace {

class EditorArtwork : public EditorTest {
protected:
  void SetUp() override
  {
    EditorTest::SetUp();
    num_bmps_found = 0;
  }
  // n small image files spread over five folders under "cockpit:" (a
  // listing holds 1000 entries of one folder).
  void make_images(int n)
  {
    for (int i = 0; i < n; ++i) {
      const std::string sub = "set" + std::to_string(i % 5);
      dir.write("Resources/bitmaps/cockpit/" + sub + "/img" + std::to_string(i) + ".png", "x");
    }
  }
};

TEST_F(EditorArtwork, TwoTypesSharingAnImageStopTheStart)
{
  PLN_check_ins_paths(ins_path);  // the real table has no duplicate
  EXPECT_TRUE(alerts.alerts().empty());
  std::string table[INS_TYPES];
  for (int t = 0; t < INS_TYPES; ++t) table[t] = ins_path[t];
  table[400] = table[12];
  EXPECT_THROW(PLN_check_ins_paths(table), XException);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  const ALERT_record& a = alerts.alerts()[0];
  EXPECT_EQ(a.type, ALERT_FATAL);
  EXPECT_EQ(a.lines[0], "Instrument used multiple times!");
  EXPECT_EQ(a.lines[1], ins_path[12]);
  EXPECT_EQ(a.lines[2], "");
  EXPECT_EQ(a.lines[3], "Intolerable!");
}

TEST_F(EditorArtwork, InventoryListsEveryImageOnce)
{
  dir.write("Resources/bitmaps/cockpit/b/two.png", "x");
  dir.write("Resources/bitmaps/cockpit/a/one.png", "x");
  dir.write("Resources/bitmaps/cockpit/a/deeper/three.bmp", "x");
  dir.write("Resources/bitmaps/cockpit/a/one-1.png", "x");              // a layer file
  dir.write("Resources/bitmaps/cockpit/-PANELS-/panel.png", "x");      // the panel sheets
  dir.write("Resources/bitmaps/cockpit/a/notes.txt", "x");
  // A link back up the tree is not followed, so the walk ends.
  std::filesystem::create_directory_symlink(dir.path() / "Resources/bitmaps/cockpit",
                                            dir.path() / "Resources/bitmaps/cockpit/a/loop");
  handle_ins_level(bmp_path + "cockpit:");
  ASSERT_EQ(num_bmps_found, 3);
  EXPECT_EQ(ins_file_found[0], "cockpit:a:deeper:three.bmp");
  EXPECT_EQ(ins_file_found[1], "cockpit:a:one.png");
  EXPECT_EQ(ins_file_found[2], "cockpit:b:two.png");
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(EditorArtwork, TheInventoryHoldsAtMost2451Images)
{
  make_images(2451);
  handle_ins_level(bmp_path + "cockpit:");
  EXPECT_EQ(num_bmps_found, 2451);
  EXPECT_TRUE(alerts.alerts().empty());

  num_bmps_found = 0;
  dir.write("Resources/bitmaps/cockpit/set0/one_more.png", "x");
  EXPECT_THROW(handle_ins_level(bmp_path + "cockpit:"), XException);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].type, ALERT_FATAL);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Too many instruments found!");
  EXPECT_LT(num_bmps_found, PLN_INS_FOUND_MAX);
}

TEST_F(EditorArtwork, AMissingInstrumentImageStopsTheStart)
{
  dir.write("Resources/bitmaps/cockpit/buttons/but_arrest.png", "x");
  EXPECT_THROW(PLN_load_ins_art(), XException);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  const ALERT_record& a = alerts.alerts()[0];
  EXPECT_EQ(a.type, ALERT_FATAL);
  EXPECT_EQ(a.lines[0], "I could not find an instrument!");
  EXPECT_EQ(a.lines[1], "I need this instrument:");
  EXPECT_EQ(a.lines[2], "cockpit:supplement:tailnum.png");
  EXPECT_EQ(a.lines[3], "");
}

// The artwork the generator lays out: the walk ends without an alert, stays
// below the inventory's bound, and finds every instrument image the install
// holds under its own path.
TEST_F(EditorArtwork, TheGeneratedArtworkFitsTheInventory)
{
  const std::string install = ZN_TEST_INSTALL_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(install + "/Resources/bitmaps/cockpit"));
  bmp_path = install + "/Resources:bitmaps:";
  handle_ins_level(bmp_path + "cockpit:");
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_GT(num_bmps_found, 0);
  EXPECT_LT(num_bmps_found, PLN_INS_FOUND_MAX);
  const std::vector<std::string> found(ins_file_found, ins_file_found + num_bmps_found);
  int images = 0;
  for (int t = 0; t < INS_TYPES; ++t) {
    std::string native = install + "/Resources/bitmaps/" + ins_path[t];
    std::replace(native.begin(), native.end(), ':', '/');
    if (!std::filesystem::exists(native)) continue;
    ++images;
    EXPECT_NE(std::find(found.begin(), found.end(), ins_path[t]), found.end()) << ins_path[t];
  }
  EXPECT_GT(images, 0);
}

// Every instrument type finds its image in the generated artwork: the loads
// of the start-up raise no alert and each type's slot holds a picture of the
// file's size.
TEST_F(EditorArtwork, TheGeneratedArtworkFillsEverySlot)
{
  const std::string install = ZN_TEST_INSTALL_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(install + "/Resources/bitmaps/cockpit"));
  bmp_path = install + "/Resources:bitmaps:";
  for (int t = 0; t < INS_TYPES; ++t) ren.tex_dx_vis[PLN_INS_TEX_FIRST + t] = ren.tex_dy_vis[PLN_INS_TEX_FIRST + t] = 0;
  PLN_load_ins_art();
  EXPECT_TRUE(alerts.alerts().empty());
  for (int t = 0; t < INS_TYPES; ++t) {
    SCOPED_TRACE(ins_path[t]);
    EXPECT_GT(ren.tex_dx_vis[PLN_INS_TEX_FIRST + t], 0.0f);
    EXPECT_GT(ren.tex_dy_vis[PLN_INS_TEX_FIRST + t], 0.0f);
  }
}

}  // namespace
