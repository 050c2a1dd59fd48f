// The objects mode: selecting, moving, deleting and placing the tile's
// built-in and custom objects, and their heights and headings.
#pragma once
#include <string>

// What checks an object's model before it is placed: a custom object's file
// must exist; tests script it. The model's index, or -1 when it could not be built.
struct wrl_obj_calls_struct {
  int (*build)(float x_cent, float z_cent, float psi, float dh, std::string basic_path, int object_type,
               int build_type);
};
extern wrl_obj_calls_struct wrl_obj_calls;

// The height in feet of a built-in object placed when the tile has none to
// copy it from.
constexpr float WRL_FIRST_OBJECT_FEET = 100.0f;
