// Inside the OpenGL back-end: what its device, rasteriser, texture and
// movie parts share. It draws in the platform presenter's GL context into
// a back buffer of its own (a framebuffer object the size of the mode,
// 8 bits a channel, with a depth buffer), whose rows are kept top first, as
// the game numbers them; presenting hands its texture to the presenter.
#pragma once
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <cstdint>

#include "backends/backend_interface.h"

struct GlBackBuffer {
  GLuint framebuffer;  // 0 while no mode is set
  GLuint colour;       // the colour texture (RGBA8)
  GLuint depth;        // the depth renderbuffer
  int32_t width, height;
};

// The mode's back buffer (framebuffer 0 while no mode is set).
const GlBackBuffer* Gl_BackBuffer();
// Makes the back buffer the drawing target again, with the rasteriser's
// state (the presenter's drawing changes both).
void Gl_UseBackBuffer();
// The GL texture of a live slot, 0 for -1 or anything else.
GLuint Gl_TextureOf(TramHandle texture);
// Forgets which texture is bound (a texture was deleted, so the GL's
// binding is no longer the one the cache remembers).
void Gl_ForgetBoundTexture();
// The text of a result code for the texture memory's message boxes.
const char* D3D_ErrorText(uint32_t code);
