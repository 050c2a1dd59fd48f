// The window the display tests draw in: a fresh start of the program's
// window at the size asked (the test server's display mode is never
// changed), its OpenGL context current and its capabilities found.
#pragma once

// False when no window or context could be made.
bool TEST_open_window(int w, int h);
