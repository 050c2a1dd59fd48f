// The GPS receivers' faces against the click boxes their handlers test, on
// all three faces and for both panels' handlers: the boxes the hot-spot
// display outlines are read back from the recorders; the face's key list is
// the newer handler's; every box carries a cap and a legend of its own, and
// every legend pixel stands where exactly one box answers the click. The lit
// kind lamp, laid over a kind button, leaves its legend readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "art_image.h"
#include "cg_instruments.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"

#include "face_boxes.h"

namespace {

using namespace face_test;
constexpr int GPS_CODES[3] = {232, 233, 234};

class GpsFaces : public FaceBoxes {
protected:
  void SetUp() override
  {
    FaceBoxes::SetUp();
    nav.power[4] = 1;
  }
  static std::vector<box> newer_boxes(int code)
  {
    return FaceBoxes::newer_boxes(code, [] { update_GPS(0); });
  }
  static std::vector<box> legacy_boxes(int code)
  {
    return FaceBoxes::legacy_boxes(code, [] { OLD_update_GPS(0); });
  }
};

bool white(const uint8_t* p) { return p[0] > 160 && p[1] > 160 && p[2] > 160 && p[3] > 200; }
bool cap_grey(const uint8_t* p) { return p[0] > 60 && p[0] < 120 && p[3] == 255; }

// Instrument point of pixel (s, t)'s centre; rows count from the bottom.
float at_x(const art_image_struct& im, int s) { return s + 0.5f - im.w / 2.0f; }
float at_y(const art_image_struct& im, int t) { return t + 0.5f - im.h / 2.0f; }

void face_serves_boxes(int code, const std::vector<box>& boxes)
{
  ASSERT_EQ(boxes.size(), 8u) << "four kind buttons, the selector's two squares, two mode buttons";
  const art_image_struct face = CG_ins_background(CG_ins_art(code));
  ASSERT_GT(face.w, 0);
  std::vector<int> own_legend(boxes.size(), 0), cap(boxes.size(), 0), area(boxes.size(), 0);
  int stray = 0, shared = 0;
  for (int t = 0; t < face.h; ++t)
    for (int s = 0; s < face.w; ++s) {
      const uint8_t* p = ART_px(face, s, t);
      const float x = at_x(face, s), y = at_y(face, t);
      int in = 0, last = -1;
      for (size_t b = 0; b < boxes.size(); ++b)
        if (boxes[b].holds(x, y)) ++in, last = static_cast<int>(b), ++area[b], cap[b] += cap_grey(p) || white(p);
      if (!white(p)) continue;
      if (in == 0) ++stray;
      if (in > 1) ++shared;
      if (in == 1) ++own_legend[last];
    }
  EXPECT_EQ(stray, 0) << "legend pixels outside every click box";
  EXPECT_EQ(shared, 0) << "legend pixels where two boxes overlap: a click there does both";
  for (size_t b = 0; b < boxes.size(); ++b) {
    const box& k = boxes[b];
    EXPECT_GE(own_legend[b], 6) << "no legend where only the box at " << k.x1 << "," << k.y1 << " answers";
    EXPECT_GT(cap[b] * 2, area[b]) << "no cap over the box at " << k.x1 << "," << k.y1;
  }
}

}  // namespace

TEST_F(GpsFaces, EveryClickBoxOfBothHandlersCarriesALegendedCap)
{
  for (int code : GPS_CODES) {
    SCOPED_TRACE(code);
    const std::vector<box> newer = newer_boxes(code);
    const std::vector<cg_fms_key> keys = CG_gps_keys(code);
    ASSERT_EQ(keys.size(), newer.size());
    for (size_t k = 0; k < keys.size(); ++k) {
      const cg_fms_key& f = keys[k];
      const box& b = newer[k];
      EXPECT_TRUE(std::fabs(b.x1 - (f.x - f.half_w)) < 0.01f && std::fabs(b.x2 - (f.x + f.half_w)) < 0.01f &&
                  std::fabs(b.y1 - (f.y - f.half_h)) < 0.01f && std::fabs(b.y2 - (f.y + f.half_h)) < 0.01f)
          << "the face's key \"" << f.legend << "\" at " << f.x << "," << f.y << " is not the handler's box";
    }
    {
      SCOPED_TRACE("newer panel");
      face_serves_boxes(code, newer);
    }
    {
      SCOPED_TRACE("legacy panel");
      face_serves_boxes(code, legacy_boxes(code));
    }
  }
}

// The lamp is drawn centred on each kind button of the GA and BC faces;
// lit, it tints the cap and the legend under it but hides neither: the
// legend pixels of the airport button stay the brightest there.
TEST_F(GpsFaces, TheLitKindLampLeavesTheLegendReadable)
{
  for (int code : {232, 233}) {
    SCOPED_TRACE(code);
    const cg_ins_art art = CG_ins_art(code);
    const art_image_struct face = CG_ins_background(art);
    const art_image_struct lamps = CG_ins_layer_image(art, 1);
    ASSERT_EQ(art.layer[0].frames, 2);
    const int fw = art.layer[0].fw, fh = art.layer[0].fh;
    const cg_fms_key apt = CG_gps_keys(code)[0];
    int legend = 0, legend_through = 0, unlit_covering = 0;
    for (int v = 0; v < fh; ++v)
      for (int u = 0; u < fw; ++u) {
        const int s = static_cast<int>(std::lround(apt.x + face.w / 2.0f - fw / 2.0f)) + u;
        const int t = static_cast<int>(std::lround(apt.y + face.h / 2.0f - fh / 2.0f)) + v;
        const uint8_t* under = ART_px(face, s, t);
        unlit_covering += ART_px(lamps, u, v)[3] > 0;
        if (!white(under)) continue;
        ++legend;
        const uint8_t* glow = ART_px(lamps, fw + u, v);
        // Source over: the legend's white through the glow.
        const float a = glow[3] / 255.0f;
        float lum = 0;
        for (int c = 0; c < 3; ++c) lum += (1 - a) * under[c] + a * glow[c];
        legend_through += lum / 3 > 150 && a < 0.6f && a > 0.1f;
      }
    EXPECT_GE(legend, 6) << "the legend lies under the lamp";
    EXPECT_EQ(legend_through, legend) << "the lit lamp hides or fails to tint the legend";
    EXPECT_EQ(unlit_covering, 0) << "the unlit lamp covers the cap";
  }
}
