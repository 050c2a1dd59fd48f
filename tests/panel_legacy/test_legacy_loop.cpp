// The legacy loop through the panel pass: every type code reaches its
// family's handler with the arguments of its row, the n-th instrument of a
// kind binds to engine n (never past the eight engine entries), slots past
// 199 stay dark, and the origin and scale come back after the pass.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "legacy_fixture.h"
#include "p_record.h"

namespace {

using LegacyLoop = LegacyTest;

// Rows: codes (ranges a-b), the handler, the ints handed on ("F" the float
// 2 x frame period, "f76"/"f49" the lever travel).
struct route_row {
  const char* codes;
  OLD_handler h;
  std::vector<int> ints;
  float f = 0.0f;
};

std::vector<int> expand(const char* ranges)
{
  std::vector<int> out;
  std::stringstream ss(ranges);
  std::string part;
  while (std::getline(ss, part, ',')) {
    const size_t dash = part.find('-');
    const int a = std::stoi(part.substr(0, dash));
    const int b = dash == std::string::npos ? a : std::stoi(part.substr(dash + 1));
    for (int c = a; c <= b; ++c) out.push_back(c);
  }
  return out;
}

TEST_F(LegacyLoop, EveryCodeReachesItsHandlerWithItsArguments)
{
  mnw.prd_FM = 0.05f;
  mnw.delay_dragging = 1;
  const std::vector<route_row> rows = {
      {"0", OLD_H_TAILNUM, {}},
      {"1-8,10-21,24-30,37,38,369,370,387-389,393-396,398,403,414-417,422-433,436,438,439,446,450,455-457,459,466-473",
       OLD_H_DASHBOOL, {-1, 0}},
      {"39-46,375", OLD_H_RHE, {}},
      {"56-61,458", OLD_H_ECONS, {0}, 76.0f},
      {"62-65,453", OLD_H_FLAPS, {}},
      {"66-73", OLD_H_TRIMS, {-1, 1}},
      {"74-88", OLD_H_AIRSPEED, {}},
      {"89,378,437", OLD_H_AOA, {}},
      {"90-93,448,460", OLD_H_ARTHORIZ, {}},
      {"94-100", OLD_H_ALTITUDE, {}},
      {"101", OLD_H_TURN, {}},
      {"102", OLD_H_HDG_NEEDLE, {}},
      {"103-105", OLD_H_SLIP, {}},
      {"106-108", OLD_H_COMPASS, {}},
      {"109-121,479", OLD_H_DG_HSI, {}},
      {"122-130,440", OLD_H_VVI, {}},
      {"131,480,482", OLD_H_VOR_GS, {0}},
      {"132,481,483", OLD_H_VOR_GS, {1}},
      {"133-156", OLD_H_RMI_ADF, {}},
      {"166-184,451,452,484", OLD_H_EFIS_ELEMENT, {}},
      {"185-187,331,333,371-373", OLD_H_EFIS_MAP, {}},
      {"188", OLD_H_ORB_PRIM, {}},
      {"189", OLD_H_ORB_HORZ, {}},
      {"190", OLD_H_ORB_VERT, {}},
      {"435", OLD_H_HITS, {0}},
      {"192", OLD_H_EFIS_MODE, {}},
      {"193-205", OLD_H_ECAM_DISPLAY, {}},
      {"206-210", OLD_H_ECAM_MODE, {}},
      {"211,212", OLD_H_AUDIOPANEL, {}},
      {"213,214", OLD_H_MARKERS, {}},
      {"215", OLD_H_NAVCOMADF, {0, 1, 0, 0, 0}},
      {"216", OLD_H_NAVCOMADF, {0, 1, 0, 0, 1}},
      {"218", OLD_H_NAVCOMADF, {1, 1, 0, 0, 1}},
      {"219", OLD_H_NAVCOMADF, {0, 0, 1, 0, 0}},
      {"222", OLD_H_NAVCOMADF, {1, 0, 1, 0, 1}},
      {"223", OLD_H_NAVCOMADF, {0, 1, 1, 0, 0}},
      {"226", OLD_H_NAVCOMADF, {1, 1, 1, 0, 1}},
      {"227", OLD_H_NAVCOMADF, {2, 0, 0, 1, 0}},
      {"230", OLD_H_NAVCOMADF, {3, 0, 0, 1, 1}},
      {"231,474", OLD_H_NAVCOMADF, {0, 1, 1, 1, 1}},
      {"232-234", OLD_H_GPS, {0}},
      {"235-238,454", OLD_H_DME, {}},
      {"239-241,475", OLD_H_XPNDR, {0}},
      {"242-293,399-402,441-444", OLD_H_OTTO, {}},
      {"322", OLD_H_ENG_ASI, {322, 0, 0, 0, 0}},
      {"323", OLD_H_ENG_ASI, {323, 0, 0, 0, 0}},
      {"329", OLD_H_GMETER, {}},
      {"330", OLD_H_GMETER_LIN, {}},
      {"332", OLD_H_STORMSCOPE, {}},
      {"334-336", OLD_H_RADALT, {}},
      {"337,397", OLD_H_TOTENERGY, {}},
      {"338", OLD_H_SUCTION, {}},
      {"339", OLD_H_STALL, {}},
      {"340-342", OLD_H_CLOCK, {}},
      {"343-346", OLD_H_TIMER, {}},
      {"351-353", OLD_H_THERMO, {}},
      {"354", OLD_H_HOUR_METER, {}},
      {"355-359,367,376", OLD_H_ANNUNCIATOR, {0}},
      {"368", OLD_H_ANNUNCIATOR, {-1}},
      {"374,390", OLD_H_FMS, {}},
      {"377", OLD_H_MUTE_MARKER, {}},
      {"379", OLD_H_MUTE_GEAR, {}},
      {"380-385", OLD_H_ROCKET, {0, -1}, 0.1f},
      {"418-421", OLD_H_CABIN_PRESS, {}},
      {"445", OLD_H_TREND, {}},
      {"449", OLD_H_WATER_QUAN, {}},
      {"476", OLD_H_KNOTS_MACH, {0}},
      {"477", OLD_H_PLANET, {}},
      {"478", OLD_H_HEADING_BUG, {}},
      {"157-165,310,391,392,434,485-612", OLD_H_NONE, {}},
  };
  std::map<int, const route_row*> by_code;
  for (const route_row& r : rows)
    for (int c : expand(r.codes)) by_code[c] = &r;
  for (int code = 0; code <= 612; ++code) {
    SCOPED_TRACE(code);
    veh[0].ins_x[0] = 30.0f, veh[0].ins_y[0] = 40.0f;
    run({code});
    EXPECT_EQ(mnw.win_x, 0.0f);
    EXPECT_EQ(mnw.win_y, 0.0f);
    EXPECT_EQ(ins_size, 1.0f);
    const auto it = by_code.find(code);
    if (it == by_code.end()) continue;  // counter rows, checked below
    const route_row& r = *it->second;
    if (r.h == OLD_H_NONE) {
      EXPECT_TRUE(calls.empty()) << OLD_handler_name(calls.empty() ? OLD_H_NONE : calls[0].handler);
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].handler, r.h) << OLD_handler_name(calls[0].handler);
    EXPECT_EQ(calls[0].slot, 0);
    EXPECT_EQ(calls[0].type, code);
    EXPECT_EQ(calls[0].win_x, 30.0f);
    EXPECT_EQ(calls[0].win_y, 40.0f);
    for (size_t k = 0; k < r.ints.size(); ++k) EXPECT_EQ(calls[0].args.i[k], r.ints[k]) << "argument " << k;
    EXPECT_FLOAT_EQ(calls[0].args.f, r.f);
  }
}

TEST_F(LegacyLoop, CountersBindInSlotOrder)
{
  struct bind_case {
    std::vector<int> codes;  // slots 0, 1, ...; -1 empty
    int engines;
    OLD_handler h;
    int arg;                // which int the counter fills
    std::vector<int> want;  // per call in slot order
  };
  const bind_case cases[] = {
      {{34, 36, 36}, 2, OLD_H_NONE, 1, {0, 1, 0}},  // ignition switch and starters share their counter
      {{-1, -1, -1, -1, -1, 33, -1, -1, -1, 33, -1, -1, 33}, 2, OLD_H_DASHBOOL, 1, {0, 1, 0}},
      {{22, 23, 22, 23, 22, 23, 22}, 2, OLD_H_DASHBOOL, 1, {67, 68, 69, 70, 71, 72, 67}},
      {{191, 191, 191}, 1, OLD_H_HITS, 0, {0, 1, 0}},
      {{47, 48, 47}, 2, OLD_H_ECONS, 0, {0, 1, 0}},
      {{360, 360, 360}, 3, OLD_H_ANNUNCIATOR, 0, {0, 1, 2}},
  };
  for (const bind_case& c : cases) {
    SCOPED_TRACE(c.codes[0]);
    veh[0].num_engines = c.engines;
    run(c.codes);
    ASSERT_EQ(calls.size(), c.want.size());
    for (size_t k = 0; k < calls.size(); ++k) {
      const int got = calls[k].handler == OLD_H_STARTER ? calls[k].args.i[0] : calls[k].args.i[c.arg];
      EXPECT_EQ(got, c.want[k]) << "call " << k;
    }
  }
  // The fuel gauges share the pass's counter by its address.
  run({347, 348});
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[0].args.p, nullptr);
  EXPECT_EQ(calls[0].args.p, calls[1].args.p);
}

TEST_F(LegacyLoop, EnginelessPanelHandsOnNoEnginePastSeven)
{
  std::vector<int> codes;
  for (int k = 0; k < 9; ++k) codes.push_back(33);   // fuel pumps
  for (int k = 0; k < 9; ++k) codes.push_back(47);   // throttles
  for (int k = 0; k < 9; ++k) codes.push_back(324);  // small EGT gauges
  for (int k = 0; k < 9; ++k) codes.push_back(300);  // ITT gauges by kind
  run(codes);
  ASSERT_EQ(calls.size(), codes.size());
  for (size_t k = 0; k < calls.size(); ++k) {
    const LegacyCall& c = calls[k];
    const int en = c.handler == OLD_H_DASHBOOL ? c.args.i[1] : c.handler == OLD_H_ENG_ASI ? c.args.i[3] : c.args.i[0];
    EXPECT_GE(en, 0) << "slot " << c.slot;
    EXPECT_LE(en, 7) << "slot " << c.slot;
    if (k % 9 < 8 && c.handler != OLD_H_ENG_ASI) {
      EXPECT_EQ(en, static_cast<int>(k % 9)) << "slot " << c.slot;
    }
  }
}

TEST_F(LegacyLoop, SlotsOriginAndScale)
{
  // Slots 200 and up are never visited.
  std::vector<int> codes(300, -1);
  for (int i = 200; i < 300; ++i) codes[i] = 101;
  run(codes);
  EXPECT_TRUE(calls.empty());
  // The scroll moves the origin, unrounded; the slot's scale is handed on and
  // put back to 1 after the pass.
  mnw.win_x = 10.25f, mnw.win_y = 5.0f;
  mnw.look_up = 50.0f;
  veh[0].ins_x[0] = 3.5f, veh[0].ins_y[0] = 100.0f, veh[0].ins_size[0] = 2.0f;
  run({101});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].win_x, 13.75f);
  EXPECT_EQ(calls[0].win_y, 55.0f);
  EXPECT_EQ(calls[0].size, 2.0f);
  EXPECT_EQ(mnw.win_x, 10.25f);
  EXPECT_EQ(mnw.win_y, 5.0f);
  EXPECT_EQ(ins_size, 1.0f);
  // Without legacy sheets the panel's own pass runs instead.
  veh[0].old_cus_layers = 0;
  run({101});
  EXPECT_TRUE(calls.empty());
}

}  // namespace
