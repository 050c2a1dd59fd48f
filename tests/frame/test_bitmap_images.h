// Small images the image tests write themselves: PNG files of any colour
// type through libpng, and BMP files byte by byte.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

// Pixels top row first, `channels` bytes each (1 grey, 2 grey+alpha, 3 RGB,
// 4 RGBA, or 1 palette index).
struct test_image {
  int w = 0, h = 0, channels = 4;
  std::vector<uint8_t> px;
  uint8_t* at(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * channels]; }
  const uint8_t* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * channels]; }
};

test_image make_image(int w, int h, int channels, const std::vector<uint8_t>& fill);

struct png_options {
  int bit_depth = 8;
  // For palette images: the palette (RGB triples) and the tRNS alphas.
  std::vector<uint8_t> palette;
  std::vector<uint8_t> trns;
  // A grey or RGB tRNS colour (its first 1 or 3 values are used).
  bool trns_colour = false;
  uint16_t trns_rgb[3] = {0, 0, 0};
  double gamma = 1.0 / 2.2;  // the file's gAMA: no correction on a 2.2 screen
  bool interlaced = false;
};

// Writes img as a PNG; palette images pass channels 1 with opt.palette set.
// 16-bit images repeat each byte into both halves of the sample.
void write_png(const std::string& path, const test_image& img, const png_options& opt = {});

// A 24-bit bottom-up BMP of an RGB image given top row first.
std::string bmp_bytes(const test_image& rgb);
// The 54-byte header alone, with any field set (little-endian).
std::string bmp_header(int32_t width, int32_t height, uint16_t bit_count = 24, uint32_t compression = 0,
                       uint16_t mark = 0x4D42);

// Reads a PNG (RGB or RGBA, 8-bit) into top-row-first RGBA pixels.
bool read_png_rgba(const std::string& path, test_image* out);

#include <gtest/gtest.h>

// Records started in a temporary install folder, alerts captured (a fatal
// one throws XException), and image files put into its bitmap folder.
class BitmapTest : public ::testing::Test {
protected:
  void SetUp() override;
  // rel uses '/' below "Resources/bitmaps/"; returns the file's native path.
  std::string put_png(const std::string& rel, const test_image& img, const png_options& opt = {});
  std::string put_bmp(const std::string& rel, const test_image& rgb);
  std::string put_bytes(const std::string& rel, const std::string& bytes);
  // Pixel (x, y) of the scratch buffer, rows `width` pixels of `bytes` apart.
  const uint8_t* scratch_px(int x, int y, int width, int bytes) const;

  TempDir dir_;
  AlertCapture alerts_;
};
