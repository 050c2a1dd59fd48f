// The logbook window: 52 rows of the logbook from the slider's entry on, the
// totals of every entry, and Open and New.
#include "WINDOWS_log.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "FUNCT.h"
#include "HL_ALERT.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "IO_UTILS_dialog.h"

namespace {

// Draws the logbook held in msc and switches it to another file. Each frame manage_log handles the
// Open and New buttons first, so a book changed by a click is already the one listed and totalled
// below them. Both choices check the name, save the current book, store the new name in
// msc.log_pilot, then read or clear. The scroll position in center_index lasts from frame to
// frame.
constexpr int WITH_TITLE_BAR = 1, FILL_NOTHING = 19;
constexpr int FRAME_TYPE = 15;
constexpr int OPEN_DIALOG = 998, SAVE_DIALOG = 999;
constexpr int FILE_KIND_TEXT = 8;
constexpr int ROWS = 52;
constexpr int COLOUR = 40;
constexpr int CHARSET_TEXT = 100, CHARSET_SMALL = 101;

int center_index = 0;

// The name as the logbook keeps it, or false with a message when it does not fit.
bool name_fits(const std::string& name)
{
  // The size must stay below the field's, which leaves one byte for the closing zero. An empty
  // name is refused with the same message.
  if (!name.empty() && name.size() < static_cast<size_t>(LOG_PILOT_DIM)) return true;
  __MACIBM_alert(0, "That logbook name is too long.",
                 "Logbook names may have at most " + std::to_string(LOG_PILOT_DIM - 1) + " characters.", name, "",
                 ALERT_MESSAGE, "WINDOWS_log", __LINE__);
  return false;
}

void take_name(const std::string& name)
{
  // Zeroing the whole field removes the tail of a longer old name and ends the new one. The copy
  // has no bound of its own, so name_fits must have passed first.
  std::memset(msc.log_pilot, 0, sizeof msc.log_pilot);
  std::memcpy(msc.log_pilot, name.data(), name.size());
}

// The cap at n keeps the read inside a field that is full and has no closing zero.
std::string field(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

void draw_entry(int i, float y)
{
  const int d = msc.log_date[i];
  // The date is one decimal number: 240315 gives year 24, month 2403 - 2400 = 3 and day 240315 -
  // 300 - 240000 = 15.
  const int year = d / 10000;
  const int month = d / 100 - 100 * year;
  const int day = d - 100 * month - 10000 * year;
  OGL_number(COLOUR, 52.0f, y, static_cast<float>(year), 2, 0, CHARSET_SMALL);
  OGL_string(COLOUR, 64.0f, y, "-", 9999.0f, CHARSET_SMALL);
  OGL_number(COLOUR, 70.0f, y, static_cast<float>(month), 2, 0, CHARSET_SMALL);
  OGL_string(COLOUR, 82.0f, y, "-", 9999.0f, CHARSET_SMALL);
  OGL_number(COLOUR, 88.0f, y, static_cast<float>(day), 2, 0, CHARSET_SMALL);
  OGL_string(COLOUR, 105.0f, y, field(msc.log_tail[i], LOG_TAIL_DIM), 9999.0f, CHARSET_SMALL);
  OGL_string(COLOUR, 154.0f, y, field(msc.log_acft[i], LOG_ACFT_DIM), 9999.0f, CHARSET_SMALL);
  OGL_string(COLOUR, 358.0f, y, field(msc.log_depa[i], APT_ID_DIM), 9999.0f, CHARSET_SMALL);
  OGL_string(COLOUR, 418.0f, y, field(msc.log_dest[i], APT_ID_DIM), 9999.0f, CHARSET_SMALL);
  OGL_number(COLOUR, 490.0f, y, static_cast<float>(msc.log_numb_land[i]), 2, 0, CHARSET_SMALL);
  const float hours[4] = {msc.log_flit_time[i], msc.log_nigt_time[i], msc.log_inst_time[i], msc.log_xcnt_time[i]};
  for (int h = 0; h < 4; ++h) OGL_number(COLOUR, 550.0f + 60.0f * h, y, hours[h], 3, 1, CHARSET_SMALL);
}

}  // namespace

int& LOG_center_index() { return center_index; }

int LOG_open_chosen(const std::string& name)
{
  if (!name_fits(name)) return 0;
  // Saving comes first, while msc.log_pilot still names the book being left.
  logbook_write();
  take_name(name);
  logbook_read();
  return 1;
}

int LOG_new_chosen(const std::string& name)
{
  if (!name_fits(name)) return 0;
  logbook_write();
  take_name(name);
  logbook_clear();
  return 1;
}

void manage_log()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_NOTHING);
  BTN_frame2(FRAME_TYPE, 10.0f, 10.0f, 790.0f, 572.0f, "");
  std::string file = field(msc.log_pilot, LOG_PILOT_DIM), path;
  if (BTN_action(80.0f, 600.0f, 0, 1, stl.text[289]) && dialog_opensave(OPEN_DIALOG, FILE_KIND_TEXT, &file, &path))
    LOG_open_chosen(file);
  // Read again because the first dialog was handed this string and Open may have changed the
  // current name.
  file = field(msc.log_pilot, LOG_PILOT_DIM);
  if (BTN_action(202.0f, 600.0f, 0, 1, stl.text[290]) && dialog_opensave(SAVE_DIALOG, FILE_KIND_TEXT, &file, &path))
    LOG_new_chosen(file);
  OGL_string(COLOUR, 20.0f, 570.0f, field(msc.log_pilot, LOG_PILOT_DIM), 9999.0f, CHARSET_TEXT);
  OGL_string(COLOUR, 52.0f, 550.0f, stl.text[291], 9999.0f, CHARSET_TEXT);
  // log_index is the index of the last entry, not a count. When it is negative the loop below does
  // not run and the totals stay 0.
  const int last = std::min(msc.log_index, LOG_ENTRIES - 1);
  BTN_vert_slider(816.0f, 20.0f, 582.0f, 0, last < 0 ? 0 : last, &center_index);
  int landings = 0;
  float totals[4] = {};
  for (int i = 0; i <= last; ++i) {
    landings += msc.log_numb_land[i];
    totals[0] += msc.log_flit_time[i];
    totals[1] += msc.log_nigt_time[i];
    totals[2] += msc.log_inst_time[i];
    totals[3] += msc.log_xcnt_time[i];
    // Every entry counts towards the totals, but only rows 0 to 51 are drawn. Row 51 lies at y =
    // 540 - 510 = 30, just above the totals at 20.
    const int r = i - center_index;
    if (r >= 0 && r < ROWS) draw_entry(i, 540.0f - 10.0f * static_cast<float>(r));
  }
  OGL_number(COLOUR, 478.0f, 20.0f, static_cast<float>(landings), 4, 0, CHARSET_SMALL);
  for (int h = 0; h < 4; ++h) OGL_number(COLOUR, 544.0f + 60.0f * h, 20.0f, totals[h], 4, 1, CHARSET_SMALL);
}
