#include "SCN_trace.h"

void (*scn_trace)(const char* step) = nullptr;
