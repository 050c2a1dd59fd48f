#include "SIM_MAIN_hooks.h"

#include <cstring>
#include <string>

#include "4_clouds.h"
#include "DO_ATC.h"
#include "FLTUTIL_ground.h"
#include "HL_NET_veh.h"
#include "HL_SOUND.h"
#include "Hl_MNW.h"
#include "Hl_MNW_hooks.h"
#include "IO_OBJ_store.h"
#include "PUFF_list.h"
#include "SCN_OBJ.h"
#include "SIM_MAIN_records.h"
#include "integ_acf_aural.h"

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

// The aural step repeats the standing request, which fills its field at most.
void standing_request(const char* request) { controller_respond(std::string(request, strnlen(request, ATC_STR_DIM))); }

constexpr int SND_CLICK = 221;  // "click.wav"

// Every press of the mouse button clicks.
void press_click() { SOUND_play_buffer(SND_CLICK, 1.0f, 1.0f); }

// The weather window's changes show in the clouds behind it, but not while
// a slider is dragged: the release rebuilds them once.
void clouds_behind_weather_window()
{
  if (mnw.top_win == WIN_WEATHER && !mnw.now_dragging) cloud_update_vars();
}

}  // namespace

void SIM_connect_world_hooks()
{
  // The frame's own calls: the click of a press, the clouds behind the
  // weather window.
  MACIBM_pressed_hook = press_click;
  MACIBM_shown_hook = clouds_behind_weather_window;
  OBJ_set_ground_query(object_ground);
  OBJ_set_puff_maker(object_puff);
  OBJ_set_outside_roofs(NET_obj7_roofs);
  aural_hooks.handle_plan = handle_plan;
  aural_hooks.controller_respond = standing_request;
  aural_hooks.LSO_respond = LSO_respond;
}

int (*ZNP_event_manager)(int type, float elapsed, float future0, long future1, long future2) = nullptr;
