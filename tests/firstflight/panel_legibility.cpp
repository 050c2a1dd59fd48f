#include "panel_legibility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <utility>

#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"
#include "ol_kit.h"
#include "p_dispatch.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "screen_shots.h"

namespace {

// ---- the child: what the frame drew ----------------------------------------

// The character of a font strip's column (the inverse of the panel's own
// column table).
char text_char(int col)
{
  static const char kSigns[] = "%()-_+=|:<.>,/`*";
  if (col == 0) return ' ';
  if (col >= 1 && col <= 10) return static_cast<char>('0' + col - 1);
  if (col >= 11 && col <= 36) return static_cast<char>('A' + col - 11);
  if (col >= 37 && col < 37 + static_cast<int>(sizeof kSigns) - 1) return kSigns[col - 37];
  return col == TEXT_HASH ? '#' : '?';
}

// The character of a number strip's column; the tick is no character.
char number_char(int col)
{
  if (col >= 0 && col <= 9) return static_cast<char>('0' + col);
  static const char kSigns[] = "._-: ";
  if (col >= 10 && col <= 14) return kSigns[col - 10];
  return 0;
}

// One glyph cell of either panel, with its character.
struct cell {
  float x, y, w, h;
  char ch;
  float size;  // the glyph's own height, however much of it a scissor shows
};

// The part of a cell a scissor box lets through; false when less than half
// its height shows (a drum's digit rolling out of its window is no text to
// read).
struct clip_box {
  bool on = false;
  float x = 0, y = 0, w = 0, h = 0;
};
bool clipped(const clip_box& b, cell* c)
{
  if (!b.on) return true;
  const float x0 = std::max(c->x, b.x), x1 = std::min(c->x + c->w, b.x + b.w);
  const float y0 = std::max(c->y, b.y), y1 = std::min(c->y + c->h, b.y + b.h);
  if (x1 - x0 < 0.5f * c->w || y1 - y0 < 0.5f * c->h) return false;
  c->x = x0, c->y = y0, c->w = x1 - x0, c->h = y1 - y0;
  return true;
}

// Cells of one line in runs: each cell no further than `gap` cell widths
// from the last one's start, and none standing more than half over the
// last one (two labels run together make two runs, which then overlap); a
// cell drawn where the last one stands is struck over it, one sign of two
// glyphs. A run is kept from its first inked cell to its last; all blank,
// it is dropped.
template <class Name>
void runs_of(std::vector<cell> cells, float gap, Name name, std::vector<legib_item>* out)
{
  std::sort(cells.begin(), cells.end(), [](const cell& a, const cell& b) { return a.x < b.x; });
  legib_item r{};
  bool open = false;
  float last_x = -1e9f;
  const auto close = [&] {
    if (open && !r.text.empty()) {
      while (r.text.back() == ' ') r.text.pop_back();
      name(&r);
      out->push_back(r);
    }
    open = false;
  };
  for (const cell& c : cells) {
    const float step = c.x - last_x;
    if (open && std::fabs(step) > 0.05f * c.w && (step > gap * c.w || step < 0.5f * c.w)) close();
    last_x = c.x;
    if (!open) {
      if (c.ch == ' ') continue;
      r = legib_item{LEGIB_kind::text, -1, -1, c.x, c.y, c.w, c.h, c.size, 0, 0, 1.0f, 0.0f, 0.0f, ""};
      open = true;
    }
    if (c.ch != ' ') {
      const float x1 = std::max(r.x + r.w, c.x + c.w), y1 = std::max(r.y + r.h, c.y + c.h);
      r.x = std::min(r.x, c.x), r.y = std::min(r.y, c.y);
      r.w = x1 - r.x, r.h = y1 - r.y;
      r.glyph_h = std::min(r.glyph_h, c.size);
    }
    r.text += c.ch;
  }
  close();
}

// The newer panel's texts and read-outs: font and number cells by slot and
// line.
void newer_texts(std::vector<legib_item>* out)
{
  std::map<std::array<int, 4>, std::vector<cell>> lines;  // slot, font or number, line, cell height
  std::map<int, int> code_of;
  clip_box clip;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.kind == PANEL_draw_kind::scissor) clip = {d.frame != 0 && d.w > 0.0f, d.x, d.y, d.w, d.h};
    if (d.ins < 0 || (d.kind != PANEL_draw_kind::text_cell && d.kind != PANEL_draw_kind::number_cell)) continue;
    const bool font = d.kind == PANEL_draw_kind::text_cell;
    char ch = font ? text_char(d.frame) : number_char(d.frame);
    if (ch == 0) continue;  // a tape's tick
    // The entry cursor's underscore stands under the digit it marks, and a
    // point's ink is a dot in its cell: neither is a glyph to read, both
    // keep the run going.
    if (ch == '_' || ch == '.') ch = ' ';
    cell c{d.x, d.y, d.w, d.h, ch, d.h};
    if (!clipped(clip, &c)) continue;
    code_of[d.ins] = d.type;
    lines[{d.ins, font, static_cast<int>(std::lround(d.y)), static_cast<int>(std::lround(d.h * 10.0f))}].push_back(c);
  }
  for (auto& [k, cells] : lines) {
    const int slot = k[0];
    runs_of(cells, 1.5f, [&](legib_item* r) { r->slot = slot, r->code = code_of[slot]; }, out);
  }
}

// The drum counters: a tape's quads cut from a scroll file's row, one item
// for the drums of a slot on one line, its height the digit pitch.
void newer_drums(std::vector<legib_item>* out)
{
  std::map<int, std::vector<legib_item>> boxes;  // by slot
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.kind != PANEL_draw_kind::quad_2d || d.ins < 0 || d.layer != 1 || !(d.s2 > d.s1) || !(d.t2 > d.t1)) continue;
    float tb, tt;
    if (!LEGIB_drum_strip(d, &tb, &tt)) continue;
    const float pitch = d.h * (tt - tb) / 14.0f / (d.t2 - d.t1);
    boxes[d.ins].push_back({LEGIB_kind::drum, d.ins, d.type, d.x, d.y, d.w, d.h, pitch, 0, 0, 1.0f, 0, 0, "drums"});
  }
  // The drums of a slot that touch one another are one counter, each
  // turned to its own height.
  for (auto& [slot, drums] : boxes) {
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t i = 0; i < drums.size() && !merged; ++i)
        for (size_t j = i + 1; j < drums.size() && !merged; ++j) {
          legib_item &a = drums[i], &b = drums[j];
          if (a.x > b.x + b.w + 1.0f || b.x > a.x + a.w + 1.0f || a.y > b.y + b.h + 1.0f || b.y > a.y + a.h + 1.0f)
            continue;
          const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
          a.x = std::min(a.x, b.x), a.y = std::min(a.y, b.y), a.w = x1 - a.x, a.h = y1 - a.y;
          a.glyph_h = std::min(a.glyph_h, b.glyph_h);
          drums.erase(drums.begin() + static_cast<long>(j));
          merged = true;
        }
    }
    for (const legib_item& b : drums) out->push_back(b);
  }
}

std::string native_file(const std::string& stl_path) { return native_path(stl_path); }

// The inked rectangle of a picture (alpha over a quarter), in its pixels
// from the lower left; w 0 when it has none.
struct inked {
  int w = 0, h = 0;  // the picture's size
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
const inked& inked_of(int code)
{
  static std::map<int, inked> cache;
  auto it = cache.find(code);
  if (it != cache.end()) return it->second;
  inked r;
  shot_rgba img;
  if (SHOT_read_png_rgba(native_file(bmp_path + ins_path[code]), &img)) {
    r.w = img.w, r.h = img.h;
    int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (img.at(x, y)[3] > 64) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 >= 0) r.x0 = static_cast<float>(x0), r.y0 = static_cast<float>(y0), r.x1 = x1 + 1.0f, r.y1 = y1 + 1.0f;
  }
  return cache[code] = r;
}

// The slot's centre on the panel, as the panel pass places it.
std::pair<float, float> slot_centre(int i)
{
  const veh_struct& v = veh[0];
  return {PANEL_whole(mnw.win_x + v.ins_x[i]), PANEL_whole(mnw.win_y + v.ins_y[i] - mnw.look_up)};
}

// Each used slot's face: the inked part of the background picture the
// loader blends into the panel, at the slot's size.
void newer_faces(std::vector<legib_item>* out)
{
  const veh_struct& v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int c = v.ins_type[i];
    if (c < 0 || c >= INS_TYPES || !ins_gets_background(c)) continue;
    const inked& k = inked_of(c);
    if (!(k.x1 > k.x0)) continue;
    const auto [cx, cy] = slot_centre(i);
    const float s = v.ins_size[i];
    const float x = cx + (k.x0 - k.w * 0.5f) * s, y = cy + (k.y0 - k.h * 0.5f) * s;
    out->push_back({LEGIB_kind::face, i, c, x, y, (k.x1 - k.x0) * s, (k.y1 - k.y0) * s, 0.0f, 0, 0, 1.0f, 0, 0, "face"});
  }
}

// The lamps drawn: the marker lamps (drawn only while lit, so the test
// lights them), the annunciators' and the stall warner's.
void newer_lamps(std::vector<legib_item>* out)
{
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.kind != PANEL_draw_kind::overlay || d.ins < 0) continue;
    const PANEL_handler h = PANEL_route_of(d.type).handler;
    int lit = -1, unlit = -1;
    if (h == H_MARKERS && d.layer == 2) lit = d.frame;
    else if (h == H_ANNUNCIATOR && d.layer == 1) lit = 1, unlit = 0;
    else if (h == H_STALL && d.layer == 1) lit = 0;
    else continue;
    const auto [cx, cy] = slot_centre(d.ins);
    const float s = veh[0].ins_size[d.ins];
    legib_item l{LEGIB_kind::lamp, d.ins, d.type, d.x - d.w * 0.5f, d.y - d.h * 0.5f, d.w, d.h, 0.0f, d.layer, lit,
                 d.frames, (d.x - cx) / s, (d.y - cy) / s, "lamp"};
    l.text = std::to_string(unlit);  // the unlit frame, -1 the bare face
    out->push_back(l);
  }
}

// The older panel's glyphs carry no slot: each run is named by
// the slot whose centre is nearest its own.
void name_by_nearest(legib_item* r)
{
  const float cx = r->x + r->w * 0.5f, cy = r->y + r->h * 0.5f;
  float best = 1e9f;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    if (veh[0].ins_type[i] < 0) continue;
    const auto [x, y] = slot_centre(i);
    const float d = std::hypot(x - cx, y - cy);
    if (d < best) best = d, r->slot = i, r->code = veh[0].ins_type[i];
  }
}

// The older panel's glyph cells in runs, by charset and line; a glyph's
// character as its kit's general layout orders them, the digit charsets'
// first ten cells their digits.
void legacy_texts(std::vector<legib_item>* out)
{
  static const char kGeneral[] =
      " 0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz!@#$%^&*()-_+=[]|\\':;<.>,?/`";
  std::map<std::pair<int, int>, std::vector<cell>> lines;
  clip_box clip;
  for (const OLD_draw& d : OLD_rec.calls) {
    // The kit's windows are recorded with a nonzero id and closed with an
    // empty box; the horizons' round cut (id 0) holds no glyph.
    if (d.kind == OLD_draw_kind::scissor && d.id != 0 && d.w > 0.0f) clip = {true, d.x, d.y, d.w, d.h};
    else if (d.kind == OLD_draw_kind::scissor && !(d.w > 0.0f)) clip = {};
    if (d.kind != OLD_draw_kind::glyph) continue;
    const bool digits = d.state == OLD_CS_P || d.state == OLD_CS_Q || d.state == OLD_CS_S || d.state == OLD_CS_T ||
                        d.state == OLD_CS_U;
    // The digit charsets' cells past the digits are signs: the point, the
    // underscore, the dash, the space, the colon (or C, F and -).
    char ch = '?';
    if (digits && d.id >= 0 && d.id <= 9) ch = static_cast<char>('0' + d.id);
    else if (digits && (d.state == OLD_CS_S ? d.id >= 10 && d.id <= 13 : d.id >= 10 && d.id <= 14))
      ch = (d.state == OLD_CS_S ? ":CF-" : "._- :")[d.id - 10];
    else if (!digits && d.id >= 0 && d.id < static_cast<int>(sizeof kGeneral) - 1) ch = kGeneral[d.id];
    if (ch == '_' || ch == '.') ch = ' ';
    cell c{d.x, d.y, d.w, d.h, ch, d.h};
    if (!clipped(clip, &c)) continue;
    lines[{d.state, static_cast<int>(std::lround(d.y))}].push_back(c);
  }
  for (auto& [k, cells] : lines) runs_of(cells, 1.5f, name_by_nearest, out);
}

void write_item(std::ostream& f, const legib_item& r)
{
  f << static_cast<int>(r.kind) << ' ' << r.slot << ' ' << r.code << ' ' << r.x << ' ' << r.y << ' ' << r.w << ' '
    << r.h << ' ' << r.glyph_h << ' ' << r.layer << ' ' << r.frame << ' ' << r.frames << ' ' << r.ox << ' ' << r.oy
    << ' ' << r.text << '\n';
}

// ---- the test: the faults --------------------------------------------------

bool is_bezel(int code) { return (code >= 157 && code <= 165) || code == 193; }
bool is_map(int code) { return (code >= 371 && code <= 373) || PANEL_route_of(code).handler == H_EFIS_MAP; }

// Glyph cells hold a margin round their ink: boxes that share up to two
// pixels either way do not touch on the screen.
constexpr float kEdge = 2.0f;

// The smaller side of two rectangles' common part, 0 when they share no
// more than `edge` pixels either way.
float overlap(const legib_item& a, const legib_item& b, float scale, float edge)
{
  const float w = (std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x)) * scale;
  const float h = (std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y)) * scale;
  return w > edge && h > edge ? std::min(w, h) : 0.0f;
}
bool inside(const legib_item& in, const legib_item& out)
{
  return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.w <= out.x + out.w + 0.5f &&
         in.y + in.h <= out.y + out.h + 0.5f;
}

std::string describe(const legib_item& r)
{
  std::ostringstream o;
  if (r.kind == LEGIB_kind::face) o << "face of slot " << r.slot << " (code " << r.code << ")";
  else if (r.kind == LEGIB_kind::lamp) o << "lamp (frame " << r.frame << ") of slot " << r.slot << " (code " << r.code << ")";
  else o << '"' << r.text << "\" of slot " << r.slot << " (code " << r.code << ")";
  o << " [" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.w) << "x" << std::lround(r.h) << "]";
  return o.str();
}

std::string layer_file(const std::string& bitmaps, int code, int layer)
{
  std::string rel = ins_path[code];
  std::replace(rel.begin(), rel.end(), ':', '/');
  rel = rel.substr(0, rel.size() - 4);
  return bitmaps + rel + (layer > 0 ? "-" + std::to_string(layer) : std::string()) + ".png";
}

// The mean colour seen over a lamp's face (the pixels where its lit frame
// or its unlit one has ink): the frame (none for frame -1) over the
// instrument's face under the lamp's place, over the panel's grey where the
// face has no pixel. As the state table of the artwork measures it.
std::array<double, 3> seen(const shot_rgba& face, const shot_rgba& layer, int frames, int frame, int a, int b,
                           float ox, float oy)
{
  const int fw = layer.w / std::max(frames, 1), fh = layer.h;
  std::array<double, 3> sum{};
  int n = 0;
  for (int t = 0; t < fh; t++)
    for (int s = 0; s < fw; s++) {
      const bool ink = (a >= 0 && layer.at(a * fw + s, t)[3] > 0) || (b >= 0 && layer.at(b * fw + s, t)[3] > 0);
      if (!ink) continue;
      n++;
      double base[3] = {64, 66, 70};
      const int fs = static_cast<int>(std::floor(face.w / 2.0 + ox - fw / 2.0)) + s;
      const int ft = static_cast<int>(std::floor(face.h / 2.0 + oy - fh / 2.0)) + t;
      if (fs >= 0 && ft >= 0 && fs < face.w && ft < face.h) {
        const uint8_t* q = face.at(fs, ft);
        for (int k = 0; k < 3; k++) base[k] += (q[k] - base[k]) * q[3] / 255.0;
      }
      if (frame >= 0) {
        const uint8_t* q = layer.at(frame * fw + s, t);
        for (int k = 0; k < 3; k++) base[k] += (q[k] - base[k]) * q[3] / 255.0;
      }
      for (int k = 0; k < 3; k++) sum[k] += base[k];
    }
  for (double& v : sum) v /= std::max(1, n);
  return sum;
}

// The lit picture's step from the unlit one, the largest of one channel;
// -1 when the pictures cannot be read.
double lamp_step(const legib_item& l, const std::string& bitmaps)
{
  shot_rgba face, layer;
  if (!SHOT_read_png_rgba(layer_file(bitmaps, l.code, l.layer), &layer)) return -1.0;
  SHOT_read_png_rgba(layer_file(bitmaps, l.code, 0), &face);  // none: the panel's grey under the lamp
  const int frames = static_cast<int>(l.frames), unlit = std::stoi(l.text);
  if (l.frame < 0 || l.frame >= frames || unlit >= frames) return -1.0;
  const auto on = seen(face, layer, frames, l.frame, l.frame, unlit, l.ox, l.oy);
  const auto off = seen(face, layer, frames, unlit, l.frame, unlit, l.ox, l.oy);
  double d = 0;
  for (int k = 0; k < 3; k++) d = std::max(d, std::fabs(on[k] - off[k]));
  return d;
}

}  // namespace

bool LEGIB_drum_strip(const PANEL_draw& d, float* bottom, float* top)
{
  if (d.kind != PANEL_draw_kind::quad_2d || d.ins < 0 || d.layer != 1 || !(d.s2 > d.s1) || !(d.t2 > d.t1)) return false;
  // The counters' types in the order of the scroll files that cut their
  // drums, as the tapes' handler reads them.
  constexpr int kScrollTypes[SPEC_SCROLLS] = {100, 97, 98, 99, 526, 137, 286, 287, 289, 288, 171, 170, 556, 555, 418};
  const int* found = std::find(kScrollTypes, kScrollTypes + SPEC_SCROLLS, d.type);
  if (found == kScrollTypes + SPEC_SCROLLS) {
    // A counter without a scroll file shares its layer's width among its
    // drums, each the layer's whole height; only a drum counter's handler
    // cuts such quads from layer 1.
    if (PANEL_route_of(d.type).handler == H_NONE) return false;
    *bottom = 0.0f, *top = ren.tex_dy_vis[d.tex];
    return *top > 0.0f && d.t1 >= 0.0f && d.t2 <= *top + 0.5f && (d.t2 - d.t1) < *top;
  }
  const int s = static_cast<int>(found - kScrollTypes);
  for (int j = 0; j < SPEC_SCROLL_ROWS; ++j)
    if (s_lft_scroll[s][j] == d.s1 && s_rgt_scroll[s][j] == d.s2 && t_top_scroll[s][j] > t_bot_scroll[s][j]) {
      *bottom = t_bot_scroll[s][j], *top = t_top_scroll[s][j];
      return true;
    }
  return false;
}

void LEGIB_write(const std::string& name)
{
  std::vector<legib_item> items;
  if (veh[0].old_cus_layers) {
    legacy_texts(&items);
  } else {
    newer_texts(&items);
    newer_drums(&items);
    newer_faces(&items);
    newer_lamps(&items);
  }
  std::ofstream f(native_file(app_path + name));
  f << "scale " << mnw.xy_scale << "\nlegacy " << (veh[0].old_cus_layers ? 1 : 0) << '\n';
  for (const legib_item& r : items) write_item(f, r);
}

bool LEGIB_read(const std::string& path, legib_panel* p)
{
  std::ifstream f(path);
  std::string word;
  int legacy = 0;
  if (!(f >> word >> p->scale >> word >> legacy)) return false;
  p->legacy = legacy != 0;
  p->items.clear();
  int kind;
  while (f >> kind) {
    legib_item r{};
    r.kind = static_cast<LEGIB_kind>(kind);
    f >> r.slot >> r.code >> r.x >> r.y >> r.w >> r.h >> r.glyph_h >> r.layer >> r.frame >> r.frames >> r.ox >> r.oy;
    f.get();
    std::getline(f, r.text);
    p->items.push_back(r);
  }
  return true;
}

std::vector<legib_fault> LEGIB_faults(const legib_panel& p, const std::string& bitmaps)
{
  // The worst case of each slot, fault and other slot: the least figure
  // for heights, sizes and colour steps, the largest for overlaps.
  std::map<std::tuple<int, int, int>, legib_fault> worst;
  const auto add = [&](const legib_item& a, LEGIB_fails f, int other, double figure, const std::string& what) {
    const std::tuple<int, int, int> k{a.slot, static_cast<int>(f), other};
    auto it = worst.find(k);
    const bool more = f == LEGIB_fails::over;
    if (it == worst.end()) worst[k] = {a.slot, a.code, f, other, figure, what};
    else if (more ? figure > it->second.figure : figure < it->second.figure) it->second.figure = figure, it->second.what = what;
  };
  const auto& it = p.items;
  const auto readable = [](const legib_item& r) { return r.kind == LEGIB_kind::text || r.kind == LEGIB_kind::drum; };
  for (size_t i = 0; i < it.size(); ++i) {
    const legib_item& a = it[i];
    if (readable(a) && a.glyph_h * p.scale < LEGIB_MIN_TEXT_PX)
      add(a, LEGIB_fails::low, -1, a.glyph_h * p.scale, describe(a) + " under 7 px high");
    if (a.kind == LEGIB_kind::lamp) {
      const float across = std::min(a.w, a.h) * p.scale;
      if (across < LEGIB_MIN_LAMP_PX) add(a, LEGIB_fails::lamp_small, -1, across, describe(a) + " too small to see");
      const double step = lamp_step(a, bitmaps);
      if (step < LEGIB_LAMP_STEP)
        add(a, LEGIB_fails::lamp_alike, -1, step, "lamp frame " + std::to_string(a.frame) + ": lit like unlit");
    }
    for (size_t j = i + 1; j < it.size(); ++j) {
      const legib_item& b = it[j];
      const bool faces = a.kind == LEGIB_kind::face && b.kind == LEGIB_kind::face;
      const bool texts = readable(a) && readable(b);
      // A text over another instrument's face; the electronic display
      // elements draw over their display's face by design.
      const legib_item* text = readable(a) && b.kind == LEGIB_kind::face   ? &a
                               : readable(b) && a.kind == LEGIB_kind::face ? &b
                                                                           : nullptr;
      const legib_item* face = text == &a ? &b : &a;
      const bool over = text && text->slot != face->slot && ins_gets_background(text->code) && !is_bezel(face->code);
      if (!faces && !texts && !over) continue;
      // The flight display's tapes run their labels behind the speed and
      // altitude windows, which hide them.
      if (texts && a.slot == b.slot && (a.code == 170 || a.code == 171) &&
          (a.kind == LEGIB_kind::drum) != (b.kind == LEGIB_kind::drum))
        continue;
      if (faces && ((is_bezel(a.code) && inside(b, a)) || (is_bezel(b.code) && inside(a, b)))) continue;
      // A moving map's labels stand where their places are.
      if (texts && a.slot == b.slot && is_map(a.code)) continue;
      const float o = overlap(a, b, p.scale, kEdge);
      if (o > 0.0f) add(a, LEGIB_fails::over, b.slot, o, describe(a) + " over " + describe(b));
    }
  }
  std::vector<legib_fault> out;
  for (auto& [k, f] : worst) out.push_back(f);
  return out;
}
