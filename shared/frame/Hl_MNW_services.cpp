// Stand-ins for the entries of Hl_MNW_services.h, each doing the
// least the frame needs until the subsystem named above it supplies the real
// one: then the stand-in is deleted here.
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW_services.h"
#include "SCN_trace.h"

// ---------------------------------------------------------------- external links (sound, devices, plug-ins)
#if !defined(ZN_PROG_ZEPHON)
// The companion programs have no sound, speech or joysticks.
int SOUND_init() { return 0; }
void SOUND_close() {}
void SOUND_start_stop(int) {}
int SPEECH_init() { return 0; }
void SPEECH_speakstring(std::string, int) {}
void SOUND_fill_buffer(int, std::string, std::string) {}
void JOY_init() {}
void JOY_close() {}
// Nor a cockpit console; the simulator's link module defines it.
void close_hardware_out(int) {}
#endif
#if !defined(ZN_PROG_ZEPHON)
// The companion programs have no network link and no data output; the
// simulator's own modules define these two.
void NET_close() {}
void set_dataoutput_params() {}
#endif
#if !defined(ZN_PROG_ZEPHON)
// The companion programs host no plug-ins; the simulator's plug-in host
// (sim/links/ZNP_glue) defines these. The drawing phases still report to the
// frame's trace.
void ZNPInitializePlugins(char*) {}
void ZNPShutdownPlugins() {}
int ZNPHandleMenu(int) { return 1; }
int ZNPMenuItemEnabled(int, int) { return 1; }
int ZNPCheckMenu(int, int, int*) { return 1; }
int ZNPMouseClickHook(int, int, int) { return 1; }
int ZNPKeyPressHook(long, long, long) { return 1; }
int ZNPDrawingHooked() { return 0; }
int ZNPDoDrawingHook(int phase)
{
  static const char* const names[] = {"phase_0",  "phase_1",  "phase_2",  "phase_3",  "phase_4",  "phase_5",  "phase_6",
                                      "phase_7",  "phase_8",  "phase_9",  "phase_10", "phase_11", "phase_12", "phase_13",
                                      "phase_14", "phase_15", "phase_16", "phase_17", "phase_18"};
  if (phase >= 0 && phase <= 18) scn_step(names[phase]);
  return 1;
}
int ZNPCameraHook(float*, float*, float*, float*, float*, float*, float*) { return 1; }
int ZNPGetNumberPlanesToHandle(int numacf, int) { return numacf; }
#endif

// ---------------------------------------------------------------- flight starts
#if !defined(ZN_PROG_ZEPHON)
// The companion programs fly nothing; the simulator's start-up defines it.
void init_flt_0(int, int) {}
#endif

// ---------------------------------------------------------------- air-traffic control
#if !defined(ZN_PROG_ZEPHON)
// The companion programs have no controller; the simulator's (sim/windows/DO_ATC) speaks.
void start_command_string(std::string*, int) {}
#endif
