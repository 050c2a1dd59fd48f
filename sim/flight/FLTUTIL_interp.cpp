#include "FLTUTIL_interp.h"

float interp(float x1, float y1, float x2, float y2, float x, int extrapolate)
{
  if (x1 == x2) return (y1 + y2) * 0.5f;
  const float r = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
  if (extrapolate) return r;
  const float lo = y1 < y2 ? y1 : y2;
  const float hi = y1 < y2 ? y2 : y1;
  if (r < lo) return lo;
  if (r > hi) return hi;
  return r;
}
