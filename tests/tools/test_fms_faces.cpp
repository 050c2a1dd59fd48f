// The flight-management computers' faces against the click boxes their
// handlers test, on both sizes and for both panels' handlers: the boxes the
// hot-spot display outlines are read back from the recorders, and every one
// carries a key cap with a lit legend; the face's key list is the handler's,
// and no legend pixel stands outside the boxes.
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

class FmsFaces : public FaceBoxes {
protected:
  static std::vector<box> newer_boxes(int code)
  {
    return FaceBoxes::newer_boxes(code, [] { update_FMS(); });
  }
  static std::vector<box> legacy_boxes(int code)
  {
    return FaceBoxes::legacy_boxes(code, [] { OLD_update_FMS(); });
  }
};

void face_matches_boxes(int code, const std::vector<box>& boxes)
{
  const std::vector<cg_fms_key> keys = CG_fms_keys(code);
  ASSERT_EQ(boxes.size(), 6u + 10u + 1u + 40u) << "the handler's keys";
  ASSERT_EQ(keys.size(), boxes.size()) << "the face's keys";
  for (const cg_fms_key& k : keys) {
    const bool found = std::any_of(boxes.begin(), boxes.end(), [&](const box& b) {
      return std::fabs(b.x1 - (k.x - k.half_w)) < 0.01f && std::fabs(b.x2 - (k.x + k.half_w)) < 0.01f &&
             std::fabs(b.y1 - (k.y - k.half_h)) < 0.01f && std::fabs(b.y2 - (k.y + k.half_h)) < 0.01f;
    });
    EXPECT_TRUE(found) << "the face's key \"" << k.legend << "\" at " << k.x << "," << k.y << " is no click box";
  }

  const art_image_struct face = CG_ins_background(CG_ins_art(code));
  ASSERT_GT(face.w, 0);
  // Pixel (s, t) covers instrument x from s - w/2 and y from t - h/2 (rows
  // from the bottom).
  const auto lit = [&](int s, int t) {
    const uint8_t* p = ART_px(face, s, t);
    return p[0] > 160 && p[1] > 160 && p[2] > 160;
  };
  std::vector<int> legend_px(boxes.size(), 0);
  int stray = 0;
  for (int t = 0; t < face.h; ++t)
    for (int s = 0; s < face.w; ++s) {
      if (!lit(s, t)) continue;
      const float x = s + 0.5f - face.w / 2.0f, y = t + 0.5f - face.h / 2.0f;
      bool in_box = false;
      for (size_t b = 0; b < boxes.size(); ++b)
        if (x >= boxes[b].x1 && x <= boxes[b].x2 && y >= boxes[b].y1 && y <= boxes[b].y2) ++legend_px[b], in_box = true;
      stray += !in_box;
    }
  EXPECT_EQ(stray, 0) << "legend pixels outside every click box";
  for (size_t b = 0; b < boxes.size(); ++b) {
    const box& k = boxes[b];
    EXPECT_GE(legend_px[b], 3) << "no legend in the box at " << k.x1 << "," << k.y1;
    // The cap fills the box but for half a pixel round it: the pixel inside
    // its lower left corner is the key's grey, not the face's black.
    const int s = static_cast<int>(std::floor(k.x1 + 1 + face.w / 2.0f));
    const int t = static_cast<int>(std::floor(k.y1 + 1 + face.h / 2.0f));
    const uint8_t* p = ART_px(face, s, t);
    EXPECT_TRUE(p[0] > 60 && p[0] < 120 && p[3] == 255)
        << "no cap in the box at " << k.x1 << "," << k.y1 << ": " << static_cast<int>(p[0]);
  }
}

}  // namespace

TEST_F(FmsFaces, EveryClickBoxOfBothHandlersCarriesALegendedKey)
{
  for (int code : {374, 390}) {
    SCOPED_TRACE(code);
    {
      SCOPED_TRACE("newer panel");
      face_matches_boxes(code, newer_boxes(code));
    }
    {
      SCOPED_TRACE("legacy panel");
      face_matches_boxes(code, legacy_boxes(code));
    }
  }
}
