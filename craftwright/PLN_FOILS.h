// The airfoil window: the four airfoil files of every propeller and
// wing-type part, and variable sweep, dihedral and incidence of the wings.
#pragma once

// Which second value the rows show: -1 none yet, 0 sweep, 1 dihedral, 2
// incidence; the box last switched on chooses it for every row.
extern int pln_foil_dis;
// The part on row b of tab `tab`; -1 when the row has none.
int PLN_foil_row_part(int tab, int b);
// The airfoil window's screen for tab `tab` below tab_dy of tab strip.
void PLN_foil_screen(int tab, float tab_dy);
