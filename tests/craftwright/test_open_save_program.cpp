// Opening, turning and saving an aircraft in the running editor, as a new
// user would: File Open through the open dialog onto the light single, the
// view turned with "a" and "w", Save As a new name, which the dialog offers
// beside the opened aircraft in its own folder, Quit; the
// next start opens the saved aircraft from the preference file's path and
// shows it as it was left.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "HL_TYPES.h"
#include "editor_fixture.h"
#include "editor_script.h"
#include "program_install.h"
#include "screen_shots.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kPrefNameAt = 16905, kPrefPathAt = 17405, kPrefPsiAt = 17933, kPrefPhiAt = 17937;
const char* const kPrefs = "Resources/Preferences/Orvane 7 Craftwright.prf";
constexpr int kEnginePistonCarb = 0, kEnginePistonInjected = 1;

// The generated light single: the one general-aviation aircraft with a
// single piston engine. Its folder, relative to the install; empty if none.
std::string light_single_folder(const Install& in)
{
  const fs::path ga = fs::path(in.folder()) / "Aircraft/General Aviation";
  std::error_code ec;
  for (const fs::directory_entry& d : fs::directory_iterator(ga, ec)) {
    if (!d.is_directory()) continue;
    for (const fs::directory_entry& f : fs::directory_iterator(d.path())) {
      if (f.path().extension() != ".acf") continue;
      const std::string acf = in.read(fs::relative(f.path(), in.folder()).string());
      if (acf.size() < ACF_FILE_HEAD + offsetof(veh_struct, num_engines) + 4) continue;
      const int type = acf_get<int>(acf, AT(engn_type, 0));
      if (acf_get<int>(acf, offsetof(veh_struct, num_engines)) == 1 &&
          (type == kEnginePistonCarb || type == kEnginePistonInjected))
        return fs::relative(d.path(), in.folder()).string();
    }
  }
  return "";
}

std::string field_at(const std::string& bytes, size_t at) { return std::string(bytes.c_str() + at); }

using EditorOpenSaveProgram = EditorTest;

TEST_F(EditorOpenSaveProgram, OpenedTurnedSavedAsAndReopenedAtTheNextStart)
{
  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  const std::string single = light_single_folder(in);
  ASSERT_FALSE(single.empty()) << "no light single in the install";
  // "Aircraft:" holds the light single's folder alone, so the dialog's
  // Return (its middle entry) goes into that folder and then takes the file.
  const fs::path root = in.folder();
  fs::rename(root / single, root / "Single");
  fs::remove_all(root / "Aircraft");
  fs::create_directory(root / "Aircraft");
  fs::rename(root / "Single", root / "Aircraft/Single");
  // Its paint sheets stay: the copy saved under another name takes them
  // along, so the next start draws it painted as the light single was.
  std::string original, stem;
  for (const fs::directory_entry& f : fs::directory_iterator(root / "Aircraft/Single")) {
    if (f.path().extension() != ".acf") continue;
    original = in.read("Aircraft/Single/" + f.path().filename().string());
    stem = f.path().stem().string();
  }
  ASSERT_FALSE(original.empty());
  ASSERT_TRUE(in.has("Aircraft/Single/" + stem + "_paint.bmp"));
  // A sheet of an earlier "turned" aircraft that the light single lacks.
  ASSERT_FALSE(in.has("Aircraft/Single/" + stem + "_paint_LIT.bmp"));
  in.write("Aircraft/Single/turned_paint_LIT.bmp", in.read("Aircraft/Single/" + stem + "_paint.bmp"));

  const ProgramMenus menus("Craftwright");
  EditorScript s;
  s.wait(20);
  s.move(500, 5);
  s.wait(2);
  s.shot();  // 0: a first start shows a new aircraft
  s.menu(menus, "File", 301);
  s.wait(5);
  s.key(0x0D);  // into the light single's folder
  s.wait(5);
  s.key(0x0D);  // its file
  s.wait(10);
  for (int k = 0; k < 3; ++k) s.key('A');
  s.key('W');
  s.wait(3);
  s.save_as(menus, "TURNED");
  s.move(500, 5);
  s.wait(5);
  s.shot();  // 1: the saved aircraft, turned
  s.quit();
  RunResult r = in.run(s.text());
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_EQ(r.std_err.find("ERROR"), std::string::npos) << r.std_err;

  const std::string saved = in.read("Aircraft/Single/turned.acf");
  ASSERT_EQ(saved.size(), original.size()) << r.error_log;
  for (const char* sheet : {"_paint.bmp", "_paint2.bmp"})
    EXPECT_EQ(in.read(std::string("Aircraft/Single/turned") + sheet), in.read("Aircraft/Single/" + stem + sheet)) << sheet;
  EXPECT_FALSE(in.has("Aircraft/Single/turned_paint_LIT.bmp")) << "the replaced aircraft's lit sheet stayed";
  EXPECT_FALSE(in.has("Aircraft/turned.acf")) << "saved at the aircraft root";
  EXPECT_EQ(acf_get<float>(saved, offsetof(veh_struct, m_max)), acf_get<float>(original, offsetof(veh_struct, m_max)));
  EXPECT_EQ(acf_get<float>(saved, AT(Xarm, 0)), acf_get<float>(original, AT(Xarm, 0)));
  // The preference file names the saved aircraft and keeps the turned view:
  // the new aircraft's heading 250 and bank -30 (330), three "a" of +10 and
  // one "w" of +10.
  const std::string prefs = in.read(kPrefs);
  ASSERT_EQ(prefs.size(), 17941u);
  EXPECT_EQ(field_at(prefs, kPrefNameAt), "turned.acf");
  EXPECT_EQ(field_at(prefs, kPrefPathAt), in.folder() + "Aircraft/Single/turned.acf");
  EXPECT_FLOAT_EQ(prf_flt(prefs, kPrefPsiAt), 280.0f);
  EXPECT_FLOAT_EQ(prf_flt(prefs, kPrefPhiAt), 340.0f);

  shot_image fresh, turned;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &fresh));
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_1.bmp", &turned));
  SHOT_write_png("open_save_first_run.png", turned);

  // The next start: the saved aircraft as it was left.
  EditorScript again;
  again.wait(20);
  again.move(500, 5);
  again.wait(2);
  again.shot();
  again.quit();
  fs::remove(root / "screenshot_0.bmp");
  r = in.run(again.text());
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  shot_image reopened;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &reopened));
  SHOT_write_png("open_save_next_start.png", reopened);
  const double same = SHOT_mean_difference(reopened, turned), other = SHOT_mean_difference(reopened, fresh);
  std::printf("mean difference from the saved view %.3f, from the new aircraft %.3f\n", same, other);
  EXPECT_LT(same, 0.5);
  EXPECT_GT(other, 5 * same + 1.0);
}

}  // namespace

namespace {

// A new aircraft made from the File menu and saved, in two runs of the
// editor on the same files: the tail number its start-up draws is the same.
using EditorNewAircraftRuns = EditorTest;

TEST_F(EditorNewAircraftRuns, TwoRunsGiveANewAircraftOneTailNumber)
{
  Install in;
  ASSERT_TRUE(in.make("Craftwright", true));
  const ProgramMenus menus("Craftwright");
  std::string tails[2];
  for (std::string& tail : tails) {
    EditorScript s;
    s.wait(20);
    s.menu(menus, "File", 300);
    s.wait(5);
    s.save_as(menus, "TAIL");
    s.quit();
    const RunResult r = in.run(s.text());
    ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
    const std::string saved = in.read("Aircraft/tail.acf");
    ASSERT_GT(saved.size(), ACF_FILE_HEAD + offsetof(veh_struct, tailnum) + ACF_TAILNUM_DIM) << r.error_log;
    tail = field_at(saved, ACF_FILE_HEAD + offsetof(veh_struct, tailnum));
    // The next run starts as this one did: no aircraft left open, no file
    // in the way of the save.
    fs::remove(fs::path(in.folder()) / "Aircraft/tail.acf");
    fs::remove(fs::path(in.folder()) / kPrefs);
  }
  EXPECT_EQ(tails[0].size(), 6u) << tails[0];
  EXPECT_EQ(tails[1], tails[0]);
}

}  // namespace
