// Replay: the clock moves by the chosen speed, every recorded pair around it
// is recalled in ring order (the last one decides), and at either end the
// replay stops with the clock held at the end.
#include "FLTUTIL_replay.h"

#include <algorithm>

#include "FLTUTIL_snap.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"

namespace {

constexpr float NO_LOTIME = 999999.9f;
constexpr float NO_HITIME = -999999.9f;

float prev_time = 0.0f;  // replay time of the previous frame: sounds and texts since then are due

float clock_step(int mode)
{
  switch (mode) {
    case 2: return -5.0f * mnw.prd_FM;
    case 3: return -mnw.prd_FM;
    case 4: return -0.2f * mnw.prd_FM;
    case 6: return 0.2f * mnw.prd_FM;
    case 7: return mnw.prd_FM;
    case 8: return 5.0f * mnw.prd_FM;
    default: return 0.0f;
  }
}

bool valid(const snap_struct& s) { return s.chr_dat[0] != 0; }

bool due(float t, float a, float b) { return t >= std::min(a, b) && t <= std::max(a, b); }

// Warnings and texts attached to moments between the previous frame and this
// one; a warning beyond the hundredth has no sound slot and stays silent.
void play_due()
{
  for (size_t k = 0; k < pat.warn.size(); ++k) {
    if (!due(pat.warn[k].time, prev_time, mnw.totl_time)) continue;
    if (k >= static_cast<size_t>(REPLAY_WARN_SLOTS)) continue;
    REPLAY_play_sound(REPLAY_WARN_SLOT0 + static_cast<int>(k), 1.0f, 1.0f);
  }
  for (const text_struct& t : pat.text)
    if (due(t.time, prev_time, mnw.totl_time)) REPLAY_speak(std::string(t.text_str), 0);
}

}  // namespace

void (*REPLAY_play_sound)(int snd_en, float frq_rat, float vol_rat) = SOUND_play_buffer;
void (*REPLAY_speak)(std::string text, int can_write) = SPEECH_speakstring;

void update_with_replay()
{
  const int mode = mnw.replay_mode;
  mnw.totl_time = static_cast<float>(mnw.totl_time + clock_step(mode));

  pat.lotime = NO_LOTIME;
  pat.hitime = NO_HITIME;
  bool found = false;
  for (int c = 0; c < SNAP_MAX; ++c) {
    const snap_struct& s1 = pat.snap[c];
    if (!valid(s1)) continue;
    const float t1 = s1.lcl_tot_time[1];
    pat.lotime = std::min(pat.lotime, t1);
    pat.hitime = std::max(pat.hitime, t1);
    const snap_struct& s2 = pat.snap[(c + 1) % SNAP_MAX];
    if (!valid(s2)) continue;
    const float t2 = s2.lcl_tot_time[1];
    const float now = mnw.totl_time;
    if (t1 <= now && t2 >= now) {
      const float ratio = t1 == t2 ? 0.5f : (now - t1) * (1.0f / (t2 - t1));
      snap_recall(s1, s2, ratio);
      found = true;
    }
  }
  if (mode == 6 || mode == 7) play_due();
  prev_time = mnw.totl_time;
  if (!found) mnw.replay_mode = 5;
  if (pat.hitime > pat.lotime) {
    if (mnw.replay_mode == 1) mnw.totl_time = pat.lotime;
    if (mnw.replay_mode == 9) mnw.totl_time = pat.hitime;
    mnw.totl_time = std::clamp(mnw.totl_time, pat.lotime, pat.hitime);
  }
}

void replay_record_path()
{
  const int n = (std::clamp(pat.cntr_record, -1, SNAP_MAX - 1) + 1) % SNAP_MAX;
  snap_save(&pat.snap[n], 0);
  pat.cntr_record = n;
  pat.snap[(n + 1) % SNAP_MAX].chr_dat[0] = 0;
}

int replay_earliest(int entries)
{
  int best = -1;
  for (int k = 0; k < std::clamp(entries, 0, SNAP_MAX); ++k) {
    if (!valid(pat.snap[k])) continue;
    if (best < 0 || pat.snap[k].lcl_tot_time[1] < pat.snap[best].lcl_tot_time[1]) best = k;
  }
  return best;
}

int replay_recall_earliest(int entries)
{
  const int best = replay_earliest(entries);
  if (best < 0) return 0;
  snap_recall(pat.snap[best], pat.snap[best], 0.5f);
  return 1;
}

void replay_restart() { prev_time = 0.0f; }
