// The glass horizontal situation indicators through the panel's recorder:
// power, the arc and rose views, the needle set with its bearing pointers,
// the source label cells at their texel rectangles, the wind arrow, the
// read-outs of each face and the bearing read-outs with the glide-slope bar
// of the fourth face.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_hsi.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_fixture.h"

namespace {
constexpr int SLOT = 5;
// Both origins are whole numbers, so for parts placed at whole offsets the tests can compare
// screen positions with exact equality. A fractional origin would force tolerances into readout_at
// and expect_cell.
constexpr float WX = 300.0f, WY = 400.0f;
// 119 and 583 hold a single view, so HSI_is_arc moves their card centre but not their frames. 120
// and 121 hold an arc and a rose view and pick frames by that flag.
constexpr int GLASS[] = {119, 120, 121, 583};

// Every glass type's instrument file here: card centre (2, -3) with the
// rose, (0, -40) with the arc; glide slope 70.6 out at y 4; 6 pixels a course
// dot, 10 a glide-slope dot.
constexpr float ROSE_X = 2, ROSE_Y = -3, ARC_X = 0, ARC_Y = -40;
constexpr float GS_DX = 70.6f, GS_Y0 = 4, DOT_PX = 6, GS_DOT_PX = 10;

// Layer 4 is 160 texels wide: a number cell is 10 pixels at size 1.
constexpr float CELL_W = 10.0f;
// Frames of the number strip beside the digits: frames 0 to 9 show their own value, 10 the decimal
// point and 14 an empty cell for a suppressed leading zero.
constexpr int BLANK = 14, POINT = 10;

// Offsets into a view's set of twelve needle frames. The arc set, and that of the single-view
// faces, starts at 0 and the rose set at 12, so the rose course pointer is frame 12. F_WIND is the
// exception: it stays frame 7 in both views. The tests also use four bare offsets: 8 follows
// hdg_hold_mag, 9 is the glide-slope pointer, 10 its flag part and 11 the track marker.
constexpr int F_COURSE = 0, F_BAR = 1, F_SCALE = 2, F_TO = 3, F_FROM = 4, F_BRG1 = 5, F_BRG2 = 6, F_WIND = 7;

// What a number cell shows: col is the frame across the strip, row the line down it. The defaulted
// comparison lets whole read-outs be checked as vectors.
struct cell {
  int col, row;
  bool operator==(const cell&) const = default;
};

class PanelHsiGlass : public PanelTest {
protected:
  // Puts the shared globals into a neutral state, so that a test sets just the inputs it is about.
  // The base fixture runs first, and atm, env and msctokts are saved before they are overwritten,
  // since TearDown puts them back.
  void SetUp() override
  {
    PanelTest::SetUp();
    saved_atm = atm, saved_env = env;
    saved_msctokts = con.msctokts;
    set_layer_sizes(SLOT, 160.0f, 140.0f, 512.0f, 256.0f);
    for (int c : GLASS) {
      cus_dat_1[c] = ROSE_X, cus_dat_2[c] = ROSE_Y, cus_dat_3[c] = ARC_X, cus_dat_4[c] = ARC_Y;
      cus_dat_5[c] = GS_DX, cus_dat_6[c] = GS_Y0, cus_dat_7[c] = DOT_PX, cus_dat_8[c] = GS_DOT_PX;
    }
    flt_struct& f = flt[0];
    for (int k = 0; k < FLT_FAIL_SLOTS; ++k) f.fail_stat[k] = 0;
    f.psi_ind_mag[1] = 0.0f, f.psi = 0.0f, f.h_path = 0.0f, f.V_msc = 0.0f, f.AV_msc = 0.0f;
    env.mag_var = 0.0f;
    atm.wind_dir_true = 0.0f, atm.wind_spd_msc = 0.0f;
    con.msctokts = 2.0f;  // a round factor keeps the knots exact
    // With the generators off, the battery flag and the bus voltage carry the supply alone. The
    // power test relies on this: clearing those two is enough to give a dead bus.
    stg.avionics = 1, stg.battery = 1, f.ENGN_bat_volt[0] = 1.0f;
    for (int& on : stg.generator) on = 0;
    stg.HSI_is_arc = 0;
    // HSIsel 0 shows NAV 1, slot 0. Selector value 1 switches a bearing pointer off, so no bearing
    // needle, label or distance turns up in a test that did not ask for one.
    nav.HSIsel = 0, nav.hdg_hold_mag = 0.0f, nav.EFIS_1_sel = 1, nav.EFIS_2_sel = 1;
    // Each radio starts as a powered VOR, type 3, centred and with neither a to nor a from
    // indication. Slots 0 and 1 are NAV 1 and 2, slots 2 and 3 ADF 1 and 2, and slot 4 the GPS.
    for (int r = 0; r < NAV_RADIOS; ++r) {
      nav.power[r] = 1, nav.nav_type[r] = 3, nav.ntf[r] = 0, nav.has_dme[r] = 0;
      nav.hdef_dots[r] = nav.vdef_dots[r] = 0.0f;
      nav.OBS_mag[r] = 0.0f, nav.dme_dist_nm[r] = 0.0f, nav.dme_speed[r] = 0.0f, nav.rel_crs[r] = 0.0f;
    }
    PANEL_frame_step = 1;
  }
  void TearDown() override
  {
    // Recording ends before the globals change back. ins_size is reset here because one test draws
    // at 0.75 without going through draw().
    PANEL_rec_stop();
    atm = saved_atm, env = saved_env;
    con.msctokts = saved_msctokts;
    ins_size = 1.0f;
    PanelTest::TearDown();
  }

  // Draws one instrument at size 1 into a fresh recording: afterwards PANEL_rec.calls holds this
  // draw alone, which is why tests can count calls after several draws. Inputs must be set before
  // the call, and results wanted from an earlier draw must be copied out first.
  static void draw(int code)
  {
    ins_index = SLOT, ins_type = code, ins_size = 1.0f;
    mnw.win_x = WX, mnw.win_y = WY;
    PANEL_rec_start(0);
    update_HSI();
  }
  // Picks the layer 2 overlays with exactly this frame, in drawing order. In the rose view of 120
  // and 121 the caller has to add 12 itself. The result is a copy and outlives the next draw.
  static std::vector<PANEL_draw> needles(int frame)
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : REC_overlays(2))
      if (d.frame == frame) out.push_back(d);
    return out;
  }
  // Labels are the recording's quad_2d calls, whichever label they belong to: primary source,
  // bearing source or to/from. Callers tell them apart by size, position or order.
  static std::vector<PANEL_draw> label_cells()
  {
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::quad_2d) out.push_back(d);
    return out;
  }
  // The cells of the read-out whose left cell is at (x, y): one cell left
  // of it for the sign, up to five to the right.
  static std::vector<cell> readout_at(float x, float y)
  {
    std::vector<cell> out;
    // A recorded cell position is its lower corner, 6 pixels under the read-out's y. For a
    // read-out at (28, 59) this gives X 328 and Y 453, and cells from x 318 up to but not
    // including 378 are taken. The row must match exactly, so neighbours on the same y are kept
    // out by x alone.
    const float X = WX + x, Y = WY + y - 6.0f;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::number_cell && d.y == Y && d.x >= X - CELL_W && d.x < X + 5.0f * CELL_W)
        out.push_back({d.frame, d.row});
    return out;
  }
  // Counts by adding the comparison's result, 0 or 1, for each recorded call.
  static size_t count_number_cells()
  {
    size_t n = 0;
    for (const PANEL_draw& d : PANEL_rec.calls) n += d.kind == PANEL_draw_kind::number_cell;
    return n;
  }

  atm_struct saved_atm{};
  env_struct saved_env{};
  float saved_msctokts = 0.0f;
};

// ------------------------------------------------------------------ power

TEST_F(PanelHsiGlass, UnpoweredIsBlankAndReturnsTheNextFrame)
{
  for (int code : GLASS) {
    stg.avionics = 0;
    draw(code);
    EXPECT_TRUE(PANEL_rec.calls.empty()) << code;
    // Avionics go back on before the battery and bus are cut, so the second blank draw is due to
    // the dead bus and not to the avionics switch.
    stg.avionics = 1, stg.battery = 0, flt[0].ENGN_bat_volt[0] = 0.0f;
    draw(code);
    EXPECT_TRUE(PANEL_rec.calls.empty()) << code << " dead bus";
    // The same instrument must come back on the very next draw once power returns, with one card,
    // one face and its read-outs.
    stg.battery = 1, flt[0].ENGN_bat_volt[0] = 1.0f;
    draw(code);
    EXPECT_EQ(REC_overlays(1).size(), 1u) << code;
    EXPECT_EQ(REC_overlays(3).size(), 1u) << code;
    EXPECT_GT(count_number_cells(), 0u) << code;
    // Everything glass is lit but the wind arrow.
    for (const PANEL_draw& d : REC_overlays(2)) EXPECT_EQ(d.lit, d.frame == F_WIND ? 0 : 1) << code;
    EXPECT_EQ(REC_overlays(1)[0].lit, 1);
    EXPECT_EQ(REC_overlays(3)[0].lit, 1);
  }
}

// ------------------------------------------------------------------ arc and rose

TEST_F(PanelHsiGlass, ArcAndRoseViewsPickTheirFramesAndClipToOneView)
{
  // The two-view faces use frame 1 for the rose and 0 for the arc, while 119 and 583 stay on frame
  // 0 of 1. The centre follows HSI_is_arc on all of them, as 119 with the arc shows.
  const struct {
    int code, arc;
    int view;       // frame of card and overlay
    float views;    // their frame count
    int first;      // the needle set's first frame
    float cx, cy;   // card centre
  } cases[] = {
      {120, 0, 1, 2, 12, ROSE_X, ROSE_Y}, {120, 1, 0, 2, 0, ARC_X, ARC_Y}, {121, 0, 1, 2, 12, ROSE_X, ROSE_Y},
      {121, 1, 0, 2, 0, ARC_X, ARC_Y},    {119, 1, 0, 1, 0, ARC_X, ARC_Y}, {583, 0, 0, 1, 0, ROSE_X, ROSE_Y},
  };
  // Both bearing selectors go to the NAV receivers and NAV 1 shows "to", so the frame range check
  // below has bearing pointers and a to flag to look at, not just the course needles.
  nav.EFIS_1_sel = 2, nav.EFIS_2_sel = 2, nav.ntf[0] = 1;
  for (const auto& c : cases) {
    stg.HSI_is_arc = c.arc;
    flt[0].psi_ind_mag[1] = 30.0f;
    draw(c.code);
    const auto card = REC_overlays(1), face = REC_overlays(3);
    ASSERT_EQ(card.size(), 1u);
    ASSERT_EQ(face.size(), 1u);
    EXPECT_EQ(card[0].frame, c.view) << c.code << " arc " << c.arc;
    EXPECT_EQ(card[0].frames, c.views);
    EXPECT_FLOAT_EQ(card[0].x, WX + c.cx);
    EXPECT_FLOAT_EQ(card[0].y, WY + c.cy);
    // The card turns against the heading: 30 degrees on the nose gives an angle of -30.
    EXPECT_FLOAT_EQ(card[0].angle, -30.0f);
    EXPECT_EQ(face[0].frame, c.view);
    EXPECT_EQ(face[0].frames, c.views);
    EXPECT_EQ(face[0].x, WX);
    EXPECT_EQ(face[0].y, WY);
    // The needle set comes from the view's twelve frames; the wind arrow is
    // frame 7 in both.
    for (const PANEL_draw& d : REC_overlays(2)) {
      if (d.frame == F_WIND) continue;
      EXPECT_GE(d.frame, c.first) << c.code << " arc " << c.arc;
      EXPECT_LT(d.frame, c.first + 12) << c.code << " arc " << c.arc;
    }
    EXPECT_EQ(needles(F_WIND).size(), c.code == 583 ? 0u : 1u) << c.code;
    EXPECT_EQ(needles(c.first + F_COURSE).size(), 1u);
    EXPECT_EQ(needles(c.first + F_TO).size(), 1u);

    // The multi-view faces clip card, needles and their own elements to one
    // view's box about the origin, and end it before the overlay.
    std::vector<size_t> scissors;
    // The loop keeps call indices rather than the calls themselves, because the order matters:
    // clipping has to be the first call of all and has to end before the layer 3 face is drawn.
    size_t face_at = 0;
    for (size_t i = 0; i < PANEL_rec.calls.size(); ++i) {
      const PANEL_draw& d = PANEL_rec.calls[i];
      if (d.kind == PANEL_draw_kind::scissor) scissors.push_back(i);
      if (d.kind == PANEL_draw_kind::overlay && d.layer == 3) face_at = i;
    }
    // A single-view face has no neighbouring view to hide, so it must record no scissor call at
    // all.
    if (c.views == 1) {
      EXPECT_TRUE(scissors.empty()) << c.code;
      continue;
    }
    ASSERT_EQ(scissors.size(), 2u) << c.code;
    // Frame 1 on a scissor call switches clipping on and frame 0 switches it off. The box runs
    // from 260 to 340 across and from 330 to 470 up.
    const PANEL_draw& on = PANEL_rec.calls[scissors[0]];
    EXPECT_EQ(on.frame, 1);
    EXPECT_FLOAT_EQ(on.x, WX - 40.0f);  // a view is 80 x 140 of the 160 x 140 overlay
    EXPECT_FLOAT_EQ(on.y, WY - 70.0f);
    EXPECT_FLOAT_EQ(on.w, 80.0f);
    EXPECT_FLOAT_EQ(on.h, 140.0f);
    EXPECT_EQ(scissors[0], 0u);
    EXPECT_EQ(PANEL_rec.calls[scissors[1]].frame, 0);
    EXPECT_LT(scissors[1], face_at);
  }
}

// ------------------------------------------------------------------ needles and bearing pointers

TEST_F(PanelHsiGlass, NeedlesTurnByCourseHeadingTrackAndBearing)
{
  // The arc view is chosen so that 120 uses its unshifted frames 0 to 11; in the rose view each
  // needle looked up here would be 12 higher.
  stg.HSI_is_arc = 1;
  flt[0].psi_ind_mag[1] = 20.0f;
  // On a heading of 20, a course of 50 stands at 30 and the selected heading of 100 at 80. Two
  // dots at 6 pixels each move the bar by 12, and ntf 2 means "from".
  nav.OBS_mag[0] = 50.0f, nav.hdg_hold_mag = 100.0f, nav.hdef_dots[0] = 2.0f, nav.ntf[0] = 2;
  flt[0].h_path = 12.0f, env.mag_var = 3.0f, flt[0].V_msc = 5.0f;  // magnetic track 15
  // Selector 0 takes the ADF, slot 2 for pointer 1. Selector 2 takes the NAV receiver, slot 1 for
  // pointer 2.
  nav.EFIS_1_sel = 0, nav.nav_type[2] = 2, nav.rel_crs[2] = -40.0f;
  nav.EFIS_2_sel = 2, nav.nav_type[1] = 3, nav.rel_crs[1] = 75.0f;
  draw(120);
  const auto course = needles(F_COURSE), bar = needles(F_BAR), scale = needles(F_SCALE);
  ASSERT_EQ(course.size(), 1u);
  EXPECT_FLOAT_EQ(course[0].angle, 30.0f);
  ASSERT_EQ(bar.size(), 1u);
  // The bar lies 12 pixels to the right of the pointer turned 30 degrees.
  EXPECT_NEAR(bar[0].x, WX + ARC_X + 12.0f * std::cos(30.0 * M_PI / 180.0), 1e-3);
  // Screen y grows upwards: for a pointer turned 30 degrees clockwise, its right side points down,
  // so the bar sits 6 pixels below the card centre.
  EXPECT_NEAR(bar[0].y, WY + ARC_Y - 12.0f * std::sin(30.0 * M_PI / 180.0), 1e-3);
  ASSERT_EQ(scale.size(), 1u);
  // The deviation scale lies across the course pointer: 30 + 90.
  EXPECT_FLOAT_EQ(scale[0].angle, 120.0f);
  EXPECT_EQ(needles(F_TO).size(), 0u);
  ASSERT_EQ(needles(F_FROM).size(), 1u);
  ASSERT_EQ(needles(8).size(), 1u);
  EXPECT_FLOAT_EQ(needles(8)[0].angle, 80.0f);
  ASSERT_EQ(needles(11).size(), 1u);
  EXPECT_FLOAT_EQ(needles(11)[0].angle, -5.0f);  // track 15 on a heading of 20
  // Bearing pointers are relative to the nose: no heading in them.
  ASSERT_EQ(needles(F_BRG1).size(), 1u);
  EXPECT_FLOAT_EQ(needles(F_BRG1)[0].angle, -40.0f);
  ASSERT_EQ(needles(F_BRG2).size(), 1u);
  EXPECT_FLOAT_EQ(needles(F_BRG2)[0].angle, 75.0f);
  // 26 is the frame count of the whole needle strip, not of one view's set, so it is the same for
  // each needle.
  for (const PANEL_draw& d : REC_overlays(2)) EXPECT_EQ(d.frames, 26.0f);
}

// One label cell with the texel rectangle and the screen point it must have.
struct want_cell {
  // The s and t values are the texel rectangle, x and y the cell's centre measured from the
  // instrument's origin. At size 1 the drawn width and height equal the rectangle's.
  float s1, s2, t1, t2, x, y;
};
// Marks "nothing drawn" both as a pointer angle and as a cell's s1; it must stay a value that no
// expected angle or texel column takes.
constexpr float NONE = -999.0f;
constexpr want_cell NO_CELL{NONE, 0, 0, 0, 0, 0};

// Holds for size 1 only, as it takes the texel size for the pixel size. Centre to corner goes
// through a rounded half size: an 8 x 32 cell centred at (-65, 0) starts at x 300 - 65 - 4 = 231
// and y 400 - 16 = 384.
void expect_cell(const PANEL_draw& d, const want_cell& w, int code)
{
  const float cw = w.s2 - w.s1, ch = w.t2 - w.t1;
  EXPECT_EQ(d.s1, w.s1) << code;
  EXPECT_EQ(d.s2, w.s2) << code;
  EXPECT_EQ(d.t1, w.t1) << code;
  EXPECT_EQ(d.t2, w.t2) << code;
  EXPECT_EQ(d.layer, 2);
  EXPECT_EQ(d.tex, PANEL_LAYER_BASE[2] + SLOT);
  EXPECT_EQ(d.colour, 42);
  EXPECT_EQ(d.w, cw) << code;
  EXPECT_EQ(d.h, ch) << code;
  EXPECT_EQ(d.x, WX + w.x - std::round(cw * 0.5f)) << code;
  EXPECT_EQ(d.y, WY + w.y - std::round(ch * 0.5f)) << code;
}

TEST_F(PanelHsiGlass, BearingSourcesPickPointersAndLabelCells)
{
  // Selector 0 means ADF, 1 off and 2 NAV. A pointer needs a receiver with a non-zero type,
  // whereas a label also needs a type that has a cell: type 12 turns the pointer and leaves the
  // label out.
  const struct {
    int code, sel1, sel2;
    int type_nav1, type_adf1, type_nav2, type_adf2;
    float brg1, brg2;  // pointer angles, NONE for no pointer
    want_cell cell1, cell2;  // s1 NONE for no label
  } cases[] = {
      // ADF 1 on an NDB, NAV 2 on a VOR.
      {119, 0, 2, 3, 2, 3, 0, 33, 22, {176, 208, 43, 53, -35, -60}, {176, 208, 23, 33, 35, -60}},
      // NAV 1 on a DME alone: the pointer, no label; ADF 2 receives nothing.
      {119, 2, 0, 12, 2, 3, 0, 10, NONE, NO_CELL, NO_CELL},
      {120, 2, 2, 4, 0, 5, 0, 10, 22, {288, 300, 134, 162, -60, 20}, {300, 312, 134, 162, -60, -20}},
      {120, 1, 0, 3, 2, 3, 2, NONE, 44, NO_CELL, {300, 312, 162, 188, -60, -20}},
      {121, 0, 0, 3, 2, 3, 2, 33, 44, {288, 324, 18, 36, -52, -48}, {288, 324, 0, 18, -52, -58}},
      {121, 2, 2, 3, 2, 3, 2, 10, 22, {288, 324, 90, 108, -56, 44}, {288, 324, 72, 90, 56, 44}},
      {583, 0, 1, 3, 2, 3, 2, 33, NONE, {176, 208, 43, 53, -55, -46}, NO_CELL},
      {583, 2, 2, 5, 2, 4, 2, 10, 22, {176, 208, 33, 43, -55, -46}, {176, 208, 3, 13, 55, -46}},
  };
  for (const auto& c : cases) {
    nav.EFIS_1_sel = c.sel1, nav.EFIS_2_sel = c.sel2;
    nav.nav_type[0] = c.type_nav1, nav.nav_type[2] = c.type_adf1, nav.nav_type[1] = c.type_nav2,
    nav.nav_type[3] = c.type_adf2;
    // Each receiver gets its own angle, so the angle found on a pointer tells which slot fed it:
    // 10 and 22 for NAV 1 and 2, 33 and 44 for ADF 1 and 2.
    nav.rel_crs[0] = 10, nav.rel_crs[1] = 22, nav.rel_crs[2] = 33, nav.rel_crs[3] = 44;
    nav.HSIsel = 2;  // the GPS: its label is no bearing label
    stg.HSI_is_arc = 1;
    draw(c.code);
    const auto p1 = needles(F_BRG1), p2 = needles(F_BRG2);
    ASSERT_EQ(p1.size(), c.brg1 == NONE ? 0u : 1u) << c.code << " sel " << c.sel1;
    ASSERT_EQ(p2.size(), c.brg2 == NONE ? 0u : 1u) << c.code << " sel " << c.sel2;
    if (!p1.empty()) {
      EXPECT_FLOAT_EQ(p1[0].angle, c.brg1) << c.code;
    }
    if (!p2.empty()) {
      EXPECT_FLOAT_EQ(p2[0].angle, c.brg2) << c.code;
    }

    // The GPS label is 8 x 32 texels and no bearing label in the table has that size, so size
    // alone separates them.
    std::vector<PANEL_draw> bearing_cells;
    for (const PANEL_draw& d : label_cells())
      if (d.t2 - d.t1 != 32.0f || d.s2 - d.s1 != 8.0f) bearing_cells.push_back(d);  // not the GPS's
    size_t want = (c.cell1.s1 != NONE) + (c.cell2.s1 != NONE);
    ASSERT_EQ(bearing_cells.size(), want) << c.code << " sels " << c.sel1 << c.sel2;
    // Label 1 is drawn before label 2. When the first is absent, the second moves up to index 0,
    // hence the running index.
    size_t k = 0;
    if (c.cell1.s1 != NONE) expect_cell(bearing_cells[k++], c.cell1, c.code);
    if (c.cell2.s1 != NONE) expect_cell(bearing_cells[k++], c.cell2, c.code);
  }
}

TEST_F(PanelHsiGlass, PrimaryLabelCellNamesTheShownSource)
{
  const struct {
    int code, sel, nav_type;
    want_cell cell;
  } cases[] = {
      {119, 2, 0, {192, 200, 64, 96, -65, 0}},  // the GPS, whatever its slot holds
      {119, 0, 3, {176, 184, 96, 128, -65, 0}}, {119, 1, 2, {200, 208, 96, 128, -65, 0}},
      {120, 2, 3, NO_CELL},                      {120, 0, 3, {288, 312, 60, 72, -55, -55}},
      {120, 1, 4, {288, 312, 0, 12, -55, -55}}, {121, 0, 5, {288, 324, 54, 72, 60, -58}},
      {121, 1, 3, {288, 324, 72, 90, 60, -58}}, {121, 0, 2, NO_CELL},
      {121, 0, 12, NO_CELL},                     {583, 2, 3, {192, 200, 64, 96, -65, 30}},
      {583, 1, 4, {184, 192, 64, 96, -65, 30}},
  };
  for (const auto& c : cases) {
    nav.HSIsel = c.sel;
    // All slots get the same type, so the label depends on the selector and the type alone. The
    // bearing selectors are still off from SetUp, which leaves the primary label as the sole
    // possible cell.
    for (int r = 0; r < NAV_RADIOS; ++r) nav.nav_type[r] = c.nav_type;
    draw(c.code);
    const auto cells = label_cells();
    if (c.cell.s1 == NONE) {
      EXPECT_TRUE(cells.empty()) << c.code << " sel " << c.sel << " type " << c.nav_type;
      continue;
    }
    ASSERT_EQ(cells.size(), 1u) << c.code << " sel " << c.sel;
    expect_cell(cells[0], c.cell, c.code);
  }
}

TEST_F(PanelHsiGlass, LabelCellsStayWholePixelsAtAnyScale)
{
  nav.HSIsel = 0, nav.nav_type[0] = 3;
  // Sets up the draw by hand, since draw() would force size 1 and the whole-number origin.
  ins_index = SLOT, ins_type = 120, ins_size = 0.75f;
  mnw.win_x = 300.5f, mnw.win_y = 400.25f;
  PANEL_rec_start(0);
  update_HSI();
  const auto cells = label_cells();
  ASSERT_EQ(cells.size(), 1u);
  // 24 x 12 texels at 0.75: 18 x 9, half sizes 9 and 5 (halves away from
  // zero); centre (-55, -55) x 0.75 from the origin, rounded: (259, 359).
  EXPECT_EQ(cells[0].w, 18.0f);
  EXPECT_EQ(cells[0].h, 9.0f);
  EXPECT_EQ(cells[0].x, 259.0f - 9.0f);
  EXPECT_EQ(cells[0].y, 359.0f - 5.0f);
}

TEST_F(PanelHsiGlass, GpsShowsBarAndToFromWhateverItsSlotHolds)
{
  // Slot 4 has type 0, which on a NAV receiver hides the bar and the to/from flag. The GPS must
  // ignore it: one dot on a course of 0 puts the bar 6 pixels right of the card centre.
  nav.HSIsel = 2, nav.nav_type[4] = 0, nav.ntf[4] = 1, nav.hdef_dots[4] = 1.0f, nav.OBS_mag[4] = 0.0f;
  nav.nav_type[0] = 0, nav.ntf[0] = 2;  // NAV 1 would show nothing
  draw(119);
  ASSERT_EQ(needles(F_BAR).size(), 1u);
  EXPECT_FLOAT_EQ(needles(F_BAR)[0].x, WX + ROSE_X + DOT_PX);
  EXPECT_EQ(needles(F_TO).size(), 1u);
  EXPECT_EQ(needles(F_FROM).size(), 0u);
  // NAV 1 receiving nothing: no bar, no to/from.
  nav.HSIsel = 0;
  draw(119);
  EXPECT_EQ(needles(F_BAR).size(), 0u);
  EXPECT_EQ(needles(F_FROM).size(), 0u);
  // The course pointer shows the setting, not a signal, so it stays without reception.
  EXPECT_EQ(needles(F_COURSE).size(), 1u);
}

// ------------------------------------------------------------------ wind

TEST_F(PanelHsiGlass, WindArrowTurnsWithTheWindAcrossTheNose)
{
  const struct {
    int code;
    float x, y;
  } faces[] = {{119, -60, 50}, {120, 60, 44}, {121, -60, -20}};
  // The arrow's angle is wind direction minus psi plus 180: 250 - 200 + 180 = 230. With AV_msc at
  // 0 it rests at 180 instead. The wind speed is 0 throughout, so the arrow does not depend on
  // there being wind.
  atm.wind_dir_true = 250.0f, flt[0].psi = 200.0f;
  for (const auto& f : faces) {
    flt[0].AV_msc = 0.0f;
    draw(f.code);
    ASSERT_EQ(needles(F_WIND).size(), 1u) << f.code;
    EXPECT_FLOAT_EQ(needles(F_WIND)[0].angle, 180.0f) << "standing still";
    EXPECT_EQ(needles(F_WIND)[0].x, WX + f.x);
    EXPECT_EQ(needles(F_WIND)[0].y, WY + f.y);
    flt[0].AV_msc = 40.0f;
    draw(f.code);
    EXPECT_FLOAT_EQ(needles(F_WIND)[0].angle, 230.0f) << f.code;
  }
}

// ------------------------------------------------------------------ read-outs

constexpr cell B(int row) { return {BLANK, row}; }

TEST_F(PanelHsiGlass, ReadoutsShowTheirValuesOnTheirRows)
{
  // Each digit place has its own strip row, falling from left to right, and the decimal point
  // shares the row of the tenths. Places beyond a read-out's width are dropped: 123.4 on 120 reads
  // 23.4. A zero is blanked only when nothing stands before it in the full number, so wind 105
  // shows 05 while 7 shows a blank and 7.
  const struct {
    const char* what;
    int code;
    float x, y;
    float dme, wind_kt, course, track_true, var;
    std::vector<cell> want;
  } cases[] = {
      {"DME 123.4 on 119", 119, 28, 59, 123.4f, 0, 0, 0, 0, {{1, 11}, {2, 10}, {3, 9}, {POINT, 8}, {4, 8}}},
      {"DME 123.4 on 120", 120, -65, 50, 123.4f, 0, 0, 0, 0, {{2, 7}, {3, 6}, {POINT, 5}, {4, 5}}},
      {"DME 0.4 on 120", 120, -65, 50, 0.4f, 0, 0, 0, 0, {B(7), B(6), {POINT, 5}, {4, 5}}},
      {"wind 105 on 119", 119, -54, 51, 0, 105.0f, 0, 0, 0, {{0, 7}, {5, 6}}},
      {"wind 7 on 119", 119, -54, 51, 0, 7.0f, 0, 0, 0, {B(7), {7, 6}}},
      {"wind 105 on 120", 120, 54, 56, 0, 105.0f, 0, 0, 0, {{0, 4}, {5, 3}}},
      {"wind 7 on 121", 121, -65, -30, 0, 7.0f, 0, 0, 0, {B(1), {7, 0}}},
      {"course -10 on 119", 119, -48, 59, 0, 0, -10.0f, 0, 0, {{3, 14}, {5, 13}, {0, 12}}},
      {"course 360 on 119", 119, -48, 59, 0, 0, 360.0f, 0, 0, {{3, 14}, {6, 13}, {0, 12}}},
      {"track 357 var +5 on 120", 120, 48, -54, 0, 0, 0, 357.0f, 5.0f, {B(2), B(1), {2, 0}}},
      {"track 90 on 120", 120, 48, -54, 0, 0, 0, 90.0f, 0.0f, {B(2), {9, 1}, {0, 0}}},
  };
  for (const auto& c : cases) {
    nav.dme_dist_nm[0] = c.dme;
    // Undoes the instrument's conversion to knots. With the factor 2, 105 knots is stored as 52.5
    // and comes back exactly, so no digit is lost to rounding.
    atm.wind_spd_msc = c.wind_kt / con.msctokts;
    nav.OBS_mag[0] = c.course;
    // The variation is added to the true track, and the sum wraps: 357 + 5 reads 2. Course wraps
    // too, -10 reading 350, but 360 stays 360 rather than 0. The speed is high enough for the
    // track to count in full.
    flt[0].h_path = c.track_true, env.mag_var = c.var, flt[0].V_msc = 10.0f;
    draw(c.code);
    EXPECT_EQ(readout_at(c.x, c.y), c.want) << c.what;
  }
}

// The track between heading and track at low speed is taken the short way
// round: either side of north it never swings through the tail.
TEST_F(PanelHsiGlass, TrackMarkerAndReadoutTakeTheShortWayRound)
{
  // At a speed of 0.5 the marker goes half way from heading to track, at 3 all the way. From 350
  // to 30 the short way is 40, so the marker stands at +20 and the read-out shows 370 - 360 = 10;
  // a plain average would give 190.
  const struct {
    float H, T, V;
    float marker;  // track marker's angle from the heading
    std::vector<cell> want;
  } cases[] = {
      {350, 30, 0.5f, 20, {B(2), {1, 1}, {0, 0}}},
      {10, 330, 0.5f, -20, {{3, 2}, {5, 1}, {0, 0}}},
      {10, 30, 0.5f, 10, {B(2), {2, 1}, {0, 0}}},
      {10, 30, 3.0f, 20, {B(2), {3, 1}, {0, 0}}},
  };
  stg.HSI_is_arc = 1;
  for (const auto& c : cases) {
    flt[0].psi_ind_mag[1] = c.H, flt[0].h_path = c.T, flt[0].V_msc = c.V;
    draw(120);
    ASSERT_EQ(needles(11).size(), 1u);
    // Folds the angle to within half a turn, so that 340 and -20 count as the same marker
    // position.
    const float a = std::remainder(needles(11)[0].angle, 360.0f);
    EXPECT_NEAR(a, c.marker, 1e-3) << c.H << " " << c.T << " at " << c.V;
    EXPECT_EQ(readout_at(48, -54), c.want) << c.H << " " << c.T << " at " << c.V;
  }
}

TEST_F(PanelHsiGlass, GaReadoutsAndStripRows)
{
  // These two read-outs take rows 0 to 5 of the strip. With wind on 6 and 7, distance on 8 to 11
  // and course on 12 to 14, they fill the 15 rows checked below.
  nav.dme_speed[0] = 142.0f, nav.hdg_hold_mag = 275.0f;
  draw(119);
  EXPECT_EQ(readout_at(38, 51), (std::vector<cell>{{1, 5}, {4, 4}, {2, 3}}));
  EXPECT_EQ(readout_at(47, -45), (std::vector<cell>{{2, 2}, {7, 1}, {5, 0}}));
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::number_cell) {
      EXPECT_EQ(d.frames, 15.0f);
    }
}

TEST_F(PanelHsiGlass, HmBearingDistancesReadRowsInsideItsStrip)
{
  // Both distances read the same rows, 5 to 7, beneath the heading's 2 to 4. The distance 3.25
  // shows as 3.2: the tenths are not rounded up. The row check matters because a row of 8 or more
  // would lie outside this strip.
  flt[0].psi_ind_mag[1] = 87.0f;
  nav.EFIS_1_sel = 0, nav.nav_type[2] = 2, nav.dme_dist_nm[2] = 12.5f;
  nav.EFIS_2_sel = 2, nav.nav_type[1] = 3, nav.dme_dist_nm[1] = 3.25f;
  draw(121);
  EXPECT_EQ(readout_at(-65, 60), (std::vector<cell>{{1, 7}, {2, 6}, {POINT, 5}, {5, 5}}));
  EXPECT_EQ(readout_at(46, 60), (std::vector<cell>{B(7), {3, 6}, {POINT, 5}, {2, 5}}));
  EXPECT_EQ(readout_at(-7, 58), (std::vector<cell>{B(4), {8, 3}, {7, 2}}));
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.kind != PANEL_draw_kind::number_cell) continue;
    EXPECT_EQ(d.frames, 8.0f);
    EXPECT_LT(d.row, 8);
  }
  // A side that receives nothing, or is switched off, has no distance.
  nav.nav_type[2] = 0, nav.EFIS_2_sel = 1;
  draw(121);
  EXPECT_TRUE(readout_at(-65, 60).empty());
  EXPECT_TRUE(readout_at(46, 60).empty());
}

TEST_F(PanelHsiGlass, HmArcShowsToFromCellsForAVor)
{
  // The cell appears in the arc view for a VOR with a to or from indication: ntf 1 picks the
  // rectangle at 198, ntf 2 the one at 180. The rose view, type 4 and ntf 0 each suppress it.
  const struct {
    int arc, nav_type, ntf;
    float t1;  // -1: no cell
  } cases[] = {{1, 3, 1, 198}, {1, 3, 2, 180}, {0, 3, 1, -1}, {1, 4, 1, -1}, {1, 3, 0, -1}};
  for (const auto& c : cases) {
    stg.HSI_is_arc = c.arc;
    nav.nav_type[0] = c.nav_type, nav.ntf[0] = c.ntf;
    draw(121);
    std::vector<PANEL_draw> tofrom;
    for (const PANEL_draw& d : label_cells())
      if (d.x == WX - 30.0f - 18.0f && d.y == WY + 30.0f - 9.0f) tofrom.push_back(d);
    ASSERT_EQ(tofrom.size(), c.t1 < 0 ? 0u : 1u) << c.arc << " " << c.nav_type << " " << c.ntf;
    if (c.t1 >= 0) {
      EXPECT_EQ(tofrom[0].t1, c.t1);
    }
  }
}

// ------------------------------------------------------------------ the bearing read-out face

TEST_F(PanelHsiGlass, BearingFaceSpeedAndDistanceFollowTheSource)
{
  flt[0].psi_ind_mag[1] = 45.0f, nav.hdg_hold_mag = 123.0f;
  nav.OBS_mag[0] = nav.OBS_mag[4] = 270.0f;
  // The GPS: speed over the ground in whole knots.
  nav.HSIsel = 2, nav.has_dme[4] = 1, nav.dme_dist_nm[4] = 57.5f, nav.dme_speed[4] = 5.0f;
  flt[0].V_msc = 97.3f;  // 194.6 kt
  draw(583);
  EXPECT_EQ(readout_at(35, 60), (std::vector<cell>{{1, 11}, {9, 10}, {4, 9}}));
  EXPECT_EQ(readout_at(-60, 60), (std::vector<cell>{{5, 5}, {7, 4}, {POINT, 3}, {5, 3}}));
  EXPECT_EQ(readout_at(-7, 66), (std::vector<cell>{B(17), {4, 16}, {5, 15}}));
  EXPECT_EQ(readout_at(-50, 50), (std::vector<cell>{{2, 8}, {7, 7}, {0, 6}}));
  EXPECT_EQ(readout_at(45, 50), (std::vector<cell>{{1, 14}, {2, 13}, {3, 12}}));
  // NAV 1 with its DME: the receiver's speed.
  nav.HSIsel = 0, nav.has_dme[0] = 1, nav.dme_speed[0] = 88.0f, nav.dme_dist_nm[0] = 4.0f;
  draw(583);
  EXPECT_EQ(readout_at(35, 60), (std::vector<cell>{B(11), {8, 10}, {8, 9}}));
  // Without a DME: neither distance nor speed; the rest still shown.
  nav.has_dme[0] = 0;
  draw(583);
  EXPECT_TRUE(readout_at(35, 60).empty());
  EXPECT_TRUE(readout_at(-60, 60).empty());
  EXPECT_EQ(readout_at(-7, 66).size(), 3u);
  EXPECT_EQ(readout_at(-50, 50).size(), 3u);
  EXPECT_EQ(readout_at(45, 50).size(), 3u);
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::number_cell) {
      EXPECT_EQ(d.frames, 18.0f);
    }
}

TEST_F(PanelHsiGlass, BearingFaceReadsMagneticBearingsToTheStations)
{
  // The bearing is the relative angle plus the heading, brought into one turn: 30 + 350 reads 20
  // and -30 + 10 reads 340.
  const struct {
    float rel, H;
    std::vector<cell> want;
  } cases[] = {
      {30, 350, {B(2), {2, 1}, {0, 0}}},
      {-30, 10, {{3, 2}, {4, 1}, {0, 0}}},
      {90, 0, {B(2), {9, 1}, {0, 0}}},
  };
  nav.EFIS_1_sel = 0, nav.nav_type[2] = 2, nav.dme_dist_nm[2] = 8.5f;
  for (const auto& c : cases) {
    nav.rel_crs[2] = c.rel, flt[0].psi_ind_mag[1] = c.H;
    draw(583);
    EXPECT_EQ(readout_at(-59, -62), c.want) << c.rel << " on " << c.H;
    // The station's distance uses the same strip rows, 0 to 2, as its bearing, and must not change
    // with the heading.
    EXPECT_EQ(readout_at(-65, -54), (std::vector<cell>{B(2), {8, 1}, {POINT, 0}, {5, 0}}));
  }
  // Bearing 2 switched off: no pointer, label, distance or bearing.
  nav.EFIS_2_sel = 1, nav.nav_type[3] = 2, nav.rel_crs[3] = 10.0f, nav.dme_dist_nm[3] = 5.0f;
  draw(583);
  EXPECT_TRUE(needles(F_BRG2).empty());
  EXPECT_TRUE(readout_at(46, -54).empty());
  EXPECT_TRUE(readout_at(46, -62).empty());
  // A bearing label on this face is 32 wide and centred at 55 on side 2, so its left edge would be
  // here.
  for (const PANEL_draw& d : label_cells()) EXPECT_NE(d.x, WX + 55.0f - 16.0f);
  nav.EFIS_2_sel = 0;
  draw(583);
  EXPECT_EQ(needles(F_BRG2).size(), 1u);
  EXPECT_EQ(readout_at(46, -62), (std::vector<cell>{B(2), {1, 1}, {0, 0}}));  // 10 on a heading of 0
}

TEST_F(PanelHsiGlass, BearingFaceGlideSlopeBarLiesBackAlongTheCourse)
{
  // A deviation of 1.5 dots at 10 pixels gives 15 pixels, laid off opposite to the course pointer.
  // Course 0 puts the bar below the centre, and a pointer turned 90 degrees puts it to the left.
  // The third case shows that course less heading counts: 120 - 30 is again 90.
  const struct {
    int nav_type;
    float course, H;
    float dx, dy;  // from the card centre; NAN: no bar
  } cases[] = {
      {4, 0, 0, 0, -15},
      {4, 90, 0, -15, 0},
      {4, 120, 30, -15, 0},
      {3, 0, 0, NAN, NAN},
  };
  cus_dat_8[583] = 10.0f;
  for (const auto& c : cases) {
    nav.nav_type[0] = c.nav_type, nav.vdef_dots[0] = 1.5f, nav.hdef_dots[0] = 0.0f;
    nav.OBS_mag[0] = c.course, flt[0].psi_ind_mag[1] = c.H;
    draw(583);
    // Frame 1 twice: the deviation bar, then the glide-slope bar across it.
    const auto bars = needles(F_BAR);
    const auto scales = needles(F_SCALE);
    // Both scales are drawn even for a VOR: the first across the course for the deviation, the
    // second along it for the glide slope.
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_FLOAT_EQ(scales[0].angle, c.course - c.H + 90.0f);
    EXPECT_FLOAT_EQ(scales[1].angle, c.course - c.H);
    // NAN compares unequal to everything, itself included, so the marker has to be tested with
    // isnan.
    if (std::isnan(c.dx)) {
      EXPECT_EQ(bars.size(), 1u) << "a VOR has no glide-slope bar";
      continue;
    }
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[1].x, WX + ROSE_X + c.dx, 1e-3) << c.course;
    EXPECT_NEAR(bars[1].y, WY + ROSE_Y + c.dy, 1e-3) << c.course;
    EXPECT_FLOAT_EQ(bars[1].angle, c.course - c.H + 90.0f);
  }
}

TEST_F(PanelHsiGlass, GlideSlopePointerAndFlagOnTheRight)
{
  // Frame 10 works in opposite ways: on 119 and 583 it appears when there is no ILS, on 120 and
  // 121 together with the pointer. Its x differs by face, while its y is the glide slope's zero.
  const struct {
    int code, ils;
    float flag_x;  // NAN: no flag part
    bool pointer;
  } cases[] = {
      {119, 0, 78, false}, {119, 1, NAN, true}, {583, 0, 78, false}, {583, 1, NAN, true},
      {120, 0, NAN, false}, {120, 1, 66, true}, {121, 1, 70, true},  {121, 0, NAN, false},
  };
  // Keeps 120 and 121 on their unshifted frames, so that 9 and 10 name the pointer and flag on all
  // four faces.
  stg.HSI_is_arc = 1;
  for (const auto& c : cases) {
    nav.nav_type[0] = c.ils ? 4 : 3, nav.vdef_dots[0] = -0.5f;
    draw(c.code);
    const auto flag = needles(10), ptr = needles(9);
    ASSERT_EQ(flag.size(), std::isnan(c.flag_x) ? 0u : 1u) << c.code << " ils " << c.ils;
    if (!flag.empty()) {
      EXPECT_EQ(flag[0].x, WX + c.flag_x);
      EXPECT_EQ(flag[0].y, WY + GS_Y0);
    }
    ASSERT_EQ(ptr.size(), c.pointer ? 1u : 0u) << c.code;
    if (c.pointer) {
      // The file's 70.6 comes out as 70, cut rather than rounded. Half a dot of negative deviation
      // at 10 pixels a dot lifts the pointer by 5.
      EXPECT_FLOAT_EQ(ptr[0].x, WX + 70.0f);
      EXPECT_FLOAT_EQ(ptr[0].y, WY + GS_Y0 + 5.0f);
      EXPECT_EQ(ptr[0].angle, 180.0f);
    }
  }
}

}  // namespace
