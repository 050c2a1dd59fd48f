// The cloud field: a tile of 8 by 8 buckets of puffs, 92.6 km square and
// repeated without end, filled from a density grid made from the weather
// settings; the puffs' shading by the light through the puffs nearer the
// light and the cloud shadows cast on the ground; their drawing as
// billboards with the flat layers and lightning; and the weather-radar
// picture of the density grid. Main thread; the drawing and the shadow
// pictures need the program's OpenGL context.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

// One puff of the tile.
struct puff_struct {
  float xyzr[4];  // centre relative to its bucket's origin corner, metres; radius, metres
  float rgba[4];  // colour from the shading, alpha from the drawing
  float dis_sqr_shad;  // squared distance to the far light point: the shading order
  float dis_sqr_view;  // squared distance to the eye: the drawing order
};

// One bucket: its puffs and two orders of them.
struct puff_buck_struct {
  int puff_number = 0;  // always puff.size()
  int p1 = 0, p2 = 0;   // the stage's half-open range of shad_index
  std::vector<puff_struct> puff;
  std::vector<uint32_t> view_index;  // far to near
  std::vector<uint32_t> shad_index;  // nearest the light first
};

constexpr int CLD_BUCKS = 8;
extern puff_buck_struct puff_buck[CLD_BUCKS][CLD_BUCKS];
extern const puff_struct zero_puff;

// Texture slots of the cloud shadows and the radar picture.
constexpr int TEX_CLD_SHADOW_WORK = 421, TEX_CLD_SHADOW_FINAL = 422, TEX_CLD_SHADOW_FLAT = 423;
constexpr int TEX_WXR_RADAR = 477;
constexpr int TEX_CLD_CIRRUS = 203, TEX_CLD_STRATUS = 204, TEX_CLD_OVERCAST = 205, TEX_CLD_PUFF = 206;

// The field's upkeep, once a frame in the world step: notices changed
// weather and cloud settings and then rebuilds the field (the density grid
// the precipitation and lightning read, and the puffs, placed by the
// program's random numbers) and restarts its shading in full.
void cloud_field_step();
// The drawing's upkeep, once per rendered view before any cloud drawing:
// the cloud pictures, and the shading restarted in full when the sky's
// colours or the shadow picture changed. The ordinary shading stage runs in
// the world step (cloud_shading_step), once a frame however many views are
// drawn.
void cloud_update_vars();
void cloud_init_once();
void cloud_reset_geo();
// The density grid's slice (0..63) at height y above the grid's floor. A
// grid of no height (not set up yet) or a height that is not a number gives
// the lowest slice: no settings index outside the grid.
int cloud_slice_at(float y);
// Sorts bucket [bi][bj]: stage 0 its shading order, stage 1 its drawing order.
void cloud_sort_puff(int stage, int bi, int bj);

// One stage of the hundred-stage shading cycle, or a full rebuild.
void cloud_reset_colors(int has_3_d_cld, int full_reset);
// The world step's part: one ordinary stage a frame, once the field exists.
void cloud_shading_step();
// The off-screen picture of the cloud shadows before and after a stage.
void shadow_cap1(int first_call);
void shadow_cap2(int final_call);
// The light each point across the light beam still gets (255 full light).
extern float shadow_array[512][512];
// The progressive stage, 0..99 (-1 before a cycle starts).
int cloud_shading_stage();

// The cloud pictures (flat layers, overcast top, puff) and the windshield
// overlays; the upkeep loads them first and after each change of the
// texture resolution.
void CLOUD_load_textures();
// Forgets the field, the cached settings and the shading cycle, as at
// program start (tests, a new context).
void CLOUD_forget();
void cloud_shading_forget();

// Draws the flat layers, the puffs and lightning of the current view.
void cloud_plot();
// The bucket positions (i, j) the drawing walks, far to near for the view's
// octant, over the sky box widened by a bucket.
void cloud_walk_order(std::vector<std::pair<int, int>>* order);
// The tile's bucket (0..7 along one axis) that bucket position i repeats,
// for any position: west and south of the origin too, however far.
int cloud_bucket_cell(int i);

// The weather-radar picture of the primary layer's slice of the density grid.
void radar_tex_update();
// Its RGBA pixels, row z (along the tile's -z) of 256 columns x.
extern std::vector<uint8_t> radar_rgba;
// The level 0..4 a density shows on the radar.
int radar_level(float rho);
void radar_tex_plot(float x1_clip, float y1_clip, float x2_clip, float y2_clip, float x1_text, float y1_text,
                    float x2_text, float y2_text, int col, float alpha, float psi);

// Without an OpenGL context (g_OGL_inited 0) the field, the colours and the
// radar levels are still computed; textures are made once a context exists.
