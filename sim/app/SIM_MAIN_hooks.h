// The simulator hands its own services to the shared modules that cannot call
// up into it: the ground under scenery objects and the puffs their smoke makes,
// and the controller and landing signal officer the cockpit's aural step calls.
#pragma once

// Called once at start-up, before any region is loaded.
void SIM_connect_world_hooks();

// ---------------------------------------------------------------- plug-ins (ZNPluginGlue)
// Simulator events the plug-ins are told of: an aircraft was loaded into the
// slot given as the first integer; the user's flight was started.
constexpr int ZNP_EVENT_PLANE_LOADED = 3;
constexpr int ZNP_EVENT_FLIGHT_STARTED = 4;
// Hands a simulator event to the plug-in manager's event entry; 1 when no
// manager is loaded.
int ZNPEventHook(int inEventType, float inElapsedTime, float inFuture0, long inFuture1, long inFuture2);
// The loaded plug-in manager's event entry: none until the plug-in loader
// exists (tests put a recorder here).
extern int (*ZNP_event_manager)(int type, float elapsed, float future0, long future1, long future2);
