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
constexpr int ZNP_EVENT_FRAME = 0;
constexpr int ZNP_EVENT_VIEW_CHANGED = 1;
constexpr int ZNP_EVENT_CRASH = 2;
constexpr int ZNP_EVENT_REGION_LOADED = 6;
// Hands a simulator event to the plug-in manager's event entry (the plug-in
// host, sim/links/ZNP_glue); 1 when no manager is loaded.
int ZNPEventHook(int inEventType, float inElapsedTime, float inFuture0, long inFuture1, long inFuture2);
// A recorder that sees every event before the manager (tests put one here).
extern int (*ZNP_event_manager)(int type, float elapsed, float future0, long future1, long future2);
