// The panel background texture: slot 480, the picture behind the instrument
// panel or behind an open window.
#include <array>
#include <cstdint>

#include "HL_BITMAP.h"
#include "HL_BITMAP_local.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"

namespace {

constexpr int PANEL_DIM = 1024;
constexpr int PANEL_BYTES = 4;
// The whole start-up picture and window background go up from the scratch
// store: a store that held fewer rows would show them stretched.
static_assert(SCRATCH_BYTES >= PANEL_DIM * PANEL_DIM * PANEL_BYTES + 15, "the scratch store holds one panel");

// For each row of the picture in slot 480 (row 0 its foot, the texture's
// bottom), the first row at or above it with a see-through texel: the alpha
// test passes every texel of the rows between, so they hide what lies behind
// across their whole width. A window's background counts as see-through.
std::array<int16_t, PANEL_DIM + 1> clear_from{};

void find_solid_rows(const uint8_t* picture)
{
  clear_from[PANEL_DIM] = PANEL_DIM;
  for (int row = PANEL_DIM - 1; row >= 0; --row) {
    bool solid = picture != nullptr;
    for (int x = 0; solid && x < PANEL_DIM; ++x)
      solid = picture[(static_cast<size_t>(row) * PANEL_DIM + x) * PANEL_BYTES + 3] != 0;
    clear_from[row] = static_cast<int16_t>(solid ? clear_from[row + 1] : row);
  }
}

}  // namespace

int MACIBM_panel_solid_to(int row)
{
  if (row < 0 || row >= PANEL_DIM) return row;
  return clear_from[row];
}

void MACIBM_update_back_texes()
{
  const int image = OGL_panel_image_index();
  ren.tex_dx_tot[TEX_PANEL] = PANEL_DIM;
  ren.tex_dy_tot[TEX_PANEL] = PANEL_DIM;
  uint8_t* picture = cockpit_array[image];
  if (mnw.top_win != 0) picture = scratch_array;
  OGL_load_tex("background texture", TEX_PANEL, 0, BMP_FILTER_RGB, BMP_GL_RGBA, picture);
  // A window's background hides no scene: none is drawn under it.
  find_solid_rows(mnw.top_win != 0 ? nullptr : picture);
  mnw.look_up_mode = 1;
  mnw.look_up = mnw.look_up_CTR[image];
}
