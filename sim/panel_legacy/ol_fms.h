// The legacy flight-management computer's state, shared by every computer on
// the legacy panel and kept for the whole run.
#pragma once

// The cursor in the field being edited, and which field (0 identifier, 1
// altitude).
extern int OLD_fms_entry_char, OLD_fms_entry_alt;
// What the last leg pass measured from the aircraft to the page's entry.
extern float OLD_fms_dis_to_go_nm;
extern int OLD_fms_ete_hrs, OLD_fms_ete_min;

// The computer's state as at program start: the cursor, the route values and
// the page's follow of the active entry.
void OLD_fms_reset();
