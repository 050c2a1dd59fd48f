// The aircraft geometry build: a function of the aircraft record (and the
// sweep, dihedral and failure states of its flight record) into the record's
// mesh arrays. It keeps nothing between calls and needs no OpenGL context.
#include "HL_DRPLANE.h"

#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_shadow.h"
#include "HL_DRPLANE_template.h"
#include "HL_DRPLANE_texset.h"

void load_plane_geo(int load_tex, int dump_start, int touch_up, int p)
{
  geo_wing_surfaces(p);
  geo_bodies(p);
  geo_part_normals(p);
  geo_store_normals(p);
  geo_part_tex(p);
  geo_store_tex(p);
  // The editor's paint-sheet template and touch-up commands.
  if (dump_start || touch_up) geo_paint_sheets(p, dump_start, touch_up);
  // The mesh needs no window; the textures are uploaded only into one.
  if (load_tex && geo_can_upload()) geo_texture_set(p);
  geo_extent_and_shadow(p, load_tex);
}
