/*
 * Plays sounds through OpenAL, either on the default device or on a loopback device that renders
 * into memory. PLAT_sound_load fills a buffer per slot, and PLAT_sound_play ties a slot to a
 * channel's source, made on first use. Stop and set act only while the channel still holds the
 * slot they name. The voice has a source and buffer of its own, under a lock. With a capture path
 * set, PLAT_sound_capture_frame collects rendered samples and PLAT_sound_close writes them as a
 * WAV file.
 */
#include "plat_sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace {

ALCdevice* g_dev = nullptr;
ALCcontext* g_ctx = nullptr;
LPALCRENDERSAMPLESSOFT g_render = nullptr;
std::vector<ALuint> g_buffers;  // by slot, 0 when empty
std::vector<ALuint> g_sources;  // by channel
// Grows together with g_sources, so one bounds check covers both. A stopped channel keeps its
// slot, as its source still holds the buffer.
std::vector<int> g_chan_slot;   // by channel: the slot its source holds, -1 none
ALuint g_voice_src = 0, g_voice_buf = 0;
std::mutex g_voice_lock;  // the voice is fed from the speech thread

// The captured run: where it goes, the clock at the last frame (negative
// before the first) and the samples so far.
struct sound_capture {
  std::string path;
  double last_s = -1.0;
  std::vector<float> samples;
};
sound_capture g_capture;

// Appends the low bytes of v, lowest first, whatever the host's byte order: 300 in 2 bytes gives
// 0x2C, 0x01.
void put_le(std::string* out, uint32_t v, int bytes)
{
  for (int k = 0; k < bytes; ++k) out->push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

void write_capture()
{
  std::string wav = "RIFF";
  const uint32_t data_bytes = static_cast<uint32_t>(g_capture.samples.size() * 2);
  // The size counts what follows it: the 44 header bytes less the first 8, then the data.
  put_le(&wav, 36 + data_bytes, 4);
  wav += "WAVEfmt ";
  put_le(&wav, 16, 4);
  put_le(&wav, 1, 2);  // PCM
  put_le(&wav, 1, 2);  // mono
  put_le(&wav, CAPTURE_RATE, 4);
  put_le(&wav, CAPTURE_RATE * 2, 4);
  put_le(&wav, 2, 2);
  put_le(&wav, 16, 2);
  wav += "data";
  put_le(&wav, data_bytes, 4);
  for (float v : g_capture.samples) {
    // Clamped first, so a loud mix flattens instead of wrapping round: 1.5 gives 32767, and 0.5
    // gives 16384.
    const int s = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    put_le(&wav, static_cast<uint16_t>(static_cast<int16_t>(s)), 2);
  }
  std::ofstream(g_capture.path, std::ios::binary).write(wav.data(), static_cast<std::streamsize>(wav.size()));
  // Clears the path too, so a later close does not write the file again.
  g_capture = sound_capture{};
}

// The audio libraries report a missing card on stderr; the program says it
// once in its own log instead, so they are kept quiet while the device opens.
class QuietStderr {
 public:
  QuietStderr()
  {
    // Text already buffered goes out to the real stderr before the descriptor is switched.
    std::fflush(stderr);
    saved_ = dup(2);
    const int nul = open("/dev/null", O_WRONLY);
    if (nul >= 0) {
      // Descriptor 2 itself is replaced, which also silences libraries that write without this
      // program's streams.
      dup2(nul, 2);
      close(nul);
    }
  }
  ~QuietStderr()
  {
    if (saved_ < 0) return;
    dup2(saved_, 2);
    close(saved_);
  }
  // A copy would restore and close the same saved descriptor a second time.
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

void make_sources()
{
  alDistanceModel(AL_NONE);  // every slot sounds at the listener: level by gain alone
}

// Gives the channel's source, first making those of all channels up to it: with two present,
// channel 5 adds 2 to 5. Returns 0 without a context, for a negative channel, or when OpenAL made
// no source.
ALuint source_of(int chan)
{
  if (!g_ctx || chan < 0) return 0;
  if (chan >= static_cast<int>(g_sources.size())) {
    const size_t old = g_sources.size();
    g_sources.resize(chan + 1, 0);
    g_chan_slot.resize(chan + 1, -1);
    for (size_t c = old; c < g_sources.size(); ++c) {
      alGenSources(1, &g_sources[c]);
      alSourcei(g_sources[c], AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(g_sources[c], AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
  }
  return g_sources[chan];
}

// Takes over dev: on failure it is closed here, so callers just return the result. The context has
// to be current before make_sources, whose call acts on the current one.
int start_context(ALCdevice* dev, const ALCint* attrs)
{
  g_ctx = alcCreateContext(dev, attrs);
  if (!g_ctx || !alcMakeContextCurrent(g_ctx)) {
    if (g_ctx) alcDestroyContext(g_ctx);
    g_ctx = nullptr;
    alcCloseDevice(dev);
    return 0;
  }
  g_dev = dev;
  make_sources();
  return 1;
}

}  // namespace

int PLAT_sound_open()
{
  if (g_ctx) return 1;
  const char* capture = std::getenv("ZN_SOUND_CAPTURE");
  if (capture && *capture) {
    if (!PLAT_sound_open_loopback(CAPTURE_RATE)) return 0;
    g_capture = sound_capture{};
    // Set only after the device opened, because a path that is not empty is what makes
    // PLAT_sound_close write a file.
    g_capture.path = capture;
    return 1;
  }
  // The last 0 keeps a value that the user has already set.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  ALCdevice* dev = nullptr;
  {
    QuietStderr quiet;
    dev = alcOpenDevice(nullptr);
  }
  if (!dev) return 0;
  return start_context(dev, nullptr);
}

int PLAT_sound_open_loopback(int rate)
{
  if (g_ctx) PLAT_sound_close();
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return 0;
  auto open_loop =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  g_render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open_loop || !g_render) return 0;
  ALCdevice* dev = open_loop(nullptr);
  if (!dev) return 0;
  const ALCint attrs[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
  return start_context(dev, attrs);
}

void PLAT_sound_render(float* out, int frames)
{
  if (g_ctx && g_render) g_render(g_dev, out, frames);
}

int PLAT_sound_is_open() { return g_ctx != nullptr; }

void PLAT_sound_capture_frame(double seconds)
{
  if (!g_ctx || !g_render || g_capture.path.empty()) return;
  // The first frame, or a clock that ran backwards, only sets the starting point: the step is then
  // 0 and nothing is rendered.
  if (g_capture.last_s < 0.0 || seconds < g_capture.last_s) g_capture.last_s = seconds;
  // At most one second is rendered per call. After a gap of 3 seconds the rest stays owed and is
  // caught up by the next calls.
  const double step = std::min(seconds - g_capture.last_s, 1.0);
  // Once the capture reaches its longest length, room is 0 and it stops growing.
  const size_t room = static_cast<size_t>(CAPTURE_MAX_S * CAPTURE_RATE) - g_capture.samples.size();
  const size_t n = std::min(static_cast<size_t>(step * CAPTURE_RATE), room);
  // Advances by the whole samples taken, not to seconds, so the fraction cut off above carries
  // into the next frame and the capture does not drift from the clock.
  g_capture.last_s += static_cast<double>(n) / CAPTURE_RATE;
  if (n == 0) return;
  const size_t at = g_capture.samples.size();
  g_capture.samples.resize(at + n);
  g_render(g_dev, &g_capture.samples[at], static_cast<ALCsizei>(n));
}

void PLAT_sound_close()
{
  if (!g_ctx) return;
  if (!g_capture.path.empty()) write_capture();
  {
    // Keeps the speech thread from using the voice's source while it is deleted.
    std::lock_guard<std::mutex> hold(g_voice_lock);
    if (g_voice_src) alDeleteSources(1, &g_voice_src);
    if (g_voice_buf) alDeleteBuffers(1, &g_voice_buf);
    g_voice_src = g_voice_buf = 0;
  }
  // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still holds.
  for (ALuint& s : g_sources) alDeleteSources(1, &s);
  for (ALuint& b : g_buffers)
    if (b) alDeleteBuffers(1, &b);
  g_sources.clear();
  g_chan_slot.clear();
  g_buffers.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(g_ctx);
  alcCloseDevice(g_dev);
  g_ctx = nullptr;
  g_dev = nullptr;
  g_render = nullptr;
}

void PLAT_sound_unload(int slot)
{
  if (!g_ctx || slot < 0 || slot >= static_cast<int>(g_buffers.size()) || !g_buffers[slot]) return;
  // A source may not let go of a buffer it still holds.
  for (size_t c = 0; c < g_sources.size(); ++c)
    if (g_chan_slot[c] == slot) {
      alSourceStop(g_sources[c]);
      alSourcei(g_sources[c], AL_BUFFER, 0);
      g_chan_slot[c] = -1;
    }
  alDeleteBuffers(1, &g_buffers[slot]);
  g_buffers[slot] = 0;
}

int PLAT_sound_load(int slot, const void* data, int bytes, int channels, int bits, int rate)
{
  if (!g_ctx || slot < 0) return 0;
  // The slot's old sound goes first, even if the new data is then refused.
  PLAT_sound_unload(slot);
  ALenum format = 0;
  if (channels == 1) format = bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
  if (channels == 2) format = bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
  if (!format || (bits != 8 && bits != 16) || bytes <= 0) return 0;
  if (slot >= static_cast<int>(g_buffers.size())) g_buffers.resize(slot + 1, 0);
  // Clears any older error, so the check below speaks for these two calls alone.
  alGetError();
  alGenBuffers(1, &g_buffers[slot]);
  alBufferData(g_buffers[slot], format, data, bytes, rate);
  if (alGetError() == AL_NO_ERROR) return 1;
  alDeleteBuffers(1, &g_buffers[slot]);
  g_buffers[slot] = 0;
  return 0;
}

void PLAT_sound_play(int chan, int slot, int loop)
{
  if (!g_ctx || slot < 0 || slot >= static_cast<int>(g_buffers.size()) || !g_buffers[slot]) return;
  const ALuint src = source_of(chan);
  if (!src) return;
  // OpenAL refuses to change the buffer of a source that is playing.
  alSourceStop(src);
  alSourcei(src, AL_BUFFER, static_cast<ALint>(g_buffers[slot]));
  alSourcei(src, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  g_chan_slot[chan] = slot;
  alSourcePlay(src);
}

void PLAT_sound_stop(int chan, int slot)
{
  // If the channel has since been given another slot, a late stop for the old one leaves the new
  // sound alone.
  if (!g_ctx || chan < 0 || chan >= static_cast<int>(g_sources.size()) || g_chan_slot[chan] != slot) return;
  alSourceStop(g_sources[chan]);
}

void PLAT_sound_set(int chan, int slot, float pitch, float gain)
{
  if (!g_ctx || chan < 0 || chan >= static_cast<int>(g_sources.size()) || g_chan_slot[chan] != slot) return;
  alSourcef(g_sources[chan], AL_PITCH, pitch);
  alSourcef(g_sources[chan], AL_GAIN, gain);
}

void PLAT_sound_voice(const int16_t* samples, int count, int rate)
{
  std::lock_guard<std::mutex> hold(g_voice_lock);
  if (!g_ctx || count <= 0) return;
  if (!g_voice_src) {
    alGenSources(1, &g_voice_src);
    alSourcei(g_voice_src, AL_SOURCE_RELATIVE, AL_TRUE);
  }
  alSourceStop(g_voice_src);
  // Detached first, so that the old buffer can be deleted.
  alSourcei(g_voice_src, AL_BUFFER, 0);
  if (g_voice_buf) alDeleteBuffers(1, &g_voice_buf);
  alGenBuffers(1, &g_voice_buf);
  // OpenAL copies the samples, so the caller may reuse its memory on return. The size is in bytes,
  // two for each sample.
  alBufferData(g_voice_buf, AL_FORMAT_MONO16, samples, count * 2, rate);
  alSourcei(g_voice_src, AL_BUFFER, static_cast<ALint>(g_voice_buf));
  alSourcePlay(g_voice_src);
}

void PLAT_sound_voice_stop()
{
  std::lock_guard<std::mutex> hold(g_voice_lock);
  if (g_ctx && g_voice_src) alSourceStop(g_voice_src);
}
