// The body editor's station editor: twelve station boxes of the body's
// first half ring, dragged, locked and copied with the mouse or typed, and
// the body's size limit, location and attitude.
#include "BODY_EDIT.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "HL_BTN.h"
#include "HL_BTN_undo.h"
#include "HL_BTN_controls.h"
#include "HL_DRPLANE_geo.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "PLN_KEYS.h"
#include "PLN_LOCK.h"
#include "PLN_SPECS.h"
#include "PLN_STG.h"
#include "atlas_cells.h"

namespace {

constexpr int FUSELAGE = 44, WPN_BODY = 24, COLUMNS = 12;
constexpr int WIN_FUSELAGE = 611, WIN_BODIES_45 = 612, WIN_BODIES_53 = 613, WIN_BODIES_61 = 614, WIN_WEAPON = 908;
constexpr int WEAPON_BODY_TAB = 3;
constexpr float ARROW_REACH = 10.0f;  // pixels around an arrow that take its click
constexpr float FAR = 9999.0f;
constexpr float NO_WRAP = 10000.0f;
constexpr int HINT_CHARSET = 100;
constexpr int OUTLINE_COLOUR = 38, HINT_COLOUR = 37, OWN_COLOURS = 0, REMEMBERED_COLOUR = 41;
constexpr int TEXT_RESET_VIEW = 300, TEXT_COPY_FIRST = 301, TEXT_STATIONS = 412, TEXT_BODY = 413, TEXT_POINTS = 414,
              TEXT_WEAPON_POINTS = 466, TEXT_FUSELAGE = 120, TEXT_NACELLE = 121, TEXT_BODY_HERE = 123,
              TEXT_LIMIT = 124, TEXT_CD = 125, TEXT_LOC_Z = 532, TEXT_LOC_X = 533, TEXT_LOC_Y = 534,
              TEXT_POINT = 535, TEXT_VIEW_STATIONS = 356, TEXT_VIEW_TOP = 357, TEXT_VIEW_FRONT = 360;

// Kept between frames and across bodies for the run.
int did_edit = 0;
int did_start_in_station = 0;
int s_os = 0;
int r_use[ACF_BODY_SECTS] = {};
int copied = -1;

float (&X(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_X[en]; }
float (&Y(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_Y[en]; }
float (&Z(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_Z[en]; }

float held(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The undo steps, until the undo history takes them.

// A coordinate on screen: the nearest whole pixel, halves away from zero; a
// value that is not finite is kept off the screen rather than converted.
float pixel(float v) { return std::isfinite(v) && std::fabs(v) < 1e6f ? std::round(v) : -1e6f; }

bool near_point(float px, float py, float reach)
{
  return mnw.mx >= px - reach && mnw.mx <= px + reach && mnw.my >= py - reach && mnw.my <= py + reach;
}

// The click box of a pair of arrows: 10 pixels around both.
bool in_pair(float x_left, float x_right, float y)
{
  return mnw.mx >= x_left - ARROW_REACH && mnw.mx <= x_right + ARROW_REACH && mnw.my >= y - ARROW_REACH &&
         mnw.my <= y + ARROW_REACH;
}

void scroll(int en, int sdim)
{
  if (en == FUSELAGE && mnw.mouse_clicked) {
    if (near_point(28.0f, BODY_Y_REF, ARROW_REACH)) s_os--;
    if (near_point(mnw.win_dx - 28.0f, BODY_Y_REF, ARROW_REACH)) s_os++;
  }
  s_os = std::clamp(s_os, 0, std::max(sdim - COLUMNS, 0));
}

void copy_and_paste(int en, int sdim, int rdim, int s, float x_ref)
{
  if (!mnw.mouse_clicked) return;
  if (in_pair(x_ref + 15, x_ref + 55, BODY_Y_REF - 82)) {
    const int to = std::clamp(mnw.mx >= x_ref + 45 ? s + 1 : s - 1, 0, sdim - 1);
    copy_station(en, s, to, rdim);
  }
  if (in_pair(x_ref + 15, x_ref + 55, BODY_Y_REF - 102)) {
    if (mnw.mx < x_ref + 45) copied = s;
    else if (copied != -1 && copied < sdim) copy_station(en, copied, s, rdim);
  }
}

// The gestures of station s's box: pick the nearest point of the half ring,
// lock it on a double-click, drag it.
void station_box(int en, int sdim, int rdim, int s, float x_ref)
{
  const float k = BODY_station_scale(en);
  const bool inside = mnw.mx >= x_ref && mnw.mx <= x_ref + BODY_BOX_DXY && mnw.my >= BODY_Y_REF - BODY_BOX_DXY &&
                      mnw.my <= BODY_Y_REF + BODY_BOX_DXY;
  if (inside) {
    if (mnw.mouse_clicked) {
      did_start_in_station = 1;
      did_edit = 1;
      UNDO_BeginCommand("Edit point.");
    }
    if (mnw.now_dragging) {
      const float x_ft = (mnw.mx - x_ref - pln_stg.fuse_osx - 2.0f) / k;
      const float y_ft = (mnw.my - BODY_Y_REF - pln_stg.fuse_osy + 2.0f) / k;
      const int half = rdim / 2;
      if (mnw.mouse_clicked) {
        float best = FAR;
        for (int r = 0; r < half; r++) {
          const float d = std::hypot(X(en)[s][r] - x_ft, Y(en)[s][r] - y_ft);
          if (d < best) {
            best = d;
            r_use[s] = r;
          }
        }
      }
      const int r = std::clamp(r_use[s], 0, half - 1);
      if (mnw.mouse_double_clicked && did_start_in_station) {
        char& lock = PLN_body_lock(en, s, r);
        lock = !lock;
      }
      if (did_start_in_station && std::isfinite(x_ft) && std::isfinite(y_ft)) {
        X(en)[s][r] = x_ft;
        Y(en)[s][r] = y_ft;
        if (Y(en)[s][0] < Y(en)[s][half - 1]) std::swap(Y(en)[s][0], Y(en)[s][half - 1]);
        if (s == 0 || s == sdim - 1)
          for (int q = 0; q < half; q++) {
            X(en)[s][q] = 0.0f;
            Y(en)[s][q] = y_ft;
          }
      }
    }
  }
  if (mnw.mouse_lifted && did_start_in_station) {
    did_start_in_station = 0;
    did_edit ? UNDO_CompleteCommand() : UNDO_AbortCommand();
  }
}

void mirror(int en, int s, int rdim)
{
  const int half = rdim / 2;
  for (int r = 0; r < half; r++) {
    const int m = rdim - 1 - r;
    X(en)[s][m] = -X(en)[s][r];
    Y(en)[s][m] = Y(en)[s][r];
    Z(en)[s][m] = Z(en)[s][r];
    PLN_body_lock(en, s, m) = PLN_body_lock(en, s, r);
  }
  X(en)[s][0] = 0.0f;
  X(en)[s][half - 1] = 0.0f;
}

void hold_limits(int en, int sdim, int rdim)
{
  const float lim = std::isfinite(veh[0].body_r[en]) ? std::max(veh[0].body_r[en], 0.0f) : 0.0f;
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++) {
      X(en)[s][r] = r < rdim / 2 ? held(X(en)[s][r], 0.0f, lim) : held(X(en)[s][r], -lim, 0.0f);
      Y(en)[s][r] = held(Y(en)[s][r], -lim, lim);
    }
}

// ------------------------------------------------------------------ drawing

void draw_station(int en, int rdim, int s, float x_ref)
{
  const float k = BODY_station_scale(en);
  BTN_sprite(AT_BODY_BACKDROP, x_ref + 35, BODY_Y_REF - 1, OWN_COLOURS);
  OGL_scissors(x_ref, BODY_Y_REF - BODY_BOX_DXY, BODY_BOX_DXY, 2 * BODY_BOX_DXY);
  float x1 = 0, y1 = 0;
  for (int r = 0; r < rdim / 2; r++) {
    const float x = x_ref + pln_stg.fuse_osx + pixel(X(en)[s][r] * k);
    const float y = BODY_Y_REF + pln_stg.fuse_osy + pixel(Y(en)[s][r] * k);
    if (r > 0) OGL_line(OUTLINE_COLOUR, 1.0f, x1, y1, x, y);
    if (PLN_body_lock(en, s, r)) OGL_fillrect(OUTLINE_COLOUR, 1.0f, x - 2, y - 2, 5, 5);
    else OGL_framerect(OUTLINE_COLOUR, 1.0f, x - 2, y - 2, 5, 5);
    x1 = x;
    y1 = y;
  }
  OGL_scissors_end();
}

// The copy arrows and the copy-and-paste marks; the copy mark of the
// remembered station in the accent colour.
void draw_marks(int sdim, int s, float x_ref)
{
  if (s != 0) BTN_sprite(AT_BODY_COPY_LEFT, x_ref + 15, BODY_Y_REF - 82, OWN_COLOURS);
  if (s != sdim - 1) BTN_sprite(AT_BODY_COPY_RIGHT, x_ref + 55, BODY_Y_REF - 82, OWN_COLOURS);
  BTN_sprite(AT_BODY_COPY, x_ref + 15, BODY_Y_REF - 102, s == copied ? REMEMBERED_COLOUR : OWN_COLOURS);
  BTN_sprite(AT_BODY_PASTE, x_ref + 55, BODY_Y_REF - 102, OWN_COLOURS);
}

std::string label(int n) { return stl.text[n]; }

void group_copy_buttons(int en)
{
  int first = 0, count = 0;
  if (en >= 45 && en <= 52) first = 45, count = 8;
  else if (en >= 53 && en <= 60) first = 53, count = 8;
  else if (en >= 61 && en <= 66) first = 61, count = 6;
  for (int i = 0; i < count; i++)
    if (BTN_action(524, 599 - 20.0f * i, 0, 0, label(TEXT_COPY_FIRST + i))) {
      copy_body(first + i, en);
      veh[0].part_eq[en] = veh[0].part_eq[first + i];
    }
}

void part_fields(int en)
{
  veh_struct& v = veh[0];
  const int w = mnw.top_win;
  if (en == FUSELAGE) BTN_flt(100, 469, &v.fuse_cd, 4, 3, 0, label(TEXT_CD));
  BTN_flt_range(100, 519, &v.body_r[en], 4, 2, 0.1f, 999.9f, label(TEXT_LIMIT));
  if (w == WIN_FUSELAGE || w == WIN_BODIES_45) {
    BTN_flt(690, 569, &v.Zarm[en], 5, 2, 1, xyz_name(label(TEXT_LOC_Z), 'z'));
    BTN_flt(690, 519, &v.Xarm[en], 5, 2, 1, xyz_name(label(TEXT_LOC_X), 'x'));
    BTN_flt(690, 469, &v.Yarm[en], 5, 2, 1, xyz_name(label(TEXT_LOC_Y), 'y'));
  }
  if (w != WIN_WEAPON) {
    BTN_flt(880, 569, &v.part_psi[en], 5, 2, 1, "heading offset|(deg)");
    BTN_flt(880, 519, &v.part_the[en], 5, 2, 1, "pitch offsett|(deg)");
    BTN_flt(880, 469, &v.part_phi[en], 5, 2, 1, "roll offset|(deg)");
  }
}

// The three typed coordinates of a column: X and Y of the selected point,
// Z of the whole station.
void column_fields(int en, int rdim, int s, float x_ref)
{
  const int r = std::clamp(r_use[s], 0, rdim / 2 - 1);
  const float o_z = Z(en)[s][0];
  if (BTN_flt_undo(x_ref + 7, BODY_Y_REF - 137, &X(en)[s][r], 5, 2, 1, xyz_name(label(TEXT_POINT), 'x'), "Edit X"))
    UNDO_CompleteCommand();
  if (BTN_flt_undo(x_ref + 7, BODY_Y_REF - 179, &Y(en)[s][r], 5, 2, 1, xyz_name(label(TEXT_POINT), 'y'), "Edit Y"))
    UNDO_CompleteCommand();
  if (BTN_flt_undo(x_ref + 7, BODY_Y_REF + 98, &Z(en)[s][0], 5, 2, 1, xyz_name(label(TEXT_POINT), 'z'), "Edit Z")) {
    BODY_station_follow_z(en, s, rdim, o_z);
    UNDO_CompleteCommand();
  }
}

void station_editor(int en, int sdim, int rdim)
{
  veh_struct& v = veh[0];
  const bool weapon = mnw.top_win == WIN_WEAPON;
  float x2 = 0, y2 = 0;
  BTN_subwin(64, 13, 10, 34, -1, 396, label(weapon ? TEXT_WEAPON_POINTS : TEXT_POINTS), &x2, &y2);
  BTN_subwin(64, 13, 10, 34 + 396, 584, -1, label(TEXT_STATIONS), &x2, &y2);
  BTN_subwin(64, 13, 10 + 584, 34 + 396, -1, -1, label(TEXT_BODY), &x2, &y2);
  if (!weapon) {
    if (en == FUSELAGE) BTN_bool(255, 638, &v.part_eq[en], label(TEXT_FUSELAGE), 0);
    else if (en >= 45 && en <= 52) BTN_bool(255, 638, &v.part_eq[en], label(TEXT_BODY_HERE), 0);
    else if (en >= 53 && en <= 60) BTN_bool(255, 638, &v.part_eq[en], label(TEXT_NACELLE), 0);
  }
  if (!weapon && v.part_eq[en] == 0) return;
  OGL_string(HINT_COLOUR, 275, 396,
             "(Double-click on a node to 'LOCK' it, preventing smoothing operations from moving that node)", NO_WRAP,
             HINT_CHARSET);
  if (BTN_action(mnw.win_dx / 2, 18, 0, 0, label(TEXT_RESET_VIEW))) {
    pln_stg.fuse_osx = pln_stg.fuse_osy = 0.0f;
    pln_stg.fuse_zoom = 1.0f;
  }
  BTN_display_number(310, 519, BODY_volume(en, sdim, rdim), 6, 0, "body volume|(ft^3)");
  part_fields(en);
  if (!weapon) group_copy_buttons(en);
  if (en == FUSELAGE) {
    BTN_sprite(AT_BODY_SCROLL_LEFT, 28, BODY_Y_REF, OWN_COLOURS);
    BTN_sprite(AT_BODY_SCROLL_RIGHT, mnw.win_dx - 28, BODY_Y_REF, OWN_COLOURS);
  }
  for (int c = 0; c < COLUMNS; c++) {
    const int s = c + s_os;
    if (s < 0 || s >= sdim) continue;
    column_fields(en, rdim, s, BODY_column_x(c));
  }
  BODY_station_input(en, sdim, rdim);
  for (int c = 0; c < COLUMNS; c++) {
    const int s = c + s_os;
    if (s < 0 || s >= sdim) continue;
    draw_marks(sdim, s, BODY_column_x(c));
    draw_station(en, rdim, s, BODY_column_x(c));
  }
}

}  // namespace

float BODY_column_x(int c) { return 37.0f + 80.0f * c; }
int BODY_first_station() { return s_os; }
int BODY_selected_point(int s) { return s >= 0 && s < ACF_BODY_SECTS ? r_use[s] : 0; }

float BODY_station_scale(int en)
{
  const float k = BODY_BOX_DXY / veh[0].body_r[en] * pln_stg.fuse_zoom;
  return std::isfinite(k) && k > 0.0f ? k : BODY_BOX_DXY;
}

float BODY_volume(int en, int sdim, int rdim)
{
  auto area = [&](int s) {
    float a = 0.0f;
    for (int r = 0; r <= rdim - 2; r++)
      a += std::fabs((X(en)[s][r] + X(en)[s][r + 1]) / 2 * (Y(en)[s][r + 1] - Y(en)[s][r]));
    return a;
  };
  float vol = 0.0f;
  for (int s = 0; s <= sdim - 2; s++) vol += (Z(en)[s + 1][0] - Z(en)[s][0]) * (area(s) + area(s + 1)) / 2;
  return vol;
}

void BODY_station_follow_z(int en, int s, int rdim, float o_z)
{
  const float dz = Z(en)[s][0] - o_z;
  for (int r = 1; r < rdim; r++) Z(en)[s][r] += dz;
}

void BODY_station_input(int en, int sdim, int rdim)
{
  scroll(en, sdim);
  for (int c = 0; c < COLUMNS; c++) {
    const int s = c + s_os;
    if (s < 0 || s >= sdim) continue;
    const float x_ref = BODY_column_x(c);
    copy_and_paste(en, sdim, rdim, s, x_ref);
    station_box(en, sdim, rdim, s, x_ref);
    mirror(en, s, rdim);
  }
  hold_limits(en, sdim, rdim);
}

void copy_body(int e1, int e2)
{
  if (e1 < 0 || e1 >= ACF_PARTS || e2 < 0 || e2 >= ACF_PARTS) return;
  UNDO_Command step("Copy body.");
  veh_struct& v = veh[0];
  v.body_r[e2] = v.body_r[e1];
  const int sdim = f_body_s_DIM(0, e1, 0), rdim = f_body_r_DIM(e1, 0);
  for (int s = 0; s < sdim && s < ACF_BODY_SECTS; s++)
    for (int r = 0; r < rdim && r < ACF_BODY_POINTS; r++) {
      X(e2)[s][r] = X(e1)[s][r];
      Y(e2)[s][r] = Y(e1)[s][r];
      Z(e2)[s][r] = Z(e1)[s][r];
    }
  step.Commit();
}

void copy_station(int en, int s_src, int s_dst, int rdim)
{
  if (s_src < 0 || s_src >= ACF_BODY_SECTS || s_dst < 0 || s_dst >= ACF_BODY_SECTS || rdim <= 0) return;
  UNDO_Command step("Copy station");
  float z_src = 0.0f, z_dst = 0.0f;
  for (int r = 0; r < rdim; r++) {
    z_src += Z(en)[s_src][r];
    z_dst += Z(en)[s_dst][r];
  }
  const float dz = (z_dst - z_src) / rdim;
  for (int r = 0; r < rdim; r++) {
    X(en)[s_dst][r] = X(en)[s_src][r];
    Y(en)[s_dst][r] = Y(en)[s_src][r];
    Z(en)[s_dst][r] = Z(en)[s_src][r] + dz;
  }
  step.Commit();
}

void BODY_update(int en, int sdim, int rdim)
{
  if (en < 0 || en >= ACF_PARTS || sdim < 2 || sdim > ACF_BODY_SECTS || rdim < 4 || rdim > ACF_BODY_POINTS) return;
  BTN_frame1(1, mnw.win_dx / 2, mnw.win_dy - 80, mnw.win_dx, 0);
  BTN_tab(0, 1, &pln_stg.body_edit_view, label(TEXT_VIEW_STATIONS));
  BTN_tab(1, 1, &pln_stg.body_edit_view, label(TEXT_VIEW_TOP));
  BTN_tab(2, 1, &pln_stg.body_edit_view, label(TEXT_VIEW_FRONT));
  if (pln_stg.body_edit_view == 0) station_editor(en, sdim, rdim);
  else BODY_views(en, sdim, rdim);
}

int BODY_window()
{
  switch (mnw.top_win) {
  case WIN_FUSELAGE: BODY_update(FUSELAGE, 20, 18); return 1;
  case WIN_BODIES_45: BODY_update(45 + std::clamp(pln_stg.bodyW_tab, 0, 7), 12, 18); return 1;
  case WIN_BODIES_53: BODY_update(53 + std::clamp(pln_stg.naceW_tab, 0, 7), 12, 18); return 1;
  case WIN_BODIES_61: BODY_update(61 + std::clamp(pln_stg.fairW_tab, 0, 5), 8, 10); return 1;
  case WIN_WEAPON:
    if (pln_stg.wbldW_tab != WEAPON_BODY_TAB) return 0;
    BODY_update(WPN_BODY, 12, 18);
    return 1;
  default: return 0;
  }
}
