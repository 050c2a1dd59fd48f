// Element records of the scenery databases and scene lists, the per-cell
// record of the loaded region, and the replay path.
// Every vector owns its elements and every element its strings and nested
// vectors; nothing points into another vector except by index. Members are
// destroyed in reverse declaration order, so keep the order.
// Positions in the local frame of the loaded region are metres; latitudes,
// longitudes and headings are degrees.
#pragma once
#include <string>
#include <vector>

#include "hl_defs.h"
#include "hl_types_netmsg.h"

constexpr int DB_ID_DIM = 6;        // airport and aid identifiers: five characters and a zero
constexpr int DB_FIX_DIM = 6;       // fix names: five characters and a zero
constexpr int DB_RWY_NUM_DIM = 4;   // runway numbers: three characters and a zero
constexpr int ACT_DAT_DIM = 6;
constexpr int BRO_BURN_STAGES = 3;
constexpr int LIN_DATA_DIM = 12;

// ---- Airport database ----------------------------------------------------

// One runway or taxiway segment.
struct vec_rwy_struct {
  int geo_ind;  // its drawing geometry in vec_rwy_geo
  float lat;
  float lon;
  char num_str[DB_RWY_NUM_DIM];  // as in the file; a leading 'x' marks a taxiway
  float psi_true;
  float len;    // metres
  float width;  // metres
  float disp;   // displaced threshold, as in the file
  float blast;  // blast pad, as in the file
  int code;     // lighting code, as in the file
  int surf_tex;
  int shoulder;
  int markings;
  float roughness;
  char dis_left;  // has distance-remaining signs
};

// One start location.
struct vec_sta_struct {
  float lat;
  float lon;
  float psi;
  std::string sta_name;
};

// One windsock.
struct vec_soc_struct {
  float lat;
  float lon;
  char lit;
};

// One airport. A frequency of 0 or less means the airport has none of that kind.
struct vec_apt_struct {
  char inreg;  // lies in the loaded region
  int apt_type;  // 1 land airport, 16 seaplane base, 17 heliport (20 accepted)
  char apt_id[DB_ID_DIM];
  std::string apt_name;
  float h;  // elevation, metres
  char atc_twr;
  char def_bld;
  char twr_vis;
  // Tower viewpoint and beacon; a latitude or longitude within 0.01 degree of
  // 0 means there is none.
  float twr_lat;
  float twr_lon;
  float twr_hgt;  // metres
  float bcn_lat;
  float bcn_lon;
  int bcn_typ;
  int int_AWOS;
  std::string str_AWOS;
  int int_unicom;
  std::string str_unicom;
  int int_clearance;
  std::string str_clearance;
  int int_ground;
  std::string str_ground;
  int int_tower;
  std::string str_tower;
  int int_approach;
  std::string str_approach;
  int int_departure;
  std::string str_departure;
  std::vector<vec_rwy_struct> rwy;
  std::vector<vec_sta_struct> sta;
  std::vector<vec_soc_struct> soc;
};

// ---- Navigation database -------------------------------------------------

struct vec_nav_struct {
  int type;  // the file's row kind: 6 glide slope, 7..9 marker beacons
  float lat;
  float lon;
  float h;    // elevation, metres
  int frq;    // as in the file; 0 for marker beacons
  float sqr_range_deg;  // (range nm / 40)^2 x 1.5
  float psi_true;
  char nav_id[DB_ID_DIM];
  std::string nav_name;
  char inreg;
};

struct vec_fix_struct {
  float lat;
  float lon;
  char fix_name[DB_FIX_DIM];
  char inreg;
};

// One airway segment between two ends.
struct vec_awy_struct {
  float lat[2];
  float lon[2];
  std::string awy_name;
  char lohi;  // low or high airway
  char inreg;
};

// ---- Runway geometry -----------------------------------------------------

// One strip that draws a runway.
struct vec_rwy_pol_struct {
  int tex;
  float xyz[2][3];  // two points
};

// One runway light.
struct vec_apt_lit_struct {
  int color;
  float xyz[3];
};

struct vec_rwy_geo_struct {
  std::vector<vec_rwy_pol_struct> vec_rwy_pol;
  std::vector<vec_apt_lit_struct> vec_apt_lit;
};

// ---- Object models -------------------------------------------------------

// One drawing command of an object file.
struct vec_act_struct {
  int act;
  float dat[ACT_DAT_DIM];
};

// One level of detail.
struct vec_lod_struct {
  int dl_day;  // display lists
  int dl_nit;
  float dis_near_sqr;  // square metres
  float dis_far_sqr;
  std::vector<vec_act_struct> vec_act;
  // Metres about the model's origin that hold every point the level draws,
  // found before the list is compiled and the drawing commands let go;
  // negative while unknown.
  float radius = -1.0f;
};

struct vec_mod_struct {
  std::string path;
  int mod_type;  // 1 shared object textures (slots 478, 479), 2 its own (slots 500..999)
  int tex1;      // day texture slot
  int tex2;      // night texture slot
  std::vector<vec_lod_struct> vec_lod;
};

// One standing instance of an object model.
struct vec_ins_struct {
  int mod;  // index in vec_mod
  float xyzpsi[4];
};

// ---- Scene lists ---------------------------------------------------------

// A vehicle to draw this frame.
struct vec_any_car_struct {
  int type;
  float xyzpsidissqr[5];  // x, y, z, heading, squared distance from the viewer
  char lites;
  char brakes;
  char blinker;
};

// A smoke or dust puff.
struct vec_puf_struct {
  char in_play;
  float s_x;
  float s_y;
  float s_z;
  float s_vx;  // metres per second
  float s_vy;
  float s_vz;
  float s_miny;   // lowest height it may sink to
  float s_size;
  float s_dsize;  // growth per second
  int s_color;    // palette index
  float s_alpha;
  float s_rot;
};

// A bullet or rocket in flight.
struct vec_bro_struct {
  int type;
  int i;  // region cell of the last ground query under it: the next query's first guess
  int j;
  float S;  // reference area
  float mass;
  float burn_duration[BRO_BURN_STAGES];
  float burn_thrust[BRO_BURN_STAGES];
  float ratx;  // direction of travel as ratios
  float raty;
  float ratz;
  float vx;
  float vy;
  float vz;
  float x;
  float y;
  float z;
};

// ---- Region cells --------------------------------------------------------

// One straight segment of a line feature. data[0..2] is a point of the line
// (x, y, z); data[8] is -999 on the first segment of a line and positive on
// the others. The rest are the region loader's working values for the drawing.
struct vec_lin_struct {
  float data[LIN_DATA_DIM];
};

// A car driving along the cell's roads.
struct vec_hwy_car_struct {
  int r;      // segment in the cell's vec_roads
  float s;    // position along it, 0..1
  float dir;  // signed rate of travel along it
};

struct buc_struct {
  std::vector<vec_lin_struct> vec_roads;
  std::vector<vec_lin_struct> vec_trail;
  std::vector<vec_lin_struct> vec_rails;
  std::vector<vec_lin_struct> vec_power;
  std::vector<vec_lin_struct> vec_taxis;
  std::vector<vec_lin_struct> vec_river;
  std::vector<vec_hwy_car_struct> vec_hwy_car;
  std::vector<vec_ins_struct> vec_ins;
};

// ---- Replay path ---------------------------------------------------------
// Times are seconds of replay time.

struct warn_struct {
  float time;
  int warn_index;  // sound slot: 121 + the warning's position in the list
};

struct text_struct {
  float time;
  std::string text_str;
};

struct mark_struct {
  float time;
  std::string mark_str;
};

struct evnt_struct {
  float time1;
  float time2;
};

struct path_struct {
  int got_file;  // a flight-data-recorder file is loaded into the path
  float start_time_of_day;  // seconds
  int cntr_record;  // ring slot of the newest snapshot
  float lotime;
  float hitime;
  snap_struct snap[SNAP_MAX];  // a ring; the slot after the newest is empty
  float xyz[SNAP_MAX][2][3];  // position and a second point the path drawing uses
  float psi[SNAP_MAX];  // towards the next snapshot
  float the[SNAP_MAX];
  std::vector<warn_struct> warn;
  std::vector<text_struct> text;
  std::vector<mark_struct> mark;
  std::vector<evnt_struct> evnt;
};
