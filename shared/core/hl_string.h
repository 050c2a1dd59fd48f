// Text scanners of the program's files, the guarded copy into fixed 500-character
// fields, and small integer helpers. The scanners work on the current input
// stream inf[inf_use] in the form (binary or text) its open left behind.
#pragma once
#include <string>

// Scanners: each returns the value read and ends the program with the fatal
// "File-scanning error!" naming `name` when the stream failed.
int      int_scan(const std::string& name);
unsigned uin_scan(const std::string& name);
float    flt_scan(const std::string& name);
double   dob_scan(const std::string& name);
char     chr_scan(const std::string& name);

// 1 when the current input stream is neither failed nor bad; else the fatal alert.
int check_scan(const std::string& name);

// Binary: dim raw bytes, returns 0. Text: the rest of the line (leading blanks
// and tabs skipped, at most dim-2 characters kept, the stream left at the next
// line); with comma set it also stops after a comma and then returns 1.
int str_scan(char* C_string, int dim, int comma);

// One word separated by CR, LF, tab, blank or comma; with fixed set, separators
// are skipped and exactly dim characters are read (the buffer needs dim+1).
// Returns 1 while the stream is still good.
int wrd_scan(char* C_string, int dim, int fixed);

// Skips the rest of the line including its end; the fatal alert at end of file.
void lin_scan(const std::string& name);

int eoln(const char& c);
int eowd(const char& c);

// The guarded copy into a 500-character field: 500 or more characters end the
// program with "String too long!" and nothing is copied.
void C_to_C(const char* source, char* dest);
// The same guard for any text about to go into a 500-character field.
int str_fits(const std::string& s);

int intlim(int value, int lo, int hi);
int intmax2(int a, int b);
int chr_is_int(const char& c);
