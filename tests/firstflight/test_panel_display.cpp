// The instrument panel in the running program: a new user's first start puts
// the default airliner's panel below the world in the forward view with the
// panel, each instrument's face where the aircraft file places it and the
// tail number in its slot; the view keys take the panel away and bring it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "flight_install.h"
#include "screen_shots.h"

namespace {

const char* const kAirliner = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";

// The aircraft as the program read it: its file from the install folder.
bool read_airliner(const FlightInstall& in)
{
  start_records_in(in.folder());
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + kAirliner).c_str());
  return IO_acf(0, 0, 1) == 1;
}

std::string face_path(const FlightInstall& in, int code)
{
  std::string rel = ins_path[code];
  for (char& c : rel)
    if (c == ':') c = '/';
  return in.folder() + "Resources/bitmaps/" + rel;
}

// The square of half-width `half` around screen point (x, y) against the
// face blended at the slot's place (centre cx, cy on the panel picture, at
// scale size): each screen pixel shows the face pixel the loader samples for
// it over the panel picture, both seen through the panel-lit colour. Returns
// the largest channel difference.
float face_difference(const shot_image& shot, int x, int y, int half, const shot_rgba& face, float cx, float cy,
                      float size, const shot_rgba& board, int look_up, const float lit[3])
{
  const int os_x = static_cast<int>(cx - face.w * size * 0.5f), os_y = static_cast<int>(cy - face.h * size * 0.5f);
  float worst = 0.0f;
  for (int j = y - half; j <= y + half; ++j)
    for (int i = x - half; i <= x + half; ++i) {
      const int fx = std::min(static_cast<int>((i - os_x) / size), face.w - 1);
      const int fy = std::min(static_cast<int>((j + look_up - os_y) / size), face.h - 1);
      if (fx < 0 || fy < 0) return 1e9f;
      const uint8_t* f = face.at(fx, fy);
      const uint8_t* b = board.at(i, j + look_up);
      const float a = f[3] / 255.0f;
      for (int k = 0; k < 3; ++k) {
        const float want = (f[k] * a + b[k] * (1.0f - a)) * lit[k];
        worst = std::max(worst, std::fabs(shot.px(i, j)[k] - want));
      }
    }
  return worst;
}

// Mean absolute channel difference of two screenshots over rows y0..y1-1.
double rows_difference(const shot_image& a, const shot_image& b, int y0, int y1)
{
  double sum = 0.0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < a.w; ++x)
      for (int k = 0; k < 3; ++k) sum += std::abs(a.px(x, y)[k] - b.px(x, y)[k]);
  return sum / (static_cast<double>(y1 - y0) * a.w * 3);
}

// Pixels of the rectangle at least `above` brighter (summed channels) than
// the panel board behind them.
int bright_pixels(const shot_image& shot, int x0, int y0, int x1, int y1, const shot_rgba& board, int board_dy,
                  const float lit[3], int above, float brightest[3])
{
  int n = 0;
  float best = -1.0f;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* p = shot.px(x, y);
      const uint8_t* b = board.at(x, y + board_dy);
      const float back = b[0] * lit[0] + b[1] * lit[1] + b[2] * lit[2];
      const float sum = static_cast<float>(p[0] + p[1] + p[2]);
      if (sum < back + above) continue;
      ++n;
      if (sum > best) {
        best = sum;
        for (int k = 0; k < 3; ++k) brightest[k] = p[k];
      }
    }
  return n;
}

struct slot_box {
  int slot, code;
  float x0, y0, x1, y1;  // on the screen
};

TEST(PanelDisplay, FirstStartShowsTheAirlinersPanelAndTheViewKeysHideAndShowIt)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  in.forget_preferences();
  // Screenshots in the forward view with the panel, after m (the forward
  // view with the head-up display, no panel) and after w (the forward view
  // with the panel again). The script's clock and seed make the start the
  // same in every run.
  const std::string script = "0 clock 20\n0 seed 1\n300 menu 1805\n" + SCRIPT_key(320, 'M') + "360 menu 1805\n" +
                             SCRIPT_key(380, 'W') + "420 menu 1805\n440 menu 308\n";
  const FlightRun r = in.run(script, 120);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  shot_image with, without, again;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &with)) << "no screenshot";
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_1.bmp", &without)) << "no second screenshot";
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_2.bmp", &again)) << "no third screenshot";
  SHOT_write_png("panel_first_start.png", with);
  SHOT_write_png("panel_hidden.png", without);
  SHOT_write_png("panel_again.png", again);
  ASSERT_EQ(with.w, 1024);
  ASSERT_EQ(with.h, 768);

  ASSERT_TRUE(read_airliner(in));
  const veh_struct& v = veh[0];
  // The cockpit type's panel picture is taller than the screen: the slots of
  // the 768-high design space move up by the difference, and the panel starts
  // at its centre scroll position.
  shot_rgba board;
  ASSERT_TRUE(SHOT_read_png_rgba(in.folder() + "Resources/bitmaps/cockpit/-panels-/Panel_Airliner.png", &board));
  ASSERT_EQ(board.w, 1024);
  const float shift = std::max(board.h - 768.0f, 0.0f);
  const int look_up = static_cast<int>(std::clamp(shift - v.big_panel_pix_default, 0.0f, shift));
  const float to_screen = shift - look_up;  // design space to screen rows
  ASSERT_LE(look_up + 768, board.h);

  // Each used slot's face on the screen; the three largest faces that stand
  // out from the board are the ones checked, leaving out the glass situation
  // display, which paints its rose over the middle of its face, the primary
  // display's bezel, whose attitude and tapes cover its face, and the moving
  // maps, which draw the region over their screens.
  std::vector<slot_box> boxes;
  std::vector<std::pair<float, int>> by_area;
  std::vector<shot_rgba> faces(ACF_INS_SLOTS);
  int tail = -1;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int code = v.ins_type[i];
    if (code == -1) continue;
    if (code == 0) tail = i;
    if (!ins_gets_background(code) || !SHOT_read_png_rgba(face_path(in, code), &faces[i])) continue;
    const float s = v.ins_size[i], w = faces[i].w * s, h = faces[i].h * s;
    const float y = v.ins_y[i] + to_screen;
    boxes.push_back({i, code, v.ins_x[i] - w / 2, y - h / 2, v.ins_x[i] + w / 2, y + h / 2});
    const uint8_t* c = faces[i].at(faces[i].w / 2, faces[i].h / 2);
    const uint8_t* b = board.at(static_cast<int>(v.ins_x[i]), static_cast<int>(y) + look_up);
    const bool painted_over = code == 120 || code == 163 || (code >= 185 && code <= 187) || (code >= 371 && code <= 373);
    if (code != 0 && !painted_over && c[3] == 255 && std::abs(c[0] - b[0]) + std::abs(c[1] - b[1]) + std::abs(c[2] - b[2]) > 60)
      by_area.push_back({-w * h, i});
  }
  ASSERT_GE(tail, 0) << "no tail number on the panel";
  ASSERT_GE(by_area.size(), 3u);
  std::sort(by_area.begin(), by_area.end());

  // The panel-lit colour, which the panel picture and the tail number are
  // drawn in: screen over picture on a stretch of bare board beside the tail
  // number.
  const int bx = 975, by = 12;
  for (const slot_box& b : boxes)
    ASSERT_FALSE(b.x0 < bx + 20 && b.x1 > bx - 20 && b.y0 < by + 20 && b.y1 > by - 20) << "slot " << b.slot;
  float lit[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    float screen = 0.0f, picture = 0.0f;
    for (int j = -4; j <= 4; ++j)
      for (int i = -4; i <= 4; ++i) {
        screen += with.px(bx + i, by + j)[k];
        picture += board.at(bx + i, by + j + look_up)[k];
      }
    ASSERT_GT(picture, 9 * 20.0f) << "the board is not bare there";
    lit[k] = screen / picture;
    EXPECT_GT(lit[k], 0.3f) << k;
    EXPECT_LT(lit[k], 1.05f) << k;
  }
  std::printf("panel-lit colour %.3f %.3f %.3f\n", lit[0], lit[1], lit[2]);

  // Below the world: sky above the board, the board and faces below.
  const uint8_t* sky = with.px(512, 740);
  EXPECT_GT(sky[2], sky[0] + 40) << "sky above the panel";
  // Each face at its centre and at four points round it, so that a face
  // out of place or of the wrong size shows too.
  for (int k = 0; k < 3; ++k) {
    const int slot = by_area[k].second;
    const float s = v.ins_size[slot], cx = v.ins_x[slot], cy = v.ins_y[slot] + shift;
    const float rx = faces[slot].w * s * 0.45f, ry = faces[slot].h * s * 0.45f;
    const float at[5][2] = {{0, 0}, {-rx, 0}, {rx, 0}, {0, -ry}, {0, ry}};
    for (const auto& d : at) {
      const int x = static_cast<int>(cx + d[0]), y = static_cast<int>(cy + d[1]) - look_up;
      const float diff = face_difference(with, x, y, 2, faces[slot], cx, cy, s, board, look_up, lit);
      std::printf("slot %d, code %d: face at %d,%d within %.0f\n", slot, v.ins_type[slot], x, y, diff);
      EXPECT_LT(diff, 8.0f) << "slot " << slot << " code " << v.ins_type[slot] << " at " << x << "," << y;
    }
  }

  // The tail number in its slot: glyph cells from 18 left and 7 below the
  // slot's place, lit by the panel-lit colour (the font's white glyphs come
  // out as that colour), and nothing bright in a box of the same size beside it.
  shot_rgba font;
  ASSERT_TRUE(SHOT_read_png_rgba(in.folder() + "Resources/bitmaps/cockpit/supplement/tailnum-4.png", &font));
  const int len = static_cast<int>(strnlen(v.tailnum, ACF_TAILNUM_DIM));
  ASSERT_GT(len, 0);
  const float s = v.ins_size[tail];
  const int tx0 = static_cast<int>(v.ins_x[tail] - 18 * s), ty0 = static_cast<int>(v.ins_y[tail] + to_screen - 7 * s);
  const int tx1 = tx0 + static_cast<int>(len * font.w / 53.0f * s), ty1 = ty0 + static_cast<int>(font.h * s);
  float brightest[3] = {0, 0, 0}, beside[3] = {0, 0, 0};
  const int glyph = bright_pixels(with, tx0, ty0, tx1, ty1, board, look_up, lit, 150, brightest);
  EXPECT_GT(glyph, len * 8) << "no tail number at " << tx0 << "," << ty0;
  // The font's glyphs are near white (243 at their cores).
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(brightest[k], 243.0f * lit[k], 12.0f) << k;
  EXPECT_EQ(bright_pixels(with, tx1 + 4, ty0, tx1 + 4 + (tx1 - tx0), ty1, board, look_up, lit, 150, beside), 0);

  // m hides the panel: the tail number and the faces are gone and the lower
  // screen shows the world; w brings the same panel back.
  EXPECT_EQ(bright_pixels(without, tx0, ty0, tx1, ty1, board, look_up, lit, 150, beside), 0);
  const int board_rows = 400;  // the board's lowest rows, well below its top edge
  EXPECT_GT(rows_difference(with, without, 0, board_rows), 20.0) << "m left the panel on the screen";
  EXPECT_LT(rows_difference(with, again, 0, board_rows), 1.0) << "w did not bring the panel back";

  small_picture got;
  ASSERT_TRUE(PICTURE_from_bmp(in.folder() + "screenshot_0.bmp", 4, &got));
  PICTURE_write_png("panel_first_start_small.png", got);
  const std::string golden = std::string(ZN_TEST_SOURCE_DIR) + "/golden/panel_first_start.png";
  if (std::getenv("ZN_UPDATE_GOLDEN")) {
    ASSERT_TRUE(PICTURE_write_png(golden, got));
    return;
  }
  small_picture want;
  ASSERT_TRUE(PICTURE_read_png(golden, &want)) << golden;
  // The script's clock and seed make the start the same in every run; the
  // room left is for another build of the software renderer. A panel drawn
  // out of place, a face or the panel missing moves the picture by tens.
  const double diff = PICTURE_difference(got, want);
  std::printf("panel start against the kept picture: %.1f per pixel\n", diff);
  EXPECT_LT(diff, 3.0) << "differs from " << golden << "; see panel_first_start.png";
}

}  // namespace
