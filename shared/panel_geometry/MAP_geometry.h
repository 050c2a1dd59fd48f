// What a moving map's handler and its artwork share: where the window of the
// older panel's tall and small maps stands about its slot, which the face
// frames and the handler draws in.
#pragma once

// How far the window of a tall or small map of type code t stands above its
// slot's origin, in panel units at size 1 (negative: below); 0 for others.
constexpr float MAP_window_rise(int t)
{
  switch (t) {
  case 371: return 12.0f;
  case 372: return 7.0f;
  case 373: return -5.0f;
  case 185: return 47.0f;
  case 186: return -27.0f;
  case 187: return -7.0f;
  default: return 0.0f;
  }
}
