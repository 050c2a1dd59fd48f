// Three settings windows, widgets bound straight to the settings they edit:
// - the sound window (window 10): sound, headset, warnings, radio chatter,
//   speech and text output, and the volume;
// - the rendering window (window 11): display mode and textures, language,
//   traffic and scenery drawing, clouds, view, and a read-out of the graphics
//   driver and of the memory the textures take;
// - the planet window (window 22): the planet's constants, with Earth and Mars
//   presets.
#pragma once
#include <string>

constexpr int WIN_SOUND = 10;
constexpr int WIN_RENDERING = 11;
constexpr int WIN_PLANET = 22;

// One frame of each window while it is the top window.
void manage_snd();
void manage_ren();
void manage_env();

// Where a language's radio button stands (languages 0 to 6).
float REN_language_y(int lang);
// Reloads the menus and texts of the chosen language (and, with 1, the
// aircraft, region and flight): MACIBM_setupforlang unless a test puts its
// own here.
extern void (*REN_setup_language)(int hard_reset);

// The colour-depth list: the item shown for a depth, the depth an item stores.
int REN_colour_item(int bits);
int REN_colour_bits(int item);

// The memory read-out: the frame buffer plus every texture, and how many
// slots of the three texture groups hold a texture.
struct ren_memory {
  long long total;  // bytes
  int count[3];     // slots 500-999, 1000-6999, 7000-7700
  int percent[3];   // of each group's slots
};
ren_memory REN_memory();
// The read-out's four lines from texts 145 to 148.
void REN_memory_lines(const ren_memory& m, std::string lines[4]);

// The sound window's check boxes, top to bottom: field, place and text.
constexpr int SND_BOXES = 6;
struct snd_box {
  int* field;
  float x, y;
  int text;
};
void SND_boxes(snd_box boxes[SND_BOXES]);
