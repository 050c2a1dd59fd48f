// The orbiter flown with the older panel in the running program: the test
// install gives the orbiter its own legacy sheets and a layout of the
// primary display, the approach plan, the trajectory pages and the planet
// globe. The re-entry start 40 nm out sets Edwards as the destination; the
// plan shows its circle, fixes and the runway ahead and publishes the
// distance to go, the trajectory display shows the page that distance
// selects with its labels, the primary display its tapes, and the globe the
// planet under the aircraft. With the heading hold engaged the orbiter turns
// toward the first fix. Both screenshots are kept as golden pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "atlas_cells.h"
#include "autopilot.h"
#include "ol_kit.h"
#include "ol_misc.h"
#include "ol_orbiter.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

const char* const kOrbiter = "Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf";
const char* const kOrbiterFile = "Aircraft/Space Ships/Space Shuttle/Shuttle Orbiter";
const char* const kTwinFile = "Aircraft/General Aviation/Legacy Twin/Legacy Twin";
constexpr unsigned kReentryNear = 4809;

// The layout: the three displays across the top, the globe below the plan.
struct placed {
  int type;
  float x, y;
};
constexpr placed kLayout[] = {{188, 150, 370}, {189, 450, 370}, {190, 750, 370}, {477, 450, 130}};

// The aircraft file's body starts at byte 5; the layout's four arrays of 300
// follow each other from the body's byte 2308 (types, sizes, x, y).
constexpr long kInsType = 5 + 2308, kInsSize = 5 + 3508, kInsX = 5 + 4708, kInsY = 5 + 5908;

template <class T>
void put_array(std::fstream& f, long at, const std::vector<T>& v)
{
  f.seekp(at);
  f.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(T)));
}

// The test install links the aircraft folders to the build's install: a
// file written in place would change it for every later test. The link is
// taken away first, so what follows writes the test's own copy.
bool own_copy(const std::string& path)
{
  namespace fs = std::filesystem;
  std::error_code e;
  const std::string fresh = path + ".own";
  fs::copy_file(path, fresh, fs::copy_options::overwrite_existing, e);
  if (!e) fs::rename(fresh, path, e);
  return !e;
}

bool make_orbiter_legacy(const std::string& folder)
{
  namespace fs = std::filesystem;
  for (const char* k : {"_test_nearest", "_test_nearest_LIT", "_test_linear", "_test_linear_LIT", "_blend_linear",
                        "_compass_rose", "_HSI_rose"}) {
    const std::string to = folder + kOrbiterFile + k + ".bmp";
    std::error_code e;
    fs::remove(to, e);
    fs::copy_file(folder + kTwinFile + k + ".bmp", to, e);
    if (e) return false;
  }
  if (!own_copy(folder + kOrbiterFile + ".acf")) return false;
  std::vector<int> type(ACF_INS_SLOTS, -1);
  std::vector<float> size(ACF_INS_SLOTS, 1.0f), x(ACF_INS_SLOTS, 0.0f), y(ACF_INS_SLOTS, 0.0f);
  for (size_t i = 0; i < std::size(kLayout); ++i) type[i] = kLayout[i].type, x[i] = kLayout[i].x, y[i] = kLayout[i].y;
  std::fstream f(folder + kOrbiterFile + ".acf", std::ios::in | std::ios::out | std::ios::binary);
  if (!f) return false;
  put_array(f, kInsType, type);
  put_array(f, kInsSize, size);
  put_array(f, kInsX, x);
  put_array(f, kInsY, y);
  return static_cast<bool>(f);
}

class LegacyOrbiterDisplay : public PanelHere {
protected:
  LegacyOrbiterDisplay() : PanelHere(kOrbiter) {}
  void SetUp() override
  {
    PanelHere::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(make_orbiter_legacy(in_.folder())) << "could not lay out the orbiter's legacy panel";
  }
};

// What the kit recorded within 150 pixels of slot i's centre, in window
// pixels as the panel places the slot.
bool in_slot(const OLD_draw& d, int i)
{
  const float cx = mnw.win_x + veh[0].ins_x[i], cy = mnw.win_y + veh[0].ins_y[i] - mnw.look_up;
  return std::fabs(d.x - cx) < 150.0f && std::fabs(d.y - cy) < 150.0f;
}

int count_in(int i, OLD_draw_kind k, int state = -1)
{
  int n = 0;
  for (const OLD_draw& d : OLD_rec.calls) n += in_slot(d, i) && d.kind == k && (state < 0 || d.state == state);
  return n;
}

// The texts of charset n drawn in slot i: glyphs on one line that touch make
// one text.
std::vector<std::string> texts_in(int i)
{
  char of_cell[ATLAS_GLYPH_CELLS] = {};
  for (int c = 32; c < 127; ++c) {
    const int cell = atlas_cell_of_char(static_cast<unsigned char>(c));
    if (cell >= 0) of_cell[cell] = static_cast<char>(c);
  }
  std::vector<OLD_draw> g;
  for (const OLD_draw& d : OLD_rec.calls)
    if (in_slot(d, i) && d.kind == OLD_draw_kind::glyph && d.state == OLD_CS_N) g.push_back(d);
  std::stable_sort(g.begin(), g.end(), [](const OLD_draw& a, const OLD_draw& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  std::vector<std::string> out;
  for (size_t k = 0; k < g.size(); ++k) {
    const bool joins = k > 0 && g[k].y == g[k - 1].y && g[k].x - g[k - 1].x <= g[k - 1].w + 1.0f && g[k].x > g[k - 1].x;
    const char c = g[k].id >= 0 && g[k].id < ATLAS_GLYPH_CELLS ? of_cell[g[k].id] : '?';
    if (joins) out.back() += c;
    else out.emplace_back(1, c);
  }
  return out;
}

int times(const std::vector<std::string>& t, const std::string& s)
{
  return static_cast<int>(std::count(t.begin(), t.end(), s));
}

// Texts that hold s.
int holding(const std::vector<std::string>& t, const std::string& s)
{
  return static_cast<int>(
      std::count_if(t.begin(), t.end(), [&](const std::string& x) { return x.find(s) != std::string::npos; }));
}

std::string nm_label(float v) { return std::to_string(static_cast<int>(v)) + "nm"; }

// The approach line's far end (the touchdown point) and the orbiter's mark.
void runway_and_mark(int i, float* runway_y, float* mark_y)
{
  *runway_y = *mark_y = -1000.0f;
  for (const OLD_draw& d : OLD_rec.calls) {
    if (!in_slot(d, i)) continue;
    if (d.kind == OLD_draw_kind::line && d.id == 62) *runway_y = d.y + d.h;
    if (d.kind == OLD_draw_kind::needle && d.id == 42) *mark_y = d.y;
  }
}

void look_at_slots(std::ostringstream& o, const char* when)
{
  const int prim = HERE_slot_of(188), horz = HERE_slot_of(189), vert = HERE_slot_of(190);
  OLD_rec.calls.clear();
  HERE_recorded_frame();
  const std::string w = when;
  const auto put = [&](const char* name, double v) { HERE_put(o, (w + name).c_str(), v); };

  const std::vector<std::string> p = texts_in(prim);
  int captions = 0;
  // A tape's mark level with its caption joins it in one text ("005DEC"
  // while the orbiter slows at 5 ft/s^2): a caption is found inside a text.
  for (const char* c : {"ALPH", "KIAS", "VERT", "ALT", "DEC", "MACH"}) {
    captions += holding(p, c) == 1;
    put((std::string("cap_") + c).c_str(), holding(p, c));
  }
  put("prim_captions", captions);
  put("prim_tapes", count_in(prim, OLD_draw_kind::fill));
  // The deceleration read-out, right of its tape 78 pixels below the
  // display's centre (its sign cell over the tape's edge): whether it
  // carries a minus.
  {
    const float px = mnw.win_x + veh[0].ins_x[prim], py = mnw.win_y + veh[0].ins_y[prim] - mnw.look_up;
    const int minus = atlas_cell_of_char('-');
    int signs = 0, glyphs = 0;
    for (const OLD_draw& d : OLD_rec.calls)
      if (in_slot(d, prim) && d.kind == OLD_draw_kind::glyph && d.state == OLD_CS_N && std::fabs(d.y - (py - 78.0f)) < 3.0f &&
          d.x > px - 96.0f && d.x < px - 40.0f)
        ++glyphs, signs += d.id == minus;
    put("dec_glyphs", glyphs);
    put("dec_minus", signs);
  }
  put("mach", flt[0].Mach);
  // Height and speed together: the energy height, ft.
  put("energy_ft", (flt[0].dob_ele + flt[0].V_msc * flt[0].V_msc / (2.0 * con.g)) * con.mtrstoft);

  const std::vector<std::string> h = texts_in(horz);
  put("horz_title", times(h, "Horizontal Situation 1"));
  put("horz_o", times(h, "o"));
  put("horz_x", times(h, "x"));
  int labels = 0;
  for (const char* c : {"1", "2", "3"}) labels += times(h, c);
  put("horz_labels", labels);
  put("horz_circles", count_in(horz, OLD_draw_kind::frame, 1));
  float runway_y = 0, mark_y = 0;
  runway_and_mark(horz, &runway_y, &mark_y);
  put("runway_y", runway_y);
  put("mark_y", mark_y);
  put("dis_nm", OLD_dis_nm);
  put("hold", nav.hdg_hold_mag);

  const std::vector<std::string> v = texts_in(vert);
  const int page = OLD_EFIS_mode;
  put("page", page);
  put("page_lo", OLD_nomin_dis[page + 1]);
  put("page_hi", OLD_nomin_dis[page]);
  put("page_labels", times(v, nm_label(OLD_nomin_dis[page + 1])) + times(v, nm_label(OLD_nomin_dis[page])));
  put("vert_lines", count_in(vert, OLD_draw_kind::line));
  put("prim_x", mnw.win_x + veh[0].ins_x[prim]);
  put("prim_y", mnw.win_y + veh[0].ins_y[prim] - mnw.look_up);
  put("pitch", flt[0].the_ind[1]);
  const int globe = HERE_slot_of(477);
  put("globe_x", mnw.win_x + veh[0].ins_x[globe]);
  put("globe_y", mnw.win_y + veh[0].ins_y[globe] - mnw.look_up);
  PANEL_rec_stop();
}

void reentry(std::ostringstream& o)
{
  PLAT_post_message(PLAT_WM_COMMAND, kReentryNear, 0);
  SIM_frames(1);
  stg.battery = 1, stg.avionics = 1;
  SIM_frames(1);
  HERE_put(o, "legacy", veh[0].old_cus_layers);
  const int apt = nav.gps_use_index;
  HERE_put(o, "gps_type", nav.gps_type);
  HERE_put(o, "is_kedw", apt >= 0 && apt < static_cast<int>(vec_apt.size()) &&
                             std::strcmp(vec_apt[apt].apt_id, "KEDW") == 0);
  for (int code : {188, 189, 190, 477}) HERE_put(o, ("slot_" + std::to_string(code)).c_str(), HERE_slot_of(code));
  HERE_put(o, "start_rwy", msc.lcl_rwy_ram);
  HERE_put(o, "plan_rwy", OLD_orb_horz.rwy);
  if (HERE_slot_of(188) < 0 || HERE_slot_of(189) < 0 || HERE_slot_of(190) < 0) return;

  look_at_slots(o, "start_");
  HERE_screenshot();

  // From the start the first fix of the lake-bed 22 lies almost on the nose;
  // 6 nm further south the orbiter has it off to the left.
  flt[0].dob_z += 6.0 * con.nmtomtrs;
  SIM_frames(1);
  HERE_put(o, "hold_moved", nav.hdg_hold_mag);
  HERE_put(o, "psi0", flt[0].psi);

  // The heading hold flies the heading the plan selects.
  nav.mode_fdir = AP_FDIR_SERVOS, nav.mode_hdng = AP_HDNG_HOLD;
  SIM_frames(600);
  HERE_put(o, "mode", nav.mode_hdng);
  HERE_put(o, "phi", flt[0].phi);
  HERE_put(o, "mag_var", env.mag_var);
  look_at_slots(o, "turned_");
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

float wrap180(float a)
{
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

TEST_F(LegacyOrbiterDisplay, ReentryStartDrawsTheThreeDisplaysAndTheGlobe)
{
  const auto v = run(reentry);
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_EQ(v.count("slot_190"), 1u) << "the child did not finish its start";
  ASSERT_EQ(v.at("legacy"), 1.0) << "the orbiter's own sheets did not make it a legacy panel";
  ASSERT_EQ(v.at("gps_type"), 1.0);
  ASSERT_EQ(v.at("is_kedw"), 1.0) << "the destination is Edwards";
  for (int code : {188, 189, 190, 477}) ASSERT_GE(v.at("slot_" + std::to_string(code)), 0.0) << code;
  // The start and the plan land on the same runway, Edwards' entry 6.
  EXPECT_EQ(v.at("start_rwy"), 6.0);
  EXPECT_EQ(v.at("plan_rwy"), 6.0);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";

  for (const char* when : {"start_", "turned_"}) {
    SCOPED_TRACE(when);
    const auto at = [&](const char* name) { return v.at(std::string(when) + name); };
    // Primary display: the five tapes with their captions and the Mach number.
    EXPECT_EQ(at("prim_captions"), 6.0);
    EXPECT_GE(at("prim_tapes"), 5.0) << "tape backgrounds";
    // Approach plan: title, circle, fixes 1 to 3 and the touchdown point.
    EXPECT_EQ(at("horz_title"), 1.0);
    EXPECT_EQ(at("horz_circles"), 1.0);
    // Trajectory display: the page whose range holds the distance to go,
    // with both of its distance labels.
    EXPECT_LT(at("dis_nm"), at("page_hi"));
    EXPECT_GE(at("dis_nm"), at("page_lo"));
    EXPECT_EQ(at("page_labels"), 2.0);
    EXPECT_GE(at("vert_lines"), 3.0) << "the nominal line and its corridor";
  }
  // Right after the start no point is passed: four "o" and their labels, the
  // runway ahead of the orbiter; the distance to go the 40 nm out plus the
  // circle and the final (13.5 nm at least).
  EXPECT_EQ(v.at("start_horz_o"), 4.0);
  EXPECT_EQ(v.at("start_horz_x"), 0.0);
  EXPECT_EQ(v.at("start_horz_labels"), 3.0);
  EXPECT_GT(v.at("start_runway_y"), v.at("start_mark_y")) << "the runway lies ahead";
  EXPECT_GT(v.at("start_dis_nm"), 13.5);
  EXPECT_LT(v.at("start_dis_nm"), 80.0);
  EXPECT_EQ(v.at("start_page"), v.at("start_dis_nm") < 60.0 ? 5.0 : 4.0);
  // The re-entry is a glide: the throttle starts closed, so the orbiter's
  // energy height (height and speed together) only falls, and the drag
  // reads as a positive deceleration, with no minus before it. Nosed down
  // some 20 degrees in the turn it gains a little speed from its height
  // (Mach 2.58 to 2.67); at three quarters throttle its main engines pushed
  // it from Mach 2.6 to 7.7 in the 30 s.
  EXPECT_LT(v.at("turned_energy_ft"), v.at("start_energy_ft") - 1000.0) << "no engine thrust";
  EXPECT_LT(v.at("turned_mach"), v.at("start_mach") + 0.5);
  for (const char* when : {"start_", "turned_"}) {
    EXPECT_GE(v.at(std::string(when) + "dec_glyphs"), 3.0) << when;
    EXPECT_EQ(v.at(std::string(when) + "dec_minus"), 0.0) << when << "a slowing orbiter reads positive";
  }
  // Flown toward the first fix for 30 s the distance to go drops.
  EXPECT_LT(v.at("turned_dis_nm"), v.at("start_dis_nm") - 5.0);

  // Engaged with the first fix off the nose, the hold banks toward it.
  const float want = static_cast<float>(v.at("hold_moved") - v.at("mag_var"));
  const float error = wrap180(want - static_cast<float>(v.at("psi0")));
  ASSERT_GT(std::fabs(error), 1.0f);
  EXPECT_EQ(v.at("mode"), AP_HDNG_HOLD);
  EXPECT_GT(v.at("phi") * error, 0.0) << "banked toward the first fix";

  shot_image start, turned;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &start)) << "no screenshot";
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_1.bmp", &turned)) << "no screenshot";
  SHOT_write_png("legacy_orbiter_reentry.png", start);
  SHOT_write_png("legacy_orbiter_turned.png", turned);
  // The globe: the planet fills its disc, the corners of its box stay dark.
  const int gx = static_cast<int>(v.at("start_globe_x")), gy = static_cast<int>(v.at("start_globe_y"));
  ASSERT_TRUE(gx > 80 && gy > 80 && gx + 80 < start.w && gy + 80 < start.h) << gx << ", " << gy;
  // The globe: its mark at the centre; once the world's light falls on the
  // near side (after the turn) the planet is brighter than before and fills
  // its window to the bezel on both sides (the face's window is the disc).
  const float mark = SHOT_mean(start, gx - 3, gy - 3, 6, 6), around = SHOT_mean(start, gx + 25, gy - 3, 6, 6);
  const auto disc_of = [&](const shot_image& s) {
    return (SHOT_mean(s, gx - 45, gy - 5, 10, 10) + SHOT_mean(s, gx + 20, gy + 20, 10, 10) +
            SHOT_mean(s, gx - 5, gy - 45, 10, 10)) / 3.0f;
  };
  const float disc = disc_of(turned), dark = disc_of(start);
  const float left = SHOT_mean(turned, gx - 54, gy - 3, 4, 6), right = SHOT_mean(turned, gx + 50, gy - 3, 4, 6);
  std::printf("globe mark %.1f around %.1f disc %.1f (at the start %.1f) sides %.1f %.1f\n", mark, around, disc, dark,
              left, right);
  EXPECT_GT(mark, around + 10.0f) << "the aircraft's mark";
  // Gliding, 11 nm on and 14,000 ft lower, the planet reads about 2 levels
  // over the start's (6.9 against 4.9).
  EXPECT_GT(disc, dark + 1.5f) << "the planet";
  EXPECT_NEAR(left, disc, 4.0f) << "the planet at the window's left side";
  EXPECT_NEAR(right, disc, 4.0f) << "the planet at the window's right side";
  // The primary display's horizon, 70 pixels above its centre between the
  // tapes: the ball's sky and ground fill its window, split by the pitch.
  for (const auto& [when, shot] : {std::pair<const char*, const shot_image*>{"start_", &start}, {"turned_", &turned}}) {
    const int hx = static_cast<int>(v.at(std::string(when) + "prim_x"));
    const int hy = static_cast<int>(v.at(std::string(when) + "prim_y")) + 70;
    const int shift = static_cast<int>(std::lround(v.at(std::string(when) + "pitch") * 1.6));
    int sky = 0, ground = 0, all = 0;
    for (int y = hy - 40; y <= hy + 40; ++y)
      for (int x = hx - 40; x <= hx + 40; ++x) {
        const uint8_t* p = shot->px(x, y);
        ++all;
        sky += p[2] > 150 && p[2] > p[0] + 60;
        ground += p[0] > 90 && p[0] > p[2] + 40;
      }
    std::printf("%shorizon sky %d ground %d of %d, pitch %.1f\n", when, sky, ground, all,
                v.at(std::string(when) + "pitch"));
    EXPECT_GT(sky + ground, all / 2) << when << "the horizon's ball";
    if (std::abs(shift) < 30) {  // the horizon line inside the box: both halves show
      EXPECT_GT(sky, all / 10) << when;
      EXPECT_GT(ground, all / 10) << when;
    }
  }
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/legacy_orbiter_reentry.png", start, 100);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/legacy_orbiter_turned.png", turned, 100);
}

}  // namespace
