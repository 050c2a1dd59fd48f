// The start-up screen, which shows the user each step of a long start or load
// with a progress bar, and (declared in Hl_MNW.h) the shutdown.
#pragma once
#include <string>

// Draws one frame of the start-up screen with init_string as the step text and
// swaps it onto the screen. Nothing (not even the count) once the 3-D scene
// has been drawn since the last window switch.
void MACIBM_showinit(std::string init_string);

// Start-up frames drawn so far; they drive the progress bar.
int MACIBM_showinit_count();
// The right end of the progress fill for the frame drawn after `counter`
// earlier ones: 1 percent more each frame, at least 2 and at most 100.
float MACIBM_progress_end(int counter);
