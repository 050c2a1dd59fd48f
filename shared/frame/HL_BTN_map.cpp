// The map window's pan disc and zoom buttons. Kept apart from the sliders:
// it is the one widget that calls into the world view's pan and zoom handler.
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_BTN_controls_local.h"
#include "HL_TYPES.h"
#include "atlas_cells.h"

void BTN_pan_zoom(float x, float y)
{
  BTN_sprite(AT_PAN_DISC, x, y, COL_PLAIN);
  BTN_sprite(AT_ZOOM_OUT, x - 15.0f, y - 45.0f, COL_PLAIN);
  BTN_sprite(AT_ZOOM_IN, x + 15.0f, y - 45.0f, COL_PLAIN);
  if (!mnw.mouse_clicked) return;
  const pan_zoom_action a = BTN_pan_zoom_click(x, y, mnw.mx, mnw.my, env.hi_z - env.lo_z, mnw.map_zoom);
  if (a.zoom_out) handle_pan_zoom(PAN_ZOOM_OUT);
  if (a.zoom_in) handle_pan_zoom(PAN_ZOOM_IN);
  if (a.pan) {
    mnw.map_os_x += a.d_os_x;
    mnw.map_os_z += a.d_os_z;
  }
}
