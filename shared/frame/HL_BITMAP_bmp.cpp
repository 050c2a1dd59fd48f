#include "HL_BITMAP.h"

#include <cstdint>
#include <string>
#include <utility>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"

constexpr int BMP_HEADER_BYTES = 54;

static void put16(uint8_t*& p, uint32_t v)
{
  *p++ = static_cast<uint8_t>(v);
  *p++ = static_cast<uint8_t>(v >> 8);
}

static void put32(uint8_t*& p, uint32_t v)
{
  put16(p, v & 0xFFFF);
  put16(p, v >> 16);
}

void OGL_make_bmp(const std::string& path, int dx, int dy)
{
  if (dx <= 0 || dy <= 0) return;
  if (static_cast<long>(dx) * dy * 3 > SCRATCH_BYTES - 15) {
    __MACIBM_alert(0, "OGL_make_bmp: the image is larger than the scratch buffer.",
                   std::to_string(dx) + " by " + std::to_string(dy) + " pixels of 3 bytes; the buffer holds " +
                       std::to_string(SCRATCH_BYTES - 15) + " bytes.",
                   path, "", 17, "HL_BITMAP", __LINE__);
    return;
  }
  const uint32_t row_bytes = (static_cast<uint32_t>(dx) * 3 + 3) & ~3u;
  uint8_t head[BMP_HEADER_BYTES];
  uint8_t* p = head;
  put16(p, 0x4D42);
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
