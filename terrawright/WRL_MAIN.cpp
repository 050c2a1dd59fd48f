// The scenery editor's entry: the frame's start-up, the editor's preference
// file and the tile it names, then frames until the quit command. Its modes and
// most commands are still to come; the frame shows the panel background
// meanwhile.
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_PRF.h"
#include "WRL_PREFS.h"
#include "WRL_RENDER.h"

namespace {

constexpr int WINDOW_FILL = 1;  // the editor's screen: title bar and panel fill
constexpr int MENU_QUIT = 307;

void start_editor()
{
  MACIBM_init();
  atm.wave_height = 999.0f;
  atm.wave_speed = 5.0f;
  atm.wave_dir = 45;
  WRL_start();
  WRL_init_world_rendering(2);
  WRL_init_world_rendering(4);
}

}  // namespace

int WinMain() { return MACIBM_run(start_editor); }

void APPLICATION_update()
{
  OGL_plot_background();
  if (mnw.top_win == 0) BTN_fillwin(1, WINDOW_FILL);
}

void APPLICATION_handlemenu(int code)
{
  if (code == MENU_QUIT) {
    // A normal exit keeps where the user was.
    WRL_handle_prefs(PRF_GEN, IO_WRITE, gen_path);
    g_done = 1;  // the loop ends after this frame
  }
}

void APPLICATION_handlekey(int kind, int value)
{
  // Control+Q is the Quit item's key.
  if (kind == KEY_KIND_CONTROL && ((value & 0xFF) == 'q' || (value & 0xFF) == 'Q')) APPLICATION_handlemenu(MENU_QUIT);
}
