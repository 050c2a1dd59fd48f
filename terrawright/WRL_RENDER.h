// The editor's world-rendering set-up: kind 2 the animated sea frames, kind 4
// the tile's vertex normals, the land textures it uses with their border
// masks, and the texture and border layers of every cell. Main thread only.
#pragma once
#include <string>

void WRL_init_world_rendering(int type);

// What the set-up loads images with; the frame's loaders by default, tests
// count through them.
struct wrl_render_calls {
  int (*texbmp)(int type, int index, int filter_type, const std::string& hard_path);
  void (*make_mask)(int tex, int full_dx, int semi_dx, int semi_dy, int i_os, int j_os, const std::string& path);
};
extern wrl_render_calls WRL_render_calls;

// The tile's custom textures into textures 1000 + k from its custom scenery
// folder's "custom terrain textures:"; one that cannot be loaded shows
// "blank.bmp".
void WRL_load_custom_textures();

// Forgets what was loaded, as at program start.
void WRL_forget_loads();
