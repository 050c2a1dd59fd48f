#include "PLN_VIEW.h"

#include <string>

#include "HL_BITMAP.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_DRPLANE_draw.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "PLN_FILE.h"
#include "PLN_MENU.h"
#include "PLN_STG.h"
#include "hl_helpers.h"

namespace {

constexpr int TEXT_ATTITUDE = 314, TEXT_CLEAR_PICTURE = 315, TEXT_LOAD_PICTURE = 316;
constexpr int FRAME_SUNKEN = 15, BOX_KIND = 9, READOUT_COLOUR = 38, PICTURE_COLOUR = 43;
constexpr int FT_BMP_PICTURE = 16;
constexpr int BLEND_PICTURE = 5;
constexpr float SPIN_RATE = 60.0f;  // degrees a second
constexpr float PICTURE_DX = 1024.0f, PICTURE_CY = 375.0f;
constexpr float NO_WRAP = 10000.0f;  // read-outs stay on one line

void tracing_picture()
{
  const float dx_vis = ren.tex_dx_vis[PLN_TRACE_SLOT], dy_vis = ren.tex_dy_vis[PLN_TRACE_SLOT];
  const float dx_tot = ren.tex_dx_tot[PLN_TRACE_SLOT], dy_tot = ren.tex_dy_tot[PLN_TRACE_SLOT];
  if (dx_vis <= 0 || dx_tot <= 0 || dy_tot <= 0) return;
  const float h = PICTURE_DX * dy_vis / dx_vis;
  const float y1 = PICTURE_CY - h / 2, y2 = PICTURE_CY + h / 2;
  const float s = dx_vis / dx_tot, t = dy_vis / dy_tot;
  OGL_2dquad(PLN_TRACE_SLOT, PICTURE_COLOUR, 0.5f, 0, y1, 0, 0, 0, y2, 0, t, PICTURE_DX, y2, s, t, PICTURE_DX, y1, s,
             0, 1, BLEND_PICTURE);
}

void main_view()
{
  const float x1 = 10, y1 = 30, x2 = mnw.win_dx - 10, y2 = mnw.win_dy - 30;
  std::string attitude;
  stl_sprint(&attitude, stl.text[TEXT_ATTITUDE], veh[0].the_eqlbm, veh[0].h_eqlbm);
  BTN_frame2(FRAME_SUNKEN, x1, y1, x2 - x1, y2 - y1, "");
  BTN_frame1(BOX_KIND, 487, 13, 580, 0);
  BTN_frame1(BOX_KIND, 898, 13, 230, 0);
  OGL_string(READOUT_COLOUR, 202, 10, veh[0].path, NO_WRAP, CHARSET_PROPORTIONAL);
  OGL_string(READOUT_COLOUR, 792, 10, attitude, NO_WRAP, CHARSET_PROPORTIONAL);
  if (BTN_action(32, 14, 0, 1, stl.text[TEXT_CLEAR_PICTURE])) pln_stg.has_t_pln_totl_any = 0;
  if (BTN_action(125, 14, 0, 1, stl.text[TEXT_LOAD_PICTURE])) {
    std::string file, path;
    if (pln_file_svc.dialog_opensave(998, FT_BMP_PICTURE, &file, &path))
      pln_stg.has_t_pln_totl_any = OGL_texbmp(BMP_LOAD_TEXTURE, PLN_TRACE_SLOT, BMP_FILTER_MAGENTA, path) != 0;
  }
  if (pln_stg.rotate < pln_stg.rotate_max) {
    pln_stg.rotate += mnw.prd_FM * SPIN_RATE;
    flt[0].the = 0.0f;
    flt[0].psi = fltwrap(270.0f - pln_stg.rotate, 0.0f, 360.0f);
    flt[0].phi = fltwrap(-pln_stg.rotate, 0.0f, 360.0f);
  }
  if (pln_stg.has_t_pln_totl_any) tracing_picture();
  plot_plane_2D(x1, y1, x2, y2, 0);  // over the picture
}

}  // namespace

void PLN_frame_and_view()
{
  PLN_rebuild_frame();
  if (mnw.top_win == 0) main_view();
}
