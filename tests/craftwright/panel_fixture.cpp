#include "panel_fixture.h"

#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "Hl_MNW.h"
#include "PLN_PANEL.h"
#include "PLN_STG.h"

void PanelTest::SetUp()
{
  EditorTest::SetUp();
  start_editor();
  mnw.top_win = 0;
  UNDO_AbortCommand();  // nothing to restore outside the panel editor
  UNDO_PurgeUndo();
  mnw.top_win = 602;
  mnw.x_res_now = 1024;
  mnw.y_res_now = 768;
  for (int i = 0; i < PNL_SLOTS; ++i) place(i, -1, 0, 0);
  for (int t = 0; t < PNL_INS_TYPES; ++t) art(t, 40, 40);
  panel_picture(768, 1024);
  ren.tex_dx_vis[PNL_PANEL_TEX] = ren.tex_dx_tot[PNL_PANEL_TEX] = 1024;
  panel_scroll_zoom = 1;
  panel_scroll_dx = panel_scroll_dy = 0;
  screen_l = screen_b = 0;
  screen_r = 1024;
  screen_t = 768;
  glo_ins_sel.clear();
  ins_type_glo = 0;
}

void PanelTest::TearDown()
{
  mnw.top_win = 0;
  UNDO_AbortCommand();
  UNDO_PurgeUndo();
  EditorTest::TearDown();
}

void PanelTest::place(int slot, int type, float x, float y, float size)
{
  veh[0].ins_type[slot] = type;
  veh[0].ins_x[slot] = x;
  veh[0].ins_y[slot] = y;
  veh[0].ins_size[slot] = size;
}

void PanelTest::art(int type, float dx, float dy)
{
  ren.tex_dx_vis[PNL_INS_TEX + type] = dx;
  ren.tex_dy_vis[PNL_INS_TEX + type] = dy;
  ren.tex_dx_tot[PNL_INS_TEX + type] = 64;
  ren.tex_dy_tot[PNL_INS_TEX + type] = 64;
}

void PanelTest::panel_picture(float dy_vis, float dy_tot)
{
  ren.tex_dy_vis[PNL_PANEL_TEX] = dy_vis;
  ren.tex_dy_tot[PNL_PANEL_TEX] = dy_tot;
}
