#include "INITPLN_sounds.h"

#include "HL_DATAOUT.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"

namespace {

struct engine_files {
  const char* engine;
  const char* starter;
};

engine_files engine_sounds(int engn_type)
{
  switch (engn_type) {
    case 0:
    case 1: return {"ENGINE_RECIPROCATING.wav", "STARTER_RECIP.WAV"};
    case 2:
    case 8: return {"ENGINE_TURBOPROP.wav", "STARTER_TURBOPROP.WAV"};
    case 3: return {"ENGINE_ELECTRIC.wav", ""};  // an electric motor needs no starter
    case 4: return {"ENGINE_LO_BYPASS_JET.wav", "STARTER_JET.WAV"};
    case 5: return {"ENGINE_HI_BYPASS_JET.wav", "STARTER_JET.WAV"};
    case 6:
    case 7: return {"ENGINE_ROCKET.wav", ""};
    default: return {"", ""};
  }
}

const char* propeller_sound(int prop_type)
{
  switch (prop_type) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5: return "PROPELLER_OF_AIRPLANE.wav";
    case 3: return "PROPELLER_OF_GYRO.wav";
    case 6: return "PROPELLER_OF_LIFTFAN.wav";
    case 7: return "PROPELLER_OF_HELO.wav";
    default: return "";
  }
}

struct fixed_sound {
  int slot;
  const char* dir;
  const char* file;
};

// In the order they are loaded.
constexpr fixed_sound kFixed[] = {
    {24, "engine:", "AFTERBURNER.WAV"},  {25, "engine:", "REVERSE_THRUST.WAV"},
    {63, "alert:", "10ft.wav"},          {62, "alert:", "20ft.wav"},
    {61, "alert:", "30ft.wav"},          {60, "alert:", "40ft.wav"},
    {59, "alert:", "50ft.wav"},          {58, "alert:", "100ft.wav"},
    {57, "alert:", "200ft.wav"},         {56, "alert:", "300ft.wav"},
    {55, "alert:", "400ft.wav"},         {54, "alert:", "500ft.wav"},
    {53, "alert:", "1000ft.wav"},        {52, "alert:", "caut.wav"},
    {49, "alert:", "glid.wav"},          {48, "alert:", "gwrn.wav"},
    {50, "alert:", "mini.wav"},          {47, "alert:", "pull.wav"},
    {46, "alert:", "sink.wav"},          {70, "alert:", "tcas.wav"},
    {51, "alert:", "wshr.wav"},          {41, "contact:", "BOOM1.WAV"},
    {42, "contact:", "BOOM2.WAV"},       {43, "contact:", "BOOM3.WAV"},
    {44, "contact:", "BOOM4.WAV"},       {40, "contact:", "LAND_WATER.WAV"},
    {31, "contact:", "ROLL_GROUND.WAV"}, {30, "contact:", "ROLL_RUNWAY.WAV"},
    {32, "contact:", "skid_dry.wav"},    {33, "contact:", "skid_wet.wav"},
    {38, "systems:", "climb.wav"},       {37, "systems:", "descend.wav"},
    {68, "systems:", "dash_MIDDLE.WAV"}, {66, "systems:", "dash_OUTER.WAV"},
    {69, "systems:", "dot_INNER.WAV"},   {67, "systems:", "dot_MIDDLE.WAV"},
    {64, "systems:", "mdot.wav"},        {65, "systems:", "mdas.wav"},
    {34, "systems:", "stall.wav"},       {35, "systems:", "gear_warn.wav"},
    {36, "systems:", "flap.wav"},        {39, "systems:", "gear.wav"},
    {221, "systems:", "click.wav"},      {45, "weather:", "hail_impact.wav"},
    {28, "weather:", "hail.wav"},        {27, "weather:", "rain.wav"},
    {29, "weather:", "thunder.wav"},     {26, "weather:", "wind.wav"},
};

}  // namespace

void load_plane_sounds(int p)
{
  if (p != 0) return;
  // A force equal to the maximum weight is drawn twice as long as the
  // aircraft is big. The check refuses an aircraft without mass, so the
  // guard only keeps a damaged record from giving an infinite scale.
  const float max_weight = con.g * veh[0].m_max;
  scn.vis_scale = max_weight > 0.0f ? 2.0f * veh[0].size_tot / max_weight : 0.0f;
  // A reload does not clear a slot's playing mark, so everything stops first.
  SOUND_start_stop(0);
  for (int e = 0; e < ENGN_MAX; ++e) {
    engine_files names{"", ""};
    const char* prop = "";
    if (have_this_part(0, e, PART_KIND_ENGINE)) names = engine_sounds(veh[0].engn_type[e]);
    if (have_this_part(0, e, PART_KIND_DISC)) prop = propeller_sound(veh[0].prop_type[e]);
    if (*names.engine) SOUND_fill_buffer(e, "engine:", names.engine);
    if (*prop) SOUND_fill_buffer(8 + e, "engine:", prop);
    if (*names.starter) SOUND_fill_buffer(16 + e, "engine:", names.starter);
  }
  for (const fixed_sound& s : kFixed) SOUND_fill_buffer(s.slot, s.dir, s.file);
  SOUND_start_stop(1);
}
