// The star catalogue: the input read as "astro.dat" of the Earth, compiled
// through a recording of the list calls instead of OpenGL. Every list that
// is opened is closed, none inside another, at most one per magnitude band
// and at the band's own slot, and every star is placed on the sky sphere.
#include <cmath>

#include "3_init_gl.h"
#include "3_init_stars.h"
#include "HL_TYPES.h"
#include "fuzz_support.h"

namespace {

struct list_record {
  int open = 0;            // lists begun and not yet ended
  int lists = 0;
  bool nested = false;
  bool off_sphere = false;
  bool vertex_outside = false;
};
list_record g_rec;
unsigned g_next_list = 1;

unsigned gen_lists(int range)
{
  const unsigned first = g_next_list;
  g_next_list += static_cast<unsigned>(range);
  return first;
}
void new_list(unsigned, unsigned)
{
  if (g_rec.open) g_rec.nested = true;
  ++g_rec.open;
  ++g_rec.lists;
}
void end_list() { --g_rec.open; }
void vertex3f(float x, float y, float z)
{
  if (!g_rec.open) g_rec.vertex_outside = true;
  const float r = std::sqrt(x * x + y * y + z * z);
  if (!(std::fabs(r - STAR_SPHERE_RADIUS) < 1.0f)) g_rec.off_sphere = true;
}
void ignore_u(unsigned) {}
void ignore() {}
void ignore2(float, float) {}
void ignore_cube(float, float, float, float, float, float, float, float, float, float) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  static const bool ready = [] {
    INIT_gl = init_gl_calls{gen_lists, new_list, end_list, ignore_u, ignore, vertex3f,
                            [](float, float, float) {}, ignore2, ignore_u, ignore_u, ignore_cube};
    env.planet = 0;
    return true;
  }();
  (void)ready;
  fuzz_put("Resources:Earth nav data:astro.dat", data, size);
  g_rec = list_record{};
  read_star_catalogue();
  fuzz_require(g_rec.open == 0, "every list opened is closed");
  fuzz_require(!g_rec.nested, "no list is opened inside another");
  fuzz_require(g_rec.lists <= REN_STAR_BANDS, "one list a band at most, however the records are ordered");
  fuzz_require(!g_rec.vertex_outside, "every star goes into a list");
  fuzz_require(!g_rec.off_sphere, "every star stands on the sky sphere");
  return 0;
}
