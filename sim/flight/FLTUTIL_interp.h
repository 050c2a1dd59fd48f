// The program's straight-line interpolation.
#pragma once

// y at x on the line through (x1, y1) and (x2, y2), kept between y1 and y2
// unless extrapolate is non-zero; the mean of y1 and y2 when x1 equals x2.
// Inline: the force build-up asks it for every element.
inline float interp(float x1, float y1, float x2, float y2, float x, int extrapolate)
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
