// The flight-data recorder file reader: whatever the file holds, the program
// goes on, the recorded path stays inside its 6000 snapshots, the aircraft's
// texts end inside their fields and every warning sound goes to a warning slot.
#include <cmath>
#include <cstring>

#include "HL_TYPES.h"
#include "WINDOWS_fdr.h"
#include "fuzz_support.h"

namespace {

int no_load(int) { return 1; }
void sound_slot(int snd_en, std::string, std::string)
{
  fuzz_require(snd_en >= 121 && snd_en <= 220, "warning sounds load only into slots 121 to 220");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  if (!xer.is_open()) xer.open("/dev/null", false);
  FDR_load_plane = no_load;
  FDR_fill_sound = sound_slot;
  std::memset(veh[0].path, 0, sizeof(veh[0].path));
  std::memset(veh[0].tailnum, 0, sizeof(veh[0].tailnum));
  const std::string path = fuzz_put("Instructions:fuzz.FDR", data, size);
  fdr_read_file(path);
  fuzz_require(fdr.f_max >= -1 && fdr.f_max < SNAP_MAX, "stored records within the path");
  fuzz_require(std::memchr(veh[0].tailnum, 0, sizeof(veh[0].tailnum)) && std::memchr(veh[0].path, 0, sizeof(veh[0].path)),
               "the aircraft's tail number and path end inside their fields");
  fuzz_require(mnw.locl_date_jan1 >= 0 && mnw.locl_date_jan1 <= 364, "the day of the year within the year");
  for (size_t k = 0; k < pat.warn.size(); ++k)
    fuzz_require(pat.warn[k].warn_index == 121 + static_cast<int>(k) && std::isfinite(pat.warn[k].time),
                 "warnings numbered in file order, at a time");
  for (const evnt_struct& e : pat.evnt)
    fuzz_require(std::isfinite(e.time1) && !std::isnan(e.time2), "events at a time");
  return 0;
}
