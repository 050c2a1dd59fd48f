// The legacy heading instruments: directional gyros with their bug and drift
// knobs, the classic and glass HSIs with course knob and readouts, the glass
// heading tape and HSI elements, the stand-alone heading-bug knob, and the
// course pointer, deviation bar, TO/FROM and glideslope symbols of every HSI.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_hsi.h"
#include "ol_kit.h"
#include "p_record.h"
#include "p_utils_power.h"

namespace {

// Draws the heading instruments chosen by ins_type and turns their knobs. Classification gives
// each type its look, gyro, radio slot and card, which the main routine uses to draw the card or
// tape, bug, readouts and knobs. It then passes the card's heading to the course and deviation
// routine, which works out look and slot again from ins_type, so the two type lists must agree.
// Knob steps go straight into the shared nav and flt values, wrapped to a full circle.
constexpr int FAIL_EFIS_1 = 7;
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;

bool in(int t, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), t) != list.end(); }

bool avionics_powered() { return stg.avionics && tot_volt_avail() > 0.1f; }
bool display_failed() { return flt[0].fail_stat[FAIL_EFIS_1] == FLT_FAIL_FAILED; }

// The radio slot the HSI selector names: GPS is slot 4.
int selected_slot() { return nav.HSIsel == 2 ? 4 : std::clamp(nav.HSIsel, 0, NAV_RADIOS - 1); }

struct hsi_kind {
  // Glass types go blank without avionics power or when the display has failed; the others keep
  // drawing.
  bool glass;
  // gyro picks the psi_ind_mag entry, slot the entry of the nav arrays.
  int gyro, slot, card;  // card -1: none
};

// Fills k only when it returns true; the comma expression assigns first, then yields true.
bool classify(int t, hsi_kind* k)
{
  if (t == 109 || t == 479) return *k = {false, 0, 0, 2}, true;
  if (t >= 110 && t <= 112) return *k = {false, 1, 0, 2}, true;
  if (t >= 113 && t <= 115) return *k = {false, 1, 1, 2}, true;
  if (t >= 116 && t <= 118) return *k = {false, 1, selected_slot(), 2}, true;
  if ((t >= 119 && t <= 121) || in(t, {168, 169, 188, 191})) return *k = {true, 1, selected_slot(), 2}, true;
  if (t == 167) return *k = {true, 1, selected_slot(), -1}, true;
  if ((t >= 185 && t <= 187) || (t >= 371 && t <= 373)) return *k = {true, 1, selected_slot(), 4}, true;
  return false;
}

// The step of a diagonal knob of half size 10 at (x, y): 1 degree a click,
// 30 a second held; negative on the lower-left half.
float knob(float x, float y) { return OLD_but_scroll(0, x, y, 10.0f, 1.0f, 30.0f, 1); }

void number(int colour, float x, float y, float v, int dig, int dec, int charset)
{
  OLD_OGL_number(colour, x, y, v, dig, dec, 0, charset);
}

}  // namespace

float OLD_wrap360(float v)
{
  // Infinity would turn into NaN in the steps below and could then be stored as a heading.
  if (!std::isfinite(v)) return 0.0f;
  if (v < 0.0f) v += 360.0f * std::ceil(-v / 360.0f);
  // The ceiling takes off just enough turns: 725 gives ceil(365 / 360) = 2 turns and ends at 5,
  // while 720 loses one and stays 360.
  if (v > 360.0f) v -= 360.0f * std::ceil((v - 360.0f) / 360.0f);
  return v;
}

float OLD_wrap180(float v)
{
  if (!std::isfinite(v)) return 0.0f;
  if (v < -180.0f) v += 360.0f * std::ceil((-180.0f - v) / 360.0f);
  if (v > 180.0f) v -= 360.0f * std::ceil((v - 180.0f) / 360.0f);
  return v;
}

void OLD_update_DG_HSI()
{
  const int t = ins_type;
  hsi_kind k;
  if (!classify(t, &k)) return;
  if (k.glass && (!avionics_powered() || display_failed())) return;
  const float s = ins_size;
  const float h = flt[0].psi_ind_mag[k.gyro];
  const int w = k.slot;

  if (t == 167) {
    OLD_plot_solid_tape(2, 0, 0, h);
    // 1.2 pixels a degree, by the shorter way round: heading 10 with the bug at 350 wraps -340 to
    // 20, so the bug sits 24 pixels left.
    const float xb = -1.2f * OLD_wrap180(h - nav.hdg_hold_mag);
    if (xb >= -49.0f && xb <= 49.0f) OLD_plot_INS_needle(xb, -10, 0, 22);
    const float xc = -1.2f * OLD_wrap180(h - nav.OBS_mag[w]);
    if (xc >= -49.0f && xc <= 49.0f) OLD_plot_INS_needle(xc, -10, 0, 49);
    number(43, -9, 15, OLD_wrap360(h), 3, 0, OLD_CS_N);
    return;
  }
  if (t == 168) {
    // The lowered origin holds for everything drawn after it, the cut included.
    mnw.win_y -= 30.0f;
    OLD_rec_add({OLD_draw_kind::scissor, -1, 0, 0, mnw.win_x - 100, mnw.win_y, 200, 100, 0, 0, 1, 0, 0, 0, 0});
    OLD_run_cut(-100, 0, 200, 100);
  }

  const float r = OLD_plot_DG(h, k.card, k.glass);
  // OLD_plot_DG's radius is in scaled pixels; needles take unscaled offsets, hence the division by
  // s.
  const float R = r / s - 3.0f;
  // Needs no wrap, as it is used only as a turn: a bug 90 degrees right of the heading lands at
  // (R, 0).
  const float a = nav.hdg_hold_mag - h;
  OLD_plot_INS_needle(R * std::sin(a * DEG), R * std::cos(a * DEG), a, k.glass ? 22 : 21);
  OLD_plot_INS_needle(0, 1.02f * r / s, 0, k.glass ? 20 : 19);
  if (t == 168 || t == 169) number(43, -8 * s, 60 * s, OLD_wrap360(h), 3, 0, OLD_CS_N);

  if (in(t, {111, 112, 114, 115, 117, 118})) {
    const bool q = in(t, {111, 114, 117});
    const float X = q ? 38.0f : 48.0f, Y = q ? 60.0f : t == 118 ? 73.0f : 67.0f;
    const int cs = q ? OLD_CS_Q : OLD_CS_R;
    if (nav.has_dme[w]) {
      const float d = nav.dme_dist_nm[w];
      number(43, (-X - 8) * s, Y * s, std::isfinite(d) ? std::clamp(d, 0.0f, 99.0f) : 0.0f, 3, 1, cs);
    }
    number(43, (X - 8) * s, Y * s, OLD_wrap360(nav.OBS_mag[w]), 3, 0, cs);
  }

  if (!k.glass) {
    const float kx = t == 109 ? 48.0f : t == 479 ? 49.0f : 55.0f;
    const float ky = (t == 109 || t == 479) ? -56.0f
                     : in(t, {110, 113, 116}) ? -59.0f
                     : in(t, {111, 114, 117}) ? -57.0f
                                               : -72.0f;
    if (t == 109 || t == 479) {
      const float step = knob(-kx, ky);
      // Subtracted, unlike the other two knobs.
      if (step != 0.0f) flt[0].dg_drift[0] = OLD_wrap360(flt[0].dg_drift[0] - step);
    }
    if (t != 479) {
      const float step = knob(kx, ky);
      if (step != 0.0f) nav.hdg_hold_mag = OLD_wrap360(nav.hdg_hold_mag + step);
    }
    if (t != 109 && t != 479) {
      const float step = knob(-kx, ky);
      // Changes the course of the slot being shown, so on types 116 to 118 it follows the HSI
      // selector.
      if (step != 0.0f) nav.OBS_mag[w] = OLD_wrap360(nav.OBS_mag[w] + step);
    }
  }
  // No return may come between opening the cut and this line.
  if (t == 168) OLD_run_cut_end();
  // Types 109 and 479 have no course display and would raise the fatal alert there.
  if (t != 109 && t != 479) OLD_update_loc_gls(h);
}

void OLD_update_heading_bug()
{
  const float step = knob(0, 0);
  if (step != 0.0f) nav.hdg_hold_mag = OLD_wrap360(nav.hdg_hold_mag + step);
}

void OLD_update_loc_gls(float psi_mag)
{
  const int t = ins_type;
  const float s = ins_size;
  bool glass = true;
  float rad = 60.0f * s;
  int w = selected_slot();
  if (t >= 110 && t <= 118) glass = false, w = t <= 112 ? 0 : t <= 115 ? 1 : w;
  else if ((t >= 119 && t <= 121) || in(t, {168, 169, 188, 191})) {
  } else if (t == 173 || t == 174) rad = 0.0f;
  else if ((t >= 185 && t <= 187) || (t >= 371 && t <= 373)) rad = 80.0f * s;
  else {
    __MACIBM_alert(0, "Bad OLD_update_loc_gls ins_type!", "", "", "", ALERT_FATAL, "OLD_panel", __LINE__);
    glass = false, w = 0;
  }

  if (glass && (display_failed() || !avionics_powered())) return;
  // An unpowered classic HSI still draws its pointer, with bar and glideslope centred and no
  // TO/FROM mark.
  const bool powered = glass || avionics_powered();
  const float h = powered ? nav.hdef_dots[w] * (glass ? 11.0f : 8.0f) : 0.0f;
  // Negated, so a positive deviation moves the symbol down: 2 dots give -34 pixels.
  const float v = powered ? -nav.vdef_dots[w] * 17.0f : 0.0f;

  if (t == 173 || t == 174) {
    OLD_plot_INS_handle(0, 0, 0);
    if (t == 173) OLD_plot_INS_needle(h, 0, 0, 50);
    else OLD_plot_INS_needle(0, v, 0, 26);
    return;
  }
  if (glass && t != 168) {
    const int keep = ins_type;
    // The handle call takes no type, so 174 is lent through the shared ins_type, which must be
    // restored before anything else reads it.
    ins_type = 174;
    OLD_plot_INS_handle(-rad, 0, 0);
    OLD_plot_INS_handle(rad, 0, 0);
    ins_type = keep;
  }
  if (t == 168) return;

  const float a = psi_mag - nav.OBS_mag[w];
  const float ca = std::cos(a * DEG), sa = std::sin(a * DEG);
  // Turns a point from the course pointer's axes into the instrument's: heading 90 and course 0
  // give a = 90, so a point ahead on the pointer moves to the left side.
  auto at = [&](float p, float q, float angle, int kind) {
    OLD_plot_INS_needle(p * ca - q * sa, p * sa + q * ca, angle, kind);
  };
  // Needle kinds come in pairs, classic first and glass one higher.
  const int g = glass ? 1 : 0;
  at(0, 0, -a, 29 + g);
  at(h, 0, -a, 31 + g);
  if (powered && nav.ntf[w] == 1) at(15, 15, -a, 23 + g);
  if (powered && nav.ntf[w] == 2) at(15, -15, 180.0f - a, 23 + g);
  if (nav.nav_type[w] == 4) {
    if (powered && nav.ntf[w] == 0) {
      OLD_plot_INS_needle(-rad / s, 0, 0, 33 + g);
      OLD_plot_INS_needle(rad / s, 0, 0, 33 + g);
    } else {
      // rad was scaled for the handles, so it is divided back for the needles.
      OLD_plot_INS_needle(-rad / s, v, 0, 25 + g);
      OLD_plot_INS_needle(rad / s, v, 0, 27 + g);
    }
  }
}
