// The frame's start-up, in its fixed order: later steps rely on earlier ones.
#include "Hl_MNW.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "IO_UTILS.h"
#include "hl_string.h"
#include "plat_audio.h"
#include "plat_events.h"
#include "plat_files.h"

app_hooks_struct app_hooks = {APPLICATION_update, APPLICATION_handlemenu, APPLICATION_handlekey};

namespace {

// Seconds the system has been running: the monotonic clock counts from boot.
float system_uptime()
{
  using namespace std::chrono;
  return duration<float>(steady_clock::now().time_since_epoch()).count();
}

// Each log is emptied at every start; a log that cannot be opened stays
// failed and its writes are lost.
void open_log(XOutFile& log, const char* name)
{
  log.clear();
  log.close();
  log.clear();
  log.open(name, false);
  log.setf(std::ios::fixed, std::ios::floatfield);
}

void open_logs()
{
#if defined(ZN_PROG_ZEPHON)
  open_log(cyc, "Zephon.out");
#endif
  open_log(dat, "Data.out");
  open_log(xer, "Error.out");
}

void check_atlas_reachable()
{
  const std::string path = native_path(bmp_path + "interface.png");
  std::ifstream atlas(path, std::ios::binary);
  if (atlas) return;
  __MACIBM_alert(0, "I cannot open the graphics interface file!",
                 "It seems that you have moved Zephon out of the Orvane folder!",
                 "NO! NO! Create a shortcut if you want, but do not move the Zephon application itself out of the "
                 "Orvane folder that it came in!",
                 path, ALERT_FATAL, "Hl_MNW", __LINE__);
}

// Unattended runs are driven by an event script named in ZN_EVENT_SCRIPT.
void load_event_script()
{
  const char* script = std::getenv("ZN_EVENT_SCRIPT");
  if (!script || !*script) return;
  std::string err;
  if (PLAT_load_event_script(script, &err)) return;
  __MACIBM_alert(0, "I cannot use the event script!", err, "", "", ALERT_FATAL, "Hl_MNW", __LINE__);
}

void open_display()
{
  MACIBM_res_in_force();
  MACIBM_design_frame();
  if (!MACIBM_setres(1) || !MACIBM_getcontext()) MACIBM_display_failed();
  mnw.first_miss_cycle = 1;
}

#if defined(ZN_PROG_ZEPHON)
void start_sound()
{
  mnw.vol_rat = 1.0f;
  mnw.sound_avail = PLAT_audio_start();
  mnw.sound_on = mnw.sound_avail;
  if (mnw.sound_avail) return;
  __MACIBM_alert(0, "Sound init failure!", "I cannot init your computer's sound system.",
                 "This would indicate lack of a sound card or drivers for the sound card.",
                 "You need to fix this before flying Zephon", ALERT_FATAL, "Hl_MNW", __LINE__);
}
#endif

}  // namespace

void MACIBM_init()
{
  PLAT_register_class(IBM_handlewin);
  // Records zeroed; the random table first, so it is the same in every run.
  MACIBM_zero_records();
  MACIBM_fill_randrat();
  MACIBM_advance_rand(system_uptime());
  // Logs in the current folder, then the folders beside the program.
  open_logs();
  inf_use = 0;
  MACIBM_set_paths(PLAT_program_path());
  // From here an alert raised in a worker job travels to the main thread.
  THREAD_Init();

  // Units before the sine table: it is built from the single-precision degtorad.
  MACIBM_set_units();
  MACIBM_fill_trig();
  MACIBM_set_palette();
  MACIBM_fill_gamma();
  MACIBM_set_defaults();

  // Window and context; until the start-up screen exists alerts are message boxes.
  open_display();
  load_event_script();
  check_atlas_reachable();
  OGL_init_caps();

  // The start-up screen is the open window until the first frame.
  mnw.top_win = -1;
  plot_init_lights = 1;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  g_OGL_inited = 1;
  g_done = 0;

#if defined(ZN_PROG_ZEPHON)
  start_sound();
#endif
  // The plug-ins are handed the program folder through the guarded text field.
  C_to_C(app_path.c_str(), C_s);
}

void MACIBM_finishup([[maybe_unused]] int is_normal_exit)
{
  THREAD_Cleanup();  // first, so no job runs while the rest closes
  MACIBM_setres(0);
  PLAT_audio_stop();
  PLAT_unregister_class();
  xer.close();
  cyc.close();
  dat.close();
}
