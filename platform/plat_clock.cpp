#include "plat_clock.h"

#include <chrono>

static PLAT_clock_source g_clock_source = nullptr;

double PLAT_seconds()
{
  if (g_clock_source) return g_clock_source();
  using clock = std::chrono::steady_clock;
  static const clock::time_point start = clock::now();
  return std::chrono::duration<double>(clock::now() - start).count();
}

void PLAT_set_clock(PLAT_clock_source source) { g_clock_source = source; }
