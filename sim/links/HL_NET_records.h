// The link's own message records (setting, peer configuration, sound, object
// load and object placement) and the external objects they drive. Like the
// shared message records, each layout is a wire format: sizes and offsets are
// pinned. The records hold numbers in the machine's order once received.
#pragma once
#include <cstddef>
#include <type_traits>

#include "HL_TYPES.h"

constexpr int NET_LONG_PATH_DIM = 500;  // sound and object paths
constexpr int NET_OBJ_SLOTS = 200;      // external objects

// "GSET": one display or scenery setting.
struct gset_struct {
  int index;  // which setting, 0..23
  float change_it_to;
};

// "ISET": configure one peer slot.
struct iset_struct {
  int index;  // peer slot 0..39
  char their_ip_str[IP_STR_DIM];
  char their_port_str[PORT_STR_DIM];
  int use_ip;  // 1 on, 0 off
};

// "SOUN": play a sound file, relative to the program folder.
struct soun_struct {
  char path[NET_LONG_PATH_DIM];
};

#pragma pack(push, 4)
// "OBJN": load an object model into an object slot.
struct objN_struct {
  int index;  // object slot 0..199
  char path[NET_LONG_PATH_DIM];
};

// "OBJL": place an object.
struct objL_struct {
  int index;  // object slot 0..199
  double lat_lon_ele[3];  // degrees, degrees, metres
  float psi_the_phi[3];   // degrees
  int on_ground;          // 1: set it on the ground or deck below
  float smoke_size;       // puff size; 0 none
};
#pragma pack(pop)

// One external object, moved smoothly between placements.
struct obj7_struct {
  int inited;       // 1 once placed
  int model_index;  // object model in the object store; -1: none, nothing drawn
  float last_rec_time;  // totl_time of the last placement
  float vx, vy, vz;     // m/s, local
  float x, y, z;        // m, local
  float P, Q, R;        // roll, pitch, yaw rates, degrees/s
  float psi, the, phi;  // degrees
  float q[4];
  int on_ground;
  float smoke_size;
};

static_assert(sizeof(gset_struct) == 8);
static_assert(sizeof(iset_struct) == 32);
static_assert(offsetof(iset_struct, their_ip_str) == 4);
static_assert(offsetof(iset_struct, their_port_str) == 20);
static_assert(offsetof(iset_struct, use_ip) == 28);
static_assert(sizeof(soun_struct) == 500);
static_assert(sizeof(objN_struct) == 504);
static_assert(offsetof(objN_struct, path) == 4);
static_assert(sizeof(objL_struct) == 48);
static_assert(offsetof(objL_struct, lat_lon_ele) == 4);
static_assert(offsetof(objL_struct, psi_the_phi) == 28);
static_assert(offsetof(objL_struct, on_ground) == 40);
static_assert(offsetof(objL_struct, smoke_size) == 44);
static_assert(std::is_trivially_copyable_v<iset_struct> && std::is_trivially_copyable_v<objL_struct>);

// The last received record of each label.
extern gset_struct net_gset;
extern iset_struct net_iset;
extern soun_struct net_soun;
extern objN_struct net_objN;
extern objL_struct net_objL;
extern obj7_struct arr_obj7[NET_OBJ_SLOTS];
