// Controls of the user's aircraft before the force build-up. No input model
// runs yet: the controls keep what the flight start and the keys set.
#include "HL_ALERT.h"
#include "integ_acf.h"

void update_with_fullsim1(int p)
{
  if (p != 0) {
    __MACIBM_alert(0, "I cannot do an update_with_fullsim1 with p!=0!", "", "", "", ALERT_FATAL, "integ_acf", 511);
    return;
  }
}
