// The classic horizontal situation indicators through the panel's recorder:
// card and pointers turned by heading and course, the deviation bar at right
// angles to the course pointer, to/from flags, the glide-slope pointers and
// flags, the source the selector picks (the GPS among them), the read-outs,
// the two knobs, power, and the track a heading display shows.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_hsi.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_fixture.h"

namespace {
constexpr int SLOT = 4;
constexpr float WX = 300.0f, WY = 400.0f;  // the instrument's origin on the panel
constexpr float NOWHERE = -1000.0f;        // a mouse over no instrument

constexpr int CLASSIC_FIRST = 110, CLASSIC_LAST = 118;

// The numbers every classic type's instrument file gives here: card centre (3, -2) with the
// rose, (-6, 10) with the arc; glide slope 70.8 out at y 5; 5 pixels a
// course dot, 8 a glide-slope dot.
constexpr float ROSE_X = 3, ROSE_Y = -2, ARC_X = -6, ARC_Y = 10;
// The glide-slope distance has a fraction so that cutting it to whole pixels shows in the results,
// and the two dot scales differ so that a mix-up would show too.
constexpr float GS_DX = 70.8f, GS_Y0 = 5, DOT_PX = 5, GS_DOT_PX = 8;

// Needle-sheet frames.
constexpr int F_BAR = 2, F_TO = 3, F_FROM = 4, F_HDG = 5, F_NAV1 = 6, F_NAV2 = 7, F_GS = 8, F_GS_FLAG = 9;

// Calls update_HSI directly for one type and reads back what the recorder holds. SetUp gives a
// level starting point: heading 0, courses 0, no deviation, power on, rose card, mouse away. Each
// test then changes just the inputs it is about.
class PanelHsi : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    set_layer_sizes(SLOT, 160.0f, 96.0f, 256.0f, 128.0f);
    for (int c = CLASSIC_FIRST; c <= CLASSIC_LAST; ++c) {
      cus_dat_1[c] = ROSE_X, cus_dat_2[c] = ROSE_Y, cus_dat_3[c] = ARC_X, cus_dat_4[c] = ARC_Y;
      cus_dat_5[c] = GS_DX, cus_dat_6[c] = GS_Y0, cus_dat_7[c] = DOT_PX, cus_dat_8[c] = GS_DOT_PX;
    }
    flt_struct& f = flt[0];
    for (int k = 0; k < FLT_FAIL_SLOTS; ++k) f.fail_stat[k] = 0;
    // The first gyro is set to 200 so that reading it by mistake would turn every card and pointer
    // visibly.
    f.psi_ind_mag[0] = 200.0f, f.psi_ind_mag[1] = 0.0f;  // only the second gyro is read
    // Avionics on a bus fed by a charged battery.
    stg.avionics = 1, stg.battery = 1, f.ENGN_bat_volt[0] = 1.0f;
    // With the generators off, the bus voltage comes from ENGN_bat_volt[0] alone, which the power
    // test varies.
    for (int& on : stg.generator) on = 0;
    stg.HSI_is_arc = 0;
    nav.HSIsel = 0, nav.hdg_hold_mag = 0.0f;
    for (int r = 0; r < NAV_RADIOS; ++r) {
      // Type 3 has no glide slope, so flags appear by default, and without DME the distance
      // read-out is absent until a test asks for it.
      nav.power[r] = 1, nav.nav_type[r] = 3, nav.ntf[r] = 0, nav.has_dme[r] = 0;
      nav.hdef_dots[r] = nav.vdef_dots[r] = 0.0f;
      nav.OBS_mag[r] = 0.0f, nav.dme_dist_nm[r] = 0.0f;
    }
    mnw.prd_FM = 0.1f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.cursor_type = 0;
    mnw.mx = mnw.my = NOWHERE;
    msc.show_hotspots = 0;
    // The knobs act while this is 1. With 0 the instrument draws but ignores the mouse.
    PANEL_frame_step = 1;
  }

  // One frame of the HSI of type code at the fixture's slot, recorded.
  static void draw(int code)
  {
    ins_index = SLOT, ins_type = code, ins_size = 1.0f;
    mnw.win_x = WX, mnw.win_y = WY;
    // Starting the recorder empties it, so PANEL_rec.calls holds one frame. Take a copy of
    // anything needed from a frame before drawing the next.
    PANEL_rec_start(0);
    update_HSI();
  }
  // The needle-sheet draws of one frame.
  static std::vector<PANEL_draw> frames_of(int frame)
  {
    // Looks at layer 2 alone, because frame numbers on other layers mean other pictures. The
    // result keeps the drawing order and is empty when the frame was not drawn.
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : REC_overlays(2))
      if (d.frame == frame) out.push_back(d);
    return out;
  }
  static std::vector<PANEL_draw> cells()
  {
    // The cells come back in drawing order across all read-outs, so tests find a read-out by its
    // position: distance first, then course.
    std::vector<PANEL_draw> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::number_cell) out.push_back(d);
    return out;
  }
  // The mouse on the raising half of the knob centred (x, y).
  static void click_knob(float x, float y)
  {
    // A point 3 right and 3 above the centre lies in the half that raises the value. The click
    // stays set until the test clears it, so a second draw would turn the knob again.
    mnw.mx = WX + x + 3.0f, mnw.my = WY + y + 3.0f;
    mnw.mouse_clicked = 1;
  }
};

// The course pointer is the first of five frames: the two-column picture at
// the left of the ten-column sheet.
const PANEL_draw* course_pointer()
{
  // The needles share layer 2, so the frame count of 5 picks the pointer from the ten-frame ones.
  // The result points into the recorder's own list and is stale after the next draw; it is null
  // when no pointer was drawn.
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::overlay && d.layer == 2 && d.frames == 5.0f) return &d;
  return nullptr;
}

// ------------------------------------------------------------------ card and pointers

TEST_F(PanelHsi, CardTurnsByMinusHeadingAndPointersByTheirValueLessHeading)
{
  const struct {
    int code, arc;
    float H, course, hdg_bug;
  } cases[] = {
      {110, 0, 0, 0, 0},       {110, 0, 30, 45, 90},    {112, 0, 350, 10, 355},
      {114, 0, 123.5f, 270, 0}, {110, 1, 90, 180, 270}, {118, 1, 359.9f, 0.1f, 180},
  };
  for (const auto& c : cases) {
    stg.HSI_is_arc = c.arc;
    flt[0].psi_ind_mag[1] = c.H;
    // Type 114 reads the second receiver. The others here read the first, 118 because the selector
    // is at 0.
    const int w = c.code == 114 ? 1 : 0;
    nav.OBS_mag[w] = c.course, nav.OBS_mag[1 - w] = 77.0f;  // the other receiver is not read
    nav.hdg_hold_mag = c.hdg_bug;
    draw(c.code);
    const float cx = WX + (c.arc ? ARC_X : ROSE_X), cy = WY + (c.arc ? ARC_Y : ROSE_Y);

    const auto card = REC_overlays(1);
    ASSERT_EQ(card.size(), 1u) << c.code;
    EXPECT_EQ(card[0].frame, 0);
    EXPECT_EQ(card[0].frames, 1.0f);
    EXPECT_FLOAT_EQ(card[0].x, cx) << c.code << " arc " << c.arc;
    EXPECT_FLOAT_EQ(card[0].y, cy) << c.code << " arc " << c.arc;
    // Angles are plain differences and are not wrapped: heading 30 with course 45 gives card -30
    // and pointer 15, while heading 350 with course 10 gives a pointer at -340.
    EXPECT_FLOAT_EQ(card[0].angle, -c.H) << c.code;
    EXPECT_EQ(card[0].lit, 0);

    const PANEL_draw* p = course_pointer();
    ASSERT_NE(p, nullptr) << c.code;
    EXPECT_EQ(p->frame, 0);
    EXPECT_FLOAT_EQ(p->x, cx);
    EXPECT_FLOAT_EQ(p->y, cy);
    EXPECT_FLOAT_EQ(p->angle, c.course - c.H) << c.code << " H " << c.H;

    const auto bug = frames_of(F_HDG);
    ASSERT_EQ(bug.size(), 1u);
    EXPECT_FLOAT_EQ(bug[0].x, cx);
    EXPECT_FLOAT_EQ(bug[0].y, cy);
    EXPECT_FLOAT_EQ(bug[0].angle, c.hdg_bug - c.H) << c.code;
    EXPECT_EQ(bug[0].frames, 10.0f);

    // The fixed overlay stays at the origin, unturned, whatever the card does.
    const auto face = REC_overlays(3);
    ASSERT_EQ(face.size(), 1u);
    EXPECT_EQ(face[0].x, WX);
    EXPECT_EQ(face[0].y, WY);
    EXPECT_EQ(face[0].angle, 0.0f);
  }
}

TEST_F(PanelHsi, ArcMovesOnlyTheCardAndItsNeedles)
{
  // A TO flag and a deviation of one dot put all five moving pictures in the frame, so the
  // comparison covers each of them.
  nav.ntf[0] = 1, nav.hdef_dots[0] = 1.0f, nav.OBS_mag[0] = 40.0f, flt[0].psi_ind_mag[1] = 10.0f;
  draw(110);
  // A copy, since the next draw empties the recorder.
  const auto rose = PANEL_rec.calls;
  stg.HSI_is_arc = 1;
  draw(110);
  const auto arc = PANEL_rec.calls;
  ASSERT_EQ(arc.size(), rose.size());
  int moved = 0;
  for (size_t k = 0; k < arc.size(); ++k) {
    // The card is layer 1. On layer 2 the frames up to the heading marker sit on the card, and the
    // later ones, annunciator and glide-slope flags, stay fixed. The shift is -9 across and +12
    // up.
    const bool on_card = arc[k].layer == 1 || (arc[k].layer == 2 && arc[k].frame <= F_HDG);
    if (on_card) {
      ++moved;
      EXPECT_FLOAT_EQ(arc[k].x - rose[k].x, ARC_X - ROSE_X) << "draw " << k;
      EXPECT_FLOAT_EQ(arc[k].y - rose[k].y, ARC_Y - ROSE_Y) << "draw " << k;
    } else {
      EXPECT_EQ(arc[k].x, rose[k].x) << "draw " << k;
      EXPECT_EQ(arc[k].y, rose[k].y) << "draw " << k;
    }
    EXPECT_EQ(arc[k].frame, rose[k].frame);
    EXPECT_EQ(arc[k].angle, rose[k].angle);
  }
  EXPECT_EQ(moved, 5);  // card, pointer, bar, TO, heading marker
}

TEST_F(PanelHsi, DeviationBarMovesAtRightAnglesToTheCoursePointer)
{
  // Screen y grows upward: a bar right of a pointer aimed right lies below it.
  const struct {
    // The offset is dots times 5 pixels along (cos a, -sin a), where a is course less heading.
    // With a = 30 degrees and -1.5 dots the length is -7.5, giving about (-6.5, +3.75), to the
    // left of the pointer and up.
    float course, H, dots;
    float dx, dy;  // the bar's offset from the card centre
  } cases[] = {
      {0, 0, 2, 10, 0},          // up: right is +x
      {90, 0, 2, 0, -10},        // right: right of it is down
      {180, 0, 2, -10, 0},       {0, 90, 2, 0, 10},  // the pointer aimed left by the heading
      {30, 0, -1.5f, -7.5f * std::cos(0.5235988f), 7.5f * std::sin(0.5235988f)},
      {45, 45, 0, 0, 0},
  };
  for (const auto& c : cases) {
    nav.OBS_mag[0] = c.course, flt[0].psi_ind_mag[1] = c.H, nav.hdef_dots[0] = c.dots;
    // Three dots on the other receiver would move the bar by 15 pixels if it were read.
    nav.hdef_dots[1] = 3.0f;
    draw(110);
    const auto bar = frames_of(F_BAR);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NEAR(bar[0].x, WX + ROSE_X + c.dx, 1e-4f) << c.course << " " << c.H << " " << c.dots;
    EXPECT_NEAR(bar[0].y, WY + ROSE_Y + c.dy, 1e-4f) << c.course << " " << c.H << " " << c.dots;
    EXPECT_FLOAT_EQ(bar[0].angle, c.course - c.H);
  }
  // The scale is the type's own.
  cus_dat_7[113] = 12.0f;
  // Type 113 reads the second receiver. Half a dot at 12 pixels a dot is 6 pixels, where the
  // common scale would give 2.5.
  nav.OBS_mag[1] = 0.0f, flt[0].psi_ind_mag[1] = 0.0f, nav.hdef_dots[1] = 0.5f;
  draw(113);
  EXPECT_FLOAT_EQ(frames_of(F_BAR).at(0).x, WX + ROSE_X + 6.0f);
}

TEST_F(PanelHsi, ToFromFlagTurnsWithTheCoursePointer)
{
  nav.OBS_mag[0] = 120.0f, flt[0].psi_ind_mag[1] = 20.0f;
  const struct {
    int ntf;
    std::vector<int> frames;
  } cases[] = {{0, {}}, {1, {F_TO}}, {2, {F_FROM}}, {3, {}}};
  for (const auto& c : cases) {
    // The other receiver says TO throughout, so a flag taken from it would show in the cases that
    // expect none. The values 0 and 3 both draw no flag.
    nav.ntf[0] = c.ntf, nav.ntf[1] = 1;
    draw(110);
    std::vector<int> seen;
    for (const PANEL_draw& d : REC_overlays(2)) {
      if (d.frame != F_TO && d.frame != F_FROM) continue;
      seen.push_back(d.frame);
      EXPECT_FLOAT_EQ(d.angle, 100.0f);
      EXPECT_FLOAT_EQ(d.x, WX + ROSE_X);
    }
    EXPECT_EQ(seen, c.frames) << "ntf " << c.ntf;
  }
}

// ------------------------------------------------------------------ source

TEST_F(PanelHsi, SourceIsTheTypesReceiverOrTheSelectorsPick)
{
  // Every receiver gets its own course and deviation, so the drawing tells which was read: slot 0
  // has 10 degrees and 0.5 dots, slot 4 has 50 degrees and 2.5 dots.
  for (int r = 0; r < NAV_RADIOS; ++r) nav.OBS_mag[r] = 10.0f * (r + 1), nav.hdef_dots[r] = 0.5f * (r + 1);
  nav.ntf[0] = 1, nav.ntf[1] = 2, nav.ntf[4] = 1;
  struct annunciator {
    int frame;
    float x, y;
  };
  // Here slot is the receiver expected. Types 110 to 115 keep their own whatever sel says; 116 to
  // 118 follow it, with 2 for the GPS in slot 4, which has no annunciator. On 118 the two
  // annunciators sit on opposite sides.
  const struct {
    int code, sel, slot;
    std::vector<annunciator> ann;
  } cases[] = {
      {110, 2, 0, {{F_NAV1, 0, 0}}},    {112, 1, 0, {{F_NAV1, 0, 0}}},   {113, 0, 1, {{F_NAV2, 0, 0}}},
      {115, 2, 1, {{F_NAV2, 0, 0}}},    {116, 0, 0, {{F_NAV1, -54, 54}}}, {116, 1, 1, {{F_NAV2, -54, 54}}},
      {117, 0, 0, {{F_NAV1, -57, 42}}}, {117, 1, 1, {{F_NAV2, -57, 42}}}, {118, 0, 0, {{F_NAV1, 60, 53}}},
      {118, 1, 1, {{F_NAV2, -60, 53}}}, {116, 2, 4, {}},                  {117, 2, 4, {}},
      {118, 2, 4, {}},
      {116, -1, 0, {{F_NAV1, -54, 54}}}, {118, 3, 0, {{F_NAV1, 60, 53}}},  // no selector position: NAV 1
  };
  for (const auto& c : cases) {
    nav.HSIsel = c.sel;
    draw(c.code);
    // The expected values follow the pattern set above. For slot 4 the course is 50 and the bar is
    // 5 * 0.5 * 5 = 12.5 pixels out, of which the x check sees the cosine part.
    const float course = 10.0f * (c.slot + 1), bar = DOT_PX * 0.5f * (c.slot + 1);
    const PANEL_draw* p = course_pointer();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->angle, course) << c.code << " sel " << c.sel;
    EXPECT_FLOAT_EQ(frames_of(F_BAR).at(0).x, WX + ROSE_X + bar * std::cos(course * 0.017453292f))
        << c.code << " sel " << c.sel;
    // Slot 1 is the one set to FROM, so it must show no TO flag.
    EXPECT_EQ(frames_of(F_TO).size(), c.slot == 1 ? 0u : 1u) << c.code << " sel " << c.sel;
    std::vector<PANEL_draw> ann;
    for (const PANEL_draw& d : REC_overlays(2))
      if (d.frame == F_NAV1 || d.frame == F_NAV2) ann.push_back(d);
    ASSERT_EQ(ann.size(), c.ann.size()) << c.code << " sel " << c.sel;
    for (size_t k = 0; k < ann.size(); ++k) {
      EXPECT_EQ(ann[k].frame, c.ann[k].frame) << c.code << " sel " << c.sel;
      EXPECT_EQ(ann[k].x, WX + c.ann[k].x) << c.code << " sel " << c.sel;
      EXPECT_EQ(ann[k].y, WY + c.ann[k].y) << c.code << " sel " << c.sel;
      EXPECT_EQ(ann[k].angle, 0.0f);
    }
  }
}

TEST_F(PanelHsi, PanelPassDrawsEachHsiOnItsOwnSlotFromItsOwnSource)
{
  // Puts the real HSI handler in the table so that the whole pass runs it, rather than the test
  // calling update_HSI itself.
  PANEL_handlers[H_HSI] = real_handlers[H_HSI];
  nav.HSIsel = 2;
  nav.OBS_mag[1] = 20.0f, nav.OBS_mag[4] = 50.0f, flt[0].psi_ind_mag[1] = 5.0f;
  PANEL_rec_start(0);
  run({113, 117});
  std::vector<PANEL_draw> pointers;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::overlay && d.layer == 2 && d.frames == 5.0f) pointers.push_back(d);
  ASSERT_EQ(pointers.size(), 2u);
  // The texture number is the layer's base plus the slot, which shows that each pointer was drawn
  // from its own instrument's artwork. The angles are 20 - 5 and 50 - 5.
  EXPECT_EQ(pointers[0].tex, PANEL_LAYER_BASE[2] + 0);
  EXPECT_FLOAT_EQ(pointers[0].angle, 15.0f);  // NAV 2, fixed by the type
  EXPECT_EQ(pointers[1].tex, PANEL_LAYER_BASE[2] + 1);
  EXPECT_FLOAT_EQ(pointers[1].angle, 45.0f);  // the GPS, picked by the selector
}

// ------------------------------------------------------------------ glide slope

TEST_F(PanelHsi, GlideSlopePointersWithAGlideSlopeFlagsWithout)
{
  struct gs {
    int frame;
    float x, y, angle;
  };
  const float dx = std::trunc(GS_DX);  // 70: the distance is cut to whole pixels
  // A positive deviation moves the pointers down: 5 - 1.5 * 8 = -7 from the origin.
  const float down = GS_Y0 - 1.5f * GS_DOT_PX;
  // Type 4 is the one here that gives pointers; 0, 3 and 5 give flags. Types 111 and 114 have the
  // left side alone. On the others the right pointer is the left one turned by 180 degrees, and
  // type 110 sets its two flags 2 pixels further in.
  const struct {
    int code, nav_type;
    std::vector<gs> draws;
  } cases[] = {
      {110, 3, {{F_GS_FLAG, -(dx - 2), GS_Y0, 0}, {F_GS_FLAG, dx - 2, GS_Y0, 0}}},
      {110, 4, {{F_GS, -dx, down, 0}, {F_GS, dx, down, 180}}},
      {111, 4, {{F_GS, -dx, down, 0}}},
      {111, 3, {{F_GS_FLAG, -dx, GS_Y0, 0}}},
      {114, 5, {{F_GS_FLAG, -dx, GS_Y0, 0}}},  // a localizer alone
      {112, 0, {{F_GS_FLAG, -dx, GS_Y0, 0}, {F_GS_FLAG, dx, GS_Y0, 0}}},
      {115, 4, {{F_GS, -dx, down, 0}, {F_GS, dx, down, 180}}},
  };
  for (const auto& c : cases) {
    // Types 114 and 115 read the second receiver. The other one is given the opposite kind of
    // signal, so reading it would swap pointers and flags.
    const int w = c.code == 114 || c.code == 115 ? 1 : 0;
    nav.nav_type[w] = c.nav_type, nav.vdef_dots[w] = 1.5f;
    nav.nav_type[1 - w] = c.nav_type == 4 ? 3 : 4, nav.vdef_dots[1 - w] = -3.0f;  // not read
    draw(c.code);
    std::vector<PANEL_draw> seen;
    for (const PANEL_draw& d : REC_overlays(2))
      if (d.frame >= F_GS) seen.push_back(d);
    ASSERT_EQ(seen.size(), c.draws.size()) << c.code << " nav type " << c.nav_type;
    for (size_t k = 0; k < seen.size(); ++k) {
      EXPECT_EQ(seen[k].frame, c.draws[k].frame) << c.code;
      EXPECT_FLOAT_EQ(seen[k].x, WX + c.draws[k].x) << c.code << " draw " << k;
      EXPECT_FLOAT_EQ(seen[k].y, WY + c.draws[k].y) << c.code << " draw " << k;
      EXPECT_EQ(seen[k].angle, c.draws[k].angle) << c.code << " draw " << k;
      EXPECT_EQ(seen[k].frames, 10.0f);
    }
  }
}

TEST_F(PanelHsi, DrawOrderPutsTheGlideSlopeUnderTheFixedOverlay)
{
  // Glide slope, FROM flag and DME together make the frame draw every kind of part whose order is
  // checked.
  nav.nav_type[0] = 4, nav.ntf[0] = 2, nav.has_dme[0] = 1, nav.dme_dist_nm[0] = 12.0f;
  draw(112);
  std::vector<int> order;  // layer * 100 + frame of each overlay, 900 for a read-out cell
  for (const PANEL_draw& d : PANEL_rec.calls) {
    const int v = d.kind == PANEL_draw_kind::overlay ? d.layer * 100 + d.frame : 900;
    // A run of read-out cells becomes a single 900, but equal overlays next to each other are all
    // kept, so the two glide-slope pointers count as two entries.
    if (order.empty() || order.back() != v || v != 900) order.push_back(v);
  }
  const std::vector<int> want = {100, 200, 200 + F_BAR, 200 + F_FROM, 200 + F_HDG, 200 + F_GS, 200 + F_GS,
                                 300, 200 + F_NAV1, 900};
  EXPECT_EQ(order, want);
}

// ------------------------------------------------------------------ read-outs

// Columns and strip rows of the read-out cells drawn left to right from x.
struct cell {
  // The row tells the place of a digit: 2 for the leftmost, then 1, then 0. The period and the
  // tenth are both on row 0.
  int column, row;
  bool operator==(const cell&) const = default;
};
// B is the column drawn in place of a leading zero, P the column of the decimal point.
constexpr int B = static_cast<int>(NUM_lead_zero), P = static_cast<int>(NUM_period);

TEST_F(PanelHsi, DmeReadOutShowsTwoPlacesAndATenth)
{
  // Distances too large for two places stop at 99.0, as 150 does. Zero and negative values leave
  // even the tenth as a leading zero. 12.34 shows 12.3.
  const struct {
    float nm;
    std::vector<cell> shown;
  } cases[] = {
      {150, {{9, 2}, {9, 1}, {P, 0}, {0, 0}}}, {7.5f, {{B, 2}, {7, 1}, {P, 0}, {5, 0}}},
      {0.4f, {{B, 2}, {B, 1}, {P, 0}, {4, 0}}}, {0, {{B, 2}, {B, 1}, {P, 0}, {B, 0}}},
      {-3, {{B, 2}, {B, 1}, {P, 0}, {B, 0}}},  // no minus
      {12.34f, {{1, 2}, {2, 1}, {P, 0}, {3, 0}}},
  };
  nav.OBS_mag[0] = 0.0f;
  for (int code : {111, 112}) {
    // The read-out's place depends on the type, and its first cell starts 8 left of and 6 below
    // that point.
    const float dx = code == 111 ? 39.0f : 49.0f, dy = code == 111 ? 65.0f : 77.0f;
    for (const auto& c : cases) {
      nav.has_dme[0] = 1, nav.dme_dist_nm[0] = c.nm;
      draw(code);
      const auto all = cells();
      // Four distance cells come first, then three for the course. The loop below indexes the
      // first four, so the count has to hold before it.
      ASSERT_EQ(all.size(), 7u) << code << " " << c.nm;  // distance and course
      EXPECT_FLOAT_EQ(all[0].x, WX - dx - 8.0f);
      EXPECT_FLOAT_EQ(all[0].y, WY + dy - 6.0f);
      std::vector<cell> got;
      for (size_t k = 0; k < 4; ++k) got.push_back({all[k].frame, all[k].row});
      EXPECT_EQ(got, c.shown) << code << " " << c.nm << " nm";
    }
  }
  // Without DME only the course shows; the GA faces show no read-out at all.
  nav.has_dme[0] = 0;
  draw(112);
  EXPECT_EQ(cells().size(), 3u);
  nav.has_dme[0] = 1;
  draw(110);
  EXPECT_TRUE(cells().empty());
}

TEST_F(PanelHsi, CourseReadOutShowsThreePlacesWithin0To360)
{
  // Values are wrapped by whole turns and cut to whole degrees: 725 - 720 = 5, -10 becomes 350,
  // and 359.9 shows 359. 360 itself stays 360. For -1e7, adding 27778 turns leaves 80. Infinity
  // and NaN look the same as 0.
  const struct {
    float course;
    std::vector<cell> shown;
  } cases[] = {
      {0, {{B, 2}, {B, 1}, {B, 0}}},     {5, {{B, 2}, {B, 1}, {5, 0}}},     {-10, {{3, 2}, {5, 1}, {0, 0}}},
      {360, {{3, 2}, {6, 1}, {0, 0}}},   {725, {{B, 2}, {B, 1}, {5, 0}}},  {359.9f, {{3, 2}, {5, 1}, {9, 0}}},
      {-1e7f, {{B, 2}, {8, 1}, {0, 0}}},  // far off, yet wrapped in one step to 80
      {std::numeric_limits<float>::infinity(), {{B, 2}, {B, 1}, {B, 0}}},
      {std::numeric_limits<float>::quiet_NaN(), {{B, 2}, {B, 1}, {B, 0}}},
  };
  for (int code : {114, 115, 117, 118}) {
    const float dx = code == 114 || code == 117 ? 39.0f : 49.0f;
    for (const auto& c : cases) {
      // Selector 1 makes 117 and 118 read the second receiver, which 114 and 115 read anyway, so
      // one course serves all four types. The first receiver's 200 must not appear.
      nav.HSIsel = 1;
      nav.OBS_mag[1] = c.course, nav.OBS_mag[0] = 200.0f;
      draw(code);
      const auto all = cells();
      ASSERT_EQ(all.size(), 3u) << code;
      EXPECT_FLOAT_EQ(all[0].x, WX + dx - 8.0f);
      std::vector<cell> got;
      for (const PANEL_draw& d : all) got.push_back({d.frame, d.row});
      EXPECT_EQ(got, c.shown) << code << " course " << c.course;
    }
  }
}

// ------------------------------------------------------------------ power

TEST_F(PanelHsi, UnpoweredLaysTheBarOnThePointerAndDropsTheReadOuts)
{
  nav.OBS_mag[1] = 60.0f, nav.hdef_dots[1] = 2.0f, nav.ntf[1] = 2, nav.has_dme[1] = 1, nav.dme_dist_nm[1] = 8.0f;
  nav.nav_type[1] = 4, nav.vdef_dots[1] = 1.0f;
  flt[0].psi_ind_mag[1] = 15.0f;
  // The instrument needs both the avionics switch and a bus voltage above 0.1: exactly 0.1 counts
  // as unpowered and 0.11 as powered.
  const struct {
    const char* what;
    int avionics;
    float bat_volt;
    bool powered;
  } cases[] = {{"powered", 1, 1.0f, true},
               {"avionics off", 0, 1.0f, false},
               {"bus low", 1, 0.1f, false},
               {"bus just up", 1, 0.11f, true}};
  for (const auto& c : cases) {
    stg.avionics = c.avionics, flt[0].ENGN_bat_volt[0] = c.bat_volt;
    // Set again for each case because the knob click at the end of the previous one raised it to
    // 61.
    nav.OBS_mag[1] = 60.0f;
    draw(115);
    const auto bar = frames_of(F_BAR);
    ASSERT_EQ(bar.size(), 1u) << c.what;
    // Powered, two dots make 10 pixels, and with the pointer at 60 - 15 = 45 degrees the bar lies
    // about 7.07 right of and 7.07 below the card centre. Unpowered, the offset is 0.
    const float off = c.powered ? 2.0f * DOT_PX : 0.0f;
    EXPECT_NEAR(bar[0].x, WX + ROSE_X + off * std::cos(45.0f * 0.017453292f), 1e-4f) << c.what;
    EXPECT_NEAR(bar[0].y, WY + ROSE_Y - off * std::sin(45.0f * 0.017453292f), 1e-4f) << c.what;
    EXPECT_EQ(cells().size(), c.powered ? 7u : 0u) << c.what;
    // The rest keeps working: flag, pointer, glide slope at its raw deviation,
    // annunciator, and the course knob.
    EXPECT_EQ(frames_of(F_FROM).size(), 1u) << c.what;
    EXPECT_NE(course_pointer(), nullptr);
    const auto gs = frames_of(F_GS);
    ASSERT_EQ(gs.size(), 2u) << c.what;
    EXPECT_FLOAT_EQ(gs[0].y, WY + GS_Y0 - GS_DOT_PX);
    EXPECT_EQ(frames_of(F_NAV2).size(), 1u) << c.what;
    click_knob(-55, -67);
    draw(115);
    // Takes the click away, or the next case's first draw would turn the course before the bar is
    // checked.
    mnw.mouse_clicked = 0, mnw.mx = mnw.my = NOWHERE;
    EXPECT_FLOAT_EQ(nav.OBS_mag[1], 61.0f) << c.what;
  }
}

// ------------------------------------------------------------------ knobs

TEST_F(PanelHsi, KnobsTurnTheShownCourseAndTheHeadingMarker)
{
  // The knobs change sides between types: 110 has the course on the left and the heading marker on
  // the right, 111, 114 and 117 the other way round. With the GPS selected the course knob turns
  // the second receiver, even though the pointer shows the GPS course.
  const struct {
    int code, sel;
    float x, y;
    int turns;  // 0 NAV 1's course, 1 NAV 2's, 2 the heading marker, -1 nothing
  } cases[] = {
      {110, 0, -55, -59, 0}, {110, 0, 55, -59, 2},  {111, 0, 55, -57, 0},  {111, 0, -55, -57, 2},
      {112, 0, -55, -67, 0}, {112, 0, 55, -67, 2},  {113, 0, -55, -59, 1}, {114, 1, 55, -57, 1},
      {116, 1, -55, -59, 1}, {116, 0, -55, -59, 0}, {117, 2, 55, -57, 1},  // the GPS shown: NAV 2's knob
      {118, 2, 55, -67, 2},  {117, 2, -55, -57, 2}, {110, 0, 0, 0, -1},  // off the knobs
  };
  for (const auto& c : cases) {
    nav.HSIsel = c.sel;
    // Four different starting values, so each check below tells which value moved, and that the
    // other three did not.
    nav.OBS_mag[0] = 10.0f, nav.OBS_mag[1] = 20.0f, nav.OBS_mag[4] = 30.0f, nav.hdg_hold_mag = 40.0f;
    click_knob(c.x, c.y);
    draw(c.code);
    mnw.mouse_clicked = 0, mnw.mx = mnw.my = NOWHERE;
    EXPECT_FLOAT_EQ(nav.OBS_mag[0], c.turns == 0 ? 11.0f : 10.0f) << c.code << " at " << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(nav.OBS_mag[1], c.turns == 1 ? 21.0f : 20.0f) << c.code << " at " << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(nav.OBS_mag[4], 30.0f) << c.code;
    EXPECT_FLOAT_EQ(nav.hdg_hold_mag, c.turns == 2 ? 41.0f : 40.0f) << c.code << " at " << c.x << "," << c.y;
  }
}

TEST_F(PanelHsi, KnobActsOnceAFrameHoweverOftenTheHsiIsDrawn)
{
  nav.OBS_mag[0] = 10.0f;
  click_knob(-55, -59);
  // The click stays set through all three draws, so without the once-a-frame rule the course would
  // end at 13.
  draw(110);
  PANEL_frame_step = 0;  // the frame's later drawings only draw
  draw(110);
  draw(110);
  EXPECT_FLOAT_EQ(nav.OBS_mag[0], 11.0f);
}

// ------------------------------------------------------------------ glass seam and bad types

// The glass types draw in their own module (tests in test_panel_hsi_glass.cpp)
// and have no knobs.
TEST_F(PanelHsi, GlassTypesHaveNoKnobs)
{
  for (int code : {119, 120, 121, 583}) {
    nav.HSIsel = 2;
    // This is the spot where types 110, 113 and 116 have their course knob, and the click stays
    // set, so a knob handled for a glass type would move the course.
    click_knob(-55, -59);
    nav.OBS_mag[0] = 10.0f;
    draw(code);
    EXPECT_FALSE(PANEL_rec.calls.empty()) << code;
    EXPECT_FLOAT_EQ(nav.OBS_mag[0], 10.0f) << code;
    EXPECT_TRUE(alerts.alerts().empty()) << code;
  }
}

TEST_F(PanelHsi, UnservedTypeIsAFatalAlertNamingItsArtwork)
{
  // The codes just outside the served ranges 110 to 121 and 583, one further off, and -1 for no
  // instrument at all.
  for (int code : {109, 122, 131, 582, 584, -1}) {
    // Empties the list so that the last alert below belongs to this code and not to an earlier
    // one.
    alerts.clear();
    ins_index = SLOT, ins_type = code;
    PANEL_rec_start(0);
    EXPECT_THROW(update_HSI(), XException) << code;
    ASSERT_FALSE(alerts.alerts().empty()) << code;
    const ALERT_record& a = alerts.alerts().back();
    EXPECT_EQ(a.lines[0], "Bad HSI type!");
    // The sign is tested first because -1 must not be used as an index into ins_path.
    EXPECT_EQ(a.lines[1], code >= 0 ? ins_path[code] : std::string("(no instrument)"));
    EXPECT_EQ(a.lines[2], "");
    EXPECT_EQ(a.lines[3], "");
    EXPECT_EQ(a.type, ALERT_FATAL);
    // The type is rejected before anything is drawn, so no half-finished instrument is left in the
    // recording.
    EXPECT_TRUE(PANEL_rec.calls.empty()) << code;
  }
}

// ------------------------------------------------------------------ track

TEST(HsiTrack, BlendsHeadingIntoTrackByTheSpeedTheShortWayRound)
{
  // V is the share of the turn from H to T and is held within 0 to 1: 3 acts as 1 and -2 as 0.
  // From 10 to 350 the short way is -20, so a quarter of it gives 5. From 350 to 10 half the way
  // reaches 360, which comes out as 0. An exact half turn goes clockwise: 0 to 180 gives 90.
  const struct {
    float H, T, V, want;
  } cases[] = {
      {10, 30, 0.5f, 20},   {10, 30, 3, 30},    {10, 30, 0, 10},     {10, 30, -2, 10},
      {350, 10, 0.5f, 0},   {10, 350, 0.5f, 0}, {350, 10, 1, 10},    {10, 350, 0.25f, 5},
      {0, 180, 0.5f, 90},   {90, 400, 1, 40},   {200, 170, 0.5f, 185},
  };
  for (const auto& c : cases) {
    const float h = HSI_track_mag(c.H, c.T, c.V);
    EXPECT_NEAR(h, c.want, 1e-3f) << "H " << c.H << " T " << c.T << " V " << c.V;
    EXPECT_GE(h, 0.0f);
    // The upper end is excluded, so a result of 360 has to come back as 0.
    EXPECT_LT(h, 360.0f);
  }
}

}  // namespace
