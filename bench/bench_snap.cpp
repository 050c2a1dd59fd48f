// Snapshot save and recall, one replay frame over a full path ring, the
// traffic pilot and a slot's puffs (into a full puff list), headless.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "FLTUTIL_replay.h"
#include "FLTUTIL_snap.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV_coords.h"
#include "PUFF_list.h"
#include "autopilot_traffic.h"
#include "integ_acf_local.h"

namespace {

void start()
{
  static bool done = false;
  if (done) return;
  done = true;
  const auto dir = std::filesystem::temp_directory_path() / ("zn-bench-snap-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  MACIBM_init_records(dir.string() + "/Zephon");
  mnw.prd_FM = 0.05f;
  for (int p = 0; p < ACF_SLOTS; ++p) {
    flt[p].dob_y = 1000.0;
    flt[p].V_msc = 60.0f;
    flt[p].cos_phi = flt[p].cos_the = flt[p].cos_psi = 1.0f;
    veh[p].V_ref_ms = 50.0f;
    // Inside the loaded region, so a recall of slot 0 shifts nothing.
    xdob_latlonel_with_xyz(&flt[p].dob_lat, &flt[p].dob_lon, &flt[p].dob_ele, 0.0, 1000.0, 0.0);
  }
}

void BM_snap_save(benchmark::State& state)
{
  start();
  snap_struct s{};
  for (auto _ : state) {
    snap_save(&s, 2);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_snap_save);

void BM_snap_recall_network(benchmark::State& state)
{
  start();
  snap_struct s{};
  snap_save(&s, 2);
  flt[2].update_type = 2;
  for (auto _ : state) {
    snap_recall(s, s, 0.5f);
    benchmark::DoNotOptimize(std::as_const(flt[2].vx));
  }
}
BENCHMARK(BM_snap_recall_network);

// The 6000-entry bracketing scan of one replay frame with a full ring.
void BM_replay_frame_full_ring(benchmark::State& state)
{
  start();
  flt[0].update_type = 0;
  pat.cntr_record = -1;
  for (int k = 0; k < SNAP_MAX - 1; ++k) {
    mnw.totl_time = 0.2f * static_cast<float>(k);
    replay_record_path();
  }
  for (auto _ : state) {
    mnw.totl_time = 500.0f;
    mnw.replay_mode = 5;
    update_with_replay();
  }
}
BENCHMARK(BM_replay_frame_full_ring);

void BM_traffic_frame(benchmark::State& state)
{
  start();
  flt[3].ai_app_mode = AI_CRUISE;
  for (auto _ : state) {
    flt[3].dob_x = flt[3].dob_z = 0.0;
    update_with_AI(3);
  }
}
BENCHMARK(BM_traffic_frame);

void BM_puffs_four_jets(benchmark::State& state)
{
  start();
  veh[1].num_engines = 4;
  for (int e = 0; e < 4; ++e) {
    veh[1].engn_type[e] = 5;
    flt[1].ENGN_burning_fuel[e] = 1;
  }
  veh[1].face_jet = 2.0f;
  veh[1].exhaust_rat = 1.0f;
  con.lcl_sig = 1.0f;
  mnw.puff40 = 1;
  for (auto _ : state) {
    plane_puffs(1);
    PUFF_move(0.025f);
  }
}
BENCHMARK(BM_puffs_four_jets);

}  // namespace
