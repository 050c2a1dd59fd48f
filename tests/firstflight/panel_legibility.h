// What a pilot must be able to read on a panel, from the drawing recorders
// of one recorded frame: the texts and read-outs (runs of glyph cells), the
// drum counters, the instrument faces and the lamps, each with its slot and
// type code and its rectangle in the panel's pixels. Written by the program
// (the test's child) into a file, read back by the test, which finds the
// faults: two texts or two faces over one another, a text over another
// instrument's face, a read-out under 7 pixels high, a lamp too small to
// see or whose lit and unlit pictures hardly differ.
#pragma once
#include <string>
#include <vector>

enum class LEGIB_kind { text, drum, face, lamp };

struct legib_item {
  LEGIB_kind kind;
  int slot, code;
  float x, y, w, h;  // lower left corner and size, panel pixels
  float glyph_h;     // a text's cell height, a drum's digit pitch
  // A lamp's artwork: its layer and lit frame, the frames in the layer, and
  // its centre from the slot's centre in instrument pixels.
  int layer = 0, frame = 0;
  float frames = 1.0f, ox = 0.0f, oy = 0.0f;
  std::string text;  // what a text run spells, '?' for a cell it cannot name
};

struct legib_panel {
  std::vector<legib_item> items;
  float scale = 1.0f;  // screen pixels a panel pixel
  bool legacy = false;  // the older panel's loop drew it
};

struct PANEL_draw;
// In the child: whether a recorded quad is a drum of a counter, and the
// texel rows (bottom, top) of its strip, which holds 14 digit pitches: the
// scroll file's row of the counter's type, else the layer's whole height.
bool LEGIB_drum_strip(const PANEL_draw& d, float* bottom, float* top);

// In the child, after HERE_recorded_frame: the frame's items written to the
// program folder's file `name`.
void LEGIB_write(const std::string& name);
bool LEGIB_read(const std::string& path, legib_panel* p);

// What fails: a read-out under 7 px, two items over one another, a lamp too
// small or lit like unlit.
enum class LEGIB_fails { low, over, lamp_small, lamp_alike };

struct legib_fault {
  int slot, code;
  LEGIB_fails fails;
  int other;         // the slot of the item it stands over, -1 none
  double figure;     // pixels: the lowest height, the largest overlap's smaller side, the lamp's size; or the colour step
  std::string what;  // the worst case, described
};

// Every fault of the panel, one for each slot, kind of fault and other
// slot, with the worst figure of its cases. `bitmaps` is the install's artwork folder
// (ending in '/'), where the lamps' pictures are read.
std::vector<legib_fault> LEGIB_faults(const legib_panel& p, const std::string& bitmaps);

// Thresholds: a read-out's cell at least this high on the screen, a lamp's
// face at least this far across, and its lit picture's mean colour this far
// (one channel, of 255) from its unlit one.
constexpr float LEGIB_MIN_TEXT_PX = 7.0f;
constexpr float LEGIB_MIN_LAMP_PX = 7.0f;
constexpr double LEGIB_LAMP_STEP = 12.0;
