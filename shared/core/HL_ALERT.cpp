// Alerts: a worker job throws; the main thread logs a fatal alert, then shows
// it in the system's message box until the OpenGL window exists, and in the
// alert window of HL_ALERT_window.cpp after that.
#include "HL_ALERT.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "HL_ALERT_local.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "plat_msgbox.h"
#include "plat_window.h"

namespace {

ALERT_sink g_alert_sink = nullptr;
int g_messages_to_log = 0;
ALERT_record g_last_alert{};
// What the frame hands over (HL_ALERT_window.cpp); null until it starts.
alert_frame_struct g_frame = {nullptr, nullptr};

std::ostream& error_log() { return xer.is_open() ? static_cast<std::ostream&>(xer) : std::cerr; }

void log_fatal(const std::string lines[ALERT_LINES], const char* file, int line)
{
  std::ostream& log = error_log();
  log << "file: " << file << ", line: " << line << '\n';
  for (int i = 0; i < ALERT_LINES; ++i) log << lines[i] << '\n';
  log.flush();
}

// The shutdown without the preferences, once: a fatal alert raised by the
// shutdown itself goes straight to the end.
void shut_down_once()
{
  static int ending = 0;
  if (!ending) {
    ending = 1;
    g_done = 1;
    if (g_frame.shutdown) g_frame.shutdown(0);
  }
}

// The end of a fatal alert: the shutdown, then the runtime's abort.
[[noreturn]] void end_program()
{
  shut_down_once();
  std::abort();
}

// An alert as one line: its kind, where it was raised, and its non-empty
// lines joined by " / ".
void write_one_line(std::ostream& out, const char* kind, const std::string lines[ALERT_LINES], const char* file,
                    int line)
{
  out << kind << " (" << file << ", line " << line << "):";
  const char* sep = " ";
  for (int i = 0; i < ALERT_LINES; ++i) {
    if (lines[i].empty()) continue;
    out << sep;
    sep = " / ";
    for (char c : lines[i]) out << (c == '\n' || c == '\r' ? ' ' : c);
  }
  out << '\n';
  out.flush();
}

void log_message(const std::string lines[ALERT_LINES], const char* file, int line)
{
  write_one_line(error_log(), "Message", lines, file, line);
}

// An alert no one is there to answer: its line goes to "Error.out" and the
// terminal, and the alert is answered with its button at once. A fatal alert
// is in "Error.out" already, in full.
void log_unanswered(const std::string lines[ALERT_LINES], int type, const char* file, int line)
{
  const char* kind = type == ALERT_FATAL      ? "Fatal alert answered unattended"
                     : type == ALERT_LANGUAGE ? "Language chooser answered unattended"
                     : type == ALERT_ABOUT    ? "About alert answered unattended"
                                              : "Alert answered unattended";
  if (type != ALERT_FATAL && xer.is_open()) write_one_line(xer, kind, lines, file, line);
  write_one_line(std::cerr, kind, lines, file, line);
}

// The program's window is gone (the user closed it and the shutdown runs):
// nothing could show or dismiss an alert window, so the text goes to the
// terminal and the caller goes on.
void alert_to_terminal(const std::string lines[ALERT_LINES])
{
  char text[ALERT_BOX_TEXT_DIM];
  ALERT_box_text(lines, text);
  std::cerr << "Orvane Message:\n" << text << '\n';
  std::cerr.flush();
}

}  // namespace

void ALERT_set_sink(ALERT_sink sink) { g_alert_sink = sink; }

int ALERT_messages_to_log(int on)
{
  const int was = g_messages_to_log;
  g_messages_to_log = on;
  return was;
}

void ALERT_set_frame(const alert_frame_struct& frame) { g_frame = frame; }

int ALERT_box_text(const std::string lines[ALERT_LINES], char out[ALERT_BOX_TEXT_DIM])
{
  int n = 0;
  for (int i = 0; i < ALERT_LINES; ++i) {
    if (i > 0) {
      out[n++] = '\n';
      out[n++] = '\n';
    }
    const size_t len = lines[i].size() < static_cast<size_t>(ALERT_LINE_MAX) ? lines[i].size() : ALERT_LINE_MAX;
    std::memcpy(out + n, lines[i].data(), len);
    n += static_cast<int>(len);
  }
  out[n] = 0;
  return n;
}

void ALERT_about_lines(std::string lines[ALERT_LINES])
{
// Four sentences, one a line: each fits the alert's width unbroken.
#if defined(ZN_PROG_CRAFTWRIGHT)
  lines[0] = "Craftwright, the aircraft editor of the Orvane suite.";
  lines[1] = "It edits aircraft: geometry, engines, systems, weapons, panels and bodies.";
  lines[2] = "It also converts older aircraft files to the current format.";
  lines[3] = "Fly what you build in Zephon.";
#elif defined(ZN_PROG_TERRAWRIGHT)
  lines[0] = "Terrawright, the scenery editor of the Orvane suite.";
  lines[1] = "It edits one 1-degree by 1-degree scenery tile at a time.";
  lines[2] = "Terrain and land use, airports, navigation aids, objects, roads and rivers.";
  lines[3] = "Fly over what you build in Zephon.";
#elif defined(ZN_PROG_RADEDEZ)
  lines[0] = "Radedez, the briefing program of the Orvane suite.";
  lines[1] = "Pick two airports, an aircraft and a cruise altitude.";
  lines[2] = "It briefs you on the weather along that flight.";
  lines[3] = "Then fly the flight in Zephon.";
#else
  lines[0] = "Zephon, the flight simulator of the Orvane suite.";
  lines[1] = "It flies aircraft over Earth and Mars, each from its own description.";
  lines[2] = "Build aircraft with Craftwright and scenery with Terrawright.";
  lines[3] = "Radedez briefs you on the weather before you fly.";
#endif
}

const ALERT_record& ALERT_last() { return g_last_alert; }

void __MACIBM_alert(int close_to, std::string C_string1, std::string C_string2, std::string C_string3,
                    std::string C_string4, int type, const char* file, int line)
{
  // Nothing can be shown from a worker job: the alert travels to the thread
  // that collects the job and is raised there again.
  if (THREAD_IsInited() && !THREAD_IsMainThread())
    throw XException(std::move(C_string1), std::move(C_string2), std::move(C_string3), std::move(C_string4), file,
                     line, type);

  std::string lines[ALERT_LINES] = {std::move(C_string1), std::move(C_string2), std::move(C_string3),
                                    std::move(C_string4)};
  g_last_alert = ALERT_record{close_to, {lines[0], lines[1], lines[2], lines[3]}, type, file ? file : "", line};
  // Only one alert is shown at a time. A fatal one may not come back to its
  // caller, which was written on the understanding that it never does: it is
  // logged and ends the program without being shown.
  const int nested = mnw.top_win == WIN_ALERT;
  if (nested && type != ALERT_FATAL) return;

  if (g_messages_to_log && type != ALERT_FATAL && type != ALERT_ABOUT && type != ALERT_LANGUAGE) {
    log_message(lines, file, line);
    return;
  }
  if (type == ALERT_ABOUT) ALERT_about_lines(lines);
  // Logged before anything is shown, so the reason survives a killed process.
  if (type == ALERT_FATAL) log_fatal(lines, file, line);

  if (g_alert_sink) {
    ALERT_record rec{close_to, {lines[0], lines[1], lines[2], lines[3]}, type, file, line};
    g_alert_sink(rec);
    if (type == ALERT_FATAL) throw XException(lines[0], lines[1], lines[2], lines[3], file, line, type);
    return;
  }

  if (nested) end_program();
  // Unattended, the window (or the message box) is answered as soon as it is up.
  const int at_once = PLAT_answer_alerts_at_once();
  if (at_once) log_unanswered(lines, type, file, line);
  if (g_OGL_inited && !PLAT_window()) {
    alert_to_terminal(lines);
  } else if (g_OGL_inited && g_frame.window) {
    g_frame.window(close_to, lines, type);
  } else if (!at_once) {
    char text[ALERT_BOX_TEXT_DIM];
    ALERT_box_text(lines, text);
    PLAT_message_box("Orvane Message", text);
  }
  if (type == ALERT_FATAL) end_program();
}

void ALERT_exit_failure(std::string C_string1, std::string C_string2, std::string C_string3, std::string C_string4,
                        const char* file, int line)
{
  std::string lines[ALERT_LINES] = {std::move(C_string1), std::move(C_string2), std::move(C_string3),
                                    std::move(C_string4)};
  log_fatal(lines, file, line);
  if (g_alert_sink) {
    g_alert_sink(ALERT_record{0, {lines[0], lines[1], lines[2], lines[3]}, ALERT_FATAL, file, line});
    throw XException(lines[0], lines[1], lines[2], lines[3], file, line, ALERT_FATAL);
  }
  char text[ALERT_BOX_TEXT_DIM];
  ALERT_box_text(lines, text);
  if (g_OGL_inited && PLAT_window()) {
    // A window is up: the lines are shown there, as a message.
    __MACIBM_alert(0, lines[0], lines[1], lines[2], lines[3], ALERT_MESSAGE, file, line);
  } else {
    PLAT_message_box("Orvane Message", text);
  }
  shut_down_once();
  std::exit(EXIT_FAILURE);
}

void ALERT_raise_again(const XException& e)
{
  __MACIBM_alert(0, e.c1_, e.c2_, e.c3_, e.c4_, e.type_, e.file_, e.line_);
}
