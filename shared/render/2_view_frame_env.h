// The world's per-frame bookkeeping, run once per frame before the flight
// model whether flying, paused or in a utility window: clock and date, sound
// and controllers, the downloaded weather reports, weather drift, the wind at
// the aircraft with gusts and microbursts, the weather limits, the local air,
// the waves and the data outputs. Main thread. (The flight path is recorded by
// the world step in flight.)
#pragma once
#include <ctime>
#include <string>

void WORLD_math_all_cases();

// The air and gravity at the user's aircraft as the world step sets them
// (temperature, density, pressure, speed of sound), for a start that needs
// them before its first frame.
void ENV_local_air();

// The least thickness of cloud layer 0 or 1, metres: 914.4 for the puff types.
float ret_min_layer_thick_mtrs(int layer);
// Rain and storms need a puff layer: with clamp 0 the lower layer's type is
// raised a step for each that lacks one; otherwise they are lowered instead.
void limit_cloud_typ_rat(int clamp);

// The calendar date and time of day the system clock gives, local time.
// Tests set their own source; null restores the system's.
using env_wall_clock = std::tm (*)();
void ENV_set_wall_clock(env_wall_clock source);

// Days before month m (0..11) of a year, leap years counted.
bool ENV_is_leap(int year);
int ENV_day_of_year(int year, int month0, int mday);

// The weather-report server (host and port) and the path of the report file
// on it, where "<HH>" stands for the present UTC hour (00..23); the file
// holds the reports of every station, one a line. The defaults are the US
// National Weather Service's hourly file over plain HTTP; the install's
// RWX_SERVER_FILE may name another, and tests point them at loopback.
constexpr const char* RWX_DEFAULT_HOST = "tgftp.nws.noaa.gov";
constexpr int RWX_DEFAULT_PORT = 80;
constexpr const char* RWX_DEFAULT_PATH = "/data/observations/metar/cycles/<HH>Z.TXT";
constexpr const char* RWX_SERVER_FILE = "Resources/weather server.txt";
extern std::string rwx_server_host;
extern int rwx_server_port;
extern std::string rwx_server_path;
// The present time the download's hour is taken from (tests set their own).
extern std::time_t (*rwx_now)();
// The path with every "<HH>" replaced by the hour, two digits.
std::string RWX_path_for_hour(const std::string& path, int utc_hour);
// Reads the server from a settings file of lines "host NAME", "port N" and
// "path /FILE" (blank lines and lines starting with '#' passed over); what
// it leaves out keeps its value. 1 read, 0 no such file (nothing changed),
// -1 a line that cannot be read (nothing changed, *msg says which).
int ENV_read_weather_server(const std::string& file, std::string* msg);
// Starts the module's statics again (first frame, weather-report state).
void ENV_reset();

// The weather download, defined with the HTTP client (sim/links): starts a
// GET of path from host:port for the file dest (null without a host); pumps
// it without blocking (0 running, 1 finished with the file replaced, -1 or -2
// failed with the file as it was, *msg then says why, *percent 0..100); ends
// it. Only a whole body that came with 200 replaces the file, and only once
// it is whole on the disk.
class HTTPClient;
// A download that makes no progress for this long, or runs this long in all,
// is given up (seconds of mnw.real_time).
extern float rwx_silent_limit_s;
extern float rwx_total_limit_s;
HTTPClient* RWX_download_start(const std::string& host, int port, const std::string& path, const std::string& dest);
int RWX_download_pump(HTTPClient* client, float* percent, std::string* msg);
void RWX_download_end(HTTPClient* client);
