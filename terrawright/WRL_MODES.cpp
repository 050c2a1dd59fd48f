// The modes still to come: their frames draw nothing of their own yet, the
// map being the shell's. The terrain, objects and line-features modes live
// in their own modules.
#include "WRL_MODES.h"

void handle_nav() {}
