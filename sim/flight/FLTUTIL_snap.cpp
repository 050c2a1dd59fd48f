// No snapshot packing yet: a saved snapshot is empty (its first chr_dat byte
// is 0), which every reader skips.
#include "FLTUTIL_snap.h"

void snap_save(snap_struct* snap, int) { zero_record(*snap); }
