// The scenery tile reader: the input read as the tile in the middle of an
// Earth region. No tile, however damaged, may end the program (every alert is
// a finding), loop, or leave a position or line record that is not a number.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "HL_TYPES_bucket.h"
#include "HL_TYPES_region.h"
#include "INITNAV.h"
#include "INITNAV_obs_lis.h"
#include "INITNAV_region.h"
#include "IO_ENV_read.h"
#include "IO_ENV_tile.h"
#include "fuzz_support.h"

namespace {

// The tile at 33, -117 fills columns 150..300 and rows 0..200 of the region's
// grid; what it adds to the cells' lists lies in those cells and their
// neighbours. Only they are checked and emptied after each input, not the
// whole 450 by 400 grid: that pass was most of an input's time.
constexpr int I_FROM = 150 - 2, I_TO = 300 + 2, J_FROM = 0, J_TO = 200 + 2;
constexpr int FULL_SCAN_EVERY = 512;  // inputs between checks of every cell

bool in_tile(int i, int j) { return i >= I_FROM && i <= I_TO && j >= J_FROM && j <= J_TO; }

bool cell_empty(const buc_struct& b)
{
  return b.vec_roads.empty() && b.vec_trail.empty() && b.vec_rails.empty() && b.vec_power.empty() &&
         b.vec_taxis.empty() && b.vec_river.empty() && b.vec_hwy_car.empty();
}

// What the input's reading allocated is given back before the input ends: a
// list kept with its room would grow on a later input, and libFuzzer runs an
// input whose allocations outnumber its releases a second time, looking for
// a leak.
template <class T>
void release(std::vector<T>& v)
{
  if (v.capacity()) std::vector<T>().swap(v);
}

// Checks a cell's lists, then empties them.
void check_and_release(buc_struct& b)
{
  for (const auto* list : {&b.vec_roads, &b.vec_trail, &b.vec_rails, &b.vec_taxis, &b.vec_river}) {
    for (const vec_lin_struct& r : *list) {
      const float f = r.data[8];
      fuzz_require(f == 0.0f || f == 1.0f || f == 2.0f || f == 3.0f || f == -999.0f, "line flags are known");
      for (float v : r.data) fuzz_require(std::isfinite(v), "line records hold numbers");
    }
  }
  for (const vec_hwy_car_struct& car : b.vec_hwy_car)
    fuzz_require(car.r >= 0 && car.r < static_cast<int>(b.vec_roads.size()), "cars run on their cell's roads");
  release(b.vec_roads), release(b.vec_trail), release(b.vec_rails), release(b.vec_power);
  release(b.vec_taxis), release(b.vec_river), release(b.vec_hwy_car), release(b.vec_ins);
}

// The first of the cells [from, to) of a column that may hold something (to
// when none may): a list that never held room, or gave it back, is null
// pointers only, so a cell whose bytes are all zero has nothing to check or
// give back. Read as bytes, the cells' headers are a plain global array.
FUZZ_UNCHECKED int next_touched(const buc_struct* column, int from, int to)
{
  static_assert(sizeof(buc_struct) % sizeof(uint64_t) == 0, "a cell is read in words");
  for (; from < to; ++from) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&column[from]);
    uint64_t any = 0;
    for (size_t at = 0; at < sizeof(buc_struct); at += sizeof(uint64_t)) {
      uint64_t w;
      std::memcpy(&w, bytes + at, sizeof w);
      any |= w;
    }
    if (any != 0) break;
  }
  return from;
}

// 1 when every grid position of the tile is a number: x - x is 0 for a
// number and NaN for an infinity or a NaN, and a NaN stays in the sum.
FUZZ_UNCHECKED bool grid_positions_are_numbers()
{
  float sum = 0.0f;
  for (int i = 150; i <= 300; ++i)
    for (int j = 0; j <= 200; ++j)
      for (float x : planexyz[i][j]) sum += x - x;
  return sum == 0.0f;
}

// One pass over the tile's cells (and every cell now and then), the queued
// objects and the texture names.
FUZZ_UNTRACED void check_and_release_records(long inputs)
{
  fuzz_require(grid_positions_are_numbers(), "grid positions are numbers");
  if (inputs % FULL_SCAN_EVERY == 0) {
    for (int i = 0; i < 450; ++i)
      for (int j = 0; j < 400; ++j)
        if (!in_tile(i, j)) fuzz_require(cell_empty(buc[i][j]), "a tile adds lines only to its own cells");
  }
  for (int i = I_FROM; i <= I_TO; ++i)
    for (int j = next_touched(buc[i], J_FROM, J_TO + 1); j <= J_TO; j = next_touched(buc[i], j + 1, J_TO + 1))
      check_and_release(buc[i][j]);
  for (const obs_lis_struct& o : obs_lis)
    fuzz_require(std::isfinite(o.x_cent) && std::isfinite(o.z_cent), "queued objects stand somewhere");
  MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
  release(obs_lis);
  for (std::string& s : cus_tex_path) std::string().swap(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  static bool region_ready = false;
  static long inputs = 0;
  if (!region_ready) {
    if (!xer.is_open()) xer.open("/dev/null", false);
    set_planet_specs(0);
    env.lat_sou = 33.0f;
    env.lon_wes = -118.0f;
    MP_shift_and_clear(1);
    check_and_release_records(0);
    region_ready = true;
  }
  fuzz_put("Resources:Earth nav data:" + ENV_tile_rel_path(33, -117), data, size);

  read_a_quadrant(33, 0, -117, 1, 1);

  check_and_release_records(++inputs);
  return 0;
}
