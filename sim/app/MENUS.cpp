// The menu command hook: every test against the item code is independent, in
// a fixed order, so a code that several commands answer runs each of them
// (1537 clears the path and is then a view action; a special start is
// relayed to the peers and then made here).
#include <string>

#include "EVENT.h"
#include "FLTUTIL_ground.h"
#include "FLTUTIL_replay.h"
#include "FUNCT.h"
#include "HL_ALERT.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_windows.h"
#include "INITNAV.h"
#include "INITNAV_load.h"
#include "INITPLN.h"
#include "IO_PRF.h"
#include "IO_UTILS_dialog.h"
#include "MENUS.h"
#include "SIM_MAIN_hooks.h"
#include "SIM_MAIN_records.h"

// The network listener's flag: a "MENU" command from a peer is running. Held
// as a weak reference so a program or test that links no listener (and so
// can receive no peer's command) does not pull the whole network link in.
int NET_menu_is_relayed() __attribute__((weak));

namespace {

float ground_under_user()
{
  float vx, vy, vz;
  return find_local_y(static_cast<float>(flt[0].dob_x), static_cast<float>(flt[0].dob_z), &vx, &vy, &vz,
                      &flt[0].i, &flt[0].j, 1);
}

void startwind(int win) { MACIBM_startwind(win, "from APPLICATION_handlemenu"); }

struct window_command {
  int code, window;
};
// Menu commands that open a utility window (608 is tested apart, earlier).
constexpr window_command kWindowCommands[] = {
    {900, 3},   {902, 4},   {903, 5},   {905, 6},   {906, 7},   {908, 8},   {909, 9},
    {911, 10},  {912, 11},  {913, 12},  {914, 13},  {916, 14},  {917, 15},  {1200, 16},
    {1201, 17}, {1202, 18}, {1203, 19}, {1205, 20}, {1800, 21}, {1821, 22},
};
constexpr int WIN_AIRPORT = 2;

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Special starts go to the instructor's master (slot 17) and then to the
// external monitors this copy drives (9 to 13), before the local start.
void relay_to_peers(int item)
{
  // A start that came from a peer is not sent on: two copies listing each
  // other would pass it back and forth for ever.
  if (NET_menu_is_relayed && NET_menu_is_relayed()) return;
  std::string payload = std::to_string(item);
  for (int slot : {17, 9, 10, 11, 12, 13})
    if (net.use_ip[slot]) menu_svc.NET_send("MENU", payload.data(), static_cast<int>(payload.size()), slot);
}

void cycle_dump()
{
  __MACIBM_alert(0, "I will dump all the data for the next cycle of Zephon to the file 'Zephon.out'.",
                 "This will include all the angles of attack, forces, velocities, etc. for this instant in time.",
                 "Quit Zephon and open the file Zephon.out' with a word processor to read the resultant file.",
                 "Be sure to turn off text-wrapping in your word processor or allow very wide text area for the "
                 "file to look right.",
                 ALERT_MESSAGE, "MENUS", __LINE__);
  mnw.cyc_out = 1;
}

void stability_test(int item)
{
  if (item == MNU_STAB_PTCH) msc.stab_ptch_test = 2;
  else msc.stab_hdng_test = 2;
  __MACIBM_alert(0,
                 "The aircraft must now be in trimmed, level flight. It must be in trimmed, level, "
                 "un-accelerated flight BEFORE you select this menu-option.",
                 "The controls should be centered, with the exception of any trim needed to hold level, "
                 "un-accelerated flight. The autopilot MAY be on, since it will not have time to affect the "
                 "test results.",
                 "I shall now instantly displace the nose exactly 1 degree, and look at the instantaneous "
                 "acceleration back to trim of the craft, before the autopilot can respond.",
                 "By looking at that acceleration, I will know the stability derivative. I will output my "
                 "findings to the end of the text file 'Zephon.out' for you to see.",
                 ALERT_MESSAGE, "MENUS", __LINE__);
}

void toggle(int& v) { v = v == 0 ? 1 : 0; }
void toggle(char& v) { v = v == 0 ? 1 : 0; }

void toggles(int item)
{
  switch (item) {
  case 1810: toggle(stl.show_text_disp); break;
  case 1813: toggle(stl.show_checklist); break;
  case 1807: toggle(msc.show_hotspots); break;
  case MNU_SCREENSHOT: evt_svc.OGL_screenshot(); break;
  case MNU_MOVIE: evt_svc.MOV_toggle(); break;
  case 1815:
    toggle(msc.ai_flys);
    if (!msc.ai_flys) nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
    break;
  case 1816: toggle(msc.ai_views); break;
  default: break;
  }
}

}  // namespace

menus_services MENUS_default_services()
{
  return {dialog_opensave, handle_prefs,     load_plane,       init_flt_0,     replay_recall_earliest,
          check_for_shift, ground_under_user, set_planet_specs, read_planet_nav, startwind,
          logbook_write,   has_multiplayer,   NET_send};
}

menus_services menu_svc = MENUS_default_services();

void APPLICATION_handlemenu(int item)
{
  if (item == MNU_ABOUT) __MACIBM_alert(0, "", "", "", "", ALERT_ABOUT, "MENUS", __LINE__);
  if (item == MNU_OPEN_ACF) MENUS_open_aircraft();
  if (item == MNU_SAVE_SIT || item == MNU_SAVE_SMO) MENUS_save_sitmov(item);
  if (item == MNU_OPEN_SIT || item == MNU_OPEN_SMO) MENUS_open_sitmov(item);
  if (item == MNU_QUIT) {
    // Without a pilot's logbook name the path would be the logbook folder itself.
    if (msc.log_pilot[0]) menu_svc.logbook_write();
    g_done = 1;  // the program ends after this frame
  }
  if (in(item, 4200, 4205) || in(item, 4500, 4503) || in(item, 4800, 4810)) relay_to_peers(item);
  if (in(item, ram1, ifr2)) MENUS_airport_start(item);
  if (in(item, 3600, 4199)) MENUS_navaid_start(item);
  if (item == 608) menu_svc.startwind(WIN_AIRPORT);
  // 4806 is relayed but starts nothing here.
  if (in(item, 4200, 4207) || in(item, 4500, 4503) || in(item, 4800, 4805) || in(item, 4807, 4810))
    menu_svc.init_flt_0(item, 0);
  if (item == MNU_RANDOM_START) MENUS_random_start();
  if (item == MNU_EARTH || item == MNU_MARS) MENUS_planet_switch(item);
  for (const window_command& w : kWindowCommands)
    if (w.code == item) menu_svc.startwind(w.window);
  if (in(item, 2100, 2100 + apt_lcl_max) && item - 2100 < LCL_APT_MAX) {
    msc.plt_apt_wrl = apt_lcl_to_wrl[item - 2100];
    menu_svc.startwind(WIN_AIRPORT_MAP);
  }
  if (item == MNU_CLEAR_PATH_VIEW) zero_path();
  if (in(item, 1500, 1539)) {
    if (in(item, 1501, 1503) || in(item, 1527, 1537)) ren.view_menu_ACTION = item;
    else ren.view_menu_TYPE = item;
    ZNPEventHook(ZNP_EVENT_VIEW_CHANGED, mnw.real_time, 0.0f, 0, 0);
  }
  if (item == MNU_CYCLE_DUMP) cycle_dump();
  if (item == MNU_VIS_LEVEL) scn.vis_math_level = (scn.vis_math_level + 1) % 6;
  if (item == MNU_TEXT_DISP || item == MNU_CHECKLIST) MENUS_read_text(item);
  toggles(item);
  if (item == MNU_STAB_PTCH || item == MNU_STAB_HDNG) stability_test(item);
}
