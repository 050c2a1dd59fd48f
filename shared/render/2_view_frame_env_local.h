// Steps of the environment step kept in their own files.
#pragma once
#include "2_view_frame_env.h"

// The weather reports: the check interval, the download and applying a report.
void ENV_weather_reports();
void ENV_wxr_reset();
// The limits of the weather settings (visibility, ratios, wind layers).
void ENV_limits();
// The cloud layers' heights kept in order and thick enough, and rain or storms
// given clouds that carry them (2_view_frame_env_clouds.cpp).
void ENV_cloud_limits();
// Rain, snow, hail and cloud density around the aircraft, eased toward what
// the cloud density field holds there.
void ENV_precipitation();
