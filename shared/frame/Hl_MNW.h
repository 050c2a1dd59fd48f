// The application frame: the program's start-up, one frame per call of the
// event procedure, the window procedure with its keyboard translation, and
// the shutdown. Everything here runs on the main thread.
#pragma once
#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------- the program's own hooks
// Each program defines these in its own folder.
void APPLICATION_update();                         // its work and drawing for one frame
void APPLICATION_handlemenu(int code);             // a menu command: menu x 300 + item
void APPLICATION_handlekey(int kind, int value);   // a key, in the kinds below
// The program's entry: start-up, frames until g_done, shutdown; the result is
// the process's exit status.
int WinMain();
// Runs a program from its start-up to its shutdown; the exit status.
int MACIBM_run(void (*start_up)());

// The frame reaches the hooks through this table, which names the program's
// own; tests put recorders in their place.
struct app_hooks_struct {
  void (*update)();
  void (*handlemenu)(int code);
  void (*handlekey)(int kind, int value);
};
extern app_hooks_struct app_hooks;

// Key kinds handed to APPLICATION_handlekey.
constexpr int KEY_KIND_CHAR = 0;     // a character, Control not held
constexpr int KEY_KIND_SPECIAL = 1;  // a special key's program code
constexpr int KEY_KIND_CONTROL = 3;  // a character typed with Control held
constexpr int KEY_KIND_FKEY = 4;     // a function-key number, 50 to 73

// Program key codes: a special key's code is its old key code times 256.
constexpr int KEY_CODE_NONE = -9999;   // the character stands for itself
constexpr int KEY_CODE_SHIFT = -999;
constexpr int KEY_CODE_ERASE = 29999;  // Backspace and Delete
constexpr int KEY_CODE_SHIFT_UP = 50000, KEY_CODE_SHIFT_LEFT = 50001, KEY_CODE_SHIFT_DOWN = 50002,
              KEY_CODE_SHIFT_RIGHT = 50003;

// Window ids of the modal windows during which the program's update is skipped.
constexpr int WIN_MODAL_FIRST = 996;
constexpr int WIN_MODAL_LAST = 999;
constexpr int WIN_SAVE_DIALOG = 999;
constexpr int WIN_WEATHER = 4;
constexpr int TYPED_TEXT_MAX = 499;  // characters g_cs_input holds

// The typed text stands selected, as a dialog's proposed name does when it
// opens: the next character typed, or an erase, replaces it whole; a key
// that moves the focus leaves it as it is and no longer selected.
extern int typed_text_selected;

// Set by the window procedure (kept for the whole program).
extern int have_created_ibm_win;    // the window received its creation message
extern int have_done_first_update;  // the window was painted while not paused

// ---------------------------------------------------------------- start-up and shutdown
// Starts the frame in its fixed order: records, logs, paths, worker threads,
// tables, the stored resolution, window and OpenGL context, capabilities,
// atlas, start-up screen, language (chosen at the first start), movie
// recording, land-use table, sound, speech, joysticks and plug-ins. Returns
// only when every step succeeded; a failure ends the program through a fatal
// alert.
void MACIBM_init();
// Shuts down in order: worker threads, movie recording, on a normal exit the
// resolution then the main preferences, plug-ins, serial console, display
// mode, network, joysticks, sound, window class, logs. is_normal_exit 0 after
// a fatal alert, when the preferences are left as they were. The window and
// its context end with the process.
void MACIBM_finishup(int is_normal_exit);

// ---------------------------------------------------------------- display, window, context
// The requested resolution becomes the one in force for this run.
void MACIBM_res_in_force();
// The 2-D design frame from the resolution in force: xy_scale, x_off, y_off
// and the design rectangle x1_pix..y2_pix. Needs no display.
void MACIBM_design_frame();
// init_call 1: switch to the requested display mode when asked and offered;
// 0: restore the display. 0 when the system refused the change.
int MACIBM_setres(int init_call);
// Makes and shows the window and makes its OpenGL context current; 0 on failure.
int MACIBM_getcontext();
// The start-up failure path. With no display at all: a message that says so,
// the settings kept, and an exit with status 1. Otherwise the stored
// resolution is reset (the file is written as a 5-byte header) and the fatal
// alert ends the program.
void MACIBM_display_failed();

// ---------------------------------------------------------------- the frame
// One frame: rate flags, input, clock, update, overlays, buffer swap.
void MACIBM_event_proc();
// Dispatches every waiting message to the window procedure.
void MACIBM_pump_messages();

// The steps of a frame that need no display, in their order.
void MACIBM_rate_flags();        // from real_time as the previous frame left it
void MACIBM_read_clock();        // real_time from the clock
void MACIBM_frame_periods();     // prd_FM, prd_UI
void MACIBM_mouse_state();       // click, double click, drag, rest
void MACIBM_pulse_colours();     // palette 69..72, pulse_alpha
void MACIBM_early_rate_check();  // framerateOK

// Puts the loop's own state back as at program start (tests).
void MACIBM_loop_reset();

// 1 (the default): every frame starts from a cleared frame, until the
// program's own view draws over the whole of it and sets this to 0.
extern int MACIBM_clear_each_frame;

// Where the help tip of a text of `chars` characters goes for the mouse at
// (mx, my) in the open window: its text box's lower-left corner and height
// (design units, relative to the window; the box is 400 wide).
struct MACIBM_tip_box {
  float x = 0, y = 0, dy = 0;
};
MACIBM_tip_box MACIBM_tip_place(int chars);

// ---------------------------------------------------------------- window procedure and keys
intptr_t IBM_handlewin(void* window, unsigned msg, uintptr_t wparam, intptr_t lparam);
// Translates a key-down's virtual-key code and hands it on: key hook,
// typed text, Return.
void MACIBM_handlekey(unsigned vk);

// What a key becomes, before it is handed on.
struct key_translation_struct {
  int code;    // program key code, KEY_CODE_NONE when the character stands for itself
  int chr;     // character 0..255
  int kind;    // KEY_KIND_*
  int value;   // what the key hook receives
  int is_fkey; // a function key: hook only, nothing typed
};
key_translation_struct MACIBM_translate_key(unsigned vk, int shift, int control, int lang);
