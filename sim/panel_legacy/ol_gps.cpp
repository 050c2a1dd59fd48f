// The legacy GPS: chooses the destination by kind and index or by typed
// identifier, and shows the destination's name, course, distance, speed, time
// to go and, on two faces, the course deviation. The world step measures
// slot 4 from the destination written here.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "ol_gps.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_hotspots.h"
#include "p_utils_power.h"

int OLD_gps_scroll_mode = 0;

namespace {

constexpr int GPS = 4;
constexpr int KIND_APT = 1, KIND_NDB = 2, KIND_VOR = 3, KIND_FIX = 11, KIND_USER = 13;
constexpr int CODES = 37;          // blank, digits, letters
constexpr size_t NAME_SHOWN = 19;  // characters of the name line
constexpr int TEXT = 43, VALUES = 55;

struct pos {
  float x, y;
};
struct gps_face {
  pos kind[4];  // airport, VOR, NDB, intersection
  pos back, fwd, pos_back, pos_fwd, origin;
  int font;
  bool deviation;
};
constexpr gps_face GA = {{{64, 11}, {64, -4}, {64, -19}, {64, -34}}, {63, 40}, {63, 20}, {53, 30}, {73, 30}, {-7, -4},
                         OLD_CS_O, true};
constexpr gps_face BC = {{{-64, 25}, {-64, 10}, {-64, -5}, {-64, -20}}, {-25, -45}, {-5, -45}, {15, -45}, {35, -45},
                         {17, -6}, OLD_CS_O, true};
constexpr gps_face HM = {{{-50, -16}, {-25, -16}, {-50, -33}, {-25, -33}}, {25, -16}, {25, -33}, {0, -16}, {50, -16},
                         {10, -3}, OLD_CS_R, false};
constexpr int KIND_OF_BUTTON[4] = {KIND_APT, KIND_VOR, KIND_NDB, KIND_FIX};

bool valid(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

// The identifier written whole into the GPS's field, the rest cleared.
void set_id(const char* src, size_t most)
{
  char* id = nav.nav_id[GPS];
  std::memset(id, 0, STR_DIM);
  std::memcpy(id, src, strnlen(src, most));
}

// The identifier of entry index of a kind's database; null outside it.
const char* entry_id(int kind, int index, size_t* most)
{
  *most = kind == KIND_FIX ? DB_FIX_DIM : DB_ID_DIM;
  if (kind == KIND_APT) return valid(index, vec_apt.size()) ? vec_apt[index].apt_id : nullptr;
  if (kind == KIND_FIX) return valid(index, vec_fix.size()) ? vec_fix[index].fix_name : nullptr;
  return valid(index, vec_nav.size()) ? vec_nav[index].nav_id : nullptr;
}

void copy_entry_id(int kind, int index)
{
  size_t most = 0;
  if (const char* id = entry_id(kind, index, &most)) set_id(id, most);
}

int* remembered(int kind)
{
  switch (kind) {
    case KIND_APT: return &nav.gps_apt_index;
    case KIND_VOR: return &nav.gps_vor_index;
    case KIND_NDB: return &nav.gps_ndb_index;
    case KIND_FIX: return &nav.gps_fix_index;
    default: return nullptr;
  }
}

int wrap(long v, long n) { return static_cast<int>(((v % n) + n) % n); }

bool button(pos p, float h, int drag) { return OLD_but_mouse_region(p.x - h, p.y - h, p.x + h, p.y + h, drag) != 0; }

void apply_step(int step)
{
  const int kind = nav.gps_type;
  int& mode = OLD_gps_scroll_mode;
  if (mode == 0) {
    if (kind == KIND_APT || kind == KIND_FIX) {
      const long n = static_cast<long>(kind == KIND_APT ? vec_apt.size() : vec_fix.size());
      if (n > 0) nav.gps_use_index = wrap(static_cast<long>(nav.gps_use_index) + step, n);
      else nav.gps_use_index += step;
      return;
    }
    // Kept as the panel has always done: any step lands on the first navaid
    // of the kind.
    int first = static_cast<int>(vec_nav.size());
    for (size_t i = 0; i < vec_nav.size(); ++i)
      if (vec_nav[i].type == kind) {
        first = static_cast<int>(i);
        break;
      }
    nav.gps_use_index = first;
    return;
  }
  char* id = nav.nav_id[GPS];
  const int k = mode - 1;
  const bool at_end = id[k] == 0;
  const unsigned char c = static_cast<unsigned char>(id[k]);
  const int code = c >= ' ' && c <= 'Z' ? char_to_code(id[k]) : 1;
  id[k] = code_to_char(wrap(code + step, CODES));
  // A step on the terminating zero lengthens the identifier by that one
  // character, never by what an earlier, longer identifier left behind.
  if (at_end) id[k + 1] = 0;
}

// The destination's name, at most the characters the line shows; never
// through the text guard, whatever the database holds.
void name_line(char* out)
{
  out[0] = 0;
  const int kind = nav.gps_type, index = nav.gps_use_index;
  const std::string* name = nullptr;
  if (kind == KIND_USER) {
    std::strcpy(out, "User-Defined Fix");
    return;
  }
  if (kind == KIND_FIX) return;
  if (kind == KIND_APT) {
    if (valid(index, vec_apt.size())) name = &vec_apt[index].apt_name;
  } else if (valid(index, vec_nav.size())) {
    name = &vec_nav[index].nav_name;
  }
  if (!name) return;
  const size_t n = std::min(name->size(), NAME_SHOWN);
  std::memcpy(out, name->data(), n);
  out[n] = 0;
}

// The readout lines keep their places at any scale: the kit never shrinks
// its glyphs, so scaled places would run the lines into each other.
void text(int colour, float x, float y, const char* s, int font) { OLD_OGL_string(colour, x, y, s, 9999, font); }
void number(float x, float y, float v, int dig, int dec, int font)
{
  OLD_OGL_number(VALUES, x, y, v, dig, dec, 0, font);
}

void draw(const gps_face& f)
{
  const float ox = f.origin.x, oy = f.origin.y;
  const int font = f.font;
  char line[STR_DIM];
  name_line(line);
  text(TEXT, ox - 66, oy + 20, line, font);
  text(TEXT, ox - 66, oy + 10, nav.nav_id[GPS], font);
  const int mode = OLD_gps_scroll_mode;
  if (mode == 0) text(TEXT, ox - 65, oy + 18, "_", font);
  else text(TEXT, ox - 65 + 6.0f * static_cast<float>(mode - 1), oy + 8, "_", font);

  float crs = nav.sel_crs_mag[GPS];
  if (std::isfinite(crs)) {
    while (crs < 0.0f) crs += 360.0f;
    while (crs > 360.0f) crs -= 360.0f;
  }
  number(ox - 36, oy + 10, crs, 3, 0, font);
  text(VALUES, ox - 18, oy + 10, "mag", font);
  const float dist = std::clamp(nav.dme_dist_nm[GPS], 0.0f, 9999.0f);
  number(ox + 6, oy + 10, dist, 5, 1, font);
  text(VALUES, ox + 36, oy + 10, "nm", font);
  const float kts = flt[0].V_msc * con.msctokts;
  number(ox - 66, oy, std::clamp(kts, 0.0f, 9999.0f), 4, 0, font);
  text(VALUES, ox - 42, oy, "kt", font);
  const float v = kts > 1.0f ? kts : 1.0f;
  number(ox + 6, oy, std::clamp(60.0f * nav.dme_dist_nm[GPS] / v, 0.0f, 999.0f), 3, 0, font);
  text(VALUES, ox + 24, oy, "min", font);

  if (!f.deviation) return;
  for (float dx : {-25.0f, 0.0f, 25.0f}) text(TEXT, ox + dx, oy - 10, "|", font);
  const float d = std::clamp(10.0f * nav.hdef_dots[GPS], -25.0f, 25.0f);
  text(TEXT, ox + d, oy - 10, "o", font);
}

}  // namespace

void OLD_update_GPS(int input)
{
  if (stg.avionics == 0 || tot_volt_avail() <= 0.1f) return;
  if (input != 0) return;
  const gps_face& f = ins_type == 232 ? GA : ins_type == 233 ? BC : HM;

  bool kind_hit[4];
  for (int k = 0; k < 4; ++k) kind_hit[k] = button(f.kind[k], 8, 0);
  const int drag = mnw.delay_dragging;
  const bool pos_back = button(f.pos_back, 6, drag), pos_fwd = button(f.pos_fwd, 6, drag);
  const bool fwd = button(f.fwd, 6, drag), back = button(f.back, 6, drag);

  for (int k = 0; k < 4; ++k) {
    if (!kind_hit[k]) continue;
    const int kind = KIND_OF_BUTTON[k];
    nav.gps_type = kind;
    nav.gps_use_index = *remembered(kind);
    copy_entry_id(kind, nav.gps_use_index);
  }

  int& mode = OLD_gps_scroll_mode;
  const int lo = nav.gps_type == KIND_FIX ? 1 : 0;
  const auto into_range = [lo](int m) {
    while (m > lo + 4) m -= 5;
    while (m < lo) m += 5;
    return m;
  };
  if (pos_back) mode = into_range(mode - 1);
  if (pos_fwd) mode = into_range(mode + 1);

  const int n = mnw.delay_dragging ? std::clamp(static_cast<int>(200.0f * mnw.prd_FM), 1, 200) : 1;
  const int step = fwd ? n : back ? -n : 0;
  if (step != 0) {
    apply_step(step);
    if (mode == 0) copy_entry_id(nav.gps_type, nav.gps_use_index);
    if (int* mem = remembered(nav.gps_type)) *mem = nav.gps_use_index;
  }

  for (int k = 0; k < 4; ++k) {
    if (nav.gps_type != KIND_OF_BUTTON[k]) continue;
    if (f.deviation) OLD_plot_INS_handle(f.kind[k].x * ins_size, f.kind[k].y * ins_size, k);
    else OLD_plot_INS_handle(-40, 28, k);
  }
  draw(f);
}

void OLD_gps_step()
{
  if (stg.avionics == 0 || tot_volt_avail() <= 0.1f) return;
  if (OLD_gps_scroll_mode == 0) {
    copy_entry_id(nav.gps_type, nav.gps_use_index);
  } else if (mnw.puff1) {
    // The typed identifier names the record nearest the aircraft, looked
    // for once a second.
    const char* id = nav.nav_id[GPS];
    get_index_from_id(std::string(id, strnlen(id, STR_DIM)), nav.gps_type, &nav.gps_use_index,
                      static_cast<float>(flt[0].dob_lat), static_cast<float>(flt[0].dob_lon));
  }
  if (int* mem = remembered(nav.gps_type)) *mem = nav.gps_use_index;
}
