// The map window's chart, drawn every frame while the map window is on top:
// the base layer and the airports here, the navaids, objects, line features,
// airways, fixes, ships and the radar picture in MAP_layers.cpp.
#include "MAP_plot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "1_terrain.h"
#include "2_plot_frame_seams.h"
#include "DO_MAPS.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITNAV_coords.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

constexpr int LAND_WATER_A = 14, LAND_WATER_B = 15;
// The plain chart's water (modes 0 and 1), red, green, blue.
constexpr float SEA_RGB[3] = {0.55f, 0.72f, 0.92f}, SHORE_RGB[3] = {0.25f, 0.45f, 0.75f};

bool point_wet(int i, int j)
{
  // Neighbours of the last cells reach one column or row past the grid: the
  // nearest edge point stands for them.
  const int p = env.planet == 1;
  i = std::clamp(i, 0, std::min(regn_imax[p], REGN_IDIM - 1));
  j = std::clamp(j, 0, std::min(regn_jmax[p], REGN_JDIM - 1));
  return landuse[i][j] == LAND_WATER_A || landuse[i][j] == LAND_WATER_B;
}

bool cell_wet(int i, int j) { return point_wet(i, j) || point_wet(i, j + 1) || point_wet(i + 1, j + 1) || point_wet(i + 1, j); }

// Whether each cell of a block holds water, found once a frame: a wet cell's
// colour asks its eight neighbours.
struct wet_cells {
  int i0 = 0, j0 = 0, ni = 0, nj = 0;
  std::vector<unsigned char> wet;
  void fill(int i_lo, int i_hi, int j_lo, int j_hi)
  {
    i0 = i_lo, j0 = j_lo, ni = i_hi - i_lo + 1, nj = j_hi - j_lo + 1;
    wet.assign(static_cast<size_t>(ni) * static_cast<size_t>(nj), 0);
    for (int i = 0; i < ni; ++i)
      for (int j = 0; j < nj; ++j) wet[static_cast<size_t>(i * nj + j)] = cell_wet(i0 + i, j0 + j);
  }
  bool at(int i, int j) const
  {
    if (i < i0 || j < j0 || i >= i0 + ni || j >= j0 + nj) return cell_wet(i, j);
    return wet[static_cast<size_t>((i - i0) * nj + (j - j0))] != 0;
  }
};
wet_cells wet_now;

// A colour under night vision and the window's alpha, as the frame's
// colour calls give it.
void colour4(float r, float g, float b, float rgba[4])
{
  if (ren.night_vision_on) {
    g = std::clamp(r + g + b, 0.0f, 1.0f);
    r = b = 0;
  }
  rgba[0] = r, rgba[1] = g, rgba[2] = b, rgba[3] = ren.current_alpha;
}

float cell_elevation(int i, int j, int ip1, int jp1, float s, float c)
{
  float X = 0, Y = 0, Z = 0;
  for (const auto& [a, b] : {std::pair{i, j}, std::pair{i, jp1}, std::pair{ip1, j}, std::pair{ip1, jp1}}) {
    X += planexyz[a][b][0] / 4, Y += planexyz[a][b][1] / 4, Z += planexyz[a][b][2] / 4;
  }
  const float R = con.planet_rad;
  const float Yp = (R + Y) * c + Z * s, Zp = Z * c - (R + Y) * s;
  return std::sqrt(X * X + Yp * Yp + Zp * Zp) - R;
}

// The cell's colour in the chart mode, as red, green, blue and alpha.
void cell_colour(int mode, int i, int j, int i1, float s, float c, float elo, float ehi, float rgba[4])
{
  const int ip1 = i + 1, jp1 = j + 1, im1 = std::max(i - 1, i1), jm1 = std::max(j - 1, 0);
  const bool wet = wet_now.at(i, j);
  if (mode == 0 || mode == 1) {
    if (!wet) {
      OGL_palette_rgba(49, 1.0f, rgba);
      return;
    }
    bool all = true;
    for (int a = im1; a <= ip1 && all; ++a)
      for (int b = jm1; b <= jp1 && all; ++b) all = wet_now.at(a, b);
    // Open water in a chart's pale blue and the shore a deeper blue line
    // round it: the palette's greens (44 and 56) read as land, and a sea
    // drawn in them looks like a field.
    if (all) return colour4(SEA_RGB[0], SEA_RGB[1], SEA_RGB[2], rgba);
    return colour4(SHORE_RGB[0], SHORE_RGB[1], SHORE_RGB[2], rgba);
  }
  const float e = cell_elevation(i, j, std::min(ip1, REGN_IDIM - 1), std::min(jp1, REGN_JDIM - 1), s, c);
  if (mode == 2) {
    static const float bands[][4] = {{1000, 212, 226, 175}, {2000, 188, 205, 154}, {3000, 239, 232, 174},
                                     {5000, 241, 222, 136}, {7000, 233, 198, 102}, {1e9f, 223, 175, 72}};
    if (wet) return colour4(170 / 255.f, 205 / 255.f, 220 / 255.f, rgba);
    for (const auto& b : bands)
      if (e < b[0] * con.fttomtrs) return colour4(b[1] / 255, b[2] / 255, b[3] / 255, rgba);
  }
  if (mode == 3) return wet ? colour4(0.1f, 0.1f, 0.1f, rgba) : colour4(0.7f, 0.7f, 0.7f, rgba);
  // Mode 5: the elevation spectrum (night vision as the spectrum colour
  // call applies it), grey over water.
  if (wet) return colour4(0.5f, 0.5f, 0.5f, rgba);
  float rgb[3];
  OGL_spectrum_colour(std::clamp((e - elo) / (ehi - elo), 0.0f, 1.0f), rgb);
  colour4(rgb[0], rgb[1], rgb[2], rgba);
}

// The land's cells of one frame: four corners each, with their normals and
// the cell's colour, sent in two draws (see below).
struct land_arrays {
  std::vector<float> xyz, nrml, rgba;  // room for `room` corners; the first n hold this frame's
  size_t n = 0, room = 0;
  // Empty, with room for the corners of `cells` cells: the corners are then
  // written in place, with no growth check or copy call for each of them.
  void clear(size_t cells)
  {
    n = 0;
    if (room < 4 * cells) {
      room = 4 * cells;
      xyz.resize(3 * room), nrml.resize(3 * room), rgba.resize(4 * room);
    }
  }
  void add(const float* p, const float* normal, const float* colour)
  {
    float* x = &xyz[3 * n];
    float* m = &nrml[3 * n];
    float* c = &rgba[4 * n];
    x[0] = p[0], x[1] = p[1], x[2] = p[2];
    m[0] = normal[0], m[1] = normal[1], m[2] = normal[2];
    c[0] = colour[0], c[1] = colour[1], c[2] = colour[2], c[3] = colour[3];
    ++n;
  }
  void draw() const
  {
    if (n == 0) return;
    glVertexPointer(3, GL_FLOAT, 0, xyz.data());
    glNormalPointer(GL_FLOAT, 0, nrml.data());
    glColorPointer(4, GL_FLOAT, 0, rgba.data());
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(n));
  }
};
// Cells wholly inside the map rectangle, and those reaching past it: the
// renderer clips only the second draw, and a draw with any clipped cell goes
// its slow way for every cell it holds.
land_arrays land_in, land_edge;

}  // namespace

void MAP_xz_to_pix(double x, double z, float* sx, float* sy)
{
  *sx = static_cast<float>((x - mnw.map_os_x) * mnw.map_pix_per_meter + mnw.map_x1_pix);
  *sy = static_cast<float>(mnw.map_y1_pix - (z - mnw.map_os_z) * mnw.map_pix_per_meter);
}

void MAP_latlon_to_pix(double lat, double lon, double ele, float* sx, float* sy)
{
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ele);
  MAP_xz_to_pix(x, z, sx, sy);
}

void plot_path(int c, float x, float y)
{
  const int prev = (c + SNAP_MAX - 1) % SNAP_MAX;
  const bool a = pat.snap[prev].chr_dat[0] != 0, b = pat.snap[c].chr_dat[0] != 0;
  if (a && b) {
    OGL_setcolorINDEX(c % 3 == 0 ? 74 : 73, 1.0f);
    glVertex2f(mnw.win_x + x, mnw.win_y + y);
  }
  if (a != b) {
    glEnd();
    glBegin(GL_LINE_STRIP);
  }
}

bool MAP_cull_outside = true;
int MAP_land_cells_drawn = 0;

void plot_2d_map(int do_borders)
{
  const int mode = std::clamp(stg.mapW_tab, 0, 5);
  const bool textured = mode == 4;
  ren.shadow_build_tex = ren.shadow_final_tex = ren.plot_lan_litemap = ren.plot_sun_reflect = ren.sha_or_lit_or_sun = 0;

  const float ppm =
      mnw.map_zoom * std::min((mnw.map_y2_pix - mnw.map_y1_pix) / (env.hi_z - env.lo_z),
                              (mnw.map_x2_pix - mnw.map_x1_pix) / (env.hi_x - env.lo_x));
  mnw.map_pix_per_meter = ppm;

  // Project the grid, narrowing the cell range to the map rectangle.
  const int p = env.planet == 1;
  const int imax = std::min(regn_imax[p], REGN_IDIM - 1), jmax = std::min(regn_jmax[p], REGN_JDIM - 1);
  const float X1 = mnw.win_x + mnw.map_x1_pix, Y1 = mnw.win_y + mnw.map_y1_pix;
  const float X2 = mnw.win_x + mnw.map_x2_pix, Y2 = mnw.win_y + mnw.map_y2_pix;
  int i1 = 0, j1 = 0, i2 = imax - 1, j2 = jmax - 1;
  float elo = 9999, ehi = -9999;
  // The range is found over the whole grid, but the map-plane copy is
  // written only where it is read: the land's cells take the corners of
  // cells i1..i2, j1..j2; the textured chart's grid draw reads more.
  const auto project = [&](int i, int j) {
    float sx, sy;
    MAP_xz_to_pix(planexyz[i][j][0], planexyz[i][j][2], &sx, &sy);
    plotxyz[i][j][0] = mnw.win_x + sx, plotxyz[i][j][1] = mnw.win_y + sy, plotxyz[i][j][2] = 0;
  };
  for (int i = 0; i <= i2 + 1; ++i)
    for (int j = j1; j <= j2 + 1; ++j) {
      float sx, sy;
      MAP_xz_to_pix(planexyz[i][j][0], planexyz[i][j][2], &sx, &sy);
      sx += mnw.win_x, sy += mnw.win_y;
      if (textured) project(i, j);
      elo = std::min(elo, planexyz[i][j][1]), ehi = std::max(ehi, planexyz[i][j][1]);
      if (sx < X1 && i1 < i - 1) i1 = std::clamp(i - 1, 0, imax);
      if (sy < Y1 && j1 < j - 1) j1 = std::clamp(j - 1, 0, jmax);
      if (sx > X2 && i + 2 < i2) i2 = std::clamp(i + 2, 0, imax);
      if (sy > Y2 && j + 2 < j2) j2 = std::clamp(j + 2, 0, jmax);
    }
  if (!textured)
    for (int i = i1; i <= std::min(i2 + 1, imax); ++i)
      for (int j = j1; j <= std::min(j2 + 1, jmax); ++j) project(i, j);
  elo -= 1, ehi += 1;
  OGL_scissors(mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix - mnw.map_x1_pix, mnw.map_y2_pix - mnw.map_y1_pix);

  const float half[4] = {0.5f, 0.5f, 0.5f, 1}, dir[4] = {-0.55f, 0.55f, -0.55f, 0};
  glLightfv(GL_LIGHT0, GL_AMBIENT, half);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, half);
  glLightfv(GL_LIGHT0, GL_POSITION, dir);

  if (textured) {
    const int saved[4] = {ren.i1_plot, ren.i2_plot, ren.j1_plot, ren.j2_plot};
    ren.i1_plot = i1, ren.i2_plot = i2, ren.j1_plot = j1, ren.j2_plot = j2;
    terrain_grid_2d_3d(&plotxyz[0][0][0], 2, 1, do_borders);
    ren.i1_plot = saved[0], ren.i2_plot = saved[1], ren.j1_plot = saved[2], ren.j2_plot = saved[3];
  } else {
    OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    const float s = std::sin((env.lat_sou + 1.0f) * static_cast<float>(M_PI) / 180.0f);
    const float c = std::cos((env.lat_sou + 1.0f) * static_cast<float>(M_PI) / 180.0f);
    const size_t cells = i1 <= i2 && j1 <= j2 ? static_cast<size_t>(i2 - i1 + 1) * static_cast<size_t>(j2 - j1 + 1) : 0;
    land_in.clear(cells), land_edge.clear(cells);
    if (j1 <= j2 && i1 <= i2) wet_now.fill(i1, i2 + 1, std::max(j1 - 1, 0), j2 + 1);
    // Cells wholly beside the map rectangle give no pixel under the scissor
    // box and are left out; the last cell's colour is found all the same.
    float last_rgba[4];
    bool any = false;
    for (int j = j1; j <= j2; ++j)
      for (int i = i1; i <= i2; ++i) {
        const std::pair<int, int> corners[4] = {{i, j}, {i, j + 1}, {i + 1, j + 1}, {i + 1, j}};
        bool inside = true, left = true, right = true, below = true, above = true;
        for (const auto& [a, b] : corners) {
          const float x = plotxyz[a][b][0], y = plotxyz[a][b][1];
          inside = inside && x >= X1 && x <= X2 && y >= Y1 && y <= Y2;
          left = left && x < X1, right = right && x > X2, below = below && y < Y1, above = above && y > Y2;
        }
        const bool beside = MAP_cull_outside && (left || right || below || above);
        if (beside && !(i == i2 && j == j2)) continue;
        float rgba[4];
        cell_colour(mode, i, j, i1, s, c, elo, ehi, rgba);
        std::copy(rgba, rgba + 4, last_rgba), any = true;
        if (beside) continue;
        land_arrays& to = inside || !MAP_cull_outside ? land_in : land_edge;
        for (const auto& [a, b] : corners) to.add(plotxyz[a][b], planenrml[a][b], rgba);
      }
    MAP_land_cells_drawn = static_cast<int>((land_in.n + land_edge.n) / 4);
    if (any) {
      glEnableClientState(GL_VERTEX_ARRAY);
      glEnableClientState(GL_NORMAL_ARRAY);
      glEnableClientState(GL_COLOR_ARRAY);
      land_in.draw();
      land_edge.draw();
      glDisableClientState(GL_COLOR_ARRAY);
      glDisableClientState(GL_NORMAL_ARRAY);
      glDisableClientState(GL_VERTEX_ARRAY);
      // The current colour is left as the last cell's, as drawing one by
      // one left it.
      glColor4fv(last_rgba);
    }
  }

  // Airport, navaid and object colours of each chart mode.
  static const int apt_colour[6] = {59, 59, 60, 61, 43, 66};
  static const int nav_colour[6] = {66, 66, 59, 61, 55, 66};
  static const int obj_colour[6] = {66, 66, 64, 61, 49, 66};
  const int acol = apt_colour[mode];
  for (int n = 0; n <= std::min(apt_lcl_max, LCL_APT_MAX - 1); ++n) {
    const int w = apt_lcl_to_wrl[n];
    if (w < 0 || static_cast<size_t>(w) >= vec_apt.size() || vec_apt[static_cast<size_t>(w)].rwy.empty()) continue;
    const vec_apt_struct& a = vec_apt[static_cast<size_t>(w)];
    float sx, sy;
    MAP_latlon_to_pix(a.rwy[0].lat, a.rwy[0].lon, a.h, &sx, &sy);
    // Below the runway shapes' zoom an airport is its icon and its name,
    // wrapped three units a letter wide under it: a reach of ten units a
    // letter holds both. The selected airport's centre lines reach 10 nm.
    const float reach = 16.0f + 10.0f * static_cast<float>(a.apt_name.size());
    if (MAP_cull_outside && mnw.map_zoom < 15.0f && w != msc.plt_apt_wrl &&
        (sx < mnw.map_x1_pix - reach || sx > mnw.map_x2_pix + reach || sy < mnw.map_y1_pix - reach ||
         sy > mnw.map_y2_pix + reach))
      continue;
    plot_build_apt(sx, sy, a.atc_twr ? 64 : acol, w, 1, 1);
    if (w == msc.plt_apt_wrl && (mnw.top_win == 19 || mnw.top_win == 23))
      for (const vec_rwy_struct& r : a.rwy) {
        if (r.num_str[0] == 'x') continue;
        float rx, ry;
        MAP_latlon_to_pix(r.lat, r.lon, a.h, &rx, &ry);
        const float d = con.nmtomtrs * 10 * ppm;
        const float sp = std::sin(r.psi_true * static_cast<float>(M_PI) / 180), cp = std::cos(r.psi_true * static_cast<float>(M_PI) / 180);
        OGL_line(acol, 0.5f, rx + d * sp, ry + d * cp, rx - d * sp, ry - d * cp);
      }
  }

  const bool navaids = mode == 0 || mode == 1 || (mode == 2 && mnw.map_zoom > 1.5f);
  const bool lines = mode == 2 || mode == 4;
  const bool objects = mnw.map_zoom > 4.0f && mode != 0 && mode != 1 && mode != 3;
  const map_cells cells{i1, i2, j1, j2};
  if (navaids) MAP_plot_navaids(nav_colour[mode]);
  if (objects) MAP_plot_objects(cells, obj_colour[mode]);
  if (lines) MAP_plot_lines(cells);
  if (mode == 0 || mode == 1) MAP_plot_airways(mode);
  if (navaids && mnw.map_zoom > 5.0f) MAP_plot_fixes(nav_colour[mode]);
  MAP_plot_ships_and_fire();
  if (mode == 3) {
    MAP_plot_radar();
    OGL_scissors(mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix - mnw.map_x1_pix, mnw.map_y2_pix - mnw.map_y1_pix);
  }

  // The flight path, recorded stretches joined in ring order. It lies on the
  // chart like every other mark: no depth test, for the depth buffer holds
  // whatever the frame drew before (its clear runs with depth writes off
  // once the windows have drawn) and would hide the line.
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  glLineWidth(2);
  glBegin(GL_LINE_STRIP);
  for (int c = 0; c < SNAP_MAX; ++c) {
    // Only a point joined to a recorded one before it is placed.
    float x = 0, y = 0;
    if (pat.snap[c].chr_dat[0] != 0 && pat.snap[(c + SNAP_MAX - 1) % SNAP_MAX].chr_dat[0] != 0) {
      double l[3];  // the snapshot record is packed: copy the doubles out
      std::memcpy(l, pat.snap[c].lat_lon_ele, sizeof l);
      MAP_latlon_to_pix(l[0], l[1], l[2], &x, &y);
    }
    plot_path(c, x, y);
  }
  glEnd();
  glLineWidth(1);

  const int shown = std::min(ZNPGetNumberPlanesToHandle(stg.numacf, 0), ACF_SLOTS);
  for (int q = 0; q < shown; ++q) {
    float x, y;
    MAP_xz_to_pix(flt[q].dob_x, flt[q].dob_z, &x, &y);
    plot_icon(x, y, q == 0 ? 70 : q == stg.cus_acf_to_place ? 71 : 52, 99, q);
  }

  // The distance scales along the lower and left edges: their lines in one
  // batch, then their numbers in one; every number stands clear of every
  // line and both are drawn in the same opaque colour.
  const float x1 = mnw.map_x1_pix, y1 = mnw.map_y1_pix, x2 = mnw.map_x2_pix, y2 = mnw.map_y2_pix;
  const int n = std::clamp(static_cast<int>(10 / mnw.map_zoom), 1, 10);
  // The scale's marks run on past the map; those beyond its edge (and the
  // scissor box) are left out.
  const float past = MAP_cull_outside ? 32.0f : 1e30f;
  struct mark {
    float x, y, value;
  };
  static std::vector<float> scale_lines;
  static std::vector<mark> numbers;
  scale_lines.assign({x1 + 5, y1 + 5, x2, y1 + 5, x1 + 5, y1 + 5, x1 + 5, y2});
  numbers.clear();
  for (int d = n; d < 180; d += n) {
    const float x = static_cast<float>(d) * con.nmtomtrs * ppm + x1;
    if (x > x2 + past) break;
    scale_lines.insert(scale_lines.end(), {x, y1 + 5, x, y1 + 10});
    numbers.push_back({x - 6, y1 + 12, static_cast<float>(d)});
  }
  for (int d = n; d < 120; d += n) {
    const float y = static_cast<float>(d) * con.nmtomtrs * ppm + y1;
    if (y > y2 + past) break;
    scale_lines.insert(scale_lines.end(), {x1 + 5, y, x1 + 10, y});
    numbers.push_back({x1 + 12, y - 3, static_cast<float>(d)});
  }
  OGL_lines(66, 1, scale_lines.data(), static_cast<int>(scale_lines.size() / 4));
  {
    OGL_text_batch batch;
    for (const mark& m : numbers) OGL_number(66, m.x, m.y, m.value, 3, 0, 101);
  }
  OGL_scissors_end();
}
