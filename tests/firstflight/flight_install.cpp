#include "flight_install.h"

#include <sys/wait.h>
#include <unistd.h>


#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "HL_TYPES.h"
#include "INITNAV_apt.h"
#include "INITNAV_coords.h"
#include "INITNAV_region.h"
#include "IO_PRF.h"
#include "bounded_run.h"
#include "screen_shots.h"

namespace {

fs::path install_dir() { return ZN_TEST_INSTALL_DIR; }

// Folders the program only reads are linked, not copied; the preferences and
// the output folder, which it writes, are its own.
void lay_out(const fs::path& from, const fs::path& to)
{
  for (const fs::directory_entry& e : fs::directory_iterator(from)) {
    const fs::path target = to / e.path().filename();
    const std::string name = e.path().filename().string();
    if (e.is_directory() && (name == "Preferences" || name == "Output")) {
      fs::copy(e.path(), target, fs::copy_options::recursive);
    } else if (e.is_directory() && name == "Resources") {
      fs::create_directory(target);
      lay_out(e.path(), target);
    } else if (e.is_directory()) {
      fs::copy(e.path(), target, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    } else if (e.is_regular_file()) {
      fs::copy_file(e.path(), target);
    }
  }
}

}  // namespace

int DataTable::col(const std::string& prefix) const
{
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  return -1;
}

DataTable DATA_parse(const std::string& text)
{
  DataTable t;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream ls(line);
    while (std::getline(ls, cell, '|')) {
      const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
      if (a != std::string::npos) cells.push_back(cell.substr(a, b - a + 1));
    }
    if (cells.empty()) continue;
    char* end = nullptr;
    std::strtod(cells[0].c_str(), &end);
    if (end == cells[0].c_str()) {  // a header: the columns of the rows that follow
      t.names = cells;
      continue;
    }
    std::vector<double> row;
    for (const std::string& c : cells) row.push_back(std::strtod(c.c_str(), nullptr));
    if (row.size() == t.names.size()) t.rows.push_back(row);
  }
  return t;
}

bool FlightInstall::make(size_t depth)
{
  if (!fs::exists(install_dir() / "Zephon") || !fs::exists(install_dir() / "Resources")) return false;
  root_.clear();
  if (depth > 0) {
    fs::path deep = dir_.path();
    for (char c = 'a'; deep.string().size() < depth; ++c)
      deep /= std::string(std::min<size_t>(200, depth - deep.string().size()), c);
    fs::create_directories(deep);
    root_ = deep;
  }
  lay_out(install_dir(), root());
  // The build's own test runs may have left logs or preferences behind.
  for (const char* f : {"Error.out", "Data.out", "Zephon.out"}) fs::remove(root() / f);
  return true;
}

std::string FlightInstall::read(const std::string& rel) const
{
  std::ifstream in(root() / rel, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void FlightInstall::forget_preferences()
{
  for (const fs::directory_entry& e : fs::directory_iterator(root() / "Resources" / "Preferences"))
    if (e.path().extension() == ".prf") fs::remove(e.path());
}

FlightRun FlightInstall::first_start(int clock_ms)
{
  forget_preferences();
  // The script answers the language chooser itself, at frame 5: the frames
  // before the answer draw from the seeded sequence, and the weather this
  // start leaves in the preferences (the winds the scripted flights were
  // flown in) depends on how many there were.
  return run("0 clock " + std::to_string(clock_ms) + "\n0 seed 1\n5 keydown 0x0D\n6 keyup 0x0D\n20 menu 308\n", 120,
             "ZN_SCRIPT_ANSWERS_ALERTS=1");
}

namespace {

// The folders a first start writes in: the preferences and the logbooks.
const char* const kFirstStartFolders[] = {"Resources/Preferences", "Output/logbooks"};

// A name for the build's install as it stands: its entries' count and
// latest change, and the program's size. A rebuilt program or regenerated
// content makes a new name.
std::string install_stamp()
{
  std::error_code ec, t_ec;
  // The file clock's epoch may lie ahead: its counts are negative now.
  long long latest = std::numeric_limits<long long>::min(), entries = 0;
  for (fs::recursive_directory_iterator it(install_dir(), ec), end; !ec && it != end; it.increment(ec)) {
    const auto t = fs::last_write_time(it->path(), t_ec);
    if (!t_ec) latest = std::max<long long>(latest, t.time_since_epoch().count());
    ++entries;
  }
  const auto size = fs::file_size(install_dir() / "Zephon", ec);
  return std::to_string(entries) + "-" + std::to_string(latest) + "-" + std::to_string(ec ? 0 : size);
}

void write_text(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string read_text(const fs::path& p)
{
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

FlightRun FlightInstall::first_start_untouched(int clock_ms)
{
  const fs::path kept = install_dir().parent_path() / "first-starts" / (install_stamp() + "-" + std::to_string(clock_ms));
  std::error_code ec;
  if (fs::exists(kept / "done", ec)) {
    forget_preferences();
    for (const char* f : kFirstStartFolders) {
      fs::remove_all(root() / f, ec);
      fs::copy(kept / f, root() / f, fs::copy_options::recursive, ec);
      if (ec) return first_start(clock_ms);
    }
    FlightRun r;
    r.exit_status = 0;
    r.error_log = read_text(kept / "Error.out");
    r.std_err = read_text(kept / "err.txt");
    r.data_out = read_text(kept / "Data.out");
    return r;
  }
  FlightRun r = first_start(clock_ms);
  if (r.exit_status != 0) return r;
  // Kept through a folder of its own renamed into place, so that a test
  // reading it never sees half of it; of two tests keeping one at once, the
  // first rename stands.
  const fs::path part = kept.string() + ".part-" + std::to_string(::getpid());
  fs::remove_all(part, ec);
  bool whole = fs::create_directories(part, ec);
  for (const char* f : kFirstStartFolders) {
    fs::create_directories((part / f).parent_path(), ec);
    fs::copy(root() / f, part / f, fs::copy_options::recursive, ec);
    whole = whole && !ec;
  }
  write_text(part / "Error.out", r.error_log);
  write_text(part / "err.txt", r.std_err);
  write_text(part / "Data.out", r.data_out);
  write_text(part / "done", "");
  if (!whole || !fs::exists(part / "done", ec)) {
    fs::remove_all(part, ec);
    return r;
  }
  fs::rename(part, kept, ec);
  if (ec) fs::remove_all(part, ec);
  return r;
}

FlightRun FlightInstall::run(const std::string& script, int limit_s, const std::string& env)
{
  std::ofstream(root() / "script.txt", std::ios::binary) << script;
  const std::string folder = root().string();
  const std::string cmd = "cd '" + folder + "' && ZN_UNATTENDED=1 ZN_WINDOWED=1 ZN_EVENT_SCRIPT='" + folder +
                          "/script.txt' " + env + " " + TEST_bounded(limit_s) + "./Zephon > out.txt 2> err.txt";
  const auto t0 = std::chrono::steady_clock::now();
  const int status = std::system(cmd.c_str());
  FlightRun r;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.exit_status = TEST_bounded_status(status);
  r.error_log = read("Error.out");
  r.std_err = read("err.txt");
  if (fs::exists(root() / "Data.out")) r.data_out = read("Data.out");
  return r;
}

void FlightInstall::edit_preferences(void (*edit)())
{
  start_records_in(folder());
  const std::string prf = app_path + "Resources:Preferences:Orvane 7 Zephon.prf";
  handle_prefs(PRF_GEN, IO_READ, prf);
  edit();
  handle_prefs(PRF_GEN, IO_WRITE, prf);
}

const char* const FLIGHT_UNDRAWN = "ZN_NO_SCENE=1";

void FLIGHT_log_sets()
{
  for (int& b : mnw.Bdisk) b = 0;
  for (int set : {1, 2, 3, 12, 16, 17, 18}) mnw.Bdisk[set] = 1;
}

std::string SCRIPT_key(int frame, int vk)
{
  char line[64];
  std::snprintf(line, sizeof line, "%d keydown 0x%X\n%d keyup 0x%X\n", frame, vk, frame + 1, vk);
  return line;
}

bool FLIGHT_track(const DataTable& table, FlightTrack* track)
{
  const int c_t = table.col("_totl"), c_gs = table.col("Vgrnd,_ktgs"), c_agl = table.col("__alt,ftagl"),
            c_msl = table.col("__alt,ftmsl"), c_hdg = table.col("hding,_true"), c_vvi = table.col("__vvi"),
            c_gear = table.col("_gear"), c_lat = table.col("__lat"), c_lon = table.col("__lon");
  for (int c : {c_t, c_gs, c_agl, c_msl, c_hdg, c_vvi, c_gear, c_lat, c_lon})
    if (c < 0) return false;
  *track = FlightTrack{};
  for (const std::vector<double>& r : table.rows) {
    track->t.push_back(r[c_t]);
    track->gs.push_back(r[c_gs]);
    track->agl.push_back(r[c_agl]);
    track->msl.push_back(r[c_msl]);
    track->hdg.push_back(r[c_hdg]);
    track->vvi.push_back(r[c_vvi]);
    track->gear.push_back(r[c_gear]);
    track->lat.push_back(r[c_lat]);
    track->lon.push_back(r[c_lon]);
  }
  return true;
}

double FLIGHT_heading_diff(double a, double b)
{
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

bool PICTURE_from_bmp(const std::string& path, int block, small_picture* out)
{
  shot_image img;
  if (!SHOT_read_bmp(path, &img) || block < 1) return false;
  out->w = img.w / block;
  out->h = img.h / block;
  out->rgb.assign(static_cast<size_t>(out->w) * out->h * 3, 0);
  for (int y = 0; y < out->h; ++y)
    for (int x = 0; x < out->w; ++x)
      for (int k = 0; k < 3; ++k) {
        int sum = 0;
        for (int j = 0; j < block; ++j)
          for (int i = 0; i < block; ++i) sum += img.px(x * block + i, y * block + j)[k];
        out->rgb[(static_cast<size_t>(y) * out->w + x) * 3 + k] = static_cast<uint8_t>(sum / (block * block));
      }
  return true;
}

bool PICTURE_write_png(const std::string& path, const small_picture& p)
{
  shot_image img;
  img.w = p.w;
  img.h = p.h;
  img.rgb = p.rgb;
  return SHOT_write_png(path, img);
}

// Rows bottom first, as the grabs are.
bool PICTURE_read_png(const std::string& path, small_picture* p)
{
  shot_image img;
  if (!SHOT_read_png(path, &img)) return false;
  p->w = img.w, p->h = img.h, p->rgb = std::move(img.rgb);
  return true;
}

double PICTURE_difference(const small_picture& a, const small_picture& b)
{
  if (a.w != b.w || a.h != b.h || a.w == 0) return 1e9;
  double sum = 0;
  for (size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(a.rgb[i] - b.rgb[i]);
  return sum / (static_cast<double>(a.w) * a.h);
}

namespace {

bool read_airports(const FlightInstall& in)
{
  return IO_apt(0, in.folder() + "Resources/Earth nav data/apt.dat") == 1;
}

int airport_index(const std::string& apt_id)
{
  for (size_t a = 0; a < vec_apt.size(); ++a)
    if (apt_id == vec_apt[a].apt_id) return static_cast<int>(a);
  return -1;
}

}  // namespace

bool FLIGHT_runway(const FlightInstall& in, const std::string& apt_id, const std::string& num, float lat_sou,
                   float lon_wes, RunwayPlace* out)
{
  if (!read_airports(in)) return false;
  const int a = airport_index(apt_id);
  if (a < 0) return false;
  env.planet = 0;
  env.lat_sou = lat_sou;
  env.lon_wes = lon_wes;
  con.planet_rad = 6378145.0f;
  const std::vector<vec_rwy_struct>& rwy = vec_apt[a].rwy;
  for (size_t k = 0; k < rwy.size(); ++k) {
    if (num != rwy[k].num_str) continue;
    // The far end a kilometre on along the true heading, on the sphere.
    constexpr double DEG = 3.14159265358979323846 / 180.0, R = 6378145.0, STEP = 1000.0;
    const double psi = rwy[k].psi_true * DEG;
    const double lat2 = rwy[k].lat + STEP * std::cos(psi) / R / DEG;
    const double lon2 = rwy[k].lon + STEP * std::sin(psi) / (R * std::cos(rwy[k].lat * DEG)) / DEG;
    double x1, y1, z1, x2, y2, z2;
    xdob_xyz_with_latlonel(&x1, &y1, &z1, rwy[k].lat, rwy[k].lon, vec_apt[a].h);
    xdob_xyz_with_latlonel(&x2, &y2, &z2, lat2, lon2, vec_apt[a].h);
    const double d = std::hypot(x2 - x1, z2 - z1);
    *out = RunwayPlace{x1, z1, (x2 - x1) / d, (z2 - z1) / d, rwy[k].len, rwy[k].width,
                       static_cast<float>(vec_apt[a].h / 0.3048), static_cast<int>(k)};
    return true;
  }
  return false;
}

void FLIGHT_runway_offset(const RunwayPlace& r, double x, double z, double* along, double* across)
{
  const double dx = x - r.x, dz = z - r.z;
  *along = dx * r.dir_x + dz * r.dir_z;
  // Facing the direction (dx, dz) with z to the south, the right is (-dz, dx).
  *across = -dx * r.dir_z + dz * r.dir_x;
}

void FLIGHT_region_corner(double lat, double lon, float* lat_sou, float* lon_wes)
{
  *lat_sou = std::round(static_cast<float>(lat) - lat_secs_os[0]);
  *lon_wes = std::round(static_cast<float>(lon) - lon_secs_os[0]);
}

int FLIGHT_local_airport(const FlightInstall& in, const std::string& apt_id, const std::string& start_id)
{
  if (!read_airports(in)) return -1;
  const int want = airport_index(apt_id), start = airport_index(start_id);
  if (want < 0 || start < 0 || vec_apt[start].rwy.empty()) return -1;
  // The start airport's lookup puts the aircraft at its first runway and
  // loads the region round it: the lists keep the airports nearest to it.
  // Without a view of the ground no runway pavement is built, only the lists.
  env.planet = 0;
  flt[0].dob_lat = vec_apt[start].rwy[0].lat;
  flt[0].dob_lon = vec_apt[start].rwy[0].lon;
  FLIGHT_region_corner(flt[0].dob_lat, flt[0].dob_lon, &env.lat_sou, &env.lon_wes);
  ren.ground_is_vis = 0;
  MP_make_airports_and_menus(1);
  for (int n = 0; n <= apt_lcl_max; ++n)
    if (apt_lcl_to_wrl[n] == want) return n;
  return -1;
}

std::string SCRIPT_shift_key(int frame, int vk)
{
  char line[128];
  std::snprintf(line, sizeof line, "%d keydown 0x10\n%d keydown 0x%X\n%d keyup 0x%X\n%d keyup 0x10\n", frame, frame,
                vk, frame + 1, vk, frame + 1);
  return line;
}

double profile_frame::wall_s() const
{
  double s = 0.0;
  for (const auto& m : marks) s += m.second;
  return s;
}

double profile_frame::mark(const std::string& label) const
{
  for (const auto& m : marks)
    if (m.first == label) return m.second;
  return 0.0;
}

std::vector<profile_frame> PROFILE_parse(const std::string& log)
{
  std::vector<profile_frame> frames;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    // A frame's line starts at its first mark and ends with its total; a
    // line broken by another message is not a whole frame.
    const size_t tot = line.find("TOT: ");
    if (tot == std::string::npos || line.rfind("init ", 0) != 0) continue;
    profile_frame f;
    std::istringstream marks(line.substr(0, tot));
    std::string label;
    double thousand_ticks = 0.0;  // the marks count thousands of 100 ns ticks
    while (marks >> label >> thousand_ticks) f.marks.emplace_back(label, thousand_ticks * 1e-4);
    f.clock_s = std::strtod(line.c_str() + tot + 5, nullptr);
    frames.push_back(f);
  }
  return frames;
}

std::vector<double> DATA_column(const DataTable& table, const std::string& prefix)
{
  std::vector<double> v;
  const int c = table.col(prefix);
  if (c < 0) return v;
  for (const std::vector<double>& r : table.rows) v.push_back(r[c]);
  return v;
}
