#include "screen_shots.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "HL_GRAPH.h"

shot_image SHOT_grab(int w, int h)
{
  shot_image img;
  img.w = w;
  img.h = h;
  img.rgb.resize(static_cast<size_t>(w) * h * 3);
  OGL_read_rgb(0, 0, w, h, img.rgb.data());
  return img;
}

bool SHOT_read_bmp(const std::string& path, shot_image* img)
{
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return false;
  auto u32 = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, &d[at], 4);
    return v;
  };
  const uint32_t offset = u32(10);
  const int w = static_cast<int>(u32(18)), h = static_cast<int>(u32(22));
  const size_t row = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3);
  if (w <= 0 || h <= 0 || d.size() < offset + row * h) return false;
  img->w = w;
  img->h = h;
  img->rgb.resize(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        img->rgb[(static_cast<size_t>(y) * w + x) * 3 + c] = d[offset + y * row + x * 3 + 2 - c];  // B, G, R on disk
  return true;
}

bool SHOT_write_png(const std::string& path, const shot_image& img)
{
  png_image p;
  std::memset(&p, 0, sizeof(p));
  p.version = PNG_IMAGE_VERSION;
  p.width = static_cast<png_uint_32>(img.w);
  p.height = static_cast<png_uint_32>(img.h);
  p.format = PNG_FORMAT_RGB;
  // A negative row stride writes the bottom-first rows top first.
  const png_int_32 stride = -static_cast<png_int_32>(img.w * 3);
  return png_image_write_to_file(&p, path.c_str(), 0, img.rgb.data(), stride, nullptr) != 0;
}

bool SHOT_read_png(const std::string& path, shot_image* img)
{
  png_image p;
  std::memset(&p, 0, sizeof p);
  p.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&p, path.c_str())) return false;
  p.format = PNG_FORMAT_RGB;
  img->w = static_cast<int>(p.width);
  img->h = static_cast<int>(p.height);
  img->rgb.assign(static_cast<size_t>(img->w) * img->h * 3, 0);
  const png_int_32 stride = -static_cast<png_int_32>(img->w * 3);
  const bool ok = png_image_finish_read(&p, nullptr, img->rgb.data(), stride, nullptr) != 0;
  png_image_free(&p);
  return ok;
}

bool SHOT_read_png_rgba(const std::string& path, shot_rgba* img)
{
  png_image p;
  std::memset(&p, 0, sizeof p);
  p.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&p, path.c_str())) return false;
  p.format = PNG_FORMAT_RGBA;
  img->w = static_cast<int>(p.width);
  img->h = static_cast<int>(p.height);
  img->px.assign(static_cast<size_t>(img->w) * img->h * 4, 0);
  const png_int_32 stride = -static_cast<png_int_32>(img->w * 4);
  const bool ok = png_image_finish_read(&p, nullptr, img->px.data(), stride, nullptr) != 0;
  png_image_free(&p);
  return ok;
}

double SHOT_mean_difference(const shot_image& a, const shot_image& b)
{
  if (a.w != b.w || a.h != b.h || a.w == 0 || a.h == 0) return 1e9;
  double sum = 0;
  for (size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(a.rgb[i] - b.rgb[i]);
  return sum / (static_cast<double>(a.w) * a.h);
}

bool SHOT_keep_golden(const std::string& golden, const shot_image& got)
{
  if (!std::getenv("ZN_UPDATE_GOLDEN")) {
    if (std::filesystem::exists(golden)) return false;
    // Nothing to compare with is a failure: a new golden picture is made on
    // purpose, and looked at, never taken silently from a run.
    const std::string here = std::filesystem::path(golden).filename().string();
    SHOT_write_png(here, got);
    ADD_FAILURE() << "no golden picture " << golden << "; this run's picture is " << here
                  << " beside the test: look at it, then make the golden one with ZN_UPDATE_GOLDEN=1";
    return true;
  }
  std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
  EXPECT_TRUE(SHOT_write_png(golden, got)) << golden;
  return true;
}

void SHOT_expect_golden(const std::string& golden, const shot_image& got, int per)
{
  if (SHOT_keep_golden(golden, got)) return;
  shot_image want;
  ASSERT_TRUE(SHOT_read_png(golden, &want)) << golden;
  ASSERT_EQ(want.w, got.w) << golden;
  ASSERT_EQ(want.h, got.h) << golden;
  int off = 0;
  for (size_t i = 0; i < want.rgb.size(); ++i)
    if (std::abs(static_cast<int>(want.rgb[i]) - static_cast<int>(got.rgb[i])) > 6) ++off;
  EXPECT_LT(off, static_cast<int>(want.rgb.size()) / per) << "differs from " << golden;
}

float SHOT_mean(const shot_image& img, int x, int y, int dx, int dy)
{
  double sum = 0.0;
  for (int j = y; j < y + dy; ++j)
    for (int i = x; i < x + dx; ++i)
      for (int c = 0; c < 3; ++c) sum += img.px(i, j)[c];
  return static_cast<float>(sum / (3.0 * dx * dy));
}

bool SHOT_text_reader_installed() { return std::system("tesseract --version >/dev/null 2>&1") == 0; }

std::string SHOT_read_line(const shot_image& img, int x, int y, int dx, int dy, const std::string& name, int scale,
                           bool least_channel)
{
  constexpr int border = 10;
  const int w = dx * scale + 2 * border, h = dy * scale + 2 * border;
  std::vector<unsigned char> g(static_cast<size_t>(w) * h, 255);
  for (int r = 0; r < dy * scale; ++r)
    for (int c = 0; c < dx * scale; ++c) {
      const int sx = std::clamp(x + c / scale, 0, img.w - 1), sy = std::clamp(y + dy - 1 - r / scale, 0, img.h - 1);
      const uint8_t* p = img.px(sx, sy);
      const uint8_t v = least_channel ? std::min({p[0], p[1], p[2]}) : std::max({p[0], p[1], p[2]});
      g[static_cast<size_t>(r + border) * w + c + border] = static_cast<unsigned char>(255 - v);
    }
  {
    std::ofstream f(name + ".pgm", std::ios::binary);
    f << "P5\n" << w << " " << h << "\n255\n";
    f.write(reinterpret_cast<const char*>(g.data()), static_cast<std::streamsize>(g.size()));
  }
  // One thread: the reader's workers would spin for cores other tests hold.
  const std::string cmd = "OMP_THREAD_LIMIT=1 tesseract '" + name + ".pgm' stdout --psm 7 2>/dev/null";
  std::string text;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) text += buf;
    pclose(p);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\f')) text.pop_back();
  return text;
}
