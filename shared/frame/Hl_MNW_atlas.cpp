// The widget atlas: loaded at start-up and checked before the palette and the
// widgets take their cells from it. Apart from the palette so that code which
// only sets colours does not bring in the image loader.
#include <string>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "IO_UTILS.h"

void MACIBM_read_atlas(int load_type)
{
  const int loaded = OGL_texbmp(load_type, TEX_ATLAS, BMP_FILTER_GREY, "interface.png");
  const int dx = static_cast<int>(ren.tex_dx_vis[TEX_ATLAS]), dy = static_cast<int>(ren.tex_dy_vis[TEX_ATLAS]);
  if (!loaded || dx != ATLAS_ROW_PIXELS || dy != ATLAS_ROW_PIXELS) {
    __MACIBM_alert(0, "I cannot use the graphics interface file!",
                   loaded ? "It is " + std::to_string(dx) + " by " + std::to_string(dy) +
                                " pixels; it must be 512 by 512."
                          : std::string("It is not an image this program can read."),
                   "Re-install the program, or revert to a backup of the file.",
                   native_path(bmp_path + "interface.png"), ALERT_FATAL, "Hl_MNW", __LINE__);
    return;
  }
  // The decoded atlas is still in the scratch buffer.
  MACIBM_palette_from_atlas(scratch_array);
}
