// The simulator's keyboard commands: the key table and its file, the hook
// every key-style command reaches the simulation through, and the panel,
// radio and network services the commands call.
#pragma once
#include <string>

#include "Hl_MNW_windows.h"  // window ids: the pause key still acts on the instructor map

// Commands of the key table mnw.key, by slot.
enum {
  KEY_PAUSE = 0, KEY_REVERSERS = 1, KEY_JETTISON = 2, KEY_BRAKES = 3, KEY_BRAKES_MAX = 4, KEY_GEAR = 5,
  KEY_IDENT = 6, KEY_CLOCK_BACK = 7, KEY_CLOCK_FWD = 8, KEY_OTTO_OFF = 9, KEY_ATR = 10, KEY_HDG = 11,
  KEY_WLV = 12, KEY_ASI = 13, KEY_VVI = 14, KEY_ALT = 15, KEY_LCA = 16, KEY_SYN = 17, KEY_HNAV = 18,
  KEY_VNAV = 20, KEY_TARG_PREV = 22, KEY_TARG_NEXT = 23, KEY_HDG_DN = 24, KEY_HDG_UP = 25,
  KEY_NIGHT_VISION = 26, KEY_PATH = 27, KEY_OBS1_DN = 28, KEY_RADIO_FIRST = 32, KEY_RADIO_LAST = 61,
  KEY_FLAPS_UP = 62, KEY_FLAPS_DN = 63, KEY_HEAT_OFF = 64, KEY_HEAT_ON = 65, KEY_SBRK_IN = 66,
  KEY_SBRK_OUT = 67, KEY_TRIM_FIRST = 68, KEY_FWD_VIEW = 74, KEY_LOOK_DOWN = 75, KEY_VIEW_NEXT = 76,
  KEY_VIEW_PREV = 77, KEY_ZOOM_IN = 89, KEY_ZOOM_OUT = 90, KEY_VIS_LEVEL = 91, KEY_REPLAY = 92,
  KEY_HUD_BRT = 94, KEY_XPDR_DN = 95, KEY_XPDR_UP = 96,
};

// Use codes of APPLICATION_handlekey beyond the frame's KEY_KIND_*: a
// key-table character sent by a device or panel.
constexpr int KEY_KIND_DEVICE = 2;

constexpr int ZOOM_IN_CODE = 0x7C01, ZOOM_OUT_CODE = 0x7C02;

// Special-key codes (use code 1).
enum {
  SKEY_TAB = 0x3000, SKEY_UP = 0x7E00, SKEY_DOWN = 0x7D00, SKEY_LEFT = 0x7B00, SKEY_RIGHT = 0x7C00,
  SKEY_PAD1 = 0x5300, SKEY_PAD2 = 0x5400, SKEY_PAD3 = 0x5500, SKEY_PAD4 = 0x5600, SKEY_PAD5 = 0x5700,
  SKEY_PAD6 = 0x5800, SKEY_PAD8 = 0x5B00,
};

// Instrument types handed to update_dashbool by the commands.
constexpr int DASH_JETTISON = 11, DASH_GEAR = 20, DASH_CLUTCH = 446;

// Services of the panel, radios, network and camera that the commands call.
// Switches go through the panel's switch handler as one click; services not
// built yet do nothing. Tests put recorders in their place.
struct event_services {
  void (*update_dashbool)(int manual_type, int en);
  void (*update_XPNDR)(int ident);
  void (*update_trims)(int code, int held);
  void (*COMinc)(int* freq, int inc, int part);
  void (*NAVinc)(int* freq, int inc, int part);
  void (*ADFinc)(int* freq, int inc, int part);
  void (*XPNinc)(int* code, int inc, int part);
  void (*update_GPS)(int input);
  void (*plot_atc_options)(int go);
  void (*handle_pan_zoom)(int z_type);
  void (*start_fire)();
  int (*has_multiplayer)();
  void (*NET_send)(const char* label, char* data, int len, int slot);
  // Aircraft slots the simulator handles, at most `most`.
  int (*planes_to_handle)(int most, int loading);
  void (*MOV_toggle)();
  void (*OGL_screenshot)();
};
extern event_services evt_svc;
event_services EVENT_default_services();

// Fills mnw.key from the key-assignment file at path (normally key_path +
// "Zephon.txt"). A file that cannot be opened (missing, a folder, no key
// file) leaves every slot 0, which matches nothing, with a line in
// "Error.out"; one the scanners cannot read ends the program with the fatal
// "File-scanning error!" naming it.
void EVENT_read_key_file(const std::string& path);

// The groups of the hook that sit before the key table (EVENT_fixed.cpp).
void EVENT_engine_keys(int code);  // use code 4
void EVENT_control_key(char c);    // use code 3
void EVENT_special_key(int code);  // use code 1
