// The legacy stormscope, radar altimeter and variometer state, for tests:
// reset puts it back to its start-up values.
#pragma once

void OLD_radalt_reset();
int OLD_stormscope_newest();  // ring entry of the newest strike
float OLD_vario_fpm();        // the energy rate of this frame, ft/min
int OLD_vario_audio();        // the tones are switched on
