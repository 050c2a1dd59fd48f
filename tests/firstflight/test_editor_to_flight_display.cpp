// From the aircraft editor to the runway, as a user goes: the editor opens
// the light single, its engine, wings, controls, gear, weight, speeds and
// panel windows are shown in turn, the aircraft is saved under a new name
// into the aircraft folder through the save dialog and the editor quits; the
// simulator is then started with that file, loads it without an alert,
// stands on runway 06 at KSBD and, with the throttle opened by the key table
// and the brakes released, rolls faster and faster and leaves the ground
// within the runway's length, as the generator's own file of it does. In the
// panel window the default instruments are laid with the window's button;
// the simulator's panel then draws them at their slots.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_texset.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_ACF.h"
#include "editor_run.h"
#include "flight_install.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

const char* const kSingle = "Aircraft/General Aviation/Cessna 172 Skyhawk/Cessna 172SP.acf";
// Saved as beside the light single, where the dialog opens.
const char* const kSaved = "Aircraft/General Aviation/Cessna 172 Skyhawk/Cessna 172SP2.acf";
const char* const kSavedProgramPath = "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP2.acf";
const char* const kSingleProgramPath = "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf";

// The editor's windows a new aircraft is built through, in the order a user
// fills them: engines, wings, controls, gear, weight, speeds, panel.
const int kEditorWindows[] = {604, 607, 616, 618, 620, 600, 602};
constexpr int kPanelWindow = 602;
// The panel window's "default instruments" button on the editor's 1024 by 768
// window, its tool strip where a new start leaves it (from the top left).
constexpr int kDefaultPanelX = 512 + 150, kDefaultPanelY = 768 - (384 + 287);

// Three instruments of the default layout of a single piston engine: slot,
// instrument type and centre in panel units.
constexpr laid_slot kLaid[] = {{16, 80, 134, 270}, {14, 94, 446, 270}, {20, 122, 446, 124}};

constexpr int kThrottleUp = PLAT_VK_F1 + 1;  // F2: the throttle 5% further open
constexpr int kBrakes = 'B';
constexpr int kPull = PLAT_VK_NUMPAD0 + 2;
constexpr int kRudderRight = PLAT_VK_NUMPAD0 + 3;
constexpr double kKsbdLat = 34.09, kKsbdLon = -117.24;

const char* g_aircraft = nullptr;

void choose_aircraft()
{
  FLIGHT_log_sets();
  const std::string path = app_path + g_aircraft;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", path.substr(path.rfind(':') + 1).c_str());
}

struct takeoff {
  double seconds = 0.0, roll_m = 0.0;  // from the first row of the log to the wheels leaving
};

// The take-off of the light single's test: full throttle, the brakes let go,
// right rudder against the propeller, the yoke pulled at 55 KIAS; the
// aircraft at program_path loads without an alert, stands on runway 06 at
// KSBD, gathers speed all the way and is off within the runway's length.
void fly(FlightInstall& in, const char* program_path, takeoff* out)
{
  g_aircraft = program_path;
  in.edit_preferences(choose_aircraft);
  std::string f = "0 clock 20\n0 seed 1\n";
  for (int k = 0; k < 20; ++k) f += SCRIPT_key(30 + 2 * k, kThrottleUp);
  f += SCRIPT_key(90, kBrakes);
  for (int k = 0; k < 6; ++k) f += SCRIPT_key(100 + 2 * k, kRudderRight);
  for (int k = 0; k < 10; ++k) f += SCRIPT_key(760 + 2 * k, kPull);
  f += "1100 menu 308\n";
  const FlightRun r = in.run(f, 300, FLIGHT_UNDRAWN);  // only the logs are read
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  EXPECT_EQ(r.std_err.find("answered unattended"), std::string::npos) << r.std_err;
  // The aircraft flown is the one asked for, not the default.
  const std::string report = in.read("Zephon.out");
  const size_t sim = report.find("Simulating ");
  ASSERT_NE(sim, std::string::npos);
  EXPECT_NE(report.substr(sim, report.find('\n', sim) - sim).find(program_path), std::string::npos)
      << report.substr(sim, 200);

  const DataTable table = DATA_parse(r.data_out);
  FlightTrack tr;
  ASSERT_TRUE(FLIGHT_track(table, &tr)) << r.data_out.substr(0, 600);
  ASSERT_GT(tr.size(), 20u);
  EXPECT_NEAR(tr.lat[0], kKsbdLat, 0.03);
  EXPECT_NEAR(tr.lon[0], kKsbdLon, 0.03);
  EXPECT_LT(tr.gs[0], 2.0) << "standing at the start";
  RunwayPlace rwy;
  ASSERT_TRUE(FLIGHT_runway(in, "KSBD", "06", 0.0f, 0.0f, &rwy));

  size_t off = 0;
  for (size_t i = 0; i < tr.size() && off == 0; ++i)
    if (tr.agl[i] > 2.0 && tr.gs[i] > 20.0) off = i;
  ASSERT_GT(off, 0u) << "no lift-off; last ground speed " << tr.gs.back() << " kt";
  // On the ground the speed rises: every two seconds faster once rolling.
  for (size_t i = 0, j = 0; i < off; i = j) {
    for (j = i; j < off && tr.t[j] < tr.t[i] + 2.0; ++j) {}
    if (j < off && tr.gs[i] > 5.0) {
      EXPECT_GT(tr.gs[j], tr.gs[i]) << "at " << tr.t[i] - tr.t[0] << " s";
    }
  }
  // The roll's length from its ground speeds (the log's positions are too
  // coarse for a few hundred metres).
  double roll = 0.0;
  for (size_t i = 1; i <= off; ++i) roll += 0.5 * (tr.gs[i] + tr.gs[i - 1]) * 0.514444 * (tr.t[i] - tr.t[i - 1]);
  EXPECT_LT(roll, rwy.len);
  out->seconds = tr.t[off] - tr.t[0];
  out->roll_m = roll;
}

// The panel of the aircraft the preferences name: the three laid slots hold
// their instruments at their places, drawn as far apart as they were laid,
// and the screenshot shows each one's artwork there (and not another's).
void expect_laid_panel(const FlightInstall& in)
{
  std::string why;
  const std::map<std::string, double> v =
      EDITOR_sim_panel(in, std::vector<laid_slot>(std::begin(kLaid), std::end(kLaid)), &why);
  ASSERT_EQ(v.count("done"), 1u) << why;
  shot_image shot;
  ASSERT_TRUE(SHOT_read_bmp(EDITOR_newest_screenshot(in), &shot));
  SHOT_write_png("editor_default_panel.png", shot);
  const std::string first = "slot" + std::to_string(kLaid[0].slot) + "_";
  // The simulator lifts what the editor laid in its 768-high panel onto its
  // taller panel picture: by the same height for every slot.
  const double lift = v.at(first + "y") - kLaid[0].y;
  EXPECT_GE(lift, 0.0);
  for (const laid_slot& l : kLaid) {
    SCOPED_TRACE(l.slot);
    const std::string k = "slot" + std::to_string(l.slot) + "_";
    EXPECT_EQ(v.at(k + "type"), l.type);
    EXPECT_EQ(v.at(k + "x"), l.x);
    EXPECT_EQ(v.at(k + "y"), l.y + lift);
    ASSERT_EQ(v.count(k + "x1"), 1u) << "no panel picture drawn for the slot";
    // Drawn as far from the first slot's picture as laid from it.
    const double scale = v.at("scale");
    EXPECT_NEAR(v.at(k + "x1") + 0.5 * v.at(k + "w") - v.at(first + "x1") - 0.5 * v.at(first + "w"),
                (l.x - kLaid[0].x) * scale, 1.5);
    EXPECT_NEAR(v.at(k + "y1") + 0.5 * v.at(k + "h") - v.at(first + "y1") - 0.5 * v.at(first + "h"),
                (l.y - kLaid[0].y) * scale, 1.5);
    // The artwork's marks show where the picture was drawn, and not a
    // quarter of the picture's width to either side.
    shot_image art;
    ASSERT_TRUE(SHOT_read_png(EDITOR_artwork_file(in, l.type), &art)) << EDITOR_artwork_file(in, l.type);
    // Centred on the slot's drawings (a picture's needles turn about it).
    const int x1 = static_cast<int>(std::lround(v.at(k + "x1") + 0.5 * v.at(k + "w"))) - art.w / 2;
    const int y1 = static_cast<int>(std::lround(v.at(k + "y1") + 0.5 * v.at(k + "h"))) - art.h / 2;
    const int off = art.w / 4;
    const double here = EDITOR_share_matching(shot, art, x1, y1);
    const double left = EDITOR_share_matching(shot, art, x1 - off, y1), right = EDITOR_share_matching(shot, art, x1 + off, y1);
    std::printf("slot %d at (%d, %d): %.2f of its artwork's marks show, %.2f and %.2f beside it\n", l.slot, x1, y1,
                here, left, right);
    EXPECT_GT(here, 0.5);
    EXPECT_GT(here, std::max(left, right) + 0.2);
  }
}

// The images the simulator's start loads into the user's two paint slots:
// each path asked for, with the loader's result ("1 path" or "0 path").
std::vector<std::string> g_paint_loads;
int record_paint_load(int type, int index, int filter, const std::string& path)
{
  const int got = OGL_texbmp(type, index, filter, path);
  if (index != geo_paint_slot(0, 0) && index != geo_paint_slot(0, 1)) return got;
  // Paths inside the install, as the program names them.
  const bool inside = path.compare(0, app_path.size(), app_path) == 0;
  g_paint_loads.push_back(std::to_string(got) + " " + (inside ? path.substr(app_path.size()) : path));
  return got;
}

// In a child, the simulator started with the aircraft at program_path: the
// paint images its start loaded.
std::vector<std::string> paint_loads(FlightInstall& in, const char* program_path, std::string* why)
{
  g_aircraft = program_path;
  in.edit_preferences(choose_aircraft);
  std::string out;
  const bool ok = SIM_in_child(
      [&in](std::string* bytes) {
        geo_set_image_loader(record_paint_load);
        if (!SIM_start_here(in, sim_start_options{})) return false;
        SIM_frames(2);
        for (const std::string& l : g_paint_loads) *bytes += l + "\n";
        return true;
      },
      300, &out, why);
  std::vector<std::string> lines;
  if (!ok) return lines;
  std::istringstream text(out);
  for (std::string l; std::getline(text, l);) lines.push_back(l);
  return lines;
}

}  // namespace

TEST(EditorToFlightDisplay, SavedFromTheEditorTheSingleFliesFromKsbd)
{
  FlightInstall in;
  if (!in.make() || !in.has("Craftwright")) GTEST_SKIP() << "no simulator or editor in the build";

  // A language chosen in an earlier run, as the display preferences keep it.
  EDITOR_write(in, "Resources/Preferences/Orvane 7 Resolution.prf",
             "I\n760 version\n1024 768 32 1 0 1 0.02 0.02\n");
  // A first run of the editor leaves its preferences; they are then pointed
  // at the light single, as the editor's Open leaves them.
  std::string why;
  ASSERT_TRUE(EDITOR_open_next(in, kSingle, &why)) << why;

  // Each window in turn from the menu; then Save As: the dialog opens in the
  // aircraft folder with the file's name typed, ".acf" is erased, "2" typed
  // and Return takes the name (the editor adds the extension back).
  std::string s;
  int frame = 5;
  for (int win : kEditorWindows) {
    s += std::to_string(frame) + " menu " + std::to_string(win) + "\n";
    if (win == kPanelWindow) s += EDITOR_click(frame + 3, kDefaultPanelX, kDefaultPanelY);
    frame += 8;
  }
  s += std::to_string(frame) + " menu 303\n";
  frame += 10;
  // A click in the proposed name, selected on opening, puts the cursor at its end.
  s += EDITOR_click(frame, kNameFieldX, kNameFieldY);
  frame += 4;
  for (int k = 0; k < 4; ++k, frame += 2) s += EDITOR_key(frame, PLAT_VK_BACK);
  s += EDITOR_key(frame, '2');
  frame += 4;
  s += EDITOR_key(frame, PLAT_VK_RETURN);
  s += EDITOR_quit_at(frame + 20);
  const EditorRun e = EDITOR_run(in, s);
  ASSERT_EQ(e.exit_status, 0) << e.std_err;
  EXPECT_EQ(e.std_err.find("answered unattended"), std::string::npos) << e.std_err;
  ASSERT_TRUE(in.has(kSaved)) << e.std_err;
  EXPECT_EQ(in.read(kSaved).size(), static_cast<size_t>(ACF_FILE_BYTES));
  // Its paint went with it under the new name.
  const std::string single = std::string(kSingle).substr(0, std::strlen(kSingle) - 4);
  const std::string saved_stem = std::string(kSaved).substr(0, std::strlen(kSaved) - 4);
  for (const char* sheet : {"_paint.bmp", "_paint2.bmp", "_prop.bmp"}) {
    ASSERT_TRUE(in.has(single + sheet)) << sheet;
    EXPECT_EQ(in.read(saved_stem + sheet), in.read(single + sheet)) << sheet;
  }

  // The simulator with that aircraft, then with the light single as the
  // generator made it, flown by the same keys in the same weather.
  const FlightRun first = in.first_start(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  takeoff saved, original;
  fly(in, kSavedProgramPath, &saved);
  if (HasFatalFailure()) return;
  expect_laid_panel(in);
  if (HasFatalFailure()) return;
  // A start with the saved aircraft paints it with the copied sheets, not
  // blank ones.
  const std::vector<std::string> loads = paint_loads(in, kSavedProgramPath, &why);
  ASSERT_FALSE(loads.empty()) << why;
  const std::string saved_program = std::string(kSavedProgramPath).substr(0, std::strlen(kSavedProgramPath) - 4);
  const std::vector<std::string> want = {"1 " + saved_program + "_paint.bmp", "1 " + saved_program + "_paint2.bmp"};
  EXPECT_EQ(loads, want);
  fly(in, kSingleProgramPath, &original);
  if (HasFatalFailure()) return;
  std::printf("lift-off of the saved file at %.1f s after %.0f m, of the generated one at %.1f s after %.0f m\n",
              saved.seconds, saved.roll_m, original.seconds, original.roll_m);
  // What the editor derives again on saving (part sizes, control-surface
  // elements, defaults of unset limits) leaves the take-off as it was.
  EXPECT_NEAR(saved.seconds, original.seconds, 0.1 * original.seconds);
  EXPECT_NEAR(saved.roll_m, original.roll_m, 0.1 * original.roll_m);
}
