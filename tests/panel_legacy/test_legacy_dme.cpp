// The legacy DME heads through the panel pass: readout texts, where each
// face puts them by mode, the tuning knob and the mode and source buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "legacy_radio_fixture.h"
#include "ol_dme.h"

namespace {

class LegacyDme : public LegacyRadios {
protected:
  void SetUp() override
  {
    LegacyRadios::SetUp();
    nav.DME_mode = 1, nav.DME_01 = 0, nav.Nfreq[5] = 11330;
    for (int w = 0; w < 6; ++w) nav.has_dme[w] = 1, nav.dme_dist_nm[w] = nav.dme_speed[w] = nav.dme_time[w] = 0.0f;
  }
  // Centres of the legend cells drawn, relative to the origin.
  static std::vector<std::vector<float>> legends()
  {
    std::vector<std::vector<float>> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::cell))
      if (d.state != 0) out.push_back({static_cast<float>(d.state), d.x + d.w / 2 - OX, d.y + d.h / 2 - OY});
    return out;
  }
};

TEST_F(LegacyDme, ReadoutTexts)
{
  struct text_case {
    float dist, speed, time;
    int freq, has;
    const char *frq, *dis, *spd, *tim;
  };
  const text_case cases[] = {
      {12.5f, 8.0f, 150.0f, 10805, 1, "108.05", "012.5", "008", "150"},
      {12.39f, 95.9f, 7.7f, 11330, 1, "113.30", "012.3", "095", "007"},
      {1200.0f, 0, 0, 11700, 1, "117.00", "999.9", "000", "000"},
      {-3.0f, 0, 0, 11700, 1, "117.00", "000.0", "000", "000"},
      {0.19f, 0, 0, 11700, 1, "117.00", "000.1", "000", "000"},
      {12.5f, 8.0f, 150.0f, 10805, 0, "108.05", "-----", "---", "---"},
  };
  for (const text_case& c : cases) {
    nav.dme_dist_nm[1] = c.dist, nav.dme_speed[1] = c.speed, nav.dme_time[1] = c.time;
    nav.Nfreq[5] = c.freq, nav.has_dme[1] = c.has;
    OLD_dme_readout r;
    OLD_dme_texts(1, &r);
    EXPECT_STREQ(r.frq, c.frq);
    EXPECT_STREQ(r.dis, c.dis) << c.dist;
    EXPECT_STREQ(r.spd, c.spd);
    EXPECT_STREQ(r.tim, c.tim);
  }
}

TEST_F(LegacyDme, FacesPlaceTheirFieldsByMode)
{
  // 237 with 12.39 nm, 95.9 kt, 7.7 min on NAV 1.
  nav.dme_dist_nm[0] = 12.39f, nav.dme_speed[0] = 95.9f, nav.dme_time[0] = 7.7f;
  frame({237});
  EXPECT_EQ(text(), "0123" "095" "007");
  const auto g = drawn(OLD_draw_kind::glyph);
  ASSERT_EQ(g.size(), 11u);
  EXPECT_FLOAT_EQ(g[0].x, OX - 76);
  EXPECT_FLOAT_EQ(g[5].x, OX - 30);
  EXPECT_FLOAT_EQ(g[8].x, OX + 0);
  EXPECT_FLOAT_EQ(g[0].y, OY - 1 - 2);
  EXPECT_EQ(legends(), (std::vector<std::vector<float>>{{2, -38, 2}, {3, -4, 2}, {4, 26, 2}}));

  // Half size: the text and legend positions scale.
  size = 0.5f;
  frame({237});
  EXPECT_FLOAT_EQ(drawn(OLD_draw_kind::glyph)[0].x, OX - 38);
  EXPECT_FLOAT_EQ(legends()[0][1], -19.0f);
  EXPECT_FLOAT_EQ(legends()[0][2], 1.0f);
  size = 1.0f;

  // No DME on the DME receiver: 235 in mode 1 shows its frequency and dashes,
  // 236 in mode 2 dashes over dashes.
  nav.has_dme[5] = 0, nav.Nfreq[5] = 10805;
  frame({235});
  EXPECT_EQ(text(), "10805-----");
  nav.DME_mode = 2;
  frame({236});
  EXPECT_EQ(text(), "------");
  EXPECT_EQ(legends().size(), 2u);
  // Mode 0: 235 and 236 show nothing; 235's lamp sits at (18, -1).
  nav.DME_mode = 0;
  frame({235, 236});
  EXPECT_TRUE(drawn(OLD_draw_kind::glyph).empty());
  const auto cells = drawn(OLD_draw_kind::cell);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_FLOAT_EQ(cells[0].x + cells[0].w / 2, OX + 18);

  // 454: modes 0 and 2 alike, mode 1 the frequency where the speed was;
  // mode 1 reads the DME receiver, the others their source.
  nav.has_dme[5] = 1;
  nav.dme_dist_nm[5] = 55.0f, nav.dme_dist_nm[0] = 12.0f, nav.dme_dist_nm[1] = 21.0f, nav.DME_01 = 1;
  std::string shown[3];
  for (int m = 0; m < 3; ++m) {
    nav.DME_mode = m;
    frame({454});
    shown[m] = text();
  }
  EXPECT_EQ(shown[0], "0210" "000" "000");
  EXPECT_EQ(shown[2], shown[0]);
  EXPECT_EQ(shown[1], "10805" "0550" "000");
}

TEST_F(LegacyDme, KnobAndButtons)
{
  // The inner knob wraps the hundredths within the MHz; the ring the MHz.
  nav.Nfreq[5] = 11797;
  click({235}, 65, -7);
  EXPECT_EQ(nav.Nfreq[5], 11700);
  click({235}, 61, -9);
  EXPECT_EQ(nav.Nfreq[5], 11797);
  click({235}, 75, -8);
  EXPECT_EQ(nav.Nfreq[5], 10897);

  // 236's button: 0, 1, 2 become 1, 2, 1. 238's toggles the source.
  for (int before : {0, 1, 2}) {
    nav.DME_mode = before;
    click({236}, 24, 20);
    EXPECT_EQ(nav.DME_mode, before == 1 ? 2 : 1) << before;
  }
  nav.DME_01 = 0;
  click({238}, 22, -20);
  EXPECT_EQ(nav.DME_01, 1);
  click({238}, 22, -20);
  EXPECT_EQ(nav.DME_01, 0);

  // Two heads change together, and the lamp shows the click in its frame.
  click({454, 235}, 42, 4);
  EXPECT_EQ(nav.DME_mode, 2);
  const auto cells = drawn(OLD_draw_kind::cell);
  ASSERT_GE(cells.size(), 2u);
  EXPECT_FLOAT_EQ(cells[0].x + cells[0].w / 2, OX + 42);
  click({454}, 42, -6);
  EXPECT_EQ(nav.DME_01, 1);

  // No power: blank and dead.
  stg.avionics = 0, nav.DME_01 = 0;
  click({237}, 66, -1);
  EXPECT_EQ(nav.DME_01, 0);
  EXPECT_TRUE(OLD_rec.calls.empty());
}

// A plug-in or data input may write any number into the source: each face
// then reads NAV 1 or NAV 2 as the newer panel's hardware output does, and
// its lamp stays on the face.
TEST_F(LegacyDme, SourceOutsideItsTwoReceiversIsHeld)
{
  nav.dme_dist_nm[0] = 12.0f, nav.dme_dist_nm[1] = 21.0f;
  struct source_case {
    int source;
    const char* shown;
  };
  const source_case cases[] = {{400000000, "0210"}, {-400000000, "0120"}, {2, "0210"}, {-1, "0120"}};
  for (const source_case& c : cases) {
    for (int face : {237, 238, 454}) {
      nav.DME_01 = c.source, nav.DME_mode = 0;
      frame({face});
      EXPECT_EQ(text().substr(0, 4), c.shown) << face << " " << c.source;
      for (const OLD_draw& d : drawn(OLD_draw_kind::cell)) EXPECT_LT(std::abs(d.x - OX), 100.0f) << face;
    }
  }
}

}  // namespace
