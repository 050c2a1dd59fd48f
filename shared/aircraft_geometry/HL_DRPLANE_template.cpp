// Painting the layout of an aircraft's surfaces onto its two paint sheets,
// pixel by pixel from the texture coordinates of its mesh, and writing the
// result as a bitmap next to the aircraft.
#include "HL_DRPLANE_template.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_local.h"
#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "plat_stream.h"

namespace {

constexpr uint8_t GREY_BACK = 100, WHITE = 255, CONTROL = 200, LINE = 0, MESH = 220;
constexpr int SHEET_W = 1024;
constexpr int SHEET_H[2] = {1024, 256};
constexpr int PART_MAIN_BODY = 44, PART_NACELLE_FIRST = 53, PART_NACELLE_LAST = 60, PART_FAIRING_FIRST = 61;

struct canvas {
  int idim, jdim;
  uint8_t* px;
  // Rectangles reaching the sheet's right or top edge include one column or
  // row past it: such pixels are dropped, never wrapped into the next row.
  void put(int i, int j, uint8_t v) const
  {
    if (i < 0 || j < 0 || i >= idim || j >= jdim) return;
    uint8_t* q = px + 3 * (static_cast<size_t>(j) * idim + i);
    q[0] = q[1] = q[2] = v;
  }
};

bool on_sheet(int en, int w)
{
  if (w == 1) return (en >= 47 && en <= 52) || (en >= 20 && en <= 27);
  for (int k : {9, 11, 13, 15, 17, 18, 19, 28, 36, 44, 45, 46}) {
    if (en == k) return true;
  }
  return en >= PART_NACELLE_LAST - 7 && en <= 66;
}

// y through (x1, y1) and (x2, y2) at x, extrapolated; the mean when x1 = x2.
float lerp(float x1, float y1, float x2, float y2, float x) { return geo_interp(x1, y1, x2, y2, x); }

bool carries_any(const veh_struct& v, int en, int e)
{
  return v.ail1[en][e] || v.ail2[en][e] || v.elev[en][e] || v.rudd[en][e] || v.flap[en][e];
}

void wing_rule(int p, int en, const canvas& c, bool dump, bool touch)
{
  const veh_struct& v = veh[p];
  int i1, j1, i2, j2;
  geo_paint_rect(en, &i1, &j1, &i2, &j2);
  const int els = std::clamp(v.els[en], 0, ACF_ELEMS);
  if (els == 0) return;
  const auto elem = [&](int x) {
    const int e = static_cast<int>(lerp(float(j1), 0.0f, float(j2), float(els), float(x)));
    return std::clamp(e, 0, els - 1);
  };
  const auto S = [&](int k, int r) { return v.st[en][k][r][0]; };
  const auto T = [&](int k, int r) { return v.st[en][k][r][1]; };
  const int (*const flags[5])[ACF_ELEMS] = {v.ail1, v.ail2, v.elev, v.rudd, v.flap};
  for (int i = i1; i <= i2; i++) {
    for (int j = j1; j <= j2; j++) {
      const int s_prev = elem(j - 1), s = elem(j), s_next = elem(j + 1);
      const float j_lo = static_cast<float>(static_cast<int>(c.jdim * T(2 * s, 0)));
      const float j_hi = static_cast<float>(static_cast<int>(c.jdim * T(2 * s + 1, 0)));
      const auto col = [&](int r) {
        return static_cast<int>(c.idim * lerp(j_lo, S(2 * s, r), j_hi, S(2 * s + 1, r), float(j)));
      };
      const int i_le = col(0), i_hl = col(5), i_te = col(6);
      int val = -1;
      if (dump && i >= i_le - 1 && i <= i_te + 1) val = WHITE;
      if (touch && (i < i_le - 1 || i > i_te + 1)) val = GREY_BACK;
      const bool surf = carries_any(v, en, s);
      if (dump && surf && i >= i_hl + 1 && i <= i_te + 1) val = CONTROL;
      if (surf && i == i_hl) val = LINE;
      if ((s != s_prev || s != s_next) && i >= i_hl && i <= i_te + 1) {
        for (const auto* f : flags) {
          if (f[en][s] && (!f[en][s_prev] || !f[en][s_next])) val = LINE;
        }
      }
      if (val >= 0) c.put(i, j, static_cast<uint8_t>(val));
    }
  }
}

void body_rule(int p, int en, const canvas& c, bool dump, bool touch)
{
  const veh_struct& v = veh[p];
  int i1, j1, i2, j2;
  geo_paint_rect(en, &i1, &j1, &i2, &j2);
  const int sdim = en == PART_MAIN_BODY ? 20 : (en < PART_FAIRING_FIRST ? 12 : 8);
  const int rsem = en < PART_FAIRING_FIRST ? 9 : 5;
  const bool split = en == PART_MAIN_BODY || (en >= PART_NACELLE_FIRST && en <= PART_NACELLE_LAST);
  const auto S = [&](int k, int r) { return c.idim * v.st[en][k][r][0]; };
  const auto T = [&](int k, int r) { return c.jdim * v.st[en][k][r][1]; };
  for (int side = 0; side < (en < PART_FAIRING_FIRST ? 2 : 1); side++) {
    const int j_os = side == 0 && split ? (en == PART_MAIN_BODY ? -252 : -126) : 0;
    for (int k = 0; k + 1 < sdim; k++) {
      for (int r = 0; r + 1 < rsem; r++) {
        const int border = r == 0 || r == rsem - 2 ? 1 : 0;
        const int ilo = static_cast<int>(S(k, 0)), ihi = static_cast<int>(S(k + 1, 0));
        for (int i = ilo; i <= ihi; i++) {
          const float fi = static_cast<float>(i);
          const int jhi = static_cast<int>(lerp(S(k, r), T(k, r), S(k + 1, r), T(k + 1, r), fi) - border);
          const int jlo = static_cast<int>(lerp(S(k, r + 1), T(k, r + 1), S(k + 1, r + 1), T(k + 1, r + 1), fi) + border);
          for (int j = j1; j <= j2; j++) {
            int val = -1;
            if (dump && j >= jlo && j <= jhi) val = WHITE;
            if (touch && r == 0 && j > jhi) val = GREY_BACK;
            if (touch && r == rsem - 2 && j < jlo) val = GREY_BACK;
            if (val < 0) continue;
            if (dump && (j == jlo || j == jhi || i == ilo || i == ihi)) val = MESH;
            c.put(i, j + j_os, static_cast<uint8_t>(val));
          }
        }
      }
    }
  }
}

// The sheet's own bytes into the canvas: the image loader corrects for the
// display's gamma, and a touch-up written back from its pixels would brighten
// the user's paint a little more each time. False when the file is not a
// plain 24-bit bitmap of the canvas's size (the loaded pixels stand then).
bool read_sheet_raw(const std::string& path, const canvas& c)
{
  std::ifstream f(native_path(BMP_full_path(path)), std::ios::binary);
  uint8_t h[54] = {};
  if (!f.read(reinterpret_cast<char*>(h), sizeof h)) return false;
  const auto le = [&](int at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; i--) v = v << 8 | h[at + i];
    return v;
  };
  if (h[0] != 'B' || h[1] != 'M' || le(18, 4) != static_cast<uint32_t>(c.idim) ||
      le(22, 4) != static_cast<uint32_t>(c.jdim) || le(28, 2) != 24 || le(30, 4) != 0)
    return false;
  const size_t row = (static_cast<size_t>(c.idim) * 3 + 3) & ~size_t(3);
  std::vector<uint8_t> line(row);
  f.seekg(le(10, 4));
  for (int j = 0; j < c.jdim; j++) {
    if (!f.read(reinterpret_cast<char*>(line.data()), static_cast<std::streamsize>(row))) return false;
    uint8_t* q = c.px + 3 * static_cast<size_t>(j) * c.idim;
    for (int i = 0; i < c.idim; i++) {
      q[3 * i] = line[3 * i + 2], q[3 * i + 1] = line[3 * i + 1], q[3 * i + 2] = line[3 * i];
    }
  }
  return true;
}

// The canvas as an uncompressed 24-bit bitmap, written beside the file it
// replaces and put in its place only when whole: a full disk never leaves
// the user's paint sheet half written. 0 when it could not be written.
int write_sheet(const std::string& path, const canvas& c)
{
  const uint32_t row = static_cast<uint32_t>(c.idim) * 3;  // 1024 wide: no padding
  uint8_t h[54] = {'B', 'M'};
  const auto put = [&](int at, uint32_t v, int n) {
    for (int i = 0; i < n; i++) h[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  put(2, 54 + row * c.jdim, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, c.idim, 4);
  put(22, c.jdim, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  XOutFile out;
  out.open(native_path(BMP_full_path(path)), true, true);
  out.write(reinterpret_cast<const char*>(h), sizeof h);
  std::vector<uint8_t> line(row);
  for (int j = 0; j < c.jdim && out; j++) {
    const uint8_t* q = c.px + static_cast<size_t>(j) * row;
    for (uint32_t i = 0; i < row; i += 3) line[i] = q[i + 2], line[i + 1] = q[i + 1], line[i + 2] = q[i];
    out.write(reinterpret_cast<const char*>(line.data()), row);
  }
  if (!out) out.abandon();
  out.close();
  return out ? 1 : 0;
}

}  // namespace

void geo_paint_sheets(int p, int dump_start, int touch_up)
{
  const geo_paint_paths q = geo_paths(p);
  for (int w = 0; w < 2; w++) {
    std::string path = w == 0 ? q.paint1_path : q.paint2_path;
    const int slot = geo_paint_slot(p, w);
    // A sheet that is there but cannot be read still counts as there: a
    // template never writes over the user's file.
    const std::string problem = geo_image_problem(path);
    const bool present = !problem.empty() || geo_load_sheet(slot, path);
    const bool loaded = present && problem.empty();
    if (dump_start && present) path += "new";
    if (touch_up && present) {
      const int dx = static_cast<int>(ren.tex_dx_tot[slot]), dy = static_cast<int>(ren.tex_dy_tot[slot]);
      if (!loaded || dx != SHEET_W || dy != SHEET_H[w]) {
        // The editor goes on with its edits: the sheet is left as it is.
        __MACIBM_alert(0, w == 0 ? "Aircraft-1 texture not 1024x1024!" : "Aircraft-2 texture not 1024x 256!",
                       "It must be!", problem, "The sheet was not touched up.", ALERT_MESSAGE, "HL_DRPLANE",
                       __LINE__);
        continue;
      }
    }
    const canvas c{SHEET_W, SHEET_H[w], scratch_array};
    if (touch_up && loaded) read_sheet_raw(path, c);
    if (!(touch_up && loaded)) std::fill(c.px, c.px + 3 * static_cast<size_t>(c.idim) * c.jdim, GREY_BACK);
    for (int en = 0; en < ACF_PARTS; en++) {
      if (!on_sheet(en, w) || !geo_part_here(p, en)) continue;
      if (en <= DEF_PART_LIFT_LAST) wing_rule(p, en, c, dump_start != 0, touch_up != 0);
      else body_rule(p, en, c, dump_start != 0, touch_up != 0);
    }
    if (!write_sheet(path, c)) {
      __MACIBM_alert(0, "The paint sheet could not be written:", path, "Nothing was changed on the disk.", "",
                     ALERT_MESSAGE, "HL_DRPLANE", __LINE__);
    }
  }
}
