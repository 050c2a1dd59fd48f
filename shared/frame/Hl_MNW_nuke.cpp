// The save-changes question: a small modal window with the question and its
// two or three buttons. Its loop drives the frames like the alert's.
#include "Hl_MNW_nuke.h"

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"

namespace {

constexpr int QUESTION_COLOUR = 37;
constexpr int WINDOW_FRAME = 19;
constexpr float TEXT_X = 20, TEXT_Y = 125;
constexpr float BUTTON_X = 80, SAVE_Y = 60, OTHER_Y = 25;
constexpr int TEXT_SAVE = 607, TEXT_DISCARD = 608, TEXT_CANCEL = 609;
constexpr int TEXT_ASK_BEFORE = 610, TEXT_ASK_AFTER = 611;

int close_with(int answer)
{
  MACIBM_startwind(WIN_NONE, "from MACIBM_nuke_alert");
  return answer;
}

}  // namespace

int MACIBM_nuke_alert(const std::string& name, int can_cancel)
{
  // With no window to ask in nobody can answer: the changes stay unsaved and
  // whatever would have dropped them does not go on.
  if (!MACIBM_can_draw()) return NUKE_CANCEL;
  MACIBM_startwind(WIN_DIALOG_QUESTION, "from MACIBM_nuke_alert");
  while (mnw.top_win == WIN_DIALOG_QUESTION && !g_done) {
    OGL_plot_background();
    BTN_fillwin(1, WINDOW_FRAME);
    OGL_string(QUESTION_COLOUR, TEXT_X, TEXT_Y, stl.text[TEXT_ASK_BEFORE] + name + " " + stl.text[TEXT_ASK_AFTER],
               mnw.win_dx - 2 * TEXT_X, CHARSET_PROPORTIONAL);
    if (BTN_action(BUTTON_X, SAVE_Y, 0, 0, stl.text[TEXT_SAVE])) return close_with(NUKE_SAVE);
    if (BTN_action(BUTTON_X, OTHER_Y, 0, 0, stl.text[TEXT_DISCARD])) return close_with(NUKE_DISCARD);
    if (can_cancel && BTN_action(mnw.win_dx - BUTTON_X, OTHER_Y, 0, 0, stl.text[TEXT_CANCEL]))
      return close_with(NUKE_CANCEL);
    MACIBM_event_proc();
  }
  if (mnw.top_win == WIN_DIALOG_QUESTION) MACIBM_startwind(WIN_NONE, "from MACIBM_nuke_alert");
  return NUKE_CANCEL;
}
