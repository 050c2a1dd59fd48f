#include "plat_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

std::string PLAT_program_path()
{
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string();
  return exe.string();
}

int PLAT_enter_folder(const std::string& native_path)
{
  return !native_path.empty() && ::chdir(native_path.c_str()) == 0 ? 1 : 0;
}

namespace {

// One name looked up in a folder without regard to case: its spelling there.
// The folder is read with readdir: a lookup that misses runs for every
// optional file an aircraft or a scenery tile may bring.
bool find_entry_nocase(const std::string& dir, const std::string& name, std::string* found)
{
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool hit = false;
  while (const dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      *found = e->d_name;
      hit = true;
      break;
    }
  }
  ::closedir(d);
  return hit;
}

bool exists_as_spelled(const char* path)
{
  struct stat st;
  return ::stat(path, &st) == 0;
}

// dir and name joined by one separator, as a path library joins them.
void join(std::string* dir, const std::string& name)
{
  if (!dir->empty() && dir->back() != '/') dir->push_back('/');
  dir->append(name);
}

}  // namespace

int PLAT_resolve_nocase(std::string& native_path)
{
  if (native_path.empty()) return 0;
  if (exists_as_spelled(native_path.c_str())) return 1;

  // The names of the path after its root; a path ending in a separator ends
  // in an empty name, repeated separators count as one.
  const std::string& in = native_path;
  const size_t first = in.find_first_not_of('/');
  const std::string root = in.substr(0, std::min(first, in.size()) == 0 ? 0 : 1);
  std::vector<std::string> names;
  std::vector<size_t> ends;  // where each name ends in the path as given
  for (size_t at = first; at != std::string::npos && at < in.size();) {
    const size_t slash = in.find('/', at);
    names.push_back(in.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
    ends.push_back(slash == std::string::npos ? in.size() : slash);
    if (slash == std::string::npos) break;
    at = in.find_first_not_of('/', slash);
    if (at == std::string::npos) names.emplace_back(), ends.push_back(in.size());
  }
  // The leading folders that exist as spelled are kept; the usual miss is the
  // last name alone, so they are looked for from the end.
  size_t kept = names.size();
  while (kept > 0) {
    --kept;
    if (kept == 0 || exists_as_spelled(in.substr(0, ends[kept - 1]).c_str())) break;
  }
  std::string out = root;
  for (size_t k = 0; k < kept; ++k) join(&out, names[k]);
  for (size_t k = kept; k < names.size(); ++k) {
    const std::string& name = names[k];
    std::string exact = out;
    join(&exact, name);
    if (name == "." || name == ".." || exists_as_spelled(exact.c_str())) {
      out = std::move(exact);
      continue;
    }
    std::string found;
    if (!find_entry_nocase(out, name, &found)) return 0;
    join(&out, found);
  }
  native_path = out;
  return 1;
}

int PLAT_read_file(const std::string& native_path, std::string* out, std::string* why, long long max_bytes)
{
  out->clear();
  const int fd = ::open(native_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return 0;
    *why = std::strerror(errno);
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    *why = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    *why = S_ISDIR(st.st_mode) ? "a folder stands in its place" : "it is not a plain file";
    ::close(fd);
    return -1;
  }
  if (st.st_size > max_bytes) {
    *why = "it holds " + std::to_string(st.st_size) + " bytes, more than " + std::to_string(max_bytes);
    ::close(fd);
    return -1;
  }
  out->resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  int err = 0;
  while (got < out->size()) {
    const ssize_t n = ::read(fd, out->data() + got, out->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got != out->size()) {
    *why = err ? std::strerror(err) : "it grew shorter while it was read";
    out->clear();
    return -1;
  }
  return 1;
}

int PLAT_make_dirs(const std::string& native_path)
{
  std::error_code ec;
  fs::create_directories(native_path, ec);
  return fs::is_directory(native_path, ec) ? 1 : 0;
}

namespace {

// The file a path finally names: a symbolic link is replaced through, not
// turned into a plain file.
std::string final_target(const std::string& path)
{
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(path, ec))) {
    fs::path real = fs::weakly_canonical(path, ec);
    if (!ec) return real.string();
  }
  return path;
}

}  // namespace

std::FILE* PLAT_replace_begin(const std::string& native_path, PLAT_replacement* r)
{
  r->target = final_target(native_path);
  r->temp.clear();
  r->in_place = false;
  struct stat st;
  const bool exists = ::stat(r->target.c_str(), &st) == 0;
  if (exists) {
    if (S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
      r->in_place = true;
      return std::fopen(r->target.c_str(), "wb");
    }
    // A file the user marked read-only stays as it is, as writing it in place
    // would have left it.
    if (::access(r->target.c_str(), W_OK) != 0) return nullptr;
  }
  const fs::path target(r->target);
  const std::string dir = target.has_parent_path() ? target.parent_path().string() + "/" : std::string();
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = dir + "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(++counter);
    // 0666 under the user's umask, as a plain new file gets.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    if (exists) (void)::fchmod(fd, st.st_mode & 07777);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
      const int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      errno = err;
      return nullptr;
    }
    r->temp = temp;
    return f;
  }
  errno = EEXIST;
  return nullptr;
}

int PLAT_replace_commit(std::FILE* f, PLAT_replacement* r)
{
  bool ok = std::fflush(f) == 0 && !std::ferror(f);
  if (r->in_place) {
    ok = std::fclose(f) == 0 && ok;
    return ok ? 1 : 0;
  }
  // The data reach the disk before the name moves: a crash in between leaves
  // either the old file or the whole new one, never an empty file.
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok && ::rename(r->temp.c_str(), r->target.c_str()) == 0) {
    const fs::path target(r->target);
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      (void)::fsync(dfd);  // the new name itself; the data are safe already
      ::close(dfd);
    }
    r->temp.clear();
    return 1;
  }
  const int err = errno;
  ::unlink(r->temp.c_str());
  r->temp.clear();
  errno = err;
  return 0;
}

void PLAT_replace_abandon(std::FILE* f, PLAT_replacement* r)
{
  if (f) std::fclose(f);
  if (!r->temp.empty()) ::unlink(r->temp.c_str());
  r->temp.clear();
}

namespace {

// The process id of a replacement's temporary name, 0 when the name is not one.
long temp_owner(const std::string& name)
{
  if (name.size() < 2 || name[0] != '.') return 0;
  const size_t tag = name.rfind(".tmp-");
  if (tag == std::string::npos || tag == 0) return 0;
  const std::string rest = name.substr(tag + 5);
  const size_t dash = rest.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return 0;
  if (rest.find_first_not_of("0123456789-") != std::string::npos) return 0;
  if (rest.find('-', dash + 1) != std::string::npos) return 0;
  if (dash > 9) return 0;
  return std::stol(rest.substr(0, dash));
}

bool process_runs(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

}  // namespace

int PLAT_remove_orphan_temps(const std::string& native_folder, int depth)
{
  int removed = 0;
  std::error_code ec;
  fs::recursive_directory_iterator it(native_folder, fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (it.depth() >= depth) it.disable_recursion_pending();
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec) || it->is_symlink(type_ec)) continue;
    const long pid = temp_owner(it->path().filename().string());
    if (pid <= 0 || process_runs(pid)) continue;
    if (fs::remove(it->path(), type_ec)) ++removed;
  }
  return removed;
}
