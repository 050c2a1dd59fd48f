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

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_ACF.h"
#include "bounded_run.h"
#include "flight_install.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

// Where the editor's preference file keeps the open aircraft's name and path.
constexpr size_t kPrefNameAt = 16905, kPrefPathAt = 17405, kPrefBytes = 17941;
const char* const kEditorPrefs = "Resources/Preferences/Orvane 7 Craftwright.prf";
const char* const kSingle = "Aircraft/General Aviation/Cessna 172 Skyhawk/Cessna 172SP.acf";
const char* const kSaved = "Aircraft/Cessna 172SP2.acf";
const char* const kSavedProgramPath = "Aircraft:Cessna 172SP2.acf";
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
struct laid_slot {
  int slot, type;
  float x, y;
};
constexpr laid_slot kLaid[] = {{16, 80, 134, 270}, {14, 94, 446, 270}, {20, 122, 446, 124}};

constexpr int kThrottleUp = PLAT_VK_F1 + 1;  // F2: the throttle 5% further open
constexpr int kBrakes = 'B';
constexpr int kPull = PLAT_VK_NUMPAD0 + 2;
constexpr int kRudderRight = PLAT_VK_NUMPAD0 + 3;
constexpr double kKsbdLat = 34.09, kKsbdLon = -117.24;

struct EditorRun {
  int exit_status = -1;
  std::string std_err;
};

void write_file(const FlightInstall& in, const std::string& rel, const std::string& bytes)
{
  std::FILE* f = std::fopen((in.folder() + rel).c_str(), "wb");
  ASSERT_NE(f, nullptr) << rel;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// The editor copied into the install beside the simulator, run there.
EditorRun run_editor(const FlightInstall& in, const std::string& script)
{
  const std::string folder = in.folder();
  write_file(in, "editor_script.txt", script);
  const std::string cmd = "cd '" + folder + "' && ZN_UNATTENDED=1 ZN_EVENT_SCRIPT='" + folder +
                          "editor_script.txt' " + TEST_bounded(120) +
                          "./Craftwright > editor_out.txt 2> editor_err.txt";
  EditorRun r;
  r.exit_status = TEST_bounded_status(std::system(cmd.c_str()));
  r.std_err = in.read("editor_err.txt");
  return r;
}

std::string key(int frame, int vk)
{
  char line[64];
  std::snprintf(line, sizeof line, "%d keydown 0x%X\n%d keyup 0x%X\n", frame, vk, frame + 1, vk);
  return line;
}

std::string click(int frame, int x, int y)
{
  return std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
         std::to_string(frame + 1) + " ldown\n" + std::to_string(frame + 2) + " lup\n";
}

// Ctrl+Q.
std::string quit_at(int frame)
{
  return std::to_string(frame) + " keydown 0x11\n" + std::to_string(frame + 1) + " keydown 0x51\n" +
         std::to_string(frame + 2) + " keyup 0x51\n" + std::to_string(frame + 3) + " keyup 0x11\n";
}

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
  const FlightRun r = in.run(f, 300);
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

// In the child, the aircraft chosen in the preferences started: for each laid
// slot its instrument type and place as loaded, and the panel picture drawn
// for it (lower left and size in screenshot pixels), then
// the menu's screenshot.
void laid_panel(std::ostringstream& o)
{
  SIM_frames(10);
  HERE_recorded_frame();
  int box[4];
  OGL_screenshot_box(box);
  const float s = mnw.xy_scale;
  HERE_put(o, "scale", s);
  for (const laid_slot& l : kLaid) {
    const std::string k = "slot" + std::to_string(l.slot) + "_";
    HERE_put(o, (k + "type").c_str(), veh[0].ins_type[l.slot]);
    HERE_put(o, (k + "x").c_str(), veh[0].ins_x[l.slot]);
    HERE_put(o, (k + "y").c_str(), veh[0].ins_y[l.slot]);
    // The slot's largest textured drawing, centred on the instrument; an
    // overlay's place is its centre, a quad's its lower left corner.
    const PANEL_draw* pic = nullptr;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.ins != l.slot || d.tex < 0) continue;
      if (d.kind != PANEL_draw_kind::quad_2d && d.kind != PANEL_draw_kind::overlay) continue;
      if (!pic || d.w * d.h > pic->w * pic->h) pic = &d;
    }
    if (!pic) continue;
    const bool centred = pic->kind == PANEL_draw_kind::overlay;
    const float x1 = centred ? pic->x - 0.5f * pic->w : pic->x, y1 = centred ? pic->y - 0.5f * pic->h : pic->y;
    HERE_put(o, (k + "x1").c_str(), (x1 + mnw.x_off) * s - static_cast<float>(box[0]));
    HERE_put(o, (k + "y1").c_str(), y1 * s - static_cast<float>(box[1]));
    HERE_put(o, (k + "w").c_str(), pic->w * s);
    HERE_put(o, (k + "h").c_str(), pic->h * s);
  }

  HERE_screenshot();
  HERE_put(o, "done", 1);
}

// Of the artwork's bright marks (its scale, figures and arcs), the share the
// screenshot shows bright as well, the artwork's lower left at (x1, y1);
// the panel's light dims what it draws, so "bright" is lenient on the screen.
double share_matching(const shot_image& shot, const shot_image& art, int x1, int y1)
{
  long same = 0, all = 0;
  for (int y = 0; y < art.h; ++y)
    for (int x = 0; x < art.w; ++x) {
      const int sx = x1 + x, sy = y1 + y;
      if (sx < 0 || sy < 0 || sx >= shot.w || sy >= shot.h) continue;
      const uint8_t* a = art.px(x, y);
      if (a[0] + a[1] + a[2] < 3 * 170) continue;
      const uint8_t* p = shot.px(sx, sy);
      ++all;
      same += p[0] + p[1] + p[2] >= 3 * 110;
    }
  return all ? static_cast<double>(same) / static_cast<double>(all) : 0.0;
}

std::string artwork_file(const FlightInstall& in, int type)
{
  std::string rel = ins_path[type];
  for (char& c : rel)
    if (c == ':') c = '/';
  return in.folder() + "Resources/bitmaps/" + rel;
}

// The newest screenshot the program wrote into the install folder.
std::string newest_screenshot(const FlightInstall& in)
{
  std::string last;
  for (int n = 0; n < 100; ++n)
    if (in.has("screenshot_" + std::to_string(n) + ".bmp")) last = in.folder() + "screenshot_" + std::to_string(n) + ".bmp";
  return last;
}

// The panel of the aircraft the preferences name: the three laid slots hold
// their instruments at their places, drawn as far apart as they were laid,
// and the screenshot shows each one's artwork there (and not another's).
void expect_laid_panel(const FlightInstall& in)
{
  std::string out, why;
  const bool ok = SIM_in_child(
      [&in](std::string* bytes) {
        if (!SIM_start_here(in, sim_start_options{})) return false;
        std::ostringstream o;
        laid_panel(o);
        PANEL_rec_stop();
        *bytes = o.str();
        return true;
      },
      300, &out, &why);
  ASSERT_TRUE(ok) << why;
  const std::map<std::string, double> v = HERE_values_of(out);
  ASSERT_EQ(v.count("done"), 1u) << out;
  shot_image shot;
  ASSERT_TRUE(SHOT_read_bmp(newest_screenshot(in), &shot));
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
    ASSERT_TRUE(SHOT_read_png(artwork_file(in, l.type), &art)) << artwork_file(in, l.type);
    // Centred on the slot's drawings (a picture's needles turn about it).
    const int x1 = static_cast<int>(std::lround(v.at(k + "x1") + 0.5 * v.at(k + "w"))) - art.w / 2;
    const int y1 = static_cast<int>(std::lround(v.at(k + "y1") + 0.5 * v.at(k + "h"))) - art.h / 2;
    const int off = art.w / 4;
    const double here = share_matching(shot, art, x1, y1);
    const double left = share_matching(shot, art, x1 - off, y1), right = share_matching(shot, art, x1 + off, y1);
    std::printf("slot %d at (%d, %d): %.2f of its artwork's marks show, %.2f and %.2f beside it\n", l.slot, x1, y1,
                here, left, right);
    EXPECT_GT(here, 0.5);
    EXPECT_GT(here, std::max(left, right) + 0.2);
  }
}

}  // namespace

TEST(EditorToFlightDisplay, SavedFromTheEditorTheSingleFliesFromKsbd)
{
  FlightInstall in;
  if (!in.make() || !in.has("Craftwright")) GTEST_SKIP() << "no simulator or editor in the build";

  // A language chosen in an earlier run, as the display preferences keep it.
  write_file(in, "Resources/Preferences/Orvane 7 Resolution.prf",
             "I\n760 version\n1024 768 32 1 0 1 0.02 0.02\n");
  // A first run of the editor leaves its preferences; they are then pointed
  // at the light single, as the editor's Open leaves them.
  EditorRun e = run_editor(in, quit_at(40));
  ASSERT_EQ(e.exit_status, 0) << e.std_err;
  std::string prefs = in.read(kEditorPrefs);
  ASSERT_EQ(prefs.size(), kPrefBytes);
  const std::string name = "Cessna 172SP.acf", path = in.folder() + kSingle;
  std::memset(prefs.data() + kPrefNameAt, 0, 1000);
  std::memcpy(prefs.data() + kPrefNameAt, name.data(), name.size());
  std::memcpy(prefs.data() + kPrefPathAt, path.data(), path.size());
  write_file(in, kEditorPrefs, prefs);

  // Each window in turn from the menu; then Save As: the dialog opens in the
  // aircraft folder with the file's name typed, ".acf" is erased, "2" typed
  // and Return takes the name (the editor adds the extension back).
  std::string s;
  int frame = 5;
  for (int win : kEditorWindows) {
    s += std::to_string(frame) + " menu " + std::to_string(win) + "\n";
    if (win == kPanelWindow) s += click(frame + 3, kDefaultPanelX, kDefaultPanelY);
    frame += 8;
  }
  s += std::to_string(frame) + " menu 303\n";
  frame += 10;
  for (int k = 0; k < 4; ++k, frame += 2) s += key(frame, PLAT_VK_BACK);
  s += key(frame, '2');
  frame += 4;
  s += key(frame, PLAT_VK_RETURN);
  s += quit_at(frame + 20);
  e = run_editor(in, s);
  ASSERT_EQ(e.exit_status, 0) << e.std_err;
  EXPECT_EQ(e.std_err.find("answered unattended"), std::string::npos) << e.std_err;
  ASSERT_TRUE(in.has(kSaved)) << e.std_err;
  EXPECT_EQ(in.read(kSaved).size(), static_cast<size_t>(ACF_FILE_BYTES));

  // The simulator with that aircraft, then with the light single as the
  // generator made it, flown by the same keys in the same weather.
  const FlightRun first = in.first_start(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  takeoff saved, original;
  fly(in, kSavedProgramPath, &saved);
  if (HasFatalFailure()) return;
  expect_laid_panel(in);
  if (HasFatalFailure()) return;
  fly(in, kSingleProgramPath, &original);
  if (HasFatalFailure()) return;
  std::printf("lift-off of the saved file at %.1f s after %.0f m, of the generated one at %.1f s after %.0f m\n",
              saved.seconds, saved.roll_m, original.seconds, original.roll_m);
  // What the editor derives again on saving (part sizes, control-surface
  // elements, defaults of unset limits) leaves the take-off as it was.
  EXPECT_NEAR(saved.seconds, original.seconds, 0.1 * original.seconds);
  EXPECT_NEAR(saved.roll_m, original.roll_m, 0.1 * original.roll_m);
}
