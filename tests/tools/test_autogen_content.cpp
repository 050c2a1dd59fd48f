// The generated automatic scenery reads back through the program's own
// reader without a message: every object it names is there, every road
// chain closes, every ratio lies inside its cell.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "HL_TYPES.h"
#include "IO_OBJ_store.h"
#include "SCN_AUTOGEN.h"
#include "cg.h"
#include "test_support.h"

namespace {

TEST(AutogenContent, EveryDefaultSpecReadsCleanly)
{
  TempDir dir;
  start_records_in(dir.folder());
  OBJ_store_reset();
  xer.close();
  xer.clear();
  xer.open(dir.folder() + "Error.out", false);
  std::string err;
  ASSERT_TRUE(CG_write_autogen(dir.path().string(), &err)) << err;
  aut_path = dir.folder() + "Custom Scenery:AutoGen:";
  AlertCapture alerts;
  int t = 0;
  for (const char* tex : {"urban_residential", "urban_commercial", "crops", "forest_conifer", "shrub_dry"}) {
    SCOPED_TRACE(tex);
    const std::string path = dir.folder() + "Resources/bitmaps/terrain/-90+90 -180+180/" + tex + "0_000.txt";
    grab_tex_specs(path, t);
    int entries = 0;
    for (int c = 0; c < AG_CLASSES; ++c) entries += static_cast<int>(ag[t][c].obj.size());
    EXPECT_GT(entries, 0);
    for (const ag_obj_struct& o : ag[t][AG_OBJ].obj) {
      EXPECT_GE(o.index1, 0);
      EXPECT_LE(o.index1, o.index2);
    }
    ++t;
  }
  EXPECT_GE(ag[0][AG_ROAD].obj.size(), 8u);  // the town's two loops
  EXPECT_GE(ag[0][AG_LITE].obj.size(), 1u);
  EXPECT_GE(ag[3][AG_FOREST].obj.size(), 1u);
  for (const ALERT_record& a : alerts.alerts()) ADD_FAILURE() << a.lines[0] << " " << a.lines[3];
  xer.flush();
  std::ifstream errors(dir.folder() + "Error.out");
  std::stringstream text;
  text << errors.rdbuf();
  EXPECT_EQ(text.str(), "");  // no record refused
  // The same bytes on every run.
  EXPECT_EQ(CG_autogen_spec("urban_residential"), CG_autogen_spec("urban_residential"));
  EXPECT_EQ(CG_autogen_spec("ice"), "");
  init_tex_specs();
  OBJ_store_reset();
}

}  // namespace
