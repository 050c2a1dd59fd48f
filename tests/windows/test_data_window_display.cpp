// The data window worked with the mouse through the frame step's window
// dispatch: the set list's boxes and limits, the element switches, the
// restart of "Data.out" on leaving the list, the graph tab and the peers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_DATAOUT.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_windows.h"
#include "SIM_MAIN_frame.h"
#include "WINDOWS_dat.h"
#include "hl_gl.h"
#include "plat_socket.h"
#include "screen_shots.h"
#include "settings_window_fixture.h"
#include "text_boxes.h"

#include <poll.h>

namespace {

class DataWindowDisplay : public SettingsWindowDisplay {
protected:
  void SetUp() override
  {
    // The link opens at program start, before any window: here on a free port.
    g_NET_inited = 0;
    NET_set_local_port(0);
    NET_re_init();
    SettingsWindowDisplay::SetUp();
    if (IsSkipped()) return;
    for (int* sel : {mnw.Binet, mnw.Bdisk, mnw.Bgraf, mnw.Breal}) std::fill(sel, sel + DATA_SETS, 0);
    std::fill(std::begin(mnw.Psumm), std::end(mnw.Psumm), 0);
    std::fill(std::begin(net.use_ip), std::end(net.use_ip), 0);
    for (auto& slot : grf_data)
      for (auto& pos : slot)
        for (float& s : pos) s = no_apply;
    stg.datW_tab = 0;
    open(WIN_DATA);
  }
  void TearDown() override
  {
    SettingsWindowDisplay::TearDown();
    std::fill(std::begin(net.use_ip), std::end(net.use_ip), 0);
    NET_close();
    g_NET_inited = 0;
    NET_set_local_port(NET_PORT);
  }
  static void dispatch() { sim_steps.manage_window(mnw.top_win); }
  void tab(int t)
  {
    const btn_box b = BTN_tab_box(t, 0, mnw.win_dy);
    click(dispatch, (b.x1 + b.x2) * 0.5f, (b.y1 + b.y2) * 0.5f);
    ASSERT_EQ(stg.datW_tab, t);
  }
  // A click on the check box at (x, y).
  void box(float x, float y)
  {
    const btn_box b = BTN_bool_box(x, y);
    click(dispatch, (b.x1 + b.x2) * 0.5f, (b.y1 + b.y2) * 0.5f);
  }
  void set_box(int set, int column)
  {
    float x = 0, y = 0;
    DAT_set_place(set, &x, &y);
    box(x + 18 * static_cast<float>(column), y);
  }
};

TEST_F(DataWindowDisplay, SetListBoxesAndLimits)
{
  ASSERT_EQ(mnw.win_dx, 1024);
  ASSERT_EQ(mnw.win_dy, 762);
  // Each column of a row binds its own selection.
  int* const columns[] = {mnw.Binet, mnw.Bdisk, mnw.Bgraf, mnw.Breal};
  for (int c = 0; c < 4; ++c) {
    set_box(100, c);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(columns[k][100], k == c ? 1 : 0) << "column " << c;
    set_box(100, c);
    EXPECT_EQ(columns[c][100], 0);
  }
  // A sixth graphed set: the lowest of the six goes in the same frame.
  for (int s : {4, 9, 33, 70, 101}) set_box(s, 2);
  set_box(50, 2);
  EXPECT_EQ(mnw.Bgraf[4], 0);
  EXPECT_EQ(std::count(mnw.Bgraf, mnw.Bgraf + DATA_SETS, 1), 5);
  // A 17th set shown on the screen.
  for (int s = 20; s < 36; ++s) set_box(s, 3);
  EXPECT_EQ(std::count(mnw.Breal, mnw.Breal + DATA_SETS, 1), 16);
  set_box(40, 3);
  EXPECT_EQ(mnw.Breal[40], 1);
  EXPECT_EQ(mnw.Breal[20], 0);
  // The element switches.
  for (int r = 0; r < 3; ++r) {
    box(780, DAT_element_switch_y(r));
    EXPECT_EQ(mnw.Psumm[r], 1) << r;
  }
  shot("data_sets");
}

// A set's name of several words ("Mach, load factors") is drawn on its own
// row: nothing of it reaches the line below, where the next row's box stands.
TEST_F(DataWindowDisplay, SetNameStaysOnItsRow)
{
  constexpr int X = 400, Y = 400;
  frame([] { in_out_dat(DAT_NAME, 3, X * 1000 + Y); });
  glFinish();
  const shot_image s = SHOT_grab(1024, 768);
  auto lit = [&](float y1, float y2) {
    const int px1 = static_cast<int>((X + mnw.win_x + mnw.x_off) * mnw.xy_scale);
    const int px2 = static_cast<int>((X + 300 + mnw.win_x + mnw.x_off) * mnw.xy_scale);
    int n = 0;
    for (int py = static_cast<int>((y1 + mnw.win_y) * mnw.xy_scale); py < (y2 + mnw.win_y) * mnw.xy_scale; ++py)
      for (int px = px1; px < px2; ++px) {
        const uint8_t* p = s.px(px, py);
        if (p[0] + p[1] + p[2] > 90) ++n;
      }
    return n;
  };
  EXPECT_GT(lit(Y - 2, Y + 9), 20);
  EXPECT_EQ(lit(Y - 14, Y - 3), 0);
  shot("data_set_name");
}

// Leaving the window from the list starts a new block in "Data.out" with a
// head row naming the sets ticked for it.
TEST_F(DataWindowDisplay, LeavingTheListWritesANewHeadRow)
{
  dat.close();
  dat.clear();
  dat.open(dir_.folder() + "Data.out", false);
  set_box(0, 1);
  set_box(3, 1);
  MACIBM_startwind(WIN_NONE, "data window test");
  dat.close();
  std::ifstream in(dir_.folder() + "Data.out");
  std::stringstream all;
  all << in.rdbuf();
  const std::string out = all.str();
  EXPECT_NE(out.find("f_act,/sec_"), std::string::npos) << out;
  EXPECT_NE(out.find("_Mach,ratio"), std::string::npos) << out;
  EXPECT_EQ(out.find("_Vtru"), std::string::npos) << out;
}

// The graph tab with two recorded sets; with nothing recorded the legends
// show their labels only.
TEST_F(DataWindowDisplay, GraphTab)
{
  mnw.Bgraf[3] = mnw.Bgraf[17] = 1;
  tab(1);
  frame(dispatch, 500, 400);
  shot("data_graph_empty");
  for (int t = 0; t < 200; ++t) {
    grf_time[t] = 10 + 0.05f * static_cast<float>(t);
    for (int k = 0; k < 3; ++k) grf_data[0][k][t] = std::sin(0.1f * static_cast<float>(t + 10 * k));
    grf_data[1][0][t] = 0.02f * static_cast<float>(t);
  }
  dat_grf.zoom = 1;
  frame(dispatch, 500, 400);
  EXPECT_FLOAT_EQ(dat_grf.mintime, 10);
  // With nothing recorded the view stood at 0; now it starts at the oldest sample.
  EXPECT_FLOAT_EQ(dat_grf.left_time, 10);
  EXPECT_NEAR(dat_grf.look_time, dat_grf.left_time + dat_grf.rel_time, 1e-3);
  // The mouse left of the graph scrolls back ten seconds a second.
  dat_grf.left_time = 14;
  mnw.prd_UI = 0.1f;
  frame(dispatch, 5, 400);
  EXPECT_NEAR(dat_grf.left_time, 13, 1e-3);
  frame(dispatch, 500, 400);
  shot("data_graph");
}

// A socket on a free loopback port that counts the datagrams reaching it.
class Receiver {
public:
  Receiver()
  {
    int step = 0;
    fd_ = PLAT_udp_open(0, 1 << 16, &step);
  }
  ~Receiver() { PLAT_udp_close(fd_); }
  int port() const { return PLAT_udp_port(fd_); }
  int count(int wait_ms)
  {
    int n = 0;
    char buf[2048];
    for (int guard = 0; guard < 100; ++guard) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, wait_ms) <= 0) break;
      uint32_t from = 0;
      if (PLAT_udp_recv(fd_, buf, sizeof buf, &from) >= 5) ++n;
    }
    return n;
  }

private:
  int fd_ = -1;
};

TEST_F(DataWindowDisplay, PeerTabs)
{
  tab(3);
  std::strcpy(net.their_ip_str[14], "127,0,0,1");
  std::strcpy(net.their_port_str[14], "49000");
  for (int s : {9, 13, 15, 18}) net.use_ip[s] = 1;
  // Slot 14's box: row 6 of tab 3, five rows of one line and one of two above.
  box(185, 600 - 4 * 20 - 40);
  EXPECT_EQ(net.use_ip[14], 1);
  for (int s : {9, 13, 15, 18}) EXPECT_EQ(net.use_ip[s], 0) << s;
  EXPECT_STREQ(net.their_ip_str[14], "127.0.0.1");
  // The two permissions, off by default.
  prf_net_data_input = prf_net_remote_control = 0;
  box(20, 150);
  box(20, 130);
  EXPECT_EQ(prf_net_data_input, 1);
  EXPECT_EQ(prf_net_remote_control, 1);
  net.use_ip[20] = 1;
  net.con_time[14] = mnw.real_time = 100;
  net.con_time[20] = 70.5f;
  mnw.real_time = 100.5f;
  frame(dispatch);
  shot("data_network");
  tab(2);
  shot("data_multiplayer");
  prf_net_data_input = prf_net_remote_control = 0;
}

// A port edited on the network tab takes effect in the same frame: the next
// datagram to the data receiver goes to the new port.
TEST_F(DataWindowDisplay, EditedPortTakesEffectAtOnce)
{
  Receiver first, second;
  ASSERT_GT(first.port(), 0);
  ASSERT_GT(second.port(), 0);
  tab(3);
  std::strcpy(net.their_ip_str[20], "127.0.0.1");
  std::snprintf(net.their_port_str[20], PORT_STR_DIM, "%d", first.port());
  net.use_ip[20] = 1;
  frame(dispatch);
  char rec[8] = {};
  NET_send("DATA", rec, sizeof rec, 20);
  EXPECT_EQ(first.count(500), 1);
  std::snprintf(net.their_port_str[20], PORT_STR_DIM, "%d", second.port());
  frame(dispatch);
  NET_send("DATA", rec, sizeof rec, 20);
  EXPECT_EQ(second.count(500), 1);
  EXPECT_EQ(first.count(50), 0);
}

}  // namespace

namespace {

// The element report's propeller and wing groups drawn one after the other,
// as the overlay draws them over the view; looked at in its screen shot.
TEST_F(DataWindowDisplay, ElementReportDrawn)
{
  static const veh_struct no_aircraft{};
  static const flt_struct no_flight{};
  veh[0] = no_aircraft;
  flt[0] = no_flight;
  con.msctokts = 1.9438445f;
  con.lcl_a = 340;
  veh[0].num_engines = veh[0].num_thrustpoints = 1;
  veh[0].els[0] = 5;
  veh[0].part_eq[8] = veh[0].part_eq[9] = 1;
  veh[0].els[8] = veh[0].els[9] = 3;
  for (int n : {0, 8, 9})
    for (int i = 0; i < ACF_ELEMS; ++i)
      for (int j = 0; j < FLT_CLOCKS; ++j) {
        flt[0].v_el[n][i][j] = 60 + 10 * static_cast<float>(i) + static_cast<float>(j);
        flt[0].alpha_el[n][i][j] = 2.5f + static_cast<float>(i);
        flt[0].del_dir[n][i][j] = -1.5f;
        flt[0].downwash_deg[n][i] = 0.75f;
      }
  part_rep_reset();
  MACIBM_startwind(WIN_NONE, "element report test");
  glClearColor(0.3f, 0.5f, 0.8f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  float y = mnw.y_off + 735;
  part_rep(0, &y);
  part_rep(1, &y);
  // A propeller of seven lines under its name, two wings of six, 20 after each.
  EXPECT_FLOAT_EQ(y, mnw.y_off + 735 - (70 + 20) - 2 * (60 + 20));
  shot("element_report");
}

}  // namespace

namespace {

// A dense curve (many pieces to a pixel column, steep and flat runs) and the
// graph's joined strips: drawn as strips they light exactly the pixels of the
// same pieces drawn one by one as separate lines.
TEST_F(DataWindowDisplay, CurveStripsDrawThePixelsOfTheirPieces)
{
  std::vector<float> points;
  for (int t = 0; t < 1800; ++t) {
    const float x = 10 + 0.557f * static_cast<float>(t);
    const float y = 400 + 200 * std::sin(0.013f * static_cast<float>(t)) + (t % 97 == 0 ? 150.0f : 0.0f);
    points.insert(points.end(), {x, y});
  }
  auto picture = [&](bool strips) {
    MACIBM_startwind(WIN_NONE, "curve test");
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (strips) {
      OGL_line_strip(DAT_curve_colour(0), 1.0f, points.data(), static_cast<int>(points.size() / 2));
    } else {
      for (size_t i = 2; i < points.size(); i += 2)
        OGL_line(DAT_curve_colour(0), 1.0f, points[i - 2], points[i - 1], points[i], points[i + 1]);
    }
    glFinish();
    return SHOT_grab(1024, 768);
  };
  const shot_image one_by_one = picture(false), joined = picture(true);
  long lit = 0, differ = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      const uint8_t* p = one_by_one.px(x, y);
      const uint8_t* q = joined.px(x, y);
      lit += p[0] + p[1] + p[2] > 0 ? 1 : 0;
      differ += std::memcmp(p, q, 3) != 0 ? 1 : 0;
    }
  EXPECT_GT(lit, 1000);
  EXPECT_EQ(differ, 0);

  // The graph's pieces join only along one curve and end to end.
  const dat_segment a{0, 1, 10, 20, 11, 21}, b{0, 1, 11, 21, 12, 19};
  EXPECT_TRUE(DAT_pieces_join(a, b));
  EXPECT_FALSE(DAT_pieces_join(b, a));
  EXPECT_FALSE(DAT_pieces_join(a, dat_segment{0, 2, 11, 21, 12, 19}));
  EXPECT_FALSE(DAT_pieces_join(a, dat_segment{1, 1, 11, 21, 12, 19}));
}


// The graph's thinned strips: a dense curve drawn thinned lights the pixels of
// the whole curve give or take one pixel (each lit pixel of either picture has
// a lit pixel of the other in its 3 by 3 block), and most pixels are the
// same, with a fraction of the pieces.
TEST_F(DataWindowDisplay, ThinnedCurveStripsLightTheSamePixelsGiveOrTakeOne)
{
  std::vector<float> points;
  for (int t = 0; t < 1800; ++t) {
    const float x = 10 + 0.557f * static_cast<float>(t);
    const float y = 400 + 200 * std::sin(0.013f * static_cast<float>(t)) + (t % 97 == 0 ? 150.0f : 0.0f) +
                    40 * std::sin(0.21f * static_cast<float>(t));
    points.insert(points.end(), {x, y});
  }
  std::vector<float> thinned = points;
  DAT_strip_thin(&thinned, DAT_STRIP_TOLERANCE_PX / mnw.xy_scale);
  auto picture = [&](const std::vector<float>& strip) {
    MACIBM_startwind(WIN_NONE, "curve test");
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_line_strip(DAT_curve_colour(0), 1.0f, strip.data(), static_cast<int>(strip.size() / 2));
    glFinish();
    return SHOT_grab(1024, 768);
  };
  const shot_image whole = picture(points), thin = picture(thinned);
  auto lit = [](const shot_image& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.w || y >= img.h) return false;
    const uint8_t* p = img.px(x, y);
    return p[0] + p[1] + p[2] > 0;
  };
  auto near_lit = [&](const shot_image& img, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (lit(img, x + dx, y + dy)) return true;
    return false;
  };
  long lit_whole = 0, differ = 0, far = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      const bool a = lit(whole, x, y), b = lit(thin, x, y);
      lit_whole += a ? 1 : 0;
      differ += a != b ? 1 : 0;
      if ((a && !near_lit(thin, x, y)) || (b && !near_lit(whole, x, y))) ++far;
    }
  EXPECT_GT(lit_whole, 3000);
  EXPECT_EQ(far, 0);
  EXPECT_LT(static_cast<double>(differ), 0.2 * static_cast<double>(lit_whole));
  EXPECT_LT(thinned.size(), points.size() / 2) << "the strip was hardly thinned";
  RecordProperty("pixels_lit", static_cast<int>(lit_whole));
  RecordProperty("pixels_differing", static_cast<int>(differ));
  RecordProperty("points_kept", static_cast<int>(thinned.size() / 2));
}

}  // namespace

namespace {

// The graph tab's curves as the window draws them (each run folded to its
// pixel columns and thinned) against the same pieces drawn one by one as
// separate lines, in the graph area: sixteen jagged curves of 1800 samples,
// crowded up to a dozen to a pixel column at the left. A curve pixel is one
// the curves change from the tab drawn without them; every curve pixel of
// either picture has one of the other's in its 3 by 3 block, and at most a
// fifth of them differ.
TEST_F(DataWindowDisplay, GraphCurvesLightThePixelsOfTheirPiecesGiveOrTakeOne)
{
  mnw.Bgraf[3] = mnw.Bgraf[4] = 1;
  for (int t = 0; t < GRF_SAMPLES; ++t) {
    const float u = static_cast<float>(t) / GRF_SAMPLES;
    grf_time[t] = 5 * u * u * u;
    for (int s = 0; s < 2; ++s)
      for (int k = 0; k < 8; ++k)
        grf_data[s][k][t] = std::sin(0.004f * static_cast<float>((s + 1) * t + 40 * k)) +
                            0.15f * static_cast<float>((t * 7919 + k * 31) % 13) / 13.0f;
  }
  tab(1);
  dat_grf = dat_graph();
  auto show_all = [](int on) {
    for (auto& slot : dat_grf.show)
      for (int& k : slot) k = on;
  };
  auto graph_pixels = [&] {
    glFinish();
    return SHOT_grab(1024, 768);
  };
  show_all(0);
  frame(dispatch, 500, 400);
  const shot_image bare = graph_pixels();
  show_all(1);
  frame(dispatch, 500, 400);
  const shot_image drawn = graph_pixels();
  shot("data_graph_dense");
  std::vector<dat_segment> pieces;
  int cursor = -1;
  DAT_graph_curves(dat_grf, &pieces, &cursor);
  show_all(0);
  frame(dispatch, 500, 400);
  const dat_graph& g = dat_grf;
  // The window keeps its curves only while nothing they show changes:
  // hidden again, they are gone.
  {
    const shot_image hidden = graph_pixels();
    EXPECT_EQ(hidden.rgb, bare.rgb) << "curves hidden but still drawn";
  }
  OGL_scissors(g.x_lo, g.y_lo, g.x_hi - g.x_lo, g.y_hi - g.y_lo);
  for (const dat_segment& p : pieces) OGL_line(DAT_curve_colour(p.pos), 1.0f, p.x1, p.y1, p.x2, p.y2);
  OGL_scissors_end();
  const shot_image one_by_one = graph_pixels();
  show_all(1);

  auto curve = [&](const shot_image& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.w || y >= img.h) return false;
    return std::memcmp(img.px(x, y), bare.px(x, y), 3) != 0;
  };
  auto near_curve = [&](const shot_image& img, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (curve(img, x + dx, y + dy)) return true;
    return false;
  };
  int box[4];
  OGL_scissor_box(g.x_lo, g.y_lo, g.x_hi - g.x_lo, g.y_hi - g.y_lo, box);
  long lit = 0, differ = 0, far = 0;
  for (int y = box[1]; y < box[1] + box[3]; ++y)
    for (int x = box[0]; x < box[0] + box[2]; ++x) {
      const bool a = curve(one_by_one, x, y), b = curve(drawn, x, y);
      lit += a ? 1 : 0;
      differ += a != b || (a && std::memcmp(one_by_one.px(x, y), drawn.px(x, y), 3) != 0) ? 1 : 0;
      if ((a && !near_curve(drawn, x, y)) || (b && !near_curve(one_by_one, x, y))) ++far;
    }
  EXPECT_GT(lit, 20000);
  EXPECT_EQ(far, 0);
  EXPECT_LT(static_cast<double>(differ), 0.2 * static_cast<double>(lit));
  RecordProperty("curve_pixels", static_cast<int>(lit));
  RecordProperty("pixels_differing", static_cast<int>(differ));
}

}  // namespace

namespace {

// Every set's legend, as the graph tab lays it out for slot s at x: each
// value, at its widest (its sign, five digit slots, the short form of a value
// too long for them), stands clear of its row's top label (at x) and bottom
// label (at x + 84) by a blank's width or more, by the glyphs' advances (so
// "__Mmo" and "-0.6935" read as two words); the set texts are the English
// ones the fixture loads.
TEST_F(DataWindowDisplay, LegendValuesStandClearOfTheirLabels)
{
  static text_layout lay;
  const float values[] = {-0.6935f, 0.6935f, -99.999f, -9999.9f, -12345.0f, -1.0e7f, 9.9e9f};
  int rows = 0, widest_set = 0;
  float closest = 1e9f, widest = 0;
  for (int s = 0; s < GRF_SLOTS; ++s) {
    const float x = DAT_legend_x(s);
    for (int set = 0; set < DAT_SETS; ++set) {
      dat_def d{};
      ASSERT_TRUE(dat_build(set, &d));
      const std::string& t = stl.text[d.text_n];
      const size_t bar = t.rfind('|');
      if (bar == std::string::npos) continue;
      std::string labels = t.substr(bar + 1);
      labels.resize(95, ' ');
      for (int k = 0; k < 8; ++k) {
        const std::string top = labels.substr(12 * static_cast<size_t>(k), 5),
                          bottom = labels.substr(12 * static_cast<size_t>(k) + 6, 5);
        if (top[4] == ' ') continue;
        ++rows;
        if (str_dx(top) > widest) widest = str_dx(top), widest_set = set;
        const float top_x2 = std::round(x + mnw.win_x) + str_dx(top);
        const float bottom_x1 = std::round(x + 84 + mnw.win_x);
        for (float v : values) {
          OGL_number_layout(DAT_legend_value_x(x), 85 - 10 * static_cast<float>(k), v, 5, dec_needed(v),
                            CHARSET_MONOSPACED, &lay);
          ASSERT_GT(lay.count, 0);
          float v1 = 1e9f, v2 = -1e9f;
          for (int g = 0; g < lay.count; ++g) {
            v1 = std::min(v1, lay.glyph[g].q.x1);
            v2 = std::max(v2, lay.glyph[g].q.x1 + 6);
          }
          EXPECT_GE(v1 - top_x2, chr_dx(' ')) << "set " << set << " position " << k << " \"" << top << "\" " << v;
          EXPECT_GE(bottom_x1 - v2, chr_dx(' ')) << "set " << set << " position " << k << " \"" << bottom << "\" " << v;
          closest = std::min({closest, v1 - top_x2, bottom_x1 - v2});
        }
      }
    }
  }
  EXPECT_GT(rows, 300);
  RecordProperty("closest_gap_units", static_cast<int>(closest));

  // The picture: the set with the widest top label in the first legend and
  // four more, every value negative with four decimals.
  mnw.Bgraf[widest_set] = 1;
  for (int set : {4, 16, 17, 20}) mnw.Bgraf[set] = 1;
  for (int t = 0; t < 100; ++t) {
    grf_time[t] = 0.05f * static_cast<float>(t);
    for (auto& slot : grf_data)
      for (auto& pos : slot) pos[t] = -0.6935f;
  }
  tab(1);
  frame(dispatch, 500, 400);
  shot("data_graph_legends");
}

}  // namespace

namespace {

// Every tab as a user meets it, in each language with its own texts, the
// graph with five legends whose values show: no two lines of text share any
// room, none runs past the window's frame, and none reaches into a legend's
// check box; the set list shows every set's name, cut short where its
// column has no room for it, and its boxes answer where they stand.
TEST_F(DataWindowDisplay, NoTwoTextsOverlapOnAnyTabInAnyLanguage)
{
  for (int set : {3, 4, 16, 17, 20}) mnw.Bgraf[set] = 1;
  mnw.Breal[3] = mnw.Binet[4] = 1;
  for (int t = 0; t < 100; ++t) {
    grf_time[t] = 0.05f * static_cast<float>(t);
    for (auto& slot : grf_data)
      for (auto& pos : slot) pos[t] = -0.6935f;
  }
  net.use_ip[20] = 1;
  for (int lang = 0; lang < LANG_COUNT; ++lang) {
    if (lang == LANG_KOREAN) continue;  // its window texts are the English ones
    SCOPED_TRACE(MACIBM_lang_folder(lang));
    mnw.lang = lang;
    MACIBM_setupforlang(0);
    for (int t = 0; t < 4; ++t) {
      SCOPED_TRACE(t);
      tab(t);
      frame(dispatch, 500, 400);
      TEXT_rec_start();
      frame(dispatch, 500, 400);
      TEXT_rec_stop();
      EXPECT_GT(TEXT_rec.lines.size(), 20u);
      EXPECT_EQ(TEXT_join(TEXT_overlapping_pairs(TEXT_rec.lines)), "");
      for (const TEXT_drawn& d : TEXT_rec.lines)
        EXPECT_LE(d.x2, mnw.win_x + mnw.win_dx - 10) << TEXT_describe(d) << " runs past the window's frame";
      if (t == 0) {
        // Each set's name at its row, whole or its start cut short with
        // "..."; the first and last set of each column ticked at its place.
        for (int i = 0; i < DAT_SETS; ++i) {
          float x = 0, y = 0;
          DAT_set_place(i, &x, &y);
          const std::string name = DAT_set_name(i);
          bool shown = false;
          for (const TEXT_drawn& d : TEXT_rec.lines) {
            if (d.x1 != x + 68 + mnw.win_x || d.y1 != y - 2 + mnw.win_y) continue;
            const size_t cut = d.text.size() - 3;
            shown = d.text == name || (d.text.size() > 3 && d.text.substr(cut) == "..." &&
                                        name.compare(0, cut, d.text, 0, cut) == 0);
          }
          EXPECT_TRUE(shown) << "set " << i << " \"" << name << "\"";
        }
        for (int i : {0, 29, 30, 62, 63, 94, 95, 112}) {
          set_box(i, 3);
          EXPECT_EQ(mnw.Breal[i], 1) << "set " << i;
          set_box(i, 3);
        }
      }
      if (t != 1) continue;
      for (int s = 0; s < GRF_SLOTS; ++s)
        for (int k = 0; k < 8; ++k) {
          const float x = DAT_legend_x(s) + (k % 2 == 0 ? -20.0f : 135.0f), y = 83.0f - 10.0f * static_cast<float>(k);
          btn_box b = BTN_bool_box(x, y);
          b.x1 += mnw.win_x;
          b.x2 += mnw.win_x;
          b.y1 += mnw.win_y;
          b.y2 += mnw.win_y;
          EXPECT_EQ(TEXT_join(TEXT_lines_in_box(TEXT_rec.lines, b)), "") << "legend " << s << " position " << k;
        }
    }
  }
  net.use_ip[20] = 0;
}

}  // namespace
