// The editor's keys, typed through an event script into the frame's window
// procedure: which command or screen each one reaches, and where it reaches
// nothing.
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "PLN_KEYS.h"
#include "PLN_MENU.h"
#include "editor_fixture.h"
#include "screen_fixture.h"
#include "plat_events.h"

namespace {

class EditorKeys : public EditorTest {
protected:
  void SetUp() override
  {
    EditorTest::SetUp();
    PLAT_clear_messages();
    MACIBM_loop_reset();
    g_cs_input[0] = 0;
    mnw.entry_field = -1;
    PLAT_register_class(IBM_handlewin);
    MACIBM_res_in_force();
    MACIBM_design_frame();
  }
  void TearDown() override
  {
    PLAT_clear_messages();
    EditorTest::TearDown();
  }
  // Types the script's keys with window top_win open; what they reached.
  std::vector<std::string> type(int top_win, const std::string& script)
  {
    mnw.top_win = top_win;
    pln_pending_calls.clear();
    pln_commands.clear();
    std::string err;
    EXPECT_EQ(PLAT_load_event_script(dir.write("keys.txt", script), &err), 1) << err;
    for (int i = 0; i < 8; ++i) MACIBM_pump_messages();
    return pln_commands;  // the commands the keys ran
  }
};

// One key (with Shift when asked) pressed and let go.
std::string key(int vk, bool shift = false)
{
  const std::string v = std::to_string(vk);
  if (!shift) return "0 keydown " + v + "\n0 keyup " + v + "\n";
  return "0 keydown 16\n0 keydown " + v + "\n0 keyup " + v + "\n0 keyup 16\n";
}

std::vector<std::string> menus(std::initializer_list<int> codes)
{
  std::vector<std::string> out;
  for (int c : codes) out.push_back("menu " + std::to_string(c));
  return out;
}

TEST_F(EditorKeys, EachKeyRunsItsCommand)
{
  constexpr int F1 = 0x70, INSERT = 0x2D, LEFT = 0x25, UP = 0x26, RIGHT = 0x27, DOWN = 0x28, PLUS = 0xBB,
                MINUS = 0xBD;
  const struct {
    const char* what;
    std::string script;
    std::vector<std::string> reached;
  } cases[] = {
      {"F1..F5", key(F1) + key(F1 + 1) + key(F1 + 2) + key(F1 + 3) + key(F1 + 4),
       menus({1500, 1501, 1502, 1503, 1504})},
      {"F6..F9 and Insert", key(F1 + 5) + key(F1 + 6) + key(F1 + 7) + key(F1 + 8) + key(INSERT),
       menus({1506, 1507, 1508, 1509, 1510})},
      {"arrows", key(UP) + key(LEFT) + key(DOWN) + key(RIGHT), menus({1213, 1211, 1214, 1212})},
      {"arrows with Shift", key(UP, true) + key(LEFT, true) + key(DOWN, true) + key(RIGHT, true),
       menus({1218, 1216, 1219, 1217})},
      {"= + - _", key(PLUS) + key(PLUS, true) + key(MINUS) + key(MINUS, true), menus({1221, 1224, 1222, 1225})},
      {"space r d a w s", key(' ') + key('R') + key('D') + key('A') + key('W') + key('S'),
       menus({1513, 1516, 1207, 1206, 1208, 1209})},
      {"capitals too", key('R', true) + key('S', true), menus({1516, 1209})},
      {"other keys", key('Q') + key('Z') + key('Y') + key('1'), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(type(0, c.script), c.reached);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

// Every command the function keys and Insert reach stands in the Special menu
// of every language, so a user finds it there as well.
TEST(EditorMenus, EveryLanguageOffersTheSmoothingCommandsOfTheKeys)
{
  for (const char* lang : SCREEN_languages) {
    SCOPED_TRACE(lang);
    std::ifstream in(std::string(ZN_TEST_SOURCE_DIR) + "/../../tools/artgen/lang/" + lang + "/menus/Craftwright.txt");
    ASSERT_TRUE(in);
    std::set<int> codes;
    std::string line;
    while (std::getline(in, line))
      if (!line.empty() && line[0] >= '0' && line[0] <= '9') codes.insert(std::stoi(line));
    for (int c : {1500, 1501, 1502, 1503, 1504, 1506, 1507, 1508, 1509, 1510}) EXPECT_EQ(codes.count(c), 1u) << c;
  }
}

TEST_F(EditorKeys, OpenWindowsDecideWhereKeysGo)
{
  const std::string view_keys = key(0x26) + key(0x70) + key('R') + key(0xBB);
  const struct {
    const char* what;
    int top_win;
    std::string script;
    std::vector<std::string> reached;
  } cases[] = {
      // The panel editor takes every key and runs no menu command (its own
      // keys are tried in the panel editor's tests).
      {"panel editor", 602, view_keys + key('Z', true), {}},
      {"Z without a window", 0, key('Z', true) + key('Y', true), {}},
      // The open dialog keeps its letters for itself but still zooms.
      {"open dialog", 998, key('R') + key(' ') + key(0xBB), menus({1221})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(type(c.top_win, c.script), c.reached);
  }
}

// Keys typed with Control held run nothing; Quit is the File menu's item.
TEST_F(EditorKeys, ControlKeysRunNothing)
{
  for (int top : {0, 998}) {
    SCOPED_TRACE(top);
    EXPECT_EQ(type(top, "0 keydown 17\n0 keydown 81\n0 keyup 81\n0 keydown 83\n0 keyup 83\n0 keyup 17\n"),
              std::vector<std::string>{});
    EXPECT_EQ(g_done, 0);
  }
}

}  // namespace
