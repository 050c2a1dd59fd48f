// One interface frame as the widgets will draw it: clear, a window frame of
// nine textured quads over the whole 1024 x 768 design screen, 2,000 glyph
// quads of 8 x 11 units, buffer swap. Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_frame
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "HL_GRAPH.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "OGL_STATE.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "plat_events.h"

namespace {

constexpr int ATLAS = 468;
constexpr int GLYPHS = 2000;

// The window and a stand-in atlas, made once for every run of the benchmark.
bool open_window()
{
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  opened = BENCH_open_window();
  if (!opened) return false;

  std::vector<uint8_t> texels(512 * 512 * 4);
  for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint8_t>(i * 37 % 251);
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(ATLAS, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 512, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  return true;
}

void cell(float x, float y, float dx, float dy, float s, float t, float ds, float dt)
{
  OGL_2dquad(ATLAS, 43, 1.0f, x, y, s, t, x, y + dy, s, t + dt, x + dx, y + dy, s + ds, t + dt, x + dx, y, s + ds, t,
             1, OGL_AL_BLEND);
}

void draw_frame()
{
  glClear(GL_COLOR_BUFFER_BIT);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  // Nine cells: corners, edges and the middle of a full-screen window frame.
  const float xs[4] = {0, 16, 1008, 1024}, ys[4] = {0, 16, 752, 768};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      cell(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j], i * 0.03f, j * 0.03f, 0.03f, 0.03f);
  for (int g = 0; g < GLYPHS; ++g) {
    const float x = 20.0f + (g % 120) * 8.0f, y = 40.0f + (g / 120) * 12.0f;
    cell(x, y, 8, 11, (g % 21) * 8 / 512.0f, (g % 5) * 11 / 512.0f, 8 / 512.0f, 11 / 512.0f);
  }
  OGL_sbuf();
}

void BM_InterfaceFrame(benchmark::State& state)
{
  if (!open_window()) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  for (auto _ : state) draw_frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InterfaceFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
