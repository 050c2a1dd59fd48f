#include "INITNAV_rows.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "HL_TYPES.h"
#include "hl_scan.h"

namespace {

// The navigation-aid and fix files are read by worker jobs while the main
// thread reads the airport file; their lines must not interleave.
std::mutex& log_lock()
{
  static std::mutex m;
  return m;
}

void skip_blanks(TXT_row* r)
{
  while (r->c < r->end && r->b[r->c] == ' ') ++r->c;
}

// The end of the line that starts at c: its first CR, LF or NUL, or c_max.
// Rows are short, so one pass over blocks of bytes beats a library search for
// each of the three.
#if defined(__SSE2__)
int line_end(const unsigned char* b, int c, int c_max)
{
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), nul = _mm_setzero_si128();
  int i = c;
  for (; i + 16 <= c_max; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)), _mm_cmpeq_epi8(v, nul));
    if (const int mask = _mm_movemask_epi8(hit)) return i + __builtin_ctz(static_cast<unsigned>(mask));
  }
  while (i < c_max && b[i] != '\n' && b[i] != '\r' && b[i] != 0) ++i;
  return i;
}
#else
// Whether any byte of the eight in w is LF, CR or NUL (each test is exact
// about whether some byte matches, not about which).
bool has_line_end(uint64_t w)
{
  constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  const auto any_zero = [](uint64_t x) { return (x - ones) & ~x & highs; };
  return (any_zero(w) | any_zero(w ^ (ones * '\n')) | any_zero(w ^ (ones * '\r'))) != 0;
}

int line_end(const unsigned char* b, int c, int c_max)
{
  int i = c;
  for (; i + 8 <= c_max; i += 8) {
    uint64_t w;
    std::memcpy(&w, b + i, sizeof w);
    if (has_line_end(w)) break;
  }
  while (i < c_max && b[i] != '\n' && b[i] != '\r' && b[i] != 0) ++i;
  return i;
}
#endif

}  // namespace

TXT_rows::TXT_rows(const unsigned char* MAP_add, int c_use, int c_max)
    : b_(MAP_add), c_(c_use), c_max_(c_max), line_(1)
{
  // Line number of the first row: the line ends before it, a CR LF pair
  // counting once.
  for (int c = 0; c < c_use && c < c_max; ++c) {
    const unsigned char ch = b_[c];
    if (ch == '\n' || ch == 0 || (ch == '\r' && !(c + 1 < c_max && b_[c + 1] == '\n'))) ++line_;
  }
}

bool TXT_rows::next(TXT_row* row)
{
  for (;;) {
    if (!b_ || c_ >= c_max_) return false;
    const int start = c_;
    // The rows are read in order: ask for the bytes a few rows on before they
    // are needed (a hint only, past the end it reads nothing).
    if (c_ + 1024 < c_max_) __builtin_prefetch(b_ + c_ + 1024);
    const int end = line_end(b_, c_, c_max_);
    int c = end;
    const int line = line_;
    if (c < c_max_) {
      if (b_[c] == '\r' && c + 1 < c_max_ && b_[c + 1] == '\n') ++c;
      ++c;
      ++line_;
    }
    c_ = c;
    // A line of blanks alone holds no row.
    int first = start;
    while (first < end && b_[first] == ' ') ++first;
    if (first == end) continue;
    // The end line: "99" and its line end, or "99" as the file's last bytes.
    if (!TXT_MAP_continue(b_, start, c_max_) || (end == c_max_ && end - start == 2 && b_[start] == '9' && b_[start + 1] == '9')) {
      c_ = c_max_;
      met_end_ = true;
      return false;
    }
    *row = TXT_row{b_, start, end, line};
    ++rows_;
    return true;
  }
}

bool TXT_row_word(TXT_row* r, std::string_view* w)
{
  skip_blanks(r);
  const int from = r->c;
  while (r->c < r->end && r->b[r->c] != ' ') ++r->c;
  if (r->c == from) return false;
  *w = std::string_view(reinterpret_cast<const char*>(r->b) + from, static_cast<size_t>(r->c - from));
  return true;
}

// The number readers check the field as TXT_row_word would find it, give it
// back untouched when it is malformed, and leave the value to the text-map
// scanners, bounded by the line so that a missing field is never taken from
// the next one.
namespace {

// The field's end: the next blank or the line's end.
int field_end(const TXT_row* r)
{
  int i = r->c;
  while (i < r->end && r->b[i] != ' ') ++i;
  return i;
}

// Past the scanner's one consumed separator the cursor may stand one past the
// line's end.
void take_field(TXT_row* r, int c) { r->c = c < r->end ? c : r->end; }

}  // namespace

bool TXT_row_int(TXT_row* r, int* v)
{
  skip_blanks(r);
  const unsigned char* b = r->b;
  const int end = field_end(r);
  int i = r->c;
  bool neg = false;
  if (i < end && b[i] == '-') neg = true, ++i;
  if (i < end && b[i] == '+') neg = false, ++i;
  if (i == end || end - i > 10) return false;
  int64_t val = 0;
  for (; i < end; ++i) {
    const unsigned d = b[i] - static_cast<unsigned>('0');
    if (d > 9) return false;
    val = val * 10 + d;
  }
  if (neg) val = -val;
  if (val > INT32_MAX || val < INT32_MIN) return false;
  int c = r->c;
  *v = TXT_MAP_int_scan(b, &c, r->end);
  take_field(r, c);
  return true;
}

bool TXT_row_flt(TXT_row* r, float* v)
{
  skip_blanks(r);
  const unsigned char* b = r->b;
  const int end = field_end(r);
  // Signs stand anywhere ("12-" is -12) and one point starts the decimals;
  // the field needs a digit, and more than 18 of them are no number of ours.
  int digits = 0, points = 0;
  for (int i = r->c; i < end; ++i) {
    const unsigned char ch = b[i];
    if (ch >= '0' && ch <= '9') {
      if (++digits > 18) return false;
    } else if (ch == '.') {
      if (++points > 1) return false;
    } else if (ch != '-' && ch != '+') {
      return false;
    }
  }
  if (digits == 0) return false;
  int c = r->c;
  *v = TXT_MAP_flt_scan(b, &c, r->end);
  take_field(r, c);
  return true;
}

std::string_view TXT_row_rest(TXT_row* r)
{
  skip_blanks(r);
  std::string_view s(reinterpret_cast<const char*>(r->b) + r->c, static_cast<size_t>(r->end - r->c));
  r->c = r->end;
  return s;
}

void TXT_row_refuse(const std::string& file, const TXT_row& r, const std::string& why)
{
  TXT_log_line(file + " row " + std::to_string(r.line) + ": " + why + ", row skipped");
}

void TXT_log_line(const std::string& text)
{
  std::lock_guard<std::mutex> hold(log_lock());
  xer << text << '\n';
  xer.flush();
}

void TXT_log_unread(const std::string& native_path, const std::string& without)
{
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(native_path, ec);
  std::string why;
  if (!std::filesystem::exists(st)) {
    why = "is missing";
  } else if (std::filesystem::is_directory(st)) {
    why = "is a folder, not a file";
  } else if (std::filesystem::is_regular_file(st) && std::filesystem::file_size(native_path, ec) == 0 && !ec) {
    why = "is empty";
  } else if (std::FILE* f = std::fopen(native_path.c_str(), "rb")) {
    std::fclose(f);
    why = "is not a file of a version this program reads";
  } else {
    why = std::string("cannot be read (") + std::strerror(errno) + ")";
  }
  TXT_log_line(native_path + " " + why + ": " + without + ".");
}

void TXT_log_if_cut(const std::string& native_path, const TXT_rows& rows)
{
  if (rows.met_end_marker()) return;
  TXT_log_line(native_path + " ends without its end line \"99\" after " + std::to_string(rows.rows()) +
               " rows: it may be cut short, and what followed is missing.");
}
