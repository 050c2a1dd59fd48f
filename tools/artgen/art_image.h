// Pictures in memory and their files. Rows are kept bottom row first, the way
// the programs' image loader lays a picture out, so (s, t) here is the texel
// the programs address; the writers turn the rows over where a format wants
// the top row first. Output carries no time stamps, so equal pictures give
// equal files.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "atlas_cells.h"

// A picture of w by h pixels of `channels` bytes (1 grey, 3 RGB, 4 RGBA with
// straight, not premultiplied, alpha).
struct art_image_struct {
  int w = 0;
  int h = 0;
  int channels = 4;
  std::vector<uint8_t> px;
};

art_image_struct ART_image(int w, int h, int channels);
// The pixel at column s of row t (t 0 is the bottom row).
uint8_t* ART_px(art_image_struct& img, int s, int t);
const uint8_t* ART_px(const art_image_struct& img, int s, int t);

// PNG with a gAMA chunk of 1/2.2, which makes the programs' loader (screen
// gamma 2.2) keep every colour as stored. Returns 0 and sets *err on failure.
int ART_write_png(const std::string& path, const art_image_struct& img, std::string* err);
// Reads a PNG as RGBA rows bottom first (no gamma applied). 0 and *err on failure.
int ART_read_png(const std::string& path, art_image_struct* img, std::string* err);
// 24-bit uncompressed BMP (rows stored bottom first, as the format does).
int ART_write_bmp(const std::string& path, const art_image_struct& img, std::string* err);

// Draws with Cairo into the rectangle r of an RGBA picture: `draw` gets a
// context on a transparent surface of the rectangle's size, with y downward
// from the rectangle's top row, and the result is laid over what is there.
// Rows of r above the picture's top are cut off.
void ART_draw_cairo(art_image_struct& img, const atlas_rect& r,
                    const std::function<void(cairo_t*, int w, int h)>& draw);

// Adds a closed rectangle with corners rounded to radius r to the path, as
// a new sub-path, clockwise on screen from the top right corner.
void ART_round_rect(cairo_t* cr, double x, double y, double w, double h, double r);

// Straight RGBA over straight RGBA, one pixel.
void ART_blend_px(uint8_t* dst, const uint8_t src[4]);

// Writes a whole file; 0 and *err on failure.
int ART_write_file(const std::string& path, const std::string& bytes, std::string* err);
