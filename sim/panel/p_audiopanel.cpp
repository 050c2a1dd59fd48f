// The marker-beacon lamps and the audio selector panel. The panel's buttons
// choose whose identifier the pilot hears (one source at a time, nav.audio_sel)
// and switch the marker tone; they act with or without power, and only their
// lamps need the avionics bus.
#include <iterator>

#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_utils_power.h"

namespace {

constexpr int AUDIO_GA = 211, AUDIO_BC = 212;
constexpr float AUDIO_GA_FRAMES = 22.0f, AUDIO_BC_FRAMES = 16.0f;
constexpr float AUDIO_BUTTON_HALF = 8.0f;
constexpr float MARKER_FRAMES = 3.0f;

// Audio sources of nav.audio_sel: receiver slots 0..3 and 5, the two COMs.
constexpr int SRC_NAV1 = 0, SRC_NAV2 = 1, SRC_ADF1 = 2, SRC_ADF2 = 3, SRC_DME = 5, SRC_COM1 = 10, SRC_COM2 = 11;

enum audio_kind {
  AUDIO_VOL,     // push-on/push-off, drives only its own image
  AUDIO_LAMP,    // the power lamp: no click box
  AUDIO_ALL,     // push-on/push-off, drives only its own image
  AUDIO_SOURCE,  // selects its source
  AUDIO_MARKER,  // toggles the marker tone
};

struct audio_button {
  audio_kind kind;
  int source;
  float x, y;
  int off_frame;  // the "on" frame follows it
};

// In the order they are handled and drawn.
constexpr audio_button ga_buttons[] = {
    {AUDIO_VOL, 0, -61, -4, 16},       {AUDIO_LAMP, 0, -51, -6, 18},      {AUDIO_ALL, 0, -37, 0, 20},
    {AUDIO_SOURCE, SRC_COM1, -17, -6, 0}, {AUDIO_SOURCE, SRC_COM2, -17, 6, 2}, {AUDIO_SOURCE, SRC_NAV1, 10, 6, 4},
    {AUDIO_SOURCE, SRC_NAV2, 10, -6, 6},  {AUDIO_SOURCE, SRC_ADF1, 37, 6, 8},  {AUDIO_SOURCE, SRC_ADF2, 37, -6, 10},
    {AUDIO_SOURCE, SRC_DME, 64, 6, 12},   {AUDIO_MARKER, 0, 64, -6, 14},
};
constexpr audio_button bc_buttons[] = {
    {AUDIO_SOURCE, SRC_COM1, -78, 2, 0}, {AUDIO_SOURCE, SRC_COM2, -56, 2, 2}, {AUDIO_SOURCE, SRC_NAV1, -34, 2, 4},
    {AUDIO_SOURCE, SRC_NAV2, -12, 2, 6}, {AUDIO_SOURCE, SRC_ADF1, 10, 2, 8},  {AUDIO_SOURCE, SRC_ADF2, 32, 2, 10},
    {AUDIO_SOURCE, SRC_DME, 54, 2, 12},  {AUDIO_MARKER, 0, 76, 2, 14},
};

// The two push-on/push-off buttons of the GA panel, kept for the whole run.
int vol = 0;
int all = 0;

void press(const audio_button& b)
{
  switch (b.kind) {
  case AUDIO_VOL: vol = !vol; break;
  case AUDIO_ALL: all = !all; break;
  case AUDIO_SOURCE: nav.audio_sel = b.source; break;
  case AUDIO_MARKER: nav.marker_aud = !nav.marker_aud; break;
  case AUDIO_LAMP: break;
  }
}

// Whether the button shows its "on" frame.
bool shows_on(const audio_button& b, bool powered)
{
  switch (b.kind) {
  case AUDIO_VOL: return vol != 0;
  case AUDIO_ALL: return all != 0;
  case AUDIO_LAMP: return powered;
  case AUDIO_SOURCE: return powered && nav.audio_sel == b.source;
  case AUDIO_MARKER: return powered && nav.marker_aud != 0;
  }
  return false;
}

}  // namespace

void update_markers()
{
  const int lit[3] = {nav.OM_lit, nav.MM_lit, nav.IM_lit};
  // The lamps follow the receiver alone: no power test, no lamp test.
  for (int k = 0; k < 3; ++k)
    if (lit[k]) plot_ins_overlay(-11.0f + 11.0f * k, 0.0f, 0.0f, k, MARKER_FRAMES, 1, 0, 2);
}

void update_audiopanel()
{
  const audio_button* buttons;
  int n;
  float frames;
  if (ins_type == AUDIO_GA) {
    buttons = ga_buttons, n = static_cast<int>(std::size(ga_buttons)), frames = AUDIO_GA_FRAMES;
  } else if (ins_type == AUDIO_BC) {
    buttons = bc_buttons, n = static_cast<int>(std::size(bc_buttons)), frames = AUDIO_BC_FRAMES;
  } else {
    return;
  }
  const bool powered = stg.avionics && tot_volt_avail() > 0.1f;
  for (int k = 0; k < n; ++k) {
    const audio_button& b = buttons[k];
    // Tested before the button is drawn, so a click shows in its own frame.
    if (b.kind != AUDIO_LAMP && but_bool(b.x, b.y, AUDIO_BUTTON_HALF, 0)) press(b);
    // The push-on/push-off pair is never lit; the rest light with the bus.
    const bool lit = powered && b.kind != AUDIO_VOL && b.kind != AUDIO_ALL;
    plot_ins_overlay(b.x, b.y, 0.0f, b.off_frame + (shows_on(b, powered) ? 1 : 0), frames, lit ? 1 : 0, 0, 1);
  }
}
