// The simulator's services in the plug-in manager's table: screen and mouse,
// drawing state, coordinates, text, the camera, other aircraft, keys and
// commands, paths, language, the log and plug-in menus. Every id a plug-in
// passes is checked where it enters; one outside its table does nothing.
#include "ZNP_callbacks.h"

#include "hl_gl.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "DO_MAPS.h"
#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_DRPLANE_defs.h"
#include "HL_DRPLANE_draw.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "Hl_MNW.h"
#include "Hl_MNW_menus.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_windows.h"
#include "INITNAV_coords.h"
#include "INITFLT.h"
#include "INITNAV_region.h"
#include "INITPLN.h"
#include "ZNP_glue.h"

int gPropFontsSDK = 0;
void (*ZNP_legacy_string)(int color, float x, float y, const std::string& text, float dx, int charset) = nullptr;
void (*ZNP_legacy_number)(int color, float x, float y, float value, int dig, int dec, int show_sign,
                          int charset) = nullptr;

namespace {

constexpr int PLUGIN_COLOUR = 93;
constexpr int FIRST_PLUGIN_MENU = 1220;
constexpr int PLUGIN_TEXT_MAX = 39;

void select_unit(int k)
{
  if (glActiveTextureARB) glActiveTextureARB(ZN_GL_TEXTURE0_ARB + static_cast<unsigned>(k));
}

struct ZNFontInfo {
  int width, height, digitsOnly;
};
constexpr int FONT_COUNT = 18;
constexpr ZNFontInfo zn_FontProperties[FONT_COUNT] = {
    {6, 10, 0}, {7, 10, 0}, {6, 10, 0}, {6, 10, 0}, {10, 10, 0}, {6, 11, 0}, {6, 11, 0}, {6, 11, 0}, {6, 11, 1},
    {6, 11, 1}, {6, 11, 1}, {6, 11, 1}, {6, 11, 1}, {6, 11, 1},  {6, 11, 1}, {6, 11, 1}, {6, 11, 1}, {14, 11, 0}};
constexpr char zn_Charsets[FONT_COUNT] = {'e', 'e', 'e', 'e', 'f', 'm', 'n', 'o', 'p',
                                          'q', 'r', 'p', 'q', 'r', 's', 't', 'u', 'g'};
constexpr char zn_CharsetsProportional[FONT_COUNT] = {'d', 'd', 'd', 'd', 'f', 'm', 'n', 'o', 'p',
                                                      'q', 'r', 'p', 'q', 'r', 's', 't', 'u', 'g'};
constexpr int zn_Textures[3] = {468, 424, 425};
constexpr int zn_Language_Table[7] = {-1, 0, 1, 2, 3, 4, 5};
constexpr int COMMAND_KEYS = 94;
int command_key_slot(int id)
{
  static const int head[30] = {0,  1,  2,  3,  4,  5,  7,  8,  -1, 9,  10, 13, 11, 18, 12,
                               18, 15, 14, 20, -1, -1, 22, 23, 24, 25, -1, -1, 28, 29, 30};
  static const int tail[6] = {-1, 89, 90, -1, 92, 6};
  if (id < 30) return head[id];
  if (id < 88) return id + 1;
  return tail[id - 88];
}
constexpr int zn_JoyButtons[94] = {
    0,   2,   3,   4,   5,   6,   7,   8,   9,   10,  13,  14,  15,  16,  17, 18, 21, 19, 20, 22, 24, 26, 27, 28,
    29,  30,  31,  32,  33,  34,  35,  37,  43,  44,  41,  42,  39,  40,  45, 46, 54, 47, 48, 49, 50, 51, 52, 57,
    58,  62,  63,  68,  66,  67,  72,  73,  69,  70,  61,  74,  75,  76,  80, 78, 77, 102, 103, 104, 105, 106, 107,
    108, 111, 101, 110, 97,  98,  109, 112, 113, 114, 12,  23,  117, 116, 115, 90, 91, 92, 93, 94, 95, 11, 85};

// The longest text a plug-in may hand over: what one string lays out.
constexpr size_t PLUGIN_TEXT_LONGEST = TEXT_GLYPHS_MAX;
// The widest number a plug-in may draw: more digits than a double holds
// show nothing more.
constexpr int PLUGIN_DIGITS_MAX = 17;

// The plug-in's text when it ends within the longest text; otherwise the
// call is refused and false comes back.
bool text_ok(const char* service, const char* text, std::string* out)
{
  if (!text) {
    ZNP_refuse(service, "no text, length", 0);
    return false;
  }
  const size_t n = strnlen(text, PLUGIN_TEXT_LONGEST + 1);
  if (n > PLUGIN_TEXT_LONGEST) {
    ZNP_refuse(service, "a text longer than", static_cast<long>(PLUGIN_TEXT_LONGEST));
    return false;
  }
  out->assign(text, n);
  return true;
}

bool font_ok(const char* service, int font)
{
  if (font >= 0 && font < FONT_COUNT) return true;
  ZNP_refuse(service, "font", font);
  return false;
}

// A text of at most 39 characters for the menu model.
std::string menu_text(const char* text)
{
  if (!text) return std::string();
  return std::string(text, strnlen(text, PLUGIN_TEXT_MAX));
}

// Copies a path into a plug-in's 500-character buffer, never further.
void copy_out(const std::string& s, char* out)
{
  if (!out) return;
  const size_t n = std::min(s.size(), static_cast<size_t>(ZNLM_PATH_MAX - 1));
  std::memcpy(out, s.data(), n);
  out[n] = 0;
}

void set_colour(const float* rgb)
{
  if (!rgb) return;
  for (int k = 0; k < 3; ++k) col_rgb[PLUGIN_COLOUR][k] = rgb[k];
}

// Restores a field to its value at construction when it goes out of scope.
template <class T>
class StSwapValue {
public:
  StSwapValue(T& var, T value) : mVar(var), mData(var) { mVar = value; }
  ~StSwapValue() { mVar = mData; }
  StSwapValue(const StSwapValue&) = delete;
  StSwapValue& operator=(const StSwapValue&) = delete;

private:
  T& mVar;
  T mData;
};

}  // namespace

int ZNP_font_charset(int font)
{
  if (font < 0 || font >= FONT_COUNT) return 0;
  return gPropFontsSDK ? zn_CharsetsProportional[font] : zn_Charsets[font];
}

int ZNP_kit_charset(int code)
{
  switch (code) {
    case 'd':
      return CHARSET_PROPORTIONAL;
    case 'f':
      return CHARSET_MONOSPACED_WIDE;
    default:
      return CHARSET_MONOSPACED;
  }
}

void ZNGetScreenSize(int* outWidth, int* outHeight)
{
  const float w = mnw.top_win ? mnw.win_dx : static_cast<float>(mnw.x_res_now);
  const float h = mnw.top_win ? mnw.win_dy : static_cast<float>(mnw.y_res_now);
  if (outWidth) *outWidth = static_cast<int>(std::lround(w));
  if (outHeight) *outHeight = static_cast<int>(std::lround(h));
}

void ZNGetMouseLocation(int* outX, int* outY, int inMenuBarOK)
{
  float y = mnw.my;
  const float bar = mnw.y_off + 750.0f;
  if (!inMenuBarOK && y > bar) y = bar;
  if (outX) *outX = static_cast<int>(std::lround(mnw.mx));
  if (outY) *outY = static_cast<int>(std::lround(y));
}

void ZNSetGraphicsState(int inEnableFog, int inNumberTexUnits, int inEnableLighting, int inEnableAlphaTesting,
                        int inEnableAlphaBlending, int inEnableDepthTesting, int inEnableDepthWriting)
{
  auto follow = [](GLenum cap, int want) {
    const bool on = glIsEnabled(cap);
    if (on != (want != 0)) (want ? glEnable : glDisable)(cap);
  };
  const int old_units = glIsEnabled(GL_TEXTURE_2D) ? num_texes : 0;
  follow(GL_FOG, inEnableFog);
  if (inNumberTexUnits != old_units) (inNumberTexUnits < 1 ? glDisable : glEnable)(GL_TEXTURE_2D);
  if (glIsEnabled(GL_LIGHTING) != (inEnableLighting != 0)) {
    (inEnableLighting ? glEnable : glDisable)(GL_LIGHTING);
    (inEnableLighting ? glEnable : glDisable)(GL_LIGHT0);
  }
  follow(GL_DEPTH_TEST, inEnableDepthTesting);
  glDepthMask(inEnableDepthWriting ? GL_TRUE : GL_FALSE);
  follow(GL_BLEND, inEnableAlphaBlending);
  follow(GL_ALPHA_TEST, inEnableAlphaTesting);
  if (inNumberTexUnits != old_units) {
    num_texes = std::clamp(inNumberTexUnits, 0, ren.num_tex_units);
    if (num_texes > 1 || old_units > 1) {
      for (int k = 0; k < 4 && k < ren.num_tex_units; ++k) {
        select_unit(k);
        if (num_texes > k)
          glEnable(GL_TEXTURE_2D);
        else if (old_units > k)
          glDisable(GL_TEXTURE_2D);
      }
      select_unit(0);
    }
  }
  OGL_setcolorINDEX(43, 1.0f);
}

void ZNBindTexture2d(int inTextureID, int inTextureUnit)
{
  if (inTextureUnit < 0 || inTextureUnit > 3) {
    ZNP_refuse("ZNBindTexture2d", "texture unit", inTextureUnit);
    return;
  }
  if (o_tex[inTextureUnit] == inTextureID) return;
  o_tex[inTextureUnit] = inTextureID;
  if (num_texes == 1) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(inTextureID));
    return;
  }
  select_unit(inTextureUnit);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(inTextureID));
  select_unit(0);
}

void ZNGenerateTextureIDs(int* outTextureIDs, int inCount)
{
  if (!outTextureIDs) return;
  GLuint name = 9142;
  for (int k = 0; k < inCount; ++k) {
    while (glIsTexture(name)) ++name;
    outTextureIDs[k] = static_cast<int>(name++);
  }
}

int ZNGetTexture(int inTexture)
{
  if (inTexture < 0 || inTexture > 2) {
    ZNP_refuse("ZNGetTexture", "texture", inTexture);
    return 0;
  }
  return zn_Textures[inTexture];
}

void ZNWorldToLocal(double inLatitude, double inLongitude, double inAltitude, double* outX, double* outY, double* outZ)
{
  double x = 0, y = 0, z = 0;
  xdob_xyz_with_latlonel(&x, &y, &z, inLatitude, inLongitude, inAltitude);
  if (outX) *outX = x;
  if (outY) *outY = y;
  if (outZ) *outZ = z;
}

void ZNLocalToWorld(double inX, double inY, double inZ, double* outLatitude, double* outLongitude,
                    double* outAltitude)
{
  double lat = 0, lon = 0, ele = 0;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, inX, inY, inZ);
  if (outLatitude) *outLatitude = lat;
  if (outLongitude) *outLongitude = lon;
  if (outAltitude) *outAltitude = ele;
}

void ZNDrawTranslucentDarkBox(int inLeft, int inTop, int inRight, int inBottom)
{
  OGL_grayrect(static_cast<float>(inLeft), static_cast<float>(inBottom), static_cast<float>(inRight),
               static_cast<float>(inTop), 0.5f);
}

void ZNDrawString(float* inColorRGB, int inXOffset, int inYOffset, char* inChar, int* inWordWrapWidth, int inFontID)
{
  if (!font_ok("ZNDrawString", inFontID)) return;
  std::string text;
  if (!text_ok("ZNDrawString", inChar, &text)) return;
  set_colour(inColorRGB);
  const float wrap = inWordWrapWidth ? static_cast<float>(*inWordWrapWidth) : 10000.0f;
  const int code = ZNP_font_charset(inFontID);
  if (inFontID >= 5 && ZNP_legacy_string) {
    ZNP_legacy_string(PLUGIN_COLOUR, static_cast<float>(inXOffset), static_cast<float>(inYOffset), text, wrap, code);
    return;
  }
  OGL_string(PLUGIN_COLOUR, static_cast<float>(inXOffset), static_cast<float>(inYOffset), text, wrap,
             ZNP_kit_charset(code));
}

void ZNDrawNumber(float* inColorRGB, int inXOffset, int inYOffset, double inValue, int inDigits, int inDecimals,
                  int inShowSign, int inFontID)
{
  if (!font_ok("ZNDrawNumber", inFontID)) return;
  if (inDigits < 1 || inDigits > PLUGIN_DIGITS_MAX) {
    ZNP_refuse("ZNDrawNumber", "digits", inDigits);
    return;
  }
  if (inDecimals < 0 || inDecimals >= inDigits) {
    ZNP_refuse("ZNDrawNumber", "decimals", inDecimals);
    return;
  }
  set_colour(inColorRGB);
  const int code = ZNP_font_charset(inFontID);
  const float v = static_cast<float>(inValue);
  if (inFontID >= 5 && ZNP_legacy_number) {
    ZNP_legacy_number(PLUGIN_COLOUR, static_cast<float>(inXOffset), static_cast<float>(inYOffset), v, inDigits,
                      inDecimals, inShowSign, code);
    return;
  }
  OGL_number(PLUGIN_COLOUR, static_cast<float>(inXOffset), static_cast<float>(inYOffset), v, inDigits, inDecimals,
             ZNP_kit_charset(code));
}

void ZNGetFontDimensions(int inFontID, int* outCharWidth, int* outCharHeight, int* outDigitsOnly)
{
  if (!font_ok("ZNGetFontDimensions", inFontID)) return;
  const ZNFontInfo& f = zn_FontProperties[inFontID];
  if (outCharWidth) *outCharWidth = f.width;
  if (outCharHeight) *outCharHeight = f.height;
  if (outDigitsOnly) *outDigitsOnly = f.digitsOnly;
}

float ZNGetElapsedTime() { return mnw.real_time; }

void ZNReadCameraPosition(float* ioX, float* ioY, float* ioZ, float* ioPitch, float* ioHeading, float* ioRoll,
                          float* ioZoom)
{
  if (!ioX || !ioY || !ioZ || !ioPitch || !ioHeading || !ioRoll || !ioZoom) {
    ZNP_refuse("ZNReadCameraPosition", "a null pointer, at", 0);
    return;
  }
  *ioX = ren.view_xyz[0];
  *ioY = ren.view_xyz[1];
  *ioZ = ren.view_xyz[2];
  *ioPitch = ren.final_the;
  *ioHeading = ren.final_psi;
  *ioRoll = ren.final_phi;
  *ioZoom = ren.zoom_req;
}

void ZNDrawPlane(int p, float inX, float inY, float inZ, float inPitch, float inRoll, float inYaw, int inFullDraw,
                 ZNLMPlaneDrawState_t* inDrawState)
{
  if (p < 0 || p >= ACF_SLOTS) {
    ZNP_refuse("ZNDrawPlane", "aircraft slot", p);
    return;
  }
  ZNLMPlaneDrawState_t s{};
  s.structSize = sizeof(s);
  s.thrust = 0.3f;
  if (inDrawState) {
    if (inDrawState->structSize < 0) ZNP_refuse("ZNDrawPlane", "state size", inDrawState->structSize);
    const size_t n = static_cast<size_t>(std::clamp<int32_t>(inDrawState->structSize, 0, sizeof(s)));
    std::memcpy(&s, inDrawState, n);
  }
  ZNP_draw_plane_posed(p, inX, inY, inZ, inPitch, inRoll, inYaw, inFullDraw, s);
}

void ZNP_draw_plane_posed(int p, float x, float y, float z, float pitch, float roll, float yaw, int full_draw,
                          const ZNLMPlaneDrawState_t& s)
{
  flt_struct& f = flt[p];
  veh_struct& v = veh[p];
  StSwapValue<float> dx(f.dat_x, x), dy(f.dat_y, y), dz(f.dat_z, z);
  StSwapValue<double> ox(f.dob_x, x), oy(f.dob_y, y), oz(f.dob_z, z);
  StSwapValue<float> the(f.the, pitch), phi(f.phi, roll), psi(f.psi, yaw);
  StSwapValue<float> g0(v.gear_deploy[67], s.gearPosition), g1(v.gear_deploy[68], s.gearPosition),
      g2(v.gear_deploy[69], s.gearPosition), g3(v.gear_deploy[70], s.gearPosition),
      g4(v.gear_deploy[71], s.gearPosition);
  StSwapValue<float> flap(f.flap_rat, s.flapRatio), spo(v.spo1_up, s.spoilerRatio), sbrk(f.sbrk_rat, s.speedBrakeRatio),
      slat(f.slat_rat, s.slatRatio), swdi(f.swdi_rat, s.wingSweep);
  StSwapValue<float> cp(f.FC_ptch, s.yolkPitch), cr(f.FC_roll, s.yolkRoll), ch(f.FC_hdng, s.yolkHeading);
  StSwapValue<float> t0(f.CONT_thro_ref[0], s.thrust), t1(f.CONT_thro_ref[1], s.thrust),
      t2(f.CONT_thro_ref[2], s.thrust), t3(f.CONT_thro_ref[3], s.thrust), t4(f.CONT_thro_ref[4], s.thrust),
      t5(f.CONT_thro_ref[5], s.thrust), t6(f.CONT_thro_ref[6], s.thrust), t7(f.CONT_thro_ref[7], s.thrust);
  StSwapValue<float> r0(f.POINT_tac_rad[0], 20.0f), r1(f.POINT_tac_rad[1], 20.0f), r2(f.POINT_tac_rad[2], 20.0f),
      r3(f.POINT_tac_rad[3], 20.0f), r4(f.POINT_tac_rad[4], 20.0f), r5(f.POINT_tac_rad[5], 20.0f),
      r6(f.POINT_tac_rad[6], 20.0f), r7(f.POINT_tac_rad[7], 20.0f);
  StSwapValue<int> l0(f.nav_lite, 1), l1(f.bea_lite, 1), l2(f.str_lite, 1), l3(f.lan_lite, 1), l4(f.tax_lite, 1);
  update_def_angles(p);
  if (full_draw) {
    ZNP_plot_plane(p, 2);
    return;
  }
  glPushMatrix();
  glRotatef(f.phi, 0, 0, 1);
  glRotatef(f.the, -1, 0, 0);
  glRotatef(f.psi, 0, 1, 0);
  glTranslatef(-x, -y, -z);
  ZNP_plot_plane(p, 0);
  glPopMatrix();
}

void (*ZNP_plot_plane)(int p, int ren_type) = plot_plane_3D;

void ZNLoadPlane(int inPlaneIndex, char* inPlanePath, char* inPlaneName)
{
  if (inPlaneIndex < 0 || inPlaneIndex >= ACF_SLOTS) {
    ZNP_refuse("ZNLoadPlane", "aircraft slot", inPlaneIndex);
    return;
  }
  if (!inPlanePath || !inPlaneName) {
    ZNP_refuse("ZNLoadPlane", "no text, slot", inPlaneIndex);
    return;
  }
  const size_t np = strnlen(inPlanePath, ZNLM_PATH_MAX - 1), nn = strnlen(inPlaneName, ZNLM_PATH_MAX - 1);
  std::memset(veh[inPlaneIndex].path, 0, sizeof(veh[inPlaneIndex].path));
  std::memset(veh[inPlaneIndex].name, 0, sizeof(veh[inPlaneIndex].name));
  std::memcpy(veh[inPlaneIndex].path, inPlanePath, np);
  std::memcpy(veh[inPlaneIndex].name, inPlaneName, nn);
  {
    // A traffic slot's refusal is no question for the user at the screen:
    // it goes to "Error.out".
    const int was = inPlaneIndex > 0 ? ALERT_messages_to_log(1) : -1;
    load_plane(inPlaneIndex);
    if (was >= 0) ALERT_messages_to_log(was);
  }
  if (inPlaneIndex == 0) {
    MACIBM_update_back_texes();
    return;
  }
  // Only the user's aircraft flies by full physics; a slot the plug-in fills
  // that no traffic pilot or peer has flown yet (a slot past the aircraft
  // count is all zeros) is placed and flown as traffic, whatever the load
  // ended with: the asked aircraft or the default in its place.
  if (flt[inPlaneIndex].update_type == 0 && plane_is_loaded(inPlaneIndex)) init_flt_p_other_ai(inPlaneIndex);
}

void ZNGetPlaneName(int inPlaneIndex, char* outPlanePath, char* outPlaneName)
{
  if (inPlaneIndex < 0 || inPlaneIndex >= ACF_SLOTS) return;
  copy_out(std::string(veh[inPlaneIndex].path, strnlen(veh[inPlaneIndex].path, ACF_STR_DIM)), outPlanePath);
  copy_out(std::string(veh[inPlaneIndex].name, strnlen(veh[inPlaneIndex].name, ACF_STR_DIM)), outPlaneName);
}

int ZNCountPlanes() { return stg.numacf; }

void ZNLoadAirport(char* inAirportCode)
{
  if (!inAirportCode) {
    ZNP_refuse("ZNLoadAirport", "no text, length", 0);
    return;
  }
  get_index_from_id(std::string(inAirportCode, strnlen(inAirportCode, 16)), 1, &msc.loc_apt_wrl,
                    static_cast<float>(flt[0].dob_lat), static_cast<float>(flt[0].dob_lon));
  mnw.top_win = 2;
  MACIBM_startwind(0, "select airport");
}

void ZNSimulateKeyPress(int inKeyType, int inKey) { app_hooks.handlekey(inKeyType, inKey); }

void ZNSpeakString(char* inString)
{
  std::string text;
  if (text_ok("ZNSpeakString", inString, &text)) SPEECH_speakstring(text, 1);
}

void ZNCommandKeyStroke(int inKey)
{
  if (inKey < 0 || inKey >= COMMAND_KEYS) return;
  const int slot = command_key_slot(inKey);
  if (slot < 0) return;
  app_hooks.handlekey(0, static_cast<unsigned char>(mnw.key[slot]));
}

void ZNCommandButtonPress(int* inButton, int isUp, int isRepeating)
{
  if (!inButton) return;
  for (int k = 0; inButton[k] != 0 && k < 1000; ++k) {
    const int id = inButton[k];
    if (id < 1 || id > 93) continue;
    const int use = zn_JoyButtons[id];
    if (!isUp)
      (isRepeating ? JOY_press_always : JOY_press_one)(use);
    else
      (isRepeating ? JOY_release_always : JOY_release_one)(use);
  }
}

void ZNGetSystemPath(char* outSystemPath) { copy_out(app_path, outSystemPath); }
void ZNGetPrefsPath(char* outPrefsPath) { copy_out(gen_path, outPrefsPath); }

void ZNGetVersions(int* outZephonVersion, int* outHostID)
{
  if (outZephonVersion) *outZephonVersion = ZNP_VERSION;
  if (outHostID) *outHostID = 1;
}

int ZNGetLanguage()
{
  for (int i = 0; i < 7; ++i)
    if (zn_Language_Table[i] == mnw.lang) return i;
  return 0;
}

void ZNDebugString(char* inString)
{
  std::string text;
  if (!inString || !text_ok("ZNDebugString", inString, &text)) return;
  xer << text;
  xer.flush();
}

int ZNCreateMenu(int parentMenuIndex, int parentItemIndex, char* inTitle)
{
  if (parentMenuIndex >= MENU_MAX || parentItemIndex < 0 || parentItemIndex >= ITEM_MAX) {
    ZNP_refuse("ZNCreateMenu", "menu or item", parentMenuIndex > 0 ? parentMenuIndex : parentItemIndex);
    return -1;
  }
  for (int m = FIRST_PLUGIN_MENU; m < MENU_MAX; ++m) {
    if (!stl.menu_name[m].empty()) continue;
    const std::string title = menu_text(inTitle);
    MACIBM_create_menu(m, parentMenuIndex > 0 ? parentMenuIndex * ITEM_MAX + parentItemIndex : 0,
                       title.empty() ? std::string(" ") : title);
    return m;
  }
  return -1;
}

int ZNAppendMenu(int menuIndex, int itemIndex, char* inTitle, int inForceEnglish)
{
  if (menuIndex < 0 || menuIndex >= MENU_MAX || itemIndex < 0 || itemIndex >= ITEM_MAX) {
    ZNP_refuse("ZNAppendMenu", "menu or item", menuIndex >= 0 && menuIndex < MENU_MAX ? itemIndex : menuIndex);
    return -1;
  }
  const int code = -(menuIndex * 100 + itemIndex + 2);
  MACIBM_append_menu(menuIndex, itemIndex, code, menu_text(inTitle), inForceEnglish || mnw.lang != 5);
  return code;
}

void ZNSetMenuTitle(int menuIndex, int itemIndex, char* inTitle, int inForceEnglish)
{
  if (menuIndex < 0 || menuIndex >= MENU_MAX || itemIndex < 0 || itemIndex >= ITEM_MAX) {
    ZNP_refuse("ZNSetMenuTitle", "menu or item", menuIndex >= 0 && menuIndex < MENU_MAX ? itemIndex : menuIndex);
    return;
  }
  const int code = -(menuIndex * 100 + itemIndex + 2);
  MACIBM_append_menu(menuIndex, itemIndex, code, menu_text(inTitle), inForceEnglish || mnw.lang != 5);
}

void ZNDestroyMenu(int menuIndex)
{
  if (menuIndex < 0 || menuIndex >= MENU_MAX) {
    ZNP_refuse("ZNDestroyMenu", "menu", menuIndex);
    return;
  }
  stl.menu_name[menuIndex].clear();
}

void ZNReinitFlight(int inParam1, int inParam2) { init_flt_0(inParam1, inParam2); }
void ZNShiftScenery() { load_region(1); }

void ZNP_fill_hooks(ZNLMHooks* h)
{
  h->ZNLMGetScreenSize_f = ZNGetScreenSize;
  h->ZNLMGetMouseLocation_f = ZNGetMouseLocation;
  h->ZNLMSetGraphicsState_f = ZNSetGraphicsState;
  h->ZNLMBindTexture2d_f = ZNBindTexture2d;
  h->ZNLMGenerateTextureIDs_f = ZNGenerateTextureIDs;
  h->ZNLMGetTexture_f = ZNGetTexture;
  h->ZNLMWorldToLocal_f = ZNWorldToLocal;
  h->ZNLMLocalToWorld_f = ZNLocalToWorld;
  h->ZNLMDrawTranslucentDarkBox_f = ZNDrawTranslucentDarkBox;
  h->ZNLMDrawString_f = ZNDrawString;
  h->ZNLMDrawNumber_f = ZNDrawNumber;
  h->ZNLMGetFontDimensions_f = ZNGetFontDimensions;
  h->ZNLMGetElapsedTime_f = ZNGetElapsedTime;
  h->ZNLMReadCameraPosition_f = ZNReadCameraPosition;
  h->ZNLMDrawPlane_f = ZNDrawPlane;
  h->ZNLMLoadPlane_f = ZNLoadPlane;
  h->ZNLMGetPlaneName_f = ZNGetPlaneName;
  h->ZNLMCountPlanes_f = ZNCountPlanes;
  h->ZNLMLoadAirport_f = ZNLoadAirport;
  h->ZNLMSimulateKeyPress_f = ZNSimulateKeyPress;
  h->ZNLMSpeakString_f = ZNSpeakString;
  h->ZNLMCommandKeyStroke_f = ZNCommandKeyStroke;
  h->ZNLMCommandButtonPress_f = ZNCommandButtonPress;
  h->ZNLMGetSystemPath_f = ZNGetSystemPath;
  h->ZNLMGetPrefsPath_f = ZNGetPrefsPath;
  h->ZNLMGetVersions_f = ZNGetVersions;
  h->ZNLMGetLanguage_f = ZNGetLanguage;
  h->ZNLMDebugString_f = ZNDebugString;
  h->ZNLMCreateMenu_f = ZNCreateMenu;
  h->ZNLMAppendMenu_f = ZNAppendMenu;
  h->ZNLMSetMenuTitle_f = ZNSetMenuTitle;
  h->ZNLMDestroyMenu_f = ZNDestroyMenu;
  h->ZNLMReinitFlight_f = ZNReinitFlight;
  h->ZNLMShiftScenery_f = ZNShiftScenery;
  ZNP_fill_nav_hooks(h);
}
