// The legacy transponder: four faces that set the code by four knobs, by one
// double knob or by a keypad, each with an ident button, a mode knob, the
// code digits and the reply light. The ident only starts the ident; the
// world step runs the wink and the light's brightness.
#include <algorithm>

#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "ol_xpndr.h"
#include "p_record.h"
#include "p_steppers.h"
#include "p_utils_power.h"

// Draws the transponder face named by ins_type and turns clicks on it into changes of
// nav.transponder and stg.tran_mode. OLD_update_xpndr handles the ident and the mode knob first,
// and only a powered set goes on to split the code into four digits for the face's own function
// and the reply light. OLD_xpndr_step brings the stored mode and code back into range apart from
// the drawing. Both read the current ins_type, so the caller sets it before either call.
OLD_xpndr_state OLD_xpndr;

namespace {

constexpr int DIGIT_COLOUR = 43;
constexpr float LIGHT_HALF = 4.0f;  // window pixels at any scale
constexpr float LIGHT_MIN_ALPHA = 0.01f;
constexpr float TEXEL = 1.0f / 512.0f;

// Positions are in unscaled instrument units from the instrument's origin: click tests take them
// as they are, and drawing multiplies them by ins_size. The constants below are filled by
// position, so reordering these fields would silently move buttons and digits.
struct face {
  float id_x, id_y, light_x, light_y, pwr_x, pwr_y;
  float dig_x[4], dig_y;
  int font;
};
constexpr face GA = {-68, 8, -66, -6, 62, -2, {-38, -15, 8, 31}, 5, OLD_CS_P};
constexpr face BC = {-3, -12, -34, -31, -19, -20, {-25, -15, -5, 5}, 17, OLD_CS_Q};
constexpr face HM = {17, -15, -16, 21, 50, -17, {27, 35, 43, 51}, 8, OLD_CS_R};
constexpr face HMS = {4, -9, 4, 8, 27, -5, {14, 22, 30, 38}, 4, OLD_CS_R};

// The default covers type 475 and also a manual press made while some other instrument type is
// current, so the caller gets a valid face in both cases.
const face& face_of(int type)
{
  switch (type) {
    case 239: return GA;
    case 240: return BC;
    case 241: return HM;
    default: return HMS;
  }
}

// A small knob of half size 10: -1 on the lower-left half, +1 on the
// upper-right, on the click's frame only.
int small_knob(float x, float y)
{
  if (!OLD_in_ins_box(x - 10, y - 10, x + 10, y + 10)) return 0;
  // The sum of the two offsets from the centre splits the box along its falling diagonal: 4 right
  // and 7 below gives 4 - 7 = -3, the lower half. Exactly on the diagonal neither branch applies.
  const float d = (mnw.mx - mnw.win_x - x * ins_size) + (mnw.my - mnw.win_y - y * ins_size);
  const int step = mnw.mouse_clicked ? 1 : 0;
  // The cursor changes on hover too; without a click step is 0, so the digit or mode stays.
  if (d < 0) return mnw.cursor_type = 2, -step;
  if (d > 0) return mnw.cursor_type = 3, step;
  return 0;
}

void digits(const face& f, const int xpn[4])
{
  for (int k = 0; k < 4; ++k)
    OLD_OGL_number(DIGIT_COLOUR, f.dig_x[k] * ins_size, f.dig_y * ins_size, static_cast<float>(xpn[k]), 1, 0, 0,
                   f.font);
}

void knob_face(const face& f, const int xpn[4])
{
  static constexpr float knob_x[4] = {-37, -14, 9, 32};
  for (int k = 1; k <= 4; ++k) {
    // A step turns the digit; the cockpit step folds each into 0..7.
    if (const int step = small_knob(knob_x[k - 1], -11); step != 0) XPNinc(&nav.transponder, step, k);
  }
  // xpn was split before the click, so a turned digit shows at the next drawing.
  digits(f, xpn);
}

void double_knob_face(const face& f, const int xpn[4])
{
  int r = static_cast<int>(OLD_but_scroll(0, 16, -21, 5, 2, 2, 0));
  // The outer area is asked only when the inner one gave nothing. The cursor the inner call left
  // is then put back, unless the outer one turned something.
  if (r == 0) {
    const int kept = mnw.cursor_type;
    r = static_cast<int>(OLD_but_scroll(0, 16, -21, 15, 1, 1, 0));
    if (r == 0 && (kept == 2 || kept == 3)) mnw.cursor_type = kept;
  }
  int& sel = OLD_xpndr.knob_digit;
  // One step moves the mark, and adding 4 keeps the remainder positive: from 0, -1 gives 3. Larger
  // results turn the marked digit by one, whatever their size.
  if (r == 1 || r == -1) sel = (sel + r + 4) % 4;
  else if (r != 0) XPNinc(&nav.transponder, r > 0 ? 1 : -1, sel + 1);
  digits(f, xpn);
  OLD_OGL_string(DIGIT_COLOUR, f.dig_x[sel] * ins_size, 15 * ins_size, "_", 9999, OLD_CS_Q);
}

void keypad_face(const face& f, int xpn[4])
{
  const bool big = ins_type == 241;
  const float h = big ? 7 : 5;
  const float col[3] = {big ? -30.0f : -41.0f, big ? -16.0f : -27.0f, big ? -2.0f : -13.0f};
  const float row[3] = {big ? 11.0f : 10.0f, big ? -4.0f : 0.0f, big ? -19.0f : -10.0f};
  // Keys run left to right, top row first, so k = 7 is the middle of the bottom row and enters 0.
  static constexpr int key_value[9] = {1, 2, 3, 4, 5, 6, 7, 0, -1};  // -1: CLR
  int& entry = OLD_xpndr.entry;
  bool keyed = false;
  for (int k = 0; k < 9; ++k) {
    const float x = col[k % 3], y = row[k / 3];
    if (!OLD_but_mouse_region(x - h, y - h, x + h, y + h, 0)) continue;
    if (key_value[k] < 0) {
      // CLR only returns to the first position; the code itself stays.
      entry = 0;
    } else {
      xpn[entry] = key_value[k];
      // With code 1200 and entry 0, key 7 makes 7200 and moves to entry 1; after the fourth digit
      // entry starts over.
      entry = (entry + 1) % 4;
      keyed = true;
    }
  }
  digits(f, xpn);
  if (keyed) nav.transponder = 1000 * xpn[0] + 100 * xpn[1] + 10 * xpn[2] + xpn[3];
}

void reply_light(const face& f)
{
  if (stg.tran_alpha <= LIGHT_MIN_ALPHA) return;
  const int tex = ren.cockpit_lite_on && mnw.tex_res >= 2 ? OLD_TEX_NEAR_LIT : OLD_TEX_NEAR;
  const float x = f.light_x * ins_size, y = f.light_y * ins_size;
  const float s1 = 160 * TEXEL, s2 = 168 * TEXEL, t1 = 325 * TEXEL, t2 = 333 * TEXEL;
  // Recorded before the drawing check, so the record holds the light even when nothing is drawn.
  // The record takes window positions; the quad below is relative to the instrument.
  OLD_rec_add({OLD_draw_kind::cell, tex, ins_type, -1, mnw.win_x + x - LIGHT_HALF, mnw.win_y + y - LIGHT_HALF,
               2 * LIGHT_HALF, 2 * LIGHT_HALF, 0.0f, DIGIT_COLOUR, stg.tran_alpha, s1, t1, s2, t2});
  if (!PANEL_rec_draws()) return;
  OLD_run_2dquad(tex, DIGIT_COLOUR, stg.tran_alpha, x - LIGHT_HALF, y - LIGHT_HALF, s1, t1, x - LIGHT_HALF,
                 y + LIGHT_HALF, s1, t2, x + LIGHT_HALF, y + LIGHT_HALF, s2, t2, x + LIGHT_HALF, y - LIGHT_HALF, s2, t1);
}

}  // namespace

void OLD_update_xpndr(int manual_press)
{
  if (ins_type != 239 && ins_type != 240 && ins_type != 241 && ins_type != 475 && manual_press == 0) return;
  const face& f = face_of(ins_type);
  if (OLD_but_mouse_region(f.id_x - 8, f.id_y - 8, f.id_x + 8, f.id_y + 8, 0) || manual_press != 0) {
    stg.tran_wink_time_left = 5.0f;
    stg.tran_ID = 1;
  }
  if (manual_press != 0) return;

  const int step = small_knob(f.pwr_x, f.pwr_y);
  // The ends stop the knob, so a step up from 4 stays at 4. The stored mode is written only on a
  // step.
  const int mode = std::clamp(stg.tran_mode + step, 0, 4);
  if (step != 0) stg.tran_mode = mode;
  OLD_plot_INS_handle(f.pwr_x * ins_size, f.pwr_y * ins_size, mode);

  // The knob above works and is drawn without power; digits, keys and light need power and a mode
  // of at least 1.
  if (stg.avionics == 0 || tot_volt_avail() <= 0.1f || mode < 1) return;

  const int code = nav.transponder;
  int xpn[4] = {code / 1000 % 10, code / 100 % 10, code / 10 % 10, code % 10};
  if (ins_type == 239) knob_face(f, xpn);
  else if (ins_type == 240) double_knob_face(f, xpn);
  else keypad_face(f, xpn);
  reply_light(f);
}

void OLD_xpndr_step()
{
  if (ins_type != 239 && ins_type != 240 && ins_type != 241 && ins_type != 475) return;
  stg.tran_mode = std::clamp(stg.tran_mode, 0, 4);
  if (stg.avionics == 0 || tot_volt_avail() <= 0.1f || stg.tran_mode < 1) return;
  // The knob head folds each digit into 0..7; the keypads keep four digits.
  if (ins_type == 239) {
    for (int k = 1; k <= 4; ++k) XPNinc(&nav.transponder, 0, k);
  } else if (ins_type != 240) {
    const int code = nav.transponder;
    // Keeps the last four digits, so 12345 becomes 2345.
    nav.transponder = 1000 * (code / 1000 % 10) + 100 * (code / 100 % 10) + 10 * (code / 10 % 10) + code % 10;
  }
}
