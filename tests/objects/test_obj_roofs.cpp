// The hard roofs and decks the scene query stands the user's aircraft on:
// every object drawn with check_elev offers them, with or without a window
// and whether or not the view shows it: the automatic scenery's objects and
// the cockpit objects of the other aircraft (the region's own instances and
// the network's objects have their tests beside their loaders).
#include <gtest/gtest.h>

#include "HL_TYPES_region.h"
#include "INITNAV_obs_lis.h"
#include "SCN_AUTOGEN.h"
#include "SURF_query.h"
#include "obj_fixture.h"

namespace {

// A 20 m square deck 8 m above its origin, corners clockwise on a north-up map.
const std::vector<std::string> kDeck = {"A",         "700", "", "none", "quad_hard", "-10 8 -10 0 0",
                                        "10 8 -10 1 0", "10 8 10 1 1", "-10 8 10 0 1", "end"};
constexpr int CELL_I = 10, CELL_J = 11;
constexpr float GROUND_Y = 5.0f, CELL_M = 200.0f;
constexpr int LAND_CODE = 3, LAND_TEX = 7;

float ground_cell(float, float, int* i, int* j)
{
  *i = CELL_I;
  *j = CELL_J;
  return GROUND_Y;
}

class ObjRoofs : public ObjTest {
protected:
  void SetUp() override
  {
    ObjTest::SetUp();
    aut_path = dir_.folder() + "AutoGen:";
    dir_.write("AutoGen/custom objects/deck.obj", crlf(kDeck));
    init_tex_specs();
    OBJ_set_ground_query(ground_cell);
    // Flat ground 200 m a cell round the aircraft's cell, land use whose
    // automatic scenery is one deck in each cell's middle; no cell in view.
    for (int i = CELL_I - 2; i <= CELL_I + 2; ++i)
      for (int j = CELL_J - 2; j <= CELL_J + 2; ++j) {
        planexyz[i][j][0] = CELL_M * i;
        planexyz[i][j][1] = GROUND_Y;
        planexyz[i][j][2] = -CELL_M * j;
        landuse[i][j] = LAND_CODE;
        is_apt[i][j] = 0;
        PLOT_planetex[i][j] = 0;
        ter_inrange[i][j] = 0;
      }
    ren.tex_of_use[LAND_CODE] = LAND_TEX;
    ren.aglevel = 5;
    stg.numacf = 1;
    for (veh_struct& v : veh) v.cockpit_M = -1;
    // The region load registers the object roofs with the scene query.
    SURF_clear_tests();
    MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 2);
  }
  void TearDown() override
  {
    SURF_clear_tests();
    init_tex_specs();
    for (veh_struct& v : veh) v.cockpit_M = -1;
    stg.numacf = 0;
    ObjTest::TearDown();
  }
  // The deck model as the automatic scenery's rule file loads it.
  int autogen_deck()
  {
    grab_tex_specs(dir_.write("rules.txt", "I\n1 version\nOBJ 0.5 0.5 0 1 0 deck\n"), LAND_TEX);
    const std::vector<ag_obj_struct>& objs = ag[LAND_TEX][AG_OBJ].obj;
    return objs.size() == 1 ? objs[0].index1 : -1;
  }
  // The scene query with the aircraft at (x, y, z): the roof height it stands
  // on, or -1 when it is over none.
  float stands_at(double x, double y, double z)
  {
    env.obj_y_top = -1.0f;
    SURF_scene_query(x, y, z);
    if (!env.over_obs) return -1.0f;
    EXPECT_EQ(env.surf_tex, 156);
    return env.obj_y_top;
  }
};

TEST_F(ObjRoofs, AutomaticSceneryDecksHoldTheAircraftOutOfView)
{
  ASSERT_GE(autogen_deck(), 0);
  // The middle of the aircraft's cell, and of the next cell east.
  const double cx = CELL_M * (CELL_I + 0.5), cz = -CELL_M * (CELL_J + 0.5);
  struct Case {
    double x, z;
    int aglevel;
    float top;
  } cases[] = {
      {cx, cz, 5, GROUND_Y + 8},
      {cx + 9.9, cz - 9.9, 5, GROUND_Y + 8},
      {cx + 10.1, cz, 5, -1},
      {cx + CELL_M, cz, 5, GROUND_Y + 8},  // a neighbouring cell's deck
      {cx + CELL_M / 2, cz, 5, -1},        // between two decks
      {cx, cz, 0, -1},                     // automatic scenery off: nothing drawn, nothing to stand on
  };
  for (const Case& c : cases) {
    ren.aglevel = c.aglevel;
    EXPECT_FLOAT_EQ(stands_at(c.x, 40.0, c.z), c.top) << c.x - cx << " " << c.z - cz << " level " << c.aglevel;
  }
  // An airport cell has no automatic scenery.
  ren.aglevel = 5;
  is_apt[CELL_I][CELL_J] = 1;
  EXPECT_EQ(stands_at(cx, 40.0, cz), -1.0f);
}

TEST_F(ObjRoofs, OtherAircraftsCockpitDecksHoldTheAircraftButNotItsOwn)
{
  const int M = build_obs(0, 0, 0, 0, dir_.write("deck.obj", crlf(kDeck)), 8, 12);
  ASSERT_GE(M, 0);
  stg.numacf = 2;
  // Aircraft 1, level and heading north, carries the deck 1 m up and 20 m
  // aft of its centre; the user's aircraft carries one too.
  for (int p = 0; p < 2; ++p) {
    veh[p].cockpit_M = M;
    veh[p].cockpit_xyz[0] = 0.0f;
    veh[p].cockpit_xyz[1] = 1.0f;
    veh[p].cockpit_xyz[2] = 20.0f;
    flt_struct& f = flt[p];
    f.cos_phi = f.cos_the = f.cos_psi = 1.0f;
    f.sin_phi = f.sin_the = f.sin_psi = 0.0f;
  }
  flt[1].dob_x = 3000.0, flt[1].dob_y = 300.0, flt[1].dob_z = 2000.0;
  flt[0].dob_x = 6000.0, flt[0].dob_y = 300.0, flt[0].dob_z = 2000.0;
  EXPECT_FLOAT_EQ(stands_at(3000.0, 320.0, 2020.0), 300.0f + 1.0f + 8.0f);
  EXPECT_FLOAT_EQ(stands_at(3000.0, 320.0, 1995.0), -1.0f);  // ahead of the deck
  EXPECT_FLOAT_EQ(stands_at(6000.0, 320.0, 2020.0), -1.0f);  // the user's own
  stg.numacf = 1;  // aircraft 1 left the flight
  EXPECT_FLOAT_EQ(stands_at(3000.0, 320.0, 2020.0), -1.0f);
}

}  // namespace
