// Number fields whose digit clicks are undo steps: each click that changes
// the value begins a command of the given name, which the caller completes
// when the field returns 1. A null name makes them plain number fields.
#pragma once
#include <string>

int BTN_flt_range_undo(float x, float y, float* var, int dig, int dec, float lo, float hi, const std::string& label0,
                       const char* undo);
// The limits are the largest value dig digits with dec decimals show, and its
// negative when sign is set.
int BTN_flt_undo(float x, float y, float* var, int dig, int dec, int sign, const std::string& label0, const char* undo);
