// Road traffic of the tiles and of the automatic scenery, the vehicle list,
// the vehicle shapes, power-line geometry and the road surface under the
// aircraft. All of it runs without a window: motion is the world step's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "OGL_STATE.h"
#include "SCN_AUTOGEN.h"
#include "SCN_CARS.h"
#include "SCN_VECTORS_lines.h"
#include "SIM_MAIN_records.h"
#include "SURF_query.h"
#include "test_support.h"

namespace {

// A road vertex: left edge at (x, y, z), heading psi (compass degrees; x east,
// z south), 18 m half-width, texture length len, flag.
vec_lin_struct road_vertex(float x, float y, float z, float psi, float len, float flag)
{
  vec_lin_struct v = zero_lin;
  const float c = std::cos(psi * con.degtorad), s = std::sin(psi * con.degtorad);
  v.data[0] = x, v.data[1] = y, v.data[2] = z;
  v.data[3] = x + 36.0f * c, v.data[4] = y, v.data[5] = z + 36.0f * s;
  v.data[6] = psi;
  v.data[7] = len;
  v.data[8] = flag;
  v.data[10] = 1.0f;
  return v;
}

class RoadTraffic : public testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    init_tex_specs();
    clear_cells();
    ren.i1_plot = ren.j1_plot = 10;
    ren.i2_plot = ren.j2_plot = 12;
    ren.ic_plot = ren.jc_plot = 11;
    ren.agdist = 6;
    ren.aglevel = 5;
    stg.drawvectors = stg.drawcars = 1;
    mnw.paused = 0;
    mnw.prd_FM = 0.05f;
    scn.sqr_max_dis_moving = scn.sqr_max_dis_parked = 1e12f;
    ren.car_size = 0;
  }
  void TearDown() override
  {
    clear_cells();
    init_tex_specs();
  }
  static void clear_cells()
  {
    for (int i = 8; i < 15; ++i)
      for (int j = 8; j < 15; ++j) {
        buc[i][j] = buc_struct{};
        ter_inrange[i][j] = 0;
        is_apt[i][j] = 0;
        PLOT_planetex[i][j] = 0;
        landuse[i][j] = 0;
      }
  }
  // A straight east-bound road of two vertices 720 m long in cell (11, 11).
  void two_vertex_road(float s, float dir)
  {
    buc_struct& b = buc[11][11];
    b.vec_roads = {road_vertex(0, 5, 0, 90, 10.0f, 1.0f), road_vertex(720, 5, 0, 90, 0.0f, -999.0f)};
    b.vec_hwy_car = {{0, s, dir}};
    ter_inrange[11][11] = 1;
  }
  std::vector<vec_any_car_struct> collected()
  {
    ren.car_size = 0;
    SCN_VECTORS_collect_cars();
    AG_collect_vehicles();
    return {vec_any_car.begin(), vec_any_car.begin() + ren.car_size};
  }
  TempDir dir_;
};

TEST_F(RoadTraffic, LanesByDirectionAndSpeed)
{
  const struct {
    float dir, offset, psi;
  } cases[] = {{-0.9f, 8.5f, 270}, {-1.1f, 11.7f, 270}, {0.9f, 27.5f, 90}, {1.1f, 24.3f, 90}};
  for (const auto& c : cases) {
    two_vertex_road(0.5f, c.dir);
    float xyz[3], psi;
    ASSERT_TRUE(HWY_car_place(buc[11][11].vec_roads, buc[11][11].vec_hwy_car[0], xyz, &psi));
    EXPECT_NEAR(xyz[0], 360.0f, 1e-3f) << c.dir;
    EXPECT_NEAR(xyz[2], c.offset, 1e-3f) << c.dir;  // from the left (north) edge
    EXPECT_FLOAT_EQ(psi, c.psi) << c.dir;
  }
}

TEST_F(RoadTraffic, TwoVertexRoadTurnsBackAtBothEndsAndChangesLane)
{
  two_vertex_road(0.99f, 1.1f);
  std::vector<vec_lin_struct>& roads = buc[11][11].vec_roads;
  vec_hwy_car_struct& car = buc[11][11].vec_hwy_car[0];
  const float step = HWY_step(1.0f);  // one second of road
  // 65 mph for a second is 29.06 m, one texture length being 72 m.
  EXPECT_NEAR(step * 72.0f, 29.06f, 0.02f);
  HWY_move_car(roads, &car, step);
  EXPECT_FLOAT_EQ(car.s, 1.0f);
  EXPECT_FLOAT_EQ(car.dir, -1.1f);
  EXPECT_EQ(car.r, 0);
  float xyz[3], psi;
  HWY_car_place(roads, car, xyz, &psi);
  EXPECT_NEAR(xyz[2], 11.7f, 1e-3f);  // the other direction's fast lane
  EXPECT_FLOAT_EQ(psi, 270.0f);
  // Back along the road at 1.1 x 29.06 m a second, reversing at the start.
  int seconds = 0;
  while (car.dir < 0.0f && seconds < 100) HWY_move_car(roads, &car, step), ++seconds;
  EXPECT_EQ(seconds, static_cast<int>(std::ceil(720.0f / (1.1f * step * 72.0f))));
  EXPECT_FLOAT_EQ(car.s, 0.0f);
  EXPECT_FLOAT_EQ(car.dir, 1.1f);
}

TEST_F(RoadTraffic, CarsRunOntoPlainSegmentsAndNeverIntoAnEndOrNothing)
{
  std::vector<vec_lin_struct> roads = {road_vertex(0, 0, 0, 90, 1, 1), road_vertex(72, 0, 0, 90, 0, 1),
                                       road_vertex(72, 0, 0, 90, 1, 1), road_vertex(144, 0, 0, 90, 0, -999)};
  vec_hwy_car_struct car{0, 0.99f, 0.9f};
  HWY_move_car(roads, &car, 0.05f);
  EXPECT_EQ(car.r, 1);
  EXPECT_FLOAT_EQ(car.s, 0.0f);
  // Segment 1 has no length: run at once, no NaN.
  HWY_move_car(roads, &car, 0.05f);
  EXPECT_EQ(car.r, 2);
  EXPECT_TRUE(std::isfinite(car.s));
  // Standing still (a step of 0) on a segment of no length: still no NaN.
  vec_hwy_car_struct still{1, 0.5f, -0.9f};
  HWY_move_car(roads, &still, 0.0f);
  EXPECT_TRUE(std::isfinite(still.s));
  EXPECT_EQ(still.r, 1);
  EXPECT_FLOAT_EQ(still.s, 0.5f);
  EXPECT_FLOAT_EQ(still.dir, -0.9f);
  float sxyz[3], spsi;
  ASSERT_TRUE(HWY_car_place(roads, still, sxyz, &spsi));
  EXPECT_TRUE(std::isfinite(sxyz[0]) && std::isfinite(sxyz[2]));
  float xyz[3], psi;
  // A car at an end vertex has no road to the next piece: not moved, not shown.
  vec_hwy_car_struct between{3, 0.5f, 1.1f};
  std::vector<vec_lin_struct> two = {road_vertex(0, 0, 0, 90, 1, 1), road_vertex(72, 0, 0, 90, 0, -999),
                                     road_vertex(500, 0, 0, 90, 1, 1), road_vertex(572, 0, 0, 90, 0, -999)};
  between.r = 1;
  HWY_move_car(two, &between, 0.05f);
  EXPECT_EQ(between.r, 1);
  EXPECT_FLOAT_EQ(between.s, 0.5f);
  EXPECT_FALSE(HWY_car_place(two, between, xyz, &psi));
  // A car on a segment whose end vertex is missing stays put.
  vec_hwy_car_struct lost{3, 0.5f, 1.1f};
  HWY_move_car(roads, &lost, 0.05f);
  EXPECT_EQ(lost.r, 3);
  EXPECT_FALSE(HWY_car_place(roads, lost, xyz, &psi));
}

TEST_F(RoadTraffic, CarsMoveOncePerFrameInTheWorldStepAndNotWhenCollected)
{
  two_vertex_road(0.5f, 0.9f);
  const std::vector<vec_any_car_struct> a = collected();
  const std::vector<vec_any_car_struct> b = collected();  // drawing twice moves nothing
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0].xyzpsidissqr[0], b[0].xyzpsidissqr[0]);
  SCN_CARS_step();
  const float want = 0.5f + HWY_step(mnw.prd_FM) * 0.9f / 10.0f;
  EXPECT_FLOAT_EQ(buc[11][11].vec_hwy_car[0].s, want);
  const std::vector<vec_any_car_struct> c = collected();
  EXPECT_NEAR(c[0].xyzpsidissqr[0] - a[0].xyzpsidissqr[0], (want - 0.5f) * 720.0f, 1e-3f);
  EXPECT_EQ(c[0].lites, 1);
  EXPECT_EQ(c[0].blinker, 1);
  // Line features or cars switched off: nothing moves.
  for (int* sw : {&stg.drawvectors, &stg.drawcars}) {
    *sw = 0;
    SCN_CARS_step();
    EXPECT_FLOAT_EQ(buc[11][11].vec_hwy_car[0].s, want);
    *sw = 1;
  }
  // Out of view: the car keeps its place.
  ter_inrange[11][11] = 0;
  SCN_CARS_step();
  EXPECT_FLOAT_EQ(buc[11][11].vec_hwy_car[0].s, want);
}

TEST_F(RoadTraffic, PausedFramesShowTheSameVehicles)
{
  two_vertex_road(0.3f, -1.1f);
  // A flat cell of land use 81 whose texture 2 holds a parked car and a road chain.
  for (int i = 10; i <= 13; ++i)
    for (int j = 10; j <= 13; ++j) {
      planexyz[i][j][0] = (i - 10) * 500.0f;
      planexyz[i][j][1] = 100.0f;
      planexyz[i][j][2] = -(j - 10) * 500.0f;
    }
  landuse[10][10] = 81;
  ren.tex_of_use[81] = 2;
  ter_inrange[10][10] = 1;
  ren.i1_plot = ren.j1_plot = 10;
  ag[2][AG_CAR].obj.push_back(ag_obj_struct{});
  ag[2][AG_CAR].obj[0].rat_x = ag[2][AG_CAR].obj[0].rat_z = 0.5f;
  ag[2][AG_CAR].obj[0].chance = 1.0f;
  for (float xz : {0.2f, 0.8f}) {
    ag_obj_struct p{};
    p.rat_x = p.rat_z = xz;
    p.chance = 1.0f;
    ag[2][AG_ROAD].obj.push_back(p);
  }
  ag[2][AG_ROAD].obj[0].nex_road = 1;
  ag[2][AG_ROAD].obj[1].nex_road = 0;
  AG_reset_road_car(2, 0);
  AG_reset_road_car(2, 1);

  mnw.paused = 1;
  SCN_CARS_step();
  const std::vector<vec_any_car_struct> a = collected();
  SCN_CARS_step();
  const std::vector<vec_any_car_struct> b = collected();
  ASSERT_EQ(a.size(), 4u);  // the tile's car, the parked car, two road cars
  ASSERT_EQ(b.size(), a.size());
  for (size_t k = 0; k < a.size(); ++k)
    for (int f = 0; f < 5; ++f) EXPECT_EQ(a[k].xyzpsidissqr[f], b[k].xyzpsidissqr[f]) << k << " " << f;
  EXPECT_NEAR(a[1].xyzpsidissqr[1], 100.0f, 1e-3f);  // the parked car stands on the ground
  EXPECT_EQ(a[1].lites, 0);

  // Running again, the moving cars move and the parked car stays.
  mnw.paused = 0;
  SCN_CARS_step();
  const std::vector<vec_any_car_struct> c = collected();
  EXPECT_NE(c[0].xyzpsidissqr[0], a[0].xyzpsidissqr[0]);
  EXPECT_EQ(c[1].xyzpsidissqr[0], a[1].xyzpsidissqr[0]);
  EXPECT_NE(c[2].xyzpsidissqr[0], a[2].xyzpsidissqr[0]);
  // Density 0: the automatic scenery's cars stand still and are not shown.
  ren.aglevel = 0;
  const ag_obj_struct before = ag[2][AG_ROAD].obj[0];
  SCN_CARS_step();
  EXPECT_EQ(ag[2][AG_ROAD].obj[0].act_ratio, before.act_ratio);
  EXPECT_EQ(collected().size(), 1u);
}

TEST_F(RoadTraffic, AirportEdgeVehiclesStandOutsideEveryOpenSide)
{
  for (int i = 9; i <= 13; ++i)
    for (int j = 9; j <= 13; ++j) {
      planexyz[i][j][0] = (i - 10) * 500.0f;
      planexyz[i][j][1] = 50.0f;
      planexyz[i][j][2] = -(j - 10) * 500.0f;
      landuse[i][j] = 84;
    }
  is_apt[11][11] = 1;
  ter_inrange[11][11] = 1;
  stg.drawobjects = 1;
  env.planet = 0;
  const std::vector<vec_any_car_struct> a = collected();
  ASSERT_EQ(a.size(), 4u);
  const float psi[4] = {180, 270, 0, 90};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(a[s].xyzpsidissqr[3], psi[s]) << s;
  EXPECT_EQ(collected().size(), 4u);
  landuse[12][12] = 15;  // a water corner: none
  EXPECT_EQ(collected().size(), 0u);
}

// A three-point chain of the automatic scenery: A (0.1, 0.1) north to B
// (0.1, 0.9), then to C; C back to A.
struct turn_case {
  const char* name;
  float cx, cz;
  char blink;
};

TEST_F(RoadTraffic, AutogenCarSignalsItsNextTurnInTheLastFifteenPercent)
{
  const turn_case cases[] = {{"right turn", 0.9f, 0.9f, 2}, {"left turn", -0.0f, 0.9f, 0}};
  for (const turn_case& c : cases) {
    SCOPED_TRACE(c.name);
    init_tex_specs();
    const float pts[3][2] = {{0.1f, 0.1f}, {0.1f, 0.9f}, {c.cx, c.cz}};
    for (int k = 0; k < 3; ++k) {
      ag_obj_struct p{};
      p.rat_x = pts[k][0], p.rat_z = pts[k][1];
      p.nex_road = (k + 1) % 3;
      ag[5][AG_ROAD].obj.push_back(p);
      AG_reset_road_car(5, k);
    }
    ag_obj_struct& car = ag[5][AG_ROAD].obj[0];
    const struct {
      float ratio;
      char blink, brake;
    } stages[] = {{0.5f, 1, 0}, {0.8f, 1, 1}, {0.86f, c.blink, 1}, {0.99f, c.blink, 1}};
    for (const auto& s : stages) {
      car.act_road = 0;
      car.act_ratio = s.ratio;
      AG_move_road_cars(0.01f);
      EXPECT_EQ(car.act_blink, s.blink) << s.ratio;
      EXPECT_EQ(car.act_brake, s.brake) << s.ratio;
    }
  }
  // At a point the car runs at a tenth of its 15 m/s: a segment of 0.8 cells (400 m).
  init_tex_specs();
  for (float z : {0.1f, 0.9f}) {
    ag_obj_struct p{};
    p.rat_x = 0.5f, p.rat_z = z;
    ag[5][AG_ROAD].obj.push_back(p);
  }
  ag[5][AG_ROAD].obj[0].nex_road = 1;
  ag[5][AG_ROAD].obj[1].nex_road = 0;
  AG_reset_road_car(5, 0);
  ag[5][AG_ROAD].obj[0].act_ratio = 1.0f - 1e-7f;
  const float before = ag[5][AG_ROAD].obj[0].act_ratio;
  AG_move_road_cars(1.0f);
  const float moved = ag[5][AG_ROAD].obj[0].act_ratio + 1.0f - before;
  EXPECT_NEAR(moved * 400.0f, 1.5f, 0.01f);
  EXPECT_EQ(ag[5][AG_ROAD].obj[0].act_road, 1);
}

TEST_F(RoadTraffic, TwoRoadPointsAtOnePlaceGiveFinitePositions)
{
  for (int k = 0; k < 2; ++k) {
    ag_obj_struct p{};
    p.rat_x = p.rat_z = 0.4f;
    p.nex_road = 1 - k;
    ag[7][AG_ROAD].obj.push_back(p);
    AG_reset_road_car(7, k);
  }
  // A frame without time leaves them where they stand.
  const int road0 = ag[7][AG_ROAD].obj[0].act_road;
  const float ratio0 = ag[7][AG_ROAD].obj[0].act_ratio;
  AG_move_road_cars(0.0f);
  EXPECT_EQ(ag[7][AG_ROAD].obj[0].act_road, road0);
  EXPECT_FLOAT_EQ(ag[7][AG_ROAD].obj[0].act_ratio, ratio0);
  for (int n = 0; n < 5; ++n) AG_move_road_cars(0.05f);
  for (const ag_obj_struct& c : ag[7][AG_ROAD].obj) {
    EXPECT_TRUE(std::isfinite(c.act_ratio));
    EXPECT_TRUE(std::isfinite(c.act_rat_x));
    EXPECT_TRUE(std::isfinite(c.psi));
  }
}

TEST(VehicleKinds, PoliceAndFireAreRarerThanCars)
{
  EXPECT_EQ(CARS_kind(3), 3);
  EXPECT_EQ(CARS_kind(18), flt_seedrand(0, 1, 18) <= 0.4f ? 8 : 2);
  EXPECT_EQ(CARS_kind(29), flt_seedrand(0, 1, 29) <= 0.4f ? 9 : 5);
}

TEST(VehicleShapes, OutlineOfFortyVerticesInTwoStrips)
{
  cars_vertex v[2 * CARS_RING];
  CARS_outline(0, v);
  // Front right corner of the lower ring, and the rear of the upper ring's left side.
  EXPECT_NEAR(v[0].x, 0.5f * 1.86944f * 0.9f, 1e-5f);
  EXPECT_NEAR(v[0].y, 1.21158f * 2.5f / 13.5f, 1e-5f);
  EXPECT_NEAR(v[0].z, -4.56438f / 2, 1e-5f);
  EXPECT_NEAR(v[30].x, -0.5f * 1.86944f * 0.9f, 1e-5f);
  EXPECT_NEAR(v[30].z, 4.56438f * (50.1f / 50.4f - 0.5f), 1e-5f);
  EXPECT_NEAR(v[0].s, 0.0f, 1e-6f);
  EXPECT_NEAR(v[0].t, 2.5f / 13.5f * 33.0f / 256.0f, 1e-5f);

  static std::vector<int> calls;
  calls.clear();
  CARS_shape(0, [](int what, const float*) { calls.push_back(what); });
  const auto count = [](int what) { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); };
  EXPECT_EQ(count(0), 2);
  EXPECT_EQ(count(1), 2);
  EXPECT_EQ(count(4), 42 + 20);  // 21 side pairs closing the ring, 10 roof pairs

  // Types 4..7 are 0..3 again; the boat takes the whole image.
  for (int t = 0; t < 4; ++t) {
    cars_vertex a[2 * CARS_RING], b[2 * CARS_RING];
    CARS_outline(t, a);
    CARS_outline(t + 4, b);
    for (int k = 0; k < 2 * CARS_RING; ++k) EXPECT_EQ(a[k].t, b[k].t);
  }
  cars_vertex boat[2 * CARS_RING];
  CARS_outline(11, boat);
  float t_max = 0;
  for (const cars_vertex& p : boat) t_max = std::max(t_max, p.t);
  EXPECT_NEAR(t_max, 1.0f, 1e-5f);
}

TEST(VehicleLights, TailHeadBrakeBlinkerAndFlashers)
{
  TempDir dir;
  start_records_in(dir.folder());
  vec_any_car_struct car = zero_any_car;
  car.type = 2;
  car.xyzpsidissqr[0] = 100.0f, car.xyzpsidissqr[1] = 10.0f, car.xyzpsidissqr[2] = -50.0f;
  car.lites = 1;
  car.blinker = 1;
  const float a = flt_seedrand(0.35f, 1.0f, 7);
  cars_light l[CARS_LIGHTS_MAX];
  const struct {
    const char* name;
    float car_psi;
    char brakes, blinker;
    int blinkon;
    int n;
    float r, left, right;  // colour red, brightness of the first and second light
  } cases[] = {
      {"from behind", 0, 0, 1, 0, 2, 1, 0.5f, 0.5f},       {"braking", 0, 1, 1, 0, 2, 1, 1, 1},
      {"left signal, lit", 0, 0, 0, 0, 2, 1, 0.5f, 0.5f},  {"left signal, dark", 0, 0, 0, 1, 2, 1, 0, 0.5f},
      {"right signal, dark", 0, 1, 2, 1, 2, 1, 1, 0},      {"head-on", 180, 1, 0, 1, 2, 1, 1, 1},
  };
  for (const auto& c : cases) {
    car.xyzpsidissqr[3] = c.car_psi;
    car.brakes = c.brakes;
    car.blinker = c.blinker;
    ASSERT_EQ(CARS_lights(car, 7, 0.0f, {0, 0, 1, 0, c.blinkon}, l), c.n) << c.name;
    EXPECT_FLOAT_EQ(l[0].rgb[0], c.r) << c.name;
    EXPECT_FLOAT_EQ(l[0].alpha, a * c.left) << c.name;
    EXPECT_FLOAT_EQ(l[1].alpha, a * c.right) << c.name;
  }
  // Seen from behind (heading north, the car's back to the south): the tail
  // lights 4 m behind, 0.8 m either side, 1 m up.
  car.xyzpsidissqr[3] = 0.0f;
  CARS_lights(car, 7, 0.0f, {0, 0, 1, 0, 0}, l);
  EXPECT_NEAR(l[0].xyz[0], 99.2f, 1e-4f);
  EXPECT_NEAR(l[0].xyz[1], 11.0f, 1e-4f);
  EXPECT_NEAR(l[0].xyz[2], -46.0f, 1e-4f);
  EXPECT_EQ(l[1].rgb[1], 0.0f);
  // Head-on the white head lights; a police car alternates them and shows
  // its blue light on the side of the 5 Hz toggle, large on the 20 Hz pulse.
  car.xyzpsidissqr[3] = 180.0f;
  ASSERT_EQ(CARS_lights(car, 7, 0.0f, {0, 0, 1, 0, 0}, l), 2);
  EXPECT_FLOAT_EQ(l[0].rgb[1], 1.0f);
  car.type = 8;
  ASSERT_EQ(CARS_lights(car, 7, 0.0f, {1, 1, 0, 1, 0}, l), 2);
  EXPECT_FLOAT_EQ(l[0].rgb[2], 1.0f);  // blue
  EXPECT_FLOAT_EQ(l[0].size, 3.0f);
  EXPECT_NEAR(l[0].xyz[0], 100.0f + 0.8f, 1e-4f);  // model x -0.8 turned by 180 degrees
  EXPECT_FLOAT_EQ(l[1].rgb[1], 1.0f);   // one head light only
  ASSERT_EQ(CARS_lights(car, 7, 0.0f, {0, 0, 1, 0, 0}, l), 2);
  EXPECT_FLOAT_EQ(l[0].size, 1.0f);
  EXPECT_NEAR(l[0].xyz[0], 100.0f - 0.8f, 1e-4f);
  // A parked vehicle shows none.
  car.lites = 0;
  EXPECT_EQ(CARS_lights(car, 7, 0.0f, {0, 0, 1, 0, 0}, l), 0);
}

// A light drawn as a sprite: a square of the given half-size centred on the
// light, standing across the line of sight (edges along the camera's right
// and up), and growing with the distance's 0.7th power.
TEST(VehicleLights, SpriteFacesTheCameraAndGrowsWithDistance)
{
  TempDir dir;
  start_records_in(dir.folder());
  const float R = con.degtorad;
  const float P[3] = {10.0f, 20.0f, -30.0f}, h = 2.0f;
  const struct {
    float psi, the;
  } cases[] = {{0, 0}, {90, 0}, {90, 30}, {225, -40}, {300, 75}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "heading " << c.psi << " pitch " << c.the);
    ren.final_psi = c.psi, ren.final_the = c.the;
    const float fwd[3] = {std::sin(c.psi * R) * std::cos(c.the * R), std::sin(c.the * R),
                          -std::cos(c.psi * R) * std::cos(c.the * R)};
    const float right[3] = {std::cos(c.psi * R), 0.0f, std::sin(c.psi * R)};
    float q[4][3];
    CARS_lite_sprite(P[0], P[1], P[2], h, q);
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR((q[0][a] + q[1][a] + q[2][a] + q[3][a]) / 4.0f, P[a], 1e-4f);
      EXPECT_NEAR(q[3][a] - q[0][a], 2.0f * h * right[a], 1e-4f);  // corner 3 right of corner 0
    }
    for (int k = 0; k < 4; ++k) {
      float along = 0.0f, len2 = 0.0f;
      for (int a = 0; a < 3; ++a) {
        along += (q[k][a] - P[a]) * fwd[a];
        len2 += (q[k][a] - P[a]) * (q[k][a] - P[a]);
      }
      EXPECT_NEAR(along, 0.0f, 1e-4f) << "corner " << k;
      EXPECT_NEAR(len2, 2.0f * h * h, 1e-3f) << "corner " << k;
    }
    // Corner 1 lies above corner 0 unless the camera looks straight down.
    EXPECT_GT(q[1][1] - q[0][1], 0.0f);
  }
  ren.size_mult = 0.02f;
  EXPECT_FLOAT_EQ(CARS_lite_half_size(3.0f, 0.0f), 0.0f);
  EXPECT_NEAR(CARS_lite_half_size(3.0f, 10000.0f), 3.0f * 0.02f * std::pow(10000.0f, 0.35f), 1e-5f);
  EXPECT_NEAR(CARS_lite_half_size(1.0f, 1e6f) / CARS_lite_half_size(1.0f, 1e4f), std::pow(100.0f, 0.35f), 1e-4f);
}

TEST(PowerLines, WireSagAndTowerFade)
{
  // 60 m at the arms, 36 m above the interpolated foot height at mid-span.
  EXPECT_FLOAT_EQ(PWR_wire_y(100.0f, 120.0f, 0.0f), 160.0f);
  EXPECT_FLOAT_EQ(PWR_wire_y(100.0f, 120.0f, 0.5f), 146.0f);
  EXPECT_FLOAT_EQ(PWR_wire_y(100.0f, 120.0f, 1.0f), 180.0f);
  const float limit = 8.0f * 1852.0f;
  const struct {
    float dis, alpha, half;
  } cases[] = {{0.0f, 1.0f, 0.5f}, {limit / 2, 0.25f, 2.375f}, {limit, 0.0f, 3.0f}, {2 * limit, 0.0f, 3.0f}};
  for (const auto& c : cases) {
    const float r = PWR_fade(c.dis, limit);
    EXPECT_FLOAT_EQ(r * r, c.alpha) << c.dis;
    EXPECT_FLOAT_EQ((1.0f - r * r) * 2.5f + 0.5f, c.half) << c.dis;
  }
  EXPECT_FLOAT_EQ(PWR_fade(100.0f, 0.0f), 0.5f);
}

TEST_F(RoadTraffic, PowerLinksFromTheTileAreChecked)
{
  buc[11][12].vec_power = {zero_lin, zero_lin};
  vec_lin_struct tw = zero_lin;
  const struct {
    float i, j, r;
    bool found;
  } cases[] = {{11, 12, 1, true},   {11, 12, 2, false}, {-1, 12, 0, false}, {11, 1e9f, 0, false},
               {11, 12, -0.5f, false}, {11, 12, -3, false}, {NAN, 12, 0, false}, {REGN_IDIM, 12, 0, false}};
  for (const auto& c : cases) {
    tw.data[9] = c.i, tw.data[10] = c.j, tw.data[11] = c.r;
    EXPECT_EQ(PWR_next_tower(tw) != nullptr, c.found) << c.i << " " << c.j << " " << c.r;
  }
  tw.data[9] = 11, tw.data[10] = 12, tw.data[11] = 1;
  EXPECT_EQ(PWR_next_tower(tw), &buc[11][12].vec_power[1]);
}

class RoadSurface : public RoadTraffic {};

TEST_F(RoadSurface, AircraftOverARoadQuadOfItsOwnCellGetsTheHardSurface)
{
  two_vertex_road(0.5f, 1.1f);
  buc[11][11].vec_rails = {road_vertex(0, 5, 200, 90, 1, 3.0f), road_vertex(720, 5, 200, 90, 0, -999)};
  SURF_clear_tests();
  SURF_register(SCN_VECTORS_road_surface);
  flt[0].i = 11, flt[0].j = 11;
  net.getting_terrain = 0;
  const struct {
    const char* name;
    float x, z;
    int cell_i;
    int want;
  } cases[] = {{"on the road", 300, 10, 11, 156},      {"beside it", 300, 40, 11, 49},
               {"past its end", 800, 10, 11, 49},      {"on a railway bridge", 300, 210, 11, 156},
               {"other cell", 300, 10, 12, 49}};
  for (const auto& c : cases) {
    flt[0].i = c.cell_i;
    SURF_scene_query(c.x, 5.0, c.z);
    EXPECT_EQ(env.surf_tex, c.want) << c.name;
  }
  // A piece the tile left without its end vertex: its last vertex starts no
  // segment, and nothing is read past the list.
  buc[11][11].vec_roads = {road_vertex(0, 5, 0, 90, 10.0f, 1.0f), road_vertex(720, 5, 0, 90, 10.0f, 1.0f)};
  EXPECT_EQ(SCN_VECTORS_on_segment(buc[11][11].vec_roads, 1, 730, 10), 0);
  EXPECT_EQ(SCN_VECTORS_on_segment(buc[11][11].vec_roads, 0, 300, 10), 1);
  SURF_scene_query(730, 5.0, 10);
  EXPECT_EQ(env.surf_tex, 49);
  // While a peer delivers the terrain its surface code stands.
  flt[0].i = 11;
  net.getting_terrain = 1;
  env.surf_tex = 7;
  SURF_scene_query(300, 5.0, 10);
  EXPECT_EQ(env.surf_tex, 7);
  net.getting_terrain = 0;
  SURF_clear_tests();
}

}  // namespace
