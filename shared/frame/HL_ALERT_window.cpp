// The alert window: a modal window of 400 by 220 with up to four lines (or the
// language list) and one button, drawn by the program inside its own window.
// Its loop drives the frames, so input, network messages and the screen go on
// while the program's own update stands still.
#include "HL_ALERT.h"
#include "HL_ALERT_local.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"
#include "plat_msgbox.h"

namespace {

constexpr int ALERT_TEXT_COLOUR = 37;
constexpr float ALERT_TEXT_X = 10;
constexpr float ALERT_LINE_Y[ALERT_LINES] = {185, 145, 105, 65};
constexpr float ALERT_BUTTON_Y = 18;
constexpr int TEXT_ALERT_BUTTON = 602;  // the button's label in the language texts

struct language_row {
  float y;
  int lang;
  const char* label;
};
constexpr language_row kLanguages[] = {
    {180, 0, "|English"}, {160, 1, "|French"}, {140, 2, "|German"},    {120, 3, "|Italian"},
    {100, 4, "|Spanish"}, {80, 5, "|Korean"},  {60, 6, "|Portuguese"},
};

// One pass of the alert window: background, frame, the lines or the language
// list, and the button. 1 when the user dismissed it in this pass.
int draw_alert(const std::string lines[ALERT_LINES], int type)
{
  OGL_plot_background();
  BTN_fillwin(1, 19);
  std::string label;
  if (type == ALERT_LANGUAGE) {
    const float x = mnw.win_dx / 2 - 25;
    for (const language_row& r : kLanguages) BTN_is_int(x, r.y, &mnw.lang, r.lang, r.label);
    stl.win_name = "Language:";
    label = "Accept";
  } else {
    for (int i = 0; i < ALERT_LINES; ++i)
      OGL_string(ALERT_TEXT_COLOUR, ALERT_TEXT_X, ALERT_LINE_Y[i], lines[i], mnw.win_dx - 2 * ALERT_TEXT_X,
                 CHARSET_PROPORTIONAL);
    label = stl.text[TEXT_ALERT_BUTTON];
  }
  const int clicked = BTN_action(mnw.win_dx / 2, ALERT_BUTTON_Y, 0, 0, label);
  return clicked || return_hit;
}

// Runs until the alert is dismissed, or until something else (a network or
// window message) replaces the alert window during one of its frames. With
// no one there to answer (an unattended run), it is dismissed by its button
// as soon as it is open: the language chooser keeps the language it shows.
void run_alert_window(int close_to, const std::string lines[ALERT_LINES], int type)
{
  const float saved_mx = mnw.mx, saved_my = mnw.my;
  const int at_once = PLAT_answer_alerts_at_once();
  MACIBM_startwind(WIN_ALERT, "from alert open");
  while (mnw.top_win == WIN_ALERT) {
    if (at_once || draw_alert(lines, type)) {
      return_hit = 0;  // the window beneath must not see the Return that dismissed the alert
      if (type == ALERT_FATAL) return;
      MACIBM_startwind(close_to, "from alert close");
      mnw.mx = saved_mx;
      mnw.my = saved_my;
    }
    if (mnw.top_win == WIN_ALERT) MACIBM_event_proc();
  }
}

}  // namespace

void ALERT_use_frame() { ALERT_set_frame({run_alert_window, MACIBM_finishup}); }
