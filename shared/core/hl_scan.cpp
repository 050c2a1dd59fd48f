/*
 * Turns bytes into words, lines and numbers. The mapped-buffer scanners keep no state of their
 * own: the caller's cursor carries the position, so successive calls on one c read successive
 * fields. Word scanning leaves the ending byte in place, number scanning steps over it, and the
 * line scanner moves on to the next row. The string versions of the stream scanners read through a
 * zeroed local buffer.
 */
#include "hl_scan.h"

#include <cstring>

#include "HL_NET.h"
#include "IO_ENV.h"
#include "IO_UTILS.h"
#include "SCN_VECTORS.h"
#include "hl_string.h"

void TXT_MAP_str_scan_space(const unsigned char* MAP_add, int* c, int c_max, std::string* input)
{
  if (*c >= c_max) return;
  while (*c < c_max && MAP_add[*c] == ' ') ++*c;
  const int from = *c;
  while (*c < c_max && MAP_add[*c] != ' ' && MAP_add[*c] != '\n' && MAP_add[*c] != '\r') ++*c;
  // A null input still moves the cursor, which skips the field. For "  KSEA 12" from is 2 and the
  // cursor stops at 6, giving four bytes.
  if (input) input->assign(reinterpret_cast<const char*>(MAP_add) + from, static_cast<size_t>(*c - from));
}

void TXT_MAP_str_scan_eoln(const unsigned char* MAP_add, int* c, int c_max, std::string* input)
{
  if (*c >= c_max) return;
  while (*c < c_max && MAP_add[*c] == ' ') ++*c;
  const int from = *c;
  while (*c < c_max && !TXT_MAP_eoln(MAP_add, *c)) ++*c;
  if (input) input->assign(reinterpret_cast<const char*>(MAP_add) + from, static_cast<size_t>(*c - from));
  // Comes after the copy, because it moves the cursor that the length is worked out from.
  TXT_MAP_finish_line(MAP_add, c, c_max);
}

namespace {

bool is_separator(unsigned char b) { return b == ' ' || b == '\r' || b == '\n'; }

// 10^n for the decimals of a number; a double holds every power a float
// total can meet exactly up to 10^22.
double ten_to_the(int n)
{
  double p = 1.0;
  for (int k = 0; k < n; ++k) p *= 10.0;
  return p;
}

}  // namespace

int TXT_MAP_continue(const unsigned char* MAP_add, int c, int c_max)
{
  if (c >= c_max) return 0;
  // The test against c_max - 2 keeps the third byte inside the buffer, so a "99" that ends the
  // text without a line end still counts as a row.
  if (c < c_max - 2 && MAP_add[c] == '9' && MAP_add[c + 1] == '9' && (MAP_add[c + 2] == '\r' || MAP_add[c + 2] == '\n'))
    return 0;
  return 1;
}

int TXT_MAP_int_scan(const unsigned char* MAP_add, int* c, int c_max)
{
  if (*c >= c_max) return 0;
  while (*c < c_max && MAP_add[*c] == ' ') ++*c;
  int sign = 1;
  if (*c < c_max && MAP_add[*c] == '-') sign = -1, ++*c;
  if (*c < c_max && MAP_add[*c] == '+') sign = 1, ++*c;
  // Unsigned arithmetic: a field of too many digits wraps instead of
  // overflowing.
  uint32_t v = 0;
  for (; *c < c_max && !is_separator(MAP_add[*c]); ++*c) v = v * 10u + static_cast<uint32_t>(MAP_add[*c] - 48);
  ++*c;
  // Negating while unsigned is defined for every value: 42 becomes 4294967254, which the cast
  // turns into -42.
  if (sign < 0) v = 0u - v;
  return static_cast<int32_t>(v);
}

float TXT_MAP_flt_scan(const unsigned char* MAP_add, int* c, int c_max)
{
  if (*c >= c_max) return 0.0f;
  while (*c < c_max && MAP_add[*c] == ' ') ++*c;
  bool negative = false, point = false;
  float total = 0.0f;
  int decimals = 0;
  for (; *c < c_max && !is_separator(MAP_add[*c]); ++*c) {
    const unsigned char b = MAP_add[*c];
    if (b == '-') {
      negative = true;
    } else if (b == '+') {
      negative = false;
    } else if (b == '.') {
      point = true;
    } else {
      // For "12.5" total runs 1, 12, 125 with one decimal counted, and 125 / 10 gives 12.5.
      total = total * 10.0f + static_cast<float>(static_cast<int>(b) - 48);
      if (point) ++decimals;
    }
  }
  ++*c;
  const double value = static_cast<double>(total) / ten_to_the(decimals);
  return static_cast<float>(negative ? -value : value);
}

int32_t BIN_MAP_lon_scan(const unsigned char* MAP_add, int* c, int c_max)
{
  // With c_max 10 the last start that fits is 6; a c_max below 4 makes the limit negative and
  // nothing is read.
  if (*c < 0 || *c > c_max - 4) return 0;
  const unsigned char* b = MAP_add + *c;
  *c += 4;
  return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

int16_t BIN_MAP_shr_scan(const unsigned char* MAP_add, int* c, int c_max)
{
  if (*c < 0 || *c > c_max - 2) return 0;
  const unsigned char* b = MAP_add + *c;
  *c += 2;
  return static_cast<int16_t>(uint16_t(b[0]) | uint16_t(b[1]) << 8);
}

int wrd_scan(std::string* stl_string, int dim, int forcelen)
{
  if (dim < 1) dim = 1;
  // The fixed form puts its terminator at buf[dim], so dim has to stay below the buffer's size.
  if (dim > 499) dim = 499;
  char buf[501] = {};
  const int r = wrd_scan(buf, dim, forcelen);
  *stl_string = buf;
  return r;
}

int str_scan_to_COM(std::string* stl_string)
{
  // One byte longer than the read: in binary form 500 raw bytes may arrive without a terminator,
  // and the zero after them ends the string.
  char buf[501] = {};
  const int r = str_scan(buf, 500, 1);
  *stl_string = buf;
  return r;
}

void str_scan_to_EOL(std::string* stl_string)
{
  char buf[501] = {};
  str_scan(buf, 500, 0);
  *stl_string = buf;
}

int str_to_int(const std::string& str)
{
  // Nine digits reach 999999999 at most, which fits an int; a tenth could overflow.
  if (str.empty() || str.size() > 9 || !str_is_int(str)) return -1;
  int value = 0;
  for (char ch : str) value = value * 10 + chr_to_int(ch);
  return value;
}

void char_string_to_int_string(std::string* menu_str)
{
  const std::string& in = *menu_str;
  if (in.empty() || in[0] == '-' || in[0] == '=') return;
  std::string out;
  size_t i = 0;
  while (i < in.size()) {
    while (i < in.size() && in[i] == ' ') ++i;
    int n = 0, digits = 0;
    while (i < in.size() && in[i] != ' ' && digits < 3) {
      n = n * 10 + chr_to_int(in[i]);
      ++i, ++digits;
    }
    if (digits > 0) {
      // Adding 1 keeps zero bytes out of the text for groups of digits: 300 gives 3 and 47. An
      // unbroken 1234 is split into 123 and 4.
      out += static_cast<char>(n / 127 + 1);
      out += static_cast<char>(n % 127 + 1);
    }
  }
  *menu_str = out;
}

int ftype_is_bin(int ftype) { return ftype_is_binary(ftype); }

void rev_byte_order8(unsigned char* add)
{
  for (int i = 0; i < 4; ++i) {
    const unsigned char t = add[i];
    add[i] = add[7 - i];
    add[7 - i] = t;
  }
}

int find_str(const char* look_for, const char* source_str)
{
  const size_t n = std::strlen(look_for), m = std::strlen(source_str);
  if (n > m) return 0;
  // An empty look_for matches at the first step, even in an empty source_str.
  for (size_t i = 0; i + n <= m; ++i)
    if (std::memcmp(source_str + i, look_for, n) == 0) return 1;
  return 0;
}

int is_space(char test) { return test == ' ' ? 1 : 0; }
