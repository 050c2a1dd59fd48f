// Empty stand-ins for the passes' hand-on drawing not built yet (see
// SCN_OBJ_handon.h). A module that builds one removes its line here.
#include "SCN_OBJ_handon.h"

#define ZN_HANDON_WEAK __attribute__((weak))

ZN_HANDON_WEAK void manage_ships() {}
ZN_HANDON_WEAK void plot_fires() {}
ZN_HANDON_WEAK void plot_vis_wash() {}
ZN_HANDON_WEAK void plot_explosions() {}
ZN_HANDON_WEAK void plot_weapons() {}
ZN_HANDON_WEAK void HUD_HOOPS_plot() {}
ZN_HANDON_WEAK void plot_weapon(int, int) {}
