// The keyboard command hook: the fixed groups first, then the typing gate,
// pause and zoom, Space and Return, and the key-table commands in their fixed
// order. Every test of the table is independent: a character held by several
// slots runs each matching command, each seeing what the ones before left.
#include <cmath>
#include <cstring>

#include "2_plot_frame_seams.h"
#include "2_view_frame.h"
#include "EVENT.h"
#include "FLTUTIL_axes.h"
#include "HL_GRAPH.h"
#include "HL_MATH_FUN.h"
#include "HL_MOVIE.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "Hl_MNW.h"
#include "SCN_VECTORS.h"
#include "SIM_MAIN_records.h"
#include "hl_string.h"
#include "p_handlers.h"
#include "p_steppers.h"
#include "p_trims.h"

namespace {

constexpr int PEER_MESSAGE_SLOTS = 9;  // chat goes to peer slots 0 to 8
constexpr int MODE_OFF = 9;            // the off value of every autopilot mode

// The key matches the slot; a slot holding 0 is unassigned and matches nothing,
// so a device sending character 0 fires no command.
bool hit(char c, int slot) { return mnw.key[slot] != 0 && c == mnw.key[slot]; }

void toggle_mode(int& mode, int on) { mode = mode == on ? MODE_OFF : on; }

void cycle_target(int step)
{
  const int n = evt_svc.planes_to_handle(stg.numacf, 0);
  // With no other aircraft there is nothing to cycle to: the target stays.
  if (n < 2) return;
  stg.p_targ = intwrap(stg.p_targ + step, 1, n - 1);
}

void reversers()
{
  const veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  if (!v.rev_thrust_EQ) return;
  const int mode = f.CONT_prop_mode[0] == 3 ? 1 : 3;
  for (int e = 0; e < v.num_engines && e < ACF_ENGINES; ++e) {
    if (f.fail_stat[78 + e] == FLT_FAIL_FAILED) continue;  // reverser locked
    f.CONT_thro_ref[e] = 0.01f;
    f.CONT_prop_mode[e] = mode;
  }
}

float detent_ratio(int d)
{
  const veh_struct& v = veh[0];
  const int last = intlim(v.flap_detents, 0, ACF_FLAP_SETTINGS - 1);
  const float lo = v.flap_dn[0], hi = v.flap_dn[last];
  if (hi == lo) return 0.5f;
  return (v.flap_dn[d] - lo) / (hi - lo);
}

void flap_block(char c)
{
  const int last = intlim(veh[0].flap_detents, 0, ACF_FLAP_SETTINGS - 1);
  float best = 9.9f;
  int det = 0;
  for (int d = 0; d <= last; ++d) {
    const float dis = std::fabs(detent_ratio(d) - flt[0].flap_rqst);
    if (dis < best) {
      best = dis;
      det = d;
    }
  }
  if (hit(c, KEY_FLAPS_UP)) det = intlim(det - 1, 0, last);
  if (hit(c, KEY_FLAPS_DN)) det = intlim(det + 1, 0, last);
  flt[0].flap_rqst = detent_ratio(det);
}

void view_ring(int dir)
{
  static constexpr int ring[8] = {1500, 1505, 1507, 1509, 1511, 1510, 1508, 1506};
  int at = -1;
  for (int k = 0; k < 8; ++k)
    if (ring[k] == ren.view_type_act) at = k;
  int next;
  if (at < 0) next = dir > 0 ? 1505 : 1506;
  else next = ring[(at + dir + 8) % 8];
  APPLICATION_handlemenu(next);
}

void radio_keys(char c)
{
  struct step {
    int inc, part;
  };
  static constexpr step four[4] = {{-1, 1}, {1, 1}, {-5, 2}, {5, 2}};
  static constexpr step adf[6] = {{-1, 1}, {1, 1}, {-1, 2}, {1, 2}, {-1, 3}, {1, 3}};
  static constexpr step xpn[8] = {{-1, 1}, {1, 1}, {-1, 2}, {1, 2}, {-1, 3}, {1, 3}, {-1, 4}, {1, 4}};
  for (int s = KEY_RADIO_FIRST; s <= KEY_RADIO_LAST; ++s) {
    if (!hit(c, s)) continue;
    const int k = s - KEY_RADIO_FIRST;
    if (k < 4) evt_svc.COMinc(&nav.Cfreq[0], four[k].inc, four[k].part);
    else if (k < 8) evt_svc.NAVinc(&nav.Nfreq[0], four[k - 4].inc, four[k - 4].part);
    else if (k < 12) evt_svc.COMinc(&nav.Cfreq[1], four[k - 8].inc, four[k - 8].part);
    else if (k < 16) evt_svc.NAVinc(&nav.Nfreq[1], four[k - 12].inc, four[k - 12].part);
    else if (k < 22) evt_svc.ADFinc(&nav.Nfreq[2], adf[k - 16].inc, adf[k - 16].part);
    else evt_svc.XPNinc(&nav.transponder, xpn[k - 22].inc, xpn[k - 22].part);
  }
}

void return_key()
{
  if (evt_svc.has_multiplayer()) {
    if (mnw.typing_message) {
      mnw.typing_message = 0;
      const int len = static_cast<int>(strnlen(net.str_mess_snd, sizeof net.str_mess_snd - 1)) + 1;
      for (int slot = 0; slot < PEER_MESSAGE_SLOTS; ++slot) evt_svc.NET_send("MESS", net.str_mess_snd, len, slot);
    } else {
      mnw.typing_message = 1;
    }
    net.str_mess_snd[0] = 0;
    g_cs_input[0] = 0;
    return;
  }
  if (atc.menu_up == 0) {
    atc.menu_up = 1;
    atc.menu_level = 0;
  } else {
    evt_svc.plot_atc_options(1);
    return_hit = 0;
  }
}

void space_key()
{
  if (stg.car_inprog) stg.car_inprog = 0;
  else if (stg.tow_inprog) stg.tow_inprog = 0;
  else if (stg.win_inprog) stg.win_inprog = 0;
  else evt_svc.start_fire();
}

// Slots 1 to 8 and 22 to 31.
void first_block(char c)
{
  flt_struct& f = flt[0];
  if (hit(c, KEY_REVERSERS)) reversers();
  if (hit(c, KEY_IDENT)) evt_svc.update_XPNDR(1);
  if (hit(c, KEY_JETTISON)) evt_svc.update_dashbool(DASH_JETTISON, 0);
  if (hit(c, KEY_GEAR)) evt_svc.update_dashbool(DASH_GEAR, 0);
  if (hit(c, KEY_BRAKES)) f.parkbrake = f.parkbrake < 0.01f ? 0.5f : 0.0f;
  if (hit(c, KEY_BRAKES_MAX)) f.parkbrake = f.parkbrake < 0.01f ? 1.0f : 0.0f;
  if (hit(c, KEY_CLOCK_BACK)) mnw.zulu_time = fltwrap(mnw.zulu_time - 240.0f, 0.0f, 86400.0f);
  if (hit(c, KEY_CLOCK_FWD)) mnw.zulu_time = fltwrap(mnw.zulu_time + 240.0f, 0.0f, 86400.0f);
  if (hit(c, KEY_TARG_PREV)) cycle_target(-1);
  if (hit(c, KEY_TARG_NEXT)) cycle_target(1);
  if (hit(c, KEY_HDG_DN)) nav.hdg_hold_mag = fltwrap(nav.hdg_hold_mag - 1.0f, 0.0f, 360.0f);
  if (hit(c, KEY_HDG_UP)) nav.hdg_hold_mag = fltwrap(nav.hdg_hold_mag + 1.0f, 0.0f, 360.0f);
  for (int s = KEY_OBS1_DN; s < KEY_OBS1_DN + 4; ++s) {
    if (!hit(c, s)) continue;
    float& obs = nav.OBS_mag[(s - KEY_OBS1_DN) / 2];
    obs = fltwrap(obs + ((s - KEY_OBS1_DN) % 2 ? 1.0f : -1.0f), 0.0f, 360.0f);
  }
}

// Slots 62 to 96 (but 89 and 90, which act earlier).
void second_block(char c)
{
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (hit(c, KEY_FLAPS_UP) || hit(c, KEY_FLAPS_DN)) flap_block(c);
  const int engines = intlim(v.num_engines, 0, ACF_ENGINES);
  if (hit(c, KEY_HEAT_OFF))
    for (int e = 0; e < engines; ++e) f.CONT_heat[e] = 0.0f;
  if (hit(c, KEY_HEAT_ON))
    for (int e = 0; e < engines; ++e) f.CONT_heat[e] = 1.0f;
  const float sbrk_lo = v.sbrk_on_td_EQ ? -0.5f : 0.0f;  // -0.5: armed for touchdown
  if (hit(c, KEY_SBRK_IN)) f.sbrk_rqst = fltlim(f.sbrk_rqst - 0.5f, sbrk_lo, 1.0f);
  if (hit(c, KEY_SBRK_OUT)) f.sbrk_rqst = fltlim(f.sbrk_rqst + 0.5f, sbrk_lo, 1.0f);
  static constexpr int trim_codes[6] = {32, 34, 29, 31, 26, 24};
  for (int k = 0; k < 6; ++k)
    if (hit(c, KEY_TRIM_FIRST + k)) evt_svc.update_trims(trim_codes[k], mnw.any_key_is_down);
  if (hit(c, KEY_VIEW_NEXT)) view_ring(1);
  if (hit(c, KEY_VIEW_PREV)) view_ring(-1);
  if (hit(c, KEY_FWD_VIEW)) APPLICATION_handlemenu(1500);
  if (hit(c, KEY_LOOK_DOWN)) APPLICATION_handlemenu(1501);
  // Slots 78 to 84, then 93, 86, 85, 87, 88, 26, 92, 27, 91.
  static constexpr int views[7] = {1511, 1515, 1516, 1518, 1519, 1520, 1521};
  for (int k = 0; k < 7; ++k)
    if (hit(c, 78 + k)) APPLICATION_handlemenu(views[k]);
  struct slot_item {
    int slot, item;
  };
  static constexpr slot_item later[] = {{93, 1522}, {86, 1524}, {85, 1525}, {87, 1530}, {88, 1531},
                                        {KEY_NIGHT_VISION, 1533}, {KEY_REPLAY, 1534}, {KEY_PATH, 1535},
                                        {KEY_VIS_LEVEL, 1802}};
  for (const slot_item& si : later)
    if (hit(c, si.slot)) APPLICATION_handlemenu(si.item);
  if (hit(c, KEY_HUD_BRT)) ren.hud_brt = ren.hud_brt < 0.75f ? 1.0f : 0.5f;
  if (hit(c, KEY_XPDR_DN)) stg.tran_mode = intlim(stg.tran_mode - 1, 0, 4);
  if (hit(c, KEY_XPDR_UP)) stg.tran_mode = intlim(stg.tran_mode + 1, 0, 4);
}

// Slots 9 to 18 and 20: the autopilot's engage buttons.
void autopilot_block(char c)
{
  if (hit(c, KEY_OTTO_OFF)) {
    nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = MODE_OFF;
    nav.loc_is_back = 0;
  }
  if (hit(c, KEY_ATR)) toggle_mode(nav.mode_thro, KEY_ATR);
  if (hit(c, KEY_HDG)) toggle_mode(nav.mode_hdng, KEY_HDG);
  if (hit(c, KEY_WLV)) toggle_mode(nav.mode_hdng, KEY_WLV);
  for (int m = KEY_ASI; m <= KEY_SYN; ++m)
    if (hit(c, m)) toggle_mode(nav.mode_alt_, m);
  // Armed (18, 20) or captured (19, 21): either way the button switches off.
  if (hit(c, KEY_HNAV)) nav.mode_hnav = (nav.mode_hnav == 18 || nav.mode_hnav == 19) ? MODE_OFF : 18;
  if (hit(c, KEY_VNAV)) nav.mode_vnav = (nav.mode_vnav == 20 || nav.mode_vnav == 21) ? MODE_OFF : 20;
}

}  // namespace

event_services EVENT_default_services()
{
  return {update_dashbool, update_XPNDR, update_trims,    COMinc,     NAVinc,          ADFinc,
          XPNinc,          update_GPS,   plot_atc_options,          handle_pan_zoom, start_fire, has_multiplayer,
          NET_send,        ZNPGetNumberPlanesToHandle,   MOV_toggle,      OGL_screenshot};
}

event_services evt_svc = EVENT_default_services();

void APPLICATION_handlekey(int use_code, int int_key)
{
  const char c = static_cast<char>(int_key & 0xFF);
  // The fixed keys act whatever else is going on, typing included.
  if (use_code == KEY_KIND_FKEY) {
    EVENT_engine_keys(int_key);
    return;
  }
  if (use_code == KEY_KIND_CONTROL) {
    EVENT_control_key(c);
    return;
  }
  if (use_code == KEY_KIND_SPECIAL) {
    EVENT_special_key(int_key);
    return;
  }

  if (mnw.typing_message) {
    // A message typed to a peer that has gone ends with it; otherwise every
    // command but Return waits until the message is sent.
    if (!evt_svc.has_multiplayer()) {
      mnw.typing_message = 0;
      net.str_mess_snd[0] = 0;
    } else if (c != 13) {
      return;
    }
  }
  const bool typed = use_code == KEY_KIND_CHAR || use_code == KEY_KIND_DEVICE;
  if (!typed) return;

  if (hit(c, KEY_ZOOM_IN)) evt_svc.handle_pan_zoom(ZOOM_IN_CODE);
  if (hit(c, KEY_ZOOM_OUT)) evt_svc.handle_pan_zoom(ZOOM_OUT_CODE);
  if ((mnw.top_win == 0 || mnw.top_win == WIN_INSTRUCTOR_MAP) && hit(c, KEY_PAUSE)) mnw.paused = !mnw.paused;
  if (mnw.top_win != 0) return;

  if (c == ' ') space_key();
  if (c == 13) return_key();
  first_block(c);
  radio_keys(c);
  second_block(c);
  autopilot_block(c);
}
