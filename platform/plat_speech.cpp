#include "plat_speech.h"

#include <espeak-ng/speak_lib.h>

#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "plat_sound.h"

namespace {

std::thread g_thread;
std::mutex g_lock;
std::condition_variable g_wake, g_done;
std::string g_text;
unsigned g_asked = 0;  // texts asked for
unsigned g_made = 0;   // the text last made into sound (or given up)
bool g_quit = false;
int g_ready = -1;  // -1 starting, 0 no voice, 1 ready
int g_rate = 0;
std::vector<int16_t> g_samples;  // the text being made (speech thread only)
std::vector<int16_t> g_last;
unsigned g_making = 0;

// Called by the engine on the speech thread as it makes sound; a newer text
// stops the current one at once.
int on_samples(short* wav, int count, espeak_EVENT*)
{
  if (wav && count > 0) g_samples.insert(g_samples.end(), wav, wav + count);
  std::lock_guard<std::mutex> hold(g_lock);
  return g_quit || g_asked != g_making ? 1 : 0;
}

// The engine is loaded once for the process and never let go: this version
// of it can hang when told to shut down.
int engine_rate()
{
  static const int rate = [] {
    const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (r <= 0 || espeak_SetVoiceByName("en") != EE_OK) return 0;
    espeak_SetSynthCallback(on_samples);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    espeak_SetParameter(espeakRATE, espeakRATE_NORMAL, 0);
    return r;
  }();
  return rate;
}

void speak_loop()
{
  const int rate = engine_rate();
  {
    std::lock_guard<std::mutex> hold(g_lock);
    g_ready = rate > 0 ? 1 : 0;
    g_rate = rate;
  }
  g_done.notify_all();
  if (rate <= 0) return;
  for (;;) {
    std::string text;
    {
      std::unique_lock<std::mutex> hold(g_lock);
      g_wake.wait(hold, [] { return g_quit || g_asked != g_made; });
      if (g_quit) break;
      g_making = g_asked;
      text = g_text;
    }
    // What was being said stops as soon as the new text is taken up.
    PLAT_sound_voice_stop();
    g_samples.clear();
    if (!text.empty())
      espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_8BIT, nullptr, nullptr);
    {
      std::lock_guard<std::mutex> hold(g_lock);
      if (g_asked != g_making) continue;  // cut off by a newer text: that one is spoken instead
    }
    // Out of the lock: the main thread never waits for the sound upload.
    PLAT_sound_voice(g_samples.data(), static_cast<int>(g_samples.size()), rate);
    std::vector<int16_t> done = g_samples;
    std::lock_guard<std::mutex> hold(g_lock);
    g_last.swap(done);
    g_made = g_making;
    g_done.notify_all();
  }
}

}  // namespace

int PLAT_speech_start()
{
  // Whatever way the process ends, the thread is stopped before the objects
  // it waits on are destroyed; destroying a condition variable a thread still
  // waits on would hold the exit for ever.
  static const bool stop_at_exit = std::atexit(PLAT_speech_stop) == 0;
  (void)stop_at_exit;
  std::unique_lock<std::mutex> hold(g_lock);
  if (g_thread.joinable()) return g_ready == 1;
  g_quit = false;
  g_ready = -1;
  g_thread = std::thread(speak_loop);
  g_done.wait(hold, [] { return g_ready != -1; });
  if (g_ready == 1) return 1;
  hold.unlock();
  g_thread.join();
  return 0;
}

void PLAT_speech_say(const std::string& text)
{
  {
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_ready != 1) return;
    g_text = text;
    ++g_asked;
  }
  g_wake.notify_one();
}

void PLAT_speech_stop()
{
  {
    std::lock_guard<std::mutex> hold(g_lock);
    if (!g_thread.joinable()) return;
    g_quit = true;
  }
  g_wake.notify_one();
  g_thread.join();
  std::lock_guard<std::mutex> hold(g_lock);
  g_ready = -1;
}

int PLAT_speech_wait(double seconds)
{
  std::unique_lock<std::mutex> hold(g_lock);
  return g_done.wait_for(hold, std::chrono::duration<double>(seconds), [] { return g_made == g_asked; }) ? 1 : 0;
}

std::vector<int16_t> PLAT_speech_last(int* rate)
{
  std::lock_guard<std::mutex> hold(g_lock);
  *rate = g_rate;
  return g_last;
}
