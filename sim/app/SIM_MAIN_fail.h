// Failure triggers of the user's aircraft: timed failures count down every
// frame; once a second every slot is tested against its trigger mode and the
// slots that trip are set to the failed state. Nothing here repairs a slot.
#pragma once

// Trigger modes held in flt[0].fail_stat until a slot fails.
enum {
  FAIL_MODE_MTBF = 0,   // random, at the general mean time between failures
  FAIL_MODE_OWN = 1,    // random, at the slot's own mean time (minutes)
  FAIL_MODE_TIMER = 2,  // after fail_tm_v minutes, counted down every frame
  FAIL_MODE_SPEED = 3,  // indicated airspeed above fail_tm_v knots
  FAIL_MODE_ALT = 4,    // altitude above sea level above fail_tm_v feet
  FAIL_MODE_KEY = 5,    // the failure key
};

constexpr int ECAM_PAGE_FAILURES = 4;  // the engine-warning page listing failed systems

// One frame of the triggers; the once-per-second tests run when mnw.puff1 is set.
void trigger_failures();
