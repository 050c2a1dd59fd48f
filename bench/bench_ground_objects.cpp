// The ground-object pass of the default start: the simulator started in this
// process from a copy of the install folder as a first flight starts (the
// default aircraft on the default airport's runway, the region round it
// loaded with its airports, placed objects, automatic scenery and roads), its
// frames run until the start has settled, then the pass the scene frame runs
// right after the terrain (airports, the tiles' and the automatic scenery's
// objects, lights, trees, people and vehicles) drawn again and again from the
// camera of the last frame. CPU time is the main thread's own (our code and
// the driver calls it makes); real time includes the software renderer's
// threads. The counters share the main thread's time out by the steps the
// pass reports to the scene trace (each from its report to the next one),
// in microseconds a pass. Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_ground_objects
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstring>
#include <map>
#include <string>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "Hl_MNW.h"
#include "SCN_OBJ.h"
#include "SCN_trace.h"
#include "hl_gl.h"
#include "sim_here.h"

namespace {

// The camera and viewport the scene frame had when its ground pass began.
struct pass_camera {
  GLint viewport[4] = {};
  GLfloat projection[16] = {}, modelview[16] = {};
  bool seen = false;
};
pass_camera g_camera;

void capture_camera(const char* step)
{
  if (std::strcmp(step, "cover_terrain") != 0) return;
  glGetIntegerv(GL_VIEWPORT, g_camera.viewport);
  glGetFloatv(GL_PROJECTION_MATRIX, g_camera.projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, g_camera.modelview);
  g_camera.seen = true;
}

// The main thread's processor time, microseconds.
double thread_us()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec * 1e-3;
}

// Time by step of the pass: from each report to the next, the last step's
// share ending with the pass.
std::map<std::string, double> g_step_us;
std::string g_step;
double g_step_t0 = 0.0;

void time_step(const char* step)
{
  const double now = thread_us();
  if (!g_step.empty()) g_step_us[g_step] += now - g_step_t0;
  g_step = step;
  g_step_t0 = now;
}

// The install folder outlives every run of the benchmarks.
FlightInstall* g_install = nullptr;

// Started once for every benchmark of the binary; false without a simulator
// in the build or a display.
bool start(int view)
{
  static int started = -1;
  if (started < 0) {
    g_install = new FlightInstall;
    started = g_install->make() && SIM_start_here(*g_install, sim_start_options{}) ? 1 : 0;
    if (started) SIM_frames(5);  // past the first frame's floor
  }
  if (!started) return false;
  APPLICATION_handlemenu(view);
  // The start settles; the last frame leaves its camera, its airports in
  // range and its cells in view behind.
  SIM_frames(25);
  g_camera.seen = false;
  scn_trace = capture_camera;
  SIM_frames(1);
  scn_trace = nullptr;
  return g_camera.seen;
}

void pass()
{
  glViewport(g_camera.viewport[0], g_camera.viewport[1], g_camera.viewport[2], g_camera.viewport[3]);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(g_camera.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(g_camera.modelview);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  scn_trace = time_step;
  APPLICATION_cover_terrain();
  scn_trace = nullptr;
  time_step("");
  g_step.clear();
  OGL_sbuf();
}

// range(0): the view chosen after the start (the menu's view item).
void BM_DefaultStartGroundObjects(benchmark::State& state)
{
  if (!start(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no simulator in the install folder, or no display");
    return;
  }
  g_step_us.clear();
  const long binds0 = OGL_binds_made;
  for (auto _ : state) pass();
  state.counters["vehicles"] = ren.car_size;
  // Texture changes that reached OpenGL: each ends the driver's batch.
  state.counters["binds"] = benchmark::Counter(static_cast<double>(OGL_binds_made - binds0),
                                               benchmark::Counter::kAvgIterations);
  for (const auto& [step, us] : g_step_us)
    state.counters[step + "_us"] = benchmark::Counter(us, benchmark::Counter::kAvgIterations);
}
// The forward view with the panel, and the chase view that sees the
// aircraft from behind with more of the airport round it.
BENCHMARK(BM_DefaultStartGroundObjects)->Arg(1500)->Arg(1518)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The copy of the install folder goes with the process.
struct cleanup {
  ~cleanup() { delete g_install; }
} g_cleanup;

}  // namespace
