// The window procedure, which records mouse and keys into mnw, and the
// keyboard translation: the program makes its own characters from the
// virtual-key codes of a US keyboard and ignores the system's characters.
#include <cstring>
#include <iterator>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_services.h"
#include "Hl_MNW_windows.h"
#include "plat_events.h"

int have_created_ibm_win;
int have_done_first_update;
int typed_text_selected;

namespace {

struct key_entry {
  unsigned vk;
  int code;
  int kind;     // -1: kind by Control
  int fkey;     // function-key number, 0 for none
};

// Keys with a program code; every other key is its own character.
constexpr key_entry kKeys[] = {
    {PLAT_VK_LEFT, 31488, KEY_KIND_SPECIAL, 0},   {PLAT_VK_UP, 32256, KEY_KIND_SPECIAL, 0},
    {PLAT_VK_RIGHT, 31744, KEY_KIND_SPECIAL, 0},  {PLAT_VK_DOWN, 32000, KEY_KIND_SPECIAL, 0},
    {PLAT_VK_TAB, 12288, KEY_KIND_SPECIAL, 0},    {0x61, 21248, KEY_KIND_SPECIAL, 0},
    {0x62, 21504, KEY_KIND_SPECIAL, 0},           {0x63, 21760, KEY_KIND_SPECIAL, 0},
    {0x64, 22016, KEY_KIND_SPECIAL, 0},           {0x65, 22272, KEY_KIND_SPECIAL, 0},
    {0x66, 22528, KEY_KIND_SPECIAL, 0},           {0x68, 23296, KEY_KIND_SPECIAL, 0},
    {0x70, 31232, KEY_KIND_FKEY, 50},             {0x71, 30720, KEY_KIND_FKEY, 51},
    {0x72, 25344, KEY_KIND_FKEY, 52},             {0x73, 30208, KEY_KIND_FKEY, 53},
    {0x74, 24576, KEY_KIND_FKEY, 54},             {0x75, 24832, KEY_KIND_FKEY, 55},
    {0x76, 25088, KEY_KIND_FKEY, 56},             {0x77, 25600, KEY_KIND_FKEY, 57},
    {0x78, 25856, KEY_KIND_FKEY, 58},             {PLAT_VK_INSERT, 27904, KEY_KIND_FKEY, 59},  // in F10's place
    {0x7A, 26368, KEY_KIND_FKEY, 60},             {0x7B, 28416, KEY_KIND_FKEY, 61},
    {PLAT_VK_RETURN, 9216, -1, 0},                {PLAT_VK_SHIFT, KEY_CODE_SHIFT, -1, 0},
    {PLAT_VK_BACK, KEY_CODE_ERASE, -1, 0},        {PLAT_VK_DELETE, KEY_CODE_ERASE, -1, 0},
};
constexpr int FKEY_SHIFT_STEP = 12;  // Shift+F1 is 62

struct char_map {
  int from, to;
};
// The punctuation keys give these characters before Shift is looked at.
constexpr char_map kPunct[] = {{0xBA, 58}, {0xBB, 43}, {0xBC, 60}, {0xBD, 95}, {0xBE, 62},
                               {0xBF, 63}, {0xC0, 96}, {0xDB, 123}, {0xDC, 92}, {0xDD, 125}};
constexpr char_map kShifted[] = {{'1', '!'}, {'2', '@'}, {'3', '#'}, {'4', '$'}, {'5', '%'}, {'6', '^'},
                                 {'7', '&'}, {'8', '*'}, {'9', '('}, {'0', ')'}, {'`', '~'}, {'\\', '|'}};
constexpr char_map kPlain[] = {{'_', '-'}, {'+', '='}, {'{', '['}, {'}', ']'}, {':', ';'}, {'<', ','},
                               {'>', '.'}, {'?', '/'}, {'~', '`'}, {'|', '\\'}};
constexpr int LANG_FRENCH = 1;

int mapped(const char_map* table, size_t n, int c)
{
  for (size_t i = 0; i < n; ++i)
    if (table[i].from == c) return table[i].to;
  return c;
}

const key_entry* find_key(unsigned vk)
{
  for (const key_entry& k : kKeys)
    if (k.vk == vk) return &k;
  return nullptr;
}

bool is_arrow(unsigned vk) { return vk >= PLAT_VK_LEFT && vk <= PLAT_VK_DOWN; }

// Keys that take the focus from a text field and are never typed into it.
bool releases_focus(unsigned vk, int chr)
{
  return chr == '+' || chr == '=' || chr == '-' || chr == '_' || is_arrow(vk) || vk == PLAT_VK_TAB;
}

void type_into_text(unsigned vk, int code, int chr)
{
  // Modifiers add nothing: Control alone is no character of a text (it
  // would put an invisible 0x11 into a name or a search).
  if (vk == PLAT_VK_SHIFT || vk == PLAT_VK_CONTROL || vk == PLAT_VK_RETURN) return;
  if (typed_text_selected) {
    typed_text_selected = 0;
    g_cs_input[0] = 0;
    if (code == KEY_CODE_ERASE) return;
  }
  size_t len = std::strlen(g_cs_input);
  if (code == KEY_CODE_ERASE) {
    if (len > 0) g_cs_input[len - 1] = 0;
    return;
  }
  // A full buffer keeps its length: the new character replaces the last one.
  if (len >= static_cast<size_t>(TYPED_TEXT_MAX)) len = TYPED_TEXT_MAX - 1;
  g_cs_input[len] = static_cast<char>(chr);
  g_cs_input[len + 1] = 0;
}

void mouse_to_design(intptr_t lparam)
{
  const float X = static_cast<float>(PLAT_lo_word(lparam));
  const float Y = static_cast<float>(PLAT_hi_word(lparam));
  mnw.mx = X / mnw.xy_scale - mnw.win_x - mnw.x_off;
  mnw.my = (mnw.y_res_now - Y) / mnw.xy_scale - mnw.win_y;
}

}  // namespace

key_translation_struct MACIBM_translate_key(unsigned vk, int shift, int control, int lang)
{
  key_translation_struct t{KEY_CODE_NONE, static_cast<int>(vk & 0xFF), control ? KEY_KIND_CONTROL : KEY_KIND_CHAR,
                           0, 0};
  const key_entry* k = find_key(vk);
  if (k) t.code = k->code;
  if (k && k->kind == KEY_KIND_FKEY) {
    t.kind = KEY_KIND_FKEY;
    t.value = k->fkey + (shift ? FKEY_SHIFT_STEP : 0);
    t.is_fkey = 1;
    return t;
  }

  t.chr = mapped(kPunct, std::size(kPunct), t.chr);
  if (lang == LANG_FRENCH && vk == '6') t.chr = '_';
  t.chr = shift ? mapped(kShifted, std::size(kShifted), t.chr) : mapped(kPlain, std::size(kPlain), t.chr);
  if (!shift && t.chr >= 'A' && t.chr <= 'Z') t.chr += 'a' - 'A';

  if (k && k->kind == KEY_KIND_SPECIAL) {
    t.kind = KEY_KIND_SPECIAL;
    if (shift && is_arrow(vk)) {
      static const int shifted[4] = {KEY_CODE_SHIFT_LEFT, KEY_CODE_SHIFT_UP, KEY_CODE_SHIFT_RIGHT,
                                     KEY_CODE_SHIFT_DOWN};
      t.code = shifted[vk - PLAT_VK_LEFT];
    }
  }
  t.value = t.kind == KEY_KIND_SPECIAL ? t.code : t.chr;
  return t;
}

void MACIBM_handlekey(unsigned vk)
{
  const key_translation_struct t =
      MACIBM_translate_key(vk, PLAT_key_down(PLAT_VK_SHIFT), PLAT_key_down(PLAT_VK_CONTROL), mnw.lang);
  // Function keys reach the program even while a text field or the save
  // dialog has the keys.
  if (t.is_fkey) {
    app_hooks.handlekey(KEY_KIND_FKEY, t.value);
    return;
  }
  if (vk == PLAT_VK_RETURN) return_hit = 1;
  const bool releases = releases_focus(vk, t.chr);
  if (releases) mnw.entry_field = -1;
  mnw.key_pressed = t.chr;
  if (mnw.top_win != WIN_SAVE_DIALOG && mnw.entry_field < 0) app_hooks.handlekey(t.kind, t.value);
  if (releases) {
    typed_text_selected = 0;
    return;
  }
  type_into_text(vk, t.code, t.chr);
}

intptr_t IBM_handlewin(void* window, unsigned msg, uintptr_t wparam, intptr_t lparam)
{
  switch (msg) {
    case PLAT_WM_CREATE:
      have_created_ibm_win = 1;
      break;
    case PLAT_WM_DESTROY:
      // Without its window the program cannot go on: the loop ends after this frame.
      g_done = 1;
      break;
    case PLAT_WM_PAINT:
      // A paint opens the open window afresh: its size, place and background
      // are set again for the window as it now is. A press of this frame was
      // made on that same window and stays its own (a modal window waiting
      // for it would otherwise wait on).
      if (!mnw.paused) {
        const int clicked = mnw.mouse_clicked;
        MACIBM_startwind(mnw.top_win, "from update event");
        mnw.mouse_clicked = clicked;
        have_done_first_update = 1;
      }
      break;
    case PLAT_WM_KEYDOWN:
      // The plug-ins are offered every key first.
      if (!ZNPKeyPressHook(msg, static_cast<long>(wparam), static_cast<long>(lparam))) break;
      MACIBM_handlekey(static_cast<unsigned>(wparam));
      mnw.key_hit = 1;
      mnw.any_key_is_down = 1;
      break;
    case PLAT_WM_KEYUP:
      if (!ZNPKeyPressHook(msg, static_cast<long>(wparam), static_cast<long>(lparam))) break;
      mnw.fire_key_is_down = 0;  // the fire trigger is released
      mnw.any_key_is_down = 0;
      break;
    case PLAT_WM_MOUSEMOVE:
      mouse_to_design(lparam);
      break;
    case PLAT_WM_LBUTTONDOWN:
    case PLAT_WM_RBUTTONDOWN:
      if (ZNPMouseClickHook(static_cast<int>(mnw.mx), static_cast<int>(mnw.my), 1)) mnw.mouse_clicked = 1;
      break;
    case PLAT_WM_LBUTTONUP:
    case PLAT_WM_RBUTTONUP:
      if (ZNPMouseClickHook(static_cast<int>(mnw.mx), static_cast<int>(mnw.my), 0)) mnw.mouse_lifted = 1;
      break;
    case PLAT_WM_MOUSEWHEEL:
      mnw.mouse_wheel += static_cast<int16_t>(PLAT_hi_word(static_cast<intptr_t>(wparam))) / 120;
      break;
    case PLAT_WM_COMMAND:
      app_hooks.handlemenu(static_cast<int>(wparam));
      break;
    case PLAT_WM_SCREENSHOT:
      OGL_screenshot();
      break;
    default:
      break;
  }
  return PLAT_def_window_proc(window, msg, wparam, lparam);
}
