// A new aircraft from the editor to the simulator, as a new user makes one:
// File New; the light single's figures typed digit by digit into the
// engines window (its piston engine and two-blade propeller), the wings
// window (wing 1, the horizontal stabiliser and the fin), the control
// surfaces window (chord ratios, deflections, flap detents), the gear window
// (three legs with tyres), the weight window (masses, centre of gravity,
// two tanks) and the speeds window; the default instruments laid with the
// panel window's button; the aircraft saved under a typed name into the
// aircraft folder. The simulator started with that file is to load it
// without an alert, stand at KSBD, roll faster and faster and leave the
// ground within the runway's length with full throttle, and draw the
// instruments laid in the editor at their slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_ACF.h"
#include "editor_run.h"
#include "editor_script.h"
#include "flight_install.h"
#include "plat_events.h"
#include "sim_here.h"
#include "screen_shots.h"

namespace {

const char* const kSaved = "Aircraft/newsingle.acf";
const char* const kSavedProgramPath = "Aircraft:newsingle.acf";

// The panel window's "default instruments" button on the editor's 1024 by 768
// window, its tool strip where a new start leaves it (from the top left).
constexpr int kDefaultPanelX = 512 + 150, kDefaultPanelY = 768 - (384 + 287);
// Three instruments of the default layout of a single piston engine: slot,
// instrument type and centre in panel units.
constexpr laid_slot kLaid[] = {{16, 80, 134, 270}, {14, 94, 446, 270}, {20, 122, 446, 124}};
constexpr double kKsbdLat = 34.09, kKsbdLon = -117.24;
constexpr int kThrottleUp = PLAT_VK_F1 + 1;  // F2: the throttle 5% further open
constexpr int kBrakes = 'B';
constexpr int kPull = PLAT_VK_NUMPAD0 + 2;
constexpr int kRudderRight = PLAT_VK_NUMPAD0 + 3;

// A number typed into the field at window point (x, y) digit by digit:
// counts[i] clicks on column first + i, on its upper half when positive and
// on its lower half when negative.
void type(EditorScript* s, float x, float y, int first, std::initializer_list<int> counts)
{
  int col = first;
  for (const int n : counts) {
    if (n != 0) s->field(x, y, col, n > 0, std::abs(n));
    ++col;
  }
}

// Offset of element el of part en of a per-element field.
size_t element(size_t field, int en, int el) { return field + 4 * static_cast<size_t>(en * ACF_ELEMS + el); }

// The tabs' strip of a window: tab i at (62 + 88 i, 38) from the top left.
void tab(EditorScript* s, int i)
{
  s->click(62 + 88 * i, 38);
  s->wait(3);
}

// The check box of element el in the element row at window height y.
void element_box(EditorScript* s, int el, int y) { s->click(146 + 46 * el, 768 - (y + 4)); }

// Each window closed by a click on the menu bar's empty corner.
void close(EditorScript* s)
{
  s->click(5, 5);
  s->wait(5);
}

constexpr int kFlapRow = 190, kAileronRow = 330, kElevatorRow = 230, kRudderRow = 210;

// The wings window: wing 1 (its left half mirrors it), the horizontal
// stabiliser on tab 4 and the fin on tab 5, in fields of five columns with
// two decimals (100 in column 0; sweep and dihedral at x 290, the location
// at x 480). Wing 1 gets eight elements, washed out from 1.5 degrees at the
// root to -1.5 at the tip, flaps on the second to fifth and ailerons on the
// last three; the stabiliser's four elevators are set at -3.5 degrees.
void wings(EditorScript* s)
{
  s->pick(607);
  s->wait(5);
  tab(s, 0);
  type(s, 100, 615, 1, {1, 8, 0, 5});    // semi-length 18.05 ft
  type(s, 100, 565, 2, {5, 6, 7});       // root chord 5.67
  type(s, 100, 515, 2, {3, 9, 7});       // tip chord 3.97
  type(s, 290, 565, 2, {-1, -3, -5});    // sweep -1.35
  type(s, 290, 515, 2, {1, 7});          // dihedral 1.7
  type(s, 480, 615, 2, {9, 5, 8});       // 9.58 aft
  type(s, 480, 515, 2, {1, 7, 3});       // 1.73 up
  s->wait(3);
  type(s, 40, 365, 1, {2});              // from the new aircraft's 6 elements to 8
  s->wait(3);
  // Incidence fields of three columns with one decimal (10 in column 0).
  const std::initializer_list<int> washout[8] = {{1, 5}, {1, 1}, {0, 6}, {0, 2}, {0, -2}, {0, -6}, {-1, -1}, {-1, -5}};
  for (int el = 0; el < 8; ++el) type(s, 130.0f + 46.0f * el, 365, 1, washout[el]);
  for (int el = 1; el <= 4; ++el) element_box(s, el, kFlapRow);
  for (int el = 5; el <= 7; ++el) element_box(s, el, kAileronRow);
  tab(s, 4);
  type(s, 100, 615, 2, {6, 9, 4});       // 6.94
  type(s, 100, 565, 2, {4, 1, 1});       // 4.11
  type(s, 100, 515, 2, {2, 0, 6});       // 2.06
  type(s, 290, 565, 2, {5});             // sweep 5
  type(s, 480, 615, 1, {2, 2, 4, 7});    // 22.47 aft
  type(s, 480, 515, 3, {4, 1});          // 0.41 up
  s->wait(3);
  for (int el = 0; el < 4; ++el) type(s, 130.0f + 46.0f * el, 365, 1, {-3, -5});
  for (int el = 0; el < 4; ++el) element_box(s, el, kElevatorRow);
  tab(s, 5);
  type(s, 100, 615, 2, {6});             // 6.00
  type(s, 100, 565, 2, {5, 3, 3});       // 5.33
  type(s, 100, 515, 2, {2, 6, 7});       // 2.67
  type(s, 290, 565, 1, {3});             // sweep 30; the new fin stands at 90 degrees
  type(s, 480, 615, 1, {2, 1, 3, 3});    // 21.33 aft
  type(s, 480, 515, 2, {1, 4, 3});       // 1.43 up
  s->wait(3);
  for (int el = 0; el < 4; ++el) element_box(s, el, kRudderRow);
  s->wait(3);
  close(s);
}

// The control surfaces window: chord ratios of three columns with two
// decimals (1 in column 0) at root (x 120) and tip (x 170); deflections of
// three columns with one decimal (10 in column 0), up at x 240 and down at
// x 285; the flap detents at 10, 20 and 30 degrees, typed from the last, as
// each detent stands at least a degree beyond the one before and the new
// aircraft's stand at 0, 1, 2 and 3 once the window is drawn.
void controls(EditorScript* s)
{
  s->pick(616);
  s->wait(5);
  for (const float x : {120.0f, 170.0f}) {
    type(s, x, 665, 1, {2, 5});  // ailerons 0.25
    type(s, x, 565, 1, {3, 5});  // elevator 0.35
    type(s, x, 515, 1, {3, 5});  // rudder 0.35
  }
  type(s, 880, 615, 1, {3});  // flaps 0.30
  type(s, 930, 615, 1, {3});
  type(s, 240, 665, 0, {2});      // ailerons 20 up
  type(s, 285, 665, 0, {1, 5});   // 15 down
  type(s, 240, 565, 0, {2, 8});   // elevator 28 up
  type(s, 285, 565, 0, {2, 3});   // 23 down
  type(s, 240, 515, 0, {2, 5});   // rudder 25
  type(s, 610 + 45 * 3, 365, 0, {3, -3});
  type(s, 610 + 45 * 2, 365, 0, {2, -2});
  type(s, 610 + 45 * 1, 365, 0, {1, -1});
  s->wait(3);
  close(s);
}

// The gear window: the new aircraft's three legs, in columns 94 apart from
// x 90: the nose leg steering, the main legs either side; locations of five
// columns with two decimals, leg lengths and tyres of four with two (10 in
// column 0). Tyres start from their floor of 0.01 ft.
void gear(EditorScript* s)
{
  s->pick(618);
  s->wait(5);
  tab(s, 0);
  struct leg {
    std::initializer_list<int> z, x, y, len, radius, width;
  };
  const leg legs[3] = {
      {{3, 5, 4}, {}, {-1, -2, -2}, {2, 6, 8}, {5, 5}, {3, 3}},
      {{1, 1, 8, 1}, {-2, -1, -7}, {1, 7, 3}, {5, 5, 0}, {6, 9}, {4, 1}},
      {{1, 1, 8, 1}, {2, 1, 7}, {1, 7, 3}, {5, 5, 0}, {6, 9}, {4, 1}},
  };
  for (int g = 0; g < 3; ++g) {
    const float x = 90.0f + 94.0f * g;
    const leg& l = legs[g];
    type(s, x, 615, l.z.size() == 4 ? 1 : 2, l.z);
    type(s, x, 565, 2, l.x);
    type(s, x, 515, 2, l.y);
    type(s, x + 10, 265, 1, l.len);
    type(s, x + 10, 215, 2, l.radius);
    type(s, x + 10, 165, 2, l.width);
  }
  s->click(90 + 45, 768 - (15 + 4));  // the nose leg steers
  s->wait(3);
  close(s);
}

// The weight window: the centre of gravity 9.62 ft aft with its limits, the
// masses in fields of nine columns with one decimal (1000 in column 4; the
// empty and the maximum weight have a floor of 0.1 lb, which the new
// aircraft's zero stands at once the window is drawn), two tanks of half the
// fuel each either side of the cabin under the wing.
void weight(EditorScript* s)
{
  s->pick(620);
  s->wait(5);
  // The aft limit first: the reference stays at or ahead of it.
  type(s, 230, 565, 1, {1, 0, 2, 1});
  type(s, 160, 565, 2, {9, 6, 2});
  type(s, 90, 565, 2, {9, 0, 4});
  type(s, 100, 415, 4, {1, 6, 8, 0, -1});  // empty 1680
  type(s, 100, 365, 5, {3, 1, 8});         // fuel 318
  type(s, 100, 215, 4, {2, 5, 5, 0, -1});  // maximum 2550
  type(s, 480, 565, 0, {2});
  s->wait(3);
  const float rows[2] = {565, 390};
  for (int t = 0; t < 2; ++t) {
    type(s, 480, rows[t] - 50, 1, {5});
    type(s, 660, rows[t], 2, {9, 6, 2});
    type(s, 660, rows[t] - 50, 2, t == 0 ? std::initializer_list<int>{-5, -4, -1} : std::initializer_list<int>{5, 4, 1});
    type(s, 660, rows[t] - 100, 2, {1, 7, 3});
  }
  s->wait(3);
  close(s);
}

// The speeds window: three columns, 100 in column 0.
void speeds(EditorScript* s)
{
  s->pick(600);
  s->wait(5);
  type(s, 88, 515, 1, {4});        // 40
  type(s, 88, 465, 1, {4, 8});     // 48
  type(s, 88, 365, 0, {1, 1});     // 110
  type(s, 88, 265, 0, {1, 2, 9});  // 129
  type(s, 88, 215, 0, {1, 6, 3});  // 163
  close(s);
}

// The editor's session from File New to Quit; its one screenshot is the
// panel window with the default instruments.
std::string session()
{
  EditorScript s;
  s.wait(20);
  s.pick(300);
  s.wait(5);
  s.pick(604);
  s.wait(5);
  SCRIPT_light_single_engine(&s);
  close(&s);
  wings(&s);
  controls(&s);
  gear(&s);
  weight(&s);
  speeds(&s);
  s.pick(602);
  s.wait(5);
  s.click(kDefaultPanelX, kDefaultPanelY);
  s.wait(3);
  // Off every field and button, where no help text opens.
  s.move(500, 5);
  s.wait(3);
  s.shot();  // 0: the default panel in the editor
  close(&s);
  s.save_as_picked("NEWSINGLE");
  s.pick(305);
  return s.text();
}

// Of the artwork of type centred at screenshot pixel (cx, cy), the share
// shown there and the larger share a quarter of its width to either side.
void shares_at(const FlightInstall& in, const shot_image& shot, int type, int cx, int cy, double* here, double* aside)
{
  shot_image art;
  ASSERT_TRUE(SHOT_read_png(EDITOR_artwork_file(in, type), &art)) << EDITOR_artwork_file(in, type);
  const int x1 = cx - art.w / 2, y1 = cy - art.h / 2, off = art.w / 4;
  *here = EDITOR_share_matching(shot, art, x1, y1);
  *aside = std::max(EDITOR_share_matching(shot, art, x1 - off, y1), EDITOR_share_matching(shot, art, x1 + off, y1));
}

// The data sets written to "Data.out", and the aircraft saved by the editor.
void choose_saved()
{
  FLIGHT_log_sets();
  const std::string path = app_path + kSavedProgramPath;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", path.c_str());
  std::snprintf(veh[0].name, sizeof veh[0].name, "%s", "newsingle.acf");
}

// The aircraft made from New in the editor and saved: its figures in the
// file, and the default panel in the editor's own picture of it.
void make_in_editor(FlightInstall& in)
{
  EDITOR_write(in, "Resources/Preferences/Orvane 7 Resolution.prf", "I\n760 version\n1024 768 32 1 0 1 0.02 0.02\n");

  const EditorRun e = EDITOR_run(in, session());
  ASSERT_EQ(e.exit_status, 0) << e.std_err;
  EXPECT_EQ(e.std_err.find("answered unattended"), std::string::npos) << e.std_err;
  ASSERT_TRUE(in.has(kSaved)) << e.std_err;
  const std::string acf = in.read(kSaved);
  ASSERT_EQ(acf.size(), static_cast<size_t>(ACF_FILE_BYTES));
  struct typed {
    const char* what;
    size_t at;
    float want;
  };
  const typed floats[] = {
      {"power_max", offsetof(veh_struct, power_max), 180.0f},
      {"RSC_redline_ENGN", offsetof(veh_struct, RSC_redline_ENGN), 2700.0f},
      {"RSC_idlespeed_ENGN", offsetof(veh_struct, RSC_idlespeed_ENGN), 600.0f},
      {"semilen_SEG[0]", AT(semilen_SEG, 0), 3.2f},
      {"Croot[0]", AT(Croot, 0), 6.5f / 12.0f},
      {"Ctip[0]", AT(Ctip, 0), 3.8f / 12.0f},
      {"m_empty", offsetof(veh_struct, m_empty), 1680.0f},
      {"m_fuel_tot", offsetof(veh_struct, m_fuel_tot), 318.0f},
      {"m_max", offsetof(veh_struct, m_max), 2550.0f},
      {"Vso_kts", offsetof(veh_struct, Vso_kts), 40.0f},
      {"Vs_kts", offsetof(veh_struct, Vs_kts), 48.0f},
      {"Vfe_kts", offsetof(veh_struct, Vfe_kts), 110.0f},
      {"Vno_kts", offsetof(veh_struct, Vno_kts), 129.0f},
      {"Vne_kts", offsetof(veh_struct, Vne_kts), 163.0f},
      {"semilen_SEG[9]", AT(semilen_SEG, 9), 18.05f},
      {"semilen_SEG[8]", AT(semilen_SEG, 8), 18.05f},
      {"Croot[9]", AT(Croot, 9), 5.67f},
      {"sweep1[9]", AT(sweep1, 9), -1.35f},
      {"Zarm[9]", AT(Zarm, 9), 9.58f},
      {"incidence[9][0]", element(offsetof(veh_struct, incidence), 9, 0), 1.5f},
      {"incidence[9][7]", element(offsetof(veh_struct, incidence), 9, 7), -1.5f},
      {"semilen_SEG[17]", AT(semilen_SEG, 17), 6.94f},
      {"Zarm[17]", AT(Zarm, 17), 22.47f},
      {"incidence[17][3]", element(offsetof(veh_struct, incidence), 17, 3), -3.5f},
      {"Croot[18]", AT(Croot, 18), 5.33f},
      {"dihed1[18]", AT(dihed1, 18), 90.0f},
      {"sweep1[18]", AT(sweep1, 18), 30.0f},
      {"ail1_cratT", offsetof(veh_struct, ail1_cratT), 0.25f},
      {"elev_cratR", offsetof(veh_struct, elev_cratR), 0.35f},
      {"rudd_cratT", offsetof(veh_struct, rudd_cratT), 0.35f},
      {"elev_up", offsetof(veh_struct, elev_up), 28.0f},
      {"elev_dn", offsetof(veh_struct, elev_dn), 23.0f},
      {"rudd_lr", offsetof(veh_struct, rudd_lr), 25.0f},
      {"flap_dn[1]", AT(flap_dn, 1), 10.0f},
      {"flap_dn[3]", AT(flap_dn, 3), 30.0f},
      {"Yarm[67]", AT(Yarm, 67), -1.22f},
      {"tire_radius[67]", AT(tire_radius, 67), 0.56f},
      {"Xarm[68]", AT(Xarm, 68), -2.17f},
      {"Zarm[69]", AT(Zarm, 69), 11.81f},
      {"gear_leglen[69]", AT(gear_leglen, 69), 5.5f},
      {"tire_swidth[69]", AT(tire_swidth, 69), 0.42f},
      {"cgZ", offsetof(veh_struct, cgZ), 9.62f},
      {"cgZ_aft", offsetof(veh_struct, cgZ_aft), 10.21f},
      {"tank_rat[1]", AT(tank_rat, 1), 0.5f},
      {"tank_X[0]", AT(tank_X, 0), -5.41f},
      {"tank_Y[1]", AT(tank_Y, 1), 1.73f},
  };
  for (const typed& t : floats) EXPECT_NEAR(acf_get<float>(acf, t.at), t.want, 2e-3) << t.what;
  struct flag {
    const char* what;
    size_t at;
    int want;
  };
  const flag ints[] = {
      {"els[9]", AT(els, 9), 8},
      {"flap[9][0]", element(offsetof(veh_struct, flap), 9, 0), 0},
      {"flap[9][4]", element(offsetof(veh_struct, flap), 9, 4), 1},
      {"ail1[9][5]", element(offsetof(veh_struct, ail1), 9, 5), 1},
      {"ail1[8][7]", element(offsetof(veh_struct, ail1), 8, 7), 1},
      {"elev[17][0]", element(offsetof(veh_struct, elev), 17, 0), 1},
      {"elev[16][3]", element(offsetof(veh_struct, elev), 16, 3), 1},
      {"rudd[18][3]", element(offsetof(veh_struct, rudd), 18, 3), 1},
      {"gear_steers[67]", AT(gear_steers, 67), 1},
      {"gear_steers[68]", AT(gear_steers, 68), 0},
      {"num_tanks", offsetof(veh_struct, num_tanks), 2},
      {"flap_detents", offsetof(veh_struct, flap_detents), 3},
  };
  for (const flag& t : ints) EXPECT_EQ(acf_get<int>(acf, t.at), t.want) << t.what;
  for (const laid_slot& l : kLaid) {
    EXPECT_EQ(acf_get<int>(acf, AT(ins_type, l.slot)), l.type) << l.slot;
    EXPECT_EQ(acf_get<float>(acf, AT(ins_x, l.slot)), l.x) << l.slot;
    EXPECT_EQ(acf_get<float>(acf, AT(ins_y, l.slot)), l.y) << l.slot;
  }
  // The editor's own picture of the laid panel (zoom 1, no scroll: a panel
  // point is the window pixel counted upward, lifted by what the cockpit
  // type's panel picture has below the design space).
  shot_image laid;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &laid));
  SHOT_write_png("new_aircraft_default_panel.png", laid);
  const int lift = EDITOR_panel_lift(in, acf_get<int>(acf, offsetof(veh_struct, cockpit_type)));
  ASSERT_GE(lift, 0) << "no panel picture for the cockpit type";
  for (const laid_slot& l : kLaid) {
    SCOPED_TRACE(l.slot);
    double here = 0, aside = 0;
    shares_at(in, laid, l.type, static_cast<int>(l.x), static_cast<int>(l.y) + lift, &here, &aside);
    std::printf("editor: type %d at (%.0f, %.0f): %.2f of its marks show, %.2f beside\n", l.type, l.x, l.y, here, aside);
    EXPECT_GT(here, 0.5);
    EXPECT_GT(here, aside + 0.2);
  }
  std::remove((in.folder() + "screenshot_0.bmp").c_str());
}

}  // namespace

// One editor session serves both halves: the file it saves is checked figure
// by figure and in the editor's picture first (a fault there ends the test
// before the flight), then flown. Each half alone would type the whole
// session again.
TEST(NewAircraftToFlightDisplay, TypedFromNewIsSavedWithItsFiguresAndFliesFromKsbdWithTheLaidPanel)
{
  FlightInstall in;
  if (!in.make() || !in.has("Craftwright")) GTEST_SKIP() << "no simulator or editor in the build";
  make_in_editor(in);
  if (HasFatalFailure()) return;

  // The simulator with that aircraft: loaded without an alert, standing at
  // KSBD; full throttle by the key table, the brakes let go, right rudder
  // against the propeller and the yoke pulled at about 55 KIAS: the ground
  // speed rises all the roll and the wheels leave within the runway's length.
  const FlightRun first = in.first_start(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  in.edit_preferences(choose_saved);
  std::string f = "0 clock 20\n0 seed 1\n";
  for (int k = 0; k < 20; ++k) f += SCRIPT_key(30 + 2 * k, kThrottleUp);
  f += SCRIPT_key(90, kBrakes);
  for (int k = 0; k < 6; ++k) f += SCRIPT_key(100 + 2 * k, kRudderRight);
  for (int k = 0; k < 10; ++k) f += SCRIPT_key(760 + 2 * k, kPull);
  f += "1100 menu 308\n";
  const FlightRun r = in.run(f, 300, FLIGHT_UNDRAWN);  // only the logs are read; the panel below is drawn
  ASSERT_EQ(r.exit_status, 0) << r.std_err;
  EXPECT_EQ(r.std_err.find("answered unattended"), std::string::npos) << r.std_err;
  const std::string report = in.read("Zephon.out");
  const size_t sim = report.find("Simulating ");
  ASSERT_NE(sim, std::string::npos);
  EXPECT_NE(report.substr(sim, report.find('\n', sim) - sim).find(kSavedProgramPath), std::string::npos)
      << report.substr(sim, 200);
  FlightTrack tr;
  ASSERT_TRUE(FLIGHT_track(DATA_parse(r.data_out), &tr)) << r.data_out.substr(0, 600);
  ASSERT_GT(tr.size(), 20u);
  EXPECT_NEAR(tr.lat[0], kKsbdLat, 0.03);
  EXPECT_NEAR(tr.lon[0], kKsbdLon, 0.03);
  EXPECT_LT(tr.gs[0], 2.0) << "standing at the start";
  RunwayPlace rwy;
  ASSERT_TRUE(FLIGHT_runway(in, "KSBD", "06", 0.0f, 0.0f, &rwy));
  size_t off = 0;
  for (size_t i = 0; i < tr.size() && off == 0; ++i)
    if (tr.agl[i] > 2.0 && tr.gs[i] > 20.0) off = i;
  for (size_t i = 0; i < tr.size(); i += 5)
    std::printf("t %.1f gs %.1f agl %.1f vvi %.0f hdg %.0f\n", tr.t[i] - tr.t[0], tr.gs[i], tr.agl[i], tr.vvi[i], tr.hdg[i]);
  ASSERT_GT(off, 0u) << "no lift-off; last ground speed " << tr.gs.back() << " kt";
  for (size_t i = 0, j = 0; i < off; i = j) {
    for (j = i; j < off && tr.t[j] < tr.t[i] + 2.0; ++j) {}
    if (j < off && tr.gs[i] > 5.0) {
      EXPECT_GT(tr.gs[j], tr.gs[i]) << "at " << tr.t[i] - tr.t[0] << " s";
    }
  }
  double roll = 0.0;
  for (size_t i = 1; i <= off; ++i) roll += 0.5 * (tr.gs[i] + tr.gs[i - 1]) * 0.514444 * (tr.t[i] - tr.t[i - 1]);
  std::printf("lift-off at %.1f s after %.0f m of a %.0f m runway\n", tr.t[off] - tr.t[0], roll, rwy.len);
  EXPECT_LT(roll, rwy.len);

  // Its panel draws the laid instruments at their slots, each one's artwork
  // there and not a quarter of its width aside.
  std::string why;
  const std::map<std::string, double> v =
      EDITOR_sim_panel(in, std::vector<laid_slot>(std::begin(kLaid), std::end(kLaid)), &why);
  ASSERT_EQ(v.count("done"), 1u) << why;
  shot_image shot;
  ASSERT_TRUE(SHOT_read_bmp(EDITOR_newest_screenshot(in), &shot));
  SHOT_write_png("new_aircraft_panel_in_flight.png", shot);
  for (const laid_slot& l : kLaid) {
    SCOPED_TRACE(l.slot);
    const std::string k = "slot" + std::to_string(l.slot) + "_";
    EXPECT_EQ(v.at(k + "type"), l.type);
    EXPECT_EQ(v.at(k + "x"), l.x);
    ASSERT_EQ(v.count(k + "x1"), 1u) << "no panel picture drawn for the slot";
    const int cx = static_cast<int>(std::lround(v.at(k + "x1") + 0.5 * v.at(k + "w")));
    const int cy = static_cast<int>(std::lround(v.at(k + "y1") + 0.5 * v.at(k + "h")));
    double here = 0, aside = 0;
    shares_at(in, shot, l.type, cx, cy, &here, &aside);
    std::printf("simulator: slot %d at (%d, %d): %.2f of its marks show, %.2f beside\n", l.slot, cx, cy, here, aside);
    EXPECT_GT(here, 0.5);
    EXPECT_GT(here, aside + 0.2);
  }
}
