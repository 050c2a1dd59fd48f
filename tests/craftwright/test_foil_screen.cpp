// The airfoil window through the program's frame: the rows of each tab, the
// pickers only for existing parts, and the one second value that the last
// variable-geometry box switched on chooses for every row.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "HL_TYPES.h"
#include "IO_AFL.h"
#include "PLN_FOILS.h"
#include "PLN_STG.h"
#include "screen_fixture.h"

namespace fs = std::filesystem;

namespace {

class FoilScreen : public EditorScreen {
protected:
  void show(int tab)
  {
    pln_stg.foilW_tab = tab;
    open(900);
    frame();
  }
  static float row_y(int b) { return mnw.win_dy - 116 - 75.0f * b; }
  static void wing(int en)
  {
    veh[0].semilen_SEG[en] = 10;
    veh[0].Croot[en] = 5;
    veh[0].Ctip[en] = 3;
  }
  static std::string f(const char* name, int en) { return std::string(name) + "[" + std::to_string(en) + "]"; }
};

// File New names three airfoils, and the install holds them: after File New
// (and a wing and a stabiliser drawn) every picker the window shows names one
// of them, each loads through the
// pickers' own loader into the part's table as the file holds it, and nothing
// raises an alert.
TEST_F(FoilScreen, NewAircraftFindsItsAirfoilsInTheInstall)
{
  const char* const kFiles[] = {"Clark-Y (good propeller).afl", "NACA 2412 (popular).afl",
                                "NACA 0009 (symmetrical).afl"};
  fs::create_directories(dir.path() / "Airfoils");
  for (const char* f : kFiles) {
    ASSERT_TRUE(fs::exists(fs::path(ZN_TEST_INSTALL_DIR) / "Airfoils" / f)) << f;
    fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Airfoils" / f, dir.path() / "Airfoils" / f);
  }
  std::snprintf(veh[0].Rafl0[9], ACF_AFL_NAME_DIM, "%s", "Gone.afl");
  pln_stg.acf_mod = 0;
  open(300);  // File New
  // A wing and a stabiliser given a planform, as a user starts out.
  wing(9);
  wing(17);
  std::set<std::string> named;
  int pickers = 0;
  for (int tab = 0; tab < 3; ++tab) {
    show(tab);
    for (int en = 0; en < ACF_AFL_PARTS; ++en) {
      if (!shown(f("Rafl0", en))) continue;
      veh_struct& v = veh[0];
      const struct {
        const char* field;
        char (*names)[ACF_AFL_NAME_DIM];
        int rt, re;
      } kPickers[] = {{"Rafl0", v.Rafl0, 0, 0}, {"Rafl1", v.Rafl1, 0, 1}, {"Tafl0", v.Tafl0, 1, 0}, {"Tafl1", v.Tafl1, 1, 1}};
      for (const auto& p : kPickers) {
        SCOPED_TRACE(f(p.field, en));
        ASSERT_TRUE(shown(f(p.field, en)));
        const std::string name = p.names[en];
        named.insert(name);
        ++pickers;
        auto file = std::make_unique<airfoil_struct>();
        ASSERT_EQ(IO_afl(0, file.get(), 0, 0, afl_path + name), AFL_VERSION) << name;
        v.afl[en].cl[p.rt][p.re][400] = -99.0f;
        load_foil_for_part(name, 0, en, p.rt, p.re);
        EXPECT_EQ(v.afl[en].cl[p.rt][p.re][400], file->cl[0][0][400]) << name;
        EXPECT_EQ(v.afl[en].re_num[p.rt][p.re], file->re_num[0][0]) << name;
      }
    }
  }
  EXPECT_GT(pickers, 0);
  EXPECT_EQ(named, std::set<std::string>(std::begin(kFiles), std::end(kFiles)));
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
}

TEST_F(FoilScreen, EachTabShowsItsRows)
{
  const struct {
    int tab, rows;
  } cases[] = {{0, 8}, {1, 7}, {2, 8}};
  for (const auto& c : cases) {
    show(c.tab);
    for (int b = 0; b < 8; ++b) EXPECT_EQ(shown("row[" + std::to_string(b) + "]"), b < c.rows) << c.tab << " " << b;
  }
}

TEST_F(FoilScreen, MissingPartShowsItsFrameOnly)
{
  veh[0].semilen_SEG[22] = 0;
  wing(23);
  pln_stg.foilW_tab = 2;
  open(900);
  frame();
  frame();
  EXPECT_TRUE(shown("row[2]"));
  for (const char* n : {"Rafl0", "Rafl1", "Tafl0", "Tafl1", "varsweep"}) {
    EXPECT_FALSE(shown(f(n, 22))) << n;
    EXPECT_TRUE(shown(f(n, 23))) << n;
  }
}

TEST_F(FoilScreen, LastBoxSwitchedOnChoosesTheSecondValueOfEveryRow)
{
  veh_struct& v = veh[0];
  wing(9);
  wing(11);
  v.varsweep[9] = v.varsweep[11] = 1;
  v.vardihed[9] = v.vardihed[11] = 0;
  v.varinc[9] = v.varinc[11] = 0;
  pln_foil_dis = -1;
  show(1);
  frame();
  EXPECT_FALSE(shown("sweep2[9]"));
  // Variable dihedral on wing 11 (row 1) shows no sweeps any more.
  frame(835, row_y(1) + 16 + 4, 1);
  EXPECT_EQ(v.vardihed[11], 1);
  EXPECT_EQ(pln_foil_dis, 1);
  frame();
  EXPECT_TRUE(shown("dihed2[11]"));
  EXPECT_FALSE(shown("sweep2[9]"));
  EXPECT_FALSE(shown("sweep2[11]"));
  // Switching it off leaves the choice; sweep off and on brings sweeps back.
  frame(835, row_y(1) + 16 + 4, 1);
  EXPECT_EQ(pln_foil_dis, 1);
  frame(835, row_y(0) + 34 + 4, 1);
  frame(835, row_y(0) + 34 + 4, 1);
  EXPECT_EQ(v.varsweep[9], 1);
  frame();
  EXPECT_TRUE(shown("sweep2[9]"));
  EXPECT_TRUE(shown("sweep2[11]"));
}

}  // namespace
