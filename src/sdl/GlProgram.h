#pragma once
#include <string>

#include "sdl/GlApi.h"

namespace cacao {

// A linked vertex + fragment shader pair. Compile errors come back as text, never a crash.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  GLuint id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace cacao
