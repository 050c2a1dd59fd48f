/*
 * Runs one frame of whichever parameter window is open, and holds the table tying tabbed windows
 * to their labels and remembered tab. PLN_screen_frame empties the field record, raises the change
 * flag, draws the background and tab strip, then passes the tab and strip height to open_screen,
 * which picks the window's own function. Screens that call PLN_shown as they draw fill the record
 * afresh. mnw.top_win selects the flag, the tabs and the screen alike, while pln_stg keeps the tab
 * numbers between frames.
 */
#include "PLN_SCREEN.h"

#include <string>

#include "BODY_EDIT.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "PLN_CONTROLS.h"
#include "PLN_ENGINES.h"
#include "PLN_FURTHER.h"
#include "PLN_FOILS.h"
#include "PLN_GEAR.h"
#include "PLN_GENERAL.h"
#include "PLN_KEYS.h"
#include "PLN_PANEL.h"
#include "PLN_RANGES.h"
#include "PLN_SPECIAL.h"
#include "PLN_STABILITY.h"
#include "PLN_STG.h"
#include "PLN_SYSTEMS.h"
#include "PLN_VIEW.h"
#include "PLN_WEAPONS.h"
#include "PLN_WEIGHT.h"
#include "PLN_WINGS.h"

namespace {

constexpr int FILL_TAB_STRIP = 1, FILL_PLAIN = 19;

// store is a pointer to member: it names the field of pln_stg that remembers the window's tab, and
// PLN_tab_store turns it into an address.
struct tab_row {
  int win;
  int pln_stg_struct::*store;
  int labels[PLN_TABS_MAX];
};

// Tab labels of each tabbed window, tab 0 first; -1 ends a row.
constexpr tab_row TAB_ROWS[] = {
    {601, &pln_stg_struct::limsW_tab, {700, 701, -1, -1, -1, -1, -1, -1}},
    {604, &pln_stg_struct::engnW_tab, {702, 703, 704, -1, -1, -1, -1, -1}},
    {607, &pln_stg_struct::wingW_tab, {705, 706, 707, 708, 709, 710, 711, -1}},
    {608, &pln_stg_struct::addiW_tab, {712, 713, 714, 715, 716, 717, 718, 719}},
    {609, &pln_stg_struct::pylnW_tab, {720, 721, -1, -1, -1, -1, -1, -1}},
    {612, &pln_stg_struct::bodyW_tab, {722, 723, 724, 725, 726, 727, 728, 729}},
    {613, &pln_stg_struct::naceW_tab, {730, 731, 732, 733, 734, 735, 736, 737}},
    {614, &pln_stg_struct::fairW_tab, {423, 457, 460, 463, 501, 502, -1, -1}},
    {618, &pln_stg_struct::gearW_tab, {738, 739, -1, -1, -1, -1, -1, -1}},
    {900, &pln_stg_struct::foilW_tab, {740, 741, 742, -1, -1, -1, -1, -1}},
    {905, &pln_stg_struct::astbW_tab, {349, 504, -1, -1, -1, -1, -1, -1}},
    {907, &pln_stg_struct::wdefW_tab, {743, 744, -1, -1, -1, -1, -1, -1}},
    {908, &pln_stg_struct::wbldW_tab, {745, 746, 747, 748, -1, -1, -1, -1}},
};

// A click in an open window marks what that window edits as changed, also a
// click that changes nothing.
void raise_modified_flag()
{
  // With no window open (top_win 0) a click raises neither flag. The weapon window raises wpn_mod
  // alone, and any other window raises acf_mod.
  if (!mnw.mouse_clicked || mnw.top_win == 0) return;
  if (mnw.top_win == PLN_WIN_WEAPON) pln_stg.wpn_mod = 1;
  else pln_stg.acf_mod = 1;
}

// The screen of the open window. Windows whose screens are still to come
// show their frame only.
void open_screen(int tab, float tab_dy)
{
  // A window number without a case here, 0 included, goes to BODY_window, so a new screen needs
  // its own case as well as any row in TAB_ROWS.
  switch (mnw.top_win) {
    case 600: PLN_general_screen(tab_dy); break;
    case 601: PLN_ranges_screen(tab, tab_dy); break;
    case 604: PLN_engine_screen(tab, tab_dy); break;
    case 605: PLN_systems_screen(tab_dy); break;
    case 607: case 608: case 609: PLN_wing_screen(mnw.top_win, tab, tab_dy); break;
    case 616: PLN_controls_screen(tab_dy); break;
    case 618: PLN_gear_screen(tab, tab_dy); break;
    case 620: PLN_weight_screen(tab_dy); break;
    case 900: PLN_foil_screen(tab, tab_dy); break;
    case 902: PLN_special_screen(tab_dy); break;
    case 903: PLN_further_screen(tab_dy); break;
    case 905: PLN_stability_screen(tab, tab_dy); break;
    case PLN_WIN_ATTACH: case PLN_WIN_BUILDER: PLN_weapon_screen(mnw.top_win, tab, tab_dy); break;
    case WIN_PANEL_EDITOR: PANEL_update(); break;
    default: BODY_window(); break;
  }
}

}  // namespace

std::vector<pln_field_shown> pln_fields_shown;

// The returned reference points into the vector, so it holds only until the next push or clear:
// use it within the same control call and do not keep it. Field "Croot" with index 0 is recorded
// as "Croot[0]", with index -1 as plain "Croot".
const std::string& PLN_shown(const char* field, int index, const std::string& label)
{
  pln_fields_shown.push_back({index < 0 ? field : field + ("[" + std::to_string(index) + "]"), label});
  return pln_fields_shown.back().label;
}

int* PLN_tab_store(int win, int labels[PLN_TABS_MAX])
{
  for (int i = 0; i < PLN_TABS_MAX; ++i) labels[i] = -1;
  for (const tab_row& r : TAB_ROWS) {
    if (r.win != win) continue;
    for (int i = 0; i < PLN_TABS_MAX; ++i) labels[i] = r.labels[i];
    return &(pln_stg.*r.store);
  }
  return nullptr;
}

void PLN_screen_frame()
{
  pln_fields_shown.clear();
  raise_modified_flag();
  int labels[PLN_TABS_MAX];
  int* store = PLN_tab_store(mnw.top_win, labels);
  OGL_plot_background();
  BTN_fillwin(1, store ? FILL_TAB_STRIP : FILL_PLAIN);
  const float tab_dy = store ? PLN_TAB_STRIP_DY : 0.0f;
  if (store) {
    // A preference file from elsewhere may name a tab this window lacks.
    int tabs = 0;
    while (tabs < PLN_TABS_MAX && labels[tabs] != -1) ++tabs;
    // Window 601 has two tabs, so a stored 5 or -1 becomes 0. The count stops at PLN_TABS_MAX
    // because a full row, such as that of 608, has no -1 to end it.
    if (*store < 0 || *store >= tabs) *store = 0;
    for (int i = 0; i < tabs; ++i)
      if (BTN_tab(i, 0, store, stl.text[labels[i]])) UNDO_PurgeUndo();
  }
  // The tab is read from the store after the strip has been handled, so a tab change made there
  // already decides which screen this frame draws.
  open_screen(store ? *store : 0, tab_dy);
  PLN_frame_and_view();
}
