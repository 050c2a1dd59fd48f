// The output frame as the console reads it on the master: the blanking
// frame, each read-out's digits and decimal-point code, units switched off,
// the autopilot lamp, and no write at all when nothing changed.
#include <algorithm>
#include <functional>

#include "HL_HARDWARE_local.h"
#include "HL_TYPES.h"
#include "console_fixture.h"

namespace {

void all_units_on()
{
  // Clearing nav removes this power too, so call this again after every reset; an unpowered unit
  // sends one off byte instead of its digits.
  for (int r : {0, 1, 2, 5}) nav.power[r] = 1;
}

}  // namespace

// Each test starts with the switch panel fitted, the units powered and the port open, but no
// output frame run. Tests that look for a change call settle() first, so that what they read
// afterwards comes from that change alone.
class ConsoleOutput : public ConsoleTest {
protected:
  void SetUp() override
  {
    ConsoleTest::SetUp();
    mnw.eq_pfc_switches = 1;
    mnw.track_net = 1;
    all_units_on();
    open_port();
  }
  // The blanking frame and the first regular frame out of the way.
  void settle()
  {
    frame(true);
    frame(true);
    read_master();
  }
};

TEST_F(ConsoleOutput, TheFirstFrameBlanksTheDisplaysThenSendsTheFullHundredBytes)
{
  frame(true);
  const Bytes got = read_master();
  const Bytes head = {0x78, 0xFA, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7};
  ASSERT_GE(got.size(), head.size()) << hex(got);
  EXPECT_EQ(Bytes(got.begin(), got.begin() + head.size()), head) << hex(got);
  // Then the marker lamp, the dark autopilot lamp and the first radio slot.
  ASSERT_GE(got.size(), head.size() + 3);
  EXPECT_EQ(got[head.size()], 0xA0);
  EXPECT_EQ(got[head.size() + 1], 0xB6);
  EXPECT_EQ(got[head.size() + 2], 0xC1);
  EXPECT_EQ(got.back(), 0x00) << "gear lamps last";
  EXPECT_EQ(XBYT_ser_new[96], 0xA9) << "the gear slot fills the frame's last four bytes";
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(error_log().find("end of the console"), std::string::npos) << error_log();
}

TEST_F(ConsoleOutput, EachChangedReadOutGoesOutAsItsOwnSlot)
{
  struct out_case {
    const char* name;
    std::function<void()> set;
    Bytes want;
  };
  // The wanted bytes are the changed slot alone. The radial is 95.8 + 180 = 275.8, sent as the
  // digits 2, 7, 5 in 0x27 0x50 without the 8. The gear byte gives each leg two bits: 01 three
  // times is 0x15, and 10 in bits 4 and 5 is 0x20.
  const std::vector<out_case> cases = {
      {"NAV 1 active 110.30", [] { nav.Nfreq[0] = 11030; }, {0xC1, 0x11, 0x03, 0x04}},
      {"NAV 1 radial 275.8",
       [] {
         show_rad1 = 1;
         nav.rel_crs[0] = 95.8f;
       },
       {0xC1, 0x00, 0x27, 0x50}},
      {"ADF 350 kHz, BFO and antenna off",
       [] {
         nav.Nfreq[2] = 350;
         adf_bfo = adf_ant = 0;
       },
       {0xC5, 0x35, 0x0F, 0xFC}},
      {"DME 12.34 nm in mode 0",
       [] {
         nav.DME_mode = 0;
         nav.DME_01 = 0;
         nav.dme_dist_nm[0] = 12.34f;
       },
       {0xC4, 0x12, 0x30, 0x42}},
      {"transponder 7700, reply lamp dark",
       [] {
         nav.transponder = 7700;
         stg.tran_alpha = 0.0f;
       },
       {0xC7, 0x77, 0x00, 0x00}},
      {"all gear down", [] { veh[0].gear_deploy[67] = veh[0].gear_deploy[68] = veh[0].gear_deploy[69] = 1.0f; },
       {0xA9, 0x15}},
      {"right gear in transit", [] { veh[0].gear_deploy[69] = 0.99f; }, {0xA9, 0x20}},
      {"outer marker", [] { nav.OM_lit = 1; }, {0xA2}},
  };
  for (const out_case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share globals, so each starts from cleared state. The change goes in after
    // settle(); any earlier, its bytes would be among those settle() throws away.
    HW_reset_state();
    nav = nav_struct{};
    stg.tran_alpha = 0.0f;
    std::fill(veh[0].gear_deploy, veh[0].gear_deploy + ACF_PARTS, 0.0f);
    all_units_on();
    open_port();
    settle();
    c.set();
    frame(true);
    EXPECT_EQ(read_master(), c.want);
  }
}

TEST_F(ConsoleOutput, AUnitSwitchedOffIsOneByteAndShiftsTheSlotsAfterIt)
{
  settle();
  nav.power[0] = 0;
  frame(true);
  // Marker 0..3, autopilot 4..7, then NAV 1 off and NAV 2 from byte 9, COM 1
  // off and COM 2 from byte 18.
  const struct {
    // The offsets follow from the slot lengths: one byte at 8 puts NAV 2 at 9, its two four-byte
    // slots lead to 17, one byte there puts COM 2 at 18, and two more slots lead to 26.
    int at;
    uchar b;
  } layout[] = {{8, 0xB1}, {9, 0xC3}, {13, 0xD3}, {17, 0xB0}, {18, 0xC2}, {22, 0xD2}, {26, 0xC5}};
  for (const auto& l : layout) EXPECT_EQ(XBYT_ser_new[l.at], l.b) << l.at;
  const Bytes got = read_master();
  const Bytes shifted = {0xB1, 0xC3};
  EXPECT_NE(std::search(got.begin(), got.end(), shifted.begin(), shifted.end()), got.end()) << hex(got);
  EXPECT_NE(std::find(got.begin(), got.end(), 0xB0), got.end()) << hex(got);
}

TEST_F(ConsoleOutput, TheAutopilotTestFlashesEveryLampAndAnUnchangedFrameWritesNothing)
{
  settle();
  // The lamp test runs until this time. The steps below add 0.2 and 0.3 s, so both later frames
  // still fall inside it.
  nav.auto_test_timeout = mnw.totl_time + 1.0f;
  frame(true);
  EXPECT_EQ(read_master(), (Bytes{0xA8, 0x7F}));
  mnw.totl_time += 0.2f;  // within the lamp's half period
  // An empty read cannot tell a skipped write from a write of nothing, so the log text added from
  // here on is searched for the send call.
  const size_t log_before = error_log().size();
  frame(true);
  EXPECT_EQ(read_master(), Bytes{});
  EXPECT_EQ(error_log().find("UTIL_cirrus_send", log_before), std::string::npos) << "no write call";
  mnw.totl_time += 0.3f;  // the lamp goes dark
  frame(true);
  EXPECT_EQ(read_master(), (Bytes{0xAA, 0x7F}));
}

TEST_F(ConsoleOutput, TheAvionicsSwitchBlanksAndRebuildsTheDisplays)
{
  settle();
  write_master({0xDC, 0x00});
  frame(false);
  EXPECT_EQ(stg.avionics, 1);
  frame(true);
  const Bytes got = read_master();
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got[0], 0x78);
  EXPECT_EQ(got[1], 0xFA);
  EXPECT_EQ(XBYT_ser_new[96], 0xA9);
  EXPECT_TRUE(alerts.alerts().empty());
}
