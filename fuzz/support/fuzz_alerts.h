// For readers whose documented answer to a damaged file is a fatal alert (a
// corrupt airfoil table, an aircraft that fails its design check): there the
// alert with its message is the sound outcome, not a finding. Alerts are
// recorded and the fatal ones thrown as the frame does with a sink, so the
// target catches XException; crashes, sanitizer reports and broken promises
// remain findings.
#pragma once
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
