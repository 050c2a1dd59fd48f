// The editor's tile model and its tile file: finding the tile in the custom
// scenery folders or the default scenery, reading it whole, repairing its
// grid order, and writing it back into its custom scenery folder.
#pragma once
#include <string>

#include "IO_ENV_tile.h"

// The one tile the editor holds: env.planet, env.lat_sou, env.lon_wes name it.
extern ENV_tile wrl_tile;
// The native path of a tile that was found but could not be read; a save over
// it asks first. Empty otherwise.
extern std::string wrl_unread_tile;

// 0 reads the tile named by env into the model (1 when a file was found and
// read, 0 with the empty tile otherwise); 1 writes the model into its custom
// scenery folder (1 when written; 0 with the reason shown and env_dirty set).
// Any other value returns 0.
int IO_env(int IO_type);

// Puts the grid back in order: each row west to east, each column south to
// north, the edges on the tile's bounds. Tells the user when it changed.
void check_env();

// Creates the folder of a program path, with any folder missing above it; an
// existing folder or a failure is passed over.
void make_dir(std::string path);
