#include "IO_ENV_parse.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// A cursor over the bytes; a read past the end sets short_read.
class tile_in {
public:
  tile_in(const unsigned char* add, size_t size) : add_(add), size_(size) {}
  void set_big(bool big) { big_ = big; }
  bool has(size_t n) const { return pos_ + n <= size_; }
  void skip(size_t n) { pos_ += n; }
  void raw4(void* out)
  {
    unsigned char b[4] = {0, 0, 0, 0};
    if (has(4)) {
      std::memcpy(b, add_ + pos_, 4);
      pos_ += 4;
    } else {
      short_read = true;
      pos_ = size_;
    }
    if (big_) {
      std::swap(b[0], b[3]);
      std::swap(b[1], b[2]);
    }
    std::memcpy(out, b, 4);
  }
  int32_t i32()
  {
    int32_t v;
    raw4(&v);
    return v;
  }
  float f32()
  {
    float v;
    raw4(&v);
    return v;
  }
  unsigned char byte()
  {
    if (!has(1)) {
      short_read = true;
      return 0;
    }
    return add_[pos_++];
  }
  std::string name()
  {
    if (!has(ENV_NAME_BYTES)) {
      short_read = true;
      pos_ = size_;
      return {};
    }
    const char* p = reinterpret_cast<const char*>(add_ + pos_);
    pos_ += ENV_NAME_BYTES;
    return std::string(p, strnlen(p, ENV_NAME_BYTES));
  }
  bool short_read = false;

private:
  const unsigned char* add_;
  size_t size_;
  size_t pos_ = 0;
  bool big_ = false;
};

int line_kinds(int version) { return version == 61 ? 4 : version == 631 ? 5 : 6; }

bool in_tile(const ENV_tile& t, float lat, float lon)
{
  return lat >= t.lat_sou && lat <= t.lat_sou + 1.0f && lon >= t.lon_wes && lon <= t.lon_wes + 1.0f;
}

// The 4-byte word at b, in the file's byte order.
template <bool big>
int32_t grid_word(const unsigned char* b)
{
  uint32_t u;
  std::memcpy(&u, b, 4);
  if constexpr (big != (std::endian::native == std::endian::big)) u = __builtin_bswap32(u);
  return static_cast<int32_t>(u);
}

// Decodes the grid at g (rows south to north, each west to east) into out.
// Each vertex's bytes are copied out whole before they are taken apart: a
// tile has thirty thousand of them.
template <bool big>
void decode_grid(const unsigned char* g, const ENV_tile& t, ENV_vertex* out, ENV_parse_report* report)
{
  static constexpr float upright[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const int cols = ENV_grid_cols(t.planet), rows = ENV_grid_rows(t.planet);
  const float lat0 = static_cast<float>(t.lat_sou), lon0 = static_cast<float>(t.lon_wes);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i, g += ENV_VERTEX_BYTES, ++out) {
      ENV_vertex& v = *out;
      v = ENV_vertex{};
      std::memcpy(v.st, upright, sizeof upright);
      unsigned char b[ENV_VERTEX_BYTES];
      static_assert(ENV_VERTEX_BYTES == 10, "a vertex is copied out in two pieces");
      std::memcpy(b, g, 8);
      std::memcpy(b + 8, g + 8, 2);
      int code = grid_word<big>(b);
      const int hi = b[4], lo = b[5];
      const int tex = grid_word<big>(b + 6);
      if (code < 0) code += 10000;
      // 0..99999999 holds both offsets within 0..9999.
      if (static_cast<uint32_t>(code) > 99999999u || tex < 0) {
        ++report->bad_vertices;
        v.lat = static_cast<float>(t.lat_sou + static_cast<double>(j) / (rows - 1));
        v.lon = static_cast<float>(t.lon_wes + static_cast<double>(i) / (cols - 1));
        v.landuse = 15;
        continue;
      }
      v.lat = lat0 + static_cast<float>((code / 10000) / 9999.0);
      v.lon = lon0 + static_cast<float>((code % 10000) / 9999.0);
      v.ele = static_cast<float>(256 * hi + lo - 10000);
      ENV_code_to_state(tex, &v);
    }
  }
}

}  // namespace

void ENV_code_to_state(int tex_code, ENV_vertex* v)
{
  const int code = tex_code < 0 ? 0 : tex_code;
  const int A = code / 100000000, B = (code % 100000000) / 10000000, C = (code % 10000000) / 1000000;
  const int R = code % 1000000;
  const int band = R >= 400000 ? 4 : R / 100000;
  const int T = R - 100000 * band;
  v->landuse = static_cast<uint16_t>(T);
  if (T >= 1000) {
    v->tex_polys = C, v->i_in = A, v->j_in = B, v->ter_body_id = 0;
  } else {
    v->tex_polys = v->i_in = v->j_in = 0;
    v->ter_body_id = (A * 100 + B * 10 + C) & 255;
  }
  const float d = 1.0f / static_cast<float>(C + 1);
  const float a = static_cast<float>(A), b = static_cast<float>(B), c = static_cast<float>(C);
  // Corners (s, t) as offsets of d from (s0, t0), south-west, north-west,
  // north-east, south-east, by rotation band.
  static constexpr int corner[5][4][2] = {{{0, 0}, {0, 0}, {0, 0}, {0, 0}},
                                          {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
                                          {{1, 1}, {1, 0}, {0, 0}, {0, 1}},
                                          {{1, 0}, {0, 0}, {0, 1}, {1, 1}},
                                          {{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  float s0 = 0, t0 = 0;
  switch (band) {
    case 4: s0 = a, t0 = b; break;
    case 3: s0 = c - b, t0 = a; break;
    case 2: s0 = c - a, t0 = c - b; break;
    case 1: s0 = b, t0 = c - a; break;
    default: return;
  }
  const int(&at)[4][2] = corner[band];
  for (int k = 0; k < 4; ++k) {
    v->st[k][0] = (s0 + static_cast<float>(at[k][0])) * d;
    v->st[k][1] = (t0 + static_cast<float>(at[k][1])) * d;
  }
}

int ENV_tile_parse(const unsigned char* add, size_t size, ENV_tile* tile, ENV_parse_report* report)
{
  *report = ENV_parse_report{};
  tile_in in(add, size);
  const unsigned char mark = in.byte();
  if (mark != 'i' && mark != 'a') return 0;
  in.set_big(mark == 'a');
  const int version = in.i32();
  if (in.short_read || (version != 650 && version != 631 && version != 61)) return 0;
  report->version = version;

  ENV_tile t;
  t.planet = tile->planet == 1 ? 1 : 0;
  t.lat_sou = tile->lat_sou;
  t.lon_wes = tile->lon_wes;
  const float lat0 = static_cast<float>(t.lat_sou), lon0 = static_cast<float>(t.lon_wes);

  // The grid has a fixed size: the records after it are read first, into
  // the tile's own lists, and the grid is decoded into the caller's grid
  // only once the whole file has read, in one pass over its room (a tile's
  // grid is two megabytes: filled once, not made and filled twice).
  const int cols = ENV_grid_cols(t.planet), rows = ENV_grid_rows(t.planet);
  const size_t vertices = static_cast<size_t>(cols) * rows;
  const size_t grid_at = 5;
  if (!in.has(vertices * ENV_VERTEX_BYTES)) return 0;
  in.skip(vertices * ENV_VERTEX_BYTES);

  for (;;) {
    const int type = in.i32();
    if (in.short_read) return 0;
    if (type == xint_end_group) break;
    ENV_object o;
    o.type = type;
    o.lat = in.f32();
    o.lon = in.f32();
    o.value = in.f32();
    if (type == 8) o.name = in.name();
    if (in.short_read) return 0;
    if (type != 2 && type != 3 && type != 5 && type != 6 && type != 7 && type != 8) {
      if (type != 1 && type != 4) ++report->other_types;
      continue;
    }
    if (type == 8 && !ENV_name_is_plain(o.name)) {
      ++report->bad_names;
      report->notes.push_back("custom object with a bad name skipped: \"" + o.name + "\"");
      continue;
    }
    t.objects.push_back(std::move(o));
  }

  for (int kind = 0; kind < line_kinds(version); ++kind) {
    for (int seen = 1;; ++seen) {
      ENV_line_point p{};
      if (kind == 4) {
        p.lat = in.f32();
        p.lon = in.f32();
        const unsigned char m = in.byte();
        if (in.short_read) return 0;
        if (m == static_cast<unsigned char>(xchr_end_group)) break;
        p.ends_chain = m == static_cast<unsigned char>(xchr_end_chain);
      } else {
        int code = in.i32();
        if (in.short_read) return 0;
        if (code == xint_end_group) break;
        p.ends_chain = code < 0;
        if (code < 0) code = code == INT32_MIN ? INT32_MAX : -code;
        p.lat = lat0 + static_cast<float>((code / 10000) / 9999.0);
        p.lon = lon0 + static_cast<float>((code % 10000) / 9999.0);
      }
      if (!std::isfinite(p.lat) || !std::isfinite(p.lon) || !in_tile(t, p.lat, p.lon)) {
        // Its chain still ends here: the point before it takes the end mark.
        if (p.ends_chain && !t.lines[kind].empty()) t.lines[kind].back().ends_chain = 1;
        ++report->points_outside;
        report->notes.push_back(std::string("line point outside the tile left out: ") + ENV_line_kind_name(kind) +
                                " point " + std::to_string(seen));
        continue;
      }
      t.lines[kind].push_back(p);
    }
  }

  // Texture names up to the end of the file; the rest stay free.
  for (int k = 0; k < ENV_TEX_SLOTS && in.has(ENV_NAME_BYTES); ++k) {
    std::string n = in.name();
    if (!n.empty() && n != "Untitled" && !ENV_name_is_plain(n)) {
      ++report->bad_names;
      report->notes.push_back("custom texture with a bad name skipped: slot " + std::to_string(k) + " \"" + n + "\"");
      n = "Untitled";
    }
    t.tex_names.push_back(n.empty() ? std::string("Untitled") : n);
  }
  // The grid: position code, elevation bytes as they stand, texture code. A
  // vertex outside the tile, or with no texture code, stays the empty tile's
  // (water at sea level at its place in the grid, every texture upright).
  tile->grid.resize(vertices);
  if (mark == 'a')
    decode_grid<true>(add + grid_at, t, tile->grid.data(), report);
  else
    decode_grid<false>(add + grid_at, t, tile->grid.data(), report);
  if (report->bad_vertices > 0)
    report->notes.insert(report->notes.begin(),
                         std::to_string(report->bad_vertices) + " grid point(s) outside the tile left empty");
  tile->planet = t.planet;
  tile->objects = std::move(t.objects);
  for (int kind = 0; kind < ENV_LINE_KINDS; ++kind) tile->lines[kind] = std::move(t.lines[kind]);
  tile->tex_names = std::move(t.tex_names);
  return 1;
}
