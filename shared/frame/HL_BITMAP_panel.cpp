// The panel background texture: slot 480, the picture behind the instrument
// panel or behind an open window.
#include <cstdint>

#include "HL_BITMAP.h"
#include "HL_BITMAP_local.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"

namespace {

constexpr int PANEL_DIM = 1024;
constexpr int PANEL_BYTES = 4;

}  // namespace

void MACIBM_update_back_texes()
{
  const int image = OGL_panel_image_index();
  ren.tex_dx_tot[TEX_PANEL] = PANEL_DIM;
  ren.tex_dy_tot[TEX_PANEL] = PANEL_DIM;
  uint8_t* picture = cockpit_array[image];
  if (mnw.top_win != 0) {
    picture = scratch_array;
    // A program with a smaller scratch buffer uploads the rows it holds: the
    // window background is one flat colour, so fewer rows look the same.
    const int rows = bmp_rows_that_fit(PANEL_DIM, PANEL_BYTES);
    if (rows < PANEL_DIM) {
      int fit = 1;
      while (fit * 2 <= rows) fit *= 2;
      ren.tex_dy_tot[TEX_PANEL] = static_cast<float>(fit);
    }
  }
  OGL_load_tex("background texture", TEX_PANEL, 0, BMP_FILTER_RGB, BMP_GL_RGBA, picture);
  mnw.look_up_mode = 1;
  mnw.look_up = mnw.look_up_CTR[image];
}
