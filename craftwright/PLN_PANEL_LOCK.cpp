// Snapping of dragged instruments to the edges and centre lines of the
// others, in screen pixels: an index of lines by coordinate, rebuilt every
// drag frame, and a search of the lines within reach of each dragged edge.
#include <cmath>

#include "PLN_PANEL.h"

std::map<float, pnl_line> gLockH;
std::map<float, pnl_line> gLockV;

namespace {

constexpr float LOCK_REACH = 5.0f;  // pixels either side of a target

// The lines within reach of the target, nearest first among equals in
// ascending coordinate; the first line found at the best distance sets the
// offset, every line at that distance is listed for the guides.
void align_axis(const std::map<float, pnl_line>& lines, const float targets[3], float val, float* off, float* best,
                std::vector<pnl_lockresult>* result)
{
  for (int k = 1; k <= 3; ++k) {
    const float target = std::trunc(targets[k - 1]);
    const auto end = lines.lower_bound(target + LOCK_REACH);
    for (auto it = lines.lower_bound(target - LOCK_REACH); it != end; ++it) {
      const int kind = it->second.second;
      if (!LOCK_match(kind, k)) continue;
      const float d = std::fabs(it->first - target);
      if (d < *best) {
        *best = d;
        result->clear();
        *off = it->first - target;
      }
      if (d == *best) result->emplace_back(it->second.first.first, it->second.first.second, val, it->first, kind);
    }
  }
}

}  // namespace

void LOCK_clear()
{
  gLockH.clear();
  gLockV.clear();
}

// A coordinate already holding a line keeps it (emplace does not replace).
void LOCK_add(float l, float b, float r, float t)
{
  const float h = (l + r) / 2, v = (b + t) / 2;
  gLockH.emplace(l, pnl_line{{b, t}, 1});
  gLockH.emplace(h, pnl_line{{b, t}, 2});
  gLockH.emplace(r, pnl_line{{b, t}, 3});
  gLockV.emplace(b, pnl_line{{l, r}, 1});
  gLockV.emplace(v, pnl_line{{l, r}, 2});
  gLockV.emplace(t, pnl_line{{l, r}, 3});
}

// Centre lines snap only to centre lines; edges to edges of either side.
int LOCK_match(int t1, int t2) { return t1 == t2 || (t1 != 2 && t2 != 2) ? 1 : 0; }

void LOCK_align(float l, float b, float r, float t, float* dx, float* dy, std::vector<pnl_lockresult>* xResult,
                std::vector<pnl_lockresult>* yResult, float* bestH, float* bestV)
{
  const float h = (l + r) / 2, v = (b + t) / 2;
  const float xs[3] = {l, h, r}, ys[3] = {b, v, t};
  align_axis(gLockH, xs, v, dx, bestH, xResult);
  align_axis(gLockV, ys, h, dy, bestV, yResult);
}
