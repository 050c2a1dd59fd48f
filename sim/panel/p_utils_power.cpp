/*
 * Sums each engine's battery or generator share afresh on every call, keeping nothing between
 * calls.
 */
#include "p_utils_power.h"

#include "HL_TYPES.h"

constexpr int FAIL_ELECTRICAL = 44;

float tot_volt_avail()
{
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (f.fail_stat[FAIL_ELECTRICAL] == FLT_FAIL_FAILED) return 0.0f;
  int n = v.num_engines < 2 ? 1 : v.num_engines;
  if (n > ACF_ENGINES) n = ACF_ENGINES;
  float sum = 0.0f;
  for (int i = 0; i < n; ++i) {
    if (stg.battery) {
      sum += f.ENGN_bat_volt[i];
    } else if (stg.generator[i]) {
      const int type = v.engn_type[i];
      // At 9 % N1 an engine adds 0.6, so two give 1.2, which the clamp below cuts to 1.
      if (type == 2 || type == 4 || type == 5 || type == 8) sum += f.ENGN_N1_[i] / 15.0f;
    }
  }
  if (sum < 0.0f) return 0.0f;
  if (sum > 1.0f) return 1.0f;
  return sum;
}
