// Lays out the generated part of the install folder, in a fixed order.
#include <filesystem>
#include <set>

#include "artgen.h"

namespace fs = std::filesystem;

namespace {

int make_dir(const fs::path& p, std::string* err)
{
  std::error_code ec;
  fs::create_directories(p, ec);
  if (ec) {
    *err = "cannot create the folder " + p.string() + ": " + ec.message();
    return 0;
  }
  return 1;
}

// Folders the programs open or list; they start empty.
const char* const kEmptyFolders[] = {
    "Aircraft",
    "Airfoils",
    "Weapons",
    "Custom Scenery",
    "Instructions/keys",
    "Output/situations",
    "Output/movies",
    "Output/logbooks",
    "Output/FMS plans",
    "Resources/Preferences",
    "Resources/plugins",
    "Resources/sounds",
    "Resources/Earth nav data",
    "Resources/Mars nav data",
};

int write_language_files(const fs::path& root, const std::string& lang_dir,
                         const std::vector<std::string>& korean_cells, std::string* err)
{
  for (const char* lang : art_languages) {
    const fs::path menus = root / "Resources/menus" / lang;
    const fs::path texts = root / "Resources/text" / lang;
    if (!make_dir(menus, err) || !make_dir(texts, err)) return 0;
    for (const char* prog : art_programs) {
      std::string menu, text;
      if (!ART_menu_file(lang_dir, prog, lang, korean_cells, &menu, err)) return 0;
      if (!ART_text_file(lang_dir, prog, lang, &text, err)) return 0;
      const std::string file = std::string(prog) + ".txt";
      if (!ART_write_file((menus / file).string(), menu, err)) return 0;
      if (!ART_write_file((texts / file).string(), text, err)) return 0;
    }
  }
  return 1;
}

int write_korean_sheet(const fs::path& root, const art_fonts_struct& fonts, const std::string& lang_dir,
                       std::vector<std::string>* cells, std::string* err)
{
  std::vector<std::string> syllables;
  if (!ART_korean_syllables(lang_dir, &syllables, err)) return 0;
  // The loader asks for "Korean:menu_text.bmp" and takes the PNG of that name first.
  const fs::path dir = root / "Resources/menus/Korean";
  art_image_struct sheet;
  if (!make_dir(dir, err) || !ART_make_korean_sheet(fonts, syllables, &sheet, cells, err)) return 0;
  if (!ART_write_png((dir / "menu_text.png").string(), sheet, err)) return 0;
  // For translators: which glyph number draws which character.
  std::string list = "Korean glyph sheet: glyph number, then the character it draws.\n";
  for (size_t i = 0; i < cells->size(); ++i)
    if (!(*cells)[i].empty()) list += std::to_string(i) + " " + (*cells)[i] + "\n";
  return ART_write_file((dir / "menu_text_glyphs.txt").string(), list, err);
}

int write_terrain(const fs::path& bitmaps, std::string* err)
{
  const fs::path terrain = bitmaps / "terrain";
  if (!make_dir(terrain, err)) return 0;
  if (!ART_write_file((terrain / "land_use.txt").string(), ART_land_use_table(), err)) return 0;
  // The texture and four border masks for every land texture, in the order the
  // table names them; water has its picture only.
  std::set<std::string> done;
  int index = 0;
  for (const art_land_use_struct& r : art_land_use) {
    if (!done.insert(r.texture).second) continue;
    std::string rel = std::string(r.texture) + "0_000";
    for (char& c : rel)
      if (c == ':') c = '/';
    const fs::path stem = terrain / rel;
    if (!make_dir(stem.parent_path(), err)) return 0;
    if (!ART_write_bmp(stem.string() + ".bmp", ART_terrain_texture(r.texture), err)) return 0;
    if (r.code == 14 || r.code == 15) continue;
    for (int k = 1; k <= 4; ++k) {
      const std::string path = stem.string() + "_C" + std::to_string(k) + ".bmp";
      if (!ART_write_bmp(path, ART_border_mask(k, index), err)) return 0;
    }
    ++index;
  }
  return 1;
}

// Where the simulator downloads its weather reports from when real weather
// is on: the file a user edits to name another server. Its values are the
// simulator's own defaults.
const char* const kWeatherServer =
    "# Where Zephon downloads the weather reports when \"download real weather\" is on:\n"
    "# a file of the present reports of every station, one a line, in the\n"
    "# international METAR code, over plain HTTP (no TLS). In the path, <HH>\n"
    "# stands for the present UTC hour, 00 to 23. The default is the US National\n"
    "# Weather Service's hourly file.\n"
    "host tgftp.nws.noaa.gov\n"
    "port 80\n"
    "path /data/observations/metar/cycles/<HH>Z.TXT\n";

}  // namespace

int ART_write_install(const std::string& folder, const art_fonts_struct& fonts, std::string* err)
{
  return ART_write_install(folder, fonts, ART_default_lang_dir(), err);
}

int ART_write_install(const std::string& folder, const art_fonts_struct& fonts, const std::string& lang_dir,
                      std::string* err)
{
  const fs::path root(folder);
  const fs::path bitmaps = root / "Resources/bitmaps";
  if (!make_dir(bitmaps, err)) return 0;
  for (const char* dir : kEmptyFolders)
    if (!make_dir(root / dir, err)) return 0;

  if (!ART_write_file((root / "Instructions/keys/Zephon.txt").string(), ART_key_file(), err)) return 0;
  if (!ART_write_file((root / "Resources/weather server.txt").string(), kWeatherServer, err)) return 0;

  art_image_struct atlas;
  if (!ART_make_atlas(fonts, &atlas, err)) return 0;
  if (!ART_write_png((bitmaps / "interface.png").string(), atlas, err)) return 0;

  art_image_struct intro;
  if (!ART_make_intro(fonts, &intro, err)) return 0;
  art_image_struct intro_rgb = ART_image(intro.w, intro.h, 3);
  for (size_t i = 0, n = static_cast<size_t>(intro.w) * intro.h; i < n; ++i)
    for (int c = 0; c < 3; ++c) intro_rgb.px[i * 3 + c] = intro.px[i * 4 + c];
  if (!ART_write_png((bitmaps / "intro.png").string(), intro_rgb, err)) return 0;

  // The plain white texture of objects without their own.
  art_image_struct blank = ART_image(16, 16, 3);
  std::fill(blank.px.begin(), blank.px.end(), 255);
  if (!ART_write_bmp((bitmaps / "blank.bmp").string(), blank, err)) return 0;

  if (!write_terrain(bitmaps, err)) return 0;
  std::vector<std::string> korean_cells;
  if (!write_korean_sheet(root, fonts, lang_dir, &korean_cells, err)) return 0;
  return write_language_files(root, lang_dir, korean_cells, err);
}
