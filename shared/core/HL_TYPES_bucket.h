// A cell of the region's bucket grid emptied, as a new region or a new start
// leaves it.
#pragma once
#include "HL_TYPES.h"

// Empties a cell of its lines, cars and object instances.
inline void empty_bucket(buc_struct& b)
{
  b.vec_roads.clear();
  b.vec_trail.clear();
  b.vec_rails.clear();
  b.vec_power.clear();
  b.vec_taxis.clear();
  b.vec_river.clear();
  b.vec_hwy_car.clear();
  b.vec_ins.clear();
}
