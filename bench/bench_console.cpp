// The serial cockpit console's share of a frame with every unit fitted, on a
// pseudo-terminal: one 20-Hz output frame built, compared and sent with a
// read-out changed, and 200 waiting input bytes read and decoded. Putting
// the bytes on the line and taking the output off it is the console's work
// and is left out of the time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HL_HARDWARE_local.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"

namespace {

// Axis messages and knob turns: what a console sends all the time while flown.
std::vector<unsigned char> input_bytes()
{
  std::vector<unsigned char> b;
  const unsigned char axes[] = {0x80, 0x81, 0x85, 0x89, 0x84, 0x88, 0x86, 0x8A};
  for (int i = 0; b.size() < 196; ++i) {
    b.push_back(axes[i % 8]);
    b.push_back(static_cast<unsigned char>(20 + (i * 37) % 200));
  }
  b.insert(b.end(), {0xF8, 0x02, 0xE8, 0x03});
  return b;
}

void BM_console_frame(benchmark::State& state)
{
  const auto dir = std::filesystem::temp_directory_path() / ("zn-bench-console-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  MACIBM_init_records(dir.string() + "/Zephon");
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  setenv("ZN_COM1", ptsname(master), 1);
  mnw.eq_pfc_yoke = mnw.eq_pfc_pedals = mnw.eq_pfc_switches = mnw.eq_pfc_centercon = mnw.eq_ped_wibrk = 1;
  mnw.eq_pfc_throt = 4;
  for (int k = 0; k < HW_AXES; ++k) mnw.PFC_thro_max[k] = 230.0f, mnw.PFC_thro_min[k] = 20.0f;
  for (int n = 0; n < 6; ++n) nav.power[n] = 1;
  veh[0].num_engines = 2;
  veh[0].throt_max_FWD = 1.0f;
  init_hardware_out();
  const int probe = open(ptsname(master), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  const std::vector<unsigned char> in = input_bytes();
  unsigned char sink[4096];
  mnw.puff20 = 1;
  int freq = 10800;
  for (auto _ : state) {
    state.PauseTiming();
    while (read(master, sink, sizeof(sink)) > 0) {
    }
    if (write(master, in.data(), in.size()) != static_cast<ssize_t>(in.size())) state.SkipWithError("write");
    int waiting = 0;
    for (int t = 0; t < 1000 && waiting < static_cast<int>(in.size()); ++t) {
      ioctl(probe, FIONREAD, &waiting);
      if (waiting < static_cast<int>(in.size())) usleep(50);
    }
    freq = freq >= 11795 ? 10800 : freq + 5;
    nav.Nfreq[0] = freq;
    state.ResumeTiming();
    update_hardware_out();
  }
  close(probe);
  HW_reset_state();
  close(master);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_console_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
