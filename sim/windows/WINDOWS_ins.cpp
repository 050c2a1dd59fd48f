// The instructions window: a tab row and the page of the chosen tab.
#include "WINDOWS_ins.h"

#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"

namespace {

constexpr int WITH_TITLE_BAR = 1, FILL_PLAIN = 1;
constexpr int FRAME_TYPE = 15;
constexpr int TABS = 5;
// The five tab names take texts 896 to 900, right below the first page text at 901, so a sixth
// name would run into the pages.
constexpr int TAB_TEXT = 896;
constexpr int PAGE_TEXT = 901;
constexpr int PARAGRAPHS = 4;

}  // namespace

// Tab 2 gives 901 + 4 * 2 = 909, so its page is texts 909 to 912. A tab outside 0..4 gives 0, and
// manage_ins then draws texts 0 to 3.
int INS_first_text(int tab) { return tab >= 0 && tab < TABS ? PAGE_TEXT + PARAGRAPHS * tab : 0; }

void manage_ins()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_PLAIN);
  BTN_frame2(FRAME_TYPE, 20.0f, 20.0f, mnw.win_dx - 40.0f, mnw.win_dy - 82.0f, "");
  std::string tabs[TABS];
  for (int t = 0; t < TABS; ++t) tabs[t] = stl.text[TAB_TEXT + t];
  BTN_tab_row(0, &stg.insW_tab, tabs, TABS);
  const int first = INS_first_text(stg.insW_tab);
  for (int p = 0; p < PARAGRAPHS; ++p)
    OGL_string(40, 30.0f, mnw.win_dy - 92.0f - 30.0f * static_cast<float>(p), stl.text[first + p],
               mnw.win_dx - 70.0f, 100);
}
