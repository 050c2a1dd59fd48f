// The instrument artwork table: one path per instrument type code, fixed by the
// aircraft file's numbering, so a slip of one entry shifts every code after it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HL_TYPES.h"

namespace {

struct InsPathCase {
  int code;
  const char* path;
};

// The first and last codes, and codes on both sides of run boundaries spread
// over the table (deep folders, folders with spaces, names shared by two
// folders).
const InsPathCase kInsPathCases[] = {
    {0, "cockpit:supplement:tailnum.png"},
    {1, "cockpit:buttons:lights:but_land_light.png"},
    {61, "cockpit:handles:han_displacement.png"},
    {62, "cockpit:flaps:han_flap_GA.png"},
    {196, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_RPM_prop.png"},
    {205, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_egt.png"},
    {231, "cockpit:radios:NAV COM:rad_navcomadf_HM.png"},
    {422, "cockpit:weapons:all.png"},
    {464, "cockpit:engine:engine number:dig_RPM_engine.png"},
    {465, "cockpit:EFIS:EFIS elements engine:dig_RPM_engine.png"},
    {572, "cockpit:HUD:HUD_HSI_source_ann.png"},
    {573, "cockpit:ECAM:mode ENG:engine linear:ECAM_lin_RPM_prop.png"},
    {611, "cockpit:EFIS:Avidyne:Avidyne_PFD.png"},
    {612, "cockpit:EFIS:Avidyne:Avidyne_MFD.png"},
};

TEST(InsPath, KnownCodesHaveTheirPaths)
{
  for (const InsPathCase& c : kInsPathCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ins_path[c.code], c.path);
  }
}

TEST(InsPath, EveryEntryIsAWellFormedArtworkPath)
{
  const std::string prefix = "cockpit:";
  const std::string suffix = ".png";
  for (int t = 0; t < INS_TYPES; t++) {
    SCOPED_TRACE(t);
    const std::string& p = ins_path[t];
    ASSERT_GT(p.size(), prefix.size() + suffix.size());
    EXPECT_EQ(p.compare(0, prefix.size(), prefix), 0) << p;
    EXPECT_EQ(p.compare(p.size() - suffix.size(), suffix.size(), suffix), 0) << p;
    // A folder and a name follow the prefix, none of them empty.
    EXPECT_NE(p.find(':', prefix.size() + 1), std::string::npos) << p;
    EXPECT_EQ(p.find("::"), std::string::npos) << p;
    EXPECT_NE(p[p.size() - suffix.size() - 1], ':') << p;
  }
}

TEST(InsPath, AllEntriesAreDistinct)
{
  std::set<std::string> seen;
  for (int t = 0; t < INS_TYPES; t++) {
    EXPECT_TRUE(seen.insert(ins_path[t]).second) << "code " << t << " repeats " << ins_path[t];
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(INS_TYPES));
}

}  // namespace
