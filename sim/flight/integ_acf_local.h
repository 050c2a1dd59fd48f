// Shared by the files of the aircraft integration only.
#pragma once

// The per-sub-step air data of the user's aircraft: speeds, dynamic
// pressure, Mach, vertical speed (vu, m/s, along the local vertical at the
// aircraft), heights and the instruments. Over the half period.
void air_data_substep(float vu);

// The once-per-frame warnings and line ends after both sub-steps.
void air_data_after_step();

// Exhaust, contrail, wash, spray and dump puffs of slot p.
void plane_puffs(int p);

// What the pilot hears: warnings, call-outs, marker tones, radio chatter.
void cockpit_aural_step();
