// The briefing program: its settings, the weather fields it reads the
// reports into, the start-up, the aircraft's cruise speed, the briefing and
// its file.
#pragma once
#include <string>

// The program's own settings, kept for the run and never stored.
struct BRI_stg_struct {
  int dep_sel;    // the departure airport, an index into vec_apt
  int arr_sel;    // the arrival airport
  int dep_hil;    // the lists' highlighted rows, owned by the list widget
  int arr_hil;
  float alt;      // planned cruise altitude, feet
  float Vcruise;  // cruise speed, knots; 0 until an aircraft file was read
};
extern BRI_stg_struct stg_bri;

// What a report gives beside the shared atmosphere fields: its time (seconds
// after midnight UTC as the reader writes it, hours x 100 + minutes once
// spoken), its weather kind (1 precipitation, 2 convective, 0 none) and
// intensity (1 light, 2 moderate, 3 heavy), and the altimeter (in Hg).
extern float wxr_ztime;
extern int wxr_obsvis, wxr_obsden;
extern float wxr_baro;

// The briefing shown and written: the request and the three fields.
extern std::string req, dep, enr, arr;

constexpr const char* BRI_FILE = "Radedez.txt";
constexpr const char* BRI_RWX_FILE = "metar.rwx";
constexpr int BRI_MENU_WRITE = 300;
constexpr int BRI_MENU_QUIT = 302;

// The start-up after the frame's own: altitude, airport file, aircraft, and
// the weather source. With neither a report file nor the simulator's
// preference file it ends the program through the fatal alert.
void BRI_start();
// Keeps the weather the start-up read (the simulator's set weather, or
// zeros) as the one every field without a station starts from.
void BRI_keep_set_weather();

// Reads the aircraft file named by veh[0] and derives the cruise speed. A
// file that cannot be read, or lies outside the program's folder, gives a
// message naming it and puts back the name and path of the aircraft read
// before; the cruise speed stays. Returns 1 when the file was read.
int prep_plane();
// The cruise speed of an aircraft of this Vno and first engine type.
float BRI_cruise_speed(float Vno_kts, int engn_type);

// Appends the spoken weather at (lat, lon) to *input: the nearest station's
// report, else the set weather at the departure (how_far 0) or the arrival
// airport (any other how_far).
void spit_a_field(float lat, float lon, std::string* input, int how_far);

// The aircraft's type as the pilot says it: its type designator, else the
// folder the install keeps the type in, else the file's name without its
// extension; empty before any aircraft was read.
std::string BRI_aircraft_type();
// Who the request says is calling: "this is <tail>, a <type>," as far as
// they are known, else "I am".
std::string BRI_who_is_calling();

// Builds req, dep, enr and arr for the airports, aircraft and altitude
// chosen. With no airports it only says so and returns 0.
int make_the_report();
// The estimated time of departure as hours x 100 + minutes: the departure
// station's report time plus 30 minutes, or the program clock's UTC time of
// day plus 30.
int BRI_departure_time();
// The program clock's UTC time of day in seconds: mnw.zulu_time moved on by
// the program's clock (mnw.real_time). Tests put their own clock here.
extern double (*BRI_utc_seconds)();

// The File menu's write: the notice, a fresh briefing, then the file in the
// working folder. Returns 1 when the file was written.
int BRI_write_briefing();

// One frame of the screen.
void BRI_screen();
// The search text each airport list keeps: 0 departure, 1 arrival.
const char* BRI_search_text(int list);
// Back to the state of a fresh start (tests).
void BRI_reset();
