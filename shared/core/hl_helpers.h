// Small string, number, timing and aircraft-lookup helpers every program of
// the suite shares. Free functions without state of their own, except the
// timing mark of del_time. Texts meant for a 500-character field hold at most
// 499 characters; the guarded copies raise "String too long!" beyond that.
#pragma once
#include <cstdint>
#include <string>

// Strings.
// The guard in front of a copy into a 500-character field: a text of 500
// characters or more raises the fatal "String too long!" alert.
void checklen(const char* text);
// 1 for a folder separator: ':', '/' or a backslash.
int is_a_dir_char(const char& c);
// Appends C2 to C1 (a 500-character field), both checked before and C1 after.
void app_C(char* C1, const char* C2);
// C3 = C1 followed by C2, with the same checks.
void C_plus_C(const char* C1, const char* C2, char* C3);
// The printf-style format of one or two values (widened to double) into the
// target. The text is cut at 499 characters, never written past its buffer.
void stl_sprint(std::string* stl_targ_string, const std::string& stl_form_string, float val1, float val2);
void stl_sprint(std::string* stl_targ_string, const std::string& stl_form_string, float val);
// The folder part of a path, up to and including its last separator: a:b:c.acf
// gives a:b:. A path without separator keeps its first character; an empty
// path gives an empty text.
void get_path_with_path(std::string* file, const std::string& path);
// Byte-wise comparison without regard to ASCII letter case: negative, 0 or
// positive. Each text is taken as a 500-character field.
int lo_case_strcmp(const std::string& upp_str1, const std::string& upp_str2);
// The same over at most len characters.
int lo_case_strcmp_len(const std::string& upp_str1, const std::string& upp_str2, int len);
// The decimal text of input: '-' first when negative, then its digits with
// leading zeros up to min_len digits (10 at most). The character form needs
// room for 12 characters.
void int_to_str(int input, char* str, int min_len);
void int_to_str(int input, std::string* str, int min_len);
// Drops a dot and three-letter extension: a path longer than four characters
// loses its last four and gives 1; a shorter one stays and gives 0.
int nuke_ext(std::string* path);
// The display name of aircraft part en (language text 820 + en); empty
// outside the parts.
std::string partname(int en);

// Numbers.
// -1 below zero, else +1 (zero gives +1).
float sign(float in);
int int_abs(int in);
// The multiple of nearest closest to in, halves away from zero.
float fltnear(float in, float nearest);
float fltmax5(float x1, float x2, float x3, float x4, float x5);
int intmin2(int x1, int x2);
void int_switch(int* a, int* b);
void flt_switch(float* a, float* b);
// Whole hours and the minutes past them of a time in seconds (truncated).
void sec_to_hrs_min(float sec, int* hrs, int* min);
// n = a x b made unit length; a zero length (parallel or zero vectors) gives
// (0, 1, 0).
void find_normal_vects(const float* a, const float* b, float* n);

// Timing on the program's clock, counted in ticks of 100 ns.
// Hundreds of ticks since the previous call (the first counts from zero).
extern int64_t ms1;
int del_time();

// Aircraft lookups on slot p. Engine numbers outside 0..7 and part numbers
// outside 0..72 give 0.
int en_is_recip(int p, int en);  // engine type 0 or 1
int en_is_turbo(int p, int en);  // engine type 2 or 8
int en_is_elec(int p, int en);   // engine type 3
// The default tyre position of the gear on part en: the leg from the gear's
// arm, shortened by the strut's compression while it is up, along its
// lateral and longitudinal angles.
float ret_gear_xnodef(int p, int en);
float ret_gear_ynodef(int p, int en);
float ret_gear_znodef(int p, int en);

// The program's cockpit image buffers; a program without any returns null.
// Defined by each program.
unsigned char* return_cockpit_array();
