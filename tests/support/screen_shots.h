// Pictures the display tests save for people to look at: the window's pixels
// or a screenshot file, written as PNG into the test's working folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// RGB pixels, rows bottom first.
struct shot_image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* px(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

// RGBA pixels, rows bottom first: artwork files, whose alpha marks the
// see-through texels.
struct shot_rgba {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  const uint8_t* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

// The window's pixels (the buffer being drawn), from its lower-left corner.
shot_image SHOT_grab(int w, int h);
// A 24-bit BMP file as the programs write their screenshots.
bool SHOT_read_bmp(const std::string& path, shot_image* img);
// Saves the picture as a PNG file.
bool SHOT_write_png(const std::string& path, const shot_image& img);
// Reads a PNG file as RGB, rows bottom first like the grabs.
bool SHOT_read_png(const std::string& path, shot_image* img);
// Reads a PNG file as RGBA, rows bottom first.
bool SHOT_read_png_rgba(const std::string& path, shot_rgba* img);
// Mean absolute difference of the colour bytes per pixel; huge when the
// sizes differ.
double SHOT_mean_difference(const shot_image& a, const shot_image& b);

// Golden pictures kept in the source tree. With ZN_UPDATE_GOLDEN set the
// picture becomes the golden one and the answer is true: there is nothing to
// compare it with. Without it a missing golden picture fails the test (the
// answer is true as well), and the picture is left beside the test.
bool SHOT_keep_golden(const std::string& golden, const shot_image& got);
// The test's check against a golden picture (kept first as above): fewer
// than one colour byte in per may be more than 6 apart (rasterisers differ
// in the last bits).
void SHOT_expect_golden(const std::string& golden, const shot_image& got, int per);
// Mean of the red, green and blue bytes over a rectangle (x, y from the bottom).
float SHOT_mean(const shot_image& img, int x, int y, int dx, int dy);
// Whether the optical character reader (Debian's tesseract-ocr) is there.
bool SHOT_text_reader_installed();
// One line of text in the rectangle (x, y from the bottom) as the optical
// character reader reads it: the rectangle enlarged `scale` times, its
// brightest channel (or, for light text over a coloured ground, its least)
// turned dark on light, kept as <name>.pgm in the working folder. Empty
// when the reader is missing or reads nothing.
std::string SHOT_read_line(const shot_image& img, int x, int y, int dx, int dy, const std::string& name, int scale = 4,
                           bool least_channel = false);
