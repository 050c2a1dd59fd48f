// An install folder with the content the panel benchmarks read: the
// airfoils from the polars kept in the source tree, the panel pictures, the
// instrument artwork and spec files, and the default aircraft; the records
// started in it.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_install.h"
#include "bench_world.h"
#include "cg.h"
#include "cg_instruments.h"

struct bench_content_install : bench_install {
  explicit bench_content_install(const char* name) : bench_install(name)
  {
    std::string err;
    if (!CG_write_airfoils(dir, ZN_BENCH_POLARS, &err) || !CG_write_panels(dir + "Resources/bitmaps", &err) ||
        !CG_write_instruments(dir + "Resources/bitmaps", &err) || !CG_write_specs(dir + "Resources/bitmaps", &err) ||
        !CG_write_aircraft(dir, "", &err)) {
      std::fprintf(stderr, "content: %s\n", err.c_str());
      std::abort();
    }
    start_records();
  }
};

// The content install folder with the window shown over its records.
struct bench_shown_install : bench_content_install {
  bool shown = false;
  explicit bench_shown_install(const char* name) : bench_content_install(name) { shown = BENCH_show_window(); }
};
