/*
 * Test images are built in memory and turned into PNG files through libpng or into BMP bytes by
 * hand, and BitmapTest puts them where the loader looks. A test_image keeps its top row first;
 * bmp_bytes reverses the rows, while write_png keeps their order. The put_ helpers write below the
 * fixture's temporary bitmap folder and return the path, and scratch_px then finds the loaded
 * pixels.
 */
#include "test_bitmap_images.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

// The fill repeats byte by byte, not pixel by pixel: three values colour an RGB image evenly, six
// give two alternating pixels, and {0} clears all channels. It must not be empty, since its size
// is the divisor.
test_image make_image(int w, int h, int channels, const std::vector<uint8_t>& fill)
{
  test_image img;
  img.w = w;
  img.h = h;
  img.channels = channels;
  img.px.resize(static_cast<size_t>(w) * h * channels);
  for (size_t i = 0; i < img.px.size(); ++i) img.px[i] = fill[i % fill.size()];
  return img;
}

static int colour_type_of(const test_image& img, const png_options& opt)
{
  // The palette is tested first because an index image has one channel and would otherwise be
  // written as grey.
  if (!opt.palette.empty()) return PNG_COLOR_TYPE_PALETTE;
  switch (img.channels) {
    case 1: return PNG_COLOR_TYPE_GRAY;
    case 2: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case 3: return PNG_COLOR_TYPE_RGB;
    default: return PNG_COLOR_TYPE_RGB_ALPHA;
  }
}

void write_png(const std::string& path, const test_image& img, const png_options& opt)
{
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // A libpng error in a later call jumps back here with a nonzero result; the file is closed and
  // the error passed on as an exception.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("libpng failed writing " + path);
  }
  png_init_io(png, f);
  const int ct = colour_type_of(img, opt);
  png_set_IHDR(png, info, img.w, img.h, opt.bit_depth, ct,
               opt.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> pal;
  // An incomplete triple at the end of the palette is ignored.
  for (size_t i = 0; i + 2 < opt.palette.size(); i += 3)
    pal.push_back({opt.palette[i], opt.palette[i + 1], opt.palette[i + 2]});
  if (!pal.empty()) png_set_PLTE(png, info, pal.data(), static_cast<int>(pal.size()));
  png_color_16 trns_col{};
  // libpng reads the gray field for grey images and the other three for RGB, so the first value
  // serves both kinds.
  trns_col.gray = opt.trns_rgb[0];
  trns_col.red = opt.trns_rgb[0];
  trns_col.green = opt.trns_rgb[1];
  trns_col.blue = opt.trns_rgb[2];
  if (!opt.trns.empty()) png_set_tRNS(png, info, opt.trns.data(), static_cast<int>(opt.trns.size()), nullptr);
  else if (opt.trns_colour) png_set_tRNS(png, info, nullptr, 0, &trns_col);
  png_set_gAMA(png, info, opt.gamma);
  // This writes the chunks that come before the pixels, so palette, transparency and gamma must be
  // set by now.
  png_write_info(png, info);

  // Samples at the file's depth: packed below 8 bits, doubled at 16.
  const int passes = png_set_interlace_handling(png);
  const int samples = img.w * img.channels;
  std::vector<uint8_t> row(static_cast<size_t>(samples) * 2 + 8);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < img.h; ++y) {
      // Packed samples are OR-ed into the row, so bits of the previous row must be gone.
      std::fill(row.begin(), row.end(), 0);
      const uint8_t* src = &img.px[static_cast<size_t>(y) * samples];
      for (int i = 0; i < samples; ++i) {
        if (opt.bit_depth == 16) {
          // Equal halves scale exactly: 200 becomes 200 * 257 = 51400.
          row[2 * i] = src[i];
          row[2 * i + 1] = src[i];
        } else if (opt.bit_depth == 8) {
          row[i] = src[i];
        } else {
          const int per_byte = 8 / opt.bit_depth;
          // The first sample takes the highest bits. At depth 2 the shifts are 6, 4, 2, 0, so
          // three samples of 2 give 0xA8. A sample too large for the depth would spill into its
          // neighbour.
          const int shift = 8 - opt.bit_depth * (i % per_byte + 1);
          row[i / per_byte] |= static_cast<uint8_t>(src[i] << shift);
        }
      }
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

// Stores the low byte first, as BMP fields require; s must already be long enough.
static void put(std::string& s, size_t off, uint32_t v, int n)
{
  for (int k = 0; k < n; ++k) s[off + k] = static_cast<char>(v >> (8 * k));
}

std::string bmp_header(int32_t width, int32_t height, uint16_t bit_count, uint32_t compression, uint16_t mark)
{
  // Fields not set below stay zero, among them the file size at offset 2.
  std::string h(54, '\0');
  put(h, 0, mark, 2);
  put(h, 10, 54, 4);
  put(h, 14, 40, 4);
  put(h, 18, static_cast<uint32_t>(width), 4);
  put(h, 22, static_cast<uint32_t>(height), 4);
  put(h, 26, 1, 2);
  put(h, 28, bit_count, 2);
  put(h, 30, compression, 4);
  return h;
}

std::string bmp_bytes(const test_image& rgb)
{
  std::string out = bmp_header(rgb.w, rgb.h);
  // Rounds up to a multiple of 4: width 3 gives 9, then 12.
  const int row_bytes = (rgb.w * 3 + 3) & ~3;
  for (int y = rgb.h - 1; y >= 0; --y) {
    std::string row(row_bytes, '\0');
    for (int x = 0; x < rgb.w; ++x) {
      const uint8_t* p = &rgb.px[(static_cast<size_t>(y) * rgb.w + x) * rgb.channels];
      row[x * 3] = static_cast<char>(p[2]);
      row[x * 3 + 1] = static_cast<char>(p[1]);
      row[x * 3 + 2] = static_cast<char>(p[0]);
    }
    out += row;
  }
  return out;
}

bool read_png_rgba(const std::string& path, test_image* out)
{
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  out->w = static_cast<int>(image.width);
  out->h = static_cast<int>(image.height);
  out->channels = 4;
  // The size depends on the format, so the format must be set first.
  out->px.resize(PNG_IMAGE_SIZE(image));
  const bool ok = png_image_finish_read(&image, nullptr, out->px.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

#include "HL_TYPES.h"

void BitmapTest::SetUp() { start_records_in(dir_.folder()); }

std::string BitmapTest::put_png(const std::string& rel, const test_image& img, const png_options& opt)
{
  // Writing an empty file first yields the path, and write_png then replaces its contents.
  const std::string path = dir_.write("Resources/bitmaps/" + rel, "");
  write_png(path, img, opt);
  return path;
}

std::string BitmapTest::put_bmp(const std::string& rel, const test_image& rgb)
{
  return dir_.write("Resources/bitmaps/" + rel, bmp_bytes(rgb));
}

std::string BitmapTest::put_bytes(const std::string& rel, const std::string& bytes)
{
  return dir_.write("Resources/bitmaps/" + rel, bytes);
}

// width is the whole texture's or canvas's, not the picture's: a 3-pixel image in a 4-pixel
// texture has pixel (0, 1) at index 4. Row 0 is the bottom of the picture.
const uint8_t* BitmapTest::scratch_px(int x, int y, int width, int bytes) const
{
  return scratch_array + (static_cast<size_t>(y) * width + x) * bytes;
}
