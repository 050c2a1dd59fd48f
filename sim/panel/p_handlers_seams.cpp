// Instrument families whose handlers come later: each is called by the
// panel pass in its place and draws nothing yet.
#include "p_handlers.h"

