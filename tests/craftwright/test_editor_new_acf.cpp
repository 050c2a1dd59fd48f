// A new aircraft as the editor starts on it: its fields, its tube bodies and
// its weapons, and the panel background chosen for it.
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "PLN_NEW.h"
#include "PLN_STG.h"
#include "editor_fixture.h"
#include "plat_rand.h"

namespace {

using EditorNewAcf = EditorTest;

bool tail_number_form(const char* t)
{
  if (std::strlen(t) != 6 || t[0] != 'N') return false;
  for (int i = 1; i <= 3; ++i)
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
  for (int i = 4; i <= 5; ++i)
    if (!std::isupper(static_cast<unsigned char>(t[i]))) return false;
  return true;
}

TEST_F(EditorNewAcf, FieldsOfANewAircraft)
{
  crt_srand(1);  // the generator as a program starts it
  pln_stg.acf_mod = 1;
  setup_base_acf();
  const veh_struct& v = veh[0];
  const std::string first = v.tailnum;
  EXPECT_TRUE(tail_number_form(v.tailnum)) << v.tailnum;
  EXPECT_EQ(pln_stg.acf_mod, 0);
  EXPECT_STREQ(v.name, "Untitled.acf");
  EXPECT_STREQ(v.path, "Untitled.acf");
  EXPECT_FLOAT_EQ(v.MP_max, 29.92f);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(v.HUD_ctr_y[i], 590.0f) << i;
  EXPECT_EQ(v.HUD_ctr_y[8], 0.0f);
  EXPECT_EQ(v.yawstring_y, 431.0f);
  EXPECT_EQ(v.flap_detents, 3);
  EXPECT_EQ(v.num_engines, 1);
  EXPECT_EQ(v.cockpit_M, -1);
  for (int g = 67; g <= 69; ++g) {
    EXPECT_EQ(v.gear_type[g], 2) << g;
    EXPECT_EQ(v.gear_cyctim[g], 5.0f) << g;
  }
  EXPECT_EQ(v.gear_type[70], 0);
  for (int t : v.ins_type) ASSERT_EQ(t, -1);
  for (float a : v.cus_rnd_hi_ang) ASSERT_EQ(a, 360.0f);

  const struct {
    int from, to, els;
    const char* foil;
  } ranges[] = {{0, 7, 10, "Clark-Y (good propeller).afl"},
                {8, 15, 6, "NACA 2412 (popular).afl"},
                {16, 19, 4, "NACA 0009 (symmetrical).afl"},
                {20, 27, 0, "NACA 0009 (symmetrical).afl"},
                {28, 43, 1, "NACA 0009 (symmetrical).afl"},
                {44, 72, 0, ""}};
  for (const auto& r : ranges)
    for (int p = r.from; p <= r.to; ++p) {
      EXPECT_EQ(v.els[p], r.els) << p;
      EXPECT_STREQ(v.Rafl0[p], r.foil) << p;
      EXPECT_STREQ(v.Tafl1[p], r.foil) << p;
      const bool upright = p == 18 || p == 19 || (p >= 28 && p <= 43);
      EXPECT_EQ(v.dihed1[p], upright ? 90.0f : 0.0f) << p;
    }
  for (const auto& door : v.gear_door_geo) {
    EXPECT_EQ(door[1][1], -1.0f);
    EXPECT_EQ(door[0][2], -0.5f);
    EXPECT_EQ(door[3][2], 0.5f);
  }
  EXPECT_EQ(flt[0].dob_x, 0.0);
  EXPECT_EQ(flt[0].dob_z, -10.0);
  EXPECT_EQ(flt[0].the, 0.0f);
  EXPECT_EQ(flt[0].psi, 250.0f);
  EXPECT_EQ(flt[0].phi, -30.0f);

  // A second new aircraft draws on from the generator: another tail number.
  setup_base_acf();
  EXPECT_TRUE(tail_number_form(veh[0].tailnum)) << veh[0].tailnum;
  EXPECT_NE(first, veh[0].tailnum);
}

TEST_F(EditorNewAcf, TubeBodiesAndWeapons)
{
  std::strcpy(pln_stg.weapn_name, "Old.wpn");
  setup_base_acf();
  const veh_struct& v = veh[0];
  const struct {
    int part, station, point;
    float x, y, z;
  } points[] = {
      {44, 5, 8, 0.0f, -2.0f, 5.0f},  {44, 5, 9, 0.0f, -2.0f, 5.0f},   // the two middle points, at the bottom
      {44, 5, 0, 0.0f, 2.0f, 5.0f},   {44, 5, 17, 0.0f, 2.0f, 5.0f},   // first and last at the top
      {44, 19, 4, 2.0f, 0.0f, 19.0f},                                  // a quarter round
      {0, 5, 3, 1.8478f, 0.7654f, 5.0f},                              // a weapon ring of 18 over part 0
      {0, 15, 3, 2.0f, 0.0f, 15.0f},                                  // beyond it, the ring of 14
      {53, 11, 9, 0.0f, -2.0f, 11.0f},
      {61, 7, 5, 0.0f, -2.0f, 7.0f},                                  // a fairing's ring of 10
  };
  for (const auto& c : points) {
    SCOPED_TRACE(std::to_string(c.part) + " " + std::to_string(c.station) + " " + std::to_string(c.point));
    EXPECT_NEAR(v.body_X[c.part][c.station][c.point], c.x, 1e-4f);
    EXPECT_NEAR(v.body_Y[c.part][c.station][c.point], c.y, 1e-4f);
    EXPECT_EQ(v.body_Z[c.part][c.station][c.point], c.z);
  }
  EXPECT_EQ(v.body_r[24], 2.0f);
  EXPECT_EQ(v.body_r[44], 2.0f);
  EXPECT_EQ(v.body_r[67], 0.0f);
  EXPECT_EQ(v.body_Z[67][0][0], 0.0f);
  // The edited weapon: no file, fins of the symmetrical section, 12 stations.
  EXPECT_EQ(pln_stg.weapn_name[0], 0);
  EXPECT_STREQ(v.wpn[24].mis_afl[3], "NACA 0009 (symmetrical).afl");
  EXPECT_EQ(v.body_Z[24][11][17], 11.0f);
  EXPECT_NEAR(v.body_Y[24][11][17], 2.0f, 1e-5f);
}

TEST_F(EditorNewAcf, PanelBackgroundTakesTheFirstThatIsThere)
{
  const std::string acf = dir.folder() + "Aircraft/Test/Plane.acf";
  const std::string own = dir.folder() + "Aircraft/Test/Plane_panel.bmp";
  const std::string beside = dir.folder() + "Aircraft/Test/cockpit:-PANELS-:panel.png";
  const std::string standard = "cockpit:-panels-:Panel_Fighter.png";
  const struct {
    const char* what;
    bool has_own, has_beside, has_standard;
    std::string loaded;  // "" when none
  } cases[] = {
      {"own image", true, true, true, own},
      {"image beside", false, true, true, beside},
      {"cockpit type's", false, false, true, standard},
      {"none", false, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir case_dir;
    start_records_in(case_dir.folder());
    const std::string root = case_dir.folder();
    const auto rebase = [&](const std::string& p) { return p.compare(0, dir.folder().size(), dir.folder()) == 0 ? root + p.substr(dir.folder().size()) : p; };
    if (c.has_own) case_dir.write("Aircraft/Test/Plane_panel.bmp", "x");
    if (c.has_beside) case_dir.write("Aircraft/Test/cockpit/-PANELS-/panel.png", "x");
    if (c.has_standard) case_dir.write("Resources/bitmaps/cockpit/-panels-/Panel_Fighter.png", "x");
    zero_record(veh[0]);
    std::strcpy(veh[0].path, rebase(acf).c_str());
    veh[0].cockpit_type = 2;
    editor_loads.clear();
    editor_loadable = {rebase(own), rebase(beside), standard};
    setup_base_panel();
    if (c.loaded.empty()) {
      EXPECT_TRUE(editor_loads.empty());
    } else {
      ASSERT_EQ(editor_loads.size(), 1u);
      EXPECT_EQ(editor_loads[0], "499 " + rebase(c.loaded));
    }
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
