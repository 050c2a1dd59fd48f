#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"

namespace {

void fatal_is_a_finding(const ALERT_record& rec)
{
  if (rec.type != ALERT_FATAL) return;
  std::fprintf(stderr, "fatal alert while reading a damaged file (%s, line %d):\n%s\n%s\n%s\n%s\n",
               rec.file.c_str(), rec.line, rec.lines[0].c_str(), rec.lines[1].c_str(), rec.lines[2].c_str(),
               rec.lines[3].c_str());
  std::abort();
}

std::string g_folder;

}  // namespace

void fuzz_start()
{
  if (!g_folder.empty()) return;
  // Each input is written as a file for the reader to open: in memory
  // (/dev/shm) where there is one, so an input costs no disk traffic.
  const std::string name = "zn-fuzz-" + std::to_string(getpid());
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::path("/dev/shm") / name;
  if (!std::filesystem::create_directories(dir, ec) || ec) {
    dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(dir);
  }
  g_folder = dir.string() + "/";
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
  });
  MACIBM_init_records(g_folder + "Zephon");
  ALERT_set_sink(fatal_is_a_finding);
}

std::string fuzz_put(const std::string& prog_rel, const uint8_t* data, size_t size)
{
  std::string native = prog_rel;
  std::replace(native.begin(), native.end(), ':', '/');
  const std::filesystem::path file = std::filesystem::path(g_folder) / native;
  // The file is written over where it stands and then cut to the input's
  // length, so that it keeps its pages from one input to the next instead of
  // giving them back and asking for them again. Its folder is made when the
  // file cannot be opened.
  const auto open_file = [&file] { return ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644); };
  int fd = open_file();
  if (fd < 0) {
    std::filesystem::create_directories(file.parent_path());
    fd = open_file();
  }
  if (fd >= 0) {
    size_t done = 0;
    while (done < size) {
      const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    if (::ftruncate(fd, static_cast<off_t>(done)) != 0) std::perror("fuzz_put");
    ::close(fd);
  }
  return app_path + prog_rel;
}

void fuzz_require(bool holds, const char* promise)
{
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}
