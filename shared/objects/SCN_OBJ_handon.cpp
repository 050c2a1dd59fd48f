// Empty stand-ins for the passes' hand-on drawing not built yet (see
// SCN_OBJ_handon.h). A module that builds one removes its line here.
#include "SCN_OBJ_handon.h"

#include "SCN_OBJ.h"

#define ZN_HANDON_WEAK __attribute__((weak))

ZN_HANDON_WEAK void plot_vectors1() {}
ZN_HANDON_WEAK void plot_cars() {}
// Until the automatic scenery is drawn, its first step stands alone: the
// scenery objects the region's tiles place.
ZN_HANDON_WEAK void plot_cus_spec() { OBJ_plot_instances(); }
ZN_HANDON_WEAK void HUD_HOOPS_plot() {}
