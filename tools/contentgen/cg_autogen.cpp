// The automatic scenery of the default land uses: a rule file
// beside each land-use texture that the default tiles use (towns, fields,
// woods, scrub), the small building objects those files name, and the
// buildings' texture. Houses, blocks and sheds are boxes with flat roofs in
// our own plain colours; every placement is drawn from a fixed seed, so the
// files are the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cg.h"

namespace {

// Boxes: width (x), depth (z), height, and which band of the texture their
// walls take (0 house, 1 block, 2 shed).
struct box_struct {
  const char* name;
  float w, d, h;
  int band;
};
const box_struct kBoxes[] = {
    {"house_small", 10, 8, 5, 0},  {"house_long", 16, 9, 6, 0},    {"house_tall", 9, 9, 8, 0},
    {"block_low", 30, 24, 12, 1},  {"block_mid", 24, 24, 30, 1},   {"block_high", 20, 20, 55, 1},
    {"shed", 14, 10, 6, 2},        {"barn", 20, 12, 9, 2},
};

std::string obj_text(const box_struct& b)
{
  // Texture: three wall bands side by side across the lower half (s), the
  // roof in the upper half.
  const float s0 = b.band / 3.0f, s1 = (b.band + 1) / 3.0f;
  const float x = b.w / 2, z = b.d / 2, h = b.h;
  std::string t = "A\n700\n\nautogen_buildings.bmp\n";
  auto vtx = [&](float vx, float vy, float vz, float s, float tt) {
    char line[96];
    std::snprintf(line, sizeof line, "%g %g %g %g %g\n", vx, vy, vz, s, tt);
    t += line;
  };
  // Walls, each seen from outside counter-clockwise: south, east, north, west.
  const float c[4][2][2] = {{{-x, z}, {x, z}}, {{x, z}, {x, -z}}, {{x, -z}, {-x, -z}}, {{-x, -z}, {-x, z}}};
  const float storeys = h / 3.0f;
  for (const auto& f : c) {
    t += "quad\n";
    vtx(f[0][0], 0, f[0][1], s0, 0);
    vtx(f[1][0], 0, f[1][1], s1, 0);
    vtx(f[1][0], h, f[1][1], s1, 0.49f * std::min(1.0f, storeys / 6.0f) + 0.01f);
    vtx(f[0][0], h, f[0][1], s0, 0.49f * std::min(1.0f, storeys / 6.0f) + 0.01f);
  }
  // A hard roof an aircraft can stand on.
  t += "quad_hard\n";
  vtx(-x, h, -z, s0, 0.5f);
  vtx(-x, h, z, s0, 1.0f);
  vtx(x, h, z, s1, 1.0f);
  vtx(x, h, -z, s1, 0.5f);
  t += "end\n";
  return t;
}

// The buildings' texture: window rows on three wall colours below, roofs above.
art_image_struct buildings_texture()
{
  const int W = 192, H = 128;
  art_image_struct img = ART_image(W, H, 3);
  const unsigned char wall[3][3] = {{214, 196, 168}, {170, 172, 178}, {150, 120, 96}};
  const unsigned char roof[3][3] = {{150, 70, 55}, {95, 95, 100}, {120, 110, 90}};
  cg_rand r(4242);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int band = x * 3 / W;
      unsigned char* p = ART_px(img, x, y);
      const bool upper = y >= H / 2;
      const unsigned char* base = upper ? roof[band] : wall[band];
      int v[3] = {base[0], base[1], base[2]};
      if (!upper) {
        // Windows: a dark pane in each 8 by 8 pixel cell of a storey.
        const int cx = x % 8, cy = y % 8;
        if (band != 2 && cx >= 2 && cx <= 5 && cy >= 3 && cy <= 6) v[0] = 60, v[1] = 75, v[2] = 95;
        if (band == 2 && cx == 0) v[0] -= 25, v[1] -= 25, v[2] -= 25;  // planks
      }
      const int grain = static_cast<int>(r.sym() * 8);
      for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(std::max(0, std::min(255, v[k] + grain)));
    }
  return img;
}

// The records of one land use's file, from a fixed seed.
struct use_struct {
  const char* texture;  // land-use texture name below the default terrain folder
  int houses, blocks, sheds, trees, forests, lights, parked, roads;
};
const use_struct kUses[] = {
    {"urban_residential", 14, 1, 1, 10, 0, 24, 6, 2},
    {"urban_commercial", 2, 10, 0, 4, 0, 30, 10, 2},
    {"crops", 1, 0, 3, 6, 1, 3, 1, 0},
    {"crops_towns", 6, 1, 2, 6, 1, 10, 3, 1},
    {"fields_woods", 1, 0, 2, 10, 3, 2, 1, 0},
    {"forest_conifer", 0, 0, 0, 14, 6, 0, 0, 0},
    {"forest_mixed", 0, 0, 0, 14, 5, 0, 0, 0},
    {"shrub_dry", 0, 0, 0, 8, 1, 0, 0, 0},
    {"grass", 1, 0, 1, 6, 0, 1, 0, 0},
    {"desert_semi", 0, 0, 1, 3, 0, 0, 0, 0},
};

std::string spec_text(const use_struct& u, uint32_t seed)
{
  cg_rand r(seed);
  std::string t = "I\n1 version\n";
  t += "com automatic scenery of the land use " + std::string(u.texture) + ", made by zn_contentgen\n";
  char line[160];
  auto at = [&](float margin) { return margin + static_cast<float>(r.unit()) * (1.0f - 2 * margin); };
  auto add_obj = [&](const char* first, const char* second, float chance) {
    const float x = at(0.1f), z = at(0.1f);
    std::snprintf(line, sizeof line, "obj %.3f %.3f 0.05 %.2f %d %s\n", x, z, chance,
                  static_cast<int>(r.unit() * 4) * 90, first);
    t += line;
    if (second) t += std::string("ran ") + second + "\n";
  };
  // A group's objects are loaded together, so its models stay one range.
  for (int k = 0; k < u.houses; ++k) add_obj(k % 2 ? "house_small" : "house_long", k % 2 ? nullptr : "house_tall", 0.8f);
  for (int k = 0; k < u.blocks; ++k) add_obj(k % 3 == 2 ? "block_high" : "block_low", k % 3 == 2 ? nullptr : "block_mid", 0.7f);
  for (int k = 0; k < u.sheds; ++k) add_obj(k % 2 ? "barn" : "shed", nullptr, 0.5f);
  for (int k = 0; k < u.trees; ++k) {
    std::snprintf(line, sizeof line, "tre %.3f %.3f 0.08 0.9 %d\n", at(0.1f), at(0.1f), static_cast<int>(r.unit() * 64));
    t += line;
  }
  for (int k = 0; k < u.forests; ++k) {
    std::snprintf(line, sizeof line, "for %.3f %.3f 0.1 0.8 %d\n", at(0.2f), at(0.2f), static_cast<int>(r.unit() * 4));
    t += line;
  }
  for (int k = 0; k < u.lights; ++k) {
    // Warm street and window lights, now and then a cold one.
    const bool cold = r.unit() < 0.2;
    std::snprintf(line, sizeof line, "lit %.3f %.3f 0.05 0.9 %d %s\n", at(0.1f), at(0.1f), 3 + static_cast<int>(r.unit() * 6),
                  cold ? "8 9 10" : "10 8 5");
    t += line;
  }
  for (int k = 0; k < u.parked; ++k) {
    std::snprintf(line, sizeof line, "car %.3f %.3f 0.02 0.7 %d\n", at(0.1f), at(0.1f), static_cast<int>(r.unit() * 360));
    t += line;
  }
  // Road chains: a loop of four to six points round the cell's middle.
  for (int c = 0; c < u.roads; ++c) {
    const int n = 4 + static_cast<int>(r.unit() * 3);
    for (int k = 0; k < n; ++k) {
      const float a = 6.2831853f * k / n + (c ? 0.4f : 0.0f);
      const float rad = c ? 0.22f : 0.35f;
      std::snprintf(line, sizeof line, "%s %.3f %.3f 0.01 1\n", k + 1 < n ? "roa" : "ret", 0.5f + rad * std::sin(a),
                    0.5f + rad * std::cos(a));
      t += line;
    }
  }
  t += "end\n";
  return t;
}

int write_text(const std::string& path, const std::string& text, std::string* err)
{
  if (!CG_make_parent(path, err)) return 0;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
    if (f) std::fclose(f);
    *err = "cannot write " + path;
    return 0;
  }
  return std::fclose(f) == 0 ? 1 : (*err = "cannot close " + path, 0);
}

}  // namespace

std::string CG_autogen_spec(const std::string& texture)
{
  uint32_t seed = 17;
  for (const use_struct& u : kUses) {
    ++seed;
    if (texture == u.texture) return spec_text(u, seed);
  }
  return {};
}

std::string CG_autogen_object(const std::string& name)
{
  for (const box_struct& b : kBoxes)
    if (name == b.name) return obj_text(b);
  return {};
}

int CG_write_autogen(const std::string& install, std::string* err)
{
  const std::string autogen = install + "/Custom Scenery/AutoGen/";
  for (const box_struct& b : kBoxes)
    if (!write_text(autogen + "custom objects/" + b.name + ".obj", obj_text(b), err)) return 0;
  if (!CG_make_parent(autogen + "custom object textures/x", err) ||
      !ART_write_bmp(autogen + "custom object textures/autogen_buildings.bmp", buildings_texture(), err))
    return 0;
  const std::string terrain = install + "/Resources/bitmaps/terrain/-90+90 -180+180/";
  for (const use_struct& u : kUses)
    if (!write_text(terrain + u.texture + "0_000.txt", CG_autogen_spec(u.texture), err)) return 0;
  return 1;
}
