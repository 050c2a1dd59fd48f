// The display lists that never change during a run: the hot-air balloon and
// the twelve road vehicles.
#include <algorithm>

#include "3_init_gl.h"
#include "HL_TYPES.h"
#include "INITGEN.h"
#include "SCN_CARS.h"
#include "hl_gl.h"

namespace {

constexpr float ENVELOPE_BOTTOM = BALLOON_GON_Y2 + 3.0f;  // the envelope's mouth
constexpr int AZIMUTH_STEP = 20;
constexpr int NECK_ANGLE = -115;  // below this slope the envelope closes in fast

int wrap_deg(int a)
{
  a %= 360;
  return a < 0 ? a + 360 : a;
}

// The envelope's texture row: the mouth at 0.08, the crown at 1.0.
float envelope_t(float y)
{
  const float t = 0.08f + 0.92f * (y - ENVELOPE_BOTTOM) / (BALLOON_RAD - ENVELOPE_BOTTOM);
  return std::clamp(t, 0.08f, 1.0f);
}

void ring_vertex(int psi, int the, float xz, float y)
{
  const float sp = lookup_sin[psi], cp = lookup_cos[psi];
  const float st = lookup_sin[the], ct = lookup_cos[the];
  INIT_gl.texcoord2f(1.0f - static_cast<float>(psi) / 360.0f, envelope_t(y));
  INIT_gl.normal3f(-sp * st, ct, cp * st);
  INIT_gl.vertex3f(sp * xz, y, -cp * xz);
}

// The envelope as a surface of revolution, ring by ring from the crown down:
// 10-degree turns of the profile, then 1-degree turns through the neck, where
// its inside shows and culling goes off.
void envelope()
{
  const float seg = BALLOON_RAD * lookup_sin[10];
  int the_a = 0;
  float y_a = BALLOON_RAD, xz_a = 0.0f;
  bool neck = false;
  while (y_a > ENVELOPE_BOTTOM) {
    if (the_a < NECK_ANGLE && !neck) {
      neck = true;
      INIT_gl.disable(GL_CULL_FACE);
    }
    const float len = the_a == 0 ? 3.0f * seg : seg;
    const int the_b = the_a - (neck ? 1 : 10);
    const int mid = wrap_deg((the_a + the_b) / 2);  // truncated toward zero first
    const float y_b = y_a + len * lookup_sin[mid];
    const float xz_b = xz_a + len * lookup_cos[mid];
    const int wa = wrap_deg(the_a), wb = wrap_deg(the_b);
    INIT_gl.begin(GL_QUAD_STRIP);
    for (int psi = 0; psi <= 360; psi += AZIMUTH_STEP) {
      ring_vertex(psi, wa, xz_a, y_a);
      ring_vertex(psi, wb, xz_b, y_b);
    }
    INIT_gl.end();
    y_a = y_b, xz_a = xz_b, the_a = the_b;
  }
}

void basket()
{
  const float d = BALLOON_GON_WIDTH * 0.5f;
  const float top = BALLOON_GON_Y1 + 1.2f, bot = BALLOON_GON_Y1;
  struct edge {
    float x, z, nx, nz, s;
  };
  const edge edges[5] = {
      {-d, -d, 0, -1, 0.1f}, {d, -d, 0, -1, 1.0f}, {d, d, 1, 0, 0.1f}, {-d, d, 0, 1, 1.0f}, {-d, -d, -1, 0, 0.1f},
  };
  INIT_gl.begin(GL_QUAD_STRIP);
  for (const edge& e : edges) {
    INIT_gl.normal3f(e.nx, 0.0f, e.nz);
    INIT_gl.texcoord2f(e.s, 0.07f);
    INIT_gl.vertex3f(e.x, top, e.z);
    INIT_gl.texcoord2f(e.s, 0.0f);
    INIT_gl.vertex3f(e.x, bot, e.z);
  }
  INIT_gl.end();
  INIT_gl.begin(GL_QUADS);
  INIT_gl.normal3f(0.0f, -1.0f, 0.0f);
  const float floor[4][3] = {{-d, d, 0.1f}, {d, d, 1.0f}, {d, -d, 1.0f}, {-d, -d, 0.1f}};
  for (const auto& c : floor) {
    INIT_gl.texcoord2f(c[2], 0.0f);
    INIT_gl.vertex3f(c[0], bot, c[1]);
  }
  INIT_gl.end();
}

int new_list()
{
  const int id = static_cast<int>(INIT_gl.gen_lists(1));
  INIT_gl.new_list(static_cast<unsigned>(id), GL_COMPILE);
  return id;
}

}  // namespace

void INITGEN_balloon_list()
{
  ren.DL_balloon = new_list();
  envelope();
  basket();
  INIT_gl.enable(GL_CULL_FACE);  // the list always ends with culling on
  INIT_gl.cube(0.0f, BALLOON_GON_Y2 + 1.25f, 0.0f, 0.4f, 0.5f, 0.4f, 0.0f, 0.07f, 0.0f, 0.07f);
  INIT_gl.end_list();
}

void INITGEN_vehicle_lists()
{
  // Types 0..11 in order; the drawer picks the list by the vehicle's type.
  int* const ids[12] = {&ren.DL_vett0, &ren.DL_vett1, &ren.DL_vett2, &ren.DL_vett3, &ren.DL_vett4,
                        &ren.DL_vett5, &ren.DL_vett6, &ren.DL_vett7, &ren.DL_cop,   &ren.DL_fire,
                        &ren.DL_tractor, &ren.DL_boat};
  for (int type = 0; type < 12; ++type) {
    *ids[type] = new_list();
    CARS_shape(type, [](int what, const float* v) {
      switch (what) {
        case 0: INIT_gl.begin(GL_QUAD_STRIP); break;
        case 1: INIT_gl.end(); break;
        case 2: INIT_gl.normal3f(v[0], v[1], v[2]); break;
        case 3: INIT_gl.texcoord2f(v[0], v[1]); break;
        default: INIT_gl.vertex3f(v[0], v[1], v[2]); break;
      }
    });
    INIT_gl.end_list();
  }
}
