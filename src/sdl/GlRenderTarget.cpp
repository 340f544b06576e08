/*
 * Manages the framebuffers for drawing off screen and turns the result into a Picture. Ensure must
 * succeed first, then Bind directs drawing here and Read fetches the pixels. With multisampling
 * there are two framebuffers, and Read resolves the first into the second; without it both sets of
 * names mean the same objects. Read leaves the default framebuffer bound.
 */
#include "sdl/GlRenderTarget.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace cacao {

GlRenderTarget::~GlRenderTarget() { Release(); }

void GlRenderTarget::Release() {
  if (drawFramebuffer_) glDeleteFramebuffers(1, &drawFramebuffer_);
  // Without multisampling the read names equal the draw names, so the comparison keeps one object
  // from being deleted twice.
  if (readFramebuffer_ && readFramebuffer_ != drawFramebuffer_) glDeleteFramebuffers(1, &readFramebuffer_);
  if (drawColour_) glDeleteRenderbuffers(1, &drawColour_);
  if (drawDepth_) glDeleteRenderbuffers(1, &drawDepth_);
  if (readColour_ && readColour_ != drawColour_) glDeleteRenderbuffers(1, &readColour_);
  drawFramebuffer_ = drawColour_ = drawDepth_ = readFramebuffer_ = readColour_ = 0;
  width_ = height_ = samples_ = 0;
}

bool GlRenderTarget::Complete(GLuint framebuffer, std::string& error) const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
  error = "the off-screen framebuffer is incomplete";
  return false;
}

bool GlRenderTarget::Ensure(int width, int height, int samples, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "an off-screen target needs a size above zero";
    return false;
  }
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
  // One sample counts as none, so asking for 1 after 0 reuses the target and needs no resolve
  // step.
  if (samples == 1) samples = 0;
  if (drawFramebuffer_ && width == width_ && height == height_ && samples == samples_) return true;
  Release();
  width_ = width;
  height_ = height;
  samples_ = samples;
  glGenFramebuffers(1, &drawFramebuffer_);
  glGenRenderbuffers(1, &drawColour_);
  glGenRenderbuffers(1, &drawDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, drawColour_);
  // With samples at 0 this call allocates plain single-sampled storage, so one path serves both
  // cases.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, drawDepth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, drawDepth_);
  // Complete binds the framebuffer it checks, and it needs the attachments made above.
  if (!Complete(drawFramebuffer_, error)) return false;
  if (samples == 0) {
    readFramebuffer_ = drawFramebuffer_;
    readColour_ = drawColour_;
    return true;
  }
  glGenFramebuffers(1, &readFramebuffer_);
  glGenRenderbuffers(1, &readColour_);
  glBindRenderbuffer(GL_RENDERBUFFER, readColour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, readFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, readColour_);
  return Complete(readFramebuffer_, error);
}

void GlRenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_); }

bool GlRenderTarget::Read(Picture& out, std::string& error) {
  if (!drawFramebuffer_) {
    error = "no off-screen target to read";
    return false;
  }
  while (glGetError() != GL_NO_ERROR) {
  }  // only the resolve and the read decide whether the picture is good
  // Multisampled pixels cannot be read directly; the blit averages them into the read framebuffer
  // first. Source and destination rectangles must match for such a resolve.
  if (readFramebuffer_ != drawFramebuffer_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, readFramebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
  out = Picture(width_, height_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (glGetError() != GL_NO_ERROR) {
    error = "reading the off-screen pixels failed";
    return false;
  }
  // GL counts rows from the bottom; pictures are stored top row first.
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> swap(row);
  // Swaps rows pairwise from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, while the
  // middle row 2 stays where it is.
  for (int y = 0; y < height_ / 2; ++y) {
    std::uint8_t* top = out.pixels.data() + row * y;
    std::uint8_t* bottom = out.pixels.data() + row * (height_ - 1 - y);
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  return true;
}

}  // namespace cacao
