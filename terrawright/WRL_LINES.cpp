// The line-features mode: nine tools (move, insert, delete and adding a
// segment of each of the six kinds) on the tile's line lists, and the help box.
#include <algorithm>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "WRL_IO_ENV.h"
#include "WRL_MODES.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"

namespace {

// A tool number from 10 up is 10 plus the kind of line it adds, so tool 12 adds to list 2. The
// values in the tools table must keep to these numbers.
constexpr int TOOL_MOVE = 7, TOOL_INSERT = 8, TOOL_DELETE = 9, TOOL_FIRST_ADD = 10;
constexpr float HALF_SEGMENT = 0.005f;  // degrees north and south of an add click
constexpr int COL_HELP = 40;

struct tool_row {
  int value;
  float y;
  int text;
};
constexpr tool_row tools[] = {{7, 580, 0},    {8, 540, 1},    {9, 500, 2},    {10, 420, 73}, {11, 380, 74},
                              {12, 340, 75}, {13, 300, 76}, {14, 260, 77}, {15, 220, 78}};

bool cursor_in_map()
{
  return mnw.mx >= mnw.map_x1_pix && mnw.mx <= mnw.map_x2_pix && mnw.my >= mnw.map_y1_pix &&
         mnw.my <= mnw.map_y2_pix;
}

// The list that holds the selected point, or null when the selection names none, as after deleting
// the last point of a list. Callers can then index it with vec_ind_sel without a further test.
std::vector<ENV_line_point>* selected_list()
{
  const int k = wrl_stg.vec_typ_sel, n = wrl_stg.vec_ind_sel;
  if (k < 0 || k >= ENV_LINE_KINDS || n < 0) return nullptr;
  std::vector<ENV_line_point>& list = wrl_tile.lines[k];
  return static_cast<size_t>(n) < list.size() ? &list : nullptr;
}

float lat_in_tile(float lat) { return std::clamp(lat, env.lat_sou, env.lat_sou + 1.0f); }
float lon_in_tile(float lon) { return std::clamp(lon, env.lon_wes, env.lon_wes + 1.0f); }

void panel()
{
  for (const tool_row& t : tools) BTN_is_int(26, t.y, &wrl_stg.vec_mode, t.value, stl.text[t.text]);
  BTN_frame2(15, 10, 120, 231, 76, "");
  for (int l = 0; l < 6; ++l) OGL_string(COL_HELP, 20, 180.0f - 10.0f * l, stl.text[3 + l], 9999, 100);
}

// A segment 0.01 degree long running north to south through the click; its
// points stay inside the tile, which the tile file requires.
void add_segment(int kind, float lat, float lon)
{
  std::vector<ENV_line_point>& list = wrl_tile.lines[kind];
  lon = lon_in_tile(lon);
  list.push_back({lat_in_tile(lat + HALF_SEGMENT), lon, 0});
  // The 1 ends the chain here, so the next segment added to this list is not joined to it. Near an
  // edge the clamp shortens the segment: a click at 47.998 in tile 47 gives 48 and 47.993.
  list.push_back({lat_in_tile(lat - HALF_SEGMENT), lon, 1});
}

// Compares squared pixel distances, with no limit on how far away the point may be. When the tile
// has no line points the old selection stays.
void select_nearest()
{
  float best = 9.9e9f;
  for (int k = 0; k < ENV_LINE_KINDS; ++k)
    for (size_t n = 0; n < wrl_tile.lines[k].size(); ++n) {
      const ENV_line_point& p = wrl_tile.lines[k][n];
      const float dy = mnw.my - ret_y_pix(p.lat), dx = mnw.mx - ret_x_pix(p.lon, p.lat);
      const float dis = dy * dy + dx * dx;
      if (dis < best) {
        best = dis;
        wrl_stg.vec_typ_sel = k;
        wrl_stg.vec_ind_sel = static_cast<int>(n);
      }
    }
}

int sign(float x) { return x < 0 ? -1 : 1; }

// Puts a point midway between the selected point and its chain neighbour on the click's side,
// judged by longitude alone. With neighbours at 10.4 and 10.7 around 10.5, a click at 10.55 gives
// 10.6. If both lie on that side the next one wins; if neither does, nothing is inserted.
void insert_point(float lon_click)
{
  std::vector<ENV_line_point>* list = selected_list();
  if (!list) return;
  std::vector<ENV_line_point>& p = *list;
  const size_t n = static_cast<size_t>(wrl_stg.vec_ind_sel);
  const bool prev = n > 0 && !p[n - 1].ends_chain;
  const bool next = !p[n].ends_chain && n + 1 < p.size();
  const int click_side = sign(lon_click - p[n].lon);
  int side = 0;
  if (prev && click_side == sign(p[n - 1].lon - p[n].lon)) side = -1;
  if (next && click_side == sign(p[n + 1].lon - p[n].lon)) side = 1;
  if (side == 0) return;
  const ENV_line_point& a = side > 0 ? p[n] : p[n - 1];
  const ENV_line_point& b = side > 0 ? p[n + 1] : p[n];
  // Built as a value before the insert, which may move the points that a and b refer to.
  const ENV_line_point mid{(a.lat + b.lat) / 2, (a.lon + b.lon) / 2, a.ends_chain};
  p.insert(p.begin() + static_cast<long>(side > 0 ? n + 1 : n), mid);
}

}  // namespace

void handle_vec()
{
  const bool click = mnw.mouse_clicked && cursor_in_map();
  if (click) wrl_stg.env_dirty = 1;
  panel();
  // Read after panel(), so a tool picked in this frame already counts.
  const int tool = wrl_stg.vec_mode;
  const float lat = ret_lat(mnw.my), lon = ret_lon(mnw.mx, mnw.my);
  if (click) {
    if (tool >= TOOL_FIRST_ADD && tool < TOOL_FIRST_ADD + ENV_LINE_KINDS)
      add_segment(tool - TOOL_FIRST_ADD, lat, lon);
    else
      select_nearest();
    if (tool == TOOL_INSERT) insert_point(lon);
    if (tool == TOOL_DELETE)
      if (std::vector<ENV_line_point>* list = selected_list()) list->erase(list->begin() + wrl_stg.vec_ind_sel);
  }
  // The click that starts a drag has already selected the point through select_nearest.
  if (tool == TOOL_MOVE && mnw.now_dragging && cursor_in_map())
    if (std::vector<ENV_line_point>* list = selected_list()) {
      ENV_line_point& p = (*list)[static_cast<size_t>(wrl_stg.vec_ind_sel)];
      p.lat = lat_in_tile(lat);
      p.lon = lon_in_tile(lon);
    }
}
