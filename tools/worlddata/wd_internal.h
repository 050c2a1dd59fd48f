// Steps of the world-data tool shared between its modules.
#pragma once
#include <string>
#include <vector>

#include "wd_world.h"

// Airports with at least one runway left after dropping closed and
// lengthless ones, in identifier order.
int WD_read_airports(const std::string& sources, std::vector<wd_airport>* apts, wd_counts* counts, std::string* err);
// Edwards' lake-bed runways after its listed ones (other airports unchanged),
// the one the re-entry starts land on at entry 6.
void WD_add_lake_bed_runways(wd_airport* apt);
// apt.dat at the native path.
int WD_write_airports(const std::string& sources, const std::string& path, const std::vector<wd_airport>& apts,
                      std::string* err);
// nav.dat into nav_folder (with the generated landing aids); VORs for the airways.
struct wd_vor {
  std::string id;
  double lat, lon;
  bool low, high;  // serves the low and the high airways
};
int WD_write_navaids(const std::string& sources, const std::string& nav_folder, const std::vector<wd_airport>& apts,
                     std::vector<wd_vor>* vors, wd_counts* counts, std::string* err);
int WD_write_fixes(const std::string& sources, const std::string& path, wd_counts* counts, std::string* err);
int WD_write_airways(const std::vector<wd_vor>& vors, const std::string& path, wd_counts* counts, std::string* err);

// Whether a runway gets generated landing aids: 6000 ft or more, paved, at a
// medium or large airport.
inline bool WD_gets_ils(const wd_airport& a, const wd_runway& r)
{
  return (a.kind == WD_MEDIUM || a.kind == WD_LARGE) && r.len_ft >= 6000 && (r.surface == 1 || r.surface == 2) &&
         !r.num.empty() && r.num[0] >= '0' && r.num[0] <= '3';
}

// Writes text to a native path through a temporary file renamed into place.
int WD_write_text(const std::string& path, const std::string& text, std::string* err);
