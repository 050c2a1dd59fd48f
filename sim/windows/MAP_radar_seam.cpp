// The weather radar picture is drawn by the weather radar's own module; until
// it is built, the radar chart shows the grey land and dark water alone. The
// module that defines it removes this default (a weak definition already in
// the link keeps the linker from pulling the strong one out of a library).
#include "MAP_plot.h"

__attribute__((weak)) void radar_tex_plot(float, float, float, float, float, float, float, float, int, float, float) {}
