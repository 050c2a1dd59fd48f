// The generated default scenery as the editor draws it: every land-use class
// a default tile uses has its texture and its four border images.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "HL_LANDUSE.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "IO_ENV_parse.h"
#include "IO_UTILS.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

fs::path install_folder()
{
  char exe[PATH_MAX] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return {};
  return (fs::path(std::string(exe, static_cast<size_t>(n))).parent_path() / "../../install").lexically_normal();
}

// An image the loader finds: the name as given, or its PNG twin.
bool image_exists(const std::string& rel)
{
  const std::string p = native_path(bmp_path + rel);
  if (!p.empty() && fs::exists(p)) return true;
  if (rel.size() < 4) return false;
  const std::string png = native_path(bmp_path + rel.substr(0, rel.size() - 4) + ".png");
  return !png.empty() && fs::exists(png);
}

TEST(EditorContent, EveryClassOfTheDefaultTilesHasItsTextureAndMasks)
{
  const fs::path install = install_folder();
  if (!fs::exists(install / "Resources/Earth nav data")) GTEST_SKIP() << "no generated install folder";
  start_records_in(install.string() + "/");
  LANDUSE_read_table();

  int tiles = 0;
  std::set<int> textures;
  for (const char* planet : {"Earth", "Mars"}) {
    const fs::path folder = install / "Resources" / (std::string(planet) + " nav data");
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec)) {
      if (e.path().extension() != ".env") continue;
      std::ifstream f(e.path(), std::ios::binary);
      const std::vector<unsigned char> b{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
      ENV_tile t;
      t.planet = std::string(planet) == "Mars";
      ENV_parse_report report;
      ASSERT_EQ(ENV_tile_parse(b.data(), b.size(), &t, &report), 1) << e.path();
      ++tiles;
      for (const ENV_vertex& v : t.grid)
        if (v.landuse < 97) textures.insert(landuse_to_tex(v.landuse));
    }
  }
  ASSERT_GT(tiles, 0);
  int land = 0;
  for (int tex : textures) {
    SCOPED_TRACE(tex);
    ASSERT_LT(tex, ren.num_land_texes);
    if (ren.tex_is_water[tex]) continue;
    ++land;
    std::string p, c1, c2, c3, c4;
    border_get_tex_paths(tex, &p, &c1, &c2, &c3, &c4, 0.0f, 0.0f);
    for (const std::string* image : {&p, &c1, &c2, &c3, &c4}) EXPECT_TRUE(image_exists(*image)) << *image;
  }
  EXPECT_GT(land, 0);
}

// The tile modes' tools, fields and help lines have their texts in every
// language's file.
TEST(EditorContent, TheTileModesTextsAreInEveryLanguage)
{
  const fs::path text = install_folder() / "Resources/text";
  if (!fs::exists(text / "english/Terrawright.txt")) GTEST_SKIP() << "no generated install folder";
  std::vector<int> wanted;
  for (int n = 0; n <= 29; ++n) wanted.push_back(n);
  for (int n : {68, 69, 73, 74, 75, 76, 77, 78}) wanted.push_back(n);
  int languages = 0;
  for (const auto& lang : fs::directory_iterator(text)) {
    std::ifstream f(lang.path() / "Terrawright.txt");
    ASSERT_TRUE(f.good()) << lang.path();
    ++languages;
    std::set<int> present;
    std::string line;
    while (std::getline(f, line)) {
      const size_t sp = line.find(' ');
      if (sp == std::string::npos || sp == 0 || line.find_first_not_of("0123456789") != sp) continue;
      if (line.size() > sp + 1) present.insert(std::stoi(line.substr(0, sp)));
    }
    for (int n : wanted) EXPECT_TRUE(present.count(n)) << lang.path().filename() << " text " << n;
  }
  EXPECT_EQ(languages, 7);
}

}  // namespace
