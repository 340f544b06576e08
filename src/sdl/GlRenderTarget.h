#pragma once
#include <string>

#include "engine/render/Picture.h"
#include "sdl/GlApi.h"

namespace cacao {

// An off-screen framebuffer with colour and 24-bit depth, optionally multisampled; read
// back through a single-sampled copy. Remade only when the size or sampling changes.
class GlRenderTarget {
 public:
  GlRenderTarget() = default;
  ~GlRenderTarget();
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;

  bool Ensure(int width, int height, int samples, std::string& error);
  void Bind() const;
  // Resolves the samples and copies the pixels, top row first.
  bool Read(Picture& out, std::string& error);
  void Release();

 private:
  bool Complete(GLuint framebuffer, std::string& error) const;

  int width_ = 0, height_ = 0, samples_ = 0;
  GLuint drawFramebuffer_ = 0, drawColour_ = 0, drawDepth_ = 0;
  GLuint readFramebuffer_ = 0, readColour_ = 0;
};

}  // namespace cacao
