// The body points' lock flags: a locked point is never moved by smoothing.
// Every user of the flags (the body editor, smoothing, the undo snapshot)
// goes through this accessor.
#pragma once

// The lock flag of point r of station s of body part en. The settings
// record keeps 12 stations per part; the fuselage's stations 12 to 19 have
// flags of their own beside it, kept for the run and not in the preference
// file, so they never share bytes with the next part's first stations.
// Outside every table the flag reads 0 and a write goes nowhere.
char& PLN_body_lock(int en, int s, int r);
// Every lock flag cleared, the run's own ones too: a new or opened aircraft.
void PLN_clear_body_locks();
