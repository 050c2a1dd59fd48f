// The steps of a navigation load that work on the airport list alone, apart
// from the loader so that a program with a loader of its own shares them.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "HL_TYPES.h"
#include "INITNAV_apt.h"
#include "INITNAV_load.h"

namespace {

constexpr const char* REMOVED_ID = "XXXX";

bool is_removed(const vec_apt_struct& a) { return std::strcmp(a.apt_id, REMOVED_ID) == 0; }

}  // namespace

void NAV_merge_custom_airports(int apt_def_siz)
{
  // Each appended airport takes the place of the first earlier airport of
  // its identifier (a later namesake in the earlier list stays). The first
  // of each identifier is indexed, so no walk over the whole list is needed;
  // an overwritten airport keeps its identifier, so the index stays true.
  const int apt_tot_siz = static_cast<int>(vec_apt.size());
  apt_def_siz = std::clamp(apt_def_siz, 0, apt_tot_siz);
  std::unordered_map<std::string, int> first_of;
  for (int d = 0; d < apt_def_siz; ++d) first_of.try_emplace(vec_apt[d].apt_id, d);
  for (int c = apt_def_siz; c < apt_tot_siz; ++c) {
    const auto found = first_of.find(vec_apt[c].apt_id);
    if (found == first_of.end()) continue;
    vec_apt[found->second] = vec_apt[c];
    std::strcpy(vec_apt[c].apt_id, REMOVED_ID);
  }
}

void NAV_remove_marked_airports()
{
  vec_apt.erase(std::remove_if(vec_apt.begin(), vec_apt.end(), is_removed), vec_apt.end());
}

void NAV_rebuild_apt_hash()
{
  apt_hash.clear();
  for (int k = 0; k < static_cast<int>(vec_apt.size()); ++k) apt_hash.try_emplace(apt_hash_key(vec_apt[k].apt_id), k);
}
