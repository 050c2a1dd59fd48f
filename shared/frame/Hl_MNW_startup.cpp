// The two ends of the program's life: the start-up screen that shows each step
// of a long start, and the shutdown in its fixed order.
#include "Hl_MNW_startup.h"

#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_MOVIE.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_windows.h"
#include "IO_PRF.h"
#include "plat_events.h"

namespace {

// Start-up screen layout, absolute design units.
constexpr int PANEL_FRAME = 15;
constexpr float PANEL_X = 10, PANEL_Y = 31, PANEL_DX = 310, PANEL_DY = 206;
constexpr int TROUGH_FRAME = 4, FILL_FRAME = 5;
constexpr float BAR_X1 = 8, BAR_X2 = 1016, BAR_Y = 15;
constexpr int STEP_TEXT_COLOUR = 55;
constexpr float STEP_TEXT_X = 22, STEP_TEXT_Y = 65, STEP_TEXT_WRAP = 280;
constexpr int WINDOW_BACKGROUND = 28;
constexpr float PROGRESS_STEPS = 100.0f;
constexpr float PROGRESS_MIN = 0.02f;

// Start-up frames drawn in this run; only grows, so later loads show a full bar.
int counter_now = 0;

}  // namespace

int MACIBM_showinit_count() { return counter_now; }

float MACIBM_progress_end(int counter)
{
  float rat = static_cast<float>(counter) / PROGRESS_STEPS;
  if (rat < PROGRESS_MIN) rat = PROGRESS_MIN;
  if (rat > 1.0f) rat = 1.0f;
  return BAR_X1 + (BAR_X2 - BAR_X1) * rat;
}

void MACIBM_showinit(std::string init_string)
{
  // The scene has been drawn since the last window switch: the screen is the
  // flight's, and the step text is dropped.
  if (!plot_init_lights) return;
  // Positions are absolute; the drawing adds the open window's corner.
  const float ox = mnw.win_x, oy = mnw.win_y;
  if (mnw.top_win == WIN_STARTUP) {
    OGL_plot_background();
  } else {
    OGL_fillrect(WINDOW_BACKGROUND, 1.0f, mnw.x1_pix - ox, mnw.y1_pix - oy, mnw.x2_pix - mnw.x1_pix,
                 mnw.y2_pix - mnw.y1_pix);
  }
  BTN_frame2(PANEL_FRAME, PANEL_X - ox, PANEL_Y - oy, PANEL_DX, PANEL_DY, "");
  const float xe = MACIBM_progress_end(counter_now);
  counter_now += 1;
  BTN_frame1(TROUGH_FRAME, (BAR_X1 + BAR_X2) * 0.5f - ox, BAR_Y - oy, BAR_X2 - BAR_X1, 0);
  BTN_frame1(FILL_FRAME, (BAR_X1 + xe) * 0.5f - ox, BAR_Y - oy, xe - BAR_X1, 0);
  OGL_string(STEP_TEXT_COLOUR, STEP_TEXT_X - ox, STEP_TEXT_Y - oy, init_string, STEP_TEXT_WRAP,
             CHARSET_PROPORTIONAL);
  OGL_sbuf();
}

void MACIBM_finishup(int is_normal_exit)
{
  THREAD_Cleanup();  // first, so no job runs while the rest closes
  MOV_close();
  // After a fatal alert the preferences stay as they were. A save that
  // fails is told once: the second file lies in the same folder as the
  // first and would fail the same way, so it is tried only after the first
  // was written, and the program ends after the one alert.
  if (is_normal_exit && handle_prefs(PRF_RES, IO_WRITE, res_path)) {
#if !defined(ZN_PROG_RADEDEZ)
    // The briefing program only reads the simulator's file, never writes it.
    handle_prefs(PRF_GEN, IO_WRITE, gen_path);
#endif
  }
  ZNPShutdownPlugins();
  close_hardware_out(1);
  MACIBM_setres(0);
  NET_close();
  JOY_close();
  SOUND_close();
  PLAT_unregister_class();
  xer.close();
  cyc.close();
  dat.close();
}
