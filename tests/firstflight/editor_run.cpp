/*
 * Runs the editor on an install folder through written event scripts, then gathers what it left
 * there: exit status, error text, saved files, screenshots. The small script builders return text
 * lines stamped with frame numbers, which a caller joins and hands to the run. Choosing the
 * aircraft for the next start needs a complete editor run first, because it patches the preference
 * file found afterwards. The remaining functions measure a panel in the simulator and compare its
 * picture with the instruments' artwork.
 */
#include "editor_run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "bounded_run.h"
#include "p_record.h"
#include "panel_here.h"
#include "sim_here.h"

namespace {

// Where the editor's preference file keeps the open aircraft's name and path.
constexpr size_t kPrefNameAt = 16905, kPrefPathAt = 17405, kPrefBytes = 17941;
const char* const kEditorPrefs = "Resources/Preferences/Orvane 7 Craftwright.prf";

}  // namespace

void EDITOR_write(const FlightInstall& in, const std::string& rel, const std::string& bytes)
{
  // Binary mode keeps the bytes exact, and an existing file is replaced whole, so each run's
  // script overwrites the one before.
  std::FILE* f = std::fopen((in.folder() + rel).c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

EditorRun EDITOR_run(const FlightInstall& in, const std::string& script)
{
  const std::string folder = in.folder();
  EDITOR_write(in, "editor_script.txt", script);
  // The cd comes first because the program and both output files are named relative to the install
  // folder.
  const std::string cmd = "cd '" + folder + "' && ZN_UNATTENDED=1 ZN_EVENT_SCRIPT='" + folder +
                          "editor_script.txt' " + TEST_bounded(120) +
                          "./Craftwright > editor_out.txt 2> editor_err.txt";
  EditorRun r;
  r.exit_status = TEST_bounded_status(std::system(cmd.c_str()));
  r.std_err = in.read("editor_err.txt");
  return r;
}

std::string EDITOR_key(int frame, int vk)
{
  char line[64];
  // Press and release fall on successive frames: frame 5 with key 13 gives "5 keydown 0xD" and "6
  // keyup 0xD".
  std::snprintf(line, sizeof line, "%d keydown 0x%X\n%d keyup 0x%X\n", frame, vk, frame + 1, vk);
  return line;
}

std::string EDITOR_click(int frame, int x, int y)
{
  // One click takes three frames, so a click at 10 moves at 10, presses at 11 and releases at 12;
  // the next one should start at 13 or later.
  return std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
         std::to_string(frame + 1) + " ldown\n" + std::to_string(frame + 2) + " lup\n";
}

std::string EDITOR_quit_at(int frame)
{
  return std::to_string(frame) + " menu 305\n";  // File › Quit
}

bool EDITOR_open_next(FlightInstall& in, const std::string& rel, std::string* why)
{
  const EditorRun e = EDITOR_run(in, EDITOR_quit_at(40));
  if (e.exit_status != 0) {
    *why = "the editor's first run failed: " + e.std_err;
    return false;
  }
  std::string prefs = in.read(kEditorPrefs);
  // The writes below go to fixed offsets, so a file of another length is refused and left
  // unchanged.
  if (prefs.size() != kPrefBytes) {
    *why = "preferences of " + std::to_string(prefs.size()) + " bytes";
    return false;
  }
  const std::string name = rel.substr(rel.rfind('/') + 1), path = in.folder() + rel;
  // Clears name and path together: the path starts 500 bytes after the name, and 1000 bytes from
  // 16905 end just before 17905. Without it the tail of a longer old name would remain.
  std::memset(prefs.data() + kPrefNameAt, 0, 1000);
  std::memcpy(prefs.data() + kPrefNameAt, name.data(), name.size());
  std::memcpy(prefs.data() + kPrefPathAt, path.data(), path.size());
  EDITOR_write(in, kEditorPrefs, prefs);
  return true;
}

namespace {

void probe_panel(const std::vector<laid_slot>& slots, std::ostringstream& o)
{
  SIM_frames(10);
  HERE_recorded_frame();
  int box[4];
  OGL_screenshot_box(box);
  const float s = mnw.xy_scale;
  HERE_put(o, "scale", s);
  for (const laid_slot& l : slots) {
    const std::string k = "slot" + std::to_string(l.slot) + "_";
    HERE_put(o, (k + "type").c_str(), veh[0].ins_type[l.slot]);
    HERE_put(o, (k + "x").c_str(), veh[0].ins_x[l.slot]);
    HERE_put(o, (k + "y").c_str(), veh[0].ins_y[l.slot]);
    HERE_put(o, (k + "size").c_str(), veh[0].ins_size[l.slot]);
    // The slot's largest textured drawing, centred on the instrument; an
    // overlay's place is its centre, a quad's its lower left corner.
    const PANEL_draw* pic = nullptr;
    for (const PANEL_draw& d : PANEL_rec.calls) {
      if (d.ins != l.slot || d.tex < 0) continue;
      if (d.kind != PANEL_draw_kind::quad_2d && d.kind != PANEL_draw_kind::overlay) continue;
      // Strictly larger, so the first of equally large drawings is kept.
      if (!pic || d.w * d.h > pic->w * pic->h) pic = &d;
    }
    // Such a slot still reports its type, place and size, but has no x1, y1, w or h.
    if (!pic) continue;
    const bool centred = pic->kind == PANEL_draw_kind::overlay;
    const float x1 = centred ? pic->x - 0.5f * pic->w : pic->x, y1 = centred ? pic->y - 0.5f * pic->h : pic->y;
    // Positions become screenshot pixels: an overlay centred at 100 and 40 wide starts at 80; with
    // offset 10, scale 2 and a box starting at 30 that gives 150.
    HERE_put(o, (k + "x1").c_str(), (x1 + mnw.x_off) * s - static_cast<float>(box[0]));
    HERE_put(o, (k + "y1").c_str(), y1 * s - static_cast<float>(box[1]));
    HERE_put(o, (k + "w").c_str(), pic->w * s);
    HERE_put(o, (k + "h").c_str(), pic->h * s);
  }
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

}  // namespace

std::map<std::string, double> EDITOR_sim_panel(const FlightInstall& in, const std::vector<laid_slot>& slots,
                                               std::string* why)
{
  std::string out;
  const bool ok = SIM_in_child(
      [&in, &slots](std::string* bytes) {
        if (!SIM_start_here(in, sim_start_options{})) return false;
        std::ostringstream o;
        probe_panel(slots, o);
        PANEL_rec_stop();
        *bytes = o.str();
        return true;
      },
      300, &out, why);
  // On failure the map is empty.
  if (!ok) return {};
  return HERE_values_of(out);
}

double EDITOR_share_matching(const shot_image& shot, const shot_image& art, int x1, int y1)
{
  long same = 0, all = 0;
  for (int y = 0; y < art.h; ++y)
    for (int x = 0; x < art.w; ++x) {
      const int sx = x1 + x, sy = y1 + y;
      if (sx < 0 || sy < 0 || sx >= shot.w || sy >= shot.h) continue;
      const uint8_t* a = art.px(x, y);
      // Only bright artwork pixels are counted, those whose channels sum to 510 or more. The
      // screenshot needs just 330 there, so a dimmed rendering still matches.
      if (a[0] + a[1] + a[2] < 3 * 170) continue;
      const uint8_t* p = shot.px(sx, sy);
      ++all;
      same += p[0] + p[1] + p[2] >= 3 * 110;
    }
  return all ? static_cast<double>(same) / static_cast<double>(all) : 0.0;
}

std::string EDITOR_artwork_file(const FlightInstall& in, int type)
{
  std::string rel = ins_path[type];
  for (char& c : rel)
    if (c == ':') c = '/';
  return in.folder() + "Resources/bitmaps/" + rel;
}

int EDITOR_panel_lift(const FlightInstall& in, int cockpit_type)
{
  static const char* const kPictures[8] = {"Panel_General", "Panel_Airliner",    "Panel_Fighter",
                                           "Panel_Glider",  "Panel_Helo",        "Panel_Autogyro",
                                           "Panel_General_IFR", "Panel_Autogyro_Twin"};
  if (cockpit_type < 0 || cockpit_type > 7) return -1;
  shot_image board;
  if (!SHOT_read_png(in.folder() + "Resources/bitmaps/cockpit/-panels-/" + kPictures[cockpit_type] + ".png", &board))
    return -1;
  return std::max(board.h - 768, 0);
}

std::string EDITOR_newest_screenshot(const FlightInstall& in)
{
  std::string last;
  // Numbers may have gaps; the highest one present wins, whatever the file times.
  for (int n = 0; n < 100; ++n)
    if (in.has("screenshot_" + std::to_string(n) + ".bmp")) last = in.folder() + "screenshot_" + std::to_string(n) + ".bmp";
  return last;
}
