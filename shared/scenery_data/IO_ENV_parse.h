// A tile's bytes decoded into the tile record, the one decoder of the format
// for the programs that hold a tile whole (the scenery editor). Nothing a
// file holds ends the program: a tile cut short is refused, a record with a
// bad name or a line point outside the tile is left out and counted.
#pragma once
#include <string>
#include <vector>

#include "IO_ENV_tile.h"

struct ENV_parse_report {
  int version = 0;
  int bad_names = 0;       // object and texture records whose name is not a plain name
  int points_outside = 0;  // line points outside the tile, left out
  int bad_vertices = 0;    // grid points outside the tile, left as the empty tile's
  int other_types = 0;     // object records of no type the format knows, passed over
  std::vector<std::string> notes;  // one line for each record left out
};

// Fills *tile (whose planet, lat_sou and lon_wes the caller set) from the
// bytes of a tile file. 1 when read; 0 when the header is not a tile of
// version 650, 631 or 61, or the file ends before its last line list does,
// and then *tile is untouched. Texture names may be cut short: the slots not
// read stay free. Object types other than 2, 3, 5, 6, 7 and 8 are passed over.
int ENV_tile_parse(const unsigned char* add, size_t size, ENV_tile* tile, ENV_parse_report* report);

// Decodes a texture code into the vertex's land use, corner coordinates,
// custom texture placement and water-body number. A rotation band below
// 100,000 leaves the corners as they were.
void ENV_code_to_state(int tex_code, ENV_vertex* v);
