// Calls a program may have the frame loop make (null: none), set once at its
// start-up. Apart from the frame's other hooks so that few files see them.
#pragma once

// A press of the mouse button was recorded this frame, before the window's
// first paint too (the simulator clicks).
extern void (*MACIBM_pressed_hook)();
// The frame was shown (the simulator brings the clouds behind its weather
// window in line with it).
extern void (*MACIBM_shown_hook)();
