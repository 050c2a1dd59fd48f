// The aircraft drawing's few differences between the programs: the editor
// shows its aircraft without a ground under it and always lit.
#include "HL_DRPLANE_draw_local.h"
#include "HL_TYPES.h"

#if defined(ZN_PROG_ZEPHON)
#include "2_math_frame_above.h"
#endif

namespace {
constexpr int FAIL_ELECTRICAL = 44;
}

bool acf_editor_build()
{
#if defined(ZN_PROG_CRAFTWRIGHT)
  return true;
#else
  return false;
#endif
}

float acf_lights_supply(int p)
{
#if defined(ZN_PROG_ZEPHON)
  if (p == 0) return tot_volt_avail();
  // Other aircraft carry no switch panel of ours: their lights are powered
  // until their own bus fails.
  return flt[p].fail_stat[FAIL_ELECTRICAL] == FLT_FAIL_FAILED ? 0.0f : 1.0f;
#else
  (void)p;
  (void)FAIL_ELECTRICAL;
  return 1.0f;
#endif
}

float acf_shadow_ground_y(int p)
{
#if defined(ZN_PROG_ZEPHON)
  const flt_struct& f = flt[p];
  float vx = 0.0f, vy = 0.0f, vz = 0.0f;
  // The grid cell is only a hint for the search: the drawing keeps its own
  // copy and leaves the flight record as the flight model left it, and the
  // query leaves the user's contact plane in env alone.
  int i = f.i, j = f.j;
  return FLTUTIL_ground_y(static_cast<float>(f.dob_x), static_cast<float>(f.dob_z), &vx, &vy, &vz, &i, &j, 1);
#else
  (void)p;
  return 0.0f;
#endif
}
