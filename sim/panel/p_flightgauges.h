// The flight gauges' sounds: the radio altimeter's minimums call-out and the
// variometer's climb and sink tones go out through these; tests put
// recorders in their place.
#pragma once

extern void (*FGAUGE_play_sound)(int snd_en, float frq_rat, float vol_rat);
extern void (*FGAUGE_stop_sound)(int snd_en);
extern void (*FGAUGE_set_sound)(int snd_en, float frq_rat, float vol_rat);

// Sound slots: the minimums call-out and the two looping variometer tones.
constexpr int FGAUGE_SND_MINIMUMS = 50, FGAUGE_SND_CLIMB = 38, FGAUGE_SND_SINK = 37;

// Bus power for the flight gauges, and bus power with the avionics switch on.
bool FGAUGE_bus_power();
bool FGAUGE_avionics_power();
