// The aircraft's texture set: its paint sheets and their lit maps, the
// propeller disc and legacy panel sheets of the user's aircraft, and one
// skin per store. Uploads need the OpenGL context; headless loads skip them.
#include <cstdint>
#include <cstring>
#include <fstream>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "IO_WPN.h"
#include "plat_window.h"

namespace {

constexpr int FILTER_PAINT = BMP_FILTER_GREY;        // RGBA, no mipmaps
constexpr int FILTER_LEGACY = BMP_FILTER_MAGENTA;
constexpr int SLOT_PROP_DISC = 218;
constexpr int SLOT_LEGACY_FIRST = 470;
constexpr int SLOT_STORE_FIRST = 7701;

std::string with_ext(const std::string& path, const char* ext)
{
  std::string name = path;
  if (name.size() > 4) name.replace(name.size() - 4, 4, ext);
  return native_path(name);
}

uint32_t le(const unsigned char* b, int n)
{
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; i--) v = v << 8 | b[i];
  return v;
}

uint32_t be32(const unsigned char* b) { return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]; }

std::string side_problem(int64_t w, int64_t h)
{
  if (w < 1 || h < 1 || w > BMP_MAX_DIM || h > BMP_MAX_DIM) {
    return std::to_string(w) + " by " + std::to_string(h) + " pixels; each side must be 1 to 1024.";
  }
  return "";
}

void load_or_blank(int p, int slot, int filter, const std::string& path)
{
  if (!geo_load_image(p, slot, filter, path)) geo_load_image(p, slot, filter, "blank.bmp");
}

void legacy_sheets(const geo_paint_paths& q)
{
  const std::string* own[7] = {&q.panel_test_nearest_path,  &q.panel_test_nearest_path_LIT,
                               &q.panel_test_linear_path,   &q.panel_test_linear_path_LIT,
                               &q.panel_blend_linear_path,  &q.panel_compass_rose_path,
                               &q.panel_HSI_rose_path};
  static const char* const common[7] = {
      "legacy custom panels:panel_test_nearest.bmp", "legacy custom panels:panel_test_nearest_LIT.bmp",
      "legacy custom panels:panel_test_linear.bmp",  "legacy custom panels:panel_test_linear_LIT.bmp",
      "legacy custom panels:panel_blend_linear.bmp", "legacy custom panels:panel_compass_rose.bmp",
      "legacy custom panels:panel_HSI_rose.bmp"};
  const auto filter = [](int k) { return k == 4 ? FILTER_PAINT : FILTER_LEGACY; };
  int got[7];
  for (int k = 0; k < 7; k++) got[k] = geo_load_image(0, SLOT_LEGACY_FIRST + k, filter(k), *own[k]);
  // A lit sheet falls back to the aircraft's own day sheet.
  if (!got[1]) got[1] = geo_load_image(0, SLOT_LEGACY_FIRST + 1, filter(1), q.panel_test_nearest_path);
  if (!got[3]) got[3] = geo_load_image(0, SLOT_LEGACY_FIRST + 3, filter(3), q.panel_test_linear_path);
  int any = 0;
  for (int g : got) any |= g;
  veh[0].old_cus_layers = any;
  if (!any) return;
  for (int k = 0; k < 7; k++) {
    if (!got[k]) geo_load_image(0, SLOT_LEGACY_FIRST + k, filter(k), common[k]);
  }
}

int (*g_loader)(int, int, int, const std::string&) = OGL_texbmp;

}  // namespace

std::string geo_image_problem(const std::string& hard_path)
{
  const std::string full = BMP_full_path(hard_path);
  if (full.empty()) return "";
  unsigned char b[54] = {};
  {
    std::ifstream png(with_ext(full, ".png"), std::ios::binary);
    if (png) {
      png.read(reinterpret_cast<char*>(b), 24);
      const std::streamsize n = png.gcount();
      if (n < 8) return "";  // the loader passes over it
      static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
      if (std::memcmp(b, sig, 8) != 0) return "The file is not a PNG image.";
      if (n < 24) return "The PNG file is cut short.";
      return side_problem(be32(b + 16), be32(b + 20));
    }
  }
  std::ifstream bmp(with_ext(full, ".bmp"), std::ios::binary | std::ios::ate);
  if (!bmp) return "";
  const int64_t size = bmp.tellg();
  bmp.seekg(0);
  bmp.read(reinterpret_cast<char*>(b), 54);
  if (size == 0) return "";
  if (bmp.gcount() < 54 || le(b, 2) != 0x4D42) return "The file is not a bitmap.";
  const int64_t w = static_cast<int32_t>(le(b + 18, 4)), h = static_cast<int32_t>(le(b + 22, 4));
  const std::string sides = side_problem(w, h);
  if (!sides.empty()) return sides;
  if (le(b + 28, 2) != 24) return "It must hold 24-bit colour.";
  if (le(b + 30, 4) != 0) return "It must not be compressed.";
  if (size < 54 + ((w * 3 + 3) & ~int64_t(3)) * h) return "The file is shorter than its header says.";
  return "";
}

int geo_load_image(int p, int slot, int filter, const std::string& path)
{
  (void)p;
  const std::string problem = geo_image_problem(path);
  if (!problem.empty()) {
    // These are the user's own files beside the aircraft: say what is wrong
    // and draw the aircraft without the image instead of ending the program.
    __MACIBM_alert(0, "This aircraft image cannot be used as a texture:", path, problem,
                   "The aircraft is drawn without it.", ALERT_MESSAGE, "HL_DRPLANE", __LINE__);
    return 0;
  }
  // What the header does not show (a damaged PNG stream) the decoder finds:
  // told the same way, and the aircraft drawn without the image.
  const BMP_refuse_damaged refuse;
  return g_loader(BMP_LOAD_TEXTURE, slot, filter, path);
}

int geo_load_sheet(int slot, const std::string& path)
{
  const BMP_refuse_damaged refuse;
  // Without a window the sheet is only read into the canvas.
  return g_loader(geo_can_upload() ? BMP_LOAD_TEXTURE : BMP_LOAD_KEEP, slot, BMP_FILTER_RGB, path);
}

void geo_set_image_loader(int (*loader)(int type, int index, int filter_type, const std::string& path))
{
  g_loader = loader ? loader : OGL_texbmp;
}

void geo_texture_set(int p)
{
  veh_struct& v = veh[p];
  const geo_paint_paths q = geo_paths(p);
  load_or_blank(p, geo_paint_slot(p, 0), FILTER_PAINT, q.paint1_path);
  load_or_blank(p, geo_paint_slot(p, 1), FILTER_PAINT, q.paint2_path);
  v.has_litemap_tex_1 = geo_load_image(p, geo_paint_slot(p, 0) + 1, FILTER_PAINT, q.paint1_pathLIT);
  v.has_litemap_tex_2 = geo_load_image(p, geo_paint_slot(p, 1) + 1, FILTER_PAINT, q.paint2_pathLIT);
  if (p == 0) {
    if (!geo_load_image(0, SLOT_PROP_DISC, FILTER_PAINT, q.prop_path)) {
      geo_load_image(0, SLOT_PROP_DISC, FILTER_PAINT, "world:overlays:prop_disc.bmp");
    }
    legacy_sheets(q);
  }
  for (int w = 0; w < ACF_WPN_STATIONS; w++) {
    if (!v.wpn[w].type) continue;
    std::string path;
    get_wpn_path(p, std::string(v.wpn_name[w], strnlen(v.wpn_name[w], ACF_STR_DIM)), &path);
    if (path.size() > 4) path = path.substr(0, path.size() - 4) + ".bmp";
    load_or_blank(p, SLOT_STORE_FIRST + 24 * p + w, FILTER_PAINT, path);
  }
}

bool geo_can_upload() { return PLAT_window() != nullptr; }
