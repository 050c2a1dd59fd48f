#include "SIM_MAIN_hooks.h"

#include "FLTUTIL_ground.h"
#include "HL_NET_veh.h"
#include "IO_OBJ_store.h"
#include "PUFF_list.h"
#include "SCN_OBJ.h"

namespace {

float object_ground(float x, float z, int* i, int* j)
{
  float vx = 0.0f, vy = 0.0f, vz = 0.0f;
  return FLTUTIL_ground_y(x, z, &vx, &vy, &vz, i, j, 1);
}

// Object smoke comes at full opacity.
void object_puff(float x, float y, float z, float vx, float vy, float vz, float size, int colour, int kind)
{
  spawn_puff(x, y, z, vx, vy, vz, size, colour, static_cast<float>(kind));
}

}  // namespace

void SIM_connect_world_hooks()
{
  OBJ_set_ground_query(object_ground);
  OBJ_set_puff_maker(object_puff);
  OBJ_set_outside_roofs(NET_obj7_roofs);
}

int (*ZNP_event_manager)(int type, float elapsed, float future0, long future1, long future2) = nullptr;
