/*
 * Reads numbers, words and lines from the stream that inf_use selects, and guards copies into
 * fixed-size text fields. That selection, the stream's inf_is_bin flag and rev_inf_bin are shared
 * state and must be set before a scan. The number, character and line-skipping scanners finish in
 * check_scan, which raises the alert on failure; str_scan and wrd_scan leave the stream state for
 * the caller to test.
 */
#include "hl_string.h"

#include <cstring>
#include <istream>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "plat_files.h"

static std::istream& cur_in() { return inf[inf_use]; }

// A program path as the file's own path on this disk, which the user can find
// and mend: the separators after the install folder made native and the case
// matched. Done here rather than through the file layer so the scanners stay
// free of the per-program file code.
static std::string shown_path(const std::string& name)
{
  std::string p = name;
  size_t from = 0;
  // A ':' or backslash inside the install folder's own path is left alone; a name outside that
  // folder is converted from its first character.
  if (!app_path.empty() && p.compare(0, app_path.size(), app_path) == 0) from = app_path.size();
  for (size_t i = from; i < p.size(); ++i) {
    if (p[i] == ':' || p[i] == '\\') p[i] = '/';
  }
  PLAT_resolve_nocase(p);
  return p;
}

// Reads 4 or 8 bytes in the file's byte order.
template <typename T>
static T read_binary(std::istream& in)
{
  // Zeroed so that a short read still yields defined bytes; scan_number then catches the failure
  // through check_scan.
  unsigned char b[sizeof(T)] = {};
  in.read(reinterpret_cast<char*>(b), sizeof(T));
  if (rev_inf_bin) {
    for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(b[i], b[sizeof(T) - 1 - i]);
  }
  T v;
  std::memcpy(&v, b, sizeof(T));
  return v;
}

template <typename T>
static T scan_number(const std::string& name)
{
  std::istream& in = cur_in();
  T v{};
  if (inf_is_bin[inf_use]) v = read_binary<T>(in);
  else in >> v;
  check_scan(name);
  return v;
}

int check_scan(const std::string& name)
{
  std::istream& in = cur_in();
  // End of file alone is no failure: a text number that ends exactly at the last byte has been
  // read properly.
  if (in.fail() || in.bad()) {
    __MACIBM_alert(0, "File-scanning error!", "", "file:", shown_path(name), 17, "hl_string", 434);
    return 0;
  }
  return 1;
}

int      int_scan(const std::string& name) { return scan_number<int32_t>(name); }
unsigned uin_scan(const std::string& name) { return scan_number<uint32_t>(name); }
float    flt_scan(const std::string& name) { return scan_number<float>(name); }
double   dob_scan(const std::string& name) { return scan_number<double>(name); }

char chr_scan(const std::string& name)
{
  std::istream& in = cur_in();
  char c = 0;
  // get takes any byte as it is, while >> skips white space, so in text form a blank is never
  // returned.
  if (inf_is_bin[inf_use]) in.get(c);
  else in >> c;
  check_scan(name);
  return c;
}

int eoln(const char& c)
{
  const std::istream& in = cur_in();
  // A failed stream counts as a line end, so a loop that reads until eoln also stops at end of
  // file.
  return c == '\r' || c == '\n' || in.fail() || in.bad();
}

int eowd(const char& c)
{
  const std::istream& in = cur_in();
  return c == '\r' || c == '\n' || c == '\t' || c == ' ' || c == ',' || in.fail() || in.bad();
}

int str_scan(char* C_string, int dim, int comma)
{
  std::istream& in = cur_in();
  if (dim <= 0) return 0;
  if (inf_is_bin[inf_use]) {
    in.read(C_string, dim);
    return 0;
  }
  int count = 0;
  bool started = false;
  bool stopped_on_end = false;  // a line end or comma was stored and is replaced
  bool at_comma = false;
  char c;
  while (in.get(c)) {
    if (!started && (c == ' ' || c == '\t')) continue;
    started = true;
    // Once the buffer is full, further characters overwrite the last slot, so an overlong line is
    // still consumed to its end. With dim 5, "abcdefg" and a line end leave "abc".
    int slot = count < dim - 1 ? count++ : dim - 1;
    C_string[slot] = c;
    if (c == '\r' || c == '\n') {
      stopped_on_end = true;
      break;
    }
    if (comma && c == ',') {
      stopped_on_end = true;
      at_comma = true;
      break;
    }
  }
  // The stored line end or comma becomes the terminator.
  if (stopped_on_end) C_string[count > 0 ? count - 1 : 0] = 0;
  else C_string[count] = 0;
  return at_comma ? 1 : 0;
}

int wrd_scan(char* C_string, int dim, int fixed)
{
  std::istream& in = cur_in();
  if (dim <= 0) return 0;
  int count = 0;
  char c;
  auto is_sep = [](char ch) { return ch == '\r' || ch == '\n' || ch == '\t' || ch == ' ' || ch == ','; };
  if (fixed) {
    // count is tested before the read, so no character beyond the last one wanted is taken from
    // the stream.
    while (count < dim && in.get(c)) {
      if (is_sep(c)) continue;
      C_string[count++] = c;
    }
    C_string[count] = 0;
    return in.good() ? 1 : 0;
  }
  bool started = false;
  while (in.get(c)) {
    if (is_sep(c)) {
      // The separator that ends the word is already consumed; the next scan starts after it.
      if (started) break;
      continue;
    }
    started = true;
    int slot = count < dim - 1 ? count++ : dim - 1;
    C_string[slot] = c;
  }
  // Also overwrites the slot that took the surplus of an overlong word: dim 4 turns "abcdef" into
  // "abc".
  C_string[count] = 0;
  return in.good() ? 1 : 0;
}

void lin_scan(const std::string& name)
{
  std::istream& in = cur_in();
  char c;
  while (in.get(c)) {
    if (c == '\r' || c == '\n') break;
  }
  check_scan(name);
}

int str_fits(const std::string& s)
{
  if (s.size() < STR_DIM) return 1;
  __MACIBM_alert(0, "String too long!",
                 "I can not repeat this entire string or I will overflow the alert procedure!",
                 "Here is the first part of the string, though:", s.substr(0, STR_DIM - 1), 17, "hl_string",
                 29);
  return 0;
}

void C_to_C(const char* source, char* dest)
{
  // Looks at no more than STR_DIM bytes, so a source without a terminator is not followed further.
  size_t len = strnlen(source, STR_DIM);
  if (len >= static_cast<size_t>(STR_DIM)) {
    str_fits(std::string(source, STR_DIM));
    return;
  }
  // The extra byte carries the terminator. The two fields must not overlap.
  std::memcpy(dest, source, len + 1);
}

int intlim(int value, int lo, int hi)
{
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

int intmax2(int a, int b) { return a > b ? a : b; }

int chr_is_int(const char& c) { return c >= '0' && c <= '9'; }
