// The radio heads through the panel pass, a scripted mouse and the drawing
// recorder: tuning knobs, flip-flops, mode knobs and the power that blanks
// the read-outs; the combined head's selector; the DME boxes' switches and
// fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_radios.h"
#include "p_record.h"
#include "p_update.h"
#include "panel_fixture.h"

namespace {

// The glyphs one read-out drew, its first cell's lower left corner (screen
// pixels, the cell 6 below the read-out's line) and its strip rows.
struct readout {
  std::string text;
  float x, y;
  std::vector<int> rows;
  float strip_rows;
};

char glyph(int col)
{
  if (col >= 0 && col <= 9) return static_cast<char>('0' + col);
  if (col == static_cast<int>(NUM_period)) return '.';
  if (col == static_cast<int>(NUM_underscore)) return '_';
  if (col == static_cast<int>(NUM_dash)) return '-';
  if (col == static_cast<int>(NUM_lead_zero)) return ' ';
  return '?';
}

constexpr float CELL = 10.0f;  // the test strip's cell width

class PanelRadios : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    PANEL_handlers[H_NAV_COM_ADF] = real_handlers[H_NAV_COM_ADF];
    for (int s = 0; s < 2; ++s) {
      const int tex = PANEL_LAYER_BASE[4] + s;
      ren.tex_dx_vis[tex] = CELL * NUM_DIM, ren.tex_dy_vis[tex] = 50.0f;
      ren.tex_dx_tot[tex] = 256.0f, ren.tex_dy_tot[tex] = 64.0f;
    }
    RADIO_heads = radio_heads_struct{};
    stg.avionics = 1;
    stg.battery = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    flt[0].fail_stat[44] = 0;
    for (int w = 0; w < NAV_RADIOS; ++w) {
      nav.power[w] = 1;
      nav.has_dme[w] = 0;
      nav.Nfreq[w] = nav.NfreqSTDBY[w] = nav.Cfreq[w] = nav.CfreqSTDBY[w] = 0;
    }
    nav.DME_mode = 2;
    nav.DME_01 = 0;
    mnw.menu_up = -1;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.cursor_type = 0;
    msc.show_hotspots = 0;
    away();
    PANEL_rec_start(0);
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    mnw.mouse_clicked = mnw.now_dragging = 0;
    veh[0].ins_x[1] = 0.0f;
    WORLD_render_of_frame = 0;
    PanelTest::TearDown();
  }

  void away() { mnw.mx = mnw.my = -5000.0f; }
  // One frame of the given heads, the mouse at rest.
  void frame(std::initializer_list<int> codes)
  {
    PANEL_rec_start(0);
    run(codes);
  }
  // One frame with a click at (x, y), instrument units of slot 0.
  void click(float x, float y, std::initializer_list<int> codes)
  {
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = mnw.now_dragging = 1;
    frame(codes);
    mnw.mouse_clicked = mnw.now_dragging = 0;
    away();
  }

  // The read-outs of slot `slot`, in drawing order: cells side by side on
  // one line belong to one read-out.
  static std::vector<readout> readouts(int slot = 0)
  {
    std::vector<readout> r;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.kind != PANEL_draw_kind::number_cell || d.ins != slot) continue;
      const bool next_cell = !r.empty() && d.y == r.back().y && d.x == r.back().x + CELL * r.back().text.size();
      if (!next_cell) r.push_back({"", d.x, d.y, {}, d.frames});
      r.back().text += glyph(d.frame);
      r.back().rows.push_back(d.row);
    }
    return r;
  }
  static std::vector<std::string> texts(int slot = 0)
  {
    std::vector<std::string> t;
    for (const readout& r : readouts(slot)) t.push_back(r.text);
    return t;
  }
  // The overlays of a layer: frame, centre, lit.
  static std::vector<PANEL_draw> overlays(int layer, int slot = 0)
  {
    std::vector<PANEL_draw> o;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay && d.layer == layer && d.ins == slot) o.push_back(d);
    return o;
  }
  static const PANEL_draw* overlay_at(int layer, float x, float y)
  {
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::overlay && d.layer == layer && d.x == x && d.y == y) return &d;
    return nullptr;
  }
};

using Strings = std::vector<std::string>;

// ---- the plain heads ----------------------------------------------------

// Code 216, NAV 1 with standby: knob at (15, -22), flip-flop at (26, 19),
// mode knob at (-20, -22), read-outs at (-23, 26) and 10 below.
TEST_F(PanelRadios, FlipFlopSwapsActiveAndStandbyAndBack)
{
  nav.Nfreq[0] = 11050, nav.NfreqSTDBY[0] = 11370;
  frame({216});
  EXPECT_EQ(texts(), (Strings{"110.50", "113.70"}));
  const std::vector<readout> r = readouts();
  EXPECT_EQ(r[0].x, -23.0f);
  EXPECT_EQ(r[0].y, 26.0f - 6.0f);
  EXPECT_EQ(r[1].y, 16.0f - 6.0f);
  EXPECT_EQ(r[0].rows, (std::vector<int>{4, 3, 2, 0, 1, 0})) << "place rows by weight, the point in row 0";
  EXPECT_EQ(r[0].strip_rows, 5.0f);

  click(26, 19, {216});
  EXPECT_EQ(nav.Nfreq[0], 11370);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11050);
  frame({216});
  EXPECT_EQ(texts(), (Strings{"113.70", "110.50"}));
  click(26, 19, {216});
  EXPECT_EQ(nav.Nfreq[0], 11050);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11370);
}

// Clicks act in the first drawing of a frame only: a second drawing of the
// same frame with the button still down does not swap back.
TEST_F(PanelRadios, FlipFlopActsOncePerFrame)
{
  nav.Nfreq[0] = 11050, nav.NfreqSTDBY[0] = 11370;
  mnw.mx = 26, mnw.my = 19;
  mnw.mouse_clicked = 1;
  for (int render = 0; render < 3; ++render) {
    WORLD_render_of_frame = render;
    frame({216});
  }
  EXPECT_EQ(nav.Nfreq[0], 11370);
  EXPECT_EQ(nav.NfreqSTDBY[0], 11050);
}

TEST_F(PanelRadios, ModeKnobAtZeroBlanksButTheKnobsStillTune)
{
  nav.Nfreq[0] = 11050, nav.NfreqSTDBY[0] = 11370;
  click(-22, -24, {216});  // mode knob, lower side
  EXPECT_EQ(nav.power[0], 0);
  click(-22, -24, {216});
  EXPECT_EQ(nav.power[0], 0) << "held at 0";
  frame({216});
  EXPECT_TRUE(texts().empty());
  ASSERT_NE(overlay_at(1, -20, -22), nullptr);
  EXPECT_EQ(overlay_at(1, -20, -22)->frame, 0);

  click(17, -20, {216});  // inner ring, upper side: one channel up
  EXPECT_EQ(nav.NfreqSTDBY[0], 11372);
  EXPECT_TRUE(texts().empty());

  click(-18, -20, {216});
  EXPECT_EQ(nav.power[0], 1);
  frame({216});
  EXPECT_EQ(texts(), (Strings{"110.50", "113.72"}));
  EXPECT_EQ(overlay_at(1, -20, -22)->frame, 1);
  click(-18, -20, {216});
  click(-18, -20, {216});
  EXPECT_EQ(nav.power[0], 2) << "held at 2";
}

TEST_F(PanelRadios, PowerNeedsAvionicsBusAboveATenthAndTheModeKnob)
{
  const struct {
    const char* what;
    int avionics;
    float bus;
    int fail, power;
    bool digits;
  } cases[] = {
      {"all on", 1, 1.0f, 0, 1, true},
      {"bus at exactly 0.1", 1, 0.1f, 0, 1, false},
      {"bus just above 0.1", 1, 0.1001f, 0, 1, true},
      {"avionics off", 0, 1.0f, 0, 1, false},
      {"electrical failure", 1, 1.0f, 1, 1, false},
      {"mode knob at 0", 1, 1.0f, 0, 0, false},
      {"mode knob at 2", 1, 1.0f, 0, 2, true},
  };
  nav.Nfreq[0] = 11050, nav.NfreqSTDBY[0] = 11370;
  for (const auto& c : cases) {
    stg.avionics = c.avionics;
    flt[0].ENGN_bat_volt[0] = c.bus;
    flt[0].fail_stat[44] = c.fail ? FLT_FAIL_FAILED : 0;
    nav.power[0] = c.power;
    frame({216});
    EXPECT_EQ(!readouts().empty(), c.digits) << c.what;
    // The switches are drawn either way.
    EXPECT_EQ(overlays(1).size(), 4u) << c.what;
  }
  flt[0].fail_stat[44] = 0;
}

TEST_F(PanelRadios, InnerRingStepsChannelsOuterRingStepsMegahertz)
{
  nav.NfreqSTDBY[0] = 11370;
  const struct {
    float x, y;
    int want;
  } clicks[] = {
      {13, -24, 11367},  // inner, lower side
      {13, -24, 11365},  {17, -20, 11367},
      {25, -12, 11467},  // outer, upper side
      {8, -35, 11367},   {8, -35, 11267},
  };
  for (const auto& c : clicks) {
    click(c.x, c.y, {216});
    EXPECT_EQ(nav.NfreqSTDBY[0], c.want) << c.x << ", " << c.y;
  }
  EXPECT_EQ(nav.Nfreq[0], 0) << "the active frequency is not tuned on a head with standby";

  // Without standby (215) the same knob, at (9, -14), tunes the active one.
  nav.Nfreq[0] = 11000;
  click(11, -12, {215});
  EXPECT_EQ(nav.Nfreq[0], 11002);
  click(19, -4, {215});
  EXPECT_EQ(nav.Nfreq[0], 11102);
}

TEST_F(PanelRadios, HoverOverBothKnobSquaresKeepsTheSmallKnobCursor)
{
  const struct {
    float x, y;
    int before, cursor;
  } cases[] = {
      {17, -20, 0, 3},  // inner ring, upper side
      {13, -24, 0, 2},  // inner ring, lower side
      {25, -12, 0, 5},  // outer ring only
      {8, -35, 0, 4},
      // A small-knob cursor left by another instrument is not taken for
      // this knob's inner ring.
      {25, -12, 2, 5},
      {100, 100, 7, 7},  // nowhere near: the cursor is left alone
  };
  for (const auto& c : cases) {
    mnw.cursor_type = c.before;
    mnw.mx = c.x, mnw.my = c.y;
    frame({216});
    EXPECT_EQ(mnw.cursor_type, c.cursor) << c.x << ", " << c.y;
  }
  EXPECT_EQ(nav.NfreqSTDBY[0], 0);
}

TEST_F(PanelRadios, NavComHeadTunesBothHalvesAndOneKnobPowersBoth)
{
  // 224: NAV points 40 to the right, COM points 39 to the left.
  nav.Nfreq[0] = 11000, nav.NfreqSTDBY[0] = 11100, nav.Cfreq[0] = 12000, nav.CfreqSTDBY[0] = 12100;
  click(57, -20, {224});  // NAV knob (55, -22), inner ring up
  click(-22, -20, {224});  // COM knob (-24, -22), inner ring up
  EXPECT_EQ(nav.NfreqSTDBY[0], 11102);
  EXPECT_EQ(nav.CfreqSTDBY[0], 12102);
  frame({224});
  const std::vector<readout> r = readouts();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].text, "110.00");
  EXPECT_EQ(r[0].x, 17.0f);
  EXPECT_EQ(r[1].text, "120.00");
  EXPECT_EQ(r[1].x, -62.0f);
  EXPECT_EQ(r[2].text, "111.02");
  EXPECT_EQ(r[3].text, "121.02");
  click(-13, 19, {224});  // COM flip-flop, at (-13, 19)
  EXPECT_EQ(nav.Cfreq[0], 12102);
  EXPECT_EQ(nav.Nfreq[0], 11000);
  // Two mode knobs, (20, -22) and (-59, -22), on the one switch of slot 0.
  click(18, -24, {224});
  EXPECT_EQ(nav.power[0], 0);
  frame({224});
  EXPECT_TRUE(texts().empty());
  click(-57, -20, {224});
  EXPECT_EQ(nav.power[0], 1);
  frame({224});
  EXPECT_EQ(texts().size(), 4u);
}

TEST_F(PanelRadios, AdfWithoutStandbyKeepsThreeDigits)
{
  nav.Nfreq[2] = 1020;
  frame({227});
  EXPECT_EQ(nav.Nfreq[2], 20) << "cut in the same frame";
  const std::vector<readout> r = readouts();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].text, " 20");
  EXPECT_EQ(r[0].x, -6.0f);
  EXPECT_EQ(r[0].rows, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(r[0].strip_rows, 3.0f);

  const struct {
    float x, y;
    int want;
  } clicks[] = {{20, -8, 21}, {2, -8, 31}, {-20, -12, 931}, {16, -12, 930}, {-16, -8, 30}};
  for (const auto& c : clicks) {
    click(c.x, c.y, {227});
    EXPECT_EQ(nav.Nfreq[2], c.want) << c.x << ", " << c.y;
  }
  mnw.mx = 20, mnw.my = -8;
  frame({227});
  EXPECT_EQ(mnw.cursor_type, 3);
}

TEST_F(PanelRadios, AdfWithStandbyMovesItsDigitCursor)
{
  // 228: knob at (15, -22), read-outs at (-10, 25) and 10 below, the cursor
  // 12 below the active one.
  nav.Nfreq[2] = 362, nav.NfreqSTDBY[2] = 275;
  click(13, -24, {228});  // inner ring down: hundreds
  EXPECT_EQ(nav.NfreqSTDBY[2], 175);
  click(8, -35, {228});  // outer ring down: 1 to 3
  EXPECT_EQ(RADIO_heads.adf_digit, 3);
  click(17, -20, {228});
  EXPECT_EQ(nav.NfreqSTDBY[2], 176);
  click(25, -12, {228});  // outer ring up: 3 to 1
  EXPECT_EQ(RADIO_heads.adf_digit, 1);
  click(25, -12, {228});
  frame({228});
  EXPECT_EQ(texts(), (Strings{"362", "176", "_"}));
  const std::vector<readout> r = readouts();
  EXPECT_EQ(r[2].x, -10.0f + 6.0f);
  EXPECT_EQ(r[2].y, 25.0f - 12.0f - 6.0f);
  // The ADF artwork's frames: mode knob of 8, flip-flop released 5.
  ASSERT_NE(overlay_at(1, -20, -22), nullptr);
  EXPECT_EQ(overlay_at(1, -20, -22)->frames, 8.0f);
  EXPECT_EQ(overlay_at(1, 26, 19)->frame, 5);
  click(-18, -20, {228});
  click(-18, -20, {228});
  click(-18, -20, {228});
  EXPECT_EQ(nav.power[2], 3);
}

// ---- the combined head -----------------------------------------------------

TEST_F(PanelRadios, CombinedHeadTunesTheSelectedRadio)
{
  nav.Cfreq[1] = 12345, nav.CfreqSTDBY[1] = 12150;
  click(-18, -26, {231});  // COM 2
  EXPECT_EQ(RADIO_heads.mode, 3);
  click(56, -16, {231});  // knob (54, -18), inner ring up
  EXPECT_EQ(nav.CfreqSTDBY[1], 12152);
  click(44, -28, {231});  // outer ring down
  EXPECT_EQ(nav.CfreqSTDBY[1], 12052);
  frame({231});
  const std::vector<readout> r = readouts();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].text, "123.45");
  EXPECT_EQ(r[0].x, -54.0f);
  EXPECT_EQ(r[1].text, "120.52");
  EXPECT_EQ(r[1].x, 24.0f);
  EXPECT_EQ(r[1].y, 19.0f - 6.0f);
  // Buttons: the selected one's frame 2i+1, the rest 2i; the light over it.
  const std::vector<PANEL_draw> buttons = overlays(1);
  ASSERT_EQ(buttons.size(), 7u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(buttons[i].frame, i == 3 ? 7 : 2 * i) << i;
  EXPECT_EQ(buttons[6].frame, 12) << "flip-flop released";
  const std::vector<PANEL_draw> light = overlays(2);
  ASSERT_EQ(light.size(), 1u);
  EXPECT_EQ(light[0].x, -18.0f);
  EXPECT_EQ(light[0].y, -26.0f);
  EXPECT_EQ(light[0].lit, 1);

  click(0, 18, {231});
  EXPECT_EQ(nav.Cfreq[1], 12052);
  EXPECT_EQ(nav.CfreqSTDBY[1], 12345);

  // Without power the selector still answers, but nothing is tuned or lit.
  stg.avionics = 0;
  click(-45, -6, {231});
  EXPECT_EQ(RADIO_heads.mode, 0);
  click(56, -16, {231});
  EXPECT_EQ(nav.NfreqSTDBY[0], 0);
  frame({231});
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(overlays(2).empty());
  EXPECT_EQ(overlays(1)[0].frame, 1);
}

TEST_F(PanelRadios, CombinedHeadAdfCursorWrapsAndInnerRingStepsThatDigit)
{
  nav.Nfreq[2] = 1250, nav.NfreqSTDBY[2] = 362;
  click(9, -6, {231});  // ADF 1
  EXPECT_EQ(RADIO_heads.mode, 4);
  click(44, -28, {231});  // outer ring down: 1 to 3
  EXPECT_EQ(RADIO_heads.combined_digit, 3);
  click(56, -16, {231});
  EXPECT_EQ(nav.NfreqSTDBY[2], 363);
  EXPECT_EQ(RADIO_heads.adf_digit, 1) << "the plain ADF heads keep their own cursor";
  frame({231});
  const std::vector<readout> r = readouts();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].text, "250") << "the read-out shows the last three digits";
  EXPECT_EQ(r[1].text, "363");
  EXPECT_EQ(r[2].text, "_");
  EXPECT_EQ(r[2].x, 24.0f + 12.0f);
  EXPECT_EQ(r[2].y, 17.0f - 6.0f);
  EXPECT_EQ(nav.Nfreq[2], 1250) << "the combined head does not cut the active setting";
}

TEST_F(PanelRadios, TwoCombinedHeadsShowTheSameRadio)
{
  veh[0].ins_x[1] = 300.0f;
  nav.Nfreq[1] = 11000, nav.NfreqSTDBY[1] = 11500;
  click(-45, -26, {231, 474});  // NAV 2 on the large head
  EXPECT_EQ(RADIO_heads.mode, 1);
  frame({231, 474});
  EXPECT_EQ(texts(0), (Strings{"110.00", "115.00"}));
  EXPECT_EQ(texts(1), (Strings{"110.00", "115.00"}));
  // The small head draws no buttons, only the light, at its own NAV 2 place.
  EXPECT_TRUE(overlays(1, 1).empty());
  ASSERT_EQ(overlays(2, 1).size(), 1u);
  EXPECT_EQ(overlays(2, 1)[0].x, 300.0f - 35.0f);
  EXPECT_EQ(overlays(2, 1)[0].y, -11.0f);
  EXPECT_EQ(readouts(1)[0].x, 300.0f - 46.0f);
  EXPECT_EQ(readouts(1)[0].y, 13.0f - 6.0f);
  // And the small head selects for both.
  click(300 - 13, 1, {231, 474});
  EXPECT_EQ(RADIO_heads.mode, 2);
}

TEST_F(PanelRadios, ReadoutOfZeroShowsBlankCellsAndThePoint)
{
  nav.Nfreq[0] = 0, nav.NfreqSTDBY[0] = 10800;
  frame({231});
  EXPECT_EQ(texts(), (Strings{"   .  ", "108.00"}));
}

// Every stored integer shows exactly, though most hundredths are not exact
// in binary.
TEST_F(PanelRadios, FrequencyReadoutShowsTheStoredIntegerExactly)
{
  for (int f = 10800; f <= 13697; ++f) {
    nav.Cfreq[0] = f;
    frame({219});
    const std::string t = texts().at(0);
    char want[32];
    std::snprintf(want, sizeof want, "%3d.%02d", f / 100, f % 100);
    ASSERT_EQ(t, want) << f;
  }
}

// ---- the DME heads ---------------------------------------------------------

TEST_F(PanelRadios, DmeBoxSwitchesAndModeZero)
{
  nav.Nfreq[5] = 11270;
  nav.has_dme[5] = 1;
  nav.dme_dist_nm[5] = 12.3f;
  nav.DME_mode = 0;
  frame({235});
  EXPECT_TRUE(readouts().empty());
  EXPECT_TRUE(overlays(2).empty()) << "no legends either";
  ASSERT_EQ(overlays(1).size(), 1u);
  EXPECT_EQ(overlays(1)[0].frame, 0) << "frame -1 clamped";
  EXPECT_EQ(overlays(1)[0].x, 38.0f);

  click(30, 0, {235});
  EXPECT_EQ(nav.DME_mode, 1);
  EXPECT_EQ(overlays(1)[0].frame, 0);
  frame({235});
  EXPECT_EQ(texts(), (Strings{"112.70", "  12.3"}));
  click(66, -5, {235});  // knob (64, -7), inner ring up
  EXPECT_EQ(nav.Nfreq[5], 11272);
  click(45, 0, {235});
  EXPECT_EQ(nav.DME_mode, 2);
  EXPECT_EQ(overlays(1)[0].frame, 1);

  // The DME receiver's switch turns every DME head off; its switches still work.
  nav.power[5] = 0;
  click(66, -5, {235});
  EXPECT_EQ(nav.Nfreq[5], 11272);
  EXPECT_TRUE(readouts().empty());
  click(30, 0, {235});
  EXPECT_EQ(nav.DME_mode, 1);
}

TEST_F(PanelRadios, DmeAllHeadShowsItsOwnReceiverOrTheSelectedNav)
{
  nav.Nfreq[5] = 11270, nav.Nfreq[0] = 11000, nav.Nfreq[1] = 11100;
  const float dist[3] = {5.5f, 23.5f, 99.9f}, speed[3] = {100, 120, 140}, time[3] = {3, 12, 43};
  for (int w : {0, 1, 5}) {
    const int k = w == 5 ? 2 : w;
    nav.has_dme[w] = 1;
    nav.dme_dist_nm[w] = dist[k], nav.dme_speed[w] = speed[k], nav.dme_time[w] = time[k];
  }
  const struct {
    int mode, pair;
    Strings want;
    int legends[3];  // frames, in drawing order
  } cases[] = {
      {1, 0, {"112.70", "  99.9", " 43"}, {5, 3, 4}},
      {0, 0, {"   5.5", "100", "  3"}, {3, 2, 4}},
      {2, 1, {"  23.5", "120", " 12"}, {3, 2, 4}},
      {1, 1, {"112.70", "  99.9", " 43"}, {5, 3, 4}},
  };
  for (const auto& c : cases) {
    nav.DME_mode = c.mode, nav.DME_01 = c.pair;
    frame({454});
    EXPECT_EQ(texts(), c.want) << c.mode << " " << c.pair;
    const std::vector<PANEL_draw> legends = overlays(2);
    ASSERT_EQ(legends.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(legends[i].frame, c.legends[i]);
      EXPECT_EQ(legends[i].lit, 1);
    }
    // Switch frames: the mode's, then the pair's plus 3.
    const std::vector<PANEL_draw> sw = overlays(1);
    ASSERT_EQ(sw.size(), 2u);
    EXPECT_EQ(sw[0].frame, c.mode);
    EXPECT_EQ(sw[1].frame, c.pair + 3);
  }
  // Its switches: mode from three rectangles, the pair from two.
  click(14, 0, {454});
  EXPECT_EQ(nav.DME_mode, 0);
  click(40, -10, {454});
  EXPECT_EQ(nav.DME_01, 1);
  click(20, -10, {454});
  EXPECT_EQ(nav.DME_01, 0);
}

TEST_F(PanelRadios, NoStationLegendsLitFrequencyShownNoOtherDigits)
{
  nav.Nfreq[5] = 11270;
  nav.has_dme[5] = 0;
  nav.dme_dist_nm[5] = 12.0f, nav.dme_time[5] = 5.0f;
  nav.DME_mode = 1;
  frame({454});
  EXPECT_EQ(texts(), (Strings{"112.70"}));
  ASSERT_EQ(overlays(2).size(), 3u);
  for (const PANEL_draw& d : overlays(2)) EXPECT_EQ(d.lit, 1);
  EXPECT_EQ(overlays(2)[0].x, -76.0f + 42.0f);
  EXPECT_EQ(overlays(2)[0].y, 10.0f - 1.0f);
}

// Kept as the head is specified: 238's mode knob and DME knob act on the NAV
// receiver nav.DME_01 picks, while its read-outs wait for the DME switch.
TEST_F(PanelRadios, SlavedDmeHeadTunesTheNavReceiverButNeedsTheDmeSwitch)
{
  nav.DME_01 = 1;
  nav.Nfreq[1] = 11100;
  nav.has_dme[1] = 1, nav.dme_dist_nm[1] = 7.5f, nav.dme_time[1] = 4;
  click(17, -20, {238});  // DME knob (15, -22), inner ring up
  EXPECT_EQ(nav.Nfreq[1], 11102);
  EXPECT_EQ(nav.Nfreq[0], 0);
  click(-22, -24, {238});  // mode knob (-20, -22), down
  EXPECT_EQ(nav.power[1], 0);
  EXPECT_EQ(nav.power[5], 1);
  frame({238});
  EXPECT_EQ(texts(), (Strings{"   7.5", "  4"})) << "NAV 2 off, yet shown";
  nav.power[1] = 1, nav.power[5] = 0;
  frame({238});
  EXPECT_TRUE(readouts().empty());
  // Its flip-flop picks the receiver: frame 3 for NAV 2, 4 for NAV 1.
  EXPECT_EQ(overlay_at(1, 26, 19)->frame, 3);
  click(26, 19, {238});
  EXPECT_EQ(nav.DME_01, 0);
  frame({238});
  EXPECT_EQ(overlay_at(1, 26, 19)->frame, 4);
}

TEST_F(PanelRadios, NegativeDistanceShowsTheMinusBeforeTheFirstCell)
{
  nav.has_dme[0] = 1;
  nav.dme_dist_nm[0] = -12.3f;
  frame({237});
  const std::vector<readout> r = readouts();
  ASSERT_GE(r.size(), 1u);
  EXPECT_EQ(r[0].text, "-  12.3");
  EXPECT_EQ(r[0].x, -76.0f - CELL);
}

// A receiver slot outside the radio arrays (a damaged DME switch) is no radio.
TEST_F(PanelRadios, SlavedHeadWithAReceiverOutsideTheArraysDrawsNothing)
{
  for (int pair : {-1, 6, 1000}) {
    nav.DME_01 = pair;
    frame({237, 238, 454});
    EXPECT_TRUE(PANEL_rec.calls.empty()) << pair;
  }
}

}  // namespace
