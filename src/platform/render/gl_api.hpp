// The OpenGL entry points the renderer calls: OpenGL 3.3 core through libepoxy on the desktop, OpenGL ES 3.0
// (WebGL 2) in the browser. The renderer keeps to what both offer; the few calls only one has are marked where used.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace sniper::render {

// Whether the current context offers what the renderer draws with: OpenGL 3.3 core on the desktop. In the browser a
// window's context is WebGL 2 (OpenGL ES 3.0) or there is none, so any current context will do.
inline bool contextHasRendererVersion() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return epoxy_gl_version() >= 33;
#endif
}

}  // namespace sniper::render
