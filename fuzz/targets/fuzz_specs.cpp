// The instrument spec files an aircraft brings: the first byte picks which
// file (a tape, a scroll file or a custom file) the rest is, put in the
// aircraft's own cockpit folder, and that file is read as an aircraft load
// reads it, over an install whose every tape and scroll file is whole (the
// load's other files are the install's, read once at the start: reading all
// 146 for each input was most of its time). Whatever
// the aircraft's file holds, the program goes on (a fatal alert is a
// finding), the tables hold numbers, and no tape is left stepping its ticks
// by a spacing that never ends the run.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "fuzz_support.h"
#include "p_specs.h"

namespace {

void put_native(const std::string& path, const std::string& text)
{
  const std::string native = native_path(path);
  std::filesystem::create_directories(std::filesystem::path(native).parent_path());
  std::ofstream(native, std::ios::binary) << text;
}

// The install's tape and scroll files, written once: the program's own files
// are whole, and a damaged one of theirs ends it by design.
void write_install()
{
  for (const spec_file_struct& f : spec_files) {
    if (f.kind == SPEC_CUSTOM) continue;
    std::string body = "I\n750 version\ntitle\n";
    for (int i = 0; i < f.lines; i++) {
      char line[160];
      if (f.kind == SPEC_TAPE)
        std::snprintf(line, sizeof line, "%d %d %d %d%s\n", f.index, 100 + f.index, 10 * f.index, 10 * f.index + 50,
                      f.index == 6 ? " 30" : "");
      else
        std::snprintf(line, sizeof line, "%d %d 0 140\n", f.index, f.index + i + 1);
      body += line;
    }
    if (f.kind == SPEC_SCROLL && f.index >= 10 && f.index <= 13) body += "2.5\n5\n10\n4\n";
    put_native(bmp_path + f.path, body);
  }
}

template <size_t N>
bool finite_all(const float (&a)[N])
{
  for (float v : a)
    if (!std::isfinite(v)) return false;
  return true;
}

template <size_t N, size_t M>
bool finite_all(const float (&a)[N][M])
{
  for (const auto& row : a)
    if (!finite_all(row)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  if (!xer.is_open()) xer.open("/dev/null", false);
  static const bool installed = (write_install(), init_tapes_specs(), true);
  (void)installed;
  if (size < 1) return 0;
  const spec_file_struct& f = spec_files[data[0] % SPEC_FILES];

  // The aircraft's folder holds this one file, the last input's gone.
  static std::string last;
  if (!last.empty()) std::remove(native_path(last).c_str());
  const std::string own = app_path + "Aircraft:Fuzz:" + f.path;
  fuzz_put(std::string("Aircraft:Fuzz:") + f.path, data + 1, size - 1);
  last = own;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + "Aircraft:Fuzz:Fuzz.acf").c_str());

  init_spec_file(f);
  if (f.kind == SPEC_CUSTOM) {
    fuzz_require(std::isfinite(cus_dat_1[f.code]) && std::isfinite(cus_dat_2[f.code]) &&
                     std::isfinite(cus_dat_7[f.code]) && std::isfinite(cus_dat_8[f.code]),
                 "a custom file's numbers are numbers");
  }
  fuzz_require(finite_all(t_bot_tape) && finite_all(t_top_tape) && finite_all(v_bot_tape) && finite_all(v_top_tape) &&
                   finite_all(misc1_tape),
               "the tape table holds numbers");
  fuzz_require(finite_all(s_lft_scroll) && finite_all(s_rgt_scroll) && finite_all(t_bot_scroll) &&
                   finite_all(t_top_scroll) && finite_all(scale_scroll),
               "the scroll table holds numbers");
  for (int s = 0; s < SPEC_SCROLLS; ++s)
    fuzz_require(std::isfinite(sma_tic_scroll[s]) && sma_tic_scroll[s] >= 0.0f,
                 "a tick spacing is a number, 0 or above");
  fuzz_require(!inf[inf_use].is_open(), "the input stream is left closed");
  return 0;
}
