// The aircraft file: written as header and raw body, read back in either
// byte order with its airfoils, and refused whole (the slot keeping what it
// held) when it is short or its counts do not fit the record's tables.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "acf_fixtures.h"
#include "test_support.h"

namespace {

std::string le32(int v)
{
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}

class AcfFile : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    inf_use = 0;
    std::filesystem::create_directories(dir.path() / "Aircraft");
    std::filesystem::create_directories(dir.path() / "Airfoils");
    fx_write_foil(afl_path + "trainer.afl");
    for (int p = 0; p < ACF_SLOTS; p++) {
      zero_record(veh[p]);
      zero_record(flt[p]);
    }
  }
  void TearDown() override
  {
    for (int p = 0; p < ACF_SLOTS; p++) zero_record(veh[p]);
  }

  // The trainer written to Aircraft/<file>; returns the file's bytes.
  std::string written(const std::string& file = "Trainer.acf")
  {
    fx_make_aircraft(0, file, "trainer.afl");
    EXPECT_EQ(IO_acf(1, 0, 0), 1);
    return dir.read("Aircraft/" + file);
  }
  // Points slot p at a file of the aircraft folder, as the loader does.
  void aim(int p, const std::string& file)
  {
    std::memset(veh[p].name, 0, sizeof(veh[p].name));
    std::memset(veh[p].path, 0, sizeof(veh[p].path));
    std::strcpy(veh[p].name, file.c_str());
    std::strcpy(veh[p].path, (acf_path + file).c_str());
  }
  // The slot with a different aircraft in it, to see that a refused read
  // leaves it alone.
  std::unique_ptr<veh_struct> previous(int p, const std::string& file)
  {
    fx_make_aircraft(p, "Previous.acf", "other.afl");
    std::strcpy(veh[p].tailnum, "PREV");
    aim(p, file);
    return std::make_unique<veh_struct>(veh[p]);
  }

  TempDir dir;
  AlertCapture alerts;
};

TEST_F(AcfFile, WrittenAsTheHeaderFollowedByTheBody)
{
  const std::string bytes = written();
  ASSERT_EQ(bytes.size(), size_t(ACF_FILE_BYTES));
  EXPECT_EQ(bytes.size(), 647101u);
  EXPECT_EQ(bytes.substr(0, 5), std::string("\x69\xE4\x02\x00\x00", 5));
  EXPECT_EQ(bytes.substr(5), fx_body_bytes(veh[0]));
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(AcfFile, ReadBackGivesTheStoredPartButForWhatTheReadSets)
{
  fx_make_aircraft(0, "Trainer.acf", "trainer.afl");
  veh[0].is_APL = 0;
  ACF_autoset(0);  // the read derives these; here they are derived already
  const std::string stored = fx_body_bytes(veh[0]);
  ASSERT_EQ(IO_acf(1, 0, 0), 1);

  zero_record(veh[0]);
  aim(0, "Trainer.acf");
  ASSERT_EQ(IO_acf(0, 0, 0), 1);
  EXPECT_TRUE(fx_body_bytes(veh[0]) == stored) << "stored part differs";
  EXPECT_EQ(veh[0].cockpit_M, -1);
  // The airfoils of the parts that are there, and only those.
  EXPECT_GT(veh[0].afl[8].cl[0][0][400], 0.0f);
  EXPECT_GT(veh[0].afl[0].cd[1][1][360], 0.0f);  // the propeller
  EXPECT_EQ(veh[0].afl[10].cl[0][0][400], 0.0f);
  // One file at both Reynolds numbers is one number: it becomes the widest range.
  EXPECT_EQ(veh[0].afl[8].re_num[0][0], 0.0f);
  EXPECT_FLOAT_EQ(veh[0].afl[8].re_num[1][1], 99.9f);
  EXPECT_TRUE(alerts.alerts().empty());
}

// Text is the same in either byte order: every byte of every text field
// filled, with no two neighbours alike, so a field the swap turns by mistake
// shows as letters out of order.
TEST_F(AcfFile, ByteSwapLeavesEveryTextFieldWhole)
{
  fx_make_aircraft(5, "Trainer.acf", "trainer.afl");
  veh_struct& v = veh[5];
  const struct {
    const char* name;
    char* at;
    size_t size;
  } texts[] = {
      {"name", v.name, sizeof v.name},
      {"path", v.path, sizeof v.path},
      {"tailnum", v.tailnum, sizeof v.tailnum},
      {"author", v.author, sizeof v.author},
      {"descrip", v.descrip, sizeof v.descrip},
      {"Rafl0", &v.Rafl0[0][0], sizeof v.Rafl0},
      {"Rafl1", &v.Rafl1[0][0], sizeof v.Rafl1},
      {"Tafl0", &v.Tafl0[0][0], sizeof v.Tafl0},
      {"Tafl1", &v.Tafl1[0][0], sizeof v.Tafl1},
      {"wpn_name", &v.wpn_name[0][0], sizeof v.wpn_name},
      {"is_hm", reinterpret_cast<char*>(&v.is_hm), 1},
      {"is_ga", reinterpret_cast<char*>(&v.is_ga), 1},
      {"ICAO", reinterpret_cast<char*>(v.ICAO), sizeof v.ICAO},
      {"pad_ICAO", reinterpret_cast<char*>(v.pad_ICAO), sizeof v.pad_ICAO},
      {"rev_con", reinterpret_cast<char*>(v.rev_con), sizeof v.rev_con},
      {"xchr_overflow", reinterpret_cast<char*>(v.xchr_overflow), sizeof v.xchr_overflow},
  };
  for (size_t f = 0; f < std::size(texts); ++f) {
    for (size_t k = 0; k < texts[f].size; ++k) texts[f].at[k] = static_cast<char>('A' + (k * 7 + f) % 26);
  }
  v.is_APL = 1;
  const std::string native_body = fx_body_bytes(v);
  const std::string twin_body = fx_swap_body(native_body);
  ASSERT_NE(twin_body, native_body);

  zero_record(veh[3]);
  std::memcpy(&veh[3], twin_body.data(), ACF_BODY_BYTES);
  rev_bytes_new(3);
  const auto* back = reinterpret_cast<const char*>(&veh[3]);
  const auto* want = reinterpret_cast<const char*>(&v);
  for (const auto& t : texts) {
    const size_t at = static_cast<size_t>(t.at - want);
    EXPECT_EQ(std::string(back + at, t.size), std::string(t.at, t.size)) << t.name;
  }
  EXPECT_TRUE(fx_body_bytes(veh[3]) == native_body);
  zero_record(veh[5]);
}

TEST_F(AcfFile, ByteSwappedTwinReadsToTheSameRecord)
{
  const std::string foil39(39, 'f');
  fx_write_foil(afl_path + foil39);
  fx_make_aircraft(0, "Trainer.acf", foil39);
  std::memset(veh[0].descrip, 'd', 499);
  veh[0].descrip[499] = 0;
  veh[0].is_APL = 1;  // the twin marks itself as foreign
  const std::string native_body = fx_body_bytes(veh[0]);
  const std::string twin_body = fx_swap_body(native_body);
  ASSERT_EQ(IO_acf(1, 0, 0), 1);

  // rev_bytes_new alone restores every field, text included.
  zero_record(veh[3]);
  std::memcpy(&veh[3], twin_body.data(), ACF_BODY_BYTES);
  rev_bytes_new(3);
  EXPECT_TRUE(fx_body_bytes(veh[3]) == native_body);
  EXPECT_EQ(std::string(veh[3].Rafl0[8]), foil39);
  EXPECT_EQ(std::strlen(veh[3].descrip), 499u);

  zero_record(veh[0]);
  aim(0, "Trainer.acf");
  ASSERT_EQ(IO_acf(0, 0, 0), 1);
  const std::string from_native = fx_body_bytes(veh[0]);
  EXPECT_EQ(veh[0].is_APL, 0);

  dir.write("Aircraft/Twin.acf", std::string("a\x00\x00\x02\xE4", 5) + twin_body);
  zero_record(veh[0]);
  aim(0, "Twin.acf");
  ASSERT_EQ(IO_acf(0, 0, 0), 1);
  EXPECT_EQ(veh[0].is_APL, 1);
  veh[0].is_APL = 0;
  aim(0, "Trainer.acf");
  EXPECT_TRUE(fx_body_bytes(veh[0]) == from_native) << "the twin reads differently";
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(AcfFile, ShortFileIsRefusedAndTheSlotKeepsItsAircraft)
{
  const std::string bytes = written();
  for (size_t body : {size_t(0), size_t(100), size_t(ACF_BODY_BYTES - 1)}) {
    SCOPED_TRACE(body);
    alerts.clear();
    dir.write("Aircraft/Short.acf", bytes.substr(0, 5 + body));
    const auto before = previous(0, "Short.acf");
    EXPECT_EQ(IO_acf(0, 0, 0), 0);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].lines[0], "This aircraft file ends before the aircraft does!");
    EXPECT_EQ(alerts.alerts()[0].type, 16);
    EXPECT_EQ(alerts.alerts()[0].lines[3], acf_path + "Short.acf");
    EXPECT_EQ(std::memcmp(&veh[0], before.get(), sizeof(veh_struct)), 0);
  }
}

TEST_F(AcfFile, CountsThatDoNotFitTheTablesAreRefused)
{
  const std::string bytes = written();
  const struct {
    size_t at;
    int value;
    const char* starts;
  } cases[] = {
      {offsetof(veh_struct, num_engines), 9, "num_engines (the number of engines) is 9,"},
      {offsetof(veh_struct, num_engines), -1, "num_engines (the number of engines) is -1,"},
      {offsetof(veh_struct, num_thrustpoints), 12, "num_thrustpoints (the number of thrust points) is 12,"},
      {offsetof(veh_struct, els) + 12 * 4, 11, "els[12] (the elements of a part) is 11,"},
      {offsetof(veh_struct, num_tanks), 4, "num_tanks (the number of fuel tanks) is 4,"},
      {offsetof(veh_struct, flap_detents), 8, "flap_detents (the number of flap detents) is 8,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.starts);
    alerts.clear();
    std::string bad = bytes;
    bad.replace(5 + c.at, 4, le32(c.value));
    dir.write("Aircraft/Bad.acf", bad);
    const auto before = previous(2, "Bad.acf");
    EXPECT_EQ(IO_acf(0, 2, 0), 0);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].lines[0], "This aircraft file holds a count that does not fit the aircraft's tables:");
    EXPECT_EQ(alerts.alerts()[0].lines[1].rfind(c.starts, 0), 0u) << alerts.alerts()[0].lines[1];
    EXPECT_EQ(std::memcmp(&veh[2], before.get(), sizeof(veh_struct)), 0);
  }

  // A used panel slot names an instrument and has a scale; an empty slot
  // (-1) is read whatever its scale.
  const struct {
    int slot, type;
    float size;
    const char* starts;  // empty: the file is read
  } slots[] = {
      {5, 613, 1.0f, "ins_type[5] (the instrument of a panel slot) is 613,"},
      {299, -2, 1.0f, "ins_type[299] (the instrument of a panel slot) is -2,"},
      {7, 94, 0.0f, "ins_size[7] (the scale of a panel slot) is 0.000000,"},
      {8, 94, -1.0f, "ins_size[8] (the scale of a panel slot) is -1.000000,"},
      {9, 0, std::numeric_limits<float>::quiet_NaN(), "ins_size[9] (the scale of a panel slot) is "},
      {10, 612, std::numeric_limits<float>::infinity(), "ins_size[10] (the scale of a panel slot) is inf"},
      {11, -1, 0.0f, ""},
      {12, 612, 0.5f, ""},
  };
  for (const auto& c : slots) {
    SCOPED_TRACE(c.slot);
    alerts.clear();
    std::string bad = bytes;
    int size_bits;
    std::memcpy(&size_bits, &c.size, 4);
    bad.replace(5 + offsetof(veh_struct, ins_type) + 4 * c.slot, 4, le32(c.type));
    bad.replace(5 + offsetof(veh_struct, ins_size) + 4 * c.slot, 4, le32(size_bits));
    dir.write("Aircraft/Bad.acf", bad);
    const auto before = previous(2, "Bad.acf");
    if (!*c.starts) {
      EXPECT_EQ(IO_acf(0, 2, 0), 1);
      EXPECT_EQ(veh[2].ins_type[c.slot], c.type);
      continue;
    }
    EXPECT_EQ(IO_acf(0, 2, 0), 0);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].lines[1].rfind(c.starts, 0), 0u) << alerts.alerts()[0].lines[1];
    EXPECT_EQ(std::memcmp(&veh[2], before.get(), sizeof(veh_struct)), 0);
  }

  // The same count in a foreign body is read in its own order first.
  std::string body = bytes.substr(5);
  body.replace(offsetof(veh_struct, is_APL), 4, le32(1));
  body.replace(offsetof(veh_struct, num_tanks), 4, le32(5));
  dir.write("Aircraft/BadTwin.acf", std::string("a\x00\x00\x02\xE4", 5) + fx_swap_body(body));
  alerts.clear();
  previous(2, "BadTwin.acf");
  EXPECT_EQ(IO_acf(0, 2, 0), 0);
  EXPECT_EQ(alerts.alerts().at(0).lines[1].rfind("num_tanks (the number of fuel tanks) is 5,", 0), 0u);
}

TEST_F(AcfFile, FailedWriteIsReportedAndNeverASuccess)
{
  fx_make_aircraft(0, "Trainer.acf", "trainer.afl");
  std::strcpy(veh[0].path, (app_path + "No such folder:Trainer.acf").c_str());
  const auto before = std::make_unique<veh_struct>(veh[0]);
  EXPECT_EQ(IO_acf(1, 0, 0), 0);
  EXPECT_EQ(alerts.last_first_line().rfind("I could not save the file!", 0), 0u);
  // The box's advice reads as sentences: no record's name pasted into a
  // word ("this stg.in the background"), each line ending as a sentence does.
  ASSERT_FALSE(alerts.alerts().empty());
  for (int k : {0, 2, 3}) {
    const std::string& l = alerts.alerts().back().lines[k];
    SCOPED_TRACE(l);
    EXPECT_EQ(l.find("stg."), std::string::npos);
    ASSERT_FALSE(l.empty());
    EXPECT_NE(std::string(".?!").find(l.back()), std::string::npos);
  }
  EXPECT_EQ(std::memcmp(&veh[0], before.get(), sizeof(veh_struct)), 0);

  if (std::filesystem::exists("/dev/full")) {  // a disk that is always full
    alerts.clear();
    std::strcpy(veh[0].path, "/dev/full");
    EXPECT_EQ(IO_acf(1, 0, 0), 0);
    EXPECT_EQ(alerts.last_first_line(), "I could not write the whole aircraft file! Is the disk full?");
  }
}

TEST_F(AcfFile, ReadsThatFindNoAircraftLeaveTheSlotAlone)
{
  written();
  const struct {
    const char* what;
    std::function<void()> aim_slot;
  } cases[] = {
      {"missing file", [&] { aim(4, "Missing.acf"); }},
      {"not an aircraft", [&] {
         dir.write("Aircraft/Text.acf", "I\n740 version\n");
         aim(4, "Text.acf");
       }},
      {"outside the program's folder", [&] {
         std::strcpy(veh[4].path, (dir.path().parent_path() / "Trainer.acf").string().c_str());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    previous(4, "x");
    c.aim_slot();
    const auto before = std::make_unique<veh_struct>(veh[4]);
    EXPECT_EQ(IO_acf(0, 4, 0), 0);
    EXPECT_EQ(std::memcmp(&veh[4], before.get(), sizeof(veh_struct)), 0);
  }
  aim(4, "Trainer.acf");
  const auto before = std::make_unique<veh_struct>(veh[4]);
  EXPECT_EQ(IO_acf(2, 4, 0), 0);
  EXPECT_EQ(std::memcmp(&veh[4], before.get(), sizeof(veh_struct)), 0);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(AcfFile, OlderVersionGoesToTheOlderReader)
{
  std::string bytes = written();
  // The older layout keeps 200 panel slots an array: its sizes start where
  // today's slot 200 type stands. The three used slots get a scale of 1.
  const float one = 1.0f;
  int one_bits;
  std::memcpy(&one_bits, &one, 4);
  for (int s = 0; s < 3; ++s) bytes.replace(5 + offsetof(veh_struct, ins_type) + 4 * (200 + s), 4, le32(one_bits));
  dir.write("Aircraft/Old.acf", std::string("i\xBC\x02\x00\x00", 5) + bytes.substr(5));  // version 700
  aim(5, "Old.acf");
  EXPECT_EQ(IO_acf(0, 5, 0), 1);
  EXPECT_STREQ(veh[5].tailnum, "N172TS");
  EXPECT_STREQ(veh[5].name, "Old.acf");
}

TEST_F(AcfFile, ReynoldsPairsThatAreOneNumberBecomeTheWidestRange)
{
  fx_write_foil(afl_path + "re1.afl", 1.0f);
  fx_write_foil(afl_path + "re1005.afl", 1.005f);
  fx_write_foil(afl_path + "re2.afl", 2.0f);
  fx_make_aircraft(0, "Re.acf", "trainer.afl");
  std::strcpy(veh[0].Rafl0[8], "re1.afl");
  std::strcpy(veh[0].Rafl1[8], "re1005.afl");
  std::strcpy(veh[0].Tafl0[8], "re1.afl");
  std::strcpy(veh[0].Tafl1[8], "re2.afl");
  ASSERT_EQ(IO_acf(1, 0, 0), 1);
  ASSERT_EQ(IO_acf(0, 0, 0), 1);
  EXPECT_EQ(veh[0].afl[8].re_num[0][0], 0.0f);
  EXPECT_FLOAT_EQ(veh[0].afl[8].re_num[0][1], 99.9f);
  EXPECT_FLOAT_EQ(veh[0].afl[8].re_num[1][0], 1.0f);
  EXPECT_FLOAT_EQ(veh[0].afl[8].re_num[1][1], 2.0f);
}

TEST_F(AcfFile, OnlyPartsThatAreThereLoadAirfoils)
{
  fx_make_aircraft(0, "Parts.acf", "trainer.afl");
  std::strcpy(veh[0].Rafl0[20], "missing.afl");  // a part the aircraft lacks
  std::strcpy(veh[0].Rafl0[9], "missing.afl");   // a wing that has failed off
  ASSERT_EQ(IO_acf(1, 0, 0), 1);
  flt[0].fail_stat[126 + 9] = FLT_FAIL_FAILED;
  ASSERT_EQ(IO_acf(0, 0, 0), 1);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(veh[0].afl[9].cl[0][0][400], 0.0f);

  flt[0].fail_stat[126 + 9] = 0;
  EXPECT_THROW(IO_acf(0, 0, 0), XException);
  EXPECT_EQ(alerts.last_first_line(), "An airfoil file could not be found! The airfoil paths I checked are:");
}

TEST_F(AcfFile, AirfoilNamesThatArePathsEndTheRead)
{
  fx_write_foil(dir.folder() + "outside.afl");
  fx_make_aircraft(0, "Escape.acf", "trainer.afl");
  std::strcpy(veh[0].Tafl1[16], "../../outside.afl");
  ASSERT_EQ(IO_acf(1, 0, 0), 1);
  EXPECT_THROW(IO_acf(0, 0, 0), XException);
  EXPECT_EQ(alerts.last_first_line(), "This airfoil name is not a plain file name:");
  EXPECT_EQ(alerts.alerts().back().lines[1], "../../outside.afl");
}

}  // namespace
