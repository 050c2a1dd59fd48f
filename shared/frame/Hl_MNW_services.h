// Entries of subsystems built after the frame, which the frame calls at fixed
// points of start-up, shutdown, window switching and the menu bar. Each is
// declared with the signature its own subsystem gives it. Until that
// subsystem's module exists, Hl_MNW_services.cpp holds a stand-in that does the
// least the frame needs; the subsystem that fills an entry moves the
// declaration into its own header and deletes the stand-in.
#pragma once
#include <string>

// ---------------------------------------------------------------- sound and speech (HL_SOUND)
// The simulator's are in sim/links (HL_SOUND.h, Hl_JOY.h), which the frame
// may not include; the companion programs, which have no sound, speech or
// joysticks, keep the stand-ins.
// 1 when sound could be started.
int SOUND_init();
// Releases the speech voice and the sound device.
void SOUND_close();
// 0 stops every sound; 1 restarts the looping engine sounds.
void SOUND_start_stop(int play);
// 1 when the speech voice could be made.
int SPEECH_init();
// Loads sound slot snd_en from the file in the sounds folder's folder dir; a
// missing or unreadable file is named in "Error.out" and the slot stays silent.
void SOUND_fill_buffer(int snd_en, std::string dir, std::string file);
// Shows the text on screen and speaks it when speech is on.
void SPEECH_speakstring(std::string text, int show);

// ---------------------------------------------------------------- joysticks (Hl_JOY)
void JOY_init();
void JOY_close();

// ---------------------------------------------------------------- serial cockpit console (HL_HARDWARE)
// Closes the console's port; the simulator's is in sim/links (HL_HARDWARE.h),
// the companion programs keep the stand-in.
void close_hardware_out(int closing);

// ---------------------------------------------------------------- network link and data output
// Defined by the simulator's link modules (HL_NET_send.h, HL_DATAOUT.h), which
// the frame may not include; the companion programs keep empty ones.
void NET_close();
// Restarts the data output: clears the graph and writes a new head row.
void set_dataoutput_params();

// ---------------------------------------------------------------- plug-ins (ZNPluginGlue)
// Each hook answers as if no plug-in manager were loaded.
void ZNPInitializePlugins(char* inOrvaneFolderPath);
void ZNPShutdownPlugins();
// 1: the program carries the menu command out itself.
int ZNPHandleMenu(int inCode);
// Non-zero when the item is enabled.
int ZNPMenuItemEnabled(int menuIndex, int itemIndex);
// May set *outChecked (-1 no mark, 0 empty box, else ticked); non-zero lets
// the program apply its own check marks.
int ZNPCheckMenu(int menuIndex, int itemIndex, int* outChecked);
// A mouse press (inDown 1) or release at the frame position; 0 when a
// plug-in took it.
int ZNPMouseClickHook(int inMouseX, int inMouseY, int inDown);
// A key message (256 down, 257 up) with its virtual-key code; 0 when a
// plug-in took it.
int ZNPKeyPressHook(long inEventCode, long inParam1, long inParam2);

// ---------------------------------------------------------------- aircraft and flight start (simulator start-up)
// Loads aircraft slot p from veh[p].path, else the settings' default aircraft;
// 1 once an aircraft is in the slot. Defined by the simulator's aircraft
// loading (sim/app/INITPLN.h); the frame reloads the aircraft on a change of
// language.
int load_plane(int p);
// Starts the user's flight: 608 with 600 ramp or 601 runway at msc.loc_apt_wrl;
// 1200 with 0 at the region chosen on the world map.
void init_flt_0(int type_start1, int type_start2);

// ---------------------------------------------------------------- air-traffic control (DO_ATC)
// Starts a radio call in *input; with us 1 it begins with the user's call sign.
void start_command_string(std::string* input, int us);

// ---------------------------------------------------------------- scenery region (INITNAV_region)
// Declared here because the frame's window switching and language change move
// the region; defined by the region module (shared/scenery_data/INITNAV_region.h).
void check_for_shift(double lat, double lon);
void load_region(int typeshift);

// ---------------------------------------------------------------- land-use borders (world rendering)
// Defined by the world renderer (shared/render/3_init_border.cpp), which the
// frame's pre-flight check may not include. The texture image (".bmp") and
// its four border masks ("_C1.bmp".."_C4.bmp") of land-use texture t,
// relative to the bitmap folder: those of the smallest region folder of
// "terrain:" whose latitude and longitude range holds lat, lon (the scenery
// editor always takes the default folder). A path outside the region folders
// names its files itself; otherwise they are written only when a folder is found.
void border_get_tex_paths(int t, std::string* tex_path, std::string* border_path_1, std::string* border_path_2,
                          std::string* border_path_3, std::string* border_path_4, float lat, float lon);
