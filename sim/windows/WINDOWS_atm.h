// The airport, weather and time panes that several windows share, the three
// small windows made of them (airport 2, date and time 5, quick flight 9), and
// the airport diagram drawn into any rectangle of a window. Main thread, once
// a frame from the open window's manager; the pane_ and apt_plot_ pieces
// below compute without a display.
#pragma once
#include <string>

constexpr int WIN_AIRPORT = 2;
constexpr int WIN_TIME = 5;
constexpr int WIN_QUICK_FLIGHT = 9;

// The panes a window shows, by its mode: 2 the airport list with its
// diagram; 4 the weather (with room for the weather window's tabs); 5 the
// time with the date; 9 the weather, the time without the date, the airport
// and the user's aircraft turning in a preview.
constexpr int PANE_AIRPORT = 2, PANE_WEATHER = 4, PANE_TIME = 5, PANE_QUICK_FLIGHT = 9;
void util_atm_apt_tim(int mode);

// The window runners of windows 2, 5 and 9.
void manage_apt();
void manage_tim();
void manage_qfl();

// The runways of airport apt_wrl (index into vec_apt) scaled to fill nine
// tenths of the window rectangle (aptx1, apty1)-(aptx2, apty2) in its tighter
// direction. The local frame is moved to the airport only for this drawing:
// the region's corner and the map's settings are as before on return. An
// index outside the list, or an airport without runways, draws nothing.
void util_any_apt_plot(int apt_wrl, float aptx1, float apty1, float aptx2, float apty2);

// The mapping the diagram draws with, in the airport's own local frame (its
// first runway's latitude and longitude rounded to whole degrees as the
// region's corner): the map's origin and centre pixel and its scale.
struct apt_plot_fit {
  int ok;  // 0: no such airport, or no runway to fit
  float os_x, os_z;
  float x1_pix, y1_pix;
  float pix_per_meter;
};
apt_plot_fit apt_plot_fitting(int apt_wrl, float aptx1, float apty1, float aptx2, float apty2);

// ---------------------------------------------------------------- time pane
// Whole hours (0..24) and minutes (0..60) of a time of day in seconds.
struct pane_clock {
  int h, m;
};
pane_clock pane_clock_of(float secs);
// "hh:mm" followed by the suffix, both numbers with two digits.
std::string pane_clock_text(float secs, const std::string& suffix);
// Month (0 January .. 11 December) and day of the month (from 1) of a day of
// the year counted from 0 in a year of 365 days; the slider's end, day 365,
// shows as December 31.
struct pane_date {
  int month, day;
};
pane_date pane_date_of(int day_of_year);
// The time zone of a longitude, hours: longitude / 15, halves away from zero.
int pane_time_zone(double lon_deg);
// Zulu time of a local time: the local time, the computer's offset from
// zulu and the zone of the longitude, brought into 0..86400 seconds.
float pane_zulu_time(float locl_s, float offset_h, double lon_deg);

// ---------------------------------------------------------------- weather pane
// The visibility slider's value, nautical miles with one decimal and no digit
// before the point below 1 ("2.5", ".4"), and the number of its word.
std::string pane_vis_value(float nm);
int pane_vis_text(float nm);
// The words of the precipitation, thunderstorm and turbulence sliders, of the
// fourth weather slider and of the change of weather.
int pane_amount_text(float v);
int pane_burst_text(float v);
int pane_change_text(float v);
// Rain and thunderstorms after a drag: rain dragged below the thunderstorms
// takes them down with it, thunderstorms dragged above the rain take it up.
void pane_couple_rain_storms(int rain_moved, int tstm_moved);
// Cloud layer k after its top was typed (atm.tops_h_MSL[k] set): thin types
// follow the top, and the puff types (3, 4, 5) keep 3000 ft of depth; a
// type-5 layer keeps its base unless the top came below that depth.
void pane_layer_top_edited(int k);
