// OpenGL 3.3 core entry points. Mesa's libOpenGL exports them directly, so the window
// needs no loader of its own.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <SDL_opengl.h>
