// The logbook window: Open and New keep the current logbook's flights on
// disk, a name too long for the logbook is refused, and the list draws
// through the frame's window dispatch.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "FUNCT.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"
#include "IO_UTILS.h"
#include "SIM_MAIN_frame.h"
#include "WINDOWS_log.h"
#include "plat_window.h"
#include "test_support.h"
#include "test_window.h"

namespace {

class LogbookWindow : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    inf_use = 0;
    std::filesystem::create_directories(dir.path() / "Output" / "logbooks");
    std::strcpy(msc.log_pilot, "First Pilot.txt");
    msc.log_index = -1;
    xer.close();
    xer.clear();
    xer.open(dir.folder() + "Error.out", false);
  }
  void TearDown() override
  {
    xer.close();
    LOG_center_index() = 0;
    msc.log_index = -1;
  }
  // Fills entries 0..n-1 with flights of one hour and one landing each.
  static void flights(int n)
  {
    for (int i = 0; i < n; ++i) {
      msc.log_date[i] = 40315;
      std::strcpy(msc.log_tail[i], "N123AB");
      std::strcpy(msc.log_acft[i], "Light Single");
      std::strcpy(msc.log_depa[i], "KSPT");
      std::strcpy(msc.log_dest[i], "KNFD");
      msc.log_numb_land[i] = 1;
      msc.log_flit_time[i] = 1.0f;
    }
    msc.log_index = n - 1;
  }
  std::string file(const char* name) const { return dir.read(std::string("Output/logbooks/") + name); }

  TempDir dir;
  AlertCapture alerts;
};

TEST_F(LogbookWindow, NewAndOpenSaveTheCurrentLogbookFirst)
{
  flights(2);
  ASSERT_EQ(LOG_new_chosen("Second Pilot.txt"), 1);
  const std::string first = file("First Pilot.txt");
  EXPECT_NE(first.find("N123AB"), std::string::npos) << first;
  EXPECT_STREQ(msc.log_pilot, "Second Pilot.txt");
  EXPECT_LE(msc.log_index, 0);

  // Open: the current logbook is written, the chosen one read.
  flights(3);
  ASSERT_EQ(LOG_open_chosen("First Pilot.txt"), 1);
  EXPECT_STREQ(msc.log_pilot, "First Pilot.txt");
  EXPECT_EQ(msc.log_index, 1);
  EXPECT_NE(file("Second Pilot.txt").find("KNFD"), std::string::npos);
}

TEST_F(LogbookWindow, NameTooLongIsRefused)
{
  flights(2);
  for (size_t len : {40u, 60u, 499u}) {
    alerts.clear();
    EXPECT_EQ(LOG_new_chosen(std::string(len, 'n')), 0) << len;
    EXPECT_EQ(LOG_open_chosen(std::string(len, 'n')), 0) << len;
    EXPECT_EQ(alerts.alerts().size(), 2u);
    EXPECT_STREQ(msc.log_pilot, "First Pilot.txt");
    EXPECT_EQ(msc.log_index, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Output" / "logbooks" / "First Pilot.txt"));
  }
  EXPECT_EQ(LOG_new_chosen(std::string(39, 'n')), 1);
}

TEST_F(LogbookWindow, DrawnFromTheMenuCommand)
{
  ASSERT_TRUE(TEST_open_window(1024, 768));
  flights(60);
  APPLICATION_handlemenu(1205);
  ASSERT_EQ(mnw.top_win, WIN_LOGBOOK);
  for (int c : {0, 8}) {
    LOG_center_index() = c;
    SIM_default_steps().manage_window(mnw.top_win);
    EXPECT_EQ(LOG_center_index(), c);
  }
  MACIBM_startwind(0, "test");
  PLAT_release_window();
}

}  // namespace
