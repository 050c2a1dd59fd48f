// The legacy GPS's selector mode: 0 steps the destination through its
// database, 1..5 steps that character of the identifier. One value for every
// legacy GPS on the panel, for the whole run; changed only by the position
// buttons.
#pragma once

extern int OLD_gps_scroll_mode;
