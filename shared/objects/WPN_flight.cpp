// No weapon model runs yet: carried stores add only their mass (counted by the
// flight model), released ones do not fly.
#include "WPN_flight.h"

void force_weapons() {}

void integ_weapons(int) {}
