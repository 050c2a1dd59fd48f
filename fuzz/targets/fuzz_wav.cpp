// The WAV reader: the input read as a sound file into a sound slot, without
// a sound device. A file it cannot take leaves the slot silent; one it takes
// has a length that is a number of seconds the file can hold.
#include <cmath>

#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  if (!xer.is_open()) xer.open("/dev/null", false);
  fuzz_put("Resources:sounds:systems:fuzz.wav", data, size);
  constexpr int slot = 7;  // an ordinary slot of the aircraft's sounds
  veh[0].path[0] = 0;      // no aircraft: no copy of its own is looked for
  SOUND_fill_buffer(slot, "systems:", "fuzz.wav");
  const float seconds = SOUND_slot_duration(slot);
  if (!SOUND_slot_loaded(slot)) {
    fuzz_require(seconds == 0.0f, "a silent slot has no length");
    return 0;
  }
  // At least one sample frame, at most every byte of the file one 8-bit sample.
  fuzz_require(std::isfinite(seconds) && seconds > 0.0f, "a loaded sound lasts a while");
  fuzz_require(seconds <= static_cast<float>(size) / SND_RATE, "a sound is no longer than its file can hold");
  return 0;
}
