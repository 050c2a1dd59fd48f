// BMP images: uncompressed 24-bit files read into the scratch buffer, and
// written from it (screenshots, pictures other modules draw there).
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_BITMAP_local.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"

namespace {

constexpr int BMP_HEADER_BYTES = 54;
constexpr uint32_t BMP_MARK = 0x4D42;  // "BM"

// A little-endian field of the mapped file; bytes past its end read as 0.
uint32_t field(const unsigned char* add, size_t size, size_t off, int n)
{
  uint32_t v = 0;
  for (int k = 0; k < n; ++k)
    if (off + k < size) v |= static_cast<uint32_t>(add[off + k]) << (8 * k);
  return v;
}

struct bmp_header_struct {
  uint32_t type;
  int32_t width, height;
  uint32_t bit_count, compression;
};

bmp_header_struct read_header(const unsigned char* add, size_t size)
{
  bmp_header_struct h;
  h.type = field(add, size, 0, 2);
  h.width = static_cast<int32_t>(field(add, size, 18, 4));
  h.height = static_cast<int32_t>(field(add, size, 22, 4));
  h.bit_count = field(add, size, 28, 2);
  h.compression = field(add, size, 30, 4);
  return h;
}

// The header checks, in the order the user is told of them.
int header_ok(const bmp_header_struct& h, const std::string& path)
{
  if (h.type != BMP_MARK) {
    bmp_fatal("Trying to read a texture bitmap that is not a bitmap", "", "", path, __LINE__);
    return 0;
  }
  if (h.width > BMP_MAX_DIM) {
    bmp_fatal("Bitmap too wide! (max is 1024)", "", "", path, __LINE__);
    return 0;
  }
  if (h.height > BMP_MAX_DIM) {
    bmp_fatal("Bitmap too tall! (max is 1024)", "", "", path, __LINE__);
    return 0;
  }
  if (h.bit_count != 24) {
    bmp_fatal("Wrong bitmap color depth for texture!", "We need 24-bit color.", "", path, __LINE__);
    return 0;
  }
  if (h.compression != 0) {
    bmp_fatal("Bitmap is compressed!", "", "", path, __LINE__);
    return 0;
  }
  return 1;
}

long row_bytes_of(int width) { return (static_cast<long>(width) * 3 + 3) & ~3L; }

// A file cut short would have us read beyond its mapping. Sizes below 1 are
// left for the size checks that follow.
int long_enough(const bmp_header_struct& h, size_t size, const std::string& path)
{
  if (h.width < 1 || h.height < 1) return 1;
  const long need = BMP_HEADER_BYTES + row_bytes_of(h.width) * h.height;
  if (static_cast<long>(size) >= need) return 1;
  bmp_fatal("Bitmap file is shorter than its header says!",
            std::to_string(size) + " bytes; " + std::to_string(h.width) + " by " + std::to_string(h.height) +
                " pixels need " + std::to_string(need) + ".",
            "", path, __LINE__);
  return 0;
}

// The alpha rule by filter type; paint and aircraft-part slots always key
// out magenta.
int alpha_rule(int index, int filter_type)
{
  if ((index >= 424 && index <= 467) || (index >= 7701 && index <= 7941)) return BMP_FILTER_MAGENTA;
  return filter_type;
}

void put_bmp_pixel(uint8_t* dst, int bytes, const unsigned char* bgr, int rule)
{
  const uint8_t r = bgr[2], g = bgr[1], b = bgr[0];
  if (bytes == 1) {
    dst[0] = win_gamma[r];
    return;
  }
  dst[0] = win_gamma[r];
  dst[1] = win_gamma[g];
  dst[2] = win_gamma[b];
  if (bytes != 4) return;
  // Alpha comes from the file's own colours, before the gamma correction.
  if (rule == BMP_FILTER_MAGENTA || rule == BMP_FILTER_MAGENTA_MIP)
    dst[3] = r == 255 && g == 0 && b == 255 ? 0 : 255;
  else if (rule == BMP_FILTER_GREY || rule == BMP_FILTER_GREY_MIP)
    dst[3] = static_cast<uint8_t>((r + g + b) / 3);
  else
    dst[3] = 255;
}

void put16(uint8_t*& p, uint32_t v)
{
  *p++ = static_cast<uint8_t>(v);
  *p++ = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t*& p, uint32_t v)
{
  put16(p, v & 0xFFFF);
  put16(p, v >> 16);
}

}  // namespace

int load_bmp_into_scratch(const std::string& path, int index, int type, int bytes, int filter_type, int* full_width)
{
  if (!check_index(index, path) || !check_type(type, path) || !check_bytes(bytes, path) ||
      !check_filter_type(filter_type, path))
    return 0;
  const std::string name = bmp_file_name(path, ".bmp");
  const unsigned char* add = nullptr;
  XMappedFile file(name.c_str(), &add);
  int c_use = 0, c_max = 0;
  if (!MAP_check_file(FT_BMP, file, add, &c_use, &c_max, "NOT ORVANE")) return 0;

  const size_t size = file.size();
  const bmp_header_struct h = read_header(add, size);
  if (!header_ok(h, path) || !long_enough(h, size, path)) return 0;

  int dx = h.width, dy = h.height, os_x = 0, os_y = 0;
  const float scale = get_scale(path, index, type, &dx, &dy, &os_x, &os_y, full_width);
  if (scale <= 0.0f) return 0;
  const bool reduced_type = type == BMP_LOAD_TEXTURE || type == BMP_LOAD_KEEP;
  if (reduced_type && !bmp_texture_fits(path, index, bytes)) return 0;

  const float iscale = 1.0f / scale;
  const bool layer = type == BMP_LOAD_INSTRUMENT || type == BMP_LOAD_OVERLAY;
  // A texture or canvas holds nothing of an earlier load beside the image.
  if (!layer) {
    const int rows = reduced_type ? bmp_trunc_dim(ren.tex_dy_tot[index]) : bmp_rows_that_fit(*full_width, bytes);
    bmp_clear_around(dx, dy, *full_width, rows, bytes);
  }
  const int rule = alpha_rule(index, filter_type);
  const long row_bytes = row_bytes_of(h.width);
  const int rows = bmp_rows_that_fit(*full_width, bytes);
  for (int j = 0; j < dy; ++j) {
    const int ty = j + os_y;
    if (ty < 0 || ty >= rows) continue;
    int sy = static_cast<int>(iscale * j);
    if (sy > h.height - 1) sy = h.height - 1;
    const unsigned char* src_row = add + BMP_HEADER_BYTES + sy * row_bytes;
    uint8_t* dst_row = scratch_array + static_cast<size_t>(ty) * *full_width * bytes;
    for (int i = 0; i < dx; ++i) {
      // Pixels off the canvas are left off; they never wrap onto another row.
      const int tx = i + os_x;
      if (tx < 0 || tx >= *full_width) continue;
      int sx = static_cast<int>(iscale * i);
      if (sx > h.width - 1) sx = h.width - 1;
      const unsigned char* bgr = src_row + static_cast<size_t>(sx) * 3;
      // Magenta is the transparent colour of BMP layers.
      if (layer && bytes == 4 && bgr[2] == 255 && bgr[1] == 0 && bgr[0] == 255) continue;
      put_bmp_pixel(dst_row + static_cast<size_t>(tx) * bytes, bytes, bgr, rule);
    }
  }
  return 1;
}

void OGL_make_bmp(const std::string& path, int dx, int dy)
{
  if (dx <= 0 || dy <= 0) return;
  if (static_cast<long>(dx) * dy * 3 > BMP_scratch_capacity()) {
    __MACIBM_alert(0, "OGL_make_bmp: the image is larger than the scratch buffer.",
                   std::to_string(dx) + " by " + std::to_string(dy) + " pixels of 3 bytes; the buffer holds " +
                       std::to_string(BMP_scratch_capacity()) + " bytes.",
                   path, "", ALERT_FATAL, "HL_BITMAP", __LINE__);
    return;
  }
  const uint32_t row_bytes = static_cast<uint32_t>(row_bytes_of(dx));
  uint8_t head[BMP_HEADER_BYTES];
  uint8_t* p = head;
  put16(p, BMP_MARK);
  put32(p, BMP_HEADER_BYTES + row_bytes * dy);
  put32(p, 0);  // two reserved words
  put32(p, BMP_HEADER_BYTES);
  put32(p, 40);
  put32(p, dx);
  put32(p, dy);
  put16(p, 1);
  put16(p, 24);
  for (int i = 0; i < 6; ++i) put32(p, 0);  // no compression, sizes and colour counts left to the reader

  uint8_t* px = scratch_array;
  for (long i = 0; i < static_cast<long>(dx) * dy; ++i) std::swap(px[i * 3], px[i * 3 + 2]);

  ouf.clear();
  ouf.close();
  ouf.clear();
  ouf_is_bin = 1;
  std::string native = path;
  set_dir_chars(&native);
  ouf.open(native, true);
  if (!ouf) return;
  ouf.write(reinterpret_cast<const char*>(head), BMP_HEADER_BYTES);
  const char pad[3] = {0, 0, 0};
  for (int j = 0; j < dy; ++j) {
    ouf.write(reinterpret_cast<const char*>(px + static_cast<size_t>(j) * dx * 3), dx * 3);
    ouf.write(pad, row_bytes - dx * 3);
  }
  ouf.close();
}
