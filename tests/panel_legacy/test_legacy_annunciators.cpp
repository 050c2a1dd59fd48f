// The legacy warning lights through the panel pass: which code lights which
// type, the per-engine instances, bus power, the test button and the master
// lights' acknowledgement carried through the world step to the next frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "integ_wrl_local.h"
#include "legacy_fixture.h"

namespace {

constexpr int FAILED = 6, FAILURE_ELECTRICAL = 44;
constexpr float SLOT_DX = 100.0f;

class LegacyAnnunciators : public LegacyTest {
protected:
  void SetUp() override
  {
    LegacyTest::SetUp();
    use_real(OLD_H_ANNUNCIATOR);
    battery(true);
    stg.avionics = 1;
    for (int& c : stg.ann_code) c = 0;
    stg.annunciator_test_timeout = 0.0f;
    stg.master_caution_working = stg.master_accept__working = 1;
    mnw.totl_time = 100.0f, mnw.prd_FM = 0.05f;
    kept_hyd_ = rel.hyd_rat;
  }
  void TearDown() override
  {
    rel.hyd_rat = kept_hyd_;
    LegacyTest::TearDown();
  }
  // An engineless aircraft with nothing to warn of.
  void quiet()
  {
    set_engines({});
    veh[0].m_fuel_tot = 0.0f;
    flt[0].vacuum = 1.0f;
    rel.hyd_rat = 1.0f;
    stg.master_caution_timeout = stg.master_accept__timeout = stg.master_warning_timeout = 0.0f;
  }
  float kept_hyd_ = 0.0f;
  static void battery(bool on)
  {
    stg.battery = on ? 1 : 0;
    for (float& v : flt[0].ENGN_bat_volt) v = on ? 1.0f : 0.0f;
  }
  // Slots side by side, SLOT_DX apart, so a drawn cell tells its slot.
  void run_row(const std::vector<int>& codes)
  {
    for (int i = 0; i < ACF_INS_SLOTS; ++i) veh[0].ins_x[i] = i * SLOT_DX;
    run(codes);
  }
  // The slots whose light was drawn, in drawing order.
  static std::vector<int> lit_slots()
  {
    std::vector<int> out;
    for (const OLD_draw& d : drawn(OLD_draw_kind::cell))
      out.push_back(static_cast<int>(std::floor((d.x + d.w / 2.0f + SLOT_DX / 2.0f) / SLOT_DX)));
    return out;
  }
  static void mouse_at(float x, float y, int clicked, int dragging)
  {
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = clicked, mnw.now_dragging = dragging;
    mnw.cursor_type = 0;
  }
  // One running frame: the world step judges the codes, then the panel pass.
  void frame(const std::vector<int>& codes, float dt = 0.05f)
  {
    mnw.totl_time += dt;
    WRL_annunciators();
    run_row(codes);
  }
};

TEST_F(LegacyAnnunciators, EachTypeShowsItsCode)
{
  struct row {
    int type, code;
  };
  const row rows[] = {{355, 0}, {356, 3}, {357, 4}, {358, 5}, {359, 6}, {367, 7}, {376, 2}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.type);
    for (int& c : stg.ann_code) c = 1;
    stg.ann_code[r.code] = 0;
    run_row({r.type});
    EXPECT_TRUE(lit_slots().empty()) << "dark while every other code is set";
    for (int& c : stg.ann_code) c = 0;
    stg.ann_code[r.code] = 1;
    run_row({r.type});
    ASSERT_EQ(lit_slots(), std::vector<int>{0});
    EXPECT_EQ(drawn(OLD_draw_kind::cell)[0].id, r.type);
    EXPECT_EQ(drawn(OLD_draw_kind::cell)[0].state, 0);
  }
  // The test button is no light, whatever the codes.
  for (int& c : stg.ann_code) c = 511;
  run_row({368});
  EXPECT_TRUE(OLD_rec.calls.empty());
}

TEST_F(LegacyAnnunciators, PerEngineLightsCountTheEngines)
{
  set_engines({1, 1, 1, 1});
  // Per-engine types and their code entries; engine 1 alone set, then 0.
  const int types[][2] = {{360, 10}, {361, 11}, {362, 12}, {363, 13}, {364, 14}, {365, 15}, {366, 16}, {386, 17}};
  for (const auto& t : types) {
    SCOPED_TRACE(t[0]);
    stg.ann_code[t[1]] = 1 << 1;
    run_row({t[0], t[0], t[0], t[0], t[0]});
    EXPECT_EQ(lit_slots(), std::vector<int>{1});
    // Five lights show engines 0, 1, 2, 3 and 0 again.
    stg.ann_code[t[1]] = 1 << 0;
    run_row({t[0], t[0], t[0], t[0], t[0]});
    EXPECT_EQ(lit_slots(), (std::vector<int>{0, 4}));
    stg.ann_code[t[1]] = 0;
  }
  // Each type keeps its own count: interleaved kinds both start at engine 0.
  stg.ann_code[10] = stg.ann_code[11] = 1 << 0;
  run_row({360, 361, 360, 361});
  EXPECT_EQ(lit_slots(), (std::vector<int>{0, 1}));
}

TEST_F(LegacyAnnunciators, EnginelessPanelCountsOnAndStaysInBounds)
{
  set_engines({});
  std::vector<int> forty(40, 360);
  run_row(forty);
  EXPECT_TRUE(lit_slots().empty()) << "no engine bit is ever set";
  stg.ann_code[10] = 511;
  run_row(forty);
  EXPECT_EQ(lit_slots().size(), 40u);
}

TEST_F(LegacyAnnunciators, BusPowerAloneRunsThem)
{
  stg.ann_code[4] = 1;
  stg.ann_code[0] = 1;
  // Avionics off, battery on: lit, and the master light takes its click.
  stg.avionics = 0;
  mouse_at(SLOT_DX, 0, 1, 0);
  run_row({357, 355});
  EXPECT_EQ(lit_slots(), (std::vector<int>{0, 1}));
  EXPECT_EQ(stg.master_caution_working, 0);

  // No bus, or the electrical failure: dark, and neither button answers.
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    stg.master_caution_working = 1;
    stg.annunciator_test_timeout = 0.0f;
    battery(way != 0);
    flt[0].fail_stat[FAILURE_ELECTRICAL] = way == 0 ? 0 : FAILED;
    mouse_at(SLOT_DX, 0, 1, 0);
    run_row({357, 355});
    mouse_at(0, 0, 1, 1);
    run_row({368});
    EXPECT_TRUE(OLD_rec.calls.empty());
    EXPECT_EQ(stg.master_caution_working, 1);
    EXPECT_EQ(stg.annunciator_test_timeout, 0.0f);
  }
}

TEST_F(LegacyAnnunciators, ButtonsAnswerTheirOwnMouseAndNotUnderAMenu)
{
  struct row {
    int type;
    float x, y;
    int clicked, dragging, menu;
    bool test_runs, caution_acked, accept_acked;
  };
  const row rows[] = {
      {368, 10, -10, 0, 1, -1, true, false, false},   // held on the corner
      {368, 10.5f, 0, 0, 1, -1, false, false, false}, // just outside
      {368, 0, 0, 1, 0, -1, false, false, false},     // a click alone is no hold
      {368, 0, 0, 1, 1, 2, false, false, false},      // a menu is open
      {355, 15, 15, 1, 0, -1, false, true, false},
      {355, 0, 0, 0, 1, -1, false, false, false},     // held only
      {355, 15.5f, 0, 1, 0, -1, false, false, false},
      {355, 0, 0, 1, 0, 0, false, false, false},
      {376, -15, -15, 1, 0, -1, false, false, true},
      {376, 0, 0, 0, 1, -1, false, false, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.type << " at " << r.x << "," << r.y);
    stg.master_caution_working = stg.master_accept__working = 1;
    stg.annunciator_test_timeout = 0.0f;
    mnw.menu_up = r.menu;
    mouse_at(r.x, r.y, r.clicked, r.dragging);
    run_row({r.type});
    EXPECT_EQ(stg.annunciator_test_timeout, r.test_runs ? mnw.totl_time + 0.1f : 0.0f);
    EXPECT_EQ(stg.master_caution_working, r.caution_acked ? 0 : 1);
    EXPECT_EQ(stg.master_accept__working, r.accept_acked ? 0 : 1);
    const bool inside = std::fabs(r.x) <= (r.type == 368 ? 10 : 15) && std::fabs(r.y) <= (r.type == 368 ? 10 : 15);
    EXPECT_EQ(mnw.cursor_type, inside && r.menu == -1 ? 10 : 0);
  }
  // Under a menu a lit light still draws.
  mnw.menu_up = 2;
  stg.ann_code[0] = 1;
  mouse_at(0, 0, 1, 0);
  run_row({355});
  EXPECT_EQ(lit_slots(), std::vector<int>{0});
  EXPECT_EQ(stg.master_caution_working, 1);
}

TEST_F(LegacyAnnunciators, AcknowledgedCautionGoesDarkFromTheNextFrame)
{
  quiet();
  flt[0].vacuum = 0.0f;  // low vacuum: a caution
  mouse_away();
  frame({355, 376});
  EXPECT_TRUE(lit_slots().empty()) << "the masters follow the caution a frame later";
  frame({355, 376});
  ASSERT_EQ(lit_slots(), (std::vector<int>{0, 1}));

  // The click acknowledges; this frame still shows the light.
  mouse_at(0, 0, 1, 0);
  frame({355, 376});
  EXPECT_EQ(stg.master_caution_working, 0);
  EXPECT_EQ(lit_slots(), (std::vector<int>{0, 1}));
  mouse_away();
  frame({355, 376});
  EXPECT_EQ(lit_slots(), std::vector<int>{1}) << "caution out while the accept stays";
  frame({355, 376});
  EXPECT_EQ(lit_slots(), std::vector<int>{1});

  // With the caution cleared the flag re-arms, and a new caution lights it.
  flt[0].vacuum = 1.0f;
  frame({355}, 1.0f);
  frame({355});
  EXPECT_EQ(stg.master_caution_working, 1);
  flt[0].vacuum = 0.0f;
  frame({355});
  frame({355});
  EXPECT_EQ(lit_slots(), std::vector<int>{0});
}

TEST_F(LegacyAnnunciators, ClickOnADarkMasterCautionDoesNotLast)
{
  quiet();
  mouse_at(0, 0, 1, 0);
  frame({355});
  EXPECT_TRUE(lit_slots().empty());
  EXPECT_EQ(stg.master_caution_working, 0);
  mouse_away();
  frame({355});
  EXPECT_EQ(stg.master_caution_working, 1);
}

TEST_F(LegacyAnnunciators, HeldTestLightsEveryLampUntilATenthAfterRelease)
{
  quiet();
  const std::vector<int> panel = {368, 355, 356, 357, 358, 359, 360, 360, 361, 361, 362, 362, 363, 363,
                                  364, 364, 365, 365, 366, 366, 367, 376, 386, 386};
  const size_t lamps = panel.size() - 1;
  mouse_away();
  frame(panel);
  frame(panel);
  const size_t dark_count = 0;
  ASSERT_EQ(lit_slots().size(), dark_count);

  mouse_at(0, 0, 1, 1);
  frame(panel);
  EXPECT_EQ(lit_slots().size(), dark_count) << "the test shows from the next frame";
  mnw.mouse_clicked = 0;
  frame(panel, 0.02f);
  EXPECT_EQ(lit_slots().size(), lamps);
  mouse_away();  // released
  frame(panel, 0.05f);
  EXPECT_EQ(lit_slots().size(), lamps);
  frame(panel, 0.02f);
  EXPECT_EQ(lit_slots().size(), lamps) << "0.07 s after release";
  frame(panel, 0.05f);
  EXPECT_EQ(lit_slots().size(), 2u) << "the test over, only the master lights linger";
  frame(panel, 0.2f);
  EXPECT_EQ(lit_slots().size(), dark_count);
}

}  // namespace
