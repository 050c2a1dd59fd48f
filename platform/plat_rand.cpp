#include "plat_rand.h"

#include <cstdint>

static uint32_t g_rand_state = 1;

int crt_rand()
{
  g_rand_state = g_rand_state * 1103515245u + 12345u;
  return static_cast<int>((g_rand_state >> 16) & 32767u);
}

void crt_srand(unsigned seed) { g_rand_state = seed; }
