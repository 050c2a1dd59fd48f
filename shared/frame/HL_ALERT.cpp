#include "HL_ALERT.h"

#include <cstdlib>
#include <iostream>

#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "plat_msgbox.h"

static ALERT_sink g_alert_sink = nullptr;

void ALERT_set_sink(ALERT_sink sink) { g_alert_sink = sink; }

static void log_fatal(const std::string lines[4], const char* file, int line)
{
  std::ostream& log = xer.is_open() ? static_cast<std::ostream&>(xer) : std::cerr;
  log << "file: " << file << ", line: " << line << '\n';
  for (int i = 0; i < 4; ++i) log << lines[i] << '\n';
  log.flush();
}

// Ends the program after a fatal alert: no preferences are written.
[[noreturn]] static void alert_end_program()
{
  g_done = 1;
  xer.flush();
  std::_Exit(EXIT_FAILURE);
}

void __MACIBM_alert(int close_to, std::string C_string1, std::string C_string2, std::string C_string3,
                    std::string C_string4, int type, const char* file, int line)
{
  // Nothing can be shown from a worker job: the alert travels to the thread
  // that collects the job and is raised there again.
  if (THREAD_IsInited() && !THREAD_IsMainThread())
    throw XException(std::move(C_string1), std::move(C_string2), std::move(C_string3), std::move(C_string4), file,
                     line, type);

  if (mnw.top_win == WIN_ALERT) return;

  std::string lines[4] = {std::move(C_string1), std::move(C_string2), std::move(C_string3), std::move(C_string4)};
  if (type == ALERT_FATAL) log_fatal(lines, file, line);

  if (g_alert_sink) {
    ALERT_record rec{close_to, {lines[0], lines[1], lines[2], lines[3]}, type, file, line};
    g_alert_sink(rec);
    if (type == ALERT_FATAL) throw XException(lines[0], lines[1], lines[2], lines[3], file, line, type);
    return;
  }

  std::string text = lines[0] + "\n\n" + lines[1] + "\n\n" + lines[2] + "\n\n" + lines[3];
  PLAT_message_box("Orvane Message", text);
  if (type == ALERT_FATAL) alert_end_program();
}
