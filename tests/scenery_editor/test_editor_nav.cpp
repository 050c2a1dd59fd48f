// The editor's navigation databases: the planet's files and the custom
// scenery folders' airports merged in.
#include <cstring>

#include "HL_THREAD.h"
#include "INITNAV_load.h"
#include "INITNAV_apt.h"
#include "WRL_NAV.h"
#include "apt_fixture.h"
#include "navdata_fixture.h"

namespace {

using EditorNav = NavDataTest;

std::string custom_airports(const char* id, const char* name)
{
  return std::string("I\n715 Custom.\n 1   2000 1 0 ") + id + " " + name +
         "\n10  35.000000 -118.000000 09   90.000  3000    0.0000    0.0000   75 111222  1 1 2 0.25 0\n99\n";
}

TEST_F(EditorNav, CustomAirportsReplaceDefaultOnesInPlace)
{
  put("apt.dat", apt715_three());
  put("nav.dat", "I\n740 Aids\n3  34.000000 -117.000000   1000.0    11370   130    -10.00 ABC ZULU VOR\n99\n");
  // Two folders: the first in the listing is applied last and has the last word.
  dir_.write("Custom Scenery/A first/Earth nav data/apt.dat", custom_airports("SEA1", "From A"));
  dir_.write("Custom Scenery/B second/Earth nav data/apt.dat", custom_airports("SEA1", "From B"));
  dir_.write("Custom Scenery/C third/Earth nav data/apt.dat", custom_airports("KNEW", "New Field"));
  wrk_path = "kept";

  THREAD_Init();
  WRL_read_planet_nav();
  THREAD_Cleanup();

  ASSERT_EQ(vec_nav.size(), 1u);
  std::vector<std::string> ids, names;
  for (const vec_apt_struct& a : vec_apt) ids.push_back(a.apt_id), names.push_back(a.apt_name);
  EXPECT_EQ(ids, (std::vector<std::string>{"KABC", "SEA1", "H1234", "KNEW"}));
  EXPECT_EQ(names[1], "From A");
  EXPECT_EQ(vec_apt[1].h, 2000.0f);
  EXPECT_EQ(wrk_path, "kept");
  EXPECT_EQ(apt_hash.size(), 4u);
}

// An appended airport takes the place of the first earlier airport of its
// identifier; a later namesake in the earlier list stays.
TEST(AirportMerge, EachAppendedAirportReplacesTheFirstNamesakeAndIsDropped)
{
  const auto airport = [](const char* id, float h) {
    vec_apt_struct a{};
    std::strncpy(a.apt_id, id, sizeof a.apt_id - 1);
    a.h = h;
    return a;
  };
  vec_apt = {airport("AAAA", 1), airport("BBBB", 2), airport("AAAA", 3), airport("CCCC", 4),
             airport("AAAA", 10), airport("DDDD", 11), airport("CCCC", 12)};
  NAV_merge_custom_airports(4);
  NAV_remove_marked_airports();
  std::vector<std::string> ids;
  std::vector<float> hs;
  for (const vec_apt_struct& a : vec_apt) ids.push_back(a.apt_id), hs.push_back(a.h);
  EXPECT_EQ(ids, (std::vector<std::string>{"AAAA", "BBBB", "AAAA", "CCCC", "DDDD"}));
  EXPECT_EQ(hs, (std::vector<float>{10, 2, 3, 12, 11}));
  vec_apt.clear();
}

}  // namespace
