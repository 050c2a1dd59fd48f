// The road cars' motion, once per frame in the world step, and the frame's
// vehicle list that the drawing passes fill.
#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "OGL_STATE.h"
#include "SCN_AUTOGEN.h"
#include "SCN_CARS.h"

namespace {

constexpr float MPH_CARS = 65.0f;
// One road texture length is 72 m (four half-widths of 18 m).
constexpr float PER_ROAD_LENGTH = 0.01389f;

// A vertex whose flag is above 0 can start a segment.
bool plain(const vec_lin_struct& v) { return v.data[8] > 0.0f; }

}  // namespace

void CARS_add(int type, float x, float y, float z, float psi, float dis_sqr, char lites, char brakes, char blinker)
{
  ren.car_size += 1;
  if (static_cast<int>(vec_any_car.size()) < ren.car_size) vec_any_car.push_back(zero_any_car);
  vec_any_car_struct& c = vec_any_car[static_cast<size_t>(ren.car_size - 1)];
  c.type = type;
  c.xyzpsidissqr[0] = x;
  c.xyzpsidissqr[1] = y;
  c.xyzpsidissqr[2] = z;
  c.xyzpsidissqr[3] = psi;
  c.xyzpsidissqr[4] = dis_sqr;
  c.lites = lites;
  c.brakes = brakes;
  c.blinker = blinker;
}

int CARS_kind(int seed)
{
  int c = seed % 10;
  if ((c == 8 || c == 9) && flt_seedrand(0.0f, 1.0f, seed) > 0.4f) c = seed % 8;
  return c;
}

float HWY_step(float dt) { return con.nmtomtrs * con.sm_to_nm * MPH_CARS / 3600.0f * dt * PER_ROAD_LENGTH; }

int HWY_car_place(const std::vector<vec_lin_struct>& roads, const vec_hwy_car_struct& car, float xyz[3], float* psi)
{
  if (car.r < 0 || car.r + 1 >= static_cast<int>(roads.size())) return 0;
  // A car whose vertex ends its piece would drive across the land to the
  // next piece: it has no road and is not shown.
  if (!plain(roads[static_cast<size_t>(car.r)])) return 0;
  const float* a = roads[static_cast<size_t>(car.r)].data;
  const float* b = roads[static_cast<size_t>(car.r + 1)].data;
  const int hdg = std::clamp(static_cast<int>(a[6]), 0, 360);
  float offset;
  // Lanes from the left edge of the 36 m road: the faster cars nearer the
  // centre, each direction on its own half.
  if (car.dir < 0.0f) {
    *psi = a[6] + 180.0f;
    offset = car.dir > -1.0f ? 8.5f : 11.7f;
  } else {
    *psi = a[6];
    offset = car.dir < 1.0f ? 27.5f : 24.3f;
  }
  xyz[0] = a[0] + (b[0] - a[0]) * car.s + offset * lookup_cos[hdg];
  xyz[1] = a[1] + (b[1] - a[1]) * car.s;
  xyz[2] = a[2] + (b[2] - a[2]) * car.s + offset * lookup_sin[hdg];
  return 1;
}

void HWY_move_car(const std::vector<vec_lin_struct>& roads, vec_hwy_car_struct* car, float step)
{
  const int n = static_cast<int>(roads.size());
  if (car->r < 0 || car->r + 1 >= n || !plain(roads[static_cast<size_t>(car->r)])) return;
  const float len = roads[static_cast<size_t>(car->r)].data[7];
  // A segment of no length is run at once instead of dividing by zero; a
  // step of 0 (a frame without time) leaves the car where it stands.
  if (len > 1e-6f && std::isfinite(len)) {
    car->s += step * car->dir / len;
  } else if (step != 0.0f) {
    car->s = car->dir >= 0.0f ? 1.1f : -0.1f;
  }
  if (car->s > 1.0f) {
    if (car->r + 2 < n && plain(roads[static_cast<size_t>(car->r + 1)])) {
      car->r += 1;
      car->s = 0.0f;
    } else {
      car->dir = -car->dir;
      car->s = 1.0f;
    }
  } else if (car->s < 0.0f) {
    if (car->r - 1 >= 0 && plain(roads[static_cast<size_t>(car->r - 1)])) {
      car->r -= 1;
      car->s = 1.0f;
    } else {
      car->dir = -car->dir;
      car->s = 0.0f;
    }
  }
}

void SCN_CARS_step()
{
  if (mnw.paused) return;
  if (stg.drawvectors && stg.drawcars) {
    const float step = HWY_step(mnw.prd_FM);
    const int i1 = std::max(ren.i1_plot, 0), i2 = std::min(ren.i2_plot, REGN_IDIM - 1);
    const int j1 = std::max(ren.j1_plot, 0), j2 = std::min(ren.j2_plot, REGN_JDIM - 1);
    for (int i = i1; i <= i2; ++i)
      for (int j = j1; j <= j2; ++j) {
        if (!ter_inrange[i][j]) continue;
        buc_struct& b = buc[i][j];
        for (vec_hwy_car_struct& car : b.vec_hwy_car) HWY_move_car(b.vec_roads, &car, step);
      }
  }
  if (AG_step(ren.aglevel) > 0) AG_move_road_cars(mnw.prd_FM);
}
