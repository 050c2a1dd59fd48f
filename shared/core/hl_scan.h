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
