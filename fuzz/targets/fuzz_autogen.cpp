// The automatic-scenery rule files: the input read as the rules of one
// land-use texture, with two object files present for the records to name.
// Whatever the file holds, every entry kept may be drawn: its object range
// names models that exist, in order, and every road point leads to a point
// of its own list.
#include <string>

#include "HL_TYPES.h"
#include "IO_OBJ.h"
#include "IO_OBJ_store.h"
#include "SCN_AUTOGEN.h"
#include "fuzz_alerts.h"
#include "IO_UTILS.h"
#include "fuzz_support.h"

namespace {

// A one-quad object, as the object tests' files are made.
const char kObject[] = "A\n2\ntex\n1 10 5 0\n0 0 0\n3 0 1 0 1\n0 0 0 1 0 0 0 1 0\n99\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  fuzz_alerts_are_answers();
  static const bool objects = [] {
    for (const char* name : {"house", "barn"}) {
      fuzz_put(std::string("Custom Scenery:AutoGen:custom objects:") + name + ".obj",
               reinterpret_cast<const uint8_t*>(kObject), sizeof kObject - 1);
    }
    return true;
  }();
  (void)objects;
  const std::string path = fuzz_put("Custom Scenery:AutoGen:rules.txt", data, size);
  // Each input starts with no models, so a model's index depends on this input alone.
  OBJ_store_reset();
  constexpr int t = 3;
  try {
    grab_tex_specs(path, t);
  } catch (const XException&) {
    return 0;
  }
  const int models = static_cast<int>(vec_mod.size());
  for (const ag_obj_struct& e : ag[t][AG_OBJ].obj)
    fuzz_require(e.index1 >= 0 && e.index1 <= e.index2 && e.index2 < models, "an object group names models that exist");
  const std::vector<ag_obj_struct>& roads = ag[t][AG_ROAD].obj;
  for (const ag_obj_struct& e : roads)
    fuzz_require(e.nex_road >= 0 && e.nex_road < static_cast<int>(roads.size()), "a road point leads to a point of its list");
  for (int c = 0; c < AG_CLASSES; ++c)
    for (int other = 0; other < AG_TEXES; ++other)
      if (other != t) fuzz_require(ag[other][c].obj.empty(), "only the texture read gets entries");
  return 0;
}
