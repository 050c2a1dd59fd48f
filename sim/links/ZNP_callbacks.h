// The simulator's services behind the plug-in manager's table (ZNLMHooks).
#pragma once
#include <string>

#include "ZNLM_interface.h"

// The version the services report: major x 100 + minor.
constexpr int ZNP_VERSION = 763;

// 1 while plug-ins draw text in the proportional charsets (a data reference).
extern int gPropFontsSDK;
// The charset code a public font id draws with ('d' to 'u'); 0 outside 0..17.
int ZNP_font_charset(int font);
// The text kit's charset for the codes 'd' (proportional), 'e' (mono-spaced)
// and 'f' (mono-spaced wide).
int ZNP_kit_charset(int code);
// Fonts 5 to 17 draw with the legacy panel kit, which fills these; until it
// does they draw with the text kit's mono-spaced charset.
extern void (*ZNP_legacy_string)(int color, float x, float y, const std::string& text, float dx, int charset);
extern void (*ZNP_legacy_number)(int color, float x, float y, float value, int dig, int dec, int show_sign,
                                 int charset);
// The aircraft drawing ZNDrawPlane calls (a test may watch it).
extern void (*ZNP_plot_plane)(int p, int ren_type);
void ZNP_draw_plane_posed(int p, float x, float y, float z, float pitch, float roll, float yaw, int full_draw,
                          const ZNLMPlaneDrawState_t& s);
void ZNP_fill_nav_hooks(ZNLMHooks* hooks);

void ZNGetScreenSize(int* outWidth, int* outHeight);
void ZNGetMouseLocation(int* outX, int* outY, int inMenuBarOK);
void ZNSetGraphicsState(int inEnableFog, int inNumberTexUnits, int inEnableLighting, int inEnableAlphaTesting,
                        int inEnableAlphaBlending, int inEnableDepthTesting, int inEnableDepthWriting);
void ZNBindTexture2d(int inTextureID, int inTextureUnit);
void ZNGenerateTextureIDs(int* outTextureIDs, int inCount);
int ZNGetTexture(int inTexture);
void ZNWorldToLocal(double inLatitude, double inLongitude, double inAltitude, double* outX, double* outY, double* outZ);
void ZNLocalToWorld(double inX, double inY, double inZ, double* outLatitude, double* outLongitude,
                    double* outAltitude);
void ZNDrawTranslucentDarkBox(int inLeft, int inTop, int inRight, int inBottom);
void ZNDrawString(float* inColorRGB, int inXOffset, int inYOffset, char* inChar, int* inWordWrapWidth, int inFontID);
void ZNDrawNumber(float* inColorRGB, int inXOffset, int inYOffset, double inValue, int inDigits, int inDecimals,
                  int inShowSign, int inFontID);
void ZNGetFontDimensions(int inFontID, int* outCharWidth, int* outCharHeight, int* outDigitsOnly);
float ZNGetElapsedTime();
void ZNReadCameraPosition(float* ioX, float* ioY, float* ioZ, float* ioPitch, float* ioHeading, float* ioRoll,
                          float* ioZoom);
void ZNDrawPlane(int inPlaneIndex, float inX, float inY, float inZ, float inPitch, float inRoll, float inYaw,
                 int inFullDraw, ZNLMPlaneDrawState_t* inDrawState);
void ZNLoadPlane(int inPlaneIndex, char* inPlanePath, char* inPlaneName);
void ZNGetPlaneName(int inPlaneIndex, char* outPlanePath, char* outPlaneName);
int ZNCountPlanes();
void ZNLoadAirport(char* inAirportCode);
void ZNSimulateKeyPress(int inKeyType, int inKey);
void ZNSpeakString(char* inString);
void ZNCommandKeyStroke(int inKey);
void ZNCommandButtonPress(int* inButton, int isUp, int isRepeating);
void ZNGetSystemPath(char* outSystemPath);
void ZNGetPrefsPath(char* outPrefsPath);
void ZNGetVersions(int* outZephonVersion, int* outHostID);
int ZNGetLanguage();
void ZNDebugString(char* inString);
int ZNCreateMenu(int parentMenuIndex, int parentItemIndex, char* inTitle);
int ZNAppendMenu(int menuIndex, int itemIndex, char* inTitle, int inForceEnglish);
void ZNSetMenuTitle(int menuIndex, int itemIndex, char* inTitle, int inForceEnglish);
void ZNDestroyMenu(int menuIndex);
void ZNReinitFlight(int inParam1, int inParam2);
void ZNShiftScenery();

// Navigation and flight plan.
int ZNGetFirstNavAid();
int ZNGetNextNavAid(int inNavAidRef);
int ZNFindFirstNavAidOfType(int inType);
int ZNFindLastNavAidOfType(int inType);
int ZNFindNavAid(char* inNameFragment, char* inIDFragment, float* inLat, float* inLon, int* inFrequency, int inType);
void ZNGetNavAidInfo(int inRef, int* outType, float* outLatitude, float* outLongitude, float* outHeight,
                     int* outFrequency, float* outHeading, char* outID, char* outName, char* outReg);
int ZNCountFMSEntries();
int ZNGetDisplayedFMSEntry();
void ZNSetDisplayedFMSEntry(int32_t inIndex);
int ZNGetDestinationFMSEntry();
void ZNSetDestinationFMSEntry(int32_t inIndex);
void ZNGetFMSEntryInfo(int32_t inIndex, int* outType, char* outID, int* outRef, int32_t* outAltitude, float* outLat,
                       float* outLon);
void ZNSetFMSEntryInfo(int32_t inIndex, int inRef, int32_t inAltitude);
void ZNSetFMSEntryLatLon(int32_t inIndex, float inLat, float inLon, int32_t inAltitude);
void ZNClearFMSEntry(int32_t inIndex);
int ZNGetGPSDestinationType();
int ZNGetGPSDestination();
