// The panel editor's tool box lists its folder and matches the chosen file
// against every instrument type's artwork path in each frame. Timed here on
// the install folder's largest artwork folder: the folder read afresh with the
// names cut as the box shows them, the box's kept listing, and the match of
// the listing's middle file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "IO_UTILS_dialog.h"
#include "PLN_PANEL_BOX.h"

namespace fs = std::filesystem;

namespace {

constexpr int FT_PANEL_ART = 19;  // the box's listing kind: images, no panel sheets or layers

// The cockpit artwork folder holding the most files, as a path below
// bmp_path + "cockpit:"; empty when the install has none.
std::string largest_folder()
{
  const fs::path root = fs::path(ZN_BENCH_INSTALL_DIR) / "Resources/bitmaps/cockpit";
  if (!fs::is_directory(root)) return "";
  std::string best;
  size_t most = 0;
  for (const fs::directory_entry& d : fs::recursive_directory_iterator(root)) {
    if (!d.is_directory()) continue;
    size_t files = 0;
    for (const fs::directory_entry& f : fs::directory_iterator(d.path())) files += f.is_regular_file();
    if (files > most) {
      most = files;
      best = fs::relative(d.path(), root).generic_string();
    }
  }
  for (char& c : best)
    if (c == '/') c = ':';
  return best + ":";
}

// Argument 0: the folder read afresh every frame, as the box once did;
// 1: the box's frame as it runs now, the listing kept until the folder's
// entries change.
void BM_PanelBoxListing(benchmark::State& state)
{
  const std::string folder = largest_folder();
  if (folder == ":") {
    state.SkipWithError("no artwork in the install folder");
    return;
  }
  MACIBM_init_records((fs::path(ZN_BENCH_INSTALL_DIR) / "Craftwright").string());
  const std::string path = bmp_path + "cockpit:" + folder;
  const bool kept = state.range(0) == 1;
  int n = 0, type = -1;
  for (auto _ : state) {
    wrk_path = path;
    if (kept) {
      n = PANEL_list_folder();
    } else {
      n = opensave_getitems(FT_PANEL_ART);
      for (int c = 0; c < n; ++c) g_file[c] = PANEL_list_name(g_file[c]);
    }
    if (n > 0) type = PANEL_type_of_file(g_path[n / 2]);
    benchmark::DoNotOptimize(type);
  }
  state.counters["listed"] = n;
  state.counters["matched_type"] = type;
}
BENCHMARK(BM_PanelBoxListing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
