// The tile reader: finding the file, the terrain grid, the land-use variants
// and the levelling under runways. Objects, lines and textures follow in
// IO_ENV_lines.cpp.
#include "IO_ENV_read.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITNAV_coords.h"
#include "INITNAV_obs_lis.h"
#include "IO_ENV_local.h"
#include "IO_ENV_parse.h"
#include "IO_ENV_tile.h"
#include "IO_UTILS.h"
#include "SCN_AIRPORTS.h"
#include "SCN_VECTORS.h"

std::string cus_tex_path[CUS_TEX_MAX];
char tex_use_is_other_quadrant[REGN_IDIM][REGN_JDIM];

int ENV_line_lists(int version) { return version == 61 ? 4 : version == 631 ? 5 : 6; }

// Maps the tile from the first custom package that has it in version 650, else
// from the default folder in version 650, 631 or 61. 1 when one was found.
static int open_tile(XMappedFile* file, ENV_read_ctx* t)
{
  std::string rel;
  return_latlon_str_ENV(t->lat_file, t->lon_file, &rel);
  const char* nav_folder = env.planet == 1 ? "Mars nav data:" : "Earth nav data:";

  wrk_path = cus_path;
  std::vector<std::string> packages;
  std::error_code ec;
  const std::string cus_native = native_path(cus_path);
  if (!cus_native.empty()) {
    for (const auto& e : std::filesystem::directory_iterator(cus_native, ec))
      if (e.is_directory(ec)) packages.push_back(e.path().filename().string());
  }
  std::sort(packages.begin(), packages.end());
  for (const std::string& p : packages) {
    const std::string package = cus_path + p + ":";
    const std::string native = native_path(package + nav_folder + rel);
    const unsigned char* add = file->retry(native.c_str());
    if (add && MAP_check_file(FT_ENV, *file, add, &t->c_use, &t->c_max, "650")) {
      t->add = add;
      t->version = 650;
      t->path = native;
      stl.custom_scene_path = package;
      return 1;
    }
  }

  const std::string native = native_path((env.planet == 1 ? mar_path : ear_path) + rel);
  const unsigned char* add = file->retry(native.c_str());
  if (add) {
    for (const char* v : {"650", "631", "61"}) {
      if (MAP_check_file(FT_ENV, *file, add, &t->c_use, &t->c_max, v)) {
        t->add = add;
        t->version = std::atoi(v);
        t->path = native;
        return 1;
      }
    }
  }
  // No tile is the open sea; a tile that is there and cannot be read is told.
  std::error_code exists_ec;
  if (!native.empty() && std::filesystem::exists(native, exists_ec)) {
    xer << "Scenery tile " << native
        << (add ? " is not a tile of version 650, 631 or 61" : " cannot be read (a folder, empty or unreadable)")
        << ": its area stays water at sea level.\n";
    xer.flush();
  }
  return 0;
}

// The tile's grid into the region arrays. The grid is kept row by row, the
// region's arrays column by column: each row is read in turn, and written a
// column's length apart.
static void place_grid(const ENV_read_ctx& t, const ENV_tile& tile)
{
  const ENV_vertex* v = tile.grid.data();
  for (int j = t.j_from; j <= t.j_to; ++j) {
    char* body = &ter_body_id[t.i_from][j];
    float(*st)[4][2] = &planest[t.i_from][j];
    uint16_t* use = &landuse[t.i_from][j];
    float(*xyz)[3] = &planexyz[t.i_from][j];
    for (int i = t.i_from; i <= t.i_to;
         ++i, ++v, body += REGN_JDIM, st += REGN_JDIM, use += REGN_JDIM, xyz += REGN_JDIM) {
      *body = static_cast<char>(v->ter_body_id & 255);
      std::memcpy(*st, v->st, sizeof v->st);
      *use = v->landuse;
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, v->lat, v->lon, v->ele);
      (*xyz)[0] = static_cast<float>(x);
      (*xyz)[1] = static_cast<float>(y);
      (*xyz)[2] = static_cast<float>(z);
    }
  }
}

// A point beyond the diagonal of its neighbours is pushed back in 10 m steps.
// A point moves only when its own turn comes, and the west and south
// neighbours it is tested against have had theirs, the east and north ones
// not yet: taken column by column (each column's points lie together in
// memory) or row by row, every point ends in the same place. Along a column
// the point just done is the next one's south neighbour, and the north one
// the next point itself.
static void untangle(const ENV_read_ctx& t)
{
  const int j_lo = t.j_from + 1, j_hi = t.j_to - 2;
  if (j_lo > j_hi) return;
  for (int i = t.i_from + 1; i <= t.i_to - 2; ++i) {
    float(*P)[3] = &planexyz[i][j_lo];
    const float(*N)[3] = &planexyz[i][j_lo + 1];
    const float(*W)[3] = &planexyz[i - 1][j_lo];
    const float(*E)[3] = &planexyz[i + 1][j_lo];
    float s0 = planexyz[i][j_lo - 1][0], s2 = planexyz[i][j_lo - 1][2];
    float p0 = (*P)[0], p2 = (*P)[2];
    for (int j = j_lo; j <= j_hi; ++j, ++P, ++N, ++W, ++E) {
      const float n0 = (*N)[0], n2 = (*N)[2], w0 = (*W)[0], w2 = (*W)[2], e0 = (*E)[0], e2 = (*E)[2];
      bool moved = false;
      // The two comparisons first: in an even grid they rule most points out.
      while (p0 < s0 && p2 > w2 && inside_cw_reg(w0, w2, s0, s2, p0, p2, 10.0f)) {
        p0 += 10.0f;
        p2 -= 10.0f;
        moved = true;
      }
      while (p0 > n0 && p2 < e2 && inside_cw_reg(e0, e2, n0, n2, p0, p2, 10.0f)) {
        p0 -= 10.0f;
        p2 += 10.0f;
        moved = true;
      }
      if (moved) (*P)[0] = p0, (*P)[2] = p2;
      s0 = p0, s2 = p2;
      p0 = n0, p2 = n2;
    }
  }
}

// Earth's land class 1 in its built-up variants 80..83. A variant is chosen
// from which neighbours are below 80, and 80..83 all are not, so the points
// may be taken in any order: column by column, as they lie in memory.
static void landuse_variants(const ENV_read_ctx& t)
{
  if (env.planet != 0) return;
  const int rows = t.j_to - t.j_from + 1;
  for (int i = t.i_from; i <= t.i_to; ++i)
    for (uint16_t *u = &landuse[i][t.j_from], *end = u + rows; u != end; ++u)
      if (*u == 1) *u = 80;
  const int imax = std::min(regn_imax[0], REGN_IDIM - 1), jmax = std::min(regn_jmax[0], REGN_JDIM - 1);
  for (int i = t.i_from; i <= t.i_to; ++i) {
    uint16_t* const col = landuse[i];
    // The neighbours' columns, two to the west, this one and two to the
    // east, held to the region; their rows likewise.
    const uint16_t* const near_cols[3] = {landuse[std::clamp(i - 2, 0, imax)], landuse[std::clamp(i, 0, imax)],
                                          landuse[std::clamp(i + 2, 0, imax)]};
    uint16_t* u = &col[t.j_from];
    for (int j = t.j_from; j <= t.j_to; ++j, ++u) {
      if (*u != 80) continue;
      const int near_rows[3] = {std::clamp(j - 2, 0, jmax), std::clamp(j, 0, jmax), std::clamp(j + 2, 0, jmax)};
      bool all = true;
      for (const uint16_t* c : near_cols)
        for (int r : near_rows)
          if (c[r] < 80) all = false;
      if (all) *u = 81;
      if (i % 10 < 4 && j % 10 < 4) *u = 82;
      if (i % 8 < 2 && j % 8 < 2) *u = 83;
    }
  }
}

// A difference moved out of (-1, 1), so it can divide.
static float away_from_zero(float v) { return fallout(v, -1.0f, 1.0f); }

// lon brought within 180 degrees of ref; one that is not a number stays so,
// and no range test takes it in.
static float near_lon(float lon, float ref)
{
  if (!std::isfinite(lon)) return NAN;
  return fltwrap(lon, ref - 180.0f, ref + 180.0f);
}

// Levels the terrain under the runways of the region's airports that lie in
// this tile, and marks the cells of land airports and heliports.
static void level_runways(const ENV_read_ctx& t)
{
  const int p = env.planet == 1;
  const float lat_lo = t.lat_file - (t.lat_os > 0 ? 0.05f : 0.0f), lat_hi = t.lat_file + 1.0f;
  const float lon_lo = t.lon_file - (t.lon_os > 0 ? 0.05f : 0.0f), lon_hi = t.lon_file + 1.0f;
  for (apt_lcl = 0; apt_lcl <= apt_lcl_max && apt_lcl < LCL_APT_MAX; ++apt_lcl) {
    apt_wrl = apt_lcl_to_wrl[apt_lcl];
    if (apt_wrl < 0 || apt_wrl >= static_cast<int>(vec_apt.size())) continue;
    vec_apt_struct& apt = vec_apt[apt_wrl];
    int apt_i = 0, apt_j = 0;
    for (rwy_wrl = 0; rwy_wrl < static_cast<int>(apt.rwy.size()); ++rwy_wrl) {
      const vec_rwy_struct& r = apt.rwy[rwy_wrl];
      const float rlon = near_lon(r.lon, lon_lo);
      if (!(r.lat > lat_lo && r.lat < lat_hi && rlon > lon_lo && rlon < lon_hi)) continue;
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, apt.h);
      const float y_gnd = ENV_ground_y(static_cast<float>(x), static_cast<float>(z), &apt_i, &apt_j);
      if ((apt.apt_type == 17 || apt.apt_type == 20) && y > y_gnd + 25.0f) {
        apt.apt_type = 20;
        MPSP_manage_obs_lis(static_cast<float>(x), static_cast<float>(z), 0.0f, static_cast<float>(y - y_gnd),
                            "HELIPAD SO GIVE EXACT HEIGHT!", 105, 1);
        continue;
      }
      // The ends of the pavement, blast pads included: the middles of the
      // near and the far pair of its corners.
      float c_lat[4], c_lon[4], c_ele[4];
      SCN_AIRPORTS_corners(apt_wrl, rwy_wrl, c_lat, c_lon, c_ele, 0);
      double x1, y1, z1, x2, y2, z2;
      xdob_xyz_with_latlonel(&x1, &y1, &z1, 0.5 * (c_lat[0] + c_lat[1]), 0.5 * (c_lon[0] + c_lon[1]), apt.h);
      xdob_xyz_with_latlonel(&x2, &y2, &z2, 0.5 * (c_lat[2] + c_lat[3]), 0.5 * (c_lon[2] + c_lon[3]), apt.h);
      const float dx = away_from_zero(static_cast<float>(x2 - x1));
      const float dz = away_from_zero(static_cast<float>(z2 - z1));
      const int dij = std::max(1, static_cast<int>(r.len / 400.0f));
      int lo_i = std::max(apt_i - dij, t.i_from), hi_i = std::min(apt_i + dij, t.i_from + file_imax[p] - 1);
      int lo_j = std::max(apt_j - dij, t.j_from), hi_j = std::min(apt_j + dij, t.j_from + file_jmax[p] - 1);
      if (lo_i > 0) --lo_i;
      if (lo_j > 0) --lo_j;
      const float w = r.width * 0.5f;
      for (int i = lo_i; i <= hi_i; ++i) {
        for (int j = lo_j; j <= hi_j; ++j) {
          const float s_lft = ((std::min(planexyz[i][j][0], planexyz[i][j + 1][0]) - w) - x1) / dx;
          const float s_rgt = ((std::max(planexyz[i + 1][j][0], planexyz[i + 1][j + 1][0]) + w) - x1) / dx;
          const float sx1 = std::min(s_lft, s_rgt), sx2 = std::max(s_lft, s_rgt);
          if (!(sx1 < 1.0f && sx2 > 0.0f)) continue;
          const float s_top = ((std::min(planexyz[i][j + 1][2], planexyz[i + 1][j + 1][2]) - w) - z1) / dz;
          const float s_bot = ((std::max(planexyz[i][j][2], planexyz[i + 1][j][2]) + w) - z1) / dz;
          const float sz1 = std::min(s_top, s_bot), sz2 = std::max(s_top, s_bot);
          if (!(sz1 < 1.0f && sz2 > 0.0f)) continue;
          if (!(std::max(sx1, sz1) < std::min(sx2, sz2))) continue;
          for (int ci = i; ci <= i + 1; ++ci) {
            for (int cj = j; cj <= j + 1; ++cj) {
              float* P = planexyz[ci][cj];
              double lat, lon, ele;
              xdob_latlonel_with_xyz(&lat, &lon, &ele, P[0], P[1], P[2]);
              if (!(is_apt[i][j] && ele < apt.h)) ele = apt.h;
              double nx, ny, nz;
              xdob_xyz_with_latlonel(&nx, &ny, &nz, lat, lon, ele);
              P[0] = static_cast<float>(nx), P[1] = static_cast<float>(ny), P[2] = static_cast<float>(nz);
            }
          }
          if (apt.apt_type == 1 || apt.apt_type == 17) {
            is_apt[i][j] = 1;
            for (int ci = i; ci <= i + 1; ++ci)
              for (int cj = j; cj <= j + 1; ++cj)
                if (landuse[ci][cj] >= 80 && landuse[ci][cj] <= 83) landuse[ci][cj] = 84;
          }
        }
      }
    }
  }
}

void read_a_quadrant(int lat_file, int lat_os, int lon_file, int lon_os, int force_read)
{
  const int p = env.planet == 1;
  const int lo_lon = static_cast<int>(env.lon_wes), hi_lon = static_cast<int>(lon_secs[p] + env.lon_wes - 1.0f);
  const int lo_lat = static_cast<int>(env.lat_sou), hi_lat = static_cast<int>(lat_secs[p] + env.lat_sou - 1.0f);
  if (lon_file < lo_lon || lon_file > hi_lon || lat_file < lo_lat || lat_file > hi_lat || lat_os < 0 ||
      lon_os < 0 || lat_os >= lat_secs[p] || lon_os >= lon_secs[p]) {
    __MACIBM_alert(0, "Trying to read a lat/lon file that is out of range of the lat_sou/lon_wes region!", "", "", "",
                   ALERT_FATAL, "IO_ENV", __LINE__);
    return;
  }
  lat_file = std::clamp(lat_file, -90, 90);
  lon_file = intwrap(lon_file, -179, 180);

  stl.custom_scene_path.clear();
  if (!ren.ground_is_vis && !force_read) return;

  ENV_read_ctx t;
  t.lat_file = lat_file, t.lon_file = lon_file, t.lat_os = lat_os, t.lon_os = lon_os;
  t.i_from = lon_os * file_imax[p], t.i_to = t.i_from + file_imax[p];
  t.j_from = lat_os * file_jmax[p], t.j_to = t.j_from + file_jmax[p];
  // The editor's one-tile grid cannot hold a region.
  if (t.i_to >= REGN_IDIM || t.j_to >= REGN_JDIM) return;

  XMappedFile file(nullptr, &t.add);
  if (!open_tile(&file, &t)) return;

  // A tile that stops before its last line list ends is cut short: nothing of
  // it is taken, so its area stays water at sea level.
  // One tile record for every read of this thread, so that a region load
  // decodes each tile's grid into the room the last one left.
  static thread_local ENV_tile tile;
  tile.planet = p;
  tile.lat_sou = lat_file;
  tile.lon_wes = lon_file;
  ENV_parse_report report;
  if (!ENV_tile_parse(t.add, static_cast<size_t>(std::max(t.c_max, 0)), &tile, &report)) {
    stl.custom_scene_path.clear();
    xer << "Scenery tile cut short, not read: " << t.path << "\n";
    xer.flush();
    return;
  }
  t.bad_records += report.bad_vertices + report.bad_names + report.points_outside + report.other_types;

  place_grid(t, tile);
  untangle(t);
  landuse_variants(t);
  level_runways(t);
  ENV_read_objects(&t, tile);
  ENV_read_lines(&t, tile);
  ENV_read_textures(&t, tile);

  if (t.bad_records > 0) {
    xer << "Scenery tile " << t.path << ": " << t.bad_records << " bad record(s) skipped\n";
    xer.flush();
  }
}
