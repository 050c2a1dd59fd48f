// Flight-state housekeeping of the flight starts.
#include <stdexcept>
#include <string>

#include "HL_ALERT.h"
#include "HL_TYPES.h"

void clear_flt_keep(int p)
{
  if (p < 0 || p >= ACF_SLOTS) {
    __MACIBM_alert(0, "Aircraft slot out of range while starting a flight:", std::to_string(p),
                   "There are " + std::to_string(ACF_SLOTS) + " aircraft slots.", "", 17, "HL_FLT", __LINE__);
    return;
  }
  flt_struct& f = flt[p];

  // The loading is chosen before the start and must outlive the clear.
  const float m_fixed = f.m_fixed;
  float m_fuel[ACF_TANKS];
  for (int t = 0; t < ACF_TANKS; t++) m_fuel[t] = f.m_fuel[t];
  const float m_jettison = f.m_jettison;

  zero_record(f);

  f.m_fixed = m_fixed;
  for (int t = 0; t < ACF_TANKS; t++) f.m_fuel[t] = m_fuel[t];
  f.m_jettison = veh[p].jett_is_slung ? 0.0f : m_jettison;
}
