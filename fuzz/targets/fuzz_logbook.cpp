// The pilot logbook reader, read at every start, and the save at the end of
// the run. A file that does not read whole is kept as it was, under its
// ".damaged" name; whatever was read, the logbook saved reads back whole.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FUNCT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "fuzz_support.h"

namespace {

std::string bytes_of(const std::string& native)
{
  std::ifstream in(native, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  if (!xer.is_open()) xer.open("/dev/null", false);
  std::strcpy(msc.log_pilot, "Zephon Pilot.txt");
  const std::string native = native_path(fuzz_put("Output:logbooks:Zephon Pilot.txt", data, size));
  const std::string aside = native + ".damaged";
  logbook_read();
  fuzz_require(msc.log_index >= -1 && msc.log_index < LOG_ENTRIES, "entry index in range");
  for (int i = 0; i <= msc.log_index; ++i) {
    fuzz_require(std::memchr(msc.log_tail[i], 0, LOG_TAIL_DIM) && std::memchr(msc.log_acft[i], 0, LOG_ACFT_DIM) &&
                     std::memchr(msc.log_depa[i], 0, APT_ID_DIM) && std::memchr(msc.log_dest[i], 0, APT_ID_DIM),
                 "entry texts end inside their fields");
  }
  std::error_code ec;
  const bool set_aside = std::filesystem::exists(aside, ec);
  fuzz_require(set_aside != std::filesystem::exists(native, ec), "a logbook is either kept in place or set aside");
  if (set_aside) {
    fuzz_require(bytes_of(aside) == std::string(reinterpret_cast<const char*>(data), size),
                 "a logbook set aside is kept as it was");
    std::filesystem::remove(aside, ec);
  }

  // The end of the run saves what was read; that file reads back whole.
  logbook_write();
  const int saved = msc.log_index;
  logbook_read();
  fuzz_require(!std::filesystem::exists(aside, ec), "a saved logbook reads back whole");
  fuzz_require(msc.log_index == saved, "a saved logbook reads back every entry");
  return 0;
}
