// What a pilot reads on the default aircraft's panels, from the running
// program: each aircraft started once, a frame recorded and the screenshot
// taken, and the read-outs checked where they were drawn. Each case holds
// the faults a pilot saw there: texts too small to read, a read-out drawn
// over its neighbour's, an instrument drawn past its own face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "ol_kit.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr unsigned kFirstVorStart = 3600;  // the menu's start over the region's first VOR
constexpr float kLeast = 7.0f;             // design pixels: the least height a read-out reads at

struct box {
  float x0, y0, x1, y1;
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
};
bool meet(const box& a, const box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
box of(const PANEL_draw& d) { return {d.x, d.y, d.x + d.w, d.y + d.h}; }

// Cells of a slot in runs: cells on one line, each within a cell and a half
// of the last, as a reader groups glyphs into a word.
std::vector<box> runs_of(std::vector<box> cells)
{
  std::sort(cells.begin(), cells.end(), [](const box& a, const box& b) {
    return std::round(a.y0) != std::round(b.y0) ? a.y0 < b.y0 : a.x0 < b.x0;
  });
  std::vector<box> out;
  for (const box& c : cells) {
    if (!out.empty() && std::round(out.back().y0) == std::round(c.y0) && c.x0 - out.back().x1 < 0.5f * c.w()) {
      out.back().x1 = std::max(out.back().x1, c.x1);
      continue;
    }
    out.push_back(c);
  }
  return out;
}

// The smallest horizontal gap between two runs whose rows overlap; 1e9 when
// no two share a row.
float least_gap(const std::vector<box>& runs)
{
  float gap = 1e9f;
  for (size_t i = 0; i < runs.size(); ++i)
    for (size_t j = i + 1; j < runs.size(); ++j) {
      const box &a = runs[i], &b = runs[j];
      if (!(a.y0 < b.y1 && b.y0 < a.y1)) continue;
      gap = std::min(gap, std::max(b.x0 - a.x1, a.x0 - b.x1));
    }
  return gap;
}

void put_frame(std::ostringstream& o)
{
  HERE_put(o, "xy_scale", mnw.xy_scale);
  HERE_put(o, "x_off", mnw.x_off);
  HERE_put(o, "y_off", mnw.y_off);
}

// The airliner's engine page: a round gauge an engine for the fan speed and
// one for the exhaust temperature, each with a drum counter under its scale.
// For each gauge: its needle's pivot, its labels' and drums' least heights,
// whether a drum stands on a label, and the least gap between its labels.
void engine_page(std::ostringstream& o)
{
  PLAT_post_message(PLAT_WM_COMMAND, kFirstVorStart, 0);
  SIM_frames(40);
  mnw.paused = 1;
  SIM_frames(3);
  HERE_recorded_frame();
  int k = 0;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int t = veh[0].ins_type[i];
    if (t != 198 && t != 205) continue;
    std::vector<box> labels, drums;
    float cx = 0, cy = 0;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.ins != i) continue;
      if (d.kind == PANEL_draw_kind::overlay && d.layer == 2) cx = d.x, cy = d.y;  // the needle
      if (d.kind == PANEL_draw_kind::number_cell && d.layer == 4 && d.frame >= 0 && d.frame <= 9) labels.push_back(of(d));
      if (d.layer == 1 && d.w > 0) drums.push_back(of(d));
    }
    float label_h = 1e9f, drum_h = drums.empty() ? 0.0f : 1e9f;
    int drum_on_label = 0;
    for (const box& l : labels) label_h = std::min(label_h, l.h());
    for (const box& d : drums) {
      drum_h = std::min(drum_h, d.h());
      for (const box& l : labels) drum_on_label += meet(d, l);
    }
    const std::string g = "g" + std::to_string(k++) + "_";
    HERE_put(o, (g + "type").c_str(), t);
    HERE_put(o, (g + "cx").c_str(), cx);
    HERE_put(o, (g + "cy").c_str(), cy);
    HERE_put(o, (g + "labels").c_str(), static_cast<double>(labels.size()));
    HERE_put(o, (g + "label_h").c_str(), label_h);
    HERE_put(o, (g + "drum_h").c_str(), drum_h);
    HERE_put(o, (g + "drum_on_label").c_str(), drum_on_label);
    HERE_put(o, (g + "label_gap").c_str(), least_gap(runs_of(labels)));
    HERE_put(o, (g + "digit_w").c_str(), labels.empty() ? 0.0 : labels[0].w());
  }
  HERE_put(o, "gauges", k);
  put_frame(o);
  PANEL_rec_stop();
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

class AirlinerEnginePage : public PanelHere {
protected:
  AirlinerEnginePage() : PanelHere("Aircraft:Heavy Metal:B747-400 United:United-Air.acf") {}
};

// Each of the four engines' two gauges reads its labels and drums at 7
// pixels or more, no drum stands on a label and labels keep a digit apart;
// between two engines' gauges the screen stays dark: neither one's ticks
// nor its needle reach across into its neighbour's.
TEST_F(AirlinerEnginePage, EachEnginesGaugesStandClearOfTheirNeighbours)
{
  const auto v = run(engine_page, 900);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  shot_image shot;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &shot));
  SHOT_write_png("legibility_engine_page.png", shot);
  const int n = static_cast<int>(v.at("gauges"));
  ASSERT_EQ(n, 8);
  std::map<double, std::vector<std::pair<double, int>>> rows;  // by the gauges' height: centres across
  for (int k = 0; k < n; ++k) {
    const std::string g = "g" + std::to_string(k) + "_";
    SCOPED_TRACE(g + "code " + std::to_string(static_cast<int>(v.at(g + "type"))));
    ASSERT_GT(v.at(g + "labels"), 0.0) << "no labels drawn";
    EXPECT_GE(v.at(g + "label_h"), kLeast);
    EXPECT_GE(v.at(g + "drum_h"), kLeast);
    EXPECT_EQ(v.at(g + "drum_on_label"), 0.0) << "a drum stands on a label";
    EXPECT_GE(v.at(g + "label_gap"), v.at(g + "digit_w")) << "two labels run together";
    rows[std::round(v.at(g + "cy"))].push_back({v.at(g + "cx"), k});
  }
  ASSERT_EQ(rows.size(), 2u) << "the gauges stand in two rows";
  for (auto& [cy, across] : rows) {
    ASSERT_EQ(across.size(), 4u);
    std::sort(across.begin(), across.end());
    for (size_t j = 0; j + 1 < across.size(); ++j) {
      // A column half-way between two centres, as high as a gauge.
      const double mid = 0.5 * (across[j].first + across[j + 1].first);
      const pixel_rect r = HERE_on_screen(v, shot, mid - 0.5, cy - 25, 1, 50);
      EXPECT_LT(HERE_brightest(shot, r), 80) << "something drawn between gauges at x " << mid << ", y " << cy;
    }
  }
}


// The legacy twin's older panel draws its dials' labels in glyphs of their
// own size (6 by 11 pixels) at every scale. For each airspeed and engine
// dial: the least gap between two of its label runs that share a row, and
// whether its legend (the airspeed dial's "KNOTS" cell) lies over a label.
void legacy_dials(std::ostringstream& o)
{
  mnw.paused = 1;
  SIM_frames(3);
  OLD_rec.calls.clear();
  HERE_recorded_frame();
  int k = 0;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int t = veh[0].ins_type[i];
    if (!(t >= 80 && t <= 85) && !(t >= 294 && t <= 300)) continue;
    const float cx = mnw.win_x + veh[0].ins_x[i], cy = mnw.win_y + veh[0].ins_y[i] - mnw.look_up;
    // The dial's glyphs: those nearer its centre than any other slot's.
    std::vector<box> glyphs, legend;
    for (const OLD_draw& d : OLD_rec.calls) {
      const float gx = d.x + 0.5f * d.w, gy = d.y + 0.5f * d.h;
      if (d.kind == OLD_draw_kind::cell && d.s1 == 26 && d.t1 == 114 && std::hypot(d.x + 10 - cx, d.y - cy) < 40)
        legend.push_back({d.x, d.y, d.x + d.w, d.y + d.h});
      if (d.kind != OLD_draw_kind::glyph) continue;
      float best = 1e9f;
      int nearest = -1;
      for (int j = 0; j < ACF_INS_SLOTS; ++j) {
        if (veh[0].ins_type[j] < 0) continue;
        const float dd = std::hypot(mnw.win_x + veh[0].ins_x[j] - gx, mnw.win_y + veh[0].ins_y[j] - mnw.look_up - gy);
        if (dd < best) best = dd, nearest = j;
      }
      if (nearest == i && best < 40.0f) glyphs.push_back({d.x, d.y, d.x + d.w, d.y + d.h});
    }
    const std::vector<box> runs = runs_of(glyphs);
    int covered = 0;
    for (const box& l : legend)
      for (const box& r : runs) covered += meet(l, r);
    const std::string g = "d" + std::to_string(k++) + "_";
    HERE_put(o, (g + "type").c_str(), t);
    HERE_put(o, (g + "runs").c_str(), static_cast<double>(runs.size()));
    HERE_put(o, (g + "gap").c_str(), least_gap(runs));
    HERE_put(o, (g + "legends").c_str(), static_cast<double>(legend.size()));
    HERE_put(o, (g + "covered").c_str(), covered);
  }
  HERE_put(o, "dials", k);
  put_frame(o);
  PANEL_rec_stop();
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

class LegacyTwinDials : public PanelHere {
protected:
  LegacyTwinDials() : PanelHere("Aircraft:General Aviation:Legacy Twin:Legacy Twin.acf") {}
};

// On the airspeed dial and the six small engine dials each label stands two
// glyphs or more from its neighbours on its row ("10" and "20" of the
// manifold pressure dial read apart), and the airspeed dial's legend covers
// none of its labels.
TEST_F(LegacyTwinDials, LabelsStandApartAndClearOfTheLegend)
{
  const auto v = run(legacy_dials, 900);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  shot_image shot;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &shot));
  SHOT_write_png("legibility_legacy_twin.png", shot);
  const int n = static_cast<int>(v.at("dials"));
  ASSERT_EQ(n, 7) << "the airspeed dial and three pairs of engine dials";
  int legends = 0;
  for (int k = 0; k < n; ++k) {
    const std::string g = "d" + std::to_string(k) + "_";
    SCOPED_TRACE(g + "code " + std::to_string(static_cast<int>(v.at(g + "type"))));
    EXPECT_GE(v.at(g + "runs"), 3.0) << "its labels";
    EXPECT_GE(v.at(g + "gap"), 10.0) << "two labels run together";
    EXPECT_EQ(v.at(g + "covered"), 0.0) << "the legend lies over a label";
    legends += static_cast<int>(v.at(g + "legends"));
  }
  EXPECT_EQ(legends, 1);
}

// The scales the engine gauges write at run time (round dials, the combined
// gauges and the engine tapes) and the GPS's text: on each light aircraft's
// panel, every cell of them at least 7 pixels high.
struct small_panel {
  const char* name;
  const char* aircraft;
};
const small_panel kSmallPanels[] = {
    {"LightSingle", "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf"},
    {"Twin", "Aircraft:General Aviation:Twin Piston:Twin Piston.acf"},
    {"Turboprop", "Aircraft:General Aviation:Single Turboprop:Single Turboprop.acf"},
};

bool run_time_scale(int t) { return (t >= 294 && t <= 300) || t == 607 || t == 608 || (t >= 573 && t <= 582); }

void small_cells(std::ostringstream& o)
{
  stg.avionics = 1;
  for (int& p : nav.power) p = std::max(p, 1);
  SIM_frames(5);
  mnw.paused = 1;
  SIM_frames(3);
  HERE_recorded_frame();
  std::map<int, float> least;  // by code
  std::map<int, int> cells;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.ins < 0 || d.layer != 4 || d.frame == 15) continue;  // a tick is no read-out
    if (d.kind != PANEL_draw_kind::number_cell && d.kind != PANEL_draw_kind::text_cell) continue;
    if (!run_time_scale(d.type) && d.type != 232) continue;
    least[d.type] = least.count(d.type) ? std::min(least[d.type], d.h) : d.h;
    ++cells[d.type];
  }
  for (const auto& [code, h] : least) {
    HERE_put(o, ("least_" + std::to_string(code)).c_str(), h);
    HERE_put(o, ("cells_" + std::to_string(code)).c_str(), cells[code]);
  }
  PANEL_rec_stop();
  HERE_put(o, "done", 1);
}

class SmallPanelCells : public PanelHere, public testing::WithParamInterface<small_panel> {
protected:
  SmallPanelCells() : PanelHere(GetParam().aircraft) {}
};

TEST_P(SmallPanelCells, EngineScalesAndGpsTextStandSevenPixelsHigh)
{
  const auto v = run(small_cells, 900);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  int codes = 0;
  for (const auto& [name, h] : v) {
    if (name.rfind("least_", 0) != 0) continue;
    ++codes;
    EXPECT_GE(h, kLeast) << "code " << name.substr(6) << ", " << v.at("cells_" + name.substr(6)) << " cells";
  }
  EXPECT_GE(v.count("least_232"), 1u) << "no GPS text";
  EXPECT_GE(codes, 3);
}

INSTANTIATE_TEST_SUITE_P(DefaultPanels, SmallPanelCells, testing::ValuesIn(kSmallPanels),
                         [](const testing::TestParamInfo<small_panel>& i) { return std::string(i.param.name); });

// The orbiter's head-up display in the head-up view of a 640 by 480 window,
// in the air: its read-outs beside the tapes (ground speed, Mach, wind,
// vertical speed, barometer setting, minimums) stand clear of the speed and
// altitude tapes' labels.
constexpr unsigned kHeadUpView = 1524;

class OrbiterHeadUpDisplay : public PanelHere {
protected:
  OrbiterHeadUpDisplay() : PanelHere("Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf") {}
};

TEST_F(OrbiterHeadUpDisplay, ReadOutsStandClearOfTheTapesInASmallWindow)
{
  const FlightInstall& in = in_;
  std::string out, why;
  const bool ok = SIM_in_child(
      [&in](std::string* bytes) {
        sim_start_options opt;
        opt.window_w = 640, opt.window_h = 480;
        if (!SIM_start_here(in, opt)) return false;
        std::ostringstream o;
        PLAT_post_message(PLAT_WM_COMMAND, kFirstVorStart, 0);
        SIM_frames(40);
        PLAT_post_message(PLAT_WM_COMMAND, kHeadUpView, 0);
        SIM_frames(5);
        mnw.paused = 1;
        SIM_frames(3);
        HERE_recorded_frame();
        std::map<int, std::vector<box>> cells;  // by code
        for (const PANEL_draw& d : PANEL_rec.calls)
          if ((d.kind == PANEL_draw_kind::number_cell || d.kind == PANEL_draw_kind::text_cell) && d.type >= 553 &&
              d.type <= 572)
            cells[d.type].push_back(of(d));
        int over = 0, readouts = 0;
        for (int r : {562, 563, 564, 566, 567, 568})
          for (const box& a : cells[r]) {
            ++readouts;
            for (int tape : {555, 556})
              for (const box& b : cells[tape]) {
                // Glyph cells carry a margin: a pixel of common edge is no overlap.
                const box shrunk{a.x0 + 1, a.y0 + 1, a.x1 - 1, a.y1 - 1};
                if (!meet(shrunk, b)) continue;
                ++over;
                HERE_put(o, "over_code", r);
                HERE_put(o, "over_x", a.x0), HERE_put(o, "over_y", a.y0);
                HERE_put(o, "under_x", b.x0), HERE_put(o, "under_y", b.y0);
              }
          }
        HERE_put(o, "tape_cells", static_cast<double>(cells[555].size() + cells[556].size()));
        HERE_put(o, "readouts", readouts);
        HERE_put(o, "over", over);
        HERE_put(o, "view", ren.view_type_act);
        PANEL_rec_stop();
        *bytes = o.str();
        return true;
      },
      900, &out, &why);
  ASSERT_TRUE(ok) << why;
  const auto v = HERE_values_of(out);
  ASSERT_EQ(v.count("over"), 1u) << "the child did not finish";
  EXPECT_EQ(v.at("view"), kHeadUpView);
  EXPECT_GT(v.at("tape_cells"), 10.0);
  EXPECT_GT(v.at("readouts"), 10.0);
  if (v.at("over") != 0.0)
    ADD_FAILURE() << v.at("over") << " read-out cells over the tapes' labels, one of code " << v.at("over_code")
                  << " at " << v.at("over_x") << "," << v.at("over_y") << " over a label at " << v.at("under_x") << ","
                  << v.at("under_y");
}

}  // namespace
