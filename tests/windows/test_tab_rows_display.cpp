// The settings windows with a row of tabs, in each language with its own
// texts: each tab's label stays on its tab and clear of every other text the
// window draws, as the text recorder reports them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_windows.h"
#include "SIM_MAIN_frame.h"
#include "WINDOWS_ins.h"
#include "WINDOWS_rel.h"
#include "WINDOWS_wgt.h"
#include "settings_window_fixture.h"
#include "text_boxes.h"

namespace {

class TabRowsDisplay : public SettingsWindowDisplay {
protected:
  static void dispatch() { sim_steps.manage_window(mnw.top_win); }
};

struct tabbed_window {
  const char* name;
  int id;
  int* tab;  // the window's tab store
  int tabs;
};

// The labels the window drew on its tab row, left to right as drawn.
std::vector<TEXT_drawn> tab_labels(const std::vector<TEXT_drawn>& lines)
{
  // A label's box starts 2 below its baseline, 4 below the row's centre.
  const float y1 = mnw.win_y + mnw.win_dy - 38.0f - 4.0f - 2.0f;
  std::vector<TEXT_drawn> out;
  for (const TEXT_drawn& d : lines)
    if (d.charset == CHARSET_PROPORTIONAL && d.y1 == y1 && d.line == 0) out.push_back(d);
  return out;
}

TEST_F(TabRowsDisplay, EveryTabLabelKeepsToItsTabInEveryLanguage)
{
  const tabbed_window windows[] = {
      {"data", WIN_DATA, &stg.datW_tab, 4},          {"weather", WIN_WEATHER, &stg.wxrW_tab, 3},
      {"weight", WIN_WEIGHT, &stg.wgtW_tab, 2},      {"failures", WIN_FAILURES, &stg.relW_tab, 6},
      {"joystick", WIN_JOYSTICK, &stg.joyW_tab, 3},  {"map", WIN_LOCAL_MAP, &stg.mapW_tab, 6},
      {"instructions", WIN_INSTRUCTIONS, &stg.insW_tab, 5},
  };
  for (int lang = 0; lang < LANG_COUNT; ++lang) {
    if (lang == LANG_KOREAN) continue;  // its window texts are the English ones
    SCOPED_TRACE(MACIBM_lang_folder(lang));
    mnw.lang = lang;
    MACIBM_setupforlang(0);
    for (const tabbed_window& w : windows) {
      SCOPED_TRACE(w.name);
      open(w.id);
      *w.tab = 0;
      frame(dispatch);
      TEXT_rec_start();
      frame(dispatch);
      TEXT_rec_stop();
      const std::vector<TEXT_drawn> labels = tab_labels(TEXT_rec.lines);
      ASSERT_EQ(static_cast<int>(labels.size()), w.tabs);
      std::vector<std::string> texts;
      for (const TEXT_drawn& d : labels) texts.push_back(d.text);
      for (int t = 0; t < w.tabs; ++t) {
        SCOPED_TRACE(labels[t].text);
        btn_box b = BTN_tab_row_sprite(t, 0, texts.data(), w.tabs, mnw.win_dy);
        EXPECT_LE(b.x2, mnw.win_dx - 10.0f) << "the tab reaches past the window's frame";
        b.x1 += mnw.win_x;
        b.x2 += mnw.win_x;
        EXPECT_GE(labels[t].x1, b.x1);
        EXPECT_LE(labels[t].x2, b.x2) << "the label runs off its tab";
        std::vector<std::string> hit;
        for (const TEXT_drawn& d : TEXT_rec.lines) {
          const bool itself = d.x1 == labels[t].x1 && d.y1 == labels[t].y1 && d.text == labels[t].text;
          if (!itself && TEXT_boxes_overlap(d, labels[t])) hit.push_back(TEXT_describe(d));
        }
        EXPECT_EQ(TEXT_join(hit), "");
      }
    }
  }
}

}  // namespace
