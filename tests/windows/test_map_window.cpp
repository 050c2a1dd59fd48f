// The map window: the placement text, the click's point, the speed field's
// limit, the profile's runway end and the airport's frequencies without a
// display; then the window itself drawn in a flat region with one airport,
// clicked, and heard by a loopback peer standing in for the instructor
// station.
#include <gtest/gtest.h>

#include <poll.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "DO_MAPS_map.h"
#include "FLTUTIL_replay.h"
#include "HL_GRAPH.h"
#include "HL_NET_bytes.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_windows.h"
#include "INITNAV.h"
#include "INITNAV_coords.h"
#include "MAP_plot.h"
#include "hl_gl.h"
#include "plat_socket.h"
#include "plat_window.h"
#include "test_support.h"
#include "test_window.h"

namespace {

constexpr float LAT0 = 47.0f, LON0 = -123.0f;  // the region's south-west corner
constexpr float APT_H = 100.0f;

// A flat region of 90 by 80 km with airport "KTST": runway 09/27 and a
// taxiway "xA" that lies nearer every heading, in the local airport list.
void make_region()
{
  MACIBM_set_units();
  set_planet_specs(0);
  env.planet = 0;
  env.lat_sou = LAT0;
  env.lon_wes = LON0;
  env.lo_x = -45000.0f, env.hi_x = 45000.0f, env.lo_z = -40000.0f, env.hi_z = 40000.0f;
  for (int i = 0; i < REGN_IDIM; i++)
    for (int j = 0; j < REGN_JDIM; j++) {
      planexyz[i][j][0] = env.lo_x + 200.0f * i;
      planexyz[i][j][1] = APT_H;
      planexyz[i][j][2] = env.hi_z - 200.0f * j;
      landuse[i][j] = 3;
    }
  vec_apt_struct apt{};
  apt.apt_type = 1;
  apt.inreg = 1;
  std::strcpy(apt.apt_id, "KTST");
  apt.apt_name = "Test Field";
  apt.h = APT_H;
  vec_rwy_struct r{};
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, 2000.0, 0.0, -1000.0);
  r.lat = static_cast<float>(lat), r.lon = static_cast<float>(lon);
  std::strcpy(r.num_str, "xA");
  r.psi_true = 45.0f;
  r.len = 800.0f;
  apt.rwy.push_back(r);
  std::strcpy(r.num_str, "09");
  r.psi_true = 91.0f;
  r.len = 3000.0f;
  apt.rwy.push_back(r);
  apt.int_AWOS = 11805, apt.str_AWOS = "AWOS";
  apt.int_unicom = 0, apt.str_unicom = "UNICOM";
  apt.int_clearance = 12190, apt.str_clearance = "CLEARANCE";
  apt.int_ground = 12170, apt.str_ground = "GROUND";
  apt.int_tower = 11830, apt.str_tower = "TOWER";
  apt.int_approach = 12495, apt.str_approach = "APPROACH";
  apt.int_departure = 12650, apt.str_departure = "DEPARTURE";
  vec_apt.assign(1, apt);
  apt_lcl_to_wrl[0] = 0;
  apt_lcl_max = 0;
}

void clear_region()
{
  vec_apt.clear();
  std::memset(planexyz, 0, sizeof planexyz);
  std::memset(landuse, 0, sizeof landuse);
  apt_lcl_max = -1;
}

// ---------------------------------------------------------------- without a display

TEST(MapPlacementText, EveryFieldAtItsPlaceAndAlwaysThirtyDigits)
{
  struct row {
    float lat, lon, psi, alt, v;
    int slot;
    std::string text;
  };
  const std::string at = "3777500" "5475000";  // longitude -122.25, latitude 47.5
  const row rows[] = {
      {47.5f, -122.25f, 90, 1500, 60, 0, "377750054750000900015000006000"},
      // Below zero a field holds 0: a sign would push the speed and the slot
      // out of their places.
      {47.5f, -122.25f, 90, -100, 60, 3, at + "090" + "000000" + "00060" + "03"},
      {47.5f, -122.25f, 359.6f, 1234567, 123456, 123, at + "360" + "999999" + "99999" + "99"},
      {-33.94f, 151.18f, 0.4f, 0.5f, 2.5f, 9, "6511800" "4660600" "000" "000001" "00003" "09"},
      {47.5f, -122.25f, -0.6f, std::nanf(""), -3, -1, at + "000" + "000000" + "00000" + "00"},
  };
  for (const row& r : rows) {
    const std::string t = MAP_placement_text(r.lat, r.lon, r.psi, r.alt, r.v, r.slot);
    EXPECT_EQ(t, r.text) << r.alt;
    EXPECT_EQ(t.size(), static_cast<size_t>(MAP_PLACEMENT_DIGITS));
  }
}

class MapWindowCalc : public testing::Test {
protected:
  void SetUp() override { make_region(); }
  void TearDown() override { clear_region(); }
};

TEST_F(MapWindowCalc, ProfileReferenceIsTheRunwayEndNearestTheHeading)
{
  struct row {
    float psi_acf;
    float end;
  };
  // The taxiway at 45/225 would be nearer several of these headings and is
  // never taken.
  const row rows[] = {{90, 91}, {270, 271}, {45, 91}, {200, 271}, {0, 271}, {359, 271}, {181, 91}};
  for (const row& r : rows) {
    const map_profile_ref ref = MAP_profile_reference(0, r.psi_acf);
    ASSERT_EQ(ref.found, 1);
    EXPECT_EQ(ref.rwy, 1) << r.psi_acf;
    EXPECT_FLOAT_EQ(ref.psi, r.end) << r.psi_acf;
  }
  // The point lies 900 ft past the approach threshold: for the 091 end,
  // 1500 m - 274.32 m west of the centre (x -1225.68 from 2000).
  const map_profile_ref e = MAP_profile_reference(0, 90);
  const double d = 1500.0 - 900.0 * 0.3048, f = 91.0 * M_PI / 180.0;
  EXPECT_NEAR(e.x, 2000.0 - std::sin(f) * d, 0.5);  // the runway's place is kept in float degrees
  EXPECT_NEAR(e.z, -1000.0 + std::cos(f) * d, 0.5);
  // Without runways the aircraft's heading stands.
  vec_apt[0].rwy[1].num_str[0] = 'x';
  const map_profile_ref none = MAP_profile_reference(0, 123);
  EXPECT_EQ(none.found, 0);
  EXPECT_EQ(none.psi, 123.0f);
  EXPECT_EQ(MAP_profile_reference(5, 90).found, 0);
}

TEST_F(MapWindowCalc, SpeedLimitIsOrbitalOrTheNeverExceedSpeedInThinnerAir)
{
  veh[0].Vne_kts = 200.0f;
  const float orbital_sl = std::sqrt(con.planet_mu / con.planet_rad) * con.msctokts;
  // At sea level sigma is 1: 1.5 x Vne.
  EXPECT_NEAR(MAP_speed_limit_kts(0), 300.0f, 0.5f);
  // Higher the limit grows with 1 / sqrt(sigma).
  EXPECT_GT(MAP_speed_limit_kts(10000), 450.0f);
  // Far up the air is too thin to count: the orbital speed there.
  const float orbital_200k = std::sqrt(con.planet_mu / (200000.0f + con.planet_rad)) * con.msctokts;
  EXPECT_NEAR(MAP_speed_limit_kts(200000), orbital_200k, 1.0f);
  EXPECT_LT(orbital_200k, orbital_sl);
  // A very fast aircraft is held to the orbital speed even at sea level.
  veh[0].Vne_kts = 20000.0f;
  EXPECT_NEAR(MAP_speed_limit_kts(0), orbital_sl, 1.0f);
  veh[0].Vne_kts = 0;
}

TEST_F(MapWindowCalc, SevenFrequencyLinesInTheirOrder)
{
  map_freq_line l[MAP_FREQ_LINES];
  MAP_frequency_lines(0, l);
  const float mhz[MAP_FREQ_LINES] = {118.05f, 0.0f, 121.90f, 121.70f, 118.30f, 124.95f, 126.50f};
  const char* names[MAP_FREQ_LINES] = {"AWOS", "UNICOM", "CLEARANCE", "GROUND", "TOWER", "APPROACH", "DEPARTURE"};
  for (int k = 0; k < MAP_FREQ_LINES; ++k) {
    EXPECT_NEAR(l[k].mhz, mhz[k], 1e-3f) << k;
    EXPECT_EQ(l[k].name, names[k]);
  }
}

TEST_F(MapWindowCalc, ClickOnTheEdgeIsInsideAndMapsBackWithinAMetre)
{
  mnw.map_x1_pix = 15, mnw.map_y1_pix = 15, mnw.map_x2_pix = 905, mnw.map_y2_pix = 701;
  mnw.map_pix_per_meter = 0.0375f;
  mnw.map_os_x = -12345.5f, mnw.map_os_z = 9876.25f;
  struct row {
    float mx, my;
    int inside;
  };
  const row rows[] = {{15, 15, 1}, {905, 701, 1}, {14.9f, 300, 0}, {400, 701.1f, 0}, {333, 444, 1}};
  for (const row& r : rows) {
    double x = 0, z = 0;
    ASSERT_EQ(MAP_click_to_xz(r.mx, r.my, &x, &z), r.inside) << r.mx << "," << r.my;
    if (!r.inside) continue;
    float px, py;
    MAP_xz_to_pix(x, z, &px, &py);
    EXPECT_NEAR(px, r.mx, 1.0f * mnw.map_pix_per_meter);
    EXPECT_NEAR(py, r.my, 1.0f * mnw.map_pix_per_meter);
  }
  // The latitude and longitude of a click far from the region's origin are
  // those the chart draws there, to a metre: the point taken at y = 0 would
  // lie hundreds of metres above the ground here, several metres aside.
  for (const auto& [x, z] : {std::pair{-56403.2, 55384.8}, std::pair{44000.0, -39000.0}, std::pair{0.0, 0.0}}) {
    double lat, lon, qx, qy, qz;
    MAP_click_latlon(x, z, &lat, &lon);
    xdob_xyz_with_latlonel(&qx, &qy, &qz, lat, lon, 0);
    EXPECT_LT(std::hypot(qx - x, qz - z), 0.01) << x << "," << z;
  }
}

// ---------------------------------------------------------------- the window

// What the map's actions started and what the hooks were handed.
std::vector<std::pair<int, int>> g_starts, g_keys;
std::vector<int> g_menus;
void record_start(int a, int b) { g_starts.emplace_back(a, b); }
void record_menu(int code) { g_menus.push_back(code); }
void record_key(int kind, int value) { g_keys.emplace_back(kind, value); }

class MapWindowDisplay : public testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    make_region();
    ASSERT_TRUE(TEST_open_window(1024, 768));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    ren.current_alpha = 1.0f;
    stg.numacf = 3;
    stg.cus_acf_to_place = 0;
    stg.cus_psi = 90, stg.cus_alt = 1500, stg.cus_v = 60;
    veh[0].Vne_kts = 200.0f;
    flt[0].dob_x = 1000, flt[0].dob_z = -2000, flt[0].psi = 90;
    mnw.map_zoom = 3.0f;
    map_win = {"", 0, 0, -999};
    g_starts.clear(), g_menus.clear(), g_keys.clear();
    map_svc.init_flt_0 = record_start;
    saved_hooks_ = app_hooks;
    app_hooks.handlemenu = record_menu;
    app_hooks.handlekey = record_key;
  }
  void TearDown() override
  {
    map_svc = MAP_default_services();
    app_hooks = saved_hooks_;
    if (peer_ >= 0) {
      NET_close();
      g_NET_inited = 0;
      net.use_ip[PEER_INSTRUCTOR] = net.got_ip[PEER_INSTRUCTOR] = 0;
      PLAT_udp_close(peer_);
    }
    mnw.top_win = 0;
    PLAT_release_window();
    clear_region();
    for (int p = 0; p < ACF_SLOTS; p++) zero_record(flt[p]);
  }
  void open(int win)
  {
    MACIBM_startwind(win, "test");
    ASSERT_EQ(mnw.top_win, win);
  }
  // One frame of the window, with a click at (mx, my) when asked.
  void frame(float mx = -1, float my = -1)
  {
    mnw.mouse_clicked = mx >= 0;
    mnw.mx = mx, mnw.my = my;
    manage_map();
    mnw.mouse_clicked = 0;
    mnw.puff1 = 0;
  }
  // A loopback socket as the instructor station on peer slot 17.
  void instructor_peer()
  {
    int step = 0;
    peer_ = PLAT_udp_open(0, 1 << 16, &step);
    ASSERT_GE(peer_, 0);
    g_NET_inited = 0;
    NET_set_local_port(0);
    NET_re_init();
    std::strcpy(net.their_ip_str[PEER_INSTRUCTOR], "127.0.0.1");
    std::snprintf(net.their_port_str[PEER_INSTRUCTOR], PORT_STR_DIM, "%d", PLAT_udp_port(peer_));
    net.use_ip[PEER_INSTRUCTOR] = 1;
    update_ip_with_str(PEER_INSTRUCTOR);
    net.got_ip[PEER_INSTRUCTOR] = 1;
  }
  // The datagrams the peer has, label and record (at most 20, half a second each).
  std::vector<std::pair<std::string, std::string>> heard()
  {
    std::vector<std::pair<std::string, std::string>> got;
    char buf[4096];
    for (int k = 0; k < 20; ++k) {
      pollfd p{peer_, POLLIN, 0};
      if (poll(&p, 1, k == 0 ? 500 : 50) <= 0) break;
      uint32_t from = 0;
      const int n = PLAT_udp_recv(peer_, buf, sizeof buf, &from);
      if (n >= 5) got.emplace_back(std::string(buf, 4), std::string(buf + 5, static_cast<size_t>(n - 5)));
    }
    return got;
  }
  TempDir dir_;
  AlertCapture alerts_;
  app_hooks_struct saved_hooks_{};
  int peer_ = -1;
};

TEST_F(MapWindowDisplay, CentresOnTheAircraftOnceAWindowComesAnew)
{
  auto centre_x = [] {
    return mnw.map_os_x + (mnw.map_x2_pix - mnw.map_x1_pix) * 0.5 / mnw.map_pix_per_meter;
  };
  open(16);
  frame();
  EXPECT_NEAR(centre_x(), 1000.0, 1.0);
  // Panned away and reopened as it was: the view stays.
  mnw.map_os_x += 5000;
  flt[0].dob_x = 3000;
  MACIBM_startwind(0, "test");
  open(16);
  frame();
  EXPECT_NEAR(centre_x(), 6000.0, 1.0);
  // After the instructor's map the local map centres again.
  open(19);
  frame();
  EXPECT_EQ(map_win.reset_to_acf, 1);
  open(16);
  frame();
  EXPECT_NEAR(centre_x(), 3000.0, 1.0);

  // The instructor's map keeps following the aircraft until zoomed out to 1.
  open(19);
  frame();
  flt[0].dob_x = -7000;
  frame();
  frame();
  EXPECT_EQ(map_win.reset_to_acf, 1);
  EXPECT_NEAR(centre_x(), -7000.0, 1.0);
  mnw.map_zoom = 1.0f;
  frame();
  EXPECT_EQ(map_win.reset_to_acf, 0);
  const float os_x = mnw.map_os_x;
  flt[0].dob_x = 9000;
  frame();
  EXPECT_EQ(mnw.map_os_x, os_x);
}

TEST_F(MapWindowDisplay, ClickPlacesAnotherAircraftOrStartsTheFlight)
{
  open(16);
  frame();
  const float mx = 400, my = 300;
  const double x = (mx - mnw.map_x1_pix) / mnw.map_pix_per_meter + mnw.map_os_x;
  const double z = mnw.map_os_z - (my - mnw.map_y1_pix) / mnw.map_pix_per_meter;

  stg.cus_acf_to_place = 2;
  frame(mx, my);
  double cx, cy, cz;
  xdob_xyz_with_latlonel(&cx, &cy, &cz, stg.cus_lat, stg.cus_lon, 0);
  EXPECT_LT(std::hypot(cx - x, cz - z), 1.0);
  double ex, ey, ez;
  xdob_xyz_with_latlonel(&ex, &ey, &ez, stg.cus_lat, stg.cus_lon, stg.cus_alt);
  EXPECT_NEAR(flt[2].dob_x, ex, 0.1);
  EXPECT_NEAR(flt[2].dob_y, ey, 0.1);
  EXPECT_NEAR(flt[2].dob_z, ez, 0.1);
  EXPECT_EQ(flt[2].psi, 90.0f);
  EXPECT_NEAR(flt[2].vx, 60.0f, 1e-3f);
  EXPECT_TRUE(g_starts.empty());
  EXPECT_EQ(mnw.top_win, 16);

  // The user's aircraft: the flight starts there and the window closes.
  stg.cus_acf_to_place = 0;
  frame(mx + 10, my);
  ASSERT_EQ(g_starts.size(), 1u);
  EXPECT_EQ(g_starts[0], std::make_pair(1200, 0));
  EXPECT_EQ(mnw.top_win, 0);
}

TEST_F(MapWindowDisplay, InstructorClickSendsThePlacementToSlot17)
{
  instructor_peer();
  open(19);
  map_win.old_win = 19;  // not a first frame: the view stays where it is put
  frame();
  // The view put so that latitude 47.5, longitude -122.25 lies under (500, 400).
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, 47.5, -122.25, 0);
  mnw.map_os_x = static_cast<float>(x - (500 - mnw.map_x1_pix) / mnw.map_pix_per_meter);
  mnw.map_os_z = static_cast<float>(z + (400 - mnw.map_y1_pix) / mnw.map_pix_per_meter);
  frame(500, 400);
  auto got = heard();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, "PMAP");
  EXPECT_EQ(got[0].second, "377750054750000900015000006000");
  // The user's aircraft starts there; the instructor's map stays open.
  EXPECT_EQ(g_starts.size(), 1u);
  EXPECT_EQ(mnw.top_win, 19);

  // Below sea level: still 30 digits, speed and slot at their places.
  stg.cus_alt = -100;
  stg.cus_acf_to_place = 2;
  frame(500, 400);
  got = heard();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].second.size(), 30u);
  EXPECT_EQ(got[0].second.substr(17, 6), "000000");
  EXPECT_EQ(got[0].second.substr(23, 5), "00060");
  EXPECT_EQ(got[0].second.substr(28, 2), "02");
}

TEST_F(MapWindowDisplay, RunwayButtonsAndInstructorCommands)
{
  instructor_peer();
  open(19);
  std::strcpy(map_win.ref_apt_str, "ktst");
  mnw.puff1 = 1;
  frame();
  EXPECT_STREQ(map_win.ref_apt_str, "KTST");
  EXPECT_EQ(map_win.ref_apt_wrl, 0);
  EXPECT_EQ(msc.plt_apt_wrl, 0);

  // The taxiway has no buttons: runway 1's second row (27) is the first
  // runway's, 25 below its first row.
  const float y2 = mnw.win_dy - 67;
  frame(136, y2 - 37 - 25);
  ASSERT_EQ(g_starts.size(), 1u);
  EXPECT_EQ(g_starts[0], std::make_pair(608, 603));
  EXPECT_EQ(msc.loc_apt_wrl, 0);
  EXPECT_EQ(msc.backwards, 1);
  auto got = heard();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, "PAPT");
  ASSERT_EQ(got[0].second.size(), sizeof(papt_struct));
  papt_struct pa{};
  std::memcpy(&pa, got[0].second.data(), sizeof pa);
  rev_bytes(reinterpret_cast<char*>(&pa), sizeof pa, "PAPT");
  EXPECT_STREQ(pa.apt_ID, "KTST");
  EXPECT_EQ(pa.type_start, 603);
  EXPECT_EQ(pa.lcl_rwy_ram, 1);
  EXPECT_EQ(pa.backwards, 1);

  // The pause button hands on the pause key; the last one quits both.
  mnw.key[0] = 'p';
  frame(79, 238 - 8 * 20);
  ASSERT_EQ(g_keys.size(), 1u);
  EXPECT_EQ(g_keys[0], std::make_pair(2, static_cast<int>('p')));
  frame(79, 238 - 10 * 20);
  EXPECT_EQ(g_menus, std::vector<int>{308});
  got = heard();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, "QUIT");
}

TEST_F(MapWindowDisplay, AirportWindowAndATranslatedTextThatIsNoFormat)
{
  // A text with conversions that take no number is drawn as written.
  stl.text[626] = "%s %n %s%s%s%n";
  msc.plt_apt_wrl = 0;
  open(23);
  frame();
  EXPECT_EQ(mnw.map_zoom, 5.0f);
  const double cx = mnw.map_os_x + (mnw.map_x2_pix - mnw.map_x1_pix) * 0.5 / mnw.map_pix_per_meter;
  EXPECT_NEAR(cx, 2000.0, 1.0);  // on the airport's first runway
  frame();
  stl.text[626].clear();
}

}  // namespace

namespace {

// The pixels of the screen's lower-left 1024 x 768 in red, green, blue.
std::vector<unsigned char> grab_rgb()
{
  std::vector<unsigned char> px(1024 * 768 * 3);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  return px;
}

}  // namespace

// The flight path the program records (the same ring the 3-D flight-path
// window reads) shows on the local map: a straight flight east across the
// map's middle, recorded a point at a time as the frame step records it,
// changes the pixels along its line and none far from it.
TEST_F(MapWindowDisplay, RecordedFlightPathShowsOnTheLocalMap)
{
  std::memset(static_cast<void*>(pat.snap), 0, sizeof pat.snap);
  pat.cntr_record = -1;
  flt[0].dob_x = 0, flt[0].dob_z = 0;
  open(16);
  frame();  // centres on the aircraft
  // The depth buffer as the frame's clear can leave it: the clear runs with
  // depth writes off once the windows have drawn, so it holds whatever was
  // drawn before, here the nearest depth. The chart is 2-D: nothing in the
  // buffer may hide its marks.
  const auto picture = [&] {
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClearDepth(0.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearDepth(1.0);
    frame();
    return grab_rgb();
  };
  const std::vector<unsigned char> bare = picture();
  // East along z = 3000 m, from x = -8 km to 8 km, one point each 200 m.
  for (int k = 0; k <= 80; ++k) {
    double lat, lon, ele;
    xdob_latlonel_with_xyz(&lat, &lon, &ele, -8000.0 + 200.0 * k, 1500.0, 3000.0);
    flt[0].dob_lat = lat, flt[0].dob_lon = lon, flt[0].dob_ele = ele;
    replay_record_path();
  }
  flt[0].dob_lat = flt[0].dob_lon = 0;
  const std::vector<unsigned char> flown = picture();
  float x0, y0, x1, y1;
  MAP_xz_to_pix(-6000.0, 3000.0, &x0, &y0);
  MAP_xz_to_pix(6000.0, 3000.0, &x1, &y1);
  ASSERT_GT(x1 - x0, 100.0f);  // the stretch checked spans the map's middle
  ASSERT_NEAR(y0, y1, 0.5f);
  // The map's y, like the screen's rows, counts up from the bottom.
  const auto changed_near = [&](int x, float y) {
    const int row = static_cast<int>(mnw.win_y + y);
    for (int r = row - 2; r <= row + 2; ++r) {
      const size_t i = (static_cast<size_t>(r) * 1024 + static_cast<size_t>(mnw.win_x + x)) * 3;
      if (bare[i] != flown[i] || bare[i + 1] != flown[i + 1] || bare[i + 2] != flown[i + 2]) return true;
    }
    return false;
  };
  int along = 0, columns = 0;
  for (int x = static_cast<int>(x0); x <= static_cast<int>(x1); x += 4, ++columns) along += changed_near(x, y0);
  EXPECT_EQ(along, columns) << "the path's line is missing on " << columns - along << " of " << columns << " columns";
  // Far from the path (2 km south of it) nothing changes.
  float xs, ys;
  MAP_xz_to_pix(0.0, 5000.0, &xs, &ys);
  EXPECT_FALSE(changed_near(static_cast<int>(xs), ys));
  std::memset(static_cast<void*>(pat.snap), 0, sizeof pat.snap);
  pat.cntr_record = -1;
}
