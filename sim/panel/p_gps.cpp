// The GPS receiver: the pilot picks the destination's kind with four buttons
// and the destination itself with a selector, either stepping through the
// database of that kind or typing the identifier letter by letter, and reads
// its name, bearing, distance, speed and time to go. The world step measures
// the destination kept in nav; the receiver only chooses it and shows it.
// Keys and the serial console reach the same entry with input codes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "p_gps.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_utils_power.h"

int GPS_scroll_mode = 0;

namespace {

constexpr int GPS_GA = 232, GPS_BC = 233;
constexpr int GPS_SLOT = 4;  // the GPS's radio slot in nav
constexpr int KIND_APT = 1, KIND_NDB = 2, KIND_VOR = 3, KIND_FIX = 11;
constexpr float KIND_HALF = 8.0f, KNOB_HALF = 6.0f;
constexpr int CODES = 37;  // blank, the digits, the letters
constexpr int NAME_MAX = 19;
constexpr float FONT_ROWS = 2.0f;

// Input codes of the keys and the console.
enum {
  IN_DRAW = 0, IN_STEP_BACK = 1, IN_STEP_FWD = -1, IN_MODE_RIGHT = 2, IN_MODE_LEFT = -2, IN_KIND_NEXT = 3,
  IN_KIND_PREV = -3, IN_APT = 10, IN_VOR = 11, IN_NDB = 12, IN_FIX = 13,
};

struct pt {
  float x, y;
};
struct gps_face {
  pt apt, vor, ndb, fix, step_back, step_fwd, mode_left, mode_right, text;
  bool deviation;
};
constexpr gps_face FACE_GA{{64, 12}, {64, -3}, {64, -18}, {64, -33}, {63, 40},
                           {63, 20}, {53, 30}, {73, 30},  {-7, -4},  true};
constexpr gps_face FACE_BC{{-65, 25}, {-65, 10}, {-65, -5}, {-65, -20}, {-25, -45},
                           {-5, -45}, {15, -45}, {35, -45}, {17, -6},   true};
constexpr gps_face FACE_HM{{-50, -16}, {-25, -16}, {-50, -33}, {-25, -33}, {25, -16},
                           {25, -33},  {0, -16},   {50, -16},  {10, -4},   false};
constexpr pt HM_LIGHT{-54, 33};

const gps_face& face_of(int type)
{
  if (type == GPS_GA) return FACE_GA;
  if (type == GPS_BC) return FACE_BC;
  return FACE_HM;
}

bool valid(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

char* gps_id() { return nav.nav_id[GPS_SLOT]; }

// The identifier written whole: what lay past it in the field (letters of an
// earlier, longer identifier) is cleared, so the letter selector never brings
// it back.
void set_gps_id(const char* src, size_t most)
{
  char* id = gps_id();
  std::memset(id, 0, STR_DIM);
  std::memcpy(id, src, std::min(strnlen(src, most), static_cast<size_t>(STR_DIM - 1)));
}

// The identifier of record index of a kind's database; null when the index
// is not a record.
const char* record_id(int kind, int index, size_t* most)
{
  *most = DB_ID_DIM;
  if (kind == KIND_APT) return valid(index, vec_apt.size()) ? vec_apt[index].apt_id : nullptr;
  if (kind == KIND_FIX) {
    *most = DB_FIX_DIM;
    return valid(index, vec_fix.size()) ? vec_fix[index].fix_name : nullptr;
  }
  return valid(index, vec_nav.size()) ? vec_nav[index].nav_id : nullptr;
}

int* remembered_index(int kind)
{
  switch (kind) {
  case KIND_APT: return &nav.gps_apt_index;
  case KIND_VOR: return &nav.gps_vor_index;
  case KIND_NDB: return &nav.gps_ndb_index;
  case KIND_FIX: return &nav.gps_fix_index;
  default: return nullptr;
  }
}

void choose_kind(int kind)
{
  nav.gps_type = kind;
  nav.gps_use_index = *remembered_index(kind);
  size_t most = 0;
  if (const char* id = record_id(kind, nav.gps_use_index, &most)) set_gps_id(id, most);
}

void step_mode(int by)
{
  const bool fix = nav.gps_type == KIND_FIX;
  const int lo = fix ? 1 : 0, hi = fix ? 5 : 4;
  int m = GPS_scroll_mode + by;
  while (m > hi) m -= 5;
  while (m < lo) m += 5;
  GPS_scroll_mode = m;
}

int wrap_into(long v, long count) { return static_cast<int>(((v % count) + count) % count); }

// Index mode for a navaid kind: the records of that kind in database order,
// stepped through and wrapped at the ends like the airports and fixes.
void step_navaid(int kind, int step)
{
  std::vector<int> of_kind;
  int rank = -1;
  for (size_t i = 0; i < vec_nav.size(); ++i) {
    if (vec_nav[i].type != kind) continue;
    if (static_cast<int>(i) == nav.gps_use_index) rank = static_cast<int>(of_kind.size());
    of_kind.push_back(static_cast<int>(i));
  }
  if (of_kind.empty()) {
    nav.gps_use_index = static_cast<int>(vec_nav.size());
    return;
  }
  const long count = static_cast<long>(of_kind.size());
  // From no record of the kind, forward starts at its first and back at its last.
  const long from = rank >= 0 ? rank : (step > 0 ? -1 : count);
  nav.gps_use_index = of_kind[wrap_into(from + step, count)];
}

void apply_step(int step)
{
  const int kind = nav.gps_type;
  if (GPS_scroll_mode == 0) {
    if (kind == KIND_APT || kind == KIND_FIX) {
      const size_t count = kind == KIND_APT ? vec_apt.size() : vec_fix.size();
      if (count > 0) nav.gps_use_index = wrap_into(static_cast<long>(nav.gps_use_index) + step, count);
    } else if (kind == KIND_VOR || kind == KIND_NDB) {
      step_navaid(kind, step);
    }
    // A plan position has no database to step through.
    return;
  }
  const int pos = GPS_scroll_mode - 1;
  char* id = gps_id();
  const bool at_end = id[pos] == 0;
  id[pos] = code_to_char(wrap_into(char_to_code(id[pos]) + step, CODES));
  // A step on the end mark adds that one character only.
  if (at_end) id[pos + 1] = 0;
}

// Index mode shows the destination record's identifier; a plan position
// keeps the identifier the plan gave it.
void refresh_identifier()
{
  const int kind = nav.gps_type;
  if (kind == 13) return;
  size_t most = 0;
  if (const char* id = record_id(kind, nav.gps_use_index, &most)) set_gps_id(id, most);
}

std::string number(int digits, long v)
{
  char buf[24];
  std::snprintf(buf, sizeof buf, "%0*ld", digits, v);
  return buf;
}

long trunc_in(float v, float lo, float hi)
{
  if (!std::isfinite(v)) return static_cast<long>(lo);
  return static_cast<long>(std::clamp(v, lo, hi));
}

std::string destination_name()
{
  const int kind = nav.gps_type, index = nav.gps_use_index;
  std::string name;
  if (kind == KIND_FIX || kind == 13) return name;
  if (kind == KIND_APT) {
    if (valid(index, vec_apt.size())) name = vec_apt[index].apt_name;
  } else if (valid(index, vec_nav.size())) {
    name = vec_nav[index].nav_name;
  }
  return name.substr(0, NAME_MAX);
}

void draw_lights(const gps_face& f)
{
  if (!f.deviation) {
    int frame = -1;
    switch (nav.gps_type) {
    case KIND_APT: frame = 0; break;
    case KIND_VOR: frame = 1; break;
    case KIND_NDB: frame = 2; break;
    case KIND_FIX: frame = 3; break;
    default: break;
    }
    if (frame >= 0) plot_ins_overlay(HM_LIGHT.x, HM_LIGHT.y, 0.0f, frame, 4.0f, 1, 0, 1);
    return;
  }
  const struct {
    pt at;
    int kind;
  } lamps[] = {{f.apt, KIND_APT}, {f.vor, KIND_VOR}, {f.ndb, KIND_NDB}, {f.fix, KIND_FIX}};
  for (const auto& l : lamps) plot_ins_overlay(l.at.x, l.at.y, 0.0f, nav.gps_type == l.kind ? 1 : 0, 2.0f, 1, 0, 1);
}

// The values the screen shows, as text: course (degrees magnetic), distance
// (nm, to a tenth), ground speed (kt) and time to go (min).
struct gps_values {
  std::string course, distance, speed, minutes;
  float dots = 0.0f;  // course deviation
};

gps_values values()
{
  gps_values v;
  float crs = nav.act_crs_mag[GPS_SLOT];
  if (std::isfinite(crs)) {
    crs = std::fmod(crs, 360.0f);
    if (crs < 0.0f) crs += 360.0f;
    if (crs == 0.0f && nav.act_crs_mag[GPS_SLOT] > 0.0f) crs = 360.0f;  // a bearing of 360 stays 360
  }
  v.course = number(3, trunc_in(crs, 0.0f, 360.0f));
  const float dist = std::isfinite(nav.dme_dist_nm[GPS_SLOT]) ? std::clamp(nav.dme_dist_nm[GPS_SLOT], 0.0f, 9999.0f) : 0.0f;
  const long tenths = static_cast<long>(dist * 10.0f);
  v.distance = number(4, tenths / 10) + "." + std::to_string(tenths % 10);
  const float kts = flt[0].V_msc * con.msctokts;
  v.speed = number(4, trunc_in(kts, 0.0f, 9999.0f));
  const float kts_in = std::isfinite(kts) ? std::max(kts, 1.0f) : 1.0f;
  v.minutes = number(3, trunc_in(60.0f * nav.dme_dist_nm[GPS_SLOT] / kts_in, 0.0f, 999.0f));
  v.dots = std::isfinite(nav.hdef_dots[GPS_SLOT]) ? nav.hdef_dots[GPS_SLOT] : 0.0f;
  return v;
}

// The GA face's screen in lines of its own font, each field in columns of
// its own so that none runs into the next: the name; the identifier and the
// course; the distance and the time to go; the ground speed; the deviation
// scale. The grid's upper left corner stands at the screen's, left of the
// keys' column; a glyph's height is the line pitch.
constexpr pt GA_GRID{-134, 46};
constexpr int GA_COURSE_COL = 9, GA_MINUTES_COL = 11, GA_SCALE_COL = 8;

void draw_text_grid()
{
  const int tex = PANEL_LAYER_BASE[4] + ins_index;
  const float w = ren.tex_dx_vis[tex] * inv_num_TEXT, h = ren.tex_dy_vis[tex] / FONT_ROWS;
  const auto at = [&](float col, int line, const std::string& s) {
    TEXT_plot_string(GA_GRID.x + col * w, GA_GRID.y - (line + 1) * h, s, 0.0f, FONT_ROWS);
  };
  const gps_values v = values();
  const std::string name = destination_name();
  if (!name.empty()) at(0, 0, name);
  at(0, 1, std::string(gps_id(), strnlen(gps_id(), STR_DIM)));
  // The edit mark: under the name's first letter in index mode, under the
  // identifier's letter being set in letter mode.
  const float nudge = -1.0f / w;  // a unit left, as on the other faces
  if (GPS_scroll_mode == 0) at(nudge, 0, "_");
  else at(nudge + static_cast<float>(GPS_scroll_mode - 1), 1, "_");
  at(GA_COURSE_COL, 1, v.course);
  at(GA_COURSE_COL + 4, 1, "mag");
  at(0, 2, v.distance);
  at(static_cast<float>(v.distance.size()) + 1.0f, 2, "nm");
  at(GA_MINUTES_COL, 2, v.minutes);
  at(GA_MINUTES_COL + 4, 2, "min");
  at(0, 3, v.speed);
  at(static_cast<float>(v.speed.size()) + 1.0f, 3, "kt");
  // Marks at the centre and five dots either side, three columns off; the
  // course's mark between them.
  for (float c : {-3.0f, 0.0f, 3.0f}) at(GA_SCALE_COL + c, 4, "|");
  at(GA_SCALE_COL + std::clamp(0.6f * v.dots, -3.0f, 3.0f), 4, "o");
}

void draw_text(const gps_face& f)
{
  if (ins_type == GPS_GA) {
    draw_text_grid();
    return;
  }
  const float w = ren.tex_dx_vis[PANEL_LAYER_BASE[4] + ins_index] * inv_num_TEXT;
  const float ox = f.text.x, oy = f.text.y;
  auto put = [&](float x, float y, const std::string& s) { TEXT_plot_string(ox + x, oy + y, s, 0.0f, FONT_ROWS); };

  const std::string name = destination_name();
  if (!name.empty()) put(-65, 18, name);
  put(-65, 9, std::string(gps_id(), strnlen(gps_id(), STR_DIM)));
  if (GPS_scroll_mode == 0) put(-66, 18, "_");
  else put(-66 + (GPS_scroll_mode - 1) * w, 8, "_");

  const gps_values v = values();
  put(-40, 9, v.course);
  put(-40 + 4 * w, 9, "mag");
  put(0, 9, v.distance);
  put(7 * w, 9, "nm");
  put(-40, 0, v.speed);
  put(-40 + 5 * w, 0, "kt");
  put(10, 0, v.minutes);
  put(10 + 4 * w, 0, "min");

  if (!f.deviation) return;
  for (float x : {-25.0f, 0.0f, 25.0f}) put(x, -9, "|");
  put(std::clamp(5.0f * v.dots, -25.0f, 25.0f), -9, "o");
}

}  // namespace

void update_GPS(int input)
{
  if (!stg.avionics || tot_volt_avail() <= 0.1f || !nav.power[GPS_SLOT]) return;
  const gps_face& f = face_of(ins_type);

  bool b_apt = false, b_vor = false, b_ndb = false, b_fix = false;
  bool b_left = false, b_right = false, b_fwd = false, b_back = false;
  if (input == IN_DRAW) {
    const int held = mnw.delay_dragging ? 1 : 0;
    b_apt = but_bool(f.apt.x, f.apt.y, KIND_HALF, 0);
    b_vor = but_bool(f.vor.x, f.vor.y, KIND_HALF, 0);
    b_ndb = but_bool(f.ndb.x, f.ndb.y, KIND_HALF, 0);
    b_fix = but_bool(f.fix.x, f.fix.y, KIND_HALF, 0);
    b_back = but_bool(f.step_back.x, f.step_back.y, KNOB_HALF, held);
    b_fwd = but_bool(f.step_fwd.x, f.step_fwd.y, KNOB_HALF, held);
    b_left = but_bool(f.mode_left.x, f.mode_left.y, KNOB_HALF, held);
    b_right = but_bool(f.mode_right.x, f.mode_right.y, KNOB_HALF, held);
  }

  // Every flag sees the kind as it was before any is applied.
  const int kind = nav.gps_type;
  const bool next = input == IN_KIND_NEXT, prev = input == IN_KIND_PREV;
  const bool to_apt = b_apt || input == IN_APT || (next && kind == KIND_VOR) || (prev && kind == KIND_FIX);
  const bool to_vor = b_vor || input == IN_VOR || (next && kind == KIND_NDB) || (prev && kind == KIND_APT);
  const bool to_ndb = b_ndb || input == IN_NDB || (next && kind == KIND_FIX) || (prev && kind == KIND_VOR);
  const bool to_fix = b_fix || input == IN_FIX || (next && kind == KIND_APT) || (prev && kind == KIND_NDB);
  const bool left = b_left || input == IN_MODE_LEFT, right = b_right || input == IN_MODE_RIGHT;
  const bool fwd = b_fwd || input == IN_STEP_FWD, back = b_back || input == IN_STEP_BACK;

  if (to_apt) choose_kind(KIND_APT);
  if (to_vor) choose_kind(KIND_VOR);
  if (to_ndb) choose_kind(KIND_NDB);
  if (to_fix) choose_kind(KIND_FIX);
  if (left) step_mode(-1);
  if (right) step_mode(1);

  const int n = mnw.delay_dragging ? std::clamp(static_cast<int>(mnw.prd_FM * 200.0f), 1, 200) : 1;
  const int step = back ? -n : (fwd ? n : 0);
  if (step != 0) {
    apply_step(step);
    if (GPS_scroll_mode == 0) refresh_identifier();
    if (int* mem = remembered_index(nav.gps_type)) *mem = nav.gps_use_index;
  }
  if (input != IN_DRAW) return;

  draw_lights(f);
  draw_text(f);
}

void GPS_step()
{
  if (!stg.avionics || tot_volt_avail() <= 0.1f || !nav.power[GPS_SLOT]) return;
  if (GPS_scroll_mode == 0) {
    refresh_identifier();
  } else if (mnw.puff1) {
    // The identifier typed letter by letter names the record nearest the
    // aircraft, looked for once a second.
    const char* id = gps_id();
    get_index_from_id(std::string(id, strnlen(id, STR_DIM)), nav.gps_type, &nav.gps_use_index,
                      static_cast<float>(flt[0].dob_lat), static_cast<float>(flt[0].dob_lon));
  }
  if (int* mem = remembered_index(nav.gps_type)) *mem = nav.gps_use_index;
}
