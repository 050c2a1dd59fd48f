// The scenery editor's View menu as a user chooses from it: the installed
// program under the test display, the menu titles and items clicked where the
// program lays them out; what the items did read back from the files the
// program leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_PRF.h"
#include "IO_ENV_parse.h"
#include "WRL_PREFS.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"

#include "../frame/program_install.h"

namespace {

constexpr int IMAX = 150, JMAX = 200;

bool wet(const ENV_tile& t, int i, int j)
{
  for (int di = 0; di <= 1; ++di)
    for (int dj = 0; dj <= 1; ++dj) {
      const int lu = t.grid[static_cast<size_t>(j + dj) * (IMAX + 1) + i + di].landuse;
      if (lu == 14 || lu == 15) return true;
    }
  return false;
}

float ele(const ENV_tile& t, int i, int j) { return t.grid[static_cast<size_t>(j) * (IMAX + 1) + i].ele; }

bool parse(const std::string& bytes, ENV_tile* t)
{
  t->planet = 0, t->lat_sou = 33, t->lon_wes = -119;
  ENV_parse_report report;
  return ENV_tile_parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), t, &report) == 1;
}

TEST(TerrawrightMenusDisplay, FlattenWaterAndTheHeightUnitsChosenFromTheViewMenu)
{
  Install in;
  ASSERT_TRUE(in.make("Terrawright", true)) << "missing from the install folder";
  const std::string rel = "Earth nav data/+30-120/+33-119.env";
  ENV_tile before;
  ASSERT_TRUE(parse(in.read("Resources/" + rel), &before));

  // The three items stand in the View menu of every language's file.
  const ProgramMenus menus("Terrawright");
  for (int code : {623, 625, 626}) ASSERT_FALSE(menus.item("View", code).empty()) << code;
  std::string s = "0 clock 20\n0 seed 1\n20 move 5 5\n";
  int t = 100;
  auto choose = [&](int code) {
    s += std::to_string(t) + " move " + menus.title("View") + "\n" + std::to_string(t + 1) + " ldown\n" +
         std::to_string(t + 2) + " lup\n" + std::to_string(t + 10) + " move " + menus.item("View", code) + "\n" +
         std::to_string(t + 11) + " ldown\n" + std::to_string(t + 12) + " lup\n";
    t += 20;
  };
  // A first start: the default tile in the terrain mode, its coast flattened
  // and the tile saved; metres chosen, then feet, then metres again.
  choose(623);
  choose(626);
  choose(625);
  choose(626);
  s += std::to_string(t) + " menu 303\n" + std::to_string(t + 10) + " menu 307\n";
  const RunResult r = in.run(s);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;

  // The last unit chosen is kept in the preferences at quitting.
  start_records_in(in.folder());
  WRL_set_defaults();
  ASSERT_EQ(WRL_handle_prefs(PRF_GEN, IO_READ, gen_path), 1) << r.error_log;
  EXPECT_EQ(wrl_stg.units, 626);

  ENV_tile after;
  ASSERT_TRUE(parse(in.read("Custom Scenery/New Custom Scenery/" + rel), &after)) << r.error_log;
  ASSERT_EQ(after.grid.size(), before.grid.size());
  int lowered = 0;
  for (int j = 0; j <= JMAX; ++j)
    for (int i = 0; i <= IMAX; ++i) {
      // No corner rises, and only the corners of cells touching water move.
      bool in_wet_cell = false;
      for (int ci = std::max(i - 1, 0); ci <= std::min(i, IMAX - 1); ++ci)
        for (int cj = std::max(j - 1, 0); cj <= std::min(j, JMAX - 1); ++cj) in_wet_cell = in_wet_cell || wet(before, ci, cj);
      ASSERT_LE(ele(after, i, j), ele(before, i, j)) << i << " " << j;
      if (!in_wet_cell) {
        ASSERT_EQ(ele(after, i, j), ele(before, i, j)) << i << " " << j;
      }
      lowered += ele(after, i, j) < ele(before, i, j);
    }
  EXPECT_GT(lowered, 0) << "the default tile has a coast";
  // The last of the four passes, over the cells at odd i and j, leaves each
  // wet cell of it flat.
  for (int i = 1; i < IMAX; i += 2)
    for (int j = 1; j < JMAX; j += 2) {
      if (!wet(after, i, j)) continue;
      const float e = ele(after, i, j);
      ASSERT_EQ(ele(after, i + 1, j), e) << i << " " << j;
      ASSERT_EQ(ele(after, i, j + 1), e) << i << " " << j;
      ASSERT_EQ(ele(after, i + 1, j + 1), e) << i << " " << j;
    }
}

}  // namespace
