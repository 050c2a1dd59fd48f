// What the weapons call in the layers above them: the flight model's force
// accumulators and body coefficients, the fire trigger, the puff list, the
// local air and the slots the simulator moves. Declared here, where the
// weapons live, and defined by the flight model, the joystick link, the
// world rendering and the aircraft drawing of the simulator.
#pragma once

void addFaero(float fa, float fs, float fn, float x, float y, float z, int en, int el);
void addFaero_BOMB(float sin_a, float cos_a, float sin_b, float cos_b, float fa, float x, float fs, float y,
                   float fn, float z, float* sum_a, float* L, float* sum_s, float* M, float* sum_n, float* N);
void get_body_coeffs(float s_frn, float s_sid, float s_top, float cd_0, float v_msc, float alph_rad, float* sublift,
                     float beta_rad, float* subside, float angl_rad, float* subdrag);
void aero_forcerep(const char* from_str);

int in_single_fire();
int in_contin_fire();

void spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size, int colour, float alpha);

float find_standard_rho(int planet, float h);
float find_current_rho_rat();

int ZNPGetNumberPlanesToHandle(int numacf, int unused);

void attach_weapon(int p, int en);
