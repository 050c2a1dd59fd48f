// The engines window: tab 0 the values all engines share, tab 1 one column
// per thrust point with its engine, propeller and location, tab 2 the
// temperatures, sound recording speeds and exhaust.
#pragma once

// The specific fuel consumption a newly picked engine type starts with.
float PLN_default_SFC(int engn_type);
// The engines window's screen for tab `tab` below tab_dy of tab strip.
void PLN_engine_screen(int tab, float tab_dy);
