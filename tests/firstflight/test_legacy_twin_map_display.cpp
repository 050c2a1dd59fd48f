// The legacy twin's moving map, option strip and annunciator panel in the
// running program: at the flight's start the map's symbols cover under a
// third of its window and every button of the strip takes its layer off and
// puts it back; the map draws the region's VORs and airports inside its
// window, a click on the strip's VOR button through the window takes the VOR
// symbols off in the same frame and darkens that button, and the lamp test
// button held through the pointer lights every annunciator of the layout
// (the per-engine ones once per engine) in the generated sheet's colours;
// the map turns with the aircraft, a click on its range selector scales
// the region about the aircraft point, and two other aircraft show as "o"
// with their relative heights. The screenshots
// are kept as golden pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "map_cover.h"
#include "p_record.h"
#include "plat_events.h"
#include "ol_efis_map.h"
#include "ol_kit.h"
#include "panel_here.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int kMap = 371, kStrip = 192, kLowVac = 357, kRange = 28, kLampTest = 368;

class LegacyTwinMapDisplay : public PanelHere {
protected:
  LegacyTwinMapDisplay() : PanelHere("Aircraft:General Aviation:Legacy Twin:Legacy Twin.acf") {}
};

// Cells of the sheets by what they are: the map symbols by their texels,
// the lamps and option faces by their instrument type.
int symbols_at(float s, float t)
{
  int n = 0;
  for (const OLD_draw& d : OLD_rec.calls) n += d.kind == OLD_draw_kind::cell && d.s1 == s && d.t1 == t;
  return n;
}
int cells_of(int lo, int hi)
{
  int n = 0;
  for (const OLD_draw& d : OLD_rec.calls) n += d.kind == OLD_draw_kind::cell && d.id >= lo && d.id <= hi;
  return n;
}
int map_windows()
{
  int n = 0;
  for (const OLD_draw& d : OLD_rec.calls) n += d.kind == OLD_draw_kind::scissor && d.id == 1;
  return n;
}

void count(std::ostringstream& o, const char* stage)
{
  OLD_rec.calls.clear();
  HERE_recorded_frame();
  const std::string s(stage);
  HERE_put(o, (s + "_vors").c_str(), symbols_at(41, 215));
  HERE_put(o, (s + "_airports").c_str(), symbols_at(56, 215));
  HERE_put(o, (s + "_windows").c_str(), map_windows());
  HERE_put(o, (s + "_faces").c_str(), cells_of(kStrip, kStrip));
  HERE_put(o, (s + "_lamps").c_str(), cells_of(355, 366) + cells_of(376, 376));
}

struct point {
  float x, y;
};

// The map's aircraft point in window pixels: the middle of the window's
// width, 15 percent of its height above the lower edge; and the window's
// size (190 by 160 at the slot's scale). False when the map drew no window.
bool aircraft_point(point* at, point* size)
{
  const float k = veh[0].ins_size[HERE_slot_of(kMap)];
  for (const OLD_draw& d : OLD_rec.calls)
    if (d.kind == OLD_draw_kind::scissor && d.id == 1 && std::fabs(d.w - 190 * k) < 1 && std::fabs(d.h - 160 * k) < 1) {
      *at = {d.x + d.w / 2, d.y + 0.15f * d.h};
      *size = {d.w, d.h};
      return true;
    }
  return false;
}

// Centres of the map symbols at texels (s, t), about the aircraft point:
// the map's own 14-pixel quads (other instruments' cells carry their type).
std::vector<point> symbols_about(point at, float s, float t)
{
  std::vector<point> out;
  for (const OLD_draw& d : OLD_rec.calls)
    if (d.kind == OLD_draw_kind::cell && d.id == 0 && d.w == 14 && d.s1 == s && d.t1 == t)
      out.push_back({d.x + 7 - at.x, d.y + 7 - at.y});
  return out;
}

// How many of `before` are found at `to`(p) in `after`, within `tol`
// pixels, of those `to` keeps inside the window with a margin: the window's
// box and the two 45 degree lines from the middle of its lower edge.
void follow(const std::vector<point>& before, const std::vector<point>& after, point size, point (*to)(point),
            float tol, int* looked, int* found)
{
  const float low = 0.15f * size.y, margin = 4;
  for (const point& p : before) {
    if (std::hypot(p.x, p.y) < 10) continue;  // the start airport under the aircraft
    const point q = to(p);
    if (std::fabs(q.x) > size.x / 2 - margin || q.y < -low + margin || q.y > size.y - low - margin) continue;
    if (q.y + low < std::fabs(q.x) + margin) continue;
    ++*looked;
    // Found where the change carries it, or left out for a symbol of its
    // family that now stands within two cells (28 pixels) of that place:
    // the map spaces a family's symbols, and which stand in its window
    // changes with the turn and the range.
    for (const point& a : after)
      if ((std::fabs(a.x - q.x) <= tol && std::fabs(a.y - q.y) <= tol) || std::hypot(a.x - q.x, a.y - q.y) < 28.0f) {
        ++*found;
        break;
      }
  }
}

// The glyph cell the map's texts use for character c, from the text
// primitive itself with the recorder on and OpenGL left out.
int cell_of(char c)
{
  const char text[2] = {c, 0};
  PANEL_rec_start(0);
  OLD_rec.calls.clear();
  OLD_OGL_string(43, 0, 0, text, OLD_NO_WRAP, OLD_CS_N);
  const int cell = OLD_rec.calls.empty() ? -1 : OLD_rec.calls.back().id;
  PANEL_rec_stop();
  OLD_rec.calls.clear();
  return cell;
}

// Glyphs of `cell` in `colour` from x0 to x1 at height y (within 1.5
// pixels), window pixels.
int glyphs_at(int cell, int colour, float x0, float x1, float y)
{
  int n = 0;
  for (const OLD_draw& d : OLD_rec.calls)
    n += d.kind == OLD_draw_kind::glyph && d.id == cell && d.colour == colour && d.x >= x0 - 1.5f &&
         d.x <= x1 + 1.5f && std::fabs(d.y - y) <= 1.5f;
  return n;
}

int g_alert_sounds = 0;
void (*g_play_sound)(int, float, float) = nullptr;
void counted_sound(int snd, float frq, float vol)
{
  if (snd == 70) ++g_alert_sounds;
  g_play_sound(snd, frq, vol);
}

// Two frames with the user 300 m up and the first other aircraft `nm`
// nautical miles ahead, 50 ft above.
void near_traffic(const double ahead[2], double nm)
{
  for (int k = 0; k < 2; ++k) {
    flt[0].dob_y += 300.0;
    flt[1].dob_x = flt[0].dob_x + nm * ahead[0] * con.nmtomtrs;
    flt[1].dob_z = flt[0].dob_z + nm * ahead[1] * con.nmtomtrs;
    flt[1].dob_y = flt[0].dob_y + 50.0 / con.mtrstoft;
    SIM_frames(1);
    flt[0].dob_y -= 300.0;
  }
}

void traffic_alert(std::ostringstream& o, const double ahead[2])
{
  g_play_sound = OLD_map_play_sound;
  OLD_map_play_sound = counted_sound;
  near_traffic(ahead, 0.5);
  HERE_put(o, "alert_first", g_alert_sounds);
  HERE_put(o, "alert_state", o_tcas_alert);
  near_traffic(ahead, 0.5);
  HERE_put(o, "alert_lasting", g_alert_sounds);
  near_traffic(ahead, 5.0);
  HERE_put(o, "alert_gone", o_tcas_alert);
  near_traffic(ahead, 0.5);
  HERE_put(o, "alert_again", g_alert_sounds);
  OLD_map_play_sound = g_play_sound;
}

void turn_range_and_traffic(std::ostringstream& o)
{
  // Two other aircraft, as the preferences would set them.
  stg.numacf = 3;
  nav.map_range_sel = 2;
  nav.EFIS_vor = nav.EFIS_apt = 1;
  nav.EFIS_ndb = nav.EFIS_fix = nav.EFIS_wxr = nav.EFIS_tcas = 0;
  SIM_frames(5);
  HERE_recorded_frame();
  point at{}, size{};
  HERE_put(o, "window", aircraft_point(&at, &size) ? 1 : 0);
  const std::vector<point> vors0 = symbols_about(at, 41, 215), apts0 = symbols_about(at, 56, 215);
  HERE_put(o, "vors", static_cast<double>(vors0.size()));
  HERE_put(o, "airports", static_cast<double>(apts0.size()));

  // A right turn of 90 degrees carries what was ahead round to the left:
  // (x, y) goes to (-y, x) about the aircraft point.
  HERE_turn_aircraft(90);
  SIM_frames(2);
  HERE_recorded_frame();
  aircraft_point(&at, &size);
  // Read before the screenshot's own frames add to the recording.
  const std::vector<point> vors1 = symbols_about(at, 41, 215), apts1 = symbols_about(at, 56, 215);
  HERE_screenshot();
  int looked = 0, found = 0;
  const auto turned = [](point p) { return point{-p.y, p.x}; };
  follow(vors0, vors1, size, turned, 2.0f, &looked, &found);
  follow(apts0, apts1, size, turned, 2.0f, &looked, &found);
  HERE_put(o, "turn_looked", looked);
  HERE_put(o, "turn_found", found);

  // One range step up, 40 to 80 nm: everything halves its distance from
  // the aircraft point and nothing that was shown leaves.
  // The frames just before and at the step: the aircraft still swings a
  // little on its wheels after the turn.
  HERE_recorded_frame();
  aircraft_point(&at, &size);
  const std::vector<point> vors2 = symbols_about(at, 41, 215), apts2 = symbols_about(at, 56, 215);
  // The step up taken by a click on the upper right half of the map's
  // range selector.
  HERE_click_in_slot(HERE_slot_of(kRange), 6, 6);
  HERE_put(o, "range_sel", nav.map_range_sel);
  HERE_recorded_frame();
  aircraft_point(&at, &size);
  looked = found = 0;
  const auto halved = [](point p) { return point{p.x / 2, p.y / 2}; };
  follow(vors2, symbols_about(at, 41, 215), size, halved, 1.5f, &looked, &found);
  follow(apts2, symbols_about(at, 56, 215), size, halved, 1.5f, &looked, &found);
  HERE_put(o, "range_looked", looked);
  HERE_put(o, "range_found", found);
  HERE_put(o, "range_vors", static_cast<double>(symbols_about(at, 41, 215).size()));
  HERE_put(o, "range_airports", static_cast<double>(symbols_about(at, 56, 215).size()));
  // Where the map's face stands in the window, for the pictures.
  const int slot = HERE_slot_of(kMap);
  HERE_put(o, "face_x", (mnw.win_x + veh[0].ins_x[slot] + mnw.win_x + mnw.x_off) * mnw.xy_scale);
  HERE_put(o, "face_y", (mnw.win_y + veh[0].ins_y[slot] - mnw.look_up + mnw.win_y) * mnw.xy_scale);
  HERE_put(o, "map_size", veh[0].ins_size[slot] * mnw.xy_scale);
  HERE_screenshot();

  // The traffic at 10 nm: one 5 nm straight ahead 700 ft above (yellow),
  // one 3 nm ahead and 2 nm right 300 ft above (red). Traffic set below the
  // user on the runway would stand on the ground again.
  const int o_cell = cell_of('o'), seven = cell_of('7'), three = cell_of('3');
  HERE_put(o, "cells", o_cell >= 0 && seven >= 0 && three >= 0 && o_cell != seven);
  nav.map_range_sel = 0;
  nav.EFIS_tcas = 1;
  nav.EFIS_vor = nav.EFIS_apt = 0;
  const double psi = flt[0].psi * con.degtorad, nm = con.nmtomtrs, ft = 1.0 / con.mtrstoft;
  const double ahead[2] = {std::sin(psi), -std::cos(psi)}, right[2] = {std::cos(psi), std::sin(psi)};
  const double place[2][3] = {{5, 0, 700}, {3, 2, 300}};
  for (int p = 1; p <= 2; ++p) {
    const double* w = place[p - 1];
    flt[p].dob_x = flt[0].dob_x + (w[0] * ahead[0] + w[1] * right[0]) * nm;
    flt[p].dob_z = flt[0].dob_z + (w[0] * ahead[1] + w[1] * right[1]) * nm;
    flt[p].dob_y = flt[0].dob_y + w[2] * ft;
  }
  HERE_recorded_frame();
  aircraft_point(&at, &size);
  const float px_per_nm = 0.85f * size.y / 10.0f;
  const int colour[2] = {52, 51};
  for (int p = 1; p <= 2; ++p) {
    const double* w = place[p - 1];
    const float x = at.x + static_cast<float>(w[1]) * px_per_nm, y = at.y + static_cast<float>(w[0]) * px_per_nm;
    const std::string k = "traffic" + std::to_string(p);
    const int c = colour[p - 1];
    HERE_put(o, (k + "_o").c_str(), glyphs_at(o_cell, c, x - 2, x - 2, std::round(y - 2) - 2));
    // The relative height in hundreds of feet under it, a sign place and
    // three digits from 8 pixels left of it.
    const float ny = std::round(y - 10) - 2;
    const float x0 = x - 8 - 6 * 0.72f, x1 = x - 8 + 3 * 6 * 0.72f;
    if (p == 1) HERE_put(o, (k + "_digits").c_str(), glyphs_at(seven, c, x0, x1, ny));
    else HERE_put(o, (k + "_digits").c_str(), glyphs_at(three, c, x0, x1, ny));
    HERE_put(o, (k + "_height").c_str(), (flt[p].dob_y - flt[0].dob_y) * con.mtrstoft);
  }
  HERE_screenshot();

  // The traffic alert: the user lifted off the ground, another aircraft
  // half a mile ahead 50 ft above. The sound plays once while that lasts
  // and again only after the condition has gone and come back.
  traffic_alert(o, ahead);
}


// What the map drew of strip layer b (radar, traffic, airports, fixes, VORs,
// NDBs) in the last recorded frame; traffic by its "o", glyph cell o_cell.
int layer_drawn(int b, int o_cell)
{
  int n = 0;
  if (b == 0)
    for (const OLD_draw& d : OLD_rec.calls) n += d.kind == OLD_draw_kind::frame && d.id == 42;
  if (b == 1)
    for (const OLD_draw& d : OLD_rec.calls) n += d.kind == OLD_draw_kind::glyph && d.id == o_cell && d.colour == 51;
  static constexpr float S[6] = {0, 0, 56, 41, 41, 56}, T[6] = {0, 0, 215, 231, 215, 231};
  return b < 2 ? n : symbols_at(S[b], T[b]);
}

// The map as the flight starts it, then, at 40 nm, each strip button clicked
// twice with another aircraft 3 nm ahead, 300 ft above (a red "o").
void start_and_every_layer(std::ostringstream& o)
{
  HERE_recorded_frame();
  const int slot = HERE_slot_of(kMap);
  double bare = 0;
  HERE_put(o, "start_cover", slot >= 0 ? MAPC_legacy_cover(190, 160, veh[0].ins_size[slot], &bare) : -1.0);
  HERE_put(o, "start_symbols", bare);
  int* const flags[6] = {&nav.EFIS_wxr, &nav.EFIS_tcas, &nav.EFIS_apt, &nav.EFIS_fix, &nav.EFIS_vor, &nav.EFIS_ndb};
  const int o_cell = cell_of('o'), numacf = stg.numacf;
  // At 40 nm, where the region has a symbol of every layer near the start.
  nav.map_range_sel = 2;
  stg.numacf = std::max(stg.numacf, 2);
  for (int b = 0; b < 6; ++b) {
    const std::string k = "layer" + std::to_string(b);
    HERE_put(o, (k + "_start").c_str(), *flags[b]);
    for (int step = 0; step < 3; ++step) {
      if (step > 0) HERE_click_in_slot(HERE_slot_of(kStrip), -58 + 20 * b + 7, -2);
      const double psi = flt[0].psi * con.degtorad, nm = 3.0 * con.nmtomtrs;
      flt[1].dob_x = flt[0].dob_x + std::sin(psi) * nm;
      flt[1].dob_z = flt[0].dob_z - std::cos(psi) * nm;
      flt[1].dob_y = flt[0].dob_y + 300.0 / con.mtrstoft;
      HERE_recorded_frame();
      const std::string at = k + "_" + std::to_string(step);
      HERE_put(o, (at + "_flag").c_str(), *flags[b]);
      HERE_put(o, (at + "_map").c_str(), layer_drawn(b, o_cell));
    }
  }
  stg.numacf = numacf;
}

void map_strip_and_lamps(std::ostringstream& o)
{
  start_and_every_layer(o);
  HERE_put(o, "legacy", veh[0].old_cus_layers);
  int engines_lights = 0;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) engines_lights += veh[0].ins_type[i] >= 360 && veh[0].ins_type[i] <= 366;
  HERE_put(o, "engine_lights", engines_lights);
  HERE_put(o, "engines", veh[0].num_engines);
  // The widest range, VORs, NDBs and airports on.
  nav.map_range_sel = 6;
  nav.EFIS_vor = nav.EFIS_apt = nav.EFIS_ndb = 1;
  nav.EFIS_fix = nav.EFIS_wxr = nav.EFIS_tcas = 0;
  SIM_frames(2);
  count(o, "before");
  // The strip's fifth button (VOR) from the slot's own frame: buttons from
  // x -58 at a pitch of 20, 14 wide, y -9 to 5.
  HERE_click_in_slot(HERE_slot_of(kStrip), -58 + 4 * 20 + 7, -2);
  HERE_put(o, "vor_flag", nav.EFIS_vor);
  count(o, "after");
  // The lamp test button pressed and held through the pointer: every lamp
  // lit while it is down.
  HERE_move_in_slot(HERE_slot_of(kLampTest), 0, 0);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(3);
  count(o, "held");
  // Where the first LOW VAC lamp stands in the window, for the screenshot.
  const int i = HERE_slot_of(kLowVac);
  HERE_put(o, "lamp_x", (mnw.win_x + veh[0].ins_x[i] + mnw.win_x + mnw.x_off) * mnw.xy_scale);
  HERE_put(o, "lamp_y", (mnw.win_y + veh[0].ins_y[i] - mnw.look_up + mnw.win_y) * mnw.xy_scale);
  HERE_put(o, "lamp_half_w", 20.0f * veh[0].ins_size[i] * mnw.xy_scale);
  HERE_put(o, "lamp_half_h", 5.0f * veh[0].ins_size[i] * mnw.xy_scale);
  HERE_put(o, "map_slot", HERE_slot_of(kMap));
  HERE_screenshot();
  // Let go, the lamps go back to what the aircraft shows once the tenth of
  // a second after release has run.
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(60);
  count(o, "released");
}

TEST_F(LegacyTwinMapDisplay, MapStripAndAnnunciatorsWorkOnTheLegacyPanel)
{
  const std::map<std::string, double> v = run(map_strip_and_lamps);
  ASSERT_EQ(v.count("map_slot"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.2f\n", name.c_str(), value);
  // At the start the map is readable, and every layer goes off or on with
  // a click on its button and back with the next.
  EXPECT_GE(v.at("start_cover"), 0.0) << "the map drew no window at the start";
  EXPECT_LT(v.at("start_cover"), 1.0 / 3.0) << "the map starts cluttered";
  static const char* const NAME[6] = {"radar", "traffic", "airports", "fixes", "VORs", "NDBs"};
  for (int b = 0; b < 6; ++b) {
    const std::string k = "layer" + std::to_string(b);
    const double on = v.at(k + "_start");
    for (int step = 0; step < 3; ++step) {
      const std::string at = k + "_" + std::to_string(step);
      const double want = step == 1 ? 1 - on : on;
      EXPECT_EQ(v.at(at + "_flag"), want) << NAME[b] << " after " << step << " clicks";
      if (want != 0)
        EXPECT_GT(v.at(at + "_map"), 0.0) << "no " << NAME[b] << " while on, after " << step << " clicks";
      else
        EXPECT_EQ(v.at(at + "_map"), 0.0) << NAME[b] << " drawn while off, after " << step << " clicks";
    }
  }
  EXPECT_EQ(v.at("legacy"), 1.0);
  EXPECT_GE(v.at("map_slot"), 0.0) << "no moving map on the layout";
  EXPECT_EQ(v.at("engine_lights"), 7.0 * v.at("engines")) << "a per-engine light for every engine";

  EXPECT_GE(v.at("before_windows"), 1.0) << "the map drew no window";
  EXPECT_GT(v.at("before_vors"), 0.0) << "no VOR of the region on the map";
  EXPECT_GT(v.at("before_airports"), 0.0) << "no airport of the region on the map";
  EXPECT_EQ(v.at("before_faces"), 3.0) << "VOR, NDB and airport buttons lit";

  EXPECT_EQ(v.at("vor_flag"), 0.0) << "the click did not reach the strip";
  EXPECT_EQ(v.at("after_vors"), 0.0);
  EXPECT_EQ(v.at("after_airports"), v.at("before_airports"));
  EXPECT_EQ(v.at("after_faces"), 2.0);
  EXPECT_EQ(v.at("after_lamps"), v.at("before_lamps"));
  // The held test button lights the master caution, the master accept, the
  // three single lights and the per-engine ones; let go, they are what the
  // aircraft shows again.
  EXPECT_EQ(v.at("held_lamps"), 5.0 + v.at("engine_lights"));
  EXPECT_EQ(v.at("released_lamps"), v.at("before_lamps"));
  EXPECT_LT(v.at("released_lamps"), v.at("held_lamps"));

  shot_image got;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &got)) << "no screenshot";
  SHOT_write_png("legacy_twin_map.png", got);
  // The LOW VAC lamp shows the sheet's amber under the test.
  int amber = 0;
  const int x0 = static_cast<int>(v.at("lamp_x") - v.at("lamp_half_w")), x1 = static_cast<int>(v.at("lamp_x") + v.at("lamp_half_w"));
  const int y0 = static_cast<int>(v.at("lamp_y") - v.at("lamp_half_h")), y1 = static_cast<int>(v.at("lamp_y") + v.at("lamp_half_h"));
  for (int y = std::max(y0, 0); y <= y1 && y < got.h; ++y)
    for (int x = std::max(x0, 0); x <= x1 && x < got.w; ++x) {
      const uint8_t* p = got.px(x, y);
      amber += p[0] > 170 && p[1] > 100 && p[1] < 220 && p[2] < 90;
    }
  EXPECT_GE(amber, 8) << "the LOW VAC lamp is not lit on screen";
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/legacy_twin_map.png", got, 100);
}

}  // namespace

namespace {

TEST_F(LegacyTwinMapDisplay, MapTurnsStepsItsRangeAndShowsTraffic)
{
  const std::map<std::string, double> v = run(turn_range_and_traffic);
  ASSERT_EQ(v.count("traffic2_height"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.2f\n", name.c_str(), value);
  ASSERT_EQ(v.at("window"), 1.0) << "the map drew no window";
  EXPECT_GT(v.at("vors") + v.at("airports"), 0.0);

  EXPECT_GT(v.at("turn_looked"), 0.0) << "nothing off the aircraft's own place to follow round the turn";
  EXPECT_EQ(v.at("turn_found"), v.at("turn_looked")) << "symbols that did not turn with the aircraft";
  EXPECT_EQ(v.at("range_sel"), 3.0) << "the range selector's click did not step the range from 40 to 80 nm";
  EXPECT_GT(v.at("range_looked"), 0.0);
  // Every symbol shown at 40 nm is found at half its distance at 80 nm.
  EXPECT_EQ(v.at("range_found"), v.at("range_looked")) << "symbols that did not close in by half";

  ASSERT_EQ(v.at("cells"), 1.0) << "the text primitive recorded no glyph";
  EXPECT_EQ(v.at("traffic1_o"), 1.0) << "no yellow \"o\" 5 nm ahead, 700 ft above";
  EXPECT_EQ(v.at("traffic2_o"), 1.0) << "no red \"o\" 3 nm ahead and 2 nm right, 300 ft above";
  EXPECT_NEAR(v.at("traffic1_height"), 700.0, 5.0);
  EXPECT_NEAR(v.at("traffic2_height"), 300.0, 5.0);
  EXPECT_EQ(v.at("traffic1_digits"), 1.0) << "no 7 under the first";
  EXPECT_EQ(v.at("traffic2_digits"), 1.0) << "no 3 under the second";

  // The alert's sound: once on the condition's rising edge, not again
  // while it lasts, and once more when it has gone and come back.
  EXPECT_EQ(v.at("alert_first"), 1.0) << "no alert sound for traffic half a mile ahead, 50 ft above";
  EXPECT_EQ(v.at("alert_state"), 1.0);
  EXPECT_EQ(v.at("alert_lasting"), 1.0) << "the alert sounded again while the condition lasted";
  EXPECT_EQ(v.at("alert_gone"), 0.0);
  EXPECT_EQ(v.at("alert_again"), 2.0);

  const std::string dir = std::string(ZN_TEST_SOURCE_DIR) + "/golden/";
  std::vector<shot_image> shots(3);
  int k = 0;
  for (const char* n : {"legacy_twin_map_turned", "legacy_twin_map_80nm", "legacy_twin_map_traffic"}) {
    shot_image& shot = shots[k];
    ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_" + std::to_string(k++) + ".bmp", &shot)) << n;
    SHOT_write_png(std::string(n) + ".png", shot);
    SHOT_expect_golden(dir + n + ".png", shot, 100);
  }

  // The map stays inside its face. The twin's face frames the older map's
  // window (x -95 to 95, y -75 to 85 at the slot's scale): just inside the
  // window's edges is the face's black screen, not its bezel. Just outside
  // them the panel is the same at 80 nm with the region's VORs and airports
  // as at 10 nm with none (the track readout above the window aside).
  const double k_map = v.at("map_size");
  const shot_image &wide = shots[1], &calm = shots[2];
  ASSERT_EQ(wide.w, calm.w);
  const double cx = v.at("face_x"), cy = v.at("face_y");
  const double x1 = cx - 95 * k_map, x2 = cx + 95 * k_map, y1 = cy - 75 * k_map, y2 = cy + 85 * k_map;
  int rim = 0, rim_dark = 0, band = 0, changed_outside = 0, changed_inside = 0;
  for (int y = std::max(0, static_cast<int>(y1 - 10)); y < std::min(wide.h, static_cast<int>(y2 + 10)); ++y)
    for (int x = std::max(0, static_cast<int>(x1 - 10)); x < std::min(wide.w, static_cast<int>(x2 + 10)); ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double out = std::max(std::max(x1 - px, px - x2), std::max(y1 - py, py - y2));
      const uint8_t *a = wide.px(x, y), *b = calm.px(x, y);
      const bool differ = std::abs(a[0] - b[0]) > 48 || std::abs(a[1] - b[1]) > 48 || std::abs(a[2] - b[2]) > 48;
      if (out >= 1 && out < 9 && !(py > y2 && std::fabs(px - cx) < 32)) ++band, changed_outside += differ;
      if (out > -3 && out < -1) ++rim, rim_dark += b[0] < 20 && b[1] < 20 && b[2] < 20;
      if (out < -3) changed_inside += differ;
    }
  EXPECT_GT(band, 1000);
  EXPECT_GT(changed_inside, 50) << "the two maps look alike: the check shows nothing";
  EXPECT_EQ(changed_outside, 0) << "the map drew past its window";
  EXPECT_GT(rim_dark, 0.8 * rim) << "the face's screen does not reach the map's window: " << rim_dark << " of " << rim;
}

}  // namespace

namespace {

constexpr int kMasterCaution = 355, kMasterAccept = 376, kGenerator = 364;

// The lamps of one type the last recorded frame lit.
int lamps(std::ostringstream& o, const std::string& stage)
{
  OLD_rec.calls.clear();
  HERE_recorded_frame();
  HERE_put(o, (stage + "_caution").c_str(), cells_of(kMasterCaution, kMasterCaution));
  HERE_put(o, (stage + "_accept").c_str(), cells_of(kMasterAccept, kMasterAccept));
  HERE_put(o, (stage + "_gen").c_str(), cells_of(kGenerator, kGenerator));
  HERE_put(o, (stage + "_working").c_str(), stg.master_caution_working);
  return cells_of(kMasterCaution, kMasterCaution);
}

// A caution raised by the left generator's switch (its GEN light), the
// master caution clicked through the pointer, the caution cleared, then
// raised again.
void caution_acknowledged(std::ostringstream& o)
{
  SIM_frames(5);
  lamps(o, "start");
  stg.generator[0] = 0;
  SIM_frames(3);
  lamps(o, "raised");
  HERE_click_in_slot(HERE_slot_of(kMasterCaution), 0, 0);
  lamps(o, "clicked");
  SIM_frames(30);
  lamps(o, "lasting");
  stg.generator[0] = 1;
  SIM_frames(5);
  lamps(o, "cleared");
  stg.generator[0] = 0;
  SIM_frames(3);
  lamps(o, "again");
  HERE_put(o, "done", 1);
}

TEST_F(LegacyTwinMapDisplay, MasterCautionClickedGoesDarkUntilANewCaution)
{
  const std::map<std::string, double> v = run(caution_acknowledged);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.2f\n", name.c_str(), value);
  EXPECT_EQ(v.at("start_caution"), 0.0) << "a caution at the default start";
  EXPECT_EQ(v.at("start_gen"), 0.0);

  EXPECT_GE(v.at("raised_gen"), 1.0) << "the generator switched off lit no GEN light";
  EXPECT_EQ(v.at("raised_caution"), 1.0) << "no master caution for the GEN light";
  EXPECT_EQ(v.at("raised_accept"), 1.0);

  // Clicked: acknowledged and dark while the GEN light stays; the master
  // accept, not clicked, stays lit.
  EXPECT_EQ(v.at("clicked_working"), 0.0) << "the click did not reach the master caution";
  EXPECT_EQ(v.at("clicked_caution"), 0.0);
  EXPECT_EQ(v.at("clicked_gen"), v.at("raised_gen"));
  EXPECT_EQ(v.at("clicked_accept"), 1.0);
  EXPECT_EQ(v.at("lasting_caution"), 0.0) << "the acknowledged caution came back while it lasted";
  EXPECT_EQ(v.at("lasting_gen"), v.at("raised_gen"));

  // Cleared, the acknowledgement re-arms; a new caution lights it again.
  EXPECT_EQ(v.at("cleared_gen"), 0.0);
  EXPECT_EQ(v.at("cleared_working"), 1.0) << "the acknowledgement outlived its caution";
  EXPECT_EQ(v.at("cleared_caution"), 0.0);
  EXPECT_EQ(v.at("again_caution"), 1.0) << "a new caution did not light the master caution";
}

}  // namespace
