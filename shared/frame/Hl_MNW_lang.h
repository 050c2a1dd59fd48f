// Language texts and menu files: the menus and up to 1200 numbered texts of
// the chosen language, read from two plain-text files per language, and the
// choice of language at the first start.
#pragma once
#include <string>

constexpr int LANG_COUNT = 7;   // 0 English, 1 French, 2 German, 3 Italian, 4 Spanish, 5 Korean, 6 Portuguese
constexpr int LANG_ENGLISH = 0;
constexpr int LANG_KOREAN = 5;  // texts are glyph numbers of the Korean sheet
constexpr int TEXT_LINE_MAX = 499;  // characters of a line of either file

// The language's folder inside the menu and text folders ("english:" ..);
// English for a number that is no language.
const char* MACIBM_lang_folder(int lang);
// The program's language files' name: its own name with ".txt".
std::string MACIBM_lang_file_name();

// Loads the Korean glyph sheet (Korean only), the menu file and the text file
// of mnw.lang. hard_reset 1 (a change of language while flying) also reloads
// the default aircraft before, and the scenery and the flight after.
void MACIBM_setupforlang(int hard_reset);
// Resets the menu layout and reads the menu file `name` of mnw.lang's folder.
void MACIBM_read_menus(std::string name);

// A menu file's code token as a number: each digit at its decimal place, '+'
// counting 1 and '-' -1 there (so "-1" is -9); -1 for a token of 10 or more
// characters or with any other character.
int MACIBM_menu_code(const std::string& token);
// A Korean menu text: glyph numbers of 1 to 3 digits, blank-separated (a
// fourth digit starts a new number), each v becoming the two bytes v / 127 + 1
// and v % 127 + 1.
std::string MACIBM_korean_text(const std::string& glyph_numbers);
// The lowest index whose text is empty, 9999 when every text is given.
int MACIBM_lowest_free_text();

// A numbered text that carries numbers: each numeric conversion of the text
// ('%', optional flags "-+ 0#", width, '.' precision, an optional 'l' or 'L',
// then one of d i u f F e E g G) takes the next of the `count` values, written
// by our own code at that width and precision (widths and precisions above 40
// are held at 40). Every other character, '%' included, is kept as written:
// a "%s", "%n" or "%%" in a translation is shown, never acted on, and a
// conversion beyond the values given is shown as written too.
std::string MACIBM_text_with_numbers(const std::string& text, const double* values, int count);
