// Replay of the recorded flight path.
#pragma once

// Moves the user's aircraft along the recorded path by mnw.replay_mode.
void update_with_replay();
