// Drawing the legacy panel only reads: every instrument type, drawn after
// the frame's cockpit step in the frame's first drawing and in a later one,
// with the mouse off it, leaves the simulation's records as the step left
// them. The cockpit is set off the values the instruments hold their
// settings to, so a drawing that still holds one shows here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "cockpit_records.h"
#include "legacy_fixture.h"
#include "p_hotspots.h"
#include "p_record.h"
#include "p_step.h"
#include "p_update.h"

namespace {

class LegacyDrawingReads : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    for (int h = 0; h < OLD_H_COUNT; ++h) use_real(static_cast<OLD_handler>(h));
    PANEL_rec_start(0);
  }
  void TearDown() override
  {
    veh[0].vect_EQ = 0;
    LegacyTest::TearDown();
  }
};

// Every type code in three slots (the per-engine instruments bound to the
// piston, the turbine and the piston again).
TEST_F(LegacyDrawingReads, EveryInstrumentTypeLeavesTheRecordsAsTheStepLeftThem)
{
  for (int i = 0; i < 3; ++i) veh[0].ins_x[i] = 300.0f * static_cast<float>(i), veh[0].ins_y[i] = 200.0f;
  for (int code = 0; code < INS_TYPES; ++code) {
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
  }
}

}  // namespace
