// Image loading: a 1024 x 1024 PNG, half of it transparent, decoded, filled
// at its transparent edges and uploaded with its mipmap chain; the decode and
// the edge fill alone. The upload needs the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_bitmap
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "plat_events.h"

namespace {

// Writes one PNG to a temporary folder and times three parts of loading it: the full load with
// upload, the decode, and the edge fill. start_records prepares the records and the picture once
// per process. open_window builds on it and adds a window and context, which only the upload
// benchmark asks for. The edge fill works on the pixels that the decode leaves in scratch_array.
constexpr int DIM = 1024;
constexpr int SLOT = 300;

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "zn-bench-bitmap";

// Noise in 32-pixel blocks, every other block fully transparent: a picture
// with many edges for the fill, and libpng compression close to real artwork.
void write_picture(const std::string& path)
{
  // One row of 4096 bytes, reused for the whole picture. It is constructed before setjmp, so a
  // jump back does not skip its construction.
  std::vector<uint8_t> row(DIM * 4);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here with a non-zero value, and this branch then frees
  // its structures and closes the file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, DIM, DIM, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_gAMA(png, info, 1.0 / 2.2);
  png_write_info(png, info);
  uint32_t seed = 12345;
  for (int y = 0; y < DIM; ++y) {
    for (int x = 0; x < DIM; ++x) {
      // Unsigned arithmetic wraps, and the fixed seed gives the same picture on every run.
      seed = seed * 1664525u + 1013904223u;
      uint8_t* p = &row[x * 4];
      // The cast wraps near the right edge: 255 plus noise of 15 is 270, stored as 14.
      p[0] = static_cast<uint8_t>(x / 4 + (seed >> 28));
      p[1] = static_cast<uint8_t>(y / 4 + (seed >> 29));
      p[2] = static_cast<uint8_t>(128 + (seed >> 27));
      // Transparent where the block indices add up to an odd number: x = 40, y = 0 gives 1 + 0, so
      // alpha is 0.
      p[3] = ((x / 32 + y / 32) % 2) ? 0 : 255;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

void start_records()
{
  static bool started = false;
  if (started) return;
  started = true;
  MACIBM_init_records(kFolder.string() + "/Zephon");
  std::filesystem::create_directories(kFolder / "Resources/bitmaps");
  write_picture((kFolder / "Resources/bitmaps/bench.png").string());
  mnw.tex_res = 4;
}

bool open_window()
{
  // -1 means not tried yet. Afterwards 0 or 1 is kept, so a failed attempt is not repeated.
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  start_records();
  PLAT_register_class(IBM_handlewin);
  mnw.set_res_req = 0;
  MACIBM_res_in_force();
  MACIBM_design_frame();
  // The context is requested only if the resolution was set.
  opened = MACIBM_setres(1) && MACIBM_getcontext();
  if (!opened) return false;
  OGL_init_caps();
  MACIBM_pump_messages();
  return true;
}

void BM_LoadTextureWithMipmaps(benchmark::State& state)
{
  if (!open_window()) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(OGL_texbmp(BMP_LOAD_TEXTURE, SLOT, BMP_FILTER_MAGENTA_MIP, "bench.png"));
  state.counters["vram_bytes"] = ren.tex_vram[SLOT];
}
BENCHMARK(BM_LoadTextureWithMipmaps)->Unit(benchmark::kMillisecond);

void BM_DecodeOnly(benchmark::State& state)
{
  start_records();
  for (auto _ : state) benchmark::DoNotOptimize(OGL_texbmp(BMP_LOAD_KEEP, SLOT, BMP_FILTER_MAGENTA_MIP, "bench.png"));
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);

void BM_EdgeFill(benchmark::State& state)
{
  start_records();
  OGL_texbmp(BMP_LOAD_KEEP, SLOT, BMP_FILTER_MAGENTA_MIP, "bench.png");
  // Keeps a copy of the decoded 4,194,304 bytes, since the fill works in place.
  std::vector<uint8_t> picture(scratch_array, scratch_array + DIM * DIM * 4);
  for (auto _ : state) {
    // Each pass needs the unfilled picture back, and the clock is stopped so that the copy is not
    // counted.
    state.PauseTiming();
    std::copy(picture.begin(), picture.end(), scratch_array);
    state.ResumeTiming();
    BMP_edge_fill(scratch_array, DIM, DIM);
  }
}
BENCHMARK(BM_EdgeFill)->Unit(benchmark::kMillisecond);

}  // namespace
