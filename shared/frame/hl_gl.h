// OpenGL for the drawing modules. The multitexture entry points are our own
// function pointers (fetched by name at start-up, see HL_TYPES.h), so the
// system header must not declare functions of the same names; the constants
// of that extension are given here instead.
#pragma once

#ifndef GL_ARB_multitexture
#define GL_ARB_multitexture 1
#endif
#include <GL/gl.h>

#include "HL_TYPES.h"

constexpr GLenum ZN_GL_TEXTURE0_ARB = 0x84C0;
constexpr GLenum ZN_GL_MAX_TEXTURE_UNITS_ARB = 0x84E2;
constexpr GLenum ZN_GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT = 0x84FF;
constexpr GLenum ZN_GL_CLAMP_TO_EDGE = 0x812F;
