// An aircraft's paint and texture set: the input is the aircraft's paint
// sheet (as a PNG or a BMP, by its own signature), its lit map and a legacy
// panel sheet; the set is loaded as a flight loads it (without uploads, there
// is no window) and the editor's touch-up reads the sheet. These are the
// user's own files: a damaged one is refused with a message and the aircraft
// drawn without it; a fatal alert is a finding.
#include <cstdio>
#include <cstring>
#include <string>

#include "HL_BITMAP.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_template.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "fuzz_support.h"

namespace {

// The set's loader without the upload: the image is decoded and reduced
// into the scratch buffer as a texture load would.
int load_without_upload(int type, int index, int filter_type, const std::string& path)
{
  return OGL_texbmp(type == BMP_LOAD_TEXTURE ? BMP_LOAD_KEEP : type, index, filter_type, path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  static const bool ready = [] {
    if (!xer.is_open()) xer.open("/dev/null", false);
    geo_set_image_loader(load_without_upload);
    // The second sheet is there and damaged: the touch-up leaves it alone
    // instead of writing a fresh template on every input.
    fuzz_put("Aircraft:fuzz:fuzz_paint2.bmp", reinterpret_cast<const uint8_t*>("BM"), 2);
    // An aircraft without stores: only its sheets are read.
    veh[0] = veh_struct{};
    std::strcpy(veh[0].path, (app_path + "Aircraft:fuzz:fuzz.acf").c_str());
    return true;
  }();
  (void)ready;
  // The loader takes a PNG before a BMP of the same name: the other form of
  // the last input must not stand in for this one.
  const bool png = size >= 4 && std::memcmp(data, "\x89PNG", 4) == 0;
  for (const char* name : {"fuzz_paint", "fuzz_paint_LIT", "fuzz_test_nearest"}) {
    const std::string put = fuzz_put(std::string("Aircraft:fuzz:") + name + (png ? ".png" : ".bmp"), data, size);
    std::remove(native_path(put.substr(0, put.size() - 4) + (png ? ".bmp" : ".png")).c_str());
  }

  geo_texture_set(0);
  fuzz_require(veh[0].has_litemap_tex_1 == 0 || veh[0].has_litemap_tex_1 == 1, "the lit-map flag is a flag");
  // A sheet whose header shows nothing wrong but that does not decode (a
  // damaged PNG stream) counts as absent: the touch-up then writes a fresh
  // template beside it, the same for every such input (this aircraft has no
  // parts), and that 1024 by 1024 template was most of an input's time. It is
  // written for the first such input only.
  static bool template_written = false;
  const std::string sheet = geo_paths(0).paint1_path;
  const bool absent = geo_image_problem(sheet).empty() && !geo_load_sheet(geo_paint_slot(0, 0), sheet);
  if (!absent || !template_written) geo_paint_sheets(0, 0, 1);
  template_written = template_written || absent;
  return 0;
}
