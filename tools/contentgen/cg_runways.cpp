// The runway set: pavement, markings, numbers and letters for asphalt and
// concrete, the unpaved surfaces, helipads, skid marks and taxi lines. Each
// picture runs along the runway up the picture (t) and across it along s, so
// the pavement strips lay them end to end; markings are white, taxi and blast
// markings yellow, as they are painted.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <filesystem>

#include "cg.h"

namespace {

constexpr int kW = 128;  // across the runway
constexpr int kH = 256;  // along it

struct surface_kind {
  const char* folder;
  uint8_t base[3];
  int noise;     // amplitude of the grain
  int joints;    // slab joints every this many pixels (0 none)
  uint32_t seed;
};

const surface_kind kAsphalt = {"asphalt", {62, 62, 64}, 14, 0, 1};
const surface_kind kConcrete = {"concrete", {168, 166, 158}, 10, 64, 2};
const surface_kind kGrass = {"grass", {74, 112, 52}, 26, 0, 3};
const surface_kind kDirt = {"dirt", {126, 96, 66}, 22, 0, 4};
const surface_kind kGravel = {"grav", {138, 132, 120}, 34, 0, 5};
const surface_kind kLakebed = {"lakebed", {206, 192, 164}, 8, 0, 6};

art_image_struct surface(const surface_kind& k, int w, int h)
{
  art_image_struct img = ART_image(w, h, 4);
  cg_rand r(k.seed * 7919u + static_cast<uint32_t>(w * 31 + h));
  for (int t = 0; t < h; ++t)
    for (int s = 0; s < w; ++s) {
      uint8_t* p = ART_px(img, s, t);
      const int g = static_cast<int>(r.sym() * k.noise);
      const bool joint = k.joints && (s % k.joints == 0 || t % k.joints == 0);
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::clamp(k.base[c] + g - (joint ? 30 : 0), 0, 255));
      p[3] = 255;
    }
  return img;
}

void paint(cairo_t* cr, double r, double g, double b) { cairo_set_source_rgba(cr, r, g, b, 0.93); }
void white(cairo_t* cr) { paint(cr, 0.95, 0.95, 0.93); }
void yellow(cairo_t* cr) { paint(cr, 0.93, 0.78, 0.12); }

void draw(art_image_struct& img, const std::function<void(cairo_t*, int, int)>& f)
{
  ART_draw_cairo(img, {0, 0, img.w, img.h}, f);
}

// Tall painted figures: a condensed bold face stretched along the runway.
void figure(cairo_t* cr, const std::string& text, double cx, double cy, double height, double width)
{
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 100.0);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, width / e.width, height / e.height);
  cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
  cairo_text_path(cr, text.c_str());
  cairo_fill(cr);
  cairo_restore(cr);
}

// The marking pictures of a paved set, by name.
art_image_struct paved(const surface_kind& k, const std::string& name)
{
  const bool tall = name != "rway_pave" && name != "helipad";
  art_image_struct img = surface(k, tall ? kW : 256, kH);
  draw(img, [&](cairo_t* cr, int w, int h) {
    if (name == "rway_line") {  // centre-line dash on the middle half
      white(cr);
      cairo_rectangle(cr, w / 2.0 - 3, h * 0.25, 6, h * 0.5);
      cairo_fill(cr);
    } else if (name.rfind("rway_thr", 0) == 0) {  // threshold bars, more bars the wider the runway
      const int bars = name == "rway_thr0" ? 2 : name == "rway_thr1" ? 3 : 4;
      white(cr);
      const double pitch = w / (bars + 0.5);
      for (int i = 0; i < bars; ++i) cairo_rectangle(cr, pitch * (i + 0.25) + 4, 16, pitch * 0.55, h - 32);
      cairo_fill(cr);
    } else if (name.rfind("rway_dis", 0) == 0) {  // displaced threshold: arrows pointing down the runway
      white(cr);
      const int arrows = name[8] - '0';
      for (int i = 0; i < arrows; ++i) {
        const double y = h * (i + 0.5) / arrows;
        cairo_rectangle(cr, w / 2.0 - 3, y - h / (2.0 * arrows) + 8, 6, h / (1.0 * arrows) - 16);
        cairo_move_to(cr, w / 2.0 - 18, y - 4);
        cairo_line_to(cr, w / 2.0, y - 30);
        cairo_line_to(cr, w / 2.0 + 18, y - 4);
        cairo_close_path(cr);
      }
      cairo_fill(cr);
    } else if (name == "rway_blas") {  // blast pad: yellow chevrons
      yellow(cr);
      cairo_set_line_width(cr, 10);
      for (int i = 0; i < 3; ++i) {
        const double y = 40 + i * 80.0;
        cairo_move_to(cr, 0, y + 40);
        cairo_line_to(cr, w / 2.0, y);
        cairo_line_to(cr, w, y + 40);
      }
      cairo_stroke(cr);
    } else if (name == "rway_fdmk") {  // fixed-distance (aiming point) blocks
      white(cr);
      cairo_rectangle(cr, 14, 24, 34, h - 48);
      cairo_rectangle(cr, w - 48, 24, 34, h - 48);
      cairo_fill(cr);
    } else if (name.rfind("rway_tdz", 0) == 0) {  // touchdown zone: pairs of one to three stripes
      white(cr);
      const int n = name[8] - '0';
      for (int i = 0; i < n; ++i) {
        cairo_rectangle(cr, 8 + i * 14, 40, 9, h - 80);
        cairo_rectangle(cr, w - 17 - i * 14, 40, 9, h - 80);
      }
      cairo_fill(cr);
    } else if (name == "rway_turn") {  // turning pad: a yellow guide arc
      yellow(cr);
      cairo_set_line_width(cr, 5);
      cairo_arc(cr, w / 2.0, h / 2.0, w * 0.35, 0, 6.2832);
      cairo_stroke(cr);
    } else if (name == "rway_semi") {  // edge stripe between markings
      white(cr);
      cairo_rectangle(cr, 2, 0, 5, h);
      cairo_rectangle(cr, w - 7, 0, 5, h);
      cairo_fill(cr);
    } else if (name == "rway_Lat_L_Blast" || name == "rway_Lat_R_Blast") {  // shoulders: yellow diagonal bars
      yellow(cr);
      cairo_set_line_width(cr, 9);
      const double dir = name == "rway_Lat_L_Blast" ? 1.0 : -1.0;
      for (int i = -2; i < 6; ++i) {
        const double y = i * 64.0;
        cairo_move_to(cr, dir > 0 ? 0 : w, y);
        cairo_line_to(cr, dir > 0 ? w : 0, y + 64);
      }
      cairo_stroke(cr);
    } else if (name == "helipad") {  // a white H in a circle
      white(cr);
      cairo_set_line_width(cr, 8);
      cairo_arc(cr, w / 2.0, h / 2.0, w * 0.42, 0, 6.2832);
      cairo_stroke(cr);
      figure(cr, "H", w / 2.0, h / 2.0, h * 0.45, w * 0.34);
    } else if (name == "rway_L" || name == "rway_C" || name == "rway_R") {
      white(cr);
      figure(cr, name.substr(5), w / 2.0, h / 2.0, h * 0.7, w * 0.55);
    } else if (name.rfind("rway_", 0) == 0 && std::isdigit(static_cast<unsigned char>(name[5]))) {
      white(cr);
      const std::string num = name.substr(5);
      figure(cr, num, w / 2.0, h / 2.0, h * 0.7, num.size() > 1 ? w * 0.8 : w * 0.42);
    }
    // rway_pave and rway_space stay plain pavement.
  });
  return img;
}

std::vector<std::string> paved_names()
{
  std::vector<std::string> n = {"rway_blas", "rway_dis1", "rway_dis2", "rway_dis3", "rway_thr0", "rway_thr1",
                                "rway_thr2", "rway_fdmk", "rway_tdz1", "rway_tdz2", "rway_tdz3", "rway_turn",
                                "rway_pave", "rway_Lat_L_Blast", "rway_Lat_R_Blast", "rway_line", "helipad"};
  for (const char* s : {"numbers/rway_L", "numbers/rway_C", "numbers/rway_R", "numbers/rway_space",
                        "numbers/rway_semi"})
    n.push_back(s);
  for (int i = 1; i <= 36; ++i) n.push_back("numbers/rway_" + std::to_string(i));
  return n;
}

art_image_struct unpaved(const surface_kind& k, const std::string& name)
{
  art_image_struct img = surface(k, name == "helipad" ? 256 : kW, kH);
  draw(img, [&](cairo_t* cr, int w, int h) {
    white(cr);
    if (name == "rway_thr1") {  // edge markers across the end
      for (int i = 0; i < 4; ++i) cairo_rectangle(cr, 6 + i * (w - 24) / 3.0, h / 2.0 - 20, 12, 40);
      cairo_fill(cr);
    } else if (name == "rway_line") {  // edge marker boards
      cairo_rectangle(cr, 2, h / 2.0 - 24, 8, 48);
      cairo_rectangle(cr, w - 10, h / 2.0 - 24, 8, 48);
      cairo_fill(cr);
    } else if (name == "helipad") {
      cairo_set_line_width(cr, 8);
      cairo_arc(cr, w / 2.0, h / 2.0, w * 0.42, 0, 6.2832);
      cairo_stroke(cr);
      figure(cr, "H", w / 2.0, h / 2.0, h * 0.45, w * 0.34);
    }
  });
  return img;
}

int write(const std::string& path, const art_image_struct& img, std::string* err)
{
  return CG_make_parent(path, err) && ART_write_bmp(path, img, err);
}

}  // namespace

int CG_write_runways(const std::string& bitmaps, std::string* err)
{
  const std::string root = bitmaps + "/runways/";
  for (const surface_kind* k : {&kAsphalt, &kConcrete})
    for (const std::string& n : paved_names()) {
      const std::string leaf = n.substr(n.find('/') == std::string::npos ? 0 : n.find('/') + 1);
      if (!write(root + k->folder + "/" + n + ".bmp", paved(*k, leaf), err)) return 0;
    }
  for (const surface_kind* k : {&kGrass, &kDirt, &kGravel, &kLakebed})
    for (const char* n : {"rway_line", "rway_thr1", "helipad"}) {
      if (k == &kGravel && std::string(n) == "helipad") continue;
      if (k == &kLakebed && std::string(n) == "helipad") continue;
      if (!write(root + k->folder + "/" + n + ".bmp", unpaved(*k, n), err)) return 0;
    }
  // Tyre marks: grey streaks on white, a layer that multiplies the pavement.
  art_image_struct skids = ART_image(128, 256, 4);
  cg_rand r(77);
  for (int s = 0; s < 128; ++s) {
    const double band = std::fabs(std::sin(s * 0.19)) > 0.6 ? 1.0 : 0.2;
    for (int t = 0; t < 256; ++t) {
      uint8_t* p = ART_px(skids, s, t);
      // The layer multiplies the pavement: white leaves it as it is, the
      // rubber of the touchdown bands darkens it.
      const int v = 255 - static_cast<int>(band * (90 + 40 * r.sym()));
      p[0] = p[1] = p[2] = static_cast<uint8_t>(std::clamp(v, 0, 255));
      p[3] = 255;
    }
  }
  if (!write(root + "skids.bmp", skids, err)) return 0;
  // Taxi line: a yellow centre line on black (drawn over the pavement).
  art_image_struct taxi = ART_image(32, 128, 4);
  draw(taxi, [](cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    yellow(cr);
    cairo_rectangle(cr, w / 2.0 - 4, 0, 8, h);
    cairo_fill(cr);
  });
  if (!write(root + "taxiline.bmp", taxi, err)) return 0;
  // The painted figures were the only text: let Cairo and fontconfig drop
  // their caches so the tool ends with nothing allocated.
  cairo_debug_reset_static_data();
  FcFini();
  return 1;
}

int CG_runway_preview(const std::string& bitmaps, art_image_struct* out, std::string* err)
{
  // Every asphalt and concrete picture at half size, twelve to a row.
  const std::vector<std::string> names = paved_names();
  const int per_row = 12, cell_w = 128, cell_h = 128;
  const int rows = static_cast<int>((names.size() * 2 + per_row - 1) / per_row);
  *out = ART_image(per_row * cell_w, rows * cell_h, 3);
  int k = 0;
  for (const char* folder : {"asphalt", "concrete"})
    for (const std::string& n : names) {
      art_image_struct img;
      if (!CG_read_bmp(bitmaps + "/runways/" + folder + "/" + n + ".bmp", &img, err)) return 0;
      const int cx = (k % per_row) * cell_w, cy = (rows - 1 - k / per_row) * cell_h;
      for (int t = 0; t < cell_h - 4; ++t)
        for (int s = 0; s < cell_w - 4; ++s) {
          const int ss = s * img.w / (cell_w - 4), tt = t * img.h / (cell_h - 4);
          const uint8_t* p = ART_px(img, ss, tt);
          uint8_t* d = ART_px(*out, cx + s, cy + t);
          for (int c = 0; c < 3; ++c) d[c] = p[c];
        }
      ++k;
    }
  return 1;
}
