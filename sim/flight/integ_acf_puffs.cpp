// Exhaust, wash and dump puffs. No puff model runs yet: nothing is spawned.
#include "integ_acf_local.h"

void plane_puffs(int) {}
