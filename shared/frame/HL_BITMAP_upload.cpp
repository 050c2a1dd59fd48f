// Texture upload: an image in memory into a slot as one mipmap level, with
// the wrap, anisotropy and filters the slot calls for, and the mipmap chain
// built in place below it.
#include <cstdint>
#include <string>

#include "HL_BITMAP.h"
#include "HL_BITMAP_local.h"
#include "HL_BTN.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

constexpr GLenum ZN_GL_TEXTURE_MAX_ANISOTROPY_EXT = 0x84FE;
constexpr int FILL_REACH = 2;  // the edge fill looks 2 pixels each way: a 5 x 5 block

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool is_pow2(int n) { return n > 0 && (n & (n - 1)) == 0; }

int bytes_of(int rgb_type)
{
  switch (rgb_type) {
    case BMP_GL_ALPHA: return 1;
    case BMP_GL_RGB: return 3;
    case BMP_GL_RGBA: return 4;
    default: return 0;
  }
}

// Textures that tile: terrain, runway markings, clouds, overlays, roads,
// trees and objects. Everything else is one picture and must not bleed in
// from its opposite edge.
bool repeats(int index)
{
  return in(index, 0, 48) || in(index, 50, 175) || in(index, 196, 198) || in(index, 203, 206) ||
         in(index, 208, 211) || index == 216 || index == 217 || index == 219 || index == 220 || index == 223 ||
         in(index, 251, 376) || index == 378 || in(index, 380, 385) || in(index, 400, 410) ||
         in(index, 421, 423) || index == 477 || in(index, 500, 999);
}

// The panel background and the shadow and sky pictures (180..190) are drawn
// as they are; their transparent parts show nothing.
bool gets_edge_fill(int index, int bytes) { return bytes == 4 && index != TEX_PANEL && !in(index, 180, 190); }

// The colour and visible-pixel count of one column over the rows the fill
// window covers.
struct fill_sum {
  int r, g, b, n;
};

void add_pixel(fill_sum& s, const uint8_t* px, int sign)
{
  if (px[3] == 0) return;
  s.r += sign * px[0];
  s.g += sign * px[1];
  s.b += sign * px[2];
  s.n += sign;
}

}  // namespace

// Column sums over the 5 rows around the current row, slid down the image,
// and a 5-column window slid along each row: every pixel is visited a fixed
// number of times however much of the image is transparent. The sums only
// ever take visible pixels, whose colour the fill never changes.
void BMP_edge_fill(uint8_t* rgba, int w, int h)
{
  static fill_sum col[BMP_MAX_DIM];
  if (w < 1 || h < 1 || w > BMP_MAX_DIM) return;
  const size_t row = static_cast<size_t>(w) * 4;
  for (int i = 0; i < w; ++i) col[i] = {0, 0, 0, 0};
  for (int j = 0; j <= FILL_REACH && j < h; ++j)
    for (int i = 0; i < w; ++i) add_pixel(col[i], rgba + j * row + i * 4, 1);

  for (int j = 0; j < h; ++j) {
    uint8_t* line = rgba + j * row;
    fill_sum win = {0, 0, 0, 0};
    for (int i = 0; i <= FILL_REACH && i < w; ++i) {
      win.r += col[i].r;
      win.g += col[i].g;
      win.b += col[i].b;
      win.n += col[i].n;
    }
    for (int i = 0; i < w; ++i) {
      uint8_t* px = line + i * 4;
      if (px[3] == 0 && win.n > 0) {
        px[0] = static_cast<uint8_t>(win.r / win.n);
        px[1] = static_cast<uint8_t>(win.g / win.n);
        px[2] = static_cast<uint8_t>(win.b / win.n);
      }
      const int in_col = i + FILL_REACH + 1, out_col = i - FILL_REACH;
      if (in_col < w) {
        win.r += col[in_col].r;
        win.g += col[in_col].g;
        win.b += col[in_col].b;
        win.n += col[in_col].n;
      }
      if (out_col >= 0) {
        win.r -= col[out_col].r;
        win.g -= col[out_col].g;
        win.b -= col[out_col].b;
        win.n -= col[out_col].n;
      }
    }
    const int in_row = j + FILL_REACH + 1, out_row = j - FILL_REACH;
    for (int i = 0; i < w; ++i) {
      if (in_row < h) add_pixel(col[i], rgba + in_row * row + i * 4, 1);
      if (out_row >= 0) add_pixel(col[i], rgba + out_row * row + i * 4, -1);
    }
  }
}

void BMP_halve(uint8_t* array, int w, int h, int bytes)
{
  const int w2 = w / 2 > 1 ? w / 2 : 1;
  const int h2 = h / 2 > 1 ? h / 2 : 1;
  // A side already 1 pixel long takes its one row or column twice. Row j of
  // the new level is written over rows the loop has already read.
  for (int j = 0; j < h2; ++j) {
    const int j0 = 2 * j, j1 = 2 * j + 1 < h ? 2 * j + 1 : h - 1;
    for (int i = 0; i < w2; ++i) {
      const int i0 = 2 * i, i1 = 2 * i + 1 < w ? 2 * i + 1 : w - 1;
      const uint8_t* a = array + (static_cast<size_t>(j0) * w + i0) * bytes;
      const uint8_t* b = array + (static_cast<size_t>(j0) * w + i1) * bytes;
      const uint8_t* c = array + (static_cast<size_t>(j1) * w + i0) * bytes;
      const uint8_t* d = array + (static_cast<size_t>(j1) * w + i1) * bytes;
      uint8_t* out = array + (static_cast<size_t>(j) * w2 + i) * bytes;
      for (int k = 0; k < bytes; ++k) out[k] = static_cast<uint8_t>((a[k] + b[k] + c[k] + d[k]) / 4);
    }
  }
}

int BMP_wrap_mode(int index, int clamp_to_edge_avail)
{
  if (repeats(index)) return GL_REPEAT;
  return clamp_to_edge_avail ? static_cast<int>(ZN_GL_CLAMP_TO_EDGE) : GL_CLAMP;
}

float BMP_anisotropy(int index, float max_iso)
{
  // Roads lie flat and are seen at grazing angles: their thin lines would
  // shimmer without it. Runway pavement (slots 50..176) keeps plain mipmap
  // filtering: it fills much of the screen from a cockpit on the ground, and
  // on a software renderer anisotropic filtering over all of it (on the
  // surface and the skid-mark unit alike) costs seconds a frame.
  if (in(index, 364, 376)) return max_iso > 1.0f ? max_iso : 1.0f;
  return 1.0f;
}

void BMP_filters(int index, int filter_type, float xy_scale, int* min_filter, int* mag_filter)
{
  if (index == TEX_ATLAS || index == 470 || index == 471) {
    // Drawn one texel to a design unit: any blending would blur the glyphs.
    *min_filter = *mag_filter = GL_NEAREST;
  } else if (index == TEX_PANEL) {
    *min_filter = *mag_filter = xy_scale <= 1.01f ? GL_NEAREST : GL_LINEAR;
  } else if (BMP_is_mipmapped(filter_type)) {
    *min_filter = GL_LINEAR_MIPMAP_LINEAR;
    *mag_filter = GL_LINEAR;
  } else {
    *min_filter = *mag_filter = GL_LINEAR;
  }
}

unsigned OGL_tex_loads = 0;

void OGL_load_tex(const std::string& path, int index, int reduction, int filter_type, int rgb_type, uint8_t* array)
{
  // The slot is checked before its sizes are looked up.
  if (!check_index(index, path)) return;
  const int w = bmp_trunc_dim(ren.tex_dx_tot[index]);
  const int h = bmp_trunc_dim(ren.tex_dy_tot[index]);
  if (!is_pow2(w) || !is_pow2(h)) {
    bmp_fatal("OGL_load_tex: Trying to read a texture that is not a power of 2!", path, "", "", __LINE__);
    return;
  }
  const int bytes = bytes_of(rgb_type);
  if (!check_filter_type(filter_type, path) || !check_rgb_type(rgb_type, path) || !check_bytes(bytes, path) ||
      !check_dx(w, path) || !check_dy(h, path))
    return;

  if (gets_edge_fill(index, bytes)) BMP_edge_fill(array, w, h);
  const int level_bytes = w * h * bytes;
  ren.tex_vram[index] = reduction == 0 ? level_bytes : ren.tex_vram[index] + level_bytes;
  ++OGL_tex_loads;

  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, 0);
  // A slot on a texture sheet leaves it: the upload goes to its own texture.
  OGL_sheet_drop(index);
  OGL_bind(index, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, reduction, rgb_type, w, h, 0, rgb_type, GL_UNSIGNED_BYTE, array);
  // The frames read the widget atlas's pixels as uploaded, edge fill and all.
  if (index == TEX_ATLAS && reduction == 0)
    BTN_atlas_scan(w == BTN_ATLAS_DIM && h == BTN_ATLAS_DIM && bytes == 4 ? array : nullptr);

  const int wrap = BMP_wrap_mode(index, tex_clamp_avail);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameterf(GL_TEXTURE_2D, ZN_GL_TEXTURE_MAX_ANISOTROPY_EXT, BMP_anisotropy(index, ren.max_iso));
  int min_filter = GL_LINEAR, mag_filter = GL_LINEAR;
  BMP_filters(index, filter_type, mnw.xy_scale, &min_filter, &mag_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag_filter);
  // The picture as uploaded, for the texture sheets about to be built.
  if (reduction == 0) OGL_sheet_keep(index, w, h, bytes, array);
}

void OGL_mini_me(const std::string& path, int index, int filter_type, int rgb_type, uint8_t* array)
{
  if (!check_index(index, path) || !check_filter_type(filter_type, path) || !check_rgb_type(rgb_type, path))
    return;
  const int w0 = bmp_trunc_dim(ren.tex_dx_tot[index]);
  const int h0 = bmp_trunc_dim(ren.tex_dy_tot[index]);
  if (!check_dx(w0, path) || !check_dy(h0, path)) return;
  const int bytes = bytes_of(rgb_type);

  int w = w0, h = h0, level = 0;
  while (w > 1 || h > 1) {
    ++level;
    BMP_halve(array, w, h, bytes);
    w = w / 2 > 1 ? w / 2 : 1;
    h = h / 2 > 1 ? h / 2 : 1;
    ren.tex_dx_tot[index] = static_cast<float>(w);
    ren.tex_dy_tot[index] = static_cast<float>(h);
    OGL_load_tex(path, index, level, filter_type, rgb_type, array);
  }
  ren.tex_dx_tot[index] = static_cast<float>(w0);
  ren.tex_dy_tot[index] = static_cast<float>(h0);
}
