// One panel pass of the orbiter's own panel in flight on its re-entry: the
// primary display, the approach plan and the trajectory page with its head-up
// display, drawn on the window from the generated artwork, with the vehicle
// moving from pass to pass. Reports the main thread's own CPU per pass
// (cpu_us). Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_orbiter_panel
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ctime>

#include "HL_DRPLANE_texset.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "bench_content.h"
#include "bench_panel.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "p_record.h"
#include "p_update.h"

namespace {

bool load_orbiter()
{
  static bench_shown_install folder("orbiter-panel");
  if (!folder.shown) return false;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s",
                (acf_path + "Space Ships:Space Shuttle:Shuttle Orbiter.acf").c_str());
  if (load_plane(0) != 1) return false;
  geo_panel_views();
  // A destination airport with a runway, 40 nm ahead.
  BENCH_orbiter_approach();
  stg.HUD_on = 1;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
  mnw.prd_FM = 1.0f / 60.0f;
  return true;
}

void BM_OrbiterPanelPass(benchmark::State& state)
{
  if (!load_orbiter()) {
    state.SkipWithError("no window or no aircraft");
    return;
  }
  // One recorded pass first: what each display drew, so a display that
  // draws nothing shows in the counters instead of flattering the time.
  PANEL_rec_start(1);
  APPLICATION_update_panel();
  int drawn[4] = {0, 0, 0, 0};
  for (const PANEL_draw& d : PANEL_rec.calls)
    for (int k = 0; k < 4; ++k)
      if (d.type == (k == 3 ? 1 : 188 + k)) ++drawn[k];
  PANEL_rec_stop();
  state.counters["prim_draws"] = drawn[0], state.counters["horz_draws"] = drawn[1];
  state.counters["vert_draws"] = drawn[2], state.counters["hud_draws"] = drawn[3];
  BENCH_time_panel_passes(state, [](long passes) {
    const float t = static_cast<float>(passes % 600) / 60.0f;
    flt_struct& f = flt[0];
    f.dob_x += 800.0 / 60.0;
    f.the = 10.0f * std::sin(t), f.phi = 30.0f * std::sin(0.7f * t);
    f.alpha = 20.0f + 5.0f * std::sin(t), f.h_ind_ft = 80000.0f - 100.0f * t;
    mnw.totl_time = t;
  });
}
BENCHMARK(BM_OrbiterPanelPass)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
