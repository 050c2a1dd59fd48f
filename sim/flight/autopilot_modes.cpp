// Autopilot mode logic: which receiver feeds it, when the flight director
// comes on, what a newly entered mode grabs and cancels, arming and capture,
// and the knots/Mach changeover at altitude.
#include <cmath>

#include "FLTUTIL_axes.h"
#include "HL_TYPES.h"
#include "autopilot.h"
#include "autopilot_local.h"
#include "integ_acf.h"
#include "p_handlers.h"

constexpr int RCV_GPS = 4;
constexpr float HNAV_CAPTURE_DOTS = 2.25f;
constexpr float VNAV_CAPTURE_DOTS = 0.05f;
constexpr float LEVEL_CHANGE_CAPTURE_FT = 150.0f;
constexpr float THRO_NUDGE = 0.05f;
constexpr float MACH_CHANGEOVER_FT = 28000.0f;

// The target grabs: each takes what the indicators show now.
static void grab_speed(const flt_struct& f) { nav.asi_hold_kts_mac = nav.km_is_mach ? f.Mach : f.v_ind_kts; }
static void grab_heading(const flt_struct& f) { nav.hdg_hold_mag = f.psi_ind_mag[nav.otto_ah_vac_ele & 1]; }
static void grab_vvi(const flt_struct& f) { nav.vvi_hold_fpm = f.vvi_ind_fpm; }
static void grab_alt(const flt_struct& f) { nav.alt_hold_ft_use = f.h_ind_ft; }
static void grab_pitch(const flt_struct& f) { nav.syn_hold_deg = f.the_ind[nav.otto_ah_vac_ele & 1]; }

// Every engine's throttle moved by d, within 0..the forward maximum: the
// push that starts a level change or settles into altitude hold.
static void nudge_throttles(int p, float d)
{
  flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  for (int e = 0; e < v.num_engines && e < ACF_ENGINES; ++e)
    f.CONT_thro_ref[e] = fltlim(f.CONT_thro_ref[e] + d, 0.0f, v.throt_max_FWD);
}

static void mode_entry(int p)
{
  const flt_struct& f = flt[p];
  const veh_struct& v = veh[p];
  const int prev_alt = apk.prev_alt;
  const bool thro_in = nav.mode_thro == AP_THRO_SPEED && apk.prev_thro != AP_THRO_SPEED;
  const bool hdng_in = nav.mode_hdng == AP_HDNG_HOLD && apk.prev_hdng != AP_HDNG_HOLD;
  const int alt_in = nav.mode_alt_ != prev_alt ? nav.mode_alt_ : AP_OFF;
  // Taken before the grabs and cancellations: a mode cancelled here and
  // switched on again next frame is not seen as entered.
  apk.prev_thro = nav.mode_thro;
  apk.prev_hdng = nav.mode_hdng;
  apk.prev_alt = nav.mode_alt_;

  if (thro_in) {
    if (!v.has_asi_set) grab_speed(f);
    if (nav.mode_alt_ == AP_ALT_SPEED || nav.mode_alt_ == AP_ALT_LEVEL_CHANGE) nav.mode_alt_ = AP_OFF;
  }
  if (hdng_in) {
    if (!v.has_hdg_set) grab_heading(f);
    if (nav.mode_hnav == AP_HNAV_CAPTURED) nav.mode_hnav = AP_OFF;
  }
  const auto cancel_glide_slope = [] {
    if (nav.mode_vnav == AP_VNAV_CAPTURED) nav.mode_vnav = AP_OFF;
  };
  switch (alt_in) {
  case AP_ALT_SPEED:
    if (!v.has_asi_set) grab_speed(f);
    if (nav.mode_thro == AP_THRO_SPEED) nav.mode_thro = AP_OFF;
    cancel_glide_slope();
    break;
  case AP_ALT_VVI:
    if (!v.has_vvi_set) grab_vvi(f);
    cancel_glide_slope();
    break;
  case AP_ALT_HOLD:
    // The dial first, so that without a selector the present altitude wins.
    if (!mnw.eq_pfc_switches) nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
    if (!v.has_alt_set) grab_alt(f);
    if (!v.has_vvi_set) grab_vvi(f);
    cancel_glide_slope();
    if (prev_alt == AP_ALT_LEVEL_CHANGE)
      nudge_throttles(p, nav.alt_hold_ft_use >= f.h_ind_ft ? -THRO_NUDGE : THRO_NUDGE);
    break;
  case AP_ALT_LEVEL_CHANGE:
    grab_speed(f);
    nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
    if (nav.mode_thro == AP_THRO_SPEED) nav.mode_thro = AP_OFF;
    cancel_glide_slope();
    if (prev_alt == AP_ALT_HOLD)
      nudge_throttles(p, nav.alt_hold_ft_use >= f.h_ind_ft ? THRO_NUDGE : -THRO_NUDGE);
    break;
  case AP_ALT_PITCH:
    grab_pitch(f);
    cancel_glide_slope();
    break;
  default: break;
  }
}

// Made after the previous-mode memory was taken, so the next frame sees each
// change as an entry.
static void arming_and_capture(int p)
{
  const flt_struct& f = flt[p];
  const int w = apf.w_nav;
  if (nav.mode_hnav == AP_HNAV_ARMED && (std::fabs(nav.hdef_dots[w]) < HNAV_CAPTURE_DOTS || w == RCV_GPS)) {
    nav.mode_hnav = AP_HNAV_CAPTURED;
    nav.mode_hdng = AP_OFF;
  }
  if (nav.mode_vnav == AP_VNAV_ARMED && std::fabs(nav.vdef_dots[w]) < VNAV_CAPTURE_DOTS) {
    nav.mode_vnav = AP_VNAV_CAPTURED;
    nav.mode_alt_ = AP_OFF;
  }
  if (nav.mode_alt_ == AP_ALT_LEVEL_CHANGE &&
      std::fabs(nav.alt_hold_ft_use - f.h_ind_ft) < LEVEL_CHANGE_CAPTURE_FT) {
    nav.mode_alt_ = AP_ALT_HOLD;
    nav.mode_thro = AP_THRO_SPEED;
  }
}

// The knots/Mach change at altitude works the panel's knots/Mach switch, so
// the hold keeps its speed by the switch's own rule.
constexpr int SW_KNOTS_MACH = 476;

void ap_modes(int p)
{
  const veh_struct& v = veh[p];
  const flt_struct& f = flt[p];
  apf.w_nav = nav.HSIsel == 2 ? RCV_GPS : nav.HSIsel;
  if (apf.w_nav < 0 || apf.w_nav >= NAV_RADIOS) apf.w_nav = 0;

  if (nav.mode_hdng != AP_OFF || nav.mode_alt_ != AP_OFF || nav.mode_hnav != AP_OFF ||
      nav.mode_vnav != AP_OFF) {
    if (v.has_SC_fd || v.has_DC_fd) {
      if (nav.mode_fdir < AP_FDIR_BARS) nav.mode_fdir = AP_FDIR_BARS;
    } else if (!mnw.eq_pfc_switches) {
      nav.mode_fdir = AP_FDIR_SERVOS;
    }
  }
  mode_entry(p);
  if (!net.getting_auto_mode) arming_and_capture(p);

  if (!v.has_knots_mach) {
    const double changeover = MACH_CHANGEOVER_FT * con.fttomtrs;
    if ((!nav.km_is_mach && f.dob_y > changeover) || (nav.km_is_mach && f.dob_y < changeover))
      update_dashbool(SW_KNOTS_MACH, 0);
  }
}
