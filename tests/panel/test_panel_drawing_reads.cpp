// Drawing the panel only reads: every instrument type, drawn after the
// frame's cockpit step in the frame's first drawing and in a later one, with
// the mouse off it, leaves the simulation's records as the step left them.
// The cockpit is set off the values the instruments hold their settings to,
// so a drawing that still holds one shows here.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "cockpit_records.h"
#include "p_dispatch.h"
#include "p_hotspots.h"
#include "p_step.h"
#include "p_update.h"
#include "panel_fixture.h"

namespace {

class PanelDrawingReads : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    PANEL_handlers = real_handlers;
    PANEL_rec_start(0);
    kept_wpn_ = image_of("weapons", veh[0].wpn);
  }
  void TearDown() override
  {
    std::memcpy(veh[0].wpn, kept_wpn_.bytes.data(), sizeof veh[0].wpn);
    veh[0].vect_EQ = 0;
    PANEL_rec_stop();
    WORLD_render_of_frame = 0;
    PanelTest::TearDown();
  }
  record_image kept_wpn_;
};

// Every type code routed to a family, in three slots (the per-engine
// instruments bound to the piston, the turbine and the piston again).
TEST_F(PanelDrawingReads, EveryInstrumentTypeLeavesTheRecordsAsTheStepLeftThem)
{
  for (int i = 0; i < 3; ++i) veh[0].ins_x[i] = 300.0f * static_cast<float>(i), veh[0].ins_y[i] = 200.0f;
  int drawn = 0;
  for (int code = 0; code < INS_TYPES; ++code) {
    if (PANEL_route_of(code).handler == H_NONE) continue;
    SCOPED_TRACE("type " + std::to_string(code));
    set_engines({0, 2});
    off_normal_cockpit();
    mouse_away();
    for (int i = 0; i < 3; ++i) veh[0].ins_type[i] = code;
    PANEL_cockpit_step();
    const std::vector<record_image> stepped = records_now();
    for (int render : {0, 1}) {
      WORLD_render_of_frame = render;
      APPLICATION_update_panel();
      EXPECT_EQ(first_changed(stepped, records_now()), "") << "drawing " << render << " of the frame";
    }
    WORLD_render_of_frame = 0;
    ++drawn;
  }
  EXPECT_GT(drawn, 500);
}

}  // namespace
