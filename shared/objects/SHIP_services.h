// Services of higher layers that the vessels use: the scene query that takes
// the deck test, and the navaid list that holds the ships' landing aids.
// Declared here (the lower layer) and defined there.
#pragma once

// Adds a test to the scene query run before the flight model (SURF_query.h).
void SURF_register(void (*test)(double x, double y, double z));
// Keeps ship 0 or 1's three landing aids at (lat, lon, h) with the ship's
// heading psi_deg; does nothing unless the list holds the ship aids.
void NAV_move_ship_aids(int ship, float lat, float lon, float h, float psi_deg);
