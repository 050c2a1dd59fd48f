// The program's straight-line interpolation.
#pragma once

// y at x on the line through (x1, y1) and (x2, y2), kept between y1 and y2
// unless extrapolate is non-zero; the mean of y1 and y2 when x1 equals x2.
float interp(float x1, float y1, float x2, float y2, float x, int extrapolate);
