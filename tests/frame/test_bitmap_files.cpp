// Image files: names and folders, PNG colour types read at the pixel size the
// caller asks for, BMP alpha by filter type, damaged files, and BMP writing.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "HL_BITMAP.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "test_bitmap_images.h"

namespace {

// Image files are written into a temporary bitmap folder, loaded through OGL_texbmp, and checked
// by the pixels in scratch_array, the sizes in ren and the captured alerts. Most loads go through
// keep(), which leaves the texture in the buffer with its bottom row first. PNG bytes are expected
// as stored unless a test sets another gamma, while BMP colours are expected after win_gamma. A
// refused file throws XException, whereas a missing one only returns 0. The last two tests go the
// other way and write the buffer out with OGL_make_bmp.
class BitmapFiles : public BitmapTest {
protected:
  // Loads a file for slot 300 at full resolution, left in the scratch buffer.
  int keep(const std::string& name, int filter = BMP_FILTER_RGB)
  {
    // Setting 4 leaves slot 300 unreduced. At setting 3 a 600-pixel row would load 300 wide, and
    // the sizes and positions the tests expect would no longer hold.
    mnw.tex_res = 4;
    return OGL_texbmp(BMP_LOAD_KEEP, 300, filter, name);
  }
};

// ---------------------------------------------------------------- names

TEST_F(BitmapFiles, PngIsPreferredToABmpOfTheSameName)
{
  // With only the BMP present its blue value arrives through win_gamma and the visible width is 2.
  // Both differ for the PNG added next, so either check tells which file was read.
  put_bmp("world/lites/landing_light.bmp", make_image(2, 2, 3, {0, 0, 255}));
  ASSERT_EQ(keep("world:lites:landing_light.bmp"), 1);
  EXPECT_EQ(scratch_px(0, 0, 2, 3)[2], win_gamma[255]);
  EXPECT_EQ(ren.tex_dx_vis[300], 2);

  put_png("world/lites/landing_light.png", make_image(4, 4, 3, {255, 0, 0}));
  // The name asked for still ends in .bmp. A width of 4 and a red byte of 255 show that the PNG
  // beside it was taken.
  ASSERT_EQ(keep("world:lites:landing_light.bmp"), 1);
  EXPECT_EQ(scratch_px(0, 0, 4, 3)[0], 255);
  EXPECT_EQ(ren.tex_dx_vis[300], 4);
}

TEST_F(BitmapFiles, MissingImageChangesNothing)
{
  // Marker values: a load that returns 0 must leave both the slot's size and the buffer as they
  // were.
  ren.tex_dx_vis[300] = 77;
  scratch_array[0] = 42;
  EXPECT_EQ(keep("nowhere.bmp"), 0);
  EXPECT_EQ(ren.tex_dx_vis[300], 77);
  EXPECT_EQ(scratch_array[0], 42);
  // An empty BMP counts as missing; a PNG of fewer than 8 bytes too.
  put_bytes("empty.bmp", "");
  put_bytes("empty.png", "\x89PNG");
  // Both files exist here but are too short to count, so the load falls through the PNG and then
  // the BMP and returns 0 without an alert.
  EXPECT_EQ(keep("empty.bmp"), 0);
  EXPECT_TRUE(alerts_.alerts().empty());
}

TEST_F(BitmapFiles, FullNamesAreUsedAsTheyStand)
{
  EXPECT_EQ(BMP_full_path("world:x.png"), bmp_path + "world:x.png");
  std::string upper = app_path;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for non-ASCII letters in the folder name.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // A name that starts with the install folder is already full, even when its letters differ in
  // case, so it comes back unchanged and gets no bitmap folder in front.
  EXPECT_EQ(BMP_full_path(upper + "Aircraft:paint.png"), upper + "Aircraft:paint.png");

  // write_png creates no folders, so this one must exist before the file is opened. The file is
  // written with '/' and asked for with ':'.
  std::filesystem::create_directories(dir_.path() / "Aircraft");
  write_png(app_path + "Aircraft/paint.png", make_image(2, 2, 3, {5, 6, 7}));
  EXPECT_EQ(keep(app_path + "Aircraft:paint.png"), 1);
  EXPECT_EQ(scratch_px(1, 1, 2, 3)[1], 6);
}

TEST_F(BitmapFiles, EveryEighthTextureIsAnnounced)
{
  // Slot 224 is 28 * 8 and gets a text; 225 is not a multiple of 8 and gets an empty one. The load
  // type matters too: the same slot 224 stays silent for BMP_LOAD_KEEP.
  EXPECT_EQ(BMP_progress_text(BMP_LOAD_TEXTURE, 224, "world:lites:landing_light.bmp"),
            "Loading bitmap world:lites:landing_light.bmp.");
  EXPECT_EQ(BMP_progress_text(BMP_LOAD_TEXTURE, 225, "world:lites:landing_light.bmp"), "");
  EXPECT_EQ(BMP_progress_text(BMP_LOAD_KEEP, 224, "world:lites:landing_light.bmp"), "");
  // The bitmap folder is cut from the front of a full name, so the text shows only the part below
  // it.
  EXPECT_EQ(BMP_progress_text(BMP_LOAD_TEXTURE, 8, bmp_path + "terrain:grass.png"), "Loading bitmap terrain:grass.png.");

}

// ---------------------------------------------------------------- PNG pixel sizes

struct png_case {
  const char* name;
  int channels;                // of the file
  std::vector<uint8_t> pixel;  // one file pixel, repeated
  png_options opt;
  int filter;                  // sets the bytes asked for
  std::vector<uint8_t> want;   // one loaded pixel
};

// Two palette entries: index 0 is (10, 20, 30) and index 1 is (200, 100, 50). The optional alphas
// make index 0 opaque and index 1 transparent.
png_options palette_opt(bool with_trns)
{
  png_options o;
  o.palette = {10, 20, 30, 200, 100, 50};
  if (with_trns) o.trns = {255, 0};
  return o;
}

png_options depth(int bits)
{
  png_options o;
  o.bit_depth = bits;
  return o;
}

// Marks grey value 77 as transparent, so a pixel of 77 must load with alpha 0 when four bytes are
// asked for, and simply lose the mark when three are.
png_options grey_trns()
{
  png_options o;
  o.trns_colour = true;
  o.trns_rgb[0] = 77;
  return o;
}

TEST_F(BitmapFiles, PngPixelsComeOutInTheSizeAskedFor)
{
  // The filter sets the bytes per pixel: BMP_FILTER_RGB gives 3, BMP_FILTER_GREY 4 and
  // BMP_FILTER_ALPHA_MIP 1, which takes the first byte of the pixel. Files without alpha get 255.
  // The 2-bit grey value 2 is stretched to the full range: 2 * 255 / 3 = 170.
  const png_case cases[] = {
      {"grey as RGB", 1, {90}, {}, BMP_FILTER_RGB, {90, 90, 90}},
      {"grey as RGBA", 1, {90}, {}, BMP_FILTER_GREY, {90, 90, 90, 255}},
      {"RGB as RGBA", 3, {1, 2, 3}, {}, BMP_FILTER_GREY, {1, 2, 3, 255}},
      {"RGBA as RGB", 4, {1, 2, 3, 4}, {}, BMP_FILTER_RGB, {1, 2, 3}},
      {"grey+alpha as RGB", 2, {60, 7}, {}, BMP_FILTER_RGB, {60, 60, 60}},
      {"grey+alpha as RGBA", 2, {60, 7}, {}, BMP_FILTER_GREY, {60, 60, 60, 7}},
      {"palette as RGB", 1, {1}, palette_opt(false), BMP_FILTER_RGB, {200, 100, 50}},
      {"palette as RGBA", 1, {1}, palette_opt(false), BMP_FILTER_GREY, {200, 100, 50, 255}},
      {"palette with tRNS as RGB", 1, {0}, palette_opt(true), BMP_FILTER_RGB, {10, 20, 30}},
      {"palette with tRNS as RGBA", 1, {0}, palette_opt(true), BMP_FILTER_GREY, {10, 20, 30, 255}},
      {"grey with tRNS as RGB", 1, {77}, grey_trns(), BMP_FILTER_RGB, {77, 77, 77}},
      {"grey with tRNS as RGBA", 1, {77}, grey_trns(), BMP_FILTER_GREY, {77, 77, 77, 0}},
      {"16-bit RGB", 3, {200, 100, 50}, depth(16), BMP_FILTER_RGB, {200, 100, 50}},
      {"2-bit grey", 1, {2}, depth(2), BMP_FILTER_RGB, {170, 170, 170}},
      {"RGB as alpha only", 3, {120, 30, 40}, {}, BMP_FILTER_ALPHA_MIP, {120}},
      {"grey+alpha as alpha only", 2, {33, 99}, {}, BMP_FILTER_ALPHA_MIP, {33}},
  };
  for (const png_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three pixels a row: rows of 3 bytes a pixel are not a multiple of 4,
    // and a wrong row length shows in the second row.
    put_png("kinds/img.png", make_image(3, 2, c.channels, c.pixel), c.opt);
    // The largest texture here is 4 x 2 pixels of 4 bytes, 32 bytes in all. Filling 64 leaves
    // marked bytes behind it for the check after the pixel loops.
    std::memset(scratch_array, 0xEE, 64);
    ASSERT_EQ(keep("kinds:img.png", c.filter), 1);
    const int bytes = static_cast<int>(c.want.size());
    // Three pixels are rounded up to a texture width of 4, and that total width is the row length
    // used to find pixels below.
    ASSERT_EQ(ren.tex_dx_tot[300], 4);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 4; ++x) {
        const uint8_t* px = scratch_px(x, y, 4, bytes);
        for (int k = 0; k < bytes; ++k) {
          const int want = x < 3 ? c.want[k] : 0;  // the texture's fourth column is clear
          ASSERT_EQ(px[k], want) << "pixel " << x << "," << y << " byte " << k;
        }
      }
    }
    // Past its texture the buffer is none of the load's business: left as
    // it was, not cleared on every load.
    EXPECT_EQ(scratch_px(0, 2, 4, bytes)[0], 0xEE);
  }
  EXPECT_TRUE(alerts_.alerts().empty());
}

TEST_F(BitmapFiles, InterlacedPngReadsWhole)
{
  // Nine pixels a side go just past one 8 x 8 interlace block. Red numbers the pixels from 0 to
  // 80, so a pixel left out or put in the wrong place is noticed.
  test_image img = make_image(9, 9, 3, {0});
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) img.at(x, y)[0] = static_cast<uint8_t>(y * 9 + x);
  png_options o;
  o.interlaced = true;
  put_png("lace.png", img, o);
  ASSERT_EQ(keep("lace.png"), 1);
  // Row y of the file lands in buffer row 8 - y because the buffer starts with the bottom row.
  // Rows are 16 pixels apart, the next power of two above 9.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) ASSERT_EQ(scratch_px(x, 8 - y, 16, 3)[0], y * 9 + x);
}

TEST_F(BitmapFiles, PngWithoutGammaIsCorrectedLikeBmpColours)
{
  png_options o;
  o.gamma = 1.0 / 1.8;  // the default when a file names none
  put_png("g.png", make_image(1, 1, 3, {128, 0, 255}), o);
  ASSERT_EQ(keep("g.png"), 1);
  // Only the middle value depends on the curve and may differ by rounding. 0 and 255 are fixed
  // points of a gamma curve, so they must match exactly.
  EXPECT_NEAR(scratch_array[0], win_gamma[128], 2);
  EXPECT_EQ(scratch_array[1], 0);
  EXPECT_EQ(scratch_array[2], 255);
}

// ---------------------------------------------------------------- damaged PNG files

TEST_F(BitmapFiles, DamagedPngFilesEndWithTheirAlert)
{
  // The text is longer than 8 bytes, so the file does not count as missing and gets as far as the
  // signature check.
  put_bytes("fake.png", "this is no picture at all");
  EXPECT_THROW(keep("fake.png"), XException);
  EXPECT_EQ(alerts_.alerts().back().lines[0], "PING-FILE ERROR!");
  EXPECT_EQ(alerts_.alerts().back().lines[1], "is_png=!png_sig_cmp(png_io_buf,0,8)");

  const std::string whole = put_png("cut.png", make_image(64, 64, 3, {1, 2, 3}));
  // The signature, IHDR and gAMA chunks take 8 + 25 + 16 = 49 bytes, so a cut at 60 falls inside
  // the first pixel data chunk and the headers still read well.
  std::filesystem::resize_file(whole, 60);
  alerts_.clear();
  EXPECT_THROW(keep("cut.png"), XException);
  EXPECT_EQ(alerts_.alerts().front().lines[0], "PNG error!");
  EXPECT_EQ(alerts_.alerts().front().lines[1], "PNG Read Error, overran end of buffer!");
  // The first alert already names the file: it is the one the user sees.
  EXPECT_NE(alerts_.alerts().front().lines[3].find("cut.png"), std::string::npos) << alerts_.alerts().front().lines[3];
}

TEST_F(BitmapFiles, PngCutInsideItsPixelsIsReportedNotRead)
{
  test_image noise = make_image(200, 200, 3, {0});
  // The bytes run 0, 138, 25, 163 and so on. Neighbours always differ, which gives the file far
  // more pixel data than a plain colour would.
  for (size_t i = 0; i < noise.px.size(); ++i) noise.px[i] = static_cast<uint8_t>(i * 7919 % 251);
  const std::string whole = put_png("noise.png", noise);
  std::filesystem::resize_file(whole, std::filesystem::file_size(whole) / 2);
  EXPECT_THROW(keep("noise.png"), XException);
  EXPECT_EQ(alerts_.alerts().front().lines[0], "PNG error!");
  // The next load works: nothing of the failed one was left behind.
  put_png("fine.png", make_image(2, 2, 3, {4, 5, 6}));
  alerts_.clear();
  EXPECT_EQ(keep("fine.png"), 1);
  EXPECT_EQ(scratch_array[0], 4);
}

// ---------------------------------------------------------------- BMP files

TEST_F(BitmapFiles, BmpAlphaFollowsTheFilterType)
{
  // The left pixel is magenta, the key colour; the right one is an ordinary colour. Grey alpha is
  // the mean of the uncorrected file values: (255 + 0 + 255) / 3 = 170, and (30 + 60 + 91) / 3 =
  // 60 after dropping the fraction.
  put_bmp("keyed.bmp", make_image(2, 1, 3, {255, 0, 255, 30, 60, 91}));
  struct alpha_case {
    int slot, filter, magenta_alpha, other_alpha;
  };
  const alpha_case cases[] = {
      {300, BMP_FILTER_MAGENTA, 0, 255},  {300, BMP_FILTER_MAGENTA_MIP, 0, 255},
      {300, BMP_FILTER_GREY, 170, 60},    {300, BMP_FILTER_GREY_MIP, 170, 60},
      {430, BMP_FILTER_GREY, 0, 255},     // aircraft paint always keys out magenta
      {7800, BMP_FILTER_GREY, 0, 255},    // so do aircraft parts
  };
  for (const alpha_case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.filter));
    mnw.tex_res = 4;
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_KEEP, c.slot, c.filter, "keyed.bmp"), 1);
    const int w = static_cast<int>(ren.tex_dx_tot[c.slot]);
    EXPECT_EQ(scratch_px(0, 0, w, 4)[3], c.magenta_alpha);
    EXPECT_EQ(scratch_px(1, 0, w, 4)[3], c.other_alpha);
    EXPECT_EQ(scratch_px(1, 0, w, 4)[1], win_gamma[60]);
  }
  ASSERT_EQ(keep("keyed.bmp", BMP_FILTER_RGB), 1);
  EXPECT_EQ(scratch_px(1, 0, 2, 3)[2], win_gamma[91]);
  ASSERT_EQ(keep("keyed.bmp", BMP_FILTER_ALPHA_MIP), 1);
  EXPECT_EQ(scratch_array[1], win_gamma[30]);  // one byte: the red value
}

TEST_F(BitmapFiles, BmpRowsArePaddedToFourBytes)
{
  test_image img = make_image(3, 2, 3, {0});
  // Green is 1, 2, 3 in the top row and 11, 12, 13 in the bottom row. Each row has 9 bytes of
  // pixels and 3 of padding; a reader stepping 9 bytes would find padding at (0, 1) instead of 1.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) img.at(x, y)[1] = static_cast<uint8_t>(10 * y + x + 1);
  put_bmp("odd.bmp", img);
  ASSERT_EQ(keep("odd.bmp"), 1);
  EXPECT_EQ(scratch_px(0, 1, 4, 3)[1], win_gamma[1]);  // top row of the file image
  EXPECT_EQ(scratch_px(2, 0, 4, 3)[1], win_gamma[13]);
}

TEST_F(BitmapFiles, UnsuitableBmpFilesEndWithTheirAlert)
{
  struct bad_case {
    std::string header;
    std::string line1, line2, line4;
  };
  const std::string path = bmp_path + "bad.bmp";
  // Each header breaks one rule. Mark 0x4142 is stored low byte first and so reads "BA" instead of
  // "BM". In the last case the path stands in the second alert line, not the fourth.
  const bad_case cases[] = {
      {bmp_header(4, 4, 24, 0, 0x4142), "Trying to read a texture bitmap that is not a bitmap", "", path},
      {bmp_header(1025, 4), "Bitmap too wide! (max is 1024)", "", path},
      {bmp_header(4, 1025), "Bitmap too tall! (max is 1024)", "", path},
      {bmp_header(4, 4, 32), "Wrong bitmap color depth for texture!", "We need 24-bit color.", path},
      {bmp_header(4, 4, 24, 1), "Bitmap is compressed!", "", path},
      {bmp_header(0, 4), "Trying to create a texture either less than 1 or greater than 1024!", path, ""},
  };
  for (const bad_case& c : cases) {
    SCOPED_TRACE(c.line1);
    // 256 bytes cover the 4 x 4 images but not the oversized ones: 1025 x 4 needs 3076 * 4 =
    // 12304. Their own alerts are expected, so the size limits must be tested before the file
    // length.
    put_bytes("bad.bmp", c.header + std::string(4 * 16 * 4, '\0'));
    alerts_.clear();
    EXPECT_THROW(keep("bad.bmp"), XException);
    ASSERT_EQ(alerts_.alerts().size(), 1u);
    EXPECT_EQ(alerts_.alerts()[0].lines[0], c.line1);
    EXPECT_EQ(alerts_.alerts()[0].lines[1], c.line2);
    EXPECT_EQ(alerts_.alerts()[0].lines[3], c.line4);
    EXPECT_EQ(alerts_.alerts()[0].type, 17);
  }
}

// The pixel rows are read only when the file holds them all.
TEST_F(BitmapFiles, BmpShorterThanItsHeaderIsRefused)
{
  // A 3 x 2 image needs two rows of 12 bytes. The second file has 23, one too few, and the third
  // ends inside its 54-byte header.
  for (const std::string& bytes : {bmp_header(1024, 1024) + std::string(100, '\x11'),
                                   bmp_header(3, 2) + std::string(12 + 11, '\x11'), bmp_header(3, 2).substr(0, 30)}) {
    SCOPED_TRACE(bytes.size());
    put_bytes("short.bmp", bytes);
    ren.tex_dx_vis[300] = 5;
    alerts_.clear();
    EXPECT_THROW(keep("short.bmp"), XException);
    EXPECT_EQ(alerts_.last_first_line(), "Bitmap file is shorter than its header says!");
    EXPECT_EQ(ren.tex_dx_vis[300], 5);  // refused before anything changed
  }
  // All 24 pixel bytes are there, so the length check must accept a file that ends exactly with
  // its last row.
  put_bytes("exact.bmp", bmp_header(3, 2) + std::string(24, '\x11'));
  alerts_.clear();
  EXPECT_EQ(keep("exact.bmp"), 1);
}

TEST_F(BitmapFiles, BmpWriterPadsRowsAndSwapsToBlueFirst)
{
  const uint8_t pixels[18] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  std::memcpy(scratch_array, pixels, sizeof(pixels));
  OGL_make_bmp(dir_.folder() + "out.bmp", 3, 2);
  const std::string file = dir_.read("out.bmp");
  // 54 header bytes plus two rows of 12. The offsets checked next hold the low bytes of the file
  // size, width, height and bits per pixel.
  ASSERT_EQ(file.size(), 78u);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<uint8_t>(file[2]), 78);
  EXPECT_EQ(static_cast<uint8_t>(file[18]), 3);
  EXPECT_EQ(static_cast<uint8_t>(file[22]), 2);
  EXPECT_EQ(static_cast<uint8_t>(file[28]), 24);
  const std::string row0(file.data() + 54, 12);
  // The length is passed because the padding zeros would otherwise end the string early.
  EXPECT_EQ(row0, std::string("\x03\x02\x01\x06\x05\x04\x09\x08\x07\0\0\0", 12));
  EXPECT_EQ(static_cast<uint8_t>(file[66]), 12);  // second row starts after the padding
  EXPECT_EQ(scratch_array[0], 3);                  // the buffer is left blue first

  OGL_make_bmp(dir_.folder() + "big.bmp", 1024, 768);
  // Rows of 1024 * 3 = 3072 bytes need no padding: 3072 * 768 + 54 = 2359350.
  EXPECT_EQ(std::filesystem::file_size(dir_.path() / "big.bmp"), 2359350u);
}

TEST_F(BitmapFiles, WrittenBmpReadsBack)
{
  // The largest value is 44 * 5 = 220, so no byte wraps and all 45 differ.
  for (int i = 0; i < 5 * 3 * 3; ++i) scratch_array[i] = static_cast<uint8_t>(i * 5);
  std::filesystem::create_directories(dir_.path() / "Resources/bitmaps");
  OGL_make_bmp(bmp_path + "round.bmp", 5, 3);
  ASSERT_EQ(keep("round.bmp"), 1);
  // Pixel (4, 2) is number 2 * 5 + 4 = 14 and starts at byte 42. It returns to the same place, now
  // in rows of 8 pixels, with red first again and win_gamma applied by the load.
  EXPECT_EQ(scratch_px(4, 2, 8, 3)[0], win_gamma[(14 * 3) * 5]);
  EXPECT_EQ(scratch_px(4, 2, 8, 3)[2], win_gamma[(14 * 3 + 2) * 5]);
}

}  // namespace
