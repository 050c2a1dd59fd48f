// The entry point of image loading, the argument checks, and the reduction of
// an image to the texture-resolution setting and its place in its texture.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_BITMAP_local.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "IO_UTILS.h"
#include "hl_gl.h"
#include "hl_string.h"
#include "plat_window.h"

void (*bmp_progress_hook)(const std::string& line) = nullptr;

namespace {

// Reduced images are read whole into this before they are cut down, and
// composed layers before they are blended.
alignas(16) uint8_t scratch_array_temp_raw[BMP_TEMP_BYTES];

constexpr int ANNOUNCE_EVERY = 8;  // one progress line for every eighth slot

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool is_reduced_type(int type) { return type == BMP_LOAD_TEXTURE || type == BMP_LOAD_KEEP; }

// Slots whose textures are seen from far off or are stretched over large
// areas: one step coarser than the rest.
bool is_coarse_slot(int index) { return index <= 177 || index == 386 || index == 387 || index >= 1000; }

// Pictures that are drawn one texel to a pixel (the widget atlas, panel
// sheets and instrument artwork, the moon) and so are never reduced.
bool is_full_size_slot(int index)
{
  return index == 178 || index == 216 || in(index, 228, 250) || in(index, 468, 476) || in(index, 495, 498) ||
         in(index, TEX_INS_FIRST, 9141);
}

int check_range(int value, int lo, int hi, const char* message, const std::string& path, int line)
{
  if (value >= lo && value <= hi) return 1;
  bmp_fatal(message, path, "", "", line);
  return 0;
}

}  // namespace

// ---------------------------------------------------------------- shared helpers

namespace {
int g_refusing = 0;  // BMP_refuse_damaged objects alive
}  // namespace

BMP_refuse_damaged::BMP_refuse_damaged() { ++g_refusing; }
BMP_refuse_damaged::~BMP_refuse_damaged() { --g_refusing; }

bool bmp_refusing() { return g_refusing > 0; }

void bmp_fatal(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4, int line)
{
  __MACIBM_alert(0, l1, l2, l3, l4, bmp_refusing() ? ALERT_MESSAGE : ALERT_FATAL, "HL_BITMAP", line);
}

uint8_t* BMP_scratch_temp() { return scratch_array_temp_raw; }

long BMP_scratch_capacity()
{
  return static_cast<long>(SCRATCH_BYTES) - static_cast<long>(scratch_array - scratch_array_raw);
}

int bmp_rows_that_fit(int full_width, int bytes)
{
  const long row = static_cast<long>(full_width) * bytes;
  if (row <= 0) return 0;
  const long rows = BMP_scratch_capacity() / row;
  return rows > BMP_MAX_DIM ? BMP_MAX_DIM : static_cast<int>(rows);
}

void bmp_clear_around(int dx, int dy, int full_width, int rows, int bytes)
{
  rows = std::min(rows, bmp_rows_that_fit(full_width, bytes));
  if (rows <= 0) return;
  const size_t row_bytes = static_cast<size_t>(full_width) * bytes;
  const size_t used = static_cast<size_t>(std::clamp(dx, 0, full_width)) * bytes;
  const int covered = std::clamp(dy, 0, rows);
  if (used < row_bytes)
    for (int j = 0; j < covered; ++j) std::memset(scratch_array + j * row_bytes + used, 0, row_bytes - used);
  if (rows > covered) std::memset(scratch_array + covered * row_bytes, 0, (rows - covered) * row_bytes);
}

int bmp_texture_fits(const std::string& path, int index, int bytes)
{
  const int w = bmp_trunc_dim(ren.tex_dx_tot[index]);
  const int h = bmp_trunc_dim(ren.tex_dy_tot[index]);
  if (h <= bmp_rows_that_fit(w, bytes)) return 1;
  bmp_fatal("Texture too large for the image scratch buffer!",
            std::to_string(w) + " by " + std::to_string(h) + " pixels of " + std::to_string(bytes) +
                " bytes; the buffer holds " + std::to_string(BMP_scratch_capacity()) + " bytes.",
            "", path, __LINE__);
  return 0;
}

int bmp_trunc_dim(float v)
{
  if (!(v >= 0.0f) || v > 1.0e6f) return 0;
  return static_cast<int>(v);
}

std::string bmp_file_name(const std::string& path, const char* ext)
{
  std::string name = path;
  if (name.size() > 4) name.replace(name.size() - 4, 4, ext);
  return native_path(name);
}

int bmp_max_texture_size()
{
  if (!PLAT_window()) return BMP_MAX_DIM;
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size > 0 ? size : BMP_MAX_DIM;
}

// ---------------------------------------------------------------- argument checks

int check_dx(int dx, const std::string& path)
{
  return check_range(dx, 1, BMP_MAX_DIM, "Trying to create a texture either less than 1 or greater than 1024!",
                     path, __LINE__);
}

int check_dy(int dy, const std::string& path)
{
  return check_range(dy, 1, BMP_MAX_DIM, "Trying to create a texture either less than 1 or greater than 1024!",
                     path, __LINE__);
}

int check_type(int type, const std::string& path)
{
  return check_range(type, BMP_LOAD_OVERLAY, BMP_LOAD_TEXTURE, "Trying to creata an invalid texture type!", path,
                     __LINE__);
}

int check_index(int index, const std::string& path)
{
  return check_range(index, 0, TEX_SLOT_MAX, "Trying to bind too low or high a texture index!", path, __LINE__);
}

int check_filter_type(int filter_type, const std::string& path)
{
  return check_range(filter_type, BMP_FILTER_ALPHA_MIP, BMP_FILTER_RGB, "Trying to bind an invalid filter type!",
                     path, __LINE__);
}

int check_bytes(int bytes, const std::string& path)
{
  return check_range(bytes, 1, 4, "Trying to bind too low or high a number of bytes!", path, __LINE__);
}

int check_rgb_type(int rgb_type, const std::string& path)
{
  return check_range(rgb_type, BMP_GL_ALPHA, BMP_GL_RGBA, "Trying to bind an invalid RGB type!", path, __LINE__);
}

// ---------------------------------------------------------------- the rules

bmp_format_struct BMP_pixel_format(int type, int filter_type)
{
  if (filter_type == BMP_FILTER_ALPHA_MIP) return {BMP_GL_ALPHA, 1};
  const bool composed = type == BMP_LOAD_CANVAS || type == BMP_LOAD_INSTRUMENT || type == BMP_LOAD_OVERLAY;
  if (composed || in(filter_type, BMP_FILTER_GREY_MIP, BMP_FILTER_MAGENTA)) return {BMP_GL_RGBA, 4};
  return {BMP_GL_RGB, 3};
}

int BMP_is_mipmapped(int filter_type)
{
  return filter_type == BMP_FILTER_RGB_MIP || filter_type == BMP_FILTER_MAGENTA_MIP ||
         filter_type == BMP_FILTER_GREY_MIP || filter_type == BMP_FILTER_ALPHA_MIP;
}

int BMP_pow2_at_least(int n)
{
  int p = 1;
  while (p < n && p < BMP_MAX_DIM) p *= 2;
  return p;
}

float BMP_res_scale(int index, int type, int tex_res)
{
  if (!is_reduced_type(type)) return 1.0f;
  float scale = 1.0f;
  if (tex_res >= 0 && tex_res <= 4) {
    scale = 1.0f / static_cast<float>(1 << (4 - tex_res));
    if (is_coarse_slot(index)) scale *= 0.5f;
  }
  // Clouds are soft anyway and would show their texels when reduced further;
  // the paint of aircraft other than the user's is seen small.
  if (in(index, 203, 206) && scale < 1.0f) scale *= 2.0f;
  if (in(index, 428, 467)) scale *= 0.5f;
  if (is_full_size_slot(index)) scale = 1.0f;
  return scale;
}

float BMP_fit_scale(float scale, int dx, int dy, int max_tex_size)
{
  if (dx < 1 || dy < 1) return scale;
  if (scale < 1.0f / dx) scale = 1.0f / dx;
  if (scale < 1.0f / dy) scale = 1.0f / dy;
  if (scale > 1.0f) scale = 1.0f;
  if (max_tex_size < 1) max_tex_size = 1;
  while (dx * scale > max_tex_size || dy * scale > max_tex_size) scale *= 0.5f;
  return scale;
}

int BMP_is_terrain_slot(int index) { return in(index, 0, 48) || in(index, 7000, 7700); }

int BMP_terrain_shape_ok(int dx, int dy)
{
  if (dx == dy) return 1;
  for (int k = 1; k <= 9; ++k)
    if (dx == (dy << k)) return 1;
  return 0;
}

std::string BMP_full_path(const std::string& hard_path)
{
  // A path, not a text field: as long as the install folder makes it.
  bool full = hard_path.size() >= app_path.size();
  for (size_t i = 0; full && i < app_path.size(); ++i) {
    char a = app_path[i], h = hard_path[i];
    xchr_to_lower(&a);
    xchr_to_lower(&h);
    full = a == h;
  }
  return full ? hard_path : bmp_path + hard_path;
}

std::string BMP_progress_text(int type, int index, const std::string& hard_path)
{
  if (type != BMP_LOAD_TEXTURE || index % ANNOUNCE_EVERY != 0) return std::string();
  std::string name = hard_path;
  if (BMP_full_path(hard_path) == hard_path) name.erase(0, std::min(name.size(), bmp_path.size()));
  return "Loading bitmap " + name + ".";
}

// ---------------------------------------------------------------- reduction and placement

float get_scale(const std::string& path, int index, int type, int* dx, int* dy, int* os_x, int* os_y,
                int* full_width)
{
  if (!check_index(index, path) || !check_type(type, path) || !check_dx(*dx, path) || !check_dy(*dy, path))
    return 0.0f;
  float scale = 1.0f;
  *full_width = BMP_CANVAS_WIDTH;

  if (is_reduced_type(type)) {
    scale = BMP_res_scale(index, type, mnw.tex_res);
    scale = BMP_fit_scale(scale, *dx, *dy, bmp_max_texture_size());
    if (BMP_is_terrain_slot(index) && !BMP_terrain_shape_ok(*dx, *dy)) {
      bmp_fatal("Wrong size terrain texture!",
                "Texture must be power of 2 high, and some integer multipe (including 1) of that wide. 1024 is "
                "the maximum dimension in either direction.",
                path, "", __LINE__);
      return 0.0f;
    }
  }
  if (type == BMP_LOAD_INSTRUMENT) {
    if (!in(index, TEX_INS_FIRST, TEX_INS_LAST)) {
      bmp_fatal("Bad instrument index!", "", "", path, __LINE__);
      return 0.0f;
    }
    const int k = index - TEX_INS_FIRST;
    scale = veh[0].ins_size[k];
    const float ox = veh[0].ins_x[k] - *dx * scale * 0.5f;
    const float oy = veh[0].ins_y[k] - *dy * scale * 0.5f;
    // Truncated toward zero; a place far off the panel stays far off it.
    *os_x = std::isfinite(ox) && std::fabs(ox) < 1.0e6f ? static_cast<int>(ox) : -BMP_MAX_DIM * 4;
    *os_y = std::isfinite(oy) && std::fabs(oy) < 1.0e6f ? static_cast<int>(oy) : -BMP_MAX_DIM * 4;
  }

  *dx = bmp_trunc_dim(*dx * scale);
  *dy = bmp_trunc_dim(*dy * scale);
  if (!check_dx(*dx, path) || !check_dy(*dy, path)) return 0.0f;
  ren.tex_dx_vis[index] = ren.tex_dx_tot[index] = static_cast<float>(*dx);
  ren.tex_dy_vis[index] = ren.tex_dy_tot[index] = static_cast<float>(*dy);
  if (is_reduced_type(type)) {
    *full_width = BMP_pow2_at_least(*dx);
    ren.tex_dx_tot[index] = static_cast<float>(*full_width);
    ren.tex_dy_tot[index] = static_cast<float>(BMP_pow2_at_least(*dy));
  }
  if (!check_dx(*full_width, path) || !check_dx(bmp_trunc_dim(ren.tex_dx_vis[index]), path) ||
      !check_dx(bmp_trunc_dim(ren.tex_dx_tot[index]), path) ||
      !check_dy(bmp_trunc_dim(ren.tex_dy_vis[index]), path) || !check_dy(bmp_trunc_dim(ren.tex_dy_tot[index]), path))
    return 0.0f;
  return scale;
}

// ---------------------------------------------------------------- loading

int OGL_texbmp(int type, int index, int filter_type, const std::string& hard_path)
{
  const std::string path = BMP_full_path(hard_path);
  if (path.empty()) return 0;
  const std::string line = BMP_progress_text(type, index, hard_path);
  if (!line.empty() && bmp_progress_hook) bmp_progress_hook(line);

  const bmp_format_struct f = BMP_pixel_format(type, filter_type);
  int full_width = 0;
  int loaded = load_png_into_scratch(path, index, type, f.bytes, &full_width);
  if (!loaded) loaded = load_bmp_into_scratch(path, index, type, f.bytes, filter_type, &full_width);

  if (type == BMP_LOAD_TEXTURE && loaded) {
    OGL_load_tex(path, index, 0, filter_type, f.rgb_type, scratch_array);
    if (BMP_is_mipmapped(filter_type)) OGL_mini_me(path, index, filter_type, f.rgb_type, scratch_array);
  }
  return loaded;
}
