// What the scene's object passes hand on to other modules: roads, ships,
// vehicles, automatic scenery, fires, wash puffs, explosions and weapons,
// other aircraft and their stores, guidance hoops. Declared here, where the
// passes live, and defined by each drawing module; an empty weak default in
// SCN_OBJ_handon.cpp stands in until its module is built, and goes when the
// module defines the function (a weak definition in a static library keeps
// the linker from pulling in the strong one).
#pragma once

void plot_vectors1();    // roads with their traffic, rivers, power lines
void manage_ships();     // the ships of the region and their navaids
void plot_cars();        // the vehicles collected this frame
void plot_cus_spec();    // automatic scenery near the viewer, with the objects the tiles place
void plot_fires();       // forest fires
void plot_vis_wash();    // prop-wash and wake puffs of the visualisation
void plot_explosions();  // weapon explosions
void plot_weapons();     // beams, bullets and rockets in flight
void HUD_HOOPS_plot();   // guidance hoops toward the runway

// The plug-ins' drawing phase: 0 skips what the phase covers. Defined with
// the scene frame.
int ZNPDoDrawingHook(int phase);

// The aircraft drawing: aircraft p in render type ren_type, and the store at
// station w of aircraft p; the moving parts of aircraft p brought up to date
// with its controls (travel at the frame time mnw.prd_FM).
void plot_plane_3D(int p, int ren_type);
void plot_weapon(int p, int w);
void update_def_angles(int p);
