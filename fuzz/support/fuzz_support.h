// What every fuzz target shares: the records started once in a private
// install folder, alerts recorded instead of shown, and the input put where
// the reader looks for its file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Starts the records on the first call; later calls do nothing. A fatal alert
// raised while a damaged file is read is a finding: the program would end at
// that file, so the target aborts with the alert's text.
void fuzz_start();

// Writes the input as the file at prog_rel inside the install folder (':'
// separators, folders created) and returns its program path.
std::string fuzz_put(const std::string& prog_rel, const uint8_t* data, size_t size);

// Aborts with the message when a reader broke one of its promises.
void fuzz_require(bool holds, const char* promise);

// For a target's own passes over large records (emptying and checking what
// an input filled): no code under test, so left out of libFuzzer's coverage
// and comparison tracing, which cost more there than the reader itself.
//
// FUZZ_UNCHECKED: for a target's scans that only read a global array of
// numbers in its bounds, also left out of the address and
// undefined-behaviour checks, which have nothing to find there and cost most
// of such a scan. (A function so marked calls no checked code: the compiler
// would not inline it there.)
#if defined(__clang__)
#define FUZZ_UNTRACED __attribute__((no_sanitize("coverage"), noinline))
#define FUZZ_UNCHECKED __attribute__((no_sanitize("coverage", "address", "undefined"), noinline))
#else
#define FUZZ_UNTRACED __attribute__((noinline))
#define FUZZ_UNCHECKED __attribute__((noinline))
#endif
