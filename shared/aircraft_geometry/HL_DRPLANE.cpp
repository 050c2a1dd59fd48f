// The aircraft geometry build. Nothing is built yet: callers that rebuild
// after changing a definition find the geometry as it was.
#include "HL_DRPLANE.h"

void load_plane_geo(int load_tex, int dump_start, int touch_up, int p)
{
  (void)load_tex;
  (void)dump_start;
  (void)touch_up;
  (void)p;
}
