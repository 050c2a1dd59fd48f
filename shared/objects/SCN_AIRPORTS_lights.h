// How the airport drawing shows one runway light: the seen end, the kind's
// colour, brightness and size, the flasher's run and the strobe's flash. Pure
// rules, so they are checked without a window; plot_airport_lights draws them.
#pragma once

#include "HL_TYPES.h"

// One light as drawn this frame.
struct apt_light_look {
  float rgb[3];
  float bright;   // 0..1, the light's own fixed brightness (times the scene's for ordinary lights)
  float size;     // point size or sprite scale
  bool pool;      // has a glow pool on the ground
  float xyz[3];   // where it is drawn (the flasher runs along the seen heading)
};

// The end of runway r the viewer sees: 1 when the view heading is 90 degrees
// or more away from the runway's heading, else 0.
int SCN_AIRPORTS_end_we_see(float view_psi_deg, float psi_true_deg);

// Whether light i of a runway's list is drawn and how. view: the viewer's
// position; lights_on: the airport lights are switched on; hdg_we_see: the
// runway heading toward the seen end, radians; totl_time: seconds; flash:
// the 2 Hz frame flag. A code outside the palette and the special kinds is
// never drawn.
bool SCN_AIRPORTS_light_look(const vec_apt_lit_struct& lit, int i, int end_we_see, float hdg_we_see, bool lights_on,
                             const float view[3], float totl_time, bool flash, apt_light_look* out);

// Lights on for the airports: night share, visibility under 5 nm, or a low
// overcast (cloud type 5) below the nearest airport + 2000 ft.
bool SCN_AIRPORTS_lights_on();

// A batch of lights as the airport pass draws them: points of the light's
// size, or sprites facing the viewer from the light atlas when textured
// lights are on (stg.drawtexlites). Between begin and end the caller makes
// no OpenGL call of its own. Each light takes its colour with its
// brightness as alpha.
void SCN_AIRPORTS_batch_begin();
void SCN_AIRPORTS_batch_light(const apt_light_look& look);
void SCN_AIRPORTS_batch_end();

// Draws every runway light of airport apt_wrl (points or sprites as the
// settings say), pulled toward the viewer by 1% of its height above ground.
// Needs a current context with the local frame's modelview.
void plot_airport_lights(int apt_wrl);
