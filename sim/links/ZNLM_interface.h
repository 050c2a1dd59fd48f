/* The plug-in interface of the simulator, for authors of a plug-in manager.
 *
 * The simulator loads one manager library at start-up from the install
 * folder's "Resources/plugins/ZNLM.dll" (an ELF shared object under that name;
 * "ZNWidgets.dll" beside it is loaded too and only kept resident). It looks up
 * the fourteen entries below by name, each with C linkage; an entry left out
 * only makes the simulator carry on as without plug-ins at that point.
 *
 * 64-bit Linux: every integer of the interface is 32-bit, pointers are native.
 * The simulator calls the manager on its main thread only, and the manager
 * calls the service table only from inside an entry.
 *
 * Results of the decision entries: 1 lets the simulator carry on as usual, 0
 * means a plug-in took over (the layer is not drawn, the click or key is not
 * handled, the camera was set through the pointers).
 */
#ifndef ZNLM_INTERFACE_H
#define ZNLM_INTERFACE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Text buffers the services fill (paths, aircraft names): 500 characters
 * with the end. */
#define ZNLM_PATH_MAX 500

/* The pose of an aircraft drawn by ZNLMDrawPlane_f; structSize is the number
 * of leading bytes the caller filled, the rest takes the defaults (ratios 0,
 * thrust 0.3). */
typedef struct {
  int32_t structSize;
  float gearPosition, flapRatio, spoilerRatio, speedBrakeRatio, slatRatio, wingSweep, thrust, yolkPitch, yolkHeading,
      yolkRoll;
} ZNLMPlaneDrawState_t;

/* The simulator's services, in this order. */
typedef struct {
  int32_t version;    /* 2 */
  int32_t structSize; /* sizeof(ZNLMHooks) */
  void (*ZNLMGetScreenSize_f)(int* outWidth, int* outHeight);
  void (*ZNLMGetMouseLocation_f)(int* outX, int* outY, int inMenuBarOK);
  void (*ZNLMSetGraphicsState_f)(int fog, int texUnits, int lighting, int alphaTest, int alphaBlend, int depthTest,
                                 int depthWrite);
  void (*ZNLMBindTexture2d_f)(int inTextureID, int inTextureUnit); /* unit 0..3 */
  void (*ZNLMGenerateTextureIDs_f)(int* outTextureIDs, int inCount);
  int (*ZNLMGetTexture_f)(int inTexture); /* 0..2 */
  void (*ZNLMWorldToLocal_f)(double lat, double lon, double alt, double* outX, double* outY, double* outZ);
  void (*ZNLMLocalToWorld_f)(double x, double y, double z, double* outLat, double* outLon, double* outAlt);
  void (*ZNLMDrawTranslucentDarkBox_f)(int left, int top, int right, int bottom);
  void (*ZNLMDrawString_f)(float* inColorRGB, int x, int y, char* inText, int* inWordWrapWidth, int inFontID);
  void (*ZNLMDrawNumber_f)(float* inColorRGB, int x, int y, double inValue, int inDigits, int inDecimals,
                           int inShowSign, int inFontID);
  void (*ZNLMGetFontDimensions_f)(int inFontID, int* outCharWidth, int* outCharHeight, int* outDigitsOnly);
  float (*ZNLMGetElapsedTime_f)(void);
  void (*ZNLMReadCameraPosition_f)(float* x, float* y, float* z, float* pitch, float* heading, float* roll,
                                   float* zoom);
  void (*ZNLMDrawPlane_f)(int inPlaneIndex, float x, float y, float z, float pitch, float roll, float yaw,
                          int inFullDraw, ZNLMPlaneDrawState_t* inDrawState);
  void (*ZNLMLoadPlane_f)(int inPlaneIndex, char* inPlanePath, char* inPlaneName);
  void (*ZNLMGetPlaneName_f)(int inPlaneIndex, char* outPlanePath, char* outPlaneName); /* ZNLM_PATH_MAX each */
  int (*ZNLMCountPlanes_f)(void);
  void (*ZNLMLoadAirport_f)(char* inAirportCode);
  void (*ZNLMSimulateKeyPress_f)(int inKeyType, int inKey);
  void (*ZNLMSpeakString_f)(char* inText);
  void (*ZNLMCommandKeyStroke_f)(int inKey);
  void (*ZNLMCommandButtonPress_f)(int* inButtons, int isUp, int isRepeating);
  void (*ZNLMGetSystemPath_f)(char* outPath); /* ZNLM_PATH_MAX */
  void (*ZNLMGetPrefsPath_f)(char* outPath);  /* ZNLM_PATH_MAX */
  void (*ZNLMGetVersions_f)(int* outVersion, int* outHostID);
  int (*ZNLMGetLanguage_f)(void);
  void (*ZNLMDebugString_f)(char* inText);
  int (*ZNLMCreateMenu_f)(int parentMenuIndex, int parentItemIndex, char* inTitle);
  int (*ZNLMAppendMenu_f)(int menuIndex, int itemIndex, char* inTitle, int inForceEnglish);
  void (*ZNLMSetMenuTitle_f)(int menuIndex, int itemIndex, char* inTitle, int inForceEnglish);
  void (*ZNLMDestroyMenu_f)(int menuIndex);
  void (*ZNLMReinitFlight_f)(int inStartKind, int inStartPlace);
  void (*ZNLMShiftScenery_f)(void);
  int (*ZNLMGetFirstNavAid_f)(void);
  int (*ZNLMGetNextNavAid_f)(int inNavAidRef);
  int (*ZNLMFindFirstNavAidOfType_f)(int inType);
  int (*ZNLMFindLastNavAidOfType_f)(int inType);
  int (*ZNLMFindNavAid_f)(char* inNameFragment, char* inIDFragment, float* inLat, float* inLon, int* inFrequency,
                          int inType);
  void (*ZNLMGetNavAidInfo_f)(int inRef, int* outType, float* outLatitude, float* outLongitude, float* outHeight,
                              int* outFrequency, float* outHeading, char* outID, char* outName, char* outReg);
  int (*ZNLMCountFMSEntries_f)(void);
  int (*ZNLMGetDisplayedFMSEntry_f)(void);
  void (*ZNLMSetDisplayedFMSEntry_f)(int32_t inIndex);
  int (*ZNLMGetDestinationFMSEntry_f)(void);
  void (*ZNLMSetDestinationFMSEntry_f)(int32_t inIndex);
  void (*ZNLMGetFMSEntryInfo_f)(int32_t inIndex, int* outType, char* outID, int* outRef, int32_t* outAltitude,
                                float* outLat, float* outLon);
  void (*ZNLMSetFMSEntryInfo_f)(int32_t inIndex, int inRef, int32_t inAltitude);
  void (*ZNLMSetFMSEntryLatLon_f)(int32_t inIndex, float inLat, float inLon, int32_t inAltitude);
  void (*ZNLMClearFMSEntry_f)(int32_t inIndex);
  int (*ZNLMGetGPSDestinationType_f)(void);
  int (*ZNLMGetGPSDestination_f)(void);
} ZNLMHooks;

/* The manager's entries, looked up by these names. */
typedef int (*ZNLMInitializePlugins_f)(char* systemPath, ZNLMHooks* hooks);
typedef void (*ZNLMShutdownPlugins_f)(void);
typedef int (*ZNLMDoDrawingHook_f)(int phase);                 /* 1..18 */
typedef int (*ZNLMMouseClickHook_f)(int x, int y, int down);   /* frame units */
typedef int (*ZNLMKeyPressHook_f)(int32_t eventCode, int32_t param1, int32_t param2); /* 256 down, 257 up */
typedef int (*ZNLMEventHook_f)(int eventType, float elapsedTime, float future0, int32_t future1, int32_t future2);
typedef int (*ZNLMCameraHook_f)(float* x, float* y, float* z, float* pitch, float* heading, float* roll, float* zoom);
/* One data reference: its name, type mask (1 int, 2 float, 4 double, 8 float
 * array, 16 int array, 32 byte array), whether plug-ins may write it, the
 * accessors of its kind (null for the others) and the reference value to hand
 * back to them. Array getters with a null buffer answer the element count. */
typedef int32_t (*ZNLMGetIntArray_f)(void* ref, int* out, int offset, int max);
typedef void (*ZNLMSetIntArray_f)(void* ref, int* in, int offset, int count);
typedef int32_t (*ZNLMGetFloatArray_f)(void* ref, float* out, int offset, int max);
typedef void (*ZNLMSetFloatArray_f)(void* ref, float* in, int offset, int count);
typedef int32_t (*ZNLMGetByteArray_f)(void* ref, void* out, int offset, int32_t max);
typedef void (*ZNLMSetByteArray_f)(void* ref, void* in, int offset, int32_t count);
typedef int (*ZNLMRegisterDataAccessor_f)(char* name, int typeMask, int writable, int (*getInt)(void*),
                                          void (*setInt)(void*, int), float (*getFloat)(void*),
                                          void (*setFloat)(void*, float), double (*getDouble)(void*),
                                          void (*setDouble)(void*, double), ZNLMGetIntArray_f getIntArray,
                                          ZNLMSetIntArray_f setIntArray, ZNLMGetFloatArray_f getFloatArray,
                                          ZNLMSetFloatArray_f setFloatArray, ZNLMGetByteArray_f getByteArray,
                                          ZNLMSetByteArray_f setByteArray, void* readRef, void* writeRef);
typedef int (*ZNLMUnregisterDataAccessor_f)(void* accessor);
typedef int (*ZNLMMenuHook_f)(int itemCode);
typedef int (*ZNLMCheckMenuHook_f)(int menuIndex, int itemIndex, int* outChecked);
typedef int (*ZNLMMenuItemEnabled_f)(int menuIndex, int itemIndex);
typedef int (*ZNLMGetNumberPlanesToHandle_f)(int maxPossible, int loading);
/* name and path: ZNLM_PATH_MAX characters each; the simulator takes them back
 * only when they end inside that. */
typedef void (*ZNLMUpdatePlaneNameAndPath_f)(int planeIndex, char* name, char* path);

#ifdef __cplusplus
}
static_assert(sizeof(ZNLMPlaneDrawState_t) == 44, "the draw state is 44 bytes");
static_assert(sizeof(void*) != 8 || sizeof(ZNLMHooks) == 416, "two 32-bit fields and 51 pointers");
#else
_Static_assert(sizeof(ZNLMPlaneDrawState_t) == 44, "the draw state is 44 bytes");
_Static_assert(sizeof(void*) != 8 || sizeof(ZNLMHooks) == 416, "two 32-bit fields and 51 pointers");
#endif

#endif
