// The interface's own look: window frames, bars, controls, cursors, icons and
// the palette swatches, each drawn into its cell of the atlas table.
//
// Frames are stretched by repeating the middle of their cells, so every band
// that repeats is drawn uniform along its length: bars are constant across
// their middle columns, nine-cell frames across their middle fifth both ways.
// Cairo draws in each cell with y downward from the cell's top row.
#include <algorithm>
#include <cmath>

#include "artgen.h"

namespace {

// Channels run from 0 to 1, the range Cairo takes, while the theme is written in bytes through
// rgb8. draw_swatches does not use this type: it copies table bytes straight into the image, so no
// conversion comes between them.
struct Rgb {
  double r, g, b;
};

// The divisor is a double, so the integer channels are not cut down to 0 or 1: rgb8(50, 59, 72)
// gives about 0.196, 0.231 and 0.282. Nothing is clamped, so arguments must lie in 0 to 255.
constexpr Rgb rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// The theme. Text colours are the swatches of the cell table; these are the
// surfaces the text stands on.
constexpr Rgb kWindowBody = rgb8(50, 59, 72);
constexpr Rgb kWindowEdge = rgb8(104, 120, 142);
constexpr Rgb kWindowOutline = rgb8(10, 13, 18);
constexpr Rgb kTitleTop = rgb8(66, 100, 150);
constexpr Rgb kTitleBottom = rgb8(38, 64, 104);
constexpr Rgb kSubwinBody = rgb8(60, 70, 86);
// Shared by the inset frame and, at 0.9 opacity, the backdrop of the body editor's station boxes,
// so a change here shows in both.
constexpr Rgb kInsetBody = rgb8(33, 40, 50);
constexpr Rgb kTipBody = rgb8(52, 50, 38);
constexpr Rgb kTipEdge = rgb8(190, 160, 90);
constexpr Rgb kListBody = rgb8(20, 25, 32);
constexpr Rgb kMenuBody = rgb8(44, 53, 66);
// The well of the entry bar, the check box, the radio button and the menu tick box, which
// therefore stay alike.
constexpr Rgb kFieldBody = rgb8(16, 20, 26);
// This pair shades both the stretchable button bar and the raised faces from button_face. Their
// pressed looks use literal colours repeated in draw_bars and button_face, so a new theme has to
// change those two places as well.
constexpr Rgb kButtonTop = rgb8(96, 114, 140);
constexpr Rgb kButtonBottom = rgb8(62, 76, 96);
constexpr Rgb kAccentTop = rgb8(120, 185, 255);
constexpr Rgb kAccentBottom = rgb8(46, 112, 200);
constexpr Rgb kDark = rgb8(12, 15, 20);
constexpr Rgb kLight = rgb8(150, 165, 185);

// Replaces the context's current source, whether colour or gradient, and leaves the path alone.
// The source stays in force for later fills and strokes until it is replaced, which is why some
// shapes below are filled twice after one call.
void set(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// The gradient runs between y0 and y1 in the coordinates in force at the call, and a gradient's
// end colours continue beyond them. It changes the source but not the path, so it may come before
// or after the shape is laid.
void vgradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom)
{
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so this drops just the one made here and
  // the source stays usable.
  cairo_pattern_destroy(p);
}

// Lays a closed path and paints nothing, so the caller sets the colour and fills. The corners may
// come in either turning direction.
void triangle(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2)
{
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_close_path(cr);
}

// Returns a reference into the table itself and does no range check, so id must be a valid index
// of atlas_cell.
const atlas_rect& rect_of(int id) { return atlas_cell[id].r; }

// ---------------------------------------------------------------- nine-cell frames

// A soft shadow around the rectangle [x0, x1] x [y0, y1] (cell pixels, y
// downward), fading over `reach` pixels; uniform along straight edges.
void soft_shadow(art_image_struct& img, const atlas_rect& r, double x0, double y0, double x1, double y1,
                 double reach, double strength)
{
  // The cell's ranges are half open, with t1 and s1 outside. The extra test against img.h stops
  // the walk at the image's last row.
  for (int t = r.t0; t < r.t1 && t < img.h; ++t) {
    // Rows count upward in t while y counts downward, so the row is flipped, and the half puts the
    // sample at the pixel's centre. For t0 = 0 and t1 = 100, row 99 gives y = 0.5 and row 0 gives
    // y = 99.5.
    const double y = r.t1 - 1 - t + 0.5;
    for (int s = r.s0; s < r.s1; ++s) {
      const double x = s - r.s0 + 0.5;
      // The distance is zero between the two sides and grows outside them. Beside a straight edge
      // one of dx and dy is zero, so the shadow does not vary along the edge and can be repeated;
      // at the corners both count and the shadow rounds off.
      const double dx = std::max({x0 - x, 0.0, x - x1});
      const double dy = std::max({y0 - y, 0.0, y - y1});
      const double d = std::sqrt(dx * dx + dy * dy);
      // Leaves f above zero below, and pixels at or beyond the reach untouched. The reach itself
      // must be positive, which draw_nine ensures by passing at least 2.
      if (d >= reach) continue;
      const double f = 1.0 - d / reach;
      // The square makes the shadow fall off fast at first and then fade gently to nothing. At
      // strength 0.55 the alpha is 140 at the rectangle and 35 halfway out. Strength must stay
      // within 0 to 1 for the result to fit a byte.
      const uint8_t px[4] = {0, 0, 0, static_cast<uint8_t>(std::lround(255.0 * strength * f * f))};
      ART_blend_px(ART_px(img, s, t), px);
    }
  }
}

// One look of a frame, handed to draw_nine together with the overhangs. The shadow is the alpha at
// the window's rim, from 0 to 1, and 0 skips the shadow pass altogether.
struct NineStyle {
  Rgb body;
  Rgb edge;
  bool title_bar;
  bool sunken;  // bevel dark above, light below: a panel set into its window
  double shadow;
};

// Draws a nine-cell frame: the window rectangle is the cell less the frame's
// overhang (shadow_dx left and right, shadow_dyb below, shadow_dyt above).
void draw_nine(art_image_struct& img, int id, int sdx, int sdyb, int sdyt, const NineStyle& st)
{
  const atlas_rect& r = rect_of(id);
  // The width serves as the height too, so a nine-cell frame needs a square cell.
  const double d = r.s1 - r.s0;
  // In a 100-pixel cell the overhangs 9, 14 and 4 leave the window x from 9 to 91 and y from 4 to
  // 86. The larger space below is where the shadow falls.
  const double x0 = sdx, x1 = d - sdx, y0 = sdyt, y1 = d - sdyb;
  // Drawn before the frame, which then covers the shadow's full-strength middle. The rectangle is
  // moved down so the light seems to come from above. With 14 pixels below, it ends at y1 + 2 and
  // fades over 12, reaching zero exactly at the cell's bottom.
  if (st.shadow > 0) soft_shadow(img, r, x0 + 1, y0 + 3, x1 - 1, y1 + 2, std::max(2.0, sdyb - 2.0), st.shadow);
  ART_draw_cairo(img, r, [&](cairo_t* cr, int, int) {
    // Small cells keep their corners clear of the repeated middle fifth.
    const double rad = d >= 100 ? 4.0 : 2.0;
    if (!st.sunken) {
      // Three fills, each one pixel further in, leave a ring of outline and a ring of edge around
      // the body. With an overhang of 9 the outline lies in column 9, the edge in column 10, and
      // the body starts at 11.
      ART_round_rect(cr, x0, y0, x1 - x0, y1 - y0, rad);
      set(cr, kWindowOutline);
      cairo_fill(cr);
      ART_round_rect(cr, x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2, rad - 1);
      set(cr, st.edge);
      cairo_fill(cr);
      // The body has square corners yet stays inside the rounded edge. At radius 4 its corner lies
      // about 2.83 from the centre of the edge's corner arc, whose radius is 3.
      cairo_rectangle(cr, x0 + 2, y0 + 2, x1 - x0 - 4, y1 - y0 - 4);
      set(cr, st.body);
      cairo_fill(cr);
    } else {
      // The bevel comes from overpainting: light over the whole rectangle, dark over all but the
      // last column and row, then the body one pixel in. Light survives on the right and bottom,
      // dark on the left and top. Any other order would hide the bevel.
      cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
      set(cr, kLight, 0.55);
      cairo_fill(cr);
      cairo_rectangle(cr, x0, y0, x1 - x0 - 1, y1 - y0 - 1);
      set(cr, kDark);
      cairo_fill(cr);
      cairo_rectangle(cr, x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2);
      set(cr, st.body);
      cairo_fill(cr);
    }
    if (st.title_bar) {
      // The title's baseline lies 13 units under the window's top edge.
      const double ty0 = y0 + 2, ty1 = y0 + 21;
      // The bar starts inside the two rings of the raised border. With 4 pixels of overhang above,
      // it fills rows 6 to 24, its highlight covers row 6 and the dark line below takes row 25.
      cairo_rectangle(cr, x0 + 2, ty0, x1 - x0 - 4, ty1 - ty0);
      vgradient(cr, ty0, ty1, kTitleTop, kTitleBottom);
      cairo_fill(cr);
      cairo_rectangle(cr, x0 + 2, ty0, x1 - x0 - 4, 1);
      set(cr, rgb8(140, 175, 225));
      cairo_fill(cr);
      cairo_rectangle(cr, x0 + 2, ty1, x1 - x0 - 4, 1);
      set(cr, kDark);
      cairo_fill(cr);
    }
  });
}

// The three numbers after each id are the overhang at the sides, below and above. They fix where
// the window's rim lies in its cell, and the one below also sets the shadow's reach, so they
// cannot be changed for looks alone.
void draw_frames_nine(art_image_struct& img)
{
  draw_nine(img, AT_NINE_WINDOW, 9, 14, 4, {kWindowBody, kWindowEdge, true, false, 0.55});
  draw_nine(img, AT_NINE_PLAIN, 9, 14, 4, {kWindowBody, kWindowEdge, false, false, 0.55});
  draw_nine(img, AT_NINE_SUBWIN, 9, 14, 4, {kSubwinBody, rgb8(88, 102, 122), false, false, 0.35});
  draw_nine(img, AT_NINE_TIP, 9, 14, 4, {kTipBody, kTipEdge, false, false, 0.55});
  draw_nine(img, AT_NINE_INSET, 9, 14, 4, {kInsetBody, kDark, false, true, 0.0});
  // An overhang of 2 leaves no room for a shadow, so the strength is 0 and the well fills nearly
  // the whole cell.
  draw_nine(img, AT_NINE_LIST, 2, 2, 2, {kListBody, kDark, false, true, 0.0});
  draw_nine(img, AT_NINE_MENU, 8, 13, 2, {kMenuBody, rgb8(92, 108, 130), false, false, 0.6});
  draw_nine(img, AT_NINE_SPARE, 6, 9, 4, {kSubwinBody, kWindowEdge, false, false, 0.45});
}

// ---------------------------------------------------------------- bars

// A rounded body across the whole bar length, rows y0..y1, with the end caps
// inside the end borders.
void bar_body(cairo_t* cr, double w, double y0, double y1, double rad, Rgb top, Rgb bottom, Rgb edge)
{
  // A one-pixel line straddles its path, so the path runs half a pixel inside the body. For rows 3
  // to 23 it lies at 3.5 and 22.5, and the stroke covers exactly the first and last rows.
  ART_round_rect(cr, 0.5, y0 + 0.5, w - 1, y1 - y0 - 1, rad);
  vgradient(cr, y0, y1, top, bottom);
  // Keeps the path so the stroke below follows the same outline; a plain fill would clear it and
  // leave the edge undrawn.
  cairo_fill_preserve(cr);
  set(cr, edge);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void draw_bars(art_image_struct& img)
{
  // Menu bar: a full-width strip; its top row is the sheet's last row.
  ART_draw_cairo(img, rect_of(AT_BAR_MENU), [](cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    vgradient(cr, 0, h, rgb8(74, 88, 108), rgb8(40, 49, 62));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, 1);
    set(cr, rgb8(120, 136, 158));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 1, w, 1);
    set(cr, kDark);
    cairo_fill(cr);
  });
  // The band under a window's title and tab row.
  ART_draw_cairo(img, rect_of(AT_BAR_TITLE), [](cairo_t* cr, int w, int) {
    // The rows are fixed, not taken from the cell's height: the band fills rows 8 to 19 and its
    // dark line takes row 20. The rest of the cell is left as it was.
    cairo_rectangle(cr, 0, 8, w, 12);
    vgradient(cr, 8, 20, rgb8(72, 86, 106), rgb8(56, 67, 83));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 8, w, 1);
    set(cr, kLight);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 20, w, 1);
    set(cr, kDark);
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_BAR_BUTTON), [](cairo_t* cr, int w, int) {
    bar_body(cr, w, 3, 23, 5, kButtonTop, kButtonBottom, rgb8(20, 26, 34));
    // A highlight just below the top outline, covering half of row 4 and half of row 5 so that it
    // looks soft. It stops 5 pixels short of both ends, where the caps of radius 5 begin to curve.
    cairo_rectangle(cr, 5, 4.5, w - 10, 1);
    set(cr, rgb8(150, 170, 196));
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_BAR_BUTTON_DOWN), [](cairo_t* cr, int w, int) {
    // Same rows and radius as the raised button, so the outline does not jump when the two are
    // swapped. Only the shading turns over, dark at the top, which reads as pressed in.
    bar_body(cr, w, 3, 23, 5, rgb8(36, 45, 58), rgb8(58, 72, 92), rgb8(10, 13, 18));
  });
  ART_draw_cairo(img, rect_of(AT_BAR_PROGRESS), [](cairo_t* cr, int w, int) {
    // The trough covers rows 2 to 13 and the fill below covers rows 3 to 12, so a fill laid on it
    // row for row leaves the trough's top and bottom outline showing.
    bar_body(cr, w, 2, 14, 5, kDark, rgb8(34, 42, 54), rgb8(90, 104, 124));
  });
  ART_draw_cairo(img, rect_of(AT_BAR_PROGRESS_FILL), [](cairo_t* cr, int w, int) {
    bar_body(cr, w, 3, 13, 4, kAccentTop, kAccentBottom, rgb8(20, 60, 120));
  });
  ART_draw_cairo(img, rect_of(AT_BAR_SLIDER), [](cairo_t* cr, int w, int) {
    // The groove lies on the slider's line; the fill bar rides 5 units above.
    bar_body(cr, w, 5, 15, 4, kDark, rgb8(40, 48, 60), rgb8(96, 110, 130));
  });
  ART_draw_cairo(img, rect_of(AT_BAR_SLIDER_FILL), [](cairo_t* cr, int w, int) {
    // White so the slider's colour tints it.
    bar_body(cr, w, 4, 12, 3, rgb8(255, 255, 255), rgb8(190, 190, 190), rgb8(120, 120, 120));
  });
  ART_draw_cairo(img, rect_of(AT_BAR_ENTRY), [](cairo_t* cr, int w, int) {
    // The same overpainting as the sunken frame: light, then dark short of the last column and
    // row, then the field. The light lip is left at column w - 3 and row 20, the dark one at
    // column 2 and row 5.
    cairo_rectangle(cr, 2, 5, w - 4, 16);
    set(cr, kLight, 0.7);
    cairo_fill(cr);
    cairo_rectangle(cr, 2, 5, w - 5, 15);
    set(cr, kDark);
    cairo_fill(cr);
    cairo_rectangle(cr, 3, 6, w - 6, 14);
    set(cr, kFieldBody);
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_BAR_POPUP), [](cairo_t* cr, int w, int) {
    bar_body(cr, w, 5, 22, 4, rgb8(70, 84, 104), rgb8(46, 56, 70), kDark);
    // The drop arrow sits in the right end piece, which is never repeated.
    set(cr, rgb8(220, 228, 238));
    // The arrow and its divider are measured from the right edge. The divider starts 24 pixels in,
    // so the right end piece must be at least that wide or the divider would be repeated with the
    // middle.
    triangle(cr, w - 18, 11, w - 8, 11, w - 13, 17);
    cairo_fill(cr);
    cairo_rectangle(cr, w - 24, 8, 1, 12);
    set(cr, kDark);
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_BAR_SPARE), [](cairo_t* cr, int w, int h) {
    bar_body(cr, w, 2, h - 2, 8, rgb8(80, 95, 118), rgb8(48, 58, 74), kDark);
  });
  // Scroll-bar trough, repeated vertically between its 10-row end caps.
  ART_draw_cairo(img, rect_of(AT_COLUMN_SCROLL), [](cairo_t* cr, int, int h) {
    // The stroked trough covers columns 3 to 16. Its corners of radius 6 are finished 6.5 rows
    // from either end, inside the 10-row caps, so the repeated part has straight sides.
    ART_round_rect(cr, 3.5, 0.5, 13, h - 1, 6);
    set(cr, kDark);
    cairo_fill_preserve(cr);
    set(cr, rgb8(80, 94, 114));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

// ---------------------------------------------------------------- control sprites

void button_face(cairo_t* cr, double x, double y, double w, double h, double rad, bool down)
{
  // The arguments give the outer box and the half-pixel inset keeps the outline within it. On
  // return the source is the dark outline colour and the line width is 1, so a caller drawing a
  // sign on the face has to set its own afterwards.
  ART_round_rect(cr, x + 0.5, y + 0.5, w - 1, h - 1, rad);
  if (down)
    vgradient(cr, y, y + h, rgb8(36, 45, 58), rgb8(58, 72, 92));
  else
    vgradient(cr, y, y + h, kButtonTop, kButtonBottom);
  cairo_fill_preserve(cr);
  set(cr, rgb8(16, 20, 27));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The size is the length of the base; the depth is 0.6 of it, so size 10 gives a triangle 10 wide
// and 6 deep. The point (cx, cy) is the middle of that box. The direction codes differ from those
// of half_cursor, which count clockwise from up.
void arrow(cairo_t* cr, double cx, double cy, double size, int dir, Rgb c)
{
  // dir: 0 up, 1 down, 2 left, 3 right
  const double s = size / 2;
  set(cr, c);
  switch (dir) {
  case 0: triangle(cr, cx - s, cy + s * 0.6, cx + s, cy + s * 0.6, cx, cy - s * 0.6); break;
  case 1: triangle(cr, cx - s, cy - s * 0.6, cx + s, cy - s * 0.6, cx, cy + s * 0.6); break;
  case 2: triangle(cr, cx + s * 0.6, cy - s, cx + s * 0.6, cy + s, cx - s * 0.6, cy); break;
  // Right is also the fallback for values outside 0 to 3.
  default: triangle(cr, cx - s * 0.6, cy - s, cx - s * 0.6, cy + s, cx + s * 0.6, cy); break;
  }
  cairo_fill(cr);
}

// The corners are fractions of a square at (x, y). For the check mark, 3, 3 and size 12 give (4.8,
// 9.6), (8.04, 12.84) and (13.56, 5.16), which lie within the check box's inside of 3 to 15.
void tick(cairo_t* cr, double x, double y, double size, double width, Rgb c)
{
  cairo_move_to(cr, x + 0.15 * size, y + 0.55 * size);
  cairo_line_to(cr, x + 0.42 * size, y + 0.82 * size);
  cairo_line_to(cr, x + 0.88 * size, y + 0.18 * size);
  set(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void draw_tab(art_image_struct& img, int id, bool selected)
{
  ART_draw_cairo(img, rect_of(id), [&](cairo_t* cr, int w, int h) {
    // An unselected tab starts two pixels lower, so the selected one stands above its neighbours.
    const double y0 = selected ? 1 : 3;
    cairo_move_to(cr, 1, h);
    cairo_line_to(cr, 1, y0 + 6);
    // With y downward, angles grow clockwise: M_PI is the left and 1.5 * M_PI the top. The arc
    // therefore starts at (1, y0 + 6), where the left side ended, and the next one turns the right
    // corner in the same way.
    cairo_arc(cr, 7, y0 + 6, 6, M_PI, 1.5 * M_PI);
    cairo_arc(cr, w - 7, y0 + 6, 6, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 1, h);
    cairo_close_path(cr);
    if (selected)
      vgradient(cr, y0, h, rgb8(84, 104, 134), kWindowBody);
    else
      vgradient(cr, y0, h, rgb8(48, 57, 70), rgb8(34, 41, 51));
    cairo_fill_preserve(cr);
    set(cr, selected ? rgb8(130, 150, 178) : rgb8(70, 82, 100));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

void draw_controls(art_image_struct& img)
{
  for (int pressed = 0; pressed < 2; ++pressed)
    ART_draw_cairo(img, rect_of(pressed ? AT_CLOSE_DOWN : AT_CLOSE), [&](cairo_t* cr, int w, int h) {
      cairo_arc(cr, w / 2.0, h / 2.0, 7.5, 0, 2 * M_PI);
      vgradient(cr, 1, 17, pressed ? rgb8(120, 30, 24) : rgb8(225, 96, 80),
                pressed ? rgb8(170, 60, 50) : rgb8(160, 40, 30));
      cairo_fill_preserve(cr);
      set(cr, kDark);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      // The cross is centred on (9, 9) in fixed numbers while the disc follows the cell's centre,
      // so the two agree in an 18 by 18 cell. Changing the cell's size means moving the cross and
      // the gradient's rows.
      cairo_move_to(cr, 6, 6);
      cairo_line_to(cr, 12, 12);
      cairo_move_to(cr, 12, 6);
      cairo_line_to(cr, 6, 12);
      set(cr, rgb8(255, 240, 236));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    });
  draw_tab(img, AT_TAB, false);
  draw_tab(img, AT_TAB_SELECTED, true);
  ART_draw_cairo(img, rect_of(AT_CHECK_BOX), [](cairo_t* cr, int, int) {
    cairo_rectangle(cr, 2.5, 2.5, 13, 13);
    set(cr, kFieldBody);
    cairo_fill_preserve(cr);
    set(cr, kLight);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
  // The marks are drawn over their boxes, white for the tint to colour.
  ART_draw_cairo(img, rect_of(AT_CHECK_MARK), [](cairo_t* cr, int, int) { tick(cr, 3, 3, 12, 2.2, rgb8(255, 255, 255)); });
  ART_draw_cairo(img, rect_of(AT_RADIO), [](cairo_t* cr, int w, int h) {
    // The ring and the dot below are both centred on their own cells, so the dot sits in the
    // middle when the two cells are drawn about the same centre.
    cairo_arc(cr, w / 2.0, h / 2.0, 6.5, 0, 2 * M_PI);
    set(cr, kFieldBody);
    cairo_fill_preserve(cr);
    set(cr, kLight);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
  ART_draw_cairo(img, rect_of(AT_RADIO_DOT), [](cairo_t* cr, int w, int h) {
    cairo_arc(cr, w / 2.0, h / 2.0, 3.5, 0, 2 * M_PI);
    set(cr, rgb8(255, 255, 255));
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_FILE_BUTTON), [](cairo_t* cr, int w, int h) {
    button_face(cr, 1, 1, w - 2, h - 2, 4, false);
    cairo_move_to(cr, 6, 9);
    cairo_line_to(cr, 11, 9);
    cairo_line_to(cr, 13, 11);
    cairo_line_to(cr, 20, 11);
    cairo_line_to(cr, 20, 19);
    cairo_line_to(cr, 6, 19);
    cairo_close_path(cr);
    set(cr, rgb8(240, 200, 90));
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_ARROW_DOWN), [](cairo_t* cr, int w, int) {
    arrow(cr, w / 2.0, 11, 9, 1, rgb8(200, 212, 228));
  });
  ART_draw_cairo(img, rect_of(AT_ARROW_UP), [](cairo_t* cr, int w, int) {
    arrow(cr, w / 2.0, 8, 9, 0, rgb8(200, 212, 228));
  });
  ART_draw_cairo(img, rect_of(AT_SLIDER_THUMB), [](cairo_t* cr, int, int) {
    // A pointer whose tip touches the groove.
    cairo_move_to(cr, 4.5, 2.5);
    cairo_line_to(cr, 15.5, 2.5);
    cairo_line_to(cr, 15.5, 14.5);
    cairo_line_to(cr, 10, 20.5);
    cairo_line_to(cr, 4.5, 14.5);
    cairo_close_path(cr);
    vgradient(cr, 2, 20, rgb8(210, 220, 235), rgb8(130, 145, 168));
    cairo_fill_preserve(cr);
    set(cr, kDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
  ART_draw_cairo(img, rect_of(AT_SCROLL_UP), [](cairo_t* cr, int w, int h) {
    // The face leaves two rows free at the top, so its middle is one pixel below the cell's, and
    // the arrow moves down by the same pixel. The scroll-down button mirrors this with its free
    // rows at the bottom.
    button_face(cr, 0, 2, w, h - 2, 4, false);
    arrow(cr, w / 2.0, h / 2.0 + 1, 9, 0, rgb8(225, 232, 242));
  });
  ART_draw_cairo(img, rect_of(AT_SCROLL_DOWN), [](cairo_t* cr, int w, int h) {
    button_face(cr, 0, 0, w, h - 2, 4, false);
    arrow(cr, w / 2.0, h / 2.0 - 1, 9, 1, rgb8(225, 232, 242));
  });
  ART_draw_cairo(img, rect_of(AT_SCROLL_THUMB), [](cairo_t* cr, int w, int h) {
    button_face(cr, 1, 0, w - 2, h, 5, false);
    // Three grip lines, three pixels apart, about the middle of the thumb.
    for (int i = -1; i <= 1; ++i) {
      cairo_rectangle(cr, 5, h / 2.0 + 3 * i - 0.5, w - 10, 1);
      set(cr, rgb8(170, 186, 206));
      cairo_fill(cr);
    }
  });
  ART_draw_cairo(img, rect_of(AT_PAN_DISC), [](cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    cairo_arc(cr, cx, cy, 26.5, 0, 2 * M_PI);
    // The inner circle is shifted up and left, which makes the disc look domed and lit from there.
    // The outer radius of 27 reaches the rim of the outline, and the inner circle lies wholly
    // inside the outer one, so the gradient covers the disc without gaps.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 8, cy - 10, 2, cx, cy, 27);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.62, 0.72);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.20, 0.25, 0.32);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    set(cr, kDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const Rgb c = rgb8(235, 240, 248);
    // At 17 from the centre and 6 deep, the arrows reach from 14 to 20 pixels out, clear of both
    // the centre dot and the rim at 26.5.
    arrow(cr, cx, cy - 17, 10, 0, c);
    arrow(cr, cx, cy + 17, 10, 1, c);
    arrow(cr, cx - 17, cy, 10, 2, c);
    arrow(cr, cx + 17, cy, 10, 3, c);
    cairo_arc(cr, cx, cy, 3, 0, 2 * M_PI);
    set(cr, c);
    cairo_fill(cr);
  });
  for (int in = 0; in < 2; ++in)
    ART_draw_cairo(img, rect_of(in ? AT_ZOOM_IN : AT_ZOOM_OUT), [&](cairo_t* cr, int w, int h) {
      button_face(cr, 0, 0, w, h, 4, false);
      set(cr, rgb8(235, 240, 248));
      cairo_rectangle(cr, w / 2.0 - 5, h / 2.0 - 1, 10, 2);
      cairo_fill(cr);
      // Both buttons get the level bar, which alone is the minus; the upright bar across it turns
      // it into a plus.
      if (in) {
        cairo_rectangle(cr, w / 2.0 - 1, h / 2.0 - 5, 2, 10);
        cairo_fill(cr);
      }
    });
  // Menu marks: the mark fills the middle 8 by 8 texels around the addressed
  // centre, so a 9-unit quad shows it whole.
  for (int ticked = 0; ticked < 2; ++ticked)
    ART_draw_cairo(img, rect_of(ticked ? AT_MENU_BOX_TICKED : AT_MENU_BOX), [&](cairo_t* cr, int, int) {
      // With its one-pixel line the box covers texels 5 to 12 both ways, eight in all, and the
      // tick is scaled to the same square.
      cairo_rectangle(cr, 5.5, 5.5, 7, 7);
      set(cr, kFieldBody);
      cairo_fill_preserve(cr);
      set(cr, kLight);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      if (ticked) tick(cr, 5, 5, 8, 1.6, rgb8(255, 255, 255));
    });
  ART_draw_cairo(img, rect_of(AT_MENU_ARROW), [](cairo_t* cr, int, int) {
    set(cr, rgb8(230, 236, 244));
    triangle(cr, 6, 5, 6, 13, 12.5, 9);
    cairo_fill(cr);
  });
}

// ---------------------------------------------------------------- cursors

// Cursor shapes: white with a black outline, visible on any background.
void outline_fill(cairo_t* cr)
{
  set(cr, rgb8(255, 255, 255));
  // Filling comes first so that the black line lies over the white: half its 1.5 width falls
  // inside the shape and half outside. The path must already be laid, and the stroke clears it.
  cairo_fill_preserve(cr);
  set(cr, rgb8(0, 0, 0));
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A circular arrow for turning a knob; `up` turns clockwise.
void turn_cursor(cairo_t* cr, double radius, bool up)
{
  const double cx = 15, cy = 15;
  // Angles grow clockwise on screen. Turning up runs from 135 to 378 degrees and turning down from
  // 45 to -198, both 243 degrees long, so the two cursors are mirror images with their heads low
  // on the right and low on the left.
  const double a0 = up ? 0.75 * M_PI : 0.25 * M_PI;
  const double a1 = up ? 2.1 * M_PI : -1.1 * M_PI;
  // cairo_arc draws a line from any current point to the start of the arc, so leftover path would
  // add a stray stroke.
  cairo_new_path(cr);
  if (up)
    cairo_arc(cr, cx, cy, radius, a0, a1);
  else
    cairo_arc_negative(cr, cx, cy, radius, a0, a1);
  set(cr, rgb8(0, 0, 0));
  cairo_set_line_width(cr, 5);
  // The arc has no inside to fill, so its outline is a wide black stroke under a narrower white
  // one, leaving 1.25 pixels of black on either side. The path is kept for the second stroke.
  cairo_stroke_preserve(cr);
  set(cr, rgb8(255, 255, 255));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  const double ex = cx + radius * std::cos(a1), ey = cy + radius * std::sin(a1);
  const double dir = up ? a1 + M_PI / 2 : a1 - M_PI / 2;  // tangent along the turn
  const double hx = std::cos(dir), hy = std::sin(dir);
  // The head is built from the tangent (hx, hy) and its perpendicular (-hy, hx): the tip lies 6
  // ahead of the arc's end, the base 1 behind it and 5 to either side. The overlap of 1 hides the
  // joint.
  cairo_move_to(cr, ex + 6 * hx, ey + 6 * hy);
  cairo_line_to(cr, ex - 5 * hy - 1 * hx, ey + 5 * hx - 1 * hy);
  cairo_line_to(cr, ex + 5 * hy - 1 * hx, ey - 5 * hx - 1 * hy);
  cairo_close_path(cr);
  outline_fill(cr);
}

void half_cursor(cairo_t* cr, int dir)
{
  // A fat arrow pointing the way the value goes.
  cairo_save(cr);
  cairo_translate(cr, 15, 15);
  // The shape is laid pointing up and turned by quarter turns clockwise, so 0 is up, 1 right, 2
  // down and 3 left.
  cairo_rotate(cr, dir * M_PI / 2);
  cairo_move_to(cr, 0, -12);
  cairo_line_to(cr, 9, -2);
  cairo_line_to(cr, 4, -2);
  cairo_line_to(cr, 4, 11);
  cairo_line_to(cr, -4, 11);
  cairo_line_to(cr, -4, -2);
  cairo_line_to(cr, -9, -2);
  cairo_close_path(cr);
  // Cairo keeps the path outside the saved state and already transformed, so undoing the rotation
  // here does not move the arrow.
  cairo_restore(cr);
  outline_fill(cr);
}

// A pointing hand; `held` curls the finger down, as when pressing.
void hand_cursor(cairo_t* cr, bool held, bool lever)
{
  // Only the finger's height changes: its tip lies at y = 2 when free and y = 7 when held, while
  // the palm stays put so the cursor does not jump. The value must leave the fingertip above y =
  // 13, where the finger meets the hand.
  const double fy = held ? 8 : 3;
  cairo_move_to(cr, 11, fy + 1);
  cairo_arc(cr, 13, fy + 1, 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, 15, 13);
  cairo_line_to(cr, 21, 13.5);
  cairo_arc(cr, 21, 16, 2.5, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, 23.5, 22);
  cairo_curve_to(cr, 23.5, 26, 21, 28, 17, 28);
  cairo_line_to(cr, 13, 28);
  cairo_curve_to(cr, 9, 28, 6, 24, 6, 20);
  cairo_line_to(cr, 6, 16);
  cairo_arc(cr, 8.5, 16, 2.5, M_PI, 1.5 * M_PI);
  cairo_line_to(cr, 11, 14);
  cairo_close_path(cr);
  outline_fill(cr);
  if (lever) {
    // The lever's handle is a second outlined shape beside the finger. It stays in the same place
    // when the finger curls down.
    cairo_rectangle(cr, 3, 4, 4, 7);
    outline_fill(cr);
  }
}

void draw_cursors(art_image_struct& img)
{
  ART_draw_cairo(img, rect_of(AT_CURSOR_KNOB_BIG_DOWN), [](cairo_t* cr, int, int) { turn_cursor(cr, 10, false); });
  ART_draw_cairo(img, rect_of(AT_CURSOR_KNOB_BIG_UP), [](cairo_t* cr, int, int) { turn_cursor(cr, 10, true); });
  ART_draw_cairo(img, rect_of(AT_CURSOR_KNOB_DOWN), [](cairo_t* cr, int, int) { turn_cursor(cr, 6, false); });
  ART_draw_cairo(img, rect_of(AT_CURSOR_KNOB_UP), [](cairo_t* cr, int, int) { turn_cursor(cr, 6, true); });
  ART_draw_cairo(img, rect_of(AT_CURSOR_UP), [](cairo_t* cr, int, int) { half_cursor(cr, 0); });
  ART_draw_cairo(img, rect_of(AT_CURSOR_RIGHT), [](cairo_t* cr, int, int) { half_cursor(cr, 1); });
  ART_draw_cairo(img, rect_of(AT_CURSOR_DOWN), [](cairo_t* cr, int, int) { half_cursor(cr, 2); });
  ART_draw_cairo(img, rect_of(AT_CURSOR_LEFT), [](cairo_t* cr, int, int) { half_cursor(cr, 3); });
  ART_draw_cairo(img, rect_of(AT_CURSOR_BUTTON), [](cairo_t* cr, int, int) { hand_cursor(cr, false, false); });
  ART_draw_cairo(img, rect_of(AT_CURSOR_BUTTON_HELD), [](cairo_t* cr, int, int) { hand_cursor(cr, true, false); });
  ART_draw_cairo(img, rect_of(AT_CURSOR_LEVER), [](cairo_t* cr, int, int) { hand_cursor(cr, false, true); });
  ART_draw_cairo(img, rect_of(AT_CURSOR_LEVER_HELD), [](cairo_t* cr, int, int) { hand_cursor(cr, true, true); });
}

// ---------------------------------------------------------------- icons

void draw_icons(art_image_struct& img)
{
  ART_draw_cairo(img, rect_of(AT_ICON_FOLDER), [](cairo_t* cr, int, int) {
    cairo_move_to(cr, 0.5, 2.5);
    cairo_line_to(cr, 4.5, 2.5);
    cairo_line_to(cr, 5.5, 3.5);
    cairo_line_to(cr, 11.5, 3.5);
    cairo_line_to(cr, 11.5, 10.5);
    cairo_line_to(cr, 0.5, 10.5);
    cairo_close_path(cr);
    set(cr, rgb8(240, 200, 90));
    cairo_fill_preserve(cr);
    set(cr, rgb8(150, 110, 30));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
  ART_draw_cairo(img, rect_of(AT_ICON_ACF), [](cairo_t* cr, int, int) {
    set(cr, rgb8(230, 236, 245));
    cairo_rectangle(cr, 5, 0, 2, 12);  // fuselage
    cairo_rectangle(cr, 0, 4, 12, 2);  // wing
    cairo_rectangle(cr, 3, 10, 6, 1);  // tail
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_ICON_AFL), [](cairo_t* cr, int, int) {
    cairo_move_to(cr, 0.5, 7);
    cairo_curve_to(cr, 1, 2.5, 6, 2.5, 11.5, 6.5);
    cairo_curve_to(cr, 6, 8, 2, 8.5, 0.5, 7);
    set(cr, rgb8(150, 210, 255));
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_ICON_ENV), [](cairo_t* cr, int, int) {
    cairo_rectangle(cr, 0.5, 0.5, 11, 11);
    set(cr, rgb8(90, 150, 80));
    cairo_fill(cr);
    cairo_move_to(cr, 0.5, 8);
    cairo_curve_to(cr, 4, 6, 7, 10, 11.5, 7);
    cairo_line_to(cr, 11.5, 11.5);
    cairo_line_to(cr, 0.5, 11.5);
    cairo_close_path(cr);
    set(cr, rgb8(70, 130, 210));
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_ICON_WPN), [](cairo_t* cr, int, int) {
    set(cr, rgb8(200, 205, 210));
    cairo_rectangle(cr, 1, 5, 8, 2);
    cairo_fill(cr);
    // The nose starts at x = 9, where the body ends, and takes the colour set above because
    // filling clears the path but not the source.
    triangle(cr, 9, 4, 9, 8, 12, 6);
    cairo_fill(cr);
    set(cr, rgb8(220, 80, 60));
    triangle(cr, 0, 3, 3, 5, 0, 5);
    cairo_fill(cr);
    triangle(cr, 0, 9, 3, 7, 0, 7);
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_ICON_SIT), [](cairo_t* cr, int, int) {
    // A map pin: a saved place and moment.
    cairo_arc(cr, 6, 4.5, 3.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, 6, 11.5);
    cairo_close_path(cr);
    set(cr, rgb8(240, 110, 90));
    cairo_fill(cr);
    cairo_arc(cr, 6, 4.5, 1.3, 0, 2 * M_PI);
    set(cr, rgb8(255, 255, 255));
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_ICON_SMO), [](cairo_t* cr, int, int) {
    cairo_rectangle(cr, 0.5, 1.5, 11, 9);
    set(cr, rgb8(60, 60, 70));
    cairo_fill(cr);
    set(cr, rgb8(120, 230, 120));
    triangle(cr, 4, 3.5, 4, 8.5, 8.5, 6);
    cairo_fill(cr);
  });
  ART_draw_cairo(img, rect_of(AT_ICON_FMS), [](cairo_t* cr, int, int) {
    cairo_move_to(cr, 1.5, 10.5);
    cairo_line_to(cr, 5.5, 4.5);
    cairo_line_to(cr, 10.5, 6.5);
    set(cr, rgb8(120, 200, 255));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    set(cr, rgb8(255, 255, 255));
    // The same three points as the route line above; the two must be changed together or the dots
    // leave the line's corners.
    const double points[3][2] = {{1.5, 10.5}, {5.5, 4.5}, {10.5, 6.5}};
    for (const auto& p : points) {
      cairo_arc(cr, p[0], p[1], 1.5, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  });
  ART_draw_cairo(img, rect_of(AT_ICON_OBJ), [](cairo_t* cr, int, int) {
    // A box seen from above and the side.
    cairo_move_to(cr, 6, 0.5);
    cairo_line_to(cr, 11.5, 3);
    cairo_line_to(cr, 6, 5.5);
    cairo_line_to(cr, 0.5, 3);
    cairo_close_path(cr);
    set(cr, rgb8(220, 190, 140));
    // The three faces share the corner (6, 5.5) and get darker from the top to the left to the
    // right side, which gives the box its depth without outlines.
    cairo_fill(cr);
    cairo_move_to(cr, 0.5, 3);
    cairo_line_to(cr, 6, 5.5);
    cairo_line_to(cr, 6, 11.5);
    cairo_line_to(cr, 0.5, 9);
    cairo_close_path(cr);
    set(cr, rgb8(170, 135, 90));
    cairo_fill(cr);
    cairo_move_to(cr, 6, 5.5);
    cairo_line_to(cr, 11.5, 3);
    cairo_line_to(cr, 11.5, 9);
    cairo_line_to(cr, 6, 11.5);
    cairo_close_path(cr);
    set(cr, rgb8(130, 100, 65));
    cairo_fill(cr);
  });
}

// ---------------------------------------------------------------- swatches

void draw_swatches(art_image_struct& img)
{
  for (const atlas_cell_struct& c : atlas_cell) {
    if (c.kind != ATLAS_SWATCH) continue;
    for (const atlas_swatch_colour_struct& sw : atlas_swatch_colour) {
      // The search does not stop at a match, so of several entries with one index the last would
      // decide the colour. A swatch whose code has no entry keeps whatever its cell held.
      if (sw.palette_index != c.code) continue;
      for (int t = c.r.t0; t < c.r.t1; ++t)
        for (int s = c.r.s0; s < c.r.s1; ++s) {
          // Writes the bytes directly, opaque and unblended, up to the cell's borders, so a sample
          // taken anywhere in the swatch gives the exact table colour.
          uint8_t* p = ART_px(img, s, t);
          p[0] = sw.rgb[0];
          p[1] = sw.rgb[1];
          p[2] = sw.rgb[2];
          p[3] = 255;
        }
    }
  }
}

// The panel editor's tool-box icons: a button face with a sign on it.
void draw_box_icons(art_image_struct& img)
{
  // Draws the face first, then sets the sign's colour and line width, since button_face leaves its
  // own behind. The sign callbacks therefore just lay a path and fill or stroke it.
  const auto face = [&](int id, bool down, Rgb sign, auto&& draw_sign) {
    ART_draw_cairo(img, rect_of(id), [&](cairo_t* cr, int w, int h) {
      button_face(cr, 0.5, 0.5, w - 1, h - 1, 3, down);
      set(cr, sign);
      cairo_set_line_width(cr, 1.6);
      draw_sign(cr, w, h);
    });
  };
  const Rgb on = rgb8(235, 240, 248), off = rgb8(110, 120, 135);
  // Folded: a window to open; open: a bar to fold it to.
  face(AT_BOX_FOLDED, false, on, [](cairo_t* cr, int, int) {
    cairo_rectangle(cr, 4.5, 5.5, 9, 9);
    cairo_stroke(cr);
  });
  face(AT_BOX_OPEN, false, on, [](cairo_t* cr, int, int) {
    cairo_rectangle(cr, 4, 12, 10, 2.5);
    cairo_fill(cr);
  });
  // The panel picture: a dial, struck through while hidden.
  for (const bool shown : {false, true})
    face(shown ? AT_PANEL_SHOWN : AT_PANEL_HIDDEN, false, on, [shown](cairo_t* cr, int, int) {
      cairo_arc(cr, 9, 10, 4.5, 0, 2 * M_PI);
      cairo_stroke(cr);
      if (!shown) {
        // The stroke passes through the dial's centre at (9, 10) and reaches about 7.8 pixels to
        // either side, well past the circle's radius of 4.5.
        cairo_move_to(cr, 3.5, 15.5);
        cairo_line_to(cr, 14.5, 4.5);
        cairo_stroke(cr);
      }
    });
  // Up one folder: an arrow up, pressed and inactive looks.
  const struct {
    int id;
    bool down;
    Rgb sign;
  } ups[] = {{AT_FOLDER_UP, false, on}, {AT_FOLDER_UP_DOWN, true, on}, {AT_FOLDER_UP_OFF, false, off}};
  for (const auto& u : ups)
    face(u.id, u.down, u.sign, [](cairo_t* cr, int, int) {
      triangle(cr, 9, 4, 4, 10, 14, 10);
      cairo_fill(cr);
      cairo_rectangle(cr, 7.5, 10, 3, 5);
      cairo_fill(cr);
    });
}

// The body editor's station editor: arrows that scroll the fuselage's
// stations and copy a station to its neighbour, the copy and paste marks, and
// the backdrop behind each station box.
void draw_body_editor(art_image_struct& img)
{
  const Rgb sign = rgb8(235, 240, 248), edge = rgb8(16, 20, 27);
  for (const bool right : {false, true}) {
    ART_draw_cairo(img, rect_of(right ? AT_BODY_SCROLL_RIGHT : AT_BODY_SCROLL_LEFT), [&](cairo_t* cr, int w, int h) {
      button_face(cr, 0.5, 0.5, w - 1, h - 1, 3, false);
      arrow(cr, w / 2.0, h / 2.0, 10, right ? 3 : 2, sign);
    });
    ART_draw_cairo(img, rect_of(right ? AT_BODY_COPY_RIGHT : AT_BODY_COPY_LEFT), [&](cairo_t* cr, int w, int h) {
      // Tip and back swap sides for the left arrow. In a cell 20 wide the right arrow has its tip
      // at 19 and its back at 3, the left one its tip at 1 and its back at 17.
      const double x_tip = right ? w - 1.0 : 1.0, x_back = right ? 3.0 : w - 3.0;
      triangle(cr, x_tip, h / 2.0, x_back, 1.0, x_back, h - 1.0);
      set(cr, sign);
      cairo_fill_preserve(cr);
      set(cr, edge);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      // A short tail outward from the arrow's back: x from 0.5 to 3 on the right arrow, w - 3 to w
      // - 0.5 on the left.
      cairo_rectangle(cr, right ? 0.5 : x_back, h / 2.0 - 1.5, 2.5, 3);
      set(cr, sign);
      cairo_fill(cr);
    });
  }
  // Copy: two sheets, one over the other; paste: a sheet with an arrow into it.
  const auto sheet = [&](cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x + 0.5, y + 0.5, w, h);
    set(cr, sign);
    cairo_fill_preserve(cr);
    set(cr, edge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  };
  ART_draw_cairo(img, rect_of(AT_BODY_COPY), [&](cairo_t* cr, int, int) {
    // The second sheet is filled opaque over the first, so the order makes it the one in front,
    // with the first showing at the top and left.
    sheet(cr, 1, 1, 8, 9);
    sheet(cr, 4, 4, 8, 9);
  });
  ART_draw_cairo(img, rect_of(AT_BODY_PASTE), [&](cairo_t* cr, int w, int) {
    sheet(cr, 2, 5, 10, 8);
    // The stem above runs down to y = 5, past the head's base at 4, so no gap opens between them.
    // The tip at 9 lies inside the sheet, whose top is at 5.5, and so the sheet has to be drawn
    // first.
    triangle(cr, w / 2.0 - 3.5, 4, w / 2.0 + 3.5, 4, w / 2.0, 9);
    set(cr, edge);
    cairo_fill(cr);
    cairo_rectangle(cr, w / 2.0 - 1, 0, 2, 5);
    cairo_fill(cr);
  });
  // The backdrop: a dark panel with the station's centre line across it and
  // faint lines halfway to the size limit above and below.
  ART_draw_cairo(img, rect_of(AT_BODY_BACKDROP), [&](cairo_t* cr, int w, int h) {
    ART_round_rect(cr, 0.5, 0.5, w - 1, h - 1, 3);
    set(cr, kInsetBody, 0.9);
    cairo_fill_preserve(cr);
    set(cr, kWindowEdge, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Counted up from the cell's bottom row, so the line keeps its distance from the bottom if the
    // cell grows. In a cell 141 high it gives 70.5, with 70 rows on either side, and the half
    // keeps the line within one row.
    const double mid = h - 1 - 70 + 0.5;  // the row of the box's centre line
    set(cr, kLight, 0.55);
    cairo_move_to(cr, 1, mid);
    cairo_line_to(cr, w - 1, mid);
    cairo_stroke(cr);
    set(cr, kLight, 0.25);
    // Half of the 70 rows between the centre line and the bottom row. Both lines go into one path
    // and are painted by the single stroke after the loop.
    for (const double y : {mid - 35, mid + 35}) {
      cairo_move_to(cr, 1, y);
      cairo_line_to(cr, w - 1, y);
    }
    cairo_stroke(cr);
  });
}

}  // namespace

// Works through the groups on one atlas. A new widget needs a cell in the table and a drawing call
// in one of these passes; a new swatch needs no call, since draw_swatches walks the table, but it
// does need a colour entry matching its code.
void ART_draw_widgets(art_image_struct& atlas)
{
  draw_frames_nine(atlas);
  draw_bars(atlas);
  draw_controls(atlas);
  draw_cursors(atlas);
  draw_icons(atlas);
  draw_box_icons(atlas);
  draw_body_editor(atlas);
  draw_swatches(atlas);
}
