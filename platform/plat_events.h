// Window messages in the shape the frame's window procedure was written for:
// a message code with two parameters, taken one at a time from the thread's
// queue and handed to the registered window procedure. SDL events are turned
// into these messages; tests and event scripts post them directly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct PLAT_msg {
  unsigned msg;
  uintptr_t wparam;
  intptr_t lparam;
};

// Message codes, with the values of the system the frame was designed on.
constexpr unsigned PLAT_WM_CREATE = 0x0001;
constexpr unsigned PLAT_WM_DESTROY = 0x0002;
constexpr unsigned PLAT_WM_PAINT = 0x000F;
constexpr unsigned PLAT_WM_CLOSE = 0x0010;
constexpr unsigned PLAT_WM_KEYDOWN = 0x0100;
constexpr unsigned PLAT_WM_KEYUP = 0x0101;
constexpr unsigned PLAT_WM_SYSKEYDOWN = 0x0104;
constexpr unsigned PLAT_WM_SYSKEYUP = 0x0105;
constexpr unsigned PLAT_WM_COMMAND = 0x0111;  // wparam: a menu command code
constexpr unsigned PLAT_WM_MOUSEMOVE = 0x0200;
constexpr unsigned PLAT_WM_LBUTTONDOWN = 0x0201;
constexpr unsigned PLAT_WM_LBUTTONUP = 0x0202;
constexpr unsigned PLAT_WM_RBUTTONDOWN = 0x0204;
constexpr unsigned PLAT_WM_RBUTTONUP = 0x0205;
constexpr unsigned PLAT_WM_MOUSEWHEEL = 0x020A;
constexpr unsigned PLAT_WM_USER = 0x0400;
constexpr unsigned PLAT_WM_SCREENSHOT = PLAT_WM_USER + 1;  // an event script's picture of the screen

// Virtual-key codes of a US keyboard. Letters and digits are their capital
// ASCII codes ('A' 0x41, '0' 0x30).
enum {
  PLAT_VK_BACK = 0x08, PLAT_VK_TAB = 0x09, PLAT_VK_RETURN = 0x0D, PLAT_VK_SHIFT = 0x10,
  PLAT_VK_CONTROL = 0x11, PLAT_VK_MENU = 0x12, PLAT_VK_PAUSE = 0x13, PLAT_VK_CAPITAL = 0x14,
  PLAT_VK_ESCAPE = 0x1B, PLAT_VK_SPACE = 0x20, PLAT_VK_PRIOR = 0x21, PLAT_VK_NEXT = 0x22,
  PLAT_VK_END = 0x23, PLAT_VK_HOME = 0x24, PLAT_VK_LEFT = 0x25, PLAT_VK_UP = 0x26,
  PLAT_VK_RIGHT = 0x27, PLAT_VK_DOWN = 0x28, PLAT_VK_INSERT = 0x2D, PLAT_VK_DELETE = 0x2E,
  PLAT_VK_NUMPAD0 = 0x60, PLAT_VK_MULTIPLY = 0x6A, PLAT_VK_ADD = 0x6B, PLAT_VK_SUBTRACT = 0x6D,
  PLAT_VK_DECIMAL = 0x6E, PLAT_VK_DIVIDE = 0x6F, PLAT_VK_F1 = 0x70, PLAT_VK_F10 = 0x79,
  PLAT_VK_F12 = 0x7B, PLAT_VK_OEM_1 = 0xBA, PLAT_VK_OEM_PLUS = 0xBB, PLAT_VK_OEM_COMMA = 0xBC,
  PLAT_VK_OEM_MINUS = 0xBD, PLAT_VK_OEM_PERIOD = 0xBE, PLAT_VK_OEM_2 = 0xBF, PLAT_VK_OEM_3 = 0xC0,
  PLAT_VK_OEM_4 = 0xDB, PLAT_VK_OEM_5 = 0xDC, PLAT_VK_OEM_6 = 0xDD, PLAT_VK_OEM_7 = 0xDE,
};

// Two 16-bit halves packed as a message parameter (x low, y high).
inline intptr_t PLAT_make_lparam(int lo, int hi)
{
  return static_cast<intptr_t>(static_cast<uint32_t>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
inline int PLAT_lo_word(intptr_t v) { return static_cast<int>(static_cast<uint32_t>(v) & 0xFFFF); }
inline int PLAT_hi_word(intptr_t v) { return static_cast<int>((static_cast<uint32_t>(v) >> 16) & 0xFFFF); }

using PLAT_wndproc = intptr_t (*)(void* window, unsigned msg, uintptr_t wparam, intptr_t lparam);

// The window class: one window procedure for the program's one window.
void PLAT_register_class(PLAT_wndproc proc);
void PLAT_unregister_class();

// From now on an interrupt or terminate signal asks the program to end as a
// window close does: the next peek finds a close message (a window-gone
// message when there is no window); a repeated signal changes nothing.
void PLAT_catch_signals();
// Marks a call into code that is not the program's own (a plug-in). An end
// signal that arrives inside it is taken at the next peek once the call has
// returned; a call that has not returned five seconds after the signal may
// never return, and the program ends there, saying so on its error stream.
void PLAT_foreign_call_enter();
void PLAT_foreign_call_leave();

// The paint a window's showing causes; the system's own report of that
// showing is then not passed on as a second paint.
void PLAT_post_show_paint();

// Takes the next waiting message, posted ones first, then those made from the
// system's events; 0 when the queue is empty. Key messages update the key
// state that PLAT_key_down reports, as they are taken.
int PLAT_peek_message(PLAT_msg* out);
// Hands a message to the registered window procedure (nothing when none).
intptr_t PLAT_dispatch_message(const PLAT_msg& m);
// Sends a message at once, as dispatching would.
intptr_t PLAT_send_message(void* window, unsigned msg, uintptr_t wparam, intptr_t lparam);
// What happens to a message the window procedure leaves alone: a close
// request destroys the window; everything else is ignored.
intptr_t PLAT_def_window_proc(void* window, unsigned msg, uintptr_t wparam, intptr_t lparam);
// Posts a message at the end of the queue; 0 when the queue already holds
// PLAT_MSG_QUEUE_MAX messages and this one is dropped.
constexpr size_t PLAT_MSG_QUEUE_MAX = 4096;
int PLAT_post_message(unsigned msg, uintptr_t wparam, intptr_t lparam);
// Empties the queue and forgets the key state and any event script.
void PLAT_clear_messages();

// 1 while the key's last message taken from the queue was a key-down.
int PLAT_key_down(int vk);

// Event scripts drive a program without a user: each line is
//   <frame> <message> [arguments]
// with message one of keydown VK, keyup VK, move X Y, ldown, lup, rdown, rup,
// wheel NOTCHES, menu CODE, close, shot, clock MS or seed N; '#' starts a
// comment. A shot saves the screen as the program's screenshots are saved
// ("screenshot_<n>.bmp"), in any program of the suite. A
// line is posted when the queue has been found empty <frame> times. From a
// clock line on, the program's clock moves by exactly MS milliseconds (a
// fraction allowed: 16.6667 for 60 frames a second) each
// time the queue is found empty (once a frame) and stands still in between,
// so that a script's frames are simulated seconds on any machine. A seed line
// starts the main thread's random numbers (crt_srand) at N, so the weather,
// the clouds and the wind a start draws are the same in every run; at frame 0
// it takes effect as the script is read. Returns 0 and a
// description in *err when the file cannot be read or a line is malformed.
int PLAT_load_event_script(const std::string& native_path, std::string* err);
