// The sounds of the user's aircraft, loaded at the end of loading it.
#pragma once

// For slot 0: sets the force-vector display's scale (scn.vis_scale, metres
// of vector per newton), stops every sound, loads the engine, propeller and starter
// sounds chosen by each engine's and propeller's type into slots 0..23, the
// fixed engine, alert, contact, systems and weather sounds into their slots
// (24..70 and the click, 221), and starts the looping sounds again. Other
// slots have no sounds of their own. A sound that cannot be found leaves its
// slot silent with a line in "Error.out".
void load_plane_sounds(int p);
