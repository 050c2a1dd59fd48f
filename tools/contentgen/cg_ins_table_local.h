// Shared by the instrument table's own files only: the table entry of a code
// is filled by the first family of handlers that claims its handler, the
// families in a file of their own each (cg_ins_table_<family>.cpp), built
// with the few helpers here (each file its own inline copy).
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>

#include "cg_instruments.h"

// A family of handlers: whether it claims code c of handler h, and how it
// fills the entry a (whose code, handler and legend are set) of c, h and the
// code's name n.
struct cg_ins_family {
  bool (*claims)(const std::string& h, int c);
  void (*fill)(cg_ins_art& a, int c, const std::string& h, const std::string& n);
};

// Fills a by the first of rows that claims (h, c); false when none does.
template <size_t N>
bool CG_ins_fill_first(const cg_ins_family (&rows)[N], cg_ins_art& a, int c, const std::string& h, const std::string& n)
{
  for (const cg_ins_family& r : rows)
    if (r.claims(h, c)) {
      r.fill(a, c, h, n);
      return true;
    }
  return false;
}

// Each file's families, tried in this order; no two files claim one handler
// and code. The controls: blank codes, the tail number, switches, lamps,
// knobs, levers, trims and the autopilot's keys.
bool CG_control_entry(cg_ins_art& a, int c, const std::string& h, const std::string& n);
// The gauges: dials, tapes, cards, horizons, clocks and read-outs.
bool CG_gauge_entry(cg_ins_art& a, int c, const std::string& h, const std::string& n);
// The radio heads, transponders, audio panels, marker lamps and DME heads.
bool CG_radio_entry(cg_ins_art& a, int c, const std::string& h, const std::string& n);
// The display elements; and the screens, every handler no family claims.
bool CG_screen_entry(cg_ins_art& a, int c, const std::string& h, const std::string& n);
void CG_screen_default_entry(cg_ins_art& a, int c, const std::string& h, const std::string& n);

namespace {

inline cg_ins_layer lay(cg_frames_kind k, int frames, int fw, int fh, int rows = 1)
{
  cg_ins_layer l;
  l.kind = k, l.frames = frames, l.fw = fw, l.fh = fh, l.rows = rows;
  return l;
}

// Number strip of `rows` rows of 16 cells of cell_w by cell_h pixels.
inline cg_ins_layer numbers(int rows, int cell_h = CG_NUM_CELL_H, int cell_w = CG_NUM_CELL_W)
{
  cg_ins_layer l = lay(CG_FR_NUMBERS, 1, CG_NUM_COLUMNS * cell_w, cell_h * rows, rows);
  l.cell_h = cell_h;
  return l;
}

// The rims over a drum counter's windows: as wide as its drums and one drum
// cell high (the counter shows the rim's height of its drums), a frame for
// each counter the instrument draws.
inline cg_ins_layer drum_rim(int counters, int drums = 4, int drum_w = CG_DRUM_W)
{
  return lay(CG_FR_WINDOW, counters, drums * drum_w + 8, CG_DRUM_H / CG_DRUM_CELLS + 2);
}

// A counter of `drums` drums that has no scroll file: the drums share layer
// 1's width, one 14-cell run each, and show through a rim of layer 3. On a
// dial's face they are half as wide, so that the counter stands between the
// ends of the scale; a cell's digit is no smaller for it (its height sets
// its size).
inline void plain_drums(cg_ins_art* a, int drums, int drum_w = CG_DRUM_W)
{
  a->layer[0] = lay(CG_FR_DRUM, drums, drum_w, CG_DRUM_H);
  a->layer[2] = drum_rim(1, drums, drum_w);
}

inline bool in(int c, int lo, int hi) { return c >= lo && c <= hi; }
inline bool any(int c, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), c) != l.end(); }

inline cg_scale linear(float lo, float hi, float a0, float a1, float major, float minor, float div = 1)
{
  cg_scale s;
  s.lo = lo, s.hi = hi, s.a0 = a0, s.a1 = a1, s.major = major, s.minor = minor, s.label_div = div;
  return s;
}

inline std::string upper_words(std::string n)
{
  // The lamp and switch legends: the code's name without its kind prefix
  // and style mark, in capitals.
  for (const char* p : {"but_", "ann_", "ott_ann_", "ott_", "rhe_", "han_", "roc_"})
    if (n.rfind(p, 0) == 0) n = n.substr(std::strlen(p));
  for (const char* sfx : {"_GA", "_BC", "_HM"})
    if (n.size() > 3 && n.compare(n.size() - 3, 3, sfx) == 0) n.resize(n.size() - 3);
  for (char& ch : n) ch = ch == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return n;
}

}  // namespace
