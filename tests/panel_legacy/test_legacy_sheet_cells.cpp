// The cells and glyphs the legacy panel draws against the sheets our
// generator draws: what the loop's own instruments, the synthetic view's
// page buttons, the audio panels' lamps, the starter keys, the selector
// knobs, the autopilot's buttons and the panel's text address lies inside a
// rectangle the generator inks on the same sheet; so do the parts each
// handler draws over its face when run through the panel pass.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HL_TYPES.h"
#include "artgen.h"
#include "legacy_fixture.h"
#include "ol_radios.h"

namespace {

using LegacySheetCells = LegacyTest;

int sheet_of(int tex) { return tex == OLD_TEX_NEAR ? ART_LEG_NEAREST : tex == OLD_TEX_LIN ? ART_LEG_LINEAR : -1; }

// The name of the inked rectangle holding the drawn texels, or null.
const char* inked_under(const OLD_draw& d)
{
  const int sheet = sheet_of(d.tex);
  for (const art_legacy_rect& r : ART_legacy_rects())
    if (r.sheet == sheet && r.inked && d.s1 >= r.s0 && d.s2 <= r.s1 && d.t1 >= r.t0 && d.t2 <= r.t1) return r.what;
  return nullptr;
}

TEST_F(LegacySheetCells, CellsOfTheLoopsInstrumentsAndThePageButtonsAreInked)
{
  const struct {
    int type, state;
    const char* what;
  } cases[] = {
      {191, 0, "map option face"},  // the page buttons' mark
      {191, 1, "track read-out box"},
      {103, 0, "slip ball"},
      {213, 0, "outer marker lamp"},
      {213, 1, "middle marker lamp"},
      {213, 2, "inner marker lamp"},
      {339, 0, "stall lamp"},
      // The audio panels' first and last lamps.
      {211, 0, "COM1"},
      {211, 7, "MKR"},
      {212, 0, "COM1"},
      {212, 6, "DME"},
      // The starter key off and starting.
      {34, 0, "starter key position"},
      {35, 4, "starter key position"},
      // Selector knobs at the strip's first and last positions drawn (the
      // map range's first step and the autobrake's highest).
      {38, 2, "knob position"},
      {28, 0, "knob position"},
      {5, 4, "knob position"},
      // The autopilot's buttons of the three kinds and its annunciators.
      {245, 0, "autopilot face GA"},
      {245, 1, "autopilot lamp GA"},
      {251, 2, "autopilot lamp GA"},
      {242, 0, "autopilot face GA"},
      {399, 1, "autopilot lamp GA"},
      {264, 0, "autopilot face BC"},
      {264, 2, "autopilot lamp BC"},
      {443, 0, "autopilot face HM"},
      {268, 1, "autopilot lamp HM"},
      {273, 0, "autopilot annunciator"},
      {402, 3, "autopilot annunciator"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " state " << c.state);
    OLD_rec.calls.clear();
    ins_type = c.type;
    OLD_plot_INS_handle(0, 0, c.state);
    const auto d = drawn(OLD_draw_kind::cell);
    ASSERT_EQ(d.size(), 1u);
    const char* under = inked_under(d[0]);
    ASSERT_NE(under, nullptr) << "texels " << d[0].s1 << " " << d[0].t1 << " to " << d[0].s2 << " " << d[0].t2;
    EXPECT_STREQ(under, c.what);
  }
}

TEST_F(LegacySheetCells, EveryGlyphOfThePanelCharsetsIsInked)
{
  // The general layout's characters, and the digit charsets' own.
  const char general[] = "0123456789AaBbMmZz!@#$%^&*()-_+=[]|\\':;<.>,?/`";
  const struct {
    int charset;
    const char* text;
  } cases[] = {{OLD_CS_M, general}, {OLD_CS_N, general}, {OLD_CS_O, general}, {OLD_CS_R, general},
               {OLD_CS_P, "0123456789._- :"}, {OLD_CS_Q, "0123456789._- :"}, {OLD_CS_S, "0123456789:CF-"},
               {OLD_CS_T, "0123456789"},      {OLD_CS_U, "0123456789"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "charset " << c.charset);
    OLD_rec.calls.clear();
    OLD_OGL_string(0, 0, 0, c.text, OLD_NO_WRAP, c.charset);
    const auto d = drawn(OLD_draw_kind::glyph);
    ASSERT_FALSE(d.empty());
    for (const OLD_draw& g : d) {
      if (g.s2 <= g.s1) continue;  // a blank draws no texels
      EXPECT_NE(inked_under(g), nullptr) << "cell " << g.id << " at " << g.s1 << " " << g.t1;
    }
  }
}

}  // namespace

namespace {

// The handlers' own parts, each run through the panel pass with the records
// that make it draw: every cell it draws lies on the generated sheet's
// picture of that part.
class LegacyHandlerCells : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    for (OLD_handler h : {OLD_H_DASHBOOL, OLD_H_VOR_GS, OLD_H_RMI_ADF, OLD_H_EFIS_ELEMENT, OLD_H_NAVCOMADF, OLD_H_GPS,
                          OLD_H_DME, OLD_H_XPNDR, OLD_H_AOA})
      use_real(h);
    flt[0].fail_stat[44] = 0;
    stg.battery = 1, stg.avionics = 1, stg.inverter[0] = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    OLD_radios = {};
  }
  // The inked pictures under the cells one pass of `type` draws.
  std::vector<std::string> parts_of(int type)
  {
    OLD_rec.calls.clear();
    run({type});
    std::vector<std::string> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::cell)) {
      const char* under = inked_under(d);
      out.push_back(under ? under : "nothing at " + std::to_string(d.s1) + " " + std::to_string(d.t1));
    }
    return out;
  }
};

using CellNames = std::vector<std::string>;

TEST_F(LegacyHandlerCells, BrakeGearAndSelectorParts)
{
  flt[0].parkbrake = 1.0f;
  EXPECT_EQ(parts_of(19), CellNames{"parking brake lamp"});
  veh[0].gear_retract = 1, flt[0].gear_handle = 1;
  EXPECT_EQ(parts_of(20), CellNames{"gear handle"});
  EXPECT_EQ(parts_of(21), CellNames{"large gear handle"});
  for (float& g : veh[0].gear_deploy) g = 1.0f;
  EXPECT_EQ(parts_of(22), CellNames{"gear lamp down"});
  EXPECT_EQ(parts_of(23), CellNames{"second gear lamp down"});
  for (float& g : veh[0].gear_deploy) g = 0.5f;
  EXPECT_EQ(parts_of(22), CellNames{"gear lamp in transit"});
  EXPECT_EQ(parts_of(23), CellNames{"second gear lamp in transit"});
  // The map range's first step takes the knob strip's position -1, the
  // autobrake's last position 5.
  nav.map_range_sel = 0;
  EXPECT_EQ(parts_of(28), CellNames{"knob position"});
  stg.auto_brake_lvl = 4;
  EXPECT_EQ(parts_of(5), CellNames{"knob position"});
  // The trim wheels' two drawn phases (the third is the face's).
  for (int type : {66, 68, 70, 72})
    for (int phase : {0, 1}) {
      OLD_rec.calls.clear();
      ins_type = type;
      OLD_plot_INS_handle(0, 0, phase);
      const auto d = drawn(OLD_draw_kind::cell);
      ASSERT_EQ(d.size(), 1u);
      const char* under = inked_under(d[0]);
      EXPECT_STREQ(under ? under : "", type == 66 || type == 72 ? "pitch trim wheel" : "roll trim wheel")
          << type << " phase " << phase;
    }
}

TEST_F(LegacyHandlerCells, NavigationAndGlassParts)
{
  nav.nav_type[0] = nav.nav_type[1] = 3;
  nav.ntf[0] = 1;
  EXPECT_EQ(parts_of(131), (CellNames{"TO flag", "glideslope flag"}));
  nav.ntf[0] = 2, nav.nav_type[0] = 4;
  EXPECT_EQ(parts_of(480), CellNames{"FROM flag"});
  nav.ntf[0] = 0;
  EXPECT_EQ(parts_of(480), CellNames{"first OFF flag"});
  nav.ntf[1] = 0;
  EXPECT_EQ(parts_of(481), (CellNames{"second OFF flag", "glideslope flag"}));
  nav.RMI_L_adf = nav.RMI_R_adf = 1;
  for (int type : {154, 155, 156}) EXPECT_EQ(parts_of(type), (CellNames{"RMI ADF indicator", "RMI ADF indicator"})) << type;
  EXPECT_EQ(parts_of(173), CellNames{"localizer scale"});
  EXPECT_EQ(parts_of(174), CellNames{"glideslope scale"});
  nav.EFIS_1_sel = 0, nav.EFIS_2_sel = 2;
  EXPECT_EQ(parts_of(176), CellNames{"ADF1 label"});
  EXPECT_EQ(parts_of(177), CellNames{"VOR2 label"});
  nav.EFIS_1_sel = 2, nav.EFIS_2_sel = 0;
  EXPECT_EQ(parts_of(176), CellNames{"VOR1 label"});
  EXPECT_EQ(parts_of(177), CellNames{"ADF2 label"});
  for (float& g : veh[0].gear_deploy) g = 0.0f;
  EXPECT_EQ(parts_of(184), CellNames{"gear up box"});
  for (float& g : veh[0].gear_deploy) g = 1.0f;
  EXPECT_EQ(parts_of(184), CellNames{"gear down box"});
  // The angle-of-attack indexer slow, on speed and fast.
  veh[0].Vso_kts = 60.0f, veh[0].stall_warn_aoa = 15.0f;
  flt[0].v_ind_kts = 70.0f, flt[0].V_msc = 40.0f;
  for (const auto& [alpha, part] : {std::pair{14.0f, "slow chevron"}, {9.0f, "on-speed ring"}, {4.0f, "fast chevron"}}) {
    flt[0].alpha = alpha;
    EXPECT_EQ(parts_of(437), CellNames{part}) << alpha;
  }
}

TEST_F(LegacyHandlerCells, RadioParts)
{
  for (int mode = 0; mode < 6; ++mode) {
    OLD_radios.mode = mode;
    EXPECT_EQ(parts_of(231), (CellNames{"radio mode button", "radio mode lamp"})) << mode;
    EXPECT_EQ(parts_of(474), CellNames{"radio mode button"}) << mode;
  }
  for (int kind : {1, 3, 2, 11}) {
    nav.gps_type = kind, nav.gps_use_index = 0;
    EXPECT_EQ(parts_of(232), CellNames{"GPS kind button"}) << kind;
    EXPECT_EQ(parts_of(233), CellNames{"GPS kind button"}) << kind;
    EXPECT_EQ(parts_of(234), CellNames{"GPS kind lamp"}) << kind;
  }
  nav.DME_mode = 1, nav.DME_01 = 0;
  EXPECT_EQ(parts_of(235), (CellNames{"DME mode lamp", "DME unit", "DME unit"}));
  EXPECT_EQ(parts_of(236), (CellNames{"DME unit", "DME unit"}));
  nav.DME_mode = 2;
  EXPECT_EQ(parts_of(454), (CellNames{"DME mode lamp", "DME mode lamp", "DME unit", "DME unit", "DME unit"}));
  EXPECT_EQ(parts_of(238), (CellNames{"DME unit", "DME unit", "DME unit"}));
  // Each transponder's mode knob at every position, off to test, on its own
  // face's picture of that position (no two faces share a knob's texels).
  const struct {
    int type;
    const char* part;
  } knobs[] = {{239, "transponder knob"},
               {240, "second transponder knob"},
               {241, "third transponder knob"},
               {475, "small transponder knob"}};
  for (const auto& k : knobs)
    for (int mode = 0; mode <= 4; ++mode) {
      stg.tran_mode = mode;
      const CellNames p = parts_of(k.type);
      ASSERT_FALSE(p.empty()) << k.type;
      EXPECT_EQ(p[0], k.part) << k.type << " mode " << mode;
    }
}

}  // namespace
