// Loading the aircraft's images into their texture slots.
#pragma once
#include <string>

// What keeps the texture loader from taking the image at path (a side above
// 1024 or below 1, not a bitmap, not 24-bit, compressed, cut short); "" when
// it takes it or no file is there.
std::string geo_image_problem(const std::string& hard_path);
// Loads the image into a texture slot; an image the loader cannot take is
// refused with a message and 0 returned, so the caller's fallback applies.
int geo_load_image(int p, int slot, int filter, const std::string& path);
// The paint sheets, lit maps (setting has_litemap_tex_1 and _2), for slot 0
// the propeller disc and legacy panel sheets (setting old_cus_layers), and the
// store skins of aircraft slot p.
void geo_texture_set(int p);
// Loads a paint sheet as three-byte pixels into the image scratch buffer (and
// into its slot when a window exists); 1 when loaded.
int geo_load_sheet(int slot, const std::string& path);
// 1 when a window with its OpenGL context exists to upload into.
bool geo_can_upload();
// Replaces the image loader (null puts OGL_texbmp back): tests see which
// files go to which slots without a window.
void geo_set_image_loader(int (*loader)(int type, int index, int filter_type, const std::string& path));

// The panel stage's own loads (backgrounds, overlay, instrument layers)
// through the same replaceable loader; a damaged file is refused with a
// message and 0 returned, so the common artwork is tried next.
int geo_load_panel_image(int type, int index, int filter, const std::string& path);
// Whether a type code's background is blended into the forward panel picture
// (the electronic display elements' is not).
bool ins_gets_background(int type);
// The user's aircraft's folder: its path up to its last separator (':', '/'
// or a backslash, the first character never taken for one).
std::string geo_aircraft_folder();
// The file of artwork layer 1..4 of an instrument path: ".png" becomes
// "-<layer>.png".
std::string geo_layer_name(const std::string& path, int layer);

// Path of a panel background of the user's aircraft: t 0 its own bitmap for
// view selection view_sel (0 forward .. 8 lit), t 1 the panel in its folder,
// t 2 the default of its cockpit type. An unknown t, or t 2 with an unknown
// cockpit type, leaves *path as it was.
void panel_path(int t, int view_sel, std::string* path);
// The panel picture of each of the nine views of the user's aircraft into
// cockpit_array: its own bitmap of the view (ren.view_bmp_avail says which were
// found), for the forward view else the panel in its folder or its cockpit
// type's, with the instrument backgrounds blended in (not over the
// aircraft's own bitmap) and the overlay; shifts the slots, head-up display
// centres and yaw string from the 768-high design space onto the picture,
// sets the scroll positions, and loads the four layers of every used slot
// (only decoded without a window).
void geo_panel_views();
