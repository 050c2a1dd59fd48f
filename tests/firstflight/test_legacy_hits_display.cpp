// The older panel's synthetic terrain view and flight-management computer in
// the running program, on a test aircraft made from the legacy twin's files:
// its layout gives the view (191) the radio column and the small computer
// (390) the place of the engine dials and the moving map, where neither
// covers another instrument. Lined up 3 nm out on
// runway 06 at San Bernardino the view shows the sky above the terrain, the
// runway's outline and the approach gates down to it; "KSBD" typed on the
// computer's keys as entry 0 becomes the GPS destination and the page's
// distance falls; banked by the keypad's roll keys the view's horizon leans
// with the aircraft. A variant carrying guided weapons shows the weapon TV's
// picture once armed. The screenshots are kept as golden pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_ACF.h"
#include "IO_WPN.h"
#include "MENUS.h"
#include "SCN_OBJ_hoops.h"
#include "ol_fms.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

const char* const kTestAircraft = "Aircraft:Test Aircraft:Legacy Hits:Legacy Twin.acf";
constexpr int kHits = 191, kFms = 390;
constexpr unsigned kGlLines = 0x0001;
constexpr float kSky[3] = {0.7f, 0.8f, 1.0f};

// The legacy twin copied beside the default aircraft under its own folder
// (its sheets keep their names, so it stays a legacy panel), the engine
// dials, the moving map with its option strip and the radio stack taken off
// its layout for the two instruments.
// The view's tapes keep their length at any size: the timer and the small
// dial beside the radio column come off. The weapon-carrying variant also
// has the weapon TV (435) in the GPS's place, small enough to clear the RMI
// and the boxes below it, and a guided weapon of type 14 on stations 3 and 7.
bool make_test_aircraft(const FlightInstall& in, bool weapons)
{
  const fs::path root(in.folder());
  std::error_code ec;
  fs::create_directories(root / "Aircraft/Test Aircraft", ec);
  fs::copy(root / "Aircraft/General Aviation/Legacy Twin", root / "Aircraft/Test Aircraft/Legacy Hits",
           fs::copy_options::recursive, ec);
  if (ec) return false;
  start_records_in(in.folder());
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + kTestAircraft).c_str());
  if (IO_acf(0, 0, 1) != 1) return false;
  veh_struct& v = veh[0];
  bool hits = false, fms = false;
  for (int s = 0; s < ACF_INS_SLOTS; ++s) {
    const int t = v.ins_type[s];
    // The moving map and its option strip stand where the computer goes,
    // the timer and the small dial where the view's tapes reach.
    if (t == 371 || t == 192 || t == 345 || t == 334) v.ins_type[s] = -1;
    const bool engine = t == 294 || t == 296 || t == 299 || t == 607 || t == 608;
    const bool radio = t == 211 || t == 223 || t == 225 || t == 227 || t == 239;
    if (!engine && !radio) continue;
    v.ins_type[s] = -1;
    if (engine && !hits) v.ins_type[s] = kHits, v.ins_x[s] = 905, v.ins_y[s] = 348, v.ins_size[s] = 0.6f, hits = true;
    if (radio && !fms) v.ins_type[s] = kFms, v.ins_x[s] = 462, v.ins_y[s] = 330, v.ins_size[s] = 0.7f, fms = true;
  }
  if (weapons) {
    for (int s = 0; s < ACF_INS_SLOTS; ++s)
      if (v.ins_type[s] == 232) v.ins_type[s] = 435, v.ins_x[s] = 610, v.ins_y[s] = 276, v.ins_size[s] = 0.55f;
    wpn_struct& w = v.wpn[3];
    w = wpn_struct{};
    w.type = 14;
    w.added_mass = w.total_weapon_mass_max = 150.0f;
    w.y_wpn_att = -1.5f, w.x_wpn_att = 6.0f;
    if (IO_wpn(1, 0, 3, "Test Guided.wpn", "", 0) != 1) return false;
    for (int k : {3, 7}) std::snprintf(v.wpn_name[k], sizeof v.wpn_name[k], "%s", "Test Guided.wpn");
  }
  return hits && fms && IO_acf(1, 0, 1) == 1;
}

// The approach start's menu item, found by the test before the child starts.
int g_approach = -1;
int g_hits = -1, g_fms = -1;

// The synthetic view's line batches counted on their way to OpenGL: the
// runway outlines are opaque, the gates fade (alpha at most one half).
HOOPS_gl_calls g_real;
bool g_in_lines = false;
float g_alpha = 1.0f;
int g_outline_vertices = 0, g_gate_vertices = 0;
void count_begin(unsigned mode)
{
  g_in_lines = mode == kGlLines;
  g_real.begin(mode);
}
void count_end()
{
  g_in_lines = false;
  g_real.end();
}
void count_colour(float r, float g, float b, float a)
{
  g_alpha = a;
  g_real.colour(r, g, b, a);
}
void count_vertex(const float* xyz)
{
  if (g_in_lines) (g_alpha > 0.99f ? g_outline_vertices : g_gate_vertices) += 1;
  g_real.vertex(xyz);
}

void counted_frame()
{
  g_real = HOOPS_gl();
  HOOPS_gl().begin = count_begin, HOOPS_gl().end = count_end;
  HOOPS_gl().colour = count_colour, HOOPS_gl().vertex = count_vertex;
  g_outline_vertices = g_gate_vertices = 0;
  HERE_recorded_frame();
  HOOPS_gl() = g_real;
}

// The view's picture in screenshot pixels (left, bottom, right, top), from
// the last recorded frame.
void put_viewport(std::ostringstream& o, const char* tag)
{
  int shot[4];
  OGL_screenshot_box(shot);
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.kind != PANEL_draw_kind::viewport || d.frame != 3) continue;
    const float s = mnw.xy_scale;
    const std::string t(tag);
    HERE_put(o, (t + "_x1").c_str(), (d.x + mnw.x_off) * s - static_cast<float>(shot[0]));
    HERE_put(o, (t + "_y1").c_str(), d.y * s - static_cast<float>(shot[1]));
    HERE_put(o, (t + "_x2").c_str(), (d.x + d.w + mnw.x_off) * s - static_cast<float>(shot[0]));
    HERE_put(o, (t + "_y2").c_str(), (d.y + d.h) * s - static_cast<float>(shot[1]));
  }
}

// The small computer's keys, from its centre: clear plan on the top row,
// the airport key first on the bottom row, the keypad 8 columns by 5 rows.
void fms_key(float x, float y) { HERE_click_in_slot(g_fms, x, y); }
void fms_type(const std::string& s)
{
  static const char* const rows[5] = {"123ABCDE", "456FGHIJ", "789KLMNO", "_0_PQRST", "__UVWXYZ"};
  for (char c : s)
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 8; ++i)
        if (rows[j][i] == c) fms_key(-59.0f + 17.0f * i, -25.0f - 10.0f * j);
}

void power_on()
{
  stg.battery = 1, stg.avionics = 1;
  SIM_frames(10);
}

void approach_and_plan(std::ostringstream& o)
{
  g_hits = HERE_slot_of(kHits), g_fms = HERE_slot_of(kFms);
  HERE_put(o, "legacy", veh[0].old_cus_layers);
  HERE_put(o, "hits_slot", g_hits);
  HERE_put(o, "fms_slot", g_fms);
  if (g_hits < 0 || g_fms < 0) return;
  PLAT_post_message(PLAT_WM_COMMAND, static_cast<uintptr_t>(g_approach), 0);
  SIM_frames(2);
  power_on();

  // Lined up: the outline and the gates, then the picture.
  counted_frame();
  put_viewport(o, "approach");
  HERE_put(o, "outline_vertices", g_outline_vertices);
  HERE_put(o, "gate_vertices", g_gate_vertices);
  HERE_put(o, "phi_level", flt[0].phi);
  HERE_screenshot();

  // Banked left by the keypad's roll keys until the bank passes 20 degrees.
  for (int k = 0; k < 6; ++k) HERE_key(PLAT_VK_NUMPAD0 + 4);
  HERE_put(o, "yoke_roll", mnw.YK_roll);
  HERE_put(o, "the_level", flt[0].the);
  for (int f = 0; f < 400 && flt[0].phi > -20.0f; ++f) SIM_frames(1);
  HERE_recorded_frame();
  put_viewport(o, "banked");
  HERE_put(o, "phi_banked", flt[0].phi);
  HERE_put(o, "the_banked", flt[0].the);
  HERE_screenshot();
  HERE_key(PLAT_VK_NUMPAD0 + 5);  // the yoke back to the middle

  // The plan: cleared, entry 0 made an airport, its identifier typed.
  fms_key(-56, 2);
  fms_key(-56, -10);
  fms_type("KSBD");
  HERE_put(o, "entry0_kind", nav.fms_type[0]);
  HERE_put(o, "entry0_ksbd", std::strncmp(nav.fms_idstr[0], "KSBD", 5) == 0);
  HERE_put(o, "gps_ksbd", std::strncmp(nav.nav_id[4], "KSBD", 5) == 0);
  HERE_put(o, "gps_type", nav.gps_type);
  HERE_put(o, "cursor", OLD_fms_entry_char);
  SIM_frames(25);  // past the next pulse
  HERE_put(o, "displayed", nav.fms_disp_index);
  HERE_put(o, "dis_first", OLD_fms_dis_to_go_nm);
  // Five seconds on: the frame rate of the program with both instruments
  // measured on the way (wall time; reported, not tested).
  const auto t0 = std::chrono::steady_clock::now();
  SIM_frames(100);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  HERE_put(o, "frames_per_second", 100.0 / wall);
  HERE_put(o, "dis_later", OLD_fms_dis_to_go_nm);
  HERE_screenshot();

  HERE_put(o, "done", 1);
}

// Rows of a column from the top of the picture down to the first that is
// not the sky colour: the horizon there (screenshot rows count upward).
int horizon_row(const shot_image& img, int x, int y1, int y2, const double sky[3])
{
  for (int y = y2 - 2; y > y1; --y) {
    const uint8_t* p = img.px(x, y);
    int off = 0;
    for (int k = 0; k < 3; ++k) off = std::max(off, std::abs(p[k] - static_cast<int>(sky[k])));
    if (off > 25) return y;
  }
  return y1;
}

class LegacyHitsDisplay : public PanelHere {
protected:
  LegacyHitsDisplay() : PanelHere(kTestAircraft) {}
  bool weapons_ = false;
  void SetUp() override
  {
    PanelHere::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(make_test_aircraft(in_, weapons_));
    RunwayPlace r;
    ASSERT_TRUE(FLIGHT_runway(in_, "KSBD", "06", 0.0f, 0.0f, &r));
    const int lcl = FLIGHT_local_airport(in_, "KSBD", "KSBD");
    ASSERT_GE(lcl, 0);
    g_approach = vfr1 + 300 * lcl + 2 * r.index;
  }
  shot_image shot(int n)
  {
    shot_image img;
    EXPECT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_" + std::to_string(n) + ".bmp", &img)) << "no screenshot " << n;
    return img;
  }
};

TEST_F(LegacyHitsDisplay, ApproachOnTheSyntheticViewWithATypedPlan)
{
  const std::map<std::string, double> v = run(approach_and_plan);
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  EXPECT_EQ(v.at("legacy"), 1.0) << "the copied sheets did not make it a legacy panel";
  ASSERT_EQ(v.count("approach_x1"), 1u) << "the view drew no picture";
  ASSERT_EQ(v.count("banked_x1"), 1u) << "the view drew no picture when banked";

  // Runway 06's outline and both ends' gates (the far end 4.6 nm away),
  // and whatever other runway nearby: 15 gates of 3 lines an end.
  EXPECT_GE(v.at("outline_vertices"), 8.0);
  EXPECT_EQ(static_cast<int>(v.at("outline_vertices")) % 8, 0);
  EXPECT_GE(v.at("gate_vertices"), 2 * 90.0);
  EXPECT_EQ(static_cast<int>(v.at("gate_vertices")) % 90, 0);

  // The plan: entry 0 found and handed to the GPS, the cursor back at 0;
  // the page on entry 0 with the distance falling as the twin flies in.
  EXPECT_EQ(v.at("entry0_kind"), 1.0);
  EXPECT_EQ(v.at("entry0_ksbd"), 1.0);
  EXPECT_EQ(v.at("gps_ksbd"), 1.0);
  EXPECT_EQ(v.at("gps_type"), 1.0);
  EXPECT_EQ(v.at("cursor"), 0.0);
  EXPECT_EQ(v.at("displayed"), 0.0);
  EXPECT_GT(v.at("dis_first"), 2.0);
  EXPECT_LT(v.at("dis_first"), 6.0);
  EXPECT_LT(v.at("dis_later"), v.at("dis_first") - 0.05);

  // The pictures: sky along the top of the view, terrain below; level the
  // horizon runs flat, banked it leans by the bank angle.
  const double sky[3] = {kSky[0] * 255.0, kSky[1] * 255.0, kSky[2] * 255.0};
  const shot_image level = shot(0), banked = shot(1), later = shot(2);
  ASSERT_GT(level.w, 0);
  ASSERT_GT(banked.w, 0);
  double slope[2];
  for (int n = 0; n < 2; ++n) {
    const shot_image& img = n == 0 ? level : banked;
    const std::string t = n == 0 ? "approach" : "banked";
    const int x1 = static_cast<int>(v.at(t + "_x1")), x2 = static_cast<int>(v.at(t + "_x2"));
    const int y1 = static_cast<int>(v.at(t + "_y1")), y2 = static_cast<int>(v.at(t + "_y2"));
    const int xa = x1 + (x2 - x1) / 3, xb = x2 - (x2 - x1) / 3;
    const int ha = horizon_row(img, xa, y1, y2, sky), hb = horizon_row(img, xb, y1, y2, sky);
    slope[n] = std::atan2(hb - ha, xb - xa) * 180.0 / M_PI;
    std::printf("%s: horizon rows %d at x %d, %d at x %d: %.1f degrees\n", t.c_str(), ha, xa, hb, xb, slope[n]);
    for (int h : {ha, hb}) {
      EXPECT_GT(h, y1 + 3) << t << ": no terrain";
      EXPECT_LT(h, y2 - 3) << t << ": terrain reaches the top";
    }
    const uint8_t* top = img.px((x1 + x2) / 2, y2 - 2);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(top[k], sky[k], 3.0) << t << ": top row, channel " << k;
  }
  // A bank to the left (negative) lowers the horizon's right end.
  EXPECT_NEAR(slope[0], v.at("phi_level"), 3.0) << "level, the horizon runs flat";
  EXPECT_NEAR(v.at("yoke_roll"), -0.3, 1e-4) << "the roll keys did not move the yoke";
  EXPECT_LT(v.at("phi_banked"), -15.0) << "the twin did not bank";
  EXPECT_NEAR(slope[1], v.at("phi_banked"), 6.0) << "the horizon leans with the bank";

  std::printf("frames per second under the test display (sanitizer build): %.1f\n", v.at("frames_per_second"));
  const std::string golden = std::string(ZN_TEST_SOURCE_DIR) + "/golden/";
  SHOT_write_png("legacy_hits_approach.png", level);
  SHOT_write_png("legacy_hits_plan.png", later);
  SHOT_write_png("legacy_hits_banked.png", banked);
  SHOT_expect_golden(golden + "legacy_hits_approach.png", level, 100);
  SHOT_expect_golden(golden + "legacy_hits_plan.png", later, 100);
  SHOT_expect_golden(golden + "legacy_hits_banked.png", banked, 100);
}

// The weapon TV of the variant: armed, it draws its own picture beside the
// synthetic view's, with the sky along its top (the weapon on its station
// looks along the aircraft's attitude, level here on the approach).
void weapon_tv(std::ostringstream& o)
{
  HERE_put(o, "tv_slot", HERE_slot_of(435));
  PLAT_post_message(PLAT_WM_COMMAND, static_cast<uintptr_t>(g_approach), 0);
  SIM_frames(2);
  power_on();
  HERE_recorded_frame();
  int views = 0;
  for (const PANEL_draw& d : PANEL_rec.calls) views += d.kind == PANEL_draw_kind::viewport && d.frame == 3;
  HERE_put(o, "views_unarmed", views);
  HERE_put(o, "guided_3", veh[0].wpn[3].type);
  HERE_put(o, "guided_7", veh[0].wpn[7].type);
  stg.bom_armed = 1;
  SIM_frames(2);
  HERE_recorded_frame();
  views = 0;
  int shot[4];
  OGL_screenshot_box(shot);
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.kind != PANEL_draw_kind::viewport || d.frame != 3) continue;
    ++views;
    if (std::fabs(d.w / d.h - 124.0f / 94.0f) > 0.02f) continue;
    const float s = mnw.xy_scale;
    HERE_put(o, "tv_x1", (d.x + mnw.x_off) * s - static_cast<float>(shot[0]));
    HERE_put(o, "tv_y1", d.y * s - static_cast<float>(shot[1]));
    HERE_put(o, "tv_x2", (d.x + d.w + mnw.x_off) * s - static_cast<float>(shot[0]));
    HERE_put(o, "tv_y2", (d.y + d.h) * s - static_cast<float>(shot[1]));
  }
  HERE_put(o, "views_armed", views);
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

class LegacyWeaponTvDisplay : public LegacyHitsDisplay {
protected:
  LegacyWeaponTvDisplay() { weapons_ = true; }
};

TEST_F(LegacyWeaponTvDisplay, ArmedTheTvShowsTheWeaponsPicture)
{
  const std::map<std::string, double> v = run(weapon_tv);
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  ASSERT_GE(v.at("tv_slot"), 0.0);
  EXPECT_EQ(v.at("guided_3"), 14.0);
  EXPECT_EQ(v.at("guided_7"), 14.0);
  EXPECT_EQ(v.at("views_unarmed"), 1.0) << "the TV drew with the arming switch off";
  EXPECT_EQ(v.at("views_armed"), 2.0);
  ASSERT_EQ(v.count("tv_x1"), 1u) << "no picture of the TV's size";
  const shot_image img = shot(0);
  ASSERT_GT(img.w, 0);
  const int x1 = static_cast<int>(v.at("tv_x1")), x2 = static_cast<int>(v.at("tv_x2"));
  const int y1 = static_cast<int>(v.at("tv_y1")), y2 = static_cast<int>(v.at("tv_y2"));
  const uint8_t* top = img.px((x1 + x2) / 2, y2 - 2);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(top[k], kSky[k] * 255.0, 3.0) << "top row, channel " << k;
  const double sky[3] = {kSky[0] * 255.0, kSky[1] * 255.0, kSky[2] * 255.0};
  const int h = horizon_row(img, (x1 + x2) / 2, y1, y2, sky);
  EXPECT_GT(h, y1 + 3) << "no terrain";
  EXPECT_LT(h, y2 - 3) << "terrain reaches the top";
  SHOT_write_png("legacy_weapon_tv.png", img);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/legacy_weapon_tv.png", img, 100);
}

}  // namespace
