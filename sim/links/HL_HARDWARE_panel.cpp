// The console's switch, radio and autopilot panel: the second half of the
// decoder, run only when the panel is fitted. A message is a code byte and
// one operand byte; every byte read is offered as a code, so an operand that
// happens to equal a code acts as that code too (the console is built for it).
#include <algorithm>
#include <cmath>

#include "EVENT.h"
#include "HL_HARDWARE_local.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_windows.h"
#include "PROPEL.h"

// Applies one code and operand pair to the switch, radio and autopilot state. HW_panel_bytes
// offers the pair to each group of handlers in turn, and a group ignores codes that are not its
// own. Push actions share a single debounce, so the order of the handlers decides which of two
// claims on one message is accepted. The radio modes and the timer defined here are what the
// output builder shows, and clearing panel_inited makes it start again with blanking slots. Held
// buttons are kept as flags and act as later bytes are decoded.
int show_rad1 = 0, show_rad2 = 0;
int adf_ant = 1, adf_bfo = 0;
int adf_timer_showing = 0, adf_timer_running = 0;
float adf_timer_sec = 0.0f;

namespace {

constexpr float DEBOUNCE_S = 0.15f;
constexpr int WIN_WEATHER = 4, WIN_MAP = 16;
constexpr int KEY_USE_LIST = 2;  // a command of the key table, as if its key were typed
constexpr int MENU_PANEL_RESET = 1500;
constexpr int ALT_STEP_EVERY = 30;  // decoded bytes between altitude steps while held
constexpr int CALL_WRAP = 10000;

int lft_sel = 1, rgt_sel = 2;  // fuel selector knobs, coded 0, 1, 4, 2
// The two times run on different clocks: the brake hold on simulator time, the debounce on real
// time.
float off_time = 0.0f;         // mnw.totl_time until which a momentary brake press holds
float prev_time = 0.0f;        // mnw.real_time of the last accepted debounced action
int up_trimming = 0, dn_trimming = 0, but_testing = 0, old_auto_throt = 0;
int call = 0;

// One debounce for every action: accepted only 0.15 s of real time after the
// last accepted one of any kind.
bool debounced()
{
  // A true result uses up the interval for the other actions as well. Callers therefore test the
  // code and operand first and call this last, or an unrelated byte would block the next real
  // press.
  if (mnw.real_time - prev_time <= DEBOUNCE_S) return false;
  prev_time = mnw.real_time;
  return true;
}

void key_slot(int n) { app_hooks.handlekey(KEY_USE_LIST, static_cast<unsigned char>(mnw.key[n])); }

float wrap360(float a) { return fltwrap(a, 0.0f, 360.0f); }

int engines() { return std::clamp(veh[0].num_engines, 0, ACF_ENGINES); }

void switches(uchar c, uchar op)
{
  const bool console = mnw.eq_pfc_centercon != 0;
  if (c == 0xDB || c == 0xCB) stg.battery = c == 0xDB;
  if (c == 0xDD || c == 0xCD) stg.generator[0] = c == 0xDD;
  if (c == 0xDE || c == 0xCE) stg.generator[1] = c == 0xDE;
  if (c == 0xDC || c == 0xCC) {
    stg.avionics = c == 0xDC;
    // The next output frame then starts with the blanking slots, whichever way the avionics switch
    // moved.
    panel_inited = 0;
  }
  if (c == 0x92 && !console && (op == 1 || op == 2)) {
    const int e = op - 1;
    // start_time is an end time: 1 s ahead for engine types 0 and 1, 10 s ahead for the others.
    // Operands 1 and 2 become engine indexes 0 and 1.
    stg.start_time[e] = mnw.totl_time + (veh[0].engn_type[e] == 0 || veh[0].engn_type[e] == 1 ? 1.0f : 10.0f);
  }
  if ((c == 0x98 || c == 0x99) && !console && op <= 3) flt[0].CONT_ignition[c - 0x98] = op;
  // The operand is a bit mask holding the position of every light switch: 5 turns on landing,
  // beacon and strobe lights and turns navigation and taxi lights off.
  if (c == 0x9A) {
    flt[0].nav_lite = (op & 2) ? 1 : 0;
    flt[0].bea_lite = flt[0].str_lite = (op & 1) ? 1 : 0;
    flt[0].lan_lite = (op & 4) ? 1 : 0;
    flt[0].tax_lite = (op & 8) ? 1 : 0;
  }
  if (c == 0xD7 || c == 0xC7) stg.ice_pitot_heat = c == 0xD7;
  if (c == 0xD6 || c == 0xC6) stg.fuel_pump[0] = c == 0xD6;
  if (c == 0xD9 || c == 0xC9) stg.fuel_pump[1] = c == 0xD9;
  // The gear handle moves only towards the switch's position.
  if (c == 0xD2 && flt[0].gear_handle != 0) evt_svc.update_dashbool(DASH_GEAR, 0);
  if (c == 0xC2 && flt[0].gear_handle == 0) evt_svc.update_dashbool(DASH_GEAR, 0);
  if (c == 0x90 && op == 1) key_slot(KEY_FLAPS_UP);
  if (c == 0x90 && op == 2) key_slot(KEY_FLAPS_DN);
}

void brake_cowl_fuel(uchar c, uchar op)
{
  // Without the toggle option the console owns the parking brake: each decoded byte writes it,
  // whatever its code. A repeated 0xD5 extends the hold, and the first byte decoded after the hold
  // has run out releases the brake.
  if (!mnw.eq_pfc_brake_tog) {
    if (c == 0xD5) off_time = mnw.totl_time + 1.0f;
    flt[0].parkbrake = off_time > mnw.totl_time ? 1.0f : 0.0f;
  } else if (c == 0xD5 && debounced()) {
    flt[0].parkbrake = flt[0].parkbrake <= 0.5f ? 1.0f : 0.0f;
  }
  if ((c == 0x91 || c == 0x96) && (op == 1 || op == 2)) flt[0].CONT_cowl[c == 0x91 ? 0 : 1] = op == 1 ? 0.0f : 1.0f;
  static constexpr int SEL_CODE[4] = {0, 1, 4, 2};
  if (c == 0x93 && op <= 3) lft_sel = SEL_CODE[op];
  if (c == 0x97 && op <= 3) rgt_sel = SEL_CODE[op];
  const bool left = lft_sel == 1 || lft_sel == 4;
  const bool right = rgt_sel == 2 || lft_sel == 4;
  // The start values 1 and 2 feed from both sides, which gives 4. A left knob at operand 2 is
  // stored as code 4 and gives the same result alone.
  stg.fuel_tank_sel = left && right ? 4 : left ? 1 : right ? 2 : 0;
  stg.fuel_tank_xfr = lft_sel == 2 ? 2 : rgt_sel == 1 ? 1 : 0;
  if (c == 0x97 && op >= 0x10 && op <= 0x12) stg.fuel_tank_xfr = op - 0x10;
}

void panel_keys(uchar c)
{
  if (c < 0xB0 || c > 0xB5 || !debounced()) return;
  if (c == 0xB0 || c == 0xB1) init_flt_0(608, 601);
  if (c == 0xB5) key_slot(KEY_PAUSE);
  // The same key opens and closes the map, since window 0 is asked for when the map is already on
  // top.
  if (c == 0xB3) MACIBM_startwind(mnw.top_win == WIN_MAP ? 0 : WIN_MAP, "PFC");
  if (c == 0xB4) MACIBM_startwind(mnw.top_win == WIN_WEATHER ? 0 : WIN_WEATHER, "PFC");
  if (c == 0xB2) {
    MACIBM_startwind(0, "PFC");
    app_hooks.handlemenu(MENU_PANEL_RESET);
  }
}

void knobs(uchar c, uchar op)
{
  int crs_but = 0, obs1_but = 0, obs2_but = 0;
  if ((c == 0xF8 || c == 0xE8) && op <= 0x1F) {
    const int s = c == 0xF8 ? 1 : -1;  // 0xF8 one way, 0xE8 the other
    // The low four bits pick the knob and bit 0x10 marks a fast turn. Code 0xE8 with operand 0x12
    // is a fast turn of knob 2 and raises the heading by 3 degrees.
    const bool fast = (op & 0x10) != 0;
    switch (op & 0x0F) {
      case 0:
        if (veh[0].has_radalt)
          nav.radalt_bug_ft = std::clamp(nav.radalt_bug_ft - s * (fast ? 10.0f : 5.0f), 0.0f, 2500.0f);
        else
          nav.CARD_mag[2] = wrap360(nav.CARD_mag[2] + s * (fast ? 2.0f : 1.0f));
        break;
      case 1: crs_but = -s * (fast ? 2 : 1); break;
      case 2: nav.hdg_hold_mag = wrap360(nav.hdg_hold_mag - s * (fast ? 3.0f : 1.0f)); break;
      case 3: nav.baro_setting_HG = std::clamp(nav.baro_setting_HG - s * (fast ? 0.01f : 0.005f), 0.0f, 35.0f); break;
      case 4: obs1_but = -s * (fast ? 2 : 1); break;
      case 5: obs2_but = -s * (fast ? 2 : 1); break;
      default: break;
    }
  }
  // Courses move only with a knob; those at rest are already in range.
  if (!crs_but && !obs1_but && !obs2_but) return;
  // Without an HSI the course knob shifts the directional gyro and each OBS knob has its own
  // course. With one, the course knob sets OBS 0 and both OBS knobs act on OBS 1.
  if (!veh[0].has_hsi) {
    flt[0].dg_drift[0] = fltwrap(flt[0].dg_drift[0] - crs_but, -180.0f, 180.0f);
    nav.OBS_mag[0] = wrap360(nav.OBS_mag[0] - obs1_but);
    nav.OBS_mag[1] = wrap360(nav.OBS_mag[1] - obs2_but);
  } else {
    nav.OBS_mag[0] = wrap360(nav.OBS_mag[0] + crs_but);
    nav.OBS_mag[1] = wrap360(nav.OBS_mag[1] + obs1_but + obs2_but);
  }
}

// COM 1, COM 2, NAV 1, NAV 2 heads (down code 0xF0..0xF3, up code 0x10 less).
void radio_head(uchar c, uchar op)
{
  const bool down = c >= 0xF0 && c <= 0xF3;
  // By code the heads run COM 1, NAV 1, COM 2, NAV 2, so code 0xF2 is COM 2 with r = 1.
  const int head = (c & 0x0F), r = head == 0 || head == 1 ? 0 : 1;
  const bool com = head == 0 || head == 2;
  const int inc = down ? -1 : 1;
  // Tuning returns before the debounce, so quick clicks of a knob are not lost. It changes the
  // standby frequency, which operand 1 then swaps with the active one.
  if (op == 3 || op == 4) {
    int* f = com ? &nav.CfreqSTDBY[r] : &nav.NfreqSTDBY[r];
    (com ? evt_svc.COMinc : evt_svc.NAVinc)(f, op == 3 ? inc : 5 * inc, op == 3 ? 1 : 2);
    return;
  }
  if (!down || op > 2 || !debounced()) return;
  if (op == 0) {
    if (com) nav.power[r] = !nav.power[r];
    if (!com) (r == 0 ? show_rad1 : show_rad2) ^= 1;
  }
  if (op == 1 && com) std::swap(nav.Cfreq[r], nav.CfreqSTDBY[r]);
  if (op == 1 && !com) std::swap(nav.Nfreq[r], nav.NfreqSTDBY[r]);
  if (op == 2) {
    // COM receivers are numbered from 10 and NAV from 0, so COM 2 selects 11. Pressing the
    // selected one again sets 99.
    const int sel = com ? 10 + r : r;
    nav.audio_sel = nav.audio_sel == sel ? 99 : sel;
  }
}

void adf_head(uchar c, uchar op)
{
  const bool down = c == 0xF5;
  if (op == 3 || op == 4) {
    const int step = (op == 3 ? 20 : 1) * (down ? -1 : 1);
    // The second remainder handles the negative result a step below 0 leaves: 0 - 1 becomes 999,
    // and 990 + 20 becomes 10.
    nav.NfreqSTDBY[2] = ((nav.NfreqSTDBY[2] + step) % 1000 + 1000) % 1000;
    // The timer shares the standby window, so it has to give way for the new frequency to be seen.
    adf_timer_showing = 0;
    return;
  }
  if (!down) return;
  // This zeroes the timer without stopping it; a running timer counts on from 0.
  if (op == 8) {
    adf_timer_sec = 0.0f;
    adf_timer_showing = 1;
    return;
  }
  if (op > 7 || !debounced()) return;
  if (op == 0) nav.power[2] = !nav.power[2];
  if (op == 1) std::swap(nav.Nfreq[2], nav.NfreqSTDBY[2]);
  if (op == 2) nav.audio_sel = nav.audio_sel == 2 ? 99 : 2;
  if (op == 5) adf_ant = !adf_ant;
  if (op == 6) adf_bfo = !adf_bfo;
  if (op == 7) {
    adf_timer_running = !adf_timer_running;
    adf_timer_showing = 1;
  }
}

void dme_head(uchar c, uchar op)
{
  const bool down = c == 0xF4;
  // The DME has no standby, so its knob tunes the active frequency directly.
  if (op == 3) evt_svc.NAVinc(&nav.Nfreq[5], down ? -1 : 1, 1);
  if (op == 4) evt_svc.NAVinc(&nav.Nfreq[5], down ? -5 : 5, 2);
  if (op == 9) nav.RMIsel = down ? 1 : 0;
  if (!down) return;
  if (op == 7) nav.DME_mode = 0;
  if (op == 8) nav.DME_mode = 1;
  if (op == 1) nav.DME_mode = 2;
  if (op == 5 || op == 6) {
    nav.power[5] = 1;
    nav.DME_01 = op - 5;
  }
  if (op == 0) nav.power[5] = 0;
}

void radios(uchar c, uchar op)
{
  if ((c >= 0xF0 && c <= 0xF3) || (c >= 0xE0 && c <= 0xE3)) radio_head(c, op);
  if (c == 0xF5 || c == 0xE5) adf_head(c, op);
  if (c == 0xF4 || c == 0xE4) dme_head(c, op);
  if ((c == 0x94 || c == 0xF7) && op <= 4) stg.tran_mode = op;
  // Operands 5 to 8 become digit numbers 1 to 4, and the code gives the direction.
  if ((c == 0xF7 || c == 0xE7) && op >= 5 && op <= 8) evt_svc.XPNinc(&nav.transponder, c == 0xF7 ? -1 : 1, op - 4);
  if (c == 0xF7 && op == 9) evt_svc.update_XPNDR(1);
}

// Stepping a value that is off the grid also snaps it: 1250 + 100 is 1350, which rounds to 1400.
float round_100(float v) { return std::round(v / 100.0f) * 100.0f; }

void centre_knobs(uchar c, uchar op)
{
  const bool f9 = c == 0xF9, e9 = c == 0xE9;
  if (!f9 && !e9) return;
  const int s = f9 ? -1 : 1;
  if (!mnw.eq_pfc_centercon) {
    // This press uses up the shared debounce, so action 17, which the same message asks for in
    // autopilot(), takes effect only when the centre console is fitted. Calling autopilot() first
    // would change that.
    if (f9 && op == 1 && debounced()) nav.HSIsel = (nav.HSIsel + 1) % 3;
    if (f9 && op == 7) nav.OBS_mag[4] = nav.sel_crs_mag[4];
    if (op >= 0x0A && op <= 0x0C) {
      static constexpr int GPS_F9[3] = {3, -2, 1};
      evt_svc.update_GPS(f9 ? GPS_F9[op - 0x0A] : -GPS_F9[op - 0x0A]);
    }
  } else {
    const bool mach = nav.km_is_mach != 0;
    if (op == 0x0B) nav.asi_hold_kts_mac += s * (mach ? 0.1f : 10.0f);
    if (op == 0x0C) nav.asi_hold_kts_mac += s * (mach ? 0.01f : 1.0f);
    if (f9 && op == 0x0A) nav.baro_setting_HG = 29.92f;
  }
  if (op == 0x0F) {
    nav.alt_hold_ft_dial = round_100(nav.alt_hold_ft_dial + s * 100.0f);
    nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
  }
  if (op == 0x10) nav.vvi_hold_fpm = round_100(nav.vvi_hold_fpm + s * 100.0f);
}

// The autopilot action a message asks for, 0 for none; the last match wins.
int autopilot_action(uchar c, uchar op)
{
  int a = 0;
  // Operands 3 to 9 map to actions 8 to 14.
  if (c == 0xF6 && op <= 9) a = op == 0 ? 1 : op == 1 ? 4 : op == 2 ? 6 : op + 5;
  if (c == 0xE6 && op == 1) a = 5;
  if (c == 0xE6 && op == 2) a = 7;
  if (c == 0xE6 && op == 9) a = 15;
  if (c == 0xF9 && op == 0x0D) a = 2;
  if (c == 0xF9 && op == 0x0E) a = 3;
  if (c == 0xF9 && op == 0) a = 16;
  if (c == 0xF9 && op == 1) a = 17;
  if (c == 0xF9 && op == 7) a = 18;
  if (c == 0xF9 && op == 9) a = 19;
  if (c == 0xF9 && op == 8) a = 20;
  if (c == 0x9C) {
    if (op & 8) a = 21;
    if (op & 4) a = 22;
    // Code 0x9C writes ice_all and old_auto_throt here besides choosing an action, so call this
    // once per message. A change of bit 1 outranks the others: operand 9 after the bit was 0
    // returns 23, not 21.
    stg.ice_all = (op & 2) ? 1 : 0;
    const int now = (op & 1) ? 1 : 0;
    if (now && !old_auto_throt) a = 23;
    if (!now && old_auto_throt) a = 24;
    old_auto_throt = now;
  }
  return a;
}

void apply_action(int a)
{
  const bool fd = veh[0].has_SC_fd || veh[0].has_DC_fd;
  switch (a) {
    case 1: nav.mode_fdir = nav.mode_fdir == 2 ? 1 : 2; break;
    case 2: nav.mode_alt_ = 14; break;
    case 3:
      nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
      nav.mode_alt_ = 15;
      break;
    case 4: dn_trimming = 1; break;
    case 5: dn_trimming = 0; break;
    case 6: up_trimming = 1; break;
    case 7: up_trimming = 0; break;
    case 8:
      if (fd && nav.mode_fdir == 0) {
        nav.mode_fdir = 1;
      } else if (fd) {
        nav.mode_fdir = 0;
        key_slot(KEY_OTTO_OFF);
      }
      break;
    case 9:
      // The present altitude is stored before the key is sent, so the key's command already finds
      // it as the target.
      nav.alt_hold_ft_use = flt[0].h_ind_ft;
      key_slot(KEY_ALT);
      break;
    case 10: key_slot(KEY_HDG); break;
    case 11: key_slot(KEY_HNAV); break;
    case 12: key_slot(KEY_VNAV); break;
    case 13: nav.loc_is_back = !nav.loc_is_back; break;
    case 14: but_testing = 1; break;
    case 15: but_testing = 0; break;
    case 17:
      for (int e = 0; e < engines(); ++e) set_thro(e, veh[0].throt_max_FWD);
      break;
    case 21:
      if (nav.mode_thro == 10) nav.mode_thro = 9;
      break;
    case 22: stg.yaw_damper_on = !stg.yaw_damper_on; break;
    case 23: nav.mode_thro = 10; break;
    case 24: nav.mode_thro = 9; break;
    // Actions 16, 18, 19 and 20 have no case and end here; they show up only in
    // last_PFC_auto_button_input.
    default: break;
  }
}

void autopilot(uchar c, uchar op)
{
  call = (call + 1) % CALL_WRAP;
  const int a = autopilot_action(c, op);
  if (a && debounced()) {
    // A changing count with the action in its last two digits.
    int& v = net.last_PFC_auto_button_input;
    // The hundreds change with each accepted action, so a repeated button still gives a new value:
    // 204 followed by action 8 becomes 308. After the 900s the hundreds return to 0.
    v = v / 100 * 100 + 100;
    if (v > 999) v = 0;
    v += a;
    apply_action(a);
  }
  // While the button is held, each decoded byte moves the end of the test to 1 s from now.
  if (but_testing) nav.auto_test_timeout = mnw.totl_time + 1.0f;
  // The altitude select steps on the press itself, accepted or not, and every
  // 30th decoded byte while held.
  const bool tick = call % ALT_STEP_EVERY == 0;
  // A press that falls on a tick still adds one step of 100 ft, because both causes share this
  // test.
  if ((up_trimming && tick) || a == 6) {
    nav.alt_hold_ft_dial += 100.0f;
    nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
  }
  if ((dn_trimming && tick) || a == 4) {
    nav.alt_hold_ft_dial -= 100.0f;
    nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
  }
}

}  // namespace

void HW_panel_bytes(uchar c, uchar op)
{
  switches(c, op);
  brake_cowl_fuel(c, op);
  panel_keys(c);
  if (c == 0xD4 || c == 0xC4)
    for (int e = 0; e < engines(); ++e) flt[0].CONT_heat[e] = c == 0xD4 ? 1.0f : 0.0f;
  knobs(c, op);
  radios(c, op);
  veh[0].has_hdg_set = veh[0].has_vvi_set = veh[0].has_alt_set = 1;
  centre_knobs(c, op);
  autopilot(c, op);
}

void HW_reset_panel()
{
  show_rad1 = show_rad2 = 0;
  adf_ant = 1;
  adf_bfo = adf_timer_showing = adf_timer_running = 0;
  adf_timer_sec = 0.0f;
  // Codes 1 and 2 restore the selection of both tanks.
  lft_sel = 1;
  rgt_sel = 2;
  off_time = prev_time = 0.0f;
  up_trimming = dn_trimming = but_testing = old_auto_throt = 0;
  call = 0;
}
