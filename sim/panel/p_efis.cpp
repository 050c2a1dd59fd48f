// The small glass elements a panel composes its electronic displays from:
// attitude, heading, speed and altitude tapes, vertical speed, localizer and
// glide-slope scales, station and waypoint boxes, flaps, gear and single-value
// boxes. They only display; every number is the shared number read-out.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "2_plot_path3d.h"
#include "p_glass.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_specs.h"
#include "p_tapes.h"
#include "p_utils_power.h"

// Each frame's call enters through update_EFIS_element, which checks power and failure, turns the
// instrument lighting on around the drawing and hands over to draw_element. That switches on
// ins_type and runs one small drawer or shared handler per element. The drawers take their place,
// size and textures from the shared globals of the instrument being drawn (ins_type, ins_index,
// ins_size, mnw), so those must be set before the call. Two deadlines in EFIS_timer carry over
// between frames: the gear and flap boxes push them forward and stay visible until they pass.
EFIS_timers EFIS_timer{};

namespace {

constexpr int R_NAV1 = 0, R_NAV2 = 1, R_ADF1 = 2, R_ADF2 = 3, R_GPS = 4;
constexpr int NAV_VOR = 3, NAV_ILS = 4;
constexpr int FAIL_EFIS_1 = 7;
constexpr int GEAR_LEGS[3] = {67, 68, 69};
constexpr int VVI_CUSTOM = 2;  // the aircraft's custom scale of its vertical-speed gauge
// Rows of the scroll tables that give each tape its tick and number spacing.
constexpr int SCROLL_ALTITUDE = 10, SCROLL_AIRSPEED = 11;
constexpr float DISPLAY_HOLD = 10.0f;  // s the gear and flap boxes stay after a movement

// Visible texture size of one layer of the current instrument, before ins_size is applied; code
// that computes window positions itself must multiply by ins_size.
float vis_w(int layer) { return ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + ins_index]; }
float vis_h(int layer) { return ren.tex_dy_vis[PANEL_LAYER_BASE[layer] + ins_index]; }

void background(int frame = 0, float frames = 1.0f) { plot_ins_overlay(0.0f, 0.0f, 0.0f, frame, frames, 1, 0, 1); }

// A read-out of whole numbers: the rows of its places from the left, the
// sign's row and the strip's row count.
void readout(float x, float y, double v, int places, std::initializer_list<int> rows, int minus_row, float num_rows)
{
  // The length of rows is not passed on, so the list must hold one entry per place, as every
  // caller's does. Its storage lasts only for this call.
  NUM_plot_readout(x, y, v, places, 0, rows.begin(), num_rows, minus_row, 0);
}

float kt(float msc) { return msc * con.msctokts; }
// Only the two horizontal components count, so a climb adds nothing and the result is never
// negative.
float ground_speed_kt() { return kt(std::sqrt(flt[0].vx * flt[0].vx + flt[0].vz * flt[0].vz)); }
// The variation is added before wrapping: 350 true with 15 of variation gives 365, shown as 5.
float wind_dir_mag() { return fltwrap(atm.wind_dir_true + env.mag_var, 0.0f, 360.0f); }

void wind_arrow()
{
  // Below 1 m/s the relative angle is scaled down, so the arrow settles at 180 as the aircraft
  // stops. With the wind 90 off the heading it stands at 270 at speed, 225 at half a metre per
  // second and 180 at rest.
  const float a = std::clamp(flt[0].AV_msc, 0.0f, 1.0f);
  plot_ins_overlay(-14.0f, -10.0f, (atm.wind_dir_true - flt[0].psi) * a + 180.0f, 0, 1.0f, 1, 1, 2);
}

// The HSI's source slot: the GPS, or NAV1 or NAV2 (anything else reads NAV1).
int hsi_slot() { return nav.HSIsel == 2 ? R_GPS : nav.HSIsel == 1 ? R_NAV2 : R_NAV1; }

// The length is bounded by STR_DIM, so an ident that fills its array without a terminator is not
// read past the end.
std::string nav_ident(int slot) { return std::string(nav.nav_id[slot], strnlen(nav.nav_id[slot], STR_DIM)); }

// Tenths of a distance as five characters, leading zeros kept, the
// thousands and above cut off: 5.37 is "005.3", 1234.5 is "234.5".
std::string tenths_text(float d)
{
  if (!std::isfinite(d)) return "---";
  // The remainder is taken in floating point before the cast, so a huge distance still fits a
  // long. The sign is lost here; callers pass it to signed_text separately.
  const long v = static_cast<long>(std::fmod(std::trunc(std::fabs(static_cast<double>(d)) * 10.0), 10000.0));
  std::string s = {static_cast<char>('0' + v / 1000 % 10), static_cast<char>('0' + v / 100 % 10),
                   static_cast<char>('0' + v / 10 % 10), '.', static_cast<char>('0' + v % 10)};
  return s;
}

// Text at (x, y); a negative value gets its sign one glyph further left.
void signed_text(float x, float y, const std::string& s, bool negative, float row)
{
  // Moving the start left by one glyph width puts the digits in the same columns with or without
  // the sign.
  if (negative) TEXT_plot_string(x - vis_w(4) * inv_num_TEXT, y, "-" + s, row, 3.0f);
  else TEXT_plot_string(x, y, s, row, 3.0f);
}

// Expects 0 to 99: hundreds are dropped, and a negative value would not give digit characters.
std::string two_digits(int v) { return {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)}; }

void airspeed_tape()
{
  const float g = vis_w(4) / NUM_DIM;
  // Shown in knots, or in statute miles per hour when the aircraft's indicator is not in knots.
  const float v = flt[0].v_ind_kts * (veh[0].asi_is_kts ? 1.0f : con.nm_to_sm);
  const int s = SCROLL_AIRSPEED;
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 3);
  plot_clear_tape(1.0f - 3.0f * g, 1.0f + g, 0.0f, ren.tex_dx_tot[PANEL_LAYER_BASE[3] + ins_index], v, 4,
                  sma_tic_scroll[s], big_tic_scroll[s], num_mod_scroll[s], scale_scroll[s], 1, 4);
  // Drawing order matters from here: this overlay goes over the tape, the rolling digits over it,
  // and the last frame over the digits.
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 5.0f, 1, 0, 2);
  plot_solid_0_10_vert(-9.0f, 0.0f, v, 3, -1, -1, 1);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 1, 5.0f, 1, 0, 2);
}

void altitude_tape()
{
  const float g = vis_w(4) / NUM_DIM;
  const int s = SCROLL_ALTITUDE;
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 3);
  plot_clear_tape(1.0f - 3.0f * g, 1.0f - 5.0f * g, 0.0f, ren.tex_dx_tot[PANEL_LAYER_BASE[3] + ins_index],
                  flt[0].h_ind_ft, 6, sma_tic_scroll[s], big_tic_scroll[s], num_mod_scroll[s], scale_scroll[s], 2, 6);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 6.0f, 1, 0, 2);
  // The rolling digits count tens of feet, so 12340 ft is passed as 1234, while the tape itself
  // takes the full altitude.
  plot_solid_0_10_vert(6.0f, 0.0f, flt[0].h_ind_ft * 0.1f, 4, -1, -1, 1);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 1, 6.0f, 1, 0, 2);
}

void localizer_scale()
{
  const int s = hsi_slot();
  // A NAV source without a station type draws nothing, not even the background; the GPS is exempt
  // from this test.
  if (s != R_GPS && nav.nav_type[s] == 0) return;
  background();
  const float half = vis_w(1) * 0.5f;
  float x = 15.0f * nav.hdef_dots[s];
  // NaN is tested first because clamp would pass it through. It centres the pointer, while a large
  // deflection stops at the edge of the background.
  x = std::isnan(x) ? 0.0f : std::clamp(x, -half, half);
  // Through the turning path, so the pointer moves in sub-pixel steps.
  plot_ins_overlay(x, 0.0f, 0.0f, 0, 1.0f, 1, 1, 2);
}

void glideslope_scale()
{
  const int s = hsi_slot();
  if (s == R_GPS || nav.nav_type[s] != NAV_ILS) return;
  background();
  const float half = vis_h(1) * 0.5f;
  // Fifteen units per dot, negated so that a positive deflection moves the pointer down.
  float y = -15.0f * nav.vdef_dots[s];
  y = std::isnan(y) ? 0.0f : std::clamp(y, -half, half);
  plot_ins_overlay(0.0f, y, 0.0f, 0, 1.0f, 1, 0, 2);
}

void station_box(int side)
{
  const int sel = side == 1 ? nav.EFIS_1_sel : nav.EFIS_2_sel;
  int slot, f;
  if (sel == 2) {
    slot = side == 1 ? R_NAV1 : R_NAV2;
    // f picks both the background frame and the text row, so box and lettering change together: 0
    // for a VOR, 1 for an ADF, 2 for any other NAV type.
    f = nav.nav_type[slot] == NAV_VOR ? 0 : 2;
  } else if (sel == 0) {
    slot = side == 1 ? R_ADF1 : R_ADF2;
    f = 1;
  } else {
    return;
  }
  background(f, 3.0f);
  TEXT_plot_string(0.0f, -7.0f, nav_ident(slot), static_cast<float>(f), 3.0f);
  const float d = nav.dme_dist_nm[slot];
  if (!nav.has_dme[slot] || !std::isfinite(d)) {
    TEXT_plot_string(0.0f, -15.0f, "---", static_cast<float>(f), 3.0f);
    return;
  }
  // The sign appears only if a non-zero tenth was left after truncation: -0.04 shows "000.0",
  // -0.25 shows "-000.2".
  signed_text(0.0f, -15.0f, tenths_text(d), d < 0.0f && std::trunc(std::fabs(d) * 10.0f) > 0.0f,
              static_cast<float>(f));
}

void waypoint_box()
{
  int row = 2;
  // The row colours only the ident; the time and distance below use row 0.
  if (nav.map_mode == 1 && nav.gps_type == 3) row = 1;
  if (nav.map_mode == 0 && (nav.gps_type == 4 || nav.gps_type == 5)) row = 0;

  const float dist = nav.dme_dist_nm[R_GPS];
  // With distance to go and no speed this is infinite, which the clamp below turns into 999 hours.
  // A distance that is NaN ends up as zero hours.
  float hours = dist / kt(flt[0].V_msc);
  // Nothing to go and no speed: arrival now.
  if (std::isnan(hours)) hours = 0.0f;
  hours = std::clamp(hours, 0.0f, 999.0f);
  // Wrapped past midnight: 23:30 is 84600 s, one hour more is 88200, which becomes 1800 and reads
  // 00:30.
  const float t = fltwrap(mnw.zulu_time + hours * 3600.0f, 0.0f, 86400.0f);

  background(0, 2.0f);
  TEXT_plot_string(-4.0f, 2.0f, nav_ident(R_GPS), static_cast<float>(row), 3.0f);
  const int H = static_cast<int>(t / 3600.0f);
  const int M = static_cast<int>((t - H * 3600.0f) / 60.0f);
  TEXT_plot_string(-4.0f, -6.0f, two_digits(H), 0.0f, 3.0f);
  TEXT_plot_string(6.0f, -6.0f, two_digits(M), 0.0f, 3.0f);
  if (!std::isfinite(dist)) TEXT_plot_string(-10.0f, -14.0f, "---", 0.0f, 3.0f);
  else signed_text(-10.0f, -14.0f, tenths_text(dist), dist < 0.0f && std::trunc(std::fabs(dist) * 10.0f) > 0.0f, 0.0f);
}

void gear_box()
{
  bool down = true, up = true;
  // Both flags start true and any leg can clear them, so legs in transit, or some down and others
  // up, count as neither.
  for (int leg : GEAR_LEGS) {
    down = down && veh[0].gear_deploy[leg] > 0.99f;
    up = up && veh[0].gear_deploy[leg] < 0.01f;
  }
  // Renewed every frame while the gear is in between, so the ten seconds run from the end of the
  // movement.
  if (!down && !up) EFIS_timer.gear = mnw.totl_time + DISPLAY_HOLD;
  if (!(mnw.totl_time < EFIS_timer.gear)) return;
  background(down ? 0 : up ? 2 : 1, 3.0f);
}

void flap_box()
{
  const float r = flt[0].flap_rat;
  // Renewed for as long as the flaps are out, not just while they move, so the box disappears ten
  // seconds after they are retracted.
  if (r > 0.01f) EFIS_timer.flap = mnw.totl_time + DISPLAY_HOLD;
  if (!(mnw.totl_time < EFIS_timer.flap)) return;
  background();

  const float z = ins_size;
  // The bar hangs from the top edge and grows down with the flap ratio: a background 100 high at
  // 0.25 gives yt 50 and yb 25. w is half of one frame's width, as the layer holds three frames
  // side by side.
  const float yt = vis_h(1) * 0.5f, yb = yt - vis_h(1) * r, w = vis_w(2) / 6.0f;
  const int tex = PANEL_LAYER_BASE[2] + ins_index;
  // Texture coordinates span the whole texture, so these scale them to its visible part; an empty
  // size gives 0 instead of a division by zero.
  const float sx = ren.tex_dx_tot[tex] > 0.0f ? vis_w(2) / ren.tex_dx_tot[tex] : 0.0f;
  const float sy = ren.tex_dy_tot[tex] > 0.0f ? vis_h(2) / ren.tex_dy_tot[tex] : 0.0f;
  // Stretches a thin band from the middle of the first frame over the bar's full height.
  PANEL_2dquad(tex, 42, 1.0f, mnw.win_x - w * z, mnw.win_y + yb * z, mnw.win_x + w * z, mnw.win_y + yt * z, 0.0f,
               0.49f * sy, sx / 3.0f, 0.51f * sy);

  // While the flaps differ from the request, the pointer frame and the digit rows both change.
  const bool moving = std::fabs(r - flt[0].flap_rqst) > 0.001f;
  plot_ins_overlay(0.0f, yb, 0.0f, moving ? 1 : 2, 3.0f, 1, 0, 2);
  // The last detent's deflection is full flaps; a count beyond the table
  // reads its last entry.
  const int full = std::clamp(veh[0].flap_detents, 0, ACF_FLAP_SETTINGS - 1);
  const float deg = r * veh[0].flap_dn[full];
  if (moving) readout(7.0f, yb, deg, 2, {3, 2}, 2, 4.0f);
  else readout(7.0f, yb, deg, 2, {1, 0}, 0, 4.0f);
}

void vvi_limit(bool low)
{
  background();
  const float v = flt[0].vvi_ind_fpm;
  // The limit is compared with the unrounded speed. Within limits the box stays but is empty.
  const bool beyond = low ? v < veh[0].cus_rnd_lo_val[VVI_CUSTOM] : v > veh[0].cus_rnd_hi_val[VVI_CUSTOM];
  if (beyond) readout(-10.0f, 0.0f, std::round(v / 100.0f) * 100.0f, 5, {4, 3, 2, 1, 0}, 0, 5.0f);
}

void draw_element()
{
  static constexpr int mach_rows[5] = {4, 3, 2, 1, 0};
  switch (ins_type) {
  case 166:
  case 484: update_art_horiz(); return;
  case 167:
  case 168:
  case 169: update_glass_HSI(); return;
  case 445: update_glass_ASI_trend(); return;
  case 170: airspeed_tape(); return;
  case 171: altitude_tape(); return;
  // The vertical-speed handler draws the whole element, background included.
  case 172: update_VVI(); return;
  case 173: localizer_scale(); return;
  case 174: glideslope_scale(); return;
  case 175:
    background();
    readout(-16.0f, 15.0f, ground_speed_kt(), 4, {8, 7, 6, 5}, 5, 9.0f);
    readout(13.0f, 15.0f, kt(flt[0].AV_msc), 4, {8, 7, 6, 5}, 5, 9.0f);
    readout(-25.0f, 6.0f, wind_dir_mag(), 3, {4, 3, 2}, 2, 9.0f);
    readout(1.0f, 6.0f, kt(atm.wind_spd_msc), 2, {1, 0}, 0, 9.0f);
    wind_arrow();
    return;
  case 176: station_box(1); return;
  case 177: station_box(2); return;
  case 178: waypoint_box(); return;
  case 179:
    background();
    readout(-1.0f, 0.0f, ground_speed_kt(), 3, {2, 1, 0}, 0, 3.0f);
    return;
  case 180:
    background();
    NUM_plot_readout(-17.0f, 1.0f, flt[0].Mach, 5, 3, mach_rows, 5.0f, 0, 0);
    return;
  case 181:
    background();
    // Rounded to the nearest ten, so 1234 reads 1230 and the last digit does not flicker.
    readout(-10.0f, 0.0f, std::round(flt[0].vvi_ind_fpm / 10.0f) * 10.0f, 5, {4, 3, 2, 1, 0}, 0, 5.0f);
    return;
  case 182:
    background();
    // A bug at zero or below leaves the box blank.
    if (nav.radalt_bug_ft > 0.0f) readout(-4.0f, 0.0f, nav.radalt_bug_ft, 4, {3, 2, 1, 0}, 0, 4.0f);
    return;
  case 183: flap_box(); return;
  case 184: gear_box(); return;
  case 451:
  case 452: {
    const int slot = ins_type == 451 ? R_NAV1 : R_NAV2;
    if (nav.nav_type[slot] == 0) return;
    background(1, 2.0f);
    readout(-6.0f, -3.0f, fltwrap(nav.OBS_mag[slot], 0.0f, 360.0f), 3, {2, 1, 0}, 0, 3.0f);
    return;
  }
  case 586: {
    const bool metric = con.metric_press != 0;
    background(metric ? 1 : 0, 2.0f);
    // The read-out has no decimals, so inches are multiplied by 100: 29.92 reads 2992.
    const float shown = nav.baro_setting_HG * (metric ? con.hg_tomil : 100.0f);
    readout(-16.0f, 0.0f, shown, 4, {3, 2, 1, 0}, 0, 4.0f);
    return;
  }
  case 587:
    background();
    readout(0.0f, 4.0f, kt(flt[0].AV_msc), 4, {8, 7, 6, 5}, 5, 9.0f);
    readout(0.0f, -4.0f, ground_speed_kt(), 4, {8, 7, 6, 5}, 5, 9.0f);
    return;
  case 588:
    background();
    readout(-24.0f, 6.0f, wind_dir_mag(), 3, {4, 3, 2}, 2, 9.0f);
    readout(0.0f, 6.0f, kt(atm.wind_spd_msc), 2, {1, 0}, 0, 9.0f);
    wind_arrow();
    return;
  case 590: vvi_limit(true); return;
  case 591: vvi_limit(false); return;
  case 596:
    background();
    readout(-5.0f, 0.0f, flt[0].psi_ind_mag[1], 3, {2, 1, 0}, 0, 3.0f);
    return;
  default: {
    static const std::string none;
    // An index outside the table falls back to the empty string, so the alert itself cannot read
    // out of bounds.
    const std::string& path = ins_type >= 0 && ins_type < INS_TYPES ? ins_path[ins_type] : none;
    __MACIBM_alert(0, "Bad efis type!", path, "", "", ALERT_FATAL, "p_EFIS", __LINE__);
    return;
  }
  }
}

}  // namespace

void update_EFIS_element()
{
  // Written as a negated comparison so that a NaN voltage also counts as no power. The box timers
  // are not renewed while the display is dark.
  if (!stg.avionics || !(tot_volt_avail() > 0.1f)) return;
  if (flt[0].fail_stat[FAIL_EFIS_1] == FLT_FAIL_FAILED) return;
  // Lighting is switched here and not in draw_element, whose many early returns would otherwise
  // skip switching it back.
  set_lit_ins(1);
  draw_element();
  set_lit_ins(0);
}
