// The airliner's systems display in the running program: the engine page's
// gauges at the default start, a click on the middle of each page key
// selecting its page, a click on the FUEL key bringing the fuel
// page with the aircraft's tanks in place of the gauges, and a failure of the
// ailerons tripped by the frame's failure check bringing the failure page
// with the ailerons in the failed row (the panel's recorder read in the
// child).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "SIM_MAIN_fail.h"
#include "p_inline.h"
#include "p_record.h"
#include "panel_here.h"
#include "sim_here.h"

namespace {

const char* const kAirliner = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";
constexpr int kDisplay = 193, kFirstKey = 206, kFuelKey = 207;
constexpr int kGauges[] = {196, 197, 198, 199, 200, 201, 202, 203, 204, 205};

class SystemsDisplay : public PanelHere {
protected:
  SystemsDisplay() : PanelHere(kAirliner) {}
};

bool is_gauge(int type)
{
  for (int g : kGauges)
    if (type == g) return true;
  return type >= 573 && type <= 582;
}

int gauge_draws()
{
  int n = 0;
  for (const PANEL_draw& d : PANEL_rec.calls) n += is_gauge(d.type);
  return n;
}

// The display's texts as drawn, each call one run of glyphs, with the sheet
// row it used; a label's first letters are enough to find it.
struct run_text {
  std::string s;
  int row;
};
std::vector<run_text> display_texts()
{
  std::vector<run_text> out;
  float next_x = 1e9f, last_y = 1e9f;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.type != kDisplay || d.kind != PANEL_draw_kind::text_cell) continue;
    if (d.x != next_x || d.y != last_y) out.push_back({"", d.row});
    char c = ' ';
    for (int k = 33; k < 127; ++k)
      if (!(k >= 'a' && k <= 'z') && TEXT_column(static_cast<char>(k)) == d.frame) c = static_cast<char>(k);
    out.back().s += d.frame == 0 ? ' ' : c;
    next_x = d.x + d.w, last_y = d.y;
  }
  return out;
}

int row_of(const std::string& prefix)
{
  for (const run_text& t : display_texts())
    if (t.s.rfind(prefix, 0) == 0) return t.row;
  return -1;
}

void systems_display(std::ostringstream& o)
{
  SIM_frames(20);
  HERE_recorded_frame();
  HERE_put(o, "page_at_start", nav.mode_ecam);
  HERE_put(o, "gauges_at_start", gauge_draws());
  HERE_put(o, "key_slot", HERE_slot_of(kFuelKey));
  HERE_put(o, "tanks", veh[0].num_tanks);

  // Each page key clicked on its middle, the last first, so that every
  // click changes the page.
  for (int k = 4; k >= 0; --k) {
    const int s = HERE_slot_of(kFirstKey + k);
    HERE_put(o, ("key" + std::to_string(k) + "_slot").c_str(), s);
    if (s < 0) continue;
    HERE_click_in_slot(s, 0.0f, 0.0f);
    HERE_put(o, ("key" + std::to_string(k) + "_page").c_str(), nav.mode_ecam);
  }

  const int key = HERE_slot_of(kFuelKey);
  if (key >= 0) HERE_click_in_slot(key, 0.0f, -3.0f);
  HERE_recorded_frame();
  HERE_put(o, "page_after_click", nav.mode_ecam);
  HERE_put(o, "gauges_after_click", gauge_draws());
  HERE_put(o, "fuel1_row", row_of("FUEL 1:"));
  HERE_put(o, "fuel3_row", row_of("FUEL 3:"));
  HERE_put(o, "total_row", row_of("FUEL TOT:"));

  // The ailerons set to fail on a timer already run out, as the failure
  // window leaves them; the once-a-second check trips them.
  flt[0].fail_stat[17] = FAIL_MODE_TIMER;
  flt[0].fail_tm_v[17] = -1.0f;
  SIM_frames(90);
  HERE_recorded_frame();
  HERE_put(o, "ailerons_failed", flt[0].fail_stat[17] == FLT_FAIL_FAILED);
  HERE_put(o, "page_after_failure", nav.mode_ecam);
  HERE_put(o, "ailerons_row", row_of("AILERONS"));
  HERE_put(o, "elevators_row", row_of("ELEVATORS"));
}

TEST_F(SystemsDisplay, KeysAndFailuresTurnThePages)
{
  const auto v = run(systems_display);
  ASSERT_EQ(v.count("page_at_start"), 1u) << "the child handed nothing back";
  EXPECT_EQ(v.at("page_at_start"), 0.0);
  EXPECT_GT(v.at("gauges_at_start"), 0.0) << "the engine page shows the engine gauges";
  ASSERT_GE(v.at("key_slot"), 0.0) << "the panel carries no FUEL key";
  // A click on the middle of each key's picture selects its page.
  for (int k = 0; k < 5; ++k) {
    const std::string n = "key" + std::to_string(k);
    ASSERT_GE(v.at(n + "_slot"), 0.0) << "no key for page " << k;
    EXPECT_EQ(v.at(n + "_page"), k) << "a click on the middle of the key of page " << k;
  }

  EXPECT_EQ(v.at("page_after_click"), 1.0);
  EXPECT_EQ(v.at("gauges_after_click"), 0.0) << "the gauges give way to the fuel page";
  EXPECT_EQ(v.at("fuel1_row"), 0.0);
  if (v.at("tanks") >= 3) {
    EXPECT_EQ(v.at("fuel3_row"), 0.0);
  }
  if (v.at("tanks") >= 2) {
    EXPECT_EQ(v.at("total_row"), 0.0);
  }

  EXPECT_EQ(v.at("ailerons_failed"), 1.0);
  EXPECT_EQ(v.at("page_after_failure"), 4.0);
  EXPECT_EQ(v.at("ailerons_row"), 2.0) << "a failed system in the failed row's colour";
  EXPECT_EQ(v.at("elevators_row"), 1.0);
}

}  // namespace
