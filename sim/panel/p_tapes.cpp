// Tapes and drum counters (to be filled in).
#include "p_tapes.h"

void plot_clear_tape(float, float, float, float, float, int, float, int, int, float, int, int) {}
void plot_solid_tape_horz(float, float, float, int, int, int) {}
void plot_solid_tape_vert(float, float, float, int, int) {}
void plot_solid_0_10_vert(float, float, float, int, int, int, int) {}
