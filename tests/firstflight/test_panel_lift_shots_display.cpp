// The default airliner's panel as the simulator's forward view shows it and
// as the aircraft editor's panel window shows it, both measured from their
// screenshots: one standby instrument's picture stands on the same row of the
// 1024-high panel picture in both, the row its stored height gives it
// (1024 - 768 rows above the picture's foot), so that a panel laid out in the
// editor flies where it was laid.
#include <gtest/gtest.h>


#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "editor_run.h"
#include "panel_here.h"
#include "screen_shots.h"
#include "sim_here.h"

// Named: the folder's files are compiled together.
namespace lift_shots {

const char* const kAirliner = "Aircraft:Heavy Metal:B747-400 United:United-Air.acf";
const char* const kAirlinerRel = "Aircraft/Heavy Metal/B747-400 United/United-Air.acf";
const char* const kAirlinerPanel = "Resources/bitmaps/cockpit/-panels-/Panel_Airliner.png";
// The standby altimeter under the engine display, right of the tool box the
// editor's panel window opens with: its dial is its artwork in both programs.
constexpr int kStandby = 525;
// Columns of the picture that no instrument covers, at its left and right
// edges: its glare shield and board show there in both programs.
constexpr int kClearColumns[] = {4, 1019};
constexpr int kPanelWindow = 602;

// How a program draws the picture on its screenshot: file column x at shot
// column x_at(x), file row r at shot row foot + scale * r.
struct drawn_picture {
  double scale = 1, x0 = 0;  // shot column of file column 0
  double foot = 0;            // shot row of file row 0, found by matching
  double match = -1;          // how well the picture's texels go with the shot's there
  int x_at(double x) const { return static_cast<int>(std::lround(x0 + scale * x)); }
};

// The shot row of the picture's row 0: the vertical offset at which the
// brightness of the picture's solid texels down the clear columns (the glare
// shield's dark lip on the board's shading) goes best with the shot's. The
// simulator lights its panel, so the two agree in their course, not their
// level: the measure is their correlation.
void find_picture(const shot_rgba& file, const shot_image& shot, drawn_picture* d)
{
  const auto lum = [](const uint8_t* c) { return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]; };
  for (int foot = -file.h; foot < shot.h; ++foot) {
    double n = 0, sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    for (int col : kClearColumns) {
      const int sx = d->x_at(col);
      if (sx < 0 || sx >= shot.w) continue;
      for (int r = 0; r < file.h; ++r) {
        const uint8_t* f = file.at(col, r);
        if (f[3] < 250) continue;
        const int sy = static_cast<int>(std::lround(foot + d->scale * r));
        if (sy < 0 || sy >= shot.h - 22) continue;  // under the editor's title bar
        const double a = lum(f), b = lum(shot.px(sx, sy));
        n += 1, sa += a, sb += b, saa += a * a, sbb += b * b, sab += a * b;
      }
    }
    if (n < 150) continue;
    const double va = saa - sa * sa / n, vb = sbb - sb * sb / n;
    if (va <= 0 || vb <= 0) continue;
    const double match = (sab - sa * sb / n) / std::sqrt(va * vb);
    if (match > d->match) d->match = match, d->foot = foot;
  }
}

// The instrument's artwork at the size it is drawn (nearest texel): the
// brightness of its solid texels, -1 where it is see-through.
struct drawn_art {
  int w = 0, h = 0;
  std::vector<double> lum;  // rows bottom first
};
drawn_art scaled(const shot_rgba& art, double k)
{
  drawn_art out;
  out.w = static_cast<int>(art.w * k);
  out.h = static_cast<int>(art.h * k);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      const uint8_t* s = art.at(std::min(art.w - 1, static_cast<int>(x / k)), std::min(art.h - 1, static_cast<int>(y / k)));
      out.lum.push_back(s[3] < 250 ? -1.0 : 0.3 * s[0] + 0.59 * s[1] + 0.11 * s[2]);
    }
  return out;
}

// How well the shot's brightness goes with the artwork's solid texels, its
// lower left at (x1, y1): their correlation.
double art_match(const shot_image& shot, const drawn_art& art, int x1, int y1)
{
  double n = 0, sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
  for (int y = 0; y < art.h; y += 2)
    for (int x = 0; x < art.w; x += 2) {
      const double a = art.lum[static_cast<size_t>(y) * art.w + x];
      const int sx = x1 + x, sy = y1 + y;
      if (a < 0 || sx < 0 || sy < 0 || sx >= shot.w || sy >= shot.h) continue;
      const uint8_t* c = shot.px(sx, sy);
      const double b = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
      n += 1, sa += a, sb += b, saa += a * a, sbb += b * b, sab += a * b;
    }
  const double va = saa - sa * sa / n, vb = sbb - sb * sb / n;
  return n > 0 && va > 0 && vb > 0 ? (sab - sa * sb / n) / std::sqrt(va * vb) : -1;
}

// Where the artwork shows best: its centre's shot row, searched over the
// whole height and a few columns about where it should stand.
struct found_art {
  double centre_y = -1, match = -1;
};
found_art find_art(const shot_image& shot, const drawn_art& art, int x1_expected)
{
  found_art f;
  for (int x1 = x1_expected - 4; x1 <= x1_expected + 4; ++x1)
    for (int y1 = 0; y1 + art.h <= shot.h; ++y1) {
      const double m = art_match(shot, art, x1, y1);
      if (m > f.match) f.match = m, f.centre_y = y1 + art.h * 0.5;
    }
  return f;
}

// The simulator's start with the default aircraft: its drawing scale and
// the design frame's place on the screenshot; the screenshot written.
void sim_probe(std::ostringstream& o)
{
  SIM_frames(10);
  int box[4];
  OGL_screenshot_box(box);
  HERE_put(o, "scale", mnw.xy_scale);
  HERE_put(o, "x0", mnw.x_off * mnw.xy_scale - static_cast<float>(box[0]));
  HERE_put(o, "cockpit_type", veh[0].cockpit_type);
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

TEST(PanelLiftShots, AnInstrumentStandsOnTheSamePictureRowInTheSimulatorAndTheEditor)
{
  FlightInstall in;
  if (!in.make() || !in.has("Craftwright")) GTEST_SKIP() << "no simulator or editor in the build";
  EDITOR_write(in, "Resources/Preferences/Orvane 7 Resolution.prf", "I\n760 version\n1024 768 32 1 0 1 0.02 0.02\n");
  shot_rgba file;
  ASSERT_TRUE(SHOT_read_png_rgba(in.folder() + kAirlinerPanel, &file));
  ASSERT_EQ(file.w, 1024);
  ASSERT_EQ(file.h, 1024);

  // The standby instrument as the aircraft file stores it.
  start_records_in(in.folder());
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + kAirliner).c_str());
  ASSERT_EQ(IO_acf(0, 0, 1), 1);
  int slot = -1;
  for (int i = 0; i < ACF_INS_SLOTS && slot < 0; ++i)
    if (veh[0].ins_type[i] == kStandby) slot = i;
  ASSERT_GE(slot, 0) << "no standby instrument on the airliner's panel";
  const float ins_x = veh[0].ins_x[slot], ins_y = veh[0].ins_y[slot], size = veh[0].ins_size[slot];
  shot_rgba art;
  ASSERT_TRUE(SHOT_read_png_rgba(EDITOR_artwork_file(in, kStandby), &art));
  // The picture's row its centre stands on: its stored height, above the
  // picture's extra lower rows.
  const double stored_row = ins_y + (file.h - 768);

  // The simulator's forward view with its panel: the first start leaves the
  // default aircraft in the preferences.
  const FlightRun first = in.first_start(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  std::string out, why;
  ASSERT_TRUE(SIM_in_child(
      [&in](std::string* bytes) {
        if (!SIM_start_here(in, sim_start_options{})) return false;
        std::ostringstream o;
        sim_probe(o);
        *bytes = o.str();
        return true;
      },
      300, &out, &why))
      << why;
  const std::map<std::string, double> v = HERE_values_of(out);
  ASSERT_EQ(v.count("done"), 1u);
  EXPECT_EQ(v.at("cockpit_type"), 1) << "the default aircraft is the airliner";
  shot_image sim;
  ASSERT_TRUE(SHOT_read_bmp(EDITOR_newest_screenshot(in), &sim));
  std::remove(EDITOR_newest_screenshot(in).c_str());
  SHOT_write_png("panel_lift_simulator.png", sim);

  // The editor's panel window on the same aircraft, at its starting zoom 1
  // without scroll.
  ASSERT_TRUE(EDITOR_open_next(in, kAirlinerRel, &why)) << why;
  const EditorRun e = EDITOR_run(in, "5 menu " + std::to_string(kPanelWindow) + "\n12 move 500 5\n20 shot\n" +
                                         EDITOR_quit_at(30));
  ASSERT_EQ(e.exit_status, 0) << e.std_err;
  shot_image editor;
  ASSERT_TRUE(SHOT_read_bmp(EDITOR_newest_screenshot(in), &editor));
  SHOT_write_png("panel_lift_editor.png", editor);

  struct program {
    const char* name;
    const shot_image& shot;
    drawn_picture picture;
    double row = 0;  // the picture's row under the instrument's centre
  } programs[] = {{"simulator", sim, {}}, {"editor", editor, {}}};
  programs[0].picture.scale = v.at("scale");
  programs[0].picture.x0 = v.at("x0");
  for (program& p : programs) {
    SCOPED_TRACE(p.name);
    find_picture(file, p.shot, &p.picture);
    ASSERT_GT(p.picture.match, 0.9) << "the panel picture's glare shield and board not found";
    const drawn_art drawn = scaled(art, size * p.picture.scale);
    const int x1 = p.picture.x_at(ins_x) - drawn.w / 2;
    const found_art f = find_art(p.shot, drawn, x1);
    // The needles drawn over the dial and the simulator's lighting leave
    // the correlation well short of 1.
    ASSERT_GT(f.match, 0.5) << "the instrument's face not found";
    p.row = (f.centre_y - p.picture.foot) / p.picture.scale;
    std::printf("%s: picture foot at shot row %.1f (correlation %.3f), instrument centre at row %.1f "
                "(correlation %.3f), picture row %.1f; its stored height gives %.1f\n",
                p.name, p.picture.foot, p.picture.match, f.centre_y, f.match, p.row, stored_row);
    EXPECT_NEAR(p.row, stored_row, 3);
  }
  EXPECT_NEAR(programs[0].row, programs[1].row, 2) << "the two programs lift the panel differently";
}

}  // namespace lift_shots
