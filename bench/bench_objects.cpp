// Drawing 2,000 placed scenery objects in view: low blocks, tall buildings
// with roof lights, radio towers and hangars, by day and by night, with the
// buffer swap. CPU time is the main thread's own (our code and the calls it
// makes); real time includes the software renderer's threads. Run under the
// test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_objects
#include <benchmark/benchmark.h>


#include "HL_GRAPH.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "IO_OBJ.h"
#include "IO_OBJ_store.h"
#include "SCN_OBJ.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "plat_events.h"

namespace {

constexpr int OBJECTS = 2000;

float cell_of(float x, float z, int* i, int* j)
{
  *i = 100 + static_cast<int>(x / 90.0f);
  *j = 100 + static_cast<int>(z / 90.0f);
  return 0.0f;
}

bool open_scene()
{
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  opened = BENCH_open_window();
  if (!opened) return false;
  g_OGL_inited = 1;
  OBJ_set_ground_query(cell_of);
  // A grid of 50 x 40 objects, 40 m apart, from 100 m to 1.7 km ahead.
  const int kinds[4] = {2, 90, 3, 94};
  const float heights[4] = {20, 120, 60, 0};
  for (int k = 0; k < OBJECTS; ++k) {
    const float x = (k % 50 - 25) * 40.0f, z = -100.0f - (k / 50) * 40.0f;
    build_obs(x, z, (k * 37) % 360, heights[k % 4], k % 4 == 1 ? "block" : "kind", kinds[k % 4], 10);
  }
  return true;
}

void frame(int nite)
{
  glViewport(0, 0, 1024, 768);
  glClearColor(0.4f, 0.5f, 0.7f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1.0, 1.0, -0.75, 0.75, 1.0, 20000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(0, -60, 0);
  ren.lite_rat_on = nite ? 1.0f : 0.0f;
  OBJ_plot_instances();
  OGL_sbuf();
}

void BM_ObjectsInView(benchmark::State& state)
{
  if (!open_scene()) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  const int nite = static_cast<int>(state.range(0));
  for (auto _ : state) frame(nite);
  state.counters["objects"] = OBJECTS;
}
BENCHMARK(BM_ObjectsInView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
