// The one way to show the user a message or a fatal error.
#pragma once
#include <string>

// Alert kinds.
constexpr int ALERT_LANGUAGE = 13;
constexpr int ALERT_ABOUT = 15;
constexpr int ALERT_MESSAGE = 16;
constexpr int ALERT_FATAL = 17;
constexpr int WIN_ALERT = 996;

// Shows four lines (any may be empty). A fatal alert (17) is written to
// "Error.out" first and ends the program once dismissed; it never returns. On a
// worker job the alert is thrown as an XException instead. An alert raised
// while another is up is dropped.
void __MACIBM_alert(int close_to, std::string C_string1, std::string C_string2, std::string C_string3,
                    std::string C_string4, int type, const char* file, int line);

// One alert as raised, for a sink that takes the place of the alert window.
struct ALERT_record {
  int close_to;
  std::string lines[4];
  int type;
  std::string file;
  int line;
};

// Tests (and unattended tools) route alerts to a sink instead of the screen.
// A fatal alert is logged, handed to the sink and then thrown as XException, so
// the code that raised it never continues.
using ALERT_sink = void (*)(const ALERT_record&);
void ALERT_set_sink(ALERT_sink sink);
