// The light single's GPS receiver worked with the mouse in the running
// program, at the squares its face paints: the NDB button makes the
// destination an NDB, lights the third of the four kind lamps and shows that
// record's identifier; the right mode button takes the edit mark from the
// name line down to the identifier's first letter; the selector's upper
// square then steps that letter back by one, and the face shows the new
// identifier.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "p_inline.h"
#include "p_record.h"
#include "panel_here.h"
#include "sim_here.h"

namespace {

constexpr int kGps = 232;
// The GA face's squares the clicks aim at, from the slot's centre.
struct spot {
  float x, y;
};
constexpr spot NDB_BUTTON{64, -18}, MODE_RIGHT{73, 30}, SELECTOR_UP{63, 40};

class GpsClicks : public PanelHere {
protected:
  GpsClicks() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

char char_of(int column)
{
  for (int k = 32; k < 127; ++k)
    if (TEXT_column(static_cast<char>(k)) == column && !(k >= 'a' && k <= 'z')) return static_cast<char>(k);
  return '?';
}

struct run_of_text {
  std::string s;
  float x, y;
};

// The runs of glyphs the receiver drew in the last recorded frame.
std::vector<run_of_text> gps_texts()
{
  std::vector<run_of_text> out;
  float next_x = -1e9f, at_y = -1e9f;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.type != kGps || d.kind != PANEL_draw_kind::text_cell) continue;
    if (d.y == at_y && d.x == next_x && !out.empty()) out.back().s += char_of(d.frame);
    else out.push_back({std::string(1, char_of(d.frame)), d.x, d.y});
    next_x = d.x + d.w, at_y = d.y;
  }
  return out;
}

bool drawn(const char* id)
{
  for (const run_of_text& t : gps_texts())
    if (!t.s.empty() && t.s == std::string(id, strnlen(id, STR_DIM))) return true;
  return false;
}

// Height of the edit mark "_" on the screen, -1e9 when none.
float mark_y()
{
  for (const run_of_text& t : gps_texts())
    if (t.s == "_") return t.y;
  return -1e9f;
}

// Which of the kind lamps is drawn lit (0 airport, 1 VOR, 2 NDB, 3 fix in
// draw order), -1 when none.
int lit_lamp()
{
  int k = 0;
  for (const PANEL_draw& d : PANEL_rec.calls) {
    if (d.type != kGps || d.kind != PANEL_draw_kind::overlay || d.layer != 1) continue;
    if (d.frame == 1) return k;
    ++k;
  }
  return -1;
}

void click(int slot, spot at)
{
  HERE_click_in_slot(slot, at.x, at.y);
  SIM_frames(2);
  HERE_recorded_frame();
}

void clicks(std::ostringstream& o)
{
  const int slot = HERE_slot_of(kGps);
  HERE_put(o, "slot", slot);
  if (slot < 0) return;
  SIM_frames(2);
  HERE_recorded_frame();
  HERE_put(o, "start_lamp", lit_lamp());
  const float mark_start = mark_y();
  HERE_put(o, "start_mark", mark_start > -1e8f);

  click(slot, NDB_BUTTON);
  HERE_put(o, "ndb_kind", nav.gps_type);
  const int i = nav.gps_use_index;
  const bool record = i >= 0 && i < static_cast<int>(vec_nav.size());
  HERE_put(o, "ndb_record_kind", record ? vec_nav[i].type : -1);
  HERE_put(o, "ndb_id_is_record", record && std::strncmp(nav.nav_id[4], vec_nav[i].nav_id, DB_ID_DIM) == 0);
  HERE_put(o, "ndb_id_drawn", drawn(nav.nav_id[4]));
  HERE_put(o, "ndb_lamp", lit_lamp());
  const char first = nav.nav_id[4][0];

  click(slot, MODE_RIGHT);
  HERE_put(o, "mode_mark_fell", mark_y() < mark_start);
  HERE_put(o, "mode_mark", mark_y() > -1e8f);

  click(slot, SELECTOR_UP);  // one character back
  const int code_before = char_to_code(first), code_after = char_to_code(nav.nav_id[4][0]);
  HERE_put(o, "step_by", (code_after - code_before + 37) % 37);
  HERE_put(o, "step_id_drawn", drawn(nav.nav_id[4]));
  HERE_put(o, "step_kind", nav.gps_type);
}

TEST_F(GpsClicks, KindAndModeButtonsAndTheSelectorChangeWhatTheFaceShows)
{
  const std::map<std::string, double> v = run(clicks);
  ASSERT_EQ(v.count("slot"), 1u) << "the child did not start";
  ASSERT_GE(v.at("slot"), 0.0) << "the light single carries no GPS";
  ASSERT_EQ(v.count("step_kind"), 1u) << "the child did not finish";
  EXPECT_EQ(v.at("start_mark"), 1.0);
  EXPECT_NE(v.at("start_lamp"), 2.0) << "the start is already an NDB";

  EXPECT_EQ(v.at("ndb_kind"), 2.0) << "the NDB button";
  EXPECT_EQ(v.at("ndb_record_kind"), 2.0);
  EXPECT_EQ(v.at("ndb_id_is_record"), 1.0);
  EXPECT_EQ(v.at("ndb_id_drawn"), 1.0);
  EXPECT_EQ(v.at("ndb_lamp"), 2.0) << "the NDB lamp lit";

  EXPECT_EQ(v.at("mode_mark"), 1.0);
  EXPECT_EQ(v.at("mode_mark_fell"), 1.0) << "the mode button moved the edit mark to the identifier";

  EXPECT_EQ(v.at("step_by"), 36.0) << "one character back";
  EXPECT_EQ(v.at("step_id_drawn"), 1.0);
  EXPECT_EQ(v.at("step_kind"), 2.0);
}

}  // namespace
