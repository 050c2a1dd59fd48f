#include "p_steppers.h"

namespace {

// Brings x into lo..hi by whole spans; span is hi - lo + 1.
int wrap(int x, int lo, int hi, int span)
{
  while (x < lo) x += span;
  while (x > hi) x -= span;
  return x;
}

// The hundredths one channel further, onto the display grid whose last
// digit is 0, 2, 5 or 7. A value off the grid lands on it with this step.
int step_hundredths(int k, int inc)
{
  k = wrap(inc >= 0 ? k + 2 : k - 2, 0, 99, 100);
  switch (k % 10) {
  case 1: case 3: case 6: case 8: --k; break;
  case 4: case 9: ++k; break;
  default: break;
  }
  return k == 100 ? 0 : k;
}

void step_mhz_or_hundredths(int* freq, int inc, int part, int lo, int hi)
{
  int m = *freq / 100;
  int k = *freq - m * 100;
  if (part == 1) m = wrap(m + inc, lo, hi, hi - lo + 1);
  else if (part == 2) k = step_hundredths(k, inc);
  else return;
  *freq = m * 100 + k;
}

}  // namespace

void NAVinc(int* freq, int inc, int part) { step_mhz_or_hundredths(freq, inc, part, 108, 117); }

void COMinc(int* freq, int inc, int part) { step_mhz_or_hundredths(freq, inc, part, 118, 136); }

void ADFinc(int* freq, int inc, int part)
{
  int d[3] = {(*freq / 100) % 10, (*freq / 10) % 10, *freq % 10};
  if (part >= 1 && part <= 3) d[part - 1] = wrap(d[part - 1] + inc, 0, 9, 10);
  *freq = d[0] * 100 + d[1] * 10 + d[2];
}

void XPNinc(int* code, int inc, int part)
{
  int d[4] = {(*code / 1000) % 10, (*code / 100) % 10, (*code / 10) % 10, *code % 10};
  if (part >= 1 && part <= 4) d[part - 1] = wrap(d[part - 1] + inc, 0, 7, 8);
  *code = d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3];
}
