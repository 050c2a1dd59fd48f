// The prop-wash visualisation of the user's aircraft (flight-model display
// level 5): per engine a ring of square puffs in the scene record, laid by
// the flight step, moved once a frame by the world step and drawn as a
// wire-frame tube by the airborne pass.
#pragma once

// Adds a puff for engine en (0..7) at world (x, y, z) with velocity (vx, vy,
// vz) m/s, starting half-side size1 m growing sizeinc m/s, living agemax s.
// A half-side below 0.01 m adds nothing.
void spawn_vis_wash(float x, float y, float z, float vx, float vy, float vz, float size1, float sizeinc, float agemax,
                    int en);

// Ages, moves, grows and rolls every live puff by mnw.prd_FM and recomputes
// its corners: once a frame in the world step, after the flight step's
// spawns. Nothing moves while paused or while the display level is not 5.
void WASH_move();

// The colour a drawn puff of engine e at slot j shows (red, green, blue,
// alpha): 1 when slot j and the slot after it both hold live puffs, so that
// j is drawn with its outline and connectors, else 0.
int WASH_colour(int e, int j, float rgba[4]);

// plot_vis_wash (declared with the scene passes) draws the puffs as they
// stand.
