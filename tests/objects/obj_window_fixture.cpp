#include "obj_window_fixture.h"

#include "HL_GRAPH.h"
#include "Hl_MNW.h"
#include "hl_gl.h"
#include "IO_OBJ_store.h"
#include "plat_events.h"
#include "plat_window.h"
#include "test_window.h"

void ObjWindowTest::SetUp()
{
  ObjTest::SetUp();
  ASSERT_TRUE(TEST_open_window(OBJ_WIN_W, OBJ_WIN_H));
  g_OGL_inited = 1;
  glViewport(0, 0, OBJ_WIN_W, OBJ_WIN_H);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-0.1, 0.1, -0.075, 0.075, 0.2, 20000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 100000.0f);
  glFogf(GL_FOG_END, 200000.0f);
}

void ObjWindowTest::TearDown()
{
  OBJ_store_reset();  // while the context that holds its textures stands
  g_OGL_inited = 0;
  PLAT_release_window();
  PLAT_clear_messages();
  num_texes = 1;
  for (int& t : o_tex) t = -1;
  ObjTest::TearDown();
}
