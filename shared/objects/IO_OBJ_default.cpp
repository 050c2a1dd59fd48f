// Objects built from code: towers, buildings, hangars, stacks, cooling towers
// and the antennas of radio aids, as drawing commands like a file's.
#include <cstdlib>

#include "IO_OBJ_store.h"
#include "plat_rand.h"

namespace {

constexpr int TEX_BUILDINGS = 190, TEX_BUILDINGS_LIT = 191, TEX_SURFACES = 193;

float* cmd_dat(int M, int L, int C) { return vec_mod[M].vec_lod[L].vec_act[C].dat; }

void vertex(int M, int L, int* C, int cmd, float x, float y, float z, float s, float t)
{
  build_cmd(M, L, C, cmd);
  float* d = cmd_dat(M, L, *C);
  d[0] = x; d[1] = y; d[2] = z; d[3] = s; d[4] = t;
}

float rand_ratio() { return static_cast<float>(crt_rand() % 32768) / 32767.0f; }

// A band of a round shape: a quad strip over the azimuth, upper (r1, y1) and
// lower (r2, y2) vertex at each step, the texture alternating by step.
void ring(int M, int L, int* C, int step, float r1, float y1, float t1, float r2, float y2, float t2)
{
  build_cmd(M, L, C, cmd_quad_strip);
  for (int a = 0; a <= 360; a += step) {
    const float s = (a / step) % 2 == 0 ? 0.25f : 0.0f;
    build_cmd(M, L, C, cmd_normal);
    vertex(M, L, C, cmd_tex_vrt, r1 * lookup_sin[a], y1, -r1 * lookup_cos[a], s, t1);
    vertex(M, L, C, cmd_tex_vrt, r2 * lookup_sin[a], y2, -r2 * lookup_cos[a], s, t2);
  }
  build_cmd(M, L, C, cmd_poly_end);
}

void bracing(int M, int L, int* C, float y, float c)
{
  build_obs_line(M, L, C, 0, y, -1, 0.9f, y, 0.5f, 0.8f, c, c);
  build_obs_line(M, L, C, 0.9f, y, 0.5f, -0.9f, y, 0.5f, 0.8f, c, c);
  build_obs_line(M, L, C, -0.9f, y, 0.5f, 0, y, -1, 0.8f, c, c);
}

void three_legs(int M, int L, int* C, float h, float r, float g, float b)
{
  build_obs_line(M, L, C, 0, 0, -1, 0, h, -1, r, g, b);
  build_obs_line(M, L, C, -0.9f, 0, 0.5f, -0.9f, h, 0.5f, r, g, b);
  build_obs_line(M, L, C, 0.9f, 0, 0.5f, 0.9f, h, 0.5f, r, g, b);
}

void roof_lights(int M, int L, int* C, float dh)
{
  float r = 1, g = 1, b = 1;
  const float u1 = rand_ratio(), u2 = rand_ratio(), u3 = rand_ratio();
  if (u1 < 0.25f) r = g = b = 9.9f;
  if (u2 < 0.25f) r = g = b = 9.8f;
  if (u3 < 0.25f) g = b = 0.1f;
  const float h = 0.15f * dh;
  build_obs_point(M, L, C, -h, dh + 1, -h, r, g, b);
  build_obs_point(M, L, C, h, dh + 1, -h, r, g, b);
  build_obs_point(M, L, C, -h, dh + 1, h, r, g, b);
  build_obs_point(M, L, C, h, dh + 1, h, r, g, b);
}

}  // namespace

void build_obs_point(int M, int L, int* C, float x, float y, float z, float r, float g, float b)
{
  build_cmd(M, L, C, cmd_light);
  build_cmd(M, L, C, cmd_light_vrt);
  float* d = cmd_dat(M, L, *C);
  d[0] = x; d[1] = y; d[2] = z; d[3] = r; d[4] = g; d[5] = b;
  build_cmd(M, L, C, cmd_light_end);
}

void build_obs_line(int M, int L, int* C, float x1, float y1, float z1, float x2, float y2, float z2, float r,
                    float g, float b)
{
  build_cmd(M, L, C, cmd_line);
  for (int k = 0; k < 2; ++k) {
    build_cmd(M, L, C, cmd_line_vrt);
    float* d = cmd_dat(M, L, *C);
    d[0] = k ? x2 : x1; d[1] = k ? y2 : y1; d[2] = k ? z2 : z1; d[3] = r; d[4] = g; d[5] = b;
  }
  build_cmd(M, L, C, cmd_line_end);
}

void build_obs_cube(int M, int L, int* C, float dx1, float dy1, float dz1, float dx2, float dy2, float dz2,
                    float osx, int type, int seg, int roof)
{
  float s_even = 0, s_odd = 0.25f, t_bot = 0, t_top = 0.5f;
  switch (type) {
  case 1:
    t_bot = seg == 0 ? 0.0f : seg == 1 ? 0.39f : 0.48f;
    t_top = seg == 0 ? 0.39f : seg == 1 ? 0.48f : 0.5f;
    break;
  case 2: s_even = 0.875f; s_odd = 1.0f; break;
  case 90: s_even = 0.5f; s_odd = 0.625f; break;
  case 91: s_even = 0.625f; s_odd = 0.75f; break;
  case 92: s_even = 0.75f; s_odd = 0.875f; break;
  case 93: case 105: s_even = 0.25f; s_odd = 0.5f; break;
  case 94: t_bot = 0.5f; t_top = 1.0f; break;
  default: break;
  }
  static const float sx[5] = {-1, 1, 1, -1, -1}, sz[5] = {1, 1, -1, -1, 1};
  build_cmd(M, L, C, cmd_quad_strip);
  for (int k = 0; k < 5; ++k) {
    const float s = k % 2 == 0 ? s_even : s_odd;
    build_cmd(M, L, C, cmd_normal);
    vertex(M, L, C, cmd_tex_vrt, osx + sx[k] * dx1, dy1, sz[k] * dz1, s, t_bot);
    vertex(M, L, C, cmd_tex_vrt, osx + sx[k] * dx2, dy2, sz[k] * dz2, s, t_top);
  }
  build_cmd(M, L, C, cmd_poly_end);
  if (roof) {
    if (type == 1 || type == 2 || (type >= 90 && type <= 93) || type == 105) {
      t_bot = 0.5f;
      t_top = 1.0f;
      const bool tall = type == 105 || dy2 - dy1 > 150.0f;
      s_even = tall ? 0.0f : 0.5f;
      s_odd = tall ? 0.5f : 1.0f;
    }
    build_cmd(M, L, C, cmd_quad_hard);
    build_cmd(M, L, C, cmd_normal);
    vertex(M, L, C, cmd_tex_vrt, osx - dx2, dy2, dz2, s_even, t_bot);
    vertex(M, L, C, cmd_tex_vrt, osx - dx2, dy2, -dz2, s_even, t_top);
    vertex(M, L, C, cmd_tex_vrt, osx + dx2, dy2, -dz2, s_odd, t_top);
    vertex(M, L, C, cmd_tex_vrt, osx + dx2, dy2, dz2, s_odd, t_bot);
    build_cmd(M, L, C, cmd_poly_end);
  }
  vec_mod[M].mod_type = type == 105 ? 3 : 2;
}

void build_default_object(int object_type, float dh, std::string path, int M, int L, int* C)
{
  vec_mod_struct& m = vec_mod[M];
  const bool buildings = object_type == 1 || object_type == 2 || (object_type >= 90 && object_type <= 93) ||
                         object_type == 105;
  if (buildings) {
    m.tex1 = TEX_BUILDINGS;
    m.tex2 = TEX_BUILDINGS_LIT;
  }
  switch (object_type) {
  case 1:
    vec_mod[M].tex1 = TEX_BUILDINGS;
    build_obs_cube(M, L, C, 3, 0, 3, 3, dh - 2, 3, 0, 1, 0, 0);
    build_obs_cube(M, L, C, 3, dh - 2, 3, 5, dh + 2, 5, 0, 1, 1, 0);
    build_obs_cube(M, L, C, 5, dh + 2, 5, 3, dh + 3.5f, 3, 0, 1, 2, 1);
    break;
  case 2:
    build_obs_cube(M, L, C, 0.3f * dh, 0, 0.3f * dh, 0.3f * dh, dh, 0.3f * dh, 0, 2, 0, 1);
    break;
  case 3: {
    vec_mod[M].tex1 = TEX_SURFACES;
    build_obs_cube(M, L, C, 1.5f, 0, 1.5f, 1.5f, 3, 1.5f, 4, 13, 0, 1);
    three_legs(M, L, C, dh, 0.8f, 0.8f, 0.8f);
    for (int y = 2; static_cast<float>(y) < dh; y += 3)
      bracing(M, L, C, static_cast<float>(y), (y / 10) % 2 == 0 ? 0.8f : 0.1f);
    for (int y = 2; static_cast<float>(y) < dh; y += 10) build_obs_point(M, L, C, 0, static_cast<float>(y), 0, 9.9f, 9.9f, 9.9f);
    build_obs_point(M, L, C, 0, dh, 0, 9.8f, 9.8f, 9.8f);
    vec_mod[M].mod_type = 2;
    break;
  }
  case 5:
    vec_mod[M].tex1 = TEX_SURFACES;
    {
      static const float band[5][4] = {{0.45f, 0, 0.35f, 0.2f}, {0.35f, 0.2f, 0.3f, 0.4f}, {0.3f, 0.4f, 0.27f, 0.6f},
                                       {0.27f, 0.6f, 0.28f, 0.8f}, {0.28f, 0.8f, 0.32f, 1.0f}};
      for (const auto& b : band) ring(M, L, C, 30, b[2] * dh, b[3] * dh, 1.0f, b[0] * dh, b[1] * dh, 0.5f);
      build_cmd(M, L, C, cmd_polygon);
      build_cmd(M, L, C, cmd_normal);
      for (int a = 0; a <= 360; a += 30)
        vertex(M, L, C, cmd_tex_vrt, 0.32f * dh * lookup_sin[a], dh, -0.32f * dh * lookup_cos[a],
               0.125f * lookup_sin[a] + 0.125f, 0.25f * lookup_cos[a] + 0.75f);
      build_cmd(M, L, C, cmd_poly_end);
      build_cmd(M, L, C, cmd_smoke_white);
      float* d = cmd_dat(M, L, *C);
      d[0] = 0; d[1] = dh - 2; d[2] = 0; d[3] = 20;
      for (int a = 0; a <= 360; a += 30)
        build_obs_point(M, L, C, -0.33f * dh * lookup_sin[a], dh + 1, -0.33f * dh * lookup_cos[a], 9.8f, 9.8f, 9.8f);
      vec_mod[M].mod_type = 2;
    }
    break;
  case 6: {
    vec_mod[M].tex1 = TEX_SURFACES;
    ring(M, L, C, 45, 0.025f * dh, dh, 1.0f, 0.05f * dh, 0, 0.5f);
    build_cmd(M, L, C, cmd_smoke_black);
    float* d = cmd_dat(M, L, *C);
    d[0] = 0; d[1] = dh - 2; d[2] = 0; d[3] = 4;
    const float h = 0.025f * dh;
    build_obs_point(M, L, C, -h, dh + 1, -h, 9.9f, 9.9f, 9.9f);
    build_obs_point(M, L, C, h, dh + 1, -h, 9.9f, 9.9f, 9.9f);
    build_obs_point(M, L, C, -h, dh + 1, h, 9.9f, 9.9f, 9.9f);
    build_obs_point(M, L, C, h, dh + 1, h, 9.9f, 9.9f, 9.9f);
    vec_mod[M].mod_type = 2;
    break;
  }
  case 9:
    vec_mod[M].tex1 = TEX_SURFACES;
    build_obs_cube(M, L, C, 0.2f, 0, 0.2f, 0.2f, 15, 0.2f, 0, 9, 0, 1);
    for (int k = 0; k < 18; ++k)
      build_obs_line(M, L, C, 0, 14.8f, 0, 4 * lookup_cos[20 * k], 14.8f, 4 * lookup_sin[20 * k], 0.5f, 0.5f, 0.5f);
    break;
  case 10: {
    vec_mod[M].tex1 = TEX_SURFACES;
    static const float rings[5][4] = {{7, 6, 7, 0}, {9, 6, 7, 6}, {9, 7, 9, 6}, {4, 7, 9, 7}, {0.1f, 16, 4, 7}};
    for (const auto& r : rings) ring(M, L, C, 45, r[0], r[1], 0.5f, r[2], r[3], 0.0f);
    break;  // no box: the kind stays 1
  }
  case 11:
    vec_mod[M].tex1 = TEX_SURFACES;
    for (int i = -3; i <= 3; ++i) {
      const float x = 2.0f * static_cast<float>(i);
      build_obs_cube(M, L, C, 0.4f, 1, 2, 0.4f, 1.5f, 2, x, 11, 0, 1);
      build_obs_line(M, L, C, x, 0, 1.8f, x, 1, 1.8f, 0.8f, 0.8f, 0.8f);
      build_obs_line(M, L, C, x, 0, -1.8f, x, 1, -1.8f, 0.8f, 0.8f, 0.8f);
    }
    break;
  case 12:
    vec_mod[M].tex1 = TEX_SURFACES;
    build_obs_cube(M, L, C, 2, 0, 2, 2, 4, 2, 4, 12, 0, 1);
    three_legs(M, L, C, 14, 0.8f, 0.1f, 0.1f);
    for (int k = 1; k <= 14; ++k) bracing(M, L, C, static_cast<float>(k), (k / 3) % 2 == 0 ? 0.8f : 0.1f);
    break;
  case 13: {
    vec_mod[M].tex1 = TEX_SURFACES;
    build_obs_cube(M, L, C, 1.5f, 0, 1.5f, 1.5f, 3, 1.5f, 4, 13, 0, 1);
    build_obs_cube(M, L, C, 0.2f, 0, 0.2f, 0.2f, 4.1f, 0.2f, 0, 13, 0, 1);
    build_obs_line(M, L, C, 0, 4, 0, -4, 8, 0, 0.4f, 0.4f, 0.4f);
    build_obs_line(M, L, C, 0, 4, 0, 4, 8, 0, 0.4f, 0.4f, 0.4f);
    static const float bars[8][3] = {{-4, 8, 1}, {-3, 7, 1.2f}, {-2, 6, 1.4f}, {-1, 5, 1.6f},
                                     {1, 5, 1.6f}, {2, 6, 1.4f}, {3, 7, 1.2f}, {4, 8, 1}};
    for (const auto& b : bars) build_obs_line(M, L, C, b[0], b[1], -b[2], b[0], b[1], b[2], 0.4f, 0.4f, 0.4f);
    break;
  }
  case 90: case 91: case 92: case 93: case 105:
    build_obs_cube(M, L, C, 0.15f * dh, 0, 0.15f * dh, 0.15f * dh, dh, 0.15f * dh, 0, object_type, 0, 1);
    roof_lights(M, L, C, dh);
    break;
  case 94:
    vec_mod[M].tex1 = TEX_SURFACES;
    build_obs_cube(M, L, C, 10, 0, 20, 10, 5, 20, 0, 94, 0, 0);
    build_obs_cube(M, L, C, 10, 5, 20, 10.5f, 5.1f, 20, 0, 94, 0, 0);
    build_obs_cube(M, L, C, 10.5f, 5.1f, 20, 1, 6.5f, 20, 0, 94, 0, 1);
    break;
  default:
    throw OBJ_refusal{"no object of type " + std::to_string(object_type) + " (" + path + ")"};
  }
}
