#include "wd_grid.h"

#include <netcdf.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <atomic>
#include <unistd.h>
#include <thread>

#include "wd_internal.h"

namespace fs = std::filesystem;

double wd_etopo::at(double lat, double lon) const
{
  lat -= shift_lat;
  lon -= shift_lon;
  const double lon_e = lon < 0 ? lon + 360.0 : lon;
  double y = (lat - org_lat) / step_lat - j0, x = (lon_e - org_lon) / step_lon - i0;
  y = std::fmin(std::fmax(y, 0.0), rows - 1.000001);
  x = std::fmin(std::fmax(x, 0.0), cols - 1.000001);
  const int j = static_cast<int>(y), i = static_cast<int>(x);
  const double fy = y - j, fx = x - i;
  const auto H = [&](int jj, int ii) { return static_cast<double>(h[static_cast<size_t>(jj) * cols + ii]); };
  return (1 - fy) * ((1 - fx) * H(j, i) + fx * H(j, i + 1)) + fy * ((1 - fx) * H(j + 1, i) + fx * H(j + 1, i + 1));
}

namespace {

struct nc_file {
  int id = -1;
  ~nc_file()
  {
    if (id >= 0) nc_close(id);
  }
};

int nc_fail(int status, const std::string& what, std::string* err)
{
  *err = what + ": " + nc_strerror(status);
  return 0;
}

// The 2-D variable of a grid file and its coordinate values.
int read_axes(int nc, int* var, std::vector<double>* ys, std::vector<double>* xs, std::string* err)
{
  int nvars = 0;
  nc_inq_nvars(nc, &nvars);
  *var = -1;
  for (int v = 0; v < nvars; ++v) {
    int nd = 0;
    nc_inq_varndims(nc, v, &nd);
    if (nd == 2) {
      *var = v;
      break;
    }
  }
  if (*var < 0) {
    *err = "no two-dimensional grid in the file";
    return 0;
  }
  int dims[2];
  nc_inq_vardimid(nc, *var, dims);
  std::vector<double>* axes[2] = {ys, xs};
  for (int k = 0; k < 2; ++k) {
    char name[NC_MAX_NAME + 1];
    size_t len = 0;
    nc_inq_dim(nc, dims[k], name, &len);
    int cv = -1;
    if (nc_inq_varid(nc, name, &cv) != NC_NOERR) {
      *err = std::string("no coordinate values for ") + name;
      return 0;
    }
    axes[k]->resize(len);
    if (int s = nc_get_var_double(nc, cv, axes[k]->data()); s != NC_NOERR) return nc_fail(s, name, err);
  }
  return 1;
}

size_t nearest(const std::vector<double>& axis, double v)
{
  size_t best = 0;
  for (size_t k = 1; k < axis.size(); ++k)
    if (std::fabs(axis[k] - v) < std::fabs(axis[best] - v)) best = k;
  return best;
}

}  // namespace

int WD_read_etopo(const std::string& path, int lat_lo, int lat_hi, int lon_lo, int lon_hi, wd_etopo* e, std::string* err)
{
  nc_file f;
  if (int s = nc_open(path.c_str(), NC_NOWRITE, &f.id); s != NC_NOERR) return nc_fail(s, path, err);
  int var;
  std::vector<double> ys, xs;
  if (!read_axes(f.id, &var, &ys, &xs, err)) return 0;
  // The grid runs east from 0 degrees; the box must not cross it.
  const double x_lo = lon_lo < 0 ? lon_lo + 360.0 : lon_lo, x_hi = x_lo + (lon_hi - lon_lo);
  const size_t j0 = nearest(ys, lat_lo - 0.25), j1 = nearest(ys, lat_hi + 0.25);
  const size_t i0 = nearest(xs, x_lo - 0.25), i1 = nearest(xs, x_hi + 0.25);
  if (j1 <= j0 || i1 <= i0 || ys[j1] < ys[j0]) {
    *err = "the elevation grid does not cover the region";
    return 0;
  }
  const size_t start[2] = {j0, i0}, count[2] = {j1 - j0 + 1, i1 - i0 + 1};
  e->rows = static_cast<int>(count[0]);
  e->cols = static_cast<int>(count[1]);
  e->h.resize(count[0] * count[1]);
  if (int s = nc_get_vara_float(f.id, var, start, count, e->h.data()); s != NC_NOERR) return nc_fail(s, path, err);
  e->org_lat = ys.front();
  e->org_lon = xs.front();
  e->step_lat = (ys.back() - ys.front()) / static_cast<double>(ys.size() - 1);
  e->step_lon = (xs.back() - xs.front()) / static_cast<double>(xs.size() - 1);
  // A longitude axis around the whole circle has its points 360 / n apart;
  // its stored last value may be rounded (359.92 for 359 55'), which would
  // drift the points by a fortieth of a cell across the grid.
  if (std::fabs(e->step_lon * static_cast<double>(xs.size()) - 360.0) < 0.1)
    e->step_lon = 360.0 / static_cast<double>(xs.size());
  e->j0 = static_cast<int>(j0);
  e->i0 = static_cast<int>(i0);
  return 1;
}

namespace {

std::string run_output(const std::string& cmd)
{
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

std::string slurp(const fs::path& p)
{
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One tile's mask through gmt into a netCDF grid, then into classes.
int make_mask(int lat, int lon, const fs::path& nc_path, std::vector<unsigned char>* m, std::string* err)
{
  // Only whole numbers and our own folder go into the command.
  const std::string cmd = "gmt grdlandmask -R" + std::to_string(lon) + "/" + std::to_string(lon + 1) + "/" +
                          std::to_string(lat) + "/" + std::to_string(lat + 1) + " -I24s/18s -Dh -N0/1/2/3/4 --IO_NC4_CHUNK_SIZE=classic --GMT_HISTORY=false -G'" +
                          nc_path.string() + "' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) {
    *err = "gmt grdlandmask failed for the tile at " + std::to_string(lat) + ", " + std::to_string(lon) +
           " (are gmt and gmt-gshhg-high installed?)";
    return 0;
  }
  // The netCDF library is not thread-safe: one reader at a time.
  static std::mutex nc_lock;
  std::lock_guard<std::mutex> guard(nc_lock);
  nc_file f;
  if (int s = nc_open(nc_path.string().c_str(), NC_NOWRITE, &f.id); s != NC_NOERR) return nc_fail(s, nc_path.string(), err);
  int var;
  std::vector<double> ys, xs;
  if (!read_axes(f.id, &var, &ys, &xs, err)) return 0;
  if (ys.size() != 201 || xs.size() != 151) {
    *err = "unexpected land-mask size";
    return 0;
  }
  std::vector<float> z(ys.size() * xs.size());
  if (int s = nc_get_var_float(f.id, var, z.data()); s != NC_NOERR) return nc_fail(s, nc_path.string(), err);
  m->assign(z.size(), 0);
  const bool north_first = ys.front() > ys.back();
  for (size_t j = 0; j < ys.size(); ++j)
    for (size_t i = 0; i < xs.size(); ++i) {
      const size_t src = (north_first ? ys.size() - 1 - j : j) * xs.size() + i;
      const float v = z[src];
      (*m)[j * xs.size() + i] = static_cast<unsigned char>(std::isfinite(v) && v >= 0 && v <= 4 ? std::lround(v) : 0);
    }
  return 1;
}

}  // namespace

int WD_land_masks(const std::vector<std::pair<int, int>>& tiles, const std::string& cache,
                  std::vector<std::vector<unsigned char>>* masks, std::string* err)
{
  const fs::path dir = cache.empty() ? fs::temp_directory_path() / ("zn_worldgen_" + std::to_string(getpid())) : fs::path(cache);
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The key: what decides the masks' bytes, the command and the shoreline
  // set's program version.
  const std::string version = run_output("gmt --version 2>/dev/null");
  if (version.empty()) {
    *err = "gmt is not installed (packages gmt and gmt-gshhg-high)";
    return 0;
  }
  const std::string key = "grdlandmask -I24s/18s -Dh -N0/1/2/3/4 classic gmt " + version;
  masks->assign(tiles.size(), {});
  std::mutex lock;
  std::string first_err;
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t k; (k = next++) < tiles.size();) {
      const auto [lat, lon] = tiles[k];
      const fs::path bin = dir / ("mask_" + std::to_string(lat) + "_" + std::to_string(lon) + ".bin");
      const std::string cached = slurp(bin);
      if (cached.size() == key.size() + 1 + 151 * 201 && cached.compare(0, key.size(), key) == 0) {
        (*masks)[k].assign(cached.begin() + static_cast<long>(key.size()) + 1, cached.end());
        continue;
      }
      std::vector<unsigned char> m;
      std::string e;
      const fs::path nc = dir / ("mask_" + std::to_string(lat) + "_" + std::to_string(lon) + ".nc");
      if (!make_mask(lat, lon, nc, &m, &e)) {
        std::lock_guard<std::mutex> g(lock);
        if (first_err.empty()) first_err = e;
        continue;
      }
      fs::remove(nc, ec);
      std::string out = key + '\n';
      out.append(m.begin(), m.end());
      std::string werr;
      WD_write_text(bin.string(), out, &werr);
      (*masks)[k] = std::move(m);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < 3; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  if (cache.empty()) fs::remove_all(dir, ec);
  if (!first_err.empty()) {
    *err = first_err;
    return 0;
  }
  return 1;
}

double WD_noise(double lat, double lon, double scale, unsigned seed)
{
  const double x = lon / scale, y = lat / scale;
  const double fx = std::floor(x), fy = std::floor(y);
  const auto hash = [seed](int64_t i, int64_t j) {
    uint64_t h = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(j) * 0xC2B2AE3D27D4EB4Full ^
                 (static_cast<uint64_t>(seed) << 32);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<double>(h & 0xFFFFFF) / 8388607.5 - 1.0;
  };
  const int64_t i = static_cast<int64_t>(fx), j = static_cast<int64_t>(fy);
  const double tx = x - fx, ty = y - fy;
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double a = hash(i, j) + sx * (hash(i + 1, j) - hash(i, j));
  const double b = hash(i, j + 1) + sx * (hash(i + 1, j + 1) - hash(i, j + 1));
  return a + sy * (b - a);
}
