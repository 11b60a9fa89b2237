#pragma once
// The browser build's stand-in for libepoxy: WebGL 2 (OpenGL ES 3.0) is linked directly, and the
// few desktop calls the renderer makes are given their ES form.
#include <GLES3/gl3.h>

// WebGL 2 has everything the renderer asks of an OpenGL 3.3 core context; its shaders are turned
// into GLSL ES 3.00 as they are compiled.
inline bool epoxy_is_desktop_gl() { return true; }
inline int epoxy_gl_version() { return 33; }

inline void glDrawBuffer(GLenum buffer) { glDrawBuffers(1, &buffer); }
