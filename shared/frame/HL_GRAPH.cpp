// Projection, clipping, colours and the 2-D primitives.
#include "HL_GRAPH.h"

#include <vector>

#include "DO_MAPS.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

// The colour ramp: point k at ratio k/6, black to violet.
constexpr float col_r[7] = {0, 1, 1, 1, 0, 0, 0.8f};
constexpr float col_g[7] = {0, 0, 0.32f, 1, 1, 0, 0};
constexpr float col_b[7] = {0, 0, 0.08f, 0, 0, 1, 0.8f};

// 2-D drawing never uses fog, lighting or the depth buffer.
void state_2d(int tex, int al) { OGL_setstate(OGL_FOG_OFF, tex, OGL_LIT_OFF, al, OGL_DEPTH_OFF, 0); }

// From 0.99 up the colour counts as opaque and blending stays off; 0.98 still blends.
int blend_below_opaque(float alpha) { return alpha < 0.99f ? OGL_AL_BLEND : OGL_AL_NONE; }

}  // namespace

// ---------------------------------------------------------------- projection and clipping

ogl_view_struct OGL_view_params(int dims, float rat_x1, float rat_y1, float rat_x2, float rat_y2, float pix_x1,
                                float pix_y1, float pix_x2, float pix_y2, float near_clip, float far_clip,
                                float zoom)
{
  ogl_view_struct v{};
  if (dims == 2) {
    rat_x1 = mnw.x1_pix;
    rat_y1 = mnw.y1_pix;
    rat_x2 = mnw.x2_pix;
    rat_y2 = mnw.y2_pix;
    pix_x1 = pix_y1 = 0.0f;
    pix_x2 = static_cast<float>(mnw.x_res_now);
    pix_y2 = static_cast<float>(mnw.y_res_now);
  } else if (dims == 3) {
    // glFrustum wants the edges of the view on the near plane, so each tangent is multiplied by
    // the near distance: 0.5 at near_clip 2 gives an edge 1 unit from the axis.
    rat_x1 *= near_clip;
    rat_y1 *= near_clip;
    rat_x2 *= near_clip;
    rat_y2 *= near_clip;
    // x_off is in design units, so it is added before the scaling: with x_off 100 and xy_scale 2,
    // design x 50 becomes pixel 300. The vertical has no such offset.
    pix_x1 = (pix_x1 + mnw.x_off) * mnw.xy_scale;
    pix_x2 = (pix_x2 + mnw.x_off) * mnw.xy_scale;
    pix_y1 = pix_y1 * mnw.xy_scale;
    pix_y2 = pix_y2 * mnw.xy_scale;
  }
  const float pix_dx = pix_x2 - pix_x1;
  const float pix_dy = pix_y2 - pix_y1;
  if (dims == 2) {
    v = {rat_x1 / zoom, rat_x2 / zoom, rat_y1 / zoom, rat_y2 / zoom, -1.0, 1.0, 0, 0, 0, 0, 1};
  } else if (dims == 3) {
    // The vertical tangents are those of a square view, so they follow the rectangle's shape: 800
    // by 400 pixels give 0.5 and halve them. Width and zoom must not be zero.
    const float aspect = pix_dy / pix_dx;
    v = {rat_x1 / zoom, rat_x2 / zoom, rat_y1 * aspect / zoom, rat_y2 * aspect / zoom, near_clip, far_clip,
         0, 0, 0, 0, 0};
  } else {
    v.is_ortho = -1;  // identity projection
  }
  // Origin and size are cut to whole pixels separately, so the far edge can land lower than
  // expected: 10.6 to 20.5 gives px 10 and pdx 9, ending at 19.
  v.px = static_cast<int>(pix_x1);
  v.py = static_cast<int>(pix_y1);
  v.pdx = static_cast<int>(pix_dx);
  v.pdy = static_cast<int>(pix_dy);
  return v;
}

// Resets the model-view matrix as well as the projection, so a caller places its camera after this
// call, not before. Model-view is left as the current matrix mode for the transformations that
// follow.
void OGL_viewport(int dims, float rat_x1, float rat_y1, float rat_x2, float rat_y2, float pix_x1, float pix_y1,
                  float pix_x2, float pix_y2, float near_clip, float far_clip, float zoom)
{
  const ogl_view_struct v = OGL_view_params(dims, rat_x1, rat_y1, rat_x2, rat_y2, pix_x1, pix_y1, pix_x2, pix_y2,
                                            near_clip, far_clip, zoom);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (v.is_ortho == 1) glOrtho(v.left, v.right, v.bottom, v.top, v.near_clip, v.far_clip);
  if (v.is_ortho == 0) glFrustum(v.left, v.right, v.bottom, v.top, v.near_clip, v.far_clip);
  glViewport(v.px, v.py, v.pdx, v.pdy);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// The input is relative to the open window, hence win_x and win_y, which the absolute rectangle of
// a dims 3 view does without.
void OGL_scissor_box(float x, float y, float dx, float dy, int box[4])
{
  const float s = mnw.xy_scale;
  const float x1 = (mnw.x_off + mnw.win_x + x) * s;
  const float x2 = (mnw.x_off + mnw.win_x + x + dx) * s;
  const float y1 = (mnw.win_y + y) * s;
  const float y2 = (mnw.win_y + y + dy) * s;
  box[0] = static_cast<int>(x1);
  box[1] = static_cast<int>(y1);
  box[2] = static_cast<int>(x2 - x1);
  box[3] = static_cast<int>(y2 - y1);
}

void OGL_scissors(float x, float y, float dx, float dy)
{
  int box[4];
  OGL_scissor_box(x, y, dx, dy, box);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box[0], box[1], box[2], box[3]);
}

void OGL_scissors_end() { glDisable(GL_SCISSOR_TEST); }

// ---------------------------------------------------------------- colour and material

void OGL_assigncolor(int index, float r, float g, float b)
{
  col_rgb[index][0] = r;
  col_rgb[index][1] = g;
  col_rgb[index][2] = b;
}

// Finds the sixth of the range that rat lies in and mixes its two end points linearly. For rat
// 0.25, k is 1 and f is 0.5, halfway from red to orange: (1, 0.16, 0.04).
void OGL_spectrum_colour(float rat, float rgb[3])
{
  rat = rat < 0.0f ? 0.0f : rat > 1.0f ? 1.0f : rat;
  // Segment 5 is the default for rat from 5/6 to 1, so k + 1 stays within the tables.
  int k = 5;
  for (int i = 0; i < 5; ++i) {
    if (rat < (i + 1) / 6.0f) {
      k = i;
      break;
    }
  }
  const float f = (rat - k / 6.0f) * 6.0f;
  rgb[0] = f * col_r[k + 1] + (1.0f - f) * col_r[k];
  rgb[1] = f * col_g[k + 1] + (1.0f - f) * col_g[k];
  rgb[2] = f * col_b[k + 1] + (1.0f - f) * col_b[k];
}

void OGL_spectrum_rgb(float rat)
{
  float c[3];
  OGL_spectrum_colour(rat, c);
  // Night vision turns the sum of the channels into a green level. From red on the ramp sums to 1
  // or more, so shades remain only in the sixth from black to red: rat 1/12 gives 0.5.
  if (ren.night_vision_on) {
    float s = c[0] + c[1] + c[2];
    c[1] = s < 0.0f ? 0.0f : s > 1.0f ? 1.0f : s;
    c[0] = c[2] = 0.0f;
  }
  glColor4f(c[0], c[1], c[2], ren.current_alpha);
}

// Light and material both get the value and OpenGL multiplies them, so the highlight follows its
// square: 0.5 gives 0.25. A shininess of 128 is the highest OpenGL accepts.
void OGL_setspec(float specular)
{
  const GLfloat v[4] = {specular, specular, specular, 1.0f};
  glLightfv(GL_LIGHT0, GL_SPECULAR, v);
  glMaterialfv(GL_FRONT, GL_SPECULAR, v);
  glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);
}

void OGL_poly_offset(int amount)
{
  if (amount == 0) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    return;
  }
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The factor is negative, so a positive amount pulls filled faces towards the viewer in
  // proportion to their depth slope. With the units at 0, a face square to the view does not move.
  glPolygonOffset(amount * -5.0f, 0.0f);
}

// ---------------------------------------------------------------- 2-D primitives

void OGL_line(int color, float alpha, float x1, float y1, float x2, float y2)
{
  x1 += mnw.win_x;
  x2 += mnw.win_x;
  y1 += mnw.win_y;
  y2 += mnw.win_y;
  state_2d(0, blend_below_opaque(alpha));
  OGL_setcolorINDEX(color, alpha);
  // Both ends at the centre of their design pixel.
  glBegin(GL_LINES);
  glVertex2f(x1 + 0.5f, y1 + 0.5f);
  glVertex2f(x2 + 0.5f, y2 + 0.5f);
  glEnd();
}

// count is in corners, four to a quad. The coordinates go out as they are, without win_x and
// win_y, so the caller must have added those already.
void OGL_quads_interleaved(const float* corners, int count)
{
  if (count <= 0) return;
  constexpr GLsizei stride = 8 * sizeof(float);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, stride, corners);
  glVertexPointer(2, GL_FLOAT, stride, corners + 2);
  glColorPointer(4, GL_FLOAT, stride, corners + 4);
  glDrawArrays(GL_QUADS, 0, count);
  // Left enabled, the colour and texture arrays would be read again by OGL_line_strip through
  // stale pointers. The current colour is undefined after this draw, so the next one has to set
  // its own.
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

void OGL_lines(int color, float alpha, const float* xy, int n)
{
  if (n <= 0) return;
  const float dx = mnw.win_x + 0.5f, dy = mnw.win_y + 0.5f;
  state_2d(0, blend_below_opaque(alpha));
  OGL_setcolorINDEX(color, alpha);
  glBegin(GL_LINES);
  for (int i = 0; i < n; ++i, xy += 4) {
    glVertex2f(xy[0] + dx, xy[1] + dy);
    glVertex2f(xy[2] + dx, xy[3] + dy);
  }
  glEnd();
}

void OGL_line_strip(int color, float alpha, const float* xy, int n)
{
  if (n < 2) return;
  static std::vector<float> placed;
  placed.resize(2 * static_cast<size_t>(n));
  const float dx = mnw.win_x + 0.5f, dy = mnw.win_y + 0.5f;
  for (int i = 0; i < n; ++i) {
    placed[2 * i] = xy[2 * i] + dx;
    placed[2 * i + 1] = xy[2 * i + 1] + dy;
  }
  state_2d(0, blend_below_opaque(alpha));
  OGL_setcolorINDEX(color, alpha);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, placed.data());
  glDrawArrays(GL_LINE_STRIP, 0, n);
  glDisableClientState(GL_VERTEX_ARRAY);
}

void OGL_fillrect(int color, float alpha, float x, float y, float dx, float dy)
{
  // No half-unit shift here, unlike the lines: a fill's corners belong on pixel edges, so x 10
  // with dx 5 covers design pixels 10 to 14.
  x += mnw.win_x;
  y += mnw.win_y;
  state_2d(0, OGL_AL_BLEND);
  OGL_setcolorINDEX(color, alpha);
  glBegin(GL_QUADS);
  glVertex2f(x, y);
  glVertex2f(x, y + dy);
  glVertex2f(x + dx, y + dy);
  glVertex2f(x + dx, y);
  glEnd();
}

void OGL_framerect(int color, float alpha, float x, float y, float dx, float dy)
{
  x += mnw.win_x + 0.5f;
  y += mnw.win_y + 0.5f;
  state_2d(0, blend_below_opaque(alpha));
  OGL_setcolorINDEX(color, alpha);
  // Along the centres of the outermost pixels of the dx by dy rectangle.
  glBegin(GL_LINE_STRIP);
  glVertex2f(x, y);
  glVertex2f(x, y + dy - 1.0f);
  glVertex2f(x + dx - 1.0f, y + dy - 1.0f);
  glVertex2f(x + dx - 1.0f, y);
  glVertex2f(x, y);
  glEnd();
}

void OGL_framecircle(int color, float x, float y, float r)
{
  x += mnw.win_x;
  y += mnw.win_y;
  state_2d(0, OGL_AL_NONE);
  OGL_setcolorINDEX(color, 1.0f);
  // From the top, clockwise, closed on itself.
  glBegin(GL_LINE_STRIP);
  for (int a = 0; a <= 360; a += 5) glVertex2f(x + r * lookup_sin[a] + 0.5f, y + r * lookup_cos[a] + 0.5f);
  glEnd();
}

void OGL_fillcircle(int color, float alpha, float x, float y, float r)
{
  x += mnw.win_x;
  y += mnw.win_y;
  state_2d(0, OGL_AL_BLEND);
  OGL_setcolorINDEX(color, alpha);
  glBegin(GL_TRIANGLE_FAN);
  glVertex2f(x, y);
  // The fan starts at the centre; its 37 rim points include both 0 and 360 degrees, as the last
  // wedge would be missing otherwise.
  for (int a = 0; a <= 360; a += 10) glVertex2f(x + r * lookup_sin[a], y + r * lookup_cos[a]);
  glEnd();
}

// Takes two opposite corners, not a corner and a size as OGL_fillrect does; rat becomes the alpha.
void OGL_grayrect(float x1, float y1, float x2, float y2, float rat)
{
  x1 += mnw.win_x;
  x2 += mnw.win_x;
  y1 += mnw.win_y;
  y2 += mnw.win_y;
  state_2d(0, OGL_AL_BLEND);
  OGL_setcolorINDEX(15, rat);
  glBegin(GL_QUADS);
  glVertex2f(x1, y1);
  glVertex2f(x1, y2);
  glVertex2f(x2, y2);
  glVertex2f(x2, y1);
  glEnd();
}

void OGL_2dquad(int tex, int col, float alp, float x1, float y1, float s1, float t1, float x2, float y2, float s2,
                float t2, float x3, float y3, float s3, float t3, float x4, float y4, float s4, float t4,
                int num_tex, int alB)
{
  state_2d(num_tex, alB);
  if (tex > 0) OGL_bind(tex, 0);
  OGL_setcolorINDEX(col, alp);
  const float wx = mnw.win_x, wy = mnw.win_y;
  // The slot's own texture coordinates, put in its cell when it lies on a
  // texture sheet (the panel's artwork layers).
  glBegin(GL_QUADS);
  OGL_texcoord(s1, t1);
  glVertex2f(x1 + wx, y1 + wy);
  OGL_texcoord(s2, t2);
  glVertex2f(x2 + wx, y2 + wy);
  OGL_texcoord(s3, t3);
  glVertex2f(x3 + wx, y3 + wy);
  OGL_texcoord(s4, t4);
  glVertex2f(x4 + wx, y4 + wy);
  glEnd();
}
