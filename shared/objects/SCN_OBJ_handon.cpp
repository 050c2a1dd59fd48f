// Empty stand-ins for the passes' hand-on drawing not built yet (see
// SCN_OBJ_handon.h). A module that builds one removes its line here.
#include "SCN_OBJ_handon.h"

#include "SCN_OBJ.h"

#define ZN_HANDON_WEAK __attribute__((weak))

