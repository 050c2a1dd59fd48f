// The end of a frame, screenshots and the full-screen panel background.
#include <cmath>
#include <string>

#include "DO_MAPS.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "plat_window.h"

constexpr int SHOT_WIDTH = 1024;         // screenshots are one design screen wide
constexpr int PANEL_TEX_SLOT = 480;      // the panel background texture
constexpr float LOOK_UP_RATE = 5.0f;     // the scroll closes its gap at 5 per second
constexpr int WINDOW_BACKGROUND = 28;    // palette entry of window backgrounds

static int shot = -1;  // number of the last screenshot of this run

void OGL_sbuf()
{
  glColor4f(ren.night_vision_on ? 0.0f : 1.0f, 1.0f, ren.night_vision_on ? 0.0f : 1.0f, ren.current_alpha);
  PLAT_swap_buffers();
}

void OGL_clear_frame()
{
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  // The depth mask gates the clear too: a frame that ended with depth writes
  // off (a window drawn last) would start the next with its old depths.
  GLboolean writes = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
  if (!writes) glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!writes) glDepthMask(GL_FALSE);
}

void OGL_read_rgb(int x, int y, int dx, int dy, uint8_t* out)
{
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, dx, dy, GL_RGB, GL_UNSIGNED_BYTE, out);
}

void OGL_screenshot_box(int box[4])
{
  // A window narrower than a design screen is taken whole: nothing is read
  // from beyond its edges.
  const int dx = mnw.x_res_now < 0 ? 0 : mnw.x_res_now > SHOT_WIDTH ? SHOT_WIDTH : mnw.x_res_now;
  const int dy = mnw.y_res_now < 0 ? 0 : mnw.y_res_now > SHOT_WIDTH ? SHOT_WIDTH : mnw.y_res_now;
  box[0] = static_cast<int>((mnw.x_res_now - dx) * 0.5f);
  box[1] = static_cast<int>((mnw.y_res_now - dy) * 0.5f);
  box[2] = dx;
  box[3] = dy;
}

void OGL_screenshot()
{
  shot += 1;
  const std::string path = app_path + "screenshot_" + std::to_string(shot) + ".bmp";
  int box[4];
  OGL_screenshot_box(box);
  OGL_read_rgb(box[0], box[1], box[2], box[3], scratch_array);
  OGL_make_bmp(path, box[2], box[3]);
}

int OGL_panel_image_index()
{
  switch (ren.view_type_act) {
    case 1500: case 1520: return ren.cockpit_lite_on && ren.view_bmp_avail[8] ? 8 : 0;
    case 1506: case 1513: return 1;
    case 1508: return 2;
    case 1510: return 3;
    case 1511: return 4;
    case 1509: return 5;
    case 1507: return 6;
    case 1505: case 1512: return 7;
    default: return 0;
  }
}

// The scroll one more frame gives.
static float next_look_up()
{
  const int image = OGL_panel_image_index();
  float target;
  switch (mnw.look_up_mode) {
    case 0: target = mnw.look_up_UP[image]; break;
    case 1: target = mnw.look_up_CTR[image]; break;
    case 2: target = mnw.look_up_DN[image]; break;
    default: return mnw.look_up;
  }
  const float k = LOOK_UP_RATE * mnw.prd_FM;
  return (1.0f - k) * mnw.look_up + k * target;
}

void OGL_advance_look_up() { mnw.look_up = next_look_up(); }

int OGL_panel_hides_below()
{
  if (mnw.top_win != 0) return 0;
  // The picture may scroll once more before it is drawn: the band must hold
  // in both places. Row r of the picture lies at design height r - scroll,
  // so the window's foot shows the row at the scroll. A pixel takes its
  // colour from the texels about its centre (and passes the alpha test if
  // any of them is solid): a margin keeps the band's top inside the rows.
  const float next = next_look_up();
  const float lo = std::fmin(mnw.look_up, next), hi = std::fmax(mnw.look_up, next);
  if (!(lo >= 0.0f)) return 0;
  const int foot_row = static_cast<int>(lo);
  const int solid_to = MACIBM_panel_solid_to(foot_row);
  constexpr float MARGIN = 2.0f;
  const float top = static_cast<float>(solid_to) - hi - MARGIN;
  if (!(top > 0.0f)) return 0;
  int box[4];
  OGL_scissor_box(0.0f, 0.0f, 1024.0f, top, box);
  // The band hides the scene only where the picture spans the window.
  if (box[0] > 0 || box[0] + box[2] < mnw.x_res_now) return 0;
  return box[1] + box[3] > 0 ? box[1] + box[3] : 0;
}

void OGL_plot_background()
{
  // Behind a window on a screen larger than the design frame, the margins
  // take the window background colour.
  if (mnw.top_win != 0 && (mnw.x_off > 0.5f || mnw.y_off > 0.5f)) {
    OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, 0);
    OGL_setcolorINDEX(WINDOW_BACKGROUND, 1.0f);
    glBegin(GL_QUADS);
    glVertex2f(mnw.x1_pix, mnw.y1_pix);
    glVertex2f(mnw.x1_pix, mnw.y2_pix);
    glVertex2f(mnw.x2_pix, mnw.y2_pix);
    glVertex2f(mnw.x2_pix, mnw.y1_pix);
    glEnd();
  }
  float scroll = 0.0f;
  if (mnw.top_win == 0) {
    OGL_advance_look_up();
    scroll = mnw.look_up;
  }
  const int al = ren.current_alpha > 0.99f ? OGL_AL_TEST : OGL_AL_BLEND;
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, al, OGL_DEPTH_OFF, 0);
  OGL_setcolorINDEX(0, 1.0f);
  OGL_bind(PANEL_TEX_SLOT, 0);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0); glVertex2f(0, -scroll);
  glTexCoord2f(0, 1); glVertex2f(0, 1024 - scroll);
  glTexCoord2f(1, 1); glVertex2f(1024, 1024 - scroll);
  glTexCoord2f(1, 0); glVertex2f(1024, -scroll);
  glEnd();
}
