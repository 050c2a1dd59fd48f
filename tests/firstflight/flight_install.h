// The simulator started as a user starts it: a fresh install folder laid out
// from the build's generated one, the program run in it under the test
// display with an event script, and what it wrote afterwards ("Data.out",
// "Error.out", the preferences, screenshots).
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;

struct FlightRun {
  int exit_status = -1;
  double seconds = 0.0;  // wall-clock time of the run
  std::string error_log, std_err, data_out;
};

// "Data.out" as a table: its column names ("top,bottom" of each value, the
// last header line) and its rows of numbers.
struct DataTable {
  std::vector<std::string> names;
  std::vector<std::vector<double>> rows;
  // Index of the first column whose name starts with prefix; -1 when none.
  int col(const std::string& prefix) const;
};
DataTable DATA_parse(const std::string& text);

class FlightInstall {
public:
  // Lays out the install folder; false when the build has no simulator.
  // depth > 0: the folder lies in nested folders, its path at least that
  // many characters long.
  bool make(size_t depth = 0);
  // A first start: no preference file at all, so the language chooser opens.
  void forget_preferences();
  // Runs the simulator with the script; a run that takes well past limit_s
  // (the seconds it takes on a quiet machine) is cut off as hung.
  // env: more environment settings for the program ("NAME='value' ...").
  FlightRun run(const std::string& script, int limit_s = 240, const std::string& env = "");
  // A first start with no preferences: the language chosen, then quit. Its
  // clock steps clock_ms a frame and its random numbers start from seed 1,
  // so the preferences it leaves (the frame period it measured, the weather
  // it drew) are the same in every run.
  FlightRun first_start(int clock_ms);
  // The same for an install as make() laid it out, nothing changed in it
  // since: such a first start leaves the same files every time, so the
  // first test to ask for one at this clock on this build of the install
  // runs it and keeps what it wrote (the preferences and the logbook) beside
  // the install; later ones copy that in. A run that failed is not kept.
  FlightRun first_start_untouched(int clock_ms);
  // The general preferences changed as a user's settings would be: read
  // in this process, edited, written back.
  void edit_preferences(void (*edit)());
  bool has(const std::string& rel) const { return fs::exists(root() / rel); }
  std::string read(const std::string& rel) const;
  std::string folder() const { return root().string() + "/"; }

private:
  const fs::path& root() const { return root_.empty() ? dir_.path() : root_; }
  TempDir dir_;
  fs::path root_;
};

// The environment of a flight whose checks read only what it writes ("Data.out",
// "Zephon.out", the error stream): its frames never draw the 3-D scene or the
// panel over it. Drawing never changes the flight (ViewsDisplay compares the
// logs byte for byte with and without it), and under the software renderer
// the scene is most of a drawn flight's time.
extern const char* const FLIGHT_UNDRAWN;

// Data sets the flight tests log: times, speeds, load factors, gear and
// brakes, attitude and headings, position.
void FLIGHT_log_sets();

// Script lines: a key pressed and let go at a frame.
std::string SCRIPT_key(int frame, int vk);

// The flight's course read from the log: each row's simulated time, ground
// speed (kt), height above the ground and above sea level (ft), true
// heading (degrees), vertical speed (ft/min), gear handle.
struct FlightTrack {
  std::vector<double> t, gs, agl, msl, hdg, vvi, gear, lat, lon;
  size_t size() const { return t.size(); }
};
// False when a column the track needs is missing from the table.
bool FLIGHT_track(const DataTable& table, FlightTrack* track);
// Smallest difference of two headings in degrees (0..180).
double FLIGHT_heading_diff(double a, double b);

// A picture reduced by whole blocks (mean of each block), for a golden
// comparison that small shifts and noise do not upset.
struct small_picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
};
bool PICTURE_from_bmp(const std::string& path, int block, small_picture* out);
bool PICTURE_write_png(const std::string& path, const small_picture& p);
bool PICTURE_read_png(const std::string& path, small_picture* p);
// Mean absolute channel difference per pixel (0..765); huge when sizes differ.
double PICTURE_difference(const small_picture& a, const small_picture& b);

// A runway of the install's airport file in the simulator's local axes of a
// region (x east, z south, m): its centre, the unit direction its number
// faces, length and width (m), the airport's elevation (ft).
struct RunwayPlace {
  double x = 0, z = 0, dir_x = 0, dir_z = 0;
  float len = 0, width = 0, apt_ft = 0;
  int index = -1;  // among the airport's runway rows
};
// The airport's runway whose row carries num ("06"), read from the install's
// airport file as the simulator reads it, placed in the region whose south
// and west edges are lat_sou, lon_wes; false when there is none.
bool FLIGHT_runway(const FlightInstall& in, const std::string& apt_id, const std::string& num, float lat_sou,
                   float lon_wes, RunwayPlace* out);
// A local point's distance along the runway from its centre (positive the
// way its number faces) and across it (positive to the right), m.
void FLIGHT_runway_offset(const RunwayPlace& r, double x, double z, double* along, double* across);
// The airport's entry in the region's local airport list of a flight that
// started at airport start_id, built by the simulator's own rule (the list
// numbers the start menus' items); -1 when the list leaves it out. Reads the
// install's airport file.
int FLIGHT_local_airport(const FlightInstall& in, const std::string& apt_id, const std::string& start_id);
// The south and west edges of the region the simulator loads round a point.
void FLIGHT_region_corner(double lat, double lon, float* lat_sou, float* lon_wes);
// A key pressed with Shift held round it (a capital letter of the key table).
std::string SCRIPT_shift_key(int frame, int vk);

// One frame of the program's own processor profile in "Error.out" (written
// while the preferences' CPU tracking is on): its marks in order, each the
// wall time in seconds since the mark before, and the program clock's frame
// time after "TOT:".
struct profile_frame {
  std::vector<std::pair<std::string, double>> marks;
  double clock_s = 0.0;
  double wall_s() const;
  // The first mark of that label; 0 when the frame has none.
  double mark(const std::string& label) const;
};
// Every complete profile line of the log, in order; other lines are skipped.
std::vector<profile_frame> PROFILE_parse(const std::string& log);
// One column of the log by the start of its name ("pitch,__deg"); empty when
// the table has no such column.
std::vector<double> DATA_column(const DataTable& table, const std::string& prefix);
