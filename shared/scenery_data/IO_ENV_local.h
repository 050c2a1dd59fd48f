// What the steps of one tile read share: the mapped bytes, the cursor, the
// tile's place in the region and the count of records skipped.
#pragma once
#include <string>

#include "IO_ENV_tile.h"

struct ENV_read_ctx {
  const unsigned char* add = nullptr;
  int c_use = 0;
  int c_max = 0;
  int version = 0;
  std::string path;  // native path, for the messages
  int lat_file = 0, lon_file = 0;
  int lat_os = 0, lon_os = 0;
  int i_from = 0, i_to = 0, j_from = 0, j_to = 0;
  int bad_records = 0;
};

// Number of line lists a tile version carries.
int ENV_line_lists(int version);

// The tile's objects, line features and custom textures into the region.
void ENV_read_objects(ENV_read_ctx* t, const ENV_tile& tile);
void ENV_read_lines(ENV_read_ctx* t, const ENV_tile& tile);
void ENV_read_textures(ENV_read_ctx* t, const ENV_tile& tile);
