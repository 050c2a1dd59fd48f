// The legacy strip of six map option buttons: weather radar, traffic,
// airports, fixes, VORs and NDBs. Each button flips its shared flag in nav,
// read by both moving-map families; a flag that is on shows its lit face,
// drawn after the flip so the face follows the click in the same frame.
#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_utils_power.h"

namespace {

constexpr float MIN_POWER = 0.1f;
constexpr float FIRST_LEFT = -58.0f, PITCH = 20.0f, WIDTH = 14.0f;
constexpr float BOTTOM = -9.0f, TOP = 5.0f, FACE_Y = -2.0f;

int* option_flag(int button)
{
  switch (button) {
  case 0: return &nav.EFIS_wxr;
  case 1: return &nav.EFIS_tcas;
  case 2: return &nav.EFIS_apt;
  case 3: return &nav.EFIS_fix;
  case 4: return &nav.EFIS_vor;
  default: return &nav.EFIS_ndb;
  }
}

}  // namespace

void OLD_update_EFIS_mode()
{
  if (stg.avionics == 0 || !(tot_volt_avail() > MIN_POWER)) return;
  for (int b = 0; b < 6; ++b) {
    const float x1 = FIRST_LEFT + PITCH * static_cast<float>(b);
    int* flag = option_flag(b);
    if (OLD_but_mouse_region(x1, BOTTOM, x1 + WIDTH, TOP, 0)) *flag = *flag == 0 ? 1 : 0;
    if (*flag != 0) OLD_plot_INS_handle((x1 + WIDTH / 2.0f) * ins_size, FACE_Y * ins_size, 0);
  }
}
