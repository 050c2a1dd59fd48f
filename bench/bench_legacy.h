// The timing loop of the legacy panel benchmarks: one pass of the legacy
// loop an iteration, on a cleared real window or through the panel recorder
// alone, the aircraft moved before each pass by the caller. What it counts is
// the pass's own: the main thread's CPU (the software renderer's work done on
// this thread included on a window), the switch queries OGL_setstate made,
// the texture binds that reached OpenGL and the draws of the kit's runs.
//
// Run the window cases under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_legacy_<name>
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "HL_GRAPH.h"
#include "OGL_STATE.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "ol_kit.h"
#include "ol_loop.h"
#include "p_record.h"

// The one window of the run, shown at its first use.
inline bool BENCH_legacy_window()
{
  static const bool shown = BENCH_open_window();
  return shown;
}

// With ZN_BENCH_DUMP set, the window's last picture is written to
// $ZN_BENCH_DUMP.<name>.rgba (raw RGBA, the viewport's size), so two builds'
// pictures can be compared pixel by pixel.
inline void BENCH_legacy_dump(const char* name)
{
  const char* base = std::getenv("ZN_BENCH_DUMP");
  if (base == nullptr) return;
  GLint vp[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, vp);
  std::vector<unsigned char> px(static_cast<size_t>(vp[2]) * static_cast<size_t>(vp[3]) * 4);
  glReadPixels(vp[0], vp[1], vp[2], vp[3], GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  const std::string path = std::string(base) + "." + name + ".rgba";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(px.data(), 1, px.size(), f);
    std::fclose(f);
  }
}

struct BENCH_legacy_totals {
  long passes = 0, queries = 0, binds = 0, kit_draws = 0;
  double cpu_s = 0.0;
  double per_pass(long n) const { return passes > 0 ? static_cast<double>(n) / static_cast<double>(passes) : 0.0; }
  double cpu_us() const { return passes > 0 ? 1e6 * cpu_s / static_cast<double>(passes) : 0.0; }
};

// The legacy loop once a frame on the window (window) or through the
// recorder, which the caller started; move(pass) before each.
template <class Move>
BENCH_legacy_totals BENCH_time_legacy_passes(benchmark::State& state, bool window, Move move)
{
  BENCH_legacy_totals t;
  for (auto _ : state) {
    move(t.passes);
    if (window) {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    } else {
      OLD_rec.calls.clear();
    }
    const long q0 = OGL_state_queries_made, b0 = OGL_binds_made, k0 = OLD_run_draws_made;
    const double t0 = BENCH_thread_cpu_s();
    OLD_ins_loop();
    t.cpu_s += BENCH_thread_cpu_s() - t0;
    t.queries += OGL_state_queries_made - q0;
    t.binds += OGL_binds_made - b0;
    t.kit_draws += OLD_run_draws_made - k0;
    if (window) glFinish();
    else benchmark::DoNotOptimize(OLD_rec.calls.data());
    ++t.passes;
  }
  return t;
}

// The counters of a timed run: through the recorder, the records of its last
// pass (the recorder then stopped); on the window, the binds and kit draws a
// pass. And the CPU a pass, either way.
inline void BENCH_legacy_counters(benchmark::State& state, bool window, const BENCH_legacy_totals& t)
{
  if (!window) {
    state.counters["draws"] = static_cast<double>(OLD_rec.calls.size());
    PANEL_rec_stop();
  } else if (t.passes > 0) {
    state.counters["binds"] = t.per_pass(t.binds);
    state.counters["kit_draws"] = t.per_pass(t.kit_draws);
  }
  state.counters["cpu_us"] = t.cpu_us();
}

// The picture of one fixed state, whatever the number of passes timed: the
// loop drawn passes times on the cleared window (eased needles settle), then
// written for BENCH_legacy_dump.
inline void BENCH_legacy_picture(const char* name, int passes = 1)
{
  for (int k = 0; k < passes; ++k) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    OLD_ins_loop();
  }
  glFinish();
  BENCH_legacy_dump(name);
}
