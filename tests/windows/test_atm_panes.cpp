// The airport, weather and time panes: the clock, date, zone and weather
// words and the cloud-layer and rain rules without a display; the airport
// diagram's scale and the region corner it must leave alone; then the
// airport, time and quick-flight windows drawn in a real window through the
// frame's window dispatch, with scripted clicks and drags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_windows.h"
#include "INITNAV.h"
#include "INITNAV_coords.h"
#include "SIM_MAIN_frame.h"
#include "WINDOWS_atm.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "settings_window_fixture.h"

namespace {

TEST(PaneTime, ClocksDatesAndZones)
{
  const struct {
    float secs;
    const char* shown;
  } clocks[] = {{5400, "01:30"}, {86400, "24:00"}, {0, "00:00"}, {3599, "00:59"}, {45296, "12:34"}, {-5, "00:00"}, {1e9f, "24:00"}, {std::nanf(""), "00:00"}};
  for (const auto& c : clocks) EXPECT_EQ(pane_clock_text(c.secs, " locl"), std::string(c.shown) + " locl") << c.secs;

  const struct {
    int day, month, dom;
  } dates[] = {{0, 0, 1}, {30, 0, 31}, {31, 1, 1}, {58, 1, 28}, {59, 2, 1}, {333, 10, 30},
               {334, 11, 1}, {364, 11, 31}, {365, 11, 31}, {-3, 0, 1}, {900, 11, 31}};
  for (const auto& d : dates) {
    const pane_date got = pane_date_of(d.day);
    EXPECT_EQ(got.month, d.month) << d.day;
    EXPECT_EQ(got.day, d.dom) << d.day;
  }

  const struct {
    double lon;
    int zone;
  } zones[] = {{7.5, 1}, {-7.5, -1}, {7.49, 0}, {-122.3, -8}, {180, 12}, {-180, -12}, {std::nan(""), 0}};
  for (const auto& z : zones) EXPECT_EQ(pane_time_zone(z.lon), z.zone) << z.lon;

  // Zulu time from local time, the offset and the zone, always within the day.
  const struct {
    float locl, offset;
    double lon;
    float zulu;
  } zulus[] = {{3600, 0, -122.3, 32400}, {1800, 0, 30, 81000}, {80000, 3, -120, 33200},
               {0, -24, 180, 43200},     {86400, 24, -180, 43200}};
  for (const auto& z : zulus) {
    EXPECT_FLOAT_EQ(pane_zulu_time(z.locl, z.offset, z.lon), z.zulu) << z.locl << " " << z.lon;
  }
}

TEST(PaneWeather, SliderWords)
{
  MACIBM_set_units();
  const struct {
    float nm;
    const char* value;
    int text;
  } vis[] = {{2.5f, "2.5", 220}, {0.4f, ".4", 217}, {0.0f, ".0", 217}, {0.5f, ".5", 218}, {1.0f, "1.0", 219},
             {4.99f, "4.9", 221}, {7.0f, "7.0", 223}, {25.0f, "25.0", 224}, {60.0f, "60.0", 224}};
  for (const auto& v : vis) {
    EXPECT_EQ(pane_vis_value(v.nm), v.value) << v.nm;
    EXPECT_EQ(pane_vis_text(v.nm), v.text) << v.nm;
  }
  // As the slider reads the visibility back from metres.
  EXPECT_EQ(pane_vis_value(2.5f * con.nmtomtrs / con.nmtomtrs), "2.5");
  EXPECT_EQ(pane_vis_value(0.3f * con.nmtomtrs / con.nmtomtrs), ".3");

  const struct {
    float v;
    int amount, burst;
  } amounts[] = {{1.0f, 225, 230}, {0.81f, 225, 230}, {0.8f, 226, 231}, {0.5f, 227, 232},
                 {0.3f, 228, 233}, {0.2f, 229, 234},  {0.0f, 229, 234}};
  for (const auto& a : amounts) {
    EXPECT_EQ(pane_amount_text(a.v), a.amount) << a.v;
    EXPECT_EQ(pane_burst_text(a.v), a.burst) << a.v;
  }
  const struct {
    float v;
    int text;
  } changes[] = {{1.0f, 235}, {0.5f, 236}, {0.2f, 236}, {0.0f, 237}, {-0.1f, 238}, {-0.5f, 239}, {-1.0f, 239}};
  for (const auto& c : changes) EXPECT_EQ(pane_change_text(c.v), c.text) << c.v;
}

class PaneRules : public testing::Test {
protected:
  void SetUp() override { MACIBM_set_units(); }
  void TearDown() override { zero_record(atm); }
};

TEST_F(PaneRules, RainAndThunderstormsFollowTheDraggedOne)
{
  atm.rain_set = 0.3f;
  atm.tstm_set = 0.7f;  // thunderstorms dragged up
  pane_couple_rain_storms(0, 1);
  EXPECT_FLOAT_EQ(atm.rain_set, 0.7f);
  atm.rain_set = 0.2f;  // rain dragged back down
  pane_couple_rain_storms(1, 0);
  EXPECT_FLOAT_EQ(atm.tstm_set, 0.2f);
  // Rain dragged up, or thunderstorms down, moves nothing else.
  atm.rain_set = 0.9f;
  pane_couple_rain_storms(1, 0);
  atm.tstm_set = 0.1f;
  pane_couple_rain_storms(0, 1);
  EXPECT_FLOAT_EQ(atm.rain_set, 0.9f);
  EXPECT_FLOAT_EQ(atm.tstm_set, 0.1f);
}

TEST_F(PaneRules, TypedCloudTopMovesTheBaseByType)
{
  const float ft = con.fttomtrs;
  const struct {
    int type;
    float base_ft, top_ft;  // before, and the top as typed
    float new_base_ft;
  } rows[] = {
      {4, 2000, 8000, 5000},  // puffs keep 3000 ft
      {3, 6000, 8000, 5000},
      {5, 2000, 8000, 2000},  // a deep layer keeps its base
      {5, 6000, 8000, 5000},  // unless the top comes within 3000 ft of it
      {1, 2000, 9000, 9000},  // thin layers follow the top
      {0, 2000, 3000, 3000},
  };
  for (const auto& r : rows) {
    atm.cld_type[1] = r.type;
    atm.base_h_MSL[1] = r.base_ft * ft;
    atm.tops_h_MSL[1] = r.top_ft * ft;
    pane_layer_top_edited(1);
    EXPECT_NEAR(atm.base_h_MSL[1] / ft, r.new_base_ft, 0.01f) << "type " << r.type << " base " << r.base_ft;
    EXPECT_FLOAT_EQ(atm.tops_h_MSL[1], r.top_ft * ft);
  }
}

// ---------------------------------------------------------------- airport diagram

constexpr float APT_LAT = 34.3f, APT_LON = -117.0f;

// Airport "KDGM" with one north-south runway of 3000 by 45 m without blast
// pads; "KTWO" adds an east-west one of 1000 m.
void make_airports()
{
  MACIBM_set_units();
  set_planet_specs(0);
  env.planet = 0;
  vec_apt_struct a{};
  a.apt_type = 1;
  std::strcpy(a.apt_id, "KDGM");
  a.apt_name = "Diagram Field";
  a.h = 300.0f;
  vec_rwy_struct r{};
  r.lat = APT_LAT, r.lon = APT_LON;
  std::strcpy(r.num_str, "18");
  r.psi_true = 180.0f;
  r.len = 3000.0f;
  r.width = 45.0f;
  a.rwy.push_back(r);
  vec_apt.assign(1, a);
  std::strcpy(a.apt_id, "KTWO");
  a.apt_name = "Two Runways";
  r.psi_true = 90.0f;
  r.len = 1000.0f;
  a.rwy.push_back(r);
  vec_apt.push_back(a);
  vec_apt.push_back(vec_apt_struct{});  // no runway
  vec_apt.back().apt_name = "No Runway";
}

TEST(AirportDiagram, FillsTheRectangleAndLeavesTheRegionWhereItWas)
{
  make_airports();
  env.lat_sou = 47.0f, env.lon_wes = -123.0f;
  mnw.map_pix_per_meter = 0.5f, mnw.map_zoom = 7.0f, mnw.map_os_x = 11.0f;

  const apt_plot_fit f = apt_plot_fitting(0, 100, 50, 300, 250);
  ASSERT_EQ(f.ok, 1);
  EXPECT_NEAR(f.pix_per_meter, 0.06f, 1e-4f);  // 0.9 x 200 / 3000: the long side decides
  EXPECT_FLOAT_EQ(f.x1_pix, 200.0f);
  EXPECT_FLOAT_EQ(f.y1_pix, 150.0f);
  // Centred on the runway in the local frame of the airport's own corner
  // (34, -117), not the region's.
  env.lat_sou = 34.0f, env.lon_wes = -117.0f;
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, APT_LAT, APT_LON, 300.0);
  env.lat_sou = 47.0f, env.lon_wes = -123.0f;
  EXPECT_NEAR(f.os_x, x, 1.0);
  EXPECT_NEAR(f.os_z, z, 1.0);

  // A wide rectangle: the height decides; two runways: both spans count.
  EXPECT_NEAR(apt_plot_fitting(0, 0, 0, 2000, 200).pix_per_meter, 0.06f, 1e-4f);
  EXPECT_NEAR(apt_plot_fitting(1, 0, 0, 200, 200).pix_per_meter, 0.06f, 1e-4f);
  EXPECT_NEAR(apt_plot_fitting(1, 0, 0, 100, 2000).pix_per_meter, 0.09f, 2e-3f);
  for (int bad : {2, 3, -1}) EXPECT_EQ(apt_plot_fitting(bad, 0, 0, 200, 200).ok, 0) << bad;

  EXPECT_EQ(env.lat_sou, 47.0f);
  EXPECT_EQ(env.lon_wes, -123.0f);
  EXPECT_EQ(mnw.map_pix_per_meter, 0.5f);
  EXPECT_EQ(mnw.map_zoom, 7.0f);
  EXPECT_EQ(mnw.map_os_x, 11.0f);
  vec_apt.clear();
}

// ---------------------------------------------------------------- in a real window

class PaneDisplay : public SettingsWindowDisplay {
protected:
  void SetUp() override
  {
    SettingsWindowDisplay::SetUp();
    if (IsSkipped()) return;
    MACIBM_set_units();
    make_airports();
    env.lat_sou = 47.0f, env.lon_wes = -123.0f;
    zero_record(atm);
    con.nmtomtrs = 1852.0f;
  }
  void TearDown() override
  {
    vec_apt.clear();
    zero_record(atm);
    MACIBM_startwind(WIN_NONE, "test");
    SettingsWindowDisplay::TearDown();
  }
  // One frame of the open window through the frame step's dispatch.
  static void dispatch() { SIM_default_steps().manage_window(mnw.top_win); }
};

TEST_F(PaneDisplay, AirportWindowDrawsTheChosenAirportsDiagram)
{
  open(WIN_AIRPORT);
  ASSERT_EQ(mnw.top_win, WIN_AIRPORT);
  msc.loc_apt_wrl = 0;
  mnw.map_pix_per_meter = 0.5f;
  frame(dispatch);
  shot("airport_window");
  EXPECT_EQ(env.lat_sou, 47.0f);
  EXPECT_EQ(env.lon_wes, -123.0f);
  EXPECT_EQ(mnw.map_pix_per_meter, 0.5f);

  // The runway stands in the diagram's frame (331, 10)-(621, 300), 0.9 of its
  // height: 261 rows of the runways' colour about its centre column (the
  // runway leans by the meridians' convergence in the airport's frame).
  const shot_image got = SHOT_grab(1024, 768);
  const int cx = static_cast<int>(mnw.win_x + 476), cy = static_cast<int>(mnw.win_y + 155);
  const uint8_t* runway = got.px(cx, cy);
  const auto near = [&](const uint8_t* p, const uint8_t* q) {
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 8;
  };
  int rows = 0;
  for (int y = static_cast<int>(mnw.win_y) + 12; y < static_cast<int>(mnw.win_y) + 298; ++y) {
    bool hit = false;
    for (int x = cx - 8; x <= cx + 8 && !hit; ++x) hit = near(got.px(x, y), runway);
    rows += hit;
  }
  EXPECT_NEAR(rows, 261, 3);
  // Beside the 4-pixel-wide runway the frame's own background shows.
  EXPECT_FALSE(near(got.px(cx + 40, cy), runway));

  // A click two rows below the centre row chooses the airport without
  // runways: its name and no diagram.
  click(dispatch, 100, 160);
  EXPECT_EQ(msc.loc_apt_wrl, 2);
  EXPECT_EQ(mnw.top_win, WIN_AIRPORT);

  // Cancel closes the window and starts nothing.
  click(dispatch, 43, 28);
  EXPECT_EQ(mnw.top_win, WIN_NONE);
}

// The database keeps its airports in identifier order, so their names are in
// no order: the name typed into the search field below the list still finds
// the airport of that name, as the keyboard handler types it.
TEST_F(PaneDisplay, AirportWindowNameSearchInAnIdentifierOrderedList)
{
  const char* const airports[][2] = {
      {"KAAA", "Zephyr Field"}, {"KBBB", "Meadow Strip"}, {"KCCC", "Alpine Regional"}, {"KDDD", "Meadowbrook"},
      {"KEEE", "Brook Farm"},
  };
  vec_apt.clear();
  for (const auto& a : airports) {
    vec_apt_struct v{};
    std::strcpy(v.apt_id, a[0]);
    v.apt_name = a[1];
    vec_apt.push_back(v);
  }
  open(WIN_AIRPORT);
  ASSERT_EQ(mnw.top_win, WIN_AIRPORT);
  msc.loc_apt_wrl = 0;
  frame(dispatch);
  // The name field under the list, (20, 180 - 128).
  click(dispatch, 40, 52);
  ASSERT_EQ(mnw.entry_field, FIELD_NAME_SEARCH);

  struct Case {
    const char* typed;
    int found;
  } cases[] = {
      {"MEA", 1},       // the least name from the text on
      {"MEADOWB", 3},   // past "meadow strip" in name order
      {"AL", 2},
      {"B", 4},         // "brook farm" before "meadow..."
      {"ZEPHYR", 0},
      {"ZZ", 4},        // every name below the text: the last entry
  };
  for (const Case& c : cases) {
    g_cs_input[0] = 0;
    for (const char* k = c.typed; *k; ++k) {
      IBM_handlewin(nullptr, PLAT_WM_KEYDOWN, static_cast<unsigned char>(*k), 0);
      frame(dispatch);
      mnw.key_hit = 0;
      IBM_handlewin(nullptr, PLAT_WM_KEYUP, static_cast<unsigned char>(*k), 0);
    }
    EXPECT_EQ(msc.loc_apt_wrl, c.found) << c.typed;
  }
  shot("airport_window_name_search");
  EXPECT_EQ(mnw.top_win, WIN_AIRPORT);
}

TEST_F(PaneDisplay, QuickFlightWeatherSlidersDraggedThroughTheWindow)
{
  open(WIN_QUICK_FLIGHT);
  ASSERT_EQ(mnw.top_win, WIN_QUICK_FLIGHT);
  EXPECT_EQ(stl.win_name, stl.text[362]);
  msc.loc_apt_wrl = 1;
  atm.rain_set = 0.3f;
  atm.vis_rep = 10.0f * 1852.0f;
  frame(dispatch);
  // Thunderstorms dragged to 0.7 take the rain with them, rain dragged back to
  // 0.2 takes the thunderstorms down.
  frame(dispatch, 100 + 0.7f * 220, 190, 1);
  frame(dispatch);
  EXPECT_NEAR(atm.tstm_set, 0.7f, 0.01f);
  EXPECT_NEAR(atm.rain_set, 0.7f, 0.01f);
  frame(dispatch, 100 + 0.2f * 220, 240, 1);
  frame(dispatch);
  EXPECT_NEAR(atm.rain_set, 0.2f, 0.01f);
  EXPECT_NEAR(atm.tstm_set, 0.2f, 0.01f);
  // Visibility dragged to the middle of Earth's 25 nm, written back in metres.
  frame(dispatch, 100 + 0.5f * 220, 290, 1);
  frame(dispatch);
  EXPECT_NEAR(atm.vis_rep, 12.5f * 1852.0f, 20.0f);
  // The time slider, shifted into the right column, sets the local time.
  frame(dispatch, 406 + 0.25f * 500, 80, 1);
  frame(dispatch);
  EXPECT_NEAR(mnw.locl_time, 21600.0f, 200.0f);
  shot("quick_flight_window");
  EXPECT_EQ(mnw.top_win, WIN_QUICK_FLIGHT);
}

// A click on the thousands of the lower layer's top field, found through the
// field's own click arithmetic.
TEST_F(PaneDisplay, CloudTopTypedInTheWeatherPaneMovesTheBase)
{
  open(WIN_QUICK_FLIGHT);
  const float ft = con.fttomtrs, field_x = 125, field_y = 550;
  float mx = -1, my = field_y + 4;
  for (float x = field_x - 80; x < field_x + 80 && mx < 0; x += 0.5f) {
    float v = 7000;
    if (BTN_flt_click(field_x, field_y, &v, 5, 0, x, my) && v == 8000) mx = x;
  }
  ASSERT_GT(mx, 0) << "no column of the field adds a thousand";
  const struct {
    int type;
    float base_ft, new_base_ft;
  } rows[] = {{4, 2000, 5000}, {5, 2000, 2000}, {1, 2000, 8000}};
  for (const auto& r : rows) {
    atm.cld_type[0] = r.type;
    atm.base_h_MSL[0] = r.base_ft * ft;
    atm.tops_h_MSL[0] = 7000 * ft;
    click(dispatch, mx, my);
    EXPECT_NEAR(atm.tops_h_MSL[0] / ft, 8000, 0.5f) << "type " << r.type;
    EXPECT_NEAR(atm.base_h_MSL[0] / ft, r.new_base_ft, 0.5f) << "type " << r.type;
  }
}

TEST_F(PaneDisplay, TimeWindowDateSliderReachesDecember31)
{
  open(WIN_TIME);
  ASSERT_EQ(mnw.top_win, WIN_TIME);
  frame(dispatch, 36 + 500 + 5, 80, 1);  // past the slider's end
  frame(dispatch);
  EXPECT_EQ(mnw.locl_date_jan1, 365);
  const pane_date d = pane_date_of(mnw.locl_date_jan1);
  EXPECT_EQ(stl.text[710 + d.month], "Dec");
  EXPECT_EQ(d.day, 31);
  frame(dispatch, 36 + 59.2f * 500 / 365, 80, 1);
  frame(dispatch);
  EXPECT_EQ(mnw.locl_date_jan1, 59);
  shot("time_window");
}

}  // namespace
