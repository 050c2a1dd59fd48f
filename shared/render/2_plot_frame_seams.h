// The layers the scene frame draws that belong to other modules (terrain,
// scenery objects, clouds, aircraft, effects, panel, plug-ins), and the
// frame's own layers, called in the frame's order. A layer not built yet is
// an empty function of its final name in 2_plot_frame_seams.cpp.
#pragma once
#include <string>

#include "1_terrain.h"
#include "2_plot_path3d.h"
#include "SCN_trace.h"

// Plug-in drawing phases: non-zero when the simulator draws the layer itself.
int ZNPDoDrawingHook(int phase);
// Non-zero when a plug-in takes the drawing phases (and may leave a layer out).
int ZNPDrawingHooked();
// A plug-in's camera: 0 when it has set the eye point, the attitude and the
// zoom through the pointers.
int ZNPCameraHook(float* x, float* y, float* z, float* the, float* psi, float* phi, float* zoom);
// How many aircraft the simulator itself flies and draws.
int ZNPGetNumberPlanesToHandle(int numacf, int unused);

void APPLICATION_cover_terrain();
void cloud_update_vars();
void cloud_plot();
void plot_OBJ7();
void APPLICATION_fill_sky();
void plot_puffs();
void OGL_rain();
void APPLICATION_fill_screen();
void OGL_windshield_effects(int inside, float hail, float ice);
void APPLICATION_update_panel();
void WORLD_scene_2d_overlay();
// Cuts a text for the text window to what the window shows, ending it with a
// line that says the rest was cut; is_cut 1 when the text is already only
// the start of what was read. A word wider than the window is broken across
// lines first; other text that fits comes back unchanged.
void WORLD_fit_text_display(std::string* text, int is_cut);
// The overlay's tints of red-out, black-out and hypoxia eased once a frame by
// the frame period; the overlay only draws them.
void WORLD_overlay_step();

// Drawn by the panel, air-traffic and plug-in modules, called by the overlay:
// one head-up display element of a panel slot, the radio menu (1: act on the
// selected line, 0: draw it), an aerodynamic report table at *y, which moves
// *y below it.
void HUD_reg_plot(int slot);
void plot_atc_options(int is_clicked);
void part_rep(int report, float* y);

// The sky objects (stars and meteors, sun and moon discs, aurora).
// WORLD_sky_step moves the meteor and the aurora's sheets once a frame by the
// frame period, however many times the frame renders; the plots only draw.
void WORLD_sky_step();
void WORLD_plot_stars();
void WORLD_plot_sun_moon();
void WORLD_plot_aurora();
