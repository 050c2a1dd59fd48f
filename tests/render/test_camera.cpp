// The camera: outside views kept above the ground, zoom limits and easing,
// the chase view's blend of attitude and path, inside views at the pilot's
// eye; and pan and zoom of the views and maps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "2_view_frame.h"
#include "HL_TYPES.h"
#include "scene_fixture.h"

namespace {

class Camera : public ::testing::Test {
protected:
  void SetUp() override
  {
    scene_records(dir_);
    flt[0].dob_x = 100.0;
    flt[0].dob_y = 50.0;
    flt[0].dob_z = -300.0;
    ren.local_y_vp = 48.0f;
  }
  // Runs the camera until the eased values have settled.
  void settle(int frames = 600)
  {
    for (int i = 0; i < frames; ++i) WORLD_view_per_frame();
  }
  TempDir dir_;
};

TEST_F(Camera, OrbitEyeBelowTheGroundIsLiftedAboveIt)
{
  ren.view_menu_TYPE = 1519;
  ren.circ_dist = 40.0f;
  ren.circ_psi_rad = 0.3f;
  ren.circ_the_rad = -0.5f;  // the orbit swings the eye down under the aircraft
  settle();
  EXPECT_EQ(ren.view_is_external, 1);
  EXPECT_FLOAT_EQ(ren.view_xyz[1], 48.0f + 1.7f);
  // Looking at the aircraft from there.
  EXPECT_NEAR(ren.basic_the, -std::atan2(1.7f - 2.0f, std::hypot(ren.view_xyz[0] - 100.0f, ren.view_xyz[2] + 300.0f)) /
                                 0.017453292f,
              0.05f);
  // Above the ground the orbit is left alone.
  ren.circ_the_rad = 0.5f;
  settle();
  EXPECT_NEAR(ren.view_xyz[1], 50.0f + 40.0f * std::sin(0.5f), 0.05f);
}

TEST_F(Camera, ZoomIsHeldBetweenOneAndFiveThousandAndEased)
{
  struct Case {
    float req, want;
  } cases[] = {{6000, 5000}, {0.5f, 1}, {300, 300}};
  for (const Case& c : cases) {
    ren.zoom_req = c.req;
    WORLD_view_per_frame();
    EXPECT_FLOAT_EQ(ren.zoom_req, c.want) << c.req;
  }
  // From 1 toward 5000 the step is a share of the zoom in use: many frames.
  ren.zoom_act = 1.0f;
  ren.zoom_req = 5000.0f;
  WORLD_view_per_frame();
  EXPECT_FLOAT_EQ(ren.zoom_act, 1.0f + 6.0f / 30.0f);
  int frames = 1;
  while (ren.zoom_act < 5000.0f && frames < 10000) {
    WORLD_view_per_frame();
    ++frames;
  }
  EXPECT_GT(frames, 30);
  EXPECT_FLOAT_EQ(ren.zoom_act, 5000.0f);
  // Choosing a view starts it unzoomed.
  ren.view_menu_TYPE = 1500;
  WORLD_view_per_frame();
  EXPECT_FLOAT_EQ(ren.zoom_act, 1.0f);
  EXPECT_EQ(ren.view_menu_TYPE, -1);
  // A code outside the accepted set changes nothing.
  ren.view_menu_TYPE = 1526;
  WORLD_view_per_frame();
  EXPECT_EQ(ren.view_type_act, 1500);
}

TEST_F(Camera, ChaseViewBlendsAttitudeAndPathWithSpeed)
{
  flt[0].psi = 30.0f;
  flt[0].h_path = 50.0f;
  flt[0].the = 10.0f;
  flt[0].v_path = 2.0f;
  ren.view_menu_TYPE = 1518;
  ren.circ_dist = 100.0f;
  ren.local_y_vp = -1000.0f;
  struct Case {
    float speed, psi, the;
  } cases[] = {{15, 40, 6}, {5, 30, 10}, {25, 50, 2}};
  for (const Case& c : cases) {
    flt[0].V_msc = c.speed;
    settle();
    const float dx = ren.view_xyz[0] - 100.0f, dy = ren.view_xyz[1] - 50.0f, dz = ren.view_xyz[2] + 300.0f;
    // The eye sits behind and below the blended direction of flight.
    EXPECT_NEAR(std::atan2(-dx, dz) / 0.017453292f, c.psi, 0.05f) << c.speed;
    EXPECT_NEAR(std::asin(-dy / 100.0f) / 0.017453292f, c.the, 0.05f) << c.speed;
  }
}

TEST_F(Camera, InsideViewAtThePilotsEye)
{
  veh[0].pe_xyz[0] = 0.0f;
  veh[0].pe_xyz[1] = 1.0f;
  veh[0].pe_xyz[2] = -3.0f;  // ahead of the reference point
  flt[0].psi = 90.0f;        // heading east
  flt[0].the = 0.0f;
  flt[0].phi = 0.0f;
  ren.view_menu_TYPE = 1508;  // right: looking south
  WORLD_view_per_frame();
  EXPECT_EQ(ren.view_is_external, 0);
  EXPECT_NEAR(ren.view_xyz[0], 103.0f, 1e-3f);
  EXPECT_NEAR(ren.view_xyz[1], 51.0f, 1e-3f);
  EXPECT_NEAR(ren.view_xyz[2], -300.0f, 1e-3f);
  EXPECT_NEAR(ren.final_psi, 180.0f, 1e-3f);
  EXPECT_NEAR(ren.final_the, 0.0f, 1e-3f);
}

TEST_F(Camera, RunwayAndTowerViewsAtTheLocalAirport)
{
  // An airport with a taxiway and one runway 2000 m long heading 90 (east),
  // centred 1 km north of the aircraft.
  vec_apt.clear();
  vec_apt_struct apt{};
  apt.h = 350.0f;
  vec_rwy_struct taxi{};
  std::snprintf(taxi.num_str, sizeof taxi.num_str, "xA");
  taxi.lat = static_cast<float>(KSBD_LAT);
  taxi.lon = static_cast<float>(KSBD_LON);
  taxi.len = 100.0f;
  vec_rwy_struct rwy{};
  std::snprintf(rwy.num_str, sizeof rwy.num_str, "09");
  rwy.lat = static_cast<float>(KSBD_LAT + 1000.0 / 111120.0);
  rwy.lon = static_cast<float>(KSBD_LON);
  rwy.psi_true = 90.0f;
  rwy.len = 2000.0f;
  apt.rwy = {taxi, rwy};
  vec_apt.push_back(apt);
  msc.loc_apt_wrl = 0;
  double ax, ay, az, cx, cy, cz;
  scene_xyz(KSBD_LAT, KSBD_LON + 2000.0 / 92000.0, KSBD_ELE, &ax, &ay, &az);  // east of the runway's middle
  flt[0].dob_x = ax;
  flt[0].dob_y = ay;
  flt[0].dob_z = az;
  scene_xyz(rwy.lat, rwy.lon, apt.h, &cx, &cy, &cz);
  ren.view_menu_TYPE = 1516;
  WORLD_view_per_frame();
  // The east end (end 1 of a runway heading 90) lies 995 m east of its middle.
  EXPECT_NEAR(ren.spot_x, cx + 995.0, 0.5);
  EXPECT_NEAR(ren.spot_z, cz, 0.5);
  EXPECT_EQ(ren.view_is_external, 1);

  // No tower, beacon or start at the airport, and the carrier nearer: the eye
  // sits on its island, turned with the ship.
  ren.view_menu_TYPE = 1515;
  env.boat_x[0] = static_cast<float>(ax) + 100.0f;
  env.boat_y[0] = 0.0f;
  env.boat_z[0] = static_cast<float>(az);
  env.boat_psi[0] = 90.0f;
  env.boat_the[0] = env.boat_phi[0] = 0.0f;
  ren.local_y_vp = -100.0f;
  WORLD_view_per_frame();
  EXPECT_NEAR(ren.view_xyz[0], env.boat_x[0] - 11.0f, 1e-2f);
  EXPECT_NEAR(ren.view_xyz[1], 35.0f, 1e-2f);
  EXPECT_NEAR(ren.view_xyz[2], env.boat_z[0] + 28.0f, 1e-2f);
  vec_apt.clear();
}

TEST_F(Camera, SkyBoxAroundTheViewOutToTheSkyVisibility)
{
  ren.view_menu_TYPE = 1525;
  flt[0].psi = 0.0f;  // north
  atm.vis_sky = 10000.0f;
  WORLD_view_per_frame();
  WORLD_view_per_frame();  // the box uses the last render's final angles
  const float w = std::sin(30.0f * 0.017453292f) * 10000.0f;
  EXPECT_NEAR(ren.xyz_lo_cone_sky[2], ren.view_xyz[2] - 10000.0f, 0.5f);
  EXPECT_NEAR(ren.xyz_hi_cone_sky[2], ren.view_xyz[2], 1.5f);
  EXPECT_NEAR(ren.xyz_lo_cone_sky[0], ren.view_xyz[0] - w, 0.5f);
  EXPECT_NEAR(ren.xyz_hi_cone_sky[1], ren.view_xyz[1] + w * 0.75f, 0.5f);
}

TEST_F(Camera, PanRateIsTheFloorBeyondTwoMillimetres)
{
  // The rate formula keeps its floor of 0.4 rad/s for any orbit farther than
  // 2 mm: every real orbit turns at the floor rate.
  struct Case {
    float dist, rate;
  } cases[] = {{0.0f, 4.0f}, {0.0005f, 4.0f - 3.6f * std::sqrt(0.25f)}, {0.002f, 0.4f}, {10.0f, 0.4f}, {5000.0f, 0.4f}};
  for (const Case& c : cases) EXPECT_NEAR(WORLD_pan_rate(c.dist), c.rate, 1e-5f) << c.dist;

  ren.view_type_act = 1519;
  ren.circ_dist = 50.0f;
  ren.circ_the_rad = 0.0f;
  ren.circ_psi_rad = 1.0f;
  handle_pan_zoom(PZ_UP);
  EXPECT_NEAR(ren.circ_the_rad, 0.4f / 30.0f, 1e-6f);
  for (int i = 0; i < 1000; ++i) handle_pan_zoom(PZ_FINE_UP);
  EXPECT_NEAR(ren.circ_the_rad, 0.45f * 3.14159265f, 1e-5f);  // never past 81 degrees
  handle_pan_zoom(PZ_RIGHT);
  EXPECT_NEAR(ren.circ_psi_rad, 1.0f - 0.4f / 30.0f, 1e-6f);
  handle_pan_zoom(PZ_ZOOM_IN);
  EXPECT_NEAR(ren.circ_dist, 50.0f * (1.0f - 4.0f / 30.0f), 1e-4f);
  EXPECT_FLOAT_EQ(ren.zoom_req, 1.0f);  // orbiting views never touch the view zoom
}

TEST_F(Camera, ViewZoomAndMapWindows)
{
  ren.view_type_act = 1525;
  ren.zoom_req = 2.0f;
  handle_pan_zoom(PZ_ZOOM_IN);
  EXPECT_FLOAT_EQ(ren.zoom_req, 3.0f);
  handle_pan_zoom(PZ_ZOOM_OUT);
  EXPECT_FLOAT_EQ(ren.zoom_req, 2.25f);

  mnw.top_win = 16;
  mnw.map_x1_pix = 0.0f;
  mnw.map_x2_pix = 800.0f;
  mnw.map_y1_pix = 0.0f;
  mnw.map_y2_pix = 600.0f;
  mnw.map_zoom = 4999.0f;
  mnw.map_pix_per_meter = 1.0f;
  handle_pan_zoom(PZ_ZOOM_IN);
  EXPECT_NEAR(mnw.map_zoom, 4999.0f * 1.1f, 0.01f);
  const float zoomed = mnw.map_zoom;
  handle_pan_zoom(PZ_ZOOM_IN);
  EXPECT_FLOAT_EQ(mnw.map_zoom, zoomed);
  // Zoomed out below 1: back to 1 at the region's corner.
  mnw.map_zoom = 0.95f;
  handle_pan_zoom(PZ_ZOOM_OUT);
  EXPECT_FLOAT_EQ(mnw.map_zoom, 1.0f);
  EXPECT_FLOAT_EQ(mnw.map_os_x, env.lo_x);
  EXPECT_FLOAT_EQ(mnw.map_os_z, env.hi_z);
  // Panning far out stops one region width beyond the edge.
  for (int i = 0; i < 100; ++i) handle_pan_zoom(PZ_LEFT);
  EXPECT_FLOAT_EQ(mnw.map_os_x, env.lo_x - (env.hi_x - env.lo_x));
  // Another window: nothing changes.
  mnw.top_win = 5;
  ren.zoom_req = 2.0f;
  handle_pan_zoom(PZ_ZOOM_IN);
  EXPECT_FLOAT_EQ(ren.zoom_req, 2.0f);
}

// The replay switch: on, the live flight is kept and the replay stands still
// (mode 5); off, from whatever mode the replay bar chose, the flight goes on
// from the kept state, its clock included, wherever the replay had put the
// aircraft.
TEST_F(Camera, ReplaySwitchKeepsTheLiveFlightAndGivesItBack)
{
  for (int chosen : {5, 7, 1}) {
    mnw.replay_mode = 0;
    flt[0].dob_lat = 34.1;
    flt[0].dob_lon = -117.2;
    flt[0].dob_ele = 600.0;
    flt[0].psi = 70.0f;
    mnw.totl_time = 42.0f;
    ren.view_menu_ACTION = 1534;
    WORLD_view_per_frame();
    EXPECT_EQ(mnw.replay_mode, 5);
    EXPECT_EQ(ren.view_menu_ACTION, -1);  // a single request, taken once
    WORLD_view_per_frame();
    EXPECT_EQ(mnw.replay_mode, 5);

    // What the replay shows meanwhile.
    mnw.replay_mode = chosen;
    flt[0].dob_lat = 33.0;
    flt[0].dob_lon = -116.0;
    flt[0].psi = 200.0f;
    mnw.totl_time = 12.0f;
    ren.view_menu_ACTION = 1534;
    WORLD_view_per_frame();
    EXPECT_EQ(mnw.replay_mode, 0) << chosen;
    EXPECT_NEAR(flt[0].dob_lat, 34.1, 1e-6) << chosen;
    EXPECT_NEAR(flt[0].dob_lon, -117.2, 1e-6) << chosen;
    EXPECT_NEAR(flt[0].psi, 70.0f, 0.01f) << chosen;
    EXPECT_FLOAT_EQ(mnw.totl_time, 42.0f) << chosen;
  }
}

}  // namespace
