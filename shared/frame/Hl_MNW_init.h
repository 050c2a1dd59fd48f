// The start-up steps that put the shared records into their starting state:
// zeroed, tables filled, units and folder paths set, defaults given. They need
// no window, so tools and tests run them too.
#pragma once
#include <cstdint>
#include <string>

// All record steps of the frame's start-up, with the install folder taken
// from the program's own path (its folder: everything up to the last '/').
void MACIBM_init_records(const std::string& program_path);

// The pieces, in the order the start-up runs them.
void MACIBM_zero_records();
// randrat from the C runtime's generator in its initial state.
void MACIBM_fill_randrat();
// Moves the generator on by an amount taken from t, the seconds the system
// has been running, so later random numbers differ between runs.
void MACIBM_advance_rand(float t);
void MACIBM_set_units();
// lookup_sin and lookup_cos by whole degrees 0..360; needs the units.
void MACIBM_fill_trig();
// The fixed palette entries; the atlas entries come later.
void MACIBM_set_palette();
void MACIBM_fill_gamma();
// The install folder is the program file's folder. One deeper than
// APP_PATH_DIRECT_MAX characters becomes the working folder and is named "./",
// so that the install's own paths fit the 500-character path records (an
// aircraft's, the preferences') however deep the folder lies.
constexpr size_t APP_PATH_DIRECT_MAX = 300;
void MACIBM_set_paths(const std::string& program_path);
void MACIBM_set_defaults();

// Palette entries 28..41 sampled from the widget atlas, 33 the mean of 29 and
// 32. atlas: 512-pixel rows of R, G, B, A, bottom row first, at least up to
// row 155.
constexpr int ATLAS_ROW_PIXELS = 512;
void MACIBM_palette_from_atlas(const uint8_t* atlas);
// Loads the widget atlas "interface.png" into its slot (load_type as
// OGL_texbmp takes it; the program uploads it) and takes the palette's atlas
// entries from it. Its glyph and widget cells lie at fixed texels of a 512 by
// 512 sheet, so a file that cannot be decoded, or is of another size, ends
// the program with a fatal alert naming the file.
void MACIBM_read_atlas(int load_type);
