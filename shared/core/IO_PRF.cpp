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
