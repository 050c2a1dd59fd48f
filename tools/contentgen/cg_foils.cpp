// Airfoils: XFOIL computes each section's polar at the file's Reynolds number
// from -22 to +22 degrees; beyond its stall a flat plate (normal force
// 1.98 sin(alpha), centre of pressure moving from the quarter chord to
// mid-chord at 90 degrees and to three quarters in reversed flow) carries the
// curves round the whole circle, blended in over 16 degrees so every curve is
// continuous at the joins. Polars are cached as text files
// named after the section and Reynolds number: XFOIL runs only for a section
// whose polar is not in the cache. A rough section has its transition
// forced near the leading edge.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "IO_AFL.h"
#include "cg.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The Clark Y, flat on its under side from 30% of the chord back: the
// ordinates as tabulated by the NACA (Report No. 502, 1934, "Scale effect on
// Clark Y airfoil characteristics from N.A.C.A. full-scale wind-tunnel
// tests"), heights above the flat lower surface in percent of the chord. A
// published US government table, in the public domain. Angles of the polar
// are measured from that flat lower surface, as the reports measure them.
const float kClarkYx[] = {0.0f,  1.25f, 2.5f,  5.0f,  7.5f,  10.0f, 15.0f, 20.0f, 30.0f,
                          40.0f, 50.0f, 60.0f, 70.0f, 80.0f, 90.0f, 95.0f, 100.0f};
const float kClarkYupper[] = {3.50f,  5.45f,  6.50f, 7.90f, 8.85f, 9.60f, 10.68f, 11.36f, 11.70f,
                              11.40f, 10.52f, 9.15f, 7.35f, 5.22f, 2.80f, 1.49f,  0.12f};
const float kClarkYlower[] = {3.50f, 1.93f, 1.47f, 0.93f, 0.63f, 0.42f, 0.15f, 0.03f, 0.0f,
                              0.0f,  0.0f,  0.0f,  0.0f,  0.0f,  0.0f,  0.0f,  0.0f};
static_assert(sizeof kClarkYx == sizeof kClarkYupper && sizeof kClarkYx == sizeof kClarkYlower);
const cg_ordinates_struct kClarkY = {"ClarkY", static_cast<int>(sizeof kClarkYx / sizeof kClarkYx[0]), kClarkYx,
                                     kClarkYupper, kClarkYlower};

}  // namespace

// Sections of our aircraft, each at a lower and a higher Reynolds number.
const cg_section_struct cg_sections[] = {
    {"2412", 3.0f, "NACA 2412 Re3.afl"},    {"2412", 9.0f, "NACA 2412 Re9.afl"},
    {"0012", 1.0f, "NACA 0012 Re1.afl"},    {"0012", 9.0f, "NACA 0012 Re9.afl"},
    {"23015", 3.0f, "NACA 23015 Re3.afl"},  {"23015", 9.0f, "NACA 23015 Re9.afl"},
    {"23010", 3.0f, "NACA 23010 Re3.afl"},  {"23010", 9.0f, "NACA 23010 Re9.afl"},
    {"23012", 6.0f, "NACA 23012 Re6.afl"},  {"23012", 20.0f, "NACA 23012 Re20.afl"},
    {"4412", 0.5f, "NACA 4412 Re05.afl"},   {"4412", 2.0f, "NACA 4412 Re2.afl"},
    {"0010", 6.0f, "NACA 0010 Re6.afl"},    {"0010", 20.0f, "NACA 0010 Re20.afl"},
    // The glider's wing: the smooth 4412 polars stand in for its thick
    // laminar sailplane sections below their stall, where the two agree in
    // lift slope and drag. At and past the peak they do not. XFOIL puts the
    // greatest lift of a smooth section high on a trailing-edge stall (the
    // 4412 at 2 million 1.76), and a section near 20 percent thick, as the
    // sailplane's root is, stalls at less lift than a 12 percent one: the
    // root's is held at 1.6 at 2 million and 1.45 at half a million. XFOIL
    // also keeps the 4412's lift within 7 percent of its peak five degrees on,
    // where the tunnel polars of such sections at 1 to 2 million lose 15 to
    // 30 percent within a few degrees (the trailing-edge separation creeping
    // forward, then running to the nose) with their drag rising steeply. On
    // XFOIL's curves the wing mushed at the yoke's stop with no break. These
    // are the root's: the type's tip section is a much thinner one (12.6
    // percent against the root's 19.6), which stalls later and more gently,
    // and keeps the plain 4412 files, so the root stalls first and the
    // ailerons keep working.
    {"4412", 0.5f, "NACA 4412 Re05 glider.afl", false, 0.87f, nullptr, 1.45f, 0.3f, 2.0f},
    {"4412", 2.0f, "NACA 4412 Re2 glider.afl", false, 0.87f, nullptr, 1.6f, 0.3f, 2.0f},
    // The sections of the light single's, the twin's and the turboprop's
    // riveted wings with a rough leading edge; the smooth ones stay for the
    // glider's wing, as the published tunnel data and as the jets' transport
    // sections' polars.
    {"2412", 3.0f, "NACA 2412 Re3 rough.afl", true},    {"2412", 9.0f, "NACA 2412 Re9 rough.afl", true},
    {"23015", 3.0f, "NACA 23015 Re3 rough.afl", true},  {"23015", 9.0f, "NACA 23015 Re9 rough.afl", true},
    {"23010", 3.0f, "NACA 23010 Re3 rough.afl", true},  {"23010", 9.0f, "NACA 23010 Re9 rough.afl", true},
    // The gyroplane's rotor blades, extruded metal working at one to two
    // million: a smooth section's laminar run gave them a profile drag of
    // about 0.0055 where rotor blades in service show 0.008 to 0.012, and the
    // aircraft climbed half as fast again as its type. At a million XFOIL's
    // forced transition takes away the smooth section's leading-edge bubble
    // and keeps its greatest lift (1.38 against 1.39); held to 1.2, some 15
    // percent under it, the gyroplane lifted off at 52 kt and climbed at 600
    // ft/min.
    {"0012", 1.0f, "NACA 0012 Re1 rough.afl", true},    {"0012", 9.0f, "NACA 0012 Re9 rough.afl", true},
    // The twin's wing: the same rough sections, stalling sooner. Tunnel
    // tests of the 230 series with leading-edge roughness lose some 15 to 20
    // percent of the smooth section's greatest lift, to about 1.2 to 1.35 at
    // these Reynolds numbers, where XFOIL with its transition forced keeps
    // 1.55 to 1.69; the twin's nacelles stand ahead of its low wing and spoil
    // the flow over the inner wing at the stall, so its sections take the
    // low end. The handbook's flaps-up stall (84 KIAS at 5500 lb) asks for a
    // lift coefficient of about 1.16 of the whole aircraft.
    {"23015", 3.0f, "NACA 23015 Re3 twin.afl", true, 0.87f, nullptr, 1.21f},
    {"23015", 9.0f, "NACA 23015 Re9 twin.afl", true, 0.87f, nullptr, 1.24f},
    {"23010", 3.0f, "NACA 23010 Re3 twin.afl", true, 0.87f, nullptr, 1.17f},
    {"23010", 9.0f, "NACA 23010 Re9 twin.afl", true, 0.87f, nullptr, 1.20f},
    // The wide-body jets' wings (designed around 1970): their sections are
    // not published; the five-digit polars stand in for their low-speed lift
    // and drag, 12% thick at the root and 10% towards the tip, as those wings
    // thin outboard. Their transonic behaviour is not a NACA section's: they
    // carry more of their lift on the rear of the chord with a flatter upper
    // surface, which holds the shock off to a higher Mach number than the
    // NACA families do, short of a supercritical section. Korn's factor for
    // such aft-loaded transport sections lies between the conventional 0.87
    // and the supercritical 0.95.
    {"23012", 6.0f, "NACA 23012 Re6 transport.afl", false, 0.91f},
    {"23012", 20.0f, "NACA 23012 Re20 transport.afl", false, 0.91f},
    {"23010", 3.0f, "NACA 23010 Re3 transport.afl", false, 0.91f},
    {"23010", 9.0f, "NACA 23010 Re9 transport.afl", false, 0.91f},
    // Fixed-pitch propeller blades: a 4412 with its leading edge worn
    // rough, as a blade's is in service by rain, sand and insects. XFOIL,
    // with its transition forced, keeps its greatest lift near 1.5 at half a
    // million and 1.7 at two and softens the stall; the tunnel's 4412 with
    // standard leading-edge roughness (Abbott, von Doenhoff and Stivers,
    // NACA Report 824, 1945) peaks near 1.3 at six million and lower at
    // less, and a rotating blade's thin outer sections stall sooner. With
    // the transition held near the nose the Reynolds number moves the rough
    // section's peak little, so both files end at one greatest lift, 1.25,
    // and lose 30 percent of it over the next 4 degrees. On XFOIL's curves a
    // blade solved ring by ring stood at full throttle pushing 0.13 of
    // rho n^2 D^4, nearly twice a fixed-pitch propeller's 0.07 in the tunnel.
    {"4412", 0.5f, "NACA 4412 Re05 rough.afl", true},
    {"4412", 2.0f, "NACA 4412 Re2 rough.afl", true},
    {"4412", 0.5f, "NACA 4412 Re05 propeller.afl", true, 0.87f, nullptr, 1.25f, 0.3f, 4.0f},
    {"4412", 2.0f, "NACA 4412 Re2 propeller.afl", true, 0.87f, nullptr, 1.25f, 0.3f, 4.0f},
    // The three sections a new aircraft in the editor names: its propellers,
    // its wings and its tails and further surfaces, at the Reynolds number of
    // a light aircraft's wing.
    {"Clark Y", 3.0f, "Clark-Y (good propeller).afl", false, 0.87f, &kClarkY},
    {"2412", 3.0f, "NACA 2412 (popular).afl"},
    {"0009", 3.0f, "NACA 0009 (symmetrical).afl"},
};
const int cg_section_count = static_cast<int>(sizeof cg_sections / sizeof cg_sections[0]);

namespace {

constexpr float kFlatPlateCn = 1.98f;  // normal-force coefficient of a flat plate broadside on
// The span over which the flat plate takes over past the stall. The lift
// past a section's stall falls as fast as a whole wing's does, whose stall
// spreads from the root outward over some degrees: over 8 degrees the
// twin's wing lost a third of its lift within two degrees past its stall,
// the wing going down first lost it first and the aircraft rolled past
// inverted at full back stick.
constexpr float kBlendDeg = 16.0f;

std::string cache_name(const cg_section_struct& s)
{
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%s_Re%g%s.txt", s.shape ? "" : "NACA", s.shape ? s.shape->name : s.naca,
                s.re_million, s.rough ? "_rough" : "");
  return buf;
}

std::string label(const cg_section_struct& s) { return s.shape ? s.naca : std::string("NACA ") + s.naca; }

// XFOIL's labelled coordinate file: the name, then round the section from
// the trailing edge over the upper surface and back under the lower one.
std::string coordinates(const cg_ordinates_struct& o)
{
  std::ostringstream out;
  out << o.name << "\n";
  char buf[64];
  for (int i = o.count - 1; i >= 0; --i) {
    std::snprintf(buf, sizeof buf, "%.5f %.5f\n", o.x[i] / 100.0f, o.upper[i] / 100.0f);
    out << buf;
  }
  for (int i = 1; i < o.count; ++i) {
    std::snprintf(buf, sizeof buf, "%.5f %.5f\n", o.x[i] / 100.0f, o.lower[i] / 100.0f);
    out << buf;
  }
  return out.str();
}

int read_polar(const std::string& path, std::vector<cg_polar_point>* polar)
{
  std::ifstream in(path);
  if (!in) return 0;
  polar->clear();
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    cg_polar_point p;
    if (ls >> p.alpha >> p.cl >> p.cd >> p.cm) polar->push_back(p);
  }
  return !polar->empty();
}

// XFOIL's saved polar: header lines, then alpha CL CD CDp CM ...
void parse_xfoil(const std::string& path, std::vector<cg_polar_point>* polar)
{
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    float a, cl, cd, cdp, cm;
    if (ls >> a >> cl >> cd >> cdp >> cm) polar->push_back({a, cl, cd, cm});
  }
}

struct flat {
  float cl, cd, cm;
};

flat flat_plate(float alpha_deg, float cd0)
{
  const double a = alpha_deg * M_PI / 180.0;
  const double cn = kFlatPlateCn * std::sin(a);
  const double s = std::fabs(std::sin(a));
  const double xcp = std::fabs(alpha_deg) <= 90.0f ? 0.25 + 0.25 * s : 0.75 - 0.25 * s;
  return {static_cast<float>(cn * std::cos(a)), static_cast<float>(std::fabs(cn * std::sin(a)) + cd0),
          static_cast<float>(-cn * (xcp - 0.25))};
}

float interp(const std::vector<cg_polar_point>& p, float a, float cg_polar_point::*f)
{
  auto hi = std::lower_bound(p.begin(), p.end(), a, [](const cg_polar_point& q, float x) { return q.alpha < x; });
  if (hi == p.begin()) return (*hi).*f;
  if (hi == p.end()) return p.back().*f;
  auto lo = hi - 1;
  const float t = (a - lo->alpha) / (hi->alpha - lo->alpha);
  return (*lo).*f + t * ((*hi).*f - (*lo).*f);
}

}  // namespace

float CG_section_thickness(const cg_section_struct& s)
{
  if (!s.shape) return std::atoi(s.naca + std::strlen(s.naca) - 2) / 100.0f;
  float t = 0.0f;
  for (int i = 0; i < s.shape->count; ++i) t = std::max(t, s.shape->upper[i] - s.shape->lower[i]);
  return t / 100.0f;
}

int CG_run_xfoil(const cg_section_struct& s, std::vector<cg_polar_point>* polar, std::string* err)
{
  char dir_tmpl[] = "/tmp/zn_xfoil_XXXXXX";
  if (!mkdtemp(dir_tmpl)) {
    *err = "cannot make a folder for XFOIL";
    return 0;
  }
  const std::string dir = dir_tmpl;
  char re[32];
  std::snprintf(re, sizeof re, "%.0f", s.re_million * 1e6);
  // Up from zero and down from zero, each sweep in its own XFOIL with a
  // fresh boundary layer, starting where XFOIL converges best. Two runs:
  // XFOIL can die of a floating-point fault past the stall (it does with
  // transition forced), which must not lose the other sweep.
  std::string load = std::string("NACA ") + s.naca;
  if (s.shape) {
    std::ofstream(dir + "/shape.dat") << coordinates(*s.shape);
    load = "LOAD " + dir + "/shape.dat";
  }
  const std::string head = load + "\nPANE\nOPER\nVISC " + re +
                           (s.rough ? "\nVPAR\nXTR 0.05 0.05\n" : "") + "\nITER 200\nPACC\n";
  std::ofstream(dir + "/pos.in") << head << dir << "/pos.txt\n\nASEQ 0 22 0.5\nPACC\n\nQUIT\n";
  std::ofstream(dir + "/neg.in") << head << dir << "/neg.txt\n\nASEQ -0.5 -22 0.5\nPACC\n\nQUIT\n";
  // XFOIL opens an X display even when told not to plot; xvfb-run gives it one.
  // Run inside the folder, so files XFOIL leaves behind go with it.
  const std::string cmd = "cd '" + dir + "' && { xfoil < pos.in > pos.log 2>&1; xfoil < neg.in > neg.log 2>&1; }";
  std::vector<std::string> args = {"xvfb-run", "-a", "sh", "-c", cmd};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = 0;
  const int rc = posix_spawnp(&pid, "xvfb-run", nullptr, nullptr, argv.data(), environ);
  const bool ran = rc == 0 && waitpid(pid, &status, 0) >= 0 && WIFEXITED(status);
  polar->clear();
  parse_xfoil(dir + "/neg.txt", polar);
  parse_xfoil(dir + "/pos.txt", polar);
  std::error_code ec;
  fs::remove_all(dir, ec);
  std::sort(polar->begin(), polar->end(),
            [](const cg_polar_point& a, const cg_polar_point& b) { return a.alpha < b.alpha; });
  polar->erase(std::unique(polar->begin(), polar->end(),
                           [](const cg_polar_point& a, const cg_polar_point& b) { return a.alpha == b.alpha; }),
               polar->end());
  if (!ran || polar->size() < 20) {
    *err = "XFOIL gave no polar for " + label(s) +
           " (are the xfoil, xvfb and xfonts-base packages installed?)";
    return 0;
  }
  return 1;
}

namespace {

// Ends the polar where its lift first reaches the section's greatest lift,
// counted up from zero angle, with a point at exactly that lift.
void end_at_cl_max(const cg_section_struct& s, std::vector<cg_polar_point>* polar)
{
  if (s.cl_max <= 0.0f) return;
  std::vector<cg_polar_point>& p = *polar;
  auto it = std::find_if(p.begin(), p.end(), [&](const cg_polar_point& q) { return q.alpha >= 0.0f && q.cl >= s.cl_max; });
  if (it == p.end() || it == p.begin()) return;
  const cg_polar_point lo = *(it - 1), hi = *it;
  const float t = hi.cl > lo.cl ? (s.cl_max - lo.cl) / (hi.cl - lo.cl) : 1.0f;
  const cg_polar_point at = {lo.alpha + t * (hi.alpha - lo.alpha), s.cl_max, lo.cd + t * (hi.cd - lo.cd),
                             lo.cm + t * (hi.cm - lo.cm)};
  p.erase(it, p.end());
  p.push_back(at);
}

}  // namespace

int CG_polar(const cg_section_struct& s, const std::string& cache, std::vector<cg_polar_point>* polar,
             std::string* err)
{
  const std::string path = cache + "/" + cache_name(s);
  if (read_polar(path, polar)) {
    end_at_cl_max(s, polar);
    return 1;
  }
  if (!CG_run_xfoil(s, polar, err)) return 0;
  std::ostringstream out;
  out << "# " << label(s) << " at Re " << s.re_million
      << " million, computed by XFOIL (Ncrit 9, 160 panels" << (s.rough ? ", transition forced at 5% chord" : "")
      << "): alpha CL CD CM\n";
  char buf[96];
  for (const cg_polar_point& p : *polar) {
    std::snprintf(buf, sizeof buf, "%7.2f %8.4f %8.5f %8.4f\n", p.alpha, p.cl, p.cd, p.cm);
    out << buf;
  }
  if (!CG_make_parent(path, err) || !ART_write_file(path, out.str(), err) || !read_polar(path, polar)) return 0;
  end_at_cl_max(s, polar);
  return 1;
}

void CG_fill_airfoil(const std::vector<cg_polar_point>& p, float re_million, float t_rat, airfoil_struct* a,
                     float korn, float stall_fall, float stall_fall_deg)
{
  // XFOIL's polar holds up to each stall, the angle of the largest (and of
  // the most negative) lift; past it the flat plate takes over from there.
  // XFOIL carries some sections on well past their stall with hardly any
  // loss of lift and little drag, as no tunnel measures them (the smooth
  // 2412 kept 1.57 of its 1.76 four degrees on, at a drag of 0.12), and stops
  // converging on others right at it: joined at the last converged angle
  // the first made a wing that mushed on at full back stick with no break,
  // the second one that fell off on a wing.
  const auto by_lift = [](const cg_polar_point& x, const cg_polar_point& y) { return x.cl < y.cl; };
  const cg_polar_point& top = *std::max_element(p.begin(), p.end(), by_lift);
  const cg_polar_point& bottom = *std::min_element(p.begin(), p.end(), by_lift);
  const float amin = bottom.alpha, amax = top.alpha;
  float cd0 = 1.0f;
  for (const cg_polar_point& q : p) cd0 = std::min(cd0, q.cd);
  for (int i = 0; i < AFL_ALPHAS; ++i) {
    const float al = ret_alpha(i);
    float cl, cd, cm;
    if (al >= amin && al <= amax) {
      cl = interp(p, al, &cg_polar_point::cl);
      cd = interp(p, al, &cg_polar_point::cd);
      cm = interp(p, al, &cg_polar_point::cm);
    } else {
      // Past the stall: from the polar's value there to the flat plate; a
      // section with a fall of its own first loses that share of its lift,
      // its drag rising to the separated plate's, and joins the plate's
      // curves from there.
      cg_polar_point edge = al > amax ? top : bottom;
      const bool falls = al > amax && stall_fall > 0.0f && stall_fall_deg > 0.0f;
      const float fall_end = amax + stall_fall_deg;
      const cg_polar_point fallen = {fall_end, (1.0f - stall_fall) * top.cl, flat_plate(fall_end, cd0).cd,
                                     flat_plate(fall_end, cd0).cm};
      if (falls && al < fall_end) {
        const float t = (al - amax) / stall_fall_deg;
        const float w = t * t * (3.0f - 2.0f * t);
        cl = top.cl + w * (fallen.cl - top.cl);
        cd = top.cd + w * (fallen.cd - top.cd);
        cm = top.cm + w * (fallen.cm - top.cm);
      } else {
        if (falls) edge = fallen;
        const float over = std::fabs(al - edge.alpha) / kBlendDeg;
        const float w = over >= 1.0f ? 1.0f : over * over * (3.0f - 2.0f * over);
        const flat f = flat_plate(al, cd0);
        cl = edge.cl + w * (f.cl - edge.cl);
        cd = edge.cd + w * (f.cd - edge.cd);
        cm = edge.cm + w * (f.cm - edge.cm);
      }
    }
    for (int rt = 0; rt < AFL_ENDS; ++rt)
      for (int re = 0; re < AFL_RE; ++re) {
        a->cl[rt][re][i] = cl;
        a->cd[rt][re][i] = cd;
        a->cm[rt][re][i] = cm;
      }
  }
  // The curve parameters, measured from the same polar.
  const float cl_lo = interp(p, -2.0f, &cg_polar_point::cl), cl_hi = interp(p, 4.0f, &cg_polar_point::cl);
  auto max_it = std::max_element(p.begin(), p.end(), [](const auto& x, const auto& y) { return x.cl < y.cl; });
  auto min_it = std::min_element(p.begin(), p.end(), [](const auto& x, const auto& y) { return x.cl < y.cl; });
  auto dmin = std::min_element(p.begin(), p.end(), [](const auto& x, const auto& y) { return x.cd < y.cd; });
  for (int rt = 0; rt < AFL_ENDS; ++rt) {
    a->t_rat[rt] = t_rat;
    // Korn's relation at zero lift, with the section's technology factor:
    // the flight model brings divergence earlier with the element's own
    // lift, so the file's figure holds no lift term of its own (with Korn's
    // at a cruise lift of 0.3 as well, the lift was counted twice).
    a->mach_div[rt] = korn - t_rat;
    for (int re = 0; re < AFL_RE; ++re) {
      a->re_num[rt][re] = re_million;
      a->clM[rt][re] = (cl_hi - cl_lo) / 6.0f;
      a->clB[rt][re] = interp(p, 0.0f, &cg_polar_point::cl);
      a->almax[rt][re] = max_it->alpha;
      a->almin[rt][re] = min_it->alpha;
    }
  }
  a->Llinrange = std::max(2.0f, max_it->alpha * 0.6f);
  a->Lpow = 2.0f;
  a->Lstall = max_it->cl;
  a->Ldrop1 = 0.1f;
  a->Lpowstl = 1.5f;
  a->Ldrop2 = 0.3f;
  a->Dmin = dmin->cd;
  a->DminCL = dmin->cl;
  a->Dal10 = interp(p, 10.0f, &cg_polar_point::cd);
  a->Dpow = 2.0f;
  a->Bloc = dmin->cl;
  a->Bwidth = 0.4f;
  a->Bdepth = 0.001f;
  a->Bpower = 1.5f;
  a->cmal2 = -5.0f;
  a->cmal3 = 5.0f;
  a->cm1 = interp(p, -20.0f, &cg_polar_point::cm);
  a->cm2 = interp(p, -5.0f, &cg_polar_point::cm);
  a->cm3 = interp(p, 5.0f, &cg_polar_point::cm);
  a->cm4 = interp(p, 20.0f, &cg_polar_point::cm);
}

int CG_write_airfoils(const std::string& install, const std::string& cache, std::string* err)
{
  MACIBM_init_records(install + "/Zephon");
  fs::create_directories(install + "/Airfoils");
  for (int k = 0; k < cg_section_count; ++k) {
    const cg_section_struct& s = cg_sections[k];
    std::vector<cg_polar_point> polar;
    if (!CG_polar(s, cache, &polar, err)) return 0;
    auto afl = std::make_unique<airfoil_struct>();
    CG_fill_airfoil(polar, s.re_million, CG_section_thickness(s), afl.get(), s.korn, s.stall_fall,
                    s.stall_fall_deg);
    if (IO_afl(1, afl.get(), 0, 0, afl_path + s.file) != AFL_VERSION) {
      *err = std::string("cannot write the airfoil ") + s.file;
      return 0;
    }
  }
  return 1;
}
