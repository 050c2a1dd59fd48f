// The data window's graph tab with five graphed sets: the scan of the whole
// history and the curve pieces of 40 curves of 1800 samples each, as one frame
// computes them before drawing (the drawing itself needs a display).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "HL_DATAOUT.h"
#include "WINDOWS_dat.h"

namespace {

void fill_history()
{
  for (int t = 0; t < GRF_SAMPLES; ++t) {
    grf_time[t] = 0.05f * static_cast<float>(t);
    for (int s = 0; s < GRF_SLOTS; ++s)
      for (int k = 0; k < 8; ++k) grf_data[s][k][t] = std::sin(0.01f * static_cast<float>(t * (s + 1) + k));
  }
}

void BM_DataGraphFrame(benchmark::State& state)
{
  fill_history();
  dat_graph g;
  g.x_lo = 10;
  g.x_hi = 1014;
  g.y_lo = 152;
  g.y_hi = 700;
  g.d_t = 90;  // the whole history in view: every piece is drawn
  std::vector<dat_segment> pieces;
  pieces.reserve(GRF_SLOTS * 8 * GRF_SAMPLES);
  int cursor = -1;
  for (auto _ : state) {
    DAT_graph_scan(&g);
    DAT_graph_mouse(&g, 500, 400, 0.02f);
    DAT_graph_curves(g, &pieces, &cursor);
    benchmark::DoNotOptimize(pieces.data());
  }
  state.counters["pieces"] = static_cast<double>(pieces.size());
}
BENCHMARK(BM_DataGraphFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
