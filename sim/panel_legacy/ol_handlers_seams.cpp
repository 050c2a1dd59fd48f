// Legacy instrument families whose drawing comes later: each is called by
// the loop in its place and draws nothing yet.
#include "ol_handlers.h"

void OLD_update_EFIS_map() {}
