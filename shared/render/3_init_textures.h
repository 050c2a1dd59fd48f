// Stage 2 (world textures) and stage 4 (land-use textures of the loaded
// region) of the world-rendering set-up, with what each keeps between calls.
#pragma once
#include <string>

// Planet pictures, the two halves of the globe's map.
constexpr int TEX_PLANET_WEST = 386, TEX_PLANET_EAST = 387;

// Marks an alpha slot of a border mask as made (or not); the cell pass lays
// only made slots over a cell.
void BORDER_alpha_ready(int slot, bool ready);
bool BORDER_is_alpha_ready(int slot);

// Stage 2's world textures other than the planet pictures, each into its
// fixed slot (runways 50..176, buildings, clouds, lights, moon, sea frames,
// roads, trees). A missing picture leaves its slot empty. Returns how many
// were loaded.
int INIT_world_texture_files();

// Stage 4's texture pass: the land-use textures and masks of the loaded region.
void INIT_load_land_textures();
// Stage 4's first step: every grid point's surface normal from planexyz.
void INIT_region_normals();
