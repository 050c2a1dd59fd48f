// The console's output: marker lamps, autopilot annunciators, the radio
// stack's read-outs, the transponder code and the gear lamps, built on the
// 20-Hz pulse and sent where they changed; then the console's input.
#include <algorithm>
#include <cmath>

#include "HL_HARDWARE_local.h"
#include "HL_MATH_FUN.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"

namespace {

// Builds the console's output frame from simulator state and then has the waiting input read. On
// the pulse the frame is filled in a fixed order: blanking slots when panel_inited is 0, marker
// lamps, annunciators, radio read-outs, transponder and gear. The helpers share one running byte
// count, n, which UTIL_cirrus_send receives at the end. Reading is not tied to the pulse, and
// since it comes after the sending, a change the decoder makes shows on a later pulse.
constexpr int SND_AUTOPILOT_TEST = 68;
constexpr float FLASH_HALF_PERIOD_S = 0.4f;
constexpr int PART_NOSE_GEAR = 67;  // then the left and right gear
constexpr int DIGIT_BLANK = 15;
constexpr int DME_RECEIVER = 5;

int flash = 0;
float last_flash_time = 0.0f;

// Five decimal digits and a decimal-point code as the console's three-byte
// read-out: d4 d3, d2 d1, d0 code. Digit 15 shows nothing.
struct readout {
  int d[5];  // d[0] units .. d[4] ten-thousands
  int code;
};

readout digits(int v, int code)
{
  // 11030 with code 4 becomes the digits 1 1 0 3 0, which slot() packs as 0x11, 0x03, 0x04.
  // Clamping keeps the value within five digits, so a negative input reads as 0.
  readout r{};
  v = std::clamp(v, 0, 99999);
  for (int i = 0; i < 5; ++i, v /= 10) r.d[i] = v % 10;
  r.code = code;
  return r;
}

void slot(int* n, uchar first, const readout& r)
{
  UTIL_cirrus_build(n, first, static_cast<uchar>(r.d[4] * 16 + r.d[3]), static_cast<uchar>(r.d[2] * 16 + r.d[1]),
                    static_cast<uchar>(r.d[0] * 16 + r.code));
}

int radial(int r) { return static_cast<int>(fltwrap(nav.rel_crs[r] + 180.0f + env.mag_var, 0.0f, 360.0f)); }

// The twelve read-outs, in the order of the radio table's value numbers.
readout value(int k)
{
  switch (k) {
    case 0: return show_rad1 ? digits(radial(0), 0) : digits(nav.Nfreq[0], 4);
    case 1: return digits(nav.NfreqSTDBY[0], 4);
    case 2: return show_rad2 ? digits(radial(1), 0) : digits(nav.Nfreq[1], 4);
    case 3: return digits(nav.NfreqSTDBY[1], 4);
    case 4: return digits(nav.Cfreq[0], 4);
    case 5: return digits(nav.CfreqSTDBY[0], 4);
    case 6: return digits(nav.Cfreq[1], 4);
    case 7: return digits(nav.CfreqSTDBY[1], 4);
    case 8: {
      // The factor 100 moves the frequency into the top three digits and frees the lower two for
      // the mode. 350 with antenna mode on and beat frequency off is sent as 0x35, 0x0F, 0x20.
      readout r = digits(nav.Nfreq[2] * 100, 0);
      r.d[1] = DIGIT_BLANK;
      static constexpr int D0[2][2] = {{DIGIT_BLANK, 2}, {4, 6}};  // by bfo, ant
      r.d[0] = D0[adf_bfo ? 1 : 0][adf_ant ? 1 : 0];
      r.code = adf_ant ? 0 : 12;
      return r;
    }
    case 9: {
      if (adf_timer_showing) return digits(static_cast<int>(adf_timer_sec), 0);
      readout r = digits(nav.NfreqSTDBY[2] * 100, 0);
      r.d[1] = r.d[0] = DIGIT_BLANK;
      return r;
    }
    default: break;
  }
  const int rx = nav.DME_mode == 0 ? std::clamp(nav.DME_01, 0, 1) : DME_RECEIVER;
  if (k == 10) {
    // The distance is sent in tenths: 12.34 nm becomes 123, then 12300, whose lower two digits are
    // replaced by mode digits. Clamping before the cast keeps a huge distance from overflowing the
    // int and stops the display at 99.9.
    const float tenths = std::clamp(std::trunc(nav.dme_dist_nm[rx] * 10.0f), 0.0f, 999.0f);
    readout r = digits(static_cast<int>(tenths) * 100, 2);
    r.d[1] = nav.DME_mode == 1 ? 2 : 0;
    r.d[0] = nav.DME_mode == 1 ? 2 : 4;
    return r;
  }
  if (nav.DME_mode == 1) return digits(nav.Nfreq[DME_RECEIVER], 4);
  const int kts = static_cast<int>(std::clamp(std::trunc(nav.dme_speed[rx]), 0.0f, 999.0f));
  const int min = static_cast<int>(std::clamp(std::trunc(nav.dme_time[rx]), 0.0f, 99.0f));
  // Speed fills the top three digits and time the lower two: 120 kt and 15 min give 12015.
  return digits(kts * 100 + min, 4);
}

void initial_frame(int* n)
{
  // These nine slots take 36 bytes. With every radio on, the rest of the frame takes 64, which
  // fills HW_FRAME_BYTES exactly, so a new slot anywhere needs a larger frame.
  panel_inited = 1;
  UTIL_cirrus_build(n, 0x78, 0xFA, HW_NO_BYTE, HW_NO_BYTE);
  for (uchar b = 0xB0; b <= 0xB7; ++b) UTIL_cirrus_build(n, b, HW_NO_BYTE, HW_NO_BYTE, HW_NO_BYTE);
}

void marker(int* n)
{
  const uchar m = nav.OM_lit ? 0xA2 : nav.MM_lit ? 0xA1 : nav.IM_lit ? 0xA4 : 0xA0;
  UTIL_cirrus_build(n, m, HW_NO_BYTE, HW_NO_BYTE, HW_NO_BYTE);
}

void annunciators(int* n)
{
  const float t = mnw.totl_time;
  // With auto_test_timeout at 100 s, the full lamp pattern lasts until 100, the sound until 104
  // and the flashing until 108. The timeout is pushed forward by the decoder while the test button
  // is held.
  const bool test = nav.auto_test_timeout > t;
  const bool test_vis = nav.auto_test_timeout + 8.0f > t;
  const bool test_aud = nav.auto_test_timeout + 4.0f > t;
  const bool cut = nav.auto_disc_timeout + 4.0f > t;
  if ((test_vis || cut) && t > last_flash_time + FLASH_HALF_PERIOD_S) {
    last_flash_time = t;
    flash = !flash;
    if (test_aud || cut) SOUND_play_buffer(SND_AUTOPILOT_TEST, 1.0f, 1.0f);
  }
  const bool lit = nav.mode_fdir >= 2 || (flash && (test_vis || cut));
  int code = 0;
  if (nav.mode_fdir > 0 && (veh[0].has_SC_fd || veh[0].has_DC_fd)) code += 0x40;
  if (nav.mode_alt_ == 15) code += 0x20;
  if (nav.mode_hdng == 11) code += 0x10;
  if (nav.mode_hnav == 18 && nav.loc_is_back) code += 0x08;
  if (nav.mode_vnav == 21) code += 0x04;
  // One mode can light several lamps: mode_vnav 21 sets 0x04 here and 0x01 below, giving 0x05.
  if (nav.mode_hnav == 18 || nav.mode_hnav == 19) code += 0x02;
  if (nav.mode_vnav == 20 || nav.mode_vnav == 21) code += 0x01;
  if (test) code = 0x7F;
  if (code == 0 && !lit)
    UTIL_cirrus_build(n, 0xB6, HW_NO_BYTE, HW_NO_BYTE, HW_NO_BYTE);
  else
    UTIL_cirrus_build(n, lit ? 0xA8 : 0xAA, static_cast<uchar>(code), HW_NO_BYTE, HW_NO_BYTE);
}

// Six units: NAV 1, NAV 2, COM 1, COM 2, ADF, DME. An unit that is off is one
// unpadded byte, which shifts every slot after it.
void radio_stack(int* n)
{
  struct unit {
    int power, off_byte, value;
  };
  static constexpr unit UNITS[6] = {{0, 0xB1, 0}, {1, 0xB3, 2}, {0, 0xB0, 4}, {1, 0xB2, 6}, {2, 0xB5, 8}, {5, 0xB4, 10}};
  for (const unit& u : UNITS) {
    if (!nav.power[u.power]) {
      HW_build_byte(n, static_cast<uchar>(u.off_byte));
      continue;
    }
    // The low digit of the off byte also picks the slot codes: NAV 1, off byte 0xB1, sends its
    // active read-out under 0xC1 and its standby under 0xD1.
    const uchar first = static_cast<uchar>(0xC0 + (u.off_byte & 0x0F));
    slot(n, first, value(u.value));
    slot(n, static_cast<uchar>(first + 0x10), value(u.value + 1));
  }
}

void transponder_and_gear(int* n)
{
  const int x = std::clamp(nav.transponder, 0, 9999);
  const uchar hi = static_cast<uchar>((x / 1000) * 16 + (x / 100) % 10);
  const uchar lo = static_cast<uchar>(((x / 10) % 10) * 16 + x % 10);
  UTIL_cirrus_build(n, 0xC7, hi, lo, stg.tran_alpha > 0.5f ? 0xE0 : 0x00);
  int bits = 0;
  for (int g = 0; g < 3; ++g) {
    // Each leg has two bits, the lower for down and the upper for in transit; both clear means up.
    // Nose down, left moving and right up give 0x09.
    const float d = veh[0].gear_deploy[PART_NOSE_GEAR + g];
    if (d > 0.99f) bits |= 1 << (2 * g);
    if (d >= 0.01f && d <= 0.99f) bits |= 2 << (2 * g);
  }
  UTIL_cirrus_build(n, 0xA9, static_cast<uchar>(bits), HW_NO_BYTE, HW_NO_BYTE);
}

}  // namespace

void update_hardware_out()
{
  // The timer runs on frames without a pulse and with the port closed too. It wraps at 100000 s
  // because the read-out has five digits.
  if (adf_timer_running) adf_timer_sec = std::fmod(adf_timer_sec + mnw.prd_FM, 100000.0f);
  if ((mnw.eq_pfc_switches || mnw.eq_pfc_centercon) && mnw.puff20 && serial_open) {
    int n = 0;
    // Blanking has to come first, as the slots after it fill the same displays again.
    if (!panel_inited) initial_frame(&n);
    marker(&n);
    annunciators(&n);
    radio_stack(&n);
    transponder_and_gear(&n);
    if (n > 0) UTIL_cirrus_send(n);
  }
  const bool fitted =
      mnw.eq_pfc_yoke || mnw.eq_pfc_pedals || mnw.eq_pfc_throt || mnw.eq_pfc_centercon || mnw.eq_pfc_switches;
  if (fitted && serial_open) UTIL_cirrus_read();
}

void HW_reset_output()
{
  flash = 0;
  last_flash_time = 0.0f;
}
