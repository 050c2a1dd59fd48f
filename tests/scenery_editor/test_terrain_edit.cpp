// The terrain mode through its frame: presses and drags on the map with each
// tool, the brush, the number fields and the land-use list with the tile's
// custom textures.
#include <cmath>
#include <string>
#include <vector>

#include "Hl_MNW.h"
#include "IO_UTILS.h"
#include "WRL_MODES.h"
#include "WRL_RENDER.h"
#include "WRL_SHELL.h"
#include "WRL_TERRAIN.h"
#include "tile_editor_fixture.h"

namespace {

std::vector<std::string> g_loads;
std::string g_pick;  // the native path the scripted dialog returns; "" cancels

int record_texbmp(int, int index, int, const std::string& path)
{
  g_loads.push_back(std::to_string(index) + " " + path);
  return 1;
}
void no_mask(int, int, int, int, int, int, const std::string&) {}
int scripted_open(int, std::string* file, std::string* path)
{
  if (g_pick.empty()) return 0;
  *path = g_pick;
  *file = g_pick.substr(g_pick.find_last_of('/') + 1);
  return 1;
}

constexpr int IMAX = 150, JMAX = 200;

// The rotation band of a vertex's texture code.
int band(const ENV_vertex& v) { return ENV_texture_code(v) % 1000000 / 100000 * 100000; }

class TerrainEdit : public TileEditorTest {
protected:
  void SetUp() override
  {
    TileEditorTest::SetUp();
    saved_render_ = WRL_render_calls;
    saved_pick_ = wrl_pick_calls;
    WRL_render_calls = {record_texbmp, no_mask};
    wrl_pick_calls = {scripted_open};
    g_loads.clear();
    g_pick.clear();
    con.degtorad = 0.017453292f;
    con.fttomtrs = 0.3048f;
    con.mtrstoft = 1.0f / 0.3048f;
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    mnw.menu_up = -1;
    setup_for_mode(0);
    wrl_tile = empty_tile();
    tex_app_size = 1;
    wrl_stg.units = 625;
    look_at(33.1f, -118.93f);
  }
  void TearDown() override
  {
    WRL_render_calls = saved_render_;
    wrl_pick_calls = saved_pick_;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    TileEditorTest::TearDown();
  }

  // The map zoomed in around a point.
  static void look_at(float lat, float lon)
  {
    mnw.map_zoom = 8.0f;
    WRL_map_scale();
    const float w = mnw.map_x2_pix - mnw.map_x1_pix, h = mnw.map_y2_pix - mnw.map_y1_pix;
    mnw.map_os_z = lat - h * 0.5f / mnw.map_pix_per_meter;
    mnw.map_os_x = lon - w * 0.5f / (mnw.map_pix_per_meter * std::cos(lat * con.degtorad));
  }
  static ENV_vertex& v(int i, int j) { return at(wrl_tile, i, j); }
  // The map pixel of a point inside cell (i, j), by fractions of the cell.
  static void cell_pix(int i, int j, float* x, float* y, float fi = 0.4f, float fj = 0.4f)
  {
    const float lat = v(i, j).lat + fj * (v(i, j + 1).lat - v(i, j).lat);
    const float lon = v(i, j).lon + fi * (v(i + 1, j).lon - v(i, j).lon);
    *x = ret_x_pix(lon, lat);
    *y = ret_y_pix(lat);
  }
  static void frame(float x, float y, int clicked, int dragging, int delayed)
  {
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = clicked;
    mnw.now_dragging = dragging;
    mnw.delay_dragging = delayed;
    handle_env();
  }
  static void press(float x, float y) { frame(x, y, 1, 1, 0); }
  static void release(float x, float y) { frame(x, y, 0, 0, 0); }
  static void click(float x, float y) { press(x, y), release(x, y); }
  static void click_cell(int i, int j)
  {
    float x, y;
    cell_pix(i, j, &x, &y);
    click(x, y);
  }
  static void paint(int tex_app, int brush, int i, int j)
  {
    wrl_stg.map_mode = 6;
    wrl_stg.map_tex_app = tex_app;
    tex_app_size = brush;
    look_at(v(i, j).lat, v(i, j).lon);
    click_cell(i, j);
  }
  static std::vector<float> corners(const ENV_vertex& x) { return std::vector<float>(&x.st[0][0], &x.st[0][0] + 8); }

  wrl_render_calls saved_render_{};
  wrl_pick_calls_struct saved_pick_{};
};

TEST_F(TerrainEdit, PaintingClassesAndCustomTexturesWithTheBrush)
{
  const std::vector<float> unit = {0, 0, 0, 1, 1, 1, 1, 0};
  struct paint_case {
    int tex_app, brush, i, j;
    int landuse, polys;
    int i1, i2, j1, j2;  // cells written
    int show_tex;
  };
  const paint_case cases[] = {
      {31 - 97, 3, 10, 20, 31, 0, 10, 12, 20, 22, 1},
      {2, 3, 10, 20, 1002, 2, 10, 12, 20, 22, 1},
      {31 - 97, 3, IMAX - 1, 20, 31, 0, IMAX - 1, IMAX - 1, 20, 22, 1},  // only the last column
      {14 - 97, 2, 40, 40, 14, 0, 40, 41, 40, 41, 0},
  };
  for (const paint_case& c : cases) {
    wrl_tile = empty_tile();
    wrl_stg.env_dirty = 0;
    wrl_stg.show_tex = !c.show_tex;
    paint(c.tex_app, c.brush, c.i, c.j);
    EXPECT_EQ(wrl_stg.env_dirty, 1);
    EXPECT_EQ(wrl_stg.show_tex, c.show_tex) << c.landuse;
    for (int i = c.i1 - 1; i <= std::min(c.i2 + 1, IMAX); ++i)
      for (int j = c.j1 - 1; j <= c.j2 + 1; ++j) {
        const ENV_vertex& x = v(i, j);
        const bool inside = i >= c.i1 && i <= c.i2 && j >= c.j1 && j <= c.j2;
        SCOPED_TRACE(std::to_string(c.landuse) + " cell " + std::to_string(i) + "," + std::to_string(j));
        EXPECT_EQ(x.landuse, inside ? c.landuse : 15);
        if (!inside) continue;
        EXPECT_EQ(x.tex_polys, c.polys);
        if (c.landuse < 1000) {
          EXPECT_EQ(x.i_in, 0);
          EXPECT_EQ(x.j_in, 0);
          EXPECT_EQ(corners(x), unit);
        } else {
          EXPECT_EQ(x.i_in, i - c.i);
          EXPECT_EQ(x.j_in, j - c.j);
          const float a = x.i_in / 3.0f, b = x.j_in / 3.0f, e = 1 / 3.0f;
          const std::vector<float> want = {a, b, a, b + e, a + e, b + e, a + e, b};
          for (int k = 0; k < 8; ++k) EXPECT_NEAR(corners(x)[k], want[k], 1e-6f) << k;
        }
      }
  }
  // Painting sea water after land turns the textures off, land on again.
  paint(15 - 97, 1, 60, 60);
  EXPECT_EQ(wrl_stg.show_tex, 0);
  paint(31 - 97, 1, 60, 60);
  EXPECT_EQ(wrl_stg.show_tex, 1);
}

TEST_F(TerrainEdit, ADragFartherThanTwoVerticesFromThePressPaintsNothingMore)
{
  wrl_stg.map_mode = 6;
  wrl_stg.map_tex_app = 31 - 97;
  float x, y, x2, y2;
  cell_pix(10, 20, &x, &y);
  cell_pix(11, 20, &x2, &y2);
  press(x, y);
  frame(x2, y2, 0, 1, 1);  // one cell on: still within reach
  cell_pix(16, 20, &x2, &y2);
  frame(x2, y2, 0, 1, 1);
  release(x2, y2);
  EXPECT_EQ(v(10, 20).landuse, 31);
  EXPECT_EQ(v(11, 20).landuse, 31);
  EXPECT_EQ(v(16, 20).landuse, 15);
  EXPECT_EQ(v(15, 20).landuse, 15);
}

TEST_F(TerrainEdit, FourTurnsBringACustomTextureBackAndTheRotateToolTakesItsBrush)
{
  paint(2, 3, 10, 20);
  std::vector<std::vector<float>> before;
  for (int i = 10; i <= 12; ++i)
    for (int j = 20; j <= 22; ++j) before.push_back(corners(v(i, j)));
  wrl_stg.map_mode = 5;
  tex_app_size = 1;
  float x, y;
  cell_pix(10, 20, &x, &y);
  frame(x, y, 0, 0, 0);  // hovering over the texture
  EXPECT_EQ(tex_app_size, 3);
  for (int want : {300000, 200000, 100000, 400000}) {
    click(x, y);
    for (int i = 10; i <= 12; ++i)
      for (int j = 20; j <= 22; ++j) EXPECT_EQ(band(v(i, j)), want) << i << "," << j;
  }
  size_t n = 0;
  for (int i = 10; i <= 12; ++i)
    for (int j = 20; j <= 22; ++j) EXPECT_EQ(corners(v(i, j)), before[n++]) << i << "," << j;
  // The turn acts on the click only, not while the button is held.
  press(x, y);
  frame(x, y, 0, 1, 1);
  frame(x, y, 0, 1, 1);
  EXPECT_EQ(band(v(11, 21)), 300000);
}

TEST_F(TerrainEdit, VertexToolsKeepTheTileEdgesAndTheirReferences)
{
  // Move: the corner vertex stays on the corner, a north-edge vertex keeps its
  // latitude, an inner vertex follows the mouse.
  wrl_stg.map_mode = 1;
  look_at(33.0f, -119.0f);
  float x = ret_x_pix(-118.999f, 33.001f), y = ret_y_pix(33.001f);
  press(x, y);
  const float x2 = ret_x_pix(-118.99f, 33.01f), y2 = ret_y_pix(33.01f);
  frame(x2, y2, 0, 1, 1);
  release(x2, y2);
  EXPECT_EQ(v(0, 0).lat, 33.0f);
  EXPECT_EQ(v(0, 0).lon, -119.0f);
  look_at(34.0f, -118.5f);
  x = ret_x_pix(v(75, JMAX).lon, 33.999f), y = ret_y_pix(33.999f);
  press(x, y);
  frame(x + 3, y - 4, 0, 1, 1);
  EXPECT_EQ(wrl_stg.map_i_elev, 75);
  EXPECT_EQ(wrl_stg.map_j_elev, JMAX);
  EXPECT_EQ(v(75, JMAX).lat, 34.0f);
  EXPECT_NE(v(75, JMAX).lon, -118.5f);
  release(x, y);

  // Copy elevation: a short press only picks the elevation up; a held drag
  // gives it to every vertex passed.
  wrl_stg.map_mode = 3;
  look_at(33.1f, -118.9f);
  v(10, 20).ele = 250;
  const auto vx = [](int i, int j) { return ret_x_pix(v(i, j).lon, v(i, j).lat); };
  const auto vy = [](int i, int j) { return ret_y_pix(v(i, j).lat); };
  press(vx(10, 20), vy(10, 20));
  frame(vx(11, 20), vy(11, 20), 0, 1, 0);
  release(vx(11, 20), vy(11, 20));
  EXPECT_EQ(v(11, 20).ele, 0.0f);
  press(vx(10, 20), vy(10, 20));
  for (int i = 11; i <= 13; ++i) frame(vx(i, 20), vy(i, 20), 0, 1, 1);
  release(vx(13, 20), vy(13, 20));
  for (int i = 11; i <= 13; ++i) EXPECT_EQ(v(i, 20).ele, 250.0f) << i;
  EXPECT_EQ(v(14, 20).ele, 0.0f);

  // Regrid: vertices dragged over go back to the regular spacing from the
  // first; a press on the border selects the nearest inner vertex.
  wrl_stg.map_mode = 4;
  v(12, 22).lat += 0.002f;
  v(12, 22).lon -= 0.003f;
  press(vx(10, 20), vy(10, 20));
  frame(vx(12, 22), vy(12, 22), 0, 1, 1);
  release(vx(12, 22), vy(12, 22));
  EXPECT_NEAR(v(12, 22).lat, v(10, 20).lat + 2.0f / JMAX, 1e-5f);
  EXPECT_NEAR(v(12, 22).lon, v(10, 20).lon + 2.0f / IMAX, 1e-5f);
  look_at(33.0f, -119.0f);
  press(ret_x_pix(-119.0f, 33.0f) + 1, ret_y_pix(33.0f) + 1);
  EXPECT_EQ(wrl_stg.map_i_elev, 1);
  EXPECT_EQ(wrl_stg.map_j_elev, 1);
  release(0, 0);
}

TEST_F(TerrainEdit, TheNumberFieldsEditTheSelectedVertexInTheChosenUnits)
{
  wrl_stg.map_i_elev = 7, wrl_stg.map_j_elev = 9;
  // The elevation field at (160, 570): a click on the upper half of its second
  // column adds a thousand.
  struct field_case {
    int units;
    float start, want;
  };
  const field_case cases[] = {{625, 0, 1000 * 0.3048f}, {626, 0, 1000}, {626, 30, 1030}};
  wrl_stg.map_mode = 2;
  for (const field_case& c : cases) {
    wrl_stg.units = c.units;
    v(7, 9).ele = c.start;
    click(175, 580);
    EXPECT_NEAR(v(7, 9).ele, c.want, 1e-3f) << c.units;
  }
  // Without a click the field leaves the metres alone, also in feet.
  wrl_stg.units = 625;
  v(7, 9).ele = 12.34f;
  frame(600, 600, 0, 0, 0);
  EXPECT_EQ(v(7, 9).ele, 12.34f);
  // The water-body field (one digit at 200, 570) keeps 0..9.
  wrl_stg.map_mode = 0;
  for (int k = 0; k < 12; ++k) click(205, 580);
  EXPECT_EQ(v(7, 9).ter_body_id, 9);
  click(205, 560);
  EXPECT_EQ(v(7, 9).ter_body_id, 8);
}

TEST_F(TerrainEdit, TheLandUseListNamesClassesAndTakesTexturesFromTheTilesFolder)
{
  EXPECT_STREQ(WRL_land_use_name(0), "Mars_(yes_the_planet)");
  EXPECT_STREQ(WRL_land_use_name(15), "Sea_Water");
  EXPECT_STREQ(WRL_land_use_name(31), "Crops_and_Town");
  EXPECT_STREQ(WRL_land_use_name(85), "HITS_EFIS_land  (do not use)");
  EXPECT_STREQ(WRL_land_use_name(96), "Deciduous_Tree_Crop");
  EXPECT_STREQ(WRL_land_use_name(97), "");
  EXPECT_EQ(WRL_custom_slot_label(4), "4:Untitled");

  // The tile has no custom folder: its textures come from that of "New
  // Custom Scenery", made on the first pick. Slot 4 is the list's row 4 when
  // the list starts at slot 0.
  const std::string folder = dir_.folder() + "Custom Scenery/New Custom Scenery/custom terrain textures/";
  wrl_stg.tex_list_os = 0;
  g_pick = folder + "fields.bmp";
  write_native(g_pick, "BM");
  click(100, 416 - 20 * 4);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(WRL_custom_slot_label(4), "4:fields");
  EXPECT_EQ(wrl_stg.map_tex_app, 4);
  ASSERT_EQ(g_loads.size(), 1u);
  EXPECT_EQ(g_loads[0], "1004 " + g_pick);

  // From elsewhere: a message naming the folder, nothing changed.
  g_pick = dir_.folder() + "elsewhere/rocks.bmp";
  write_native(g_pick, "BM");
  click(100, 416 - 20 * 5);
  EXPECT_NE(alert_text().find("custom terrain textures"), std::string::npos) << alert_text();
  EXPECT_EQ(WRL_custom_slot_label(5), "5:Untitled");
  EXPECT_EQ(wrl_stg.map_tex_app, 4);
  EXPECT_EQ(g_loads.size(), 1u);
  // A cancelled dialog changes nothing either.
  g_pick.clear();
  click(100, 416 - 20 * 6);
  EXPECT_EQ(wrl_stg.map_tex_app, 4);

  // The radio button of a class row selects it.
  wrl_stg.tex_list_os = -97;
  click(26, 416 - 20 * 3);
  EXPECT_EQ(wrl_stg.map_tex_app, -94);
}

}  // namespace
