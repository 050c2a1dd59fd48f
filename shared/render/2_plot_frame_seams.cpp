// Layers of the scene that later work fills in. Each reports its name to the
// frame's trace and draws nothing yet; the plug-in phases let every layer draw.
// Each is a weak default. A module that draws the layer defines it and removes
// its default here: a weak definition already in the link keeps the linker
// from pulling the strong one out of a static library.
#include "2_plot_frame_seams.h"

#include "HL_TYPES.h"

__attribute__((weak)) int ZNPDoDrawingHook(int phase)
{
  static const char* const names[] = {"phase_0",  "phase_1",  "phase_2",  "phase_3",  "phase_4",  "phase_5",  "phase_6",
                                      "phase_7",  "phase_8",  "phase_9",  "phase_10", "phase_11", "phase_12", "phase_13",
                                      "phase_14", "phase_15", "phase_16", "phase_17", "phase_18"};
  if (phase >= 0 && phase <= 18) scn_step(names[phase]);
  return 1;
}

__attribute__((weak)) int ZNPCameraHook(float*, float*, float*, float*, float*, float*, float*)
{
  return 1;
}

__attribute__((weak)) int ZNPGetNumberPlanesToHandle(int numacf, int)
{
  return numacf;
}

__attribute__((weak)) void plot_OBJ7() { scn_step("aircraft"); }

