// The one way to show the user a message, a fatal error, the about text or the
// language chooser: a small modal window drawn inside the program's window,
// with one button, while the frames go on (Alerts of the frame).
#pragma once
#include <string>

class XException;

// Alert kinds.
constexpr int ALERT_LANGUAGE = 13;  // the seven-language chooser, bound to mnw.lang
constexpr int ALERT_ABOUT = 15;     // the program's four lines of about text
constexpr int ALERT_MESSAGE = 16;   // any kind not listed here behaves as this one
constexpr int ALERT_FATAL = 17;
constexpr int WIN_ALERT = 996;

constexpr int ALERT_LINES = 4;
constexpr int ALERT_LINE_MAX = 499;  // characters of a line the message box shows
// The message box's text: four whole lines, a blank line between each two.
constexpr int ALERT_BOX_TEXT_DIM = ALERT_LINES * ALERT_LINE_MAX + (ALERT_LINES - 1) * 2 + 1;

// Shows four lines (any may be empty) and returns once the user dismissed
// them. close_to: the window to open afterwards (0 none, -1 the start-up
// screen). A fatal alert (17) is written to "Error.out" first and never
// returns: once dismissed, the program shuts down without writing its
// preferences and aborts. Before the OpenGL window exists the system's message
// box stands in for the alert window; once the window is gone (closed by the
// user, the shutdown running) the lines go to the terminal and the call returns. On a worker job nothing is shown: the
// alert is thrown as XException, to be raised again on the main thread. An
// alert raised while another is up is dropped, unless it is fatal: that one is
// logged and ends the program all the same.
void __MACIBM_alert(int close_to, std::string C_string1, std::string C_string2, std::string C_string3,
                    std::string C_string4, int type, const char* file, int line);

// Ends a program that cannot go on for a reason outside it, such as a
// machine with no display: the lines are logged as a fatal alert's are and
// shown where they can be (the terminal when nothing else can show them),
// then the shutdown runs without the preferences and the program exits with
// status 1, without an abort. With a sink, as a fatal alert does.
[[noreturn]] void ALERT_exit_failure(std::string C_string1, std::string C_string2, std::string C_string3,
                                     std::string C_string4, const char* file, int line);

// The alert window and the shutdown belong to the frame, which hands them to
// the alert as it starts (MACIBM_init calls this first). Without them, as in
// tools and tests that never start the frame, alerts use the message box and
// a fatal one ends the process at once.
void ALERT_use_frame();

// An alert that came back from a worker job, raised again with its own kind:
// a message is shown and returns, a fatal alert ends the program.
void ALERT_raise_again(const XException& e);

// The message box's text: the lines, each cut to ALERT_LINE_MAX characters,
// joined by blank lines into out (ALERT_BOX_TEXT_DIM characters). Returns its length.
int ALERT_box_text(const std::string lines[ALERT_LINES], char out[ALERT_BOX_TEXT_DIM]);
// The program's four lines of about text.
void ALERT_about_lines(std::string lines[ALERT_LINES]);

// One alert as raised, for a sink that takes the place of the alert window.
struct ALERT_record {
  int close_to;
  std::string lines[ALERT_LINES];
  int type;
  std::string file;
  int line;
};

// The last alert raised on the main thread, whether it was shown, logged,
// handed to a sink or dropped behind another: for a caller that must say
// why the work it asked for failed.
const ALERT_record& ALERT_last();

// While on, a message (any kind but fatal, about and the language chooser) is
// written to "Error.out" as one line instead of being shown, and the caller
// goes on: for work a peer asked for, which no one at this machine is there
// to answer. A fatal alert is unchanged. Returns the previous setting.
int ALERT_messages_to_log(int on);

// Tests (and unattended tools) route alerts to a sink instead of the screen.
// A fatal alert is logged, handed to the sink and then thrown as XException, so
// the code that raised it never continues.
using ALERT_sink = void (*)(const ALERT_record&);
void ALERT_set_sink(ALERT_sink sink);
