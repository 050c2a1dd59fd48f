// The simulator as a user runs it, timed: a copy of the install folder, the
// program started under the display in DISPLAY (run under Xvfb), driven by
// an event script. Measured: exec to the language texts read after the
// chooser's first frame, exec to the first frame of the flight, and the
// default start's frames, outside and in the forward view with the panel,
// with the program's own processor profile (its marks in "Error.out", tenths
// of a millisecond each; panel_ms is the panel's) and the processor time the
// program's main thread and the whole program spent per frame. With perf
// on the path the main thread is also sampled over those frames, and the
// share in the program's own code (cpu_code_ms) is told apart from the
// renderer's work done on that thread; without perf that figure is left out.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "Hl_MNW_init.h"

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

void write(const fs::path& p, const std::string& text)
{
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// Starts the program in the copy on the script written there.
pid_t start_program()
{
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(g_dir.c_str()) != 0) _exit(127);
    setenv("ZN_UNATTENDED", "1", 1);
    setenv("ZN_WINDOWED", "1", 1);
    setenv("ZN_EVENT_SCRIPT", (g_dir / "script.txt").c_str(), 1);
    execl("./Zephon", "./Zephon", static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Starts the program in the copy with the script; returns the seconds from
// exec until "Error.out" holds marker (negative when it never did), and
// waits for the program's end.
double run_until(const std::string& script, const std::string& marker)
{
  write(g_dir / "script.txt", script);
  fs::remove(g_dir / "Error.out");
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = start_program();
  double found = -1.0;
  int status = 0;
  for (;;) {
    if (found < 0.0 && slurp(g_dir / "Error.out").find(marker) != std::string::npos)
      found = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    if (std::chrono::steady_clock::now() - t0 > std::chrono::seconds(300)) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return found;
}

// Processor time in nanoseconds: the thread's own from the scheduler's
// count, the process's (all its threads, the renderer's included) from its
// clock; negative once the process is gone.
int64_t thread_cpu_ns(pid_t pid)
{
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  if (!(in >> ns)) return -1;
  return ns;
}

// The program's own threads: all but the software renderer's drawing
// threads ("llvmpipe-N") and its shader cache's ("<name>:disk$N").
int64_t own_threads_cpu_ns(pid_t pid)
{
  std::error_code ec;
  int64_t sum = 0;
  for (const auto& t : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::string comm;
    std::getline(std::ifstream(t.path() / "comm"), comm);
    if (comm.rfind("llvmpipe", 0) == 0 || comm.find(":disk$") != std::string::npos) continue;
    long long ns = 0;
    if (std::ifstream(t.path() / "schedstat") >> ns) sum += ns;
  }
  return ec ? -1 : sum;
}

int64_t process_cpu_ns(pid_t pid)
{
  clockid_t id;
  timespec ts{};
  if (clock_getcpuclockid(pid, &id) != 0 || clock_gettime(id, &ts) != 0) return -1;
  return int64_t{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}

// The processor time of the frames after the first skip ones, per frame.
struct frame_cpu {
  double thread_ms = 0.0;   // the main thread, where the frame step runs
  double own_ms = 0.0;      // the program's own threads, the renderer's left out
  double process_ms = 0.0;  // the whole program
  int frames = 0;           // frames the figures cover
  // The main thread's samples, when perf could profile it: those in the
  // program's own code (with the C and C++ libraries it called), and all.
  long code_samples = 0;
  long samples = 0;
};

// The main thread sampled by perf over the measured frames, with call
// chains, so that a library routine is credited to its caller: the C, math
// and C++ libraries called from the program are the program's time, called
// from the renderer the renderer's. The kernel's time is not the program's.
class thread_profile {
public:
  // Starts perf on the thread; nothing when perf is missing.
  void start(pid_t tid, const fs::path& data)
  {
    data_ = data;
    fs::remove(data_);
    pid_ = fork();
    if (pid_ == 0) {
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, 1);
        dup2(null, 2);
        close(null);
      }
      const std::string t = std::to_string(tid);
      execlp("perf", "perf", "record", "-q", "-e", "cpu-clock", "-F", "997", "--call-graph", "dwarf,8192", "-t",
             t.c_str(), "-o", data_.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  bool running() const { return pid_ > 0; }
  // Ends the recording; false when perf did not run.
  bool stop()
  {
    if (pid_ <= 0) return false;
    kill(pid_, SIGINT);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // perf ends on the interrupt with its status or by the signal itself.
    const bool ended = (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 128 + SIGINT)) ||
                       (WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
    std::error_code ec;
    return ended && fs::file_size(data_, ec) > 0 && !ec;
  }
  // Counts the samples in the program's code and all samples.
  void count(const std::string& program, long& code, long& all) const
  {
    code = all = 0;
    const std::string cmd = "perf script -F ip,sym,dso -i '" + data_.string() + "' 2>/dev/null";
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return;
    char buf[4096];
    int verdict = -1;  // -1 not yet known, 0 elsewhere, 1 the program's
    bool leaf = true, in_sample = false;
    auto end_sample = [&] {
      if (in_sample) {
        ++all;
        // A chain of library frames alone is the program's: the figure
        // errs on the side of the program's time.
        if (verdict != 0) ++code;
      }
      verdict = -1;
      leaf = true;
      in_sample = false;
    };
    while (fgets(buf, sizeof buf, f)) {
      const std::string line(buf);
      const size_t open_at = line.rfind('(');
      const size_t close_at = line.rfind(')');
      if (open_at == std::string::npos || close_at == std::string::npos || close_at < open_at) {
        end_sample();
        continue;
      }
      in_sample = true;
      const std::string dso = line.substr(open_at + 1, close_at - open_at - 1);
      const std::string base = dso.substr(dso.rfind('/') + 1);
      if (verdict < 0) {
        if (base == program) {
          verdict = 1;
        } else if (dso.find("kernel") != std::string::npos && leaf) {
          verdict = 0;  // the kernel's time, whoever asked for it
        } else if (base.rfind("libc.so", 0) != 0 && base.rfind("libm.so", 0) != 0 &&
                   base.rfind("libstdc++", 0) != 0 && base.rfind("libgcc_s", 0) != 0 &&
                   base.rfind("ld-linux", 0) != 0 && base != "[unknown]" && base != "inlined") {
          // A function inlined into another shows "(inlined)", its
          // enclosing function follows with the library's or program's name.
          verdict = 0;
        }
      }
      leaf = false;
    }
    end_sample();
    pclose(f);
  }

private:
  fs::path data_;
  pid_t pid_ = -1;
};

// Starts the program with the script and watches "Error.out" grow. The log
// reaches the file a buffer at a time, each write ending inside the line of
// the frame then running, so at each growth the complete profile lines count
// the frames done. The processor times are read at the first growth past
// skip frames and at the last one before the end.
// perf, when present, samples the main thread from the first of those
// reads to the first at or past stop frames.
frame_cpu run_counting(const std::string& script, int skip, int stop)
{
  write(g_dir / "script.txt", script);
  fs::remove(g_dir / "Error.out");
  const std::string log = (g_dir / "Error.out").string();
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = start_program();
  std::ifstream in;
  std::string partial;
  off_t seen_size = 0;
  int done = 0;
  struct sample {
    int done;
    int64_t thread_ns, own_ns, process_ns;
  };
  std::vector<sample> samples;
  thread_profile prof;
  bool prof_started = false, prof_recorded = false;
  // Counts the complete profile lines of what the file gained.
  auto read_on = [&](off_t size) {
    if (!in.is_open()) in.open(log, std::ios::binary);
    in.clear();
    in.seekg(seen_size);
    std::string chunk(static_cast<size_t>(size - seen_size), '\0');
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    chunk.resize(static_cast<size_t>(in.gcount()));
    seen_size += static_cast<off_t>(chunk.size());
    partial += chunk;
    size_t at;
    while ((at = partial.find('\n')) != std::string::npos) {
      if (partial.find("TOT:") < at) ++done;
      partial.erase(0, at + 1);
    }
  };
  int status = 0;
  for (;;) {
    struct stat st{};
    if (stat(log.c_str(), &st) == 0 && st.st_size > seen_size) {
      // Read at once, before the new text is counted.
      const int64_t th = thread_cpu_ns(pid), own = own_threads_cpu_ns(pid), pr = process_cpu_ns(pid);
      read_on(st.st_size);
      if (th >= 0 && own >= 0 && pr >= 0) samples.push_back({done, th, own, pr});
      if (!prof_started && done >= skip && th >= 0) {
        prof.start(pid, g_dir / "main_thread.perf");
        prof_started = true;
      }
      if (prof.running() && done >= stop) prof_recorded = prof.stop();
    }
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    if (std::chrono::steady_clock::now() - t0 > std::chrono::seconds(300)) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A program that ended early leaves a profile of its close too: none.
  if (prof.running()) prof.stop();
  struct stat st{};
  if (stat(log.c_str(), &st) == 0 && st.st_size > seen_size) read_on(st.st_size);
  // The last write of the frames is the one before the frames were all
  // done: the final one comes with the program's close.
  const sample* first = nullptr;
  const sample* last = nullptr;
  for (const sample& x : samples) {
    if (x.done < skip || x.done >= done) continue;
    if (!first) first = &x;
    last = &x;
  }
  frame_cpu f;
  if (first && last->done > first->done) {
    f.frames = last->done - first->done;
    f.thread_ms = (last->thread_ns - first->thread_ns) * 1e-6 / f.frames;
    f.own_ms = (last->own_ns - first->own_ns) * 1e-6 / f.frames;
    f.process_ms = (last->process_ns - first->process_ns) * 1e-6 / f.frames;
  }
  if (prof_recorded) prof.count("Zephon", f.code_samples, f.samples);
  return f;
}

bool lay_out()
{
  if (!g_dir.empty()) return true;
  const fs::path from = ZN_BENCH_INSTALL_DIR;
  if (!fs::exists(from / "Zephon")) return false;
  g_dir = fs::temp_directory_path() / ("zn-bench-first-frame-" + std::to_string(getpid()));
  fs::create_directories(g_dir);
  fs::copy(from, g_dir, fs::copy_options::recursive);
  for (const char* f : {"Error.out", "Data.out", "Zephon.out"}) fs::remove(g_dir / f);
  return true;
}

void remove_copy()
{
  if (!g_dir.empty()) fs::remove_all(g_dir);
}

// The preferences' last aircraft, a path under the program folder with
// colons; empty keeps the one the first start chose.
std::string g_aircraft;

void choose_aircraft()
{
  if (g_aircraft.empty()) return;
  const std::string path = app_path + g_aircraft;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", g_aircraft.substr(g_aircraft.rfind(':') + 1).c_str());
}

// Whether the next runs start with no cloud layers; the layers the first
// start drew are kept and put back after them.
bool g_cloudless = false;
int g_cloud_types[CLD_LAYERS] = {-1, -1};

// The preferences a first start left, with the processor profile switched on.
void profile_on()
{
  MACIBM_init_records(g_dir.string() + "/Zephon");
  const std::string prf = app_path + "Resources:Preferences:Orvane 7 Zephon.prf";
  handle_prefs(PRF_GEN, IO_READ, prf);
  mnw.track_cpu = 1;
  choose_aircraft();
  for (int k = 0; k < CLD_LAYERS; ++k) {
    if (g_cloud_types[k] < 0) g_cloud_types[k] = atm.cld_type[k];
    atm.cld_type[k] = g_cloudless ? 0 : g_cloud_types[k];
  }
  handle_prefs(PRF_GEN, IO_WRITE, prf);
}

void BM_StartToLanguageChooser(benchmark::State& state)
{
  if (!lay_out()) {
    state.SkipWithError("no simulator in the install folder");
    return;
  }
  for (auto _ : state) {
    fs::remove(g_dir / "Resources/Preferences/Orvane 7 Resolution.prf");
    // Return is taken in the chooser's first frame; the texts of the chosen
    // language are read at once after it.
    const double s = run_until("0 keydown 0x0D\n1 keyup 0x0D\n5 menu 308\n", "lowest free text index");
    state.SetIterationTime(s > 0 ? s : 0.0);
    if (s < 0) state.SkipWithError("the chooser was never answered");
  }
}
BENCHMARK(BM_StartToLanguageChooser)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartToFirstFrame(benchmark::State& state)
{
  if (!lay_out()) {
    state.SkipWithError("no simulator in the install folder");
    return;
  }
  if (!fs::exists(g_dir / "Resources/Preferences/Orvane 7 Zephon.prf")) run_until("0 keydown 0x0D\n5 menu 308\n", "");
  profile_on();
  for (auto _ : state) {
    // "math1" is the profile's first mark of the frame step.
    const double s = run_until("2 menu 308\n", "math1");
    state.SetIterationTime(s > 0 ? s : 0.0);
    if (s < 0) state.SkipWithError("no frame of the flight");
  }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// 900 frames of the start the script makes, the first 300 left out; per
// frame the program's own time by mark.
void start_frames(benchmark::State& state, const std::string& script, const std::string& aircraft,
                  const std::string& tag)
{
  if (!lay_out()) {
    state.SkipWithError("no simulator in the install folder");
    return;
  }
  if (!fs::exists(g_dir / "Resources/Preferences/Orvane 7 Zephon.prf")) run_until("0 keydown 0x0D\n5 menu 308\n", "");
  g_aircraft = aircraft;
  profile_on();
  for (auto _ : state) {
    double load[3] = {0, 0, 0};
    getloadavg(load, 1);
    const frame_cpu cpu = run_counting(script, 300, 860);
    double load_after[3] = {0, 0, 0};
    getloadavg(load_after, 1);
    std::istringstream log(slurp(g_dir / "Error.out"));
    std::string line;
    std::map<std::string, double> sum;
    double frame_s = 0.0;
    int frames = 0, seen = 0;
    while (std::getline(log, line)) {
      if (line.find("TOT:") == std::string::npos) continue;
      if (++seen <= 300) continue;
      std::istringstream in(line);
      std::string label;
      double v = 0;
      while (in >> label) {
        if (label == "TOT:") {
          in >> v;
          frame_s += v;
          break;
        }
        in >> v;
        sum[label] += v * 0.1;  // tenths of a millisecond
      }
      ++frames;
    }
    if (frames == 0) {
      state.SkipWithError("no profile in Error.out");
      break;
    }
    state.SetIterationTime(frame_s / frames);
    state.counters["fps"] = frames / frame_s;
    double own = 0.0;
    for (const auto& [label, ms] : sum) {
      state.counters[label + "_ms"] = ms / frames;
      own += ms / frames;
    }
    state.counters["marked_ms"] = own;
    // The processor time of the frames the log's buffered writes bound,
    // and the machine's one-minute load before and after the run.
    state.counters["cpu_thread_ms"] = cpu.thread_ms;
    state.counters["cpu_own_threads_ms"] = cpu.own_ms;
    state.counters["cpu_program_ms"] = cpu.process_ms;
    state.counters["cpu_frames"] = cpu.frames;
    // The program's own code's share of the main thread, by perf's samples
    // over about the same frames (left out when perf is missing).
    if (cpu.samples > 0) {
      // Kept for reading with perf report when ZN_BENCH_PERF_DIR names a folder.
      if (const char* keep = std::getenv("ZN_BENCH_PERF_DIR")) {
        std::error_code ec;
        fs::copy_file(g_dir / "main_thread.perf", fs::path(keep) / (tag + ".perf"),
                      fs::copy_options::overwrite_existing, ec);
      }
      state.counters["cpu_code_ms"] = cpu.thread_ms * static_cast<double>(cpu.code_samples) / cpu.samples;
      state.counters["cpu_code_share"] = static_cast<double>(cpu.code_samples) / cpu.samples;
      state.counters["perf_samples"] = cpu.samples;
    }
    state.counters["load_before"] = load[0];
    state.counters["load_after"] = load_after[0];
    if (cpu.frames == 0) state.SkipWithError("the log never grew past the skipped frames");
  }
}

// The default start, outside view ahead at 1024 x 768.
void BM_DefaultStartFrames(benchmark::State& state)
{
  start_frames(state, "10 keydown 0x4D\n11 keyup 0x4D\n900 menu 308\n", "", "default_start");
}
BENCHMARK(BM_DefaultStartFrames)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The legacy twin at the default start in the forward view with its older
// panel, the moving map included, at 1024 x 768.
void BM_LegacyTwinStartFrames(benchmark::State& state)
{
  start_frames(state, "900 menu 308\n", "Aircraft:General Aviation:Legacy Twin:Legacy Twin.acf", "legacy_twin");
}
BENCHMARK(BM_LegacyTwinStartFrames)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The default aircraft (the airliner) at the default start in the forward
// view with its panel, at 1024 x 768: the panel's own mark is panel_ms. The
// aircraft is named, so that a run after the legacy twin's flies it again.
void BM_DefaultPanelStartFrames(benchmark::State& state)
{
  start_frames(state, "900 menu 308\n", "Aircraft:Heavy Metal:B747-400 United:United-Air.acf", "default_panel_start");
}
BENCHMARK(BM_DefaultPanelStartFrames)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The default start as BM_DefaultStartFrames flies it, its cloud layers
// taken away: the frame time the clouds cost on the renderer, against it.
void BM_DefaultStartFramesCloudless(benchmark::State& state)
{
  g_cloudless = true;
  start_frames(state, "10 keydown 0x4D\n11 keyup 0x4D\n900 menu 308\n", "", "default_start_cloudless");
  g_cloudless = false;
  profile_on();
}
BENCHMARK(BM_DefaultStartFramesCloudless)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

struct cleanup {
  ~cleanup() { remove_copy(); }
} g_cleanup;

}  // namespace
