// The modes' panels are still to come: a mode's frame draws nothing of its
// own yet, the map being the shell's.
#include "WRL_MODES.h"

void handle_env() {}
void handle_obs() {}
void handle_vec() {}
void handle_apt() {}
void handle_nav() {}
