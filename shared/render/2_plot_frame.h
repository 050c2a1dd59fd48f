// The outside view: every frame renders the whole scene once per dome channel
// (once on a flat screen), then keeps the interface drawn after it bright.
#pragma once

// The scene for one frame; called by the frame step when no utility window
// is open, after the flight model and the region shift.
void WORLD_scene_all_cases();
// The scene's own sequence of random draws back to its start, as at the
// program's start: the same frames then draw the same rain, flicker and
// cloud pictures.
void WORLD_scene_rand_forget();
// One complete render: camera, everything worked out for the render, then
// the layers in their order.
void WORLD_scene_per_dome();
// Which of the frame's renders is being drawn, 0 for the first. Layers that
// act on the mouse or step their own state do so in render 0 only; later
// renders of the same frame draw what it left.
extern int WORLD_render_of_frame;
// The window row below which the last render drew no scene, the panel
// background hiding it; 0 when it drew the whole viewport.
extern int WORLD_scene_clip_foot;

// The sky dome textured with this render's sky picture, and the fog-coloured
// skirt below the horizon (both about the eye, rotation only).
void WORLD_plot_sky_dome();
void WORLD_plot_horizon_skirt();

// The overlay's replay bar, drawn while replaying; a click on a transport
// button sets mnw.replay_mode.
void WORLD_plot_replay_bar();
// The transport button (0..9) within 10 units of (mx, my) on a screen H
// design units high, the last in button order; -1 for none.
int replay_button_at(float mx, float my, float H);
