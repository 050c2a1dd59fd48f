#include "HL_DRPLANE_elements.h"

#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"

float get_el_base_loc(int p, int en, float el, const char& axis)
{
  const veh_struct& v = veh[p];
  if (en < ACF_ENGINES) {
    // A blade's elements each run along their own sweep from the hub.
    if (axis == 'Y') return 0.0f;
    const int last = std::clamp(v.els[en], 0, ACF_ELEMS) - 1;
    const int s2 = std::clamp(static_cast<int>(el), 0, last < 0 ? 0 : last);
    float sum = 0.0f;
    for (int s = 0; s <= s2 && s < ACF_ELEMS; s++) {
      const float share = std::clamp(el - static_cast<float>(s), 0.0f, 1.0f);
      const float a = v.bladesweep[en][s] * con.degtorad;
      sum += share * v.element_len[en] * (axis == 'X' ? std::cos(a) : std::sin(a));
    }
    return sum;
  }
  const flt_struct& f = flt[p];
  const float L = el * v.element_len[en];
  if (axis == 'X') return v.Xarm[en] + L * f.cos_act_sweep[en] * f.cos_act_dihed[en] * v.lat_sign[en];
  if (axis == 'Y') return v.Yarm[en] + L * f.cos_act_sweep[en] * f.sin_act_dihed[en];
  return v.Zarm[en] + L * f.sin_act_sweep[en];
}
