// Switches, push buttons, selectors, starter keys, gear handles and their
// lights: update_dashbool (p_handlers.h) serves them all, from the panel
// pass and from the keys, the joystick, the serial console and the
// autopilot, which work a switch as one click without the mouse.
#pragma once

// The gear handle's sound (slot, pitch ratio, volume ratio) goes out through
// this; tests put a recorder in its place.
extern void (*DASH_play_sound)(int snd_en, float frq_rat, float vol_rat);

// Sound slot of the gear handle.
constexpr int DASH_SND_GEAR = 39;
