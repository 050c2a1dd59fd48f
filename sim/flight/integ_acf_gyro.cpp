// Gyro instruments and equivalent airspeed.
#include <cmath>

#include "HL_TYPES.h"
#include "integ_acf.h"

float kias_with_mach(float mach) { return mach * con.lcl_a * con.msctokts * std::sqrt(con.lcl_sig); }

// No gyro model runs yet: the gyro indications keep their readings.
void manage_gyro(int) {}
