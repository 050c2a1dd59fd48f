// Taxiway guide lines, laid by the tile reader 0.2 m either side of each
// line's centre, drawn as one quad strip per polyline piece under one state.
#include "SCN_VECTORS_taxi.h"

#include "HL_GRAPH.h"
#include "HL_TYPES_region.h"
#include "OGL_STATE.h"
#include "SCN_AIRPORTS_services.h"
#include "hl_gl.h"

namespace {

constexpr int SLOT_TAXILINE = 370;
constexpr float LAST_VERTEX = -999.0f;

}  // namespace

void plot_vectors2()
{
  if (!stg.drawtlines) return;
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_poly_offset(3);
  OGL_bind(SLOT_TAXILINE, 0);
  OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 0.4f, 0);
  glNormal3f(0.0f, 1.0f, 0.0f);

  // A square 8 km across round the viewer, as two ground queries give it.
  const float vx = ren.view_xyz[0], vz = ren.view_xyz[2];
  float dvx, dvy, dvz;
  int i1 = 0, j1 = 0, i2 = 0, j2 = 0;
  FLTUTIL_ground_y(vx - 4000.0f, vz + 4000.0f, &dvx, &dvy, &dvz, &i1, &j1, 0);
  FLTUTIL_ground_y(vx + 4000.0f, vz - 4000.0f, &dvx, &dvy, &dvz, &i2, &j2, 0);
  // The walk stays on the grid whatever the query hands back.
  auto clamp_cell = [](int v, int hi) { return v < 0 ? 0 : v > hi ? hi : v; };
  i1 = clamp_cell(i1, REGN_IDIM - 1);
  i2 = clamp_cell(i2, REGN_IDIM - 1);
  j1 = clamp_cell(j1, REGN_JDIM - 1);
  j2 = clamp_cell(j2, REGN_JDIM - 1);

  float reps = 0.0f;
  bool in_strip = true;
  glBegin(GL_QUAD_STRIP);
  for (int i = i1; i <= i2; ++i) {
    for (int j = j1; j <= j2; ++j) {
      if (!ter_inrange[i][j]) continue;
      for (const vec_lin_struct& v : buc[i][j].vec_taxis) {
        if (!in_strip) {
          in_strip = true;
          glBegin(GL_QUAD_STRIP);
        }
        // Across the line s runs from the right edge (0) to the left (1).
        glTexCoord2f(0.0f, reps);
        glVertex3f(v.data[3], v.data[4], v.data[5]);
        glTexCoord2f(1.0f, reps);
        glVertex3f(v.data[0], v.data[1], v.data[2]);
        reps += v.data[7];
        if (v.data[8] == LAST_VERTEX) {
          in_strip = false;
          glEnd();
        }
      }
    }
  }
  if (in_strip) glEnd();
  OGL_poly_offset(0);
}
