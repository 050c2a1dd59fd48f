// The orbiter's three displays run through the panel pass and read back from
// the panel's recorder: the primary display's tapes and read-outs, the
// approach plan's fixes, distance, course and scale, the trajectory pages,
// guidance and commands, what a destination that is no airport leaves alone,
// the state stepping once a frame, and every shape scaling with the slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "SIM_MAIN_records.h"
#include "INITNAV_coords.h"
#include "p_inline.h"
#include "p_orbiter.h"
#include "p_record.h"
#include "p_step.h"
#include "p_tapes.h"
#include "panel_fixture.h"

// Drives the displays through the panel pass and checks both what the recorder kept and the
// navigation state the displays leave behind. frame() fills the vehicle's slots, steps the cockpit
// on render 0, then clears the recorder and draws; texts(), shapes() and readout_of() turn the
// recorded calls back into strings and rectangles. The displays pass distance, passed fixes, page
// and trail on through globals, so a test's steps often depend on the frames before them. SetUp
// keeps the globals it replaces and TearDown puts them back.
extern int WORLD_render_of_frame;

namespace {

constexpr int PRIM = 188, HORZ = 189, VERT = 190;
constexpr float X0 = 300.0f, Y0 = 400.0f;  // every slot's origin
constexpr float SHEET_W = 318.0f;          // 53 glyphs of 6, 16 number cells of 19.875

// One run of text cells. The position has the slot's origin taken off and is divided by the slot's
// size, so the same coordinates find a text at size 1 and at size 2.
struct Text {
  float x, y;  // from the origin, unscaled
  std::string s;
};

// Inverts TEXT_column by trying the printable characters in turn. Small letters are skipped, so a
// letter always reads back as a capital, and a column that no character matches gives '?', which
// fails the string comparisons.
char char_of_column(int col)
{
  if (col == 0) return ' ';
  for (int c = 33; c < 127; ++c)
    if (!(c >= 'a' && c <= 'z') && TEXT_column(static_cast<char>(c)) == col) return static_cast<char>(c);
  return '?';
}

class Orbiter : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    MACIBM_set_units();
    PANEL_handlers = real_handlers;
    PANEL_rec_start(0);
    mouse_away();
    set_engines({});
    stg.battery = 1, stg.avionics = 1;
    // Only engine 0's battery carries volts, so a test can take the bus down by changing that
    // single value.
    for (int e = 0; e < ACF_ENGINES; ++e) flt[0].ENGN_bat_volt[e] = 0.0f;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    for (int t = 0; t < FLT_FAIL_SLOTS; ++t) flt[0].fail_stat[t] = 0;
    // All four slots share one origin and one sheet size, so the recorder's ins field is what
    // tells their drawings apart.
    for (int s = 0; s < 4; ++s) {
      set_layer_sizes(s, SHEET_W, 40.0f, 512.0f, 64.0f);
      veh[0].ins_x[s] = X0, veh[0].ins_y[s] = Y0;
    }
    kept_apt_ = vec_apt;
    kept_env_ = env;
    kept_rad_ = con.planet_rad;
    kept_dis_ = dis_nm, kept_horz_ = ORB_horz, kept_vert_ = ORB_vert, kept_rwy_ = rwy_wrl;
    con.planet_rad = 6378145.0f;
    // With no magnetic variation true and magnetic courses are equal; a test that wants them to
    // differ sets its own value.
    env.lat_sou = 34.0f, env.lon_wes = -118.0f, env.planet = 0, env.mag_var = 0.0f;
    mnw.totl_time = 100.0f, mnw.prd_FM = 0.05f, mnw.first_miss_cycle = 0;
    ORB_horz = {};
    ORB_vert = {0, 0, 0, 0, 999, {}, {}, 0, 0, 0, 0, 0};
    dis_nm = 0.0f;
  }
  void TearDown() override
  {
    vec_apt = kept_apt_;
    env = kept_env_;
    con.planet_rad = kept_rad_;
    dis_nm = kept_dis_, ORB_horz = kept_horz_, ORB_vert = kept_vert_, rwy_wrl = kept_rwy_;
    // frame() leaves its last render number behind, 1 after StateStepsOncePerFrame, which would
    // otherwise reach the next test.
    WORLD_render_of_frame = 0;
    PanelTest::TearDown();
  }
  // One drawing of the panel with these displays in slots 0, 1, ...; the
  // frame's cockpit step before its first drawing.
  void frame(std::initializer_list<int> codes, int render = 0)
  {
    // Render 0 opens a frame: the slots are filled and the cockpit steps once. A later render only
    // draws, so it must be given the same codes as the render 0 before it.
    if (render == 0) {
      // Emptying each slot first keeps the displays of an earlier call from taking part in this
      // step.
      for (int& t : veh[0].ins_type) t = -1;
      int i = 0;
      for (int c : codes) veh[0].ins_type[i++] = c;
      PANEL_cockpit_step();
    }
    WORLD_render_of_frame = render;
    // Cleared after the step, so the recorder holds this one drawing and nothing from earlier
    // ones.
    PANEL_rec.calls.clear();
    run(codes);
  }
  static float size_of(int slot) { return veh[0].ins_size[slot]; }
  // The texts one slot drew, each call as one string.
  static std::vector<Text> texts(int slot = -1)
  {
    std::vector<Text> out;
    // No cell starts at these values, so the first one always opens a string and out.back() has
    // something to refer to.
    float next_x = 1e9f, last_y = 1e9f;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.kind != PANEL_draw_kind::text_cell || (slot >= 0 && d.ins != slot)) continue;
      const float k = size_of(d.ins);
      // A cell joins the current string only if it starts exactly where the last one ended, on the
      // same line. Two texts drawn without a gap therefore read as one, as "DEST:" and "45" do.
      if (d.x != next_x || d.y != last_y) out.push_back({(d.x - X0) / k, (d.y - Y0) / k, ""});
      out.back().s += char_of_column(d.frame);
      next_x = d.x + d.w, last_y = d.y;
    }
    return out;
  }
  // Returns the first text within about half a pixel of the place, or nullptr. The pointer leads
  // into t, so the caller must keep that vector alive in a variable and not pass the result of
  // texts() directly.
  static const Text* text_at(const std::vector<Text>& t, float x, float y)
  {
    for (const Text& e : t)
      if (std::fabs(e.x - x) < 0.51f && std::fabs(e.y - y) < 0.51f) return &e;
    return nullptr;
  }
  // Counts whole strings only: the 1 that ends "HORIZONTAL SITUATION 1" does not count as a fix
  // labelled "1".
  static int count_of(const std::vector<Text>& t, const std::string& s)
  {
    return static_cast<int>(std::count_if(t.begin(), t.end(), [&](const Text& e) { return e.s == s; }));
  }
  static std::vector<PANEL_draw> of_slot(int slot)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.ins == slot) out.push_back(d);
    return out;
  }
  // For a rect the frame field tells the shape: these tests read 1 as a filled box, 2 as a line
  // and 3 as a circle.
  static std::vector<PANEL_draw> shapes(int slot, int kind_frame)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : of_slot(slot))
      if (d.kind == PANEL_draw_kind::rect && d.frame == kind_frame) out.push_back(d);
    return out;
  }

  std::vector<vec_apt_struct> kept_apt_;
  env_struct kept_env_;
  float kept_rad_ = 0.0f, kept_dis_ = 0.0f;
  ORB_horz_state kept_horz_{};
  ORB_vert_state kept_vert_{};
  int kept_rwy_ = 0;
};

// ---------------------------------------------------------------- primary display

struct TapeAt {
  // The tape's centre from the slot's origin, unscaled, and the decimals its read-out shows.
  float cx, cy;
  int decimals;
};
// In drawing order: angle of attack, airspeed, vertical speed, altitude, deceleration. Tape
// numbers in the tests index this table.
constexpr TapeAt TAPE[5] = {{-100, 70, 1}, {-70, 70, 0}, {70, 70, 0}, {100, 70, 0}, {-100, -70, 1}};

// The read-out cells of tape k as a string: digits, '.', '-', ' ' for blank.
std::string readout_of(int k)
{
  const float s = veh[0].ins_size[0];
  const int tex = PANEL_LAYER_BASE[4];
  const float w = ren.tex_dx_vis[tex] * inv_num_NUM * s;
  const float X = PANEL_whole(X0 + (TAPE[k].cx - 9.0f) * s), Y = PANEL_whole(Y0 + (TAPE[k].cy + 56.0f) * s) - 6.0f * s;
  std::string out;
  // Starts one cell left of the first digit, where a dash would stand. A place without a cell adds
  // nothing, so a positive value gives a string one shorter than a negative one. The half cell in
  // the bound keeps the rounding of repeated additions from losing the last place. There is no
  // break on a match, so a cell drawn twice shows up twice.
  for (float x = X - w; x < X + (3.5f + TAPE[k].decimals) * w; x += w) {
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.kind != PANEL_draw_kind::number_cell || d.ins != 0 || std::fabs(d.x - x) > 0.01f ||
          std::fabs(d.y - Y) > 0.01f)
        continue;
      out += d.frame <= 9 ? static_cast<char>('0' + d.frame) : d.frame == 10 ? '.' : d.frame == 12 ? '-' : ' ';
    }
  }
  return out;
}

TEST_F(Orbiter, PrimaryReadoutsCutBlankAndSign)
{
  // Digits are cut, not rounded, and a zero stays blank until another digit has come before it:
  // 0.4 shows "  .4" but 1.0 shows " 1.0". Whole places beyond the third are dropped, so 1234
  // reads 234, while the dash stays even when every digit is blank.
  struct Case {
    const char* what;
    int tape;
    float value;
    std::string shown;
  } cases[] = {
      {"whole-number zero", 1, 0.0f, "   "},          {"one-decimal zero", 4, 0.0f, "  . "},
      {"a tenth", 4, 0.4f / (con.g * con.mtrstoft), "  .4"}, {"one", 4, 1.0f / (con.g * con.mtrstoft), " 1.0"},
      {"above the places", 1, 1234.0f, "234"},        {"climbing down", 2, -12.7f, "- 12"},
      {"a dash alone", 2, -0.4f, "-   "},           {"under thrust", 4, -1.0f / (con.g * con.mtrstoft), "- 1.0"},
  };
  for (const Case& c : cases) {
    flt_struct& f = flt[0];
    f.alpha = 0.0f, f.V_msc = 50.0f, f.v_ind_kts = 0.0f, f.vvi_ind_fpm = 0.0f, f.h_ind_ft = 0.0f, f.g_axil = 0.0f;
    if (c.tape == 1) f.v_ind_kts = c.value;
    // The tape reads feet per second and the input is feet per minute: -12.7 goes in as -762 and
    // shows as "- 12".
    if (c.tape == 2) f.vvi_ind_fpm = c.value * 60.0f;
    // The axial load factor is positive while the orbiter slows, and so is
    // the deceleration it reads.
    if (c.tape == 4) f.g_axil = c.value;
    frame({PRIM});
    EXPECT_EQ(readout_of(c.tape), c.shown) << c.what;
  }
  // At rest the angle of attack reads 0 whatever the wing's angle.
  flt[0].alpha = 12.0f, flt[0].V_msc = 0.0f;
  frame({PRIM});
  EXPECT_EQ(readout_of(0), "  . ");
  flt[0].V_msc = 3.0f;
  frame({PRIM});
  EXPECT_EQ(readout_of(0), "12.0");
}

TEST_F(Orbiter, PrimaryTapesAndBackgroundsHoldTogetherAtAnySize)
{
  struct Args {
    float x_num, x_tic, y_ctr, y_siz;
    int dig;
    float sma;
    int big, num;
    float ppu;
    int dir, digits;
  };
  // One row per tape in the order of TAPE. These are the arguments the display is expected to pass
  // to plot_clear_tape.
  const Args args[5] = {{3, 8, 0, 50, 2, 1, 5, 5, 5, 2, 4}, {-1, 8, 0, 50, 3, 5, 10, 10, 2, 1, 4},
                        {-9, 8, 0, 50, 5, 1, 10, 10, 5, 2, 4}, {-13, 8, 0, 50, 6, 1, 2, 2, 10, 1, 4},
                        {-1, 8, 0, 50, 3, 1, 5, 5, 5, 2, 4}};
  flt_struct& f = flt[0];
  f.alpha = 7.3f, f.V_msc = 80.0f, f.v_ind_kts = 212.0f, f.vvi_ind_fpm = -1500.0f, f.h_ind_ft = 83000.0f;
  f.g_axil = 0.9f;  // slowing
  // The inputs in each tape's own unit: -1500 ft/min is -25 ft/s, 83000 ft is 83 thousand, and the
  // load factor becomes ft/s^2.
  const float values[5] = {7.3f, 212.0f, -25.0f, 83.0f, 0.9f * con.g * con.mtrstoft};
  for (float size : {1.0f, 2.0f}) {
    veh[0].ins_size[0] = size;
    frame({PRIM});
    const std::vector<PANEL_draw> drawn = of_slot(0);
    const std::vector<Text> t = texts(0);
    for (int k = 0; k < 5; ++k) {
      static const char* const label[5] = {"ALPH", "KIAS", "VERT", "ALT", "DEC"};
      // Labels are centred on glyphs of 6 pixels: four letters start 12 left of the tape's centre,
      // the three of ALT and DEC start 9 left.
      const Text* l = text_at(t, TAPE[k].cx + (k == 3 || k == 4 ? -9.0f : -12.0f), TAPE[k].cy + 60.0f);
      ASSERT_NE(l, nullptr) << k << " at " << size;
      EXPECT_EQ(l->s, label[k]);
    }
    std::vector<PANEL_draw> backs;
    for (const PANEL_draw& d : drawn)
      if (d.kind == PANEL_draw_kind::rect && d.frame == 1) backs.push_back(d);
    ASSERT_EQ(backs.size(), 5u);
    for (int k = 0; k < 5; ++k) {
      const PANEL_draw& b = backs[k];
      EXPECT_EQ(b.colour, 61);
      EXPECT_FLOAT_EQ(b.x, X0 + (TAPE[k].cx - 12.0f) * size) << k << " at " << size;
      EXPECT_FLOAT_EQ(b.y, Y0 + (TAPE[k].cy - 50.0f) * size);
      EXPECT_FLOAT_EQ(b.w, 24.0f * size);
      EXPECT_FLOAT_EQ(b.h, 100.0f * size);
      // The scale is the one these arguments draw about the tape's centre.
      PANEL_rec.calls.clear();
      // Calling plot_clear_tape directly means setting the globals it draws by: slot, code, size
      // and a window at the tape's centre. The display's own calls were copied to drawn before the
      // recorder was cleared.
      ins_index = 0, ins_type = PRIM, ins_size = size;
      mnw.win_x = X0 + TAPE[k].cx * size, mnw.win_y = Y0 + TAPE[k].cy * size;
      const Args& a = args[k];
      plot_clear_tape(a.x_num, a.x_tic, a.y_ctr, a.y_siz, values[k], a.dig, a.sma, a.big, a.num, a.ppu, a.dir,
                      a.digits);
      const std::vector<PANEL_draw> tape = PANEL_rec.calls;
      mnw.win_x = mnw.win_y = 0.0f;
      // std::search finds an empty sequence at once, so without this check a tape that drew
      // nothing would pass.
      ASSERT_FALSE(tape.empty());
      // Compares kind, frame and geometry but not colour, with room for float rounding.
      const auto same = [](const PANEL_draw& p, const PANEL_draw& q) {
        return p.kind == q.kind && p.frame == q.frame && std::fabs(p.x - q.x) < 0.01f &&
               std::fabs(p.y - q.y) < 0.01f && std::fabs(p.w - q.w) < 0.01f && std::fabs(p.h - q.h) < 0.01f;
      };
      // The tape's calls must appear among the display's as one unbroken run in the same order,
      // not merely somewhere.
      EXPECT_NE(std::search(drawn.begin(), drawn.end(), tape.begin(), tape.end(), same), drawn.end())
          << "tape " << k << " at size " << size;
    }
  }
  veh[0].ins_size[0] = 1.0f;
  frame({PRIM});
  EXPECT_EQ(readout_of(3), " 83");
}

TEST_F(Orbiter, NoDisplayDrawsWithoutPower)
{
  // Each case takes away one condition and leaves the other two met. A voltage of exactly 0.1
  // already counts as no power.
  struct Case {
    const char* what;
    int avionics;
    float volts;
    bool failed;
  } cases[] = {{"avionics off", 0, 1.0f, false}, {"bus at the limit", 1, 0.1f, false}, {"electrics failed", 1, 1.0f, true}};
  for (const Case& c : cases) {
    stg.avionics = c.avionics;
    flt[0].ENGN_bat_volt[0] = c.volts;
    flt[0].fail_stat[44] = c.failed ? FLT_FAIL_FAILED : 0;
    frame({PRIM, HORZ, VERT});
    EXPECT_TRUE(PANEL_rec.calls.empty()) << c.what;
  }
}

// ---------------------------------------------------------------- the approach plan

constexpr double NM = 1852.0;
constexpr float RWY_LAT = 34.9f, RWY_LON = -117.8f, RWY_LEN = 3000.0f;

// An airport whose runway entry `used` lands due north at (RWY_LAT, RWY_LON);
// every other entry is a runway elsewhere, crosswise.
vec_apt_struct airport(int runways, int used)
{
  vec_apt_struct a{};
  std::strcpy(a.apt_id, "KTST");
  a.h = 700.0f;
  for (int i = 0; i < runways; ++i) {
    vec_rwy_struct r{};
    // The other entries lie 0.2 degrees away, 12 nm in latitude, and are turned by 90 degrees, so
    // a course or distance taken from the wrong one cannot meet the expected numbers.
    r.lat = i == used ? RWY_LAT : RWY_LAT + 0.2f, r.lon = i == used ? RWY_LON : RWY_LON - 0.2f;
    r.psi_true = i == used ? 0.0f : 90.0f, r.len = RWY_LEN;
    a.rwy.push_back(r);
  }
  return a;
}

struct Local {
  double x, z;
};

// The runway's threshold T in local metres; the final approach point lies
// 7 nm south of it and the first fix 4.6 nm west of that.
Local threshold()
{
  // The runway's latitude and longitude mark its middle. Since z grows to the south and the
  // landing is northward, the threshold lies half a length, 1500 m, further along z.
  double x = 0.0, y = 0.0, z = 0.0;
  xdob_xyz_with_latlonel(&x, &y, &z, RWY_LAT, RWY_LON, 700.0);
  return {x, z + RWY_LEN / 2.0};
}

void place(double x, double z, float heading)
{
  flt_struct& f = flt[0];
  f.dob_x = x, f.dob_z = z, f.dob_y = 700.0 + 3000.0;
  // The heading is given through its sine and cosine; 0 is north, towards falling z.
  f.sin_psi = std::sin(heading * static_cast<float>(M_PI) / 180.0f);
  f.cos_psi = std::cos(heading * static_cast<float>(M_PI) / 180.0f);
}

class OrbiterPlan : public Orbiter {
protected:
  void SetUp() override
  {
    // The base comes first because it keeps vec_apt before the next lines empty it, which lets
    // TearDown bring the old airports back.
    Orbiter::SetUp();
    vec_apt.clear();
    // Both airports have their landing runway at the same place but at a different index, 2 of
    // three and 6 of ten, so rwy_wrl is what shows which entry was chosen.
    vec_apt.push_back(airport(3, 2));
    vec_apt.push_back(airport(10, 6));
    nav.gps_type = 1, nav.gps_use_index = 0;
    std::strcpy(nav.nav_id[4], "KTST");
    nav.act_crs_mag[4] = 0.0f;
  }
};

TEST_F(OrbiterPlan, StartAimsAtTheFirstFixOfTheChosenRunway)
{
  for (int apt : {0, 1}) {
    nav.gps_use_index = apt;
    const Local T = threshold();
    const double p3z = T.z + 7.0 * NM;
    place(T.x, p3z + 10.0 * NM, 0.0f);  // 10 nm out on the extended centre line
    mnw.first_miss_cycle = 1;
    // All fixes start as passed; the flight start flag must clear them, or the plan would aim at
    // the threshold and mark the fixes with X.
    ORB_horz.has_HACfix1 = ORB_horz.has_HACfix2 = ORB_horz.has_finalapp = 1;
    nav.hdg_hold_mag = 123.0f;
    frame({HORZ});
    mnw.first_miss_cycle = 0;
    EXPECT_EQ(rwy_wrl, apt == 0 ? 2 : 6);
    const double to_p1 = std::hypot(4.6, 10.0);
    // 11.01 nm straight to the first fix, two chords across quarter circles of 2.3 nm radius at
    // 3.25 nm each, and 7 nm of final approach: 24.51 nm in all.
    EXPECT_NEAR(dis_nm, to_p1 + 2.0 * 2.3 * std::sqrt(2.0) + 7.0, 0.01);
    // The course stays signed: a fix to the left of north gives about -24.7 and not 335.3.
    const float course = static_cast<float>(std::atan2(-4.6, 10.0) * 180.0 / M_PI);
    EXPECT_NEAR(nav.OBS_mag[4], course, 0.01f);
    EXPECT_NEAR(nav.hdg_hold_mag, course, 0.01f);
    const std::vector<Text> t = texts(0);
    EXPECT_EQ(count_of(t, "O"), 4) << "three fixes and the threshold";
    for (const char* d : {"1", "2", "3"}) EXPECT_EQ(count_of(t, d), 1) << d;
    EXPECT_EQ(count_of(t, "KTST"), 1);
    ASSERT_NE(text_at(t, -55.0f, 140.0f), nullptr);
    EXPECT_EQ(text_at(t, -55.0f, 140.0f)->s, "HORIZONTAL SITUATION 1");
  }
}

TEST_F(OrbiterPlan, NearTheFinalPointEveryFixIsPassedAndTheCourseHoldsEveryFrame)
{
  const Local T = threshold();
  // Half a mile short of the final approach point. All three fixes count as passed in this one
  // frame, and the distance is then measured straight to the threshold, 7.5 nm.
  place(T.x, T.z + 7.5 * NM, 0.0f);
  env.mag_var = 3.0f;
  frame({HORZ});
  EXPECT_EQ(ORB_horz.has_HACfix1 + ORB_horz.has_HACfix2 + ORB_horz.has_finalapp, 3);
  EXPECT_NEAR(dis_nm, 7.5, 0.01);
  EXPECT_NEAR(nav.OBS_mag[4], 3.0f, 0.01f);
  const std::vector<Text> t = texts(0);
  EXPECT_EQ(count_of(t, "X"), 3);
  for (const char* d : {"1", "2", "3"}) EXPECT_EQ(count_of(t, d), 0) << d;
  // Whatever set the heading target since, the next frame points it again;
  // flags stay set until the next flight start.
  place(T.x + 2.0 * NM, T.z + 20.0 * NM, 0.0f);
  nav.hdg_hold_mag = 250.0f, nav.OBS_mag[4] = 250.0f;
  frame({HORZ});
  // With the final fix passed the aim is the threshold, 20 nm north and 2 nm west: -5.7 degrees,
  // and -2.7 once the variation of 3 is added. Aiming at the final approach point again would give
  // -8.7 before the variation.
  const float course = static_cast<float>(std::atan2(-2.0, 20.0) * 180.0 / M_PI) + 3.0f;
  EXPECT_NEAR(nav.hdg_hold_mag, course, 0.01f);
  EXPECT_NEAR(nav.OBS_mag[4], course, 0.01f);
  EXPECT_EQ(ORB_horz.has_finalapp, 1);
}

TEST_F(OrbiterPlan, LoadFactorText)
{
  const Local T = threshold();
  place(T.x, T.z + 20.0 * NM, 0.0f);
  const float glyph = SHEET_W / 53.0f;
  // One whole digit is shown, so 12.3 reads 2.3. A value that comes out as 0.0 has no sign, and a
  // real minus stands one glyph further left so that the digits keep their place.
  struct Case {
    float g;
    std::string shown;
    float x;
  } cases[] = {{1.0f, "1.0", 6.0f}, {12.3f, "2.3", 6.0f}, {-0.04f, "0.0", 6.0f}, {-0.5f, "-0.5", 6.0f - glyph}};
  for (const Case& c : cases) {
    flt[0].g_nrml = c.g;
    frame({HORZ});
    std::vector<Text> t = texts(0);
    const Text* g = nullptr;
    // The row is shared, so the x limit leaves out whatever stands to the left of the value.
    for (const Text& e : t)
      if (std::fabs(e.y + 133.0f) < 0.51f && e.x > -10.0f) g = &e;
    ASSERT_NE(g, nullptr) << c.g;
    EXPECT_EQ(g->s, c.shown) << c.g;
    EXPECT_NEAR(g->x, c.x, 0.51f) << c.g;
  }
}

TEST_F(OrbiterPlan, ScaleFitsTheCircleSidewaysWithTheRunwayBehind)
{
  const Local T = threshold();
  // North of the runway heading north: everything lies behind.
  struct Case {
    double east_nm;  // vehicle east of the centre line
    double px_per_nm;
  } cases[] = {{0.0, 25.0}, {3.0, 115.0 / 7.6}, {-8.0, 115.0 / 8.0}, {-30.0, 115.0 / 30.0}};
  for (const Case& c : cases) {
    place(T.x + c.east_nm * NM, T.z - 5.0 * NM, 0.0f);
    frame({HORZ});
    const std::vector<PANEL_draw> circle = shapes(0, 3);
    ASSERT_EQ(circle.size(), 1u);
    // A recorded circle has its centre in x and y and its radius in w: 2.3 nm at 25 pixels per
    // mile is 57.5.
    EXPECT_NEAR(circle[0].w, 2.3 * c.px_per_nm, 0.01) << c.east_nm;
    EXPECT_EQ(circle[0].colour, 62);
    // The centre: 2.3 nm west of the final approach point, 12 nm behind.
    EXPECT_NEAR(circle[0].x - X0, (-c.east_nm - 2.3) * c.px_per_nm, 0.05);
    // The vehicle's place on the plan is 115 below the origin, and what lies behind it is drawn
    // below that.
    EXPECT_NEAR(circle[0].y - Y0, -(5.0 + 7.0) * c.px_per_nm - 115.0, 0.05);
  }
}

TEST_F(OrbiterPlan, ADestinationThatIsNoAirportLeavesEverythingAlone)
{
  const Local T = threshold();
  place(T.x, T.z + 20.0 * NM, 0.0f);
  frame({HORZ});  // a real approach first: state to keep
  const ORB_horz_state horz = ORB_horz;
  const ORB_vert_state vert = ORB_vert;
  const float dis = dis_nm;
  struct Case {
    const char* what;
    int kind, index;
  } cases[] = {{"a fix", 11, 0}, {"a typed position", 13, 0}, {"past the airports", 1, 2}, {"none", 1, -1}};
  for (const Case& c : cases) {
    nav.gps_type = c.kind, nav.gps_use_index = c.index;
    // Marker values that no approach here would produce, so any write by the displays shows.
    nav.OBS_mag[4] = 11.0f, nav.hdg_hold_mag = 22.0f, rwy_wrl = 99;
    // Moved away from the first position, so that a distance worked out anew would differ from the
    // kept one.
    place(T.x + 3.0 * NM, T.z + 1.0 * NM, 0.0f);
    frame({HORZ, VERT});
    EXPECT_TRUE(PANEL_rec.calls.empty()) << c.what;
    EXPECT_EQ(dis_nm, dis) << c.what;
    EXPECT_EQ(nav.OBS_mag[4], 11.0f);
    EXPECT_EQ(nav.hdg_hold_mag, 22.0f);
    EXPECT_EQ(rwy_wrl, 99);
    EXPECT_EQ(std::memcmp(&ORB_horz, &horz, sizeof horz), 0) << c.what;
    EXPECT_EQ(std::memcmp(&ORB_vert, &vert, sizeof vert), 0) << c.what;
  }
  // An airport without runways has no approach to fly: the plan stays blank
  // and steers nothing, while the trajectory pages still measure heights
  // from the airport.
  vec_apt.push_back(airport(0, 0));
  // Index 2 was past the end in the cases above; it now names the airport without runways that has
  // just been added.
  nav.gps_type = 1, nav.gps_use_index = 2;
  frame({HORZ});
  EXPECT_TRUE(PANEL_rec.calls.empty());
  EXPECT_EQ(nav.hdg_hold_mag, 22.0f);
  EXPECT_EQ(dis_nm, dis);
  frame({VERT});
  EXPECT_FALSE(PANEL_rec.calls.empty());
}

TEST_F(OrbiterPlan, StateStepsOncePerFrame)
{
  const Local T = threshold();
  place(T.x, T.z + 300.0 * NM, 0.0f);  // an entry page: trail and predictor run
  flt[0].vz = -100.0f, flt[0].az = 0.0f, flt[0].V_msc = 3000.0f;
  dis_nm = 0.0f;
  // One drawing of one display of each kind.
  frame({HORZ, VERT});
  const ORB_horz_state once = ORB_horz;
  const ORB_vert_state vonce = ORB_vert;
  // Back to the same start as the first run, so that both runs differ only in the number of
  // drawings.
  ORB_horz = {}, ORB_vert = {0, 0, 0, 0, 999, {}, {}, 0, 0, 0, 0, 0};
  // The same frame drawn twice with two displays of each kind.
  frame({HORZ, VERT, HORZ, VERT}, 0);
  // Two renders of four displays make eight drawings, yet the state must match the single step of
  // the first run.
  frame({HORZ, VERT, HORZ, VERT}, 1);
  EXPECT_FLOAT_EQ(ORB_horz.z3_in20sec, once.z3_in20sec);
  EXPECT_FLOAT_EQ(ORB_horz.z3_in60sec, once.z3_in60sec);
  // Were the predictor never to move, both runs would hold zero and the comparisons above would
  // prove nothing.
  EXPECT_NE(once.z3_in20sec, 0.0f);
  EXPECT_EQ(ORB_vert.orb_index, vonce.orb_index);
  EXPECT_FLOAT_EQ(ORB_vert.x_predictor, vonce.x_predictor);
  // The later drawing still shows the predictor dots of both kinds.
  EXPECT_EQ(REC_overlays(1, 1).size(), 2u * 3u + 2u * 1u);
}

// ---------------------------------------------------------------- entry trajectory pages

class OrbiterEntry : public Orbiter {
protected:
  void SetUp() override
  {
    Orbiter::SetUp();
    vec_apt.clear();
    vec_apt.push_back(airport(1, 0));
    nav.gps_type = 1, nav.gps_use_index = 0;
    nav.act_crs_mag[4] = 0.0f;
    flt[0].phi = 0.0f, flt[0].the = 0.0f;
  }
  // Speed (ft/s) and height above the airport (ft) of the vehicle.
  static void fly(float vel_fs, float alt_ft)
  {
    flt[0].V_msc = vel_fs / con.mtrstoft;
    // 700 m is the height airport() gives the field, so alt_ft is counted from the ground there.
    flt[0].dob_y = 700.0 + alt_ft / con.mtrstoft;
  }
  // Draws the trajectory display alone at distance dis (no plan display to
  // change it).
  void at(float dis, int render = 0)
  {
    dis_nm = dis;
    frame({VERT}, render);
  }
  // The vehicle's symbol is frame 0 on layer 1; nullptr means it was not drawn, as in the dark
  // half of its blinking.
  static const PANEL_draw* vehicle()
  {
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay && d.layer == 1 && d.frame == 0) return &d;
    return nullptr;
  }
};

TEST_F(OrbiterEntry, PageFollowsTheDistanceLeft)
{
  fly(20000.0f, 200000.0f);
  // A page keeps its own near end: 1100 nm is still ET1 and the next page begins just below it.
  struct Case {
    float dis;
    int page;
    const char* tab;
  } cases[] = {{2000.0f, 0, "ET1"}, {1100.0f, 0, "ET1"}, {1099.9f, 1, "ET2"}, {500.0f, 2, "ET3"},
               {200.0f, 3, "ET4"},  {100.0f, 4, "ET5"},  {30.0f, 5, "VS1"},     {3.0f, 6, "VS2"}};
  for (const Case& c : cases) {
    at(c.dis);
    EXPECT_EQ(ORB_vert.EFIS_mode, c.page) << c.dis;
    const std::vector<PANEL_draw> fills = shapes(0, 1);
    ASSERT_EQ(fills.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(fills[i].colour, i == c.page ? 50 : 62) << c.dis << " tab " << i;
    const std::vector<Text> t = texts(0);
    const Text* tab = text_at(t, -100.0f + 30.0f * c.page + 4.0f, -113.0f);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->s, c.tab);
  }
}

TEST_F(OrbiterEntry, DistanceAxisStretchAndItsNearSide)
{
  // The axis runs from -47 at the page's near end to 91 at its far end, 138 pixels, and follows
  // the square root in between: half way, 3076.5 nm, lands at -47 + 138 * 0.7071 = 50.58. Nearer
  // than the near end it goes on in a straight line: on the last page, from 4 to 16 nm, 3 nm is
  // one twelfth below, -58.5.
  struct Case {
    int page;
    float dis, x;
  } cases[] = {{0, 3076.5f, 50.58f}, {0, 1100.0f, -47.0f}, {0, 5053.0f, 91.0f}, {3, 378.0f, 91.0f},
               {6, 16.0f, 91.0f},    {6, 4.0f, -47.0f},    {6, 3.0f, -58.5f},   {6, 0.0f, -93.0f}};
  for (const Case& c : cases) {
    // TAEM_disX takes the page from ORB_vert, so the page has to be set before the call.
    ORB_vert.EFIS_mode = c.page;
    EXPECT_NEAR(TAEM_disX(c.dis), c.x, 0.01f) << c.page << " " << c.dis;
  }
  // Past either end the symbol blinks at the frame's edge, and nothing drawn
  // or kept is NaN.
  fly(470.0f, 5800.0f);
  for (float dis : {0.0f, 9000.0f}) {
    // The symbol is held 20 pixels beyond either end of the axis.
    const float edge = dis == 0.0f ? -67.0f : 111.0f;
    if (dis > 0.0f) fly(25725.0f, 400000.0f);
    mnw.totl_time = 100.0f;
    at(dis);
    const PANEL_draw* v = vehicle();
    ASSERT_NE(v, nullptr) << dis;
    EXPECT_FLOAT_EQ(v->x, X0 + edge);
    mnw.totl_time = 100.5f;
    at(dis);
    EXPECT_EQ(vehicle(), nullptr) << "blinks off " << dis;
    for (const PANEL_draw& d : PANEL_rec.calls) EXPECT_FALSE(std::isnan(d.x) || std::isnan(d.y));
    // Distances below the near end would put a negative number under the root, so the kept values
    // are checked as well as the drawn ones: a NaN there would last into later frames.
    EXPECT_FALSE(std::isnan(ORB_vert.x_predictor) || std::isnan(ORB_vert.o_energy_offset));
    for (float p : ORB_vert.orb_path_x) EXPECT_FALSE(std::isnan(p));
  }
}

TEST_F(OrbiterEntry, VehicleOnTheProfileSitsOnTheDiagonal)
{
  for (float dis : {3076.5f, 800.0f, 250.0f, 40.0f}) {
    dis_nm = dis;
    // Drawn once just to settle the page, which decides the table and rows the value below is
    // taken from.
    frame({VERT});
    const int m = ORB_vert.EFIS_mode;
    // The share of the axis after its stretch, 0 at the near end and 1 at the far end.
    // Interpolating the value by it is what puts the vehicle on a straight diagonal.
    const float g = (TAEM_disX(dis) + 47.0f) / 138.0f;
    // Speed on the first three pages, energy on the next two, height on the last two; row m is the
    // far end of page m and row m + 1 its near end.
    const float* col = m < 3 ? nomin_vel : m < 5 ? nomin_enr : nomin_alt;
    const float value = col[m + 1] + g * (col[m] - col[m + 1]);
    if (m < 3) fly(value, 0.0f);
    else if (m < 5) fly(0.0f, value);  // all energy as height
    else fly(0.0f, value);
    at(dis);
    const std::vector<PANEL_draw> lines = shapes(0, 2);
    const PANEL_draw* diag = nullptr;
    for (const PANEL_draw& l : lines)
      if (l.colour == 50 && l.w > 100.0f) diag = &l;
    ASSERT_NE(diag, nullptr);
    const PANEL_draw* v = vehicle();
    ASSERT_NE(v, nullptr);
    // A recorded line has its start in x and y and its run and rise in w and h, so this is the
    // vehicle's share of the way along it.
    const float along = (v->x - diag->x) / diag->w;
    EXPECT_NEAR(v->y, diag->y + along * diag->h, 0.05f) << dis;
  }
  // Energy is counted as a height: the speed squared over 64.23 plus the altitude, here about 10.7
  // million feet.
  EXPECT_FLOAT_EQ(nomin_enr[0], 25725.0f * 25725.0f / 64.23f + 400000.0f);
}

TEST_F(OrbiterEntry, BankGuidanceAndDestinationSide)
{
  // At the page's near end the nominal speed is 19000 ft/s; a bank of 30
  // degrees right keeps the marker off its stops.
  flt[0].phi = -30.0f;
  // Speed as a share of the nominal, and the bank it calls for: none at 0.97, 40 degrees at 1.01,
  // 80 at 1.05 and no more than that beyond.
  struct Bank {
    float r, b;
  } banks[] = {{0.97f, 0.0f}, {1.01f, 40.0f}, {1.05f, 80.0f}, {1.2f, 80.0f}};
  for (const Bank& c : banks) {
    fly(c.r * 19000.0f, 0.0f);
    at(1100.0f);
    const std::vector<Text> t = texts(0);
    const Text* v = nullptr;
    for (const Text& e : t)
      if (e.s == "V" && std::fabs(e.y - 80.0f) < 0.51f) v = &e;
    ASSERT_NE(v, nullptr);
    // The marker shows actual less commanded bank at 40 pixels for 60 degrees: 30 flown against 40
    // wanted puts it at -6.7 - 23 = -29.7.
    EXPECT_NEAR(v->x, (30.0f - c.b) * 40.0f / 60.0f - 23.0f, 0.6f) << c.r;
  }
  // The side is reckoned from a course of 90: 135 is 45 to the right and 60 is 30 to the left. 300
  // would be 210; it is held at 90 and not wrapped round to the left.
  struct Side {
    float crs;
    const char *value, *side;
  } sides[] = {{135.0f, "45", "RIGHT"}, {60.0f, "30", "LEFT"}, {300.0f, "90", "RIGHT"}};
  for (const Side& c : sides) {
    nav.act_crs_mag[4] = c.crs;
    at(2000.0f);
    const std::vector<Text> t = texts(0);
    // The label and the value run on without a gap.
    ASSERT_NE(text_at(t, -48.0f, 45.0f), nullptr);
    EXPECT_EQ(text_at(t, -48.0f, 45.0f)->s, std::string("DEST:") + c.value) << c.crs;
    EXPECT_EQ(text_at(t, 0.0f, 45.0f)->s, c.side) << c.crs;
  }
  // These run in order, since roll_dir carries over. It changes only once the course is clear of
  // 90: 91 still leaves 0, 93 turns it to 2, 89 keeps 2 and 87 brings back 0. This band stops the
  // command from flickering near 90.
  struct Turn {
    float crs;
    int dir;
  } turns[] = {{0.0f, 0}, {91.0f, 0}, {93.0f, 2}, {89.0f, 2}, {87.0f, 0}};
  for (const Turn& c : turns) {
    nav.act_crs_mag[4] = c.crs;
    at(2000.0f);
    EXPECT_EQ(ORB_vert.roll_dir, c.dir) << c.crs;
  }
  flt[0].Qstatic = 12.34f / con.meptoenp;
  at(2000.0f);
  const std::vector<Text> t = texts(0);
  ASSERT_NE(text_at(t, -48.0f, 55.0f), nullptr);
  EXPECT_EQ(text_at(t, -48.0f, 55.0f)->s, "Q:0012.3");
}

TEST_F(OrbiterEntry, EnergyDeviationOnTheVerticalPages)
{
  // The middle is at -56 with 40 pixels to either side, which stand for 8000 ft above the nominal
  // but only 4000 ft below it. So 2000 ft high moves the mark 10 pixels, to -46, and 9000 ft low
  // is held at the lower end.
  struct Case {
    float above, y;
  } cases[] = {{-4000.0f, -96.0f}, {8000.0f, -16.0f}, {2000.0f, -46.0f}, {-9000.0f, -96.0f}};
  for (const Case& c : cases) {
    // Without speed all the energy is height, so the altitude given is the energy itself.
    fly(0.0f, nomin_enr[6] + c.above);
    at(16.0f);  // near end of the first vertical page: the nominal is row 6's energy
    ASSERT_EQ(ORB_vert.EFIS_mode, 5);
    const Text* mark = nullptr;
    const std::vector<Text> t = texts(0);
    for (const Text& e : t)
      if (e.s == ">" && std::fabs(e.x - 76.0f) < 0.51f) mark = &e;
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->y, c.y, 0.6f) << c.above;
  }
}

TEST_F(OrbiterEntry, AngleOfAttackAndDecelerationCommands)
{
  EXPECT_NEAR(ORB_alpha_command(10000.0f), 34.27f, 0.01f);
  EXPECT_NEAR(ORB_decel_command(10000.0f), 32.22f, 0.01f);
  EXPECT_NEAR(ORB_alpha_command(20000.0f), 40.0f, 0.001f);
  EXPECT_NEAR(ORB_decel_command(20000.0f), 17.29f, 0.01f);
  fly(10000.0f, 150000.0f);
  // Slowing at half a g: 16.1 ft/s^2 on the deceleration scale.
  flt[0].alpha = 20.0f, flt[0].g_axil = 0.5f;
  at(400.0f);
  // Each scale carries two marks in the same column, the command first and the actual value
  // second, and the order drawn is what tells them apart.
  std::vector<float> alpha_marks, decel_marks;
  for (const Text& e : texts(0)) {
    if (e.s == ">" && std::fabs(e.x + 98.0f) < 0.51f) alpha_marks.push_back(e.y);
    if (e.s == "<" && std::fabs(e.x + 89.0f) < 0.51f) decel_marks.push_back(e.y);
  }
  ASSERT_EQ(alpha_marks.size(), 2u);
  EXPECT_NEAR(alpha_marks[0], 3.5f * 34.27f - 98.0f, 0.6f);
  EXPECT_NEAR(alpha_marks[1], 3.5f * 20.0f - 98.0f, 0.6f);
  ASSERT_EQ(decel_marks.size(), 2u);
  EXPECT_NEAR(decel_marks[0], 3.5f * 32.22f - 98.0f, 0.6f);
  // Both scales use 3.5 pixels per unit from -98, so 16.1 ft/s^2 comes to about -41.7.
  EXPECT_NEAR(decel_marks[1], 3.5f * 0.5f * con.g * con.mtrstoft - 98.0f, 0.6f) << "a slowing orbiter reads positive";
}

TEST_F(OrbiterEntry, TrailRestartsOnANewPageThenRecordsAtItsInterval)
{
  fly(20000.0f, 200000.0f);
  mnw.totl_time = 100.0f;
  at(2000.0f);
  EXPECT_EQ(ORB_vert.old_mode, 0);
  EXPECT_EQ(ORB_vert.orb_index, 1) << "a point at once";
  EXPECT_FLOAT_EQ(ORB_vert.last_time, 100.0f);
  // The far entry of the trail already carries the first point after a single recording, so no
  // stale place is drawn.
  const float x0 = ORB_vert.orb_path_x[5];
  EXPECT_FLOAT_EQ(x0, TAEM_disX(2000.0f));
  // On the first page 29 s after the last point is too soon and 31 s is enough. At 300 nm the new
  // page records at once, although only 20 s have passed, and there 9 s is too soon and 16 s
  // enough. The index runs on across the change.
  struct Step {
    float dis, time;
    int index;
  } steps[] = {{1990.0f, 129.0f, 1}, {1980.0f, 131.0f, 2}, {1970.0f, 150.0f, 2},
               {300.0f, 151.0f, 3},  {290.0f, 160.0f, 3},  {280.0f, 167.0f, 4}};
  for (const Step& s : steps) {
    mnw.totl_time = s.time;
    at(s.dis);
    EXPECT_EQ(ORB_vert.orb_index, s.index) << s.time;
  }
  EXPECT_EQ(REC_overlays(1, 2).size(), 6u);
  // A vertical page leaves the trail alone.
  mnw.totl_time = 500.0f;
  at(30.0f);
  EXPECT_EQ(ORB_vert.orb_index, 4);
  EXPECT_EQ(ORB_vert.old_mode, 3);
}

TEST_F(OrbiterEntry, EveryShapeScalesWithTheSlot)
{
  fly(20000.0f, 200000.0f);
  std::vector<PANEL_draw> at1;
  for (float size : {1.0f, 2.0f}) {
    veh[0].ins_size[0] = size;
    at(2000.0f);
    std::vector<PANEL_draw> rects;
    for (const PANEL_draw& d : of_slot(0))
      if (d.kind == PANEL_draw_kind::rect) rects.push_back(d);
    // The first pass only keeps its rectangles; the second compares with them. The simulation
    // clock stands still between the two, so the trail gains no point and the counts can match.
    if (size == 1.0f) {
      at1 = rects;
      continue;
    }
    ASSERT_EQ(rects.size(), at1.size());
    for (size_t i = 0; i < rects.size(); ++i) {
      // The origin stays put while the size doubles, so offsets from it are compared and not the
      // positions themselves.
      EXPECT_NEAR(rects[i].x - X0, 2.0f * (at1[i].x - X0), 0.01f) << i;
      EXPECT_NEAR(rects[i].y - Y0, 2.0f * (at1[i].y - Y0), 0.01f) << i;
      EXPECT_NEAR(rects[i].w, 2.0f * at1[i].w, 0.01f) << i;
      EXPECT_NEAR(rects[i].h, 2.0f * at1[i].h, 0.01f) << i;
    }
  }
}

TEST_F(OrbiterPlan, EveryShapeScalesWithTheSlot)
{
  const Local T = threshold();
  place(T.x + 1.0 * NM, T.z + 15.0 * NM, 10.0f);
  std::vector<PANEL_draw> at1;
  for (float size : {1.0f, 2.0f}) {
    veh[0].ins_size[0] = size;
    frame({HORZ});
    std::vector<PANEL_draw> shapes_drawn;
    // Scissor calls with frame 1 open a window and so have an area to compare; those that close it
    // are left out.
    for (const PANEL_draw& d : of_slot(0))
      if (d.kind == PANEL_draw_kind::rect || (d.kind == PANEL_draw_kind::scissor && d.frame == 1) ||
          d.kind == PANEL_draw_kind::overlay)
        shapes_drawn.push_back(d);
    if (size == 1.0f) {
      at1 = shapes_drawn;
      continue;
    }
    ASSERT_EQ(shapes_drawn.size(), at1.size());
    for (size_t i = 0; i < shapes_drawn.size(); ++i) {
      EXPECT_NEAR(shapes_drawn[i].x - X0, 2.0f * (at1[i].x - X0), 0.02f) << i;
      EXPECT_NEAR(shapes_drawn[i].y - Y0, 2.0f * (at1[i].y - Y0), 0.02f) << i;
      if (shapes_drawn[i].kind != PANEL_draw_kind::overlay) {
        EXPECT_NEAR(shapes_drawn[i].w, 2.0f * at1[i].w, 0.02f) << i;
        EXPECT_NEAR(shapes_drawn[i].h, 2.0f * at1[i].h, 0.02f) << i;
      }
    }
  }
}

}  // namespace
