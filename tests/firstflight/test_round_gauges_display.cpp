// The flight and navigation instruments in the running program: the
// simulator starts in a child of the test with one of the default aircraft
// as the last aircraft, is put in flight by the menu's start over a local
// VOR (or, for the approach to a station, by the same in-flight start at a
// position worked out from the station), and is flown by the yoke and
// throttle keys and clicks on the panel's knobs. The panel's drawing
// recorder reads what each instrument drew while the program's own frames
// run on the fixed clock and seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "EVENT.h"
#include "INITFLT.h"
#include "SCN_AIRPORTS_services.h"
#include "flight_install.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr const char* kAirliner = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";
constexpr const char* kTwin = "Aircraft:General Aviation:Twin Piston:Twin Piston.acf";

constexpr unsigned kFirstVorStart = 3600;  // the menu's start over the region's first VOR
constexpr int kPull = PLAT_VK_NUMPAD0 + 2, kPush = PLAT_VK_NUMPAD0 + 8;
constexpr int kRollLeft = PLAT_VK_NUMPAD0 + 4, kCentre = PLAT_VK_NUMPAD0 + 5;
constexpr int kThrottleUp = PLAT_VK_F1 + 1, kThrottleDown = PLAT_VK_F1;
constexpr double DEG = 3.14159265358979323846 / 180.0;

// The codes flown here.
constexpr int kStbyHorizon = 523, kStbyAltimeter = 525, kGlassHsi = 120, kEngineN1 = 198;
constexpr int kHorizon = 90, kAltimeter = 94, kSlavedHsi = 112;
constexpr int kTwinHsi = 110, kTwinRmi = 154, kNavCom = 223, kAdf = 227, kNavComFlip = 224;

// What one recorded frame drew.
struct drawn {
  bool found = false;
  float x = 0, y = 0, angle = 0, s1 = 0, s2 = 0, t1 = 0, t2 = 0;
};

drawn find_drawn(int slot, PANEL_draw_kind kind, int layer, int frame)
{
  drawn r;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.ins != slot || d.kind != kind || d.layer != layer || (frame >= 0 && d.frame != frame)) continue;
    r = {true, d.x, d.y, d.angle, d.s1, d.s2, d.t1, d.t2};
  }
  return r;
}

drawn overlay(int slot, int layer, int frame) { return find_drawn(slot, PANEL_draw_kind::overlay, layer, frame); }

// Pixels of card travel per degree of pitch of a horizon's tape entry.
double card_scale(int tape)
{
  return (t_top_tape[tape][0] - t_bot_tape[tape][0]) / (v_top_tape[tape][0] - v_bot_tape[tape][0]);
}

// The horizon's card from the instrument's centre (its bezel), in
// instrument pixels.
void put_card(std::ostringstream& o, const std::string& p, int slot)
{
  const drawn card = overlay(slot, 1, 0), bezel = overlay(slot, 4, 0);
  HERE_put(o, (p + "_drawn").c_str(), card.found && bezel.found ? 1 : 0);
  const double s = veh[0].ins_size[slot];
  HERE_put(o, (p + "_dx").c_str(), (card.x - bezel.x) / s);
  HERE_put(o, (p + "_dy").c_str(), (card.y - bezel.y) / s);
}

// Keys held down for the frames between.
void press(int vk, int times)
{
  for (int k = 0; k < times; ++k) HERE_key(vk);
}

// A character of the key table typed: capitals with the shift key held.
void type_char(char c)
{
  const bool shift = c >= 'A' && c <= 'Z';
  const int vk = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  if (shift) PLAT_post_message(PLAT_WM_KEYDOWN, PLAT_VK_SHIFT, 0);
  PLAT_post_message(PLAT_WM_KEYDOWN, static_cast<uintptr_t>(vk), 0);
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_KEYUP, static_cast<uintptr_t>(vk), 0);
  if (shift) PLAT_post_message(PLAT_WM_KEYUP, PLAT_VK_SHIFT, 0);
  SIM_frames(1);
}

// A receiver's frequency set by clicks on its head's concentric knob at
// (kx, ky): the outer ring's upper right steps the megahertz up, the inner
// ring's upper right and lower left the hundredths up and down.
void tune(int slot, float kx, float ky, int* freq, int want)
{
  for (int k = 0; k < 12 && *freq / 100 != want / 100; ++k) HERE_click_in_slot(slot, kx + 10.0f, ky + 2.0f);
  for (int k = 0; k < 60 && *freq % 100 != want % 100; ++k) {
    const bool up = (want % 100 - *freq % 100 + 100) % 100 < 50;
    HERE_click_in_slot(slot, kx + (up ? 3.0f : -3.0f), ky + (up ? 1.0f : -1.0f));
  }
}

// The ADF head's three digit boxes: a click on a box's upper right steps its
// digit up.
void tune_adf(int slot, int* freq, int want)
{
  const float box_x[3] = {-18.0f, 0.0f, 18.0f};
  const int place[3] = {100, 10, 1};
  for (int d = 0; d < 3; ++d)
    for (int k = 0; k < 10 && *freq / place[d] % 10 != want / place[d] % 10; ++k)
      HERE_click_in_slot(slot, box_x[d] + 3.0f, -10.0f + 3.0f);
}

// The region's first VOR, where the menu's start puts the aircraft.
const vec_nav_struct* first_vor()
{
  if (vor_lcl_max < 0) return nullptr;
  const int k = vor_lcl_to_wrl[0];
  return k >= 0 && k < static_cast<int>(vec_nav.size()) ? &vec_nav[k] : nullptr;
}

// The first start over the first VOR, a few seconds to settle.
void start_over_first_vor()
{
  PLAT_post_message(PLAT_WM_COMMAND, kFirstVorStart, 0);
  SIM_frames(40);
}

// At every frame read: the horizon's card stands off the centre by the pitch
// times the scale along the aircraft's vertical, turned with the bank; the
// altimeter's hands turn a turn per 1,000 and 10,000 feet; the heading card
// turns by the heading.
void expect_instruments_follow(const std::map<std::string, double>& v, double P)
{
  for (const char* when : {"level", "pulled", "climbed", "turned"}) {
    const std::string p = when;
    ASSERT_EQ(v.at(p + "_card_drawn"), 1.0) << when << ": no horizon card";
    const double the = v.at(p + "_the"), phi = v.at(p + "_phi") * DEG;
    EXPECT_NEAR(v.at(p + "_card_dx"), the * P * std::sin(phi), 0.6) << when;
    EXPECT_NEAR(v.at(p + "_card_dy"), -the * P * std::cos(phi), 0.6) << when;
    EXPECT_NEAR(v.at(p + "_hand100"), v.at(p + "_ft") * 0.36, 0.5) << when;
    EXPECT_NEAR(v.at(p + "_hand1000"), v.at(p + "_ft") * 0.036, 0.05) << when;
    EXPECT_NEAR(std::remainder(v.at(p + "_hsi_card") + v.at(p + "_psi"), 360.0), 0.0, 0.05) << when;
  }
}

// The screenshots the child took, in order, kept as PNG files and compared
// with their golden images.
void keep_shots(const FlightInstall& in, std::initializer_list<const char*> names)
{
  const std::string dir = std::string(ZN_TEST_SOURCE_DIR) + "/golden/";
  int k = 0;
  for (const char* n : names) {
    shot_image shot;
    ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_" + std::to_string(k++) + ".bmp", &shot)) << n;
    SHOT_write_png(std::string(n) + ".png", shot);
    SHOT_expect_golden(dir + n + ".png", shot, 200);
  }
}

// ---------------------------------------------------------------- airliner

class AirlinerGauges : public PanelHere {
protected:
  AirlinerGauges() : PanelHere(kAirliner) {}
};

// The standby horizon, altimeter and glass HSI and the engine page read at
// one frame, with the aircraft's own figures beside them.
void read_airliner(std::ostringstream& o, const std::string& p)
{
  const int hz = HERE_slot_of(kStbyHorizon), alt = HERE_slot_of(kStbyAltimeter), hsi = HERE_slot_of(kGlassHsi);
  HERE_recorded_frame();
  put_card(o, p + "_card", hz);
  HERE_put(o, (p + "_the").c_str(), flt[0].the_ind[1]);
  HERE_put(o, (p + "_phi").c_str(), flt[0].phi_ind[1]);
  HERE_put(o, (p + "_ft").c_str(), flt[0].h_ind_ft);
  HERE_put(o, (p + "_hand100").c_str(), overlay(alt, 2, 0).angle);
  HERE_put(o, (p + "_hand1000").c_str(), overlay(alt, 2, 1).angle);
  HERE_put(o, (p + "_hsi_card").c_str(), overlay(hsi, 1, -1).angle);
  HERE_put(o, (p + "_psi").c_str(), flt[0].psi_ind_mag[1]);
  // The engine page's N1 dials, one per engine in slot order.
  int e = 0;
  for (int i = 0; i < ACF_INS_SLOTS && e < 4; ++i) {
    if (veh[0].ins_type[i] != kEngineN1) continue;
    const drawn n = overlay(i, 2, -1);
    HERE_put(o, (p + "_n1_dial" + std::to_string(e)).c_str(), n.found ? n.angle : -1000.0);
    HERE_put(o, (p + "_n1_" + std::to_string(e)).c_str(), flt[0].ENGN_N1_[e]);
    ++e;
  }
}

// Over the first VOR: the yoke back for a climb, the throttles back and
// forward, a bank to the left; NAV 1 tuned to the VOR on the head's standby
// side and swapped in, so that the glass HSI labels its source.
void airliner_flight(std::ostringstream& o)
{
  start_over_first_vor();
  const vec_nav_struct* vor = first_vor();
  const int hz = HERE_slot_of(kStbyHorizon), hsi = HERE_slot_of(kGlassHsi), head = HERE_slot_of(kNavComFlip);
  HERE_put(o, "slots", vor && hz >= 0 && HERE_slot_of(kStbyAltimeter) >= 0 && hsi >= 0 && head >= 0 ? 1 : 0);
  if (!vor || hz < 0 || hsi < 0 || head < 0) return;
  HERE_put(o, "P", card_scale(16));  // the standby horizon's tape entry
  HERE_put(o, "mode_ecam", nav.mode_ecam);
  tune(head, 55.0f, -22.0f, &nav.NfreqSTDBY[0], vor->frq);
  HERE_click_in_slot(head, 66.0f, 19.0f);  // the flip-flop
  HERE_put(o, "nav1", nav.Nfreq[0]);
  HERE_put(o, "vor_frq", vor->frq);
  SIM_frames(20);
  read_airliner(o, "level");
  // The glass HSI's VOR label on NAV 1 and its wind arrow.
  HERE_put(o, "nav1_type", nav.nav_type[0]);
  for (const PANEL_draw& d : PANEL_rec.calls) {
    // The source label's cells are 24 texels wide, the bearing labels' 12.
    if (d.ins != hsi || d.kind != PANEL_draw_kind::quad_2d || d.s2 - d.s1 != 24.0f) continue;
    HERE_put(o, "label_t1", d.t1);
    HERE_put(o, "label_dx", (d.x + 0.5 * d.w - overlay(hsi, 3, -1).x) / veh[0].ins_size[hsi]);
    HERE_put(o, "label_dy", (d.y + 0.5 * d.h - overlay(hsi, 3, -1).y) / veh[0].ins_size[hsi]);
  }
  const drawn wind = overlay(hsi, 2, 7);
  const double s = veh[0].ins_size[hsi];
  const drawn card = overlay(hsi, 3, -1);
  HERE_put(o, "wind_drawn", wind.found ? 1 : 0);
  HERE_put(o, "wind_dx", (wind.x - card.x) / s);
  HERE_put(o, "wind_dy", (wind.y - card.y) / s);
  HERE_screenshot();

  press(kPull, 4);
  SIM_frames(60);
  read_airliner(o, "pulled");
  press(kPush, 4);
  SIM_frames(100);
  read_airliner(o, "climbed");
  press(kThrottleDown, 20);
  SIM_frames(120);
  read_airliner(o, "idle");
  press(kThrottleUp, 20);
  SIM_frames(160);
  read_airliner(o, "full");
  press(kRollLeft, 6);
  SIM_frames(40);
  read_airliner(o, "banked");
  SIM_frames(100);
  press(kCentre, 1);
  SIM_frames(40);
  read_airliner(o, "turned");
  HERE_screenshot();
}

TEST_F(AirlinerGauges, StandbyInstrumentsEnginePageAndGlassHsiFollowTheFlight)
{
  const std::map<std::string, double> v = run(airliner_flight, 900);
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_EQ(v.count("turned_psi"), 1u) << "the child did not finish";
  const double P = v.at("P");
  ASSERT_GT(P, 0.0);
  expect_instruments_follow(v, P);
  // The yoke back raised the nose, the card went down by the pitch's
  // change times the scale, and the climb turned the hands.
  EXPECT_GT(v.at("pulled_the"), v.at("level_the") + 3.0);
  EXPECT_NEAR(v.at("pulled_card_dy") - v.at("level_card_dy"), -(v.at("pulled_the") - v.at("level_the")) * P, 1.0);
  EXPECT_GT(v.at("climbed_ft"), v.at("level_ft") + 200.0);
  EXPECT_GT(v.at("climbed_hand100"), v.at("level_hand100") + 72.0);
  // The bank turned the aircraft left and the card with it. The start's
  // gusts move the bank a degree or two: six presses bank it some 4.4 to 6
  // degrees left, with no press it stays within a degree of level.
  EXPECT_LT(v.at("banked_phi"), -3.0);
  const double turn = std::remainder(v.at("turned_psi") - v.at("level_psi"), 360.0);
  EXPECT_LT(turn, -10.0);
  EXPECT_NEAR(std::remainder(v.at("turned_hsi_card") - v.at("level_hsi_card") + turn, 360.0), 0.0, 0.1);

  // The engine page's N1 dials: closed throttles bring them down, full
  // throttles up, each engine's dial on the same law.
  EXPECT_EQ(v.at("mode_ecam"), 0.0) << "the engine page is not the one shown";
  for (const char* p : {"level", "idle", "full"})
    for (int e = 0; e < 4; ++e) {
      const std::string n = std::string(p) + "_n1_dial" + std::to_string(e);
      ASSERT_GT(v.at(n), -1000.0) << n << ": the N1 needle was not drawn";
      EXPECT_NEAR(v.at(n), v.at(std::string(p) + "_n1_dial0"), 0.5) << n;
    }
  EXPECT_LT(v.at("idle_n1_0"), v.at("level_n1_0") - 20.0);
  EXPECT_LT(v.at("idle_n1_dial0"), v.at("level_n1_dial0") - 40.0);
  EXPECT_GT(v.at("full_n1_0"), v.at("idle_n1_0") + 40.0);
  EXPECT_GT(v.at("full_n1_dial0"), v.at("idle_n1_dial0") + 100.0);
  EXPECT_GT(v.at("full_n1_dial0"), v.at("level_n1_dial0") + 20.0);

  // The glass HSI on NAV 1 tuned to the VOR: the VOR label at its place and
  // the wind arrow at its own.
  EXPECT_EQ(v.at("nav1"), v.at("vor_frq"));
  EXPECT_EQ(v.at("nav1_type"), 3.0) << "NAV 1 does not receive the VOR";
  ASSERT_EQ(v.count("label_t1"), 1u) << "no source label drawn";
  EXPECT_EQ(v.at("label_t1"), 60.0) << "the label is not the VOR's";
  EXPECT_NEAR(v.at("label_dx"), -55.0, 1.0);
  EXPECT_NEAR(v.at("label_dy"), -55.0, 1.0);
  EXPECT_EQ(v.at("wind_drawn"), 1.0) << "no wind arrow";
  EXPECT_NEAR(v.at("wind_dx"), 60.0, 1.0);
  EXPECT_NEAR(v.at("wind_dy"), 44.0, 1.0);

  keep_shots(in_, {"airliner_level", "airliner_turned"});
}

// ------------------------------------------------------------ light single

class LightSingleGauges : public PanelHere {
protected:
  LightSingleGauges() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

// The texel row at the middle of one of the altimeter's two pressure tapes
// (the inch tape is the right half of its artwork).
double tape_row(int slot, bool inch)
{
  double row = -1;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.ins == slot && d.kind == PANEL_draw_kind::quad_2d && d.layer == 1 && (d.s1 > 0.0f) == inch)
      row = 0.5 * (d.t1 + d.t2);
  return row;
}

void read_single(std::ostringstream& o, const std::string& p)
{
  const int hz = HERE_slot_of(kHorizon), alt = HERE_slot_of(kAltimeter), hsi = HERE_slot_of(kSlavedHsi);
  HERE_recorded_frame();
  put_card(o, p + "_card", hz);
  HERE_put(o, (p + "_the").c_str(), flt[0].the_ind[0]);
  HERE_put(o, (p + "_phi").c_str(), flt[0].phi_ind[0]);
  HERE_put(o, (p + "_ft").c_str(), flt[0].h_ind_ft);
  HERE_put(o, (p + "_hand100").c_str(), overlay(alt, 2, 0).angle);
  HERE_put(o, (p + "_hand1000").c_str(), overlay(alt, 2, 1).angle);
  HERE_put(o, (p + "_hsi_card").c_str(), overlay(hsi, 1, -1).angle);
  HERE_put(o, (p + "_psi").c_str(), flt[0].psi_ind_mag[1]);
  HERE_put(o, (p + "_baro").c_str(), nav.baro_setting_HG);
  HERE_put(o, (p + "_inch_row").c_str(), tape_row(alt, true));
  HERE_put(o, (p + "_mb_row").c_str(), tape_row(alt, false));
}

// Over the first VOR: two clicks on the altimeter's setting knob, the yoke
// back for a climb, then a bank to the left.
void single_flight(std::ostringstream& o)
{
  start_over_first_vor();
  const int hz = HERE_slot_of(kHorizon), alt = HERE_slot_of(kAltimeter), hsi = HERE_slot_of(kSlavedHsi);
  HERE_put(o, "slots", hz >= 0 && alt >= 0 && hsi >= 0 ? 1 : 0);
  if (hz < 0 || alt < 0 || hsi < 0) return;
  HERE_put(o, "P", card_scale(8));  // the vacuum horizon's tape entry
  read_single(o, "level");
  HERE_click_in_slot(alt, -50.0f + 4.0f, -55.0f + 4.0f);
  read_single(o, "baro1");
  HERE_click_in_slot(alt, -50.0f + 4.0f, -55.0f + 4.0f);
  read_single(o, "baro2");
  HERE_screenshot();
  // The air start hands the single over trimmed in pitch and roll: the
  // climb and the bank are all the yoke's.
  press(kPull, 5);
  SIM_frames(75);
  read_single(o, "pulled");
  press(kPush, 5);
  SIM_frames(100);
  read_single(o, "climbed");
  // The pull-up leaves the single banked some 15 to 20 degrees right (the
  // propeller's yaw in the slow climb): the pilot rolls well left, 40% of
  // the travel for 100 frames, to turn left.
  press(kRollLeft, 8);
  SIM_frames(100);
  press(kCentre, 1);
  SIM_frames(60);
  read_single(o, "turned");
  HERE_screenshot();
}

TEST_F(LightSingleGauges, HorizonAltimeterAndHsiFollowTheFlightAndTheKnobSetsTheAltimeter)
{
  const std::map<std::string, double> v = run(single_flight, 900);
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_EQ(v.count("turned_psi"), 1u) << "the child did not finish";
  const double P = v.at("P");
  ASSERT_GT(P, 0.0);
  expect_instruments_follow(v, P);
  EXPECT_GT(v.at("pulled_the"), v.at("baro2_the") + 3.0);
  EXPECT_NEAR(v.at("pulled_card_dy") - v.at("baro2_card_dy"), -(v.at("pulled_the") - v.at("baro2_the")) * P, 3.0);
  EXPECT_GT(v.at("climbed_ft"), v.at("level_ft") + 200.0);
  EXPECT_GT(v.at("climbed_hand100"), v.at("level_hand100") + 72.0);
  const double turn = std::remainder(v.at("turned_psi") - v.at("climbed_psi"), 360.0);
  EXPECT_LT(turn, -10.0);
  EXPECT_NEAR(std::remainder(v.at("turned_hsi_card") - v.at("climbed_hsi_card") + turn, 360.0), 0.0, 0.1);

  // Each press on the setting knob's upper right raises the setting half a
  // hundredth; both pressure tapes move with it, the inch tape by the
  // same rows for each press.
  EXPECT_NEAR(v.at("baro1_baro") - v.at("level_baro"), 0.005, 1e-4);
  EXPECT_NEAR(v.at("baro2_baro") - v.at("level_baro"), 0.010, 1e-4);
  const double row1 = v.at("baro1_inch_row") - v.at("level_inch_row");
  EXPECT_GT(row1, 0.1) << "the inch window did not move";
  EXPECT_NEAR(v.at("baro2_inch_row") - v.at("level_inch_row"), 2.0 * row1, 0.05);
  EXPECT_GT(v.at("baro2_mb_row") - v.at("level_mb_row"), 0.1) << "the millibar window did not move";
  EXPECT_EQ(v.at("turned_baro"), v.at("baro2_baro")) << "the setting moved without a press";

  keep_shots(in_, {"light_single_baro_set", "light_single_turned"});
}

// --------------------------------------------------------------------- twin

class TwinNavigation : public PanelHere {
protected:
  TwinNavigation() : PanelHere(kTwin) {}
};

// The region's NDB nearest to a station.
const vec_nav_struct* ndb_near(const vec_nav_struct& s)
{
  const vec_nav_struct* best = nullptr;
  double d_best = 1e9;
  for (int k = 0; k <= ndb_lcl_max && k < LCL_APT_MAX; ++k) {
    const int w = ndb_lcl_to_wrl[k];
    if (w < 0 || w >= static_cast<int>(vec_nav.size())) continue;
    const vec_nav_struct& n = vec_nav[w];
    const double d = std::hypot(n.lat - s.lat, (n.lon - s.lon) * std::cos(s.lat * DEG));
    if (d < d_best) d_best = d, best = &n;
  }
  return best;
}

// The classic HSI's deviation bar from the card's centre, at right angles to
// the course pointer, instrument pixels (right positive).
double bar_offset(int slot)
{
  const drawn card = overlay(slot, 1, 0), bar = overlay(slot, 2, 2);
  if (!card.found || !bar.found) return -1000.0;
  const double a = bar.angle * DEG;
  return ((bar.x - card.x) * std::cos(a) - (bar.y - card.y) * std::sin(a)) / veh[0].ins_size[slot];
}

// The in-flight start at (x, z) of the region's axes, heading psi there,
// 1,000 m above the station's elevation h at one and a half times the
// reference speed, as the menu's start over a navaid makes it; the wings
// leveller and altitude hold then keep it straight and level.
void start_in_flight_at(double x, double z, float h, double psi, double y)
{
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
  stg.cus_lat = static_cast<float>(lat);
  stg.cus_lon = static_cast<float>(lon);
  stg.cus_alt = h + 1000.0f;
  stg.cus_psi = static_cast<float>(psi);
  stg.cus_v = 1.5f * veh[0].V_ref_ms;
  init_flt_0(START_GIVEN, 0);
  SIM_frames(2);
  type_char(mnw.key[KEY_WLV]);
  type_char(mnw.key[KEY_ALT]);
  SIM_frames(60);  // the receivers' filters settle
}

// NAV 1 tuned to the first VOR and ADF 1 to the region's NDB nearest it by
// clicks on their heads, the course turned up by clicks on the HSI's knob;
// then the in-flight start puts the twin 2 nm before the station on the
// course line and 0.45 nm to its right, heading 20 degrees toward the line.
// Each fifth frame is recorded until the station lies 1 km behind, each
// frame near the station's abeam line. Last, a
// start 5 nm from the NDB for the RMI.
void twin_approach(std::ostringstream& o)
{
  SIM_draw_every_frame = true;  // the needles swing towards their bearings as each frame is drawn
  start_over_first_vor();
  const vec_nav_struct* vor = first_vor();
  const vec_nav_struct* ndb = vor ? ndb_near(*vor) : nullptr;
  const int hsi = HERE_slot_of(kTwinHsi), rmi = HERE_slot_of(kTwinRmi), head = HERE_slot_of(kNavCom),
            adf = HERE_slot_of(kAdf);
  HERE_put(o, "slots", vor && ndb && hsi >= 0 && rmi >= 0 && head >= 0 && adf >= 0 ? 1 : 0);
  if (!vor || !ndb || hsi < 0 || rmi < 0 || head < 0 || adf < 0) return;
  HERE_put(o, "key_wlv", mnw.key[KEY_WLV]);
  HERE_put(o, "key_alt", mnw.key[KEY_ALT]);
  tune(head, 49.0f, -14.0f, &nav.Nfreq[0], vor->frq);
  tune_adf(adf, &nav.Nfreq[2], ndb->frq);
  HERE_put(o, "nav1", nav.Nfreq[0]);
  HERE_put(o, "vor_frq", vor->frq);
  HERE_put(o, "adf1", nav.Nfreq[2]);
  HERE_put(o, "ndb_frq", ndb->frq);
  HERE_put(o, "obs_before", nav.OBS_mag[0]);
  for (int k = 0; k < 5; ++k) HERE_click_in_slot(hsi, -55.0f + 4.0f, -59.0f + 4.0f);
  HERE_put(o, "obs_after", nav.OBS_mag[0]);
  SIM_frames(10);
  HERE_put(o, "nav1_type", nav.nav_type[0]);

  // The course line through the station in the region's axes (x east, z
  // south), and the start beside it.
  const double th = (nav.sel_crs_mag[0] - env.mag_var) * DEG;
  const double ux = std::sin(th), uz = -std::cos(th), nx = std::cos(th), nz = std::sin(th);
  double sx, sy, sz;
  xdob_xyz_with_latlonel(&sx, &sy, &sz, vor->lat, vor->lon, vor->h);
  const double nm = 1852.0;
  start_in_flight_at(sx - 2.0 * nm * ux + 0.45 * nm * nx, sz - 2.0 * nm * uz + 0.45 * nm * nz, vor->h, th / DEG - 20.0,
                     sy);
  HERE_put(o, "otto_hdng", nav.mode_hdng);
  HERE_put(o, "otto_alt", nav.mode_alt_);

  double bar_first = 0, cross_lateral = 1e9, from_along = 1e9, prev_cross = 0, prev_along = 0, prev_bar = 0;
  int to_first = -1, samples = 0;
  for (int k = 0; k < 400; ++k) {
    HERE_recorded_frame();
    const double dx = flt[0].dob_x - sx, dz = flt[0].dob_z - sz;
    const double along = dx * ux + dz * uz, cross = dx * nx + dz * nz, bar = bar_offset(hsi);
    const bool to = overlay(hsi, 2, 3).found, from = overlay(hsi, 2, 4).found;
    if (k % 20 == 0) {
      const std::string t = "trace" + std::to_string(k / 20) + "_";
      HERE_put(o, (t + "along").c_str(), along);
      HERE_put(o, (t + "cross").c_str(), cross);
      HERE_put(o, (t + "bar").c_str(), bar);
      HERE_put(o, (t + "psi").c_str(), flt[0].psi);
      HERE_put(o, (t + "ft").c_str(), flt[0].h_ind_ft);
    }
    if (k == 0) {
      bar_first = bar;
      to_first = to && !from ? 1 : 0;
    }
    if (k > 0 && cross_lateral > 1e8 && (bar > 0) != (prev_bar > 0)) {
      // Where the bar passed the centre, between the two samples.
      const double f = prev_bar / (prev_bar - bar);
      cross_lateral = prev_cross + f * (cross - prev_cross);
      HERE_put(o, "cross_along", prev_along + f * (along - prev_along));
      HERE_screenshot();
    }
    if (from && from_along > 1e8) {
      from_along = along;
      HERE_put(o, "from_prev_along", prev_along);
      HERE_put(o, "from_to_also", to ? 1 : 0);
    }
    prev_bar = bar, prev_cross = cross, prev_along = along;
    ++samples;
    if (along > 1000.0) break;
    // Every frame within 100 m of the abeam line, so that the flag's change
    // is placed to the frame it came in; every fourth elsewhere. At four
    // frames' spacing (some 19 m) the sample before the flag's could lie a
    // few metres past the line, the flag turning within the frame after.
    SIM_frames(std::fabs(along) < 100.0 ? 1 : 4);
  }
  HERE_put(o, "samples", samples);
  HERE_put(o, "bar_first", bar_first);
  HERE_put(o, "bar_last", prev_bar);
  HERE_put(o, "to_first", to_first);
  HERE_put(o, "cross_lateral", cross_lateral);
  HERE_put(o, "from_along", from_along);
  HERE_put(o, "last_along", prev_along);
  HERE_put(o, "last_cross", prev_cross);

  // 5 nm south-west of the NDB heading north: the beacon ahead and right.
  double bx, by, bz;
  xdob_xyz_with_latlonel(&bx, &by, &bz, ndb->lat, ndb->lon, ndb->h);
  start_in_flight_at(bx - 3.5 * nm, bz + 3.5 * nm, ndb->h, 0.0, by);
  SIM_frames(60);
  HERE_recorded_frame();
  // The start may have moved the region, and its axes with it.
  xdob_xyz_with_latlonel(&bx, &by, &bz, ndb->lat, ndb->lon, ndb->h);
  HERE_put(o, "adf1_type", nav.nav_type[2]);
  HERE_put(o, "rmi_left_adf", nav.RMI_L_adf);
  HERE_put(o, "rmi_needle", overlay(rmi, 2, 0).angle);
  HERE_put(o, "rmi_expected", std::atan2(bx - flt[0].dob_x, -(bz - flt[0].dob_z)) / DEG - flt[0].psi);
  HERE_screenshot();
}

TEST_F(TwinNavigation, HsiFollowsTheRadialAndStationPassageAndTheRmiPointsAtTheNdb)
{
  const std::map<std::string, double> v = run(twin_approach, 900);
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_EQ(v.count("rmi_needle"), 1u) << "the child did not finish";
  // The clicks tuned both receivers and turned the course a degree each.
  EXPECT_EQ(v.at("nav1"), v.at("vor_frq"));
  EXPECT_EQ(v.at("adf1"), v.at("ndb_frq"));
  EXPECT_EQ(v.at("obs_after"), v.at("obs_before") + 5.0);
  EXPECT_EQ(v.at("nav1_type"), 3.0) << "NAV 1 does not receive the VOR";

  // Right of the course line the bar stands full scale to the left; it
  // passes the centre where the aircraft crosses the radial (within the
  // second the needle's damping takes, some 25 m of the 20-degree cut) and
  // goes full scale to the right beyond it.
  EXPECT_LT(v.at("bar_first"), -30.0);
  EXPECT_GT(v.at("bar_last"), 30.0);
  ASSERT_LT(v.at("cross_lateral"), 1e8) << "the bar never passed the centre";
  EXPECT_NEAR(v.at("cross_lateral"), 0.0, 60.0) << "the bar centred away from the radial";
  EXPECT_LT(v.at("cross_along"), -500.0);
  // TO before the station; FROM, and TO no more, from the sample that first
  // lies past the station's abeam line.
  EXPECT_EQ(v.at("to_first"), 1.0);
  ASSERT_LT(v.at("from_along"), 1e8) << "FROM never shown";
  EXPECT_LE(v.at("from_prev_along"), 0.0) << "FROM shown before the station";
  EXPECT_GE(v.at("from_along"), 0.0) << "FROM shown before the station";
  EXPECT_LT(v.at("from_along"), 60.0) << "FROM late past the station";
  EXPECT_EQ(v.at("from_to_also"), 0.0);

  // ADF 1 on the NDB, and the RMI's first needle (ADF 1 on the left button)
  // pointing at it relative to the nose.
  EXPECT_EQ(v.at("adf1_type"), 2.0) << "ADF 1 does not receive the NDB";
  EXPECT_EQ(v.at("rmi_left_adf"), 1.0);
  EXPECT_NEAR(std::remainder(v.at("rmi_needle") - v.at("rmi_expected"), 360.0), 0.0, 3.0);

  keep_shots(in_, {"twin_hsi_radial_crossed", "twin_rmi_on_ndb"});
}

}  // namespace
