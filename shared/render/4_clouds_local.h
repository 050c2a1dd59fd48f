// Helpers the cloud, puff and rain drawing share.
#pragma once

// The current colour: palette entry col at alpha × ren.current_alpha (opaque
// above 0.99); tinted by the manual lighting when tint is set; green of the
// same brightness under night vision.
void CLD_palette_colour(int col, float alpha, bool tint);
// The same for a colour given directly.
void CLD_rgba(float r, float g, float b, float alpha, bool tint);
// The colour CLD_rgba and CLD_palette_colour would set, without setting it.
void CLD_rgba_values(float r, float g, float b, float alpha, bool tint, float rgba[4]);
void CLD_palette_values(int col, float alpha, bool tint, float rgba[4]);
