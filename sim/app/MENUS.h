// The simulator's menu commands: one item code names one command, carried out
// at once. The flight starts (airport items, navaids, random and special
// starts, the planet switch) are in MENUS_starts.cpp, the file commands in
// MENUS_files.cpp.
#pragma once
#include <string>

// Item codes with more than one user.
enum {
  MNU_ABOUT = 0, MNU_OPEN_ACF = 300, MNU_SAVE_SIT = 302, MNU_OPEN_SIT = 303, MNU_SAVE_SMO = 305,
  MNU_OPEN_SMO = 306, MNU_QUIT = 308, MNU_RANDOM_START = 614, MNU_EARTH = 616, MNU_MARS = 617,
  MNU_VIEW_FORWARD = 1500, MNU_CLEAR_PATH_VIEW = 1537, MNU_VIS_LEVEL = 1802, MNU_CYCLE_DUMP = 1803,
  MNU_SCREENSHOT = 1805, MNU_MOVIE = 1806, MNU_TEXT_DISP = 1809, MNU_CHECKLIST = 1812,
  MNU_STAB_PTCH = 1818, MNU_STAB_HDNG = 1819, MNU_REPLAY_TOGGLE = 1534,
};

// Bands of the airport items: menu x 300 + entry.
constexpr int ram1 = 6000, ram2 = 95999, tak1 = 96000, tak2 = 185999, vfr1 = 186000, vfr2 = 275999,
              ifr1 = 276000, ifr2 = 365999;

// Services of the dialogs, files, flight start, scenery and recorder that the
// commands call; tests put recorders in their place.
struct menus_services {
  int (*dialog_opensave)(int open_save, int file_type, std::string* file, std::string* path);
  int (*handle_prefs)(int prf, int opr, std::string path);
  int (*load_plane)(int p);
  void (*init_flt_0)(int type_start1, int type_start2);
  // Rebuilds the user's flight from the earliest filled entry among the
  // first `entries` of the recorded path; 0 when none is filled.
  int (*recall_earliest)(int entries);
  void (*check_for_shift)(double lat, double lon);
  // Height of the surface under the user's aircraft, its grid cell into flt[0].i, j.
  float (*ground_under_user)();
  void (*set_planet_specs)(int planet);
  void (*read_planet_nav)();
  void (*startwind)(int win);
  void (*logbook_write)();
  int (*has_multiplayer)();
  void (*NET_send)(const char* label, char* data, int len, int slot);
};
extern menus_services menu_svc;
menus_services MENUS_default_services();

// The dialog's file name and path of the situation and replay commands,
// kept between commands.
extern std::string this_sitmov_file, this_sitmov_path;

// Commands of MENUS_starts.cpp and MENUS_files.cpp, each run for its codes.
void MENUS_airport_start(int item);
void MENUS_navaid_start(int item);
void MENUS_random_start();
void MENUS_planet_switch(int item);
void MENUS_open_aircraft();
void MENUS_open_sitmov(int item);
void MENUS_save_sitmov(int item);
void MENUS_read_text(int item);

// The aircraft path as a situation file stores it: relative to the program
// folder when it lies inside it, else whole; and back.
std::string MENUS_stored_acf_path(const std::string& full);
std::string MENUS_full_acf_path(const std::string& stored);
