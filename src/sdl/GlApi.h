#pragma once
// The GL the renderer speaks: OpenGL 3.3 core on the desktop (entry points through epoxy) and
// OpenGL ES 3.0, which is WebGL2, in the browser. The renderer uses only what both have, and
// its shaders are written once in the language both accept; what differs lives here.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace cacao {

struct GlApi {
#ifdef __EMSCRIPTEN__
  // GLSL ES 3.00 has no default precision for floats in fragment shaders.
  static constexpr const char* kShaderHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  static constexpr int kMajor = 3, kMinor = 0;
  static constexpr bool kEs = true;
  static constexpr const char* kName = "OpenGL ES 3.0 (WebGL2)";
  // A WebGL2 context is ES 3.0 or nothing at all.
  static bool ContextIsRecentEnough() { return true; }
  // WebGL chooses anti-aliasing once, with its context.
  static void SetMultisample(bool) {}
#else
  static constexpr const char* kShaderHeader = "#version 330 core\n";
  static constexpr int kMajor = 3, kMinor = 3;
  static constexpr bool kEs = false;
  static constexpr const char* kName = "OpenGL 3.3 core";
  static bool ContextIsRecentEnough() { return epoxy_gl_version() >= 33; }
  static void SetMultisample(bool on) { on ? glEnable(GL_MULTISAMPLE) : glDisable(GL_MULTISAMPLE); }
#endif
};

}  // namespace cacao
