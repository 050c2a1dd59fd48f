// The menu bar drawn on a real window from the generated Zephon menu file:
// the bar only when due, the open menu with its highlight, check marks and
// submenu arrows. Each picture is saved as a PNG in the test's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HL_GRAPH_text.h"

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_menus.h"
#include "Hl_MNW_windows.h"
#include "atlas_cells.h"
#include "frame_fixture.h"
#include "hl_gl.h"
#include "screen_shots.h"

namespace {

constexpr int VIEW_MENU = 5;

class MenusDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(open_test_window(dir_, 1024, 768));
    const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
    bmp_path = install + "Resources:bitmaps:";
    men_path = install + "Resources:menus:";
    OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png");
    MACIBM_palette_from_atlas(scratch_array);
    mnw.lang = LANG_ENGLISH;
    MACIBM_read_menus("Zephon.txt");
    MACIBM_startwind(WIN_NONE, "test");
  }
  void TearDown() override { close_test_window(); }

  // The menu bar and the open menu over a black screen.
  shot_image draw(const char* png)
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    MACIBM_draw_menubar();
    MACIBM_draw_open_menu();
    shot_image img = SHOT_grab(1024, 768);
    if (png) {
      EXPECT_TRUE(SHOT_write_png(png, img));
    }
    return img;
  }
  int item_with_code(int m, int code)
  {
    for (int i = 0; i < ITEM_MAX; ++i)
      if (mnw.item_code[m][i] == code && !stl.item_name[m][i].empty()) return i;
    return -1;
  }
  float cell_mean(const shot_image& img, int m, int i)
  {
    return SHOT_mean(img, static_cast<int>(mnw.itemx1[m][i]) + 4, static_cast<int>(mnw.itemy1[m][i]) + 2, 9, 9);
  }

  TempDir dir_;
  HookRecorder hooks_;
};

TEST_F(MenusDisplay, TheBarShowsOnlyNearTheTopOrWithAMenuOpen)
{
  mnw.mx = 500;
  mnw.my = 400;
  shot_image img = draw(nullptr);
  EXPECT_EQ(SHOT_mean(img, 0, 0, 1024, 768), 0.0f);
  mnw.my = 760;
  img = draw("menus_bar.png");
  EXPECT_GT(SHOT_mean(img, 0, 751, 1024, 16), 20.0f);
  EXPECT_EQ(SHOT_mean(img, 0, 0, 1024, 740), 0.0f);
}

TEST_F(MenusDisplay, TheOpenMenuWithHighlightMarksAndArrow)
{
  ren.view_type_act = 1500;  // "Forward with Panel" ticked
  flt[0].smoking = 0;        // "Smoke" an empty box
  mnw.mx = (mnw.menux1[VIEW_MENU] + mnw.menux2[VIEW_MENU]) / 2;
  mnw.my = 759;
  MACIBM_handleclick(0);
  ASSERT_EQ(mnw.menu_up, VIEW_MENU);
  const int tower = item_with_code(VIEW_MENU, 1515);
  ASSERT_GE(tower, 0);
  mnw.mx = mnw.itemx1[VIEW_MENU][tower] + 40;
  mnw.my = mnw.itemy1[VIEW_MENU][tower] + 5;
  EXPECT_EQ(MACIBM_menu_highlight(VIEW_MENU), tower);

  const shot_image img = draw("menus_view_open.png");
  float x1, y1, x2, y2;
  MACIBM_menu_bounds(VIEW_MENU, &x1, &y1, &x2, &y2);
  EXPECT_GT(SHOT_mean(img, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
                      static_cast<int>(y2 - y1)),
            20.0f);
  EXPECT_EQ(SHOT_mean(img, static_cast<int>(x2) + 20, 100, 300, 300), 0.0f);  // beside the menu: nothing
  // The highlighted item is lighter than its neighbour.
  const int runway = item_with_code(VIEW_MENU, 1516);
  EXPECT_GT(SHOT_mean(img, static_cast<int>(x2) - 30, static_cast<int>(mnw.itemy1[VIEW_MENU][tower]) + 1, 20, 10),
            SHOT_mean(img, static_cast<int>(x2) - 30, static_cast<int>(mnw.itemy1[VIEW_MENU][runway]) + 1, 20, 10));
  // A ticked box and an empty one look different; an item without a mark has neither.
  const float ticked = cell_mean(img, VIEW_MENU, item_with_code(VIEW_MENU, 1500));
  const float empty = cell_mean(img, VIEW_MENU, item_with_code(VIEW_MENU, 1531));
  const float none = cell_mean(img, VIEW_MENU, item_with_code(VIEW_MENU, 1527));
  EXPECT_NE(ticked, empty);
  EXPECT_NE(empty, none);
  // The arrow of the cockpit-views submenu sits at its anchor's right end.
  const int anchor = 3;
  const float arrow = SHOT_mean(img, static_cast<int>(mnw.itemx2[VIEW_MENU][anchor]) - 13,
                                static_cast<int>(mnw.itemy1[VIEW_MENU][anchor]) + 2, 9, 9);
  const float no_arrow = SHOT_mean(img, static_cast<int>(mnw.itemx2[VIEW_MENU][tower]) - 13,
                                   static_cast<int>(mnw.itemy1[VIEW_MENU][tower]) + 2, 9, 9);
  EXPECT_NE(arrow, no_arrow);
}

TEST_F(MenusDisplay, KoreanMenusDrawFromTheGlyphSheet)
{
  mnw.lang = LANG_KOREAN;
  app_path = std::string(ZN_TEST_INSTALL_DIR) + "/";  // the sheet lies in the program's menu folder
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_KOREAN, BMP_FILTER_MAGENTA, men_path + "Korean:menu_text.bmp"), 1);
  MACIBM_read_menus("Zephon.txt");
  mnw.mx = (mnw.menux1[0] + mnw.menux2[0]) / 2;
  mnw.my = 759;
  MACIBM_handleclick(0);
  ASSERT_EQ(mnw.menu_up, 0);
  const shot_image img = draw("menus_korean_open.png");
  float x1, y1, x2, y2;
  MACIBM_menu_bounds(0, &x1, &y1, &x2, &y2);
  EXPECT_GT(SHOT_mean(img, static_cast<int>(x1) + 18, static_cast<int>(y2) - 14, 60, 14),
            SHOT_mean(img, static_cast<int>(x2) - 30, static_cast<int>(y2) - 14, 20, 14));
}

// The Korean menus of the simulator, each opened in turn: no two of their
// texts share any room, and every title's text lies inside its title box, the
// Latin titles ("VFR") as wide as their letters.
TEST_F(MenusDisplay, KoreanMenuTextsKeepToTheirPlaces)
{
  mnw.lang = LANG_KOREAN;
  app_path = std::string(ZN_TEST_INSTALL_DIR) + "/";
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_KOREAN, BMP_FILTER_MAGENTA, men_path + "Korean:menu_text.bmp"), 1);
  MACIBM_read_menus("Zephon.txt");
  int opened = 0;
  for (int m = 0; m < MENU_POPUP; ++m) {
    if (mnw.menu_prnt[m] >= 0 || stl.menu_name[m].empty()) continue;
    SCOPED_TRACE(m);
    mnw.menu_up = m;
    ++opened;
    TEXT_rec_start();
    MACIBM_draw_menubar();
    MACIBM_draw_open_menu();
    TEXT_rec_stop();
    for (size_t i = 0; i < TEXT_rec.lines.size(); ++i)
      for (size_t j = i + 1; j < TEXT_rec.lines.size(); ++j)
        EXPECT_FALSE(TEXT_boxes_overlap(TEXT_rec.lines[i], TEXT_rec.lines[j])) << i << " and " << j;
    for (const TEXT_drawn& d : TEXT_rec.lines) {
      const int title = d.text == stl.menu_name[m];
      if (!title) continue;
      EXPECT_GE(d.x1, mnw.menux1[m]);
      EXPECT_LE(d.x2, mnw.menux2[m]);
    }
  }
  EXPECT_GT(opened, 10);
  // "VFR": 7, 5 and 6 units of letters in a title 3 + 20 wider.
  int vfr = -1;
  for (int m = 0; m < MENU_POPUP && vfr < 0; ++m)
    if (stl.menu_name[m].size() == 6 && mnw.menu_prnt[m] < 0) {
      const std::string& t = stl.menu_name[m];
      std::string latin;
      for (size_t p = 0; p < t.size(); p += 2)
        latin += korean_cell_latin((static_cast<unsigned char>(t[p]) - 1) * 127 + static_cast<unsigned char>(t[p + 1]) - 1);
      if (latin == "VFR") vfr = m;
    }
  ASSERT_GE(vfr, 0);
  EXPECT_FLOAT_EQ(mnw.menux2[vfr] - mnw.menux1[vfr], 7 + 5 + 6 + 3 + 20);
  mnw.menu_up = -1;
}

// The quads a draw sends to OpenGL, recorded in feedback mode: each quad's
// corners in window units and its lowest texture coordinates.
struct fed_quad {
  float x, y, x2, y2, s, t;
};
template <class Draw>
std::vector<fed_quad> record_quads(Draw draw)
{
  std::vector<GLfloat> buf(1 << 18);
  glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D_COLOR_TEXTURE, buf.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const int n = glRenderMode(GL_RENDER);
  std::vector<fed_quad> quads;
  constexpr int kVertex = 3 + 4 + 4;  // window x y z, colour, texture s t r q
  for (int k = 0; k < n;) {
    const int token = static_cast<int>(buf[k++]);
    if (token == GL_POLYGON_TOKEN) {
      const int count = static_cast<int>(buf[k++]);
      fed_quad q{1e9f, 1e9f, -1e9f, -1e9f, 1e9f, 1e9f};
      for (int v = 0; v < count; ++v, k += kVertex) {
        q.x = std::min(q.x, buf[k]);
        q.y = std::min(q.y, buf[k + 1]);
        q.x2 = std::max(q.x2, buf[k]);
        q.y2 = std::max(q.y2, buf[k + 1]);
        q.s = std::min(q.s, buf[k + 7]);
        q.t = std::min(q.t, buf[k + 8]);
      }
      quads.push_back(q);
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      ++k;
    } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
               token == GL_COPY_PIXEL_TOKEN) {
      k += kVertex;
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      k += 2 * kVertex;
    } else {
      break;
    }
  }
  return quads;
}

// An item built from glyph numbers of Hangul syllables on the generated sheet
// draws those syllables' cells of the sheet in slot 469, 15 units apart.
TEST_F(MenusDisplay, KoreanItemDrawsItsSyllablesFromTheSheetCells)
{
  std::ifstream list(std::string(ZN_TEST_INSTALL_DIR) + "/Resources/menus/Korean/menu_text_glyphs.txt");
  ASSERT_TRUE(list);
  std::vector<int> glyphs;
  std::string line;
  while (std::getline(list, line) && glyphs.size() < 3) {
    const size_t sp = line.find(' ');
    if (sp != std::string::npos && line.size() - sp - 1 == 3 && std::isdigit(static_cast<unsigned char>(line[0])))
      glyphs.push_back(std::stoi(line.substr(0, sp)));  // a three-byte character: a syllable
  }
  ASSERT_EQ(glyphs.size(), 3u) << "the sheet holds no Hangul";
  charset_geom_struct geom;
  ASSERT_EQ(OGL_charset_geom(CHARSET_KOREAN, &geom), 1);
  EXPECT_EQ(geom.slot, TEX_KOREAN);
  EXPECT_EQ(TEX_KOREAN, 469);

  mnw.lang = LANG_KOREAN;
  app_path = std::string(ZN_TEST_INSTALL_DIR) + "/";
  ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_KOREAN, BMP_FILTER_MAGENTA, men_path + "Korean:menu_text.bmp"), 1);
  MACIBM_read_menus("Zephon.txt");
  std::ostringstream numbers;
  for (int g : glyphs) numbers << g << ' ';
  MACIBM_append_menu(0, 0, 1, MACIBM_korean_text(numbers.str()), 0);
  mnw.mx = (mnw.menux1[0] + mnw.menux2[0]) / 2;
  mnw.my = 759;
  MACIBM_handleclick(0);
  ASSERT_EQ(mnw.menu_up, 0);
  const std::vector<fed_quad> quads = record_quads([] { MACIBM_draw_open_menu(); });
  // The item's glyphs: quads of a sheet cell's size on its row, left to right.
  auto on_grid = [](float v) {
    return std::abs(v * ATLAS_DIM - std::round(v * ATLAS_DIM / KOREAN_CELL) * KOREAN_CELL) < 0.01f;
  };
  std::vector<fed_quad> row;
  for (const fed_quad& q : quads)
    if (q.y >= mnw.itemy1[0][0] - 1 && q.y < mnw.itemy2[0][0] && std::abs(q.x2 - q.x - KOREAN_CELL) < 0.01f &&
        std::abs(q.y2 - q.y - KOREAN_CELL) < 0.01f && on_grid(q.s) && on_grid(q.t))
      row.push_back(q);
  // A quad may come back as two triangles with the same corners.
  std::sort(row.begin(), row.end(), [](const fed_quad& a, const fed_quad& b) { return a.x < b.x; });
  row.erase(std::unique(row.begin(), row.end(), [](const fed_quad& a, const fed_quad& b) { return a.x == b.x; }),
            row.end());
  ASSERT_GE(row.size(), glyphs.size());
  row.resize(glyphs.size());
  for (size_t k = 0; k < glyphs.size(); ++k) {
    SCOPED_TRACE(glyphs[k]);
    const atlas_rect cell = korean_cell_rect(glyphs[k]);
    EXPECT_NEAR(row[k].s * ATLAS_DIM, cell.s0, 0.01f);
    EXPECT_NEAR(row[k].t * ATLAS_DIM, std::min(cell.t0, cell.t1), 0.01f);
    if (k > 0) {
      EXPECT_FLOAT_EQ(row[k].x - row[k - 1].x, KOREAN_PITCH);
    }
  }
}

}  // namespace
