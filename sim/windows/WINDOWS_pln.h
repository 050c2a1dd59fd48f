// The flight-plan window (window 24): the plan the user files with air-traffic
// control, and the filing request as flight service would hear it.
#pragma once
#include <string>

// One frame of the window while it is the top window.
void manage_pln();
// The filing request for the plan as it stands.
std::string PLN_request_text();
