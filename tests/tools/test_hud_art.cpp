// The head-up display's artwork as the display cuts it: the frame counts of
// each element's layers, the combiner's single green, the boresight's solid
// core at the centre of its frame, the ladder's rungs open round the
// boresight but the horizon, and the tinted plate. The primary display's
// attitude, tapes and speed trend likewise: single cells where the elements
// draw one, the number strips in the rows their read-outs use. The heading
// tape and roses, on the panel and on the combiner: the strip's 430 degrees,
// the markers, card, symbols and read-out in the frames the displays cut,
// every drawn cell inside its sheet and apart from its neighbours.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "art_image.h"
#include "cg_hud_art.h"
#include "cg_instruments.h"

namespace {

bool ink(const art_image_struct& img, int s, int t) { return ART_px(img, s, t)[3] > 24; }

class HudArt : public testing::Test {
protected:
  static void TearDownTestSuite()
  {
    cairo_debug_reset_static_data();
    FcFini();
  }
};

TEST_F(HudArt, LayersCarryTheFramesTheDisplayCuts)
{
  struct row {
    int code, layer;  // 1..4
    cg_frames_kind kind;
    int frames, rows;
  };
  const row kRows[] = {
      {553, 1, CG_FR_COVER, 1, 1},    {554, 1, CG_FR_SYMBOLS, 25, 1}, {554, 2, CG_FR_SYMBOLS, 9, 1},
      {554, 3, CG_FR_WINDOW, 1, 1},   {554, 4, CG_FR_NUMBERS, 1, 2},  {555, 1, CG_FR_DRUM, 3, 1},
      {555, 3, CG_FR_WINDOW, 1, 1},   {555, 4, CG_FR_NUMBERS, 1, 3},  {556, 1, CG_FR_DRUM, 4, 1},
      {556, 4, CG_FR_NUMBERS, 1, 5},  {559, 1, CG_FR_SYMBOLS, 1, 1},  {559, 2, CG_FR_SYMBOLS, 1, 1},
      {561, 1, CG_FR_SYMBOLS, 4, 1},  {563, 4, CG_FR_NUMBERS, 1, 5},  {564, 1, CG_FR_SYMBOLS, 2, 1},
      {564, 4, CG_FR_NUMBERS, 1, 4},  {567, 4, CG_FR_NUMBERS, 1, 2},  {572, 1, CG_FR_SYMBOLS, 5, 1},
      {569, 1, CG_FR_LAMP, 1, 1},     {571, 1, CG_FR_LAMP, 1, 1},
  };
  for (const row& r : kRows) {
    const cg_ins_art a = CG_ins_art(r.code);
    const cg_ins_layer& l = a.layer[r.layer - 1];
    EXPECT_EQ(l.kind, r.kind) << r.code << " layer " << r.layer;
    EXPECT_EQ(l.frames, r.frames) << r.code << " layer " << r.layer;
    EXPECT_EQ(l.rows, r.rows) << r.code << " layer " << r.layer;
    const art_image_struct img = CG_ins_layer_image(a, r.layer);
    EXPECT_EQ(img.w, l.fw * l.frames) << r.code;
    EXPECT_EQ(img.h, l.fh) << r.code;
  }
  // The tapes' half window is their window layer's width: a power of two,
  // so the loader's texture keeps it.
  for (int c : {555, 556}) {
    const int w = CG_ins_art(c).layer[2].fw;
    EXPECT_EQ(w & (w - 1), 0) << c;
  }
}

TEST_F(HudArt, SymbolsAreTheCombinersGreenAndThePlateIsFaint)
{
  for (int c = 554; c <= 572; ++c) {
    const cg_ins_art a = CG_ins_art(c);
    for (int l = 1; l <= CG_INS_LAYERS; ++l) {
      const art_image_struct img = CG_ins_layer_image(a, l);
      int inked = 0, off = 0;
      for (int t = 0; t < img.h; ++t)
        for (int s = 0; s < img.w; ++s) {
          if (!ink(img, s, t)) continue;
          const uint8_t* p = ART_px(img, s, t);
          inked++;
          // Every inked texel a shade of the one green (the faintest round off).
          if (p[1] < 64) continue;
          const double r = p[0] / static_cast<double>(p[1]), b = p[2] / static_cast<double>(p[1]);
          off += std::fabs(r - CG_HUD_R) > 0.03 || std::fabs(b - CG_HUD_B) > 0.03;
        }
      // The heading displays' clip frame (557, 558) is drawn clear.
      if (img.w > 0 && !((c == 557 || c == 558) && l == 3)) {
        EXPECT_GT(inked, 0) << c << " layer " << l;
      }
      EXPECT_EQ(off, 0) << c << " layer " << l;
    }
  }
  const art_image_struct plate = CG_ins_layer_image(CG_ins_art(553), 1);
  const uint8_t* mid = ART_px(plate, plate.w / 2, plate.h / 2);
  EXPECT_GT(mid[3], 0);
  EXPECT_LT(mid[3], 64) << "the glass lets the view through";
  EXPECT_GT(mid[1], mid[0]);
  EXPECT_GT(ART_px(plate, 1, plate.h / 2)[3], mid[3]) << "its rim stands out";
}

TEST_F(HudArt, BoresightCoreAndTheLadderAroundIt)
{
  const cg_ins_art a = CG_ins_art(554);
  const art_image_struct sym = CG_ins_layer_image(a, 2);
  // The boresight (frame 0): solid combiner green over its middle texels.
  const int c = CG_HUD_SYMBOL / 2;
  for (int s = c - 2; s <= c + 1; ++s)
    for (int t = c - 2; t <= c + 1; ++t) {
      const uint8_t* p = ART_px(sym, s, t);
      EXPECT_EQ(p[3], 255);
      EXPECT_EQ(p[1], 255);
      EXPECT_NEAR(p[0], std::lround(CG_HUD_R * 255), 1);
      EXPECT_NEAR(p[2], std::lround(CG_HUD_B * 255), 1);
    }
  // Every symbol frame holds ink.
  for (int f = 0; f < CG_HUD_SYMBOLS; ++f) {
    bool any = false;
    for (int s = f * CG_HUD_SYMBOL; s < (f + 1) * CG_HUD_SYMBOL && !any; ++s)
      for (int t = 0; t < sym.h && !any; ++t) any = ink(sym, s, t);
    EXPECT_TRUE(any) << "symbol frame " << f;
  }
  // The rungs lie down their frames (the display turns them level): the
  // horizon (rung 12) runs the whole height, every other rung leaves the
  // boresight's rows open.
  const art_image_struct rungs = CG_ins_layer_image(a, 1);
  const int fw = a.layer[0].fw;
  for (int i = 0; i < 25; ++i) {
    const int x = i * fw + fw / 2;
    if (i == 12) {
      for (int t = 0; t < rungs.h; ++t) EXPECT_TRUE(ink(rungs, x, t)) << "horizon row " << t;
    } else {
      EXPECT_FALSE(ink(rungs, x, rungs.h / 2)) << "rung " << i;
      EXPECT_TRUE(ink(rungs, x, rungs.h / 2 + 40)) << "rung " << i;
      EXPECT_TRUE(ink(rungs, x, rungs.h / 2 - 40)) << "rung " << i;
    }
  }
}

TEST_F(HudArt, HorizonSpecFileHoldsTheRollPointersPivot)
{
  for (const cg_spec_file& f : cg_spec_files) {
    if (f.code != 554) continue;
    const auto lines = CG_spec_lines(f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][0], 0.0);
    EXPECT_EQ(lines[0][1], CG_HUD_ROLL_PIVOT_Y);
    return;
  }
  FAIL() << "no spec file for the head-up horizon";
}

class EfisArt : public HudArt {};

TEST_F(EfisArt, AttitudeTapesVerticalSpeedAndTrendCarryTheFramesTheElementsCut)
{
  struct row {
    int code, layer;
    cg_frames_kind kind;
    int frames, rows;
  };
  const row kRows[] = {
      {166, 1, CG_FR_HORIZON, 1, 1}, {166, 2, CG_FR_SYMBOLS, 7, 1}, {166, 3, CG_FR_SYMBOLS, 1, 1},
      {166, 4, CG_FR_COVER, 1, 1},   {484, 2, CG_FR_SYMBOLS, 7, 1}, {170, 1, CG_FR_DRUM, 3, 1},
      {170, 2, CG_FR_COVER, 5, 1},   {170, 3, CG_FR_WINDOW, 1, 1},  {170, 4, CG_FR_NUMBERS, 1, 4},
      {171, 1, CG_FR_DRUM, 4, 1},    {171, 2, CG_FR_COVER, 6, 1},   {171, 4, CG_FR_NUMBERS, 1, 6},
      {445, 1, CG_FR_SYMBOLS, 4, 1}, {172, 1, CG_FR_SYMBOLS, 1, 1}, {172, 2, CG_FR_NEEDLE, 2, 1},
      {172, 3, CG_FR_COVER, 1, 1},
  };
  for (const row& r : kRows) {
    const cg_ins_art a = CG_ins_art(r.code);
    const cg_ins_layer& l = a.layer[r.layer - 1];
    EXPECT_EQ(l.kind, r.kind) << r.code << " layer " << r.layer;
    EXPECT_EQ(l.frames, r.frames) << r.code << " layer " << r.layer;
    EXPECT_EQ(l.rows, r.rows) << r.code << " layer " << r.layer;
    EXPECT_EQ(CG_ins_layer_image(a, r.layer).w, l.fw * l.frames) << r.code << " layer " << r.layer;
  }
  for (int c : {170, 171}) {
    const int w = CG_ins_art(c).layer[2].fw;
    EXPECT_EQ(w & (w - 1), 0) << c << ": the window's width is the tape's half height";
  }
}

TEST_F(EfisArt, MaskWindowTrendBarAndReadoutBox)
{
  // The attitude mask: clear where the card shows, dark at its corners.
  const art_image_struct mask = CG_ins_layer_image(CG_ins_art(166), 4);
  EXPECT_EQ(ART_px(mask, mask.w / 2, mask.h / 2)[3], 0);
  EXPECT_EQ(ART_px(mask, 2, 2)[3], 255);
  // The trend's bar: the display stretches frame 1's middle rows across it.
  const cg_ins_art trend = CG_ins_art(445);
  const art_image_struct t = CG_ins_layer_image(trend, 1);
  const int fw = trend.layer[0].fw;
  for (int s = fw; s < 2 * fw; ++s) EXPECT_EQ(ART_px(t, s, t.h / 2)[3], 255) << "bar column " << s;
  // The speed read-out box (frame 0, under the drums) is opaque over the
  // drums' run: three drums of 20 centred 9 left of the element's centre.
  const cg_ins_art speed = CG_ins_art(170);
  const art_image_struct box = CG_ins_layer_image(speed, 2);
  const int cx = speed.layer[1].fw / 2;
  for (int s = cx - 9 - 30; s < cx - 9 + 30; ++s) EXPECT_EQ(ART_px(box, s, box.h / 2)[3], 255) << s;
  // The altitude's four drums (20 wide, centred 6 right of the centre) count
  // tens of feet; the box carries the units' "0" right of them, bright on
  // its dark ground, and is wide enough to hold it.
  const cg_ins_art alt = CG_ins_art(171);
  const art_image_struct abox = CG_ins_layer_image(alt, 2);
  const int ax = alt.layer[1].fw / 2, units0 = ax + 6 + 40, units1 = units0 + 14;
  ASSERT_LE(units1, alt.layer[1].fw);
  int bright = 0;
  for (int s = units0; s < units1; ++s)
    for (int t = 0; t < abox.h; ++t) bright += ART_px(abox, s, t)[0] > 200;
  EXPECT_GT(bright, 20) << "the units' zero";
  for (int s = ax + 6 - 40; s < ax + 6 + 40; ++s) EXPECT_EQ(ART_px(abox, s, abox.h / 2)[3], 255) << s;
}

// Ink in columns [s0, s1) of an image.
int ink_in(const art_image_struct& img, int s0, int s1)
{
  int n = 0;
  for (int s = s0; s < s1; ++s)
    for (int t = 0; t < img.h; ++t) n += ink(img, s, t);
  return n;
}

// The display draws a read-out's leading zeros from the strip's blank cell,
// each place from its own row (the image's bottom row first). The Mach box
// shows thousandths: the three rows its places after the point come from
// must hold a zero in that cell, drawn as the zero's own cell (else Mach
// 0.007 reads ".7"), and the two before the point stay blank (".780").
TEST_F(EfisArt, TheMachBoxShowsTheZerosAfterItsPoint)
{
  const cg_ins_art a = CG_ins_art(180);
  const art_image_struct strip = CG_ins_layer_image(a, 4);
  const cg_ins_layer& l = a.layer[3];
  ASSERT_EQ(l.kind, CG_FR_NUMBERS);
  ASSERT_EQ(l.rows, 5);
  const int cw = l.fw / 16, rh = l.fh / l.rows;
  for (int row = 0; row < l.rows; ++row) {
    const int t0 = row * rh;  // the image's rows count up from its bottom, as the display's
    int same = 0, blank_ink = 0, zero_ink = 0;
    for (int s = 0; s < cw; ++s)
      for (int t = t0; t < t0 + rh; ++t) {
        const bool z = ink(strip, s, t), b = ink(strip, 14 * cw + s, t);
        same += z == b, blank_ink += b, zero_ink += z;
      }
    EXPECT_GT(zero_ink, 0) << "row " << row;
    if (row < 3) EXPECT_EQ(same, cw * rh) << "row " << row << " after the point";
    else EXPECT_EQ(blank_ink, 0) << "row " << row << " before the point";
  }
}

TEST_F(EfisArt, HeadingTapeAndRosesCarryTheFramesTheirDisplaysCut)
{
  struct row {
    int code, layer;
    cg_frames_kind kind;
    int frames, rows;
  };
  // The tape: a strip, three markers (track, bug, course) over it and the
  // window plate; the roses: a card, nine symbols, a cover or window and a
  // three-row strip for the heading's three places.
  const row kRows[] = {
      {167, 1, CG_FR_HEADING, 1, 1}, {167, 2, CG_FR_SYMBOLS, 3, 1}, {167, 3, CG_FR_WINDOW, 1, 1},
      {168, 1, CG_FR_CARD, 1, 1},    {168, 2, CG_FR_SYMBOLS, 9, 1}, {168, 3, CG_FR_WINDOW, 1, 1},
      {168, 4, CG_FR_NUMBERS, 1, 3}, {169, 1, CG_FR_CARD, 1, 1},    {169, 2, CG_FR_SYMBOLS, 9, 1},
      {169, 3, CG_FR_COVER, 1, 1},   {169, 4, CG_FR_NUMBERS, 1, 3}, {557, 2, CG_FR_SYMBOLS, 9, 1},
      {557, 4, CG_FR_NUMBERS, 1, 3}, {558, 1, CG_FR_HEADING, 1, 1}, {558, 2, CG_FR_SYMBOLS, 3, 1},
  };
  for (const row& r : kRows) {
    const cg_ins_art a = CG_ins_art(r.code);
    const cg_ins_layer& l = a.layer[r.layer - 1];
    EXPECT_EQ(l.kind, r.kind) << r.code << " layer " << r.layer;
    EXPECT_EQ(l.frames, r.frames) << r.code << " layer " << r.layer;
    EXPECT_EQ(l.rows, r.rows) << r.code << " layer " << r.layer;
    const art_image_struct img = CG_ins_layer_image(a, r.layer);
    EXPECT_EQ(img.w, l.fw * l.frames) << r.code << " layer " << r.layer;
    EXPECT_EQ(img.h, l.fh) << r.code << " layer " << r.layer;
  }
  // The strip: two pixels a degree over the 430 the display reads across it.
  EXPECT_EQ(CG_ins_art(167).layer[0].fw, 2 * 430);
  // The combiner's displays cut the panel's frames.
  for (int l = 0; l < CG_INS_LAYERS; ++l) {
    for (auto [hud, panel] : {std::pair{557, 168}, std::pair{558, 167}}) {
      const cg_ins_layer &h = CG_ins_art(hud).layer[l], &p = CG_ins_art(panel).layer[l];
      EXPECT_EQ(h.kind, p.kind) << hud << " layer " << l + 1;
      EXPECT_EQ(h.frames * h.fw, p.frames * p.fw) << hud << " layer " << l + 1;
      EXPECT_EQ(h.fh, p.fh) << hud << " layer " << l + 1;
    }
  }
}

TEST_F(EfisArt, HeadingCellsHoldTheirSymbolsInsideTheirOwnFrames)
{
  // Every symbol frame holds ink, and none strays into the frame's outer
  // column on either side: a cell reaching its neighbour would show a
  // sliver of the next symbol when the display cuts it.
  for (int c : {167, 168, 169, 557, 558}) {
    const cg_ins_art a = CG_ins_art(c);
    const cg_ins_layer& l = a.layer[1];
    const art_image_struct img = CG_ins_layer_image(a, 2);
    for (int f = 0; f < l.frames; ++f) {
      EXPECT_GT(ink_in(img, f * l.fw, (f + 1) * l.fw), 0) << c << " frame " << f;
      EXPECT_EQ(ink_in(img, f * l.fw, f * l.fw + 1), 0) << c << " frame " << f << " left edge";
      EXPECT_EQ(ink_in(img, (f + 1) * l.fw - 1, (f + 1) * l.fw), 0) << c << " frame " << f << " right edge";
    }
  }
  // The card: clear at its centre (the symbols and the aircraft show
  // through), ticks at the top of its ring, nothing in its corners.
  const art_image_struct card = CG_ins_layer_image(CG_ins_art(169), 1);
  EXPECT_EQ(ART_px(card, card.w / 2, card.h / 2)[3], 0);
  EXPECT_GT(ink_in(card, card.w / 2 - 1, card.w / 2 + 1), 0);
  EXPECT_EQ(ART_px(card, 1, 1)[3], 0);
  // The full rose's cover lets the card through between the lubber and the
  // aircraft; the semicircle's window is an opaque plate under the card.
  const art_image_struct cover = CG_ins_layer_image(CG_ins_art(169), 3);
  EXPECT_EQ(ART_px(cover, cover.w / 2 + 40, cover.h / 2)[3], 0);
  EXPECT_GT(ART_px(cover, cover.w / 2, cover.h / 2)[3], 0) << "the aircraft at the rose centre";
  const art_image_struct plate = CG_ins_layer_image(CG_ins_art(168), 3);
  EXPECT_GT(ART_px(plate, plate.w / 4, plate.h / 2)[3], 200);
  // The semicircle's aircraft stands at the rose centre its instrument file puts
  // a quarter of the card below the slot's centre (rows count up from the
  // bottom).
  EXPECT_GT(ART_px(plate, plate.w / 2, plate.h / 2 - 40)[1], 200);
  // The tape's strip: the north label in the lower half at the strip's
  // column for 0 and 360 degrees alike, the wrap the display's 35 degrees of margin relies on.
  const art_image_struct strip = CG_ins_layer_image(CG_ins_art(167), 1);
  auto label_ink = [&](int deg) {
    const int x = (deg + 35) * 2;
    int n = 0;
    for (int s = x - 6; s < x + 6; ++s)
      for (int t = 0; t < strip.h / 2; ++t) n += ART_px(strip, s, t)[0] > 128;
    return n;
  };
  EXPECT_GT(label_ink(0), 0);
  EXPECT_EQ(label_ink(0), label_ink(360));
  EXPECT_EQ(label_ink(15), 0) << "no label between the thirties";
}

TEST_F(EfisArt, DeviationScalesDotTheRangeTheirPointersMove)
{
  // The localizer scale (173) runs across, the glide slope's (174) down:
  // the display moves the pointer 15 pixels a dot and stops it at half the
  // scale's length, so the scale holds both dots a side inside that reach,
  // and the centre mark between.
  for (int c : {173, 174}) {
    const bool across = c == 173;
    const cg_ins_art a = CG_ins_art(c);
    ASSERT_EQ(a.layer[0].kind, CG_FR_SYMBOLS) << c;
    ASSERT_EQ(a.layer[1].kind, CG_FR_NEEDLE) << c;
    EXPECT_EQ(a.layer[2].kind, CG_FR_NONE) << c;
    const art_image_struct scale = CG_ins_layer_image(a, 1);
    const int half = (across ? scale.w : scale.h) / 2;
    EXPECT_GE(half, 2 * 15 + 3) << c << ": the second dot inside the pointer's reach";
    for (int d = -2; d <= 2; ++d) {
      const int s = across ? scale.w / 2 + d * 15 : scale.w / 2, t = across ? scale.h / 2 : scale.h / 2 + d * 15;
      // A ring's edge (or the centre mark) lit 3 pixels out from the dot's centre.
      const int ds = across && d != 0 ? 3 : 0, dt = !across && d != 0 ? 3 : 0;
      EXPECT_GT(ART_px(scale, s + ds, t + dt)[0], 128) << c << " dot " << d;
    }
    // The pointer: a diamond lying along the scale's short side, solid at
    // its centre, clear at its corners.
    const art_image_struct ptr = CG_ins_layer_image(a, 2);
    EXPECT_EQ(ART_px(ptr, ptr.w / 2, ptr.h / 2)[3], 255) << c;
    EXPECT_EQ(ART_px(ptr, 0, 0)[3], 0) << c;
    EXPECT_EQ(across ? ptr.h > ptr.w : ptr.w > ptr.h, true) << c;
  }
}

// The box elements: each read-out's glyph cells (from the strip's glyph
// width and row height, placed as the display places them: a cell from 6
// units below the read-out's y) inside the box and clear of the other
// read-outs; the strips in the rows the read-outs use; the frames the
// display picks, each with ink of its own.
TEST_F(EfisArt, BoxElementsHoldTheirReadOutsInsideAndApart)
{
  struct place {
    float x, y;
    int cells;  // glyphs, a minus or point included
  };
  struct row {
    int code, frames, rows;
    bool text;
    std::vector<place> places;
  };
  const row kRows[] = {
      {175, 1, 9, false, {{-16, 15, 4}, {13, 15, 4}, {-25, 6, 3}, {1, 6, 2}}},
      {176, 3, 3, true, {{0, -7, 4}, {-6, -15, 6}}},
      {177, 3, 3, true, {{0, -7, 4}, {-6, -15, 6}}},
      {178, 2, 3, true, {{-4, 2, 4}, {-4, -6, 2}, {6, -6, 2}, {-15, -14, 6}}},
      {179, 1, 3, false, {{-1, 0, 3}}},
      {180, 1, 5, false, {{-17, 1, 6}}},
      {181, 1, 5, false, {{-20, 0, 6}}},
      {182, 1, 4, false, {{-4, 0, 4}}},
      {451, 2, 3, false, {{-6, -3, 3}}},
      {452, 2, 3, false, {{-6, -3, 3}}},
      {586, 2, 4, false, {{-16, 0, 4}}},
      {587, 1, 9, false, {{0, 4, 4}, {0, -4, 4}}},
      {588, 1, 9, false, {{-24, 6, 3}, {0, 6, 2}}},
      {590, 1, 5, false, {{-20, 0, 6}}},
      {591, 1, 5, false, {{-20, 0, 6}}},
      {596, 1, 3, false, {{-5, 0, 3}}},
  };
  for (const row& r : kRows) {
    const cg_ins_art a = CG_ins_art(r.code);
    const cg_ins_layer& box = a.layer[0];
    const cg_ins_layer& strip = a.layer[3];
    ASSERT_EQ(box.kind, CG_FR_SYMBOLS) << r.code;
    EXPECT_EQ(box.frames, r.frames) << r.code;
    ASSERT_EQ(strip.kind, r.text ? CG_FR_FONT : CG_FR_NUMBERS) << r.code;
    EXPECT_EQ(strip.rows, r.rows) << r.code;
    const float gw = static_cast<float>(strip.fw) / (r.text ? CG_FONT_COLUMNS : CG_NUM_COLUMNS);
    const float gh = static_cast<float>(strip.fh) / strip.rows;
    struct rect {
      float x1, y1, x2, y2;
    };
    std::vector<rect> cells;
    for (const place& p : r.places) {
      // Numbers stand 6 units below their y; text stands on it.
      const float y1 = r.text ? p.y : p.y - 6.0f;
      cells.push_back({p.x, y1, p.x + gw * p.cells, y1 + gh});
    }
    for (size_t i = 0; i < cells.size(); ++i) {
      const rect& c = cells[i];
      EXPECT_GE(c.x1, -box.fw / 2.0f) << r.code << " read-out " << i;
      EXPECT_LE(c.x2, box.fw / 2.0f) << r.code << " read-out " << i;
      EXPECT_GE(c.y1, -box.fh / 2.0f) << r.code << " read-out " << i;
      EXPECT_LE(c.y2, box.fh / 2.0f) << r.code << " read-out " << i;
      for (size_t j = 0; j < i; ++j) {
        const rect& o = cells[j];
        const bool apart = c.x2 <= o.x1 || o.x2 <= c.x1 || c.y2 <= o.y1 || o.y2 <= c.y1;
        EXPECT_TRUE(apart) << r.code << " read-outs " << j << " and " << i << " overlap";
      }
    }
    const art_image_struct img = CG_ins_layer_image(a, 1);
    ASSERT_EQ(img.w, box.fw * box.frames) << r.code;
    for (int f = 0; f < box.frames; ++f) {
      int lit = 0;
      for (int t = 0; t < img.h; ++t)
        for (int s = f * box.fw; s < (f + 1) * box.fw; ++s) lit += ART_px(img, s, t)[3] > 200;
      EXPECT_GT(lit, box.fw * box.fh / 2) << r.code << " frame " << f << ": the box is drawn";
    }
  }
  // Frames the display tells apart differ: the station styles, the baro's
  // units, the course box lit over its unlit frame.
  for (int c : {176, 586, 451}) {
    const cg_ins_art a = CG_ins_art(c);
    const art_image_struct img = CG_ins_layer_image(a, 1);
    const int fw = a.layer[0].fw;
    long diff = 0;
    for (int t = 0; t < img.h; ++t)
      for (int s = 0; s < fw; ++s)
        for (int k = 0; k < 3; ++k) diff += std::abs(ART_px(img, s, t)[k] - ART_px(img, s + fw, t)[k]);
    EXPECT_GT(diff, 255 * 20) << c << ": frames 0 and 1 alike";
  }
}

// The gear's frames in three colours, the flap bar solid through its middle
// row (the display stretches it), the wind arrow pointing up its frame.
TEST_F(EfisArt, GearFlapsAndWindSymbols)
{
  const cg_ins_art gear = CG_ins_art(184);
  ASSERT_EQ(gear.layer[0].frames, 3);
  const art_image_struct g = CG_ins_layer_image(gear, 1);
  const int fw = gear.layer[0].fw;
  // The frame's outline at its left edge, in the frame's colour.
  const uint8_t* down = ART_px(g, 2, g.h / 2);
  const uint8_t* moving = ART_px(g, fw + 2, g.h / 2);
  const uint8_t* up = ART_px(g, 2 * fw + 2, g.h / 2);
  EXPECT_GT(down[1], 2 * down[0]) << "down is green";
  EXPECT_GT(moving[0], 2 * moving[2]) << "in transit is amber";
  EXPECT_GT(up[2], 200) << "up is white";

  const cg_ins_art flap = CG_ins_art(183);
  ASSERT_EQ(flap.layer[1].frames, 3);
  const art_image_struct b = CG_ins_layer_image(flap, 2);
  const int mw = flap.layer[1].fw;
  EXPECT_EQ(ART_px(b, mw / 6, b.h / 2)[3], 255) << "the bar's stretched row, a third of its frame across";
  EXPECT_EQ(ART_px(b, mw + mw / 2, b.h / 2)[3], 255) << "moving marker";
  EXPECT_EQ(ART_px(b, 2 * mw + mw / 2, b.h / 2)[3], 255) << "settled marker";

  for (int c : {175, 588}) {
    const cg_ins_art a = CG_ins_art(c);
    ASSERT_EQ(a.layer[1].frames, 1) << c;
    const art_image_struct w = CG_ins_layer_image(a, 2);
    EXPECT_GT(ART_px(w, w.w / 2, 2)[3], 128) << c << ": the head at the top";
    EXPECT_EQ(ART_px(w, 0, w.h - 1)[3], 0) << c << ": the tail narrow";
  }
}

}  // namespace
