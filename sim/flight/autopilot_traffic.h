// The traffic pilot that flies the other aircraft slots.
#pragma once

// One frame of traffic aircraft p (1..9): cruise, approach, landing and
// take-off on its own.
void update_with_AI(int p);
