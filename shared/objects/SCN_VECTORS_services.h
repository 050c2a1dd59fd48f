// Services of the world renderer that the line features, the automatic
// scenery and the vehicles call: the plug-in drawing phases, the water
// animation's texture and the standing figures. Declared here (the lower layer)
// and defined there.
#pragma once

int ZNPDoDrawingHook(int phase);
int water_tex();
void OGL_people(const float* places, int count, float wave_offset);
// The cloud-shadow texture coordinates of a point (projected along the light).
void ret_shadow_st(const float xyz[3], float st[2]);
