// The pilot logbook reader, read at every start.
#include <cstring>

#include "FUNCT.h"
#include "HL_TYPES.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  std::strcpy(msc.log_pilot, "Zephon Pilot.txt");
  fuzz_put("Output:logbooks:Zephon Pilot.txt", data, size);
  logbook_read();
  fuzz_require(msc.log_index >= -1 && msc.log_index < LOG_ENTRIES, "entry index in range");
  for (int i = 0; i <= msc.log_index; ++i) {
    fuzz_require(std::memchr(msc.log_tail[i], 0, LOG_TAIL_DIM) && std::memchr(msc.log_acft[i], 0, LOG_ACFT_DIM) &&
                     std::memchr(msc.log_depa[i], 0, APT_ID_DIM) && std::memchr(msc.log_dest[i], 0, APT_ID_DIM),
                 "entry texts end inside their fields");
  }
  return 0;
}
