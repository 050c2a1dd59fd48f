// No traffic pilot runs yet: a traffic aircraft holds where it was placed.
#include "autopilot_traffic.h"

void update_with_AI(int) {}
