// The window procedure and the keyboard translation, driven by messages as
// the system delivers them: key hook kinds and values, typed text, focus.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Hl_MNW_windows.h"
#include "frame_fixture.h"
#include "plat_events.h"

namespace {

// Posts key messages to the window procedure and checks what comes out: the pair of kind and value
// given to the key hook, the typed text in g_cs_input, and the flags in mnw. Keys go through the
// message queue, so nothing is seen until MACIBM_pump_messages runs; the wheel, command, mouse
// button, paint and destroy cases call IBM_handlewin directly and need no pump. The tests share
// the global records, which SetUp prepares before each one. SHIFT and CTRL are bits and can be
// combined.
constexpr int SHIFT = 1, CTRL = 2;

class Keys : public ::testing::Test {
protected:
  void SetUp() override
  {
    frame_start_records(dir_);
    mnw.lang = 0;
  }

  // One key pressed and released with the modifiers held around it.
  void press(unsigned vk, int mods = 0)
  {
    // The modifier goes down before the key and comes up after it, so it is still held when the
    // key's own message is handled.
    if (mods & SHIFT) PLAT_post_message(PLAT_WM_KEYDOWN, PLAT_VK_SHIFT, 0);
    if (mods & CTRL) PLAT_post_message(PLAT_WM_KEYDOWN, PLAT_VK_CONTROL, 0);
    PLAT_post_message(PLAT_WM_KEYDOWN, vk, 0);
    PLAT_post_message(PLAT_WM_KEYUP, vk, 0);
    if (mods & CTRL) PLAT_post_message(PLAT_WM_KEYUP, PLAT_VK_CONTROL, 0);
    if (mods & SHIFT) PLAT_post_message(PLAT_WM_KEYUP, PLAT_VK_SHIFT, 0);
    MACIBM_pump_messages();
  }
  std::pair<int, int> last_key() const
  {
    // The pair (-1, -1) stands for no hook call yet; no expected pair in these tests equals it.
    return hooks_.keys.empty() ? std::make_pair(-1, -1) : hooks_.keys.back();
  }
  void type(const char* text)
  {
    // Letter key codes are the capitals, so 'a' (97) becomes 65, while '1' (49) passes unchanged.
    // Shift is not held, so a capital in the text would also be typed as a small letter.
    for (const char* c = text; *c; ++c) press(static_cast<unsigned>(*c >= 'a' ? *c - 32 : *c));
  }

  TempDir dir_;
  HookRecorder hooks_;
};

TEST_F(Keys, TranslationThroughTheKeyHook)
{
  // kind and value are the pair the hook must receive. Shift adds 12 to a function key: F5 gives
  // 54 and Shift+F5 gives 66.
  struct Case {
    const char* what;
    unsigned vk;
    int mods, kind, value;
  } cases[] = {
      {"A", 'A', 0, 0, 'a'},
      {"Shift+A", 'A', SHIFT, 0, 'A'},
      {"1", '1', 0, 0, '1'},
      {"Shift+1", '1', SHIFT, 0, '!'},
      {"Shift+0", '0', SHIFT, 0, ')'},
      {"minus", PLAT_VK_OEM_MINUS, 0, 0, '-'},
      {"Shift+minus", PLAT_VK_OEM_MINUS, SHIFT, 0, '_'},
      {"equals", PLAT_VK_OEM_PLUS, 0, 0, '='},
      {"Shift+equals", PLAT_VK_OEM_PLUS, SHIFT, 0, '+'},
      {"semicolon", PLAT_VK_OEM_1, 0, 0, ';'},
      {"Shift+semicolon", PLAT_VK_OEM_1, SHIFT, 0, ':'},
      {"Shift+comma", PLAT_VK_OEM_COMMA, SHIFT, 0, '<'},
      {"slash", PLAT_VK_OEM_2, 0, 0, '/'},
      {"grave", PLAT_VK_OEM_3, 0, 0, '`'},
      {"Shift+grave", PLAT_VK_OEM_3, SHIFT, 0, '~'},
      {"Shift+backslash", PLAT_VK_OEM_5, SHIFT, 0, '|'},
      {"left bracket", PLAT_VK_OEM_4, 0, 0, '['},
      {"Ctrl+C", 'C', CTRL, 3, 'c'},
      {"Ctrl+Shift+C", 'C', CTRL | SHIFT, 3, 'C'},
      {"Left", PLAT_VK_LEFT, 0, 1, 31488},
      {"Up", PLAT_VK_UP, 0, 1, 32256},
      {"Shift+Up", PLAT_VK_UP, SHIFT, 1, 50000},
      {"Shift+Left", PLAT_VK_LEFT, SHIFT, 1, 50001},
      {"Shift+Down", PLAT_VK_DOWN, SHIFT, 1, 50002},
      {"Shift+Right", PLAT_VK_RIGHT, SHIFT, 1, 50003},
      {"Ctrl+Up", PLAT_VK_UP, CTRL, 1, 32256},
      {"Tab", PLAT_VK_TAB, 0, 1, 12288},
      {"Keypad 1", 0x61, 0, 1, 21248},
      {"Keypad 8", 0x68, CTRL, 1, 23296},
      {"F1", 0x70, 0, 4, 50},
      {"F5", 0x74, 0, 4, 54},
      {"Shift+F5", 0x74, SHIFT, 4, 66},
      {"F9", 0x78, 0, 4, 58},
      {"Insert", PLAT_VK_INSERT, 0, 4, 59},
      {"F11", 0x7A, 0, 4, 60},
      {"Shift+F12", 0x7B, SHIFT, 4, 73},
      {"Delete", PLAT_VK_DELETE, 0, 0, 46},
      {"Return", PLAT_VK_RETURN, 0, 0, 13},
      {"Backspace", PLAT_VK_BACK, 0, 0, 8},
  };
  // The recorded keys are not cleared between rows. A key that missed the hook would leave the
  // previous row's pair, which shows as a failure because no two neighbouring rows expect the same
  // pair.
  for (const Case& c : cases) {
    press(c.vk, c.mods);
    EXPECT_EQ(last_key(), std::make_pair(c.kind, c.value)) << c.what;
  }
}

TEST_F(Keys, FrenchSixGivesTheLowLine)
{
  mnw.lang = 1;
  press('6');
  EXPECT_EQ(last_key().second, '-');
  press('6', SHIFT);
  EXPECT_EQ(last_key().second, '_');
  // The same key under another language gives '^' again, so the translation must follow mnw.lang
  // at each press.
  mnw.lang = 2;
  press('6', SHIFT);
  EXPECT_EQ(last_key().second, '^');
}

TEST_F(Keys, TypedTextAndItsLimit)
{
  type("ab1");
  EXPECT_STREQ(g_cs_input, "ab1");
  // Backspace and Delete each take one character off the end: "ab1", "ab", "a".
  press(PLAT_VK_BACK);
  press(PLAT_VK_DELETE);
  EXPECT_STREQ(g_cs_input, "a");
  press(PLAT_VK_BACK);
  press(PLAT_VK_BACK);  // nothing left to remove
  EXPECT_STREQ(g_cs_input, "");

  press('C', CTRL);  // typed as well as handed to the hook; Control itself is not typed
  EXPECT_STREQ(g_cs_input, "c");
  g_cs_input[0] = 0;
  press(PLAT_VK_OEM_MINUS);  // never typed
  press(PLAT_VK_LEFT);
  press(PLAT_VK_RETURN);
  press(PLAT_VK_SHIFT);
  press(PLAT_VK_CONTROL);
  EXPECT_STREQ(g_cs_input, "");

  // Fills the text to its limit, with the terminator at index TYPED_TEXT_MAX, so the buffer needs
  // one byte more than the limit.
  std::memset(g_cs_input, 'x', TYPED_TEXT_MAX);
  g_cs_input[TYPED_TEXT_MAX] = 0;
  // On a full text the new character replaces the last one: the length stays, 'z' ends the text
  // and the 'x' before it is untouched.
  press('Z');
  EXPECT_EQ(std::strlen(g_cs_input), static_cast<size_t>(TYPED_TEXT_MAX));
  EXPECT_EQ(g_cs_input[TYPED_TEXT_MAX - 1], 'z');
  EXPECT_EQ(g_cs_input[TYPED_TEXT_MAX - 2], 'x');
}

TEST_F(Keys, TextFieldFocusAndTheSaveDialog)
{
  mnw.entry_field = 2;
  press('A');
  EXPECT_TRUE(hooks_.keys.empty());  // the field has the keys
  EXPECT_STREQ(g_cs_input, "a");
  press(0x74);  // F5 still reaches the program and leaves the focus
  EXPECT_EQ(last_key(), std::make_pair(4, 54));
  EXPECT_EQ(mnw.entry_field, 2);
  press(PLAT_VK_RETURN);
  // Still the one record from F5: Return raises return_hit instead of reaching the hook, and adds
  // nothing to the text.
  EXPECT_EQ(hooks_.keys.size(), 1u);
  EXPECT_EQ(return_hit, 1);
  EXPECT_STREQ(g_cs_input, "a");

  press(PLAT_VK_OEM_PLUS);  // takes the focus away and reaches the hook instead
  EXPECT_EQ(mnw.entry_field, -1);
  // int{'='} keeps the pair's type equal to that of last_key; a plain '=' would make a pair of int
  // and char.
  EXPECT_EQ(last_key(), std::make_pair(0, int{'='}));
  EXPECT_STREQ(g_cs_input, "a");

  mnw.top_win = WIN_SAVE_DIALOG;
  // Drops the F5 and '=' records so that the empty check speaks for 'B' alone. No field has the
  // focus now, yet the save dialog still takes the key as text.
  hooks_.keys.clear();
  press('B');
  EXPECT_TRUE(hooks_.keys.empty());
  EXPECT_STREQ(g_cs_input, "ab");
}

TEST_F(Keys, KeyFlagsWheelAndCommands)
{
  // Posted by hand rather than through press, so the flags can be read while the key is still
  // down.
  PLAT_post_message(PLAT_WM_KEYDOWN, 'Q', 0);
  MACIBM_pump_messages();
  EXPECT_EQ(mnw.key_hit, 1);
  EXPECT_EQ(mnw.any_key_is_down, 1);
  EXPECT_EQ(mnw.key_pressed, 'q');
  mnw.fire_key_is_down = 1;
  PLAT_post_message(PLAT_WM_KEYUP, 'Q', 0);
  MACIBM_pump_messages();
  EXPECT_EQ(mnw.any_key_is_down, 0);
  EXPECT_EQ(mnw.fire_key_is_down, 0);

  struct Wheel {
    int delta, notches;
  } wheels[] = {{120, 1}, {-120, -1}, {60, 0}, {-360, -3}};
  for (const Wheel& w : wheels) {
    mnw.mouse_wheel = 0;
    // The wheel distance travels in the upper 16 bits as a signed number: -120 becomes 0xFF88,
    // then 0xFF880000. One notch is 120, so 60 gives 0 and -360 gives -3.
    IBM_handlewin(nullptr, PLAT_WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(w.delta)) << 16, 0);
    EXPECT_EQ(mnw.mouse_wheel, w.notches) << w.delta;
  }

  IBM_handlewin(nullptr, PLAT_WM_COMMAND, 308, 0);
  ASSERT_EQ(hooks_.menus.size(), 1u);
  EXPECT_EQ(hooks_.menus[0], 308);

  IBM_handlewin(nullptr, PLAT_WM_RBUTTONDOWN, 0, 0);
  IBM_handlewin(nullptr, PLAT_WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(mnw.mouse_clicked, 1);
  EXPECT_EQ(mnw.mouse_lifted, 1);
}

TEST_F(Keys, PaintAndDestroy)
{
  // While paused, a paint must not count as the first update.
  mnw.paused = 1;
  IBM_handlewin(nullptr, PLAT_WM_PAINT, 0, 0);
  EXPECT_EQ(have_done_first_update, 0);
  mnw.paused = 0;
  // A paint opens the open window afresh: its size and place come back, an
  // open menu and the text focus go.
  mnw.top_win = WIN_DATA;
  // Placeholder values that the paint has to overwrite.
  mnw.win_dx = mnw.win_dy = mnw.win_x = mnw.win_y = 1.0f;
  mnw.menu_up = 2;
  mnw.entry_field = 4;
  IBM_handlewin(nullptr, PLAT_WM_PAINT, 0, 0);
  EXPECT_EQ(have_done_first_update, 1);
  EXPECT_EQ(mnw.top_win, WIN_DATA);
  float dx = 0, dy = 0, x = 0, y = 0;
  MACIBM_window_size(WIN_DATA, &dx, &dy);
  // The place depends on the size, so MACIBM_window_size has to fill dx and dy first.
  MACIBM_window_place(dx, dy, &x, &y);
  EXPECT_EQ(mnw.win_dx, dx);
  EXPECT_EQ(mnw.win_dy, dy);
  EXPECT_EQ(mnw.win_x, x);
  EXPECT_EQ(mnw.win_y, y);
  EXPECT_EQ(mnw.menu_up, -1);
  EXPECT_EQ(mnw.entry_field, -1);

  // A program without its window must not run on.
  IBM_handlewin(nullptr, PLAT_WM_DESTROY, 0, 0);
  EXPECT_EQ(g_done, 1);
}

}  // namespace
