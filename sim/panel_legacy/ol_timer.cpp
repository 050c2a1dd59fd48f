// The legacy timers and chronometers: one readout that shows the panel
// stopwatch (minutes and seconds) or the local time (hours and minutes), a
// left button that switches between the two and a right button that starts,
// stops and resets the stopwatch. The stopwatch lives in mnw, shared with
// every other way of working it; the world step advances it.
#include <cstdio>

#include "HL_TYPES.h"
#include "hl_helpers.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "ol_timer.h"
#include "p_utils_power.h"

int OLD_timer_mode = 0;

namespace {

constexpr int FIELD = 500;

// At least two digits, a minus first when negative.
void two_digits(int n, char* out)
{
  std::snprintf(out, FIELD, "%s%02d", n < 0 ? "-" : "", n < 0 ? -n : n);
}

}  // namespace

void OLD_timer_text(int first, int second, char* out)
{
  char num[FIELD] = {};
  out[0] = 0;
  two_digits(first, num);
  app_C(out, num);
  app_C(out, ":");
  two_digits(second, num);
  app_C(out, num);
}

void OLD_update_timer()
{
  if (tot_volt_avail() <= 0.1f) return;
  const bool chrono = ins_type == 345 || ins_type == 346;
  const bool bc = ins_type == 344 || ins_type == 346;
  const float yb = chrono ? -25.0f : -10.0f;
  const int font = bc ? OLD_CS_Q : OLD_CS_S;
  const int colour = bc ? 43 : 0;

  if (OLD_but_mouse_region(-23, yb - 8, -7, yb + 8, 0)) OLD_timer_mode = (OLD_timer_mode + 1) % 2;
  if (OLD_but_mouse_region(7, yb - 8, 23, yb + 8, 0) && OLD_timer_mode == 0) {
    if (mnw.timer_running) mnw.timer_running = 0;
    else if (mnw.timr_time == 0.0f) mnw.timer_running = 1;
    else mnw.timr_time = 0.0f;
  }

  int first = 0, second = 0;
  if (OLD_timer_mode == 0) {
    const int t = static_cast<int>(mnw.timr_time);
    first = t / 60, second = t % 60;
  } else {
    const float hours = mnw.locl_time / 3600.0f;
    first = static_cast<int>(hours);
    const float minutes = mnw.locl_time / 60.0f - static_cast<float>(first) * 60.0f;
    second = static_cast<int>(minutes);
  }
  char text[FIELD] = {};
  OLD_timer_text(first, second, text);
  OLD_OGL_string(colour, -15, 4 * ins_size, text, 9999, font);
}
