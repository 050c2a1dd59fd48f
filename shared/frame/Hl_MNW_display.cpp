// The display mode, the window with its OpenGL context, and the 2-D design
// frame: a 1024 x 768 design screen scaled uniformly into the window, the
// extra width shared left and right, the extra height added on top.
#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"
#include "plat_events.h"
#include "plat_window.h"

constexpr float DESIGN_DX = 1024.0f;
constexpr float DESIGN_DY = 768.0f;

void MACIBM_res_in_force()
{
  mnw.x_res_now = mnw.x_res_req;
  mnw.y_res_now = mnw.y_res_req;
  mnw.col_res_now = mnw.col_res_req;
  mnw.set_res_now = mnw.set_res_req;
}

void MACIBM_design_frame()
{
  const float xrat = mnw.x_res_now / DESIGN_DX;
  const float yrat = mnw.y_res_now / DESIGN_DY;
  float scale = xrat < yrat ? xrat : yrat;
  if (scale < 1.0f) scale = 1.0f;
  mnw.xy_scale = scale;
  mnw.x_off = (mnw.x_res_now / scale - DESIGN_DX) * 0.5f;
  mnw.y_off = mnw.y_res_now / scale - DESIGN_DY;
  mnw.x1_pix = -mnw.x_off;
  mnw.y1_pix = 0.0f;
  mnw.x2_pix = DESIGN_DX + mnw.x_off;
  mnw.y2_pix = DESIGN_DY + mnw.y_off;
}

int MACIBM_setres(int init_call)
{
  if (!mnw.set_res_now) return 1;
  if (!init_call) {
    PLAT_display_restore();
    return 1;
  }
  int w = 0, h = 0, bits = 0;
  if (PLAT_display_mode(-1, &w, &h, &bits) && w == mnw.x_res_now && h == mnw.y_res_now && bits == mnw.col_res_now) {
    return 1;
  }
  // The first mode with the wanted size and depth, refresh rate aside. None
  // at all is no failure: the window is then made in the mode as it is.
  for (int n = 0; PLAT_display_mode(n, &w, &h, &bits); ++n) {
    if (w == mnw.x_res_now && h == mnw.y_res_now && bits == mnw.col_res_now) return PLAT_display_change(n);
  }
  return 1;
}

int MACIBM_getcontext()
{
  mnw.window = PLAT_create_window("Orvane", mnw.x_res_now, mnw.y_res_now, mnw.col_res_now & 0xFF);
  if (!mnw.window) return 0;
  // The creation message comes during creation; should it not have reached
  // our window procedure, waiting for it would never end.
  if (!have_created_ibm_win) MACIBM_pump_messages();
  if (!have_created_ibm_win) return 0;
  PLAT_show_window(mnw.window);
  active_dc = mnw.window;  // the window stands for its device context
  return PLAT_make_context(mnw.window);
}

void MACIBM_display_failed()
{
  // Without any display the stored resolution is not at fault, and the
  // user's settings are kept for the next start on a display. Nothing in the
  // program went wrong either: it says so and ends with a failure status.
  if (PLAT_no_display())
    ALERT_exit_failure("I could not open a display! The program needs a graphical session: an X11 or Wayland "
                       "display with OpenGL.",
                       "Start it from a desktop session, or on a machine without a screen under a virtual display: "
                       "xvfb-run -a -s \"-screen 0 1280x1024x24\" followed by the program.",
                       "Your settings are unchanged.", "", "Hl_MNW", __LINE__);
  // Next start runs with the defaults: the reader refuses this 5-byte file.
  if (ouf_open(res_path, FT_PRF, -999)) ouf.close();
  __MACIBM_alert(0,
                 "I could not set up the graphics for Zephon! I hope your monitor is at 1024x768 or higher! It must be!",
                 "You do not meet the system requirements or you do not have OpenGL drivers or you entered a bad "
                 "resolution in Zephon!",
                 "You need at least 256 meg of RAM, 16 meg of VRAM, and OpenGl drivers for your 3-D accelerator card!",
                 "If you reset the resolution, you can try launching Zephon again, since I am resetting Zephon to "
                 "default resolution now.",
                 ALERT_FATAL, "Hl_MNW", __LINE__);
}
