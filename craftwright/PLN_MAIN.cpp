// The aircraft editor's entry: the frame's start-up, the editor's own
// settings and preference file, the artwork check, a new aircraft, then
// frames until the quit command. Its screens and most commands are still to
// come; the frame shows the panel background meanwhile.
#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_BTN.h"
#include "HL_DRPLANE.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_PRF.h"
#include "IO_WPN.h"
#include "PLN_ART.h"
#include "PLN_KEYS.h"
#include "PLN_NEW.h"
#include "PLN_STG.h"
#include "hl_helpers.h"

namespace {

constexpr int WINDOW_FILL = 1;  // the editor's screen: title bar and panel fill
constexpr int MENU_QUIT = 305;
constexpr int MENU_PAINT_TEMPLATE = 1517;
constexpr int MENU_TEXTURE_TOUCH_UP = 1518;

// Start-up after the frame's own: on Linux there is no earlier instance to
// give way to.
void start_editor()
{
  MACIBM_init();
  PLN_start_settings();
  OGL_texbmp(BMP_LOAD_TEXTURE, PLN_LIGHT_TEX, BMP_FILTER_GREY, "world:lites:lights.bmp");
  PLN_check_ins_paths(ins_path);
  handle_ins_level(bmp_path + "cockpit:");
  wrk_path = app_path;
  // Until aircraft files can be opened here, every start is a new aircraft.
  setup_base_acf();
  // The weapon open at the last exit, looked up by its name.
  if (pln_stg.weapn_name[0] != 0) IO_wpn(0, 0, PLN_WPN_EDIT, pln_stg.weapn_name, pln_stg.weapn_path, 0);
}

}  // namespace

int WinMain() { return MACIBM_run(start_editor); }

void APPLICATION_update()
{
  PLN_stg_share();
  OGL_plot_background();
  if (mnw.top_win == 0) BTN_fillwin(1, WINDOW_FILL);
}

void APPLICATION_handlemenu(int code)
{
  if (code == MENU_QUIT) {
    g_done = 1;  // the loop ends after this frame
    return;
  }
  if (code == MENU_PAINT_TEMPLATE) {
    __MACIBM_alert(0, "I shall now create a bitmap in the same folder as this airplane which will contain outlines of the various parts of this airplane.",
                   "You can use these outlines as a nice starting point for the paint job for your airplane. Edit this bitmap in any graphics program!",
                   "The name of the bitmap will be 'aircraft_name_paint.bmp', which Zephon will use for the paint scheme for the airplane.",
                   "Just remember, if you change the aircraft geometry, then you will need to change your textures to fit the new shape of the plane!",
                   ALERT_MESSAGE, "PLN_MAIN", __LINE__);
    load_plane_geo(0, 1, 0, 0);
    return;
  }
  if (code == MENU_TEXTURE_TOUCH_UP) {
    __MACIBM_alert(0, "I shall now touch up the aircraft textures for this aircraft.",
                   "I will put the control-surface lines on your existing textures at the perfect places!",
                   "I will trim the edges of your current airplane textures perfectly, too.",
                   "Re-do this whenever you change your aircraft geometry or control-surface locations or sizes!",
                   ALERT_MESSAGE, "PLN_MAIN", __LINE__);
    load_plane_geo(0, 0, 1, 0);
    return;
  }
  // The screens these commands belong to are still to come.
  pln_pending_calls.push_back("menu " + std::to_string(code));
}

unsigned char* return_cockpit_array() { return nullptr; }  // the editor keeps no cockpit images
