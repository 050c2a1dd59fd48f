// Replay of the recorded flight path, and the recorder that fills it.
#pragma once
#include <string>

#include "hl_defs.h"

// Sound slots that hold the flight-data recorder's warnings: warning k plays
// slot 121 + k, and only slots up to 220 exist.
constexpr int REPLAY_WARN_SLOT0 = 121;
constexpr int REPLAY_WARN_SLOTS = 100;

// Moves the replay clock by mnw.replay_mode (1 start, 2-4 backward fast,
// normal, slow, 5 stopped, 6-8 forward slow, normal, fast, 9 end), recalls the
// user's aircraft between the recorded snapshots around it, plays the
// recorder's warnings and texts while going forward, and stops (mode 5) at
// either end of the recording.
void update_with_replay();

// Saves the user's aircraft into the ring entry after the newest one and
// clears the entry after that, so no pair runs from the newest snapshot back
// to the oldest. The world step calls it on its 5 Hz pulse while replay is
// off and the simulation runs.
void replay_record_path();

// The filled entry with the smallest total time among the first `entries`
// entries of the path (the first of equal times); -1 when none is filled.
int replay_earliest(int entries = SNAP_MAX);

// After a situation or replay file is read: recalls that entry (the same
// record twice, ratio 0.5). A replay file fills the whole path; a situation
// only entry 0, the rest being the present flight's own recording, so the
// situation's recall looks at entry 0 alone. Returns 0 when no entry looked
// at is filled.
int replay_recall_earliest(int entries = SNAP_MAX);

// Where replay sends the recorder's warnings and texts; the sound slots and
// the speech voice unless a test records them instead.
extern void (*REPLAY_play_sound)(int snd_en, float frq_rat, float vol_rat);
extern void (*REPLAY_speak)(std::string text, int can_write);

// Forgets the time of the previous replay frame, as at start-up.
void replay_restart();
