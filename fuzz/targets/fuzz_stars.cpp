// The star catalogue: the input read as the Earth's "astro.dat" and compiled
// through a table of OpenGL calls that only checks their order. No catalogue
// may end the program (every fatal alert is a finding), nest a display list
// in another, leave one open, or name a band's list that was never made.
#include "3_init_gl.h"
#include "3_init_stars.h"
#include "HL_TYPES.h"
#include "fuzz_support.h"

namespace {

unsigned g_next_list = 0;
unsigned g_open_list = 0;  // 0: none being recorded

unsigned gen_lists(int range)
{
  fuzz_require(range == 1, "one list at a time");
  return ++g_next_list;
}
void new_list(unsigned list, unsigned)
{
  fuzz_require(g_open_list == 0, "no list started inside another");
  fuzz_require(list >= 1 && list <= g_next_list, "a list that was made");
  g_open_list = list;
}
void end_list()
{
  fuzz_require(g_open_list != 0, "a list ended that was started");
  g_open_list = 0;
}
void begin(unsigned) {}
void end() {}
void vertex3f(float, float, float) { fuzz_require(g_open_list != 0, "a star's point inside a list"); }
void normal3f(float, float, float) {}
void texcoord2f(float, float) {}
void enable(unsigned) {}
void disable(unsigned) {}
void cube(float, float, float, float, float, float, float, float, float, float) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  INIT_gl = {gen_lists, new_list, end_list, begin, end, vertex3f, normal3f, texcoord2f, enable, disable, cube};
  g_next_list = g_open_list = 0;
  for (int& l : ren.DL_stars) l = 0;
  env.planet = 0;
  fuzz_put("Resources:Earth nav data:astro.dat", data, size);
  read_star_catalogue();
  fuzz_require(g_open_list == 0, "no list left open");
  for (const int l : ren.DL_stars)
    fuzz_require(l >= 0 && static_cast<unsigned>(l) <= g_next_list, "each band names a list that was made or none");
  return 0;
}
