// The systems display's pages and page keys and the gyroplane monitor, run
// through the panel pass and read back from the panel's recorder: which
// texts stand where and in which row of the sheet, the shapes and pointers
// of the control and hydraulic pages, the keys' clicks and lamps, and the
// monitor's warnings, caution hold and speech frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "Hl_MNW_init.h"
#include "SIM_MAIN_records.h"
#include "p_ecam_pages.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_step.h"
#include "panel_fixture.h"

extern int WORLD_render_of_frame;

namespace {

constexpr float X0 = 300.0f, Y0 = 200.0f;  // the slot's origin
constexpr float GLYPH = 6.0f;              // a text sheet 318 texels wide: 53 cells of 6

struct Text {
  float x, y;  // from the origin, unscaled
  int row;
  std::string s;
};

std::vector<std::string> spoken;
void listen(std::string text, int can_write)
{
  EXPECT_EQ(can_write, 0) << "a warning leaves no text on the screen";
  spoken.push_back(text);
}

char char_of_column(int col)
{
  if (col == 0) return ' ';
  for (int c = 33; c < 127; ++c)
    if (!(c >= 'a' && c <= 'z') && TEXT_column(static_cast<char>(c)) == col) return static_cast<char>(c);
  return '?';
}

class EcamPages : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    MACIBM_set_units();
    PANEL_handlers = real_handlers;
    PANEL_rec_start(0);
    mouse_away();
    power(1.0f);
    set_engines({});
    veh_struct& v = veh[0];
    v.num_tanks = 0;
    v.slatEQ = v.flapEQ = v.sbrkEQ = 1;
    v.is_skid_gear = 0, v.ff_hydraulic = 0;
    for (int s = 0; s < 4; ++s) {
      set_layer_sizes(s, 318.0f, 60.0f, 512.0f, 64.0f);
      v.ins_x[s] = X0, v.ins_y[s] = Y0;
    }
    for (int t = 0; t < FLT_FAIL_SLOTS; ++t) flt[0].fail_stat[t] = 0;
    nav.mode_ecam = 0;
    rel.hyd_rat = 0.0f, rel.RAT_on = 0;
    kept_speak_ = ECAM_speak;
    ECAM_speak = listen;
    spoken.clear();
    stg.ecam_warning = 0, stg.warning_suppress_timeout = 0.0f, stg.master_caution_timeout = 0.0f;
    mnw.totl_time = 100.0f, mnw.puff05 = 0;
  }
  void TearDown() override
  {
    ECAM_speak = kept_speak_;
    WORLD_render_of_frame = 0;
    PanelTest::TearDown();
  }
  // Bus power from the first engine's battery.
  static void power(float volts)
  {
    stg.battery = 1, stg.avionics = 1;
    for (int e = 0; e < ACF_ENGINES; ++e) flt[0].ENGN_bat_volt[e] = 0.0f;
    flt[0].ENGN_bat_volt[0] = volts;
  }
  // One drawing of the panel with these instruments in slots 0, 1, ...; the
  // frame's cockpit step before its first drawing.
  void frame(std::initializer_list<int> codes, int render = 0)
  {
    if (render == 0) {
      for (int& t : veh[0].ins_type) t = -1;
      int i = 0;
      for (int c : codes) veh[0].ins_type[i++] = c;
      PANEL_cockpit_step();
    }
    WORLD_render_of_frame = render;
    PANEL_rec.calls.clear();
    run(codes);
  }
  static void click_at(float x, float y)
  {
    mnw.mx = X0 + x, mnw.my = Y0 + y;
    mnw.mouse_clicked = 1;
  }
  // Each text call as one string; a call begins wherever the next glyph does
  // not follow the last.
  static std::vector<Text> texts(float raise = 0.0f, float size = 1.0f)
  {
    std::vector<Text> out;
    float next_x = 1e9f, last_y = 1e9f;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.kind != PANEL_draw_kind::text_cell) continue;
      if (d.x != next_x || d.y != last_y)
        out.push_back({(d.x - X0) / size, (d.y - Y0) / size - raise, d.row, ""});
      out.back().s += char_of_column(d.frame);
      next_x = d.x + d.w, last_y = d.y;
    }
    return out;
  }
  // A text as the sheet shows it: a character it has no glyph for is blank.
  static std::string drawn(const std::string& s)
  {
    std::string out;
    for (char c : s) out += char_of_column(TEXT_column(c));
    return out;
  }
  static std::vector<std::string> drawn(const std::vector<std::string>& v)
  {
    std::vector<std::string> out;
    for (const std::string& s : v) out.push_back(drawn(s));
    return out;
  }
  static const Text* find(const std::vector<Text>& t, const std::string& s)
  {
    for (const Text& x : t)
      if (x.s == drawn(s)) return &x;
    return nullptr;
  }
  static std::vector<PANEL_draw> shapes(int kind_frame)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : REC_of(PANEL_draw_kind::rect))
      if (d.frame == kind_frame && d.alpha == 1.0f) out.push_back(d);
    return out;
  }
  void (*kept_speak_)(std::string, int) = nullptr;
};

// ---------------------------------------------------------------- keys

// A click on a key switches the page; the page it chose shows in the same
// drawing and only its key is lit.
TEST_F(EcamPages, KeysChooseThePageAndLightTheirLamp)
{
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    nav.mode_ecam = k == 0 ? 3 : 0;
    click_at(0.0f, -3.0f);
    frame({206 + k});
    EXPECT_EQ(nav.mode_ecam, k);
    const auto lit = REC_overlays(1);
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0].frame, 1);
    mouse_away();
    frame({206 + ((k + 1) % 5)});
    EXPECT_EQ(REC_overlays(1)[0].frame, 0) << "another page's key is dark";
  }
}

// A key answers anywhere on its picture (one of its two frames), at the
// slot's size: at 0.45, as the airliner carries them, a 49 by 33 key is 22
// by 15 pixels and its middle selects the page.
TEST_F(EcamPages, AClickAnywhereOnAKeysPictureSelectsItsPage)
{
  constexpr float size = 0.45f;
  const struct {
    float x, y;  // the key's own units from its middle
    bool selects;
  } cases[] = {{0, 0, true}, {-23, 15, true}, {23, -15, true}, {0, 4, true}, {0, 18, false}, {27, 0, false}};
  set_layer_sizes(0, 98.0f, 33.0f, 128.0f, 64.0f);
  veh[0].ins_size[0] = size;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    nav.mode_ecam = 0;
    click_at(c.x * size, c.y * size);
    frame({208});
    EXPECT_EQ(nav.mode_ecam, c.selects ? 2 : 0);
    mouse_away();
  }
}

TEST_F(EcamPages, FailKeyOfTheRowShowsTheListInTheSameFrame)
{
  click_at(54.0f, -72.0f + 9.5f);
  frame({194});
  EXPECT_EQ(nav.mode_ecam, 4);
  const auto keys = REC_overlays(2);
  ASSERT_EQ(keys.size(), 5u);
  // Keys are handled in order: those drawn before the click's still show
  // the page as it was.
  for (int k = 0; k < 5; ++k) {
    EXPECT_FLOAT_EQ(keys[k].x, X0 - 58.0f + 28.0f * k);
    EXPECT_FLOAT_EQ(keys[k].y, Y0 - 72.0f);
    if (k > 0) {
      EXPECT_EQ(keys[k].frame, k == 4 ? 1 : 0);
    }
  }
  const auto page = texts(15.0f);
  const Text* t = find(page, "AILERONS");
  ASSERT_NE(t, nullptr);
  EXPECT_FLOAT_EQ(t->x, -68.0f);
  EXPECT_FLOAT_EQ(t->y, 48.0f) << "the page stands 15 units above the keys' origin";
}

// Without power nothing shows and no key answers; a later drawing of the
// frame draws but clicks nothing; a page that does not exist draws nothing.
TEST_F(EcamPages, KeysAnswerOnlyPoweredAndOnceAFrame)
{
  nav.mode_ecam = 2;
  power(0.1f);
  click_at(54.0f, -72.0f);
  frame({194});
  click_at(0.0f, 0.0f);
  frame({206});
  EXPECT_EQ(nav.mode_ecam, 2);
  EXPECT_TRUE(PANEL_rec.calls.empty());

  power(1.0f);
  click_at(0.0f, 0.0f);
  frame({206}, 1);
  EXPECT_EQ(nav.mode_ecam, 2) << "the second drawing of a frame clicks nothing";
  EXPECT_EQ(REC_overlays(1).size(), 1u);

  nav.mode_ecam = 7;
  mouse_away();
  frame({194});
  for (const PANEL_draw& k : REC_overlays(2)) EXPECT_EQ(k.frame, 0);
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(REC_of(PANEL_draw_kind::rect).empty());
}

// The engine gauges show on the engine page; a click on the FUEL key of the
// row takes them away in the same frame.
TEST_F(EcamPages, EngineGaugesOnlyOnTheEnginePage)
{
  set_engines({2, 2});
  const auto gauge_drawn = [] {
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.type == 196) return true;
    return false;
  };
  frame({194, 196});
  EXPECT_TRUE(gauge_drawn());
  click_at(-30.0f, -72.0f);
  frame({194, 196});
  EXPECT_EQ(nav.mode_ecam, 1);
  EXPECT_FALSE(gauge_drawn());
}

// ---------------------------------------------------------------- FUEL

TEST_F(EcamPages, FuelPageLines)
{
  nav.mode_ecam = 1;
  frame({193});
  EXPECT_TRUE(texts().empty()) << "no engine, no fuel page";

  set_engines({1});
  veh[0].num_tanks = 1;
  frame({193});
  auto t = texts();
  ASSERT_NE(find(t, "FUEL 1:            LB"), nullptr);
  EXPECT_EQ(find(t, "FUEL TOT:          LB"), nullptr);

  set_engines({2, 2});
  veh[0].num_tanks = 3;
  flt_struct& f = flt[0];
  f.m_fuel[0] = f.m_fuel[1] = f.m_fuel[2] = 100.0f;
  f.ENGN_FF_kgs[0] = f.ENGN_FF_kgs[1] = 0.0f;
  f.m_total = 12.9f / con.kgstolbs;
  frame({193});
  t = texts();
  const char* const order[] = {"FUEL 1:            LB", "FUEL 2:            LB", "FUEL 3:            LB",
                               "FUEL TOT:          LB", "FF #1:             PPH", "FF #2:             PPH",
                               "ENDURANCE:         HR", "RANGE:             NM", "WEIGHT:            LB"};
  const float ys[] = {48, 38, 28, 18, -2, -12, -22, -32, -42};
  for (int i = 0; i < 9; ++i) {
    const Text* l = find(t, order[i]);
    ASSERT_NE(l, nullptr) << order[i];
    EXPECT_FLOAT_EQ(l->x, -65.0f);
    EXPECT_FLOAT_EQ(l->y, ys[i]) << order[i];
  }
  // Stopped engines: 300 kg over the smallest flow the page divides by.
  const Text* endur = find(t, "33.3");
  ASSERT_NE(endur, nullptr);
  EXPECT_FLOAT_EQ(endur->y, -22.0f);
  EXPECT_FLOAT_EQ(endur->x, -5.0f);
  const Text* weight = find(t, "000012");
  ASSERT_NE(weight, nullptr);
  EXPECT_FLOAT_EQ(weight->y, -42.0f);
}

// The value rule: cut toward zero, lowest places, a minus only on a figure
// that shows, standing a glyph left of the column.
TEST_F(EcamPages, FuelValuesTruncatedPaddedAndSigned)
{
  const struct {
    double v;
    int dig, dec;
    const char* s;
  } rule[] = {{12.9, 6, 0, "000012"}, {123456, 5, 0, "23456"}, {-0.4, 6, 0, "000000"}, {-1, 6, 0, "-000001"},
              {2777.7, 3, 1, "77.7"},  {1e12 + 12, 6, 0, "000012"},  {NAN, 4, 3, "0.000"}};
  for (const auto& c : rule) EXPECT_EQ(ECAM_value_text(c.v, c.dig, c.dec), c.s) << c.v;

  set_engines({2});
  veh[0].num_tanks = 0;
  flt[0].m_fuel[0] = flt[0].m_fuel[1] = 0.0f, flt[0].m_fuel[2] = 100.0f;
  flt[0].ENGN_FF_kgs[0] = -1.5f / (con.kgstolbs * 3600.0f);
  flt[0].V_msc = 0.0f;
  nav.mode_ecam = 1;
  frame({193});
  const auto t = texts();
  const Text* flow = find(t, "-000001");
  ASSERT_NE(flow, nullptr);
  EXPECT_FLOAT_EQ(flow->x, -5.0f - GLYPH);
  EXPECT_FLOAT_EQ(flow->y, 48.0f) << "the first line shown stands at the top";
  // The third tank counts even on an aircraft said to have none.
  EXPECT_NE(find(t, "ENDURANCE:         HR"), nullptr);
  flt[0].ENGN_FF_kgs[0] = 0.0f;
  frame({193});
  EXPECT_NE(find(texts(), "77.7"), nullptr) << "100 kg at 0.036 kg an hour";
}

// ---------------------------------------------------------------- FCON and HYD

TEST_F(EcamPages, ControlPageColoursAndPointers)
{
  nav.mode_ecam = 2;
  flt_struct& f = flt[0];
  f.flap_rqst = 0.5f;
  const struct {
    float slat, flap;
    int slat_colour, flap_colour;
  } cases[] = {{0.5f, 0.3f, 52, 52}, {0.99f, 0.495f, 44, 44}, {0.005f, 0.0f, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slat);
    f.slat_rat = c.slat, f.flap_rat = c.flap, f.sbrk_rat = 0.0f;
    frame({193});
    int slat = -1, flap = -1, n = 0;
    for (const PANEL_draw& d : shapes(1)) {
      if (d.colour == 53) continue;
      ++n;
      if (d.h == 3.0f && d.w == 54.0f) slat = d.colour;
      if (d.h == 5.0f && d.w == 44.0f) flap = d.colour;
    }
    EXPECT_EQ(slat, c.slat_colour);
    EXPECT_EQ(flap, c.flap_colour);
    EXPECT_EQ(n, (c.slat_colour > 0 ? 2 : 0) + (c.flap_colour > 0 ? 2 : 0));
  }
  for (float roll : {1.0f, -1.0f}) {
    f.FC_roll = roll, f.FC_hdng = 0.0f, f.FC_ptch = 0.0f;
    frame({193});
    const auto p = REC_overlays(1, 0);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_FLOAT_EQ(p[0].x - X0, roll > 0 ? 50.0f : -10.0f);
    EXPECT_FLOAT_EQ(p[0].y - Y0, 4.0f);
    EXPECT_FLOAT_EQ(p[2].y - Y0, -40.0f);
  }
}

TEST_F(EcamPages, HydraulicPumpsTurbineAndPressure)
{
  nav.mode_ecam = 3;
  rel.hyd_rat = 0.5f;
  frame({193});
  const auto p = REC_overlays(1, 1);
  ASSERT_EQ(p.size(), 2u);
  for (const PANEL_draw& d : p) EXPECT_FLOAT_EQ(d.x - X0, 35.5f);
  EXPECT_FLOAT_EQ(p[0].y - Y0, 0.0f);
  EXPECT_FLOAT_EQ(p[1].y - Y0, -18.0f);

  const struct {
    int engines, type;
    float n1a, n1b;
    int pump1, pump2;
  } cases[] = {{1, 2, 11, 0, 1, 1}, {1, 2, 9, 50, 2, 2}, {2, 2, 11, 9, 1, 2}, {1, 6, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n1a);
    veh[0].num_engines = c.engines, veh[0].engn_type[0] = c.type, veh[0].engn_type[1] = c.type;
    flt[0].ENGN_N1_[0] = c.n1a, flt[0].ENGN_N1_[1] = c.n1b;
    frame({193});
    const auto t = texts();
    ASSERT_NE(find(t, "HYDRAULIC PUMP 1"), nullptr);
    EXPECT_EQ(find(t, "HYDRAULIC PUMP 1")->row, c.pump1);
    EXPECT_EQ(find(t, "HYDRAULIC PUMP 2")->row, c.pump2);
    EXPECT_EQ(find(t, "RAM AIR TURBINE ON")->row, 1);
  }
  rel.RAT_on = 1;
  frame({193});
  EXPECT_EQ(find(texts(), "RAM AIR TURBINE ON")->row, 2);
}

// At twice the size the outlines, bands and squares grow with the texts and
// pointers, so the page keeps together.
TEST_F(EcamPages, PagesScaleAsOne)
{
  for (int page : {2, 3}) {
    nav.mode_ecam = page;
    flt[0].FC_roll = 1.0f;
    rel.hyd_rat = 0.5f;
    frame({193});
    const auto one = PANEL_rec.calls;
    veh[0].ins_size[0] = 2.0f;
    frame({193});
    const auto two = PANEL_rec.calls;
    veh[0].ins_size[0] = 1.0f;
    ASSERT_EQ(one.size(), two.size());
    for (size_t i = 0; i < one.size(); ++i) {
      SCOPED_TRACE(i);
      const PANEL_draw &a = one[i], &b = two[i];
      ASSERT_EQ(a.kind, b.kind);
      if (a.kind == PANEL_draw_kind::text_cell) continue;  // on whole pixels
      EXPECT_FLOAT_EQ(b.x - X0, 2.0f * (a.x - X0));
      EXPECT_FLOAT_EQ(b.y - Y0, 2.0f * (a.y - Y0));
      if (a.kind == PANEL_draw_kind::rect) {
        EXPECT_FLOAT_EQ(b.w, 2.0f * a.w);
        EXPECT_FLOAT_EQ(b.h, 2.0f * a.h);
      }
    }
  }
  // A HYD line at unit size: the first frame line across the page.
  nav.mode_ecam = 3;
  frame({193});
  const auto lines = shapes(2);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].colour, 42);
  EXPECT_FLOAT_EQ(lines[0].x - X0, -70.0f);
  EXPECT_FLOAT_EQ(lines[0].y - Y0, 10.0f);
  EXPECT_FLOAT_EQ(lines[0].w, 140.0f);
}

// ---------------------------------------------------------------- FAIL

TEST_F(EcamPages, FailureListColumnsAndRows)
{
  nav.mode_ecam = 4;
  flt[0].fail_stat[17] = FLT_FAIL_FAILED;
  flt[0].fail_stat[30] = 5;  // about to fail is not failed
  set_engines({2, 2, 2, 2, 2, 2});
  frame({193});
  auto t = texts();
  std::vector<std::string> left, right;
  for (const Text& x : t) {
    EXPECT_EQ(x.row, x.s == "AILERONS" ? 2 : 1) << x.s;
    (x.x < 0 ? left : right).push_back(x.s);
  }
  EXPECT_EQ(left, (std::vector<std::string>{"AILERONS", "ELEVATORS", "RUDDERS", "L FLAP", "R FLAP", "SLATS",
                                            "NOSE GEAR", "LEFT GEAR", "RIGHT GEAR", "ANTI-ICE", "S.A.S."}));
  // Every '#' drawn as one: "ENGINE #1", not "ENGINE  1".
  EXPECT_EQ(right, (std::vector<std::string>{"ENGINE #1", "ENGINE #2", "ENGINE #3", "ENGINE #4", "OIL PRES #1",
                                             "OIL PRES #2", "OIL PRES #3", "OIL PRES #4", "REVERSE #1", "REVERSE #2",
                                             "REVERSE #3", "REVERSE #4"}));
  EXPECT_FLOAT_EQ(find(t, "REVERSE #4")->y, 48.0f - 110.0f);
  EXPECT_FLOAT_EQ(find(t, "REVERSE #4")->x, 2.0f);

  veh[0].is_skid_gear = 1, veh[0].ff_hydraulic = 1;
  flt[0].fail_stat[45] = FLT_FAIL_FAILED;
  frame({193});
  t = texts();
  EXPECT_EQ(find(t, "NOSE GEAR"), nullptr);
  EXPECT_FLOAT_EQ(find(t, "ANTI-ICE")->y, find(t, "SLATS")->y - 10.0f);
  ASSERT_NE(find(t, "HYD SYSTEM"), nullptr);
  EXPECT_EQ(find(t, "HYD SYSTEM")->row, 2);
}

// ---------------------------------------------------------------- gyroplane monitor

class GyroMonitor : public EcamPages {
protected:
  void SetUp() override
  {
    EcamPages::SetUp();
    set_engines({0});
    flt[0] = flt_struct{};
    power(1.0f);
    flt_struct& f = flt[0];
    f.vert_disc_cant_vector[1] = f.vert_nace_cant_vector[1] = 90.0f;
    f.POINT_pitch_deg_use[1] = 2.0f;
    rotor_rpm(300.0f);
    flapping(0.0f);
    f.v_ind_kts = 100.0f, f.gear_handle = 0;
    veh[0].semilen_SEG[1] = 4.0f;
  }
  static void rotor_rpm(float rpm) { flt[0].POINT_tac_rad[1] = rpm * con.rpmtorsc; }
  static void flapping(float deg)
  {
    flt[0].cyclic_ailn_blad_alph[1] = 0.6f * deg, flt[0].cyclic_elev_blad_alph[1] = 0.8f * deg;
  }
};

TEST_F(GyroMonitor, WarningsInOrder)
{
  const struct {
    float pitch, rpm, flap, kts;
    int gear;
    int code;
    const char* text;
  } cases[] = {
      {8, 200, 9, 100, 0, 1, "Collective High"}, {2, 100, 6.5f, 100, 0, 3, "Flapping Warning"},
      {2, 100, 7.5f, 100, 0, 2, "Flapping Critical"}, {2, 40, 9, 100, 0, 0, ""},
      {2, 300, 0, 50, 0, 4, "Gear Up"}, {2, 300, 0, 80, 0, 4, "Gear Up"},
      {2, 300, 0, 49.9f, 0, 0, ""}, {2, 300, 0, 80.1f, 0, 0, ""},
      {2, 300, 0, 130, 1, 0, ""}, {2, 300, 0, 130.1f, 1, 5, "Gear Down"},
  };
  nav.mode_ecam = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.kts));
    flt[0].POINT_pitch_deg_use[1] = c.pitch;
    rotor_rpm(c.rpm), flapping(c.flap);
    flt[0].v_ind_kts = c.kts, flt[0].gear_handle = c.gear;
    stg.master_caution_timeout = 0.0f;
    frame({195});
    EXPECT_EQ(stg.ecam_warning, c.code);
    const auto t = texts();
    if (c.code) {
      ASSERT_EQ(t.size(), 1u) << "the warning takes the page's place";
      EXPECT_EQ(t[0].s, drawn(c.text));
      EXPECT_FLOAT_EQ(t[0].x, -70.0f);
      EXPECT_FLOAT_EQ(t[0].y, 40.0f);
      EXPECT_FLOAT_EQ(stg.master_caution_timeout, mnw.totl_time + 0.1f);
    } else {
      EXPECT_GT(t.size(), 1u);
      EXPECT_FLOAT_EQ(stg.master_caution_timeout, 0.0f);
    }
  }
}

// The lines of each page stand 10 apart from 40 down, the values in one
// column; page 1's advance ratio with the rotor stopped or turning back.
TEST_F(GyroMonitor, PagesAndTheAdvanceRatio)
{
  const size_t lines[5] = {9, 8, 8, 8, 6};
  for (int page = 0; page < 5; ++page) {
    nav.mode_ecam = page;
    frame({195});
    const auto t = texts();
    ASSERT_EQ(t.size(), 2 * lines[page]) << page;
    for (size_t i = 0; i < lines[page]; ++i) {
      EXPECT_EQ(t[2 * i].s.size(), 18u) << t[2 * i].s;
      EXPECT_FLOAT_EQ(t[2 * i].y, 40.0f - 10.0f * i);
      EXPECT_FLOAT_EQ(t[2 * i + 1].x, t[2 * i + 1].s.size() == 3 ? 50.0f : 44.0f) << t[2 * i].s;
    }
    if (page == 4) {
      EXPECT_EQ(t[6].s, drawn("Manifold Pressure "));
    }
  }
  nav.mode_ecam = 1;
  flt[0].V_msc = 10.0f;
  rotor_rpm(0.0f);
  flt[0].v_ind_kts = 10.0f;
  frame({195});
  EXPECT_EQ(texts()[3].s, "0.000");
  flt[0].POINT_tac_rad[1] = -0.05f / veh[0].semilen_SEG[1];
  frame({195});
  // The minus stands one glyph left of the column, straight after the label.
  EXPECT_EQ(texts()[2].s, drawn("Mu                -0.000"));
  nav.mode_ecam = 5;
  frame({195});
  EXPECT_TRUE(texts().empty());
}

// The engine page's pressures: the flight model keeps the oil pressure in
// pressure units, so the oil line shows the engine's own figure (the oil
// pressure gauge reads the same), the fuel lines stand in with it and a
// quarter of it; the engine's limit does not scale them.
TEST_F(GyroMonitor, EnginePagePressuresAreTheEnginesOwn)
{
  nav.mode_ecam = 0;
  veh[0].max_OILP = 100.0f;
  flt[0].ENGN_OILP[0] = 62.7f;
  frame({195});
  const auto t = texts();
  ASSERT_GE(t.size(), 8u);
  EXPECT_EQ(t[2].s, drawn("Oil Pressure      "));
  EXPECT_EQ(t[3].s, "0062");
  EXPECT_EQ(t[5].s, "0062") << "the high-pressure fuel line";
  EXPECT_EQ(t[7].s, "0015") << "the low-pressure fuel line";
}

// A warning standing 5 s is spoken in the two-second frames only, as often
// with two drawings a frame as with one; an acknowledgement sends it away
// for 30 s; without power nothing runs.
TEST_F(GyroMonitor, SpokenEveryTwoSecondsUntilAcknowledged)
{
  flt[0].v_ind_kts = 60.0f;  // gear up
  for (int renders : {1, 2}) {
    SCOPED_TRACE(renders);
    spoken.clear();
    const float dt = 0.05f;
    for (int i = 0; i < 100; ++i) {
      const float t0 = 101.0f + dt * (i - 1), t1 = 101.0f + dt * i;
      mnw.totl_time = t1;
      mnw.puff05 = std::floor(t1 / 2.0f) != std::floor(t0 / 2.0f);
      for (int r = 0; r < renders; ++r) {
        frame({195}, r);
        ASSERT_EQ(texts().size(), 1u) << "the text stands in every drawing";
      }
    }
    EXPECT_EQ(spoken, (std::vector<std::string>{"Gear Up", "Gear Up"}));
  }

  mnw.totl_time = 200.0f, mnw.puff05 = 0;
  JOY_press_one(104);
  EXPECT_FLOAT_EQ(stg.warning_suppress_timeout, 230.0f);
  nav.mode_ecam = 2;
  spoken.clear();
  mnw.puff05 = 1;
  stg.master_caution_timeout = 0.0f;
  frame({195});
  EXPECT_EQ(stg.ecam_warning, 0);
  EXPECT_GT(texts().size(), 2u) << "the page returns";
  EXPECT_TRUE(spoken.empty());
  EXPECT_FLOAT_EQ(stg.master_caution_timeout, 0.0f);
  JOY_press_one(104);
  EXPECT_EQ(nav.mode_ecam, 3) << "no warning stands: the page command turns the page";

  mnw.totl_time = 230.01f;
  frame({195});
  EXPECT_EQ(stg.ecam_warning, 4) << "the condition still holds";
  EXPECT_EQ(spoken.size(), 1u);

  power(0.1f);
  flt[0].v_ind_kts = 100.0f;
  frame({195});
  EXPECT_TRUE(PANEL_rec.calls.empty());
  EXPECT_EQ(stg.ecam_warning, 4) << "the warning is kept while the monitor is dark";
  EXPECT_EQ(spoken.size(), 1u);
}

}  // namespace
