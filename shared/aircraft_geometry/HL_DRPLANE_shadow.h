// The aircraft's plan extent and its top-view silhouette (shadow and map icon).
#pragma once
#include <cstdint>

// Texels per side of the silhouette for the texture resolution setting.
int geo_shadow_dim(int tex_res);
// Softens the alpha of a dim x dim RGBA bitmap in place with a 3 x 3 mean,
// leaving the outermost ring and the colour bytes alone.
void geo_shadow_blur(uint8_t* rgba, int dim);
// Measures slot p's extent into size_x, size_z, size_tot; with load_tex also
// draws the silhouette into the image scratch buffer (RGBA) and uploads it
// into slot 180 + p when a window exists. Returns the silhouette's side, 0
// when none was drawn.
int geo_extent_and_shadow(int p, int load_tex);
