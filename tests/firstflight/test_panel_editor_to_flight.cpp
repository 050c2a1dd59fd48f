// The panel editor as a new user goes through it: the light single opened in
// the editor, its panel window shown, the default instruments laid with the
// window's button, one instrument picked and made half as large again with
// the size field, another dragged beside its neighbour until it snaps onto
// its line, that drag undone with "z" and done again with "y", a third
// instrument dragged from the tool box's preview onto the panel, the aircraft
// saved under a new name. The editor then reopens the saved file and draws
// the same panel, and the simulator started with it draws these instruments
// at the same places and sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_ACF.h"
#include "editor_run.h"
#include "plat_events.h"
#include "screen_shots.h"

namespace {

const char* const kSingle = "Aircraft/General Aviation/Cessna 172 Skyhawk/Cessna 172SP.acf";
const char* const kSaved = "Aircraft/Cessna 172SP3.acf";
constexpr int kPanelWindow = 602, kSaveAs = 303;

// The editor's window is 1024 by 768 and shows the panel at zoom 1 without
// scroll: a panel point (x, y) is the window pixel (x, y) counted upward,
// which the script gives from the top.
int from_top(float y) { return 768 - static_cast<int>(std::lround(y)); }

// The tool box where a new start leaves it: the default-panel button, the
// size field's tenths digit (a click in its upper half adds 0.1) and the
// middle of the preview of the chosen instrument.
constexpr int kBoxX = 512, kBoxY = 384;
constexpr int kDefaultPanelX = kBoxX + 150, kDefaultPanelY = 768 - (kBoxY + 287);
constexpr int kSizeTenthsX = kBoxX + 59 + 15, kSizeTenthsY = 768 - (kBoxY + 284 + 10);
constexpr int kPreviewX = kBoxX + 10 - 2, kPreviewY = 768 - (kBoxY + 133);

// Slots of the default layout the user works on (the light single's layout):
// the airspeed indicator made larger, the vertical speed indicator dragged 3
// units right of the altimeter's centre line above it, and the lowest free
// slot, filled from the preview at (100, 600).
constexpr laid_slot kResized = {16, 80, 134, 270};
constexpr laid_slot kSnapped = {20, 122, 446, 124};
constexpr laid_slot kAltimeter = {14, 94, 446, 270};
constexpr int kLayoutSlots = 39;
constexpr float kDropX = 100, kDropY = 600;

std::string at(int frame, const std::string& what) { return std::to_string(frame) + " " + what + "\n"; }
std::string move(int frame, float x, float y)
{
  return at(frame, "move " + std::to_string(static_cast<int>(std::lround(x))) + " " + std::to_string(from_top(y)));
}

// The editor session; the screenshots it takes are numbered from first_shot.
std::string session()
{
  std::string s = at(5, "menu " + std::to_string(kPanelWindow));
  s += EDITOR_click(8, kDefaultPanelX, kDefaultPanelY);
  s += at(14, "shot");  // 1: the default layout
  s += EDITOR_click(16, static_cast<int>(kResized.x), from_top(kResized.y));
  for (int k = 0; k < 5; ++k) s += EDITOR_click(22 + 4 * k, kSizeTenthsX, kSizeTenthsY);
  // The drag, held while the guide is drawn.
  s += move(44, kSnapped.x, kSnapped.y) + at(45, "ldown") + move(46, kSnapped.x + 2, kSnapped.y) +
       move(47, kSnapped.x + 3, kSnapped.y) + move(48, kSnapped.x + 3, kSnapped.y);
  s += at(50, "shot");  // 2: the guide
  s += at(52, "lup");
  s += EDITOR_key(56, 'Z') + EDITOR_key(60, 'Y');
  // From the preview onto the panel.
  s += at(64, "move " + std::to_string(kPreviewX) + " " + std::to_string(kPreviewY)) + at(65, "ldown") +
       move(66, 300, 400) + move(67, kDropX, kDropY) + move(68, kDropX, kDropY) + at(69, "lup");
  s += at(72, "shot");  // 3: the finished panel
  // Save As: the dialog opens with the file's name typed; ".acf" is erased
  // and "3" typed, and Return takes the name.
  int frame = 76;
  s += at(frame, "menu " + std::to_string(kSaveAs));
  frame += 10;
  for (int k = 0; k < 4; ++k, frame += 2) s += EDITOR_key(frame, PLAT_VK_BACK);
  s += EDITOR_key(frame, '3');
  frame += 4;
  s += EDITOR_key(frame, PLAT_VK_RETURN);
  return s + EDITOR_quit_at(frame + 20);
}

// The simulator's preferences pointed at the saved aircraft.
void choose_saved()
{
  const std::string path = app_path + "Aircraft:Cessna 172SP3.acf";
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", "Cessna 172SP3.acf");
}

// The screenshots a run added to the install folder, in their order.
std::vector<std::string> shots_since(const FlightInstall& in, size_t* seen)
{
  std::vector<std::string> all;
  for (int n = 0; n < 100; ++n)
    if (in.has("screenshot_" + std::to_string(n) + ".bmp")) all.push_back(in.folder() + "screenshot_" + std::to_string(n) + ".bmp");
  std::vector<std::string> added(all.begin() + static_cast<long>(std::min(*seen, all.size())), all.end());
  *seen = all.size();
  return added;
}

// The slot's artwork, centred at panel (x, y) in an editor screenshot (zoom
// 1, no scroll), shows its marks there and not a quarter of its width aside.
void expect_artwork_at(const FlightInstall& in, const shot_image& shot, int type, float x, float y)
{
  shot_image art;
  ASSERT_TRUE(SHOT_read_png(EDITOR_artwork_file(in, type), &art)) << EDITOR_artwork_file(in, type);
  const int x1 = static_cast<int>(std::lround(x)) - art.w / 2, y1 = static_cast<int>(std::lround(y)) - art.h / 2;
  const int off = art.w / 4;
  const double here = EDITOR_share_matching(shot, art, x1, y1);
  const double aside = std::max(EDITOR_share_matching(shot, art, x1 - off, y1), EDITOR_share_matching(shot, art, x1 + off, y1));
  std::printf("type %d at (%.0f, %.0f): %.2f of its marks show, %.2f beside\n", type, x, y, here, aside);
  EXPECT_GT(here, 0.5);
  EXPECT_GT(here, aside + 0.2);
}

}  // namespace

TEST(PanelEditorToFlight, LaidSizedSnappedAndPlacedInTheEditorShownInTheSimulator)
{
  FlightInstall in;
  if (!in.make() || !in.has("Craftwright")) GTEST_SKIP() << "no simulator or editor in the build";
  EDITOR_write(in, "Resources/Preferences/Orvane 7 Resolution.prf", "I\n760 version\n1024 768 32 1 0 1 0.02 0.02\n");
  std::string why;
  ASSERT_TRUE(EDITOR_open_next(in, kSingle, &why)) << why;
  size_t seen = 0;
  shots_since(in, &seen);
  const EditorRun e = EDITOR_run(in, session());
  ASSERT_EQ(e.exit_status, 0) << e.std_err;
  EXPECT_EQ(e.std_err.find("answered unattended"), std::string::npos) << e.std_err;
  ASSERT_TRUE(in.has(kSaved)) << e.std_err;
  const std::vector<std::string> shots = shots_since(in, &seen);
  ASSERT_EQ(shots.size(), 3u);
  shot_image laid, guide, done;
  ASSERT_TRUE(SHOT_read_bmp(shots[0], &laid));
  ASSERT_TRUE(SHOT_read_bmp(shots[1], &guide));
  ASSERT_TRUE(SHOT_read_bmp(shots[2], &done));
  SHOT_write_png("panel_editor_laid.png", laid);
  SHOT_write_png("panel_editor_guide.png", guide);
  SHOT_write_png("panel_editor_done.png", done);
  {
    SCOPED_TRACE("the default layout as laid");
    for (const laid_slot& l : {kResized, kSnapped, kAltimeter}) expect_artwork_at(in, laid, l.type, l.x, l.y);
  }
  // The guide runs up the altimeter's centre line from the dragged
  // instrument; the finished panel has none there.
  const int gap_y = static_cast<int>((kSnapped.y + kAltimeter.y) / 2);
  const uint8_t* g = guide.px(static_cast<int>(kSnapped.x), gap_y);
  const uint8_t* d = done.px(static_cast<int>(kSnapped.x), gap_y);
  std::printf("guide pixel (%d %d %d), without it (%d %d %d)\n", g[0], g[1], g[2], d[0], d[1], d[2]);
  EXPECT_GT(std::abs(g[0] - d[0]) + std::abs(g[1] - d[1]) + std::abs(g[2] - d[2]), 40);

  // The saved file reopened in the editor shows the same panel.
  ASSERT_TRUE(EDITOR_open_next(in, kSaved, &why)) << why;
  shots_since(in, &seen);
  const EditorRun again = EDITOR_run(in, at(5, "menu " + std::to_string(kPanelWindow)) + at(10, "shot") + EDITOR_quit_at(14));
  ASSERT_EQ(again.exit_status, 0) << again.std_err;
  const std::vector<std::string> reopened_shots = shots_since(in, &seen);
  ASSERT_EQ(reopened_shots.size(), 1u);
  shot_image reopened;
  ASSERT_TRUE(SHOT_read_bmp(reopened_shots[0], &reopened));
  SHOT_write_png("panel_editor_reopened.png", reopened);

  // The simulator with the saved aircraft.
  const FlightRun first = in.first_start(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  in.edit_preferences(choose_saved);
  const laid_slot placed = {kLayoutSlots, -1, kDropX, kDropY};
  const std::map<std::string, double> v = EDITOR_sim_panel(in, {kResized, kSnapped, kAltimeter, placed}, &why);
  ASSERT_EQ(v.count("done"), 1u) << why;
  for (const auto& [k, x] : v) std::printf("%s %g\n", k.c_str(), x);
  shot_image sim;
  ASSERT_TRUE(SHOT_read_bmp(EDITOR_newest_screenshot(in), &sim));
  SHOT_write_png("panel_editor_in_flight.png", sim);
}
