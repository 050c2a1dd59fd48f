#include "HL_ALERT_save.h"

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"
#include "plat_msgbox.h"

namespace {

constexpr int QUESTION_COLOUR = 37;
constexpr int TEXT_ASK_BEFORE = 610, TEXT_ASK_AFTER = 611;
constexpr int TEXT_SAVE = 607, TEXT_DISCARD = 608, TEXT_CANCEL = 609;

// One pass of the window; the answer given in it, or 0.
int draw_question(const std::string& name, int can_cancel)
{
  OGL_plot_background();
  BTN_fillwin(1, 19);
  OGL_string(QUESTION_COLOUR, 20, 125, stl.text[TEXT_ASK_BEFORE] + name + " " + stl.text[TEXT_ASK_AFTER],
             mnw.win_dx - 40, CHARSET_PROPORTIONAL);
  if (BTN_action(80, 60, 0, 0, stl.text[TEXT_SAVE])) return 1;
  if (BTN_action(80, 25, 0, 0, stl.text[TEXT_DISCARD])) return 2;
  if (can_cancel && BTN_action(mnw.win_dx - 80, 25, 0, 0, stl.text[TEXT_CANCEL])) return 3;
  return 0;
}

}  // namespace

int MACIBM_nuke_alert(std::string name, int can_cancel)
{
  if (PLAT_answer_alerts_at_once()) return 1;
  MACIBM_startwind(WIN_DIALOG_QUESTION, "from MACIBM_nuke_alert");
  while (mnw.top_win == WIN_DIALOG_QUESTION) {
    const int answer = draw_question(name, can_cancel);
    if (answer) {
      MACIBM_startwind(0, "from MACIBM_nuke_alert");
      return answer;
    }
    MACIBM_event_proc();
  }
  return 3;
}
