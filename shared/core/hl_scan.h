// Scanners of mapped text and binary buffers and of the current input file,
// decimal and glyph-number parsing, and the report reader's token tests.
// A mapped buffer is addressed by its first byte, a cursor c the caller
// keeps and the scanners advance, and its length c_max.
#pragma once
#include <cstdint>
#include <string>

// One word: blanks skipped, then the bytes up to a blank, CR, LF or c_max,
// into *input when given. The cursor stays on the ending byte. Nothing at all
// when *c is at or past c_max.
void TXT_MAP_str_scan_space(const unsigned char* MAP_add, int* c, int c_max, std::string* input);
// The rest of the line: blanks skipped, then the bytes up to a NUL, CR, LF
// or c_max into *input when given; the cursor then moves past the line end
// onto the next line. Nothing at all when *c is at or past c_max.
void TXT_MAP_str_scan_eoln(const unsigned char* MAP_add, int* c, int c_max, std::string* input);
// Whether a list of rows goes on at c: 0 when c is at or past c_max, or when
// "99" stands at c directly followed by CR or LF (the end line); else 1. Blanks
// are not skipped and the cursor is not moved.
int TXT_MAP_continue(const unsigned char* MAP_add, int c, int c_max);
// A whole number: blanks skipped, an optional '-' and then an optional '+'
// (positive again), then every byte up to a blank, CR, LF or c_max taken as a
// digit (its code - 48). The ending byte is consumed too, so the cursor stands
// one past it (one past c_max when the text ended). At or past c_max: 0, the
// cursor left alone. The value wraps as a 32-bit int.
int TXT_MAP_int_scan(const unsigned char* MAP_add, int* c, int c_max);
// A decimal number: blanks skipped, then up to a blank, CR, LF or c_max '-'
// and '+' set the sign wherever they stand (the last wins), '.' starts the
// decimals and every other byte is a digit (its code - 48). The digits are
// gathered in a float rounded at every step and divided by ten to the power
// of the decimals. The cursor moves as TXT_MAP_int_scan moves it; at or past
// c_max: 0, the cursor left alone.
float TXT_MAP_flt_scan(const unsigned char* MAP_add, int* c, int c_max);
// Little-endian 32-bit and 16-bit values. A value that does not lie wholly
// before c_max reads 0 and leaves the cursor.
int32_t BIN_MAP_lon_scan(const unsigned char* MAP_add, int* c, int c_max);
int16_t BIN_MAP_shr_scan(const unsigned char* MAP_add, int* c, int c_max);

// The current input file's words and lines as strings (see hl_string.h).
int wrd_scan(std::string* stl_string, int dim, int forcelen);
int str_scan_to_COM(std::string* stl_string);
void str_scan_to_EOL(std::string* stl_string);

// The decimal value of 1 to 9 digit characters ('+' and '-' count as the
// digits 1 and -1 in their place); -1 for anything else.
int str_to_int(const std::string& str);
// A menu text written as glyph numbers (groups of up to three non-blank
// characters) becomes two bytes per number: n / 127 + 1, n % 127 + 1. Empty
// texts and texts starting with '-' or '=' stay as they are.
void char_string_to_int_string(std::string* menu_str);

// 1 for the file kinds kept in binary form.
int ftype_is_bin(int ftype);
// Reverses the eight bytes at add (a double between byte orders).
void rev_byte_order8(unsigned char* add);

// 1 when look_for occurs in source_str; 0 when it does not or is longer.
int find_str(const char* look_for, const char* source_str);
// 1 for a blank.
int is_space(char test);
