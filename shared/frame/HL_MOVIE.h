// Movie recording: the picture on the screen, frame by frame, into QuickTime
// movie files, one file a take, set up in the movie window (window 12). The
// settings live in mnw (movie_dx, movie_dy, movie_framerate, movie_take,
// movie_in_prog, has_QT_movie) and stl (movie_entered_name,
// movie_entered_path, movie_actual_path). Main thread only.
#pragma once
#include <cstdint>
#include <source_location>
#include <string>

constexpr int WIN_MOVIE = 12;
constexpr int MOV_TIME_SCALE = 600;     // media units a second
constexpr int MOV_DURATION_MIN = 1;     // units of one sample
constexpr int MOV_DURATION_MAX = 60;
constexpr int MOV_SIZE_MIN = 160;       // frame size in pixels, each way
constexpr int MOV_SIZE_MAX = 1024;
constexpr float MOV_RATE_MIN = 10.0f;   // samples a second
constexpr float MOV_RATE_MAX = 99.0f;
constexpr int MOV_GRAB_TEX = 420;       // texture slot the screen is grabbed into
constexpr int MOV_GRAB_TEX_MIN = 1024;  // its least size, each way

// Start-up, once the window exists: finds whether movie recording is
// available (has_QT_movie) and makes the grab texture.
void MOV_init();
// Shutdown: a running take is finished whatever its age, so its file plays;
// then the movie library is released and recording is switched off.
void MOV_close();
// The key and menu command: starts a take, or stops the one running.
// Nothing without has_QT_movie.
void MOV_toggle();
// A new take in a file of its own; the picture freezes for one second.
void MOV_startrecord();
// Finishes the running take and closes its file; ignored within one second
// of the take's start.
void MOV_stoprecord();
// After each buffer swap while movie_in_prog is set: the frame just shown
// becomes a sample when 1 / movie_framerate has passed since the last one.
void MOV_addframe();
// Before the buffer swap while a take runs: the frame about to be shown is
// kept for MOV_addframe when it becomes a sample, and then the recording
// sign is drawn over the screen's top right corner, so the user sees the
// take run while the movie holds the picture without the sign.
void MOV_before_swap();
// The sign's place: its red dot's centre and radius and the left end of
// its "REC" on the design screen.
struct mov_sign {
  float dot_x, dot_y, dot_r, text_x, text_y;
};
mov_sign MOV_sign_place();
// The movie window's contents, once a frame while window 12 is open.
void manage_mov();

// The fatal movie alert: msg, file and code, then err in parentheses.
void MOV_alert(const std::string& msg, const std::string& file, const std::string& code, int16_t err,
               std::source_location where = std::source_location::current());

// Pieces that need no display.
// The file of take n: the program folder (unless the entered path is a full
// one already), the entered path, " take-", n and ".mov".
std::string MOV_take_path(int take);
// Units of a sample standing for elapsed seconds: truncated, then 1 to 60.
int MOV_sample_duration(float elapsed);
// Side of the grab texture for a screen side in pixels: the least power of
// two of at least MOV_GRAB_TEX_MIN that holds the whole side.
int MOV_grab_texture_side(int screen_px);
// Red, green, blue, alpha bytes turned in place into the writer's byte
// order: a byte without meaning (it keeps red), red, green, blue.
void MOV_rgba_to_xrgb(uint8_t* pixels, int count);
