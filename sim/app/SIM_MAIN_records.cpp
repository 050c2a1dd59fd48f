#include "SIM_MAIN_records.h"

#include <cstring>

#include "HL_TYPES.h"

scn_struct scn;
rel_struct rel;
atc_struct atc;
fpl_struct fpl;

void zero_path()
{
  pat.cntr_record = 0;
  pat.lotime = 0.0f;
  pat.hitime = 0.0f;
  pat.start_time_of_day = 0.0f;
  std::memset(static_cast<void*>(pat.snap), 0, sizeof(pat.snap));
  pat.warn.clear();
  pat.text.clear();
  pat.mark.clear();
  pat.evnt.clear();
}
