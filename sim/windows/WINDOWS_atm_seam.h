// The shared weather, airport and time pane the weather window draws in its
// left column (mode 4).
#pragma once

void util_atm_apt_tim(int mode);
