// The scenery editor's entry: the frame's start-up, one frame per pass until the quit
// flag, then the shutdown. Its own screens and commands come into the three
// hooks.
#include <cstdlib>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"

int WinMain()
{
  active_windstyle = 1;  // shown normally
  try {
    MACIBM_init();
    while (!g_done) MACIBM_event_proc();
    MACIBM_finishup(1);
  } catch (const XException& e) {
    e.ReportAndQuit();
  } catch (...) {
    xer << "catch anything else\n";
    xer.flush();
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

void APPLICATION_update() {}

void APPLICATION_handlemenu(int code) { (void)code; }

void APPLICATION_handlekey(int kind, int value)
{
  (void)kind;
  (void)value;
}
