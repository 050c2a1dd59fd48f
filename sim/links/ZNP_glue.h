// The plug-in host: the manager library loaded at start-up, its fourteen
// entries, and the hooks the frame calls (declared with their callers:
// Hl_MNW_services.h, 2_plot_frame_seams.h, SIM_MAIN_hooks.h).
#pragma once

#include "ZNLM_interface.h"

// ZNDLLUtils: the platform's loader under the plug-in interface's names.
void* ZNLoadDLL(const char* inName);
void ZNUnloadDLL(void* inDLL);
void* ZNFindSymbol(void* inDLL, const char* inSymbol);

// Aircraft slot p's name and path offered to the manager before the file is
// read; it may choose another aircraft.
void ZNPUpdatePlaneNameAndPath(int inPlaneIndex, char* outPlaneName, char* outPlanePath);

// 1 while a plug-in owns the mouse (it took the last press).
int ZNP_has_mouse();
// The table handed to the manager (filled only when it has an initialise entry).
const ZNLMHooks& ZNP_hooks();
// An id a plug-in passed lies outside its table: one line in "Error.out" the
// first time for each service, nothing after.
void ZNP_refuse(const char* service, const char* what, long value);
// A value written through a data reference lies outside what its field
// takes (lo to hi) or is no number: the same line, once a reference.
void ZNP_refuse_value(const char* reference, double value, double lo, double hi);

// The simulator's build string and the manager's, exported as data references.
extern char gBuildInfoStringSim[256];
extern char gBuildInfoStringZNLM[256];

// Fills the service table (ZNP_callbacks.cpp, ZNP_nav.cpp).
void ZNP_fill_hooks(ZNLMHooks* hooks);
// Registers the data references through the manager's entry (ZNP_datarefs.cpp).
void RegisterDataAccessors(ZNLMRegisterDataAccessor_f reg);
