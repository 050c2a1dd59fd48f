// Instrument faces against the click boxes their handlers test: a powered
// slot with the hot-spot display on, whose outlines are read back from the
// newer and the legacy panel's recorders as boxes in instrument pixels.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "ol_kit.h"
#include "p_inline.h"
#include "p_record.h"

namespace face_test {

constexpr float WX = 400.0f, WY = 300.0f, SIZE = 2.0f;
constexpr int HOTSPOT_COLOUR = 52;

// A click box in instrument pixels from the slot's centre, y up.
struct box {
  float x1, y1, x2, y2;
  bool holds(float x, float y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

class FaceBoxes : public ::testing::Test {
protected:
  void SetUp() override
  {
    kept_stg_ = stg, kept_flt_ = flt[0], kept_nav_ = nav, kept_msc_ = msc;
    stg.avionics = 1, stg.battery = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    flt[0].fail_stat[44] = 0;
    nav = nav_struct{};
    msc.show_hotspots = 1;
    mnw.mx = mnw.my = -1000.0f;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.menu_up = -1, mnw.puff1 = 0;
    mnw.win_x = WX, mnw.win_y = WY;
    ins_index = 0, ins_size = SIZE;
    PANEL_frame_step = 1;
  }
  void TearDown() override
  {
    PANEL_rec_stop();
    stg = kept_stg_, flt[0] = kept_flt_, nav = kept_nav_, msc = kept_msc_;
    ins_size = 1.0f;
  }
  static void TearDownTestSuite()
  {
    cairo_debug_reset_static_data();
    FcFini();
  }
  static box local(float x, float y, float w, float h)
  {
    const float x1 = (x - WX) / SIZE, y1 = (y - WY) / SIZE;
    return {x1, y1, x1 + w / SIZE, y1 + h / SIZE};
  }
  // The boxes the newer panel's handler outlines in one drawing of type code.
  template <class Draw>
  static std::vector<box> newer_boxes(int code, Draw draw)
  {
    ins_type = code;
    PANEL_rec_start(0);
    draw();
    std::vector<box> out;
    for (const PANEL_draw& d : PANEL_rec.calls)
      if (d.kind == PANEL_draw_kind::rect && d.colour == HOTSPOT_COLOUR) out.push_back(local(d.x, d.y, d.w, d.h));
    PANEL_rec_stop();
    return out;
  }
  // The same of the legacy panel's handler.
  template <class Draw>
  static std::vector<box> legacy_boxes(int code, Draw draw)
  {
    ins_type = code;
    OLD_rec_start(0);
    draw();
    std::vector<box> out;
    for (const OLD_draw& d : OLD_rec.calls)
      if (d.kind == OLD_draw_kind::frame) out.push_back(local(d.x, d.y, d.w, d.h));
    PANEL_rec_stop();
    return out;
  }

private:
  stg_struct kept_stg_{};
  flt_struct kept_flt_{};
  nav_struct kept_nav_{};
  msc_struct kept_msc_{};
};

}  // namespace face_test
