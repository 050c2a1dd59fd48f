// Latency of handing one job to a worker and collecting it.
#include <benchmark/benchmark.h>

#include "HL_THREAD.h"

namespace {

int add_one(int v) { return v + 1; }

void BM_DispatchAndCollect(benchmark::State& state)
{
  THREAD_ForceCPUCount(static_cast<int>(state.range(0)));
  THREAD_Init();
  int v = 0;
  for (auto _ : state) {
    const int call = THREAD_RunAsync(add_one, v, 1);
    THREAD_IsDone(call, 5.0f);
    v = THREAD_DoneValue(call);
    THREAD_Cleanup(call);
  }
  benchmark::DoNotOptimize(v);
  THREAD_Cleanup();
  THREAD_ForceCPUCount(0);
}
BENCHMARK(BM_DispatchAndCollect)->Arg(1)->Arg(4)->UseRealTime();

// The same round trip when the job runs on its caller (one processor, not disk work).
void BM_InlineRoundTrip(benchmark::State& state)
{
  THREAD_ForceCPUCount(1);
  THREAD_Init();
  int v = 0;
  for (auto _ : state) {
    const int call = THREAD_RunAsync(add_one, v, 0);
    THREAD_IsDone(call, 5.0f);
    v = THREAD_DoneValue(call);
    THREAD_Cleanup(call);
  }
  benchmark::DoNotOptimize(v);
  THREAD_Cleanup();
  THREAD_ForceCPUCount(0);
}
BENCHMARK(BM_InlineRoundTrip);

// A batch of eight jobs spread over the workers and collected in order.
void BM_BatchOfEight(benchmark::State& state)
{
  THREAD_Init();
  int calls[8];
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) calls[i] = THREAD_RunAsync(add_one, i, 1);
    for (int i = 0; i < 8; ++i) {
      THREAD_IsDone(calls[i], 5.0f);
      THREAD_Cleanup(calls[i]);
    }
  }
  THREAD_Cleanup();
}
BENCHMARK(BM_BatchOfEight)->UseRealTime();

}  // namespace
