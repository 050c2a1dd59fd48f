// The scene's object passes, called by the scene frame at fixed points of its
// drawing order. What they draw of this folder's work is the region's
// scenery-object instances; the roads, airports, ships, vehicles, aircraft
// and weapons they hand on to are drawn by their own modules as those are
// built, in the order given below.
#include "SCN_OBJ.h"
#include "SCN_AIRPORTS_pass.h"
#include "SCN_OBJ_handon.h"
#include "SCN_VECTORS_taxi.h"
#include "SCN_trace.h"
#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "hl_defs.h"

namespace {

constexpr float NM_SQR = 1852.0f * 1852.0f;  // one nautical mile, squared

}  // namespace

void APPLICATION_cover_terrain()
{
  scn_step("cover_terrain");
  if (ren.ground_is_vis == 0) return;
  ren.car_size = 0;
  // Moving vehicles show their lights from afar at night.
  scn.sqr_max_dis_moving = ren.lite_rat_on > 0.3f ? sqr_max_dis_lite : NM_SQR;
  scn.sqr_max_dis_parked = NM_SQR;
  // Roads first, the airports over the terrain they pave, the taxi lines on
  // the pavement; then what stands on the ground.
  const bool lines = stg.drawvectors || stg.drawtlines;
  if (lines) plot_vectors1();
  plot_airports();
  if (lines) plot_vectors2();
  if (ZNPDoDrawingHook(8)) {
    OBJ_plot_instances();
    plot_cus_spec();
    plot_explosions();
    if (scn.fire_avail && con.sl_T_cel > 0.0f && atm.rain_set < 0.01f && stg.drawfires) plot_fires();
    manage_ships();
    plot_cars();
  }
  ZNPDoDrawingHook(9);
}

void APPLICATION_fill_sky()
{
  scn_step("fill_sky");
  // Other aircraft and their stores, weapons, the fence, the flight path,
  // guidance boxes, wind arrows, lines, the parachute and the refuelling
  // line are drawn by their own modules in that order.
}

void APPLICATION_fill_screen()
{
  scn_step("fill_screen");
  // The user's aircraft seen from inside is drawn by the aircraft drawing.
}
