// The tile reader's objects, line features and custom texture names.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITNAV_coords.h"
#include "INITNAV_obs_lis.h"
#include "IO_ENV.h"
#include "IO_ENV_local.h"
#include "IO_ENV_read.h"
#include "IO_ENV_tile.h"
#include "IO_UTILS.h"
#include "plat_rand.h"

namespace {

// Half width of each kind's ribbon, metres.
constexpr float k_swi[ENV_LINE_KINDS] = {18.0f, 4.0f, 3.0f, 0.0f, 0.2f, 50.0f};
constexpr float k_end = -999.0f;
// Sorts a run's end after every other record of its cell.
constexpr float k_end_sort = 999998029824.0f;
// The tallest built object a tile may place, feet: above the tallest masts.
constexpr float OBJ_HEIGHT_MAX_FT = 3000.0f;

// The previous points of the current chain and the last tower placed.
struct line_memory {
  float x_old1 = 0, z_old1 = 0, x_old2 = 0, z_old2 = 0;
  bool have_tower = false;
  int i_prev = 0, j_prev = 0, r_prev = 0;
} mem;

// The list of a cell that holds a kind's points.
using cell_member = std::vector<vec_lin_struct> buc_struct::*;
cell_member kind_list(int type_vec)
{
  switch (type_vec) {
    case 0: return &buc_struct::vec_roads;
    case 1: return &buc_struct::vec_trail;
    case 2: return &buc_struct::vec_rails;
    case 3: return &buc_struct::vec_power;
    case 4: return &buc_struct::vec_taxis;
    default: return &buc_struct::vec_river;
  }
}

std::vector<vec_lin_struct>& cell_list(int type_vec, int i, int j) { return buc[i][j].*kind_list(type_vec); }

float wrap360(float a) { return fltwrap(a, 0.0f, 360.0f); }

// Appends a point to cell (i, j), on the ground, 15 m up over water for the
// kinds that bridge it.
void push(int type_vec, int i, int j, float x, float z, int ends_chain, int hint_i, int hint_j)
{
  const bool wet = poly_is_wet(i, j) && type_vec <= 2;
  int gi = hint_i, gj = hint_j;
  vec_lin_struct rec = zero_lin;
  rec.data[0] = x;
  rec.data[1] = ENV_ground_y(x, z, &gi, &gj) + (wet ? 15.0f : 0.0f);
  rec.data[2] = z;
  rec.data[8] = ends_chain ? k_end : wet ? 2.0f : 1.0f;
  cell_list(type_vec, i, j).push_back(rec);
}

// One segment of a ribbon, cut where it crosses the cells' edges and diagonals.
void ribbon_segment(const ENV_read_ctx& t, int type_vec, float x_new, float z_new, int ends_chain)
{
  const int p = env.planet == 1;
  const float dx = x_new - mem.x_old1, dz = z_new - mem.z_old1;
  int i_old = 0, j_old = 0, i_new = 0, j_new = 0;
  ENV_ground_y(mem.x_old1, mem.z_old1, &i_old, &j_old);
  i_old = std::clamp(i_old, t.i_from, t.i_from + file_imax[p] - 1);
  j_old = std::clamp(j_old, t.j_from, t.j_from + file_jmax[p] - 1);
  push(type_vec, i_old, j_old, mem.x_old1, mem.z_old1, 0, i_old, j_old);
  ENV_ground_y(x_new, z_new, &i_new, &j_new);
  i_new = std::clamp(i_new, t.i_from, t.i_from + file_imax[p] - 1);
  j_new = std::clamp(j_new, t.j_from, t.j_from + file_jmax[p] - 1);
  push(type_vec, i_new, j_new, x_new, z_new, ends_chain, i_new, j_new);

  const float m = dx / fallout(dz, -1.0f, 1.0f);
  const float ddx = fallout(-dx, -1.0f, 1.0f);
  for (int i = std::min(i_old, i_new); i <= std::max(i_old, i_new); ++i) {
    for (int j = std::min(j_old, j_new); j <= std::max(j_old, j_new); ++j) {
      const int i1 = std::min(i + 1, t.i_from + file_imax[p]), j1 = std::min(j + 1, t.j_from + file_jmax[p]);
      const float* T1 = planexyz[i][j];
      const float* T2 = planexyz[i][j1];
      const float* T3 = planexyz[i1][j1];
      const float* T4 = planexyz[i1][j];
      std::vector<vec_lin_struct>& list = cell_list(type_vec, i, j);
      int sort_start = static_cast<int>(list.size());
      if (i == i_old && j == j_old) --sort_start;
      if (i == i_new && j == j_new) --sort_start;
      sort_start = std::max(sort_start, 0);
      const float* edges[5][2] = {{T1, T2}, {T2, T3}, {T3, T4}, {T4, T1}, {T2, T4}};
      const int n_edges = type_vec == 4 ? 4 : 5;
      for (int e = 0; e < n_edges; ++e) {
        const float ax = edges[e][0][0] - x_new, az = edges[e][0][2] - z_new;
        const float ex = edges[e][1][0] - edges[e][0][0], ez = edges[e][1][2] - edges[e][0][2];
        const float denom = ex - m * ez;
        if (denom == 0.0f) continue;  // parallel to the edge
        const float tt = (m * az - ax) / denom;
        const float xr = tt * ex + ax;
        if (fltrange(tt, 0.0f, 1.0f) && fltrange(xr / ddx, 0.0f, 1.0f))
          push(type_vec, i, j, xr + x_new, tt * ez + az + z_new, 0, i, j);
      }
      // Along the segment from the old point; a run's end sorts last.
      const auto key = [&](const vec_lin_struct& r) {
        const float ddx2 = r.data[0] - mem.x_old1, ddz2 = r.data[2] - mem.z_old1;
        return ddx2 * ddx2 + ddz2 * ddz2 + (r.data[8] == k_end ? k_end_sort : 0.0f);
      };
      const int n = static_cast<int>(list.size());
      for (int pass = sort_start; pass < n; ++pass)
        for (int r = sort_start; r + 1 < n; ++r)
          if (key(list[r + 1]) < key(list[r])) std::swap(list[r], list[r + 1]);
      if (!list.empty() && !(i == i_new && j == j_new)) list.back().data[8] = k_end;
    }
  }
}

// One segment of a power line: towers about every 500 m, each linked to the
// next one placed.
void power_segment(float x_new, float z_new, int ends_chain)
{
  const float dx = x_new - mem.x_old1, dz = z_new - mem.z_old1;
  const float dist = std::sqrt(dx * dx + dz * dz);
  const int n = std::max(1, static_cast<int>(dist / 500.0f + 0.5f));
  const int last = ends_chain ? n : n - 1;
  for (int k = 0; k <= last; ++k) {
    const float x = std::clamp(mem.x_old1 + k * dx / n, std::min(mem.x_old1, x_new), std::max(mem.x_old1, x_new));
    const float z = std::clamp(mem.z_old1 + k * dz / n, std::min(mem.z_old1, z_new), std::max(mem.z_old1, z_new));
    int i = 0, j = 0;
    const float y = ENV_ground_y(x, z, &i, &j);
    if (is_apt[i][j]) continue;
    std::vector<vec_lin_struct>& list = buc[i][j].vec_power;
    const int r = static_cast<int>(list.size());
    vec_lin_struct rec = zero_lin;
    rec.data[0] = rec.data[3] = x;
    rec.data[1] = rec.data[4] = y;
    rec.data[2] = rec.data[5] = z;
    rec.data[8] = ends_chain && k == last ? k_end : 1.0f;
    list.push_back(rec);
    if (mem.have_tower && mem.r_prev < static_cast<int>(buc[mem.i_prev][mem.j_prev].vec_power.size())) {
      vec_lin_struct& from = buc[mem.i_prev][mem.j_prev].vec_power[mem.r_prev];
      from.data[9] = static_cast<float>(i);
      from.data[10] = static_cast<float>(j);
      from.data[11] = static_cast<float>(r);
      from.data[6] = con.radtodeg * std::atan2(x - from.data[0], from.data[2] - z);
    }
    mem.have_tower = true;
    mem.i_prev = i, mem.j_prev = j, mem.r_prev = r;
  }
}

// A tower removed from cell (ci, cj) at index r: links to later towers there
// move down with them.
void shift_power_links(int ci, int cj, int r)
{
  const int imax = std::min(regn_imax[env.planet == 1], REGN_IDIM - 1);
  const int jmax = std::min(regn_jmax[env.planet == 1], REGN_JDIM - 1);
  for (int i = 0; i <= imax; ++i)
    for (int j = 0; j <= jmax; ++j)
      for (vec_lin_struct& rec : buc[i][j].vec_power)
        if (rec.data[9] == ci && rec.data[10] == cj && rec.data[11] > r) rec.data[11] -= 1.0f;
  if (mem.have_tower && mem.i_prev == ci && mem.j_prev == cj && mem.r_prev > r) --mem.r_prev;
}

// Headings, mitred edges, normals and texture distances of record r.
void record_geometry(std::vector<vec_lin_struct>& list, int r, int rmax, int type_vec)
{
  const float swi = k_swi[type_vec];
  int rm1 = std::max(r - 1, 0), rp1 = std::min(r + 1, rmax);
  if (list[rm1].data[8] == k_end) rm1 = r;
  if (list[r].data[8] == k_end) rp1 = r;
  float* P = list[r].data;
  const float* M = list[rm1].data;
  const float* N = list[rp1].data;
  const float len_raw = std::sqrt((N[0] - P[0]) * (N[0] - P[0]) + (P[2] - N[2]) * (P[2] - N[2]));
  const float lenp1 = std::clamp(len_raw, 1.0f, 99999.9f);
  float psip1 = wrap360(con.radtodeg * std::atan2(N[0] - P[0], P[2] - N[2]));
  float psim1 = wrap360(con.radtodeg * std::atan2(P[0] - M[0], M[2] - P[2]));
  if (rm1 == r) psim1 = psip1;
  if (rp1 == r) psip1 = psim1;
  const float del = std::clamp(fltwrap(psip1 - psim1, -180.0f, 180.0f), -135.0f, 135.0f);
  const float psi_ave = wrap360(psim1 + del * 0.5f);
  const float exp_fac = std::cos(del * 0.5f * con.degtorad);
  const float dx_e = swi * std::cos(psi_ave * con.degtorad) / exp_fac;
  const float dz_e = swi * std::sin(psi_ave * con.degtorad) / exp_fac;
  float nx = 0.0f, ny = 1.0f, nz = 0.0f;
  if (type_vec <= 2 && lenp1 > 1.0f) {
    const float the = std::atan((N[1] - P[1]) / lenp1), psi = psip1 * con.degtorad;
    nx = -std::sin(the) * std::sin(psi);
    ny = std::cos(the);
    nz = std::sin(the) * std::cos(psi);
  }
  P[3] = P[0] + dx_e;
  P[4] = P[1];
  P[5] = P[2] + dz_e;
  // Texture distance along the ribbon, in repeats of four widths; a power
  // line has no ribbon and no texture.
  P[7] = swi > 0.0f ? len_raw / swi * 0.25f : 0.0f;
  if (type_vec == 3) {
    if (lenp1 > 750.0f) P[8] = k_end;
    return;
  }
  P[6] = psip1;
  P[9] = nx, P[10] = ny, P[11] = nz;
  if (type_vec == 5 && rm1 != r) {
    const float back = std::sqrt((P[0] - M[0]) * (P[0] - M[0]) + (M[2] - P[2]) * (M[2] - P[2]));
    P[7] = back / swi * 0.25f + list[rm1].data[7];
  }
}

// The seed of the car on road segment r of cell (i, j): from the tile's
// corner and the cell's place in the tile, so the same tile seats its cars
// alike in whichever region reads it.
unsigned car_seed(const ENV_read_ctx& t, int i, int j, int r)
{
  uint32_t h = 2166136261u;
  for (const int v : {t.lat_file, t.lon_file, i - t.i_from, j - t.j_from, r}) {
    h ^= static_cast<uint32_t>(v);
    h *= 16777619u;
  }
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  return h;
}

void finish_cell(const ENV_read_ctx& t, int type_vec, int i, int j)
{
  std::vector<vec_lin_struct>& list = cell_list(type_vec, i, j);
  if (list.empty()) return;
  int rmax = static_cast<int>(list.size()) - 1;
  for (int r = 0; r < rmax; ++r) {
    const float* a = list[r].data;
    const float* b = list[r + 1].data;
    const float d2 = (a[0] - b[0]) * (a[0] - b[0]) + (a[2] - b[2]) * (a[2] - b[2]);
    if (a[8] != k_end && d2 < 2.0f) {
      list.erase(list.begin() + r);
      --rmax;
      if (type_vec == 3) shift_power_links(i, j, r);
    }
  }
  if (type_vec <= 2)
    for (int r = 0; r < rmax; ++r)
      if (list[r].data[8] == 1.0f && list[r + 1].data[8] == 2.0f) list[r].data[8] = 3.0f;
  for (int r = 0; r <= rmax; ++r) record_geometry(list, r, rmax, type_vec);
  if (type_vec == 0) {
    static constexpr float k_dir[4] = {-1.1f, -0.9f, 0.9f, 1.1f};
    for (int r = 0; r < rmax; ++r) {
      // Each segment's car from a sequence of its own, so that how many
      // segments a tile holds moves nothing else drawn from the generator.
      const unsigned was = crt_rand_swap(car_seed(t, i, j, r));
      const int lane = crt_rand() * 4 / 32768;
      vec_hwy_car_struct car{};
      car.r = r;
      car.s = crt_rand() * 0.98f / 32767.0f + 0.01f;
      car.dir = k_dir[lane];
      buc[i][j].vec_hwy_car.push_back(car);
      crt_rand_swap(was);
    }
  }
  const float* T1 = planexyz[i][j];
  const float* T2 = planexyz[i][j + 1];
  const float* T3 = planexyz[i + 1][j + 1];
  const float* T4 = planexyz[i + 1][j];
  for (int r = 0; r <= rmax; ++r) {
    float* d = list[r].data;
    const float cx = d[0], cz = d[2];
    d[0] = d[0] - (d[3] - d[0]);
    d[2] = d[2] - (d[5] - d[2]);
    const bool inside = inside_cw_reg(T1[0], T1[2], T2[0], T2[2], cx, cz, 200.0f) &&
                        inside_cw_reg(T2[0], T2[2], T3[0], T3[2], cx, cz, 200.0f) &&
                        inside_cw_reg(T3[0], T3[2], T4[0], T4[2], cx, cz, 200.0f) &&
                        inside_cw_reg(T4[0], T4[2], T1[0], T1[2], cx, cz, 200.0f);
    const float f = d[8];
    const bool known = f == 1.0f || f == 2.0f || f == 3.0f || f == k_end;
    const bool plain = f == 1.0f || f == k_end;
    if (!inside || !known || (type_vec >= 3 && !plain)) d[8] = 0.0f;
  }
  // A chain the tile never ended (no end flag on its last point) still ends
  // with its cell's list: the drawing never runs on into the next line.
  if (type_vec != 3 && list.back().data[8] > 0.0f) list.back().data[8] = k_end;
}

}  // namespace

void ENV_read_objects(ENV_read_ctx* t, const ENV_tile& tile)
{
  for (const ENV_object& o : tile.objects) {
    const int type = o.type;
    const float lat = o.lat, lon = o.lon, value = o.value;
    std::string name = o.name;
    if (!(lat >= t->lat_file && lat <= t->lat_file + 1.0f && lon >= t->lon_file && lon <= t->lon_file + 1.0f)) {
      ++t->bad_records;
      continue;
    }
    // A built object's height (feet) sets how many parts its builder makes,
    // so one past any real structure is refused; a custom object's value is
    // its heading.
    const bool built = type == 2 || type == 3 || type == 5 || type == 6;
    if (!std::isfinite(value) || (built && !(value >= 0.0f && value <= OBJ_HEIGHT_MAX_FT))) {
      ++t->bad_records;
      continue;
    }
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, 0.0);
    const float fx = static_cast<float>(x), fz = static_cast<float>(z);
    const float dh = value * con.fttomtrs;
    switch (type) {
      case 1:
      case 4: break;
      case 2: {
        const int typ = value < 300.0f ? 2 : 90 + crt_rand() * 4 / 32768;
        MPSP_manage_obs_lis(fx, fz, 0.0f, dh, "block", typ, 1);
        break;
      }
      case 3: MPSP_manage_obs_lis(fx, fz, 0.0f, dh, "radio tower", 3, 1); break;
      case 5: MPSP_manage_obs_lis(fx, fz, 0.0f, dh, "cooling tower", 5, 1); break;
      case 6: MPSP_manage_obs_lis(fx, fz, 0.0f, dh, "stacks", 6, 1); break;
      case 8: {
        // The name stays a name inside the package's object folder.
        if (!ENV_name_is_plain(name)) {
          ++t->bad_records;
          break;
        }
        std::string full;
        rel_abs_custom_file_path(FT_OBJ, &name, &full, 1);
        MPSP_manage_obs_lis(fx, fz, value, 0.0f, full, 8, 1);
        break;
      }
      default: ++t->bad_records; break;
    }
  }
}

void ENV_read_lines(ENV_read_ctx* t, const ENV_tile& tile)
{
  const int p = env.planet == 1;
  // Towers link only within one tile: the last tower of a tile read before,
  // perhaps in another region, is no neighbour of this one.
  mem.have_tower = false;
  const int kinds = ENV_line_lists(t->version);
  for (int type_vec = 0; type_vec < kinds; ++type_vec) {
    bool have_prev = false;
    for (const ENV_line_point& pt : tile.lines[type_vec]) {
      const float lat = pt.lat, lon = pt.lon;
      const int ends_chain = pt.ends_chain;
      const float dlon = fltwrap(lon - env.lon_wes, -180.0f, 180.0f);
      const int i_e = static_cast<int>(std::clamp(dlon * regn_imax[p] / lon_secs[p], 0.0f, float(regn_imax[p])));
      const int j_e = static_cast<int>(
          std::clamp((lat - env.lat_sou) * regn_jmax[p] / lat_secs[p], 0.0f, float(regn_jmax[p])));
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, planexyz[i_e][j_e][1]);
      const float x_new = static_cast<float>(x), z_new = static_cast<float>(z);
      if (have_prev) {
        if (type_vec == 3) {
          power_segment(x_new, z_new, ends_chain);
        } else {
          ribbon_segment(*t, type_vec, x_new, z_new, ends_chain);
        }
      }
      mem.x_old2 = mem.x_old1, mem.z_old2 = mem.z_old1;
      mem.x_old1 = x_new, mem.z_old1 = z_new;
      have_prev = !ends_chain;
    }
  }
  // Then each cell's lists, kind by kind. Finishing one kind's list reads and
  // changes nothing of another kind's, and the cells are taken in the same
  // order for every kind, so one pass over the cells does for all kinds. Most
  // cells hold no line at all: one test passes over those.
  static_assert(ENV_LINE_KINDS == 6, "a cell's lists of every kind are tested together");
  for (int i = t->i_from; i < t->i_to; ++i) {
    const buc_struct* cell = &buc[i][t->j_from];
    for (int j = t->j_from; j < t->j_to; ++j, ++cell) {
      const buc_struct& b = *cell;
      if ((b.vec_roads.size() | b.vec_trail.size() | b.vec_rails.size() | b.vec_power.size() |
           b.vec_taxis.size() | b.vec_river.size()) == 0)
        continue;
      for (int type_vec = 0; type_vec < kinds; ++type_vec)
        if (!(buc[i][j].*kind_list(type_vec)).empty()) finish_cell(*t, type_vec, i, j);
    }
  }
}

void ENV_read_textures(ENV_read_ctx* t, const ENV_tile& tile)
{
  // Each name's land-use code: the slot it takes, 0 with every slot taken, -1
  // for a name passed over.
  const int names = std::min(static_cast<int>(tile.tex_names.size()), ENV_TEX_SLOTS);
  std::array<int, ENV_TEX_SLOTS> code_of;
  bool any = false;
  for (int n = 0; n < names; ++n) {
    code_of[n] = -1;
    std::string name = tile.tex_names[n];
    std::string lower = name;
    for (char& c : lower) xchr_to_lower(&c);
    if (name.empty() || lower == "untitled") continue;
    if (!ENV_name_is_plain(name)) {
      ++t->bad_records;
      continue;
    }
    std::string full;
    rel_abs_custom_file_path(FT_IMG, &name, &full, 1);
    int k = -1;
    for (int s = CUS_TEX_MAX - 1; s >= 0 && k < 0; --s)
      if (cus_tex_path[s] == full) k = s;
    for (int s = 0; s < CUS_TEX_MAX && k < 0; ++s) {
      if (cus_tex_path[s].empty()) {
        cus_tex_path[s] = full;
        k = s;
      }
    }
    // With every slot taken the cells show land-use class 0 instead of
    // another tile's texture.
    code_of[n] = k < 0 ? 0 : 1000 + k;
    any = true;
  }
  if (!any) return;
  // Then the cells that show texture 1000 + n take name n's code, and are
  // marked so that no later name takes them again. A cell matches one name
  // only, so one pass does for all names in turn.
  for (int i = t->i_from; i < t->i_to; ++i) {
    char* marked = &tex_use_is_other_quadrant[i][t->j_from];
    uint16_t* use = &landuse[i][t->j_from];
    for (int j = t->j_from; j < t->j_to; ++j, ++marked, ++use) {
      const int n = *use - 1000;
      if (*marked || n < 0 || n >= names || code_of[n] < 0) continue;
      *marked = 1;
      *use = static_cast<uint16_t>(code_of[n]);
    }
  }
}
