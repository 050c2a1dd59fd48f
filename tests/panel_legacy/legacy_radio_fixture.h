// The legacy radio stack's handlers run for real through the panel pass,
// clicked with a scripted mouse at instrument points of slots that all sit
// at one origin and scale.
#pragma once
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "legacy_fixture.h"
#include "ol_gps.h"
#include "ol_radios.h"
#include "ol_timer.h"
#include "ol_xpndr.h"

constexpr float OX = 100.0f, OY = 200.0f;  // every slot's origin

class LegacyRadios : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    for (OLD_handler h : {OLD_H_AUDIOPANEL, OLD_H_NAVCOMADF, OLD_H_GPS, OLD_H_DME, OLD_H_XPNDR, OLD_H_TIMER})
      use_real(h);
    flt[0].fail_stat[44] = 0;
    stg.battery = 1, stg.avionics = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    OLD_radios = {};
    OLD_xpndr = {};
    OLD_timer_mode = 0;
    OLD_gps_scroll_mode = 0;
    size = 1.0f;
  }
  // One frame of the given slots, all at the same origin and scale.
  void frame(std::initializer_list<int> codes)
  {
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_x[i] = OX, veh[0].ins_y[i] = OY, veh[0].ins_size[i] = size;
    run(codes);
  }
  // A frame with a click at instrument point (x, y), then the mouse away.
  void click(std::initializer_list<int> codes, float x, float y)
  {
    mnw.mx = OX + x * size, mnw.my = OY + y * size;
    mnw.mouse_clicked = 1;
    frame(codes);
    mouse_away();
  }
  float size;
};

// A cell of the general layout: blank, digits, the letters (capital and
// small in turn), then the signs.
inline char general_char(int cell)
{
  static const std::string cells =
      " 0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz!@#$%^&*()-_+=[]|\\':;<.>,?/`";
  return cell >= 0 && cell < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(cell)] : '?';
}

// The digits and marks the kit drew, in drawing order, read back from the
// radio charsets' cells; decimal points are left out (the kit draws a point
// before the digit it follows).
inline std::string text()
{
  std::string s;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::glyph)) {
    if (d.state == OLD_CS_R || d.state == OLD_CS_O) {
      s += general_char(d.id);
      continue;
    }
    if (d.id >= 0 && d.id <= 9) s += static_cast<char>('0' + d.id);
    else if (d.id == 10) s += d.state == OLD_CS_S ? ":" : "";
    else if (d.id == 11) s += '_';
    else if (d.id == 14) s += ':';
    else if (d.id == 12) s += '-';
    else s += '?';
  }
  return s;
}

inline std::vector<int> lamps()
{
  std::vector<int> out;
  for (const OLD_draw& d : LegacyTest::drawn(OLD_draw_kind::cell)) out.push_back(d.state);
  return out;
}

