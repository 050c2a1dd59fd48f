// The editing modes' frames and the map drawing they share; each mode draws
// its panel and handles the map's clicks.
#pragma once

void handle_env();  // terrain and land use
void handle_obs();  // objects
void handle_vec();  // line features
void handle_apt();  // airports
void handle_nav();  // navaids

// The tile as a 2-D map in the map rectangle.
void plot_2d_map(int mode);
