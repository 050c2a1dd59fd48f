// The body points' lock flags.
#include "PLN_LOCK.h"

#include <cstring>

#include "PLN_STG.h"

namespace {

constexpr int FUSELAGE = 44;
// Fuselage stations beyond the settings record's twelve.
char fuselage_rear_locks[ACF_BODY_SECTS - PLN_BODY_STATIONS][PLN_BODY_POINTS];
char nowhere;

}  // namespace

char& PLN_body_lock(int en, int s, int r)
{
  if (en < 0 || en >= ACF_PARTS || s < 0 || r < 0 || r >= PLN_BODY_POINTS) return nowhere = 0;
  if (s < PLN_BODY_STATIONS) return pln_stg.body_locked[en][s][r];
  if (en == FUSELAGE && s < ACF_BODY_SECTS) return fuselage_rear_locks[s - PLN_BODY_STATIONS][r];
  return nowhere = 0;
}

void PLN_clear_body_locks()
{
  std::memset(pln_stg.body_locked, 0, sizeof pln_stg.body_locked);
  std::memset(fuselage_rear_locks, 0, sizeof fuselage_rear_locks);
}
