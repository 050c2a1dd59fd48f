#include "HL_BTN_undo.h"

#include "HL_BTN_controls.h"
#include "HL_UNDO.h"
#include "HL_TYPES.h"

namespace {

constexpr float COLUMN_DX = 10.0f;  // one digit cell

// Where the shared field applies a digit step: a click in its box, whose
// digit cells cover its whole width.
bool click_will_step(float x, float y, int dig)
{
  return mnw.menu_up == -1 && mnw.mouse_clicked && mnw.mx >= x && mnw.mx <= x + COLUMN_DX * dig &&
         mnw.my >= y - 18.0f && mnw.my <= y + 24.0f;
}

}  // namespace

int BTN_flt_range_undo(float x, float y, float* var, int dig, int dec, float lo, float hi, const std::string& label0,
                       const char* undo)
{
  // The state is taken before the field changes it.
  const bool begun = undo != nullptr && click_will_step(x, y, dig);
  if (begun) UNDO_BeginCommand(undo);
  const int changed = BTN_flt_range(x, y, var, dig, dec, lo, hi, label0);
  if (begun && !changed) UNDO_AbortCommand();
  return changed;
}

int BTN_flt_undo(float x, float y, float* var, int dig, int dec, int sign, const std::string& label0, const char* undo)
{
  const float hi = BTN_flt_limit(dig, dec);
  return BTN_flt_range_undo(x, y, var, dig, dec, sign ? -hi : 0.0f, hi, label0, undo);
}
