// The radios' artwork: the faces of the radio heads, transponders and audio
// panels (windows round the read-outs, the tuning knobs the handlers read,
// the keypads' and audio keys' caps and legends), the audio panels' keys,
// and the older panel's radio stack faces at full size.
#include "HL_TYPES.h"
#include "cg.h"
#include "cg_ins_paint.h"

namespace {

// A radio face: a black window a little larger than each read-out the handler
// draws, and the concentric tuning knobs the handler reads but does not draw.
// Positions are instrument pixels from the centre, y up.
void radio_face(cairo_t* cr, const cg_radio_face& f, double w, double h)
{
  for (int k = 0; k < f.knobs; k++) {
    const double x = w / 2 + f.knob_x[k], y = h / 2 - f.knob_y[k];
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.21);
    cairo_arc(cr, x, y, 12, 0, 2 * PI), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_arc(cr, x, y, 6, 0, 2 * PI), cairo_fill(cr);
  }
  // The keypad's caps with their legends.
  if (f.key_half > 0) {
    static const char* const legend[3][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "0", "CLR"}};
    const double s = f.key_half;
    for (int r = 0; r < 3; r++)
      for (int c = 0; c < 3; c++) {
        const double x = w / 2 + f.key_col[c], y = h / 2 - f.key_row[r];
        cairo_set_source_rgb(cr, 0.32, 0.32, 0.34);
        ART_round_rect(cr, x - s + 0.5, y - s + 0.5, 2 * s - 1, 2 * s - 1, s * 0.3);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        text_fit(cr, x, y, legend[r][c], s * 1.3, 2 * s - 2);
      }
  }
  // The windows last: no knob may hide a read-out.
  constexpr double margin = 2;
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  for (int k = 0; k < f.readouts; k++) {
    const cg_radio_readout& r = f.readout[k];
    const double x = w / 2 + r.x, top = h / 2 - (r.y - CG_NUM_CELL_BELOW + f.cell_h);
    cairo_rectangle(cr, x - margin, top - margin, r.cells * f.cell_w + 2 * margin, f.cell_h + 2 * margin);
    cairo_fill(cr);
  }
}

// The audio selector panels' keys in the order of their frame pairs: where
// each stands (y up) and the legend the face writes beside it. The GA
// panel's ninth pair is its power lamp, the eighth and tenth its two
// push-on/push-off keys.
struct audio_key {
  double x, y;
  const char* legend;
};
constexpr audio_key kAudioGA[11] = {{-17, -6, "COM1"}, {-17, 6, "COM2"}, {10, 6, "NAV1"}, {10, -6, "NAV2"},
                                    {37, 6, "ADF1"},   {37, -6, "ADF2"}, {64, 6, "DME"},  {64, -6, "MKR"},
                                    {-61, -4, "VOL"},  {-51, -6, "PWR"}, {-37, 0, "ALL"}};
constexpr audio_key kAudioBC[8] = {{-78, 2, "COM1"}, {-56, 2, "COM2"}, {-34, 2, "NAV1"}, {-12, 2, "NAV2"},
                                   {10, 2, "ADF1"},  {32, 2, "ADF2"},  {54, 2, "DME"},   {76, 2, "MKR"}};

// Frame f of an audio panel's layer: key f / 2, on in its odd frame. A key
// is a grey cap with a window across it, dark when off and lit green when
// on; the GA panel's power lamp is a round lamp, its VOL and ALL keys

// The legends of an audio panel's keys, above the upper row and below the
// lower one.
void audio_legends(cairo_t* cr, int code, double w, double h)
{
  const audio_key* keys = code == 211 ? kAudioGA : kAudioBC;
  const int n = code == 211 ? 11 : 8;
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
  for (int k = 0; k < n; k++) {
    const audio_key& key = keys[k];
    const bool small = code == 211 && k >= 8;
    const double half_h = code == 211 ? 6 : 7, above = key.y >= 0 || (code == 211 && k == 8) || (code == 211 && k == 10);
    const double y = above ? key.y + half_h + (small ? 4 : 5) : key.y - half_h - 5;
    text_fit(cr, w / 2 + key.x, h / 2 - y, key.legend, small ? 6 : 7, small ? 12 : code == 211 ? 24 : 20);
  }
}

// The small combined head draws no keys of its own: its six radio keys,
// three columns at -35, -13 and 9 by two rows at 1 and -11 (NAV, COM, ADF
// across, 1 over 2), stand on its face as caps with their legends.
void combined_keys(cairo_t* cr, double w, double h)
{
  static const char* const kKeys[6] = {"NAV1", "NAV2", "COM1", "COM2", "ADF1", "ADF2"};
  constexpr double col[3] = {-35, -13, 9}, row[2] = {1, -11};
  for (int i = 0; i < 6; i++) {
    const double x = w / 2 + col[i / 2], y = h / 2 - row[i % 2];
    cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
    ART_round_rect(cr, x - 8, y - 4, 16, 8, 1.5), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.42, 0.42, 0.44);
    ART_round_rect(cr, x - 7, y - 3, 14, 6, 1.5), cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    text_fit(cr, x, y, kKeys[i], 5, 13);
  }
}

}  // namespace

// Frame f of an audio panel's layer: key f / 2, on in its odd frame. A key
// is a grey cap with a window across it, dark when off and lit green when
// on; the GA panel's power lamp is a round lamp, its VOL and ALL keys
// narrower caps to keep clear of it.
void CG_audio_frame(cairo_t* cr, double w, double h, int code, int f)
{
  const int key = f / 2;
  const bool on = f % 2 == 1;
  if (code == 211 && key == 9) {
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_arc(cr, w / 2, h / 2, 4, 0, 2 * PI), cairo_fill(cr);
    if (on) cairo_set_source_rgb(cr, 0.3, 1.0, 0.35);
    else cairo_set_source_rgb(cr, 0.08, 0.22, 0.09);
    cairo_arc(cr, w / 2, h / 2, 3, 0, 2 * PI), cairo_fill(cr);
    return;
  }
  const double cw = code == 211 && key == 8 ? 9 : code == 211 && key == 10 ? 16 : w - 2, ch = h - 1;
  const double x0 = (w - cw) / 2, y0 = (h - ch) / 2;
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
  ART_round_rect(cr, x0, y0, cw, ch, 2), cairo_fill(cr);
  const double in = on ? 1.5 : 1.0;  // an "on" key stands pressed in
  cairo_set_source_rgb(cr, on ? 0.26 : 0.36, on ? 0.26 : 0.36, on ? 0.27 : 0.37);
  ART_round_rect(cr, x0 + in, y0 + in, cw - 2 * in, ch - 2 * in, 1.5), cairo_fill(cr);
  if (on) cairo_set_source_rgb(cr, 0.35, 1.0, 0.45);
  else cairo_set_source_rgb(cr, 0.1, 0.12, 0.1);
  cairo_rectangle(cr, x0 + 2.5, h / 2 - ch * 0.22, cw - 5, ch * 0.44), cairo_fill(cr);
}

void CG_paint_radio_face(cairo_t* cr, const cg_ins_art& a, double w, double h)
{
  rect_bezel(cr, w, h, 0.08);
  // A head's read-outs stand high on the face: its legend goes to the
  // lower left corner, clear of them, or on a narrow face whose knobs
  // reach that corner to the upper left, beside the read-outs.
  cg_radio_face rf;
  const bool head = CG_ins_radio_face(a.code, &rf);
  cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
  if (head) text_fit(cr, w * 0.12, h * (w < 240 ? 0.22 : 0.82), a.legend, std::min(h * 0.12, 10.0), w * 0.16);
  else text_fit(cr, w * 0.25, h * 0.16, a.legend, h * 0.12, w * 0.3);
  if (a.code == 474) combined_keys(cr, w, h);  // under the windows, which come last
  if (head) radio_face(cr, rf, w, h);
  if (a.handler == std::string("update_audiopanel")) audio_legends(cr, a.code, w, h);
}

const cg_audio_key CG_LEGACY_AUDIO_KEYS[8] = {{-17, 6, "COM1"}, {-17, -6, "COM2"}, {10, 6, "NAV1"}, {10, -6, "NAV2"},
                                              {37, 6, "ADF1"},  {37, -6, "ADF2"},  {64, 6, "DME"},   {64, -6, "MKR"}};

bool CG_legacy_radio_size(int code, int* w, int* h)
{
  switch (code) {
  case 211: *w = 176, *h = 48; return true;  // the keys from -30 to 80, their legends above and below
  case 223:
  case 225: *w = 150, *h = 60; return true;  // the COM window from -59, the NAV knob's ring to 66
  case 227: *w = 84, *h = 44; return true;   // the three digit knobs from -26 to 26
  default: return false;
  }
}

art_image_struct CG_legacy_radio_face(int code)
{
  int w = 0, h = 0;
  if (!CG_legacy_radio_size(code, &w, &h)) return {};
  art_image_struct img = ART_image(w, h, 4);
  ART_draw_cairo(img, {0, 0, w, h}, [code](cairo_t* cr, int iw, int ih) {
    rect_bezel(cr, iw, ih, 0.08, 4);
    const double cx = iw / 2.0, cy = ih / 2.0;
    if (code == 211) {
      // The keys dark, each legend above its upper-row key and below its
      // lower-row key, in the white the lit lamps' legends stand out from.
      cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
      text_fit(cr, cx - 58, cy, "AUDIO", 8, 40);
      for (const cg_audio_key& k : CG_LEGACY_AUDIO_KEYS) {
        const double x = cx + k.x, y = cy - k.y;
        cairo_set_source_rgb(cr, 0.04, 0.04, 0.04);
        ART_round_rect(cr, x - CG_LEGACY_AUDIO_CAP_W / 2, y - CG_LEGACY_AUDIO_CAP_H / 2, CG_LEGACY_AUDIO_CAP_W,
                       CG_LEGACY_AUDIO_CAP_H, 1.5);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.21);
        ART_round_rect(cr, x - CG_LEGACY_AUDIO_CAP_W / 2 + 1, y - CG_LEGACY_AUDIO_CAP_H / 2 + 1,
                       CG_LEGACY_AUDIO_CAP_W - 2, CG_LEGACY_AUDIO_CAP_H - 2, 1);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        const double ly = k.y > 0 ? y - CG_LEGACY_AUDIO_CAP_H / 2 - 4.5 : y + CG_LEGACY_AUDIO_CAP_H / 2 + 4.5;
        text_fit(cr, x, ly, k.legend, 6.5, CG_LEGACY_AUDIO_CAP_W);
      }
      return;
    }
    if (code == 227) {
      // A small knob on each digit's square, the legend left of the digits.
      for (double kx : {-18.0, 0.0, 18.0}) {
        cairo_set_source_rgb(cr, 0.22, 0.22, 0.23);
        cairo_arc(cr, cx + kx, cy + 10, 7, 0, 2 * PI), cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
        cairo_rectangle(cr, cx + kx - 0.75, cy + 10 - 6, 1.5, 4), cairo_fill(cr);
      }
      cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
      text_fit(cr, cx - 28, cy - 7, "ADF", 7, 20);
    } else {
      cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
      text_fit(cr, cx + 10, cy + 15, code == 223 ? "NAV COM 1" : "NAV COM 2", 6.5, 56);
    }
    cg_radio_face f;
    CG_legacy_radio_face_of(code, &f);
    radio_face(cr, f, iw, ih);
  });
  return img;
}

int CG_write_legacy_radio_faces(const std::string& aircraft_folder, std::string* err)
{
  for (int c : {211, 223, 225, 227}) {
    std::string rel = ins_path[c];
    std::replace(rel.begin(), rel.end(), ':', '/');
    const std::string path = aircraft_folder + "/" + rel.substr(0, rel.size() - 4) + ".png";
    if (!CG_make_parent(path, err) || !ART_write_png(path, CG_legacy_radio_face(c), err)) return 0;
  }
  return 1;
}
