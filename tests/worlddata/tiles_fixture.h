// The generated tiles read back through the region loader, one row of three
// tiles at a time, and the grid points' heights and land use.
#pragma once
#include <cmath>

#include "INITNAV_coords.h"
#include "INITNAV_obs_lis.h"
#include "INITNAV_region.h"
#include "IO_ENV_read.h"
#include "world_fixture.h"

class GeneratedTiles : public WorldFiles {
protected:
  // Loads the three tiles of one row of latitude, west to east, from lon_wes.
  void load_row(int lat, int lon_wes)
  {
    env.lat_sou = static_cast<float>(lat);
    env.lon_wes = static_cast<float>(lon_wes);
    vec_apt.clear();
    apt_lcl_max = -1;
    stg.numacf = 1;
    MP_shift_and_clear(1);
    MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
    for (int k = 0; k < 3; ++k) read_a_quadrant(lat, 0, lon_wes + k, k, 1);
  }
  // Grid point nearest to lat, lon within the loaded row.
  void cell(double lat, double lon, int* i, int* j) const
  {
    const int p = env.planet == 1 ? 1 : 0;
    *i = static_cast<int>(std::lround((lon - env.lon_wes) * file_imax[p]));
    *j = static_cast<int>(std::lround((lat - env.lat_sou) * file_jmax[p]));
  }
  double height(double lat, double lon) const
  {
    int i, j;
    cell(lat, lon, &i, &j);
    double la, lo, ele;
    const float* P = planexyz[i][j];
    xdob_latlonel_with_xyz(&la, &lo, &ele, P[0], P[1], P[2]);
    return ele;
  }
  int use(double lat, double lon) const
  {
    int i, j;
    cell(lat, lon, &i, &j);
    return landuse[i][j];
  }
};
