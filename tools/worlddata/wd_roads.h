// Roads and power lines of the default region's tiles (our own rules, from
// the towns of the land-use rules).
#pragma once
#include <vector>

#include "IO_ENV_tile.h"
#include "wd_landuse.h"

// Adds to the tile the runs, inside it, of the roads joining each town to
// its nearest neighbours, the streets of the larger towns and the power
// lines between the large ones.
void WD_lay_lines(const wd_towns& towns, ENV_tile* t);
