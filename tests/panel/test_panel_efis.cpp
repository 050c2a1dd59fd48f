// The glass panel elements through the panel's recorder: the number
// read-outs cell by cell, the station and waypoint boxes' text, the gear and
// flap boxes on a test clock, the localizer scale and power.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "p_glass.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_record.h"
#include "panel_fixture.h"

namespace {

// Each draw goes to this one instrument slot. A layer's texture index is PANEL_LAYER_BASE[layer] +
// SLOT, so SetUp has to give sizes to this slot's textures only.
constexpr int SLOT = 4;
// Window origin of every draw. Expected positions are written as offsets from it, and the two
// values differ so that a swapped axis changes the result.
constexpr float WX = 500.0f, WY = 200.0f;
// Columns of the number strip beside the digits, which sit at their own value. LZ stands for a
// zero ahead of the first significant digit, even after the point: Mach 0.05 gives LZ, LZ, point,
// LZ, 5, 0.
constexpr int LZ = 14, MINUS = 12, POINT = 10;
// Size of the layer 1 background. The flap bar and the ends of the localizer and glide slope
// scales are checked against halves of it, 50 across and 20 up.
constexpr float L1_W = 100.0f, L1_H = 40.0f;

// One recorded number cell, with the column and row taken on the digit strip and not a place on
// the screen.
struct cell {
  int col, row;
  bool operator==(const cell&) const = default;
};
// Lets gtest print a failed comparison as (col,row) instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const cell& c) { return o << "(" << c.col << "," << c.row << ")"; }

class PanelEfis : public PanelTest {
protected:
  // Puts the globals that the elements read into a known, powered state with no failures. They are
  // copied after the base SetUp and put back before the base TearDown, so the two nest.
  void SetUp() override
  {
    PanelTest::SetUp();
    saved_flt = flt[0], saved_nav = nav, saved_stg = stg, saved_atm = atm, saved_env = env;
    saved_con = {con.msctokts, con.hg_tomil}, saved_metric = con.metric_press;
    saved_time = {mnw.totl_time, mnw.zulu_time, mnw.prd_FM};
    saved_timer = EFIS_timer, saved_trend = GLASS_trend;
    std::memcpy(saved_gear, veh[0].gear_deploy, sizeof saved_gear);
    std::memcpy(saved_flap_dn, veh[0].flap_dn, sizeof saved_flap_dn);
    saved_detents = veh[0].flap_detents;
    // Indexed by layer number. Layers run from 1 to 4, so entry 0 is a filler.
    const float w[5] = {0, L1_W, 90.0f, 70.0f, 160.0f}, h[5] = {0, L1_H, 30.0f, 120.0f, 30.0f};
    for (int layer = 1; layer <= 4; ++layer) {
      const int tex = PANEL_LAYER_BASE[layer] + SLOT;
      ren.tex_dx_vis[tex] = w[layer], ren.tex_dy_vis[tex] = h[layer];
      ren.tex_dx_tot[tex] = 512.0f, ren.tex_dy_tot[tex] = 128.0f;
    }
    flt_struct& f = flt[0];
    for (int k = 0; k < FLT_FAIL_SLOTS; ++k) f.fail_stat[k] = 0;
    stg.avionics = 1, stg.battery = 1, f.ENGN_bat_volt[0] = 1.0f;
    // With the generators off, the battery alone feeds the panel, so the power test can cut the
    // supply by switching off the battery.
    for (int& on : stg.generator) on = 0;
    // A round 2 kt per m/s keeps expected speeds exact by hand. The pressure factor turns 29.92
    // inches into 1013.2, shown as 1013 millibars.
    con.msctokts = 2.0f, con.metric_press = 0, con.hg_tomil = 33.8639f;
    mnw.totl_time = 0.0f, mnw.zulu_time = 0.0f;
    // The gear and flap boxes keep their times here between draws. Left-over times from another
    // test would show or hide them wrongly.
    EFIS_timer = {};
    nav.HSIsel = 0;
    for (int r = 0; r < NAV_RADIOS; ++r) {
      nav.nav_type[r] = 3, nav.has_dme[r] = 0, nav.dme_dist_nm[r] = 0.0f;
      nav.hdef_dots[r] = nav.vdef_dots[r] = 0.0f;
      std::strcpy(nav.nav_id[r], "ABC");
    }
  }
  void TearDown() override
  {
    // Needed even though draw() stops the recorder itself: when the element throws, as for an
    // unserved type, draw() never reaches its own stop.
    PANEL_rec_stop();
    flt[0] = saved_flt, nav = saved_nav, stg = saved_stg, atm = saved_atm, env = saved_env;
    con.msctokts = saved_con[0], con.hg_tomil = saved_con[1], con.metric_press = saved_metric;
    // The order must match the list in SetUp: total time, Zulu time, then frame period.
    mnw.totl_time = saved_time[0], mnw.zulu_time = saved_time[1], mnw.prd_FM = saved_time[2];
    EFIS_timer = saved_timer, GLASS_trend = saved_trend;
    std::memcpy(veh[0].gear_deploy, saved_gear, sizeof saved_gear);
    std::memcpy(veh[0].flap_dn, saved_flap_dn, sizeof saved_flap_dn);
    veh[0].flap_detents = saved_detents;
    ins_size = 1.0f;
    PanelTest::TearDown();
  }

  // Draws one element with the recorder on. The recorded calls stay readable in PANEL_rec after
  // the stop, and the tests take them to be this draw's alone, so read them before drawing again.
  static void draw(int type)
  {
    ins_index = SLOT, ins_type = type, ins_size = 1.0f;
    mnw.win_x = WX, mnw.win_y = WY;
    PANEL_rec_start(0);
    update_EFIS_element();
    PANEL_rec_stop();
  }
  // Copies the calls of one kind in drawing order, which the cell checks rely on.
  static std::vector<PANEL_draw> of_kind(PANEL_draw_kind k)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == k) out.push_back(d);
    return out;
  }
  // Overlays of one layer. In these tests layer 1 is the background and layer 2 the moving marker
  // or pointer.
  static std::vector<PANEL_draw> layer(int l)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : of_kind(PANEL_draw_kind::overlay))
      if (d.layer == l) out.push_back(d);
    return out;
  }
  static std::vector<cell> cells()
  {
    std::vector<cell> out;
    for (const PANEL_draw& d : of_kind(PANEL_draw_kind::number_cell)) out.push_back({d.frame, d.row});
    return out;
  }
  // The text cells drawn, line by line from the top, as the strip's columns.
  struct text_line {
    float x;
    int row;
    std::vector<int> cols;
  };
  // Groups text cells by height, keyed by the offset from WY. Look-ups with at() need the exact
  // float, which holds because the offsets are whole numbers, and at() throws if the line was not
  // drawn.
  static std::map<float, text_line> text_lines()
  {
    std::map<float, text_line> out;
    for (const PANEL_draw& d : of_kind(PANEL_draw_kind::text_cell)) {
      // The line keeps the x and row of its first cell. Later cells at the same height add only
      // their column.
      auto [it, fresh] = out.try_emplace(d.y - WY, text_line{d.x - WX, d.row, {}});
      it->second.cols.push_back(d.frame);
    }
    return out;
  }
  // The strip columns a string should produce, so expected text can be written as plain
  // characters.
  static std::vector<int> columns(const std::string& s)
  {
    std::vector<int> out;
    for (char c : s) out.push_back(TEXT_column(c));
    return out;
  }

  flt_struct saved_flt{};
  nav_struct saved_nav{};
  stg_struct saved_stg{};
  atm_struct saved_atm{};
  env_struct saved_env{};
  std::array<float, 2> saved_con{};
  int saved_metric = 0;
  std::array<float, 3> saved_time{};
  EFIS_timers saved_timer{};
  GLASS_trend_state saved_trend{};
  float saved_gear[ACF_PARTS]{};
  float saved_flap_dn[ACF_FLAP_SETTINGS]{};
  int saved_detents = 0;
};

// Every number of the elements, cell by cell with its strip row, and where
// the read-out begins.
TEST_F(PanelEfis, ReadoutsShowTheirDigitsFromTheirRows)
{
  // Vertical speed goes to the nearest ten: -1234 reads -1230 and +1235 reads 1240. The minus is
  // an extra cell drawn first, so that read-out begins 10 further left than the positive one.
  struct Case {
    const char* what;
    int type;
    float mach, vvi, baro;
    int metric;
    std::vector<cell> want;
    float x0, y0;     // the first cell's lower left corner from the origin
    int background;   // frame of layer 1
  } cases[] = {
      {"Mach 0.785", 180, 0.785f, 0, 0, 0, {{LZ, 4}, {LZ, 3}, {POINT, 0}, {7, 2}, {8, 1}, {5, 0}}, -17, 1 - 6, 0},
      {"Mach 1.2", 180, 1.2f, 0, 0, 0, {{LZ, 4}, {1, 3}, {POINT, 0}, {2, 2}, {0, 1}, {0, 0}}, -17, 1 - 6, 0},
      {"Mach 0.05", 180, 0.05f, 0, 0, 0, {{LZ, 4}, {LZ, 3}, {POINT, 0}, {LZ, 2}, {5, 1}, {0, 0}}, -17, 1 - 6, 0},
      {"-1234 ft/min to the nearest ten", 181, 0, -1234.0f, 0, 0,
       {{MINUS, 0}, {LZ, 4}, {1, 3}, {2, 2}, {3, 1}, {0, 0}}, -20, -6, 0},
      {"+1235 ft/min rounds up", 181, 0, 1235.0f, 0, 0, {{LZ, 4}, {1, 3}, {2, 2}, {4, 1}, {0, 0}}, -10, -6, 0},
      {"29.92 inches", 586, 0, 0, 29.92f, 0, {{2, 3}, {9, 2}, {9, 1}, {2, 0}}, -16, -6, 0},
      {"1013 millibars", 586, 0, 0, 29.92f, 1, {{1, 3}, {0, 2}, {1, 1}, {3, 0}}, -16, -6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flt[0].Mach = c.mach, flt[0].vvi_ind_fpm = c.vvi, nav.baro_setting_HG = c.baro, con.metric_press = c.metric;
    draw(c.type);
    EXPECT_EQ(cells(), c.want);
    const auto n = of_kind(PANEL_draw_kind::number_cell);
    // Guards the n[0] reads below. A failed ASSERT leaves the whole test, so the remaining cases
    // do not run.
    ASSERT_FALSE(n.empty());
    EXPECT_FLOAT_EQ(n[0].x, WX + c.x0);
    EXPECT_FLOAT_EQ(n[0].y, WY + c.y0);
    ASSERT_EQ(layer(1).size(), 1u);
    EXPECT_EQ(layer(1)[0].frame, c.background);
    // The pressure box has two background frames, inches and millibars; the other two boxes have
    // one.
    EXPECT_EQ(layer(1)[0].frames, c.type == 586 ? 2.0f : 1.0f);
  }
}

// Ground speed is the speed over the ground: the two horizontal velocities,
// never the vertical one, in each element that shows it. Every velocity has
// its own value, and the airspeed yet another.
TEST_F(PanelEfis, GroundSpeedIsTheHorizontalVelocityAlone)
{
  flt[0].vx = 30.0f, flt[0].vy = -7.0f, flt[0].vz = 40.0f;  // 50 m/s over the ground: 100 kt at 2 kt per m/s
  // Reads as 120 kt, so an airspeed shown in place of the 100 kt ground speed cannot pass.
  flt[0].AV_msc = 60.0f;
  const std::vector<cell> four = {{LZ, 8}, {1, 7}, {0, 6}, {0, 5}};
  draw(179);
  EXPECT_EQ(cells(), (std::vector<cell>{{1, 2}, {0, 1}, {0, 0}})) << "the ground-speed box";
  draw(175);
  std::vector<cell> c = cells();
  // The box goes on to draw its wind cells, so only a minimum count is asked before slicing the
  // first eight.
  ASSERT_GE(c.size(), 8u);
  EXPECT_EQ(std::vector<cell>(c.begin(), c.begin() + 4), four) << "the speeds and wind box, left";
  EXPECT_EQ(std::vector<cell>(c.begin() + 4, c.begin() + 8), (std::vector<cell>{{LZ, 8}, {1, 7}, {2, 6}, {0, 5}}));
  draw(587);
  c = cells();
  ASSERT_EQ(c.size(), 8u);
  EXPECT_EQ(std::vector<cell>(c.begin() + 4, c.end()), four) << "the two speeds, below";
}

TEST_F(PanelEfis, StationBoxStylesAndDistance)
{
  // Distances are cut, not rounded: 5.37 reads 005.3. Only three whole digits fit, so 1234.5 reads
  // 234.5. The style picks both the background frame and the row of the distance text.
  struct Case {
    const char* what;
    int sel, nav_type, has_dme;
    float dist;
    int style;  // -1: nothing drawn
    std::string text;
    float x;
  } cases[] = {
      {"VOR", 2, 3, 1, 5.37f, 0, "005.3", 0},
      {"ILS, thousands cut off", 2, 4, 1, 1234.5f, 2, "234.5", 0},
      {"no DME", 2, 3, 0, 5.37f, 0, "---", 0},
      {"ADF", 0, 3, 1, 12.0f, 1, "012.0", 0},
      {"behind: the sign one glyph left", 2, 3, 1, -5.37f, 0, "-005.3", -160.0f / 53.0f},
      {"selector off", 1, 3, 1, 5.0f, -1, "", 0},
  };
  for (int side : {1, 2})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " side " + std::to_string(side));
      // Selector 2 reads radio slot 0 or 1 for side 1 or 2, and selector 0 reads slot 2 or 3.
      const int slot = c.sel == 2 ? side - 1 : side + 1;
      (side == 1 ? nav.EFIS_1_sel : nav.EFIS_2_sel) = c.sel;
      nav.nav_type[slot] = c.nav_type, nav.has_dme[slot] = c.has_dme, nav.dme_dist_nm[slot] = c.dist;
      // Each side has its own identifier, so a box that reads the other side's slot fails.
      std::strcpy(nav.nav_id[slot], side == 1 ? "OKT" : "WEL");
      draw(175 + side);
      if (c.style < 0) {
        EXPECT_TRUE(PANEL_rec.calls.empty());
        continue;
      }
      ASSERT_EQ(layer(1).size(), 1u);
      EXPECT_EQ(layer(1)[0].frame, c.style);
      const auto lines = text_lines();
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines.at(-7.0f).cols, columns(side == 1 ? "OKT" : "WEL"));
      const text_line& d = lines.at(-15.0f);
      EXPECT_EQ(d.cols, columns(c.text));
      EXPECT_EQ(d.row, c.style);
      // Text starts on whole pixels: -160/53 is about -3.02 and lands at -3.
      EXPECT_FLOAT_EQ(d.x, std::round(c.x));
    }
}

TEST_F(PanelEfis, WaypointBoxArrivalTime)
{
  // At 50 m/s, or 100 kt, 10 nm take 0.1 h, which is 360 s. From 23:58:30 that gives 24:04:30,
  // shown as 00 04, while exactly 86400 s stays 24 00. The 999 hours used when standing still
  // leave 15 after whole days are taken off.
  struct Case {
    const char* what;
    float zulu, dist, v_msc;
    std::string hh, mm;
  } cases[] = {
      {"past midnight, minutes cut", 23 * 3600 + 58 * 60 + 30, 10.0f, 50.0f, "00", "04"},
      {"exactly midnight", 86400 - 360, 10.0f, 50.0f, "24", "00"},
      {"nothing to go, standing: now", 5 * 3600 + 7 * 60, 0.0f, 0.0f, "05", "07"},
      {"standing with distance left: 999 hours", 0, 10.0f, 0.0f, "15", "00"},
  };
  // Slot 4 holds the waypoint's identifier and distance.
  std::strcpy(nav.nav_id[4], "KX12");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mnw.zulu_time = c.zulu, nav.dme_dist_nm[4] = c.dist, flt[0].V_msc = c.v_msc;
    draw(178);
    ASSERT_EQ(layer(1).size(), 1u);
    auto lines = text_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.at(2.0f).cols, columns("KX12"));
    EXPECT_EQ(lines.at(2.0f).row, 2);
    const text_line& t = lines.at(-6.0f);
    // Hours and minutes are separate texts at the same height, so text_lines joins them into one
    // line of four columns.
    EXPECT_EQ(t.cols, columns(c.hh + c.mm)) << "hours at -4, minutes at 6";
    EXPECT_EQ(lines.at(-14.0f).cols, columns(c.dist == 10.0f ? "010.0" : "000.0"));
  }
  // The identifier's row by map mode and destination kind (4 and 5 kept,
  // though no destination has them).
  const struct {
    // Type 3 gives row 1 in map mode 1 but row 2 in mode 0. Types 4 and 5 give row 0 in mode 0,
    // and type 4 in mode 1 falls back to row 2.
    int map_mode, gps_type, row;
  } rows[] = {{1, 3, 1}, {0, 3, 2}, {0, 4, 0}, {0, 5, 0}, {1, 4, 2}, {2, 1, 2}};
  for (const auto& r : rows) {
    nav.map_mode = r.map_mode, nav.gps_type = r.gps_type;
    draw(178);
    EXPECT_EQ(text_lines().at(2.0f).row, r.row) << r.map_mode << "/" << r.gps_type;
  }
}

// Frame 1 means moving, 0 down and 2 up. The steps form one timeline through EFIS_timer, so their
// order and rising times matter.
TEST_F(PanelEfis, GearBoxShowsTheMovementAndTenSecondsAfter)
{
  auto legs = [](float a, float b, float c) {
    veh[0].gear_deploy[67] = a, veh[0].gear_deploy[68] = b, veh[0].gear_deploy[69] = c;
  };
  // Draws at time t and returns the background frame, or -1 for a blank box. Each call also moves
  // the box's timer state on.
  auto frame_at = [&](float t) {
    mnw.totl_time = t;
    draw(184);
    const auto l = layer(1);
    return l.empty() ? -1 : l[0].frame;
  };
  legs(1, 1, 1);
  EXPECT_EQ(frame_at(0.0f), -1) << "down at start: blank";
  EXPECT_EQ(frame_at(5.0f), -1);
  legs(0.98f, 1, 1);
  EXPECT_EQ(frame_at(5.02f), 1) << "first moving frame";
  // One leg still moving is enough to show the moving frame.
  legs(0.3f, 0.005f, 0.005f);
  EXPECT_EQ(frame_at(8.0f), 1);
  // A deployment of 0.005 already counts as up.
  legs(0.005f, 0.005f, 0.005f);
  EXPECT_EQ(frame_at(8.02f), 2);
  EXPECT_EQ(frame_at(17.99f), 2);
  // The ten seconds run from the draw at 8.0, the last one that saw movement, and not from 8.02
  // when the legs were first seen up.
  EXPECT_EQ(frame_at(18.0f), -1) << "10 s after the last moving frame";
  legs(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(frame_at(30.0f), 1);
  legs(1, 1, 1);
  EXPECT_EQ(frame_at(30.02f), 0);
}

// Degrees are the flap ratio times the table entry for the detent count: 0.5 of 40 is 20. A count
// of 12 uses entry 7, so 0.5 of 30 is 15. While the flaps move, the digits come from rows 3 and 2
// instead of 1 and 0.
TEST_F(PanelEfis, FlapBoxBarMarkerAndDegrees)
{
  veh[0].flap_detents = 3;
  for (float& d : veh[0].flap_dn) d = 0.0f;
  veh[0].flap_dn[3] = 40.0f;
  veh[0].flap_dn[7] = 30.0f;
  struct Case {
    const char* what;
    float rat, rqst;
    int detents;
    int marker;
    std::vector<cell> want;
  } cases[] = {
      {"settled at half", 0.5f, 0.5f, 3, 2, {{2, 1}, {0, 0}}},
      {"moving", 0.5f, 1.0f, 3, 1, {{2, 3}, {0, 2}}},
      {"detent count past the table reads its last entry", 0.5f, 0.5f, 12, 2, {{1, 1}, {5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flt[0].flap_rat = c.rat, flt[0].flap_rqst = c.rqst, veh[0].flap_detents = c.detents;
    draw(183);
    const auto bar = of_kind(PANEL_draw_kind::quad_2d);
    ASSERT_EQ(bar.size(), 1u);
    // From the background's top edge down to its middle.
    EXPECT_FLOAT_EQ(bar[0].y, WY);
    // The background spans WY - 20 to WY + 20, so half flaps leave a bar 20 high ending at the
    // centre.
    EXPECT_FLOAT_EQ(bar[0].y + bar[0].h, WY + L1_H / 2);
    EXPECT_FLOAT_EQ(bar[0].w, 2.0f * 90.0f / 6.0f);
    const auto m = layer(2);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].frame, c.marker);
    // The marker follows the actual flap position: in the moving case the request is 1.0, yet it
    // stays at the middle.
    EXPECT_FLOAT_EQ(m[0].y, WY);
    EXPECT_EQ(cells(), c.want);
  }
  // Flaps up: the box stays 10 s, then goes.
  flt[0].flap_rat = 0.0f, flt[0].flap_rqst = 0.0f;
  // The clock stood at 0 through the cases above, so the ten seconds count from 0: still shown at
  // 9.9, gone at 10.0.
  mnw.totl_time = 9.9f;
  draw(183);
  EXPECT_FALSE(PANEL_rec.calls.empty());
  mnw.totl_time = 10.0f;
  draw(183);
  EXPECT_TRUE(PANEL_rec.calls.empty());
}

TEST_F(PanelEfis, LocalizerAndGlideSlopeScales)
{
  // One dot is 15 pixels. Ten dots would be 150, so the pointer is held at half the background's
  // width, 50. A positive glide slope deflection moves the pointer down, and -5 dots is held at
  // +20.
  struct Case {
    const char* what;
    int type, sel, nav_type;
    float dots;
    bool shown;
    float x, y;
  } cases[] = {
      {"localizer one dot", 173, 0, 3, 1.0f, true, 15, 0},
      {"localizer beyond the scale parks at the edge", 173, 0, 3, 10.0f, true, L1_W / 2, 0},
      {"the other edge", 173, 1, 3, -10.0f, true, -L1_W / 2, 0},
      {"localizer without a station", 173, 0, 0, 1.0f, false, 0, 0},
      {"localizer on the GPS needs no station", 173, 2, 0, 1.0f, true, 15, 0},
      {"glide slope above the path", 174, 0, 4, 1.0f, true, 0, -15},
      {"glide slope parks", 174, 0, 4, -5.0f, true, 0, L1_H / 2},
      {"no glide slope from a VOR", 174, 0, 3, 1.0f, false, 0, 0},
      {"no glide slope from the GPS", 174, 2, 4, 1.0f, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nav.HSIsel = c.sel;
    // HSI selector 2 is the GPS and reads slot 4; selectors 0 and 1 are their own slots.
    const int slot = c.sel == 2 ? 4 : c.sel;
    // Both deflections get the same value, so a pointer moved along the wrong axis shows up in the
    // x and y checks.
    nav.nav_type[slot] = c.nav_type, nav.hdef_dots[slot] = c.dots, nav.vdef_dots[slot] = c.dots;
    draw(c.type);
    if (!c.shown) {
      EXPECT_TRUE(PANEL_rec.calls.empty());
      continue;
    }
    const auto p = layer(2);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_FLOAT_EQ(p[0].x, WX + c.x);
    EXPECT_FLOAT_EQ(p[0].y, WY + c.y);
  }
}

// Without avionics power, with the electrical system or the electronic
// instruments failed, no element draws anything; with them every one does.
TEST_F(PanelEfis, PowerAndFailuresBlankEveryElement)
{
  const int types[] = {166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180,
                       181, 182, 183, 184, 445, 451, 452, 484, 586, 587, 588, 590, 591, 596};
  struct Case {
    const char* what;
    // A fail value of -1 matches no slot, so the case runs without failures.
    int avionics, battery, fail;
  } cases[] = {{"avionics off", 0, 1, -1}, {"battery and generators off", 1, 0, -1},
               {"electrical system failed", 1, 1, 44}, {"electronic instruments failed", 1, 1, 7}};
  // Everything on shows: the gear and flaps moving, the boxes with a station.
  nav.EFIS_1_sel = nav.EFIS_2_sel = 2, nav.radalt_bug_ft = 200.0f;
  flt[0].flap_rat = 0.5f, veh[0].gear_deploy[67] = 0.5f;
  nav.nav_type[0] = 4;                 // an ILS for the glide slope
  GLASS_trend = {0, 0, 0, 10.0f};      // a trend to show
  // First proves that every type draws with power on. Without this, an element that was blank for
  // another reason would pass the checks below.
  for (int type : types) {
    draw(type);
    EXPECT_FALSE(PANEL_rec.calls.empty()) << type;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stg.avionics = c.avionics, stg.battery = c.battery;
    // Rewrites every slot, which also clears the failure set by the case before.
    for (int k = 0; k < FLT_FAIL_SLOTS; ++k) flt[0].fail_stat[k] = k == c.fail ? FLT_FAIL_FAILED : 0;
    for (int type : types) {
      draw(type);
      EXPECT_TRUE(PANEL_rec.calls.empty()) << type;
    }
    stg.avionics = 1, stg.battery = 1;
  }
}

TEST_F(PanelEfis, UnservedTypeIsAFatalAlert)
{
  EXPECT_THROW(draw(185), XException);
  // back() on an empty list is undefined, so the test must stop here if no alert was raised.
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts().back().lines[0], "Bad efis type!");
  EXPECT_EQ(alerts.alerts().back().type, ALERT_FATAL);
}

}  // namespace
