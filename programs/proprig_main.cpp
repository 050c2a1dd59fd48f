// zn_proprig: every propeller and rotor of the default aircraft in the
// install folder on the propeller rig (sim/flight/PROPEL_rig.h), from
// standing to windmilling, in calm sea-level air. For each distinct disc it
// writes a table (one row per J, or per mu for a rotor) and a PNG plot of CT,
// CP and efficiency, with the published curves of its class beside it, each
// source named; and for each propeller the engine's full-throttle speed
// standing and at the aircraft's level top speed.
//
//   zn_proprig [--install <folder>] [--out <folder>]
//
// The install folder defaults to the build's own; the output folder to
// "proprig" in the working folder. Run by hand: the build does not run it.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "PROPEL_rig.h"
#include "cg_aircraft_table.h"
#include "prop_reference.h"

namespace fs = std::filesystem;

namespace {

constexpr float KT = 0.514444f;  // m/s per knot

void print_alert(const ALERT_record& r)
{
  std::fprintf(stderr, "alert: %s / %s / %s\n", r.lines[0].c_str(), r.lines[1].c_str(), r.lines[2].c_str());
}

// One disc as the rig sees it, and the aircraft files that carry it.
struct disc {
  std::string name;  // for file names: the first file's, and the item
  std::vector<std::string> files;
  std::string rel;  // the first file's, ':' between folders
  int en = 0;
  bool rotor = false;
  int blades = 0;
  float D = 0.0f, rpm = 0.0f, pitch = 0.0f, beta75 = 0.0f, pitch_ratio = 0.0f;
  bool fixed = false;
  std::vector<PROPEL_rig_point> curve;
  PROPEL_rig_point standing_full, top_full;  // full throttle, standing and at vmax
  float vmax_kt = 0.0f;
  bool has_free_run = false;
  const PR_class_figures* cls = nullptr;
};

std::string key_of(int en)
{
  const veh_struct& v = veh[0];
  char k[256];
  std::snprintf(k, sizeof k, "%d/%g/%g/%g/%g/%g/%g/%g", v.prop_type[en], v.num_blades[en], PROPEL_rig_radius(en),
                v.min_pitch[en], v.max_pitch[en], v.incidence[en][0], v.incidence[en][v.els[en] - 1],
                PROPEL_rig_rpm(en));
  return k;
}

std::string safe_name(std::string s)
{
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

void table(const disc& d, const std::string& path)
{
  FILE* fp = std::fopen(path.c_str(), "w");
  if (!fp) return;
  std::fprintf(fp, "# %s item %d: %s, %d blades, D %.3f m, %.0f rpm, pitch %.2f deg, blade angle at 0.75 R %.2f deg",
               d.files.front().c_str(), d.en, d.rotor ? "rotor" : "propeller", d.blades, d.D, d.rpm, d.pitch,
               d.beta75);
  if (!d.rotor) std::fprintf(fp, ", pitch ratio %.3f", d.pitch_ratio);
  std::fprintf(fp, "\n# carried by:");
  for (const std::string& f : d.files) std::fprintf(fp, " \"%s\"", f.c_str());
  std::fprintf(fp, "\n# the flight model's own disc step held at rpm in calm air, rho 1.225 kg/m3, 15 C\n");
  if (d.rotor) {
    std::fprintf(fp, "#    mu  lambda      V_ms        T_N      Q_Nm      P_kW         CT         CP  alpha75\n");
    for (const PROPEL_rig_point& p : d.curve)
      std::fprintf(fp, "%7.3f %7.4f %9.2f %10.1f %9.1f %9.2f %10.6f %10.7f %8.2f\n", p.mu, p.lambda, p.V, p.T, p.Q,
                   p.P / 1000.0f, p.CT, p.CP, p.alpha75);
  } else {
    std::fprintf(fp, "#     J     V_ms        T_N      Q_Nm      P_kW        CT        CP     eta  alpha75\n");
    for (const PROPEL_rig_point& p : d.curve)
      std::fprintf(fp, "%7.3f %8.2f %10.1f %9.1f %9.2f %9.5f %9.5f %7.3f %8.2f\n", p.J, p.V, p.T, p.Q, p.P / 1000.0f,
                   p.CT, p.CP, p.eta, p.alpha75);
    const PROPEL_rig_point pk = PROPEL_rig_peak_efficiency(d.curve);
    std::fprintf(fp, "# standing CT %.4f CP %.4f; CT = 0 at J %.3f; peak efficiency %.3f at J %.3f\n",
                 d.curve.front().CT, d.curve.front().CP, PROPEL_rig_zero_thrust_j(d.curve), pk.eta, pk.J);
  }
  if (d.has_free_run) {
    std::fprintf(fp, "# full throttle, standing: %.0f rpm, T %.0f N, P %.1f kW, CT %.4f, CP %.4f\n",
                 d.standing_full.rpm, d.standing_full.T, d.standing_full.P / 1000.0f, d.standing_full.CT,
                 d.standing_full.CP);
    if (d.vmax_kt > 0.0f)
      std::fprintf(fp, "# full throttle at %.0f KTAS: %.0f rpm, T %.0f N, P %.1f kW, J %.3f\n", d.vmax_kt,
                   d.top_full.rpm, d.top_full.T, d.top_full.P / 1000.0f, d.top_full.J);
  }
  if (d.cls) std::fprintf(fp, "# reference: %s\n", d.cls->source);
  if (!d.rotor && d.blades == 2) std::fprintf(fp, "# reference: %s\n", PR_NACA640);
  std::fclose(fp);
}

// The plot: CT and CP above, efficiency below, against J (a rotor's CT
// and CP against mu, no efficiency).
struct axes {
  double x0, y0, w, h, xmax, ymin, ymax;
  double X(double v) const { return x0 + v / xmax * w; }
  double Y(double v) const { return y0 + h - (v - ymin) / (ymax - ymin) * h; }
};

void frame(cairo_t* cr, const axes& a, const char* ylabel, double ystep, double xstep, const char* xlabel)
{
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
  cairo_set_line_width(cr, 1.0);
  for (double x = 0.0; x <= a.xmax + 1e-6; x += xstep) {
    cairo_move_to(cr, a.X(x), a.y0);
    cairo_line_to(cr, a.X(x), a.y0 + a.h);
  }
  for (double y = std::ceil(a.ymin / ystep) * ystep; y <= a.ymax + 1e-9; y += ystep) {
    cairo_move_to(cr, a.x0, a.Y(y));
    cairo_line_to(cr, a.x0 + a.w, a.Y(y));
  }
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_rectangle(cr, a.x0, a.y0, a.w, a.h);
  cairo_stroke(cr);
  cairo_set_font_size(cr, 11);
  char t[32];
  for (double x = 0.0; x <= a.xmax + 1e-6; x += xstep) {
    std::snprintf(t, sizeof t, xstep < 0.1 ? "%.2f" : "%.1f", x);
    cairo_move_to(cr, a.X(x) - 8, a.y0 + a.h + 14);
    cairo_show_text(cr, t);
  }
  for (double y = std::ceil(a.ymin / ystep) * ystep; y <= a.ymax + 1e-9; y += ystep) {
    std::snprintf(t, sizeof t, ystep < 0.005 ? "%.3f" : ystep < 0.05 ? "%.2f" : "%.1f", std::fabs(y) < 1e-9 ? 0.0 : y);
    cairo_move_to(cr, a.x0 - 36, a.Y(y) + 4);
    cairo_show_text(cr, t);
  }
  cairo_move_to(cr, a.x0 + a.w / 2 - 6, a.y0 + a.h + 30);
  cairo_show_text(cr, xlabel);
  cairo_move_to(cr, a.x0 + 6, a.y0 + 14);
  cairo_show_text(cr, ylabel);
}

template <class F>
void line(cairo_t* cr, const axes& a, const std::vector<PROPEL_rig_point>& c, bool rotor, F get, double r, double g,
          double b)
{
  cairo_set_source_rgb(cr, r, g, b);
  cairo_set_line_width(cr, 2.0);
  bool first = true;
  for (const PROPEL_rig_point& p : c) {
    const double x = rotor ? p.mu : p.J;
    const double y = std::clamp(static_cast<double>(get(p)), a.ymin, a.ymax);
    if (first) cairo_move_to(cr, a.X(x), a.Y(y));
    else cairo_line_to(cr, a.X(x), a.Y(y));
    first = false;
  }
  cairo_stroke(cr);
}

void marker(cairo_t* cr, const axes& a, double x, double y, double r, double g, double b, bool filled)
{
  cairo_set_source_rgb(cr, r, g, b);
  cairo_set_line_width(cr, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, a.X(x), a.Y(y), 4.0, 0, 2 * M_PI);
  if (filled) cairo_fill(cr);
  else cairo_stroke(cr);
}

void text(cairo_t* cr, double x, double y, const std::string& s, double size = 11)
{
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s.c_str());
}

void plot(const disc& d, const std::string& path)
{
  const int W = 1100, H = 800;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  char title[512];
  std::snprintf(title, sizeof title, "%s, item %d: %s, %d blades, D %.2f m, %.0f rpm, blade %.1f deg at 0.75 R",
                d.files.front().c_str(), d.en, d.rotor ? "rotor" : "propeller", d.blades, d.D, d.rpm, d.beta75);
  cairo_set_source_rgb(cr, 0, 0, 0);
  text(cr, 20, 24, title, 13);
  double xmax = 0.0;
  for (const PROPEL_rig_point& p : d.curve) xmax = std::max(xmax, static_cast<double>(d.rotor ? p.mu : p.J));
  xmax = d.rotor ? std::ceil(xmax * 20.0 - 1e-3) / 20.0 : std::max(0.4, std::ceil(xmax * 5.0) / 5.0);
  double ymax = 0.0;
  double ymin = 0.0;
  // A rotor's power coefficient is a tenth of its thrust coefficient or less.
  const double cp_scale = d.rotor ? 10.0 : 1.0;
  for (const PROPEL_rig_point& p : d.curve) {
    ymax = std::max({ymax, static_cast<double>(p.CT), cp_scale * p.CP});
    ymin = std::min({ymin, static_cast<double>(p.CT), cp_scale * p.CP});
  }
  if (d.cls) ymax = std::max(ymax, static_cast<double>(d.cls->ct0));
  const double ystep = d.rotor ? 0.001 : 0.02;
  ymax = std::ceil(ymax / ystep + 0.5) * ystep;
  ymin = std::floor(ymin / ystep) * ystep;
  const char* xl = d.rotor ? "mu" : "J";
  const axes top{70, 40, 1000, d.rotor ? 560.0 : 330.0, xmax, ymin, ymax};
  const double xstep = d.rotor ? 0.05 : xmax > 2.0 ? 0.4 : 0.2;
  frame(cr, top, d.rotor ? "CT (blue), 10 CP (red)" : "CT (blue), CP (red)", ystep, xstep, xl);
  line(cr, top, d.curve, d.rotor, [](const PROPEL_rig_point& p) { return p.CT; }, 0.1, 0.3, 0.8);
  line(cr, top, d.curve, d.rotor, [&](const PROPEL_rig_point& p) { return cp_scale * p.CP; }, 0.8, 0.15, 0.1);
  double ly = H - 84;
  cairo_set_source_rgb(cr, 0, 0, 0);
  text(cr, 20, ly, "lines: this disc on the rig (the flight model's own blade-element step), calm air 1.225 kg/m3");
  if (!d.rotor) {
    const axes bot{70, 410, 1000, 220, xmax, 0.0, 1.0};
    frame(cr, bot, "efficiency (green)", 0.2, xstep, xl);
    std::vector<PROPEL_rig_point> pushing;
    for (const PROPEL_rig_point& p : d.curve)
      if (p.CT > 0.0f) pushing.push_back(p);
    line(cr, bot, pushing, false, [](const PROPEL_rig_point& p) { return p.eta; }, 0.1, 0.6, 0.2);
    if (d.blades == 2) {
      // The report's curves at its blade angles, open markers joined thin.
      for (int k = 0; k < PR_naca640_two_blade_count; ++k) {
        const PR_curve& c = PR_naca640_two_blade[k];
        for (const PR_curve_point& p : c.pts) {
          if (p.J > xmax) continue;
          marker(cr, top, p.J, p.CT, 0.1, 0.3, 0.8, false);
          marker(cr, top, p.J, p.CP, 0.8, 0.15, 0.1, false);
          if (p.CP > 0.0f && p.CT > 0.0f) marker(cr, bot, p.J, p.J * p.CT / p.CP, 0.1, 0.6, 0.2, false);
        }
        char t[32];
        std::snprintf(t, sizeof t, "%.0f deg", c.beta75_deg);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        text(cr, top.X(c.pts[2].J) - 10, top.Y(0.0) - 8, t, 10);
      }
      ly += 16;
      cairo_set_source_rgb(cr, 0, 0, 0);
      text(cr, 20, ly, std::string("open circles: ") + PR_NACA640 + "; blade angles 15, 20, 25 deg", 10);
    }
    if (d.cls) {
      const PR_class_figures& c = *d.cls;
      marker(cr, top, 0.0, c.ct0, 0.1, 0.3, 0.8, true);
      marker(cr, top, 0.0, c.cp0, 0.8, 0.15, 0.1, true);
      cairo_set_source_rgba(cr, 0.1, 0.3, 0.8, 0.15);
      cairo_rectangle(cr, top.X(c.j_zero_lo), top.y0, top.X(c.j_zero_hi) - top.X(c.j_zero_lo), top.h);
      cairo_fill(cr);
      cairo_set_source_rgba(cr, 0.1, 0.6, 0.2, 0.15);
      cairo_rectangle(cr, bot.X(c.j_peak_lo), bot.y0, bot.X(c.j_peak_hi) - bot.X(c.j_peak_lo), bot.h);
      cairo_fill(cr);
      marker(cr, bot, 0.5 * (c.j_peak_lo + c.j_peak_hi), c.eta_peak, 0.1, 0.6, 0.2, true);
      ly += 16;
      cairo_set_source_rgb(cr, 0, 0, 0);
      text(cr, 20, ly, std::string("filled circles and bands (CT = 0, peak efficiency): ") + c.source, 10);
    }
  }
  if (!d.cls && (d.rotor || d.blades != 2)) {
    ly += 16;
    cairo_set_source_rgb(cr, 0, 0, 0);
    text(cr, 20, ly, "no published curve of this disc's class in the rig's reference table");
  }
  if (d.has_free_run) {
    // The propeller standing at full throttle, at the speed the engine
    // turns it to: black squares at J = 0.
    for (const float y : {d.standing_full.CT, d.standing_full.CP}) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_new_path(cr);
      cairo_rectangle(cr, top.X(0.0) - 4, top.Y(y) - 4, 8, 8);
      cairo_fill(cr);
    }
    char t[256];
    std::snprintf(t, sizeof t, "black squares: full throttle standing, %.0f rpm (CT %.3f, CP %.3f)",
                  d.standing_full.rpm, d.standing_full.CT, d.standing_full.CP);
    std::string s2 = t;
    if (d.vmax_kt > 0.0f) {
      std::snprintf(t, sizeof t, "; full throttle at %.0f KTAS, %.0f rpm", d.vmax_kt, d.top_full.rpm);
      s2 += t;
    }
    ly += 16;
    text(cr, 20, ly, s2);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

// The level top speed at sea level the content's table gives the aircraft
// of file rel (':' between folders), KTAS; 0 where it gives none.
float top_speed_of(const std::string& rel)
{
  for (int k = 0; k < cg_aircraft_count; ++k) {
    const cg_aircraft_struct& a = cg_aircraft[k];
    if (rel == a.rel_path && a.perf.vmax_alt_ft == 0.0f) return a.perf.vmax_kt;
  }
  return 0.0f;
}

void measure(disc& d)
{
  const int en = d.en;
  PROPEL_rig_air air;
  d.curve = d.rotor ? PROPEL_rig_sweep(en, d.rpm, d.pitch, air, 0.025f, 0.35f)
                    : PROPEL_rig_sweep(en, d.rpm, d.pitch, air, 0.05f, 4.0f);
  if (!d.rotor && en < veh[0].num_engines) {
    d.has_free_run = true;
    d.standing_full = PROPEL_rig_free_run(en, 1.0f, d.pitch, air);
    // A governed blade at its fine stop would overspeed at the top speed:
    // that point is a fixed blade's.
    d.vmax_kt = d.fixed ? top_speed_of(d.rel) : 0.0f;
    if (d.vmax_kt > 0.0f) {
      air.V = d.vmax_kt * KT;
      d.top_full = PROPEL_rig_free_run(en, 1.0f, d.pitch, air);
    }
  }
}

}  // namespace

int main(int argc, char** argv)
{
  std::string install = ZN_PROPRIG_INSTALL_DIR;
  std::string out = "proprig";
  for (int k = 1; k < argc; k += 2) {
    if (k + 1 < argc && std::strcmp(argv[k], "--install") == 0) install = argv[k + 1];
    else if (k + 1 < argc && std::strcmp(argv[k], "--out") == 0) out = argv[k + 1];
    else {
      std::fprintf(stderr, "usage: zn_proprig [--install <folder>] [--out <folder>]\n");
      return 2;
    }
  }
  if (install.empty() || install.back() != '/') install += '/';
  if (!fs::is_directory(install + "Aircraft")) {
    std::fprintf(stderr, "zn_proprig: no Aircraft folder in %s\n", install.c_str());
    return 1;
  }
  fs::create_directories(out);
  ALERT_set_sink(print_alert);
  MACIBM_init_records(install + "Zephon");
  set_planet_specs(0);
  cyc.open(out + "/proprig.out", false);

  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(install + "Aircraft"))
    if (e.is_regular_file() && e.path().extension() == ".acf") files.push_back(e.path());
  // The content table's own aircraft first, in its order, so that each
  // disc is named by the type that carries it rather than by one of its
  // panel variants.
  const auto table_place = [&](const fs::path& p) {
    std::string rel = fs::relative(p, install + "Aircraft").string();
    std::replace(rel.begin(), rel.end(), '/', ':');
    for (int k = 0; k < cg_aircraft_count; ++k)
      if (rel == cg_aircraft[k].rel_path) return k;
    return cg_aircraft_count;
  };
  std::sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) {
    const int ta = table_place(a), tb = table_place(b);
    return ta != tb ? ta < tb : a < b;
  });

  std::map<std::string, disc> discs;
  std::vector<std::string> order;
  for (const fs::path& p : files) {
    std::string rel = fs::relative(p, install + "Aircraft").string();
    std::replace(rel.begin(), rel.end(), '/', ':');
    const std::string file = p.stem().string();
    zero_record(veh[0]);
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (acf_path + rel).c_str());
    try {
      if (load_plane(0) != 1) continue;
    } catch (...) {
      std::fprintf(stderr, "zn_proprig: %s did not load\n", rel.c_str());
      continue;
    }
    const veh_struct& v = veh[0];
    const int n = std::min(v.num_thrustpoints, ACF_ENGINES);
    for (int en = 0; en < n; ++en) {
      const bool prop_engine = en < v.num_engines && v.engn_type[en] <= 3;
      const bool free_rotor = en >= v.num_engines && v.prop_type[en] == 3;
      const bool driven_rotor = en >= v.num_engines && v.prop_type[en] == 5;
      if (!(prop_engine || free_rotor || driven_rotor) || v.num_blades[en] < 1.0f || v.els[en] < 1) continue;
      const std::string key = key_of(en);
      auto it = discs.find(key);
      if (it != discs.end()) {
        if (it->second.files.back() != file) it->second.files.push_back(file);
        continue;
      }
      disc d;
      d.files.push_back(file);
      d.rel = rel;
      d.name = safe_name(file) + "_" + std::to_string(en);
      d.en = en;
      d.rotor = PROPEL_rig_is_rotor(en);
      d.blades = static_cast<int>(v.num_blades[en]);
      d.D = 2.0f * PROPEL_rig_radius(en);
      d.rpm = PROPEL_rig_rpm(en);
      d.pitch = PROPEL_rig_pitch(en);
      d.beta75 = PROPEL_rig_blade_angle75(en, d.pitch);
      d.pitch_ratio = static_cast<float>(M_PI) * 0.75f * std::tan(d.beta75 * static_cast<float>(M_PI) / 180.0f);
      d.fixed = v.min_pitch[en] == v.max_pitch[en];
      const PR_class_figures& c = PR_light_single_class;
      if (!d.rotor && d.fixed && d.blades == c.blades && std::fabs(d.pitch_ratio - c.pitch_ratio) <= c.pitch_ratio_tol)
        d.cls = &c;
      std::fprintf(stderr, "zn_proprig: %s item %d\n", file.c_str(), en);
      measure(d);
      discs[key] = d;
      order.push_back(key);
      zero_record(veh[0]);
      std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (acf_path + rel).c_str());
      if (load_plane(0) != 1) break;  // the rig left the slot in its own state
    }
  }
  for (const std::string& k : order) {
    const disc& d = discs[k];
    table(d, out + "/" + d.name + ".txt");
    plot(d, out + "/" + d.name + ".png");
    std::printf("%s\n", (out + "/" + d.name + ".png").c_str());
  }
  cyc.close();
  return 0;
}
