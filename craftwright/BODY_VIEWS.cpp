// The body editor's top, side and bottom views (view 1) and front and back
// views (view 2): the whole grid plotted to scale, points picked and dragged
// in the plane of the plot, tracing pictures behind the long views.
#include <algorithm>
#include <cmath>
#include <string>

#include "BODY_EDIT.h"
#include "HL_BITMAP.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "PLN_FILE.h"
#include "PLN_KEYS.h"
#include "PLN_LOCK.h"
#include "PLN_STG.h"

namespace {

// Sub-views of one view must share width and half height, because BODY_view_scale measures only
// the first entry.
constexpr body_sub_view VIEW1[] = {{415, 553, 20, 1004, 94}, {416, 346, 20, 1004, 94}, {417, 139, 20, 1004, 94}};
constexpr body_sub_view VIEW2[] = {{361, 346, 20, 497, 301}, {363, 346, 527, 1004, 301}};
constexpr int TOP = 1, SIDE = 2, BOTTOM = 3;
constexpr int LINE_COLOUR = 40, PICTURE_COLOUR = 43, FRAME_SUNKEN = 15, BLEND_PICTURE = 5;
constexpr int FT_BMP_PICTURE = 16;
constexpr float FAR = 9999.0f;
constexpr int TEXT_RESET_ONE = 310, TEXT_RESET_ALL = 311, TEXT_LOAD_TOP = 312, TEXT_LOAD_SIDE = 313,
              TEXT_CLEAR_TOP = 333, TEXT_CLEAR_SIDE = 334;

int did_edit = 0;
int command_open = 0;
// The selection outlives a frame and is not tied to a body, so code that indexes with it first
// checks or clamps it. v_sel 0 means nothing has been picked yet.
int v_sel = 0, s_sel = 0, r_sel = 0;
float press_mx = 0, press_my = 0;  // where the button went down

float (&X(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_X[en]; }
float (&Y(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_Y[en]; }
float (&Z(int en))[ACF_BODY_SECTS][ACF_BODY_POINTS] { return veh[0].body_Z[en]; }

float held(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// A coordinate that is not finite or reaches a million pixels becomes -1e6, so far from the
// pointer that pick's FAR limit passes it over.
float pixel(float v) { return std::isfinite(v) && std::fabs(v) < 1e6f ? std::round(v) : -1e6f; }

struct extents {
  float lon_lo = 0, lon_hi = 0, vrt_hi = 0;
};

// The ranges start at 0 and so take in the origin: stations from Z 5 to 25 give 0 to 25. vrt_hi is
// one reach shared by X and Y.
extents body_extents(int en, int sdim, int rdim)
{
  extents e;
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++) {
      e.lon_lo = std::min(e.lon_lo, Z(en)[s][r]);
      e.lon_hi = std::max(e.lon_hi, Z(en)[s][r]);
      e.vrt_hi = std::max({e.vrt_hi, std::fabs(X(en)[s][r]), std::fabs(Y(en)[s][r])});
    }
  return e;
}

// Window pixel of point (s, r) in sub-view v, with the frame's extents and
// scale worked out once.
void plot_pixel(int view, int v, int en, int s, int r, float lon_lo, float scale, float* x, float* y)
{
  const body_sub_view& p = (view == 1 ? VIEW1 : VIEW2)[v - 1];
  if (view == 1) {
    // The bottom plot negates X and drag negates it again on the way back, so the two must change
    // together.
    const float vert = v == TOP ? X(en)[s][r] : (v == SIDE ? Y(en)[s][r] : -X(en)[s][r]);
    *x = pixel((Z(en)[s][r] - lon_lo) * scale) + p.x_lo + pln_stg.fuse_osx;
    *y = p.cy + pixel(vert * scale) + pln_stg.fuse_osy;
  } else {
    *x = pixel(X(en)[s][r] * scale) + p.x_lo + pln_stg.fuse_osx;
    *y = p.cy + pixel(Y(en)[s][r] * scale) + pln_stg.fuse_osy;
  }
}

bool in_plot(const body_sub_view& p)
{
  return mnw.mx >= p.x_lo && mnw.mx <= p.x_hi && mnw.my >= p.cy - p.half && mnw.my <= p.cy + p.half;
}

void pick(int view, int en, int sdim, int rdim)
{
  const body_sub_view* subs = nullptr;
  const int n = BODY_sub_views(view, &subs);
  const float lon_lo = body_extents(en, sdim, rdim).lon_lo, scale = BODY_view_scale(view, en, sdim, rdim);
  float best = FAR;
  for (int v = 1; v <= n; v++)
    for (int s = 0; s < sdim; s++)
      for (int r = 0; r < rdim; r++) {
        if (!BODY_shown(view, v, s, r, sdim, rdim)) continue;
        float x = 0, y = 0;
        plot_pixel(view, v, en, s, r, lon_lo, scale, &x, &y);
        const float d = std::hypot(x - mnw.mx, y - mnw.my);
        // Only a strictly nearer point wins, so of points on the same pixel the lowest sub-view,
        // then station, then point is kept. With nothing nearer than FAR the old selection stays.
        if (d < best) {
          best = d;
          v_sel = v;
          s_sel = s;
          r_sel = r;
        }
      }
}

// The selected point follows the pointer in the plane of its plot.
void drag(int view, int en, int sdim, int rdim)
{
  const body_sub_view* subs = nullptr;
  const int n = BODY_sub_views(view, &subs);
  // The selection may be stale: sub-view 3 of view 1 does not exist in view 2.
  if (v_sel < 1 || v_sel > n || s_sel < 0 || s_sel >= sdim || r_sel < 0 || r_sel >= rdim) return;
  const body_sub_view& p = subs[v_sel - 1];
  if (!in_plot(p)) return;
  if (mnw.mouse_double_clicked) {
    char& lock = PLN_body_lock(en, s_sel, r_sel);
    lock = !lock;
  }
  // A press that has not moved yet leaves the point where it is.
  if (mnw.mx == press_mx && mnw.my == press_my) return;
  // The limits come from the body as it stands this frame, so a drag cannot carry a point past the
  // body's present reach.
  const extents e = body_extents(en, sdim, rdim);
  const float scale = BODY_view_scale(view, en, sdim, rdim);
  // This undoes plot_pixel: at 47 pixels per foot without pan, a pointer at 393 in the side plot
  // gives (393 - 346) / 47 = 1 foot.
  const float vrt = held((mnw.my - p.cy - pln_stg.fuse_osy) / scale, -e.vrt_hi, e.vrt_hi);
  float& x = X(en)[s_sel][r_sel];
  float& y = Y(en)[s_sel][r_sel];
  float& z = Z(en)[s_sel][r_sel];
  const float was[3] = {x, y, z};
  if (view == 1) {
    z = held((mnw.mx - p.x_lo - pln_stg.fuse_osx) / scale + e.lon_lo, e.lon_lo, e.lon_hi);
    if (v_sel == TOP) x = vrt;
    else if (v_sel == SIDE) y = vrt;
    else x = -vrt;
  } else {
    x = held((mnw.mx - p.x_lo - pln_stg.fuse_osx) / scale, -e.vrt_hi, e.vrt_hi);
    y = vrt;
  }
  // The first, last and two middle points are kept on the centre plane, so their sideways movement
  // is dropped. With 18 points these are 0, 17, 8 and 9.
  if (r_sel == 0 || r_sel == rdim - 1 || r_sel == rdim / 2 || r_sel == rdim / 2 - 1) x = 0.0f;
  // Points pair up from the two ends of the ring: of 18, point 3 mirrors point 14, with X negated
  // and Y and Z equal.
  const int m = rdim - 1 - r_sel;
  X(en)[s_sel][m] = -x;
  Y(en)[s_sel][m] = y;
  Z(en)[s_sel][m] = z;
  PLN_body_lock(en, s_sel, m) = PLN_body_lock(en, s_sel, r_sel);
  // Only a point that moved makes the command a step.
  if (x != was[0] || y != was[1] || z != was[2]) did_edit = 1;
}

void reset_station(int en, int s, int rdim)
{
  // Point 0 is the reference; the others take its Z, which flattens the station into one plane and
  // leaves X and Y alone.
  for (int r = 1; r < rdim; r++) Z(en)[s][r] = Z(en)[s][0];
}

void tracing_picture(int slot, const body_sub_view& p)
{
  const float dx_vis = ren.tex_dx_vis[slot], dy_vis = ren.tex_dy_vis[slot];
  const float dx_tot = ren.tex_dx_tot[slot], dy_tot = ren.tex_dy_tot[slot];
  if (dx_vis <= 0 || dy_vis <= 0 || dx_tot <= 0 || dy_tot <= 0) return;
  // The width follows from the plot's height to keep the proportions: 800 by 200 visible pixels at
  // 188 high become 752 wide. Zoom and pan do not enter.
  const float h = 2 * p.half, w = h * dx_vis / dy_vis;
  const float y1 = p.cy - p.half, y2 = p.cy + p.half, s = dx_vis / dx_tot, t = dy_vis / dy_tot;
  OGL_2dquad(slot, PICTURE_COLOUR, 0.5f, p.x_lo, y1, 0, 0, p.x_lo, y2, 0, t, p.x_lo + w, y2, s, t, p.x_lo + w, y1, s, 0,
             1, BLEND_PICTURE);
}

void picture_buttons()
{
  struct picture_button {
    float x_load, x_clear;
    int text_load, text_clear, slot;
    int* flag;
  };
  const picture_button buttons[] = {
      {120, 308, TEXT_LOAD_TOP, TEXT_CLEAR_TOP, BODY_TOP_SLOT, &pln_stg.has_t_pln_fuse_top},
      {520, 714, TEXT_LOAD_SIDE, TEXT_CLEAR_SIDE, BODY_SIDE_SLOT, &pln_stg.has_t_pln_fuse_lft},
  };
  for (const picture_button& b : buttons) {
    if (BTN_action(b.x_load, 18, 0, 1, stl.text[b.text_load])) {
      std::string file, path;
      // Cancelling the dialog leaves the flag as it was, while a failed load turns it off.
      if (pln_file_svc.dialog_opensave(998, FT_BMP_PICTURE, &file, &path))
        *b.flag = OGL_texbmp(BMP_LOAD_TEXTURE, b.slot, BMP_FILTER_MAGENTA, path) != 0;
    }
    if (BTN_action(b.x_clear, 18, 0, 1, stl.text[b.text_clear])) *b.flag = 0;
  }
}

void draw_plot(int view, int v, int en, int sdim, int rdim)
{
  const body_sub_view& p = (view == 1 ? VIEW1 : VIEW2)[v - 1];
  BTN_frame2(FRAME_SUNKEN, p.x_lo - 10, p.cy - p.half - 10, p.x_hi - p.x_lo + 20, (p.half + 10) * 2, stl.text[p.title]);
  if (view == 1 && v != SIDE && pln_stg.has_t_pln_fuse_top) tracing_picture(BODY_TOP_SLOT, p);
  if (view == 1 && v == SIDE && pln_stg.has_t_pln_fuse_lft) tracing_picture(BODY_SIDE_SLOT, p);
  OGL_scissors(p.x_lo, p.cy - p.half, p.x_hi - p.x_lo, 2 * p.half);
  const float lon_lo = body_extents(en, sdim, rdim).lon_lo, scale = BODY_view_scale(view, en, sdim, rdim);
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++) {
      if (!BODY_shown(view, v, s, r, sdim, rdim)) continue;
      float x = 0, y = 0, xr = 0, yr = 0, xs = 0, ys = 0;
      plot_pixel(view, v, en, s, r, lon_lo, scale, &x, &y);
      // The modulo joins the last point to point 0 and closes the ring. At the last station the
      // min below gives a lengthwise line of no length.
      plot_pixel(view, v, en, s, (r + 1) % rdim, lon_lo, scale, &xr, &yr);
      plot_pixel(view, v, en, std::min(s + 1, sdim - 1), r, lon_lo, scale, &xs, &ys);
      OGL_line(LINE_COLOUR, 1.0f, x, y, xr, yr);
      OGL_line(LINE_COLOUR, 1.0f, x, y, xs, ys);
      if (PLN_body_lock(en, s, r)) OGL_fillrect(LINE_COLOUR, 1.0f, x - 2, y - 2, 5, 5);
      else OGL_framerect(LINE_COLOUR, 1.0f, x - 2, y - 2, 5, 5);
    }
  OGL_scissors_end();
}

}  // namespace

int BODY_sub_views(int view, const body_sub_view** out)
{
  *out = view == 1 ? VIEW1 : VIEW2;
  return view == 1 ? 3 : 2;
}

int BODY_shown(int view, int v, int s, int r, int sdim, int rdim)
{
  if (view == 1) {
    // With 18 points the limits are 4 and 13: the top plot takes 0 to 3 and 14 to 17, the bottom 4
    // to 13, the side 9 to 17.
    if (v == TOP) return r < rdim / 4 || r > 3 * rdim / 4;
    if (v == SIDE) return r >= rdim / 2 && r <= rdim;
    return r >= rdim / 4 && r <= 3 * rdim / 4;
  }
  // The middle station belongs to both plots: of 20 stations, number 10 is in front and back.
  return v == 1 ? s <= sdim / 2 : s >= sdim / 2;
}

float BODY_view_scale(int view, int en, int sdim, int rdim)
{
  const extents e = body_extents(en, sdim, rdim);
  const body_sub_view& p = view == 1 ? VIEW1[0] : VIEW2[0];
  // With no extent this division gives infinity, which the isfinite test below turns into the
  // fallback scale.
  const float tall = p.half / e.vrt_hi;
  // A body 20 feet long reaching 2 feet gives min(984 / 20, 94 / 2) = 47 pixels per foot at zoom
  // 1. The front and back plots start at X 0 and are wider than their half height, so height alone
  // decides there.
  const float scale = (view == 1 ? std::min((p.x_hi - p.x_lo) / (e.lon_hi - e.lon_lo), tall) : tall) * pln_stg.fuse_zoom;
  return std::isfinite(scale) && scale > 0.0f ? scale : p.half;
}

void BODY_view_pixel(int view, int v, int en, int s, int r, int sdim, int rdim, float* x, float* y)
{
  plot_pixel(view, v, en, s, r, body_extents(en, sdim, rdim).lon_lo, BODY_view_scale(view, en, sdim, rdim), x, y);
}

void BODY_views_input(int view, int en, int sdim, int rdim)
{
  if (mnw.mouse_clicked) {
    did_edit = 0;
    // Marks a press that began here, so that a drag or release without one does nothing.
    command_open = 1;
    press_mx = mnw.mx;
    press_my = mnw.my;
    // The snapshot must precede drag's first write, which can follow in this same call.
    UNDO_BeginCommand("Edit vertex.");
    pick(view, en, sdim, rdim);
  }
  if (mnw.now_dragging && command_open) drag(view, en, sdim, rdim);
  if (mnw.mouse_lifted && command_open) {
    command_open = 0;
    // did_edit stays set once a point has moved, so dragging it back to its start still records a
    // step. A plain click aborts, which leaves the redo stack alone.
    did_edit ? UNDO_CompleteCommand() : UNDO_AbortCommand();
  }
}

void BODY_view_selection(int* v, int* s, int* r)
{
  *v = v_sel;
  *s = s_sel;
  *r = r_sel;
}

void BODY_views(int en, int sdim, int rdim)
{
  const int view = pln_stg.body_edit_view == 1 ? 1 : 2;
  if (BTN_action(680, mnw.win_dy - 92, 0, 1, stl.text[TEXT_RESET_ONE])) {
    UNDO_Command step("Reset one station offsets.");
    // The clamp covers a selection left from a body with more stations; it needs sdim to be at
    // least 1.
    reset_station(en, std::clamp(s_sel, 0, sdim - 1), rdim);
    step.Commit();
  }
  if (BTN_action(885, mnw.win_dy - 92, 0, 1, stl.text[TEXT_RESET_ALL])) {
    UNDO_Command step("Reset all stations.");
    for (int s = 0; s < sdim; s++) reset_station(en, s, rdim);
    step.Commit();
  }
  picture_buttons();
  const body_sub_view* subs = nullptr;
  const int n = BODY_sub_views(view, &subs);
  for (int v = 1; v <= n; v++) draw_plot(view, v, en, sdim, rdim);
  // The plots are already drawn, so a drag made here shows in the next frame.
  BODY_views_input(view, en, sdim, rdim);
}
