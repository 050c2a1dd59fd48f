// The movie window (window 12): frame rate, frame size and the movie file,
// with notes on how recording works. Positions are design units from the
// window's lower-left corner.
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_MOVIE.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"

namespace {

constexpr int WITH_TITLE_BAR = 1, FILL_NOTHING = 19, PANEL = 15;
constexpr float PANEL_X = 10, PANEL_Y = 10, PANEL_MARGIN = 20, PANEL_DY = 296;
constexpr int RATE_DIGITS = 2, RATE_DECIMALS = 0, SIZE_DIGITS = 4;

constexpr int TEXT_RATE = 527, TEXT_WIDTH = 528, TEXT_HEIGHT = 529, TEXT_FILE = 599;
constexpr int NOTE_COLOUR = 40, NOTE_CHARSET = 100;
constexpr float NOTE_X = 20, NOTE_WRAP = 600;

struct note {
  int text;
  float y;
};
constexpr note NOTE_READY = {723, 285};
constexpr note NOTES_NO_LIBRARY[] = {{724, 285}, {725, 255}, {726, 245}};
constexpr note NOTES_ALWAYS[] = {{727, 225}, {728, 195}, {729, 165}, {730, 125}, {731, 75}};

void draw_note(const note& n) { OGL_string(NOTE_COLOUR, NOTE_X, n.y, stl.text[n.text], NOTE_WRAP, NOTE_CHARSET); }

}  // namespace

void manage_mov()
{
  float x2 = 0, y2 = 0;
  BTN_fillwin(WITH_TITLE_BAR, FILL_NOTHING);
  BTN_subwin(0, PANEL, PANEL_X, PANEL_Y, mnw.win_dx - PANEL_MARGIN, PANEL_DY, "", &x2, &y2);
  wrk_path = app_path;

  BTN_flt_range(150, 415, &mnw.movie_framerate, RATE_DIGITS, RATE_DECIMALS, MOV_RATE_MIN, MOV_RATE_MAX,
                stl.text[TEXT_RATE]);
  BTN_int_range(130, 365, &mnw.movie_dx, SIZE_DIGITS, MOV_SIZE_MIN, MOV_SIZE_MAX, stl.text[TEXT_WIDTH]);
  BTN_int_range(197, 365, &mnw.movie_dy, SIZE_DIGITS, MOV_SIZE_MIN, MOV_SIZE_MAX, stl.text[TEXT_HEIGHT]);
  // Whether or not a name was taken, the next take counts from 1 again.
  if (BTN_select_file(35, 321, &stl.movie_entered_name, &stl.movie_entered_path, FT_TEXT, WIN_SAVE_DIALOG,
                      stl.text[TEXT_FILE]))
    mnw.movie_take = 0;

  if (mnw.has_QT_movie) {
    draw_note(NOTE_READY);
  } else {
    for (const note& n : NOTES_NO_LIBRARY) draw_note(n);
  }
  for (const note& n : NOTES_ALWAYS) draw_note(n);
}
