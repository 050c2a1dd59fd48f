// The install folder the loading and flying benchmarks start in: a fresh
// folder under /tmp, where any alert ends the run (a benchmark that raises
// one measures a fault, not the program), removed with everything in it at
// the end.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"

[[noreturn]] inline void BENCH_alert_is_a_fault(const ALERT_record& rec)
{
  std::fprintf(stderr, "alert during the benchmark: %s / %s\n", rec.lines[0].c_str(), rec.lines[1].c_str());
  std::abort();
}

struct bench_install {
  std::string dir;  // native, ending in '/'

  // The folder /tmp/zn-bench-<name>-XXXXXX; what the records' start-up
  // reads may be written into it before start_records.
  explicit bench_install(const char* name)
  {
    std::string tmpl = std::string("/tmp/zn-bench-") + name + "-XXXXXX";
    if (!mkdtemp(tmpl.data())) std::abort();
    dir = tmpl + "/";
    ALERT_set_sink(BENCH_alert_is_a_fault);
  }
  ~bench_install()
  {
    cyc.close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  bench_install(const bench_install&) = delete;
  bench_install& operator=(const bench_install&) = delete;

  // The shared records in their start-up state with this install folder,
  // on the earth, the cycle log open.
  void start_records() const
  {
    MACIBM_init_records(dir + "Zephon");
    set_planet_specs(0);
    cyc.open(dir + "Zephon.out", false);
  }
  // The cycle log emptied: the report of every load is appended to it.
  void empty_log() const
  {
    cyc.close();
    cyc.open(dir + "Zephon.out", false);
  }
};
