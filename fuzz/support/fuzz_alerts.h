// For readers whose documented answer to a damaged file is a fatal alert (a
// corrupt airfoil table, an aircraft that fails its design check): there the
// alert with its message is the sound outcome, not a finding. Alerts are
// recorded and the fatal ones thrown as the frame does with a sink, so the
// target catches XException; crashes, sanitizer reports and broken promises
// remain findings.
#pragma once
#include <string>

#include "HL_ALERT.h"
#include "HL_TYPES.h"

inline int g_fuzz_alerts = 0;

inline void fuzz_count_alert(const ALERT_record&) { ++g_fuzz_alerts; }

// Call after fuzz_start().
inline void fuzz_alerts_are_answers()
{
  ALERT_set_sink(fuzz_count_alert);
  // The fatal alerts' log lines would otherwise flood the fuzzer's output.
  if (!xer.is_open()) xer.open("/dev/null", false);
}

// For readers whose damaged file ends the program by design, with a message
// that must name the file: the lines of the last fatal alert, kept for the
// target to look in.
inline std::string g_fuzz_fatal_text;

inline void fuzz_keep_fatal(const ALERT_record& rec)
{
  if (rec.type != ALERT_FATAL) return;
  g_fuzz_fatal_text.clear();
  for (const std::string& l : rec.lines) g_fuzz_fatal_text += l + "\n";
}

// Call after fuzz_start(), before each input is read.
inline void fuzz_keep_fatal_text()
{
  ALERT_set_sink(fuzz_keep_fatal);
  if (!xer.is_open()) xer.open("/dev/null", false);
  g_fuzz_fatal_text.clear();
}
