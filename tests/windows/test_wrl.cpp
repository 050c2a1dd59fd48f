// The world map: the globe following the circling view, the point under the
// pointer, a click starting at the nearest airport or in the air, the path's
// colours; drawn in a real window with the start recorded. And the 3-D
// flight-path window over a small hilly region.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_windows.h"
#include "3_init_textures.h"
#include "HL_BITMAP.h"
#include "INITNAV_load.h"
#include "WINDOWS_wrl.h"
#include "hl_gl.h"
#include "SIM_MAIN_frame.h"
#include "plat_rand.h"
#include "screen_shots.h"
#include "settings_window_fixture.h"

namespace {

struct start_call {
  int win;
  std::string from;
};
std::vector<start_call> g_starts;
std::vector<std::pair<int, float>> g_colours;
void record_start(int win, std::string from) { g_starts.push_back({win, std::move(from)}); }
void record_colour(int index, float a) { g_colours.emplace_back(index, a); }

vec_apt_struct airport(const char* id, float lat, float lon, bool with_runway = true)
{
  vec_apt_struct a{};
  std::strcpy(a.apt_id, id);
  a.apt_type = 1;
  if (with_runway) {
    vec_rwy_struct r{};
    r.lat = lat, r.lon = lon;
    std::strcpy(r.num_str, "09");
    r.len = 3000;
    a.rwy.push_back(r);
  }
  return a;
}

class WorldMapClick : public testing::Test {
protected:
  void SetUp() override
  {
    MACIBM_set_units();
    env.planet = 0;
    wrl_svc.startwind = record_start;
    g_starts.clear();
    stg.cus_lat = stg.cus_lon = stg.cus_alt = stg.cus_psi = stg.cus_v = -1;
    msc.loc_apt_wrl = -1;
    veh[0].V_ref_ms = 40;
    con.sl_r_met = 1.0f;
  }
  void TearDown() override
  {
    wrl_svc = WRL_default_services();
    vec_apt.clear();
    env.planet = 0;
  }
};

// The window as the frame step reaches it: through its window dispatch.
void dispatched() { SIM_default_steps().manage_window(mnw.top_win); }

}  // namespace

TEST(WorldMapTurn, ClosesASixthOfTheWayEachFrameAtSixtyFrames)
{
  struct row {
    wrl_turn from;
    float view_lon, view_lat;
    wrl_turn to;
  };
  const row rows[] = {
      {{0, 0}, 60, 30, {10, 5}},
      // The short way round the date line, both ways.
      {{170, 0}, -170, 0, {170 + 20.0f / 6, 0}},
      {{-175, 0}, 173, 0, {-177, 0}},
      {{179, 0}, -179, 0, {179 + 2.0f / 6, 0}},
      // Latitude's remaining way is limited to 90 degrees.
      {{0, 80}, 0, -80, {0, 65}},
  };
  for (const row& r : rows) {
    const wrl_turn t = WRL_turn_toward(r.from, r.view_lon, r.view_lat, 1.0f / 60);
    EXPECT_NEAR(t.lon, r.to.lon, 1e-3f) << r.from.lon << " to " << r.view_lon;
    EXPECT_NEAR(t.lat, r.to.lat, 1e-3f) << r.from.lat << " to " << r.view_lat;
  }
  // Frame after frame the remaining turn shrinks by five sixths.
  wrl_turn t{0, 0};
  for (int n = 1; n <= 12; ++n) {
    t = WRL_turn_toward(t, 90, 45, 1.0f / 60);
    EXPECT_NEAR(90 - t.lon, 90 * std::pow(5.0 / 6, n), 1e-3) << n;
    EXPECT_NEAR(45 - t.lat, 45 * std::pow(5.0 / 6, n), 1e-3) << n;
  }
}

TEST(WorldMapPointer, RectangleSpansNinetyDegreesEachWayAroundTheCentre)
{
  const wrl_turn t{30, 20};
  struct row {
    float mx, my, lat, lon;
  } rows[] = {
      {510, 365, 20, -120},   // the centre
      {1010, 365, 20, -30},   // the right edge: 90 degrees on
      {10, 365, 20, 150},     // the left edge, wrapped into -180..180
      {2000, 365, 20, -30},   // beyond the edge: held at it
      {510, 720, 90, -120},   // the top: latitude held at the pole
      {510, 10, -70, -120},
  };
  for (const row& r : rows) {
    float lat = 0, lon = 0;
    WRL_pointer(r.mx, r.my, 10, 10, 1010, 720, t, &lat, &lon);
    EXPECT_NEAR(lat, r.lat, 1e-3f) << r.mx << "," << r.my;
    EXPECT_NEAR(lon, r.lon, 1e-3f) << r.mx << "," << r.my;
  }
  // A rectangle without width or height puts the pointer at the centre.
  float lat = 0, lon = 0;
  WRL_pointer(700, 600, 10, 10, 10, 10, t, &lat, &lon);
  EXPECT_FLOAT_EQ(lat, 20);
  EXPECT_FLOAT_EQ(lon, -120);
}

TEST_F(WorldMapClick, NearAnAirportStartsOnItsRunway)
{
  // The nearer of two; one without a runway is never chosen.
  vec_apt = {airport("KFAR", 46.0f, -119.0f), airport("KNOR", 47.5f, -122.0f, false),
             airport("KTST", 47.45f, -122.3f)};
  WRL_click(48.5f, -121.5f);  // 1.32 degrees off
  ASSERT_EQ(g_starts.size(), 1u);
  EXPECT_EQ(g_starts[0].win, WIN_NONE);
  EXPECT_EQ(g_starts[0].from, "select airport");
  EXPECT_EQ(msc.loc_apt_wrl, 2);
  EXPECT_EQ(stg.cus_alt, -1);
  // The first of two equally near.
  vec_apt = {airport("AAAA", 10, 11), airport("BBBB", 10, 9)};
  float d = 0;
  EXPECT_EQ(WRL_nearest_airport(10, 10, &d), 0);
  EXPECT_FLOAT_EQ(d, 1);
  vec_apt.clear();
  EXPECT_EQ(WRL_nearest_airport(10, 10, &d), -1);
}

TEST_F(WorldMapClick, AwayFromAirportsStartsHighOverThePointHeadingNorth)
{
  vec_apt = {airport("KTST", 47.45f, -122.3f)};
  con.sl_r_met = 0.9f;
  WRL_click(47.45f, -124.2f);  // 1.9 degrees: beyond the reach of 1.8
  ASSERT_EQ(g_starts.size(), 1u);
  EXPECT_EQ(g_starts[0].from, "planet region");
  EXPECT_EQ(msc.loc_apt_wrl, -1);
  EXPECT_FLOAT_EQ(stg.cus_lat, 47.45f);
  EXPECT_FLOAT_EQ(stg.cus_lon, -124.2f);
  EXPECT_NEAR(stg.cus_alt, 9144.0f, 0.01f);
  EXPECT_EQ(stg.cus_psi, 0);
  EXPECT_NEAR(stg.cus_v, 2 * 40 * std::sqrt(1.225f / 0.9f), 1e-3f);
  // Mars's tiles are larger: 3.9 degrees reach.
  env.planet = 1;
  g_starts.clear();
  WRL_click(47.45f, -125.8f);
  ASSERT_EQ(g_starts.size(), 1u);
  EXPECT_EQ(g_starts[0].from, "select airport");
  EXPECT_EQ(msc.loc_apt_wrl, 0);
}

// The grid follows the globe's size on screen: the coarsest whose chords
// stand within the error, r h^2 / 8 pixels.
TEST(WorldMapGlobeGrid, CoarsestGridWithinTheErrorForTheGlobesSize)
{
  // The frustum spans 1/zoom at one radius; the globe's front 9 radii away.
  EXPECT_NEAR(WRL_globe_px_per_radius(1000, 7), 7 * 500 / 9.0f, 1e-3f);
  struct row {
    float px;
    float error;
    int step;
  } rows[] = {
      {55.6f, WRL_GLOBE_ERROR_PX, 6},   // zoom 1
      {388.9f, WRL_GLOBE_ERROR_PX, 4},  // zoom 7 in a 1000-pixel window: 0.237 px
      {410.0f, WRL_GLOBE_ERROR_PX, 4},  // 4 degrees reach 0.25 px at 410.4
      {411.0f, WRL_GLOBE_ERROR_PX, 3},
      {1388.9f, WRL_GLOBE_ERROR_PX, 2},  // zoom 25: 0.21 px
      {3888.9f, WRL_GLOBE_ERROR_PX, 1},  // zoom 70: 2 degrees would be 0.59 px
      {10.0f, 0.0f, 1},                  // no error allowed: the one-degree grid
      {0.0f, 0.0f, 6},
  };
  for (const row& r : rows) EXPECT_EQ(WRL_globe_step(r.px, r.error), r.step) << r.px << " px, " << r.error;
}

// ---------------------------------------------------------------- drawn

class WorldMapDisplay : public SettingsWindowDisplay {
protected:
  void SetUp() override
  {
    SettingsWindowDisplay::SetUp();
    if (IsSkipped()) return;
    MACIBM_set_units();
    env.planet = 0;
    ren.current_alpha = 1;
    ren.plan_zoom = 7;
    ren.circ_psi_rad = ren.circ_the_rad = 0;
    veh[0].V_ref_ms = 40;
    wrl_svc.startwind = record_start;
    g_starts.clear();
    vec_apt = {airport("KTST", 47.45f, -122.3f)};
    open(WIN_WORLD_MAP);
  }
  void TearDown() override
  {
    wrl_svc = WRL_default_services();
    vec_apt.clear();
    std::memset(&pat.snap, 0, sizeof pat.snap);
    SettingsWindowDisplay::TearDown();
  }
  void manage_at(float prd)
  {
    mnw.prd_UI = prd;
    frame(manage_wrl);
  }
};

TEST_F(WorldMapDisplay, FirstTurnDrawnThroughTheGeneratorThenFollowsTheView)
{
  EXPECT_EQ(mnw.win_dx, 1020);
  EXPECT_EQ(mnw.win_dy, 750);
  WRL_reset();
  crt_srand(77);
  const float lon0 = crt_rand() * 360.0f / 32767 - 180, lat0 = crt_rand() * 180.0f / 32767 - 90;
  crt_srand(77);
  manage_at(0);
  EXPECT_FLOAT_EQ(WRL_turn().lon, lon0);
  EXPECT_FLOAT_EQ(WRL_turn().lat, lat0);
  // Kept across openings; then one frame at 60 a second closes a sixth.
  MACIBM_startwind(WIN_NONE, "test");
  open(WIN_WORLD_MAP);
  ren.circ_psi_rad = 0.5f, ren.circ_the_rad = 0.2f;
  manage_at(1.0f / 60);
  const wrl_turn want = WRL_turn_toward({lon0, lat0}, 0.5f * con.radtodeg, 0.2f * con.radtodeg, 1.0f / 60);
  EXPECT_NEAR(WRL_turn().lon, want.lon, 1e-3f);
  EXPECT_NEAR(WRL_turn().lat, want.lat, 1e-3f);
  EXPECT_TRUE(g_starts.empty());
}

TEST_F(WorldMapDisplay, ClickUnderTheAirportStartsThereAndTheEdgeTakesNoClick)
{
  // Turned so that the airport lies under the globe's centre.
  manage_at(0);
  ren.circ_psi_rad = (-(-122.3f) - 90) * con.degtorad, ren.circ_the_rad = 47.45f * con.degtorad;
  for (int k = 0; k < 2; ++k) manage_at(1.0f / 10);
  const float cx = 510, cy = 365;
  frame(manage_wrl, 10, cy, 1);  // on the rectangle's left edge
  EXPECT_TRUE(g_starts.empty());
  frame(dispatched, cx, cy, 1);
  ASSERT_EQ(g_starts.size(), 1u);
  EXPECT_EQ(g_starts[0].from, "select airport");
  EXPECT_EQ(msc.loc_apt_wrl, 0);
}

TEST_F(WorldMapDisplay, PathSnapshotsAlternateColours)
{
  for (int i : {3, 4, 5, 10}) {
    pat.snap[i].chr_dat[0] = 1;
    pat.snap[i].lat_lon_ele[0] = 40 + i, pat.snap[i].lat_lon_ele[1] = -100, pat.snap[i].lat_lon_ele[2] = 3000;
  }
  g_colours.clear();
  wrl_svc.colour = record_colour;
  manage_at(0);
  // The globe, the airports, the four snapshots, the marker, the cross.
  const std::vector<std::pair<int, float>> want = {{43, 1.0f}, {43, 0.25f}, {73, 0.5f}, {74, 0.5f},
                                                   {73, 0.5f}, {74, 0.5f},  {71, 1.0f}, {52, 0.25f}};
  EXPECT_EQ(g_colours, want);
}

TEST_F(WorldMapDisplay, Screenshot)
{
  NAV_build_planet_globe();
  for (int i = 0; i < 400; ++i) {
    pat.snap[i].chr_dat[0] = 1;
    pat.snap[i].lat_lon_ele[0] = 30 + 0.05 * i, pat.snap[i].lat_lon_ele[1] = -100 + 0.1 * i;
    pat.snap[i].lat_lon_ele[2] = 10000;
  }
  flt[0].dob_lat = 47, flt[0].dob_lon = -80, flt[0].dob_ele = 10000;
  ren.circ_psi_rad = 0, ren.circ_the_rad = 0.5f;
  WRL_reset();
  for (int k = 0; k < 2; ++k) manage_at(1.0f / 10);
  frame(manage_wrl, 600, 400);
  shot("world_map");
}

// The globe's picture of the Earth lies under its airports: turned so that a
// place stands under the window's centre, the globe shows land there when
// the place is land (busy airports of every continent) and sea when it is
// open sea, in both halves of the picture, in both hemispheres.
TEST_F(WorldMapDisplay, LandAndSeaLieUnderTheirOwnPlaces)
{
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_PLANET_WEST, BMP_FILTER_RGB_MIP, "earth1.bmp"), 1);
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_PLANET_EAST, BMP_FILTER_RGB_MIP, "earth2.bmp"), 1);
  NAV_build_planet_globe();
  vec_apt.clear();
  flt[0].dob_lat = -89, flt[0].dob_lon = 0, flt[0].dob_ele = 0;  // the marker out of the way
  ren.plan_zoom = 25;
  struct place {
    const char* what;
    float lat, lon;
    bool land;
  };
  const place places[] = {
      {"San Bernardino", 34.10f, -117.24f, true},   {"Chicago", 41.98f, -87.90f, true},
      {"Sao Paulo", -23.43f, -46.47f, true},        {"Madrid", 40.47f, -3.56f, true},
      {"Nairobi", -1.32f, 36.93f, true},            {"Delhi", 28.57f, 77.10f, true},
      {"Alice Springs", -23.81f, 133.90f, true},    {"Beijing", 40.08f, 116.58f, true},
      {"the Pacific off California", 30.0f, -135.0f, false}, {"the South Atlantic", -30.0f, -15.0f, false},
      {"the Indian Ocean", -20.0f, 80.0f, false},   {"the Pacific off Japan", 35.0f, 160.0f, false},
      {"the Gulf of Mexico", 25.0f, -90.0f, false}, {"the Tasman Sea", -38.0f, 160.0f, false},
  };
  for (const place& p : places) {
    SCOPED_TRACE(p.what);
    ren.circ_psi_rad = (-p.lon - 90) * con.degtorad, ren.circ_the_rad = p.lat * con.degtorad;
    for (int k = 0; k < 3; ++k) manage_at(1.0f / 10);
    float lat = 0, lon = 0;
    WRL_pointer(510, 365, 10, 10, 1010, 720, WRL_turn(), &lat, &lon);
    ASSERT_NEAR(lat, p.lat, 0.5f);
    ASSERT_NEAR(std::remainder(lon - p.lon, 360.0f), 0.0f, 0.5f);
    frame(manage_wrl);
    glFinish();
    const shot_image got = SHOT_grab(1024, 768);
    const uint8_t* c = got.px(static_cast<int>(mnw.win_x) + 510, static_cast<int>(mnw.win_y) + 365);
    // Sea is blue well over red and green; every land colour (forest, desert,
    // mountain) has its blue under or near its red.
    const bool sea = c[2] > c[0] + 50 && c[2] > c[1] + 20;
    EXPECT_EQ(!sea, p.land) << "rgb " << int(c[0]) << " " << int(c[1]) << " " << int(c[2]);
  }
  shot("world_map_places");
}

// The globe and the airports laid from the kept picture against the same
// drawn straight into the window: on the first frame of a view, on the frames
// after it, and after the view, the zoom and the airports change.
TEST_F(WorldMapDisplay, KeptGlobePictureShowsWhatDrawingItShows)
{
  NAV_build_planet_globe();
  // Airports every 4 degrees, dense enough to meet at the globe's edge.
  vec_apt.clear();
  for (int lat = -88; lat <= 88; lat += 4)
    for (int lon = -180; lon < 180; lon += 4) vec_apt.push_back(airport("GRID", lat + 0.3f, lon + 0.7f));
  for (int i = 0; i < 200; ++i) {
    pat.snap[i].chr_dat[0] = 1;
    pat.snap[i].lat_lon_ele[0] = 20 + 0.1 * i, pat.snap[i].lat_lon_ele[1] = -90 + 0.2 * i;
    pat.snap[i].lat_lon_ele[2] = 5000;
  }
  flt[0].dob_lat = 35, flt[0].dob_lon = -80, flt[0].dob_ele = 5000;
  const auto picture = [&](bool keep) {
    wrl_svc.keep_globe = keep;
    frame(manage_wrl, 600, 400);
    glFinish();
    return SHOT_grab(1024, 768);
  };
  // Pixels apart by more than 2 in any channel: the kept picture's blending
  // rounds by at most 1, and a dot that lies on a pixel's very edge may fall
  // to the neighbouring pixel in the texture's rows.
  const auto apart = [](const shot_image& a, const shot_image& b) {
    int n = 0;
    for (size_t i = 0; i < a.rgb.size(); i += 3)
      for (size_t k = 0; k < 3; ++k)
        if (std::abs(a.rgb[i + k] - b.rgb[i + k]) > 2) {
          ++n;
          break;
        }
    return n;
  };
  const auto changed = [](const shot_image& a, const shot_image& b) {
    int n = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) n += a.rgb[i] != b.rgb[i];
    return n;
  };
  struct view {
    float psi, the, zoom;
  };
  shot_image last;
  for (const view v : {view{0.3f, 0.4f, 7}, view{2.5f, -0.9f, 7}, view{1.0f, 1.2f, 25}, view{4.0f, 0.1f, 70}}) {
    SCOPED_TRACE(testing::Message() << "psi " << v.psi << " the " << v.the << " zoom " << v.zoom);
    ren.circ_psi_rad = v.psi, ren.circ_the_rad = v.the, ren.plan_zoom = v.zoom;
    for (int k = 0; k < 3; ++k) manage_at(1.0f / 10);  // the turn settled
    mnw.prd_UI = 1.0f / 60;
    const shot_image drawn = picture(false);
    const shot_image first = picture(true), again = picture(true);
    if (!last.rgb.empty()) {
      EXPECT_GT(changed(last, drawn), 10000);  // a new view
    }
    EXPECT_LE(apart(drawn, first), 8);
    EXPECT_EQ(changed(first, again), 0);
    last = drawn;
  }
  // Airports more, under the globe's centre: the kept picture follows.
  float lat = 0, lon = 0;
  WRL_pointer(510, 365, 10, 10, 1010, 720, WRL_turn(), &lat, &lon);
  const shot_image before = picture(true);
  for (int k = 0; k < 20; ++k) vec_apt.push_back(airport("MORE", lat + 0.01f * k, lon - 0.01f * k));
  const shot_image drawn = picture(false), kept = picture(true);
  EXPECT_GT(changed(before, kept), 0);
  EXPECT_LE(apart(drawn, kept), 8);
}

// The airports of the globe's near half, left out and split into runs before
// drawing, against every airport sent in its order for the renderer to clip:
// the same pixels, at the views of the keys, with dots at the globe's edge.
TEST_F(WorldMapDisplay, FarHalfLeftOutGivesTheRenderersClippedPicture)
{
  NAV_build_planet_globe();
  vec_apt.clear();
  for (int lat = -89; lat <= 89; lat += 2)
    for (int lon = -180; lon < 180; lon += 2) vec_apt.push_back(airport("GRID", lat + 0.37f, lon + 0.71f));
  wrl_svc.keep_globe = false;
  const auto picture = [&](bool cull) {
    wrl_svc.cull_far_dots = cull;
    frame(manage_wrl, 600, 400);
    glFinish();
    return SHOT_grab(1024, 768);
  };
  const auto changed = [](const shot_image& a, const shot_image& b) {
    int n = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) n += a.rgb[i] != b.rgb[i];
    return n;
  };
  struct view {
    float psi, the, zoom;
  };
  for (const view v : {view{0.3f, 0.4f, 7}, view{2.5f, -0.9f, 7}, view{1.0f, 1.2f, 25}, view{4.0f, 0.1f, 70}}) {
    SCOPED_TRACE(testing::Message() << "psi " << v.psi << " the " << v.the << " zoom " << v.zoom);
    ren.circ_psi_rad = v.psi, ren.circ_the_rad = v.the, ren.plan_zoom = v.zoom;
    for (int k = 0; k < 3; ++k) manage_at(1.0f / 10);  // the turn settled
    mnw.prd_UI = 1.0f / 60;
    const shot_image culled = picture(true), clipped = picture(false);
    EXPECT_EQ(changed(culled, clipped), 0);
    const std::vector<vec_apt_struct> kept = vec_apt;
    vec_apt.clear();
    EXPECT_GT(changed(picture(true), culled), 50);  // the dots were drawn
    vec_apt = kept;
  }
}

// The globe drawn on the grid its size allows against the one-degree grid,
// both straight into the window, at the views the keys reach: zoom 7 (4
// degrees), 25 (2 degrees) and 70 (the one-degree grid itself).
TEST_F(WorldMapDisplay, GlobeOnItsCoarserGridShowsTheOneDegreePicture)
{
  NAV_build_planet_globe();
  for (int i = 0; i < 200; ++i) {
    pat.snap[i].chr_dat[0] = 1;
    pat.snap[i].lat_lon_ele[0] = 20 + 0.1 * i, pat.snap[i].lat_lon_ele[1] = -90 + 0.2 * i;
    pat.snap[i].lat_lon_ele[2] = 5000;
  }
  flt[0].dob_lat = 35, flt[0].dob_lon = -80, flt[0].dob_ele = 5000;
  wrl_svc.keep_globe = false;
  const auto picture = [&](float error_px) {
    wrl_svc.globe_error_px = error_px;
    frame(manage_wrl, 600, 400);
    glFinish();
    return SHOT_grab(1024, 768);
  };
  // Pixels whose channels differ by more than `by`. A point a quarter pixel
  // off shifts the map's texels and the shading a little over the whole
  // disc, which holds about 390,000 pixels at zoom 7.
  const auto apart = [](const shot_image& a, const shot_image& b, int by = 24) {
    int n = 0;
    for (size_t i = 0; i < a.rgb.size(); i += 3)
      for (size_t k = 0; k < 3; ++k)
        if (std::abs(a.rgb[i + k] - b.rgb[i + k]) > by) {
          ++n;
          break;
        }
    return n;
  };
  const auto changed = [](const shot_image& a, const shot_image& b) {
    int n = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) n += a.rgb[i] != b.rgb[i];
    return n;
  };
  struct view {
    float psi, the, zoom;
    bool coarser;
  };
  // Measured at zoom 7: 310 and 390 pixels for the 4-degree grid, 676 and
  // 782 for a 6-degree grid there, 64 and 86 for 2 degrees; none by more
  // than 64.
  constexpr int BOUND = 500;
  // The shading over the disc: pixels more than 2 apart. The 4-degree grid
  // gives 928 and 1,413 at zoom 7; with a normal shared by each pair of
  // points, as the one-degree list has it, it showed a band a row: 45,791
  // and 65,792.
  constexpr int SHADE_BOUND = 3000;
  for (const view v : {view{0.3f, 0.4f, 7, true}, view{2.5f, -0.9f, 7, true}, view{1.0f, 1.2f, 25, true},
                       view{4.0f, 0.1f, 70, false}}) {
    SCOPED_TRACE(testing::Message() << "psi " << v.psi << " the " << v.the << " zoom " << v.zoom);
    ren.circ_psi_rad = v.psi, ren.circ_the_rad = v.the, ren.plan_zoom = v.zoom;
    for (int k = 0; k < 3; ++k) manage_at(1.0f / 10);  // the turn settled
    mnw.prd_UI = 1.0f / 60;
    const shot_image fine = picture(0), grid = picture(WRL_GLOBE_ERROR_PX);
    if (v.coarser) EXPECT_GT(changed(fine, grid), 0);  // the coarser grid was drawn
    else EXPECT_EQ(changed(fine, grid), 0);
    EXPECT_LE(apart(fine, grid), BOUND);
    EXPECT_EQ(apart(fine, grid, 64), 0);
    EXPECT_LE(apart(fine, grid, 2), SHADE_BOUND);
  }
  // The 6-degree grid at zoom 7 is too coarse for the bound.
  {
    ren.circ_psi_rad = 2.5f, ren.circ_the_rad = -0.9f, ren.plan_zoom = 7;
    for (int k = 0; k < 3; ++k) manage_at(1.0f / 10);
    mnw.prd_UI = 1.0f / 60;
    const shot_image fine = picture(0), six = picture(0.6f);
    EXPECT_GT(apart(fine, six), BOUND);
  }
  // A grid of 30 degrees in the one-degree list's place is caught.
  ren.circ_psi_rad = 0.3f, ren.circ_the_rad = 0.4f, ren.plan_zoom = 7;
  for (int k = 0; k < 3; ++k) manage_at(1.0f / 10);
  mnw.prd_UI = 1.0f / 60;
  const shot_image fine = picture(0);
  const int one_degree = ren.DL_planet_map;
  ren.DL_planet_map = NAV_make_planet_sphere(30);
  const shot_image rough = picture(0);
  glDeleteLists(static_cast<GLuint>(ren.DL_planet_map), 1);
  ren.DL_planet_map = one_degree;
  EXPECT_GT(apart(fine, rough), BOUND);
}

// ---------------------------------------------------------------- the 3-D flight path

class FlightPathDisplay : public SettingsWindowDisplay {};

TEST_F(FlightPathDisplay, DrawsTheWholeRegionAndPutsTheDrawnRangeBack)
{
  MACIBM_set_units();
  env.planet = 0;
  env.lo_x = -45000, env.hi_x = 45000, env.lo_z = -40000, env.hi_z = 40000;
  for (int i = 0; i < REGN_IDIM; i++)
    for (int j = 0; j < REGN_JDIM; j++) {
      planexyz[i][j][0] = env.lo_x + 200.0f * i;
      planexyz[i][j][1] = 800.0f * std::sin(i * 0.05f) * std::cos(j * 0.04f) + 900.0f;
      planexyz[i][j][2] = env.hi_z - 200.0f * j;
    }
  // One land texture over the whole grid, its picture not loaded: the
  // terrain shows white under the light.
  std::memset(PLOT_planetex, 0, sizeof PLOT_planetex);
  ren.num_land_texes = 1, ren.tex_vram[0] = 1, ren.tex_tiles[0] = 1, ren.tex_is_water[0] = 0;
  ren.current_alpha = 1;
  ren.circ_psi_rad = 0.6f, ren.circ_the_rad = 0.5f;
  ren.i1_plot = 100, ren.i2_plot = 140, ren.j1_plot = 90, ren.j2_plot = 130;
  open(WIN_FLIGHT_PATH_3D);
  EXPECT_EQ(mnw.win_dx, 1020);
  EXPECT_EQ(mnw.win_dy, 760);
  frame(dispatched);
  EXPECT_EQ(ren.i1_plot, 100);
  EXPECT_EQ(ren.i2_plot, 140);
  EXPECT_EQ(ren.j1_plot, 90);
  EXPECT_EQ(ren.j2_plot, 130);
  shot("flight_path_3d");
  std::memset(planexyz, 0, sizeof planexyz);
  ren.num_land_texes = 0, ren.tex_vram[0] = 0, ren.tex_tiles[0] = 0;
}
