#include "keys_fixture.h"

#include <cstring>

#include "EVENT.h"
#include "FLTUTIL_replay.h"
#include "HL_TYPES.h"
#include "MENUS.h"
#include "SIM_MAIN_records.h"

namespace {

std::vector<std::string> g_calls;
void rec(const std::string& s) { g_calls.push_back(s); }
std::string args(int a) { return " " + std::to_string(a); }

event_services recording_event_services()
{
  event_services s = EVENT_default_services();
  s.update_dashbool = [](int t, int en) { rec("dashbool" + args(t) + args(en)); };
  s.update_XPNDR = [](int i) { rec("xpndr" + args(i)); };
  s.update_trims = [](int c, int held) { rec("trims" + args(c) + args(held)); };
  s.COMinc = [](int* f, int inc, int part) { rec("com" + args(f == &nav.Cfreq[0] ? 1 : f == &nav.Cfreq[1] ? 2 : 0) + args(inc) + args(part)); };
  s.NAVinc = [](int* f, int inc, int part) { rec("nav" + args(f == &nav.Nfreq[0] ? 1 : f == &nav.Nfreq[1] ? 2 : 0) + args(inc) + args(part)); };
  s.ADFinc = [](int* f, int inc, int part) { rec("adf" + args(f == &nav.Nfreq[2] ? 1 : 0) + args(inc) + args(part)); };
  s.XPNinc = [](int* f, int inc, int part) { rec("xpn" + args(f == &nav.transponder ? 1 : 0) + args(inc) + args(part)); };
  s.update_GPS = [](int i) { rec("gps" + args(i)); };
  s.plot_atc_options = [](int i) { rec("atc" + args(i)); };
  s.handle_pan_zoom = [](int z) { rec("panzoom" + args(z)); };
  s.start_fire = [] { rec("fire"); };
  s.has_multiplayer = [] { return 0; };
  s.NET_send = [](const char* label, char* data, int len, int slot) {
    rec(std::string("send ") + label + " " + std::string(data, static_cast<size_t>(len)) + args(len) + args(slot));
  };
  s.planes_to_handle = [](int most, int) { return most; };
  s.MOV_toggle = [] { rec("movie"); };
  s.OGL_screenshot = [] { rec("screenshot"); };
  return s;
}

menus_services recording_menu_services()
{
  menus_services s = MENUS_default_services();
  s.dialog_opensave = [](int, int, std::string*, std::string*) { return 0; };
  s.handle_prefs = [](int, int, std::string) { return 0; };
  s.load_plane = [](int p) {
    rec("load_plane" + args(p));
    return 1;
  };
  s.init_flt_0 = [](int a, int b) { rec("init_flt_0" + args(a) + args(b)); };
  // The recorder's own choice of the earliest entry; the recall only puts
  // the aircraft at the snapshot's place.
  s.recall_earliest = [](int entries) {
    rec("recall_earliest" + args(entries));
    const int n = replay_earliest(entries);
    if (n < 0) return 0;
    const snap_struct& a = pat.snap[n];
    flt[0].dob_lat = a.lat_lon_ele[0];
    flt[0].dob_lon = a.lat_lon_ele[1];
    flt[0].dob_y = a.lat_lon_ele[2];
    return 1;
  };
  s.check_for_shift = [](double, double) { rec("shift"); };
  s.ground_under_user = [] { return 0.0f; };
  s.set_planet_specs = [](int p) {
    env.planet = p;
    rec("planet" + args(p));
  };
  s.read_planet_nav = [] { rec("read_planet_nav"); };
  s.startwind = [](int w) { rec("window" + args(w)); };
  s.logbook_write = [] { rec("logbook"); };
  s.has_multiplayer = [] { return 0; };
  s.NET_send = [](const char* label, char* data, int len, int slot) {
    rec(std::string("send ") + label + " " + std::string(data, static_cast<size_t>(len)) + args(slot));
  };
  return s;
}

}  // namespace

std::vector<std::string>& CommandTest::calls() { return g_calls; }

void CommandTest::SetUp()
{
  start_records_in(dir.folder());
  zero_path();
  zero_record(rel);
  zero_record(atc);
  scn.vis_math_level = 0;
  stl.show_text_disp = stl.show_checklist = stl.has_text_disp = stl.has_checklist = 0;
  evt_svc = recording_event_services();
  menu_svc = recording_menu_services();
  g_calls.clear();
  ren.view_menu_TYPE = ren.view_menu_ACTION = -1;
}

void CommandTest::TearDown()
{
  evt_svc = EVENT_default_services();
  menu_svc = MENUS_default_services();
  std::memset(mnw.key, 0, sizeof mnw.key);
}

void CommandTest::assign_all_slots()
{
  for (int s = 0; s < KEY_SLOTS; ++s) mnw.key[s] = key_of(s);
}
