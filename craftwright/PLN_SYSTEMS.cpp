#include "PLN_SYSTEMS.h"

#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_TYPES.h"
#include "PLN_SCREEN.h"

namespace {

constexpr int FRAME_KIND = 13;
constexpr float REST = -1.0f;

const std::string& txt(int n) { return stl.text[n]; }

}  // namespace

void PLN_systems_screen(float tab_dy)
{
  veh_struct& v = veh[0];
  float x2 = 0, y2 = 0;
  BTN_subwin(tab_dy, FRAME_KIND, 10, 10, REST, 106, txt(461), &x2, &y2);
  BTN_subwin(tab_dy, FRAME_KIND, 10, 126, REST, 146, txt(403), &x2, &y2);
  BTN_subwin(tab_dy, FRAME_KIND, 10, 282, REST, REST, txt(373), &x2, &y2);
  BTN_flt(175, 365, &v.starter_rat, 3, 2, 0, PLN_shown("starter_rat", -1, txt(529)));
  BTN_flt(175, 315, &v.battery_rat, 3, 2, 0, PLN_shown("battery_rat", -1, txt(530)));
  BTN_bool(48, 225, &v.ff_hydraulic, PLN_shown("ff_hydraulic", -1, txt(37)), 0);
  BTN_bool(48, 195, &v.ff_stickshaker, PLN_shown("ff_stickshaker", -1, txt(38)), 0);
  BTN_flt(175, 155, &v.manual_reversion_rat, 3, 2, 0, PLN_shown("manual_reversion_rat", -1, txt(100)));
  BTN_flt(165, 65, &v.max_press_diff, 4, 2, 0, PLN_shown("max_press_diff", -1, txt(324)));
}
