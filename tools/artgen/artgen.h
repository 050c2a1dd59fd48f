// The art generator: every picture, font sheet, language file and table the
// programs read from their install folder is made here, the same bytes on
// every run. Functions return 1 on success and 0 with a message in *err.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "art_image.h"

// Where the fonts come from (Debian's DejaVu, and a Hangul font for Korean).
struct art_fonts_struct {
  std::string sans;       // proportional glyphs of charset 100 and the pictures' lettering
  std::string sans_bold;  // titles in pictures
  std::string mono;       // glyphs of charsets 101 and 102
  std::string hangul;     // Korean glyph sheet
};

// The fonts at their Debian places, or under the folder named by the
// environment variable ZN_FONT_DIR when it is set.
art_fonts_struct ART_default_fonts();

// The folder of the language data (a folder per language, each with text/
// and menus/ holding a file per program): the environment variable
// ZN_LANG_DIR when it is set, else the source tree's.
std::string ART_default_lang_dir();

// Writes the whole install folder's generated content under `folder` (a native
// folder, created as needed), the language files from `lang_dir`.
int ART_write_install(const std::string& folder, const art_fonts_struct& fonts, std::string* err);
int ART_write_install(const std::string& folder, const art_fonts_struct& fonts, const std::string& lang_dir,
                      std::string* err);

// The interface atlas, 512 by 512 RGBA, drawn from the cell table.
int ART_make_atlas(const art_fonts_struct& fonts, art_image_struct* atlas, std::string* err);
// The atlas enlarged `scale` times over a dark checker, with a grid between
// cells, for people to look at.
art_image_struct ART_atlas_preview(const art_image_struct& atlas, int scale);

// Glyphs of charsets 100 to 102 into the atlas.
int ART_draw_glyphs(const art_fonts_struct& fonts, art_image_struct& atlas, std::string* err);
// Frames, controls, cursors, icons and swatches into the atlas.
void ART_draw_widgets(art_image_struct& atlas);
// The map's chart symbols into the atlas.
void ART_draw_map_symbols(art_image_struct& atlas);

// The Korean glyph sheet and the characters of its cells (UTF-8, "" where a
// cell is empty), so menu files can be written in glyph numbers.
// The sheet holds printable ASCII, then `syllables` (UTF-8, one each), never
// in a reserved cell; it fails, naming them, when they do not all fit.
int ART_make_korean_sheet(const art_fonts_struct& fonts, const std::vector<std::string>& syllables,
                          art_image_struct* sheet, std::vector<std::string>* cell_chars, std::string* err);
// Glyph number of a character of the sheet, -1 when the sheet lacks it.
int ART_korean_code(const std::vector<std::string>& cell_chars, const std::string& utf8_char);

// The start-up picture (1024 by 1024 RGB; the screen shows the bottom 768 rows).
int ART_make_intro(const art_fonts_struct& fonts, art_image_struct* img, std::string* err);

// Land-use table and the border masks of its textures.
struct art_land_use_struct {
  const char* label;  // one word: the record's name for people
  int code;           // land-use code 0..96
  const char* texture;
};
extern const art_land_use_struct art_land_use[80];
std::string ART_land_use_table();
// Mask image k (1..4, the "_C1" .. "_C4" files) of a land texture: grey, the
// loader takes alpha from the mean of red, green and blue.
art_image_struct ART_border_mask(int k, int texture_index);
// The texture itself (256 by 256 RGB), repeating without a seam; the look
// follows the texture's name.
art_image_struct ART_terrain_texture(const std::string& texture);

// Language files, from the data in `lang_dir`: the menu file and the
// numbered-text file of one program in one language folder. Latin languages
// are folded into the atlas's characters; Korean menus are written in glyph
// numbers of the sheet and its texts are the English ones. A language whose
// data file is missing gets the English.
int ART_menu_file(const std::string& lang_dir, const std::string& program, const std::string& language,
                  const std::vector<std::string>& korean_cells, std::string* out, std::string* err);
int ART_text_file(const std::string& lang_dir, const std::string& program, const std::string& language,
                  std::string* out, std::string* err);
// The Hangul syllables the Korean data use, each once, by code point.
int ART_korean_syllables(const std::string& lang_dir, std::vector<std::string>* syllables, std::string* err);
// UTF-8 text with the Latin languages' accents folded into plain ASCII
// ("Straße" -> "Strasse"); 0 with the character in *err for one it cannot fold.
int ART_fold_latin(const std::string& utf8, std::string* out, std::string* err);
// Splits UTF-8 text into its characters.
std::vector<std::string> ART_utf8_chars(const std::string& s);

// The four programs and the seven language folders, spelled as the programs
// look them up.
extern const char* const art_programs[4];
extern const char* const art_languages[7];

// The key-assignment file: byte-order line, version 2, one line per key-table
// slot 0..96 with the slot's key first; and the 97 keys it assigns.
std::string ART_key_file();
#include <array>
std::array<char, 97> ART_key_table();

// ---------------------------------------------------------------- legacy panel sheets
// The seven sheets of the legacy panel: nearest (glyphs, lamps), linear
// (glyphs, needles, cards, strips, ball), their lit twins of the same
// layout, the blend sheet and the two roses. Sheets 0..4: nearest, linear,
// blend, compass rose, HSI rose. Keyed sheets are RGB with (255, 0, 255)
// where the loader makes them clear; the blend sheet is black with its
// opacity as brightness. `face` is the panel colour a sheet's bezels take.
enum art_legacy_sheet { ART_LEG_NEAREST, ART_LEG_LINEAR, ART_LEG_BLEND, ART_LEG_ROSE, ART_LEG_HSI_ROSE };
struct art_legacy_rect {
  int sheet;
  const char* what;
  float s0, t0, s1, t1;  // texel edges
  int inked;             // 1 where the rectangle must show something
};
// Every rectangle the legacy panel addresses on its sheets, sheet by sheet.
const std::vector<art_legacy_rect>& ART_legacy_rects();
// Pairs of rectangles of one sheet that share texels, as "a / b" lines.
std::vector<std::string> ART_legacy_overlaps();
art_image_struct ART_legacy_sheet(int sheet, int lit, const art_image_struct& atlas, const uint8_t face[3]);
// Writes the seven sheets as BMP files named stem + "_test_nearest.bmp" and
// the six other endings (stem "panel" gives the shared sheets' names).
int ART_write_legacy_sheets(const std::string& stem, const art_image_struct& atlas, const uint8_t face[3],
                            std::string* err);
