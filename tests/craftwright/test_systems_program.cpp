// The stability and further systems windows in the running editor, as a user
// meets them: the twin from the install folder opened, the custom autopilot
// switched on and its damping raised on the stability window's second tab, a
// roll phasing flag set on the further systems window, the aircraft saved,
// and the values in the file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "editor_fixture.h"
#include "program_install.h"

namespace {

constexpr size_t AT_NAME = 16905, AT_PATH = 17405;
constexpr size_t FILE_HEAD = 5;
const char* const kPrefs = "Resources/Preferences/Orvane 7 Craftwright.prf";
const char* const kTwin = "Aircraft/General Aviation/Legacy Twin/Legacy Twin.acf";

template <typename T>
T field_in(const std::string& acf, size_t at)
{
  T v{};
  std::memcpy(&v, acf.data() + FILE_HEAD + at, sizeof v);
  return v;
}

TEST(SystemsProgram, AutopilotAndPhasingClickedAreSaved)
{
  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  const char* quit = "70 menu 305\n";
  RunResult r = in.run(quit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  std::string prefs = in.read(kPrefs);
  const std::string name = "Legacy Twin.acf", path = in.folder() + kTwin;
  std::memset(prefs.data() + AT_NAME, 0, 1000);
  std::memcpy(prefs.data() + AT_NAME, name.data(), name.size());
  std::memcpy(prefs.data() + AT_PATH, path.data(), path.size());
  in.write(kPrefs, prefs);
  const std::string before = in.read(kTwin);
  ASSERT_EQ(field_in<int>(before, offsetof(veh_struct, custom_autopilot)), 0);
  ASSERT_EQ(field_in<int>(before, offsetof(veh_struct, phase_roll_tvect_in_at_00)), 0);
  // The window fills the 1024 by 768 screen: screen y is 768 less window y.
  // Tab 1, the custom check box at (40, 665), the damping's units column at
  // (475, 65); then window 903's roll phasing box at (690, 275); then Save.
  r = in.run(std::string("5 menu 905\n10 move 150 38\n11 ldown\n12 lup\n"
                         "15 move 40 99\n16 ldown\n17 lup\n"
                         "22 move 475 693\n23 ldown\n24 lup\n"
                         "30 menu 903\n35 move 690 489\n36 ldown\n37 lup\n"
                         "45 menu 302\n") +
             quit);
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  const std::string after = in.read(kTwin);
  EXPECT_EQ(field_in<int>(after, offsetof(veh_struct, custom_autopilot)), 1);
  // Without the custom flag the loaded aircraft carried the standard tuning;
  // the click added a second to its damping.
  auto standard = std::make_unique<veh_struct>();
  ACF_standard_autopilot(*standard);
  EXPECT_FLOAT_EQ(field_in<float>(after, offsetof(veh_struct, ott_vvi_sec_into_future)),
                  standard->ott_vvi_sec_into_future + 1);
  EXPECT_EQ(field_in<int>(after, offsetof(veh_struct, phase_roll_tvect_in_at_00)), 1);
  EXPECT_EQ(field_in<int>(after, offsetof(veh_struct, phase_roll_tvect_in_at_90)), 0);
  EXPECT_EQ(r.std_err.find("ERROR"), std::string::npos) << r.std_err;
}

}  // namespace
