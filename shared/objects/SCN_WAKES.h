// Boat wakes: three textured strips trailing behind the carrier (slot 0),
// the frigate (slot 1) and the user's aircraft on the water (slot 2), kept
// as rings of 30 segments in the scene record. The world step lays and ages
// them once a frame from the positions the records hold; the ship drawing
// draws them. Also the ground view-cone test the wakes and the fires share.
#pragma once

// Per-slot sizes, metres: segment length, side-strip and centre-strip
// half-widths. Slots without a wake have none.
struct wake_size {
  float seglen, side_w, cntr_w;
};
wake_size WAKE_size(int s);

// Seconds a boat at v m/s takes to cover the 30 segments of slot s's ring:
// the age at which a segment has faded out.
float WAKE_duration(int s, float v);

// Lays and ages the wake of slot s for a boat at (x, z) going v m/s on
// heading psi degrees: a jump beyond ten segment lengths clears the ring; a
// new segment goes down once the boat is a segment length from the last one
// and `may_lay` allows; `cut` leaves the newest segment unjoined to the next.
// Points drift and age by mnw.prd_FM unless paused.
void WAKE_lay(int s, float x, float z, float v, float psi, bool may_lay, bool cut);

// The world step's wake motion, once a frame after the ships and aircraft
// have moved: the user's aircraft always (segments only while it touches
// water, cut while airborne or on a deck or roof), the carrier at 15 m/s and
// the frigate at 10 m/s while boats are shown.
void WAKE_step();

// Opacity of strip w (0..2) of segment e of slot s for a boat at v m/s:
// 1 - sqrt(age / duration), held to 0..1.
float WAKE_fade(int s, int e, int w, float v);

// Draws the wake of slot s at water height y, the boat being at (x, z) going
// v m/s (psi is the caller's heading, kept for the callers): nothing when the
// boat is out of the view cone; the newest segment is never drawn.
void plot_wake(int s, float x, float y, float z, float v, float psi);

// The ground view-cone test: whether (px, pz) can be seen on the ground with
// a margin of B metres. Sets the cone's bounds in ren as it goes.
void WAKE_cone_bounds(float B);
bool WAKE_in_cone(float px, float pz, float B);
