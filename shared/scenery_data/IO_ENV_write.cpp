#include "IO_ENV_tile.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"

int ENV_grid_cols(int planet) { return file_imax[planet == 1 ? 1 : 0] + 1; }
int ENV_grid_rows(int planet) { return file_jmax[planet == 1 ? 1 : 0] + 1; }

void ENV_tile_init(ENV_tile* tile, int planet, int lat_sou, int lon_wes)
{
  tile->planet = planet == 1 ? 1 : 0;
  tile->lat_sou = lat_sou;
  tile->lon_wes = lon_wes;
  const int cols = ENV_grid_cols(planet), rows = ENV_grid_rows(planet);
  tile->grid.assign(static_cast<size_t>(cols) * rows, ENV_vertex{});
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      ENV_vertex& v = tile->grid[static_cast<size_t>(j) * cols + i];
      v.lat = static_cast<float>(lat_sou + static_cast<double>(j) / (rows - 1));
      v.lon = static_cast<float>(lon_wes + static_cast<double>(i) / (cols - 1));
      v.landuse = 15;
      const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      std::memcpy(v.st, st, sizeof st);
    }
  }
  tile->objects.clear();
  for (auto& l : tile->lines) l.clear();
  tile->tex_names.clear();
}

static int round_away(float v) { return static_cast<int>(v >= 0.0f ? v + 0.5f : v - 0.5f); }

int lat_lon_to_code(float lat, float lon, float lat_ref, float lon_ref)
{
  int a = round_away((lat - lat_ref) * 9999.0f);
  int b = round_away((lon - lon_ref) * 9999.0f);
  a = a < 0 ? 0 : a > 9999 ? 9999 : a;
  b = b < 0 ? 0 : b > 9999 ? 9999 : b;
  return a * 10000 + b;
}

int ENV_texture_code(const ENV_vertex& v)
{
  // The rotation band follows from which way s runs over the cell.
  int R = 100000;
  if (v.st[3][0] - v.st[0][0] > 0.05f) {
    R = 400000;
  } else if (v.st[0][0] - v.st[1][0] > 0.05f) {
    R = 300000;
  } else if (v.st[0][0] - v.st[3][0] > 0.05f) {
    R = 200000;
  }
  const auto digit = [](int d) { return d < 0 ? 0 : d > 9 ? 9 : d; };
  if (v.landuse >= 1000) {
    return digit(v.i_in) * 100000000 + digit(v.j_in) * 10000000 + digit(v.tex_polys) * 1000000 + R + v.landuse;
  }
  const int body = v.ter_body_id < 0 ? 0 : v.ter_body_id > 255 ? 255 : v.ter_body_id;
  return body * 1000000 + R + v.landuse;
}

std::string ENV_tile_rel_path(int lat, int lon)
{
  std::string name;
  return_latlon_str_ENV(lat, lon, &name);
  for (char& c : name)
    if (c == '\\') c = ':';
  return name;
}

int ENV_name_is_plain(const std::string& name)
{
  if (name.empty() || name.size() >= ENV_NAME_BYTES) return 0;
  if (name.find("..") != std::string::npos) return 0;
  for (unsigned char c : name)
    if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':') return 0;
  return 1;
}

namespace {

// Bytes in the order the mark names.
class tile_out {
public:
  explicit tile_out(char mark) : big_(mark == 'a') {}
  void raw4(const void* p)
  {
    unsigned char b[4];
    std::memcpy(b, p, 4);
    if (big_) {
      std::swap(b[0], b[3]);
      std::swap(b[1], b[2]);
    }
    s.append(reinterpret_cast<const char*>(b), 4);
  }
  void i32(int32_t v) { raw4(&v); }
  void f32(float v) { raw4(&v); }
  void chr(char c) { s.push_back(c); }
  void name(const std::string& n)
  {
    std::string field(n.substr(0, ENV_NAME_BYTES));
    field.resize(ENV_NAME_BYTES, '\0');
    s += field;
  }
  std::string s;

private:
  bool big_;
};

bool in_tile(const ENV_tile& t, float lat, float lon)
{
  return lat >= t.lat_sou && lat <= t.lat_sou + 1.0f && lon >= t.lon_wes && lon <= t.lon_wes + 1.0f;
}

int line_kinds(int version) { return version == 61 ? 4 : version == 631 ? 5 : 6; }

}  // namespace

const char* ENV_line_kind_name(int kind)
{
  static const char* const names[ENV_LINE_KINDS] = {"roads", "trails", "railways", "power lines", "taxi lines", "rivers"};
  return kind >= 0 && kind < ENV_LINE_KINDS ? names[kind] : "";
}

std::string ENV_tile_bytes(const ENV_tile& tile, std::string* error, int version, char mark)
{
  error->clear();
  const int cols = ENV_grid_cols(tile.planet), rows = ENV_grid_rows(tile.planet);
  if (tile.grid.size() != static_cast<size_t>(cols) * rows) {
    *error = "grid size does not match the planet";
    return {};
  }
  if (version != 650 && version != 631 && version != 61) {
    *error = "unknown version";
    return {};
  }
  tile_out out(mark == 'a' ? 'a' : 'i');
  out.chr(mark == 'a' ? 'a' : 'i');
  out.i32(version);

  const float lat0 = static_cast<float>(tile.lat_sou), lon0 = static_cast<float>(tile.lon_wes);
  for (const ENV_vertex& v : tile.grid) {
    out.i32(lat_lon_to_code(v.lat, v.lon, lat0, lon0));
    // Whole metres above -10000, capped where a reader built on 255 x 255 stops.
    double w = std::trunc(static_cast<double>(v.ele) + 10000.0);
    w = w < 0.0 ? 0.0 : w > 65025.0 ? 65025.0 : w;
    const int word = static_cast<int>(w);
    out.chr(static_cast<char>(word >> 8));
    out.chr(static_cast<char>(word & 255));
    out.i32(ENV_texture_code(v));
  }

  for (const ENV_object& o : tile.objects) {
    if (o.type < 2 || o.type > 8 || o.type == 4) continue;
    if (o.type == 8 && !ENV_name_is_plain(o.name)) {
      *error = "object name is not a plain name: " + o.name;
      return {};
    }
    out.i32(o.type);
    out.f32(o.lat);
    out.f32(o.lon);
    out.f32(o.value);
    if (o.type == 8) out.name(o.name);
  }
  out.i32(xint_end_group);

  for (int kind = 0; kind < line_kinds(version); ++kind) {
    for (size_t n = 0; n < tile.lines[kind].size(); ++n) {
      const ENV_line_point& p = tile.lines[kind][n];
      if (!in_tile(tile, p.lat, p.lon)) {
        *error = std::string("line point outside the tile: ") + ENV_line_kind_name(kind) + " point " +
                 std::to_string(n + 1);
        return {};
      }
      if (kind == 4) {
        out.f32(p.lat);
        out.f32(p.lon);
        out.chr(p.ends_chain ? xchr_end_chain : xchr_con_chain);
      } else {
        const int code = lat_lon_to_code(p.lat, p.lon, lat0, lon0);
        // Code 99 ends a list and code 0 cannot carry the end mark (-0 is
        // 0): such a point moves one step north.
        const int stored = p.ends_chain ? (code == 0 ? -10000 : -code) : (code == xint_end_group ? 10099 : code);
        out.i32(stored);
      }
    }
    if (kind == 4) {
      out.f32(xflt_end_group);
      out.f32(xflt_end_group);
      out.chr(xchr_end_group);
    } else {
      out.i32(xint_end_group);
    }
  }

  int last = -1;
  for (int k = 0; k < static_cast<int>(tile.tex_names.size()) && k < ENV_TEX_SLOTS; ++k) {
    const std::string& n = tile.tex_names[k];
    if (n.empty() || n == "Untitled") continue;
    if (!ENV_name_is_plain(n)) {
      *error = "texture name is not a plain name: " + n;
      return {};
    }
    last = k;
  }
  for (int k = 0; k <= last; ++k) {
    const std::string& n = tile.tex_names[k];
    out.name(n.empty() ? std::string("Untitled") : n);
  }
  return std::move(out.s);
}

int ENV_write_tile(const std::string& native_file, const ENV_tile& tile)
{
  std::string error;
  const std::string bytes = ENV_tile_bytes(tile, &error);
  if (bytes.empty()) {
    xer << "Scenery tile not written: " << native_file << ": " << error << "\n";
    xer.flush();
    return 0;
  }
  std::ofstream f(native_file, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  f.close();
  if (!f) {
    xer << "Scenery tile not written: " << native_file << ": cannot write the file\n";
    xer.flush();
    return 0;
  }
  return 1;
}
