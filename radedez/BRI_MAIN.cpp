// The briefing program's entry, its start-up, its one screen and its menu.
// It keeps no preference file of its own and never writes the simulator's.
#include "BRI_MAIN.h"

#include <fstream>

#include "HL_ALERT.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "INITNAV_apt.h"
#include "IO_ACF.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "hl_string.h"

BRI_stg_struct stg_bri;

namespace {

constexpr int SCREEN_FILL = 19;     // the fill of the program's one screen
constexpr int TEXT_COLOUR = 40;     // palette colour of the briefing texts
constexpr float TEXT_WRAP = 800.0f;
constexpr int FILE_KIND_ACF = 4;
constexpr float START_ALT_FT = 5000.0f;

// The screen's own state between frames.
struct screen_struct {
  int e = 0;                 // the list that takes typing: 0 departure, 1 arrival
  int entry_field[2] = {-1, -1};  // each list's own search box; none has the keys at start
  char str_entry[2][STR_DIM] = {};  // each list's own search text
} scr;

// The aircraft read last (or the start-up's name): where a refused pick goes back to.
std::string acf_name_before, acf_path_before;

void start_briefing()
{
  MACIBM_init();
  BRI_start();
}

// One airport list with its own search text and search box.
void airport_list(int which, float x, int* sel, int* hil)
{
  char* text = scr.str_entry[which];
  if (scr.e == which) C_to_C(g_cs_input, text);
  mnw.entry_field = scr.entry_field[which];
  if (BTN_big_name_list(LIST_AIRPORTS, x, 565.0f, sel, hil, 0, static_cast<int>(vec_apt.size()) - 1, text))
    scr.e = which;
  scr.entry_field[which] = mnw.entry_field;
  if (scr.e == which) C_to_C(text, g_cs_input);
}

}  // namespace

float BRI_cruise_speed(float Vno_kts, int engn_type)
{
  float factor = 1.0f;
  if (engn_type == 0 || engn_type == 1) factor = 1.1f;        // reciprocating
  else if (engn_type == 2 || engn_type == 8) factor = 1.5f;   // turbine
  else if (engn_type == 4 || engn_type == 5) factor = 2.0f;   // jet
  return Vno_kts * 0.75f * factor;
}

namespace {

// Reads the aircraft veh[0] names; one that cannot be read puts back the one
// read before, and says so when tell is set.
int read_aircraft(bool tell)
{
  if (IO_acf(0, 0, 0)) {
    stg_bri.Vcruise = BRI_cruise_speed(veh[0].Vno_kts, veh[0].engn_type[0]);
    acf_name_before = veh[0].name;
    acf_path_before = veh[0].path;
    return 1;
  }
  // Nothing picked yet (the start-up's name): nothing to tell.
  if (tell && veh[0].path[0] != 0) {
    __MACIBM_alert(0, "I could not read this aircraft file:", veh[0].path,
                   "Aircraft files are read only from inside the program's folder, and whole.",
                   "The aircraft read before stays chosen.", ALERT_MESSAGE, "BRI_MAIN", __LINE__);
  }
  C_to_C(acf_name_before.c_str(), veh[0].name);
  C_to_C(acf_path_before.c_str(), veh[0].path);
  return 0;
}

// The simulator's last flight: its aircraft, read so that the request names
// its tail number and type, and its airport as the departure.
void take_last_flight()
{
  if (veh[0].path[0] != 0) read_aircraft(false);
  const auto it = apt_hash.find(apt_hash_key(msc.apt_id_str));
  if (it != apt_hash.end() && it->second >= 0 && it->second < static_cast<int>(vec_apt.size()))
    stg_bri.dep_sel = it->second;
}

}  // namespace

int prep_plane() { return read_aircraft(true); }

void BRI_start()
{
  env.planet = 0;
  stg_bri = BRI_stg_struct{};
  stg_bri.alt = START_ALT_FT;
  mnw.search_type = 1;  // the airport lists search by identifier

  C_to_C("untitled.acf", veh[0].name);
  veh[0].path[0] = 0;
  acf_name_before = veh[0].name;
  acf_path_before.clear();
  IO_apt(0, ear_path + "apt.dat");
  prep_plane();

  // The simulator's preferences name the flight to brief and hold the
  // weather set in it, which stands wherever no station reports; they are
  // read also when there are reports.
  const bool have_reports = std::ifstream(native_path(app_path + BRI_RWX_FILE)).good();
  const bool have_prefs = handle_prefs(PRF_GEN, IO_READ, gen_path) != 0;
  if (have_prefs) take_last_flight();
  if (!have_reports && !have_prefs)
    __MACIBM_alert(0, "I could not find an Zephon prefs file or a Metar.rwx weather file!",
                   "In other words, I have no weather to give you a briefing with!", "", "", ALERT_FATAL, "BRI_MAIN",
                   __LINE__);
  BRI_keep_set_weather();
}

const char* BRI_search_text(int list) { return scr.str_entry[list == 0 ? 0 : 1]; }

void BRI_reset()
{
  scr = screen_struct{};
  stg_bri = BRI_stg_struct{};
  req.clear();
  dep.clear();
  enr.clear();
  arr.clear();
  wxr_ztime = wxr_baro = 0.0f;
  wxr_obsvis = wxr_obsden = 0;
}

void BRI_screen()
{
  OGL_plot_background();
  BTN_fillwin(0, SCREEN_FILL);

  airport_list(0, 10.0f, &stg_bri.dep_sel, &stg_bri.dep_hil);
  airport_list(1, 350.0f, &stg_bri.arr_sel, &stg_bri.arr_hil);

  // A cancelled dialog leaves the field as it was; the start-up's name has no file to read.
  if (BTN_select_file(700.0f, 650.0f, veh[0].name, veh[0].path, FILE_KIND_ACF, LIST_OPEN, stl.text[0]) &&
      veh[0].path[0] != 0)
    prep_plane();

  BTN_flt(800.0f, 600.0f, &stg_bri.alt, 5, 0, 0, stl.text[1]);
  if (BTN_action(830.0f, 550.0f, 0, 1, stl.text[2])) make_the_report();

  BTN_frame2(15, 10.0f, 320.0f, mnw.win_dx - 20.0f, 100.0f, "");
  BTN_frame2(15, 10.0f, 10.0f, mnw.win_dx - 20.0f, 300.0f, "");
  OGL_string(TEXT_COLOUR, 20.0f, 400.0f, req, TEXT_WRAP, CHARSET_PROPORTIONAL);
  OGL_string(TEXT_COLOUR, 20.0f, 290.0f, dep, TEXT_WRAP, CHARSET_PROPORTIONAL);
  OGL_string(TEXT_COLOUR, 20.0f, 190.0f, enr, TEXT_WRAP, CHARSET_PROPORTIONAL);
  OGL_string(TEXT_COLOUR, 20.0f, 90.0f, arr, TEXT_WRAP, CHARSET_PROPORTIONAL);
}

int WinMain() { return MACIBM_run(start_briefing); }

void APPLICATION_update() { BRI_screen(); }

void APPLICATION_handlemenu(int code)
{
  if (code == BRI_MENU_WRITE) BRI_write_briefing();
  if (code == BRI_MENU_QUIT) g_done = 1;  // the loop ends after this frame
}

// The program takes no keys of its own: typing goes to the search boxes, and
// Quit is the File menu's item.
void APPLICATION_handlekey(int, int) {}
