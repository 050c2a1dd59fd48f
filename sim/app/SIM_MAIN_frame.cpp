// One frame of the simulator. Failures and network sends run in every state;
// the physics only with no window open and not paused, the highest slot first
// so that the user's aircraft (slot 0) moves last, after the traffic it
// reacts to.
#include "SIM_MAIN_frame.h"

#include "2_plot_frame.h"
#include "2_plot_frame_seams.h"
#include "2_view_frame_env.h"

#include <cmath>

#include "HL_BTN.h"
#include "HL_NET_listen.h"
#include "HL_NET_veh.h"
#include "HL_GRAPH.h"
#include "HL_MATH_FUN.h"
#include "HL_MOVIE.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_windows.h"
#include "DO_MAPS_map.h"
#include "INITFLT.h"
#include "INITNAV_region.h"
#include "INITPLN.h"
#include "SCN_FIRES.h"
#include "SCN_OBJ.h"
#include "SCN_WAKES.h"
#include "SCN_WASH.h"
#include "FLTUTIL_replay.h"
#include "SIM_MAIN_fail.h"
#include "integ_acf.h"
#include "integ_wrl.h"
#include "p_step.h"
#include "SIM_NETPULSE.h"
#include "WINDOWS_atm.h"
#include "WINDOWS_dat.h"
#include "WINDOWS_fdr.h"
#include "WINDOWS_ins.h"
#include "WINDOWS_log.h"
#include "WINDOWS_pln.h"
#include "WINDOWS_wgt.h"
#include "WINDOWS_rel.h"
#include "WINDOWS_ren.h"
#include "WINDOWS_joy.h"
#include "WINDOWS_wrn.h"
#include "WINDOWS_wrl.h"
#include "WINDOWS_wxr.h"

namespace {

constexpr int WIN_PANEL_INSET = 15;  // the inset panel frame type of a utility window
constexpr int PEER_MASTER_FIRST = 14, PEER_MASTER_LAST = 17;  // peer slots of master machines

bool master_machine_in_use()
{
  for (int k = PEER_MASTER_FIRST; k <= PEER_MASTER_LAST; ++k)
    if (net.use_ip[k]) return true;
  return false;
}

// Steps whose subsystems are not built yet do nothing: no failures are armed.
// The network link: datagrams that came in are applied, the frame's own
// message goes out, then the data output's rows and datagrams.
void network_step()
{
  NET_listen();
  send_net_pulse();
}
void profile(const char* label, int is_last) { profile_chart(label, is_last); }

// Utility windows whose managers exist; the others show their empty frame
// until theirs is built.
void manage_window(int id)
{
  if (id == WIN_MOVIE) {
    BTN_fillwin(1, WIN_PANEL_INSET);
    manage_mov();
    return;
  }
  if (id == WIN_FAILURES) return manage_rel();
  if (id == WIN_WARNINGS) return manage_wrn();
  if (id == WIN_SPECIAL_ACF) return manage_acf();
  if (id == WIN_RECORDER) return manage_fdr();
  if (id == WIN_WEIGHT) return manage_wgt();
  if (id == WIN_WEATHER) return manage_wxr();
  if (id == WIN_WORLD_MAP) return manage_wrl();
  if (id == WIN_FLIGHT_PATH_3D) return manage_thr();
  if (id == WIN_DATA) return manage_dat();
  if (id == WIN_SOUND) return manage_snd();
  if (id == WIN_RENDERING) return manage_ren();
  if (id == WIN_PLANET) return manage_env();
  if (id == WIN_JOYSTICK) return manage_joy();
  if (id == WIN_LOCAL_MAP || id == WIN_INSTRUCTOR_MAP || id == WIN_AIRPORT_MAP) return manage_map();
  if (id == WIN_AIRPORT) return manage_apt();
  if (id == WIN_TIME) return manage_tim();
  if (id == WIN_QUICK_FLIGHT) return manage_qfl();
  if (id == WIN_INSTRUCTIONS) return manage_ins();
  if (id == WIN_LOGBOOK) return manage_log();
  if (id == WIN_FLIGHT_PLAN) return manage_pln();
  if (MACIBM_is_utility_window(id)) BTN_fillwin(1, WIN_PANEL_INSET);
}

// The region origin as last seen with the ground in view, and whether the
// ground was in view in the previous frame.
bool g_started = false;
int lat_sou_really_read = 0;
int lon_wes_really_read = 0;
int old_vis_atmostuff = 1;

// The user's aircraft driven off the planet, or to no number at all (absurd
// aircraft values written by a plug-in make the flight model diverge),
// starts its flight again at the airport it started from, said once in
// "Error.out": the region shift would end the program on such a position.
void keep_on_the_planet()
{
  const double lat = flt[0].dob_lat, lon = flt[0].dob_lon;
  if (lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0) return;
  static bool told = false;
  if (!told)
    xer << "The aircraft left the planet (latitude " << lat << ", longitude " << lon
        << "): its flight starts again at the airport.\n";
  told = true;
  init_flt_0(START_AIRPORT, START_RUNWAY);
}

}  // namespace

sim_frame_steps SIM_default_steps()
{
  return {trigger_failures, network_step,     ZNPGetNumberPlanesToHandle,      get_random_plane, init_flt_p_other_ai,
          WORLD_math_all_cases, WORLD_math_in_flight, PLANE_math_in_flight, check_for_shift, load_region,
          WORLD_scene_all_cases, update_with_net,  OGL_plot_background, manage_window, profile};
}

sim_frame_steps sim_steps = SIM_default_steps();

void SIM_frame_restart()
{
  g_started = false;
  old_vis_atmostuff = 1;
}

void APPLICATION_update()
{
  const sim_frame_steps& s = sim_steps;
  if (!g_started) {
    g_started = true;
    lat_sou_really_read = static_cast<int>(env.lat_sou);
    lon_wes_really_read = static_cast<int>(env.lon_wes);
  }

  s.trigger_failures();
  s.send_net_pulse();

  // Empty traffic slots are refilled, in this frame or the next one.
  for (int i = 1; i < s.planes_to_handle(stg.numacf, 1); i++) {
    if (veh[i].name[0]) continue;
    s.get_random_plane(i);
    s.init_flt_p_other_ai(i);
  }

  s.world_math_all_cases();
  if (mnw.track_cpu) s.profile_chart("math1", 0);

  // Until the first aircraft is loaded there is no flight to step.
  if (mnw.top_win == 0 && mnw.paused == 0 && plane_is_loaded(0)) {
    if (mnw.replay_mode == 0) s.world_math_in_flight();
    if (mnw.track_cpu) s.profile_chart("world", 0);
    const int n = s.planes_to_handle(stg.numacf, 0);
    for (int p = n - 1; p >= 0; p--) {
      // A slot that holds no aircraft has nothing to move.
      if (veh[p].name[0] && plane_is_loaded(p)) s.plane_math_in_flight(p);
      if (mnw.track_cpu) s.profile_chart("plane", 0);
    }
    // What the user's instruments own (the plan's leg, the displays' steering,
    // call-outs, tones and warnings), once a frame whether the panel is drawn
    // or not: after the flight step, where the panel's drawing saw the flight,
    // so what it sets takes effect on the next flight step.
    if (mnw.replay_mode == 0) PANEL_cockpit_step();
    else PANEL_cockpit_display_step();
    WASH_move();  // after the flight step's spawns, before the drawing
    WAKE_step();
    FIRE_step();
    // The outside objects move and smoke, and the scenery's objects smoke,
    // once a frame: the drawing only draws them.
    step_OBJ7();
    OBJ_smoke_step();
  } else if (mnw.top_win == 0 && plane_is_loaded(0)) {
    // Paused, the scene is drawn and its instruments' own motion goes on.
    PANEL_cockpit_display_step();
  }

  if (plane_is_loaded(0)) keep_on_the_planet();
  s.check_for_shift(flt[0].dob_lat, flt[0].dob_lon);

  // A region shifted while the ground was out of view is loaded again, once,
  // when the ground comes back into view.
  if (old_vis_atmostuff == 0 && ren.ground_is_vis != 0 &&
      (static_cast<float>(lat_sou_really_read) != env.lat_sou ||
       static_cast<float>(lon_wes_really_read) != env.lon_wes)) {
    s.load_region(1);
  }
  if (ren.ground_is_vis != 0) {
    lat_sou_really_read = static_cast<int>(env.lat_sou);
    lon_wes_really_read = static_cast<int>(env.lon_wes);
  }
  old_vis_atmostuff = ren.ground_is_vis;

  if (mnw.top_win == 0) {
    s.world_scene_all_cases();
    return;
  }
  // Network aircraft keep following their data while the physics is stopped.
  for (int p = 0; p < s.planes_to_handle(stg.numacf, 0); p++) {
    if (flt[p].update_type == 2) s.update_with_net(p);
  }
  // A copy that a master machine drives goes on recording its flight path
  // behind the window (in flight the world step records it).
  if (mnw.puff5 && master_machine_in_use() && mnw.paused == 0 && mnw.replay_mode == 0 && plane_is_loaded(0))
    replay_record_path();
  s.plot_background();
  s.manage_window(mnw.top_win);
}
