// The legacy orbiter primary display through the panel pass: each tape is
// the see-through tape of its quantity on its background with its caption,
// unit and readout; the Mach readout; the borrowed pictures go with the
// avionics while the tapes stay.
#include <gtest/gtest.h>

#include <string>

#include "orbiter_fixture.h"

namespace {

struct Block {
  const char* caption;
  float ox, oy;
  int background, colour;
  float step;
  int modnum;
  float ppu;
  int dir;
  float cap_x, cap_y, num_x, num_y;
  int dec;
  const char* unit;
  float unit_x, unit_y;
};
const Block BLOCKS[5] = {
    {"ALPH", -100, 70, 61, 43, 1.0f, 5, 10, 2, -12, 70, -9, 56, 1, "deg", -9, -65},
    {"KIAS", -70, 70, 61, 43, 5.0f, 10, 2, 1, -12, 70, -9, 56, 0, "kt", -6, -65},
    {"VERT", 70, 70, 61, 43, 1.0f, 5, 10, 2, -12, 70, -6, 56, 0, "ft/s", -12, -65},
    {"ALT", 100, 70, 61, 43, 1.0f, 5, 10, 1, -9, 70, -12, 56, 0, "ft", -6, -65},
    {"DEC", -100, -75, 49, 66, 0.5f, 1, 20, 2, 14, 6, 14, -3, 1, "f/s", 14, -12},
};

class LegacyOrbPrim : public LegacyOrbiter {
protected:
  void SetUp() override
  {
    LegacyOrbiter::SetUp();
    stg.battery = 1, stg.avionics = 1;
    for (float& b : flt[0].ENGN_bat_volt) b = 0.0f;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    for (char& s : flt[0].fail_stat) s = 0;
    flt_struct& f = flt[0];
    f.alpha = 0.0f, f.V_msc = 100.0f, f.v_ind_kts = 0.0f, f.vvi_ind_fpm = 0.0f, f.h_ind_ft = 0.0f;
    f.g_axil = 0.0f, f.Mach = 0.0f;
  }
  // Block k's tape, texts and readout at value v, as the display must draw them.
  static void expect_block(int k, float v)
  {
    const Block& b = BLOCKS[k];
    SCOPED_TRACE(b.caption);
    const auto tape = capture([&] {
      mnw.win_x = b.ox, mnw.win_y = b.oy;
      OLD_plot_clear_tape(b.colour, 65, -11, 10, 0, 50, -999, v, b.step, b.modnum, b.ppu, b.dir, 0, OLD_CS_N);
    });
    EXPECT_TRUE(holds(tape)) << v;
    EXPECT_TRUE(text(43, b.ox + b.cap_x, b.oy + b.cap_y, b.caption));
    EXPECT_TRUE(text(43, b.ox + b.unit_x, b.oy + b.unit_y, b.unit));
    EXPECT_TRUE(number(43, b.ox + b.num_x, b.oy + b.num_y, v, 3, b.dec, 1)) << v;
    int backs = 0;
    for (const OLD_draw& d : drawn(OLD_draw_kind::fill))
      backs += d.colour == b.background && d.x == b.ox - 12 && d.y == b.oy - 50 && d.w == 24 && d.h == 100;
    EXPECT_EQ(backs, 1);
  }
  static int picture_calls()
  {
    int n = 0;
    for (const OLD_draw& d : OLD_rec.calls)
      n += d.kind != OLD_draw_kind::glyph && d.kind != OLD_draw_kind::fill && d.kind != OLD_draw_kind::scissor &&
           !(d.kind == OLD_draw_kind::line && d.colour == 65);
    return n;
  }
};

TEST_F(LegacyOrbPrim, EachTapeShowsItsQuantity)
{
  flt_struct& f = flt[0];
  struct Case {
    const char* what;
    float alpha, v_msc, kias, vvi, alt, g_axil;
    float shown[5];
  } cases[] = {
      {"at rest", 12, 0.0f, 0, 0, 0, 0, {0, 0, 0, 0, 0}},
      {"creeping", 12, 0.5f, 0, 0, 0, 0, {6, 0, 0, 0, 0}},
      // The flight model's axial load is positive toward the tail: slowing
      // reads a positive deceleration, thrust a negative one.
      {"slowing", 12, 80, 212, -600, 83000, 0.9f, {12, 212, -10, 83, 0.9f * 9.8f * 3.2808f}},
      {"backwards, below, under thrust", 5, 80, -20, 300, -2000, -0.5f, {5, -20, 5, -2, -0.5f * 9.8f * 3.2808f}},
      {"high", -3, 2000, 250, 0, 123456, 0, {-3, 250, 0, 123.456f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.alpha = c.alpha, f.V_msc = c.v_msc, f.v_ind_kts = c.kias, f.vvi_ind_fpm = c.vvi, f.h_ind_ft = c.alt;
    f.g_axil = c.g_axil;
    frame({ORB_PRIM});
    for (int k = 0; k < 4; ++k) expect_block(k, c.shown[k]);
    expect_block(4, c.g_axil * con.g * con.mtrstoft);
    EXPECT_NEAR(c.g_axil * con.g * con.mtrstoft, c.shown[4], 0.05f);
  }
  EXPECT_TRUE(text(43, 106, 126, "k"));  // the altitude in thousands
}

TEST_F(LegacyOrbPrim, MachReadout)
{
  for (float m : {0.8f, 25.0f}) {
    flt[0].Mach = m;
    frame({ORB_PRIM});
    EXPECT_TRUE(number(43, -82, -20, m, 4, 2, 0)) << m;
    EXPECT_TRUE(text(43, -82, -29, "MACH"));
  }
}

TEST_F(LegacyOrbPrim, PicturesGoWithTheAvionicsWhileTheTapesStay)
{
  frame({ORB_PRIM});
  EXPECT_GT(picture_calls(), 0);
  struct Case {
    const char* what;
    int avionics;
    bool failed;
  } cases[] = {{"avionics off", 0, false}, {"display failed", 1, true}};
  for (const Case& c : cases) {
    stg.avionics = c.avionics;
    flt[0].fail_stat[7] = c.failed ? FLT_FAIL_FAILED : 0;
    frame({ORB_PRIM});
    EXPECT_EQ(picture_calls(), 0) << c.what;
    int pointers = 0;
    for (const OLD_draw& d : drawn(OLD_draw_kind::line)) pointers += d.colour == 65;
    EXPECT_EQ(pointers, 5);
    for (int k = 0; k < 5; ++k) expect_block(k, 0.0f);
    EXPECT_TRUE(number(43, -82, -20, 0.0f, 4, 2, 0)) << c.what;
  }
}

}  // namespace
