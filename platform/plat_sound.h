// The sound device: one OpenAL context for the program, a buffer per sound
// slot and a source per playback channel. Without a device every call below
// does nothing, so the program runs silent with the same code.
#pragma once
#include <cstdint>

// Opens the default device; 1 when one plays. Nothing is written to the
// terminal when there is none. Safe to call again.
int PLAT_sound_open();
// An in-memory device instead of a real one (tests): mono 32-bit float
// samples at rate per second, produced by PLAT_sound_render.
int PLAT_sound_open_loopback(int rate);
void PLAT_sound_render(float* out, int frames);
// Closes the device; a run being captured (below) is written out first.
void PLAT_sound_close();
int PLAT_sound_is_open();

// A run's sound captured instead of played, for a program under test: when
// the environment variable ZN_SOUND_CAPTURE names a file, PLAT_sound_open
// opens the in-memory device, PLAT_sound_capture_frame (called once a frame
// with the program clock, seconds) renders the sound of the time since its
// last call, and PLAT_sound_close writes what was rendered as a 16-bit mono
// WAV file at CAPTURE_RATE samples a second: at most the first CAPTURE_MAX_S
// seconds, and at most one second a frame.
constexpr int CAPTURE_RATE = 22050;
constexpr double CAPTURE_MAX_S = 120.0;
void PLAT_sound_capture_frame(double seconds);

// Replaces slot's samples: PCM, 1 or 2 channels of 8 (unsigned) or 16 bits
// (signed little-endian). 0 when the device refuses them; the slot is then
// empty.
int PLAT_sound_load(int slot, const void* data, int bytes, int channels, int bits, int rate);
void PLAT_sound_unload(int slot);
// Starts slot on channel's source from its beginning (a source plays one
// slot at a time), looped or once.
void PLAT_sound_play(int chan, int slot, int loop);
// Stop and set act only while the channel holds that slot.
void PLAT_sound_stop(int chan, int slot);
// pitch: playback rate over the recorded rate; gain: linear amplitude.
void PLAT_sound_set(int chan, int slot, float pitch, float gain);

// The speech voice's own source: plays these 16-bit mono samples at once,
// cutting off what it played before. Any thread.
void PLAT_sound_voice(const int16_t* samples, int count, int rate);
void PLAT_sound_voice_stop();
