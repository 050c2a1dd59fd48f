// Drawing only reads: what the scene draws, and how many times a frame, never
// changes the simulation. The simulator starts in a child of the test (each
// start a fresh copy of this process) from the generated install folder and
// runs the program's own frame; the comparisons run the same start with the
// scene drawn no, one or three times a frame, and the checks read what the
// world step sees between one frame's drawing and the next frame's flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FLTUTIL_ground.h"
#include "HL_NET_records.h"
#include "HL_NET_veh.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW.h"
#include "INITFLT.h"
#include "INITNAV_coords.h"
#include "INITPLN.h"
#include "IO_OBJ.h"
#include "SIM_MAIN_frame.h"
#include "SIM_MAIN_records.h"
#include "SCN_trace.h"
#include "autopilot.h"
#include "autopilot_local.h"
#include "sim_here.h"

namespace {

constexpr int CHILD_LIMIT_S = 600;
constexpr int KSBD_RWY_SURFACE = 163;  // runway 06-24's surface code
constexpr float KT = 0.514444f;

// ------------------------------------------------------------ records as bytes

// A named block of bytes in the child's answer.
void put(std::string* out, const std::string& name, const void* p, size_t n)
{
  const uint64_t len[2] = {name.size(), n};
  out->append(reinterpret_cast<const char*>(len), sizeof len);
  out->append(name);
  out->append(static_cast<const char*>(p), n);
}

struct block {
  std::string name, bytes;
};

std::vector<block> blocks_of(const std::string& s)
{
  std::vector<block> v;
  size_t at = 0;
  while (at + 16 <= s.size()) {
    uint64_t len[2];
    std::memcpy(len, s.data() + at, sizeof len);
    at += sizeof len;
    if (at + len[0] + len[1] > s.size()) break;
    v.push_back({s.substr(at, len[0]), s.substr(at + len[0], len[1])});
    at += len[0] + len[1];
  }
  return v;
}

// The records the simulation keeps: every aircraft's flight record, the
// environment, the atmosphere, the scene record (fires, wakes, wash puffs,
// balloons), the smoke puffs and the outside objects. Left out: the eye's
// visibility (atm.vis_ground, atm.vis_sky, worked out for the eye of each
// render: the picture's fog and the reach of what is drawn) and the scene
// record's two drawing reaches of the cars.
std::string records()
{
  std::string out;
  atm_struct a = atm;
  a.vis_ground = a.vis_sky = 0.0f;
  scn_struct c = scn;
  c.sqr_max_dis_moving = c.sqr_max_dis_parked = 0.0f;
  put(&out, "flt", flt, sizeof flt);
  put(&out, "env", &env, sizeof env);
  put(&out, "atm", &a, sizeof a);
  put(&out, "scn", &c, sizeof c);
  put(&out, "puffs", vec_puf.data(), vec_puf.size() * sizeof(vec_puf_struct));
  put(&out, "objects", arr_obj7, sizeof arr_obj7);
  return out;
}

// "" when equal, else where the first difference lies.
std::string first_difference(const std::string& a, const std::string& b)
{
  const std::vector<block> x = blocks_of(a), y = blocks_of(b);
  if (x.size() != y.size()) return "the records differ in number";
  for (size_t k = 0; k < x.size(); ++k) {
    if (x[k].bytes == y[k].bytes) continue;
    if (x[k].bytes.size() != y[k].bytes.size())
      return x[k].name + ": " + std::to_string(x[k].bytes.size()) + " against " + std::to_string(y[k].bytes.size()) +
             " bytes";
    size_t i = 0;
    while (x[k].bytes[i] == y[k].bytes[i]) ++i;
    return x[k].name + " from byte " + std::to_string(i);
  }
  return "";
}

// ------------------------------------------------------------ situations

// Scene renders a frame: 0 the frame step without the scene, else the
// program's own count of renders (ren.elum_renders; 0 and 1 both render once).
void set_renders(int renders)
{
  if (renders == 0) {
    sim_steps.world_scene_all_cases = [] {};
    return;
  }
  ren.elum_renders = renders == 1 ? 0 : renders;
}

// Rolling: the brakes off, the throttles at half.
void roll()
{
  flt[0].parkbrake = 0.0f;
  for (float& t : flt[0].CONT_thro_ref) t = 0.5f;
}

// Night at the airport in a thunderstorm: 22:00 local (8 hours behind UTC),
// a cumulonimbus layer over the field, rain.
// Visibility 3 nm under the storm; a thin field of puffs keeps the checked
// build's frames short.
void night_storm()
{
  mnw.zulu_time = 6.0f * 3600.0f;
  atm.cld_type[0] = 4;
  atm.base_h_MSL[0] = static_cast<float>(flt[0].dob_ele) + 900.0f;
  atm.tops_h_MSL[0] = atm.base_h_MSL[0] + 6000.0f;
  atm.rain_set = atm.tstm_set = 1.0f;
  atm.rate_change = 0.0f;
  atm.vis_rep = 3.0f * con.nmtomtrs;
  ren.sel_cld_num_rat = 0.2f;
  roll();
}

// Two smokestacks placed in the region 600 m and 2 km ahead of the aircraft,
// and two outside objects placed by the network's placement message: a
// smoking one on the ground near the aircraft, moving, and one in the air.
void objects_around()
{
  const flt_struct& f = flt[0];
  const float s = std::sin(f.psi * con.degtorad), c = std::cos(f.psi * con.degtorad);
  const float x0 = static_cast<float>(f.dob_x), z0 = static_cast<float>(f.dob_z);
  constexpr int SMOKESTACK = 6, BUILD_REGION = 10, BUILD_NETWORK = 12;
  for (const float d : {600.0f, 2000.0f})
    build_obs(x0 + d * s + 150.0f * c, z0 - d * c + 150.0f * s, 0.0f, 40.0f, "", SMOKESTACK, BUILD_REGION);
  const int M = build_obs(0.0f, 0.0f, 0.0f, 30.0f, "network stack", SMOKESTACK, BUILD_NETWORK);
  for (int k = 0; k < 2; ++k) {
    arr_obj7[k].model_index = M;
    net_objL.index = k;
    net_objL.lat_lon_ele[0] = f.dob_lat + 0.003 * (k + 1);
    net_objL.lat_lon_ele[1] = f.dob_lon + 0.002;
    net_objL.lat_lon_ele[2] = f.dob_ele + 300.0 * k;
    net_objL.psi_the_phi[0] = 30.0f;
    net_objL.psi_the_phi[1] = 2.0f * k;
    net_objL.psi_the_phi[2] = 0.0f;
    net_objL.on_ground = k == 0 ? 1 : 0;
    net_objL.smoke_size = k == 0 ? 6.0f : 0.0f;
    handle_OBJL();
  }
  roll();
}

// The second placement, a second later: the objects glide to it.
void objects_moved()
{
  for (int k = 0; k < 2; ++k) {
    net_objL.index = k;
    net_objL.lat_lon_ele[0] = flt[0].dob_lat + 0.003 * (k + 1) + 0.0004;
    net_objL.lat_lon_ele[1] = flt[0].dob_lon + 0.0025;
    net_objL.lat_lon_ele[2] = flt[0].dob_ele + 300.0 * k + 5.0;
    net_objL.psi_the_phi[0] = 45.0f;
    net_objL.on_ground = k == 0 ? 1 : 0;
    net_objL.smoke_size = k == 0 ? 6.0f : 0.0f;
    handle_OBJL();
  }
}

struct record_case {
  const char* name;
  void (*set_up)();
  void (*half_way)();  // nullptr: nothing
  int view;            // the view chosen after the start (the menu's view item)
  int frames;
};

// The start run in a child with the scene drawn `renders` times a frame; its
// records after the case's frames are collected with SIM_child_finish.
sim_child start_case(const record_case& c, int renders)
{
  return SIM_child_start(
      [&c, renders](std::string* bytes) {
        FlightInstall in;
        if (!in.make() || !SIM_start_here(in, sim_start_options{})) return false;
        SIM_draw_every_frame = true;  // what each drawn frame does is the point here
        SIM_frames(5);  // the start has settled: the first frame's floor is gone
        APPLICATION_handlemenu(c.view);
        c.set_up();
        set_renders(renders);
        SIM_frames(c.frames / 2);
        if (c.half_way) c.half_way();
        SIM_frames(c.frames - c.frames / 2);
        *bytes = records();
        return true;
      },
      CHILD_LIMIT_S);
}

class DrawingReads : public testing::TestWithParam<record_case> {};

// After the frames the records are the same byte for byte whether the scene
// was drawn not at all, once or three times a frame: in the default start
// rolling down the runway; at night in a thunderstorm (lightning strikes and
// their thunder, the cloud field rebuilt for the storm, rain, the aurora and
// meteors, cars' flashing lights); with outside objects moving and smoking
// and the region's smokestacks smoking, seen from the chase view.
TEST_P(DrawingReads, RecordsAreTheSameDrawnNoOnceOrThreeTimesAFrame)
{
  const record_case& c = GetParam();
  {
    FlightInstall probe;
    if (!probe.make()) GTEST_SKIP() << "no simulator in the build";
  }
  // The three starts at once, each in its own child and window.
  const sim_child children[3] = {start_case(c, 1), start_case(c, 0), start_case(c, 3)};
  std::string once, none, thrice, why;
  ASSERT_TRUE(SIM_child_finish(children[0], &once, &why)) << "drawn once: " << why;
  ASSERT_TRUE(SIM_child_finish(children[1], &none, &why)) << "not drawn: " << why;
  ASSERT_TRUE(SIM_child_finish(children[2], &thrice, &why)) << "drawn three times: " << why;
  EXPECT_EQ(first_difference(once, none), "") << "drawn once against not drawn";
  EXPECT_EQ(first_difference(once, thrice), "") << "drawn once against three times a frame";
  // The situation did what it is there for.
  const std::vector<block> b = blocks_of(once);
  ASSERT_EQ(b.size(), 6u);
  atm_struct a;
  std::memcpy(&a, b[2].bytes.data(), sizeof a);
  if (c.set_up == night_storm) {
    EXPECT_GT(a.strike_stop_time, 0.0f) << "no lightning struck";
  }
  if (c.set_up == objects_around) {
    EXPECT_GT(b[4].bytes.size(), 0u) << "no smoke puffs";
    obj7_struct o[NET_OBJ_SLOTS];
    std::memcpy(o, b[5].bytes.data(), sizeof o);
    EXPECT_GT(std::fabs(o[1].vx) + std::fabs(o[1].vz), 0.1f) << "the outside object does not move";
  }
}

std::string case_name(const testing::TestParamInfo<record_case>& i) { return i.param.name; }

constexpr int FORWARD_VIEW = 1500, CHASE_VIEW = 1518;

INSTANTIATE_TEST_SUITE_P(
    Situations, DrawingReads,
    testing::Values(record_case{"DefaultStart", roll, nullptr, FORWARD_VIEW, 300},
                    record_case{"NightStormAtKSBD", night_storm, nullptr, FORWARD_VIEW, 300},
                    record_case{"ObjectsAndSmoke", objects_around, objects_moved, CHASE_VIEW, 300}),
    case_name);

// ------------------------------------------------------------ what the world step sees

// Rolling down KSBD's runway 06 at 20 kt with the scene drawn every frame:
// the world step (its rolling sound, then the traffic stepped before the
// user's aircraft) sees the runway the scene query found under the aircraft,
// not open ground. The sound is the runway's rolling loop (slot 30), the
// rough-ground loop (slot 31) silent.
TEST(DrawingReadsSurface, TheWorldStepSeesTheRunwayItRollsOn)
{
  {
    FlightInstall probe;
    if (!probe.make()) GTEST_SKIP() << "no simulator in the build";
  }
  static std::vector<std::string> seen;
  std::string out, why;
  const bool ok = SIM_in_child(
      [](std::string* report) {
        FlightInstall in;
        sim_start_options o;
        o.sound = true;
        if (!in.make() || !SIM_start_here(in, o) || !mnw.sound_avail) return false;
        SIM_draw_every_frame = true;  // what each drawn frame does is the point here
        stg.numacf = 2;  // one traffic aircraft, stepped before the user's
        SIM_frames(5);
        roll();
        for (float& t : flt[0].CONT_thro_ref) t = 0.0f;
        flt_struct& f = flt[0];
        f.vx = 20.0f * KT * std::sin(f.psi * con.degtorad);
        f.vz = -20.0f * KT * std::cos(f.psi * con.degtorad);
        static sim_frame_steps real;
        real = sim_steps;
        sim_steps.world_math_all_cases = [] {
          char line[160];
          std::snprintf(line, sizeof line, "world step: surface %d runway %d at %.1f kt", env.surf_tex,
                        env.rwy_wrl_over, flt[0].V_msc / KT);
          seen.emplace_back(line);
          real.world_math_all_cases();  // the sound's upkeep is in it
          float pitch = 0, gain_30 = 0, gain_31 = 0;
          SOUND_slot_sent(30, &pitch, &gain_30);
          SOUND_slot_sent(31, &pitch, &gain_31);
          std::snprintf(line, sizeof line, "rolling sound: runway %.4f rough %.4f", gain_30, gain_31);
          seen.emplace_back(line);
        };
        sim_steps.plane_math_in_flight = [](int p) {
          if (p == 1) seen.push_back("traffic step: runway " + std::to_string(env.rwy_wrl_over));
          real.plane_math_in_flight(p);
        };
        SIM_frames(10);
        for (const std::string& s : seen) *report += s + "\n";
        return true;
      },
      CHILD_LIMIT_S, &out, &why);
  ASSERT_TRUE(ok) << why << "\n" << out;
  std::vector<std::string> lines;
  for (size_t a = 0, b; (b = out.find('\n', a)) != std::string::npos; a = b + 1) lines.push_back(out.substr(a, b - a));
  ASSERT_GE(lines.size(), 25u) << out;
  int surf = 0, rwy = 0, traffic_rwy = 0, n = 0;
  float speed = 0, loud = 0, rough = 1;
  for (const std::string& l : lines) {
    if (std::sscanf(l.c_str(), "world step: surface %d runway %d at %f kt", &surf, &rwy, &speed) == 3) {
      ++n;
      EXPECT_EQ(surf, KSBD_RWY_SURFACE) << l;
      EXPECT_GE(rwy, 0) << l;
      // The first frame's speed is the one before the push.
      if (n > 1) {
        EXPECT_NEAR(speed, 20.0f, 3.0f) << l;
      }
    } else if (std::sscanf(l.c_str(), "rolling sound: runway %f rough %f", &loud, &rough) == 2 && n > 1) {
      // Back through the device's scale (gain = 10^(cb / 2000), cb = sqrt(v / 2) 5000 - 5000, the user's
      // volume 1): rolling at 20 kt is sqrt(20 / 90) of the full loop.
      const auto volume = [](float gain) {
        const float root = (2000.0f * std::log10(gain) + 5000.0f) / 5000.0f;
        return root * root * 2.0f;
      };
      EXPECT_NEAR(volume(loud), std::sqrt(20.0f / 90.0f), 0.05f) << l;
      EXPECT_LT(volume(rough), 1e-3f) << l;
    } else if (std::sscanf(l.c_str(), "traffic step: runway %d", &traffic_rwy) == 1) {
      EXPECT_EQ(traffic_rwy, rwy) << "the traffic sees the runway the last query found";
    }
  }
  EXPECT_EQ(n, 10);
}

// A carrier's catapult start at sea with the scene drawn every frame: the
// crash test at the end of the world step finds the deck, so a centre of
// gravity below the deck is a crash (with resets off the crash shows as the
// crash's damping time) and the sea under the ship does not hide it.
TEST(DrawingReadsSurface, TheCrashTestSeesTheCarrierDeck)
{
  {
    FlightInstall probe;
    if (!probe.make()) GTEST_SKIP() << "no simulator in the build";
  }
  std::string out, why;
  const bool ok = SIM_in_child(
      [](std::string* report) {
        FlightInstall in;
        if (!in.make() || !SIM_start_here(in, sim_start_options{})) return false;
        SIM_draw_every_frame = true;  // what each drawn frame does is the point here
        init_flt_0(START_CARRIER_CAT, 0);
        stg.reset_on_crash = 0;
        SIM_frames(150);  // past the crash test's first five seconds, standing on the deck
        char line[200];
        std::snprintf(line, sizeof line, "deck %d ground %d damping %.2f\n", env.over_carr, flt[0].onground_any,
                      msc.crash_damp_timeout);
        *report += line;
        // Sunk through the deck between the flight step and the crash test.
        static sim_frame_steps real;
        real = sim_steps;
        sim_steps.world_math_in_flight = [] {
          flt[0].dob_y = flt[0].terrain_y_cg - 1.0;
          real.world_math_in_flight();
        };
        const float t = mnw.totl_time;
        SIM_frames(1);
        const int i = flt[0].i, j = flt[0].j;
        std::snprintf(line, sizeof line, "water %d deck %d damping %.2f after %.2f\n",
                      landuse[i][j] == 14 || landuse[i][j] == 15, env.over_carr, msc.crash_damp_timeout, t);
        *report += line;
        return true;
      },
      CHILD_LIMIT_S, &out, &why);
  ASSERT_TRUE(ok) << why << "\n" << out;
  int deck = 0, ground = 0, water = 0, deck2 = 0;
  float damp = 0, damp2 = 0, t = 0;
  ASSERT_EQ(std::sscanf(out.c_str(), "deck %d ground %d damping %f\nwater %d deck %d damping %f after %f", &deck,
                        &ground, &damp, &water, &deck2, &damp2, &t),
            7)
      << out;
  EXPECT_EQ(deck, 1) << "the world step does not see the deck under the aircraft";
  EXPECT_EQ(ground, 1);
  EXPECT_LT(damp, 0.01f) << "standing on the deck is no crash";
  EXPECT_EQ(water, 1) << "the ship is not at sea";
  EXPECT_GT(damp2, t) << "below the deck at sea, and no crash";
}

// The terrain data set (111) reports the plane under the user's aircraft:
// the other aircraft drawn around it, their shadows laid on the ground under
// them, and the eye's own ground query leave it as the user's contact left
// it, at the moment the data output writes it.
TEST(DrawingReadsSurface, TheTerrainDataSetIsTheUsersPlane)
{
  {
    FlightInstall probe;
    if (!probe.make()) GTEST_SKIP() << "no simulator in the build";
  }
  std::string out, why;
  const bool ok = SIM_in_child(
      [](std::string* report) {
        FlightInstall in;
        if (!in.make() || !SIM_start_here(in, sim_start_options{})) return false;
        SIM_draw_every_frame = true;  // what each drawn frame does is the point here
        stg.numacf = 4;
        SIM_frames(5);
        APPLICATION_handlemenu(1518);  // the chase view: the user's aircraft and its shadow drawn too
        roll();
        static float user_plane[6];
        static int frames = 0, same = 0, drawn = 0;
        static sim_frame_steps real;
        real = sim_steps;
        sim_steps.plane_math_in_flight = [](int p) {
          real.plane_math_in_flight(p);
          if (p != 0) return;
          std::memcpy(user_plane, env.terrain_ctr, sizeof env.terrain_ctr);
          std::memcpy(user_plane + 3, env.terrain_nrm, sizeof env.terrain_nrm);
        };
        sim_steps.world_scene_all_cases = [] {
          real.world_scene_all_cases();
          ++drawn;
        };
        sim_steps.world_math_all_cases = [] {
          // The data output writes in this step.
          if (drawn > 0) {
            ++frames;
            same += std::memcmp(user_plane, env.terrain_ctr, sizeof env.terrain_ctr) == 0 &&
                    std::memcmp(user_plane + 3, env.terrain_nrm, sizeof env.terrain_nrm) == 0;
          }
          real.world_math_all_cases();
        };
        // The traffic placed around the user's aircraft on ground of other
        // heights and slopes, near enough to be drawn.
        for (int p = 1; p < 4; ++p) {
          flt[p].dob_x = flt[0].dob_x + 120.0 * p;
          flt[p].dob_z = flt[0].dob_z - 200.0 * p;
        }
        SIM_frames(40);
        char line[120];
        std::snprintf(line, sizeof line, "%d %d %d", frames, same, stg.numacf);
        *report = line;
        return true;
      },
      CHILD_LIMIT_S, &out, &why);
  ASSERT_TRUE(ok) << why << "\n" << out;
  int frames = 0, same = 0, slots = 0;
  ASSERT_EQ(std::sscanf(out.c_str(), "%d %d %d", &frames, &same, &slots), 3) << out;
  EXPECT_EQ(slots, 4);
  EXPECT_GE(frames, 39);
  EXPECT_EQ(same, frames) << "frames whose data output saw another plane than the user's";
}

// ------------------------------------------------------------ the panel pass

// What the instruments could reach besides the records above: the navigation
// record (radios, plan, the autopilot's modes and holds), the settings
// (cabin, warnings, switches), the autopilot's memory and the weapons of
// every aircraft.
std::string cockpit_records()
{
  std::string out = records();
  put(&out, "nav", &nav, sizeof nav);
  // The settings without the aircraft paths, which name each run's own
  // install folder.
  stg_struct g = stg;
  for (char* path : {g.def_pln_path, g.acf_path_shuttle, g.acf_path_tow, g.acf_path_ref_airforce,
                     g.acf_path_ref_navy, g.acf_path_carry})
    std::memset(path, 0, STR_DIM);
  put(&out, "stg", &g, sizeof g);
  put(&out, "autopilot kept", &apk, sizeof apk);
  put(&out, "autopilot frame", &apf, sizeof apf);
  for (int p = 0; p < ACF_SLOTS; ++p) put(&out, "weapons " + std::to_string(p), veh[p].wpn, sizeof veh[p].wpn);
  return out;
}

// Every scene drawing of the frame (the panel pass, the head-up display, the
// maps drawn into their textures, the outside view) compared with the
// records just before it.
struct scene_watch {
  int drawings = 0;
  std::string first_change;
};
scene_watch g_watch;
void (*g_scene)() = nullptr;

void watched_scene()
{
  const std::string before = cockpit_records();
  g_scene();
  ++g_watch.drawings;
  const std::string d = first_difference(before, cockpit_records());
  if (!d.empty() && g_watch.first_change.empty()) g_watch.first_change = d;
}

struct panel_case {
  const char* aircraft;  // below the program's folder; nullptr for the default airliner
  int start;             // the menu's start command, 0 for 3 nm out on the approach
};

// A busy cockpit: power on, a three-entry plan on the GPS and the lateral
// navigation, holds set off their grids, the decision height above the
// aircraft, a NAV receiver silent, the cabin and head-up display switched,
// and every ignition key one turn from off, as the key command's first press
// leaves it (a position a turbine's key does not have: the start's keys,
// off or both, are where every key holds them); the speed brake between the
// lever's stops, and on an aircraft of more than one engine thrust
// vectoring fitted with each engine's throttle its own, as a joystick's
// axes would leave them.
void busy_cockpit()
{
  flt[0].sbrk_rqst = 0.3f;
  if (veh[0].num_engines > 1) {
    veh[0].vect_EQ = 1;
    for (int e = 0; e < veh[0].num_engines && e < ACF_ENGINES; ++e) flt[0].CONT_thro_ref[e] = 0.3f + 0.07f * e;
  }
  for (int& key : flt[0].CONT_ignition) key = 1;
  stg.battery = stg.avionics = 1;
  stg.inverter[0] = stg.inverter[1] = 1;
  stg.HUD_on = 1;
  stg.cabin_alt_set_ft = 8000.0f;
  if (nav.gps_type != 1) {
    for (int k = 0; k < 3; ++k) {
      nav.fms_type[k] = 13, nav.fms_index[k] = k;
      nav.fms_lat[k] = static_cast<float>(flt[0].dob_lat) + 0.01f * (k + 1);
      nav.fms_lon[k] = static_cast<float>(flt[0].dob_lon);
    }
    nav.fms_next_index = nav.fms_disp_index = 0;
    nav.gps_type = 13, nav.gps_use_index = 0;
    nav.HSIsel = 2;
    nav.mode_hnav = AP_HNAV_ARMED;
  } else {
    nav.mode_hdng = AP_HDNG_HOLD;
  }
  nav.mode_fdir = AP_FDIR_SERVOS;
  nav.hdg_hold_mag = 123.4f, nav.alt_hold_ft_dial = 3456.7f, nav.vvi_hold_fpm = -543.2f;
  nav.asi_hold_kts_mac = 151.3f, nav.km_is_mach = 0;
  nav.radalt_bug_ft = 2400.0f;
  nav.nav_type[0] = 0;
  nav.EFIS_tcas = 1;
}

// The default aircraft and their panels: the glass airliner, the round
// gauges, the legacy twin's sheets, the orbiter's displays and head-up
// display and the orbiter on legacy sheets, the fighter on legacy sheets
// with its moving maps, synthetic view and head-up display, the gyroplane's monitor, the
// glider's variometer, the turboprop's integrated displays, the helicopter.
const panel_case kPanelCases[] = {
    {nullptr, 0},
    {"Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf", 0},
    {"Aircraft:General Aviation:Legacy Twin:Legacy Twin.acf", 0},
    {"Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf", 4809},
    {"Aircraft:Space Ships:Legacy Orbiter:Legacy Orbiter.acf", 4809},
    {"Aircraft:Military:Legacy Fighter:Legacy Fighter.acf", 0},
    {"Aircraft:Gyroplanes:Two-Seat Gyroplane:Two-Seat Gyroplane.acf", 0},
    {"Aircraft:Gliders:Two-Seat Glider:Two-Seat Glider.acf", 0},
    {"Aircraft:General Aviation:Single Turboprop:Single Turboprop.acf", 0},
    {"Aircraft:Helicopters:Light Turbine Helicopter:Light Turbine Helicopter.acf", 0},
};
constexpr int kPanelFrames = 30;

// One child's flights, the scene drawn `renders` times a frame (0: not at
// all). Each frame's records go into the answer block by block as a digest;
// after each aircraft a line tells how many drawings there were and the
// first record a drawing changed.
bool panel_flights(int renders, std::string* report)
{
  FlightInstall in;
  if (!in.make() || !SIM_start_here(in, sim_start_options{})) return false;
  SIM_draw_every_frame = true;  // what each drawn frame does is the point here
  SIM_frames(5);
  g_scene = sim_steps.world_scene_all_cases;
  sim_steps.world_scene_all_cases = watched_scene;
  for (const panel_case& c : kPanelCases) {
    std::string name = "default airliner";
    if (c.aircraft) {
      name = c.aircraft;
      std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + c.aircraft).c_str());
      std::snprintf(veh[0].name, sizeof veh[0].name, "%s", name.substr(name.rfind(':') + 1).c_str());
      if (!load_plane(0)) {
        *report += name + ": not loaded\n";
        continue;
      }
    }
    if (c.start) APPLICATION_handlemenu(c.start);
    else init_flt_0(START_AIRPORT, START_APPR_3NM);
    APPLICATION_handlemenu(FORWARD_VIEW);
    set_renders(1);
    SIM_frames(1);
    busy_cockpit();
    if (renders == 0) sim_steps.world_scene_all_cases = [] {};
    else set_renders(renders);
    g_watch = scene_watch{};
    for (int f = 0; f < kPanelFrames; ++f) {
      SIM_frames(1);
      for (const block& b : blocks_of(cockpit_records()))
        *report += name + " frame " + std::to_string(f) + " " + b.name + " " +
                   std::to_string(std::hash<std::string>{}(b.bytes)) + "\n";
    }
    sim_steps.world_scene_all_cases = watched_scene;
    *report += name + ": " + std::to_string(g_watch.drawings) + " drawings, " +
               (g_watch.first_change.empty() ? "no change" : "changed " + g_watch.first_change) + "\n";
  }
  ren.elum_renders = 0;
  return true;
}

// The answer's lines that tell the drawings (`drawings` true) or its digests.
std::vector<std::string> lines_of(const std::string& s, bool drawings)
{
  std::vector<std::string> v;
  for (size_t a = 0, b; (b = s.find('\n', a)) != std::string::npos; a = b + 1)
    if ((s.find(" drawings, ", a) < b) == drawings) v.push_back(s.substr(a, b - a));
  return v;
}

// The first digest in which two answers differ, "" when none does.
std::string first_other_digest(const std::string& x, const std::string& y)
{
  const std::vector<std::string> a = lines_of(x, false), b = lines_of(y, false);
  for (size_t k = 0; k < a.size() && k < b.size(); ++k)
    if (a[k] != b[k]) return a[k] + " against " + b[k];
  return a.size() == b.size() ? "" : "one answer has more frames";
}

// Over the default aircraft and their panels, flown from the same state with
// the scene drawn not at all, once (`ren.elum_renders` 0 means one drawing)
// and three times a frame: every drawing leaves the records as it found
// them, and the records (the flight, environment, atmosphere, navigation
// and settings, the autopilot's and every aircraft's weapons) are the same
// byte for byte at the end of every frame in the three runs.
TEST(DrawingReadsPanel, TheSceneLeavesTheRecordsOverTheDefaultAircraft)
{
  {
    FlightInstall probe;
    if (!probe.make()) GTEST_SKIP() << "no simulator in the build";
  }
  const int counts[3] = {0, 1, 3};
  sim_child children[3];
  for (int k = 0; k < 3; ++k)
    children[k] = SIM_child_start([r = counts[k]](std::string* out) { return panel_flights(r, out); }, CHILD_LIMIT_S);
  std::string out[3], why;
  for (int k = 0; k < 3; ++k)
    ASSERT_TRUE(SIM_child_finish(children[k], &out[k], &why)) << counts[k] << " drawings a frame: " << why;
  constexpr int n = static_cast<int>(sizeof kPanelCases / sizeof kPanelCases[0]);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(std::to_string(counts[k]) + " drawings a frame");
    const std::vector<std::string> lines = lines_of(out[k], true);
    for (const std::string& l : lines) std::printf("%d a frame: %s\n", counts[k], l.c_str());
    ASSERT_EQ(static_cast<int>(lines.size()), n);
    // The scene step runs once a frame and draws its renders inside.
    const std::string want = ": " + std::to_string(counts[k] > 0 ? kPanelFrames : 0) + " drawings, no change";
    for (const std::string& l : lines) EXPECT_NE(l.find(want), std::string::npos) << l;
  }
  EXPECT_GT(lines_of(out[1], false).size(), static_cast<size_t>(n * kPanelFrames)) << "no digests";
  EXPECT_EQ(first_other_digest(out[1], out[0]), "") << "drawn once against not drawn";
  EXPECT_EQ(first_other_digest(out[1], out[2]), "") << "drawn once against three times a frame";
}

}  // namespace
