/*
 * Sorts an engine's type code into one of three disjoint classes covering 0..8; any other code
 * matches none.
 */
#include "FLTUTIL.h"

#include "HL_TYPES.h"

int en_is_prop(int p, int e)
{
  const int t = veh[p].engn_type[e];
  return t == 0 || t == 1 || t == 2 || t == 3 || t == 8;
}

int en_is_jet(int p, int e)
{
  const int t = veh[p].engn_type[e];
  return t == 4 || t == 5;
}

int en_is_roc(int p, int e)
{
  const int t = veh[p].engn_type[e];
  return t == 6 || t == 7;
}
