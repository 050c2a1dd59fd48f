// Rain and snow streaming past the eye, and what the weather leaves on the
// windshield: hail cracks, glare on scratches, ice and the yaw string.
#pragma once

// The drops' colour and fall speed (m/s) for the current ambient rain and
// snow, lighting and night vision.
void rain_colour(float rgb[3], float* fall_msc);
// Whether a drop at p (relative to the eye) is drawn, and its alpha: only
// within 20 m ahead along the view, opaque at the eye.
bool rain_drop_alpha(const float p[3], float* alpha);
// Hail marks on the windshield now (0..50).
int windshield_marks();
// Plays the hail impact (sound slot, pitch and volume ratios): the sound
// module by default; tests listen here.
extern void (*RAIN_play_sound)(int slot, float frq_rat, float vol_rat);
// Forgets the drops and the marks, as at program start.
void RAIN_forget();
