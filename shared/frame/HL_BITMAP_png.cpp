// PNG images, decoded by libpng from the file read whole into memory.
//
// libpng reports errors by a long jump. Each libpng call therefore runs in a
// small function that sets the jump point and owns nothing that needs a
// destructor; the decoder structures and the file's bytes belong to the
// caller, which releases them whichever way the load ends.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "HL_BITMAP.h"
#include "HL_BITMAP_local.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "IO_MAP.h"
#include "plat_files.h"

namespace {

constexpr double SCREEN_GAMMA = 2.2;
constexpr double DEFAULT_FILE_GAMMA = 1.0 / 1.8;  // the same correction win_gamma gives BMP colours
constexpr size_t PNG_SIGNATURE_BYTES = 8;

// Files up to this size are read into one buffer kept from load to load; an
// instrument panel reads a thousand small files, and mapping and unmapping
// each costs more than reading it. Larger files are mapped.
constexpr long long PNG_READ_WHOLE_BYTES = 16ll << 20;

// The bytes of the PNG being read: one at a time, on the main thread.
const unsigned char* png_file_begin = nullptr;
const unsigned char* png_file_end = nullptr;
const unsigned char* png_current_pos = nullptr;
// libpng's last message, kept across the jump back to the loader.
char png_error_text[256];
// Row pointers of the image being read, bottom row first in memory.
png_bytep png_rows[BMP_MAX_DIM];

void png_buffered_read_func(png_structp png, png_bytep data, png_size_t length)
{
  if (!png_file_begin || length > static_cast<size_t>(png_file_end - png_current_pos))
    png_error(png, "PNG Read Error, overran end of buffer!");
  std::memcpy(data, png_current_pos, length);
  png_current_pos += length;
}

void my_error(png_structp png, png_const_charp err)
{
  std::strncpy(png_error_text, err ? err : "", sizeof(png_error_text) - 1);
  png_error_text[sizeof(png_error_text) - 1] = 0;
  png_longjmp(png, 1);
}

void my_warning(png_structp, png_const_charp) {}

// Both decoder structures, destroyed together however the load ends.
struct png_decoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_decoder()
  {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, my_error, my_warning);
    if (png) info = png_create_info_struct(png);
  }
  ~png_decoder()
  {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  }
  png_decoder(const png_decoder&) = delete;
  png_decoder& operator=(const png_decoder&) = delete;
};

// A whole PNG file in memory: small files read into the kept buffer, large
// ones mapped. Empty (no bytes) when the file is missing, empty or cannot be
// read.
class png_file_bytes {
public:
  explicit png_file_bytes(const std::string& native_name)
  {
    static std::string kept;  // main thread only, like the scratch buffers
    std::string why;
    const int got = PLAT_read_file(native_name, &kept, &why, PNG_READ_WHOLE_BYTES);
    if (got == 1) {
      begin_ = reinterpret_cast<const unsigned char*>(kept.data());
      end_ = begin_ + kept.size();
    } else if (got < 0) {
      // Too large to read whole, or not a plain file: the mapping decides.
      const unsigned char* add = mapped_.retry(native_name.c_str());
      if (add) begin_ = add, end_ = mapped_.end();
    }
  }
  png_file_bytes(const png_file_bytes&) = delete;
  png_file_bytes& operator=(const png_file_bytes&) = delete;
  const unsigned char* begin() const { return begin_; }
  const unsigned char* end() const { return end_; }
  size_t size() const { return static_cast<size_t>(end_ - begin_); }

private:
  XMappedFile mapped_{nullptr, nullptr};
  const unsigned char* begin_ = nullptr;
  const unsigned char* end_ = nullptr;
};

// The reading state points into the file's bytes only while they live.
struct png_reading {
  explicit png_reading(const png_file_bytes& file)
  {
    png_file_begin = file.begin();
    png_file_end = file.end();
    png_current_pos = file.begin() + PNG_SIGNATURE_BYTES;
  }
  ~png_reading()
  {
    png_file_begin = png_file_end = png_current_pos = nullptr;
  }
  png_reading(const png_reading&) = delete;
  png_reading& operator=(const png_reading&) = delete;
};

struct png_header_struct {
  png_uint_32 width, height;
  int bit_depth, color_type;
};

// ---------------------------------------------------------------- the libpng calls, each under its jump point

int png_read_header(png_structp png, png_infop info, png_header_struct* h)
{
  if (setjmp(png_jmpbuf(png))) return 0;
  png_set_read_fn(png, nullptr, png_buffered_read_func);
  png_set_sig_bytes(png, static_cast<int>(PNG_SIGNATURE_BYTES));
  png_read_info(png, info);
  png_get_IHDR(png, info, &h->width, &h->height, &h->bit_depth, &h->color_type, nullptr, nullptr, nullptr);
  return 1;
}

// Asks for 8-bit rows of `want` channels (3 or 4): palettes, low bit depths
// and transparency expanded, grey made RGB, alpha added or dropped. *channels
// and *rowbytes receive what libpng will actually deliver.
int png_set_transforms(png_structp png, png_infop info, const png_header_struct* h, int want, int* channels,
                       size_t* rowbytes)
{
  if (setjmp(png_jmpbuf(png))) return 0;
  double file_gamma = DEFAULT_FILE_GAMMA;
  png_get_gAMA(png, info, &file_gamma);
  png_set_gamma(png, SCREEN_GAMMA, file_gamma);

  const int ct = h->color_type;
  const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (ct == PNG_COLOR_TYPE_PALETTE && h->bit_depth <= 8) png_set_expand(png);
  if (ct == PNG_COLOR_TYPE_GRAY && h->bit_depth < 8) png_set_expand(png);
  if (trns) png_set_expand(png);
  if (h->bit_depth == 16) png_set_strip_16(png);
  if (h->bit_depth < 8) png_set_packing(png);
  if (ct == PNG_COLOR_TYPE_GRAY || ct == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  const bool has_alpha = (ct & PNG_COLOR_MASK_ALPHA) != 0 || trns;
  if (want == 4 && !has_alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  if (want == 3 && has_alpha) png_set_strip_alpha(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  *channels = png_get_channels(png, info);
  *rowbytes = png_get_rowbytes(png, info);
  return 1;
}

int png_read_rows(png_structp png)
{
  if (setjmp(png_jmpbuf(png))) return 0;
  png_read_image(png, png_rows);
  return 1;
}

// ---------------------------------------------------------------- pixels

// One decoded pixel of `ch` channels (grey, grey+alpha, RGB, RGBA) written
// as `bytes` bytes; a one-byte pixel keeps the red value, as BMP images do.
inline void put_pixel(uint8_t* dst, int bytes, const uint8_t* src, int ch)
{
  uint8_t rgba[4];
  if (ch <= 2) {
    rgba[0] = rgba[1] = rgba[2] = src[0];
    rgba[3] = ch == 2 ? src[1] : 255;
  } else {
    rgba[0] = src[0];
    rgba[1] = src[1];
    rgba[2] = src[2];
    rgba[3] = ch == 4 ? src[3] : 255;
  }
  if (bytes == 1) dst[0] = rgba[0];
  else std::memcpy(dst, rgba, static_cast<size_t>(bytes));
}

// A layer pixel (RGBA) over the canvas: colour mixed by the layer's alpha,
// alphas added.
inline void blend_pixel(uint8_t* dst, int bytes, const uint8_t* src)
{
  const float a = src[3] / 255.0f;
  if (a <= 0.0f) return;
  const int colours = bytes >= 3 ? 3 : 1;
  for (int c = 0; c < colours; ++c) dst[c] = static_cast<uint8_t>(src[c] * a + dst[c] * (1.0f - a));
  if (bytes == 4) {
    const int sum = src[3] + dst[3];
    dst[3] = static_cast<uint8_t>(sum > 255 ? 255 : sum);
  }
}

inline int source_index(float iscale, int i, int last)
{
  const int s = static_cast<int>(iscale * i);
  return s > last ? last : s;
}

// Layers of composed pictures: blended into the 1024-wide canvas at the
// placement; what falls outside the canvas is left off.
void compose_layer(const uint8_t* src, int w, int h, int dx, int dy, float iscale, int os_x, int os_y, int bytes)
{
  const int rows = bmp_rows_that_fit(BMP_CANVAS_WIDTH, bytes);
  for (int j = 0; j < dy; ++j) {
    const int ty = j + os_y;
    if (ty < 0 || ty >= rows) continue;
    const uint8_t* src_row = src + static_cast<size_t>(source_index(iscale, j, h - 1)) * w * 4;
    uint8_t* dst_row = scratch_array + static_cast<size_t>(ty) * BMP_CANVAS_WIDTH * bytes;
    for (int i = 0; i < dx; ++i) {
      const int tx = i + os_x;
      if (tx < 0 || tx >= BMP_CANVAS_WIDTH) continue;
      blend_pixel(dst_row + static_cast<size_t>(tx) * bytes, bytes, src_row + source_index(iscale, i, w - 1) * 4);
    }
  }
}

// Reduced (or converted) images: the dx x dy rectangle of the scratch
// buffer, rows full_width apart, from the nearest source pixels.
void copy_image(const uint8_t* src, int w, int h, int ch, int dx, int dy, float iscale, int full_width, int bytes)
{
  const int rows = bmp_rows_that_fit(full_width, bytes);
  for (int j = 0; j < dy && j < rows; ++j) {
    const uint8_t* src_row = src + static_cast<size_t>(source_index(iscale, j, h - 1)) * w * ch;
    uint8_t* dst_row = scratch_array + static_cast<size_t>(j) * full_width * bytes;
    for (int i = 0; i < dx; ++i)
      put_pixel(dst_row + static_cast<size_t>(i) * bytes, bytes, src_row + source_index(iscale, i, w - 1) * ch, ch);
  }
}

// libpng gave up: its message first, as the decoder's own error handler
// would have shown it, with the file it was reading, then where it happened.
int png_failed(const std::string& path)
{
  bmp_fatal("PNG error!", png_error_text, "file:", path, __LINE__);
  // A refused image is told once.
  if (!bmp_refusing()) bmp_fatal("PING-FILE ERROR!", "setjmp(png_ptr->jmpbuf", path, "", __LINE__);
  return 0;
}

}  // namespace

int load_png_into_scratch(const std::string& path, int index, int type, int bytes, int* full_width)
{
  if (!check_index(index, path) || !check_type(type, path) || !check_bytes(bytes, path)) return 0;
  const std::string name = bmp_file_name(path, ".png");

  png_decoder dec;
  if (!dec.png) {
    bmp_fatal("PING-FILE ERROR!", "!png_ptr", path, "", __LINE__);
    return 0;
  }
  if (!dec.info) {
    bmp_fatal("PING-FILE ERROR!", "!info_ptr", path, "", __LINE__);
    return 0;
  }
  const png_file_bytes file(name);
  if (file.size() < PNG_SIGNATURE_BYTES) return 0;
  if (png_sig_cmp(file.begin(), 0, PNG_SIGNATURE_BYTES) != 0) {
    bmp_fatal("PING-FILE ERROR!", "is_png=!png_sig_cmp(png_io_buf,0,8)", path, "", __LINE__);
    return 0;
  }
  png_reading reading(file);
  png_error_text[0] = 0;

  png_header_struct h{};
  if (!png_read_header(dec.png, dec.info, &h)) return png_failed(name);
  const int w = h.width > BMP_MAX_DIM ? BMP_MAX_DIM + 1 : static_cast<int>(h.width);
  const int hh = h.height > BMP_MAX_DIM ? BMP_MAX_DIM + 1 : static_cast<int>(h.height);
  if (!check_dx(w, path) || !check_dy(hh, path)) return 0;

  // Layers are blended by their alpha; one-byte images keep their red.
  const bool composed = type == BMP_LOAD_INSTRUMENT || type == BMP_LOAD_OVERLAY;
  const int want = composed ? 4 : bytes == 1 ? 3 : bytes;
  int ch = 0;
  size_t rowbytes = 0;
  if (!png_set_transforms(dec.png, dec.info, &h, want, &ch, &rowbytes)) return png_failed(name);
  if (ch < 1 || ch > 4 || rowbytes != static_cast<size_t>(w) * ch || (composed && ch != 4)) {
    bmp_fatal("PNG error!", "The decoded rows do not have the size asked for.", path, "", __LINE__);
    return 0;
  }

  int dx = w, dy = hh, os_x = 0, os_y = 0;
  const float scale = get_scale(path, index, type, &dx, &dy, &os_x, &os_y, full_width);
  if (scale <= 0.0f) return 0;
  const bool reduced_type = type == BMP_LOAD_TEXTURE || type == BMP_LOAD_KEEP;
  if (reduced_type && !bmp_texture_fits(path, index, bytes)) return 0;

  const bool scaled = scale != 1.0f;
  // What the image leaves of its texture, or of the canvas, reads as zero;
  // the part it covers is written whole below.
  if (!composed) {
    const int rows = reduced_type ? bmp_trunc_dim(ren.tex_dy_tot[index]) : bmp_rows_that_fit(*full_width, bytes);
    bmp_clear_around(dx, dy, *full_width, rows, bytes);
  }
  const bool direct = !composed && !scaled && ch == bytes && hh <= bmp_rows_that_fit(*full_width, bytes);
  uint8_t* base = direct ? scratch_array : BMP_scratch_temp();
  const size_t stride = direct ? static_cast<size_t>(*full_width) * bytes : static_cast<size_t>(w) * ch;
  for (int r = 0; r < hh; ++r) png_rows[r] = base + static_cast<size_t>(hh - 1 - r) * stride;
  if (!png_read_rows(dec.png)) return png_failed(name);

  const float iscale = 1.0f / scale;
  if (composed) compose_layer(base, w, hh, dx, dy, iscale, os_x, os_y, bytes);
  else if (!direct) copy_image(base, w, hh, ch, dx, dy, iscale, *full_width, bytes);
  return 1;
}
