#include "test_window.h"

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "plat_events.h"

bool TEST_open_window(int w, int h)
{
  PLAT_clear_messages();
  MACIBM_loop_reset();
  have_created_ibm_win = 0;
  have_done_first_update = 0;
  g_done = 0;
  PLAT_register_class(IBM_handlewin);
  mnw.x_res_req = w, mnw.y_res_req = h, mnw.set_res_req = 0;
  MACIBM_res_in_force();
  MACIBM_design_frame();
  if (!MACIBM_setres(1) || !MACIBM_getcontext()) return false;
  OGL_init_caps();
  return true;
}
