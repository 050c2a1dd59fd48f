// The simulator's scene settings, which the shared aircraft drawing reads.
// The editor shows no flight-model display: every setting stays 0.
#include "SIM_MAIN_records.h"

scn_struct scn;
