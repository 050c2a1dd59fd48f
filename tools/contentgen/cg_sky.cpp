// The sky-colour and light-colour pictures the sky set-up samples, the default
// panel pictures, and the star list.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cg_panel.h"
#include "artgen.h"
#include "cg.h"

namespace {

double smooth(double a, double b, double x)
{
  const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Sun elevation in degrees of sky frame f (0..15): the morning frames climb
// from 10 degrees below the horizon, the afternoon frames come back down, two
// degrees a frame, as the sky look-up steps through them.
double frame_elevation(double f) { return f < 7.5 ? f / 0.499375 - 10.0 : 6.0 - (f - 7.0) / 0.499375; }
// Sun elevation of light-table step x (0..511), 16 steps a degree.
double step_elevation(double x) { return x <= 255.5 ? x / 15.999375 - 10.0 : 6.0 - (x - 255.0) / 15.999375; }

struct weather_look {
  const char* name;
  double haze;     // 0 clear .. 1 thick
  double dim;      // light lost to cloud
  double hialt;    // 0 at the ground, 1 high up (darker sky)
};

const weather_look kEarth[] = {
    {"clean", 0.1, 0.0, 0.0}, {"misty", 0.45, 0.1, 0.0}, {"foggy", 0.85, 0.3, 0.0},
    {"hialt", 0.0, 0.0, 1.0}, {"ocast", 0.7, 0.55, 0.0},
};
const weather_look kMars[] = {{"clean", 0.3, 0.0, 0.0}, {"hialt", 0.1, 0.0, 1.0}};

// Sky colour at sun elevation e, azimuth column c (0 toward the sun) and row r
// (0 at the horizon, 15 overhead).
void sky_colour(bool mars, const weather_look& w, double e, int c, int r, double out[3])
{
  const double day = smooth(-8.0, 4.0, e);
  const double toward = 0.5 + 0.5 * std::cos(c / 64.0 * 6.283185);
  const double up = r / 15.0;
  double zen[3], hor[3];
  if (mars) {
    zen[0] = 150; zen[1] = 110; zen[2] = 80;
    hor[0] = 210; hor[1] = 170; hor[2] = 120;
  } else {
    zen[0] = 40 - 30 * w.hialt; zen[1] = 90 - 50 * w.hialt; zen[2] = 200 - 60 * w.hialt;
    hor[0] = 170; hor[1] = 200; hor[2] = 235;
  }
  const double grey = 150 + 60 * (1 - w.dim);
  const double twilight = smooth(-8, -1, e) * (1 - smooth(0, 8, e)) * toward * (1 - up);
  for (int k = 0; k < 3; ++k) {
    double v = hor[k] + (zen[k] - hor[k]) * std::pow(up, 0.6);
    v = v * (1 - w.haze) + grey * w.haze;
    v = v * (1 - 0.5 * w.dim);
    const double glow[3] = {250, 140, 60};
    v = v * day + glow[k] * twilight * (mars ? 0.4 : 0.8);
    const double night[3] = {4, 6, 14};
    out[k] = std::clamp(v + night[k] * (1 - day), 0.0, 255.0);
  }
}

art_image_struct sky_picture(bool mars, const weather_look& w)
{
  art_image_struct img = ART_image(1024, 256, 3);
  for (int f = 0; f < 16; ++f)
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 1024; ++c) {
        double col[3];
        sky_colour(mars, w, frame_elevation(f), c % 64, r, col);
        uint8_t* p = ART_px(img, c, f * 16 + r);
        for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(col[k] + 0.5);
      }
  return img;
}

// The light tables, one per band of five columns around the columns sampled
// (3, 8, ... 38): sun ambient, sun direct, sun colour, moon colour, water,
// cloud dark side, cloud lit side, moon ambient and direct.
art_image_struct light_picture(bool mars, const weather_look& w)
{
  art_image_struct img = ART_image(1024, 512, 3);
  for (int x = 0; x < 512; ++x) {
    const double e = step_elevation(x);
    const double day = smooth(-6.0, 6.0, e);
    const double warm = 1 - smooth(-2.0, 6.0, e);  // reddening near the horizon
    const double clear = 1 - 0.6 * w.dim;
    double t[8][3];
    auto set = [&](int i, double r, double g, double b) {
      t[i][0] = r; t[i][1] = g; t[i][2] = b;
    };
    set(0, (40 + 90 * day) * (1 + 0.3 * w.haze), (45 + 95 * day) * (1 + 0.3 * w.haze), 60 + 110 * day);
    set(1, 230 * day * clear, (220 - 80 * warm) * day * clear, (200 - 120 * warm) * day * clear);
    set(2, 255, 250 - 90 * warm, 235 - 160 * warm);
    set(3, 200, 205, 215);
    set(4, 20 + 40 * day, 45 + 60 * day, 70 + 70 * day);
    set(5, 30 + 100 * day, 32 + 100 * day, 40 + 105 * day);
    set(6, 40 + 215 * day, 42 + (213 - 60 * warm) * day, 50 + (205 - 110 * warm) * day);
    set(7, 12 * (1 - day), 14 * (1 - day), 22 * (1 - day));
    if (mars)
      for (auto& c : t) {
        c[1] *= 0.85;
        c[2] *= 0.7;
      }
    for (int col = 0; col < 1024; ++col) {
      const int band = std::min(7, col / 5);
      uint8_t* p = ART_px(img, col, x);
      for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::clamp(t[band][k], 0.0, 255.0) + 0.5);
    }
  }
  return img;
}

int write_bmp(const std::string& path, const art_image_struct& img, std::string* err)
{
  return CG_make_parent(path, err) && ART_write_bmp(path, img, err);
}

}  // namespace

int CG_write_sky(const std::string& bitmaps, std::string* err)
{
  for (const weather_look& w : kEarth) {
    const std::string base = bitmaps + "/skycolors/Earth/";
    if (!write_bmp(base + "sky_colors_earth_" + w.name + ".bmp", sky_picture(false, w), err)) return 0;
    if (!write_bmp(base + "light_colors_earth_" + w.name + ".bmp", light_picture(false, w), err)) return 0;
  }
  for (const weather_look& w : kMars) {
    const std::string base = bitmaps + "/skycolors/Mars/";
    if (!write_bmp(base + "sky_colors_mars_" + w.name + ".bmp", sky_picture(true, w), err)) return 0;
    if (!write_bmp(base + "light_colors_mars_" + w.name + ".bmp", light_picture(true, w), err)) return 0;
  }
  return 1;
}

int CG_write_panels(const std::string& bitmaps, std::string* err)
{
  // The default panels of the cockpit types, in the order of their type numbers.
  static const char* const kPanels[8] = {"Panel_General", "Panel_Airliner", "Panel_Fighter",
                                         "Panel_Glider",  "Panel_Helo",     "Panel_Autogyro",
                                         "Panel_General_IFR", "Panel_Autogyro_Twin"};
  for (int k = 0; k < 8; ++k) {
    const std::string path = bitmaps + "/cockpit/-panels-/" + kPanels[k] + ".png";
    if (!CG_make_parent(path, err) || !ART_write_png(path, CG_panel_picture(k), err)) return 0;
  }
  // The shared legacy panel sheets, drawn with the interface atlas's glyphs.
  art_image_struct atlas;
  if (!ART_make_atlas(ART_default_fonts(), &atlas, err)) return 0;
  static const uint8_t kFace[3] = {64, 66, 70};
  const std::string legacy = bitmaps + "/legacy custom panels/panel";
  if (!CG_make_parent(legacy, err) || !ART_write_legacy_sheets(legacy, atlas, kFace, err)) return 0;
  return 1;
}

int CG_read_bmp(const std::string& path, art_image_struct* img, std::string* err)
{
  std::ifstream in(path, std::ios::binary);
  const std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto u32 = [&](size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
    return v;
  };
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || static_cast<uint8_t>(b[28]) != 24) {
    *err = path + " is not a 24-bit BMP";
    return 0;
  }
  const int w = static_cast<int>(u32(18)), h = static_cast<int>(u32(22));
  const size_t off = u32(10), row = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
  if (w <= 0 || h <= 0 || b.size() < off + row * h) {
    *err = path + " is cut short";
    return 0;
  }
  *img = ART_image(w, h, 3);
  for (int t = 0; t < h; ++t)
    for (int s = 0; s < w; ++s) {
      const char* q = &b[off + row * t + s * 3];
      uint8_t* p = ART_px(*img, s, t);
      p[0] = static_cast<uint8_t>(q[2]);
      p[1] = static_cast<uint8_t>(q[1]);
      p[2] = static_cast<uint8_t>(q[0]);
    }
  return 1;
}

int CG_write_stars(const std::string& install, const std::string& catalogue, std::string* err)
{
  // The catalogue's lines: equinox, right ascension h m s, declination d m s,
  // proper motions and parallax, visual magnitude, name. Sorted bright to faint.
  std::ifstream in(catalogue);
  if (!in) {
    *err = "cannot read the star catalogue " + catalogue + " (package astronomical-almanac)";
    return 0;
  }
  struct star {
    double ra, dec, mag;
    std::string name;
  };
  std::vector<star> stars;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    double eq, rh, rm, rs, dd, dm, ds, pm1, pm2, rv, px, mag;
    std::string name;
    std::string dtext;
    if (!(ls >> eq >> rh >> rm >> rs >> dtext >> dm >> ds >> pm1 >> pm2 >> rv >> px >> mag >> name)) continue;
    dd = std::stod(dtext);
    const double sign = dtext[0] == '-' ? -1.0 : 1.0;
    const double dec = sign * (std::fabs(dd) + dm / 60.0 + ds / 3600.0);
    const double ra = rh + rm / 60.0 + rs / 3600.0;
    const size_t open = name.find('(');
    if (open != std::string::npos && name.back() == ')') name = name.substr(open + 1, name.size() - open - 2);
    stars.push_back({ra, dec, mag, name});
  }
  if (stars.empty()) {
    *err = "no stars read from " + catalogue;
    return 0;
  }
  std::stable_sort(stars.begin(), stars.end(), [](const star& a, const star& b) { return a.mag < b.mag; });
  std::string out = "I\n740 star list: right ascension (hours), declination (degrees), visual magnitude, name\n";
  for (const star& s : stars) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%9.5f %9.4f %6.2f %s\n", s.ra, s.dec, s.mag, s.name.c_str());
    out += buf;
  }
  out += "99\n";
  // The same sky seen from both planets.
  for (const char* folder : {"/Resources/Earth nav data/astro.dat", "/Resources/Mars nav data/astro.dat"}) {
    const std::string path = install + folder;
    if (!CG_make_parent(path, err) || !ART_write_file(path, out, err)) return 0;
  }
  return 1;
}
