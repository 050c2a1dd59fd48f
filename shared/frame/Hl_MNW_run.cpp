// The life of a program: start-up, one frame per pass until the quit flag,
// then the shutdown.
#include <cstdlib>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"

int MACIBM_run(void (*start_up)())
{
  active_windstyle = 1;  // shown normally
  try {
    start_up();
    while (!g_done) {
      // An alert from a worker job comes back with the frame that collected
      // the job: it is raised again here with its own kind, and a message
      // lets the next frame go on.
      try {
        MACIBM_event_proc();
      } catch (const XException& e) {
        ALERT_raise_again(e);
      }
    }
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
