// The simulator's entry: start-up, one frame per pass until the quit flag,
// then the shutdown.
#include "SIM_MAIN.h"

#include <cstdlib>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"

void init_sim() { MACIBM_init(); }

int WinMain()
{
  active_windstyle = 1;  // shown normally
  try {
    init_sim();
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

void APPLICATION_handlemenu(int code)
{
  if (code == MENU_QUIT) g_done = 1;  // the program ends after this frame
}

void APPLICATION_handlekey(int kind, int value)
{
  (void)kind;
  (void)value;
}
