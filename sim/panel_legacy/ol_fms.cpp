// The legacy flight-management computer (faces 374 and 390): a one-entry page
// over the shared plan, its side keys, function keys, sign key and keypad,
// and the once-a-second leg pass that measures the plan from the aircraft,
// passes waypoints, hands the next one to the GPS and the active entry's
// altitude to the autopilot. Every computer on the panel shares one page,
// one cursor and one edit state.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "FLTUTIL_interp.h"
#include "FUNCT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "SCN_VECTORS.h"
#include "ol_fms.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_hotspots.h"
#include "p_gps.h"
#include "p_levers.h"
#include "p_utils_power.h"

int OLD_fms_entry_char = 0, OLD_fms_entry_alt = 0;
float OLD_fms_dis_to_go_nm = 0.0f;
int OLD_fms_ete_hrs = 0, OLD_fms_ete_min = 0;

namespace {

constexpr int LAST = FMS_ENTRIES - 1;
constexpr int KIND_EMPTY = 0, KIND_APT = 1, KIND_NDB = 2, KIND_VOR = 3, KIND_FIX = 11, KIND_LL = 13;
constexpr int TEXT = 43, VALUES = 55;
constexpr size_t NAME_SHOWN = 19;
constexpr float PASS_NM = 10.0f;
constexpr int ETE_MAX_S = 359940;  // 99 h 59 min

// The active entry the last leg pass saw; the page follows it when it moves.
int old_fms_next_index = -1;

struct fms_layout {
  float text_y_os, sel_y_os, big_btn_size, sma_btn_size, y_top_big_row, y_bot_big_row;
  float col_pitch, row_pitch, xo, yo;  // keypad
};
constexpr fms_layout BIG{0, -2, 9, 7, 12, -6, 17, 15, -5, 0};
constexpr fms_layout SMALL{-19, -15, 6, 5, 2, -10, 17, 10, -4, 1};
constexpr float FUNC_X[5] = {-56, -33, -10, 13, 36};
constexpr int KIND_KEYS[5] = {KIND_APT, KIND_VOR, KIND_NDB, KIND_FIX, KIND_LL};

constexpr char K_BACK = 1, K_ERASE = 2, K_LOAD = 3, K_SAVE = 4;
constexpr char KEYPAD[5][8] = {
    {'1', '2', '3', 'A', 'B', 'C', 'D', 'E'},   {'4', '5', '6', 'F', 'G', 'H', 'I', 'J'},
    {'7', '8', '9', 'K', 'L', 'M', 'N', 'O'},   {K_BACK, '0', K_ERASE, 'P', 'Q', 'R', 'S', 'T'},
    {K_LOAD, K_SAVE, 'U', 'V', 'W', 'X', 'Y', 'Z'},
};

// Another writer may leave the plan's indices anywhere; the page and the
// hand-over read them held to the plan.
int held(int i) { return std::clamp(i, 0, LAST); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool has_position(int e) { return std::fabs(nav.fms_lat[e]) > 0.01f || std::fabs(nav.fms_lon[e]) > 0.01f; }

struct leg {
  float dis_nm, crs_deg;
};

leg measure(float lat1, float lon1, float lat2, float lon2)
{
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  xdob_xyz_with_latlonel(&x1, &y1, &z1, lat1, lon1, 0.0);
  xdob_xyz_with_latlonel(&x2, &y2, &z2, lat2, lon2, 0.0);
  const float dx = static_cast<float>(x2) - static_cast<float>(x1);
  const float dz = static_cast<float>(z1) - static_cast<float>(z2);
  const float flat = std::hypot(dx, dz) * con.mtrstonm;
  const float p1 = lat1 * con.degtorad, p2 = lat2 * con.degtorad, dl = (lon1 - lon2) * con.degtorad;
  const float c = std::clamp(std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dl), -1.0f, 1.0f);
  const float round = std::acos(c) * 180.0f * 60.0f / con.pi;
  // Flat for short legs, great-circle from 20 nm, blended between.
  const float dis = interp(10.0f, flat, 20.0f, round, (flat + round) * 0.5f, 0);
  const float crs = fltwrap(std::atan2(dx, dz) * con.radtodeg, 0.0f, 360.0f) + env.mag_var;
  return {dis, crs};
}

void leg_pass()
{
  OLD_fms_dis_to_go_nm = 0.0f;
  const int e1 = held(nav.fms_next_index);
  const int disp = held(nav.fms_disp_index);
  const float here_lat = static_cast<float>(flt[0].dob_lat), here_lon = static_cast<float>(flt[0].dob_lon);
  for (int e = e1; e <= LAST - 1; ++e) {
    if (!has_position(e)) continue;
    const float lat1 = e == e1 ? here_lat : nav.fms_lat[e - 1];
    const float lon1 = e == e1 ? here_lon : nav.fms_lon[e - 1];
    const leg l = measure(lat1, lon1, nav.fms_lat[e], nav.fms_lon[e]);
    if (e <= disp) OLD_fms_dis_to_go_nm += l.dis_nm;
    float del = flt[0].psi - l.crs_deg;
    while (del > 180.0f) del -= 360.0f;
    while (del < -180.0f) del += 360.0f;
    if (e == nav.fms_next_index && l.dis_nm < PASS_NM && std::fabs(del) > 90.0f) FMS_pass_entry(e);
  }
}

// Digits and signs, each worth its chr_to_int value in its place; a text of
// one to nine of them, else -1.
float altitude_of(const char* text, size_t len)
{
  if (len < 1 || len > 9) return -1.0f;
  long v = 0;
  for (size_t k = 0; k < len; ++k) v = v * 10 + chr_to_int(text[k]);
  return static_cast<float>(v);
}

void altitude_hand_over()
{
  if (nav.HSIsel != 2 || nav.mode_hnav != 19) return;
  const char* text = nav.fms_altstr[held(nav.fms_next_index)];
  const size_t len = strnlen(text, FMS_ALT_DIM);
  for (size_t k = 0; k < len; ++k)
    if (!is_digit(text[k]) && text[k] != '-' && text[k] != '+') return;
  // An empty text leaves the altitude hold as it was, rather than -1 ft.
  if (len == 0) return;
  nav.alt_hold_ft_dial = nav.alt_hold_ft_use = altitude_of(text, len);
}

void time_en_route()
{
  const float speed = std::clamp(flt[0].V_msc, 0.01f, 9.9e9f);
  const float secs = OLD_fms_dis_to_go_nm * con.nmtomtrs / speed;
  const int s = std::isfinite(secs) ? static_cast<int>(std::clamp(secs, 0.0f, static_cast<float>(ETE_MAX_S)))
                                    : ETE_MAX_S;
  OLD_fms_ete_hrs = s / 3600;
  OLD_fms_ete_min = s / 60 - 60 * OLD_fms_ete_hrs;
}

void page_follow()
{
  if (old_fms_next_index == nav.fms_next_index) return;
  old_fms_next_index = nav.fms_next_index;
  nav.fms_disp_index = nav.fms_next_index;
}

// ----------------------------------------------------------------- drawing
void text(int colour, float x, float y, const char* s) { OLD_OGL_string(colour, x, y, s, OLD_NO_WRAP, OLD_CS_R); }
void number(float x, float y, float v, int dig, int dec) { OLD_OGL_number(VALUES, x, y, v, dig, dec, 0, OLD_CS_R); }

const char* kind_label(int kind)
{
  switch (kind) {
  case KIND_EMPTY: return "???";
  case KIND_APT: return "APT";
  case KIND_NDB: return "NDB";
  case KIND_VOR: return "VOR";
  case KIND_FIX: return "FIX";
  case KIND_LL: return "L/L";
  default: return "";
  }
}

template <size_t N>
std::string field(const char (&s)[N])
{
  return std::string(s, strnlen(s, N));
}

void draw_page(const fms_layout& L)
{
  const float ty = L.text_y_os;
  const int p = held(nav.fms_disp_index);
  text(VALUES, -45, ty + 68, "Plan Segment:");
  number(39, ty + 68, static_cast<float>(p + 1), 2, 0);
  text(TEXT, -60, ty + 38, "Fly at       ft");
  text(VALUES, -60, ty + 28, "DIS        ETE   :");
  if (nav.fms_type[p] != KIND_EMPTY) {
    number(-36, ty + 28, OLD_fms_dis_to_go_nm, 6, 1);
    number(30, ty + 28, static_cast<float>(OLD_fms_ete_hrs), 2, 0);
    number(48, ty + 28, static_cast<float>(OLD_fms_ete_min), 2, 0);
  }
  text(TEXT, -60, ty + 58, kind_label(nav.fms_type[p]));
  text(TEXT, -36, ty + 58, field(nav.fms_idstr[p]).c_str());
  const float cursor = 6.0f * static_cast<float>(OLD_fms_entry_char);
  if (OLD_fms_entry_alt == 0) text(TEXT, cursor - 36, ty + 56, "_");
  text(TEXT, -18, ty + 38, field(nav.fms_altstr[p]).c_str());
  if (OLD_fms_entry_alt != 0) text(TEXT, cursor - 18, ty + 36, "_");
}

// The line under the identifier: at most the characters it shows, and
// nothing for an index outside its database.
void draw_name_line(const fms_layout& L)
{
  const int p = held(nav.fms_disp_index);
  const int kind = nav.fms_type[p], index = nav.fms_index[p];
  std::string name;
  if (kind == KIND_LL) name = "    ---lat ----lon";
  else if (kind == KIND_FIX) name = field(nav.fms_idstr[p]);
  else if (kind == KIND_APT) {
    if (index >= 0 && static_cast<size_t>(index) < vec_apt.size()) name = vec_apt[index].apt_name.substr(0, NAME_SHOWN);
  } else if (kind != KIND_EMPTY) {
    if (index >= 0 && static_cast<size_t>(index) < vec_nav.size()) name = vec_nav[index].nav_name.substr(0, NAME_SHOWN);
  }
  if (name.size() > NAME_SHOWN) name.resize(NAME_SHOWN);
  text(VALUES, -60, L.text_y_os + 48, name.c_str());
}

// -------------------------------------------------------------------- keys
bool key(float cx, float cy, float half)
{
  return OLD_but_mouse_region(cx - half, cy - half, cx + half, cy + half, 0) != 0;
}

// The last cursor position of the field being edited on entry p.
int last_position(int p)
{
  if (OLD_fms_entry_alt != 0) return 4;
  if (nav.fms_type[p] == KIND_LL) return 13;
  if (nav.fms_type[p] == KIND_FIX) return 4;
  return 3;
}

bool fixed_place(int c) { return c == 3 || c == 6 || c == 11; }

void edit_identifier()
{
  OLD_fms_entry_alt = 0;
  OLD_fms_entry_char = 0;
}

void clear_plan(int* tickled)
{
  for (int i = 0; i < FMS_ENTRIES; ++i) {
    nav.fms_type[i] = KIND_EMPTY;
    std::memset(nav.fms_idstr[i], 0, FMS_ID_DIM);
    std::memset(nav.fms_altstr[i], 0, FMS_ALT_DIM);
    nav.fms_lat[i] = nav.fms_lon[i] = 0.0f;
  }
  edit_identifier();
  nav.fms_next_index = 0;
  *tickled = 0;
}

void sign_key(int p)
{
  const int c = std::clamp(OLD_fms_entry_char, 0, 13);
  char& ch = nav.fms_idstr[p][c];
  ch = ch == '-' ? '+' : '-';
  int next = c + 1;
  while (next > 13) next -= 14;
  if (fixed_place(next)) ++next;
  OLD_fms_entry_char = next;
}

void keypad_key(char k, int p, int* tickled)
{
  *tickled = p;
  int& c = OLD_fms_entry_char;
  const bool digit = is_digit(k), letter = k >= 'A' && k <= 'Z';
  if (OLD_fms_entry_alt == 0) {
    const int at = std::clamp(c, 0, 13);
    if (digit || letter) nav.fms_idstr[p][at] = k;
    else if (k == K_ERASE) nav.fms_idstr[p][at] = 0;
  } else if (digit && c >= 0 && c <= 4) {
    // The sign key may have left the cursor past the altitude's last digit:
    // such a digit is not written.
    nav.fms_altstr[p][c] = k;
  }
  const int m = last_position(p);
  if (k == K_BACK) {
    c = std::clamp(c - 1, 0, m);
  } else {
    ++c;
    while (c > m) c -= m + 1;
    while (c < 0) c += m + 1;
    if (OLD_fms_entry_alt == 0 && nav.fms_type[p] == KIND_LL && fixed_place(c)) ++c;
  }
  // The file keys edit no entry: looking entry 0 up again would lose a
  // loaded position and pick the record nearest the aircraft.
  if (k == K_LOAD) {
    save_load_fms_plan(FMS_LOAD);
    FMS_fly_loaded_plan();
    *tickled = -1;
  }
  if (k == K_SAVE) {
    save_load_fms_plan(FMS_SAVE);
    *tickled = -1;
  }
}

int key_pass(const fms_layout& L)
{
  int tickled = -1;
  const int p = held(nav.fms_disp_index);
  const float s = L.sel_y_os;
  struct side {
    float x1, y1;
    int alt;
  };
  const side sides[6] = {{-81, s + 56, 0}, {71, s + 56, 0}, {-81, s + 46, 0},
                         {71, s + 46, 0},  {-81, s + 36, 1}, {71, s + 36, 1}};
  for (const side& k : sides)
    if (OLD_but_mouse_region(k.x1, k.y1, k.x1 + 10, k.y1 + 10, 0)) {
      OLD_fms_entry_alt = k.alt;
      OLD_fms_entry_char = 0;
    }

  const float b = L.big_btn_size, top = L.y_top_big_row;
  if (key(FUNC_X[0], top, b)) clear_plan(&tickled);
  if (key(FUNC_X[1], top, b)) {
    tickled = p;
    nav.fms_disp_index = held(p - 1);
    edit_identifier();
  }
  if (key(FUNC_X[2], top, b)) {
    tickled = p;
    nav.fms_disp_index = held(p + 1);
    edit_identifier();
  }
  if (key(FUNC_X[3], top, b)) {
    nav.fms_type[p] = KIND_EMPTY;
    std::memset(nav.fms_idstr[p], 0, FMS_ID_DIM);
    std::memcpy(nav.fms_idstr[p], "     ", 5);
    std::memset(nav.fms_altstr[p], 0, FMS_ALT_DIM);
    edit_identifier();
  }
  if (key(FUNC_X[4], top, b)) {
    nav.fms_next_index = p;
    nav.gps_type = nav.fms_type[p];
    nav.gps_use_index = nav.fms_index[p];
  }
  for (int i = 0; i < 5; ++i)
    if (key(FUNC_X[i], L.y_bot_big_row, b)) {
      nav.fms_type[p] = KIND_KEYS[i];
      tickled = p;
    }

  if (key(7 * L.col_pitch - 55 + L.xo, L.row_pitch - 22 + L.yo, L.sma_btn_size)) sign_key(p);

  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 5; ++j)
      if (key(L.col_pitch * i - 55 + L.xo, -26 - L.row_pitch * j + L.yo, L.sma_btn_size))
        keypad_key(KEYPAD[j][i], p, &tickled);
  return tickled;
}

// ---------------------------------------------------------- edit resolution
// The newer computer's resolution, with this computer's own altitude flag.
void resolve(int t)
{
  if (t < 0 || t > LAST) return;
  FMS_resolve_entry_editing(t, OLD_fms_entry_alt);
}

}  // namespace

void OLD_fms_reset()
{
  OLD_fms_entry_char = OLD_fms_entry_alt = 0;
  OLD_fms_dis_to_go_nm = 0.0f;
  OLD_fms_ete_hrs = OLD_fms_ete_min = 0;
  old_fms_next_index = -1;
}

void OLD_update_FMS()
{
  if (stg.avionics == 0 || tot_volt_avail() <= 0.1f) return;
  const fms_layout& L = ins_type == 390 ? SMALL : BIG;
  draw_page(L);
  const int tickled = key_pass(L);
  resolve(tickled);
  draw_name_line(L);
}

void OLD_fms_step()
{
  if (stg.avionics == 0 || tot_volt_avail() <= 0.1f || !mnw.puff1) return;
  leg_pass();
  altitude_hand_over();
  time_en_route();
  page_follow();
}
