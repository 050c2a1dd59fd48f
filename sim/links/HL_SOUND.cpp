// Sound slots: the device, play, stop, pitch and volume, and starting or
// stopping the continuous sounds all at once.
#include "HL_SOUND.h"

#include <cmath>

#include "HL_DATAOUT.h"
#include "HL_SOUND_local.h"
#include "HL_TYPES.h"
#include "plat_sound.h"
#include "plat_speech.h"

snd_slots_struct snd;
float ext_fac_frq = 1.0f, ext_fac_vol = 1.0f;

namespace {

constexpr int REFUSALS_LOGGED = 10;  // a peer or replay asking again and again fills no log
int refusals = 0;

// Slots heard only in the cockpit: stall and gear horns, variometer, voices
// and radio.
bool cockpit_only(int snd_en)
{
  return (snd_en >= 34 && snd_en <= 35) || (snd_en >= 37 && snd_en <= 38) || (snd_en >= 46 && snd_en <= 120);
}

// Limited to lo..hi; a value that is not a number (a peer's garbage) gives lo.
float lim(float v, float lo, float hi) { return !(v > lo) ? lo : (v > hi ? hi : v); }

bool loops(int snd_en)
{
  return (snd_en >= 0 && snd_en <= 15) || (snd_en >= 24 && snd_en <= 28) || (snd_en >= 30 && snd_en <= 38);
}

}  // namespace

int SOUND_slot_ok(int snd_en, const char* who)
{
  if (snd_en >= 0 && snd_en < SND_SLOTS) return 1;
  if (refusals < REFUSALS_LOGGED) {
    ++refusals;
    xer << "HL_SOUND: " << who << " refused sound slot " << snd_en << " (slots are 0 to " << SND_SLOTS - 1 << ")\n";
    xer.flush();
  }
  return 0;
}

void SOUND_log(const std::string& what, const std::string& path)
{
  xer << "HL_SOUND: " << what << " " << path << "\n";
  xer.flush();
}

int snd_to_cha(int snd_en)
{
  if (snd_en < 0 || snd_en >= SND_SLOTS) return -1;
  if (snd_en <= 38) return snd_en;
  if (snd_en <= 45) return 39;
  if (snd_en <= 70) return 40;
  if (snd_en <= 120) return 41;
  if (snd_en <= 220) return 42;
  return 43;
}

int SOUND_init()
{
  snd = snd_slots_struct{};
  for (int s = 0; s < SND_SLOTS; ++s) snd.snd_loops[s] = loops(s) ? 1 : 0;
  ext_fac_frq = ext_fac_vol = 1.0f;
  refusals = 0;
  if (!PLAT_sound_is_open() && !PLAT_sound_open()) {
    // A machine without sound still flies: the slots keep their state and
    // nothing is heard.
    xer << "No sound device was found: the simulator runs without sound.\n";
    xer.flush();
  }
  return 1;
}

void SOUND_close()
{
  // The voice's thread is stopped whatever the flags say: one left waiting
  // would hold the process at its exit.
  PLAT_speech_stop();
  if (!mnw.sound_avail) return;
  PLAT_sound_close();
  for (int s = 0; s < SND_SLOTS; ++s) snd.buffer_inited[s] = snd.buffer_playing[s] = 0;
}

int SOUND_slot_loaded(int snd_en) { return snd_en >= 0 && snd_en < SND_SLOTS && snd.buffer_inited[snd_en]; }
int SOUND_slot_playing(int snd_en) { return snd_en >= 0 && snd_en < SND_SLOTS && snd.buffer_playing[snd_en]; }
float SOUND_slot_duration(int snd_en) { return snd_en >= 0 && snd_en < SND_SLOTS ? snd.sound_duration[snd_en] : 0.0f; }
void SOUND_slot_sent(int snd_en, float* pitch, float* gain)
{
  *pitch = *gain = 0.0f;
  if (snd_en < 0 || snd_en >= SND_SLOTS) return;
  *pitch = snd.sent_pitch[snd_en];
  *gain = snd.sent_gain[snd_en];
}

void SOUND_play_buffer(int snd_en, float frq_rat, float vol_rat)
{
  if (!SOUND_slot_ok(snd_en, "play")) return;
  const int chan = snd_to_cha(snd_en);
  const int loop = snd.snd_loops[snd_en];
  if (!mnw.sound_on || !mnw.sound_avail || !snd.buffer_inited[snd_en]) return;
  if (snd.buffer_playing[snd_en] && loop) return;  // a running loop is left alone
  snd.buffer_playing[snd_en] = 1;
  if (!loop) {
    // A busy channel drops the new sound rather than queue it.
    if (snd.chan_expiration[chan] > mnw.real_time) return;
    snd.chan_expiration[chan] = mnw.real_time + snd.sound_duration[snd_en];
  }
  if (ren.view_is_external && cockpit_only(snd_en)) return;
  SOUND_set_frq_vol(snd_en, frq_rat, vol_rat);
  PLAT_sound_play(chan, snd_en, loop);
  PLAT_sound_set(chan, snd_en, snd.sent_pitch[snd_en], snd.sent_gain[snd_en]);
}

void SOUND_stop_buffer(int snd_en)
{
  if (!SOUND_slot_ok(snd_en, "stop")) return;
  if (!mnw.sound_avail || !snd.buffer_inited[snd_en] || !snd.buffer_playing[snd_en]) return;
  snd.buffer_playing[snd_en] = 0;
  PLAT_sound_stop(snd_to_cha(snd_en), snd_en);
}

void SOUND_set_frq_vol(int snd_en, float frq_rat, float vol_rat)
{
  if (!SOUND_slot_ok(snd_en, "set")) return;
  if (!mnw.sound_on || !mnw.sound_avail || !snd.buffer_inited[snd_en] || !snd.buffer_playing[snd_en]) return;
  if (snd_en <= 45 && mnw.headset_on && !ren.view_is_external) vol_rat *= 0.25f;
  vol_rat = mnw.vol_rat * 0.5f * vol_rat;
  const float f = lim(frq_rat * ext_fac_frq, 0.0f, 100.0f);
  const float v = lim(vol_rat * ext_fac_vol, 0.0f, 100.0f);
  if (!mnw.first_miss_cycle && f == snd.prev_frq[snd_en] && v == snd.prev_vol[snd_en]) return;
  snd.prev_frq[snd_en] = f;
  snd.prev_vol[snd_en] = v;
  // The volume scale is hundredths of a decibel from -50 dB to 0, the
  // frequency whole hertz from 100 to 100,000 over files recorded at 22,050.
  const float centibels = std::trunc(lim(std::sqrt(v) * 5000.0f - 5000.0f, -5000.0f, 0.0f));
  const float hertz = lim(std::trunc(f * SND_RATE), 100.0f, 100000.0f);
  snd.sent_gain[snd_en] = std::pow(10.0f, centibels / 2000.0f);
  snd.sent_pitch[snd_en] = hertz / SND_RATE;
  PLAT_sound_set(snd_to_cha(snd_en), snd_en, snd.sent_pitch[snd_en], snd.sent_gain[snd_en]);
}

void SOUND_start_stop(int play)
{
  if (!play) {
    for (int s = 0; s < SND_SLOTS; ++s) SOUND_stop_buffer(s);
    return;
  }
  for (int en = 0; en < 8; ++en) {
    if (have_this_part(0, en, PART_KIND_ENGINE)) SOUND_play_buffer(en, 1.0f, 0.0f);
    if (have_this_part(0, en, PART_KIND_DISC)) SOUND_play_buffer(en + 8, 1.0f, 0.0f);
  }
  for (int s : {25, 24, 36, 26}) SOUND_play_buffer(s, 1.0f, 0.0f);
  if (atm.rain_rat_amb > 0.01f) SOUND_play_buffer(27, 1.0f, 0.0f);
  if (atm.hail_rat_amb > 0.01f) SOUND_play_buffer(28, 1.0f, 0.0f);
  SOUND_play_buffer(30, 1.0f, 0.0f);
  SOUND_play_buffer(31, 1.0f, 0.0f);
  SOUND_play_buffer(atm.rway_fric_code == 0 ? 32 : 33, 1.0f, 0.0f);
}
