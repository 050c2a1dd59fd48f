// The moving maps and the integrated displays in the running program, on the
// default panels: at the flight's start every map is readable (its symbols
// cover under a third of it) and each layer goes off and on again from the
// option strip; the airliner's tall map shows the airports and navaids of
// the region round the aircraft, labelled, and turns with the aircraft; the
// single turboprop's primary flight display answers a soft key and the
// selections a peer sends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include <map>
#include <sstream>
#include <string>

#include "HL_DRPLANE_texset.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_PRF.h"
#include "map_cover.h"
#include "p_inline.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_events.h"
#include "plat_socket.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

const char* const kAirliner = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";
const char* const kTurboprop = "Aircraft:General Aviation:Single Turboprop:Single Turboprop.acf";
constexpr int kMap = 186, kLowerMap = 371, kStrip = 192, kPfd = 611, kMfd = 612;

class MapsDisplay : public PanelHere {
protected:
  MapsDisplay() : PanelHere(kAirliner) {}
};

class IntegratedDisplays : public PanelHere {
protected:
  IntegratedDisplays() : PanelHere(kTurboprop) {}
};

int count_drawn(int type, int code)
{
  int n = 0;
  for (const PANEL_draw& d : PANEL_rec.calls)
    n += d.type == type && d.kind == PANEL_draw_kind::quad_2d && d.layer == 3 && d.row == -1 && d.frame == code;
  return n;
}

int glyphs_drawn(int type)
{
  int n = 0;
  for (const PANEL_draw& d : PANEL_rec.calls)
    n += d.type == type && d.kind == PANEL_draw_kind::quad_2d && d.layer == 3 && d.row == 0 && d.w == 4.0f;
  return n;
}

// The knob captions: the display's lowest line of text, as glyph columns.
std::string captions()
{
  float low = 1e9f;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == kPfd && d.kind == PANEL_draw_kind::text_cell) low = std::min(low, d.y);
  std::string out;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == kPfd && d.kind == PANEL_draw_kind::text_cell && d.y == low) out += std::to_string(d.frame) + ",";
  return out;
}

struct point {
  float x, y;
};

// The map's airport symbols, centres taken about the rose's centre, the
// rose's own turn and the map's window (lower left, upper right corners about
// the same centre), from the last recorded frame.
std::vector<point> airports_about_rose(float* rose_angle, point* lo, point* hi)
{
  float cx = 0, cy = 0;
  *rose_angle = -1000;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == kMap && d.kind == PANEL_draw_kind::overlay && d.layer == 2)
      cx = d.x, cy = d.y, *rose_angle = d.angle;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == kMap && d.kind == PANEL_draw_kind::scissor) {
      *lo = {d.x - cx, d.y - cy}, *hi = {d.x + d.w - cx, d.y + d.h - cy};
      break;
    }
  std::vector<point> out;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == kMap && d.kind == PANEL_draw_kind::quad_2d && d.layer == 3 && d.row == -1 && d.frame == 1)
      out.push_back({d.x + d.w / 2 - cx, d.y + d.h / 2 - cy});
  return out;
}

// What a map drew of option-strip layer b (radar, traffic, airports, fixes,
// VORs, NDBs) in the last recorded frame.
int layer_drawn(int type, int b)
{
  if (b == 0) {
    int n = 0;
    for (const PANEL_draw& d : PANEL_rec.calls)
      n += d.type == type && d.kind == PANEL_draw_kind::quad_2d && d.layer == 0 && d.tex == -1;
    return n;
  }
  if (b == 1) {
    int n = 0;
    for (int code = 21; code <= 25; ++code) n += count_drawn(type, code);
    return n;
  }
  static constexpr int CODE[6] = {0, 0, 1, 11, 3, 2};
  return count_drawn(type, CODE[b]);
}

// One other aircraft 3 nm ahead of the user and 500 ft above, for a frame.
void traffic_ahead()
{
  stg.numacf = std::max(stg.numacf, 2);
  const double psi = flt[0].psi * con.degtorad, nm = 3.0 * con.nmtomtrs;
  flt[1].dob_x = flt[0].dob_x + std::sin(psi) * nm;
  flt[1].dob_z = flt[0].dob_z - std::cos(psi) * nm;
  flt[1].dob_y = flt[0].dob_y + 500.0 / con.mtrstoft;
}

// The maps as the flight starts them: the share of each map's window its
// symbols cover. Then, at 40 nm, each button of the option strip clicked
// twice through the window, another aircraft ahead: the layer goes off (or
// on) on every map and comes back.
void airliner_start(std::ostringstream& o)
{
  HERE_recorded_frame();
  double bare = 0;
  HERE_put(o, "start_cover_nd", MAPC_glass_cover(kMap, &bare));
  HERE_put(o, "start_symbols_nd", bare);
  HERE_put(o, "start_cover_lower", MAPC_glass_cover(kLowerMap, &bare));
  HERE_put(o, "start_symbols_lower", bare);
  int* const flags[6] = {&nav.EFIS_wxr, &nav.EFIS_tcas, &nav.EFIS_apt, &nav.EFIS_fix, &nav.EFIS_vor, &nav.EFIS_ndb};
  const int strip = HERE_slot_of(kStrip), numacf = stg.numacf;
  // At 40 nm, where the region has a symbol of every layer near the start.
  nav.map_range_sel = 2;
  for (int b = 0; b < 6; ++b) {
    const std::string k = "layer" + std::to_string(b);
    HERE_put(o, (k + "_start").c_str(), *flags[b]);
    for (int step = 0; step < 3; ++step) {
      if (step > 0) HERE_click_in_slot(strip, -50.0f + 20.0f * static_cast<float>(b), -1.0f);
      traffic_ahead();
      HERE_recorded_frame();
      const std::string at = k + "_" + std::to_string(step);
      HERE_put(o, (at + "_flag").c_str(), *flags[b]);
      HERE_put(o, (at + "_nd").c_str(), layer_drawn(kMap, b));
      HERE_put(o, (at + "_lower").c_str(), layer_drawn(kLowerMap, b));
    }
  }
  stg.numacf = numacf;
  // The pointer taken off the strip.
  HERE_move_in_window(0, 0);
}

// Each layer's flag flips with each click and every map shows the layer
// while it is on, not while it is off.
void expect_layers_toggle(const std::map<std::string, double>& v, const std::vector<std::string>& maps)
{
  static const char* const NAME[6] = {"radar", "traffic", "airports", "fixes", "VORs", "NDBs"};
  for (int b = 0; b < 6; ++b) {
    const std::string k = "layer" + std::to_string(b);
    const double on = v.at(k + "_start");
    for (int step = 0; step < 3; ++step) {
      const std::string at = k + "_" + std::to_string(step);
      const double want = step == 1 ? 1 - on : on;
      EXPECT_EQ(v.at(at + "_flag"), want) << NAME[b] << " after " << step << " clicks";
      for (const std::string& m : maps)
        if (want != 0)
          EXPECT_GT(v.at(at + "_" + m), 0.0) << m << ": no " << NAME[b] << " while on, after " << step << " clicks";
        else
          EXPECT_EQ(v.at(at + "_" + m), 0.0) << m << ": " << NAME[b] << " drawn while off, after " << step << " clicks";
    }
  }
}

void airliner_map(std::ostringstream& o)
{
  airliner_start(o);
  HERE_put(o, "map_slot", HERE_slot_of(kMap));
  HERE_put(o, "strip_slot", HERE_slot_of(192));
  // Heading-up at 40 nm (the range selector's third step), every layer on.
  nav.map_range_sel = 2, nav.map_mode = 1, nav.map_mode_is_HSI = 0;
  nav.EFIS_apt = nav.EFIS_vor = nav.EFIS_ndb = nav.EFIS_tcas = 1, nav.EFIS_fix = nav.EFIS_wxr = 0;
  SIM_frames(10);
  HERE_recorded_frame();
  HERE_put(o, "airports", count_drawn(kMap, 1));
  HERE_put(o, "vors", count_drawn(kMap, 3));
  HERE_put(o, "labels", glyphs_drawn(kMap));
  float rose0 = 0, rose1 = 0;
  point lo{}, hi{};
  const std::vector<point> before = airports_about_rose(&rose0, &lo, &hi);
  HERE_screenshot();
  HERE_turn_aircraft(90);
  SIM_frames(2);
  HERE_recorded_frame();
  const std::vector<point> after = airports_about_rose(&rose1, &lo, &hi);
  HERE_put(o, "rose_turn", std::remainder(rose1 - rose0, 360.0));
  // A right turn of 90 degrees carries a point ahead round to the left:
  // (x, y) goes to (-y, x) about the rose's centre. Those the turn carries
  // out of the window (or near its edge) are not looked for.
  int away = 0, moved = 0;
  for (const point& p : before) {
    if (std::hypot(p.x, p.y) < 10) continue;
    if (-p.y < lo.x + 8 || -p.y > hi.x - 8 || p.x < lo.y + 8 || p.x > hi.y - 8) continue;
    ++away;
    // Found where the turn carries it, or left out for a neighbour that now
    // stands within two symbol widths of that place (airports keep their
    // distance from one another, and the turn changes which are in the
    // window).
    for (const point& q : after)
      if ((std::fabs(q.x + p.y) < 2.5f && std::fabs(q.y - p.x) < 2.5f) || std::hypot(q.x + p.y, q.y - p.x) < 32.0f) {
        ++moved;
        break;
      }
  }
  HERE_put(o, "away", away);
  HERE_put(o, "moved", moved);
  HERE_screenshot();
}

TEST_F(MapsDisplay, AirlinersMapShowsTheRegionAndTurnsWithTheAircraft)
{
  const auto v = run(airliner_map);
  ASSERT_EQ(v.count("moved"), 1u) << "the child did not finish";
  std::printf("start: the navigation display %.3f covered (%.3f without the radar), the lower map %.3f (%.3f)\n",
              v.at("start_cover_nd"), v.at("start_symbols_nd"), v.at("start_cover_lower"), v.at("start_symbols_lower"));
  EXPECT_GE(v.at("start_cover_nd"), 0.0) << "the navigation display drew no window at the start";
  EXPECT_GE(v.at("start_cover_lower"), 0.0) << "the lower map drew no window at the start";
  EXPECT_LT(v.at("start_cover_nd"), 1.0 / 3.0) << "the navigation display starts cluttered";
  EXPECT_LT(v.at("start_cover_lower"), 1.0 / 3.0) << "the lower map starts cluttered";
  expect_layers_toggle(v, {"nd", "lower"});
  EXPECT_GE(v.at("map_slot"), 0.0) << "the airliner's panel carries no tall map";
  EXPECT_GE(v.at("strip_slot"), 0.0) << "no option strip";
  EXPECT_GT(v.at("airports"), 0.0) << "no airport on the map";
  EXPECT_GT(v.at("vors"), 0.0) << "no VOR near the start";
  EXPECT_GT(v.at("labels"), 0.0) << "no label on the map";
  // The rose turns back by the turn, the airports round its centre.
  EXPECT_NEAR(v.at("rose_turn"), -90.0, 0.5);
  EXPECT_GT(v.at("away"), 0.0) << "no airport off the aircraft's own place to follow";
  EXPECT_EQ(v.at("moved"), v.at("away")) << "airports that did not move round the rose's centre";
  const std::string dir = std::string(ZN_TEST_SOURCE_DIR) + "/golden/";
  int k = 0;
  for (const char* n : {"airliner_map", "airliner_map_turned"}) {
    shot_image shot;
    ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_" + std::to_string(k++) + ".bmp", &shot)) << n;
    SHOT_write_png(std::string(n) + ".png", shot);
    SHOT_expect_golden(dir + n + ".png", shot, 200);
  }
  std::printf("map: %g airports, %g VORs, %g label glyphs\n", v.at("airports"), v.at("vors"), v.at("labels"));
}

void pfd_key_frames(std::ostringstream& o)
{
  HERE_put(o, "pfd_slot", HERE_slot_of(kPfd));
  HERE_put(o, "mfd_slot", HERE_slot_of(kMfd));
  // The displays stand on the board's lower part: the pilot looks down
  // (the down arrow; the scroll eases on at each drawing, three seconds of
  // frames, every one drawn).
  HERE_key(PLAT_VK_DOWN);
  SIM_draw_every_frame = true;
  SIM_frames(60);
  SIM_draw_every_frame = false;
  HERE_put(o, "look_up", mnw.look_up);
  HERE_recorded_frame();
  int pfd_cells = 0, mfd_cells = 0;
  for (const PANEL_draw& d : PANEL_rec.calls) pfd_cells += d.type == kPfd, mfd_cells += d.type == kMfd;
  HERE_put(o, "pfd_drawn", pfd_cells);
  HERE_put(o, "mfd_drawn", mfd_cells);
  double bare = 0;
  HERE_put(o, "start_cover_mfd", MAPC_glass_cover(kMfd, &bare));
  HERE_put(o, "start_symbols_mfd", bare);
  const std::string before = captions();
  HERE_screenshot();
  // Right key 1, at the face's scale.
  const int slot = HERE_slot_of(kPfd);
  const float scale = ren.tex_dx_vis[PANEL_LAYER_BASE[3] + slot] / 314.0f;
  HERE_click_in_slot(slot, 180 * scale, -43 * scale);
  HERE_recorded_frame();
  HERE_put(o, "caption_changed", captions() != before ? 1 : 0);
  HERE_put(o, "right_key", nav.avi_rgt_hil);
  HERE_screenshot();
}

TEST_F(IntegratedDisplays, TurbopropsDisplaysDrawAndASoftKeyChangesTheCaption)
{
  const auto v = run(pfd_key_frames);
  ASSERT_EQ(v.count("right_key"), 1u) << "the child did not finish";
  EXPECT_GE(v.at("pfd_slot"), 0.0) << "the turboprop's panel carries no primary flight display";
  EXPECT_GE(v.at("mfd_slot"), 0.0) << "no multi-function display";
  EXPECT_NEAR(v.at("look_up"), 0.0, 1.0) << "the down arrow did not bring the lower board up";
  EXPECT_GT(v.at("pfd_drawn"), 0.0);
  EXPECT_GT(v.at("mfd_drawn"), 0.0);
  // Its map page at the start: its layers are its own, not the strip's.
  std::printf("start: the multi-function display %.3f covered (%.3f without the radar)\n", v.at("start_cover_mfd"),
              v.at("start_symbols_mfd"));
  EXPECT_GE(v.at("start_cover_mfd"), 0.0) << "the map page drew no window";
  EXPECT_LT(v.at("start_cover_mfd"), 1.0 / 3.0) << "the map page starts cluttered";
  EXPECT_EQ(v.at("right_key"), 1.0);
  EXPECT_EQ(v.at("caption_changed"), 1.0);
  const std::string dir = std::string(ZN_TEST_SOURCE_DIR) + "/golden/";
  int k = 0;
  for (const char* n : {"turboprop_integrated_displays", "turboprop_integrated_display_key"}) {
    shot_image shot;
    ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_" + std::to_string(k++) + ".bmp", &shot)) << n;
    SHOT_write_png(std::string(n) + ".png", shot);
    SHOT_expect_golden(dir + n + ".png", shot, 200);
  }
}

// Big-endian bytes of data set 112, as an outside program sends them.
std::string set_112(const float v[8])
{
  std::string out = "DATA";
  out += '\0';
  auto be = [&out](uint32_t u) {
    for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((u >> s) & 0xff);
  };
  be(112);
  for (int k = 0; k < 8; ++k) {
    uint32_t u;
    std::memcpy(&u, &v[k], 4);
    be(u);
  }
  return out;
}

// 1 when the display's text cells, in drawing order, spell `word`.
int shows(int type, const char* word)
{
  std::string drawn, want;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == type && d.kind == PANEL_draw_kind::text_cell) drawn += static_cast<char>(d.frame);
  for (const char* c = word; *c; ++c) want += static_cast<char>(TEXT_column(*c));
  return drawn.find(want) != std::string::npos;
}

int stars_drawn()
{
  int n = 0;
  for (const PANEL_draw& d : PANEL_rec.calls)
    n += d.type == kPfd && d.kind == PANEL_draw_kind::text_cell && d.frame == TEXT_column('*');
  return n;
}

void peer_frames(std::ostringstream& o)
{
  // The program's own port, or one of the system's choosing when none is
  // open yet; data input allowed as a user allows it.
  if (NET_local_port() == 0) {
    NET_set_local_port(0);
    NET_re_init();
  }
  prf_net_data_input = 1;
  const int port = NET_local_port();
  HERE_put(o, "port", port);
  int step = 0;
  const int peer = PLAT_udp_open(0, 1 << 16, &step);
  HERE_put(o, "peer", peer);
  if (peer < 0 || port <= 0) return;
  // Both NAV radios tuned to the VOR nearest the start; the sources NAV-1,
  // NAV-2 and none.
  const vec_nav_struct* vor = nullptr;
  double best = 1e30;
  for (const vec_nav_struct& n : vec_nav) {
    const double d = std::hypot(n.lat - flt[0].dob_lat, n.lon - flt[0].dob_lon);
    if (n.type == 3 && d < best) best = d, vor = &n;
  }
  HERE_put(o, "vor_found", vor != nullptr);
  if (vor) nav.Nfreq[0] = nav.Nfreq[1] = vor->frq;
  const float drive[2][8] = {{3, 1, 1000, 2, 4, 0, 1, 4}, {3, 1, -5, 2, 4, 0, 1, 4}};
  auto send = [&](const float* v) {
    const std::string g = set_112(v);
    PLAT_udp_send(peer, g.data(), static_cast<int>(g.size()), PLAT_inet_addr("127.0.0.1"), port);
  };
  // Sent every 25 frames over 12 s of the script's clock: 25 datagrams.
  for (int k = 0; k < 24; ++k) {
    send(drive[0]);
    SIM_frames(25);
  }
  send(drive[0]);
  SIM_frames(2);
  HERE_recorded_frame();
  HERE_put(o, "getting", net.getting_avidyne);
  HERE_put(o, "left_key", nav.avi_lft_hil);
  HERE_put(o, "right_key", nav.avi_rgt_hil);
  HERE_put(o, "src1", nav.avi_src[0]);
  HERE_put(o, "src2", nav.avi_src[1]);
  HERE_put(o, "hil_big", nav.avi_alt_hil);
  HERE_put(o, "stars_big", stars_drawn());
  HERE_put(o, "nav1_block", shows(kPfd, "NAV-1"));
  HERE_put(o, "nav2_block", shows(kPfd, "NAV-2"));
  send(drive[1]);
  SIM_frames(3);
  HERE_recorded_frame();
  HERE_put(o, "hil_neg", nav.avi_alt_hil);
  HERE_put(o, "stars_neg", stars_drawn());
  PLAT_udp_close(peer);
}

TEST_F(IntegratedDisplays, SelectionsSentByALoopbackPeerDriveTheDisplay)
{
  const auto v = run(peer_frames);
  ASSERT_EQ(v.count("peer"), 1u) << "the child did not finish";
  ASSERT_GT(v.at("port"), 0.0) << "the program has no socket";
  ASSERT_GE(v.at("peer"), 0.0);
  ASSERT_EQ(v.count("hil_neg"), 1u) << "the child did not finish";
  ASSERT_EQ(v.at("vor_found"), 1.0) << "no VOR in the region";
  EXPECT_EQ(v.at("getting"), 1.0) << "the set was not taken as driving the display";
  // 12 s of frames: the selections stay while the peer drives them.
  EXPECT_EQ(v.at("left_key"), 3.0);
  EXPECT_EQ(v.at("right_key"), 1.0);
  EXPECT_EQ(v.at("src1"), 2.0);
  EXPECT_EQ(v.at("src2"), 4.0);
  EXPECT_EQ(v.at("nav1_block"), 1.0);
  EXPECT_EQ(v.at("nav2_block"), 1.0);
  // A highlight count of a thousand is held to the five digits.
  EXPECT_EQ(v.at("hil_big"), 5.0);
  EXPECT_EQ(v.at("stars_big"), 5.0);
  EXPECT_EQ(v.at("hil_neg"), 0.0);
  EXPECT_EQ(v.at("stars_neg"), 0.0);
}

}  // namespace
