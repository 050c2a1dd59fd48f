// The gyroplane monitor in the running program: put on a free slot of the
// light single's panel with its text sheet loaded, and the flapping of its
// rotor item (the aircraft's second engine item, turning with the engine)
// set past the critical angle, it shows the warning, holds the master caution on and hands
// the warning to the speech service every two seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "HL_BITMAP.h"
#include "HL_DRPLANE_texset.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "INITFLT.h"
#include "p_inline.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_speech.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int kMonitor = 195;

class GyroMonitorDisplay : public PanelHere {
protected:
  GyroMonitorDisplay() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

std::string monitor_text()
{
  std::string s;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.type != kMonitor || d.kind != PANEL_draw_kind::text_cell) continue;
    char c = ' ';
    for (int k = 33; k < 127; ++k)
      if (!(k >= 'a' && k <= 'z') && TEXT_column(static_cast<char>(k)) == d.frame) c = static_cast<char>(k);
    s += d.frame == 0 ? ' ' : c;
  }
  return s;
}

void gyro_monitor(std::ostringstream& o)
{
  SIM_frames(20);
  veh_struct& v = veh[0];
  int slot = -1;
  for (int i = 0; i < ACF_INS_SLOTS && slot < 0; ++i)
    if (v.ins_type[i] == -1) slot = i;
  HERE_put(o, "slot", slot);
  if (slot < 0) return;
  v.ins_type[slot] = kMonitor, v.ins_size[slot] = 1.0f;
  v.ins_x[slot] = 512.0f, v.ins_y[slot] = 300.0f;
  HERE_put(o, "sheet_loaded",
           geo_load_panel_image(BMP_LOAD_TEXTURE, PANEL_LAYER_BASE[4] + slot, BMP_FILTER_GREY,
                                geo_layer_name(bmp_path + ins_path[kMonitor], 4)));

  stl.verbal_string.clear();
  const auto flap = [] { flt[0].cyclic_ailn_blad_alph[1] = 7.5f, flt[0].cyclic_elev_blad_alph[1] = 0.0f; };
  for (int i = 0; i < 150; ++i) {
    flap();
    SIM_frames(1);
  }
  flap();
  HERE_recorded_frame();
  HERE_put(o, "warning", stg.ecam_warning);
  HERE_put(o, "shows_warning", monitor_text() == "FLAPPING CRITICAL");
  HERE_put(o, "caution_ahead_s", stg.master_caution_timeout - mnw.totl_time);
  HERE_put(o, "spoken", stl.verbal_string == "Flapping Critical");
  int drawn = 0;
  for (const PANEL_draw& d : PANEL_rec.calls) drawn += d.type == kMonitor;
  HERE_put(o, "drawn", drawn);
  HERE_put(o, "flap1", flt[0].cyclic_ailn_blad_alph[1]);
  HERE_put(o, "rotor1", flt[0].POINT_tac_rad[1]);
  HERE_put(o, "suppress", stg.warning_suppress_timeout - mnw.totl_time);
}

TEST_F(GyroMonitorDisplay, CriticalFlappingIsShownHeldAndSpoken)
{
  const auto v = run(gyro_monitor);
  ASSERT_EQ(v.count("slot"), 1u) << "the child handed nothing back";
  ASSERT_GE(v.at("slot"), 0.0) << "no free slot";
  EXPECT_EQ(v.at("sheet_loaded"), 1.0);
  EXPECT_EQ(v.at("warning"), 2.0) << "drawn " << v.at("drawn") << " flapping " << v.at("flap1") << " rotor "
                                  << v.at("rotor1") << " suppressed for " << v.at("suppress");
  EXPECT_EQ(v.at("shows_warning"), 1.0);
  EXPECT_GT(v.at("caution_ahead_s"), 0.0) << "the master caution is held on";
  EXPECT_LE(v.at("caution_ahead_s"), 0.1 + 1e-4);
  EXPECT_EQ(v.at("spoken"), 1.0) << "the speech service was handed the warning";
}

// The default gyroplane carries the monitor on its own panel, its text
// sheet loaded with the panel. Standing on the runway after a start (its
// rotor at rest: the pre-rotator spins it up), with nothing to warn of, the
// monitor shows the page the shared page value chooses: each of the five
// pages its own text, drawn by the frame's panel pass.
class GyroplaneMonitorDisplay : public PanelHere {
protected:
  GyroplaneMonitorDisplay() : PanelHere("Aircraft:Gyroplanes:Two-Seat Gyroplane:Two-Seat Gyroplane.acf") {}
};

void gyroplane_pages(std::ostringstream& o)
{
  SIM_frames(20);
  HERE_put(o, "slot", HERE_slot_of(kMonitor));
  HERE_put(o, "rotor_type", veh[0].prop_type[1]);
  HERE_put(o, "rotor_rpm", flt[0].POINT_tac_rad[1] * con.rsctorpm);
  std::map<std::string, int> texts;
  for (int page = 0; page < 5; ++page) {
    nav.mode_ecam = page;
    SIM_frames(2);
    HERE_recorded_frame();
    const std::string t = monitor_text();
    HERE_put(o, ("page" + std::to_string(page) + "_cells").c_str(), static_cast<double>(t.size()));
    texts[t]++;
    // The engine page's oil pressure line (an 18-character label, then
    // four digits) beside the engine's own figure.
    const size_t at = t.find("OIL PRESSURE");
    if (page == 0 && at != std::string::npos && t.size() >= at + 22) {
      HERE_put(o, "oil_shown", std::stod(t.substr(at + 18, 4)));
      HERE_put(o, "oil_engine", flt[0].ENGN_OILP[0]);
    }
  }
  HERE_put(o, "distinct_pages", static_cast<double>(texts.size()));
  HERE_put(o, "warning", stg.ecam_warning);
}

TEST_F(GyroplaneMonitorDisplay, OwnPanelShowsEachOfTheFivePages)
{
  const auto v = run(gyroplane_pages);
  ASSERT_EQ(v.count("slot"), 1u) << "the child handed nothing back";
  ASSERT_GE(v.at("slot"), 0.0) << "no monitor on the gyroplane's panel";
  EXPECT_EQ(v.at("rotor_type"), 3.0);
  EXPECT_LT(v.at("rotor_rpm"), 1.0) << "a rotor with a pre-rotator starts at rest";
  for (int page = 0; page < 5; ++page)
    EXPECT_GT(v.at("page" + std::to_string(page) + "_cells"), 20.0) << "page " << page;
  EXPECT_EQ(v.at("distinct_pages"), 5.0);
  // The monitor's oil pressure is the engine's (to the whole unit it shows).
  ASSERT_EQ(v.count("oil_shown"), 1u) << "no oil pressure line on the engine page";
  EXPECT_GT(v.at("oil_engine"), 1.0) << "the engine runs at the start";
  EXPECT_EQ(v.at("oil_shown"), std::trunc(v.at("oil_engine")));
  EXPECT_EQ(v.at("warning"), 0.0) << "nothing to warn of: the page, not a warning, stands";
}

// The default gyroplane started in the air at 60 kt, its rotor turning,
// with its gear handle up:
// within the band the warning holds in, the monitor gives way to "Gear Up",
// the master caution is held on and the speech service is handed the words
// and makes them into sound. Put down, the handle clears the warning and
// the page comes back.
void gyroplane_gear_up(std::ostringstream& o)
{
  mnw.voice_avail = SPEECH_init();  // left out of the child's start-up
  mnw.voice_on = 1;
  const flt_struct& f = flt[0];
  stg.cus_lat = static_cast<float>(f.dob_lat);
  stg.cus_lon = static_cast<float>(f.dob_lon);
  stg.cus_alt = static_cast<float>(f.dob_ele) + 300.0f;
  stg.cus_psi = f.psi;
  stg.cus_v = 60.0f * con.ktstomsc;
  init_flt_0(START_GIVEN, 0);
  nav.mode_ecam = 0;
  SIM_frames(2);
  HERE_put(o, "slot", HERE_slot_of(kMonitor));
  HERE_put(o, "handle_at_start", flt[0].gear_handle);
  HERE_put(o, "rotor_rpm_at_start", flt[0].POINT_tac_rad[1] * con.rsctorpm);
  stl.verbal_string.clear();
  flt[0].gear_handle = 0;
  SIM_frames(1);
  HERE_recorded_frame();
  HERE_put(o, "kias", flt[0].v_ind_kts);
  HERE_put(o, "warning", stg.ecam_warning);
  HERE_put(o, "shows_warning", monitor_text() == "GEAR UP");
  HERE_put(o, "caution_ahead_s", stg.master_caution_timeout - mnw.totl_time);
  // Spoken within the two seconds of its cycle.
  for (int i = 0; i < 150 && stl.verbal_string.empty(); ++i) SIM_frames(1);
  HERE_put(o, "spoken", stl.verbal_string == "Gear Up");
  HERE_put(o, "rotor_rpm_later", flt[0].POINT_tac_rad[1] * con.rsctorpm);
  int rate = 0;
  HERE_put(o, "voice", mnw.voice_avail);
  HERE_put(o, "sound", mnw.voice_avail && PLAT_speech_wait(20.0) && !PLAT_speech_last(&rate).empty());
  HERE_screenshot();
  flt[0].gear_handle = 1;
  SIM_frames(2);
  HERE_recorded_frame();
  HERE_put(o, "warning_after", stg.ecam_warning);
  HERE_put(o, "page_cells_after", static_cast<double>(monitor_text().size()));
}

TEST_F(GyroplaneMonitorDisplay, GearUpAtSixtyKnotsIsShownHeldAndSpoken)
{
  const auto v = run(gyroplane_gear_up);
  ASSERT_EQ(v.count("page_cells_after"), 1u) << "the child did not finish";
  ASSERT_GE(v.at("slot"), 0.0) << "no monitor on the gyroplane's panel";
  EXPECT_EQ(v.at("handle_at_start"), 1.0) << "a fixed gear starts with its handle down";
  // Started in the air, the free rotor turns at its flight speed (350 rpm)
  // and the air keeps it turning; stopped, it would drop the aircraft.
  EXPECT_NEAR(v.at("rotor_rpm_at_start"), 350.0, 35.0);
  EXPECT_GT(v.at("rotor_rpm_later"), 250.0);
  ASSERT_GE(v.at("kias"), 50.0);
  ASSERT_LE(v.at("kias"), 80.0);
  EXPECT_EQ(v.at("warning"), 4.0);
  EXPECT_EQ(v.at("shows_warning"), 1.0);
  EXPECT_GT(v.at("caution_ahead_s"), 0.0) << "the master caution is held on";
  EXPECT_LE(v.at("caution_ahead_s"), 0.1 + 1e-4);
  EXPECT_EQ(v.at("spoken"), 1.0) << "the speech service was handed the warning";
  EXPECT_EQ(v.at("voice"), 1.0);
  EXPECT_EQ(v.at("sound"), 1.0) << "the speech service made no sound of the warning";
  EXPECT_EQ(v.at("warning_after"), 0.0);
  EXPECT_GT(v.at("page_cells_after"), 20.0) << "the page comes back";

  shot_image got;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &got)) << "no screenshot";
  SHOT_write_png("gyroplane_gear_up.png", got);
}

}  // namespace
