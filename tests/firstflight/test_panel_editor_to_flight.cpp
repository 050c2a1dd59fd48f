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
// Saved as beside the light single, where the dialog opens.
const char* const kSaved = "Aircraft/General Aviation/Cessna 172 Skyhawk/Cessna 172SP3.acf";
constexpr int kPanelWindow = 602, kSaveAs = 303;

// The editor's window is 1024 by 768 and shows the panel at zoom 1 without
// scroll: a panel point (x, y) is the window pixel (x, y + lift) counted
// upward, lift being what the light single's panel picture has below the
// design space (EDITOR_panel_lift); the script gives pixels from the top.
int g_lift = 0;
int from_top(float y) { return 768 - static_cast<int>(std::lround(y)); }
float on_screen(float panel_y) { return panel_y + static_cast<float>(g_lift); }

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
constexpr float kDropX = 100, kDropY = 600;  // window pixels counted upward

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
  // Off the button before the picture: its help tip opens after a second.
  s += at(12, "move 500 5");
  s += at(14, "shot");  // 1: the default layout
  s += EDITOR_click(16, static_cast<int>(kResized.x), from_top(on_screen(kResized.y)));
  for (int k = 0; k < 5; ++k) s += EDITOR_click(22 + 4 * k, kSizeTenthsX, kSizeTenthsY);
  // The drag, held while the guide is drawn.
  const float snapped_y = on_screen(kSnapped.y);
  s += move(44, kSnapped.x, snapped_y) + at(45, "ldown") + move(46, kSnapped.x + 2, snapped_y) +
       move(47, kSnapped.x + 3, snapped_y) + move(48, kSnapped.x + 3, snapped_y);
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
  // A click in the proposed name, selected on opening, puts the cursor at its end.
  s += EDITOR_click(frame, kNameFieldX, kNameFieldY);
  frame += 4;
  for (int k = 0; k < 4; ++k, frame += 2) s += EDITOR_key(frame, PLAT_VK_BACK);
  s += EDITOR_key(frame, '3');
  frame += 4;
  s += EDITOR_key(frame, PLAT_VK_RETURN);
  return s + EDITOR_quit_at(frame + 20);
}

// The simulator's preferences pointed at the saved aircraft.
void choose_saved()
{
  const std::string path = app_path + "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP3.acf";
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", "Cessna 172SP3.acf");
}

// The screenshots a run left in the install folder, in their order, taken
// away: each run numbers its screenshots from 1 again.
std::vector<shot_image> take_shots(const FlightInstall& in)
{
  std::vector<shot_image> shots;
  for (int n = 0; n < 100; ++n) {
    const std::string rel = "screenshot_" + std::to_string(n) + ".bmp";
    if (!in.has(rel)) continue;
    shot_image img;
    if (SHOT_read_bmp(in.folder() + rel, &img)) shots.push_back(img);
    std::remove((in.folder() + rel).c_str());
  }
  return shots;
}

// Pixels of one strong colour (one channel above both others by 100).
long pure_pixels(const shot_image& img)
{
  long n = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const uint8_t* p = img.px(x, y);
      for (int c = 0; c < 3; ++c) n += p[c] > p[(c + 1) % 3] + 100 && p[c] > p[(c + 2) % 3] + 100;
    }
  return n;
}

// The picture with the square of half side `half` about panel (x, y) black.
shot_image without_square(shot_image img, float x, float y, int half)
{
  for (int py = static_cast<int>(y) - half; py <= static_cast<int>(y) + half; ++py)
    for (int px = static_cast<int>(x) - half; px <= static_cast<int>(x) + half; ++px)
      if (px >= 0 && py >= 0 && px < img.w && py < img.h)
        std::fill_n(&img.rgb[(static_cast<size_t>(py) * img.w + px) * 3], 3, uint8_t{0});
  return img;
}

// The slot's artwork, centred at panel point (x, y) in an editor screenshot
// (zoom 1, no scroll), shows its marks there and not a quarter of its width
// aside.
void expect_artwork_at(const FlightInstall& in, const shot_image& shot, int type, float x, float y)
{
  shot_image art;
  ASSERT_TRUE(SHOT_read_png(EDITOR_artwork_file(in, type), &art)) << EDITOR_artwork_file(in, type);
  const int x1 = static_cast<int>(std::lround(x)) - art.w / 2,
            y1 = static_cast<int>(std::lround(on_screen(y))) - art.h / 2;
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
  g_lift = EDITOR_panel_lift(in, 0);  // the light single's cockpit type
  ASSERT_GE(g_lift, 0) << "no panel picture for the light single";
  ASSERT_TRUE(EDITOR_open_next(in, kSingle, &why)) << why;
  take_shots(in);
  const EditorRun e = EDITOR_run(in, session());
  ASSERT_EQ(e.exit_status, 0) << e.std_err;
  EXPECT_EQ(e.std_err.find("answered unattended"), std::string::npos) << e.std_err;
  ASSERT_TRUE(in.has(kSaved)) << e.std_err;
  const std::vector<shot_image> shots = take_shots(in);
  ASSERT_EQ(shots.size(), 3u);
  const shot_image &laid = shots[0], &guide = shots[1], &done = shots[2];
  SHOT_write_png("panel_editor_laid.png", laid);
  SHOT_write_png("panel_editor_guide.png", guide);
  SHOT_write_png("panel_editor_done.png", done);
  {
    SCOPED_TRACE("the default layout as laid");
    for (const laid_slot& l : {kResized, kSnapped, kAltimeter}) expect_artwork_at(in, laid, l.type, l.x, l.y);
  }
  // The guides are drawn in pure colours the panel's artwork does not use:
  // the frame held in the drag shows a few hundred such pixels more.
  const long guide_px = pure_pixels(guide), done_px = pure_pixels(done);
  std::printf("pure-coloured pixels: %ld while dragging, %ld after\n", guide_px, done_px);
  EXPECT_GT(guide_px, done_px + 200);

  // The saved file reopened in the editor shows the same panel.
  ASSERT_TRUE(EDITOR_open_next(in, kSaved, &why)) << why;
  const EditorRun again = EDITOR_run(
      in, at(5, "menu " + std::to_string(kPanelWindow)) + at(12, "move 500 5") + at(20, "shot") + EDITOR_quit_at(30));
  ASSERT_EQ(again.exit_status, 0) << again.std_err;
  const std::vector<shot_image> reopened_shots = take_shots(in);
  ASSERT_EQ(reopened_shots.size(), 1u);
  const shot_image& reopened = reopened_shots[0];
  SHOT_write_png("panel_editor_reopened.png", reopened);
  // The pictures kept: the laid panel, the guide held in the drag, the
  // finished panel and the saved file reopened. A selected instrument is
  // drawn in the pulsing colour, which follows the wall clock: the dragged
  // and the placed instrument are blacked out of the kept pictures.
  {
    const std::pair<const char*, shot_image> kept[] = {
        {"panel_editor_laid", laid},
        {"panel_editor_guide", without_square(guide, kSnapped.x + 3, on_screen(kSnapped.y), 84)},
        {"panel_editor_done", without_square(done, kDropX, kDropY, 84)},
        {"panel_editor_reopened", reopened}};
    for (const auto& [name, img] : kept)
      SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/" + name + ".png", img, 2000);
  }

  // The simulator with the saved aircraft.
  const FlightRun first = in.first_start(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  in.edit_preferences(choose_saved);
  const float drop_y = kDropY - static_cast<float>(g_lift);  // the panel height it was let go at
  const laid_slot placed = {kLayoutSlots, -1, kDropX, drop_y};
  const std::map<std::string, double> v = EDITOR_sim_panel(in, {kResized, kSnapped, kAltimeter, placed}, &why);
  ASSERT_EQ(v.count("done"), 1u) << why;
  for (const auto& [k, x] : v) std::printf("%s %g\n", k.c_str(), x);
  shot_image sim;
  ASSERT_TRUE(SHOT_read_bmp(EDITOR_newest_screenshot(in), &sim));
  SHOT_write_png("panel_editor_in_flight.png", sim);

  // The simulator lifts the editor's 768-high panel onto its taller picture
  // by one height for every slot; the altimeter was not touched.
  const double lift = v.at("slot14_y") - kAltimeter.y;
  EXPECT_GE(lift, 0.0);
  EXPECT_EQ(v.at("slot14_x"), kAltimeter.x);
  // Made half as large again, five clicks on the tenths.
  EXPECT_EQ(v.at("slot16_type"), kResized.type);
  EXPECT_NEAR(v.at("slot16_size"), 1.5, 1e-4);
  EXPECT_NEAR(v.at("slot16_x"), kResized.x, 5.0);
  // Dropped 3 units right of where it stood, it snapped onto a line: not
  // where the mouse left it, and no further than the snapping reach.
  EXPECT_EQ(v.at("slot20_type"), kSnapped.type);
  EXPECT_EQ(v.at("slot20_y"), kSnapped.y + lift);
  EXPECT_NE(v.at("slot20_x"), kSnapped.x + 3);
  EXPECT_LE(std::abs(v.at("slot20_x") - (kSnapped.x + 3)), 5.0);
  EXPECT_EQ(v.at("slot20_size"), 1.0);
  // From the preview: the type last picked on the panel, where it was let go.
  EXPECT_EQ(v.at("slot39_type"), kSnapped.type);
  EXPECT_NEAR(v.at("slot39_x"), kDropX, 5.0);
  EXPECT_NEAR(v.at("slot39_y"), drop_y + lift, 5.0);
  const double scale = v.at("scale");
  // The resized instrument's drawings are half as large again as the same
  // drawings of the altimeter's size (both gauges' needles are alike).
  EXPECT_NEAR(v.at("slot16_h") / v.at("slot14_h"), 1.5, 0.02);
  for (const int slot : {16, 20, 39}) {
    SCOPED_TRACE(slot);
    const std::string k = "slot" + std::to_string(slot) + "_";
    ASSERT_EQ(v.count(k + "w"), 1u) << "no picture drawn for the slot";
    // Drawn as far from the altimeter as laid from it.
    EXPECT_NEAR(v.at(k + "x1") + 0.5 * v.at(k + "w") - v.at("slot14_x1") - 0.5 * v.at("slot14_w"),
                (v.at(k + "x") - kAltimeter.x) * scale, 1.5);
    EXPECT_NEAR(v.at(k + "y1") + 0.5 * v.at(k + "h") - v.at("slot14_y1") - 0.5 * v.at("slot14_h"),
                (v.at(k + "y") - lift - kAltimeter.y) * scale, 1.5);
  }
  // In the reopened editor, the moved and the placed instrument where saved.
  {
    expect_artwork_at(in, reopened, kSnapped.type, static_cast<float>(v.at("slot20_x")), kSnapped.y);
    expect_artwork_at(in, reopened, kSnapped.type, static_cast<float>(v.at("slot39_x")),
                      static_cast<float>(v.at("slot39_y") - lift));
  }
}
