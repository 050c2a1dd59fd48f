// The binary scanners, small geometry tests and the ground height the tile
// reader shares.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "INITNAV_coords.h"
#include "IO_ENV_read.h"

void rev_byte_order4(unsigned char* b)
{
  std::swap(b[0], b[3]);
  std::swap(b[1], b[2]);
}

// Four bytes at the cursor, in host order; false (cursor at c_max) when they
// do not all lie before c_max.
static bool scan4(const unsigned char* MAP_add, int* c_use, int c_max, unsigned char out[4])
{
  if (*c_use < 0 || *c_use > c_max - 4) {
    *c_use = std::max(*c_use, c_max);
    std::memset(out, 0, 4);
    return false;
  }
  std::memcpy(out, MAP_add + *c_use, 4);
  *c_use += 4;
  if (rev_inf_bin) rev_byte_order4(out);
  return true;
}

int BIN_MAP_int_scan(const unsigned char* MAP_add, int* c_use, int c_max)
{
  unsigned char b[4];
  scan4(MAP_add, c_use, c_max, b);
  int32_t v;
  std::memcpy(&v, b, 4);
  return v;
}

float BIN_MAP_flt_scan(const unsigned char* MAP_add, int* c_use, int c_max)
{
  unsigned char b[4];
  scan4(MAP_add, c_use, c_max, b);
  float v;
  std::memcpy(&v, b, 4);
  return v;
}

char BIN_MAP_chr_scan(const unsigned char* MAP_add, int* c_use, int c_max)
{
  if (*c_use < 0 || *c_use >= c_max) {
    *c_use = std::max(*c_use, c_max);
    return 0;
  }
  return static_cast<char>(MAP_add[(*c_use)++]);
}

char inside_cw_reg(float x1, float z1, float x2, float z2, float x, float z, float tol)
{
  const float dx = x2 - x1;
  const float dz = z2 - z1;
  if (dx > 0.0f) {
    if (dz > dx) return x - tol < x1 + (dx / dz) * (z - z1);
    if (dz < -dx) return x + tol > x1 + (dx / dz) * (z - z1);
    return z + tol > z1 + (dz / dx) * (x - x1);
  }
  if (dx < 0.0f) {
    if (dz > -dx) return x - tol < x1 + (dx / dz) * (z - z1);
    if (dz < dx) return x + tol > x1 + (dx / dz) * (z - z1);
    return z - tol < z1 + (dz / dx) * (x - x1);
  }
  if (dz > 0.0f) return x - tol < x1;
  if (dz < 0.0f) return x + tol > x1;
  return 0;
}

void code_to_lat_lon(int code, float* lat, float* lon, float lat0, float lon0)
{
  if (code < 0) code += 10000;
  *lat = lat0 + static_cast<float>((code / 10000) / 9999.0);
  *lon = lon0 + static_cast<float>((code % 10000) / 9999.0);
}

int flt_box(float a, float b, float lo_a, float lo_b, float hi_a, float hi_b)
{
  return lo_a <= a && a <= hi_a && lo_b <= b && b <= hi_b;
}

float fallout(float v, float lo, float hi)
{
  if (v < lo || v > hi) return v;
  return v < (lo + hi) * 0.5f ? lo : hi;
}

static int reg_imax() { return std::min(regn_imax[env.planet == 1], REGN_IDIM - 2); }
static int reg_jmax() { return std::min(regn_jmax[env.planet == 1], REGN_JDIM - 2); }

char poly_is_wet(int i, int j)
{
  if (i < 0 || j < 0 || i >= REGN_IDIM - 1 || j >= REGN_JDIM - 1) return 0;
  const auto wet = [](uint16_t l) { return l == 14 || l == 15; };
  return wet(landuse[i][j]) || wet(landuse[i][j + 1]) || wet(landuse[i + 1][j + 1]) || wet(landuse[i + 1][j]);
}

// Height of the plane through three grid points at (x, z).
static float plane_y(const float* a, const float* b, const float* c, float x, float z)
{
  const float ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
  const float vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
  const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  if (std::fabs(ny) < 1e-6f) return (a[1] + b[1] + c[1]) / 3.0f;
  return a[1] - (nx * (x - a[0]) + nz * (z - a[2])) / ny;
}

float ENV_ground_y(float x, float z, int* i, int* j)
{
  // The cell from the point's latitude and longitude; the grid need not be
  // regular, so a few steps put it in the cell whose corners surround it.
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x, 0.0, z);
  const double dlon = dobwrap(lon - env.lon_wes, -180.0, 180.0);
  const int p = env.planet == 1;
  int ci = static_cast<int>(std::floor(dlon * file_imax[p]));
  int cj = static_cast<int>(std::floor((lat - env.lat_sou) * file_jmax[p]));
  const int imax = reg_imax(), jmax = reg_jmax();
  ci = std::clamp(ci, 0, imax - 1);
  cj = std::clamp(cj, 0, jmax - 1);
  for (int step = 0; step < 4; ++step) {
    int ni = ci, nj = cj;
    if (x < std::min(planexyz[ci][cj][0], planexyz[ci][cj + 1][0]) && ci > 0) --ni;
    if (x > std::max(planexyz[ci + 1][cj][0], planexyz[ci + 1][cj + 1][0]) && ci < imax - 1) ++ni;
    if (z > std::max(planexyz[ci][cj][2], planexyz[ci + 1][cj][2]) && cj > 0) --nj;
    if (z < std::min(planexyz[ci][cj + 1][2], planexyz[ci + 1][cj + 1][2]) && cj < jmax - 1) ++nj;
    if (ni == ci && nj == cj) break;
    ci = ni;
    cj = nj;
  }
  *i = ci;
  *j = cj;
  const float* sw = planexyz[ci][cj];
  const float* nw = planexyz[ci][cj + 1];
  const float* ne = planexyz[ci + 1][cj + 1];
  const float* se = planexyz[ci + 1][cj];
  // The diagonal runs north-west to south-east: the south-west triangle lies
  // on the side of it that holds the south-west corner.
  const auto side = [&](const float* q) { return (se[0] - nw[0]) * (q[2] - nw[2]) - (se[2] - nw[2]) * (q[0] - nw[0]); };
  const float pt[3] = {x, 0.0f, z};
  const bool sw_side = (side(pt) >= 0.0f) == (side(sw) >= 0.0f);
  return sw_side ? plane_y(sw, nw, se, x, z) : plane_y(nw, ne, se, x, z);
}
