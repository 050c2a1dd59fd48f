// The read-outs the panel pass draws itself on a drum counter: Mach, the
// hour meter and the barometer setting.
#include <cmath>

#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_inline.h"
#include "p_tapes.h"

void plot_solid_0_10_vert_readouts()
{
  switch (ins_type) {
  case 134:
  case 135: plot_solid_0_10_vert(0.0f, 0.0f, flt[0].Mach * 100.0f, 3, 0, 1, 0); break;
  case 354: {
    // Hours to the nearest tenth.
    const float tenths = PANEL_whole(mnw.hobs_time / 360.0f / 0.1f);
    plot_solid_0_10_vert(0.0f, 0.0f, tenths * 0.1f, 4, 1, 1, 0);
    break;
  }
  case 485: {
    const float shown = nav.baro_setting_HG * (con.metric_press ? con.hg_tomil : 100.0f);
    plot_solid_0_10_vert(0.0f, 0.0f, shown, 4, 0, 1, 0);
    break;
  }
  default: break;
  }
}
