// Switching the language as the rendering window does, the aircraft and
// region reload aside: the menu file and the numbered-text file of the
// language read and, for Korean, the glyph sheet decoded and uploaded. One
// run per language folder, read from the build's install folder (or the one
// ZN_BENCH_INSTALL_DIR names). The sheet's upload needs the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_language
// And the generator's part: every language file of the four programs and the
// Korean sheet made from the language data (ZN_LANG_DIR or the source tree's).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "artgen.h"
#include "bench_install.h"
#include "plat_events.h"

namespace {

const char* const kNames[7] = {"english", "french", "german", "italian", "spanish", "korean", "portugese"};

bool open_window()
{
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  const char* env_dir = std::getenv("ZN_BENCH_INSTALL_DIR");
  MACIBM_init_records(std::string(env_dir ? env_dir : ZN_BENCH_INSTALL_DIR) + "/Zephon");
  PLAT_register_class(IBM_handlewin);
  mnw.set_res_req = 0;
  MACIBM_res_in_force();
  MACIBM_design_frame();
  opened = MACIBM_setres(1) && MACIBM_getcontext();
  if (!opened) return false;
  OGL_init_caps();
  MACIBM_pump_messages();
  // The program has read its language once at start-up before any switch.
  mnw.lang = LANG_ENGLISH;
  MACIBM_setupforlang(0);
  return true;
}

void BM_SwitchLanguage(benchmark::State& state)
{
  if (!open_window()) {
    state.SkipWithError("no display");
    return;
  }
  // An alert, a missing or bad file, measures a fault: it ends the run.
  ALERT_set_sink(BENCH_alert_is_a_fault);
  mnw.lang = static_cast<int>(state.range(0));
  for (auto _ : state) MACIBM_setupforlang(0);
  state.SetLabel(kNames[state.range(0)]);
  if (stl.menu_name[0].empty()) state.SkipWithError("the menus were not read");
}
BENCHMARK(BM_SwitchLanguage)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_GenerateLanguageFiles(benchmark::State& state)
{
  const std::string lang_dir = ART_default_lang_dir();
  const art_fonts_struct fonts = ART_default_fonts();
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::string> syllables, cells;
    art_image_struct sheet;
    std::string err, menu, text;
    if (!ART_korean_syllables(lang_dir, &syllables, &err) ||
        !ART_make_korean_sheet(fonts, syllables, &sheet, &cells, &err)) {
      state.SkipWithError(err.c_str());
      return;
    }
    bytes = 0;
    for (const char* lang : art_languages)
      for (const char* prog : art_programs) {
        if (!ART_menu_file(lang_dir, prog, lang, cells, &menu, &err) ||
            !ART_text_file(lang_dir, prog, lang, &text, &err)) {
          state.SkipWithError(err.c_str());
          return;
        }
        bytes += menu.size() + text.size();
      }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GenerateLanguageFiles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
