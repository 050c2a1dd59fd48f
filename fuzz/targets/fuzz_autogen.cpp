// The automatic-scenery rule file of a land-use texture: the input read as
// the file beside the texture, with a few small objects in the object folder
// for its "obj" and "ran" lines. No rule file may end the program (every
// fatal alert is a finding) or leave an entry the drawing would read outside
// its tables with: a tree picture outside the atlas, an object range outside
// the models, a road point whose successor is not in its list, a position or
// chance that is not a number.
#include <cmath>
#include <string>

#include "HL_TYPES.h"
#include "IO_OBJ.h"
#include "IO_OBJ_store.h"
#include "SCN_AUTOGEN.h"
#include "fuzz_support.h"

namespace {

int never_loads(int, int, const std::string&) { return 0; }

// Names the seeds use; any other name is an object that is not there.
const char* const kNames[] = {"house", "barn", "sub:tower", "house_long", "house_tall", "shed"};
const char kObject[] = "A\r\n700\r\n\r\nt\r\ntri\r\n0 0 0 0 0\r\n1 0 0 0 0\r\n0 1 0 0 0\r\nend\r\n";

bool number(float v) { return std::isfinite(v); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  static bool objects_ready = false;
  if (!objects_ready) {
    // The refusals' lines would otherwise flood the fuzzer's output.
    if (!xer.is_open()) xer.open("/dev/null", false);
    for (const char* name : kNames)
      fuzz_put(std::string("Custom Scenery:AutoGen:custom objects:") + name + ".obj",
               reinterpret_cast<const uint8_t*>(kObject), sizeof kObject - 1);
    init_tex_specs();
    objects_ready = true;
  }
  g_OGL_inited = 0;
  OBJ_store_reset();
  OBJ_set_image_loader(never_loads);
  const int t = 7;
  const std::string path = fuzz_put("Resources:bitmaps:terrain:fuzz.txt", data, size);
  grab_tex_specs(path, t);

  const int models = static_cast<int>(vec_mod.size());
  for (const ag_obj_struct& e : ag[t][AG_OBJ].obj) {
    fuzz_require(e.index1 >= 0 && e.index1 <= e.index2 && e.index2 < models, "an object range inside the models");
    fuzz_require(number(e.psi), "an object heading that is a number");
  }
  for (const ag_obj_struct& e : ag[t][AG_TREE].obj)
    fuzz_require(e.tre_type >= 0 && e.tre_type < 64, "a tree picture of the 8 by 8 atlas");
  for (const ag_obj_struct& e : ag[t][AG_FOREST].obj)
    fuzz_require(e.tre_type >= 0 && e.tre_type < 4, "a forest picture of the 2 by 2 layers");
  for (const ag_obj_struct& e : ag[t][AG_LITE].obj)
    fuzz_require(number(e.y) && number(e.r) && number(e.g) && number(e.b), "a light's height and colour numbers");
  const int roads = static_cast<int>(ag[t][AG_ROAD].obj.size());
  for (const ag_obj_struct& e : ag[t][AG_ROAD].obj) {
    fuzz_require(e.nex_road >= 0 && e.nex_road < roads, "a road point's successor in its list");
    fuzz_require(e.act_road >= 0 && e.act_road < roads, "a road car on a point of its list");
  }
  for (const ag_struct& list : ag[t])
    for (const ag_obj_struct& e : list.obj)
      fuzz_require(number(e.rat_x) && number(e.rat_z) && number(e.ran_xz) && number(e.chance),
                   "a place, spread and chance that are numbers");
  OBJ_store_reset();
  return 0;
}
