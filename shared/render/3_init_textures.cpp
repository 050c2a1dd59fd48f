// Stage 2, the world textures, and stage 4, the land-use textures of the
// loaded region with their border masks and overlays.
#include "3_init_textures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "3_init.h"
#include "3_init_border.h"
#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW_services.h"
#include "IO_UTILS.h"
#include "SCN_AUTOGEN.h"

namespace {

constexpr int UNSET = -99;

// Stage 2: planet and texture resolution of its last load, and the texture
// resolution seen at its previous call (taken at the first call).
int last_planet = UNSET, last_tex_res = UNSET, seen_tex_res = UNSET;
bool seen_any = false;

// Stage 4: texture resolution of its last pass and each land-use slot's picture.
int land_tex_res = UNSET;
std::string tex_path_INRAM[REN_LAND_TEXES];

// Mask m (1..4) of a land-use texture: its quarters (i_os, j_os) in slot order.
struct quarter {
  int i_os, j_os;
};
constexpr quarter MASK_QUARTERS[4][4] = {
    {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
    {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
    {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
    {{0, 0}, {1, 0}, {0, 0}, {0, 0}},  // the upper half of the fourth is unused
};
constexpr int MASK_QUARTER_COUNT[4] = {4, 4, 4, 2};

void load_land_texture(int t, const std::string& tex, const std::string border[4])
{
  if (!INIT_calls.texbmp(BMP_LOAD_TEXTURE, t, BMP_FILTER_RGB_MIP, tex)) {
    __MACIBM_alert(0, "Could not open land-use texture!", bmp_path + tex, "Check to see that it exists!", "",
                   ALERT_FATAL, "3_init", __LINE__);
    return;
  }
  ren.tex_tiles[t] = ren.tex_dy_tot[t] > 0.0f ? ren.tex_dx_tot[t] / ren.tex_dy_tot[t] : 1.0f;
  for (int m = 0; m < 4; ++m) {
    const int first = BORDER_ALPHA_SLOT0 + BORDER_PATTERNS * t + 4 * m;
    const bool loaded = INIT_calls.texbmp(BMP_LOAD_KEEP, first, BMP_FILTER_GREY, border[m]) != 0;
    const int full_dx = static_cast<int>(ren.tex_dx_tot[first]);
    const int semi_dx = full_dx / 2, semi_dy = static_cast<int>(ren.tex_dy_tot[first]) / 2;
    for (int q = 0; q < MASK_QUARTER_COUNT[m]; ++q) {
      const int slot = first + q;
      if (!loaded || semi_dx < 1 || semi_dy < 1) {
        // Cutting now would cut whatever picture the scratch buffer holds:
        // the overlays of this mask are left out instead.
        BORDER_alpha_ready(slot, false);
        continue;
      }
      border_make_texture(slot, full_dx, semi_dx, semi_dy, MASK_QUARTERS[m][q].i_os, MASK_QUARTERS[m][q].j_os,
                          border[m]);
    }
    if (!loaded) {
      xer << "Could not open border mask " << bmp_path + border[m] << ": its overlays are left out\n";
      xer.flush();
    }
  }
}

}  // namespace

void INIT_forget_loads()
{
  last_planet = last_tex_res = seen_tex_res = land_tex_res = UNSET;
  seen_any = false;
  for (std::string& p : tex_path_INRAM) p.clear();
}

void INIT_world_textures()
{
  if (!seen_any) seen_tex_res = mnw.tex_res, seen_any = true;
  if (mnw.tex_res != seen_tex_res) {
    // A new resolution takes effect on the aircraft, the region and the
    // flight at once: they hold textures of the old one.
    for (int p = 0; p < std::max(1, stg.numacf); ++p) INIT_calls.load_plane(p);
    INIT_calls.load_region(1);
    INIT_calls.init_flt_0(608, 601);
    seen_tex_res = mnw.tex_res;
  }
  if (mnw.tex_res != last_tex_res || env.planet != last_planet) {
    const bool mars = env.planet == 1;
    INIT_calls.texbmp(BMP_LOAD_TEXTURE, TEX_PLANET_WEST, BMP_FILTER_RGB_MIP, mars ? "mars1.bmp" : "earth1.bmp");
    INIT_calls.texbmp(BMP_LOAD_TEXTURE, TEX_PLANET_EAST, BMP_FILTER_RGB_MIP, mars ? "mars2.bmp" : "earth2.bmp");
  }
  if (mnw.tex_res != last_tex_res) INIT_world_texture_files();
  last_planet = env.planet;
  last_tex_res = mnw.tex_res;
}

void INIT_region_normals()
{
  const int p = env.planet == 1 ? 1 : 0;
  const int imax = std::min(regn_imax[p], REGN_IDIM - 1), jmax = std::min(regn_jmax[p], REGN_JDIM - 1);
  for (int i = 0; i <= imax; ++i)
    for (int j = 0; j <= jmax; ++j) {
      // The cell's two edges from the point; the last row and column use the
      // edges back to their neighbours.
      const int i2 = i < imax ? i + 1 : i - 1, j2 = j < jmax ? j + 1 : j - 1;
      const float* o = planexyz[i][j];
      const float a[3] = {planexyz[i2][j][0] - o[0], planexyz[i2][j][1] - o[1], planexyz[i2][j][2] - o[2]};
      const float b[3] = {planexyz[i][j2][0] - o[0], planexyz[i][j2][1] - o[1], planexyz[i][j2][2] - o[2]};
      float n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
      if (n[1] < 0.0f) n[0] = -n[0], n[1] = -n[1], n[2] = -n[2];
      const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      for (int k = 0; k < 3; ++k) planenrml[i][j][k] = len > 0.0f ? n[k] / len : (k == 1 ? 1.0f : 0.0f);
    }
}

void INIT_load_land_textures()
{
  const int p = env.planet == 1 ? 1 : 0;
  const int imax = std::min(regn_imax[p], REGN_IDIM - 1), jmax = std::min(regn_jmax[p], REGN_JDIM - 1);
  bool used[REN_LAND_TEXES] = {};
  for (int i = 0; i <= imax; ++i)
    for (int j = 0; j <= jmax; ++j) {
      const int t = landuse_to_tex(landuse[i][j]);
      if (t >= 0 && t < REN_LAND_TEXES) used[t] = true;
      if (i < imax && j < jmax) PLOT_planetex[i][j] = static_cast<uint16_t>(std::max(0, t));
    }
  const bool new_res = mnw.tex_res != land_tex_res;
  for (int t = 0; t < std::min(ren.num_land_texes, REN_LAND_TEXES); ++t) {
    if (!used[t]) continue;
    std::string tex, border[4];
    border_get_tex_paths(t, &tex, &border[0], &border[1], &border[2], &border[3],
                         static_cast<float>(flt[0].dob_lat), static_cast<float>(flt[0].dob_lon));
    if (tex == tex_path_INRAM[t] && ren.tex_vram[t] != 0 && !new_res) continue;
    tex_path_INRAM[t] = tex;
    if (ren.tex_is_water[t]) {
      ren.tex_tiles[t] = 1.0f;
      continue;
    }
    grab_tex_specs(AG_spec_path(bmp_path, tex), t);
    load_land_texture(t, tex, border);
  }
  land_tex_res = mnw.tex_res;
}

void INIT_land_use_textures()
{
  INIT_region_normals();
  INIT_load_land_textures();
  BORDER_set_cells();
}
