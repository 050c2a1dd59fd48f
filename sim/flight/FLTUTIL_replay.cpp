// No replay yet: during a replay the user's aircraft holds still.
#include "FLTUTIL_replay.h"

void update_with_replay() {}
