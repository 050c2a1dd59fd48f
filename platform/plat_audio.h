// The audio device opened at start-up. A machine without a sound device (a
// build server) gets SDL's silent dummy device instead, so the programs start
// there and the sound code runs unchanged.
#pragma once

// Opens the audio device (22,050 Hz, 16-bit stereo); 1 when a device, real or
// silent, is open. Safe to call again.
int PLAT_audio_start();
// 1 when the device open is the silent stand-in.
int PLAT_audio_is_dummy();
// SDL's id of the open device, 0 when none.
unsigned PLAT_audio_device();
void PLAT_audio_stop();
