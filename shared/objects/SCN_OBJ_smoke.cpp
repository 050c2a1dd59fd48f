// The smoke of the scenery's objects, spawned by the world step once a frame
// from the smoke sources of the placed objects and the automatic scenery
// around the user's aircraft. The drawing only draws: how often the scene is
// drawn, and from where, leaves the puffs alone.
#include <algorithm>
#include <cmath>

#include "HL_TYPES_region.h"
#include "SCN_AUTOGEN.h"
#include "SCN_OBJ.h"

namespace {

// Sources this far from the aircraft may smoke: twice the first level of
// detail's range of a built-in object (10 km). A model's own levels of detail
// decide within it, as its drawing's would from the eye.
constexpr float SMOKE_REACH_M = 20000.0f;

struct origin {
  float x, y, z;
};

void smoke_at(int M, float x, float y, float z, float psi, void* ctx)
{
  const origin& o = *static_cast<const origin*>(ctx);
  const float dx = x - o.x, dy = y - o.y, dz = z - o.z;
  OBJ_model_smoke(M, x, y, z, psi, dx * dx + dy * dy + dz * dz);
}

// Cells a distance covers along one grid axis, from the spacing at cell k.
int reach_cells(float spacing)
{
  const float s = std::fabs(spacing);
  return s > 1.0f ? static_cast<int>(std::ceil(SMOKE_REACH_M / s)) : 0;
}

}  // namespace

void OBJ_smoke_step()
{
  if (!mnw.puff05) return;
  const int ic = std::clamp(flt[0].i, 0, REGN_IDIM - 2), jc = std::clamp(flt[0].j, 0, REGN_JDIM - 2);
  const int ri = reach_cells(planexyz[ic + 1][jc][0] - planexyz[ic][jc][0]);
  const int rj = reach_cells(planexyz[ic][jc + 1][2] - planexyz[ic][jc][2]);
  origin o{static_cast<float>(flt[0].dob_x), static_cast<float>(flt[0].dob_y), static_cast<float>(flt[0].dob_z)};
  const int i1 = std::max(ic - ri, 0), i2 = std::min(ic + ri, REGN_IDIM - 1);
  const int j1 = std::max(jc - rj, 0), j2 = std::min(jc + rj, REGN_JDIM - 1);
  for (int i = i1; i <= i2; ++i)
    for (int j = j1; j <= j2; ++j) {
      if (!ter_inrange[i][j]) continue;
      for (const vec_ins_struct& in : buc[i][j].vec_ins)
        smoke_at(in.mod, in.xyzpsi[0], in.xyzpsi[1], in.xyzpsi[2], in.xyzpsi[3], &o);
    }
  AG_each_object(i1, i2, j1, j2, smoke_at, &o);
}
