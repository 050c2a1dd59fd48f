// Constant, language-text, region and network records. Each is kept for the
// whole program: con, env and net are zeroed at start-up; stl owns its strings,
// which start empty and are refilled when the language changes.
#pragma once
#include <string>
#include <type_traits>

#include "hl_defs.h"

constexpr int MENU_NAME_MAX = 40;  // characters kept of a menu name; longer names are cut
constexpr int CHECKLIST_LINES = 200;
constexpr int LANDUSE_TEX_MAX = 49;  // land-use textures the land-use table may name
constexpr int NAV_NAME_SLOTS = 6;    // one per radio receiver
constexpr int BOAT_SLOTS = 6;        // ships
constexpr int PEER_SLOTS = 40;       // network peer table
constexpr int IP_STR_DIM = 16;       // dotted address text with its terminator
constexpr int PORT_STR_DIM = 6;      // port number text with its terminator
constexpr int MESS_STR_DIM = 150;    // text message typed for the peers

// Unit-conversion factors, planet constants and the air at the user's aircraft.
// Each conversion pair is named "from" to "to"; the second of a pair is
// 1 / the first, computed in single precision.
struct con_struct {
  float planet_mu;                   // gravitational parameter, m^3/s^2
  float planet_rad;                  // m
  float planet_mu_air;               // dynamic viscosity of air, Pa s
  float planet_rho_water;            // kg/m^3
  float planet_deg_mtrs;             // metres per degree of arc on the surface
  float sl_T_cel;                    // sea level, deg C
  float sl_P_pas;                    // sea level, Pa
  float sl_r_met;                    // sea-level density, kg/m^3
  float lcl_T_cel, lcl_T_cel_total;  // static and total temperature at the user's aircraft, deg C
  float lcl_P_pas;                   // Pa
  float lcl_r_met;                   // kg/m^3
  float lcl_sig;                     // local over sea-level density
  float lcl_a;                       // speed of sound, m/s
  float lcl_g;                       // m/s^2
  float pi, pim2, pid2;              // pi, 2 pi, pi/2
  float R;                           // gas constant of air, J/(kg K)
  float c;                           // speed of light, m/s
  float g;                           // standard gravity of the unit conversions, m/s^2 (not 9.80665)
  float lb_per_gallon_gas;
  float lbstokgs, kgstolbs;
  float fttomtrs, mtrstoft;
  float hptowatt, watttohp;
  float radtodeg, degtorad;
  float ktstofps, fpstokts;
  float ktstomsc, msctokts;       // knots to m/s
  float rpmtorsc, rsctorpm;       // rpm to rad/s
  float fpmtomsc, msctofpm;       // ft/min to m/s
  float nmtomtrs, mtrstonm;       // nautical miles to metres
  float sftosmtr, smtrtosf;       // square feet to square metres
  float lbstontn, ntntolbs;       // pounds force to newtons
  float ftlbtonm, nmtoftlb;       // foot-pounds to newton-metres
  float endtomed, medtoend;       // density, slug/ft^3 to kg/m^3
  float enptomep, meptoenp;       // pressure, lb/ft^2 to Pa
  float enItomtI, mtltoenl;       // moment of inertia, lb ft^2 to kg m^2
  float nm_to_sm, sm_to_nm;       // nautical to statute miles
  float pasto_hg, hg_topas;       // Pa to inches of mercury
  float milto_hg, hg_tomil;       // millibars to inches of mercury
  float lbhtokgs, kgstolbh;       // lb/h to kg/s
  int metric_temp, metric_press;  // 1: show deg C and millibars instead of deg F and inches of mercury
};
static_assert(std::is_trivially_copyable_v<con_struct>);
static_assert(std::is_standard_layout_v<con_struct>);

// Texts of the chosen language and the other strings the interface shows.
struct stl_struct {
  std::string win_name;
  std::string menu_name[MENU_MAX];  // at most MENU_NAME_MAX characters
  std::string item_name[MENU_MAX][ITEM_MAX];
  std::string text[TEXT_MAX];  // numbered texts of the language file
  std::string help_message;    // help tip under the mouse, set each frame
  std::string verbal_string;   // last text given to speech
  float verbal_timeout;        // real_time until which verbal_string stays on screen
  char has_text_disp, show_text_disp;
  std::string buff_text_disp;
  char has_checklist, show_checklist;
  std::string buff_checklist[CHECKLIST_LINES];
  std::string tex_path[LANDUSE_TEX_MAX];
  std::string custom_scene_path;  // custom-scenery folder of the current tile, when it comes from one
  std::string movie_entered_name, movie_entered_path;
  std::string movie_actual_path;
  std::string nav_name[NAV_NAME_SLOTS];  // aid tuned on each receiver
};

// The planet, the loaded region's placement, the last ground query and ships.
// Positions are in the local frame of the loaded region, metres.
struct env_struct {
  int planet;                            // 0 Earth, 1 Mars
  float lat_sou, lon_wes;                // region's south and west edges, degrees
  float obj_y_top;                       // top of the object or deck found by the last ground query
  float lo_x, hi_x, lo_z, hi_z;          // region extent
  float mag_var;                         // magnetic variation at the user's aircraft, degrees
  float terrain_ctr[3], terrain_nrm[3];  // point and normal found by the last ground query
  int surf_tex;                          // surface code under the last query point
  float roughness;
  int rwy_wrl_over;                    // runway under the user's aircraft
  int over_carr, over_frig, over_obs;  // 1: the last query point is over carrier, frigate, object
  float boat_x[BOAT_SLOTS], boat_y[BOAT_SLOTS], boat_z[BOAT_SLOTS];
  float boat_the[BOAT_SLOTS], boat_psi[BOAT_SLOTS], boat_phi[BOAT_SLOTS];  // degrees
  float boat_vthe[BOAT_SLOTS], boat_vpsi[BOAT_SLOTS], boat_vphi[BOAT_SLOTS];
  float jet_vel[3];                      // velocity of the far end of jet_line, m/s
  float jet_line[2][3], tow_line[2][3];  // two end points each
  float tow_line_alph, tow_line_beta;    // tow rope angles relative to the aircraft
};
static_assert(std::is_trivially_copyable_v<env_struct>);
static_assert(std::is_standard_layout_v<env_struct>);

// Network link settings, peer table and the data-input override flags.
struct inet_struct {
  int ser_com;      // serial console port: 0 the first, otherwise the second
  float data_rate;  // data-output sends per second
  int auto_set_mp;  // find the peers automatically
  int mp_dig[4];    // address used when peers are found automatically
  int our_ip_int;
  char their_ip_str[PEER_SLOTS][IP_STR_DIM];
  char their_port_str[PEER_SLOTS][PORT_STR_DIM];
  int con_ip_int[PEER_SLOTS];  // sender of the last datagram for the slot
  float con_time[PEER_SLOTS];  // real_time of that datagram
  int use_ip[PEER_SLOTS];      // send to this peer
  int got_ip[PEER_SLOTS];      // peer has been heard from
  char str_mess_snd[MESS_STR_DIM];
  int last_PFC_auto_button_input;
  int PFC_auto_mode_display;         // the serial console's autopilot lamps
  int extern_PFC_auto_mode_display;  // 1 while a plug-in sets those lamps itself
  // Override flags: 1 while data input supplies that kind of value, so the
  // code that normally computes it leaves it alone.
  int getting_auto_mode, getting_hdng, getting_ptch, getting_roll, getting_thro, getting_prop, getting_rawjoy,
      getting_astab, getting_flightcons, getting_indcons, getting_gearbrake, getting_loc_0, getting_nav_NC,
      getting_nav_ADF, getting_nav_DME, getting_nav_GPS, getting_FD, getting_camera, getting_annuns,
      getting_ff, getting_terrain, getting_avidyne;
};
static_assert(std::is_trivially_copyable_v<inet_struct>);
static_assert(std::is_standard_layout_v<inet_struct>);
