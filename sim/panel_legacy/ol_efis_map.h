// The legacy moving map and the two turns and the window test it is built on.
#pragma once

// The point (x, z) of the local frame (x east, z south) turned clockwise, as
// seen from above, by hdng degrees: its x and its z.
float rx3d(float x, float z, float hdng);
float rz3d(float x, float z, float hdng);

// 1 when (x, y), in the instrument's scaled pixels, lies in the visible area
// of the map window with lower-left (x1, y1) and upper-right (x2, y2): the
// whole closed rectangle for the rectangular supplementary display (331),
// for every other map the rectangle above the two 45-degree lines that meet
// in the middle of its lower edge.
int OLD_in_efis(float x1, float y1, float x2, float y2, float x, float y);

// The symbol layers' reference, left by the last run: the region's local
// origin in degrees and the turn handed to rx3d and rz3d.
extern float lat_ref, lon_ref, psi_rotation;
// Whether the traffic alert was on at the previous cockpit step.
extern int o_tcas_alert;
// The traffic alert as the map at the current slot judges it: -1 when it
// judges none (unpowered, turned into the HSI, the radar picture alone); 1
// when it shows the traffic and another aircraft inside its picture is within
// 1 nm and 100 ft of the airborne user; else 0.
int OLD_map_traffic_alert();
// The maps' share of the cockpit step: the alert sounds at its onset.
void OLD_map_traffic_step(int alert);

// The alert sound and the plug-in host's aircraft count, replaceable by tests.
extern void (*OLD_map_play_sound)(int snd_en, float frq_rat, float vol_rat);
extern int (*OLD_map_planes_to_handle)(int numacf, int unused);
