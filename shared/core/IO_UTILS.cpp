#include "IO_UTILS.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "hl_string.h"
#include "plat_files.h"

int ftype_is_binary(int ftype)
{
  switch (ftype) {
    case FT_WPN: case FT_ACF: case FT_TRA: case FT_CAR: case FT_SPA: case FT_BMP: case FT_ENV: case FT_PRF:
      return 1;
    default:
      return 0;
  }
}

namespace {

// The longest path the system opens; a program path is not held to the
// 500-character text fields, so an install folder may lie as deep as this.
constexpr size_t PATH_CHARS_MAX = PATH_MAX - 1;

// 1 when the system can open a path this long; otherwise the path is named
// (its start) in "Error.out", once, and 0 comes back.
int path_fits(const std::string& p)
{
  if (p.size() <= PATH_CHARS_MAX) return 1;
  static bool told = false;
  if (!told) {
    told = true;
    xer << "A path of " << p.size() << " characters is longer than the system allows (" << PATH_CHARS_MAX
        << "), so it was not opened: " << p.substr(0, 200) << "...\n";
    xer.flush();
  }
  return 0;
}

}  // namespace

void set_dir_chars(std::string* str_path)
{
  std::string& p = *str_path;
  // The install folder is already a native path; only what follows it uses
  // the program's separators.
  size_t from = 0;
  if (!app_path.empty() && p.compare(0, app_path.size(), app_path) == 0) from = app_path.size();
  for (size_t i = from; i < p.size(); ++i) {
    if (p[i] == ':' || p[i] == '\\') p[i] = '/';
  }
}

std::string native_path(const std::string& stl_path)
{
  std::string p = stl_path;
  if (!path_fits(p)) return std::string();
  set_dir_chars(&p);
  PLAT_resolve_nocase(p);
  return p;
}

void set_ext(std::string& cs, int file_type)
{
  static const char* const ext[FT_CODES] = {
      "", "", ".AFL", ".WPN", ".ACF", ".OBJ", ".SIT", ".SMO", ".TXT", ".FMS", ".GAM", ".TRA",
      ".CAR", ".SPA", ".REG", ".WAV", ".BMP", ".ENV", "", "", "", "", "", ""};
  if (cs.size() > 4) cs.erase(cs.size() - 4);
  if (file_type >= 0 && file_type < FT_CODES) cs += ext[file_type];
}

static bool stream_good(std::istream& in) { return !in.fail() && !in.bad() && !in.eof(); }

int inf_open(std::string stl_path, int ftype, int version, int alert_bad_version)
{
  if (!path_fits(stl_path)) return 0;
  std::string path = native_path(stl_path);
  XInFile& in = inf[inf_use];
  in.clear();
  in.close();
  in.clear();

  const int binary = ftype_is_binary(ftype);
  inf_is_bin[inf_use] = binary;
  in.open(path, binary);
  if (!stream_good(in)) return 0;

  char mark = 0;
  if (!in.get(mark)) return 0;
  if (binary) {
    if (mark != 'a' && mark != 'i') return 0;
  } else {
    if (mark != 'A' && mark != 'I') return 0;
    char line_end;
    in.get(line_end);
  }
  rev_inf_bin = mark == 'a' ? 1 : 0;

  if (version > 0) {
    int stored;
    if (binary) {
      // A file that ends inside its header is no file of this kind: it fails
      // quietly like a bad mark rather than stopping the program.
      char b[4];
      if (!in.read(b, 4)) return 0;
      if (rev_inf_bin) std::reverse(b, b + 4);
      std::memcpy(&stored, b, 4);
    } else {
      stored = int_scan(path);
    }
    if (stored != version) {
      if (!alert_bad_version) return 0;
      __MACIBM_alert(0, "The following file is the wrong version for this version of Zephon:", path,
                     "Throw that file away.",
                     "You may have to re-install Zephon from the CD into a new folder, and throw away this "
                     "folder, if you cannot update or delete this file.",
                     17, "IO_UTILS", 861);
      return 0;
    }
    if (!binary) {
      str_scan(C_s, STR_DIM, 0);
      stl_s = C_s;
    }
  }
  return stream_good(in) ? 1 : 0;
}

// The file ouf_open began, for the message when it cannot be finished.
static std::string g_ouf_path;

static void alert_save_failed(const std::string& path)
{
#if defined(ZN_PROG_TERRAWRIGHT)
  const char* line3 = "It is recommended that you only use Terrawright to modify existing .env files, not create new ones.";
  const char* line4 = "Copy scenery folders from the DATA folder on your Zephon CD, and use those files as "
                      "starting-points for your work.";
#else
  const char* line3 = "Could the file or its folder be read-only? Files copied from a CD often are.";
  const char* line4 = "Make the file and its folder writable, or create the folder named in the path above, "
                      "then save again.";
#endif
  __MACIBM_alert(0,
                 "I could not save the file! Could the directory that the file sits in be missing? Or flagged "
                 "as READ-ONLY by the operating system? (Windows machines typically do this).",
                 path, line3, line4, 16, "IO_UTILS", 904);
}

int ouf_open(std::string stl_path, int ftype, int version)
{
  if (!path_fits(stl_path)) return 0;
  g_ouf_path = stl_path;
  std::string path = stl_path;
  set_dir_chars(&path);
  // Extensions are written in lower case: a name ending .ACF is saved as .acf.
  if (path.size() > 3) {
    for (size_t i = path.size() - 3; i < path.size(); ++i) {
      path[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(path[i])));
    }
  }
  // Names are looked up without regard to case, so an existing file of any
  // case is written over rather than shadowed by a second one; otherwise the
  // folders are matched the same way.
  std::string existing = path;
  if (PLAT_resolve_nocase(existing)) {
    path = existing;
  } else {
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
      std::string folder = path.substr(0, slash);
      if (PLAT_resolve_nocase(folder)) path = folder + path.substr(slash);
    }
  }
  ouf.clear();
  ouf.close();
  ouf.clear();

  if (ftype_is_binary(ftype)) {
    ouf_is_bin = 1;
    ouf.open(path, true, true);
    const unsigned char head[5] = {'i', static_cast<unsigned char>(version & 0xff),
                                   static_cast<unsigned char>((version >> 8) & 0xff),
                                   static_cast<unsigned char>((version >> 16) & 0xff),
                                   static_cast<unsigned char>((version >> 24) & 0xff)};
    if (ouf) ouf.write(reinterpret_cast<const char*>(head), 5);
  } else {
    ouf_is_bin = 0;
    ouf.open(path, false, true);
    ouf.setf(std::ios::fixed, std::ios::floatfield);
    if (ouf) {
      ouf << "I\n" << version << ' ';
      if (ftype == FT_APT) ouf << copyright_apt << '\n';
      else if (ftype == FT_NAV) ouf << copyright_nav << '\n';
      else ouf << "version\n";
    }
  }
  if (!ouf) {
    alert_save_failed(path);
    return 0;
  }
  return 1;
}

int ouf_commit(const char* failed_line)
{
  // A writer that stopped on a bad value has set the stream's state: what it
  // wrote is not a whole file either.
  const bool whole = !ouf.fail();
  if (whole) {
    ouf.close();
  } else {
    ouf.abandon();
  }
  const bool ok = whole && !ouf.fail();
  ouf.clear();
  if (ok) return 1;
  __MACIBM_alert(0, failed_line ? failed_line : "I could not write the whole file! Is the disk full?", g_ouf_path,
                 "The file that was there before is unchanged.", "", ALERT_MESSAGE, "IO_UTILS", __LINE__);
  return 0;
}

XException::XException() : file_("no exception"), line_(0), type_(17) {}

XException::XException(std::string c1, std::string c2, std::string c3, std::string c4, const char* file, int line,
                       int type)
    : c1_(std::move(c1)), c2_(std::move(c2)), c3_(std::move(c3)), c4_(std::move(c4)), file_(file), line_(line),
      type_(type)
{
}

void XException::ReportAndQuit() const { __MACIBM_alert(0, c1_, c2_, c3_, c4_, 17, file_, line_); }
