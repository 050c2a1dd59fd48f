#include "art_image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

art_image_struct ART_image(int w, int h, int channels)
{
  art_image_struct img;
  img.w = w;
  img.h = h;
  img.channels = channels;
  img.px.assign(static_cast<size_t>(w) * h * channels, 0);
  return img;
}

uint8_t* ART_px(art_image_struct& img, int s, int t)
{
  return img.px.data() + (static_cast<size_t>(t) * img.w + s) * img.channels;
}

const uint8_t* ART_px(const art_image_struct& img, int s, int t)
{
  return img.px.data() + (static_cast<size_t>(t) * img.w + s) * img.channels;
}

namespace {

struct FileCloser {
  void operator()(FILE* f) const
  {
    if (f) fclose(f);
  }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// libpng reports errors by longjmp; the handler throws instead so that the
// writer's destructors run (this code is C++ built with exceptions through C).
[[noreturn]] void png_throw(png_structp, png_const_charp msg) { throw std::string(msg); }
void png_quiet(png_structp, png_const_charp) {}

int png_color_type(int channels)
{
  switch (channels) {
  case 1: return PNG_COLOR_TYPE_GRAY;
  case 3: return PNG_COLOR_TYPE_RGB;
  default: return PNG_COLOR_TYPE_RGB_ALPHA;
  }
}

}  // namespace

int ART_write_png(const std::string& path, const art_image_struct& img, std::string* err)
{
  FilePtr f(fopen(path.c_str(), "wb"));
  if (!f) {
    *err = "cannot create " + path;
    return 0;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_throw, png_quiet);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    *err = "libpng cannot start writing " + path;
    return 0;
  }
  int ok = 1;
  try {
    png_init_io(png, f.get());
    // Fixed settings: the bytes depend on the pixels and the zlib build only.
    png_set_compression_level(png, 9);
    png_set_filter(png, 0, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP | PNG_FILTER_AVG | PNG_FILTER_PAETH);
    png_set_IHDR(png, info, img.w, img.h, 8, png_color_type(img.channels), PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_gAMA_fixed(png, info, 45455);
    png_write_info(png, info);
    for (int t = img.h - 1; t >= 0; --t) png_write_row(png, ART_px(img, 0, t));
    png_write_end(png, nullptr);
  } catch (const std::string& msg) {
    *err = "libpng: " + msg + " writing " + path;
    ok = 0;
  }
  png_destroy_write_struct(&png, &info);
  if (ok && fflush(f.get()) != 0) {
    *err = "cannot write " + path;
    ok = 0;
  }
  return ok;
}

int ART_read_png(const std::string& path, art_image_struct* img, std::string* err)
{
  FilePtr f(fopen(path.c_str(), "rb"));
  if (!f) {
    *err = "cannot open " + path;
    return 0;
  }
  uint8_t sig[8] = {};
  if (fread(sig, 1, 8, f.get()) != 8 || png_sig_cmp(sig, 0, 8) != 0) {
    *err = path + " is not a PNG file";
    return 0;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, png_throw, png_quiet);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    *err = "libpng cannot start reading " + path;
    return 0;
  }
  int ok = 1;
  try {
    png_init_io(png, f.get());
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    *img = ART_image(w, h, 4);
    for (int t = h - 1; t >= 0; --t) png_read_row(png, ART_px(*img, 0, t), nullptr);
    png_read_end(png, nullptr);
  } catch (const std::string& msg) {
    *err = "libpng: " + msg + " reading " + path;
    ok = 0;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return ok;
}

int ART_write_bmp(const std::string& path, const art_image_struct& img, std::string* err)
{
  const int row = (img.w * 3 + 3) / 4 * 4;
  std::string bytes(54 + static_cast<size_t>(row) * img.h, '\0');
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(img.w));
  put32(22, static_cast<uint32_t>(img.h));
  bytes[26] = 1;   // planes
  bytes[28] = 24;  // bits a pixel
  for (int t = 0; t < img.h; ++t) {
    for (int s = 0; s < img.w; ++s) {
      const uint8_t* p = ART_px(img, s, t);
      const uint8_t r = p[0];
      const uint8_t g = img.channels >= 3 ? p[1] : p[0];
      const uint8_t b = img.channels >= 3 ? p[2] : p[0];
      char* out = &bytes[54 + static_cast<size_t>(t) * row + s * 3];
      out[0] = static_cast<char>(b);
      out[1] = static_cast<char>(g);
      out[2] = static_cast<char>(r);
    }
  }
  return ART_write_file(path, bytes, err);
}

void ART_blend_px(uint8_t* dst, const uint8_t src[4])
{
  const int sa = src[3];
  if (sa == 0) return;
  const int da = dst[3];
  const int oa = sa * 255 + da * (255 - sa);  // out alpha times 255
  if (oa == 0) return;
  for (int c = 0; c < 3; ++c) {
    const int num = src[c] * sa * 255 + dst[c] * da * (255 - sa);
    dst[c] = static_cast<uint8_t>((num + oa / 2) / oa);
  }
  dst[3] = static_cast<uint8_t>((oa + 127) / 255);
}

void ART_round_rect(cairo_t* cr, double x, double y, double w, double h, double r)
{
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void ART_draw_cairo(art_image_struct& img, const atlas_rect& r,
                    const std::function<void(cairo_t*, int w, int h)>& draw)
{
  const int w = r.s1 - r.s0;
  const int h = r.t1 - r.t0;
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surf);
  draw(cr, w, h);
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  const uint8_t* data = cairo_image_surface_get_data(surf);
  const int stride = cairo_image_surface_get_stride(surf);
  for (int y = 0; y < h; ++y) {
    const int t = r.t1 - 1 - y;
    if (t < 0 || t >= img.h) continue;
    for (int x = 0; x < w; ++x) {
      const int s = r.s0 + x;
      if (s < 0 || s >= img.w) continue;
      uint32_t v;
      std::memcpy(&v, data + y * stride + x * 4, 4);
      const int a = static_cast<int>(v >> 24);
      if (a == 0) continue;
      // Cairo keeps colour premultiplied by alpha; the picture stores it straight.
      uint8_t src[4];
      for (int c = 0; c < 3; ++c) {
        const int pm = static_cast<int>((v >> (16 - 8 * c)) & 0xFF);
        src[c] = static_cast<uint8_t>(std::min(255, (pm * 255 + a / 2) / a));
      }
      src[3] = static_cast<uint8_t>(a);
      ART_blend_px(ART_px(img, s, t), src);
    }
  }
  cairo_surface_destroy(surf);
}

int ART_write_file(const std::string& path, const std::string& bytes, std::string* err)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    *err = "cannot write " + path;
    return 0;
  }
  return 1;
}
