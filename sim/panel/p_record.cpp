/*
 * Appends primitives in call order between start and stop; the list outlives the stop until the
 * next start.
 */
#include "p_record.h"

#include "HL_TYPES.h"

PANEL_recorder PANEL_rec;

void PANEL_rec_start(int draw)
{
  PANEL_rec.calls.clear();
  PANEL_rec.on = 1;
  PANEL_rec.draw = draw;
}

void PANEL_rec_stop()
{
  PANEL_rec.on = 0;
  PANEL_rec.draw = 1;
}

void PANEL_rec_add(PANEL_draw d)
{
  if (!PANEL_rec.on) return;
  d.ins = ins_index;
  d.type = ins_type;
  PANEL_rec.calls.push_back(d);
}
