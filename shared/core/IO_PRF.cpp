#include "IO_PRF.h"

#include <cstring>
#include <iomanip>

#include "HL_TYPES.h"
#include "hl_string.h"

// Binary reads take the bytes as they lie: these files are written by the
// system itself, always little-endian.
template <typename T>
static void raw_read(int apply, T* io)
{
  T v{};
  inf[inf_use].read(reinterpret_cast<char*>(&v), sizeof(T));
  if (apply) *io = v;
}

template <typename T>
static void raw_write(const T* io)
{
  ouf.write(reinterpret_cast<const char*>(io), sizeof(T));
}

void int_io(int apply, int* io, int opr)
{
  if (opr == IO_READ) {
    if (inf_is_bin[inf_use]) return raw_read(apply, io);
    int v = int_scan("io");
    if (apply) *io = v;
  } else if (opr == IO_WRITE) {
    if (ouf_is_bin) return raw_write(io);
    ouf << std::setw(6) << std::setprecision(0) << *io;
  }
}

void uin_io(int apply, unsigned* io, int opr)
{
  if (opr == IO_READ) {
    if (inf_is_bin[inf_use]) return raw_read(apply, io);
    unsigned v = uin_scan("io");
    if (apply) *io = v;
  } else if (opr == IO_WRITE) {
    if (ouf_is_bin) return raw_write(io);
    ouf << std::setw(6) << std::setprecision(0) << *io;
  }
}

void flt_io(int apply, float* io, int opr)
{
  if (opr == IO_READ) {
    if (inf_is_bin[inf_use]) return raw_read(apply, io);
    float v = flt_scan("io");
    if (apply) *io = v;
  } else if (opr == IO_WRITE) {
    if (ouf_is_bin) return raw_write(io);
    ouf << std::setw(12) << std::setprecision(6) << *io;
  }
}

void dob_io(int apply, double* io, int opr)
{
  if (opr == IO_READ) {
    if (inf_is_bin[inf_use]) return raw_read(apply, io);
    double v = dob_scan("io");
    if (apply) *io = v;
  } else if (opr == IO_WRITE) {
    if (ouf_is_bin) return raw_write(io);
    ouf << std::setw(12) << std::setprecision(6) << *io;
  }
}

void chr_io(int apply, char* io, int opr)
{
  if (opr == IO_READ) {
    if (inf_is_bin[inf_use]) return raw_read(apply, io);
    char v = chr_scan("io");
    if (apply) *io = v;
  } else if (opr == IO_WRITE) {
    if (ouf_is_bin) return raw_write(io);
    ouf << *io;
  }
}

void str_io(int apply, char* io, int opr, int dim)
{
  if (dim <= 0 || dim > STR_DIM) return;
  if (opr == IO_READ) {
    char work[STR_DIM + 1] = {};
    if (inf_is_bin[inf_use]) {
      inf[inf_use].read(work, dim);
      // A damaged file may hold a field with no terminator; every reader of
      // the field expects one inside it.
      if (!std::memchr(work, 0, dim)) work[dim - 1] = 0;
      if (apply) std::memcpy(io, work, dim);
      return;
    }
    wrd_scan(work, dim, 0);
    if (apply) {
      // The word keeps at most dim-1 characters, so it always fits the field.
      std::string s(work);
      if (str_fits(s)) std::memcpy(io, s.c_str(), s.size() + 1);
    }
  } else if (opr == IO_WRITE) {
    if (ouf_is_bin) {
      ouf.write(io, dim);
      return;
    }
    ouf << std::string(io, strnlen(io, dim));
  }
}

int int_scan_ok(int* v)
{
  int read = 0;
  if (!(inf[inf_use] >> read)) return 0;
  *v = read;
  return 1;
}

int flt_scan_ok(float* v)
{
  float read = 0.0f;
  if (!(inf[inf_use] >> read)) return 0;
  *v = read;
  return 1;
}

static bool word_sep(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

int wrd_scan_ok(char* word, int dim)
{
  std::istream& in = inf[inf_use];
  if (dim <= 0) return 0;
  int count = 0;
  bool started = false;
  char c;
  while (in.get(c)) {
    if (word_sep(c)) {
      if (!started) continue;
      // A line end stays for the next reader: a field that takes the rest
      // of the line must not run into the next one.
      if (c == '\r' || c == '\n') in.unget();
      break;
    }
    started = true;
    if (count < dim - 1) word[count++] = c;
  }
  word[count] = 0;
  return started ? 1 : 0;
}

int inf_text_version_is(int version)
{
  int stored = 0;
  if (!int_scan_ok(&stored) || stored != version) return 0;
  str_scan(C_s, STR_DIM, 0);
  stl_s = C_s;
  return 1;
}
