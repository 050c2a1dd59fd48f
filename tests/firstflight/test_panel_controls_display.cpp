// The panel's controls and gauges in the running program: the simulator
// starts in a child of the test with one of the default aircraft, the mouse
// and the keys are posted as the window would post them (clicks, held
// buttons and drags on the panel, the menu's commands), the program's own
// frames run on the fixed clock and seed, and the drawing recorder reads
// what each instrument drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "EVENT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "flight_install.h"
#include "p_dispatch.h"
#include "p_flightgauges.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

const char* const kAirliner = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";
const char* const kGlider = "Aircraft:Gliders:Two-Seat Glider:Two-Seat Glider.acf";

constexpr int kThrottle = 47, kFlapHandle = 62, kTach = 294, kFuelTwin = 349, kClock = 340;
constexpr int kHdgButton = 245, kHdgKnob = 283;
constexpr int kThrottleLinear = 48, kNavComFlipFlop = 224, kXpndrKnob = 240, kAnnTest = 368, kRadalt = 334;
constexpr int kVario = 337, kVarioDecreasing = 397;
constexpr int kApproach3nm = 186000;  // the menus' VFR approach band: 3 nm out on the glide path
constexpr double kPi = 3.14159265358979323846;

// ---- the mouse on the panel ---------------------------------------------------

// The window's pixel of (x, y) in slot i's own frame, worked back from the
// panel's origin and scroll as the panel pass places the slot.
std::pair<int, int> pixel_in_slot(int i, float x, float y)
{
  const veh_struct& v = veh[0];
  const float dx = mnw.win_x + v.ins_x[i] + x * v.ins_size[i];
  const float dy = mnw.win_y + v.ins_y[i] - mnw.look_up + y * v.ins_size[i];
  const int X = static_cast<int>((dx + mnw.win_x + mnw.x_off) * mnw.xy_scale + 0.5f);
  const int Y = static_cast<int>(mnw.y_res_now - (dy + mnw.win_y) * mnw.xy_scale + 0.5f);
  return {X, Y};
}

void mouse_to(int i, float x, float y)
{
  const auto [X, Y] = pixel_in_slot(i, x, y);
  PLAT_post_message(PLAT_WM_MOUSEMOVE, 0, PLAT_make_lparam(X, Y));
  SIM_frames(1);
}

// The button held at (x, y) of slot i for n frames, then let go.
void hold_in_slot(int i, float x, float y, int n)
{
  mouse_to(i, x, y);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(n);
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(2);
}

// A drag in slot i from (x, y0) to (x, y1) in `steps` moves, a frame each.
void drag_in_slot(int i, float x, float y0, float y1, int steps)
{
  mouse_to(i, x, y0);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(1);
  for (int k = 1; k <= steps; ++k) {
    const auto [X, Y] = pixel_in_slot(i, x, y0 + (y1 - y0) * k / steps);
    PLAT_post_message(PLAT_WM_MOUSEMOVE, 0, PLAT_make_lparam(X, Y));
    SIM_frames(1);
  }
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(2);
}

// The menus' approach start 3 nm out on the glide path to the runway the
// flight started on (the start airport's first runway, its first end).
void approach_start()
{
  int lcl = -1;
  for (int k = 0; k <= apt_lcl_max && k < LCL_APT_MAX; ++k)
    if (apt_lcl_to_wrl[k] == msc.loc_apt_wrl) lcl = k;
  if (lcl < 0) return;
  PLAT_post_message(PLAT_WM_COMMAND, static_cast<uintptr_t>(kApproach3nm + 300 * lcl + 2 * msc.lcl_rwy_ram + msc.backwards),
                    0);
  SIM_frames(2);
}

double rpm(int en) { return flt[0].ENGN_tacrad[en] * 60.0 / (2.0 * kPi); }

// Every layer-2 needle angle the last recorded frame drew for the code, in
// drawing order.
std::vector<float> needles_of(int code)
{
  std::vector<float> a;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == code && d.kind == PANEL_draw_kind::overlay && d.layer == 2) a.push_back(d.angle);
  return a;
}

// The frame of the first layer-1 overlay the last recorded frame drew for
// slot i, -1 when none.
int frame_drawn(int i)
{
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.ins == i && d.kind == PANEL_draw_kind::overlay && d.layer == 1) return d.frame;
  return -1;
}

// The number cells the last recorded frame drew for slot i, as text: digits,
// '.' for the point, '_' the cursor, ' ' a blank cell.
std::string cells_text(int i)
{
  std::string s;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.ins != i || d.kind != PANEL_draw_kind::number_cell) continue;
    const int c = d.frame;
    s += c >= 0 && c <= 9 ? static_cast<char>('0' + c) : c == 10 ? '.' : c == 11 ? '_' : c == 14 ? ' ' : '?';
  }
  return s;
}

// A frequency in hundredths of a megahertz as its read-out shows it.
std::string freq_text(int f)
{
  char t[16];
  std::snprintf(t, sizeof t, "%d.%02d", f / 100, f % 100);
  return t;
}

// ---- which handler each slot reached --------------------------------------------

// In the child: every family's entry wrapped so that the pass's calls are
// noted by slot; the wrapped entry still runs.
std::array<PANEL_handler_fn, H_COUNT> wrapped;
std::array<std::set<int>, ACF_INS_SLOTS> reached;

template <size_t H>
void note_call(const PANEL_args& a)
{
  if (ins_index >= 0 && ins_index < ACF_INS_SLOTS) reached[ins_index].insert(static_cast<int>(H));
  wrapped[H](a);
}

template <size_t... H>
void wrap_handlers(std::index_sequence<H...>)
{
  wrapped = PANEL_handlers;
  ((PANEL_handlers[H] = note_call<H>), ...);
}

void note_handlers() { wrap_handlers(std::make_index_sequence<H_COUNT>{}); }

// Families with no handler yet: the glass displays and the navigation
// computers, whose entries are empty.
bool is_empty_family(int h)
{
  switch (h) {
  case H_EFIS_ELEMENT: case H_EFIS_MAP: case H_ORB_PRIM: case H_ORB_HORZ: case H_ORB_VERT: case H_HITS:
  case H_EFIS_MODE: case H_ECAM_DISPLAY: case H_ECAM_MODE: case H_AVIDYNE_PFD: case H_AVIDYNE_MFD: case H_GPS:
  case H_FMS:
    return true;
  default: return false;
  }
}

// Hands back, per slot type of the panel: "route_T" the family the type
// goes to, "missed_T" 1 when a slot of it was never called by the pass,
// "empty_T" 1 when its family has no handler yet.
void report_reached(std::ostringstream& o)
{
  // An aircraft with legacy panel sheets draws through the legacy loop,
  // whose own tests follow its slots.
  if (veh[0].old_cus_layers) {
    HERE_put(o, "legacy", 1);
    return;
  }
  int slots = 0, missed = 0;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int t = veh[0].ins_type[i];
    if (t < 0) continue;
    ++slots;
    const int h = PANEL_route_of(t).handler;
    const std::string n = std::to_string(t);
    HERE_put(o, ("route_" + n).c_str(), h);
    if (h != H_NONE && !reached[i].count(h)) {
      ++missed;
      HERE_put(o, ("missed_" + n).c_str(), 1);
    }
    if (is_empty_family(h)) HERE_put(o, ("empty_" + n).c_str(), 1);
  }
  HERE_put(o, "slots", slots);
  HERE_put(o, "missed", missed);
}

// Three seconds of the start with the recorder on, the recording cleared
// each second: the pass calls every slot each frame it draws.
void fly_recorded_seconds()
{
  for (int k = 0; k < 3; ++k) {
    PANEL_rec_start(1);
    SIM_frames(20);
  }
}

// The parent's check of report_reached: every slot was served by its
// family's entry, and the families still empty are the glass displays and
// navigation computers only (printed for the report).
void expect_every_slot_reached(const std::map<std::string, double>& v, const char* aircraft)
{
  ASSERT_EQ(v.count("missed"), 1u) << aircraft << ": the child did not finish";
  EXPECT_GT(v.at("slots"), 5.0) << aircraft;
  EXPECT_EQ(v.at("missed"), 0.0) << aircraft;
  for (const auto& [name, value] : v) {
    if (name.rfind("missed_", 0) == 0) ADD_FAILURE() << aircraft << ": type " << name.substr(7) << " never reached";
    if (name.rfind("empty_", 0) == 0) {
      const int t = std::stoi(name.substr(6));
      const int h = static_cast<int>(v.at("route_" + name.substr(6)));
      std::printf("%s: type %d goes to %s, which has no handler yet\n", aircraft, t,
                  PANEL_handler_name(static_cast<PANEL_handler>(h)));
      EXPECT_TRUE(h != H_NONE) << t;
    }
    if (name.rfind("route_", 0) == 0 && value == static_cast<double>(H_NONE))
      std::printf("%s: type %s draws nothing of its own\n", aircraft, name.substr(6).c_str());
  }
}

// ---- the light single ---------------------------------------------------------

class LightSingleControls : public PanelHere {
protected:
  LightSingleControls() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

// On the runway: the fuel gauge and the clock read, the throttle dragged up
// by the mouse, the flap handle dragged to its second detent; then the
// menus' approach start, the heading hold engaged on the panel and its bug
// turned by the knob; every slot's handler noted all along.
void light_single_controls(std::ostringstream& o)
{
  const int thr = HERE_slot_of(kThrottle), flap = HERE_slot_of(kFlapHandle), fuel = HERE_slot_of(kFuelTwin);
  const int clk = HERE_slot_of(kClock), hdg = HERE_slot_of(kHdgButton), knob = HERE_slot_of(kHdgKnob);
  HERE_put(o, "slots", thr >= 0 && flap >= 0 && fuel >= 0 && clk >= 0 && hdg >= 0 && knob >= 0 ? 1 : 0);
  if (thr < 0 || flap < 0 || fuel < 0 || clk < 0 || hdg < 0 || knob < 0) return;

  // The gauges as the flight starts.
  HERE_recorded_frame();
  const std::vector<float> f0 = needles_of(kFuelTwin), c0 = needles_of(kClock);
  HERE_put(o, "fuel_needles", static_cast<double>(f0.size()));
  HERE_put(o, "clock_hands", static_cast<double>(c0.size()));
  if (f0.size() != 2 || c0.size() != 3) return;
  const veh_struct& v = veh[0];
  HERE_put(o, "tanks", v.num_tanks);
  for (int t = 0; t < 2; ++t) {
    const std::string n = std::to_string(t);
    HERE_put(o, ("fuel_cap_" + n).c_str(), v.m_fuel_tot * v.tank_rat[t]);
    HERE_put(o, ("fuel_kg_" + n).c_str(), flt[0].m_fuel[t]);
    HERE_put(o, ("fuel_needle_" + n).c_str(), f0[t]);
  }
  HERE_put(o, "zulu", mnw.zulu_time);
  HERE_put(o, "lon", flt[0].dob_lon);
  HERE_put(o, "sys_offset", mnw.sys_offset_hours);
  HERE_put(o, "hour_hand", c0[0]);
  HERE_put(o, "minute_hand", c0[1]);
  HERE_put(o, "second_hand", c0[2]);

  // The throttle from closed to open, dragged along its travel.
  const float t_lo = cus_dat_1[kThrottle], t_hi = cus_dat_2[kThrottle];
  HERE_put(o, "thro_before", flt[0].CONT_thro_ref[0]);
  HERE_put(o, "rpm_before", rpm(0));
  drag_in_slot(thr, 0.0f, t_lo + 0.05f * (t_hi - t_lo), t_hi, 8);
  HERE_put(o, "thro_dragged", flt[0].CONT_thro_ref[0]);
  HERE_put(o, "rpm_at_release", rpm(0));
  SIM_frames(20);
  HERE_put(o, "rpm_1s", rpm(0));
  SIM_frames(40);
  HERE_put(o, "rpm_3s", rpm(0));
  HERE_recorded_frame();
  HERE_put(o, "tach_open", HERE_needle_angle(kTach));
  HERE_screenshot();

  // The flap handle: up at the top of its travel, full at the bottom; the
  // drag ends at the second detent below the up position.
  const int last = std::min(v.flap_detents, ACF_FLAP_SETTINGS - 1);
  HERE_put(o, "flap_detents", last);
  const float lo = v.flap_dn[0], hi = v.flap_dn[last];
  const float want = last >= 2 && hi != lo ? (v.flap_dn[2] - lo) / (hi - lo) : 0.5f;
  HERE_put(o, "flap_want", want);
  const float f_up = cus_dat_2[kFlapHandle], f_full = cus_dat_1[kFlapHandle];
  HERE_put(o, "flap_rat_before", flt[0].flap_rat);
  drag_in_slot(flap, 0.0f, f_up, f_up + want * (f_full - f_up) + 0.02f * (f_full - f_up), 6);
  HERE_put(o, "flap_rqst", flt[0].flap_rqst);
  HERE_put(o, "flap_rat_release", flt[0].flap_rat);
  SIM_frames(20);
  HERE_put(o, "flap_rat_1s", flt[0].flap_rat);
  SIM_frames(200);
  HERE_put(o, "flap_rat_11s", flt[0].flap_rat);

  // Ten more seconds at full throttle on the brake: the fuel burns.
  SIM_frames(200);
  HERE_recorded_frame();
  const std::vector<float> f1 = needles_of(kFuelTwin), c1 = needles_of(kClock);
  for (int t = 0; t < 2 && f1.size() == 2; ++t) {
    const std::string n = std::to_string(t);
    HERE_put(o, ("fuel_kg_later_" + n).c_str(), flt[0].m_fuel[t]);
    HERE_put(o, ("fuel_needle_later_" + n).c_str(), f1[t]);
  }
  if (c1.size() == 3) HERE_put(o, "second_hand_later", c1[2]);
  HERE_put(o, "zulu_later", mnw.zulu_time);

  // In the air 3 nm out: the heading hold engaged by its button, its bug
  // turned 30 degrees right by the knob held on its right half for a second.
  approach_start();
  SIM_frames(20);
  HERE_put(o, "agl_ft", flt[0].y_agl_mtr * con.mtrstoft);
  HERE_put(o, "mode_hdng_before", nav.mode_hdng);
  HERE_click_in_slot(hdg, 0.0f, 0.0f);
  HERE_put(o, "mode_hdng", nav.mode_hdng);
  HERE_recorded_frame();
  HERE_put(o, "hdg_frame", frame_drawn(hdg));
  // The heading the hold flies by: the heading indicator's.
  const auto heading = [] { return flt[0].psi_ind_mag[nav.otto_dg_vac_ele & 1]; };
  HERE_put(o, "psi_engaged", heading());
  HERE_put(o, "bug_engaged", nav.hdg_hold_mag);
  hold_in_slot(knob, 8.0f, 0.0f, 20);
  HERE_put(o, "bug_turned", nav.hdg_hold_mag);
  for (int t = 1; t <= 70; ++t) {  // seventy seconds, a sample a second
    SIM_frames(20);
    HERE_put(o, ("psi_t" + std::to_string(t)).c_str(), heading());
  }
  HERE_put(o, "bug_45s", nav.hdg_hold_mag);
  HERE_put(o, "mode_hdng_45s", nav.mode_hdng);
  HERE_recorded_frame();
  HERE_put(o, "hdg_frame_later", frame_drawn(hdg));
  HERE_screenshot();
}

double heading_diff(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

TEST_F(LightSingleControls, LeversFuelClockAndHeadingHoldWorkFromThePanel)
{
  const std::map<std::string, double> v = run(light_single_controls, 1500);
  ASSERT_EQ(v.count("hdg_frame_later"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);

  // The fuel gauge's two needles show tanks 0 and 1 as loaded: empty at
  // +-135 degrees, full at +-45.
  for (int t = 0; t < 2; ++t) {
    const std::string n = std::to_string(t);
    const double cap = v.at("fuel_cap_" + n), kg = v.at("fuel_kg_" + n), later = v.at("fuel_kg_later_" + n);
    ASSERT_GT(cap, 0.0);
    EXPECT_GT(kg, 0.05 * cap) << "tank " << t << " starts nearly empty";
    const double side = t == 0 ? 1.0 : -1.0;
    EXPECT_NEAR(v.at("fuel_needle_" + n), side * (135.0 - 90.0 * kg / cap), 0.5) << "tank " << t;
    EXPECT_LT(later, kg) << "no fuel burnt from tank " << t;
    EXPECT_NEAR(v.at("fuel_needle_later_" + n), side * (135.0 - 90.0 * later / cap), 0.5) << "tank " << t;
    EXPECT_GT(side * (v.at("fuel_needle_later_" + n) - v.at("fuel_needle_" + n)), 0.0)
        << "tank " << t << ": the needle did not turn toward empty";
  }

  // The clock: local time at the start airport, the zone of its longitude
  // (an hour a 15 degrees) from universal time.
  const double zone = std::round(v.at("lon") / 15.0);
  EXPECT_EQ(zone, -8.0) << "the start airport is not where the default region puts it";
  const double local = std::fmod(v.at("zulu") + (zone - v.at("sys_offset")) * 3600.0 + 86400.0, 86400.0);
  EXPECT_NEAR(std::fmod(v.at("hour_hand"), 360.0), std::fmod(local / 3600.0 * 30.0, 360.0), 0.1);
  EXPECT_NEAR(v.at("minute_hand"), std::fmod(local / 60.0, 60.0) * 6.0, 0.5);
  EXPECT_NEAR(v.at("second_hand"), std::fmod(local, 60.0) * 6.0, 1.0);
  const double dt = v.at("zulu_later") - v.at("zulu");
  EXPECT_GT(dt, 10.0);
  EXPECT_NEAR(std::fmod(v.at("second_hand_later") - v.at("second_hand") + 720.0, 360.0),
              std::fmod(dt * 6.0 + 720.0, 360.0), 1.0)
      << "the second hand does not keep the simulated time";

  // The throttle dragged open: the handle follows the mouse, the engine
  // spools up over the next steps and the tachometer shows it.
  EXPECT_LT(v.at("thro_before"), 0.2);
  EXPECT_GT(v.at("thro_dragged"), 0.9) << "the drag did not open the throttle";
  EXPECT_GT(v.at("rpm_1s"), v.at("rpm_before") + 100.0);
  EXPECT_GT(v.at("rpm_3s"), v.at("rpm_1s") + 500.0) << "the engine does not spool up";

  // The flap handle on its second detent; the flaps follow over the steps.
  ASSERT_GE(v.at("flap_detents"), 2.0);
  EXPECT_FLOAT_EQ(v.at("flap_rqst"), v.at("flap_want"));
  EXPECT_EQ(v.at("flap_rat_before"), 0.0);
  EXPECT_GT(v.at("flap_rat_1s"), v.at("flap_rat_release"));
  EXPECT_NEAR(v.at("flap_rat_11s"), v.at("flap_want"), 0.01);

  // The heading hold: engaged from its button, which lights; the aircraft
  // turns onto the bug and stays there.
  EXPECT_GT(v.at("agl_ft"), 300.0) << "the approach start is not in the air";
  EXPECT_NE(v.at("mode_hdng_before"), 11.0);
  EXPECT_EQ(v.at("mode_hdng"), 11.0);
  EXPECT_EQ(v.at("hdg_frame"), 1.0) << "the button is not lit";
  const double turned = std::remainder(v.at("bug_turned") - v.at("bug_engaged"), 360.0);
  EXPECT_GT(turned, 20.0) << "the knob did not turn the bug";
  EXPECT_EQ(v.at("bug_45s"), v.at("bug_turned"));
  EXPECT_GT(heading_diff(v.at("psi_engaged"), v.at("bug_turned")), 10.0) << "no turn asked for";
  // From twenty seconds on the heading stays by the bug (the gusts of the
  // start's weather move it a few degrees either way) and averages on it.
  // The approach start climbs in trim at three-quarter throttle, slow with
  // the flaps this test set, so the hold's turn onto the bug swings once
  // past it and settles in about sixteen seconds.
  double mean = 0.0;
  for (int t = 20; t <= 70; ++t) {
    const double psi = v.at("psi_t" + std::to_string(t));
    EXPECT_LT(heading_diff(psi, v.at("bug_turned")), 8.0) << "at " << t << " s";
    mean += std::remainder(psi - v.at("bug_turned"), 360.0) / 51.0;
  }
  EXPECT_LT(std::fabs(mean), 2.0) << "the heading does not settle on the bug";
  EXPECT_EQ(v.at("mode_hdng_45s"), 11.0);
  EXPECT_EQ(v.at("hdg_frame_later"), 1.0);

  shot_image open, turning;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &open)) << "no screenshot";
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_1.bmp", &turning)) << "no second screenshot";
  SHOT_write_png("light_single_throttle_open.png", open);
  SHOT_write_png("light_single_heading_hold.png", turning);
  const std::string dir = std::string(ZN_TEST_SOURCE_DIR) + "/golden/";
  SHOT_expect_golden(dir + "light_single_throttle_open.png", open, 200);
  SHOT_expect_golden(dir + "light_single_heading_hold.png", turning, 200);
}

// ---- the airliner ---------------------------------------------------------------

class AirlinerControls : public PanelHere {
protected:
  AirlinerControls() : PanelHere(kAirliner) {}
};

// A VOR of the loaded region for NAV 1, from the install's navaid file: well
// inside its range of the aircraft, no other aid on its frequency within
// reach, and the fewest knob clicks from the standby frequency. 0 when none.
int vor_in_reach(int from)
{
  struct aid {
    int type, freq;
    double lat, lon, range;
  };
  std::vector<aid> aids;
  std::ifstream in("Resources/Earth nav data/nav.dat");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream r(line);
    aid a{};
    double el;
    if (r >> a.type >> a.lat >> a.lon >> el >> a.freq >> a.range) aids.push_back(a);
  }
  const double lat = flt[0].dob_lat, lon = flt[0].dob_lon;
  const auto deg = [&](const aid& a) { return std::hypot(a.lat - lat, a.lon - lon); };
  const auto grid = [](int f) {
    const int k = f % 100;
    return f / 100 * 40 + k / 10 * 4 + (k % 10 >= 7 ? 3 : k % 10 >= 5 ? 2 : k % 10 >= 2 ? 1 : 0);
  };
  int best = 0, best_clicks = 1 << 30;
  for (const aid& a : aids) {
    if (a.type != 3 || deg(a) > 0.8 * a.range / 40.0) continue;
    bool alone = true;
    for (const aid& b : aids)
      if (&b != &a && b.freq == a.freq && deg(b) < 1.3 * b.range / 40.0 + 0.5) alone = false;
    if (!alone) continue;
    const int mhz = std::abs(a.freq / 100 - from / 100);
    const int hund = std::abs(grid(a.freq % 100) - grid(from % 100));
    const int clicks = std::min(mhz, 10 - mhz) + std::min(hund, 40 - hund);
    if (clicks < best_clicks) best = a.freq, best_clicks = clicks;
  }
  return best;
}

// The NAV half's concentric knob: the outer ring steps the megahertz, the
// inner ring the hundredths, up in the upper-right half of each.
void tune_standby(int s, float kx, float ky, int* field, int want)
{
  for (int n = 0; n < 10 && *field / 100 != want / 100; ++n) {
    const int up = (want / 100 - *field / 100 + 10) % 10;
    if (up <= 5) HERE_click_in_slot(s, kx + 10.0f, ky + 2.0f);
    else HERE_click_in_slot(s, kx - 10.0f, ky - 2.0f);
  }
  for (int n = 0; n < 45 && *field % 100 != want % 100; ++n) {
    if (*field % 100 < want % 100) HERE_click_in_slot(s, kx + 3.0f, ky + 1.0f);
    else HERE_click_in_slot(s, kx - 3.0f, ky - 1.0f);
  }
}

// The sounds the flight gauges play, with the height and decision height
// when each began.
struct played {
  int snd;
  float agl_ft, dh_ft;
};
std::vector<played> sounds;
void (*play_sound_was)(int, float, float) = nullptr;
void note_sound(int snd, float frq, float vol)
{
  sounds.push_back({snd, flt[0].y_agl_mtr * con.mtrstoft, nav.radalt_bug_ft});
  play_sound_was(snd, frq, vol);
}

// On the runway: the annunciator test held, the transponder's knob set to
// 7700, NAV 1's standby tuned to a VOR near by and made active; then the
// menus' approach start, the decision height turned up on the radio
// altimeter's knob and the flight on down through it.
void airliner_controls(std::ostringstream& o)
{
  play_sound_was = FGAUGE_play_sound;
  FGAUGE_play_sound = note_sound;
  const int test = HERE_slot_of(kAnnTest), head = HERE_slot_of(kNavComFlipFlop), xp = HERE_slot_of(kXpndrKnob);
  const int ra = HERE_slot_of(kRadalt);
  HERE_put(o, "slots", test >= 0 && head >= 0 && xp >= 0 && ra >= 0 ? 1 : 0);
  if (test < 0 || head < 0 || xp < 0 || ra < 0) return;

  // The annunciator lamps: lit or dark as the start leaves them, all lit
  // while the test button is held, back when it is let go.
  const auto lamps = [&o](const std::string& when) {
    int n = 0, lit = 0;
    for (int i = 0; i < ACF_INS_SLOTS; ++i) {
      const int t = veh[0].ins_type[i];
      if (PANEL_route_of(t).handler != H_ANNUNCIATOR || t == kAnnTest) continue;
      ++n;
      if (frame_drawn(i) == 1) ++lit;
    }
    HERE_put(o, (when + "_lamps").c_str(), n);
    HERE_put(o, (when + "_lit").c_str(), lit);
  };
  HERE_recorded_frame();
  lamps("before");
  mouse_to(test, 0.0f, 0.0f);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(10);
  HERE_recorded_frame();
  lamps("held");
  HERE_screenshot();
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(3);
  HERE_recorded_frame();
  lamps("released");

  // The transponder: the knob's inner ring steps the digit over the cursor,
  // the outer ring moves the cursor on.
  if (stg.tran_mode == 0) HERE_click_in_slot(xp, -19.0f + 4.0f, -20.0f + 4.0f);
  HERE_put(o, "xpndr_mode", stg.tran_mode);
  HERE_put(o, "code_before", nav.transponder);
  const int want[4] = {7, 7, 0, 0};
  for (int k = 0; k < 4; ++k) {
    for (int n = 0; n < 8; ++n) {
      const int d = nav.transponder / (k == 0 ? 1000 : k == 1 ? 100 : k == 2 ? 10 : 1) % 10;
      if (d == want[k]) break;
      HERE_click_in_slot(xp, 16.0f + 3.0f, -21.0f + 1.0f);
    }
    HERE_click_in_slot(xp, 16.0f + 10.0f, -21.0f + 2.0f);
  }
  HERE_recorded_frame();
  HERE_put(o, "code", nav.transponder);
  // Zeros show in the blank cell, which the artwork draws as a zero.
  HERE_put(o, "code_shows", cells_text(xp).rfind("77  ", 0) == 0 ? 1 : 0);

  // NAV 1: its standby tuned on the NAV half's knob, then the flip-flop.
  const float kx = 15.0f + 40.0f, ky = -22.0f;
  HERE_put(o, "nav_power", nav.power[0]);
  HERE_put(o, "nav_active_before", nav.Nfreq[0]);
  HERE_put(o, "nav_stby_before", nav.NfreqSTDBY[0]);
  const int vor = vor_in_reach(nav.NfreqSTDBY[0]);
  HERE_put(o, "vor", vor);
  if (vor == 0) return;
  tune_standby(head, kx, ky, &nav.NfreqSTDBY[0], vor);
  HERE_put(o, "nav_active_tuned", nav.Nfreq[0]);
  HERE_put(o, "nav_stby_tuned", nav.NfreqSTDBY[0]);
  HERE_recorded_frame();
  const std::string before = cells_text(head);
  HERE_put(o, "cells_stby_shows", before.find(freq_text(vor)) != std::string::npos ? 1 : 0);
  HERE_put(o, "type_before_flip", nav.nav_type[0]);
  HERE_click_in_slot(head, kx + 11.0f, ky + 41.0f);
  HERE_put(o, "nav_active_flipped", nav.Nfreq[0]);
  HERE_put(o, "nav_stby_flipped", nav.NfreqSTDBY[0]);
  SIM_frames(1);
  HERE_put(o, "type_after_flip", nav.nav_type[0]);
  HERE_recorded_frame();
  const std::string after = cells_text(head);
  // The active read-outs are drawn before the standby ones.
  HERE_put(o, "cells_before_at", static_cast<double>(before.find(freq_text(vor))));
  HERE_put(o, "cells_after_at", static_cast<double>(after.find(freq_text(vor))));
  HERE_screenshot();

  // The approach: the decision height held up past 600 ft, then down the
  // glide path through it.
  approach_start();
  SIM_frames(10);
  HERE_put(o, "agl_start", flt[0].y_agl_mtr * con.mtrstoft);
  HERE_put(o, "dh_before", nav.radalt_bug_ft);
  mouse_to(ra, 43.0f + 5.0f, -47.0f + 5.0f);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  for (int n = 0; n < 300 && nav.radalt_bug_ft < 600.0f; ++n) SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(2);
  HERE_put(o, "dh", nav.radalt_bug_ft);
  HERE_put(o, "agl_dh_set", flt[0].y_agl_mtr * con.mtrstoft);
  // The throttles pulled back, each lever dragged from its top down to just
  // above the forward-idle mark (below it a drag held past the hold delay
  // selects reverse thrust), so that the aircraft sinks. The n-th lever
  // works the n-th engine alone.
  int levers = 0;
  const float c1 = cus_dat_1[kThrottleLinear], c2 = cus_dat_2[kThrottleLinear];
  constexpr float kNearIdle = 0.32f;  // of the travel, above both forward marks (0.25, 0.30)
  for (int i = 0; i < ACF_INS_SLOTS && levers < ACF_ENGINES; ++i) {
    if (veh[0].ins_type[i] != kThrottleLinear) continue;
    float before[ACF_ENGINES];
    for (int e = 0; e < ACF_ENGINES; ++e) before[e] = flt[0].CONT_thro_ref[e];
    drag_in_slot(i, 0.0f, c2, c1 + kNearIdle * (c2 - c1), 6);
    const std::string n = std::to_string(levers);
    HERE_put(o, ("lever_" + n + "_before").c_str(), before[levers]);
    HERE_put(o, ("lever_" + n + "_after").c_str(), flt[0].CONT_thro_ref[levers]);
    HERE_put(o, ("lever_" + n + "_mode").c_str(), flt[0].CONT_prop_mode[levers]);
    int others = 0;
    for (int e = 0; e < ACF_ENGINES; ++e) others += e != levers && flt[0].CONT_thro_ref[e] != before[e] ? 1 : 0;
    HERE_put(o, ("lever_" + n + "_others_moved").c_str(), others);
    ++levers;
  }
  HERE_put(o, "thro_levers", levers);
  HERE_put(o, "thro_max", veh[0].throt_max_FWD);
  HERE_put(o, "engines", veh[0].num_engines);
  HERE_put(o, "mode_thro", nav.mode_thro);
  for (int e = 0; e < veh[0].num_engines; ++e) HERE_put(o, ("thro_" + std::to_string(e)).c_str(), flt[0].CONT_thro_ref[e]);
  sounds.clear();
  int n = 0;
  for (; n < 1800 && flt[0].y_agl_mtr * con.mtrstoft > nav.radalt_bug_ft - 100.0f; ++n) SIM_frames(1);
  HERE_put(o, "frames_down", n);
  HERE_put(o, "agl_end", flt[0].y_agl_mtr * con.mtrstoft);
  int calls = 0;
  for (const played& p : sounds)
    if (p.snd == FGAUGE_SND_MINIMUMS) {
      if (calls++ == 0) HERE_put(o, "call_agl", p.agl_ft), HERE_put(o, "call_dh", p.dh_ft);
    }
  HERE_put(o, "minimums_calls", calls);
  HERE_recorded_frame();
  int dh_light = 0;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.ins == ra && d.kind == PANEL_draw_kind::overlay && d.layer == 1) ++dh_light;
  HERE_put(o, "dh_light", dh_light);
  HERE_screenshot();
  FGAUGE_play_sound = play_sound_was;
}

TEST_F(AirlinerControls, RadiosTransponderAnnunciatorTestAndMinimumsCall)
{
  const std::map<std::string, double> v = run(airliner_controls, 1500);
  ASSERT_EQ(v.count("dh_light"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);

  // The test lights every lamp while held, and only while held.
  EXPECT_GE(v.at("held_lamps"), 8.0);
  EXPECT_LT(v.at("before_lit"), v.at("before_lamps")) << "every lamp lit before the test";
  EXPECT_EQ(v.at("held_lit"), v.at("held_lamps")) << "the test left lamps dark";
  EXPECT_EQ(v.at("released_lit"), v.at("before_lit")) << "the test outlasted the button";

  // The knob entered 7700, and the read-out shows it.
  EXPECT_GT(v.at("xpndr_mode"), 0.0);
  EXPECT_EQ(v.at("code"), 7700.0);
  EXPECT_EQ(v.at("code_shows"), 1.0);

  // The standby tuned to the VOR and shown; the flip-flop made it active,
  // and the receiver took the VOR on the next flight step.
  EXPECT_GT(v.at("nav_power"), 0.0);
  ASSERT_GT(v.at("vor"), 0.0) << "no VOR of the region within reach";
  EXPECT_EQ(v.at("nav_stby_tuned"), v.at("vor"));
  EXPECT_EQ(v.at("nav_active_tuned"), v.at("nav_active_before"));
  EXPECT_EQ(v.at("cells_stby_shows"), 1.0);
  EXPECT_EQ(v.at("nav_active_flipped"), v.at("vor"));
  EXPECT_EQ(v.at("nav_stby_flipped"), v.at("nav_active_before"));
  EXPECT_EQ(v.at("type_after_flip"), 3.0) << "NAV 1 does not receive the VOR";
  EXPECT_LT(v.at("cells_after_at"), v.at("cells_before_at")) << "the read-out did not swap";

  // Minimums: called once as the aircraft went below the decision height.
  EXPECT_GT(v.at("agl_start"), 700.0);
  EXPECT_GE(v.at("dh"), 600.0);
  EXPECT_GT(v.at("agl_dh_set"), v.at("dh") + 50.0);
  // One lever per engine, each moving its own engine's throttle from the
  // approach setting down near forward idle and no other engine's.
  ASSERT_EQ(v.at("thro_levers"), v.at("engines"));
  for (int e = 0; e < static_cast<int>(v.at("engines")); ++e) {
    const std::string n = "lever_" + std::to_string(e);
    EXPECT_GT(v.at(n + "_before"), 0.3 * v.at("thro_max")) << n;
    EXPECT_LT(v.at(n + "_after"), 0.12 * v.at("thro_max")) << n << " did not close its throttle";
    EXPECT_EQ(v.at(n + "_mode"), 1.0) << n << " left forward thrust";
    EXPECT_EQ(v.at(n + "_others_moved"), 0.0) << n << " moved other engines";
  }
  EXPECT_LT(v.at("agl_end"), v.at("dh") - 100.0) << "the aircraft did not descend through the decision height";
  EXPECT_EQ(v.at("minimums_calls"), 1.0);
  if (v.count("call_agl")) {
    EXPECT_LT(v.at("call_agl"), v.at("call_dh"));
    EXPECT_GT(v.at("call_agl"), v.at("call_dh") - 30.0) << "the call came late";
  }
  EXPECT_GT(v.at("dh_light"), 0.0) << "the decision-height light is dark below minimums";

  const char* const shots[3] = {"airliner_annunciator_test", "airliner_radios_tuned", "airliner_minimums"};
  for (int k = 0; k < 3; ++k) {
    shot_image s;
    ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_" + std::to_string(k) + ".bmp", &s)) << k;
    SHOT_write_png(std::string(shots[k]) + ".png", s);
    SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/" + shots[k] + ".png", s, 200);
  }
}

// ---- the glider ---------------------------------------------------------------

class GliderControls : public PanelHere {
protected:
  GliderControls() : PanelHere(kGlider) {}
};

// The variometer tones as the gauges set them: the last pitch of each tone
// in the frame, 0 when it was stopped.
float climb_pitch = 0.0f, sink_pitch = 0.0f;
void (*set_sound_was)(int, float, float) = nullptr;
void (*stop_sound_was)(int) = nullptr;
void note_set_sound(int snd, float frq, float vol)
{
  if (snd == FGAUGE_SND_CLIMB) climb_pitch = frq;
  if (snd == FGAUGE_SND_SINK) sink_pitch = frq;
  set_sound_was(snd, frq, vol);
}
void note_stop_sound(int snd)
{
  if (snd == FGAUGE_SND_CLIMB) climb_pitch = 0.0f;
  if (snd == FGAUGE_SND_SINK) sink_pitch = 0.0f;
  stop_sound_was(snd);
}

// 3 nm out on the glide path in calm air, the tones switched on at the
// panel; a steady glide, then the elevator trimmed nose-up by its key and the
// yoke pulled back until the glider pulls up. Each frame: the total energy's rate worked out here from the flight's
// height and speed, the height's own rate, both variometers' needles and
// the tones.
void glider_pull_up(std::ostringstream& o)
{
  set_sound_was = FGAUGE_set_sound, stop_sound_was = FGAUGE_stop_sound;
  FGAUGE_set_sound = note_set_sound, FGAUGE_stop_sound = note_stop_sound;
  const int vario = HERE_slot_of(kVario), vario_dn = HERE_slot_of(kVarioDecreasing), audio = HERE_slot_of(533);
  HERE_put(o, "slots", vario >= 0 && vario_dn >= 0 && audio >= 0 ? 1 : 0);
  if (vario < 0 || vario_dn < 0 || audio < 0) return;
  if (!stg.tot_ener_audio) HERE_click_in_slot(audio, 0.0f, 0.0f);
  HERE_put(o, "audio", stg.tot_ener_audio);
  // Calm air: in the start's gusts the highest climb came from a gust
  // (244 ft/min with the trim pressed or not), so it could not tell a
  // pull-up from none.
  for (int l = 0; l < 3; ++l) atm.set_turb_inc[l] = atm.set_shear_spd_kts[l] = atm.set_wind_spd_kts[l] = 0.0f;
  approach_start();
  SIM_frames(60);
  HERE_put(o, "agl_start", flt[0].y_agl_mtr * con.mtrstoft);

  const float g = con.g;
  double e_was = g * flt[0].dob_y + 0.5 * flt[0].V_msc * flt[0].V_msc, y_was = flt[0].dob_y, t_was = mnw.totl_time;
  double worst_needle = 0.0, worst_tone = 0.0, most_climb = -1e9, vario_then = 0.0, least_te = 1e9, most_te = -1e9;
  int samples = 0, sink_tone_frames = 0, climb_tone_frames = 0, quiet_frames = 0;
  bool climb_shot = false;
  const int trim_vk = std::toupper(static_cast<unsigned char>(mnw.key[KEY_TRIM_FIRST + 5]));
  HERE_put(o, "trim_key", trim_vk);
  for (int n = 0; n < 400; ++n) {
    if (n >= 60 && n < 100 && n % 2 == 0) PLAT_post_message(PLAT_WM_KEYDOWN, static_cast<uintptr_t>(trim_vk), 0);
    if (n >= 60 && n < 100 && n % 2 == 1) PLAT_post_message(PLAT_WM_KEYUP, static_cast<uintptr_t>(trim_vk), 0);
    // The trim's twenty clicks alone hardly move the nose: the yoke pulled
    // back a quarter of its travel makes the pull-up, and is eased at once.
    const int yoke = n >= 60 && n < 70 ? PLAT_VK_NUMPAD0 + 2 : n >= 120 && n < 130 ? PLAT_VK_NUMPAD0 + 8 : 0;
    if (yoke) PLAT_post_message(n % 2 == 0 ? PLAT_WM_KEYDOWN : PLAT_WM_KEYUP, static_cast<uintptr_t>(yoke), 0);
    PANEL_rec_start(1);
    SIM_frames(1);
    const double e = g * flt[0].dob_y + 0.5 * flt[0].V_msc * flt[0].V_msc, dt = mnw.totl_time - t_was;
    if (!(dt > 0.0)) continue;
    const double te_fpm = (e - e_was) / dt / g * con.msctofpm, climb_fpm = (flt[0].dob_y - y_was) / dt * con.msctofpm;
    e_was = e, y_was = flt[0].dob_y, t_was = mnw.totl_time;
    const std::vector<float> a = needles_of(kVario), b = needles_of(kVarioDecreasing);
    if (a.size() != 1 || b.size() != 1) continue;
    ++samples;
    // The dial: -800 ft/min at -218 degrees, +800 at 38.
    const double want = std::clamp(-218.0 + (te_fpm + 800.0) * 256.0 / 1600.0, -218.0, 38.0);
    worst_needle = std::max({worst_needle, std::fabs(a[0] - want), std::fabs(b[0] - want)});
    least_te = std::min(least_te, te_fpm), most_te = std::max(most_te, te_fpm);
    if (climb_fpm > most_climb) most_climb = climb_fpm, vario_then = te_fpm;
    // The tones: climb above +10 ft/min at (v + 10) / 600 of the recording,
    // sink below -10 (the last gauge drawn sets the pitch: the decreasing
    // tone's (v + 600) / 600); quiet between.
    if (te_fpm > 12.0) {
      ++climb_tone_frames;
      worst_tone = std::max(worst_tone, std::fabs(climb_pitch - std::clamp((te_fpm + 10.0) / 600.0, 0.01, 2.0)));
      if (sink_pitch != 0.0f) worst_tone = 9.0;
    } else if (te_fpm < -12.0) {
      ++sink_tone_frames;
      worst_tone = std::max(worst_tone, std::fabs(sink_pitch - std::clamp((te_fpm + 600.0) / 600.0, 0.01, 2.0)));
      if (climb_pitch != 0.0f) worst_tone = 9.0;
    } else if (te_fpm > -8.0 && te_fpm < 8.0) {
      ++quiet_frames;
      if (climb_pitch != 0.0f || sink_pitch != 0.0f) worst_tone = 9.0;
    }
    // A screenshot in the glide and one as the climb passes 300 ft/min;
    // the next sample starts after its frames.
    if (n == 50 || (climb_fpm > 300.0 && !climb_shot)) {
      climb_shot = n > 50;
      HERE_screenshot();
      e_was = g * flt[0].dob_y + 0.5 * flt[0].V_msc * flt[0].V_msc, y_was = flt[0].dob_y, t_was = mnw.totl_time;
    }
  }
  HERE_put(o, "samples", samples);
  HERE_put(o, "worst_needle", worst_needle);
  HERE_put(o, "worst_tone", worst_tone);
  HERE_put(o, "most_climb_fpm", most_climb);
  HERE_put(o, "vario_at_most_climb", vario_then);
  HERE_put(o, "least_te", least_te);
  HERE_put(o, "most_te", most_te);
  HERE_put(o, "sink_tone_frames", sink_tone_frames);
  HERE_put(o, "climb_tone_frames", climb_tone_frames);
  HERE_put(o, "quiet_frames", quiet_frames);
  FGAUGE_set_sound = set_sound_was, FGAUGE_stop_sound = stop_sound_was;
}

TEST_F(GliderControls, VariometerNeedlesAndTonesFollowAPullUp)
{
  const std::map<std::string, double> v = run(glider_pull_up, 1500);
  ASSERT_EQ(v.count("quiet_frames"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  EXPECT_EQ(v.at("audio"), 1.0) << "the tone switch did not turn on";
  EXPECT_GT(v.at("agl_start"), 1000.0) << "the approach start is not in the air";
  EXPECT_GT(v.at("samples"), 350.0) << "the variometers were not drawn";
  // The pull-up: the glider climbs while the total energy hardly changes,
  // which is what the needles show.
  EXPECT_GT(v.at("most_climb_fpm"), 300.0) << "no pull-up";
  EXPECT_LT(std::fabs(v.at("vario_at_most_climb")), 0.5 * v.at("most_climb_fpm"));
  EXPECT_LT(v.at("worst_needle"), 1.0) << "a needle does not follow the total energy";
  EXPECT_GT(v.at("sink_tone_frames"), 10.0);
  EXPECT_LT(v.at("worst_tone"), 0.02) << "a tone does not follow the variometer";
  for (int k = 0; k < 2; ++k) {
    shot_image s;
    ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_" + std::to_string(k) + ".bmp", &s)) << k;
    SHOT_write_png("glider_pull_up_" + std::to_string(k) + ".png", s);
    if (k == 1) SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/glider_pull_up.png", s, 200);
  }
}

// ---- every default aircraft -------------------------------------------------------

// The aircraft files of the generated install, by their paths under the
// program's folder ("Aircraft:...:name.acf"), in name order.
std::vector<std::string> default_aircraft()
{
  std::vector<std::string> found;
  const fs::path root = fs::path(ZN_TEST_INSTALL_DIR) / "Aircraft";
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".acf") continue;
    std::string rel = "Aircraft";
    for (const fs::path& part : fs::relative(it->path(), root)) rel += ":" + part.string();
    found.push_back(rel);
  }
  std::sort(found.begin(), found.end());
  return found;
}

class EveryAircraftPanel : public PanelHere, public testing::WithParamInterface<std::string> {
protected:
  EveryAircraftPanel() : PanelHere(GetParam()) {}
};

void recorded_start(std::ostringstream& o)
{
  // The legacy loop's own tests follow its slots: nothing to fly here.
  if (veh[0].old_cus_layers) {
    HERE_put(o, "legacy", 1);
    return;
  }
  note_handlers();
  HERE_put(o, "aircraft_slots", HERE_slot_of(0) >= 0 ? 1 : 0);
  fly_recorded_seconds();
  report_reached(o);
}

// The default start with the recorder on: the pass hands every slot to its
// family's handler, and the only families still without one are the glass
// displays and the navigation computers.
// Whether the aircraft carries sheets of the older panel beside its file, so
// that it flies that panel.
bool has_legacy_sheets(const std::string& acf)
{
  std::string rel = acf.substr(0, acf.rfind('.'));
  std::replace(rel.begin(), rel.end(), ':', '/');
  const fs::path stem = fs::path(ZN_TEST_INSTALL_DIR) / rel;
  for (const char* sheet : {"_test_nearest.bmp", "_test_linear.bmp"})
    if (fs::exists(stem.string() + sheet)) return true;
  return false;
}

TEST_P(EveryAircraftPanel, TheDefaultStartReachesEverySlotsHandler)
{
  if (has_legacy_sheets(GetParam())) GTEST_SKIP() << "flies the legacy panel";
  const std::map<std::string, double> v = run(recorded_start, 1500);
  if (v.count("legacy")) GTEST_SKIP() << "flies the legacy panel";
  for (const auto& [name, value] : v)
    if (name.rfind("route_", 0) != 0) std::printf("%s %.3f\n", name.c_str(), value);
  expect_every_slot_reached(v, GetParam().c_str());
}

INSTANTIATE_TEST_SUITE_P(Installed, EveryAircraftPanel, testing::ValuesIn(default_aircraft()),
                         [](const testing::TestParamInfo<std::string>& p) {
                           std::string n = p.param.substr(p.param.rfind(':') + 1);
                           n = n.substr(0, n.rfind('.'));
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
