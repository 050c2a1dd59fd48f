// The C runtime's random numbers as the programs were designed on: a 32-bit
// state starting at 1, state = state * 1103515245 + 12345, result the 15 bits
// (state >> 16) & 32767. The host library's rand() follows another sequence,
// and tables built from these numbers must come out the same on every machine.
// The state is the calling thread's own; crt_srand seeds that thread's.
#pragma once

constexpr int CRT_RAND_MAX = 32767;

int  crt_rand();
void crt_srand(unsigned seed);
// Puts state in place of the calling thread's state and returns the state it
// replaced: a caller keeps a sequence of its own by swapping it in and back.
unsigned crt_rand_swap(unsigned state);
