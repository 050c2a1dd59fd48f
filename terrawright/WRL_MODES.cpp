// The modes still to come: their frames draw nothing of their own yet, the
// map being the shell's. The terrain, objects and line-features modes live
// in their own modules, the navaids mode in WRL_NAVAIDS.
#include "WRL_MODES.h"

void handle_apt() {}
