// What the files of the image module share among themselves.
#pragma once
#include <cstdint>
#include <string>

// The name of the image file with its extension (".png" or ".bmp") in place
// of the last four characters, as a native path.
std::string bmp_file_name(const std::string& path, const char* ext);

// GL_MAX_TEXTURE_SIZE of the current context; BMP_MAX_DIM without a window.
int bmp_max_texture_size();

// Rows of full_width pixels of `bytes` that fit the scratch buffer.
int bmp_rows_that_fit(int full_width, int bytes);

// Clears rows 0 to rows - 1 of full_width pixels of the scratch buffer but
// for the lower left dx x dy pixels, where an image is about to be placed:
// the rest of a texture or canvas reads as zero, and the clear costs no more
// than what the image leaves uncovered.
void bmp_clear_around(int dx, int dy, int full_width, int rows, int bytes);

// Refuses (fatal alert, 0) a texture of load type -100 or -101 that would not
// fit the scratch buffer whole: the upload reads tex_dx_tot x tex_dy_tot.
int bmp_texture_fits(const std::string& path, int index, int bytes);

// One fatal alert of this module; a message while a BMP_refuse_damaged lives.
void bmp_fatal(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4,
               int line);
// Whether damaged images are refused rather than fatal just now.
bool bmp_refusing();

// A real scale applied to an image side, truncated toward zero; values that
// are not finite, or absurdly large, become 0 so the size checks refuse them.
int bmp_trunc_dim(float v);
