// The instrument spec files read at an aircraft load, on real files in a
// temporary install: each kind of file into its table fields, the aircraft's
// own files over the install's, the header and line rules, the custom numbers
// cleared at each load, the aircraft's damaged files set aside with one line
// in "Error.out", a tick spacing that would never end a tape refused (and the
// tape then drawn without ticks), and the install's own damaged or missing
// file the fatal scanning alert.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_tapes.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const char* const kTurn = "cockpit:standard six:turn slip:turn.txt";             // type 101, one line
const char* const kVviVert = "cockpit:EFIS:EFIS elements primary:el_vvi_vert.txt";  // type 172, two lines
const char* const kHsi = "cockpit:standard six:HSIs:HSI_1_GA.txt";                 // type 110, four lines
const char* const kAltGA = "cockpit:standard six:altimeters:alt_GA.txt";           // tape 6
const char* const kElAlt = "cockpit:EFIS:EFIS elements primary:el_altitude.txt";   // scroll 10
const char* const kCombo = "cockpit:standard six:altimeters:alt_ias_combo.txt";    // scroll 5

std::string spec_text(const std::string& body, int version = 750)
{
  return "I\n" + std::to_string(version) + " version\ntitle\n" + body;
}

// An install whose every tape and scroll file holds figures of its own (tape
// t: rows t and 100 + t for values 10 t and 10 t + 50; scroll s row r: columns
// s and s + r + 1, rows 0 and 140) and no custom file, an aircraft in
// Aircraft:Test:, "Error.out" in the install folder.
class SpecFiles : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
    for (const spec_file_struct& f : spec_files) {
      if (f.kind == SPEC_CUSTOM) continue;
      std::string body;
      for (int i = 0; i < f.lines; i++) {
        char line[160];
        if (f.kind == SPEC_TAPE)
          std::snprintf(line, sizeof line, "%d %d %d %d%s\n", f.index, 100 + f.index, 10 * f.index, 10 * f.index + 50,
                        f.index == 6 ? (i == 0 ? " -30" : " 30") : "");
        else
          std::snprintf(line, sizeof line, "%d %d 0 140\n", f.index, f.index + i + 1);
        body += line;
      }
      if (f.kind == SPEC_SCROLL && f.index >= 10 && f.index <= 13)
        body += "2.5\n5\n10\n" + std::to_string(f.index) + "\n";
      put(bmp_path + f.path, spec_text(body));
    }
    aircraft("Aircraft:Test:Test.acf");
  }
  void TearDown() override
  {
    xer.close();
    inf[inf_use].close();
    inf[inf_use].clear();
  }

  // Writes text at a program path (':' between folders), folders made.
  static void put(const std::string& path, const std::string& text)
  {
    const std::string native = native_path(path);
    fs::create_directories(fs::path(native).parent_path());
    std::ofstream(native, std::ios::binary) << text;
  }
  static void aircraft(const std::string& rel)
  {
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + rel).c_str());
  }
  std::vector<std::string> error_lines()
  {
    xer.flush();
    std::vector<std::string> lines;
    std::istringstream in(dir_.read("Error.out"));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  static std::vector<float> custom(int code)
  {
    return {cus_dat_1[code], cus_dat_2[code], cus_dat_3[code], cus_dat_4[code],
            cus_dat_5[code], cus_dat_6[code], cus_dat_7[code], cus_dat_8[code]};
  }

  TempDir dir_;
  AlertCapture alerts_;
};

TEST_F(SpecFiles, EveryKindFillsItsOwnFields)
{
  put(bmp_path + kHsi, spec_text("1 2\n3 4\n5 6\n7 8\n"));
  init_tapes_specs();
  EXPECT_TRUE(alerts_.alerts().empty()) << alerts_.last_first_line();
  EXPECT_TRUE(error_lines().empty());
  for (int t = 0; t < SPEC_TAPES; t++) {
    SCOPED_TRACE(t);
    EXPECT_EQ(t_bot_tape[t][0], t);
    EXPECT_EQ(t_top_tape[t][0], 100 + t);
    EXPECT_EQ(v_bot_tape[t][0], 10 * t);
    EXPECT_EQ(v_top_tape[t][0], 10 * t + 50);
  }
  // Only the altimeter's tape has a second line, with its window's x.
  EXPECT_EQ(misc1_tape[6][0], -30.0f);
  EXPECT_EQ(misc1_tape[6][1], 30.0f);
  EXPECT_EQ(v_top_tape[6][1], 110.0f);
  for (int s = 0; s < SPEC_SCROLLS; s++) {
    SCOPED_TRACE(s);
    const int rows = s <= 5 ? 13 : (s == 7 || s == 9 || s == 11 || s == 13 || s == 14) ? 3 : 4;
    for (int r = 0; r < rows; r++) {
      EXPECT_EQ(s_lft_scroll[s][r], s);
      EXPECT_EQ(s_rgt_scroll[s][r], s + r + 1);
      EXPECT_EQ(t_top_scroll[s][r], 140.0f);
    }
    // A row the file does not hold.
    if (rows < SPEC_SCROLL_ROWS) { EXPECT_EQ(s_rgt_scroll[s][rows], 0.0f); }
    const bool ticks = s >= 10 && s <= 13;
    EXPECT_EQ(sma_tic_scroll[s], ticks ? 2.5f : 0.0f);
    EXPECT_EQ(big_tic_scroll[s], ticks ? 5 : 0);
    EXPECT_EQ(num_mod_scroll[s], ticks ? 10 : 0);
    EXPECT_EQ(scale_scroll[s], ticks ? s : 0);
  }
  EXPECT_EQ(s_rgt_scroll[5][12], 18.0f);  // the combined altimeter's extra rectangle
  EXPECT_EQ(custom(110), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The stream is left closed.
  EXPECT_FALSE(inf[inf_use].is_open());
}

// The reading rules, each on a small fixture: files at sub paths under the
// aircraft's folder and the install's, then one load.
TEST_F(SpecFiles, TheAircraftsFilesTheHeaderAndTheLineRules)
{
  struct spec_case {
    const char* name;
    const char* acf;  // the aircraft's file under the install folder
    std::vector<std::pair<std::string, std::string>> own, install;  // sub path, text ("" deletes the file)
    int code;
    std::vector<float> want;  // the type's eight numbers after the load
    int error_lines;
    const char* error_names;  // what the line names
  };
  const std::string t12 = spec_text("1 2\n");
  const spec_case cases[] = {
      {"the aircraft's file overrides the install's", "Aircraft:Test:Test.acf", {{kTurn, spec_text("7 8\n")}},
       {{kTurn, t12}}, 101, {7, 8, 0, 0, 0, 0, 0, 0}, 0, ""},
      {"version 749 falls back silently", "Aircraft:Test:Test.acf", {{kTurn, spec_text("7 8\n", 749)}}, {{kTurn, t12}},
       101, {1, 2, 0, 0, 0, 0, 0, 0}, 0, ""},
      {"no byte-order letter falls back silently", "Aircraft:Test:Test.acf", {{kTurn, "X\n750\ntitle\n7 8\n"}},
       {{kTurn, t12}}, 101, {1, 2, 0, 0, 0, 0, 0, 0}, 0, ""},
      {"text after the numbers and the title line are ignored", "Aircraft:Test:Test.acf",
       {{kVviVert, "I\r\n750 version\r\n99 98 title with numbers\r\n1.5 -2e1 knots, then text\r\n3 4 feet 5 6\r\n"}},
       {}, 172, {1.5f, -20, 3, 4, 0, 0, 0, 0}, 0, ""},
      {"lines beyond the type's count are accepted", "Aircraft:Test:Test.acf",
       {{kTurn, spec_text("7 8\n9 10\n11 12\n")}}, {}, 101, {7, 8, 0, 0, 0, 0, 0, 0}, 0, ""},
      {"numbers may run onto the next line", "Aircraft:Test:Test.acf", {{kVviVert, spec_text("1\n2\n3 4\n")}}, {}, 172,
       {1, 2, 3, 4, 0, 0, 0, 0}, 0, ""},
      {"a last line without its line end", "Aircraft:Test:Test.acf", {{kTurn, spec_text("7 8")}}, {}, 101,
       {7, 8, 0, 0, 0, 0, 0, 0}, 0, ""},
      {"a path mixing separators is cut at the last, a backslash", "Aircraft:Mixed\\Test.acf",
       {{kTurn, spec_text("7 8\n")}}, {{kTurn, t12}}, 101, {7, 8, 0, 0, 0, 0, 0, 0}, 0, ""},
      {"a path mixing separators is cut at the last, a colon", "Aircraft\\Mixed:Test.acf",
       {{kTurn, spec_text("7 8\n")}}, {{kTurn, t12}}, 101, {7, 8, 0, 0, 0, 0, 0, 0}, 0, ""},
      {"a short custom file of the aircraft's gives the install's", "Aircraft:Test:Test.acf",
       {{kVviVert, spec_text("7 8\n9\n")}}, {{kVviVert, spec_text("1 2\n3 4\n")}}, 172, {1, 2, 3, 4, 0, 0, 0, 0}, 1,
       "el_vvi_vert.txt"},
      {"an unreadable number of the aircraft's with no install file keeps zeros", "Aircraft:Test:Test.acf",
       {{kTurn, spec_text("7 eight\n")}}, {}, 101, {0, 0, 0, 0, 0, 0, 0, 0}, 1, "turn.txt"},
      {"a version of the aircraft's that is no number", "Aircraft:Test:Test.acf", {{kTurn, "I\nseven\ntitle\n7 8\n"}},
       {{kTurn, t12}}, 101, {1, 2, 0, 0, 0, 0, 0, 0}, 1, "turn.txt"},
      {"a number too large for its field is unreadable", "Aircraft:Test:Test.acf", {{kTurn, spec_text("7 1e99\n")}},
       {{kTurn, t12}}, 101, {1, 2, 0, 0, 0, 0, 0, 0}, 1, "turn.txt"},
  };
  for (const spec_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case on the install of the fixture, with no aircraft folder yet.
    fs::remove_all(native_path(app_path + "Aircraft"));
    for (const char* sub : {kTurn, kVviVert}) fs::remove(native_path(bmp_path + sub));
    aircraft(c.acf);
    std::string folder = app_path + c.acf;
    folder = folder.substr(0, folder.find_last_of(":\\") + 1);
    for (const auto& [sub, text] : c.own) put(folder + sub, text);
    for (const auto& [sub, text] : c.install) put(bmp_path + sub, text);
    const size_t before = error_lines().size();
    init_tapes_specs();
    EXPECT_TRUE(alerts_.alerts().empty()) << alerts_.last_first_line();
    EXPECT_EQ(custom(c.code), c.want);
    const std::vector<std::string> log = error_lines();
    ASSERT_EQ(log.size() - before, static_cast<size_t>(c.error_lines));
    if (c.error_lines) {
      EXPECT_NE(log.back().find(c.error_names), std::string::npos) << log.back();
      EXPECT_NE(log.back().find("Aircraft"), std::string::npos) << log.back();
    }
    // The tapes stay the install's whatever the custom files do.
    EXPECT_EQ(v_top_tape[6][1], 110.0f);
  }
}

TEST_F(SpecFiles, ATypeWithNoFileReadsZerosAfterAnAircraftThatSetThem)
{
  aircraft("Aircraft:First:First.acf");
  put(app_path + "Aircraft:First:" + kHsi, spec_text("1 2\n3 4\n5 6\n7 8\n"));
  init_tapes_specs();
  ASSERT_EQ(custom(110), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
  aircraft("Aircraft:Test:Test.acf");
  init_tapes_specs();
  EXPECT_EQ(custom(110), std::vector<float>(8, 0.0f));
  EXPECT_TRUE(error_lines().empty());
}

// The aircraft's tape or scroll file with a number missing gives way to the
// install's, named in one line; the tables never hold half of the refused
// file.
TEST_F(SpecFiles, TheAircraftsDamagedTapeOrScrollFileGivesWayToTheInstalls)
{
  const std::string own = app_path + "Aircraft:Test:";
  put(own + kAltGA, spec_text("1 2 3 4 5\n6 7 8 9\n"));
  put(own + kCombo, spec_text("1 2 3 4\n"));
  init_tapes_specs();
  EXPECT_TRUE(alerts_.alerts().empty()) << alerts_.last_first_line();
  EXPECT_EQ(t_bot_tape[6][0], 6.0f);
  EXPECT_EQ(misc1_tape[6][0], -30.0f);
  EXPECT_EQ(v_top_tape[6][1], 110.0f);
  EXPECT_EQ(s_lft_scroll[5][0], 5.0f);
  EXPECT_EQ(s_rgt_scroll[5][12], 18.0f);
  const std::vector<std::string> log = error_lines();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("alt_GA.txt"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("number 5 of data line 2"), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("alt_ias_combo.txt"), std::string::npos) << log[1];
}

// A tape steps its ticks by the small tick spacing: one that is not above 0
// is refused where it is read, in the install's file or the aircraft's, and
// left at 0 for the tape to draw no ticks; the file's other settings stand.
TEST_F(SpecFiles, ATickSpacingNotAbove0IsRefusedWithItsLine)
{
  struct tick_case {
    const char* spacing;
    bool own;  // in the aircraft's file, else the install's
  };
  const tick_case cases[] = {{"0", false}, {"-2.5", false}, {"0", true}, {"-1e-3", true}};
  for (const tick_case& c : cases) {
    SCOPED_TRACE(std::string(c.spacing) + (c.own ? " own" : " install"));
    fs::remove_all(native_path(app_path + "Aircraft"));
    const std::string body = "1 2 0 140\n1 3 0 140\n1 4 0 140\n1 5 0 140\n" + std::string(c.spacing) + "\n5\n10\n4\n";
    put((c.own ? app_path + "Aircraft:Test:" : bmp_path) + kElAlt, spec_text(body));
    const size_t before = error_lines().size();
    init_tapes_specs();
    EXPECT_TRUE(alerts_.alerts().empty()) << alerts_.last_first_line();
    EXPECT_EQ(sma_tic_scroll[10], 0.0f);
    EXPECT_EQ(big_tic_scroll[10], 5);
    EXPECT_EQ(num_mod_scroll[10], 10);
    EXPECT_EQ(scale_scroll[10], 4.0f);
    EXPECT_EQ(s_rgt_scroll[10][3], 5.0f);
    EXPECT_EQ(sma_tic_scroll[11], 2.5f);  // the other tapes keep theirs
    const std::vector<std::string> log = error_lines();
    ASSERT_EQ(log.size() - before, 1u);
    EXPECT_NE(log.back().find("el_altitude.txt"), std::string::npos) << log.back();
    EXPECT_NE(log.back().find("tick spacing"), std::string::npos) << log.back();

    // The glass altitude tape drawn with the refused spacing: no ticks or
    // numbers, its markers, and the drawing returns.
    ins_type = 171, ins_index = 0, ins_size = 1.0f;
    PANEL_rec_start(0);
    plot_clear_tape(-30.0f, 20.0f, 0.0f, 100.0f, 1500.0f, 5, sma_tic_scroll[10], big_tic_scroll[10], num_mod_scroll[10],
                    scale_scroll[10], 2, 6);
    size_t cells = 0, overlays = 0;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      cells += d.kind == PANEL_draw_kind::number_cell;
      overlays += d.kind == PANEL_draw_kind::overlay;
    }
    PANEL_rec_stop();
    EXPECT_EQ(cells, 0u);
    EXPECT_EQ(overlays, 2u);
  }
}

// The install's own files come with the program: a tape or scroll file it
// lacks, or one of its files with a number missing, is the fatal scanning
// alert naming the sub path.
TEST_F(SpecFiles, TheInstallsMissingOrDamagedFileIsTheFatalAlert)
{
  struct fatal_case {
    const char* name;
    const char* sub;
    const char* text;  // "" deletes the install's file
    const char* shown;
  };
  const fatal_case cases[] = {
      {"scroll file deleted", kElAlt, "", "cockpit/EFIS/EFIS elements primary/el_altitude.txt"},
      {"tape file deleted", kAltGA, "", "cockpit/standard six/altimeters/alt_GA.txt"},
      {"tape file with a number missing", kAltGA, "I\n750\ntitle\n1 2 3 4 5\n6 7 8\n",
       "cockpit/standard six/altimeters/alt_GA.txt"},
      {"custom file with a number missing", kTurn, "I\n750\ntitle\n1\n", "cockpit/standard six/turn slip/turn.txt"},
  };
  for (const fatal_case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (*c.text) put(bmp_path + c.sub, c.text);
    else fs::remove(native_path(bmp_path + c.sub));
    alerts_.clear();
    EXPECT_THROW(init_tapes_specs(), XException);
    ASSERT_EQ(alerts_.alerts().size(), 1u);
    const ALERT_record& a = alerts_.alerts()[0];
    EXPECT_EQ(a.type, ALERT_FATAL);
    EXPECT_EQ(a.lines[0], "File-scanning error!");
    EXPECT_EQ(a.lines[1], "");
    EXPECT_EQ(a.lines[2], "file:");
    EXPECT_EQ(a.lines[3], c.shown);
    EXPECT_FALSE(inf[inf_use].is_open());
    TearDown();
  }
}

}  // namespace
