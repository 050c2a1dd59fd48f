// The systems window: starter and battery capacity, the hydraulic and
// stick-shaker equipment, manual reversion and the pressurisation limit.
#pragma once

// The systems window's screen below tab_dy of tab strip (it has no tabs).
void PLN_systems_screen(float tab_dy);
