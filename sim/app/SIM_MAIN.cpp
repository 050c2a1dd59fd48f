// The simulator's entry, its start-up sequence and its three hooks.
#include "SIM_MAIN.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "3_init.h"
#include "4_clouds.h"
#include "FUNCT.h"
#include "HL_HARDWARE.h"
#include "HL_NET_send.h"
#include "HL_ALERT.h"
#include "HL_MOVIE.h"
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "INITFLT.h"
#include "INITGEN.h"
#include "INITNAV_load.h"
#include "INITNAV_planet.h"
#include "INITNAV_region.h"
#include "INITPLN.h"
#include "SIM_MAIN_frame.h"
#include "SIM_MAIN_hooks.h"
#include "SIM_MAIN_records.h"
#include "SHIP.h"
#include "Hl_MNW.h"
#include "Hl_MNW_startup.h"
#include "Hl_MNW_windows.h"
#include "IO_UTILS.h"

namespace {

constexpr int NET_SLOTS = 40;
constexpr int NET_SLOT_INSTRUCTOR = 17;
constexpr int WIN_QUICK_FLIGHT = 9;

// Each start-up step is announced on the start-up screen; with
// ZN_STARTUP_TRACE set the texts also go to "Error.out", in order, so an
// unattended run can be checked against the sequence.
void announce(const std::string& text)
{
  static const bool trace = std::getenv("ZN_STARTUP_TRACE") != nullptr;
  if (trace) xer << "start-up: " << text << "\n";
  MACIBM_showinit(text);
}

// The forest fire of a newly loaded Earth region goes into the scene record.
void place_fire(int typeshift) { REGION_place_fire(typeshift, &scn.fire_avail, scn.fire_on, scn.firexyz); }

// With ZN_FAULT_REGION_JOB set, an unattended run raises a fatal alert inside
// the region load's worker job, to show how a failing job ends the start-up.
void faulty_region_job(int)
{
  __MACIBM_alert(0, "A region job failed on purpose.", "ZN_FAULT_REGION_JOB is set.", "", "", ALERT_FATAL, "SIM_MAIN",
                 __LINE__);
}

void zero_flight_records()
{
  std::memset(static_cast<void*>(&scn), 0, sizeof scn);
  std::memset(static_cast<void*>(&rel), 0, sizeof rel);
  std::memset(static_cast<void*>(&atc), 0, sizeof atc);
  std::memset(static_cast<void*>(&fpl), 0, sizeof fpl);
  for (int p = 0; p < ACF_SLOTS; p++) std::memset(static_cast<void*>(&flt[p]), 0, sizeof flt[p]);
}

}  // namespace

void init_sim()
{
  zero_flight_records();
  MACIBM_init();
  // With ZN_NO_SCENE set the frame never draws the 3-D scene: the world and
  // the flights run as they do without any drawing (the menus and windows
  // still show). A scripted flight gives the same "Data.out" either way.
  if (std::getenv("ZN_NO_SCENE")) sim_steps.world_scene_all_cases = [] {};
  SIM_start_up();
}

void SIM_start_up()
{
  SIM_connect_world_hooks();
  announce("Will init gen.");
  init_gen();
  // Defaults and preferences first, then the world textures (which may read
  // the texture resolution the preferences stored), then the stars.
  for (int stage : {0, 2, 1}) {
    announce("Will init graphics world.");
    init_world_rendering(stage);
  }
  announce("Will init hardware out.");
  init_hardware_out();
  announce("Will read logbook.");
  logbook_read();
  announce("Will load your plane.");
  load_plane(0);
  announce("Will read nav data.");
  REGION_fire_hook = std::getenv("ZN_FAULT_REGION_JOB") ? faulty_region_job : place_fire;
  REGION_move_hook = SIM_move_scene;
  read_planet_nav();
  announce("Will init flight 0.");
  if (stg.start_ramp == 0) init_flt_0(START_AIRPORT, START_RUNWAY);
  announce("Will init flight 0.");
  if (stg.start_ramp != 0) init_flt_0(START_AIRPORT, START_RAMP);

  // The bound is asked again before every slot: a plug-in may change it.
  for (int p = 1; p < sim_steps.planes_to_handle(stg.numacf, 1); p++) {
    get_random_plane(p);
    init_flt_p_other_ai(p);
  }
  for (int k = 0; k < NET_SLOTS; k++) {
    if (!net.use_ip[k]) continue;
    NET_re_init();
    break;
  }
  // The four vessels' display lists (without a window only their tables).
  SHIP_build_display_lists();
  SIM_start_radios_and_window();
}

void SIM_start_radios_and_window()
{
  if (mnw.eq_FLradios) {
    // An external radio stack starts from these, whatever was stored.
    nav.Nfreq[0] = nav.Nfreq[1] = 11170;
    nav.Nfreq[2] = 210;
    nav.Cfreq[0] = nav.Cfreq[1] = 12100;
  }
  // A window open on the first frame draws before the scene ever has, so the
  // clouds are brought in line with the stored weather now.
  if (net.use_ip[NET_SLOT_INSTRUCTOR]) {
    mnw.top_win = WIN_INSTRUCTOR_MAP;
    cloud_update_vars();
  }
  if (mnw.start_qfl) {
    mnw.top_win = WIN_QUICK_FLIGHT;
    cloud_update_vars();
  }
}

int WinMain() { return MACIBM_run(init_sim); }

// The hooks APPLICATION_handlemenu and APPLICATION_handlekey are in MENUS.cpp and EVENT_keys.cpp.
