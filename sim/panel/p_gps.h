// The GPS receiver and the flight-management computer: the state they share
// across instruments and frames, and the plan operations the computer's keys
// and the once-a-second route step use.
#pragma once

// The receiver's selector mode, shared by every receiver on the panel and by
// the key and console inputs: 0 steps the destination through its database,
// 1..5 steps that character of the identifier. Not stored; 0 at start.
extern int GPS_scroll_mode;

// The computer's editing state, shared by every computer on the panel: the
// cursor in the field edited, and which field (0 identifier, 1 altitude).
extern int FMS_entry_chr, FMS_entry_alt;
// The plan file through the open (FMS_LOAD) or save (FMS_SAVE) dialog, as the
// load and save keys call it; tests answer the dialog in its place.
extern void (*FMS_plan_file)(int open_save);
// What the last route step measured along the plan to the displayed entry.
extern float FMS_dis_to_go_nm;
extern int FMS_ete_hrs, FMS_ete_min;

// Puts entry t (0..99) in form and finds its position: a typed position is
// read from its text, any other kind looked up by identifier nearest the
// aircraft; entry 0 then becomes the GPS destination.
void FMS_resolve_entry(int t);
// The same for a computer whose own edit is in its altitude field when
// editing_alt is not 0 (a typed position is then left as it stands).
void FMS_resolve_entry_editing(int t, int editing_alt);
// The once-a-second step: measures the plan, estimates the time en route and
// passes the active entry once the aircraft is by it, handing the next one to
// the GPS and, under lateral navigation, its altitude to the altitude hold.
void FMS_route_step();
// The receiver's share of the cockpit step, once a frame while it has
// power: the identifier shown follows the destination record, or, while the
// identifier is typed, the record nearest the aircraft that bears it is
// looked up once a second; the kind's remembered record follows.
void GPS_step();
// Makes the displayed entry the active one and the GPS destination's kind
// and index.
void FMS_direct_to();
// Passing entry e: the next entry with a position becomes the active one and
// the GPS destination. After the last one the active entry stays e, so the
// GPS goes on along the last leg; 0 then, 1 when the plan moved on.
int FMS_pass_entry(int e);
// After the load key: entry 0, as the file gave it (its position, and the
// record found nearest that position), becomes the GPS destination.
void FMS_fly_loaded_plan();
// Starts the computer's state afresh as at program start: the cursor, the
// route values and the displayed entry's follow of the active one.
void FMS_reset_state();
// The part of it the plan keeps: the route values and the follow.
void FMS_reset_plan_state();
