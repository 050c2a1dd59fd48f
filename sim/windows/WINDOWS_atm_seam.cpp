// Stands in for the shared weather, airport and time pane until its module
// joins the program: the weather window's left column stays empty.
#include "WINDOWS_atm_seam.h"

__attribute__((weak)) void util_atm_apt_tim(int) {}
