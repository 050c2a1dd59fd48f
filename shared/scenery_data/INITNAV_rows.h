// Rows of the mapped navigation-data text files (airports, navigation aids,
// fixes, airways), each read within its own line. The files come from third
// parties: a field that is missing or not a number makes the row bad, and a
// bad row is skipped with one line in "Error.out" naming the file and the row,
// instead of taking its fields from the next line.
#pragma once
#include <string>
#include <string_view>

// One line of a mapped text: its bytes from c up to end (the line end or the
// end of the mapped bytes), and its line number in the file (first line 1).
struct TXT_row {
  const unsigned char* b;
  int c;
  int end;
  int line;
};

// Walks the rows of a mapped text from the first row (the cursor that the
// header check leaves). A line ends at CR, LF, a CR LF pair or NUL; empty lines
// and lines of blanks alone are skipped. The rows end at a line that holds exactly "99", or at the end of
// the bytes; a last line without a line end is a row like any other.
class TXT_rows {
public:
  TXT_rows(const unsigned char* MAP_add, int c_use, int c_max);
  // The next non-empty line; false at the end marker or the end of the bytes.
  bool next(TXT_row* row);
  // Once next() gave false: whether the rows ended at the end marker. A file
  // whose bytes run out before it was cut short (a half-written copy).
  bool met_end_marker() const { return met_end_; }
  // Rows handed out so far.
  int rows() const { return rows_; }

private:
  const unsigned char* b_;
  int c_;
  int c_max_;
  int line_;
  bool met_end_ = false;
  int rows_ = 0;
};

// Field readers. Each skips blanks first (only ' ' separates fields) and
// returns false, leaving the value alone, when the line holds no further field
// or the field is malformed.
// A word: the bytes up to the next blank or the line's end.
bool TXT_row_word(TXT_row* r, std::string_view* w);
// An integer: an optional sign ('-', then optionally '+') and 1 to 10 digits
// that fit an int, valued by TXT_MAP_int_scan.
bool TXT_row_int(TXT_row* r, int* v);
// A decimal number: digits, signs and at most one point, 1 to 18 digits, valued by
// TXT_MAP_flt_scan: a sign counts wherever it stands ("12-" is -12), the
// digits are gathered in a float rounded at every step, so a field keeps about
// seven significant digits.
bool TXT_row_flt(TXT_row* r, float* v);
// The rest of the line after the blanks, inner and trailing blanks included
// (empty when nothing is left).
std::string_view TXT_row_rest(TXT_row* r);

// One line in "Error.out": "<file> row <line>: <why>, row skipped". Safe to
// call from the worker jobs that read the navigation data.
void TXT_row_refuse(const std::string& file, const TXT_row& r, const std::string& why);
// A line in "Error.out" that belongs to no single row.
void TXT_log_line(const std::string& text);
// One line in "Error.out" for a data file that gave nothing: why (missing, a
// folder in its place, empty, unreadable, or not of a version this program
// reads), and what the program goes without. Safe from worker jobs.
void TXT_log_unread(const std::string& native_path, const std::string& without);
// One line in "Error.out" when the rows ended without the end marker.
void TXT_log_if_cut(const std::string& native_path, const TXT_rows& rows);
