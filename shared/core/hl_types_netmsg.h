// The aircraft snapshot and the fixed records carried by network messages.
// Their byte layouts are wire and file formats: every size and offset below is
// pinned. In memory the numbers are little-endian; the link swaps them to
// big-endian on the wire.
// Lifetime: one receive buffer of each is kept with the shared records, zeroed
// at start-up; the replay path holds 6000 snapshots.
#pragma once
#include <cstddef>
#include <type_traits>

#include "hl_defs.h"

constexpr int SNAP_CHR_DIM = 122;
constexpr int NET_PATH_DIM = 150;  // aircraft path relative to the program folder
constexpr int STAT_CHR_DIM = 30;
constexpr int FAIL_CHR_DIM = 22;   // one bit per failure, 170 failures

// The records that carry doubles after a single int keep the 4-byte alignment
// of the 32-bit machines that defined them, so the doubles sit at offset 4 (or
// 8 in the snapshot) with no padding before them, and the snapshot is 260
// bytes rather than 264. Copy these doubles by value; pointers to them are not
// 8-byte aligned.
#pragma pack(push, 4)

// Compact snapshot of one aircraft, for replay, situation files and the "SNAP"
// message. 258 bytes of fields and 2 of alignment; files store the 258.
struct snap_struct {
  float lcl_tot_time[2];  // [0] local time of day, [1] total running time, seconds
  double lat_lon_ele[3];  // degrees, degrees, metres
  float pln_vel_angs[9];
  float hi_defs[10];
  int radio_frqs[2];
  unsigned int int_sit;
  float boat_loc[4];
  char chr_dat[SNAP_CHR_DIM];  // [0] nonzero in a filled snapshot
};

// "VEH1": place one aircraft.
struct veh1_struct {
  int p;  // aircraft slot 0..9
  double lat_lon_ele[3];  // degrees, degrees, metres
  float psi_the_phi[3];   // degrees
};

// "VEHA": place every aircraft and the camera.
struct vehA_struct {
  int num_p;
  double lat_lon_ele[ACF_SLOTS][3];  // degrees, degrees, metres
  double lat_view;
  double lon_view;
  double ele_view;
  float psi_the_phi[ACF_SLOTS][3];  // degrees
  float psi_view;
  float the_view;
  float phi_view;
};

#pragma pack(pop)

// "DATA": one data set; a datagram carries several back to back.
struct data_struct {
  int index;  // data-set number 0..112
  float data[8];
};

// "PAPT": place the user's aircraft at an airport.
struct papt_struct {
  char apt_ID[5];
  int type_start;   // 600 ramp, 601 runway, 602 and 603 approach starts
  int lcl_rwy_ram;  // runway, or ramp for 600, within the airport
  int backwards;    // 1: the runway's opposite end
};

// "VEHN": load an aircraft file.
struct vehN_struct {
  int p;  // the sender's aircraft number 0..9
  char path[NET_PATH_DIM];
};

// "STAT": weather, time, loads and failures of the sending machine.
struct stat_struct {
  unsigned char stat_chr_dat[STAT_CHR_DIM];  // status values scaled to bytes
  unsigned char fail_chr_dat[FAIL_CHR_DIM];  // failure i: bit i % 8 of byte i / 8
  float tops_h_MSL[2];  // metres above sea level
  float base_h_MSL[2];
  float wind_h_MSL[3];
  float m_payloads[5];  // fuel of tanks 1..3, fixed payload, jettisonable load
  float cld_buc00_origin_x;
  float cld_buc00_origin_z;
};

static_assert(sizeof(snap_struct) == 260);
static_assert(offsetof(snap_struct, lcl_tot_time) == 0);
static_assert(offsetof(snap_struct, lat_lon_ele) == 8);
static_assert(offsetof(snap_struct, pln_vel_angs) == 32);
static_assert(offsetof(snap_struct, hi_defs) == 68);
static_assert(offsetof(snap_struct, radio_frqs) == 108);
static_assert(offsetof(snap_struct, int_sit) == 116);
static_assert(offsetof(snap_struct, boat_loc) == 120);
static_assert(offsetof(snap_struct, chr_dat) == 136);

static_assert(sizeof(data_struct) == 36);
static_assert(offsetof(data_struct, index) == 0);
static_assert(offsetof(data_struct, data) == 4);

static_assert(sizeof(papt_struct) == 20);
static_assert(offsetof(papt_struct, apt_ID) == 0);
static_assert(offsetof(papt_struct, type_start) == 8);
static_assert(offsetof(papt_struct, lcl_rwy_ram) == 12);
static_assert(offsetof(papt_struct, backwards) == 16);

static_assert(sizeof(vehN_struct) == 156);
static_assert(offsetof(vehN_struct, p) == 0);
static_assert(offsetof(vehN_struct, path) == 4);

static_assert(sizeof(veh1_struct) == 40);
static_assert(offsetof(veh1_struct, p) == 0);
static_assert(offsetof(veh1_struct, lat_lon_ele) == 4);
static_assert(offsetof(veh1_struct, psi_the_phi) == 28);

static_assert(sizeof(vehA_struct) == 400);
static_assert(offsetof(vehA_struct, num_p) == 0);
static_assert(offsetof(vehA_struct, lat_lon_ele) == 4);
static_assert(offsetof(vehA_struct, lat_view) == 244);
static_assert(offsetof(vehA_struct, lon_view) == 252);
static_assert(offsetof(vehA_struct, ele_view) == 260);
static_assert(offsetof(vehA_struct, psi_the_phi) == 268);
static_assert(offsetof(vehA_struct, psi_view) == 388);
static_assert(offsetof(vehA_struct, the_view) == 392);
static_assert(offsetof(vehA_struct, phi_view) == 396);

static_assert(sizeof(stat_struct) == 108);
static_assert(offsetof(stat_struct, stat_chr_dat) == 0);
static_assert(offsetof(stat_struct, fail_chr_dat) == 30);
static_assert(offsetof(stat_struct, tops_h_MSL) == 52);
static_assert(offsetof(stat_struct, base_h_MSL) == 60);
static_assert(offsetof(stat_struct, wind_h_MSL) == 68);
static_assert(offsetof(stat_struct, m_payloads) == 80);
static_assert(offsetof(stat_struct, cld_buc00_origin_x) == 100);
static_assert(offsetof(stat_struct, cld_buc00_origin_z) == 104);

static_assert(std::is_trivially_copyable_v<snap_struct> && std::is_standard_layout_v<snap_struct>);
static_assert(std::is_trivially_copyable_v<data_struct> && std::is_standard_layout_v<data_struct>);
static_assert(std::is_trivially_copyable_v<papt_struct> && std::is_standard_layout_v<papt_struct>);
static_assert(std::is_trivially_copyable_v<vehN_struct> && std::is_standard_layout_v<vehN_struct>);
static_assert(std::is_trivially_copyable_v<veh1_struct> && std::is_standard_layout_v<veh1_struct>);
static_assert(std::is_trivially_copyable_v<vehA_struct> && std::is_standard_layout_v<vehA_struct>);
static_assert(std::is_trivially_copyable_v<stat_struct> && std::is_standard_layout_v<stat_struct>);
