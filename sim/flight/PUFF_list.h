// The scene's puff list: smoke, dust, spray, exhaust and contrail puffs,
// spawned by the flight model and moved once per frame by the world step
// (never by the drawing).
#pragma once

// Most puffs in play at once; a new puff beyond it takes the oldest one's place.
constexpr int PUFF_MAX = 2000;

// Adds one puff at a world position (region frame, metres) with a world
// velocity (m/s), nominal size (m), kind (palette index and behaviour code)
// and nominal opacity. Speed, size, growth and opacity are spread at random
// around the nominal values (speed by 10 %, 1 % for dumped water, code 3);
// the ground under it becomes its floor. A puff with a value that is not
// finite is not added.
void spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size, int colour, float alpha);

// Moves every puff by dt seconds: it drifts with the wind (at least 2 m/s
// downwind) and its own velocity, which the air slows (code 24 to 26 twice
// as fast), grows with the distance it travels at constant opacity times
// size, fades, and stays above its floor, where its fall spreads along the
// ground. Code 3 sinks and puts out fires within 100 m; 11 and 14 rise; 18
// and 23 turn into 22 and 27 on landing, which fade faster. A faded puff
// leaves the list.
void PUFF_move(float dt);

// Empties the list.
void PUFF_clear();

// Puffs in play.
int PUFF_count();
