// What the horizontal situation indicators share with the other navigation
// displays: the track they show beside the heading.
#pragma once

#include "HSI_geometry.h"

// The track a heading display shows, magnetic degrees 0..360 (360 excluded):
// the heading H at a standstill, the magnetic track T from 1 m/s up, and
// between them the heading turned toward the track by the speed's share of
// their difference, taken the short way round so that a heading and track
// either side of north never swing the marker through the tail.
float HSI_track_mag(float H, float T, float V_msc);

// One frame of a glass HSI (the electronic types of the HSI handler) on the
// current instrument; nothing without power.
void HSI_draw_glass(int code);
