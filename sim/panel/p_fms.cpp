// The flight-management computer's page and keys: one plan entry at a time,
// line-select keys to pick the field, two rows of function keys (clear,
// previous, next, direct-to; the entry kinds), a sign key and a keypad of
// digits and letters with back, end, load and save. Every computer on the
// panel edits the same plan with the same cursor.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "FUNCT.h"
#include "HL_TYPES.h"
#include "p_gps.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_step.h"
#include "p_utils_power.h"

void (*FMS_plan_file)(int open_save) = save_load_fms_plan;

namespace {

constexpr int FMS_SMALL = 390;
constexpr float FONT_ROWS = 2.0f;
constexpr int NAME_MAX = 19;
constexpr int KIND_APT = 1, KIND_NDB = 2, KIND_VOR = 3, KIND_FIX = 11, KIND_LL = 13;

struct fms_layout {
  float txt_y_os, sel_y_os, big_btn_size, sma_btn_size, y_top_big_row, y_bot_big_row, but_dx, but_dy, bus_osx,
      bus_osy;
};
constexpr fms_layout LAYOUT_BIG{0, -2, 9, 7, 12, -6, 17, 15, -5, 0};
constexpr fms_layout LAYOUT_SMALL{-19, -15, 6, 5, 2, -10, 17, 10, -4, 1};
constexpr float FUNC_X[5] = {-56, -33, -10, 13, 36};

// Keypad keys beyond the characters they write.
constexpr char K_BACK = 1, K_END = 2, K_LOAD = 3, K_SAVE = 4;
constexpr char KEYPAD[5][8] = {
    {'1', '2', '3', 'A', 'B', 'C', 'D', 'E'},    {'4', '5', '6', 'F', 'G', 'H', 'I', 'J'},
    {'7', '8', '9', 'K', 'L', 'M', 'N', 'O'},    {K_BACK, '0', K_END, 'P', 'Q', 'R', 'S', 'T'},
    {K_LOAD, K_SAVE, 'U', 'V', 'W', 'X', 'Y', 'Z'},
};

int displayed() { return std::clamp(nav.fms_disp_index, 0, FMS_ENTRIES - 1); }

bool key(float x, float y, float half) { return but_mouse_region(x - half, y - half, x + half, y + half, 0) != 0; }

bool skips(int pos) { return pos == 3 || pos == 6 || pos == 11; }

void clear_plan(int* tickled)
{
  for (int i = 0; i < FMS_ENTRIES; ++i) {
    nav.fms_type[i] = 0;
    std::memset(nav.fms_idstr[i], 0, FMS_ID_DIM);
    std::memset(nav.fms_altstr[i], 0, FMS_ALT_DIM);
    nav.fms_lat[i] = nav.fms_lon[i] = 0.0f;
  }
  FMS_entry_chr = FMS_entry_alt = 0;
  nav.fms_disp_index = nav.fms_next_index = 0;
  *tickled = 0;
}

void clear_entry(int d)
{
  nav.fms_type[d] = 0;
  std::memset(nav.fms_idstr[d], 0, FMS_ID_DIM);
  std::memcpy(nav.fms_idstr[d], "     ", 5);
  nav.fms_altstr[d][0] = 0;
  FMS_entry_chr = FMS_entry_alt = 0;
}

void sign_key(int d)
{
  char& c = nav.fms_idstr[d][std::clamp(FMS_entry_chr, 0, 13)];
  c = c == '-' ? '+' : '-';
  int p = FMS_entry_chr + 1;
  if (p > 13 || p < 0) p = 0;
  if (skips(p)) ++p;
  FMS_entry_chr = p;
}

void keypad_key(char k, int* tickled)
{
  const int d = displayed();
  *tickled = d;
  const bool position_text = nav.fms_type[d] == KIND_LL && FMS_entry_alt == 0;
  int len = 3;
  if (nav.fms_type[d] == KIND_FIX || FMS_entry_alt == 1) len = 4;
  if (position_text) len = 13;
  // The sign key may have left the cursor past this field's end.
  FMS_entry_chr = std::clamp(FMS_entry_chr, 0, len);

  const bool digit = k >= '0' && k <= '9', letter = k >= 'A' && k <= 'Z';
  if (FMS_entry_alt == 0) {
    if (digit || letter) nav.fms_idstr[d][FMS_entry_chr] = k;
    if (k == K_END) nav.fms_idstr[d][FMS_entry_chr] = 0;
  } else if (digit) {
    nav.fms_altstr[d][FMS_entry_chr] = k;
  }

  if (k == K_BACK) {
    FMS_entry_chr = std::clamp(FMS_entry_chr - 1, 0, len);
  } else {
    int p = FMS_entry_chr + 1;
    if (p > len) p = 0;
    if (position_text && skips(p)) ++p;
    FMS_entry_chr = p;
  }
  // The file keys edit no entry: looking entry 0 up again would lose a
  // loaded position and pick the record nearest the aircraft.
  if (k == K_LOAD) {
    FMS_plan_file(FMS_LOAD);
    FMS_fly_loaded_plan();
    *tickled = -1;
  }
  if (k == K_SAVE) {
    FMS_plan_file(FMS_SAVE);
    *tickled = -1;
  }
}

int handle_keys(const fms_layout& L)
{
  int tickled = -1;
  for (int row = 0; row < 3; ++row) {
    const float cy = L.sel_y_os + 61.0f - 10.0f * row;
    for (float x1 : {-81.0f, 71.0f}) {
      if (!but_mouse_region(x1, cy - 5.0f, x1 + 10.0f, cy + 5.0f, 0)) continue;
      FMS_entry_chr = 0;
      FMS_entry_alt = row == 2 ? 1 : 0;
    }
  }

  if (key(FUNC_X[0], L.y_top_big_row, L.big_btn_size)) clear_plan(&tickled);
  if (key(FUNC_X[1], L.y_top_big_row, L.big_btn_size)) {
    tickled = displayed();
    nav.fms_disp_index = std::clamp(displayed() - 1, 0, FMS_ENTRIES - 1);
    FMS_entry_chr = FMS_entry_alt = 0;
  }
  if (key(FUNC_X[2], L.y_top_big_row, L.big_btn_size)) {
    tickled = displayed();
    nav.fms_disp_index = std::clamp(displayed() + 1, 0, FMS_ENTRIES - 1);
    FMS_entry_chr = FMS_entry_alt = 0;
  }
  if (key(FUNC_X[3], L.y_top_big_row, L.big_btn_size)) clear_entry(displayed());
  if (key(FUNC_X[4], L.y_top_big_row, L.big_btn_size)) FMS_direct_to();

  constexpr int kinds[5] = {KIND_APT, KIND_VOR, KIND_NDB, KIND_FIX, KIND_LL};
  for (int k = 0; k < 5; ++k) {
    if (!key(FUNC_X[k], L.y_bot_big_row, L.big_btn_size)) continue;
    nav.fms_type[displayed()] = kinds[k];
    tickled = displayed();
  }

  if (key(7.0f * L.but_dx - 55.0f + L.bus_osx, L.but_dy - 22.0f + L.bus_osy, L.sma_btn_size)) sign_key(displayed());

  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 5; ++j)
      if (key(i * L.but_dx - 55.0f + L.bus_osx, -26.0f - j * L.but_dy + L.bus_osy, L.sma_btn_size))
        keypad_key(KEYPAD[j][i], &tickled);
  return tickled;
}

std::string two_digits(int v)
{
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", ((v % 100) + 100) % 100);
  return buf;
}

const char* kind_label(int kind)
{
  switch (kind) {
  case KIND_APT: return "APT";
  case KIND_NDB: return "NDB";
  case KIND_VOR: return "VOR";
  case KIND_FIX: return "FIX";
  case KIND_LL: return "L/L";
  default: return "";
  }
}

// The database index of entry d held to its kind's database; -1 for a kind
// without one (a typed position, a fix) or an empty database.
int held_index(int d)
{
  const int kind = nav.fms_type[d];
  if (kind == KIND_LL || kind == KIND_FIX) return -1;
  const size_t n = kind == KIND_APT ? vec_apt.size() : vec_nav.size();
  if (n == 0) return -1;
  return std::clamp(nav.fms_index[d], 0, static_cast<int>(n) - 1);
}

// The line under the identifier: the record's name, the identifier again for
// a fix, a legend for a typed position. A kind whose database is empty shows
// nothing. The shown entry's index is held to its database by the cockpit
// step (FMS_index_step).
std::string name_line(int d)
{
  const int kind = nav.fms_type[d];
  if (kind == KIND_LL) return "    ---lat ----lon";
  if (kind == KIND_FIX) return std::string(nav.fms_idstr[d], strnlen(nav.fms_idstr[d], FMS_ID_DIM));
  const int i = held_index(d);
  if (i < 0) return "";
  const std::string name = kind == KIND_APT ? vec_apt[i].apt_name : vec_nav[i].nav_name;
  return name.substr(0, NAME_MAX);
}

void draw_page(const fms_layout& L)
{
  const float cdx = ren.tex_dx_vis[PANEL_LAYER_BASE[4] + ins_index] * inv_num_TEXT;
  const float y0 = L.txt_y_os;
  auto put = [&](float col, float y, const std::string& s) {
    TEXT_plot_string(-60.0f + col * cdx, y0 + y, s, 0.0f, FONT_ROWS);
  };
  const int d = displayed();
  put(0, 65, "Plan Segment");
  put(13, 65, two_digits(nav.fms_disp_index + 1));
  if (FMS_entry_alt == 0) put(FMS_entry_chr + 4.0f, 53, "_");
  else put(FMS_entry_chr + 7.0f, 33, "_");
  if (nav.fms_type[d] == 0) return;

  put(0, 55, kind_label(nav.fms_type[d]));
  put(4, 55, std::string(nav.fms_idstr[d], strnlen(nav.fms_idstr[d], FMS_ID_DIM)));
  put(0, 45, name_line(d));
  put(0, 35, "fly at");
  put(7, 35, std::string(nav.fms_altstr[d], strnlen(nav.fms_altstr[d], FMS_ALT_DIM)));
  put(13, 35, "ft");
  put(0, 25, "dis");
  char dist[32];
  const float nm = std::clamp(FMS_dis_to_go_nm, 0.0f, 99999.9f);
  const long tenths = static_cast<long>(nm * 10.0f);
  std::snprintf(dist, sizeof dist, "%05ld.%ld", tenths / 10, tenths % 10);
  put(4, 25, dist);
  put(12, 25, "nm ete");
  put(19, 25, two_digits(FMS_ete_hrs));
  put(21, 25, ":");
  put(22, 25, two_digits(FMS_ete_min));
}

}  // namespace

void FMS_reset_state()
{
  FMS_entry_chr = FMS_entry_alt = 0;
  FMS_reset_plan_state();
}

void FMS_index_step()
{
  if (!stg.avionics || tot_volt_avail() <= 0.1f) return;
  const int d = displayed();
  if (nav.fms_type[d] == 0) return;
  if (const int i = held_index(d); i >= 0) nav.fms_index[d] = i;
}

void update_FMS()
{
  if (!stg.avionics || tot_volt_avail() <= 0.1f) return;
  const fms_layout& L = ins_type == FMS_SMALL ? LAYOUT_SMALL : LAYOUT_BIG;
  const int tickled = handle_keys(L);
  if (tickled >= 0) FMS_resolve_entry(tickled);
  draw_page(L);
}
