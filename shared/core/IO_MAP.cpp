#include "IO_MAP.h"
#include "hl_scan.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "HL_ALERT.h"
#include "HL_NET.h"
#include "HL_TYPES.h"
#include "IO_ENV.h"
#include "IO_UTILS.h"
#include "SCN_VECTORS.h"
#include "plat_files.h"

XMappedFile::XMappedFile(const char* inFileName, const unsigned char** MAP_add)
{
  const unsigned char* start = nullptr;
  if (inFileName && inFileName[0]) start = retry(inFileName);
  if (MAP_add) *MAP_add = start;
}

XMappedFile::~XMappedFile() { release(); }

void XMappedFile::release()
{
  if (mBegin) munmap(const_cast<unsigned char*>(mBegin), size());
  if (mFile >= 0) close(mFile);
  mBegin = nullptr;
  mEnd = nullptr;
  mFile = -1;
}

const unsigned char* XMappedFile::retry(const char* inFileName)
{
  release();
  if (!inFileName || !inFileName[0]) return nullptr;

  mFile = open(inFileName, O_RDONLY | O_CLOEXEC);
  if (mFile < 0) {
    // Data files are asked for in whatever case their callers spell them.
    std::string found = inFileName;
    if (!PLAT_resolve_nocase(found)) return nullptr;
    mFile = open(found.c_str(), O_RDONLY | O_CLOEXEC);
    if (mFile < 0) return nullptr;
  }

  // An empty file (or a folder) has nothing to map: a null start, the
  // descriptor kept until the object lets go.
  struct stat st;
  if (fstat(mFile, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return nullptr;

  const size_t len = static_cast<size_t>(st.st_size);
  void* view = mmap(nullptr, len, PROT_READ, MAP_PRIVATE, mFile, 0);
  if (view == MAP_FAILED) {
    __MACIBM_alert(0, "Xmapped file ran out of memory", "", "", "", ALERT_FATAL, "IO_UTILS", 128);
    return nullptr;
  }
  mBegin = static_cast<const unsigned char*>(view);
  mEnd = mBegin + len;
  return mBegin;
}

// The decimal value of a version text of 1 to 9 digits, else -1.
static int version_value(const char* req_version_str)
{
  return str_to_int(req_version_str ? req_version_str : "");
}

// The 4-byte version after a binary mark, in the order the mark gives
// ('i' little-endian, 'a' big-endian); 0 where the file ends first.
static int binary_version(const unsigned char* b, int c_use, int c_max)
{
  if (c_use + 4 > c_max) return 0;
  const unsigned char* v = b + c_use;
  uint32_t u = rev_inf_bin ? (uint32_t(v[0]) << 24 | uint32_t(v[1]) << 16 | uint32_t(v[2]) << 8 | v[3])
                           : (uint32_t(v[3]) << 24 | uint32_t(v[2]) << 16 | uint32_t(v[1]) << 8 | v[0]);
  int32_t value;
  std::memcpy(&value, &u, 4);
  return value;
}

static int check_binary_header(const unsigned char* b, int* c_use, int c_max, const char* req_version_str)
{
  const unsigned char mark = b[(*c_use)++];
  if (mark == 'a') rev_inf_bin = 1;
  if (mark == 'i') rev_inf_bin = 0;
  const int stored = binary_version(b, *c_use, c_max);
  *c_use += 4;
  if (mark != 'a' && mark != 'i') return 0;
  if (stored != version_value(req_version_str)) return 0;
  return 1;
}

static void skip_blanks(const unsigned char* b, int* c, int c_max)
{
  while (*c < c_max && b[*c] == ' ') ++*c;
}

static void skip_to_eoln(const unsigned char* b, int* c, int c_max)
{
  while (*c < c_max && !TXT_MAP_eoln(b, *c)) ++*c;
}

static int check_text_header(int ftype, const unsigned char* b, int* c_use, int c_max, const char* req_version_str)
{
  if (b[0] != 'A' && b[0] != 'I') return 0;
  skip_to_eoln(b, c_use, c_max);
  TXT_MAP_finish_line(b, c_use, c_max);

  // Only the first three characters are compared: "715" also accepts a line
  // that begins 7150.
  const char* req = req_version_str ? req_version_str : "";
  if (*c_use + 3 > c_max) return 0;
  for (int k = 0; k < 3; ++k) {
    if (b[*c_use + k] != static_cast<unsigned char>(req[k])) return 0;
    if (req[k] == '\0') break;
  }

  skip_blanks(b, c_use, c_max);
  while (*c_use < c_max && b[*c_use] != ' ' && b[*c_use] != '\r' && b[*c_use] != '\n') ++*c_use;
  if (*c_use >= c_max) return 1;

  skip_blanks(b, c_use, c_max);
  const int from = *c_use;
  skip_to_eoln(b, c_use, c_max);
  const std::string notice(reinterpret_cast<const char*>(b) + from, static_cast<size_t>(*c_use - from));
  if (ftype == FT_APT) copyright_apt = notice;
  if (ftype == FT_NAV) copyright_nav = notice;

  TXT_MAP_finish_line(b, c_use, c_max);
  return 1;
}

int MAP_check_file(int ftype, const XMappedFile& MAP_file, const unsigned char* MAP_add, int* c_use, int* c_max,
                   const char* req_version_str)
{
  *c_use = 0;
  *c_max = 0;
  if (!MAP_add || !MAP_file.ok()) return 0;
  // The readers index the bytes with an int.
  if (MAP_file.size() > static_cast<size_t>(INT_MAX)) return 0;
  *c_max = static_cast<int>(MAP_file.size());
  if (*c_max == 0) return 0;

  if (req_version_str && std::strncmp(req_version_str, "NOT ORVANE", 10) == 0) return 1;

  if (ftype_is_binary(ftype)) return check_binary_header(MAP_add, c_use, *c_max, req_version_str);
  return check_text_header(ftype, MAP_add, c_use, *c_max, req_version_str);
}
