#include "plat_events.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "plat_clock.h"
#include "plat_rand.h"
#include "plat_window.h"

static PLAT_wndproc g_wndproc = nullptr;
static bool g_key_down[256];

// The thread's message queue: a fixed ring, so taking and posting messages
// never allocates. A full queue drops what is posted, as the system's does.
static PLAT_msg g_ring[PLAT_MSG_QUEUE_MAX];
static size_t g_head = 0, g_count = 0;

struct script_line {
  long frame;
  PLAT_msg m;
  double clock_ms;  // > 0: a clock line, not a message
  long seed;      // >= 0: a seed line, not a message
};
static std::vector<script_line> g_script;
static size_t g_script_next = 0;
static long g_empty_peeks = 0;
// A run driven by an event script takes its mouse from the script alone: on
// a screen it shares, the system's pointer crosses the window whenever other
// windows open, close or restack over it, and such a move landing between a
// scripted move and its click would send the click elsewhere.
static bool g_scripted = false;

// A script's clock: from the frame it is set on, time moves by a fixed step
// each time the queue is found empty and stands still in between, so a
// scripted flight simulates the same seconds however fast the machine draws.
static double g_clock_base = 0.0;
static long g_clock_peeks = 0;
static double g_clock_step = 0.0;

static double script_clock() { return g_clock_base + static_cast<double>(g_empty_peeks - g_clock_peeks) * g_clock_step; }

static void start_script_clock(double step_ms)
{
  g_clock_base = PLAT_seconds();
  g_clock_peeks = g_empty_peeks;
  g_clock_step = step_ms * 0.001;
  PLAT_set_clock(script_clock);
}

// Set by the signal handler, taken by the next peek: only a flag may be
// touched inside a handler.
static volatile std::sig_atomic_t g_end_asked = 0;
static bool g_end_posted = false;

static volatile std::sig_atomic_t g_foreign_depth = 0;
static volatile std::sig_atomic_t g_end_signal = 0;  // the signal that asked for the end

// An end signal that arrives inside a plug-in's call waits for the call to
// return: the program then ends at the next peek as at any other time,
// saving what it saves at the end. A call still running FOREIGN_GRACE_S
// seconds after the signal (and at each such interval after it, should a
// later call of the end hang instead) is taken for one that never returns,
// and the program ends there, saying so.
constexpr unsigned FOREIGN_GRACE_S = 5;

extern "C" void on_foreign_deadline(int)
{
  if (!g_end_asked) return;
  if (g_foreign_depth <= 0) {
    alarm(FOREIGN_GRACE_S);
    return;
  }
  static const char line[] = "Ended by a signal while a plug-in had not returned.\n";
  const ssize_t w = write(2, line, sizeof line - 1);
  (void)w;
  _exit(128 + g_end_signal);
}

// A repeated signal asks for the same end: some senders (a time limit that
// passes the signal on to the whole group) deliver it twice.
extern "C" void on_end_signal(int sig)
{
  if (g_end_asked) return;
  g_end_asked = 1;
  g_end_signal = sig;
  alarm(FOREIGN_GRACE_S);
}

void PLAT_foreign_call_enter() { g_foreign_depth = g_foreign_depth + 1; }
void PLAT_foreign_call_leave() { g_foreign_depth = g_foreign_depth - 1; }

void PLAT_catch_signals()
{
  struct sigaction sa {};
  sa.sa_handler = on_end_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  struct sigaction deadline {};
  deadline.sa_handler = on_foreign_deadline;
  sigemptyset(&deadline.sa_mask);
  sigaction(SIGALRM, &deadline, nullptr);
}

// The window closes as if the user had closed it; without a window the
// program is told its window is gone, which ends the loop all the same.
static void post_end_request()
{
  if (!g_end_asked || g_end_posted) return;
  g_end_posted = true;
  PLAT_post_message(PLAT_window() ? PLAT_WM_CLOSE : PLAT_WM_DESTROY, 0, 0);
}

static bool g_show_paint_posted = false;

void PLAT_post_show_paint()
{
  g_show_paint_posted = true;
  PLAT_post_message(PLAT_WM_PAINT, 0, 0);
}

void PLAT_register_class(PLAT_wndproc proc) { g_wndproc = proc; }
void PLAT_unregister_class() { g_wndproc = nullptr; }

int PLAT_post_message(unsigned msg, uintptr_t wparam, intptr_t lparam)
{
  if (g_count == PLAT_MSG_QUEUE_MAX) return 0;
  g_ring[(g_head + g_count) % PLAT_MSG_QUEUE_MAX] = {msg, wparam, lparam};
  ++g_count;
  return 1;
}

void PLAT_clear_messages()
{
  g_head = g_count = 0;
  for (bool& k : g_key_down) k = false;
  g_script.clear();
  g_script_next = 0;
  g_scripted = false;
  g_empty_peeks = 0;
  g_show_paint_posted = false;
  if (g_clock_step > 0.0) PLAT_set_clock(nullptr);
  g_clock_step = 0.0;
}

int PLAT_key_down(int vk) { return vk >= 0 && vk < 256 && g_key_down[vk] ? 1 : 0; }

// Keys by their place on a US keyboard, whatever layout the system has: the
// frame translates key positions into characters itself.
static int vk_of_scancode(SDL_Scancode sc)
{
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return PLAT_VK_F1 + (sc - SDL_SCANCODE_F1);
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return PLAT_VK_NUMPAD0 + 1 + (sc - SDL_SCANCODE_KP_1);
  switch (sc) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_KP_0: return PLAT_VK_NUMPAD0;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return PLAT_VK_RETURN;
    case SDL_SCANCODE_ESCAPE: return PLAT_VK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return PLAT_VK_BACK;
    case SDL_SCANCODE_TAB: return PLAT_VK_TAB;
    case SDL_SCANCODE_SPACE: return PLAT_VK_SPACE;
    case SDL_SCANCODE_MINUS: return PLAT_VK_OEM_MINUS;
    case SDL_SCANCODE_EQUALS: return PLAT_VK_OEM_PLUS;
    case SDL_SCANCODE_LEFTBRACKET: return PLAT_VK_OEM_4;
    case SDL_SCANCODE_RIGHTBRACKET: return PLAT_VK_OEM_6;
    case SDL_SCANCODE_BACKSLASH: return PLAT_VK_OEM_5;
    case SDL_SCANCODE_SEMICOLON: return PLAT_VK_OEM_1;
    case SDL_SCANCODE_APOSTROPHE: return PLAT_VK_OEM_7;
    case SDL_SCANCODE_GRAVE: return PLAT_VK_OEM_3;
    case SDL_SCANCODE_COMMA: return PLAT_VK_OEM_COMMA;
    case SDL_SCANCODE_PERIOD: return PLAT_VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH: return PLAT_VK_OEM_2;
    case SDL_SCANCODE_CAPSLOCK: return PLAT_VK_CAPITAL;
    case SDL_SCANCODE_PAUSE: return PLAT_VK_PAUSE;
    case SDL_SCANCODE_INSERT: return PLAT_VK_INSERT;
    case SDL_SCANCODE_HOME: return PLAT_VK_HOME;
    case SDL_SCANCODE_PAGEUP: return PLAT_VK_PRIOR;
    case SDL_SCANCODE_DELETE: return PLAT_VK_DELETE;
    case SDL_SCANCODE_END: return PLAT_VK_END;
    case SDL_SCANCODE_PAGEDOWN: return PLAT_VK_NEXT;
    case SDL_SCANCODE_RIGHT: return PLAT_VK_RIGHT;
    case SDL_SCANCODE_LEFT: return PLAT_VK_LEFT;
    case SDL_SCANCODE_DOWN: return PLAT_VK_DOWN;
    case SDL_SCANCODE_UP: return PLAT_VK_UP;
    case SDL_SCANCODE_KP_DIVIDE: return PLAT_VK_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return PLAT_VK_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return PLAT_VK_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return PLAT_VK_ADD;
    case SDL_SCANCODE_KP_PERIOD: return PLAT_VK_DECIMAL;
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return PLAT_VK_SHIFT;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return PLAT_VK_CONTROL;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return PLAT_VK_MENU;
    default: return 0;
  }
}

// With Alt held, and for F10 always, the system reports a system key, which
// the window procedure leaves to the default handling.
static void post_key(const SDL_KeyboardEvent& k, bool down)
{
  int vk = vk_of_scancode(k.keysym.scancode);
  if (vk == 0) return;
  bool sys = vk == PLAT_VK_F10 || vk == PLAT_VK_MENU || (k.keysym.mod & KMOD_ALT) != 0;
  unsigned msg = down ? (sys ? PLAT_WM_SYSKEYDOWN : PLAT_WM_KEYDOWN) : (sys ? PLAT_WM_SYSKEYUP : PLAT_WM_KEYUP);
  PLAT_post_message(msg, static_cast<uintptr_t>(vk), 0);
}

static void post_button(const SDL_MouseButtonEvent& b, bool down)
{
  unsigned msg;
  if (b.button == SDL_BUTTON_LEFT) msg = down ? PLAT_WM_LBUTTONDOWN : PLAT_WM_LBUTTONUP;
  else if (b.button == SDL_BUTTON_RIGHT) msg = down ? PLAT_WM_RBUTTONDOWN : PLAT_WM_RBUTTONUP;
  else return;
  PLAT_post_message(msg, 0, PLAT_make_lparam(b.x, b.y));
}

static bool is_mouse(Uint32 type)
{
  return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEWHEEL;
}

static void translate_event(const SDL_Event& e)
{
  if (g_scripted && is_mouse(e.type)) return;
  switch (e.type) {
    case SDL_KEYDOWN: post_key(e.key, true); break;
    case SDL_KEYUP: post_key(e.key, false); break;
    case SDL_MOUSEMOTION:
      PLAT_post_message(PLAT_WM_MOUSEMOVE, 0, PLAT_make_lparam(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN: post_button(e.button, true); break;
    case SDL_MOUSEBUTTONUP: post_button(e.button, false); break;
    case SDL_MOUSEWHEEL: {
      int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      uint32_t delta = static_cast<uint16_t>(static_cast<int16_t>(notches * 120));
      PLAT_post_message(PLAT_WM_MOUSEWHEEL, delta << 16, 0);
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        // The showing's own paint was posted when the window was shown; the
        // system's report of that same showing, however late it comes, is
        // not a second one (a paint opens the open window afresh).
        if (g_show_paint_posted) {
          g_show_paint_posted = false;
        } else {
          PLAT_post_message(PLAT_WM_PAINT, 0, 0);
        }
      }
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) PLAT_post_message(PLAT_WM_CLOSE, 0, 0);
      break;
    case SDL_QUIT: PLAT_post_message(PLAT_WM_CLOSE, 0, 0); break;
    default: break;
  }
}

static void post_due_script_lines()
{
  while (g_script_next < g_script.size() && g_script[g_script_next].frame <= g_empty_peeks) {
    const script_line& line = g_script[g_script_next++];
    if (line.clock_ms > 0) {
      start_script_clock(line.clock_ms);
      continue;
    }
    if (line.seed >= 0) {
      crt_srand(static_cast<unsigned>(line.seed));
      continue;
    }
    PLAT_post_message(line.m.msg, line.m.wparam, line.m.lparam);
  }
}

static void note_key_state(const PLAT_msg& m)
{
  if (m.wparam >= 256) return;
  if (m.msg == PLAT_WM_KEYDOWN || m.msg == PLAT_WM_SYSKEYDOWN) g_key_down[m.wparam] = true;
  if (m.msg == PLAT_WM_KEYUP || m.msg == PLAT_WM_SYSKEYUP) g_key_down[m.wparam] = false;
}

int PLAT_peek_message(PLAT_msg* out)
{
  post_end_request();
  if (g_count == 0) post_due_script_lines();
  if (g_count == 0 && SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Event e;
    while (g_count == 0 && SDL_PollEvent(&e)) translate_event(e);
  }
  if (g_count == 0) {
    ++g_empty_peeks;
    return 0;
  }
  *out = g_ring[g_head];
  g_head = (g_head + 1) % PLAT_MSG_QUEUE_MAX;
  --g_count;
  note_key_state(*out);
  return 1;
}

intptr_t PLAT_dispatch_message(const PLAT_msg& m)
{
  if (!g_wndproc) return 0;
  return g_wndproc(PLAT_window(), m.msg, m.wparam, m.lparam);
}

intptr_t PLAT_send_message(void* window, unsigned msg, uintptr_t wparam, intptr_t lparam)
{
  if (!g_wndproc) return 0;
  return g_wndproc(window, msg, wparam, lparam);
}

intptr_t PLAT_def_window_proc(void* window, unsigned msg, uintptr_t, intptr_t)
{
  if (msg == PLAT_WM_CLOSE) PLAT_destroy_window(window);
  return 0;
}

// ---------------------------------------------------------------- event scripts

constexpr long WHEEL_NOTCHES_MAX = 32767 / 120;

static int parse_script_line(const std::string& text, script_line* out, std::string* why)
{
  std::istringstream in(text);
  std::string name;
  long a = 0, b = 0;
  if (!(in >> out->frame >> name) || out->frame < 0) {
    *why = "a line must start with a frame number and a message";
    return 0;
  }
  auto need = [&](int n) {
    bool ok = n == 0 || (n == 1 ? static_cast<bool>(in >> a) : static_cast<bool>(in >> a >> b));
    if (!ok) *why = "message \"" + name + "\" needs " + std::to_string(n) + " number(s)";
    return ok;
  };
  in >> std::ws;
  PLAT_msg& m = out->m;
  m = {0, 0, 0};
  out->clock_ms = 0;
  out->seed = -1;
  in.unsetf(std::ios::basefield);  // accept 0x41 as well as 65
  if (name == "keydown" || name == "keyup") {
    if (!need(1)) return 0;
    if (a <= 0 || a > 255) {
      *why = "a key code must lie in 1..255";
      return 0;
    }
    m = {name == "keydown" ? PLAT_WM_KEYDOWN : PLAT_WM_KEYUP, static_cast<uintptr_t>(a), 0};
  } else if (name == "move") {
    if (!need(2)) return 0;
    m = {PLAT_WM_MOUSEMOVE, 0, PLAT_make_lparam(static_cast<int>(a), static_cast<int>(b))};
  } else if (name == "ldown" || name == "lup" || name == "rdown" || name == "rup") {
    static const unsigned codes[4] = {PLAT_WM_LBUTTONDOWN, PLAT_WM_LBUTTONUP, PLAT_WM_RBUTTONDOWN, PLAT_WM_RBUTTONUP};
    int i = name == "ldown" ? 0 : name == "lup" ? 1 : name == "rdown" ? 2 : 3;
    m = {codes[i], 0, 0};
  } else if (name == "wheel") {
    if (!need(1)) return 0;
    // The message carries the turn as a signed 16-bit delta of 120 a notch.
    if (a < -WHEEL_NOTCHES_MAX || a > WHEEL_NOTCHES_MAX) {
      *why = "a wheel turn must lie in -" + std::to_string(WHEEL_NOTCHES_MAX) + ".." +
             std::to_string(WHEEL_NOTCHES_MAX) + " notches";
      return 0;
    }
    m = {PLAT_WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(a * 120)) << 16, 0};
  } else if (name == "menu") {
    if (!need(1)) return 0;
    if (a < 0) {
      *why = "a menu command code cannot be negative";
      return 0;
    }
    m = {PLAT_WM_COMMAND, static_cast<uintptr_t>(a), 0};
  } else if (name == "close") {
    m = {PLAT_WM_CLOSE, 0, 0};
  } else if (name == "shot") {
    m = {PLAT_WM_SCREENSHOT, 0, 0};
  } else if (name == "clock") {
    // Milliseconds with a fraction, so 60 frames a second is 16.6667.
    double ms = 0.0;
    if (!(in >> ms)) {
      *why = "message \"clock\" needs 1 number(s)";
      return 0;
    }
    if (!(ms >= 1.0 && ms <= 1000.0)) {
      *why = "a clock step must lie in 1..1000 milliseconds";
      return 0;
    }
    out->clock_ms = ms;
  } else if (name == "seed") {
    if (!need(1)) return 0;
    if (a < 0 || a > 0xFFFFFFFFL) {
      *why = "a seed must lie in 0..4294967295";
      return 0;
    }
    out->seed = a;
  } else {
    *why = "unknown message \"" + name + "\"";
    return 0;
  }
  return 1;
}

int PLAT_load_event_script(const std::string& native_path, std::string* err)
{
  std::ifstream in(native_path);
  if (!in) {
    *err = "cannot read the event script " + native_path;
    return 0;
  }
  std::vector<script_line> lines;
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    size_t hash = text.find('#');
    if (hash != std::string::npos) text.erase(hash);
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    script_line line{};
    std::string why;
    if (!parse_script_line(text, &line, &why)) {
      *err = native_path + ", line " + std::to_string(n) + ": " + why;
      return 0;
    }
    lines.push_back(line);
  }
  // Lines keep their order within a frame; frames may be given in any order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const script_line& x, const script_line& y) { return x.frame < y.frame; });
  for (size_t i = 0, same = 1; i < lines.size(); ++i, ++same) {
    if (i > 0 && lines[i].frame != lines[i - 1].frame) same = 1;
    if (same > PLAT_MSG_QUEUE_MAX) {
      *err = native_path + ": more than " + std::to_string(PLAT_MSG_QUEUE_MAX) + " messages in frame " +
             std::to_string(lines[i].frame) + ", the size of the message queue";
      return 0;
    }
  }
  // A seed for frame 0 takes effect as the script is read, before the
  // start-up draws its weather and clouds from the generator.
  std::vector<script_line> kept;
  for (const script_line& line : lines) {
    if (line.frame == 0 && line.seed >= 0) {
      crt_srand(static_cast<unsigned>(line.seed));
      continue;
    }
    kept.push_back(line);
  }
  g_script = std::move(kept);
  g_script_next = 0;
  g_scripted = true;
  return 1;
}
