// World textures: buildings, vehicles, clouds, fire and flames, overlays,
// light sprites, the moon's phases, the sea's frames, roads, trees and the
// pictures of Mars (the Earth's come from the world-data tool). Sprites
// that the programs blend by brightness are drawn light on black.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "cg.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Smooth value noise on a lattice of `cells` per side (a power of two),
// wrapping so that the texture tiles; fractal sums of it make clouds, grain
// and land.
struct noise2 {
  int cells;
  std::vector<float> v;
  noise2(int n, uint32_t seed) : cells(n), v(static_cast<size_t>(n) * n)
  {
    cg_rand r(seed);
    for (float& x : v) x = static_cast<float>(r.unit());
  }
  double at(double x, double y) const  // x, y in 0..1
  {
    x *= cells;
    y *= cells;
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const double fx = x - i, fy = y - j;
    const int m = cells - 1;
    const int i0 = i & m, i1 = (i + 1) & m, j0 = (j & m) * cells, j1 = ((j + 1) & m) * cells;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = v[j0 + i0] + sx * (v[j0 + i1] - v[j0 + i0]);
    const double b = v[j1 + i0] + sx * (v[j1 + i1] - v[j1 + i0]);
    return a + sy * (b - a);
  }
};

double fractal(double x, double y, uint32_t seed, int octaves, int base = 4)
{
  // Lattices are made once per size and seed and kept for the run; the
  // octaves of the last call are remembered, as a picture asks for the same
  // ones at every pixel.
  static std::map<std::pair<int, uint32_t>, noise2> lattices;
  static std::vector<const noise2*> last;
  static uint32_t last_seed = 0;
  static int last_octaves = -1, last_base = -1;
  if (seed != last_seed || octaves != last_octaves || base != last_base) {
    last.clear();
    for (int o = 0; o < octaves; ++o) {
      const int cells = base << o;
      const uint32_t sd = seed + o * 101;
      auto it = lattices.find({cells, sd});
      if (it == lattices.end()) it = lattices.emplace(std::make_pair(cells, sd), noise2(cells, sd)).first;
      last.push_back(&it->second);
    }
    last_seed = seed;
    last_octaves = octaves;
    last_base = base;
  }
  double sum = 0, amp = 0.5, norm = 0;
  for (const noise2* n : last) {
    sum += amp * n->at(x, y);
    norm += amp;
    amp *= 0.5;
  }
  return sum / norm;
}

art_image_struct fill(int w, int h, const std::function<void(int, int, uint8_t*)>& f)
{
  art_image_struct img = ART_image(w, h, 4);
  for (int t = 0; t < h; ++t)
    for (int s = 0; s < w; ++s) {
      uint8_t* p = ART_px(img, s, t);
      p[3] = 255;
      f(s, t, p);
    }
  return img;
}

uint8_t u8(double v) { return static_cast<uint8_t>(std::min(255.0, std::clamp(v, 0.0, 255.0) + 0.5)); }

void rgb(uint8_t* p, double r, double g, double b)
{
  p[0] = u8(r);
  p[1] = u8(g);
  p[2] = u8(b);
}

// A soft round glow of colour (r, g, b) over black.
art_image_struct glow(int size, double r, double g, double b, double sharp)
{
  return fill(size, size, [&](int s, int t, uint8_t* p) {
    const double dx = (s + 0.5) / size * 2 - 1, dy = (t + 0.5) / size * 2 - 1;
    const double k = std::pow(std::max(0.0, 1 - std::sqrt(dx * dx + dy * dy)), sharp);
    rgb(p, r * k, g * k, b * k);
  });
}

art_image_struct cloud(int w, int h, uint32_t seed, double cover, double stretch, double edge_round)
{
  return fill(w, h, [&](int s, int t, uint8_t* p) {
    const double x = (s + 0.5) / w, y = (t + 0.5) / h;
    double n = fractal(x, std::fmod(y * stretch, 1.0), seed, 5);
    if (edge_round > 0) {
      const double dx = x * 2 - 1, dy = y * 2 - 1;
      n *= std::max(0.0, 1 - edge_round * (dx * dx + dy * dy));
    }
    const double d = std::clamp((n - (1 - cover)) / cover * 2.2, 0.0, 1.0);
    rgb(p, 255 * d, 255 * d, 255 * d);
  });
}

// Flames: bright at the nozzle (t 0) fading along t, narrowing across s.
art_image_struct flame(double r, double g, double b, double length, uint32_t seed)
{
  return fill(64, 256, [&](int s, int t, uint8_t* p) {
    const double x = (s + 0.5) / 64 * 2 - 1, y = (t + 0.5) / 256;
    const double width = 0.9 * (1 - y * 0.7);
    const double n = 0.75 + 0.5 * fractal((s + 0.5) / 64, y, seed, 3);
    const double k = std::max(0.0, 1 - std::fabs(x) / width) * std::exp(-y / length) * n;
    rgb(p, r * k, g * k, b * k);
  });
}

// The fire sheet: 12 frames of flickering flame stacked along t, frame k from t = k/12.
art_image_struct synthetic_surface(double r, double g, double b, uint32_t seed)
{
  return fill(64, 64, [=](int s, int t, uint8_t* p) {
    const bool edge = s < 2 || t < 2;
    const double n = 0.85 + 0.3 * fractal((s + 0.5) / 64, (t + 0.5) / 64, seed, 3);
    if (edge) rgb(p, 0.5 * r + 120, 0.5 * g + 120, 0.5 * b + 120);
    else rgb(p, r * n, g * n, b * n);
  });
}

art_image_struct fire_sheet()
{
  const int fw = 64, fh = 64;
  art_image_struct img = ART_image(fw, fh * 12, 4);
  for (int k = 0; k < 12; ++k) {
    for (int t = 0; t < fh; ++t)
      for (int s = 0; s < fw; ++s) {
        const double x = (s + 0.5) / fw * 2 - 1, y = (t + 0.5) / fh;
        const double n = fractal((s + 0.5) / fw, std::fmod(y + k / 12.0, 1.0), 500 + k % 3, 4);
        const double width = 0.85 * (1 - y) + 0.1;
        const double v = std::clamp((1 - std::fabs(x) / width) * (1.2 - y) * (0.4 + n), 0.0, 1.0);
        uint8_t* p = ART_px(img, s, k * fh + t);
        rgb(p, 255 * std::min(1.0, v * 1.6), 200 * v * v, 60 * v * v * v);
        p[3] = 255;
      }
  }
  return img;
}

art_image_struct buildings(bool lit)
{
  // Four facade columns (office, brick, concrete, hangar), windows in rows;
  // at night only some windows are lit and walls are black.
  return fill(256, 256, [&](int s, int t, uint8_t* p) {
    const int col = s / 64;
    const double base[4][3] = {{120, 130, 140}, {150, 80, 60}, {175, 170, 160}, {110, 120, 110}};
    const bool window = col < 3 && (s % 16) >= 4 && (s % 16) < 12 && (t % 16) >= 5 && (t % 16) < 12;
    const uint32_t h = static_cast<uint32_t>((s / 16) * 7919 + (t / 16) * 104729 + col * 31);
    if (lit) {
      const bool on = window && (h * 2654435761u >> 29) < 3;
      rgb(p, on ? 250 : 0, on ? 220 : 0, on ? 150 : 0);
    } else if (window) {
      rgb(p, 60, 80, 100);
    } else if (col == 3) {
      const int rib = (s % 8) < 1 ? 20 : 0;
      rgb(p, base[col][0] - rib, base[col][1] - rib, base[col][2] - rib);
    } else {
      rgb(p, base[col][0], base[col][1], base[col][2]);
    }
  });
}

art_image_struct road(int lanes, bool bridge, bool rail)
{
  return fill(64, 128, [&](int s, int t, uint8_t* p) {
    if (rail) {
      const bool tie = (t % 16) < 5 && s > 8 && s < 56;
      const bool railx = s == 20 || s == 21 || s == 42 || s == 43;
      if (railx) rgb(p, 170, 170, 175);
      else if (tie) rgb(p, 90, 70, 50);
      else rgb(p, bridge ? 110 : 120, bridge ? 110 : 110, bridge ? 115 : 100);
      return;
    }
    const bool edge = s < 3 || s > 60;
    const bool centre = lanes > 1 && std::abs(s - 32) < 2 && (t % 32) < 18;
    if (edge && bridge) rgb(p, 200, 200, 200);
    else if (centre) rgb(p, 230, 220, 120);
    else if (lanes == 0) rgb(p, 140, 115, 85);  // trail
    else rgb(p, 70, 70, 72);
  });
}

// A moon phase: k 1..23 from new to new, lit part shaded on a grey disc.
art_image_struct moon(int k)
{
  const double phase = 2 * kPi * k / 24.0;
  return fill(64, 64, [&](int s, int t, uint8_t* p) {
    const double x = (s + 0.5) / 32 - 1, y = (t + 0.5) / 32 - 1;
    const double r2 = x * x + y * y;
    if (r2 >= 1) {
      rgb(p, 0, 0, 0);
      return;
    }
    const double z = std::sqrt(1 - r2);
    // Sun direction turning round the moon; the disc lit where the normal faces it.
    const double lit = std::clamp((x * std::sin(phase) - z * std::cos(phase)) * 4.0, 0.0, 1.0);
    const double mare = 0.8 + 0.2 * fractal((s + 0.5) / 64, (t + 0.5) / 64, 700, 3);
    const double v = (0.06 + 0.94 * lit) * mare * 235;
    rgb(p, v, v, v * 0.97);
  });
}

art_image_struct sea(int state, int frame)
{
  const double rough = state / 7.0;
  return fill(128, 128, [&](int s, int t, uint8_t* p) {
    const double x = (s + 0.5) / 128, y = (t + 0.5) / 128;
    const double ph = 2 * kPi * frame / 16.0;
    double w = 0.5 + 0.25 * std::sin(2 * kPi * 3 * x + ph) * std::sin(2 * kPi * 2 * y + ph * 0.5);
    w += 0.5 * rough * (fractal(std::fmod(x + frame / 16.0, 1.0), y, 800 + state, 4) - 0.5);
    const double foam = state >= 5 && w > 0.85 ? (w - 0.85) * 4 * 255 : 0;
    rgb(p, 20 + 30 * w + foam, 50 + 50 * w + foam, 90 + 60 * w + foam);
  });
}

// Mars's pictures: the western (half 1) and eastern (half 2) halves, s east,
// t north, from fractal noise with polar caps.
art_image_struct mars_picture(int half)
{
  return fill(512, 512, [&](int s, int t, uint8_t* p) {
    const double lon = (half - 1) * 0.5 + (s + 0.5) / 1024.0;
    const double lat = (t + 0.5) / 512.0;
    const double n = fractal(lon, lat, 900, 6);
    const double polar = std::fabs(lat * 2 - 1);
    const double v = 0.6 + 0.5 * n;
    if (polar > 0.92) rgb(p, 235, 230, 225);
    else rgb(p, 190 * v, 100 * v, 60 * v);
  });
}

int write(const std::string& path, const art_image_struct& img, std::string* err)
{
  return CG_make_parent(path, err) && ART_write_bmp(path, img, err);
}

art_image_struct drawn(int w, int h, const std::function<void(cairo_t*, int, int)>& f)
{
  art_image_struct img = ART_image(w, h, 4);
  ART_draw_cairo(img, {0, 0, w, h}, [&](cairo_t* cr, int ww, int hh) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    f(cr, ww, hh);
  });
  return img;
}

// One picture of the world folder and how it is made.
struct world_item {
  std::string path;
  std::function<art_image_struct()> make;
};

// The buildings, the cars, the person, the synthetic view's surfaces, the
// chute, the movie and the fire.
std::vector<world_item> scenery_items()
{
  return {
      {"buildings/buildings.bmp", [] { return buildings(false); }},
      {"buildings/buildings_LIT.bmp", [] { return buildings(true); }},
      {"buildings/deck.bmp", [] {
         return fill(128, 256, [](int s, int t, uint8_t* p) {
           const bool line = std::abs(s - 64) < 2 || ((t % 64) < 3) || s < 3 || s > 124;
           const double n = 80 + 12 * fractal((s + 0.5) / 128, (t + 0.5) / 256, 31, 3);
           if (line) rgb(p, 220, 220, 210);
           else rgb(p, n, n, n + 4);
         });
       }},
      {"buildings/surfaces.bmp", [] {
         // Roof and pavement patches in four quarters.
         return fill(256, 256, [](int s, int t, uint8_t* p) {
           const double n = fractal((s + 0.5) / 256, (t + 0.5) / 256, 41, 4);
           const int q = (s / 128) + 2 * (t / 128);
           const double base[4][3] = {{90, 90, 92}, {150, 150, 140}, {120, 70, 50}, {70, 90, 60}};
           rgb(p, base[q][0] * (0.8 + 0.4 * n), base[q][1] * (0.8 + 0.4 * n), base[q][2] * (0.8 + 0.4 * n));
         });
       }},
      {"roads/cars.bmp", [] {
         // Eight car bodies side by side in plain colours with dark windows.
         return fill(256, 64, [](int s, int t, uint8_t* p) {
           const double cols[8][3] = {{200, 30, 30}, {30, 60, 180}, {230, 230, 230}, {40, 40, 40},
                                      {200, 200, 60}, {60, 140, 70}, {150, 150, 160}, {120, 60, 30}};
           const int c = s / 32, x = s % 32;
           const bool glass = t > 36 && t < 50 && x > 6 && x < 26;
           if (glass) rgb(p, 30, 40, 50);
           else rgb(p, cols[c][0], cols[c][1], cols[c][2]);
         });
       }},
      {"person.bmp", [] {
         return drawn(32, 64, [](cairo_t* cr, int ww, int) {
           cairo_set_source_rgb(cr, 0.85, 0.7, 0.55);
           cairo_arc(cr, ww / 2.0, 8, 6, 0, 2 * kPi);
           cairo_fill(cr);
           cairo_set_source_rgb(cr, 0.2, 0.3, 0.6);
           cairo_rectangle(cr, ww / 2.0 - 7, 15, 14, 24);
           cairo_fill(cr);
           cairo_set_source_rgb(cr, 0.25, 0.25, 0.3);
           cairo_rectangle(cr, ww / 2.0 - 7, 39, 6, 24);
           cairo_rectangle(cr, ww / 2.0 + 1, 39, 6, 24);
           cairo_fill(cr);
         });
       }},
      // The synthetic view's dry and wet surfaces, repeated once per grid
      // cell: a grained earth tone and a water blue, each with a bright line
      // along the cell's edge so the terrain reads in perspective.
      {"HITS1.bmp", [] { return synthetic_surface(150, 110, 60, 101); }},
      {"HITS2.bmp", [] { return synthetic_surface(40, 80, 160, 102); }},
      {"chute.bmp", [] {
         return fill(64, 64, [](int s, int, uint8_t* p) {
           const bool stripe = (s / 8) % 2;
           rgb(p, stripe ? 230 : 220, stripe ? 230 : 90, stripe ? 230 : 30);
         });
       }},
      {"movie.bmp", [] {
         // Frames of a simple moving bar pattern, four across and four down.
         return fill(256, 256, [](int s, int t, uint8_t* p) {
           const int f = (s / 64) + 4 * (t / 64);
           const double v = 0.5 + 0.5 * std::sin(2 * kPi * ((s % 64) / 64.0 + f / 16.0));
           rgb(p, 40 + 180 * v, 40 + 120 * v, 60 + 60 * v);
         });
       }},
      {"fire/fire.bmp", fire_sheet},
      {"fire/flame_burner_fast.bmp", [] { return flame(255, 150, 60, 0.35, 51); }},
      {"fire/flame_burner_slow.bmp", [] { return flame(120, 140, 255, 0.2, 52); }},
      {"fire/flame_rocket_liq.bmp", [] { return flame(255, 230, 170, 0.5, 53); }},
      {"fire/flame_rocket_sol.bmp", [] { return flame(255, 200, 120, 0.7, 54); }},
  };
}

// The overlays, the lights and the trees' side views.
std::vector<world_item> overlay_and_light_items()
{
  return {
      {"overlays/fence.bmp", [] {
         return fill(64, 64, [](int s, int t, uint8_t* p) {
           const bool wire = (s + t) % 16 < 2 || (s - t + 64) % 16 < 2;
           rgb(p, wire ? 160 : 0, wire ? 160 : 0, wire ? 165 : 0);
         });
       }},
      {"overlays/ice.bmp", [] { return cloud(256, 256, 61, 0.6, 1.0, 0); }},
      {"overlays/scratches.bmp", [] {
         return drawn(256, 256, [](cairo_t* cr, int ww, int hh) {
           cg_rand r(71);
           cairo_set_source_rgba(cr, 0.8, 0.8, 0.8, 0.6);
           cairo_set_line_width(cr, 0.8);
           for (int i = 0; i < 60; ++i) {
             const double x = r.unit() * ww, y = r.unit() * hh, a = r.unit() * kPi, l = 10 + 60 * r.unit();
             cairo_move_to(cr, x, y);
             cairo_line_to(cr, x + l * std::cos(a), y + l * std::sin(a));
           }
           cairo_stroke(cr);
         });
       }},
      {"overlays/snow.bmp", [] {
         return fill(128, 128, [](int s, int t, uint8_t* p) {
           const uint32_t h = static_cast<uint32_t>(s * 73856093u ^ t * 19349663u) * 2654435761u;
           const double v = (h >> 24) > 250 ? 255 : 0;
           rgb(p, v, v, v);
         });
       }},
      {"overlays/wake.bmp", [] {
         // A V of foam spreading behind the hull (t aft).
         return fill(128, 256, [](int s, int t, uint8_t* p) {
           const double x = (s + 0.5) / 64 - 1, y = (t + 0.5) / 256;
           const double arm = std::exp(-std::pow((std::fabs(x) - y * 0.9) * 10, 2));
           const double n = fractal((s + 0.5) / 128, y, 81, 4);
           const double v = std::clamp((arm + 0.5 * std::exp(-x * x * 30)) * (1 - y) * (0.5 + n), 0.0, 1.0) * 255;
           rgb(p, v, v, v);
         });
       }},
      {"overlays/win_damage.bmp", [] {
         return drawn(256, 256, [](cairo_t* cr, int ww, int hh) {
           cg_rand r(91);
           cairo_set_source_rgba(cr, 0.9, 0.9, 0.9, 0.8);
           cairo_set_line_width(cr, 1.2);
           for (int i = 0; i < 24; ++i) {
             const double a = r.unit() * 2 * kPi, l = 40 + 90 * r.unit();
             cairo_move_to(cr, ww / 2.0, hh / 2.0);
             cairo_line_to(cr, ww / 2.0 + l * std::cos(a), hh / 2.0 + l * std::sin(a));
           }
           cairo_stroke(cr);
         });
       }},
      {"overlays/static.bmp", [] {
         cg_rand r(95);
         return fill(128, 128, [&](int, int, uint8_t* p) {
           const double v = r.unit() * 255;
           rgb(p, v, v, v);  // neutral: its users colour it
         });
       }},
      {"overlays/prop_disc.bmp", [] {
         // The turning propeller of an aircraft without its own: a grey blur
         // thinning toward the tips, with the tips' yellow ring.
         return fill(128, 128, [](int s, int t, uint8_t* p) {
           const double r = std::hypot((s + 0.5) / 64 - 1, (t + 0.5) / 64 - 1);
           if (r > 1) rgb(p, 0, 0, 0);
           else if (r > 0.92) rgb(p, 150, 135, 40);
           else rgb(p, 110 - 50 * r, 110 - 50 * r, 112 - 50 * r);
         });
       }},
      {"lites/landing_light.bmp", [] { return glow(128, 255, 250, 230, 1.2); }},
      {"lites/lights.bmp", [] {
         // Light-point sprite and glow pool (left quarter, lower and middle),
         // the sun disc (s 0..0.25, t 0.5..1) and the sun's glare (s 0.5..1).
         art_image_struct img = ART_image(256, 128, 4);
         auto put = [&](const art_image_struct& g, int s0, int t0) {
           for (int t = 0; t < g.h; ++t)
             for (int s = 0; s < g.w; ++s) std::copy_n(ART_px(g, s, t), 4, ART_px(img, s0 + s, t0 + t));
         };
         put(fill(256, 128, [](int, int, uint8_t* p) { rgb(p, 0, 0, 0); }), 0, 0);
         put(glow(64, 255, 255, 255, 2.0), 0, 0);
         put(glow(64, 255, 250, 235, 0.25), 0, 64);
         put(glow(64, 255, 240, 200, 1.0), 64, 0);
         put(glow(128, 255, 230, 180, 2.5), 128, 0);
         return img;
       }},
      {"lites/sun_glow.bmp", [] { return glow(128, 255, 235, 200, 2.0); }},
      {"lites/sun_reflection.bmp", [] { return glow(128, 255, 245, 225, 3.0); }},
      {"trees/tree_side.bmp", [] {
         // Eight by eight tree pictures, round and pointed crowns, on black.
         return drawn(256, 256, [](cairo_t* cr, int, int) {
           cg_rand r(111);
           for (int i = 0; i < 8; ++i)
             for (int j = 0; j < 8; ++j) {
               const double x = i * 32 + 16, y = j * 32;
               cairo_set_source_rgb(cr, 0.35, 0.25, 0.15);
               cairo_rectangle(cr, x - 2, y + 22, 4, 10);
               cairo_fill(cr);
               cairo_set_source_rgb(cr, 0.12 + 0.1 * r.unit(), 0.3 + 0.2 * r.unit(), 0.1);
               if ((i + j) % 2) {
                 cairo_move_to(cr, x, y + 2);
                 cairo_line_to(cr, x - 12, y + 26);
                 cairo_line_to(cr, x + 12, y + 26);
               } else {
                 cairo_arc(cr, x, y + 13, 12, 0, 2 * kPi);
               }
               cairo_fill(cr);
             }
         });
       }},
  };
}

// The numbered series: balloons, clouds, auroras, the moon's phases, the
// roads and the forest's canopy layers.
void add_series(std::vector<world_item>& items)
{
  for (int k = 1; k <= 4; ++k)
    items.push_back({"balloons/balloon" + std::to_string(k) + ".bmp", [k] {
                       return fill(64, 64, [k](int s, int, uint8_t* p) {
                         const double cols[4][3] = {{220, 40, 40}, {40, 90, 220}, {240, 200, 40}, {60, 170, 80}};
                         const bool stripe = (s / 8) % 2;
                         rgb(p, stripe ? 240 : cols[k - 1][0], stripe ? 240 : cols[k - 1][1],
                             stripe ? 240 : cols[k - 1][2]);
                       });
                     }});
  for (int k = 1; k <= 9; ++k)
    items.push_back({"clouds/cld_cirrus_" + std::to_string(k) + ".bmp",
                     [k] { return cloud(256, 256, 200 + k, 0.45, 3.0, 0); }});
  for (int k = 1; k <= 2; ++k) {
    items.push_back({"clouds/cld_stratus_" + std::to_string(k) + ".bmp",
                     [k] { return cloud(256, 256, 220 + k, 0.8, 1.0, 0); }});
    items.push_back({"clouds/cld_puff_" + std::to_string(k) + ".bmp",
                     [k] { return cloud(128, 128, 230 + k, 0.7, 1.0, 1.0); }});
  }
  items.push_back({"clouds/cld_ocast_1.bmp", [] { return cloud(256, 256, 240, 0.95, 1.0, 0); }});
  for (int k = 1; k <= 4; ++k)
    items.push_back({"overlays/aurora_" + std::to_string(k) + ".bmp", [k] {
                       return fill(256, 128, [k](int s, int t, uint8_t* p) {
                         const double x = (s + 0.5) / 256, y = (t + 0.5) / 128;
                         const double curtain = fractal(x, 0.5, 300 + k, 4) * std::pow(1 - y, 1.5) *
                                                (0.6 + 0.4 * std::sin(2 * kPi * 6 * x + k));
                         rgb(p, 40 * curtain, 255 * curtain, 120 * curtain);
                       });
                     }});
  for (int k = 1; k <= 23; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "moon/moon%02d.bmp", k);
    items.push_back({name, [k] { return moon(k); }});
  }
  for (const char* r : {"highway", "trail", "railroad"})
    for (int bridge = 0; bridge < 2; ++bridge) {
      const std::string n = r;
      items.push_back({"roads/" + n + (bridge ? "_bridge" : "") + ".bmp",
                       [n, bridge] { return road(n == "highway" ? 2 : 0, bridge, n == "railroad"); }});
    }
  items.push_back({"roads/riverbank.bmp", [] {
                     return fill(64, 128, [](int s, int t, uint8_t* p) {
                       const double n = fractal((s + 0.5) / 64, (t + 0.5) / 128, 401, 3);
                       const double wet = (s + 0.5) / 64;
                       rgb(p, 110 - 50 * wet + 30 * n, 100 - 30 * wet + 30 * n, 70 + 20 * n);
                     });
                   }});
  for (int k = 0; k <= 5; ++k)
    items.push_back({"trees/tree1_" + std::to_string(k) + "_0.bmp", [k] {
                       // Layer 0 the forest's shadow, 1 to 5 canopy layers thinning toward the top.
                       return fill(128, 128, [k](int s, int t, uint8_t* p) {
                         const double n = fractal((s + 0.5) / 128, (t + 0.5) / 128, 500 + k, 5, 8);
                         if (k == 0) {
                           rgb(p, 25 * n, 35 * n, 20 * n);
                           return;
                         }
                         const double on = n > 0.35 + k * 0.06 ? 1 : 0;
                         rgb(p, on * (30 + 40 * n), on * (60 + 70 * n), on * (25 + 25 * n));
                       });
                     }});
}

}  // namespace

int CG_write_world(const std::string& bitmaps, std::string* err)
{
  const std::string w = bitmaps + "/world/";
  std::vector<world_item> items = scenery_items();
  for (world_item& it : overlay_and_light_items()) items.push_back(std::move(it));
  add_series(items);
  for (const world_item& it : items)
    if (!write(w + it.path, it.make(), err)) return 0;

  // The sea, seven states of sixteen frames.
  const char* const states[] = {"1 Calm", "2 Smooth", "3 Slight", "4 Moderate", "5 Rough", "6 Very Rough", "7 High"};
  for (int s = 1; s <= 7; ++s)
    for (int f = 1; f <= 16; ++f) {
      char name[160];
      std::snprintf(name, sizeof name, "/terrain/water -90+90 -180+180/%s/sea%02d.bmp", states[s - 1], f);
      if (!write(bitmaps + name, sea(s, f - 1), err)) return 0;
    }
  // The Earth's two pictures come from the elevation grid (the world-data
  // tool), so the globe's land lies where its airports are.
  for (int half = 1; half <= 2; ++half)
    if (!write(bitmaps + "/mars" + std::to_string(half) + ".bmp", mars_picture(half), err)) return 0;
  return 1;
}
