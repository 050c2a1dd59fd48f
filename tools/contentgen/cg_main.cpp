// zn_contentgen: writes the aircraft, airfoils, textures, star list and sounds
// into an install folder.
//   zn_contentgen <install-folder> [--preview <folder>] [--polars <folder>]
//                 [--stars <catalogue>] [--only <part>]
// --polars names the folder of cached XFOIL polars (computed and added there
// when missing); --preview writes pictures of each aircraft's paint and of the
// runway markings for people to look at; --only runs one of sounds, textures,
// stars, airfoils, aircraft, instruments, recorder,
// weapons.
#include <algorithm>
#include <cstdio>
#include <string>

#include "HL_ALERT.h"
#include <fontconfig/fontconfig.h>

#include "cg.h"
#include "cg_instruments.h"

namespace {

// Alerts of the aircraft loader and check go to the standard error; a fatal
// one is then thrown and ends that aircraft with a message.
void print_alert(const ALERT_record& r)
{
  std::fprintf(stderr, "zn_contentgen: alert: %s %s %s\n", r.lines[0].c_str(), r.lines[1].c_str(), r.lines[2].c_str());
}

}  // namespace

int main(int argc, char** argv)
{
  std::string install, preview, polars = "polars", stars = "/usr/share/aa/star.cat", only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--preview" && i + 1 < argc) preview = argv[++i];
    else if (a == "--polars" && i + 1 < argc) polars = argv[++i];
    else if (a == "--stars" && i + 1 < argc) stars = argv[++i];
    else if (a == "--only" && i + 1 < argc) only = argv[++i];
    else if (install.empty() && a.rfind("--", 0) != 0) install = a;
    else {
      std::fprintf(stderr, "zn_contentgen: unexpected argument \"%s\"\n", a.c_str());
      return 2;
    }
  }
  if (install.empty()) {
    std::fprintf(stderr,
                 "usage: zn_contentgen <install-folder> [--preview <folder>] [--polars <folder>] "
                 "[--stars <catalogue>] [--only sounds|textures|stars|airfoils|aircraft|instruments|recorder|weapons]\n");
    return 2;
  }
  ALERT_set_sink(print_alert);
  std::string err;
  const std::string bitmaps = install + "/Resources/bitmaps";
  auto want = [&](const char* part) { return only.empty() || only == part; };
  int ok = 1;
  if (ok && want("textures"))
    ok = CG_write_runways(bitmaps, &err) && CG_write_world(bitmaps, &err) && CG_write_sky(bitmaps, &err) &&
         CG_write_panels(bitmaps, &err);
  if (ok && want("textures") && !preview.empty()) {
    art_image_struct pic;
    ok = CG_runway_preview(bitmaps, &pic, &err) && ART_write_png(preview + "/runway_preview.png", pic, &err);
  }
  if (ok && want("textures")) ok = CG_write_autogen(install, &err);
  if (ok && want("instruments")) ok = CG_write_instruments(bitmaps, &err) && CG_write_specs(bitmaps, &err);
  if (ok && want("instruments") && !preview.empty()) {
    // Contact sheets of the instrument artwork, 160 codes a sheet.
    for (int first = 0; ok && first < CG_INS_CODES; first += 160) {
      const int last = std::min(first + 159, CG_INS_CODES - 1);
      ok = ART_write_png(preview + "/instruments_" + std::to_string(first) + ".png", CG_ins_sheet(first, last), &err);
    }
  }
  if (ok && want("stars")) ok = CG_write_stars(install, stars, &err);
  if (ok && want("sounds")) ok = CG_write_sounds(install, &err);
  if (ok && want("airfoils")) ok = CG_write_airfoils(install, polars, &err);
  if (ok && want("aircraft")) ok = CG_write_aircraft(install, preview, &err);
  if (ok && want("recorder")) ok = CG_write_recorder_sample(install, &err);
  if (ok && want("weapons")) ok = CG_write_weapons(install, &err);
  // The lettering of the instruments and panels leaves Cairo's and
  // fontconfig's caches behind: drop them so the tool ends with nothing
  // allocated.
  cairo_debug_reset_static_data();
  FcFini();
  if (!ok) {
    std::fprintf(stderr, "zn_contentgen: %s\n", err.c_str());
    return 1;
  }
  return 0;
}
