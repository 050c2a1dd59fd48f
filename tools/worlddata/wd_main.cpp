// zn_worldgen: writes the default world's navigation data and scenery tiles
// into an install folder.
//   zn_worldgen <install-folder> <sources-folder> --etopo <file> [--cache <folder>] [--picture <png>] [--counts <file>]
// The counts go to standard output ("airports 12345" ...), one a line.
#include <chrono>
#include <cstdio>
#include <string>

#include "wd_internal.h"

int main(int argc, char** argv)
{
  std::string install, sources, counts_path;
  wd_terrain_opts opts;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--etopo" && i + 1 < argc) opts.etopo = argv[++i];
    else if (a == "--cache" && i + 1 < argc) opts.cache = argv[++i];
    else if (a == "--picture" && i + 1 < argc) opts.picture = argv[++i];
    else if (a == "--counts" && i + 1 < argc) counts_path = argv[++i];
    else if (install.empty() && a.rfind("--", 0) != 0) install = a;
    else if (sources.empty() && a.rfind("--", 0) != 0) sources = a;
    else {
      std::fprintf(stderr, "zn_worldgen: unexpected argument \"%s\"\n", a.c_str());
      return 2;
    }
  }
  if (install.empty() || sources.empty() || opts.etopo.empty()) {
    std::fprintf(stderr, "usage: zn_worldgen <install-folder> <sources-folder> --etopo <file> [--cache <folder>] [--picture <png>] [--counts <file>]\n");
    return 2;
  }
  const auto t0 = std::chrono::steady_clock::now();
  const std::string earth = install + "/Resources/Earth nav data";
  const std::string mars = install + "/Resources/Mars nav data";
  std::vector<wd_airport> apts;
  wd_counts c;
  std::vector<int> codes;
  std::string err;
  if (!WD_write_earth_nav(sources, earth, &apts, &c, &err) || !WD_write_earth_tiles(apts, earth, opts, &codes, &err) ||
      !WD_write_mars(mars, &err) || !WD_write_earth_pictures(opts.etopo, install + "/Resources/bitmaps", &err)) {
    std::fprintf(stderr, "zn_worldgen: %s\n", err.c_str());
    return 1;
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "airports %d\nrunways %d\nrunways placed by default %d\nrunways dropped %d\nnavaids %d\n"
                "generated landing aids %d\nfixes %d\nairway segments %d\nland-use codes",
                c.airports, c.runways, c.runways_default, c.runways_dropped, c.navaids, c.ils_aids, c.fixes,
                c.airway_segments);
  std::string text = buf;
  for (int code : codes) text += " " + std::to_string(code);
  text += "\n";
  std::printf("%sseconds %.1f\n", text.c_str(), s);
  if (!counts_path.empty() && !WD_write_text(counts_path, text, &err)) {
    std::fprintf(stderr, "zn_worldgen: %s\n", err.c_str());
    return 1;
  }
  return 0;
}
