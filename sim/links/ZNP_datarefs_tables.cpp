// The rows of the data-reference tables.
#include <cstddef>

#include "HL_TYPES.h"
#include "ZNP_callbacks.h"
#include "ZNP_datarefs.h"
#include "ZNP_glue.h"

// The row with the null name is the only mark of the end, as the header declares the array without
// a size; new rows go before it. ZNPInitializePlugins clears the two plg flags at each start.
ZNDataItem gIntItems[] = {
    {"sim/operation/override/disable_cockpit_object", 1, &plg.disable_draw_cockpit_object},
    {"sim/operation/override/disable_twosided_fuselage", 1, &plg.disable_twosided_fuselage},
    {"sim/graphics/misc/use_proportional_fonts", 1, &gPropFontsSDK},
    {nullptr, 0, nullptr}};

// The three angles are those of slot 0, the same fields that element 0 of the multiplayer rows
// starts from. The running time is the clock ZNPInitializePlugins sends with the region event, and
// is marked read-only.
ZNDataItem gFloatItems[] = {
    {"sim/flightmodel/position/theta", 1, &flt[0].the},
    {"sim/flightmodel/position/phi", 1, &flt[0].phi},
    {"sim/flightmodel/position/psi", 1, &flt[0].psi},
    {"sim/time/total_running_time_sec", 0, &mnw.real_time},
    {nullptr, 0, nullptr}};

// Pointers are held as void*, so the compiler cannot tell a double field from a float one here;
// check the field's type before moving a row between tables.
ZNDataItem gDoubleItems[] = {
    {"sim/flightmodel/position/local_x", 1, &flt[0].dob_x},
    {"sim/flightmodel/position/latitude", 0, &flt[0].dob_lat},
    {"sim/flightmodel/position/longitude", 0, &flt[0].dob_lon},
    {nullptr, 0, nullptr}};

// The first row lies over the array that custom id 16 fills, so a write to ENGN_thro_override
// changes the values this row points at.
ZNArrayDataItem gFloatArrayItems[] = {
    {"sim/flightmodel/engine/ENGN_thro", 1, ACF_ENGINES, flt[0].CONT_thro_use},
    {"sim/flightmodel/engine/POINT_tacrad", 1, ACF_ENGINES, flt[0].POINT_tac_rad},
    {nullptr, 0, 0, nullptr}};

ZNArrayDataItem gIntArrayItems[] = {
    {"sim/private/globals/fms_type", 1, FMS_ENTRIES, nav.fms_type},
    {nullptr, 0, 0, nullptr}};

// The counts are in bytes and come from sizeof, which works only while the names are true arrays;
// over a pointer it would give the pointer's size. Both build strings are 256 bytes and marked
// read-only.
ZNArrayDataItem gByteArrayItems[] = {
    {"sim/version/sim_build_string", 0, sizeof(gBuildInfoStringSim), gBuildInfoStringSim},
    {"sim/version/znlm_build_string", 0, sizeof(gBuildInfoStringZNLM), gBuildInfoStringZNLM},
    {"sim/aircraft/view/acf_tailnum", 1, static_cast<int>(sizeof(veh[0].tailnum)), veh[0].tailnum},
    {nullptr, 0, 0, nullptr}};

// Element k lies k * delta bytes past the address given: with a delta of sizeof(flt_struct),
// element 3 is flt[3].the. The delta must remain the size of one flt record, or every element
// after the first would land in the wrong field.
ZNOffsetArrayDataItem gOffsetFloatItems[] = {
    {"sim/multiplayer/position/plane_the", 1, ACF_SLOTS, &flt[0].the, static_cast<int>(sizeof(flt_struct))},
    {"sim/multiplayer/position/plane_psi", 1, ACF_SLOTS, &flt[0].psi, static_cast<int>(sizeof(flt_struct))},
    {nullptr, 0, 0, nullptr, 0}};

// Points at the raw update type, while the ai_loc rows show the same field as a switch: a 3 in
// slot 2 is what ai_loc[2] reads as 1.
ZNOffsetArrayDataItem gOffsetIntItems[] = {
    {"sim/multiplayer/position/update_type", 1, ACF_SLOTS, &flt[0].update_type, static_cast<int>(sizeof(flt_struct))},
    {nullptr, 0, 0, nullptr, 0}};

// The last number is the id that ZNGetIntDataCustom and ZNSetIntDataCustom switch on, so a row and
// its cases change together. Id 9 is marked read-only and has no case in the setter. The ai_loc
// ids are AI_BASE plus the slot, and the bracketed index is part of the name, with one id for
// each.
ZNCustomDataItem gCustomIntItems[] = {{"sim/cockpit/autopilot/autopilot_state", 1, 2},
                                      {"sim/cockpit/radios/transponder_light", 0, 9},
                                      {"sim/cockpit/switches/EFIS_map_mode", 1, 10},
                                      {"sim/graphics/view/view_type", 1, 19},
                                      {"sim/weather/cloud_type[0]", 1, 20},
                                      {"sim/weather/cloud_type[1]", 1, 21},
                                      {"sim/private/net_disables/ai_loc[1]", 1, 1000001},
                                      {"sim/private/net_disables/ai_loc[2]", 1, 1000002},
                                      {"sim/private/net_disables/ai_loc[3]", 1, 1000003},
                                      {"sim/private/net_disables/ai_loc[4]", 1, 1000004},
                                      {"sim/private/net_disables/ai_loc[5]", 1, 1000005},
                                      {"sim/private/net_disables/ai_loc[6]", 1, 1000006},
                                      {"sim/private/net_disables/ai_loc[7]", 1, 1000007},
                                      {"sim/private/net_disables/ai_loc[8]", 1, 1000008},
                                      {"sim/private/net_disables/ai_loc[9]", 1, 1000009},
                                      {nullptr, 0, 0}};

// These ids go to the float functions, and none of them is used in the int table. The rows marked
// read-only (3, 6, 7 and 8) have no case in the setter. Ids 3 and 8 are two names for one value,
// sel_crs_mag[4].
ZNCustomDataItem gCustomFloatItems[] = {{"sim/cockpit/autopilot/heading", 1, 1},
                                        {"sim/cockpit/gps/course", 0, 3},
                                        {"sim/cockpit/radios/nav1_obs_degt", 1, 4},
                                        {"sim/cockpit/radios/nav2_obs_degt", 1, 5},
                                        {"sim/cockpit/radios/nav1_course_degt", 0, 6},
                                        {"sim/cockpit/radios/nav2_course_degt", 0, 7},
                                        {"sim/cockpit/radios/gps_course_degt", 0, 8},
                                        {"sim/flightmodel/engine/ENGN_thro_override", 1, 16},
                                        {"sim/flightmodel/position/vh_ind", 1, 17},
                                        {"sim/graphics/misc/current_scroll_pos", 1, 18},
                                        {"sim/weather/barometer_sealevel_inhg", 1, 22},
                                        {"sim/weather/barometer_current_inhg", 1, 23},
                                        {"sim/weather/wind_direction_degt[0]", 1, 24},
                                        {"sim/weather/wind_direction_degt[1]", 1, 25},
                                        {"sim/weather/wind_direction_degt[2]", 1, 26},
                                        {nullptr, 0, 0}};

// Holds the end row alone, so a walk over it stops at once.
ZNCustomDataItem gCustomDoubleItems[] = {{nullptr, 0, 0}};

// The count comes before the id, and both are plain ints, so swapping them would still compile.
// Ids 11 to 15 pick the array and its limit in engine_array.
ZNCustomArrayDataItem gCustomFloatArrayItems[] = {{"sim/flightmodel/engine/ENGN_EGT", 1, 8, 11},
                                                  {"sim/flightmodel/engine/ENGN_ITT", 1, 8, 12},
                                                  {"sim/flightmodel/engine/ENGN_CHT", 1, 8, 13},
                                                  {"sim/flightmodel/engine/ENGN_oil_press", 1, 8, 14},
                                                  {"sim/flightmodel/engine/ENGN_oil_temp", 1, 8, 15},
                                                  {nullptr, 0, 0, 0}};
