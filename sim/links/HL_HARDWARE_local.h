// State the console link's files share: the port, the frame buffers, the
// radio-head modes the decoder keeps and the builder shows. Lives for the
// whole run; closing the port resets none of it.
#pragma once
#include "HL_HARDWARE.h"

constexpr int HW_FRAME_BYTES = 100;  // the output frame
constexpr int HW_AXES = 9;           // six quadrant levers, roll, pitch, yaw
constexpr uchar HW_NO_BYTE = 0xFF;   // a slot position that holds no byte

extern int serial_open;   // 1 while the port is open
extern int panel_inited;  // 0: the next output frame starts with the blanking slots
extern uchar XBYT_ser_new[HW_FRAME_BYTES];  // built this frame
extern uchar XBYT_ser_old[HW_FRAME_BYTES];  // as last sent in full
extern uchar XBYT_ser_res[HW_FRAME_BYTES];  // the bytes written this frame

// Decoder state the output frame shows.
extern int show_rad1, show_rad2;  // NAV 1 / NAV 2 active window shows the radial
extern int adf_ant, adf_bfo;      // ADF antenna and beat-frequency modes
extern int adf_timer_showing, adf_timer_running;
extern float adf_timer_sec;

// The latest raw (roll, pitch, yaw) or normalised (levers 0..5) value of each
// console axis.
extern float flt_dat[HW_AXES];

// Stores one byte at *num and advances it; refused past the end of the frame.
void HW_build_byte(int* num, uchar b);
// The switch, radio and autopilot panel's half of the decoder.
void HW_panel_bytes(uchar lodat, uchar hidat);
// Where UTIL_cirrus_read hands each byte pair: the decoder (a test recorder
// may take its place).
extern void (*HW_decoder)(uchar lodat, uchar hidat);
// Puts the decoder's, builder's and link's state back to its start values,
// the port closed: a new run. Each file resets its own part.
void HW_reset_state();
void HW_reset_controls();
void HW_reset_panel();
void HW_reset_output();
