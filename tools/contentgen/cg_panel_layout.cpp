// The instrument panels of the default aircraft: which instruments each type
// carries and where they stand in the panel's 768-high design space (x from
// the left, y up from the bottom, at the slot's centre), and the default
// panel pictures of the cockpit types they stand on.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "HL_TYPES.h"
#include "cg.h"
#include "cg_aircraft_table.h"
#include "cg_instruments.h"
#include "cg_panel.h"
#include "MAP_geometry.h"

namespace {

// The head-up display's read-outs beside its tapes (each drawn with its
// legend some 44 pixels left of its origin and its figures up to 38 right),
// out from the display's centre clear of the speed tape's labels (to 140
// left) and the altitude tape's (to 200 right); the semicircle further left,
// above them.
constexpr float kHudReadoutLeft = 185, kHudReadoutRight = 250, kHudSemicircle = 245;

// Places slots left to right or top to bottom, each from its footprint.
class placer {
public:
  placer(const cg_aircraft_struct& a, veh_struct& v) : a_(a), v_(v) {}
  // A row with the items' tops at y_top, from x0 to the right, gap apart.
  float row(float x0, float y_top, std::initializer_list<int> codes, float size, float gap = 6)
  {
    float x = x0, lowest = y_top;
    for (int c : codes) {
      float w, h;
      CG_ins_extent(c, &w, &h);
      put(c, x + w * size / 2, y_top - h * size / 2 - rise(c) * size, size);
      x += w * size + gap;
      lowest = std::min(lowest, y_top - h * size);
    }
    return x - gap;  // right edge
  }
  // A column centred on x_ctr from y_top down; returns the bottom edge.
  float col(float x_ctr, float y_top, std::initializer_list<int> codes, float size, float gap = 6)
  {
    float y = y_top;
    for (int c : codes) {
      float w, h;
      CG_ins_extent(c, &w, &h);
      put(c, x_ctr, y - h * size / 2 - rise(c) * size, size);
      y -= h * size + gap;
    }
    return y + gap;
  }
  // Takes every slot of a code off the layout, the later slots moving down.
  void drop(int code)
  {
    int kept = 0;
    for (int i = 0; i < n_; i++) {
      if (v_.ins_type[i] == code) continue;
      v_.ins_type[kept] = v_.ins_type[i], v_.ins_x[kept] = v_.ins_x[i], v_.ins_y[kept] = v_.ins_y[i];
      v_.ins_size[kept] = v_.ins_size[i];
      kept++;
    }
    for (int i = kept; i < n_; i++) v_.ins_type[i] = -1, v_.ins_size[i] = 1.0f, v_.ins_x[i] = v_.ins_y[i] = 0;
    n_ = kept;
  }
  // Gives every slot of a code another code in its place.
  void retype(int from, int to)
  {
    for (int i = 0; i < n_; i++)
      if (v_.ins_type[i] == from) v_.ins_type[i] = to;
  }
  void put(int code, float x, float y, float size)
  {
    if (n_ >= ACF_INS_SLOTS) return;
    v_.ins_type[n_] = code;
    v_.ins_x[n_] = std::round(x);
    v_.ins_y[n_] = std::round(y);
    v_.ins_size[n_] = size;
    n_++;
  }

private:
  float rise(int code) const { return CG_slot_rise(a_, code); }
  const cg_aircraft_struct& a_;
  veh_struct& v_;
  int n_ = 0;
};

void light_single(placer& p, bool turboprop)
{
  // The six flight instruments, the engine gauges to their right.
  p.row(16, 418, {74, 90, 94}, 0.78f);
  // The heading instrument is a slaved HSI: the heading hold flies the
  // electric heading reference, which does not drift over a long approach
  // as the vacuum gyro does.
  // The turboprop's is the glass one with the bearing pointers' read-outs.
  p.row(16, 288, {101, turboprop ? 583 : 112, 122}, 0.78f);
  if (turboprop) {
    p.row(410, 418, {298, 300}, 0.72f);
    p.row(410, 334, {295, 607}, 0.72f);
    p.row(410, 250, {294, 349}, 0.72f);
  } else {
    p.row(410, 418, {294, 607}, 0.72f);
    p.row(410, 334, {349, 338}, 0.72f);
    // The marker lamps at full size, where each is 10 pixels across.
    p.put(213, p.row(410, 250, {340}, 0.72f) + 6 + 20, 250 - 15, 1.0f);
  }
  // The radio stack, the GPS and the autopilot on the right. The piston
  // single's transponder is the small keypad head, the turboprop's the head
  // with four digit boxes.
  // The GPS stands as large as the radio heads, where its lines read at
  // about ten pixels; the stack beside it moves right to make room.
  p.col(905, 440, {211, 223, 225, 227, turboprop ? 239 : 475}, 0.7f, 5);
  p.row(584, 440, {232}, 0.7f);
  p.row(584, 350, {245, 251, 254, 263}, 0.75f, 4);
  // The heading selector knob (the keys turn the bug too) and the altitude
  // read-out. Altitude hold takes the height the aircraft has when the mode
  // goes on only while the panel has no altitude selector: with one it flies
  // to the selector's dial, which every flight starts at 0 ft and no key
  // turns, so a hold engaged by its key would dive.
  p.row(584, 300, {283, 288}, 0.75f, 8);
  // Switches along the bottom, the engine levers, flaps and trim.
  p.row(12, 150, {29, 30, 1, 387, 388, 436, 456}, 0.8f, 4);
  p.row(12, 82, {34, 3}, 0.75f, 6);
  if (turboprop) p.row(420, 158, {47, 49, 55}, 0.75f, 10);
  // The turboprop's engine strip under the switches: propeller speed,
  // torque, turbine temperature, gas-generator speed and fuel flow on tapes,
  // and the fuel flow's digits.
  // The piston single's strip holds the stall warning light, the outside
  // air thermometer and the hour meter.
  if (turboprop) p.row(150, 86, {573, 579, 581, 575, 580, 320}, 0.55f, 8);
  else p.row(150, 80, {339, 351, 354}, 0.7f, 10);
  // The turboprop's integrated displays add the synthetic terrain view
  // ahead. Its primary flight display writes its speed, altitude and
  // bearing blocks in 10-pixel cells, so it stands at 0.7 (cells 7 pixels
  // high), 294 by 238 pixels: more than the board ahead has left. It and the
  // map page beside it stand on the board's lower part, in front of the
  // pilot, where a look down brings them up the screen; the map options'
  // strip under the map page (its radar key paints the weather on the page).
  if (turboprop) {
    p.put(191, 680, 215, 0.5f);
    const float mfd_x = p.row(110, -8, {611}, 0.7f) + 16;
    const float mfd_foot = p.col(mfd_x + 120, -8, {612}, 1.0f);
    p.col(mfd_x + 120, mfd_foot - 8, {192}, 0.8f);
  } else {
    p.row(420, 158, {47, 51, 53}, 0.75f, 10);
  }
  p.row(585, 158, {62, 66, 67}, 0.75f, 10);
  p.put(106, 512, 456, 0.7f);  // the compass on the glare shield
  p.put(0, 700, 20, 1.0f);
}

void twin(placer& p)
{
  // Flight instruments on the left, the engine gauges in pairs (left and
  // right engine) beside them, RMI, fuel, GPS and autopilot in the middle,
  // the radio stack on the right.
  p.row(12, 430, {74, 90, 94}, 0.76f);
  p.row(12, 302, {101, 110, 122}, 0.76f);
  p.row(400, 430, {296, 296}, 0.62f, 4);
  p.row(400, 358, {294, 294}, 0.62f, 4);
  p.row(400, 286, {608, 608}, 0.62f, 4);
  p.row(400, 214, {607, 607}, 0.62f, 4);
  p.row(546, 430, {154, 349}, 0.7f, 8);
  p.row(546, 310, {232}, 0.6f);
  p.row(546, 232, {245, 251, 254, 263}, 0.72f, 3);
  p.col(880, 450, {211, 223, 225, 227, 239}, 0.68f, 4);
  p.row(12, 160, {29, 30, 31, 31, 1, 387, 388, 436}, 0.72f, 3);
  p.row(12, 98, {34, 34, 3}, 0.7f, 4);
  p.row(230, 98, {20, 22}, 0.72f, 6);
  p.row(400, 140, {47, 47, 49, 49, 51, 51}, 0.6f, 6);
  p.row(652, 150, {62, 66, 67}, 0.65f, 8);
  // Under the radio stack the propeller synchroscope, the VOR head of the
  // first receiver and the lightning detector; the engine speed and manifold
  // pressure of both engines on tapes beside the gear light.
  p.row(792, 150, {605, 131, 332}, 0.5f, 6);
  p.row(348, 96, {574, 577}, 0.5f, 4);
  p.put(106, 512, 466, 0.7f);
  p.put(0, 880, 20, 1.0f);
}

// The older panel's own instruments beside the twin's: the adaptive airspeed
// dial, the fuel-flow dials, the square engine gauges, the ammeter and the
// thermometer; slip ball,
// suction gauge, clock, marker lamps, stall light, hour meter and a lamp for
// each leg of the gear; its small
// moving map with the option strip and range selector, and the annunciator panel with its test
// button and master accept light; the engine-warning display with its page
// buttons.
void legacy_twin_extras(placer& p, int engines)
{
  // The older panel's airspeed dial builds its scale from the aircraft's
  // speeds and reads them on drums too. The engine dials in pairs (left and
  // right engine): manifold pressure, rpm and fuel flow, smaller
  // so the three pairs stand over the map; the square exhaust-gas, oil
  // pressure and oil temperature gauges of each engine and the ammeter in a
  // row over the flight instruments.
  p.retype(74, 81);
  // Its loop draws neither the synchroscope nor the engine tapes, and its
  // own instruments take their places and those of the VOR head and the
  // lightning detector.
  for (int c : {131, 332}) p.drop(c);
  p.drop(605);
  p.drop(574);
  p.drop(577);
  p.drop(294);
  p.drop(296);
  p.row(400, 434, {296, 296}, 0.54f, 4);
  p.row(400, 372, {294, 294}, 0.54f, 4);
  p.row(400, 310, {299, 299}, 0.54f, 4);
  p.row(12, 467, {324, 324, 326, 326, 327, 327, 328}, 0.8f, 4);
  // The outside-air thermometer under the fuel gauge.
  p.put(351, 692, 342, 0.6f);
  // The older panel's radio stack: its digits keep their size while their
  // spacing shrinks with the slot, so the audio panel and the heads stand at
  // full size, on faces of their own no larger than what they draw, right
  // of the timer and the radar altimeter; the DME (text, whose spacing keeps
  // the glyphs' own) under them at 0.9.
  for (int c : {211, 223, 225, 227, 239, 349}) p.drop(c);
  constexpr float stack_x = 918, stack_gap = 3;
  float y = 466;
  for (int c : {211, 223, 225, 227}) {
    int w = 0, h = 0;
    CG_legacy_radio_size(c, &w, &h);
    p.put(c, stack_x, y - h / 2.0f, 1.0f);
    y -= h + stack_gap;
  }
  p.col(stack_x, y, {454}, 0.9f);
  // The transponder (knobs and boxed digits) on the glare shield beside the
  // compass.
  p.put(239, 612, 451, 0.45f);
  // The fuel gauge shrinks beside the RMI; the timer stands large enough
  // that its read-out clears the dial's numerals.
  p.put(349, 694, 402, 0.5f);
  p.col(768, 440, {345}, 0.75f);
  p.col(768, 346, {334}, 0.6f);
  // The two small dials in the gaps of the lower left: beside the gear
  // lamps and between the starters and the gear handle.
  p.put(340, 367, 128, 0.46f);
  p.put(338, 202, 68, 0.46f);
  // A gear lamp for each leg (nose, left, right) beside the gear handle.
  p.drop(22);
  p.col(315, 98, {22, 22, 22}, 0.38f, 3);
  {
    const float x = p.row(12, 38, {103}, 0.5f, 6) + 6;
    p.put(213, x + 20, 38 - 15, 1.0f);  // the marker lamps at full size
    p.row(x + 46, 38, {339}, 0.5f, 6);
  }
  p.put(354, 372, 60, 0.5f);
  // The older panel draws nothing for the newer square engine gauges: the
  // map takes their place, the option strip under the GPS beside it.
  p.drop(607);
  p.drop(608);
  // The strip comes first, so a click on it shows on the map in its frame.
  p.put(192, 613, 176, 1.0f);
  p.put(371, 461, 195, 0.5f);
  // The map's range selector right of the GPS, above the annunciators.
  p.put(28, 752, 234, 0.5f);
  // The annunciator panel: the master lights, the test button and the single
  // lights right of the strip, the per-engine lights (once for each engine,
  // the engines side by side) in the lower right corner.
  const float gap = 1.0f;
  auto block = [&](const std::vector<int>& codes, float x0, float y_top, int cols, float size) {
    float w, h;
    CG_ins_extent(355, &w, &h);
    w *= size, h *= size;
    for (size_t i = 0; i < codes.size(); i++) {
      const int col = static_cast<int>(i % cols), row = static_cast<int>(i / cols);
      p.put(codes[i], x0 + col * (w + gap) + w / 2, y_top - row * (h + gap) - h / 2, size);
    }
  };
  block({355, 376, 368, 357, 358, 359}, 680, 203, 2, 0.38f);
  std::vector<int> engine_lights;
  for (int c = 360; c <= 366; c++)
    for (int e = 0; e < std::clamp(engines, 1, 2); e++) engine_lights.push_back(c);
  block(engine_lights, 964, 156, 2, 0.3f);
  // The engine-warning display under the radio stack, its page buttons
  // (engines, fuel, flight controls, hydraulics, failures) in a column at its
  // right edge. The buttons come first, so a page chosen by a click shows in
  // that frame. The tail number moves to the foot of the board right of the
  // flap lever.
  p.col(946, 156, {206, 207, 208, 209, 210}, 0.5f, 2);
  p.put(194, 858, 82, 0.8f);
  p.drop(0);
  p.put(0, 743, 25, 1.0f);
}

// The guided weapons' test twin: the armament selector under the autopilot
// keys, the bomb's TV with its steering pad and the camera in the corner
// under the radio stack.
void weapon_extras(placer& p)
{
  for (int c : {605, 131, 332}) p.drop(c);  // their places hold the bomb's TV and the camera
  p.put(422, 705, 180, 0.5f);
  p.put(435, 838, 96, 0.6f);
  p.put(589, 940, 96, 0.6f);
}

void helicopter(placer& p)
{
  p.row(12, 418, {74, 90, 94}, 0.78f);
  p.row(12, 288, {103, 109, 122}, 0.78f);
  p.row(400, 418, {322, 298}, 0.72f);
  p.row(400, 334, {300, 607}, 0.72f);
  p.row(400, 250, {348, 340}, 0.72f);
  p.col(880, 440, {223, 227, 239}, 0.7f, 5);
  p.row(12, 150, {29, 30, 31, 1, 388}, 0.8f, 4);
  p.row(12, 82, {36}, 0.8f);
  p.row(600, 300, {60, 47}, 0.75f, 16);
  // Under the levers the digital barometric setting, the chronometer and
  // the DME read-out.
  p.row(610, 130, {141, 342, 546}, 0.7f, 10);
  p.put(106, 512, 456, 0.7f);
  p.put(0, 880, 20, 1.0f);
}

// The gyroplane's low board: the flight instruments on the left, the rotor
// and engine dial with the engine gauges, and the monitor of the rotor and
// engine values on the right; the switches with the rotor's pre-rotator and
// its level, the starter, throttle and gear handle along the bottom.
void gyroplane(placer& p)
{
  p.row(12, 322, {74, 90, 94}, 0.62f, 4);
  p.row(12, 222, {103, 109, 122}, 0.62f, 4);
  p.row(330, 322, {323, 607}, 0.62f, 4);
  p.row(330, 222, {348, 340}, 0.62f, 4);
  p.put(195, 790, 230, 1.0f);
  p.row(12, 110, {29, 30, 31, 1, 15, 16, 20}, 0.7f, 4);
  p.row(12, 50, {36}, 0.7f);
  p.row(560, 322, {47}, 0.7f);
  // The engine's oil pressure and the ammeter on square gauges, and the
  // flight timer, right of the switches.
  p.row(312, 110, {326, 328, 345}, 0.6f, 8);
  p.put(0, 880, 20, 1.0f);
}

void glider(placer& p)
{
  // Airspeed, an electric horizon (a glider turns no vacuum pump, and the
  // autopilot flies what the panel's horizon shows), altimeter, compass and
  // both variometers with the audio switch.
  p.row(120, 300, {74, 448, 337, 94, 397}, 0.8f, 14);
  p.put(533, 690, 150, 0.9f);
  p.put(106, 512, 340, 0.8f);
  p.row(260, 150, {340, 56}, 0.7f, 30);
  // The turn-and-slip needle left of the flight instruments.
  p.put(102, 60, 200, 0.6f);
  p.put(0, 512, 20, 1.0f);
}

// Which heading display the jet's primary display carries: the tape, the
// semicircular rose or the full rose.
enum class jet_heading { tape, semicircle, rose };

void airliner(placer& p, int engines, jet_heading heading, bool tape_engines)
{
  // Glare shield: the autopilot panel between the master lamps, with the
  // heading selector knob and its read-out. Speed, altitude and vertical
  // speed show on read-outs without selectors: the autothrottle and the
  // vertical modes take the values the aircraft has when they go on only
  // while the panel has no selector for them; with one they fly to its dial,
  // which every flight starts at zero and no key turns. The heading bug is
  // turned by the keys as well as by its knob.
  p.row(6, 478, {138, 355}, 0.75f, 3);
  p.row(150, 478, {286, 283, 287, 288, 289}, 0.75f, 6);
  p.row(500, 478, {441, 245, 251, 254, 257, 266}, 0.7f, 3);
  // The cabin pressure controller's selectors (cabin altitude and rate)
  // beside the autopilot panel; the cabin's altitude, its rate and the
  // combined cabin gauge in a column in the lower right corner, above the
  // bare board beside the tail number.
  p.row(400, 478, {418, 419}, 0.4f, 4);
  p.col(985, 172, {420, 421, 499}, 0.4f, 2);
  p.row(760, 478, {476, 455}, 0.7f, 6);
  // The primary flight display and the map behind their bezels. Its
  // screen holds the attitude between the tapes, the heading display under
  // it, the Mach number and barometer setting in the lower corners and the
  // decision height along the top; the three boxes stand at most of their
  // size, so that their digits read at about 12 pixels.
  {
    float w, h;
    CG_ins_extent(163, &w, &h);
    const float s = 0.84f, cx = 6 + w * s / 2, cy = 436 - h * s / 2;
    p.put(163, cx, cy, s);
    p.put(166, cx, cy + 22, 0.45f);
    p.put(170, cx - 72, cy + 22, 0.45f);
    p.put(445, cx - 40, cy + 22, 0.45f);  // the speed trend along the speed tape's pointer
    p.put(171, cx + 66, cy + 22, 0.45f);
    p.put(172, cx + 105, cy + 22, 0.45f);
    switch (heading) {
      case jet_heading::tape: p.put(167, cx, cy - 55, 0.4f); break;
      case jet_heading::semicircle: p.put(168, cx, cy - 55, 0.4f); break;
      case jet_heading::rose: p.put(169, cx, cy - 49, 0.35f); break;
    }
    p.put(180, cx - 72, cy - 88, 0.85f);
    p.put(586, cx + 66, cy - 88, 0.85f);
    p.put(182, cx, cy + 90, 0.85f);
    p.put(120, 452, 335, 1.1f);  // the glass situation display
  }
  // The engine-warning display with its engine page. The round gauges' page
  // stands at full size, each engine's column a quarter of its screen (16
  // pixels in from the bezel's edges), so that a gauge's ticks clear its
  // neighbour's and its drums and labels read at 7 pixels or more; its top
  // stands just under the glare shield's keys, and the standby instruments
  // and the flap and gear indicators under it stand smaller and lower, clear
  // of the flight-management computer and the levers.
  {
    float w, h;
    CG_ins_extent(193, &w, &h);
    const float s = tape_engines ? 0.9f : 1.0f, top = tape_engines ? 436.0f : 438.0f;
    const float cx = 680 + w * s / 2, cy = top - h * s / 2;
    p.put(193, cx, cy, s);
    const float inset = tape_engines ? 0.0f : 16.0f;
    for (int e = 0; e < std::min(engines, 4); e++) {
      const float x = cx - w * s / 2 + inset + (e + 0.5f) * (w * s - 2 * inset) / std::min(engines, 4);
      if (tape_engines) {
        // The engine page on tapes, each engine's column: pressure ratio,
        // fan speed and exhaust temperature over core speed and fuel flow.
        p.row(x - 27, cy + 62, {578, 575, 582}, 0.35f, 4);
        p.row(x - 17.5f, cy - 8, {576, 580}, 0.35f, 4);
      } else {
        p.put(198, x, cy + 46, 0.55f);
        p.put(205, x, cy - 36, 0.55f);
      }
    }
    // Its page keys in a column at its right edge.
    p.col(cx + w * s / 2 + 18, cy + h * s / 2 - 4, {206, 207, 208, 209, 210}, 0.45f, 4);
    // The standby instruments under it.
    if (tape_engines) p.row(770, cy - h * s / 2 - 10, {527, 523, 525}, 0.6f, 4);
    else p.row(770, cy - h * s / 2 - 3, {527, 523, 525}, 0.5f, 4);
  }
  // The captain's tall map between the situation display and the engine
  // display, the option strip and the map's range, mode and HSI-form
  // selectors under it; the first officer's small map beside the lamps.
  p.put(186, 613, 385, 0.55f);
  p.put(192, 613, 291, 0.7f);
  p.row(560, 276, {28, 488, 415}, 0.5f, 4);
  p.put(371, 515, 50, 0.55f);
  // Radio heads, transponder, radio altimeter, the handles and the lamps.
  // The heads and the transponder stand at 0.8, where their digits read at
  // about 7 pixels.
  p.row(6, 200, {224, 226}, 0.8f, 4);
  p.row(6, 132, {240}, 0.8f);
  p.row(114, 132, {334}, 0.6f);
  p.row(6, 55, {359, 360, 361, 364, 367, 610, 609, 368}, 0.6f, 3);
  p.row(380, 200, {486, 487, 5}, 0.7f, 8);
  // The navigation display's read-outs under the radio heads: speeds and
  // wind, the waypoint with its arrival time, the two station boxes and the
  // two selected courses.
  p.row(224, 132, {175, 178}, 0.7f, 4);
  p.row(224, 94, {176, 177}, 0.7f, 4);
  p.col(362, 94, {451, 452}, 0.7f, 4);
  // The flap position and the gear beside the engine display's standby
  // instruments.
  p.put(183, 703, tape_engines ? 213.0f : 210.0f, 0.65f);
  p.put(184, 747, tape_engines ? 228.0f : 225.0f, 0.65f);
  // The flap and speed-brake handles, then one throttle per engine (the
  // n-th lever of the kind works the n-th engine).
  float x = p.row(560, 172, {63, 56}, 0.62f, 10) + 10;
  for (int e = 0; e < std::clamp(engines, 1, 4); e++) x = p.row(x, 172, {48}, 0.62f) + 4;
  // The flight-management computer right of the engine levers.
  p.put(374, 884, 106, 0.45f);
  p.put(0, 900, 20, 1.0f);
}

void orbiter(placer& p)
{
  // The three displays from the glare shield down to the row below, their
  // screens as tall as the pages they draw.
  p.row(20, 500, {188, 189, 190}, 0.82f, 40);
  p.row(20, 250, {138, 355, 368}, 0.8f, 6);
  p.row(300, 250, {78, 90, 94}, 0.7f, 6);
  p.row(700, 250, {486, 487, 56, 62}, 0.7f, 10);
  // The head-up display's switches and the flight gauges beside it.
  p.row(20, 120, {2, 40, 329, 334, 86}, 0.7f, 10);
  // The heading hold: the flight director's selector (off, director, servos)
  // and the heading button. The approach plan sets the heading it flies.
  p.row(440, 120, {37, 245}, 0.7f, 10);
  // The reaction-control thrusters' translation buttons (forward and aft,
  // left and right, up and down), the water tanks' gauge and the planet
  // globe in the corner under the gear and brake levers.
  p.row(580, 110, {380, 381, 382, 383, 384, 385}, 0.5f, 4);
  p.row(580, 62, {449}, 0.5f);
  p.put(477, 960, 60, 0.45f);
  // The angle of attack beside the levers.
  p.put(378, 975, 200, 0.6f);
  p.put(0, 900, 20, 1.0f);
  // The head-up display over the window: the combiner, then its symbols
  // about its centre (the display draws the plate first whatever the order).
  // The heading tape (558) stands above the roll pointer and the top
  // labels, the semicircle (557) left of the speed tape's read-outs, both
  // above the glare shield; the plate reaches over both.
  // The read-outs beside the tapes stand outside them, clear of the tapes'
  // labels: the ground speed, Mach number and wind left of the speed tape,
  // the vertical speed, barometer setting and minimums right of the altitude
  // tape, the semicircle further left.
  const float x = CG_ORBITER_HUD_X, y = CG_ORBITER_HUD_Y;
  p.put(553, x, y + 17.5f, 1.0f);
  p.put(554, x, y, 1.0f);
  p.put(555, x - 130, y, 1.0f);
  p.put(561, x - 104, y, 1.0f);
  p.put(556, x + 150, y, 1.0f);
  p.put(559, x, y - 86, 1.0f);
  p.put(560, x + 96, y, 1.0f);
  p.put(572, x - 40, y - 66, 1.0f);
  p.put(565, x + 40, y - 66, 1.0f);
  p.put(562, x - kHudReadoutLeft, y - 86, 1.0f);
  p.put(563, x - kHudReadoutLeft, y - 102, 1.0f);
  p.put(566, x + kHudReadoutRight, y - 86, 1.0f);
  p.put(564, x + kHudReadoutRight, y - 102, 1.0f);
  p.put(567, x - kHudReadoutLeft, y + 90, 1.0f);
  p.put(568, x + kHudReadoutRight, y + 90, 1.0f);
  p.put(569, x - 32, y - 108, 0.6f);
  p.put(570, x, y - 108, 0.6f);
  p.put(571, x + 32, y - 108, 0.6f);
  p.put(558, x, y + 138, 0.6f);
  p.put(557, x - kHudSemicircle, y + 30, 0.5f);
}

// The older panel's orbiter: its loop draws no newer gear handle or gear
// light, so the older ones stand in their place.
void legacy_orbiter_extras(placer& p)
{
  p.retype(486, 20);
  p.retype(487, 22);
}

// The fighter with the older panel, on the high board of its cockpit type:
// the flight instruments on the left, the synthetic terrain view in the
// middle with the bomb's TV beside it, the moving maps on the right (the
// tall maps of the three sizes across the top, the small ones under them,
// the supplementary map and the radar display under those, all at the one
// range the option strip and the zoom knob set), the engines, levers and
// switches along the bottom; the head-up display over the window on the
// pilot's line of sight.
void legacy_fighter(placer& p, float hud_y)
{
  p.row(8, 492, {81, 90, 94}, 0.55f, 6);
  p.row(8, 375, {89, 110, 122}, 0.55f, 6);
  p.row(8, 258, {329, 334, 340}, 0.42f, 8);
  // The view's picture, its tapes and the heading card below it, with the
  // page buttons under the card.
  p.put(191, 512, 322, 0.62f);
  // The bomb's TV and its steering spot right of the view, the armament
  // selector under it.
  p.put(435, 660, 440, 0.55f);
  p.put(422, 660, 330, 0.5f);
  p.row(716, 494, {185, 186, 187}, 0.42f, 6);
  p.row(716, 382, {371, 372, 373}, 0.42f, 6);
  p.row(726, 276, {331, 333}, 0.6f, 10);
  // The map options' strip under the maps and the zoom knob beside it.
  p.put(192, 800, 190, 0.8f);
  p.put(28, 920, 190, 0.5f);
  // Both engines' N1, turbine temperature and fuel flow, the fuel gauge.
  p.row(360, 220, {295, 295, 300, 300, 299, 299}, 0.3f, 3);
  p.put(349, 660, 240, 0.4f);
  // Switches: battery, avionics, the generators, the head-up display's
  // power and brightness; the starters; the gear handle with a lamp for each
  // leg; the throttles, speed brake, flaps and pitch trim.
  p.row(8, 160, {29, 30, 31, 31, 2, 40, 355}, 0.6f, 4);
  p.row(8, 90, {36, 36}, 0.6f, 6);
  p.put(20, 170, 70, 0.6f);
  p.col(220, 98, {22, 22, 22}, 0.38f, 3);
  float x = 300;
  for (int e = 0; e < 2; e++) x = p.row(x, 150, {48}, 0.55f) + 4;
  p.row(x + 6, 150, {56, 62, 66, 67}, 0.55f, 8);
  p.put(106, 512, 466, 0.7f);
  p.put(0, 900, 20, 1.0f);
  // The head-up display: its combiner, the attitude and flight-path
  // symbols, the speed and altitude tapes, the heading tape over them and
  // the semicircle left of the speed tape.
  const float x0 = 512.0f, y = hud_y;
  p.put(553, x0, y + 17.5f, 1.0f);
  p.put(554, x0, y, 1.0f);
  p.put(555, x0 - 130, y, 1.0f);
  p.put(561, x0 - 104, y, 1.0f);
  p.put(556, x0 + 150, y, 1.0f);
  p.put(559, x0, y - 86, 1.0f);
  p.put(560, x0 + 96, y, 1.0f);
  p.put(572, x0 - 40, y - 66, 1.0f);
  p.put(565, x0 + 40, y - 66, 1.0f);
  p.put(562, x0 - kHudReadoutLeft, y - 86, 1.0f);
  p.put(566, x0 + kHudReadoutRight, y - 86, 1.0f);
  p.put(567, x0 - kHudReadoutLeft, y + 90, 1.0f);
  p.put(568, x0 + kHudReadoutRight, y + 90, 1.0f);
  p.put(558, x0, y + 138, 0.6f);
  p.put(557, x0 - kHudSemicircle, y + 30, 0.5f);
}

}  // namespace

void CG_ins_extent(int code, float* w, float* h)
{
  const cg_ins_art a = CG_ins_art(code);
  *w = static_cast<float>(a.w), *h = static_cast<float>(a.h);
  if (code == 0) {
    *w = 80, *h = 20;  // six glyphs of the font strip
    return;
  }
  // A map's footprint is its bezel, which stands off the slot (its picture
  // reaches as far the other way, clear).
  if (const float rise = MAP_window_rise(code); rise != 0.0f) *h -= 2.0f * std::fabs(rise);
  if (a.w > 0) return;
  // The semicircular roses draw inside their window plate (layer 3) alone.
  if (code == 168 || code == 557) {
    *w = static_cast<float>(a.layer[2].fw), *h = static_cast<float>(a.layer[2].fh);
    return;
  }
  // Display elements: the largest frame they draw (strips, cards and drum
  // runs slide behind a window and do not count).
  for (const cg_ins_layer& l : a.layer)
    if (l.kind != CG_FR_NONE && l.kind != CG_FR_NUMBERS && l.kind != CG_FR_FONT && l.kind != CG_FR_HORIZON &&
        l.kind != CG_FR_DRUM && l.kind != CG_FR_TAPE && l.kind != CG_FR_HEADING)
      *w = std::max(*w, static_cast<float>(l.fw)), *h = std::max(*h, static_cast<float>(l.fh));
  if (*w <= 0) *w = 40, *h = 20;
}

void CG_tail_extent(const cg_aircraft_struct& a, float* w, float* h, float* shift, float* rise)
{
  if (std::strstr(a.rel_path, "Legacy")) {
    CG_ins_extent(0, w, h);
    *shift = *rise = 0.0f;
    return;
  }
  // The font strip's cell (9 by 14) a letter from (-18, -7), and a margin of
  // two pixels round the letters.
  const float letters = static_cast<float>(a.tailnum ? std::strlen(a.tailnum) : 0);
  *w = 9.0f * letters + 4.0f, *h = 18.0f;
  *shift = -18.0f + 4.5f * letters, *rise = 0.0f;
}

void CG_slot_extent(const cg_aircraft_struct& a, int code, float* w, float* h)
{
  int iw = 0, ih = 0;
  if (std::strstr(a.rel_path, "Legacy") && CG_legacy_radio_size(code, &iw, &ih)) {
    *w = static_cast<float>(iw), *h = static_cast<float>(ih);
    return;
  }
  CG_ins_extent(code, w, h);
}

float CG_slot_rise(const cg_aircraft_struct& a, int code)
{
  return std::strstr(a.rel_path, "Legacy") ? 0.0f : MAP_window_rise(code);
}

bool CG_ins_is_bezel(int code) { return (code >= 157 && code <= 165) || code == 193; }

void CG_panel_layout(const cg_aircraft_struct& a, veh_struct& v)
{
  for (int s = 0; s < ACF_INS_SLOTS; ++s) v.ins_type[s] = -1, v.ins_size[s] = 1.0f, v.ins_x[s] = v.ins_y[s] = 0;
  if (CG_style_panel_layout(a, v)) return;
  placer p(a, v);
  switch (a.kind) {
    case CG_PISTON:
      if (a.engines > 1) twin(p);
      else light_single(p, false);
      if (std::strstr(a.rel_path, "Legacy")) legacy_twin_extras(p, a.engines);
      if (CG_is_weapon_carrier(a)) weapon_extras(p);
      break;
    case CG_TURBOPROP: light_single(p, true); break;
    case CG_HELICOPTER: helicopter(p); break;
    case CG_GLIDER: glider(p); break;
    case CG_GYROPLANE: gyroplane(p); break;
    case CG_ORBITER:
      orbiter(p);
      if (std::strstr(a.rel_path, "Legacy")) legacy_orbiter_extras(p);
      break;
    case CG_JET: {
      if (CG_is_legacy_fighter(a)) {
        legacy_fighter(p, CG_view_centre_y(a));
        break;
      }
      // The wide-body shows a heading tape; the tanker a semicircular rose,
      // the bomber a full rose.
      const jet_heading h = std::strstr(a.rel_path, "KC-10")   ? jet_heading::semicircle
                            : std::strstr(a.rel_path, "B-52") ? jet_heading::rose
                                                               : jet_heading::tape;
      // The tanker's engine page shows its engines on tapes.
      airliner(p, a.engines, h, h == jet_heading::semicircle);
      break;
    }
  }
}

// The board's height in the design space, by cockpit type.
int CG_panel_board_top(int cockpit_type)
{
  static const int kTop[8] = {450, 500, 500, 360, 450, 330, 470, 330};
  return cockpit_type >= 0 && cockpit_type < 8 ? kTop[cockpit_type] : 450;
}

float CG_view_centre_y(const cg_aircraft_struct& a)
{
  // At the forward view's 45 degrees across 768 design pixels, about 13
  // pixels a degree near the centre: 80 pixels are six degrees.
  constexpr float kAboveBoard = 80.0f;
  if (a.kind == CG_ORBITER) return CG_ORBITER_HUD_Y;
  return static_cast<float>(CG_panel_board_top(a.cockpit_type)) + kAboveBoard;
}

art_image_struct CG_panel_picture(int cockpit_type)
{
  // A matte board over the lower part of the 768-high design space (rows
  // 256 up of the 1024-high picture), a glare shield along its top edge, the
  // window above clear.
  static const double kBoard[8][3] = {{0.27, 0.28, 0.30}, {0.24, 0.26, 0.29}, {0.22, 0.24, 0.23}, {0.78, 0.78, 0.76},
                                      {0.2, 0.2, 0.21},   {0.31, 0.31, 0.31}, {0.26, 0.27, 0.29}, {0.3, 0.3, 0.31}};
  const int k = std::clamp(cockpit_type, 0, 7);
  const int top = CG_panel_board_top(k);
  art_image_struct img = ART_image(1024, 1024, 4);
  ART_draw_cairo(img, {0, 256, 1024, 1024}, [&](cairo_t* cr, int w, int h) {
    const double y0 = h - top;  // Cairo's y runs down from the top of the design space
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, kBoard[k][0] * 1.1, kBoard[k][1] * 1.1, kBoard[k][2] * 1.1);
    cairo_pattern_add_color_stop_rgb(g, 1, kBoard[k][0] * 0.8, kBoard[k][1] * 0.8, kBoard[k][2] * 0.8);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, y0, w, h - y0);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The glare shield: a dark padded lip, curved up in the middle.
    cairo_set_source_rgb(cr, 0.07, 0.07, 0.08);
    cairo_move_to(cr, 0, y0 + 14);
    cairo_curve_to(cr, w * 0.3, y0 - 10, w * 0.7, y0 - 10, w, y0 + 14);
    cairo_line_to(cr, w, y0 + 30);
    cairo_curve_to(cr, w * 0.7, y0 + 8, w * 0.3, y0 + 8, 0, y0 + 30);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Faint panel seams.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 1.5);
    for (double x : {w * 0.37, w * 0.54, w * 0.83}) {
      cairo_move_to(cr, x, y0 + 30), cairo_line_to(cr, x, h), cairo_stroke(cr);
    }
  });
  return img;
}

art_image_struct CG_style_panel_picture(const cg_aircraft_struct& a)
{
  // The board's foot carried on down the lower quarter, darkening a little
  // with depth as the board above does, under a dark lip where the lower
  // part meets it; the seams run on.
  art_image_struct img = CG_panel_picture(a.cockpit_type);
  const int rows = static_cast<int>(CG_LOOK_DOWN_ROWS);
  for (int t = 0; t < rows; t++) {
    const double shade = t >= rows - 4 ? 0.45 : 0.8 + 0.2 * t / rows;
    for (int s = 0; s < 1024; s++) {
      const uint8_t* q = ART_px(img, s, rows);
      uint8_t* d = ART_px(img, s, t);
      for (int k = 0; k < 3; k++) d[k] = static_cast<uint8_t>(q[k] * shade);
      d[3] = 255;
    }
  }
  return img;
}

art_image_struct CG_panel_preview(const veh_struct& v, int cockpit_type)
{
  return CG_panel_preview(v, CG_panel_picture(cockpit_type), 0);
}

art_image_struct CG_panel_preview(const veh_struct& v, const art_image_struct& pic, int below)
{
  // The design space as the loader composes it: the picture, the
  // backgrounds blended at their slots, then every layer's first frame.
  art_image_struct out = ART_image(1024, 768 + below, 4);
  for (int t = 0; t < 768 + below; t++)
    for (int s = 0; s < 1024; s++) {
      uint8_t* d = ART_px(out, s, t);
      const uint8_t* q = ART_px(pic, s, 256 - below + t);
      if (q[3]) std::copy_n(q, 4, d);
      else d[0] = 120, d[1] = 165, d[2] = 215, d[3] = 255;  // sky through the window
    }
  auto lay_over = [&](const art_image_struct& img, int frame, int frames, float x, float y, float size) {
    if (img.w <= 0) return;
    const int fw = img.w / std::max(frames, 1);
    const float w = fw * size, h = img.h * size;
    for (int t = 0; t < static_cast<int>(h); t++)
      for (int s = 0; s < static_cast<int>(w); s++) {
        const int X = static_cast<int>(x - w / 2) + s, Y = static_cast<int>(y + below - h / 2) + t;
        if (X < 0 || Y < 0 || X >= 1024 || Y >= 768 + below) continue;
        const int ss = std::min(fw - 1, static_cast<int>(s / size)), tt = std::min(img.h - 1, static_cast<int>(t / size));
        ART_blend_px(ART_px(out, X, Y), ART_px(img, frame * fw + ss, tt));
      }
  };
  for (int i = 0; i < ACF_INS_SLOTS; i++) {
    const int c = v.ins_type[i];
    if (c < 0 || c >= CG_INS_CODES) continue;
    const cg_ins_art a = CG_ins_art(c);
    lay_over(CG_ins_background(a), 0, 1, v.ins_x[i], v.ins_y[i], v.ins_size[i]);
  }
  for (int i = 0; i < ACF_INS_SLOTS; i++) {
    const int c = v.ins_type[i];
    if (c < 0 || c >= CG_INS_CODES) continue;
    const cg_ins_art a = CG_ins_art(c);
    for (int l = 1; l <= CG_INS_LAYERS; l++) {
      const cg_ins_layer& L = a.layer[l - 1];
      if (L.kind == CG_FR_NONE || L.kind == CG_FR_NUMBERS || L.kind == CG_FR_FONT || L.kind == CG_FR_DRUM ||
          L.kind == CG_FR_COMPASS || L.kind == CG_FR_HEADING || L.kind == CG_FR_HORIZON || L.kind == CG_FR_BAR ||
          L.kind == CG_FR_TAPE || L.kind == CG_FR_WINDOW)
        continue;
      if (a.look == CG_LOOK_ELEMENT || a.look == CG_LOOK_SCREEN) continue;
      lay_over(CG_ins_layer_image(a, l), 0, L.frames, v.ins_x[i], v.ins_y[i], v.ins_size[i]);
    }
  }
  return out;
}
