// The panel pass: every instrument type code reaches its family's handler
// with its arguments, per-engine instruments bind to engines in slot order,
// each slot's origin is its place on the panel in whole pixels, and a code
// that is no instrument is refused.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "p_update.h"
#include "panel_fixture.h"

namespace {

// What a code's handler receives. Tokens: a number is that argument; "=" the
// code itself; "#name" a plain counter (gear lights from 67); "@name:k" the
// engine chosen for gauge kind k (p propeller or rotor engine, m piston, j jet,
// a any); "D" the DME head's receiver, "d" the NAV receiver the DME switch
// selects; "T" the held-past-delay flag; "F" twice the frame period; "&" the
// pass's fuel counter; "|" starts the second call of a twin gauge.
struct route_case {
  const char* codes;
  const char* handler;
  const char* args;
};

const route_case routes[] = {
    {"0", "TEXT_plot_string", ""},
    {"1-8,10-21,24-30,37,38,140,369,370,377,379,387-389,393-396,398,403,414-417,422-433,436,438,439,446,450,455-457,"
     "459,466-473,476,486,488,492,493,533",
     "update_dashbool", "-1 0"},
    {"9", "update_dashbool", "-1 #fadec"},
    {"31", "update_dashbool", "-1 #generator"},
    {"32", "update_dashbool", "-1 #inverter"},
    {"33", "update_dashbool", "-1 #fuel_pump"},
    {"34-36", "update_dashbool", "-1 #ignition"},
    {"411", "update_dashbool", "-1 #idle"},
    {"413", "update_dashbool", "-1 #showvolt"},
    {"447", "update_dashbool", "-1 #igniter"},
    {"22,23,487,530,531", "update_dashbool", "-1 #gear"},
    {"39-46,248-250,274,375,478,500-519", "update_rhe", "0 0 ="},
    {"47-48", "update_econs", "#thro"},
    {"49-50", "update_econs", "#prop"},
    {"51-52", "update_econs", "#mixt"},
    {"53-54", "update_econs", "#heat"},
    {"55", "update_econs", "#cowl"},
    {"56-61,458", "update_econs", "0"},
    {"62-65,453,601-604", "update_flaps", ""},
    {"66-73", "update_trims", "-1 T"},
    {"74-88,322,323,440,527,584", "update_eng_asi", "0 0"},
    {"196,294,301,308,573", "update_eng_asi", "@PRP:p 0"},
    {"197,461-463,574", "update_eng_asi", "@ENG:p 0"},
    {"198,295,302,309,575", "update_eng_asi", "@n1:a 0"},
    {"199,539,541,543,576", "update_eng_asi", "@n2:a 0"},
    {"200,296,303,577", "update_eng_asi", "@mpr:m 0"},
    {"201,297,304,311,578", "update_eng_asi", "@epr:j 0"},
    {"202,298,305,312,579", "update_eng_asi", "@trq:p 0"},
    {"203,299,306,313,580", "update_eng_asi", "@ff:a 0"},
    {"204,300,307,314,581", "update_eng_asi", "@itt:a 0"},
    {"205,538,540,582", "update_eng_asi", "@egt:a 0"},
    {"310,542", "update_eng_asi", "@cht:m 0"},
    {"598", "update_eng_asi", "@oilP:a 0"},
    {"599", "update_eng_asi", "@oilT:a 0"},
    {"607", "update_eng_asi", "@oilT:a 0 | @oilP:a 1"},
    {"608", "update_eng_asi", "@Meng_cht:a 0 | @Meng_egt:a 1"},
    {"315,404", "update_num_eng", "@num_PRP:p"},
    {"316,405", "update_num_eng", "@num_n1:a"},
    {"317,406", "update_num_eng", "@num_mpr:m"},
    {"318,407", "update_num_eng", "@num_epr:j"},
    {"319,408", "update_num_eng", "@num_trq:p"},
    {"320,409", "update_num_eng", "@num_ff:a"},
    {"321,410", "update_num_eng", "@num_itt:a"},
    {"464,465", "update_num_eng", "@num_ENG:p"},
    {"534,536", "update_num_eng", "@num_egt:a"},
    {"535,537", "update_num_eng", "@num_n2:a"},
    {"597,600", "update_num_eng", "@num_cht:m"},
    {"324", "update_sqr_eng", "#min_EGT"},
    {"325", "update_sqr_eng", "#min_oil_quan"},
    {"326", "update_sqr_eng", "#min_oil_press"},
    {"327", "update_sqr_eng", "#min_oil_temp"},
    {"328", "update_sqr_eng", "#min_batt_amps"},
    {"412", "update_sqr_eng", "#min_batt_volt"},
    {"585", "update_sqr_eng", "#min_gen_amps"},
    {"606", "update_sqr_eng", "#min_CHT"},
    {"89,378,437", "update_AOA", ""},
    {"90-93,448,460,477,520-524,532", "update_art_horiz", ""},
    {"94-100,137,525,526", "update_altitude", ""},
    {"101", "update_turn", ""},
    {"102", "update_needle", ""},
    {"103-105", "update_slip", ""},
    {"106-108", "update_compass", ""},
    {"109,479,528", "update_DG", ""},
    {"110-121,583", "update_HSI", ""},
    {"122-130,529", "update_VVI", ""},
    {"131,480,482,544", "update_VOR", "0"},
    {"132,481,483,545", "update_VOR", "1"},
    {"133,136,139,142-156,550-552", "update_RMI_ADF", ""},
    {"134,135,354,485", "plot_solid_0_10_vert", ""},
    {"138,355-359,367,368,376,609,610", "update_annunciator", "0"},
    {"360", "update_annunciator", "#ann_fuel_press"},
    {"361", "update_annunciator", "#ann_oil_press"},
    {"362", "update_annunciator", "#ann_oil_temp"},
    {"363", "update_annunciator", "#ann_inverter"},
    {"364", "update_annunciator", "#ann_generator"},
    {"365", "update_annunciator", "#ann_chip_detect"},
    {"366", "update_annunciator", "#ann_engine_fire"},
    {"386", "update_annunciator", "#ann_auto_ignite"},
    {"141", "update_baro_pressdig", ""},
    {"166-184,445,451,452,484,586-588,590,591,596", "update_EFIS_element", ""},
    {"185-187,331,333,371-373", "update_EFIS_map", ""},
    {"188", "update_orb_prim", ""},
    {"189", "update_orb_horz", ""},
    {"190", "update_orb_vert", ""},
    {"191,435,589", "update_HITS", ""},
    {"192", "update_EFIS_mode", ""},
    {"193-195", "update_ECAM_display", ""},
    {"206-210", "update_ECAM_mode", ""},
    {"611", "update_avidyne_PFD", ""},
    {"612", "update_avidyne_MFD", ""},
    {"211,212", "update_audiopanel", ""},
    {"213,214", "update_markers", ""},
    {"215", "update_NAV_COM_ADF", "0 1 0 0 0 0"},
    {"216", "update_NAV_COM_ADF", "0 1 0 0 0 1"},
    {"217", "update_NAV_COM_ADF", "1 1 0 0 0 0"},
    {"218", "update_NAV_COM_ADF", "1 1 0 0 0 1"},
    {"219", "update_NAV_COM_ADF", "0 0 1 0 0 0"},
    {"220", "update_NAV_COM_ADF", "0 0 1 0 0 1"},
    {"221", "update_NAV_COM_ADF", "1 0 1 0 0 0"},
    {"222", "update_NAV_COM_ADF", "1 0 1 0 0 1"},
    {"223", "update_NAV_COM_ADF", "0 1 1 0 0 0"},
    {"224", "update_NAV_COM_ADF", "0 1 1 0 0 1"},
    {"225", "update_NAV_COM_ADF", "1 1 1 0 0 0"},
    {"226", "update_NAV_COM_ADF", "1 1 1 0 0 1"},
    {"227", "update_NAV_COM_ADF", "2 0 0 1 0 0"},
    {"228", "update_NAV_COM_ADF", "2 0 0 1 0 1"},
    {"229", "update_NAV_COM_ADF", "3 0 0 1 0 0"},
    {"230", "update_NAV_COM_ADF", "3 0 0 1 0 1"},
    {"231,474", "update_NAV_COM_ADF", "0 1 1 1 0 1"},
    {"235", "update_NAV_COM_ADF", "5 0 0 0 1 0"},
    {"236", "update_NAV_COM_ADF", "5 0 0 0 1 1"},
    {"237", "update_NAV_COM_ADF", "d 0 0 0 1 0"},
    {"238", "update_NAV_COM_ADF", "d 0 0 0 1 1"},
    {"454", "update_NAV_COM_ADF", "D 0 0 0 1 0"},
    {"232-234", "update_GPS", "0"},
    {"374,390", "update_FMS", ""},
    {"239-241,475", "update_XPNDR", "0"},
    {"242-247,251-273,275-293,399-402,441-444,494-497,592-595", "update_otto", ""},
    {"329,330", "update_Gmeter", ""},
    {"332", "update_stormscope", ""},
    {"334-336", "update_radalt", ""},
    {"337,397", "update_totenergy", ""},
    {"338", "update_suction", ""},
    {"339", "update_stall", ""},
    {"340,341", "update_clock", ""},
    {"342", "update_HM_chrono", ""},
    {"343-346", "update_timer", ""},
    {"347-350", "update_fuel", "&"},
    {"351-353", "update_thermo", ""},
    {"380-385", "update_rocket", "0 -1 F"},
    {"418-421,499", "update_cabin_press", ""},
    {"449", "update_water_quan", ""},
    {"546-549", "update_dme_dig_disp", ""},
    {"605", "update_engine_sync", ""},
    {"157-165,391,392,434,489-491,498,553-572", "nothing", ""},
};

std::vector<int> parse_codes(const std::string& list)
{
  std::vector<int> out;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    const size_t dash = item.find('-');
    const int lo = std::stoi(item.substr(0, dash));
    const int hi = dash == std::string::npos ? lo : std::stoi(item.substr(dash + 1));
    for (int c = lo; c <= hi; ++c) out.push_back(c);
  }
  return out;
}

std::vector<std::vector<std::string>> parse_calls(const std::string& args)
{
  std::vector<std::vector<std::string>> calls(1);
  std::stringstream in(args);
  std::string tok;
  while (in >> tok) {
    if (tok == "|") {
      calls.emplace_back();
    } else {
      calls.back().push_back(tok);
    }
  }
  return calls;
}

// On the test aircraft's engines (piston, jet, piston, jet), the engines the
// first and second instrument of a gauge kind bind to.
int first_engine(char kind) { return kind == 'j' ? 1 : 0; }
int second_engine(char kind) { return kind == 'j' ? 3 : kind == 'a' ? 1 : 2; }

// The value of one expected argument for the n-th (0 or 1) instrument of the
// code in a panel of the same code twice.
bool expect_arg(const std::string& tok, int code, int n, const PanelCall& got, int pos, std::string* counter)
{
  const int v = got.args.i[pos];
  if (tok == "=") return v == code;
  if (tok == "T") return v == mnw.delay_dragging;
  if (tok == "D") return v == 5;          // DME switch in its own-frequency mode
  if (tok == "d") return v == nav.DME_01;  // the NAV receiver it selects
  if (tok == "F") return got.args.f == mnw.prd_FM * 2.0f;
  if (tok == "&") return got.args.p != nullptr;
  if (tok[0] == '#') {
    *counter = tok;
    return tok == "#gear" ? v == 67 + n : v == n;
  }
  if (tok[0] == '@') {
    *counter = tok.substr(0, tok.find(':'));
    const char kind = tok.back();
    return v == (n == 0 ? first_engine(kind) : second_engine(kind));
  }
  return v == std::stoi(tok);
}

class PanelDispatch : public PanelTest {
protected:
  void SetUp() override
  {
    PanelTest::SetUp();
    set_engines({0, 4, 0, 4});
    mnw.delay_dragging = 1;
    mnw.prd_FM = 0.04f;
    nav.DME_mode = 1;
    nav.DME_01 = 1;
  }
};

TEST_F(PanelDispatch, EveryCodeReachesItsHandlerWithItsArguments)
{
  std::map<int, const route_case*> by_code;
  for (const route_case& r : routes)
    for (int c : parse_codes(r.codes)) EXPECT_TRUE(by_code.emplace(c, &r).second) << "code " << c << " listed twice";
  ASSERT_EQ(by_code.size(), static_cast<size_t>(INS_TYPES));
  ASSERT_EQ(by_code.rbegin()->first, INS_TYPES - 1);

  struct counter_use {
    std::string name;
    int pos, first;  // the argument it fills and its first value in a pass
  };
  std::map<int, counter_use> counter_of;  // codes of one call whose argument comes from a counter
  for (const auto& [code, r] : by_code) {
    SCOPED_TRACE("code " + std::to_string(code));
    run({code, code});
    const auto expected = parse_calls(r->args);
    if (std::string(r->handler) == "nothing") {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 2 * expected.size());
    for (size_t k = 0; k < calls.size(); ++k) {
      const PanelCall& got = calls[k];
      const int n = static_cast<int>(k / expected.size());
      EXPECT_STREQ(PANEL_handler_name(got.handler), r->handler);
      EXPECT_EQ(got.slot, n);
      EXPECT_EQ(got.type, code);
      const auto& args = expected[k % expected.size()];
      for (size_t pos = 0; pos < args.size(); ++pos) {
        std::string counter;
        EXPECT_TRUE(expect_arg(args[pos], code, n, got, static_cast<int>(pos), &counter))
            << "call " << k << " argument " << pos << " (" << args[pos] << ") is " << got.args.i[pos];
        if (!counter.empty() && expected.size() == 1 && n == 0)
          counter_of[code] = {counter, static_cast<int>(pos), got.args.i[pos]};
      }
      for (size_t pos = args.size(); pos < 6; ++pos) EXPECT_EQ(got.args.i[pos], 0) << "argument " << pos;
    }
  }

  // Codes of one counter share it: an instrument after another of the same
  // counter takes the next value, after one of another counter its first.
  for (const auto& [a, ua] : counter_of) {
    for (const auto& [b, ub] : counter_of) {
      if (a == b) continue;
      run({a, b});
      ASSERT_EQ(calls.size(), 2u);
      const int got = calls[1].args.i[ub.pos];
      if (ua.name == ub.name) {
        EXPECT_NE(got, ub.first) << a << " then " << b << " share " << ub.name;
      } else {
        EXPECT_EQ(got, ub.first) << a << " (" << ua.name << ") then " << b << " (" << ub.name << ")";
      }
    }
  }
}

TEST_F(PanelDispatch, DmeHeadFollowsTheDmeSwitch)
{
  const struct {
    int mode, selected, code, receiver;
  } cases[] = {{1, 0, 454, 5}, {0, 0, 454, 0}, {0, 1, 454, 1}, {2, 1, 454, 1}, {1, 0, 237, 0}, {1, 1, 238, 1}};
  for (const auto& c : cases) {
    nav.DME_mode = c.mode, nav.DME_01 = c.selected;
    run({c.code});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.i[0], c.receiver) << c.code << " mode " << c.mode << " selected " << c.selected;
  }
}

// Which engine (or gear leg) each instrument of a panel is handed, in slot
// order.
std::vector<int> bound(const std::vector<PanelCall>& calls)
{
  std::vector<int> out;
  for (const PanelCall& c : calls) out.push_back(c.handler == H_DASHBOOL ? c.args.i[1] : c.args.i[0]);
  return out;
}

TEST_F(PanelTest, InstrumentsBindToEnginesInSlotOrder)
{
  const struct {
    const char* what;
    std::vector<int> engines, panel, bound;
  } cases[] = {
      {"EPR gauges on a twin jet", {4, 4}, {297, 297, 297}, {0, 1, 0}},
      {"throttles on four engines", {2, 2, 2, 2}, {47, 48, 47, 47, 48}, {0, 1, 2, 3, 0}},
      {"gear lights", {0}, {22, 23, 487, 530, 531, 22, 23}, {67, 68, 69, 70, 71, 72, 67}},
      {"manifold pressure on a jet", {4}, {296}, {0}},
      {"manifold pressure on a single piston", {0}, {296, 296}, {0, 0}},
      {"twin oil gauges on four engines", {2, 2, 2, 2}, {607, 607}, {0, 0, 1, 1}},
      {"EGT round gauges, then an EGT number gauge", {0, 0}, {538, 538, 536}, {0, 1, 0}},
      {"EPR and torque on a mixed aircraft", {4, 2, 4, 2}, {297, 298, 297, 298}, {0, 1, 2, 3}},
      {"an oil temperature gauge, then a twin oil gauge", {2, 2, 2, 2}, {599, 607}, {0, 1, 0}},
      {"a CHT gauge, then a twin CHT and EGT gauge", {0, 0}, {310, 608}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    veh[0].num_engines = static_cast<int>(c.engines.size());
    for (size_t e = 0; e < c.engines.size(); ++e) veh[0].engn_type[e] = c.engines[e];
    run(c.panel);
    EXPECT_EQ(bound(calls), c.bound);
  }
}

TEST_F(PanelTest, EngineIndexStaysWithinTheEnginesOfAnEnginelessAircraft)
{
  // A glider's panel with more engine instruments than there are engine
  // entries: every index read or handed on stays within the eight.
  set_engines({});
  for (int e = 0; e < ACF_ENGINES; ++e) veh[0].engn_type[e] = 0;
  std::vector<int> panel;
  for (int k = 0; k < 9; ++k) panel.push_back(k % 2 ? 48 : 47);
  for (int k = 0; k < 9; ++k) panel.push_back(295);
  panel.push_back(294);
  panel.push_back(294);
  run(panel);
  ASSERT_EQ(calls.size(), panel.size());
  const std::vector<int> got = bound(calls);
  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 1};
  EXPECT_EQ(got, expected);

  // The counters get_next_eng leaves stay inside the engine entries too.
  ins_type = 295;
  int counter = -1;
  for (int k = 0; k < 20; ++k) {
    const int e = get_next_eng(&counter);
    EXPECT_GE(e, 0);
    EXPECT_LT(e, ACF_ENGINES);
    EXPECT_GE(counter, 0);
    EXPECT_LT(counter, ACF_ENGINES);
  }
}

TEST_F(PanelTest, EachSlotDrawsAtItsPlaceInWholePixels)
{
  const struct {
    float saved_x, saved_y, ins_x, ins_y, look_up, size;
    float win_x, win_y;
  } cases[] = {
      {100.0f, 0.0f, 10.5f, 0.0f, 0.0f, 1.0f, 111.0f, 0.0f},
      {0.0f, 0.0f, -10.5f, 0.0f, 0.0f, 1.0f, -11.0f, 0.0f},
      {-20.0f, 0.0f, 9.5f, 0.0f, 0.0f, 1.0f, -11.0f, 0.0f},
      {0.0f, 0.0f, 0.0f, 300.0f, 20.0f, 2.0f, 0.0f, 280.0f},
      {3.0f, 40.0f, 7.25f, 10.4f, 0.0f, 0.5f, 10.0f, 50.0f},
  };
  for (const auto& c : cases) {
    mnw.win_x = c.saved_x, mnw.win_y = c.saved_y, mnw.look_up = c.look_up;
    veh[0].ins_x[1] = c.ins_x, veh[0].ins_y[1] = c.ins_y, veh[0].ins_size[1] = c.size;
    run({-1, 94});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].win_x, c.win_x) << c.ins_x;
    EXPECT_EQ(calls[0].win_y, c.win_y) << c.ins_y;
    EXPECT_EQ(calls[0].size, c.size);
    EXPECT_EQ(calls[0].slot, 1);
    // Put back afterwards, the scale outside the pass 1.
    EXPECT_EQ(mnw.win_x, c.saved_x);
    EXPECT_EQ(mnw.win_y, c.saved_y);
    EXPECT_EQ(ins_size, 1.0f);
  }
}

TEST_F(PanelTest, EmptyAndLegacyPanelsLeaveTheOriginAsItWas)
{
  for (int legacy : {0, 1}) {
    veh[0].old_cus_layers = legacy;
    mnw.win_x = 37.0f, mnw.win_y = -12.0f;
    ins_size = 3.0f;
    run(legacy ? std::vector<int>{94, 95} : std::vector<int>{});
    EXPECT_TRUE(calls.empty()) << "the legacy loop draws a legacy panel, not the slots";
    EXPECT_EQ(mnw.win_x, 37.0f);
    EXPECT_EQ(mnw.win_y, -12.0f);
    EXPECT_EQ(ins_size, 1.0f);
  }
}

TEST_F(PanelTest, CodeThatIsNoInstrumentIsRefused)
{
  for (int code : {613, -2, 100000}) {
    alerts.clear();
    mnw.win_x = 5.0f;
    veh[0].ins_x[2] = 50.0f;
    EXPECT_THROW(run({94, -1, code, 95}), XException);
    ASSERT_FALSE(alerts.alerts().empty());
    const ALERT_record& a = alerts.alerts().back();
    EXPECT_EQ(a.lines[0], "Bad instrument type!");
    EXPECT_EQ(a.lines[1], "");
    EXPECT_EQ(a.lines[2], "");
    EXPECT_NE(a.lines[3].find(std::to_string(code)), std::string::npos) << a.lines[3];
    EXPECT_EQ(a.type, ALERT_FATAL);
    EXPECT_EQ(a.file, "p_update");
    EXPECT_EQ(mnw.win_x, 5.0f);
    EXPECT_EQ(ins_size, 1.0f);
  }
}

}  // namespace
