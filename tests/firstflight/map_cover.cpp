#include "map_cover.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "4_clouds.h"
#include "HL_TYPES.h"
#include "ol_kit.h"
#include "p_record.h"

namespace {

struct rect {
  float x, y, w, h;
};

// The window's pixels, one flag each, marked by what covers their centres.
class cover_grid {
public:
  explicit cover_grid(const rect& win)
      : win_(win), nx_(std::max(0, static_cast<int>(std::lround(win.w)))),
        ny_(std::max(0, static_cast<int>(std::lround(win.h)))), on_(static_cast<size_t>(nx_) * ny_, 0)
  {
  }

  void mark(const rect& r)
  {
    const int i1 = std::max(0, static_cast<int>(std::ceil(r.x - win_.x - 0.5f)));
    const int i2 = std::min(nx_, static_cast<int>(std::ceil(r.x + r.w - win_.x - 0.5f)));
    const int j1 = std::max(0, static_cast<int>(std::ceil(r.y - win_.y - 0.5f)));
    const int j2 = std::min(ny_, static_cast<int>(std::ceil(r.y + r.h - win_.y - 0.5f)));
    for (int j = j1; j < j2; ++j)
      for (int i = i1; i < i2; ++i) on_[static_cast<size_t>(j) * nx_ + i] = 1;
  }

  // The cells of the radar picture that paint: the picture's recorded
  // rectangle (the cloud grid's corner and extent, in pixels, turned by
  // `angle` degrees clockwise about the map's turning centre `cx`, `cy`),
  // each pixel's centre turned back and looked up in the picture, its edge
  // held as the texture's clamp holds it.
  void mark_radar(const rect& r, float angle, float cx, float cy)
  {
    if (!(r.w != 0 && r.h != 0) || radar_rgba.size() < 256u * 256u * 4u) return;
    const double a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    for (int j = 0; j < ny_; ++j)
      for (int i = 0; i < nx_; ++i) {
        const double dx = win_.x + i + 0.5 - cx, dy = win_.y + j + 0.5 - cy;
        const double qx = cx + dx * c - dy * s, qy = cy + dx * s + dy * c;
        const int u = std::clamp(static_cast<int>(std::floor((qx - r.x) / r.w * 256.0)), 0, 255);
        const int v = std::clamp(static_cast<int>(std::floor((qy - r.y) / r.h * 256.0)), 0, 255);
        if (radar_rgba[(static_cast<size_t>(v) * 256 + u) * 4 + 3] != 0) on_[static_cast<size_t>(j) * nx_ + i] = 1;
      }
  }

  double share() const
  {
    if (on_.empty()) return -1.0;
    return static_cast<double>(std::count(on_.begin(), on_.end(), 1)) / static_cast<double>(on_.size());
  }

private:
  rect win_;
  int nx_, ny_;
  std::vector<uint8_t> on_;
};

// The map's turning centre from the radar picture's place: the grid's corner
// lies (corner - aircraft) scaled from it, east right and north up.
void radar_centre(const rect& r, float* cx, float* cy)
{
  const float kx = ren.all_bucs_dx != 0 ? r.w / ren.all_bucs_dx : 0.0f;
  const float kz = ren.all_bucs_dz != 0 ? r.h / ren.all_bucs_dz : 0.0f;
  *cx = r.x - (ren.cld_buc00_origin_x - static_cast<float>(flt[0].dob_x)) * kx;
  *cy = r.y - (static_cast<float>(flt[0].dob_z) - ren.cld_buc00_origin_z) * kz;
}

}  // namespace

double MAPC_glass_cover(int type, double* symbols)
{
  const PANEL_draw* window = nullptr;
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == type && d.kind == PANEL_draw_kind::scissor && d.frame == 1) {
      window = &d;
      break;
    }
  if (!window) return -1.0;
  cover_grid g({window->x, window->y, window->w, window->h});
  for (const PANEL_draw& d : PANEL_rec.calls)
    // Symbols (row -1) and the labels' 4 by 6 glyphs of the symbol sheet.
    if (d.type == type && d.kind == PANEL_draw_kind::quad_2d && d.layer == 3 &&
        (d.row == -1 || (d.w == 4.0f && d.h == 6.0f)))
      g.mark({d.x, d.y, d.w, d.h});
  if (symbols) *symbols = g.share();
  for (const PANEL_draw& d : PANEL_rec.calls) {
    // The weather radar's picture.
    if (d.type == type && d.kind == PANEL_draw_kind::quad_2d && d.layer == 0 && d.tex == -1) {
      const rect r{d.x, d.y, d.w, d.h};
      float cx = 0, cy = 0;
      radar_centre(r, &cx, &cy);
      g.mark_radar(r, d.angle, cx, cy);
    }
  }
  return g.share();
}

double MAPC_legacy_cover(float w, float h, float size, double* symbols)
{
  const OLD_draw* window = nullptr;
  for (const OLD_draw& d : OLD_rec.calls)
    if (d.kind == OLD_draw_kind::scissor && d.id == 1 && std::fabs(d.w - w * size) < 1 && std::fabs(d.h - h * size) < 1) {
      window = &d;
      break;
    }
  if (!window) return -1.0;
  const rect win{window->x, window->y, window->w, window->h};
  cover_grid g(win);
  auto inside = [&](const OLD_draw& d) {
    return d.x < win.x + win.w && d.x + d.w > win.x && d.y < win.y + win.h && d.y + d.h > win.y;
  };
  for (const OLD_draw& d : OLD_rec.calls) {
    // The symbol cells (the map's own carry no type) and every glyph in the
    // window: labels, range marks, traffic.
    if (d.kind == OLD_draw_kind::cell && d.id <= 1 && d.w == 14 && inside(d)) g.mark({d.x, d.y, d.w, d.h});
    if (d.kind == OLD_draw_kind::glyph && inside(d)) g.mark({d.x, d.y, d.w, d.h});
  }
  if (symbols) *symbols = g.share();
  for (const OLD_draw& d : OLD_rec.calls) {
    if (d.kind == OLD_draw_kind::frame && d.id == 42 && d.s1 == win.x && d.t1 == win.y) {
      const rect r{d.x, d.y, d.w, d.h};
      float cx = 0, cy = 0;
      radar_centre(r, &cx, &cy);
      g.mark_radar(r, d.angle, cx, cy);
    }
  }
  return g.share();
}
