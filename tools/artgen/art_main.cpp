// zn_artgen: writes the generated artwork, fonts, language files and tables
// into an install folder.
//   zn_artgen <install-folder> [--lang <folder>] [--preview <folder>]
// --lang names the language data folder (default: the source tree's).
// With --preview it also writes atlas_preview.png (the atlas at twice its size)
// frames_preview.png (the frames stretched as the programs stretch them) and
// text_preview.png (sample lines in the bitmap fonts, three times enlarged).
#include <cstdio>
#include <string>

#include "art_preview.h"

int main(int argc, char** argv)
{
  std::string install, preview, lang = ART_default_lang_dir();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--preview" && i + 1 < argc)
      preview = argv[++i];
    else if (a == "--lang" && i + 1 < argc)
      lang = argv[++i];
    else if (install.empty() && a.rfind("--", 0) != 0)
      install = a;
    else {
      std::fprintf(stderr, "zn_artgen: unexpected argument \"%s\"\n", a.c_str());
      install.clear();
      break;
    }
  }
  if (install.empty()) {
    std::fprintf(stderr, "usage: zn_artgen <install-folder> [--lang <folder>] [--preview <folder>]\n");
    return 2;
  }
  const art_fonts_struct fonts = ART_default_fonts();
  std::string err;
  if (!ART_write_install(install, fonts, lang, &err)) {
    std::fprintf(stderr, "zn_artgen: %s\n", err.c_str());
    return 1;
  }
  if (!preview.empty()) {
    art_image_struct atlas;
    if (!ART_make_atlas(fonts, &atlas, &err) ||
        !ART_write_png(preview + "/atlas_preview.png", ART_atlas_preview(atlas, 2), &err) ||
        !ART_write_png(preview + "/frames_preview.png", ART_scale(ART_frames_preview(atlas), 2), &err) ||
        !ART_write_png(preview + "/text_preview.png", ART_scale(ART_text_preview(atlas), 3), &err)) {
      std::fprintf(stderr, "zn_artgen: %s\n", err.c_str());
      return 1;
    }
  }
  return 0;
}
