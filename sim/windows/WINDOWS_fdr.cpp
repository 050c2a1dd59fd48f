// The flight-data recorder window: how to write a recorder file, the file
// field that reads one, what the file set, and the grid of its records.
// Positions are window units from the window's lower-left corner.
#include <algorithm>

#include "FLTUTIL_snap.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW_windows.h"
#include "IO_UTILS.h"
#include "WINDOWS_fdr.h"

namespace {

constexpr int WITH_TITLE_BAR = 1, FILL_NOTHING = 19;
constexpr int PANEL_LOWER = 15, PANEL_UPPER = 13;
constexpr float PANEL_X = 10, PANEL_Y = 10, PANEL_DX = 980, LOWER_DY = 410, UPPER_Y = 450, TOP_MARGIN = 28;

constexpr int COL_NOTE = 37, COL_DATA = 40, COL_SLIDER_NONE = 15;
constexpr int CHARSET_NOTE = 100, CHARSET_DATA = 101;
constexpr float LINE_DY = 10, NOTE_X = 15, NOTE_WRAP = 980;
constexpr float SCROLL_MAX = 3000, SCROLL_X = 20, SCROLL_DX = 960, SCROLL_Y = 435;
constexpr float VSLIDER_X = 1005, VSLIDER_LO = 20, VSLIDER_HI = 410;
constexpr float INFO_Y = 405, INFO_LABEL_X = 15, INFO_VALUE_X = 100;
constexpr float FILE_X = 120;
constexpr float GRID_X = 20, GRID_RIGHT = 980, GRID_TOP = 295, COLUMN_DX = 40;
constexpr float LABEL_Y1 = 297, LABEL_Y2 = 287;

// The lines explaining the file, from the top of the upper panel down; an
// empty entry leaves a line free.
const char* const NOTES[] = {
    "Create a text file with any name you like that ends in '.FDR'.",
    "This is a flight data recorder file, storing data from an actual Flight Data Recorder, or perhaps just a "
    "simulated flight.",
    "See the INSTRUCTIONS folder for a sample FDR file (Sample Circuit.FDR). Here are the allowable FDR entries:",
    "",
    "     COMM : any comment",
    "",
    "     ACFT : the aircraft file to use, with directory path from Zephon itself, for example: "
    "Aircraft/General Aviation/Cessna 172 Skyhawk/Cessna 172SP.acf",
    "     TAIL : the tail number of the aircraft, for example: N172ZN. This line must come AFTER the ACFT line.",
    "",
    "     TIME : the time of the beginning of the flight, for example: 18:54:32",
    "     DATE : the date of the flight, for example: 03/05/02",
    "     PRES : the sea-level pressure during the flight in inches HG, for example: 29.92",
    "     TEMP : the sea-level temperature during the flight in degrees F, for example: 65",
    "     WIND : the wind during the flight in degrees then knots, for example: 230,17",
    "",
    "     WARN : warning WAV file, with directory path from Zephon itself, at a given time, for example: "
    "10,Resources/sounds/systems/gear_warn.wav",
    "     TEXT : spoken text to be read aloud by the computer at a given time, for example: 10,Copilot left the "
    "cockpit here",
    "     MARK : text marker to appear in the time slider at a given time, for example: 10,Approach began here",
    "     EVNT : flight path to be hilighted at a given time for the event duration, for example: 10,5",
    "",
    "     DATA : a bunch of comma-delimited floating-point numbers, following the labels in the screen below",
    "",
    "Once you have clicked below to read in the file, close this window and play the flight in Zephon with the "
    "VCR buttons at the top of the screen.",
};

void draw_info_line(float y, const char* label, const std::string& value)
{
  OGL_string(COL_DATA, INFO_LABEL_X, y, label, TEXT_NO_WRAP, CHARSET_DATA);
  OGL_string(COL_DATA, INFO_VALUE_X, y, value, TEXT_NO_WRAP, CHARSET_DATA);
}

void draw_info()
{
  float y = INFO_Y;
  OGL_string(COL_DATA, INFO_LABEL_X, y, "file version:", TEXT_NO_WRAP, CHARSET_DATA);
  OGL_number(COL_DATA, INFO_VALUE_X, y, static_cast<float>(fdr.version), 3, 0, CHARSET_DATA);
  y -= 2 * LINE_DY;
  draw_info_line(y, "aircraft:", fdr.acf_name);
  draw_info_line(y -= LINE_DY, "tail number:", fdr.tail_num);
  y -= LINE_DY;
  draw_info_line(y -= LINE_DY, "time:", fdr.time_str);
  draw_info_line(y -= LINE_DY, "date:", fdr.date_str);
  draw_info_line(y -= LINE_DY, "pressure:", fdr.pres_str);
  draw_info_line(y -= LINE_DY, "temperature:", fdr.temp_str);
  draw_info_line(y -= LINE_DY, "wind:", fdr.wind_str);
  OGL_grayrect(INFO_LABEL_X, LABEL_Y2 - 3, GRID_RIGHT + 5, LABEL_Y2 + 17, 0.5f);
}

// The records around f_cen, the row above the first shown one holding the
// column labels. Each record is recalled into the user's aircraft and its
// columns read back from there, so the grid shows what the replay will.
void draw_grid()
{
  OGL_scissors(GRID_X, 0, GRID_RIGHT - GRID_X, 768);
  float y = GRID_TOP;
  const int first = std::max(-1, fdr.f_cen - 1);
  const int last = std::min(fdr.f_max, fdr.f_cen + FDR_GRID_RECORDS - 1);
  const fdr_column* cols = fdr_columns();
  {
    // Some 900 short numbers: one block of quads for all of them, closed
    // before the clip ends. Recalling a record draws nothing.
    OGL_text_batch batch;
    for (int i = first; i <= last; ++i) {
      const int r = i - fdr.f_cen;
      y -= LINE_DY;
      if (i >= 0 && pat.snap[i].chr_dat[0] != 0) snap_recall(pat.snap[i], pat.snap[i], 0.0f);
      float x = GRID_X - fdr.x_os;
      for (int c = 0; c < FDR_COLUMNS; ++c) {
        // Columns wholly outside the clip are passed over, not drawn.
        if (x + COLUMN_DX < GRID_X || x > GRID_RIGHT) x += COLUMN_DX;
        else x = fdr_display_dat(r, x, y, cols[c].label, fdr_get_column(c));
      }
    }
  }
  OGL_scissors_end();
}

}  // namespace

float fdr_display_dat(int fdisp, float x, float y, const char* label, float input)
{
  if (fdisp == -1) {
    const std::string s = label;
    OGL_string(COL_DATA, x, LABEL_Y1, s.substr(0, 5), TEXT_NO_WRAP, CHARSET_DATA);
    if (s.size() > 6) OGL_string(COL_DATA, x, LABEL_Y2, s.substr(6), TEXT_NO_WRAP, CHARSET_DATA);
  } else {
    OGL_number(COL_DATA, x, y, input, 4, 1, CHARSET_DATA);
  }
  return x + COLUMN_DX;
}

void manage_fdr()
{
  float x2 = 0, y2 = 0;
  BTN_fillwin(WITH_TITLE_BAR, FILL_NOTHING);
  BTN_subwin(0, PANEL_LOWER, PANEL_X, PANEL_Y, PANEL_DX, LOWER_DY, "", &x2, &y2);
  const float top = mnw.win_dy - TOP_MARGIN;
  BTN_subwin(0, PANEL_UPPER, PANEL_X, UPPER_Y, PANEL_DX, top - UPPER_Y, "", &x2, &y2);

  BTN_horz_slider(SCROLL_X, SCROLL_Y, SCROLL_DX, COL_SLIDER_NONE, 0, SCROLL_MAX, &fdr.x_os, 1, "", "");
  BTN_vert_slider(VSLIDER_X, VSLIDER_LO, VSLIDER_HI, 0, fdr.f_max, &fdr.f_cen);
  fdr.f_cen = std::clamp(fdr.f_cen, 0, std::max(fdr.f_max, 0));

  float y = top;
  for (const char* line : NOTES) {
    y -= LINE_DY;
    if (*line) OGL_string(COL_NOTE, NOTE_X, y, line, NOTE_WRAP, CHARSET_NOTE);
  }
  draw_info();

  wrk_path = app_path;
  if (BTN_select_file(FILE_X, y - 2 * LINE_DY, &fdr.fdr_file, &fdr.fdr_path, FT_FDR, WIN_OPEN_DIALOG,
                      "Flight Data Recorder file") &&
      !fdr.fdr_path.empty())
    fdr_read_file(fdr.fdr_path);
  draw_grid();
}
