// The screen grab of the movie recorder: the frame just shown is copied into
// the grab texture, drawn scaled to the movie's size at the frame buffer's
// lower-left corner, and read back. The graphics card does the scaling, so
// any screen size fits any frame size.
#include <climits>
#include <cstdint>

#include "HL_MOVIE.h"
#include "HL_MOVIE_local.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"

namespace {

constexpr int GRAB_TEX_SIDE_LIMIT = 1 << 16;  // beyond any screen; ends the doubling

int clampi(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Texturing on unit 0 only, nothing else, opaque white (palette entry 43),
// so the texture passes unchanged.
void grab_state()
{
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(MOV_GRAB_TEX, 0);
}

// The picture scaled into the lower-left movie_dx by movie_dy pixels, upside
// down: the top of the screen lands in the bottom row, which the read-back
// returns first. Drawn in window pixels, so the scaled picture is where the
// read-back looks whatever the design frame's scale or the open window.
void draw_flipped_quad(int w, int h)
{
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, mnw.x_res_now, mnw.y_res_now);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, mnw.x_res_now, 0, mnw.y_res_now, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();

  const float s = static_cast<float>(w) / mov.screen_dx, t = static_cast<float>(h) / mov.screen_dy;
  const float dx = static_cast<float>(mnw.movie_dx), dy = static_cast<float>(mnw.movie_dy);
  glBegin(GL_QUADS);
  glTexCoord2f(0, t);
  glVertex2f(0, 0);
  glTexCoord2f(0, 0);
  glVertex2f(0, dy);
  glTexCoord2f(s, 0);
  glVertex2f(dx, dy);
  glTexCoord2f(s, t);
  glVertex2f(dx, 0);
  glEnd();

  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace

int MOV_grab_texture_side(int screen_px)
{
  int side = MOV_GRAB_TEX_MIN;
  while (side < screen_px && side < GRAB_TEX_SIDE_LIMIT) side *= 2;
  return side;
}

void MOV_rgba_to_xrgb(uint8_t* pixels, int count)
{
  for (int i = 0; i < count; ++i) {
    uint8_t* p = pixels + static_cast<size_t>(i) * 4;
    p[3] = p[2];
    p[2] = p[1];
    p[1] = p[0];
  }
}

int MOV_grab_fit_screen()
{
  const int dx = MOV_grab_texture_side(mnw.x_res_now), dy = MOV_grab_texture_side(mnw.y_res_now);
  GLint max_side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
  if (dx > max_side || dy > max_side || static_cast<int64_t>(dx) * dy * 4 > INT_MAX) return 0;
  if (dx == mov.screen_dx && dy == mov.screen_dy) return 1;

  mov.screen_dx = dx;
  mov.screen_dy = dy;
  ren.tex_vram[MOV_GRAB_TEX] = dx * dy * 4;
  grab_state();
  // No pixels: every grab overwrites what it draws from.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, dx, dy, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return 1;
}

void MOV_grab_keep()
{
  grab_state();
  const int w = clampi(mnw.x_res_now, 0, mov.screen_dx), h = clampi(mnw.y_res_now, 0, mov.screen_dy);
  GLint read_buffer = GL_BACK;
  glGetIntegerv(GL_READ_BUFFER, &read_buffer);
  glReadBuffer(GL_BACK);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, w, h);
  glReadBuffer(static_cast<GLenum>(read_buffer));
  mov.kept = true;
}

void MOV_grab_frame()
{
  // The back buffer still holds the frame just shown: the swap copies it out
  // and the next frame has not drawn yet. (The front buffer cannot stand in
  // for it: window systems without a real front buffer return nothing.) The
  // scaled copy goes into the back buffer too, which the next frame draws over.
  if (!mov.kept) MOV_grab_keep();
  mov.kept = false;
  grab_state();
  const int w = clampi(mnw.x_res_now, 0, mov.screen_dx), h = clampi(mnw.y_res_now, 0, mov.screen_dy);
  GLint read_buffer = GL_BACK;
  glGetIntegerv(GL_READ_BUFFER, &read_buffer);
  glReadBuffer(GL_BACK);
  draw_flipped_quad(w, h);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, mnw.movie_dx, mnw.movie_dy, GL_RGBA, GL_UNSIGNED_BYTE, scratch_array);
  glReadBuffer(static_cast<GLenum>(read_buffer));

  MOV_rgba_to_xrgb(scratch_array, mnw.movie_dx * mnw.movie_dy);
}
