// The autopilot panel: engage buttons, mode annunciators, the selector knobs
// of the speed, heading, altitude and vertical-speed holds, the bank-limit
// ring, and the read-outs of the selected values as digit strips or drums.
// The buttons hand their command to the key handler, so a button and its key
// act alike; the knobs write the holds in nav directly.
#include <algorithm>
#include <cmath>

#include "DO_MAPS.h"
#include "EVENT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_tapes.h"
#include "p_utils_power.h"

namespace {

constexpr int HAND_CURSOR = 10;
constexpr float BUTTON_HALF = 12.0f;
constexpr float KNOB_HALF = 15.0f;
constexpr float INNER_KNOB_HALF = 10.0f, RING_HALF = 25.0f;
constexpr int RING_FRAMES = 7;  // bank-limit positions 0..6
constexpr int COL_DIGITS = 42;
constexpr float MIN_POWER = 0.1f;

// An engage button, in its three artwork styles (first_type and the two
// after it). It lights while its mode field holds `on`, and shows its third
// frame while the mode is captured.
struct engage {
  int first_type;
  int key_slot;  // -1: the back-course button, which toggles its flag itself
  int* mode;
  int on;        // -1: lit while the field is non-zero
  int captured;  // -1: the mode has no captured state
};

const engage ENGAGE[] = {
    {242, KEY_ATR, &nav.mode_thro, 10, -1}, {245, KEY_HDG, &nav.mode_hdng, 11, -1},
    {399, KEY_WLV, &nav.mode_hdng, 12, -1}, {441, KEY_ASI, &nav.mode_alt_, 13, -1},
    {257, KEY_VVI, &nav.mode_alt_, 14, -1}, {254, KEY_ALT, &nav.mode_alt_, 15, -1},
    {266, KEY_LCA, &nav.mode_alt_, 16, -1}, {269, KEY_SYN, &nav.mode_alt_, 17, -1},
    {251, KEY_HNAV, &nav.mode_hnav, 18, 19}, {260, KEY_VNAV, &nav.mode_vnav, 20, 21},
    {263, -1, &nav.loc_is_back, -1, -1},
};

// A mode annunciator: lit while its field holds `on` (-1: is non-zero).
struct annunciator {
  int type;
  int* mode;
  int on;
};

const annunciator ANNUNCIATOR[] = {
    {272, &nav.mode_thro, 10}, {273, &nav.mode_hdng, 11}, {402, &nav.mode_hdng, 12},
    {444, &nav.mode_alt_, 13}, {277, &nav.mode_alt_, 14}, {276, &nav.mode_alt_, 15},
    {280, &nav.mode_alt_, 16}, {281, &nav.mode_alt_, 17}, {275, &nav.mode_hnav, 19},
    {278, &nav.mode_vnav, 21}, {279, &nav.loc_is_back, -1},
};

bool holds(int field, int on) { return on < 0 ? field != 0 : field == on; }

// The frame of an engage button: 2 captured, 1 engaged or under test, else 0.
int engage_click_and_frame(const engage& e, bool testing)
{
  if (in_ins_box(-BUTTON_HALF, -BUTTON_HALF, BUTTON_HALF, BUTTON_HALF)) {
    mnw.cursor_type = HAND_CURSOR;
    if (mnw.mouse_clicked) {
      if (e.key_slot < 0) {
        *e.mode = !*e.mode;
      } else {
        // The key handler runs the command at once, as for a typed key.
        APPLICATION_handlekey(KEY_KIND_DEVICE, static_cast<unsigned char>(mnw.key[e.key_slot]));
      }
    }
  }
  if (e.captured >= 0 && *e.mode == e.captured) return 2;
  return holds(*e.mode, e.on) || testing ? 1 : 0;
}

// A selector knob's hold with its steps and range.
struct hold_knob {
  float* hold;
  float step;   // a click
  float rate;   // a second held past the repeat delay
  float lo, hi;
  bool wrap;    // a heading: wrapped into lo..hi rather than stopped
};

hold_knob speed_knob()
{
  if (nav.km_is_mach) return {&nav.asi_hold_kts_mac, 0.01f, 0.1f, 0.0f, 9.99f, false};
  return {&nav.asi_hold_kts_mac, 1.0f, 50.0f, 0.0f, 999.0f, false};
}
hold_knob heading_knob() { return {&nav.hdg_hold_mag, 1.0f, 30.0f, 0.0f, 360.0f, true}; }
hold_knob altitude_knob() { return {&nav.alt_hold_ft_dial, 100.0f, 2000.0f, 0.0f, 99900.0f, false}; }
// The vertical speed stops at the last value of its 100 fpm grid that the
// four-place read-out holds: a stop at 9,999 would be snapped on to 10,000,
// which the read-out shows as 0000 and the drums as 2000 in a descent.
hold_knob vvi_knob() { return {&nav.vvi_hold_fpm, 100.0f, 1000.0f, -9900.0f, 9900.0f, false}; }

// The knob of a selector type, false for another type.
bool knob_of(int type, hold_knob* k)
{
  switch (type) {
  case 282: case 494: case 290: *k = speed_knob(); return true;
  case 283: case 291: *k = heading_knob(); return true;
  case 284: case 496: case 292: *k = altitude_knob(); return true;
  case 285: case 497: case 293: *k = vvi_knob(); return true;
  default: return false;
  }
}

// Turns a hold by amount and keeps it in its range; the cockpit step calls it
// with no amount once a frame, so a hold set elsewhere is brought back too.
void turn_hold(const hold_knob& k, float amount)
{
  const float v = *k.hold + amount;
  *k.hold = k.wrap ? fltwrap(v, k.lo, k.hi) : std::clamp(v, k.lo, k.hi);
}

// To the nearest multiple of grid, halves away from zero. Worked in double
// so that a hold already on its grid stays there (150 / 100 is exactly 1.5).
float snap(float v, double grid)
{
  const double q = static_cast<double>(v) / grid;
  return static_cast<float>(std::trunc(q + std::copysign(0.5, q)) * grid);
}

// The bank-limit ring of 495 with the heading knob inside it. The inner knob
// has priority: the ring answers only off it, so a click on the knob never
// moves the ring and the knob keeps its own cursors.
void bank_ring()
{
  const float turned = but_scroll(0, 0.0f, 0.0f, INNER_KNOB_HALF, 1.0f, 30.0f, 1);
  if (turned != 0.0f) turn_hold(heading_knob(), turned);
  if (!in_ins_box(-INNER_KNOB_HALF, -INNER_KNOB_HALF, INNER_KNOB_HALF, INNER_KNOB_HALF)) {
    const float step = but_scroll(0, 0.0f, 0.0f, RING_HALF, 1.0f, 0.0f, 0);
    nav.hdg_roll_mode = std::clamp(nav.hdg_roll_mode + static_cast<int>(step), 0, RING_FRAMES - 1);
  }
  plot_ins_overlay(0.0f, 0.0f, 0.0f, nav.hdg_roll_mode, RING_FRAMES, 0, 0, 1);
}

// The four holds on their grids, while no button is held.
void grid_snap()
{
  nav.asi_hold_kts_mac = snap(nav.asi_hold_kts_mac, nav.km_is_mach ? 0.01 : 1.0);
  nav.hdg_hold_mag = snap(nav.hdg_hold_mag, 1.0);
  nav.alt_hold_ft_dial = snap(nav.alt_hold_ft_dial, 100.0);
  nav.vvi_hold_fpm = snap(nav.vvi_hold_fpm, 100.0);
}

enum readout_kind { RO_SPEED, RO_HEADING, RO_ALTITUDE, RO_VVI, RO_NONE };

readout_kind readout_of(int type, float* base_x, float* base_y)
{
  if (type >= 290 && type <= 293) {
    *base_x = 0.0f, *base_y = 1.0f;
    return static_cast<readout_kind>(type - 290);
  }
  if (type >= 592 && type <= 595) {
    *base_x = 6.0f, *base_y = 0.0f;
    return static_cast<readout_kind>(type - 592);
  }
  return RO_NONE;
}

// The selected value in digits of the instrument's number strip (layer 4):
// places from the largest down, leading zeros as blank cells, the Mach
// speed with its period after the hundreds, a dash before a negative hold.
void digit_readout(readout_kind kind, float base_x, float base_y)
{
  float hold = 0.0f, start = 10.0f;
  int places = 3;
  bool mach = false;
  switch (kind) {
  case RO_SPEED: hold = nav.asi_hold_kts_mac, mach = nav.km_is_mach != 0; break;
  case RO_HEADING: hold = nav.hdg_hold_mag; break;
  case RO_ALTITUDE: hold = nav.alt_hold_ft_dial, start = 20.0f, places = 5; break;
  case RO_VVI: hold = nav.vvi_hold_fpm, start = 15.0f, places = 4; break;
  case RO_NONE: return;
  }
  // In single precision, as shown: a Mach hold of 0.78 is 78 hundredths, not
  // 77. Kept as a float count: a hold set out of range from elsewhere shows
  // its last places instead of overflowing an int.
  const float prod = mach ? std::fabs(hold) * 100.0f : std::fabs(hold);
  const double n = std::isfinite(prod) ? std::trunc(static_cast<double>(prod)) : 0.0;

  const int tex = PANEL_LAYER_BASE[4] + ins_index;
  const float rows = static_cast<float>(places);
  const float w = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;
  const float Y = PANEL_whole(base_y * ins_size + mnw.win_y);
  float X = PANEL_whole((base_x - start) * ins_size + mnw.win_x);

  const bool draws = PANEL_rec_draws() && !PANEL_gathering();
  if (draws) {
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(COL_DIGITS, 1.0f);
    glBegin(GL_QUADS);
  }
  if (hold < 0.0f) NUM_plot_dig_INLOOP(X - w, Y, static_cast<int>(NUM_dash), 0, tex, rows);
  double weight = std::pow(10.0, places - 1);
  for (int k = places - 1; k >= 0; --k, weight /= 10.0) {
    const int digit = static_cast<int>(std::fmod(std::trunc(n / weight), 10.0));
    const int col = digit == 0 && n < weight * 10.0 ? static_cast<int>(NUM_lead_zero) : digit;
    NUM_plot_dig_INLOOP(X, Y, col, k, tex, rows);
    X += w;
    if (mach && k == 2) {
      NUM_plot_dig_INLOOP(X, Y, static_cast<int>(NUM_period), 0, tex, rows);
      X += w;
    }
  }
  if (draws) glEnd();
}

// The drum counters, whatever the power: their drums turn by hand.
void drum_readout()
{
  float v = 0.0f;
  int drums = 0;
  switch (ins_type) {
  case 286: v = nav.asi_hold_kts_mac * (nav.km_is_mach ? 100.0f : 1.0f), drums = 4; break;
  case 287: v = std::round(nav.hdg_hold_mag), drums = 3; break;
  case 288: v = nav.alt_hold_ft_dial * 0.01f, drums = 3; break;
  case 289:
    // A descent shows 1 on the top drum.
    v = std::trunc(std::fabs(nav.vvi_hold_fpm * 0.1f)) + (nav.vvi_hold_fpm < 0.0f ? 1000.0f : 0.0f), drums = 4;
    break;
  default: return;
  }
  plot_solid_0_10_vert(0.0f, 0.0f, v, drums, 0, 1, 0);
}

}  // namespace

void update_otto()
{
  // The annunciator test, started by the test buttons, lights every lamp.
  const bool testing = mnw.totl_time < nav.auto_test_timeout;
  const bool powered = stg.avionics && tot_volt_avail() > MIN_POWER;

  // Engage buttons and annunciators: a frame to draw, or none (val_max -1).
  int val = 0, val_max = -1;
  for (const engage& e : ENGAGE) {
    if (ins_type < e.first_type || ins_type > e.first_type + 2) continue;
    val = engage_click_and_frame(e, testing), val_max = 2;
  }
  for (const annunciator& a : ANNUNCIATOR) {
    if (ins_type != a.type) continue;
    val = holds(*a.mode, a.on) || testing ? 1 : 0, val_max = 1;
  }
  // Without power the lamps stay dark, though the buttons still work.
  if (powered && val >= 0 && val_max >= 0)
    plot_ins_overlay(0.0f, 0.0f, 0.0f, val, static_cast<float>(val_max + 1), val > 0 ? 1 : 0, 0, 1);

  if (ins_type == 495) bank_ring();

  hold_knob k;
  if (knob_of(ins_type, &k)) {
    const float x0 = ins_type >= 290 && ins_type <= 293 ? 26.0f : 0.0f;
    const float turned = but_scroll(0, x0, 0.0f, KNOB_HALF, k.step, k.rate, 1);
    if (turned != 0.0f) turn_hold(k, turned);
  }

  float base_x = 0.0f, base_y = 0.0f;
  const readout_kind ro = readout_of(ins_type, &base_x, &base_y);
  if (ro != RO_NONE && powered) {
    PANEL_gather_begin();
    if (ins_type >= 592) plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 1);
    digit_readout(ro, base_x, base_y);
    PANEL_gather_end();
  }
  drum_readout();
}

void OTTO_step()
{
  // Every knob on the panel keeps its hold in range, turned or not.
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int t = veh[0].ins_type[i];
    hold_knob k;
    if (t == 495) turn_hold(heading_knob(), 0.0f);
    if (knob_of(t, &k)) turn_hold(k, 0.0f);
  }
  // A hold set by the knob or elsewhere (the autopilot, a key) lands on its
  // grid once the button is let go.
  if (!mnw.now_dragging) grid_snap();
}
