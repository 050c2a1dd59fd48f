// The scenery editor's entry and the three hooks its own screens and commands will fill.
#include "Hl_MNW.h"

int WinMain() { return MACIBM_run(MACIBM_init); }

void APPLICATION_update() {}

void APPLICATION_handlemenu(int code) { (void)code; }

void APPLICATION_handlekey(int kind, int value)
{
  (void)kind;
  (void)value;
}
