// Forest fires: a line of ten flame sprites across the wind at the region's
// fire site (scn.fire_avail, scn.firexyz, scn.fire_on), with smoke. The world
// step places them and lets the lit ones smoke once a frame; the ground pass
// draws the lit ones in view (plot_fires, declared with the scene passes).
#pragma once

constexpr float FIRE_SPRITE_HALF = 35.0f;  // m: a flame is 70 m wide, 52.5 m tall

// Places fires 1..9 about fire 0 across the set wind of the lowest layer,
// stands all ten on the terrain, and on the 10 Hz pulse lets one fire picked
// at random smoke, when it is lit. Runs while a site exists, the sea-level
// air is above freezing, no rain is set and fires are shown.
void FIRE_step();

// The animation frame of the sheet's 12 at run time t: ten a second.
long FIRE_phase(float t);

// What plot_fires draws this frame: for each lit fire in view its index and
// the t of its animation frame's bottom edge. Returns the count.
struct fire_sprite {
  int f;
  float t0;
};
int FIRE_sprites(fire_sprite out[]);
