// The aircraft editor as a user starts it, timed: a copy of the install folder
// with its generated artwork, the program started under the display in
// DISPLAY (run under Xvfb) and quit from its first frames by the event script.
// Measured: exec to the program's end, which holds the frame's start-up, the
// inventory walk of the artwork folder, the 613 instrument images loaded, the
// new aircraft, the first frames and the preference file written at the end;
// and exec to the language texts read, early in the frame's start-up. Then
// the artwork steps alone, in this process on the install folder itself: the
// inventory walk, and the decoding of every instrument type's image (without
// the upload, which needs the window).
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "HL_BITMAP.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "PLN_ART.h"

namespace fs = std::filesystem;

namespace {

fs::path g_dir;

std::string slurp(const fs::path& p)
{
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool lay_out()
{
  if (!g_dir.empty()) return true;
  const fs::path from = ZN_BENCH_INSTALL_DIR;
  if (!fs::exists(from / "Craftwright")) return false;
  g_dir = fs::temp_directory_path() / ("zn-bench-editor-start-" + std::to_string(getpid()));
  fs::create_directories(g_dir);
  for (const fs::directory_entry& e : fs::directory_iterator(from))
    if (e.is_directory()) fs::copy(e.path(), g_dir / e.path().filename(), fs::copy_options::recursive);
  fs::copy_file(from / "Craftwright", g_dir / "Craftwright");
  return true;
}

// Runs the editor once with the script; the seconds from exec until
// "Error.out" holds marker (negative when it never did) and until the end.
struct Timing {
  double marker_s = -1.0, end_s = -1.0;
  int status = -1;
};

Timing run(const std::string& script, const std::string& marker)
{
  std::ofstream(g_dir / "script.txt", std::ios::binary) << script;
  fs::remove(g_dir / "Error.out");
  fs::remove(g_dir / "Resources/Preferences/Orvane 7 Craftwright.prf");
  Timing t;
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(g_dir.c_str()) != 0) _exit(127);
    setenv("ZN_UNATTENDED", "1", 1);
    setenv("ZN_EVENT_SCRIPT", (g_dir / "script.txt").c_str(), 1);
    if (!freopen("/dev/null", "w", stdout)) _exit(127);
    execl("./Craftwright", "./Craftwright", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  for (;;) {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (t.marker_s < 0.0 && !marker.empty() && slurp(g_dir / "Error.out").find(marker) != std::string::npos)
      t.marker_s = now;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      t.end_s = now;
      break;
    }
    if (now > 300.0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  t.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return t;
}

void BM_EditorStartToFirstFrames(benchmark::State& state)
{
  if (!lay_out()) {
    state.SkipWithError("no editor in the install folder");
    return;
  }
  for (auto _ : state) {
    // Quit in the first frames.
    const Timing t =
        run("1 menu 305\n", "lowest free text index");
    if (t.status != 0) {
      state.SkipWithError("the editor did not end normally");
      break;
    }
    state.SetIterationTime(t.end_s);
    state.counters["texts_read_ms"] = t.marker_s * 1000.0;
  }
}
BENCHMARK(BM_EditorStartToFirstFrames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

bool in_install()
{
  const fs::path from = ZN_BENCH_INSTALL_DIR;
  if (!fs::is_directory(from / "Resources/bitmaps/cockpit")) return false;
  MACIBM_init_records((from / "Craftwright").string());
  return true;
}

void BM_EditorArtworkWalk(benchmark::State& state)
{
  if (!in_install()) {
    state.SkipWithError("no artwork in the install folder");
    return;
  }
  for (auto _ : state) {
    num_bmps_found = 0;
    handle_ins_level(bmp_path + "cockpit:");
  }
  state.counters["files"] = num_bmps_found;
}
BENCHMARK(BM_EditorArtworkWalk)->Unit(benchmark::kMillisecond);

void BM_EditorArtworkDecode(benchmark::State& state)
{
  if (!in_install()) {
    state.SkipWithError("no artwork in the install folder");
    return;
  }
  int loaded = 0;
  for (auto _ : state) {
    loaded = 0;
    for (int t = 0; t < INS_TYPES; ++t)
      loaded += OGL_texbmp(BMP_LOAD_KEEP, PLN_INS_TEX_FIRST + t, BMP_FILTER_MAGENTA, ins_path[t]);
  }
  state.counters["images"] = loaded;
}
BENCHMARK(BM_EditorArtworkDecode)->Unit(benchmark::kMillisecond);

struct cleanup {
  ~cleanup()
  {
    if (!g_dir.empty()) fs::remove_all(g_dir);
  }
} g_cleanup;

}  // namespace
