// The staged set-up of the world renderer.
#pragma once

// Stage 0, the first of start-up: renderer and settings defaults, then the
// main preference file, whose stored values replace them. Stages 1 to 4 (star
// catalogue, world textures, region normals) come with the world drawing.
void init_world_rendering(int init_type);
