// A new aircraft, a new weapon and the panel background of the open aircraft.
#pragma once

constexpr int PLN_WPN_EDIT = 24;    // the weapon slot the weapon windows edit
constexpr int PLN_PANEL_SLOT = 499; // texture slot of the panel background

// Replaces aircraft slot 0 by a new aircraft named "Untitled.acf": one engine,
// wings, tails, pylons and three gear legs with standard airfoils, tube
// bodies, a random tail number and the standard view of it.
void setup_base_acf();
// Weapon slot en (0..24) of aircraft 0 back to its defaults: a tube of 12
// stations of 18 points, radius 2. Slot 24 also forgets its file name.
void setup_base_wpn(int en);
// The open aircraft's panel background into slot 499: its own "_panel.bmp",
// else the panel in its folder, else its cockpit type's standard one. When
// none loads, the slot keeps its image and nothing is said.
void setup_base_panel();
