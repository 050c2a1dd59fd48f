// Images: BMP files written from the image scratch buffer.
#pragma once
#include <string>

// Writes the first dx x dy RGB pixels of scratch_array (3 bytes a pixel, rows
// dx pixels apart, bottom row first) to path as an uncompressed 24-bit BMP.
// Leaves the buffer's pixels in B, G, R order. A file that cannot be created
// gets nothing written, and nothing is shown.
void OGL_make_bmp(const std::string& path, int dx, int dy);
