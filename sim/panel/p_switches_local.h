// Shared by the switch handler's own files only.
#pragma once

// The frame a switch shows: frame val of val_max + 1; -1 in either draws
// nothing.
struct dash_frame {
  int val = -1;
  int val_max = -1;
};

// The multi-position selectors and ignition keys (p_switches_select.cpp):
// runs the branch of type with the panel's binding en; false when type is
// none of them.
bool DASH_selector(int type, int en, dash_frame& fr);

// The setting of engine en of a per-engine array, or null for an index
// outside it: a binding past the array switches nothing.
template <typename T, int N>
T* DASH_engine_entry(T (&arr)[N], int en)
{
  return en >= 0 && en < N ? &arr[en] : nullptr;
}
