// The frame's start-up, in its fixed order: later steps rely on earlier ones
// (the language texts need the window and atlas, the land-use check the
// paths, the plug-ins the program folder).
#include "Hl_MNW.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_LANDUSE.h"
#include "HL_MOVIE.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_startup.h"
#include "Hl_MNW_windows.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "hl_string.h"
#include "plat_events.h"
#include "plat_files.h"

app_hooks_struct app_hooks = {APPLICATION_update, APPLICATION_handlemenu, APPLICATION_handlekey};

namespace {

#if defined(ZN_PROG_ZEPHON)
// Seconds the system has been running: the monotonic clock counts from boot.
float system_uptime()
{
  using namespace std::chrono;
  return duration<float>(steady_clock::now().time_since_epoch()).count();
}
#endif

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
  // The stored resolution (and language) replace the defaults; a missing
  // file leaves them, and either way the request becomes the mode in force.
  handle_prefs(PRF_RES, IO_READ, res_path);
  MACIBM_design_frame();
  if (!MACIBM_setres(1) || !MACIBM_getcontext()) MACIBM_display_failed();
  mnw.first_miss_cycle = 1;
}

// The image loader announces its long loads on the start-up screen.
void show_load(const std::string& line) { MACIBM_showinit(line); }

// The first start (or a language number that names none) asks for one.
void choose_language()
{
  if (mnw.lang >= 0 && mnw.lang < LANG_COUNT) return;
  mnw.lang = LANG_ENGLISH;
  __MACIBM_alert(WIN_STARTUP, "", "", "", "", ALERT_LANGUAGE, "Hl_MNW", __LINE__);
}

#if defined(ZN_PROG_ZEPHON)
// The simulator does not run without sound.
void start_sound_speech_joysticks()
{
  mnw.vol_rat = 1.0f;
  MACIBM_showinit("Will init sound.");
  mnw.sound_avail = SOUND_init();
  mnw.sound_on = mnw.sound_avail;
  MACIBM_showinit("Will init speech.");
  mnw.voice_avail = SPEECH_init();
  mnw.voice_on = mnw.voice_avail;
  MACIBM_showinit("Will init joy.");
  JOY_init();
  if (mnw.sound_avail) return;
  __MACIBM_alert(0, "Sound init failure!", "I cannot init your computer's sound system.",
                 "This would indicate lack of a sound card or drivers for the sound card.",
                 "You need to fix this before flying Zephon", ALERT_FATAL, "Hl_MNW", __LINE__);
}
#endif

// A program killed in the middle of a save leaves its unfinished copy beside
// the file it was replacing (the file itself is whole); those copies go at
// the next start.
void remove_orphan_saves()
{
  constexpr int INSTALL_DEPTH = 8;
  const int removed = PLAT_remove_orphan_temps(native_path(app_path), INSTALL_DEPTH);
  if (removed == 0) return;
  xer << "Removed " << removed << " unfinished save file(s) left by a run that ended in the middle of a save.\n";
  xer.flush();
}

}  // namespace

void MACIBM_init()
{
  ALERT_use_frame();
  PLAT_register_class(IBM_handlewin);
  // Interrupt and terminate end the program as closing its window does.
  PLAT_catch_signals();
  // Records zeroed; the random table first, so it is the same in every run.
  MACIBM_zero_records();
  MACIBM_fill_randrat();
#if defined(ZN_PROG_ZEPHON)
  // Only the simulator's later draws differ from run to run; the companions
  // keep the generator where the table left it, so a new aircraft's tail
  // number and a briefing's wording come out the same from the same files.
  MACIBM_advance_rand(system_uptime());
#endif
  // Logs in the current folder, then the folders beside the program.
  open_logs();
  inf_use = 0;
  MACIBM_set_paths(PLAT_program_path());
  remove_orphan_saves();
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
  MACIBM_read_atlas(BMP_LOAD_TEXTURE);

  // The start-up screen is the open window until the first frame.
  MACIBM_startwind(WIN_STARTUP, "initial init");
  bmp_progress_hook = show_load;
  g_OGL_inited = 1;
  g_done = 0;

  // The language texts need the window and the atlas.
  choose_language();
  MACIBM_setupforlang(0);
  MOV_init();
  OGL_texbmp(BMP_LOAD_TEXTURE, TEX_BLANK, BMP_FILTER_RGB, "blank.bmp");
#if defined(ZN_PROG_ZEPHON) || defined(ZN_PROG_TERRAWRIGHT)
  LANDUSE_read_table();
  LANDUSE_check_textures();
#endif
#if defined(ZN_PROG_ZEPHON)
  start_sound_speech_joysticks();
#endif
  MACIBM_showinit("Will init plugins.");
#if defined(ZN_PROG_ZEPHON)
  // The plug-ins are handed the program folder through the guarded text field.
  C_to_C(app_path.c_str(), C_s);
  ZNPInitializePlugins(C_s);
#endif
  MACIBM_showinit("Starting application.");
}
