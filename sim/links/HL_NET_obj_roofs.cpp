// The outside objects placed over the network hold the user's aircraft on
// their hard roofs and decks: the scene query asks for them each frame,
// before the flight model, through the object roofs' outside source.
#include "HL_NET_records.h"
#include "HL_NET_veh.h"
#include "SCN_OBJ.h"

void NET_obj7_roofs(double px, double py, double pz)
{
  for (const obj7_struct& o : arr_obj7) {
    // The objects that are drawn: a model and a placement.
    if (o.model_index <= 0 || !o.inited) continue;
    OBJ_offer_roofs(o.model_index, o.x, o.y, o.z, 1, px, py, pz);
  }
}
