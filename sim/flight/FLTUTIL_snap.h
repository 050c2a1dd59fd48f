// The 260-byte snapshot of one aircraft slot that path recording, replay,
// situation files and the network carry: saving, the byte codes and recall.
#pragma once
#include "HL_TYPES.h"

// Fills *snap from aircraft slot p (0..9) and the global records. The two
// padding bytes are zeroed.
void snap_save(snap_struct* snap, int p);

// Unsigned byte code of a ratio meant for 0..1: halves round up, the ends
// clamp, a negative ratio or NaN gives 0.
unsigned char snap_code_u(float r);
// Signed byte code of a ratio meant for -1..1: U((r + 1) / 2).
unsigned char snap_code_s(float r);

// Fuel-flow scale of engine e, always from the user's aircraft: the byte of
// every slot's fuel flow is divided by it plus 1.
float snap_ff_scale(int e);

// Highest ADF frequency the three-digit field holds; a higher one is clamped
// to it on saving so it never spills into the NAV frequency.
constexpr int SNAP_ADF_MAX_KHZ = 999;

// Rebuilds the slot named in snap_1 from the two snapshots at ratio part_2
// (0 gives snap_1, 1 snap_2, beyond extrapolates): exactly for the user's
// aircraft in replay, steered for a network slot, only the non-flying state
// for a traffic slot. Does nothing when either record is empty, or when either
// is not sane (a slot outside 0..9, or a NaN, infinite or absurd position,
// speed, rate or attitude).
void snap_recall(const snap_struct& snap_1, const snap_struct& snap_2, float part_2);

// Byte en of both records decoded (signed when both_signs) and interpolated.
float reco_data(const snap_struct& snap1, const snap_struct& snap2, float rat2, int en, int both_signs);
// Byte en as an angle 0..360 interpolated the short way round.
float reco_data_360(const snap_struct& snap1, const snap_struct& snap2, float rat2, int en);
