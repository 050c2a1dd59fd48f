// The 260-byte snapshot of one aircraft slot that path recording, replay,
// situation files and the network carry.
#pragma once
#include "HL_TYPES.h"

// Fills *snap from aircraft slot p (0..9) and the global records.
void snap_save(snap_struct* snap, int p);
