// One scenery tile as the writer takes it: the terrain grid, the objects, the
// six line-feature lists and the custom texture names of a 1-degree cell, and
// the byte layout that carries them. The scenery editor saves with it, the
// content tools make the default tiles with it and the tests write their
// fixtures with it. The region loader reads tiles with read_a_quadrant.
//
// Layout, little-endian after an 'i' mark (big-endian after 'a', except the
// elevation, whose two bytes are always high byte first):
//   mark byte, int32 version (650; 631 has no rivers, 61 no taxi lines either)
//   vertex grid, rows south to north, each row west to east, 10 bytes a vertex:
//     int32 position code, elevation high byte, low byte, int32 texture code
//   object records: int32 type, float32 lat, lon, value (feet or heading),
//     type 8 adds a 150-byte name; ended by int32 99
//   line lists in kind order: int32 position codes (negated at a chain end)
//     ended by 99; taxi lines float32 lat, lon and 'e' or 'c', ended by
//     99.0, 99.0, 'g'
//   custom texture names, 150 bytes each, slot 0 up to the last one in use.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int ENV_VERSION = 650;
constexpr int ENV_NAME_BYTES = 150;
constexpr int ENV_TEX_SLOTS = 500;
constexpr int ENV_LINE_KINDS = 6;  // roads, trails, railways, power lines, taxi lines, rivers
constexpr int ENV_VERTEX_BYTES = 10;
constexpr int xint_end_group = 99;
constexpr float xflt_end_group = 99.0f;
constexpr char xchr_end_group = 'g';
constexpr char xchr_end_chain = 'e';
constexpr char xchr_con_chain = 'c';

struct ENV_vertex {
  float lat, lon;    // degrees; coded in 1/9999-degree steps from the tile corner
  float ele;         // metres above the sphere, stored in whole metres
  uint16_t landuse;  // land-use class below 1000, custom texture slot 1000 + k
  float st[4][2];    // texture corners south-west, north-west, north-east, south-east
  int tex_polys;     // custom texture spans (tex_polys + 1) cells each way
  int i_in, j_in;    // this cell's column and row inside that span
  int ter_body_id;   // water-body number of a land-use vertex, 0..255
};

struct ENV_object {
  int type;  // 2 block, 3 radio tower, 5 cooling tower, 6 stacks, 7, 8 custom object; others are not written
  float lat, lon;
  float value;       // height in feet, or the heading of a custom object
  std::string name;  // type 8: path under the package's "custom objects:" folder, no extension
};

struct ENV_line_point {
  float lat, lon;
  int ends_chain;  // 1 on the last point of a chain
};

struct ENV_tile {
  int planet = 0;
  int lat_sou = 0, lon_wes = 0;    // south-west corner, whole degrees
  std::vector<ENV_vertex> grid;    // [j * (file_imax + 1) + i]
  std::vector<ENV_object> objects;
  std::vector<ENV_line_point> lines[ENV_LINE_KINDS];
  std::vector<std::string> tex_names;  // slot k names texture 1000 + k; "" or "Untitled" is free
};

// Grid points per row and per column of a tile of the planet.
int ENV_grid_cols(int planet);
int ENV_grid_rows(int planet);

// The empty tile: a regular grid of water (class 15) at sea level, every
// texture upright over one cell.
void ENV_tile_init(ENV_tile* tile, int planet, int lat_sou, int lon_wes);

// The position code of lat, lon against the tile corner: a * 10000 + b with
// a, b the offsets times 9999, rounded half away from zero, clamped 0..9999.
int lat_lon_to_code(float lat, float lon, float lat_ref, float lon_ref);

// The vertex's texture code (rotation band from its corners, placement or
// body number by the kind of its land use).
int ENV_texture_code(const ENV_vertex& v);

// The tile as bytes. version 650, 631 or 61 (older ones drop the newer line
// lists); mark 'i' little-endian, 'a' big-endian. Returns "" and leaves *error
// naming the fault when a line point lies outside the tile, an object name or
// texture name is not a plain relative name, or a value does not fit.
std::string ENV_tile_bytes(const ENV_tile& tile, std::string* error, int version = ENV_VERSION, char mark = 'i');

// Writes the tile to a native path (its folder must exist). 1 when written;
// 0 with one line in "Error.out" naming the path and the fault.
int ENV_write_tile(const std::string& native_file, const ENV_tile& tile);

// The tile's file path under a "... nav data:" folder, in the program's ':'
// form: the 10-degree folder and the file, +30-120:+34-119.env.
std::string ENV_tile_rel_path(int lat, int lon);

// The line list's name in messages: "roads", "trails", ... "rivers".
const char* ENV_line_kind_name(int kind);

// 1 for a name a tile may carry for an object or texture: not empty, no
// folder separators, no "..", no control characters.
int ENV_name_is_plain(const std::string& name);
