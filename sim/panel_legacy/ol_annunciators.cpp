// The legacy panel's warning lights, their test button and the two master
// lights that acknowledge a caution. The world step judges the aircraft and
// writes the annunciator codes each running frame; here a light only shows
// its code, and a click or the held test button feeds back through the
// acknowledge flags and the test time-out. The lights run on bus power alone:
// the avionics switch plays no part.
#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_levers.h"
#include "p_utils_power.h"

namespace {

constexpr float MIN_POWER = 0.1f;
constexpr float TEST_HALF = 10.0f, MASTER_HALF = 15.0f;
constexpr float TEST_HOLD_S = 0.1f;  // the test outlasts the button by this
constexpr int TYPE_MASTER_CAUTION = 355, TYPE_TEST = 368, TYPE_MASTER_ACCEPT = 376;

// The code entry behind a light type, and whether it holds one bit per
// engine; -1 for a type that is no light. The inverter light keeps the world
// step's test (the engine turning below a tenth of its rated speed); the
// inverter switches do not take part.
struct light {
  int code;
  bool per_engine;
};
light light_of(int type)
{
  if (type >= 360 && type <= 366) return {10 + (type - 360), true};
  switch (type) {
  case 355: return {0, false};
  case 356: return {3, false};
  case 357: return {4, false};
  case 358: return {5, false};
  case 359: return {6, false};
  case 367: return {7, false};
  case 376: return {2, false};
  case 386: return {17, true};
  default: return {-1, false};
  }
}

bool lit(int type, int en)
{
  const light l = light_of(type);
  if (l.code < 0) return false;
  const int code = stg.ann_code[l.code];
  return l.per_engine ? get_ann_code_eng(code, en) != 0 : code != 0;
}

}  // namespace

void OLD_update_annunciator(int en)
{
  if (!(tot_volt_avail() > MIN_POWER)) return;
  if (en == -1 || ins_type == TYPE_TEST) {
    // Held in the frame's first drawing, the test stays a tenth of a second
    // ahead; the world step lights every code while it does.
    if (OLD_but_mouse_region(-TEST_HALF, -TEST_HALF, TEST_HALF, TEST_HALF, 1))
      stg.annunciator_test_timeout = mnw.totl_time + TEST_HOLD_S;
    return;
  }
  if (ins_type == TYPE_MASTER_CAUTION || ins_type == TYPE_MASTER_ACCEPT) {
    // The light drawn below is this frame's code; the acknowledgement shows
    // from the next running frame.
    if (OLD_but_mouse_region(-MASTER_HALF, -MASTER_HALF, MASTER_HALF, MASTER_HALF, 0)) {
      if (ins_type == TYPE_MASTER_CAUTION)
        stg.master_caution_working = 0;
      else
        stg.master_accept__working = 0;
    }
  }
  if (lit(ins_type, en)) OLD_plot_INS_handle(0.0f, 0.0f, 0);
}
