// The style variants: default aircraft of the table's types whose panels
// carry the instrument styles the other default panels leave out, so that
// every instrument the panel draws stands on a panel a user can fly. The
// styles go by the class they were drawn for: the general-aviation faces
// ("_GA") and the piston engine's gauges on the light single, the
// business-class faces ("_BC"), the turbine's and the electronic displays'
// read-outs on the turboprop, the heavy-metal faces ("_HM") and the jet
// engine's gauges on the tanker, the weapon selectors, the military handles
// and the linear flight gauges on the fighter; the instruments of no class
// are spread over them so that their boards fill alike. The newer panel
// has four such aircraft; the older panel, with its own sheets beside each,
// seven: its four, and an airliner, a twin and a helicopter for the
// instruments it draws at full size.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "HL_TYPES.h"
#include "cg_aircraft_table.h"
#include "cg_instruments.h"
#include "cg_panel.h"

namespace {

struct style_variant {
  const char* base;  // the table's type, or null for the fighter
  const char* rel_path;
  const char* tailnum;
  const char* descrip;
  int cockpit_type;  // a high board for the many instruments
  std::vector<int> codes;
  // Elements of the engine-warning display's engine page, which stand inside
  // its bezel (193) in two rows.
  std::vector<int> engine_page = {};
};

const std::vector<style_variant>& variants()
{
  static const std::vector<style_variant> kVariants = {
      // The newer panel.
      {"General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf",
       "General Aviation:Cessna 172 Round Gauges:Cessna 172SP Round Gauges.acf", "N172RG",
       "Four-seat high-wing single, 180 hp, with the light aircraft's round gauges, radios and engine read-outs of "
       "every form.",
       1,
       {33,  38,  39,  41,  42,  43,  44,  45,  46,  52,  75,  80,  81,  91,  97,  113, 116, 119, 123, 133,
        136, 139, 142, 145, 148, 151, 185, 215, 217, 219, 221, 229, 235, 237, 242, 260, 269, 303, 310, 317,
        324, 325, 327, 343, 347, 350, 352, 353, 362, 375, 393, 394, 395, 396, 398, 399, 412, 446, 454, 457,
        460, 461, 462, 463, 464, 500, 520, 521, 522, 542, 550, 585, 597, 598, 599, 606}},
      {"General Aviation:Single Turboprop:Single Turboprop.acf",
       "General Aviation:Single Turboprop Executive:Single Turboprop Executive.acf", "N208EX",
       "Utility high-wing single turboprop with the business aircraft's instruments, radios and turbine read-outs.",
       1,
       {4,   6,   9,   35,  76,  77,  82,  83,  92,  95,  98,  104, 107, 111, 114, 117, 124, 125, 126, 135, 143,
        146, 149, 152, 155, 173, 174, 179, 181, 212, 214, 216, 218, 220, 222, 228, 230, 233, 236, 238, 243, 246,
        248, 252, 255, 258, 261, 264, 267, 270, 279, 301, 305, 307, 308, 312, 314, 315, 319, 321, 341, 344, 346,
        372, 386, 400, 404, 405, 406, 407, 408, 409, 410, 411, 442, 447, 465, 466, 467, 468, 469, 470, 471, 472,
        484, 492, 501, 503, 504, 505, 509, 510, 513, 515, 534, 535, 551, 584, 587, 588, 590, 591, 596, 600}},
      {"Heavy Metal:KC-10:KC-10.acf", "Heavy Metal:KC-10 Round Dials:KC-10 Round Dials.acf", "ZN1011",
       "Three-engine tanker and transport with the round-dial flight deck of the transports of its day.", 1,
       {21,  23,  64,  79,  84,  85,  93,  96,  99,  105, 108, 115, 118, 121, 127, 128, 129, 134, 144, 147, 150,
        153, 156, 187, 194, 231, 234, 241, 244, 247, 249, 253, 256, 259, 262, 265, 268, 271, 297, 299, 302, 304,
        306, 309, 311, 313, 316, 318, 373, 401, 443, 474, 493, 494, 495, 496, 497, 502, 506, 507, 508, 511, 512,
        514, 516, 526, 529, 536, 537, 538, 539, 540, 541, 543, 552},
       {196, 197, 199, 200, 201, 202, 203, 204}},
      {nullptr, "Military:Fighter:Fighter.acf", "ZN0069",
       "Two-seat twin-jet fighter with round gauges, weapon selectors and the handles of the military types.", 2,
       {7,   8,   10,  11,  12,  13,  14,  17,  18,  19,  24,  25,  26,  27,  32,  50,  54,  57,  58,  59,  61,
        65,  68,  69,  70,  71,  72,  73,  87,  88,  89,  100, 130, 132, 137, 140, 250, 272, 273, 274, 275, 276,
        277, 278, 280, 281, 282, 284, 285, 290, 291, 292, 293, 330, 331, 333, 335, 336, 356, 357, 358, 363, 365,
        366, 369, 370, 376, 377, 379, 389, 390, 402, 403, 413, 414, 416, 417, 423, 424, 425, 426, 427, 428, 429,
        430, 431, 432, 433, 437, 438, 439, 440, 444, 450, 453, 458, 459, 473, 478, 479, 480, 481, 482, 483, 485,
        517, 518, 519, 524, 528, 530, 531, 532, 544, 545, 547, 548, 549, 592, 593, 594, 595, 601, 602, 603, 604}},
      // The older panel, its sheets beside each file. Its radio heads, navigation
      // computers and display elements stand at full size (see below), spread
      // over the seven so that each board holds its share: the engine-warning
      // displays on the airliner; the navigation computers and the round
      // engine gauges of those displays, a gauge for each engine, on the
      // single-engine helicopter.
      {"General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf",
       "General Aviation:Cessna 172 Legacy Panel:Cessna 172SP Legacy Panel.acf", "N172LP",
       "Four-seat high-wing single, 180 hp, with the older instrument panel and the light aircraft's instruments.", 1,
       {15, 16, 21, 33, 38, 39, 41, 42, 43, 44, 45, 46, 52, 55, 60, 74, 75, 76, 80, 91, 97, 113, 116, 119,
        123, 133, 136, 139, 142, 145, 148, 151, 236, 237, 241, 242, 248, 257, 260, 266, 269, 283, 284, 287,
        289, 292, 303, 304, 317, 322, 323, 325, 337, 343, 344, 347, 348, 350, 352, 353, 356, 369, 375, 379,
        389, 393, 394, 395, 396, 398, 399, 400, 402, 412, 413, 415, 417, 441, 446, 448, 455, 456, 457, 459,
        460, 461, 462, 463, 464, 476}},
      {"General Aviation:Single Turboprop:Single Turboprop.acf",
       "General Aviation:Single Turboprop Legacy Panel:Single Turboprop Legacy Panel.acf", "N208LP",
       "Utility high-wing single turboprop with the older instrument panel and the business aircraft's instruments "
       "and radios.",
       1,
       {77, 82, 83, 92, 95, 98, 111, 114, 117, 120, 124, 125, 126, 143, 146, 149, 152, 155, 166, 180, 182,
        183, 218, 219, 220, 228, 231, 234, 243, 246, 252, 255, 258, 261, 264, 267, 270, 279, 404, 405, 406,
        407, 408, 409, 410, 445, 451, 465}},
      {"Heavy Metal:KC-10:KC-10.acf", "Heavy Metal:KC-10 Legacy Panel:KC-10 Legacy Panel.acf", "ZN1012",
       "Three-engine tanker and transport with the older instrument panel and the transport's instruments.", 1,
       {23, 64, 79, 84, 85, 93, 96, 99, 105, 108, 112, 115, 118, 121, 127, 128, 129, 134, 144, 147, 150, 153,
        156, 168, 169, 173, 215, 221, 226, 235, 238, 244, 247, 249, 253, 256, 259, 262, 265, 268, 271, 306,
        309, 311, 313, 316, 318, 320, 342, 401, 443, 484}},
      {"Heavy Metal:B-52G NASA:B-52G NASA.acf", "Heavy Metal:B-52G Legacy Panel:B-52G Legacy Panel.acf", "ZN0010",
       "Eight-engine swept-wing bomber with the older instrument panel, weapon selectors and the handles of the "
       "military types.",
       1,
       {8, 10, 11, 12, 13, 14, 24, 57, 58, 59, 61, 87, 88, 100, 102, 109, 130, 131, 132, 137, 140, 212, 216,
        222, 229, 230, 250, 273, 274, 276, 280, 282, 285, 288, 290, 291, 293, 330, 332, 335, 336, 367, 377,
        397, 414, 416, 418, 419, 420, 421, 423, 424, 425, 426, 427, 428, 429, 430, 431, 432, 433, 437, 438,
        439, 440, 444, 450, 452, 453, 458, 473, 478, 479, 480, 481, 482, 483}},
      {"Heavy Metal:B747-400 United:United-Air.acf", "Heavy Metal:B747-400 Legacy Panel:B747-400 Legacy Panel.acf",
       "N401LP",
       "Four-engine wide-body airliner with the older instrument panel, its electronic flight instruments and "
       "engine-warning displays.",
       1,
       {167, 170, 172, 174, 175, 176, 177, 178, 181, 193, 195, 214, 297, 308, 319, 411}},
      {"General Aviation:Twin Piston:Twin Piston.acf",
       "General Aviation:Twin Piston Legacy Panel:Twin Piston Legacy Panel.acf", "N58LP",
       "Six-seat low-wing twin, two 300 hp engines, with the older instrument panel and a radio stack of every kind.",
       1,
       {4, 5, 6, 9, 35, 63, 65, 68, 69, 72, 104, 107, 135, 171, 179, 184, 217, 224, 240, 286, 298, 301, 302,
        305, 307, 312, 314, 315, 321, 341, 346, 370, 386, 403, 442, 447, 466, 467, 468, 469, 470, 471, 472,
        474, 475}},
      {"Helicopters:Light Turbine Helicopter:Light Turbine Helicopter.acf",
       "Helicopters:Light Turbine Helicopter Legacy Panel:Light Turbine Helicopter Legacy Panel.acf", "N206LP",
       "Five-seat light helicopter with the older instrument panel and its navigation computers.", 1,
       {7, 17, 18, 19, 25, 26, 27, 32, 50, 53, 54, 70, 71, 73, 141, 196, 197, 198, 199, 200, 201, 202, 203,
        204, 205, 233, 272, 275, 277, 278, 281, 374, 390}},
  };
  return kVariants;
}

const style_variant* variant_of(const cg_aircraft_struct& a)
{
  for (const style_variant& s : variants())
    if (std::strcmp(s.rel_path, a.rel_path) == 0) return &s;
  return nullptr;
}

// The radio heads and their read-outs.
bool radio_head(int code) { return (code >= 211 && code <= 241) || code == 454 || code == 474 || code == 475; }

// The older panel draws the texts of these at their own size whatever the
// slot's size (its radio heads' digits, the navigation computers' pages, the
// display elements' read-outs): on its panels they stand at full size,
// where the texts fit their faces.
bool text_at_own_size(int code)
{
  return (radio_head(code) && code != 211) || code == 374 || code == 390 || (code >= 166 && code <= 184) ||
         code == 451 || code == 452 || code == 484 || code == 193 || (code >= 195 && code <= 205);
}

// What the older panel draws of these beyond their faces, in instrument
// pixels from the slot at size 1, face included: the linear gauges'
// labels over and under their tapes, the cards and display elements it
// draws larger than the newer faces, the round engine gauges of the
// engine-warning display (a gauge an engine, from left of the slot), the
// figures round the horizons' and the small dials' rims. It writes their
// texts at their own size, so these stand at full size on its panels.
struct drawn_box {
  int code;
  float x0, x1, y0, y1;
};
constexpr drawn_box kOlderDrawn[] = {
    {68, -30, 30, -75, 75},   {70, -30, 30, -75, 75},   {87, -30, 30, -80, 115},  {88, -30, 30, -80, 110},
    {100, -30, 30, -107, 112}, {118, -80, 80, -80, 86},  {130, -30, 30, -100, 112}, {134, -59, 59, -59, 59},
    {135, -59, 59, -59, 59},  {140, -59, 59, -59, 59},  {141, -59, 59, -59, 59},  {168, -90, 90, -89, 55},
    {173, -44, 44, -8, 8},    {174, -8, 8, -44, 44},    {178, -38, 42, -20, 20},  {196, -67, 38, -55, 78},
    {197, -46, 45, -61, 56},  {198, -67, 38, -59, 60},  {199, -49, 45, -61, 56},  {200, -70, 38, -59, 60},
    {201, -46, 45, -61, 56},  {202, -67, 38, -59, 60},  {203, -69, 69, -61, 56},  {330, -30, 30, -93, 112},
    {335, -30, 30, -65, 112}, {337, -55, 59, -60, 55},  {397, -55, 59, -60, 55},  {404, -30, 26, -10, 10},
    {405, -30, 26, -10, 10},  {406, -30, 26, -10, 10},  {407, -30, 26, -10, 10},  {408, -30, 26, -10, 10},
    {409, -30, 26, -10, 10},  {410, -30, 26, -10, 10},  {445, -5, 5, -20, 62},    {448, -87, 81, -80, 84},
    {460, -87, 81, -80, 84},  {465, -30, 26, -10, 10},
};

const drawn_box* older_drawn(const cg_aircraft_struct& a, int code)
{
  if (!std::strstr(a.rel_path, "Legacy")) return nullptr;
  for (const drawn_box& b : kOlderDrawn)
    if (b.code == code) return &b;
  return nullptr;
}

constexpr int kEngineDisplay = 193;
constexpr int kGaugesPerDisplay = 4;

struct item {
  int code;
  float w, h;  // footprint at size 1
  float size;
  float rise = 0.0f;   // how far the footprint stands above the slot at size 1
  float shift = 0.0f;  // how far it stands right of the slot at size 1
};

// Lays the items out in shelves, the tallest first, each on the first
// board with room for it: left to right along the board's last shelf, or on
// a new shelf under it. Into slots 0 up of v (none: only tried); the number
// laid before one found no room.
int shelve(const std::vector<item>& items, const std::vector<CG_style_board>& boards, veh_struct* v)
{
  constexpr float left = 6, right = 1018, gap = 4;
  std::vector<item> order = items;
  std::stable_sort(order.begin(), order.end(),
                   [](const item& a, const item& b) { return a.h * a.size > b.h * b.size; });
  struct shelf {
    float x, top, h;  // the next item's left edge, the shelf's top and height (0: none yet)
  };
  std::vector<shelf> open;
  for (const CG_style_board& b : boards) open.push_back({left, b.top, 0.0f});
  int n = 0;
  for (const item& it : order) {
    const float w = it.w * it.size, h = it.h * it.size;
    size_t b = 0;
    for (; b < boards.size(); ++b) {
      shelf& sh = open[b];
      if (sh.h > 0 && sh.x + w <= right && h <= sh.h) break;
      const float top = sh.h > 0 ? sh.top - sh.h - gap : sh.top;
      if (top - h >= boards[b].bottom && left + w <= right) {
        sh = {left, top, h};
        break;
      }
    }
    if (b == boards.size() || n >= ACF_INS_SLOTS) return n;
    shelf& sh = open[b];
    if (v) {
      v->ins_type[n] = it.code;
      v->ins_x[n] = std::round(sh.x + w / 2 - it.shift * it.size);
      v->ins_y[n] = std::round(sh.top - h / 2 - it.rise * it.size);
      v->ins_size[n] = it.size;
    }
    ++n;
    sh.x += w + gap;
  }
  return n;
}

// The smallest read-out cell an instrument's artwork draws, pixels high at
// size 1: a drum's cell, a number strip's row, a font strip's glyph (0 for
// none).
float readout_cell_h(int code)
{
  // The HSI's course and distance digits and the fuel gauge's figures are
  // drawn smaller than their strips' cells: the heights they draw at size 1.
  if (code == 121) return 10.5f;
  if (code == 350) return 9.3f;
  const cg_ins_art art = CG_ins_art(code);
  float least = 0.0f;
  for (const cg_ins_layer& l : art.layer) {
    float h = 0.0f;
    if (l.kind == CG_FR_DRUM) h = static_cast<float>(l.fh) / CG_DRUM_CELLS;
    else if (l.kind == CG_FR_NUMBERS)
      h = l.cell_h > 0 ? static_cast<float>(l.cell_h) : static_cast<float>(l.fh) / std::max(l.rows, 1);
    else if (l.kind == CG_FR_FONT) h = static_cast<float>(l.fh) / std::max(l.rows, 1);
    if (h > 0.0f && (least == 0.0f || h < least)) least = h;
  }
  return least;
}

}  // namespace

std::vector<cg_aircraft_struct> CG_style_aircraft()
{
  std::vector<cg_aircraft_struct> out;
  for (const style_variant& s : variants()) {
    cg_aircraft_struct c{};
    if (s.base) {
      for (int k = 0; k < cg_aircraft_count; ++k)
        if (std::strcmp(cg_aircraft[k].rel_path, s.base) == 0) c = cg_aircraft[k];
    } else {
      c = CG_legacy_fighter();
    }
    c.rel_path = s.rel_path;
    c.tailnum = s.tailnum;
    c.descrip = s.descrip;
    c.cockpit_type = s.cockpit_type;
    out.push_back(c);
  }
  return out;
}

bool CG_is_style_aircraft(const cg_aircraft_struct& a) { return variant_of(a) != nullptr; }

bool CG_has_lower_board(const cg_aircraft_struct& a) { return CG_is_style_aircraft(a) || a.kind == CG_TURBOPROP; }

std::vector<CG_style_board> CG_style_boards(const cg_aircraft_struct& a)
{
  // Ahead, from under the glare shield's lip down to the screen's foot;
  // below it the board's lower part, which the view looking down brings up
  // the screen (the 1024-high picture's lower quarter).
  return {{static_cast<float>(CG_panel_board_top(a.cockpit_type)) - 26.0f, 4.0f},
          {-4.0f, 4.0f - CG_LOOK_DOWN_ROWS}};
}

float CG_engine_gauge_side(int code)
{
  // Its ticks reach 0.86 of the needle's frame (its length) across, its
  // figures inside them: the frame's length holds it with a margin.
  const cg_ins_art art = CG_ins_art(code);
  return static_cast<float>(art.layer[1].fh);
}

float CG_style_least_size(const cg_aircraft_struct& a, int code)
{
  // A read-out stands where its smallest digit is at least 7 pixels high.
  const float cell = readout_cell_h(code);
  float readable = cell > 0.0f ? std::min(1.0f, std::ceil(CG_LEAST_READOUT_PX / cell * 100.0f) / 100.0f) : 0.0f;
  const bool older = std::strstr(a.rel_path, "Legacy") != nullptr;
  // The older panel writes a run-time dial's figures at their own size too:
  // at full size they stand round its scale as drawn, apart.
  if (older)
    return text_at_own_size(code) || CG_ins_art(code).look == CG_LOOK_ADAPTIVE || older_drawn(a, code) ? 1.0f
                                                                                                       : readable;
  // The engine display holding a page stands as large as lets the page's
  // round gauges, two by two in it, stand at their own least size.
  const style_variant* s = variant_of(a);
  if (code == kEngineDisplay && s) {
    float bw, bh;
    CG_ins_extent(kEngineDisplay, &bw, &bh);
    const float room = std::min(bw, bh) * 0.9f / 2;
    for (int c : s->engine_page)
      readable =
          std::max(readable, std::ceil(CG_style_least_size(a, c) * CG_engine_gauge_side(c) / room * 100.0f) / 100.0f);
  }
  // The newer panel's radio heads and their read-outs at the airliner's
  // size, where their digits read at about 7 pixels.
  return std::max(radio_head(code) ? 0.8f : 0.0f, readable);
}

bool CG_style_panel_layout(const cg_aircraft_struct& a, veh_struct& v)
{
  const style_variant* s = variant_of(a);
  if (!s) return false;
  // Its own instruments, a throttle for each engine (the n-th lever works
  // the n-th engine) and the flap handle, all at one size but those with a
  // least size; the tail number at full size.
  std::vector<int> codes = s->codes;
  for (int e = 0; e < std::clamp(a.engines, 1, 4); ++e) codes.push_back(a.kind == CG_JET ? 48 : 47);
  codes.push_back(62);
  // The engine page's round gauges four to a display, two by two: an upper
  // and a lower display where the page holds more, as the transports'
  // engine displays stand.
  const int page = static_cast<int>(s->engine_page.size());
  for (int k = 0; k < page; k += kGaugesPerDisplay) codes.push_back(kEngineDisplay);
  std::vector<item> items;
  for (int c : codes) {
    item it{c, 0, 0, 1.0f};
    CG_slot_extent(a, c, &it.w, &it.h);
    it.rise = CG_slot_rise(a, c);
    // The older panel's round engine gauges of the engine-warning display
    // draw a gauge for each engine side by side, with its legend and
    // figures, about 76 pixels apart.
    if (c >= 196 && c <= 205 && std::strstr(a.rel_path, "Legacy")) it.w = 76.0f * std::clamp(a.engines, 1, 4);
    if (const drawn_box* b = older_drawn(a, c); b && !(c >= 196 && c <= 205 && a.engines > 1)) {
      it.w = b->x1 - b->x0, it.h = b->y1 - b->y0;
      it.shift = (b->x0 + b->x1) / 2, it.rise = (b->y0 + b->y1) / 2;
    }
    items.push_back(it);
  }
  item tail{0, 0, 0, 1.0f};
  CG_tail_extent(a, &tail.w, &tail.h, &tail.shift, &tail.rise);
  const std::vector<CG_style_board> boards = CG_style_boards(a);
  // The largest size at which the whole set fits the boards.
  float size = 1.0f;
  for (; size > 0.3f; size -= 0.01f) {
    std::vector<item> sized = items;
    for (item& it : sized)
      it.size = std::max(size, CG_style_least_size(a, it.code));
    sized.push_back(tail);
    if (shelve(sized, boards, nullptr) == static_cast<int>(sized.size())) break;
  }
  size = std::round(size * 100.0f) / 100.0f;
  for (item& it : items)
    it.size = std::max(size, CG_style_least_size(a, it.code));
  items.push_back(tail);
  int used = shelve(items, boards, &v);
  // The engine page in the displays' frames: in each, its elements two by
  // two, each as large as its cell lets its dial and the figures round it
  // stand.
  std::vector<int> bezels;
  for (int i = 0; i < used; ++i)
    if (v.ins_type[i] == kEngineDisplay) bezels.push_back(i);
  for (int k = 0; k < page && used < ACF_INS_SLOTS && k / kGaugesPerDisplay < static_cast<int>(bezels.size());
       ++k, ++used) {
    const int bezel = bezels[k / kGaugesPerDisplay], cell = k % kGaugesPerDisplay;
    float bw, bh;
    CG_ins_extent(kEngineDisplay, &bw, &bh);
    const float bs = v.ins_size[bezel], cw = bw * bs * 0.9f / 2, ch = bh * bs * 0.9f / 2;
    const float side = CG_engine_gauge_side(s->engine_page[k]);
    v.ins_type[used] = s->engine_page[k];
    v.ins_x[used] = std::round(v.ins_x[bezel] + cw * (cell % 2 == 0 ? -0.5f : 0.5f));
    v.ins_y[used] = std::round(v.ins_y[bezel] + ch * (cell < 2 ? 0.5f : -0.5f));
    v.ins_size[used] = std::floor(std::min(cw, ch) / side * 100.0f) / 100.0f;
  }
  return true;
}
