#include "ship_fixture.h"

#include <cstring>

#include "HL_TYPES_region.h"
#include "INITNAV.h"
#include "SHIP.h"
#include "SIM_MAIN_records.h"
#include "SURF_query.h"

namespace {

constexpr float CELL = 200.0f;

}  // namespace

float ShipTest::grid_x(int i) { return -45000.0f + CELL * static_cast<float>(i); }
float ShipTest::grid_z(int j) { return 40000.0f - CELL * static_cast<float>(j); }

void ShipTest::fill_sea(int landuse_code)
{
  for (int i = 0; i < REGN_IDIM; ++i)
    for (int j = 0; j < REGN_JDIM; ++j) {
      planexyz[i][j][0] = grid_x(i);
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = grid_z(j);
      landuse[i][j] = static_cast<uint16_t>(landuse_code);
    }
}

void ShipTest::SetUp()
{
  start_records_in(dir_.folder());
  set_planet_specs(0);
  env.planet = 0;
  env.lat_sou = 34.0f;
  env.lon_wes = -118.0f;
  env.lo_x = grid_x(0), env.hi_x = grid_x(450);
  env.lo_z = grid_z(400), env.hi_z = grid_z(0);
  fill_sea(14);
  SHIP_reset();
  SHIP_fill_tables();
  SURF_clear_tests();
  SURF_register(SHIP_deck_test);
  stg.drawboats = 1;
  net.getting_terrain = 0;
  mnw.replay_mode = 0;
  mnw.paused = 0;
  atm.wave_height = 0.0f;
  vec_nav.clear();
  const char* names[2] = {"USS Enterprise", "USS Tessary"};
  for (int k = 0; k < 6; ++k) {
    vec_nav_struct n{};
    n.type = k % 3 == 0 ? 4 : k % 3 == 1 ? 6 : 12;
    n.nav_name = names[k / 3];
    vec_nav.push_back(n);
  }
  // Every other vessel far outside the region.
  for (int s = 0; s < BOAT_SLOTS; ++s) env.boat_x[s] = env.boat_z[s] = -9.9e9f;
}

void ShipTest::TearDown()
{
  SURF_clear_tests();
  vec_nav.clear();
  std::memset(planexyz, 0, sizeof planexyz);
  std::memset(landuse, 0, sizeof landuse);
}
