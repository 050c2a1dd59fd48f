// Layers of the scene that later work fills in. Each reports its name to the
// frame's trace and draws nothing yet.
// Each is a weak default. A module that draws the layer defines it and removes
// its default here: a weak definition already in the link keeps the linker
// from pulling the strong one out of a static library.
#include "2_plot_frame_seams.h"

#include "HL_TYPES.h"

__attribute__((weak)) void plot_OBJ7() { scn_step("aircraft"); }

__attribute__((weak)) void plot_atc_options(int) { scn_step("atc_options"); }
