// Checks a snapshot that came from outside (a situation or replay file, a
// peer) before it is recalled into an aircraft slot.
#pragma once
#include <string>

#include "HL_TYPES.h"

// Limits a recalled snapshot must keep. A record outside them is refused
// whole: its slot indexes the aircraft records, and a NaN or a wild position
// or speed would spread through the flight model and the region shift.
constexpr double SNAP_ELE_MIN = -1000.0;    // metres; below the lowest shore
constexpr double SNAP_ELE_MAX = 1.0e6;      // metres; well above any orbit the starts use
constexpr float SNAP_SPEED_MAX = 2.0e4f;    // m/s per axis; re-entry is under 8,000
constexpr float SNAP_RATE_MAX = 1.0e4f;     // degrees per second per axis
constexpr float SNAP_ANGLE_MAX = 360.0f;    // degrees, either sign
constexpr float SNAP_VALUE_MAX = 1.0e9f;    // times, masses, settings, ship positions
// A radio pair packs the navigation frequency in 10 kHz steps times 1000 plus
// the ADF frequency in kHz: five and three digits at most. The recall blends
// two of them through a float, so the bound also keeps that blend inside an
// int.
constexpr int SNAP_RADIO_MAX = 99999 * 1000 + 999;

// 1 when a snapshot may be recalled; 0, with the reason in *why when given,
// when its slot is not 0..9 or a value is NaN, infinite or absurd (a radio
// pair below 0 or above SNAP_RADIO_MAX among them). Latitude
// and longitude are taken by their whole degrees, as the network has always
// taken them (90.9 passes, 91 does not). The filled byte is not looked at:
// readers skip empty records before asking.
int snap_record_sane(const snap_struct& s, std::string* why);
