#include "plat_files.h"

#include <strings.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string PLAT_program_path()
{
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string();
  return exe.string();
}

// One component looked up in a folder without regard to case.
static int find_entry_nocase(const fs::path& dir, const std::string& name, fs::path* found)
{
  std::error_code ec;
  fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (strcasecmp(entry.c_str(), name.c_str()) == 0) {
      *found = dir / entry;
      return 1;
    }
  }
  return 0;
}

int PLAT_resolve_nocase(std::string& native_path)
{
  std::error_code ec;
  if (native_path.empty()) return 0;
  if (fs::exists(native_path, ec)) return 1;

  fs::path in(native_path);
  fs::path out = in.root_path();
  for (const fs::path& part : in.relative_path()) {
    std::string name = part.string();
    fs::path exact = out / part;
    if (name == "." || name == ".." || fs::exists(exact, ec)) {
      out = exact;
      continue;
    }
    fs::path found;
    if (!find_entry_nocase(out, name, &found)) return 0;
    out = found;
  }
  native_path = out.string();
  return 1;
}

int PLAT_make_dirs(const std::string& native_path)
{
  std::error_code ec;
  fs::create_directories(native_path, ec);
  return fs::is_directory(native_path, ec) ? 1 : 0;
}
