// Texture coordinates: every part owns a fixed box of pixels on one of the
// aircraft's two paint bitmaps, and the mapping into its box depends only on
// the part's own shape. Also the paths of the bitmaps beside the aircraft file.
#include <algorithm>
#include <cstring>

#include "HL_DRPLANE_crat.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_local.h"
#include "HL_TYPES.h"

namespace {

constexpr float TEX_DX = 1024.0f;  // both bitmaps are this wide
constexpr float TEX_DY_FIRST = 1024.0f;
constexpr float TEX_DY_SECOND = 256.0f;
constexpr int PART_FIN_1 = 18;
constexpr int PART_FIN_2 = 19;
constexpr int PART_MAIN_BODY = 44;
constexpr int PART_NACELLE_FIRST = 53;
constexpr int PART_NACELLE_LAST = 60;
constexpr int PART_SMALL_BODY_FIRST = 61;
constexpr int PART_BODY_LAST = 66;

// Jets (types 4 and 5) map their nacelles along the run of the top line.
bool is_jet(int engn_type) { return engn_type == 4 || engn_type == 5; }

struct box {
  float s1, s2, t1, t2;
};

// Pixel box of each part: s chordwise (lengthwise for bodies), t spanwise
// (girth for bodies). Twins, pylon rows and the nacelles share their pixels.
box paint_box(int en)
{
  if (en <= 7) return {16, 0, 261, 389};
  if (en <= 9) return {774, 1024, 0, 393};
  if (en <= 11) return {522, 772, 0, 259};
  if (en <= 13) return {522, 646, 261, 393};
  if (en <= 15) return {648, 772, 261, 393};
  if (en <= 17) return {774, 1024, 522, 772};
  if (en == 18) return {18, 268, 0, 259};
  if (en == 19) return {18, 268, 261, 520};
  if (en <= 27) {
    const float k = static_cast<float>(en - 20);
    return {en == 20 ? 0.0f : 127.0f + 128.0f * (k - 1.0f), 128.0f + 128.0f * k, 129, 256};
  }
  if (en <= 35) return {774, 1024, 458, 520};
  if (en <= 43) return {774, 1024, 395, 456};
  if (en == 44) return {0, 772, 774, 1024};
  if (en <= 46) return {522, 772, 395, 520};
  if (en <= 52) {
    const float k = static_cast<float>(en - 47);
    return {255.0f + 128.0f * k, 384.0f + 128.0f * k, 0, 127};
  }
  if (en <= 60) return {774, 1024, 900, 1024};
  if (en <= 65) return {392, 520, 16, 0};
  return {0, 0, 0, 0};
}

}  // namespace

void geo_paint_rect(int en, int* i1, int* j1, int* i2, int* j2)
{
  const box b = paint_box(en);
  *i1 = static_cast<int>(b.s1), *i2 = static_cast<int>(b.s2);
  *j1 = static_cast<int>(b.t1), *j2 = static_cast<int>(b.t2);
}

namespace {

// Misc wings and bodies 47-52 sit on the second, shorter bitmap.
float bitmap_height(int en)
{
  return (en >= 20 && en <= 27) || (en >= 47 && en <= 52) ? TEX_DY_SECOND : TEX_DY_FIRST;
}

void wing_tex(int p, int en)
{
  veh_struct& v = veh[p];
  const box b = paint_box(en);
  const float dy = bitmap_height(en);
  const int els = std::clamp(v.els[en], 0, ACF_ELEMS);
  const int sdim = f_body_s_DIM(p, en, 0), rdim = f_body_r_DIM(en, 0);
  const float z_root = geo_base_loc(p, en, 0.0f, 'Z');
  const float z_tip = geo_base_loc(p, en, static_cast<float>(els), 'Z');
  const float z_lo = std::min(z_tip - 0.25f * v.Ctip[en], z_root - 0.25f * v.Croot[en]);
  const float z_hi = std::max(z_tip + 0.75f * v.Ctip[en], z_root + 0.75f * v.Croot[en]);
  for (int s = 0; s < sdim; s++) {
    const float span = static_cast<float>((s + 1) / 2 * 2) / static_cast<float>(sdim) * v.semilen_SEG[en];
    const float t = geo_interp(0.0f, b.t1 / dy, v.semilen_SEG[en], b.t2 / dy, span);
    for (int r = 0; r < rdim; r++) {
      float sc = geo_interp(z_lo, b.s1 / TEX_DX, z_hi, b.s2 / TEX_DX, v.a_xyz[en][s][r][2]);
      // The far side of a fin uses the box beside the near side's.
      if ((en == PART_FIN_1 || en == PART_FIN_2) && r >= 7) sc += 252.0f / TEX_DX;
      v.st[en][s][r][0] = sc;
      v.st[en][s][r][1] = t;
    }
  }
}

// One body-like shape being mapped: its points, counts and where it goes.
struct shape {
  const float (*X)[ACF_BODY_POINTS];
  const float (*Y)[ACF_BODY_POINTS];
  const float (*Z)[ACF_BODY_POINTS];
  int sdim, rdim;
  bool run_length;  // lengthwise along point 0's run rather than by Z
};

// Signed length along the outline from the centre line to point R of the
// first half, positive above the centre and negative below.
float girth_of(const shape& b, int s, int R, float y_ctr)
{
  const int rsem = b.rdim / 2;
  const float* X = b.X[s];
  const float* Y = b.Y[s];
  float g = 0.0f;
  const bool above = Y[R] > y_ctr;
  const int from = above ? R : 0, to = above ? rsem - 1 : R;
  for (int r = from; r < to; r++) {
    const float L = pythag(Y[r + 1] - Y[r], X[r + 1] - X[r]);
    const bool crosses = Y[r] != Y[r + 1] && Y[r] >= y_ctr && y_ctr >= Y[r + 1];
    if (above) {
      if (Y[r] > y_ctr && Y[r + 1] > y_ctr) g += L;
      else if (crosses) g += (Y[r] - y_ctr) * L / (Y[r] - Y[r + 1]);
    } else {
      if (Y[r] < y_ctr && Y[r + 1] < y_ctr) g -= L;
      else if (crosses) g -= (y_ctr - Y[r + 1]) * L / (Y[r] - Y[r + 1]);
    }
  }
  // A section wholly above or below the centre line is reached by a drop.
  if (Y[rsem] >= y_ctr) g += Y[rsem] - y_ctr;
  if (Y[0] <= y_ctr) g += Y[0] - y_ctr;
  return g;
}

// Lengthwise and girth values, each 0 to 1, into st_vert (component 0 the
// length, 1 the girth). An empty range maps to 0 rather than dividing by it.
void body_unit_tex(const shape& b, float st_vert[ACF_BODY_SECTS][ACF_BODY_POINTS][2])
{
  const int rsem = b.rdim / 2;
  // The centre sums at most 12 sections but divides by all of them: a long
  // body's centre sits low, and the paint of every stored aircraft is laid
  // out to that centre.
  float sum = 0.0f;
  for (int s = 0; s < std::min(b.sdim, 12); s++) {
    for (int r = 0; r < b.rdim; r++) sum += b.Y[s][r];
  }
  const float y_ctr = sum / static_cast<float>(b.rdim * b.sdim);

  float lo_y = 999.0f, hi_y = -999.0f, lo_z = 999.0f, hi_z = -999.0f;
  for (int s = 0; s < b.sdim; s++) {
    for (int r = 0; r < rsem; r++) {
      const float g = girth_of(b, s, r, y_ctr);
      st_vert[s][r][1] = g;
      lo_y = std::min(lo_y, g);
      hi_y = std::max(hi_y, g);
      lo_z = std::min(lo_z, b.Z[s][r]);
      hi_z = std::max(hi_z, b.Z[s][r]);
    }
  }
  const float dg = hi_y - lo_y, dz = hi_z - lo_z;
  float run_tot = 0.0f;
  for (int s = 1; s < b.sdim; s++) run_tot += pythag(b.Z[s][0] - b.Z[s - 1][0], b.Y[s][0] - b.Y[s - 1][0]);
  float run_now = 0.0f;
  for (int s = 0; s < b.sdim; s++) {
    if (s > 0) run_now += pythag(b.Z[s][0] - b.Z[s - 1][0], b.Y[s][0] - b.Y[s - 1][0]);
    for (int r = 0; r < rsem; r++) st_vert[s][r][1] = dg != 0.0f ? (st_vert[s][r][1] - lo_y) / dg : 0.0f;
    for (int r = rsem; r < b.rdim; r++) st_vert[s][r][1] = st_vert[s][b.rdim - 1 - r][1];
    for (int r = 0; r < b.rdim; r++) {
      if (b.run_length) st_vert[s][r][0] = run_tot != 0.0f ? run_now / run_tot : 0.0f;
      else st_vert[s][r][0] = dz != 0.0f ? (b.Z[s][r] - lo_z) / dz : 0.0f;
    }
  }
}

void body_tex(int p, int en)
{
  veh_struct& v = veh[p];
  const bool nacelle = en >= PART_NACELLE_FIRST && en <= PART_NACELLE_LAST;
  const shape b{v.body_X[en], v.body_Y[en], v.body_Z[en], f_body_s_DIM(p, en, 0), f_body_r_DIM(en, 0),
                nacelle && is_jet(v.engn_type[en - PART_NACELLE_FIRST])};
  float st_vert[ACF_BODY_SECTS][ACF_BODY_POINTS][2];
  body_unit_tex(b, st_vert);
  const box bx = paint_box(en);
  const float dy = bitmap_height(en);
  // Small bodies lie on the bitmap with their length along its height.
  const int tex_s = en >= PART_SMALL_BODY_FIRST ? 1 : 0, tex_t = 1 - tex_s;
  const int rsem = b.rdim / 2;
  const float second_half = en == PART_MAIN_BODY ? 252.0f : (nacelle ? 126.0f : 0.0f);
  for (int s = 0; s < b.sdim; s++) {
    for (int r = 0; r < b.rdim; r++) {
      const float c = st_vert[s][r][0], g = st_vert[s][r][1];
      float t = bx.t1 / dy + g * (bx.t2 - bx.t1) / dy;
      if (r >= rsem) t -= second_half / dy;
      v.st[en][s][r][tex_s] = bx.s1 / TEX_DX + c * (bx.s2 - bx.s1) / TEX_DX;
      v.st[en][s][r][tex_t] = t;
    }
  }
}

}  // namespace

void geo_part_tex(int p)
{
  for (int en = 0; en <= PART_BODY_LAST; en++) {
    if (!geo_part_here(p, en)) continue;
    if (en <= DEF_PART_LIFT_LAST) wing_tex(p, en);
    else body_tex(p, en);
  }
}

void geo_store_tex(int p)
{
  veh_struct& v = veh[p];
  for (int w = 0; w < ACF_WPN_STATIONS; w++) {
    if (!geo_store_here(p, w)) continue;
    const shape b{v.body_X[w], v.body_Y[w], v.body_Z[w], ACF_WPN_SECTS, ACF_BODY_POINTS, true};
    float st_vert[ACF_BODY_SECTS][ACF_BODY_POINTS][2];
    body_unit_tex(b, st_vert);
    // One side of a store fills the upper part of its bitmap, the other the lower.
    for (int s = 0; s < ACF_WPN_SECTS; s++) {
      for (int r = 0; r < ACF_BODY_POINTS; r++) {
        float t = st_vert[s][r][1] * 0.484375f + 0.515625f;
        if (r >= ACF_BODY_POINTS / 2) t -= 0.515625f;
        v.wpn_st[w][s][r][0] = st_vert[s][r][0] * 0.5078125f;
        v.wpn_st[w][s][r][1] = t;
      }
    }
  }
}

geo_paint_paths geo_paths_for(const std::string& acf_path)
{
  const std::string base = acf_path.size() > 4 ? acf_path.substr(0, acf_path.size() - 4) : acf_path;
  geo_paint_paths q;
  q.paint1_path = base + "_paint.bmp";
  q.paint1_pathLIT = base + "_paint_LIT.bmp";
  q.paint2_path = base + "_paint2.bmp";
  q.paint2_pathLIT = base + "_paint2_LIT.bmp";
  q.panel_test_nearest_path = base + "_test_nearest.bmp";
  q.panel_test_nearest_path_LIT = base + "_test_nearest_LIT.bmp";
  q.panel_test_linear_path = base + "_test_linear.bmp";
  q.panel_test_linear_path_LIT = base + "_test_linear_LIT.bmp";
  q.panel_blend_linear_path = base + "_blend_linear.bmp";
  q.panel_compass_rose_path = base + "_compass_rose.bmp";
  q.panel_HSI_rose_path = base + "_HSI_rose.bmp";
  q.prop_path = base + "_prop.bmp";
  return q;
}

geo_paint_paths geo_paths(int p)
{
  const veh_struct& v = veh[p];
  return geo_paths_for(std::string(v.path, strnlen(v.path, sizeof(v.path))));
}
