// The flight-data recorder file: its entries, the DATA record's columns and
// their conversions, the stream rules of DATA, and files that must not end
// the program or write past a record. The aircraft load and the sound slots
// are recorded instead of done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FLTUTIL_replay.h"
#include "HL_TYPES.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "Hl_MNW.h"
#include "Hl_MNW_windows.h"
#include "SIM_MAIN_records.h"
#include "WINDOWS_fdr.h"
#include "test_support.h"

namespace {

std::map<int, std::string> g_sounds;  // slot -> file, as the reader asked
// Counts calls of the load hook. The table test expects exactly one per file, even where the file
// has no ACFT entry, and a refused version must leave it at 0.
int g_loads = 0;
// The hooks set in the replay test capture nothing, so what they record has to live at namespace
// scope. That test clears the list itself, as SetUp does not.
std::vector<int> g_menus;

// Stands in for the aircraft load and reports success. Writing a tail number of its own lets the
// ACFT and TAIL cases show which of the two was written last.
int fake_load(int p)
{
  ++g_loads;
  // A loaded aircraft brings its own tail number.
  std::strcpy(veh[p].tailnum, "OWN1");
  return 1;
}
void fake_sound(int snd_en, std::string dir, std::string file)
{
  EXPECT_TRUE(dir.empty());
  // The map would silently replace an earlier entry, so a slot loaded twice has to be caught
  // before the assignment.
  EXPECT_EQ(g_sounds.count(snd_en), 0u) << "slot " << snd_en << " loaded twice";
  g_sounds[snd_en] = file;
}

// Each test runs with the load and sound hooks replaced and the recorder state emptied. The table
// tests also call TearDown and SetUp by hand between cases, so the two must stay an exact pair.
class FdrFile : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    xer.open(dir.folder() + "Error.out", false);
    // The real hooks are saved before they are replaced. A second SetUp without a TearDown between
    // would save the fakes here, and the real functions would be lost to later tests.
    saved_load = FDR_load_plane;
    saved_sound = FDR_fill_sound;
    FDR_load_plane = fake_load;
    FDR_fill_sound = fake_sound;
    g_sounds.clear();
    g_loads = 0;
    fdr = fdr_struct{};
    zero_path();
    pat.got_file = 0;
  }
  void TearDown() override
  {
    FDR_load_plane = saved_load;
    FDR_fill_sound = saved_sound;
    // The log lies in dir, which is destroyed only after TearDown, so it is closed while its
    // folder still exists.
    xer.close();
    zero_path();
    pat.got_file = 0;
    fdr = fdr_struct{};
  }

  // Writes a recorder file of version 1 with these entry lines; reads it.
  int read(const std::string& body, const std::string& header = "A\n1 Version\n")
  {
    // The path is kept in a member so that a test can compare it with the path shown in an alert.
    path = dir.write("Flight.FDR", header + body);
    return fdr_read_file(path);
  }
  std::string error_out()
  {
    // The log is still open at this point. Without the flush, lines waiting in its buffer would be
    // absent from the file read back.
    xer.flush();
    return dir.read("Error.out");
  }

  TempDir dir;
  AlertCapture alerts;
  std::string path;
  int (*saved_load)(int) = nullptr;
  void (*saved_sound)(int, std::string, std::string) = nullptr;
};

// A DATA line of 95 numbers, column c (0..94) holding v(c).
std::string data_line(const std::function<float(int)>& v, const char* key = "DATA")
{
  std::ostringstream s;
  s << key;
  // The comma goes before each number, so the line reads "DATA,0,1,...,94" for v(c) = c, with no
  // comma or line break at its end. Callers add the break, or go on with more words.
  for (int c = 0; c < FDR_COLUMNS; ++c) s << "," << v(c);
  return s.str();
}

TEST_F(FdrFile, EntriesSetTheirState)
{
  // One file body and the check to run once it has been read. The checks look only at global
  // state, so they need no access to the fixture.
  struct entry_case {
    const char* what;
    std::string body;
    std::function<void()> check;
  };
  // Cutting the first four characters removes the keyword and keeps the comma, so another spelling
  // can be put in front of the same 95 numbers.
  const std::string plain_data = data_line([](int c) { return static_cast<float>(c); });
  // TIME takes its digits from fixed places: 18:54:32 gives 18*3600 + 54*60 + 32 = 68072, while
  // 7:05:00, one character short, reads as 70 hours and 50 minutes, 252000 + 3000 = 255000. The
  // expected dates count months of 30 days from zero: 03/05 is 2*30 + 4 = 64, 12/31 is 11*30 + 30
  // = 360, and 13/40 would be 399 but is held at 364.
  const entry_case cases[] = {
      {"keyword in any case", "data" + plain_data.substr(4) + "\nData" + plain_data.substr(4) + "\n",
       [] { EXPECT_EQ(fdr.f_max, 1); }},
      {"CO MM reads as COMM, its line skipped", "CO MM,TIME,01:00:00\nTIME,07:05:00\n",
       [] { EXPECT_FLOAT_EQ(pat.start_time_of_day, 25500.0f); }},
      {"TIME", "TIME,18:54:32\n", [] {
         EXPECT_FLOAT_EQ(pat.start_time_of_day, 68072.0f);
         EXPECT_EQ(fdr.time_str, "18:54:32");
       }},
      {"TIME read by position", "TIME,7:05:00\n", [] { EXPECT_FLOAT_EQ(pat.start_time_of_day, 255000.0f); }},
      {"no TIME starts at noon", "COMM,nothing\n", [] { EXPECT_FLOAT_EQ(pat.start_time_of_day, 43200.0f); }},
      {"DATE", "DATE,03/05/02\n", [] { EXPECT_EQ(mnw.locl_date_jan1, 64); }},
      {"DATE at the year's end", "DATE,12/31/02\n", [] { EXPECT_EQ(mnw.locl_date_jan1, 360); }},
      {"DATE past it held at 364", "DATE,13/40/02\n", [] { EXPECT_EQ(mnw.locl_date_jan1, 364); }},
      {"PRES, TEMP and WIND", "PRES,29.92\nTEMP,65\nWIND,230,17\n", [] {
         EXPECT_EQ(fdr.pres_str, "29.92");
         EXPECT_EQ(fdr.temp_str, "65");
         EXPECT_EQ(fdr.wind_str, "230 deg @ 17 kt");
         // The file's units differ from the state's: 29.92 inches of mercury are about 101320 Pa,
         // and 65 °F are (65 - 32) * 5/9 = 18.333 °C.
         EXPECT_NEAR(con.sl_P_pas, 101320.0f, 5.0f);
         EXPECT_NEAR(con.sl_T_cel, 18.333f, 0.001f);
         // The file gives a single wind, which has to reach all three of these entries.
         for (int k = 0; k < 3; ++k) {
           EXPECT_FLOAT_EQ(atm.set_wind_dir_mag[k], 230.0f);
           EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[k], 17.0f);
         }
       }},
      {"a third WIND number ignored", "WIND,230,17,99\nTEMP,65\n", [] {
         EXPECT_EQ(fdr.wind_str, "230 deg @ 17 kt");
         EXPECT_EQ(fdr.temp_str, "65");
       }},
      {"EVNT start and duration", "EVNT,10,5\nEVNT,12.25,0.5\n", [] {
         // ASSERT guards the indexing below it. Inside a lambda it returns from the lambda only,
         // so the loop over the cases goes on.
         ASSERT_EQ(pat.evnt.size(), 2u);
         EXPECT_FLOAT_EQ(pat.evnt[0].time1, 10.0f);
         // The second number is a duration, stored as an end time: 10 + 5 = 15, and for the second
         // event 12.25 + 0.5 = 12.75.
         EXPECT_FLOAT_EQ(pat.evnt[0].time2, 15.0f);
         EXPECT_FLOAT_EQ(pat.evnt[1].time1, 12.25f);
         EXPECT_FLOAT_EQ(pat.evnt[1].time2, 12.75f);
       }},
      {"TEXT up to its comma", "TEXT,10,Copilot left, then came back\nMARK,-2,Approach\n", [] {
         ASSERT_EQ(pat.text.size(), 1u);
         // The words after the comma are dropped, and the MARK on the next line must still be
         // found.
         EXPECT_EQ(pat.text[0].text_str, "Copilot left");
         EXPECT_FLOAT_EQ(pat.text[0].time, 10.0f);
         ASSERT_EQ(pat.mark.size(), 1u);
         EXPECT_FLOAT_EQ(pat.mark[0].time, -2.0f);
       }},
      {"ACFT then TAIL", "ACFT,Aircraft/Test/Test.acf\nTAIL,N12ZN\n", [] {
         EXPECT_EQ(fdr.acf_name, "Aircraft/Test/Test.acf");
         EXPECT_EQ(std::string(veh[0].path), app_path + "Aircraft/Test/Test.acf");
         // The load hook wrote OWN1 into this field, so N12ZN here means the file's TAIL was
         // applied after the load.
         EXPECT_STREQ(veh[0].tailnum, "N12ZN");
       }},
      {"TAIL before ACFT still replaces the aircraft's own", "TAIL,N12ZN\nACFT,Aircraft/Test/Test.acf\n",
       [] { EXPECT_STREQ(veh[0].tailnum, "N12ZN"); }},
      {"last MARK line with its line break", "MARK,30,Landed\n", [] {
         ASSERT_EQ(pat.mark.size(), 1u);
         EXPECT_EQ(pat.mark[0].mark_str, "Landed");
       }},
      {"last MARK line without one", "MARK,30,Landed", [] {
         ASSERT_EQ(pat.mark.size(), 1u);
         EXPECT_EQ(pat.mark[0].mark_str, "Landed");
       }},
      {"blank lines, CR LF and an unknown keyword passed over", "\r\n\r\nXXXX,1,2\r\nTEMP,65\r\nMARK,1,a\r\n", [] {
         // The exact comparison also shows that the carriage return did not become part of the
         // value.
         EXPECT_EQ(fdr.temp_str, "65");
         ASSERT_EQ(pat.mark.size(), 1u);
         EXPECT_EQ(pat.mark[0].mark_str, "a");
       }},
  };
  for (const entry_case& k : cases) {
    SCOPED_TRACE(k.what);
    // gtest has already run SetUp for the first case, so the order is TearDown first. Its own
    // TearDown at the end then matches the last SetUp made here.
    TearDown();
    SetUp();
    ASSERT_EQ(read(k.body), 1);
    EXPECT_EQ(pat.got_file, 1);
    EXPECT_EQ(g_loads, 1);
    k.check();
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  }
}

TEST_F(FdrFile, EventTimes)
{
  // The digits form one whole number, which is then divided by ten for each character after the
  // point. "12.25" is 1225 / 100, "1x5" is 15 with nothing to divide by, and "1.x5" is 15 / 100 =
  // 0.15 because the x takes a place.
  const struct {
    const char* text;
    float t;
  } cases[] = {{"10.5", 10.5f}, {"-2", -2.0f}, {"", 0.0f}, {"+3", 3.0f}, {"1x5", 15.0f}, {"1.x5", 0.15f},
               {"12.25", 12.25f}};
  for (const auto& k : cases) EXPECT_FLOAT_EQ(fdr_event_time(k.text), k.t) << k.text;
  // A character after the point that is no digit still counts as a decimal place.
  // Hundreds of digits give no time rather than infinity or NaN.
  EXPECT_EQ(fdr_event_time("1." + std::string(400, '9')), 0.0f);
}

// Column c holds c + 1.75, so integer fields show truncation; DME 2 is
// negative (no DME) and the NAV 1 flag -1.75 truncates toward zero.
float column_value(int c)
{
  // The index counts from 0 here and the tables below count from 1: index 30 is column 31, the
  // second DME distance, and index 33 is column 34, nav.ntf[0].
  if (c == 30) return -3.5f;
  if (c == 33) return -1.75f;
  return static_cast<float>(c) + 1.75f;
}

TEST_F(FdrFile, DataColumnsSetTheirFieldsWithTheirUnits)
{
  // Both flags start as the opposite of what the record should make them, so a reader that leaves
  // them alone fails the checks further down.
  nav.has_dme[0] = 0;
  nav.has_dme[1] = 1;
  ASSERT_EQ(read("TIME,01:00:00\n" + data_line(column_value) + "\n"), 1);
  EXPECT_EQ(fdr.f_max, 0);
  EXPECT_NE(pat.snap[0].chr_dat[0], 0);

  const flt_struct& f = flt[0];
  auto v = [](int column) { return column_value(column - 1); };  // the table counts columns from 1
  // The factor turns the number in the file into the unit of the field; 1 means it is stored as it
  // stands.
  struct float_field {
    int column;
    const float* field;
    float factor;
  };
  // This table, the integer table, the three position checks and the engine loop together cover
  // columns 1 to 95 once each. A column that moves has to be changed in exactly one of them.
  const float_field floats[] = {
      {1, &mnw.totl_time, 1},     {2, &con.lcl_T_cel, 1},    {6, &f.y_agl_mtr, con.fttomtrs},
      {7, &f.FC_roll, 1},         {8, &f.FC_ptch, 1},        {9, &f.FC_hdng, 1},
      {10, &f.the, 1},            {11, &f.phi, 1},           {12, &f.psi, 1},
      {13, &f.v_ind_kts, 1},      {14, &f.vvi_ind_fpm, 1},   {15, &f.Mach, 1},
      {16, &f.alpha, 1},          {18, &f.flap_rqst, 1},     {19, &f.flap_rat, 1},
      {20, &f.slat_rat, 1},       {21, &f.sbrk_rat, 1},      {23, &veh[0].gear_deploy[67], 1},
      {24, &veh[0].gear_deploy[68], 1}, {25, &veh[0].gear_deploy[69], 1},
      {28, &nav.OBS_mag[0], 1},   {29, &nav.OBS_mag[1], 1},  {30, &nav.dme_dist_nm[0], 1},
      {31, &nav.dme_dist_nm[1], 1}, {32, &nav.hdef_dots[0], 1}, {33, &nav.hdef_dots[1], 1},
      {36, &nav.vdef_dots[0], 1}, {37, &nav.vdef_dots[1], 1}, {42, &nav.fd_ptch, 1},
      {43, &nav.fd_roll, 1},      {51, &nav.asi_hold_kts_mac, 1}, {52, &nav.hdg_hold_mag, 1},
      {53, &nav.vvi_hold_fpm, 1}, {54, &nav.alt_hold_ft_dial, 1}, {55, &nav.baro_setting_HG, 1},
      {56, &nav.radalt_bug_ft, 1},
  };
  for (const float_field& k : floats) EXPECT_FLOAT_EQ(*k.field, v(k.column) * k.factor) << "column " << k.column;

  // These fields drop the fraction: column 17 is written as 17.75 and must be stored as 17.
  const struct {
    int column;
    const int* field;
  } ints[] = {{17, &f.stall_warning}, {22, &f.gear_handle}, {26, &nav.Nfreq[0]}, {27, &nav.Nfreq[1]},
              {34, &nav.ntf[0]},      {35, &nav.ntf[1]},    {38, &nav.ovr_OM},   {39, &nav.ovr_MM},
              {40, &nav.ovr_IM},      {41, &nav.mode_fdir}, {44, &nav.km_is_mach}, {45, &nav.mode_thro},
              {46, &nav.mode_hdng},   {47, &nav.mode_alt_}, {48, &nav.mode_hnav}, {49, &nav.mode_vnav},
              {50, &nav.loc_is_back}, {57, &stg.ann_code[0]}, {58, &stg.ann_code[1]}, {59, &stg.BB_pullup}};
  for (const auto& k : ints) EXPECT_EQ(*k.field, static_cast<int>(v(k.column))) << "column " << k.column;
  // Truncation gives -1 where rounding would give -2, so the negative case is pinned by its
  // number.
  EXPECT_EQ(nav.ntf[0], -1);

  EXPECT_DOUBLE_EQ(f.dob_lon, v(3));
  EXPECT_DOUBLE_EQ(f.dob_lat, v(4));
  EXPECT_NEAR(f.dob_ele, v(5) * con.fttomtrs, 1e-4);
  // From column 60 on, each quantity takes four neighbouring columns, one per engine. The ninth
  // group starts at 92, so its last engine uses column 95.
  for (int e = 0; e < 4; ++e) {
    SCOPED_TRACE(e);
    EXPECT_FLOAT_EQ(f.CONT_thro_ref[e], v(60 + e));
    EXPECT_FLOAT_EQ(f.ENGN_N1_[e], v(64 + e));
    EXPECT_FLOAT_EQ(f.ENGN_N2_[e], v(68 + e));
    EXPECT_FLOAT_EQ(f.ENGN_EPR[e], v(72 + e));
    EXPECT_FLOAT_EQ(f.ENGN_EGT[e], v(76 + e));
    EXPECT_FLOAT_EQ(f.ENGN_FF_kgs[e], v(80 + e) * con.lbhtokgs);
    EXPECT_FLOAT_EQ(f.ENGN_TRQ_nm[e], v(84 + e) * con.ftlbtonm);
    EXPECT_FLOAT_EQ(f.CONT_prop_rsc[e], v(88 + e) * con.rpmtorsc);
    EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[e], v(92 + e));
  }
  // The local time is the file's start time plus the time in the record: 3600 + 1.75 seconds.
  EXPECT_FLOAT_EQ(mnw.locl_time, 3600.0f + v(1));
  EXPECT_EQ(nav.has_dme[0], 1);
  EXPECT_EQ(nav.has_dme[1], 0);
  EXPECT_EQ(nav.nav_type[0], 4);
  EXPECT_EQ(nav.nav_type[1], 4);
  // The grid reads the same numbers back in the file's units.
  for (int c = 0; c < FDR_COLUMNS; ++c) {
    // A column whose table entry has an integer field comes back without its fraction, as that was
    // lost when the record was read.
    const float want = fdr_columns()[c].i ? static_cast<float>(static_cast<int>(column_value(c))) : column_value(c);
    // Converted columns go through a float factor both ways, so the tolerance grows with the value
    // and keeps a small fixed part for values near zero.
    EXPECT_NEAR(fdr_get_column(c), want, std::fabs(want) * 1e-5f + 1e-4f) << "column " << c + 1;
  }
}

TEST_F(FdrFile, DataIsAStreamOfWords)
{
  auto seq = [](int c) { return static_cast<float>(c + 1); };
  std::string line = data_line(seq);
  // Break the line after its 90th number: the rest comes from the next line.
  size_t cut = 0;
  // The first comma stands before number 1, so the 91st stands between numbers 90 and 91. The line
  // break then takes the place of that comma.
  for (int k = 0; k < 91; ++k) cut = line.find(',', cut + 1);
  const std::string broken = line.substr(0, cut) + "\n" + line.substr(cut + 1);

  struct stream_case {
    const char* what;
    std::string body;
    std::function<void()> check;
  };
  const stream_case cases[] = {
      {"a short line continues on the next", broken + "\nTEMP,65\n", [] {
         // One record, not two: the five numbers on the second line complete the first record.
         // TEMP being read shows that the reader is back in step at the next keyword.
         EXPECT_EQ(fdr.f_max, 0);
         EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[3], 95.0f);
         EXPECT_EQ(fdr.temp_str, "65");
       }},
      {"a 96th number's first four characters are the next keyword", line + ",TIME,07:05:00\n",
       [] { EXPECT_FLOAT_EQ(pat.start_time_of_day, 25500.0f); }},
      {"two commas in a row skip no value", "DATA,1,,2" + line.substr(line.find(",3,")) + "\n", [] {
         // An empty place is no value, so 1, 2 and 3 land in columns 1 to 3 as if there were a
         // single comma.
         EXPECT_FLOAT_EQ(mnw.totl_time, 1.0f);
         EXPECT_FLOAT_EQ(con.lcl_T_cel, 2.0f);
         EXPECT_FLOAT_EQ(flt[0].dob_lon, 3.0f);
       }},
      {"text that is no number reads 0", "DATA,abc,nan,inf,1e999" + line.substr(line.find(",5,")) + "\n", [] {
         // Each of the four words still takes up its column. The rest of the line starts at ",5,",
         // which keeps the record at 95 numbers.
         EXPECT_EQ(mnw.totl_time, 0.0f);
         EXPECT_EQ(con.lcl_T_cel, 0.0f);
         EXPECT_EQ(flt[0].dob_lon, 0.0);
         EXPECT_EQ(flt[0].dob_lat, 0.0);
       }},
      {"without DATA no record", "TEMP,65\n", [] { EXPECT_EQ(fdr.f_max, -1); }},
  };
  for (const stream_case& k : cases) {
    SCOPED_TRACE(k.what);
    TearDown();
    SetUp();
    ASSERT_EQ(read(k.body), 1);
    k.check();
  }
}

TEST_F(FdrFile, SixThousandRecordsStoredAndTheLastLineStillSetsTheState)
{
  std::string body;
  std::string zeros;
  // The loop below writes the first four numbers itself, so the zeros begin at index 4 and fill
  // the other 91.
  for (int c = 4; c < FDR_COLUMNS; ++c) zeros += ",0";
  // One line more than there is room for. Each line's time is its own index, so the line that is
  // not stored carries the time SNAP_MAX.
  for (int k = 0; k < SNAP_MAX + 1; ++k) body += "DATA," + std::to_string(k) + ",0,-117,34" + zeros + "\n";
  ASSERT_EQ(read(body), 1);
  EXPECT_EQ(fdr.f_max, SNAP_MAX - 1);
  // The current state comes from the last line read, even though the last stored record is the one
  // before it.
  EXPECT_FLOAT_EQ(mnw.totl_time, static_cast<float>(SNAP_MAX));
  EXPECT_NE(pat.snap[SNAP_MAX - 1].chr_dat[0], 0);
}

TEST_F(FdrFile, TailNumberCutToTheRecord)
{
  // A marker in another field of the same record: a copy of the 60 characters that ran on into
  // author would overwrite it.
  veh[0].author[0] = 'Q';
  const std::string tail(60, 'T');
  ASSERT_EQ(read("TAIL," + tail + "\n"), 1);
  EXPECT_EQ(fdr.tail_num, tail);  // the window shows it whole
  // Building the string stops at the terminator, so equality also shows that the shortened number
  // was ended properly.
  EXPECT_EQ(std::string(veh[0].tailnum), tail.substr(0, FDR_TAIL_MAX));
  EXPECT_EQ(veh[0].author[0], 'Q');
}

TEST_F(FdrFile, WarningsPastTheHundredthAreListedButLoadNoSound)
{
  std::string body;
  for (int k = 0; k < 102; ++k) body += "WARN," + std::to_string(k) + ",w" + std::to_string(k) + ".wav\n";
  ASSERT_EQ(read(body), 1);
  ASSERT_EQ(pat.warn.size(), 102u);
  // The index is 121 plus the position in the list, here 121 + 101 = 222. It goes on counting past
  // 220, the last slot that gets a sound.
  EXPECT_EQ(pat.warn[101].warn_index, 222);
  EXPECT_FLOAT_EQ(pat.warn[101].time, 101.0f);
  ASSERT_EQ(g_sounds.size(), 100u);
  EXPECT_EQ(g_sounds.begin()->first, 121);
  EXPECT_EQ(g_sounds.rbegin()->first, 220);
  EXPECT_EQ(g_sounds[220], "w99.wav");  // the hundredth keeps its own sound
}

TEST_F(FdrFile, FilesThatMustNotEndTheProgram)
{
  // Another version: refused with a message naming it, nothing changed.
  pat.start_time_of_day = 5.0f;
  // Values no reading of this body would produce, so the checks after the refusal can tell
  // untouched state from state that was reset or set again.
  fdr.temp_str = "earlier";
  EXPECT_EQ(read("TEMP,65\n", "A\n2 Version\n"), 0);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].type, ALERT_MESSAGE);
  EXPECT_EQ(alerts.alerts()[0].lines[1], path);
  EXPECT_EQ(pat.got_file, 0);
  EXPECT_FLOAT_EQ(pat.start_time_of_day, 5.0f);
  EXPECT_EQ(fdr.temp_str, "earlier");
  EXPECT_EQ(g_loads, 0);
  alerts.clear();

  // A version line that is no number at all, and a file of another kind: refused likewise.
  EXPECT_EQ(read("TEMP,65\n", "A\nversion\n"), 0);
  EXPECT_EQ(alerts.alerts().size(), 1u);
  alerts.clear();
  // The second line would pass as version 1, so only the first letter can cause the refusal.
  // Unlike a wrong version, this one returns 0 without a message.
  EXPECT_EQ(read("TEMP,65\n", "X\n1\n"), 0);
  EXPECT_TRUE(alerts.alerts().empty());

  // A last COMM or unknown line without a line break: the reading ends there.
  for (const char* last : {"COMM,the end", "XXXX,the end", "COMM", "TEMP,65,9"}) {
    SCOPED_TRACE(last);
    EXPECT_EQ(read(std::string("MARK,1,a\n") + last), 1);
    EXPECT_EQ(pat.mark.size(), 1u);
  }
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();

  // An aircraft path that does not fit beside the program folder: one line
  // in the log, the aircraft stays.
  std::strcpy(veh[0].path, "before.acf");
  // The length is worked out from the program folder, so the joined path has 600 characters
  // wherever the test runs.
  const std::string acft(600 - app_path.size(), 'a');
  EXPECT_EQ(read("ACFT," + acft + "\nTEMP,65\n"), 1);
  EXPECT_STREQ(veh[0].path, "before.acf");
  EXPECT_EQ(fdr.temp_str, "65");
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
  const std::string log = error_out();
  EXPECT_NE(log.find("aircraft path"), std::string::npos) << log;
  // The earlier files of this test wrote to the same log, so a single line break also means that
  // none of them logged anything.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

// The flight read, then the window left: the replay starts at the file's
// start time and, played forward, sounds the warning from slot 121 and
// speaks the text as their times pass.
std::vector<int> g_played;
std::vector<std::string> g_spoken;

TEST_F(FdrFile, LeavingTheWindowReplaysTheFlight)
{
  // The window has to be open before the file is read, because it is the later change to window 0
  // that starts the replay.
  MACIBM_startwind(WIN_RECORDER, "test");
  std::string body = "TIME,10:00:00\nWARN,1.6,w.wav\nTEXT,2.6,gear down\n";
  // Six records, one a second from 0 to 5, at a fixed position and climbing from 1500 to 2000 ft.
  // The callback's index counts from 0, so index 4 is column 5, the elevation.
  for (int k = 0; k <= 5; ++k) {
    body += data_line([k](int c) {
              if (c == 0) return static_cast<float>(k);
              if (c == 2) return -117.2f;
              if (c == 3) return 34.1f;
              if (c == 4) return 1500.0f + 100.0f * k;
              if (c == 12) return 90.0f;
              return 0.0f;
            }) +
            "\n";
  }
  ASSERT_EQ(read(body), 1);

  auto saved_menu = app_hooks.handlemenu;
  auto saved_play = REPLAY_play_sound;
  auto saved_speak = REPLAY_speak;
  g_menus.clear();
  g_played.clear();
  g_spoken.clear();
  app_hooks.handlemenu = [](int code) { g_menus.push_back(code); };
  REPLAY_play_sound = [](int slot, float, float) { g_played.push_back(slot); };
  REPLAY_speak = [](std::string text, int) { g_spoken.push_back(text); };

  mnw.replay_mode = 0;
  mnw.sys_offset_hours = 0.0f;
  MACIBM_startwind(0, "test");
  EXPECT_EQ(g_menus, std::vector<int>{1534});
  // After the reading the clock stood at the last record, 5 seconds; leaving the window has to
  // take it back to the first.
  EXPECT_FLOAT_EQ(mnw.totl_time, 0.0f);
  EXPECT_FLOAT_EQ(mnw.locl_time, 36000.0f);
  EXPECT_FLOAT_EQ(mnw.zulu_time, 36000.0f + 8 * 3600.0f);  // -117.2 / 15 rounds to -8

  replay_restart();
  mnw.replay_mode = 7;
  // A quarter of a second is exact in binary, so the clock reaches 2.0 exactly and the comparison
  // inside the loop can use ==. Sixteen steps make 4 seconds, which stays inside the 5 recorded.
  mnw.prd_FM = 0.25f;
  std::vector<float> played_at, spoken_at;
  for (int step = 0; step < 16 && mnw.replay_mode == 7; ++step) {
    // The sizes before the step show whether a sound or a text came in this very frame, and so at
    // what time.
    const size_t p = g_played.size(), s = g_spoken.size();
    update_with_replay();
    if (g_played.size() > p) played_at.push_back(mnw.totl_time);
    if (g_spoken.size() > s) spoken_at.push_back(mnw.totl_time);
    // The aircraft follows the recorded climb of 100 ft a second.
    if (mnw.totl_time == 2.0f) {
      EXPECT_NEAR(flt[0].dob_ele, 1700.0 * con.fttomtrs, 1.0);
    }
  }
  // Comparing with a list of one also fails if the warning sounds again in a later frame.
  EXPECT_EQ(g_played, std::vector<int>{121});
  EXPECT_EQ(g_spoken, std::vector<std::string>{"gear down"});
  ASSERT_EQ(played_at.size(), 1u);
  // The warning is due at 1.6, between the frames at 1.5 and 1.75; the text, due at 2.6, likewise
  // falls to the frame at 2.75.
  EXPECT_FLOAT_EQ(played_at[0], 1.75f);  // the first frame past its time
  ASSERT_EQ(spoken_at.size(), 1u);
  EXPECT_FLOAT_EQ(spoken_at[0], 2.75f);
  app_hooks.handlemenu = saved_menu;
  REPLAY_play_sound = saved_play;
  REPLAY_speak = saved_speak;
}

}  // namespace

// The sample file our generator puts in the install's "Instructions" folder,
// read with the real aircraft load: every entry kind is there, the aircraft
// it names loads, its warning sound exists, and the circuit starts and ends
// on the runway.
TEST(FdrSample, ReadsWithTheAircraftAndSoundItNames)
{
  const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
  const std::string sample = install + "Instructions/Sample Circuit.FDR";
  // The skip comes before any global is changed, so nothing has to be put back on this way out.
  if (!std::ifstream(sample)) GTEST_SKIP() << "no generated install folder";
  TempDir log;
  AlertCapture alerts;
  start_records_in(install);
  set_planet_specs(0);
  // The records start in the install folder, but both logs go to a temporary one, so the test does
  // not write its logs into the install.
  xer.open(log.folder() + "Error.out", false);
  cyc.open(log.folder() + "Zephon.out", false);
  // This test has no fixture, so it saves and restores the sound hook itself. The load hook is
  // left alone, as the real load is wanted here.
  auto saved_sound = FDR_fill_sound;
  // The file is kept under key 0 whatever slot was asked for, since the checks need only its name.
  FDR_fill_sound = [](int, std::string, std::string file) { g_sounds[0] = file; };
  g_sounds.clear();
  fdr = fdr_struct{};

  ASSERT_EQ(fdr_read_file(sample), 1);
  EXPECT_EQ(plane_is_loaded(0), 1);
  EXPECT_EQ(std::string(veh[0].path), install + fdr.acf_name);
  EXPECT_TRUE(std::ifstream(install + fdr.acf_name)) << fdr.acf_name;
  EXPECT_STREQ(veh[0].tailnum, "N172ZN");
  ASSERT_EQ(pat.warn.size(), 1u);
  EXPECT_TRUE(std::ifstream(install + g_sounds[0])) << g_sounds[0];
  EXPECT_EQ(pat.text.size(), 1u);
  EXPECT_EQ(pat.mark.size(), 1u);
  EXPECT_EQ(pat.evnt.size(), 1u);
  EXPECT_FLOAT_EQ(pat.start_time_of_day, 37800.0f);
  EXPECT_EQ(fdr.wind_str, "70 deg @ 5 kt");
  // Every DATA line is one whole record: minutes of flight, one a second.
  std::ifstream in(sample);
  int data_lines = 0;
  // rfind with position 0 can match only at the start of the line, so this counts lines beginning
  // with "DATA,".
  for (std::string line; std::getline(in, line);) data_lines += line.rfind("DATA,", 0) == 0;
  EXPECT_GT(data_lines, 300);
  // f_max is the index of the last record, hence one less than the count. A line short of numbers
  // would take words from the next one and break this equality.
  EXPECT_EQ(fdr.f_max, data_lines - 1);
  // The last record stands on the runway, a few hundred metres from where
  // the first began, heading down it.
  EXPECT_NEAR(flt[0].dob_lat, 34.0925, 0.002);
  // Near latitude 34 these tolerances are about 220 m north to south and 370 m east to west.
  EXPECT_NEAR(flt[0].dob_lon, -117.245, 0.004);
  EXPECT_NEAR(flt[0].y_agl_mtr, 0.0f, 0.01f);
  EXPECT_NEAR(flt[0].psi, 70.4f, 0.1f);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();

  FDR_fill_sound = saved_sound;
  fdr = fdr_struct{};
  zero_path();
  pat.got_file = 0;
  cyc.close();
  xer.close();
  // The real load filled aircraft records, so every slot is zeroed to keep that aircraft out of
  // later tests in the same program.
  for (int p = 0; p < ACF_SLOTS; p++) {
    zero_record(veh[p]);
    zero_record(flt[p]);
  }
}
