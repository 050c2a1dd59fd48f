// The read-outs a pilot reads, read back from the program's screenshot as a
// pilot would read them, on every shipped aircraft, each started once at
// 1024x768: given NAV, COM and ADF frequencies and a transponder code, and
// paused, its frame is recorded and its screenshot taken. From the
// recorder: no two texts, drum counters or instrument faces over one
// another, no text over another instrument's face, no read-out under 7
// pixels high, every lamp large enough and lit unlike unlit. From the
// screenshot: every number the panel drew, cut where the recorder says it
// was drawn, enlarged and read by an optical character reader (tesseract),
// must give the digits drawn (the drums to their last digit's roll), and
// the values set must be read where the panel shows them. The airliner,
// started in the air, shows its speed and altitude boxes (all five digits),
// Mach number, decision height and altimeter setting. The older twin's
// sheets add the labels of its airspeed dial, its needle set between two.
// Faults the panels still have stand in the tables of readouts_known.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "ol_kit.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "panel_here.h"
#include "panel_legibility.h"
#include "readouts_known.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

using namespace readouts_known;

constexpr unsigned kFirstVorStart = 3600;  // the menu's start over the region's first VOR
constexpr int kSpeed = 170, kAltitude = 171;

struct panel_case {
  const char* name;
  const char* aircraft;
  bool airborne;  // started in the air, so the speed and altitude boxes have figures
  bool legacy;    // flies the older panel's sheets
  bool first = false;  // one of the default panels read from the first
};
// Every shipped aircraft: the default ones and the style variants (round
// gauges, the executive's glass, the older panel's sheets).
const panel_case kCases[] = {
    {"Airliner", "Aircraft:Heavy Metal:B747-400 United:United-Air.acf", true, false, true},
    {"LightSingle", "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf", false, false, true},
    {"Twin", "Aircraft:General Aviation:Twin Piston:Twin Piston.acf", false, false, true},
    {"Turboprop", "Aircraft:General Aviation:Single Turboprop:Single Turboprop.acf", false, false, true},
    {"Helicopter", "Aircraft:Helicopters:Light Turbine Helicopter:Light Turbine Helicopter.acf", false, false, true},
    {"LegacyTwin", "Aircraft:General Aviation:Legacy Twin:Legacy Twin.acf", false, true, true},
    {"Glider", "Aircraft:Gliders:Two-Seat Glider:Two-Seat Glider.acf", false, false},
    {"Gyroplane", "Aircraft:Gyroplanes:Two-Seat Gyroplane:Two-Seat Gyroplane.acf", false, false},
    {"Bomber", "Aircraft:Heavy Metal:B-52G NASA:B-52G NASA.acf", false, false},
    {"Tanker", "Aircraft:Heavy Metal:KC-10:KC-10.acf", false, false},
    {"Fighter", "Aircraft:Military:Fighter:Fighter.acf", false, false},
    {"GuidedBombTwin", "Aircraft:Military:Guided Bomb Twin:Guided Bomb Twin.acf", false, false},
    {"LegacyFighter", "Aircraft:Military:Legacy Fighter:Legacy Fighter.acf", false, true},
    {"Orbiter", "Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf", false, false},
    {"LegacyOrbiter", "Aircraft:Space Ships:Legacy Orbiter:Legacy Orbiter.acf", false, true},
    {"LightSingleRoundGauges", "Aircraft:General Aviation:Cessna 172 Round Gauges:Cessna 172SP Round Gauges.acf", false,
     false},
    {"TurbopropExecutive", "Aircraft:General Aviation:Single Turboprop Executive:Single Turboprop Executive.acf",
     false, false},
    {"TankerRoundDials", "Aircraft:Heavy Metal:KC-10 Round Dials:KC-10 Round Dials.acf", false, false},
    {"LightSingleLegacyPanel", "Aircraft:General Aviation:Cessna 172 Legacy Panel:Cessna 172SP Legacy Panel.acf",
     false, true},
    {"TurbopropLegacyPanel",
     "Aircraft:General Aviation:Single Turboprop Legacy Panel:Single Turboprop Legacy Panel.acf", false, true},
    {"TwinLegacyPanel", "Aircraft:General Aviation:Twin Piston Legacy Panel:Twin Piston Legacy Panel.acf", false, true},
    {"BomberLegacyPanel", "Aircraft:Heavy Metal:B-52G Legacy Panel:B-52G Legacy Panel.acf", false, true},
    {"AirlinerLegacyPanel", "Aircraft:Heavy Metal:B747-400 Legacy Panel:B747-400 Legacy Panel.acf", false, true},
    {"TankerLegacyPanel", "Aircraft:Heavy Metal:KC-10 Legacy Panel:KC-10 Legacy Panel.acf", false, true},
    {"HelicopterLegacyPanel",
     "Aircraft:Helicopters:Light Turbine Helicopter Legacy Panel:Light Turbine Helicopter Legacy Panel.acf", false,
     true},
};
const panel_case* current = nullptr;

// The values the test sets: NAV and COM of both receivers, active and
// standby (tens of kHz), the ADF (kHz) and the transponder code.
constexpr int kNav[2] = {11370, 10985}, kNavStby[2] = {11050, 11625}, kCom[2] = {12190, 13245};
constexpr int kComStby[2] = {12435, 11880}, kAdf = 345, kAdfStby = 271, kCode = 4271;
constexpr float kDecisionHeight = 250.0f;
constexpr float kLegacySpeed = 75.0f;  // knots

constexpr const char* kLegibility = "legibility.txt";  // the recorded frame's texts, faces and lamps

std::string key(int k, const char* what) { return "run" + std::to_string(k) + "_" + what; }

// One read-out found in the recorded frame: its slot's code, its rectangle
// in panel pixels and the digits it drew (the point left out).
struct run_found {
  int code;
  float x0, y0, x1, y1;
  double drawn;
  int digits = 0;
  bool under_legend = false;  // under the airspeed dial's legend (the sheet's face piece)
  int slot = -1;
  bool drums = false;  // a drum counter
};

// The read-outs read: the radio heads, the transponders and the primary
// flight display's single-value boxes (Mach, decision height, altimeter
// setting); the speed and altitude boxes are drums, read apart.
bool checked(int code)
{
  return (code >= 215 && code <= 241) || code == 454 || code == 474 || code == 475 || code == 180 || code == 182 ||
         code == 586;
}

// The number cells of every read-out and label in runs: cells of one slot
// on one line, each no further than a cell and a half from the last.
std::vector<run_found> number_runs()
{
  std::map<std::pair<int, float>, std::vector<const PANEL_draw*>> lines;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.kind == PANEL_draw_kind::number_cell && d.ins >= 0) lines[{d.ins, std::round(d.y)}].push_back(&d);
  std::vector<run_found> out;
  for (auto& [where, cells] : lines) {
    std::sort(cells.begin(), cells.end(), [](const PANEL_draw* a, const PANEL_draw* b) { return a->x < b->x; });
    const auto zero_in_blank = [&](int code) { return code >= 239 && code <= 241; };
    run_found r{};
    int digits = 0;
    const auto close = [&] {
      if (digits > 0) r.digits = digits, out.push_back(r);
      digits = 0;
    };
    float last_x = -1e9f;
    for (const PANEL_draw* d : cells) {
      if (d->x - last_x > 1.5f * d->w) {
        close();
        r = {d->type, d->x, d->y, d->x + d->w, d->y + d->h, 0.0};
        r.slot = d->ins;
      }
      last_x = d->x;
      int digit = -1;
      if (d->frame >= 0 && d->frame <= 9) digit = d->frame;
      if (d->frame == NUM_lead_zero && (zero_in_blank(d->type) || d->type == 475)) digit = 0;
      if (digit < 0 && d->frame != NUM_period && d->frame != NUM_lead_zero) continue;  // the cursor
      r.x1 = std::max(r.x1, d->x + d->w), r.y0 = std::min(r.y0, d->y), r.y1 = std::max(r.y1, d->y + d->h);
      if (digit >= 0) r.drawn = r.drawn * 10 + digit, digits++;
    }
    close();
  }
  return out;
}

// The drums of a slot: the rectangle of their quads and the value they show
// (the upper drums to the nearest digit, the last with its roll), each drum
// found by the scroll file's row its quad is cut from.
bool drum_run(int slot, run_found* r)
{
  // The vertical tapes' types (the tape handler's plot_solid_tape_vert,
  // the round altimeter's two windows among them) cut their window from
  // layer 1 as a counter without a scroll file does, but their strip is a
  // scale, not fourteen digit pitches: no drums to read.
  constexpr int kVerticalTapes[] = {89, 87, 330, 88, 335, 130, 94};
  if (std::find(std::begin(kVerticalTapes), std::end(kVerticalTapes), veh[0].ins_type[slot]) != std::end(kVerticalTapes))
    return false;
  std::vector<std::pair<float, double>> drums;
  *r = {veh[0].ins_type[slot], 1e9f, 1e9f, -1e9f, -1e9f, 0.0};
  for (const PANEL_draw& d : PANEL_rec.calls) {
    float tb, tt;
    if (d.ins != slot || !LEGIB_drum_strip(d, &tb, &tt)) continue;
    drums.push_back({d.x, ((d.t1 + d.t2) * 0.5 - tb) / (tt - tb) * 14.0 - 1.5});
    r->x0 = std::min(r->x0, d.x), r->y0 = std::min(r->y0, d.y);
    r->x1 = std::max(r->x1, d.x + d.w), r->y1 = std::max(r->y1, d.y + d.h);
  }
  if (drums.empty()) return false;
  // The altitude's drums count tens of feet; the box's units "0" stands
  // right of them in a cell 0.8 of a drum wide, and is read with them.
  if (r->code == kAltitude) r->x1 += (r->x1 - r->x0) / static_cast<float>(drums.size()) * 0.8f;
  std::sort(drums.begin(), drums.end());
  r->digits = static_cast<int>(drums.size());
  for (size_t j = 0; j < drums.size(); ++j) {
    const double f = drums[j].second;
    r->drawn = r->drawn * 10.0 + (j + 1 < drums.size() ? std::fmod(std::round(f) + 10.0, 10.0) : std::fmod(f + 10.0, 10.0));
  }
  return true;
}

// The character of a glyph the older panel's kit drew, by its cell: the
// digit charsets (p, q, s, t, u) hold the digits in their first ten cells,
// the general layout (every other charset) the blank, the digits, the
// letters in pairs and the signs in this order.
char legacy_char(int charset, int cell)
{
  static const char kGeneral[] =
      " 0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz!@#$%^&*()-_+=[]|\\':;<.>,?/`";
  if (cell >= 0 && cell <= 9 && (charset == OLD_CS_P || charset == OLD_CS_Q || charset == OLD_CS_S ||
                                 charset == OLD_CS_T || charset == OLD_CS_U))
    return static_cast<char>('0' + cell);
  if (charset == OLD_CS_P || charset == OLD_CS_Q) return cell <= 14 ? "._- :"[cell - 10] : '?';
  if (charset == OLD_CS_S) return cell <= 13 ? ":CF-"[cell - 10] : '?';
  if (charset == OLD_CS_T || charset == OLD_CS_U) return cell == 10 ? '.' : '?';
  return cell >= 0 && cell < static_cast<int>(sizeof kGeneral) - 1 ? kGeneral[cell] : '?';
}

// The older panel's digits in runs: glyphs of one charset on one line, the
// radio heads' and the dials' labels alike.
std::vector<run_found> legacy_runs()
{
  std::map<std::pair<int, float>, std::vector<const OLD_draw*>> lines;
  for (const OLD_draw& d : OLD_rec.calls)
    if (d.kind == OLD_draw_kind::glyph) lines[{d.state, std::round(d.y)}].push_back(&d);
  std::vector<run_found> out;
  for (auto& [where, glyphs] : lines) {
    std::sort(glyphs.begin(), glyphs.end(), [](const OLD_draw* a, const OLD_draw* b) { return a->x < b->x; });
    run_found r{};
    int digits = 0;
    bool other = false;  // a run with letters in it is a label, not a number
    const auto close = [&] {
      if (digits > 0 && !other) r.digits = digits, out.push_back(r);
      digits = 0, other = false;
    };
    float last_x = -1e9f;
    for (const OLD_draw* g : glyphs) {
      if (g->x - last_x > 2.5f * g->w) {  // the transponder's digits stand a cell apart
        close();
        r = {-1, g->x, g->y, g->x + g->w, g->y + g->h, 0.0};
      }
      last_x = g->x;
      r.x1 = g->x + g->w;
      const char ch = legacy_char(where.first, g->id);
      if (ch >= '0' && ch <= '9') r.drawn = r.drawn * 10 + (ch - '0'), digits++;
      else if (ch != ' ' && ch != '.') other = true;
    }
    close();
  }
  return out;
}

// The older panel's glyphs carry no slot: each run is named by the code of
// the slot whose centre is nearest its own. The round airspeed dials' legend
// (the linear sheet's face piece) stands 21 to 29 pixels above the dial's
// centre at every scale, where the top label comes at a scale under 1.
void name_legacy_runs(std::vector<run_found>* runs)
{
  for (run_found& r : *runs) {
    const float cx = (r.x0 + r.x1) * 0.5f, cy = (r.y0 + r.y1) * 0.5f;
    float best = 1e9f, ox = 0, oy = 0;
    for (int i = 0; i < ACF_INS_SLOTS; ++i) {
      if (veh[0].ins_type[i] < 0) continue;
      const float x = mnw.win_x + veh[0].ins_x[i], y = mnw.win_y + veh[0].ins_y[i] - mnw.look_up;
      const float d = std::hypot(x - cx, y - cy);
      if (d < best) best = d, r.code = veh[0].ins_type[i], r.slot = i, ox = x, oy = y;
    }
    r.under_legend = r.code >= 74 && r.code <= 85 && r.x1 > ox - 10 && r.x0 < ox + 10 && r.y1 > oy + 21 && r.y0 < oy + 29;
  }
}

void set_radios()
{
  for (int w = 0; w < 2; ++w) {
    nav.Nfreq[w] = kNav[w], nav.NfreqSTDBY[w] = kNavStby[w];
    nav.Cfreq[w] = kCom[w], nav.CfreqSTDBY[w] = kComStby[w];
  }
  nav.Nfreq[2] = kAdf, nav.NfreqSTDBY[2] = kAdfStby;
  nav.transponder = kCode;
  if (stg.tran_mode == 0) stg.tran_mode = 1;
  stg.avionics = 1;
  for (int& p : nav.power) p = std::max(p, 1);
  nav.radalt_bug_ft = kDecisionHeight;
  // The marker lamps are drawn only while lit.
  nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
}

void read_panel(std::ostringstream& o)
{
  if (current->airborne) {
    PLAT_post_message(PLAT_WM_COMMAND, kFirstVorStart, 0);
    SIM_frames(40);
  }
  set_radios();
  SIM_frames(5);
  // Paused, so that the frame recorded is the frame the screenshot shows.
  mnw.paused = 1;
  set_radios();
  // The older twin's airspeed needle between two of its dial's labels.
  const bool legacy = veh[0].old_cus_layers != 0;
  if (legacy) flt[0].v_ind_kts = kLegacySpeed;
  // The airliner's start climbs and slows, so its speed drum may stand part
  // rolled between two digits; held on a whole knot, its last drum must read.
  if (current->airborne) flt[0].v_ind_kts = std::round(flt[0].v_ind_kts);
  SIM_frames(3);
  OLD_rec.calls.clear();
  HERE_recorded_frame();
  LEGIB_write(kLegibility);
  std::vector<run_found> runs = legacy ? legacy_runs() : number_runs();
  if (legacy) name_legacy_runs(&runs);
  run_found drum;
  for (int i = 0; i < ACF_INS_SLOTS && !legacy; ++i)
    if (veh[0].ins_type[i] >= 0 && drum_run(i, &drum)) runs.push_back(drum), runs.back().slot = i, runs.back().drums = true;
  for (size_t k = 0; k < runs.size(); ++k) {
    const run_found& r = runs[k];
    HERE_put(o, key(static_cast<int>(k), "code").c_str(), r.code);
    HERE_put(o, key(static_cast<int>(k), "x").c_str(), r.x0);
    HERE_put(o, key(static_cast<int>(k), "y").c_str(), r.y0);
    HERE_put(o, key(static_cast<int>(k), "w").c_str(), r.x1 - r.x0);
    HERE_put(o, key(static_cast<int>(k), "h").c_str(), r.y1 - r.y0);
    HERE_put(o, key(static_cast<int>(k), "drawn").c_str(), r.drawn);
    HERE_put(o, key(static_cast<int>(k), "digits").c_str(), r.digits);
    HERE_put(o, key(static_cast<int>(k), "under_legend").c_str(), r.under_legend);
    HERE_put(o, key(static_cast<int>(k), "slot").c_str(), r.slot);
    HERE_put(o, key(static_cast<int>(k), "drums").c_str(), r.drums);
  }
  HERE_put(o, "runs", static_cast<double>(runs.size()));
  HERE_put(o, "paused", mnw.paused);
  HERE_put(o, "legacy", legacy);
  HERE_put(o, "xy_scale", mnw.xy_scale);
  HERE_put(o, "x_off", mnw.x_off);
  HERE_put(o, "y_off", mnw.y_off);
  HERE_put(o, "kias", flt[0].v_ind_kts);
  HERE_put(o, "alt_ft", flt[0].h_ind_ft);
  HERE_put(o, "mach", flt[0].Mach);
  HERE_put(o, "baro", nav.baro_setting_HG);
  for (int c : {kSpeed, kAltitude, 180, 182, 586, 224, 226, 223, 225, 227, 239, 240, 475})
    HERE_put(o, ("slot_" + std::to_string(c)).c_str(), HERE_slot_of(c));
  PANEL_rec_stop();
  HERE_screenshot();
  // The style variants shelve instruments on a lower board, under the
  // screen's foot until the pilot looks down (the down arrow scrolls the
  // panel by its picture's lower quarter). Paused, the frame drawn looking
  // down shows the same figures, moved up by the scroll: the second shot.
  HERE_put(o, "look_ahead", mnw.look_up);
  bool below = false;
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    below = below || (veh[0].ins_type[i] >= 0 && mnw.win_y + veh[0].ins_y[i] - mnw.look_up < 0.0f);
  if (below) {
    HERE_key(PLAT_VK_DOWN);
    // The scroll eases on at each drawing: three seconds of frames, every
    // one drawn.
    SIM_draw_every_frame = true;
    SIM_frames(60);
    SIM_draw_every_frame = false;
    HERE_screenshot();
  }
  HERE_put(o, "below", below);
  HERE_put(o, "look_down", mnw.look_up);
  HERE_put(o, "done", 1);
}

// The rectangle `r` of the screenshot, each pixel's ink given by `ink`
// (screen pixel to 0 for ground, 255 for ink), enlarged `k` times
// (bilinear; the picture's rows run top down), dark on light and framed in
// white, as a greyscale file the reader takes.
template <class Ink>
void write_for_reader(const pixel_rect& r, int k, const Ink& ink, const std::string& file)
{
  constexpr int border = 12;
  const int w = r.w * k + 2 * border, h = r.h * k + 2 * border;
  std::vector<unsigned char> g(static_cast<size_t>(w) * h, 255);
  const auto at = [&](double x, double y) {
    return ink(std::clamp(static_cast<int>(x), r.x, r.x + r.w - 1), std::clamp(static_cast<int>(y), r.y, r.y + r.h - 1));
  };
  for (int y = 0; y < r.h * k; ++y)
    for (int x = 0; x < r.w * k; ++x) {
      const double sx = r.x + (x + 0.5) / k - 0.5, sy = r.y + r.h - (y + 0.5) / k - 0.5;
      const double fx = sx - std::floor(sx), fy = sy - std::floor(sy);
      const double v = (1 - fx) * (1 - fy) * at(std::floor(sx), std::floor(sy)) +
                       fx * (1 - fy) * at(std::floor(sx) + 1, std::floor(sy)) +
                       (1 - fx) * fy * at(std::floor(sx), std::floor(sy) + 1) +
                       fx * fy * at(std::floor(sx) + 1, std::floor(sy) + 1);
      g[static_cast<size_t>(y + border) * w + x + border] = static_cast<unsigned char>(255 - std::clamp(v, 0.0, 255.0));
    }
  std::ofstream f(file, std::ios::binary);
  f << "P5\n" << w << " " << h << "\n255\n";
  f.write(reinterpret_cast<const char*>(g.data()), static_cast<std::streamsize>(g.size()));
}

// The digits the reader finds in a picture file, by each way in turn (a
// page layout and a list of the characters it may give) until one gives
// some.
std::string read_digits(const std::string& file, const std::vector<std::pair<const char*, const char*>>& ways)
{
  std::string digits;
  for (const auto& [layout, list] : ways) {
    // One thread: the reader's worker threads would spin for cores the
    // other tests hold.
    const std::string cmd = "OMP_THREAD_LIMIT=1 tesseract '" + file + "' stdout --psm " + layout + list + " 2>/dev/null";
    std::string text;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[256];
      while (std::fgets(buf, sizeof buf, p)) text += buf;
      pclose(p);
    }
    for (char c : text)
      if (c >= '0' && c <= '9') digits += c;
    if (!digits.empty()) break;
  }
  return digits;
}

// The run's own colours: its ground is the median colour of the
// rectangle's edge, its ink the median colour of the pixels that stand
// furthest from the ground (Otsu's split of their distance), and each
// pixel is ink by how far it goes from the ground towards the ink in every
// channel in which the two differ. A neighbour of another colour (an
// orange pointer beside white drums, a red arc behind grey labels) is
// ground then, where the brightest channel took it for ink.
std::vector<double> ink_of_run(const shot_image& shot, const pixel_rect& r)
{
  const auto px = [&](int x, int y) { return shot.px(r.x + x, r.y + y); };
  const auto median = [](std::vector<int>& v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return static_cast<double>(v[v.size() / 2]);
  };
  std::vector<int> edge[3];
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x)
      if (y == 0 || y == r.h - 1 || x == 0 || x == r.w - 1)
        for (int c = 0; c < 3; ++c) edge[c].push_back(px(x, y)[c]);
  double ground[3];
  for (int c = 0; c < 3; ++c) ground[c] = median(edge[c]);
  std::vector<int> far(static_cast<size_t>(r.w) * r.h);
  int hist[256] = {};
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      double d = 0.0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::fabs(px(x, y)[c] - ground[c]));
      far[static_cast<size_t>(y) * r.w + x] = static_cast<int>(d);
      hist[static_cast<int>(d)]++;
    }
  // Otsu: the split of the distances that most separates their two means.
  const double n = static_cast<double>(far.size());
  double total = 0.0, below = 0.0, below_n = 0.0, best = -1.0;
  for (int i = 0; i < 256; ++i) total += static_cast<double>(i) * hist[i];
  int split = 0;
  for (int i = 0; i < 256; ++i) {
    below_n += hist[i], below += static_cast<double>(i) * hist[i];
    if (below_n == 0.0 || below_n == n) continue;
    const double m0 = below / below_n, m1 = (total - below) / (n - below_n);
    const double between = below_n * (n - below_n) * (m0 - m1) * (m0 - m1);
    if (between > best) best = between, split = i;
  }
  std::vector<int> inks[3];
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x)
      if (far[static_cast<size_t>(y) * r.w + x] > split)
        for (int c = 0; c < 3; ++c) inks[c].push_back(px(x, y)[c]);
  double ink[3], span = 0.0;
  for (int c = 0; c < 3; ++c) ink[c] = inks[c].empty() ? ground[c] : median(inks[c]), span = std::max(span, std::fabs(ink[c] - ground[c]));
  std::vector<double> out(far.size(), 0.0);
  if (span < 1.0) return out;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      double t = 1.0;
      for (int c = 0; c < 3; ++c)
        if (std::fabs(ink[c] - ground[c]) >= 0.35 * span) t = std::min(t, (px(x, y)[c] - ground[c]) / (ink[c] - ground[c]));
      out[static_cast<size_t>(y) * r.w + x] = 255.0 * std::clamp(t, 0.0, 1.0);
    }
  return out;
}

// The rectangle cut from the screenshot, grey (the brightest channel),
// enlarged six times, as <name>.pgm; its text read with digits and the
// point only, as one line. A run held to its value that every way reads
// as nothing is read again in its run's own colours (the rectangle a pixel
// taller either side, enlarged four times, as <name>_ink.pgm). Empty when
// the reader is missing or reads nothing.
std::string read_text(const shot_image& shot, const pixel_rect& r, const std::string& name, bool one_digit, bool held)
{
  if (r.w <= 0 || r.h <= 0) return "";
  // The reader's model sometimes gives nothing with the list of digits
  // where it reads the same line without it, and its line layout finds no
  // text in a framed drum box it reads as one word: then the next way's
  // digits, each held to the same value.
  const char* const only = " -c tessedit_char_whitelist=0123456789.";
  const auto in_own_colours = [&] {
    const int y0 = std::max(r.y - 1, 0), y1 = std::min(r.y + r.h + 1, shot.h);
    const pixel_rect taller{r.x, y0, r.w, y1 - y0};
    const std::vector<double> ink = ink_of_run(shot, taller);
    const auto inked = [&](int x, int y) { return ink[static_cast<size_t>(y - taller.y) * taller.w + x - taller.x]; };
    write_for_reader(taller, 4, inked, name + "_ink.pgm");
    return read_digits(name + "_ink.pgm", {{one_digit ? "10" : "7", only},
                                           {one_digit ? "10" : "8", only},
                                           {one_digit ? "10" : "13", only}});
  };
  const auto lum = [&](int x, int y) {
    const uint8_t* p = shot.px(x, y);
    return static_cast<double>(std::max({p[0], p[1], p[2]}));
  };
  // A box's outline drawn on the rectangle's left or right edge (a column
  // bright and even over nearly its whole height, where a digit's stroke
  // stands inside the box's margin) is the box, not a "1": the reader sees
  // it as ground.
  const auto outline = [&](int x) {
    double hi = 0.0;
    for (int y = r.y; y < r.y + r.h; ++y) hi = std::max(hi, lum(x, y));
    int even = 0;
    for (int y = r.y; y < r.y + r.h; ++y) even += lum(x, y) > hi - 24.0 ? 1 : 0;
    return r.h >= 6 && hi > 64.0 && even >= r.h - 1;
  };
  const bool outline_left = outline(r.x), outline_right = outline(r.x + r.w - 1);
  const auto bright = [&](int x, int y) {
    if ((x == r.x && outline_left) || (x == r.x + r.w - 1 && outline_right)) return 0.0;
    return lum(x, y);
  };
  write_for_reader(r, 6, bright, name + ".pgm");
  // Last, the raw line, which reads the older panel's small label glyphs
  // where the line layouts find none.
  const std::string digits = read_digits(name + ".pgm", {{one_digit ? "10" : "7", only},
                                                         {one_digit ? "10" : "8", only},
                                                         {one_digit ? "10" : "7", ""},
                                                         {one_digit ? "10" : "13", only}});
  return digits.empty() && held ? in_own_colours() : digits;
}

bool reader_installed() { return std::system("tesseract --version >/dev/null 2>&1") == 0; }

std::string digits_of(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// A drum box read against the value its drums show: within `tol` while its
// last drum stands on a digit; turned half-way between two (a quarter of a
// digit or more from both) it shows parts of two digits, which no reader
// can be held to, and only the drums above it must read. "" when it reads,
// else what it reads.
std::string drums_misread(const std::string& got, double shown, double tol)
{
  if (got.empty()) return "the box reads as nothing";
  const double turned = shown - std::floor(shown);
  if (turned > 0.25 && turned < 0.75) {
    if (got.size() >= 2 && std::stod(got.substr(0, got.size() - 1)) == std::floor(shown / 10.0)) return "";
  } else if (std::fabs(std::stod(got) - shown) <= tol) {
    return "";
  }
  return "reads " + got + " for " + std::to_string(shown);
}
void expect_drums_read(const std::string& got, double shown, double tol, const std::string& what)
{
  EXPECT_EQ(drums_misread(got, shown, tol), "") << what;
}

bool is_misread_known(const char* aircraft, int slot, int code)
{
  for (const known_misread& m : kKnownMisreads)
    if (std::string(m.aircraft) == aircraft && m.slot == slot && (code < 0 || m.code == code)) return true;
  return false;
}

// ---- legible where it stands ----------------------------------------------

const char* fails_name(LEGIB_fails f)
{
  switch (f) {
  case LEGIB_fails::low: return "low";
  case LEGIB_fails::over: return "over";
  case LEGIB_fails::lamp_small: return "lamp_small";
  case LEGIB_fails::lamp_alike: return "lamp_alike";
  }
  return "?";
}

bool is_known(const char* aircraft, const legib_fault& f)
{
  for (const known_fault& k : kKnownFaults)
    if (std::string(k.aircraft) == aircraft && k.slot == f.slot && k.code == f.code && k.fails == f.fails &&
        k.other == f.other)
      return true;
  return false;
}

// The recorded frame's texts, drums, faces and lamps: no text or face over
// another, no read-out under 7 px, every lamp large enough and lit unlike
// unlit; the faults the table knows reported, the rest failed.
// Answers the slots that have a fault.
std::set<int> expect_legible(const char* aircraft, const std::string& file, const std::string& bitmaps)
{
  std::set<int> faulted;
  legib_panel p;
  if (!LEGIB_read(file, &p)) {
    ADD_FAILURE() << "no record of the frame in " << file;
    return faulted;
  }
  int count[4] = {};
  for (const legib_item& r : p.items) count[static_cast<int>(r.kind)]++;
  std::printf("%s: %d texts, %d drum counters, %d faces, %d lamps\n", aircraft, count[0], count[1], count[2], count[3]);
  EXPECT_GT(count[static_cast<int>(LEGIB_kind::text)], 0) << "the recorded frame drew no text";
  std::vector<legib_fault> faults = LEGIB_faults(p, bitmaps);
  for (const legib_fault& f : faults) {
    faulted.insert(f.slot);
    std::printf("LEGIBILITY %s slot %d code %d %s other %d figure %.1f: %s\n", aircraft, f.slot, f.code,
                fails_name(f.fails), f.other, f.figure, f.what.c_str());
    if (!is_known(aircraft, f))
      ADD_FAILURE() << aircraft << " slot " << f.slot << " (code " << f.code << ") " << fails_name(f.fails) << ": "
                    << f.what << ", " << f.figure;
  }
  for (const known_fault& k : kKnownFaults) {
    if (std::string(k.aircraft) != aircraft) continue;
    const bool still = std::any_of(faults.begin(), faults.end(), [&](const legib_fault& f) {
      return k.slot == f.slot && k.code == f.code && k.fails == f.fails && k.other == f.other;
    });
    EXPECT_TRUE(still) << aircraft << " slot " << k.slot << " (code " << k.code << ") " << fails_name(k.fails)
                       << " no longer fails (was " << k.measured << "): strike its row";
  }
  return faulted;
}

class ReadoutsRead : public PanelHere, public testing::WithParamInterface<panel_case> {
protected:
  ReadoutsRead() : PanelHere(GetParam().aircraft) {}
};

TEST_P(ReadoutsRead, EveryReadOutReadsBackFromTheScreenshot)
{
  const panel_case& c = GetParam();
  current = &c;
  const auto v = run(read_panel, 900);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  EXPECT_EQ(v.at("paused"), 1.0);
  EXPECT_EQ(v.at("legacy") != 0.0, c.legacy) << "flies the older panel";
  const std::set<int> faulted = expect_legible(c.name, in_.folder() + kLegibility, in_.folder() + "Resources/bitmaps/");
  if (!reader_installed()) GTEST_SKIP() << "no optical character reader (Debian's tesseract-ocr)";
  shot_image shot;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &shot));
  SHOT_write_png(std::string("readouts_") + c.name + ".png", shot);
  // Looking down: the lower board's read-outs, raised by the scroll's change.
  shot_image down;
  const bool below = v.at("below") != 0.0;
  const double rise = v.at("look_ahead") - v.at("look_down");
  if (below) {
    ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_1.bmp", &down));
    SHOT_write_png(std::string("readouts_") + c.name + "_down.png", down);
    EXPECT_GT(rise, 0.0) << "the down arrow did not scroll the panel";
  }
  // A run is read on the shot that shows it whole: ahead, else looking down.
  const auto whole_on = [&](const shot_image& img, double y, double h) {
    const double k = v.at("xy_scale"), y0 = (y + v.at("y_off")) * k, y1 = (y + h + v.at("y_off")) * k;
    return y0 >= 0.0 && y1 <= img.h;
  };

  // Every read-out: what the reader makes of its pixels, against what the
  // panel drew there.
  const int runs = static_cast<int>(v.at("runs"));
  std::map<int, std::vector<std::string>> read_of, drums_of;  // by code: number runs, drum counters
  std::vector<std::string> all;
  std::vector<std::pair<int, std::string>> boxes;  // the digit boxes of the transponder with four
  // On the older panel's twin: its radio stack's digits and the airspeed
  // dial's labels but the one its legend covers; the rest of its labels
  // (the small engine dials', crowded at their scale) are shown, not held.
  const auto legacy_read = [](int code) {
    return (code >= 211 && code <= 241) || code == 454 || code == 474 || (code >= 74 && code <= 85);
  };
  int dial_labels = 0;
  std::set<int> misread;                        // slots with a run read wrong
  std::vector<std::pair<std::string, int>> drew;  // each number run's digits and slot
  for (int k = 0; k < runs; ++k) {
    const int code = static_cast<int>(v.at(key(k, "code")));
    const double ry = v.at(key(k, "y")), rh = v.at(key(k, "h"));
    // Held: the read-outs read on the default panels from the first (the
    // radios, the transponders, the flight display's boxes; the older
    // twin's radios and airspeed labels), and on every panel each read-out
    // of a slot that stands clear and high enough. A slot with a fault of
    // its own is read and shown: its fault's row stands for it.
    const int slot = static_cast<int>(v.at(key(k, "slot")));
    const bool drums = v.at(key(k, "drums")) != 0.0;
    const bool first_held = drums ? code == kSpeed || code == kAltitude
                            : c.legacy ? legacy_read(code) && v.at(key(k, "under_legend")) == 0.0
                                     : checked(code);
    const bool held = (first_held && c.first) || !faulted.count(slot);
    const bool looked_down = below && !whole_on(shot, ry, rh) && whole_on(down, ry + rise, rh);
    const shot_image& seen = looked_down ? down : shot;
    const pixel_rect r = HERE_on_screen(v, seen, v.at(key(k, "x")) - 2, looked_down ? ry + rise : ry,
                                        v.at(key(k, "w")) + 4, rh);
    const std::string name = std::string("readout_") + c.name + "_" + std::to_string(k) + (looked_down ? "_down" : "");
    std::string got = read_text(seen, r, name, v.at(key(k, "digits")) == 1, held);
    if (code == kAltitude && drums) {
      // All five digits: the drums' four and the units' zero after them.
      EXPECT_TRUE(got.size() >= 2 && got.back() == '0') << name << " reads " << got << ": no units' zero";
      if (!got.empty()) got.pop_back();
    }
    const double drawn = v.at(key(k, "drawn"));
    std::printf("%s: code %d at %d,%d %dx%d drew %s, reads %s\n", name.c_str(), code, r.x, r.y, r.w, r.h,
                digits_of(std::floor(drawn)).c_str(), got.c_str());
    (drums ? drums_of : read_of)[code].push_back(got);
    all.push_back(got);
    if (code == 239) boxes.push_back({r.x, got});
    if (!held) {
      std::printf("%s: slot %d shown, not held (its slot has a legibility fault)\n", name.c_str(), slot);
      continue;
    }
    std::string wrong;
    if (drums) {
      wrong = drums_misread(got, drawn, 1.0);
    } else {
      dial_labels += code >= 74 && code <= 85;
      std::string want = digits_of(drawn);
      // The Mach box shows thousandths: its zeros after the point are digits.
      const size_t places = code == 180 && !c.legacy ? 3 : static_cast<size_t>(v.at(key(k, "digits")));
      want.insert(0, want.size() < places ? places - want.size() : 0, '0');
      drew.push_back({want, slot});
      if (got != want) wrong = "reads " + got + " for " + want;
    }
    if (wrong.empty()) continue;
    misread.insert(slot);
    if (is_misread_known(c.name, slot, code))
      std::printf("%s: slot %d, code %d %s (a known misreading)\n", name.c_str(), slot, code, wrong.c_str());
    else
      ADD_FAILURE() << name << " (slot " << slot << ", code " << code << ") " << wrong;
  }
  for (const known_misread& m : kKnownMisreads) {
    if (std::string(m.aircraft) != c.name) continue;
    EXPECT_TRUE(misread.count(m.slot)) << c.name << " slot " << m.slot << " (code " << m.code
                                       << ") reads back now: strike its row";
  }
  // The four boxes read left to right make one code.
  std::sort(boxes.begin(), boxes.end());
  std::string code_boxes;
  for (const auto& b : boxes) code_boxes += b.second;
  if (!code_boxes.empty()) all.push_back(code_boxes);
  // The values set, each read on the panel: on the default panels read from
  // the first, wherever their radios stand; on the others, where the panel
  // drew them. A value drawn only in slots whose faults or misreadings the
  // tables know is shown, not held.
  const auto read_somewhere = [&](const std::string& want, const char* what) {
    if (std::find(all.begin(), all.end(), want) != all.end()) return;
    bool drawn = false, excused = false;
    for (const auto& [digits, slot] : drew)
      if (digits == want) drawn = true, excused = excused || faulted.count(slot) || is_misread_known(c.name, slot, -1);
    // The transponder with four boxes draws its code a digit a box.
    if (!c.first && !drawn && !(want == digits_of(kCode) && !boxes.empty())) return;
    if (excused) {
      std::printf("%s %s is read nowhere (its slot's fault is known)\n", what, want.c_str());
      return;
    }
    ADD_FAILURE() << what << " " << want << " is read nowhere";
  };
  if (v.at("slot_224") >= 0 || v.at("slot_223") >= 0 || c.legacy) {
    read_somewhere(digits_of(kNav[0]), "NAV 1");
    read_somewhere(digits_of(kCom[0]), "COM 1");
  }
  if (v.at("slot_226") >= 0 || v.at("slot_225") >= 0 || c.legacy) {
    read_somewhere(digits_of(kNav[1]), "NAV 2");
    read_somewhere(digits_of(kCom[1]), "COM 2");
  }
  if (v.at("slot_224") >= 0) {
    read_somewhere(digits_of(kNavStby[0]), "NAV 1 standby");
    read_somewhere(digits_of(kComStby[1]), "COM 2 standby");
  }
  if (v.at("slot_227") >= 0) read_somewhere(digits_of(kAdf), "ADF");
  if (v.at("slot_239") >= 0 || v.at("slot_240") >= 0 || v.at("slot_475") >= 0 || c.legacy)
    read_somewhere(digits_of(kCode), "the transponder code");
  if (c.airborne) {
    ASSERT_GE(v.at("slot_170"), 0.0) << "no speed box";
    ASSERT_EQ(drums_of[kSpeed].size(), 1u);
    ASSERT_EQ(drums_of[kAltitude].size(), 1u);
    expect_drums_read(drums_of[kSpeed][0], v.at("kias"), 1.5, "the speed box");
    expect_drums_read(drums_of[kAltitude][0], std::fmod(v.at("alt_ft"), 100000.0) / 10.0, 1.5, "the altitude box");
    ASSERT_EQ(read_of[180].size(), 1u) << "the Mach box";
    // Thousandths: the zeros after the point are digits too (.087, not .87).
    std::string mach = digits_of(std::trunc(v.at("mach") * 1000.0));
    mach.insert(0, mach.size() < 3 ? 3 - mach.size() : 0, '0');
    EXPECT_EQ(read_of[180][0], mach);
    ASSERT_EQ(read_of[182].size(), 1u) << "the decision height box";
    EXPECT_EQ(read_of[182][0], digits_of(kDecisionHeight));
    ASSERT_EQ(read_of[586].size(), 1u) << "the altimeter setting box";
    EXPECT_EQ(read_of[586][0], digits_of(std::trunc(v.at("baro") * 100.0)));
  }
  // The older twin's airspeed dial's labels clear of its legend (three of
  // its four).
  if (c.legacy && c.first) {
    EXPECT_GE(dial_labels, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedPanels, ReadoutsRead, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<panel_case>& i) { return std::string(i.param.name); });

}  // namespace
