#include "plat_rand.h"

#include <cstdint>

// Each thread draws from its own sequence, as that runtime keeps the state
// per thread: a loading job's draws neither race with the main thread's nor
// shift them, so a flight comes out the same whenever the job runs.
static thread_local uint32_t g_rand_state = 1;

int crt_rand()
{
  g_rand_state = g_rand_state * 1103515245u + 12345u;
  return static_cast<int>((g_rand_state >> 16) & 32767u);
}

void crt_srand(unsigned seed) { g_rand_state = seed; }

unsigned crt_rand_swap(unsigned state)
{
  const uint32_t was = g_rand_state;
  g_rand_state = state;
  return was;
}
