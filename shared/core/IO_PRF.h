// Paired field operations of the settings-style files: one call reads (opr 6)
// or writes (opr 7) one field, in the binary or text form the open chose. A read
// stores the value only when apply is non-zero, so a stored field can be skipped.
#pragma once

constexpr int IO_READ = 6;
constexpr int IO_WRITE = 7;

void int_io(int apply, int* io, int opr);
void uin_io(int apply, unsigned* io, int opr);
void flt_io(int apply, float* io, int opr);
void dob_io(int apply, double* io, int opr);
void chr_io(int apply, char* io, int opr);
// io holds dim characters (dim at most 500).
void str_io(int apply, char* io, int opr, int dim);
